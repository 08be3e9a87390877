// Name dispatch: the keyed index against a walk of the same table in catalogue order, for
// the first and the last name of the largest kinds and for a name that no item has.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <span>
#include <string_view>

#include "catalogue/names.h"
#include "shell/name_index.h"

namespace {

constexpr shell::NameIndex kVariableIndex(catalogue::kVariableNames);
constexpr shell::NameIndex kCommandIndex(catalogue::kCommandNames);

template <std::size_t N>
void keyed(benchmark::State& state, const shell::NameIndex<N>* index, std::u16string_view name) {
    for (auto _ : state) benchmark::DoNotOptimize(index->find(name));
}

void linear(benchmark::State& state, std::span<const std::u16string_view> names, std::u16string_view name) {
    for (auto _ : state) benchmark::DoNotOptimize(std::find(names.begin(), names.end(), name) - names.begin());
}

using catalogue::kCommandNames;
using catalogue::kVariableNames;

BENCHMARK_CAPTURE(keyed, variable_first, &kVariableIndex, kVariableNames.front());
BENCHMARK_CAPTURE(keyed, variable_last, &kVariableIndex, kVariableNames.back());
BENCHMARK_CAPTURE(keyed, variable_unknown, &kVariableIndex, u"no_such_variable");
BENCHMARK_CAPTURE(linear, variable_first, kVariableNames, kVariableNames.front());
BENCHMARK_CAPTURE(linear, variable_last, kVariableNames, kVariableNames.back());
BENCHMARK_CAPTURE(linear, variable_unknown, kVariableNames, u"no_such_variable");
BENCHMARK_CAPTURE(keyed, command_first, &kCommandIndex, kCommandNames.front());
BENCHMARK_CAPTURE(keyed, command_last, &kCommandIndex, kCommandNames.back());
BENCHMARK_CAPTURE(linear, command_first, kCommandNames, kCommandNames.front());
BENCHMARK_CAPTURE(linear, command_last, kCommandNames, kCommandNames.back());

}  // namespace

BENCHMARK_MAIN();
