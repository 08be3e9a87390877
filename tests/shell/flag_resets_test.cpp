#include <gtest/gtest.h>

#include "fakes.h"
#include "shell/com_util.h"
#include "shell/flag_resets.h"

namespace {

using fake::journal;

constexpr VARIANT_BOOL T = VARIANT_TRUE, F = VARIANT_FALSE;

TEST(FlagResets, ClassFlagsAllClearedInAscendingOrder) {
    auto variable = make_com<fake::Item>("DDVariable");
    variable->class_set->flags.fill(T);
    journal = {};
    IDDVarClassSet* set = variable->class_set.get();
    shell::ResetClassFlags(nullptr, nullptr, &set);

    EXPECT_EQ(variable->class_set->flags, (std::array<VARIANT_BOOL, 13>{}));
    std::vector<std::string> expected;
    for (int i = 0; i <= 12; ++i) expected.push_back("ClassSet.Flag(" + std::to_string(i) + ",0)");
    EXPECT_EQ(journal.lines, expected);
}

TEST(FlagResets, AFailedClassFlagSetEndsTheResetAndLeavesTheLaterFlags) {
    auto variable = make_com<fake::Item>("DDVariable");
    variable->class_set->flags.fill(T);
    journal = {};
    journal.fail("ClassSet.Flag", 5);
    IDDVarClassSet* set = variable->class_set.get();
    EXPECT_EQ(shell::boundary([&] { shell::ResetClassFlags(nullptr, nullptr, &set); }), fake::kFailure);
    EXPECT_EQ(variable->class_set->flags, (std::array<VARIANT_BOOL, 13>{F, F, F, F, T, T, T, T, T, T, T, T, T}));
}

TEST(FlagResets, HandlingFlagsClearedWriteThenRead) {
    auto variable = make_com<fake::Item>("DDVariable");
    variable->handling = {T, T};
    journal = {};
    IDDVariable* obj = variable.get();
    shell::ResetHandlingFlags(nullptr, nullptr, &obj);

    EXPECT_EQ(variable->handling, (std::array<VARIANT_BOOL, 2>{F, F}));
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"DDVariable.Handling(0,0)", "DDVariable.Handling(1,0)"}));
}

TEST(FlagResets, ANullObjectEndsTheResetWithEPointer) {
    IDDVarClassSet* set = nullptr;
    IDDVariable* variable = nullptr;
    EXPECT_EQ(shell::boundary([&] { shell::ResetClassFlags(nullptr, nullptr, &set); }), E_POINTER);
    EXPECT_EQ(shell::boundary([&] { shell::ResetHandlingFlags(nullptr, nullptr, &variable); }), E_POINTER);
}

}  // namespace
