/*
 * Builds one table that pairs each volume flow, volume total and inventory, pressure and drive
 * variable name with a VarAttrs_ builder, and a second table that pairs eight collection names
 * with collectionBuilder over the Collection objects defined in collections.cpp. Both tables are
 * published together as kBindings. The tables sit in an unnamed namespace, so kBindings is the
 * only way other files can reach them. The collection entries repeat, name for name, the table
 * that collections.cpp publishes as kCollectionsPart.
 */
#include "items/variables/volume_pressure_drive/volume_pressure_drive.h"

namespace volume_pressure_drive {
namespace {

// Fifty-five entries in this order: the four digital unit codes, the five digital values plus the
// volume flow cutoff, the four frequency and pulse factors, then the analog values, limits and
// dampings, percents of range, sensor limits, minimum spans and range values. Each _1 name is its
// own entry with its own VarAttrs_ builder.
constexpr shell::Binding<shell::VarBuilder> kVariables[] = {
    {u"vol_flow_digital_units", VarAttrs_vol_flow_digital_units},
    {u"vtot_digital_units", VarAttrs_vtot_digital_units},
    {u"pres_digital_units", VarAttrs_pres_digital_units},
    {u"drive_digital_units", VarAttrs_drive_digital_units},
    {u"vol_flow_digital_value", VarAttrs_vol_flow_digital_value},
    {u"vol_flow_digital_cutoff", VarAttrs_vol_flow_digital_cutoff},
    {u"vtot_digital_value", VarAttrs_vtot_digital_value},
    {u"vinv_digital_value", VarAttrs_vinv_digital_value},
    {u"pres_digital_value", VarAttrs_pres_digital_value},
    {u"drive_digital_value", VarAttrs_drive_digital_value},
    {u"vol_flow_hzfreq", VarAttrs_vol_flow_hzfreq},
    {u"vol_flow_hzrate", VarAttrs_vol_flow_hzrate},
    {u"vol_flow_p_u", VarAttrs_vol_flow_p_u},
    {u"vol_flow_u_p", VarAttrs_vol_flow_u_p},
    {u"vol_flow_analog_value", VarAttrs_vol_flow_analog_value},
    {u"vol_flow_analog_value_1", VarAttrs_vol_flow_analog_value_1},
    {u"vol_flow_analog_upper_limit", VarAttrs_vol_flow_analog_upper_limit},
    {u"vol_flow_analog_lower_limit", VarAttrs_vol_flow_analog_lower_limit},
    {u"vol_flow_additional_analog_damping", VarAttrs_vol_flow_additional_analog_damping},
    {u"vol_flow_additional_analog_damping_1", VarAttrs_vol_flow_additional_analog_damping_1},
    {u"pres_analog_value", VarAttrs_pres_analog_value},
    {u"pres_analog_value_1", VarAttrs_pres_analog_value_1},
    {u"pres_analog_upper_limit", VarAttrs_pres_analog_upper_limit},
    {u"pres_analog_lower_limit", VarAttrs_pres_analog_lower_limit},
    {u"drive_analog_value", VarAttrs_drive_analog_value},
    {u"drive_analog_value_1", VarAttrs_drive_analog_value_1},
    {u"drive_analog_upper_limit", VarAttrs_drive_analog_upper_limit},
    {u"drive_analog_lower_limit", VarAttrs_drive_analog_lower_limit},
    {u"vol_flow_percent_range", VarAttrs_vol_flow_percent_range},
    {u"vol_flow_percent_range_1", VarAttrs_vol_flow_percent_range_1},
    {u"pres_percent_range", VarAttrs_pres_percent_range},
    {u"pres_percent_range_1", VarAttrs_pres_percent_range_1},
    {u"drive_percent_range", VarAttrs_drive_percent_range},
    {u"drive_percent_range_1", VarAttrs_drive_percent_range_1},
    {u"vol_flow_upper_sensor_limit", VarAttrs_vol_flow_upper_sensor_limit},
    {u"vol_flow_lower_sensor_limit", VarAttrs_vol_flow_lower_sensor_limit},
    {u"vol_flow_minimum_span", VarAttrs_vol_flow_minimum_span},
    {u"pres_upper_sensor_limit", VarAttrs_pres_upper_sensor_limit},
    {u"pres_lower_sensor_limit", VarAttrs_pres_lower_sensor_limit},
    {u"pres_minimum_span", VarAttrs_pres_minimum_span},
    {u"drive_upper_sensor_limit", VarAttrs_drive_upper_sensor_limit},
    {u"drive_lower_sensor_limit", VarAttrs_drive_lower_sensor_limit},
    {u"drive_minimum_span", VarAttrs_drive_minimum_span},
    {u"vol_flow_upper_range_value", VarAttrs_vol_flow_upper_range_value},
    {u"vol_flow_lower_range_value", VarAttrs_vol_flow_lower_range_value},
    {u"vol_flow_upper_range_value_1", VarAttrs_vol_flow_upper_range_value_1},
    {u"vol_flow_lower_range_value_1", VarAttrs_vol_flow_lower_range_value_1},
    {u"pres_upper_range_value", VarAttrs_pres_upper_range_value},
    {u"pres_lower_range_value", VarAttrs_pres_lower_range_value},
    {u"pres_upper_range_value_1", VarAttrs_pres_upper_range_value_1},
    {u"pres_lower_range_value_1", VarAttrs_pres_lower_range_value_1},
    {u"drive_upper_range_value", VarAttrs_drive_upper_range_value},
    {u"drive_lower_range_value", VarAttrs_drive_lower_range_value},
    {u"drive_upper_range_value_1", VarAttrs_drive_upper_range_value_1},
    {u"drive_lower_range_value_1", VarAttrs_drive_lower_range_value_1},
};

// Each string is written apart from the template argument it stands beside, for example
// u"pressure_sv" with collectionBuilder<pressure_sv>, so renaming either one means editing the
// other by hand.
constexpr shell::Binding<shell::CollectionBuilder> kCollections[] = {
    {u"vol_flow", collectionBuilder<vol_flow>},
    {u"vol_flow_sv", collectionBuilder<vol_flow_sv>},
    {u"volume_total", collectionBuilder<volume_total>},
    {u"volume_inventory", collectionBuilder<volume_inventory>},
    {u"pressure", collectionBuilder<pressure>},
    {u"pressure_sv", collectionBuilder<pressure_sv>},
    {u"drive", collectionBuilder<drive>},
    {u"drive_sv", collectionBuilder<drive_sv>},
};

}  // namespace

// constinit makes the compiler reject any initializer that is not constant, so kBindings is
// already filled before any dynamic initializer in another file can read it.
constinit const items::SubsystemBindings kBindings{.variables = kVariables, .collections = kCollections};

}  // namespace volume_pressure_drive
