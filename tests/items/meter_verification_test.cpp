// The meter verification variables: one trace per variable, the dataset array and its six
// collections, the dataset index against the array, and the meter verification commands
// against these variables.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "command_case.h"
#include "items/bindings.h"
#include "items/recipes/variable.h"
#include "package_build.h"
#include "reference_world.h"
#include "refhost/builtins.h"
#include "tests/support/host_test.h"
#include "tests/support/package_test.h"
#include "variable_build.h"

using namespace refhost;
using namespace command_tests;

namespace {

// clang-format off
const EnumRow kEnableRows[] = {
    {0, u"Disable or abort verification" u"|de|Verifikation deaktivieren oder abbrechen" u"|fr|Désactiver ou annuler la validation", u""},
    {1, u"Normal verification" u"|de|Normale Verifikation" u"|fr|Validation normale", u""},
    {2, u"Factory verification of Air" u"|de|Hersteller Verifikation mit Luft" u"|fr|Validation usine sur air", u""},
    {3, u"Factory verification of Water" u"|de|Hersteller Verifikation mit Wasser" u"|fr|Validation usine sur eau", u""},
};
// Output states 0 and 1. The run case passes 1 as the highest value.
const EnumRow kOutputStateRows[] = {
    {0, u"Last value" u"|de|Letzter Wert" u"|fr|Maintien dernière val", u""},
    {1, u"Fault" u"|de|Fehler" u"|fr|Niveau de défaut", u""},
};
// Abort codes 0 through 15, in value order. The abort_code run case passes 15 as the highest
// value, which is the last row here.
const EnumRow kAbortCodeRows[] = {
    {0, u"No error" u"|de|Kein Fehler" u"|fr|Aucune erreur", u""},
    {1, u"Manual abort" u"|de|Manueller Abbruch" u"|fr|Interruption manuelle", u""},
    {2, u"Watchdog Timeout" u"|de|Watchdog Timeout" u"|fr|Dépassement tempor. chien de garde", u""},
    {3, u"Frequency Drift" u"|de|Frequenzdrift" u"|fr|Fréquence instable", u""},
    {4, u"High Peak Drive Voltage" u"|de|Spitzenwert Antriebsspannung" u"|fr|Tension crête excit. trop élevée", u""},
    {5, u"High Drive Current Std Dev" u"|de|Oberer Antriebswert aktuelle Std Abweichung" u"|fr|Courant excitation trop instable", u""},
    {6, u"High Drive Current Mean Value" u"|de|Oberer Antriebswert aktuelle Mittelwert" u"|fr|Valeur moy courant excit. trop élevée", u""},
    {7, u"Drive loop reported error" u"|de|Antriebskreis zeigt Störung an" u"|fr|Erreur boucle d'excitation", u""},
    {8, u"High Delta T Std Dev" u"|de|Obere delta T Std Abweichung" u"|fr|Delta T trop instable", u""},
    {9, u"High Delta T Value" u"|de|Obere delta T Wert" u"|fr|Delta T trop élevé", u""},
    {10, u"State Running" u"|de|Status Durchlauf" u"|fr|Validation en cours", u""},
    {11, u"Verification complete" u"|de|Verifikation fertig" u"|fr|Validation terminée", u""},
    {12, u"Wrong verification enable" u"|de|Falsche Verifikation aktiv" u"|fr|Mauvaise activation validation", u""},
    {13, u"No factory air verification" u"|de|Keine Hersteller Verifikation mit Luft" u"|fr|Aucune validation usine sur air", u""},
    {14, u"No factory water verification" u"|de|Keine Hersteller Verifikation mit Wasser" u"|fr|Aucune validation usine sur eau", u""},
    {15, u"Parameter registers not set" u"|de|Parameterregister nicht gesetzt" u"|fr|Registres paramètres non réglés", u""},
};
// Values 0 and 1, with texts in three languages plus a "kt" entry. Both stiffness-out-of-limits
// variables use this table with 1 as the highest value.
const EnumRow kYesNoRows[] = {
    {0, u"Yes" u"|fr|Oui" u"|de|Ja" u"|kt|.b.Yes.e.", u""},
    {1, u"No" u"|fr|Non" u"|de|Nein" u"|kt|.b.No.e.", u""},
};
// clang-format on

// ---- The control and state of a run: label, help, unit, class 9, handling, then the type.
using Steps = std::function<void(ExpectedTrace&)>;
// One variable whose build trace a test checks: its registered name, and the steps that write what
// its trace should hold.
struct RunCase {
    // The name is also the test instance name.
    const char* name;
    Steps steps;
};
// Lets gtest print a failing case by its variable name instead of its bytes.
void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

// Adds the common opening of a run variable in a fixed order: label, help, constant unit, class 9,
// then the handling list. Help and unit are added only when given. An empty optional adds no help
// call at all, while u"" adds one with empty text; abort_code uses the first, state() the second.
Steps head(Text label, std::optional<Text> help, std::optional<Text> unit, std::vector<LONG> handling) {
    return [=](ExpectedTrace& t) {
        t.label(label);
        if (help) t.help(*help);
        if (unit) t.constantUnit(*unit);
        // Class 9 is set for every run variable, whatever its type.
        t.classes({9});
        t.handling(handling);
    };
}
// Runs `first` then `second` on the same trace, so their calls appear in that order. For example,
// then(head(...), rows(...)) puts the type calls after handling.
Steps then(Steps first, Steps second) {
    return [=](ExpectedTrace& t) {
        first(t);
        second(t);
    };
}
// Expects the enumeration of `table` with `highest` as its top value. For example,
// rows(kEnableRows, 3) covers enable values 0 to 3.
Steps rows(std::span<const EnumRow> table, LONG highest) {
    return [=](ExpectedTrace& t) { t.enumeration(table, highest); };
}
// Both state variables share this shape and differ only in label: the given label, an empty help,
// no unit, handling {1}, a one-byte unsigned type and limits 0 to 18.
Steps state(Text label) {
    return then(head(label, u"", {}, {1}), [](ExpectedTrace& t) {
        t.unsignedType(1);
        t.limits(0, 18);
    });
}

// clang-format off
const RunCase kRunCases[] = {
    {"enable_meter_verification",
     then(head(u"Enable meter verification|de|Sensor Verifikation aktivieren|fr|Activer validation débitmètre",
               u"Specifies meter verification enabling option|de|Spezifiziert Sensor Verifikation Aktivierungsoption|fr|Indique si la fonctionnalité de validation est activée",
               {}, {1, 0}),
          rows(kEnableRows, 3))},
    {"output_state_meter_verification",
     then(head(u"Ouput state during meter verification|de|Ausgangsstatus während Sensor Verifikation|fr|Forçage sorties pendant validation",
               u"Specifies Ouput state during meter verification|de|Spezifiziert Ausgangsstatus während Sensor Verifikation|fr|Indique le niveau de forçage des sorties pendant la procédure de validation du débitmètre",
               {}, {1, 0}),
          rows(kOutputStateRows, 1))},
    {"stiffness_limit_set_point",
     then(head(u"Stiffness Limit Set Point|de|Grenzsteifigkeit Sollwert|fr|Limite d'écart de la raideur",
               u"Stiffness limit set point for meter verification|de|Grenzsteifigkeit Sollwert für Sensor Verifikation|fr|Ecart maximum admissible de la raideur des tubes pour la procédure de validation",
               {}, {1, 0}),
          [](ExpectedTrace& t) { t.floatType(); })},
    {"algorithm_progress",
     then(head(u"Algorithm progress|de|Algorithmus Fortschritt|fr|Avancement de la procédure",
               u"Algorithm progress -- in percentage completion|de|Algorithmus Fortschritt -- in Prozent vom Gesamten|fr|Indication du déroulement de la procédure, en pourcentage",
               u"%", {1}),
          [](ExpectedTrace& t) { t.unsignedType(1); })},
    {"current_algorithm_state", state(u"zdv_current algorithm state_label")},
    {"abort_code", then(head(u"Abort code|de|Abbruchscode|fr|Code d'interruption", {}, {}, {1}), rows(kAbortCodeRows, 15))},
    {"algorithm_state_at_abort", state(u"Current Algorithm State|de|Aktueller Algorithmus Status|fr|Stade actuel procédure")},
    {"validation_counter",
     then(head(u"Validation counter|de|Validierungszähler|fr|Nombre de validations effectuées",
               u"Indicates the number of times the Meter Verification routine has successfully completed.|de|Zeigt die Anzahl wie oft die Sensor Verifikation erfolgreich durchgeführt wurde|fr|Indique le nombre de fois que la procédure de validation a été effectuée",
               {}, {1}),
          [](ExpectedTrace& t) { t.unsignedType(2); })},
    {"LPO_stiffness_out_of_limits",
     then(head(u"LPO stiffness out of limits|de|LPO Steifigkeit Grenzen überschritten|fr|Raideur dét gauche hors lim",
               u"Indicates whether LPO stiffness out of limits.|de|Zeigt an ob die LPO Steifigkeit die Grenzen überschritten hat|fr|Indique si la raideur des tubes au niveau du détecteur gauche est en dehors de l'écart maximum admissible",
               {}, {1}),
          rows(kYesNoRows, 1))},
    {"RPO_stiffness_out_of_limits",
     then(head(u"RPO stiffness out of limits|de|RPO Steifigkeit Grenzen überschritten|fr|Raideur dét droit hors lim",
               u"Indicates whether RPO stiffness out of limits.|de|Zeigt an ob die RPO Steifigkeit die Grenzen überschritten hat|fr|Indique si la raideur des tubes au niveau du détecteur droit est en dehors de l'écart maximum admissible",
               {}, {1}),
          rows(kYesNoRows, 1))},
};
// clang-format on

class MeterVerificationRun : public ::testing::TestWithParam<RunCase> {};

// Builds only the named variable. The package's calls and the expected calls both pass through
// joinedWithoutNumbers before they are compared.
TEST_P(MeterVerificationRun, MakesItsCallsInItsOrder) {
    VariableBuild v;
    // The variable is looked up as bound by its name; a failed build stops the case before any
    // comparison.
    ASSERT_EQ(v.build(boundVariable(from_utf8(GetParam().name))), S_OK);
    ExpectedTrace t;
    // Fills t with the case's steps, in the order they were composed.
    GetParam().steps(t);
    EXPECT_EQ(joinedWithoutNumbers(packageCalls(v.host)), joinedWithoutNumbers(t.lines));
}

// Names each instance after its variable, so a failure reports the variable, e.g. .../abort_code.
// gtest accepts only letters, digits and underscores there, and every name here fits.
INSTANTIATE_TEST_SUITE_P(MeterVerification, MeterVerificationRun, ::testing::ValuesIn(kRunCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A help the host's object held before stays where the builder sets none.
TEST(MeterVerificationRunHelp, AbortCodeLeavesTheHostsHelp) {
    VariableBuild v;
    // Set before building. abort_code's steps hold no help call, so the builder must leave this
    // value in place.
    v.var->help = Bstr(u"kept");
    ASSERT_EQ(v.build(boundVariable(u"abort_code")), S_OK);
    EXPECT_EQ(v.var->help.view(), u"kept");
}

// ---- The figures: help, class 9, label, float type shown and edited "5.4f", read and write.
struct FigureCase {
    // The registered variable name, also used as the instance name.
    const char* name;
    // The full help text expected, all three languages joined by their "|de|" and "|fr|" markers.
    Text help;
    Text label;
};
void PrintTo(const FigureCase& c, std::ostream* os) { *os << c.name; }

// The dataset values have the texts of their quantity, whatever their dataset.
const Text kLpoStiffnessHelp =
    u"Meter Verification dataset LPO stiffness.|de|Systemverifizierung Daten LPO Steifigk|fr| Raideur au niveau du "
    u"détecteur gauche";
// Shared by the LPO stiffness members of all six datasets, e.g. lpo_stiffness_mean and
// lpo_stiffness_cal_water.
const Text kLpoStiffnessLabel = u"Dataset LPO Stiffness|de|Daten LPO Steifigkeit|fr|Données raideur détect. gauche";
const Text kRpoStiffnessHelp =
    u"Meter Verification dataset RPO stiffness.|de|Systemverifizierung Daten RPO Steifigk|fr| Raideur au niveau du "
    u"détecteur droit";
const Text kRpoStiffnessLabel = u"Dataset RPO Stiffness|de|Daten RPO Steifigkeit|fr|Données raideur détect. droit";
// Used by the damping member of every dataset, from damping_mean to damping_std_error.
const Text kDampingHelp = u"Meter Verification dataset damping.|de|Systemverifizierung Daten Dämpfung|fr|Amortissement";
const Text kDampingLabel = u"Dataset damping|de|Daten der Dämpfung|fr|Données amortissement";
const Text kLpoMassHelp =
    u"Meter Verification dataset LPO mass.|de|Systemverifizierung Daten LPO Masse|fr| Masse au niveau du détecteur "
    u"gauche";
// The mass pairs serve the five LPO mass and the five RPO mass dataset members, one per dataset
// each.
const Text kLpoMassLabel = u"Dataset LPO Mass|de|Daten LPO Masse|fr|Données masse détect. gauche";
const Text kRpoMassHelp =
    u"Meter Verification dataset RPO mass.|de|Systemverifizierung Daten RPO Masse|fr| Masse au niveau du détecteur "
    u"droit";
const Text kRpoMassLabel = u"Dataset RPO Mass|de|Daten RPO Masse|fr|Données masse détect. droit";

// clang-format off
const FigureCase kFigureCases[] = {
    {"current_LPO_stiffness_mean",
     u"Current LPO stiffness mean value" u"|de|Aktueller Mittelwert LPO Steifigkeit" u"|fr|Valeur moyenne actuelle de la raideur des tubes au niveau du détecteur gauche",
     u"Current LPO stiffness (Mean)" u"|de|Aktuelle LPO Steifigkeit (Mittelwert)" u"|fr|Raideur actuelle dét gauche (moy)"},
    {"current_RPO_stiffness_mean",
     u"Current RPO stiffness mean value" u"|de|Aktueller Mittelwert RPO Steifigkeit" u"|fr|Valeur moyenne actuelle de la raideur des tubes au niveau du détecteur droit",
     u"Current RPO stiffness (Mean)" u"|de|Aktuelle RPO Steifigkeit (Mittelwert)" u"|fr|Raideur actuelle dét droit (moy)"},
    {"current_damping_mean",
     u"Current damping mean value" u"|de|Aktueller Mittelwert Dämpfung" u"|fr|Valeur moyenne actuelle de l'amortissement",
     u"Current Damping (Mean)" u"|de|Aktuelle Dämpfung (Mittelwert)" u"|fr|Amort actuel (moy)"},
    {"current_LPO_mass_mean",
     u"Current LPO mass mean value" u"|de|Aktueller LPO Masse Mittelwert" u"|fr|Valeur moyenne actuelle de la masse mesurée par le détecteur gauche",
     u"Current LPO Mass (Mean)" u"|de|Aktuelle LPO Masse (Mittelwert)" u"|fr|Masse actuelle dét gauche (moy)"},
    {"current_RPO_mass_mean",
     u"Current RPO mass mean value" u"|de|Aktueller RPO Masse Mittelwert" u"|fr|Valeur moyenne actuelle de la masse mesurée par le détecteur droit",
     u"Current RPO Mass (Mean)" u"|de|Aktuelle RPO Masse (Mittelwert)" u"|fr|Masse actuelle dét droit (moy)"},
    {"current_LPO_mass_std_dev",
     u"Current LPO mass standard deviation value" u"|de|Aktuelle LPO Masse Standard Abweichung" u"|fr|Ecart type actuel de la masse mesurée par le détecteur gauche",
     u"Current LPO Mass (Std Dev)" u"|de|Aktuelle LPO Masse (Standardabweichung)" u"|fr|Masse actuelle dét gauche (écart type)"},
    {"current_RPO_mass_std_dev",
     u"Current RPO mass standard deviation value" u"|de|Aktuelle RPO Masse Standard Abweichung" u"|fr|Ecart type actuel de la masse mesurée par le détecteur droit",
     u"Current RPO Mass (Std Dev)" u"|de|Aktuelle RPO Masse (Standardabweichung)" u"|fr|Masse actuelle dét droit (écart type)"},
    {"current_LPO_stiffness_std_dev",
     u"Current LPO stiffness Standard Deviation value" u"|de|Aktuelle LPO Steifigkeit Standard Abweichung" u"|fr|Ecart type actuel de la raideur mesurée au niveau du détecteur gauche",
     u"Current LPO Stiffness (Std Dev)" u"|de|Aktuelle LPO Steifigkeit (Standardabweichung)" u"|fr|Raideur actuelle dét gauche (écart type)"},
    {"current_RPO_stiffness_std_dev",
     u"Current RPO stiffness standard deviation value" u"|de|Aktuelle RPO Steifigkeit Standard Abweichung" u"|fr|Ecart type actuel de la raideur mesurée au niveau du détecteur droit",
     u"Current RPO Stiffness (Std Dev)" u"|de|Aktuelle RPO Steifigkeit (Standardabweichung)" u"|fr|Raideur actuelle dét droit (écart type)"},
    {"current_damping_std_dev",
     u"Current damping standard deviation value" u"|de|Aktuelle Dämpfung Standard Abweichung" u"|fr|Ecart type actuel de l'amortissement",
     u"Current Damping (Std Dev)" u"|de|Aktuelle Dämpfung (Standardabweichung)" u"|fr|Amort actuel (écart type)"},
    {"LPO_stiffness_fact_cali_air_mean",
     u"LPO stiffness mean value for factory calibration of air" u"|de|LPO Steifigkeit Mittelwert der Hersteller Kalibrierung mit Luft" u"|fr|Valeur moyenne de la raideur mesurée au niveau du détecteur gauche lors de l'étalonnage d'usine sur air",
     u"LPO Stiffness (Mean), Fact. Calib of Air" u"|de|LPO Steifigkeit (Mittelwert) Hersteller Kalib mit Luft" u"|fr|Raideur dét gauche (moy), étal usine sur air"},
    {"RPO_stiffness_fact_cali_air_mean",
     u"RPO stiffness mean value for factory calibration of air" u"|de|RPO Steifigkeit Mittelwert der Hersteller Kalibrierung mit Luft" u"|fr|Valeur moyenne de la raideur mesurée au niveau du détecteur droit lors de l'étalonnage d'usine sur air",
     u"RPO Stiffness (Mean), Fact. Calib of Air" u"|de|RPO Steifigkeit (Mittelwert) Hersteller Kalib mit Luft" u"|fr|Raideur dét droit (moy), étal usine sur air"},
    {"damping_fact_cali_air_mean",
     u"Damping mean value for factory calibration of air" u"|de|Dämfung Mittelwert der Hersteller Kalibrierung mit Luft" u"|fr|Valeur moyenne de l'amortissement lors de l'étalonnage d'usine sur air",
     u"Damping (Mean), Fact. Calib of Air" u"|de|Dämpfung (Mittelwert) Hersteller Kalib mit Luft" u"|fr|Amort (moy), étal usine sur air"},
    {"LPO_mass_fact_cali_air_mean",
     u"LPO mass mean value for factory calibration of air" u"|de|LPO Masse Mittelwert der Hersteller Kalibrierung mit Luft" u"|fr|Valeur moyenne de la masse mesurée par le détecteur gauche lors de l'étalonnage d'usine sur air",
     u"LPO Mass, Fact. Calib of Air" u"|de|LPO Masse Hersteller Kalib mit Luft" u"|fr|Masse dét gauche, étal usine sur air"},
    {"RPO_mass_fact_cali_air_mean",
     u"RPO mass mean value for factory calibration of air" u"|de|RPO Masse Mittelwert der Hersteller Kalibrierung mit Luft" u"|fr|Valeur moyenne de la masse mesurée par le détecteur droit lors de l'étalonnage d'usine sur air",
     u"RPO Mass, Fact. Calib of Air" u"|de|RPO Masse Hersteller Kalib mit Luft" u"|fr|Masse dét droit, étal usine sur air"},
    {"LPO_stiffness_fact_cali_water_mean",
     u"LPO stiffness mean value for factory calibration of water" u"|de|LPO Steifigkeit Mittelwert der Hersteller Kalibrierung mit Wasser" u"|fr|Valeur moyenne de la raideur mesurée au niveau du détecteur gauche lors de l'étalonnage d'usine sur eau",
     u"LPO Stiffness (Mean), Fact. Calib of Water" u"|de|LPO Steifigkeit (Mittelwert) Hersteller Kalib mit Wasser" u"|fr|Raideur dét gauche (moy), étal usine sur eau"},
    {"RPO_stiffness_fact_cali_water_mean",
     u"RPO stiffness mean value for factory calibration of water" u"|de|RPO Steifigkeit Mittelwert der Hersteller Kalibrierung mit Wasser" u"|fr|Valeur moyenne de la raideur mesurée au niveau du détecteur droit lors de l'étalonnage d'usine sur eau",
     u"RPO Stiffness (Mean), Fact. Calib of Water" u"|de|RPO Steifigkeit (Mittelwert) Hersteller Kalib mit Wasser" u"|fr|Raideur dét droit (moy), étal usine sur eau"},
    {"damping_fact_cali_water_mean",
     u"Damping mean value for factory calibration of water" u"|de|Dämfung Mittelwert der Hersteller Kalibrierung mit Wasser" u"|fr|Valeur moyenne de l'amortissement lors de l'étalonnage d'usine sur eau",
     u"Damping (Mean), Fact. Calib of Water" u"|de|Dämpfung (Mittelwert) Hersteller Kalib mit Wasser" u"|fr|Amort (moy), étal usine sur eau"},
    {"LPO_mass_fact_cali_water_mean",
     u"LPO mass mean value for factory calibration of water" u"|de|LPO Masse Mittelwert der Hersteller Kalibrierung mit Wasser" u"|fr|Valeur moyenne de la masse mesurée par le détecteur gauche lors de l'étalonnage d'usine sur eau",
     u"LPO Mass, Fact. Calib of Water" u"|de|LPO Masse Hersteller Kalib mit Wasser" u"|fr|Masse dét gauche, étal usine sur eau"},
    {"RPO_mass_fact_cali_water_mean",
     u"RPO mass mean value for factory calibration of water" u"|de|RPO Masse Mittelwert der Hersteller Kalibrierung mit Wasser" u"|fr|Valeur moyenne de la masse mesurée par le détecteur droit lors de l'étalonnage d'usine sur eau",
     u"RPO Mass, Fact. Calib of Water" u"|de|RPO Masse Hersteller Kalib mit Wasser" u"|fr|Masse dét droit, étal usine sur eau"},
    {"lpo_stiffness_mean", kLpoStiffnessHelp, kLpoStiffnessLabel},
    {"rpo_stiffness_mean", kRpoStiffnessHelp, kRpoStiffnessLabel},
    {"damping_mean", kDampingHelp, kDampingLabel},
    {"lpo_mass_mean", kLpoMassHelp, kLpoMassLabel},
    {"rpo_mass_mean", kRpoMassHelp, kRpoMassLabel},
    {"lpo_stiffness_std_dev", kLpoStiffnessHelp, kLpoStiffnessLabel},
    {"rpo_stiffness_std_dev", kRpoStiffnessHelp, kRpoStiffnessLabel},
    {"damping_std_dev", kDampingHelp, kDampingLabel},
    {"lpo_mass_std_dev", kLpoMassHelp, kLpoMassLabel},
    {"rpo_mass_std_dev", kRpoMassHelp, kRpoMassLabel},
    {"lpo_stiffness_cal_air", kLpoStiffnessHelp, kLpoStiffnessLabel},
    {"rpo_stiffness_cal_air", kRpoStiffnessHelp, kRpoStiffnessLabel},
    {"damping_cal_air", kDampingHelp, kDampingLabel},
    {"lpo_mass_cal_air", kLpoMassHelp, kLpoMassLabel},
    {"rpo_mass_cal_air", kRpoMassHelp, kRpoMassLabel},
    {"lpo_stiffness_cal_water", kLpoStiffnessHelp, kLpoStiffnessLabel},
    {"rpo_stiffness_cal_water", kRpoStiffnessHelp, kRpoStiffnessLabel},
    {"damping_cal_water", kDampingHelp, kDampingLabel},
    {"lpo_mass_cal_water", kLpoMassHelp, kLpoMassLabel},
    {"rpo_mass_cal_water", kRpoMassHelp, kRpoMassLabel},
    {"lpo_stiffness_avg_data", kLpoStiffnessHelp, kLpoStiffnessLabel},
    {"rpo_stiffness_avg_data", kRpoStiffnessHelp, kRpoStiffnessLabel},
    {"damping_avg_data", kDampingHelp, kDampingLabel},
    {"lpo_mass_avg_data", kLpoMassHelp, kLpoMassLabel},
    {"rpo_mass_avg_data", kRpoMassHelp, kRpoMassLabel},
    {"lpo_stiffness_std_error", kLpoStiffnessHelp, kLpoStiffnessLabel},
    {"rpo_stiffness_std_error", kRpoStiffnessHelp, kRpoStiffnessLabel},
    {"damping_std_error", kDampingHelp, kDampingLabel},
    {"lpo_mass_std_error", kLpoMassHelp, kLpoMassLabel},
    {"rpo_mass_std_error", kRpoMassHelp, kRpoMassLabel},
};
// clang-format on

class MeterVerificationFigure : public ::testing::TestWithParam<FigureCase> {};

// A figure's calls come in a different order from the run cases: help comes before class 9 and
// label, and handling comes last, after the formats.
TEST_P(MeterVerificationFigure, MakesTheCallsOfAFigure) {
    VariableBuild v;
    ASSERT_EQ(v.build(boundVariable(from_utf8(GetParam().name))), S_OK);
    ExpectedTrace t;
    t.help(GetParam().help);
    t.classes({9});
    t.label(GetParam().label);
    t.floatType();
    // Display format and edit format are both "5.4f".
    t.format("DisplayFormat", "5.4f");
    t.format("EditFormat", "5.4f");
    // Handling 1 then 0, the read and write pair.
    t.handling({1, 0});
    EXPECT_EQ(joinedWithoutNumbers(packageCalls(v.host)), joinedWithoutNumbers(t.lines));
}

// Instances are named after their variables, as for the run cases.
INSTANTIATE_TEST_SUITE_P(MeterVerification, MeterVerificationFigure, ::testing::ValuesIn(kFigureCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The datasets as the package builds them.
class MeterVerificationDatasets : public PackageBuild {
protected:
    // Computes the array before looking it up, so each call builds it again. The tests below use a
    // second call to check what a rebuild leaves.
    refhost::Array& dataset() {
        EXPECT_EQ(host->compute(KindArray, u"dataset"), S_OK);
        return *host->find<refhost::Array>(u"dataset");
    }
    // The valid indexes of the dataset index as built now, and its own steps.
    std::vector<SHORT> validIndexes() {
        // The index variable's type must be an index of size 1.
        auto* type = impl<VarType>(variable("mv_dataset_index").type);
        EXPECT_EQ(type->kind, TypeIndex);
        EXPECT_EQ(type->size, 1);
        std::vector<SHORT> valid;
        // Entries come back in the order the type holds them, each a VT_I2 read through iVal, so
        // tests can compare order as well as content.
        for (const auto& v : impl<ValueList>(type->valid_indexes)->entries) {
            EXPECT_EQ(v.vt, VT_I2);
            valid.push_back(v.iVal);
        }
        return valid;
    }
};

// Collection k belongs to the element with index k of dataset. kDatasetTexts[k] below is both that
// element's description and that collection's label.
const char* const kDatasetCollections[] = {"mv_mean",           "mv_std_dev",  "mv_fact_cal_air",
                                           "mv_fact_cal_water", "mv_avg_data", "mv_std_error"};
// clang-format off
const char* const kDatasetTexts[] = {
    "Meter Verification Dataset Mean|de|Systemverifizierung Daten Mittelwert|fr|Moyenne données de validation",
    "Meter Verification Dataset Satndard Deviation|de|Systemverifizierung Daten Std Abweichung|fr|Ecart type données de validation",
    "Factory Cal of Air Means|de|Hersteller Kal mit Luft Mittelwert|fr|Moyennes étal usine sur air",
    "Factory Cal of Water Means|de|Hersteller Kal mit Wasser Mittelwert|fr|Moyennes étal usine sur eau",
    "Running Average Data|de|Dten Mittelw verwenden|fr|Moyenne glissante",
    "Standard Error of Estimate|de|Standard Schätzfehler|fr|Erreur type d'estimation",
};
// clang-format on

// Element k refers to collection k, described by its text, with an empty help and no label,
// twice built.
TEST_F(MeterVerificationDatasets, ElementKIsDatasetKsCollectionAfterTwoBuilds) {
    // Built twice; every check runs on the result of the second build.
    dataset();
    auto& array = dataset();
    // The array itself has no label.
    EXPECT_TRUE(array.label.is_null());
    const auto& elements = impl<ArrayElementList>(array.elements)->entries;
    // Exactly six elements after two builds, so the second build did not add to the first one's
    // list.
    ASSERT_EQ(elements.size(), std::size(kDatasetCollections));
    for (std::size_t k = 0; k < elements.size(); ++k) {
        auto* element = impl<ArrayElement>(elements[k]);
        // Indexes run 0 to 5 in list order.
        EXPECT_EQ(element->index, SHORT(k));
        EXPECT_EQ(refName(element->reference.get()), kDatasetCollections[k]);
        // Each element refers to its collection by name, with the collection kind.
        EXPECT_EQ(impl<ItemRef>(element->reference)->kind, KindCollection);
        EXPECT_EQ(to_utf8(element->description.view()), kDatasetTexts[k]);
        // The help is set to an empty text, not left null.
        EXPECT_FALSE(element->help.is_null());
        EXPECT_EQ(element->help.view(), u"");
    }
}

// Each collection's label is its element's text; every collection describes its members
// alike ("... Mean" in all six); each member names its quantity with the dataset's suffix.
TEST_F(MeterVerificationDatasets, CollectionsHoldTheirDatasetsFiguresByMember) {
    // The six collections in dataset order, passed to checkCollections along with the member rows.
    const std::vector<const char*> collections(std::begin(kDatasetCollections), std::end(kDatasetCollections));
    // Each pair holds a member name used in every collection and the item prefix of that quantity.
    const std::pair<const char*, const char*> quantities[] = {{"LPO_STIFFNESS", "lpo_stiffness"},
                                                              {"RPO_STIFFNESS", "rpo_stiffness"},
                                                              {"DAMPING", "damping"},
                                                              {"LPO_MASS", "lpo_mass"},
                                                              {"RPO_MASS", "rpo_mass"}};
    // In the same order as kDatasetCollections, so suffix d belongs to collection d.
    const char* const suffixes[] = {"_mean", "_std_dev", "_cal_air", "_cal_water", "_avg_data", "_std_error"};
    std::vector<std::vector<std::string>> names;
    std::vector<MemberRow> rows;
    // names[q][d] is quantity q with suffix d; for example, names[2][3] is "damping_cal_water".
    for (const auto& [member, quantity] : quantities) {
        std::vector<std::string>& row = names.emplace_back();
        for (const char* suffix : suffixes) row.push_back(std::string(quantity) + suffix);
    }
    // names is complete before any c_str() is taken. Growing it afterwards could move its strings
    // and leave the pointers in rows dangling.
    for (std::size_t q = 0; q < names.size(); ++q) {
        // One row per member, holding its item in each of the six collections, in collection
        // order.
        MemberRow& row = rows.emplace_back(MemberRow{quantities[q].first, {}});
        for (const std::string& name : names[q]) row.items.push_back(name.c_str());
    }
    checkCollections(collections, rows);
    // Descriptions of members 0 to 4, the same in every collection. All end in "Mean", even in the
    // standard deviation and error datasets.
    const char* const descriptions[] = {"LPO Stiffness Mean", "RPO Stiffness Mean", "Damping Mean", "LPO Mass Mean",
                                        "RPO Mass Mean"};
    for (std::size_t d = 0; d < collections.size(); ++d) {
        // The label of collection d is the text of dataset element d.
        EXPECT_EQ(label(collections[d]), kDatasetTexts[d]);
        for (std::size_t q = 0; q < std::size(descriptions); ++q)
            EXPECT_EQ(description(collections[d], q), descriptions[q]) << collections[d];
    }
}

// Label, the index over `dataset`, read and write, class 12: valid are the element indexes of
// the array as built, once each however often the index is built.
TEST_F(MeterVerificationDatasets, IndexAcceptsTheArraysElementIndexesInTheirOrder) {
    // Element indexes of the built array in list order, which must be 0 to 5.
    std::vector<SHORT> expected;
    for (const auto& e : impl<ArrayElementList>(dataset().elements)->entries)
        expected.push_back(impl<ArrayElement>(e)->index);
    EXPECT_EQ(expected, (std::vector<SHORT>{0, 1, 2, 3, 4, 5}));
    // Built twice and only the second trace is kept. The valid indexes must still hold each
    // element index exactly once.
    traceOf("mv_dataset_index");
    const auto trace = traceOf("mv_dataset_index");
    EXPECT_EQ(validIndexes(), expected);
    std::vector<std::string> steps;
    // Keeps only the label, the index kind, and the calls that set something true, which here are
    // the two handling calls and class 12.
    for (const std::string& line : trace) {
        if (line.starts_with("IDDVariable.Label(")) steps.push_back(line);
        if (line == "IDDVarType.Kind(6)") steps.push_back(line);
        if (line.ends_with(", true)")) steps.push_back(line);
    }
    EXPECT_EQ(steps, (std::vector<std::string>{
                         "IDDVariable.Label(\"Meter Verification Dataset|de|Systemverifizierung Daten|fr| Données de "
                         "validation\")",
                         "IDDVarType.Kind(6)", "IDDVariable.Handling(1, true)", "IDDVariable.Handling(0, true)",
                         "IDDVarClassSet.Flag(12, true)"}));
    // The reference to dataset appears exactly once in the second build's trace.
    EXPECT_EQ(std::ranges::count(trace, "IDDItemRef.Init(\"dataset\", 8)"), 1);
    // The index gets no help call.
    EXPECT_EQ(std::ranges::count_if(trace, [](const std::string& l) { return l.starts_with("IDDVariable.Help("); }), 0);
    // Nothing is reported during either build.
    EXPECT_TRUE(host->error_log().messages.empty());
}

// An array without elements leaves no valid index; no array from the kernel ends the build.
TEST(MeterVerificationIndex, WithoutElementsNoValidIndexWithoutTheArrayEPointer) {
    VariableBuild v;
    {
        // Scoped so this world ends before the second build.
        ReferenceWorld world(v.host);
        // A dataset array with no elements.
        world.array(u"dataset", std::initializer_list<std::pair<SHORT, std::u16string_view>>{});
        ASSERT_EQ(v.build(boundVariable(u"mv_dataset_index")), S_OK);
        // With no elements there are no valid indexes, yet class 12 and write handling are still
        // set.
        EXPECT_TRUE(impl<ValueList>(v.type().valid_indexes)->entries.empty());
        EXPECT_EQ(v.classFlagsSet(), std::vector<LONG>{12});
        EXPECT_EQ(v.var->handling.at(HandlingWrite), VARIANT_TRUE);
    }
    VariableBuild missing;
    // A world that holds no dataset array at all.
    ReferenceWorld world(missing.host);
    // The build fails with E_POINTER. The label it set before failing stays, and nothing is
    // reported.
    EXPECT_EQ(missing.build(boundVariable(u"mv_dataset_index")), E_POINTER);
    EXPECT_EQ(to_utf8(missing.var->label.view()),
              "Meter Verification Dataset|de|Systemverifizierung Daten|fr| Données de validation");
    EXPECT_TRUE(missing.host.error_log().messages.empty());
}

// ---- The meter verification commands against these variables, in the package.
class MeterVerificationCommands : public PackageTest {
protected:
    // Computes the command by name, then returns the host's object for it.
    refhost::Command& computed(std::u16string_view name) {
        EXPECT_EQ(host->compute(KindCommand, name), S_OK) << to_utf8(name);
        return *host->find<refhost::Command>(name);
    }
};

// The three commands whose items the next tests check.
const char16_t* const kMeterVerificationCommands[] = {u"write_meter_verification_data", u"read_meter_verification_data",
                                                      u"read_meter_verification_indexed_data"};

// Every item that commands 245, 246 and 166 carry is a registered variable that builds, each
// but the two status bytes one of these, and nothing is reported.
TEST_F(MeterVerificationCommands, EveryItemIsAVariableThatBuilds) {
    // Gives the index a value first, so the indexed read resolves its reply to dataset 0's
    // figures.
    host->set_value(u"mv_dataset_index", Variant::i2(0));
    for (const char16_t* name : kMeterVerificationCommands) {
        // Walks every item in the request and the reply of every transaction of each command.
        for (const refhost::Transaction* transaction : transactionsOf(computed(name)))
            for (const auto& list : {transaction->request, transaction->reply})
                for (const std::string& item : namesOf(list)) {
                    SCOPED_TRACE(item);
                    // Each item must build as a variable.
                    ASSERT_EQ(host->compute(KindVariable, from_utf8(item)), S_OK);
                    // Only these two status items may lack a label.
                    if (item != "response_code" && item != "device_status") {
                        EXPECT_FALSE(host->find<Variable>(from_utf8(item))->label.is_null());
                    }
                }
    }
    // No message is logged over all three commands.
    EXPECT_EQ(loggedMessages(*host), std::vector<std::string>{});
}

// Command 166 ends with the five figures of the dataset that the index selects; an index past
// the last dataset finds none of them.
TEST_F(MeterVerificationCommands, IndexedReadCarriesTheSelectedDatasetsFigures) {
    // Suffix d names the figures of dataset d. d runs one past the last dataset, to 6.
    const char* const suffixes[] = {"_mean", "_std_dev", "_cal_air", "_cal_water", "_avg_data", "_std_error"};
    for (SHORT d = 0; d <= 6; ++d) {
        SCOPED_TRACE(d);
        host->set_value(u"mv_dataset_index", Variant::i2(d));
        // The indexed read has a single transaction, and its reply is computed again for each
        // index.
        const auto names = namesOf(onlyTransaction(computed(u"read_meter_verification_indexed_data")).reply);
        ASSERT_GE(names.size(), 5u);
        // Index 6 should yield five "(none)" entries, one per figure.
        std::vector<std::string> expected(5, "(none)");
        if (d < 6) {
            expected.clear();
            // For d of 3 these are lpo_stiffness_cal_water, rpo_stiffness_cal_water,
            // damping_cal_water, lpo_mass_cal_water and rpo_mass_cal_water.
            for (const char* quantity : {"lpo_stiffness", "rpo_stiffness", "damping", "lpo_mass", "rpo_mass"})
                expected.push_back(std::string(quantity) + suffixes[d]);
        }
        // Only the last five reply items are compared.
        EXPECT_EQ(std::vector(names.end() - 5, names.end()), expected);
        // Messages build up across the loop without being cleared: none for indexes 0 to 5, then
        // ten once index 6 is computed.
        EXPECT_EQ(loggedMessages(*host).size(), d < 6 ? 0u : 10u);
    }
}

// Sent to the simulated device, each command carries the current values of its variables.
TEST_F(MeterVerificationCommands, SentRequestsCarryTheseVariablesValues) {
    // The script must learn the commands before Send can simulate them. Messages from learning are
    // cleared, so the final check sees only those of the sends.
    ASSERT_EQ(host->script().learn_commands(*host), S_OK);
    host->error_log().messages.clear();
    host->set_value(u"enable_meter_verification", Variant::i2(1));
    host->set_value(u"output_state_meter_verification", Variant::i2(0));
    // 0.5 is exact as a float, so the request shows it as "0.5".
    host->set_value(u"stiffness_limit_set_point", Variant::r4(0.5f));
    host->set_value(u"mv_dataset_index", Variant::i2(3));
    Builtins& b = host->builtins();
    // A three-byte status buffer, passed to each Send.
    auto status = make_com<StringBuffer>(*host);
    status->size = 3;
    ComPtr<IDDStringBuffer> buffer(status.get());
    // 245 carries the three settings, 246 carries no request items, and 166 carries only the
    // dataset index.
    const std::pair<LONG, std::vector<std::string>> cases[] = {
        {245, {"enable_meter_verification=1", "output_state_meter_verification=0", "stiffness_limit_set_point=0.5"}},
        {246, {}},
        {166, {"mv_dataset_index=3"}},
    };
    for (const auto& [number, request] : cases) {
        LONG result = 0;
        // result is not checked; only the recorded send is.
        ASSERT_EQ(b.Send(number, buffer.ref(), &result), S_OK);
        EXPECT_EQ(host->script().sent.back().request, request) << number;
        // Each simulated reply has response code 0.
        EXPECT_EQ(host->script().sent.back().response.code, 0) << number;
    }
    // No message is logged across the three sends.
    EXPECT_EQ(loggedMessages(*host), std::vector<std::string>{});
}

}  // namespace
