// Stopping a zeroing (command 184), the density calibrations (185 and 187), the alarm log
// entry that `history_index` selects (186), and the flowing and additional density
// parameters (188 to 191).
#include "items/commands/command_form.h"
#include "items/commands/response_codes_2.h"

namespace device_commands {
namespace {

// Only the status items. readOf leaves the request empty, so command 184 sends no data even though
// it is an OperationCommand.
constexpr DataItem kStatusReply[] = {kResponseCode, kDeviceStatus};
constexpr Transaction kStopZeroing[] = {readOf(kStatusReply)};

// writeOf makes the request density_for_cal followed by point_code. Swapping them changes the
// bytes that command 185 sends.
constexpr DataItem kDensityCalReply[] = {kResponseCode, kDeviceStatus, var(u"density_for_cal"), var(u"point_code")};
constexpr Transaction kDensityCal[] = {writeOf(kDensityCalReply)};
constexpr ResponseCode kDensityCalCodes[] = {kNoSpecificError,  kInvalidSelection,   kTooFewDataBytes,
                                             kFieldDeviceError, kInWriteProtectMode, kDensityForCalOutOfRange,
                                             kAccessRestricted};

// A position of the alarm log, and in the reply the entry at the position that
// `history_index` holds when the command is built: one element of each log array.
constexpr DataItem kLogPosition[] = {indexVariable(u"history_index")};
constexpr DataItem kLogEntryReply[] = {
    kResponseCode,
    kDeviceStatus,
    selectedElement(u"history_information", u"history_index", kAt<1482, 48>),
    selectedElement(u"alarm_integer_information", u"history_index", kAt<1483, 54>),
    selectedElement(u"Status_Change_information", u"history_index", kAt<1484, 54>),
    selectedElement(u"Timestamp_of_status_change_information", u"history_index", kAt<1485, 67>),
};
// The request and the reply are given directly rather than through writeOf, because the request is
// the index variable alone. That variable is not part of the reply, which holds only the four
// selected log elements after the status items.
constexpr Transaction kResetLog[] = {{kLogPosition, kLogEntryReply}};
// Command 186 is not a data write, so this list has no too-few-bytes, write-protect or range code.
constexpr ResponseCode kResetLogCodes[] = {kNoSpecificError, kInvalidSelection, kFieldDeviceError, kAccessRestricted};

constexpr DataItem kFlowingDensityCalReply[] = {kResponseCode, kDeviceStatus, var(u"densityfd_for_cal")};
// Command 187's request is densityfd_for_cal alone.
constexpr Transaction kFlowingDensityCal[] = {writeOf(kFlowingDensityCalReply)};
constexpr ResponseCode kFlowingDensityCalCodes[] = {kNoSpecificError,    kTooFewDataBytes,         kFieldDeviceError,
                                                    kInWriteProtectMode, kDensityForCalOutOfRange, kAccessRestricted};

// `FD` after four zero bytes.
constexpr DataItem kFlowingDensityReply[] = {kResponseCode, kDeviceStatus, constant(0), constant(0),
                                             constant(0),   constant(0),   var(u"FD")};
// The read expects the four constants and then FD after the status items.
constexpr Transaction kReadFlowingDensity[] = {readOf(kFlowingDensityReply)};
// writeOf strips only the two status items, so the write's request also carries the four constants
// before FD.
constexpr Transaction kWriteFlowingDensity[] = {writeOf(kFlowingDensityReply)};
constexpr ResponseCode kWriteFlowingDensityCodes[] = {kNoSpecificError,    kTooFewDataBytes, kFieldDeviceError,
                                                      kInWriteProtectMode, kFdOutOfRange,    kAccessRestricted};

// Each density next to its tube period.
constexpr DataItem kAdditionalDensityReply[] = {kResponseCode, kDeviceStatus, var(u"D3"),
                                                var(u"K3"),    var(u"D4"),    var(u"K4")};
// The reply order is D3, K3, D4, K4.
constexpr Transaction kReadAdditionalDensity[] = {readOf(kAdditionalDensityReply)};
// The request is the same four items in the same order.
constexpr Transaction kWriteAdditionalDensity[] = {writeOf(kAdditionalDensityReply)};
// There is one out-of-range code for each of D3, D4, K3 and K4, plus the usual write codes.
constexpr ResponseCode kWriteAdditionalDensityCodes[] = {
    kNoSpecificError, kTooFewDataBytes, kFieldDeviceError, kInWriteProtectMode, kD3OutOfRange,
    kD4OutOfRange,    kK3OutOfRange,    kK4OutOfRange,     kAccessRestricted,
};

}  // namespace

// The transaction comes from readOf, so this command sends nothing and gets only the status items
// back.
constexpr Command stop_zeroing{184, OperationCommand, kStopZeroing, kReadCodes};
constexpr Command density_calibration{185, OperationWrite, kDensityCal, kDensityCalCodes};
// The transaction sends history_index and receives the selected log entry.
constexpr Command reset_log{186, OperationCommand, kResetLog, kResetLogCodes};
constexpr Command flowing_density_calibration{187, OperationWrite, kFlowingDensityCal, kFlowingDensityCalCodes};
constexpr Command read_flowing_density_parameters{188, OperationRead, kReadFlowingDensity, kReadCodes};
constexpr Command write_flowing_density_parameters{189, OperationWrite, kWriteFlowingDensity,
                                                   kWriteFlowingDensityCodes};
constexpr Command read_additional_density_parameters{190, OperationRead, kReadAdditionalDensity, kReadCodes};
constexpr Command write_additional_density_parameters{191, OperationWrite, kWriteAdditionalDensity,
                                                      kWriteAdditionalDensityCodes};

}  // namespace device_commands
