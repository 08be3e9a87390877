/*
 * Tests the builders of the universal variables. Each VariableCase gives the expected type kind
 * and size, handling flags, class flags and arithmetic settings. UniversalVariable builds into a
 * fresh variable in a ReferenceWorld that already holds the three code tables the copying builders
 * read, then checks the resulting state, the leading part of the call trace, and that a second
 * build repeats its calls. Other tests pin the builders' texts and their own enumeration rows. The
 * copied enumerations are tested through the package: entries equal the source rows, there is one
 * table lookup per entry, the table is computed once until a value changes, and a row missing from
 * the table ends the build with E_POINTER.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <optional>

#include "items/standard/code_tables.h"
#include "items/standard/code_tables_data.h"
#include "items/standard/universal.h"
#include "reference_world.h"
#include "tests/support/package_test.h"
#include "variable_build.h"

using namespace refhost;

namespace {

// The expected arithmetic settings: the four defaults every arithmetic type receives, the optional
// index-0 limits, and `own`, which lists the further type calls in trace order.
struct Arithmetic {
    std::string scaling = "VT_I2 1";
    std::string display = "%G";
    std::string edit = "%G";
    std::optional<std::string> min{}, max{};
    std::vector<std::string> own;  // the DD's own type settings after the defaults, as traced
};

// One variable builder with its expected type kind and size, handling, class flags and optional
// arithmetic settings. A case without arithmetic expects the type to carry no arithmetic settings
// at all.
struct VariableCase {
    const char* name;
    shell::VarBuilder builder;
    LONG kind;
    SHORT size;
    std::optional<std::vector<LONG>> handling;  // the flags set; none: no handling at all
    std::vector<LONG> classes;                  // in the order set
    std::optional<Arithmetic> arithmetic;
};
// Makes gtest print a case by its name instead of its bytes.
void PrintTo(const VariableCase& c, std::ostream* os) { *os << c.name; }

const std::vector<LONG> kRead = {HandlingRead};

// write_protect is the only case with two classes. It sets 9 and then 8, so the state check
// expects {8, 9} after sorting, while the trace check expects 9 before 8.
const VariableCase kVariables[] = {
    {"device_type", VarAttrs_device_type, 4, 1, kRead, {7}, {}},
    {"request_preambles",
     VarAttrs_request_preambles,
     3,
     1,
     kRead,
     {7},
     Arithmetic{.min = "VT_I2 2", .max = "VT_I2 20", .own = {"MinValue(0, VT_I2 2)", "MaxValue(0, VT_I2 20)"}}},
    {"universal_revision",
     VarAttrs_universal_revision,
     3,
     1,
     kRead,
     {7},
     Arithmetic{.max = "VT_I2 253", .own = {"MaxValue(0, VT_I2 253)"}}},
    {"transmitter_revision",
     VarAttrs_transmitter_revision,
     3,
     1,
     kRead,
     {7},
     Arithmetic{.min = "VT_I2 7", .max = "VT_I2 253", .own = {"MinValue(0, VT_I2 7)", "MaxValue(0, VT_I2 253)"}}},
    {"software_revision",
     VarAttrs_software_revision,
     3,
     1,
     kRead,
     {8},
     Arithmetic{.scaling = "VT_R8 0.1",
                .display = ".1f",
                .max = "VT_I2 253",
                .own = {"ScalingFactor(VT_R8 0.1)", "MaxValue(0, VT_I2 253)", "DisplayFormat(\".1f\")"}}},
    {"hardware_revision", VarAttrs_hardware_revision, 3, 1, kRead, {8}, Arithmetic{}},
    {"device_id", VarAttrs_device_id, 3, 3, kRead, {7}, Arithmetic{}},
    {"write_protect", VarAttrs_write_protect, 4, 1, kRead, {9, 8}, {}},
    {"physical_signaling_code", VarAttrs_physical_signaling_code, 4, 1, kRead, {8}, {}},
    {"device_flags", VarAttrs_device_flags, 5, 1, kRead, {7}, {}},
    {"manufacturer_id", VarAttrs_manufacturer_id, 4, 1, kRead, {7}, {}},
    {"private_label_distributor", VarAttrs_private_label_distributor, 4, 1, kRead, {8}, {}},
    {"tag", VarAttrs_tag, 8, 8, std::nullopt, {8}, {}},
    {"message", VarAttrs_message, 8, 32, std::nullopt, {8}, {}},
    {"descriptor", VarAttrs_descriptor, 8, 16, std::nullopt, {8}, {}},
    {"date", VarAttrs_date, 11, 3, std::nullopt, {8}, {}},
    {"final_assembly_number",
     VarAttrs_final_assembly_number,
     3,
     3,
     std::nullopt,
     {8},
     Arithmetic{.edit = "8u", .max = "VT_I4 16777215", .own = {"MaxValue(0, VT_I4 16777215)", "EditFormat(\"8u\")"}}},
    {"polling_address",
     VarAttrs_polling_address,
     3,
     1,
     std::vector<LONG>{HandlingWrite},
     {7},
     Arithmetic{.max = "VT_I2 15", .own = {"MaxValue(0, VT_I2 15)"}}},
};

// Formats a Variant the way the host trace writes it, so that stored values compare with the
// expected strings. A double is recognised only when it equals 0.1 exactly; any other double gives
// "VT_R8 ?", which no case expects.
std::string traced(const Variant& v) {
    switch (v.vt) {
        case VT_I2:
            return "VT_I2 " + std::to_string(v.iVal);
        case VT_I4:
            return "VT_I4 " + std::to_string(v.lVal);
        case VT_R8:
            return v.dblVal == 0.1 ? "VT_R8 0.1" : "VT_R8 ?";
        default:
            return "vt " + std::to_string(v.vt);
    }
}

// A variable built in a world that holds the code tables the copies read.
class UniversalVariable : public ::testing::TestWithParam<VariableCase> {
protected:
    // Every case builds into the same fresh variable, called "built", not a variable with the
    // case's name. Tracing is enabled only after the tables and that variable exist.
    void SetUp() override {
        ASSERT_EQ(host.register_classes(), S_OK);
        codeTables(world);
        var = &world.variable(u"built");
        host.set_tracing(true);
    }
    // The tables that physical_signaling_code, device_flags, manufacturer_id and
    // private_label_distributor copy their rows from.
    static void codeTables(ReferenceWorld& w) {
        w.builtVariable(u"physical_signaling_codes", VarAttrs_physical_signaling_codes);
        w.builtVariable(u"flag_assignment", VarAttrs_flag_assignment);
        w.builtVariable(u"company_identification_code", VarAttrs_company_identification_code);
    }
    // Runs the builder on `var` through the shared build helper and returns its HRESULT.
    static HRESULT build(Host& host, shell::VarBuilder builder, Variable& var) {
        return ::build<IDDVariable>(host, builder, var);
    }
    VarType& type() const { return *impl<VarType>(var->type); }
    // Collects the indexes of the class flags whose value is nonzero.
    std::vector<LONG> classFlagsSet() const {
        std::vector<LONG> set;
        for (auto [index, value] : impl<VarClassSet>(var->class_set)->flags)
            if (value) set.push_back(index);
        return set;
    }

    Host host;
    ReferenceWorld world{host};
    Variable* var = nullptr;
};

TEST_P(UniversalVariable, SetsItsTypeFlagsAndNumbers) {
    const VariableCase& c = GetParam();
    // Flags left by earlier work are cleared; without a handling the handling stays as it was.
    for (LONG i = 0; i <= 12; ++i) impl<VarClassSet>(var->class_set)->flags[i] = VARIANT_TRUE;
    // Both handling flags start as true. This lets the test see that polling_address's build
    // clears the read flag while cases without handling leave both flags alone.
    var->handling = {{HandlingWrite, VARIANT_TRUE}, {HandlingRead, VARIANT_TRUE}};
    // The builder must clear the class flags 0 to 12 that were set above, keeping only the classes
    // of its case.
    ASSERT_EQ(build(host, c.builder, *var), S_OK);

    EXPECT_EQ(type().kind, c.kind);
    EXPECT_EQ(type().size, c.size);
    std::vector<LONG> sortedClasses = c.classes;
    std::ranges::sort(sortedClasses);
    EXPECT_EQ(classFlagsSet(), sortedClasses);
    if (c.handling) {
        // A handling flag must be set exactly when the case lists it. For example, {HandlingWrite}
        // expects write to be nonzero and read to be zero.
        EXPECT_EQ(var->handling[HandlingWrite] != 0, std::ranges::count(*c.handling, HandlingWrite) == 1);
        EXPECT_EQ(var->handling[HandlingRead] != 0, std::ranges::count(*c.handling, HandlingRead) == 1);
    } else {
        EXPECT_EQ(var->handling, (std::map<LONG, VARIANT_BOOL>{{0, VARIANT_TRUE}, {1, VARIANT_TRUE}}));
    }
    // Every builder gives its variable a label and a help text that are not empty.
    EXPECT_FALSE(var->label.view().empty());
    EXPECT_FALSE(var->help.view().empty());
    // Arithmetic types hold the defaults unless the case overrides them. Limits exist only at
    // index 0, an absent limit is compared as nullopt, and the type has no enumeration entries.
    if (const auto& a = c.arithmetic) {
        EXPECT_EQ(traced(type().scaling_factor), a->scaling);
        EXPECT_EQ(type().display_format.view(), from_utf8(a->display));
        EXPECT_EQ(type().edit_format.view(), from_utf8(a->edit));
        EXPECT_EQ(type().max_range_index, 0);
        EXPECT_EQ(type().min_value.contains(0) ? std::optional(traced(type().min_value[0])) : std::nullopt, a->min);
        EXPECT_EQ(type().max_value.contains(0) ? std::optional(traced(type().max_value[0])) : std::nullopt, a->max);
        EXPECT_TRUE(type().enum_entries.empty());
    } else {
        // Without arithmetic, the scaling factor stays VT_EMPTY and the formats stay null rather
        // than empty strings.
        EXPECT_EQ(type().scaling_factor.vt, VT_EMPTY);
        EXPECT_TRUE(type().display_format.is_null());
        EXPECT_TRUE(type().edit_format.is_null());
        EXPECT_TRUE(type().min_value.empty());
        EXPECT_TRUE(type().max_value.empty());
    }
}

// Predicts the leading part of the trace: help, label, the first handling flag, the classes in the
// order they are set, kind, size, then each of the four defaults and each own setting, every one
// preceded by IDDVariable.Type().
TEST_P(UniversalVariable, TraceFollowsTheBuilderSequence) {
    const VariableCase& c = GetParam();
    ASSERT_EQ(build(host, c.builder, *var), S_OK);
    ExpectedTrace e;
    e.help(var->help.view());
    e.label(var->label.view());
    // Each handling list in `kVariables` holds one flag, so tracing only the first flag covers
    // them all.
    if (c.handling) e.handling({(*c.handling)[0]});
    if (c.classes.size() == 1)
        e.classes({c.classes[0]});
    else
        e.classes({c.classes[0], c.classes[1]});
    e.typeSetting("Kind", c.kind);
    e.typeSetting("Size", c.size);
    if (const auto& a = c.arithmetic) {
        for (const std::string setting :
             {"ScalingFactor(VT_I2 1)", "DisplayFormat(\"%G\")", "EditFormat(\"%G\")", "MaxRangeIndex(0)"}) {
            e.call("IDDVariable.Type()");
            e.call("IDDVarType." + setting);
        }
        for (const std::string& setting : a->own) {
            e.call("IDDVariable.Type()");
            e.call("IDDVarType." + setting);
        }
    }
    const auto& trace = host.trace();
    ASSERT_GE(trace.size(), e.lines.size());
    EXPECT_EQ(std::vector(trace.begin(), trace.begin() + e.lines.size()), e.lines);
    // Enumerated and bit-enumerated builders go on to store entries, so only the predicted prefix
    // is checked for them. Any other kind must end its trace right there.
    if (c.kind != TypeEnumerated && c.kind != TypeBitEnumerated) {
        EXPECT_EQ(trace.size(), e.lines.size());
    }
}

// The second build finds the tables it copies kept from the first: its own calls are the same.
TEST_P(UniversalVariable, SecondBuildGivesTheSameCallsAndFlags) {
    const VariableCase& c = GetParam();
    const auto calls = [&] {
        std::vector<std::string> lines;
        // Keeps only the trace lines that `trace_call_lines` marks as calls.
        for (std::size_t i : host.trace_call_lines()) lines.push_back(host.trace()[i]);
        return lines;
    };
    ASSERT_EQ(build(host, c.builder, *var), S_OK);
    const auto first = calls();
    const auto flags = classFlagsSet();
    // Setting flag 0 again checks that the second build clears stale classes just like the first.
    impl<VarClassSet>(var->class_set)->flags[0] = VARIANT_TRUE;
    ASSERT_EQ(build(host, c.builder, *var), S_OK);
    EXPECT_EQ(calls(), first);
    EXPECT_EQ(classFlagsSet(), flags);
}

// Names each test after its variable.
INSTANTIATE_TEST_SUITE_P(Universal, UniversalVariable, ::testing::ValuesIn(kVariables),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(UniversalVariables, OwnEnumerationsHoldTheirRowsWithAnEmptyHelp) {
    // device_type holds a single row of its own at value 65, so 65 is also the highest enumeration
    // value.
    VariableBuild v;
    ASSERT_EQ(v.build(VarAttrs_device_type), S_OK);
    EXPECT_EQ(v.type().max_enum_value, 65);
    ASSERT_EQ(v.storedOrder(), std::vector<LONG>{65});
    EXPECT_EQ(v.entry(65)->description.view(), u"Orvik Mass flo|fr|Sér. Orvik|de|Orvik Massefluss");
    // The entries are compared with an empty help text, which is more than the absence of a help
    // text.
    EXPECT_EQ(v.entry(65)->help.view(), u"");

    // write_protect stores its six rows in ascending order, and the highest value is 253.
    VariableBuild w;
    ASSERT_EQ(w.build(VarAttrs_write_protect), S_OK);
    EXPECT_EQ(w.type().max_enum_value, 253);
    EXPECT_EQ(w.storedOrder(), (std::vector<LONG>{0, 1, 250, 251, 252, 253}));
    const std::pair<LONG, Text> rows[] = {
        {0, u"No |de|Nein|fr|Non"},
        {1, u"Yes|fr|Oui|de|Ja|kt|.b.Yes.e."},
        {250, u"Not used|fr|Non utilisé|de|Nicht verwendet|kt|siyousinai"},
        {251, u"None|fr|Néant|de|Kein|kt|nasi"},
        {252, u"Unknown|fr|Inconnu|de|Unbekannt|kt|mikakuninn"},
        {253, u"Spcl|fr|Spécial|de|Sonder|kt|supesyaru"},
    };
    for (const auto& [value, text] : rows) {
        EXPECT_EQ(w.entry(value)->description.view(), text) << value;
        // The help must be an empty string, not null.
        EXPECT_FALSE(w.entry(value)->help.is_null());
        EXPECT_EQ(w.entry(value)->help.view(), u"");
    }
}

TEST(UniversalVariables, TextsKeepTheirOddities) {
    struct Case {
        shell::VarBuilder builder;
        bool help;
        Text expected;
    };
    // The expected texts are matched in full, including trailing spaces and language segments in
    // differing orders. For example, the date help has its de segment before its fr segment.
    const Case cases[] = {
        {VarAttrs_tag, false, u"Tag|fr|Repère|de|Instr.kennzeichen"},
        {VarAttrs_tag, true,
         u"Tag- Text that is associated with the Field Device installation. This text can be used by the user in any "
         u"way. A recommended use is as a unique label to a plant that correlates to a Field Device label: a plant "
         u"drawing, or on a Control System. This variable is also used as a type of data link layer address handle."
         u"|fr|Référence- Texte associé à l'instrument. L'utilisateur peut se servir de ce texte comme il l'entend. Il "
         u"est recommandé de l'utiliser pour faire référence à un plan d'installation ou à un système de régulation. "
         u"Cette variable est également utilisée comme pointeur de type d'adresse au niveau de la couche liaison de "
         u"données."
         u"|de|Instrumentenkennz.- Text in Verbindung mit der Installation des Feldgerätes. Die Verwendung ist frei. "
         u"Eine empfohlene Verwendung ist die für die eindeutige Kennzeichnung als Instrumentkennzeichen für das "
         u"Feldgerät: in Zeichnungen oder im Prozeßleitsystem Diese Variable wird auch verwendet als Adresse zur "
         u"Datenverknüpfung."
         u"|kt|tagu - fwi-rudodebaisuno seltutini riyousareru tekisutonokotodesu. konotekisutoha yu-za-no ziyuuni "
         u"tukaukotogadekimasu. tuuzyouha fwi-rudodebaisuni kannrennsita puranntode yuiitunoraberuwo siyousimasu: "
         u"purannto dumennmataha konntoro-rusisutemuni siyousareteiruraberu. mata konohyouziha de-tarinnkureiya-no "
         u"adoresukannrinimo siyousiteimasu."},
        {VarAttrs_date, true,
         u"Date- Gregorian calendar date, entered as mm/dd/yy, that is stored in the Field Device. This is not a "
         u"real-time date and can be used by the user in any way. There is no specific recommended use."
         u"|de|Wahlweise Eingabe des Datums in Monat/Tag/Jahr."
         u"|fr|Date entrée dans le transmetteur sous la forme Mois/Jour/Année. L'utilisation de cette date est laissée "
         u"à la discrétion de l'utilisateur."},
        {VarAttrs_device_flags, true,
         u"Field Device Flags- Describes special features of the Field Device that affect the Data Link Layer."
         u"|fr|Fanions d'instrument- Décrivent des particularités de l'instrument touchant à la couche liaison de "
         u"données."
         u"|de|Gerätekennzeichen- beschreibt spezielle Bauart des Feldgerätes, die die Datenübertrag.schicht "
         u"betrifft."},
        {VarAttrs_polling_address, false, u"Poll addr|fr|Adresse|de|Aufrufadresse|kt|po-ru adoresu"},
        {VarAttrs_manufacturer_id, false, u"Manufacturer|fr|Fabricant|de|Hersteller|kt|me-ka-"},
        {VarAttrs_private_label_distributor, false, u"Distributor|fr|Distributeur|de|Vertreiber|kt|dhisutoribyu-ta-"},
    };
    for (const Case& c : cases) {
        VariableBuild v;
        v.build(c.builder);  // the copying builders fail later, for want of code tables
        // Both sides are converted to UTF-8 so that a mismatch prints readable text.
        EXPECT_EQ(to_utf8((c.help ? v.var->help : v.var->label).view()), to_utf8(c.expected));
    }
}

// ---------------------------------------------------------------------------------------
// Copied enumerations, through the package and its own code tables.

struct CopyCase {
    // `values` lists the entries in the order they are stored, `highest` is the expected highest
    // value, and `bits` chooses bit entries over plain enumeration entries.
    const char* name;
    const char* table;
    std::vector<LONG> values;
    LONG highest;
    bool bits;
};
void PrintTo(const CopyCase& c, std::ostream* os) { *os << c.name; }

// Codes 1 to 74, then 100 and 250 to 253: 79 values in all. This is also the number of table
// lookups that TheTableIsComputedOnceForAllItsRows expects for each build.
std::vector<LONG> manufacturerSubset() {
    std::vector<LONG> v;
    for (LONG code = 1; code <= 74; ++code) v.push_back(code);
    for (LONG code : {100, 250, 251, 252, 253}) v.push_back(code);
    return v;
}

// device_flags is the only bit enumeration. In each case `highest` equals the last stored value.
const CopyCase kCopies[] = {
    {"physical_signaling_code", "physical_signaling_codes", {0, 1, 2}, 2, false},
    {"device_flags", "flag_assignment", {1, 2, 4}, 4, true},
    {"manufacturer_id", "company_identification_code", manufacturerSubset(), 253, false},
    {"private_label_distributor", "company_identification_code", manufacturerSubset(), 253, false},
};

class CopiedEnumeration : public PackageTest, public ::testing::WithParamInterface<CopyCase> {
protected:
    // The rows of the package's own code table.
    static std::span<const EnumRow> source(const CopyCase& c) {
        // Maps a table name to the package's rows. Any name other than the first two falls through
        // to the company identification rows.
        const std::string table = c.table;
        if (table == "physical_signaling_codes") return kPhysicalSignalingCodesRows;
        if (table == "flag_assignment") return kFlagAssignmentRows;
        return kCompanyIdentificationCodeRows;
    }
    // The values stored in the variable's type, in the order of storing.
    std::vector<LONG> storedOrder(bool bits) const {
        // Only the two-argument setter lines contain ", ", which leaves out one-argument lookups
        // such as "IDDVarType.EnumEntry(1)". For "IDDVarType.BitEnumEntry(1, DDBitEnumEntry#1)",
        // `stol` reads "1" and stops at the comma.
        const std::string prefix = bits ? "IDDVarType.BitEnumEntry(" : "IDDVarType.EnumEntry(";
        std::vector<LONG> order;
        for (const std::string& line : host->trace())
            if (line.starts_with(prefix) && line.find(", ") != line.npos)
                order.push_back(std::stol(line.substr(prefix.size())));
        return order;
    }
};

TEST_P(CopiedEnumeration, EntriesEqualTheirSourceRowsAlsoWhenTheTableWasNeverComputed) {
    const CopyCase& c = GetParam();
    // The trace is cleared so that the checks see only this computation, which also computes the
    // table for the first time.
    host->clear_trace();
    ASSERT_EQ(host->compute(KindVariable, from_utf8(c.name)), S_OK);
    auto& var = *host->find<Variable>(from_utf8(c.name));
    auto& type = *impl<VarType>(var.type);
    EXPECT_EQ(storedOrder(c.bits), c.values);
    EXPECT_EQ(c.bits ? type.max_bit_value : type.max_enum_value, c.highest);
    EXPECT_EQ(c.bits ? type.bit_entries.size() : type.enum_entries.size(), c.values.size());
    for (LONG value : c.values) {
        // The source row is found by its value through the projection.
        const auto row = std::ranges::find(source(c), value, &EnumRow::value);
        ASSERT_NE(row, source(c).end()) << value;
        if (c.bits) {
            auto* bit = impl<BitEnumEntry>(type.bit_entries.at(value));
            EXPECT_EQ(bit->value, value);
            EXPECT_EQ(bit->description.view(), row->description) << value;
            EXPECT_EQ(bit->help.view(), u"") << value;
            EXPECT_FALSE(bit->help.is_null());
            // A copied bit entry carries no action, class set or status class.
            EXPECT_FALSE(bit->action);
            EXPECT_FALSE(bit->class_set);
            EXPECT_FALSE(bit->status_class);
        } else {
            auto* entry = impl<EnumEntry>(type.enum_entries.at(value));
            EXPECT_EQ(entry->value, value);
            EXPECT_EQ(entry->description.view(), row->description) << value;
            EXPECT_EQ(entry->help.view(), u"") << value;
            EXPECT_FALSE(entry->help.is_null());
        }
    }
    // One lookup of the code table per entry.
    EXPECT_EQ(std::ranges::count(host->trace(), "IDDItemRef.Init(\"" + std::string(c.table) + "\", 0)"),
              std::ptrdiff_t(c.values.size()));
}

INSTANTIATE_TEST_SUITE_P(Universal, CopiedEnumeration, ::testing::ValuesIn(kCopies),
                         [](const auto& info) { return std::string(info.param.name); });

// The copying builders are reached through the package by the copy tests above.
TEST_F(CopiedEnumeration, EachVariableBuilderIsBoundToItsName) {
    // Variables whose enumerations are copied are skipped. Each remaining builder is run directly
    // on the package's variable, and its trace must equal the trace of the host's compute for that
    // name.
    for (const VariableCase& c : kVariables) {
        if (std::ranges::any_of(kCopies, [&](const CopyCase& copy) { return copy.name == std::string(c.name); }))
            continue;
        auto* var = host->find<Variable>(from_utf8(c.name));
        ASSERT_NE(var, nullptr) << c.name;
        ComPtr<IDDVariable> obj(var);
        host->clear_trace();
        // `shell::boundary` runs the builder and returns the result as an HRESULT, which must be
        // S_OK.
        ASSERT_EQ(shell::boundary([&] {
                      c.builder(ComPtr<IKernel>(host->kernel()), ComPtr<IComponentModel>(host->component_model()),
                                obj.ref());
                  }),
                  S_OK);
        const auto direct = host->trace();
        host->clear_trace();
        ASSERT_EQ(host->compute(KindVariable, from_utf8(c.name)), S_OK) << c.name;
        EXPECT_EQ(host->trace(), direct) << c.name;
    }
}

TEST(CopiedEnumerations, OneEntryIsCopiedThroughTheKernelInTheRecipesOrder) {
    Host host;
    ASSERT_EQ(host.register_classes(), S_OK);
    ReferenceWorld world(host);
    // The table is built before tracing starts, so the kernel lookup below has something to
    // compute.
    auto& table = world.builtVariable(u"flag_assignment", VarAttrs_flag_assignment);
    auto& var = world.variable(u"device_flags");
    host.clear_trace();
    host.set_tracing(true);
    ComPtr<IDDVariable> obj(&var);
    ASSERT_EQ(shell::boundary([&] {
                  VarAttrs_device_flags(ComPtr<IKernel>(host.kernel()), ComPtr<IComponentModel>(host.component_model()),
                                        obj.ref());
              }),
              S_OK);
    const auto& trace = host.trace();
    // The check starts at the first bit entry's creation and skips the builder's earlier calls.
    const auto first = std::ranges::find(trace, "Create(DDBitEnumEntry)#1");
    ASSERT_NE(first, trace.end());
    // One entry is copied in this order: its value is set, a reference to the table is made, the
    // kernel computes the table, entry 1's description is read, and the entry is filled and then
    // stored. The next entry is created as #3 because the DDItemRef took #2.
    const std::vector<std::string> expected = {
        "Create(DDBitEnumEntry)#1",
        "IDDBitEnumEntry.Value(1)",
        "Create(DDItemRef)#2",
        "IDDItemRef.Init(\"flag_assignment\", 0)",
        "IKernel.GetVariable(DDItemRef#2)",
        "> ComputeVarAttrs(\"flag_assignment\")",
        "IDDVariable.Item()",
        "IDDItem.Variable()",
        "IDDVariable.Type()",
        "IDDVarType.EnumEntry(1)",
        "IDDEnumEntry.Description()",
        "IDDBitEnumEntry.Description(" +
            quoted(impl<EnumEntry>(impl<VarType>(table.type)->enum_entries.at(1))->description.view()) + ")",
        "IDDBitEnumEntry.Help(\"\")",
        "IDDBitEnumEntry.Action(null)",
        "IDDBitEnumEntry.Class(null)",
        "IDDBitEnumEntry.StatusClass(null)",
        "IDDVariable.Type()",
        "IDDVarType.BitEnumEntry(1, DDBitEnumEntry#1)",
        "Create(DDBitEnumEntry)#3",
    };
    // At least as many lines must follow the first entry as are expected.
    ASSERT_GE(trace.end() - first, std::ptrdiff_t(expected.size()));
    EXPECT_EQ(std::vector(first, first + expected.size()), expected);
}

// Checks that the builder reads the table as it is at each build and does not reuse descriptions
// from an earlier build.
TEST(CopiedEnumerations, EachBuildShowsTheTableAsItIsThen) {
    Host host;
    ASSERT_EQ(host.register_classes(), S_OK);
    ReferenceWorld world(host);
    auto& table = world.builtVariable(u"physical_signaling_codes", VarAttrs_physical_signaling_codes);
    auto& var = world.variable(u"physical_signaling_code");
    auto build = [&] {
        ComPtr<IDDVariable> obj(&var);
        return shell::boundary([&] {
            VarAttrs_physical_signaling_code(ComPtr<IKernel>(host.kernel()),
                                             ComPtr<IComponentModel>(host.component_model()), obj.ref());
        });
    };
    auto description = [&](LONG value) {
        return impl<EnumEntry>(impl<VarType>(var.type)->enum_entries.at(value))->description.str();
    };
    ASSERT_EQ(build(), S_OK);
    EXPECT_EQ(description(2), u"RS-485|fr|RS 485|kt|.b.RS-485.e.");
    // Only row 2 of the table is edited. Row 0 must keep its original text after the rebuild.
    impl<EnumEntry>(impl<VarType>(table.type)->enum_entries.at(2))->description = Bstr(u"Changed|fr|Changé");
    ASSERT_EQ(build(), S_OK);
    EXPECT_EQ(description(2), u"Changed|fr|Changé");
    EXPECT_EQ(description(0), u"Bell 202 current|fr|Courant Bell 202|de|Bell 202 Strom|kt|.b.Bell 202 .e.dennryuu");
}

// Through the package, the rows are copied from one computation of the table, which the host
// keeps for later builds until a value changes.
TEST(CopiedEnumerations, TheTableIsComputedOnceForAllItsRows) {
    Host host;
    ASSERT_EQ(host.register_classes(), S_OK);
    // Loads the package's data model, so that the copying builder reaches the table through the
    // host.
    host.load(make_com<shell::DDDataModel>().get());
    host.set_tracing(false);
    ASSERT_EQ(host.init_all(), S_OK);
    const auto build = [&] {
        host.clear_trace();
        host.set_tracing(true);
        EXPECT_EQ(host.compute(KindVariable, u"manufacturer_id"), S_OK);
        const auto count = [&](std::string_view start) {
            return std::ranges::count_if(host.trace(), [&](const std::string& l) { return l.starts_with(start); });
        };
        // The first count is the kernel lookups, one per row. The second is the times the table
        // itself is computed.
        return std::pair{count("IKernel.GetVariable("), count("> ComputeVarAttrs(\"company_identification_code\")")};
    };
    const auto rows = std::ssize(manufacturerSubset());
    // 79 lookups each time. The table is computed on the first build, reused on the second, and
    // computed again once device_type's value has changed.
    EXPECT_EQ(build(), std::pair(rows, std::ptrdiff_t{1}));
    EXPECT_EQ(build(), std::pair(rows, std::ptrdiff_t{0}));
    host.set_value(u"device_type", Variant::i2(1));
    EXPECT_EQ(build(), std::pair(rows, std::ptrdiff_t{1}));
}

TEST(CopiedEnumerations, AnEntryTheTableLacksEndsTheBuildWithEPointer) {
    Host host;
    ASSERT_EQ(host.register_classes(), S_OK);
    ReferenceWorld world(host);
    auto& table = world.builtVariable(u"physical_signaling_codes", VarAttrs_physical_signaling_codes);
    // Removing row 1 leaves rows 0 and 2, so the build stores entry 0, then stops with E_POINTER
    // at value 1 and never reaches 2.
    impl<VarType>(table.type)->enum_entries.erase(1);
    auto& var = world.variable(u"physical_signaling_code");
    ComPtr<IDDVariable> obj(&var);
    EXPECT_EQ(shell::boundary([&] {
                  VarAttrs_physical_signaling_code(ComPtr<IKernel>(host.kernel()),
                                                   ComPtr<IComponentModel>(host.component_model()), obj.ref());
              }),
              E_POINTER);
    // The one entry stored before the failure stays in the type.
    EXPECT_EQ(impl<VarType>(var.type)->enum_entries.size(), 1u);
}

}  // namespace
