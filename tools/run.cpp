#include "tools/run.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <iostream>

#include "platform/errorinfo.h"
#include "refhost/builtins.h"
#include "tools/package.h"

namespace ddhost {

namespace {

// An answer as a line gives it: empty or "ok", "abort", or a number.
refhost::Answer parse(const std::string& line) {
    if (line.empty() || line == "ok") return refhost::Answer::ok();
    if (line == "abort") return refhost::Answer::abort();
    try {
        std::size_t used = 0;
        const double value = std::stod(line, &used);
        if (used == line.size()) {
            if (line.find_first_of(".eE") == std::string::npos)
                return refhost::Answer::choose(static_cast<LONG>(value));
            return refhost::Answer::enter(Variant::r4(static_cast<FLOAT>(value)));
        }
    } catch (const std::exception&) {
    }
    throw Failure("an answer must be empty, ok, abort or a number: '" + line + "'");
}

std::pair<LONG, BYTE> command_code(const std::string& text) {
    const auto eq = text.find('=');
    try {
        if (eq != std::string::npos)
            return {std::stol(text.substr(0, eq)), static_cast<BYTE>(std::stoi(text.substr(eq + 1)))};
    } catch (const std::exception&) {
    }
    throw Failure("--respond takes CMD=CODE, not '" + text + "'");
}

void print(const refhost::Shown& shown) {
    std::cout << to_utf8(shown.text) << "\n";
    if (shown.member != "SelectFromList") return;
    std::u16string_view options = shown.options;
    for (int n = 0;; ++n) {
        const auto semi = options.find(u';');
        std::cout << "  " << n << ": " << to_utf8(options.substr(0, semi)) << "\n";
        if (semi == std::u16string_view::npos) break;
        options.remove_prefix(semi + 1);
    }
}

}  // namespace

int run_method(refhost::Host& host, const RunOptions& options) {
    if (!host.find(KindMethod, from_utf8(options.method))) throw Failure("no method named '" + options.method + "'");
    refhost::Script& script = host.script();
    if (options.language != "en" && options.language != "fr" && options.language != "de" && options.language != "kt")
        throw Failure("--lang takes en, fr, de or kt, not '" + options.language + "'");
    script.language = options.language;
    for (const std::string& r : options.responds) {
        const auto [command, code] = command_code(r);
        script.standing[command] = refhost::Response{code, 0};
    }
    std::array<BYTE, 25> busy{};
    busy[5] = 0x10;  // A104: Calibration-In-Progress
    script.more_status_queued.assign(std::size_t(options.busy), busy);
    check(script.learn_commands(host), "learning the commands");

    std::ifstream file;
    if (!options.answers.empty()) {
        file.open(options.answers);
        if (!file) throw Failure("cannot read the answers file " + options.answers);
    }
    std::istream& in = options.answers.empty() ? std::cin : file;
    bool aborted = false;
    script.on_show = print;
    script.ask = [&](const refhost::Shown& shown) -> std::optional<refhost::Answer> {
        if (shown.member == "Delay" || shown.member == "PutMessage") return refhost::Answer::ok();
        std::string line;
        if (!std::getline(in, line)) return std::nullopt;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        refhost::Answer answer = parse(line);
        aborted = aborted || answer.kind == refhost::Answer::Abort;
        return answer;
    };
    script.on_send = [&](const refhost::Sent& sent) {
        std::cout << "sent " << sent.number;
        if (!sent.name.empty()) std::cout << " " << to_utf8(sent.name);
        for (const std::string& item : sent.request) std::cout << " " << item;
        std::cout << ": " << int(sent.response.code) << " "
                  << to_utf8(refhost::response_text(host, sent.number, sent.response.code)) << "\n";
    };

    host.clear_trace();
    host.set_tracing(options.trace);
    const HRESULT hr = host.run_method(from_utf8(options.method));
    host.set_tracing(false);
    if (options.trace)
        for (const std::string& line : host.trace()) std::cout << "trace: " << line << "\n";

    if (FAILED(hr)) {
        Bstr source, description;
        GetErrorInfoText(source.put(), description.put());
        char code[16];
        std::snprintf(code, sizeof code, "0x%08X", static_cast<unsigned>(hr));
        std::cout << "failed " << code;
        if (!description.view().empty()) std::cout << " " << to_utf8(description.view());
        std::cout << "\n";
        return kRunFailed;
    }
    std::cout << (aborted ? "aborted" : "completed") << "\n";
    return aborted ? kRunAborted : kRunCompleted;
}

}  // namespace ddhost
