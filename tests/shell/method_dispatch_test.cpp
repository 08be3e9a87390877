/*
 * Tests that shell::dispatch_body runs a generated method body only for its exact name, and how
 * the abort test inside a body behaves on a reference host that logs each interface call it
 * answers. Every body fetches its builtins, says "start", runs shell::abort_test and then says
 * "end", except one that throws instead. Each saying is stored in g_said with the trace length at
 * that moment, so journal() can merge the sayings into the host's trace in the order they
 * happened. SetUp must set g_host before any body runs, and it registers the abort methods in the
 * host's item list before each test turns the abort on with abort_with.
 */
#include "shell/method_dispatch.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "refhost/builtins.h"
#include "refhost/objects.h"
#include "shell/com_util.h"
#include "tests/support/host_test.h"

namespace {

using refhost::Host;
using shell::MethodBody;
using shell::MethodContext;
using Lines = std::vector<std::string>;

// The code that failing bodies throw and that injected host faults return; the tests compare the
// run's result with it to show the code reaches the caller unchanged.
constexpr HRESULT kFailure = E_ACCESSDENIED;

// What the bodies say, each with the length of the host's trace when it was said.
Host* g_host = nullptr;
// Entries are appended in the order they are said, so their trace lengths never decrease;
// journal() depends on this, and clear() and TearDown empty the list.
std::vector<std::pair<std::size_t, std::string>> g_said;

// Same parameters as the data model's ExecuteMethodBody, so the tests can call it where a host
// would call that member.
void test_dispatch(IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name, IDDItem** Obj, VARIANT_BOOL* InAbort);

// A body as the generated ones run: builtins first, then statements around abort tests.
void open(MethodContext& run) { check(run.ComponentModel->GetBuiltins(run.Obj, run.Name, run.Builtins.put())); }
// Records lines such as "Body(abort_a:start,in abort)". The name is read up to SysStringLen, so
// any text in the BSTR is shown exactly as it is.
void say(MethodContext& run, std::string_view what) {
    g_said.emplace_back(g_host->trace().size(), "Body(" +
                                                    to_utf8(std::u16string_view(*run.Name, SysStringLen(*run.Name))) +
                                                    ":" + std::string(what) + (*run.InAbort ? ",in abort" : "") + ")");
}

// "end" appears only if abort_test returns, so a journal without it shows that the abort test
// ended the body.
void MethodBody_aborting(MethodContext& run) {
    open(run);
    say(run, "start");
    shell::abort_test(run);
    say(run, "end");
}

// Used as an abort method to show that a throw inside the abort chain stops the rest of the chain
// and becomes the result of the outer run.
void MethodBody_abort_fails(MethodContext& run) {
    open(run);
    say(run, "start");
    throw ComError{kFailure};
}

// Several names share one body, so a body can only tell which name ran it by what it prints.
constexpr std::array<std::u16string_view, 6> kNames{u"warning_message", u"scaled_dac_trim", u"scaled_dac_trim_ao2",
                                                    u"abort_a",         u"abort_b",         u"abort_fails"};
constexpr shell::NameIndex kIndex(kNames);
// Binds each name to its body. The test cases below check that near misses of these names (case,
// spaces, a prefix) match none of them.
constexpr shell::Binding<MethodBody> kBodies[] = {
    {u"warning_message", MethodBody_aborting},
    {u"scaled_dac_trim", MethodBody_aborting},
    {u"scaled_dac_trim_ao2", MethodBody_aborting},
    {u"abort_a", MethodBody_aborting},
    {u"abort_b", MethodBody_aborting},
    {u"abort_fails", MethodBody_abort_fails},
};

// Built once, on the first call, as a function-local static: bind fills the slot that kIndex gives
// each bound name in a table sized for all six names.
const auto& bodies() {
    static const auto table = [] {
        shell::BoundTable<MethodBody, kNames.size()> t(kIndex);
        t.bind(kBodies);
        return t;
    }();
    return table;
}

void test_dispatch(IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name, IDDItem** Obj, VARIANT_BOOL* InAbort) {
    // Passes the table, this function's own address and the caller's arguments to dispatch_body
    // unchanged.
    shell::dispatch_body(bodies(), &test_dispatch, Kernel, ComponentModel, Name, Obj, InAbort);
}

// Local stub: a component model whose item list answers S_OK and null for a reference it
// lacks, which the reference host (DISP_E_BADINDEX) cannot; every call goes on to the host.
class MissingItemsAsNull final : public ComObject<IComponentModel, IDDItemList> {
public:
    explicit MissingItemsAsNull(Host& host) : host_(host) {}
    // Asks the host for its list only so that a failure can be passed on. On success it hands out
    // itself with a reference added, so later Item calls come to this stub.
    HRESULT get_Items(IDDItemList** out) override {
        ComPtr<IDDItemList> items;
        if (HRESULT hr = host_.component_model()->get_Items(items.put()); FAILED(hr)) return hr;
        *out = ComPtr<IDDItemList>(static_cast<IDDItemList*>(this)).detach();
        return S_OK;
    }
    HRESULT get_ErrorLog(IDDErrorLog** out) override { return host_.component_model()->get_ErrorLog(out); }
    HRESULT GetBuiltins(IDDItem** Obj, BSTR* Name, IDDBuiltins** out) override {
        return host_.component_model()->GetBuiltins(Obj, Name, out);
    }
    HRESULT Add(IDDItem** entry) override { return host_.items().Add(entry); }
    // Every answer of the host's list passes through, except DISP_E_BADINDEX. That one becomes
    // S_OK with a null item, which makes the run end with E_POINTER (see the last test).
    HRESULT Item(IDDItemRef** Ref, IDDItem** out) override {
        const HRESULT hr = host_.items().Item(Ref, out);
        if (hr != DISP_E_BADINDEX) return hr;
        *out = nullptr;
        return S_OK;
    }

private:
    // Held by reference, so the stub must not outlive the fixture's host.
    Host& host_;
};

class MethodRun : public HostTest {
protected:
    // g_host is set first because bodies read its trace. Four method items are registered,
    // including not_a_method, which has no body. The running method is not registered. The trace
    // is cleared last so that setup calls never appear in a journal.
    void SetUp() override {
        g_host = host.get();
        running->ref = method_ref(u"running");  // the running method itself is not registered
        ComPtr<IDDItemList> items;
        check(host->component_model()->get_Items(items.put()));
        for (std::u16string_view name : {u"abort_a", u"abort_b", u"abort_fails", u"not_a_method"}) {
            auto item = make_com<refhost::Method>(*host);
            item->ref = method_ref(name);
            ComPtr<IDDItem> entry(item->entry());
            check(items->Add(entry.ref()));
        }
        clear();
    }
    // running is released before the base TearDown runs. The globals are reset so that no later
    // test sees this host or its sayings.
    void TearDown() override {
        running = nullptr;
        g_host = nullptr;
        g_said.clear();
        HostTest::TearDown();
    }

    ComPtr<IDDItemRef> method_ref(std::u16string_view name) {
        auto ref = make_com<refhost::ItemRef>(*host);
        ref->name = Bstr(name);
        ref->kind = KindMethod;
        return ComPtr<IDDItemRef>(ref.get());
    }
    // The run is aborted, with these abort methods registered with the builtins.
    void abort_with(std::initializer_list<std::u16string_view> methods) {
        // Even an empty list marks the run as aborted. The references are new ones, not those
        // registered in SetUp, so the chain has to look each one up in the item list, and the
        // order pushed here is the order the abort methods run in.
        refhost::Builtins& builtins = host->builtins();
        builtins.aborted = true;
        for (std::u16string_view name : methods) {
            auto ref = make_com<refhost::ItemRef>(*host);
            ref->name = Bstr(name);
            ref->kind = KindMethod;
            builtins.abort_methods.push_back(ref);
        }
    }
    // The trace and the sayings are cleared together because each saying's position is a trace
    // length.
    void clear() {
        host->clear_trace();
        g_said.clear();
    }
    // The host's trace with what the bodies said in between.
    Lines journal() const {
        Lines out;
        const Lines& trace = host->trace();
        std::size_t k = 0;
        // The loop goes to trace.size() inclusive so that sayings made after the last host call
        // still appear. For each i, it first emits the sayings made when the trace had i lines,
        // then trace line i. For example, a saying at 1 with trace [a, b] gives a, saying, b.
        for (std::size_t i = 0; i <= trace.size(); ++i) {
            for (; k < g_said.size() && g_said[k].first == i; ++k) out.push_back(g_said[k].second);
            if (i < trace.size()) out.push_back(trace[i]);
        }
        return out;
    }
    std::size_t count(std::string_view prefix) const {
        std::size_t n = 0;
        // A bool adds as 0 or 1, so this counts the journal lines that start with prefix.
        for (const std::string& line : journal()) n += line.starts_with(prefix);
        return n;
    }

    // Runs the method as ExecuteMethodBody does; the failure code of the run, or S_OK.
    HRESULT run(std::u16string_view method, VARIANT_BOOL in_abort = VARIANT_FALSE) {
        Bstr name(method);
        IDDItem* obj = running.get();
        // obj is passed by address as a host would pass it. This AddRef and the Release after it
        // balance each other, and the check after the call shows that dispatch left *Obj pointing
        // at the running item.
        obj->AddRef();
        // boundary turns what escapes the body, such as a thrown ComError{kFailure}, into the
        // HRESULT that is returned.
        const HRESULT hr = shell::boundary([&] { test_dispatch(kernel, components, name.ref(), &obj, &in_abort); });
        EXPECT_EQ(obj, static_cast<IDDItem*>(running.get()));
        obj->Release();
        return hr;
    }

    // components may be swapped by a test before run(), as the missing-item test does; kernel
    // always stays the host's.
    IKernel* kernel = host->kernel();
    IComponentModel* components = host->component_model();
    // The object every run passes as Obj; it shows up as DDMethod#1 in the traces.
    ComPtr<refhost::Method> running = make_com<refhost::Method>(*host);
};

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
    // Case, leading or trailing spaces, a prefix, an unknown name and the empty name must run no
    // body; the result of those runs is not checked.
    for (const auto& [name, body] : cases) {
        SCOPED_TRACE(to_utf8(name));
        clear();
        run(name);
        const std::size_t lines = count("Body(");
        // Every Body line must carry the expected name, and at least one must exist exactly when a
        // body is expected.
        EXPECT_EQ(lines, body ? count("Body(" + std::string(body) + ":") : 0u);
        EXPECT_EQ(lines > 0, body != nullptr);
    }

    // A null name is dispatched directly, outside boundary, so it must neither throw nor make any
    // host call, not even GetBuiltins.
    clear();
    IDDItem* obj = running.get();
    VARIANT_BOOL in_abort = VARIANT_FALSE;
    BSTR null_name = nullptr;
    test_dispatch(kernel, components, &null_name, &obj, &in_abort);
    EXPECT_TRUE(journal().empty());
}

TEST_F(MethodRun, GoesOnWhenNotAborted) {
    // When not aborted, Aborted() is asked once and the body goes on to "end".
    EXPECT_EQ(run(u"warning_message"), S_OK);
    EXPECT_EQ(journal(), (Lines{"IComponentModel.GetBuiltins(DDMethod#1, \"warning_message\")",
                                "Body(warning_message:start)", "IDDBuiltins.Aborted()", "Body(warning_message:end)"}));
}

TEST_F(MethodRun, GoesOnWhenAbortedWhileRunningAsAnAbortMethod) {
    abort_with({u"abort_a"});
    // Running in abort, the body asks Aborted() but neither runs the registered abort methods
    // again nor stops.
    EXPECT_EQ(run(u"warning_message", VARIANT_TRUE), S_OK);
    EXPECT_EQ(journal(), (Lines{"IComponentModel.GetBuiltins(DDMethod#1, \"warning_message\")",
                                "Body(warning_message:start,in abort)", "IDDBuiltins.Aborted()",
                                "Body(warning_message:end,in abort)"}));
}

TEST_F(MethodRun, AnAbortedRunWithoutAbortMethodsEndsTheBody) {
    abort_with({});
    // With no abort methods, AbortMethods is still read twice and the body ends without "end", yet
    // the run reports S_OK.
    EXPECT_EQ(run(u"warning_message"), S_OK);
    EXPECT_EQ(journal(),
              (Lines{"IComponentModel.GetBuiltins(DDMethod#1, \"warning_message\")", "Body(warning_message:start)",
                     "IDDBuiltins.Aborted()", "IDDBuiltins.AbortMethods()", "IDDBuiltins.AbortMethods()"}));
}

TEST_F(MethodRun, AnAbortedRunRunsItsAbortMethodsInOrderThenLooksThemUpAndEnds) {
    abort_with({u"abort_a", u"not_a_method", u"abort_b"});
    // Each reference is looked up through Items, Item, Method and Name, and a body runs only where
    // that name has one. not_a_method gets no GetBuiltins line. The abort bodies run in abort, so
    // their own Aborted() calls start no new chain. At the end, AbortMethods is read again and
    // GetMethod is called for each reference in order.
    EXPECT_EQ(run(u"warning_message"), S_OK);
    EXPECT_EQ(journal(), (Lines{
                             "IComponentModel.GetBuiltins(DDMethod#1, \"warning_message\")",
                             "Body(warning_message:start)",
                             "IDDBuiltins.Aborted()",
                             "IDDBuiltins.AbortMethods()",
                             "IComponentModel.Items()",
                             "IDDItemList.Item(DDItemRef#2)",
                             "IDDItem.Method()",
                             "IDDItemRef.Name()",
                             "IComponentModel.GetBuiltins(DDMethod#1, \"abort_a\")",
                             "Body(abort_a:start,in abort)",
                             "IDDBuiltins.Aborted()",
                             "Body(abort_a:end,in abort)",
                             "IComponentModel.Items()",
                             "IDDItemList.Item(DDItemRef#3)",
                             "IDDItem.Method()",
                             "IDDItemRef.Name()",
                             "IComponentModel.Items()",
                             "IDDItemList.Item(DDItemRef#4)",
                             "IDDItem.Method()",
                             "IDDItemRef.Name()",
                             "IComponentModel.GetBuiltins(DDMethod#1, \"abort_b\")",
                             "Body(abort_b:start,in abort)",
                             "IDDBuiltins.Aborted()",
                             "Body(abort_b:end,in abort)",
                             "IDDBuiltins.AbortMethods()",
                             "IKernel.GetMethod(DDItemRef#2)",
                             "IKernel.GetMethod(DDItemRef#3)",
                             "IKernel.GetMethod(DDItemRef#4)",
                         }));
}

TEST_F(MethodRun, AFailingAbortMethodEndsTheRunWithItsFailure) {
    abort_with({u"abort_fails", u"abort_a"});
    // abort_fails runs first and throws, so abort_a never runs, no GetMethod follows and the run
    // returns kFailure.
    EXPECT_EQ(run(u"warning_message"), kFailure);
    EXPECT_EQ(count("Body(abort_a"), 0u);
    EXPECT_EQ(count("IKernel.GetMethod"), 0u);
    EXPECT_EQ(journal().back(), "Body(abort_fails:start,in abort)");
}

TEST_F(MethodRun, AFailedHostCallInTheChainEndsTheRunWithItsCode) {
    abort_with({u"abort_a", u"abort_b"});
    // The second GetMethod call fails. The trace then ends on that call and its code becomes the
    // run's result.
    host->fail_call(2, kFailure, "IKernel.GetMethod");
    EXPECT_EQ(run(u"warning_message"), kFailure);
    EXPECT_TRUE(host->fault_fired());
    EXPECT_EQ(journal().back(), "IKernel.GetMethod(DDItemRef#3)");  // abort_b's reference
}

TEST_F(MethodRun, AnAbortMethodThatTheItemListLacksEndsTheRunBeforeItRuns) {
    abort_with({u"unregistered"});
    auto stub = make_com<MissingItemsAsNull>(*host);
    // Only the component model is swapped, so the lookup of "unregistered" returns S_OK with a
    // null item and nothing runs after that Item call.
    components = stub.get();
    EXPECT_EQ(run(u"warning_message"), E_POINTER);
    EXPECT_EQ(journal().back(), "IDDItemList.Item(DDItemRef#2)");  // the reference of "unregistered"
}

}  // namespace
