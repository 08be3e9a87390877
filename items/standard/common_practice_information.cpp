// Information on one device variable or one analog output: commands 54 and 63.
#include "items/standard/common_practice.h"
#include "items/standard/common_practice_response_codes.h"

namespace {

using namespace common_practice;

// ---- 54 read_transmitter_variable_information
constexpr DataItem kReadTransmitterVariableInformationRequest[] = {infoIndex(var(u"transmitter_variable_code"))};
// After the echoed code come six members of the transmitter_variables element that
// transmitter_variable_code selects. For a code of 3, transmitterVariable resolves each name
// against element 3. Each at<Line, 74> marks where that member is referenced in the DD source, one
// DD line apart.
constexpr DataItem kReadTransmitterVariableInformationReply[] = {
    kResponseCode,
    kDeviceStatus,
    var(u"transmitter_variable_code"),
    transmitterVariable(u"SENSOR_SERIAL_NUMBER", at<1463, 74>),
    transmitterVariable(u"SENSOR_UNITS", at<1464, 74>),
    transmitterVariable(u"UPPER_SENSOR_LIMIT", at<1465, 74>),
    transmitterVariable(u"LOWER_SENSOR_LIMIT", at<1466, 74>),
    transmitterVariable(u"DAMPING_VALUE", at<1467, 74>),
    transmitterVariable(u"MINIMUM_SPAN", at<1468, 74>)};
// There is one transaction. The request carries only the code, marked by infoIndex. The reply
// echoes the code as a plain variable and returns the members it selects.
constexpr Transaction kReadTransmitterVariableInformation[] = {
    {kReadTransmitterVariableInformationRequest, kReadTransmitterVariableInformationReply}};

// ---- 63 read_analog_output_information
constexpr DataItem kReadAnalogOutputInformationRequest[] = {infoIndex(var(u"analog_output_code"))};
// This is the analog-output counterpart of command 54. analogOutput picks the dynamic_variables
// element whose index is the current analog_output_code and returns six of its members.
constexpr DataItem kReadAnalogOutputInformationReply[] = {kResponseCode,
                                                          kDeviceStatus,
                                                          var(u"analog_output_code"),
                                                          analogOutput(u"ALARM_CODE", at<1899, 63>),
                                                          analogOutput(u"TRANSFER_FUNCTION", at<1900, 63>),
                                                          analogOutput(u"RANGE_UNITS", at<1901, 63>),
                                                          analogOutput(u"UPPER_RANGE_VALUE", at<1902, 63>),
                                                          analogOutput(u"LOWER_RANGE_VALUE", at<1903, 63>),
                                                          analogOutput(u"ANALOG_DAMPING", at<1904, 63>)};
constexpr Transaction kReadAnalogOutputInformation[] = {
    {kReadAnalogOutputInformationRequest, kReadAnalogOutputInformationReply}};

}  // namespace

namespace common_practice {

// Both reads share kInformationCodes. Its error list holds kInvalidSelectionInRead rather than the
// universal invalid-selection code.
constexpr Command read_transmitter_variable_information{54, OperationRead, kReadTransmitterVariableInformation,
                                                        kInformationCodes};
constexpr Command read_analog_output_information{63, OperationRead, kReadAnalogOutputInformation, kInformationCodes};

}  // namespace common_practice
