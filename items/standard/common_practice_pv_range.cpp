// Damping and range values of the primary variable: commands 34 and 35.
#include "items/standard/common_practice.h"
#include "items/standard/common_practice_response_codes.h"

namespace {

using namespace common_practice;

// ---- 34 write_pv_damping_value
constexpr DataItem kWritePvDampingValueRequest[] = {dynamicVariable(1, u"DAMPING_VALUE", at<130, 48>)};
// Command 34 writes DAMPING_VALUE of dynamic_variables element 1 and gets it back after the status
// bytes.
constexpr DataItem kWritePvDampingValueReply[] = {kResponseCode, kDeviceStatus,
                                                  dynamicVariable(1, u"DAMPING_VALUE", at<135, 78>)};
constexpr Transaction kWritePvDampingValue[] = {{kWritePvDampingValueRequest, kWritePvDampingValueReply}};
// This list includes kSetToNearestValue, which is a warning rather than an error. Its code, 8, is
// also used by kUpdateInProgress under a different type.
constexpr ResponseCode kWritePvDampingValueCodes[] = {kNoSpecificError,   kValueTooHigh,     kValueTooLow,
                                                      kTooFewDataBytes,   kFieldDeviceError, kInWriteProtectMode,
                                                      kSetToNearestValue, kAccessRestricted};

// ---- 35 write_pv_range_values
constexpr DataItem kWritePvRangeValuesRequest[] = {info(dynamicVariable(1, u"RANGE_UNITS", at<162, 48>)),
                                                   dynamicVariable(1, u"UPPER_RANGE_VALUE", at<162, 90>),
                                                   dynamicVariable(1, u"LOWER_RANGE_VALUE", at<162, 132>)};
// The request and reply both send the range units wrapped in info, then the upper and the lower
// range value. All three items sit on one DD line, 162 for the request and 168 for the reply, at
// columns 48, 90 and 132.
constexpr DataItem kWritePvRangeValuesReply[] = {
    kResponseCode, kDeviceStatus, info(dynamicVariable(1, u"RANGE_UNITS", at<168, 48>)),
    dynamicVariable(1, u"UPPER_RANGE_VALUE", at<168, 90>), dynamicVariable(1, u"LOWER_RANGE_VALUE", at<168, 132>)};
constexpr Transaction kWritePvRangeValues[] = {{kWritePvRangeValuesRequest, kWritePvRangeValuesReply}};
// The range errors cover each bound being too high or too low (codes 9 to 12), both values out of
// limits (13) and a span that is too small (14).
constexpr ResponseCode kWritePvRangeValuesCodes[] = {
    kSpanTooSmall,           kNoSpecificError,       kInvalidSelection,       kTooFewDataBytes,
    kFieldDeviceError,       kInWriteProtectMode,    kLowerRangeValueTooHigh, kLowerRangeValueTooLow,
    kUpperRangeValueTooHigh, kUpperRangeValueTooLow, kRangeValuesOutOfLimits, kAccessRestricted};

}  // namespace

namespace common_practice {

// Each Command carries its number, operation, transaction list and code list, in that order.
constexpr Command write_pv_damping_value{34, OperationWrite, kWritePvDampingValue, kWritePvDampingValueCodes};
constexpr Command write_pv_range_values{35, OperationWrite, kWritePvRangeValues, kWritePvRangeValuesCodes};

}  // namespace common_practice
