// The enhanced densities and the concentration: values, limits, units and collections.
#include <algorithm>
#include <map>

#include "package_build.h"
#include "reference_world.h"
#include "variable_build.h"

using namespace refhost;

namespace {

using DensityConcentration = PackageBuild;

// Checks how the package builds the enhanced density and concentration variables, their unit types
// and their collections on the reference host. A table of build steps, classes, formats, labels
// and write handling drives one loop over all the variables. Other tests set
// dens_upper_sensor_limit, whose value selects the density display formats, and check that the _1
// and ed_dens_* twins build as their bases. Collections are checked member by member against the
// standard descriptions, and each _sv collection as its base with twins substituted. A test
// without the fixture uses a bare ReferenceWorld to show that missing items end a build with
// E_POINTER.
const std::vector<std::string> kValue = {"class", "label", "type", "display", "handling"};
const std::vector<std::string> kEdited = {"class", "label", "type", "display", "edit", "handling"};
const std::vector<std::string> kCutoff = {"help", "class", "label", "type", "display", "edit", "handling"};
// Only the damping and percent step lists include a unit step, matching the two constant units
// checked at the end of the first test.
const std::vector<std::string> kDamping = {"help", "class", "unit", "label", "type", "display", "edit", "handling"};
const std::vector<std::string> kLimit = {"help", "class", "label", "type", "display", "handling"};
const std::vector<std::string> kPercent = {"help", "class", "unit", "label", "type", "display", "handling"};

// steps is a reference to one of the namespace-level lists above, so each row shares that list
// rather than owning a copy.
struct VariableRow {
    const char* name;
    const std::vector<std::string>& steps;
    std::vector<LONG> classes;
    bool writable;
    const char* display;
    const char* edit;
    const char* label;
};

constexpr const char* kReference = "ED Dens at Ref|fr|Masse vol Tref DA|de|ED Ref Dichte";
constexpr const char* kSpecificGravity = "ED Dens (SGU)|fr|Densité DA|de|ED Dichte (SGU)";
constexpr const char* kBaume = "ED Dens (Baume)|fr|Deg Baumé DA|de|ED Dichte (Baume)";
constexpr const char* kConcentration = "ED Concentration|fr|Concentration DA|de|ED Konzentration";
constexpr const char* kCutoffLabel = "Dens Cutoff|fr|Seuil coup. Mvol|de|Dichteabbruch";
constexpr const char* kDampingLabel = "Dens damp|fr|Amort masse vol|de|Dämpfgsw.Dichte|kt|mitudo dannpinngu";
constexpr const char* kUpper = "Dens URL|fr|LHE masse vol|de|Max.Meßsp.Dichte|kt|mitudo .b.URL.e.";
constexpr const char* kLower = "Dens LRL|fr|LBE masse vol|de|Min.Meßsp.Dichte|kt|mitudo .b.LRL.e.";
constexpr const char* kSpan = "Dens min span|fr|EMR mini masse vol|de|Min.Meßsp.Dichte|kt|mitudo saisyou supann";
constexpr const char* kAnalogUpper =
    "Anlog upr limit|fr|Limite sup ana|de|Analog Obergr.|kt|anarogu .b.Upper .e.rimiltuto";
constexpr const char* kAnalogLower =
    "Anlog lor limit|fr|Limite inf ana|de|Analog Untergr.|kt|anarogu .b.Lower .e.rimiltuto";
constexpr const char* kPercentLabel = "% rnge|fr|% éch|de|% Meßspanne|kt|% rennzi";
constexpr const char* kUrv = "URV|fr|VHE|de|Meßende|kt|.b.URV.e.";
constexpr const char* kLrv = "LRV|fr|VBE|de|Meßanfang|kt|.b.LRV.e.";

// With the density limit at 150 every ladder gives ".3f".
const VariableRow kVariables[] = {
    {"ed_dens_ref_digital_value", kValue, {9, 0}, false, ".3f", "%G", kReference},
    {"ed_dens_ref_analog_value", kValue, {9, 4}, true, "4.2f", "%G", kReference},
    {"ed_dens_ref_analog_value_1", kValue, {9, 4}, true, "4.2f", "%G", kReference},
    {"ed_dens_ref_digital_cutoff", kCutoff, {0}, true, ".3f", ".3f", kCutoffLabel},
    {"ed_dens_ref_digital_damping", kDamping, {2}, true, "4.2f", "4.2f", kDampingLabel},
    {"ed_dens_sgu_digital_value", kValue, {9, 0}, false, ".3f", "%G", kSpecificGravity},
    {"ed_dens_sgu_analog_value", kValue, {9, 4}, true, "4.2f", "%G", kSpecificGravity},
    {"ed_dens_sgu_analog_value_1", kValue, {9, 4}, true, "4.2f", "%G", kSpecificGravity},
    {"ed_dens_sgu_digital_cutoff", kCutoff, {0}, true, ".3f", ".3f", kCutoffLabel},
    {"ed_dens_sgu_digital_damping", kDamping, {2}, true, "4.2f", "4.2f", kDampingLabel},
    {"ed_dens_baume_digital_value", kValue, {9, 0}, false, ".3f", "%G", kBaume},
    {"ed_dens_baume_analog_value", kValue, {9, 4}, true, "4.2f", "%G", kBaume},
    {"ed_dens_baume_analog_value_1", kValue, {9, 4}, true, "4.2f", "%G", kBaume},
    {"ed_dens_baume_digital_cutoff", kCutoff, {0}, true, ".3f", ".3f", kCutoffLabel},
    {"ed_dens_baume_digital_damping", kDamping, {2}, true, "4.2f", "4.2f", kDampingLabel},
    {"ed_dens_ref_upper_sensor_limit", kLimit, {0}, false, "8.2f", "%G", kUpper},
    {"ed_dens_ref_lower_sensor_limit", kLimit, {0}, false, "8.2f", "%G", kLower},
    {"ed_dens_ref_minimum_span", kLimit, {0}, false, "8.2f", "%G", kSpan},
    {"ed_dens_sgu_upper_sensor_limit", kLimit, {0}, false, "8.2f", "%G", kUpper},
    {"ed_dens_sgu_lower_sensor_limit", kLimit, {0}, false, "8.2f", "%G", kLower},
    {"ed_dens_sgu_minimum_span", kLimit, {0}, false, "8.2f", "%G", kSpan},
    {"ed_dens_baume_upper_sensor_limit", kLimit, {0}, false, "8.2f", "%G", kUpper},
    {"ed_dens_baume_lower_sensor_limit", kLimit, {0}, false, "8.2f", "%G", kLower},
    {"ed_dens_baume_minimum_span", kLimit, {0}, false, "8.2f", "%G", kSpan},
    {"ed_conc_digital_value", kEdited, {9, 0}, false, "5.4f", "5.4f", kConcentration},
    {"ed_conc_upper_sensor_limit", kLimit, {0}, false, "8.2f", "%G", "USL|fr|MaxG|de|Ob.Meßb.grenze|kt|.b.USL.e."},
    {"ed_conc_lower_sensor_limit", kLimit, {0}, false, "8.2f", "%G", "LSL|fr|MinG|de|Unt.Meßb.grenze|kt|.b.LSL.e."},
    {"ed_conc_minimum_span",
     kLimit,
     {0},
     false,
     "8.2f",
     "%G",
     "Min span|fr|EMR mini|de|Min.Meßspanne|kt|saisyou supann"},
    {"ed_conc_analog_value", kValue, {9, 4}, true, "4.2f", "%G", kConcentration},
    {"ed_conc_analog_value_1", kValue, {9, 4}, true, "4.2f", "%G", kConcentration},
    {"ed_conc_analog_upper_limit", kLimit, {4}, false, "4.2f", "%G", kAnalogUpper},
    {"ed_conc_analog_upper_limit_1", kLimit, {4}, false, "4.2f", "%G", kAnalogUpper},
    {"ed_conc_analog_lower_limit", kLimit, {4}, false, "4.2f", "%G", kAnalogLower},
    {"ed_conc_analog_lower_limit_1", kLimit, {4}, false, "4.2f", "%G", kAnalogLower},
    {"ed_conc_percent_range", kPercent, {2, 9}, false, "4.2f", "%G", kPercentLabel},
    {"ed_conc_percent_range_1", kPercent, {2, 9}, false, "4.2f", "%G", kPercentLabel},
    {"ed_conc_upper_range_value", kLimit, {2}, true, "4.2f", "%G", kUrv},
    {"ed_conc_upper_range_value_1", kLimit, {2}, true, "4.2f", "%G", kUrv},
    {"ed_conc_lower_range_value", kLimit, {2}, true, "4.2f", "%G", kLrv},
    {"ed_conc_lower_range_value_1", kLimit, {2}, true, "4.2f", "%G", kLrv},
};

TEST_F(DensityConcentration, EachVariableHasItsTemplateFormatsClassesAndHandling) {
    // With 150 as the limit, every ladder format in the table is ".3f".
    host->set_value(u"dens_upper_sensor_limit", Variant::r8(150));
    for (const VariableRow& row : kVariables) {
        // A write flag held from before is cleared by the build of a read-only variable.
        host->compute(KindVariable, from_utf8(row.name));
        // The flag is set after one compute, so the build inside checkSteps has to clear it for
        // read-only rows.
        variable(row.name).handling[HandlingWrite] = VARIANT_TRUE;
        checkSteps({{row.name, row.steps, row.classes, row.writable}});
        EXPECT_EQ(display(row.name), row.display) << row.name;
        EXPECT_EQ(edit(row.name), row.edit) << row.name;
        EXPECT_EQ(to_utf8(variable(row.name).label.view()), row.label) << row.name;
        EXPECT_EQ(variable(row.name).handling[HandlingWrite] == VARIANT_TRUE, row.writable) << row.name;
        // Help is present exactly when the row's steps begin with "help".
        EXPECT_EQ(variable(row.name).help.is_null(), row.steps.front() != "help") << row.name;
    }
    EXPECT_EQ(to_utf8(variable("ed_conc_percent_range").constant_unit.view()), "%");
    EXPECT_EQ(to_utf8(variable("ed_dens_sgu_digital_damping").constant_unit.view()), "s|kt|.b.s.e.");
}

// The densities' cutoffs, dampings, limits and spans are the density family's; each twin
// builds as its base.
TEST_F(DensityConcentration, EachTwinBuildsAsItsBase) {
    // At 20, the baume cutoff shows ".4f", one digit more than the ".3f" it shows at 150.
    host->set_value(u"dens_upper_sensor_limit", Variant::r8(20));
    const std::vector<std::pair<const char*, const char*>> twins = {
        {"ed_dens_ref_analog_value_1", "ed_dens_ref_analog_value"},
        {"ed_dens_sgu_analog_value_1", "ed_dens_sgu_analog_value"},
        {"ed_dens_baume_analog_value_1", "ed_dens_baume_analog_value"},
        {"ed_conc_analog_value_1", "ed_conc_analog_value"},
        {"ed_conc_analog_upper_limit_1", "ed_conc_analog_upper_limit"},
        {"ed_conc_analog_lower_limit_1", "ed_conc_analog_lower_limit"},
        {"ed_conc_percent_range_1", "ed_conc_percent_range"},
        {"ed_conc_upper_range_value_1", "ed_conc_upper_range_value"},
        {"ed_conc_lower_range_value_1", "ed_conc_lower_range_value"},
        {"ed_conc_analog_upper_limit", "dens_analog_upper_limit"},
        {"ed_conc_analog_lower_limit", "dens_analog_lower_limit"},
    };
    checkTwins(twins);
    // There are 3 × 5 = 15 pairs: each density's cutoff, damping, limits and span must build as
    // the plain dens_ item of the same suffix.
    for (const char* density : {"ed_dens_ref", "ed_dens_sgu", "ed_dens_baume"}) {
        for (const char* own :
             {"_digital_cutoff", "_digital_damping", "_upper_sensor_limit", "_lower_sensor_limit", "_minimum_span"}) {
            const std::string twin = std::string(density) + own;
            const std::string base = std::string("dens") + own;
            checkTwins({{twin.c_str(), base.c_str()}});
        }
    }
    EXPECT_EQ(display("ed_dens_baume_digital_cutoff"), ".4f");
}

// Every density follows the density's limit, never its own.
TEST_F(DensityConcentration, DensityLadder) {
    // Each density's own limit is set far from the tested values, so that a density following its
    // own limit would give the wrong formats.
    for (auto own :
         {u"ed_dens_ref_upper_sensor_limit", u"ed_dens_sgu_upper_sensor_limit", u"ed_dens_baume_upper_sensor_limit"})
        host->set_value(own, Variant::r8(5000));
    checkLadder(thresholdCases("dens_upper_sensor_limit", {".2f", ".3f", ".4f", ".5f", ".6f"}),
                {"ed_dens_ref_digital_value", "ed_dens_sgu_digital_value", "ed_dens_baume_digital_value"},
                {"ed_dens_ref_digital_cutoff", "ed_dens_sgu_digital_cutoff", "ed_dens_baume_digital_cutoff"});
}

TEST_F(DensityConcentration, AFailureInTheCutoffsSecondLadderLeavesTheFirstFormat) {
    // Each case pairs a limit with the number of the GetVariable call that fails. The number grows
    // as the limit falls.
    const std::pair<double, std::size_t> cases[] = {{2000, 2}, {50, 4}, {0, 8}};
    for (const auto& [limit, failing] : cases) {
        host->set_value(u"dens_upper_sensor_limit", Variant::r8(limit));
        host->compute(KindVariable, u"ed_dens_sgu_digital_cutoff");
        // This format, from the build that succeeded, is what must remain after the failing build.
        const std::string first = display("ed_dens_sgu_digital_cutoff");
        host->fail_call(failing, hresult(0x8004ABCDu), "IKernel.GetVariable");
        EXPECT_EQ(host->compute(KindVariable, u"ed_dens_sgu_digital_cutoff"), hresult(0x8004ABCDu)) << limit;
        EXPECT_EQ(display("ed_dens_sgu_digital_cutoff"), first) << limit;
        // The cutoff's edit format is ".3f" in the first test, but here the failed build leaves it
        // at %G.
        EXPECT_EQ(edit("ed_dens_sgu_digital_cutoff"), "%G") << limit;
    }
}

TEST_F(DensityConcentration, UnitRowsAreTheirOwnOrCopiedFromUnitsCodeInTheirOrder) {
    // conc_units and dens_baume_units give the same codes in both lists. dens_sgu_units leaves the
    // second list empty, and its entry 90 has its own description, checked next.
    checkUnits({
        {"conc_units",
         {100, 101, 105, 106, 107, 108, 109, 160, 253},
         {100, 101, 105, 106, 107, 108, 109, 160, 253},
         253,
         true},
        {"dens_baume_units", {102}, {102}, 102, false},
        {"dens_sgu_units", {90}, {}, 90, false},
    });
    EXPECT_EQ(to_utf8(impl<EnumEntry>(type("dens_sgu_units").enum_entries.at(90))->description.view()), "SGU|fr|DENS");
    // The result is discarded. The loop below compares each unit variable's help with
    // dens_digital_units' help.
    traceOf("dens_digital_units");
    for (const char* name : {"conc_units", "dens_baume_units", "dens_sgu_units"}) {
        EXPECT_EQ(to_utf8(variable(name).label.view()), "Dens unit|fr|Unité m vol|de|Einheit Dichte|kt|mitudo tanni");
        EXPECT_EQ(variable(name).help.view(), variable("dens_digital_units").help.view()) << name;
        // Each unit variable's build starts with a Help call.
        EXPECT_TRUE(traceOf(name).front().starts_with("IDDVariable.Help(")) << name;
    }
}

// A kernel that gives no limit, no units_code or no entry for a copied code ends the build
// with E_POINTER.
TEST(DensityConcentrationWithoutItems, MissingItemsEndTheBuildWithEPointer) {
    // The world here is bare, so none of the limit, units_code or copied entries that the builds
    // need can be found.
    Host host;
    ASSERT_EQ(host.register_classes(), S_OK);
    ReferenceWorld world(host);
    auto& var = world.variable(u"built");
    for (const char* name :
         {"ed_dens_ref_digital_value", "ed_dens_baume_digital_cutoff", "dens_baume_units", "conc_units"}) {
        EXPECT_EQ(build<IDDVariable>(host, boundVariable(from_utf8(name)), var), E_POINTER) << name;
        // No Value() call is traced, so each of these builds fails before it reads a value.
        EXPECT_EQ(std::ranges::count(host.trace(), "IDDVariable.Value()"), 0) << name;
    }
    // A units_code that holds only 90: the first copied code finds no entry.
    world.builtVariable(u"units_code", boundVariable(u"dens_sgu_units"));
    for (const char* name : {"dens_baume_units", "conc_units"}) {
        // Read handling is set to false first, so the check after the failed build shows that the
        // handling was left untouched.
        var.handling[HandlingRead] = VARIANT_FALSE;
        EXPECT_EQ(build<IDDVariable>(host, boundVariable(from_utf8(name)), var), E_POINTER) << name;
        EXPECT_EQ(var.handling[HandlingRead], VARIANT_FALSE) << name;
    }
}

// This order is the order of the four items in each row of the table below.
const std::vector<const char*> kCollections = {"ed_dens_ref", "ed_dens_sgu", "ed_dens_baume", "ed_conc"};

// Each row names a member and the item it holds in each collection, in kCollections order.
// unknown_float stands where a quantity has no item of its own for that member.
TEST_F(DensityConcentration, CollectionsHoldTheirMembersInOrder) {
    // clang-format off
    checkCollections(kCollections, {
        {"DIGITAL_UNITS", {"dens_digital_units", "dens_sgu_units", "dens_baume_units", "conc_units"}},
        {"DIGITAL_VALUE", {"ed_dens_ref_digital_value", "ed_dens_sgu_digital_value", "ed_dens_baume_digital_value",
                           "ed_conc_digital_value"}},
        {"DIGITAL_CUTOFF", {"ed_dens_ref_digital_cutoff", "ed_dens_sgu_digital_cutoff", "ed_dens_baume_digital_cutoff",
                            "unknown_float"}},
        {"DAMPING_VALUE", {"ed_dens_ref_digital_damping", "unknown_float", "unknown_float", "unknown_float"}},
        {"SENSOR_SERIAL_NUMBER", {"serial_number", "serial_number", "serial_number", "serial_number"}},
        {"SENSOR_UNITS", {"dens_digital_units", "dens_sgu_units", "dens_baume_units", "conc_units"}},
        {"UPPER_SENSOR_LIMIT", {"ed_dens_ref_upper_sensor_limit", "ed_dens_sgu_upper_sensor_limit",
                                "ed_dens_baume_upper_sensor_limit", "ed_conc_upper_sensor_limit"}},
        {"LOWER_SENSOR_LIMIT", {"ed_dens_ref_lower_sensor_limit", "ed_dens_sgu_lower_sensor_limit",
                                "ed_dens_baume_lower_sensor_limit", "ed_conc_lower_sensor_limit"}},
        {"MINIMUM_SPAN", {"ed_dens_ref_minimum_span", "ed_dens_sgu_minimum_span", "ed_dens_baume_minimum_span",
                          "ed_conc_minimum_span"}},
        {"ANALOG_UNITS", {"analog_units", "analog_units", "analog_units", "analog_units"}},
        {"ANALOG_VALUE", {"ed_dens_ref_analog_value", "ed_dens_sgu_analog_value", "ed_dens_baume_analog_value",
                          "ed_conc_analog_value"}},
        {"ANALOG_DAMPING", {"dens_additional_analog_damping", "dens_additional_analog_damping",
                            "dens_additional_analog_damping", "unknown_float"}},
        {"UPPER_ENDPOINT_VALUE", {"dens_analog_upper_limit", "dens_analog_upper_limit", "dens_analog_upper_limit",
                                  "ed_conc_analog_upper_limit"}},
        {"LOWER_ENDPOINT_VALUE", {"dens_analog_lower_limit", "dens_analog_lower_limit", "dens_analog_lower_limit",
                                  "ed_conc_analog_lower_limit"}},
        {"UPPER_RANGE_VALUE", {"dens_upper_range_value", "dens_upper_range_value", "dens_upper_range_value",
                               "ed_conc_upper_range_value"}},
        {"LOWER_RANGE_VALUE", {"dens_lower_range_value", "dens_lower_range_value", "dens_lower_range_value",
                               "ed_conc_lower_range_value"}},
        {"RANGE_UNITS", {"dens_digital_units", "dens_sgu_units", "dens_baume_units", "conc_units"}},
        {"PERCENT_RANGE", {"dens_percent_range", "dens_percent_range", "dens_percent_range",
                           "ed_conc_percent_range"}},
        {"ALARM_CODE", {"alarm_select", "alarm_select", "alarm_select", "alarm_select"}},
        {"TRANSFER_FUNCTION", {"zdv_transfer_function", "zdv_transfer_function", "zdv_transfer_function",
                               "zdv_transfer_function"}},
        {"AO1_CUTOFF", {"unknown_float", "unknown_float", "unknown_float", "unknown_float"}},
        {"AO2_CUTOFF", {"unknown_float", "unknown_float", "unknown_float", "unknown_float"}},
    });
    // clang-format on
    auto descriptions = kStandardDescriptions;
    // Members are compared by position: index 20 is AO1_CUTOFF, the 21st row, whose description
    // here differs from the standard one.
    descriptions.at(20) = "AO1 cutoff";
    // Each collection's label is the same as the label of its digital value.
    const std::map<std::string, std::string> labels = {
        {"ed_dens_ref", kReference},
        {"ed_dens_sgu", kSpecificGravity},
        {"ed_dens_baume", kBaume},
        {"ed_conc", kConcentration},
    };
    for (const char* name : kCollections) {
        const auto members = membersOf(name);
        for (std::size_t i = 0; i < members.size(); ++i)
            EXPECT_EQ(members[i].description, descriptions[i]) << name << " " << members[i].name;
        EXPECT_EQ(label(name), labels.at(name));
    }
}

// Each second output's collection: its base's label and members but for the second output's
// twins and, in the densities, the digital units' description.
TEST_F(DensityConcentration, SecondOutputCollectionsAreTheirBasesWithTheirTwins) {
    // The densities' second-output collections swap these four members for the _1 items of the
    // dens_ family.
    const std::map<std::string, std::string> densityTwins = {
        {"ANALOG_DAMPING", "dens_additional_analog_damping_1"},
        {"UPPER_RANGE_VALUE", "dens_upper_range_value_1"},
        {"LOWER_RANGE_VALUE", "dens_lower_range_value_1"},
        {"PERCENT_RANGE", "dens_percent_range_1"},
    };
    struct Case {
        const char* base;
        std::map<std::string, std::string> items;
        bool ownUnitsDescription;
    };
    // Each density case adds its own _1 analog value to the shared twin map.
    const auto density = [&](const char* analog) {
        auto items = densityTwins;
        items["ANALOG_VALUE"] = analog;
        return items;
    };
    const Case cases[] = {
        {"ed_dens_ref", density("ed_dens_ref_analog_value_1"), true},
        {"ed_dens_sgu", density("ed_dens_sgu_analog_value_1"), true},
        {"ed_dens_baume", density("ed_dens_baume_analog_value_1"), true},
        {"ed_conc",
         {{"ANALOG_VALUE", "ed_conc_analog_value_1"},
          {"UPPER_ENDPOINT_VALUE", "ed_conc_analog_upper_limit_1"},
          {"LOWER_ENDPOINT_VALUE", "ed_conc_analog_lower_limit_1"},
          {"UPPER_RANGE_VALUE", "ed_conc_upper_range_value_1"},
          {"LOWER_RANGE_VALUE", "ed_conc_lower_range_value_1"},
          {"PERCENT_RANGE", "ed_conc_percent_range_1"}},
         false},
    };
    for (const Case& c : cases) {
        const std::string sv = std::string(c.base) + "_sv";
        auto expected = membersOf(c.base);
        // Member 0, DIGITAL_UNITS, takes a different description in the density _sv collections,
        // but keeps its base's description for concentration.
        if (c.ownUnitsDescription) expected.at(0).description = "Unit|fr|Unité phys|de|Phys.Einheit|kt|tanni";
        std::size_t changed = 0;
        for (auto& m : expected) {
            if (!c.items.contains(m.name)) continue;
            m.item = c.items.at(m.name);
            ++changed;
        }
        // Each twin key must match a member of the base, so a misspelt key fails here instead of
        // passing unchanged.
        EXPECT_EQ(changed, c.items.size()) << sv;
        EXPECT_EQ(membersOf(sv.c_str()), expected) << sv;
        EXPECT_EQ(label(sv.c_str()), label(c.base)) << sv;
    }
}

TEST_F(DensityConcentration, TransmitterVariablesAndTheSecondaryVariableReachTheCollections) {
    // The other three variable codes stay at 0 while the secondary code changes in the loop.
    for (auto code : {u"primary_variable_code", u"tertiary_variable_code", u"fourth_variable_code"})
        host->set_value(code, Variant::i2(0));
    // Each code is paired with the quantity it must select, for example 21 with ed_dens_ref.
    const std::pair<SHORT, const char*> codes[] = {
        {21, "ed_dens_ref"}, {22, "ed_dens_sgu"}, {56, "ed_dens_baume"}, {32, "ed_conc"}};
    for (const auto& [code, quantity] : codes) {
        const std::string analog = std::string(quantity) + "_analog_value";
        EXPECT_EQ(throughArray(u"transmitter_variables", code, u"ANALOG_VALUE"), analog) << code;
        EXPECT_EQ(throughArray(u"transmitter_variables_1", code, u"ANALOG_VALUE"), analog + "_1") << code;
        host->set_value(u"secondary_variable_code", Variant::i2(code));
        // Entry 2 of dynamic_variables follows secondary_variable_code and takes the second
        // output's analog value, the _1 twin.
        EXPECT_EQ(throughArray(u"dynamic_variables", 2, u"ANALOG_VALUE"), analog + "_1") << code;
        // The digital units reached through entry 2 are member 0 of the quantity's _sv collection.
        EXPECT_EQ(throughArray(u"dynamic_variables", 2, u"DIGITAL_UNITS"),
                  membersOf((std::string(quantity) + "_sv").c_str()).at(0).item)
            << code;
    }
    // None of the lookups in the loop may log any message.
    EXPECT_EQ(loggedMessages(*host), std::vector<std::string>{});
}

}  // namespace
