// The mass flow and temperature process variables, the device configuration variables that
// precede them, and their collections.
#pragma once

#include "host/IComponentModel.h"
#include "host/IDDItemCollection.h"
#include "host/IDDVariable.h"
#include "host/IKernel.h"
#include "items/bindings.h"
#include "items/recipes/collection.h"

namespace mass_flow_temperature {
extern const items::SubsystemBindings kBindings;

// The codes of the two unit variables, whose descriptions are copied from units_code.
inline constexpr LONG kMassFlowUnitCodes[] = {70, 71, 72, 73, 74, 75, 76, 77, 78, 79,
                                              80, 81, 82, 83, 84, 85, 86, 87, 88, 253};
inline constexpr LONG kTemperatureUnitCodes[] = {32, 33, 34, 35};

// The process variable collections, each a definition for the collection recipe.
extern const Collection mass_flow, mass_flow_sv, temperature, temperature_sv;
}  // namespace mass_flow_temperature

ComPtr<IDDVariable> VarAttrs_mass_flow_digital_value(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                     IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_mass_flow_analog_value(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                    IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_mass_flow_percent_range(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                     IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_temp_digital_value(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_temp_analog_value(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                               IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_temp_percent_range(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_mass_flow_digital_units(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                     IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_temp_digital_units(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_zdv_transfer_function(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                   IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_analog_units(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                          IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_alarm_select(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                          IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_mass_flow_analog_upper_limit(ComPtr<IKernel> Kernel,
                                                          ComPtr<IComponentModel> ComponentModel, IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_mass_flow_analog_lower_limit(ComPtr<IKernel> Kernel,
                                                          ComPtr<IComponentModel> ComponentModel, IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_mass_flow_upper_range_value(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                         IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_mass_flow_lower_range_value(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                         IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_temp_upper_range_value(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                    IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_temp_lower_range_value(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                    IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_mass_flow_upper_sensor_limit(ComPtr<IKernel> Kernel,
                                                          ComPtr<IComponentModel> ComponentModel, IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_mass_flow_lower_sensor_limit(ComPtr<IKernel> Kernel,
                                                          ComPtr<IComponentModel> ComponentModel, IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_mass_flow_minimum_span(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                    IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_temp_upper_sensor_limit(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                     IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_temp_lower_sensor_limit(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                     IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_temp_minimum_span(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                               IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_mass_flow_digital_damping(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                       IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_mass_flow_additional_analog_damping(ComPtr<IKernel> Kernel,
                                                                 ComPtr<IComponentModel> ComponentModel,
                                                                 IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_temp_digital_damping(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                  IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_mass_flow_digital_cutoff(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                      IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_mass_flow_hzfreq(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                              IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_mass_flow_hzrate(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                              IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_mass_flow_p_u(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                           IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_mass_flow_u_p(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                           IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_serial_number(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                           IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_met_direct(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                        IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_output_opt_brd(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                            IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_totctl(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel, IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_feature_key(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                         IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_current_ed_curve(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                              IDDVariable** Obj);

// A twin whose name ends in _1 is built exactly as its base.
inline constexpr shell::VarBuilder VarAttrs_mass_flow_analog_value_1 = VarAttrs_mass_flow_analog_value;
inline constexpr shell::VarBuilder VarAttrs_mass_flow_percent_range_1 = VarAttrs_mass_flow_percent_range;
inline constexpr shell::VarBuilder VarAttrs_temp_analog_value_1 = VarAttrs_temp_analog_value;
inline constexpr shell::VarBuilder VarAttrs_temp_percent_range_1 = VarAttrs_temp_percent_range;
inline constexpr shell::VarBuilder VarAttrs_mass_flow_upper_range_value_1 = VarAttrs_mass_flow_upper_range_value;
inline constexpr shell::VarBuilder VarAttrs_mass_flow_lower_range_value_1 = VarAttrs_mass_flow_lower_range_value;
inline constexpr shell::VarBuilder VarAttrs_temp_upper_range_value_1 = VarAttrs_temp_upper_range_value;
inline constexpr shell::VarBuilder VarAttrs_temp_lower_range_value_1 = VarAttrs_temp_lower_range_value;
inline constexpr shell::VarBuilder VarAttrs_mass_flow_additional_analog_damping_1 =
    VarAttrs_mass_flow_additional_analog_damping;
// The temperature analog output limits and added dampings are built exactly as the mass flow ones.
inline constexpr shell::VarBuilder VarAttrs_temp_analog_upper_limit = VarAttrs_mass_flow_analog_upper_limit;
inline constexpr shell::VarBuilder VarAttrs_temp_analog_lower_limit = VarAttrs_mass_flow_analog_lower_limit;
inline constexpr shell::VarBuilder VarAttrs_temp_additional_analog_damping =
    VarAttrs_mass_flow_additional_analog_damping;
inline constexpr shell::VarBuilder VarAttrs_temp_additional_analog_damping_1 =
    VarAttrs_mass_flow_additional_analog_damping;
