// The density, mass total and mass inventory variables and collections.
#include "package_build.h"

using namespace refhost;

namespace {

using DensityMassTotal = PackageBuild;

// The step lists shared by several rows below, each in the order a variable must run them: kValue
// has no help or edit step, kReadOnly adds help, kSettable adds edit after display, and kDamping
// also puts unit between class and label.
const std::vector<std::string> kValue = {"class", "label", "type", "display", "handling"};
const std::vector<std::string> kReadOnly = {"help", "class", "label", "type", "display", "handling"};
const std::vector<std::string> kSettable = {"help", "class", "label", "type", "display", "edit", "handling"};
const std::vector<std::string> kDamping = {"help", "class", "unit", "label", "type", "display", "edit", "handling"};

// Each row gives a variable name, the steps expected in that order, a list of numbers and a flag,
// all checked by checkSteps against what the build records.
TEST_F(DensityMassTotal, EachVariableRunsItsStepsInItsOrder) {
    checkSteps({
        {"dens_digital_units", {"help", "class", "label", "type", "handling", "actions"}, {2}, true},
        {"dens_digital_value", kValue, {9, 0}, false},
        {"dens_digital_cutoff", kSettable, {0}, true},
        {"dens_upper_sensor_limit", kReadOnly, {0}, false},
        {"dens_digital_damping", kDamping, {2}, true},
        {"dens_lower_sensor_limit", kReadOnly, {0}, false},
        {"dens_minimum_span", kReadOnly, {0}, false},
        {"dens_analog_value", kValue, {9, 4}, true},
        {"dens_analog_upper_limit", kReadOnly, {4}, false},
        {"dens_analog_lower_limit", kReadOnly, {4}, false},
        {"dens_additional_analog_damping", kDamping, {2}, true},
        {"dens_percent_range", {"help", "unit", "class", "label", "type", "display", "handling"}, {2, 9}, false},
        {"dens_upper_range_value", kSettable, {2}, true},
        {"dens_lower_range_value", kSettable, {2}, true},
        {"mtot_digital_units", {"help", "class", "label", "type", "handling"}, {2}, false},
        {"mtot_digital_value", kValue, {9, 0}, false},
        {"minv_digital_value", kValue, {9, 0}, false},
    });
    // Only the two variables whose step lists hold "unit" are checked for a constant unit: the
    // damping through kDamping and the percent range through its own list.
    EXPECT_EQ(to_utf8(variable("dens_digital_damping").constant_unit.view()), "s|kt|.b.s.e.");
    EXPECT_EQ(to_utf8(variable("dens_percent_range").constant_unit.view()), "%");
    EXPECT_EQ(display("dens_upper_sensor_limit"), "8.2f");
    // dens_minimum_span and dens_analog_value have no edit step in their lists, yet both give
    // "%G", while dens_digital_damping, which has one, gives its own "4.2f".
    EXPECT_EQ(edit("dens_minimum_span"), "%G");
    EXPECT_EQ(edit("dens_digital_damping"), "4.2f");
    EXPECT_EQ(edit("dens_analog_value"), "%G");
    // Both variables use kValue, which has no help step, so their help stays null.
    EXPECT_TRUE(variable("dens_analog_value").help.is_null());
    EXPECT_TRUE(variable("mtot_digital_value").help.is_null());
}

// Each row sets the upper sensor limit and expects a format and a count; 1000.5 and 1000 give
// different rows, so a bound counts as passed only when strictly exceeded. The bands run above
// 1000 to ".2f", above 100 to ".3f", above 10 to ".4f", above 1 to ".5f", and otherwise ".6f",
// which also covers zero, negative and null limits.
TEST_F(DensityMassTotal, DensityLadderHasOneDecimalMoreThanMassFlow) {
    constexpr const char* kLimit = "dens_upper_sensor_limit";
    checkLadder(
        {
            {kLimit, Variant::r8(1000.5), ".2f", 1},
            {kLimit, Variant::i4(1000), ".3f", 2},
            {kLimit, Variant::i2(100), ".4f", 3},
            {kLimit, Variant::r8(10), ".5f", 4},
            {kLimit, Variant::r8(1.5), ".5f", 4},
            {kLimit, Variant::i4(1), ".6f", 4},
            {kLimit, Variant::i4(0), ".6f", 4},
            {kLimit, Variant::r8(-5000), ".6f", 4},
            {kLimit, Variant(), ".6f", 4},
        },
        {"dens_digital_value"}, {"dens_digital_cutoff", "dens_upper_range_value", "dens_lower_range_value_1"});
}

// The same bounds as the density ladder, each band with one decimal fewer: 1000.5 gives ".1f" here
// against ".2f" there, and anything not above 1, null included, ends at ".5f".
TEST_F(DensityMassTotal, TotalsAndLiveZeroFollowTheMassFlowLadder) {
    constexpr const char* kLimit = "mass_flow_upper_sensor_limit";
    checkLadder(
        {
            {kLimit, Variant::r8(1000.5), ".1f", 1},
            {kLimit, Variant::i4(1000), ".2f", 2},
            {kLimit, Variant::i4(100), ".3f", 3},
            {kLimit, Variant::i4(10), ".4f", 4},
            {kLimit, Variant::i4(1), ".5f", 4},
            {kLimit, Variant::r8(0.5), ".5f", 4},
            {kLimit, Variant::r8(-1), ".5f", 4},
            {kLimit, Variant(), ".5f", 4},
        },
        {"mtot_digital_value", "minv_digital_value", "var_live_zero"}, {});
}

// Each row gives the unit variable, two code lists, a code and a flag; for dens_digital_units the
// second list drops 90, yet entry 90 still exists, as the check after the call reads it.
TEST_F(DensityMassTotal, UnitRowsAreCopiedFromUnitsCodeInTheirOrder) {
    checkUnits({
        {"dens_digital_units",
         {90, 91, 92, 93, 94, 95, 96, 97, 98, 99, 102, 103, 104},
         {91, 92, 93, 94, 95, 96, 97, 98, 99, 102, 103, 104},
         104,
         true},
        {"mtot_digital_units", {60, 61, 62, 63, 64, 65, 253}, {60, 61, 62, 63, 64, 65, 253}, 253, false},
    });
    EXPECT_EQ(to_utf8(impl<EnumEntry>(type("dens_digital_units").enum_entries.at(90))->description.view()),
              "SGU|fr|DENS");
}

// The order matters: units_code is built first, then its entry 92 is changed, and only then is
// dens_digital_units built, so the changed text shows that the copy is taken from the source as it
// stands at that later build.
TEST_F(DensityMassTotal, ACopiedRowFollowsTheSourceRowAtTheNextBuild) {
    traceOf("units_code");
    impl<EnumEntry>(type("units_code").enum_entries.at(92))->description = Bstr(u"changed|fr|autre");
    traceOf("dens_digital_units");
    EXPECT_EQ(impl<EnumEntry>(type("dens_digital_units").enum_entries.at(92))->description.view(), u"changed|fr|autre");
}

// The limit is set before the twins are built, so each twin and its base are compared under the
// same non-default limit.
TEST_F(DensityMassTotal, EachTwinBuildsAsItsBase) {
    host->set_value(u"dens_upper_sensor_limit", Variant::r8(250));
    checkTwins({
        {"dens_analog_value_1", "dens_analog_value"},
        {"dens_additional_analog_damping_1", "dens_additional_analog_damping"},
        {"dens_percent_range_1", "dens_percent_range"},
        {"dens_upper_range_value_1", "dens_upper_range_value"},
        {"dens_lower_range_value_1", "dens_lower_range_value"},
        // The density endpoints and added damping are the mass flow ones.
        {"dens_analog_upper_limit", "mass_flow_analog_upper_limit"},
        {"dens_analog_lower_limit", "mass_flow_analog_lower_limit"},
        {"dens_additional_analog_damping", "mass_flow_additional_analog_damping"},
    });
    // 250 exceeds 100 but not 1000, so the density ladder gives ".3f", and the twin shows it as
    // its base does.
    EXPECT_EQ(display("dens_upper_range_value_1"), ".3f");
}

// Each row names a collection member and the variable it holds in density, density_sv, mass_total
// and mass_inventory in that order; an empty name means the mass collections stop after the first
// nine rows.
TEST_F(DensityMassTotal, CollectionsHoldTheirMembersInOrder) {
    const std::vector<const char*> names = {"density", "density_sv", "mass_total", "mass_inventory"};
    checkCollections(
        names,
        {
            {"DIGITAL_UNITS", {"dens_digital_units", "dens_digital_units", "mtot_digital_units", "mtot_digital_units"}},
            {"DIGITAL_VALUE", {"dens_digital_value", "dens_digital_value", "mtot_digital_value", "minv_digital_value"}},
            {"DIGITAL_CUTOFF", {"dens_digital_cutoff", "dens_digital_cutoff", "unknown_float", "unknown_float"}},
            {"DAMPING_VALUE", {"dens_digital_damping", "dens_digital_damping", "unknown_float", "unknown_float"}},
            {"SENSOR_SERIAL_NUMBER",
             {"serial_number", "serial_number", "unknown_serial_number", "unknown_serial_number"}},
            {"SENSOR_UNITS", {"dens_digital_units", "dens_digital_units", "mtot_digital_units", "mtot_digital_units"}},
            {"UPPER_SENSOR_LIMIT",
             {"dens_upper_sensor_limit", "dens_upper_sensor_limit", "unknown_float", "unknown_float"}},
            {"LOWER_SENSOR_LIMIT",
             {"dens_lower_sensor_limit", "dens_lower_sensor_limit", "unknown_float", "unknown_float"}},
            {"MINIMUM_SPAN", {"dens_minimum_span", "dens_minimum_span", "unknown_float", "unknown_float"}},
            {"ANALOG_UNITS", {"analog_units", "analog_units", "", ""}},
            {"ANALOG_VALUE", {"dens_analog_value", "dens_analog_value_1", "", ""}},
            {"ANALOG_DAMPING", {"dens_additional_analog_damping", "dens_additional_analog_damping_1", "", ""}},
            {"UPPER_ENDPOINT_VALUE", {"dens_analog_upper_limit", "dens_analog_upper_limit", "", ""}},
            {"LOWER_ENDPOINT_VALUE", {"dens_analog_lower_limit", "dens_analog_lower_limit", "", ""}},
            {"UPPER_RANGE_VALUE", {"dens_upper_range_value", "dens_upper_range_value_1", "", ""}},
            {"LOWER_RANGE_VALUE", {"dens_lower_range_value", "dens_lower_range_value_1", "", ""}},
            {"RANGE_UNITS", {"dens_digital_units", "dens_digital_units", "", ""}},
            {"PERCENT_RANGE", {"dens_percent_range", "dens_percent_range_1", "", ""}},
            {"ALARM_CODE", {"alarm_select", "alarm_select", "", ""}},
            {"TRANSFER_FUNCTION", {"zdv_transfer_function", "zdv_transfer_function", "", ""}},
            {"AO1_CUTOFF", {"unknown_float", "unknown_float", "", ""}},
            {"AO2_CUTOFF", {"unknown_float", "unknown_float", "", ""}},
        });
    // Index 0 is DIGITAL_UNITS; only density_sv adds a "kt" part and a longer French text there,
    // which is why the loop comparing density with density_sv starts at 1.
    EXPECT_EQ(description("density", 0), "Unit|fr|Unité|de|Phys.Einheit");
    EXPECT_EQ(description("density_sv", 0), "Unit|fr|Unité phys|de|Phys.Einheit|kt|tanni");
    EXPECT_EQ(description("mass_total", 0), "Unit|fr|Unité|de|Phys.Einheit");
    // Index 1, DIGITAL_VALUE, has an empty description in all four collections.
    for (const char* name : names) EXPECT_EQ(description(name, 1), "") << name;
    // Counting from 0 over the 22 rows, index 20 is AO1_CUTOFF and 21 is AO2_CUTOFF.
    EXPECT_EQ(description("density", 20), "AO1 cutoff");
    EXPECT_EQ(description("density_sv", 21), "AO2 cutoff");
    // Index 8 is MINIMUM_SPAN, the last of the nine members the mass collections hold.
    EXPECT_EQ(description("mass_inventory", 8), "Min span|fr|EMR mini|de|Min.Meßspanne|kt|saisyou supann");
    for (std::size_t i = 1; i < 22; ++i) EXPECT_EQ(description("density", i), description("density_sv", i)) << i;
    // The bound 9 covers every member of the two mass collections, so they agree on all
    // descriptions.
    for (std::size_t i = 0; i < 9; ++i) EXPECT_EQ(description("mass_total", i), description("mass_inventory", i)) << i;
    EXPECT_EQ(label("density"), "Dens|fr|Masse volumique|de|Dichte");
    EXPECT_EQ(label("density_sv"), "Dens|fr|Masse volumique|de|Dichte|kt|mitudo");
    EXPECT_EQ(label("mass_total"), "Mass totl|fr|Total en masse|de|Masse total|kt|situryou to-taru");
    EXPECT_EQ(label("mass_inventory"),
              "Mass inventory|fr|Total gén en masse|de|Ges.zählg. Masse|kt|situryou innbenntori-");
    // The variable's label has no space after "Ges.zählg." while the collection's has one, so the
    // variable keeps its own label rather than taking the collection's.
    traceOf("minv_digital_value");
    EXPECT_EQ(to_utf8(variable("minv_digital_value").label.view()),
              "Mass inventory|fr|Total gén en masse|de|Ges.zählg.Masse|kt|situryou innbenntori-");
}

}  // namespace
