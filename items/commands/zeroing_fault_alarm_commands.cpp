// Zeroing information (commands 178 and 179), the fault settings of the output that
// `fault_index` selects (180 and 181) and the severity of one alarm (182 and 183).
#include "items/commands/command_form.h"
#include "items/commands/response_codes_2.h"

namespace device_commands {
namespace {

// The write of command 178 carries only the zero offset units and rt_zero. Command 179's reply
// adds rt_sigma before them and factory_zero_offset after them, so the read needs its own array.
constexpr DataItem kZeroingInfoReply[] = {kResponseCode, kDeviceStatus, var(u"zero_offset_units"), var(u"rt_zero")};
constexpr Transaction kWriteZeroingInfo[] = {writeOf(kZeroingInfoReply)};
constexpr ResponseCode kWriteZeroingInfoCodes[] = {kNoSpecificError, kTooFewDataBytes, kFieldDeviceError,
                                                   kInWriteProtectMode, kAccessRestricted};
constexpr DataItem kReadZeroingInfoReply[] = {kResponseCode,    kDeviceStatus,
                                              var(u"rt_sigma"), var(u"zero_offset_units"),
                                              var(u"rt_zero"),  var(u"factory_zero_offset")};
constexpr Transaction kReadZeroingInfo[] = {readOf(kReadZeroingInfoReply)};

// A reply with the fault code and level of the output that `fault_index` selects, their
// references at their lines (column 37). A write's request is the reply's data, with the
// request's lines.
template <int Code, int Level>
constexpr DataItem kFaultReply[] = {
    kResponseCode,
    kDeviceStatus,
    indexVariable(u"fault_index"),
    selectedMember(u"fault_setup", u"fault_index", u"FAULT_CODE", kAt<Code, 37>),
    selectedMember(u"fault_setup", u"fault_index", u"FAULT_VAL", kAt<Level, 37>),
    var(u"LMV_fault_timeout"),
};
// This is built from a request and a reply rather than by writeOf alone. The request comes from
// the instantiation with references 1303 and 1304, and the reply is the one with 1311 and 1312.
constexpr Transaction kWriteFault[] = {{writeOf(kFaultReply<1303, 1304>).request, kFaultReply<1311, 1312>}};
constexpr ResponseCode kWriteFaultCodes[] = {
    kNoSpecificError,        kInvalidSelection,   kTooFewDataBytes,
    kFieldDeviceError,       kInWriteProtectMode, kAnalogFaultLevelOutOfRange,
    kFaultTimeoutOutOfRange, kInvalidOutputCode,  kAccessRestricted,
};
// The read of command 181 uses indexedReadOf, not readOf, with a third pair of references, 1344
// and 1345. Changing any of these pairs moves where its fault code and level point.
constexpr Transaction kReadFault[] = {indexedReadOf(kFaultReply<1344, 1345>)};

// Command 182's reply: the alarm number, wrapped in info(), then that alarm's severity.
constexpr DataItem kSeverityReply[] = {kResponseCode, kDeviceStatus, info(var(u"alarm_integer")),
                                       var(u"alarm_severity")};
constexpr Transaction kWriteSeverity[] = {writeOf(kSeverityReply)};
constexpr ResponseCode kWriteSeverityCodes[] = {
    kNoSpecificError,    kInvalidSelection,   kTooFewDataBytes,      kFieldDeviceError,
    kInWriteProtectMode, kAlarmNumberInvalid, kAlarmSeverityInvalid, kAccessRestricted,
};
// The request of command 183 carries only the alarm number, wrapped in info() as in the write's
// reply. The reply then adds the alarm's status, count and last posted and cleared items.
constexpr DataItem kAlarmNumber[] = {info(var(u"alarm_integer"))};
// The alarm number without INFO in this reply.
constexpr DataItem kReadSeverityReply[] = {
    kResponseCode,        kDeviceStatus,    var(u"alarm_integer"), var(u"alarm_severity"),
    var(u"Alarm_Status"), var(u"varCount"), var(u"Last_Posted"),   var(u"Last_Cleared"),
};
// The request and reply pair is given directly, with no readOf or indexedReadOf helper.
constexpr Transaction kReadSeverity[] = {{kAlarmNumber, kReadSeverityReply}};
// Command 183 has its own short code list instead of kReadCodes, and that list adds
// kAlarmNumberInvalid.
constexpr ResponseCode kReadSeverityCodes[] = {kNoSpecificError, kFieldDeviceError, kAlarmNumberInvalid,
                                               kAccessRestricted};

}  // namespace

constexpr Command write_zeroing_info{178, OperationWrite, kWriteZeroingInfo, kWriteZeroingInfoCodes};
constexpr Command read_zeroing_info{179, OperationRead, kReadZeroingInfo, kReadCodes};
constexpr Command write_fault_output_params{180, OperationWrite, kWriteFault, kWriteFaultCodes};
constexpr Command read_fault_output_params{181, OperationRead, kReadFault, kReadCodes};
constexpr Command write_alarm_severity{182, OperationWrite, kWriteSeverity, kWriteSeverityCodes};
constexpr Command read_alarm_severity{183, OperationRead, kReadSeverity, kReadSeverityCodes};

}  // namespace device_commands
