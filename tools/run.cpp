#include "tools/run.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <deque>
#include <exception>
#include <iostream>
#include <map>
#include <optional>
#include <utility>

#include "platform/errorinfo.h"
#include "refhost/builtins.h"
#include "refhost/objects.h"
#include "tools/answers.h"
#include "tools/package.h"
#include "tools/render.h"

namespace ddhost {

namespace {

constexpr const char* kAnswerForms = "(empty or ok, abort, an option's number, or a value)";

std::string_view trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == s.npos) return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// The whole text as a number of type T: digits with an optional sign, in T's range.
template <class T>
std::optional<T> whole(std::string_view s) {
    if (s.size() > 1 && s[0] == '+' && s[1] != '-') s.remove_prefix(1);
    T value{};
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc{} || end != s.data() + s.size() || s.empty()) return std::nullopt;
    return value;
}

// The whole text as a double, as typed: a NaN and the infinities too; none for a number that
// a double does not hold.
std::optional<double> real(std::string_view s) {
    if (s.size() > 1 && s[0] == '+' && s[1] != '-') s.remove_prefix(1);
    double value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc{} || end != s.data() + s.size() || s.empty()) return std::nullopt;
    return value;
}

bool value_prompt(const refhost::Shown& shown) {
    return shown.member == "GetLocalVarValue" || shown.member == "GetDevVarValue";
}

// An answer as a line gives it for that prompt: empty or ok, abort; at a list an option's
// number (a whole 32-bit number: one outside the options reaches the body, which leaves through
// its abort exit); at an entry a value. None when the line is no answer there.
std::optional<refhost::Answer> parse(std::string_view line, const refhost::Shown& shown) {
    const std::string_view word = trimmed(line);
    if (word.empty() || word == "ok") return refhost::Answer::ok();
    if (word == "abort") return refhost::Answer::abort();
    if (shown.member == "SelectFromList")
        if (auto n = whole<LONG>(word)) return refhost::Answer::choose(*n);
    if (value_prompt(shown))
        if (auto v = real(word)) return refhost::Answer::enter(Variant::r8(*v));
    return std::nullopt;
}

// A command number and what follows it after `separator`.
std::optional<std::pair<LONG, std::string_view>> command_and(std::string_view text, char separator) {
    const auto at = text.find(separator);
    if (at == text.npos) return std::nullopt;
    const auto command = whole<std::uint16_t>(text.substr(0, at));
    if (!command) return std::nullopt;
    return std::pair{LONG(*command), text.substr(at + 1)};
}

// The pieces of a list separated by commas; none where a piece is empty.
std::optional<std::vector<std::string_view>> pieces(std::string_view list) {
    std::vector<std::string_view> out;
    for (;;) {
        const auto comma = list.find(',');
        out.push_back(list.substr(0, comma));
        if (out.back().empty()) return std::nullopt;
        if (comma == list.npos) return out;
        list.remove_prefix(comma + 1);
    }
}

struct Respond {
    LONG command = 0;
    std::vector<BYTE> codes;
};

// CMD=CODE or CMD=CODE,CODE,...: a command number, then response codes 0 to 255.
std::optional<Respond> read_respond(std::string_view text) {
    const auto command = command_and(text, '=');
    const auto codes = command ? pieces(command->second) : std::nullopt;
    if (!codes) return std::nullopt;
    Respond out{command->first, {}};
    for (std::string_view piece : *codes) {
        const auto code = whole<BYTE>(piece);
        if (!code) return std::nullopt;
        out.codes.push_back(*code);
    }
    return out;
}

// One reply of a command, as CMD:ITEM=VALUE,... gives it: the values it carries, by item (none
// after the colon: a reply that carries nothing but zeros).
struct Reply {
    LONG command = 0;
    std::vector<std::pair<std::string_view, std::string_view>> values;
};

std::optional<Reply> read_reply(std::string_view text) {
    const auto command = command_and(text, ':');
    if (!command) return std::nullopt;
    Reply out{command->first, {}};
    if (command->second.empty()) return out;
    const auto values = pieces(command->second);
    if (!values) return std::nullopt;
    for (std::string_view value : *values) {
        const auto eq = value.find('=');
        if (eq == value.npos || eq == 0) return std::nullopt;
        out.values.emplace_back(value.substr(0, eq), value.substr(eq + 1));
    }
    return out;
}

// A byte given in decimal or as 0x and hexadecimal digits.
std::optional<BYTE> byte_value(std::string_view s) {
    if (!s.starts_with("0x")) return whole<BYTE>(s);
    s.remove_prefix(2);
    BYTE value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value, 16);
    if (ec != std::errc{} || end != s.data() + s.size() || s.empty()) return std::nullopt;
    return value;
}

// Command 48's additional status (read with GetMoreStatus): its items are byte numbers.
constexpr LONG kAdditionalStatus = 48;
using MoreStatus = std::array<BYTE, 25>;

std::optional<MoreStatus> more_status(const Reply& reply) {
    if (reply.command != kAdditionalStatus) return std::nullopt;
    MoreStatus bytes{};
    for (const auto& [item, value] : reply.values) {
        const auto at = whole<BYTE>(item);
        const auto v = byte_value(value);
        if (!at || *at >= bytes.size() || !v) return std::nullopt;
        bytes[*at] = *v;
    }
    return bytes;
}

// The values a reply of any other command carries: its items name reply variables, each value a
// number (a whole one as an integer).
std::optional<std::vector<std::pair<std::u16string, Variant>>> reply_values(const Reply& reply) {
    if (reply.command == kAdditionalStatus) return std::nullopt;
    std::vector<std::pair<std::u16string, Variant>> out;
    for (const auto& [item, value] : reply.values) {
        if (const auto n = whole<LONG>(value))
            out.emplace_back(from_utf8(item), Variant::i4(*n));
        else if (const auto v = real(value))
            out.emplace_back(from_utf8(item), Variant::r8(*v));
        else
            return std::nullopt;
    }
    return out;
}

// A text shown to the user: its line breaks (CR LF or LF) as lines, other control characters
// escaped.
std::string shown_text(std::u16string_view text) {
    std::string out;
    for (;;) {
        const auto lf = text.find(u'\n');
        std::u16string_view line = text.substr(0, lf);
        if (lf != text.npos && !line.empty() && line.back() == u'\r') line.remove_suffix(1);
        out += escaped(to_utf8(line));
        if (lf == text.npos) return out;
        out += "\n";
        text.remove_prefix(lf + 1);
    }
}

std::string seconds_text(double seconds) {
    char buf[32];
    return std::string(buf, std::to_chars(buf, buf + sizeof buf, seconds).ptr) + " s";
}

// The user's side of a run: shows what the builtins show, answers their prompts from the
// answers. What stops the run (unreadable answers, the deadline, a failed output) is kept to
// be reported after the run, and thrown on to the reference host, which fails the builtin.
class Dialogue {
public:
    Dialogue(Answers& answers, std::optional<Clock::time_point> deadline) : answers_(answers), deadline_(deadline) {}

private:
    // Runs the work; what it throws is kept, and thrown on.
    template <class Work>
    auto noting(Work&& work) {
        try {
            return work();
        } catch (const TimedOut&) {
            timed_out_ = true;
            if (!stopped_) stopped_ = std::current_exception();
            throw;
        } catch (...) {
            if (!stopped_) stopped_ = std::current_exception();
            throw;
        }
    }

public:
    std::optional<refhost::Answer> ask(const refhost::Shown& shown) {
        return noting([&] { return answer(shown); });
    }
    template <class Print>
    void print(Print&& print) {
        noting([&] {
            print(std::cout);
            check_output();
        });
    }

    bool timed_out() const { return timed_out_; }
    // Rethrows what stopped the run, unless it was the deadline.
    void rethrow() const {
        if (stopped_ && !timed_out_) std::rethrow_exception(stopped_);
    }

private:
    refhost::Answer answer(const refhost::Shown& shown) {
        if (!answers_.regular()) check_output(true);  // the prompt is seen before the answer is awaited
        if (shown.member == "Delay" || shown.member == "PutMessage") {
            // Only an abort that stands next is taken here; at a terminal the user has the
            // Delay's seconds to type it.
            std::optional<Clock::duration> wait;
            if (answers_.terminal())
                wait = std::chrono::seconds(shown.member == "Delay" ? std::clamp<LONG>(shown.seconds, 0, 3600) : 0);
            const std::string* next = answers_.peek(wait, deadline_);
            if (next && trimmed(*next) == "abort") {
                answers_.take(deadline_);
                return refhost::Answer::abort();
            }
            return !next && answers_.ended() ? closed(shown) : refhost::Answer::ok();
        }
        for (;;) {
            const auto line = answers_.take(deadline_);
            if (!line) return closed(shown);
            if (auto a = parse(*line, shown)) return *a;
            const std::string message = "not an answer: '" + escaped(*line) + "' " + kAnswerForms;
            if (!answers_.terminal()) throw UsageError(answers_.place() + ": " + message);
            std::cerr << message << "\n";
        }
    }

    // The answers have ended: the user closed the dialog, which aborts the run.
    refhost::Answer closed(const refhost::Shown& shown) {
        if (!ended_) std::cerr << "ddhost: the answers ended at " << shown.member << "\n";
        ended_ = true;
        return refhost::Answer::abort();
    }

    Answers& answers_;
    std::optional<Clock::time_point> deadline_;
    bool ended_ = false;
    bool timed_out_ = false;
    std::exception_ptr stopped_;
};

void print_shown(std::ostream& out, const refhost::Shown& shown) {
    out << shown_text(shown.text) << "\n";
    if (shown.member != "SelectFromList") return;
    std::u16string_view options = shown.options;
    for (int n = 0;; ++n) {
        const auto semi = options.find(u';');
        out << "  " << n << ": " << escaped(to_utf8(options.substr(0, semi))) << "\n";
        if (semi == std::u16string_view::npos) break;
        options.remove_prefix(semi + 1);
    }
}

// The commands' numbers, learned when first needed instead of before the run. A run that starts
// by learning them all leaves every command, and every item their computations look up, kept as
// computed at the start: what the run's lookups see until a value changes. So while no value has
// changed, the first send or lookup learns them all, as the start would have; once a value has
// changed, those computations would be out of date anyway, and a send learns the commands in
// registration order only until one has its number (the first command of a number keeps it).
// Each command is computed out of the run's sight (untraced, its log unshown) and kept as if
// computed at the start.
class CommandIndex {
public:
    CommandIndex(refhost::Host& host, bool trace) : host_(host), trace_(trace), start_(host.generation()) {
        host.script().commands.clear();
        for (const auto& entry : host.items().entries)
            if (auto* command = dynamic_cast<refhost::Command*>(entry.get())) unlearned_.push_back(command);
    }

    // Before a send of a command by number that no command learned so far has.
    void learn(LONG number) {
        if (host_.generation() == start_)
            learn_until({});
        else
            learn_until(number);
    }
    // Before the run's first lookup.
    void first_lookup() {
        host_.before_lookup = nullptr;
        if (host_.generation() == start_) learn_until({});
    }
    // S_OK, or how computing a command failed (the commands after it stay unknown).
    HRESULT failed() const { return failed_; }

private:
    // Learns the commands in order until one has the number; all of them without one.
    void learn_until(std::optional<LONG> number) {
        auto& known = host_.script().commands;
        if (next_ == unlearned_.size()) return;
        auto lookup = std::exchange(host_.before_lookup, nullptr);  // the lookups of its own are no run's
        auto log = std::exchange(host_.error_log().on_log, nullptr);
        host_.set_tracing(false);
        host_.begin_as_of(start_);
        while (next_ < unlearned_.size() && !(number && known.contains(*number))) {
            refhost::Command& command = *unlearned_[next_++];
            if (HRESULT hr = host_.script().learn_command(host_, command); FAILED(hr)) {
                failed_ = hr;
                next_ = unlearned_.size();
            }
        }
        host_.end_as_of();
        host_.set_tracing(trace_);
        host_.error_log().on_log = std::move(log);
        if (next_ < unlearned_.size()) host_.before_lookup = std::move(lookup);
    }

    refhost::Host& host_;
    bool trace_;
    std::uint64_t start_;
    std::vector<refhost::Command*> unlearned_;
    std::size_t next_ = 0;
    HRESULT failed_ = S_OK;
};

}  // namespace

std::string respond_form(const std::string& text) {
    if (read_respond(text)) return {};
    return "takes CMD=CODE or CMD=CODE,CODE,... (a command number, codes 0 to 255), not '" + escaped(text) + "'";
}

std::string reply_form(const std::string& text) {
    if (auto reply = read_reply(text); reply && (more_status(*reply) || reply_values(*reply))) return {};
    return "takes CMD:ITEM=VALUE,... (command 48: bytes 0 to 24 of its additional status, values 0 to 255 or 0x00 "
           "to 0xFF; any other command: its reply variables, each a number), not '" +
           escaped(text) + "'";
}

std::string timeout_form(const std::string& text) {
    const auto v = real(text);
    if (v && *v >= 0 && *v <= kMaxTimeout) return {};
    return "takes a number of seconds from 0 to " + std::to_string(kMaxTimeout) + " (0 for none), not '" +
           escaped(text) + "'";
}

int run_method(refhost::Host& host, const RunOptions& options) {
    if (!host.find(KindMethod, from_utf8(options.method))) throw Failure("no method named '" + options.method + "'");
    Answers answers(options.answers);
    refhost::Script& script = host.script();
    script.language = options.language;
    for (const std::string& text : options.responds) {
        const Respond r = read_respond(text).value();
        auto& queued = script.queued[r.command];
        queued.clear();
        for (std::size_t i = 0; i + 1 < r.codes.size(); ++i) queued.push_back({r.codes[i], 0});
        script.standing[r.command] = refhost::Response{r.codes.back(), 0};
    }
    // Command 48's replies in order, --busy's in front; the last one repeats.
    MoreStatus busy{};
    busy[5] = 0x10;  // A104: Calibration-In-Progress
    std::vector<MoreStatus> replies(std::size_t(options.busy), busy);
    // The other commands' replies, by command: one for each send, in order; the last one repeats.
    using Values = std::vector<std::pair<std::u16string, Variant>>;
    std::map<LONG, std::deque<Values>> values;
    for (const std::string& text : options.replies) {
        const Reply reply = read_reply(text).value();
        if (auto bytes = more_status(reply))
            replies.push_back(*bytes);
        else
            values[reply.command].push_back(reply_values(reply).value());
    }
    if (replies.size() == std::size_t(options.busy)) replies.push_back({});
    script.more_status = replies.back();
    script.more_status_queued.assign(replies.begin(), replies.end() - 1);

    const double limit = options.timeout >= 0 ? options.timeout : answers.terminal() ? 0 : kDefaultTimeout;
    if (limit > 0)
        script.deadline =
            Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(limit));
    script.keep_record = false;  // a long run keeps nothing but its last prompt and command

    Dialogue dialogue(answers, script.deadline);
    script.on_show = [&](const refhost::Shown& shown) {
        dialogue.print([&](std::ostream& out) { print_shown(out, shown); });
    };
    script.ask = [&](const refhost::Shown& shown) { return dialogue.ask(shown); };
    script.on_send = [&](const refhost::Sent& sent) {
        if (auto it = values.find(sent.number); it != values.end()) {
            for (const auto& [name, value] : it->second.front()) host.set_value(name, value);
            if (it->second.size() > 1) it->second.pop_front();
        }
        dialogue.print([&](std::ostream& out) {
            std::string line = "sent " + std::to_string(sent.number);
            if (!sent.name.empty()) line += " " + to_utf8(sent.name);
            for (const std::string& item : sent.request) line += " " + item;
            line += ": " + std::to_string(sent.response.code) + " " +
                    to_utf8(refhost::response_text(host, sent.number, sent.response.code));
            out << one_line(line) << "\n";
        });
    };
    host.error_log().on_log = [&](std::u16string_view message) {
        dialogue.print([&](std::ostream& out) { out << "error log: " << escaped(to_utf8(message)) << "\n"; });
    };
    if (options.trace)
        host.set_trace_sink([&](const std::string& line) {
            dialogue.print([&](std::ostream& out) { out << "trace: " << one_line(line) << "\n"; });
        });

    CommandIndex commands(host, options.trace);
    script.learn = [&](LONG number) { commands.learn(number); };
    host.before_lookup = [&] { commands.first_lookup(); };

    host.clear_trace();
    host.set_tracing(options.trace);
    const HRESULT hr = host.run_method(from_utf8(options.method));
    host.set_tracing(false);
    host.set_trace_sink(nullptr);
    host.error_log().on_log = nullptr;
    script.on_show = nullptr;
    script.ask = nullptr;
    script.on_send = nullptr;
    script.learn = nullptr;
    host.before_lookup = nullptr;
    dialogue.rethrow();
    if (FAILED(commands.failed())) check(commands.failed(), "learning the commands");

    if (dialogue.timed_out() || hr == refhost::kRunTimedOut) {
        std::cout << "timed out after " << seconds_text(limit) << "\n";
        return kRunFailed;
    }
    if (FAILED(hr)) {
        Bstr source, description;
        GetErrorInfoText(source.put(), description.put());
        char code[16];
        std::snprintf(code, sizeof code, "0x%08X", static_cast<unsigned>(hr));
        std::cout << "failed " << code;
        if (!description.view().empty()) std::cout << " " << escaped(to_utf8(description.view()));
        std::cout << "\n";
        return kRunFailed;
    }
    // The abort exit ran the abort methods it read: named before the closing line.
    const refhost::RunEnd& end = script.run_end;
    if (!end.abort_exit) {
        std::cout << "completed\n";
        return kRunCompleted;
    }
    std::string methods;
    for (const std::u16string& name : *end.abort_exit) methods += (methods.empty() ? "" : ", ") + to_utf8(name);
    if (methods.empty()) methods = "none";
    if (end.cause == refhost::AbortCause::Body) {
        std::cout << "ended through ProcessAbort; abort methods run: " << methods << "\ncompleted\n";
        return kRunCompleted;
    }
    std::cout << "abort methods run: " << methods << "\naborted\n";
    return kRunAborted;
}

}  // namespace ddhost
