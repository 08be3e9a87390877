// The batcher, the settings of the loop warning and the display precision table: each family
// member's trace, the code tables row by row, the index variables against their arrays, the
// preset units that follow the flow source, and the commands that reach these items.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "command_case.h"
#include "item_views.h"
#include "items/bindings.h"
#include "reference_world.h"
#include "tests/support/package_test.h"
#include "variable_build.h"

using namespace refhost;

namespace {

// ---- Texts and tables, as the device gives them.
const Text kNone = u"None|fr|Néant|de|Kein|kt|nasi";

// Rows give a code, its description and a help; every table in this file leaves the help empty.
const EnumRow kNoYesTable[] = {
    {0, u"No|fr|Non|de|Nein|kt|.b.No.e.", u""},
    {1, u"Yes|fr|Oui|de|Ja|kt|.b.Yes.e.", u""},
};
// Codes 0 to 8. batch_ctl passes 8 as its highest code.
const EnumRow kBatchControlTable[] = {
    {0, u"Start Batch|fr|Démarr livraison|de|Start Batch", u""},
    {1, u"Stop Batch|fr|Arrêt livraison|de|Stopp Batch", u""},
    {2, u"End Batch|fr|Terminer livraison|de|Ende Batch", u""},
    {3, u"Inhibit Batch|fr|Verrouil livraison|de|Sperren Batch", u""},
    {4, u"Resume Batch|fr|Redémar livraison|de|Resume Batch", u""},
    {5, u"Reset Batch|fr|RAZ total livré|de|Reset Batch", u""},
    {6, u"Inhibit Batch Total|fr|Verrouil tot prédé|de|Sperr Batch Zähler", u""},
    {7, u"Batch Ticket|fr|Ticket livraison|de|Batch Beleg", u""},
    {8, u"Inhibit Batch Flow|de|Batch Durchfluss sperren|fr|Verrouillage livraison", u""},
};
// Codes 0 to 5, one per preset. batch_preset_number passes 5 as its highest code.
const EnumRow kBatchPresetNumberTable[] = {
    {0, u"Batch Preset 1|fr|Prédétermination 1|de|Vorwahlwert 1", u""},
    {1, u"Batch Preset 2|fr|Prédétermination 2|de|Vorwahlwert 2", u""},
    {2, u"Batch Preset 3|fr|Prédétermination 3|de|Vorwahlwert 3", u""},
    {3, u"Batch Preset 4|fr|Prédétermination 4|de|Vorwahlwert 4", u""},
    {4, u"Batch Preset 5|fr|Prédétermination 5|de|Vorwahlwert 5", u""},
    {5, u"Batch Preset 6|fr|Prédétermination 6|de|Vorwahlwert 6", u""},
};
// The codes are sparse and match kFlowSources row for row, which also checks them against the
// element indexes of transmitter_variables. Row 251 carries the same text as kNone.
const EnumRow kBatchFlowSourceTable[] = {
    {0, u"Mass flo|fr|Débit massique|de|Massefluß", u""},
    {5, u"Vol flo|fr|Débit volumique|de|Volumenfluß", u""},
    {16, u"TC Vol|fr|Vol CT|de|TC Vol.", u""},
    {23, u"ED Vol flo|fr|Débit vol DA|de|ED Vol Durchfl", u""},
    {26, u"ED Net Mass flo|fr|Débit net masse DA|de|ED Net Massedfl", u""},
    {29, u"ED Net Vol flo|fr|Débit net vol DA|de|ED Net Vol Durchfl", u""},
    {91, u"FI flo|fr|Débit entrée Impul|de|FI Durchfl", u""},
    {251, u"None|fr|Néant|de|Kein|kt|nasi", u""},
};
// Curves 0 to 5 plus 255. The curve variables pass 255, not 5, as their highest code.
const EnumRow kPresetCurveTable[] = {
    {0, u"Curve #1|fr|Produit 1|de|Kurve #1", u""},         {1, u"Curve #2|fr|Produit 2|de|Kurve #2", u""},
    {2, u"Curve #3|fr|Produit 3|de|Kurve #3", u""},         {3, u"Curve #4|fr|Produit 4|de|Kurve #4", u""},
    {4, u"Curve #5|fr|Produit 5|de|Kurve #5", u""},         {5, u"Curve #6|fr|Produit 6|de|Kurve #6", u""},
    {255, u"No Curve|fr|Aucune courbe|de|Ohne Kurve", u""},
};
// One table serves every Process_Variable_Code row. Codes 15 to 33 and 251 are entries here but
// are not row codes in kRowCodes.
const EnumRow kProcessVariableCodeTable[] = {
    {0, u"Mass Flow Rate|de|Massedurchfluss|fr|Débit massique", u""},
    {1, u"Temperature|de|Temperatur|fr|Température", u""},
    {2, u"Mass Totalizer|de|Masse Summenzähler|fr|Total partiel masse", u""},
    {3, u"Density|de|Dichte|fr|Masse volumique", u""},
    {4, u"Mass Inventory Totalizer|de|Masse Gesamtzähler|fr|Total général masse", u""},
    {5, u"Line (Gross) Volume Flow Rate|de|Rohr (Brutto) Volumendurchfluss|fr|Débit volumique brut", u""},
    {6, u"Line (Gross) Volume Totalizer|de|Rohr (Brutto) Volumen SumZähler|fr|Total partiel volume brut", u""},
    {7, u"Line (Gross) Volume Inventory Totalizer|de|Rohr (Brutto) Volumen GesZähler|fr|Total général volume brut",
     u""},
    {15, u"API: TC Dens|de|API: TC Dichte|fr|API: MV à Tref", u""},
    {16, u"API: TC Std Vol|de|API: TC Std Vol|fr|API: Vol à Tref", u""},
    {17, u"API: TC Std Vol Totl|de|API: TC Std Vol Summenzähler|fr|API: Tot part vol à Tref", u""},
    {18, u"API: TC Std Vol Inv|de|API: TC Std Vol Gesamtzähler|fr|API: Tot géné vol à Tref", u""},
    {19, u"API: TC Avg Dens|de|API: TC Mittelwert Dichte|fr|API: MV moy à Tref", u""},
    {20, u"API: TC Avg Temp|de|API: TC Mittelwert Temp|fr|API: Temp moy à Tref", u""},
    {21, u"ED: Dens at Ref|de|ED: Dichte bei Ref|fr|DA: MV à Tref", u""},
    {22, u"ED: Dens (SGU)|de|ED: Dichte (SGU)|fr|DA: Densité", u""},
    {23, u"ED: Std Vol flo|de|ED: Std Vol Durchfluss|fr|DA: Débit vol à Tref", u""},
    {24, u"ED: Std Vol totl|de|ED: Std Vol Summenzähler|fr|DA: Tot part vol à Tref", u""},
    {25, u"ED: Std Vol inv|de|ED: Std Vol Gesamtzähler|fr|DA: Tot géné vol à Tref", u""},
    {26, u"ED: Net Mass flo|de|ED: Netto Masse Durchfluss|fr|DA: Débit masse nette", u""},
    {27, u"ED: Net Mass totl|de|ED: Netto Masse Summenzähler|fr|DA: Tot part masse nette", u""},
    {28, u"ED: Net Mass inv|de|ED: Netto Masse Gesamtzähler|fr|DA: Tot géné masse nette", u""},
    {29, u"ED: Net Vol flo|de|ED: Netto Vol Durchfluss|fr|DA: Débit vol net", u""},
    {30, u"ED: Net Vol totl|de|ED: Netto Vol Summenzähler|fr|DA: Tot part vol net", u""},
    {31, u"ED: Net Vol inv|de|ED: Netto Vol Gesamtzähler|fr|DA: Tot géné vol net", u""},
    {32, u"ED: Concentration|de|ED: Konzentration|fr|DA: Concentration", u""},
    {33, u"API: CTL|de|API: CTL|fr|API: CTL", u""},
    {46, u"Raw Tube Frequency|de|Orginal Messrohrfrequenz|fr|Fréquence des tubes", u""},
    {47, u"Drive Gain|de|Antriebsverstärkung|fr|Niveau d’excitation", u""},
    {48, u"Meter Temperature (Vorrel-Series)|de|Sensor Temperatur (Vorrel-Serie)|fr|Température boîtier (Série Vorrel)",
     u""},
    {49, u"Left Pickoff Amplitude|de|Linke Aufnehmer Amplitude|fr|Amplitude détect gauche", u""},
    {50, u"Right Pickoff Amplitude|de|Rechte Aufnehmer Amplitude|fr|Amplitude détect droit", u""},
    {51, u"Board Temperature|de|Platinentemperatur|fr|Température carte", u""},
    {52, u"Input Voltage|de|Eingangsspannung|fr|Tension d’entrée PP", u""},
    {53, u"External Pressure|de|Externer Druck|fr|Entrée pression", u""},
    {55, u"External Temperature|de|Externe Temperatur|fr|Entrée température", u""},
    {56, u"ED: Baume|de|ED: Baume|fr|DA: Baumé", u""},
    {62, u"Gas Standard Volume Flow|de|Gas Standard Volumen Durchfluss|fr|Débit vol gaz aux cond de base", u""},
    {63, u"Gas Standard Volume Total|de|Gas Standard Volumen SumZähler|fr|Total part vol gaz aux cond de base", u""},
    {64, u"Gas Standard Volume Inventory|de|Gas Standard Volumen GesZähler|fr|Total géné vol gaz aux cond de base",
     u""},
    {69, u"Live Zero|de|Nullpunktwert|fr|Débit sous seuil", u""},
    {251, u"None|fr|Néant|de|Kein|kt|nasi", u""},
};

// These labels are used both by each preset's variable trace and by the member expectations of its
// parameters collection, so both checks compare the same text.
const Text kEnableLabel = u"Enabled|de|aktiv|fr|Activé";
const Text kCurveLabel = u"ED Curve|fr|Courbe DA|de|ED Kurve";
const Text kTargetLabel = u"Target|fr|Quantité à livrer|de|Sollwert";
// Indexed by preset number minus one.
const Text kInventoryLabels[] = {
    u"Preset 1 Inv|fr|Total géné prédé 1|de|Vorwahlwert 1 Inv", u"Preset 2 Inv|fr|Tot géné prédé 2|de|Vorwahl 2 Inv",
    u"Preset 3 Inv|fr|Tot géné prédé 3|de|Vorwahl 3 Inv",       u"Preset 4 Inv|fr|Tot géné prédé 4|de|Vorwahl 4 Inv",
    u"Preset 5 Inv|fr|Tot géné prédé 5|de|Vorwahl 5 Inv",       u"Preset 6 Inv|fr|Tot géné prédé 6|de|Vorwahl 6 Inv",
};

// ---- Variables: one row per item, checked against its whole trace.
struct Enumerated {
    Text help;
    LONG classFlag;
    Text label;
    std::span<const EnumRow> rows;
    // The highest code the enumeration step receives. In each use it is the last code of the table
    // passed with it.
    LONG highest;
};
// Writes the expected steps of an enumerated variable in the order the build must make them: help,
// class, label, entries, then the two handling flags.
void enumerated(ExpectedTrace& t, const Enumerated& v) {
    t.help(v.help);
    t.classes({v.classFlag});
    t.label(v.label);
    t.enumeration(v.rows, v.highest);
    t.handling({1, 0});
}

// A total the host reads (class flags 9 and 0, read) or a setting (class flag 2, read and write).
enum class Float { Total, Setting };
// Expected content of a float batch variable. The shape decides the class flags and the handling.
struct BatchFloat {
    Text help;
    Float shape;
    // Set only for the two timeouts, the only variables in this file that expect a ConstantUnit
    // call.
    std::optional<Text> unit;
    Text label;
    std::string display;
};
// Totals get class flags 9 and 0 and one handling flag. Settings get class flag 2 and two handling
// flags. A unit, when given, is set between the classes and the label.
void batchFloat(ExpectedTrace& t, const BatchFloat& v) {
    t.help(v.help);
    if (v.shape == Float::Total)
        t.classes({9, 0});
    else
        t.classes({2});
    // The unit text is quoted, in the form the trace records it.
    if (v.unit) t.call("IDDVariable.ConstantUnit(" + quoted(*v.unit) + ")");
    t.label(v.label);
    t.floatType();
    t.format("DisplayFormat", v.display);
    if (v.shape == Float::Total)
        t.handling({1});
    else
        t.handling({1, 0});
}

// Help, label and table are the same for all six presets, so the enable and curve lambdas capture
// nothing.
const Enumerated kEnable{
    u"Whether the selected preset is enabled or disabled.|fr|Indique si la prédétermination sélectionnée est activée "
    u"ou non.|de|Entweder der gewählte Vorwahlwert ist aktiviert oder deaktiviert.",
    2, kEnableLabel, kNoYesTable, 1};
// The curve's highest code is 255, the no-curve row.
const Enumerated kCurve{
    u"The Enhanced Density Curve to be used for the selected preset.|fr|Courbe de densité à utiliser pour la "
    u"prédétermination sélectionnée.|de|Die Kurve der erweiterten Dichte ist für den gewählten Vorwahlwert anzuwenden.",
    2, kCurveLabel, kPresetCurveTable, 255};
// The target is a setting, with read and write handling and no unit.
const BatchFloat kTarget{
    u"The batch target for the selected preset.|fr|Quantité de produit à livrer de la prédétermination "
    u"sélectionnée.|de|Der Batch Sollwert für den gewählten Vorwahlwert.",
    Float::Setting, std::nullopt, kTargetLabel, "8.2f"};
// preset runs from 1 to 6. The help is the same for every preset; only the label changes.
BatchFloat inventory(int preset) {
    return {
        u"The inventory total for the selected preset.|fr|Total général cumulé de produit livré pour la "
        u"prédétermination sélectionnée.|de|Der Zählerwert Inv für den gewählten Vorwahlwert.",
        Float::Total, std::nullopt, kInventoryLabels[preset - 1], "8.2f"};
}

// Unlike the enumerated steps, the class comes before the help here, and handling sets only one
// flag. The row number appears in each of the label's three languages, so row 7 reads "Var Code 7"
// and "Code var 7".
void codeVariable(ExpectedTrace& t, int row) {
    const std::u16string n = from_utf8(std::to_string(row));
    t.classes({8});
    t.help(u"The process variable of which display precision can be set");
    t.label(u"Var Code " + n + u"|de|Var Code " + n + u"|fr|Code var " + n);
    t.enumeration(kProcessVariableCodeTable, 251);
    t.handling({1});
}

// The precision variable gets a type of kind 3 and size 1. Six type settings follow, bounded by a
// minimum of 0 and a maximum of 5, then two handling flags.
void precision(ExpectedTrace& t, int row) {
    const std::u16string n = from_utf8(std::to_string(row));
    t.classes({8});
    t.help(u"Number of decimal points to be displayed for the value");
    t.label(u"Precision " + n + u"|de|Genauigkeit " + n + u"|fr|Résolution " + n);
    t.typeSetting("Kind", 3);
    t.typeSetting("Size", 1);
    // Each setting takes a Type() call followed by the call on the type it returns, in this fixed
    // order.
    for (const char* setting : {"ScalingFactor(VT_I2 1)", "DisplayFormat(\"%G\")", "EditFormat(\"%G\")",
                                "MaxRangeIndex(0)", "MinValue(0, VT_I2 0)", "MaxValue(0, VT_I2 5)"}) {
        t.call("IDDVariable.Type()");
        t.call(std::string("IDDVarType.") + setting);
    }
    t.handling({1, 0});
}

// A variable name and the function that writes its expected trace.
struct VariableCase {
    std::string name;
    std::function<void(ExpectedTrace&)> trace;
};
// Lets gtest print a case by its name rather than its raw bytes.
void PrintTo(const VariableCase& c, std::ostream* os) { *os << c.name; }

// Ten named variables, four per preset for six presets, and two per display precision row for 21
// rows: 76 cases in all.
std::vector<VariableCase> variableCases() {
    std::vector<VariableCase> out = {
        {"batch_ctl",
         [](ExpectedTrace& t) {
             // batch_ctl is the only enumerated variable here with class flag 12; all the others
             // use 2.
             enumerated(t, {u"Allows the user to start, stop, end, inhibit, reset or resume a batch.  Also allows user "
                            u"to print batch ticket or inhibit batch totalizers.|fr|Permet à l'opérateur de démarrer, "
                            u"d'arrêter, de terminer, de verrouiller, de remettre à zéro ou de redémarrer une "
                            u"livraison, ainsi que d'imprimer un ticket ou de verrouiller les totalisateurs du "
                            u"prédéterminateur.|de|Ermöglicht dem Anwender folgende Batchfunktionen Start, Stopp, "
                            u"Ende, Sperrung, Reset oder Resume sowie einen Batchbeleg zu drucken oder die "
                            u"Batchzähler zu sperren.",
                            12, u"Batcher cntrl|fr|Options prédé|de|Batch cntrl", kBatchControlTable, 8});
         }},
        {"actual_batch_total",
         [](ExpectedTrace& t) {
             // A total shape, so read-only, with a single handling flag.
             batchFloat(t, {u"The actual batch total.|fr|La quantité de produit livrée.|de|Aktueller Batchzählwert.",
                            Float::Total, std::nullopt, u"Batch Total|fr|Total livré|de|Batch Zähler", "8.2f"});
         }},
        {"current_batch_total",
         [](ExpectedTrace& t) {
             // Named as a total but labelled and described as the target. It still has the total
             // shape and is read-only.
             batchFloat(t,
                        {u"The current batch target.|fr|La quantité de produit à livrer.|de|Der momentane Batch "
                         u"Sollwert.",
                         Float::Total, std::nullopt, u"Batch Target|fr|Quantité à livrer|de|Batch Sollwert", "8.2f"});
         }},
        {"batch_preset_number",
         [](ExpectedTrace& t) {
             // Highest code 5, the sixth preset.
             enumerated(t,
                        {u"The active batch preset.  The Preset must be enabled before selecting it.|fr|"
                         u"Prédétermination actuellement sélectionnée. Une prédétermination doit avoir été activée "
                         u"avant quelle puisse être sélectionnée.|de|Der aktive Batch Vorwahlwert. Der Vorwahlwert "
                         u"muss vor der Auswahl aktiviert werden.",
                         2, u"Current Preset|fr|Prédé sélectionnée|de|Aktuelle Vorwahl", kBatchPresetNumberTable, 5});
         }},
        {"batch_flow_source",
         [](ExpectedTrace& t) {
             // The flow source's highest code is 251, the last row, well above the codes before
             // it.
             enumerated(
                 t, {u"Assigns which flow source to use for the batch.|fr|Origine de l'information de "
                     u"comptage que le prédéterminateur utilisera pour effectuer les livraisons.|de|Zuordnung "
                     u"welche Durchlussquelle für den Batch verwendet wird.",
                     2, u"Batch Flow Source|fr|Origine comptage|de|Batch Durchfl Eing", kBatchFlowSourceTable, 251});
         }},
        {"batch_en_reset_on_start",
         [](ExpectedTrace& t) {
             enumerated(t, {u"Enabling this parameter will cause the batch to reset when started.|fr|Lorsque ce "
                            u"paramètre est activé, le total est automatiquement remis à zéro à l’appui sur la "
                            u"touche DEMARR.|de|Die Aktivierung dieses Parameters bewirkt ein Reset des Batches beim "
                            u"Start.",
                            2, u"Reset on Start|fr|RAZ au démarrage|de|Reset bei Start", kNoYesTable, 1});
         }},
        {"batch_en_count_up",
         [](ExpectedTrace& t) {
             enumerated(t, {u"Enabling this parameter will cause the batch to count up instead of down.|fr|Lorsque "
                            u"ce paramètre est activé, le total indiquant la quantité de produit livré augmente à "
                            u"partir de zéro au lieu de décompter à partir de la quantité à livrer configurée.|de|Die "
                            u"Aktivierung dieses Parameters bewirkt das aufwärts statt abwärts zählen des Batches.",
                            2, u"Counting Up|fr|Incrémentation|de|Aufwärts zählen", kNoYesTable, 1});
         }},
        {"batch_en_ignore_alarms",
         [](ExpectedTrace& t) {
             enumerated(t, {u"Enabling this parameter will cause the batcher to ignore alarms.|fr|Lorsque ce "
                            u"paramètre est activé, le prédéterminateur ne tient pas compte des alarmes.|de|Die "
                            u"Aktivierung dieses Parameters bewirkt dass das Batchgerät Alarme ignoriert.",
                            2, u"Ignore Alarms|fr|Ignorer alarmes|de|Alarme ignorieren", kNoYesTable, 1});
         }},
        // The helps name ranges that no limit enforces.
        {"batch_alarm_to",
         [](ExpectedTrace& t) {
             // A setting with minutes as its unit and a "2.2f" display. The 1 to 20 range in the
             // help is not one of the expected calls.
             batchFloat(t, {u"A programmable time period, from 1.00 to 20.00 minutes, during which the source alarms "
                            u"will be ignored if ignore alarms is enabled.|fr|Durée programmable entre 1 et 20 minutes "
                            u"pendant laquelle le prédéterminateur ne tient pas compte des alarmes générées par la "
                            u"source comptage si l’option Ignorer alarmes est activée.|de|Eine programmierbare "
                            u"Zeitspanne von 1,00 bis 20,00 Minuten in der der Alarm eines Eingangs ignoriert wird, "
                            u"wenn Alarme ignorieren aktiviert ist.",
                            Float::Setting, u"min|de|Min.|kt|.b.min.e.",
                            u"Alarm Timeout|fr|Temporis. alarmes|de|Alarm Timeout", "2.2f"});
         }},
        {"batch_to",
         [](ExpectedTrace& t) {
             // Seconds as its unit and a "3.2f" display, against "2.2f" for the alarm timeout.
             batchFloat(
                 t, {u"A programmable time period, from 0.00 to 300.00 seconds, during which no flow is "
                     u"allowed before an alarm is posted and the batch is ended.|fr|Durée programmable entre 0 "
                     u"et 300 secondes pendant laquelle un arrêt du débit est autorisé. Si le débit s’arrête "
                     u"avant la fin de la livraison pendant une durée supérieure à la durée spécifiée, une "
                     u"alarme sera générée et la livraison sera terminée.|de|Eine programmierbare Zeitspanne "
                     u"von 0,00 bis 300,00 Sekunden in der kein Durchfluss erlaubt ist bevor ein Alarm gesetzt "
                     u"und der Batch beendet wird.",
                     Float::Setting, u"s|kt|.b.s.e.", u"Batch Timeout|fr|Absence produit|de|Batch Timeout", "3.2f"});
         }},
    };
    // Four variables per preset. Only the inventory lambda captures n, because its label depends
    // on the preset.
    for (int n = 1; n <= 6; ++n) {
        const std::string preset = "bat_preset" + std::to_string(n);
        out.push_back({preset + "_enable", [](ExpectedTrace& t) { enumerated(t, kEnable); }});
        out.push_back({preset + "_ed_curve", [](ExpectedTrace& t) { enumerated(t, kCurve); }});
        out.push_back({preset + "_target", [](ExpectedTrace& t) { batchFloat(t, kTarget); }});
        out.push_back({preset + "_inv_total", [n](ExpectedTrace& t) { batchFloat(t, inventory(n)); }});
    }
    // Rows 0 to 20 inclusive, 21 rows, one for each entry of kRowCodes.
    for (int row = 0; row <= 20; ++row) {
        out.push_back(
            {"Process_Variable_Code_" + std::to_string(row), [row](ExpectedTrace& t) { codeVariable(t, row); }});
        out.push_back({"Precision_" + std::to_string(row), [row](ExpectedTrace& t) { precision(t, row); }});
    }
    return out;
}

// Each case builds its variable in a VariableBuild of its own.
class BatcherDisplayPrecisionVariable : public ::testing::TestWithParam<VariableCase> {};

// The build must succeed, make the calls the case writes in the same order, and log no error.
TEST_P(BatcherDisplayPrecisionVariable, MakesTheCallsOfItsSteps) {
    VariableBuild v;
    ASSERT_EQ(v.build(boundVariable(from_utf8(GetParam().name))), S_OK);
    ExpectedTrace t;
    GetParam().trace(t);
    // Compares the package calls made during the build with the expected lines, with numbers
    // stripped on both sides.
    EXPECT_EQ(joinedWithoutNumbers(packageCalls(v.host)), joinedWithoutNumbers(t.lines));
    EXPECT_TRUE(v.host.error_log().messages.empty());
}

// Names each instance after its variable, a name made only of letters, digits and underscores, as
// gtest requires.
INSTANTIATE_TEST_SUITE_P(BatcherDisplayPrecision, BatcherDisplayPrecisionVariable, ::testing::ValuesIn(variableCases()),
                         [](const auto& info) { return info.param.name; });

// ---- The code tables, entry by entry: value, description and an empty help, in table order.
struct TableCase {
    const char* variable;
    std::span<const EnumRow> rows;
};
void PrintTo(const TableCase& c, std::ostream* os) { *os << c.variable; }

// The first and last display precision rows, which share one table, and the flow source with its
// sparse codes.
const TableCase kTableCases[] = {
    {"Process_Variable_Code_0", kProcessVariableCodeTable},
    {"Process_Variable_Code_20", kProcessVariableCodeTable},
    {"batch_flow_source", kBatchFlowSourceTable},
};

class BatcherDisplayPrecisionCodeTable : public ::testing::TestWithParam<TableCase> {};

// For each table row the build must store an entry with that code, the row's description and an
// empty help.
TEST_P(BatcherDisplayPrecisionCodeTable, EachRowIsAnEntryInTableOrder) {
    VariableBuild v;
    ASSERT_EQ(v.build(boundVariable(from_utf8(GetParam().variable))), S_OK);
    std::vector<LONG> order;
    for (const EnumRow& row : GetParam().rows) {
        order.push_back(row.value);
        // Looked up by code. The ASSERT stops the case at the first missing code, before the entry
        // is read.
        const EnumEntry* entry = v.entry(row.value);
        ASSERT_NE(entry, nullptr) << row.value;
        EXPECT_EQ(entry->value, row.value);
        EXPECT_EQ(to_utf8(entry->description.view()), to_utf8(row.description)) << row.value;
        EXPECT_EQ(to_utf8(entry->help.view()), "") << row.value;
    }
    // The stored order must follow the table row by row.
    EXPECT_EQ(v.storedOrder(), order);
    // Equal counts rule out extra entries that no row names.
    EXPECT_EQ(v.type().enum_entries.size(), GetParam().rows.size());
}

INSTANTIATE_TEST_SUITE_P(BatcherDisplayPrecision, BatcherDisplayPrecisionCodeTable, ::testing::ValuesIn(kTableCases),
                         [](const auto& info) { return std::string(info.param.variable); });

// The display precision codes are a table of their own: the monitor lines describe the same
// codes otherwise and offer the frequency input's, which have no precision.
TEST(BatcherDisplayPrecisionCodeTable, ProcessVariableCodesAreApartFromTheMonitorCodes) {
    // Row 4's code variable against the code variable of the monitor's fourth line, pm4_varcode.
    VariableBuild code, monitor;
    ASSERT_EQ(code.build(boundVariable(u"Process_Variable_Code_4")), S_OK);
    ASSERT_EQ(monitor.build(boundVariable(u"pm4_varcode")), S_OK);
    // Codes both variables offer, but described in different words.
    for (LONG value : {0, 1, 47, 52})
        EXPECT_NE(to_utf8(code.entry(value)->description.view()), to_utf8(monitor.entry(value)->description.view()));
    // Codes only the monitor offers; the code table has no entry for them.
    for (LONG value : {91, 92, 93, 94}) {
        EXPECT_EQ(code.entry(value), nullptr);
        EXPECT_NE(monitor.entry(value), nullptr);
    }
    // Codes only the display precision table offers.
    for (LONG value : {62, 63, 64, 69}) {
        EXPECT_NE(code.entry(value), nullptr);
        EXPECT_EQ(monitor.entry(value), nullptr);
    }
}

// A second build on the same variable makes the same calls and stores a new entry under each
// code again; the host keeps the new one.
TEST(BatcherDisplayPrecisionCodeTable, ASecondBuildStoresEachEntryAgainUnderItsCode) {
    VariableBuild v;
    ASSERT_EQ(v.build(boundVariable(u"Process_Variable_Code_9")), S_OK);
    // The first build's calls, with numbers stripped, kept to compare with the second build.
    const auto first = joinedWithoutNumbers(packageCalls(v.host));
    std::vector<const EnumEntry*> before;
    // The first build's entry pointers, in table order.
    for (const EnumRow& row : kProcessVariableCodeTable) before.push_back(v.entry(row.value));
    ASSERT_EQ(v.build(boundVariable(u"Process_Variable_Code_9")), S_OK);
    EXPECT_EQ(joinedWithoutNumbers(packageCalls(v.host)), first);
    // The count staying at the table's size shows the second build replaced entries rather than
    // adding new ones beside them.
    ASSERT_EQ(v.type().enum_entries.size(), std::size(kProcessVariableCodeTable));
    for (std::size_t i = 0; i < std::size(kProcessVariableCodeTable); ++i) {
        const EnumEntry* now = v.entry(kProcessVariableCodeTable[i].value);
        // A different pointer under each code shows the entry was stored again, while the
        // description stays the table's.
        EXPECT_NE(now, before[i]);
        EXPECT_EQ(to_utf8(now->description.view()), to_utf8(kProcessVariableCodeTable[i].description));
    }
}

// ---- The package in the host, every item registered.
class BatcherDisplayPrecisionPackage : public PackageTest {
protected:
    // Computes the item and reports a failure together with its name, then returns the host's
    // object of that name.
    template <class T>
    T& computed(ItemKind kind, std::u16string_view name) {
        EXPECT_EQ(host->compute(kind, name), S_OK) << to_utf8(name);
        return *host->find<T>(name);
    }
    std::vector<std::string> messages() const { return loggedMessages(*host); }
};

// ---- Index variables: the valid values are the element indexes of the array as the package
// builds it; the steps in the variable's own order.
using Codes = std::vector<SHORT>;
// The six preset index values, 0 to 5.
const Codes kPresetIndexes = {0, 1, 2, 3, 4, 5};
// The 21 display precision row codes in row order: row 8 has code 46 and row 20 has code 69.
const Codes kRowCodes = {0, 1, 2, 3, 4, 5, 6, 7, 46, 47, 48, 49, 50, 51, 52, 53, 55, 62, 63, 64, 69};

// An index variable, the array whose element indexes are its valid values, those values, and its
// steps in order.
struct IndexCase {
    const char* name;
    const char* array;
    const Codes* valid;
    std::vector<std::string> steps;
};
void PrintTo(const IndexCase& c, std::ostream* os) { *os << c.name; }

// The preset index sets its label first and its class last. The code index starts with its class
// and ends with its handling.
const IndexCase kIndexCases[] = {
    {"bat_preset_index", "bat_preset_parameters", &kPresetIndexes, {"label", "index", "class 12"}},
    {"Process_Variable_Code_index",
     "Process_Variable_Code_infomation",
     &kRowCodes,
     {"class 12", "index", "handling 1"}},
};

class BatcherDisplayPrecisionIndex : public BatcherDisplayPrecisionPackage,
                                     public ::testing::WithParamInterface<IndexCase> {};

TEST_P(BatcherDisplayPrecisionIndex, ValidValuesAreItsArraysElementIndexesAndItsStepsComeInItsOrder) {
    const IndexCase& c = GetParam();
    // The expected values are read from the array as the package builds it, then checked against
    // the listed codes.
    const Codes expected = indexesOf(computed<refhost::Array>(KindArray, from_utf8(c.array)));
    EXPECT_EQ(expected, *c.valid);
    // Built twice: the second build replaces the valid indexes.
    for (int build = 0; build < 2; ++build) {
        // Cleared before each build, so the steps checked are only that build's.
        host->clear_trace();
        auto& var = computed<Variable>(KindVariable, from_utf8(c.name));
        EXPECT_EQ(stepsOf(packageCalls(*host)), c.steps);
        // Compared on both passes, so the second build's indexes must equal the array's as well.
        EXPECT_EQ(validIndexesOf(var), expected);
    }
    EXPECT_EQ(messages(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(BatcherDisplayPrecision, BatcherDisplayPrecisionIndex, ::testing::ValuesIn(kIndexCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Collections and arrays, each built twice: what the second build leaves.
const std::string kSourceUnits = "Source Units|fr|Unité origine comptage|de|Batcheinheiten";

// A collection, its label (or nullopt where the label must stay null), and its members in order.
struct CollectionCase {
    std::string name;
    std::optional<std::string> label;
    std::vector<MemberView> members;
};
void PrintTo(const CollectionCase& c, std::ostream* os) { *os << c.name; }

// Two collections per preset: 12 cases.
std::vector<CollectionCase> collectionCases() {
    std::vector<CollectionCase> out;
    for (int n = 1; n <= 6; ++n) {
        const std::string preset = "bat_preset" + std::to_string(n), number = std::to_string(n);
        // The parameters collection names the preset's four variables, each described by the label
        // that variable carries.
        out.push_back({preset + "_parameters",
                       "Batch Preset " + number + "|fr|Prédétermination " + number + "|de|Vorwahlwert " + number,
                       {{"ENABLE", to_utf8(kEnableLabel), "", preset + "_enable", KindVariable},
                        {"TARGET", to_utf8(kTargetLabel), "", preset + "_target", KindVariable},
                        {"ED_CURVE", to_utf8(kCurveLabel), "", preset + "_ed_curve", KindVariable},
                        {"INV_TOTAL", to_utf8(kInventoryLabels[n - 1]), "", preset + "_inv_total", KindVariable}}});
        // No label. Its single member names mass_flow_digital_units because the test sets the flow
        // source to code 0.
        out.push_back(
            {preset + "_units", std::nullopt, {{"UNITS", kSourceUnits, "", "mass_flow_digital_units", KindVariable}}});
    }
    return out;
}

class BatcherCollection : public BatcherDisplayPrecisionPackage,
                          public ::testing::WithParamInterface<CollectionCase> {};

TEST_P(BatcherCollection, HasItsLabelAndItsMembersOnceAfterTwoBuilds) {
    const CollectionCase& c = GetParam();
    // Code 0 is the mass flow source, which gives the units member its expected item.
    host->set_value(u"batch_flow_source", Variant::i2(0));
    // Built once and then again. The checks concern what the second build leaves: the label, and
    // each member once.
    computed<refhost::Collection>(KindCollection, from_utf8(c.name));
    auto& collection = computed<refhost::Collection>(KindCollection, from_utf8(c.name));
    if (c.label)
        EXPECT_EQ(to_utf8(collection.label.view()), *c.label);
    else
        EXPECT_TRUE(collection.label.is_null());
    EXPECT_EQ(membersOf(collection), c.members);
    EXPECT_EQ(messages(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(BatcherDisplayPrecision, BatcherCollection, ::testing::ValuesIn(collectionCases()),
                         [](const auto& info) { return info.param.name; });

struct ArrayCase {
    const char* name;
    std::vector<ElementView> elements;
    LONG kind;  // of every element's reference
};
void PrintTo(const ArrayCase& c, std::ostream* os) { *os << c.name; }

// Element index and variable of each loop warning setting. Indexes 3, 13, 18 and 24 are absent, so
// an element's index differs from its position from the fourth element on.
const std::pair<SHORT, const char*> kLoopWarningSettings[] = {
    {0, "mass_flow_additional_analog_damping"},
    {1, "mass_flow_upper_range_value"},
    {2, "mass_flow_lower_range_value"},
    {4, "mass_flow_digital_cutoff"},
    {5, "mass_flow_digital_damping"},
    {6, "mass_flow_hzfreq"},
    {7, "mass_flow_hzrate"},
    {8, "mass_flow_p_u"},
    {9, "mass_flow_u_p"},
    {10, "temp_additional_analog_damping"},
    {11, "temp_upper_range_value"},
    {12, "temp_lower_range_value"},
    {14, "temp_digital_damping"},
    {15, "dens_additional_analog_damping"},
    {16, "dens_upper_range_value"},
    {17, "dens_lower_range_value"},
    {19, "dens_digital_damping"},
    {20, "vol_flow_digital_cutoff"},
    {21, "vol_flow_additional_analog_damping"},
    {22, "vol_flow_upper_range_value"},
    {23, "vol_flow_lower_range_value"},
    {25, "vol_flow_hzfreq"},
    {26, "vol_flow_hzrate"},
    {27, "vol_flow_p_u"},
    {28, "vol_flow_u_p"},
    {29, "met_direct"},
    {30, "slughi"},
    {31, "sluglo"},
    {32, "flocal"},
    {33, "dens_tgco"},
    {34, "dens_fqco1"},
    {35, "dens_fqco2"},
    {36, "flow_tgco"},
    {37, "flow_fqco"},
    {38, "ma_1_cutoff"},
    {39, "tempcal"},
    {40, "D1"},
    {41, "D2"},
    {42, "D3"},
    {43, "D4"},
    {44, "K1"},
    {45, "K2"},
    {46, "K3"},
    {47, "K4"},
    {48, "FD"},
    {49, "DCoef"},
    {50, "primary_variable_code"},
    {51, "pulse_width"},
    {52, "polling_address"},
    {53, "burst_mode_select"},
    {54, "burst_command_number"},
    {55, "mass_rate_factor"},
    {56, "vol_rate_factor"},
    {57, "dens_factor"},
    {58, "fo_scaling_method"},
    {59, "slug_duration"},
    {60, "ao_1_fault_code"},
    {61, "fo_fault_code"},
    {62, "ao_1_fault_level"},
    {63, "fo_fault_level"},
    {64, "rt_zero"},
    {65, "fcf"},
    {66, "DT"},
    {67, "LMV_fault_timeout"},
    {68, "tertiary_variable_code"},
    {69, "mass_flow_upper_range_value_1"},
    {70, "mass_flow_lower_range_value_1"},
    {71, "temp_upper_range_value_1"},
    {72, "temp_lower_range_value_1"},
    {73, "dens_upper_range_value_1"},
    {74, "dens_lower_range_value_1"},
    {75, "vol_flow_upper_range_value_1"},
    {76, "vol_flow_lower_range_value_1"},
    {77, "ma_2_cutoff"},
    {78, "flow_pres_factor"},
    {79, "dens_pres_factor"},
    {80, "zero_pres_factor"},
    {81, "flow_switch_setpoint"},
    {82, "do1_assignment"},
    {83, "do2_assignment"},
    {84, "drive_upper_range_value"},
    {85, "drive_upper_range_value_1"},
    {86, "drive_lower_range_value"},
    {87, "drive_lower_range_value_1"},
    {88, "poll_ctrl_1"},
    {89, "poll_ctrl_2"},
    {90, "ao_2_fault_code"},
    {91, "ao_2_fault_level"},
    {92, "fi_scaling_method"},
    {93, "fi_freq_factor"},
    {94, "fi_flow_rate_factor"},
    {95, "fi_pulsesPerUnit"},
    {96, "fi_unitsPerPulse"},
    {97, "fi_k_factor"},
};

// Five arrays: the two preset arrays, the code and precision rows, and the loop warning settings.
std::vector<ArrayCase> arrayCases() {
    ArrayCase parameters{"bat_preset_parameters", {}, KindCollection}, units{"bat_preset_units", {}, KindCollection};
    for (int n = 1; n <= 6; ++n) {
        const std::string preset = "bat_preset" + std::to_string(n);
        // Preset n is element n - 1, described with kNone and referring to a collection.
        parameters.elements.push_back({SHORT(n - 1), to_utf8(kNone), "", preset + "_parameters"});
        units.elements.push_back({SHORT(n - 1), to_utf8(kNone), "", preset + "_units"});
    }
    ArrayCase codes{"Process_Variable_Code_infomation", {}, KindVariable},
        precisions{"Precision_information", {}, KindVariable};
    for (std::size_t row = 0; row < kRowCodes.size(); ++row) {
        // Rows are indexed by code, not position. The element at index 46 refers to
        // Process_Variable_Code_8, since kRowCodes[8] is 46. These elements have an empty
        // description.
        codes.elements.push_back({kRowCodes[row], "", "", "Process_Variable_Code_" + std::to_string(row)});
        precisions.elements.push_back({kRowCodes[row], "", "", "Precision_" + std::to_string(row)});
    }
    ArrayCase settings{"loop_warning_variables", {}, KindVariable};
    // Each setting keeps its own index from the table and is described with kNone.
    for (const auto& [index, variable] : kLoopWarningSettings)
        settings.elements.push_back({index, to_utf8(kNone), "", variable});
    return {parameters, units, codes, precisions, settings};
}

class BatcherDisplayPrecisionArray : public BatcherDisplayPrecisionPackage,
                                     public ::testing::WithParamInterface<ArrayCase> {};

TEST_P(BatcherDisplayPrecisionArray, HoldsItsElementsOnceAfterTwoBuilds) {
    const ArrayCase& c = GetParam();
    computed<refhost::Array>(KindArray, from_utf8(c.name));
    // Cleared after the first build, so the trace checked below holds only the second build's
    // calls.
    host->clear_trace();
    auto& array = computed<refhost::Array>(KindArray, from_utf8(c.name));
    EXPECT_EQ(elementsOf(array), c.elements);
    EXPECT_TRUE(array.label.is_null());
    // Every element's reference must be of the case's kind, a variable or a collection.
    for (const auto& e : impl<ArrayElementList>(array.elements)->entries)
        EXPECT_EQ(impl<ItemRef>(impl<ArrayElement>(e)->reference)->kind, c.kind);
    // Each referenced item is one the package registers; none is looked up.
    for (const ElementView& e : c.elements) {
        if (c.kind == KindVariable)
            EXPECT_NE(host->find<Variable>(from_utf8(e.reference)), nullptr) << e.reference;
        else
            EXPECT_NE(host->find<refhost::Collection>(from_utf8(e.reference)), nullptr) << e.reference;
    }
    // The second build makes no kernel call; any traced line starting with "IKernel." fails.
    for (const std::string& line : packageCalls(*host)) EXPECT_FALSE(line.starts_with("IKernel.")) << line;
}

INSTANTIATE_TEST_SUITE_P(BatcherDisplayPrecision, BatcherDisplayPrecisionArray, ::testing::ValuesIn(arrayCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The preset units follow the flow source through the package's own transmitter variables.
const DdSource kVariableFile{"C:/dd/orvik/orvikvar_r7.dd"};

// Every flow source the batch offers is an element of the transmitter variables; each preset
// names the units that the element's collection names. Where that collection names none (its
// family not built yet), each preset reports it once and names nothing.
struct FlowSource {
    SHORT code;
    std::string collection, units;
};
// The same codes in the same order as kBatchFlowSourceTable.
const FlowSource kFlowSources[] = {
    {0, "mass_flow", "mass_flow_digital_units"},
    {5, "vol_flow", "vol_flow_digital_units"},
    {16, "api_volume_flow", "vol_flow_digital_units"},
    {23, "ed_std_volume_flow", "vol_flow_digital_units"},
    {26, "ed_net_mas_flow", "mass_flow_digital_units"},
    {29, "ed_net_volume_flow", "vol_flow_digital_units"},
    {91, "fi_flow_rate", "fi_flow_units"},
    {251, "none_collection", "unknown_units"},
};

TEST_F(BatcherDisplayPrecisionPackage, EachFlowSourceIsAnElementWhoseUnitsEveryPresetNames) {
    const auto elements = elementsOf(computed<refhost::Array>(KindArray, u"transmitter_variables"));
    auto& source = computed<Variable>(KindVariable, u"batch_flow_source");
    std::vector<LONG> codes;
    // The codes are collected in the order the type stores its entries and must equal kFlowSources
    // in its own order.
    for (const auto& [code, entry] : impl<VarType>(source.type)->enum_entries) codes.push_back(code);
    std::vector<LONG> expected;
    for (const FlowSource& f : kFlowSources) expected.push_back(f.code);
    EXPECT_EQ(codes, expected);
    for (const FlowSource& f : kFlowSources) {
        SCOPED_TRACE(f.code);
        // Finds the element by its index, not its position.
        const auto element = std::ranges::find(elements, f.code, &ElementView::index);
        ASSERT_NE(element, elements.end());
        EXPECT_EQ(element->reference, f.collection);
        auto& collection = computed<refhost::Collection>(KindCollection, from_utf8(f.collection));
        // Chooses between the two outcomes: the units are named only if the collection has members
        // and one of them is DIGITAL_UNITS.
        const bool named = collection.members && std::ranges::any_of(membersOf(collection), [](const MemberView& m) {
                               return m.name == "DIGITAL_UNITS";
                           });
        host->set_value(u"batch_flow_source", Variant::i2(f.code));
        std::vector<std::string> reported;
        for (int n = 1; n <= 6; ++n) {
            // Cleared before each preset, so the messages checked are only that preset's.
            host->error_log().messages.clear();
            const auto name = from_utf8("bat_preset" + std::to_string(n) + "_units");
            const auto members = membersOf(computed<refhost::Collection>(KindCollection, name));
            ASSERT_EQ(members.size(), 1u);
            EXPECT_EQ(members[0].reference, named ? f.units : "(none)");
            // When the units are missing, each preset logs one message. The first argument grows
            // by 8 per preset: 8742 for preset 1, 8782 for preset 6.
            EXPECT_EQ(messages(), named ? std::vector<std::string>{}
                                        : std::vector<std::string>{kVariableFile.nothing(8734 + 8 * n, 55)});
        }
    }
}

// A flow source with no element: each preset writes its own message twice and its member has
// no reference, but is still described, added and given its help.
TEST_F(BatcherDisplayPrecisionPackage, AFlowSourceWithNoElementIsReportedTwiceByEachPreset) {
    // A code with no element, a four-byte code beyond any element, and an empty variant. All three
    // must give the same outcome.
    for (const Variant& source : {Variant::i2(52), Variant::i4(300), Variant()}) {
        host->set_value(u"batch_flow_source", source);
        for (int n = 1; n <= 6; ++n) {
            SCOPED_TRACE(n);
            host->error_log().messages.clear();
            const auto name = from_utf8("bat_preset" + std::to_string(n) + "_units");
            // The member keeps its name and description, but its reference is "(none)" with kind
            // -1.
            EXPECT_EQ(membersOf(computed<refhost::Collection>(KindCollection, name)),
                      (std::vector<MemberView>{{"UNITS", kSourceUnits, "", "(none)", -1}}));
            const std::string message = kVariableFile.nothing(8734 + 8 * n, 55);
            // One preset writes the same message twice.
            EXPECT_EQ(messages(), (std::vector<std::string>{message, message}));
        }
    }
}

TEST_F(BatcherDisplayPrecisionPackage, PresetUnitsWithNoElementMakeTheirCallsInOrder) {
    host->set_value(u"batch_flow_source", Variant::i2(52));
    // The flow source and the array are built before the trace is cleared, so the expected calls
    // are only the collection's.
    computed<Variable>(KindVariable, u"batch_flow_source");
    computed<refhost::Array>(KindArray, u"transmitter_variables");
    host->clear_trace();
    computed<refhost::Collection>(KindCollection, u"bat_preset3_units");
    // The helper writes the calls of a units member whose element is missing. For preset 3 the
    // message argument is 8734 + 8 * 3 = 8758.
    const auto expected = unitsMemberWithoutElement("UNITS", "transmitter_variables", "batch_flow_source", "VT_I2 52",
                                                    kVariableFile.nothing(8758, 55), kSourceUnits);
    EXPECT_EQ(joinedWithoutNumbers(packageCalls(*host)), joinedWithoutNumbers(expected));
}

// ---- A kernel that gives no array where one is relied on ends the build with E_POINTER,
// with what was set before left in place and nothing logged.
TEST(BatcherDisplayPrecisionWithoutArrays, EndWithEPointerAndNoMessage) {
    refhost::Host host;
    ASSERT_EQ(host.register_classes(), S_OK);
    {
        // The block ends the world's lifetime before the host's.
        ReferenceWorld world(host);
        world.variable(u"batch_flow_source");
        // What each set before: the preset index its label, the code index its class flag.
        const std::tuple<const char16_t*, bool, bool> indexes[] = {
            {u"bat_preset_index", true, false},
            {u"Process_Variable_Code_index", false, true},
        };
        for (const auto& [name, labelled, classed] : indexes) {
            SCOPED_TRACE(to_utf8(name));
            // A fresh variable for each name, so one name's partial build does not carry into the
            // next.
            auto var = make_com<Variable>(host);
            EXPECT_EQ(build(host, boundVariable(name), *var), E_POINTER);
            auto* type = impl<VarType>(var->type);
            // The type's kind and size are set before the failing step.
            EXPECT_EQ(type->kind, TypeIndex);
            EXPECT_EQ(type->size, 1);
            EXPECT_EQ(!var->label.is_null(), labelled);
            EXPECT_EQ(impl<VarClassSet>(var->class_set)->flags[12] == VARIANT_TRUE, classed);
            // The failure comes before any valid indexes are stored.
            EXPECT_FALSE(type->valid_indexes);
        }
        for (int n = 1; n <= 6; ++n) {
            auto units = make_com<refhost::Collection>(host);
            const auto name = from_utf8("bat_preset" + std::to_string(n) + "_units");
            // Each preset's units collection ends with E_POINTER too, since its member is found
            // through an array.
            EXPECT_EQ(build(host, boundItem(name, &items::SubsystemBindings::collections), *units), E_POINTER);
        }
        // None of these failures writes to the error log.
        EXPECT_EQ(loggedMessages(host), std::vector<std::string>{});
    }
}

// ---- The commands that reach a preset or a display precision row through these arrays,
// in the package: each names the selected row's variables and logs nothing.
using command_tests::namesOf;
using command_tests::onlyTransaction;
using command_tests::transactionsOf;

TEST_F(BatcherDisplayPrecisionPackage, PresetCommandsReachTheSelectedPresetAndItsUnits) {
    // Code 5 selects the volume flow, so the units every preset's commands name are
    // vol_flow_digital_units.
    host->set_value(u"batch_flow_source", Variant::i2(5));
    for (SHORT index = 0; index < 6; ++index) {
        SCOPED_TRACE(index);
        // The index picks the preset whose variables the commands must name.
        host->set_value(u"bat_preset_index", Variant::i2(index));
        const std::string preset = "bat_preset" + std::to_string(index + 1);
        // The write's request holds the index, enable, target, units and curve, in that order.
        const std::vector<std::string> settings = {"bat_preset_index", preset + "_enable", preset + "_target",
                                                   "vol_flow_digital_units", preset + "_ed_curve"};
        std::vector<std::string> read = {"response_code", "device_status"};
        read.insert(read.end(), settings.begin(), settings.end());
        // Copied before the inventory total is appended, so the write's reply is the read's reply
        // without it.
        std::vector<std::string> written = read;
        read.push_back(preset + "_inv_total");

        auto& reader = computed<refhost::Command>(KindCommand, u"read_batch_preset_data");
        EXPECT_EQ(namesOf(onlyTransaction(reader).reply), read);
        auto& writer = computed<refhost::Command>(KindCommand, u"write_batch_preset_data");
        EXPECT_EQ(namesOf(onlyTransaction(writer).request), settings);
        EXPECT_EQ(namesOf(onlyTransaction(writer).reply), written);
    }
    EXPECT_EQ(messages(), std::vector<std::string>{});
}

TEST_F(BatcherDisplayPrecisionPackage, DisplayPrecisionCommandsReachEachRowByItsCode) {
    for (std::size_t row = 0; row < kRowCodes.size(); ++row) {
        SCOPED_TRACE(kRowCodes[row]);
        // The index takes the row's code, not its position: code 46 reaches row 8.
        host->set_value(u"Process_Variable_Code_index", Variant::i2(kRowCodes[row]));
        auto& reader = computed<refhost::Command>(KindCommand, u"read_display_precision");
        EXPECT_EQ(
            namesOf(onlyTransaction(reader).reply),
            (std::vector<std::string>{"response_code", "device_status", "Process_Variable_Code_" + std::to_string(row),
                                      "Precision_" + std::to_string(row)}));
    }
    // The write names each row's precision, one transaction a row.
    const auto written = transactionsOf(computed<refhost::Command>(KindCommand, u"write_display_precision"));
    // One write transaction per row, 21 in all, taken in row order.
    ASSERT_EQ(written.size(), kRowCodes.size());
    for (std::size_t row = 0; row < kRowCodes.size(); ++row) {
        const auto items = command_tests::itemsOf(written[row]->reply);
        ASSERT_FALSE(items.empty());
        // The last item of each reply names that row's precision, and the package must have
        // registered that variable.
        EXPECT_EQ(items.back().name, "Precision_" + std::to_string(row));
        EXPECT_NE(host->find<Variable>(from_utf8(items.back().name)), nullptr);
    }
    EXPECT_EQ(messages(), std::vector<std::string>{});
}

}  // namespace
