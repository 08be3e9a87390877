// The enhanced density quantities, the concentration and the frequency input: each builder's
// steps, the density ladder, the copied unit rows, the twins, the collections against their
// bases, and what the transmitter variable arrays reach through them.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "package_build.h"
#include "reference_world.h"
#include "variable_build.h"

using namespace refhost;

namespace {

using EnhancedDensity = PackageBuild;

// The three quantity prefixes, in the order the collection checks expect. own() and density()
// below lay them out as slots 0 to 5 of every member list, each quantity's base collection
// followed by its _sv one.
const char* const kQuantities[] = {"ed_dens_ref", "ed_dens_sgu", "ed_dens_baume"};

// Each step list names a builder's steps in the order a variable runs them. kValue has no help
// step, so a variable built from it ends with null help, as fi_total_digital_value shows below.
const std::vector<std::string> kValue = {"class", "label", "type", "display", "handling"};
// kReadOnly and kRange hold the same six steps. Rows use one or the other by kind of variable, and
// either compares the same.
const std::vector<std::string> kReadOnly = {"help", "class", "label", "type", "display", "handling"};
// kSettable adds an edit step after display. Only the digital cutoffs use it, and they take both
// formats from ladder runs rather than from a fixed format.
const std::vector<std::string> kSettable = {"help", "class", "label", "type", "display", "edit", "handling"};
const std::vector<std::string> kRange = {"help", "class", "label", "type", "display", "handling"};
// kPercent runs a unit step after class. The percent range twin built from it carries the constant
// unit "%" checked below.
const std::vector<std::string> kPercent = {"help", "class", "unit", "label", "type", "display", "handling"};
// kUnits has no display step, so unit rows leave display and edit as "" and the format checks skip
// them.
const std::vector<std::string> kUnits = {"help", "class", "label", "type", "handling"};

// A variable's steps, class flags, handling and its fixed display and edit formats ("" where a
// ladder gives them or the variable has none).
struct Row {
    // The full variable name. A StepCase holds its c_str(), so the Row must outlive the check that
    // uses it.
    std::string name;
    std::vector<std::string> steps;
    // Expected class flags. Digital values here take {9, 0}, analog values {9, 4}, and limits,
    // ranges and units single flags.
    std::vector<LONG> classes;
    // Whether the build ends with the write flag set.
    bool writable;
    // Expected display format. The check tests only the first character, so "" skips the
    // comparison.
    const char* display;
    // Expected edit format, skipped on "" in the same way as display.
    const char* edit;
};

// Builds 50 rows: 14 fixed ones, 6 concentration rows for each of the base and its _1 twin (12),
// then 8 rows per density quantity (24). The vector is returned by value, so the caller owns the
// strings whose c_str() the step cases point into.
std::vector<Row> rows() {
    std::vector<Row> out = {
        {"dens_sgu_units", kUnits, {2}, false, "", ""},
        {"dens_baume_units", kUnits, {2}, false, "", ""},
        {"conc_units", {"help", "class", "label", "type", "handling", "actions"}, {2}, true, "", ""},
        {"ed_conc_digital_value",
         {"class", "label", "type", "display", "edit", "handling"},
         {9, 0},
         false,
         "5.4f",
         "5.4f"},
        {"ed_conc_upper_sensor_limit", kReadOnly, {0}, false, "8.2f", "%G"},
        {"ed_conc_lower_sensor_limit", kReadOnly, {0}, false, "8.2f", "%G"},
        {"ed_conc_minimum_span", kReadOnly, {0}, false, "8.2f", "%G"},
        {"fi_flow_units", {"help", "class", "label", "type", "handling", "actions"}, {2}, true, "", ""},
        {"fi_total_units", kUnits, {2}, false, "", ""},
        {"fi_flow_rate_digital_value",
         {"help", "class", "label", "type", "display", "handling"},
         {9, 0},
         false,
         "6.1f",
         "%G"},
        {"fi_flow_rate_analog_value", kValue, {9, 4}, true, "4.2f", "%G"},
        {"fi_flow_rate_analog_value_1", kValue, {9, 4}, true, "4.2f", "%G"},
        {"fi_total_digital_value", kValue, {9, 0}, false, "6.2f", "%G"},
        {"fi_inventory_digital_value", kValue, {9, 0}, false, "6.2f", "%G"},
    };
    // The pass runs once with "" and once with "_1", so a twin row matches its base in steps,
    // classes, write flag and formats and differs only in name, e.g. ed_conc_analog_value_1.
    for (const char* twin : {"", "_1"}) {
        const std::string c = "ed_conc_";
        out.push_back({c + "analog_value" + twin, kValue, {9, 4}, true, "4.2f", "%G"});
        out.push_back({c + "analog_upper_limit" + twin, kReadOnly, {4}, false, "4.2f", "%G"});
        out.push_back({c + "analog_lower_limit" + twin, kReadOnly, {4}, false, "4.2f", "%G"});
        out.push_back({c + "percent_range" + twin, kPercent, {2, 9}, false, "4.2f", "%G"});
        out.push_back({c + "upper_range_value" + twin, kRange, {2}, true, "4.2f", "%G"});
        out.push_back({c + "lower_range_value" + twin, kRange, {2}, true, "4.2f", "%G"});
    }
    // q is copied into a std::string from each prefix so that + can join it with the suffixes.
    for (const std::string q : kQuantities) {
        // The digital value's display is "" because the density ladder picks it; its edit stays
        // "%G".
        out.push_back({q + "_digital_value", kValue, {9, 0}, false, "", "%G"});
        out.push_back({q + "_analog_value", kValue, {9, 4}, true, "4.2f", "%G"});
        out.push_back({q + "_analog_value_1", kValue, {9, 4}, true, "4.2f", "%G"});
        // The cutoff leaves both formats "" since each comes from a ladder run, as
        // ACutoffsFormatsComeFromTwoRuns shows.
        out.push_back({q + "_digital_cutoff", kSettable, {0}, true, "", ""});
        // The damping runs both help and unit steps and fixes both formats at "4.2f", unlike the
        // other rows.
        out.push_back({q + "_digital_damping",
                       {"help", "class", "unit", "label", "type", "display", "edit", "handling"},
                       {2},
                       true,
                       "4.2f",
                       "4.2f"});
        out.push_back({q + "_upper_sensor_limit", kReadOnly, {0}, false, "8.2f", "%G"});
        out.push_back({q + "_lower_sensor_limit", kReadOnly, {0}, false, "8.2f", "%G"});
        out.push_back({q + "_minimum_span", kReadOnly, {0}, false, "8.2f", "%G"});
    }
    return out;
}

// Keeps the text before the first '|', the English part of these multilingual strings: "ED
// Concentration|fr|..." gives "ED Concentration". With no '|', find returns npos and substr keeps
// the whole string.
std::string englishPart(std::u16string_view text) {
    const std::string all = to_utf8(text);
    return all.substr(0, all.find('|'));
}

TEST_F(EnhancedDensity, EachVariableRunsItsStepsInItsOrder) {
    // all must stay in scope through checkSteps, because each StepCase holds r.name.c_str() into
    // it.
    const std::vector<Row> all = rows();
    std::vector<StepCase> cases;
    for (const Row& r : all) cases.push_back({r.name.c_str(), r.steps, r.classes, r.writable});
    checkSteps(cases);
    for (const Row& r : all) {
        // traceOf runs the build again before the formats are read, so display and edit reflect
        // that build.
        traceOf(r.name);
        // Only rows with a fixed format are compared. Rows holding "" take theirs from a ladder or
        // have no display step.
        if (*r.display) {
            EXPECT_EQ(display(r.name), r.display) << r.name;
        }
        if (*r.edit) {
            EXPECT_EQ(edit(r.name), r.edit) << r.name;
        }
    }
}

TEST_F(EnhancedDensity, EachVariableCarriesItsOwnLabel) {
    // Only the English part is compared, so variables sharing an English label, such as the three
    // "Dens unit" units, may still differ in other languages.
    const std::map<std::string, std::string> labels = {
        {"ed_dens_ref_digital_value", "ED Dens at Ref"},
        {"ed_dens_ref_analog_value_1", "ED Dens at Ref"},
        {"ed_dens_sgu_digital_value", "ED Dens (SGU)"},
        {"ed_dens_sgu_analog_value", "ED Dens (SGU)"},
        {"ed_dens_baume_digital_value", "ED Dens (Baume)"},
        {"ed_dens_baume_analog_value_1", "ED Dens (Baume)"},
        {"ed_dens_baume_digital_cutoff", "Dens Cutoff"},
        {"ed_dens_sgu_digital_damping", "Dens damp"},
        {"ed_dens_ref_upper_sensor_limit", "Dens URL"},
        {"ed_dens_sgu_lower_sensor_limit", "Dens LRL"},
        {"ed_dens_baume_minimum_span", "Dens min span"},
        {"dens_sgu_units", "Dens unit"},
        {"dens_baume_units", "Dens unit"},
        {"conc_units", "Dens unit"},
        {"ed_conc_digital_value", "ED Concentration"},
        {"ed_conc_analog_value", "ED Concentration"},
        {"ed_conc_upper_sensor_limit", "USL"},
        {"ed_conc_lower_sensor_limit", "LSL"},
        {"ed_conc_minimum_span", "Min span"},
        {"ed_conc_analog_upper_limit_1", "Anlog upr limit"},
        {"ed_conc_analog_lower_limit", "Anlog lor limit"},
        {"ed_conc_percent_range_1", "% rnge"},
        {"ed_conc_upper_range_value", "URV"},
        {"ed_conc_lower_range_value_1", "LRV"},
        {"fi_flow_units", "FI unit"},
        {"fi_total_units", "FI totl unit"},
        {"fi_flow_rate_digital_value", "FI Flow Rate"},
        {"fi_flow_rate_analog_value_1", "FI Flow Rate"},
        {"fi_total_digital_value", "FI Total"},
        {"fi_inventory_digital_value", "FI Inv"},
    };
    // std::map walks the pairs in name order, not the order written above. Each check stands
    // alone, so the order has no effect.
    for (const auto& [name, label] : labels) {
        traceOf(name);
        EXPECT_EQ(englishPart(variable(name).label.view()), label) << name;
    }
    // One label is pinned in full, languages in the order English, French, German.
    EXPECT_EQ(to_utf8(variable("ed_conc_digital_value").label.view()),
              "ED Concentration|fr|Concentration DA|de|ED Konzentration");
    // The unit step of kPercent gives the percent range twin a constant unit of "%".
    EXPECT_EQ(to_utf8(variable("ed_conc_percent_range_1").constant_unit.view()), "%");
    // The two frequency input units give their help's languages in opposite orders.
    const std::string flowHelp = to_utf8(variable("fi_flow_units").help.view());
    const std::string totalHelp = to_utf8(variable("fi_total_units").help.view());
    // In flowHelp "|fr|" comes before "|de|"; in totalHelp the two come in the reverse order.
    EXPECT_LT(flowHelp.find("|fr|"), flowHelp.find("|de|"));
    EXPECT_GT(totalHelp.find("|fr|"), totalHelp.find("|de|"));
    // The whole help text is compared here, not only its English part.
    EXPECT_EQ(variable("conc_units").help.view(), variable("fi_total_units").help.view());
    // fi_total_digital_value runs kValue, which has no help step, so its help stays null.
    EXPECT_TRUE(variable("fi_total_digital_value").help.is_null());
}

// The density ladder, on the density's upper sensor limit for all three quantities.
TEST_F(EnhancedDensity, DensityLadderFollowsTheDensityLimit) {
    // Only dens_upper_sensor_limit drives the three quantities' formats. The quantity limits set
    // next differ from every case value, and the cases show they are never used.
    constexpr const char* kLimit = "dens_upper_sensor_limit";
    // The ref limit of 0.5 would give ".6f" if it were read, yet the first case, with kLimit at
    // 1000.5, expects ".2f".
    host->set_value(u"ed_dens_ref_upper_sensor_limit", Variant::r8(0.5));
    host->set_value(u"ed_dens_sgu_upper_sensor_limit", Variant::r8(5000));
    // Each case gives a limit value, the expected format and a count that rises from 1 to 4 as the
    // value falls past each bound. The bounds are strict: 1000.5 gives ".2f" but i4(1000) gives
    // ".3f", 100 gives ".4f", 10 and 1.5 give ".5f", and 1 or less gives ".6f". The string "150"
    // compares as 150 and gives ".3f", while empty, null and "abc" fall to ".6f".
    checkLadder(
        {
            {kLimit, Variant::r8(1000.5), ".2f", 1},
            {kLimit, Variant::i4(1000), ".3f", 2},
            {kLimit, Variant::r8(100), ".4f", 3},
            {kLimit, Variant::i2(10), ".5f", 4},
            {kLimit, Variant::r8(1.5), ".5f", 4},
            {kLimit, Variant::i4(1), ".6f", 4},
            {kLimit, Variant::r8(0.5), ".6f", 4},
            {kLimit, Variant::r8(0), ".6f", 4},
            {kLimit, Variant::r8(-3), ".6f", 4},
            {kLimit, Variant(), ".6f", 4},
            {kLimit, Variant::null(), ".6f", 4},
            {kLimit, Variant::str(u"abc"), ".6f", 4},
            {kLimit, Variant::str(u"150"), ".3f", 2},
        },
        {"ed_dens_ref_digital_value", "ed_dens_sgu_digital_value", "ed_dens_baume_digital_value"},
        {"ed_dens_ref_digital_cutoff", "ed_dens_sgu_digital_cutoff", "ed_dens_baume_digital_cutoff"});
}

// A cutoff runs its ladder twice: a limit that changes between the runs shows in each format.
TEST_F(EnhancedDensity, ACutoffsFormatsComeFromTwoRuns) {
    // At 2000 the first run stops at its first rung: one read, then ".2f".
    host->set_value(u"dens_upper_sensor_limit", Variant::r8(2000));
    int reads = 0;
    // The sink sees every trace line the host emits while it is set.
    host->set_trace_sink([&](const std::string& line) {
        // reads is raised only for a matching Init line, because && skips the increment otherwise.
        // The second such read starts the second run, and setting 50 there makes that run read 50,
        // which is above 10 but not above 100, so ".4f".
        if (line == "IDDItemRef.Init(\"dens_upper_sensor_limit\", 0)" && ++reads == 2)
            host->set_value(u"dens_upper_sensor_limit", Variant::r8(50));
    });
    traceOf("ed_dens_baume_digital_cutoff");
    // The sink captures reads by reference, so it is cleared before the checks and before reads
    // goes out of scope.
    host->set_trace_sink(nullptr);
    // Display is fixed by the first run, with 2000, and edit by the second, with 50.
    EXPECT_EQ(display("ed_dens_baume_digital_cutoff"), ".2f");
    EXPECT_EQ(edit("ed_dens_baume_digital_cutoff"), ".4f");
}

TEST_F(EnhancedDensity, UnitRowsAreCopiedFromUnitsCodeInTheirOrder) {
    // The expected unit codes in the order they are copied: 45 for flow, 13 for total and 9 for
    // concentration, each list ending in 253.
    const std::vector<LONG> flow = {70,  71, 72, 73, 74,  75, 76,  77, 78, 79,  80,  81,  82,  83,  84,
                                    85,  86, 87, 88, 26,  15, 130, 27, 28, 131, 19,  29,  22,  16,  136,
                                    235, 23, 24, 17, 138, 25, 137, 18, 30, 31,  132, 133, 134, 135, 253};
    const std::vector<LONG> total = {40, 41, 42, 43, 112, 46, 60, 61, 62, 63, 64, 65, 253};
    // Each checkUnits row gives a name, two code lists, a code equal to the last entry of its
    // first list, and a flag that is true just for conc_units and fi_flow_units, the two unit rows
    // with an actions step that rows() marks writable. dens_sgu_units has an empty second list,
    // while dens_baume_units repeats {102}.
    const std::vector<LONG> concentration = {100, 101, 105, 106, 107, 108, 109, 160, 253};
    // The first build of a unit variable computes units_code on the way.
    checkUnits({
        {"conc_units", concentration, concentration, 253, true},
        {"dens_baume_units", {102}, {102}, 102, false},
        {"dens_sgu_units", {90}, {}, 90, false},
        {"fi_flow_units", flow, flow, 253, true},
        {"fi_total_units", total, total, 253, false},
    });
    // The entry is found by code 90 among the type's enum entries, and its description has English
    // and French parts only.
    EXPECT_EQ(to_utf8(impl<EnumEntry>(type("dens_sgu_units").enum_entries.at(90))->description.view()), "SGU|fr|DENS");
}

TEST_F(EnhancedDensity, EachTwinBuildsAsItsBase) {
    // 20 is above 10 but not above 100, so the cutoffs land on ".4f", which is checked at the end.
    host->set_value(u"dens_upper_sensor_limit", Variant::r8(20));
    // Each pair holds the twin first and its base second.
    std::vector<std::pair<std::string, std::string>> pairs = {
        {"ed_conc_analog_value_1", "ed_conc_analog_value"},
        {"ed_conc_analog_upper_limit_1", "ed_conc_analog_upper_limit"},
        {"ed_conc_analog_lower_limit_1", "ed_conc_analog_lower_limit"},
        {"ed_conc_percent_range_1", "ed_conc_percent_range"},
        {"ed_conc_upper_range_value_1", "ed_conc_upper_range_value"},
        {"ed_conc_lower_range_value_1", "ed_conc_lower_range_value"},
        {"fi_flow_rate_analog_value_1", "fi_flow_rate_analog_value"},
        // Built as other families' items are.
        {"ed_conc_analog_upper_limit", "dens_analog_upper_limit"},
        {"ed_conc_lower_sensor_limit", "pres_lower_sensor_limit"},
    };
    // Each quantity's cutoff, damping, limits and span as the density's.
    for (const std::string q : kQuantities) {
        // Each quantity's second analog value twins its first.
        pairs.push_back({q + "_analog_value_1", q + "_analog_value"});
        // Each suffix maps the quantity's item to the density's, e.g. ed_dens_sgu_digital_cutoff
        // to dens_digital_cutoff. With the analog pair, the loop adds 18 pairs.
        for (const char* suffix :
             {"_digital_cutoff", "_digital_damping", "_upper_sensor_limit", "_lower_sensor_limit", "_minimum_span"})
            pairs.push_back({q + suffix, "dens" + std::string(suffix)});
    }
    // twins holds c_str() pointers into pairs, so pairs takes no more entries after this.
    std::vector<std::pair<const char*, const char*>> twins;
    for (const auto& [twin, base] : pairs) twins.push_back({twin.c_str(), base.c_str()});
    checkTwins(twins);
    EXPECT_EQ(display("ed_dens_sgu_digital_cutoff"), ".4f");
}

TEST_F(EnhancedDensity, CollectionsHoldTheirMembersInOrder) {
    const char* u = "unknown_float";
    // Eight collections, each base before its _sv. Every member list below has one entry per
    // collection in this order.
    const std::vector<const char*> names = {"ed_dens_ref",   "ed_dens_ref_sv",   "ed_dens_sgu", "ed_dens_sgu_sv",
                                            "ed_dens_baume", "ed_dens_baume_sv", "ed_conc",     "ed_conc_sv"};
    // A quantity's _sv collection names the same unit variable as its base, and the ref pair uses
    // the density's own digital units.
    const auto units =
        std::vector<const char*>{"dens_digital_units", "dens_digital_units", "dens_sgu_units", "dens_sgu_units",
                                 "dens_baume_units",   "dens_baume_units",   "conc_units",     "conc_units"};
    // Puts quantity plus suffix twice per quantity, once for the base and once for the _sv slot,
    // then the two concentration entries: own("_digital_cutoff", u, u) gives ref, ref, sgu, sgu,
    // baume, baume, u, u. keep is static and grows with every call, holding the strings whose
    // pointers are returned.
    const auto own = [](const char* suffix, const char* concentration, const char* concentrationSv) {
        static std::vector<std::string> keep;
        std::vector<const char*> out;
        for (const std::string q : kQuantities) {
            keep.push_back(q + suffix);
            out.push_back(keep.back().c_str());
            out.push_back(keep.back().c_str());
        }
        out.push_back(concentration);
        out.push_back(concentrationSv);
        return out;
    };
    // All three quantities name the density's item and its sv partner, and the concentration pair
    // follows.
    const auto density = [](const char* item, const char* sv, const char* concentration, const char* concentrationSv) {
        std::vector<const char*> out;
        for (int i = 0; i < 3; ++i) out.insert(out.end(), {item, sv});
        out.insert(out.end(), {concentration, concentrationSv});
        return out;
    };
    // Eight copies of one item, one per collection.
    const auto all = [](const char* item) { return std::vector<const char*>(8, item); };
    // Static, so its c_str() pointers stay valid through checkCollections.
    static const std::vector<std::string> analog1 = {"ed_dens_ref_analog_value_1", "ed_dens_sgu_analog_value_1",
                                                     "ed_dens_baume_analog_value_1"};
    std::vector<const char*> analog = own("_analog_value", "ed_conc_analog_value", "ed_conc_analog_value_1");
    // Slot 2i+1 is quantity i's _sv collection and takes the _1 analog value: i = 1 puts
    // ed_dens_sgu_analog_value_1 in slot 3, for ed_dens_sgu_sv.
    for (int i = 0; i < 3; ++i) analog[2 * i + 1] = analog1[i].c_str();
    // Twenty-two member keys are given. The description loop below covers indexes 1 to 21 of the
    // same 22 members.
    checkCollections(
        names,
        {
            {"DIGITAL_UNITS", units},
            {"DIGITAL_VALUE", own("_digital_value", "ed_conc_digital_value", "ed_conc_digital_value")},
            {"DIGITAL_CUTOFF", own("_digital_cutoff", u, u)},
            {"DAMPING_VALUE", {"ed_dens_ref_digital_damping", "ed_dens_ref_digital_damping", u, u, u, u, u, u}},
            {"SENSOR_SERIAL_NUMBER", all("serial_number")},
            {"SENSOR_UNITS", units},
            {"UPPER_SENSOR_LIMIT",
             own("_upper_sensor_limit", "ed_conc_upper_sensor_limit", "ed_conc_upper_sensor_limit")},
            {"LOWER_SENSOR_LIMIT",
             own("_lower_sensor_limit", "ed_conc_lower_sensor_limit", "ed_conc_lower_sensor_limit")},
            {"MINIMUM_SPAN", own("_minimum_span", "ed_conc_minimum_span", "ed_conc_minimum_span")},
            {"ANALOG_UNITS", all("analog_units")},
            {"ANALOG_VALUE", analog},
            {"ANALOG_DAMPING", density("dens_additional_analog_damping", "dens_additional_analog_damping_1", u, u)},
            {"UPPER_ENDPOINT_VALUE", density("dens_analog_upper_limit", "dens_analog_upper_limit",
                                             "ed_conc_analog_upper_limit", "ed_conc_analog_upper_limit_1")},
            {"LOWER_ENDPOINT_VALUE", density("dens_analog_lower_limit", "dens_analog_lower_limit",
                                             "ed_conc_analog_lower_limit", "ed_conc_analog_lower_limit_1")},
            {"UPPER_RANGE_VALUE", density("dens_upper_range_value", "dens_upper_range_value_1",
                                          "ed_conc_upper_range_value", "ed_conc_upper_range_value_1")},
            {"LOWER_RANGE_VALUE", density("dens_lower_range_value", "dens_lower_range_value_1",
                                          "ed_conc_lower_range_value", "ed_conc_lower_range_value_1")},
            {"RANGE_UNITS", units},
            {"PERCENT_RANGE",
             density("dens_percent_range", "dens_percent_range_1", "ed_conc_percent_range", "ed_conc_percent_range_1")},
            {"ALARM_CODE", all("alarm_select")},
            {"TRANSFER_FUNCTION", all("zdv_transfer_function")},
            {"AO1_CUTOFF", all(u)},
            {"AO2_CUTOFF", all(u)},
        });
    // Every member described as the density's collections describe it, but the secondary
    // variable's density units.
    for (const char* name : names) {
        // True only for the three ed_dens_*_sv names. ed_conc_sv ends in _sv but starts with
        // ed_conc, so it is compared as a base collection.
        const bool svDensity = std::string(name).ends_with("_sv") && !std::string(name).starts_with("ed_conc");
        // Member 0 is the one description that differs between the two forms: the sv form reads
        // "Unité phys" in French and adds a further language part.
        EXPECT_EQ(description(name, 0),
                  svDensity ? "Unit|fr|Unité phys|de|Phys.Einheit|kt|tanni" : "Unit|fr|Unité|de|Phys.Einheit")
            << name;
        // The reference collection is computed before its descriptions are read, and ASSERT ends
        // the test if it fails, so no comparison runs against an unbuilt collection.
        ASSERT_EQ(host->compute(KindCollection, svDensity ? u"density_sv" : u"density"), S_OK);
        // Indexes 1 to 21 cover every member other than 0 of the 22.
        for (std::size_t i = 1; i < 22; ++i)
            EXPECT_EQ(description(name, i), description(svDensity ? "density_sv" : "density", i)) << name << i;
    }
    // Each collection carries its quantity's full label. ed_conc's matches the full label of
    // ed_conc_digital_value checked earlier.
    const std::pair<const char*, const char*> labels[] = {
        {"ed_dens_ref_sv", "ED Dens at Ref|fr|Masse vol Tref DA|de|ED Ref Dichte"},
        {"ed_dens_sgu", "ED Dens (SGU)|fr|Densité DA|de|ED Dichte (SGU)"},
        {"ed_dens_baume_sv", "ED Dens (Baume)|fr|Deg Baumé DA|de|ED Dichte (Baume)"},
        {"ed_conc", "ED Concentration|fr|Concentration DA|de|ED Konzentration"},
    };
    for (const auto& [name, text] : labels) EXPECT_EQ(label(name), text) << name;
}

TEST_F(EnhancedDensity, FrequencyInputCollectionsHoldTheirMembersInOrder) {
    // Returns the mass flow item for both the base and the sv slot, or the base and its _1 twin
    // when twin is true. keep is static, so the returned pointers point into strings kept after
    // the call.
    const auto mass = [](const char* suffix, bool twin) {
        static std::vector<std::string> keep;
        keep.push_back(std::string("mass_flow_") + suffix);
        const char* base = keep.back().c_str();
        keep.push_back(std::string("mass_flow_") + suffix + "_1");
        return std::vector<const char*>{base, twin ? keep.back().c_str() : base};
    };
    // The same item for the base and the sv collection.
    const auto both = [](const char* item) { return std::vector<const char*>{item, item}; };
    const char* u = "unknown_float";
    // Two collections with 26 keys: the 22 density keys plus the four frequency output keys. The
    // mass flow supplies the limits, dampings, endpoints and ranges.
    checkCollections({"fi_flow_rate", "fi_flow_rate_sv"},
                     {
                         {"DIGITAL_UNITS", both("fi_flow_units")},
                         {"DIGITAL_VALUE", both("fi_flow_rate_digital_value")},
                         {"DIGITAL_CUTOFF", both(u)},
                         {"DAMPING_VALUE", both(u)},
                         {"SENSOR_SERIAL_NUMBER", both("serial_number")},
                         {"SENSOR_UNITS", both("fi_flow_units")},
                         {"UPPER_SENSOR_LIMIT", mass("upper_sensor_limit", false)},
                         {"LOWER_SENSOR_LIMIT", mass("lower_sensor_limit", false)},
                         {"MINIMUM_SPAN", mass("minimum_span", false)},
                         {"ANALOG_UNITS", both("analog_units")},
                         {"ANALOG_VALUE", {"fi_flow_rate_analog_value", "fi_flow_rate_analog_value_1"}},
                         {"ANALOG_DAMPING", mass("additional_analog_damping", true)},
                         {"UPPER_ENDPOINT_VALUE", mass("analog_upper_limit", false)},
                         {"LOWER_ENDPOINT_VALUE", mass("analog_lower_limit", false)},
                         {"UPPER_RANGE_VALUE", mass("upper_range_value", true)},
                         {"LOWER_RANGE_VALUE", mass("lower_range_value", true)},
                         {"RANGE_UNITS", both("conc_units")},
                         {"PERCENT_RANGE", mass("percent_range", true)},
                         {"ALARM_CODE", both("alarm_select")},
                         {"TRANSFER_FUNCTION", both("zdv_transfer_function")},
                         {"AO1_CUTOFF", both("ma_1_cutoff")},
                         {"AO2_CUTOFF", both("ma_2_cutoff")},
                         {"HZFREQ", mass("hzfreq", false)},
                         {"HZRATE", mass("hzrate", false)},
                         {"PULSES_UNIT", mass("p_u", false)},
                         {"UNITS_PULSE", mass("u_p", false)},
                     });
    // Nine keys each. none_collection names unknown items for everything but its serial number,
    // while the two totals name unknown_serial_number.
    checkCollections({"fi_total", "fi_inventory", "none_collection"},
                     {
                         {"DIGITAL_UNITS", {"fi_total_units", "fi_total_units", "unknown_units"}},
                         {"DIGITAL_VALUE", {"fi_total_digital_value", "fi_inventory_digital_value", u}},
                         {"DIGITAL_CUTOFF", {u, u, u}},
                         {"DAMPING_VALUE", {u, u, u}},
                         {"SENSOR_SERIAL_NUMBER", {"unknown_serial_number", "unknown_serial_number", "serial_number"}},
                         {"SENSOR_UNITS", {"fi_total_units", "fi_total_units", "unknown_units"}},
                         {"UPPER_SENSOR_LIMIT", {u, u, u}},
                         {"LOWER_SENSOR_LIMIT", {u, u, u}},
                         {"MINIMUM_SPAN", {u, u, u}},
                     });
    // The flow rate is described as the mass flow's collections describe it, but the secondary
    // variable's units; the totals as the mass total's.
    ASSERT_EQ(host->compute(KindCollection, u"mass_flow"), S_OK);
    // Both mass collections are computed first, since their descriptions serve as the reference
    // below.
    ASSERT_EQ(host->compute(KindCollection, u"mass_total"), S_OK);
    EXPECT_EQ(description("fi_flow_rate", 0), "Unit|fr|Unité|de|Phys.Einheit");
    // Only member 0 takes the secondary variable's units description.
    EXPECT_EQ(description("fi_flow_rate_sv", 0), "Unit|fr|Unité phys|de|Phys.Einheit|kt|tanni");
    // Members 1 to 25 are described the same in both, covering all 26 members with index 0.
    for (std::size_t i = 1; i < 26; ++i)
        EXPECT_EQ(description("fi_flow_rate", i), description("fi_flow_rate_sv", i)) << i;
    // Member 1, DIGITAL_VALUE, has an empty description.
    EXPECT_EQ(description("fi_flow_rate", 1), "");
    // Index 20 is AO1_CUTOFF, the 21st key, and index 21 is AO2_CUTOFF. Only the first carries
    // other languages.
    EXPECT_EQ(description("fi_flow_rate", 20), "AO cutoff|de|Schleichmenge Strom|fr|coup bas débit SA");
    EXPECT_EQ(description("fi_flow_rate", 21), "AO2 cutoff");
    for (const char* name : {"fi_total", "fi_inventory", "none_collection"})
        for (std::size_t i = 0; i < 9; ++i) EXPECT_EQ(description(name, i), description("mass_total", i)) << name << i;
    EXPECT_EQ(label("none_collection"), "None|fr|Néant|de|Kein|kt|nasi");
    EXPECT_EQ(label("fi_inventory"), "FI Inv|fr|Total géné E Imp|de|FI Inv");
}

// The transmitter variable arrays name these collections by code, and the dynamic variables
// take the secondary variable's from the second array.
TEST_F(EnhancedDensity, TransmitterVariablesReachTheseCollections) {
    // Maps each code to the collection named in transmitter_variables and in
    // transmitter_variables_1. An empty second name means the code is checked only in the first
    // array and not used for the dynamic variables.
    const std::map<SHORT, std::pair<std::string, std::string>> expected = {
        {21, {"ed_dens_ref", "ed_dens_ref_sv"}},
        {22, {"ed_dens_sgu", "ed_dens_sgu_sv"}},
        {56, {"ed_dens_baume", "ed_dens_baume_sv"}},
        {32, {"ed_conc", "ed_conc_sv"}},
        {91, {"fi_flow_rate", ""}},
        {92, {"fi_total", ""}},
        {93, {"fi_inventory", ""}},
        {251, {"none_collection", ""}},
    };
    for (const char16_t* array : {u"transmitter_variables", u"transmitter_variables_1"}) {
        // Compares by content through the string view, since comparing the two char16_t pointers
        // would compare addresses.
        const bool second = array != std::u16string_view(u"transmitter_variables");
        ASSERT_EQ(host->compute(KindArray, array), S_OK);
        std::map<SHORT, std::string> found;
        // Maps each element's index to the name its reference resolves to.
        for (const auto& e : impl<ArrayElementList>(host->find<Array>(array)->elements)->entries)
            found[impl<ArrayElement>(e)->index] = refName(impl<ArrayElement>(e)->reference.get());
        for (const auto& [code, names] : expected) {
            // In the second array, code 21 expects ed_dens_ref_sv; in the first it expects
            // ed_dens_ref.
            const std::string& name = second && !names.second.empty() ? names.second : names.first;
            // A code with no sv name is skipped in the second array.
            if (second && names.second.empty()) continue;
            // found[code] inserts "" for a code the array lacks, so a missing element fails as an
            // empty name.
            EXPECT_EQ(found[code], name) << code;
            // The named collection must also build and end up with a member list.
            EXPECT_EQ(host->compute(KindCollection, from_utf8(name)), S_OK) << name;
            EXPECT_NE(host->find<refhost::Collection>(from_utf8(name))->members, nullptr) << name;
        }
    }
    // For each code that has an sv name, the code is set as secondary_variable_code and
    // dynamic_variables is rebuilt. Element 2 must then reference the sv collection, e.g. 56 gives
    // ed_dens_baume_sv.
    for (const auto& [code, names] : expected) {
        if (names.second.empty()) continue;
        host->set_value(u"secondary_variable_code", Variant::i2(code));
        ASSERT_EQ(host->compute(KindArray, u"dynamic_variables"), S_OK);
        // found is rebuilt for each code, so earlier codes leave nothing behind.
        std::map<SHORT, std::string> found;
        for (const auto& e : impl<ArrayElementList>(host->find<Array>(u"dynamic_variables")->elements)->entries)
            found[impl<ArrayElement>(e)->index] = refName(impl<ArrayElement>(e)->reference.get());
        EXPECT_EQ(found[2], names.second) << code;
    }
}

}  // namespace
