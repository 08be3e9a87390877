// The frequency input: the frequency it receives and how it is scaled into flow. Each of
// three scaling factors is valid only while its scaling method is selected, or while none of
// the three is.
#include "items/variables/process_variable.h"
#include "items/variables/sensor_settings/sensor_settings.h"

using namespace process_variable;
using namespace sensor_settings;

namespace {

// All three validity conditions compare this key. It must match the binding name of
// fi_scaling_method below, or none of the conditions would see the selected method.
constexpr std::u16string_view kScalingMethod = u"fi_scaling_method";
// Each list names the two method values that exclude one factor. This list, values 1 and 2,
// excludes the rate factor, so that factor stays valid at 0 and at any value outside 0 to 2.
constexpr Comparison kPulsesOrUnits[] = {{kScalingMethod, Compare::Equal, 1}, {kScalingMethod, Compare::Equal, 2}};
// Values 0 and 2 exclude pulses per unit. For example, with fi_scaling_method set to 1, neither
// comparison matches, and fi_pulsesPerUnit stays valid.
constexpr Comparison kFlowOrUnits[] = {{kScalingMethod, Compare::Equal, 0}, {kScalingMethod, Compare::Equal, 2}};
// Values 0 and 1 exclude units per pulse. For example, with fi_scaling_method set to 2, this list
// matches neither value, while kPulsesOrUnits and kFlowOrUnits each match their second entry.
constexpr Comparison kFlowOrPulses[] = {{kScalingMethod, Compare::Equal, 0}, {kScalingMethod, Compare::Equal, 1}};
// Each factor is not valid while another scaling method is selected.
constexpr ValidityCondition kRateFactorValidity{kPulsesOrUnits, false, true};
// This condition and the next one are built the same way as kRateFactorValidity, and only their
// comparison list differs.
constexpr ValidityCondition kPulsesPerUnitValidity{kFlowOrUnits, false, true};
constexpr ValidityCondition kUnitsPerPulseValidity{kFlowOrPulses, false, true};

}  // namespace

namespace sensor_settings {
namespace {

// A reading that cannot be edited. It is an unsigned value shown with a width of five digits, such
// as 12000, while the scaling factors are floats.
void fi_input_frequency(VarBuild& b) {
    b.help(
        u"The frequency, in Hertz, presently being indicated on the frequency input."
        u"|fr|Fréquence, exprimée en Hz, actuellement appliquée sur l'entrée impulsions."
        u"|de|Die Frequenz in Hz die momentan der Eingangsfrequenz entspricht.");
    b.classes({9, 5});
    b.constantUnit(kHertz);
    b.label(
        u"FI Freq"
        u"|fr|Fréquence E Imp"
        u"|de|FI Freq");
    b.unsignedType(2);
    b.displayFormat(u"5d");
    b.editFormat(u"5d");
    b.handling({HandlingRead});
}

// This item shares kScalingMethodRows with fo_scaling_method in frequency_output.cpp, so both
// inputs offer the same method values that the validity lists compare.
void fi_scaling_method(VarBuild& b) {
    ownEnumeration(
        b,
        u"This parameter allows you to scale the frequency input by using freq=flow, pulses/unit, or units/pulse. This "
        u"parameter must be sent to the device before you make scaling changes."
        u"|fr|Paramètre définissant le mode de réglage de l'échelle de l'entrée impulsions: fréq=débit, Nb "
        u"d'impuls/unité ou poids d'impulsion. Ce paramètre doit être envoyé vers l'appareil avant de régler l'échelle."
        u"|de|Dieser Parameter ermöglicht es den Frequenzeingang festzulegen auf Frequenz= Durchfluss, Impulse/Einheit "
        u"oder Einheiten/Impulse. Dieser Parameter muss zum Gerät gesandt werden bevor die Skalierung geändert wird.",
        5, {},
        u"FI Scale Method"
        u"|fr|Mode de régl E Imp"
        u"|de|FI Einheit",
        kScalingMethodRows, {HandlingRead, HandlingWrite});
    // The edit action is attached here because the help text requires the method to reach the
    // device before any scaling value is changed.
    b.editActions({u"must_send_fi_scaling"});
}

// No validity condition is set for fi_freq_factor, so it stays valid under every scaling method,
// unlike the three factors that follow.
constexpr SettableFloat fi_freq_factor{
    u"The number of cycles, in Hertz, that equal a proportional flow rate represented by the frequency input."
    u"|fr|Fréquence, en Hz, qui représente un débit donné sur l'entrée impulsions."
    u"|de|Eingangsfrequenz in Hz die proportional zum Durchfluss ist.",
    5, kHertz,
    u"Freq factr"
    u"|fr|Facteur fréq"
    u"|de|Frequenzfaktor"
    u"|kt|syuuhasuu fwakuta-",
    u"8.2f"};

void fi_flow_rate_factor(VarBuild& b) {
    // The validity is set on the builder first, and settableFloat then adds the help, unit, label
    // and format.
    b.validity(kRateFactorValidity);
    // This factor has no unit, while fi_freq_factor is in hertz.
    settableFloat(
        b,
        {u"The flow rate that equals a set frequency if the frequency input represents mass or volume flow; or the "
         u"mass "
         u"or volume total that equals a set number of pulses if the frequency input represents mass or volume total."
         u"|fr|Débit correspondant à une fréquence donnée si l'entrée impulsions représente un débit massique ou "
         u"volumique; ou total en masse ou en volume correspondant à un nombre d'impulsions donné si l'entrée "
         u"impulsions représente un total partiel en masse ou en volume."
         u"|de|Der Durchfluss, in Masse oder Volumen, der einer eingestellten Eingangsfrequenz entspricht oder Zähler, "
         u"Masse- oder Volumen, der einer eingestellten Impulszahl der Eingangsfrequenz entspricht.",
         5,
         {},
         u"Rate factr"
         u"|fr|Facteur débit"
         u"|de|Fakt.Durchfl.rate"
         u"|kt|re-to fwakuta-",
         u"8.2f"});
}

void fi_pulsesPerUnit(VarBuild& b) {
    b.validity(kPulsesPerUnitValidity);
    // It shows three decimals, for example 12.500 pulses per unit.
    settableFloat(
        b, {u"This parameter allows you to scale the frequency input in terms of the number of pulses per unit of flow."
            u"|fr|Ce paramètre permet de régler l'échelle de l'entrée impulsions en terme de nombre d'impulsions par "
            u"unité "
            u"de débit."
            u"|de|Dieser Parameter ermöglicht die Skalierung des Frequenzeinganges, für den Durchfluss, in Anzahl der "
            u"Impulse pro Einheit.",
            5, u"",
            u"Pulses/Unit"
            u"|de|Impulse/Einheit"
            u"|fr|Nb impuls/unité",
            u"8.3f"});
}

void fi_unitsPerPulse(VarBuild& b) {
    // Valid only while fi_scaling_method is not 0 or 1.
    b.validity(kUnitsPerPulseValidity);
    // Six decimals leave room for small weights per pulse, such as 0.000125, which a two-decimal
    // format would show as 0.00.
    settableFloat(b,
                  {u"This parameter allows you to scale the frequency input in terms of the number of units of flow "
                   u"required to generate one pulse."
                   u"|fr|Ce paramètre permet de régler l'échelle de l'entrée impulsions en terme de nombre d'unités de "
                   u"débit que représente chaque impulsion (poids d'impulsion)."
                   u"|de|Dieser Parameter ermöglicht die Skalierung des Frequenzeinganges, in Anzahl der "
                   u"Durchflusseinheiten pro Impuls.",
                   5, u"",
                   u"Units/Pulse"
                   u"|de|Einheiten/Puls"
                   u"|fr|Poids d'impulsion",
                   u"8.6f"});
}

// Like fi_freq_factor, this factor has no validity condition and is registered straight from its
// constant.
constexpr SettableFloat fi_k_factor{
    u"The number of frequency pulses per unit of flow that the frequency is inputting.  For example 10 pulses/kg."
    u"|fr|Nombre d'impulsions par unité de débit que représente l'entrée impulsions. Par exemple 10 impulsions/kg."
    u"|de|Die Anzahl der Eingangs-Impulse pro Durchfluss-Einheit. Zum Beispiel 10 Impulse/kg.",
    5,
    {},
    u"K Factor"
    u"|fr|Facteur K"
    u"|de|K Faktor",
    u"8.2f"};

// Entries built from a SettableFloat constant pass both settableFloat and the constant as template
// arguments. Entries that need a validity condition bind a function of their own.
constexpr shell::Binding<shell::VarBuilder> kVariables[] = {
    {u"fi_input_frequency", variableBuilder<fi_input_frequency>},
    {u"fi_scaling_method", variableBuilder<fi_scaling_method>},
    {u"fi_freq_factor", variableBuilder<settableFloat, fi_freq_factor>},
    {u"fi_flow_rate_factor", variableBuilder<fi_flow_rate_factor>},
    {u"fi_pulsesPerUnit", variableBuilder<fi_pulsesPerUnit>},
    {u"fi_unitsPerPulse", variableBuilder<fi_unitsPerPulse>},
    {u"fi_k_factor", variableBuilder<settableFloat, fi_k_factor>},
};

}  // namespace

// Only variables are bound in this part.
constinit const items::SubsystemBindings kFrequencyInputPart{.variables = kVariables};

}  // namespace sensor_settings
