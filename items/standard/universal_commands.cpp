// The universal commands, each one definition handed to the command recipe.
#include "items/recipes/command.h"
#include "items/standard/universal.h"
#include "items/standard/universal_response_codes.h"

namespace {

using namespace universal;

// The DD source of the universal commands' references.
constexpr FixedText kUniv5{uR"(00\\02\\0501\\UNIV5.DDL)"};

// Member of the collection that element `index` of `dynamic_variables` refers to.
constexpr DataItem dynamicVariable(SHORT index, std::u16string_view member, const ReferenceSite& site) {
    // Builds a reference to the named member of element `index` of the dynamic_variables
    // collection, with the index given as a constant and `site` marking the place in the UNIV5
    // source, then resolves it. The primary-variable commands always pass index 1, while command 3
    // walks indices 1 to 4.
    return resolved(elementMember(u"dynamic_variables", {.constant = index}, member, site));
}

// Every reply in this file starts with these two items in this order, and the write requests rely
// on that when they drop the first two items with subspan(2).
constexpr DataItem kResponseCode = var(u"response_code");
constexpr DataItem kDeviceStatus = var(u"device_status");

// Response-code sets: the read set holds codes 0, 6 and 16, the update set adds code 8 for
// commands 1 to 3, and the write set adds codes 5 and 7 for commands 17 to 19.
constexpr ResponseCode kReadCodes[] = {kNoSpecificError, kFieldDeviceError, kAccessRestricted};
constexpr ResponseCode kUpdateCodes[] = {kNoSpecificError, kFieldDeviceError, kUpdateFail, kAccessRestricted};
constexpr ResponseCode kWriteCodes[] = {kNoSpecificError, kTooFewDataBytes, kFieldDeviceError, kInWriteProtectMode,
                                        kAccessRestricted};

// ---- Identity: commands 0 and 11
constexpr DataItem kIdentityReply[] = {
    kResponseCode,
    kDeviceStatus,
    constant(254),
    var(u"manufacturer_id"),
    var(u"device_type"),
    var(u"request_preambles"),
    var(u"universal_revision"),
    var(u"transmitter_revision"),
    var(u"software_revision"),
    var(u"hardware_revision", 0xF8),
    var(u"physical_signaling_code", 0x07),
    var(u"device_flags"),
    var(u"device_id"),
};
// Command 0 has no request items, so only .reply is set. In that reply, hardware_revision takes
// mask 0xF8 and physical_signaling_code mask 0x07; the two masks share no bit and together give
// 0xFF.
constexpr Transaction kReadUniqueIdentifier[] = {{.reply = kIdentityReply}};

constexpr DataItem kTagRequest[] = {var(u"tag")};
// Command 11 sends the tag as its only request item and gets back the same identity reply as
// command 0; its code list adds code 5 to the read set.
constexpr Transaction kReadUniqueIdentifierWithTag[] = {{kTagRequest, kIdentityReply}};
constexpr ResponseCode kIdentityWithTagCodes[] = {kNoSpecificError, kTooFewDataBytes, kFieldDeviceError,
                                                  kAccessRestricted};

// ---- Primary and dynamic variables: commands 1, 2 and 3
constexpr DataItem kPvReply[] = {
    kResponseCode,
    kDeviceStatus,
    dynamicVariable(1, u"DIGITAL_UNITS", kSite<kUniv5, 668, 94>),
    dynamicVariable(1, u"DIGITAL_VALUE", kSite<kUniv5, 668, 132>),
};
// Reply only: the two status items, then the units and the value members of element 1.
constexpr Transaction kReadPv[] = {{.reply = kPvReply}};

constexpr DataItem kPvCurrentReply[] = {
    kResponseCode,
    kDeviceStatus,
    dynamicVariable(1, u"ANALOG_VALUE", kSite<kUniv5, 694, 94>),
    dynamicVariable(1, u"PERCENT_RANGE", kSite<kUniv5, 694, 131>),
};
// Same shape as command 1, but with the analog value and percent-of-range members of element 1.
constexpr Transaction kReadPvCurrentAndPercentRange[] = {{.reply = kPvCurrentReply}};

constexpr DataItem kDynamicVariablesReply[] = {
    kResponseCode,
    kDeviceStatus,
    dynamicVariable(1, u"ANALOG_VALUE", kSite<kUniv5, 721, 64>),
    dynamicVariable(1, u"DIGITAL_UNITS", kSite<kUniv5, 722, 64>),
    dynamicVariable(1, u"DIGITAL_VALUE", kSite<kUniv5, 722, 102>),
    dynamicVariable(2, u"DIGITAL_UNITS", kSite<kUniv5, 723, 64>),
    dynamicVariable(2, u"DIGITAL_VALUE", kSite<kUniv5, 723, 102>),
    dynamicVariable(3, u"DIGITAL_UNITS", kSite<kUniv5, 724, 64>),
    dynamicVariable(3, u"DIGITAL_VALUE", kSite<kUniv5, 724, 102>),
    dynamicVariable(4, u"DIGITAL_UNITS", kSite<kUniv5, 725, 65>),
    dynamicVariable(4, u"DIGITAL_VALUE", kSite<kUniv5, 725, 104>),
};
// Command 3 gives element 1's analog value once, then units before value for each of elements 1 to
// 4, making nine dynamic items in all.
constexpr Transaction kReadDynamicVariablesAndPvCurrent[] = {{.reply = kDynamicVariablesReply}};

// ---- Polling address: command 6
constexpr DataItem kPollingAddressReply[] = {kResponseCode, kDeviceStatus, var(u"polling_address")};
// subspan(2) skips response_code and device_status, so of the three reply items the request keeps
// only polling_address, and the reply echoes it after the two status items.
constexpr Transaction kWritePollingAddress[] = {{std::span(kPollingAddressReply).subspan(2), kPollingAddressReply}};
constexpr ResponseCode kPollingAddressCodes[] = {kNoSpecificError,  kInvalidSelection,   kTooFewDataBytes,
                                                 kFieldDeviceError, kInWriteProtectMode, kAccessRestricted};

// ---- Texts and date: commands 12, 13 and 16 to 19. A write sends what its read receives
// after the two status items.
constexpr DataItem kMessageReply[] = {kResponseCode, kDeviceStatus, var(u"message")};
constexpr Transaction kReadMessage[] = {{.reply = kMessageReply}};
// Command 17 reuses the command 12 reply; its request is that reply from the third item on, so
// message alone is sent.
constexpr Transaction kWriteMessage[] = {{std::span(kMessageReply).subspan(2), kMessageReply}};

constexpr DataItem kTagDescriptorDateReply[] = {kResponseCode, kDeviceStatus, var(u"tag"), var(u"descriptor"),
                                                var(u"date")};
constexpr Transaction kReadTagDescriptorDate[] = {{.reply = kTagDescriptorDateReply}};
// The request is tag, descriptor and date, which are the five reply items less the first two, so
// reordering the reply also reorders what command 18 sends.
constexpr Transaction kWriteTagDescriptorDate[] = {
    {std::span(kTagDescriptorDateReply).subspan(2), kTagDescriptorDateReply}};

constexpr DataItem kFinalAssemblyNumberReply[] = {kResponseCode, kDeviceStatus, var(u"final_assembly_number")};
constexpr Transaction kReadFinalAssemblyNumber[] = {{.reply = kFinalAssemblyNumberReply}};
// The request for command 19 is final_assembly_number alone.
constexpr Transaction kWriteFinalAssemblyNumber[] = {
    {std::span(kFinalAssemblyNumberReply).subspan(2), kFinalAssemblyNumberReply}};

// ---- Sensor and output information of the primary variable: commands 14 and 15
constexpr DataItem kPvSensorInfoReply[] = {
    kResponseCode,
    kDeviceStatus,
    dynamicVariable(1, u"SENSOR_SERIAL_NUMBER", kSite<kUniv5, 929, 64>),
    dynamicVariable(1, u"SENSOR_UNITS", kSite<kUniv5, 929, 109>),
    dynamicVariable(1, u"UPPER_SENSOR_LIMIT", kSite<kUniv5, 930, 64>),
    dynamicVariable(1, u"LOWER_SENSOR_LIMIT", kSite<kUniv5, 930, 107>),
    dynamicVariable(1, u"MINIMUM_SPAN", kSite<kUniv5, 931, 64>),
};
// Five members of element 1, with the serial number and sensor units ahead of the upper limit,
// lower limit and minimum span.
constexpr Transaction kReadPvSensorInfo[] = {{.reply = kPvSensorInfoReply}};

constexpr DataItem kPvOutputInfoReply[] = {
    kResponseCode,
    kDeviceStatus,
    dynamicVariable(1, u"ALARM_CODE", kSite<kUniv5, 998, 64>),
    dynamicVariable(1, u"TRANSFER_FUNCTION", kSite<kUniv5, 998, 99>),
    dynamicVariable(1, u"RANGE_UNITS", kSite<kUniv5, 999, 64>),
    dynamicVariable(1, u"UPPER_RANGE_VALUE", kSite<kUniv5, 999, 100>),
    dynamicVariable(1, u"LOWER_RANGE_VALUE", kSite<kUniv5, 999, 142>),
    dynamicVariable(1, u"DAMPING_VALUE", kSite<kUniv5, 1000, 64>),
    var(u"write_protect"),
    var(u"private_label_distributor"),
};
// Six members of element 1 followed by two plain variables, write_protect and
// private_label_distributor, which are not taken from dynamic_variables.
constexpr Transaction kReadPvOutputInfo[] = {{.reply = kPvOutputInfoReply}};

}  // namespace

namespace universal {

// The first argument is the command number, matching the section headings above; each command then
// ties an operation kind, its transaction list and its response-code set.
constexpr Command read_unique_identifier{0, OperationRead, kReadUniqueIdentifier, kReadCodes};
constexpr Command read_pv{1, OperationRead, kReadPv, kUpdateCodes};
constexpr Command read_pv_current_and_percent_range{2, OperationRead, kReadPvCurrentAndPercentRange, kUpdateCodes};
constexpr Command read_dynamic_variables_and_pv_current{3, OperationRead, kReadDynamicVariablesAndPvCurrent,
                                                        kUpdateCodes};
// Command 6 has its own code set, the only one that includes code 2.
constexpr Command write_polling_address{6, OperationWrite, kWritePollingAddress, kPollingAddressCodes};
// The only command here declared with OperationCommand rather than OperationRead or
// OperationWrite.
constexpr Command read_unique_identifier_with_tag{11, OperationCommand, kReadUniqueIdentifierWithTag,
                                                  kIdentityWithTagCodes};
constexpr Command read_message{12, OperationRead, kReadMessage, kReadCodes};
constexpr Command read_tag_descriptor_date{13, OperationRead, kReadTagDescriptorDate, kReadCodes};
constexpr Command read_pv_sensor_info{14, OperationRead, kReadPvSensorInfo, kReadCodes};
constexpr Command read_pv_output_info{15, OperationRead, kReadPvOutputInfo, kReadCodes};
constexpr Command read_final_assembly_number{16, OperationRead, kReadFinalAssemblyNumber, kReadCodes};
// Commands 17 to 19 share kWriteCodes, while their reads 12, 13 and 16 share kReadCodes.
constexpr Command write_message{17, OperationWrite, kWriteMessage, kWriteCodes};
constexpr Command write_tag_descriptor_date{18, OperationWrite, kWriteTagDescriptorDate, kWriteCodes};
constexpr Command write_final_assembly_number{19, OperationWrite, kWriteFinalAssemblyNumber, kWriteCodes};

namespace {

// Name-to-builder rows for every Command defined above; each name is spelled exactly as the
// Command that commandBuilder is instantiated with.
constexpr shell::Binding<shell::CmdBuilder> kCommands[] = {
    {u"read_unique_identifier", commandBuilder<read_unique_identifier>},
    {u"read_pv", commandBuilder<read_pv>},
    {u"read_pv_current_and_percent_range", commandBuilder<read_pv_current_and_percent_range>},
    {u"read_dynamic_variables_and_pv_current", commandBuilder<read_dynamic_variables_and_pv_current>},
    {u"write_polling_address", commandBuilder<write_polling_address>},
    {u"read_unique_identifier_with_tag", commandBuilder<read_unique_identifier_with_tag>},
    {u"read_message", commandBuilder<read_message>},
    {u"read_tag_descriptor_date", commandBuilder<read_tag_descriptor_date>},
    {u"read_pv_sensor_info", commandBuilder<read_pv_sensor_info>},
    {u"read_pv_output_info", commandBuilder<read_pv_output_info>},
    {u"read_final_assembly_number", commandBuilder<read_final_assembly_number>},
    {u"write_message", commandBuilder<write_message>},
    {u"write_tag_descriptor_date", commandBuilder<write_tag_descriptor_date>},
    {u"write_final_assembly_number", commandBuilder<write_final_assembly_number>},
};

}  // namespace

// The commands part of the universal subsystem, which universal.h lists together with
// kVariablesPart in kParts.
constinit const items::SubsystemBindings kCommandsPart{.commands = kCommands};

}  // namespace universal
