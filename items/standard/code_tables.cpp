// The code-table variables: each is its table of rows, built by the one code-table recipe.
#include "items/standard/code_tables.h"

#include "items/standard/code_tables_data.h"

ComPtr<IDDVariable> VarAttrs_unique_device_type_code(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                     IDDVariable** Obj) {
    return buildCodeTable(std::move(Kernel), std::move(ComponentModel), Obj, kDeviceTypeCodeRows);
}

ComPtr<IDDVariable> VarAttrs_tarnwick_model_code(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                 IDDVariable** Obj) {
    return buildCodeTable(std::move(Kernel), std::move(ComponentModel), Obj, kTarnwickModelCodeRows);
}

ComPtr<IDDVariable> VarAttrs_tarnwick_analytical_model_code(ComPtr<IKernel> Kernel,
                                                            ComPtr<IComponentModel> ComponentModel, IDDVariable** Obj) {
    return buildCodeTable(std::move(Kernel), std::move(ComponentModel), Obj, kTarnwickAnalyticalModelCodeRows);
}

ComPtr<IDDVariable> VarAttrs_brenlow_model_code(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                IDDVariable** Obj) {
    return buildCodeTable(std::move(Kernel), std::move(ComponentModel), Obj, kBrenlowModelCodeRows);
}

ComPtr<IDDVariable> VarAttrs_velmora_model_code(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                IDDVariable** Obj) {
    return buildCodeTable(std::move(Kernel), std::move(ComponentModel), Obj, kVelmoraModelCodeRows);
}

ComPtr<IDDVariable> VarAttrs_units_code(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                        IDDVariable** Obj) {
    return buildCodeTable(std::move(Kernel), std::move(ComponentModel), Obj, kUnitsCodeRows);
}

ComPtr<IDDVariable> VarAttrs_transfer_function_code(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                    IDDVariable** Obj) {
    return buildCodeTable(std::move(Kernel), std::move(ComponentModel), Obj, kTransferFunctionCodeRows);
}

ComPtr<IDDVariable> VarAttrs_material_code(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                           IDDVariable** Obj) {
    return buildCodeTable(std::move(Kernel), std::move(ComponentModel), Obj, kMaterialCodeRows);
}

ComPtr<IDDVariable> VarAttrs_alarm_selection_code(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                  IDDVariable** Obj) {
    return buildCodeTable(std::move(Kernel), std::move(ComponentModel), Obj, kAlarmSelectionCodeRows);
}

ComPtr<IDDVariable> VarAttrs_write_protect_code(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                IDDVariable** Obj) {
    return buildCodeTable(std::move(Kernel), std::move(ComponentModel), Obj, kWriteProtectCodeRows);
}

ComPtr<IDDVariable> VarAttrs_company_identification_code(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                         IDDVariable** Obj) {
    return buildCodeTable(std::move(Kernel), std::move(ComponentModel), Obj, kCompanyIdentificationCodeRows);
}

ComPtr<IDDVariable> VarAttrs_burst_mode_control_code(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                     IDDVariable** Obj) {
    return buildCodeTable(std::move(Kernel), std::move(ComponentModel), Obj, kBurstModeControlCodeRows);
}

ComPtr<IDDVariable> VarAttrs_physical_signaling_codes(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                      IDDVariable** Obj) {
    return buildCodeTable(std::move(Kernel), std::move(ComponentModel), Obj, kPhysicalSignalingCodesRows);
}

ComPtr<IDDVariable> VarAttrs_flag_assignment(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                             IDDVariable** Obj) {
    return buildCodeTable(std::move(Kernel), std::move(ComponentModel), Obj, kFlagAssignmentRows);
}

ComPtr<IDDVariable> VarAttrs_operating_mode_code(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                 IDDVariable** Obj) {
    return buildCodeTable(std::move(Kernel), std::move(ComponentModel), Obj, kOperatingModeCodeRows);
}

ComPtr<IDDVariable> VarAttrs_analog_output_numbers_code(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                        IDDVariable** Obj) {
    return buildCodeTable(std::move(Kernel), std::move(ComponentModel), Obj, kAnalogOutputNumbersCodeRows);
}

namespace code_tables {
namespace {

constexpr shell::Binding<shell::VarBuilder> kVariables[] = {
    {u"unique_device_type_code", VarAttrs_unique_device_type_code},
    {u"tarnwick_model_code", VarAttrs_tarnwick_model_code},
    {u"tarnwick_analytical_model_code", VarAttrs_tarnwick_analytical_model_code},
    {u"brenlow_model_code", VarAttrs_brenlow_model_code},
    {u"velmora_model_code", VarAttrs_velmora_model_code},
    {u"units_code", VarAttrs_units_code},
    {u"transfer_function_code", VarAttrs_transfer_function_code},
    {u"material_code", VarAttrs_material_code},
    {u"alarm_selection_code", VarAttrs_alarm_selection_code},
    {u"write_protect_code", VarAttrs_write_protect_code},
    {u"company_identification_code", VarAttrs_company_identification_code},
    {u"burst_mode_control_code", VarAttrs_burst_mode_control_code},
    {u"physical_signaling_codes", VarAttrs_physical_signaling_codes},
    {u"flag_assignment", VarAttrs_flag_assignment},
    {u"operating_mode_code", VarAttrs_operating_mode_code},
    {u"analog_output_numbers_code", VarAttrs_analog_output_numbers_code},
    {u"response_code", VarAttrs_response_code},
    {u"comm_status", VarAttrs_comm_status},
    {u"device_status", VarAttrs_device_status},
};

}  // namespace

constinit const items::SubsystemBindings kBindings{.variables = kVariables};

}  // namespace code_tables
