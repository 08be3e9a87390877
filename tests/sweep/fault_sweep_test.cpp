// Every builder, every method body and every Init member, built through the reference host
// once cleanly and then with each host call failing in turn (a sample of the calls unless
// QUORVANE_FULL_SWEEP=1).
#include <gtest/gtest.h>

#include <algorithm>

#include "package_world.h"
#include "refhost/builtins.h"
#include "refhost/sweep.h"

namespace {

using refhost::Host;
using refhost::InitMember;
using refhost::kInitMembers;

std::string report(const std::vector<std::string>& problems) {
    std::string s;
    for (std::size_t i = 0; i < std::min<std::size_t>(problems.size(), 20); ++i) s += problems[i] + "\n";
    if (problems.size() > 20) s += "... " + std::to_string(problems.size() - 20) + " more\n";
    return s;
}

// Sweeps the run against the clean run; see refhost::sweep for `prepare` and `exact`.
void expect_clean_failures(const refhost::Prepare& prepare, const refhost::Run& run, const refhost::Outcome& clean,
                           const refhost::Prepare& exact = {}) {
    ASSERT_EQ(clean.hr, S_OK);
    ASSERT_EQ(clean.problems, std::vector<std::string>{});
    ASSERT_EQ(clean.left_alive, 0) << "host objects left alive by the clean run";
    const auto calls = refhost::calls_to_fail(clean, refhost::full_sweep());
    const auto problems = refhost::sweep(prepare, run, clean, calls, exact);
    EXPECT_TRUE(problems.empty()) << report(problems);
}

// Builders and method bodies.
class ItemSweep : public ::testing::TestWithParam<sweep::Target> {};

TEST_P(ItemSweep, FailsCleanlyAtEachHostCall) {
    const sweep::Target& target = GetParam();
    const refhost::Run run = [&](Host& host, std::vector<std::string>& problems) {
        return sweep::build(host, target, problems);
    };
    const refhost::Prepare everything = [](Host& host) {
        sweep::load_package(host);
        check(host.init_all());
        sweep::script_defaults(host);
    };
    const refhost::Outcome clean = refhost::run_once(everything, run);

    // The failing runs register only the item and the items that the clean run names; a run
    // that deviates there is made again with every item registered.
    const auto named = sweep::referenced_items(clean.trace);
    const refhost::Prepare named_only = [&](Host& host) {
        sweep::load_package(host);
        sweep::register_item(host, target.kind, target.name);
        for (const auto& [kind, name] : named)
            if (!host.find(kind, name)) sweep::register_item(host, kind, name);
        sweep::script_defaults(host);
    };
    // Through the package, the item is built by the function bound to its name.
    const refhost::Outcome direct = refhost::run_once(
        named_only, [&](Host& host, std::vector<std::string>&) { return sweep::build_directly(host, target); });
    EXPECT_EQ(refhost::difference(clean.trace, direct.trace), "") << "built through the package";

    expect_clean_failures(named_only, run, clean, everything);
}

INSTANTIATE_TEST_SUITE_P(Package, ItemSweep, ::testing::ValuesIn(sweep::bound_targets()),
                         [](const auto& info) { return info.param.label; });

// The eight Init members.
class InitSweep : public ::testing::TestWithParam<InitMember> {};

TEST_P(InitSweep, FailsCleanlyAtEachHostCall) {
    const auto member = GetParam().member;
    const refhost::Prepare prepare = [](Host& host) { sweep::load_package(host); };
    const refhost::Run run = [&](Host& host, std::vector<std::string>&) {
        return (host.model()->*member)(host.component_model(), host.command_list(), host.relation_list());
    };
    expect_clean_failures(prepare, run, refhost::run_once(prepare, run));
}

INSTANTIATE_TEST_SUITE_P(Package, InitSweep, ::testing::ValuesIn(kInitMembers),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
