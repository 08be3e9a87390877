/*
 * Maps the name of each density, mass total and mass inventory item to the builder that makes it,
 * and the name of each of the four collections to its collection builder. Both tables are gathered
 * into one SubsystemBindings value, and its arrays are left at their default. The keys are the
 * names the collections' member lists point at, so a renamed key must be renamed there too.
 */
#include "items/variables/density_mass_total/density_mass_total.h"

namespace density_mass_total {
namespace {

// The density items come first, then the second output's twins with the _1 suffix, then the two
// mass total values. The mass total and the mass inventory share the single units entry
// mtot_digital_units.
constexpr shell::Binding<shell::VarBuilder> kVariables[] = {
    {u"dens_digital_units", VarAttrs_dens_digital_units},
    {u"dens_digital_value", VarAttrs_dens_digital_value},
    {u"dens_digital_cutoff", VarAttrs_dens_digital_cutoff},
    {u"dens_upper_sensor_limit", VarAttrs_dens_upper_sensor_limit},
    {u"dens_digital_damping", VarAttrs_dens_digital_damping},
    {u"dens_lower_sensor_limit", VarAttrs_dens_lower_sensor_limit},
    {u"dens_minimum_span", VarAttrs_dens_minimum_span},
    {u"dens_analog_value", VarAttrs_dens_analog_value},
    {u"dens_analog_upper_limit", VarAttrs_dens_analog_upper_limit},
    {u"dens_analog_lower_limit", VarAttrs_dens_analog_lower_limit},
    {u"dens_additional_analog_damping", VarAttrs_dens_additional_analog_damping},
    {u"dens_percent_range", VarAttrs_dens_percent_range},
    {u"dens_upper_range_value", VarAttrs_dens_upper_range_value},
    {u"dens_lower_range_value", VarAttrs_dens_lower_range_value},
    {u"dens_analog_value_1", VarAttrs_dens_analog_value_1},
    {u"dens_additional_analog_damping_1", VarAttrs_dens_additional_analog_damping_1},
    {u"dens_percent_range_1", VarAttrs_dens_percent_range_1},
    {u"dens_upper_range_value_1", VarAttrs_dens_upper_range_value_1},
    {u"dens_lower_range_value_1", VarAttrs_dens_lower_range_value_1},
    {u"mtot_digital_units", VarAttrs_mtot_digital_units},
    {u"mtot_digital_value", VarAttrs_mtot_digital_value},
    {u"minv_digital_value", VarAttrs_minv_digital_value},
};

// Each key is the collection's name, bound to the builder of the constant with the same name.
constexpr shell::Binding<shell::CollectionBuilder> kCollections[] = {
    {u"density", collectionBuilder<density>},
    {u"density_sv", collectionBuilder<density_sv>},
    {u"mass_total", collectionBuilder<mass_total>},
    {u"mass_inventory", collectionBuilder<mass_inventory>},
};

}  // namespace

// Only variables and collections are given, so this subsystem contributes no arrays.
constinit const items::SubsystemBindings kBindings{.variables = kVariables, .collections = kCollections};

}  // namespace density_mass_total
