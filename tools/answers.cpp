/*
 * Reads a method run's answers one line at a time, from a named regular file, pipe or /dev/null,
 * or from standard input. take and peek both go through ready, which cuts the next complete line
 * out of buffer_ into next_. ready calls fill only when buffer_ holds no newline; fill polls the
 * descriptor up to the deadline and appends at most 4096 bytes per read. next_, eof_ and buffer_
 * together decide ended(), so a line still waiting in next_ or in buffer_ keeps the answers open
 * after end of file.
 */
#include "tools/answers.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>

namespace ddhost {

namespace {

// Milliseconds from now until `until`, rounded up, for poll(): -1 for never.
int millis_until(Clock::time_point until) {
    // time_point::max() stands for no deadline; it maps straight to poll's infinite wait instead
    // of being subtracted from now.
    if (until == Clock::time_point::max()) return -1;
    // Rounding up keeps the wait from ending before the deadline: 1.2 ms left polls for 2 ms. A
    // deadline already past gives a negative count, clamped to 0 so poll only checks.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now()).count();
    return int(std::clamp<decltype(left)>(left, 0, INT_MAX));
}

Clock::time_point until(std::optional<Clock::time_point> deadline) {
    return deadline.value_or(Clock::time_point::max());
}

}  // namespace

Answers::Answers(const std::string& path) {
    struct stat st {};
    if (path.empty()) {
        name_ = "standard input";
        terminal_ = ::isatty(0) == 1;
        // For standard input, regular_ comes from fstat of descriptor 0, so input redirected from
        // a file counts as regular.
        regular_ = ::fstat(0, &st) == 0 && S_ISREG(st.st_mode);
        return;
    }
    name_ = escaped(path);
    // Non-blocking, so that opening a pipe waits for no writer; poll() waits for the lines.
    fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0) throw UsageError("cannot read the answers file " + name_ + ": " + std::strerror(errno));
    own_ = true;
    struct stat null {};
    const auto is_null = [&] {
        // /dev/null is a character device; it is accepted only when its device number equals that
        // of /dev/null itself.
        return S_ISCHR(st.st_mode) && ::stat("/dev/null", &null) == 0 && st.st_rdev == null.st_rdev;
    };
    if (::fstat(fd_, &st) != 0 || !(S_ISREG(st.st_mode) || S_ISFIFO(st.st_mode) || is_null())) {
        ::close(fd_);
        own_ = false;
        throw UsageError("the answers file " + name_ + " is not a regular file or a pipe");
    }
    // A regular file or /dev/null leaves regular_ true, a pipe false.
    regular_ = !S_ISFIFO(st.st_mode);  // /dev/null too: the empty file of answers
}

Answers::~Answers() {
    if (own_) ::close(fd_);
}

bool Answers::fill(Clock::time_point until) {
    for (;;) {
        pollfd p{fd_, POLLIN, 0};
        const int n = ::poll(&p, 1, millis_until(until));
        // A signal interrupted poll: wait again, with millis_until recomputing what is left of the
        // deadline.
        if (n < 0 && errno == EINTR) continue;
        if (n == 0) return false;
        if (p.revents & POLLNVAL) {  // no standard input at all: no answers
            eof_ = true;
            return true;
        }
        char chunk[4096];
        const ssize_t got = ::read(fd_, chunk, sizeof chunk);
        // On the non-blocking descriptor, read can still find nothing after poll reported input;
        // retry unless the deadline has passed.
        if (got < 0 && (errno == EINTR || errno == EAGAIN)) {
            if (Clock::now() >= until) return false;
            continue;
        }
        if (got < 0) throw Failure("cannot read " + name_ + ": " + std::strerror(errno));
        // A read of zero bytes is end of file; the caller still returns true so ready looks at the
        // buffer once more.
        if (got == 0)
            eof_ = true;
        else
            buffer_.append(chunk, std::size_t(got));
        return true;
    }
}

bool Answers::ready(Clock::time_point until) {
    while (!next_) {
        const auto end = buffer_.find('\n');
        const std::size_t length = end == std::string::npos ? buffer_.size() : end;
        // Checked before any newline is found, so a line with no newline yet fails as soon as
        // buffer_ passes 64 KiB; taken_ + 1 is the number of the line being cut.
        if (length > kLongestLine)
            throw UsageError(name_ + ":" + std::to_string(taken_ + 1) + ": a line longer than 64 KiB");
        // After end of file, a last line with no closing newline is still an answer.
        if (end != std::string::npos || (eof_ && !buffer_.empty())) {
            std::string line = buffer_.substr(0, length);
            buffer_.erase(0, end == std::string::npos ? buffer_.size() : end + 1);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            next_ = std::move(line);
        } else if (eof_ || !fill(until)) {
            return false;
        }
    }
    return true;
}

std::optional<std::string> Answers::take(std::optional<Clock::time_point> deadline) {
    if (!ready(until(deadline))) {
        // ready's false means either the end or a timeout; input still open means the deadline
        // passed.
        if (!ended()) throw TimedOut();
        return std::nullopt;
    }
    ++taken_;
    return std::exchange(next_, std::nullopt);
}

const std::string* Answers::peek(std::optional<Clock::duration> wait, std::optional<Clock::time_point> deadline) {
    const Clock::time_point last = until(deadline);
    // The shorter of wait and the deadline bounds the poll: a 200 ms wait with the deadline 5 s
    // away polls 200 ms, then gives null without throwing.
    if (ready(wait ? std::min(Clock::now() + *wait, last) : last)) return &*next_;
    // TimedOut only when the run's own deadline has passed, not when merely the shorter wait ran
    // out.
    if (!ended() && Clock::now() >= last) throw TimedOut();
    return nullptr;
}

}  // namespace ddhost
