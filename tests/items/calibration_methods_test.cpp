// The seven calibration bodies run through the package on the reference host: what the user
// sees, what the device receives and where the abort exit runs, told as a story drawn from
// the trace.
#include "items/methods/density_temperature_calibration/calibration_methods.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "method_story.h"
#include "reference_world.h"
#include "refhost/builtins.h"
#include "shell/data_model.h"
#include "tests/support/fake_model.h"
#include "tests/support/host_test.h"
#include "text_validator.h"

using namespace refhost;

namespace {

using Lines = std::vector<std::string>;

// The English beginnings of the bodies' texts, with the word a story uses for each.
const std::pair<const char*, const char*> kTextTags[] = {
    {"WARN-Loop should", "warning"},
    {"Enter Density", "density"},
    {"Offset Calibration", "offset"},
    {"Slope Calibration", "slope"},
    {"Perform calibration?", "confirm"},
    {"NOTE: Flow rate", "flow note"},
    {"A problem was", "problem"},
    {"Calibration in Progress", "progress"},
    {"Density Calibration Complete", "density complete"},
    {"Temperature Offset Calibration Complete", "offset complete"},
    {"Temperature Slope Calibration Complete", "slope complete"},
    {"NOTE-Loop may", "loop note"},
};

// The trace told as what the user and the device saw. An abort exit is one line with the
// number of abort methods it dispatched; what those methods do is theirs, not the body's.
Lines story(const Lines& trace) {
    // The trace is read one line at a time. Any leading "> " markers are stripped, so nested calls
    // are read like top-level ones. A line splits at its first '.' and first '(' into interface
    // and member. Lines lacking either, or with the dot after the paren (such as
    // "Create(DDStringBuffer)#1"), are not calls and are skipped.
    Lines out;
    // True between a pair of AbortMethods calls. The first call of a pair opens the exit and the
    // second closes it.
    bool in_exit = false;
    // Counts IComponentModel.Items calls inside the open exit, one per abort method dispatched.
    int dispatched = 0;
    for (std::string_view line : trace) {
        while (line.starts_with("> ")) line.remove_prefix(2);
        const auto dot = line.find('.'), paren = line.find('(');
        if (dot == std::string_view::npos || paren == std::string_view::npos || dot > paren) continue;
        const std::string_view iface = line.substr(0, dot);
        const std::string m(line.substr(dot + 1, paren - dot - 1));
        // Every AbortMethods call toggles the exit. Only the closing call of a pair emits "abort
        // exit N", so an exit dispatching one method reads "abort exit 1".
        if (iface == "IDDBuiltins" && m == "AbortMethods") {
            if (in_exit) out.push_back("abort exit " + std::to_string(dispatched));
            in_exit = !in_exit;
            dispatched = 0;
        } else if (in_exit) {
            // The bool adds 1 for each Items call; every other line inside the exit is dropped.
            dispatched += iface == "IComponentModel" && m == "Items";
        } else if (iface == "IComponentModel" && m == "GetBuiltins") {
            // GetBuiltins opens a method run, and its first quoted text is the method's name, e.g.
            // "run dencal_a".
            out.push_back("run " + first_text(line));
        } else if (iface != "IDDBuiltins") {
            continue;
        } else if (m == "Acknowledge" || m == "SelectFromList" || m == "PutMessage") {
            // tag turns the text's English beginning into the story word from kTextTags, e.g.
            // "Acknowledge warning".
            out.push_back(m + " " + tag(first_text(line), kTextTags));
        } else if (m == "GetDevVarValue") {
            // Keeps the prompt's tag and the last argument, which is the quoted variable name,
            // giving e.g. "GetDevVarValue density \"density_for_cal\"".
            out.push_back(m + " " + tag(first_text(line), kTextTags) + " " +
                          args(line).substr(args(line).rfind(", ") + 2));
        } else if (m == "Send" || m == "GetMoreStatus") {
            // Send keeps only the first three characters of its arguments, the command number,
            // e.g. "Send 185". GetMoreStatus keeps nothing, which leaves the trailing space that
            // poll() also writes.
            out.push_back(m + " " + args(line).substr(0, m == "Send" ? 3 : 0));
        } else if (m == "AssignVar" || m == "AssignInt" || m == "DisplayResponseStatus" || m == "AddAbortMethod" ||
                   m == "VarId") {
            out.push_back(m + " " + args(line));
        }
    }
    return out;
}

// Device variables declared in the world before the package is loaded. The tests read and set
// several of them by name.
const char16_t* const kVariables[] = {u"D1",
                                      u"D2",
                                      u"D3",
                                      u"D4",
                                      u"point_code",
                                      u"density_for_cal",
                                      u"densityfd_for_cal",
                                      u"temp_for_cal",
                                      u"temp_digital_value",
                                      u"temp_digital_units"};
// Methods declared in the world. abort_send is the one the bodies register with AddAbortMethod.
const char16_t* const kMethods[] = {u"dencal_a",  u"dencal_b",        u"dencal_c",       u"dencal_d",
                                    u"dencal_fd", u"temp_offset_cal", u"temp_slope_cal", u"abort_send"};

// Runs the calibration methods on the reference host, with a scripted device and user answering
// the builtins.
class Calibrations : public HostTest {
protected:
    // The variables and methods must be declared in the world before load, and fresh() then gives
    // the first case its script and builtins.
    void SetUp() override {
        check(host->register_classes());
        for (const char16_t* name : kVariables) world.variable(name);
        for (const char16_t* name : kMethods) world.method(name);
        host->load(make_com<MethodsOverWorldModel>(ComPtr<IDDDataModel>(make_com<shell::DDDataModel>().get())).get());
        fresh();
    }
    // The builtins pointer wraps the host's own builtins object, so it is released before the base
    // class tears the host down.
    void TearDown() override {
        builtins = nullptr;
        HostTest::TearDown();
    }

    // A new script: every command accepted, every answer the first, unless a case says otherwise.
    void fresh() {
        // Each case starts from an empty trace, so told() shows only that case's run.
        host->clear_trace();
        script() = Script{};
        // Default reply for every command; script().every.reset() removes it so unscripted
        // commands get the device's own answer.
        script().every = Response{};
        script().default_answers = true;
        // Fetched again after each fresh script so abort_on and aborted are set on the current
        // builtins.
        builtins = ComPtr<Builtins>(&host->builtins());
    }
    // The device reports the calibration in progress for `polls` replies to command 48.
    void busyFor(int polls) {
        // Per the comment above, bit 0x10 of byte 5 marks the calibration in progress;
        // OtherBitsOfTheAdditionalStatusDoNotProlongThePoll shows no other bit keeps the poll
        // going. busyFor(3) queues three busy replies, so the fourth pass sees no busy bit and
        // ends: four passes.
        std::array<BYTE, 25> busy{};
        busy[5] = 0x10;
        script().more_status_queued.assign(std::size_t(polls), busy);
    }
    // in_abort runs the method as an abort method, which changes how a poll and a bad list choice
    // end.
    HRESULT run(std::u16string_view name, bool in_abort = false) { return host->run_method(name, in_abort); }
    Script& script() { return host->script(); }
    Lines told() const { return story(host->trace()); }

    // Built from *host, so it relies on the base class creating the host before this member is
    // initialised.
    ReferenceWorld world{*host};
    ComPtr<Builtins> builtins;
};

// ---------------------------------------------------------------------------------------
// The flows, in story pieces.

struct Flow {
    const char16_t* method;
    Lines opening;     // to the step after the first entry
    std::string send;  // the calibration command
    Lines fix;         // what "Fix and Retry" runs
    // Whether the flow writes the progress message and polls with GetMoreStatus after the
    // calibration command; only the density flows do.
    bool poll;
    Lines readBack;  // none for the flowing density
    // Story line of the completion message, told only when the device accepted the calibration
    // command.
    std::string complete;
};

std::string quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

// Builds the story of one density point. The fix repeats the load, the entry and the confirmation
// but not the AssignInt of point_code, so a retry keeps the point already set
// (KeepsRetryingWhileTheDeviceRefuses counts it once). readBack is the command number sent after
// the calibration, e.g. "198".
Flow densityPoint(const char16_t* method, const char* source, int point, const char* readBack) {
    const std::string load = "AssignVar \"density_for_cal\", " + quoted(source);
    const std::string entry = "GetDevVarValue density \"density_for_cal\"";
    return {method,
            {"run " + to_utf8(method), "Acknowledge warning", "AddAbortMethod \"abort_send\"", load,
             "AssignInt \"point_code\", " + std::to_string(point), entry, "Acknowledge confirm"},
            "Send 185",
            {load, entry, "Acknowledge confirm"},
            true,
            {std::string("Send ") + readBack},
            "Acknowledge density complete"};
}

// Builds a temperature flow. It loads temp_for_cal from temp_digital_value and asks VarId for the
// unit, both in the opening and again in the fix. It never polls and always reads back with
// command 175.
Flow temperature(const char16_t* method, const char* command, const char* kind) {
    const Lines load = {"AssignVar \"temp_for_cal\", \"temp_digital_value\"", "VarId \"temp_digital_units\""};
    const std::string entry = std::string("GetDevVarValue ") + kind + " \"temp_for_cal\"";
    Lines opening = {"run " + to_utf8(method), "Acknowledge warning", "AddAbortMethod \"abort_send\""};
    opening.insert(opening.end(), load.begin(), load.end());
    opening.insert(opening.end(), {entry, "Acknowledge confirm"});
    Lines fix = load;
    fix.insert(fix.end(), {entry, "Acknowledge confirm"});
    return {method,
            opening,
            std::string("Send ") + command,
            fix,
            false,
            {"Send 175"},
            std::string("Acknowledge ") + kind + " complete"};
}

// Order matters: tests take flows by index, 0 to 3 for the density points, 4 for the flowing
// density, 5 for offset and 6 for slope. Every opening keeps its load line at index 3, which
// RefusalThenFixAndRetry reads.
const Flow kFlows[] = {
    densityPoint(u"dencal_a", "D1", 1, "198"),
    densityPoint(u"dencal_b", "D2", 2, "198"),
    densityPoint(u"dencal_c", "D3", 3, "190"),
    densityPoint(u"dencal_d", "D4", 4, "190"),
    {u"dencal_fd",
     {"run dencal_fd", "Acknowledge warning", "AddAbortMethod \"abort_send\"",
      "AssignVar \"densityfd_for_cal\", \"D2\"", "GetDevVarValue density \"densityfd_for_cal\"",
      "Acknowledge flow note"},
     "Send 187",
     {"AssignVar \"densityfd_for_cal\", \"D2\"", "GetDevVarValue density \"densityfd_for_cal\""},
     true,
     {},
     "Acknowledge density complete"},
    temperature(u"temp_offset_cal", "247", "offset"),
    temperature(u"temp_slope_cal", "248", "slope"),
};

// A flow without a poll contributes no lines, so accepted(f, n) for a temperature flow is the same
// for any n.
Lines poll(const Flow& f, int passes) {
    if (!f.poll) return {};
    Lines out = {"PutMessage progress"};
    out.insert(out.end(), std::size_t(passes), "GetMoreStatus ");
    return out;
}

// A run the device accepts at once, its poll taking `passes`.
Lines accepted(const Flow& f, int passes) {
    // The order of an accepted run is opening, calibration command, poll, read-back, then
    // completion and loop note.
    return joined({f.opening, {f.send}, poll(f, passes), f.readBack, {f.complete, "Acknowledge loop note"}});
}

// send is "Send NNN", so substr(5) leaves the number; "Send 185" gives 185.
LONG commandOf(const Flow& f) { return std::stol(f.send.substr(5)); }

// Story line of a refused calibration command, e.g. "DisplayResponseStatus 185, 9".
std::string refused(const Flow& f, int code) {
    return "DisplayResponseStatus " + f.send.substr(5) + ", " + std::to_string(code);
}

// The user answers "Fix and Retry" at every recovery choice.
std::optional<Answer> fixAndRetry(const Shown& shown) {
    // Index 1 is "Fix and Retry". Every other prompt gets the script's default answer, the first
    // option.
    if (shown.member == "SelectFromList") return Answer::choose(1);
    return std::nullopt;
}

// busyFor(3) gives three busy passes and one that ends the poll, hence four. exhausted false means
// the run never asked the script for more than it held.
TEST_F(Calibrations, CleanRunsWithAPollOfSeveralPasses) {
    for (const Flow& f : kFlows) {
        SCOPED_TRACE(to_utf8(f.method));
        fresh();
        busyFor(3);
        ASSERT_EQ(run(f.method), S_OK);
        EXPECT_EQ(told(), accepted(f, 4));
        EXPECT_FALSE(script().exhausted);
    }
}

// Byte 5 has every bit but 0x10 set, and byte 4 has 0x10. The poll still ends after one pass, so
// only bit 0x10 of byte 5 counts.
TEST_F(Calibrations, OtherBitsOfTheAdditionalStatusDoNotProlongThePoll) {
    script().more_status[5] = 0xEF;
    script().more_status[4] = 0x10;
    ASSERT_EQ(run(u"dencal_a"), S_OK);
    EXPECT_EQ(told(), accepted(kFlows[0], 1));
}

// Each flow's command is answered first with the refusal code and then with 0, so exactly one
// retry happens.
TEST_F(Calibrations, RefusalThenFixAndRetry) {
    for (const Flow& f : kFlows) {
        for (const BYTE code : {BYTE(9), BYTE(1)}) {  // an error, then a warning: both refusals
            SCOPED_TRACE(to_utf8(f.method) + " " + std::to_string(code));
            fresh();
            // Distinct source values let the check below tell which source each flow reloaded,
            // e.g. dencal_b reloads 1.25 from D2.
            host->set_value(u"D1", Variant::r4(0.998f));
            host->set_value(u"D2", Variant::r4(1.25f));
            host->set_value(u"D3", Variant::r4(0.5f));
            host->set_value(u"D4", Variant::r4(0.75f));
            host->set_value(u"temp_digital_value", Variant::r4(21.5f));
            script().respond(commandOf(f), {code, 0});
            // Only the first entry prompt is answered with -7; later prompts fall to fixAndRetry
            // and then to the default answer.
            bool entered = false;
            script().ask = [&](const Shown& shown) -> std::optional<Answer> {
                if (shown.member == "GetDevVarValue" && !std::exchange(entered, true))
                    return Answer::enter(Variant::r4(-7));
                return fixAndRetry(shown);
            };
            ASSERT_EQ(run(f.method), S_OK);
            EXPECT_EQ(told(), joined({f.opening,
                                      {f.send, refused(f, code), "SelectFromList problem"},
                                      f.fix,
                                      {f.send},
                                      poll(f, 1),
                                      f.readBack,
                                      {f.complete, "Acknowledge loop note"}}));
            // The retry started again from the source, not from what was entered before.
            const std::string load = f.opening[3];
            const std::u16string entered_name = from_utf8(first_text(load));
            const std::u16string source = from_utf8(first_text(load.substr(load.find(", "))));
            // After the retry the entered variable holds the source value again, not the -7 typed
            // in the first time.
            EXPECT_EQ(host->value(entered_name).vt, VT_R4);
            EXPECT_EQ(host->value(entered_name).fltVal, host->value(source).fltVal);
        }
    }
}

// Code 16 refuses the command, and the default first list option takes the abort path. The
// read-back and loop note still run, but there is no completion message.
TEST_F(Calibrations, RefusalThenAbortChoiceReadsBackAndEnds) {
    for (const Flow& f : kFlows) {
        SCOPED_TRACE(to_utf8(f.method));
        fresh();
        script().respond(commandOf(f), {16});
        ASSERT_EQ(run(f.method), S_OK);
        EXPECT_EQ(told(), joined({f.opening,
                                  {f.send, refused(f, 16), "SelectFromList problem"},
                                  f.readBack,
                                  {"Acknowledge loop note"}}));
    }
}

// Command 185 is refused with 7 three times before 0: four sends and three status displays, but
// point_code is assigned only once.
TEST_F(Calibrations, KeepsRetryingWhileTheDeviceRefuses) {
    const Flow& f = kFlows[0];
    script().respond(185, {7, 7, 7, 0});
    script().ask = fixAndRetry;
    ASSERT_EQ(run(f.method), S_OK);
    const Lines got = told();
    EXPECT_EQ(std::count(got.begin(), got.end(), "Send 185"), 4);
    EXPECT_EQ(std::count(got.begin(), got.end(), "DisplayResponseStatus 185, 7"), 3);
    EXPECT_EQ(std::count(got.begin(), got.end(), "AssignInt \"point_code\", 1"), 1);
    EXPECT_EQ(got.back(), "Acknowledge loop note");
}

// With the package's own commands: the calibration command carries the values just assigned,
// and the read-back is the command of the point's parameters.
TEST_F(Calibrations, TheCommandsSentAreThePackagesDefinitions) {
    for (const char16_t* name : {u"density_calibration", u"flowing_density_calibration", u"read_density_parameters",
                                 u"read_additional_density_parameters"})
        world.command(name);
    struct Case {
        // Held by reference; it binds to an element of kFlows, which outlives the cases.
        const Flow& flow;
        Lines sent;  // number, name and request of each command but 48
    };
    // Each Dn is set to a distinct value below, so the request shows which source each point
    // loads: dencal_c sends density_for_cal=2.5 and point_code=3.
    const Case cases[] = {
        {kFlows[0], {"185 density_calibration density_for_cal=0.5 point_code=1", "198 read_density_parameters"}},
        {kFlows[1], {"185 density_calibration density_for_cal=1.5 point_code=2", "198 read_density_parameters"}},
        {kFlows[2],
         {"185 density_calibration density_for_cal=2.5 point_code=3", "190 read_additional_density_parameters"}},
        {kFlows[3],
         {"185 density_calibration density_for_cal=3.5 point_code=4", "190 read_additional_density_parameters"}},
        {kFlows[4], {"187 flowing_density_calibration densityfd_for_cal=1.5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(to_utf8(c.flow.method));
        fresh();
        // Cleared so the learned commands are answered by the device itself rather than the
        // blanket default reply.
        script().every.reset();  // the device answers the package's commands with 0
        ASSERT_EQ(script().learn_commands(*host), S_OK);
        host->set_value(u"D1", Variant::r4(0.5f));
        host->set_value(u"D2", Variant::r4(1.5f));
        host->set_value(u"D3", Variant::r4(2.5f));
        host->set_value(u"D4", Variant::r4(3.5f));
        ASSERT_EQ(run(c.flow.method), S_OK);
        EXPECT_EQ(told(), accepted(c.flow, 1));
        Lines sent;
        for (const Sent& s : script().sent) {
            // Command 48 is the poll and is left out of the comparison.
            if (s.number == 48) continue;
            std::string line = std::to_string(s.number) + " " + to_utf8(s.name);
            for (const std::string& item : s.request) line += " " + item;
            sent.push_back(line);
            EXPECT_EQ(s.response.code, 0);
        }
        EXPECT_EQ(sent, c.sent);
    }
}

TEST_F(Calibrations, TheTemperatureCommandsAreNoneOfThePackages) {
    // A device left to itself answers a command that the package does not define with 64.
    script().every.reset();
    // The temperature commands are not learned here, so command 248 gets 64. The default first
    // choice then reads back with 175 and shows the loop note; sent holds only 248 and 175.
    ASSERT_EQ(run(u"temp_slope_cal"), S_OK);
    const Flow& f = kFlows[6];
    EXPECT_EQ(
        told(),
        joined({f.opening, {f.send, refused(f, 64), "SelectFromList problem", "Send 175", "Acknowledge loop note"}}));
    ASSERT_EQ(script().sent.size(), 2u);
    EXPECT_EQ(script().sent[0].response.code, 64);
}

// For each builtin the bodies check, the n-th call aborts the run. That line must be the
// second-to-last story line, the abort exit the last, and the builtin must appear exactly nth
// times, so nothing after the abort calls it again.
TEST_F(Calibrations, AbortAtEachCheckedBuiltin) {
    struct Case {
        const char* what;
        const Flow& flow;
        std::string member;  // the builtin whose n-th call aborts the run
        int nth;
        std::string line;    // its line in the story
        // The warning case expects 0 because abort_send is added only after the warning is
        // acknowledged.
        int abortMethods;    // what the exit dispatches
        BYTE refusal = 0;    // the first answer to the calibration command
        bool retry = false;  // the user's recovery choice
    };
    const Flow& a = kFlows[0];
    const Flow& fd = kFlows[4];
    const Flow& offset = kFlows[5];
    // With a refusal and no retry the count shifts. For "loop note on abort" the third Acknowledge
    // is the loop note, since warning and confirmation come first and no completion is shown.
    const Case cases[] = {
        {"warning", a, "Acknowledge", 1, "Acknowledge warning", 0},
        {"entry", a, "GetDevVarValue", 1, "GetDevVarValue density \"density_for_cal\"", 1},
        {"confirmation", a, "Acknowledge", 2, "Acknowledge confirm", 1},
        {"calibration command", a, "Send", 1, "Send 185", 1},
        {"response status", a, "DisplayResponseStatus", 1, "DisplayResponseStatus 185, 9", 1, 9},
        {"recovery choice", a, "SelectFromList", 1, "SelectFromList problem", 1, 9, true},
        {"entry again", a, "GetDevVarValue", 2, "GetDevVarValue density \"density_for_cal\"", 1, 9, true},
        {"confirmation again", a, "Acknowledge", 3, "Acknowledge confirm", 1, 9, true},
        {"progress message", a, "PutMessage", 1, "PutMessage progress", 1},
        {"poll", a, "GetMoreStatus", 2, "GetMoreStatus ", 1},
        {"read-back", a, "Send", 2, "Send 198", 1},
        {"completion", a, "Acknowledge", 3, "Acknowledge density complete", 1},
        {"loop note", a, "Acknowledge", 4, "Acknowledge loop note", 1},
        {"read-back on abort", a, "Send", 2, "Send 198", 1, 9},
        {"loop note on abort", a, "Acknowledge", 3, "Acknowledge loop note", 1, 9},
        {"flow note", fd, "Acknowledge", 2, "Acknowledge flow note", 1},
        {"flowing entry again", fd, "GetDevVarValue", 2, "GetDevVarValue density \"densityfd_for_cal\"", 1, 9, true},
        {"loop note on abort, nothing read back", fd, "Acknowledge", 3, "Acknowledge loop note", 1, 9},
        {"unit", offset, "VarId", 1, "VarId \"temp_digital_units\"", 1},
        {"temperature entry", offset, "GetDevVarValue", 1, "GetDevVarValue offset \"temp_for_cal\"", 1},
        {"unit again", offset, "VarId", 2, "VarId \"temp_digital_units\"", 1, 9, true},
        {"temperature read-back", offset, "Send", 2, "Send 175", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        busyFor(3);
        // A refusal code of 0 leaves the calibration command accepted as usual.
        if (c.refusal) script().respond(commandOf(c.flow), {c.refusal});
        if (c.retry) script().ask = fixAndRetry;
        // Set on the builtins fetched by this case's fresh(), so it applies only to this run.
        builtins->abort_on = {c.member, c.nth};
        ASSERT_EQ(run(c.flow.method), S_OK);
        const Lines got = told();
        ASSERT_GE(got.size(), 2u);
        EXPECT_EQ(Lines(got.end() - 2, got.end()), (Lines{c.line, "abort exit " + std::to_string(c.abortMethods)}));
        EXPECT_EQ(std::count_if(got.begin(), got.end(), [&](const std::string& l) { return l.starts_with(c.member); }),
                  c.nth);
    }
}

// aborted set and the run started as an abort method: with the busy bit always set, the poll stops
// after ten passes. The run then goes on as an accepted one with read-back, completion and loop
// note.
TEST_F(Calibrations, AsAnAbortMethodThePollEndsAfterTenPasses) {
    for (const Flow& f : kFlows) {
        SCOPED_TRACE(to_utf8(f.method));
        fresh();
        builtins->aborted = true;
        script().more_status[5] = 0x10;  // the device never ends the calibration
        ASSERT_EQ(run(f.method, true), S_OK);
        EXPECT_EQ(told(), accepted(f, 10));
    }
}

// List answers 2 and -1 lie outside the recovery options. A normal run ends in the abort exit,
// while the same answer in an abort run just ends after the list with no exit.
TEST_F(Calibrations, ListChoicesOutsideTheOptions) {
    struct Case {
        LONG index;
        bool in_abort;
        Lines tail;
    };
    const Case cases[] = {
        {2, false, {"SelectFromList problem", "abort exit 1"}},
        {-1, false, {"SelectFromList problem", "abort exit 1"}},
        {2, true, {"SelectFromList problem"}},
        {-1, true, {"SelectFromList problem"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.index) + (c.in_abort ? " in abort" : ""));
        fresh();
        script().respond(185, {9});
        script().ask = [&](const Shown& shown) -> std::optional<Answer> {
            if (shown.member == "SelectFromList") return Answer::choose(c.index);
            return std::nullopt;
        };
        ASSERT_EQ(run(u"dencal_a", c.in_abort), S_OK);
        const Lines got = told();
        ASSERT_GE(got.size(), c.tail.size());
        EXPECT_EQ(Lines(got.end() - std::ptrdiff_t(c.tail.size()), got.end()), c.tail);
    }
}

// Checks, at every prompt but DisplayResponseStatus, the method's locals in order. Each slen local
// is 100, and from the second prompt on var_id has the given form. dencal_b has no var_id and
// temp_offset_cal no repeat.
TEST_F(Calibrations, LocalsAtEveryPrompt) {
    struct Case {
        const char16_t* method;
        Lines keys;
        std::string var_id;  // its form and value from the entry prompt on
    };
    const Case cases[] = {
        {u"dencal_b", {"status", "xmtr_status", "stat", "repeat", "disp_string", "disp_string1", "slen", "slen1"}, ""},
        {u"dencal_fd",
         {"status", "xmtr_status", "stat", "repeat", "var_id", "disp_string", "disp_string1", "slen", "slen1"},
         "VT_BYREF|VT_ARRAY|VT_I4 [0]"},
        {u"temp_offset_cal",
         {"status", "xmtr_status", "stat", "var_id", "disp_string", "disp_string1", "slen", "slen1"},
         "VT_BYREF|VT_ARRAY|VT_I4 [1]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(to_utf8(c.method));
        fresh();
        // Refuses the case's calibration command with 9 so the prompts include the recovery list
        // and the retry.
        script().respond(commandOf(*std::find_if(std::begin(kFlows), std::end(kFlows),
                                                 [&](const Flow& f) { return f.method == c.method; })),
                         {9});
        script().ask = fixAndRetry;
        ASSERT_EQ(run(c.method), S_OK);
        ASSERT_GE(script().shown.size(), 2u);
        for (const Shown& shown : script().shown) {
            if (shown.member == "DisplayResponseStatus") continue;
            Lines keys;
            for (const std::string& local : shown.locals) {
                keys.push_back(local.substr(0, local.find('=')));
                if (keys.back().starts_with("slen")) {
                    EXPECT_EQ(local, keys.back() + "=VT_BYREF|VT_I4 100");
                } else if (keys.back() == "var_id" && &shown != &script().shown.front()) {
                    EXPECT_EQ(local, "var_id=" + c.var_id);
                }
            }
            EXPECT_EQ(keys, c.keys) << shown.member;
        }
    }
}

TEST_F(Calibrations, ThePollKeepsTheResultOfEachPassInStat) {
    // Command 48 answered 8, 8, then 6; with two busy replies queued the poll makes three passes.
    script().respond(48, {8, 8, 6});  // refusals of command 48 do not end the poll
    busyFor(2);
    ASSERT_EQ(run(u"dencal_a"), S_OK);
    EXPECT_EQ(told(), accepted(kFlows[0], 3));
    Lines stat;
    // locals[2] is stat, as the key lists in LocalsAtEveryPrompt show. It stays 0 until the poll,
    // then holds 6, the last pass's answer, for the completion and the loop note.
    for (const Shown& shown : script().shown) stat.push_back(shown.member + " " + shown.locals[2]);
    EXPECT_EQ(stat, (Lines{"Acknowledge stat=VT_BYREF|VT_I4 0", "GetDevVarValue stat=VT_BYREF|VT_I4 0",
                           "Acknowledge stat=VT_BYREF|VT_I4 0", "PutMessage stat=VT_BYREF|VT_I4 0",
                           "Acknowledge stat=VT_BYREF|VT_I4 6", "Acknowledge stat=VT_BYREF|VT_I4 6"}));
}

TEST_F(Calibrations, SetUpAndTheTemperatureEntryPromptInFull) {
    // Unit value 32 shows up in the German prompt below in place of %{0}.
    host->set_value(u"temp_digital_units", Variant::i4(32));
    script().language = "de";
    ASSERT_EQ(run(u"temp_offset_cal"), S_OK);
    const Lines& trace = host->trace();
    // A temperature run starts with four string buffers of sizes 3, 25, 100 and 100, then
    // GetBuiltins. Four response actions are set before the warning text is localized.
    ASSERT_GE(trace.size(), 14u);
    EXPECT_EQ(Lines(trace.begin(), trace.begin() + 14),
              (Lines{
                  "Create(DDStringBuffer)#1",
                  "IDDStringBuffer.Size(3)",
                  "Create(DDStringBuffer)#2",
                  "IDDStringBuffer.Size(25)",
                  "Create(DDStringBuffer)#3",
                  "IDDStringBuffer.Size(100)",
                  "Create(DDStringBuffer)#4",
                  "IDDStringBuffer.Size(100)",
                  "IComponentModel.GetBuiltins(DDMethod#5, \"temp_offset_cal\")",
                  "IDDBuiltins.SetXmtrDeviceStatusAction(255, 0)",
                  "IDDBuiltins.SetXmtrAllResponseCodesAction(0)",
                  "IDDBuiltins.SetDeviceStatusAction(255, 0)",
                  "IDDBuiltins.SetAllResponseCodesAction(0)",
                  "IDDBuiltins.GetLocalizedString(\"WARN-Loop should be "
                  "removed from automatic control|de|WARNUNG-Regelkreis evtl. "
                  "auf Handbetrieb schalten|fr|ATTENTION-Mettre la boucle en "
                  "mode manuel\")",
              }));
    // The entry prompt goes to the host whole, after a hand-over of the locals, with the unit's identifier.
    const auto entry = std::find_if(trace.begin(), trace.end(),
                                    [](const std::string& l) { return l.starts_with("IDDBuiltins.GetDevVarValue"); });
    ASSERT_NE(entry, trace.end());
    // The locals are handed over right before the entry prompt, after a check of Aborted.
    EXPECT_EQ(*(entry - 1), "IDDBuiltins.SetLocals(Collection)");
    EXPECT_EQ(*(entry - 2), "IDDBuiltins.Aborted()");
    // The prompt goes with all languages and the %{0} placeholder, plus the unit's identifier as a
    // one-element array.
    EXPECT_EQ(*entry,
              "IDDBuiltins.GetDevVarValue(\"Offset Calibration\\r\\nEnter Temp in %{0}|de|Kalibration "
              "Offset\\r\\nEingabe Temp. in %{0}|fr|Etalon. du décalage\\r\\nEntrer la temp. en %{0}\", "
              "VT_BYREF|VT_ARRAY|VT_I4 [1], \"temp_for_cal\")");
    ASSERT_GE(script().shown.size(), 2u);
    EXPECT_EQ(script().shown[1].text, u"Kalibration Offset\r\nEingabe Temp. in 32");
}

// Each flow runs with one refusal and a retry so the recovery texts are shown too. Every localized
// text, and each temperature prompt passed whole to GetDevVarValue, is checked.
TEST_F(Calibrations, EveryTextIsWellFormed) {
    for (const Flow& f : kFlows) {
        SCOPED_TRACE(to_utf8(f.method));
        fresh();
        script().respond(commandOf(f), {9, 0});
        script().ask = fixAndRetry;
        ASSERT_EQ(run(f.method), S_OK);
        int texts = 0;
        for (const std::string& line : host->trace()) {
            if (!line.starts_with("IDDBuiltins.GetLocalizedString(") &&
                !line.starts_with("IDDBuiltins.GetDevVarValue(\"O") &&
                !line.starts_with("IDDBuiltins.GetDevVarValue(\"S"))
                continue;
            std::string text = first_text(line);
            // The trace shows line breaks as the escaped "\\r\\n", so they are turned back into CR
            // LF before validation.
            for (std::size_t at; (at = text.find("\\r\\n")) != std::string::npos;) text.replace(at, 4, "\r\n");
            ++texts;
            EXPECT_EQ(textProblem(from_utf8(text), {.numericTags = false, .repeatedTags = false}), std::nullopt)
                << text;
        }
        // Every flow must pass at least eight texts through the check.
        EXPECT_GE(texts, 8);
    }
}

// Each method's label and help are the same for all seven, and computing them twice traces the
// same two calls.
TEST_F(Calibrations, TheSameLabelAndHelpForAll) {
    const std::string label = "IDDMethod.Label(\"Perform Cal|de|Kalibration durchführen|fr|Lancer l'étalonnage\")";
    const std::string help =
        "IDDMethod.Help(\"Please refer to manual for complete calibration instructions.|de|Zur Durchführung einer "
        "kompletten Kalibration bitte Betriebsanleitung benutzen.|fr|Veuillez vous reporter au manuel "
        "d'instructions pour une description détaillée de la procédure d'étalonnage.\")";
    for (const Flow& f : kFlows) {
        SCOPED_TRACE(to_utf8(f.method));
        for (int twice = 0; twice < 2; ++twice) {
            host->clear_trace();
            ASSERT_EQ(host->compute(KindMethod, f.method), S_OK);
            EXPECT_EQ(host->trace(), (Lines{label, help}));
        }
    }
}

}  // namespace
