// VEDU communication settings (command 137), the flow switch (138 and 139) and totalizer
// control (146).
#include "items/commands/command_form.h"

namespace device_commands {
namespace {

// Response code and device status come first, as in every reply array here, then the VEDU fields
// in the order listed.
constexpr DataItem kVeduParametersReply[] = {
    kResponseCode,
    kDeviceStatus,
    var(u"polling_address"),
    var(u"response_preambles"),
    var(u"burst_variable_code_1"),
    var(u"burst_variable_code_2"),
    var(u"burst_variable_code_3"),
    var(u"burst_variable_code_4"),
    var(u"burst_command_number"),
};
// A single read transaction over the whole reply array.
constexpr Transaction kReadVeduParameters[] = {readOf(kVeduParametersReply)};

// The read and the write are both built from this one array, so adding a field changes both
// commands.
constexpr DataItem kFlowSwitchReply[] = {kResponseCode, kDeviceStatus, var(u"flow_switch_setpoint"),
                                         info(var(u"mass_flow_digital_units")),
                                         var(u"flow_switch_variable_assignment")};
constexpr Transaction kReadFlowSwitch[] = {readOf(kFlowSwitchReply)};
constexpr Transaction kWriteFlowSwitch[] = {writeOf(kFlowSwitchReply)};
// Uses the data entry form of too few bytes (code 5) and code 9 for the setpoint, alongside the
// universal rows.
constexpr ResponseCode kWriteFlowSwitchCodes[] = {
    kNoSpecificError,  kInvalidSelection,   kTooFewDataBytesEntry,
    kFieldDeviceError, kInWriteProtectMode, kFlowSwitchSetpointOutOfRange,
    kAccessRestricted,
};

// totctl is the only field after the status bytes.
constexpr DataItem kTotalizerReply[] = {kResponseCode, kDeviceStatus, var(u"totctl")};
constexpr Transaction kTotalizerControl[] = {writeOf(kTotalizerReply)};

}  // namespace

constexpr Command read_misc_vedu_parameters{137, OperationRead, kReadVeduParameters, kReadCodes};
constexpr Command read_flow_switch_setpoint{138, OperationRead, kReadFlowSwitch, kReadCodes};
constexpr Command write_flow_switch_setpoint{139, OperationWrite, kWriteFlowSwitch, kWriteFlowSwitchCodes};
// Built as an OperationCommand with kControlCodes, not as an OperationWrite.
constexpr Command zdv_totalizer_control{146, OperationCommand, kTotalizerControl, kControlCodes};

}  // namespace device_commands
