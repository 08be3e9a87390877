#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/names.h"
#include "fakes.h"
#include "platform/errorinfo.h"
#include "shell/data_model.h"

namespace {

using fake::journal;

class DataModel : public ::testing::Test {
protected:
    DataModel() { journal = {}; }

    ComPtr<IDDDataModel> model{make_com<shell::DDDataModel>().get()};
    ComPtr<fake::Kernel> kernel = make_com<fake::Kernel>();
    ComPtr<fake::ComponentModel> components = make_com<fake::ComponentModel>();
};

// Names that no item of the member's kind has.
const std::u16string_view kForeignNames[] = {u"no_such_item", u"", u"Root_menu", u"root_menu ", u"mass_flow_digital_units",
                                             u"read_pv",      u"root_menu", u"pv_range", u"warning_message",
                                             u"pv_refresh_relation", u"temp_units_relation", u"pv_range_wao",
                                             u"pv_array",     u"mass_flow"};

template <class Item>
using Compute = HRESULT (IDDDataModel::*)(IKernel*, IComponentModel*, BSTR*, Item**, Item**);

template <class Item>
void expect_untouched(IDDDataModel* model, IKernel* kernel, IComponentModel* components, Compute<Item> member,
                      std::span<const std::u16string_view> own_names) {
    for (std::u16string_view name : kForeignNames) {
        if (std::find(own_names.begin(), own_names.end(), name) != own_names.end()) continue;
        SCOPED_TRACE(fake::narrow(name));
        auto item = make_com<fake::Item>("Item");
        Item* obj = item.get();
        Item* out = nullptr;
        Bstr request(name);
        EXPECT_EQ((model->*member)(kernel, components, request.ref(), &obj, &out), S_OK);
        EXPECT_EQ(obj, static_cast<Item*>(item.get()));
        EXPECT_EQ(out, obj);
        if (out) out->Release();

        Item* none = nullptr;
        EXPECT_EQ((model->*member)(kernel, components, request.ref(), &none, &out), S_OK);
        EXPECT_EQ(none, nullptr);
        EXPECT_EQ(out, nullptr);
    }
    EXPECT_TRUE(journal.lines.empty());
}

TEST_F(DataModel, ComputeMembersAnswerTheObjectAsItCameForANameThatTheirKindLacks) {
    IDDDataModel* m = model.get();
    expect_untouched(m, kernel.get(), components.get(), &IDDDataModel::ComputeVarAttrs, catalogue::kVariableNames);
    expect_untouched(m, kernel.get(), components.get(), &IDDDataModel::ComputeVarType, catalogue::kVariableNames);
    expect_untouched(m, kernel.get(), components.get(), &IDDDataModel::ComputeCmdAttrs, catalogue::kCommandNames);
    expect_untouched(m, kernel.get(), components.get(), &IDDDataModel::ComputeMenuAttrs, catalogue::kMenuNames);
    expect_untouched(m, kernel.get(), components.get(), &IDDDataModel::ComputeEditDisplayAttrs,
                     catalogue::kEditDisplayNames);
    expect_untouched(m, kernel.get(), components.get(), &IDDDataModel::ComputeMethodAttrs, catalogue::kMethodNames);
    expect_untouched(m, kernel.get(), components.get(), &IDDDataModel::ComputeRefreshSpecifier,
                     catalogue::kRefreshRelationNames);
    expect_untouched(m, kernel.get(), components.get(), &IDDDataModel::ComputeUnitSpecifier,
                     catalogue::kUnitRelationNames);
    expect_untouched(m, kernel.get(), components.get(), &IDDDataModel::ComputeWriteAsOneSpecifier,
                     catalogue::kWriteAsOneRelationNames);
    expect_untouched(m, kernel.get(), components.get(), &IDDDataModel::ComputeArrayAttrs, catalogue::kArrayNames);
    expect_untouched(m, kernel.get(), components.get(), &IDDDataModel::ComputeCollectionAttrs,
                     catalogue::kCollectionNames);
}

TEST_F(DataModel, ExecuteMethodBodyRunsNothingForANameThatNoMethodHas) {
    auto item = make_com<fake::Item>("DDMethod");
    for (std::u16string_view name : kForeignNames) {
        if (name == u"warning_message") continue;
        IDDItem* obj = item.get();
        VARIANT_BOOL in_abort = VARIANT_FALSE;
        Bstr request(name);
        EXPECT_EQ(model->ExecuteMethodBody(kernel.get(), components.get(), request.ref(), &obj, &in_abort), S_OK);
        EXPECT_EQ(obj, static_cast<IDDItem*>(item.get()));
    }
    IDDItem* obj = item.get();
    VARIANT_BOOL in_abort = VARIANT_FALSE;
    BSTR null_name = nullptr;
    EXPECT_EQ(model->ExecuteMethodBody(kernel.get(), components.get(), &null_name, &obj, &in_abort), S_OK);
    EXPECT_TRUE(journal.lines.empty());
}

TEST_F(DataModel, ValidityMembersAnswerTrueAndAskTheHostNothing) {
    auto item = make_com<fake::Item>("Item");
    for (std::u16string_view name : {u"warning_message", u"mass_flow_digital_units", u"no_such_item"}) {
        Bstr request(name);
        IDDMethod* method = item.get();
        IDDVariable* variable = item.get();
        VARIANT_BOOL valid = VARIANT_FALSE;
        EXPECT_EQ(model->ComputeMethodValidity(kernel.get(), components.get(), request.ref(), &method, &valid), S_OK);
        EXPECT_EQ(valid, VARIANT_TRUE);
        valid = VARIANT_FALSE;
        EXPECT_EQ(model->ComputeVarValidity(kernel.get(), components.get(), request.ref(), &variable, &valid), S_OK);
        EXPECT_EQ(valid, VARIANT_TRUE);
    }
    VARIANT_BOOL valid = VARIANT_FALSE;
    EXPECT_EQ(model->ComputeVarValidity(nullptr, nullptr, nullptr, nullptr, &valid), S_OK);
    EXPECT_EQ(valid, VARIANT_TRUE);
    EXPECT_TRUE(journal.lines.empty());
}

TEST_F(DataModel, GetCompilerAttrsAnswersANewEmptyCollectionEachCall) {
    ComPtr<ICollection> first, second;
    ASSERT_EQ(model->GetCompilerAttrs(first.put()), S_OK);
    ASSERT_EQ(model->GetCompilerAttrs(second.put()), S_OK);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first.get(), second.get());
    LONG count = -1;
    EXPECT_EQ(first->Count(&count), S_OK);
    EXPECT_EQ(count, 0);
}

using Init = HRESULT (IDDDataModel::*)(IComponentModel*, IDDRefList*, IDDRefList*);

TEST_F(DataModel, InitMembersRegisterTheirKind) {
    const fake::Classes classes;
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
        components->items->items.clear();
        auto commands = make_com<fake::RefList>("CommandList");
        auto relations = make_com<fake::RefList>("RelationList");
        EXPECT_EQ((model.get()->*c.member)(components.get(), commands.get(), relations.get()), S_OK);
        ASSERT_EQ(components->items->items.size(), c.count);
        EXPECT_EQ(components->items->items.front()->name(), c.first);
        EXPECT_EQ(components->items->items.front()->cls(), c.first_class);
    }
}

TEST_F(DataModel, AFailedHostCallReachesTheHostWithItsCodeAndErrorInfo) {
    const fake::Classes classes;
    ClearErrorInfo();
    journal.fail("ItemList.Add", 10);
    EXPECT_EQ(model->InitMenus(components.get(), nullptr, nullptr), fake::kFailure);
    EXPECT_EQ(components->items->items.size(), 9u);
    Bstr source, description;
    EXPECT_EQ(GetErrorInfoText(source.put(), description.put()), S_OK);
    EXPECT_EQ(source.view(), u"FakeHost");
    EXPECT_EQ(description.view(), u"injected failure");
}

TEST_F(DataModel, AnswersItsDefaultAndHostInterfaces) {
    const IID iids[] = {IUnknown::iid, IDispatch::iid, shell::_DDDataModel::iid, IDDDataModel::iid};
    for (const IID& iid : iids) {
        ComPtr<IUnknown> p;
        EXPECT_EQ(model->QueryInterface(iid, p.put_void()), S_OK);
    }
    ComPtr<IUnknown> p;
    EXPECT_EQ(model->QueryInterface(IKernelInformation::iid, p.put_void()), E_NOINTERFACE);
}

}  // namespace
