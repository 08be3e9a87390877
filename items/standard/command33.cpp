// Command 33, read transmitter variables: twelve transactions of four device variable codes,
// each answered with the code, the units and the digital value of the element of
// `transmitter_variables` with that code.
#include "items/standard/command33.h"

#include <cstddef>

#include "items/recipes/command.h"
#include "items/recipes/family.h"
#include "items/standard/device_variable_codes.h"
#include "items/standard/universal_response_codes.h"

namespace transmitter_variable_read {
namespace {

using device_variable_codes::kTransmitterVariables;

// Transactions 0 to 10 carry the codes in ascending order, four to a transaction; the last
// carries the three codes before the last again, then 251.
constexpr SHORT code(int transaction, int slot) {
    if (transaction < 11) return kTransmitterVariables[4 * transaction + slot];
    return slot < 3 ? kTransmitterVariables[40 + slot] : kTransmitterVariables[44];
}

// The source line of each transaction's first reference; each slot's references stand three
// lines further on, the value one line below the units.
constexpr int kFirstLine[12] = {533, 561, 589, 617, 645, 673, 701, 729, 756, 783, 810, 837};

constexpr int column(SHORT value) {
    int digits = 1;
    for (; value >= 10; value /= 10) ++digits;
    return 44 + digits;
}

inline constexpr auto kMainFile = kDeviceMainDdFile<u"orvik_r7.ddl">;

template <int transaction, int slot, bool value>
constexpr DataItem member() {
    constexpr SHORT c = code(transaction, slot);
    return resolved(elementMember(u"transmitter_variables", {c}, value ? u"DIGITAL_VALUE" : u"DIGITAL_UNITS",
                                  kSite<kMainFile, kFirstLine[transaction] + 3 * slot + value, column(c)>));
}

template <int t>
constexpr DataItem kRequest[] = {constant(code(t, 0)), constant(code(t, 1)), constant(code(t, 2)),
                                 constant(code(t, 3))};

template <int t>
constexpr DataItem kReply[] = {
    var(u"response_code"), var(u"device_status"), constant(code(t, 0)),  member<t, 0, false>(), member<t, 0, true>(),
    constant(code(t, 1)),  member<t, 1, false>(), member<t, 1, true>(),  constant(code(t, 2)),  member<t, 2, false>(),
    member<t, 2, true>(),  constant(code(t, 3)),  member<t, 3, false>(), member<t, 3, true>(),
};

constexpr auto kTransactions = family<12>([]<std::size_t t> { return Transaction{kRequest<t>, kReply<t>}; });

constexpr ResponseCode kResponseCodes[] = {
    universal::kNoSpecificError, {2, ResponseMiscError, universal::kInvalidSelection.description},
    universal::kTooFewDataBytes, universal::kFieldDeviceError,
    universal::kUpdateFail,      universal::kAccessRestricted,
};

constexpr shell::Binding<shell::CmdBuilder> kCommands[] = {
    {u"read_transmitter_variables", commandBuilder<read_transmitter_variables>},
};

}  // namespace

constinit const Command read_transmitter_variables{33, OperationRead, kTransactions, kResponseCodes};

constinit const items::SubsystemBindings kBindings{.commands = kCommands};

}  // namespace transmitter_variable_read
