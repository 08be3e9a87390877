// The five discrete events: each event's setpoints, variable code and comparison type, the
// collections of its parameters and of its setpoint unit, and the arrays that reach them by
// the event's number. Every item of an event comes from the event's row; the units and the
// values follow the process variable that the event's code selects when they are built.
#include <cstddef>

#include "items/recipes/array.h"
#include "items/recipes/code_table.h"
#include "items/recipes/collection.h"
#include "items/recipes/family.h"
#include "items/recipes/variable.h"
#include "items/variables/discrete_events_monitors/discrete_events_monitors.h"
#include "items/variables/process_variable.h"

namespace discrete_events_monitors {
namespace {

using namespace process_variable;

// Every family and name binding below uses this count. Numbering starts at 1, so names run from
// pc1 to pc5 and array element k belongs to event k + 1.
constexpr std::size_t kEvents = 5;

// The DD source that the line and column numbers in kEvent refer to.
constexpr auto kVariableFile = kDeviceDdFile<u"orvikvar_r7.dd">;

// clang-format off
constexpr SettableFloat kSetpointA{
    u"The first programmable value of a process variable in which the Discrete Events compares with."
    u"|fr|Première valeur de seuil de la variable de procédé que le discrete event compare avec le mesurande."
    u"|de|Der erste programmierbare Wert der Prozessvariablen der im Ereignis verglichen wird.",
    1, std::nullopt,
    u"Setpoint A" u"|fr|Valeur de seuil A" u"|de|Einstellwert A",
    u"8.2f"};
// All five events bind to this same object, so every pcN_setpointB variable gets one label and
// help. The 8.2f format shows two decimals, so 12.3456 appears as 12.35.
constexpr SettableFloat kSetpointB{
    u"The second programmable value of a process variable in which the Discrete Events compares with."
    u"|fr|Deuxième valeur de seuil de la variable de procédé que le discrete events compare avec le mesurande."
    u"|de|Der zweite programmierbare Wert der Prozessvariablen der im Ereignis verglichen wird.",
    1, std::nullopt,
    u"Setpoint B" u"|fr|Valeur de seuil B" u"|de|Einstellwert B",
    u"8.2f"};

// Codes 0 and 1 compare against setpoint A alone, while 2 and 3 name a range; the table has no
// code above 3.
constexpr EnumRow kComparatorTypeTable[] = {
    {0, u"> Setpoint A" u"|fr|> seuil A" u"|de|> Einstellwert A", u""},
    {1, u"< Setpoint A" u"|fr|< seuil A" u"|de|< Einstellwert A", u""},
    {2, u"In Range" u"|fr|Dans bande" u"|de|Innh Bereich", u""},
    {3, u"Out of Range" u"|fr|Hors bande" u"|de|Ausserh Bereich", u""},
};

constexpr Text kVarCode = u"Var code" u"|fr|Code var" u"|de|Variablencode" u"|kt|bariaburu ko-do";
constexpr Text kTypeCode = u"Typ code" u"|fr|Code type" u"|de|Typencode" u"|kt|taipu ko-do";
constexpr Text kSetpointUnit = u"Set pt unit" u"|fr|Unité consigne" u"|de|Einh.Stellwert" u"|kt|seltutopoinnto tanni";
constexpr Text kValue = u"Value" u"|de|Wert" u"|fr|Valeur";
// clang-format on

// Help, class flag 1, label, the index type over the event variables, read and write.
void eventCode(VarBuild& b) {
    b.help(
        u"Assigns a process variable to the Discrete Events."
        u"|fr|Affectation d'une variable de procédé au discrete events."
        u"|de|Prozessvariable dem Ereignis zuordnen.");
    b.classes({1});
    b.label(
        u"Discrete Event var"
        u"|fr|Variable"
        u"|de|Ereignis Var");
    // The value chosen here is the selector that kUnitsMembers and kValueElements pass into
    // transmitter_variables. It therefore decides both the setpoint unit and the value an event
    // reports.
    b.indexType(u"event_variables");
    // Written as well as read, unlike pc_index, which numberIndex gives no handling.
    b.handling({HandlingRead, HandlingWrite});
}

void eventType(VarBuild& b) {
    // The arguments in order are the help text, class flag 6, an empty third argument, the label,
    // the code table and kReadWrite.
    ownEnumeration(b, {u"Determines the type of comparison the Discrete Events is going to perform."
                       u"|fr|Paramètre qui détermine le type de comparaison que le discrete events va effectuer."
                       u"|de|Die Art des Vergleiches festlegen die der Ereignis ausführen soll.",
                       6,
                       {},
                       u"Discrete Event type"
                       u"|fr|Type"
                       u"|de|Ereignis Art",
                       kComparatorTypeTable,
                       kReadWrite});
}

// Its value picks one of the five elements of pc_parameters, each of which names one event's
// pcN_parameters collection.
constexpr NumberIndex pc_index{
    u"Discrete Event num"
    u"|fr|Nro discrete event"
    u"|de|Ereignis Num",
    u"pc_parameters"};

// ---- One row per event: its items' names and the positions of its references in the DD
// source.
template <std::size_t N, FixedText Suffix>
constexpr std::u16string_view kName = kNumberedName<u"pc", N, Suffix>.view();

struct Event {
    std::u16string_view setpointA, setpointB, varcode, type, parameters, units;
    Text label;
    std::u16string_view valueNothing;  // element N - 1 of `pc_vals`
    ReferenceSite unitsSite;           // the member of `pcN_units`
};

template <std::size_t N>
constexpr Event kEvent{
    kName<N, u"_setpointA">,
    kName<N, u"_setpointB">,
    kName<N, u"_varcode">,
    kName<N, u"_type">,
    kName<N, u"_parameters">,
    kName<N, u"_units">,
    kNumberedText<N, u"Discrete Event ", u"|fr|Discrete Event ", u"|de|Ereignis ">.view(),
    kLogMessage<kVariableFile, 6836 + int(N), 41, kEvaluatesToNothing>.view(),
    kSite<kVariableFile, 6853 + 8 * int(N), 67>,
};

// The member names SETPOINTA to TYPECODE are fixed. Only the referenced variable names change with
// N; the labels come from the setpoint objects and the shared texts.
template <std::size_t N>
constexpr CollectionMember kParameterMembers[] = {
    {u"SETPOINTA", kEvent<N>.setpointA, kSetpointA.label},
    {u"SETPOINTB", kEvent<N>.setpointB, kSetpointB.label},
    {u"VARCODE", kEvent<N>.varcode, kVarCode},
    {u"TYPECODE", kEvent<N>.type, kTypeCode},
};
template <std::size_t N>
constexpr Collection kParameters{kEvent<N>.label, kParameterMembers<N>};

// The units member of the process variable that the event's code selects.
template <std::size_t N>
constexpr CollectionMember kUnitsMembers[] = {
    resolvedMember(u"SETPOINTUNITS", kSetpointUnit,
                   elementMember(u"transmitter_variables", {.variable = kEvent<N>.varcode}, u"DIGITAL_UNITS",
                                 kEvent<N>.unitsSite)),
};
// Has no label, unlike kParameters. Its one member resolves to DIGITAL_UNITS of the transmitter
// variable that the event's varcode selects, at kEvent<N>.unitsSite.
template <std::size_t N>
constexpr Collection kUnits{std::nullopt, kUnitsMembers<N>};

// Element k of each array is event k + 1.
constexpr auto kParameterElements =
    family<kEvents>([]<std::size_t K> { return namedElement(K, kNoneText, kEvent<K + 1>.parameters); });
constexpr auto kUnitElements =
    family<kEvents>([]<std::size_t K> { return namedElement(K, kNoneText, kEvent<K + 1>.units); });
// Element K reads transmitter_variables at the element chosen by event K + 1's varcode. It is
// labelled Value and carries valueNothing for that event.
constexpr auto kValueElements = family<kEvents>([]<std::size_t K> {
    return elementOf(K, kValue, u"transmitter_variables", {.variable = kEvent<K + 1>.varcode},
                     kEvent<K + 1>.valueNothing);
});

constexpr ArrayDef pc_parameters{.elements = kParameterElements};
constexpr ArrayDef pc_units{.elements = kUnitElements};
constexpr ArrayDef pc_vals{.elements = kValueElements};

constexpr shell::Binding<shell::VarBuilder> kIndex[] = {
    {u"pc_index", variableBuilder<numberIndex, pc_index>},
};
// One index plus four variables for each of the five events, 21 bindings in all. The lambdas
// ignore their number, so every event's variables share the same builders.
constexpr auto kVariables =
    joined(kIndex, numberedNameBindings<shell::VarBuilder, u"pc", u"_setpointA", kEvents, 1>([]<std::size_t> {
               return variableBuilder<settableFloat, kSetpointA>;
           }),
           numberedNameBindings<shell::VarBuilder, u"pc", u"_setpointB", kEvents, 1>(
               []<std::size_t> { return variableBuilder<settableFloat, kSetpointB>; }),
           numberedNameBindings<shell::VarBuilder, u"pc", u"_varcode", kEvents, 1>(
               []<std::size_t> { return variableBuilder<eventCode>; }),
           numberedNameBindings<shell::VarBuilder, u"pc", u"_type", kEvents, 1>(
               []<std::size_t> { return variableBuilder<eventType>; }));

constexpr shell::Binding<shell::ArrayBuilder> kArrays[] = {
    {u"pc_parameters", arrayBuilder<pc_parameters>},
    {u"pc_vals", arrayBuilder<pc_vals>},
    {u"pc_units", arrayBuilder<pc_units>},
};

// Ten collections: pc1_parameters to pc5_parameters, then pc1_units to pc5_units. These match the
// names kEvent gives its parameters and units fields.
constexpr auto kCollections = joined(numberedNameBindings<shell::CollectionBuilder, u"pc", u"_parameters", kEvents, 1>(
                                         []<std::size_t N> { return collectionBuilder<kParameters<N>>; }),
                                     numberedNameBindings<shell::CollectionBuilder, u"pc", u"_units", kEvents, 1>(
                                         []<std::size_t N> { return collectionBuilder<kUnits<N>>; }));

}  // namespace

// Sets variables, arrays and collections; kParts in the header takes this object's address.
constinit const items::SubsystemBindings kDiscreteEventsPart{
    .variables = kVariables, .arrays = kArrays, .collections = kCollections};

}  // namespace discrete_events_monitors
