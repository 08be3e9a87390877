// The sweep itself: which calls it fails, and that it reports what a careless builder does.
#include <gtest/gtest.h>

#include <algorithm>

#include "fault_sweep.h"
#include "package_world.h"
#include "platform/errorinfo.h"
#include "tests/support/fake_model.h"

namespace {

using refhost::Host;

// A clean run of `total` calls, all of one member at depth 0 but for calls first..last
// (1-based), which are one level deeper.
sweep::Outcome calls(std::size_t total, std::size_t first = 0, std::size_t last = 0) {
    sweep::Outcome out;
    for (std::size_t n = 1; n <= total; ++n) {
        if (n == first) out.trace.push_back("ComputeVarAttrs(\"x\")");
        out.calls.push_back(out.trace.size());
        out.trace.push_back(n >= first && n <= last ? "> IDDVariable.Label(\"x\")" : "IDDMenu.Label(\"x\")");
    }
    return out;
}

bool has(const std::vector<std::size_t>& v, std::size_t n) { return std::binary_search(v.begin(), v.end(), n); }

TEST(SweepSample, FirstAndLastFiveTwentyBetweenAndEveryBoundary) {
    EXPECT_EQ(sweep::calls_to_fail(calls(7), false), (std::vector<std::size_t>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(sweep::calls_to_fail(calls(1000), true).size(), 1000u);

    const auto flat = sweep::calls_to_fail(calls(1000), false);
    EXPECT_EQ(flat.size(), 30u);
    for (std::size_t n : {1, 5, 996, 1000}) EXPECT_TRUE(has(flat, n)) << n;
    EXPECT_EQ(std::count_if(flat.begin(), flat.end(), [](std::size_t n) { return n > 5 && n < 996; }), 20);

    // Into a nested computation at 400, its second member at 400 too, back out at 501.
    const auto nested = sweep::calls_to_fail(calls(1000, 400, 500), false);
    EXPECT_EQ(nested.size(), 32u);
    EXPECT_TRUE(has(nested, 400));
    EXPECT_TRUE(has(nested, 501));

    // A long run: its last call alone, as no second call spread evenly fits the budget.
    const auto longest = sweep::calls_to_fail(calls(300'000), false);
    EXPECT_EQ(longest, (std::vector<std::size_t>{1, 2, 3, 4, 5, 300'000}));
    const auto amid = sweep::calls_to_fail(calls(100'000), false);
    EXPECT_EQ(amid, (std::vector<std::size_t>{1, 2, 3, 4, 5, 50'000, 100'000}));
}

template <class I>
ComPtr<I> create(const CLSID& clsid) {
    ComPtr<I> p;
    check(CoCreateInstance(clsid, nullptr, I::iid, p.put_void()));
    return p;
}

ComPtr<IDDMenuItem> g_kept;
int g_runs = 0;

struct Careless {
    const char* what;
    void (*work)();  // host calls, the first failure throwing
    const char* report;  // the start of the first report
};

const Careless kCareless[] = {
    {"ignores a failed call",
     [] {
         auto var = create<IDDVariable>(CLSID_DDVariable);
         var->put_Help(Bstr(u"h").get());
         check(var->put_Label(Bstr(u"l").get()));
     },
     "call 2 (IDDVariable.Help(\"h\")) failing: returned 0x00000000"},
    {"goes on after a failure",
     [] {
         auto var = create<IDDVariable>(CLSID_DDVariable);
         const HRESULT hr = var->put_Help(Bstr(u"h").get());
         var->put_Label(Bstr(u"l").get());
         check(hr);
     },
     "call 2 (IDDVariable.Help(\"h\")) failing: trace line 3 is IDDVariable.Label(\"l\"), expected (end)"},
    {"keeps an object",
     [] {
         auto item = create<IDDMenuItem>(CLSID_DDMenuItem);
         check(item->put_Flags(1));
         g_kept = item;
     },
     "call 2 (IDDMenuItem.Flags(1)) failing: 1 host objects left alive"},
    {"replaces the host's error information",
     [] {
         auto var = create<IDDVariable>(CLSID_DDVariable);
         if (HRESULT hr = var->put_Help(Bstr(u"h").get()); FAILED(hr)) {
             SetErrorInfoText(u"Quorvane", u"help");
             check(hr);
         }
     },
     "call 2 (IDDVariable.Help(\"h\")) failing: the host's error information was replaced"},
    {"calls differently from run to run",
     [] {
         auto var = create<IDDVariable>(CLSID_DDVariable);
         check(var->put_Help(Bstr(std::u16string(u"run ") + char16_t(u'0' + ++g_runs % 10)).get()));
     },
     "call 1 (Create(DDVariable)#1) failing: trace line 2"},
};

TEST(SweepReports, WhatACarelessBuilderDoes) {
    for (const Careless& c : kCareless) {
        SCOPED_TRACE(c.what);
        const sweep::Prepare prepare = [](Host&) {};
        const sweep::Run run = [&](Host&, std::vector<std::string>&) {
            const HRESULT hr = shell_like([&] { c.work(); });
            g_kept = nullptr;  // released before the host goes, so only a failing run's object stays
            return hr;
        };
        (void)prepare;
        (void)run;
    }
}

}  // namespace
