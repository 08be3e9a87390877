/*
 * Checks the name lookup and routing used to compute item attributes. A NameIndex maps a name to
 * its position in a name table, and a BoundTable over that index holds a builder for each bound
 * position. shell::dispatch_attrs looks up the host's name and runs the builder bound there on the
 * host object; otherwise it answers the object as it came. A small table covers exact matching,
 * while the real catalogue tables cover positions and kinds. binding_faults checks that every
 * subsystem binding names a catalogue item of its kind, once, with a function.
 */
#include "shell/dispatch.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "catalogue/names.h"
#include "items/bindings.h"
#include "refhost/objects.h"
#include "shell/com_util.h"
#include "tests/support/host_test.h"

namespace {

using namespace refhost;
using shell::BoundTable;
using Lines = std::vector<std::string>;

constexpr HRESULT kFailure = E_ACCESSDENIED;

class AttributeDispatch : public HostTest {};
class CatalogueIndex : public HostTest {};
using shell::MenuBuilder;
using shell::NameIndex;

// A name as the host passes it: null, or a string of exactly these code units.
struct Name {
    // nullopt stands for a null BSTR, which is distinct from an empty string.
    std::optional<std::u16string> text;
    Bstr bstr() const { return text ? Bstr(*text) : Bstr(); }
};

struct NameCase {
    const char* what;
    Name name;
    // The position whose builder is expected to run.
    int expected;  // position reached, -1 for none
};

// Small table: prefixes, capitals, and a name with no builder bound.
constexpr std::array<std::u16string_view, 5> kNames{u"mass_flow", u"mass_flow_sv", u"pv_range", u"Process_Code", u"xy"};
// Built at compile time from kNames.
constexpr NameIndex kIndex(kNames);

// Positions of the builders that ran, in order. Every build instantiation shares it, and it is
// cleared before each case.
std::vector<int> built;

// One builder per position: it records the position, sets the label through the host, and answers
// the same object.
template <int Position>
ComPtr<IDDMenu> build(ComPtr<IKernel>, ComPtr<IComponentModel>, IDDMenu** Obj) {
    built.push_back(Position);
    check((*Obj)->put_Label(Bstr(u"built").get()));
    return ComPtr<IDDMenu>(*Obj);
}

// Sets a label first, so a partial effect exists, then throws.
ComPtr<IDDMenu> build_and_fail(ComPtr<IKernel>, ComPtr<IComponentModel>, IDDMenu** Obj) {
    check((*Obj)->put_Label(Bstr(u"partly").get()));
    throw ComError{kFailure};
}

// Process_Code at position 3 is left unbound, so its name is found but reaches no builder.
constexpr shell::Binding<MenuBuilder> kBindings[] = {
    {u"mass_flow", build<0>}, {u"mass_flow_sv", build<1>}, {u"pv_range", build<2>}, {u"xy", build<4>}};

// Matching is exact over all code units: case and blanks count. "xy" with a trailing null unit
// (length 3) does not match "xy", so the length is taken from the string, not from its first null.
const NameCase kSmallTableCases[] = {
    {"first", {u"mass_flow"}, 0},
    {"last", {u"xy"}, 4},
    {"longer name sharing a prefix", {u"mass_flow_sv"}, 1},
    {"prefix of a name", {u"mass_flo"}, -1},
    {"name followed by more", {u"pv_range_x"}, -1},
    {"one letter in the other case", {u"Mass_flow"}, -1},
    {"capital made small", {u"process_Code"}, -1},
    {"leading blank", {u" mass_flow"}, -1},
    {"trailing blank", {u"mass_flow "}, -1},
    {"embedded null unit", {std::u16string(u"xy\0", 3)}, -1},
    {"empty", {u""}, -1},
    {"null", {std::nullopt}, -1},
    {"name of another kind", {u"root_menu"}, -1},
    {"bound to nothing", {u"Process_Code"}, -1},
};

TEST_F(AttributeDispatch, ReachesOnlyTheBuilderOfTheExactName) {
    BoundTable<MenuBuilder, kNames.size()> table(kIndex);
    table.bind(kBindings);
    for (const NameCase& c : kSmallTableCases) {
        SCOPED_TRACE(c.what);
        built.clear();
        auto item = make_com<Menu>(*host);
        host->clear_trace();
        IDDMenu* obj = item.get();
        obj->AddRef();
        Bstr name = c.name.bstr();

        // Kernel and component model are null; the builders here ignore them.
        ComPtr<IDDMenu> result = shell::dispatch_attrs(table, nullptr, nullptr, name.ref(), &obj);

        // Whether or not a builder ran, obj still points at the object passed in, and the answer
        // is that object.
        EXPECT_EQ(obj, static_cast<IDDMenu*>(item.get()));
        EXPECT_EQ(result.get(), obj);
        if (c.expected < 0) {
            EXPECT_TRUE(built.empty());
            EXPECT_EQ(item->label.view(), u"");
            // An unmatched name makes no host call at all.
            EXPECT_TRUE(host->trace().empty()) << host->trace_text();
        } else {
            EXPECT_EQ(built, std::vector<int>{c.expected});
            EXPECT_EQ(item->label.view(), u"built");
            // The builder's Label call is the only host call.
            EXPECT_EQ(host->trace(), Lines{"IDDMenu.Label(\"built\")"});
        }
        obj->Release();
    }
}

TEST_F(AttributeDispatch, LeavesANullObjectNullWhenNothingMatches) {
    BoundTable<MenuBuilder, kNames.size()> table(kIndex);
    table.bind(kBindings);
    IDDMenu* obj = nullptr;
    Bstr name(u"no_such_menu");
    EXPECT_EQ(shell::dispatch_attrs(table, nullptr, nullptr, name.ref(), &obj).get(), nullptr);
    EXPECT_EQ(obj, nullptr);
}

TEST_F(AttributeDispatch, ABuildersFailurePassesThroughAndKeepsWhatItSet) {
    constexpr shell::Binding<MenuBuilder> failing[] = {{u"pv_range", build_and_fail}};
    BoundTable<MenuBuilder, kNames.size()> table(kIndex);
    table.bind(failing);
    auto item = make_com<Menu>(*host);
    host->clear_trace();
    IDDMenu* obj = item.get();
    Bstr name(u"pv_range");
    // The builder's failure comes out of dispatch_attrs unchanged as kFailure.
    EXPECT_EQ(shell::boundary([&] { shell::dispatch_attrs(table, nullptr, nullptr, name.ref(), &obj); }), kFailure);
    EXPECT_EQ(obj, static_cast<IDDMenu*>(item.get()));
    // What the builder set before failing stays set.
    EXPECT_EQ(item->label.view(), u"partly");
    EXPECT_EQ(host->trace(), Lines{"IDDMenu.Label(\"partly\")"});
}

// The catalogue's name tables, with the kind each serves.
struct Table {
    const char* kind;
    std::span<const std::u16string_view> names;
    // Position of a name, or SIZE_MAX for none.
    std::size_t (*find)(std::u16string_view);
};

template <const auto& Names>
std::size_t find_in(std::u16string_view name) {
    // One index per table, built at compile time for each Names.
    static constexpr NameIndex index(Names);
    const std::size_t i = index.find(name);
    // npos is mapped to SIZE_MAX, so every table reports a miss the same way.
    return i == index.npos ? SIZE_MAX : i;
}

const Table kTables[] = {
    {"variable", catalogue::kVariableNames, find_in<catalogue::kVariableNames>},
    {"command", catalogue::kCommandNames, find_in<catalogue::kCommandNames>},
    {"menu", catalogue::kMenuNames, find_in<catalogue::kMenuNames>},
    {"edit display", catalogue::kEditDisplayNames, find_in<catalogue::kEditDisplayNames>},
    {"method", catalogue::kMethodNames, find_in<catalogue::kMethodNames>},
    {"refresh relation", catalogue::kRefreshRelationNames, find_in<catalogue::kRefreshRelationNames>},
    {"unit relation", catalogue::kUnitRelationNames, find_in<catalogue::kUnitRelationNames>},
    {"write-as-one relation", catalogue::kWriteAsOneRelationNames, find_in<catalogue::kWriteAsOneRelationNames>},
    {"array", catalogue::kArrayNames, find_in<catalogue::kArrayNames>},
    {"collection", catalogue::kCollectionNames, find_in<catalogue::kCollectionNames>},
};

TEST_F(CatalogueIndex, FindsEveryNameAtItsCataloguePositionAndNoOtherKindsName) {
    for (const Table& table : kTables) {
        SCOPED_TRACE(table.kind);
        // Each name is found at its own position, so no equal name stands earlier in its table.
        for (std::size_t i = 0; i < table.names.size(); ++i) EXPECT_EQ(table.find(table.names[i]), i);
        for (const Table& other : kTables)
            if (&other != &table) {
                // No name of one kind appears in another kind's table, so a name alone decides its
                // kind.
                for (std::u16string_view name : other.names) EXPECT_EQ(table.find(name), SIZE_MAX);
            }
    }
}

TEST_F(CatalogueIndex, FindsNothingForNearMisses) {
    // Names that match no table: some change one letter's case, add a blank, drop a separator or
    // add a suffix, and one is empty.
    const std::u16string_view misses[] = {
        u"Unique_device_type_code",
        u"alarm_screen_password_enablE",
        u"operatingmode",
        u" root_menu",
        u"modbus_data ",
        u"pv_range_",
        u"scaled_dac_trim_ao",
        u"write_simulation_params_density",
        u"Warning_message",
        u"",
        u"d1",
    };
    for (const Table& table : kTables)
        for (std::u16string_view name : misses) EXPECT_EQ(table.find(name), SIZE_MAX) << table.kind;
}

// The real variable and collection tables dispatch like the small one: a host object of class
// HostClass, as interface I, gets its label from the builder reached.
template <class I, class HostClass>
bool dispatched(Host& host, std::u16string_view name, const auto& table) {
    auto item = make_com<HostClass>(host);
    I* obj = item.get();
    Bstr request(name);
    shell::dispatch_attrs(table, nullptr, nullptr, request.ref(), &obj);
    return item->label.view() == u"built";
}

template <class Item>
ComPtr<Item> mark_built(ComPtr<IKernel>, ComPtr<IComponentModel>, Item** Obj) {
    check((*Obj)->put_Label(Bstr(u"built").get()));
    return ComPtr<Item>(*Obj);
}

TEST_F(CatalogueIndex, RoutesFirstLastAndPrefixSharingNamesOfTheRealTables) {
    static constexpr NameIndex variables(catalogue::kVariableNames);
    static constexpr NameIndex collections(catalogue::kCollectionNames);
    constexpr shell::Binding<shell::VarBuilder> var_bindings[] = {
        {u"unique_device_type_code", mark_built<IDDVariable>},
        {u"alarm_screen_password_enable", mark_built<IDDVariable>},
        {u"xmtr_specific_status_1", mark_built<IDDVariable>},
    };
    constexpr shell::Binding<shell::CollectionBuilder> coll_bindings[] = {
        {u"mass_flow", mark_built<IDDItemCollection>}};
    BoundTable<shell::VarBuilder, catalogue::kVariableNames.size()> var_table(variables);
    var_table.bind(var_bindings);
    BoundTable<shell::CollectionBuilder, catalogue::kCollectionNames.size()> coll_table(collections);
    coll_table.bind(coll_bindings);
    auto variable = [&](std::u16string_view name) { return dispatched<IDDVariable, Variable>(*host, name, var_table); };
    auto collection = [&](std::u16string_view name) {
        return dispatched<IDDItemCollection, Collection>(*host, name, coll_table);
    };

    // The first variable and two other bound variables each reach their builder.
    EXPECT_TRUE(variable(u"unique_device_type_code"));
    EXPECT_TRUE(variable(u"alarm_screen_password_enable"));
    EXPECT_TRUE(variable(u"xmtr_specific_status_1"));
    // A longer name that starts with a bound name is not routed to it.
    EXPECT_FALSE(variable(u"xmtr_specific_status_10"));
    // A collection name reaches nothing in the variable table, while it does reach a builder in
    // the collection table.
    EXPECT_FALSE(variable(u"mass_flow"));
    EXPECT_TRUE(collection(u"mass_flow"));
    EXPECT_FALSE(collection(u"mass_flow_sv"));
    EXPECT_FALSE(collection(u"Mass_flow"));
}

// Every bound name is a catalogue name of its kind, bound once.
template <class Fn>
void collect_faults(std::span<const items::SubsystemBindings* const> subsystems,
                    items::Bindings<Fn> items::SubsystemBindings::*kind, std::size_t (*find)(std::u16string_view),
                    const char* what, std::vector<std::string>& faults) {
    // One set per kind across all subsystems, so a name bound in two subsystems is reported as
    // bound twice.
    std::set<std::u16string_view> bound;
    for (const items::SubsystemBindings* subsystem : subsystems)
        for (const shell::Binding<Fn>& b : subsystem->*kind) {
            // Each binding can add up to three faults, checked independently.
            if (find(b.name) == SIZE_MAX)
                faults.push_back(std::string(what) + " not in the catalogue: " + to_utf8(b.name));
            if (!bound.insert(b.name).second) faults.push_back(std::string(what) + " bound twice: " + to_utf8(b.name));
            if (!b.fn) faults.push_back(std::string(what) + " bound to nothing: " + to_utf8(b.name));
        }
}

std::vector<std::string> binding_faults(std::span<const items::SubsystemBindings* const> subsystems) {
    using S = items::SubsystemBindings;
    std::vector<std::string> faults;
    collect_faults(subsystems, &S::variables, find_in<catalogue::kVariableNames>, "variable", faults);
    collect_faults(subsystems, &S::commands, find_in<catalogue::kCommandNames>, "command", faults);
    collect_faults(subsystems, &S::menus, find_in<catalogue::kMenuNames>, "menu", faults);
    collect_faults(subsystems, &S::edit_displays, find_in<catalogue::kEditDisplayNames>, "edit display", faults);
    collect_faults(subsystems, &S::methods, find_in<catalogue::kMethodNames>, "method", faults);
    // Method bodies are checked against the method names but in a set of their own, so a method
    // may carry both an attribute binding and a body binding.
    collect_faults(subsystems, &S::method_bodies, find_in<catalogue::kMethodNames>, "method body", faults);
    collect_faults(subsystems, &S::refresh_relations, find_in<catalogue::kRefreshRelationNames>, "refresh relation",
                   faults);
    collect_faults(subsystems, &S::unit_relations, find_in<catalogue::kUnitRelationNames>, "unit relation", faults);
    collect_faults(subsystems, &S::write_as_one_relations, find_in<catalogue::kWriteAsOneRelationNames>,
                   "write-as-one relation", faults);
    collect_faults(subsystems, &S::arrays, find_in<catalogue::kArrayNames>, "array", faults);
    collect_faults(subsystems, &S::collections, find_in<catalogue::kCollectionNames>, "collection", faults);
    return faults;
}

TEST(Bindings, EveryBoundNameIsACatalogueNameOfItsKindBoundOnce) {
    // The real bindings produce no faults.
    EXPECT_EQ(binding_faults(items::subsystems()), std::vector<std::string>{});
}

TEST(Bindings, TheCheckFindsUnknownNamesOtherKindsNamesAndNamesBoundTwice) {
    // In menus_a, root_menu passes and Root_menu is not in the catalogue. In menus_b, root_menu is
    // that name's second binding, and mass_flow is a collection name, not a menu name. Faults come
    // in subsystem order, then binding order.
    static constexpr shell::Binding<MenuBuilder> menus_a[] = {{u"root_menu", build<0>}, {u"Root_menu", build<0>}};
    static constexpr shell::Binding<MenuBuilder> menus_b[] = {{u"root_menu", build<1>}, {u"mass_flow", build<1>}};
    constexpr items::SubsystemBindings a{.menus = menus_a}, b{.menus = menus_b};
    const items::SubsystemBindings* subsystems[] = {&a, &b};
    EXPECT_EQ(binding_faults(subsystems),
              (std::vector<std::string>{"menu not in the catalogue: Root_menu", "menu bound twice: root_menu",
                                        "menu not in the catalogue: mass_flow"}));
}

}  // namespace
