/*
 * Checks the menus of the main tree against their expected label and entry lines, on a fixture
 * where only the units members of two dynamic and two transmitter variables exist to resolve.
 * Table cases cover plain contents and failures that empty an array-resolved entry and log once.
 * Single tests cover the fifty alarm records, batch units following `batch_flow_source` across
 * builds, and `::build` called directly with hand-made `::Menu` values to show how rules change
 * reports and reference writes. Two more tests stop a build with a host failure partway and
 * compare the batch menu's full call trace.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "items/menus/menu_tree_1.h"
#include "items/recipes/menu.h"
#include "menu_support.h"
#include "reference_world.h"
#include "variable_build.h"

using namespace refhost;

namespace {

// The units of the primary and secondary variables through `dynamic_variables`, and of the
// device variables 0 and 1 through `transmitter_variables`, with `batch_flow_source` on 0.
class Menus : public MenuTest {
protected:
    // Each collection gets only `DIGITAL_UNITS`, the one member these menus read. `pv` and `sv`
    // sit at 1 and 2 of `dynamic_variables`; `mass_flow` and `temp` sit at 0 and 1 of
    // `transmitter_variables`.
    void SetUp() override {
        MenuTest::SetUp();
        for (const char16_t* c : {u"pv", u"sv", u"mass_flow", u"temp"})
            world.collectionOfVariables(c, {u"DIGITAL_UNITS"});
        world.array(u"dynamic_variables", {{1, u"pv"}, {2, u"sv"}});
        world.array(u"transmitter_variables", {{0, u"mass_flow"}, {1, u"temp"}});
        // The batch units entry takes its array index from this variable's value. A value of 0
        // selects `mass_flow`, as the batch trace's `VT_I4 0` shows.
        world.variable(u"batch_flow_source");
        host.set_value(u"batch_flow_source", Variant::i4(0));
    }
};

// Each row's first line is the label and the rest are entries with kind and qualifiers written in.
// Only `zdv_basic_setup` and `batcher_control` have entries resolved through arrays, which is why
// the failure cases target them.
const Contents kContents[] = {
    {u"root_menu",
     {"Online|fr|Exploitation|de|Online|kt|onnrainn", "zdv_process_variables 2", "zdv_diag_service 2",
      "zdv_basic_setup 2", "zdv_detailed_setup 2", "review_menu 2"}},
    {u"zdv_process_variables",
     {"Process variables|fr|Variables procédé|de|Prozeßvariablen|kt|purosesu bariaburu", "view_xmtr_vars 2",
      "view_output_vars 2", "view_xmtr_status 4", "view_totalizer 2", "batcher_control 2",
      "cust_trans_totalizer_reset 0"}},
    {u"zdv_diag_service",
     {"Diag/Service|fr|Diag. et réglages|de|Diagnose/Service|kt|zikosinndann/sa-bisu", "test_status_menu 2",
      "zdv_calibration 2", "perform_varDiagnostic_Action_Code 4", "loop_test_menu 2", "trim_outputs_menu 2",
      "read_outputs_menu 2", "read_inputs_menu 2", "tube_diag 2"}},
    {u"zdv_basic_setup",
     {"Basic setup|fr|Config. de base|de|Grundeinstellung|kt|be-siltuku seltutoaltupu", "tag 0 q0",
      "pv.DIGITAL_UNITS 0 q0", "pv_range 3", "sv.DIGITAL_UNITS 0 q0", "sv_range 3", "freq_rerange_menu 2"}},
    {u"zdv_detailed_setup",
     {"Detailed setup|fr|Config détaillée|de|Komplett-Setup|kt|syousai seltutoaltupu", "characterize_info 2",
      "xmtr_vars 2", "output_vars 2", "input_vars 2", "zdv_device_info 2", "pc_info 2", "alarm_info 2",
      "display_setup 2", "setup_simulation_mode 2", "modbus_data 2"}},
    {u"review_menu",
     {"Review|fr|Visualisation|de|Ueberblick|kt|rebyu-", "feature_key 0", "review_device_info 2 q1",
      "review_calibration_info 2 q1", "review_xmtr_info 2 q1", "review_output_info 2 q1"}},
    {u"view_xmtr_vars",
     {"View fld dev vars|de|Anzeige Meßvariablen|fr|Visu varbls transmetteur", "view_basic_vars 2",
      "view_external_vars 2", "view_fi_vars 2", "view_api_vars 2", "view_ed_vars 2", "view_batcher_vars 2"}},
    {u"view_output_vars",
     {"View output vars|de|Anzeige Ausgangsvariablen|fr|Visu varbls sortie", "view_pv 2", "view_sv 2", "view_tv 2",
      "view_qv 2", "view_pc 2"}},
    {u"view_totalizer",
     {"Totlizer cntrl|fr|Cde totalisateur|de|Summiersteuerung|kt|sekisannkei konntoro-ru", "mtot_digital_value 0 q0 q1",
      "vtot_digital_value 0 q0 q1", "start_total 4", "stop_total 4", "reset_all_total 4", "reset_mass_total 4",
      "reset_vol_total 4"}},
    {u"batcher_control",
     {"Batcher cntrl|fr|Options prédé|de|Batch cntrl", "mass_flow.DIGITAL_UNITS 0 q0 q1", "actual_batch_total 0 q0 q1",
      "current_batch_total 0 q0 q1", "batch_ctl_meth 4"}},
    {u"test_status_menu", {"Test/Status|de|Test/Status|fr|Test/Etat", "view_xmtr_status 4", "self_test 4"}},
    {u"loop_test_menu",
     {"Loop test|fr|Test boucle|de|Meßkreistest|kt|ru-putesuto", "fix_ao_1 4", "fix_ao_2 4", "fix_frequency 4",
      "fix_do_1 4", "fix_do_2 4", "fix_do_3 4"}},
    {u"trim_outputs_menu",
     {"Trim Outputs|fr|Ajustage sorties|de|Abgleich Ausgänge", "analog_1_trim 4", "analog_2_trim 4",
      "scaled_dac_trim 4", "scaled_dac_trim_ao2 4"}},
    {u"read_outputs_menu",
     {"Read Outputs|fr|Visu sorties|de|Lese Ausgänge", "rt_freq 0 q0 q1", "read_do_1_state 4", "read_do_2_state 4",
      "read_do_3_state 4"}},
    {u"read_inputs_menu",
     {"Read Inputs|fr|Visu entrées|de|Lese Eingänge", "read_di_1_state 4", "read_di_2_state 4",
      "fi_input_frequency 0 q0 q1"}},
    {u"zdv_calibration",
     {"Calibration|fr|Etalonnage|de|Einstellung|kt|kyaribure-syonn", "config_auto_zero 2", "dens_trim 2",
      "meth_meter_verification 4"}},
    {u"tube_diag",
     {"Test Points|de|Testpunkte|fr|Points tests",
      "status_word_menu 2",
      "tube_amplitude_L 0 q0 q1",
      "tube_amplitude_R 0 q0 q1",
      "tube_freq 0 q0 q1",
      "drive_digital_value 0 q0 q1",
      "board_temp_brovan 0 q0 q1",
      "case_temp 0 q0 q1",
      "var_live_zero 0 q0 q1",
      "var_Input_voltage 0 q0 q1",
      "Actual_Target_Amplitude 0 q0 q1",
      "Average_sensor_temp 0 q0 q1",
      "Minimum_sensor_temp 0 q0 q1",
      "Maximum_sensor_temp 0 q0 q1",
      "Maximum_electronics_temp 0 q0 q1",
      "Minimum_electronics_temp 0 q0 q1",
      "Average_electronics_temp 0 q0 q1",
      "Wire_RTD_resistance 0 q0 q1",
      "Meter_RTD_resistance 0 q0 q1",
      "Line_RTD_resistance 0 q0 q1",
      "Power_cycle_count 0 q0 q1",
      "Power_on_time 0 q0 q1",
      "Drive_current 0 q0 q1"}},
    {u"status_word_menu",
     {"Status Words|de|Status Wörter|fr|Mots d’état", "Word_419 0", "Word_420 0", "Word_421 0", "Word_422 0",
      "Word_423 0", "Word_424 0", "Word_433 0", "Word_434 0"}},
    {u"freq_rerange_menu",
     {"Freq scaling|de|Skal.Frequenzausg.|fr|Mise à échelle imp", "fo_scaling_method 0", "fo_range 2"}},
    {u"characterize_info",
     {"Charize sensor|de|Anpassung Sensor|fr|Caract du capteur", "sensor_setup_meth 4", "flow_char 2", "density_char 2",
      "tempcal 0 q0", "pres_comp 2", "zdv_meter_factors 2", "characterize_ext_input 2", "external_temperature 2"}},
    {u"xmtr_vars",
     {"Config fld dev vars|fr|Conf var primaires|de|Fg.Variab.konfig.", "flow_vars 2", "dens_vars 2", "temp_vars 2",
      "pres_vars 2", "api_vars 2", "batcher_vars 2"}},
    {u"output_vars",
     {"Config outputs|de|.Konfig. Ausgänge|fr|Config des sorties", "ao_setup 2", "fo_setup 2", "do_setup_menu 2",
      "VEDU_config 2", "RS485_config 2", "LMV_fault_timeout 0"}},
    {u"input_vars",
     {"Config inputs|fr|Config des entrées|de|Konfig Eingänge", "discrete_action_config_menu 2", "di_setup_menu 2",
      "fi_setup 2"}},
    {u"zdv_device_info",
     {"Device information|fr|Infos instrument|de|Geräteinformation|kt|debaisu zyouhou", "tag 0 q0", "descriptor 0 q0",
      "message 0 q0", "date 0 q0", "device_id 0 q0 q1", "final_assembly_number 0 q0", "serial_number 0 q0",
      "sensor_model 0 q0", "output_opt_brd 0 q0 q1", "const_materials 2", "device_revs 2", "real_time_clock 2"}},
    {u"real_time_clock",
     {"Real-time clock", "clock_year 0 q0", "clock_month 0 q0", "clock_day 0 q0", "clock_hours 0 q0",
      "clock_minutes 0 q0", "clock_seconds 0 q0"}},
    {u"discrete_action_config_menu",
     {"Discrete Actions|fr|Actions TOR|de|Binär Aktion", "write_discrete_assignment_meth 4",
      "read_discrete_assignment_meth 4", "review_discrete_assignment_meth 4", "print_screen_assignment 0"}},
    {u"pc_info",
     {"Config Discrete Event|fr|Config Discrete Events|de|Konfig Ereignis", "config_pc1 2", "config_pc2 2",
      "config_pc3 2", "config_pc4 2", "config_pc5 2"}},
    {u"alarm_log_0",
     {"Alarm Log 0|de|Alarm Eintrag 0|fr|Liste alarmes 0", "history_0 0 q0", "Status_Change_0 0 q0",
      "Timestamp_of_status_change_0 0 q0", "alarm_integer_0 0 q0"}},
    {u"alarm_info",
     {"Config Alarms|fr|Config des alarmes|de|Konfig Alarme", "write_alarm_severity_meth 4",
      "read_alarm_severity_meth 4", "review_alarm_severity_meth 4", "select_acknowledge_alarm 4", "alarm_log 2",
      "refresh_alarm_history 4"}},
};

class MenuContents : public Menus, public ::testing::WithParamInterface<Contents> {};

// As in the review suite, the second build with the flag set must replace rather than append, and
// neither build may log anything.
TEST_P(MenuContents, LabelAndEntriesInOrderWithTheirQualifiersAndABuildAgainReplacesThem) {
    const Contents& c = GetParam();
    EXPECT_EQ(build(c.name), c.lines);
    EXPECT_EQ(code, S_OK);
    EXPECT_EQ(build(c.name, true), c.lines);
    EXPECT_EQ(code, S_OK);
    EXPECT_TRUE(messages().empty());
}

INSTANTIATE_TEST_SUITE_P(Menus, MenuContents, ::testing::ValuesIn(kContents));

// The fifty record menus: record N is record 0 with its number changed in seven places; the
// alarm history lists them by number.
TEST_F(Menus, AlarmHistoryRecordsAreOneFamilyListedInNumericOrder) {
    // One template for all records. Every `N` in the label and entries is replaced by the record
    // number.
    struct Record {
        const char* label;
        const char* entries[4];
    };
    const Record kRecord = {
        "Alarm Log N|de|Alarm Eintrag N|fr|Liste alarmes N",
        {"history_N 0 q0", "Status_Change_N 0 q0", "Timestamp_of_status_change_N 0 q0", "alarm_integer_N 0 q0"}};
    // Replaces every `N`, searching again from the start after each replacement. This ends because
    // the inserted digits never contain `N`. With n = 12, `history_N 0 q0` becomes `history_12 0
    // q0`.
    const auto numbered = [](std::string text, int n) {
        for (std::size_t at; (at = text.find('N')) != std::string::npos;) text.replace(at, 1, std::to_string(n));
        return text;
    };
    std::vector<std::string> history{"Alarm History|fr|Historique alarmes|de|Alarm Historie"};
    // Records 0 to 49. The history lists them in numeric order, so `alarm_log_10` follows
    // `alarm_log_9`, not `alarm_log_1`.
    for (int n = 0; n < 50; ++n) {
        std::vector<std::string> expected{numbered(kRecord.label, n)};
        for (const char* e : kRecord.entries) expected.push_back(numbered(e, n));
        // Builds the UTF-16 name by widening each ASCII digit of the number.
        std::u16string name = u"alarm_log_";
        for (char digit : std::to_string(n)) name += char16_t(digit);
        EXPECT_EQ(build(name), expected) << n;
        history.push_back("alarm_log_" + std::to_string(n) + " 2");
    }
    // Built twice, the second time with the replace flag. Both builds must give exactly the fifty
    // history entries.
    EXPECT_EQ(build(u"alarm_log"), history);
    EXPECT_EQ(build(u"alarm_log", true), history);
    EXPECT_TRUE(messages().empty());
}

// Entries resolved through an array element whose lookup fails keep their place, with an
// empty reference and their qualifiers; each failure is reported once.
struct Failure {
    const char* what;
    std::u16string_view name;
    // Gets the host as well as the world, so a case can change a variable's value and not only the
    // registrations.
    std::function<void(ReferenceWorld&, Host&)> world;
    // The full expected output, label included, made by `basicSetup` or `batcher`.
    std::vector<std::string> lines;
    std::vector<std::string> messages;
};
void PrintTo(const Failure& f, std::ostream* os) { *os << f.what; }

const std::string kBasicSetup = "Basic setup|fr|Config. de base|de|Grundeinstellung|kt|be-siltuku seltutoaltupu";
const std::string kBatcher = "Batcher cntrl|fr|Options prédé|de|Batch cntrl";
const std::vector<std::string> kBatchTotals = {"actual_batch_total 0 q0 q1", "current_batch_total 0 q0 q1",
                                               "batch_ctl_meth 4"};

// Only the two units entries differ between basic-setup cases. They are entries 2 and 4, after
// `tag` and after `pv_range`.
std::vector<std::string> basicSetup(const char* pvUnits, const char* svUnits) {
    return {kBasicSetup, "tag 0 q0", pvUnits, "pv_range 3", svUnits, "sv_range 3", "freq_rerange_menu 2"};
}
// The units entry comes first after the label, then the three fixed batch entries.
std::vector<std::string> batcher(const char* units) {
    std::vector<std::string> out{kBatcher, units};
    out.insert(out.end(), kBatchTotals.begin(), kBatchTotals.end());
    return out;
}

// Each failed lookup here is logged once. With an empty `dynamic_variables`, both units entries
// are logged, at 156 then 158, in entry order.
const Failure kFailures[] = {
    {"no element 2: the secondary units empty, the primary's unaffected",
     u"zdv_basic_setup",
     [](ReferenceWorld& w, Host&) {
         // Only element 1 remains. The `sv` units entry empties and is logged once, while the `pv`
         // units still resolve.
         w.array(u"dynamic_variables", {{1, u"pv"}});
     },
     basicSetup("pv.DIGITAL_UNITS 0 q0", "(none) q0"),
     {menuMessage(158, 29, kNothing)}},
    {"no elements: each units entry reported at its own position",
     u"zdv_basic_setup",
     [](ReferenceWorld& w, Host&) { w.array(u"dynamic_variables", {}); },
     basicSetup("(none) q0", "(none) q0"),
     {menuMessage(156, 29, kNothing), menuMessage(158, 29, kNothing)}},
    {"member missing",
     u"zdv_basic_setup",
     [](ReferenceWorld& w, Host&) { w.collectionOfVariables(u"pv", {}); },
     basicSetup("(none) q0", "sv.DIGITAL_UNITS 0 q0"),
     {menuMessage(156, 29, kNothing)}},
    {"member is an array",
     u"zdv_basic_setup",
     [](ReferenceWorld& w, Host&) {
         // `sv`'s units member resolves to an array, a kind the menu refuses. The entry keeps `q0`
         // and `kNotShown` is logged.
         w.collection(u"sv", {{u"DIGITAL_UNITS", u"transmitter_variables", KindArray}});
     },
     basicSetup("pv.DIGITAL_UNITS 0 q0", "(none) q0"),
     {menuMessage(158, 29, kNotShown)}},
    {"member is a collection",
     u"zdv_basic_setup",
     [](ReferenceWorld& w, Host&) {
         // A collection member is refused like an array. Only the `pv` entry empties; the `sv`
         // entry still resolves.
         w.collection(u"pv", {{u"DIGITAL_UNITS", u"temp", KindCollection}});
     },
     basicSetup("(none) q0", "sv.DIGITAL_UNITS 0 q0"),
     {menuMessage(156, 29, kNotShown)}},
    {"member is a menu: taken",
     u"zdv_basic_setup",
     [](ReferenceWorld& w, Host&) {
         // A menu member is accepted. The entry names `units_menu` with its kind, keeps `q0`, and
         // nothing is logged.
         w.menu(u"units_menu");
         w.collection(u"pv", {{u"DIGITAL_UNITS", u"units_menu", KindMenu}});
     },
     basicSetup("units_menu 2 q0", "sv.DIGITAL_UNITS 0 q0"),
     {}},
    {"flow source without an element",
     u"batcher_control",
     [](ReferenceWorld&, Host& h) { h.set_value(u"batch_flow_source", Variant::i4(5)); },
     batcher("(none) q0 q1"),
     {menuMessage(245, 47, kNothing)}},
    {"flow source's element without units",
     u"batcher_control",
     [](ReferenceWorld& w, Host&) { w.collectionOfVariables(u"mass_flow", {u"DIGITAL_VALUE"}); },
     batcher("(none) q0 q1"),
     {menuMessage(245, 47, kNothing)}},
    {"flow source's units are a collection",
     u"batcher_control",
     [](ReferenceWorld& w, Host&) {
         // `mass_flow`'s units point to the collection `pv`, which the menu refuses. The batch
         // entry empties with `kNotShown` at 245, 47.
         w.collection(u"mass_flow", {{u"DIGITAL_UNITS", u"pv", KindCollection}});
     },
     batcher("(none) q0 q1"),
     {menuMessage(245, 47, kNotShown)}},
};

class MenuFailure : public Menus, public ::testing::WithParamInterface<Failure> {};

// Lookup failures leave the status at `S_OK`; only the log records them.
TEST_P(MenuFailure, IsReportedOnceAndTheEntryKeepsItsPlaceEmptyWithItsQualifiers) {
    const Failure& f = GetParam();
    f.world(world, host);
    EXPECT_EQ(build(f.name), f.lines);
    EXPECT_EQ(code, S_OK);
    EXPECT_EQ(messages(), f.messages);
}

INSTANTIATE_TEST_SUITE_P(Menus, MenuFailure, ::testing::ValuesIn(kFailures));

// Setting the flow source to 1 re-points the units to `temp` on the next build. Here the value is
// a 2-byte integer, while `SetUp` used a 4-byte one, and both select an element.
TEST_F(Menus, TheBatchUnitsFollowTheFlowSourceAtEachBuild) {
    EXPECT_EQ(build(u"batcher_control"), batcher("mass_flow.DIGITAL_UNITS 0 q0 q1"));
    host.set_value(u"batch_flow_source", Variant::i2(1));
    EXPECT_EQ(build(u"batcher_control", true), batcher("temp.DIGITAL_UNITS 0 q0 q1"));
    EXPECT_TRUE(messages().empty());
}

// The recipe's parameters, as a menu tree that names collection members states them.
constexpr Reference kHere(std::u16string_view container, ItemKind start, std::u16string_view member) {
    // Builds a reference at the fixed site 1624, 24. For a collection start, it names a direct
    // member of `container`. Otherwise it names that member of element 7 of the array, an index
    // the fixture never registers, so the lookup fails.
    return start == KindCollection ? collectionMember(container, member, kMenuSite<1624, 24>)
                                   : elementMember(container, {.constant = 7}, member, kMenuSite<1624, 24>);
}
// `pv` has no `RANGE_UNITS`, `NESTED` is set below to the collection `temp`, and element 7 is
// missing. The expected lines are therefore `(none) q0`, `temp 9` and `(none) q1`.
constexpr MenuEntry kResolvedEntries[] = {
    menu_entries::resolved(kHere(u"pv", KindCollection, u"RANGE_UNITS"), kShowValue),
    menu_entries::resolved(kHere(u"pv", KindCollection, u"NESTED")),
    menu_entries::resolved(kHere(u"dynamic_variables", KindArray, u"DIGITAL_UNITS"), kReadOnly),
};
// Default rules for a hand-made menu with the label `Resolved`.
constexpr ::Menu kOnceAndWritten{u"Resolved", kResolvedEntries};
// Same entries with explicit rules. With these, the missing element is reported twice instead of
// once, giving three messages, and the missing collection member gets no reference write, giving
// two writes instead of three.
constexpr ::Menu kTwiceAndUnwritten{
    u"Resolved", kResolvedEntries, {{kMenuReferenceRules.acceptedKinds, true, true}, false}};

// Each case resets the log, the menu object and the trace, so its counts cover one build only.
TEST_F(Menus, RulesDecideReportsOfAMissingElementAndWhetherAMissingCollectionMemberIsWritten) {
    struct Case {
        const ::Menu* menu;
        std::vector<std::string> messages;
        std::size_t referenceWrites;
    };
    const std::string nothing = menuMessage(1624, 24, kNothing);
    const Case cases[] = {
        {&kOnceAndWritten, {nothing, nothing}, 3},
        {&kTwiceAndUnwritten, {nothing, nothing, nothing}, 2},
    };
    // Makes `NESTED` a collection member pointing at `temp`. The second entry resolves to it in
    // both cases and is never reported.
    world.collection(u"pv", {{u"NESTED", u"temp", KindCollection}});
    for (const Case& c : cases) {
        host.error_log().messages.clear();
        menu = make_com<refhost::Menu>(host);
        host.clear_trace();
        host.set_tracing(true);
        // Wraps the direct call to `::build`, and its result becomes `code`, which must be `S_OK`
        // below.
        code = shell::boundary([&] {
            ComPtr<IDDMenu> obj(menu.get());
            ::build(ComPtr<IKernel>(host.kernel()), ComPtr<IComponentModel>(host.component_model()), obj.ref(),
                    *c.menu);
        });
        host.set_tracing(false);
        EXPECT_EQ(code, S_OK);
        EXPECT_EQ(lines(), (std::vector<std::string>{"Resolved", "(none) q0", "temp 9", "(none) q1"}));
        EXPECT_EQ(messages(), c.messages);
        // Counts every `IDDMenuItem.Reference(` call, whether it passes an item reference or null.
        EXPECT_EQ(std::ranges::count_if(calls(),
                                        [](const std::string& l) { return l.starts_with("IDDMenuItem.Reference("); }),
                  c.referenceWrites);
    }
}

TEST_F(Menus, AHostFailureEndsTheBuildKeepingTheLabelAndTheEntriesSoFar) {
    // With call 3 of `IDDMenuItemList.Add` set to fail, the label and the two entries added before
    // it remain. That HRESULT comes back as the build status instead of `S_OK`.
    host.fail_call(3, hresult(0x8004ABCDu), "IDDMenuItemList.Add");
    EXPECT_EQ(build(u"root_menu"), (std::vector<std::string>{"Online|fr|Exploitation|de|Online|kt|onnrainn",
                                                             "zdv_process_variables 2", "zdv_diag_service 2"}));
    EXPECT_EQ(code, hresult(0x8004ABCDu));
}

// The one entry with a variable index: the array, then the index variable's value, then the
// element; the kind read once for each kind a menu accepts.
TEST_F(Menus, TheBatchMenuMakesItsCallsInTheRecipesOrder) {
    // Unlike the other traces, this keeps the `#` object numbers, which count created objects in
    // order, so one extra creation shifts every later number. The index variable is read between
    // `IDDArray.Item()` and `IDDItem.Array()`, and `VT_I4 0` comes from the value set in `SetUp`.
    host.set_tracing(true);
    build(u"batcher_control");
    const std::vector<std::string> expected = {
        "IDDMenu.Label(\"Batcher cntrl|fr|Options prédé|de|Batch cntrl\")",
        "Create(DDMenuItemList)#1",
        "IDDMenu.Items(DDMenuItemList#1)",
        "Create(DDMenuItem)#2",
        "Create(DDItemRef)#3",
        "IDDItemRef.Init(\"transmitter_variables\", 8)",
        "IKernel.GetArray(DDItemRef#3)",
        "IDDArray.Item()",
        "Create(DDItemRef)#4",
        "IDDItemRef.Init(\"batch_flow_source\", 0)",
        "IKernel.GetVariable(DDItemRef#4)",
        "IDDVariable.Value()",
        "IDDItem.Array()",
        "IKernel.GetArrayElement(DDArray#5, VT_I4 0)",
        "IDDItem.Collection()",
        "IKernel.GetCollectionMember(DDItemCollection#6, VT_BSTR \"DIGITAL_UNITS\")",
        "IDDItem.ItemRef()",
        "IDDItemRef.Kind()",  // compared with 0
        "IDDItemRef.Kind()",  // 2
        "IDDItemRef.Kind()",  // 3
        "IDDItemRef.Kind()",  // 4
        "IDDMenuItem.Reference(DDItemRef#7)",
        "IDDMenuItem.Qualifier(0, true)",
        "IDDMenuItem.Qualifier(1, true)",
        "IDDMenu.Items()",
        "IDDMenuItemList.Add(DDMenuItem#2, 0, 0)",
        "Create(DDMenuItem)#8",
        "Create(DDItemRef)#9",
        "IDDItemRef.Init(\"actual_batch_total\", 0)",
        "IDDMenuItem.Reference(DDItemRef#9)",
        "IDDMenuItem.Qualifier(0, true)",
        "IDDMenuItem.Qualifier(1, true)",
        "IDDMenu.Items()",
        "IDDMenuItemList.Add(DDMenuItem#8, 0, 0)",
        "Create(DDMenuItem)#10",
        "Create(DDItemRef)#11",
        "IDDItemRef.Init(\"current_batch_total\", 0)",
        "IDDMenuItem.Reference(DDItemRef#11)",
        "IDDMenuItem.Qualifier(0, true)",
        "IDDMenuItem.Qualifier(1, true)",
        "IDDMenu.Items()",
        "IDDMenuItemList.Add(DDMenuItem#10, 0, 0)",
        "Create(DDMenuItem)#12",
        "Create(DDItemRef)#13",
        "IDDItemRef.Init(\"batch_ctl_meth\", 4)",
        "IDDMenuItem.Reference(DDItemRef#13)",
        "IDDMenu.Items()",
        "IDDMenuItemList.Add(DDMenuItem#12, 0, 0)",
    };
    // Exact match of the whole trace. Any extra, missing or reordered call fails, including the
    // four kind reads.
    EXPECT_EQ(calls(), expected);
}

}  // namespace
