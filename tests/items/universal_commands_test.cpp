/*
 * Tests that each universal command builder fills a host command object with its number, its
 * operation, one transaction of request and reply items, and the response codes that `kCommands`
 * lists for it. The parameterised tests are driven by `kCommands`. Reply items whose names contain
 * a dot are resolved through `dynamic_variables`, so `expectedTrace` predicts the full call trace
 * only for commands without such items. Further tests cover a second build on one object, a call
 * made to fail partway, the package binding each builder to its name, host compute matching a
 * direct build, and read_pv resolving through the package's arrays.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <memory>
#include <ranges>

#include "command_case.h"
#include "items/standard/universal.h"
#include "platform/registry.h"
#include "reference_world.h"
#include "shell/data_model.h"
#include "variable_build.h"

using namespace refhost;
using namespace command_tests;

namespace {

// The test's data item, not the host's item object.
using command_tests::Item;

// The host's command object, not the recipe's definition of the same name.
using refhost::Command;

// The response codes of the universal commands given by their numbers.
std::vector<CodeCase> codes(std::initializer_list<LONG> numbers) {
    // Each number maps to its full CodeCase. `at` throws std::out_of_range for a number missing
    // here, and that happens while `kCommands` is being initialised, before any test runs.
    static const std::map<LONG, CodeCase> kCodes = {
        {0, {0, 0, "No specific error"}},           {2, {2, 3, "Invalid selection"}},
        {5, {5, 6, "Too few data bytes received"}}, {6, {6, 6, "Field device specific error"}},
        {7, {7, 4, "In write protect mode"}},       {8, {8, 2, "Update fail"}},
        {16, {16, 4, "Access restricted"}},
    };
    std::vector<CodeCase> out;
    // The codes keep the order of the argument list, which is also the order `expectedTrace`
    // expects them to be added.
    for (LONG n : numbers) out.push_back(kCodes.at(n));
    return out;
}

// Shared by read_unique_identifier and read_unique_identifier_with_tag. `c(254)` is the one
// constant item, so `expectedTrace` traces it as a VT_I2 value instead of an item reference. The
// two items given a second argument carry the masks that the trace writes through
// IDDDataItem.Mask.
const std::vector<Item> kIdentityReply = {v("response_code"),
                                          v("device_status"),
                                          c(254),
                                          v("manufacturer_id"),
                                          v("device_type"),
                                          v("request_preambles"),
                                          v("universal_revision"),
                                          v("transmitter_revision"),
                                          v("software_revision"),
                                          v("hardware_revision", 0xF8),
                                          v("physical_signaling_code", 0x07),
                                          v("device_flags"),
                                          v("device_id")};

// With elements 1 to 4 of `dynamic_variables` referring to "pv", "sv", "tv" and "qv", whose
// members name the variables "pv.DIGITAL_UNITS" and so on.
const CommandCase kCommands[] = {
    {"read_unique_identifier",
     commandBuilder<universal::read_unique_identifier>,
     0,
     0,
     {{{}, kIdentityReply}},
     codes({0, 6, 16})},
    {"read_pv",
     commandBuilder<universal::read_pv>,
     1,
     0,
     {{{}, {v("response_code"), v("device_status"), v("pv.DIGITAL_UNITS"), v("pv.DIGITAL_VALUE")}}},
     codes({0, 6, 8, 16})},
    {"read_pv_current_and_percent_range",
     commandBuilder<universal::read_pv_current_and_percent_range>,
     2,
     0,
     {{{}, {v("response_code"), v("device_status"), v("pv.ANALOG_VALUE"), v("pv.PERCENT_RANGE")}}},
     codes({0, 6, 8, 16})},
    {"read_dynamic_variables_and_pv_current",
     commandBuilder<universal::read_dynamic_variables_and_pv_current>,
     3,
     0,
     {{{},
       {v("response_code"), v("device_status"), v("pv.ANALOG_VALUE"), v("pv.DIGITAL_UNITS"), v("pv.DIGITAL_VALUE"),
        v("sv.DIGITAL_UNITS"), v("sv.DIGITAL_VALUE"), v("tv.DIGITAL_UNITS"), v("tv.DIGITAL_VALUE"),
        v("qv.DIGITAL_UNITS"), v("qv.DIGITAL_VALUE")}}},
     codes({0, 6, 8, 16})},
    {"write_polling_address",
     commandBuilder<universal::write_polling_address>,
     6,
     1,
     {{{v("polling_address")}, {v("response_code"), v("device_status"), v("polling_address")}}},
     codes({0, 2, 5, 6, 7, 16})},
    {"read_unique_identifier_with_tag",
     commandBuilder<universal::read_unique_identifier_with_tag>,
     11,
     2,
     {{{v("tag")}, kIdentityReply}},
     codes({0, 5, 6, 16})},
    {"read_message",
     commandBuilder<universal::read_message>,
     12,
     0,
     {{{}, {v("response_code"), v("device_status"), v("message")}}},
     codes({0, 6, 16})},
    {"read_tag_descriptor_date",
     commandBuilder<universal::read_tag_descriptor_date>,
     13,
     0,
     {{{}, {v("response_code"), v("device_status"), v("tag"), v("descriptor"), v("date")}}},
     codes({0, 6, 16})},
    {"read_pv_sensor_info",
     commandBuilder<universal::read_pv_sensor_info>,
     14,
     0,
     {{{},
       {v("response_code"), v("device_status"), v("pv.SENSOR_SERIAL_NUMBER"), v("pv.SENSOR_UNITS"),
        v("pv.UPPER_SENSOR_LIMIT"), v("pv.LOWER_SENSOR_LIMIT"), v("pv.MINIMUM_SPAN")}}},
     codes({0, 6, 16})},
    {"read_pv_output_info",
     commandBuilder<universal::read_pv_output_info>,
     15,
     0,
     {{{},
       {v("response_code"), v("device_status"), v("pv.ALARM_CODE"), v("pv.TRANSFER_FUNCTION"), v("pv.RANGE_UNITS"),
        v("pv.UPPER_RANGE_VALUE"), v("pv.LOWER_RANGE_VALUE"), v("pv.DAMPING_VALUE"), v("write_protect"),
        v("private_label_distributor")}}},
     codes({0, 6, 16})},
    {"read_final_assembly_number",
     commandBuilder<universal::read_final_assembly_number>,
     16,
     0,
     {{{}, {v("response_code"), v("device_status"), v("final_assembly_number")}}},
     codes({0, 6, 16})},
    {"write_message",
     commandBuilder<universal::write_message>,
     17,
     1,
     {{{v("message")}, {v("response_code"), v("device_status"), v("message")}}},
     codes({0, 5, 6, 7, 16})},
    {"write_tag_descriptor_date",
     commandBuilder<universal::write_tag_descriptor_date>,
     18,
     1,
     {{{v("tag"), v("descriptor"), v("date")},
       {v("response_code"), v("device_status"), v("tag"), v("descriptor"), v("date")}}},
     codes({0, 5, 6, 7, 16})},
    {"write_final_assembly_number",
     commandBuilder<universal::write_final_assembly_number>,
     19,
     1,
     {{{v("final_assembly_number")}, {v("response_code"), v("device_status"), v("final_assembly_number")}}},
     codes({0, 5, 6, 7, 16})},

};

// Whether the command reads items through `dynamic_variables`.
bool resolves(const CommandCase& c) {
    // Only the reply of transaction 0 is checked, and a dot anywhere in a name counts. For
    // example, "pv.DIGITAL_UNITS" makes read_pv resolve. Five commands in `kCommands` resolve:
    // read_pv, read_pv_current_and_percent_range, read_dynamic_variables_and_pv_current,
    // read_pv_sensor_info and read_pv_output_info.
    return std::ranges::any_of(c.transactions[0].reply,
                               [](const Item& i) { return i.name.find('.') != std::string::npos; });
}

// A fixture for every command test in this file that works on a single host command.
class UniversalCommands : public CommandTest {
protected:
    void SetUp() override {
        // The base SetUp has to run first because it creates `host`, which the next line writes
        // into.
        CommandTest::SetUp();
        // The ReferenceWorld is a temporary, so the dynamic variables it adds must live in the
        // host for the builders to find them later.
        ReferenceWorld(*host).dynamicVariables();
    }
};

class UniversalCommand : public UniversalCommands, public ::testing::WithParamInterface<CommandCase> {};

// Checks the built state of every command in `kCommands`, including those whose items resolve,
// against the case and the shared code descriptions.
TEST_P(UniversalCommand, BuildsNumberOperationOneTransactionAndItsCodes) {
    ASSERT_EQ(buildCommand(*host, GetParam().builder, *command), S_OK);
    expectBuilt(*host, *command, GetParam(), kSharedDescriptions);
}

// The calls of a command whose items all name their variables directly.
std::vector<std::string> expectedTrace(const CommandCase& c) {
    // `create` records an object creation and returns its running index. That index is how later
    // lines refer to the object, as in "DDTransaction#1".
    ExpectedTrace e;
    e.call("IDDVeduCommand.Number(" + std::to_string(c.number) + ")");
    e.call("IDDVeduCommand.Operation(" + std::to_string(c.operation) + ")");
    const int transaction = e.create("DDTransaction");
    e.call("IDDTransaction.Number(0)");
    // Lists items in reverse wire order. Each item is created and filled first, and only then
    // fetched through the transaction's list getter and added with (item, 1, 0). For
    // write_polling_address's reply this means polling_address is traced first and response_code
    // last.
    auto items = [&](const char* list, const std::vector<Item>& wireOrder) {
        const int made = e.create("DDDataItemList");
        e.call(std::string("IDDTransaction.") + list + "(DDDataItemList#" + std::to_string(made) + ")");
        for (auto at = wireOrder.rbegin(); at != wireOrder.rend(); ++at) {
            const Item& i = *at;
            const int item = e.create("DDDataItem");
            // A constant item gets Type 0 and a value. Any other item gets Type 1, a fresh
            // DDItemRef initialised with the item's name, and its mask.
            if (i.constant) {
                e.call("IDDDataItem.Type(0)");
                e.call("IDDDataItem.Value(VT_I2 " + std::to_string(*i.constant) + ")");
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
    // The request list is traced before the reply list, even when the request is empty, so an
    // empty list is still created and attached.
    items("Request", c.transactions[0].request);
    items("Reply", c.transactions[0].reply);
    e.call("IDDVeduCommand.Transactions()");
    e.call("IDDTransactionList.Add(DDTransaction#" + std::to_string(transaction) + ")");
    // The list is created while this argument string is built, so its Create line comes before the
    // ResponseCodes setter line.
    e.call("IDDVeduCommand.ResponseCodes(DDResponseCodeList#" + std::to_string(e.create("DDResponseCodeList")) + ")");
    for (const CodeCase& code : c.codes) {
        const int made = e.create("DDResponseCode");
        e.call("IDDResponseCode.Code(" + std::to_string(code.code) + ")");
        e.call("IDDResponseCode.Type(" + std::to_string(code.type) + ")");
        // Every code gets its description from `kSharedDescriptions` and an empty help text.
        e.call("IDDResponseCode.Description(" + ::quoted(description(kSharedDescriptions, code.english)) + ")");
        e.call("IDDResponseCode.Help(\"\")");
        e.call("IDDVeduCommand.ResponseCodes()");
        e.call("IDDResponseCodeList.Add(DDResponseCode#" + std::to_string(made) + ")");
    }
    return e.lines;
}

// Commands whose items all name their variables directly.
class NamedItemsCommand : public UniversalCommand {};

// Compares the whole trace of a direct build. Both the order and the count of calls have to match
// exactly.
TEST_P(NamedItemsCommand, TraceFollowsTheRecipe) {
    const CommandCase& c = GetParam();
    ASSERT_EQ(buildCommand(*host, c.builder, *command), S_OK);
    EXPECT_EQ(host->trace(), expectedTrace(c));
}

// Keeps the nine commands in `kCommands` whose reply names no dotted item.
std::vector<CommandCase> namedItemsOnly() {
    std::vector<CommandCase> cases;
    std::ranges::copy_if(kCommands, std::back_inserter(cases), [](const CommandCase& c) { return !resolves(c); });
    return cases;
}

// ByName names each generated test after its case, and both suites share the `Universal` prefix.
INSTANTIATE_TEST_SUITE_P(Universal, UniversalCommand, ::testing::ValuesIn(kCommands), ByName{});
INSTANTIATE_TEST_SUITE_P(Universal, NamedItemsCommand, ::testing::ValuesIn(namedItemsOnly()), ByName{});

TEST_F(UniversalCommands, BuildingTwiceOnOneObjectAppendsASecondTransactionAndReplacesTheCodes) {
    // read_unique_identifier serves as the sample command for building twice.
    expectBuiltTwice(*host, *command, named(kCommands, "read_unique_identifier"));
}

// Makes an IDDDataItemList.Add call fail with a chosen HRESULT. The test then checks that the
// failure is returned unchanged, that the command gains no transaction and no response code list,
// and that the live object count returns to its value from before the build.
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

class UniversalCommandsInThePackage : public PackageTest {};

// Each builder in `kCommands` must be the one the package computes for the command of the same
// name.
TEST_F(UniversalCommandsInThePackage, EachBuilderIsBoundToItsName) { expectBoundToTheirNames(*host, kCommands); }

// For each command without resolved items, a direct build on the package's own command object must
// trace exactly what host compute traces for that name.
TEST_F(UniversalCommandsInThePackage, TheHostsOwnComputeGivesACleanCommand) {
    for (const CommandCase& c : namedItemsOnly()) {
        auto* cmd = host->find<Command>(from_utf8(c.name));
        ASSERT_NE(cmd, nullptr) << c.name;
        ASSERT_EQ(buildCommand(*host, c.builder, *cmd), S_OK) << c.name;
        const auto direct = host->trace();
        host->clear_trace();
        ASSERT_EQ(host->compute(KindCommand, from_utf8(c.name)), S_OK) << c.name;
        EXPECT_EQ(host->trace(), direct) << c.name;
    }
}

// Against the package's own arrays: with every dynamic variable code at 0, read_pv reads the
// members of `mass_flow`, the collection that `transmitter_variables` holds under code 0. A
// member that the collection lacks is reported as the command reports it, and nothing else is.
TEST_F(UniversalCommandsInThePackage, ReadPvResolvesThroughThePackagesArrays) {
    // Tracing is switched off so that the final check compares items and logged messages, not
    // calls.
    Host& host = *this->host;
    host.set_tracing(false);
    for (auto code :
         {u"primary_variable_code", u"secondary_variable_code", u"tertiary_variable_code", u"fourth_variable_code"})
        host.set_value(code, Variant::i2(0));
    // Computing `mass_flow` first gives its member list, which the expected reply is taken from.
    ASSERT_EQ(host.compute(KindCollection, u"mass_flow"), S_OK);
    const auto* members = impl<MemberList>(host.find<Collection>(u"mass_flow")->members);
    std::vector<std::string> missing;
    const DdSource universalDd{R"(00\\02\\0501\\UNIV5.DDL)"};
    // Returns the name referenced by the member called `name`. If the member is missing, or the
    // collection has no member list at all, it returns "(none)" and puts at the front of `missing`
    // the message that `universalDd.nothing` gives for that column. Because of the front
    // insertion, when both members are missing the DIGITAL_VALUE message comes before the
    // DIGITAL_UNITS message. That follows from the left-to-right evaluation of the braced list
    // below.
    const auto memberOfMassFlow = [&](std::u16string_view name, int column) {
        if (members)
            for (const auto& m : members->entries)
                if (impl<Member>(m)->name.view() == name) return refName(impl<Member>(m)->reference.get());
        missing.insert(missing.begin(), universalDd.nothing(668, column));
        return std::string("(none)");
    };
    const std::vector<Item> reply = {v("response_code"), v("device_status"), v(memberOfMassFlow(u"DIGITAL_UNITS", 94)),
                                     v(memberOfMassFlow(u"DIGITAL_VALUE", 132))};
    // read_pv is computed only after the variable codes are set, so its reply resolves against
    // code 0.
    ASSERT_EQ(host.compute(KindCommand, u"read_pv"), S_OK);
    const auto* cmd = host.find<Command>(u"read_pv");
    EXPECT_EQ(itemsOf(transactionsOf(*cmd).at(0)->reply), reply);
    // Only the messages for missing members may be logged, and in the order built above.
    EXPECT_EQ(loggedMessages(host), missing);
}

}  // namespace
