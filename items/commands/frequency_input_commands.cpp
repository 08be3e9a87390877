// The frequency input: its scaling (commands 152 and 153) and its present frequency (154).
#include "items/commands/command_form.h"

namespace device_commands {
namespace {

// Command 152 reads this list and command 153 writes it. Adding, removing or moving a variable
// therefore changes both commands together.
constexpr DataItem kScalingReply[] = {
    kResponseCode,
    kDeviceStatus,
    var(u"fi_scaling_method"),
    var(u"fi_freq_factor"),
    var(u"fi_flow_units"),
    var(u"fi_flow_rate_factor"),
    var(u"fi_pulsesPerUnit"),
    var(u"fi_unitsPerPulse"),
    var(u"fi_k_factor"),
};
constexpr Transaction kReadScaling[] = {readOf(kScalingReply)};
constexpr Transaction kWriteScaling[] = {writeOf(kScalingReply)};
// These are the write's own codes. The read at 152 and the frequency read at 154 both use the
// shared kReadCodes.
constexpr ResponseCode kWriteScalingCodes[] = {
    kNoSpecificError,           kScalingMethodOutOfRange, kTooFewDataBytes,         kFieldDeviceError,
    kInWriteProtectMode,        kFiFreqFactorOutOfRange,  kFiRateFactorOutOfRange,  kFiPulsesPerUnitOutOfRange,
    kFiUnitsPerPulseOutOfRange, kKFactorOutOfRange,       kFlowRateUnitsOutOfRange, kAccessRestricted,
};

// The input frequency has only a read transaction. No write is built from this list.
constexpr DataItem kFrequencyReply[] = {kResponseCode, kDeviceStatus, var(u"fi_input_frequency")};
constexpr Transaction kReadFrequency[] = {readOf(kFrequencyReply)};

}  // namespace

constexpr Command read_frequency_input_factors{152, OperationRead, kReadScaling, kReadCodes};
constexpr Command write_frequency_input_factors{153, OperationWrite, kWriteScaling, kWriteScalingCodes};
// Command 154 returns just the status bytes and the present input frequency.
constexpr Command read_frequency_input_process_variables{154, OperationRead, kReadFrequency, kReadCodes};

}  // namespace device_commands
