// Analog output values: commands 60, 61 and 70.
#include "items/standard/common_practice.h"
#include "items/standard/common_practice_response_codes.h"

namespace {

using namespace common_practice;

// ---- 60 read_analog_output_and_percent_of_range
constexpr DataItem kReadAnalogOutputAndPercentOfRangeRequest[] = {infoIndex(var(u"analog_output_code"))};
// This is the reply for command 60: the status bytes, the echoed analog_output_code, then the
// units, value and percent of range of the dynamic_variables element that the code selects.
constexpr DataItem kReadAnalogOutputAndPercentOfRangeReply[] = {kResponseCode,
                                                                kDeviceStatus,
                                                                var(u"analog_output_code"),
                                                                analogOutput(u"ANALOG_UNITS", at<1742, 63>),
                                                                analogOutput(u"ANALOG_VALUE", at<1743, 63>),
                                                                analogOutput(u"PERCENT_RANGE", at<1744, 63>)};
constexpr Transaction kReadAnalogOutputAndPercentOfRange[] = {
    {kReadAnalogOutputAndPercentOfRangeRequest, kReadAnalogOutputAndPercentOfRangeReply}};
// In this read-specific list, invalid selection comes as kInvalidSelectionInRead, which is code 2
// typed as a misc error. kUpdateFail is included alongside the device error.
constexpr ResponseCode kReadAnalogOutputAndPercentOfRangeCodes[] = {
    kNoSpecificError, kInvalidSelectionInRead, kTooFewDataBytes, kFieldDeviceError, kUpdateFail, kAccessRestricted};

// ---- 61 read_dynamic_variables_and_pv_analog_output
constexpr DataItem kReadDynamicVariablesAndPvAnalogOutputReply[] = {kResponseCode,
                                                                    kDeviceStatus,
                                                                    dynamicVariable(1, u"ANALOG_UNITS", at<1773, 48>),
                                                                    dynamicVariable(1, u"ANALOG_VALUE", at<1773, 85>),
                                                                    dynamicVariable(1, u"DIGITAL_UNITS", at<1774, 48>),
                                                                    dynamicVariable(1, u"DIGITAL_VALUE", at<1774, 86>),
                                                                    dynamicVariable(2, u"DIGITAL_UNITS", at<1775, 48>),
                                                                    dynamicVariable(2, u"DIGITAL_VALUE", at<1775, 86>),
                                                                    dynamicVariable(3, u"DIGITAL_UNITS", at<1776, 48>),
                                                                    dynamicVariable(3, u"DIGITAL_VALUE", at<1776, 86>),
                                                                    dynamicVariable(4, u"DIGITAL_UNITS", at<1777, 49>),
                                                                    dynamicVariable(4, u"DIGITAL_VALUE", at<1777, 88>)};
// Command 61 sends no request items, so only .reply is set. The reply is fixed to elements 1 to 4
// of dynamic_variables: first the analog units and value of element 1, then the digital units and
// value of each of the four. Each DD line holds one units-and-value pair, so the two items of an
// element share a DD line and differ only in column.
constexpr Transaction kReadDynamicVariablesAndPvAnalogOutput[] = {
    {.reply = kReadDynamicVariablesAndPvAnalogOutputReply}};
// Matching the empty request, this list has no data-entry or selection errors. It holds only the
// basic failures plus kUpdateFail.
constexpr ResponseCode kReadDynamicVariablesAndPvAnalogOutputCodes[] = {kNoSpecificError, kFieldDeviceError,
                                                                        kUpdateFail, kAccessRestricted};

// ---- 70 read_analog_output_endpoint_values
constexpr DataItem kReadAnalogOutputEndpointValuesRequest[] = {infoIndex(var(u"analog_output_code"))};
// Command 70 returns the units, then the upper and the lower endpoint value, of the selected
// analog output. For analog_output_code 1, these come from element 1 of dynamic_variables.
constexpr DataItem kReadAnalogOutputEndpointValuesReply[] = {kResponseCode,
                                                             kDeviceStatus,
                                                             var(u"analog_output_code"),
                                                             analogOutput(u"ANALOG_UNITS", at<2161, 63>),
                                                             analogOutput(u"UPPER_ENDPOINT_VALUE", at<2162, 63>),
                                                             analogOutput(u"LOWER_ENDPOINT_VALUE", at<2163, 63>)};
// The request carries the code alone under infoIndex, as in command 60.
constexpr Transaction kReadAnalogOutputEndpointValues[] = {
    {kReadAnalogOutputEndpointValuesRequest, kReadAnalogOutputEndpointValuesReply}};

}  // namespace

namespace common_practice {

// The three reads use three code lists. Commands 60 and 61 have their own, while 70 reuses
// kInformationCodes from commands 54 and 63.
constexpr Command read_analog_output_and_percent_of_range{60, OperationRead, kReadAnalogOutputAndPercentOfRange,
                                                          kReadAnalogOutputAndPercentOfRangeCodes};
constexpr Command read_dynamic_variables_and_pv_analog_output{61, OperationRead, kReadDynamicVariablesAndPvAnalogOutput,
                                                              kReadDynamicVariablesAndPvAnalogOutputCodes};
constexpr Command read_analog_output_endpoint_values{70, OperationRead, kReadAnalogOutputEndpointValues,
                                                     kInformationCodes};

}  // namespace common_practice
