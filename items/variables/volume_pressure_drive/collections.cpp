// The collections of the volume flow, volume total and inventory, pressure and drive gain.
#include "items/variables/process_variable.h"
#include "items/variables/volume_pressure_drive/volume_pressure_drive.h"

using namespace process_variable;

namespace {

// The item each collection names, by standard member.
constexpr std::u16string_view kVolFlowItems[] = {
    u"vol_flow_digital_units",
    u"vol_flow_digital_value",
    u"vol_flow_digital_cutoff",
    u"mass_flow_digital_damping",
    u"serial_number",
    u"vol_flow_digital_units",
    u"vol_flow_upper_sensor_limit",
    u"vol_flow_lower_sensor_limit",
    u"vol_flow_minimum_span",
    u"analog_units",
    u"vol_flow_analog_value",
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
// Has the same 26 positions as kVolFlowItems. Only positions 11, 12, 15, 16 and 18 (counting from
// 1) differ: there the analog value, added damping, upper and lower range values and percent of
// range name their _1 variables. Units, sensor limits and frequency factors stay shared.
constexpr std::u16string_view kVolFlowSvItems[] = {
    u"vol_flow_digital_units",
    u"vol_flow_digital_value",
    u"vol_flow_digital_cutoff",
    u"mass_flow_digital_damping",
    u"serial_number",
    u"vol_flow_digital_units",
    u"vol_flow_upper_sensor_limit",
    u"vol_flow_lower_sensor_limit",
    u"vol_flow_minimum_span",
    u"analog_units",
    u"vol_flow_analog_value_1",
    u"vol_flow_additional_analog_damping_1",
    u"vol_flow_analog_upper_limit",
    u"vol_flow_analog_lower_limit",
    u"vol_flow_upper_range_value_1",
    u"vol_flow_lower_range_value_1",
    u"vol_flow_digital_units",
    u"vol_flow_percent_range_1",
    u"alarm_select",
    u"zdv_transfer_function",
    u"ma_1_cutoff",
    u"ma_2_cutoff",
    u"vol_flow_hzfreq",
    u"vol_flow_hzrate",
    u"vol_flow_p_u",
    u"vol_flow_u_p",
};
// Has nine members only. unknown_float and unknown_serial_number fill the positions that have no
// volume-total item, while the units name appears at positions 1 and 6, as in the longer lists.
constexpr std::u16string_view kVolumeTotalItems[] = {
    u"vtot_digital_units", u"vtot_digital_value", u"unknown_float", u"unknown_float", u"unknown_serial_number",
    u"vtot_digital_units", u"unknown_float",      u"unknown_float", u"unknown_float",
};
// Matches kVolumeTotalItems except at position 2, which names vinv_digital_value instead of
// vtot_digital_value.
constexpr std::u16string_view kVolumeInventoryItems[] = {
    u"vtot_digital_units", u"vinv_digital_value", u"unknown_float", u"unknown_float", u"unknown_serial_number",
    u"vtot_digital_units", u"unknown_float",      u"unknown_float", u"unknown_float",
};
// Has 22 members: the vol flow layout without its last four frequency and pulse entries.
// unknown_float stands at the cutoff and damping positions (3, 4 and 12) and at the two mA cutoff
// positions (21 and 22).
constexpr std::u16string_view kPressureItems[] = {
    u"pres_digital_units",
    u"pres_digital_value",
    u"unknown_float",
    u"unknown_float",
    u"serial_number",
    u"pres_digital_units",
    u"pres_upper_sensor_limit",
    u"pres_lower_sensor_limit",
    u"pres_minimum_span",
    u"analog_units",
    u"pres_analog_value",
    u"unknown_float",
    u"pres_analog_upper_limit",
    u"pres_analog_lower_limit",
    u"pres_upper_range_value",
    u"pres_lower_range_value",
    u"pres_digital_units",
    u"pres_percent_range",
    u"alarm_select",
    u"zdv_transfer_function",
    u"unknown_float",
    u"unknown_float",
};
// Differs from kPressureItems only at positions 11, 15, 16 and 18, which name the _1 analog value,
// upper and lower range values and percent of range.
constexpr std::u16string_view kPressureSvItems[] = {
    u"pres_digital_units",
    u"pres_digital_value",
    u"unknown_float",
    u"unknown_float",
    u"serial_number",
    u"pres_digital_units",
    u"pres_upper_sensor_limit",
    u"pres_lower_sensor_limit",
    u"pres_minimum_span",
    u"analog_units",
    u"pres_analog_value_1",
    u"unknown_float",
    u"pres_analog_upper_limit",
    u"pres_analog_lower_limit",
    u"pres_upper_range_value_1",
    u"pres_lower_range_value_1",
    u"pres_digital_units",
    u"pres_percent_range_1",
    u"alarm_select",
    u"zdv_transfer_function",
    u"unknown_float",
    u"unknown_float",
};
// Uses the kPressureItems layout, position for position, with drive_ items in place of pres_
// items.
constexpr std::u16string_view kDriveItems[] = {
    u"drive_digital_units",
    u"drive_digital_value",
    u"unknown_float",
    u"unknown_float",
    u"serial_number",
    u"drive_digital_units",
    u"drive_upper_sensor_limit",
    u"drive_lower_sensor_limit",
    u"drive_minimum_span",
    u"analog_units",
    u"drive_analog_value",
    u"unknown_float",
    u"drive_analog_upper_limit",
    u"drive_analog_lower_limit",
    u"drive_upper_range_value",
    u"drive_lower_range_value",
    u"drive_digital_units",
    u"drive_percent_range",
    u"alarm_select",
    u"zdv_transfer_function",
    u"unknown_float",
    u"unknown_float",
};
// Drive counterpart of kPressureSvItems: its _1 items again sit at positions 11, 15, 16 and 18.
constexpr std::u16string_view kDriveSvItems[] = {
    u"drive_digital_units",
    u"drive_digital_value",
    u"unknown_float",
    u"unknown_float",
    u"serial_number",
    u"drive_digital_units",
    u"drive_upper_sensor_limit",
    u"drive_lower_sensor_limit",
    u"drive_minimum_span",
    u"analog_units",
    u"drive_analog_value_1",
    u"unknown_float",
    u"drive_analog_upper_limit",
    u"drive_analog_lower_limit",
    u"drive_upper_range_value_1",
    u"drive_lower_range_value_1",
    u"drive_digital_units",
    u"drive_percent_range_1",
    u"alarm_select",
    u"zdv_transfer_function",
    u"unknown_float",
    u"unknown_float",
};

// Serves as the ANALOG_DAMPING description for both pressure collections and both drive
// collections. It has no |fr| or |de| segments, unlike the labels below.
constexpr Text kAnalogDamping = u"Damping";

// Each OwnDescription pairs an upper-case member name with a Text. The first vol flow collection
// supplies only AO1_CUTOFF, using the same kAo1CutoffDescription text as pressure and drive.
constexpr OwnDescription kVolFlowDescriptions[] = {{u"AO1_CUTOFF", kAo1CutoffDescription}};
// The second vol flow collection supplies only a DIGITAL_UNITS description and lacks the
// AO1_CUTOFF entry that the first one has.
constexpr OwnDescription kVolFlowSvDescriptions[] = {{u"DIGITAL_UNITS", kSvUnitsDescription}};
// Pressure describes its units as the second output's collections do, in both collections.
constexpr OwnDescription kPressureDescriptions[] = {{u"DIGITAL_UNITS", kSvUnitsDescription},
                                                    {u"ANALOG_DAMPING", kAnalogDamping},
                                                    {u"AO1_CUTOFF", kAo1CutoffDescription}};
// There is no DIGITAL_UNITS entry here, while kDriveSvDescriptions adds one, so the two drive
// collections differ in that single description.
constexpr OwnDescription kDriveDescriptions[] = {{u"ANALOG_DAMPING", kAnalogDamping},
                                                 {u"AO1_CUTOFF", kAo1CutoffDescription}};
constexpr OwnDescription kDriveSvDescriptions[] = {{u"DIGITAL_UNITS", kSvUnitsDescription},
                                                   {u"ANALOG_DAMPING", kAnalogDamping},
                                                   {u"AO1_CUTOFF", kAo1CutoffDescription}};

// In every call below, the count given matches the length of the items array passed: 26 for vol
// flow, 9 for total and inventory, and 22 for pressure and drive.
constexpr auto kVolFlowMembers = standardMembers<26>(kVolFlowItems, kVolFlowDescriptions);
constexpr auto kVolFlowSvMembers = standardMembers<26>(kVolFlowSvItems, kVolFlowSvDescriptions);
// Volume total and inventory are the only two of the eight that pass no description table.
constexpr auto kVolumeTotalMembers = standardMembers<9>(kVolumeTotalItems);
constexpr auto kVolumeInventoryMembers = standardMembers<9>(kVolumeInventoryItems);
constexpr auto kPressureMembers = standardMembers<22>(kPressureItems, kPressureDescriptions);
// pressure_sv reuses kPressureDescriptions, so both pressure collections get the same
// DIGITAL_UNITS, ANALOG_DAMPING and AO1_CUTOFF texts.
constexpr auto kPressureSvMembers = standardMembers<22>(kPressureSvItems, kPressureDescriptions);
constexpr auto kDriveMembers = standardMembers<22>(kDriveItems, kDriveDescriptions);
constexpr auto kDriveSvMembers = standardMembers<22>(kDriveSvItems, kDriveSvDescriptions);

// A Text holds a base label followed by segments tagged |fr|, |de| and sometimes |kt|. This label
// and kDriveLabel are each shared by both collections of their family, and neither has a |kt|
// segment.
constexpr Text kPressureLabel =
    u"External Pres"
    u"|fr|Entrée pression"
    u"|de|Externer Druck";
constexpr Text kDriveLabel =
    u"Drive Gain"
    u"|de|Antrieb"
    u"|fr|Tension d'excitation";

}  // namespace

namespace volume_pressure_drive {

// vol_flow's label has no |kt| segment, while vol_flow_sv's label is otherwise the same and does
// have one.
constinit const Collection vol_flow{
    u"Vol flo"
    u"|fr|Débit volumique"
    u"|de|Volumenfluß",
    kVolFlowMembers};
constinit const Collection vol_flow_sv{
    u"Vol flo"
    u"|fr|Débit volumique"
    u"|de|Volumenfluß"
    u"|kt|taiseki ryuuryou",
    kVolFlowSvMembers};
constinit const Collection volume_total{
    u"Vol totl"
    u"|fr|Total en vol"
    u"|de|Gesamt Volumen"
    u"|kt|taiseki to-taru",
    kVolumeTotalMembers};
constinit const Collection volume_inventory{
    u"Vol inventory"
    u"|fr|Total gén en vol"
    u"|de|Ges.zähl.Volumen"
    u"|kt|taiseki innbenntori-",
    kVolumeInventoryMembers};
// pressure and pressure_sv differ only in their member lists, and the same holds for drive and
// drive_sv.
constinit const Collection pressure{kPressureLabel, kPressureMembers};
constinit const Collection pressure_sv{kPressureLabel, kPressureSvMembers};
constinit const Collection drive{kDriveLabel, kDriveMembers};
constinit const Collection drive_sv{kDriveLabel, kDriveSvMembers};

namespace {

// Holds the same eight name-builder pairs as the collection table in bindings.cpp, here published
// alone.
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

// Only .collections is named, so the variables field takes its default member initializer or is
// empty-initialized, as the language rules for designated initializers require.
constinit const items::SubsystemBindings kCollectionsPart{.collections = kCollections};

}  // namespace volume_pressure_drive
