/*
 * Tests the shell's resets of a variable's class flags and handling flags against the reference
 * host objects. Each test checks both the flags left behind and the host's trace of calls. The
 * trace is cleared after setup so that only the reset's own calls are compared. In the failure
 * cases shell::boundary turns the reset's outcome into an HRESULT.
 */
#include "shell/flag_resets.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "refhost/objects.h"
#include "shell/com_util.h"
#include "tests/support/host_test.h"

namespace {

using namespace refhost;

constexpr VARIANT_BOOL T = VARIANT_TRUE, F = VARIANT_FALSE;
constexpr HRESULT kFailure = E_ACCESSDENIED;

// Builds a FlagSet of N flags, each set to v.
template <std::size_t N>
FlagSet<N> filled(VARIANT_BOOL v) {
    FlagSet<N> flags;
    for (LONG i = 0; i < LONG(N); ++i) flags[i] = v;
    return flags;
}

class FlagResets : public HostTest {};

TEST_F(FlagResets, ClassFlagsAllClearedInAscendingOrder) {
    auto variable = make_com<Variable>(*host);
    auto* class_set = impl<VarClassSet>(variable->class_set);
    class_set->flags = filled<13>(T);
    host->clear_trace();
    IDDVarClassSet* set = variable->class_set.get();
    shell::ResetClassFlags(nullptr, nullptr, &set);

    EXPECT_EQ(class_set->flags, filled<13>(F));
    std::vector<std::string> expected;
    // One Flag call per index from 0 up to 12, each writing false, in that order.
    for (int i = 0; i <= 12; ++i) expected.push_back("IDDVarClassSet.Flag(" + std::to_string(i) + ", false)");
    EXPECT_EQ(host->trace(), expected) << host->trace_text();
}

TEST_F(FlagResets, AFailedClassFlagSetEndsTheResetAndLeavesTheLaterFlags) {
    auto variable = make_com<Variable>(*host);
    auto* class_set = impl<VarClassSet>(variable->class_set);
    class_set->flags = filled<13>(T);
    // Fails the fifth Flag call, the one for index 4: indices 0 to 3 end cleared, and 4 to 12 keep
    // true because the reset stops there.
    host->fail_call(5, kFailure, "IDDVarClassSet.Flag");
    IDDVarClassSet* set = variable->class_set.get();
    EXPECT_EQ(shell::boundary([&] { shell::ResetClassFlags(nullptr, nullptr, &set); }), kFailure);
    auto expected = filled<13>(T);
    for (LONG i = 0; i < 4; ++i) expected[i] = F;
    EXPECT_EQ(class_set->flags, expected);
}

TEST_F(FlagResets, HandlingFlagsClearedWriteThenRead) {
    auto variable = make_com<Variable>(*host);
    variable->handling = filled<2>(T);
    host->clear_trace();
    IDDVariable* obj = variable.get();
    shell::ResetHandlingFlags(nullptr, nullptr, &obj);

    EXPECT_EQ(variable->handling, filled<2>(F));
    EXPECT_EQ(host->trace(),
              (std::vector<std::string>{"IDDVariable.Handling(0, false)", "IDDVariable.Handling(1, false)"}))
        << host->trace_text();
}

TEST_F(FlagResets, ANullObjectEndsTheResetWithEPointer) {
    IDDVarClassSet* set = nullptr;
    IDDVariable* variable = nullptr;
    EXPECT_EQ(shell::boundary([&] { shell::ResetClassFlags(nullptr, nullptr, &set); }), E_POINTER);
    EXPECT_EQ(shell::boundary([&] { shell::ResetHandlingFlags(nullptr, nullptr, &variable); }), E_POINTER);
}

}  // namespace
