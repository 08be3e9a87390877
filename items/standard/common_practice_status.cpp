// Device status and maintenance: commands 38, 39, 41, 48 and 59.
#include "items/standard/common_practice.h"
#include "items/standard/common_practice_response_codes.h"

namespace {

using namespace common_practice;

// ---- 38 reset_configuration_change_flag
constexpr ResponseCode kResetConfigurationChangeFlagCodes[] = {kNoSpecificError, kFieldDeviceError, kInWriteProtectMode,
                                                               kAccessRestricted};

// ---- 39 eeprom_control
constexpr DataItem kEepromControlReply[] = {kResponseCode, kDeviceStatus, var(u"eeprom_select")};
// Command 39's one transaction: the request is the reply without its first two items, so it
// carries eeprom_select alone, and the reply returns it after the response code and device status.
// The subspan(2) counts on those two status items leading the reply; reordering them would put a
// status item into the request.
constexpr Transaction kEepromControl[] = {{std::span(kEepromControlReply).subspan(2), kEepromControlReply}};

// ---- 41 perform_transmitter_self_test

// ---- 48 read_additional_transmitter_status
constexpr DataItem kReadAdditionalTransmitterStatusReply[] = {kResponseCode,
                                                              kDeviceStatus,
                                                              var(u"xmtr_specific_status_0"),
                                                              var(u"xmtr_specific_status_1"),
                                                              var(u"xmtr_specific_status_2"),
                                                              var(u"xmtr_specific_status_3"),
                                                              var(u"xmtr_specific_status_4"),
                                                              var(u"xmtr_specific_status_5"),
                                                              var(u"extended_fld_device_status"),
                                                              var(u"operatingMode"),
                                                              var(u"analog_output_saturated3"),
                                                              var(u"analog_output_saturated2"),
                                                              var(u"analog_output_saturated1"),
                                                              var(u"analog_output_fixed3"),
                                                              var(u"analog_output_fixed2"),
                                                              var(u"analog_output_fixed1"),
                                                              var(u"xmtr_specific_status_6"),
                                                              var(u"xmtr_specific_status_7"),
                                                              var(u"xmtr_specific_status_8"),
                                                              var(u"xmtr_specific_status_9"),
                                                              var(u"xmtr_specific_status_10"),
                                                              var(u"xmtr_specific_status_11"),
                                                              var(u"xmtr_specific_status_12")};
// A read: only the reply is given, and the request stays at its default. The reply's 23 items keep
// the order written, with the saturated and fixed flags numbered down from 3 to 1 and the last
// seven specific status items after them.
constexpr Transaction kReadAdditionalTransmitterStatus[] = {{.reply = kReadAdditionalTransmitterStatusReply}};
// Four codes, kUpdateInProgress among them; no write-protect code is listed for this read.
constexpr ResponseCode kReadAdditionalTransmitterStatusCodes[] = {kNoSpecificError, kFieldDeviceError,
                                                                  kUpdateInProgress, kAccessRestricted};

// ---- 59 write_number_of_response_preambles
constexpr DataItem kWriteNumberOfResponsePreamblesReply[] = {kResponseCode, kDeviceStatus, var(u"response_preambles")};
// Same pattern as command 39: the request is response_preambles alone, sliced from the reply after
// its two status items.
constexpr Transaction kWriteNumberOfResponsePreambles[] = {
    {std::span(kWriteNumberOfResponsePreamblesReply).subspan(2), kWriteNumberOfResponsePreamblesReply}};
// The seven codes add range and data-length errors to the field device, write-protect and access
// codes.
constexpr ResponseCode kWriteNumberOfResponsePreamblesCodes[] = {
    kNoSpecificError,  kValueTooHigh,       kValueTooLow,     kTooFewDataBytes,
    kFieldDeviceError, kInWriteProtectMode, kAccessRestricted};

}  // namespace

namespace common_practice {

// Each Command is built from its number, its operation kind, its transactions and its response
// codes. Command 38 reuses the shared kStatusOnly transactions with a code list of its own.
constexpr Command reset_configuration_change_flag{38, OperationCommand, kStatusOnly,
                                                  kResetConfigurationChangeFlagCodes};
// Listed as an operation command, though its transaction sends eeprom_select; its codes are the
// shared selection-write set.
constexpr Command eeprom_control{39, OperationCommand, kEepromControl, kSelectionWriteCodes};
// Command 41 has no tables of its own, so its section above is empty: both the status-only
// transactions and kBasicCodes are shared.
constexpr Command perform_transmitter_self_test{41, OperationCommand, kStatusOnly, kBasicCodes};
constexpr Command read_additional_transmitter_status{48, OperationRead, kReadAdditionalTransmitterStatus,
                                                     kReadAdditionalTransmitterStatusCodes};
// A write whose request and reply come from the one reply array above.
constexpr Command write_number_of_response_preambles{59, OperationWrite, kWriteNumberOfResponsePreambles,
                                                     kWriteNumberOfResponsePreamblesCodes};

}  // namespace common_practice
