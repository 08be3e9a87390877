// The density collections of both analog outputs, and those of the mass total and the mass
// inventory.
#include "items/variables/density_mass_total/density_mass_total.h"
#include "items/variables/process_variable.h"

using namespace process_variable;
using density_mass_total::kDensityItems;

namespace {

// The item each collection names, by standard member.
constexpr std::u16string_view kDensitySvItems[] = {
    u"dens_digital_units",
    u"dens_digital_value",
    u"dens_digital_cutoff",
    u"dens_digital_damping",
    u"serial_number",
    u"dens_digital_units",
    u"dens_upper_sensor_limit",
    u"dens_lower_sensor_limit",
    u"dens_minimum_span",
    u"analog_units",
    u"dens_analog_value_1",
    u"dens_additional_analog_damping_1",
    u"dens_analog_upper_limit",
    u"dens_analog_lower_limit",
    u"dens_upper_range_value_1",
    u"dens_lower_range_value_1",
    u"dens_digital_units",
    u"dens_percent_range_1",
    u"alarm_select",
    u"zdv_transfer_function",
    u"unknown_float",
    u"unknown_float",
};
// The totals have no cutoff, damping, sensor or limits of their own.
constexpr std::u16string_view kMassTotalItems[] = {
    u"mtot_digital_units", u"mtot_digital_value", u"unknown_float", u"unknown_float", u"unknown_serial_number",
    u"mtot_digital_units", u"unknown_float",      u"unknown_float", u"unknown_float",
};
// Identical to the mass total list except for the value item, minv_digital_value in place of
// mtot_digital_value.
constexpr std::u16string_view kMassInventoryItems[] = {
    u"mtot_digital_units", u"minv_digital_value", u"unknown_float", u"unknown_float", u"unknown_serial_number",
    u"mtot_digital_units", u"unknown_float",      u"unknown_float", u"unknown_float",
};

// Replaces the description of the AO1_CUTOFF member with kAo1CutoffDescription. All other members
// keep their standard description.
constexpr OwnDescription kDensityDescriptions[] = {{u"AO1_CUTOFF", kAo1CutoffDescription}};
// The second output's collection also gives DIGITAL_UNITS its own description, besides the cutoff.
constexpr OwnDescription kDensitySvDescriptions[] = {{u"DIGITAL_UNITS", kSvUnitsDescription},
                                                     {u"AO1_CUTOFF", kAo1CutoffDescription}};

// The count must equal the length of the item list: kDensityItems has 22 entries, one per standard
// member.
constexpr auto kDensityMembers = standardMembers<22>(kDensityItems, kDensityDescriptions);
// The list differs from kDensityItems in five entries: the analog value, added damping, range
// values and percent range use their _1 twins.
constexpr auto kDensitySvMembers = standardMembers<22>(kDensitySvItems, kDensitySvDescriptions);
// The totals take the standard descriptions everywhere, so no override list is passed.
constexpr auto kMassTotalMembers = standardMembers<9>(kMassTotalItems);
constexpr auto kMassInventoryMembers = standardMembers<9>(kMassInventoryItems);

}  // namespace

namespace density_mass_total {

// Shares its label with density_sv, except that this one has no kt text.
constinit const Collection density{
    u"Dens"
    u"|fr|Masse volumique"
    u"|de|Dichte",
    kDensityMembers};
// The same label as density, plus a kt text, but built over the second output's members.
constinit const Collection density_sv{
    u"Dens"
    u"|fr|Masse volumique"
    u"|de|Dichte"
    u"|kt|mitudo",
    kDensitySvMembers};
// Labelled like mtot_digital_value, whose value it holds.
constinit const Collection mass_total{
    u"Mass totl"
    u"|fr|Total en masse"
    u"|de|Masse total"
    u"|kt|situryou to-taru",
    kMassTotalMembers};
// Its units item is mtot_digital_units, shared with the mass total.
constinit const Collection mass_inventory{
    u"Mass inventory"
    u"|fr|Total gén en masse"
    u"|de|Ges.zählg. Masse"
    u"|kt|situryou innbenntori-",
    kMassInventoryMembers};

namespace {

// The same names and builders that the subsystem's bindings table lists.
constexpr shell::Binding<shell::CollectionBuilder> kCollections[] = {
    {u"density", collectionBuilder<density>},
    {u"density_sv", collectionBuilder<density_sv>},
    {u"mass_total", collectionBuilder<mass_total>},
    {u"mass_inventory", collectionBuilder<mass_inventory>},
};

}  // namespace

// This part contributes collections only; the density and mass total parts supply the variables.
constinit const items::SubsystemBindings kCollectionsPart{.collections = kCollections};

}  // namespace density_mass_total
