// Analog output damping and range values: commands 64 and 65.
#include "items/standard/common_practice.h"
#include "items/standard/common_practice_response_codes.h"

namespace {

using namespace common_practice;

// ---- 64 write_analog_output_analog_damping_value
constexpr DataItem kWriteAnalogOutputAnalogDampingValueRequest[] = {infoIndex(var(u"analog_output_code")),
                                                                    analogOutput(u"ANALOG_DAMPING", at<1929, 63>)};
// The reply echoes the request after the two status bytes. Unlike the read commands, it keeps
// infoIndex on analog_output_code here too, and ANALOG_DAMPING is referenced at a different DD
// site from the request's.
constexpr DataItem kWriteAnalogOutputAnalogDampingValueReply[] = {
    kResponseCode, kDeviceStatus, infoIndex(var(u"analog_output_code")), analogOutput(u"ANALOG_DAMPING", at<1935, 63>)};
constexpr Transaction kWriteAnalogOutputAnalogDampingValue[] = {
    {kWriteAnalogOutputAnalogDampingValueRequest, kWriteAnalogOutputAnalogDampingValueReply}};

// ---- 65 write_analog_output_range_values
constexpr DataItem kWriteAnalogOutputRangeValuesRequest[] = {
    infoIndex(var(u"analog_output_code")), info(analogOutput(u"RANGE_UNITS", at<1964, 63>)),
    analogOutput(u"UPPER_RANGE_VALUE", at<1965, 63>), analogOutput(u"LOWER_RANGE_VALUE", at<1966, 63>)};
// The items come in the same order as the request: the output code, the range units wrapped in
// info, then the upper before the lower range value, each on its own DD line.
constexpr DataItem kWriteAnalogOutputRangeValuesReply[] = {kResponseCode,
                                                           kDeviceStatus,
                                                           infoIndex(var(u"analog_output_code")),
                                                           info(analogOutput(u"RANGE_UNITS", at<1972, 63>)),
                                                           analogOutput(u"UPPER_RANGE_VALUE", at<1973, 63>),
                                                           analogOutput(u"LOWER_RANGE_VALUE", at<1974, 63>)};
constexpr Transaction kWriteAnalogOutputRangeValues[] = {
    {kWriteAnalogOutputRangeValuesRequest, kWriteAnalogOutputRangeValuesReply}};
// This command-specific list is built from the shared texts. Its unit error is kInvalidUnit28,
// code 28. Commands 66 to 68 use kInvalidUnit, code 12, with the same text.
constexpr ResponseCode kWriteAnalogOutputRangeValuesCodes[] = {
    kNoSpecificError,        kTooFewDataBytes,       kFieldDeviceError,          kInWriteProtectMode,
    kLowerRangeValueTooHigh, kLowerRangeValueTooLow, kUpperRangeValueTooHigh,    kUpperRangeValueTooLow,
    kRangeValuesOutOfLimits, kSpanTooSmall,          kInvalidAnalogOutputNumber, kAccessRestricted,
    kInvalidUnit28};

}  // namespace

namespace common_practice {

// Damping writes take the shared kDampingWriteCodes. That list adds value too high, value too low
// and set-to-nearest-value to the selection-write errors.
constexpr Command write_analog_output_analog_damping_value{64, OperationWrite, kWriteAnalogOutputAnalogDampingValue,
                                                           kDampingWriteCodes};
constexpr Command write_analog_output_range_values{65, OperationWrite, kWriteAnalogOutputRangeValues,
                                                   kWriteAnalogOutputRangeValuesCodes};

}  // namespace common_practice
