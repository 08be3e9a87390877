/*
 * Checks the enumeration types that the standard code-table builders produce. A parameterised
 * suite runs every entry of kTables through a VariableBuild and compares the stored keys, their
 * storing order, the recorded host trace, the class flags and the binding by name against that
 * entry's runs of codes and highest value. The plain tests then check single rows' multi-language
 * descriptions and helps, the spread of language tags over the units texts, the grouping of the
 * manufacturer rows, and that a failing host call stops a build with that call's code.
 */
#include "items/standard/code_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "items/standard/code_tables_data.h"
#include "variable_build.h"

namespace {

using Runs = std::vector<std::pair<LONG, LONG>>;  // inclusive runs of codes

// Lists every code of the inclusive runs, in run order, so {{1, 6}, {11, 42}} gives 1 to 6
// followed by 11 to 42, 38 codes in all; a run whose first code is above its last adds nothing.
std::vector<LONG> expand(const Runs& runs) {
    std::vector<LONG> codes;
    for (auto [first, last] : runs)
        for (LONG c = first; c <= last; ++c) codes.push_back(c);
    return codes;
}

// One code table's expected shape: the builder under test, the data rows it is built from, the
// runs of its codes and the highest code, which the first test also requires to equal the largest
// expanded code.
struct Table {
    const char* name;
    shell::VarBuilder builder;
    std::span<const EnumRow> rows;
    // For units_code the runs are out of numeric order, so storing order and key order differ, and
    // the tests sort a copy wherever keys are compared.
    Runs codes;  // in the order of storing
    LONG highest;
};

// Each entry becomes one instantiation of the suite; transfer_function_code, for example, expands
// {0, 5}, {230, 233} and {250, 253} to 6 + 4 + 4 = 14 codes with 253 as its highest.
const Table kTables[] = {
    {"unique_device_type_code",
     boundVariable(u"unique_device_type_code"),
     kDeviceTypeCodeRows,
     {{0, 0}, {253, 254}},
     254},
    {"tarnwick_model_code",
     boundVariable(u"tarnwick_model_code"),
     kTarnwickModelCodeRows,
     {{1, 6}, {11, 42}, {45, 45}},
     45},
    {"tarnwick_analytical_model_code",
     boundVariable(u"tarnwick_analytical_model_code"),
     kTarnwickAnalyticalModelCodeRows,
     {{6, 7}, {10, 11}, {20, 21}, {80, 81}},
     81},
    {"brenlow_model_code", boundVariable(u"brenlow_model_code"), kBrenlowModelCodeRows, {{8, 9}, {15, 15}}, 15},
    {"velmora_model_code", boundVariable(u"velmora_model_code"), kVelmoraModelCodeRows, {{65, 65}}, 65},
    {"units_code",
     boundVariable(u"units_code"),
     kUnitsCodeRows,
     {{32, 35},   {1, 14},    {145, 145}, {237, 239}, {15, 19},   {22, 31},   {121, 123}, {130, 138}, {235, 235},
      {20, 21},   {114, 116}, {120, 120}, {40, 43},   {46, 46},   {110, 113}, {124, 124}, {166, 168}, {236, 236},
      {44, 45},   {47, 53},   {60, 65},   {125, 125}, {70, 88},   {90, 100},  {102, 104}, {146, 147}, {54, 55},
      {36, 36},   {58, 58},   {39, 39},   {37, 37},   {163, 163}, {69, 69},   {89, 89},   {126, 126}, {128, 128},
      {164, 165}, {162, 162}, {127, 127}, {129, 129}, {140, 142}, {117, 119}, {38, 38},   {56, 57},   {59, 59},
      {66, 68},   {101, 101}, {105, 109}, {139, 139}, {143, 144}, {148, 149}, {154, 155}, {161, 161}, {169, 169},
      {150, 153}, {160, 160}, {250, 253}},
     253},
    {"transfer_function_code",
     boundVariable(u"transfer_function_code"),
     kTransferFunctionCodeRows,
     {{0, 5}, {230, 233}, {250, 253}},
     253},
    {"material_code",
     boundVariable(u"material_code"),
     kMaterialCodeRows,
     {{0, 28}, {30, 38}, {234, 237}, {239, 239}, {250, 253}},
     253},
    {"alarm_selection_code",
     boundVariable(u"alarm_selection_code"),
     kAlarmSelectionCodeRows,
     {{0, 1}, {239, 239}, {250, 253}},
     253},
    {"write_protect_code", boundVariable(u"write_protect_code"), kWriteProtectCodeRows, {{0, 1}, {250, 253}}, 253},
    {"company_identification_code",
     boundVariable(u"company_identification_code"),
     kCompanyIdentificationCodeRows,
     {{1, 140}, {250, 253}},
     253},
    {"burst_mode_control_code",
     boundVariable(u"burst_mode_control_code"),
     kBurstModeControlCodeRows,
     {{0, 1}, {250, 253}},
     253},
    {"physical_signaling_codes",
     boundVariable(u"physical_signaling_codes"),
     kPhysicalSignalingCodesRows,
     {{0, 3}, {6, 6}},
     6},
    {"flag_assignment", boundVariable(u"flag_assignment"), kFlagAssignmentRows, {{1, 2}, {4, 4}}, 4},
    {"operating_mode_code", boundVariable(u"operating_mode_code"), kOperatingModeCodeRows, {{0, 0}, {250, 253}}, 253},
    {"analog_output_numbers_code",
     boundVariable(u"analog_output_numbers_code"),
     kAnalogOutputNumbersCodeRows,
     {{1, 4}},
     4},
};

// Lets gtest name a failing parameter by its table name instead of printing its bytes.
void PrintTo(const Table& t, std::ostream* os) { *os << t.name; }

// gtest makes a fresh fixture for every test, so each test starts from an unbuilt VariableBuild.
class CodeTable : public ::testing::TestWithParam<Table> {
protected:
    VariableBuild v;
};

TEST_P(CodeTable, HoldsExactlyItsCodesUnderTheirValuesWithItsHighestValue) {
    const Table& t = GetParam();
    // The type must come out with kind 4, size 1 and the table's highest code as its largest
    // enumeration value.
    ASSERT_EQ(v.build(t.builder), S_OK);
    EXPECT_EQ(v.type().kind, 4);
    EXPECT_EQ(v.type().size, 1);
    EXPECT_EQ(v.type().max_enum_value, t.highest);

    std::vector<LONG> expected = expand(t.codes);
    std::ranges::sort(expected);
    std::vector<LONG> stored;
    // The keys are collected in the order enum_entries yields them and compared with the sorted
    // codes, so the test passes only if that order is ascending and no code is missing or extra.
    for (const auto& [key, entry] : v.type().enum_entries) {
        stored.push_back(key);
        auto* e = refhost::impl<refhost::EnumEntry>(entry);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->value, key);
        EXPECT_FALSE(e->description.view().empty()) << key;
        // A help that is set but empty is accepted; only a help left unset fails here.
        EXPECT_FALSE(e->help.is_null()) << "help not set on " << key;
    }
    EXPECT_EQ(stored, expected);
    // Ties the table's own highest value to its runs, so a wrong highest value in kTables cannot
    // pass unnoticed.
    EXPECT_EQ(t.highest, expected.back());
}

TEST_P(CodeTable, StoresOneEntryPerRowInTableOrder) {
    const Table& t = GetParam();
    ASSERT_EQ(v.build(t.builder), S_OK);
    // Compared with the unsorted expansion, so the builder must record entries in the rows' order;
    // for units_code, 32 to 35 come before 1 to 14.
    EXPECT_EQ(v.storedOrder(), expand(t.codes));
}

TEST_P(CodeTable, EndsWithClassFlag12AloneAndSetsNothingElse) {
    // Flags 0 to 12 and two handling entries are set beforehand, so the build must leave flag 12
    // as the only set flag, keep exactly 13 flags, leave handling as it was and leave label and
    // help unset.
    for (LONG i = 0; i <= 12; ++i) v.classes().flags[i] = VARIANT_TRUE;
    v.var->handling = {{0, VARIANT_TRUE}, {1, VARIANT_TRUE}};
    ASSERT_EQ(v.build(GetParam().builder), S_OK);
    EXPECT_EQ(v.classFlagsSet(), std::vector<LONG>{12});
    EXPECT_EQ(v.classes().flags.size(), 13u);
    EXPECT_EQ(v.var->handling, (std::map<LONG, VARIANT_BOOL>{{0, VARIANT_TRUE}, {1, VARIANT_TRUE}}));
    EXPECT_TRUE(v.var->label.is_null());
    EXPECT_TRUE(v.var->help.is_null());
}

TEST_P(CodeTable, TraceFollowsTheRecipe) {
    const Table& t = GetParam();
    ASSERT_EQ(v.build(t.builder), S_OK);
    ExpectedTrace expected;
    // The expected lines are produced from the same rows and highest value, followed by the
    // class-flag call for 12, and the whole trace must match.
    expected.enumeration(t.rows, t.highest);
    expected.classes({12});
    EXPECT_EQ(v.host.trace(), expected.lines);
}

TEST_P(CodeTable, SecondBuildMakesTheSameCallsAndEntries) {
    const Table& t = GetParam();
    ASSERT_EQ(v.build(t.builder), S_OK);
    // The trace and every entry's description after the first build are kept, and a second build
    // on the same variable must give the same trace and the same texts under each key.
    const auto first = v.host.trace();
    std::map<LONG, std::u16string> texts;
    for (const auto& [key, entry] : v.type().enum_entries)
        texts[key] = refhost::impl<refhost::EnumEntry>(entry)->description.str();
    ASSERT_EQ(v.build(t.builder), S_OK);
    EXPECT_EQ(v.host.trace(), first);
    for (const auto& [key, entry] : v.type().enum_entries)
        EXPECT_EQ(refhost::impl<refhost::EnumEntry>(entry)->description.str(), texts[key]) << key;
}

TEST_P(CodeTable, IsBoundToItsName) {
    const Table& t = GetParam();
    ASSERT_EQ(v.build(t.builder), S_OK);
    const auto direct = v.host.trace();
    // The direct build's trace is kept and the trace cleared, so the dispatch below must repeat
    // exactly the same calls.
    v.host.clear_trace();
    Bstr name(from_utf8(t.name));
    ComPtr<IDDVariable> obj(v.var.get());
    ComPtr<IDDVariable> out;
    // Dispatching by the table's name through shell::boundary must return S_OK and give back the
    // same variable object it was passed.
    ASSERT_EQ(shell::boundary([&] {
                  out = shell::DispatchVarAttrs(v.host.kernel(), v.host.component_model(), name.ref(), obj.ref());
              }),
              S_OK);
    EXPECT_EQ(out.get(), v.var.get());
    EXPECT_EQ(v.host.trace(), direct);
}

// Each instantiation is named by its table name, which is why every name in kTables is made only
// of letters and underscores.
INSTANTIATE_TEST_SUITE_P(StandardTables, CodeTable, ::testing::ValuesIn(kTables),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------

struct Row {
    // A row to check: the builder to run, the code to look up, and the exact description and help
    // its entry must carry.
    shell::VarBuilder builder;
    LONG code;
    Text description;
    Text help;
};

// Builds into its own VariableBuild, so each row is a separate build; an ASSERT failure here
// returns only from this helper, and the caller's loop goes on with the next row.
void expectRow(const Row& r) {
    VariableBuild v;
    ASSERT_EQ(v.build(r.builder), S_OK);
    auto* e = v.entry(r.code);
    ASSERT_NE(e, nullptr) << r.code;
    EXPECT_EQ(e->description.view(), r.description) << r.code;
    EXPECT_EQ(e->help.view(), r.help) << r.code;
    // An empty expected help must still be a help that is set, not an unset one.
    EXPECT_FALSE(e->help.is_null()) << r.code;
}

// Codes 250 to 253 carry the same four texts in all eight listed tables, each with an empty help;
// unique_device_type_code reuses only the text for 253, and physical_signaling_codes gives that
// same text to its code 6.
TEST(CodeTables, ReservedRowsCarryTheirFourLanguageTextsWithAnEmptyHelp) {
    const Text notUsed = u"Not used|fr|Non utilisé|de|Nicht verwendet|kt|siyousinai";
    const Text none = u"None|fr|Néant|de|Kein|kt|nasi";
    const Text unknown = u"Unknown|fr|Inconnu|de|Unbekannt|kt|mikakuninn";
    const Text spcl = u"Spcl|fr|Spécial|de|Sonder|kt|supesyaru";
    for (shell::VarBuilder b : {boundVariable(u"units_code"), boundVariable(u"transfer_function_code"),
                                boundVariable(u"material_code"), boundVariable(u"alarm_selection_code"),
                                boundVariable(u"write_protect_code"), boundVariable(u"company_identification_code"),
                                boundVariable(u"burst_mode_control_code"), boundVariable(u"operating_mode_code")}) {
        expectRow({b, 250, notUsed, u""});
        expectRow({b, 251, none, u""});
        expectRow({b, 252, unknown, u""});
        expectRow({b, 253, spcl, u""});
    }
    expectRow({boundVariable(u"unique_device_type_code"), 253, spcl, u""});
    expectRow({boundVariable(u"physical_signaling_codes"), 6, spcl, u""});
}

// The rows show the forms the texts take: descriptions lacking some language parts, a plain text
// with no bar at all, a help equal to its description, and empty helps.
TEST(CodeTables, RowsThatShowTheFormOfTheirTexts) {
    const Row rows[] = {
        {boundVariable(u"unique_device_type_code"), 0, u"ASCII Term|fr|Term ASCII|kt|.b.ASCII Term.e.", u""},
        {boundVariable(u"unique_device_type_code"), 254, u"Expansion|fr|Expansion|de|Expansion|kt|kakutyou", u""},
        {boundVariable(u"velmora_model_code"), 65, u"Orvik Mass flo|fr|Sér. Orvik|de|Orvik Massefluss", u""},
        {boundVariable(u"units_code"), 32, u"degC|fr|°C|de|°C|kt|.b.degC.e.",
         u"Degrees Celsius|fr|Degrés Celsius|de|Grad Celsius|kt|.b.Deg .e.serusiusu"},
        // No French part in the description; the help's German part is the description's.
        {boundVariable(u"units_code"), 35, u"Kelvin|de|Kelvin|kt|.b.Kelvin.e.",
         u"Degrees Kelvin|fr|Unité Kelvin|de|Kelvin|kt|tanni .b.Kelvin.e."},
        {boundVariable(u"units_code"), 57, u"%|kt|%", u"Percent|fr|Unité %|de|Einheit %|kt|tanni %"},
        {boundVariable(u"units_code"), 70, u"g/s|kt|.b.g/s.e.",
         u"Grams Per Second|fr|Unité g/s|de|Einheit g/s|kt|tanni .b.g/s.e."},
        {boundVariable(u"units_code"), 69, u"Nm", u"Newton meter- Unit for torque.|fr|Newtonmètre|de|Newtonmeter"},
        {boundVariable(u"units_code"), 56, u"uMho|fr|µS|de|uS|kt|.b.uMho.e.",
         u"Microsiemens|fr|Unité µS|de|Einheit uS|kt|tanni .b.uMho.e."},
        {boundVariable(u"units_code"), 151, u"ft.in16|fr|ft.en16|kt|.b.ft.in16.e.", u""},
        {boundVariable(u"units_code"), 168, u"StdCuft|fr|Stdft3|de|Stdft3|kt|.b.Std ft3.e.",
         u"Cubic feet (at 32 degrees Fahrenheit, 1 Atmosphere).|fr|Pieds cubes standard (32°F, 1 atm)."
         u"|de|Cubic feet (bei 32 Grad Fahrenheit, Atmosph.druck.)|kt|kyu-biltuku fwi-to (.b.at 32 deg "
         u".e.fwa-rennhaito, 1 .b.atm)..e."},
        {boundVariable(u"transfer_function_code"), 5, u"Square|fr|Carré|de|Quadrat", u"Square"},
        {boundVariable(u"transfer_function_code"), 230, u"discrete (switch)", u"Discrete (Switch)- binary on/off"},
        {boundVariable(u"transfer_function_code"), 2,
         u"Sq root to 3rd powr|de|Rad:3. Potenz|kt|sukuwhearu-to 3zi kinnzi",
         u"Square Root to the Third Power|fr|Racine carrée à la puissance 3|de|Radiziert zur dritten Potenz"
         u"|kt|sukuwhea ru-to 3zi kinnzi"},
        {boundVariable(u"material_code"), 3, u"Hast-C|de|Hast-C|kt|hasuteroi-.b.C.e.",
         u"Hastelloy C|kt|hasuteroi .b.C.e."},
        {boundVariable(u"material_code"), 5, u"Tantalum|fr|Tantale|de|Tantal|kt|tanntaru",
         u"Tantalum|fr|Tantale|de|Tantal|kt|tanntaru"},
        {boundVariable(u"material_code"), 38, u"Aflas", u"Aflas"},
        {boundVariable(u"alarm_selection_code"), 0, u"Hi|fr|Haut|de|Hoch", u"High|fr|Haut|de|Hoch|kt|hai"},
        {boundVariable(u"physical_signaling_codes"), 2, u"RS-485|fr|RS 485|kt|.b.RS-485.e.", u""},
        {boundVariable(u"operating_mode_code"), 0, u"Normal|fr|Normal|kt|no-maru", u""},
        {boundVariable(u"write_protect_code"), 0, u"No|fr|Non|de|Nein|kt|.b.No.e.",
         u"Not Write Protected|fr|Non protégé en écriture|de|Nicht schreibgesch.|kt|kakikomikinnsini naltuteimasenn"},
        {boundVariable(u"analog_output_numbers_code"), 4, u"AO4|fr|Sortie ana 4|de|Analogausgang 4|kt|.b.AO4.e.",
         u"Analog Output 4|fr|Sortie analogique 4|de|Analogausgang 4|kt|anarogusyuturyoku 4"},
    };
    // Every row is built separately through expectRow.
    for (const Row& r : rows) expectRow(r);

    VariableBuild flags;
    ASSERT_EQ(flags.build(boundVariable(u"flag_assignment")), S_OK);
    // Only the start of this long description is fixed by the test.
    EXPECT_TRUE(flags.entry(2)->description.view().starts_with(u"Command #39, EEPROM cntrl, required"));
}

// The language tags of a text, in order ("fr", "de", ...).
std::string tags(std::u16string_view text) {
    std::string out;
    // Each tag is the two characters after a bar, and the next search starts four past that bar,
    // beyond "|xx|", so a tag's closing bar is never read as a new one;
    // "Kelvin|de|Kelvin|kt|.b.Kelvin.e." gives "de,kt", and a text with no bar gives "".
    for (std::size_t i = text.find(u'|'); i != text.npos; i = text.find(u'|', i + 4)) {
        if (!out.empty()) out += ",";
        out += to_utf8(text.substr(i + 1, 2));
    }
    return out;
}

// Counts the tag patterns over all units entries; an empty help is counted as "empty", apart from
// a non-empty help without bars, which counts under "".
TEST(CodeTables, UnitTextsHaveTheirLanguageParts) {
    VariableBuild v;
    ASSERT_EQ(v.build(boundVariable(u"units_code")), S_OK);
    std::map<std::string, int> descriptions, helps;
    for (const auto& [code, entry] : v.type().enum_entries) {
        auto* e = refhost::impl<refhost::EnumEntry>(entry);
        ++descriptions[tags(e->description.view())];
        ++helps[e->help.view().empty() ? "empty" : tags(e->help.view())];
    }
    // Both maps add up to 174, one count per units entry: 77 + 37 + 28 + 13 + 3 + 16 for
    // descriptions and 146 + 11 + 9 + 2 + 1 + 5 for helps.
    EXPECT_EQ(descriptions, (std::map<std::string, int>{
                                {"fr,de,kt", 77}, {"de,kt", 37}, {"kt", 28}, {"fr,kt", 13}, {"fr,de", 3}, {"", 16}}));
    EXPECT_EQ(helps, (std::map<std::string, int>{
                         {"fr,de,kt", 146}, {"", 11}, {"fr,de", 9}, {"de,kt", 2}, {"fr,kt", 1}, {"empty", 5}}));
}

// Every code from 1 to 140 must have an entry with an empty help and a name, the part before the
// first bar, of printable ASCII without leading or trailing spaces; the rest of the text depends
// on the group the code is in.
TEST(CodeTables, ManufacturerRowsFallIntoTheirGroups) {
    VariableBuild v;
    ASSERT_EQ(v.build(boundVariable(u"company_identification_code")), S_OK);
    const std::set<LONG> romanised{6, 10, 19, 21, 31, 34, 38, 42, 44, 46, 53, 54, 55, 100};
    std::set<LONG> englishOnly{5, 18, 22, 39, 48, 51, 63, 79, 87};
    // Codes 90 to 140 other than 100 add 50 codes to the nine listed, 59 English-only codes in
    // all.
    for (LONG c = 90; c <= 140; ++c)
        if (c != 100) englishOnly.insert(c);
    std::map<std::u16string, std::vector<LONG>> byText;
    for (LONG code = 1; code <= 140; ++code) {
        const auto* e = v.entry(code);
        ASSERT_NE(e, nullptr) << code;
        EXPECT_TRUE(e->help.view().empty());
        const std::u16string text = e->description.str();
        byText[text].push_back(code);
        const auto bar = text.find(u'|');
        const std::u16string name = text.substr(0, bar);
        EXPECT_TRUE(!name.empty() && name.front() != u' ' && name.back() != u' ') << code;
        EXPECT_TRUE(std::ranges::all_of(name, [](char16_t c) { return c >= 0x20 && c < 0x7F; })) << code;
        if (englishOnly.count(code)) {
            EXPECT_EQ(bar, text.npos) << code;
        } else if (romanised.count(code)) {
            // A romanised row has only a "kt" part, and no ".b." run follows its bar.
            EXPECT_EQ(text.substr(bar, 4), u"|kt|") << code;
            EXPECT_EQ(text.find(u".b.", bar), text.npos) << code;
        } else if (code == 29) {
            EXPECT_TRUE(text.substr(bar).starts_with(u"|kt|.b.")) << code;
            const auto close = text.find(u".e.", bar);
            ASSERT_NE(close, text.npos);
            // The text between "|kt|.b." (seven characters after the bar) and ".e." must begin the
            // name, and further text must follow the ".e.".
            EXPECT_TRUE(name.starts_with(text.substr(bar + 7, close - bar - 7)));
            EXPECT_LT(close + 3, text.size()) << "romanised text after the run";
        } else {
            // Every other row repeats its name inside the ".b." and ".e." markers of its single
            // "kt" part.
            EXPECT_EQ(text, name + u"|kt|.b." + name + u".e.") << code;
        }
    }
    for (const auto& [text, codes] : byText) {
        if (codes.size() == 1) continue;
        // Only codes 5, 18 and 22, and codes 118 and 137, may share a text.
        EXPECT_TRUE(codes == std::vector<LONG>({5, 18, 22}) || codes == std::vector<LONG>({118, 137})) << to_utf8(text);
    }
    // The group of three and the group of two save 2 + 1 texts, so 140 codes leave 137 distinct
    // texts, which also requires both groups to be present.
    EXPECT_EQ(byText.size(), 140u - 3u);
}

// All four model tables must give every entry a non-empty description and a help that is set yet
// empty.
TEST(CodeTables, ModelCodeRowsHaveEmptyHelps) {
    for (shell::VarBuilder b : {boundVariable(u"tarnwick_model_code"), boundVariable(u"tarnwick_analytical_model_code"),
                                boundVariable(u"brenlow_model_code"), boundVariable(u"velmora_model_code")}) {
        VariableBuild v;
        ASSERT_EQ(v.build(b), S_OK);
        for (const auto& [code, entry] : v.type().enum_entries) {
            auto* e = refhost::impl<refhost::EnumEntry>(entry);
            EXPECT_FALSE(e->description.view().empty()) << code;
            EXPECT_FALSE(e->help.is_null()) << code;
            EXPECT_TRUE(e->help.view().empty()) << code;
        }
    }
}

// The host fails an EnumEntry call with E_ACCESSDENIED; the build returns that code, the last
// traced call is the EnumEntry for code 0, and no entry is kept. The largest value, 253, was set
// before the entries and stays, while no class flag is set because the build stopped first.
TEST(CodeTables, AFailedHostCallEndsTheBuildWithItsCode) {
    VariableBuild v;
    v.host.fail_call(1, E_ACCESSDENIED, "IDDVarType.EnumEntry");
    EXPECT_EQ(v.build(boundVariable(u"write_protect_code")), E_ACCESSDENIED);
    EXPECT_TRUE(v.type().enum_entries.empty());
    EXPECT_EQ(v.type().max_enum_value, 253);
    EXPECT_TRUE(v.classFlagsSet().empty());
    EXPECT_EQ(v.host.trace().back(), "IDDVarType.EnumEntry(0, DDEnumEntry#1)");
}

}  // namespace
