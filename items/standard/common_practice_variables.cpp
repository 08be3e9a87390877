// Device variable assignments, zero, units and damping: commands 50 to 53 and 55.
#include "items/standard/common_practice.h"
#include "items/standard/common_practice_response_codes.h"

namespace {

using namespace common_practice;

// ---- 50 read_transmitter_variable_assignments and 51 write_transmitter_variable_assignments: the
// write sends what the read receives after the two status items.
constexpr DataItem kVariableAssignmentsReply[] = {kResponseCode,
                                                  kDeviceStatus,
                                                  var(u"primary_variable_code"),
                                                  var(u"secondary_variable_code"),
                                                  var(u"tertiary_variable_code"),
                                                  var(u"fourth_variable_code")};
// Command 50 reads the four codes; only the reply is given, so the request stays at its default.
constexpr Transaction kReadTransmitterVariableAssignments[] = {{.reply = kVariableAssignmentsReply}};
// Command 51's request is the same reply array past its two status items, so the read and the
// write share one layout: adding or moving a code in kVariableAssignmentsReply changes both
// commands.
constexpr Transaction kWriteTransmitterVariableAssignments[] = {
    {std::span(kVariableAssignmentsReply).subspan(2), kVariableAssignmentsReply}};

// ---- 52 set_transmitter_variable_zero
constexpr DataItem kSetTransmitterVariableZeroReply[] = {kResponseCode, kDeviceStatus,
                                                         var(u"transmitter_variable_code")};
// The request is transmitter_variable_code alone; the reply returns it after the two status items.
constexpr Transaction kSetTransmitterVariableZero[] = {
    {std::span(kSetTransmitterVariableZeroReply).subspan(2), kSetTransmitterVariableZeroReply}};
// Eight codes; applied process too high and too low appear only in this list in this file.
constexpr ResponseCode kSetTransmitterVariableZeroCodes[] = {
    kNoSpecificError,    kInvalidSelection,      kTooFewDataBytes,      kFieldDeviceError,
    kInWriteProtectMode, kAppliedProcessTooHigh, kAppliedProcessTooLow, kAccessRestricted};

// ---- 53 write_transmitter_variable_units
constexpr DataItem kWriteTransmitterVariableUnitsRequest[] = {infoIndex(var(u"transmitter_variable_code")),
                                                              transmitterVariable(u"DIGITAL_UNITS", at<1425, 74>)};
// Here the request cannot be sliced from the reply. Both wrap the code in infoIndex, but each
// DIGITAL_UNITS item carries its own `at` site, so request and reply are two separate arrays.
constexpr DataItem kWriteTransmitterVariableUnitsReply[] = {kResponseCode, kDeviceStatus,
                                                            infoIndex(var(u"transmitter_variable_code")),
                                                            transmitterVariable(u"DIGITAL_UNITS", at<1431, 74>)};
// One transaction pairing the explicit request and reply arrays.
constexpr Transaction kWriteTransmitterVariableUnits[] = {
    {kWriteTransmitterVariableUnitsRequest, kWriteTransmitterVariableUnitsReply}};
// Adds invalid device variable code and invalid unit to the usual write codes.
constexpr ResponseCode kWriteTransmitterVariableUnitsCodes[] = {
    kNoSpecificError,           kTooFewDataBytes, kFieldDeviceError, kInWriteProtectMode,
    kInvalidDeviceVariableCode, kInvalidUnit,     kAccessRestricted};

// ---- 55 write_transmitter_variable_damping_value
constexpr DataItem kWriteTransmitterVariableDampingValueRequest[] = {
    infoIndex(var(u"transmitter_variable_code")), transmitterVariable(u"DAMPING_VALUE", at<1493, 74>)};
// Mirrors command 53 with DAMPING_VALUE: request and reply differ in the two status items and in
// their `at` sites.
constexpr DataItem kWriteTransmitterVariableDampingValueReply[] = {kResponseCode, kDeviceStatus,
                                                                   infoIndex(var(u"transmitter_variable_code")),
                                                                   transmitterVariable(u"DAMPING_VALUE", at<1499, 74>)};
constexpr Transaction kWriteTransmitterVariableDampingValue[] = {
    {kWriteTransmitterVariableDampingValueRequest, kWriteTransmitterVariableDampingValueReply}};

}  // namespace

namespace common_practice {

// A plain read with the shared kBasicCodes.
constexpr Command read_transmitter_variable_assignments{50, OperationRead, kReadTransmitterVariableAssignments,
                                                        kBasicCodes};
// The write takes the shared selection-write codes rather than a list of its own.
constexpr Command write_transmitter_variable_assignments{51, OperationWrite, kWriteTransmitterVariableAssignments,
                                                         kSelectionWriteCodes};
// An operation command rather than a write, though its request sends a code.
constexpr Command set_transmitter_variable_zero{52, OperationCommand, kSetTransmitterVariableZero,
                                                kSetTransmitterVariableZeroCodes};
constexpr Command write_transmitter_variable_units{53, OperationWrite, kWriteTransmitterVariableUnits,
                                                   kWriteTransmitterVariableUnitsCodes};
// Command 55 keeps no code list here; kDampingWriteCodes is not defined in this file.
constexpr Command write_transmitter_variable_damping_value{55, OperationWrite, kWriteTransmitterVariableDampingValue,
                                                           kDampingWriteCodes};

}  // namespace common_practice
