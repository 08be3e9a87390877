// The mass flow and temperature variables and collections, and the recipes they brought:
// float type, format ladder, validity, copied unit rows, edit actions and collections.
#include "items/variables/mass_flow_temperature/mass_flow_temperature.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>

#include "items/recipes/condition.h"
#include "items/standard/code_tables.h"
#include "items/standard/code_tables_data.h"
#include "reference_world.h"
#include "tests/support/package_test.h"
#include "variable_build.h"

using namespace refhost;

namespace {

// The variable the format ladders read as their operand.
constexpr const char* kLimit = "mass_flow_upper_sensor_limit";
// The variable whose value decides the validity of the flow factors.
constexpr const char* kScaling = "fo_scaling_method";

// A variable built in a small world whose other variables hold what the test stores.
class FamilyVariable : public ::testing::Test {
protected:
    // Creates the two operand variables so builders can read them. Every test builds into the same
    // variable "built", so each build overwrites what the previous one set.
    void SetUp() override {
        ASSERT_EQ(host.register_classes(), S_OK);
        world.variable(from_utf8(kLimit));
        world.variable(from_utf8(kScaling));
        var = &world.variable(u"built");
    }
    HRESULT build(shell::VarBuilder builder) { return ::build<IDDVariable>(host, builder, *var); }
    void set(const char* name, const VARIANT& value) { host.set_value(from_utf8(name), value); }
    VarType& type() const { return *impl<VarType>(var->type); }
    std::string display() const { return to_utf8(type().display_format.view()); }
    std::string edit() const { return to_utf8(type().edit_format.view()); }
    // Counts the lines that create a reference to `name` with kind 0, which is how this test
    // counts reads of that variable in the trace.
    long reads(const char* name) const {
        return std::ranges::count(host.trace(), "IDDItemRef.Init(\"" + std::string(name) + "\", 0)");
    }

    Host host;
    ReferenceWorld world{host};
    Variable* var = nullptr;
};

// ---------------------------------------------------------------------------------------
// Traces of one builder of each shape against the recipe, line by line.

TEST_F(FamilyVariable, PlainFloatTraceFollowsTheRecipe) {
    ASSERT_EQ(build(boundVariable(u"mass_flow_digital_damping")), S_OK);
    ExpectedTrace e;
    e.help(var->help.view());
    e.classes({2});
    e.call("IDDVariable.ConstantUnit(\"s|kt|.b.s.e.\")");
    e.label(var->label.view());
    e.floatType();
    e.format("DisplayFormat", "4.2f");
    e.format("EditFormat", "4.2f");
    e.handling({HandlingRead, HandlingWrite});
    EXPECT_EQ(packageCalls(host), withoutNested(e.lines));
    EXPECT_EQ(to_utf8(var->label.view()), "Flo damp|fr|Amort déb|de|Dämfgsw.Durchfl|kt|ryuuryou dannpinngu");
}

// The two percents of range set their constant unit at different points and end alike.
TEST_F(FamilyVariable, ConstantUnitComesWhereTheItemPutsIt) {
    for (bool massFlow : {true, false}) {
        ASSERT_EQ(build(massFlow ? boundVariable(u"mass_flow_percent_range") : boundVariable(u"temp_percent_range")),
                  S_OK);
        ExpectedTrace e;
        e.help(var->help.view());
        if (massFlow) e.call("IDDVariable.ConstantUnit(\"%\")");
        e.classes({2, 9});
        if (!massFlow) e.call("IDDVariable.ConstantUnit(\"%\")");
        e.label(var->label.view());
        e.floatType();
        e.format("DisplayFormat", "4.2f");
        e.handling({HandlingRead});
        // Compared with the full trace rather than `packageCalls`.
        EXPECT_EQ(host.trace(), e.lines) << massFlow;
        EXPECT_EQ(var->constant_unit.view(), u"%");
        // Only the display format is set, so the edit format keeps its "%G" default.
        EXPECT_EQ(edit(), "%G");
    }
}

// With a limit of 50 the rungs > 1000 and > 100 fail and > 10 holds, giving ".3f" after three
// reads. Each of the two formats runs the ladder separately, so the limit is read six times.
TEST_F(FamilyVariable, LadderOnBothFormatsReadsTheLimitAtEveryRungOfEachEvaluation) {
    set(kLimit, Variant::r8(50));
    ASSERT_EQ(build(boundVariable(u"mass_flow_upper_range_value")), S_OK);
    ExpectedTrace e;
    e.help(var->help.view());
    e.classes({2});
    e.label(var->label.view());
    e.floatType();
    for (const char* member : {"DisplayFormat", "EditFormat"}) {
        for (int rung = 0; rung < 3; ++rung) e.operandRead(kLimit);  // > 1000, > 100, > 10 holds
        e.format(member, ".3f");
    }
    e.handling({HandlingRead, HandlingWrite});
    EXPECT_EQ(packageCalls(host), withoutNested(e.lines));
}

// With scaling method 0 this factor is invalid. Validity is first set true, then both reads of the
// method happen, and only then is it set to false.
TEST_F(FamilyVariable, ValidityIsSetTrueThenToTheBranchAfterBothReads) {
    set(kScaling, Variant::i4(0));
    ASSERT_EQ(build(boundVariable(u"mass_flow_p_u")), S_OK);
    ExpectedTrace e;
    e.call("IDDVariable.Validity(true)");
    e.operandRead(kScaling);
    e.operandRead(kScaling);
    e.call("IDDVariable.Validity(false)");
    e.help(var->help.view());
    e.classes({5});
    e.call("IDDVariable.ConstantUnit(\"\")");
    e.label(var->label.view());
    e.floatType();
    e.format("DisplayFormat", "8.3f");
    e.format("EditFormat", "8.3f");
    e.handling({HandlingRead, HandlingWrite});
    EXPECT_EQ(packageCalls(host), withoutNested(e.lines));
}

// Each of the four unit rows is copied from units_code through the kernel: the source entry's
// description is read and a new entry is stored.
TEST_F(FamilyVariable, CopiedUnitTableTraceCopiesEachRowThroughTheKernel) {
    auto& units = world.builtVariable(u"units_code", boundVariable(u"units_code"));
    ASSERT_EQ(build(boundVariable(u"temp_digital_units")), S_OK);
    ExpectedTrace e;
    e.help(var->help.view());
    e.classes({2});
    e.label(var->label.view());
    e.typeSetting("Kind", 4);
    e.typeSetting("Size", 1);
    e.typeSetting("MaxEnumValue", 35);
    for (LONG code : {32, 33, 34, 35}) {
        const std::string value = std::to_string(code);
        const int entry = e.create("DDEnumEntry");
        e.call("IDDEnumEntry.Value(" + value + ")");
        const int ref = e.create("DDItemRef");
        e.call("IDDItemRef.Init(\"units_code\", 0)");
        e.call("IKernel.GetVariable(DDItemRef#" + std::to_string(ref) + ")");
        // Only the first row triggers the computation; rows 33 to 35 find the variable's
        // attributes already computed.
        if (code == 32) e.call("> ComputeVarAttrs(\"units_code\")");  // kept for the later rows
        e.call("IDDVariable.Item()");
        e.call("IDDItem.Variable()");
        e.call("IDDVariable.Type()");
        e.call("IDDVarType.EnumEntry(" + value + ")");
        e.call("IDDEnumEntry.Description()");
        // The expected description comes from the units_code variable built above, not from a
        // constant.
        const auto* source = impl<EnumEntry>(impl<VarType>(units.type)->enum_entries.at(code));
        e.call("IDDEnumEntry.Description(" + quoted(source->description.view()) + ")");
        e.call("IDDEnumEntry.Help(\"\")");
        e.call("IDDVariable.Type()");
        e.call("IDDVarType.EnumEntry(" + value + ", DDEnumEntry#" + std::to_string(entry) + ")");
    }
    e.handling({HandlingRead, HandlingWrite});
    e.editActions({"must_send_units"});
    EXPECT_EQ(packageCalls(host), withoutNested(e.lines));
}

// ---------------------------------------------------------------------------------------
// The ladder's boundaries, for the display format alone and for display and edit.

struct LadderCase {
    // One limit value, the format the ladder must choose for it, and how many rungs (limit reads)
    // it takes to get there.
    const char* name;
    Variant limit;
    const char* format;
    int rungsTried;
};
void PrintTo(const LadderCase& c, std::ostream* os) { *os << c.name; }

// The rungs are strict comparisons: > 1000 gives ".1f", > 100 ".2f", > 10 ".3f" and > 1 ".4f",
// otherwise ".5f". So 1000 stops at the second rung and 1 falls through all four. Text that parses
// fully as a number compares by its value ("150.5" gives ".2f"); other text, empty, null, negative
// values and true (compared as -1) fail every rung.
const LadderCase kLadder[] = {
    {"exactly_1000", Variant::i4(1000), ".2f", 2},
    {"above_1000", Variant::r8(1000.5), ".1f", 1},
    {"exactly_100", Variant::i2(100), ".3f", 3},
    {"exactly_10", Variant::r8(10), ".4f", 4},
    {"exactly_1", Variant::i4(1), ".5f", 4},
    {"half", Variant::r8(0.5), ".5f", 4},
    {"zero", Variant::i4(0), ".5f", 4},
    {"negative", Variant::r8(-2500), ".5f", 4},
    {"empty", Variant(), ".5f", 4},
    {"null", Variant::null(), ".5f", 4},
    {"numeric_text", Variant::str(u"150.5"), ".2f", 2},
    {"other_text", Variant::str(u"1500 kg"), ".5f", 4},
    {"bool_true_is_minus_one", Variant::boolean(true), ".5f", 4},
};

class Ladder : public FamilyVariable, public ::testing::WithParamInterface<LadderCase> {};

// A builder with only a display ladder: the edit format stays "%G" and the limit is read once per
// rung tried.
TEST_P(Ladder, DisplayFormatOnlyKeepsTheEditDefault) {
    set(kLimit, GetParam().limit);
    ASSERT_EQ(build(boundVariable(u"mass_flow_digital_value")), S_OK);
    EXPECT_EQ(display(), GetParam().format);
    EXPECT_EQ(edit(), "%G");
    EXPECT_EQ(reads(kLimit), GetParam().rungsTried);
}

// These four builders run the ladder once for each format, so they choose the same format and read
// the limit twice as often.
TEST_P(Ladder, DisplayAndEditFormatsAreTwoEvaluations) {
    set(kLimit, GetParam().limit);
    for (shell::VarBuilder builder :
         {boundVariable(u"mass_flow_digital_cutoff"), boundVariable(u"mass_flow_hzrate"),
          boundVariable(u"mass_flow_lower_range_value_1"), boundVariable(u"flow_switch_setpoint")}) {
        ASSERT_EQ(build(builder), S_OK);
        EXPECT_EQ(display(), GetParam().format);
        EXPECT_EQ(edit(), GetParam().format);
        EXPECT_EQ(reads(kLimit), 2 * GetParam().rungsTried);
    }
}

INSTANTIATE_TEST_SUITE_P(Limit, Ladder, ::testing::ValuesIn(kLadder),
                         [](const auto& info) { return std::string(info.param.name); });

// A ladder of other thresholds and formats on the same engine: one read per rung tried.
TEST(LadderEngine, ReadsItsOperandOncePerRungTried) {
    Host host;
    ASSERT_EQ(host.register_classes(), S_OK);
    ReferenceWorld world(host);
    world.variable(u"limit");
    // Rungs > 50, > 5 and > -5, with "none" as the fallback.
    static constexpr FormatRung rungs[] = {{50, u"a"}, {5, u"b"}, {-5, u"c"}};
    static constexpr FormatLadder ladder{u"limit", rungs, u"none"};
    // 51 stops at the first rung and 50 falls to "b". 0 only passes > -5, and -5 fails every rung,
    // giving "none".
    const std::pair<LONG, Text> cases[] = {{51, u"a"}, {50, u"b"}, {6, u"b"}, {0, u"c"}, {-5, u"none"}};
    for (const auto& [value, format] : cases) {
        host.set_value(u"limit", Variant::i4(value));
        host.clear_trace();
        const Text chosen = chooseFormat(host.kernel(), ladder);
        EXPECT_EQ(chosen, format) << value;
        const auto rung = std::ranges::find(rungs, chosen, &FormatRung::format);
        // The fallback costs three reads, one for each rung; a chosen rung costs its position plus
        // one, so "b" takes two reads.
        EXPECT_EQ(std::ranges::count(host.trace(), "IDDVariable.Value()"),
                  rung == std::end(rungs) ? 3 : rung - rungs + 1);
    }
}

TEST(Conditions, OperandsThatAreNoNumbersCompareAsTheRulesSay) {
    struct Case {
        Variant value;
        Compare op;
        SHORT constant;
        bool holds;
    };
    // An empty value compares as 0, while null never holds. Strings must parse completely, sign
    // and exponent allowed, so " 2", "" and "inf" fail. A one-byte unsigned value compares by its
    // value, and a null dispatch pointer never holds.
    const Case cases[] = {
        {Variant(), Compare::Equal, 0, true},
        {Variant(), Compare::Greater, -1, true},
        {Variant::null(), Compare::Equal, 0, false},
        {Variant::null(), Compare::Greater, -1, false},
        {Variant::str(u"2"), Compare::Equal, 2, true},
        {Variant::str(u"+2.0e0"), Compare::Equal, 2, true},
        {Variant::str(u" 2"), Compare::Equal, 2, false},
        {Variant::str(u""), Compare::Equal, 0, false},
        {Variant::str(u"inf"), Compare::Greater, 1, false},
        {Variant::r8(2.0), Compare::Equal, 2, true},
        {Variant::ui1(3), Compare::Greater, 2, true},
        {Variant::dispatch(nullptr), Compare::Equal, 0, false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(compares(cases[i].value, cases[i].op, cases[i].constant), cases[i].holds) << i;
}

// ---------------------------------------------------------------------------------------
// Validity by the scaling method.

TEST_F(FamilyVariable, FactorsAreValidOnlyForTheirScalingMethod) {
    struct Case {
        // With no value stored yet, the method counts as 0.
        std::optional<LONG> method;  // none: no value stored (counts as 0)
        bool hzrate, p_u, u_p;
    };
    // Methods 0, 1 and 2 make only their own factor valid; any other method (3, 255) leaves all
    // three valid.
    const Case cases[] = {
        {std::nullopt, true, false, false},  // first: nothing stored yet
        {0, true, false, false},
        {1, false, true, false},
        {2, false, false, true},
        {3, true, true, true},
        {255, true, true, true},
    };
    for (const Case& c : cases) {
        if (c.method) set(kScaling, Variant::i4(*c.method));
        const std::pair<shell::VarBuilder, bool> builds[] = {{boundVariable(u"mass_flow_hzrate"), c.hzrate},
                                                             {boundVariable(u"mass_flow_p_u"), c.p_u},
                                                             {boundVariable(u"mass_flow_u_p"), c.u_p}};
        for (const auto& [builder, valid] : builds) {
            // Reset to true before each build, so a false result must have been written by the
            // builder itself.
            var->validity = VARIANT_TRUE;
            ASSERT_EQ(build(builder), S_OK);
            EXPECT_EQ(var->validity == VARIANT_TRUE, valid) << c.method.value_or(-1);
            // Every one of these builds reads the scaling method exactly twice.
            EXPECT_EQ(reads(kScaling), 2);
        }
    }
    // The frequency factor never touches its validity.
    var->validity = VARIANT_FALSE;
    ASSERT_EQ(build(boundVariable(u"mass_flow_hzfreq")), S_OK);
    EXPECT_EQ(var->validity, VARIANT_FALSE);
    EXPECT_EQ(reads(kScaling), 0);
    EXPECT_EQ(
        std::ranges::count_if(host.trace(), [](const std::string& l) { return l.starts_with("IDDVariable.Validity"); }),
        0);
}

// ---------------------------------------------------------------------------------------
// Through the package: twins, copied tables, collections.

class Package : public PackageTest {
protected:
    // Clears the trace, has the package compute the named variable and returns only the package's
    // calls.
    std::vector<std::string> traceOf(const char* name) {
        host->clear_trace();
        EXPECT_EQ(host->compute(KindVariable, from_utf8(name)), S_OK) << name;
        return packageCalls(*host);
    }
    Variable& variable(const char* name) const { return *host->find<Variable>(from_utf8(name)); }
};

TEST_F(Package, EachTwinBuildsAsItsBase) {
    // A fixed limit makes the ladder choose the same formats for a twin and its base.
    host->set_value(u"mass_flow_upper_sensor_limit", Variant::r8(250));
    const std::pair<const char*, const char*> twins[] = {
        {"mass_flow_analog_value_1", "mass_flow_analog_value"},
        {"mass_flow_percent_range_1", "mass_flow_percent_range"},
        {"temp_analog_value_1", "temp_analog_value"},
        {"temp_percent_range_1", "temp_percent_range"},
        {"mass_flow_upper_range_value_1", "mass_flow_upper_range_value"},
        {"mass_flow_lower_range_value_1", "mass_flow_lower_range_value"},
        {"temp_upper_range_value_1", "temp_upper_range_value"},
        {"temp_lower_range_value_1", "temp_lower_range_value"},
        {"mass_flow_additional_analog_damping_1", "mass_flow_additional_analog_damping"},
        {"temp_additional_analog_damping_1", "mass_flow_additional_analog_damping"},
        {"temp_additional_analog_damping", "mass_flow_additional_analog_damping"},
        {"temp_analog_upper_limit", "mass_flow_analog_upper_limit"},
        {"temp_analog_lower_limit", "mass_flow_analog_lower_limit"},
    };
    for (const auto& [twin, base] : twins) {
        const auto baseTrace = traceOf(base);
        // The base's build computed the items both read; the twin's finds them kept.
        EXPECT_EQ(joinedWithoutNumbers(traceOf(twin)), joinedWithoutNumbers(baseTrace)) << twin;
        EXPECT_EQ(variable(twin).label.view(), variable(base).label.view()) << twin;
        EXPECT_EQ(impl<VarType>(variable(twin).type)->display_format.view(),
                  impl<VarType>(variable(base).type)->display_format.view());
    }
}

// Also checked when units_code was never computed: the copied rows must match the source table in
// its order.
TEST_F(Package, CopiedUnitRowsEqualTheSourceRowsInTheirOrderAlsoWhenTheTableWasNeverComputed) {
    struct Case {
        const char* name;
        std::vector<LONG> codes;
    };
    const Case cases[] = {
        {"mass_flow_digital_units", {70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83, 84, 85, 86, 87, 88, 253}},
        {"temp_digital_units", {32, 33, 34, 35}},
    };
    for (const Case& c : cases) {
        const auto trace = traceOf(c.name);
        auto& var = variable(c.name);
        auto& type = *impl<VarType>(var.type);
        std::vector<LONG> stored;
        for (const std::string& line : trace)
            if (line.starts_with("IDDVarType.EnumEntry(") && line.find(", DDEnumEntry#") != line.npos)
                stored.push_back(std::stol(line.substr(21)));
        EXPECT_EQ(stored, c.codes) << c.name;
        // The highest code is the last one copied, 253 for mass flow and 35 for temperature.
        EXPECT_EQ(type.max_enum_value, c.codes.back());
        EXPECT_EQ(type.enum_entries.size(), c.codes.size());
        for (LONG code : c.codes) {
            const auto row = std::ranges::find(kUnitsCodeRows, code, &EnumRow::value);
            ASSERT_NE(row, std::end(kUnitsCodeRows)) << code;
            auto* entry = impl<EnumEntry>(type.enum_entries.at(code));
            EXPECT_EQ(entry->description.view(), row->description) << code;
            // Help must be set to an empty string, not left null.
            EXPECT_FALSE(entry->help.is_null());
            EXPECT_EQ(entry->help.view(), u"") << code;
        }
        // units_code is referenced once for each copied row.
        EXPECT_EQ(std::ranges::count(trace, "IDDItemRef.Init(\"units_code\", 0)"), std::ptrdiff_t(c.codes.size()));
        auto* actions = impl<RefList>(var.edit_actions);
        ASSERT_NE(actions, nullptr);
        ASSERT_EQ(actions->entries.size(), 1u);
        EXPECT_EQ(refName(actions->entries[0].get()), "must_send_units");
        EXPECT_EQ(impl<ItemRef>(actions->entries[0])->kind, KindMethod);
        // A rebuild attaches a new list of one.
        traceOf(c.name);
        EXPECT_NE(var.edit_actions.get(), actions);
        EXPECT_EQ(impl<RefList>(var.edit_actions)->entries.size(), 1u);
    }
    // The transfer function copies its one row in the same way.
    traceOf("zdv_transfer_function");
    auto& tf = *impl<VarType>(variable("zdv_transfer_function").type);
    ASSERT_EQ(tf.enum_entries.size(), 1u);
    EXPECT_EQ(impl<EnumEntry>(tf.enum_entries.at(0))->description.view(),
              std::ranges::find(kTransferFunctionCodeRows, 0, &EnumRow::value)->description);
    EXPECT_TRUE(variable("zdv_transfer_function").help.is_null());
}

// Enumerations whose rows come from the builder itself. Their traces contain no `IKernel.` call,
// so nothing is read from other items.
TEST_F(Package, OwnEnumerationsHoldTheirRowsOnly) {
    struct Case {
        const char* name;
        std::vector<LONG> values;
        LONG highest;
        bool writable;
    };
    const Case cases[] = {
        {"met_direct", {0, 1, 2, 3, 4, 5}, 5, true},
        {"output_opt_brd", {0, 1, 2, 3, 4, 5, 7}, 7, false},
        {"totctl", {1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}, 20, true},
        {"current_ed_curve", {0, 1, 2, 3, 4, 5}, 5, true},
        {"analog_units", {39}, 39, true},
        {"alarm_select", {0, 1, 251, 253}, 253, false},
    };
    for (const Case& c : cases) {
        traceOf(c.name);
        auto& var = variable(c.name);
        auto& type = *impl<VarType>(var.type);
        std::vector<LONG> held;
        for (const auto& [value, entry] : type.enum_entries) held.push_back(value);
        EXPECT_EQ(held, c.values) << c.name;
        EXPECT_EQ(type.max_enum_value, c.highest) << c.name;
        EXPECT_EQ(var.handling[HandlingWrite] == VARIANT_TRUE, c.writable) << c.name;
        EXPECT_EQ(std::ranges::count_if(host->trace(), [](const std::string& l) { return l.starts_with("IKernel."); }),
                  0)
            << c.name;
    }
    auto description = [&](const char* name, LONG value) {
        return to_utf8(impl<EnumEntry>(impl<VarType>(variable(name).type)->enum_entries.at(value))->description.view());
    };
    EXPECT_EQ(description("output_opt_brd", 7), "Orvik");
    // Different values may share one description, as 13 and 8 do here.
    EXPECT_EQ(description("totctl", 13), description("totctl", 8));
    EXPECT_EQ(description("totctl", 16), description("totctl", 14));
    EXPECT_EQ(description("analog_units", 39), "mA|kt|.b.mA.e.");
}

TEST_F(Package, FeatureKeyAndSerialNumber) {
    traceOf("feature_key");
    auto& bits = *impl<VarType>(variable("feature_key").type);
    // A bit enumeration of size 2 holding masks 1, 8, 16 and 32, none of them a status class, and
    // it cannot be written.
    EXPECT_EQ(bits.kind, TypeBitEnumerated);
    EXPECT_EQ(bits.size, 2);
    EXPECT_EQ(bits.max_bit_value, 32);
    std::vector<LONG> masks;
    for (const auto& [mask, entry] : bits.bit_entries) {
        masks.push_back(mask);
        EXPECT_FALSE(impl<BitEnumEntry>(entry)->status_class);
    }
    EXPECT_EQ(masks, (std::vector<LONG>{1, 8, 16, 32}));
    EXPECT_EQ(variable("feature_key").handling[HandlingWrite], VARIANT_FALSE);

    const auto trace = traceOf("serial_number");
    auto& type = *impl<VarType>(variable("serial_number").type);
    EXPECT_EQ(type.kind, TypeUnsigned);
    EXPECT_EQ(type.size, 3);
    EXPECT_EQ(type.display_format.view(), u"8d");
    EXPECT_EQ(type.edit_format.view(), u"8d");
    // Ends with "8d" for both formats, yet the trace shows exactly one display-format call with
    // "%G" and no float type created.
    EXPECT_EQ(std::ranges::count(trace, "IDDVarType.DisplayFormat(\"%G\")"), 1);
    EXPECT_EQ(std::ranges::count(trace, "Create(DDFloatType)#1"), 0);
}

// The collections, with the member table written out here as the DD gives it.
struct MemberRow {
    const char* member;
    // The columns follow the order of `names` in the collection test below.
    const char* items[4];  // mass_flow, mass_flow_sv, temperature, temperature_sv; "" where none
};
// Rows are in member order; a column with "" has no such member, so that collection skips the row.
const MemberRow kMemberTable[] = {
    {"DIGITAL_UNITS",
     {"mass_flow_digital_units", "mass_flow_digital_units", "temp_digital_units", "temp_digital_units"}},
    {"DIGITAL_VALUE",
     {"mass_flow_digital_value", "mass_flow_digital_value", "temp_digital_value", "temp_digital_value"}},
    {"DIGITAL_CUTOFF", {"mass_flow_digital_cutoff", "mass_flow_digital_cutoff", "unknown_float", "unknown_float"}},
    {"DAMPING_VALUE",
     {"mass_flow_digital_damping", "mass_flow_digital_damping", "temp_digital_damping", "temp_digital_damping"}},
    {"SENSOR_SERIAL_NUMBER", {"serial_number", "serial_number", "serial_number", "serial_number"}},
    {"SENSOR_UNITS",
     {"mass_flow_digital_units", "mass_flow_digital_units", "temp_digital_units", "temp_digital_units"}},
    {"UPPER_SENSOR_LIMIT",
     {"mass_flow_upper_sensor_limit", "mass_flow_upper_sensor_limit", "temp_upper_sensor_limit",
      "temp_upper_sensor_limit"}},
    {"LOWER_SENSOR_LIMIT",
     {"mass_flow_lower_sensor_limit", "mass_flow_lower_sensor_limit", "temp_lower_sensor_limit",
      "temp_lower_sensor_limit"}},
    {"MINIMUM_SPAN", {"mass_flow_minimum_span", "mass_flow_minimum_span", "temp_minimum_span", "temp_minimum_span"}},
    {"ANALOG_UNITS", {"analog_units", "analog_units", "analog_units", "analog_units"}},
    {"ANALOG_VALUE",
     {"mass_flow_analog_value", "mass_flow_analog_value_1", "temp_analog_value", "temp_analog_value_1"}},
    {"ANALOG_DAMPING",
     {"mass_flow_additional_analog_damping", "mass_flow_additional_analog_damping_1", "temp_additional_analog_damping",
      "temp_additional_analog_damping_1"}},
    {"UPPER_ENDPOINT_VALUE",
     {"mass_flow_analog_upper_limit", "mass_flow_analog_upper_limit", "temp_analog_upper_limit",
      "temp_analog_upper_limit"}},
    {"LOWER_ENDPOINT_VALUE",
     {"mass_flow_analog_lower_limit", "mass_flow_analog_lower_limit", "temp_analog_lower_limit",
      "temp_analog_lower_limit"}},
    {"UPPER_RANGE_VALUE",
     {"mass_flow_upper_range_value", "mass_flow_upper_range_value_1", "temp_upper_range_value",
      "temp_upper_range_value_1"}},
    {"LOWER_RANGE_VALUE",
     {"mass_flow_lower_range_value", "mass_flow_lower_range_value_1", "temp_lower_range_value",
      "temp_lower_range_value_1"}},
    {"RANGE_UNITS", {"mass_flow_digital_units", "mass_flow_digital_units", "temp_digital_units", "temp_digital_units"}},
    {"PERCENT_RANGE",
     {"mass_flow_percent_range", "mass_flow_percent_range_1", "temp_percent_range", "temp_percent_range_1"}},
    {"ALARM_CODE", {"alarm_select", "alarm_select", "alarm_select", "alarm_select"}},
    {"TRANSFER_FUNCTION",
     {"zdv_transfer_function", "zdv_transfer_function", "zdv_transfer_function", "zdv_transfer_function"}},
    {"AO1_CUTOFF", {"ma_1_cutoff", "ma_1_cutoff", "unknown_float", "unknown_float"}},
    {"AO2_CUTOFF", {"ma_2_cutoff", "ma_2_cutoff", "unknown_float", "unknown_float"}},
    {"HZFREQ", {"mass_flow_hzfreq", "mass_flow_hzfreq", "", ""}},
    {"HZRATE", {"mass_flow_hzrate", "mass_flow_hzrate", "", ""}},
    {"PULSES_UNIT", {"mass_flow_p_u", "mass_flow_p_u", "", ""}},
    {"UNITS_PULSE", {"mass_flow_u_p", "mass_flow_u_p", "", ""}},
};

TEST_F(Package, CollectionsHoldTheirMembersInOrderAndARebuildReplacesThem) {
    const char* names[] = {"mass_flow", "mass_flow_sv", "temperature", "temperature_sv"};
    for (int column = 0; column < 4; ++column) {
        const std::u16string name = from_utf8(names[column]);
        // Builds each collection twice. The trace is cleared before each build, so the checks
        // below see only the second build.
        for (int build = 0; build < 2; ++build) {
            host->clear_trace();
            ASSERT_EQ(host->compute(KindCollection, name), S_OK);
        }
        // The trace of the second build, line by line.
        auto& collection = *host->find<refhost::Collection>(name);
        auto& list = *impl<MemberList>(collection.members);
        ExpectedTrace e;
        e.call("IDDItemCollection.Label(" + quoted(collection.label.view()) + ")");
        e.call("IDDItemCollection.Members(DDMemberList#" + std::to_string(e.create("DDMemberList")) + ")");
        std::size_t n = 0;
        for (const MemberRow& row : kMemberTable) {
            // An empty entry means this collection has no such member, so neither the trace nor
            // the list advances.
            if (!*row.items[column]) continue;
            // Stops before reading past the end of the list when a collection holds fewer members
            // than the table.
            ASSERT_LT(n, list.entries.size()) << names[column];
            auto& member = *impl<Member>(list.entries[n++]);
            const int m = e.create("DDMember");
            e.call("IDDMember.Name(\"" + std::string(row.member) + "\")");
            const int ref = e.create("DDItemRef");
            e.call("IDDItemRef.Init(\"" + std::string(row.items[column]) + "\", 0)");
            e.call("IDDMember.Reference(DDItemRef#" + std::to_string(ref) + ")");
            e.call("IDDMember.Description(" + quoted(member.description.view()) + ")");
            e.call("IDDMember.Help(\"\")");
            e.call("IDDItemCollection.Members()");
            e.call("IDDMemberList.Add(DDMember#" + std::to_string(m) + ")");
            EXPECT_EQ(to_utf8(member.name.view()), row.member);
            EXPECT_EQ(refName(member.reference.get()), row.items[column]);
            // Each member's help is set to an empty string, not left null.
            EXPECT_FALSE(member.help.is_null());
        }
        EXPECT_EQ(list.entries.size(), n) << names[column];
        EXPECT_EQ(host->trace(), e.lines) << names[column];
    }
    auto description = [&](const char* collection, std::size_t i) {
        auto& list = *impl<MemberList>(host->find<refhost::Collection>(from_utf8(collection))->members);
        return to_utf8(impl<Member>(list.entries[i])->description.view());
    };
    EXPECT_EQ(description("mass_flow", 0), "Unit|fr|Unité|de|Phys.Einheit");
    EXPECT_EQ(description("mass_flow_sv", 0), "Unit|fr|Unité phys|de|Phys.Einheit|kt|tanni");
    EXPECT_EQ(description("temperature", 0), "Unit|fr|Unité|de|Phys.Einheit");
    EXPECT_EQ(description("temperature_sv", 0), "Unit|fr|Unité phys|de|Phys.Einheit|kt|tanni");
    // Index 20 is AO1_CUTOFF in the table order; the descriptions differ between collections even
    // for the same member.
    EXPECT_EQ(description("mass_flow", 1), "");
    EXPECT_EQ(description("mass_flow_sv", 20), "AO cutoff|de|Schleichmenge Strom|fr|coup bas débit SA");
    EXPECT_EQ(description("temperature", 20), "AO1 cutoff");
    EXPECT_EQ(description("temperature_sv", 20), "AO1 cutoff");
    EXPECT_EQ(description("temperature", 21), "AO2 cutoff");
    // Members naming one variable each hold a reference of their own.
    auto& mf = *impl<MemberList>(host->find<refhost::Collection>(u"mass_flow")->members);
    // Members 0 and 5 (DIGITAL_UNITS and SENSOR_UNITS) both name mass_flow_digital_units, but each
    // has its own reference object.
    EXPECT_NE(impl<Member>(mf.entries[0])->reference.get(), impl<Member>(mf.entries[5])->reference.get());
}

}  // namespace
