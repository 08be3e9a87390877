// The enhanced density flows, totals and inventories, and their collections.
#include <algorithm>
#include <map>

#include "package_build.h"
#include "reference_world.h"
#include "variable_build.h"

using namespace refhost;

namespace {

using EnhancedDensity = PackageBuild;

// Rows that use this list are recognised by its address in the first test and must end with null
// help and a null constant unit.
const std::vector<std::string> kValue = {"class", "label", "type", "display", "handling"};
// The damping steps: help and unit are present, and edit gets a fixed format.
const std::vector<std::string> kDamping = {"help", "class", "unit", "label", "type", "display", "edit", "handling"};

// One variable's expected build. steps is a reference so that the first test can tell kValue rows
// from kDamping rows by address.
struct VariableRow {
    const char* name;
    // Binds to kValue or kDamping, both defined for the whole run of the program.
    const std::vector<std::string>& steps;
    std::vector<LONG> classes;
    bool writable;
    const char* display;
    const char* edit;
    const char* label;
};

// Each flow label serves its digital value, both analog values and later its collection's label.
constexpr const char* kStdVolumeFlow = "ED Std Vol flo|fr|Débit vol Tref DA|de|ED Std Vol Durchfl";
constexpr const char* kNetVolumeFlow = "ED Net Vol flo|fr|Débit net vol DA|de|ED Net Vol Durchfl";
constexpr const char* kNetMassFlow = "ED Net Mass flo|fr|Débit net masse DA|de|ED Net Massedfl";
// The three dampings share the flow damping label.
constexpr const char* kFlowDamping = "Flo damp|fr|Amort déb|de|Dämfgsw.Durchfl|kt|ryuuryou dannpinngu";
// Defined before kVariables in the same file, so it is built first and kVariables' .at() calls
// find their names; .at() would throw on a missing one.
const std::map<std::string, std::string> kTotalLabels = {
    {"ed_std_vtot_digital_value", "ED Std Vol totl|fr|Tot par vol Tref DA|de|ED Std Vol Zähler"},
    {"ed_std_vinv_digital_value", "ED Std Vol inv|fr|Tot gén vol Tref DA|de|ED Std Vol Inv"},
    {"ed_net_vtot_digital_value", "ED Net Vol totl|fr|Tot par net vol DA|de|ED Net Vol Zähler"},
    {"ed_net_vinv_digital_value", "ED Net Vol inv|fr|Tot gén net vol DA|de|ED Net Vol Inv"},
    {"ed_net_mtot_digital_value", "ED Net Mass totl|fr|Tot par net masse DA|de|ED Net Mass Zähler"},
    {"ed_net_minv_digital_value", "ED Net Mass inv|fr|Tot gén net masse DA|de|ED Net Masse Inv"},
};

// With the volume flow limit at 50 and the mass flow limit at 2000: the volumes ".3f", the
// masses ".1f".
const VariableRow kVariables[] = {
    {"ed_std_vol_flow_digital_value", kValue, {9, 0}, false, ".3f", "%G", kStdVolumeFlow},
    {"ed_std_vol_flow_analog_value", kValue, {9, 4}, true, "4.2f", "%G", kStdVolumeFlow},
    {"ed_std_vol_flow_analog_value_1", kValue, {9, 4}, true, "4.2f", "%G", kStdVolumeFlow},
    {"ed_volume_flow_digital_damping", kDamping, {2}, true, "4.2f", "4.2f", kFlowDamping},
    {"ed_net_vol_flow_digital_value", kValue, {9, 0}, false, ".3f", "%G", kNetVolumeFlow},
    {"ed_net_vol_flow_analog_value", kValue, {9, 4}, true, "4.2f", "%G", kNetVolumeFlow},
    {"ed_net_vol_flow_analog_value_1", kValue, {9, 4}, true, "4.2f", "%G", kNetVolumeFlow},
    {"ed_net_volume_flow_digital_damping", kDamping, {2}, true, "4.2f", "4.2f", kFlowDamping},
    {"ed_net_mas_flow_digital_value", kValue, {9, 0}, false, ".1f", "%G", kNetMassFlow},
    {"ed_net_mas_flow_analog_value", kValue, {9, 4}, true, "4.2f", "%G", kNetMassFlow},
    {"ed_net_mas_flow_analog_value_1", kValue, {9, 4}, true, "4.2f", "%G", kNetMassFlow},
    {"ed_net_mas_flow_digital_damping", kDamping, {2}, true, "4.2f", "4.2f", kFlowDamping},
    {"ed_std_vtot_digital_value",
     kValue,
     {9, 0},
     false,
     ".3f",
     "%G",
     kTotalLabels.at("ed_std_vtot_digital_value").c_str()},
    {"ed_std_vinv_digital_value",
     kValue,
     {9, 0},
     false,
     ".3f",
     "%G",
     kTotalLabels.at("ed_std_vinv_digital_value").c_str()},
    {"ed_net_vtot_digital_value",
     kValue,
     {9, 0},
     false,
     ".3f",
     "%G",
     kTotalLabels.at("ed_net_vtot_digital_value").c_str()},
    {"ed_net_vinv_digital_value",
     kValue,
     {9, 0},
     false,
     ".3f",
     "%G",
     kTotalLabels.at("ed_net_vinv_digital_value").c_str()},
    {"ed_net_mtot_digital_value",
     kValue,
     {9, 0},
     false,
     ".1f",
     "%G",
     kTotalLabels.at("ed_net_mtot_digital_value").c_str()},
    {"ed_net_minv_digital_value",
     kValue,
     {9, 0},
     false,
     ".1f",
     "%G",
     kTotalLabels.at("ed_net_minv_digital_value").c_str()},
};

TEST_F(EnhancedDensity, EachVariableHasItsTemplateFormatsClassesAndHandling) {
    // 50 and 2000 give the ".3f" and ".1f" the rows list.
    host->set_value(u"vol_flow_upper_sensor_limit", Variant::r8(50));
    host->set_value(u"mass_flow_upper_sensor_limit", Variant::r8(2000));
    for (const VariableRow& row : kVariables) {
        // A write flag held from before is cleared by the build of a read-only variable.
        host->compute(KindVariable, from_utf8(row.name));
        // The flag is forced on after a first build. checkSteps builds again, and the later check
        // shows read-only builds clear it while writable ones keep it.
        variable(row.name).handling[HandlingWrite] = VARIANT_TRUE;
        checkSteps({{row.name, row.steps, row.classes, row.writable}});
        EXPECT_EQ(display(row.name), row.display) << row.name;
        EXPECT_EQ(edit(row.name), row.edit) << row.name;
        EXPECT_EQ(to_utf8(variable(row.name).label.view()), row.label) << row.name;
        EXPECT_EQ(variable(row.name).handling[HandlingWrite] == VARIANT_TRUE, row.writable) << row.name;
        // &row.steps == &kValue is an identity test. kValue rows have no help or unit step, so
        // both fields stay null; kDamping rows get both.
        EXPECT_EQ(variable(row.name).help.is_null(), &row.steps == &kValue) << row.name;
        EXPECT_EQ(variable(row.name).constant_unit.is_null(), &row.steps == &kValue) << row.name;
    }
}

// The twins that no item names, and the dampings, which are the flow damping.
TEST_F(EnhancedDensity, EachTwinBuildsAsItsBase) {
    // The three dampings all build as the mass flow's digital damping.
    checkTwins({
        {"ed_std_vol_flow_analog_value_1", "ed_std_vol_flow_analog_value"},
        {"ed_net_vol_flow_analog_value_1", "ed_net_vol_flow_analog_value"},
        {"ed_net_mas_flow_analog_value_1", "ed_net_mas_flow_analog_value"},
        {"ed_volume_flow_digital_damping", "mass_flow_digital_damping"},
        {"ed_net_volume_flow_digital_damping", "mass_flow_digital_damping"},
        {"ed_net_mas_flow_digital_damping", "mass_flow_digital_damping"},
    });
}

// The volumes follow the volume flow's limit and the masses the mass flow's, each alone.
TEST_F(EnhancedDensity, VolumeLadder) {
    // With the mass limit pinned at 0, the formats seen can only follow the volume limit the cases
    // set.
    host->set_value(u"mass_flow_upper_sensor_limit", Variant::r8(0));
    // Five formats from ".1f" to ".5f" across six volume variables: both volume flows and the four
    // volume totals and inventories. No cutoffs are checked.
    checkLadder(thresholdCases("vol_flow_upper_sensor_limit", {".1f", ".2f", ".3f", ".4f", ".5f"}),
                {"ed_std_vol_flow_digital_value", "ed_net_vol_flow_digital_value", "ed_std_vtot_digital_value",
                 "ed_std_vinv_digital_value", "ed_net_vtot_digital_value", "ed_net_vinv_digital_value"},
                {});
}

TEST_F(EnhancedDensity, MassLadder) {
    // The volume limit is pinned at 0 here, so only the mass limit moves the three mass variables.
    host->set_value(u"vol_flow_upper_sensor_limit", Variant::r8(0));
    checkLadder(thresholdCases("mass_flow_upper_sensor_limit", {".1f", ".2f", ".3f", ".4f", ".5f"}),
                {"ed_net_mas_flow_digital_value", "ed_net_mtot_digital_value", "ed_net_minv_digital_value"}, {});
}

TEST_F(EnhancedDensity, DigitalValueReadsTheLimitAfreshAtEveryRung) {
    // At 5 the ladder reads the limit four times, once per rung, before it settles on ".4f".
    host->set_value(u"mass_flow_upper_sensor_limit", Variant::r8(5));
    const auto trace = traceOf("ed_net_minv_digital_value");
    // The expected trace lists the steps in order: classes, label, float type, the limit reads,
    // the display format, then handling.
    ExpectedTrace e;
    e.classes({9, 0});
    e.label(variable("ed_net_minv_digital_value").label.view());
    e.floatType();
    // Each rung reads the limit afresh rather than reusing the first value.
    for (int rung = 0; rung < 4; ++rung) e.operandRead("mass_flow_upper_sensor_limit");
    e.format("DisplayFormat", ".4f");
    // Read only: the digital value is not writable.
    e.handling({HandlingRead});
    EXPECT_EQ(joinedWithoutNumbers(trace), joinedWithoutNumbers(withoutNested(e.lines)));
}

// A failed read of the limit leaves the class flags, the label and the type's defaults, and
// the handling as it was.
TEST_F(EnhancedDensity, AFailedLimitReadEndsTheBuildAtTheDefaults) {
    for (const char* name : {"ed_std_vtot_digital_value", "ed_net_mas_flow_digital_value"}) {
        // Both limits are reset on each pass, and the first compute builds in full before the
        // failure is armed.
        host->set_value(u"vol_flow_upper_sensor_limit", Variant::r8(5));
        host->set_value(u"mass_flow_upper_sensor_limit", Variant::r8(5));
        host->compute(KindVariable, from_utf8(name));
        // The write flag is forced on to show that the failed build leaves it, where a full build
        // of this read-only value clears it.
        variable(name).handling[HandlingWrite] = VARIANT_TRUE;
        host->fail_call(3, hresult(0x8004ABCDu), "IKernel.GetVariable");
        // The second compute must return the same HRESULT the failed GetVariable call gave.
        EXPECT_EQ(host->compute(KindVariable, from_utf8(name)), hresult(0x8004ABCDu)) << name;
        // "%G" is the type's default, left because the ladder never finished.
        EXPECT_EQ(display(name), "%G") << name;
        EXPECT_EQ(variable(name).handling[HandlingWrite], VARIANT_TRUE) << name;
        EXPECT_EQ(variable(name).handling[HandlingRead], VARIANT_TRUE) << name;
    }
}

// Runs without the fixture, on a fresh Host and ReferenceWorld, where building each of these names
// ends with E_POINTER.
TEST(EnhancedDensityWithoutLimits, ALadderWithoutItsVariableEndsTheBuildWithEPointer) {
    Host host;
    ASSERT_EQ(host.register_classes(), S_OK);
    ReferenceWorld world(host);
    // One variable object is reused for every name, and its read flag is reset to false at the
    // start of each pass.
    auto& var = world.variable(u"built");
    for (const char* name : {"ed_std_vol_flow_digital_value", "ed_net_vinv_digital_value",
                             "ed_net_mas_flow_digital_value", "ed_net_mtot_digital_value"}) {
        var.handling[HandlingRead] = VARIANT_FALSE;
        EXPECT_EQ(build<IDDVariable>(host, boundVariable(from_utf8(name)), var), E_POINTER) << name;
        // host.trace() is never cleared here, so the zero count covers every earlier name as well.
        EXPECT_EQ(std::ranges::count(host.trace(), "IDDVariable.Value()"), 0) << name;
        // The display format stays "%G" and the read flag stays false, so the build set neither.
        EXPECT_EQ(to_utf8(impl<VarType>(var.type)->display_format.view()), "%G") << name;
        EXPECT_EQ(var.handling[HandlingRead], VARIANT_FALSE) << name;
    }
}

// Three flows, then the six totals and inventories. Every member list in the next test has one
// entry per name in this order.
const std::vector<const char*> kCollections = {
    "ed_std_volume_flow",      "ed_net_volume_flow",      "ed_net_mas_flow",
    "ed_std_volume_total",     "ed_std_volume_inventory", "ed_net_volume_total",
    "ed_net_volume_inventory", "ed_net_mas_total",        "ed_net_mas_inventory",
};

// The flows fill all 26 keys. The totals and inventories name unknown items for cutoff, damping
// and limits, and "" for the analog and frequency keys.
TEST_F(EnhancedDensity, CollectionsHoldTheirMembersInOrder) {
    // clang-format off
    checkCollections(kCollections, {
        {"DIGITAL_UNITS", {"vol_flow_digital_units", "vol_flow_digital_units", "mass_flow_digital_units",
                           "vtot_digital_units", "vtot_digital_units", "vtot_digital_units", "vtot_digital_units",
                           "mtot_digital_units", "mtot_digital_units"}},
        {"DIGITAL_VALUE", {"ed_std_vol_flow_digital_value", "ed_net_vol_flow_digital_value",
                           "ed_net_mas_flow_digital_value", "ed_std_vtot_digital_value", "ed_std_vinv_digital_value",
                           "ed_net_vtot_digital_value", "ed_net_vinv_digital_value", "ed_net_mtot_digital_value",
                           "ed_net_minv_digital_value"}},
        {"DIGITAL_CUTOFF", {"vol_flow_digital_cutoff", "vol_flow_digital_cutoff", "mass_flow_digital_cutoff",
                            "unknown_float", "unknown_float", "unknown_float", "unknown_float", "unknown_float",
                            "unknown_float"}},
        {"DAMPING_VALUE", {"ed_volume_flow_digital_damping", "ed_net_volume_flow_digital_damping",
                           "ed_net_mas_flow_digital_damping", "unknown_float", "unknown_float", "unknown_float",
                           "unknown_float", "unknown_float", "unknown_float"}},
        {"SENSOR_SERIAL_NUMBER", {"serial_number", "serial_number", "serial_number", "unknown_serial_number",
                                  "unknown_serial_number", "unknown_serial_number", "unknown_serial_number",
                                  "unknown_serial_number", "unknown_serial_number"}},
        {"SENSOR_UNITS", {"vol_flow_digital_units", "vol_flow_digital_units", "mass_flow_digital_units",
                          "vtot_digital_units", "vtot_digital_units", "vtot_digital_units", "vtot_digital_units",
                          "mtot_digital_units", "mtot_digital_units"}},
        {"UPPER_SENSOR_LIMIT", {"vol_flow_upper_sensor_limit", "vol_flow_upper_sensor_limit",
                                "mass_flow_upper_sensor_limit", "unknown_float", "unknown_float", "unknown_float",
                                "unknown_float", "unknown_float", "unknown_float"}},
        {"LOWER_SENSOR_LIMIT", {"vol_flow_lower_sensor_limit", "vol_flow_lower_sensor_limit",
                                "mass_flow_lower_sensor_limit", "unknown_float", "unknown_float", "unknown_float",
                                "unknown_float", "unknown_float", "unknown_float"}},
        {"MINIMUM_SPAN", {"vol_flow_minimum_span", "vol_flow_minimum_span", "mass_flow_minimum_span",
                          "unknown_float", "unknown_float", "unknown_float", "unknown_float", "unknown_float",
                          "unknown_float"}},
        {"ANALOG_UNITS", {"analog_units", "analog_units", "analog_units", "", "", "", "", "", ""}},
        {"ANALOG_VALUE", {"ed_std_vol_flow_analog_value", "ed_net_vol_flow_analog_value",
                          "ed_net_mas_flow_analog_value", "", "", "", "", "", ""}},
        {"ANALOG_DAMPING", {"vol_flow_additional_analog_damping", "vol_flow_additional_analog_damping",
                            "mass_flow_additional_analog_damping", "", "", "", "", "", ""}},
        {"UPPER_ENDPOINT_VALUE", {"vol_flow_analog_upper_limit", "vol_flow_analog_upper_limit",
                                  "mass_flow_analog_upper_limit", "", "", "", "", "", ""}},
        {"LOWER_ENDPOINT_VALUE", {"vol_flow_analog_lower_limit", "vol_flow_analog_lower_limit",
                                  "mass_flow_analog_lower_limit", "", "", "", "", "", ""}},
        {"UPPER_RANGE_VALUE", {"vol_flow_upper_range_value", "vol_flow_upper_range_value",
                               "mass_flow_upper_range_value", "", "", "", "", "", ""}},
        {"LOWER_RANGE_VALUE", {"vol_flow_lower_range_value", "vol_flow_lower_range_value",
                               "mass_flow_lower_range_value", "", "", "", "", "", ""}},
        {"RANGE_UNITS", {"vol_flow_digital_units", "vol_flow_digital_units", "mass_flow_digital_units", "", "", "",
                         "", "", ""}},
        {"PERCENT_RANGE", {"vol_flow_percent_range", "vol_flow_percent_range", "mass_flow_percent_range", "", "",
                           "", "", "", ""}},
        {"ALARM_CODE", {"alarm_select", "alarm_select", "alarm_select", "", "", "", "", "", ""}},
        {"TRANSFER_FUNCTION", {"zdv_transfer_function", "zdv_transfer_function", "zdv_transfer_function", "", "",
                               "", "", "", ""}},
        {"AO1_CUTOFF", {"ma_1_cutoff", "ma_1_cutoff", "ma_1_cutoff", "", "", "", "", "", ""}},
        {"AO2_CUTOFF", {"ma_2_cutoff", "ma_2_cutoff", "ma_2_cutoff", "", "", "", "", "", ""}},
        {"HZFREQ", {"vol_flow_hzfreq", "vol_flow_hzfreq", "mass_flow_hzfreq", "", "", "", "", "", ""}},
        {"HZRATE", {"vol_flow_hzrate", "vol_flow_hzrate", "mass_flow_hzrate", "", "", "", "", "", ""}},
        {"PULSES_UNIT", {"vol_flow_p_u", "vol_flow_p_u", "mass_flow_p_u", "", "", "", "", "", ""}},
        {"UNITS_PULSE", {"vol_flow_u_p", "vol_flow_u_p", "mass_flow_u_p", "", "", "", "", "", ""}},
    });
    // clang-format on
    for (const char* name : kCollections) {
        // Members are matched to kStandardDescriptions by position, up to each collection's own
        // member count.
        const auto members = membersOf(name);
        for (std::size_t i = 0; i < members.size(); ++i)
            EXPECT_EQ(members[i].description, kStandardDescriptions[i]) << name << " " << members[i].name;
    }
    // Each flow collection shares its values' label constant.
    EXPECT_EQ(label("ed_std_volume_flow"), kStdVolumeFlow);
    EXPECT_EQ(label("ed_net_volume_flow"), kNetVolumeFlow);
    EXPECT_EQ(label("ed_net_mas_flow"), kNetMassFlow);
    // A total's or an inventory's collection carries its value's label.
    const std::pair<const char*, const char*> totals[] = {
        {"ed_std_volume_total", "ed_std_vtot_digital_value"}, {"ed_std_volume_inventory", "ed_std_vinv_digital_value"},
        {"ed_net_volume_total", "ed_net_vtot_digital_value"}, {"ed_net_volume_inventory", "ed_net_vinv_digital_value"},
        {"ed_net_mas_total", "ed_net_mtot_digital_value"},    {"ed_net_mas_inventory", "ed_net_minv_digital_value"},
    };
    // Each total and inventory collection carries its digital value's label.
    for (const auto& [collection, value] : totals) EXPECT_EQ(label(collection), kTotalLabels.at(value)) << collection;
}

// The second output's collections name what their bases name, the first output's analog
// values included.
TEST_F(EnhancedDensity, SecondOutputCollectionsEqualTheirBases) {
    // membersOf compares the whole member lists, so each _sv collection lists the first output's
    // analog value, not the _1 twin.
    for (const char* base : {"ed_std_volume_flow", "ed_net_volume_flow", "ed_net_mas_flow"}) {
        const std::string sv = std::string(base) + "_sv";
        EXPECT_EQ(membersOf(sv.c_str()), membersOf(base)) << sv;
        EXPECT_EQ(label(sv.c_str()), label(base)) << sv;
    }
}

// A failure while the tenth member is made leaves the label and nine members.
TEST_F(EnhancedDensity, AFailedMemberLeavesTheMembersBeforeIt) {
    // The trace is cleared before the failure is armed on the tenth IDDMemberList.Add call.
    host->clear_trace();
    host->fail_call(10, hresult(0x8004ABCDu), "IDDMemberList.Add");
    EXPECT_EQ(host->compute(KindCollection, u"ed_net_mas_flow"), hresult(0x8004ABCDu));
    auto& collection = *host->find<refhost::Collection>(u"ed_net_mas_flow");
    // The label is set before any member is added, so it survives the failure.
    EXPECT_EQ(to_utf8(collection.label.view()), kNetMassFlow);
    // The nine Add calls before the failing one left their members in place.
    EXPECT_EQ(impl<MemberList>(collection.members)->entries.size(), 9u);
}

TEST_F(EnhancedDensity, TransmitterVariablesReachTheCollectionsAtTheirCodes) {
    struct Case {
        SHORT code;
        // Code and expected member names for one transmitter variable code.
        const char* value;   // DIGITAL_VALUE in both arrays
        const char* analog;  // ANALOG_VALUE in both arrays, where there is one
    };
    // Codes 23 to 31 cover each flow, total and inventory. Totals and inventories have no analog
    // value, so their analog is nullptr and that check is skipped.
    const Case cases[] = {
        {23, "ed_std_vol_flow_digital_value", "ed_std_vol_flow_analog_value"},
        {24, "ed_std_vtot_digital_value", nullptr},
        {25, "ed_std_vinv_digital_value", nullptr},
        {26, "ed_net_mas_flow_digital_value", "ed_net_mas_flow_analog_value"},
        {27, "ed_net_mtot_digital_value", nullptr},
        {28, "ed_net_minv_digital_value", nullptr},
        {29, "ed_net_vol_flow_digital_value", "ed_net_vol_flow_analog_value"},
        {30, "ed_net_vtot_digital_value", nullptr},
        {31, "ed_net_vinv_digital_value", nullptr},
    };
    for (const Case& c : cases) {
        // Both arrays must give the same names at each code.
        for (auto array : {u"transmitter_variables", u"transmitter_variables_1"}) {
            EXPECT_EQ(throughArray(array, c.code, u"DIGITAL_VALUE"), c.value) << c.code;
            if (c.analog) {
                EXPECT_EQ(throughArray(array, c.code, u"ANALOG_VALUE"), c.analog) << c.code;
            }
        }
    }
    // None of the lookups above may log a message.
    EXPECT_EQ(loggedMessages(*host), std::vector<std::string>{});
}

}  // namespace
