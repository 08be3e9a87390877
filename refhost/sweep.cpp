/*
 * Runs one piece of package work on a fresh reference Host, first cleanly and then once per chosen
 * call with that call made to fail, and reports where each failing run strays from the clean one.
 * run_once returns an Outcome holding the result, the trace and the positions of the package's
 * calls in that trace. calls_to_fail reads the clean Outcome to pick the calls to fail: either
 * every call within a stride and shard taken from the environment, or a sample. sweep then repeats
 * run_once for each pick, and deviations compares every failing run with the clean trace through
 * difference.
 */
#include "refhost/sweep.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <set>
#include <stdexcept>
#include <string_view>

#include "platform/errorinfo.h"

namespace refhost {

namespace {
// Formats the code as eight upper-case hex digits, e.g. E_FAIL as 0x80004005; the 16-byte buffer
// holds those 10 characters and the terminator.
std::string hex(HRESULT hr) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%08X", static_cast<unsigned>(hr));
    return buf;
}

// Nesting depth of a trace line and what was called: "Create(Class)" or "Interface.Member".
std::pair<std::size_t, std::string_view> call_kind(std::string_view line) {
    std::size_t depth = 0;
    while (line.starts_with("> ")) line.remove_prefix(2), ++depth;
    // A Create line keeps its class in the kind, so "Create(Gauge)" stays whole, while any other
    // line is cut before its argument list: "> > IFoo.Bar(1)" gives depth 2 and "IFoo.Bar".
    const std::size_t end = line.starts_with("Create(") ? line.find(')') + 1 : line.find('(');
    return {depth, line.substr(0, end)};
}
}  // namespace

// The Host lives in the inner block, so its destructor has run before live objects are counted
// again; the count taken before it makes left_alive the objects that outlived this host.
Outcome run_once(const Prepare& prepare, const Run& run, std::size_t fail, HRESULT code) {
    Outcome out;
    const std::size_t before = live_objects();
    {
        Host host;
        host.register_classes();
        // Calls made while preparing are not traced, and the trace is cleared once tracing
        // resumes, so the trace holds only the run's own calls.
        host.set_tracing(false);
        prepare(host);
        host.set_tracing(true);
        host.clear_trace();
        if (fail) host.fail_call(fail, code);
        // Cleared so that the error information read after the run can only have come from this
        // run.
        ClearErrorInfo();
        // Only the count from this point on is compared with the traced call lines at the end.
        const std::size_t first = host.calls();
        out.hr = run(host, out.problems);
        out.fired = host.fault_fired();
        if (fail) {
            Bstr source;
            // A failing run keeps error_info_kept only when the error info left behind has RefHost
            // as its source; with no failure armed, it stays true.
            GetErrorInfoText(source.put(), nullptr);
            out.error_info_kept = source.view() == u"RefHost";
        }
        out.trace = host.trace();
        out.calls = host.trace_call_lines();
        // Every call the host counted must appear in the trace; a mismatch is reported as one of
        // the run's own problems.
        if (host.calls() - first != out.calls.size())
            out.problems.push_back("the host counted " + std::to_string(host.calls() - first) + " calls but traced " +
                                   std::to_string(out.calls.size()));
    }
    // Positive when objects created during the run outlived the host.
    out.left_alive = static_cast<std::ptrdiff_t>(live_objects() - before);
    return out;
}

bool full_sweep() {
    // Only the exact value "1" turns the full sweep on; "true" or "yes" leave it off.
    const char* v = std::getenv("QUORVANE_FULL_SWEEP");
    return v && std::string_view(v) == "1";
}

SweepPart sweep_part() {
    // Accepts only a plain decimal number. stoul alone would take leading spaces or a sign, so the
    // first character must be a digit. The whole text must be used, so "12x" fails. A stoul throw
    // leaves used at 0 and ends in the same error.
    const auto number = [](const char* text, const char* name) {
        std::size_t used = 0;
        std::size_t value = 0;
        try {
            value = std::stoul(text, &used);
        } catch (const std::exception&) {
        }
        if (used == 0 || text[used] != '\0' || !std::isdigit(static_cast<unsigned char>(text[0])))
            throw std::invalid_argument(std::string(name) + ": '" + text + "' is not a number");
        return value;
    };
    SweepPart part;
    // An unset or empty variable keeps the default of 1.
    if (const char* v = std::getenv("QUORVANE_SWEEP_STRIDE"); v && *v) {
        part.stride = number(v, "QUORVANE_SWEEP_STRIDE");
        if (part.stride == 0) throw std::invalid_argument("QUORVANE_SWEEP_STRIDE must be at least 1");
    }
    if (const char* v = std::getenv("QUORVANE_SWEEP_SHARD"); v && *v) {
        const std::string text = v;
        // The text must be i/n, e.g. "2/4" gives shard 2 of 4; "4/4" and "1/0" are rejected.
        const auto slash = text.find('/');
        if (slash == std::string::npos) throw std::invalid_argument("QUORVANE_SWEEP_SHARD: '" + text + "' is not i/n");
        part.shard = number(text.substr(0, slash).c_str(), "QUORVANE_SWEEP_SHARD");
        part.shards = number(text.substr(slash + 1).c_str(), "QUORVANE_SWEEP_SHARD");
        if (part.shards == 0 || part.shard >= part.shards)
            throw std::invalid_argument("QUORVANE_SWEEP_SHARD: '" + text + "' needs 0 <= i < n");
    }
    return part;
}

std::vector<std::size_t> calls_to_fail(const Outcome& clean, bool full, std::size_t budget, const SweepPart& part) {
    const std::size_t total = clean.calls.size();
    std::set<std::size_t> picked;
    // The full sweep ignores the budget and the sample and returns the calls of part in ascending
    // order.
    if (full) {
        std::vector<std::size_t> calls;
        // n counts calls from 1 and k counts those kept by the stride. With 10 calls, stride 3 and
        // shard 1 of 2, the stride gives 1, 4, 7 and 10, and the shard keeps the second and
        // fourth: 4 and 10.
        for (std::size_t n = 1, k = 0; n <= total; n += part.stride, ++k)
            if (k % part.shards == part.shard) calls.push_back(n);
        return calls;
    }
    for (std::size_t n = 1; n <= std::min<std::size_t>(5, total); ++n) picked.insert(n);

    // A boundary key is depth and kind, e.g. "1 IFoo.Bar". A change of depth also keys on the
    // previous depth, e.g. "0>1 IFoo.Bar", so each step into or out of nesting at a new place is
    // failed once.
    std::set<std::string> seen;
    std::size_t depth = 0;
    for (std::size_t n = 1; n <= total; ++n) {
        const auto [d, member] = call_kind(clean.trace[clean.calls[n - 1]]);
        const std::string at = std::to_string(d) + " " + std::string(member);
        if (seen.insert(at).second) picked.insert(n);
        if (d != depth && seen.insert(std::to_string(depth) + ">" + at).second) picked.insert(n);
        depth = d;
    }

    std::set<std::size_t> tail;
    // The last five calls, or all of them when there are fewer than five.
    for (std::size_t n = total; n > 0 && n + 5 > total; --n) tail.insert(n);
    if (total > 10)
        for (std::size_t i = 1; i <= 20; ++i) tail.insert(5 + i * (total - 10) / 21 + 1);
    // A set is weighed by the sum of its call numbers, so late calls weigh most.
    const auto cost = [](const std::set<std::size_t>& s) {
        return std::accumulate(s.begin(), s.end(), std::size_t{0});
    };
    // Over budget, the tail becomes m calls at i * total / m, with m growing while it fits. With
    // 100000 calls, m = 4 gives 25000 to 100000, summing to 250000; m = 5 sums to 300000 and stops
    // the loop. When even m = 2 is too much, only the last call remains.
    if (cost(tail) > budget) {
        tail = {total};
        for (std::size_t m = 2;; ++m) {
            std::set<std::size_t> even;
            for (std::size_t i = 1; i <= m; ++i) even.insert(i * total / m);
            if (cost(even) > budget) break;
            tail = std::move(even);
        }
    }
    picked.insert(tail.begin(), tail.end());
    return {picked.begin(), picked.end()};
}

namespace {
// What the run failing at call n did differently from the clean run.
std::vector<std::string> deviations(const Outcome& clean, const Outcome& got, std::size_t n, HRESULT code) {
    // Each text starts with the failed call's number and its clean trace line.
    const std::string at = "call " + std::to_string(n) + " (" + clean.trace[clean.calls[n - 1]] + ") failing: ";
    std::vector<std::string> problems;
    for (const std::string& p : got.problems) problems.push_back(at + p);
    // The run must answer with the injected code itself, not with another failure or with success.
    if (got.hr != code) problems.push_back(at + "returned " + hex(got.hr));
    if (!got.fired) problems.push_back(at + "the call was never made");
    if (!got.error_info_kept) problems.push_back(at + "the host's error information was replaced");
    if (got.left_alive) problems.push_back(at + std::to_string(got.left_alive) + " host objects left alive");
    // The failing run must trace exactly the clean trace up to and including the failed call: with
    // that call at position 7, the first 8 clean lines and nothing after them.
    const auto cut = clean.trace.begin() + static_cast<std::ptrdiff_t>(clean.calls[n - 1] + 1);
    if (auto d = difference(got.trace, {clean.trace.begin(), cut}); !d.empty()) problems.push_back(at + d);
    return problems;
}
}  // namespace

std::string difference(const std::vector<std::string>& got, const std::vector<std::string>& want) {
    // Runs to the longer length and shows "(end)" for the shorter side, so a trace that stops
    // early or runs on is reported at the first line past the other's end.
    for (std::size_t i = 0; i < std::max(got.size(), want.size()); ++i) {
        const std::string g = i < got.size() ? got[i] : "(end)";
        const std::string w = i < want.size() ? want[i] : "(end)";
        if (g != w) return "trace line " + std::to_string(i + 1) + " is " + g + ", expected " + w;
    }
    return {};
}

std::vector<std::string> sweep(const Prepare& prepare, const Run& run, const Outcome& clean,
                               const std::vector<std::size_t>& calls, const Prepare& exact, HRESULT code) {
    std::vector<std::string> problems;
    for (std::size_t n : calls) {
        auto found = deviations(clean, run_once(prepare, run, n, code), n, code);
        // The retry on an exact host replaces the first findings, so only its deviations count.
        if (!found.empty() && exact) found = deviations(clean, run_once(exact, run, n, code), n, code);
        problems.insert(problems.end(), found.begin(), found.end());
    }
    return problems;
}

std::vector<std::string> sweep(const Prepare& prepare, const std::function<HRESULT(Host&)>& run, HRESULT code) {
    const Run plain = [&](Host& host, std::vector<std::string>&) { return run(host); };
    const Outcome clean = run_once(prepare, plain);
    std::vector<std::string> problems = clean.problems;
    // A clean run that fails or leaks is reported, but the failing runs are still made.
    if (FAILED(clean.hr)) problems.push_back("clean run failed with " + hex(clean.hr));
    if (clean.left_alive)
        problems.push_back("clean run: " + std::to_string(clean.left_alive) + " host objects left alive");
    // A whole sweep fails every call, takes no stride or shard from the environment, and has no
    // exact host to retry on.
    const auto failing = sweep(prepare, plain, clean, calls_to_fail(clean, true, kTailBudget, SweepPart{}), {}, code);
    problems.insert(problems.end(), failing.begin(), failing.end());
    return problems;
}

}  // namespace refhost
