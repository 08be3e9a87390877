// The frequency output: the frequency it indicates, how it is scaled, its polarity, power
// source and maximum pulse width, and the frequency a loop test fixes it to.
#include "items/variables/process_variable.h"
#include "items/variables/sensor_settings/sensor_settings.h"

using namespace process_variable;
using namespace sensor_settings;

namespace {

// Stored codes 0 and 1 give the two power sources, and fo_power offers only these.
constexpr EnumRow kFoPowerRows[] = {
    {0,
     u"External"
     u"|fr|Externe"
     u"|de|Extern",
     u""},
    {1,
     u"Internal"
     u"|fr|Interne"
     u"|de|Intern",
     u""},
};

}  // namespace

namespace sensor_settings {
namespace {

void rt_freq(VarBuild& b) {
    b.help(
        u"The frequency, in Hertz, presently being indicated on the frequency output."
        u"|de|Zur Zeit ausgegebene Frequenz in Hz."
        u"|fr|Fréquence, exprimée en Hz, actuellement délivrée sur la sortie impulsions.");
    // These are the same class values as fi_input_frequency, so the input and output readings are
    // classed alike.
    b.classes({9, 5});
    b.constantUnit(kHertz);
    b.label(
        u"Pres freq"
        u"|de|Akt.Frequenz"
        u"|fr|Fréq actuelle");
    b.floatType();
    b.displayFormat(u"6.1f");
    b.handling({HandlingRead});
}

// This item uses the same method rows as fi_scaling_method, but it has its own edit action, so
// changing one input leaves the other's send requirement alone.
void fo_scaling_method(VarBuild& b) {
    ownEnumeration(
        b,
        u"This parameter allows you to scale the frequency output by using freq=flow, pulses/unit, or units/pulse. "
        u"This parameter must be sent to the device before you make scaling changes."
        u"|de|Dieser Parameter ermöglicht die Skalierung des Frequenzausgangs, Impulse/Durchfluss oder "
        u"Durchfluss/Impuls. Parameter zuerst zum Feldgerät senden bevor weitere Änderungen vorgenommen werden."
        u"|fr|Paramètre définissant le mode de réglage de l'échelle de la sortie impulsions: fréq=débit, Nb "
        u"d'impuls/unité ou poids d'impulsion. Ce paramètre doit être envoyé vers l'appareil avant de pouvoir régler "
        u"la sortie.",
        5, {},
        u"FO Scale Method"
        u"|de|FO Skalierungs Methode"
        u"|fr|Mode de réglage imp",
        kScalingMethodRows, {HandlingRead, HandlingWrite});
    // The action name differs from the input's must_send_fi_scaling, so each scaling method has
    // its own pending send.
    b.editActions({u"must_send_scaling"});
}

// The rows come from kPolarityRows, and the item can be read and written. It has no validity
// condition, so it applies under any scaling method.
void fo_polarity(VarBuild& b) {
    ownEnumeration(b,
                   u"This parameter allows you to set the polarity of the frequency output."
                   u"|fr|Ce paramètre permet choisir la polarité de la sortie impulsions."
                   u"|de|Dieser Parameter ermöglicht die Festlegung der Polarität für den Frequenzausgang.",
                   5, u"",
                   u"Polarity"
                   u"|fr|Polarité"
                   u"|de|Polarität",
                   kPolarityRows, {HandlingRead, HandlingWrite});
}

// This is the only item in the file that uses the local kFoPowerRows table.
void fo_power(VarBuild& b) {
    ownEnumeration(
        b,
        u"This parameter identifies the power source (Internal or External) for the frequency output."
        u"|fr|Ce paramètre identifie la source d'alimentation (interne ou externe) de la sortie impulsions."
        u"|de|Dieser Parameter gibt an ob die Spannungsversorgung für den Frequenzausgang intern oder extern ist.",
        5, u"",
        u"Power Source"
        u"|fr|Alimentation"
        u"|de|Spannungsvers",
        kFoPowerRows, {HandlingRead, HandlingWrite});
}

// Worked example from the formula in the help: a pulse width of 0.005 s gives a crossover of 1 /
// (2 × 0.005) = 100 Hz, and the format 5.3f shows it as 0.005.
constexpr SettableFloat pulse_width{
    u"A programmable time period, in seconds, that defines the crossover frequency for the frequency output, where "
    u"Crossover freq. = 1 / (2 x Pulse width). Below the crossover, the output has a constant ON state, and an OFF "
    u"state that varies with frequency."
    u"|de|Impulsweite: Bei geringen Frequenzen wird der Impuls mit der hier eingestellten Impulsweite ausgegeben. "
    u"Bei höheren Frequenzen stellt sich automatisch ein symmetrischens Impuls-/Pausenverhältnis ein. Die "
    u"Grenzfrequenz dazu berechnet sich wie folgt: fgrenz=1 /  (2 x Impulsweite)."
    u"|fr|Largeur d'impulsions: période de temps programmable qui définit la fréquence de coupure (fc = 1 / (2 x "
    u"Largueur d'impulsion)) en dessous de laquelle la sortie impulsions a un état bas de durée constante, et un "
    u"état haut qui varie avec la fréquence.",
    5, kSeconds,
    u"Max pulse width"
    u"|de|Max.Impulsweite"
    u"|fr|Larg d'impuls max",
    u"5.3f"};

// This item uses 12 where the other items in this file use 5. Its value is in hertz, like rt_freq.
constexpr SettableFloat fixfreq{
    u"A value (in Hertz) that will be indicated on the frequency output for the purpose of a loop test."
    u"|de|Meßkreistest: Frequenz in Hz, auf die der Impuls-/Frequenzausgang gesetzt werden kann."
    u"|fr|Fréquence fixe, en Hertz, qui est générée par la sortie impulsions lors d'une opération de test.",
    12, kHertz,
    u"Fixed freq"
    u"|fr|Fréq fixe"
    u"|de|Festwert Freq"
    u"|kt|kotei syuuhasuu",
    u"8.2f"};

// rt_freq and the three enumerations bind their own functions, while pulse_width and fixfreq are
// registered straight from their constants.
constexpr shell::Binding<shell::VarBuilder> kVariables[] = {
    {u"rt_freq", variableBuilder<rt_freq>},
    {u"fo_scaling_method", variableBuilder<fo_scaling_method>},
    {u"fo_polarity", variableBuilder<fo_polarity>},
    {u"fo_power", variableBuilder<fo_power>},
    {u"pulse_width", variableBuilder<settableFloat, pulse_width>},
    {u"fixfreq", variableBuilder<settableFloat, fixfreq>},
};

}  // namespace

// This part holds only the frequency output variables.
constinit const items::SubsystemBindings kFrequencyOutputPart{.variables = kVariables};

}  // namespace sensor_settings
