/*
 * Checks shell::DDDataModel through IDDDataModel against the refhost host, whose trace records
 * every host call the model makes. The Compute members, ExecuteMethodBody and the validity members
 * get names their kind lacks, and they must answer without touching the host. GetCompilerAttrs
 * must answer a fresh empty collection, and each Init member must register its whole kind into a
 * fresh host. An injected host failure must come back with the host's own code and error info, and
 * QueryInterface must answer its four interfaces only.
 */
#include "shell/data_model.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "catalogue/names.h"
#include "platform/errorinfo.h"
#include "refhost/objects.h"
#include "tests/support/host_test.h"

namespace {

using namespace refhost;

// The code the host is told to fail with, so a returned code can be compared with what was
// injected.
constexpr HRESULT kFailure = E_ACCESSDENIED;

class DataModel : public HostTest {
protected:
    // Host classes must be registered before a model call can create host objects.
    void SetUp() override { ASSERT_EQ(host->register_classes(), S_OK); }
    // A new model for each test, so no model state carries from one test to the next.
    ComPtr<IDDDataModel> model{make_com<shell::DDDataModel>().get()};
    IKernel* kernel = host->kernel();
    IComponentModel* components = host->component_model();
};

// Names that no item of the member's kind has.
const std::u16string_view kForeignNames[] = {u"no_such_item",
                                             u"",
                                             u"Root_menu",
                                             u"root_menu ",
                                             u"mass_flow_digital_units",
                                             u"read_pv",
                                             u"root_menu",
                                             u"pv_range",
                                             u"warning_message",
                                             u"pv_refresh_relation",
                                             u"temp_units_relation",
                                             u"pv_range_wao",
                                             u"pv_array",
                                             u"mass_flow"};

// The signature shared by the Compute members: kernel, component model, name, the object passed
// in, and the object answered.
template <class Item>
using Compute = HRESULT (IDDDataModel::*)(IKernel*, IComponentModel*, BSTR*, Item**, Item**);

// Obj is a new host object of class HostClass; the host's trace must show no call.
template <class HostClass, class Item>
void expect_untouched(Host& host, IDDDataModel* model, Compute<Item> member,
                      std::span<const std::u16string_view> own_names) {
    IKernel* kernel = host.kernel();
    IComponentModel* components = host.component_model();
    // Only calls made from here on count, so objects created by earlier steps do not fill the
    // trace.
    host.clear_trace();
    for (std::u16string_view name : kForeignNames) {
        // Names of the member's own kind are skipped, because those may reach a builder and call
        // the host. The list also holds other kinds' names, such as root_menu, which must stay
        // unknown to every other kind.
        if (std::find(own_names.begin(), own_names.end(), name) != own_names.end()) continue;
        SCOPED_TRACE(to_utf8(name));
        // A new host object for each name keeps one call's effects out of the next.
        auto item = make_com<HostClass>(host);
        Item* obj = item.get();
        Item* out = nullptr;
        Bstr request(name);
        // The name goes in as a BSTR*, the way the host passes it.
        EXPECT_EQ((model->*member)(kernel, components, request.ref(), &obj, &out), S_OK);
        EXPECT_EQ(obj, static_cast<Item*>(item.get()));
        // The answer is the very object passed in; the test releases it as an owned reference.
        EXPECT_EQ(out, obj);
        if (out) out->Release();

        // With no object passed in, nothing is made up: the answer stays null.
        Item* none = nullptr;
        EXPECT_EQ((model->*member)(kernel, components, request.ref(), &none, &out), S_OK);
        EXPECT_EQ(none, nullptr);
        EXPECT_EQ(out, nullptr);
    }
    // Neither call, for any name, reached the host.
    EXPECT_TRUE(host.trace().empty()) << host.trace_text();
}

TEST_F(DataModel, ComputeMembersAnswerTheObjectAsItCameForANameThatTheirKindLacks) {
    IDDDataModel* m = model.get();
    // Each member is paired with the catalogue list of its own kind, whose names are the ones
    // exempted.
    expect_untouched<Variable>(*host, m, &IDDDataModel::ComputeVarAttrs, catalogue::kVariableNames);
    expect_untouched<Variable>(*host, m, &IDDDataModel::ComputeVarType, catalogue::kVariableNames);
    expect_untouched<Command>(*host, m, &IDDDataModel::ComputeCmdAttrs, catalogue::kCommandNames);
    expect_untouched<Menu>(*host, m, &IDDDataModel::ComputeMenuAttrs, catalogue::kMenuNames);
    expect_untouched<EditDisplay>(*host, m, &IDDDataModel::ComputeEditDisplayAttrs, catalogue::kEditDisplayNames);
    expect_untouched<Method>(*host, m, &IDDDataModel::ComputeMethodAttrs, catalogue::kMethodNames);
    expect_untouched<RefreshRelation>(*host, m, &IDDDataModel::ComputeRefreshSpecifier,
                                      catalogue::kRefreshRelationNames);
    expect_untouched<UnitRelation>(*host, m, &IDDDataModel::ComputeUnitSpecifier, catalogue::kUnitRelationNames);
    expect_untouched<WriteAsOneRelation>(*host, m, &IDDDataModel::ComputeWriteAsOneSpecifier,
                                         catalogue::kWriteAsOneRelationNames);
    expect_untouched<Array>(*host, m, &IDDDataModel::ComputeArrayAttrs, catalogue::kArrayNames);
    expect_untouched<Collection>(*host, m, &IDDDataModel::ComputeCollectionAttrs, catalogue::kCollectionNames);
}

TEST_F(DataModel, ExecuteMethodBodyRunsNothingForANameThatNoMethodHas) {
    auto item = make_com<Method>(*host);
    host->clear_trace();
    for (std::u16string_view name : kForeignNames) {
        // The one method name in kForeignNames is skipped.
        if (name == u"warning_message") continue;
        IDDItem* obj = item.get();
        VARIANT_BOOL in_abort = VARIANT_FALSE;
        Bstr request(name);
        EXPECT_EQ(model->ExecuteMethodBody(kernel, components, request.ref(), &obj, &in_abort), S_OK);
        EXPECT_EQ(obj, static_cast<IDDItem*>(item.get()));
    }
    IDDItem* obj = item.get();
    VARIANT_BOOL in_abort = VARIANT_FALSE;
    BSTR null_name = nullptr;
    // A null name is also treated as a name that matches no method.
    EXPECT_EQ(model->ExecuteMethodBody(kernel, components, &null_name, &obj, &in_abort), S_OK);
    EXPECT_TRUE(host->trace().empty()) << host->trace_text();
}

TEST_F(DataModel, ValidityMembersAnswerTrueAndAskTheHostNothing) {
    auto method_item = make_com<Method>(*host);
    auto variable_item = make_com<Variable>(*host);
    host->clear_trace();
    // Whatever the name, including a method name, both validity members answer true.
    for (std::u16string_view name : {u"warning_message", u"mass_flow_digital_units", u"no_such_item"}) {
        Bstr request(name);
        IDDMethod* method = method_item.get();
        IDDVariable* variable = variable_item.get();
        VARIANT_BOOL valid = VARIANT_FALSE;
        EXPECT_EQ(model->ComputeMethodValidity(kernel, components, request.ref(), &method, &valid), S_OK);
        EXPECT_EQ(valid, VARIANT_TRUE);
        valid = VARIANT_FALSE;
        EXPECT_EQ(model->ComputeVarValidity(kernel, components, request.ref(), &variable, &valid), S_OK);
        EXPECT_EQ(valid, VARIANT_TRUE);
    }
    VARIANT_BOOL valid = VARIANT_FALSE;
    // Even with every input null, only valid is written, so the member reads nothing it is given.
    EXPECT_EQ(model->ComputeVarValidity(nullptr, nullptr, nullptr, nullptr, &valid), S_OK);
    EXPECT_EQ(valid, VARIANT_TRUE);
    EXPECT_TRUE(host->trace().empty()) << host->trace_text();
}

TEST_F(DataModel, GetCompilerAttrsAnswersANewEmptyCollectionEachCall) {
    ComPtr<ICollection> first, second;
    ASSERT_EQ(model->GetCompilerAttrs(first.put()), S_OK);
    ASSERT_EQ(model->GetCompilerAttrs(second.put()), S_OK);
    ASSERT_TRUE(first && second);
    // Two calls give two distinct objects, not one shared collection.
    EXPECT_NE(first.get(), second.get());
    LONG count = -1;
    EXPECT_EQ(first->Count(&count), S_OK);
    EXPECT_EQ(count, 0);
}

using Init = HRESULT (IDDDataModel::*)(IComponentModel*, IDDRefList*, IDDRefList*);

TEST_F(DataModel, InitMembersRegisterTheirKind) {
    const struct {
        Init member;
        std::size_t count;
        const char* first;
        const char* first_class;
    } cases[] = {
        {&IDDDataModel::InitVariables, 946, "unique_device_type_code", "DDVariable"},
        {&IDDDataModel::InitCommands, 153, "read_unique_identifier", "DDVeduCommand"},
        {&IDDDataModel::InitCollections, 124, "mass_flow", "DDItemCollection"},
        {&IDDDataModel::InitMenus, 174, "root_menu", "DDMenu"},
        {&IDDDataModel::InitEditDisplays, 6, "pv_rerange", "DDEditDisplay"},
        {&IDDDataModel::InitMethods, 74, "warning_message", "DDMethod"},
        {&IDDDataModel::InitRelations, 42, "mass_flow_units_relation", "DDUnitRelation"},
        {&IDDDataModel::InitArrays, 27, "transmitter_variables", "DDArray"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        // A local host, separate from the fixture's, starts with an empty item list. Its entries
        // therefore count only what this one member registered.
        Host fresh;  // an empty item list for each member
        ASSERT_EQ(fresh.register_classes(), S_OK);
        // Tracing is off here; only the resulting item list is checked.
        fresh.set_tracing(false);
        // Both the command list and the relation list are passed to every member, whether it uses
        // them or not.
        EXPECT_EQ((model.get()->*c.member)(fresh.component_model(), fresh.command_list(), fresh.relation_list()), S_OK);
        const auto& entries = fresh.items().entries;
        // The count is everything the member registered: for relations, 42 items across unit,
        // refresh and write-as-one classes, the first being a unit relation.
        ASSERT_EQ(entries.size(), c.count);
        // The entries are refhost Item objects, which expose the name and host class they were
        // created with.
        const auto* first = dynamic_cast<const Item*>(entries.front().get());
        ASSERT_TRUE(first);
        EXPECT_EQ(to_utf8(first->name()), c.first);
        EXPECT_EQ(first->class_name(), c.first_class);
    }
}

TEST_F(DataModel, AFailedHostCallReachesTheHostWithItsCodeAndErrorInfo) {
    ClearErrorInfo();
    // The tenth IDDItemList.Add fails, so nine menus are in the list when InitMenus stops.
    host->fail_call(10, kFailure, "IDDItemList.Add");
    // Menus use neither list, so null lists are accepted.
    EXPECT_EQ(model->InitMenus(components, nullptr, nullptr), kFailure);
    EXPECT_TRUE(host->fault_fired());
    EXPECT_EQ(host->items().entries.size(), 9u);
    Bstr source, description;
    // The error info the host set reaches the caller untouched: its source and description are the
    // host's, not the model's.
    EXPECT_EQ(GetErrorInfoText(source.put(), description.put()), S_OK);
    EXPECT_EQ(source.view(), u"RefHost");
    EXPECT_EQ(description.view(), u"Injected failure");
}

TEST_F(DataModel, AnswersItsDefaultAndHostInterfaces) {
    // The model's default interface and IDDDataModel, plus the two COM base interfaces.
    const IID iids[] = {IUnknown::iid, IDispatch::iid, shell::_DDDataModel::iid, IDDDataModel::iid};
    for (const IID& iid : iids) {
        ComPtr<IUnknown> p;
        EXPECT_EQ(model->QueryInterface(iid, p.put_void()), S_OK);
    }
    ComPtr<IUnknown> p;
    // An interface the model does not implement is refused with E_NOINTERFACE.
    EXPECT_EQ(model->QueryInterface(IKernelInformation::iid, p.put_void()), E_NOINTERFACE);
}

}  // namespace
