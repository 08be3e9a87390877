// The polling setup (commands 192 and 193), the cutoff that `cutoff_code` selects (195 and
// 196) and the present frequency (197).
#include "items/commands/command_form.h"
#include "items/commands/response_codes_2.h"

namespace device_commands {
namespace {

constexpr DataItem kPollingReply[] = {
    kResponseCode,       kDeviceStatus,      var(u"poll_ctrl_1"), var(u"poll_var_1"),     var(u"xmtr_tag_1"),
    var(u"poll_ctrl_2"), var(u"poll_var_2"), var(u"xmtr_tag_2"),  var(u"poll_type_code"),
};
// The request carries "Unknown" where the reply carries `poll_type_code`.
constexpr DataItem kPollingRequest[] = {
    var(u"poll_ctrl_1"), var(u"poll_var_1"), var(u"xmtr_tag_1"), var(u"poll_ctrl_2"),
    var(u"poll_var_2"),  var(u"xmtr_tag_2"), constant(252),
};
constexpr Transaction kWritePolling[] = {{kPollingRequest, kPollingReply}};
constexpr Transaction kReadPolling[] = {readOf(kPollingReply)};

// A reply with the units and the cutoff that `cutoff_code` selects, their references at
// their lines (column 45). A write's request is the reply's data, with the request's lines.
template <int Units, int Cutoff>
constexpr DataItem kCutoffReply[] = {
    kResponseCode,
    kDeviceStatus,
    indexVariable(u"cutoff_code"),
    info(selectedMember(u"cutoff", u"cutoff_code", u"DIGITAL_UNITS", kAt<Units, 45>)),
    selectedMember(u"cutoff", u"cutoff_code", u"DIGITAL_CUTOFF", kAt<Cutoff, 45>),
};
constexpr Transaction kReadCutoff[] = {indexedReadOf(kCutoffReply<1696, 1697>)};
constexpr ResponseCode kReadCutoffCodes[] = {kNoSpecificError,  kInvalidSelection,  kTooFewDataBytes,
                                             kFieldDeviceError, kInvalidCutoffType, kAccessRestricted};
constexpr Transaction kWriteCutoff[] = {{writeOf(kCutoffReply<1720, 1721>).request, kCutoffReply<1727, 1728>}};
constexpr ResponseCode kWriteCutoffCodes[] = {
    kNoSpecificError,         kTooFewDataBytes, kFieldDeviceError,  kInWriteProtectMode,
    kLowFlowCutoffOutOfRange, kInvalidUnit,     kInvalidCutoffType, kAccessRestricted,
};

constexpr DataItem kFrequencyReply[] = {kResponseCode, kDeviceStatus, var(u"rt_freq")};
constexpr Transaction kReadFrequency[] = {readOf(kFrequencyReply)};

}  // namespace

constexpr Command write_polling_setup_params{192, OperationWrite, kWritePolling, kSelectionWriteCodes};
constexpr Command read_polling_setup_params{193, OperationRead, kReadPolling, kReadCodes};
constexpr Command read_specified_cutoff{195, OperationRead, kReadCutoff, kReadCutoffCodes};
constexpr Command write_specified_cutoff{196, OperationWrite, kWriteCutoff, kWriteCutoffCodes};
constexpr Command read_present_freq{197, OperationRead, kReadFrequency, kReadCodes};

}  // namespace device_commands
