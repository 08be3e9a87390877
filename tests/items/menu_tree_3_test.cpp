/*
 * Checks the menus whose entries reach the primary, secondary and tertiary variables through the
 * `dynamic_variables` array, using table rows run as parameterised cases on the `ReviewMenus`
 * fixture. `kContents` gives each menu's expected label and entry lines. `kFailures` changes the
 * world after `SetUp`, then overrides single lines of those same rows and states the expected log.
 * `kEntryTraces` splits one build's recorded host calls into entries and compares one entry with a
 * recipe built from small helpers. A final test skips the fixture, loads the whole package and
 * checks that every entry of the same menus resolves to an item of the kind its reference names.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "menu_support.h"
#include "reference_world.h"
#include "shell/data_model.h"
#include "variable_build.h"

using namespace refhost;

namespace {

// The primary, secondary and tertiary variables through `dynamic_variables`, each with the
// members that the review and upload lists read.
class ReviewMenus : public MenuTest {
protected:
    // Runs the base set-up first so `world` is ready. It then registers `pv` and `sv` with the
    // same five members and `tv` with four, and places them at indices 1, 2 and 3 of
    // `dynamic_variables`. Failure and trace cases call the same registration functions again with
    // fewer members or elements, and their expected results show that the later registration takes
    // effect.
    void SetUp() override {
        MenuTest::SetUp();
        // One list serves both `pv` and `sv`, so the output and upload lists can name the same
        // member on either variable, e.g. `pv.ANALOG_DAMPING` and `sv.ANALOG_DAMPING`.
        const std::vector<std::u16string> analog = {u"LOWER_RANGE_VALUE", u"UPPER_RANGE_VALUE", u"ANALOG_DAMPING",
                                                    u"LOWER_ENDPOINT_VALUE", u"UPPER_ENDPOINT_VALUE"};
        world.collectionOfVariables(u"pv", analog);
        world.collectionOfVariables(u"sv", analog);
        world.collectionOfVariables(u"tv", {u"HZFREQ", u"HZRATE", u"PULSES_UNIT", u"UNITS_PULSE"});
        // Index 3 is the highest element. Cases that drop element 1 or 3 call `array` again with
        // only the remaining pairs.
        world.array(u"dynamic_variables", {{1, u"pv"}, {2, u"sv"}, {3, u"tv"}});
    }
};

// A menu's label, then its entries in order, each followed by `suffix` (kind and qualifiers
// where all entries share them).
struct ListContents {
    // Menu name passed to `build` and looked up by `contentsOf`. It is also what `PrintTo` shows
    // when a case fails.
    std::u16string_view name;
    // Expected first line of the build, compared verbatim.
    const char* label;
    // Added unchanged after every entry. An empty suffix lets each entry string carry its own kind
    // and qualifiers, as the `hot_key`, simulation and Modbus rows do.
    const char* suffix;
    std::vector<std::string> entries;

    // Expected build output: the label at index 0, then each entry followed by the suffix. For
    // `modbus_data` this gives three lines, the label, `read_modbus_register 4` and
    // `write_modbus_register 4`. Because the label takes index 0, entry N sits at index N, which
    // is what the failure table's entry numbers and the `.at(84)` checks below rely on.
    std::vector<std::string> lines() const {
        std::vector<std::string> out{label};
        for (const std::string& e : entries) out.push_back(e + suffix);
        return out;
    }
};
// Lets gtest name a failing parameter by its menu name instead of dumping the struct's bytes.
// `to_utf8` converts the UTF-16 view for the stream.
void PrintTo(const ListContents& c, std::ostream* os) { *os << to_utf8(c.name); }

// One row per menu. The three review lists and the upload list each use one shared suffix, so only
// their entry names are spelled out. The rows are used three ways: built directly, looked up by
// `contentsOf` as the base for failure cases, and walked by the package test. A row added here
// therefore takes part in all three.
const ListContents kContents[] = {
    {u"review_device_info",
     "Device info|de|Geräte Info|fr|Info transmetteur",
     " 0 q0 q1",
     {"private_label_distributor",
      "device_type",
      "tag",
      "descriptor",
      "message",
      "date",
      "device_id",
      "output_opt_brd",
      "final_assembly_number",
      "serial_number",
      "sensor_model",
      "zdv_flange_type",
      "sensor_matl",
      "liner_matl",
      "software_revision",
      "hardware_revision",
      "universal_revision",
      "ETO_number",
      "ETO_number_core_processor",
      "World_area_weights_measures_security",
      "software_rev_core_processor",
      "device_type_core_processor",
      "VEDU_dev_ID_core_processor"}},
    {u"review_calibration_info",
     "Charize sensor|de|Anpassung Sensor|fr|Caract du capteur",
     " 0 q0 q1",
     {"flocal",
      "fcf",
      "flow_tgco",
      "flow_fqco",
      "D1",
      "K1",
      "D2",
      "K2",
      "D3",
      "K3",
      "D4",
      "K4",
      "DCoef",
      "DT",
      "dens_tgco",
      "dens_fqco1",
      "dens_fqco2",
      "FD",
      "tempcal",
      "flow_pres_factor",
      "dens_pres_factor",
      "zero_pres_factor",
      "enable_pres_comp",
      "static_pressure",
      "api_ctl_table_type",
      "api_thermal_exp_coeff",
      "api_ref_temp",
      "enable_api",
      "poll_ctrl_1",
      "poll_var_1",
      "xmtr_tag_1",
      "poll_ctrl_2",
      "poll_var_2",
      "xmtr_tag_2",
      "batch_preset_number",
      "batch_flow_source",
      "batch_to",
      "batch_en_reset_on_start",
      "batch_en_count_up",
      "batch_en_ignore_alarms",
      "batch_alarm_to"}},
    {u"review_xmtr_info",
     "Fld dev vars|de|Geräte Variablen|fr|Variables transmetteur",
     " 0 q0 q1",
     {"mass_flow_digital_units",
      "mass_flow_digital_cutoff",
      "mass_flow_digital_damping",
      "vol_flow_digital_units",
      "vol_flow_digital_cutoff",
      "met_direct",
      "dens_digital_units",
      "dens_digital_cutoff",
      "dens_digital_damping",
      "pres_digital_units",
      "sluglo",
      "slughi",
      "slug_duration",
      "temp_digital_units",
      "sp_volume",
      "sp_volume_fact",
      "sp_volume_time",
      "sp_volume_rate_text",
      "sp_mass",
      "sp_mass_fact",
      "sp_mass_time",
      "sp_mass_rate_text"}},
    {u"review_output_info",
     "Outputs|de|Ausgänge|fr|Sorties",
     " 0 q0 q1",
     {"primary_variable_code",
      "pv.LOWER_RANGE_VALUE",
      "pv.UPPER_RANGE_VALUE",
      "ma_1_cutoff",
      "pv.ANALOG_DAMPING",
      "pv.LOWER_ENDPOINT_VALUE",
      "pv.UPPER_ENDPOINT_VALUE",
      "ao_1_fault_code",
      "ao_1_fault_level",
      "secondary_variable_code",
      "sv.LOWER_RANGE_VALUE",
      "sv.UPPER_RANGE_VALUE",
      "ma_2_cutoff",
      "sv.ANALOG_DAMPING",
      "sv.LOWER_ENDPOINT_VALUE",
      "sv.UPPER_ENDPOINT_VALUE",
      "ao_2_fault_code",
      "ao_2_fault_level",
      "tertiary_variable_code",
      "fo_polarity",
      "fo_power",
      "fo_fault_code",
      "fo_fault_level",
      "fo_scaling_method",
      "tv.HZFREQ",
      "tv.HZRATE",
      "tv.PULSES_UNIT",
      "tv.UNITS_PULSE",
      "pulse_width",
      "do1_assignment",
      "do1_polarity",
      "do2_assignment",
      "do2_polarity",
      "do3_assignment",
      "do3_polarity",
      "flow_switch_setpoint",
      "di1_polarity",
      "di2_polarity",
      "fi_scaling_method",
      "fi_freq_factor",
      "fi_flow_rate_factor",
      "fi_flow_units",
      "fi_pulsesPerUnit",
      "fi_unitsPerPulse",
      "fi_k_factor",
      "rs485_protocol",
      "rs485_baudrate",
      "rs485_parity",
      "rs485_stop",
      "modbus_address",
      "dig_comm_fault_code",
      "printer_type",
      "data_bits",
      "lines_per_page",
      "number_of_tickets",
      "start_number",
      "paper_check_enable",
      "characters_per_second",
      "printer_buffer_size",
      "polling_address",
      "request_preambles",
      "burst_mode_select",
      "burst_command_number",
      "burst_variable_code_1",
      "burst_variable_code_2",
      "burst_variable_code_3",
      "burst_variable_code_4"}},
    {u"upload_variables",
     "Write variables|de|Alle Variablen|fr|Envoyer les variables",
     " 0",
     {"mass_flow_digital_units",
      "temp_digital_units",
      "dens_digital_units",
      "vol_flow_digital_units",
      "pres_digital_units",
      "fi_flow_units",
      "sens_type_code",
      "sp_mass",
      "sp_volume",
      "sp_mass_time",
      "sp_volume_time",
      "sp_mass_fact",
      "sp_volume_fact",
      "flocal",
      "fcf",
      "flow_tgco",
      "flow_fqco",
      "rt_zero",
      "mass_rate_factor",
      "vol_rate_factor",
      "dens_factor",
      "D1",
      "D2",
      "D3",
      "D4",
      "tempcal",
      "K1",
      "K2",
      "K3",
      "K4",
      "DCoef",
      "DT",
      "dens_tgco",
      "dens_fqco1",
      "dens_fqco2",
      "flow_pres_factor",
      "dens_pres_factor",
      "zero_pres_factor",
      "enable_pres_comp",
      "static_pressure",
      "FD",
      "pc1_varcode",
      "pc2_varcode",
      "pc3_varcode",
      "pc4_varcode",
      "pc5_varcode",
      "primary_variable_code",
      "secondary_variable_code",
      "tertiary_variable_code",
      "fourth_variable_code",
      "final_assembly_number",
      "message",
      "tag",
      "descriptor",
      "date",
      "serial_number",
      "sensor_model",
      "zdv_flange_type",
      "sensor_matl",
      "liner_matl",
      "polling_address",
      "pc1_type",
      "pc2_type",
      "pc3_type",
      "pc4_type",
      "pc5_type",
      "mass_flow_digital_damping",
      "temp_digital_damping",
      "dens_digital_damping",
      "sp_mass_rate_text",
      "sp_volume_rate_text",
      "sp_mass_total_text",
      "sp_volume_total_text",
      "met_direct",
      "slughi",
      "sluglo",
      "slug_duration",
      "max_zero",
      "ma_1_cutoff",
      "ma_2_cutoff",
      "mass_flow_digital_cutoff",
      "vol_flow_digital_cutoff",
      "dens_digital_cutoff",
      "pv.UPPER_RANGE_VALUE",
      "sv.UPPER_RANGE_VALUE",
      "pv.LOWER_RANGE_VALUE",
      "sv.LOWER_RANGE_VALUE",
      "pv.ANALOG_DAMPING",
      "sv.ANALOG_DAMPING",
      "pc1_setpointA",
      "pc1_setpointB",
      "pc2_setpointA",
      "pc2_setpointB",
      "pc3_setpointA",
      "pc3_setpointB",
      "pc4_setpointA",
      "pc4_setpointB",
      "pc5_setpointA",
      "pc5_setpointB",
      "fo_scaling_method",
      "fo_power",
      "fo_polarity",
      "pulse_width",
      "tv.HZFREQ",
      "tv.HZRATE",
      "tv.PULSES_UNIT",
      "tv.UNITS_PULSE",
      "fi_scaling_method",
      "fi_freq_factor",
      "fi_flow_rate_factor",
      "fi_pulsesPerUnit",
      "fi_unitsPerPulse",
      "fi_k_factor",
      "ao_1_fault_code",
      "ao_1_fault_level",
      "ao_2_fault_code",
      "ao_2_fault_level",
      "fo_fault_code",
      "fo_fault_level",
      "dig_comm_fault_code",
      "pm1_varcode",
      "pm2_varcode",
      "pm3_varcode",
      "pm4_varcode",
      "pm5_varcode",
      "pm6_varcode",
      "pm7_varcode",
      "pm8_varcode",
      "pm9_varcode",
      "pm10_varcode",
      "pm11_varcode",
      "pm12_varcode",
      "pm13_varcode",
      "pm14_varcode",
      "pm15_varcode",
      "pm16_varcode",
      "pm17_varcode",
      "pm18_varcode",
      "pm19_varcode",
      "pm20_varcode",
      "do1_assignment",
      "do1_polarity",
      "do2_assignment",
      "do2_polarity",
      "do3_assignment",
      "do3_polarity",
      "flow_switch_setpoint",
      "di1_polarity",
      "di2_polarity",
      "poll_ctrl_1",
      "poll_ctrl_2",
      "poll_var_1",
      "poll_var_2",
      "xmtr_tag_1",
      "xmtr_tag_2",
      "api_ctl_table_type",
      "api_thermal_exp_coeff",
      "api_ref_temp",
      "enable_api",
      "rs485_protocol",
      "rs485_baudrate",
      "rs485_parity",
      "rs485_stop",
      "modbus_address",
      "printer_type",
      "characters_per_second",
      "lines_per_page",
      "number_of_tickets",
      "start_number",
      "paper_check_enable",
      "data_bits",
      "printer_buffer_size",
      "burst_command_number",
      "burst_variable_code_1",
      "burst_variable_code_2",
      "burst_variable_code_3",
      "burst_variable_code_4"}},
    {u"hot_key",
     "Hot key|fr|Touche rapide|de|Blitztaste|kt|holtutoki-",
     "",
     {"view_xmtr_status 4", "pv_hot_rerange 3", "sv_hot_rerange 3", "freq_rerange_menu 2"}},
    {u"setup_simulation_mode",
     "Setup simulation mode|de|Einstellung Simulations Modus|fr|Paramétrage du mode de simulation",
     "",
     {"varEnable_Simulation_Mode 0 q0", "write_simulation_params_massflow 4", "write_simulation_params_temp 4",
      "write_simulation_params_Density 4", "varMass_Flow_Simulation_Mode 0 q0 q1", "varMass_Flow_Fixed_Value 0 q0 q1",
      "varMass_Flow_Minimum_Amplitude_of_waveform 0 q0 q1", "varMass_Flow_Maximum_Amplitude_of_waveform 0 q0 q1",
      "varMass_Flow_period_of_waveform 0 q0 q1", "varTemperature__Simulation_Mode 0 q0 q1",
      "varTemperature_Fixed_Value 0 q0 q1", "varTemperature_Minimum_Amplitude_of_waveform 0 q0 q1",
      "varTemperature_Maximum_Amplitude_of_waveform 0 q0 q1", "varTemperature_period_of_waveform 0 q0 q1",
      "vDensity__Simulation_Mode 0 q0 q1", "vDensity_Fixed_Value 0 q0 q1",
      "vDensity_Minimum_Amplitude_of_waveform 0 q0 q1", "vDensity_Maximum_Amplitude_of_waveform 0 q0 q1",
      "vDensity_period_of_waveform 0 q0 q1"}},
    {u"modbus_data", "Modbus Data", "", {"read_modbus_register 4", "write_modbus_register 4"}},
};

// Linear search for an exact name match. It throws `std::logic_error` when no row matches, so a
// failure case that names an unknown menu fails loudly instead of comparing against nothing.
const ListContents& contentsOf(std::u16string_view name) {
    for (const ListContents& c : kContents)
        if (c.name == name) return c;
    throw std::logic_error("no contents");
}

// Gives every `kContents` row a fresh `ReviewMenus` fixture.
class ReviewMenuContents : public ReviewMenus, public ::testing::WithParamInterface<ListContents> {};

// A second build with the flag set must yield the same lines, not the first build's lines followed
// by new ones. Both builds must return `S_OK` and log nothing.
TEST_P(ReviewMenuContents, LabelAndEntriesInOrderWithTheirQualifiersAndABuildAgainReplacesThem) {
    const ListContents& c = GetParam();
    EXPECT_EQ(build(c.name), c.lines());
    EXPECT_EQ(code, S_OK);
    EXPECT_EQ(build(c.name, true), c.lines());
    EXPECT_EQ(code, S_OK);
    EXPECT_TRUE(messages().empty());
}

// `ValuesIn` takes the rows by value. The readable case name in failure output comes from the
// `PrintTo` above.
INSTANTIATE_TEST_SUITE_P(Menus, ReviewMenuContents, ::testing::ValuesIn(kContents));

// A member of the dynamic variables that is not found, or not of a kind a menu shows: the
// entry keeps its place, with an empty reference and its qualifiers; a missing element is
// reported twice, the rest once, each at the entry's own position.
struct Failure {
    const char* what;
    std::u16string_view name;
    // Applied to the fixture's `world` after `SetUp`, replacing one registration before the single
    // build.
    std::function<void(ReferenceWorld&)> world;
    // The keys are used directly as indices into `lines()`, whose index 0 is the label, so entry N
    // replaces index N.
    std::map<int, std::string> changed;  // entry number (from 1), its line
    // Expected log in order. An empty vector means the build must report nothing, as in the
    // accepted-menu case.
    std::vector<std::string> messages;
};
void PrintTo(const Failure& f, std::ostream* os) { *os << f.what; }

// Turns each position into two identical `kNothing` messages, matching the double report of a
// missing element. Two positions A and B give four strings in the order A, A, B, B, which is the
// order the entries are built and logged.
std::vector<std::string> twiceEach(std::initializer_list<std::pair<int, int>> positions) {
    std::vector<std::string> out;
    for (const auto& [line, column] : positions) out.insert(out.end(), 2, menuMessage(line, column, kNothing));
    return out;
}

// Each row names the entries it empties by their number in the menu. Removing element 3 empties
// entries 25 to 28, the four `tv` members of the output list. In the upload list, pv and sv
// members sharing a member name share a position line: pv at column 29 and sv at column 76, e.g.
// sv damping at 1988, 76.
const Failure kFailures[] = {
    {"outputs: no element 3",
     u"review_output_info",
     [](ReferenceWorld& w) {
         // Only elements 1 and 2 remain. The four `tv.*` entries, 25 to 28, lose their reference
         // but keep their qualifiers, and each is logged twice at its own position.
         w.array(u"dynamic_variables", {{1, u"pv"}, {2, u"sv"}});
     },
     {{25, "(none) q0 q1"}, {26, "(none) q0 q1"}, {27, "(none) q0 q1"}, {28, "(none) q0 q1"}},
     twiceEach({{1884, 29}, {1885, 29}, {1886, 29}, {1887, 29}})},
    {"outputs: element 1 without its upper endpoint",
     u"review_output_info",
     [](ReferenceWorld& w) {
         // Registers `pv` again without `UPPER_ENDPOINT_VALUE`. Only entry 7 empties, and a
         // missing member is logged once, unlike a missing element.
         w.collectionOfVariables(
             u"pv", {u"LOWER_RANGE_VALUE", u"UPPER_RANGE_VALUE", u"ANALOG_DAMPING", u"LOWER_ENDPOINT_VALUE"});
     },
     {{7, "(none) q0 q1"}},
     {menuMessage(1866, 29, kNothing)}},
    {"outputs: a member that is an array",
     u"review_output_info",
     [](ReferenceWorld& w) {
         // `LOWER_RANGE_VALUE` now resolves to an array. Entry 2 keeps its qualifiers, gets no
         // reference and logs `kNotShown` instead of `kNothing`.
         w.collection(u"pv", {{u"LOWER_RANGE_VALUE", u"dynamic_variables", KindArray},
                              {u"UPPER_RANGE_VALUE", u"pv.UPPER_RANGE_VALUE"},
                              {u"ANALOG_DAMPING", u"pv.ANALOG_DAMPING"},
                              {u"LOWER_ENDPOINT_VALUE", u"pv.LOWER_ENDPOINT_VALUE"},
                              {u"UPPER_ENDPOINT_VALUE", u"pv.UPPER_ENDPOINT_VALUE"}});
     },
     {{2, "(none) q0 q1"}},
     {menuMessage(1861, 29, kNotShown)}},
    {"outputs: a member that is a menu, taken",
     u"review_output_info",
     [](ReferenceWorld& w) {
         // A member that resolves to a menu is accepted. Entry 26 names `fo_rate_menu` with the
         // menu's kind number and keeps the list's qualifiers, and nothing is logged, so the
         // expected log is empty.
         w.menu(u"fo_rate_menu");
         w.collection(u"tv", {{u"HZFREQ", u"tv.HZFREQ"},
                              {u"HZRATE", u"fo_rate_menu", KindMenu},
                              {u"PULSES_UNIT", u"tv.PULSES_UNIT"},
                              {u"UNITS_PULSE", u"tv.UNITS_PULSE"}});
     },
     {{26, "fo_rate_menu 2 q0 q1"}},
     {}},
    {"upload: no element 1",
     u"upload_variables",
     [](ReferenceWorld& w) {
         // Without element 1, the three `pv.*` upload entries, 84, 86 and 88, empty and each is
         // logged twice. The `sv.*` entries between them, 85, 87 and 89, still resolve.
         w.array(u"dynamic_variables", {{2, u"sv"}, {3, u"tv"}});
     },
     {{84, "(none)"}, {86, "(none)"}, {88, "(none)"}},
     twiceEach({{1986, 29}, {1987, 29}, {1988, 29}})},
    {"upload: a member that is a collection, in the second column of its line",
     u"upload_variables",
     [](ReferenceWorld& w) {
         // `HZRATE` maps to the collection `sv`, a kind the menu refuses. Its message carries
         // column 76 because it is the second entry on its position line, after `HZFREQ` at column
         // 29.
         w.collection(u"tv", {{u"HZFREQ", u"tv.HZFREQ"},
                              {u"HZRATE", u"sv", KindCollection},
                              {u"PULSES_UNIT", u"tv.PULSES_UNIT"},
                              {u"UNITS_PULSE", u"tv.UNITS_PULSE"}});
     },
     {{105, "(none)"}},
     {menuMessage(1996, 76, kNotShown)}},
    {"upload: element 2 without damping",
     u"upload_variables",
     [](ReferenceWorld& w) {
         // `sv` lacks `ANALOG_DAMPING`, so only entry 89 empties. The `sv` range entries at 85 and
         // 87 still resolve because their members remain.
         w.collectionOfVariables(u"sv", {u"LOWER_RANGE_VALUE", u"UPPER_RANGE_VALUE"});
     },
     {{89, "(none)"}},
     {menuMessage(1988, 76, kNothing)}},
};

class ReviewMenuFailure : public ReviewMenus, public ::testing::WithParamInterface<Failure> {};

// Expected lines start from the same menu's `kContents` row, and only the listed entries are
// overwritten. `at` throws on a key beyond the list, so a mistyped entry number fails the test.
// The status stays `S_OK` because lookup failures are logged, not returned.
TEST_P(ReviewMenuFailure, IsReportedAtTheEntryWhichKeepsItsPlace) {
    const Failure& f = GetParam();
    f.world(world);
    std::vector<std::string> expected = contentsOf(f.name).lines();
    for (const auto& [entry, line] : f.changed) expected.at(entry) = line;
    EXPECT_EQ(build(f.name), expected);
    EXPECT_EQ(code, S_OK);
    EXPECT_EQ(messages(), f.messages);
}

INSTANTIATE_TEST_SUITE_P(Menus, ReviewMenuFailure, ::testing::ValuesIn(kFailures));

// Each build reads the elements afresh: another primary variable, other members.
TEST_F(ReviewMenus, TheResolvedEntriesFollowTheElementsAtEachBuild) {
    // Index 84 is entry 84, the first `pv` member of the upload list.
    EXPECT_EQ(build(u"upload_variables").at(84), "pv.UPPER_RANGE_VALUE 0");
    // A collection under another name with the three members the upload list reads from element 1.
    // Re-pointing element 1 to it must change the names on the next build, so nothing may be kept
    // from the first build.
    world.collectionOfVariables(u"mass_flow", {u"UPPER_RANGE_VALUE", u"LOWER_RANGE_VALUE", u"ANALOG_DAMPING"});
    world.array(u"dynamic_variables", {{1, u"mass_flow"}, {2, u"sv"}, {3, u"tv"}});
    const auto again = build(u"upload_variables", true);
    EXPECT_EQ(again.at(84), "mass_flow.UPPER_RANGE_VALUE 0");
    EXPECT_EQ(again.at(86), "mass_flow.LOWER_RANGE_VALUE 0");
    EXPECT_EQ(again.at(88), "mass_flow.ANALOG_DAMPING 0");
    // 177 entries plus the label. The count is unchanged because a re-pointed element still yields
    // one line per entry.
    EXPECT_EQ(again.size(), 178u);
    EXPECT_TRUE(messages().empty());
}

// The calls that build one entry, from the creation of its menu item to its append, without
// the numbers of the objects.
struct EntryTrace {
    const char* what;
    std::u16string_view name;
    int entry;  // from 1
    // Optional. An empty function leaves the world as `SetUp` made it, which is why the test
    // checks `if (c.world)` before calling.
    std::function<void(ReferenceWorld&)> world;
    // Compared after `joinedWithoutNumbers`, so the recipes need not predict the object numbers
    // the trace assigns.
    std::vector<std::string> calls;
};
void PrintTo(const EntryTrace& c, std::ostream* os) { *os << c.what; }

// Recipe for an entry that names its item directly. It creates the menu item and a reference,
// initialises the reference with name and kind, attaches it, sets each given qualifier in order,
// then fetches the list and adds the item. `plainEntry("pv_hot_rerange", 3, {})` gives six calls;
// each qualifier adds one more.
std::vector<std::string> plainEntry(const std::string& name, int kind, std::initializer_list<int> qualifiers) {
    std::vector<std::string> out = {"Create(DDMenuItem)", "Create(DDItemRef)",
                                    "IDDItemRef.Init(\"" + name + "\", " + std::to_string(kind) + ")",
                                    "IDDMenuItem.Reference(DDItemRef)"};
    for (int q : qualifiers) out.push_back("IDDMenuItem.Qualifier(" + std::to_string(q) + ", true)");
    out.insert(out.end(), {"IDDMenu.Items()", "IDDMenuItemList.Add(DDMenuItem, 0, 0)"});
    return out;
}

// The element of `dynamic_variables` at the constant index and, when found, its member.
std::vector<std::string> elementLookup(int index) {
    // Ends at `GetArrayElement` with a 2-byte index. A case with a missing element appends its log
    // calls straight after this, because no member is looked up.
    return {"Create(DDMenuItem)",
            "Create(DDItemRef)",
            "IDDItemRef.Init(\"dynamic_variables\", 8)",
            "IKernel.GetArray(DDItemRef)",
            "IDDArray.Item()",
            "IDDItem.Array()",
            "IKernel.GetArrayElement(DDArray, VT_I2 " + std::to_string(index) + ")"};
}
// Extends the element lookup with the collection fetch and a request for the member by name,
// passed as a BSTR.
std::vector<std::string> memberLookup(int index, const std::string& member) {
    auto out = elementLookup(index);
    out.insert(out.end(),
               {"IDDItem.Collection()", "IKernel.GetCollectionMember(DDItemCollection, VT_BSTR \"" + member + "\")"});
    return out;
}
// The kind compared with 0, 2, 3 and 4, read anew each time.
const std::vector<std::string> kKindTest = {"IDDItem.ItemRef()", "IDDItemRef.Kind()", "IDDItemRef.Kind()",
                                            "IDDItemRef.Kind()", "IDDItemRef.Kind()"};
// Each report fetches the error log before logging, so a double report shows four calls, not
// three. The message is quoted the way the trace prints arguments.
std::vector<std::string> logged(const std::string& message) {
    return {"IComponentModel.ErrorLog()", "IDDErrorLog.LogError(" + ::quoted(from_utf8(message)) + ")"};
}
// Concatenates recipe parts in the order given. No separators are added.
std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}
// Tail of an unresolved review entry: the reference is set to null, both qualifiers are still set
// and the item is still added. This is how the entry keeps its place.
const std::vector<std::string> kEmptyReviewed = {"IDDMenuItem.Reference(null)", "IDDMenuItem.Qualifier(0, true)",
                                                 "IDDMenuItem.Qualifier(1, true)", "IDDMenu.Items()",
                                                 "IDDMenuItemList.Add(DDMenuItem, 0, 0)"};
// The same tail for upload entries, which carry no qualifiers.
const std::vector<std::string> kEmptyUploaded = {"IDDMenuItem.Reference(null)", "IDDMenu.Items()",
                                                 "IDDMenuItemList.Add(DDMenuItem, 0, 0)"};

// Entry numbers count from 1 within the named menu. Entry 10 of the simulation menu is
// `varTemperature__Simulation_Mode`, entry 23 of the device-info list is its last, and entry 107
// of the upload list is `tv.UNITS_PULSE`.
const EntryTrace kEntryTraces[] = {
    {"hot key: a method, no qualifier", u"hot_key", 1, {}, plainEntry("view_xmtr_status", 4, {})},
    {"hot key: an edit display", u"hot_key", 2, {}, plainEntry("pv_hot_rerange", 3, {})},
    {"simulation: the switch, display value only",
     u"setup_simulation_mode",
     1,
     {},
     plainEntry("varEnable_Simulation_Mode", 0, {0})},
    {"simulation: a parameter, display value then read only",
     u"setup_simulation_mode",
     10,
     {},
     plainEntry("varTemperature__Simulation_Mode", 0, {0, 1})},
    {"review: a variable", u"review_device_info", 23, {}, plainEntry("VEDU_dev_ID_core_processor", 0, {0, 1})},
    {"outputs: a member found",
     u"review_output_info",
     2,
     {},
     joined({memberLookup(1, "LOWER_RANGE_VALUE"),
             kKindTest,
             {"IDDMenuItem.Reference(DDItemRef)", "IDDMenuItem.Qualifier(0, true)", "IDDMenuItem.Qualifier(1, true)",
              "IDDMenu.Items()", "IDDMenuItemList.Add(DDMenuItem, 0, 0)"}})},
    {"outputs: no element, reported twice, no member looked up", u"review_output_info", 25,
     [](ReferenceWorld& w) {
         // Only elements 1 and 2 remain. Entry 25 stops after `GetArrayElement`, logs the same
         // message twice and never asks for a collection member.
         w.array(u"dynamic_variables", {{1, u"pv"}, {2, u"sv"}});
     },
     joined({elementLookup(3), logged(menuMessage(1884, 29, kNothing)), logged(menuMessage(1884, 29, kNothing)),
             kEmptyReviewed})},
    {"upload: a member found, no qualifier",
     u"upload_variables",
     107,
     {},
     joined({memberLookup(3, "UNITS_PULSE"),
             kKindTest,
             {"IDDMenuItem.Reference(DDItemRef)", "IDDMenu.Items()", "IDDMenuItemList.Add(DDMenuItem, 0, 0)"}})},
    {"upload: no member, reported once, no kind read", u"upload_variables", 87,
     [](ReferenceWorld& w) {
         // `sv` lacks `LOWER_RANGE_VALUE`. The member lookup runs, one report follows, and no kind
         // is read because no item was returned.
         w.collectionOfVariables(u"sv", {u"UPPER_RANGE_VALUE", u"ANALOG_DAMPING"});
     },
     joined({memberLookup(2, "LOWER_RANGE_VALUE"), logged(menuMessage(1987, 76, kNothing)), kEmptyUploaded})},
    {"upload: a member of the wrong kind, after every kind read", u"upload_variables", 104,
     [](ReferenceWorld& w) {
         // `HZFREQ` resolves to an array, so all four kind reads happen before the `kNotShown`
         // report and the empty tail.
         w.collection(u"tv", {{u"HZFREQ", u"dynamic_variables", KindArray},
                              {u"HZRATE", u"tv.HZRATE"},
                              {u"PULSES_UNIT", u"tv.PULSES_UNIT"},
                              {u"UNITS_PULSE", u"tv.UNITS_PULSE"}});
     },
     joined({memberLookup(3, "HZFREQ"), kKindTest, logged(menuMessage(1996, 29, kNotShown)), kEmptyUploaded})},
};

class ReviewMenuTrace : public ReviewMenus, public ::testing::WithParamInterface<EntryTrace> {};

// Records every call of one build, then splits the trace at each `Create(DDMenuItem)`. Calls
// before the first entry, such as the label and list creation, are skipped because `entries` is
// still empty. Each entry's group runs until the next creation.
TEST_P(ReviewMenuTrace, OneEntrysCallsInTheRecipesOrder) {
    const EntryTrace& c = GetParam();
    if (c.world) c.world(world);
    host.set_tracing(true);
    build(c.name);
    std::vector<std::vector<std::string>> entries;  // each entry's calls
    for (const std::string& line : calls()) {
        if (line.starts_with("Create(DDMenuItem)")) entries.emplace_back();
        if (!entries.empty()) entries.back().push_back(line);
    }
    // `ASSERT` stops the test here, so the index below cannot run past the recorded entries.
    ASSERT_GE(entries.size(), std::size_t(c.entry));
    EXPECT_EQ(joinedWithoutNumbers(entries[c.entry - 1]), joinedWithoutNumbers(c.calls));
}

INSTANTIATE_TEST_SUITE_P(Menus, ReviewMenuTrace, ::testing::ValuesIn(kEntryTraces));

// A whole build: the label, a new list, then each entry appended to the list read afresh.
TEST_F(ReviewMenus, TheModbusMenuIsItsLabelANewListAndItsTwoMethods) {
    // Unlike the per-entry traces, this compares the whole trace. The label call, the list's
    // creation and its assignment must therefore come first and in that order, before both
    // entries' recipes.
    host.set_tracing(true);
    build(u"modbus_data");
    std::vector<std::string> expected = {"IDDMenu.Label(\"Modbus Data\")", "Create(DDMenuItemList)",
                                         "IDDMenu.Items(DDMenuItemList)"};
    for (const char* method : {"read_modbus_register", "write_modbus_register"})
        for (const std::string& line : plainEntry(method, 4, {})) expected.push_back(line);
    EXPECT_EQ(joinedWithoutNumbers(calls()), joinedWithoutNumbers(expected));
    EXPECT_EQ(code, S_OK);
}

// In the whole package, with the four dynamic variables on mass flow: every entry of these
// menus names a registered item of its kind, and nothing is reported.
TEST(ReviewMenusInThePackage, NameOnlyRegisteredItems) {
    // Uses its own `Host`, not the fixture's, so none of the fixture's registrations apply and the
    // package's own definitions are resolved.
    Host host;
    ASSERT_EQ(host.register_classes(), S_OK);
    host.load(make_com<shell::DDDataModel>().get());
    ASSERT_EQ(host.init_all(), S_OK);
    // Each code is set to 0 as a 4-byte integer before any menu is computed, so every menu below
    // reads the same values.
    for (const char* code :
         {"primary_variable_code", "secondary_variable_code", "tertiary_variable_code", "fourth_variable_code"})
        host.set_value(from_utf8(code), Variant::i4(0));
    // Compares the entry count with the table row before resolving each reference. A null
    // reference leaves `item` null, which fails the check and names the menu and reference.
    for (const ListContents& c : kContents) {
        ASSERT_EQ(host.compute(KindMenu, c.name), S_OK) << to_utf8(c.name);
        auto* menu = host.find<refhost::Menu>(c.name);
        const auto& entries = impl<MenuItemList>(menu->items)->entries;
        EXPECT_EQ(entries.size(), c.entries.size()) << to_utf8(c.name);
        for (const auto& e : entries) {
            IDDItemRef* ref = impl<MenuItem>(e)->reference.get();
            const Item* item = ref ? host.resolve(ref) : nullptr;
            // The registered item's kind must equal the kind stored in the reference, so a name
            // found under another kind still fails.
            EXPECT_TRUE(item && item->kind() == impl<ItemRef>(ref)->kind) << to_utf8(c.name) << ": " << refName(ref);
        }
    }
    // Any message logged while computing all these menus fails the test.
    EXPECT_EQ(loggedMessages(host), std::vector<std::string>{});
}

}  // namespace
