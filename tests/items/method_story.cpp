/*
 * Turns a host call trace into short story lines and provides the fixture and world helpers that
 * method story tests share. tale walks the trace line by line. A GetBuiltins call becomes "run
 * <name>", and builtin parses each builtins call into member and arguments. Noise calls are
 * dropped, four status-action calls in the usual order collapse into one line, and prompt texts
 * shrink to tags. MethodStoryTest's prepare resets the script between runs, while overWorld
 * replaces the host with one built over a ReferenceWorld. failingArray and siteLog are paired: the
 * same Failing value lays out a broken array and gives the log lines that failure should produce.
 */
#include "method_story.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "tests/support/fake_model.h"

// Returns the word of the first tag whose start prefixes the text, or the text itself if none
// matches.
std::string tag(std::string_view quoted, TextTags tags) {
    for (const auto& [start, word] : tags)
        if (quoted.starts_with(start)) return word;
    return std::string(quoted);
}

// Returns the text between the first two quotes, or an empty string if there is no quote at all.
// With no closing quote, substr clamps and the rest of the line is returned.
std::string first_text(std::string_view line) {
    const auto a = line.find('"');
    if (a == std::string_view::npos) return {};
    const auto b = line.find('"', a + 1);
    return std::string(line.substr(a + 1, b - a - 1));
}

std::string args(std::string_view line) {
    const auto a = line.find('(');
    return std::string(line.substr(a + 1, line.size() - a - 2));
}

// Strips any leading "> " markers. For example, "IDDBuiltins.SendCommand(38)" gives member
// "SendCommand" and args "38"; this assumes the line ends with ')'.
bool builtin(std::string_view line, std::string& member, std::string& args) {
    while (line.starts_with("> ")) line.remove_prefix(2);
    constexpr std::string_view prefix = "IDDBuiltins.";
    if (!line.starts_with(prefix)) return false;
    line.remove_prefix(prefix.size());
    const auto paren = line.find('(');
    member = std::string(line.substr(0, paren));
    args = std::string(line.substr(paren + 1, line.size() - paren - 2));
    return true;
}

namespace {

std::string unquoted(std::string s) {
    std::erase(s, '"');
    return s;
}

}  // namespace

std::vector<std::string> tale(const std::vector<std::string>& trace, TextTags tags) {
    using Lines = std::vector<std::string>;
    // Only these exact argument values count as status actions; other arguments fall through to
    // the generic case.
    static const std::set<std::string> kStatusActions = {
        "SetXmtrDeviceStatusAction(255, 0)", "SetXmtrAllResponseCodesAction(0)", "SetDeviceStatusAction(255, 0)",
        "SetAllResponseCodesAction(0)"};
    const Lines usualOrder = {"SetXmtrDeviceStatusAction", "SetXmtrAllResponseCodesAction", "SetDeviceStatusAction",
                              "SetAllResponseCodesAction"};
    Lines out;
    for (std::string_view line : trace) {
        if (const auto at = line.find("IComponentModel.GetBuiltins("); at != std::string_view::npos) {
            const auto a = line.find('"', at) + 1;
            out.push_back("run " + std::string(line.substr(a, line.find('"', a) - a)));
            continue;
        }
        std::string member, args;
        if (!builtin(line, member, args) || member == "Aborted" || member == "AbortMethods" ||
            member == "GetLocalizedString" || member == "SetLocals")
            continue;
        if (kStatusActions.contains(member + "(" + args + ")")) {
            out.push_back(member);
            // Collapses only when the last four lines are exactly these names in this order, which
            // means the four calls were consecutive.
            if (out.size() >= 4 && Lines(out.end() - 4, out.end()) == usualOrder) {
                out.resize(out.size() - 4);
                out.push_back("status actions");
            }
            continue;
        }
        if (member == "Acknowledge" || member == "SelectFromList" || member == "Delay" || member == "GetDevVarValue" ||
            member == "GetLocalVarValue") {
            const std::string text = tag(first_text(args), tags);
            // For example, GetDevVarValue("Enter x", VT_BYREF|VT_ARRAY|VT_I4 [1, 0], "x") becomes
            // "GetDevVarValue Enter x x". The trailing variable comes from the last ", ", which
            // skips the comma inside the array.
            out.push_back(member + (member == "Delay" ? " " + args.substr(0, args.find(',')) : "") + " " + text);
            if (member == "GetDevVarValue") out.back() += " " + unquoted(args.substr(args.rfind(", ") + 2));
        } else if (member == "AssignInt") {
            // For example, AssignInt("target", 7) becomes "AssignInt target=7".
            out.push_back("AssignInt " + unquoted(args.substr(0, args.find(','))) + "=" +
                          args.substr(args.find(", ") + 2));
        } else if (member == "GetMoreStatus") {
            // Arguments are dropped because they are only buffer ids.
            out.push_back(member);
        } else if (member == "Send") {
            out.push_back("Send " + args.substr(0, args.find(',')));
        } else {
            out.push_back(member + (args.empty() ? "" : " " + unquoted(args)));
        }
    }
    return out;
}

std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

::testing::AssertionResult endsAtCall(const std::vector<std::string>& story, const std::string& member, int nth) {
    // Succeeds only if the last line starts with member and exactly nth lines do. The match is by
    // prefix, so "Send" also counts "SendCommand" lines.
    const auto calls =
        std::count_if(story.begin(), story.end(), [&](const std::string& l) { return l.starts_with(member); });
    if (story.empty() || !story.back().starts_with(member) || calls != nth)
        return ::testing::AssertionFailure() << "ends at " << (story.empty() ? "nothing" : story.back()) << " with "
                                             << calls << " calls of " << member;
    return ::testing::AssertionSuccess();
}

void MethodStoryTest::SetUp() {
    PackageTest::SetUp();
    // Commands are learned after the package is set up; a failure here aborts the test.
    ASSERT_EQ(script().learn_commands(*host), S_OK);
}

void MethodStoryTest::TearDown() {
    // The builtins pointer is released before the host is torn down.
    builtins = nullptr;
    HostTest::TearDown();
}

// Clears every script queue and record, turns default answers on, and zeros both variable codes.
// The host's builtins are held for the test and returned.
refhost::Builtins& MethodStoryTest::prepare(const std::vector<refhost::Answer>& answers) {
    host->clear_trace();
    refhost::Script& s = script();
    s.answers = {answers.begin(), answers.end()};
    s.default_answers = true;
    s.ask = nullptr;
    s.queued.clear();
    s.standing.clear();
    s.every.reset();
    s.more_status = {};
    s.more_status_queued.clear();
    s.shown.clear();
    s.sent.clear();
    host->set_value(u"primary_variable_code", Variant::i4(0));
    host->set_value(u"secondary_variable_code", Variant::i4(0));
    builtins = ComPtr<refhost::Builtins>(&host->builtins());
    return *builtins;
}

void MethodStoryTest::overWorld(std::initializer_list<std::u16string_view> methods,
                                const std::function<void(ReferenceWorld&)>& layout,
                                const std::vector<refhost::Answer>& answers) {
    // The builtins pointer refers into the old host, so it is dropped before that host is
    // replaced.
    builtins = nullptr;
    host = std::make_unique<refhost::Host>();
    check(host->register_classes());
    ReferenceWorld world(*host);
    for (std::u16string_view method : methods) world.method(method);
    layout(world);
    loadMethodsOverWorld(*host);
    script().every = refhost::Response{};
    script().default_answers = true;
    script().answers = {answers.begin(), answers.end()};
    host->clear_trace();
}

HRESULT MethodStoryTest::run(const char* method, bool in_abort) {
    return host->run_method(from_utf8(method), in_abort);
}

void failingArray(ReferenceWorld& world, std::u16string_view array, std::initializer_list<SHORT> indexes,
                  std::u16string_view member, Failing way) {
    std::u16string target;
    LONG kind = KindCollection;
    // NoElement leaves the array empty. Each other way points every given index at a target that
    // breaks the member lookup.
    switch (way) {
        case Failing::NoElement:
            world.array(array, {});
            return;
        case Failing::NotCollection:
            target = u"plain_variable";
            kind = KindVariable;
            world.variable(target);
            break;
        case Failing::NoMember:
            target = u"no_members";
            world.collection(target, {});
            break;
        case Failing::NotVariable:
            target = u"member_menu";
            world.menu(u"a_menu");
            world.collection(target, {{member, u"a_menu", KindMenu}});
            break;
    }
    std::vector<std::pair<SHORT, std::u16string>> elements;
    for (SHORT index : indexes) elements.emplace_back(index, target);
    world.array(array, elements, kind);
}

std::vector<std::string> siteLog(int line, int elementColumn, int memberColumn, Failing way) {
    const char* file = "orvikmeth_r7.dd";
    // NotCollection is reported at the element's column; the other failures are reported at the
    // member's column. NoElement logs nothing.
    switch (way) {
        case Failing::NotCollection:
            return {deviceDdMessage(file, line, elementColumn, "reference must evaluate to collections")};
        case Failing::NoMember:
            return {deviceDdMessage(file, line, memberColumn, "reference evaluates to Nothing")};
        case Failing::NotVariable:
            return {deviceDdMessage(file, line, memberColumn, "reference must evaluate to Variable")};
        case Failing::NoElement:
            break;
    }
    return {};
}

void loadMethodsOverWorld(refhost::Host& host) {
    host.load(make_com<MethodsOverWorldModel>(ComPtr<IDDDataModel>(make_com<shell::DDDataModel>().get())).get());
}
