// The sweep itself: which calls it fails, and that it reports what a careless builder does.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <stdexcept>

#include "package_world.h"
#include "platform/errorinfo.h"
#include "platform/registry.h"
#include "refhost/sweep.h"
#include "shell/com_util.h"
#include "tests/support/fake_model.h"

namespace {

using refhost::Host;

// A clean run of `total` calls, all of one member at depth 0 but for calls first..last
// (1-based), which are one level deeper. Built in place: a temporary string pushed draws a false
// -Warray-bounds from GCC 12 at -O2.
refhost::Outcome calls(std::size_t total, std::size_t first = 0, std::size_t last = 0) {
    refhost::Outcome out;
    for (std::size_t n = 1; n <= total; ++n) {
        // At the first deeper call a member line is traced before it. The trace then holds one
        // more line than there are calls, and out.calls maps each call to its index in the trace.
        if (n == first) out.trace.emplace_back("ComputeVarAttrs(\"x\")");
        // Recorded before the call's line is pushed, so it is that line's index in the trace.
        out.calls.push_back(out.trace.size());
        out.trace.emplace_back(n >= first && n <= last ? "> IDDVariable.Label(\"x\")" : "IDDMenu.Label(\"x\")");
    }
    return out;
}

// binary_search needs v sorted. The lists that calls_to_fail returns are compared as ascending
// lists below.
bool has(const std::vector<std::size_t>& v, std::size_t n) { return std::binary_search(v.begin(), v.end(), n); }

TEST(SweepSample, FirstAndLastFiveTwentyBetweenAndEveryBoundary) {
    // A run of seven calls is small enough that every one of its calls is failed.
    EXPECT_EQ(refhost::calls_to_fail(calls(7), false), (std::vector<std::size_t>{1, 2, 3, 4, 5, 6, 7}));
    // With the full flag set and no part given, every one of the 1000 calls is failed.
    EXPECT_EQ(refhost::calls_to_fail(calls(1000), true, refhost::kTailBudget, {}).size(), 1000u);

    const auto flat = refhost::calls_to_fail(calls(1000), false);
    EXPECT_EQ(flat.size(), 30u);
    for (std::size_t n : {1, 5, 996, 1000}) EXPECT_TRUE(has(flat, n)) << n;
    // The 30 are calls 1 to 5, calls 996 to 1000, and twenty from in between: 5 + 5 + 20.
    EXPECT_EQ(std::count_if(flat.begin(), flat.end(), [](std::size_t n) { return n > 5 && n < 996; }), 20);

    // A new member one level deeper at 400, and the step back out at 501.
    const auto nested = refhost::calls_to_fail(calls(1000, 400, 500), false);
    // The two depth boundaries, 400 and 501, are added to the 30, which makes 32.
    EXPECT_EQ(nested.size(), 32u);
    EXPECT_TRUE(has(nested, 400));
    EXPECT_TRUE(has(nested, 501));

    // Long runs: as many calls spread evenly up to the last as fit the budget.
    EXPECT_EQ(refhost::calls_to_fail(calls(3000), false, 2500), (std::vector<std::size_t>{1, 2, 3, 4, 5, 3000}));
    // Under a budget of 2500, the 3000-call run keeps its first five calls and its last one. The
    // 1200-call run adds the evenly spaced 400, 800 and 1200.
    EXPECT_EQ(refhost::calls_to_fail(calls(1200), false, 2500),
              (std::vector<std::size_t>{1, 2, 3, 4, 5, 400, 800, 1200}));
}

// The full sweep split: shards of one stride cover it once, in parts of even cost.
TEST(SweepSample, FullSweepSplitsIntoShardsAndStrides) {
    // A full sweep of 10 calls taken in parts. Stride 3 keeps 1, 4, 7 and 10, and shard s of n
    // takes every n-th of those, starting at the s-th; with stride 1, shard 2 of 3 takes 3, 6 and
    // 9.
    const auto part = [](std::size_t shard, std::size_t shards, std::size_t stride) {
        return refhost::calls_to_fail(calls(10), true, refhost::kTailBudget, {shard, shards, stride});
    };
    EXPECT_EQ(part(0, 1, 3), (std::vector<std::size_t>{1, 4, 7, 10}));
    EXPECT_EQ(part(0, 2, 3), (std::vector<std::size_t>{1, 7}));
    EXPECT_EQ(part(1, 2, 3), (std::vector<std::size_t>{4, 10}));
    EXPECT_EQ(part(2, 3, 1), (std::vector<std::size_t>{3, 6, 9}));

    // The variables as the user set them, back at the end.
    std::vector<std::pair<const char*, std::optional<std::string>>> saved;
    // The shard and stride variables are saved before the test sets them, so that the process
    // environment is left as it was found, unset where it was unset.
    for (const char* name : {"QUORVANE_SWEEP_SHARD", "QUORVANE_SWEEP_STRIDE"}) {
        const char* v = std::getenv(name);
        saved.emplace_back(name, v ? std::optional<std::string>(v) : std::nullopt);
    }
    ::setenv("QUORVANE_SWEEP_SHARD", "1/4", 1);
    ::setenv("QUORVANE_SWEEP_STRIDE", "10", 1);
    // The shard variable is read as INDEX/COUNT and the stride as a number: "1/4" and "10" give
    // shard 1 of 4 with stride 10.
    const refhost::SweepPart read = refhost::sweep_part();
    EXPECT_EQ(read.shard, 1u);
    EXPECT_EQ(read.shards, 4u);
    EXPECT_EQ(read.stride, 10u);
    // Each of these is rejected: an index equal to the count, no slash, a letter, a zero count and
    // a negative index.
    for (const char* bad : {"4/4", "1", "a/2", "1/0", "-1/2"}) {
        ::setenv("QUORVANE_SWEEP_SHARD", bad, 1);
        EXPECT_THROW(refhost::sweep_part(), std::invalid_argument) << bad;
    }
    ::unsetenv("QUORVANE_SWEEP_SHARD");
    ::setenv("QUORVANE_SWEEP_STRIDE", "0", 1);
    // Even with the shard variable unset, a stride of zero is still rejected.
    EXPECT_THROW(refhost::sweep_part(), std::invalid_argument);
    // Restores each variable to its saved value, or unsets it again where it was not set before.
    for (const auto& [name, value] : saved) value ? ::setenv(name, value->c_str(), 1) : ::unsetenv(name);
}

// check throws on a failed creation, so that one failure ends the work at once.
template <class I>
ComPtr<I> create(const CLSID& clsid) {
    ComPtr<I> p;
    check(CoCreateInstance(clsid, nullptr, I::iid, p.put_void()));
    return p;
}

// Holds the reference that one careless builder keeps past its failure. It is cleared after each
// case, so the object it keeps alive is seen in that case only.
ComPtr<IDDItemRef> g_kept;
// Counts the runs of the last case, so that its Help text differs between the clean run and the
// replay. It is reset per case.
int g_runs = 0;

// One builder fault: the work that shows it, the one call the sweep fails, and the single report
// the sweep must give for it.
struct Careless {
    const char* what;
    void (*work)(Host&);  // host calls, the first failure throwing
    std::size_t fail;     // the call to fail
    const char* report;
};

const Careless kCareless[] = {
    {"ignores a failed call",
     [](Host&) {
         auto var = create<IDDVariable>(CLSID_DDVariable);
         // Creating the variable is call 1 and put_Help is call 2. Its HRESULT is dropped, so
         // failing call 2 still ends in S_OK.
         var->put_Help(Bstr(u"h").get());
     },
     2, "call 2 (IDDVariable.Help(\"h\")) failing: returned 0x00000000"},
    {"goes on after a failure",
     [](Host&) {
         auto var = create<IDDVariable>(CLSID_DDVariable);
         // The Help failure is held back until after the Label call. The replay then shows a third
         // call where the clean run had ended.
         const HRESULT hr = var->put_Help(Bstr(u"h").get());
         var->put_Label(Bstr(u"l").get());
         check(hr);
     },
     2, "call 2 (IDDVariable.Help(\"h\")) failing: trace line 3 is IDDVariable.Label(\"l\"), expected (end)"},
    {"keeps an object when a call fails",
     [](Host&) {
         auto ref = create<IDDItemRef>(CLSID_DDItemRef);
         Bstr name(u"v");
         LONG kind = KindVariable;
         if (HRESULT hr = ref->Init(name.ref(), &kind); FAILED(hr)) {
             // The reference outlives the run in a global, and the sweep counts it as one host
             // object left alive.
             g_kept = ref;
             check(hr);
         }
     },
     2, "call 2 (IDDItemRef.Init(\"v\", 0)) failing: 1 host objects left alive"},
    {"replaces the host's error information",
     [](Host&) {
         auto var = create<IDDVariable>(CLSID_DDVariable);
         if (HRESULT hr = var->put_Help(Bstr(u"h").get()); FAILED(hr)) {
             // New error information, set after the failure, replaces what the host set for the
             // injected failure.
             SetErrorInfoText(u"Quorvane", u"help");
             check(hr);
         }
     },
     2, "call 2 (IDDVariable.Help(\"h\")) failing: the host's error information was replaced"},
    {"calls differently from run to run",
     [](Host&) {
         auto var = create<IDDVariable>(CLSID_DDVariable);
         // Each run puts the next digit into the text, so the clean run says "run 1" and the
         // replay "run 2". The replay therefore differs at call 2 from the clean run.
         check(var->put_Help(Bstr(u"run " + std::u16string(1, char16_t(u'0' + ++g_runs))).get()));
     },
     2,
     "call 2 (IDDVariable.Help(\"run 1\")) failing: trace line 2 is IDDVariable.Help(\"run 2\"), "
     "expected IDDVariable.Help(\"run 1\")"},
};

TEST(SweepReports, WhatACarelessBuilderDoes) {
    for (const Careless& c : kCareless) {
        SCOPED_TRACE(c.what);
        g_runs = 0;
        const refhost::Prepare prepare = [](Host&) {};
        const refhost::Run run = [&](Host& host, std::vector<std::string>&) {
            // boundary turns the exception that check throws into the HRESULT of the run.
            return shell::boundary([&] { c.work(host); });
        };
        // The clean run must succeed, because it is the reference that each failed replay is
        // compared with.
        const refhost::Outcome clean = refhost::run_once(prepare, run);
        ASSERT_EQ(clean.hr, S_OK);
        // Only call c.fail is failed, so exactly one report is expected.
        EXPECT_EQ(refhost::sweep(prepare, run, clean, {c.fail}), std::vector<std::string>{c.report});
        g_kept = nullptr;
    }
}

// Answers a new menu in Obj instead of the one the host passed.
class SwappingModel final : public FakeDataModel {
public:
    HRESULT ComputeMenuAttrs(IKernel*, IComponentModel*, BSTR*, IDDMenu** obj, IDDMenu** out) override {
        ComPtr<IDDMenu> other;
        // The host's menu is released and replaced in Obj by a new one, which is also given as the
        // answer. That gives two problems: Obj changed, and an answer that is not the object the
        // host passed.
        if (HRESULT hr = CoCreateInstance(CLSID_DDMenu, nullptr, IDDMenu::iid, other.put_void()); FAILED(hr)) return hr;
        (*obj)->Release();
        *obj = other.detach();
        (*out = *obj)->AddRef();
        return S_OK;
    }
};

TEST(SweepReports, AComputeMemberThatReplacesTheObjectInObj) {
    const refhost::Prepare prepare = [](Host& host) {
        // The swapping model is wrapped in CheckedModel, and the menu is registered so that build
        // can compute it.
        host.load(make_com<sweep::CheckedModel>(ComPtr<IDDDataModel>(make_com<SwappingModel>().get())).get());
        sweep::register_item(host, KindMenu, u"root_menu");
    };
    const refhost::Run run = [](Host& host, std::vector<std::string>& problems) {
        return sweep::build(host, {"menu_root_menu", KindMenu, u"root_menu", false}, problems);
    };
    // Both problems come from the clean run alone, with no failure injected.
    EXPECT_EQ(refhost::run_once(prepare, run).problems,
              (std::vector<std::string>{"root_menu: Obj no longer holds the object it held",
                                        "root_menu: the answer is not the object in Obj"}));
}

TEST(SweepReports, ADeviationInASmallerWorldCountsOnlyWhenTheExactWorldShowsItToo) {
    // Labels a new variable when the kernel knows "v", gives it a help otherwise.
    const refhost::Run run = [](Host& host, std::vector<std::string>&) {
        return shell::boundary([&] {
            auto ref = create<IDDItemRef>(CLSID_DDItemRef);
            Bstr name(u"v");
            LONG kind = KindVariable;
            check(ref->Init(name.ref(), &kind));
            ComPtr<IDDVariable> found;
            // The kernel finds v only in the exact world, which registers it. In the smaller world
            // found stays null and the builder takes the Help branch.
            check(host.kernel()->GetVariable(ref.ref(), found.put()));
            auto var = create<IDDVariable>(CLSID_DDVariable);
            check(found ? var->put_Label(Bstr(u"l").get()) : var->put_Help(Bstr(u"h").get()));
        });
    };
    const refhost::Prepare smaller = [](Host&) {};
    const refhost::Prepare exact = [](Host& host) { sweep::register_item(host, KindVariable, u"v"); };
    const refhost::Outcome clean = refhost::run_once(exact, run);
    // The exact world makes five calls: creating the reference, Init, GetVariable, creating the
    // variable, and Label.
    ASSERT_EQ(clean.calls.size(), 5u);
    // Replayed in the smaller world alone, call 5 is Help instead of Label, which is reported as
    // one deviation.
    EXPECT_EQ(refhost::sweep(smaller, run, clean, {5}).size(), 1u);
    // With the exact world given as well, the deviation is checked again there. Call 5 is Label in
    // that world, so nothing is reported.
    EXPECT_EQ(refhost::sweep(smaller, run, clean, {5}, exact), std::vector<std::string>{});
}

}  // namespace
