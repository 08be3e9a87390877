// Calibration: the sensor's coefficients (commands 164 and 165), the zeroing time (167 and
// 168) and the temperature calibration factor (175 and 176).
#include "items/commands/command_form.h"

namespace device_commands {
namespace {

// The two status items, then the five coefficients in the order the reply carries them. Commands
// 164 and 165 both build on this one list, so reordering or inserting an item changes both
// commands.
constexpr DataItem kCoefficientsReply[] = {
    kResponseCode,      kDeviceStatus,     var(u"dens_tgco"), var(u"dens_fqco1"),
    var(u"dens_fqco2"), var(u"flow_tgco"), var(u"flow_fqco"),
};
// A read sends an empty request and expects all seven items back.
constexpr Transaction kReadCoefficients[] = {readOf(kCoefficientsReply)};
// The request is the reply after its two status items: dens_tgco, dens_fqco1, dens_fqco2,
// flow_tgco and flow_fqco, in that order.
constexpr Transaction kWriteCoefficients[] = {writeOf(kCoefficientsReply)};
// There is one out-of-range code for each coefficient. This list has kTooFewDataBytesEntry, while
// the zeroing time write below has kTooFewDataBytes.
constexpr ResponseCode kWriteCoefficientsCodes[] = {
    kNoSpecificError,
    kTooFewDataBytesEntry,
    kFieldDeviceError,
    kInWriteProtectMode,
    kDensityTempGradientOutOfRange,
    kDensityFrequency1OutOfRange,
    kDensityFrequency2OutOfRange,
    kFlowTemperatureOutOfRange,
    kFlowFrequencyOutOfRange,
    kAccessRestricted,
};

// Command 168's request is max_zero alone.
constexpr DataItem kZeroingTimeReply[] = {kResponseCode, kDeviceStatus, var(u"max_zero")};
constexpr Transaction kReadZeroingTime[] = {readOf(kZeroingTimeReply)};
constexpr Transaction kWriteZeroingTime[] = {writeOf(kZeroingTimeReply)};
constexpr ResponseCode kWriteZeroingTimeCodes[] = {kNoSpecificError,    kTooFewDataBytes,       kFieldDeviceError,
                                                   kInWriteProtectMode, kZeroingTimeOutOfRange, kAccessRestricted};

constexpr DataItem kTemperatureCalReply[] = {kResponseCode, kDeviceStatus, var(u"tempcal")};
constexpr Transaction kReadTemperatureCal[] = {readOf(kTemperatureCalReply)};
// Command 176's request is tempcal alone. Its codes are the shared formatted-text list, which
// holds kIncorrectFormat and no range code.
constexpr Transaction kWriteTemperatureCal[] = {writeOf(kTemperatureCalReply)};

}  // namespace

// The three reads use the shared kReadCodes: no error, field device error and access restricted.
constexpr Command read_vorrelseries_parameters{164, OperationRead, kReadCoefficients, kReadCodes};
constexpr Command write_vorrelseries_parameters{165, OperationWrite, kWriteCoefficients, kWriteCoefficientsCodes};
constexpr Command read_zeroing_time{167, OperationRead, kReadZeroingTime, kReadCodes};
constexpr Command write_zeroing_time{168, OperationWrite, kWriteZeroingTime, kWriteZeroingTimeCodes};
constexpr Command read_temperature_cal_factor{175, OperationRead, kReadTemperatureCal, kReadCodes};
constexpr Command write_temperature_cal_factor{176, OperationWrite, kWriteTemperatureCal, kFormattedTextWriteCodes};

}  // namespace device_commands
