/*
 * Checks the catalogue's Define bodies, each of which registers every name of its kinds with the
 * host through a fixed recipe of calls. The recipe creates an item object and an item reference,
 * and initialises the reference with the name and a kind number. It may add the reference to the
 * command or relation list, then sets it as the item's reference and adds the item to the
 * component model's item list. expect_item rebuilds the expected trace from the catalogue name
 * lists, and the test compares it line by line. Further tests cover relation order, repeated
 * calls, the first failing host call ending a body with earlier work kept, and null arguments.
 */
#include "catalogue/define.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "catalogue/names.h"
#include "refhost/objects.h"
#include "shell/com_util.h"
#include "tests/support/host_test.h"

namespace {

using namespace refhost;
using Lines = std::vector<std::string>;
using Define = void (*)(ComPtr<IComponentModel>, ComPtr<IDDRefList>, ComPtr<IDDRefList>);

// The code injected into host calls; a body must pass it back unchanged.
constexpr HRESULT kFailure = E_ACCESSDENIED;

// One run of a catalogue body: names of one kind, registered as objects of one class.
struct KindRun {
    std::span<const std::u16string_view> names;
    std::string cls;
    // The number passed as the second argument of IDDItemRef.Init for every name of this run.
    LONG kind;
    // The host list the body adds each reference to; empty means no list call at all.
    std::string list;  // the list that takes the references, or empty
};

struct Body {
    const char* what;
    Define define;
    // Runs are registered in this order. Relations use three runs: units first, then refresh, then
    // write-as-one.
    std::vector<KindRun> runs;
};

const Body kBodies[] = {
    {"variables", catalogue::DefineVariables, {{catalogue::kVariableNames, "DDVariable", 0, ""}}},
    {"commands", catalogue::DefineCommands, {{catalogue::kCommandNames, "DDVeduCommand", 1, "CommandList"}}},
    {"menus", catalogue::DefineMenus, {{catalogue::kMenuNames, "DDMenu", 2, ""}}},
    {"edit displays", catalogue::DefineEditDisplays, {{catalogue::kEditDisplayNames, "DDEditDisplay", 3, ""}}},
    {"methods", catalogue::DefineMethods, {{catalogue::kMethodNames, "DDMethod", 4, ""}}},
    {"relations",
     catalogue::DefineRelations,
     {{catalogue::kUnitRelationNames, "DDUnitRelation", 6, "RelationList"},
      {catalogue::kRefreshRelationNames, "DDRefreshRelation", 5, "RelationList"},
      {catalogue::kWriteAsOneRelationNames, "DDWriteAsOneRelation", 7, ""}}},
    {"arrays", catalogue::DefineArrays, {{catalogue::kArrayNames, "DDArray", 8, ""}}},
    {"collections", catalogue::DefineCollections, {{catalogue::kCollectionNames, "DDItemCollection", 9, ""}}},
};

// The host calls that registering one item makes, in order; `number` counts the objects in the trace.
void expect_item(Lines& lines, const KindRun& run, std::u16string_view name16, int& number) {
    // Each item creates two objects, item first, so the k-th item is object 2k-1 and its reference
    // is 2k. For example, the first variable gives DDVariable#1 and DDItemRef#2. n is initialised
    // before m, so it takes the smaller number.
    const std::string n = std::to_string(++number), m = std::to_string(++number);
    const std::string item = run.cls + "#" + n, ref = "DDItemRef#" + m;
    lines.push_back("Create(" + run.cls + ")#" + n);
    lines.push_back("Create(DDItemRef)#" + m);
    lines.push_back("IDDItemRef.Init(\"" + to_utf8(name16) + "\", " + std::to_string(run.kind) + ")");
    // The list call comes between Init and ItemRef, so a later failure can leave a reference
    // listed but its item unregistered.
    if (!run.list.empty()) lines.push_back("IDDRefList.Add(" + ref + ", 0, 0)");
    lines.push_back("I" + run.cls + ".ItemRef(" + ref + ")");
    // The item list is fetched anew for each item, just before the item is added.
    lines.push_back("IComponentModel.Items()");
    lines.push_back("I" + run.cls + ".Item()");
    lines.push_back("IDDItemList.Add(" + item + ")");
}

// Reads the name the reference was initialised with from the refhost object behind it.
std::string name_of(const ComPtr<IDDItemRef>& ref) { return to_utf8(impl<ItemRef>(ref)->name.view()); }
std::string name_of(const ComPtr<IDDItem>& entry) { return to_utf8(dynamic_cast<Item*>(entry.get())->name()); }

class Registration : public HostTest {
protected:
    void SetUp() override { fresh_host(); }

    // A new host with empty lists and its classes registered.
    void fresh_host() {
        // Replacing the host drops the old one, so numbering, trace and lists start empty again.
        host = std::make_unique<Host>();
        ASSERT_EQ(host->register_classes(), S_OK);
    }

    HRESULT define(Define body) {
        // Runs the body with the host's component model and both lists, and returns any thrown
        // failure as the HRESULT.
        return shell::boundary([&] { body(as_model(), commands(), relations()); });
    }

    ComPtr<IComponentModel> as_model() const { return ComPtr<IComponentModel>(host->component_model()); }
    ComPtr<IDDRefList> commands() const { return ComPtr<IDDRefList>(host->command_list()); }
    ComPtr<IDDRefList> relations() const { return ComPtr<IDDRefList>(host->relation_list()); }
    const std::vector<ComPtr<IDDItem>>& items() const { return host->items().entries; }
};

TEST_F(Registration, EachBodyRegistersItsKindInCatalogueOrderWithTheRecipesCalls) {
    for (const Body& body : kBodies) {
        SCOPED_TRACE(body.what);
        // A fresh host for each body restarts object numbering at 1, which the expected trace
        // assumes.
        fresh_host();

        ASSERT_EQ(define(body.define), S_OK);

        Lines expected;
        std::vector<std::string> listed;
        int number = 0;
        for (const KindRun& run : body.runs)
            for (std::u16string_view name : run.names) {
                expect_item(expected, run, name, number);
                // Expected list entries, in registration order, each tagged with the list it
                // should land on.
                if (!run.list.empty()) listed.push_back(run.list + ":" + to_utf8(name));
            }
        EXPECT_EQ(host->trace(), expected);

        std::vector<std::string> on_lists;
        // Command entries are gathered before relation entries. Each body uses at most one list,
        // so this order matches registration order.
        for (const auto& [list, refs] : {std::pair{"CommandList", &host->commands().entries},
                                         std::pair{"RelationList", &host->relations().entries}})
            for (const auto& ref : *refs) on_lists.push_back(std::string(list) + ":" + name_of(ref));
        EXPECT_EQ(on_lists, listed);

        // A listed reference is the very object set as its item's own reference.
        for (const auto* refs : {&host->commands().entries, &host->relations().entries})
            for (const auto& ref : *refs)
                EXPECT_TRUE(std::any_of(items().begin(), items().end(), [&](const auto& item) {
                    // The same pointer, not just a reference with the same name.
                    return dynamic_cast<Item*>(item.get())->ref == ref;
                })) << name_of(ref);
    }
}

TEST_F(Registration, RelationsGoUnitsFirstThenRefreshOnTheListAndWriteAsOneOnNone) {
    ASSERT_EQ(define(catalogue::DefineRelations), S_OK);
    const auto& listed = host->relations().entries;
    // 20 unit relations sit at 0–19, then 20 refresh relations at 20–39. The write-as-one
    // relations are registered but not listed, giving 42 items.
    ASSERT_EQ(listed.size(), 40u);
    EXPECT_EQ(name_of(listed[0]), "mass_flow_units_relation");
    EXPECT_EQ(name_of(listed[19]), "analog_units_relation");
    EXPECT_EQ(name_of(listed[20]), "mass_flow_refresh_relation");
    EXPECT_EQ(name_of(listed[39]), "sens_type_code_relation");
    ASSERT_EQ(items().size(), 42u);
    EXPECT_EQ(name_of(items()[41]), "sv_range_wao");
    EXPECT_TRUE(host->commands().entries.empty());
}

TEST_F(Registration, ASecondCallRegistersEverythingAgainWithNewObjects) {
    ASSERT_EQ(define(catalogue::DefineArrays), S_OK);
    ASSERT_EQ(define(catalogue::DefineArrays), S_OK);
    // There are 27 arrays per call. The second call appends 27 new objects and starts the
    // catalogue over, so item 27 is again the first array.
    ASSERT_EQ(items().size(), 54u);
    std::set<const IDDItem*> objects;
    for (const auto& item : items()) objects.insert(item.get());
    EXPECT_EQ(objects.size(), 54u);
    EXPECT_EQ(name_of(items()[27]), "transmitter_variables");
}

struct FailureCase {
    const char* what;
    Define define;
    const char* member;
    // The nth call to member is the one that fails, counted across the whole body.
    std::size_t nth;
    std::size_t registered;  // items in the item list afterwards
    std::size_t listed;      // references on the command or relation list afterwards
    const char* last_call;
    const char* last_name;  // the item the last call concerns, named by the latest IDDItemRef.Init; null: shown already
};

TEST_F(Registration, TheFirstFailureEndsTheBodyAndKeepsWhatWasDone) {
    // In the first case, the 10th IDDItemList.Add concerns item 10, object 2·10-1 = 19, with 9
    // items already added. A failed IDDRefList.Add leaves 9 listed. A failed Items call comes
    // after the 10th reference was listed, giving 10 listed and 9 items. Create counts item and
    // reference creations alike, so the 5th Create is the third method's item. The 21st Init is
    // the first refresh relation, after 20 unit relations. The 124th collection is object 247.
    const FailureCase cases[] = {
        // Objects are numbered in creation order: item 2k-1, its reference 2k for the k-th item.
        {"10th variable not added", catalogue::DefineVariables, "IDDItemList.Add", 10, 9, 0,
         "IDDItemList.Add(DDVariable#19)", "write_protect_code"},
        {"10th command refused by the command list", catalogue::DefineCommands, "IDDRefList.Add", 10, 9, 9,
         "IDDRefList.Add(DDItemRef#20, 0, 0)", "read_pv_output_info"},
        {"item list unavailable for the 10th command", catalogue::DefineCommands, "IComponentModel.Items", 10, 9, 10,
         "IComponentModel.Items()", nullptr},
        {"10th menu not added", catalogue::DefineMenus, "IDDItemList.Add", 10, 9, 0, "IDDItemList.Add(DDMenu#19)",
         "batcher_control"},
        {"3rd method object not created", catalogue::DefineMethods, "Create", 5, 2, 0, "Create(DDMethod)#5", nullptr},
        {"first unit relation's reference", catalogue::DefineRelations, "IDDItemRef.Init", 1, 0, 0,
         "IDDItemRef.Init(\"mass_flow_units_relation\", 6)", nullptr},
        {"first refresh relation's reference", catalogue::DefineRelations, "IDDItemRef.Init", 21, 20, 20,
         "IDDItemRef.Init(\"mass_flow_refresh_relation\", 5)", nullptr},
        {"unit relation listed but not set", catalogue::DefineRelations, "IDDUnitRelation.ItemRef", 1, 0, 1,
         "IDDUnitRelation.ItemRef(DDItemRef#2)", "mass_flow_units_relation"},
        {"last collection not added", catalogue::DefineCollections, "IDDItemList.Add", 124, 123, 0,
         "IDDItemList.Add(DDItemCollection#247)", "mv_std_error"},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.what);
        fresh_host();
        host->fail_call(c.nth, kFailure, c.member);

        // The body stops at the failure, and the boundary returns the host's code.
        EXPECT_EQ(define(c.define), kFailure);
        EXPECT_TRUE(host->fault_fired());
        EXPECT_EQ(items().size(), c.registered);
        EXPECT_EQ(host->commands().entries.size() + host->relations().entries.size(), c.listed);
        ASSERT_FALSE(host->trace().empty());
        // The failing call is the last one traced, so nothing was called after it.
        EXPECT_EQ(host->trace().back(), c.last_call);
        if (c.last_name) {
            // The latest Init names the item in progress. last_name is null where the failing call
            // is that Init itself, or where Create or Items fails before the item's Init.
            auto init = std::find_if(host->trace().rbegin(), host->trace().rend(),
                                     [](const std::string& line) { return line.starts_with("IDDItemRef.Init("); });
            ASSERT_NE(init, host->trace().rend());
            EXPECT_TRUE(init->starts_with("IDDItemRef.Init(\"" + std::string(c.last_name) + "\", ")) << *init;
        }
    }
}

TEST_F(Registration, ListsThatABodyDoesNotUseMayBeNull) {
    // Menus use neither list, commands use only the command list, and relations use only the
    // relation list; an unused list may be null.
    EXPECT_EQ(shell::boundary([&] { catalogue::DefineMenus(as_model(), nullptr, nullptr); }), S_OK);
    EXPECT_EQ(shell::boundary([&] { catalogue::DefineCommands(as_model(), commands(), nullptr); }), S_OK);
    EXPECT_EQ(shell::boundary([&] { catalogue::DefineRelations(as_model(), nullptr, relations()); }), S_OK);
    // 174 menus, 153 commands and 42 relations.
    EXPECT_EQ(items().size(), 174u + 153u + 42u);
}

TEST_F(Registration, AMissingListOrComponentModelEndsTheBodyBeforeAnythingIsRegistered) {
    // A null list that the body needs, or a null component model, gives E_POINTER.
    EXPECT_EQ(shell::boundary([&] { catalogue::DefineCommands(as_model(), nullptr, relations()); }), E_POINTER);
    EXPECT_EQ(shell::boundary([&] { catalogue::DefineRelations(as_model(), commands(), nullptr); }), E_POINTER);
    EXPECT_EQ(shell::boundary([&] { catalogue::DefineArrays(nullptr, commands(), relations()); }), E_POINTER);
    // The check comes before any registration, so none of the three calls added an item.
    EXPECT_TRUE(items().empty());
}

}  // namespace
