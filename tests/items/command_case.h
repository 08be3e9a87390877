// Command tests as tables: each row one command with its number, operation, transactions and
// response codes, checked against what its builder made on the reference host.
//
// A table of commands needs its rows, the descriptions of its own codes (kSharedDescriptions
// holds those every subsystem uses) and one parameterised test:
//
//     class MyCommand : public CommandTest, public ::testing::WithParamInterface<CommandCase> {};
//     TEST_P(MyCommand, BuildsNumberOperationTransactionsAndCodes) {
//         ASSERT_EQ(buildCommand(*host, GetParam().builder, *command), S_OK);
//         expectBuilt(*host, *command, GetParam(), kDescriptions);
//     }
//     INSTANTIATE_TEST_SUITE_P(Mine, MyCommand, ::testing::ValuesIn(kCommands), ByName{});
//     TEST_F(PackageTest, MyCommandsAreBoundToTheirNames) { expectBoundToTheirNames(*host, kCommands); }
//
// Items: v("name"), v("unit_code", 255) with a mask, inf("name") (INFO), idx("name") (INFO and
// INDEX), c(250) a constant. An item read through an array element names in the test's world
// the variable its member refers to: v("mass_flow_hzfreq"), or element(...) with a Resolve that
// gives the name. What failed references report goes to the error log in build order (the
// request's items last first, then the reply's): compare messages() with DdSource texts,
// twice(...) where each is reported twice; a ResolutionCase table and expectResolved do that
// for worlds that each row lays out.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "reference_world.h"
#include "refhost/objects.h"
#include "shell/dispatch.h"
#include "tests/support/host_test.h"
#include "tests/support/package_test.h"

namespace command_tests {

// Where an item's reference is resolved: a member of the collection that an element of the
// array refers to, the element given by a constant or by the variable holding the index, and
// the reference's position in its DD source.
struct Site {
    std::string array;
    std::string element;
    int line = 0, column = 0;
    friend bool operator==(const Site&, const Site&) = default;
};

// A data item as the tests write it: a variable by name with its qualifiers and mask, or a
// constant; a member read through an array element also with its site.
struct Item {
    std::string name{};
    bool info = false;
    bool index = false;
    LONG mask = 0;
    std::optional<SHORT> constant{};
    std::optional<Site> site{};
    friend bool operator==(const Item&, const Item&) = default;
    friend void PrintTo(const Item& i, std::ostream* os);
};
Item v(std::string name, LONG mask = 0);
Item inf(std::string name);
Item idx(std::string name);  // INFO and INDEX
Item c(SHORT value);
// The member (with its qualifiers) of the element of the array, read at line and column.
Item element(std::string array, std::string element, Item member, int line, int column);

struct TransactionCase {
    std::vector<Item> request;
    std::vector<Item> reply;
};
struct CodeCase {
    LONG code;
    LONG type;
    std::string english;  // the key of the description, "<English>|<command>" where one English text has two
};
struct CommandCase {
    const char* name;
    shell::CmdBuilder builder;
    LONG number;
    LONG operation;
    std::vector<TransactionCase> transactions;  // numbered firstTransaction, and on
    std::vector<CodeCase> codes;
    LONG firstTransaction = 0;
};
void PrintTo(const CommandCase& c, std::ostream* os);

// The test names of a parameterised table: each row's name.
struct ByName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return info.param.name;
    }
};

// Each description as the host receives it, every language, by the English text of its code.
using Descriptions = std::map<std::string, std::u16string>;
// Those that the commands of every subsystem share, "No specific error" and the like.
extern const Descriptions kSharedDescriptions;
// The description under the key, in a table's own descriptions or else the shared ones (a test
// failure and empty if in neither).
std::u16string description(const Descriptions& own, const std::string& key);

// The items of a list as built; each item's flags are checked to be proper booleans, each
// constant to be a VT_I2 without a reference.
std::vector<Item> itemsOf(const ComPtr<IDDDataItemList>& list);
// Which items a test follows (without it, all).
using Keep = std::function<bool(const Item&)>;
// The names that the references of a list hold, "(none)" for an empty one, of the items kept;
// each item is checked to be a reference without a mask.
std::vector<std::string> namesOf(const ComPtr<IDDDataItemList>& list, const Keep& keep = {});
// The transactions of a command, in order.
std::vector<refhost::Transaction*> transactionsOf(const refhost::Command& command);
// The only transaction of a command (a test failure if it has another number of them).
refhost::Transaction& onlyTransaction(const refhost::Command& command);

// The name a site item holds once resolved in the test's world; without it, an item with a
// site is expected as written.
using Resolve = std::function<std::string(const Item&)>;
// An item as it is expected built: the resolved name, without its site.
Item expectedItem(const Item& item, const Resolve& resolve = {});

// Number, operation, the transactions numbered on from the first with their items, the codes in order
// with type, description and an empty help, and nothing in the error log.
void expectBuilt(const refhost::Host& host, const refhost::Command& command, const CommandCase& c,
                 const Descriptions& descriptions, const Resolve& resolve = {});

// Built twice on one object, a command has its transactions twice, the codes replaced.
void expectBuiltTwice(refhost::Host& host, refhost::Command& command, const CommandCase& c,
                      const Resolve& resolve = {});

// In the package loaded into the host (a PackageTest's), each command computed by its name has
// the number, the operation, the transactions with as many items and the codes of its row.
void expectBoundToTheirNames(refhost::Host& host, std::span<const CommandCase> cases);

// The index value that a site's index variable holds, as the trace shows it ("VT_I2 7").
using IndexShown = std::function<std::string(const Site&)>;
// The host calls of a build whose references are all found, object numbers written "#", without
// the getters inside a resolution that the resolver's own tests follow: a site whose element is
// a number reads no variable; a site without a member name is the element itself, not
// kind-tested.
std::vector<std::string> expectedTrace(const CommandCase& c, const Descriptions& descriptions,
                                       const IndexShown& index = {});
// A trace as expectedTrace writes it.
std::vector<std::string> withoutNumbersAndInnerGetters(const std::vector<std::string>& trace);

// A command built in a world that the row lays out: the names that the references of its first
// transaction hold, and what the build reported, in order.
template <class World>
struct ResolutionCase {
    const char* name;
    shell::CmdBuilder builder;
    World world;
    std::vector<std::string> request;
    std::vector<std::string> reply;
    std::vector<std::string> messages;
    friend void PrintTo(const ResolutionCase& c, std::ostream* os) { *os << c.name; }
};

// The names of the kept items of the command's first transaction, the error log's messages and
// response codes installed, as the row has them.
void expectResolved(const refhost::Host& host, const refhost::Command& command, const std::vector<std::string>& request,
                    const std::vector<std::string>& reply, const std::vector<std::string>& messages,
                    const Keep& keep = {});
template <class World>
void expectResolved(const refhost::Host& host, const refhost::Command& command, const ResolutionCase<World>& c,
                    const Keep& keep = {}) {
    expectResolved(host, command, c.request, c.reply, c.messages, keep);
}

// The row of the table with that name (a test failure if none).
const CommandCase& named(std::span<const CommandCase> cases, std::string_view name);

// Each text twice, in order: what a reference reports when its array has no such element.
std::vector<std::string> twice(std::initializer_list<std::string> texts);

// The items of the device's inputs, outputs and tertiary variable, as the package's arrays and
// collections name them; a table that needs more derives from it.
struct DeviceWorld : ReferenceWorld {
    using ReferenceWorld::ReferenceWorld;

    // A collection with its members, each naming a variable registered with it.
    void withVariables(std::u16string_view name, std::initializer_list<MemberDef> members) {
        for (const MemberDef& m : members)
            if (m.kind == KindVariable) variable(m.item);
        collection(name, members);
    }
    void tertiary() {
        withVariables(u"mass_flow", {{u"HZFREQ", u"mass_flow_hzfreq"},
                                     {u"DIGITAL_UNITS", u"mass_flow_digital_units"},
                                     {u"HZRATE", u"mass_flow_hzrate"},
                                     {u"PULSES_UNIT", u"mass_flow_p_u"},
                                     {u"UNITS_PULSE", u"mass_flow_u_p"}});
        array(u"dynamic_variables", {{3, u"mass_flow"}});
    }
    void inputs() {
        withVariables(u"di_1_setup", {{u"DISCRETE_STATE", u"di1_state"}, {u"POLARITY", u"di1_polarity"}});
        withVariables(u"di_2_setup", {{u"DISCRETE_STATE", u"di2_state"}, {u"POLARITY", u"di2_polarity"}});
        array(u"di_setup", {{0, u"di_1_setup"}, {1, u"di_2_setup"}});
        variable(u"di_index");
    }
    void outputs() {
        for (const std::u16string n : {u"1", u"2", u"3"})
            withVariables(u"do_" + n + u"_setup", {{u"ASSIGNMENT", u"do" + n + u"_assignment"},
                                                   {u"DISCRETE_STATE", u"do" + n + u"_state"},
                                                   {u"POLARITY", u"do" + n + u"_polarity"},
                                                   {u"FAULT", u"do" + n + u"_FaultIndication"}});
        array(u"do_setup", {{0, u"do_1_setup"}, {1, u"do_2_setup"}, {2, u"do_3_setup"}});
        variable(u"do_index");
    }
    void everything() {
        tertiary();
        inputs();
        outputs();
    }
};

}  // namespace command_tests

// A host of its own with its classes registered, and a command object not registered with it;
// once the host is gone, no host object may be left alive.
class CommandTest : public HostTest {
protected:
    void SetUp() override;
    void TearDown() override;
    std::vector<std::string> messages() const { return loggedMessages(*host); }

    ComPtr<refhost::Command> command;
};
