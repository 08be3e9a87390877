#include "refhost/sweep.h"

#include <cstdio>

#include "platform/errorinfo.h"

namespace refhost {

namespace {
std::string hex(HRESULT hr) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%08X", static_cast<unsigned>(hr));
    return buf;
}

// The first line where two traces part, or an empty text.
std::string difference(const std::vector<std::string>& got, const std::vector<std::string>& want) {
    for (std::size_t i = 0; i < std::max(got.size(), want.size()); ++i) {
        const std::string g = i < got.size() ? got[i] : "(end)";
        const std::string w = i < want.size() ? want[i] : "(end)";
        if (g != w) return "line " + std::to_string(i + 1) + ": got " + g + ", expected " + w;
    }
    return {};
}
}  // namespace

std::vector<std::string> sweep(const std::function<void(Host&)>& setup, const std::function<HRESULT(Host&)>& run,
                               HRESULT code) {
    std::vector<std::string> problems;
    const std::size_t baseline = live_objects();
    auto leaks = [&](const std::string& what) {
        if (live_objects() != baseline)
            problems.push_back(what + ": " + std::to_string(live_objects() - baseline) + " host objects left alive");
    };

    std::vector<std::string> clean;
    std::vector<std::size_t> calls;
    {
        Host host;
        host.register_classes();
        setup(host);
        host.clear_trace();
        if (HRESULT hr = run(host); FAILED(hr)) problems.push_back("clean run failed with " + hex(hr));
        clean = host.trace();
        calls = host.trace_call_lines();
    }
    leaks("clean run");

    for (std::size_t n = 1; n <= calls.size(); ++n) {
        const std::string at = "call " + std::to_string(n) + " failing";
        {
            Host host;
            host.register_classes();
            setup(host);
            host.clear_trace();
            host.fail_call(n, code);
            ClearErrorInfo();
            if (HRESULT hr = run(host); hr != code) problems.push_back(at + ": returned " + hex(hr));
            Bstr source;
            GetErrorInfoText(source.put(), nullptr);
            if (source.view() != u"RefHost") problems.push_back(at + ": the host's error information was replaced");
            std::vector<std::string> want(clean.begin(), clean.begin() + static_cast<std::ptrdiff_t>(calls[n - 1]) + 1);
            if (auto d = difference(host.trace(), want); !d.empty()) problems.push_back(at + ": trace " + d);
        }
        leaks(at);
    }
    return problems;
}

}  // namespace refhost
