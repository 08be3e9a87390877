// The collections of the corrected values. Each second analog output's collection is its
// base's, naming the second output's twins and describing the digital units its own way.
#include "items/recipes/collection.h"
#include "items/variables/api_corrected/api_corrected.h"
#include "items/variables/density_mass_total/density_mass_total.h"
#include "items/variables/process_variable.h"

using namespace process_variable;

namespace {

// The densities name their own variables where the density collection names the density's.
constexpr MemberItem kDensityOwn[] = {
    {u"DIGITAL_VALUE", u"api_dens_digital_value"},
    {u"DIGITAL_CUTOFF", u"api_dens_digital_cutoff"},
    {u"DAMPING_VALUE", u"api_dens_digital_damping"},
    {u"UPPER_SENSOR_LIMIT", u"api_dens_upper_sensor_limit"},
    {u"LOWER_SENSOR_LIMIT", u"api_dens_lower_sensor_limit"},
    {u"MINIMUM_SPAN", u"api_dens_minimum_span"},
    {u"ANALOG_VALUE", u"api_dens_analog_value"},
};
// replaced() starts from the density family's item list and puts the seven items named above in
// place of the ones that family names for the same standard members. All other members, such as
// the units, serial number, analog limits and ranges, stay pointed at the density family's items,
// so the corrected density shares them.
constexpr auto kDensityItems = replaced(density_mass_total::kDensityItems, kDensityOwn);
// These are the same seven members as for the density, each pointing at an api_avg_dens item. The
// base list below is again the density family's list, not kDensityItems.
constexpr MemberItem kAverageDensityOwn[] = {
    {u"DIGITAL_VALUE", u"api_avg_dens_digital_value"},
    {u"DIGITAL_CUTOFF", u"api_avg_dens_digital_cutoff"},
    {u"DAMPING_VALUE", u"api_avg_dens_digital_damping"},
    {u"UPPER_SENSOR_LIMIT", u"api_avg_dens_upper_sensor_limit"},
    {u"LOWER_SENSOR_LIMIT", u"api_avg_dens_lower_sensor_limit"},
    {u"MINIMUM_SPAN", u"api_avg_dens_minimum_span"},
    {u"ANALOG_VALUE", u"api_avg_dens_analog_value"},
};
// The average density is built straight from density_mass_total::kDensityItems, so it does not
// inherit any of the corrected density's swaps.
constexpr auto kAverageDensityItems = replaced(density_mass_total::kDensityItems, kAverageDensityOwn);

// The item each other collection names, by standard member.
constexpr std::u16string_view kVolumeFlowItems[] = {
    u"vol_flow_digital_units",
    u"api_vol_flow_digital_value",
    u"vol_flow_digital_cutoff",
    u"api_volume_flow_digital_damping",
    u"serial_number",
    u"vol_flow_digital_units",
    u"vol_flow_upper_sensor_limit",
    u"vol_flow_lower_sensor_limit",
    u"vol_flow_minimum_span",
    u"analog_units",
    u"api_vol_flow_analog_value",
    u"vol_flow_additional_analog_damping",
    u"vol_flow_analog_upper_limit",
    u"vol_flow_analog_lower_limit",
    u"vol_flow_upper_range_value",
    u"vol_flow_lower_range_value",
    u"vol_flow_digital_units",
    u"vol_flow_percent_range",
    u"alarm_select",
    u"zdv_transfer_function",
    u"ma_1_cutoff",
    u"ma_2_cutoff",
    u"vol_flow_hzfreq",
    u"vol_flow_hzrate",
    u"vol_flow_p_u",
    u"vol_flow_u_p",
};
// The average temperature borrows the temperature's units, damping, limits and outputs.
constexpr std::u16string_view kAverageTemperatureItems[] = {
    u"temp_digital_units",
    u"api_avg_temp_digital_value",
    u"unknown_float",
    u"temp_digital_damping",
    u"serial_number",
    u"temp_digital_units",
    u"temp_upper_sensor_limit",
    u"temp_lower_sensor_limit",
    u"temp_minimum_span",
    u"analog_units",
    u"api_avg_temp_value",
    u"temp_additional_analog_damping",
    u"temp_analog_upper_limit",
    u"temp_analog_lower_limit",
    u"temp_upper_range_value",
    u"temp_lower_range_value",
    u"temp_digital_units",
    u"temp_percent_range",
    u"alarm_select",
    u"zdv_transfer_function",
    u"unknown_float",
    u"unknown_float",
};
// Only the nine digital members are listed, from units through minimum span, so the external
// temperature has no analog output, range or percent members. Its cutoff position names
// unknown_float, as the average temperature's does.
constexpr std::u16string_view kExternalTemperatureItems[] = {
    u"temp_digital_units",      u"ext_temp_digital_value",  u"unknown_float",
    u"temp_digital_damping",    u"serial_number",           u"temp_digital_units",
    u"temp_upper_sensor_limit", u"temp_lower_sensor_limit", u"temp_minimum_span",
};

// The 22 sets how many standard members are produced from the item list. The primary collections
// in this file pair their items with kNoCutoffDescriptions, and each _sv collection below uses
// kNoCutoffSvDescriptions instead.
constexpr auto kDensityMembers = standardMembers<22>(kDensityItems, kNoCutoffDescriptions);
// densitySecondOutput() yields the second-output items built around api_dens_analog_value_1.
// replaced() swaps them into the corrected density's list, so members it does not name stay shared
// with the first output.
constexpr auto kDensitySvMembers =
    standardMembers<22>(replaced(kDensityItems, density_mass_total::densitySecondOutput(u"api_dens_analog_value_1")),
                        kNoCutoffSvDescriptions);
// The 26 matches the twenty-six entries of kVolumeFlowItems, which include the frequency and pulse
// scaling members that the 22-member lists lack.
constexpr auto kVolumeFlowMembers = standardMembers<26>(kVolumeFlowItems, kNoCutoffDescriptions);
// Only the five output-specific items are swapped for their _1 twins: the analog value, additional
// damping, upper and lower range values, and percent range. Units, sensor limits, analog limits
// and alarm selection remain those of the first output.
constexpr auto kVolumeFlowSvMembers = standardMembers<26>(
    replaced(kVolumeFlowItems,
             secondOutputItems(u"api_vol_flow_analog_value_1", u"vol_flow_additional_analog_damping_1",
                               u"vol_flow_upper_range_value_1", u"vol_flow_lower_range_value_1",
                               u"vol_flow_percent_range_1")),
    kNoCutoffSvDescriptions);
// A total gets only a units item and a value item. The volume total and volume inventory both use
// vtot_digital_units.
constexpr auto kVolumeTotalMembers = totalMembers(u"vtot_digital_units", u"api_vtot_digital_value");
// This list differs from the volume total's only in the value item, api_vinv_digital_value.
constexpr auto kVolumeInventoryMembers = totalMembers(u"vtot_digital_units", u"api_vinv_digital_value");
constexpr auto kAverageDensityMembers = standardMembers<22>(kAverageDensityItems, kNoCutoffDescriptions);
constexpr auto kAverageDensitySvMembers = standardMembers<22>(
    replaced(kAverageDensityItems, density_mass_total::densitySecondOutput(u"api_avg_dens_analog_value_1")),
    kNoCutoffSvDescriptions);
// The 22 matches the twenty-two entries of kAverageTemperatureItems.
constexpr auto kAverageTemperatureMembers = standardMembers<22>(kAverageTemperatureItems, kNoCutoffDescriptions);
// The average temperature's second output follows the same five-item pattern as the volume flow's,
// using the temperature family's _1 damping and range items.
constexpr auto kAverageTemperatureSvMembers = standardMembers<22>(
    replaced(kAverageTemperatureItems,
             secondOutputItems(u"api_avg_temp_value_1", u"temp_additional_analog_damping_1",
                               u"temp_upper_range_value_1", u"temp_lower_range_value_1", u"temp_percent_range_1")),
    kNoCutoffSvDescriptions);
// The correction factor is a short collection holding only a units item, unknown_units, and the
// api_ctl value.
constexpr auto kCtlMembers = shortVariableMembers(u"unknown_units", u"api_ctl");
// No description set is passed here, unlike every other standardMembers call in this file.
constexpr auto kExternalTemperatureMembers = standardMembers<9>(kExternalTemperatureItems);

// The label of both densities' second collections.
constexpr Text kDensitySvLabel =
    u"Dens"
    u"|fr|Masse volumique"
    u"|de|Dichte"
    u"|kt|mitudo";

}  // namespace

namespace api_corrected {

// Each collection pairs a label with a member list. They are constinit because kCollections names
// them as template arguments of collectionBuilder.
constinit const Collection api_density{kDensityLabel, kDensityMembers};
// Both density _sv collections use kDensitySvLabel, defined above, rather than their primary
// collection's label.
constinit const Collection api_density_sv{kDensitySvLabel, kDensitySvMembers};
constinit const Collection api_volume_flow{kVolumeFlowLabel, kVolumeFlowMembers};
// Unlike the densities, the volume flow's second collection keeps the primary label
// kVolumeFlowLabel.
constinit const Collection api_volume_flow_sv{kVolumeFlowLabel, kVolumeFlowSvMembers};
constinit const Collection api_volume_total{kVolumeTotalLabel, kVolumeTotalMembers};
constinit const Collection api_volume_inventory{kVolumeInventoryLabel, kVolumeInventoryMembers};
constinit const Collection api_avg_density{kAverageDensityLabel, kAverageDensityMembers};
constinit const Collection api_avg_density_sv{kDensitySvLabel, kAverageDensitySvMembers};
constinit const Collection api_avg_temperature{kAverageTemperatureLabel, kAverageTemperatureMembers};
// The average temperature's second collection has its own label, written inline.
constinit const Collection api_avg_temperature_sv{
    u"Temp"
    u"|fr|Temp"
    u"|de|Temperatur"
    u"|kt|onndo",
    kAverageTemperatureSvMembers};
constinit const Collection api_ctl_collection{kCtlLabel, kCtlMembers};
constinit const Collection ext_temperature{
    u"External Temperature"
    u"|fr|Température externe"
    u"|de|Externe Temperatur",
    kExternalTemperatureMembers};

namespace {

// Each row binds the name other items use to a builder for the matching collection object. In
// every row the string matches the object's identifier.
constexpr shell::Binding<shell::CollectionBuilder> kCollections[] = {
    {u"api_density", collectionBuilder<api_density>},
    {u"api_density_sv", collectionBuilder<api_density_sv>},
    {u"api_volume_flow", collectionBuilder<api_volume_flow>},
    {u"api_volume_flow_sv", collectionBuilder<api_volume_flow_sv>},
    {u"api_volume_total", collectionBuilder<api_volume_total>},
    {u"api_volume_inventory", collectionBuilder<api_volume_inventory>},
    {u"api_avg_density", collectionBuilder<api_avg_density>},
    {u"api_avg_density_sv", collectionBuilder<api_avg_density_sv>},
    {u"api_avg_temperature", collectionBuilder<api_avg_temperature>},
    {u"api_avg_temperature_sv", collectionBuilder<api_avg_temperature_sv>},
    {u"api_ctl_collection", collectionBuilder<api_ctl_collection>},
    {u"ext_temperature", collectionBuilder<ext_temperature>},
};

}  // namespace

// This part is listed in api_corrected.h's kParts, next to kVariablesPart, to form the subsystem's
// bindings.
constinit const items::SubsystemBindings kCollectionsPart{.collections = kCollections};

}  // namespace api_corrected
