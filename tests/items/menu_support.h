// What tests of menus share: a built menu as text lines, the menu file's messages, the
// package's own calls of a build, and a fixture that builds menus in a small world.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "reference_world.h"
#include "refhost/host.h"
#include "refhost/objects.h"
#include "shell/dispatch.h"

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

// The menu builder that some subsystem binds to the name (a test failure and null if none).
shell::MenuBuilder boundMenu(std::u16string_view name);

// A reference host whose items the test lays out, and a menu object built in it.
class MenuTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(host.register_classes(), S_OK); }

    // Builds the menu on a fresh object unless `again`, the trace started afresh; its lines.
    std::vector<std::string> build(shell::MenuBuilder builder, bool again = false);
    std::vector<std::string> build(std::u16string_view name, bool again = false) {
        return build(boundMenu(name), again);
    }
    std::vector<std::string> lines() const { return menuLines(*menu); }
    std::vector<std::string> messages() const { return loggedMessages(host); }
    std::vector<std::string> calls() const { return ownCalls(host); }

    refhost::Host host;
    ReferenceWorld world{host};
    ComPtr<refhost::Menu> menu;
    HRESULT code = S_OK;
};
