// Burst mode: commands 107, 108 and 109.
#include "items/standard/common_practice.h"
#include "items/standard/common_practice_response_codes.h"

namespace {

using namespace common_practice;

// ---- 107 write_burst_transmitter_variables
constexpr DataItem kWriteBurstTransmitterVariablesReply[] = {kResponseCode,
                                                             kDeviceStatus,
                                                             var(u"burst_variable_code_1"),
                                                             var(u"burst_variable_code_2"),
                                                             var(u"burst_variable_code_3"),
                                                             var(u"burst_variable_code_4")};
// The request is the reply without its first two items. subspan(2) skips response_code and
// device_status, so the device is sent the four burst_variable_code values and answers with the
// status bytes followed by the same four.
constexpr Transaction kWriteBurstTransmitterVariables[] = {
    {std::span(kWriteBurstTransmitterVariablesReply).subspan(2), kWriteBurstTransmitterVariablesReply}};

// ---- 108 write_burst_command_number
constexpr DataItem kWriteBurstCommandNumberReply[] = {kResponseCode, kDeviceStatus, var(u"burst_command_number")};
// This is the same pattern with one item: the request is {burst_command_number} and the reply is
// {response_code, device_status, burst_command_number}.
constexpr Transaction kWriteBurstCommandNumber[] = {
    {std::span(kWriteBurstCommandNumberReply).subspan(2), kWriteBurstCommandNumberReply}};

// ---- 109 burst_mode_control
constexpr DataItem kBurstModeControlReply[] = {kResponseCode, kDeviceStatus, var(u"burst_mode_select")};
// The request is burst_mode_select alone, taken from the reply in the same way.
constexpr Transaction kBurstModeControl[] = {{std::span(kBurstModeControlReply).subspan(2), kBurstModeControlReply}};

}  // namespace

namespace common_practice {

// These are defined inside common_practice after the header's extern declarations, which keeps
// their external linkage. A namespace-scope const object with no earlier extern declaration would
// be internal to this file, and the binding table could not link to it.
constexpr Command write_burst_transmitter_variables{107, OperationWrite, kWriteBurstTransmitterVariables,
                                                    kSelectionWriteCodes};
constexpr Command write_burst_command_number{108, OperationWrite, kWriteBurstCommandNumber, kSelectionWriteCodes};
constexpr Command burst_mode_control{109, OperationWrite, kBurstModeControl, kSelectionWriteCodes};

}  // namespace common_practice
