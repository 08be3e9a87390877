// The gas standard volume and live zero flow variables and collections: each builder's steps,
// the ladders on their operands, the scaling validity, the copied unit rows, the twins and
// the collections, and what the transmitter variable arrays reach through them.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "items/bindings.h"
#include "items/standard/code_tables_data.h"
#include "package_build.h"
#include "reference_world.h"
#include "tests/support/host_test.h"
#include "variable_build.h"

using namespace refhost;

namespace {

using GasLiveZero = PackageBuild;

// Name prefixes of the two flow families; every FamilyRow suffix is appended to each to name a
// variable.
const std::string kGas = "gas_vol_flow";
const std::string kLiveZero = "live_zero_vol_flow";
// Gas first, then live zero; the loops below build and check every row for both families in this
// order.
const std::string kFamilies[] = {kGas, kLiveZero};

// Expected step sequences, in traced order. Value variables have no help and no edit step.
const std::vector<std::string> kValue = {"class", "label", "type", "display", "handling"};
// Read-only variables add help but have no edit step.
const std::vector<std::string> kReadOnly = {"help", "class", "label", "type", "display", "handling"};
// Settable variables add an edit step after display.
const std::vector<std::string> kSettable = {"help", "class", "label", "type", "display", "edit", "handling"};
// kSettable with a unit step after class.
const std::vector<std::string> kWithUnit = {"help", "class", "unit", "label", "type", "display", "edit", "handling"};
// Like kWithUnit but without edit; the percent-range rows use it.
const std::vector<std::string> kPercent = {"help", "class", "unit", "label", "type", "display", "handling"};
// kWithUnit preceded by a validity step; the scaling test below expects that step to come first in
// the trace.
const std::vector<std::string> kScaled = {"validity", "help",    "class", "unit",    "label",
                                          "type",     "display", "edit",  "handling"};
// Total and inventory units: no display, no edit and, unlike the flow families' units row, no
// actions step.
const std::vector<std::string> kUnits = {"help", "class", "label", "type", "handling"};

// One flow family's variables by suffix: steps, class flags, writable, and a fixed display
// format ("" where a ladder gives it).
struct FamilyRow {
    // Appended to each name in kFamilies.
    const char* suffix;
    std::vector<std::string> steps;
    // Class flag values expected from the class step, passed through unchanged into StepCase.
    std::vector<LONG> classes;
    bool writable;
    // An empty string means a ladder sets the format, and the display check below skips the row.
    const char* display;
};
// Twenty-two rows. Each "_1" row repeats its base row's steps, classes, writability and display.
// _hzrate is kScaled without the unit step and has no fixed display.
const FamilyRow kFamilyRows[] = {
    {"_digital_units", {"help", "class", "label", "type", "handling", "actions"}, {2}, true, ""},
    {"_digital_value", kValue, {9, 0}, false, ""},
    {"_digital_cutoff", kSettable, {0}, true, ""},
    {"_analog_value", kValue, {9, 4}, true, "4.2f"},
    {"_analog_upper_limit", kReadOnly, {4}, false, "4.2f"},
    {"_analog_lower_limit", kReadOnly, {4}, false, "4.2f"},
    {"_additional_analog_damping", kWithUnit, {2}, true, "4.2f"},
    {"_percent_range", kPercent, {2, 9}, false, "4.2f"},
    {"_upper_range_value", kSettable, {2}, true, ""},
    {"_lower_range_value", kSettable, {2}, true, ""},
    {"_analog_value_1", kValue, {9, 4}, true, "4.2f"},
    {"_additional_analog_damping_1", kWithUnit, {2}, true, "4.2f"},
    {"_percent_range_1", kPercent, {2, 9}, false, "4.2f"},
    {"_upper_range_value_1", kSettable, {2}, true, ""},
    {"_lower_range_value_1", kSettable, {2}, true, ""},
    {"_upper_sensor_limit", kReadOnly, {0}, false, "10.4f"},
    {"_lower_sensor_limit", kReadOnly, {0}, false, "10.4f"},
    {"_minimum_span", kReadOnly, {0}, false, "10.4f"},
    {"_hzfreq", kScaled, {5}, true, "8.2f"},
    {"_hzrate", {"validity", "help", "class", "label", "type", "display", "edit", "handling"}, {5}, true, ""},
    {"_p_u", kScaled, {5}, true, "8.3f"},
    {"_u_p", kScaled, {5}, true, "8.6f"},
};

// Multilingual texts put English before the first '|', so "Gas Vol flo|de|..." gives "Gas Vol
// flo". Without a '|', find returns npos and substr keeps the whole text.
std::string englishPart(std::u16string_view text) {
    const std::string all = to_utf8(text);
    return all.substr(0, all.find('|'));
}

TEST_F(GasLiveZero, EachVariableRunsItsStepsInItsOrder) {
    // Fourteen fixed cases for the configuration and total variables. The two families' rows are
    // appended below, 58 cases in all.
    std::vector<StepCase> cases = {
        {"varEnable_GSV", {"label", "class", "type", "handling"}, {8}, true},
        {"varGas_Density", {"label", "class", "type", "unit", "handling"}, {8}, true},
        {"varSpecial_Units_Conversion_Number", {"label", "class", "type", "handling"}, {8}, true},
        {"varSpecial_Units_Vol_Flow_String", {"label", "class", "type", "handling"}, {8}, true},
        {"varSpecial_Units_Vol_Total_String", {"label", "class", "type", "handling"}, {8}, true},
        {"varGas_Standard_Volume_Cutoff", {"label", "class", "type", "handling"}, {8}, true},
        {"varGas_Standard_Volume_Flow_Unit", {"label", "class", "type", "handling"}, {8}, true},
        {"varGas_Standard_Volume_Total_and_Inventory_Unit", {"label", "class", "type", "handling"}, {8}, false},
        {"varSpecial_Units_Base_Volume_Flow_Units_Code", {"label", "class", "type", "handling"}, {8}, true},
        {"varSpecial_Units_Base_Volume_Time_Units_Code", {"class", "label", "type", "handling"}, {8}, true},
        {"gas_std_vtot_digital_units", kUnits, {2}, false},
        {"gas_std_vinv_digital_units", kUnits, {2}, false},
        {"gas_std_vtot_digital_value", kValue, {9, 0}, false},
        {"gas_std_vinv_digital_value", kValue, {9, 0}, false},
    };
    std::vector<std::string> names;  // keeps the family names alive for the cases
    // Cases keep c_str() pointers into names, so the 2 * 22 slots are reserved up front; a
    // reallocation in the loop could move strings the earlier pointers refer to.
    names.reserve(std::size(kFamilies) * std::size(kFamilyRows));
    for (const std::string& family : kFamilies)
        for (const FamilyRow& row : kFamilyRows) {
            // For example, "gas_vol_flow" + "_hzfreq" gives "gas_vol_flow_hzfreq".
            names.push_back(family + row.suffix);
            cases.push_back({names.back().c_str(), row.steps, row.classes, row.writable});
        }
    // Runs only after every case is in place, so that names no longer grows.
    checkSteps(cases);
    for (const std::string& family : kFamilies)
        for (const FamilyRow& row : kFamilyRows) {
            // Skips the rows whose format comes from a ladder; those are checked by the ladder
            // tests.
            if (!*row.display) continue;
            const std::string name = family + row.suffix;
            // As throughout this file, the name is traced before its built item is queried.
            traceOf(name);
            EXPECT_EQ(display(name), row.display) << name;
        }
    // Types and units of the configuration: an enumeration, floats with their defaults, ASCII texts.
    for (const char* name : {"varEnable_GSV", "varGas_Density", "varSpecial_Units_Vol_Flow_String"}) traceOf(name);
    // A two-entry enumeration whose highest value is 1.
    EXPECT_EQ(type("varEnable_GSV").kind, TypeEnumerated);
    EXPECT_EQ(type("varEnable_GSV").max_enum_value, 1);
    // Entry descriptions keep English first, then |de| and |fr|.
    EXPECT_EQ(to_utf8(impl<EnumEntry>(type("varEnable_GSV").enum_entries.at(0))->description.view()),
              "Disabled|de|nicht aktiv|fr|Désactivé");
    EXPECT_EQ(to_utf8(impl<EnumEntry>(type("varEnable_GSV").enum_entries.at(1))->description.view()),
              "Enabled|de|aktiv|fr|Activé");
    EXPECT_EQ(display("varGas_Density"), "%G");
    // The constant unit has its own language order, fr before de, plus a kt part.
    EXPECT_EQ(to_utf8(variable("varGas_Density").constant_unit.view()), "g/Cucm|fr|g/cm3|de|g/cm3|kt|.b.g/cm3.e.");
    EXPECT_EQ(type("varSpecial_Units_Vol_Flow_String").kind, TypeAscii);
    // Eight-character ASCII text.
    EXPECT_EQ(type("varSpecial_Units_Vol_Flow_String").size, 8);
    // This matches varGas_Density's step list, which has no help step.
    EXPECT_TRUE(variable("varGas_Density").help.is_null());
}

// The label of each variable, by its English part, enough to catch a row given to the wrong item.
TEST_F(GasLiveZero, EachVariableCarriesItsOwnLabel) {
    // A std::map, so the names are checked in alphabetical order. Only the English parts are
    // compared, and the live zero family's rows carry "Mass flo" labels.
    const std::map<std::string, std::string> labels = {
        {"varEnable_GSV", "Enable GSV"},
        {"varGas_Density", "Gas Density"},
        {"varSpecial_Units_Conversion_Number", "Gas Vol flo conv factr"},
        {"varSpecial_Units_Vol_Flow_String", "Gas Vol flo text"},
        {"varSpecial_Units_Vol_Total_String", "Gas Vol totl text"},
        {"varGas_Standard_Volume_Cutoff", "Gas Vol flo Cutoff"},
        {"varGas_Standard_Volume_Flow_Unit", "Gas Vol flo unit"},
        {"varGas_Standard_Volume_Total_and_Inventory_Unit", "Gas Vol flo tot inv unit"},
        {"varSpecial_Units_Base_Volume_Flow_Units_Code", "Base vol unit"},
        {"varSpecial_Units_Base_Volume_Time_Units_Code", "Base vol time"},
        {"gas_vol_flow_digital_units", "Gas Vol flo unit"},
        {"gas_vol_flow_digital_value", "Gas Vol flo"},
        {"gas_vol_flow_digital_cutoff", "Gas Vol flo Cutoff"},
        {"gas_vol_flow_analog_value", "Gas Vol flo"},
        {"gas_vol_flow_analog_value_1", "Vol flo anlog valu"},
        {"gas_vol_flow_percent_range", "Vol flo % rnge"},
        {"gas_vol_flow_percent_range_1", "Vol flo % rnge"},
        {"gas_vol_flow_upper_range_value", "Vol flo URV"},
        {"gas_vol_flow_lower_range_value_1", "Vol flo LRV"},
        {"gas_vol_flow_upper_sensor_limit", "Vol flo URL"},
        {"gas_vol_flow_lower_sensor_limit", "Vol flo LRL"},
        {"gas_vol_flow_minimum_span", "Vol flo min span"},
        {"gas_std_vtot_digital_units", "Gas Vol flo tot inv unit"},
        {"gas_std_vinv_digital_units", "Vol flo totl unit"},
        {"gas_std_vtot_digital_value", "Gas Vol totl"},
        {"gas_std_vinv_digital_value", "Gas Vol inventory"},
        {"live_zero_vol_flow_digital_units", "Live Zero unit"},
        {"live_zero_vol_flow_digital_value", "Live Zero"},
        {"live_zero_vol_flow_digital_cutoff", "Mass flo cutoff"},
        {"live_zero_vol_flow_analog_value", "Mass flo anlog valu"},
        {"live_zero_vol_flow_analog_value_1", "Mass flo anlog valu"},
        {"live_zero_vol_flow_percent_range", "Mass flo % rnge"},
        {"live_zero_vol_flow_percent_range_1", "Vol flo % rnge"},
        {"live_zero_vol_flow_upper_range_value_1", "Mass flo URV"},
        {"live_zero_vol_flow_lower_range_value", "Mass flo LRV"},
        {"live_zero_vol_flow_upper_sensor_limit", "Mass flo URL"},
        {"live_zero_vol_flow_lower_sensor_limit", "Mass flo LRL"},
        {"live_zero_vol_flow_minimum_span", "Mass flo min span"},
        {"live_zero_vol_flow_u_p", "Units/Pulse"},
    };
    for (const auto& [name, label] : labels) {
        // The variable is built before its label is read.
        traceOf(name);
        // Comparing only the English part keeps translation changes out of this check; a few full
        // texts are checked below.
        EXPECT_EQ(englishPart(variable(name).label.view()), label) << name;
    }
    // Texts whose blanks or order of languages the device gives so.
    EXPECT_EQ(to_utf8(variable("varSpecial_Units_Vol_Total_String").label.view()),
              "Gas Vol totl text|de|Gas Vol SumZähler Text |fr|Symbole tot vol gaz");
    // The blank right after "|de|" is part of the expected text.
    EXPECT_EQ(to_utf8(variable("varSpecial_Units_Base_Volume_Flow_Units_Code").label.view()),
              "Base vol unit|de| Grundeinheit Vol.|fr|Unt de base vol");
    // Here fr comes before de, followed by a kt part.
    EXPECT_EQ(to_utf8(variable("gas_std_vinv_digital_units").label.view()),
              "Vol flo totl unit|fr|Unité total en vol|de|Volumen total|kt|taiseki ryuuryou to-taru tanni");
    // Only the first 40 characters of the help are compared.
    EXPECT_EQ(to_utf8(variable("live_zero_vol_flow_digital_cutoff").help.view()).substr(0, 40),
              "The volume flow rate below which the fre");
    // The two families' cutoffs carry identical help, compared in full.
    EXPECT_EQ(variable("live_zero_vol_flow_digital_cutoff").help.view(),
              variable("gas_vol_flow_digital_cutoff").help.view());
}

// Every ladder at its boundaries, its operand read afresh at each rung: the live zero flow's
// on the mass flow limit but for its rate factor, every gas ladder on the volume flow limit.
TEST_F(GasLiveZero, LaddersFollowTheirOperands) {
    // Twelve operand values with the format each should give. The values 1000.5, 1000, 100, 10 and
    // 1.5 land on .1f to .4f. The values 1, zero, a negative, null, a non-numeric string and an
    // empty Variant all fall through to .5f. The string "250" gives .2f, the same as 1000. The
    // last field is 4 in every fall-through case.
    const auto cases = [](const char* operand) {
        return std::vector<LadderCase>{
            {operand, Variant::r8(1000.5), ".1f", 1},  {operand, Variant::i4(1000), ".2f", 2},
            {operand, Variant::r8(100), ".3f", 3},     {operand, Variant::i2(10), ".4f", 4},
            {operand, Variant::r8(1.5), ".4f", 4},     {operand, Variant::i4(1), ".5f", 4},
            {operand, Variant::r8(0), ".5f", 4},       {operand, Variant::r8(-5), ".5f", 4},
            {operand, Variant::null(), ".5f", 4},      {operand, Variant::str(u"abc"), ".5f", 4},
            {operand, Variant::str(u"250"), ".2f", 2}, {operand, Variant(), ".5f", 4},
        };
    };
    // The live zero ladders read the mass flow limit; live_zero_vol_flow_hzrate is listed with the
    // gas ladders instead.
    checkLadder(cases("mass_flow_upper_sensor_limit"), {"live_zero_vol_flow_digital_value"},
                {"live_zero_vol_flow_digital_cutoff", "live_zero_vol_flow_upper_range_value",
                 "live_zero_vol_flow_lower_range_value", "live_zero_vol_flow_upper_range_value_1",
                 "live_zero_vol_flow_lower_range_value_1"});
    // The gas ladders, including both totals' values, read the volume flow limit.
    checkLadder(cases("vol_flow_upper_sensor_limit"),
                {"gas_vol_flow_digital_value", "gas_std_vtot_digital_value", "gas_std_vinv_digital_value"},
                {"gas_vol_flow_digital_cutoff", "gas_vol_flow_upper_range_value", "gas_vol_flow_lower_range_value",
                 "gas_vol_flow_upper_range_value_1", "gas_vol_flow_lower_range_value_1", "gas_vol_flow_hzrate",
                 "live_zero_vol_flow_hzrate"});
}

TEST_F(GasLiveZero, NoLadderReadsItsOwnFamilysLimit) {
    // 2000 gives .1f by the ladder cases above.
    host->set_value(u"mass_flow_upper_sensor_limit", Variant::r8(2000));
    // 50 gives .3f.
    host->set_value(u"vol_flow_upper_sensor_limit", Variant::r8(50));
    // If a ladder read its own family's limit, 0.5 would give .5f, so none of the formats below
    // can come from these two values.
    host->set_value(u"gas_vol_flow_upper_sensor_limit", Variant::r8(0.5));
    host->set_value(u"live_zero_vol_flow_upper_sensor_limit", Variant::r8(0.5));
    // The live zero range value follows the mass flow limit (.1f). The live zero rate and both gas
    // items follow the volume flow limit (.3f).
    const std::pair<const char*, const char*> formats[] = {
        {"live_zero_vol_flow_upper_range_value_1", ".1f"},
        {"live_zero_vol_flow_hzrate", ".3f"},
        {"gas_vol_flow_upper_range_value_1", ".3f"},
        {"gas_vol_flow_digital_cutoff", ".3f"},
    };
    for (const auto& [name, format] : formats) {
        traceOf(name);
        EXPECT_EQ(display(name), format) << name;
        // The display run and the edit run must both give the same format.
        EXPECT_EQ(edit(name), format) << name;
    }
}

// A cutoff runs its ladder twice: a limit that changes between the runs shows in each format.
TEST_F(GasLiveZero, ACutoffsFormatsComeFromTwoRuns) {
    for (const char* name : {"gas_vol_flow_digital_cutoff", "live_zero_vol_flow_digital_cutoff"}) {
        // Chosen by the name's first letter: 'g' means the gas cutoff on the volume flow limit,
        // anything else the live zero cutoff on the mass flow limit.
        const std::u16string operand =
            name[0] == 'g' ? u"vol_flow_upper_sensor_limit" : u"mass_flow_upper_sensor_limit";
        // 2000 stops the first run at its top rung after a single read, so the next read of the
        // operand starts the second run.
        host->set_value(operand, Variant::r8(2000));
        // The edit run's first reading sees the new limit.
        const std::string init = "IDDItemRef.Init(\"" + to_utf8(operand) + "\", 0)";
        int reads = 0;
        host->set_trace_sink([&](const std::string& line) {
            // The second read of the operand drops the limit to 500, so the edit run sees a value
            // that gives .2f.
            if (line == init && ++reads == 2) host->set_value(operand, Variant::r8(500));
        });
        traceOf(name);
        // The sink captures reads, operand and init by reference, so it is removed before they go
        // out of scope.
        host->set_trace_sink(nullptr);
        // The display comes from 2000 (.1f) and the edit from 500 (.2f).
        EXPECT_EQ(display(name), ".1f") << name;
        EXPECT_EQ(edit(name), ".2f") << name;
    }
}

TEST_F(GasLiveZero, ScalingFactorsAreValidOnlyForTheirScalingMethod) {
    // A scaling method and the expected validity of each of the four scaling items.
    struct Case {
        Variant method;
        bool hzfreq, hzrate, p_u, u_p;
    };
    // Method 0 or an empty Variant makes hzfreq and hzrate valid. Method 1 makes only p_u valid
    // and method 2 only u_p, even as the string "2". Methods 3, 255, "x" and null leave all four
    // valid.
    const Case cases[] = {
        {Variant(), true, true, false, false},           {Variant::i4(0), true, true, false, false},
        {Variant::i2(1), false, false, true, false},     {Variant::i4(2), false, false, false, true},
        {Variant::i4(3), true, true, true, true},        {Variant::i4(255), true, true, true, true},
        {Variant::str(u"2"), false, false, false, true}, {Variant::str(u"x"), true, true, true, true},
        {Variant::null(), true, true, true, true},
    };
    for (const Case& c : cases) {
        // Set once per case; both families' builds read it.
        host->set_value(u"fo_scaling_method", c.method);
        for (const std::string& family : kFamilies) {
            const std::pair<std::string, bool> builds[] = {{family + "_hzfreq", c.hzfreq},
                                                           {family + "_hzrate", c.hzrate},
                                                           {family + "_p_u", c.p_u},
                                                           {family + "_u_p", c.u_p}};
            for (const auto& [name, valid] : builds) {
                const auto trace = traceOf(name);
                EXPECT_EQ(variable(name).validity == VARIANT_TRUE, valid) << name;
                // Every build reads the method exactly twice, whatever the result.
                EXPECT_EQ(std::ranges::count(trace, "IDDItemRef.Init(\"fo_scaling_method\", 0)"), 2) << name;
                // Validity is first set true before any read, so only a later step can clear it.
                EXPECT_EQ(trace.front(), "IDDVariable.Validity(true)") << name;
            }
        }
    }
}

// The last checkUnits field is true only for the two flow families' units, whose row has an
// actions step; the totals use kUnits and have none.
TEST_F(GasLiveZero, UnitRowsAreCopiedFromUnitsCodeInTheirOrder) {
    // Each list gives the expected order of the stored entries, which need not be sorted. For
    // example, volumeFlow starts 26, 15, 130.
    const std::vector<LONG> massFlow = {70, 71, 72, 73, 74, 75, 76, 77, 78, 79,
                                        80, 81, 82, 83, 84, 85, 86, 87, 88, 253};
    const std::vector<LONG> volumeFlow = {26, 15, 130, 27, 28,  131, 19, 29, 22,  16,  136, 235, 23,
                                          24, 17, 138, 25, 137, 18,  30, 31, 132, 133, 134, 135, 253};
    const std::vector<LONG> gasTotal = {40, 41, 42, 43, 112, 46, 110, 111, 113, 124, 166, 167, 168, 253};
    // These are gasTotal's codes without 110, 111, 113, 124 and 253, and with 46 moved before 112,
    // so the order here differs from gasTotal's.
    const std::vector<LONG> baseVolume = {40, 41, 42, 43, 46, 112, 166, 167, 168};
    const std::vector<LONG> baseTime = {51, 50, 52, 53};
    checkUnits({
        {"live_zero_vol_flow_digital_units", massFlow, massFlow, 253, true},
        {"gas_vol_flow_digital_units", volumeFlow, volumeFlow, 253, true},
        {"gas_std_vtot_digital_units", gasTotal, gasTotal, 253, false},
        {"gas_std_vinv_digital_units", gasTotal, gasTotal, 253, false},
    });
    // The selections carry no edit action; check them apart.
    const std::tuple<const char*, std::vector<LONG>, LONG> selections[] = {
        {"varGas_Standard_Volume_Flow_Unit", volumeFlow, 253},
        {"varGas_Standard_Volume_Total_and_Inventory_Unit", gasTotal, 253},
        {"varSpecial_Units_Base_Volume_Flow_Units_Code", baseVolume, 168},
        {"varSpecial_Units_Base_Volume_Time_Units_Code", baseTime, 53},
    };
    for (const auto& [name, codes, highest] : selections) {
        const auto trace = traceOf(name);
        std::vector<LONG> stored;
        // Entry lines naming a DDEnumEntry give the stored codes. substr(21) skips the 21
        // characters of "IDDVarType.EnumEntry(", and stol reads the code up to the comma.
        for (const std::string& line : trace)
            if (line.starts_with("IDDVarType.EnumEntry(") && line.find(", DDEnumEntry#") != line.npos)
                stored.push_back(std::stol(line.substr(21)));
        // The codes must match in both content and order.
        EXPECT_EQ(stored, codes) << name;
        EXPECT_EQ(type(name).max_enum_value, highest) << name;
        // units_code is read once for each copied code.
        EXPECT_EQ(std::ranges::count(trace, "IDDItemRef.Init(\"units_code\", 0)"), std::ptrdiff_t(codes.size()));
        EXPECT_EQ(variable(name).edit_actions, nullptr) << name;
        for (LONG code : codes) {
            // Each code must have a row in kUnitsCodeRows. ASSERT stops here, so the end iterator
            // is never dereferenced.
            const auto row = std::ranges::find(kUnitsCodeRows, code, &EnumRow::value);
            ASSERT_NE(row, std::end(kUnitsCodeRows)) << code;
            EXPECT_EQ(impl<EnumEntry>(type(name).enum_entries.at(code))->description.view(), row->description)
                << name << " " << code;
        }
    }
}

TEST_F(GasLiveZero, EachTwinBuildsAsItsBase) {
    // Set before the builds so both twins of a pair read the same limits.
    host->set_value(u"mass_flow_upper_sensor_limit", Variant::r8(20));
    host->set_value(u"vol_flow_upper_sensor_limit", Variant::r8(200));
    checkTwins({
        {"live_zero_vol_flow_analog_value_1", "live_zero_vol_flow_analog_value"},
        {"live_zero_vol_flow_additional_analog_damping_1", "live_zero_vol_flow_additional_analog_damping"},
        {"live_zero_vol_flow_upper_range_value_1", "live_zero_vol_flow_upper_range_value"},
        {"live_zero_vol_flow_lower_range_value_1", "live_zero_vol_flow_lower_range_value"},
        {"gas_vol_flow_additional_analog_damping_1", "gas_vol_flow_additional_analog_damping"},
        {"gas_vol_flow_percent_range_1", "gas_vol_flow_percent_range"},
        {"gas_vol_flow_upper_range_value_1", "gas_vol_flow_upper_range_value"},
        {"gas_vol_flow_lower_range_value_1", "gas_vol_flow_lower_range_value"},
        // The gas flow's counterparts of the live zero flow's.
        {"gas_vol_flow_additional_analog_damping_1", "live_zero_vol_flow_additional_analog_damping_1"},
        {"gas_vol_flow_percent_range_1", "live_zero_vol_flow_percent_range_1"},
        {"gas_vol_flow_hzfreq", "live_zero_vol_flow_hzfreq"},
        {"gas_vol_flow_hzrate", "live_zero_vol_flow_hzrate"},
        {"gas_vol_flow_p_u", "live_zero_vol_flow_p_u"},
        {"gas_vol_flow_u_p", "live_zero_vol_flow_u_p"},
        {"gas_vol_flow_analog_upper_limit", "live_zero_vol_flow_analog_upper_limit"},
        {"gas_vol_flow_analog_lower_limit", "live_zero_vol_flow_analog_lower_limit"},
        // Built as the volume flow's.
        {"gas_vol_flow_hzfreq", "vol_flow_hzfreq"},
        {"gas_vol_flow_upper_range_value", "vol_flow_upper_range_value"},
        {"gas_vol_flow_lower_range_value", "vol_flow_lower_range_value"},
    });
    // After the twins, the live zero range value reads mass flow 20, which gives .3f by the
    // ladder. The gas one reads volume flow 200, which gives .2f.
    EXPECT_EQ(display("live_zero_vol_flow_upper_range_value_1"), ".3f");
    EXPECT_EQ(display("gas_vol_flow_upper_range_value_1"), ".2f");
}

TEST_F(GasLiveZero, CollectionsHoldTheirMembersInOrder) {
    // Column order of every member row below.
    const std::vector<const char*> names = {"live_Zero",
                                            "live_Zero_SV",
                                            "gas_Standard_Volume_Flow",
                                            "gas_Standard_Volume_Flow_SV",
                                            "gas_Standard_Volume_Total",
                                            "gas_Standard_Volume_Inventory"};
    // The item given where a collection has no real member for a key.
    const char* u = "unknown_float";
    // One row across the six collections: the live zero item for columns 0 and 1, the gas item for
    // 2 and 3, and empty for the two totals.
    const auto flow = [](const char* suffix) {
        static std::vector<std::string> keep;
        keep.push_back(kLiveZero + suffix);
        const char* lz = keep.back().c_str();
        keep.push_back(kGas + suffix);
        const char* gas = keep.back().c_str();
        return std::vector<const char*>{lz, lz, gas, gas, "", ""};
    };
    // The same item in all four flow collections; empty for the totals.
    const auto shared = [](const char* item) { return std::vector<const char*>{item, item, item, item, "", ""}; };
    // Fills the two total columns, 4 and 5.
    const auto withTotals = [](std::vector<const char*> flows, const char* total, const char* inventory) {
        flows[4] = total;
        flows[5] = inventory;
        return flows;
    };
    // Twenty-five member keys. Only the first nine give the totals anything but empty, and only
    // DAMPING_VALUE leaves live zero unknown.
    checkCollections(
        names, {
                   {"DIGITAL_UNITS",
                    withTotals(flow("_digital_units"), "gas_std_vtot_digital_units", "gas_std_vinv_digital_units")},
                   {"DIGITAL_VALUE",
                    withTotals(flow("_digital_value"), "gas_std_vtot_digital_value", "gas_std_vinv_digital_value")},
                   {"DIGITAL_CUTOFF", withTotals(flow("_digital_cutoff"), u, u)},
                   {"DAMPING_VALUE", {u, u, "mass_flow_digital_damping", "mass_flow_digital_damping", u, u}},
                   {"SENSOR_SERIAL_NUMBER",
                    withTotals(shared("serial_number"), "unknown_serial_number", "unknown_serial_number")},
                   {"SENSOR_UNITS",
                    withTotals(flow("_digital_units"), "gas_std_vtot_digital_units", "gas_std_vinv_digital_units")},
                   {"UPPER_SENSOR_LIMIT", withTotals(flow("_upper_sensor_limit"), u, u)},
                   {"LOWER_SENSOR_LIMIT", withTotals(flow("_lower_sensor_limit"), u, u)},
                   {"MINIMUM_SPAN", withTotals(flow("_minimum_span"), u, u)},
                   {"ANALOG_UNITS", shared("analog_units")},
                   {"ANALOG_VALUE", flow("_analog_value")},
                   {"ANALOG_DAMPING", flow("_additional_analog_damping")},
                   {"UPPER_ENDPOINT_VALUE", flow("_analog_upper_limit")},
                   {"LOWER_ENDPOINT_VALUE", flow("_analog_lower_limit")},
                   {"UPPER_RANGE_VALUE", flow("_upper_range_value")},
                   {"LOWER_RANGE_VALUE", flow("_lower_range_value")},
                   {"RANGE_UNITS", flow("_digital_units")},
                   {"PERCENT_RANGE", flow("_percent_range")},
                   {"ALARM_CODE", shared("alarm_select")},
                   {"TRANSFER_FUNCTION", shared("zdv_transfer_function")},
                   {"AO1_CUTOFF", shared("ma_1_cutoff")},
                   {"HZFREQ", flow("_hzfreq")},
                   {"HZRATE", flow("_hzrate")},
                   {"PULSES_UNIT", flow("_p_u")},
                   {"UNITS_PULSE", flow("_u_p")},
               });
    // At description index 1, live_Zero has the mass flow text and the other three flow
    // collections have the volume flow text.
    const std::string kMassFlo = "Mass flo|fr|Débit massique|de|Massefluß";
    const std::string kVolFlo = "Vol flo|fr|Débit volumique|de|Volumenfluß";
    EXPECT_EQ(description("live_Zero", 1), kMassFlo);
    for (const char* name : {"live_Zero_SV", "gas_Standard_Volume_Flow", "gas_Standard_Volume_Flow_SV"})
        EXPECT_EQ(description(name, 1), kVolFlo) << name;
    // The second output's collections equal their bases but for that description.
    for (std::size_t i = 0; i < 25; ++i) {
        // Apart from index 1, live_Zero equals its twin. The gas collection equals live_Zero_SV
        // and its own twin at all 25 indices.
        if (i != 1) {
            EXPECT_EQ(description("live_Zero", i), description("live_Zero_SV", i)) << i;
        }
        EXPECT_EQ(description("gas_Standard_Volume_Flow", i), description("live_Zero_SV", i)) << i;
        EXPECT_EQ(description("gas_Standard_Volume_Flow", i), description("gas_Standard_Volume_Flow_SV", i)) << i;
    }
    for (std::size_t i = 0; i < 9; ++i) {
        // The totals are checked over nine descriptions, empty only at index 1. They equal each
        // other and, except at index 1, live_Zero's.
        EXPECT_EQ(description("gas_Standard_Volume_Total", i).empty(), i == 1) << i;
        EXPECT_EQ(description("gas_Standard_Volume_Total", i), description("gas_Standard_Volume_Inventory", i)) << i;
        if (i != 1) {
            EXPECT_EQ(description("gas_Standard_Volume_Total", i), description("live_Zero", i)) << i;
        }
    }
    // In the list above, the 21st key, index 20, is AO1_CUTOFF.
    EXPECT_EQ(description("live_Zero", 20), "AO cutoff|de|Schleichmenge Strom|fr|coup bas débit SA");
    const std::pair<const char*, const char*> labels[] = {
        {"live_Zero", "Live zero flow|de|Durchfluß mit versetztem Nullpunkt|fr|Débit sous seuil"},
        {"live_Zero_SV", "Live zero flow|de|Durchfluß mit versetztem Nullpunkt|fr|Débit sous seuil"},
        {"gas_Standard_Volume_Flow", "Gas Vol flo|de|Gas Vol Durchfl|fr|Débit vol gaz"},
        {"gas_Standard_Volume_Flow_SV", "Gas Vol flo|de|Gas Vol Durchfl|fr|Débit vol gaz"},
        {"gas_Standard_Volume_Total", "Gas Vol totl|de|Gas Vol SumZähler|fr|Tot par vol gaz"},
        {"gas_Standard_Volume_Inventory", "Gas Vol inventory|de|Gas Vol GesZähler|fr|Tot gén vol gaz"},
    };
    // Labels are compared whole, all languages included.
    for (const auto& [name, text] : labels) EXPECT_EQ(label(name), text) << name;
}

// Codes 62 to 64 and 69 of both transmitter variable arrays name these collections.
TEST_F(GasLiveZero, TransmitterVariablesReachTheseCollections) {
    // Each code maps to the collection named in transmitter_variables and in
    // transmitter_variables_1; codes 63 and 64 name the same collection in both.
    const std::map<SHORT, std::pair<std::string, std::string>> expected = {
        {62, {"gas_Standard_Volume_Flow", "gas_Standard_Volume_Flow_SV"}},
        {63, {"gas_Standard_Volume_Total", "gas_Standard_Volume_Total"}},
        {64, {"gas_Standard_Volume_Inventory", "gas_Standard_Volume_Inventory"}},
        {69, {"live_Zero", "live_Zero_SV"}},
    };
    for (const char16_t* array : {u"transmitter_variables", u"transmitter_variables_1"}) {
        // The array is computed first so that its elements can be read.
        ASSERT_EQ(host->compute(KindArray, array), S_OK);
        std::map<SHORT, std::string> found;
        // Maps each element's index to the name of the item its reference points to.
        for (const auto& e : impl<ArrayElementList>(host->find<Array>(array)->elements)->entries)
            found[impl<ArrayElement>(e)->index] = refName(impl<ArrayElement>(e)->reference.get());
        for (const auto& [code, names] : expected) {
            // Compares text, not pointers, to pick which of the pair applies.
            const std::string& name =
                array == std::u16string_view(u"transmitter_variables") ? names.first : names.second;
            // A missing code inserts and returns an empty name, so it fails here rather than
            // throwing.
            EXPECT_EQ(found[code], name) << code;
            EXPECT_EQ(host->compute(KindCollection, from_utf8(name)), S_OK) << name;
            // Each named collection must compute and have a member list.
            EXPECT_NE(host->find<refhost::Collection>(from_utf8(name))->members, nullptr) << name;
        }
    }
}

// A kernel that knows none of the operands or units_code: the builds that read one end with
// E_POINTER; those that read nothing complete.
class GasLiveZeroWithoutOperands : public HostTest {};

TEST_F(GasLiveZeroWithoutOperands, BuildsThatReadAnOperandEndWithEPointer) {
    // Classes are registered, but no operand or units_code values are set, unlike in the
    // PackageBuild tests.
    ASSERT_EQ(host->register_classes(), S_OK);
    ReferenceWorld world(*host);
    // Units, values, range values and scaling items all read an operand or units_code and fail.
    // The enable switch and the minimum span read neither and succeed.
    const std::pair<const char*, HRESULT> cases[] = {
        {"live_zero_vol_flow_digital_units", E_POINTER},
        {"live_zero_vol_flow_digital_value", E_POINTER},
        {"gas_vol_flow_upper_range_value_1", E_POINTER},
        {"gas_vol_flow_hzfreq", E_POINTER},
        {"gas_std_vinv_digital_units", E_POINTER},
        {"varSpecial_Units_Base_Volume_Time_Units_Code", E_POINTER},
        {"varEnable_GSV", S_OK},
        {"live_zero_vol_flow_minimum_span", S_OK},
    };
    for (const auto& [name, code] : cases) {
        Variable& var = world.variable(from_utf8(name));
        // The build's HRESULT is compared directly.
        EXPECT_EQ(build(*host, boundVariable(from_utf8(name)), var), code) << name;
    }
}

}  // namespace
