#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "catalogue/define.h"
#include "catalogue/names.h"
#include "fakes.h"
#include "shell/com_util.h"

namespace {

using fake::journal;
using Lines = std::vector<std::string>;
using Define = void (*)(ComPtr<IComponentModel>, ComPtr<IDDRefList>, ComPtr<IDDRefList>);

// One run of a catalogue body: names of one kind, registered as objects of one class.
struct KindRun {
    std::span<const std::u16string_view> names;
    std::string cls;
    LONG kind;
    std::string list;  // the list that takes the references, or empty
};

struct Body {
    const char* what;
    Define define;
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

// The host calls that registering one item makes, in order.
void expect_item(Lines& lines, const KindRun& run, std::u16string_view name16) {
    const std::string name = fake::narrow(name16);
    lines.push_back("Create(" + run.cls + ")");
    lines.push_back("Create(DDItemRef)");
    lines.push_back("ItemRef.Init(" + name + "," + std::to_string(run.kind) + ")");
    if (!run.list.empty()) lines.push_back(run.list + ".Add(" + name + ",0,0)");
    lines.push_back(run.cls + ".ItemRef(" + name + ")");
    lines.push_back("ComponentModel.Items()");
    lines.push_back(run.cls + ".Item(" + name + ")");
    lines.push_back("ItemList.Add(" + name + ")");
}

class Registration : public ::testing::Test {
protected:
    Registration() { journal = {}; }

    HRESULT define(Define body) {
        return shell::boundary([&] { body(as_model(), as_list(commands), as_list(relations)); });
    }

    ComPtr<IComponentModel> as_model() const { return ComPtr<IComponentModel>(model.get()); }
    static ComPtr<IDDRefList> as_list(const ComPtr<fake::RefList>& list) { return ComPtr<IDDRefList>(list.get()); }

    fake::Classes classes;
    ComPtr<fake::ComponentModel> model = make_com<fake::ComponentModel>();
    ComPtr<fake::RefList> commands = make_com<fake::RefList>("CommandList");
    ComPtr<fake::RefList> relations = make_com<fake::RefList>("RelationList");
};

TEST_F(Registration, EachBodyRegistersItsKindInCatalogueOrderWithTheRecipesCalls) {
    for (const Body& body : kBodies) {
        SCOPED_TRACE(body.what);
        journal = {};
        model->items->items.clear();
        commands->refs.clear();
        relations->refs.clear();

        ASSERT_EQ(define(body.define), S_OK);

        Lines expected;
        std::vector<std::string> listed;
        for (const KindRun& run : body.runs)
            for (std::u16string_view name : run.names) {
                expect_item(expected, run, name);
                if (!run.list.empty()) listed.push_back(run.list + ":" + fake::narrow(name));
            }
        EXPECT_EQ(journal.lines, expected);

        std::vector<std::string> on_lists;
        for (const auto& [list, refs] : {std::pair{"CommandList", &commands->refs}, std::pair{"RelationList", &relations->refs}})
            for (const auto& ref : *refs) on_lists.push_back(std::string(list) + ":" + fake::narrow(ref->name()));
        EXPECT_EQ(on_lists, listed);

        // A listed reference is the very object set as its item's own reference.
        for (const auto* refs : {&commands->refs, &relations->refs})
            for (const auto& ref : *refs)
                EXPECT_TRUE(std::any_of(model->items->items.begin(), model->items->items.end(),
                                        [&](const auto& item) { return item->ref() == ref.get(); }))
                    << fake::narrow(ref->name());
    }
}

TEST_F(Registration, RelationsGoUnitsFirstThenRefreshOnTheListAndWriteAsOneOnNone) {
    ASSERT_EQ(define(catalogue::DefineRelations), S_OK);
    ASSERT_EQ(relations->refs.size(), 40u);
    EXPECT_EQ(relations->refs[0]->name(), u"mass_flow_units_relation");
    EXPECT_EQ(relations->refs[19]->name(), u"analog_units_relation");
    EXPECT_EQ(relations->refs[20]->name(), u"mass_flow_refresh_relation");
    EXPECT_EQ(relations->refs[39]->name(), u"sens_type_code_relation");
    ASSERT_EQ(model->items->items.size(), 42u);
    EXPECT_EQ(model->items->items[41]->name(), "sv_range_wao");
    EXPECT_TRUE(commands->refs.empty());
}

TEST_F(Registration, ASecondCallRegistersEverythingAgainWithNewObjects) {
    ASSERT_EQ(define(catalogue::DefineArrays), S_OK);
    ASSERT_EQ(define(catalogue::DefineArrays), S_OK);
    ASSERT_EQ(model->items->items.size(), 54u);
    std::set<const fake::Item*> objects;
    for (const auto& item : model->items->items) objects.insert(item.get());
    EXPECT_EQ(objects.size(), 54u);
    EXPECT_EQ(model->items->items[27]->name(), "transmitter_variables");
}

struct FailureCase {
    const char* what;
    Define define;
    const char* member;
    std::size_t nth;
    std::size_t registered;  // items in the item list afterwards
    std::size_t listed;      // references on the command or relation list afterwards
    const char* last_call;
};

TEST_F(Registration, TheFirstFailureEndsTheBodyAndKeepsWhatWasDone) {
    const FailureCase cases[] = {
        {"10th variable not added", catalogue::DefineVariables, "ItemList.Add", 10, 9, 0,
         "ItemList.Add(write_protect_code)"},
        {"10th command refused by the command list", catalogue::DefineCommands, "CommandList.Add", 10, 9, 9,
         "CommandList.Add(read_pv_output_info,0,0)"},
        {"item list unavailable for the 10th command", catalogue::DefineCommands, "ComponentModel.Items", 10, 9, 10,
         "ComponentModel.Items()"},
        {"10th menu not added", catalogue::DefineMenus, "ItemList.Add", 10, 9, 0, "ItemList.Add(batcher_control)"},
        {"3rd method object not created", catalogue::DefineMethods, "Create", 5, 2, 0, "Create(DDMethod)"},
        {"first unit relation's reference", catalogue::DefineRelations, "ItemRef.Init", 1, 0, 0,
         "ItemRef.Init(mass_flow_units_relation,6)"},
        {"first refresh relation's reference", catalogue::DefineRelations, "ItemRef.Init", 21, 20, 20,
         "ItemRef.Init(mass_flow_refresh_relation,5)"},
        {"unit relation listed but not set", catalogue::DefineRelations, "DDUnitRelation.ItemRef", 1, 0, 1,
         "DDUnitRelation.ItemRef(mass_flow_units_relation)"},
        {"last collection not added", catalogue::DefineCollections, "ItemList.Add", 124, 123, 0,
         "ItemList.Add(mv_std_error)"},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.what);
        journal = {};
        model->items->items.clear();
        commands->refs.clear();
        relations->refs.clear();
        journal.fail(c.member, c.nth);

        EXPECT_EQ(define(c.define), fake::kFailure);
        EXPECT_EQ(model->items->items.size(), c.registered);
        EXPECT_EQ(commands->refs.size() + relations->refs.size(), c.listed);
        EXPECT_EQ(journal.lines.back(), c.last_call);
    }
}

TEST_F(Registration, ListsThatABodyDoesNotUseMayBeNull) {
    EXPECT_EQ(shell::boundary([&] { catalogue::DefineMenus(as_model(), nullptr, nullptr); }), S_OK);
    EXPECT_EQ(shell::boundary([&] { catalogue::DefineCommands(as_model(), as_list(commands), nullptr); }), S_OK);
    EXPECT_EQ(shell::boundary([&] { catalogue::DefineRelations(as_model(), nullptr, as_list(relations)); }), S_OK);
    EXPECT_EQ(model->items->items.size(), 174u + 153u + 42u);
}

TEST_F(Registration, AMissingListOrComponentModelEndsTheBodyBeforeAnythingIsRegistered) {
    EXPECT_EQ(shell::boundary([&] { catalogue::DefineCommands(as_model(), nullptr, as_list(relations)); }), E_POINTER);
    EXPECT_EQ(shell::boundary([&] { catalogue::DefineRelations(as_model(), as_list(commands), nullptr); }), E_POINTER);
    EXPECT_EQ(shell::boundary([&] { catalogue::DefineArrays(nullptr, as_list(commands), as_list(relations)); }), E_POINTER);
    EXPECT_TRUE(model->items->items.empty());
}

}  // namespace
