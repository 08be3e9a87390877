// The fault sweep: a piece of package work run once cleanly through the reference host, then
// once per host call to fail, each on a fresh host, checked against the clean run.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "refhost/host.h"

namespace refhost {

// Readies a fresh host (classes registered, tracing off) before the traced run.
using Prepare = std::function<void(Host&)>;
// The work: the package member's result. Deviations it sees itself go to `problems`.
using Run = std::function<HRESULT(Host&, std::vector<std::string>& problems)>;

// The code the swept calls fail with: one that no host call answers by itself.
inline constexpr HRESULT kInjected = static_cast<HRESULT>(0x8004DD01);

struct Outcome {
    HRESULT hr = S_OK;
    std::vector<std::string> trace;
    std::vector<std::size_t> calls;     // positions in `trace` of the package's calls
    std::vector<std::string> problems;  // the run's own, and calls counted but not traced
    bool fired = false;                 // the injected failure happened
    bool error_info_kept = true;        // the host's error information of the failure survived
    std::ptrdiff_t left_alive = 0;      // host objects alive once the host is gone
};

// One run on a fresh host; with fail > 0, the fail-th package call fails with `code`.
Outcome run_once(const Prepare& prepare, const Run& run, std::size_t fail = 0, HRESULT code = kInjected);

// Where two traces part: "trace line <n> is <got>, expected <want>", or empty.
std::string difference(const std::vector<std::string>& got, const std::vector<std::string>& want);

// Whether every call is to fail (QUORVANE_FULL_SWEEP=1) rather than a sample.
bool full_sweep();

// The part of the full sweep this process makes: of every item's calls, each `stride`-th from
// the first (1, 1 + stride, ...), and of those each `shards`-th from the `shard`-th (0-based).
// QUORVANE_SWEEP_STRIDE=k and QUORVANE_SWEEP_SHARD=i/n; unset: every call. A malformed value
// throws std::invalid_argument.
struct SweepPart {
    std::size_t shard = 0, shards = 1, stride = 1;
};
SweepPart sweep_part();

// The calls to fail, 1-based and ascending. The sample: the first 5, the first call of every
// kind of boundary (each member at each nesting depth, and each step into or out of a nested
// computation), the last 5 and 20 spread evenly between. Where those last 5 and 20 would make
// more than `budget` calls together, as many calls spread evenly up to the last one as fit
// instead (the last one at least).
inline constexpr std::size_t kTailBudget = 250'000;
// With `full`, the calls of `part`.
std::vector<std::size_t> calls_to_fail(const Outcome& clean, bool full, std::size_t budget = kTailBudget,
                                       const SweepPart& part = sweep_part());

// Fails each of `calls` in its own run with `code`: the run must answer it, trace the clean
// trace up to and including that call, keep the host's error information and leave nothing
// alive. A run that deviates is made again on a host readied by `exact`, when given, and only
// that run counts: `prepare` may ready a smaller world than the clean run had. One text per
// deviation.
std::vector<std::string> sweep(const Prepare& prepare, const Run& run, const Outcome& clean,
                               const std::vector<std::size_t>& calls, const Prepare& exact = {},
                               HRESULT code = kInjected);

// The whole sweep of one piece of work with every call failing in turn, with `code`: the clean
// run must succeed and leave nothing alive, and every failing run must pass the checks above.
std::vector<std::string> sweep(const Prepare& prepare, const std::function<HRESULT(Host&)>& run, HRESULT code = E_FAIL);

}  // namespace refhost
