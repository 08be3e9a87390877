// The code-table variables: each is its table of rows, built by the one code-table recipe.
#include "items/standard/code_tables.h"

#include "items/standard/code_tables_data.h"

namespace code_tables {
namespace {

// Each entry is built by variableBuilder, which makes a VarBuild, calls codeTable with rowOf(rows)
// and returns the variable. rowOf turns an array of rows into a span. Only the row table differs
// between entries, and the keys are the item names the host asks for.
constexpr shell::Binding<shell::VarBuilder> kVariables[] = {
    {u"unique_device_type_code", variableBuilder<codeTable, kDeviceTypeCodeRows>},
    {u"tarnwick_model_code", variableBuilder<codeTable, kTarnwickModelCodeRows>},
    {u"tarnwick_analytical_model_code", variableBuilder<codeTable, kTarnwickAnalyticalModelCodeRows>},
    {u"brenlow_model_code", variableBuilder<codeTable, kBrenlowModelCodeRows>},
    {u"velmora_model_code", variableBuilder<codeTable, kVelmoraModelCodeRows>},
    {u"units_code", variableBuilder<codeTable, kUnitsCodeRows>},
    {u"transfer_function_code", variableBuilder<codeTable, kTransferFunctionCodeRows>},
    {u"material_code", variableBuilder<codeTable, kMaterialCodeRows>},
    {u"alarm_selection_code", variableBuilder<codeTable, kAlarmSelectionCodeRows>},
    {u"write_protect_code", variableBuilder<codeTable, kWriteProtectCodeRows>},
    {u"company_identification_code", variableBuilder<codeTable, kCompanyIdentificationCodeRows>},
    {u"burst_mode_control_code", variableBuilder<codeTable, kBurstModeControlCodeRows>},
    {u"physical_signaling_codes", variableBuilder<codeTable, kPhysicalSignalingCodesRows>},
    {u"flag_assignment", variableBuilder<codeTable, kFlagAssignmentRows>},
    {u"operating_mode_code", variableBuilder<codeTable, kOperatingModeCodeRows>},
    {u"analog_output_numbers_code", variableBuilder<codeTable, kAnalogOutputNumbersCodeRows>},
};

}  // namespace

// Only the variables field is set; every other binding kind keeps its default. constinit makes
// this initialization constant.
constinit const items::SubsystemBindings kCodeTablesPart{.variables = kVariables};

}  // namespace code_tables
