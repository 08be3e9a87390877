// What starts and configures a meter verification run and what reports on it: enable, output
// state, stiffness limit, progress, the algorithm's state, the abort code, the counter and the
// two stiffness flags.
#include <optional>
#include <span>

#include "items/variables/meter_verification/meter_verification.h"
#include "items/variables/process_variable.h"

using process_variable::kRead;
using process_variable::kReadWrite;

namespace meter_verification {
namespace {

// Label, help where it has one, constant unit where it has one, class flag 9, the handling,
// then the type: its rows, or else an unsigned integer of its size (with the state range
// where it has one), or else a float.
struct RunVariable {
    // The label is always set, and it is the first call in runVariable.
    Text label;
    // When this is unset, help() is not called at all, as for abort_code. An empty text such as
    // u"" is still passed to help(), as for both algorithm-state variables.
    std::optional<Text> help;
    // Only algorithm_progress sets a unit ("%"). When it is unset, constantUnit() is skipped.
    std::optional<Text> unit;
    // This is kRead or kReadWrite from process_variable, handed on unchanged.
    std::span<const HandlingFlag> handling;
    // Rows take precedence over every other type field. A variable with rows becomes an
    // enumeration, and its size and stateRange are then ignored.
    std::span<const EnumRow> rows = {};
    // This is the byte count passed to unsignedType() when there are no rows. Zero with no rows
    // falls through to a float. For example, validation_counter (size 2) becomes a two-byte
    // unsigned, and stiffness_limit_set_point (neither rows nor size) becomes a float.
    SHORT size = 0;
    // This is read only on the unsigned path, where it adds the bounds 0 to kLastState. It has no
    // effect on enumerations or floats.
    bool stateRange = false;
};

// The states of the verification algorithm, as plain numbers.
constexpr SHORT kLastState = 18;

// The builder calls always run in one order: label, optional help, optional unit, class 9,
// handling, then exactly one type. The type is chosen by rows, then size, then float.
void runVariable(VarBuild& b, const RunVariable& v) {
    b.label(v.label);
    if (v.help) b.help(*v.help);
    if (v.unit) b.constantUnit(*v.unit);
    b.classes({9});
    b.handling(v.handling);
    // For example, enable_meter_verification has the four kEnableRows, so it becomes an
    // enumeration of values 0 to 3 and never reaches the size check.
    if (!v.rows.empty()) {
        b.enumeration(v.rows);
    } else if (v.size != 0) {
        b.unsignedType(v.size);
        // current_algorithm_state and algorithm_state_at_abort both have size 1 and stateRange
        // true. Each therefore gets a one-byte unsigned type bounded to 0 through 18.
        if (v.stateRange) {
            // Both bounds are passed as Variant::i2 values. Zero and kLastState (18) both fit
            // inside the one-byte type they bound.
            b.minValue(Variant::i2(0));
            b.maxValue(Variant::i2(kLastState));
        }
    } else {
        // This is reached only when rows is empty and size is 0. Of the shown variables, only
        // stiffness_limit_set_point takes this path.
        b.floatType();
    }
}

// clang-format off
constexpr EnumRow kEnableRows[] = {
    {0, u"Disable or abort verification" u"|de|Verifikation deaktivieren oder abbrechen" u"|fr|Désactiver ou annuler la validation", u""},
    {1, u"Normal verification" u"|de|Normale Verifikation" u"|fr|Validation normale", u""},
    {2, u"Factory verification of Air" u"|de|Hersteller Verifikation mit Luft" u"|fr|Validation usine sur air", u""},
    {3, u"Factory verification of Water" u"|de|Hersteller Verifikation mit Wasser" u"|fr|Validation usine sur eau", u""},
};
// These are values 0 and 1, used by the read-write output_state_meter_verification.
constexpr EnumRow kOutputStateRows[] = {
    {0, u"Last value" u"|de|Letzter Wert" u"|fr|Maintien dernière val", u""},
    {1, u"Fault" u"|de|Fehler" u"|fr|Niveau de défaut", u""},
};
// The codes run from 0 to 15 without gaps. Only abort_code, which is read-only, uses them. Values
// 10 and 11 report a running or finished run rather than a cause of abort.
constexpr EnumRow kAbortCodeRows[] = {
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
// Yes is the lower value here.
constexpr EnumRow kYesNoRows[] = {
    {0, u"Yes" u"|fr|Oui" u"|de|Ja" u"|kt|.b.Yes.e.", u""},
    {1, u"No" u"|fr|Non" u"|de|Nein" u"|kt|.b.No.e.", u""},
};

// This uses positional aggregate initialisation: label, help, unit, handling, rows. size and
// stateRange keep their defaults of 0 and false.
constexpr RunVariable enable_meter_verification{
    u"Enable meter verification" u"|de|Sensor Verifikation aktivieren" u"|fr|Activer validation débitmètre",
    u"Specifies meter verification enabling option" u"|de|Spezifiziert Sensor Verifikation Aktivierungsoption" u"|fr|Indique si la fonctionnalité de validation est activée",
    {}, kReadWrite, kEnableRows};
// "Ouput" as the device gives it.
constexpr RunVariable output_state_meter_verification{
    u"Ouput state during meter verification" u"|de|Ausgangsstatus während Sensor Verifikation" u"|fr|Forçage sorties pendant validation",
    u"Specifies Ouput state during meter verification" u"|de|Spezifiziert Ausgangsstatus während Sensor Verifikation" u"|fr|Indique le niveau de forçage des sorties pendant la procédure de validation du débitmètre",
    {}, kReadWrite, kOutputStateRows};
// With no rows and no size this becomes a read-write float with no constant unit.
constexpr RunVariable stiffness_limit_set_point{
    u"Stiffness Limit Set Point" u"|de|Grenzsteifigkeit Sollwert" u"|fr|Limite d'écart de la raideur",
    u"Stiffness limit set point for meter verification" u"|de|Grenzsteifigkeit Sollwert für Sensor Verifikation" u"|fr|Ecart maximum admissible de la raideur des tubes pour la procédure de validation",
    {}, kReadWrite};
// Despite the "%" unit, size 1 makes this a one-byte unsigned rather than a float, and no range is
// set.
constexpr RunVariable algorithm_progress{
    u"Algorithm progress" u"|de|Algorithmus Fortschritt" u"|fr|Avancement de la procédure",
    u"Algorithm progress -- in percentage completion" u"|de|Algorithmus Fortschritt -- in Prozent vom Gesamten" u"|fr|Indication du déroulement de la procédure, en pourcentage",
    u"%", kRead, {}, 1};
// The label as the device gives it, in no other language.
constexpr RunVariable current_algorithm_state{u"zdv_current algorithm state_label", u"", {}, kRead, {}, 1, true};
// No help: the host's own stays.
constexpr RunVariable abort_code{
    u"Abort code" u"|de|Abbruchscode" u"|fr|Code d'interruption", {}, {}, kRead, kAbortCodeRows};
// This matches current_algorithm_state field for field except for its translated label. Its empty
// help is still passed to help().
constexpr RunVariable algorithm_state_at_abort{
    u"Current Algorithm State" u"|de|Aktueller Algorithmus Status" u"|fr|Stade actuel procédure", u"", {}, kRead, {}, 1, true};
// Size 2 with no stateRange gives a read-only two-byte unsigned with no min or max.
constexpr RunVariable validation_counter{
    u"Validation counter" u"|de|Validierungszähler" u"|fr|Nombre de validations effectuées",
    u"Indicates the number of times the Meter Verification routine has successfully completed." u"|de|Zeigt die Anzahl wie oft die Sensor Verifikation erfolgreich durchgeführt wurde" u"|fr|Indique le nombre de fois que la procédure de validation a été effectuée",
    {}, kRead, {}, 2};
// This uses kYesNoRows, where 0 reads as Yes and 1 as No.
constexpr RunVariable LPO_stiffness_out_of_limits{
    u"LPO stiffness out of limits" u"|de|LPO Steifigkeit Grenzen überschritten" u"|fr|Raideur dét gauche hors lim",
    u"Indicates whether LPO stiffness out of limits." u"|de|Zeigt an ob die LPO Steifigkeit die Grenzen überschritten hat" u"|fr|Indique si la raideur des tubes au niveau du détecteur gauche est en dehors de l'écart maximum admissible",
    {}, kRead, kYesNoRows};
// It shares LPO_stiffness_out_of_limits' rows and handling, so the same values mean the same
// answers.
constexpr RunVariable RPO_stiffness_out_of_limits{
    u"RPO stiffness out of limits" u"|de|RPO Steifigkeit Grenzen überschritten" u"|fr|Raideur dét droit hors lim",
    u"Indicates whether RPO stiffness out of limits." u"|de|Zeigt an ob die RPO Steifigkeit die Grenzen überschritten hat" u"|fr|Indique si la raideur des tubes au niveau du détecteur droit est en dehors de l'écart maximum admissible",
    {}, kRead, kYesNoRows};
// clang-format on

constexpr shell::Binding<shell::VarBuilder> kVariables[] = {
    {u"enable_meter_verification", variableBuilder<runVariable, enable_meter_verification>},
    {u"output_state_meter_verification", variableBuilder<runVariable, output_state_meter_verification>},
    {u"stiffness_limit_set_point", variableBuilder<runVariable, stiffness_limit_set_point>},
    {u"algorithm_progress", variableBuilder<runVariable, algorithm_progress>},
    {u"current_algorithm_state", variableBuilder<runVariable, current_algorithm_state>},
    {u"abort_code", variableBuilder<runVariable, abort_code>},
    {u"algorithm_state_at_abort", variableBuilder<runVariable, algorithm_state_at_abort>},
    {u"validation_counter", variableBuilder<runVariable, validation_counter>},
    {u"LPO_stiffness_out_of_limits", variableBuilder<runVariable, LPO_stiffness_out_of_limits>},
    {u"RPO_stiffness_out_of_limits", variableBuilder<runVariable, RPO_stiffness_out_of_limits>},
};

}  // namespace

// constinit makes the build fail unless kRunPart is constant-initialised. Its variables table is
// therefore in place before any dynamic initialisation reads it through kParts in the header. Each
// binding name in kVariables repeats the name of the constant it builds from.
constinit const items::SubsystemBindings kRunPart{.variables = kVariables};

}  // namespace meter_verification
