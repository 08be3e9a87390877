// The device configuration variables: sensor serial number, flow direction, output option
// board, totalizer control, features and the current enhanced density curve.
#include "items/recipes/bit_enum.h"
#include "items/recipes/code_table.h"
#include "items/recipes/variable.h"
#include "items/variables/mass_flow_temperature/mass_flow_temperature.h"
#include "items/variables/process_variable.h"

using process_variable::ownEnumeration;

namespace {

// Codes run from 0 to 5 in order. Each row pairs a code with its multi-language label, and the
// last field is empty in every row.
constexpr EnumRow kFlowDirectionRows[] = {
    {0,
     u"Forward"
     u"|fr|Direct"
     u"|de|Vorwärts"
     u"|kt|fwowa-do",
     u""},
    {1,
     u"Reverse"
     u"|fr|Inverse"
     u"|de|Rückwärts"
     u"|kt|riba-su",
     u""},
    {2,
     u"Bi directional"
     u"|fr|Bidirectionnel"
     u"|de|Beide Richtungen"
     u"|kt|souhoukou",
     u""},
    {3,
     u"Absolute Value"
     u"|de|Absolut"
     u"|fr|Valeur absolue",
     u""},
    {4,
     u"Negate/Forward Only"
     u"|fr|Invers numér (normal)"
     u"|de|Nur vorw aufheben",
     u""},
    {5,
     u"Negate/Bi-Directional"
     u"|fr|Invers numér (bi-dir)"
     u"|de|Bi-Direkt aufheben",
     u""},
};

// Code 6 has no row, so a value of 6 matches none of these labels. Code 7 has only one label, with
// no language sections.
constexpr EnumRow kOutputOptionBoardRows[] = {
    {0,
     u"None"
     u"|fr|Néant"
     u"|de|Kein"
     u"|kt|nasi",
     u""},
    {1,
     u"Analog I/O"
     u"|de|Analog E/A"
     u"|fr|E/S analogiques",
     u""},
    {2,
     u"Fieldbus (H1)"
     u"|de|Fieldbus (H1)"
     u"|fr|Bus de terrain (H1)",
     u""},
    {3,
     u"IS Output"
     u"|de|Eigensicherer Ausgang"
     u"|fr|Sortie SI",
     u""},
    {4,
     u"Config I/O"
     u"|fr|Config des E/S"
     u"|de|Konfig. E/A",
     u""},
    {5,
     u"Ketrel Config I/O"
     u"|fr|Ketrel multi-signal"
     u"|de|Ketrel Konfig E/A",
     u""},
    {7, u"Orvik", u""},
};

// Codes start at 1 and skip 3. Codes 8 and 13 carry identical labels in every language, as do 14
// and 16, so a label alone does not identify its code; match rows by value.
constexpr EnumRow kTotalizerControlRows[] = {
    {1,
     u"Start"
     u"|fr|Marche"
     u"|de|Start"
     u"|kt|suta-to",
     u""},
    {2,
     u"Stop"
     u"|fr|Arrêt"
     u"|de|Stop"
     u"|kt|sutoltupu",
     u""},
    {4,
     u"Reset"
     u"|fr|RAZ"
     u"|de|Rücksetzen"
     u"|kt|riseltuto",
     u""},
    {5,
     u"Start FI Total"
     u"|fr|Activer tot E Imp"
     u"|de|Start FI Zähler",
     u""},
    {6,
     u"Stop FI Total"
     u"|fr|Arrêter tot E Imp"
     u"|de|Stopp FI Zähler",
     u""},
    {7,
     u"Reset FI Total"
     u"|fr|RAZ tot E Imp"
     u"|de|Reset FI Zähler",
     u""},
    {8,
     u"Reset Mass Total"
     u"|fr|RAZ tot part masse"
     u"|de|Reset Masse Zähler",
     u""},
    {9,
     u"Reset ED Ref. (Corrected) Vol Totl"
     u"|de|ED Ref. (korrigierte) Vol Summenzähler zurücksetzen"
     u"|fr|RAZ tot part vol à Tref DA",
     u""},
    {10,
     u"Reset ED Net Mass Totl"
     u"|de|ED Netto Masse Summenzähler zurücksetzen"
     u"|fr|RAZ tot part masse nette DA",
     u""},
    {11,
     u"Reset ED Net Volume Totl"
     u"|de|ED Netto Volumen Summenzähler zurücksetzen"
     u"|fr|RAZ tot part vol net DA",
     u""},
    {12,
     u"Reset Gas Standard Volume Total"
     u"|de|Zurücksetzen Gas Standard Volumen SumZähler"
     u"|fr|RAZ tot vol gaz aux cond de base",
     u""},
    {13,
     u"Reset Mass Total"
     u"|fr|RAZ tot part masse"
     u"|de|Reset Masse Zähler",
     u""},
    {14,
     u"Reset Vol Total"
     u"|fr|RAZ tot part vol"
     u"|de|Reset Vol Total",
     u""},
    {15,
     u"Reset API Ref. (Std) Vol Inv Only"
     u"|de|Nur API Ref. (Std) Vol Gesamtzähler zurücksetzen"
     u"|fr|RAZ tot géné vol à Tref API",
     u""},
    {16,
     u"Reset Vol Total"
     u"|fr|RAZ tot part vol"
     u"|de|Reset Vol Total",
     u""},
    {17,
     u"Reset ED Ref. (Corrected) Vol Inv Only"
     u"|de|Nur ED Ref. (korrigierte) Vol Gesamtzähler zurücksetzen"
     u"|fr|RAZ tot géné vol à Tref DA",
     u""},
    {18,
     u"Reset ED Net Mass Inv Only"
     u"|de|Nur ED Netto Masse Gesamtzähler zurücksetzen"
     u"|fr|RAZ tot géné masse nette DA",
     u""},
    {19,
     u"Reset ED Net Vol Inv Only"
     u"|de|Nur ED Netto Vol Gesamtzähler zurücksetzen"
     u"|fr|RAZ tot géné vol net DA",
     u""},
    {20,
     u"Reset Gas Std Vol Inv Only"
     u"|de|Nur Gas Std Vol Gesamtzähler zurücksetzen"
     u"|fr|RAZ tot géné vol gaz aux cond de base",
     u""},
};

// Each code is one less than the curve number in its label: code 0 is Curve #1 and code 5 is Curve
// #6.
constexpr EnumRow kEnhancedDensityCurveRows[] = {
    {0,
     u"Curve #1"
     u"|fr|Produit 1"
     u"|de|Kurve #1",
     u""},
    {1,
     u"Curve #2"
     u"|fr|Produit 2"
     u"|de|Kurve #2",
     u""},
    {2,
     u"Curve #3"
     u"|fr|Produit 3"
     u"|de|Kurve #3",
     u""},
    {3,
     u"Curve #4"
     u"|fr|Produit 4"
     u"|de|Kurve #4",
     u""},
    {4,
     u"Curve #5"
     u"|fr|Produit 5"
     u"|de|Kurve #5",
     u""},
    {5,
     u"Curve #6"
     u"|fr|Produit 6"
     u"|de|Kurve #6",
     u""},
};

// The masks are the single bits 0x01, 0x08, 0x10 and 0x20. Bits 0x02 and 0x04 have no row, and
// every row uses kNoStatusSet.
constexpr BitRow kFeatureBits[] = {
    {0x01,
     u"Custody Transfer"
     u"|fr|Trans commerciales"
     u"|de|Eichamtl Verkehr",
     kNoStatusSet},
    {0x08, u"API", kNoStatusSet},
    {0x10,
     u"Enhanced Density"
     u"|fr|Densimètre"
     u"|de|Erweiterte Dichte",
     kNoStatusSet},
    {0x20,
     u"Batcher"
     u"|fr|Prédéterminateur"
     u"|de|Batch Var",
     kNoStatusSet},
};

}  // namespace

namespace mass_flow_temperature {
namespace {

// The help is set first, and the rest of the variable comes from process_variable::serialNumber
// with the argument 8.
void serial_number(VarBuild& b) {
    // English comes first, then French and German after |fr| and |de|; unlike many labels in this
    // file, it has no |kt| section.
    b.help(
        u"Sensor Serial Number- Uniquely identifies the sensor from which the Digital Value representation or Field "
        u"Device variable is primarily derived."
        u"|fr|Numéro de série de capteur- Identifie de façon unique le capteur pour lequel la représentation numérique "
        u"ou la variable d'instrument sont définies."
        u"|de|Sensor Seriennummer- bestimmt eindeutig den Sensor von dem der digitale Wert oder die Variable des "
        u"Feldgerätes hauptsächlich erlangt wird.");
    process_variable::serialNumber(b, 8);
}

// A readable and writable enumeration over kFlowDirectionRows. It is built in one ownEnumeration
// call from the help, the number 2, the label, the rows and the handling.
void met_direct(VarBuild& b) {
    ownEnumeration(b,
                   u"This parameter enables the user to determine whether the outputs and totalizers will indicate "
                   u"forward, reverse, bi-directional or absolute value flow."
                   u"|de|Dieser Parameter ermöglicht die Einstellung der Durchfluss-Zähler auf, aufwärts, abwärts, "
                   u"bi-direktional oder absolut."
                   u"|fr|Paramètre qui définit le mode de comptage des sorties et des totalisateurs en fonction du "
                   u"sens d'écoulement du fluide: directe, inverse, bidirectionel ou valeur absolue.",
                   2,
                   u"Flo direction"
                   u"|fr|Sens écoulement"
                   u"|de|Durchfl.richtung"
                   u"|kt|nagare houkou",
                   kFlowDirectionRows, {HandlingRead, HandlingWrite});
}

// Read only: its handling holds HandlingRead alone, unlike met_direct, totctl and
// current_ed_curve, which also allow HandlingWrite.
void output_opt_brd(VarBuild& b) {
    ownEnumeration(b,
                   u"This parameter represents the various types of output option boards that are available."
                   u"|de|Dieser Parameter stellt die verfügbaren  Ausgangsplatinen dar."
                   u"|fr|Ce paramètre représente les différents types de cartes d'option de sortie disponibles.",
                   8,
                   u"Output Opt. Brd."
                   u"|de|Ausgangsboard"
                   u"|fr|Carte de sorties",
                   kOutputOptionBoardRows, {HandlingRead});
}

// Readable and writable, over the totalizer rows. It passes 12 where the other enumerations here
// pass 2 or 8.
void totctl(VarBuild& b) {
    ownEnumeration(b,
                   u"Allows the user to Reset, Stop, or Start all totalizers. NOTE - Inventory totals are NOT reset."
                   u"|de|Ermöglicht dem Benutzer das Starten, Stoppen und Rückzusetzen aller Zähler. Ausgenommen ist "
                   u"der Inventarzähler (Inventory)."
                   u"|fr|Commandes permettant de contrôler le démarrage, l'arrêt ou a remise à zéro des totalisateurs "
                   u"partiels. REMARQUE - Les totalisateurs généraux ne peuvent pas être remis à zéro.",
                   12,
                   u"Totlizer cntrl"
                   u"|fr|Cde totalisateur"
                   u"|de|Summiersteuerung"
                   u"|kt|sekisannkei konntoro-ru",
                   kTotalizerControlRows, {HandlingRead, HandlingWrite});
}

// Built with separate calls rather than ownEnumeration because its values are bit masks. The steps
// run in this order: help, classes, label, the bit enumeration over kFeatureBits, then handling.
void feature_key(VarBuild& b) {
    b.help(
        u"The type of log to be reset."
        u"|fr|Le type de liste devant être effacé."
        u"|de|Die Art der Liste die zurückgesetzt werden soll.");
    b.classes({8});
    b.label(
        u"Features"
        u"|fr|Fonctionnalités"
        u"|de|Merkmale");
    bitEnumeration(b, 2, kFeatureBits);
    // Read only, like output_opt_brd.
    b.handling({HandlingRead});
}

// Readable and writable over the six curve rows, with codes 0 to 5.
void current_ed_curve(VarBuild& b) {
    ownEnumeration(b,
                   u"The Enhanced Density Curve that is currently selected."
                   u"|fr|La courbe de densité qui est actuellement sélectionnée."
                   u"|de|Die Kurve der erweiterten Dichte ist momentan gewählt.",
                   8,
                   u"Current ED Curve"
                   u"|fr|Courbe densité actuelle"
                   u"|de|Aktuelle ED Kurve",
                   kEnhancedDensityCurveRows, {HandlingRead, HandlingWrite});
}

// Each binding name equals its function's name. bindings.cpp also binds these same six names,
// there to VarAttrs_ builders.
constexpr shell::Binding<shell::VarBuilder> kVariables[] = {
    {u"serial_number", variableBuilder<serial_number>},   {u"met_direct", variableBuilder<met_direct>},
    {u"output_opt_brd", variableBuilder<output_opt_brd>}, {u"totctl", variableBuilder<totctl>},
    {u"feature_key", variableBuilder<feature_key>},       {u"current_ed_curve", variableBuilder<current_ed_curve>},
};

}  // namespace

// This part carries variables only; constinit has it initialized before any dynamic initialization
// that might read it.
constinit const items::SubsystemBindings kConfigurationPart{.variables = kVariables};

}  // namespace mass_flow_temperature
