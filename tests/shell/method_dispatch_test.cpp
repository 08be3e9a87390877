#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "fakes.h"
#include "shell/com_util.h"
#include "shell/method_dispatch.h"

namespace {

using fake::journal;
using shell::MethodBody;
using shell::MethodContext;

void test_dispatch(IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name, IDDItem** Obj, VARIANT_BOOL* InAbort);

// A body as the generated ones run: builtins first, then statements around abort tests.
void open(MethodContext& run) {
    check(run.ComponentModel->GetBuiltins(run.Obj, run.Name, run.Builtins.put()));
}
void say(MethodContext& run, std::string_view what) {
    journal.call("Body", fake::narrow(*run.Name) + ":" + std::string(what) + (*run.InAbort ? ",in abort" : ""));
}

void MethodBody_aborting(MethodContext& run) {
    open(run);
    say(run, "start");
    shell::abort_test(run);
    say(run, "end");
}

void MethodBody_abort_fails(MethodContext& run) {
    open(run);
    say(run, "start");
    throw ComError{fake::kFailure};
}

constexpr std::array<std::u16string_view, 6> kNames{u"warning_message", u"scaled_dac_trim", u"scaled_dac_trim_ao2",
                                                    u"abort_a",         u"abort_b",         u"abort_fails"};
constexpr shell::NameIndex kIndex(kNames);
constexpr shell::Binding<MethodBody> kBodies[] = {
    {u"warning_message", MethodBody_aborting},     {u"scaled_dac_trim", MethodBody_aborting},
    {u"scaled_dac_trim_ao2", MethodBody_aborting}, {u"abort_a", MethodBody_aborting},
    {u"abort_b", MethodBody_aborting},             {u"abort_fails", MethodBody_abort_fails},
};

const auto& bodies() {
    static const auto table = [] {
        shell::BoundTable<MethodBody, kNames.size()> t(kIndex);
        t.bind(kBodies);
        return t;
    }();
    return table;
}

void test_dispatch(IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name, IDDItem** Obj, VARIANT_BOOL* InAbort) {
    shell::dispatch_body(bodies(), &test_dispatch, Kernel, ComponentModel, Name, Obj, InAbort);
}

class MethodRun : public ::testing::Test {
protected:
    MethodRun() {
        journal = {};
        running->putref_ItemRef(ComPtr<IDDItemRef>(make_com<fake::ItemRef>(u"running", KindMethod).get()).ref());
        for (std::u16string_view name : {u"abort_a", u"abort_b", u"abort_fails", u"not_a_method"}) {
            auto item = make_com<fake::Item>("DDMethod");
            auto ref = make_com<fake::ItemRef>(name, KindMethod);
            IDDItemRef* p = ref.get();
            item->putref_ItemRef(&p);
            model->items->items.push_back(item);
        }
        journal = {};
    }

    // Runs the method as ExecuteMethodBody does; the failure code of the run, or S_OK.
    HRESULT run(std::u16string_view method, VARIANT_BOOL in_abort = VARIANT_FALSE) {
        Bstr name(method);
        IDDItem* obj = running.get();
        obj->AddRef();
        const HRESULT hr = shell::boundary(
            [&] { test_dispatch(kernel.get(), model.get(), name.ref(), &obj, &in_abort); });
        EXPECT_EQ(obj, static_cast<IDDItem*>(running.get()));
        obj->Release();
        return hr;
    }

    ComPtr<fake::Kernel> kernel = make_com<fake::Kernel>();
    ComPtr<fake::ComponentModel> model = make_com<fake::ComponentModel>();
    ComPtr<fake::Item> running = make_com<fake::Item>("DDMethod");
};

using Lines = std::vector<std::string>;

TEST_F(MethodRun, RunsOnlyTheBodyOfTheExactName) {
    const std::pair<const char16_t*, const char*> cases[] = {
        {u"warning_message", "warning_message"},
        {u"abort_fails", "abort_fails"},
        {u"scaled_dac_trim", "scaled_dac_trim"},
        {u"scaled_dac_trim_ao2", "scaled_dac_trim_ao2"},
        {u"Warning_message", nullptr},
        {u"warning_message ", nullptr},
        {u" warning_message", nullptr},
        {u"scaled_dac_tri", nullptr},
        {u"root_menu", nullptr},
        {u"", nullptr},
    };
    for (const auto& [name, body] : cases) {
        SCOPED_TRACE(fake::narrow(name));
        journal = {};
        run(name);
        const std::size_t lines = journal.count("Body(");
        EXPECT_EQ(lines, body ? journal.count("Body(" + std::string(body) + ":") : 0u);
        EXPECT_EQ(lines > 0, body != nullptr);
    }

    journal = {};
    IDDItem* obj = running.get();
    VARIANT_BOOL in_abort = VARIANT_FALSE;
    BSTR null_name = nullptr;
    test_dispatch(kernel.get(), model.get(), &null_name, &obj, &in_abort);
    EXPECT_TRUE(journal.lines.empty());
}

TEST_F(MethodRun, GoesOnWhenNotAborted) {
    EXPECT_EQ(run(u"warning_message"), S_OK);
    EXPECT_EQ(journal.lines, (Lines{"ComponentModel.GetBuiltins(running,warning_message)",
                                    "Body(warning_message:start)", "Builtins.Aborted()",
                                    "Body(warning_message:end)"}));
}

TEST_F(MethodRun, GoesOnWhenAbortedWhileRunningAsAnAbortMethod) {
    model->builtins->aborted = VARIANT_TRUE;
    model->builtins->add_abort_method(u"abort_a");
    EXPECT_EQ(run(u"warning_message", VARIANT_TRUE), S_OK);
    EXPECT_EQ(journal.lines, (Lines{"ComponentModel.GetBuiltins(running,warning_message)",
                                    "Body(warning_message:start,in abort)", "Builtins.Aborted()",
                                    "Body(warning_message:end,in abort)"}));
}

TEST_F(MethodRun, AnAbortedRunWithoutAbortMethodsEndsTheBody) {
    model->builtins->aborted = VARIANT_TRUE;
    EXPECT_EQ(run(u"warning_message"), S_OK);
    EXPECT_EQ(journal.lines, (Lines{"ComponentModel.GetBuiltins(running,warning_message)",
                                    "Body(warning_message:start)", "Builtins.Aborted()", "Builtins.AbortMethods()",
                                    "Builtins.AbortMethods()"}));
}

TEST_F(MethodRun, AnAbortedRunRunsItsAbortMethodsInOrderThenLooksThemUpAndEnds) {
    model->builtins->aborted = VARIANT_TRUE;
    model->builtins->add_abort_method(u"abort_a");
    model->builtins->add_abort_method(u"not_a_method");
    model->builtins->add_abort_method(u"abort_b");
    EXPECT_EQ(run(u"warning_message"), S_OK);
    EXPECT_EQ(journal.lines, (Lines{
                                 "ComponentModel.GetBuiltins(running,warning_message)",
                                 "Body(warning_message:start)",
                                 "Builtins.Aborted()",
                                 "Builtins.AbortMethods()",
                                 "ComponentModel.Items()",
                                 "ItemList.Item(abort_a)",
                                 "Item.Method(abort_a)",
                                 "ItemRef.Name(abort_a)",
                                 "ComponentModel.GetBuiltins(running,abort_a)",
                                 "Body(abort_a:start,in abort)",
                                 "Builtins.Aborted()",
                                 "Body(abort_a:end,in abort)",
                                 "ComponentModel.Items()",
                                 "ItemList.Item(not_a_method)",
                                 "Item.Method(not_a_method)",
                                 "ItemRef.Name(not_a_method)",
                                 "ComponentModel.Items()",
                                 "ItemList.Item(abort_b)",
                                 "Item.Method(abort_b)",
                                 "ItemRef.Name(abort_b)",
                                 "ComponentModel.GetBuiltins(running,abort_b)",
                                 "Body(abort_b:start,in abort)",
                                 "Builtins.Aborted()",
                                 "Body(abort_b:end,in abort)",
                                 "Builtins.AbortMethods()",
                                 "Kernel.GetMethod(abort_a)",
                                 "Kernel.GetMethod(not_a_method)",
                                 "Kernel.GetMethod(abort_b)",
                             }));
}

TEST_F(MethodRun, AFailingAbortMethodEndsTheRunWithItsFailure) {
    model->builtins->aborted = VARIANT_TRUE;
    model->builtins->add_abort_method(u"abort_fails");
    model->builtins->add_abort_method(u"abort_a");
    EXPECT_EQ(run(u"warning_message"), fake::kFailure);
    EXPECT_EQ(journal.count("Body(abort_a"), 0u);
    EXPECT_EQ(journal.count("Kernel.GetMethod"), 0u);
    EXPECT_EQ(journal.lines.back(), "Body(abort_fails:start,in abort)");
}

TEST_F(MethodRun, AFailedHostCallInTheChainEndsTheRunWithItsCode) {
    model->builtins->aborted = VARIANT_TRUE;
    model->builtins->add_abort_method(u"abort_a");
    model->builtins->add_abort_method(u"abort_b");
    journal.fail("Kernel.GetMethod", 2);
    EXPECT_EQ(run(u"warning_message"), fake::kFailure);
    EXPECT_EQ(journal.lines.back(), "Kernel.GetMethod(abort_b)");
}

TEST_F(MethodRun, AnAbortMethodThatTheItemListLacksEndsTheRunBeforeItRuns) {
    model->builtins->aborted = VARIANT_TRUE;
    model->builtins->add_abort_method(u"unregistered");
    EXPECT_EQ(run(u"warning_message"), E_POINTER);
    EXPECT_EQ(journal.lines.back(), "ItemList.Item(unregistered)");
}

}  // namespace
