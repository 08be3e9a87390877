/*
 * Checks the menus bound in menu_tree_2 by building each one against a reference world of arrays,
 * collections and variables, then comparing the label and entries it yields, each entry with its
 * number and qualifiers. SetUp supplies every array, collection and index variable the menus read.
 * The fixture's build empties the host's error log before delegating to MenuTest::build, so each
 * build's reports stand alone. Three parameterised suites share the fixture: kContents, kFailures
 * and kEntryCalls. A further check ties kContents to menu_tree_2::kBindings.
 */
#include "items/menus/menu_tree_2.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "menu_support.h"
#include "reference_world.h"
#include "variable_build.h"

using namespace refhost;

namespace {

// Every collection that the menus read, each member naming its own variable
// "<collection>.<member>": the dynamic variables "pv" to "qv" through `dynamic_variables`, the
// flow sources 0 and 5 through `transmitter_variables` (`batch_flow_source` on 0), the five
// discrete events' values through `pc_vals` and the six presets' units collections.
class MenuTree2 : public MenuTest {
protected:
    // MenuTest::SetUp runs first because it prepares the world and host that every line below adds
    // to. Failure and call cases edit this world afterwards, so what is built here is each menu's
    // fully resolving state.
    void SetUp() override {
        MenuTest::SetUp();
        // Each dynamic variable gets all ten kMembers. Any member a menu names, such as tv.HZFREQ
        // or sv.AO2_CUTOFF, therefore resolves without a per-menu setup.
        for (const char16_t* c : {u"pv", u"sv", u"tv", u"qv"}) world.collectionOfVariables(c, kMembers);
        // The elements run from 1 to 4. view_tv reaches "tv" with the constant index 3, as its
        // recorded GetArrayElement call shows. Failure cases that drop element 1 make every pv.*
        // entry fail.
        world.array(u"dynamic_variables", {{1, u"pv"}, {2, u"sv"}, {3, u"tv"}, {4, u"qv"}});
        // These collections carry only DIGITAL_UNITS, the one member view_batcher_vars asks of a
        // flow source.
        for (const char16_t* c : {u"mass_flow", u"vol_flow"}) world.collectionOfVariables(c, {u"DIGITAL_UNITS"});
        // The elements are 0 and 5 with nothing between, so batch_flow_source set to 5 still
        // resolves, while 7 finds no element.
        world.array(u"transmitter_variables", {{0, u"mass_flow"}, {5, u"vol_flow"}});
        world.variable(u"batch_flow_source");
        // The index starts at 0, so view_batcher_vars shows mass_flow.DIGITAL_UNITS until a case
        // sets it to 5 or 7. The value is stored as a four-byte integer, matching the VT_I4 index
        // in the recorded calls.
        host.set_value(u"batch_flow_source", Variant::i4(0));
        // Each event exposes only DIGITAL_VALUE, the member the view_pc menus read through
        // pc_vals.
        for (const char16_t* c : {u"event1", u"event2", u"event3", u"event4", u"event5"})
            world.collectionOfVariables(c, {u"DIGITAL_VALUE"});
        // The indices run from 0, so view_pc3 reaches event3 through element 2. Keeping only
        // elements 0 and 1 makes that entry fail.
        world.array(u"pc_vals", {{0, u"event1"}, {1, u"event2"}, {2, u"event3"}, {3, u"event4"}, {4, u"event5"}});
        // Each preset menu reads its units through the UNITS member of its own collection, not
        // through an array.
        for (const char16_t* c : {u"bat_preset1_units", u"bat_preset2_units", u"bat_preset3_units",
                                  u"bat_preset4_units", u"bat_preset5_units", u"bat_preset6_units"})
            world.collectionOfVariables(c, {u"UNITS"});
        // This menu exists only as a target for a collection member of menu kind, which fo_range
        // accepts and shows like a submenu entry.
        world.menu(u"units_menu");
    }

    // Builds the menu on a fresh object unless `again`, the error log emptied first.
    std::vector<std::string> build(std::u16string_view name, bool again = false) {
        // Emptying the log means it holds only what this build reports. This matters when `again`
        // builds a second time on the same object after an earlier build has logged.
        host.error_log().messages.clear();
        return MenuTest::build(name, again);
    }

    // These are the ten members given to each of pv, sv, tv and qv. The view and setup menus name
    // their pv/sv/tv/qv entries from this list, for example PERCENT_RANGE in view_pv and HZRATE in
    // fo_setup.
    static inline const std::vector<std::u16string> kMembers = {
        u"DIGITAL_VALUE", u"PERCENT_RANGE", u"ANALOG_VALUE", u"ANALOG_DAMPING", u"AO1_CUTOFF",
        u"AO2_CUTOFF",    u"HZFREQ",        u"HZRATE",       u"PULSES_UNIT",    u"UNITS_PULSE",
    };
};

// Each menu: its label, then its entries in order with their qualifiers.
const Contents kContents[] = {
    {u"display_setup",
     {"Display Setup|de|Display Einstellung|fr|Config indicateur", "enable_disable_setup 2", "display_vars 2",
      "display_precisions 2"}},
    {u"enable_disable_setup",
     {"Enable/Disable|de|Möglich/Unmöglich|fr|Activer/désactiver", "Update_Period 0 q0", "Language 0 q0",
      "alarm_screen_password_enable 0 q0"}},
    {u"display_vars",
     {"Display Variables|de|Display Variablen|fr|Grandeurs à afficher",
      "config_pm1 2",
      "config_pm2 2",
      "config_pm3 2",
      "config_pm4 2",
      "config_pm5 2",
      "config_pm6 2",
      "config_pm7 2",
      "config_pm8 2",
      "config_pm9 2",
      "config_pm10 2",
      "config_pm11 2",
      "config_pm12 2",
      "config_pm13 2",
      "config_pm14 2",
      "config_pm15 2",
      "config_pm16 2",
      "config_pm17 2",
      "config_pm18 2",
      "config_pm19 2",
      "config_pm20 2"}},
    {u"view_basic_vars",
     {"View Basic Vars|fr|Visu vars de base|de|Anzeige Basis Var", "mass_flow_digital_value 0 q0 q1",
      "mtot_digital_value 0 q0 q1", "minv_digital_value 0 q0 q1", "temp_digital_value 0 q0 q1",
      "dens_digital_value 0 q0 q1", "vol_flow_digital_value 0 q0 q1", "vtot_digital_value 0 q0 q1",
      "vinv_digital_value 0 q0 q1"}},
    {u"view_external_vars",
     {"View External Vars|fr|Visu vars externes|de|Anzeige Extern Var", "pres_digital_value 0 q0 q1",
      "ext_temp_digital_value 0 q0 q1"}},
    {u"view_fi_vars",
     {"View FI Vars|fr|Visu var Entr Imp|de|Anzeige FI Var", "fi_flow_rate_digital_value 0 q0 q1",
      "fi_total_digital_value 0 q0 q1", "fi_inventory_digital_value 0 q0 q1"}},
    {u"view_api_vars",
     {"View API Vars|fr|Visu variables API|de|Anzeige API Var", "api_dens_digital_value 0 q0 q1",
      "api_vol_flow_digital_value 0 q0 q1", "api_vtot_digital_value 0 q0 q1", "api_vinv_digital_value 0 q0 q1",
      "api_avg_temp_digital_value 0 q0 q1", "api_avg_dens_digital_value 0 q0 q1", "api_ctl 0 q0 q1"}},
    {u"view_ed_vars",
     {"View ED Vars|fr|Visu variables DA|de|Anzeige ED Var", "current_ed_curve 0 q0",
      "ed_std_vol_flow_digital_value 0 q0 q1", "ed_std_vtot_digital_value 0 q0 q1", "ed_std_vinv_digital_value 0 q0 q1",
      "ed_net_mas_flow_digital_value 0 q0 q1", "ed_net_mtot_digital_value 0 q0 q1", "ed_net_minv_digital_value 0 q0 q1",
      "ed_net_vol_flow_digital_value 0 q0 q1", "ed_net_vtot_digital_value 0 q0 q1", "ed_net_vinv_digital_value 0 q0 q1",
      "ed_dens_ref_digital_value 0 q0 q1", "ed_dens_sgu_digital_value 0 q0 q1", "ed_dens_baume_digital_value 0 q0 q1",
      "ed_conc_digital_value 0 q0 q1"}},
    {u"view_batcher_vars",
     {"View Batcher Vars|fr|Visu vars prédé|de|Anzeige Batch Var", "mass_flow.DIGITAL_UNITS 0 q0 q1",
      "actual_batch_total 0 q0 q1", "current_batch_total 0 q0 q1", "bat_preset1_inv_total 0 q0 q1",
      "bat_preset2_inv_total 0 q0 q1", "bat_preset3_inv_total 0 q0 q1", "bat_preset4_inv_total 0 q0 q1",
      "bat_preset5_inv_total 0 q0 q1", "bat_preset6_inv_total 0 q0 q1"}},
    {u"view_tv",
     {"View TV-Freq|fr|Visu TV-Sortie Imp|de|Anzeige TV-Freq", "tertiary_variable_code 0 q0 q1",
      "tv.DIGITAL_VALUE 0 q0 q1", "rt_freq 0 q0 q1"}},
    {u"view_qv", {"View QV|de|Anzeigen Var.4|fr|Var4 = QV", "fourth_variable_code 0 q0", "qv.DIGITAL_VALUE 0 q0 q1"}},
    {u"view_pc",
     {"View Discrete Event|fr|Visu Discrete Event|de|Anzeig Ereignis", "view_pc1 2", "view_pc2 2", "view_pc3 2",
      "view_pc4 2", "view_pc5 2"}},
    {u"config_auto_zero",
     {"Auto zero|de|Autom. Nullabgleich|fr|Auto-zéro", "zdv_auto_zero 4", "mass_flow_digital_value 0 q0 q1",
      "max_zero 0 q0", "rt_zero 0 q0", "factory_zero_offset 0 q0 q1"}},
    {u"dens_trim",
     {"Density cal|de|Kalibration Dichte|fr|Etal masse vol", "dencal_a_menu 2", "dencal_b_menu 2", "dencal_c_menu 2",
      "dencal_d_menu 2", "dencal_fd_menu 2"}},
    {u"fo_range",
     {"FO Scaling|de|FO Skalierung|fr|Réglage", "tv.HZFREQ 0 q0", "tv.HZRATE 0 q0", "tv.PULSES_UNIT 0 q0",
      "tv.UNITS_PULSE 0 q0", "pulse_width 0 q0"}},
    {u"flow_char",
     {"Flow|de|Durchfluss|fr|Coeff. débit", "flocal 0 q0", "fcf 0 q0", "flow_tgco 0 q0", "flow_fqco 0 q0"}},
    {u"density_char",
     {"Density|de|Dichte|fr|Coeff. masse vol", "D1 0 q0", "K1 0 q0", "D2 0 q0", "K2 0 q0", "dens_tgco 0 q0",
      "dens_fqco1 0 q0", "dens_fqco2 0 q0", "DCoef 0 q0", "DT 0 q0", "FD 0 q0", "D3 0 q0", "K3 0 q0", "D4 0 q0",
      "K4 0 q0"}},
    {u"zdv_meter_factors",
     {"Meter factors|de|Gerätefaktoren|fr|Fact correct étalo", "mass_rate_factor 0 q0", "vol_rate_factor 0 q0",
      "dens_factor 0 q0"}},
    {u"pres_comp",
     {"Pressure Comp.|de|Druckkompensation|fr|Corr. en pression", "enable_pres_comp 0 q0", "flow_pres_factor 0 q0",
      "dens_pres_factor 0 q0", "zero_pres_factor 0 q0", "static_pressure 0 q0"}},
    {u"characterize_ext_input",
     {"Polling Setup|de|Polling Einstellung|fr|Config scrutation", "poll_ctrl_1 0", "xmtr_tag_1 0", "poll_var_1 0",
      "poll_ctrl_2 0", "xmtr_tag_2 0", "poll_var_2 0"}},
    {u"external_temperature",
     {"Ext Temp|fr|Temp ext|de|Ext. Temp.", "enable_extern_temp 0 q0", "static_temperature 0 q0"}},
    {u"const_materials",
     {"Construction matls|fr|Matières|de|Werkstoffe|kt|kousei zaisitu", "zdv_flange_type 0 q0", "sensor_matl 0 q0",
      "liner_matl 0 q0"}},
    {u"device_revs",
     {"Revision #'s|fr|Indices rév.|de|Revisionsnummern|kt|rebizyonn #'.b.s.e.", "universal_revision 0 q0",
      "transmitter_revision 0 q0", "software_revision 0 q0", "hardware_revision 0 q0"}},
    {u"flow_vars",
     {"Flow|de|Durchfluß|fr|Débit", "mass_flow_digital_units 0 q0", "mass_flow_digital_cutoff 0 q0",
      "config_spec_mass_units 2", "vol_flow_digital_units 0 q0", "vol_flow_digital_cutoff 0 q0",
      "config_spec_vol_units 2", "met_direct 0 q0", "mass_flow_digital_damping 0 q0"}},
    {u"dens_vars",
     {"Density|de|Dichte|fr|Masse volumique", "dens_digital_units 0 q0", "dens_digital_damping 0 q0",
      "dens_digital_cutoff 0 q0", "sluglo 0 q0", "slughi 0 q0", "slug_duration 0 q0"}},
    {u"temp_vars",
     {"Temperature|de|Temperatur|fr|Température", "temp_digital_units 0 q0", "temp_digital_damping 0 q0"}},
    {u"pres_vars", {"Pressure|de|Druck|fr|Pression", "pres_digital_units 0 q0"}},
    {u"api_vars",
     {"API", "api_setup 4", "enable_api 0 q0 q1", "api_ctl_table_type 0 q0 q1", "api_thermal_exp_coeff 0 q0 q1",
      "api_ref_temp 0 q0 q1"}},
    {u"batcher_vars",
     {"Batcher|fr|Prédéterminateur|de|Batch Var", "batch_preset_number 0 q0", "batch_flow_source 0 q0", "batch_to 0 q0",
      "batch_en_reset_on_start 0 q0", "batch_en_count_up 0 q0", "batch_en_ignore_alarms 0 q0", "batch_alarm_to 0 q0",
      "bat_preset1_menu 2", "bat_preset2_menu 2", "bat_preset3_menu 2", "bat_preset4_menu 2", "bat_preset5_menu 2",
      "bat_preset6_menu 2"}},
    {u"config_spec_mass_units",
     {"Spcl mass units|de|Spezialeinh.Masse|fr|Unité masse spécl.", "sp_mass 0 q0", "sp_mass_time 0 q0",
      "sp_mass_fact 0 q0", "sp_mass_rate_text 0 q0", "sp_mass_total_text 0 q0"}},
    {u"config_spec_vol_units",
     {"Spcl vol units|de|Spezialeinh.Vol.|fr|Unité volume spécl.", "sp_volume 0 q0", "sp_volume_time 0 q0",
      "sp_volume_fact 0 q0", "sp_volume_rate_text 0 q0", "sp_volume_total_text 0 q0"}},
    {u"ao_setup",
     {"AO Setup|fr|Config SA|de|Einrichten AO", "primary_variable_code 0 q0", "pv_rerange 3", "pv.AO1_CUTOFF 0",
      "pv.ANALOG_DAMPING 0 q0", "ao1_fault_setup 2", "secondary_variable_code 0 q0", "sv_rerange 3", "sv.AO2_CUTOFF 0",
      "sv.ANALOG_DAMPING 0 q0", "ao2_fault_setup 2"}},
    {u"fo_setup",
     {"FO Setup|fr|Config sortie imp|de|Einrichten FO", "tertiary_variable_code 0 q0", "fo_scaling_method 0",
      "tv.HZFREQ 0 q0", "tv.HZRATE 0 q0", "tv.PULSES_UNIT 0 q0", "tv.UNITS_PULSE 0 q0", "pulse_width 0 q0",
      "fo_polarity 0 q0", "fo_power 0 q0", "fo_fault_code 0 q0", "fo_fault_level 0 q0"}},
    {u"do_setup_menu",
     {"DO Setup|fr|Config sorties TOR|de|DO Setup", "do1_assignment 0 q0", "do1_polarity 0 q0",
      "do1_FaultIndication 0 q0", "do2_assignment 0 q0", "do2_polarity 0 q0", "do2_FaultIndication 0 q0",
      "do3_assignment 0 q0", "do3_polarity 0 q0", "do3_FaultIndication 0 q0", "flow_switch_setpoint 0 q0",
      "flow_switch_variable_assignment 0 q0"}},
    {u"di_setup_menu", {"DI Setup|fr|Config entrées TOR|de|DI Setup", "di1_polarity 0 q0", "di2_polarity 0 q0"}},
    {u"fi_setup",
     {"FI Setup|fr|Config Entrée Imp|de|FI Setup", "fi_scaling_method 0", "fi_freq_factor 0 q0",
      "fi_flow_rate_factor 0 q0", "fi_flow_units 0 q0", "fi_pulsesPerUnit 0 q0", "fi_unitsPerPulse 0 q0",
      "fi_k_factor 0 q0"}},
    {u"VEDU_config",
     {"VEDU output|fr|Sortie VEDU|de|VEDU Ausgang|kt|.b.VEDU .e.syuturyoku", "VEDU_var_assign 2",
      "polling_address 0 q0", "response_preambles 0 q0", "burst_mode_select 0 q0", "burst_command_number 0 q0",
      "burst_variable_code_1 0 q0", "burst_variable_code_2 0 q0", "burst_variable_code_3 0 q0",
      "burst_variable_code_4 0 q0"}},
    {u"VEDU_var_assign",
     {"Var Assignment|fr|Affectation variables|de|Zuweisung Variable", "primary_variable_code 0 q0",
      "secondary_variable_code 0 q0", "tertiary_variable_code 0 q0", "fourth_variable_code 0 q0"}},
    {u"RS485_config",
     {"RS485 Setup|de|RS485 Einstellung|fr|Config RS485", "rs485_protocol 0", "rs485_baudrate 0", "rs485_parity 0",
      "rs485_stop 0", "modbus_address 0", "dig_comm_fault_code 0 q0", "printer_setup 2"}},
    {u"printer_setup",
     {"Printer Setup|fr|Config imprimante|de|Drucker Setup", "printer_type 0 q0", "data_bits 0 q0",
      "lines_per_page 0 q0", "number_of_tickets 0 q0", "start_number 0 q0", "paper_check_enable 0 q0",
      "characters_per_second 0 q0", "printer_buffer_size 0 q0"}},
    {u"display_precisions",
     {"Display Precision|de|Display Auflösung|fr|Résolution indicateur",
      "Process_Variable_Code_0 0 q0 q1",
      "Precision_0 0 q0",
      "Process_Variable_Code_1 0 q0 q1",
      "Precision_1 0 q0",
      "Process_Variable_Code_2 0 q0 q1",
      "Precision_2 0 q0",
      "Process_Variable_Code_3 0 q0 q1",
      "Precision_3 0 q0",
      "Process_Variable_Code_4 0 q0 q1",
      "Precision_4 0 q0",
      "Process_Variable_Code_5 0 q0 q1",
      "Precision_5 0 q0",
      "Process_Variable_Code_6 0 q0 q1",
      "Precision_6 0 q0",
      "Process_Variable_Code_7 0 q0 q1",
      "Precision_7 0 q0",
      "Process_Variable_Code_8 0 q0 q1",
      "Precision_8 0 q0",
      "Process_Variable_Code_9 0 q0 q1",
      "Precision_9 0 q0",
      "Process_Variable_Code_10 0 q0 q1",
      "Precision_10 0 q0",
      "Process_Variable_Code_11 0 q0 q1",
      "Precision_11 0 q0",
      "Process_Variable_Code_12 0 q0 q1",
      "Precision_12 0 q0",
      "Process_Variable_Code_13 0 q0 q1",
      "Precision_13 0 q0",
      "Process_Variable_Code_14 0 q0 q1",
      "Precision_14 0 q0",
      "Process_Variable_Code_15 0 q0 q1",
      "Precision_15 0 q0",
      "Process_Variable_Code_16 0 q0 q1",
      "Precision_16 0 q0",
      "Process_Variable_Code_17 0 q0 q1",
      "Precision_17 0 q0",
      "Process_Variable_Code_18 0 q0 q1",
      "Precision_18 0 q0",
      "Process_Variable_Code_19 0 q0 q1",
      "Precision_19 0 q0",
      "Process_Variable_Code_20 0 q0 q1",
      "Precision_20 0 q0"}},
    {u"config_pm1", {"Screen 1, Line 1|fr|Ecran 1, Ligne 1|de|Anzeige 1, Linie 1", "pm1_varcode 0 q0"}},
    {u"config_pm2", {"Screen 1, Line 2|fr|Ecran 1, Ligne 2|de|Anzeige 1, Linie 2", "pm2_varcode 0 q0"}},
    {u"config_pm3", {"Screen 1, Line 3|fr|Ecran 1, Ligne 3|de|Anzeige 1, Linie 3", "pm3_varcode 0 q0"}},
    {u"config_pm4", {"Screen 1, Line 4|fr|Ecran 1, Ligne 4|de|Anzeige 1, Linie 4", "pm4_varcode 0 q0"}},
    {u"config_pm5", {"Screen 2, Line 1|fr|Ecran 2, Ligne 1|de|Anzeige 2, Linie 1", "pm5_varcode 0 q0"}},
    {u"config_pm6", {"Screen 2, Line 2|fr|Ecran 2, Ligne 2|de|Anzeige 2, Linie 2", "pm6_varcode 0 q0"}},
    {u"config_pm7", {"Screen 2, Line 3|fr|Ecran 2, Ligne 3|de|Anzeige 2, Linie 3", "pm7_varcode 0 q0"}},
    {u"config_pm8", {"Screen 2, Line 4|fr|Ecran 2, Ligne 4|de|Anzeige 2, Linie 4", "pm8_varcode 0 q0"}},
    {u"config_pm9", {"Screen 3, Line 1|fr|Ecran 3, Ligne 1|de|Anzeige 3, Linie 1", "pm9_varcode 0 q0"}},
    {u"config_pm10", {"Screen 3, Line 2|fr|Ecran 3, Ligne 2|de|Anzeige 3, Linie 2", "pm10_varcode 0 q0"}},
    {u"config_pm11", {"Screen 3, Line 3|fr|Ecran 3, Ligne 3|de|Anzeige 3, Linie 3", "pm11_varcode 0 q0"}},
    {u"config_pm12", {"Screen 3, Line 4|fr|Ecran 3, Ligne 4|de|Anzeige 3, Linie 4", "pm12_varcode 0 q0"}},
    {u"config_pm13", {"Screen 4, Line 1|fr|Ecran 4, Ligne 1|de|Anzeige 4, Linie 1", "pm13_varcode 0 q0"}},
    {u"config_pm14", {"Screen 4, Line 2|fr|Ecran 4, Ligne 2|de|Anzeige 4, Linie 2", "pm14_varcode 0 q0"}},
    {u"config_pm15", {"Screen 4, Line 3|fr|Ecran 4, Ligne 3|de|Anzeige 4, Linie 3", "pm15_varcode 0 q0"}},
    {u"config_pm16", {"Screen 4, Line 4|fr|Ecran 4, Ligne 4|de|Anzeige 4, Linie 4", "pm16_varcode 0 q0"}},
    {u"config_pm17", {"Screen 5, Line 1|fr|Ecran 5, Ligne 1|de|Anzeige 5, Linie 1", "pm17_varcode 0 q0"}},
    {u"config_pm18", {"Screen 5, Line 2|fr|Ecran 5, Ligne 2|de|Anzeige 5, Linie 2", "pm18_varcode 0 q0"}},
    {u"config_pm19", {"Screen 5, Line 3|fr|Ecran 5, Ligne 3|de|Anzeige 5, Linie 3", "pm19_varcode 0 q0"}},
    {u"config_pm20", {"Screen 5, Line 4|fr|Ecran 5, Ligne 4|de|Anzeige 5, Linie 4", "pm20_varcode 0 q0"}},
    {u"view_pv",
     {"View PV-Analog 1|de|Anzeigen Var.Strom1|fr|Var1 - mA1 = PV", "primary_variable_code 0 q0 q1",
      "pv.DIGITAL_VALUE 0 q0 q1", "pv.PERCENT_RANGE 0 q0 q1", "pv.ANALOG_VALUE 0 q0 q1"}},
    {u"view_sv",
     {"View SV-Analog 2|de|Anzeigen Var.Strom2|fr|Var2 - mA2 = SV", "secondary_variable_code 0 q0 q1",
      "sv.DIGITAL_VALUE 0 q0 q1", "sv.PERCENT_RANGE 0 q0 q1", "sv.ANALOG_VALUE 0 q0 q1"}},
    {u"view_pc1",
     {"Discrete Event 1|fr|Discrete Event 1|de|Ereignis 1", "event1.DIGITAL_VALUE 0 q0 q1", "pc1_type 0 q0 q1",
      "pc1_setpointA 0 q0 q1", "pc1_setpointB 0 q0 q1", "pc1_stat 4"}},
    {u"view_pc2",
     {"Discrete Event 2|fr|Discrete Event 2|de|Ereignis 2", "event2.DIGITAL_VALUE 0 q0 q1", "pc2_type 0 q0 q1",
      "pc2_setpointA 0 q0 q1", "pc2_setpointB 0 q0 q1", "pc2_stat 4"}},
    {u"view_pc3",
     {"Discrete Event 3|fr|Discrete Event 3|de|Ereignis 3", "event3.DIGITAL_VALUE 0 q0 q1", "pc3_type 0 q0 q1",
      "pc3_setpointA 0 q0 q1", "pc3_setpointB 0 q0 q1", "pc3_stat 4"}},
    {u"view_pc4",
     {"Discrete Event 4|fr|Discrete Event 4|de|Ereignis 4", "event4.DIGITAL_VALUE 0 q0 q1", "pc4_type 0 q0 q1",
      "pc4_setpointA 0 q0 q1", "pc4_setpointB 0 q0 q1", "pc4_stat 4"}},
    {u"view_pc5",
     {"Discrete Event 5|fr|Discrete Event 5|de|Ereignis 5", "event5.DIGITAL_VALUE 0 q0 q1", "pc5_type 0 q0 q1",
      "pc5_setpointA 0 q0 q1", "pc5_setpointB 0 q0 q1", "pc5_stat 4"}},
    {u"dencal_a_menu",
     {"Dens Pt1 (Air)|de| Dichtekal. Pkt.1 (tief)|fr|Mass vol pt1(air)", "dencal_a 4", "dens_digital_value 0 q0 q1",
      "K1 0 q0 q1"}},
    {u"dencal_b_menu",
     {"Dens Pt2 (Water)|de| Dichtekal. Pkt.2 (hoch)|fr|Mass vol pt2(eau)", "dencal_b 4", "dens_digital_value 0 q0 q1",
      "K2 0 q0 q1"}},
    {u"dencal_c_menu",
     {"Dens Pt3 Vorrel-series|de|Dichte Pkt. 3 (Vorrel-Serie)|fr|Mvol Pt3 Série Vorrel", "dencal_c 4",
      "dens_digital_value 0 q0 q1", "K3 0 q0 q1"}},
    {u"dencal_d_menu",
     {"Dens Pt4 Vorrel-series|de|Dichte Pkt. 4 (Vorrel-Serie)|fr|Mvol Pt4 Série Vorrel", "dencal_d 4",
      "dens_digital_value 0 q0 q1", "K4 0 q0 q1"}},
    {u"dencal_fd_menu",
     {"Flowing Dens (FD)|de|Fliessdichte (FD)|fr|FD (haut débit)", "dencal_fd 4", "dens_digital_value 0 q0 q1",
      "FD 0 q0 q1", "mass_flow_digital_value 0 q0 q1"}},
    {u"bat_preset1_menu",
     {"Preset 1 Setup|fr|Config prédé 1|de|Vorwahl 1 Setup", "bat_preset1_enable 0 q0", "bat_preset1_target 0 q0",
      "bat_preset1_units.UNITS 0 q0 q1", "bat_preset1_ed_curve 0 q0"}},
    {u"bat_preset2_menu",
     {"Preset 2 Setup|fr|Config prédé 2|de|Vorwahl 2 Setup", "bat_preset2_enable 0 q0", "bat_preset2_target 0 q0",
      "bat_preset2_units.UNITS 0 q0 q1", "bat_preset2_ed_curve 0 q0"}},
    {u"bat_preset3_menu",
     {"Preset 3 Setup|fr|Config prédé 3|de|Vorwahl 3 Setup", "bat_preset3_enable 0 q0", "bat_preset3_target 0 q0",
      "bat_preset3_units.UNITS 0 q0 q1", "bat_preset3_ed_curve 0 q0"}},
    {u"bat_preset4_menu",
     {"Preset 4 Setup|fr|Config prédé 4|de|Vorwahl 4 Setup", "bat_preset4_enable 0 q0", "bat_preset4_target 0 q0",
      "bat_preset4_units.UNITS 0 q0 q1", "bat_preset4_ed_curve 0 q0"}},
    {u"bat_preset5_menu",
     {"Preset 5 Setup|fr|Config prédé 5|de|Vorwahl 5 Setup", "bat_preset5_enable 0 q0", "bat_preset5_target 0 q0",
      "bat_preset5_units.UNITS 0 q0 q1", "bat_preset5_ed_curve 0 q0"}},
    {u"bat_preset6_menu",
     {"Preset 6 Setup|fr|Config prédé 6|de|Vorwahl 6 Setup", "bat_preset6_enable 0 q0", "bat_preset6_target 0 q0",
      "bat_preset6_units.UNITS 0 q0 q1", "bat_preset6_ed_curve 0 q0"}},
    {u"config_pc1",
     {"Discrete Event 1|fr|Discrete Event 1|de|Ereignis 1", "pc1_varcode 0 q0", "pc1_type 0 q0", "pc1_setpointA 0 q0",
      "pc1_setpointB 0 q0"}},
    {u"config_pc2",
     {"Discrete Event 2|fr|Discrete Event 2|de|Ereignis 2", "pc2_varcode 0 q0", "pc2_type 0 q0", "pc2_setpointA 0 q0",
      "pc2_setpointB 0 q0"}},
    {u"config_pc3",
     {"Discrete Event 3|fr|Discrete Event 3|de|Ereignis 3", "pc3_varcode 0 q0", "pc3_type 0 q0", "pc3_setpointA 0 q0",
      "pc3_setpointB 0 q0"}},
    {u"config_pc4",
     {"Discrete Event 4|fr|Discrete Event 4|de|Ereignis 4", "pc4_varcode 0 q0", "pc4_type 0 q0", "pc4_setpointA 0 q0",
      "pc4_setpointB 0 q0"}},
    {u"config_pc5",
     {"Discrete Event 5|fr|Discrete Event 5|de|Ereignis 5", "pc5_varcode 0 q0", "pc5_type 0 q0", "pc5_setpointA 0 q0",
      "pc5_setpointB 0 q0"}},
    {u"ao1_fault_setup",
     {"AO1 Fault Setup|de|AO1 Fehler Einstellung|fr|Config défaut MA1", "ao_1_fault_code 0 q0",
      "ao_1_fault_level 0 q0"}},
    {u"ao2_fault_setup",
     {"AO2 Fault Setup|de|AO2 Fehler Einstellung|fr|Config défaut MA2", "ao_2_fault_code 0 q0",
      "ao_2_fault_level 0 q0"}},
    {u"fo_fault_setup_menu",
     {"FO Fault Setup|de|FO Fehler Einstellung|fr|Config défaut SI", "fo_fault_code 0 q0", "fo_fault_level 0 q0"}},
};

// Joins the fixture's world and build with one kContents row per instance.
class MenuTree2Contents : public MenuTree2, public ::testing::WithParamInterface<Contents> {};

// Each menu is built on a fresh object and then again on the same object. Both builds must return
// identical lines, so a rebuild replaces the earlier entries rather than appending to them.
TEST_P(MenuTree2Contents, LabelAndEntriesInOrderWithTheirQualifiersAndABuildAgainReplacesThem) {
    const Contents& c = GetParam();
    // With the full world from SetUp, every entry resolves and keeps the qualifiers the menu gives
    // it.
    EXPECT_EQ(build(c.name), c.lines);
    EXPECT_EQ(code, S_OK);
    // `again` reuses the object just built. Duplicated entries would make this list longer than
    // c.lines.
    EXPECT_EQ(build(c.name, true), c.lines);
    EXPECT_EQ(code, S_OK);
    // A complete world must produce no report, even though the error log was cleared before each
    // build.
    EXPECT_TRUE(messages().empty());
}

// Each row of kContents becomes its own test instance, named after the suite MenuTree2.
INSTANTIATE_TEST_SUITE_P(MenuTree2, MenuTree2Contents, ::testing::ValuesIn(kContents));

// Guards the table. A menu added to kBindings without a kContents row fails here instead of going
// unchecked.
TEST_F(MenuTree2, EveryBoundMenuHasItsContents) {
    // This is a linear search per binding. When no row's name equals the binding's name, the
    // failure prints that name converted to UTF-8.
    for (const auto& b : menu_tree_2::kBindings.menus)
        EXPECT_TRUE(std::ranges::any_of(kContents, [&](const Contents& c) { return c.name == b.name; }))
            << to_utf8(b.name);
}

// A resolution that fails keeps the entry in its place with its qualifiers: a missing element
// is reported twice, a missing member once, a member a menu cannot show once; through an array
// the entry's reference is written empty, through a collection it is not written.
struct Failure {
    // This text is what PrintTo shows as the case's description in gtest output.
    const char* what;
    std::u16string_view name;
    // Runs after SetUp and before the build. It replaces or removes the array, collection or value
    // the menu resolves, or changes the host's index value.
    std::function<void(ReferenceWorld&, Host&)> world;
    // The expected label and entries. A failed entry stays in its place as "(none)" followed by
    // the qualifiers it had, and an entry with no qualifier stays bare.
    std::vector<std::string> lines;
    // The expected reports in order. A missing element yields two identical messages in a row,
    // while a missing or unshowable member yields one.
    std::vector<std::string> messages;
    // Counts IDDMenuItem.Reference calls over the whole build, not just the failing entry.
    // bat_preset3_menu has four entries, and its units entry, reached through a collection, is not
    // written, giving 3. view_pv's four entries are all written, three of them empty, giving 4.
    long referenceWrites;
};
// gtest uses this overload to describe a parameter, so a failing case shows its `what` text
// instead of the struct's raw bytes.
void PrintTo(const Failure& f, std::ostream* os) { *os << f.what; }

// Menu labels repeated from kContents, so the expected lines of failure cases match the table's
// labels exactly.
const std::string kViewPv = "View PV-Analog 1|de|Anzeigen Var.Strom1|fr|Var1 - mA1 = PV";
const std::string kAoSetup = "AO Setup|fr|Config SA|de|Einrichten AO";
const std::string kFoSetup = "FO Setup|fr|Config sortie imp|de|Einrichten FO";
const std::string kFoRange = "FO Scaling|de|FO Skalierung|fr|Réglage";
const std::string kViewBatcher = "View Batcher Vars|fr|Visu vars prédé|de|Anzeige Batch Var";
// These are the eight view_batcher_vars entries after the flow-source units. They do not depend on
// the flow source and stay the same in every batcher case.
const std::vector<std::string> kBatcherTotals = {
    "actual_batch_total 0 q0 q1",    "current_batch_total 0 q0 q1",   "bat_preset1_inv_total 0 q0 q1",
    "bat_preset2_inv_total 0 q0 q1", "bat_preset3_inv_total 0 q0 q1", "bat_preset4_inv_total 0 q0 q1",
    "bat_preset5_inv_total 0 q0 q1", "bat_preset6_inv_total 0 q0 q1",
};
// Returns ten lines: the label, the given units entry in second place, then the totals. Only the
// units entry varies with the flow source.
std::vector<std::string> viewBatcher(const char* units) {
    std::vector<std::string> out{kViewBatcher, units};
    out.insert(out.end(), kBatcherTotals.begin(), kBatcherTotals.end());
    return out;
}
// Only the cutoff and damping entries of the two outputs change between cases, so they are
// parameters. The cutoff entries carry no qualifier, and a failed one is just "(none)".
std::vector<std::string> aoSetup(const char* cutoff1, const char* damping1, const char* cutoff2, const char* damping2) {
    return {kAoSetup,
            "primary_variable_code 0 q0",
            "pv_rerange 3",
            cutoff1,
            damping1,
            "ao1_fault_setup 2",
            "secondary_variable_code 0 q0",
            "sv_rerange 3",
            cutoff2,
            damping2,
            "ao2_fault_setup 2"};
}
// Only the frequency and rate entries vary among the fo_range cases. The other three entries
// resolve in every case.
std::vector<std::string> foScaling(const char* hzfreq, const char* hzrate) {
    return {kFoRange, hzfreq, hzrate, "tv.PULSES_UNIT 0 q0", "tv.UNITS_PULSE 0 q0", "pulse_width 0 q0"};
}
// Rebuilds one preset menu from its number. For n = 3, the label is "Preset 3 Setup|fr|Config
// prédé 3|de|Vorwahl 3 Setup", followed by "bat_preset3_enable 0 q0", "bat_preset3_target 0 q0",
// the given units line and "bat_preset3_ed_curve 0 q0".
std::vector<std::string> presetMenu(int n, const char* units) {
    const std::string p = "bat_preset" + std::to_string(n);
    const std::string d = std::to_string(n);
    return {"Preset " + d + " Setup|fr|Config prédé " + d + "|de|Vorwahl " + d + " Setup", p + "_enable 0 q0",
            p + "_target 0 q0", units, p + "_ed_curve 0 q0"};
}

// Each case edits one thing the menu resolves. The unaffected entries must come out as in
// kContents, which shows that one failure does not disturb its neighbours.
const Failure kFailures[] = {
    {"no element 1: the PV's three resolved entries each reported twice",
     u"view_pv",
     [](ReferenceWorld& w, Host&) {
         // Without element 1 there is no pv, so the three pv.* entries of view_pv fail and each is
         // reported twice, in entry order. primary_variable_code is not read through the array and
         // still resolves. All four entries are written, three of them empty, giving 4.
         w.array(u"dynamic_variables", {{2, u"sv"}, {3, u"tv"}, {4, u"qv"}});
     },
     {kViewPv, "primary_variable_code 0 q0 q1", "(none) q0 q1", "(none) q0 q1", "(none) q0 q1"},
     {menuMessage(799, 29, kNothing), menuMessage(799, 29, kNothing), menuMessage(800, 29, kNothing),
      menuMessage(800, 29, kNothing), menuMessage(801, 29, kNothing), menuMessage(801, 29, kNothing)},
     4},
    {"a PV without percent of range and analog value (the external temperature)",
     u"view_pv",
     [](ReferenceWorld& w, Host&) { w.collectionOfVariables(u"pv", {u"DIGITAL_VALUE"}); },
     {kViewPv, "primary_variable_code 0 q0 q1", "pv.DIGITAL_VALUE 0 q0 q1", "(none) q0 q1", "(none) q0 q1"},
     {menuMessage(800, 29, kNothing), menuMessage(801, 29, kNothing)},
     4},
    {"no element 1: both entries of the first output twice, the cutoff without a qualifier",
     u"ao_setup",
     [](ReferenceWorld& w, Host&) {
         // The same gap hits the first output's cutoff and damping in ao_setup. Each is reported
         // twice, and the cutoff stays bare because it had no qualifier. All ten entries are
         // written, giving 10.
         w.array(u"dynamic_variables", {{2, u"sv"}, {3, u"tv"}, {4, u"qv"}});
     },
     aoSetup("(none)", "(none) q0", "sv.AO2_CUTOFF 0", "sv.ANALOG_DAMPING 0 q0"),
     {menuMessage(1069, 29, kNothing), menuMessage(1069, 29, kNothing), menuMessage(1070, 29, kNothing),
      menuMessage(1070, 29, kNothing)},
     10},
    {"the second output's cutoff is an array",
     u"ao_setup",
     [](ReferenceWorld& w, Host&) {
         // AO2_CUTOFF now names an array, a kind the menu does not show. It is reported once as
         // not shown, and the entry becomes "(none)". ANALOG_DAMPING points at pv.ANALOG_DAMPING,
         // and the sv damping entry displays that target's name.
         w.collection(
             u"sv", {{u"AO2_CUTOFF", u"pc_vals", KindArray}, {u"ANALOG_DAMPING", u"pv.ANALOG_DAMPING", KindVariable}});
     },
     aoSetup("pv.AO1_CUTOFF 0", "pv.ANALOG_DAMPING 0 q0", "(none)", "pv.ANALOG_DAMPING 0 q0"),
     {menuMessage(1076, 29, kNotShown)},
     10},
    {"the frequency is a collection",
     u"fo_setup",
     [](ReferenceWorld& w, Host&) {
         // A member that is a collection is rejected once as not shown when reached through the tv
         // element of an array. The other members keep their own names, so their entries appear as
         // before. All eleven entries are still written.
         w.collection(u"tv", {{u"HZFREQ", u"pv", KindCollection},
                              {u"HZRATE", u"tv.HZRATE"},
                              {u"PULSES_UNIT", u"tv.PULSES_UNIT"},
                              {u"UNITS_PULSE", u"tv.UNITS_PULSE"}});
     },
     {kFoSetup, "tertiary_variable_code 0 q0", "fo_scaling_method 0", "(none) q0", "tv.HZRATE 0 q0",
      "tv.PULSES_UNIT 0 q0", "tv.UNITS_PULSE 0 q0", "pulse_width 0 q0", "fo_polarity 0 q0", "fo_power 0 q0",
      "fo_fault_code 0 q0", "fo_fault_level 0 q0"},
     {menuMessage(1090, 29, kNotShown)},
     11},
    {"no rate member in the TV's collection",
     u"fo_range",
     [](ReferenceWorld& w, Host&) {
         // Without HZRATE, the lookup reports once and the entry becomes "(none) q0". Because tv
         // is reached through an array, the entry is still written empty, so all five writes
         // remain.
         w.collection(
             u"tv",
             {{u"HZFREQ", u"tv.HZFREQ"}, {u"PULSES_UNIT", u"tv.PULSES_UNIT"}, {u"UNITS_PULSE", u"tv.UNITS_PULSE"}});
     },
     foScaling("tv.HZFREQ 0 q0", "(none) q0"),
     {menuMessage(885, 29, kNothing)},
     5},
    {"a frequency member that is a menu is taken",
     u"fo_range",
     [](ReferenceWorld& w, Host&) {
         // A menu-kind member passes the kind checks without a report. It is shown with the menu's
         // name and the same number 2 that the submenu entries carry in kContents.
         w.collection(u"tv", {{u"HZFREQ", u"units_menu", KindMenu},
                              {u"HZRATE", u"tv.HZRATE"},
                              {u"PULSES_UNIT", u"tv.PULSES_UNIT"},
                              {u"UNITS_PULSE", u"tv.UNITS_PULSE"}});
     },
     foScaling("units_menu 2 q0", "tv.HZRATE 0 q0"),
     {},
     5},
    {"a flow source without an element",
     u"view_batcher_vars",
     [](ReferenceWorld&, Host& h) { h.set_value(u"batch_flow_source", Variant::i4(7)); },
     viewBatcher("(none) q0 q1"),
     {menuMessage(781, 49, kNothing), menuMessage(781, 49, kNothing)},
     9},
    {"no element 2 of the discrete events' values",
     u"view_pc3",
     [](ReferenceWorld& w, Host&) {
         // Only elements 0 and 1 remain, so view_pc3's event value at element 2 fails and is
         // reported twice. The other four entries do not go through pc_vals and are unchanged.
         w.array(u"pc_vals", {{0, u"event1"}, {1, u"event2"}});
     },
     {"Discrete Event 3|fr|Discrete Event 3|de|Ereignis 3", "(none) q0 q1", "pc3_type 0 q0 q1", "pc3_setpointA 0 q0 q1",
      "pc3_setpointB 0 q0 q1", "pc3_stat 4"},
     {menuMessage(1500, 17, kNothing), menuMessage(1500, 17, kNothing)},
     5},
    {"no units member: reported once, the reference not written",
     u"bat_preset3_menu",
     [](ReferenceWorld& w, Host&) { w.collection(u"bat_preset3_units", {}); },
     presetMenu(3, "(none) q0 q1"),
     {menuMessage(1648, 24, kNothing)},
     3},
    {"a units member of any kind is taken untested",
     u"bat_preset6_menu",
     [](ReferenceWorld& w, Host&) {
         // The collection route reads no kind, so a UNITS member naming the collection pv is
         // accepted without a report. Compare fo_setup, where a collection reached through an
         // array is rejected.
         w.collection(u"bat_preset6_units", {{u"UNITS", u"pv", KindCollection}});
     },
     presetMenu(6, "pv 9 q0 q1"),
     {},
     4},
};

// Joins the fixture with one kFailures row per instance.
class MenuTree2Failure : public MenuTree2, public ::testing::WithParamInterface<Failure> {};

// Each failure must leave the build successful, report exactly the listed messages and write only
// the counted references.
TEST_P(MenuTree2Failure, IsReportedAndTheEntryKeepsItsPlaceWithItsQualifiers) {
    const Failure& f = GetParam();
    // Applied after SetUp, so the lambda's array, collection or value replaces the default one.
    f.world(world, host);
    EXPECT_EQ(build(f.name), f.lines);
    // Resolution failures go to the error log, not into the returned code, which stays S_OK.
    EXPECT_EQ(code, S_OK);
    // The order matters: duplicated reports of a missing element must sit next to each other, in
    // entry order.
    EXPECT_EQ(messages(), f.messages);
    // Matches the start of each logged call, so both written references and empty ones, logged as
    // Reference(null), are counted.
    EXPECT_EQ(
        std::ranges::count_if(calls(), [](const std::string& l) { return l.starts_with("IDDMenuItem.Reference("); }),
        f.referenceWrites);
}

INSTANTIATE_TEST_SUITE_P(MenuTree2, MenuTree2Failure, ::testing::ValuesIn(kFailures));

// The index variable is read at each build rather than kept from the first one. Changing it
// between builds changes which transmitter variable's units appear.
TEST_F(MenuTree2, TheFlowSourceUnitsFollowTheIndexVariableAtEachBuild) {
    EXPECT_EQ(build(u"view_batcher_vars"), viewBatcher("mass_flow.DIGITAL_UNITS 0 q0 q1"));
    // Element 5 of transmitter_variables is vol_flow, so the rebuilt second entry must switch to
    // vol_flow.DIGITAL_UNITS.
    host.set_value(u"batch_flow_source", Variant::i4(5));
    // The rebuild reuses the same object. Its second line must show only the new units, with no
    // leftover from the first build.
    EXPECT_EQ(build(u"view_batcher_vars", true), viewBatcher("vol_flow.DIGITAL_UNITS 0 q0 q1"));
    EXPECT_TRUE(messages().empty());
}

// The calls of one resolved entry, from the creation of its menu item to its append.
struct EntryCalls {
    // This text is what PrintTo shows as the case's description.
    const char* what;
    std::u16string_view name;
    // Counts Create(DDMenuItem) lines in the call log. Entry 2 is the second menu item created,
    // regardless of which calls come before it.
    int entry;  // from 1
    // Run before the build, as in kFailures. An empty lambda keeps SetUp's world.
    std::function<void(ReferenceWorld&, Host&)> world;
    std::vector<std::string> calls;
};
// Lets gtest describe a failing case by its text instead of dumping the struct.
void PrintTo(const EntryCalls& c, std::ostream* os) { *os << c.what; }

// Each row lists one entry's calls, from the creation of its menu item up to its addition to the
// menu's item list. The numbers after # rise as objects appear in the log, so an extra object
// created earlier in the build shifts every number in the row. A constant index is passed as
// VT_I2, and an index read from a variable as VT_I4.
const EntryCalls kEntryCalls[] = {
    {"a constant index: the kind read once for each kind a menu shows",
     u"view_tv",
     2,
     [](ReferenceWorld&, Host&) {},
     {"Create(DDMenuItem)#4", "Create(DDItemRef)#5", "IDDItemRef.Init(\"dynamic_variables\", 8)",
      "IKernel.GetArray(DDItemRef#5)", "IDDArray.Item()", "IDDItem.Array()",
      "IKernel.GetArrayElement(DDArray#6, VT_I2 3)", "IDDItem.Collection()",
      "IKernel.GetCollectionMember(DDItemCollection#7, VT_BSTR \"DIGITAL_VALUE\")", "IDDItem.ItemRef()",
      "IDDItemRef.Kind()", "IDDItemRef.Kind()", "IDDItemRef.Kind()", "IDDItemRef.Kind()",
      "IDDMenuItem.Reference(DDItemRef#8)", "IDDMenuItem.Qualifier(0, true)", "IDDMenuItem.Qualifier(1, true)",
      "IDDMenu.Items()", "IDDMenuItemList.Add(DDMenuItem#4, 0, 0)"}},
    {"a variable index, read after the array's item",
     u"view_batcher_vars",
     1,
     [](ReferenceWorld&, Host&) {},
     {"Create(DDMenuItem)#2",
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
      "IDDItemRef.Kind()",
      "IDDItemRef.Kind()",
      "IDDItemRef.Kind()",
      "IDDItemRef.Kind()",
      "IDDMenuItem.Reference(DDItemRef#7)",
      "IDDMenuItem.Qualifier(0, true)",
      "IDDMenuItem.Qualifier(1, true)",
      "IDDMenu.Items()",
      "IDDMenuItemList.Add(DDMenuItem#2, 0, 0)"}},
    {"a collection member: no kind read",
     u"bat_preset1_menu",
     3,
     [](ReferenceWorld&, Host&) {},
     {"Create(DDMenuItem)#6", "Create(DDItemRef)#7", "IDDItemRef.Init(\"bat_preset1_units\", 9)",
      "IKernel.GetCollection(DDItemRef#7)", "IDDItemCollection.Item()", "IDDItem.Collection()",
      "IKernel.GetCollectionMember(DDItemCollection#8, VT_BSTR \"UNITS\")", "IDDItem.ItemRef()",
      "IDDMenuItem.Reference(DDItemRef#9)", "IDDMenuItem.Qualifier(0, true)", "IDDMenuItem.Qualifier(1, true)",
      "IDDMenu.Items()", "IDDMenuItemList.Add(DDMenuItem#6, 0, 0)"}},
    {"a missing element: two reports, no member looked up, the reference written empty",
     u"view_tv",
     2,
     [](ReferenceWorld& w, Host&) {
         // Only element 1 remains, so view_tv's index 3 finds nothing. Both reports follow the
         // failed GetArrayElement, no collection member is looked up, and the item still receives
         // Reference(null) before its qualifiers.
         w.array(u"dynamic_variables", {{1, u"pv"}});
     },
     {"Create(DDMenuItem)#4", "Create(DDItemRef)#5", "IDDItemRef.Init(\"dynamic_variables\", 8)",
      "IKernel.GetArray(DDItemRef#5)", "IDDArray.Item()", "IDDItem.Array()",
      "IKernel.GetArrayElement(DDArray#6, VT_I2 3)", "IComponentModel.ErrorLog()",
      "IDDErrorLog.LogError(\"C:/dd/orvik/orvikmenu_r7.dd: 823, 29: reference evaluates to Nothing\")",
      "IComponentModel.ErrorLog()",
      "IDDErrorLog.LogError(\"C:/dd/orvik/orvikmenu_r7.dd: 823, 29: reference evaluates to Nothing\")",
      "IDDMenuItem.Reference(null)", "IDDMenuItem.Qualifier(0, true)", "IDDMenuItem.Qualifier(1, true)",
      "IDDMenu.Items()", "IDDMenuItemList.Add(DDMenuItem#4, 0, 0)"}},
    {"a missing collection member: one report, the reference not written",
     u"bat_preset1_menu",
     3,
     [](ReferenceWorld& w, Host&) { w.collection(u"bat_preset1_units", {}); },
     {"Create(DDMenuItem)#6", "Create(DDItemRef)#7", "IDDItemRef.Init(\"bat_preset1_units\", 9)",
      "IKernel.GetCollection(DDItemRef#7)", "IDDItemCollection.Item()", "IDDItem.Collection()",
      "IKernel.GetCollectionMember(DDItemCollection#8, VT_BSTR \"UNITS\")", "IComponentModel.ErrorLog()",
      "IDDErrorLog.LogError(\"C:/dd/orvik/orvikmenu_r7.dd:1624, 24: reference evaluates to Nothing\")",
      "IDDMenuItem.Qualifier(0, true)", "IDDMenuItem.Qualifier(1, true)", "IDDMenu.Items()",
      "IDDMenuItemList.Add(DDMenuItem#6, 0, 0)"}},
};

// Joins the fixture with one kEntryCalls row per instance.
class MenuTree2Calls : public MenuTree2, public ::testing::WithParamInterface<EntryCalls> {};

// The selected calls must equal the recipe exactly, including repeated Kind() reads and the order
// of the index read.
TEST_P(MenuTree2Calls, FollowTheRecipesOrder) {
    const EntryCalls& c = GetParam();
    c.world(world, host);
    // The returned lines are ignored. Only the call log matters here.
    build(c.name);
    std::vector<std::string> entry;
    int seen = 0;
    // Lines before the first menu item leave `seen` at 0 and never match, because `entry` counts
    // from 1. Once the next menu item is created, `seen` passes `entry` and collecting stops.
    for (const auto& line : calls()) {
        if (line.starts_with("Create(DDMenuItem)")) ++seen;
        if (seen == c.entry) entry.push_back(line);
    }
    // Compares the whole sequence in order, so an added, missing or reordered call fails even when
    // the built lines would be the same.
    EXPECT_EQ(entry, c.calls);
}

// Each row of kEntryCalls becomes its own test instance.
INSTANTIATE_TEST_SUITE_P(MenuTree2, MenuTree2Calls, ::testing::ValuesIn(kEntryCalls));

}  // namespace
