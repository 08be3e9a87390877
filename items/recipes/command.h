// Commands as data, and the one recipe that writes such a definition into a command object.
#pragma once

#include <span>
#include <string_view>

#include "host/IComponentModel.h"
#include "host/IDDVeduCommand.h"
#include "host/IKernel.h"
#include "host/kinds.h"
#include "items/recipes/reference.h"
#include "items/recipes/text.h"

// One data item of a request or a reply.
struct DataItem {
    DataItemType type = DataItemReference;
    std::u16string_view variable{};  // a reference item naming its variable directly; not looked up
    Reference reference{};           // otherwise a reference resolved while the command is built
    LONG mask = 0;
    SHORT value = 0;     // a constant item's value
    bool info = false;   // the INFO qualifier
    bool index = false;  // the INDEX qualifier
};

constexpr DataItem var(std::u16string_view name, LONG mask = 0) { return {.variable = name, .mask = mask}; }
constexpr DataItem constant(SHORT value) { return {.type = DataItemConstant, .value = value}; }
constexpr DataItem resolved(const Reference& reference) { return {.reference = reference}; }
// The item with the INFO qualifier; INDEX comes only together with INFO.
constexpr DataItem info(DataItem item) {
    item.info = true;
    return item;
}
constexpr DataItem infoIndex(DataItem item) {
    item.info = item.index = true;
    return item;
}

// Request and reply, each in wire order.
struct Transaction {
    std::span<const DataItem> request{};
    std::span<const DataItem> reply{};
};

struct ResponseCode {
    LONG code;
    ResponseCodeType type;
    Text description;
};

struct Command {
    LONG number;
    CommandOperation operation;
    std::span<const Transaction> transactions;    // numbered from firstTransaction on, in this order
    std::span<const ResponseCode> responseCodes;  // in the DD's order
    LONG firstTransaction = 0;
};

// Sets the number and the operation; appends each transaction, once its lists are complete,
// to the transaction list that the command holds; installs a new response code list with
// the codes. Each list is built by putting its items in front, last item first, so that it
// ends in wire order. Returns a new reference to the command.
ComPtr<IDDVeduCommand> buildCommand(ComPtr<IKernel> kernel, ComPtr<IComponentModel> componentModel,
                                    IDDVeduCommand** obj, const Command& command);

// The builder of a command that is nothing but its definition.
template <const Command& definition>
ComPtr<IDDVeduCommand> commandBuilder(ComPtr<IKernel> kernel, ComPtr<IComponentModel> componentModel,
                                      IDDVeduCommand** obj) {
    return buildCommand(std::move(kernel), std::move(componentModel), obj, definition);
}
