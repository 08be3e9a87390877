// Special mass and volume units and the flow calibration factor: commands 130, 132, 133, 140,
// 141 and 155.
#include "items/commands/command_form.h"

namespace device_commands {
namespace {

// The reply of commands 130 and 133: the response code and device status, then the five special
// mass unit variables in this order. The read and the write both take their transaction from this
// one array, so a change here changes both commands.
constexpr DataItem kSpecialMassUnitsReply[] = {
    kResponseCode,
    kDeviceStatus,
    var(u"sp_mass"),
    var(u"sp_mass_time"),
    var(u"sp_mass_fact"),
    var(u"sp_mass_rate_text"),
    var(u"sp_mass_total_text"),
};
constexpr Transaction kReadSpecialMassUnits[] = {readOf(kSpecialMassUnitsReply)};
constexpr Transaction kWriteSpecialMassUnits[] = {writeOf(kSpecialMassUnitsReply)};
// These are the codes command 133 can return. Reads share kReadCodes, but this write also lists
// the mass conversion range error and the invalid base mass time and base flow unit errors.
constexpr ResponseCode kWriteSpecialMassUnitsCodes[] = {
    kNoSpecificError,          kTooFewDataBytes,     kFieldDeviceError,    kInWriteProtectMode,
    kMassConversionOutOfRange, kInvalidBaseMassTime, kInvalidBaseFlowUnit, kAccessRestricted,
};

// This mirrors the mass reply item for item, with sp_volume names in place of sp_mass. Commands
// 140 and 141 share it the same way that 130 and 133 share theirs.
constexpr DataItem kSpecialVolumeUnitsReply[] = {
    kResponseCode,
    kDeviceStatus,
    var(u"sp_volume"),
    var(u"sp_volume_time"),
    var(u"sp_volume_fact"),
    var(u"sp_volume_rate_text"),
    var(u"sp_volume_total_text"),
};
constexpr Transaction kReadSpecialVolumeUnits[] = {readOf(kSpecialVolumeUnitsReply)};
constexpr Transaction kWriteSpecialVolumeUnits[] = {writeOf(kSpecialVolumeUnitsReply)};
// The codes follow the mass list, except that kTooFewDataBytesEntry takes the place of
// kTooFewDataBytes. The errors for range, base time and base flow unit are the volume ones.
constexpr ResponseCode kWriteSpecialVolumeUnitsCodes[] = {
    kNoSpecificError,           kTooFewDataBytesEntry,       kFieldDeviceError,
    kInWriteProtectMode,        kVolumeConversionOutOfRange, kInvalidBaseVolumeTime,
    kInvalidBaseVolumeFlowUnit, kAccessRestricted,
};

// The factor of either sensor type, one transaction each: 0 while the type is "Other", 1
// for the other type.
constexpr DataItem kFlocalReply[] = {kResponseCode, kDeviceStatus, var(u"flocal")};
constexpr DataItem kFcfReply[] = {kResponseCode, kDeviceStatus, var(u"fcf")};
// The read of command 132 and the write of command 155 keep the same order, flocal first and fcf
// second. An index chosen by sensor type therefore means the same in both.
constexpr Transaction kReadFlowCal[] = {readOf(kFlocalReply), readOf(kFcfReply)};
constexpr Transaction kWriteFlowCal[] = {writeOf(kFlocalReply), writeOf(kFcfReply)};

}  // namespace

constexpr Command read_static_data_special_mass_units{130, OperationRead, kReadSpecialMassUnits, kReadCodes};
constexpr Command read_flocal_number{132, OperationRead, kReadFlowCal, kReadCodes};
constexpr Command write_data_special_mass_units{133, OperationWrite, kWriteSpecialMassUnits,
                                                kWriteSpecialMassUnitsCodes};
constexpr Command read_static_data_special_volume_units{140, OperationRead, kReadSpecialVolumeUnits, kReadCodes};
constexpr Command write_data_special_volume_units{141, OperationWrite, kWriteSpecialVolumeUnits,
                                                  kWriteSpecialVolumeUnitsCodes};
// Command 155 takes its errors from kFormattedTextWriteCodes rather than a list of its own.
constexpr Command write_flow_cal_number{155, OperationWrite, kWriteFlowCal, kFormattedTextWriteCodes};

}  // namespace device_commands
