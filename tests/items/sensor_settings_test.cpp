// The sensor, calibration, output and diagnostics settings: sensor identification and type,
// placeholders, slug flow and flow calibration, special units, frequency output and input,
// zero values; and what they share: the validity by sensor type, the copied and mixed
// enumerations, the edit actions and the collection of a device variable.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "items/standard/code_tables_data.h"
#include "package_build.h"
#include "reference_world.h"
#include "variable_build.h"

using namespace refhost;

namespace {

class SensorSettings : public PackageBuild {
protected:
    std::string text(const HostText& b) const { return to_utf8(b.view()); }
    std::string unit(const char* name) const {
        // Null and empty are kept apart: "(none)" stands for a unit never set, while "" is a unit
        // set to an empty string, as sens_type_code, fo_polarity and fo_power expect.
        return variable(name).constant_unit.is_null() ? "(none)" : to_utf8(variable(name).constant_unit.view());
    }
    // Looks the entry up by its value in the built type's entry table; callers pass only values
    // that the build of that item stored.
    EnumEntry& entry(const char* name, LONG value) const { return *impl<EnumEntry>(type(name).enum_entries.at(value)); }
    // The stored value stays in the host for every later build in the same test, which the
    // validity cases rely on.
    void set(const char* name, const VARIANT& value) { host->set_value(from_utf8(name), value); }
    // The values of the entries stored by the last build, in the order stored.
    static std::vector<LONG> storedOrder(const std::vector<std::string>& trace) {
        std::vector<LONG> out;
        for (const std::string& line : trace)
            if (line.starts_with("IDDVarType.EnumEntry(") && line.find(", DDEnumEntry#") != line.npos)
                out.push_back(std::stol(line.substr(21)));
        return out;
    }
    // count matches whole lines only; starting matches a prefix, for calls whose arguments differ
    // from item to item.
    static long count(const std::vector<std::string>& trace, const std::string& line) {
        return std::ranges::count(trace, line);
    }
    static long starting(const std::vector<std::string>& trace, const std::string& prefix) {
        return std::ranges::count_if(trace, [&](const std::string& l) { return l.starts_with(prefix); });
    }
    // Keeps every validity setting in order, so a build that sets True and then its result shows
    // both.
    static std::vector<std::string> validitySettings(const std::vector<std::string>& trace) {
        std::vector<std::string> out;
        for (const std::string& line : trace)
            if (line.starts_with("IDDVariable.Validity(")) out.push_back(line);
        return out;
    }
};

// Step lists shared by the checkSteps rows: the settable float has "unit" on top of the plain
// float's steps, and the enumeration and text lists hold the same steps.
const std::vector<std::string> kSettableFloat = {"help", "class",   "unit", "label",
                                                 "type", "display", "edit", "handling"};
const std::vector<std::string> kPlainFloat = {"help", "class", "label", "type", "display", "edit", "handling"};
const std::vector<std::string> kEnumeration = {"help", "class", "label", "type", "handling"};
const std::vector<std::string> kText = {"help", "class", "label", "type", "handling"};

TEST_F(SensorSettings, EachVariableRunsItsStepsInItsOrder) {
    // Each row gives an item, its build steps in order and its class values, the same values the
    // trace tests pass to classes(): {8} for liner_matl, {2} for flocal and sp_volume_fact. Items
    // whose validity depends on another setting begin with the validity step.
    checkSteps({
        {"zdv_flange_type", kEnumeration, {8}, true},
        {"liner_matl", kEnumeration, {8}, true},
        {"sensor_model", kText, {8}, true},
        {"sensor_matl", kEnumeration, {8}, true},
        {"sens_type_code", {"help", "class", "unit", "label", "type", "handling"}, {0}, true},
        {"unknown_serial_number", {"class", "label", "type", "display", "edit", "handling"}, {12}, true},
        {"unknown_float", {"class", "label", "type", "display", "edit", "handling"}, {12}, true},
        {"unknown_units", {"class", "label", "type", "handling"}, {12}, true},
        {"slughi", kSettableFloat, {0}, true},
        {"sluglo", kSettableFloat, {0}, true},
        {"slug_duration", kSettableFloat, {11, 0}, true},
        {"flocal", {"validity", "help", "class", "label", "type", "handling"}, {2}, true},
        {"fcf", {"validity", "help", "class", "label", "type", "handling"}, {2}, true},
        {"sp_mass", kEnumeration, {2}, true},
        {"sp_mass_time", kEnumeration, {2}, true},
        {"sp_mass_fact", kPlainFloat, {2}, true},
        {"sp_mass_rate_text", kText, {8}, true},
        {"sp_mass_total_text", kText, {8}, true},
        {"sp_volume", kEnumeration, {2}, true},
        {"sp_volume_time", kEnumeration, {2}, true},
        {"sp_volume_fact", kPlainFloat, {2}, true},
        {"sp_volume_rate_text", kText, {8}, true},
        {"sp_volume_total_text", kText, {8}, true},
        {"rt_freq", {"help", "class", "unit", "label", "type", "display", "handling"}, {9, 5}, false},
        {"fo_scaling_method", {"help", "class", "label", "type", "handling", "actions"}, {5}, true},
        {"fo_polarity", {"help", "class", "unit", "label", "type", "handling"}, {5}, true},
        {"fo_power", {"help", "class", "unit", "label", "type", "handling"}, {5}, true},
        {"pulse_width", kSettableFloat, {5}, true},
        {"fixfreq", kSettableFloat, {12}, true},
        {"fi_input_frequency",
         {"help", "class", "unit", "label", "type", "display", "edit", "handling"},
         {9, 5},
         false},
        {"fi_scaling_method", {"help", "class", "label", "type", "handling", "actions"}, {5}, true},
        {"fi_freq_factor", kSettableFloat, {5}, true},
        {"fi_flow_rate_factor",
         {"validity", "help", "class", "label", "type", "display", "edit", "handling"},
         {5},
         true},
        {"fi_pulsesPerUnit",
         {"validity", "help", "class", "unit", "label", "type", "display", "edit", "handling"},
         {5},
         true},
        {"fi_unitsPerPulse",
         {"validity", "help", "class", "unit", "label", "type", "display", "edit", "handling"},
         {5},
         true},
        {"fi_k_factor", kPlainFloat, {5}, true},
        {"max_zero", kSettableFloat, {11, 0}, true},
        {"rt_zero", kSettableFloat, {9, 0}, true},
        {"zero_offset_units", kPlainFloat, {2}, true},
        {"rt_sigma", {"help", "class", "unit", "label", "type", "display", "handling"}, {9, 0}, false},
    });
}

// Kind and size of each type, its formats and the constant unit ("(none)": never set).
TEST_F(SensorSettings, TypesFormatsAndUnits) {
    struct Case {
        const char* name;
        LONG kind;
        SHORT size;  // 0: not set (a float)
        const char* display;
        const char* edit;
        const char* unit;
    };
    const Case cases[] = {
        {"sensor_model", TypePackedAscii, 16, "", "", "(none)"},
        {"sens_type_code", TypeEnumerated, 1, "", "", ""},
        {"unknown_serial_number", TypeUnsigned, 3, "8d", "8d", "(none)"},
        {"unknown_float", TypeFloat, 0, "6.2f", "6.2f", "(none)"},
        {"unknown_units", TypeEnumerated, 1, "", "", "(none)"},
        {"slughi", TypeFloat, 0, "5.4f", "5.4f", "g/Cucm|fr|g/cm3|de|g/cm3|kt|.b.g/cm3.e."},
        {"slug_duration", TypeFloat, 0, "5.2f", "5.2f", "s|kt|.b.s.e."},
        {"flocal", TypeAscii, 10, "", "", "(none)"},
        {"fcf", TypeAscii, 10, "", "", "(none)"},
        {"sp_mass_fact", TypeFloat, 0, ".4f", ".4f", "(none)"},
        {"sp_volume_total_text", TypeAscii, 8, "", "", "(none)"},
        {"rt_freq", TypeFloat, 0, "6.1f", "%G", "Hz|kt|.b.Hz.e."},
        {"fo_scaling_method", TypeEnumerated, 1, "", "", "(none)"},
        {"fo_polarity", TypeEnumerated, 1, "", "", ""},
        {"fo_power", TypeEnumerated, 1, "", "", ""},
        {"pulse_width", TypeFloat, 0, "5.3f", "5.3f", "s|kt|.b.s.e."},
        {"fixfreq", TypeFloat, 0, "8.2f", "8.2f", "Hz|kt|.b.Hz.e."},
        {"fi_input_frequency", TypeUnsigned, 2, "5d", "5d", "Hz|kt|.b.Hz.e."},
        {"fi_flow_rate_factor", TypeFloat, 0, "8.2f", "8.2f", "(none)"},
        {"fi_pulsesPerUnit", TypeFloat, 0, "8.3f", "8.3f", ""},
        {"fi_unitsPerPulse", TypeFloat, 0, "8.6f", "8.6f", ""},
        {"fi_k_factor", TypeFloat, 0, "8.2f", "8.2f", "(none)"},
        {"max_zero", TypeUnsigned, 2, "5d", "5d", "s|kt|.b.s.e."},
        {"rt_zero", TypeFloat, 0, "5.2f", "5.2f", "uSec"},
        {"zero_offset_units", TypeUnsigned, 1, "1d", "1d", "(none)"},
        {"rt_sigma", TypeFloat, 0, "6.2f", "%G", "uSec"},
    };
    // Each case is built once and its type, formats, unit and trace checked together; every float
    // case has size 0.
    for (const Case& c : cases) {
        const auto trace = traceOf(c.name);
        const VarType& t = type(c.name);
        EXPECT_EQ(t.kind, c.kind) << c.name;
        EXPECT_EQ(t.size, c.size) << c.name;
        // Display and edit formats need not match: rt_freq and rt_sigma display with a fixed width
        // but edit with %G.
        EXPECT_EQ(display(c.name), c.display) << c.name;
        EXPECT_EQ(edit(c.name), c.edit) << c.name;
        EXPECT_EQ(unit(c.name), c.unit) << c.name;
        // An arithmetic type gets the defaults first; no other type gets them.
        const bool arithmetic = c.kind == TypeFloat || c.kind == TypeUnsigned;
        // An unsigned type such as fi_input_frequency or max_zero also gets ScalingFactor and
        // MaxRangeIndex once, yet never creates a float type object.
        EXPECT_EQ(count(trace, "IDDVarType.ScalingFactor(VT_I2 1)"), arithmetic ? 1 : 0) << c.name;
        EXPECT_EQ(count(trace, "IDDVarType.MaxRangeIndex(0)"), arithmetic ? 1 : 0) << c.name;
        // Only a float installs a new type object.
        EXPECT_EQ(starting(trace, "Create(DDFloatType)"), c.kind == TypeFloat ? 1 : 0) << c.name;
    }
}

TEST_F(SensorSettings, ValidityFollowsTheSensorTypeAtEveryBuild) {
    struct Case {
        std::optional<LONG> code;  // none: no value stored (counts as 0)
        bool other, vorrel;
    };
    // No value or 0 leaves flocal valid and fcf invalid, 1 swaps them, and 2 or 255 makes both
    // invalid, so neither item takes an unknown code as its own.
    const Case cases[] = {
        {std::nullopt, true, false}, {0, true, false}, {1, false, true},
        {2, false, false},           {0, true, false}, {255, false, false},
    };
    for (const Case& c : cases) {
        // A stored code carries over to later rows, so the row with no value must come first; the
        // second 0 checks a return after 2.
        if (c.code) set("sens_type_code", Variant::i4(*c.code));
        for (const auto& [name, valid] : {std::pair{"flocal", c.other}, std::pair{"fcf", c.vorrel}}) {
            const auto trace = traceOf(name);
            // Each build sets validity True before reading the code and then sets its result, even
            // when that result is True again.
            const std::vector<std::string> expected = {
                "IDDVariable.Validity(true)", valid ? "IDDVariable.Validity(true)" : "IDDVariable.Validity(false)"};
            EXPECT_EQ(validitySettings(trace), expected) << name << " " << c.code.value_or(-1);
            EXPECT_EQ(variable(name).validity == VARIANT_TRUE, valid) << name;
            // The sensor type is read through exactly one reference per build.
            EXPECT_EQ(count(trace, "IDDItemRef.Init(\"sens_type_code\", 0)"), 1) << name;
        }
    }
}

// flocal: the validity first, the type read once, then the rest of the block.
TEST_F(SensorSettings, SensorTypeValidityTrace) {
    set("sens_type_code", Variant::i2(1));
    // An i2 value of 1 counts as code 1 just as an i4 does, so flocal ends invalid.
    const auto trace = traceOf("flocal");
    ExpectedTrace e;
    e.call("IDDVariable.Validity(true)");
    e.operandRead("sens_type_code");
    e.call("IDDVariable.Validity(false)");
    e.help(variable("flocal").help.view());
    e.classes({2});
    e.label(u"FlowCal|de|Durchflußkalibrierfaktor |fr|Coef étal débit");
    e.typeSetting("Kind", TypeAscii);
    e.typeSetting("Size", 10);
    e.handling({HandlingRead, HandlingWrite});
    EXPECT_EQ(trace, withoutNested(e.lines));
    // fcf is built only to compare it: it shares flocal's help text but has a label of its own.
    traceOf("fcf");
    EXPECT_EQ(variable("flocal").help.view(), variable("fcf").help.view());
    EXPECT_EQ(text(variable("fcf").label), "FCF");
}

// A failed read of the sensor type leaves the validity True and sets nothing after it.
TEST_F(SensorSettings, AFailedSensorTypeReadEndsTheBuildValid) {
    host->clear_trace();
    // The first IDDVariable.Value call fails with this HRESULT, and compute hands the same HRESULT
    // back.
    host->fail_call(1, hresult(0x8004ABCDu), "IDDVariable.Value");
    EXPECT_EQ(host->compute(KindVariable, u"fcf"), hresult(0x8004ABCDu));
    // Validity stays at the True set before the read and help is never set, so the build stops at
    // the failed read.
    EXPECT_EQ(variable("fcf").validity, VARIANT_TRUE);
    EXPECT_TRUE(variable("fcf").help.is_null());
}

TEST_F(SensorSettings, FrequencyInputFactorsAreValidOnlyForTheirScalingMethod) {
    struct Case {
        std::optional<LONG> method;  // none: no value stored (counts as 0)
        bool rate, pulses, units;
    };
    // No value or 0 makes only the flow rate factor valid, 1 only pulses per unit, 2 only units
    // per pulse; any other value, here 3 and -1, leaves all three valid.
    const Case cases[] = {
        {std::nullopt, true, false, false},
        {0, true, false, false},
        {1, false, true, false},
        {2, false, false, true},
        {3, true, true, true},
        {-1, true, true, true},
    };
    for (const Case& c : cases) {
        if (c.method) set("fi_scaling_method", Variant::i4(*c.method));
        for (const auto& [name, valid] :
             {std::pair{"fi_flow_rate_factor", c.rate}, std::pair{"fi_pulsesPerUnit", c.pulses},
              std::pair{"fi_unitsPerPulse", c.units}}) {
            const auto trace = traceOf(name);
            EXPECT_EQ(validitySettings(trace).front(), "IDDVariable.Validity(true)") << name;
            EXPECT_EQ(validitySettings(trace).size(), 2u) << name;
            EXPECT_EQ(variable(name).validity == VARIANT_TRUE, valid) << name << " " << c.method.value_or(-9);
            // Each of the three reads the method through two reference inits per build and sets
            // its validity twice, True and then the result.
            EXPECT_EQ(count(trace, "IDDItemRef.Init(\"fi_scaling_method\", 0)"), 2) << name;
        }
    }
    // The others never read it and never touch their validity.
    for (const char* name : {"fi_freq_factor", "fi_k_factor", "fi_scaling_method", "fi_input_frequency"}) {
        const auto trace = traceOf(name);
        EXPECT_EQ(count(trace, "IDDItemRef.Init(\"fi_scaling_method\", 0)"), 0) << name;
        EXPECT_TRUE(validitySettings(trace).empty()) << name;
    }
}

// Enumerations with rows of their own only: the values in the order stored and the highest.
TEST_F(SensorSettings, OwnRowsInTheirOrder) {
    struct Case {
        const char* name;
        std::vector<LONG> order;
        LONG highest;
    };
    const Case cases[] = {
        {"zdv_flange_type", {0, 1, 2, 5, 7, 8, 9, 10, 11, 12, 251, 252, 253}, 253},
        {"sens_type_code", {0, 1}, 1},
        {"unknown_units", {0}, 0},
        {"fo_scaling_method", {0, 1, 2}, 2},
        {"fi_scaling_method", {0, 1, 2}, 2},
        {"fo_polarity", {0, 1}, 1},
        {"fo_power", {0, 1}, 1},
    };
    // Own rows are stored in their listed order without any kernel lookup; the size check rules
    // out extra or repeated rows, and max_enum_value is the highest value, 253 for
    // zdv_flange_type.
    for (const Case& c : cases) {
        const auto trace = traceOf(c.name);
        EXPECT_EQ(storedOrder(trace), c.order) << c.name;
        EXPECT_EQ(type(c.name).max_enum_value, c.highest) << c.name;
        EXPECT_EQ(type(c.name).enum_entries.size(), c.order.size()) << c.name;
        EXPECT_EQ(starting(trace, "IKernel."), 0) << c.name;
        // Each row's help is set to an empty string, not left null.
        for (LONG value : c.order) EXPECT_EQ(entry(c.name, value).help.view(), u"") << c.name << value;
    }
    EXPECT_EQ(text(entry("zdv_flange_type", 10).description),
              "Sanitary clamp fitting|fr|Raccord sanitaire|de|Clamp-Anschluß|kt|sanitari kurannpu fwiltuthinngu");
    EXPECT_EQ(text(entry("sens_type_code", 1).description), "Vorrel-Series|de|Vorrel-Serie|fr|Série Vorrel");
    EXPECT_EQ(text(entry("unknown_units", 0).description), "");
    EXPECT_EQ(text(entry("fo_power", 0).description), "External|fr|Externe|de|Extern");
    EXPECT_EQ(text(entry("fo_polarity", 1).description), "Active High|fr|Niveau haut actif|de|Aktiv - hoch");
    // fi_scaling_method shares its row descriptions with fo_scaling_method, value by value.
    for (LONG value : {0, 1, 2})
        EXPECT_EQ(entry("fi_scaling_method", value).description.view(),
                  entry("fo_scaling_method", value).description.view());
    EXPECT_EQ(text(entry("fo_scaling_method", 2).description), "Units/Pulse|de|Einheiten/Puls|fr|Poids d'impulsion");
}

// Enumerations that copy their rows from a code table, some with a row of their own among
// them: the order stored, which rows were copied (each through its own lookup), the highest.
TEST_F(SensorSettings, CopiedRowsEqualTheSourceRowsAndOwnRowsStandWhereListed) {
    struct Case {
        const char* name;
        const char* table;
        std::span<const EnumRow> source;
        std::vector<LONG> order;
        std::vector<LONG> copied;
        LONG highest;
    };
    const Case cases[] = {
        {"liner_matl", "material_code", kMaterialCodeRows, {10, 11, 16, 251, 252, 253}, {10, 16, 251, 252, 253}, 253},
        {"sensor_matl",
         "material_code",
         kMaterialCodeRows,
         {3, 4, 5, 6, 19, 23, 252, 253, 50},
         {3, 4, 5, 6, 19, 23, 252, 253},
         253},
        {"sp_mass", "units_code", kUnitsCodeRows, {60, 61, 62, 63, 64, 65}, {60, 61, 62, 63, 64, 65}, 65},
        {"sp_mass_time", "units_code", kUnitsCodeRows, {51, 50, 52, 53}, {51, 50, 52, 53}, 53},
        {"sp_volume", "units_code", kUnitsCodeRows, {40, 41, 42, 43, 46, 112}, {40, 41, 42, 43, 46, 112}, 112},
        {"sp_volume_time", "units_code", kUnitsCodeRows, {51, 50, 52, 53}, {51, 50, 52, 53}, 53},
    };
    // One reference init per copied row: liner_matl stores six rows but inits five references,
    // because 11 is its own row.
    for (const Case& c : cases) {
        const auto trace = traceOf(c.name);
        EXPECT_EQ(storedOrder(trace), c.order) << c.name;
        // The highest is the maximum, not the last row stored: sensor_matl stores its own row 50
        // after 253 and still gets 253.
        EXPECT_EQ(type(c.name).max_enum_value, c.highest) << c.name;
        EXPECT_EQ(type(c.name).enum_entries.size(), c.order.size()) << c.name;
        EXPECT_EQ(count(trace, "IDDItemRef.Init(\"" + std::string(c.table) + "\", 0)"), std::ssize(c.copied)) << c.name;
        for (LONG value : c.copied) {
            const auto row = std::ranges::find(c.source, value, &EnumRow::value);
            // Stops the case before a value missing from the source table would dereference end().
            ASSERT_NE(row, c.source.end()) << value;
            EXPECT_EQ(entry(c.name, value).description.view(), row->description) << c.name << value;
        }
        for (LONG value : c.order) EXPECT_EQ(entry(c.name, value).help.view(), u"") << c.name << value;
        // None of these gets edit actions, unlike the two scaling methods.
        EXPECT_TRUE(variable(c.name).edit_actions == nullptr) << c.name;
    }
    EXPECT_EQ(text(entry("liner_matl", 11).description), "Halar");
    EXPECT_EQ(text(entry("sensor_matl", 50).description), "304 Stainless Steel");
    // sensor_matl copies only a subset: 251, which liner_matl copies from the same table, is
    // absent.
    EXPECT_EQ(type("sensor_matl").enum_entries.count(251), 0u);
}

// The copies are made at the build: a changed source row shows at the next build, and the
// source's help is never copied.
TEST_F(SensorSettings, ACopiedRowShowsTheSourceAsItIsAtTheBuild) {
    // material_code is built first so that its entries exist to be read and changed.
    traceOf("material_code");
    auto& source = entry("material_code", 10);
    // The source help must not be empty, or the empty help of the copy would prove nothing.
    ASSERT_FALSE(source.help.view().empty());
    traceOf("liner_matl");
    EXPECT_EQ(entry("liner_matl", 10).description.view(), source.description.view());
    // Changes the source entry in place through the reference; the rebuild of liner_matl then
    // shows the new text.
    source.description = Bstr(u"changed|fr|autre");
    traceOf("liner_matl");
    EXPECT_EQ(text(entry("liner_matl", 10).description), "changed|fr|autre");
    EXPECT_EQ(entry("liner_matl", 10).help.view(), u"");
}

// A mixed list on the trace: each copied row looks its table up afresh, an own row does not.
TEST_F(SensorSettings, MixedRowsTrace) {
    const auto trace = traceOf("liner_matl");
    ExpectedTrace e;
    e.help(variable("liner_matl").help.view());
    e.classes({8});
    e.label(variable("liner_matl").label.view());
    e.typeSetting("Kind", TypeEnumerated);
    e.typeSetting("Size", 1);
    e.typeSetting("MaxEnumValue", 253);
    // Each row's entry is created and its value set first; a copied row, every value but 11, then
    // follows the chain from a new reference to the table's entry to read the description. Every
    // row ends with its description, an empty help and the store into the type.
    for (LONG value : {10, 11, 16, 251, 252, 253}) {
        const std::string v = std::to_string(value);
        const int created = e.create("DDEnumEntry");
        e.call("IDDEnumEntry.Value(" + v + ")");
        if (value != 11) {
            const int ref = e.create("DDItemRef");
            e.call("IDDItemRef.Init(\"material_code\", 0)");
            e.call("IKernel.GetVariable(DDItemRef#" + std::to_string(ref) + ")");
            e.call("IDDVariable.Item()");
            e.call("IDDItem.Variable()");
            e.call("IDDVariable.Type()");
            e.call("IDDVarType.EnumEntry(" + v + ")");
            e.call("IDDEnumEntry.Description()");
        }
        e.call("IDDEnumEntry.Description(" + quoted(entry("liner_matl", value).description.view()) + ")");
        e.call("IDDEnumEntry.Help(\"\")");
        e.call("IDDVariable.Type()");
        e.call("IDDVarType.EnumEntry(" + v + ", DDEnumEntry#" + std::to_string(created) + ")");
    }
    e.handling({HandlingRead, HandlingWrite});
    EXPECT_EQ(joinedWithoutNumbers(trace), joinedWithoutNumbers(e.lines));
}

// The arithmetic defaults come before the item's own formats.
TEST_F(SensorSettings, FloatTrace) {
    const auto trace = traceOf("sp_volume_fact");
    ExpectedTrace e;
    e.help(u"A programmable divider for the base volume unit in a special unit.");
    e.classes({2});
    e.label(u"Vol flo conv factr|de|Faktor Vol.->Spezial |fr|Fact conv vol");
    e.floatType();
    e.format("DisplayFormat", ".4f");
    e.format("EditFormat", ".4f");
    e.handling({HandlingRead, HandlingWrite});
    // Compared line for line with nothing taken out, so any extra call in a float build fails.
    EXPECT_EQ(trace, e.lines);
}

TEST_F(SensorSettings, ScalingMethodsCarryOneNoticeMethodWhateverTheBuilds) {
    for (const auto& [name, method] : {std::pair{"fo_scaling_method", "must_send_scaling"},
                                       std::pair{"fi_scaling_method", "must_send_fi_scaling"}}) {
        // Built twice: after the second build the list still holds one method and that build added
        // exactly once, so actions do not pile up across builds.
        traceOf(name);
        const auto trace = traceOf(name);
        auto* actions = impl<RefList>(variable(name).edit_actions);
        ASSERT_NE(actions, nullptr) << name;
        ASSERT_EQ(actions->entries.size(), 1u) << name;
        EXPECT_EQ(refName(actions->entries[0].get()), method) << name;
        // The single action is a method reference, named for its own scaling.
        EXPECT_EQ(impl<ItemRef>(actions->entries[0])->kind, KindMethod) << name;
        EXPECT_EQ(starting(trace, "IDDRefList.Add("), 1) << name;
    }
}

TEST_F(SensorSettings, FrequencyInputCollectionIsAShortVariableCollection) {
    // The members in order, with the variable each refers to: unknown_float stands behind four of
    // them and unknown_units behind two.
    checkCollections({"fi_input_freq_collection"}, {
                                                       {"DIGITAL_UNITS", {"unknown_units"}},
                                                       {"DIGITAL_VALUE", {"fi_input_frequency"}},
                                                       {"DIGITAL_CUTOFF", {"unknown_float"}},
                                                       {"DAMPING_VALUE", {"unknown_float"}},
                                                       {"SENSOR_SERIAL_NUMBER", {"serial_number"}},
                                                       {"SENSOR_UNITS", {"unknown_units"}},
                                                       {"UPPER_SENSOR_LIMIT", {"unknown_float"}},
                                                       {"LOWER_SENSOR_LIMIT", {"unknown_float"}},
                                                       {"MINIMUM_SPAN", {"unknown_float"}},
                                                   });
    EXPECT_EQ(label("fi_input_freq_collection"), "FI Freq|fr|Fréquence E Imp|de|FI Freq");
    const char* descriptions[] = {
        "Unit|fr|Unité|de|Phys.Einheit",
        "",
        "Cutoff|fr|Coupure|de|Abschaltung|kt|kaltutoohu",
        "Damp|fr|Amort|de|Dämpfung|kt|dannpinngu",
        "Snsr s/n|fr|N° série capt|de|Sensor Seriennr.|kt|sennsa- .b.S/N.e.",
        "Snsr unit|fr|Unité capt|de|Sensoreinheit|kt|sennsa-rimiltuto",
        "USL|fr|MaxG|de|Ob.Meßb.grenze|kt|.b.USL.e.",
        "LSL|fr|MinG|de|Unt.Meßb.grenze|kt|.b.LSL.e.",
        "Min span|fr|EMR mini|de|Min.Meßspanne|kt|saisyou supann",
    };
    // Descriptions by member index in the same order; DIGITAL_VALUE's description is empty.
    for (std::size_t i = 0; i < std::size(descriptions); ++i)
        EXPECT_EQ(description("fi_input_freq_collection", i), descriptions[i]) << i;
}

// Texts whose blanks and language order are easy to lose.
TEST_F(SensorSettings, TextsKeepTheirBlanksAndParts) {
    struct Case {
        const char* name;
        const char* label;
    };
    const Case cases[] = {
        {"unknown_float", ""},
        {"unknown_units", "Unit|fr|Unité phys|de|Phys.Einheit|kt|tanni"},
        {"unknown_serial_number", "Snsr s/n|fr|N° série capt|de|Sensor Seriennr.|kt|sennsa- .b.S/N.e."},
        {"sp_volume", "Base vol unit|de| Grundeinheit Vol.|fr|Unt de base vol"},
        {"rt_zero", "Zero|fr|Zéro|de|Meßanfang|kt|zero"},
        {"fi_input_frequency", "FI Freq|fr|Fréquence E Imp|de|FI Freq"},
        {"sensor_model", "Snsr model|fr|Type capteur|de|Sensor Typ|kt|sennsa-moderu"},
    };
    for (const Case& c : cases) {
        traceOf(c.name);
        // Checked before the text, so an empty label is told apart from one never set:
        // unknown_float's label is set but empty.
        ASSERT_FALSE(variable(c.name).label.is_null()) << c.name;
        EXPECT_EQ(text(variable(c.name).label), c.label) << c.name;
    }
    // The unknown items have no "help" step, so their help stays null.
    for (const char* name : {"unknown_float", "unknown_units", "unknown_serial_number"})
        EXPECT_TRUE(variable(name).help.is_null()) << name;
    traceOf("pulse_width");
    // The help must keep the two blanks before the parenthesis.
    EXPECT_NE(text(variable("pulse_width").help).find("fgrenz=1 /  (2 x Impulsweite)"), std::string::npos);
    traceOf("sp_mass_time");
    traceOf("sp_volume_time");
    // The mass and volume time units share one help text.
    EXPECT_EQ(variable("sp_mass_time").help.view(), variable("sp_volume_time").help.view());
    traceOf("max_zero");
    EXPECT_EQ(text(variable("max_zero").help),
              "The amount of time the transmitter takes to determine its zero-flow reference point. The default zero "
              "time is 20 seconds.");
}

}  // namespace
