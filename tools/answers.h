// The user's answers to a method run, one a line: from a file (a regular file or a pipe) or
// from standard input, read with limits and never waiting past the run's deadline.
#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>

#include "tools/package.h"

namespace ddhost {

using Clock = std::chrono::steady_clock;

// The run's deadline has passed while ddhost waited for an answer.
struct TimedOut : Failure {
    TimedOut() : Failure("the run took longer than its time limit") {}
};

class Answers {
public:
    static constexpr std::size_t kLongestLine = 64 * 1024;

    // The answers file, or standard input when `path` is empty. A UsageError when the file
    // cannot be opened or is neither a regular file nor a pipe.
    explicit Answers(const std::string& path);
    ~Answers();
    Answers(const Answers&) = delete;
    Answers& operator=(const Answers&) = delete;

    // Standard input at a terminal: a person answers.
    bool terminal() const { return terminal_; }
    // A regular file: every line is there at once, nobody waits to see a prompt first.
    bool regular() const { return regular_; }
    // The file's path (escaped, as it is shown), or "standard input".
    const std::string& name() const { return name_; }
    // The number of the line taken last.
    std::size_t line_number() const { return taken_; }
    // Where the line taken last stands, "FILE:LINE".
    std::string place() const { return name_ + ":" + std::to_string(taken_); }

    // The next line, taken (a closing CR dropped); nullopt once the answers have ended. Waits
    // for it until the deadline at most: TimedOut past it. A UsageError for a line longer than
    // kLongestLine.
    std::optional<std::string> take(std::optional<Clock::time_point> deadline);
    // The next line without taking it, waiting for it no longer than `wait` (none: as long as
    // take would); null when none came in that time or the answers have ended; TimedOut past
    // the deadline.
    const std::string* peek(std::optional<Clock::duration> wait, std::optional<Clock::time_point> deadline);
    // The answers have ended: no line is left.
    bool ended() const { return !next_ && eof_ && buffer_.empty(); }

private:
    // Makes the next line ready in next_ unless it is already; false when it did not come by
    // `until` or the answers have ended.
    bool ready(Clock::time_point until);
    // Reads what is there by `until`; false when nothing came in time.
    bool fill(Clock::time_point until);

    int fd_ = 0;
    bool own_ = false;
    bool terminal_ = false;
    bool regular_ = false;
    std::string name_;
    std::string buffer_;
    std::optional<std::string> next_;
    bool eof_ = false;
    std::size_t taken_ = 0;
};

}  // namespace ddhost
