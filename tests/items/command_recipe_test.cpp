#include <gtest/gtest.h>

#include "items/recipes/command.h"
#include "reference_world.h"
#include "variable_build.h"

namespace {

// Two transactions, a constant request item and the INFO and INDEX qualifiers.
constexpr DataItem kFirstRequest[] = {constant(7)};
constexpr DataItem kFirstReply[] = {var(u"a"), {.variable = u"b", .mask = 3, .info = true, .index = true}};
constexpr DataItem kSecondReply[] = {{.variable = u"c", .info = true}};
constexpr Transaction kTransactions[] = {{kFirstRequest, kFirstReply}, {.reply = kSecondReply}};
constexpr ResponseCode kCodes[] = {{9, ResponseProcessError, u"Nine"}, {3, ResponseDataEntryError, u"Three"}};

TEST(CommandRecipe, AppendsEachTransactionWhenCompleteNumberedInOrder) {
    refhost::Host host;
    ASSERT_EQ(host.register_classes(), S_OK);
    ReferenceWorld world(host);
    auto command = world.command();
    host.set_tracing(true);
    ComPtr<IDDVeduCommand> obj(command.get());
    ASSERT_EQ(shell::boundary([&] {
                  buildCommand(ComPtr<IKernel>(host.kernel()), ComPtr<IComponentModel>(host.component_model()),
                               obj.ref(), {200, OperationCommand, kTransactions, kCodes});
              }),
              S_OK);
    const std::vector<std::string> expected = {
        "IDDVeduCommand.Number(200)",
        "IDDVeduCommand.Operation(2)",
        "Create(DDTransaction)#1",
        "IDDTransaction.Number(0)",
        "Create(DDDataItemList)#2",
        "IDDTransaction.Request(DDDataItemList#2)",
        "Create(DDDataItem)#3",
        "IDDDataItem.Type(0)",
        "IDDDataItem.Value(VT_I2 7)",
        "IDDTransaction.Request()",
        "IDDDataItemList.Add(DDDataItem#3, 1, 0)",
        "Create(DDDataItemList)#4",
        "IDDTransaction.Reply(DDDataItemList#4)",
        "Create(DDDataItem)#5",
        "IDDDataItem.Type(1)",
        "Create(DDItemRef)#6",
        "IDDItemRef.Init(\"b\", 0)",
        "IDDDataItem.Reference(DDItemRef#6)",
        "IDDDataItem.Mask(3)",
        "IDDDataItem.IsInfo(true)",
        "IDDDataItem.IsIndex(true)",
        "IDDTransaction.Reply()",
        "IDDDataItemList.Add(DDDataItem#5, 1, 0)",
        "Create(DDDataItem)#7",
        "IDDDataItem.Type(1)",
        "Create(DDItemRef)#8",
        "IDDItemRef.Init(\"a\", 0)",
        "IDDDataItem.Reference(DDItemRef#8)",
        "IDDDataItem.Mask(0)",
        "IDDTransaction.Reply()",
        "IDDDataItemList.Add(DDDataItem#7, 1, 0)",
        "IDDVeduCommand.Transactions()",
        "IDDTransactionList.Add(DDTransaction#1)",
        "Create(DDTransaction)#9",
        "IDDTransaction.Number(1)",
        "Create(DDDataItemList)#10",
        "IDDTransaction.Request(DDDataItemList#10)",
        "Create(DDDataItemList)#11",
        "IDDTransaction.Reply(DDDataItemList#11)",
        "Create(DDDataItem)#12",
        "IDDDataItem.Type(1)",
        "Create(DDItemRef)#13",
        "IDDItemRef.Init(\"c\", 0)",
        "IDDDataItem.Reference(DDItemRef#13)",
        "IDDDataItem.Mask(0)",
        "IDDDataItem.IsInfo(true)",
        "IDDTransaction.Reply()",
        "IDDDataItemList.Add(DDDataItem#12, 1, 0)",
        "IDDVeduCommand.Transactions()",
        "IDDTransactionList.Add(DDTransaction#9)",
        "Create(DDResponseCodeList)#14",
        "IDDVeduCommand.ResponseCodes(DDResponseCodeList#14)",
        "Create(DDResponseCode)#15",
        "IDDResponseCode.Code(9)",
        "IDDResponseCode.Type(5)",
        "IDDResponseCode.Description(\"Nine\")",
        "IDDResponseCode.Help(\"\")",
        "IDDVeduCommand.ResponseCodes()",
        "IDDResponseCodeList.Add(DDResponseCode#15)",
        "Create(DDResponseCode)#16",
        "IDDResponseCode.Code(3)",
        "IDDResponseCode.Type(3)",
        "IDDResponseCode.Description(\"Three\")",
        "IDDResponseCode.Help(\"\")",
        "IDDVeduCommand.ResponseCodes()",
        "IDDResponseCodeList.Add(DDResponseCode#16)",
    };
    EXPECT_EQ(host.trace(), expected);
    const auto& transactions = refhost::impl<refhost::TransactionList>(command->transactions)->entries;
    ASSERT_EQ(transactions.size(), 2u);
    auto* first = refhost::impl<refhost::Transaction>(transactions[0]);
    ASSERT_EQ(refhost::impl<refhost::DataItemList>(first->reply)->entries.size(), 2u);
    EXPECT_EQ(refName(refhost::impl<refhost::DataItem>(refhost::impl<refhost::DataItemList>(first->reply)->entries[0])
                          ->reference.get()),
              "a");
    EXPECT_EQ(refhost::impl<refhost::Transaction>(transactions[1])->number, 1);
}

TEST(CommandRecipe, ACommandObjectThatIsNothingEndsTheBuildWithEPointer) {
    refhost::Host host;
    ASSERT_EQ(host.register_classes(), S_OK);
    IDDVeduCommand* nothing = nullptr;
    EXPECT_EQ(shell::boundary([&] {
                  buildCommand(ComPtr<IKernel>(host.kernel()), ComPtr<IComponentModel>(host.component_model()),
                               &nothing, {200, OperationCommand, kTransactions, kCodes});
              }),
              E_POINTER);
    EXPECT_EQ(host.calls(), 0u);
}

}  // namespace
