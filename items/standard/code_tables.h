// Builders of the standard code tables and the status bytes.
#pragma once

#include "host/IComponentModel.h"
#include "host/IDDVariable.h"
#include "host/IKernel.h"
#include "items/bindings.h"

ComPtr<IDDVariable> VarAttrs_unique_device_type_code(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                     IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_tarnwick_model_code(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                 IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_tarnwick_analytical_model_code(ComPtr<IKernel> Kernel,
                                                            ComPtr<IComponentModel> ComponentModel, IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_brenlow_model_code(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_velmora_model_code(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_units_code(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                        IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_transfer_function_code(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                    IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_material_code(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                           IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_alarm_selection_code(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                  IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_write_protect_code(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_company_identification_code(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                         IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_burst_mode_control_code(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                     IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_physical_signaling_codes(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                      IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_flag_assignment(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                             IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_operating_mode_code(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                 IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_analog_output_numbers_code(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                        IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_response_code(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                           IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_comm_status(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                         IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_device_status(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                           IDDVariable** Obj);

namespace code_tables {

// The builders above, bound to their variable names.
extern const items::SubsystemBindings kBindings;

}  // namespace code_tables
