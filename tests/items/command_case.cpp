/*
 * Checks what a command builder made on the reference host against a table row. Built objects are
 * read back through impl<> into plain Item values, so a row's transactions and response codes
 * compare with EXPECT_EQ. Site items are first mapped through a Resolve to the name they should
 * hold, since built items never carry a site. expectedTrace replays the same row as the host calls
 * a fully resolved build records, and withoutNumbersAndInnerGetters reduces a recorded trace to
 * that form. CommandTest gives each test a host with registered classes and a command object that
 * is released before the host's teardown.
 */
#include "command_case.h"

#include <algorithm>
#include <cctype>
#include <ranges>
#include <regex>

#include "shell/com_util.h"
#include "shell/data_model.h"
#include "variable_build.h"

using namespace refhost;

namespace command_tests {

// A constant prints alone. Otherwise any site prints as array[element]. before the name, then the
// INFO and INDEX flags and a nonzero mask, so failed comparisons of Item vectors show readable
// rows.
void PrintTo(const Item& i, std::ostream* os) {
    if (i.constant) {
        *os << "constant " << *i.constant;
        return;
    }
    if (i.site) *os << i.site->array << "[" << i.site->element << "].";
    *os << i.name << (i.info ? " INFO" : "") << (i.index ? " INDEX" : "");
    if (i.mask) *os << " mask " << i.mask;
}

Item v(std::string name, LONG mask) { return {.name = std::move(name), .mask = mask}; }
Item inf(std::string name) { return {.name = std::move(name), .info = true}; }
// Sets info as well as index; no helper sets index alone.
Item idx(std::string name) { return {.name = std::move(name), .info = true, .index = true}; }
Item c(SHORT value) { return {.constant = value}; }
// Keeps the member's name and qualifiers and only adds where it is read. That name is what
// expectedItem replaces when a Resolve is given.
Item element(std::string array, std::string element, Item member, int line, int column) {
    member.site = Site{std::move(array), std::move(element), line, column};
    return member;
}

void PrintTo(const CommandCase& c, std::ostream* os) { *os << c.name; }

const Descriptions kSharedDescriptions = {
    {"No specific error",
     u"No specific error|fr|Pas d'erreur spécifique|de|Kein spez.Fehler|kt|tokuteino era-ha arimasenn"},
    {"Invalid selection", u"Invalid selection|fr|Mauvaise sélection|de|Ungültige Wahl|kt|mukouna senntakudesu"},
    {"Value was too high", u"Value was too high|fr|Val trop haute|de|Wert war zu hoch|kt|suutiga takasugimasu"},
    {"Value was too low", u"Value was too low|fr|Val trop basse|de|Wert w.z.niedrig|kt|suutiga hikusugimasu"},
    {"Too few data bytes received",
     u"Too few data bytes received|fr|Trop peu d'octets reçus|de|Zu wenig Datenbytes empfang|kt|tadasiku "
     u"tuusinnsaremasenndesita"},
    {"Field device specific error",
     u"Field device specific error|fr|Erreur spécifique instrument|de|Feldgeräte-spez.Fehler|kt|fwi-rudodebaisu era-"},
    {"In write protect mode",
     u"In write protect mode|fr|En mode protection d'écriture|de|Schreibschutz aktiv|kt|kakikomikinnsi mo-do"},
    {"Update fail", u"Update fail|fr|La mise à jour a échoué|de|Fehlerbehebung|kt|altupude-toni siltupaisimasita"},
    {"Access restricted", u"Access restricted|fr|Accès limité|de|Zugriff eingeschr|kt|siyouseigennsareteimasu"},
};

// The table's own descriptions are searched first, so a table can override a shared key. A key in
// neither records a non-fatal failure and returns an empty string, so the caller's comparison
// still runs.
std::u16string description(const Descriptions& own, const std::string& key) {
    for (const Descriptions* d : {&own, &kSharedDescriptions})
        if (auto found = d->find(key); found != d->end()) return found->second;
    ADD_FAILURE() << "no description " << key;
    return {};
}

// Constants become c(value). References keep the name refName gives, both flags and the mask. No
// Item built here ever has a site, which is why expected rows go through expectedItem first.
std::vector<Item> itemsOf(const ComPtr<IDDDataItemList>& list) {
    std::vector<Item> items;
    for (const auto& i : impl<DataItemList>(list)->entries) {
        auto* item = impl<refhost::DataItem>(i);
        if (item->type == DataItemConstant) {
            EXPECT_EQ(item->value.vt, VT_I2);
            EXPECT_FALSE(item->reference);
            items.push_back(c(item->value.iVal));
        } else {
            // Both flags must be exactly VARIANT_TRUE or VARIANT_FALSE. Any other nonzero value
            // would still read as true in the != 0 tests below, so it is caught here.
            for (VARIANT_BOOL flag : {item->is_info, item->is_index})
                EXPECT_TRUE(flag == VARIANT_FALSE || flag == VARIANT_TRUE) << flag;
            items.push_back({.name = refName(item->reference.get()),
                             .info = item->is_info != 0,
                             .index = item->is_index != 0,
                             .mask = item->mask});
        }
    }
    return items;
}

// The checks run on every item before keep filters it, so items a test does not follow must still
// be unmasked references.
std::vector<std::string> namesOf(const ComPtr<IDDDataItemList>& list, const Keep& keep) {
    std::vector<std::string> out;
    for (const Item& i : itemsOf(list)) {
        EXPECT_FALSE(i.constant) << i.name;
        EXPECT_EQ(i.mask, 0) << i.name;
        if (!keep || keep(i)) out.push_back(i.name);
    }
    return out;
}

// Only the first transaction's names are compared. The response codes are checked to be present,
// not their contents.
void expectResolved(const Host& host, const refhost::Command& command, const std::vector<std::string>& request,
                    const std::vector<std::string>& reply, const std::vector<std::string>& messages, const Keep& keep) {
    const auto transactions = transactionsOf(command);
    // Stops here so that transactions[0] below is never read from an empty vector.
    ASSERT_FALSE(transactions.empty());
    EXPECT_EQ(namesOf(transactions[0]->request, keep), request);
    EXPECT_EQ(namesOf(transactions[0]->reply, keep), reply);
    EXPECT_EQ(loggedMessages(host), messages);
    EXPECT_FALSE(impl<ResponseCodeList>(command.response_codes)->entries.empty());
}

std::vector<refhost::Transaction*> transactionsOf(const refhost::Command& command) {
    std::vector<refhost::Transaction*> out;
    for (const auto& t : impl<TransactionList>(command.transactions)->entries)
        out.push_back(impl<refhost::Transaction>(t));
    return out;
}

// A wrong count records a failure and continues. With no transactions at all, at(0) then throws
// std::out_of_range.
refhost::Transaction& onlyTransaction(const refhost::Command& command) {
    const auto transactions = transactionsOf(command);
    EXPECT_EQ(transactions.size(), 1u);
    return *transactions.at(0);
}

// An item without a site, or any item when no Resolve is given, is expected exactly as written.
// Otherwise the resolved name replaces the written one and the site is dropped. For example, a
// resolver that returns "di1_state" turns element("di_setup", "di_index", v("DISCRETE_STATE"), …)
// into v("di1_state").
Item expectedItem(const Item& item, const Resolve& resolve) {
    if (!item.site || !resolve) return item;
    return {
        .name = resolve(item), .info = item.info, .index = item.index, .mask = item.mask, .constant = item.constant};
}

namespace {

std::vector<Item> expectedItems(const std::vector<Item>& items, const Resolve& resolve) {
    std::vector<Item> out;
    for (const Item& i : items) out.push_back(expectedItem(i, resolve));
    return out;
}

// Transaction i must carry firstTransaction + i. With firstTransaction 3 and two rows, the numbers
// are 3 and 4.
void expectTransactions(std::span<refhost::Transaction* const> transactions, const CommandCase& c,
                        const Resolve& resolve) {
    const auto& cases = c.transactions;
    ASSERT_EQ(transactions.size(), cases.size());
    for (std::size_t i = 0; i < transactions.size(); ++i) {
        auto* t = transactions[i];
        EXPECT_EQ(t->number, c.firstTransaction + LONG(i));
        // Asserted before itemsOf reads the list, which it would otherwise dereference when null.
        ASSERT_TRUE(t->request) << "the request list is installed, also when empty";
        EXPECT_EQ(itemsOf(t->request), expectedItems(cases[i].request, resolve)) << "transaction " << i;
        EXPECT_EQ(itemsOf(t->reply), expectedItems(cases[i].reply, resolve)) << "transaction " << i;
    }
}

}  // namespace

void expectBuilt(const Host& host, const refhost::Command& command, const CommandCase& c,
                 const Descriptions& descriptions, const Resolve& resolve) {
    EXPECT_EQ(command.number, c.number);
    EXPECT_EQ(command.operation, c.operation);
    expectTransactions(transactionsOf(command), c, resolve);
    const auto& codes = impl<ResponseCodeList>(command.response_codes)->entries;
    ASSERT_EQ(codes.size(), c.codes.size());
    for (std::size_t i = 0; i < codes.size(); ++i) {
        auto* code = impl<refhost::ResponseCode>(codes[i]);
        const CodeCase& expected = c.codes[i];
        EXPECT_EQ(code->code, expected.code) << i;
        EXPECT_EQ(code->type, expected.type) << expected.code;
        // Both sides are converted to UTF-8 so that a mismatch prints readably. The key is the
        // row's English text, looked up as description() does.
        EXPECT_EQ(to_utf8(code->description.view()), to_utf8(description(descriptions, expected.english)))
            << expected.code;
        // Help must be a non-null empty string, not just empty.
        EXPECT_FALSE(code->help.is_null());
        EXPECT_EQ(code->help.view(), u"");
    }
    // Any message in the error log fails the row, even when every item matched.
    EXPECT_EQ(loggedMessages(host), std::vector<std::string>{});
}

// A second build on the same command appends: the transactions double and each half must match the
// row, both numbered from firstTransaction. The response codes end up in a new list object holding
// only the row's codes.
void expectBuiltTwice(Host& host, refhost::Command& command, const CommandCase& c, const Resolve& resolve) {
    ASSERT_EQ(buildCommand(host, c.builder, command), S_OK);
    // Kept so that the second build can be shown to install a new code list rather than add to
    // this one.
    const auto firstCodes = command.response_codes;
    ASSERT_EQ(buildCommand(host, c.builder, command), S_OK);
    const auto transactions = transactionsOf(command);
    ASSERT_EQ(transactions.size(), 2 * c.transactions.size());
    const auto half = transactions.begin() + std::ptrdiff_t(c.transactions.size());
    expectTransactions({transactions.begin(), half}, c, resolve);
    expectTransactions({half, transactions.end()}, c, resolve);
    EXPECT_NE(command.response_codes, firstCodes);
    EXPECT_EQ(impl<ResponseCodeList>(command.response_codes)->entries.size(), c.codes.size());
}

// Each row is looked up in the host by its name and computed. Number, operation and code count are
// then compared, but the items of each list are only counted.
void expectBoundToTheirNames(Host& host, std::span<const CommandCase> cases) {
    for (const CommandCase& c : cases) {
        auto* cmd = host.find<refhost::Command>(from_utf8(c.name));
        ASSERT_NE(cmd, nullptr) << c.name;
        ASSERT_EQ(host.compute(KindCommand, from_utf8(c.name)), S_OK) << c.name;
        EXPECT_EQ(cmd->number, c.number) << c.name;
        EXPECT_EQ(cmd->operation, c.operation) << c.name;
        const auto transactions = transactionsOf(*cmd);
        ASSERT_EQ(transactions.size(), c.transactions.size()) << c.name;
        for (std::size_t i = 0; i < transactions.size(); ++i) {
            EXPECT_EQ(impl<DataItemList>(transactions[i]->request)->entries.size(), c.transactions[i].request.size())
                << c.name;
            EXPECT_EQ(impl<DataItemList>(transactions[i]->reply)->entries.size(), c.transactions[i].reply.size())
                << c.name;
        }
        EXPECT_EQ(impl<ResponseCodeList>(cmd->response_codes)->entries.size(), c.codes.size()) << c.name;
    }
}

// Transactions follow in order from firstTransaction, and each is added to the command only after
// both of its lists are filled. The response code list is installed before any code is added to
// it.
std::vector<std::string> expectedTrace(const CommandCase& c, const Descriptions& descriptions,
                                       const IndexShown& index) {
    std::vector<std::string> e;
    e.push_back("IDDVeduCommand.Number(" + std::to_string(c.number) + ")");
    e.push_back("IDDVeduCommand.Operation(" + std::to_string(c.operation) + ")");
    // A list is created and installed on the transaction before any item. Items are expected last
    // first, as the recipe test's trace shows b created before a.
    const auto items = [&](const std::string& list, const std::vector<Item>& wireOrder) {
        e.push_back("Create(DDDataItemList)#");
        e.push_back("IDDTransaction." + list + "(DDDataItemList#)");
        for (auto at = wireOrder.rbegin(); at != wireOrder.rend(); ++at) {
            const Item& i = *at;
            e.push_back("Create(DDDataItem)#");
            if (i.constant) {
                e.push_back("IDDDataItem.Type(0)");
                e.push_back("IDDDataItem.Value(VT_I2 " + std::to_string(*i.constant) + ")");
            } else {
                e.push_back("IDDDataItem.Type(1)");
                e.push_back("Create(DDItemRef)#");
                if (!i.site) {
                    e.push_back("IDDItemRef.Init(\"" + i.name + "\", 0)");
                } else {
                    const Site& site = *i.site;
                    // A site reference starts from the array name, initialised with 8 where a
                    // plain name uses 0.
                    e.push_back("IDDItemRef.Init(\"" + site.array + "\", 8)");
                    e.push_back("IKernel.GetArray(DDItemRef#)");
                    std::string shown = "VT_I2 " + site.element;
                    // An element whose first character is a digit is a literal index, shown as
                    // "VT_I2 7" for element "7". Otherwise the element names a variable whose
                    // value is read, and index(site) gives how it is shown.
                    if (!std::isdigit(static_cast<unsigned char>(site.element[0]))) {
                        e.push_back("Create(DDItemRef)#");
                        e.push_back("IDDItemRef.Init(\"" + site.element + "\", 0)");
                        e.push_back("IKernel.GetVariable(DDItemRef#)");
                        e.push_back("IDDVariable.Value()");
                        shown = index(site);
                    }
                    e.push_back("IKernel.GetArrayElement(DDArray#, " + shown + ")");
                    // An empty member name means the element itself is the reference, so no member
                    // lookup and no kind test are expected.
                    if (!i.name.empty()) {
                        e.push_back("IKernel.GetCollectionMember(DDItemCollection#, VT_BSTR \"" + i.name + "\")");
                        e.push_back("IDDItemRef.Kind()");
                    }
                }
                e.push_back("IDDDataItem.Reference(DDItemRef#)");
                e.push_back("IDDDataItem.Mask(" + std::to_string(i.mask) + ")");
                if (i.info) e.push_back("IDDDataItem.IsInfo(true)");
                if (i.index) e.push_back("IDDDataItem.IsIndex(true)");
            }
            e.push_back("IDDTransaction." + list + "()");
            e.push_back("IDDDataItemList.Add(DDDataItem#, 1, 0)");
        }
    };
    for (std::size_t t = 0; t < c.transactions.size(); ++t) {
        e.push_back("Create(DDTransaction)#");
        e.push_back("IDDTransaction.Number(" + std::to_string(c.firstTransaction + LONG(t)) + ")");
        items("Request", c.transactions[t].request);
        items("Reply", c.transactions[t].reply);
        e.push_back("IDDVeduCommand.Transactions()");
        e.push_back("IDDTransactionList.Add(DDTransaction#)");
    }
    e.push_back("Create(DDResponseCodeList)#");
    e.push_back("IDDVeduCommand.ResponseCodes(DDResponseCodeList#)");
    for (const CodeCase& code : c.codes) {
        e.push_back("Create(DDResponseCode)#");
        e.push_back("IDDResponseCode.Code(" + std::to_string(code.code) + ")");
        e.push_back("IDDResponseCode.Type(" + std::to_string(code.type) + ")");
        e.push_back("IDDResponseCode.Description(" + ::quoted(description(descriptions, code.english)) + ")");
        e.push_back("IDDResponseCode.Help(\"\")");
        e.push_back("IDDVeduCommand.ResponseCodes()");
        e.push_back("IDDResponseCodeList.Add(DDResponseCode#)");
    }
    return e;
}

// Lines starting with "> ", "IDDArray.Item(" or "IDDItem." are dropped. Every #number then becomes
// #, so "Create(DDDataItem)#12" becomes "Create(DDDataItem)#" and traces with different object
// counts compare.
std::vector<std::string> withoutNumbersAndInnerGetters(const std::vector<std::string>& trace) {
    // Static, so the pattern is compiled once across all calls.
    static const std::regex number("#[0-9]+");
    std::vector<std::string> out;
    for (const auto& line : trace) {
        if (line.starts_with("> ") || line.starts_with("IDDArray.Item(") || line.starts_with("IDDItem.")) continue;
        out.push_back(std::regex_replace(line, number, "#"));
    }
    return out;
}

// A missing name records a failure and returns the first row so the caller can carry on.
const CommandCase& named(std::span<const CommandCase> cases, std::string_view name) {
    const auto found = std::ranges::find(cases, name, [](const CommandCase& c) { return std::string_view(c.name); });
    EXPECT_NE(found, cases.end()) << name;
    return found != cases.end() ? *found : cases.front();
}

// Each text is repeated in place: {"a", "b"} gives a, a, b, b.
std::vector<std::string> twice(std::initializer_list<std::string> texts) {
    std::vector<std::string> out;
    for (const auto& t : texts) out.insert(out.end(), 2, t);
    return out;
}

}  // namespace command_tests

// The classes must be registered before a command object can be made on the host.
void CommandTest::SetUp() {
    ASSERT_EQ(host->register_classes(), S_OK);
    command = make_com<refhost::Command>(*host);
}

// The command is released first so that it is no longer alive when the base teardown runs.
void CommandTest::TearDown() {
    command = nullptr;
    HostTest::TearDown();
}
