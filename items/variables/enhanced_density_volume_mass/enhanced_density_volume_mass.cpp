// Each flow's digital value, analog values and damping, each total's and inventory's digital
// value, and their collections. A value's format follows its flow's upper sensor limit; a
// collection's label is its value's. The second output's flow collections are their bases.
#include "items/variables/enhanced_density_volume_mass/enhanced_density_volume_mass.h"

#include "items/recipes/collection.h"
#include "items/variables/process_variable.h"
#include "items/variables/volume_pressure_drive/volume_pressure_drive.h"

using namespace process_variable;
using volume_pressure_drive::kVolumeFlowFormats;

namespace {

// Each flow label is shared by that flow's digital value, its analog value and its collection.
constexpr Text kStdVolumeFlowLabel =
    u"ED Std Vol flo"
    u"|fr|Débit vol Tref DA"
    u"|de|ED Std Vol Durchfl";
constexpr Text kNetVolumeFlowLabel =
    u"ED Net Vol flo"
    u"|fr|Débit net vol DA"
    u"|de|ED Net Vol Durchfl";
constexpr Text kNetMassFlowLabel =
    u"ED Net Mass flo"
    u"|fr|Débit net masse DA"
    u"|de|ED Net Massedfl";

// The two volume flows take the volume flow format ladder from volume_pressure_drive. The net mass
// flow takes kMassFlowFormats.
constexpr DigitalValue ed_std_vol_flow_digital_value{kStdVolumeFlowLabel, kVolumeFlowFormats};
// The same AnalogValue is later bound under both the plain name and the _1 name, so the first and
// second output share one definition.
constexpr AnalogValue ed_std_vol_flow_analog_value{kStdVolumeFlowLabel};
constexpr DigitalValue ed_net_vol_flow_digital_value{kNetVolumeFlowLabel, kVolumeFlowFormats};
constexpr AnalogValue ed_net_vol_flow_analog_value{kNetVolumeFlowLabel};
constexpr DigitalValue ed_net_mas_flow_digital_value{kNetMassFlowLabel, kMassFlowFormats};
constexpr AnalogValue ed_net_mas_flow_analog_value{kNetMassFlowLabel};

// The totals and inventories keep their labels inline, since each is used only here. The matching
// collections read them back through .label, so a label edited here relabels its collection too.
// Volume totals follow the volume flow ladder; the mass ones, further down, follow the mass
// ladder.
constexpr DigitalValue ed_std_vtot_digital_value{
    u"ED Std Vol totl"
    u"|fr|Tot par vol Tref DA"
    u"|de|ED Std Vol Zähler",
    kVolumeFlowFormats};
constexpr DigitalValue ed_std_vinv_digital_value{
    u"ED Std Vol inv"
    u"|fr|Tot gén vol Tref DA"
    u"|de|ED Std Vol Inv",
    kVolumeFlowFormats};
constexpr DigitalValue ed_net_vtot_digital_value{
    u"ED Net Vol totl"
    u"|fr|Tot par net vol DA"
    u"|de|ED Net Vol Zähler",
    kVolumeFlowFormats};
constexpr DigitalValue ed_net_vinv_digital_value{
    u"ED Net Vol inv"
    u"|fr|Tot gén net vol DA"
    u"|de|ED Net Vol Inv",
    kVolumeFlowFormats};
constexpr DigitalValue ed_net_mtot_digital_value{
    u"ED Net Mass totl"
    u"|fr|Tot par net masse DA"
    u"|de|ED Net Mass Zähler",
    kMassFlowFormats};
// "Mass" in English, "Masse" in German.
constexpr DigitalValue ed_net_minv_digital_value{
    u"ED Net Mass inv"
    u"|fr|Tot gén net masse DA"
    u"|de|ED Net Masse Inv",
    kMassFlowFormats};

// The item each flow collection names, by standard member. The net volume flow names the
// standard volume flow's items but for its own value, damping and analog value.
constexpr std::u16string_view kStdVolumeFlowItems[] = {
    u"vol_flow_digital_units",
    u"ed_std_vol_flow_digital_value",
    u"vol_flow_digital_cutoff",
    u"ed_volume_flow_digital_damping",
    u"serial_number",
    u"vol_flow_digital_units",
    u"vol_flow_upper_sensor_limit",
    u"vol_flow_lower_sensor_limit",
    u"vol_flow_minimum_span",
    u"analog_units",
    u"ed_std_vol_flow_analog_value",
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
// The member keys pick which standard members replaced() overrides in kStdVolumeFlowItems. The
// rest stay the standard volume flow's vol_flow_* items: units, cutoff, limits, span, ranges,
// percent range and frequency output. So a change to one of those settings shows in both volume
// flow collections.
constexpr MemberItem kNetVolumeFlowOwn[] = {
    {u"DIGITAL_VALUE", u"ed_net_vol_flow_digital_value"},
    {u"DAMPING_VALUE", u"ed_net_volume_flow_digital_damping"},
    {u"ANALOG_VALUE", u"ed_net_vol_flow_analog_value"},
};
// Mirrors the standard volume list position by position with the mass_flow_* items. Its own value,
// damping and analog value take their places. The range units position, the seventeenth, names the
// digital units here, where the frequency input names conc_units.
constexpr std::u16string_view kNetMassFlowItems[] = {
    u"mass_flow_digital_units",
    u"ed_net_mas_flow_digital_value",
    u"mass_flow_digital_cutoff",
    u"ed_net_mas_flow_digital_damping",
    u"serial_number",
    u"mass_flow_digital_units",
    u"mass_flow_upper_sensor_limit",
    u"mass_flow_lower_sensor_limit",
    u"mass_flow_minimum_span",
    u"analog_units",
    u"ed_net_mas_flow_analog_value",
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

// Each list has 26 names, matching the template count.
constexpr auto kStdVolumeFlowMembers = standardMembers<26>(kStdVolumeFlowItems);
// replaced() substitutes the three members of kNetVolumeFlowOwn and keeps the other 23 names of
// the standard volume list.
constexpr auto kNetVolumeFlowMembers = standardMembers<26>(replaced(kStdVolumeFlowItems, kNetVolumeFlowOwn));
constexpr auto kNetMassFlowMembers = standardMembers<26>(kNetMassFlowItems);
// Each total and its inventory share one units item: vtot_digital_units for the four volume ones,
// mtot_digital_units for the two mass ones.
constexpr auto kStdVolumeTotalMembers = totalMembers(u"vtot_digital_units", u"ed_std_vtot_digital_value");
constexpr auto kStdVolumeInventoryMembers = totalMembers(u"vtot_digital_units", u"ed_std_vinv_digital_value");
constexpr auto kNetVolumeTotalMembers = totalMembers(u"vtot_digital_units", u"ed_net_vtot_digital_value");
constexpr auto kNetVolumeInventoryMembers = totalMembers(u"vtot_digital_units", u"ed_net_vinv_digital_value");
constexpr auto kNetMassTotalMembers = totalMembers(u"mtot_digital_units", u"ed_net_mtot_digital_value");
constexpr auto kNetMassInventoryMembers = totalMembers(u"mtot_digital_units", u"ed_net_minv_digital_value");

}  // namespace

namespace enhanced_density_volume_mass {

// The flow collections take the label constants, which their values use too. The total and
// inventory collections read .label from their digital values.
constinit const Collection ed_std_volume_flow{kStdVolumeFlowLabel, kStdVolumeFlowMembers};
constinit const Collection ed_net_volume_flow{kNetVolumeFlowLabel, kNetVolumeFlowMembers};
constinit const Collection ed_net_mas_flow{kNetMassFlowLabel, kNetMassFlowMembers};
constinit const Collection ed_std_volume_total{ed_std_vtot_digital_value.label, kStdVolumeTotalMembers};
constinit const Collection ed_std_volume_inventory{ed_std_vinv_digital_value.label, kStdVolumeInventoryMembers};
constinit const Collection ed_net_volume_total{ed_net_vtot_digital_value.label, kNetVolumeTotalMembers};
constinit const Collection ed_net_volume_inventory{ed_net_vinv_digital_value.label, kNetVolumeInventoryMembers};
constinit const Collection ed_net_mas_total{ed_net_mtot_digital_value.label, kNetMassTotalMembers};
constinit const Collection ed_net_mas_inventory{ed_net_minv_digital_value.label, kNetMassInventoryMembers};

namespace {

// All three damping variables are built from kFlowDamping, so they share one definition. Each
// analog value appears under its plain name and its _1 name.
constexpr shell::Binding<shell::VarBuilder> kVariables[] = {
    {u"ed_std_vol_flow_digital_value", variableBuilder<digitalValue, ed_std_vol_flow_digital_value>},
    {u"ed_std_vol_flow_analog_value", variableBuilder<analogValue, ed_std_vol_flow_analog_value>},
    {u"ed_std_vol_flow_analog_value_1", variableBuilder<analogValue, ed_std_vol_flow_analog_value>},
    {u"ed_volume_flow_digital_damping", variableBuilder<damping, kFlowDamping>},
    {u"ed_std_vtot_digital_value", variableBuilder<digitalValue, ed_std_vtot_digital_value>},
    {u"ed_std_vinv_digital_value", variableBuilder<digitalValue, ed_std_vinv_digital_value>},
    {u"ed_net_vol_flow_digital_value", variableBuilder<digitalValue, ed_net_vol_flow_digital_value>},
    {u"ed_net_vol_flow_analog_value", variableBuilder<analogValue, ed_net_vol_flow_analog_value>},
    {u"ed_net_vol_flow_analog_value_1", variableBuilder<analogValue, ed_net_vol_flow_analog_value>},
    {u"ed_net_volume_flow_digital_damping", variableBuilder<damping, kFlowDamping>},
    {u"ed_net_vtot_digital_value", variableBuilder<digitalValue, ed_net_vtot_digital_value>},
    {u"ed_net_vinv_digital_value", variableBuilder<digitalValue, ed_net_vinv_digital_value>},
    {u"ed_net_mas_flow_digital_value", variableBuilder<digitalValue, ed_net_mas_flow_digital_value>},
    {u"ed_net_mas_flow_analog_value", variableBuilder<analogValue, ed_net_mas_flow_analog_value>},
    {u"ed_net_mas_flow_analog_value_1", variableBuilder<analogValue, ed_net_mas_flow_analog_value>},
    {u"ed_net_mas_flow_digital_damping", variableBuilder<damping, kFlowDamping>},
    {u"ed_net_mtot_digital_value", variableBuilder<digitalValue, ed_net_mtot_digital_value>},
    {u"ed_net_minv_digital_value", variableBuilder<digitalValue, ed_net_minv_digital_value>},
};

// The second output's collections name the first output's analog values, as their bases do.
constexpr shell::Binding<shell::CollectionBuilder> kCollections[] = {
    {u"ed_std_volume_flow", collectionBuilder<ed_std_volume_flow>},
    {u"ed_std_volume_flow_sv", collectionBuilder<ed_std_volume_flow>},
    {u"ed_std_volume_total", collectionBuilder<ed_std_volume_total>},
    {u"ed_std_volume_inventory", collectionBuilder<ed_std_volume_inventory>},
    {u"ed_net_volume_flow", collectionBuilder<ed_net_volume_flow>},
    {u"ed_net_volume_flow_sv", collectionBuilder<ed_net_volume_flow>},
    {u"ed_net_volume_total", collectionBuilder<ed_net_volume_total>},
    {u"ed_net_volume_inventory", collectionBuilder<ed_net_volume_inventory>},
    {u"ed_net_mas_flow", collectionBuilder<ed_net_mas_flow>},
    {u"ed_net_mas_flow_sv", collectionBuilder<ed_net_mas_flow>},
    {u"ed_net_mas_total", collectionBuilder<ed_net_mas_total>},
    {u"ed_net_mas_inventory", collectionBuilder<ed_net_mas_inventory>},
};

}  // namespace

// A single part holding all eighteen variables and twelve collections of this subsystem.
constinit const items::SubsystemBindings kBindings{.variables = kVariables, .collections = kCollections};

}  // namespace enhanced_density_volume_mass
