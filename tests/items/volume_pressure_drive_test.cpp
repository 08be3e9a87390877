// The volume flow, volume total and inventory, pressure and drive gain variables and
// collections.
#include <algorithm>
#include <optional>
#include <tuple>

#include "package_build.h"

using namespace refhost;

namespace {

using VolumePressureDrive = PackageBuild;

// Step lists shared by the rows below. kValue has no help step, which matches pres_digital_value's
// help staying null at the end of the test; kReadOnly adds help in front.
const std::vector<std::string> kValue = {"class", "label", "type", "display", "handling"};
const std::vector<std::string> kReadOnly = {"help", "class", "label", "type", "display", "handling"};
// kSettable is kReadOnly with an edit step between display and handling.
const std::vector<std::string> kSettable = {"help", "class", "label", "type", "display", "edit", "handling"};
// kPercent adds a unit step after class and has no edit step.
const std::vector<std::string> kPercent = {"help", "class", "unit", "label", "type", "display", "handling"};
// kScaled starts with validity, so these variables set their validity before anything else. The
// vol_flow_hzrate row below is kScaled without its unit step.
const std::vector<std::string> kScaled = {"validity", "help",    "class", "unit",    "label",
                                          "type",     "display", "edit",  "handling"};

// Each row gives checkSteps a variable name, its steps in order, a list of numbers and a flag. The
// vol_flow_additional_analog_damping_1 row is kSettable with a unit step inserted after class.
TEST_F(VolumePressureDrive, EachVariableRunsItsStepsInItsOrder) {
    checkSteps({
        {"vol_flow_digital_units", {"help", "class", "label", "type", "handling", "actions"}, {2}, true},
        {"pres_digital_units", {"help", "class", "label", "type", "handling", "actions"}, {2}, true},
        {"vtot_digital_units", {"help", "class", "label", "type", "handling"}, {2}, false},
        {"drive_digital_units", {"help", "class", "label", "type", "handling"}, {2}, false},
        {"vol_flow_digital_value", kValue, {9, 0}, false},
        {"vtot_digital_value", kValue, {9, 0}, false},
        {"vinv_digital_value", kValue, {9, 0}, false},
        {"pres_digital_value", kValue, {9, 0}, false},
        {"drive_digital_value", kReadOnly, {9, 0}, false},
        {"vol_flow_digital_cutoff", kSettable, {0}, true},
        {"vol_flow_hzfreq", kScaled, {5}, true},
        {"vol_flow_hzrate", {"validity", "help", "class", "label", "type", "display", "edit", "handling"}, {5}, true},
        {"vol_flow_p_u", kScaled, {5}, true},
        {"vol_flow_u_p", kScaled, {5}, true},
        {"vol_flow_analog_value", kValue, {9, 4}, true},
        {"drive_analog_value_1", kValue, {9, 4}, true},
        {"pres_analog_upper_limit", kReadOnly, {4}, false},
        {"drive_analog_lower_limit", kReadOnly, {4}, false},
        {"vol_flow_additional_analog_damping_1",
         {"help", "class", "unit", "label", "type", "display", "edit", "handling"},
         {2},
         true},
        {"vol_flow_percent_range", kPercent, {2, 9}, false},
        {"drive_percent_range_1", kPercent, {2, 9}, false},
        {"vol_flow_upper_sensor_limit", kReadOnly, {0}, false},
        {"drive_minimum_span", kReadOnly, {0}, false},
        {"vol_flow_lower_range_value_1", kSettable, {2}, true},
        {"pres_upper_range_value", kSettable, {2}, true},
        {"drive_lower_range_value", kSettable, {2}, true},
    });
    // Fixed formats, by family.
    const std::pair<const char*, const char*> formats[] = {
        {"pres_digital_value", ".2f"},        {"drive_digital_value", "8.3f"},
        {"drive_analog_value", "6.2f"},       {"pres_analog_value_1", "4.2f"},
        {"drive_analog_upper_limit", "6.2f"}, {"pres_percent_range", "4.2f"},
        {"drive_percent_range", "6.2f"},      {"vol_flow_minimum_span", "10.4f"},
        {"pres_lower_sensor_limit", "8.2f"},  {"drive_upper_range_value_1", "6.2f"},
        {"pres_lower_range_value_1", ".2f"},  {"vol_flow_u_p", "8.6f"},
    };
    // traceOf comes before each read of the display format, the same order the other tests keep
    // between tracing a variable and reading from it.
    for (const auto& [name, format] : formats) {
        traceOf(name);
        EXPECT_EQ(display(name), format) << name;
    }
    // pres_lower_range_value_1 edits with the same ".2f" it displays. drive_analog_value edits
    // with "%G", the edit format arithmeticDefaults writes, while it displays "6.2f".
    EXPECT_EQ(edit("pres_lower_range_value_1"), ".2f");
    EXPECT_EQ(edit("drive_analog_value"), "%G");
    // vol_flow_hzfreq carries a constant unit, whereas vol_flow_u_p, whose step list kScaled does
    // include a unit step, ends up with an empty one.
    EXPECT_EQ(to_utf8(variable("vol_flow_hzfreq").constant_unit.view()), "Hz|kt|.b.Hz.e.");
    EXPECT_EQ(to_utf8(variable("vol_flow_u_p").constant_unit.view()), "");
    // No step in kValue writes help, so the help of pres_digital_value is still null rather than
    // empty.
    EXPECT_TRUE(variable("pres_digital_value").help.is_null());
}

// Each row pairs a value of vol_flow_upper_sensor_limit with the format expected for it and a
// number. 1000.5 gives ".1f", 1000 gives ".2f", 100 gives ".3f" and 10 gives ".4f", while 1, 0.5,
// -20 and no value all give ".5f", so the value's variant type does not change the outcome. The
// two name lists are passed to checkLadder as they stand.
TEST_F(VolumePressureDrive, VolumeFlowLadder) {
    constexpr const char* kLimit = "vol_flow_upper_sensor_limit";
    checkLadder(
        {
            {kLimit, Variant::r8(1000.5), ".1f", 1},
            {kLimit, Variant::i4(1000), ".2f", 2},
            {kLimit, Variant::i2(100), ".3f", 3},
            {kLimit, Variant::r8(10), ".4f", 4},
            {kLimit, Variant::i4(1), ".5f", 4},
            {kLimit, Variant::r8(0.5), ".5f", 4},
            {kLimit, Variant::r8(-20), ".5f", 4},
            {kLimit, Variant(), ".5f", 4},
        },
        {"vol_flow_digital_value", "vtot_digital_value", "vinv_digital_value"},
        {"vol_flow_digital_cutoff", "vol_flow_upper_range_value", "vol_flow_lower_range_value_1", "vol_flow_hzrate"});
}

// The expected validity depends on the stored fo_scaling_method: 0 validates hzfreq and hzrate, 1
// validates p_u, 2 validates u_p, and 3 validates all four.
TEST_F(VolumePressureDrive, FrequencyFactorsAreValidOnlyForTheirScalingMethod) {
    struct Case {
        std::optional<LONG> method;  // none: no value stored (counts as 0)
        bool hzfreq, hzrate, p_u, u_p;
    };
    // The no-value case must come first, because set_value is skipped for it and any earlier case
    // would leave its value stored in the host.
    const Case cases[] = {
        {std::nullopt, true, true, false, false}, {0, true, true, false, false}, {1, false, false, true, false},
        {2, false, false, false, true},           {3, true, true, true, true},
    };
    for (const Case& c : cases) {
        // The value is stored before the four builds, so each of them reads the same method.
        if (c.method) host->set_value(u"fo_scaling_method", Variant::i4(*c.method));
        const std::pair<const char*, bool> builds[] = {{"vol_flow_hzfreq", c.hzfreq},
                                                       {"vol_flow_hzrate", c.hzrate},
                                                       {"vol_flow_p_u", c.p_u},
                                                       {"vol_flow_u_p", c.u_p}};
        for (const auto& [name, valid] : builds) {
            const auto trace = traceOf(name);
            // A failure message shows the method, or -1 for the case with no stored value.
            EXPECT_EQ(variable(name).validity == VARIANT_TRUE, valid) << name << " " << c.method.value_or(-1);
            // Every one of the four reads fo_scaling_method twice, since each operand read creates
            // one reference initialised with 0, as in ExpectedTrace::operandRead.
            EXPECT_EQ(std::ranges::count(trace, "IDDItemRef.Init(\"fo_scaling_method\", 0)"), 2) << name;
            // Validity(true) comes first, as ExpectedTrace::validity begins, even in the cases
            // whose final validity is false.
            EXPECT_EQ(trace.front(), "IDDVariable.Validity(true)") << name;
        }
    }
}

// In each row the same list is given twice, and the third value is the highest code in it: 253,
// 253, 14 and 57. Using one vector for both lists means the stored rows must follow the units
// code's order exactly.
TEST_F(VolumePressureDrive, UnitRowsAreCopiedFromUnitsCodeInTheirOrder) {
    const std::vector<LONG> volumeFlow = {26, 15, 130, 27, 28,  131, 19, 29, 22,  16,  136, 235, 23,
                                          24, 17, 138, 25, 137, 18,  30, 31, 132, 133, 134, 135, 253};
    const std::vector<LONG> volumeTotal = {40, 41, 42, 43, 112, 46, 253};
    const std::vector<LONG> pressure = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
    checkUnits({
        {"vol_flow_digital_units", volumeFlow, volumeFlow, 253, true},
        {"vtot_digital_units", volumeTotal, volumeTotal, 253, false},
        {"pres_digital_units", pressure, pressure, 14, true},
        {"drive_digital_units", {57}, {57}, 57, false},
    });
    // The pressure and drive units share one help text, and the volume flow units have a different
    // one.
    EXPECT_EQ(variable("pres_digital_units").help.view(), variable("drive_digital_units").help.view());
    EXPECT_NE(variable("pres_digital_units").help.view(), variable("vol_flow_digital_units").help.view());
}

TEST_F(VolumePressureDrive, EachTwinBuildsAsItsBase) {
    // Stores 20 as the upper sensor limit before the twins are built; by the ladder above, 20 lies
    // between 10 (".4f") and 100 (".3f"), giving the ".3f" checked at the end.
    host->set_value(u"vol_flow_upper_sensor_limit", Variant::r8(20));
    // Each pair is a variable and the item it is expected to build exactly as; the first group
    // pairs each _1 name with its base.
    checkTwins({
        {"vol_flow_analog_value_1", "vol_flow_analog_value"},
        {"pres_analog_value_1", "pres_analog_value"},
        {"drive_analog_value_1", "drive_analog_value"},
        {"vol_flow_additional_analog_damping_1", "vol_flow_additional_analog_damping"},
        {"vol_flow_percent_range_1", "vol_flow_percent_range"},
        {"pres_percent_range_1", "pres_percent_range"},
        {"drive_percent_range_1", "drive_percent_range"},
        {"vol_flow_upper_range_value_1", "vol_flow_upper_range_value"},
        {"vol_flow_lower_range_value_1", "vol_flow_lower_range_value"},
        {"pres_upper_range_value_1", "pres_upper_range_value"},
        {"pres_lower_range_value_1", "pres_lower_range_value"},
        {"drive_upper_range_value_1", "drive_upper_range_value"},
        {"drive_lower_range_value_1", "drive_lower_range_value"},
        // Built as another item is.
        {"vol_flow_analog_upper_limit", "mass_flow_analog_upper_limit"},
        {"pres_analog_lower_limit", "mass_flow_analog_lower_limit"},
        {"vol_flow_additional_analog_damping", "mass_flow_additional_analog_damping"},
        {"vol_flow_p_u", "mass_flow_p_u"},
        {"vol_flow_u_p", "mass_flow_u_p"},
        {"drive_upper_sensor_limit", "pres_upper_sensor_limit"},
        {"drive_lower_sensor_limit", "pres_lower_sensor_limit"},
        {"drive_minimum_span", "pres_minimum_span"},
    });
    // vol_flow_upper_range_value_1 builds as vol_flow_upper_range_value, which the ladder lists
    // among the names that follow the sensor limit, so 20 yields ".3f" here.
    EXPECT_EQ(display("vol_flow_upper_range_value_1"), ".3f");
}

TEST_F(VolumePressureDrive, CollectionsHoldTheirMembersInOrder) {
    // The eight collections, in the order used by every member row below.
    const std::vector<const char*> names = {"vol_flow", "vol_flow_sv", "volume_total", "volume_inventory",
                                            "pressure", "pressure_sv", "drive",        "drive_sv"};
    // Shorthand for the member name that several collections hold where the others hold a specific
    // variable.
    const char* u = "unknown_float";
    // Each row gives a member and, for each collection in names order, the item it refers to.
    // volume_total and volume_inventory hold "" from ANALOG_UNITS on, and the four frequency rows
    // name items only in vol_flow and vol_flow_sv.
    checkCollections(
        names,
        {
            {"DIGITAL_UNITS",
             {"vol_flow_digital_units", "vol_flow_digital_units", "vtot_digital_units", "vtot_digital_units",
              "pres_digital_units", "pres_digital_units", "drive_digital_units", "drive_digital_units"}},
            {"DIGITAL_VALUE",
             {"vol_flow_digital_value", "vol_flow_digital_value", "vtot_digital_value", "vinv_digital_value",
              "pres_digital_value", "pres_digital_value", "drive_digital_value", "drive_digital_value"}},
            {"DIGITAL_CUTOFF", {"vol_flow_digital_cutoff", "vol_flow_digital_cutoff", u, u, u, u, u, u}},
            {"DAMPING_VALUE", {"mass_flow_digital_damping", "mass_flow_digital_damping", u, u, u, u, u, u}},
            {"SENSOR_SERIAL_NUMBER",
             {"serial_number", "serial_number", "unknown_serial_number", "unknown_serial_number", "serial_number",
              "serial_number", "serial_number", "serial_number"}},
            {"SENSOR_UNITS",
             {"vol_flow_digital_units", "vol_flow_digital_units", "vtot_digital_units", "vtot_digital_units",
              "pres_digital_units", "pres_digital_units", "drive_digital_units", "drive_digital_units"}},
            {"UPPER_SENSOR_LIMIT",
             {"vol_flow_upper_sensor_limit", "vol_flow_upper_sensor_limit", u, u, "pres_upper_sensor_limit",
              "pres_upper_sensor_limit", "drive_upper_sensor_limit", "drive_upper_sensor_limit"}},
            {"LOWER_SENSOR_LIMIT",
             {"vol_flow_lower_sensor_limit", "vol_flow_lower_sensor_limit", u, u, "pres_lower_sensor_limit",
              "pres_lower_sensor_limit", "drive_lower_sensor_limit", "drive_lower_sensor_limit"}},
            {"MINIMUM_SPAN",
             {"vol_flow_minimum_span", "vol_flow_minimum_span", u, u, "pres_minimum_span", "pres_minimum_span",
              "drive_minimum_span", "drive_minimum_span"}},
            {"ANALOG_UNITS",
             {"analog_units", "analog_units", "", "", "analog_units", "analog_units", "analog_units", "analog_units"}},
            {"ANALOG_VALUE",
             {"vol_flow_analog_value", "vol_flow_analog_value_1", "", "", "pres_analog_value", "pres_analog_value_1",
              "drive_analog_value", "drive_analog_value_1"}},
            {"ANALOG_DAMPING",
             {"vol_flow_additional_analog_damping", "vol_flow_additional_analog_damping_1", "", "", u, u, u, u}},
            {"UPPER_ENDPOINT_VALUE",
             {"vol_flow_analog_upper_limit", "vol_flow_analog_upper_limit", "", "", "pres_analog_upper_limit",
              "pres_analog_upper_limit", "drive_analog_upper_limit", "drive_analog_upper_limit"}},
            {"LOWER_ENDPOINT_VALUE",
             {"vol_flow_analog_lower_limit", "vol_flow_analog_lower_limit", "", "", "pres_analog_lower_limit",
              "pres_analog_lower_limit", "drive_analog_lower_limit", "drive_analog_lower_limit"}},
            {"UPPER_RANGE_VALUE",
             {"vol_flow_upper_range_value", "vol_flow_upper_range_value_1", "", "", "pres_upper_range_value",
              "pres_upper_range_value_1", "drive_upper_range_value", "drive_upper_range_value_1"}},
            {"LOWER_RANGE_VALUE",
             {"vol_flow_lower_range_value", "vol_flow_lower_range_value_1", "", "", "pres_lower_range_value",
              "pres_lower_range_value_1", "drive_lower_range_value", "drive_lower_range_value_1"}},
            {"RANGE_UNITS",
             {"vol_flow_digital_units", "vol_flow_digital_units", "", "", "pres_digital_units", "pres_digital_units",
              "drive_digital_units", "drive_digital_units"}},
            {"PERCENT_RANGE",
             {"vol_flow_percent_range", "vol_flow_percent_range_1", "", "", "pres_percent_range",
              "pres_percent_range_1", "drive_percent_range", "drive_percent_range_1"}},
            {"ALARM_CODE",
             {"alarm_select", "alarm_select", "", "", "alarm_select", "alarm_select", "alarm_select", "alarm_select"}},
            {"TRANSFER_FUNCTION",
             {"zdv_transfer_function", "zdv_transfer_function", "", "", "zdv_transfer_function",
              "zdv_transfer_function", "zdv_transfer_function", "zdv_transfer_function"}},
            {"AO1_CUTOFF", {"ma_1_cutoff", "ma_1_cutoff", "", "", u, u, u, u}},
            {"AO2_CUTOFF", {"ma_2_cutoff", "ma_2_cutoff", "", "", u, u, u, u}},
            {"HZFREQ", {"vol_flow_hzfreq", "vol_flow_hzfreq", "", "", "", "", "", ""}},
            {"HZRATE", {"vol_flow_hzrate", "vol_flow_hzrate", "", "", "", "", "", ""}},
            {"PULSES_UNIT", {"vol_flow_p_u", "vol_flow_p_u", "", "", "", "", "", ""}},
            {"UNITS_PULSE", {"vol_flow_u_p", "vol_flow_u_p", "", "", "", "", "", ""}},
        });
    // The two description texts expected for member 0; kSvUnit differs from kUnit in its French
    // text and adds a kt part.
    const std::string kUnit = "Unit|fr|Unité|de|Phys.Einheit";
    const std::string kSvUnit = "Unit|fr|Unité phys|de|Phys.Einheit|kt|tanni";
    // Where the descriptions differ from one collection to the next.
    const std::tuple<const char*, std::size_t, std::string> descriptions[] = {
        {"vol_flow", 0, kUnit},
        {"vol_flow_sv", 0, kSvUnit},
        {"volume_total", 0, kUnit},
        {"volume_inventory", 0, kUnit},
        {"pressure", 0, kSvUnit},
        {"pressure_sv", 0, kSvUnit},
        {"drive", 0, kUnit},
        {"drive_sv", 0, kSvUnit},
        {"vol_flow", 20, "AO1 cutoff"},
        {"vol_flow_sv", 20, "AO cutoff|de|Schleichmenge Strom|fr|coup bas débit SA"},
        {"pressure", 20, "AO1 cutoff"},
        {"drive_sv", 20, "AO1 cutoff"},
        {"vol_flow", 11, "AO added damp|fr|Amort ajouté SA|de|AA Zus.Dämpfung|kt|.b.AO .e.tuika dannpinngu"},
        {"pressure_sv", 11, "Damping"},
        {"drive", 11, "Damping"},
        {"drive_sv", 21, "AO2 cutoff"},
        {"vol_flow_sv", 24, "Pulses/Unit|de|Impulse/Einheit|fr|Nb impuls/unité"},
    };
    // The member index is printed with the name when a description does not match.
    for (const auto& [name, member, text] : descriptions) EXPECT_EQ(description(name, member), text) << name << member;
    // Member 1 has an empty description in every collection.
    for (const char* name : names) EXPECT_EQ(description(name, 1), "") << name;
    // vol_flow and vol_flow_sv agree on members 1 to 19, while members 0, 20 and 24 are listed
    // above with their own texts.
    for (std::size_t i = 1; i < 20; ++i) EXPECT_EQ(description("vol_flow", i), description("vol_flow_sv", i)) << i;
    // pressure and pressure_sv agree on members 0 to 21, so pressure member 11 is also "Damping".
    for (std::size_t i = 0; i < 22; ++i) EXPECT_EQ(description("pressure", i), description("pressure_sv", i)) << i;
    // drive and drive_sv agree on members 1 to 21, so drive member 20 is "AO1 cutoff" and member
    // 21 is "AO2 cutoff" as well.
    for (std::size_t i = 1; i < 22; ++i) EXPECT_EQ(description("drive", i), description("drive_sv", i)) << i;
    // pressure and pressure_sv share one label, and so do drive and drive_sv. vol_flow_sv's label
    // adds a kt part to vol_flow's.
    const std::pair<const char*, const char*> labels[] = {
        {"vol_flow", "Vol flo|fr|Débit volumique|de|Volumenfluß"},
        {"vol_flow_sv", "Vol flo|fr|Débit volumique|de|Volumenfluß|kt|taiseki ryuuryou"},
        {"volume_total", "Vol totl|fr|Total en vol|de|Gesamt Volumen|kt|taiseki to-taru"},
        {"volume_inventory", "Vol inventory|fr|Total gén en vol|de|Ges.zähl.Volumen|kt|taiseki innbenntori-"},
        {"pressure", "External Pres|fr|Entrée pression|de|Externer Druck"},
        {"pressure_sv", "External Pres|fr|Entrée pression|de|Externer Druck"},
        {"drive", "Drive Gain|de|Antrieb|fr|Tension d'excitation"},
        {"drive_sv", "Drive Gain|de|Antrieb|fr|Tension d'excitation"},
    };
    for (const auto& [name, text] : labels) EXPECT_EQ(label(name), text) << name;
}

}  // namespace
