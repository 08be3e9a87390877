// The printer: print screen assignment (commands 158 and 159) and setup (160 and 161).
#include "items/commands/command_form.h"

namespace device_commands {
namespace {

// The same list serves both the read at 158 and the write at 159.
constexpr DataItem kPrintScreenReply[] = {kResponseCode, kDeviceStatus, var(u"print_screen_assignment")};
constexpr Transaction kReadPrintScreen[] = {readOf(kPrintScreenReply)};
constexpr Transaction kWritePrintScreen[] = {writeOf(kPrintScreenReply)};
// The print-screen write adds invalid-selection and write-protect codes to the common ones.
constexpr ResponseCode kWritePrintScreenCodes[] = {kNoSpecificError,  kInvalidSelection,   kTooFewDataBytes,
                                                   kFieldDeviceError, kInWriteProtectMode, kAccessRestricted};

// The printer setup is eight settings after the status bytes, shared by commands 160 and 161.
constexpr DataItem kPrinterSetupReply[] = {
    kResponseCode,
    kDeviceStatus,
    var(u"printer_type"),
    var(u"data_bits"),
    var(u"lines_per_page"),
    var(u"number_of_tickets"),
    var(u"start_number"),
    var(u"paper_check_enable"),
    var(u"characters_per_second"),
    var(u"printer_buffer_size"),
};
constexpr Transaction kReadPrinterSetup[] = {readOf(kPrinterSetupReply)};
constexpr Transaction kWritePrinterSetup[] = {writeOf(kPrinterSetupReply)};
// The printer type and data bits have dedicated range codes. The other six settings have no code
// of their own.
constexpr ResponseCode kWritePrinterSetupCodes[] = {
    kNoSpecificError,    kInvalidSelection,   kTooFewDataBytes,    kFieldDeviceError,
    kInWriteProtectMode, kPrinterTypeInvalid, kDataBitsOutOfRange, kAccessRestricted,
};

}  // namespace

// Commands 158 and 160 both use the shared kReadCodes.
constexpr Command read_print_screen_assignment{158, OperationRead, kReadPrintScreen, kReadCodes};
constexpr Command write_print_screen_assignment{159, OperationWrite, kWritePrintScreen, kWritePrintScreenCodes};
constexpr Command read_printer_setup{160, OperationRead, kReadPrinterSetup, kReadCodes};
constexpr Command write_printer_setup{161, OperationWrite, kWritePrinterSetup, kWritePrinterSetupCodes};

}  // namespace device_commands
