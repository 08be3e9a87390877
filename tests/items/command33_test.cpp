/*
 * Tests the builder of command 33, read_transmitter_variables, against a reference host. A
 * ReferenceWorld fills the host with a transmitter_variables array that maps each code to a
 * collection whose DIGITAL_UNITS and DIGITAL_VALUE members name variables; the fixture builds into
 * the world's command and reads back its transactions, data items, response codes and logged
 * messages. The tests cover the twelve transactions of four codes each, how missing or wrongly
 * typed elements and members are reported while every item is kept, the exact order of the first
 * transaction's host calls, repeat builds, a failing call in the middle and a build with no array.
 * The last test runs the command against the package's own arrays and collections.
 */
#include "items/standard/command33.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "items/standard/device_variable_codes.h"
#include "reference_world.h"
#include "tests/support/package_test.h"
#include "variable_build.h"

using namespace refhost;

namespace {

// The host's command object, not the recipe's definition of the same name.
using refhost::Command;

// Every build in this file runs this one builder for read_transmitter_variables.
const shell::CmdBuilder kBuilder = commandBuilder<transmitter_variable_read::read_transmitter_variables>;

// The codes of transactions 0 to 11, slots 1 to 4.
const SHORT kCodes[12][4] = {
    {0, 1, 2, 3},     {4, 5, 6, 7},     {15, 16, 17, 18}, {19, 20, 21, 22}, {23, 24, 25, 26}, {27, 28, 29, 30},
    {31, 32, 33, 46}, {47, 48, 49, 50}, {51, 53, 55, 56}, {62, 63, 64, 69}, {91, 92, 93, 94}, {91, 92, 93, 251},
};

// Names a code's collection, so 15 gives "c15".
std::u16string collectionOf(SHORT code) { return u"c" + from_utf8(std::to_string(code)); }

// `transmitter_variables` with an element for each code but those left out, each referring to
// a collection "c<code>" whose two members name the variables "c<code>.DIGITAL_UNITS" and
// "c<code>.DIGITAL_VALUE".
void transmitterVariables(ReferenceWorld& w, std::initializer_list<SHORT> without = {}) {
    // Elements follow kTransmitterVariables order with the left-out codes skipped; a collection
    // the host already holds is left as it is, so a case can define "c251" or "c94" with its own
    // members before calling this.
    std::vector<std::pair<SHORT, std::u16string>> elements;
    for (SHORT code : device_variable_codes::kTransmitterVariables) {
        if (std::ranges::find(without, code) != without.end()) continue;
        if (!w.host().find<Collection>(collectionOf(code)))
            w.collectionOfVariables(collectionOf(code), {u"DIGITAL_UNITS", u"DIGITAL_VALUE"});
        elements.emplace_back(code, collectionOf(code));
    }
    w.array(u"transmitter_variables", elements);
}

// The source whose positions appear in the expected log messages built by nothing and
// notAVariable.
const DdSource kMainDd{R"(C:\\dd\\orvik\\orvik_r7.ddl)"};

class ReadTransmitterVariables : public HostTest {
protected:
    // Classes are registered first, then the world is built on the host and its command taken as
    // the build target.
    void SetUp() override {
        ASSERT_EQ(host->register_classes(), S_OK);
        world = std::make_unique<ReferenceWorld>(*host);
        command = world->command();
    }
    // The command and world are released before HostTest::TearDown runs.
    void TearDown() override {
        command = nullptr;
        world.reset();
        HostTest::TearDown();
    }
    HRESULT build() { return ::build<IDDVeduCommand>(*host, kBuilder, *command); }
    // Returns the command's live transaction entries, valid while the command is held.
    std::vector<ComPtr<IDDTransaction>>& transactions() const {
        return impl<TransactionList>(command->transactions)->entries;
    }
    // What the items of a list hold: "=<code>" for a constant, else the reference's name.
    static std::vector<std::string> items(const ComPtr<IDDDataItemList>& list) {
        std::vector<std::string> out;
        for (const auto& i : impl<DataItemList>(list)->entries) {
            auto* item = impl<refhost::DataItem>(i);
            EXPECT_FALSE(item->is_info);
            EXPECT_FALSE(item->is_index);
            if (item->type == DataItemConstant) {
                EXPECT_EQ(item->value.vt, VT_I2);
                out.push_back("=" + std::to_string(item->value.iVal));
            } else {
                EXPECT_EQ(item->mask, 0);
                out.push_back(refName(item->reference.get()));
            }
        }
        return out;
    }
    std::vector<std::string> reply(int transaction) const {
        // Uses at, so a transaction number past the built ones throws rather than reading out of
        // range.
        return items(impl<refhost::Transaction>(transactions().at(transaction))->reply);
    }
    std::vector<std::string> log() const { return loggedMessages(*host); }

    std::unique_ptr<ReferenceWorld> world;
    ComPtr<Command> command;
};

// Each transaction k has number k, a request of its four code constants, and a reply of
// response_code, device_status and then, per code, the constant followed by its units and value,
// 14 items; a full world logs nothing.
TEST_F(ReadTransmitterVariables, TwelveTransactionsOfFourCodesWithTheirUnitsAndValues) {
    transmitterVariables(*world);
    ASSERT_EQ(build(), S_OK);
    EXPECT_EQ(command->number, 33);
    EXPECT_EQ(command->operation, OperationRead);
    ASSERT_EQ(transactions().size(), 12u);
    for (int k = 0; k < 12; ++k) {
        SCOPED_TRACE(k);
        auto* t = impl<refhost::Transaction>(transactions()[k]);
        EXPECT_EQ(t->number, k);
        std::vector<std::string> request, expectedReply = {"response_code", "device_status"};
        for (SHORT code : kCodes[k]) {
            const std::string c = "c" + std::to_string(code);
            request.push_back("=" + std::to_string(code));
            expectedReply.insert(expectedReply.end(),
                                 {"=" + std::to_string(code), c + ".DIGITAL_UNITS", c + ".DIGITAL_VALUE"});
        }
        EXPECT_EQ(items(t->request), request);
        EXPECT_EQ(reply(k), expectedReply);
    }
    EXPECT_EQ(log(), std::vector<std::string>{});

    struct Code {
        LONG code, type;
        std::u16string_view description;
    };
    // The six response codes expected, in storing order, with their types and four-language
    // descriptions; each help must be empty.
    const Code codes[] = {
        {0, 0, u"No specific error|fr|Pas d'erreur spécifique|de|Kein spez.Fehler|kt|tokuteino era-ha arimasenn"},
        {2, 6, u"Invalid selection|fr|Mauvaise sélection|de|Ungültige Wahl|kt|mukouna senntakudesu"},
        {5, 6,
         u"Too few data bytes received|fr|Trop peu d'octets reçus|de|Zu wenig Datenbytes empfang|kt|tadasiku "
         u"tuusinnsaremasenndesita"},
        {6, 6,
         u"Field device specific error|fr|Erreur spécifique instrument|de|Feldgeräte-spez.Fehler|kt|"
         u"fwi-rudodebaisu era-"},
        {8, 2, u"Update fail|fr|La mise à jour a échoué|de|Fehlerbehebung|kt|altupude-toni siltupaisimasita"},
        {16, 4, u"Access restricted|fr|Accès limité|de|Zugriff eingeschr|kt|siyouseigennsareteimasu"},
    };
    const auto& made = impl<ResponseCodeList>(command->response_codes)->entries;
    ASSERT_EQ(made.size(), std::size(codes));
    for (std::size_t i = 0; i < made.size(); ++i) {
        auto* rc = impl<refhost::ResponseCode>(made[i]);
        EXPECT_EQ(rc->code, codes[i].code);
        EXPECT_EQ(rc->type, codes[i].type);
        EXPECT_EQ(rc->description.view(), codes[i].description);
        EXPECT_EQ(rc->help.view(), u"");
    }
}

// One resolution case: how to fill the world, which transaction to read, the twelve reply items
// after the two status items, and the exact log messages.
struct ResolutionCase {
    const char* name;
    std::function<void(ReferenceWorld&)> world;
    int transaction;
    std::vector<std::string> reply;  // the transaction's twelve items after the two status bytes
    std::vector<std::string> messages;
};
void PrintTo(const ResolutionCase& c, std::ostream* os) { *os << c.name; }

// Leaving out code 3 empties slot 4 of transaction 0; each of its two references is reported
// twice, and the log lists the value's reports before the units'.
const ResolutionCase kResolutions[] = {
    {"ElementMissingReportsBothReferencesTwiceValueFirst",
     [](ReferenceWorld& w) { transmitterVariables(w, {3}); },
     0,
     {"=0", "c0.DIGITAL_UNITS", "c0.DIGITAL_VALUE", "=1", "c1.DIGITAL_UNITS", "c1.DIGITAL_VALUE", "=2",
      "c2.DIGITAL_UNITS", "c2.DIGITAL_VALUE", "=3", "(none)", "(none)"},
     {kMainDd.nothing(543, 45), kMainDd.nothing(543, 45), kMainDd.nothing(542, 45), kMainDd.nothing(542, 45)}},
    {"TransactionsBuildTheirSlotsFromTheLast",
     [](ReferenceWorld& w) {
         // Codes 15 and 18 are the first and last slots of transaction 2, and the reports for 18
         // come before those for 15.
         transmitterVariables(w, {15, 18});
     },
     2,
     {"=15", "(none)", "(none)", "=16", "c16.DIGITAL_UNITS", "c16.DIGITAL_VALUE", "=17", "c17.DIGITAL_UNITS",
      "c17.DIGITAL_VALUE", "=18", "(none)", "(none)"},
     {kMainDd.nothing(599, 46), kMainDd.nothing(599, 46), kMainDd.nothing(598, 46), kMainDd.nothing(598, 46),
      kMainDd.nothing(590, 46), kMainDd.nothing(590, 46), kMainDd.nothing(589, 46), kMainDd.nothing(589, 46)}},
    {"MemberMissingReportsOnce",
     [](ReferenceWorld& w) {
         // c251 is made first with only a units member, so transmitterVariables keeps it and the
         // value in the last slot of transaction 11 is reported once.
         w.variable(u"none_units");
         w.collection(u"c251", {{u"DIGITAL_UNITS", u"none_units"}});
         transmitterVariables(w);
     },
     11,
     {"=91", "c91.DIGITAL_UNITS", "c91.DIGITAL_VALUE", "=92", "c92.DIGITAL_UNITS", "c92.DIGITAL_VALUE", "=93",
      "c93.DIGITAL_UNITS", "c93.DIGITAL_VALUE", "=251", "none_units", "(none)"},
     {kMainDd.nothing(847, 47)}},
    {"MemberOfTheWrongKindReportsTheKindOnce",
     [](ReferenceWorld& w) {
         w.variable(u"c94_value");
         // c94's units member refers to c93 as a collection, so that slot is "(none)" with one
         // not-a-variable report, while its value still resolves to c94_value.
         w.collection(u"c94", {{u"DIGITAL_UNITS", u"c93", KindCollection}, {u"DIGITAL_VALUE", u"c94_value"}});
         transmitterVariables(w);
     },
     10,
     {"=91", "c91.DIGITAL_UNITS", "c91.DIGITAL_VALUE", "=92", "c92.DIGITAL_UNITS", "c92.DIGITAL_VALUE", "=93",
      "c93.DIGITAL_UNITS", "c93.DIGITAL_VALUE", "=94", "(none)", "c94_value"},
     {kMainDd.notAVariable(819, 46)}},
};

// Runs the resolution cases in the fixture above.
class Command33Resolution : public ReadTransmitterVariables, public ::testing::WithParamInterface<ResolutionCase> {};

TEST_P(Command33Resolution, ReportsWithTheSitesTextsAndKeepsEveryItem) {
    const ResolutionCase& c = GetParam();
    c.world(*world);
    ASSERT_EQ(build(), S_OK);
    ASSERT_EQ(transactions().size(), 12u);
    auto expected = c.reply;
    // The cases list only the twelve items after the status items, so those two are put back in
    // front.
    expected.insert(expected.begin(), {"response_code", "device_status"});
    EXPECT_EQ(reply(c.transaction), expected);
    EXPECT_EQ(log(), c.messages);
}

INSTANTIATE_TEST_SUITE_P(Command33, Command33Resolution, ::testing::ValuesIn(kResolutions),
                         [](const auto& info) { return std::string(info.param.name); });

// Only the first transaction's calls are checked: the request constants for codes 3, 2, 1, 0, then
// the reply per code from last to first, value reference before units reference and then the
// constant, and device_status before response_code. Because the finished reply reads response_code
// first and the codes forwards, each Add must place its item ahead of the ones added before it.
TEST_F(ReadTransmitterVariables, TheFirstTransactionMakesItsCallsInTheRecipesOrder) {
    transmitterVariables(*world);
    ASSERT_EQ(build(), S_OK);
    const auto calls = packageCalls(*host);
    ExpectedTrace e;
    e.call("IDDVeduCommand.Number(33)");
    e.call("IDDVeduCommand.Operation(0)");
    const int transaction = e.create("DDTransaction");
    e.call("IDDTransaction.Number(0)");
    e.call("IDDTransaction.Request(DDDataItemList#" + std::to_string(e.create("DDDataItemList")) + ")");
    auto insert = [&](const char* list, int item) {
        e.call(std::string("IDDTransaction.") + list + "()");
        e.call("IDDDataItemList.Add(DDDataItem#" + std::to_string(item) + ", 1, 0)");
    };
    auto constantItem = [&](const char* list, SHORT code) {
        const int item = e.create("DDDataItem");
        e.call("IDDDataItem.Type(0)");
        e.call("IDDDataItem.Value(VT_I2 " + std::to_string(code) + ")");
        insert(list, item);
    };
    for (SHORT code : {3, 2, 1, 0}) constantItem("Request", code);
    e.call("IDDTransaction.Reply(DDDataItemList#" + std::to_string(e.create("DDDataItemList")) + ")");
    for (SHORT code : {3, 2, 1, 0}) {
        for (const char* member : {"DIGITAL_VALUE", "DIGITAL_UNITS"}) {
            const int item = e.create("DDDataItem");
            e.call("IDDDataItem.Type(1)");
            const int ref = e.create("DDItemRef");
            // Each reference is found by passing through the array element for the code and then
            // the collection member by name.
            e.call("IDDItemRef.Init(\"transmitter_variables\", 8)");
            e.call("IKernel.GetArray(DDItemRef#" + std::to_string(ref) + ")");
            e.call("IDDArray.Item()");
            e.call("IDDItem.Array()");
            e.call("IKernel.GetArrayElement(DDArray, VT_I2 " + std::to_string(code) + ")");
            e.call("IDDItem.Collection()");
            e.call(std::string("IKernel.GetCollectionMember(DDItemCollection, VT_BSTR \"") + member + "\")");
            e.call("IDDItem.ItemRef()");
            e.call("IDDItemRef.Kind()");
            e.call("IDDDataItem.Reference(DDItemRef)");
            e.call("IDDDataItem.Mask(0)");
            insert("Reply", item);
        }
        constantItem("Reply", code);
    }
    for (const char* status : {"device_status", "response_code"}) {
        const int item = e.create("DDDataItem");
        e.call("IDDDataItem.Type(1)");
        const int ref = e.create("DDItemRef");
        e.call(std::string("IDDItemRef.Init(\"") + status + "\", 0)");
        e.call("IDDDataItem.Reference(DDItemRef#" + std::to_string(ref) + ")");
        e.call("IDDDataItem.Mask(0)");
        insert("Reply", item);
    }
    e.call("IDDVeduCommand.Transactions()");
    e.call("IDDTransactionList.Add(DDTransaction#" + std::to_string(transaction) + ")");
    // Only the leading calls, as many as expected, are compared, after joinedWithoutNumbers is
    // applied to both sides.
    ASSERT_GE(calls.size(), e.lines.size());
    EXPECT_EQ(joinedWithoutNumbers(std::vector(calls.begin(), calls.begin() + e.lines.size())),
              joinedWithoutNumbers(e.lines));
}

// A second build keeps the first twelve transactions and appends twelve more numbered 0 to 11
// again, while the response codes are a new list of six.
TEST_F(ReadTransmitterVariables, ASecondBuildAppendsTwelveMoreTransactions) {
    transmitterVariables(*world);
    ASSERT_EQ(build(), S_OK);
    const auto firstCodes = command->response_codes;
    ASSERT_EQ(build(), S_OK);
    ASSERT_EQ(transactions().size(), 24u);
    for (int k = 0; k < 24; ++k) EXPECT_EQ(impl<refhost::Transaction>(transactions()[k])->number, k % 12);
    EXPECT_NE(command->response_codes, firstCodes);
    EXPECT_EQ(impl<ResponseCodeList>(command->response_codes)->entries.size(), 6u);
}

TEST_F(ReadTransmitterVariables, AFailureInATransactionKeepsTheOnesBeforeAndAddsNoCodes) {
    transmitterVariables(*world);
    // The third IDDTransactionList.Add fails, so the build returns its code, only the first two
    // transactions remain, and no response-code list is made.
    host->fail_call(3, hresult(0x8004ABCDu), "IDDTransactionList.Add");
    EXPECT_EQ(build(), hresult(0x8004ABCDu));
    ASSERT_EQ(transactions().size(), 2u);
    EXPECT_FALSE(command->response_codes);
}

TEST_F(ReadTransmitterVariables, AnArrayTheKernelDoesNotKnowEndsTheBuildWithEPointer) {
    // Without transmitterVariables the host has no array, so the build returns E_POINTER before
    // any transaction is added.
    EXPECT_EQ(build(), E_POINTER);
    EXPECT_TRUE(transactions().empty());
}

// Against the package's own arrays: each code's units and value are the members of the
// collection that `transmitter_variables` holds under the code, and a member that collection
// lacks is reported once.
class Command33InThePackage : public PackageTest {};

// Uses the package's data: each code's collection is read from transmitter_variables, and member
// looks a member up by name and counts every lookup that finds none.
TEST_F(Command33InThePackage, ResolvesThroughThePackagesTransmitterVariables) {
    ASSERT_EQ(host->compute(KindArray, u"transmitter_variables"), S_OK);
    std::map<SHORT, std::u16string> collections;
    for (const auto& e : impl<ArrayElementList>(host->find<Array>(u"transmitter_variables")->elements)->entries)
        collections[impl<ArrayElement>(e)->index] = from_utf8(refName(impl<ArrayElement>(e)->reference.get()));
    std::size_t missing = 0;
    const auto member = [&](SHORT code, std::u16string_view name) {
        EXPECT_EQ(host->compute(KindCollection, collections.at(code)), S_OK);
        if (auto* list = impl<MemberList>(host->find<Collection>(collections.at(code))->members))
            for (const auto& m : list->entries)
                if (impl<Member>(m)->name.view() == name) return refName(impl<Member>(m)->reference.get());
        // Each failed lookup adds one, and the final check requires exactly one logged message per
        // failed lookup.
        ++missing;
        return std::string("(none)");
    };
    // The command is computed after the array, and every transaction's reply must match the
    // members found for its codes.
    ASSERT_EQ(host->compute(KindCommand, u"read_transmitter_variables"), S_OK);
    auto* cmd = host->find<Command>(u"read_transmitter_variables");
    const auto& transactions = impl<TransactionList>(cmd->transactions)->entries;
    ASSERT_EQ(transactions.size(), 12u);
    for (int k = 0; k < 12; ++k) {
        std::vector<std::string> expected = {"response_code", "device_status"}, reply;
        for (SHORT code : kCodes[k])
            expected.insert(expected.end(), {"=" + std::to_string(code), member(code, u"DIGITAL_UNITS"),
                                             member(code, u"DIGITAL_VALUE")});
        for (const auto& i : impl<DataItemList>(impl<refhost::Transaction>(transactions[k])->reply)->entries) {
            auto* item = impl<refhost::DataItem>(i);
            reply.push_back(item->type == DataItemConstant ? "=" + std::to_string(item->value.iVal)
                                                           : refName(item->reference.get()));
        }
        EXPECT_EQ(reply, expected) << "transaction " << k;
    }
    EXPECT_EQ(host->error_log().messages.size(), missing);
}

}  // namespace
