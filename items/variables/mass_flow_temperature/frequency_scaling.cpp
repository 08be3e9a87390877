// The frequency output scaling factors of mass flow. Three of them are valid only while the
// scaling method they belong to is selected.
#include "items/variables/mass_flow_temperature/mass_flow_temperature.h"
#include "items/variables/process_variable.h"

using namespace mass_flow_temperature;
using namespace process_variable;

namespace {

// Each list names the two values of fo_scaling_method other than the one its factor goes with.
// kPulsesOrUnits holds 1 and 2, leaving 0 for rateFactor. kFlowOrUnits holds 0 and 2, leaving 1
// for pulsesPerUnit. kFlowOrPulses holds 0 and 1, leaving 2 for unitsPerPulse. A new method value
// would have to be added to the list of every factor it excludes.
constexpr std::u16string_view kScalingMethod = u"fo_scaling_method";
constexpr Comparison kPulsesOrUnits[] = {{kScalingMethod, Compare::Equal, 1}, {kScalingMethod, Compare::Equal, 2}};
constexpr Comparison kFlowOrUnits[] = {{kScalingMethod, Compare::Equal, 0}, {kScalingMethod, Compare::Equal, 2}};
constexpr Comparison kFlowOrPulses[] = {{kScalingMethod, Compare::Equal, 0}, {kScalingMethod, Compare::Equal, 1}};

// Not valid while another scaling method is selected.
constexpr ValidityCondition invalidWhenAny(std::span<const Comparison> comparisons) {
    // The two flags are the same for every condition built here, so the three conditions differ
    // only in their comparisons. The span views one of the static arrays above, so it outlives any
    // condition made from it.
    return {comparisons, false, true};
}

}  // namespace

namespace process_variable {

// Made once at namespace scope, while the other two conditions are made inside their builders;
// rateFactor applies it.
const ValidityCondition kNotWhilePulsesOrUnits = invalidWhenAny(kPulsesOrUnits);

// The one factor with no validity call. It also has a fixed unit, kHertz, and a fixed format,
// "8.2f", instead of a ladder.
void frequencyFactor(VarBuild& b) {
    settableFloat(b, {u"The number of cycles, in Hertz, that equal a proportional flow rate represented by the "
                      u"frequency/pulse output."
                      u"|de|Frequenz in Hz, die einer bestimmten Durchlußrate entspricht."
                      u"|fr|Fréquence, en Hz, qui représente un débit donné sur la sortie impulsions.",
                      5, kHertz,
                      u"Freq factr"
                      u"|fr|Facteur fréq"
                      u"|de|Frequenzfaktor"
                      u"|kt|syuuhasuu fwakuta-",
                      u"8.2f"});
}

// The ladder comes from the binding table, which instantiates this builder with kMassFlowFormats.
// The unit is left out with {}, and validity is set before the shared float shape runs.
void rateFactor(VarBuild& b, const FormatLadder& ladder) {
    b.validity(kNotWhilePulsesOrUnits);
    settableFloat(
        b, {u"The flow rate that equals a set frequency if the frequency output represents mass or volume flow; "
            u"or the mass or volume total that equals a set number of pulses if the frequency output represents "
            u"mass or volume total."
            u"|de|Die Frequenz, welche der Volumen-/Massedurchflußrate entspricht oder die Anzahl der Impulse "
            u"bezogen auf Volumen- oder Masseeinheit."
            u"|fr|Débit correspondant à une fréquence donnée si la sortie impulsions représente un débit "
            u"massique ou volumique; ou total en masse ou en volume correspondant à un nombre d'impulsions donné "
            u"si la sortie impulsions représente un total partiel en masse ou en volume.",
            5,
            {},
            u"Rate factr"
            u"|fr|Facteur débit"
            u"|de|Fakt.Durchfl.rate"
            u"|kt|re-to fwakuta-",
            ladder});
}

// Valid only while fo_scaling_method is 1. It is shown with three decimals, where unitsPerPulse
// uses six.
void pulsesPerUnit(VarBuild& b) {
    b.validity(invalidWhenAny(kFlowOrUnits));
    settableFloat(
        b,
        {u"This parameter allows you to scale the frequency output in terms of the number of pulses per unit of flow."
         u"|de|Dieser Parameter ermöglicht die Skalierung des Frequenzausgangs in Pulse pro Durchfluss."
         u"|fr|Paramètre de réglage de la sortie impulsions permettant de spécifier le nombre d'impulsions par unité "
         u"de "
         u"débit.",
         5, u"",
         u"Pulses/Unit"
         u"|de|Impulse/Einheit"
         u"|fr|Nb impuls/unité",
         u"8.3f"});
}

void unitsPerPulse(VarBuild& b) {
    b.validity(invalidWhenAny(kFlowOrPulses));
    settableFloat(
        b, {u"This parameter allows you to scale the frequency output in terms of the number of units of flow "
            u"required to generate one pulse."
            u"|de|Dieser Parameter ermöglicht die Skalierung des Frequenzausgangs in Durchfluss pro einem Impuls."
            u"|fr|Paramètre de réglage de la sortie impulsions permettant de spécifier le poids d'impulsions.",
            5, u"",
            u"Units/Pulse"
            u"|de|Einheiten/Puls"
            u"|fr|Poids d'impulsion",
            u"8.6f"});
}

}  // namespace process_variable

namespace mass_flow_temperature {
namespace {

// Each row binds a variable name to a builder; the names differ from the builders' function names.
// Only the rate factor takes a second template argument, its format ladder.
constexpr shell::Binding<shell::VarBuilder> kVariables[] = {
    {u"mass_flow_hzfreq", variableBuilder<frequencyFactor>},
    {u"mass_flow_hzrate", variableBuilder<rateFactor, kMassFlowFormats>},
    {u"mass_flow_p_u", variableBuilder<pulsesPerUnit>},
    {u"mass_flow_u_p", variableBuilder<unitsPerPulse>},
};

}  // namespace

// constinit makes this part constant-initialized, so it is ready before any dynamic initializer
// that reads it through kParts in mass_flow_temperature.h.
constinit const items::SubsystemBindings kFrequencyScalingPart{.variables = kVariables};

}  // namespace mass_flow_temperature
