// The package through the reference host: each Init member and the whole device (tracing off),
// the whole device traced, and dispatch of the first and the last name of every kind.
#include <benchmark/benchmark.h>
#include <linux/perf_event.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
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

// User-space instructions and cycles of this thread, where the machine lets a process count
// them (perf events); a machine without them (most virtual ones) reports neither.
class CpuCounters {
public:
    CpuCounters() {
        instructions_ = open(PERF_COUNT_HW_INSTRUCTIONS, -1);
        if (instructions_ >= 0) cycles_ = open(PERF_COUNT_HW_CPU_CYCLES, instructions_);
    }
    ~CpuCounters() {
        if (cycles_ >= 0) close(cycles_);
        if (instructions_ >= 0) close(instructions_);
    }
    CpuCounters(const CpuCounters&) = delete;
    CpuCounters& operator=(const CpuCounters&) = delete;

    void start() {
        if (instructions_ < 0) return;
        ioctl(instructions_, PERF_EVENT_IOC_ENABLE, PERF_IOC_FLAG_GROUP);
    }
    void stop() {
        if (instructions_ < 0) return;
        ioctl(instructions_, PERF_EVENT_IOC_DISABLE, PERF_IOC_FLAG_GROUP);
    }
    // Adds "<name>instructions" and "<name>cycles" (each per `per` of one iteration) to the
    // benchmark's counters, as far as they were counted.
    void report(benchmark::State& state, const std::string& name, double per) const {
        const double n = per * static_cast<double>(state.iterations());
        if (std::uint64_t v = 0; read_counter(instructions_, v)) state.counters[name + "instructions"] = v / n;
        if (std::uint64_t v = 0; read_counter(cycles_, v)) state.counters[name + "cycles"] = v / n;
    }

private:
    static int open(std::uint64_t config, int group) {
        perf_event_attr attr{};
        attr.size = sizeof attr;
        attr.type = PERF_TYPE_HARDWARE;
        attr.config = config;
        attr.disabled = group < 0 ? 1 : 0;
        attr.exclude_kernel = 1;
        attr.exclude_hv = 1;
        return static_cast<int>(syscall(SYS_perf_event_open, &attr, 0, -1, group, 0));
    }
    static bool read_counter(int fd, std::uint64_t& v) {
        return fd >= 0 && ::read(fd, &v, sizeof v) == static_cast<ssize_t>(sizeof v) && v > 0;
    }
    int instructions_ = -1;
    int cycles_ = -1;
};

// Init members: each on a fresh host, made and let go outside the timing.
void init(benchmark::State& state, const InitMember& m) {
    auto model = make_com<shell::DDDataModel>();
    CpuCounters counters;
    std::size_t items = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto host = new_host(model.get());
        state.ResumeTiming();
        counters.start();
        check((host->model()->*m.member)(host->component_model(), host->command_list(), host->relation_list()));
        counters.stop();
        state.PauseTiming();
        items = host->items().entries.size();
        host.reset();
        state.ResumeTiming();
    }
    state.counters["items"] = static_cast<double>(items);
    counters.report(state, "per_item_", static_cast<double>(std::max<std::size_t>(items, 1)));
}

// One whole-device pass, a function of its own so that a profiler can count it alone
// (callgrind --toggle-collect='*whole_device_pass*').
[[gnu::noinline]] void whole_device_pass(Host& host, const std::vector<refhost::Item*>& registered) {
    for (refhost::Item* item : registered) check(host.compute(*item, false));
}

// The whole device: every registered item computed once, in registration order, as a host's
// own top-level computation, on a fresh host (made, readied and let go outside the timing).
// Reports the host calls of one pass and the time per host call.
void whole_device(benchmark::State& state, bool tracing) {
    auto model = make_com<shell::DDDataModel>();
    CpuCounters counters;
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
        counters.start();
        whole_device_pass(*host, registered);
        counters.stop();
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
    counters.report(state, "per_host_call_", static_cast<double>(std::max<std::size_t>(calls, 1)));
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
