// The volume flow, volume total and inventory, pressure and drive gain process variables,
// with their collections.
#pragma once

#include "host/IComponentModel.h"
#include "host/IDDVariable.h"
#include "host/IKernel.h"
#include "items/bindings.h"
#include "items/recipes/collection.h"
#include "items/recipes/condition.h"
#include "items/variables/mass_flow_temperature/mass_flow_temperature.h"

namespace volume_pressure_drive {
extern const items::SubsystemBindings kBindings;

// The volume flow ladder over its current upper sensor limit: the mass flow thresholds and
// formats.
inline constexpr FormatLadder kVolumeFlowFormats{u"vol_flow_upper_sensor_limit", kDecimalsByLimit, u".5f"};

// The codes of the unit variables, whose descriptions are copied from units_code, in the
// order the variables hold them.
inline constexpr LONG kVolumeFlowUnitCodes[] = {26, 15, 130, 27, 28,  131, 19, 29, 22,  16,  136, 235, 23,
                                                24, 17, 138, 25, 137, 18,  30, 31, 132, 133, 134, 135, 253};
inline constexpr LONG kVolumeTotalUnitCodes[] = {40, 41, 42, 43, 112, 46, 253};
inline constexpr LONG kPressureUnitCodes[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
inline constexpr LONG kDriveGainUnitCodes[] = {57};

extern const Collection vol_flow, vol_flow_sv, volume_total, volume_inventory, pressure, pressure_sv, drive, drive_sv;
}  // namespace volume_pressure_drive

ComPtr<IDDVariable> VarAttrs_vol_flow_digital_units(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                    IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_vtot_digital_units(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_pres_digital_units(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_drive_digital_units(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                 IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_vol_flow_digital_value(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                    IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_vol_flow_digital_cutoff(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                     IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_vtot_digital_value(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_vinv_digital_value(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_pres_digital_value(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_drive_digital_value(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                 IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_vol_flow_analog_value(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                   IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_pres_analog_value(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                               IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_drive_analog_value(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_drive_analog_upper_limit(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                      IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_drive_analog_lower_limit(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                      IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_vol_flow_percent_range(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                    IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_pres_percent_range(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_drive_percent_range(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                 IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_vol_flow_upper_sensor_limit(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                         IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_vol_flow_lower_sensor_limit(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                         IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_vol_flow_minimum_span(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                   IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_pres_upper_sensor_limit(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                     IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_pres_lower_sensor_limit(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                     IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_pres_minimum_span(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                               IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_vol_flow_upper_range_value(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                        IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_vol_flow_lower_range_value(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                        IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_pres_upper_range_value(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                    IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_pres_lower_range_value(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                    IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_drive_upper_range_value(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                     IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_drive_lower_range_value(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                     IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_vol_flow_hzfreq(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                             IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_vol_flow_hzrate(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                             IDDVariable** Obj);

// A twin whose name ends in _1 is built exactly as its base.
inline constexpr shell::VarBuilder VarAttrs_vol_flow_analog_value_1 = VarAttrs_vol_flow_analog_value;
inline constexpr shell::VarBuilder VarAttrs_pres_analog_value_1 = VarAttrs_pres_analog_value;
inline constexpr shell::VarBuilder VarAttrs_drive_analog_value_1 = VarAttrs_drive_analog_value;
inline constexpr shell::VarBuilder VarAttrs_vol_flow_percent_range_1 = VarAttrs_vol_flow_percent_range;
inline constexpr shell::VarBuilder VarAttrs_pres_percent_range_1 = VarAttrs_pres_percent_range;
inline constexpr shell::VarBuilder VarAttrs_drive_percent_range_1 = VarAttrs_drive_percent_range;
inline constexpr shell::VarBuilder VarAttrs_vol_flow_upper_range_value_1 = VarAttrs_vol_flow_upper_range_value;
inline constexpr shell::VarBuilder VarAttrs_vol_flow_lower_range_value_1 = VarAttrs_vol_flow_lower_range_value;
inline constexpr shell::VarBuilder VarAttrs_pres_upper_range_value_1 = VarAttrs_pres_upper_range_value;
inline constexpr shell::VarBuilder VarAttrs_pres_lower_range_value_1 = VarAttrs_pres_lower_range_value;
inline constexpr shell::VarBuilder VarAttrs_drive_upper_range_value_1 = VarAttrs_drive_upper_range_value;
inline constexpr shell::VarBuilder VarAttrs_drive_lower_range_value_1 = VarAttrs_drive_lower_range_value;
// Built exactly as the mass flow ones: the analog output limits and dampings of volume flow
// and pressure, and the volume flow pulse scaling factors.
inline constexpr shell::VarBuilder VarAttrs_vol_flow_analog_upper_limit = VarAttrs_mass_flow_analog_upper_limit;
inline constexpr shell::VarBuilder VarAttrs_vol_flow_analog_lower_limit = VarAttrs_mass_flow_analog_lower_limit;
inline constexpr shell::VarBuilder VarAttrs_pres_analog_upper_limit = VarAttrs_mass_flow_analog_upper_limit;
inline constexpr shell::VarBuilder VarAttrs_pres_analog_lower_limit = VarAttrs_mass_flow_analog_lower_limit;
inline constexpr shell::VarBuilder VarAttrs_vol_flow_additional_analog_damping =
    VarAttrs_mass_flow_additional_analog_damping;
inline constexpr shell::VarBuilder VarAttrs_vol_flow_additional_analog_damping_1 =
    VarAttrs_mass_flow_additional_analog_damping;
inline constexpr shell::VarBuilder VarAttrs_vol_flow_p_u = VarAttrs_mass_flow_p_u;
inline constexpr shell::VarBuilder VarAttrs_vol_flow_u_p = VarAttrs_mass_flow_u_p;
// The drive gain sensor limits and span are built exactly as the pressure ones.
inline constexpr shell::VarBuilder VarAttrs_drive_upper_sensor_limit = VarAttrs_pres_upper_sensor_limit;
inline constexpr shell::VarBuilder VarAttrs_drive_lower_sensor_limit = VarAttrs_pres_lower_sensor_limit;
inline constexpr shell::VarBuilder VarAttrs_drive_minimum_span = VarAttrs_pres_minimum_span;
