// ddhost run: runs one method body as a host would, with the user at the terminal or in a file.
#pragma once

#include <string>
#include <vector>

#include "refhost/host.h"

namespace ddhost {

struct RunOptions {
    std::string method;
    std::string language = "en";
    std::string answers;                // a file of answers, one a line; empty: standard input
    std::vector<std::string> responds;  // CMD=CODE or CMD=CODE,CODE,...
    std::vector<std::string> replies;   // CMD:ITEM=VALUE,...: one reply of the command each, in order
    int busy = 0;                       // replies to command 48 that report a calibration in progress
    bool trace = false;
    double timeout = -1;  // seconds; 0: none; below 0: none at a terminal, else kDefaultTimeout
};

inline constexpr double kDefaultTimeout = 60;
inline constexpr int kMaxTimeout = 10'000'000;  // seconds (about 115 days)

// Exit statuses of a run.
inline constexpr int kRunCompleted = 0;
inline constexpr int kRunAborted = 3;
inline constexpr int kRunFailed = 4;

// What is wrong with a --respond or --timeout value; empty when nothing is.
std::string respond_form(const std::string& text);
std::string reply_form(const std::string& text);
std::string timeout_form(const std::string& text);

// Runs the method on a host that has the package loaded and its items registered; prints what
// the user sees and one closing line; returns the exit status. A UsageError when the answers
// are unreadable (the run stops there), a Failure when standard output fails.
int run_method(refhost::Host& host, const RunOptions& options);

}  // namespace ddhost
