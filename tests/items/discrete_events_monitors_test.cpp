// The discrete events and the process monitor lines: each family member's trace, the monitor
// variable code table row by row, the index variables against their arrays, and the
// references that follow an event's variable code.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "item_views.h"
#include "items/bindings.h"
#include "items/recipes/reference.h"
#include "reference_world.h"
#include "shell/data_model.h"
#include "tests/support/host_test.h"
#include "variable_build.h"

using namespace refhost;

namespace {

// ---- Texts, as the device gives them.
const Text kSetpointAHelp =
    u"The first programmable value of a process variable in which the Discrete Events compares with."
    u"|fr|Première valeur de seuil de la variable de procédé que le discrete event compare avec le mesurande."
    u"|de|Der erste programmierbare Wert der Prozessvariablen der im Ereignis verglichen wird.";
// Parameterized tests check how the discrete event (pc) and process monitor (pm) items build in a
// test host. Each variable's recorded calls are compared against a trace that expectedTrace
// assembles from its Shape. Index, collection, array and command reference cases run in
// EventsMonitorsPackage, which registers, loads and initialises the whole package before computing
// items by kind and name. EventReference instead builds a small ReferenceWorld whose
// transmitter_variables array has elements only at 0, 7 and 251. It checks what pc_vals and
// pcN_units resolve to for each event code and which messages get logged.
const Text kSetpointALabel = u"Setpoint A|fr|Valeur de seuil A|de|Einstellwert A";
const Text kSetpointBHelp =
    u"The second programmable value of a process variable in which the Discrete Events compares with."
    u"|fr|Deuxième valeur de seuil de la variable de procédé que le discrete events compare avec le mesurande."
    u"|de|Der zweite programmierbare Wert der Prozessvariablen der im Ereignis verglichen wird.";
const Text kSetpointBLabel = u"Setpoint B|fr|Valeur de seuil B|de|Einstellwert B";
const Text kTypeHelp =
    u"Determines the type of comparison the Discrete Events is going to perform."
    u"|fr|Paramètre qui détermine le type de comparaison que le discrete events va effectuer."
    u"|de|Die Art des Vergleiches festlegen die der Ereignis ausführen soll.";
// kTypeHelp and kTypeLabel are shared by all five pcN_type variables, so a change here changes
// five expected traces.
const Text kTypeLabel = u"Discrete Event type|fr|Type|de|Ereignis Art";
const Text kMonitorHelp =
    u"This parameter allows you to select the process variable that will appear on the Process Monitor screen."
    u"|fr|Ce paramètre permet de sélectionner la variable de procédé qui s'affichera sur l'écran du moniteur de "
    u"process."
    u"|de|Dieser Parameter ermöglicht es die Prozessvariable auszuwählen die auf der Prozessanzeige erscheinen "
    u"soll.";
// kMonitorHelp and kMonitorLabel are shared by all twenty pmN_varcode variables.
const Text kMonitorLabel = u"Var Assignment|fr|Affectation variables|de|Zuweisung Variable";

// Four rows with values 0 to 3 and empty help, used only for the ComparisonType shape in
// expectedTrace.
const EnumRow kComparatorTypeTable[] = {
    {0, u"> Setpoint A|fr|> seuil A|de|> Einstellwert A", u""},
    {1, u"< Setpoint A|fr|< seuil A|de|< Einstellwert A", u""},
    {2, u"In Range|fr|Dans bande|de|Innh Bereich", u""},
    {3, u"Out of Range|fr|Hors bande|de|Ausserh Bereich", u""},
};

// clang-format off
const EnumRow kMonitorVariableCodeTable[] = {
    {251, u"None" u"|fr|Néant" u"|de|Kein" u"|kt|nasi", u""},
    {0, u"Mass flo" u"|fr|Débit massique" u"|de|Massefluß", u""},
    {1, u"Temp" u"|fr|Température" u"|de|Temp.dig.Wert", u""},
    {2, u"Mass totl" u"|fr|Total en masse" u"|de|Masse total" u"|kt|situryou to-taru", u""},
    {3, u"Dens" u"|fr|Masse volumique" u"|de|Dichte", u""},
    {4, u"Mass inventory" u"|fr|Total gén en masse" u"|de|Ges.zählg. Masse" u"|kt|situryou innbenntori-", u""},
    {5, u"Vol flo" u"|fr|Débit volumique" u"|de|Volumenfluß", u""},
    {6, u"Vol totl" u"|fr|Total en vol" u"|de|Gesamt Volumen" u"|kt|taiseki to-taru", u""},
    {7, u"Vol inventory" u"|fr|Total gén en vol" u"|de|Ges.zähl.Volumen" u"|kt|taiseki innbenntori-", u""},
    {15, u"TC Dens" u"|fr|Mvol CT" u"|de|TC Dichte", u""},
    {16, u"TC Vol" u"|fr|Vol CT" u"|de|TC Vol.", u""},
    {17, u"TC Vol totl" u"|fr|Tot part vol CT" u"|de|TC Volumen Zähler.", u""},
    {18, u"TC Vol inv" u"|fr|Tot gén vol CT" u"|de|TC Volumen Zähler nicht rückstellbarer", u""},
    {19, u"TC Avg Dens" u"|fr|Mvol moy CT" u"|de|TC Dichte Mittelw.", u""},
    {20, u"TC Avg Temp" u"|fr|Temp moy CT" u"|de|TC Temp. Mittelw.", u""},
    {21, u"ED Dens at Ref" u"|fr|Masse vol Tref DA" u"|de|ED Ref Dichte", u""},
    {22, u"ED Dens (SGU)" u"|fr|Densité DA" u"|de|ED Dichte (SGU)", u""},
    {23, u"ED Std Vol flo" u"|fr|Débit vol Tref DA" u"|de|ED Std Vol Durchfl", u""},
    {24, u"ED Std Vol totl" u"|fr|Tot par vol Tref DA" u"|de|ED Std Vol Zähler", u""},
    {25, u"ED Std Vol inv" u"|fr|Tot gén vol Tref DA" u"|de|ED Std Vol Inv", u""},
    {26, u"ED Net Mass flo" u"|fr|Débit net masse DA" u"|de|ED Net Massedfl", u""},
    {27, u"ED Net Mass totl" u"|fr|Tot par net masse DA" u"|de|ED Net Mass Zähler", u""},
    {28, u"ED Net Mass inv" u"|fr|Tot gén net masse DA" u"|de|ED Net Masse Inv", u""},
    {29, u"ED Net Vol flo" u"|fr|Débit net vol DA" u"|de|ED Net Vol Durchfl", u""},
    {30, u"ED Net Vol totl" u"|fr|Tot par net vol DA" u"|de|ED Net Vol Zähler", u""},
    {31, u"ED Net Vol inv" u"|fr|Tot gén net vol DA" u"|de|ED Net Vol Inv", u""},
    {32, u"ED Concentration" u"|fr|Concentration DA" u"|de|ED Konzentration", u""},
    {33, u"CTL", u""},
    {46, u"Tube Frequency" u"|de|Messrohrfrequenz" u"|fr|Fréquence tube", u""},
    {47, u"Drive Gain" u"|de|Antrieb" u"|fr|Tension d'excitation", u""},
    {48, u"Meter Temp: Vorrel-Series" u"|de|Gehäusetemp.: Vorrel-Serie" u"|fr|Temp boît. Série Vorrel", u""},
    {49, u"LPO" u"|fr|Det G", u""},
    {50, u"RPO" u"|fr|Det D", u""},
    {51, u"Board Temperature" u"|de|Board Temperatur" u"|fr|Temp. de la carte", u""},
    {52, u"Input Voltage" u"|de|Eingangsspannung" u"|fr|Tension d'entrée", u""},
    {53, u"Pressure" u"|de|Druck" u"|fr|Pression", u""},
    {55, u"External Temperature" u"|fr|Température externe" u"|de|Externe Temperatur", u""},
    {56, u"ED Dens (Baume)" u"|fr|Deg Baumé DA" u"|de|ED Dichte (Baume)", u""},
    {91, u"FI Flow Rate" u"|fr|Débit E Imp" u"|de|FI Durchfluss", u""},
    {92, u"FI Total" u"|fr|Total part E Imp" u"|de|FI Zähler", u""},
    {93, u"FI Inv" u"|fr|Total géné E Imp" u"|de|FI Inv", u""},
    {94, u"FI Freq" u"|fr|Fréquence E Imp" u"|de|FI Freq", u""},
};
// clang-format on

// ---- Variables: one row per family member, checked against the trace of its family.
enum class Shape { SetpointA, SetpointB, ComparisonType, MonitorCode };
// Pairs an item name with the Shape that selects its expected trace.
struct VariableCase {
    const char* name;
    Shape shape;
};
// Lets gtest print a case by its name in failure output instead of as raw bytes.
void PrintTo(const VariableCase& c, std::ostream* os) { *os << c.name; }

// Thirty-five rows: five each of setpointA, setpointB and type for pc1 to pc5, then twenty monitor
// codes for pm1 to pm20.
const VariableCase kVariableCases[] = {
    {"pc1_setpointA", Shape::SetpointA},  {"pc2_setpointA", Shape::SetpointA},  {"pc3_setpointA", Shape::SetpointA},
    {"pc4_setpointA", Shape::SetpointA},  {"pc5_setpointA", Shape::SetpointA},  {"pc1_setpointB", Shape::SetpointB},
    {"pc2_setpointB", Shape::SetpointB},  {"pc3_setpointB", Shape::SetpointB},  {"pc4_setpointB", Shape::SetpointB},
    {"pc5_setpointB", Shape::SetpointB},  {"pc1_type", Shape::ComparisonType},  {"pc2_type", Shape::ComparisonType},
    {"pc3_type", Shape::ComparisonType},  {"pc4_type", Shape::ComparisonType},  {"pc5_type", Shape::ComparisonType},
    {"pm1_varcode", Shape::MonitorCode},  {"pm2_varcode", Shape::MonitorCode},  {"pm3_varcode", Shape::MonitorCode},
    {"pm4_varcode", Shape::MonitorCode},  {"pm5_varcode", Shape::MonitorCode},  {"pm6_varcode", Shape::MonitorCode},
    {"pm7_varcode", Shape::MonitorCode},  {"pm8_varcode", Shape::MonitorCode},  {"pm9_varcode", Shape::MonitorCode},
    {"pm10_varcode", Shape::MonitorCode}, {"pm11_varcode", Shape::MonitorCode}, {"pm12_varcode", Shape::MonitorCode},
    {"pm13_varcode", Shape::MonitorCode}, {"pm14_varcode", Shape::MonitorCode}, {"pm15_varcode", Shape::MonitorCode},
    {"pm16_varcode", Shape::MonitorCode}, {"pm17_varcode", Shape::MonitorCode}, {"pm18_varcode", Shape::MonitorCode},
    {"pm19_varcode", Shape::MonitorCode}, {"pm20_varcode", Shape::MonitorCode},
};

// Builds the expected call lines in order: help, class list, label, then the value type. The
// setpoint shapes share one branch and differ only in their texts. Every shape ends with the same
// handling step.
std::vector<std::string> expectedTrace(Shape shape) {
    ExpectedTrace t;
    switch (shape) {
        case Shape::SetpointA:
        case Shape::SetpointB: {
            // Picks the A or B texts. For example, SetpointB yields kSetpointBHelp and
            // kSetpointBLabel, while the class, type and formats stay the same.
            const bool a = shape == Shape::SetpointA;
            t.help(a ? kSetpointAHelp : kSetpointBHelp);
            t.classes({1});
            t.label(a ? kSetpointALabel : kSetpointBLabel);
            t.floatType();
            // Display and edit formats are both expected as "8.2f".
            t.format("DisplayFormat", "8.2f");
            t.format("EditFormat", "8.2f");
            break;
        }
        case Shape::ComparisonType:
            t.help(kTypeHelp);
            t.classes({6});
            t.label(kTypeLabel);
            // The comparator table goes in with 3; the monitor branch passes its own table with
            // 251.
            t.enumeration(kComparatorTypeTable, 3);
            break;
        case Shape::MonitorCode:
            t.help(kMonitorHelp);
            t.classes({3});
            t.label(kMonitorLabel);
            // All twenty pmN_varcode variables expect the same monitor table, class 3 and texts.
            t.enumeration(kMonitorVariableCodeTable, 251);
            break;
    }
    // Appended after every shape, so each trace ends with handling 1 then 0, the same tail as
    // kEventCodeSteps.
    t.handling({1, 0});
    return t.lines;
}

// No state of its own; each instance receives one VariableCase through GetParam.
class EventsMonitorsVariable : public ::testing::TestWithParam<VariableCase> {};

TEST_P(EventsMonitorsVariable, MakesTheCallsOfItsFamily) {
    VariableBuild v;
    // ASSERT stops the test, so the trace is never compared after a failed build.
    ASSERT_EQ(v.build(boundVariable(from_utf8(GetParam().name))), S_OK);
    // Both the recorded calls and the expected trace pass through joinedWithoutNumbers, so they
    // are normalised the same way before comparison.
    EXPECT_EQ(joinedWithoutNumbers(packageCalls(v.host)), joinedWithoutNumbers(expectedTrace(GetParam().shape)));
    // A build whose trace matches but that logged an error still fails.
    EXPECT_TRUE(v.host.error_log().messages.empty());
}

// Test names come from the case names, such as pm7_varcode. These are unique and use only letters,
// digits and underscores, as gtest requires.
INSTANTIATE_TEST_SUITE_P(DiscreteEventsMonitors, EventsMonitorsVariable, ::testing::ValuesIn(kVariableCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Uses pm7_varcode as the representative monitor variable. Each table row must exist as an entry
// keyed by its value, with the same description and an empty help.
TEST(MonitorVariableCodeTable, EachRowIsAnEntryInTableOrderWithItsDescriptionAndAnEmptyHelp) {
    VariableBuild v;
    ASSERT_EQ(v.build(boundVariable(u"pm7_varcode")), S_OK);
    // Collects values in table order: 251, 0, 1, 2, and so on. The stored order must therefore
    // keep 251 first rather than being sorted.
    std::vector<LONG> order;
    for (const EnumRow& row : kMonitorVariableCodeTable) {
        order.push_back(row.value);
        const EnumEntry* entry = v.entry(row.value);
        // ASSERT prevents dereferencing a missing entry, and the streamed value names the failing
        // row.
        ASSERT_NE(entry, nullptr) << row.value;
        EXPECT_EQ(to_utf8(entry->description.view()), to_utf8(row.description)) << row.value;
        EXPECT_EQ(to_utf8(entry->help.view()), "") << row.value;
    }
    // The order check compares against the table as listed.
    EXPECT_EQ(v.storedOrder(), order);
    // Separately checks the entry count equals the row count, 42.
    EXPECT_EQ(v.type().enum_entries.size(), std::size(kMonitorVariableCodeTable));
}

// ---- The package in the host, every item registered.
class EventsMonitorsPackage : public HostTest {
protected:
    // Order matters: classes are registered, the data model is loaded, then everything is
    // initialised. A failed ASSERT here ends the test before its body runs.
    void SetUp() override {
        ASSERT_EQ(host->register_classes(), S_OK);
        // The result of load is not checked; only registration and init_all are asserted.
        host->load(make_com<shell::DDDataModel>().get());
        ASSERT_EQ(host->init_all(), S_OK);
    }
    template <class T>
    T& computed(ItemKind kind, std::u16string_view name) {
        EXPECT_EQ(host->compute(kind, name), S_OK) << to_utf8(name);
        return *host->find<T>(name);
    }
};

// ---- Index variables: the valid values are the element indexes of the array as the package
// builds it; the steps in the variable's own order.
using Codes = std::vector<SHORT>;
// The 37 element indexes of event_variables, ascending with 251 last. Compared with the monitor
// table, 52 and 91 to 94 are absent.
const Codes kEventCodes = {0,  1,  2,  3,  4,  5,  6,  7,  15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25,
                           26, 27, 28, 29, 30, 31, 32, 33, 46, 47, 48, 49, 50, 51, 53, 55, 56, 251};
// Element indexes of pc_parameters (five events) and pm_parameters (twenty lines), starting at 0.
const Codes kEvents = {0, 1, 2, 3, 4};
const Codes kLines = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};

// name is the index variable, array is the array whose element indexes must equal valid, and steps
// are the variable's own calls.
struct IndexCase {
    const char* name;
    const char* array;
    const Codes* valid;
    std::vector<std::string> steps;  // the variable's own calls, in order
};
void PrintTo(const IndexCase& c, std::ostream* os) { *os << c.name; }

// Steps shared by the five pcN_varcode variables: help, class 1, label, index, then handling 1 and
// 0.
const std::vector<std::string> kEventCodeSteps = {"help", "class 1", "label", "index", "handling 1", "handling 0"};
// pc_index and pm_index record only label, index and class 12. The varcode rows all index
// event_variables.
const IndexCase kIndexCases[] = {
    {"pc_index", "pc_parameters", &kEvents, {"label", "index", "class 12"}},
    {"pm_index", "pm_parameters", &kLines, {"label", "index", "class 12"}},
    {"pc1_varcode", "event_variables", &kEventCodes, kEventCodeSteps},
    {"pc2_varcode", "event_variables", &kEventCodes, kEventCodeSteps},
    {"pc3_varcode", "event_variables", &kEventCodes, kEventCodeSteps},
    {"pc4_varcode", "event_variables", &kEventCodes, kEventCodeSteps},
    {"pc5_varcode", "event_variables", &kEventCodes, kEventCodeSteps},
};

class EventsMonitorsIndex : public EventsMonitorsPackage, public ::testing::WithParamInterface<IndexCase> {};

// The array is computed first so its indexes come from the package. The trace is then cleared, so
// stepsOf sees only the variable's calls; without the clear, the array's calls would be counted
// too.
TEST_P(EventsMonitorsIndex, ValidValuesAreItsArraysElementIndexesAndItsStepsComeInItsOrder) {
    const IndexCase& c = GetParam();
    const Codes expected = indexesOf(computed<refhost::Array>(KindArray, from_utf8(c.array)));
    EXPECT_EQ(expected, *c.valid);
    host->clear_trace();
    auto& var = computed<Variable>(KindVariable, from_utf8(c.name));
    EXPECT_EQ(stepsOf(packageCalls(*host)), c.steps);
    // The variable's valid values must be exactly the array's element indexes, in the same order.
    EXPECT_EQ(validIndexesOf(var), expected);
    EXPECT_TRUE(host->error_log().messages.empty());
}

INSTANTIATE_TEST_SUITE_P(DiscreteEventsMonitors, EventsMonitorsIndex, ::testing::ValuesIn(kIndexCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Collections and arrays named directly: one row per family member.
const std::string kNone = "None|fr|Néant|de|Kein|kt|nasi";
// One label shared by the VARCODE member of both event and monitor collections.
const std::string kVarCode = "Var code|fr|Code var|de|Variablencode|kt|bariaburu ko-do";

// Expected name, label and members of one collection.
struct CollectionCase {
    std::string name;
    std::string label;
    std::vector<MemberView> members;
};
void PrintTo(const CollectionCase& c, std::ostream* os) { *os << c.name; }

// For example, n = 3 gives pc3_parameters labelled "Discrete Event 3". Its four members SETPOINTA,
// SETPOINTB, VARCODE and TYPECODE refer to pc3_setpointA, pc3_setpointB, pc3_varcode and pc3_type,
// all variables with empty help.
CollectionCase eventParameters(int n) {
    const std::string pc = "pc" + std::to_string(n);
    const std::string number = std::to_string(n);
    return {pc + "_parameters",
            "Discrete Event " + number + "|fr|Discrete Event " + number + "|de|Ereignis " + number,
            {{"SETPOINTA", to_utf8(kSetpointALabel), "", pc + "_setpointA", KindVariable},
             {"SETPOINTB", to_utf8(kSetpointBLabel), "", pc + "_setpointB", KindVariable},
             {"VARCODE", kVarCode, "", pc + "_varcode", KindVariable},
             {"TYPECODE", "Typ code|fr|Code type|de|Typencode|kt|taipu ko-do", "", pc + "_type", KindVariable}}};
}
CollectionCase monitorLine(int n, int screen, int line) {
    const std::string s = std::to_string(screen), l = std::to_string(line);
    return {"pm" + std::to_string(n) + "_parameters",
            "Screen " + s + ", Line " + l + "|fr|Ecran " + s + ", Ligne " + l + "|de|Anzeige " + s + ", Linie " + l,
            {{"VARCODE", kVarCode, "", "pm" + std::to_string(n) + "_varcode", KindVariable}}};
}

const CollectionCase kCollectionCases[] = {
    eventParameters(1),    eventParameters(2),    eventParameters(3),    eventParameters(4),    eventParameters(5),
    monitorLine(1, 1, 1),  monitorLine(2, 1, 2),  monitorLine(3, 1, 3),  monitorLine(4, 1, 4),  monitorLine(5, 2, 1),
    monitorLine(6, 2, 2),  monitorLine(7, 2, 3),  monitorLine(8, 2, 4),  monitorLine(9, 3, 1),  monitorLine(10, 3, 2),
    monitorLine(11, 3, 3), monitorLine(12, 3, 4), monitorLine(13, 4, 1), monitorLine(14, 4, 2), monitorLine(15, 4, 3),
    monitorLine(16, 4, 4), monitorLine(17, 5, 1), monitorLine(18, 5, 2), monitorLine(19, 5, 3), monitorLine(20, 5, 4),
};

class EventsMonitorsCollection : public EventsMonitorsPackage, public ::testing::WithParamInterface<CollectionCase> {};

// Computes twice and clears the trace in between. Label and members are checked after the second
// build, so members must appear once, not doubled.
TEST_P(EventsMonitorsCollection, HasItsLabelAndItsMembersOnceAfterTwoBuilds) {
    const CollectionCase& c = GetParam();
    computed<refhost::Collection>(KindCollection, from_utf8(c.name));
    host->clear_trace();
    auto& collection = computed<refhost::Collection>(KindCollection, from_utf8(c.name));
    EXPECT_EQ(to_utf8(collection.label.view()), c.label);
    EXPECT_EQ(membersOf(collection), c.members);
    // The second build must make no call starting with "IKernel.".
    for (const std::string& line : packageCalls(*host)) EXPECT_FALSE(line.starts_with("IKernel.")) << line;
}

INSTANTIATE_TEST_SUITE_P(DiscreteEventsMonitors, EventsMonitorsCollection, ::testing::ValuesIn(kCollectionCases),
                         [](const auto& info) { return info.param.name; });

// Describes one array: its name, the parts of each element's reference name, and how many elements
// it has.
struct ArrayCase {
    const char* name;
    std::string prefix, suffix;  // element k names prefix<k + 1>suffix
    std::size_t count;
};
void PrintTo(const ArrayCase& c, std::ostream* os) { *os << c.name; }

// For example, pm_parameters with 20 elements expects element 19 to refer to pm20_parameters.
const ArrayCase kArrayCases[] = {
    {"pc_parameters", "pc", "_parameters", 5},
    {"pc_units", "pc", "_units", 5},
    {"pm_parameters", "pm", "_parameters", 20},
};

class EventsMonitorsArray : public EventsMonitorsPackage, public ::testing::WithParamInterface<ArrayCase> {};

// Built twice; the second result must list each element k with index k, the kNone description,
// empty help and the 1-based reference name.
TEST_P(EventsMonitorsArray, ElementKIsItemKPlusOneAfterTwoBuilds) {
    const ArrayCase& c = GetParam();
    computed<refhost::Array>(KindArray, from_utf8(c.name));
    auto& array = computed<refhost::Array>(KindArray, from_utf8(c.name));
    std::vector<ElementView> expected;
    for (std::size_t k = 0; k < c.count; ++k)
        expected.push_back({SHORT(k), kNone, "", c.prefix + std::to_string(k + 1) + c.suffix});
    EXPECT_EQ(elementsOf(array), expected);
    // These arrays carry no label.
    EXPECT_TRUE(array.label.is_null());
    // Every element, including those of pc_units, must refer to a collection.
    for (const auto& e : impl<ArrayElementList>(array.elements)->entries)
        EXPECT_EQ(impl<ItemRef>(impl<ArrayElement>(e)->reference)->kind, KindCollection);
}

INSTANTIATE_TEST_SUITE_P(DiscreteEventsMonitors, EventsMonitorsArray, ::testing::ValuesIn(kArrayCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- References through `transmitter_variables` at the event's code.
const DdSource kVariableFile{"C:/dd/orvik/orvikvar_r7.dd"};

// value and units are the expected reference names, where "(none)" means nothing was found. The
// message lists are what each build logs.
struct ReferenceCase {
    const char* name;
    int event;
    Variant code;
    std::string value;  // what element event - 1 of `pc_vals` refers to
    std::string units;  // what the member of `pcN_units` refers to
    std::vector<std::string> valueMessages, unitsMessages;
};
void PrintTo(const ReferenceCase& c, std::ostream* os) { *os << c.name; }

// GoodCode: code 0 reaches mass_flow. NoneCode: a 4-byte 251 still matches element 251.
// CodeWithNoElement and EmptyCode find nothing, logging one value message and two units messages.
// MissingMember: code 7 reaches no_units, which lacks DIGITAL_UNITS, so only the units lookup
// fails.
const ReferenceCase kReferenceCases[] = {
    {"GoodCode", 1, Variant::i2(0), "mass_flow", "mass_flow.DIGITAL_UNITS", {}, {}},
    {"NoneCode", 4, Variant::i4(251), "none_collection", "none_collection.DIGITAL_UNITS", {}, {}},
    {"CodeWithNoElement",
     2,
     Variant::i2(52),
     "(none)",
     "(none)",
     {kVariableFile.nothing(6838, 41)},
     {kVariableFile.nothing(6869, 67), kVariableFile.nothing(6869, 67)}},
    {"EmptyCode",
     5,
     Variant(),
     "(none)",
     "(none)",
     {kVariableFile.nothing(6841, 41)},
     {kVariableFile.nothing(6893, 67), kVariableFile.nothing(6893, 67)}},
    {"MissingMember", 3, Variant::i2(7), "no_units", "(none)", {}, {kVariableFile.nothing(6877, 67)}},
};

// Builds its own world instead of loading the package. All five event codes start at VT_I2 0, so
// events other than the one under test resolve to mass_flow.
class EventReference : public HostTest, public ::testing::WithParamInterface<ReferenceCase> {
protected:
    void SetUp() override {
        ASSERT_EQ(host->register_classes(), S_OK);
        world = std::make_unique<ReferenceWorld>(*host);
        world->collectionOfVariables(u"mass_flow", {u"DIGITAL_UNITS", u"DIGITAL_VALUE"});
        world->collectionOfVariables(u"none_collection", {u"DIGITAL_UNITS", u"DIGITAL_VALUE"});
        world->collectionOfVariables(u"no_units", {u"DIGITAL_VALUE"});
        // Elements exist only at 0, 7 and 251, so a code of 52 or an empty code has no element.
        world->array(u"transmitter_variables", {{0, u"mass_flow"}, {7, u"no_units"}, {251, u"none_collection"}});
        for (int n = 1; n <= 5; ++n) {
            const std::u16string code = u"pc" + from_utf8(std::to_string(n)) + u"_varcode";
            world->variable(code);
            host->set_value(code, Variant::i2(0));
        }
    }
    // The world, built on *host, is destroyed before the base fixture's teardown runs.
    void TearDown() override {
        world.reset();
        HostTest::TearDown();
    }
    std::unique_ptr<ReferenceWorld> world;
};

TEST_P(EventReference, FollowsTheEventsCodeAndReportsWhatItDoesNotFind) {
    const ReferenceCase& c = GetParam();
    const std::string n = std::to_string(c.event);
    // Only the event under test gets the case's code; the other four keep 0.
    host->set_value(u"pc" + from_utf8(n) + u"_varcode", c.code);

    auto values = make_com<refhost::Array>(*host);
    ASSERT_EQ(build(*host, boundItem(u"pc_vals", &items::SubsystemBindings::arrays), *values), S_OK);
    std::vector<ElementView> expected;
    // For example, event 4 puts c.value at k = 3. Every other element refers to mass_flow because
    // its code is still 0.
    for (int k = 0; k < 5; ++k)
        expected.push_back({SHORT(k), "Value|de|Wert|fr|Valeur", "", k == c.event - 1 ? c.value : "mass_flow"});
    EXPECT_EQ(elementsOf(*values), expected);
    EXPECT_EQ(loggedMessages(*host), c.valueMessages);

    // Cleared so that only the units build's messages are compared with unitsMessages.
    host->error_log().messages.clear();
    auto units = make_com<refhost::Collection>(*host);
    ASSERT_EQ(build(*host, boundItem(from_utf8("pc" + n + "_units"), &items::SubsystemBindings::collections), *units),
              S_OK);
    EXPECT_TRUE(units->label.is_null());
    // A member that found nothing is expected with kind -1 instead of KindVariable.
    const LONG kind = c.units == "(none)" ? -1 : KindVariable;
    EXPECT_EQ(membersOf(*units),
              (std::vector<MemberView>{{"SETPOINTUNITS",
                                        "Set pt unit|fr|Unité consigne|de|Einh.Stellwert|kt|seltutopoinnto tanni", "",
                                        c.units, kind}}));
    EXPECT_EQ(loggedMessages(*host), c.unitsMessages);
    // Described, appended, then given its help; nothing of the found item's kind is read.
    const auto calls = packageCalls(*host);
    // Finds the first member append. Exactly one call, Help(""), may follow it, so the member is
    // described before it is added and given its help last.
    const auto add =
        std::ranges::find_if(calls, [](const std::string& line) { return line.starts_with("IDDMemberList.Add("); });
    ASSERT_NE(add, calls.end());
    EXPECT_EQ(*(add + 1), "IDDMember.Help(\"\")");
    EXPECT_EQ(add + 2, calls.end());
    // No call may ask a found item reference for its kind.
    for (const std::string& line : calls) EXPECT_FALSE(line.starts_with("IDDItemRef.Kind")) << line;
}

INSTANTIATE_TEST_SUITE_P(DiscreteEvents, EventReference, ::testing::ValuesIn(kReferenceCases),
                         [](const auto& info) { return std::string(info.param.name); });

// With code 52 there is no element. The whole units call trace is compared against
// unitsMemberWithoutElement, which carries the array, the code variable, the VT_I2 52 value and
// the logged message.
TEST_F(EventReference, AMissingElementIsReportedAtTheElementAndAgainAtTheMember) {
    host->set_value(u"pc2_varcode", Variant::i2(52));
    auto units = make_com<refhost::Collection>(*host);
    ASSERT_EQ(build(*host, boundItem(u"pc2_units", &items::SubsystemBindings::collections), *units), S_OK);
    const auto expected = unitsMemberWithoutElement(
        "SETPOINTUNITS", "transmitter_variables", "pc2_varcode", "VT_I2 52", kVariableFile.nothing(6869, 67),
        "Set pt unit|fr|Unité consigne|de|Einh.Stellwert|kt|seltutopoinnto tanni");
    EXPECT_EQ(joinedWithoutNumbers(packageCalls(*host)), joinedWithoutNumbers(expected));
}

// A kernel that gives no array where one is relied on ends the build with E_POINTER.
struct MissingArrayCase {
    const char* name;
    ItemKind kind;
};
void PrintTo(const MissingArrayCase& c, std::ostream* os) { *os << c.name; }

// One array, one collection and three variables, all of which depend on an array the world never
// defines.
const MissingArrayCase kMissingArrayCases[] = {
    {"pc_vals", KindArray},     {"pc1_units", KindCollection}, {"pc1_varcode", KindVariable},
    {"pc_index", KindVariable}, {"pm_index", KindVariable},
};

class EventsMonitorsWithoutArrays : public HostTest, public ::testing::WithParamInterface<MissingArrayCase> {};

// The world holds only pc1_varcode and no arrays. Each build must return E_POINTER and log
// nothing.
TEST_P(EventsMonitorsWithoutArrays, EndWithEPointerAndNoMessage) {
    ASSERT_EQ(host->register_classes(), S_OK);
    {
        // Scoped to the block, so the world is destroyed before the fixture tears the host down.
        ReferenceWorld world(*host);
        world.variable(u"pc1_varcode");
        const std::u16string name = from_utf8(GetParam().name);
        HRESULT hr = S_OK;
        // Each kind is built through its own binding: arrays, collections, or the variable
        // binding.
        if (GetParam().kind == KindArray) {
            auto array = make_com<refhost::Array>(*host);
            hr = build(*host, boundItem(name, &items::SubsystemBindings::arrays), *array);
        } else if (GetParam().kind == KindCollection) {
            auto collection = make_com<refhost::Collection>(*host);
            hr = build(*host, boundItem(name, &items::SubsystemBindings::collections), *collection);
        } else {
            auto var = make_com<Variable>(*host);
            hr = build(*host, boundVariable(name), *var);
        }
        EXPECT_EQ(hr, E_POINTER);
        EXPECT_EQ(loggedMessages(*host), std::vector<std::string>{});
    }
}

INSTANTIATE_TEST_SUITE_P(DiscreteEventsMonitors, EventsMonitorsWithoutArrays, ::testing::ValuesIn(kMissingArrayCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Uses the loaded package rather than a ReferenceWorld. With every code at 0, pc_vals[0] and
// pc1_units follow code 0. After pc1_varcode becomes 3, recomputing must follow the new code with
// no messages.
TEST_F(EventsMonitorsPackage, PcValsAndUnitsFollowAChangeOfTheEventsCode) {
    for (const char16_t* code : {u"pc1_varcode", u"pc2_varcode", u"pc3_varcode", u"pc4_varcode", u"pc5_varcode"})
        host->set_value(code, Variant::i2(0));
    EXPECT_EQ(elementsOf(computed<refhost::Array>(KindArray, u"pc_vals"))[0].reference, "mass_flow");
    EXPECT_EQ(membersOf(computed<refhost::Collection>(KindCollection, u"pc1_units"))[0].reference,
              "mass_flow_digital_units");
    host->set_value(u"pc1_varcode", Variant::i2(3));
    EXPECT_EQ(elementsOf(computed<refhost::Array>(KindArray, u"pc_vals"))[0].reference, "density");
    EXPECT_EQ(membersOf(computed<refhost::Collection>(KindCollection, u"pc1_units"))[0].reference,
              "dens_digital_units");
    EXPECT_EQ(loggedMessages(*host), std::vector<std::string>{});
}

// ---- The comparator and monitor commands' references: the element that the index selects,
// then a member that must be a variable.
struct CommandReferenceCase {
    const char* name;
    // The element of array picked by the index variable set to value, then its member, must
    // resolve to the item named found.
    const char16_t* array;
    const char16_t* index;
    SHORT value;
    const char16_t* member;
    std::string found;
};
void PrintTo(const CommandReferenceCase& c, std::ostream* os) { *os << c.name; }

// value is 0-based: Event3 uses 2 to reach pc3, and Line9 uses 8 to reach pm9_varcode. Event4Units
// goes through pc4_units, whose member follows pc4_varcode.
const CommandReferenceCase kCommandReferenceCases[] = {
    {"Event1SetpointA", u"pc_parameters", u"pc_index", 0, u"SETPOINTA", "pc1_setpointA"},
    {"Event3SetpointB", u"pc_parameters", u"pc_index", 2, u"SETPOINTB", "pc3_setpointB"},
    {"Event5Code", u"pc_parameters", u"pc_index", 4, u"VARCODE", "pc5_varcode"},
    {"Event2Type", u"pc_parameters", u"pc_index", 1, u"TYPECODE", "pc2_type"},
    {"Event4Units", u"pc_units", u"pc_index", 3, u"SETPOINTUNITS", "mass_flow_digital_units"},
    {"Line1Code", u"pm_parameters", u"pm_index", 0, u"VARCODE", "pm1_varcode"},
    {"Line9Code", u"pm_parameters", u"pm_index", 8, u"VARCODE", "pm9_varcode"},
    {"Line20Code", u"pm_parameters", u"pm_index", 19, u"VARCODE", "pm20_varcode"},
};

class EventsMonitorsCommandReference : public EventsMonitorsPackage,
                                       public ::testing::WithParamInterface<CommandReferenceCase> {};

TEST_P(EventsMonitorsCommandReference, FindsAVariableThroughTheseItems) {
    const CommandReferenceCase& c = GetParam();
    // Sets pc4_varcode to 0 so that Event4Units resolves through code 0 to
    // mass_flow_digital_units.
    host->set_value(u"pc4_varcode", Variant::i2(0));
    host->set_value(c.index, Variant::i2(c.value));
    // Builds a reference to an array element selected by the index variable, then one of its
    // members.
    const Reference reference = elementMember(c.array, {.variable = c.index}, c.member, {u"nothing", u"wrong kind"});
    ComPtr<IDDItemRef> found;
    // Resolution runs inside shell::boundary with the command rules for this reference, and must
    // return S_OK before the found name is checked.
    ASSERT_EQ(shell::boundary([&] {
                  found = resolveReference(host->kernel(), host->component_model(), reference, commandRules(reference));
              }),
              S_OK);
    EXPECT_EQ(refName(found.get()), c.found);
    // A successful resolution must also log nothing.
    EXPECT_EQ(loggedMessages(*host), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(DiscreteEventsMonitors, EventsMonitorsCommandReference,
                         ::testing::ValuesIn(kCommandReferenceCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
