// Every builder, every method body and every Init member, built through the reference host
// once cleanly and then with each host call failing in turn (a sample of the calls unless
// QUORVANE_FULL_SWEEP=1).
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "items/commands/commands.h"
#include "items/standard/code_tables.h"
#include "items/standard/command33.h"
#include "items/standard/common_practice.h"
#include "items/standard/status_variables.h"
#include "items/standard/universal.h"
#include "items/variables/batcher_loop_warning/batcher_loop_warning.h"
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

// Sweeps the run against the clean run; see refhost::sweep for `prepare` and `exact`. The
// calls failed are the sample, or every call; with `every_own_call`, also each call that the
// item makes itself (not those of the nested computations); of those, the part's share (every
// shards-th from the shard-th).
void expect_clean_failures(const refhost::Prepare& prepare, const refhost::Run& run, const refhost::Outcome& clean,
                           const refhost::Prepare& exact = {}, bool every_own_call = false,
                           const refhost::SweepPart& part = {}) {
    ASSERT_EQ(clean.hr, S_OK);
    ASSERT_EQ(clean.problems, std::vector<std::string>{});
    ASSERT_EQ(clean.left_alive, 0) << "host objects left alive by the clean run";
    auto calls = refhost::calls_to_fail(clean, refhost::full_sweep());
    if (every_own_call) {
        std::set<std::size_t> all(calls.begin(), calls.end());
        for (std::size_t n = 1; n <= clean.calls.size(); ++n)
            if (!clean.trace[clean.calls[n - 1]].starts_with("> ")) all.insert(n);
        calls.assign(all.begin(), all.end());
    }
    std::vector<std::size_t> share;
    for (std::size_t i = part.shard; i < calls.size(); i += part.shards) share.push_back(calls[i]);
    const auto problems = refhost::sweep(prepare, run, clean, share, exact);
    EXPECT_TRUE(problems.empty()) << report(problems);
}

// Builds the target through the package in a host readied by `world` after the package is
// loaded, once cleanly and then failing calls in turn; see expect_clean_failures.
void expect_item_fails_cleanly(const sweep::Target& target, const refhost::Prepare& world, bool every_own_call,
                               const refhost::SweepPart& part = {}) {
    const refhost::Run run = [&](Host& host, std::vector<std::string>& problems) {
        return sweep::build(host, target, problems);
    };
    const refhost::Prepare everything = [&](Host& host) {
        sweep::load_package(host);
        check(host.init_all());
        sweep::script_defaults(host);
        world(host);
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
        world(host);
    };
    // Through the package, the item is built by the function bound to its name.
    const refhost::Outcome direct = refhost::run_once(
        named_only, [&](Host& host, std::vector<std::string>&) { return sweep::build_directly(host, target); });
    EXPECT_EQ(refhost::difference(clean.trace, direct.trace), "") << "built through the package";

    expect_clean_failures(named_only, run, clean, everything, every_own_call, part);
}

// Builders and method bodies.
class ItemSweep : public ::testing::TestWithParam<sweep::Target> {};

TEST_P(ItemSweep, FailsCleanlyAtEachHostCall) {
    expect_item_fails_cleanly(
        GetParam(), [](Host&) {}, false);
}

INSTANTIATE_TEST_SUITE_P(Package, ItemSweep, ::testing::ValuesIn(sweep::bound_targets()),
                         [](const auto& info) { return info.param.label; });

// The variables and commands of the standard subsystems, the discrete commands and the batch
// presets' units, with the variables that select array elements given values: the references
// through the package's arrays then resolve where the element and member exist, so the
// builders take their resolving steps, which the package as loaded does not reach. Every call
// that the item makes itself fails. Command 33's calls, far the most, are shared among four tests
// that run side by side.
struct ValuedTarget {
    sweep::Target target;
    refhost::SweepPart part;
};

class ValuedItemSweep : public ::testing::TestWithParam<ValuedTarget> {};

std::vector<ValuedTarget> standard_targets() {
    std::vector<sweep::Target> out;
    for (const items::SubsystemBindings* s :
         {&code_tables::kBindings, &universal::kBindings, &status_variables::kBindings,
          &transmitter_variable_read::kBindings, &common_practice::kBindings})
        for (const sweep::Target& t : sweep::targets_of(*s))
            // The two manufacturer variables repeat one copy 79 times over: sampled with the rest.
            if ((t.kind == KindVariable || t.kind == KindCommand) && t.name != u"manufacturer_id" &&
                t.name != u"private_label_distributor")
                out.push_back(t);
    // The discrete commands, whose index selects an output's or an input's setup.
    for (const sweep::Target& t : sweep::targets_of(device_commands::kBindings))
        if (t.name.find(u"discrete_input_assignment") != std::u16string::npos ||
            t.name.find(u"discrete_input_state") != std::u16string::npos ||
            t.name.find(u"discrete_output") != std::u16string::npos || t.name == u"enter_fixed_do_mode")
            out.push_back(t);
    // The batch presets' units, which follow the batch's flow source.
    for (const sweep::Target& t : sweep::targets_of(batcher_loop_warning::kBatchPresetsPart))
        if (t.kind == KindCollection && t.name.ends_with(u"_units")) out.push_back(t);
    std::vector<ValuedTarget> parted;
    for (const sweep::Target& t : out) {
        const std::size_t parts = t.name == u"read_transmitter_variables" ? 4 : 1;
        for (std::size_t i = 0; i < parts; ++i) {
            parted.push_back({t, {i, parts, 1}});
            if (parts > 1) parted.back().target.label += "_part" + std::to_string(i);
        }
    }
    return parted;
}

TEST_P(ValuedItemSweep, FailsCleanlyAtEachOwnHostCall) {
    const refhost::Prepare valued = [](Host& host) {
        for (const char16_t* code :
             {u"primary_variable_code", u"secondary_variable_code", u"tertiary_variable_code", u"fourth_variable_code"})
            host.set_value(code, Variant::i2(0));
        host.set_value(u"analog_output_code", Variant::i4(2));
        host.set_value(u"transmitter_variable_code", Variant::i4(0));
        host.set_value(u"do_index", Variant::i2(2));
        host.set_value(u"di_index", Variant::i2(1));
        host.set_value(u"batch_flow_source", Variant::i2(0));
    };
    expect_item_fails_cleanly(GetParam().target, valued, true, GetParam().part);
}

INSTANTIATE_TEST_SUITE_P(Package, ValuedItemSweep, ::testing::ValuesIn(standard_targets()),
                         [](const auto& info) { return info.param.target.label; });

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
