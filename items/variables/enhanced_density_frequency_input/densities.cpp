// The three enhanced density quantities, built as the density is: each a row of one table,
// its items named by its prefix, its ladders all on the density's upper sensor limit.
#include "items/recipes/family.h"
#include "items/variables/density_mass_total/density_mass_total.h"
#include "items/variables/enhanced_density_frequency_input/enhanced_density_frequency_input.h"
#include "items/variables/process_variable.h"

using namespace density_mass_total;
using namespace process_variable;

namespace enhanced_density_frequency_input {
namespace {

// A quantity's own data: the label of its values and collections, its unit variable, and
// the damping its collections name.
struct DensityQuantity {
    Text label;
    std::u16string_view units;
    std::u16string_view damping;
    DigitalValue value;
    AnalogValue analog;
};
constexpr DensityQuantity quantity(Text label, std::u16string_view units, std::u16string_view damping) {
    return {label, units, damping, {label, kDensityFormats}, {label}};
}

constexpr DensityQuantity kReference = quantity(
    u"ED Dens at Ref"
    u"|fr|Masse vol Tref DA"
    u"|de|ED Ref Dichte",
    u"dens_digital_units", u"ed_dens_ref_digital_damping");
constexpr DensityQuantity kSpecificGravity = quantity(
    u"ED Dens (SGU)"
    u"|fr|Densité DA"
    u"|de|ED Dichte (SGU)",
    u"dens_sgu_units", u"unknown_float");
constexpr DensityQuantity kBaume = quantity(
    u"ED Dens (Baume)"
    u"|fr|Deg Baumé DA"
    u"|de|ED Dichte (Baume)",
    u"dens_baume_units", u"unknown_float");

template <FixedText P, FixedText Suffix>
constexpr std::u16string_view named() {
    return kJoinedName<P, Suffix>.view();
}

// The quantity's variables: its values with its label, the rest as the density's.
template <FixedText P, const DensityQuantity& Q>
constexpr std::array<shell::Binding<shell::VarBuilder>, 8> quantityVariables() {
    return {{
        {named<P, u"_digital_value">(), variableBuilder<memberSteps<digitalValue, Q, &DensityQuantity::value>>},
        {named<P, u"_analog_value">(), variableBuilder<memberSteps<analogValue, Q, &DensityQuantity::analog>>},
        {named<P, u"_analog_value_1">(), variableBuilder<memberSteps<analogValue, Q, &DensityQuantity::analog>>},
        {named<P, u"_digital_cutoff">(), variableBuilder<settableFloat, dens_digital_cutoff>},
        {named<P, u"_digital_damping">(), variableBuilder<damping, dens_digital_damping>},
        {named<P, u"_upper_sensor_limit">(), variableBuilder<readOnlyFloat, dens_upper_sensor_limit>},
        {named<P, u"_lower_sensor_limit">(), variableBuilder<readOnlyFloat, dens_lower_sensor_limit>},
        {named<P, u"_minimum_span">(), variableBuilder<readOnlyFloat, dens_minimum_span>},
    }};
}

// The items the quantity's collection names, by standard member: its own values, cutoff
// and limits, the density's analog output.
template <FixedText P, const DensityQuantity& Q>
inline constexpr std::u16string_view kQuantityItems[] = {
    Q.units,
    named<P, u"_digital_value">(),
    named<P, u"_digital_cutoff">(),
    Q.damping,
    u"serial_number",
    Q.units,
    named<P, u"_upper_sensor_limit">(),
    named<P, u"_lower_sensor_limit">(),
    named<P, u"_minimum_span">(),
    u"analog_units",
    named<P, u"_analog_value">(),
    u"dens_additional_analog_damping",
    u"dens_analog_upper_limit",
    u"dens_analog_lower_limit",
    u"dens_upper_range_value",
    u"dens_lower_range_value",
    Q.units,
    u"dens_percent_range",
    u"alarm_select",
    u"zdv_transfer_function",
    u"unknown_float",
    u"unknown_float",
};
template <FixedText P, const DensityQuantity& Q>
inline constexpr auto kQuantityMembers = standardMembers<22>(kQuantityItems<P, Q>, kNoCutoffDescriptions);

// The secondary variable's collection: the second output's variables where the DD has them.
template <FixedText P>
inline constexpr auto kSecondOutput = densitySecondOutput(named<P, u"_analog_value_1">());
template <FixedText P, const DensityQuantity& Q>
inline constexpr auto kQuantitySvMembers = standardMembers<22>(replaced(kQuantityItems<P, Q>, kSecondOutput<P>),
                                                               kNoCutoffSvDescriptions);

template <FixedText P, const DensityQuantity& Q>
inline constexpr Collection kQuantityCollection{Q.label, kQuantityMembers<P, Q>};
template <FixedText P, const DensityQuantity& Q>
inline constexpr Collection kQuantitySvCollection{Q.label, kQuantitySvMembers<P, Q>};

template <FixedText P, const DensityQuantity& Q>
constexpr std::array<shell::Binding<shell::CollectionBuilder>, 2> quantityCollections() {
    return {{
        {named<P, u"">(), collectionBuilder<kQuantityCollection<P, Q>>},
        {named<P, u"_sv">(), collectionBuilder<kQuantitySvCollection<P, Q>>},
    }};
}

// The units of specific gravity and Baume: one row each, the first the density's own, the
// second copied from units_code.
constexpr LONG kBaumeUnitCodes[] = {102};
constexpr ReadOnlyUnits dens_sgu_units{kDigitalUnitsHelp, kDensityUnitsLabel, {}, kDensityOwnRows};
constexpr ReadOnlyUnits dens_baume_units{kDigitalUnitsHelp, kDensityUnitsLabel, kBaumeUnitCodes};

constexpr shell::Binding<shell::VarBuilder> kUnits[] = {
    {u"dens_sgu_units", variableBuilder<readOnlyUnits, dens_sgu_units>},
    {u"dens_baume_units", variableBuilder<readOnlyUnits, dens_baume_units>},
};

constexpr auto kVariables =
    joined(quantityVariables<u"ed_dens_ref", kReference>(), quantityVariables<u"ed_dens_sgu", kSpecificGravity>(),
           quantityVariables<u"ed_dens_baume", kBaume>(), kUnits);
constexpr auto kCollections =
    joined(quantityCollections<u"ed_dens_ref", kReference>(), quantityCollections<u"ed_dens_sgu", kSpecificGravity>(),
           quantityCollections<u"ed_dens_baume", kBaume>());

}  // namespace

constinit const items::SubsystemBindings kDensitiesPart{.variables = kVariables, .collections = kCollections};

}  // namespace enhanced_density_frequency_input
