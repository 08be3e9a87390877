// Fixed current, zero and current trims of the primary variable: commands 40, 43, 45 and 46.
#include "items/standard/common_practice.h"
#include "items/standard/common_practice_response_codes.h"

namespace {

using namespace common_practice;

// ---- 40 enter_exit_fixed_pv_current_mode
constexpr DataItem kEnterExitFixedPvCurrentModeRequest[] = {dynamicVariable(1, u"ANALOG_VALUE", at<331, 48>)};
// Command 40 sends and gets back the ANALOG_VALUE of element 1 of dynamic_variables, the primary
// variable. The reply references it at a different DD site from the request.
constexpr DataItem kEnterExitFixedPvCurrentModeReply[] = {kResponseCode, kDeviceStatus,
                                                          dynamicVariable(1, u"ANALOG_VALUE", at<335, 78>)};
constexpr Transaction kEnterExitFixedPvCurrentMode[] = {
    {kEnterExitFixedPvCurrentModeRequest, kEnterExitFixedPvCurrentModeReply}};
// These are the errors for entering fixed-current mode. Unlike the trims below, the list lacks
// kNotInFixedCurrentMode.
constexpr ResponseCode kEnterExitFixedPvCurrentModeCodes[] = {kNoSpecificError, kValueTooHigh,     kValueTooLow,
                                                              kTooFewDataBytes, kFieldDeviceError, kInWriteProtectMode,
                                                              kInMultidropMode, kAccessRestricted};

// ---- 43 set_pv_zero: the two status bytes alone
constexpr ResponseCode kSetPvZeroCodes[] = {kNoSpecificError,       kFieldDeviceError,     kInWriteProtectMode,
                                            kAppliedProcessTooHigh, kAppliedProcessTooLow, kAccessRestricted};

// ---- 45 trim_pv_current_dac_zero
constexpr DataItem kTrimPvCurrentDacZeroRequest[] = {dynamicVariable(1, u"ANALOG_VALUE", at<470, 48>)};
// This has the same items as command 40: the trim value is the primary variable's ANALOG_VALUE.
constexpr DataItem kTrimPvCurrentDacZeroReply[] = {kResponseCode, kDeviceStatus,
                                                   dynamicVariable(1, u"ANALOG_VALUE", at<475, 78>)};
constexpr Transaction kTrimPvCurrentDacZero[] = {{kTrimPvCurrentDacZeroRequest, kTrimPvCurrentDacZeroReply}};
// This list is shared by the DAC zero trim (45) and the DAC gain trim (46). It is the
// fixed-current errors plus kNotInFixedCurrentMode, which is code 9 as a mode error.
constexpr ResponseCode kCurrentTrimCodes[] = {kNoSpecificError,       kValueTooHigh,     kValueTooLow,
                                              kTooFewDataBytes,       kFieldDeviceError, kInWriteProtectMode,
                                              kNotInFixedCurrentMode, kInMultidropMode,  kAccessRestricted};

// ---- 46 trim_pv_current_dac_gain
constexpr DataItem kTrimPvCurrentDacGainRequest[] = {dynamicVariable(1, u"ANALOG_VALUE", at<503, 48>)};
// The gain trim mirrors the zero trim and differs only in its DD sites.
constexpr DataItem kTrimPvCurrentDacGainReply[] = {kResponseCode, kDeviceStatus,
                                                   dynamicVariable(1, u"ANALOG_VALUE", at<508, 78>)};
constexpr Transaction kTrimPvCurrentDacGain[] = {{kTrimPvCurrentDacGainRequest, kTrimPvCurrentDacGainReply}};

}  // namespace

namespace common_practice {

// All four commands are OperationCommand. Commands 45 and 46 share one transaction shape and one
// code list.
constexpr Command enter_exit_fixed_pv_current_mode{40, OperationCommand, kEnterExitFixedPvCurrentMode,
                                                   kEnterExitFixedPvCurrentModeCodes};
// Command 43 sends nothing and its reply is the two status bytes, so it takes the shared
// kStatusOnly transaction. Its errors add kAppliedProcessTooHigh and kAppliedProcessTooLow, codes
// 9 and 10 as process errors.
constexpr Command set_pv_zero{43, OperationCommand, kStatusOnly, kSetPvZeroCodes};
constexpr Command trim_pv_current_dac_zero{45, OperationCommand, kTrimPvCurrentDacZero, kCurrentTrimCodes};
constexpr Command trim_pv_current_dac_gain{46, OperationCommand, kTrimPvCurrentDacGain, kCurrentTrimCodes};

}  // namespace common_practice
