/*
 * Binds the mass flow and temperature variable names, and the six device configuration names, each
 * to its VarAttrs_ builder. It also binds the four process variable collections to
 * collectionBuilder over the Collection objects defined in collections.cpp. Both tables are
 * published together as one kBindings.
 */
#include "items/variables/mass_flow_temperature/mass_flow_temperature.h"

namespace mass_flow_temperature {
namespace {

// The names here are the ones the collections in collections.cpp list for their members. The
// collections also name ma_1_cutoff, ma_2_cutoff and unknown_float, which this table does not
// bind.
constexpr shell::Binding<shell::VarBuilder> kVariables[] = {
    {u"serial_number", VarAttrs_serial_number},
    {u"met_direct", VarAttrs_met_direct},
    {u"output_opt_brd", VarAttrs_output_opt_brd},
    {u"totctl", VarAttrs_totctl},
    {u"feature_key", VarAttrs_feature_key},
    {u"current_ed_curve", VarAttrs_current_ed_curve},
    {u"mass_flow_digital_units", VarAttrs_mass_flow_digital_units},
    {u"mass_flow_digital_value", VarAttrs_mass_flow_digital_value},
    {u"mass_flow_digital_cutoff", VarAttrs_mass_flow_digital_cutoff},
    {u"mass_flow_analog_value", VarAttrs_mass_flow_analog_value},
    {u"mass_flow_analog_value_1", VarAttrs_mass_flow_analog_value_1},
    {u"mass_flow_analog_upper_limit", VarAttrs_mass_flow_analog_upper_limit},
    {u"mass_flow_analog_lower_limit", VarAttrs_mass_flow_analog_lower_limit},
    {u"mass_flow_additional_analog_damping", VarAttrs_mass_flow_additional_analog_damping},
    {u"mass_flow_additional_analog_damping_1", VarAttrs_mass_flow_additional_analog_damping_1},
    {u"mass_flow_percent_range", VarAttrs_mass_flow_percent_range},
    {u"mass_flow_percent_range_1", VarAttrs_mass_flow_percent_range_1},
    {u"alarm_select", VarAttrs_alarm_select},
    {u"zdv_transfer_function", VarAttrs_zdv_transfer_function},
    {u"analog_units", VarAttrs_analog_units},
    {u"mass_flow_upper_range_value", VarAttrs_mass_flow_upper_range_value},
    {u"mass_flow_upper_range_value_1", VarAttrs_mass_flow_upper_range_value_1},
    {u"mass_flow_lower_range_value", VarAttrs_mass_flow_lower_range_value},
    {u"mass_flow_lower_range_value_1", VarAttrs_mass_flow_lower_range_value_1},
    {u"mass_flow_digital_damping", VarAttrs_mass_flow_digital_damping},
    {u"mass_flow_upper_sensor_limit", VarAttrs_mass_flow_upper_sensor_limit},
    {u"mass_flow_lower_sensor_limit", VarAttrs_mass_flow_lower_sensor_limit},
    {u"mass_flow_minimum_span", VarAttrs_mass_flow_minimum_span},
    {u"mass_flow_hzfreq", VarAttrs_mass_flow_hzfreq},
    {u"mass_flow_hzrate", VarAttrs_mass_flow_hzrate},
    {u"mass_flow_p_u", VarAttrs_mass_flow_p_u},
    {u"mass_flow_u_p", VarAttrs_mass_flow_u_p},
    {u"temp_digital_units", VarAttrs_temp_digital_units},
    {u"temp_digital_value", VarAttrs_temp_digital_value},
    {u"temp_analog_value", VarAttrs_temp_analog_value},
    {u"temp_analog_upper_limit", VarAttrs_temp_analog_upper_limit},
    {u"temp_analog_lower_limit", VarAttrs_temp_analog_lower_limit},
    {u"temp_additional_analog_damping", VarAttrs_temp_additional_analog_damping},
    {u"temp_percent_range", VarAttrs_temp_percent_range},
    {u"temp_upper_range_value", VarAttrs_temp_upper_range_value},
    {u"temp_lower_range_value", VarAttrs_temp_lower_range_value},
    {u"temp_analog_value_1", VarAttrs_temp_analog_value_1},
    {u"temp_additional_analog_damping_1", VarAttrs_temp_additional_analog_damping_1},
    {u"temp_percent_range_1", VarAttrs_temp_percent_range_1},
    {u"temp_upper_range_value_1", VarAttrs_temp_upper_range_value_1},
    {u"temp_lower_range_value_1", VarAttrs_temp_lower_range_value_1},
    {u"temp_upper_sensor_limit", VarAttrs_temp_upper_sensor_limit},
    {u"temp_digital_damping", VarAttrs_temp_digital_damping},
    {u"temp_lower_sensor_limit", VarAttrs_temp_lower_sensor_limit},
    {u"temp_minimum_span", VarAttrs_temp_minimum_span},
};

// These are the same four names and builders as the kCollections table in collections.cpp that
// feeds kCollectionsPart. Each builder refers to the constinit Collection of the same name, so
// renaming a collection touches both tables.
constexpr shell::Binding<shell::CollectionBuilder> kCollections[] = {
    {u"mass_flow", collectionBuilder<mass_flow>},
    {u"mass_flow_sv", collectionBuilder<mass_flow_sv>},
    {u"temperature", collectionBuilder<temperature>},
    {u"temperature_sv", collectionBuilder<temperature_sv>},
};

}  // namespace

// Holds variables and collections directly, with no parts list, unlike the parts-based bindings of
// the gas standard volume.
constinit const items::SubsystemBindings kBindings{.variables = kVariables, .collections = kCollections};

}  // namespace mass_flow_temperature
