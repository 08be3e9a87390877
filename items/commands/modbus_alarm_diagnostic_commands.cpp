// One Modbus data value (commands 162 and 163), the alarm acknowledge (177) and the
// diagnostic action (194).
#include "items/commands/command_form.h"
#include "items/commands/response_codes_2.h"

namespace device_commands {
namespace {

// Positions 0 and 1 are the status bytes, and the exception code is at position 8. The write's
// subspan(2, 6) covers positions 2 to 7, from the data type through the float value, so the write
// request sends neither status byte nor the exception code.
constexpr DataItem kModbusReply[] = {
    kResponseCode,          kDeviceStatus,          var(u"varMODBUS_Data_Type_Code"),
    var(u"varCoil_Number"), var(u"varCoil_Value"),  var(u"U16_Value"),
    var(u"U32_Value"),      var(u"varFloat_Value"), var(u"varException_Code"),
};
// The request holds the reply's data but the exception code; a read's, the type as INFO
// and the address.
constexpr Transaction kWriteModbus[] = {{std::span(kModbusReply).subspan(2, 6), kModbusReply}};
// The read request sends only the data type, marked INFO, and the coil or starting register
// number. The reply is the full list.
constexpr DataItem kReadModbusRequest[] = {info(var(u"varMODBUS_Data_Type_Code")), var(u"varCoil_Number")};
constexpr Transaction kReadModbus[] = {{kReadModbusRequest, kModbusReply}};

// Code 8 is shared by the write and read lists for the Modbus value.
constexpr ResponseCode kCoilOutOfRange{8, ResponseDataEntryError,
                                       u"Coil or Starting Register Out of Range"
                                       u"|de|Speicher oder Startregister Bereichsüberschreitung"
                                       u"|fr|Coil ou registre de départ hors limites"};
// Code 9 appears only in this list. Code 8 is the shared coil range code.
constexpr ResponseCode kWriteModbusCodes[] = {
    kNoSpecificError,
    kInvalidSelection,
    kTooFewDataBytes,
    kFieldDeviceError,
    kInWriteProtectMode,
    kCoilOutOfRange,
    {9, ResponseDataEntryError,
     u"Value Out of Range"
     u"|de|Wert Bereichsüberschreitung"
     u"|fr|Valeur hors limites"},
    kAccessRestricted,
};
// The read list has no write-protect or too-few-bytes entries, unlike the write list.
constexpr ResponseCode kReadModbusCodes[] = {kNoSpecificError, kInvalidSelection, kFieldDeviceError, kCoilOutOfRange,
                                             kAccessRestricted};

// The acknowledge carries one value, `alarm_integer`, after the status bytes.
constexpr DataItem kAcknowledgeReply[] = {kResponseCode, kDeviceStatus, var(u"alarm_integer")};
constexpr Transaction kAcknowledge[] = {writeOf(kAcknowledgeReply)};
// This list has its own code 8 entry, built from kAlarmNumberInvalid's text, rather than the
// shared alarm entry.
constexpr ResponseCode kAcknowledgeCodes[] = {
    kNoSpecificError,
    kTooFewDataBytes,
    kFieldDeviceError,
    kInWriteProtectMode,
    // The text that the alarm severity commands give their code 8 of another type.
    {8, ResponseDataEntryError, kAlarmNumberInvalid.description},
    kAccessRestricted,
};

// The diagnostic action code is the only data item, and writeOf turns this list into the command's
// transaction.
constexpr DataItem kDiagnosticActionReply[] = {kResponseCode, kDeviceStatus, var(u"varDiagnostic_Action_Code")};
constexpr Transaction kDiagnosticAction[] = {writeOf(kDiagnosticActionReply)};

}  // namespace

constexpr Command read_MODBUS_DATA_VALUE{162, OperationRead, kReadModbus, kReadModbusCodes};
constexpr Command write_MODBUS_DATA_VALUE{163, OperationWrite, kWriteModbus, kWriteModbusCodes};
constexpr Command acknowledge_alarm{177, OperationCommand, kAcknowledge, kAcknowledgeCodes};
// Command 194 is checked against the shared kControlCodes.
constexpr Command perf_varDiagnostic_Action_Code{194, OperationCommand, kDiagnosticAction, kControlCodes};

}  // namespace device_commands
