// The universal commands and the identity variables they carry.
#pragma once

#include "host/IComponentModel.h"
#include "host/IDDVariable.h"
#include "host/IDDVeduCommand.h"
#include "host/IKernel.h"
#include "items/bindings.h"
#include "items/recipes/command.h"

namespace universal {
extern const items::SubsystemBindings kBindings;

// The universal commands, each a definition for the command recipe.
extern const Command read_unique_identifier, read_pv, read_pv_current_and_percent_range,
    read_dynamic_variables_and_pv_current, write_polling_address, read_unique_identifier_with_tag, read_message,
    read_tag_descriptor_date, read_pv_sensor_info, read_pv_output_info, read_final_assembly_number, write_message,
    write_tag_descriptor_date, write_final_assembly_number;
}  // namespace universal

ComPtr<IDDVariable> VarAttrs_device_type(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                         IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_request_preambles(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                               IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_universal_revision(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_transmitter_revision(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                  IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_software_revision(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                               IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_hardware_revision(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                               IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_device_id(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                       IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_write_protect(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                           IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_physical_signaling_code(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                     IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_device_flags(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                          IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_manufacturer_id(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                             IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_private_label_distributor(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                       IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_tag(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel, IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_message(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel, IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_descriptor(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                        IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_date(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel, IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_final_assembly_number(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                   IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_polling_address(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                             IDDVariable** Obj);
