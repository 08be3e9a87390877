// The process variable collections: each gathers one process variable's items under the
// standard member names.
#include "items/recipes/collection.h"
#include "items/variables/mass_flow_temperature/mass_flow_temperature.h"
#include "items/variables/process_variable.h"

using namespace process_variable;

namespace {

// The item each collection names, by standard member.
constexpr std::u16string_view kMassFlowItems[] = {
    u"mass_flow_digital_units",
    u"mass_flow_digital_value",
    u"mass_flow_digital_cutoff",
    u"mass_flow_digital_damping",
    u"serial_number",
    u"mass_flow_digital_units",
    u"mass_flow_upper_sensor_limit",
    u"mass_flow_lower_sensor_limit",
    u"mass_flow_minimum_span",
    u"analog_units",
    u"mass_flow_analog_value",
    u"mass_flow_additional_analog_damping",
    u"mass_flow_analog_upper_limit",
    u"mass_flow_analog_lower_limit",
    u"mass_flow_upper_range_value",
    u"mass_flow_lower_range_value",
    u"mass_flow_digital_units",
    u"mass_flow_percent_range",
    u"alarm_select",
    u"zdv_transfer_function",
    u"ma_1_cutoff",
    u"ma_2_cutoff",
    u"mass_flow_hzfreq",
    u"mass_flow_hzrate",
    u"mass_flow_p_u",
    u"mass_flow_u_p",
};
// Has the same 26 slots as kMassFlowItems except for the analog value, its added damping, the
// upper and lower range values and the percent range. Those slots name the second output's _1
// items. Every other slot is shared, including the cutoffs and frequency items.
constexpr std::u16string_view kMassFlowSvItems[] = {
    u"mass_flow_digital_units",
    u"mass_flow_digital_value",
    u"mass_flow_digital_cutoff",
    u"mass_flow_digital_damping",
    u"serial_number",
    u"mass_flow_digital_units",
    u"mass_flow_upper_sensor_limit",
    u"mass_flow_lower_sensor_limit",
    u"mass_flow_minimum_span",
    u"analog_units",
    u"mass_flow_analog_value_1",
    u"mass_flow_additional_analog_damping_1",
    u"mass_flow_analog_upper_limit",
    u"mass_flow_analog_lower_limit",
    u"mass_flow_upper_range_value_1",
    u"mass_flow_lower_range_value_1",
    u"mass_flow_digital_units",
    u"mass_flow_percent_range_1",
    u"alarm_select",
    u"zdv_transfer_function",
    u"ma_1_cutoff",
    u"ma_2_cutoff",
    u"mass_flow_hzfreq",
    u"mass_flow_hzrate",
    u"mass_flow_p_u",
    u"mass_flow_u_p",
};
// Only 22 slots: the list ends after the two output cutoff slots, so a temperature collection has
// no frequency or pulse members. unknown_float fills the digital cutoff slot and both slots where
// the mass flow lists name ma_1_cutoff and ma_2_cutoff.
constexpr std::u16string_view kTemperatureItems[] = {
    u"temp_digital_units",
    u"temp_digital_value",
    u"unknown_float",
    u"temp_digital_damping",
    u"serial_number",
    u"temp_digital_units",
    u"temp_upper_sensor_limit",
    u"temp_lower_sensor_limit",
    u"temp_minimum_span",
    u"analog_units",
    u"temp_analog_value",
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
// Applies the same _1 swap as kMassFlowSvItems to the temperature slots.
constexpr std::u16string_view kTemperatureSvItems[] = {
    u"temp_digital_units",
    u"temp_digital_value",
    u"unknown_float",
    u"temp_digital_damping",
    u"serial_number",
    u"temp_digital_units",
    u"temp_upper_sensor_limit",
    u"temp_lower_sensor_limit",
    u"temp_minimum_span",
    u"analog_units",
    u"temp_analog_value_1",
    u"temp_additional_analog_damping_1",
    u"temp_analog_upper_limit",
    u"temp_analog_lower_limit",
    u"temp_upper_range_value_1",
    u"temp_lower_range_value_1",
    u"temp_digital_units",
    u"temp_percent_range_1",
    u"alarm_select",
    u"zdv_transfer_function",
    u"unknown_float",
    u"unknown_float",
};

// Each pair gives one standard member its own description in place of the default; the SV
// collections override DIGITAL_UNITS.
constexpr OwnDescription kSvDescriptions[] = {{u"DIGITAL_UNITS", kSvUnitsDescription}};
// Only the temperature collections override AO1_CUTOFF.
constexpr OwnDescription kTemperatureDescriptions[] = {{u"AO1_CUTOFF", kAo1CutoffDescription}};
// Carries both overrides, since the temperature SV collection is both an SV collection and a
// temperature collection.
constexpr OwnDescription kTemperatureSvDescriptions[] = {{u"DIGITAL_UNITS", kSvUnitsDescription},
                                                         {u"AO1_CUTOFF", kAo1CutoffDescription}};

// Each template count equals its item list's length: 26 for mass flow and 22 for temperature. The
// plain mass flow collection passes no overrides and keeps every default description.
constexpr auto kMassFlowMembers = standardMembers<26>(kMassFlowItems);
constexpr auto kMassFlowSvMembers = standardMembers<26>(kMassFlowSvItems, kSvDescriptions);
constexpr auto kTemperatureMembers = standardMembers<22>(kTemperatureItems, kTemperatureDescriptions);
constexpr auto kTemperatureSvMembers = standardMembers<22>(kTemperatureSvItems, kTemperatureSvDescriptions);

}  // namespace

namespace mass_flow_temperature {

// Labels are multi-language Text: the leading part, then one |xx| section per language. mass_flow
// and mass_flow_sv share the English text but differ in French wording, and only the SV label adds
// a |kt| section.
constinit const Collection mass_flow{
    u"Mass flo"
    u"|fr|Débit massique"
    u"|de|Massefluß",
    kMassFlowMembers};
constinit const Collection mass_flow_sv{
    u"Mass flo"
    u"|fr|Débit masse"
    u"|de|Massefluß"
    u"|kt|situryou ryuuryou",
    kMassFlowSvMembers};
// temperature and temperature_sv share the English label but differ in French and German, and only
// the SV label has a |kt| section.
constinit const Collection temperature{
    u"Temp"
    u"|fr|Température"
    u"|de|Temp.dig.Wert",
    kTemperatureMembers};
constinit const Collection temperature_sv{
    u"Temp"
    u"|fr|Temp"
    u"|de|Temperatur"
    u"|kt|onndo",
    kTemperatureSvMembers};

namespace {

// Binds the same four names as kBindings in bindings.cpp, to builders over these same objects.
constexpr shell::Binding<shell::CollectionBuilder> kCollections[] = {
    {u"mass_flow", collectionBuilder<mass_flow>},
    {u"mass_flow_sv", collectionBuilder<mass_flow_sv>},
    {u"temperature", collectionBuilder<temperature>},
    {u"temperature_sv", collectionBuilder<temperature_sv>},
};

}  // namespace

// This part carries collections only; constinit has it initialized before any dynamic
// initialization runs.
constinit const items::SubsystemBindings kCollectionsPart{.collections = kCollections};

}  // namespace mass_flow_temperature
