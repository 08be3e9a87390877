/*
 * Times the reference host's init_all over 20 fresh hosts with tracing off, then over 20 with
 * tracing left as the host sets it, and prints the mean time per run for each. It then counts the
 * host calls that computing each catalogue item makes on one initialised host, and prints every
 * item that makes any, followed by the totals. Each Host is given its classes, loaded with the
 * same data model and then initialised, in that order. A static Dump object is built before main
 * runs; when DUMP is set, it prints the trace of computing the item of that name with kind 0 and
 * exits.
 */
#include <chrono>
#include <cstdio>
#include "refhost/objects.h"
#include "shell/data_model.h"
#include "catalogue/catalogue.h"
#include "items/bindings.h"
using namespace refhost;
using Clock = std::chrono::steady_clock;
int main() {
    auto model = make_com<shell::DDDataModel>();
    auto t0 = Clock::now();
    // Each printed figure is the total elapsed time divided by N, so 20 runs taking 100 ms in all
    // print 5.00 ms.
    int N = 20;
    for (int i = 0; i < N; ++i) {
        // Tracing is switched off before load and init_all, so this loop times them without trace
        // recording. Each host is destroyed at the end of its iteration, and that destruction
        // counts in the time.
        Host host; host.register_classes(); host.set_tracing(false); host.load(model.get());
        host.init_all();
    }
    auto t1 = Clock::now();
    std::printf("init_all untraced: %.2f ms\n", std::chrono::duration<double, std::milli>(t1 - t0).count() / N);
    for (int i = 0; i < N; ++i) {
        Host host; host.register_classes(); host.load(model.get());
        host.init_all();
    }
    auto t2 = Clock::now();
    std::printf("init_all traced: %.2f ms\n", std::chrono::duration<double, std::milli>(t2 - t1).count() / N);
    Host host; host.register_classes(); host.load(model.get()); host.init_all();
    std::printf("calls %zu\n", host.calls());
    std::size_t total = 0, items = 0;
    for (auto kind : catalogue::kAllKinds) for (auto name : catalogue::names_of(kind)) {
        if (!host.find(LONG(kind), name)) continue;
        host.clear_trace(); std::size_t c = host.calls();
        host.compute(LONG(kind), name);
        // An item's count is the change in calls() across its compute. Items whose compute makes
        // no host call are neither printed nor counted in the totals.
        if (host.calls() - c) { ++items; total += host.calls() - c; std::printf("%d %s %zu\n", int(kind), to_utf8(name).c_str(), host.calls() - c); }
    }
    std::printf("items %zu calls %zu\n", items, total);
}
// trace dump
struct Dump { Dump() {
  if (!getenv("DUMP")) return;
  auto model = make_com<shell::DDDataModel>();
  Host host; host.register_classes(); host.load(model.get()); host.init_all();
  host.clear_trace(); host.compute(0, from_utf8(getenv("DUMP")));
  std::fputs(host.trace_text().c_str(), stdout); std::exit(0);
}} dump;
