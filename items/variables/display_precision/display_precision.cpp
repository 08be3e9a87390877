// The display precision table, row by row: each row's code variable and precision, the two
// arrays that file them under the row's device variable code, and the index over the codes.
#include "items/variables/display_precision/display_precision.h"

#include <cstddef>
#include <iterator>

#include "items/recipes/array.h"
#include "items/recipes/code_table.h"
#include "items/recipes/family.h"
#include "items/recipes/variable.h"
#include "items/variables/process_variable.h"

namespace display_precision {
namespace {

using namespace process_variable;

// The process variables whose precision can be set, in the order the host receives them.
// clang-format off
constexpr EnumRow kProcessVariableCodeTable[] = {
    {0, u"Mass Flow Rate" u"|de|Massedurchfluss" u"|fr|Débit massique", u""},
    {1, u"Temperature" u"|de|Temperatur" u"|fr|Température", u""},
    {2, u"Mass Totalizer" u"|de|Masse Summenzähler" u"|fr|Total partiel masse", u""},
    {3, u"Density" u"|de|Dichte" u"|fr|Masse volumique", u""},
    {4, u"Mass Inventory Totalizer" u"|de|Masse Gesamtzähler" u"|fr|Total général masse", u""},
    {5, u"Line (Gross) Volume Flow Rate" u"|de|Rohr (Brutto) Volumendurchfluss" u"|fr|Débit volumique brut", u""},
    {6, u"Line (Gross) Volume Totalizer" u"|de|Rohr (Brutto) Volumen SumZähler" u"|fr|Total partiel volume brut", u""},
    {7, u"Line (Gross) Volume Inventory Totalizer" u"|de|Rohr (Brutto) Volumen GesZähler" u"|fr|Total général volume brut", u""},
    {15, u"API: TC Dens" u"|de|API: TC Dichte" u"|fr|API: MV à Tref", u""},
    {16, u"API: TC Std Vol" u"|de|API: TC Std Vol" u"|fr|API: Vol à Tref", u""},
    {17, u"API: TC Std Vol Totl" u"|de|API: TC Std Vol Summenzähler" u"|fr|API: Tot part vol à Tref", u""},
    {18, u"API: TC Std Vol Inv" u"|de|API: TC Std Vol Gesamtzähler" u"|fr|API: Tot géné vol à Tref", u""},
    {19, u"API: TC Avg Dens" u"|de|API: TC Mittelwert Dichte" u"|fr|API: MV moy à Tref", u""},
    {20, u"API: TC Avg Temp" u"|de|API: TC Mittelwert Temp" u"|fr|API: Temp moy à Tref", u""},
    {21, u"ED: Dens at Ref" u"|de|ED: Dichte bei Ref" u"|fr|DA: MV à Tref", u""},
    {22, u"ED: Dens (SGU)" u"|de|ED: Dichte (SGU)" u"|fr|DA: Densité", u""},
    {23, u"ED: Std Vol flo" u"|de|ED: Std Vol Durchfluss" u"|fr|DA: Débit vol à Tref", u""},
    {24, u"ED: Std Vol totl" u"|de|ED: Std Vol Summenzähler" u"|fr|DA: Tot part vol à Tref", u""},
    {25, u"ED: Std Vol inv" u"|de|ED: Std Vol Gesamtzähler" u"|fr|DA: Tot géné vol à Tref", u""},
    {26, u"ED: Net Mass flo" u"|de|ED: Netto Masse Durchfluss" u"|fr|DA: Débit masse nette", u""},
    {27, u"ED: Net Mass totl" u"|de|ED: Netto Masse Summenzähler" u"|fr|DA: Tot part masse nette", u""},
    {28, u"ED: Net Mass inv" u"|de|ED: Netto Masse Gesamtzähler" u"|fr|DA: Tot géné masse nette", u""},
    {29, u"ED: Net Vol flo" u"|de|ED: Netto Vol Durchfluss" u"|fr|DA: Débit vol net", u""},
    {30, u"ED: Net Vol totl" u"|de|ED: Netto Vol Summenzähler" u"|fr|DA: Tot part vol net", u""},
    {31, u"ED: Net Vol inv" u"|de|ED: Netto Vol Gesamtzähler" u"|fr|DA: Tot géné vol net", u""},
    {32, u"ED: Concentration" u"|de|ED: Konzentration" u"|fr|DA: Concentration", u""},
    {33, u"API: CTL" u"|de|API: CTL" u"|fr|API: CTL", u""},
    {46, u"Raw Tube Frequency" u"|de|Orginal Messrohrfrequenz" u"|fr|Fréquence des tubes", u""},
    {47, u"Drive Gain" u"|de|Antriebsverstärkung" u"|fr|Niveau d’excitation", u""},
    {48, u"Meter Temperature (Vorrel-Series)" u"|de|Sensor Temperatur (Vorrel-Serie)" u"|fr|Température boîtier (Série Vorrel)", u""},
    {49, u"Left Pickoff Amplitude" u"|de|Linke Aufnehmer Amplitude" u"|fr|Amplitude détect gauche", u""},
    {50, u"Right Pickoff Amplitude" u"|de|Rechte Aufnehmer Amplitude" u"|fr|Amplitude détect droit", u""},
    {51, u"Board Temperature" u"|de|Platinentemperatur" u"|fr|Température carte", u""},
    {52, u"Input Voltage" u"|de|Eingangsspannung" u"|fr|Tension d’entrée PP", u""},
    {53, u"External Pressure" u"|de|Externer Druck" u"|fr|Entrée pression", u""},
    {55, u"External Temperature" u"|de|Externe Temperatur" u"|fr|Entrée température", u""},
    {56, u"ED: Baume" u"|de|ED: Baume" u"|fr|DA: Baumé", u""},
    {62, u"Gas Standard Volume Flow" u"|de|Gas Standard Volumen Durchfluss" u"|fr|Débit vol gaz aux cond de base", u""},
    {63, u"Gas Standard Volume Total" u"|de|Gas Standard Volumen SumZähler" u"|fr|Total part vol gaz aux cond de base", u""},
    {64, u"Gas Standard Volume Inventory" u"|de|Gas Standard Volumen GesZähler" u"|fr|Total géné vol gaz aux cond de base", u""},
    {69, u"Live Zero" u"|de|Nullpunktwert" u"|fr|Débit sous seuil", u""},
    {251, kNoneText, u""},
};
// clang-format on

// Row r's device variable code.
constexpr SHORT kRowCodes[] = {0, 1, 2, 3, 4, 5, 6, 7, 46, 47, 48, 49, 50, 51, 52, 53, 55, 62, 63, 64, 69};
// kRows is 21, the count of row codes. It sizes both arrays and both numbered variable families,
// so one new code here adds a code variable, a precision variable and an element in each array.
constexpr std::size_t kRows = std::size(kRowCodes);

// One label per row number N, built from the English, German and French prefixes; the code
// variable for row N takes kCodeLabel<N>.
template <std::size_t N>
constexpr Text kCodeLabel = kNumberedText<N, u"Var Code ", u"|de|Var Code ", u"|fr|Code var ">.view();
// The precision variable for row N takes this label, built the same way from its own three
// prefixes.
template <std::size_t N>
constexpr Text kPrecisionLabel = kNumberedText<N, u"Precision ", u"|de|Genauigkeit ", u"|fr|Résolution ">.view();

// Class flag 8, help, label, the table, read.
void rowCode(VarBuild& b, const Text& label) {
    b.classes({8});
    b.help(u"The process variable of which display precision can be set");
    b.label(label);
    // The enumeration's values are the table's codes, a wider set than kRowCodes. The codes 15 to
    // 33, 56 and 251 appear only as values here, never as row codes.
    b.enumeration(kProcessVariableCodeTable);
    // Read only, so the host can see which process variable a row covers but cannot change it
    // through this variable.
    b.handling({HandlingRead});
}

// Class flag 8, help, label, an unsigned byte from 0 to 5, read and write.
void precision(VarBuild& b, const Text& label) {
    b.classes({8});
    b.help(u"Number of decimal points to be displayed for the value");
    b.label(label);
    // One unsigned byte. The limits below hold it to 0 through 5 decimal places, although the byte
    // itself could carry more.
    b.unsignedType(1);
    // Both limits are given as Variant::i2 values, even though the type is an unsigned byte.
    b.minValue(Variant::i2(0));
    b.maxValue(Variant::i2(5));
    b.handling({HandlingRead, HandlingWrite});
}

// Class flag 12, the index type over the codes, read.
void Process_Variable_Code_index(VarBuild& b) {
    b.classes({12});
    // The index type is the codes' array, named by the same string, misspelling included, that
    // kArrays binds it under. A value of this index is one of kRowCodes, for example 46 for row 8.
    b.indexType(u"Process_Variable_Code_infomation");
    b.handling({HandlingRead});
}

// Element r of each array is filed under row r's code.
template <FixedText Prefix>
constexpr auto kRowElements = family<kRows>([]<std::size_t R> {
    return namedElement(kRowCodes[R], u"", kNumbered<Prefix, R>.view(), KindVariable);
});

// The codes' array is named as the device description spells it, without the "r".
constexpr ArrayDef Process_Variable_Code_infomation{.elements = kRowElements<u"Process_Variable_Code_">};
// Same codes, other prefix: element R of both arrays is filed under kRowCodes[R]. One index value,
// such as 46, therefore reaches row 8 in the codes' array and row 8 in the precisions' array,
// under names built from the same prefixes and row count as the variables in kVariables.
constexpr ArrayDef Precision_information{.elements = kRowElements<u"Precision_">};

// The index variable is bound on its own and joined after the two numbered families.
constexpr shell::Binding<shell::VarBuilder> kIndex[] = {
    {u"Process_Variable_Code_index", variableBuilder<Process_Variable_Code_index>},
};
// This makes 21 code variables, then 21 precisions, then the index, for 43 bindings. Each lambda
// picks the label for its row number N at compile time.
constexpr auto kVariables = joined(numberedBindings<shell::VarBuilder, u"Process_Variable_Code_", kRows>(
                                       []<std::size_t N> { return variableBuilder<rowCode, kCodeLabel<N>>; }),
                                   numberedBindings<shell::VarBuilder, u"Precision_", kRows>(
                                       []<std::size_t N> { return variableBuilder<precision, kPrecisionLabel<N>>; }),
                                   kIndex);

// Both arrays are bound under the names that the index type and the element families use.
constexpr shell::Binding<shell::ArrayBuilder> kArrays[] = {
    {u"Process_Variable_Code_infomation", arrayBuilder<Process_Variable_Code_infomation>},
    {u"Precision_information", arrayBuilder<Precision_information>},
};

}  // namespace

// The subsystem offers variables and arrays only. Because of constinit, any dynamic initialisation
// is a compile error, so other translation units can read kBindings during their own static setup
// without an ordering problem.
constinit const items::SubsystemBindings kBindings{.variables = kVariables, .arrays = kArrays};

}  // namespace display_precision
