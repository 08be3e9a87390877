// Analog output fixed mode and trims: commands 66, 67 and 68.
#include "items/standard/common_practice.h"
#include "items/standard/common_practice_response_codes.h"

namespace {

using namespace common_practice;

// ---- 66 enter_exit_fixed_analog_output_mode
constexpr DataItem kEnterExitFixedAnalogOutputModeRequest[] = {infoIndex(var(u"analog_output_code")),
                                                               analogOutput(u"ANALOG_UNITS", at<2007, 63>),
                                                               analogOutput(u"ANALOG_VALUE", at<2008, 63>)};
// The request and reply carry the same three items: the output code, then ANALOG_UNITS and
// ANALOG_VALUE of the dynamic_variables element that analog_output_code indexes. For code 2, both
// members resolve against element 2.
constexpr DataItem kEnterExitFixedAnalogOutputModeReply[] = {
    kResponseCode, kDeviceStatus, infoIndex(var(u"analog_output_code")), analogOutput(u"ANALOG_UNITS", at<2014, 63>),
    analogOutput(u"ANALOG_VALUE", at<2015, 63>)};
// There is one transaction, with the request and then the reply in the aggregate's positional
// order.
constexpr Transaction kEnterExitFixedAnalogOutputMode[] = {
    {kEnterExitFixedAnalogOutputModeRequest, kEnterExitFixedAnalogOutputModeReply}};
// These are the errors for entering the mode: data-entry limits, write protect, multidrop, bad
// unit and bad output number. The list does not include kNotInAnalogOutputMode, which in these
// files appears only in the trim list.
constexpr ResponseCode kEnterExitFixedAnalogOutputModeCodes[] = {
    kNoSpecificError,    kValueTooHigh,    kValueTooLow, kTooFewDataBytes,           kFieldDeviceError,
    kInWriteProtectMode, kInMultidropMode, kInvalidUnit, kInvalidAnalogOutputNumber, kAccessRestricted};

// ---- 67 trim_analog_output_zero
constexpr DataItem kTrimAnalogOutputZeroRequest[] = {infoIndex(var(u"analog_output_code")),
                                                     analogOutput(u"ANALOG_UNITS", at<2045, 63>),
                                                     analogOutput(u"ANALOG_VALUE", at<2046, 63>)};
// Unlike the request, the reply lists analog_output_code as a plain variable, without infoIndex.
constexpr DataItem kTrimAnalogOutputZeroReply[] = {kResponseCode, kDeviceStatus, var(u"analog_output_code"),
                                                   analogOutput(u"ANALOG_UNITS", at<2052, 63>),
                                                   analogOutput(u"ANALOG_VALUE", at<2053, 63>)};
constexpr Transaction kTrimAnalogOutputZero[] = {{kTrimAnalogOutputZeroRequest, kTrimAnalogOutputZeroReply}};
// This list is shared by the zero trim (67) and the gain trim (68). It is command 66's list plus
// kNotInAnalogOutputMode, which is code 9 with a mode-error type.
constexpr ResponseCode kOutputTrimCodes[] = {kNoSpecificError,           kValueTooHigh,     kValueTooLow,
                                             kTooFewDataBytes,           kFieldDeviceError, kInWriteProtectMode,
                                             kNotInAnalogOutputMode,     kInMultidropMode,  kInvalidUnit,
                                             kInvalidAnalogOutputNumber, kAccessRestricted};

// ---- 68 trim_analog_output_gain
constexpr DataItem kTrimAnalogOutputGainRequest[] = {infoIndex(var(u"analog_output_code")),
                                                     analogOutput(u"ANALOG_UNITS", at<2084, 63>),
                                                     analogOutput(u"ANALOG_VALUE", at<2085, 63>)};
// The gain trim has the same layout as the zero trim; only the DD sites differ.
constexpr DataItem kTrimAnalogOutputGainReply[] = {kResponseCode, kDeviceStatus, var(u"analog_output_code"),
                                                   analogOutput(u"ANALOG_UNITS", at<2091, 63>),
                                                   analogOutput(u"ANALOG_VALUE", at<2092, 63>)};
constexpr Transaction kTrimAnalogOutputGain[] = {{kTrimAnalogOutputGainRequest, kTrimAnalogOutputGainReply}};

}  // namespace

namespace common_practice {

// All three commands are OperationCommand rather than writes, and 67 and 68 point at one code
// table.
constexpr Command enter_exit_fixed_analog_output_mode{66, OperationCommand, kEnterExitFixedAnalogOutputMode,
                                                      kEnterExitFixedAnalogOutputModeCodes};
constexpr Command trim_analog_output_zero{67, OperationCommand, kTrimAnalogOutputZero, kOutputTrimCodes};
constexpr Command trim_analog_output_gain{68, OperationCommand, kTrimAnalogOutputGain, kOutputTrimCodes};

}  // namespace common_practice
