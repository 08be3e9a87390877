// The display precision table: command 142 reads the entry of the code that
// `Process_Variable_Code_index` holds when the command is built, command 143 writes one
// entry, one transaction per code.
#include <array>
#include <cstddef>

#include "items/commands/command_form.h"

namespace device_commands {
namespace {

// The codes of the table's rows, ascending; row r's entry is the variable `Precision_<r>`.
constexpr SHORT kPrecisionCodes[] = {0, 1, 2, 3, 4, 5, 6, 7, 46, 47, 48, 49, 50, 51, 52, 53, 55, 62, 63, 64, 69};
constexpr std::size_t kRows = std::size(kPrecisionCodes);

struct EntryName {
    char16_t chars[16]{};
    std::size_t size = 0;
    constexpr std::u16string_view view() const { return {chars, size}; }
};

constexpr EntryName entryName(std::size_t row) {
    constexpr std::u16string_view prefix = u"Precision_";
    EntryName name;
    for (char16_t c : prefix) name.chars[name.size++] = c;
    if (row >= 10) name.chars[name.size++] = char16_t(u'0' + row / 10);
    name.chars[name.size++] = char16_t(u'0' + row % 10);
    return name;
}

constexpr auto kEntryNames = [] {
    std::array<EntryName, kRows> names;
    for (std::size_t row = 0; row < kRows; ++row) names[row] = entryName(row);
    return names;
}();

// Row r's reply: its code as a constant and its entry.
constexpr auto kWriteReplies = [] {
    std::array<std::array<DataItem, 4>, kRows> replies;
    for (std::size_t row = 0; row < kRows; ++row)
        replies[row] = {kResponseCode, kDeviceStatus, constant(kPrecisionCodes[row]), var(kEntryNames[row].view())};
    return replies;
}();

constexpr auto kWriteTransactions = [] {
    std::array<Transaction, kRows> transactions;
    for (std::size_t row = 0; row < kRows; ++row) transactions[row] = writeOf(kWriteReplies[row]);
    return transactions;
}();

// The entry of the code the index holds: its code variable and its precision, each the
// element of its array, whatever kind of item that is.
constexpr DataItem kReadReply[] = {
    kResponseCode,
    kDeviceStatus,
    selectedElement(u"Process_Variable_Code_infomation", u"Process_Variable_Code_index", kAt<2739, 61>),
    selectedElement(u"Precision_information", u"Process_Variable_Code_index", kAt<2740, 50>),
};
constexpr DataItem kReadRequest[] = {indexVariable(u"Process_Variable_Code_index")};
constexpr Transaction kRead[] = {{kReadRequest, kReadReply}};

constexpr ResponseCode kWriteCodes[] = {
    kNoSpecificError,    kTooFewDataBytes,       kFieldDeviceError,
    kInWriteProtectMode, kInvalidSensorMaterial, kAccessRestricted,
};

}  // namespace

constexpr Command read_display_precision{142, OperationRead, kRead, kReadCodes};
// Transactions numbered from 1, row by row.
constexpr Command write_display_precision{
    .number = 143,
    .operation = OperationWrite,
    .transactions = kWriteTransactions,
    .responseCodes = kWriteCodes,
    .firstTransaction = 1,
};

}  // namespace device_commands
