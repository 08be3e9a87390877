// The density process variable, the mass total and the mass inventory, with their
// collections.
#pragma once

#include "host/IComponentModel.h"
#include "host/IDDVariable.h"
#include "host/IKernel.h"
#include "items/bindings.h"
#include "items/recipes/collection.h"
#include "items/recipes/condition.h"
#include "items/variables/mass_flow_temperature/mass_flow_temperature.h"

namespace density_mass_total {
extern const items::SubsystemBindings kBindings;

// The density ladder over the current upper sensor limit: one decimal more than mass flow.
inline constexpr FormatRung kDensityDecimalsByLimit[] = {{1000, u".2f"}, {100, u".3f"}, {10, u".4f"}, {1, u".5f"}};
inline constexpr FormatLadder kDensityFormats{u"dens_upper_sensor_limit", kDensityDecimalsByLimit, u".6f"};

// The codes of the two unit variables whose descriptions are copied from units_code; the
// density units also offer 90 with a text of their own, in front of these.
inline constexpr LONG kDensityOwnUnitCode = 90;
inline constexpr LONG kDensityUnitCodes[] = {91, 92, 93, 94, 95, 96, 97, 98, 99, 102, 103, 104};
inline constexpr LONG kMassTotalUnitCodes[] = {60, 61, 62, 63, 64, 65, 253};

extern const Collection density, density_sv, mass_total, mass_inventory;
}  // namespace density_mass_total

ComPtr<IDDVariable> VarAttrs_dens_digital_units(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_dens_digital_value(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_dens_digital_cutoff(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                 IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_dens_upper_sensor_limit(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                     IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_dens_digital_damping(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                  IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_dens_lower_sensor_limit(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                     IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_dens_minimum_span(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                               IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_dens_analog_value(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                               IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_dens_percent_range(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_dens_upper_range_value(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                    IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_dens_lower_range_value(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                    IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_mtot_digital_units(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_mtot_digital_value(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_minv_digital_value(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                IDDVariable** Obj);

// A twin whose name ends in _1 is built exactly as its base.
inline constexpr shell::VarBuilder VarAttrs_dens_analog_value_1 = VarAttrs_dens_analog_value;
inline constexpr shell::VarBuilder VarAttrs_dens_percent_range_1 = VarAttrs_dens_percent_range;
inline constexpr shell::VarBuilder VarAttrs_dens_upper_range_value_1 = VarAttrs_dens_upper_range_value;
inline constexpr shell::VarBuilder VarAttrs_dens_lower_range_value_1 = VarAttrs_dens_lower_range_value;
// The density analog output endpoints and added dampings are built exactly as the mass flow ones.
inline constexpr shell::VarBuilder VarAttrs_dens_analog_upper_limit = VarAttrs_mass_flow_analog_upper_limit;
inline constexpr shell::VarBuilder VarAttrs_dens_analog_lower_limit = VarAttrs_mass_flow_analog_lower_limit;
inline constexpr shell::VarBuilder VarAttrs_dens_additional_analog_damping =
    VarAttrs_mass_flow_additional_analog_damping;
inline constexpr shell::VarBuilder VarAttrs_dens_additional_analog_damping_1 =
    VarAttrs_mass_flow_additional_analog_damping;
