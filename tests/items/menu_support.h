// What tests of menus share: a built menu as text lines, the menu file's messages and the
// package's own calls of a build.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "refhost/host.h"
#include "refhost/objects.h"

// The label, then one line per entry: the name and kind that its reference holds ("(none)"
// when it holds none) and each qualifier set.
std::vector<std::string> menuLines(const refhost::Menu& menu);

// A menu's expected lines.
struct Contents {
    std::u16string_view name;
    std::vector<std::string> lines;
};
void PrintTo(const Contents& c, std::ostream* os);

// An error log message at a position in the device's DD menu file.
std::string menuMessage(int line, int column, const char* text);
inline constexpr const char* kNothing = "reference evaluates to Nothing";
inline constexpr const char* kNotShown = "reference must evaluate to variables, menus, edit displays, or methods ";

// The package's own calls of the last traced build (the lines of nested computations left out).
std::vector<std::string> ownCalls(const refhost::Host& host);
