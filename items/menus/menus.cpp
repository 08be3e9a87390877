/*
 * Declares the main online menu tree. Each menu is a constexpr array of entries naming submenus,
 * methods, edit displays or variables, wrapped in a Menu with its multilingual label. Menus refer
 * to one another by name, and kBindings pairs each name with definitionBuilder of its menu. The
 * fifty alarm history record menus are generated from templates over the record number, and their
 * names, labels and item names are all built by kNumbered, so the alarm_log entries and their
 * bindings stay in step. At compile time the named bindings and the record bindings are copied
 * into one array, which constinit publishes.
 */
#include "items/menus/menus.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

#include "items/recipes/menu.h"

namespace menus {
namespace {

using namespace menu_entries;

// Each menu's entries in list order: the item each names, and its qualifiers.

// ---------------------------------------------------------------------------------------
// The root menu and the top-level menus it lists.

constexpr MenuEntry kRootMenu[] = {
    submenu(u"zdv_process_variables"), submenu(u"zdv_diag_service"), submenu(u"zdv_basic_setup"),
    submenu(u"zdv_detailed_setup"),    submenu(u"review_menu"),
};
// Mixes four submenus and one method with cust_trans_totalizer_reset, a plain variable with no
// qualifiers, so it carries neither kShowValue nor kReadOnly.
constexpr MenuEntry kZdvProcessVariables[] = {
    submenu(u"view_xmtr_vars"), submenu(u"view_output_vars"), method(u"view_xmtr_status"),
    submenu(u"view_totalizer"), submenu(u"batcher_control"),  variable(u"cust_trans_totalizer_reset"),
};
// zdv_calibration and tube_diag are defined further down. Definition order in this file does not
// matter, because entries refer to menus by name.
constexpr MenuEntry kZdvDiagService[] = {
    submenu(u"test_status_menu"), submenu(u"zdv_calibration"),   method(u"perform_varDiagnostic_Action_Code"),
    submenu(u"loop_test_menu"),   submenu(u"trim_outputs_menu"), submenu(u"read_outputs_menu"),
    submenu(u"read_inputs_menu"), submenu(u"tube_diag"),
};
// Each range edit display follows the units of its own dynamic_variables element: element 1's
// DIGITAL_UNITS comes before pv_range and element 2's before sv_range. The units carry kShowValue
// but not kReadOnly, so they stay editable here.
constexpr MenuEntry kZdvBasicSetup[] = {
    variable(u"tag", kShowValue),
    resolved(elementMember(u"dynamic_variables", {.constant = 1}, u"DIGITAL_UNITS", kMenuSite<156, 29>), kShowValue),
    editDisplay(u"pv_range"),
    resolved(elementMember(u"dynamic_variables", {.constant = 2}, u"DIGITAL_UNITS", kMenuSite<158, 29>), kShowValue),
    editDisplay(u"sv_range"),
    submenu(u"freq_rerange_menu"),
};
// The last two entries name setup_simulation_mode and modbus_data, whose menus are bound in
// menu_tree_3_hot_key.h rather than in this file.
constexpr MenuEntry kZdvDetailedSetup[] = {
    submenu(u"characterize_info"),     submenu(u"xmtr_vars"),   submenu(u"output_vars"), submenu(u"input_vars"),
    submenu(u"zdv_device_info"),       submenu(u"pc_info"),     submenu(u"alarm_info"),  submenu(u"display_setup"),
    submenu(u"setup_simulation_mode"), submenu(u"modbus_data"),
};
// The four review submenus are bound in menu_tree_3_review.h. Each is marked kReadOnly here, in
// addition to the kShowValue | kReadOnly that every entry in those lists already has.
constexpr MenuEntry kReviewMenu[] = {
    variable(u"feature_key"),
    submenu(u"review_device_info", kReadOnly),
    submenu(u"review_calibration_info", kReadOnly),
    submenu(u"review_xmtr_info", kReadOnly),
    submenu(u"review_output_info", kReadOnly),
};
// ---------------------------------------------------------------------------------------
// Process views, totalizer and batch control.

constexpr MenuEntry kViewXmtrVars[] = {
    submenu(u"view_basic_vars"), submenu(u"view_external_vars"), submenu(u"view_fi_vars"),
    submenu(u"view_api_vars"),   submenu(u"view_ed_vars"),       submenu(u"view_batcher_vars"),
};
constexpr MenuEntry kViewOutputVars[] = {
    submenu(u"view_pv"), submenu(u"view_sv"), submenu(u"view_tv"), submenu(u"view_qv"), submenu(u"view_pc"),
};
// The two totals are shown read only. Starting, stopping and resetting the totals go through the
// five methods that follow.
constexpr MenuEntry kViewTotalizer[] = {
    variable(u"mtot_digital_value", kShowValue | kReadOnly),
    variable(u"vtot_digital_value", kShowValue | kReadOnly),
    method(u"start_total"),
    method(u"stop_total"),
    method(u"reset_all_total"),
    method(u"reset_mass_total"),
    method(u"reset_vol_total"),
};
// The first entry selects its transmitter_variables element by the variable batch_flow_source
// rather than by a constant. This differs from the fixed dynamic_variables elements used elsewhere
// in this file.
constexpr MenuEntry kBatcherControl[] = {
    resolved(elementMember(u"transmitter_variables", {.variable = u"batch_flow_source"}, u"DIGITAL_UNITS",
                           kMenuSite<245, 47>),
             kShowValue | kReadOnly),
    variable(u"actual_batch_total", kShowValue | kReadOnly),
    variable(u"current_batch_total", kShowValue | kReadOnly),
    method(u"batch_ctl_meth"),
};
// ---------------------------------------------------------------------------------------
// Service menus: test, loop test, output trims, readings, calibration.

constexpr MenuEntry kTestStatusMenu[] = {
    method(u"view_xmtr_status"),
    method(u"self_test"),
};
constexpr MenuEntry kLoopTestMenu[] = {
    method(u"fix_ao_1"), method(u"fix_ao_2"), method(u"fix_frequency"),
    method(u"fix_do_1"), method(u"fix_do_2"), method(u"fix_do_3"),
};
constexpr MenuEntry kTrimOutputsMenu[] = {
    method(u"analog_1_trim"),
    method(u"analog_2_trim"),
    method(u"scaled_dac_trim"),
    method(u"scaled_dac_trim_ao2"),
};
// Only the frequency reading is a variable. The three discrete output states are read through
// methods.
constexpr MenuEntry kReadOutputsMenu[] = {
    variable(u"rt_freq", kShowValue | kReadOnly),
    method(u"read_do_1_state"),
    method(u"read_do_2_state"),
    method(u"read_do_3_state"),
};
// The same pattern as kReadOutputsMenu, but with the variable last instead of first.
constexpr MenuEntry kReadInputsMenu[] = {
    method(u"read_di_1_state"),
    method(u"read_di_2_state"),
    variable(u"fi_input_frequency", kShowValue | kReadOnly),
};
constexpr MenuEntry kZdvCalibration[] = {
    submenu(u"config_auto_zero"),
    submenu(u"dens_trim"),
    method(u"meth_meter_verification"),
};
// ---------------------------------------------------------------------------------------
// Sensor test points, status words, frequency output scaling.

constexpr MenuEntry kTubeDiag[] = {
    submenu(u"status_word_menu"),
    variable(u"tube_amplitude_L", kShowValue | kReadOnly),
    variable(u"tube_amplitude_R", kShowValue | kReadOnly),
    variable(u"tube_freq", kShowValue | kReadOnly),
    variable(u"drive_digital_value", kShowValue | kReadOnly),
    variable(u"board_temp_brovan", kShowValue | kReadOnly),
    variable(u"case_temp", kShowValue | kReadOnly),
    variable(u"var_live_zero", kShowValue | kReadOnly),
    variable(u"var_Input_voltage", kShowValue | kReadOnly),
    variable(u"Actual_Target_Amplitude", kShowValue | kReadOnly),
    variable(u"Average_sensor_temp", kShowValue | kReadOnly),
    variable(u"Minimum_sensor_temp", kShowValue | kReadOnly),
    variable(u"Maximum_sensor_temp", kShowValue | kReadOnly),
    variable(u"Maximum_electronics_temp", kShowValue | kReadOnly),
    variable(u"Minimum_electronics_temp", kShowValue | kReadOnly),
    variable(u"Average_electronics_temp", kShowValue | kReadOnly),
    variable(u"Wire_RTD_resistance", kShowValue | kReadOnly),
    variable(u"Meter_RTD_resistance", kShowValue | kReadOnly),
    variable(u"Line_RTD_resistance", kShowValue | kReadOnly),
    variable(u"Power_cycle_count", kShowValue | kReadOnly),
    variable(u"Power_on_time", kShowValue | kReadOnly),
    variable(u"Drive_current", kShowValue | kReadOnly),
};
// Eight plain variables with no qualifiers, unlike the read-only values in kTubeDiag, which lists
// this menu first.
constexpr MenuEntry kStatusWordMenu[] = {
    variable(u"Word_419"), variable(u"Word_420"), variable(u"Word_421"), variable(u"Word_422"),
    variable(u"Word_423"), variable(u"Word_424"), variable(u"Word_433"), variable(u"Word_434"),
};
// Reached from both kZdvBasicSetup and the hot key menu in menu_tree_3_hot_key.h, so a change here
// shows in both places.
constexpr MenuEntry kFreqRerangeMenu[] = {
    variable(u"fo_scaling_method"),
    submenu(u"fo_range"),
};
// ---------------------------------------------------------------------------------------
// Sensor characterization and the configuration submenus.

constexpr MenuEntry kCharacterizeInfo[] = {
    method(u"sensor_setup_meth"),
    submenu(u"flow_char"),
    submenu(u"density_char"),
    variable(u"tempcal", kShowValue),
    submenu(u"pres_comp"),
    submenu(u"zdv_meter_factors"),
    submenu(u"characterize_ext_input"),
    submenu(u"external_temperature"),
};
constexpr MenuEntry kXmtrVars[] = {
    submenu(u"flow_vars"), submenu(u"dens_vars"), submenu(u"temp_vars"),
    submenu(u"pres_vars"), submenu(u"api_vars"),  submenu(u"batcher_vars"),
};
// LMV_fault_timeout is the only variable among five submenus, and it has no qualifiers.
constexpr MenuEntry kOutputVars[] = {
    submenu(u"ao_setup"),    submenu(u"fo_setup"),     submenu(u"do_setup_menu"),
    submenu(u"VEDU_config"), submenu(u"RS485_config"), variable(u"LMV_fault_timeout"),
};
constexpr MenuEntry kInputVars[] = {
    submenu(u"discrete_action_config_menu"),
    submenu(u"di_setup_menu"),
    submenu(u"fi_setup"),
};
// ---------------------------------------------------------------------------------------
// Device information, clock, discrete actions and discrete events.

constexpr MenuEntry kZdvDeviceInfo[] = {
    variable(u"tag", kShowValue),
    variable(u"descriptor", kShowValue),
    variable(u"message", kShowValue),
    variable(u"date", kShowValue),
    variable(u"device_id", kShowValue | kReadOnly),
    variable(u"final_assembly_number", kShowValue),
    variable(u"serial_number", kShowValue),
    variable(u"sensor_model", kShowValue),
    variable(u"output_opt_brd", kShowValue | kReadOnly),
    submenu(u"const_materials"),
    submenu(u"device_revs"),
    submenu(u"real_time_clock"),
};
// Six shown, editable values, from year down to seconds. None is kReadOnly.
constexpr MenuEntry kRealTimeClock[] = {
    variable(u"clock_year", kShowValue),    variable(u"clock_month", kShowValue),
    variable(u"clock_day", kShowValue),     variable(u"clock_hours", kShowValue),
    variable(u"clock_minutes", kShowValue), variable(u"clock_seconds", kShowValue),
};
constexpr MenuEntry kDiscreteActionConfigMenu[] = {
    method(u"write_discrete_assignment_meth"),
    method(u"read_discrete_assignment_meth"),
    method(u"review_discrete_assignment_meth"),
    variable(u"print_screen_assignment"),
};
// The five discrete event submenus are written out by hand, while the fifty alarm records below
// are generated from templates.
constexpr MenuEntry kPcInfo[] = {
    submenu(u"config_pc1"), submenu(u"config_pc2"), submenu(u"config_pc3"),
    submenu(u"config_pc4"), submenu(u"config_pc5"),
};
// ---------------------------------------------------------------------------------------
// Alarm configuration (the alarm history follows below).

constexpr MenuEntry kAlarmInfo[] = {
    method(u"write_alarm_severity_meth"),
    method(u"read_alarm_severity_meth"),
    method(u"review_alarm_severity_meth"),
    method(u"select_acknowledge_alarm"),
    submenu(u"alarm_log"),
    method(u"refresh_alarm_history"),
};

}  // namespace

// Menus in this file pass only a label and entries, with no MenuRules, unlike the menu_tree_3
// menus, which pass kRules. A label holds the English text first, then texts that each follow a
// |code| tag. Here the order is fr, de, kt, while view_xmtr_vars puts de before fr, so tag order
// is not fixed.
constexpr Menu root_menu{u"Online|fr|Exploitation|de|Online|kt|onnrainn", kRootMenu};
constexpr Menu zdv_process_variables{u"Process variables|fr|Variables procédé|de|Prozeßvariablen|kt|purosesu bariaburu",
                                     kZdvProcessVariables};
constexpr Menu zdv_diag_service{u"Diag/Service|fr|Diag. et réglages|de|Diagnose/Service|kt|zikosinndann/sa-bisu",
                                kZdvDiagService};
constexpr Menu zdv_basic_setup{u"Basic setup|fr|Config. de base|de|Grundeinstellung|kt|be-siltuku seltutoaltupu",
                               kZdvBasicSetup};
constexpr Menu zdv_detailed_setup{u"Detailed setup|fr|Config détaillée|de|Komplett-Setup|kt|syousai seltutoaltupu",
                                  kZdvDetailedSetup};
constexpr Menu review_menu{u"Review|fr|Visualisation|de|Ueberblick|kt|rebyu-", kReviewMenu};
constexpr Menu view_xmtr_vars{u"View fld dev vars|de|Anzeige Meßvariablen|fr|Visu varbls transmetteur", kViewXmtrVars};
constexpr Menu view_output_vars{u"View output vars|de|Anzeige Ausgangsvariablen|fr|Visu varbls sortie",
                                kViewOutputVars};
constexpr Menu view_totalizer{u"Totlizer cntrl|fr|Cde totalisateur|de|Summiersteuerung|kt|sekisannkei konntoro-ru",
                              kViewTotalizer};
constexpr Menu batcher_control{u"Batcher cntrl|fr|Options prédé|de|Batch cntrl", kBatcherControl};
constexpr Menu test_status_menu{u"Test/Status|de|Test/Status|fr|Test/Etat", kTestStatusMenu};
constexpr Menu loop_test_menu{u"Loop test|fr|Test boucle|de|Meßkreistest|kt|ru-putesuto", kLoopTestMenu};
constexpr Menu trim_outputs_menu{u"Trim Outputs|fr|Ajustage sorties|de|Abgleich Ausgänge", kTrimOutputsMenu};
constexpr Menu read_outputs_menu{u"Read Outputs|fr|Visu sorties|de|Lese Ausgänge", kReadOutputsMenu};
constexpr Menu read_inputs_menu{u"Read Inputs|fr|Visu entrées|de|Lese Eingänge", kReadInputsMenu};
constexpr Menu zdv_calibration{u"Calibration|fr|Etalonnage|de|Einstellung|kt|kyaribure-syonn", kZdvCalibration};
constexpr Menu tube_diag{u"Test Points|de|Testpunkte|fr|Points tests", kTubeDiag};
constexpr Menu status_word_menu{u"Status Words|de|Status Wörter|fr|Mots d’état", kStatusWordMenu};
constexpr Menu freq_rerange_menu{u"Freq scaling|de|Skal.Frequenzausg.|fr|Mise à échelle imp", kFreqRerangeMenu};
constexpr Menu characterize_info{u"Charize sensor|de|Anpassung Sensor|fr|Caract du capteur", kCharacterizeInfo};
constexpr Menu xmtr_vars{u"Config fld dev vars|fr|Conf var primaires|de|Fg.Variab.konfig.", kXmtrVars};
constexpr Menu output_vars{u"Config outputs|de|.Konfig. Ausgänge|fr|Config des sorties", kOutputVars};
constexpr Menu input_vars{u"Config inputs|fr|Config des entrées|de|Konfig Eingänge", kInputVars};
constexpr Menu zdv_device_info{u"Device information|fr|Infos instrument|de|Geräteinformation|kt|debaisu zyouhou",
                               kZdvDeviceInfo};
// English text only, with no tagged translations.
constexpr Menu real_time_clock{u"Real-time clock", kRealTimeClock};
constexpr Menu discrete_action_config_menu{u"Discrete Actions|fr|Actions TOR|de|Binär Aktion",
                                           kDiscreteActionConfigMenu};
constexpr Menu pc_info{u"Config Discrete Event|fr|Config Discrete Events|de|Konfig Ereignis", kPcInfo};
constexpr Menu alarm_info{u"Config Alarms|fr|Config des alarmes|de|Konfig Alarme", kAlarmInfo};

// ---------------------------------------------------------------------------------------
// The alarm history: fifty record menus, alike but for the record's number, and the menu
// that lists them.

namespace {

// The number of alarm records. Both recordEntries and recordMenus are built from
// make_integer_sequence over this value, so N runs from 0 to 49 and alarm_log_0 through
// alarm_log_49 exist on both sides. kDigits reserves at most two digit positions, so this value
// must stay at 100 or below.
constexpr int kRecords = 50;

// The decimal digits of N, without leading zeros.
template <int N>
constexpr auto kDigits = [] {
    // One digit position below 10 and two otherwise. An N of 100 or more would lose its highest
    // digit.
    FixedText<(N < 10 ? 2 : 3)> out;
    // Fills positions from last to first, each time writing v % 10 and then dividing v by 10. For
    // N = 42, '2' goes last, v becomes 4, and '4' goes first, giving 42. N = 0 still writes one
    // '0', because the loop counts positions rather than testing v.
    for (int i = out.size - 1, v = N; i >= 0; --i, v /= 10) out.chars[i] = char16_t(u'0' + v % 10);
    return out;
}();

// A name or text followed by N.
template <FixedText Text, int N>
constexpr auto kNumbered = Text + kDigits<N>;

// For N = 7 this is Alarm Log 7|de|Alarm Eintrag 7|fr|Liste alarmes 7, so each language text gets
// its own copy of the number.
template <int N>
constexpr auto kRecordLabel =
    kNumbered<u"Alarm Log ", N> + kNumbered<u"|de|Alarm Eintrag ", N> + kNumbered<u"|fr|Liste alarmes ", N>;

// Four shown, editable variables per record, each name ending in N; for N = 7 these include
// history_7 and alarm_integer_7. There is one array instance per N.
template <int N>
constexpr MenuEntry kRecordEntries[] = {
    variable(kNumbered<u"history_", N>.view(), kShowValue),
    variable(kNumbered<u"Status_Change_", N>.view(), kShowValue),
    variable(kNumbered<u"Timestamp_of_status_change_", N>.view(), kShowValue),
    variable(kNumbered<u"alarm_integer_", N>.view(), kShowValue),
};

// Like the named menus here, a record menu has no rules argument. kRecordMenu<N> is one object per
// N, which definitionBuilder takes as its template argument.
template <int N>
constexpr Menu kRecordMenu{kRecordLabel<N>.view(), kRecordEntries<N>};

// Expands the pack into one binding per N, keyed alarm_log_N and building kRecordMenu<N>.
// std::array deduces its size from the pack, which is 50 for kRecords.
template <int... N>
constexpr auto recordMenus(std::integer_sequence<int, N...>) {
    return std::array{
        shell::Binding<shell::MenuBuilder>{kNumbered<u"alarm_log_", N>.view(), definitionBuilder<kRecordMenu<N>>}...};
}
// Builds the submenu entries from the same kNumbered<u"alarm_log_", N> text as recordMenus, so
// each entry names exactly one bound record menu and the two orders agree.
template <int... N>
constexpr auto recordEntries(std::integer_sequence<int, N...>) {
    return std::array{submenu(kNumbered<u"alarm_log_", N>.view())...};
}

// Fifty submenu entries, from alarm_log_0 first to alarm_log_49 last, used as the entries of
// alarm_log.
constexpr auto kAlarmLogEntries = recordEntries(std::make_integer_sequence<int, kRecords>{});

}  // namespace

// Sits outside the anonymous namespace like the other named menus above and is bound through
// kNamedMenus. Its records are bound through kRecordMenus.
constexpr Menu alarm_log{u"Alarm History|fr|Historique alarmes|de|Alarm Historie", kAlarmLogEntries};

namespace {

// Twenty-nine bindings, one per named menu above. Each key is the name that submenu entries here
// and in the menu_tree_3 headers use to reach the menu.
constexpr shell::Binding<shell::MenuBuilder> kNamedMenus[] = {
    {u"root_menu", definitionBuilder<root_menu>},
    {u"zdv_process_variables", definitionBuilder<zdv_process_variables>},
    {u"zdv_diag_service", definitionBuilder<zdv_diag_service>},
    {u"zdv_basic_setup", definitionBuilder<zdv_basic_setup>},
    {u"zdv_detailed_setup", definitionBuilder<zdv_detailed_setup>},
    {u"review_menu", definitionBuilder<review_menu>},
    {u"view_xmtr_vars", definitionBuilder<view_xmtr_vars>},
    {u"view_output_vars", definitionBuilder<view_output_vars>},
    {u"view_totalizer", definitionBuilder<view_totalizer>},
    {u"batcher_control", definitionBuilder<batcher_control>},
    {u"test_status_menu", definitionBuilder<test_status_menu>},
    {u"loop_test_menu", definitionBuilder<loop_test_menu>},
    {u"trim_outputs_menu", definitionBuilder<trim_outputs_menu>},
    {u"read_outputs_menu", definitionBuilder<read_outputs_menu>},
    {u"read_inputs_menu", definitionBuilder<read_inputs_menu>},
    {u"zdv_calibration", definitionBuilder<zdv_calibration>},
    {u"tube_diag", definitionBuilder<tube_diag>},
    {u"status_word_menu", definitionBuilder<status_word_menu>},
    {u"freq_rerange_menu", definitionBuilder<freq_rerange_menu>},
    {u"characterize_info", definitionBuilder<characterize_info>},
    {u"xmtr_vars", definitionBuilder<xmtr_vars>},
    {u"output_vars", definitionBuilder<output_vars>},
    {u"input_vars", definitionBuilder<input_vars>},
    {u"zdv_device_info", definitionBuilder<zdv_device_info>},
    {u"real_time_clock", definitionBuilder<real_time_clock>},
    {u"discrete_action_config_menu", definitionBuilder<discrete_action_config_menu>},
    {u"pc_info", definitionBuilder<pc_info>},
    {u"alarm_info", definitionBuilder<alarm_info>},
    {u"alarm_log", definitionBuilder<alarm_log>},
};

constexpr auto kRecordMenus = recordMenus(std::make_integer_sequence<int, kRecords>{});

// Built once at compile time by an immediately invoked lambda, because the two source tables have
// different types: a C array and a std::array.
constexpr auto kMenus = [] {
    // 29 named bindings plus 50 record bindings gives 79 slots. The {} value-initializes them, and
    // the two copies then fill every slot.
    std::array<shell::Binding<shell::MenuBuilder>, std::size(kNamedMenus) + kRecordMenus.size()> out{};
    // std::copy returns the slot after the last named binding, so the record bindings start at
    // index 29 and none overwrites a named one.
    auto next = std::copy(std::begin(kNamedMenus), std::end(kNamedMenus), out.begin());
    std::copy(kRecordMenus.begin(), kRecordMenus.end(), next);
    return out;
}();

}  // namespace

// constinit requires kBindings to be constant-initialized from kMenus, so the table is ready
// before any dynamic initializer runs.
constinit const items::SubsystemBindings kBindings{.menus = kMenus};

}  // namespace menus
