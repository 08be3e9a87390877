// Reading a method run's trace as a story: the pieces of a trace line that the stories use.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "reference_world.h"
#include "refhost/builtins.h"
#include "tests/support/package_test.h"

// Text beginnings, each with the word a story uses for the texts that start so.
using TextTags = std::span<const std::pair<const char*, const char*>>;

// The word of the first beginning that the text starts with; the text itself when none fits.
std::string tag(std::string_view quoted, TextTags tags);

// The first quoted argument of a trace line.
std::string first_text(std::string_view line);

// The arguments of a trace line, without the parentheses.
std::string args(std::string_view line);

// A builtin call of the trace as member and arguments; false for any other line.
bool builtin(std::string_view line, std::string& member, std::string& args);

// The trace told as the runs it started and the builtins they called: prompts by their text
// or its tag (an edit with the variable it edits), the four status actions in their usual
// order as one step; abort checks, localized texts and locals are left out.
std::vector<std::string> tale(const std::vector<std::string>& trace, TextTags tags);

// The parts one after the other.
std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts);

// Whether the story ends at the n-th call of the member, where the user aborted the run.
::testing::AssertionResult endsAtCall(const std::vector<std::string>& story, const std::string& member, int nth);

// Method runs on the whole package, the package's commands known to the device.
class MethodStoryTest : public PackageTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A fresh run: the user's answers, then the first option or ok; every command accepted and
    // the additional status all zeros unless the case says otherwise; the primary and the
    // secondary variable mass flow.
    refhost::Builtins& prepare(const std::vector<refhost::Answer>& answers = {});
    // A fresh host in place of the package's: the methods `methods` and what `layout` lays out
    // are its items, the package runs the bodies; the user's answers, then the first option or
    // ok; every command accepted.
    void overWorld(std::initializer_list<std::u16string_view> methods,
                   const std::function<void(ReferenceWorld&)>& layout, const std::vector<refhost::Answer>& answers);
    HRESULT run(const char* method, bool in_abort = false);
    refhost::Script& script() { return host->script(); }
    std::vector<std::string> told(TextTags tags) const { return tale(host->trace(), tags); }

    ComPtr<refhost::Builtins> builtins;
};

// How the element of a run-time reference array[k].MEMBER fails.
enum class Failing { NoElement, NotCollection, NoMember, NotVariable };

// Lays out `array` in the world with the elements `indexes`, each failing that way for `member`.
void failingArray(ReferenceWorld& world, std::u16string_view array, std::initializer_list<SHORT> indexes,
                  std::u16string_view member, Failing way);

// What a reference in the device's method file logs when it fails that way: one message, or
// none where the array has no such element.
std::vector<std::string> siteLog(int line, int elementColumn, int memberColumn, Failing way);

// Loads a data model that runs the package's method bodies and builds its methods and commands
// over the world that the test laid out in the host (the package's own arrays would replace the
// world's).
void loadMethodsOverWorld(refhost::Host& host);
