// A flow family of one shape: units, value and cutoff, the analog output of both outputs,
// the sensor limits and span, the frequency output scaling and the two flow collections.
// The live zero flow and the gas standard volume flow are rows of it, each item named by the
// family's prefix and the item's suffix.
#pragma once

#include <array>
#include <string_view>

#include "items/bindings.h"
#include "items/recipes/collection.h"
#include "items/recipes/family.h"
#include "items/variables/process_variable.h"

namespace flow_family {

using namespace process_variable;

// A family's own data: labels, ladders, the rows its units hold and what its collections
// name where the families differ.
struct FlowFamily {
    DigitalUnits units;
    DigitalValue value;
    SettableFloat cutoff;
    AnalogValue analogValue;
    PercentRange percentRange;
    SettableFloat upperRange;
    SettableFloat lowerRange;
    // The second output's twins: the same steps, some with labels of their own.
    AnalogValue analogValue1;
    PercentRange percentRange1;
    SettableFloat upperRange1;
    SettableFloat lowerRange1;
    ReadOnlyFloat upperSensorLimit;
    ReadOnlyFloat lowerSensorLimit;
    ReadOnlyFloat minimumSpan;
    const FormatLadder* rateFormats;
    // The collections: their label, the damping member's item and the digital value's
    // description in each.
    Text collectionLabel;
    std::u16string_view dampingItem;
    Text valueDescription;
    Text valueDescriptionSv;
};

// The name of the family's item: its prefix and the item's suffix.
template <FixedText Prefix, FixedText Suffix>
constexpr std::u16string_view flowName() {
    return kJoinedName<Prefix, Suffix>.view();
}

template <const FlowFamily& F>
void familyRateFactor(VarBuild& b) {
    rateFactor(b, *F.rateFormats);
}

// The family's variables, bound to their names.
template <FixedText P, const FlowFamily& F>
constexpr std::array<shell::Binding<shell::VarBuilder>, 22> flowVariables() {
    return {{
        {flowName<P, u"_digital_units">(), variableBuilder<memberSteps<digitalUnits, F, &FlowFamily::units>>},
        {flowName<P, u"_digital_value">(), variableBuilder<memberSteps<digitalValue, F, &FlowFamily::value>>},
        {flowName<P, u"_digital_cutoff">(), variableBuilder<memberSteps<settableFloat, F, &FlowFamily::cutoff>>},
        {flowName<P, u"_analog_value">(), variableBuilder<memberSteps<analogValue, F, &FlowFamily::analogValue>>},
        {flowName<P, u"_analog_upper_limit">(), variableBuilder<readOnlyFloat, kAnalogUpperLimit>},
        {flowName<P, u"_analog_lower_limit">(), variableBuilder<readOnlyFloat, kAnalogLowerLimit>},
        {flowName<P, u"_additional_analog_damping">(), variableBuilder<damping, kAddedDamping>},
        {flowName<P, u"_percent_range">(), variableBuilder<memberSteps<percentRange, F, &FlowFamily::percentRange>>},
        {flowName<P, u"_upper_range_value">(), variableBuilder<memberSteps<settableFloat, F, &FlowFamily::upperRange>>},
        {flowName<P, u"_lower_range_value">(), variableBuilder<memberSteps<settableFloat, F, &FlowFamily::lowerRange>>},
        {flowName<P, u"_analog_value_1">(), variableBuilder<memberSteps<analogValue, F, &FlowFamily::analogValue1>>},
        {flowName<P, u"_additional_analog_damping_1">(), variableBuilder<damping, kAddedDamping>},
        {flowName<P, u"_percent_range_1">(), variableBuilder<memberSteps<percentRange, F, &FlowFamily::percentRange1>>},
        {flowName<P, u"_upper_range_value_1">(),
         variableBuilder<memberSteps<settableFloat, F, &FlowFamily::upperRange1>>},
        {flowName<P, u"_lower_range_value_1">(),
         variableBuilder<memberSteps<settableFloat, F, &FlowFamily::lowerRange1>>},
        {flowName<P, u"_upper_sensor_limit">(),
         variableBuilder<memberSteps<readOnlyFloat, F, &FlowFamily::upperSensorLimit>>},
        {flowName<P, u"_lower_sensor_limit">(),
         variableBuilder<memberSteps<readOnlyFloat, F, &FlowFamily::lowerSensorLimit>>},
        {flowName<P, u"_minimum_span">(), variableBuilder<memberSteps<readOnlyFloat, F, &FlowFamily::minimumSpan>>},
        {flowName<P, u"_hzfreq">(), variableBuilder<validFrequencyFactor>},
        {flowName<P, u"_hzrate">(), variableBuilder<familyRateFactor<F>>},
        {flowName<P, u"_p_u">(), variableBuilder<pulsesPerUnit>},
        {flowName<P, u"_u_p">(), variableBuilder<unitsPerPulse>},
    }};
}

// The items the flow collections name, by standard member: the primary output's variables
// in both collections, no second output cutoff.
template <FixedText P, const FlowFamily& F>
inline constexpr std::u16string_view kFlowItems[] = {
    flowName<P, u"_digital_units">(),
    flowName<P, u"_digital_value">(),
    flowName<P, u"_digital_cutoff">(),
    F.dampingItem,
    u"serial_number",
    flowName<P, u"_digital_units">(),
    flowName<P, u"_upper_sensor_limit">(),
    flowName<P, u"_lower_sensor_limit">(),
    flowName<P, u"_minimum_span">(),
    u"analog_units",
    flowName<P, u"_analog_value">(),
    flowName<P, u"_additional_analog_damping">(),
    flowName<P, u"_analog_upper_limit">(),
    flowName<P, u"_analog_lower_limit">(),
    flowName<P, u"_upper_range_value">(),
    flowName<P, u"_lower_range_value">(),
    flowName<P, u"_digital_units">(),
    flowName<P, u"_percent_range">(),
    u"alarm_select",
    u"zdv_transfer_function",
    u"ma_1_cutoff",
    u"",
    flowName<P, u"_hzfreq">(),
    flowName<P, u"_hzrate">(),
    flowName<P, u"_p_u">(),
    flowName<P, u"_u_p">(),
};

// The collections differ in the digital value's description only.
template <const FlowFamily& F, bool Sv>
inline constexpr OwnDescription kValueDescribed[] = {
    {u"DIGITAL_VALUE", Sv ? F.valueDescriptionSv : F.valueDescription}};

template <FixedText P, const FlowFamily& F, bool Sv>
inline constexpr auto kFlowMembers = standardMembers<25>(kFlowItems<P, F>, kValueDescribed<F, Sv>);

template <FixedText P, const FlowFamily& F, bool Sv>
inline constexpr Collection kFlowCollection{F.collectionLabel, kFlowMembers<P, F, Sv>};

// The family's two collections, bound to their names.
template <FixedText P, const FlowFamily& F>
constexpr std::array<shell::Binding<shell::CollectionBuilder>, 2> flowCollections(std::u16string_view name,
                                                                                  std::u16string_view svName) {
    return {{
        {name, collectionBuilder<kFlowCollection<P, F, false>>},
        {svName, collectionBuilder<kFlowCollection<P, F, true>>},
    }};
}

// The descriptions that the flow collections give their digital value.
inline constexpr Text kMassFlowDescription =
    u"Mass flo"
    u"|fr|Débit massique"
    u"|de|Massefluß";
inline constexpr Text kVolumeFlowDescription =
    u"Vol flo"
    u"|fr|Débit volumique"
    u"|de|Volumenfluß";

// What the help of a flow cutoff says, in both families.
inline constexpr Text kCutoffHelp =
    u"The volume flow rate below which the frequency/pulse output indicates zero flow, and below which totalizers "
    u"stop counting."
    u"|de|Schleichmengenunterdrückung: Der Frequenz/Impuls-Ausgang zeigt Null für Werte kleiner der gewählten "
    u"Volumendurchflußrate an. Der Zähler stoppt."
    u"|fr|Débit volumique en-dessous duquel la sortie impulsions indique un débit nul et les totalisateurs arrêtent "
    u"de compter.";

}  // namespace flow_family
