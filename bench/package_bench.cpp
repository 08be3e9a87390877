// The package through the reference host (tracing off): each Init member, computing every
// item that has a builder, and dispatch of the first and the last name of every kind.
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

// Every item that some subsystem binds a builder to, as (kind, name).
template <class Fn>
void add(std::vector<std::pair<LONG, std::u16string_view>>& out, items::Bindings<Fn> bindings, LONG kind) {
    for (const auto& b : bindings) out.emplace_back(kind, b.name);
}

std::vector<std::pair<LONG, std::u16string_view>> built_items() {
    std::vector<std::pair<LONG, std::u16string_view>> out;
    for (const S* s : items::subsystems()) {
        add(out, s->variables, KindVariable);
        add(out, s->commands, KindCommand);
        add(out, s->menus, KindMenu);
        add(out, s->edit_displays, KindEditDisplay);
        add(out, s->methods, KindMethod);
        add(out, s->refresh_relations, KindRefreshRelation);
        add(out, s->unit_relations, KindUnitRelation);
        add(out, s->write_as_one_relations, KindWriteAsOneRelation);
        add(out, s->arrays, KindArray);
        add(out, s->collections, KindCollection);
    }
    return out;
}

void compute_every_built_item(benchmark::State& state) {
    auto model = make_com<shell::DDDataModel>();
    auto host = new_host(model.get());
    check(host->init_all());
    const auto items = built_items();
    const std::size_t before = host->calls();
    for (auto _ : state)
        for (const auto& [kind, name] : items) check(host->compute(kind, name));
    state.counters["items"] = static_cast<double>(items.size());
    state.counters["host_calls"] =
        static_cast<double>(host->calls() - before) / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
}
BENCHMARK(compute_every_built_item)->Unit(benchmark::kMillisecond);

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
