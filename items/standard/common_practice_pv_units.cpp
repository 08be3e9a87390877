// Units and sensor serial number of the primary variable: commands 44 and 49.
#include "items/standard/common_practice.h"
#include "items/standard/common_practice_response_codes.h"

namespace {

using namespace common_practice;

// ---- 44 write_pv_units
constexpr DataItem kWritePvUnitsRequest[] = {dynamicVariable(1, u"DIGITAL_UNITS", at<440, 48>)};
// Command 44 writes DIGITAL_UNITS of dynamic_variables element 1 and gets it back after the status
// bytes.
constexpr DataItem kWritePvUnitsReply[] = {kResponseCode, kDeviceStatus,
                                           dynamicVariable(1, u"DIGITAL_UNITS", at<445, 78>)};
// A single transaction pairs the one-item request with the three-item reply.
constexpr Transaction kWritePvUnits[] = {{kWritePvUnitsRequest, kWritePvUnitsReply}};

// ---- 49 write_pv_sensor_serial_number
constexpr DataItem kWritePvSensorSerialNumberRequest[] = {dynamicVariable(1, u"SENSOR_SERIAL_NUMBER", at<1215, 48>)};
// Command 49 follows the same one-item pattern for SENSOR_SERIAL_NUMBER. Its request and reply DD
// sites are five DD lines apart.
constexpr DataItem kWritePvSensorSerialNumberReply[] = {kResponseCode, kDeviceStatus,
                                                        dynamicVariable(1, u"SENSOR_SERIAL_NUMBER", at<1220, 78>)};
constexpr Transaction kWritePvSensorSerialNumber[] = {
    {kWritePvSensorSerialNumberRequest, kWritePvSensorSerialNumberReply}};
// The serial-number list is kSelectionWriteCodes without kInvalidSelection. write_pv_units uses
// the shared list unchanged.
constexpr ResponseCode kWritePvSensorSerialNumberCodes[] = {kNoSpecificError, kTooFewDataBytes, kFieldDeviceError,
                                                            kInWriteProtectMode, kAccessRestricted};

}  // namespace

namespace common_practice {

constexpr Command write_pv_units{44, OperationWrite, kWritePvUnits, kSelectionWriteCodes};
constexpr Command write_pv_sensor_serial_number{49, OperationWrite, kWritePvSensorSerialNumber,
                                                kWritePvSensorSerialNumberCodes};

}  // namespace common_practice
