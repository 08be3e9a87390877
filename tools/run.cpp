#include "tools/run.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <deque>
#include <exception>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <utility>

#include "platform/errorinfo.h"
#include "refhost/builtins.h"
#include "refhost/objects.h"
#include "tools/answers.h"
#include "tools/menu_tree.h"
#include "tools/package.h"
#include "tools/render.h"

namespace ddhost {

namespace {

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

// The line, blanks around it aside, is the word in any case.
bool is_word(std::string_view line, std::string_view word) {
    return std::ranges::equal(trimmed(line), word,
                              [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

// The number of a list's options.
long option_count(const refhost::Shown& shown) { return long(std::ranges::count(shown.options, u';')) + 1; }

// What the prompt takes, as the user is told it: at a terminal before each answer, and for a
// line that is none.
std::string takes(const refhost::Shown& shown) {
    if (shown.member == "SelectFromList") {
        const long last = option_count(shown) - 1;
        return (last ? "0 to " + std::to_string(last) : "0") + " (empty or ok: 0), or abort";
    }
    if (value_prompt(shown)) return "a number, empty or ok to keep the value, or abort";
    return "empty or ok, or abort";
}

// The prompt as the message for a line that is no answer there names it.
std::string prompt_named(const refhost::Shown& shown) {
    if (shown.member == "SelectFromList")
        return "a list of " + std::to_string(option_count(shown)) + (option_count(shown) == 1 ? " option" : " options");
    return value_prompt(shown) ? "a value entry" : shown.member;
}

// An answer as a line gives it for that prompt: empty or ok, abort (in any case); at a list an
// option's number (a whole 32-bit number: one outside the options reaches the body, which leaves
// through its abort exit); at an entry a value. None when the line is no answer there.
std::optional<refhost::Answer> parse(std::string_view line, const refhost::Shown& shown) {
    const std::string_view word = trimmed(line);
    if (word.empty() || is_word(word, "ok")) return refhost::Answer::ok();
    if (is_word(word, "abort")) return refhost::Answer::abort();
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
        out += one_line(to_utf8(line));
        if (lf == text.npos) return out;
        out += "\n";
        text.remove_prefix(lf + 1);
    }
}

std::string seconds_text(double seconds) {
    char buf[32];
    return std::string(buf, std::to_chars(buf, buf + sizeof buf, seconds).ptr) + " s";
}

// A number with its thousands separated by commas.
std::string with_thousands(std::uint64_t n) {
    std::string digits = std::to_string(n);
    for (auto at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, ",");
    return digits;
}

// A line the user typed, quoted in a message: escaped; past its first 60 characters cut short,
// with its length.
std::string quoted_line(std::string_view line) {
    constexpr std::size_t kShown = 60;
    std::size_t at = 0;
    for (std::size_t chars = 0; at < line.size(); ++at)
        if ((static_cast<unsigned char>(line[at]) & 0xC0) != 0x80 && chars++ == kShown) break;
    if (at == line.size()) return "'" + escaped(line) + "'";
    return "'" + escaped(line.substr(0, at)) + "'... (a line of " + with_thousands(line.size()) + " bytes)";
}

// The lines of a run as they are printed, a block repeating in a row collapsed: a block of up to
// kLongestBlock lines printed kShown times in a row is printed no more while it repeats; a line
// with the number of its further copies follows when the output goes on to something else or the
// run ends (the lines of a copy begun but not finished printed after it). Keeps the last
// kLongestBlock lines only.
class Repeats {
public:
    static constexpr std::size_t kLongestBlock = 64;
    static constexpr std::size_t kShown = 9;

    // A line to print; `shown`: printed whatever came before it (a prompt that waits for a
    // person or a program to see it).
    void line(std::string text, std::ostream& out, bool shown) {
        for (std::size_t p = 1; p <= kLongestBlock; ++p)
            same_[p] = !shown && p <= recent_.size() && recent_[recent_.size() - p] == text ? same_[p] + 1 : 0;
        if (period_ && !same_[period_]) end(out);
        // The last kShown * p lines printed are kShown copies of a block of p lines, and this one
        // begins the next copy.
        for (std::size_t p = 1; !period_ && p <= kLongestBlock; ++p)
            if (same_[p] > (kShown - 1) * p && printed_ >= kShown * p) period_ = p;
        if (period_) {
            ++hidden_;
        } else {
            out << text << "\n";
            ++printed_;
        }
        recent_.push_back(std::move(text));
        if (recent_.size() > kLongestBlock) recent_.pop_front();
    }

    // Ends a collapse: the line with the number of copies not printed, then the lines of a copy
    // begun.
    void end(std::ostream& out) {
        if (!period_) return;
        if (const std::uint64_t copies = hidden_ / period_)
            out << "(the " << (period_ == 1 ? std::string("line") : std::to_string(period_) + " lines") << " above, "
                << with_thousands(copies) << (copies == 1 ? " time" : " times") << " more)\n";
        printed_ = hidden_ % period_;
        for (std::size_t i = recent_.size() - printed_; i < recent_.size(); ++i) out << recent_[i] << "\n";
        period_ = 0;
        hidden_ = 0;
    }

private:
    std::deque<std::string> recent_;                     // the last lines, printed or not, newest last
    std::array<std::size_t, kLongestBlock + 1> same_{};  // [p]: the lines in a row equal to the line p before
    std::size_t printed_ = 0;                            // the lines printed in a row since a collapse
    std::size_t period_ = 0;                             // the lines of the block being collapsed; 0: none
    std::uint64_t hidden_ = 0;                           // the lines not printed in the collapse
};

// The user's side of a run: shows what the builtins show, answers their prompts from the
// answers. What stops the run (unreadable answers, the deadline, a failed output) is kept to
// be reported after the run, and thrown on to the reference host, which fails the builtin.
class Dialogue {
public:
    // `collapse`: a block of lines repeating in a row is collapsed (Repeats).
    Dialogue(Answers& answers, std::optional<Clock::time_point> deadline, bool collapse)
        : answers_(answers), deadline_(deadline), collapse_(collapse) {}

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
    // Prints lines; `prompt`: those of a prompt shown to the user.
    template <class Print>
    void print(Print&& print, const refhost::Shown* prompt = nullptr) {
        noting([&] {
            if (!collapse_) {
                print(std::cout);
            } else {
                std::ostringstream text;
                print(text);
                // A prompt that waits for a person or a program to see it first is not collapsed.
                const bool awaited = prompt && awaits_answer(*prompt) && !answers_.regular();
                std::istringstream lines(std::move(text).str());
                for (std::string line; std::getline(lines, line);) repeats_.line(std::move(line), std::cout, awaited);
            }
            check_output();
        });
    }
    // The run has ended: a collapse going on ends with its count. What stops it is kept.
    void end() {
        try {
            noting([&] {
                repeats_.end(std::cout);
                check_output();
            });
        } catch (...) {  // kept, thrown on by rethrow()
        }
    }

    bool timed_out() const { return timed_out_; }
    // Rethrows what stopped the run, unless it was the deadline.
    void rethrow() const {
        if (stopped_ && !timed_out_) std::rethrow_exception(stopped_);
    }

private:
    // A prompt the user answers; not a notice (a Delay or a PutMessage, which an abort may
    // interrupt, or a status shown).
    static bool awaits_answer(const refhost::Shown& shown) {
        return shown.member == "Acknowledge" || shown.member == "SelectFromList" || value_prompt(shown);
    }

    refhost::Answer answer(const refhost::Shown& shown) {
        if (!answers_.regular()) check_output(true);  // the prompt is seen before the answer is awaited
        if (!awaits_answer(shown)) {
            // Only an abort that stands next is taken here; at a terminal the user has the
            // Delay's seconds to type it.
            std::optional<Clock::duration> wait;
            if (answers_.terminal())
                wait = std::chrono::seconds(shown.member == "Delay" ? std::clamp<LONG>(shown.seconds, 0, 3600) : 0);
            const std::string* next = answers_.peek(wait, deadline_);
            if (next && is_word(*next, "abort")) {
                answers_.take(deadline_);
                return refhost::Answer::abort();
            }
            return !next && answers_.ended() ? closed(shown) : refhost::Answer::ok();
        }
        for (;;) {
            if (answers_.terminal()) {  // the prompt says what to type
                std::cout << "[" << takes(shown) << "] ";
                check_output(true);
            }
            const auto line = answers_.take(deadline_);
            if (!line) return closed(shown);
            if (auto a = parse(*line, shown)) return *a;
            const std::string message =
                "not an answer: " + quoted_line(*line) + " at " + prompt_named(shown) + ": " + takes(shown);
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
    bool collapse_;
    Repeats repeats_;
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
        out << "  " << n << ": " << one_line(to_utf8(options.substr(0, semi))) << "\n";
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

// The variable is one a reply of the command carries.
bool carries(const refhost::Command& command, std::u16string_view variable) {
    using namespace refhost;
    if (auto* transactions = impl<TransactionList>(command.transactions))
        for (const auto& entry : transactions->entries)
            if (auto* transaction = impl<Transaction>(entry))
                if (auto* reply = impl<DataItemList>(transaction->reply))
                    for (const auto& e : reply->entries)
                        if (auto* item = impl<DataItem>(e))
                            if (auto* ref = impl<ItemRef>(item->reference); ref && ref->name.view() == variable)
                                return true;
    return false;
}

// A warning for each --respond and --reply that names a command the device does not have, and
// each --reply variable that the command's reply does not carry.
void warn_of_unknown_names(refhost::Host& host, const CommandIndex& commands, const RunOptions& options) {
    const auto warn = [](const std::string& option, const std::string& what) {
        std::cerr << "ddhost: warning: " << option << ": " << what << "\n";
    };
    const auto command = [&](const std::string& option, LONG number) {
        refhost::Command* c = refhost::command_numbered(host, number);
        if (!c && SUCCEEDED(commands.failed()))
            warn(option + " " + std::to_string(number), "the device has no command of that number");
        return c;
    };
    for (const std::string& text : options.responds) command("--respond", read_respond(text)->command);
    for (const std::string& text : options.replies) {
        const Reply reply = read_reply(text).value();
        if (reply.command == kAdditionalStatus) continue;
        if (refhost::Command* c = command("--reply", reply.command))
            for (const auto& [item, value] : reply.values)
                if (!carries(*c, from_utf8(item)))
                    warn("--reply " + std::to_string(reply.command) + ":" + escaped(item),
                         "no variable of that name in a reply of command " + std::to_string(reply.command));
    }
}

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
    if (!host.find(KindMethod, from_utf8(options.method))) throw Failure(not_of_kind(host, KindMethod, options.method));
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

    Dialogue dialogue(answers, script.deadline, !options.trace);
    script.on_show = [&](const refhost::Shown& shown) {
        dialogue.print([&](std::ostream& out) { print_shown(out, shown); }, &shown);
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
        dialogue.print([&](std::ostream& out) { out << "error log: " << one_line(to_utf8(message)) << "\n"; });
    };
    if (options.trace)
        host.set_trace_sink([&](const std::string& line) {
            dialogue.print([&](std::ostream& out) { out << "trace: " << one_line(line) << "\n"; });
        });

    CommandIndex commands(host, options.trace);
    script.learn = [&](LONG number) { commands.learn(number); };
    if (!options.responds.empty() || !options.replies.empty()) warn_of_unknown_names(host, commands, options);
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
    dialogue.end();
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
        if (!description.view().empty()) std::cout << " " << one_line(to_utf8(description.view()));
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
