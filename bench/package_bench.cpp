// The package through the reference host: each Init member and the whole device (tracing off),
// the whole device traced, and dispatch of the first and the last name of every kind.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/names.h"
#include "items/bindings.h"
#include "refhost/objects.h"
#include "shell/data_model.h"
#include "shell/name_index.h"

namespace {

using refhost::Host;
using refhost::InitMember;
using refhost::kInitMembers;
using S = items::SubsystemBindings;

std::unique_ptr<Host> new_host(IDDDataModel* model) {
    auto host = std::make_unique<Host>();
    check(host->register_classes());
    host->set_tracing(false);
    host->load(model);
    return host;
}

// Init members: each on a fresh host, made and let go outside the timing.
void init(benchmark::State& state, const InitMember& m) {
    auto model = make_com<shell::DDDataModel>();
    std::size_t items = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto host = new_host(model.get());
        state.ResumeTiming();
        check((host->model()->*m.member)(host->component_model(), host->command_list(), host->relation_list()));
        state.PauseTiming();
        items = host->items().entries.size();
        host.reset();
        state.ResumeTiming();
    }
    state.counters["items"] = static_cast<double>(items);
}

// The whole device: every registered item computed once, in registration order, as a host's
// own top-level computation, on a fresh host (made, readied and let go outside the timing).
// Reports the host calls of one pass and the time per host call.
void whole_device(benchmark::State& state, bool tracing) {
    auto model = make_com<shell::DDDataModel>();
    std::size_t items = 0, calls = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto host = new_host(model.get());
        check(host->init_all());
        host->set_tracing(tracing);
        const std::size_t before = host->calls();
        std::vector<refhost::Item*> registered;
        for (const auto& entry : host->items().entries) registered.push_back(dynamic_cast<refhost::Item*>(entry.get()));
        state.ResumeTiming();
        for (refhost::Item* item : registered) check(host->compute(*item, false));
        state.PauseTiming();
        items = registered.size();
        calls = host->calls() - before;
        host.reset();
        state.ResumeTiming();
    }
    state.counters["items"] = static_cast<double>(items);
    state.counters["host_calls"] = static_cast<double>(calls);
    state.counters["per_host_call"] =
        benchmark::Counter(static_cast<double>(calls) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK_CAPTURE(whole_device, trace_off, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(whole_device, trace_on, true)->Unit(benchmark::kMillisecond);

// Dispatch: the function bound to a name, found as the dispatcher of that kind finds it.
template <class Fn>
Fn function_of(items::Bindings<Fn> S::*);

template <const auto& Names, auto Field>
bool bound(std::u16string_view name) {
    static constexpr shell::NameIndex index(Names);
    static const auto table = [] {
        shell::BoundTable<decltype(function_of(Field)), Names.size()> t(index);
        for (const S* s : items::subsystems()) t.bind(s->*Field);
        return t;
    }();
    return table.find(name) != nullptr;
}

struct Kind {
    const char* name;
    std::u16string_view first, last;
    bool (*find)(std::u16string_view);
};

template <const auto& Names, auto Field>
constexpr Kind kind(const char* name) {
    return {name, Names.front(), Names.back(), bound<Names, Field>};
}

const Kind kKinds[] = {
    kind<catalogue::kVariableNames, &S::variables>("variable"),
    kind<catalogue::kCommandNames, &S::commands>("command"),
    kind<catalogue::kMenuNames, &S::menus>("menu"),
    kind<catalogue::kEditDisplayNames, &S::edit_displays>("edit_display"),
    kind<catalogue::kMethodNames, &S::methods>("method"),
    kind<catalogue::kRefreshRelationNames, &S::refresh_relations>("refresh_relation"),
    kind<catalogue::kUnitRelationNames, &S::unit_relations>("unit_relation"),
    kind<catalogue::kWriteAsOneRelationNames, &S::write_as_one_relations>("write_as_one_relation"),
    kind<catalogue::kArrayNames, &S::arrays>("array"),
    kind<catalogue::kCollectionNames, &S::collections>("collection"),
};

void dispatch(benchmark::State& state, const Kind& k, std::u16string_view name) {
    for (auto _ : state) benchmark::DoNotOptimize(k.find(name));
}

[[maybe_unused]] const bool kRegistered = [] {
    for (const InitMember& m : kInitMembers)
        benchmark::RegisterBenchmark((std::string("init/") + m.name).c_str(), init, m)->Unit(benchmark::kMillisecond);
    for (const Kind& k : kKinds) {
        benchmark::RegisterBenchmark((std::string("dispatch/") + k.name + "/first").c_str(), dispatch, k, k.first);
        benchmark::RegisterBenchmark((std::string("dispatch/") + k.name + "/last").c_str(), dispatch, k, k.last);
    }
    return true;
}();

}  // namespace
