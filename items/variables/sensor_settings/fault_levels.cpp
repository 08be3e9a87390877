// What each output does on a fault, and the level it goes to.
#include "items/variables/sensor_settings/sensor_settings.h"

namespace sensor_settings {
namespace {

// ao_1_fault_code, ao_2_fault_code and fo_fault_code share this help text. dig_comm_fault_code has
// its own help text covering its six choices.
constexpr Text kFaultCodeHelp =
    u"Downscale: Milliamp outputs that indicate flow go to the configured limit, the frequency output equals 0 Hz. "
    u"Upscale: Milliamp and frequency outputs go to the configured limit. Internal zero: Flow outputs indicate zero "
    u"flow."
    u"|de|Downscale, der mA- Ausgang wird auf den definierten unteren Wert und der Frequenzausgang auf 0 gesetzt. "
    u"Upscale, der mA- und Frequenz- Ausgang wird auf den definierten oberen Wert gesetzt. Zero, der mA- und "
    u"Frequenz- Ausgang werden auf 0 gesetzt."
    u"|fr|Valeur basse: les sorties analogiques indiquant le débit sont forcées à leur niveau de défaut bas "
    u"configuré, la sortie impulsions est forcée à O Hz. Valeur haute: les sorties analogiques et impulsions sont "
    u"forcées à leur niveau de défaut haut configuré. Zéro interne: les sorties indiquant le débit sont forcées au "
    u"niveau représentant un débit nul.";

// Shared by ao_1_fault_level and ao_2_fault_level, whose values are in milliamps.
constexpr Text kAnalogFaultLevelHelp =
    u"This parameter allows you to select the lower or upper mA output level that will indicate a fault condition. "
    u"The range is 1.0 to 3.6 mA for downscale or 21.0 to 24.0 for upscale."
    u"|de|Parameter zur Auswahl bei Fehlersituation, Signalzustand niedrig (1,0 bis 3,6 mA) oder hoch (21,0 bis "
    u"24,0 mA)."
    u"|fr|Paramètre permettant de spécifier le niveau de défaut de la sortie analogique si valeur basse ou valeur "
    u"haute a été choisie comme indication des défauts. La plage est de 1,0 à 3,6 mA pour la valeur basse ou 21,0 "
    u"à 24,0 mA pour la valeur haute.";
// Unit text of the two milliamp fault levels. The |kt| part adds one more variant next to the
// English text.
constexpr Text kMilliamps =
    u"mA"
    u"|kt|.b.mA.e.";

// clang-format off
constexpr EnumRow kDigCommFaultCodeRows[] = {
    {0, u"Upscale" u"|fr|Valeur haute" u"|de|Aufwärts", u""},
    {1, u"Downscale" u"|fr|Valeur basse" u"|de|Abwärts", u""},
    {2, u"IntZero-All 0" u"|de|Intern Alles auf 0" u"|fr|Zéro int-Tout à 0", u""},
    {3, u"Not-a-Number" u"|de|Keine Nummer" u"|fr|IEEE NaN", u""},
    {4, u"IntZero-Flow 0" u"|de|Intern Durchfluss auf 0" u"|fr|Zéro int-débit nul", u""},
    {5, u"None" u"|fr|Néant" u"|de|Kein" u"|kt|nasi", u""},
};
// clang-format on

// A fault indicator: help, class flags 11 and 0, label, the enumeration, read and write; the
// edit action where the output has one.
struct FaultCode {
    Text help;
    Text label;
    // Because rows is a span, the three outputs can share kOutputFaultCodeRows while
    // dig_comm_fault_code points at kDigCommFaultCodeRows, with values 0 to 5. The span refers to
    // arrays of static storage.
    std::span<const EnumRow> rows;
    // True for the three outputs and false for dig_comm_fault_code, which has no fault level
    // variable in this file.
    bool noticeBeforeSending;
};
// Takes the FaultCode by reference. Below, variableBuilder<faultCode, X> applies it to each of the
// four constants.
void faultCode(VarBuild& b, const FaultCode& v) {
    b.help(v.help);
    b.classes({11, 0});
    b.label(v.label);
    b.enumeration(v.rows);
    b.handling({HandlingRead, HandlingWrite});
    // The must_send_fault_level edit action is added only when noticeBeforeSending is set.
    // Otherwise editActions is never called for that variable.
    if (v.noticeBeforeSending) b.editActions({u"must_send_fault_level"});
}

// The three output codes differ only in their label. All three use kFaultCodeHelp,
// kOutputFaultCodeRows and the edit action.
constexpr FaultCode ao_1_fault_code{kFaultCodeHelp,
                                    u"AO1 Fault indicator"
                                    u"|de|AO1 Fehleranzeige"
                                    u"|fr|Indic défaut MA1",
                                    kOutputFaultCodeRows, true};
constexpr FaultCode ao_2_fault_code{kFaultCodeHelp,
                                    u"AO2 Fault indicator"
                                    u"|de|AO2 Fehleranzeige"
                                    u"|fr|Indic défaut MA2",
                                    kOutputFaultCodeRows, true};
constexpr FaultCode fo_fault_code{kFaultCodeHelp,
                                  u"FO Fault indicator"
                                  u"|de|FO Fehleranzeige"
                                  u"|fr|Indic défaut SI",
                                  kOutputFaultCodeRows, true};
// Uses its own six-row enumeration, from Upscale at 0 to None at 5. Because the last argument is
// false, it gets no edit action.
constexpr FaultCode dig_comm_fault_code{
    u"This fault setting applies to Modbus on RS485 and the display. Downscale: Hold process variables at values "
    u"that are less than the Lower Sensor Limits and stop totalizing. Upscale: Hold process variables at values "
    u"that are greater than the Upper Sensor Limits and stop totalizing. Not-a-Number: Set all process variables "
    u"to IEEE NaN. IntZero-All 0: Set all process variables to 0. IntZero-Flow 0: Set flow rate to 0. None: "
    u"Process variables displayed as measured (NOTE: Use alternative method to detect fault conditions when NONE "
    u"is selected)"
    u"|de|Diese Einstellung gilt bei Alarm für Modbus mit RS485. Downscale, Prozessvariablen unterhalb der unteren "
    u"Sensor Grenzwerte halten und Zähler stoppen. Upscale, Prozessvariablen oberhalb der oberen Sensor Grenzwerte "
    u"halten und Zähler stoppen. Keine Zahl. Alle Prozessvariblen werden als nummerischer Wert im IEEE Format "
    u"dargestellt. Intern Alles 0, alle Prozessvariblen auf 0 setzen. Intern Durchfluss 0, Durchfluss auf 0 "
    u"setzen. Kein Alarm, Prozessvariblen werden angezeigt wie gemessen."
    u"|fr|Configuration de l'indication d'un défaut par communication Modbus sur RS485. Valeur basse: maintient la "
    u"valeur des grandeurs mesurées en dessous de la limite basse de gamme du capteur (MinG) et arrête la "
    u"totalisation. Valeur haute: maintient la valeur des grandeurs mesurées au-dessus de la limite haute de gamme "
    u"du capteur (MaxG) et arrête la totalisation. IEEE NaN: toutes les grandeurs du procédé sont placées à la "
    u"valeur IEEE Not-a-Number. Zéro int-Tout à 0: toutes les variables de procédé sont forcées à 0. Zéro "
    u"int-débit nul: indique un débit nul. Néant: les grandeurs sont affichées telles que mesurées (si l'option "
    u"Néant est choisie, utiliser une autre méthode pour détecter les défauts).",
    u"Comm Fault ind."
    u"|de|Komm. Fehleranzeige"
    u"|fr|Indic défaut comm",
    kDigCommFaultCodeRows, false};

}  // namespace

// Format 4.2f, so 3.6 shows as 3.60 and 22 as 22.00, with the unit taken from kMilliamps.
constinit const SettableFloat ao_1_fault_level{kAnalogFaultLevelHelp, 4, kMilliamps,
                                               u"mA1 Fault Value"
                                               u"|de|mA1 Fehlerwert"
                                               u"|fr|Niv de défaut MA1",
                                               u"4.2f"};
// Same as ao_1_fault_level apart from its label.
constinit const SettableFloat ao_2_fault_level{kAnalogFaultLevelHelp, 4, kMilliamps,
                                               u"mA2 Fault Value"
                                               u"|de|mA2 Fehlerwert"
                                               u"|fr|Niv de défaut mA2",
                                               u"4.2f"};
// Frequency output level with the unit text Hz. With format 5.2f, 500 shows as 500.00; its help
// text states the 15000 Hz maximum.
constinit const SettableFloat fo_fault_level{
    u"This parameter allows you to select the upper frequency output level that will indicate a fault condition. "
    u"The maximum value is 15000 Hz."
    u"|de|Dieser Parameter ermöglicht die Auswahl des hohen Frequenzwertes (max. 15000 Hz) bei Fehlermeldung."
    u"|fr|Paramètre permettant de régler le niveau de défaut haut de la sortie impulsions. La valeur maximum est "
    u"15000 Hz.",
    4,
    u"Hz"
    u"|kt|.b.Hz.e.",
    u"FO Fault Value"
    u"|de|FO Fehlerwert"
    u"|fr|Fréq de défaut SI",
    u"5.2f"};

namespace {

// Seven bindings: the three levels through settableFloat and the four codes through faultCode.
// Each name equals its object's identifier.
constexpr shell::Binding<shell::VarBuilder> kVariables[] = {
    {u"ao_1_fault_level", variableBuilder<settableFloat, ao_1_fault_level>},
    {u"ao_2_fault_level", variableBuilder<settableFloat, ao_2_fault_level>},
    {u"fo_fault_level", variableBuilder<settableFloat, fo_fault_level>},
    {u"ao_1_fault_code", variableBuilder<faultCode, ao_1_fault_code>},
    {u"ao_2_fault_code", variableBuilder<faultCode, ao_2_fault_code>},
    {u"fo_fault_code", variableBuilder<faultCode, fo_fault_code>},
    {u"dig_comm_fault_code", variableBuilder<faultCode, dig_comm_fault_code>},
};

}  // namespace

// Only variables; this part contributes no arrays or collections.
constinit const items::SubsystemBindings kFaultLevelsPart{.variables = kVariables};

}  // namespace sensor_settings
