/*
 * Writes a Command into a host command object. buildCommand sets the number and the operation. For
 * each transaction, addTransaction fills the request and reply lists through addItems and
 * makeItem, and only then adds the finished transaction to the command's list. Afterwards a fresh
 * response-code list is installed and each code is added. Data-item lists are filled back to
 * front, each item put in front, so they end in wire order.
 */
#include "items/recipes/command.h"

#include "host/IDDDataItem.h"
#include "host/IDDDataItemList.h"
#include "host/IDDItemRef.h"
#include "host/IDDResponseCode.h"
#include "host/IDDResponseCodeList.h"
#include "host/IDDTransaction.h"
#include "host/IDDTransactionList.h"
#include "host/classes.h"
#include "items/recipes/create.h"
#include "shell/kept_text.h"

namespace {

using shell::not_null;

using ListGetter = HRESULT (IDDTransaction::*)(IDDDataItemList**);

// A constant item gets only its type and a 16-bit value. A reference item either names its
// variable directly or is resolved under the rules commandRules picks for that reference.
ComPtr<IDDDataItem> makeItem(IKernel* kernel, IComponentModel* componentModel, const DataItem& item) {
    auto made = create<IDDDataItem>(CLSID_DDDataItem);
    LONG type = item.type;
    check(made->put_Type(&type));
    if (item.type == DataItemConstant) {
        check(made->put_Value(Variant::i2(item.value)));
        return made;
    }
    ComPtr<IDDItemRef> ref =
        item.variable.empty() ? resolveReference(kernel, componentModel, item.reference, commandRules(item.reference))
                              : plainReference(item.variable, KindVariable);
    check(made->putref_Reference(ref.ref()));
    check(made->put_Mask(item.mask));
    if (item.info) check(made->put_IsInfo(VARIANT_TRUE));
    if (item.index) check(made->put_IsIndex(VARIANT_TRUE));
    return made;
}

// Each item made, last first, and put in front of the list read afresh from the transaction.
void addItems(IKernel* kernel, IComponentModel* componentModel, IDDTransaction* transaction, ListGetter list,
              std::span<const DataItem> items) {
    // Walking in reverse and putting each item in front keeps the given order: A, B, C are added
    // as C, then B before it, then A, giving A, B, C.
    for (auto at = items.rbegin(); at != items.rend(); ++at) {
        const DataItem& item = *at;
        auto made = makeItem(kernel, componentModel, item);
        ComPtr<IDDDataItemList> target;
        // The list is read through the member pointer each time, so one loop serves both
        // get_Request and get_Reply.
        check((transaction->*list)(target.put()));
        // A before of 1 puts the item in front; the values written back are not used.
        LONG before = 1, after = 0;
        check(not_null(target)->Add(made.ref(), &before, &after));
    }
}

void addTransaction(IKernel* kernel, IComponentModel* componentModel, IDDVeduCommand* command, LONG number,
                    const Transaction& def) {
    auto transaction = create<IDDTransaction>(CLSID_DDTransaction);
    check(transaction->put_Number(number));
    // Each list is installed before addItems runs, because addItems reads it back from the
    // transaction.
    check(transaction->putref_Request(create<IDDDataItemList>(CLSID_DDDataItemList).get()));
    addItems(kernel, componentModel, transaction.get(), &IDDTransaction::get_Request, def.request);
    check(transaction->putref_Reply(create<IDDDataItemList>(CLSID_DDDataItemList).get()));
    addItems(kernel, componentModel, transaction.get(), &IDDTransaction::get_Reply, def.reply);
    ComPtr<IDDTransactionList> transactions;
    check(command->get_Transactions(transactions.put()));
    check(not_null(transactions)->Add(transaction.ref()));
}

void addResponseCode(IDDVeduCommand* command, const ResponseCode& def) {
    auto code = create<IDDResponseCode>(CLSID_DDResponseCode);
    check(code->put_Code(def.code));
    check(code->put_Type(def.type));
    check(code->put_Description(shell::InText(def.description).get()));
    check(code->put_Help(shell::InText(u"").get()));
    ComPtr<IDDResponseCodeList> codes;
    check(command->get_ResponseCodes(codes.put()));
    check(not_null(codes)->Add(code.ref()));
}

}  // namespace

ComPtr<IDDVeduCommand> buildCommand(ComPtr<IKernel> kernel, ComPtr<IComponentModel> componentModel,
                                    IDDVeduCommand** obj, const Command& command) {
    IDDVeduCommand* target = not_null(*obj);
    check(target->put_Number(command.number));
    check(target->put_Operation(command.operation));
    // Transactions are numbered consecutively: with firstTransaction 5 and three transactions they
    // get 5, 6 and 7.
    LONG number = command.firstTransaction;
    for (const Transaction& transaction : command.transactions)
        addTransaction(kernel.get(), componentModel.get(), target, number++, transaction);
    check(target->putref_ResponseCodes(create<IDDResponseCodeList>(CLSID_DDResponseCodeList).get()));
    for (const ResponseCode& code : command.responseCodes) addResponseCode(target, code);
    return ComPtr<IDDVeduCommand>(target);
}
