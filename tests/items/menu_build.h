// Menus built in a small world of the reference host and read back as lines of text: the
// label, then one line per entry with the name and kind its reference holds and the
// qualifiers set.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "reference_world.h"
#include "refhost/objects.h"
#include "shell/dispatch.h"

// The menu builder that some subsystem binds to the name (a test failure and null if none).
shell::MenuBuilder boundMenu(std::u16string_view name);

// An error log message at a position in the device's menu file, in UTF-8.
std::string menuMessage(int line, int column, const char* text);
inline constexpr const char* kNothing = "reference evaluates to Nothing";
inline constexpr const char* kNotShown = "reference must evaluate to variables, menus, edit displays, or methods ";

class MenuBuild : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(host.register_classes(), S_OK); }

    // Builds the menu on a fresh object unless `again`, the trace started afresh; its lines.
    std::vector<std::string> build(shell::MenuBuilder builder, bool again = false);
    std::vector<std::string> build(std::u16string_view name, bool again = false);
    // The label, then per entry the name and kind that its reference holds ("(none)" when
    // empty) and each qualifier set (" q0", " q1"; " false q0" for one set false).
    std::vector<std::string> lines() const;
    std::vector<std::string> messages() const;
    // The package's own calls of the last build (the lines of nested computations left out).
    std::vector<std::string> calls() const;

    refhost::Host host;
    ReferenceWorld world{host};
    ComPtr<refhost::Menu> menu;
    HRESULT code = S_OK;
};
