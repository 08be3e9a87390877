// The twenty lines of the process monitor, five screens of four: each line's variable code
// over the monitor variable code table, the collection of the line, and the array and index
// that reach a line by its number.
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
// pm1 to pm20.
constexpr std::size_t kLines = 20;
// With 20 lines, this gives five screens of four.
constexpr std::size_t kLinesPerScreen = 4;

// The process variables a line can show, in the order the host receives them: none first.
// clang-format off
constexpr EnumRow kMonitorVariableCodeTable[] = {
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

// Help, class flag 3, label, the table, read and write.
void monitorCode(VarBuild& b) {
    // The table lists code 251 first, then rising codes with gaps such as 8 to 14 and 34 to 45, so
    // only the listed codes have a text. Class flag 3, an empty third argument and kReadWrite are
    // passed along with it.
    ownEnumeration(b, {u"This parameter allows you to select the process variable that will appear on the Process "
                       u"Monitor screen."
                       u"|fr|Ce paramètre permet de sélectionner la variable de procédé qui s'affichera sur l'écran du "
                       u"moniteur de process."
                       u"|de|Dieser Parameter ermöglicht es die Prozessvariable auszuwählen die auf der Prozessanzeige "
                       u"erscheinen soll.",
                       3,
                       {},
                       u"Var Assignment"
                       u"|fr|Affectation variables"
                       u"|de|Zuweisung Variable",
                       kMonitorVariableCodeTable,
                       kReadWrite});
}

// Its value picks one of the twenty elements of pm_parameters, each naming one line's collection.
constexpr NumberIndex pm_index{
    u"Process Monitor Num"
    u"|fr|Nro moniteur process"
    u"|de|Prozessanzeige Num",
    u"pm_parameters"};

// ---- Line N is line (N - 1) mod 4 + 1 of screen (N - 1) / 4 + 1.
template <std::size_t S, std::size_t L>
constexpr auto kScreenLine = kNumbered<u"Screen ", S> + kNumbered<u", Line ", L> + kNumbered<u"|fr|Ecran ", S> +
                             kNumbered<u", Ligne ", L> + kNumbered<u"|de|Anzeige ", S> + kNumbered<u", Linie ", L>;

// A single member: the line's pmN_varcode variable, under the fixed member name VARCODE.
template <std::size_t N>
constexpr CollectionMember kLineMembers[] = {
    {u"VARCODE", kNumberedName<u"pm", N, u"_varcode">.view(),
     u"Var code"
     u"|fr|Code var"
     u"|de|Variablencode"
     u"|kt|bariaburu ko-do"},
};
template <std::size_t N>
constexpr Collection kLine{kScreenLine<(N - 1) / kLinesPerScreen + 1, (N - 1) % kLinesPerScreen + 1>.view(),
                           kLineMembers<N>};

// Element k is line k + 1.
constexpr auto kLineElements = family<kLines>(
    []<std::size_t K> { return namedElement(K, kNoneText, kNumberedName<u"pm", K + 1, u"_parameters">.view()); });
constexpr ArrayDef pm_parameters{.elements = kLineElements};

constexpr shell::Binding<shell::VarBuilder> kIndex[] = {
    {u"pm_index", variableBuilder<numberIndex, pm_index>},
};
// The index plus twenty pmN_varcode variables, 21 bindings in all. The lambda ignores its number,
// so every line shares monitorCode.
constexpr auto kVariables = joined(kIndex, numberedNameBindings<shell::VarBuilder, u"pm", u"_varcode", kLines, 1>(
                                               []<std::size_t> { return variableBuilder<monitorCode>; }));

// Only one array: unlike the discrete events, the lines have no units or value arrays.
constexpr shell::Binding<shell::ArrayBuilder> kArrays[] = {
    {u"pm_parameters", arrayBuilder<pm_parameters>},
};

// Twenty collections named pm1_parameters to pm20_parameters, the names kLineElements refers to.
// Each is built from kLine of the same number.
constexpr auto kCollections = numberedNameBindings<shell::CollectionBuilder, u"pm", u"_parameters", kLines, 1>(
    []<std::size_t N> { return collectionBuilder<kLine<N>>; });

}  // namespace

// Sets arrays and collections along with variables. kParts in the shared header lists this object
// second, after kDiscreteEventsPart.
constinit const items::SubsystemBindings kProcessMonitorsPart{
    .variables = kVariables, .arrays = kArrays, .collections = kCollections};

}  // namespace discrete_events_monitors
