#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <memory>
#include <ranges>

#include "items/standard/universal.h"
#include "platform/registry.h"
#include "reference_world.h"
#include "refhost/sweep.h"
#include "shell/data_model.h"
#include "variable_build.h"

using namespace refhost;

namespace {

// The host's command object, not the recipe's definition of the same name.
using refhost::Command;

// A data item as the tests write it: a variable by name (with its mask), or a constant.
struct Item {
    std::string name{};
    LONG mask = 0;
    bool constant = false;
    SHORT value = 0;
    friend bool operator==(const Item&, const Item&) = default;
    friend void PrintTo(const Item& i, std::ostream* os) {
        if (i.constant)
            *os << "constant " << i.value;
        else
            *os << i.name << " mask " << i.mask;
    }
};
Item constant(SHORT value) { return {.constant = true, .value = value}; }

struct CommandCase {
    const char* name;
    shell::CmdBuilder builder;
    LONG number;
    LONG operation;
    std::vector<Item> request;
    std::vector<Item> reply;
    std::vector<LONG> codes;
    bool resolves;  // some reply items are resolved through the kernel
};
void PrintTo(const CommandCase& c, std::ostream* os) { *os << c.name; }

const std::vector<Item> kIdentityReply = {
    {"response_code"},
    {"device_status"},
    constant(254),
    {"manufacturer_id"},
    {"device_type"},
    {"request_preambles"},
    {"universal_revision"},
    {"transmitter_revision"},
    {"software_revision"},
    {"hardware_revision", 0xF8},
    {"physical_signaling_code", 0x07},
    {"device_flags"},
    {"device_id"},
};

// With elements 1 to 4 of `dynamic_variables` referring to "pv", "sv", "tv" and "qv".
const CommandCase kCommands[] = {
    {"read_unique_identifier",
     commandBuilder<universal::read_unique_identifier>,
     0,
     0,
     {},
     kIdentityReply,
     {0, 6, 16},
     false},
    {"read_pv",
     commandBuilder<universal::read_pv>,
     1,
     0,
     {},
     {{"response_code"}, {"device_status"}, {"pv.DIGITAL_UNITS"}, {"pv.DIGITAL_VALUE"}},
     {0, 6, 8, 16},
     true},
    {"read_pv_current_and_percent_range",
     commandBuilder<universal::read_pv_current_and_percent_range>,
     2,
     0,
     {},
     {{"response_code"}, {"device_status"}, {"pv.ANALOG_VALUE"}, {"pv.PERCENT_RANGE"}},
     {0, 6, 8, 16},
     true},
    {"read_dynamic_variables_and_pv_current",
     commandBuilder<universal::read_dynamic_variables_and_pv_current>,
     3,
     0,
     {},
     {{"response_code"},
      {"device_status"},
      {"pv.ANALOG_VALUE"},
      {"pv.DIGITAL_UNITS"},
      {"pv.DIGITAL_VALUE"},
      {"sv.DIGITAL_UNITS"},
      {"sv.DIGITAL_VALUE"},
      {"tv.DIGITAL_UNITS"},
      {"tv.DIGITAL_VALUE"},
      {"qv.DIGITAL_UNITS"},
      {"qv.DIGITAL_VALUE"}},
     {0, 6, 8, 16},
     true},
    {"write_polling_address",
     commandBuilder<universal::write_polling_address>,
     6,
     1,
     {{"polling_address"}},
     {{"response_code"}, {"device_status"}, {"polling_address"}},
     {0, 2, 5, 6, 7, 16},
     false},
    {"read_unique_identifier_with_tag",
     commandBuilder<universal::read_unique_identifier_with_tag>,
     11,
     2,
     {{"tag"}},
     kIdentityReply,
     {0, 5, 6, 16},
     false},
    {"read_message",
     commandBuilder<universal::read_message>,
     12,
     0,
     {},
     {{"response_code"}, {"device_status"}, {"message"}},
     {0, 6, 16},
     false},
    {"read_tag_descriptor_date",
     commandBuilder<universal::read_tag_descriptor_date>,
     13,
     0,
     {},
     {{"response_code"}, {"device_status"}, {"tag"}, {"descriptor"}, {"date"}},
     {0, 6, 16},
     false},
    {"read_pv_sensor_info",
     commandBuilder<universal::read_pv_sensor_info>,
     14,
     0,
     {},
     {{"response_code"},
      {"device_status"},
      {"pv.SENSOR_SERIAL_NUMBER"},
      {"pv.SENSOR_UNITS"},
      {"pv.UPPER_SENSOR_LIMIT"},
      {"pv.LOWER_SENSOR_LIMIT"},
      {"pv.MINIMUM_SPAN"}},
     {0, 6, 16},
     true},
    {"read_pv_output_info",
     commandBuilder<universal::read_pv_output_info>,
     15,
     0,
     {},
     {{"response_code"},
      {"device_status"},
      {"pv.ALARM_CODE"},
      {"pv.TRANSFER_FUNCTION"},
      {"pv.RANGE_UNITS"},
      {"pv.UPPER_RANGE_VALUE"},
      {"pv.LOWER_RANGE_VALUE"},
      {"pv.DAMPING_VALUE"},
      {"write_protect"},
      {"private_label_distributor"}},
     {0, 6, 16},
     true},
    {"read_final_assembly_number",
     commandBuilder<universal::read_final_assembly_number>,
     16,
     0,
     {},
     {{"response_code"}, {"device_status"}, {"final_assembly_number"}},
     {0, 6, 16},
     false},
    {"write_message",
     commandBuilder<universal::write_message>,
     17,
     1,
     {{"message"}},
     {{"response_code"}, {"device_status"}, {"message"}},
     {0, 5, 6, 7, 16},
     false},
    {"write_tag_descriptor_date",
     commandBuilder<universal::write_tag_descriptor_date>,
     18,
     1,
     {{"tag"}, {"descriptor"}, {"date"}},
     {{"response_code"}, {"device_status"}, {"tag"}, {"descriptor"}, {"date"}},
     {0, 5, 6, 7, 16},
     false},
    {"write_final_assembly_number",
     commandBuilder<universal::write_final_assembly_number>,
     19,
     1,
     {{"final_assembly_number"}},
     {{"response_code"}, {"device_status"}, {"final_assembly_number"}},
     {0, 5, 6, 7, 16},
     false},
};

// The response codes of the universal commands: type and description.
const std::map<LONG, std::pair<LONG, Text>> kResponseCodes = {
    {0, {0, u"No specific error|fr|Pas d'erreur spécifique|de|Kein spez.Fehler|kt|tokuteino era-ha arimasenn"}},
    {2, {3, u"Invalid selection|fr|Mauvaise sélection|de|Ungültige Wahl|kt|mukouna senntakudesu"}},
    {5,
     {6,
      u"Too few data bytes received|fr|Trop peu d'octets reçus|de|Zu wenig Datenbytes empfang"
      u"|kt|tadasiku tuusinnsaremasenndesita"}},
    {6,
     {6,
      u"Field device specific error|fr|Erreur spécifique instrument|de|Feldgeräte-spez.Fehler|kt|fwi-rudodebaisu "
      u"era-"}},
    {7, {4, u"In write protect mode|fr|En mode protection d'écriture|de|Schreibschutz aktiv|kt|kakikomikinnsi mo-do"}},
    {8, {2, u"Update fail|fr|La mise à jour a échoué|de|Fehlerbehebung|kt|altupude-toni siltupaisimasita"}},
    {16, {4, u"Access restricted|fr|Accès limité|de|Zugriff eingeschr|kt|siyouseigennsareteimasu"}},
};

std::vector<Item> itemsOf(const ComPtr<IDDDataItemList>& list) {
    std::vector<Item> items;
    for (const auto& i : impl<DataItemList>(list)->entries) {
        auto* item = impl<refhost::DataItem>(i);
        if (item->type == DataItemConstant)
            items.push_back(constant(item->value.iVal));
        else
            items.push_back({refName(item->reference.get()), item->mask});
    }
    return items;
}

class UniversalCommands : public ::testing::Test {
protected:
    void SetUp() override {
        baseline_ = live_objects();
        host = std::make_unique<Host>();
        ASSERT_EQ(host->register_classes(), S_OK);
        ReferenceWorld world(*host);
        world.dynamicVariables();
        command = world.command();
    }
    void TearDown() override {
        command = nullptr;
        host.reset();
        EXPECT_EQ(live_objects(), baseline_) << "host objects left alive";
    }

    std::unique_ptr<Host> host;
    ComPtr<Command> command;

private:
    std::size_t baseline_ = 0;
};

class UniversalCommand : public UniversalCommands, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(UniversalCommand, BuildsNumberOperationOneTransactionAndItsCodes) {
    const CommandCase& c = GetParam();
    ASSERT_EQ(buildCommand(*host, c.builder, *command), S_OK);
    EXPECT_EQ(command->number, c.number);
    EXPECT_EQ(command->operation, c.operation);
    const auto& transactions = impl<TransactionList>(command->transactions)->entries;
    ASSERT_EQ(transactions.size(), 1u);
    auto* t = impl<refhost::Transaction>(transactions[0]);
    EXPECT_EQ(t->number, 0);
    ASSERT_TRUE(t->request) << "the request list is installed, also when empty";
    EXPECT_EQ(itemsOf(t->request), c.request);
    EXPECT_EQ(itemsOf(t->reply), c.reply);
    for (const auto& list : {t->request, t->reply})
        for (const auto& i : impl<DataItemList>(list)->entries) {
            EXPECT_FALSE(impl<refhost::DataItem>(i)->is_info);
            EXPECT_FALSE(impl<refhost::DataItem>(i)->is_index);
        }

    std::vector<LONG> codes;
    for (const auto& r : impl<ResponseCodeList>(command->response_codes)->entries) {
        auto* code = impl<refhost::ResponseCode>(r);
        codes.push_back(code->code);
        ASSERT_TRUE(kResponseCodes.contains(code->code)) << code->code;
        EXPECT_EQ(code->type, kResponseCodes.at(code->code).first) << code->code;
        EXPECT_EQ(code->description.view(), kResponseCodes.at(code->code).second) << code->code;
        EXPECT_FALSE(code->help.is_null());
        EXPECT_EQ(code->help.view(), u"");
    }
    EXPECT_EQ(codes, c.codes);
    EXPECT_TRUE(host->error_log().messages.empty());
}

// The calls of a command whose items all name their variables directly.
std::vector<std::string> expectedTrace(const CommandCase& c) {
    ExpectedTrace e;
    e.call("IDDVeduCommand.Number(" + std::to_string(c.number) + ")");
    e.call("IDDVeduCommand.Operation(" + std::to_string(c.operation) + ")");
    const int transaction = e.create("DDTransaction");
    e.call("IDDTransaction.Number(0)");
    auto items = [&](const char* list, const std::vector<Item>& wireOrder) {
        const int made = e.create("DDDataItemList");
        e.call(std::string("IDDTransaction.") + list + "(DDDataItemList#" + std::to_string(made) + ")");
        for (const Item& i : wireOrder | std::views::reverse) {
            const int item = e.create("DDDataItem");
            if (i.constant) {
                e.call("IDDDataItem.Type(0)");
                e.call("IDDDataItem.Value(VT_I2 " + std::to_string(i.value) + ")");
            } else {
                e.call("IDDDataItem.Type(1)");
                const int ref = e.create("DDItemRef");
                e.call("IDDItemRef.Init(\"" + i.name + "\", 0)");
                e.call("IDDDataItem.Reference(DDItemRef#" + std::to_string(ref) + ")");
                e.call("IDDDataItem.Mask(" + std::to_string(i.mask) + ")");
            }
            e.call(std::string("IDDTransaction.") + list + "()");
            e.call("IDDDataItemList.Add(DDDataItem#" + std::to_string(item) + ", 1, 0)");
        }
    };
    items("Request", c.request);
    items("Reply", c.reply);
    e.call("IDDVeduCommand.Transactions()");
    e.call("IDDTransactionList.Add(DDTransaction#" + std::to_string(transaction) + ")");
    e.call("IDDVeduCommand.ResponseCodes(DDResponseCodeList#" + std::to_string(e.create("DDResponseCodeList")) + ")");
    for (LONG code : c.codes) {
        const int made = e.create("DDResponseCode");
        e.call("IDDResponseCode.Code(" + std::to_string(code) + ")");
        e.call("IDDResponseCode.Type(" + std::to_string(kResponseCodes.at(code).first) + ")");
        e.call("IDDResponseCode.Description(" + quoted(kResponseCodes.at(code).second) + ")");
        e.call("IDDResponseCode.Help(\"\")");
        e.call("IDDVeduCommand.ResponseCodes()");
        e.call("IDDResponseCodeList.Add(DDResponseCode#" + std::to_string(made) + ")");
    }
    return e.lines;
}

// Commands whose items all name their variables directly.
class NamedItemsCommand : public UniversalCommand {};

TEST_P(NamedItemsCommand, TraceFollowsTheRecipe) {
    const CommandCase& c = GetParam();
    ASSERT_EQ(buildCommand(*host, c.builder, *command), S_OK);
    EXPECT_EQ(host->trace(), expectedTrace(c));
}

TEST_P(UniversalCommand, EveryFailingHostCallEndsTheBuildWithItsCode) {
    const CommandCase& c = GetParam();
    const auto problems = sweep([](Host& h) { ReferenceWorld(h).dynamicVariables(); },
                                [&](Host& h) {
                                    auto cmd = make_com<Command>(h);
                                    return buildCommand(h, c.builder, *cmd);
                                },
                                hresult(0x8004ABCDu));
    EXPECT_TRUE(problems.empty()) << problems.front();
}

std::vector<CommandCase> namedItemsOnly() {
    std::vector<CommandCase> cases;
    std::ranges::copy_if(kCommands, std::back_inserter(cases), [](const CommandCase& c) { return !c.resolves; });
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Universal, UniversalCommand, ::testing::ValuesIn(kCommands),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Universal, NamedItemsCommand, ::testing::ValuesIn(namedItemsOnly()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UniversalCommands, BuildingTwiceOnOneObjectAppendsASecondTransactionAndReplacesTheCodes) {
    ASSERT_EQ(buildCommand(*host, commandBuilder<universal::read_unique_identifier>, *command), S_OK);
    const auto firstCodes = command->response_codes;
    ASSERT_EQ(buildCommand(*host, commandBuilder<universal::read_unique_identifier>, *command), S_OK);
    const auto& transactions = impl<TransactionList>(command->transactions)->entries;
    ASSERT_EQ(transactions.size(), 2u);
    for (const auto& t : transactions) {
        EXPECT_EQ(impl<refhost::Transaction>(t)->number, 0);
        EXPECT_EQ(itemsOf(impl<refhost::Transaction>(t)->reply), kIdentityReply);
    }
    EXPECT_NE(command->response_codes, firstCodes);
    EXPECT_EQ(impl<ResponseCodeList>(command->response_codes)->entries.size(), 3u);
}

TEST_F(UniversalCommands, AFailureBeforeTheHandOverReleasesTheTransactionWithItsItems) {
    const std::size_t before = live_objects();
    host->fail_call(5, hresult(0x8004ABCDu), "IDDDataItemList.Add");
    EXPECT_EQ(buildCommand(*host, commandBuilder<universal::read_unique_identifier>, *command), hresult(0x8004ABCDu));
    EXPECT_EQ(command->number, 0);
    EXPECT_EQ(command->operation, 0);
    EXPECT_TRUE(impl<TransactionList>(command->transactions)->entries.empty());
    EXPECT_FALSE(command->response_codes);
    EXPECT_EQ(live_objects(), before);
}

TEST(UniversalCommandsInThePackage, TheHostsOwnComputeGivesACleanCommandAndEachBuilderIsBoundToItsName) {
    const std::size_t baseline = live_objects();
    {
        Host host;
        ASSERT_EQ(host.register_classes(), S_OK);
        host.load(make_com<shell::DDDataModel>().get());
        ASSERT_EQ(host.init_all(), S_OK);
        for (const CommandCase& c : kCommands) {
            auto* cmd = host.find<Command>(from_utf8(c.name));
            ASSERT_NE(cmd, nullptr) << c.name;
            if (!c.resolves) {
                ASSERT_EQ(buildCommand(host, c.builder, *cmd), S_OK) << c.name;
                const auto direct = host.trace();
                host.clear_trace();
                ASSERT_EQ(host.compute(KindCommand, from_utf8(c.name)), S_OK) << c.name;
                EXPECT_EQ(host.trace(), direct) << c.name;
            }
            ASSERT_EQ(host.compute(KindCommand, from_utf8(c.name)), S_OK) << c.name;
            const auto& transactions = impl<TransactionList>(cmd->transactions)->entries;
            ASSERT_EQ(transactions.size(), 1u) << c.name;
            EXPECT_EQ(itemsOf(impl<refhost::Transaction>(transactions[0])->reply).size(), c.reply.size()) << c.name;
            EXPECT_EQ(cmd->number, c.number);
        }
    }
    EXPECT_EQ(live_objects(), baseline);
}

// Against the package's own arrays: with every dynamic variable code at 0, read_pv reads the
// members of `mass_flow`, the collection that `transmitter_variables` holds under code 0. A
// member that the collection lacks is reported as the command reports it, and nothing else is.
TEST(UniversalCommandsInThePackage, ReadPvResolvesThroughThePackagesArrays) {
    const std::size_t baseline = live_objects();
    {
        Host host;
        ASSERT_EQ(host.register_classes(), S_OK);
        host.load(make_com<shell::DDDataModel>().get());
        ASSERT_EQ(host.init_all(), S_OK);
        host.set_tracing(false);
        for (auto code :
             {u"primary_variable_code", u"secondary_variable_code", u"tertiary_variable_code", u"fourth_variable_code"})
            host.set_value(code, Variant::i2(0));
        ASSERT_EQ(host.compute(KindCollection, u"mass_flow"), S_OK);
        const auto* members = impl<MemberList>(host.find<Collection>(u"mass_flow")->members);
        std::vector<std::string> missing;
        const auto memberOfMassFlow = [&](std::u16string_view name, const char* site) {
            if (members)
                for (const auto& m : members->entries)
                    if (impl<Member>(m)->name.view() == name) return refName(impl<Member>(m)->reference.get());
            missing.insert(missing.begin(),
                           std::string(R"(00\\02\\0501\\UNIV5.DDL: 668,)") + site + ": reference evaluates to Nothing");
            return std::string("(none)");
        };
        const std::vector<Item> reply = {{"response_code"},
                                         {"device_status"},
                                         {memberOfMassFlow(u"DIGITAL_UNITS", " 94")},
                                         {memberOfMassFlow(u"DIGITAL_VALUE", "132")}};
        ASSERT_EQ(host.compute(KindCommand, u"read_pv"), S_OK);
        const auto* cmd = host.find<Command>(u"read_pv");
        EXPECT_EQ(itemsOf(impl<refhost::Transaction>(impl<TransactionList>(cmd->transactions)->entries.at(0))->reply),
                  reply);
        std::vector<std::string> messages;
        for (const auto& m : host.error_log().messages) messages.push_back(to_utf8(m));
        EXPECT_EQ(messages, missing);
    }
    EXPECT_EQ(live_objects(), baseline);
}

}  // namespace
