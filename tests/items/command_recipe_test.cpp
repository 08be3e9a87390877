/*
 * Tests the command recipe builder directly. A constexpr Command of transactions and response
 * codes is built into a command from a ReferenceWorld with tracing on, and the recorded host calls
 * and the resulting objects are compared. The first test pins the full call order. The second
 * covers the resolution rules through an array element for three index values. The third checks
 * that a null command pointer ends the build with E_POINTER before any host call.
 */
#include <gtest/gtest.h>

#include "items/recipes/command.h"
#include "reference_world.h"
#include "variable_build.h"

namespace {

// Two transactions, a constant request item and the INFO and INDEX qualifiers.
constexpr DataItem kFirstRequest[] = {constant(7)};
// This item sets a mask and both qualifiers, so the trace expects Mask(3), IsInfo(true) and
// IsIndex(true), while a shows only Mask(0).
constexpr DataItem kFirstReply[] = {var(u"a"), {.variable = u"b", .mask = 3, .info = true, .index = true}};
constexpr DataItem kSecondReply[] = {{.variable = u"c", .info = true}};
// The second transaction has no request items, yet the trace still expects an empty request list
// installed for it, with no Add.
constexpr Transaction kTransactions[] = {{kFirstRequest, kFirstReply}, {.reply = kSecondReply}};
// The trace expects these types as Type(5) and Type(3), and the codes in table order.
constexpr ResponseCode kCodes[] = {{9, ResponseProcessError, u"Nine"}, {3, ResponseDataEntryError, u"Three"}};

TEST(CommandRecipe, AppendsEachTransactionWhenCompleteNumberedInOrder) {
    refhost::Host host;
    ASSERT_EQ(host.register_classes(), S_OK);
    ReferenceWorld world(host);
    auto command = world.command();
    // Tracing starts after the world is set up, so only the build's calls are recorded and object
    // numbers start at #1.
    host.set_tracing(true);
    ComPtr<IDDVeduCommand> obj(command.get());
    // shell::boundary turns how the build ended into an HRESULT; the E_POINTER test below relies
    // on this.
    ASSERT_EQ(shell::boundary([&] {
                  buildCommand(ComPtr<IKernel>(host.kernel()), ComPtr<IComponentModel>(host.component_model()),
                               obj.ref(), {200, OperationCommand, kTransactions, kCodes});
              }),
              S_OK);
    // Reply items are created last first (b as #5 before a as #7), yet entries[0] is checked below
    // to be a, so each Add leaves the list in wire order.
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
    // The second transaction is numbered 1, following 0 with no firstTransaction offset.
    EXPECT_EQ(refhost::impl<refhost::Transaction>(transactions[1])->number, 1);
}

// Through an array element chosen by a variable: a member is kind-tested and a missing element
// reported twice; an element alone is taken as found, whatever its kind, and reported once.
constexpr DataItem kIndexedReply[] = {
    resolved(elementMember(u"rows", {.variable = u"row"}, u"VALUE", kSite<kDeviceDdFile<u"orvikcmd_r7.dd">, 1001, 40>)),
    resolved(arrayElement(u"rows", {.variable = u"row"}, kSite<kDeviceDdFile<u"orvikcmd_r7.dd">, 1002, 50>)),
};
constexpr Transaction kIndexedRead[] = {{.reply = kIndexedReply}};
constexpr Command kIndexed{201, OperationRead, kIndexedRead, {}};

// Row 0 resolves both items. Row 1's VALUE is a collection, so the member fails its kind test
// while the element alone is still found. Row 2 has no element: the element item reports once, and
// the member reports twice after it, since the messages run last item first.
TEST(CommandRecipe, AnElementsMemberAndAnElementAloneFollowTheirOwnRules) {
    struct Case {
        SHORT row;
        std::vector<std::string> named;     // what the two items refer to
        std::vector<std::string> messages;  // last item first
    };
    const std::string member = deviceDdMessage("orvikcmd_r7.dd", 1001, 40, "reference evaluates to Nothing");
    const Case cases[] = {
        {0, {"row_0_value", "row_0"}, {}},
        {1, {"(none)", "row_1"}, {deviceDdMessage("orvikcmd_r7.dd", 1001, 40, "reference must evaluate to variable")}},
        {2,
         {"(none)", "(none)"},
         {deviceDdMessage("orvikcmd_r7.dd", 1002, 50, "reference evaluates to Nothing"), member, member}},
    };
    for (const Case& c : cases) {
        refhost::Host host;
        ASSERT_EQ(host.register_classes(), S_OK);
        ReferenceWorld world(host);
        world.variable(u"row");
        world.variable(u"row_0_value");
        world.collection(u"row_0", {{u"VALUE", u"row_0_value"}});
        // Makes row 1's VALUE member name a collection, which is what makes the kind test fail for
        // index 1.
        world.collection(u"row_1", {{u"VALUE", u"row_0", KindCollection}});
        world.array(u"rows", {{0, u"row_0"}, {1, u"row_1"}});
        // The index variable's value selects the array element for this case.
        host.set_value(u"row", Variant::i2(c.row));
        auto command = world.command();
        host.set_tracing(true);
        ASSERT_EQ(buildCommand(host, commandBuilder<kIndexed>, *command), S_OK);
        std::vector<std::string> named;
        auto* t = refhost::impl<refhost::Transaction>(
            refhost::impl<refhost::TransactionList>(command->transactions)->entries.at(0));
        for (const auto& i : refhost::impl<refhost::DataItemList>(t->reply)->entries)
            named.push_back(refName(refhost::impl<refhost::DataItem>(i)->reference.get()));
        EXPECT_EQ(named, c.named) << c.row;
        EXPECT_EQ(loggedMessages(host), c.messages) << c.row;
        // Kind() is called once, for the member, whenever its element exists. With index 2 there
        // is no element to test, so it is never called.
        EXPECT_EQ(std::ranges::count(host.trace(), std::string("IDDItemRef.Kind()")), c.row == 2 ? 0 : 1) << c.row;
    }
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
    // A null command object ends the build before the host sees a single call.
    EXPECT_EQ(host.calls(), 0u);
}

}  // namespace
