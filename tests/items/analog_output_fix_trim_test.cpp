// The analog output fix, trim and leave methods run through the whole package on the
// reference host: each run told from the trace as the builtins it called, in order.
#include <gtest/gtest.h>

#include <algorithm>

#include "method_story.h"

using namespace refhost;

namespace {

using Lines = std::vector<std::string>;

// Runs the analog output fix, trim and leave methods on the reference host and compares each run's
// trace against expected builtin-call lines, with the labels in kTags standing for the prompts
// they start. The helpers below build those expected lines piece by piece (a method's opening, one
// fix or trim pass, the release the leave method performs), and each test joins them with
// joined(). Every test calls prepare first, with the answers the prompts will get, then adjusts
// the script (status bytes, per-command response codes, abort triggers, abort mode) and only then
// calls run. Fix and trim method names take the output number as a suffix, so most tests loop over
// outputs 1 and 2.
const std::pair<const char*, const char*> kTags[] = {
    {"WARN-Loop should", "warning"},
    {"NOTE-Loop may", "loop note"},
    {"Aborting due to field device error", "device error"},
    {"Choose analog output level", "level"},
    {"Output value:", "output value"},
    {"Connect reference meter", "meter"},
    {"Enter meter value", "meter value"},
    {"Is fld dev 4.00 mA", "zero ok?"},
    {"Is fld dev 20.00 mA", "gain ok?"},
    {"Returning fld dev", "returning"},
    {"Analog Output 1 is fixed at", "fixed 1"},
    {"Analog Output 2 is fixed at", "fixed 2"},
    {"About to set analog output 1", "set 1"},
    {"About to set analog output 2", "set 2"},
};

// Fixture that reads every trace through kTags, so all tests compare against the same short labels
// such as "warning" or "level".
class AnalogOutputs : public MethodStoryTest {
protected:
    Lines told() const { return MethodStoryTest::told(kTags); }
};

// The analog value of each output as the package's dynamic_variables name it, the
// primary and the secondary variable being mass flow.
const char* value(int output) { return output == 1 ? "mass_flow_analog_value" : "mass_flow_analog_value_1"; }
// Output number as text, the suffix of the method names and the value written to
// analog_output_code; for example, 2 gives "fix_ao_2" and "analog_output_code=2".
std::string n(int output) { return std::to_string(output); }

// The leave method run from an abort exit, the output reported fixed and released at once.
Lines released(int output) {
    // Expected leave-method run when the output is reported fixed: a status read, the output code
    // assigned and read back, the value set to NaN and sent with command 66, the returning delay,
    // then the loop note.
    return {"run zdv_leave_analog_fixed_current_mode" + n(output),
            "status actions",
            "GetMoreStatus",
            "AssignInt analog_output_code=" + n(output),
            "IVarValue analog_output_code",
            "NaNValue",
            std::string("AssignFloat ") + value(output) + ", nan",
            "Send 66",
            "Delay 3 returning",
            "Acknowledge loop note"};
}

// The device reports the output fixed.
void reportFixed(Script& s, int output) {
    // Output 1 sets bit 0x02 of byte 5 and output 2 sets bit 0x40 of byte 14; the not-fixed table
    // in LeaveMethods keeps every other bit set and clears exactly these two (0xFD and 0xBF).
    if (output == 1)
        s.more_status[5] = 0x02;
    else
        s.more_status[14] = 0x40;
}

// In the fix method the abort method is registered before the status actions and the warning, so
// an abort at the first prompt already runs the leave method; trimOpening registers it only after
// the warning.
Lines fixOpening(int output) {
    return {"run fix_ao_" + n(output), "AddAbortMethod zdv_leave_analog_fixed_current_mode" + n(output),
            "status actions", "Acknowledge warning", "AssignInt analog_output_code=" + n(output)};
}

// One completed fix at a listed level: the value is assigned the current, command 66 sent, the
// value referenced for the message, then the fixed prompt acknowledged.
Lines fixed(int output, const char* current) {
    return {std::string("AssignFloat ") + value(output) + ", " + current, "Send 66",
            std::string("VarId ") + value(output), "Acknowledge fixed " + n(output)};
}

TEST_F(AnalogOutputs, FixAtEachLevelThenEnd) {
    for (int output : {1, 2}) {
        SCOPED_TRACE(output);
        // Answers go out in prompt order: ok for the warning, choose(0) for 4 mA, ok for its fixed
        // message, choose(1) for 20 mA, ok, choose(2) for the entered level, 12.5 as the value,
        // ok, and choose(3) to end, which leads to ProcessAbort.
        prepare({Answer::ok(), Answer::choose(0), Answer::ok(), Answer::choose(1), Answer::ok(), Answer::choose(2),
                 Answer::enter(Variant::r4(12.5f)), Answer::ok(), Answer::choose(3)});
        reportFixed(script(), output);
        ASSERT_EQ(run(("fix_ao_" + n(output)).c_str()), S_OK);
        // The entered level first assigns 4 and only then asks for the value, so its command 66
        // carries the 12.5 entered, not 4.
        const Lines other = {std::string("AssignFloat ") + value(output) + ", 4",
                             std::string("GetDevVarValue output value ") + value(output), "Send 66",
                             std::string("VarId ") + value(output), "Acknowledge fixed " + n(output)};
        EXPECT_EQ(told(), joined({fixOpening(output),
                                  {"SelectFromList level"},
                                  fixed(output, "4"),
                                  {"SelectFromList level"},
                                  fixed(output, "20"),
                                  {"SelectFromList level"},
                                  other,
                                  {"SelectFromList level", "ProcessAbort"},
                                  released(output)}));
        // Takes the last request element of each command 66 sent: three from the fixes and one
        // from the release, in that order.
        Lines carried;
        for (const Sent& sent : script().sent)
            if (sent.number == 66) carried.push_back(sent.request.back());
        const std::string v = value(output);
        EXPECT_EQ(carried, (Lines{v + "=4", v + "=20", v + "=12.5", v + "=nan"}));
    }
}

// A response code on the first command 66 decides where the fix goes: 3 and 4 return to the level
// list, while 16 shows the device error and aborts.
TEST_F(AnalogOutputs, FixResponseCodes) {
    struct Case {
        BYTE code;
        Lines tail;  // after the first command 66
    };
    const Case cases[] = {
        {3, {"DisplayResponseStatus 66, 3", "SelectFromList level", "ProcessAbort"}},
        {4, {"DisplayResponseStatus 66, 4", "SelectFromList level", "ProcessAbort"}},
        {16, {"DisplayResponseStatus 66, 16", "Delay 2 device error", "ProcessAbort"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.code));
        prepare({Answer::ok(), Answer::choose(0), Answer::choose(3)});
        // Only the first command 66 gets this code. reportFixed is not called, so the leave method
        // goes from its status read straight to the loop note, with no release.
        script().respond(66, {c.code});
        ASSERT_EQ(run("fix_ao_1"), S_OK);
        EXPECT_EQ(told(), joined({fixOpening(1),
                                  {"SelectFromList level", "AssignFloat mass_flow_analog_value, 4", "Send 66"},
                                  c.tail,
                                  {"run zdv_leave_analog_fixed_current_mode1", "status actions", "GetMoreStatus",
                                   "Acknowledge loop note"}}));
    }
}

// Trim starts by fixing the output at 4 mA; the value is referenced and the set prompt
// acknowledged before command 66 is sent.
Lines trimOpening(int output) {
    return {"run analog_" + n(output) + "_trim",
            "status actions",
            "Acknowledge warning",
            "AddAbortMethod zdv_leave_analog_fixed_current_mode" + n(output),
            "Acknowledge meter",
            "AssignInt analog_output_code=" + n(output),
            std::string("AssignFloat ") + value(output) + ", 4",
            std::string("VarId ") + value(output),
            "Acknowledge set " + n(output),
            "Send 66"};
}

// One trim pass: the value is set to the current, the meter reading entered, the trim command
// sent, and then whatever follows from the answer or response code.
Lines trimPass(int output, const char* current, const char* command, Lines answer) {
    return joined({{std::string("AssignFloat ") + value(output) + ", " + current,
                    std::string("GetDevVarValue meter value ") + value(output), std::string("Send ") + command},
                   answer});
}

// Between the 4 mA and 20 mA passes the output is fixed again at 20, this time with no VarId
// before the set prompt.
Lines gainFix(int output) {
    return {std::string("AssignFloat ") + value(output) + ", 20", "Acknowledge set " + n(output), "Send 66"};
}

TEST_F(AnalogOutputs, TrimBothEndPoints) {
    for (int output : {1, 2}) {
        SCOPED_TRACE(output);
        prepare();
        reportFixed(script(), output);
        ASSERT_EQ(run(("analog_" + n(output) + "_trim").c_str()), S_OK);
        // Command 67 is sent at 4 mA and 68 at 20 mA; ending after the gain check reaches
        // ProcessAbort, and the leave method then releases the output.
        EXPECT_EQ(told(), joined({trimOpening(output),
                                  trimPass(output, "4", "67", {"SelectFromList zero ok?"}),
                                  gainFix(output),
                                  trimPass(output, "20", "68", {"SelectFromList gain ok?"}),
                                  {"ProcessAbort"},
                                  released(output)}));
    }
}

TEST_F(AnalogOutputs, TrimRetries) {
    struct Case {
        const char* what;
        std::vector<Answer> answers;
        LONG command;
        std::initializer_list<BYTE> codes;
        Lines tail;  // from the first trim pass
    };
    const Lines yes0 = {"SelectFromList zero ok?"}, yes20 = {"SelectFromList gain ok?"};
    const Lines gainRun = joined({gainFix(1), trimPass(1, "20", "68", yes20), {"ProcessAbort"}});
    // choose(1) at the zero check repeats the 4 mA pass without a new fix; codes 3 and 4 repeat
    // the pass they answer; code 16 on 67 ends at the device error and never reaches 20 mA.
    const Case cases[] = {
        {"No at 4 mA: the entry again, no new fix",
         {Answer::ok(), Answer::ok(), Answer::ok(), Answer::ok(), Answer::choose(1)},
         67,
         {},
         joined({trimPass(1, "4", "67", yes0), trimPass(1, "4", "67", yes0), gainRun})},
        {"too high after 67",
         {},
         67,
         {3},
         joined({trimPass(1, "4", "67", {"DisplayResponseStatus 67, 3"}), trimPass(1, "4", "67", yes0), gainRun})},
        {"too low after 68",
         {},
         68,
         {4},
         joined({trimPass(1, "4", "67", yes0),
                 gainFix(1),
                 trimPass(1, "20", "68", {"DisplayResponseStatus 68, 4"}),
                 trimPass(1, "20", "68", yes20),
                 {"ProcessAbort"}})},
        {"refused 67",
         {},
         67,
         {16},
         trimPass(1, "4", "67", {"DisplayResponseStatus 67, 16", "Delay 2 device error", "ProcessAbort"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prepare(c.answers);
        // Each listed code answers one sending of the case's command, in order.
        for (BYTE code : c.codes) script().respond(c.command, {code});
        ASSERT_EQ(run("analog_1_trim"), S_OK);
        Lines want = joined({trimOpening(1), c.tail});
        // No case reports the output fixed, so the leave method ends at the loop note right after
        // its status read.
        want.insert(want.end(), {"run zdv_leave_analog_fixed_current_mode1", "status actions", "GetMoreStatus",
                                 "Acknowledge loop note"});
        EXPECT_EQ(told(), want);
    }
}

// Code 3 on the fixing command 66 in trim is treated like a refusal, with device error and abort,
// not repeated the way code 3 after command 67 is.
TEST_F(AnalogOutputs, TooHighAfterTheFixIsNotRetried) {
    prepare();
    script().respond(66, {3});
    ASSERT_EQ(run("analog_1_trim"), S_OK);
    EXPECT_EQ(told(), joined({trimOpening(1),
                              {"DisplayResponseStatus 66, 3", "Delay 2 device error", "ProcessAbort",
                               "run zdv_leave_analog_fixed_current_mode1", "status actions", "GetMoreStatus",
                               "Acknowledge loop note"}}));
}

TEST_F(AnalogOutputs, AbortAtEachAbortTest) {
    struct Case {
        const char* method;
        std::string member;  // the builtin whose n-th call aborts the run
        int nth;
        bool leaves;  // the leave method runs
        std::vector<Answer> answers{};
    };
    const Case cases[] = {
        {"fix_ao_1", "Acknowledge", 1, true},
        {"fix_ao_1", "SelectFromList", 1, true},
        {"fix_ao_1", "Send", 1, true},
        {"fix_ao_1", "VarId", 1, true},
        {"fix_ao_1", "Acknowledge", 2, true},
        {"fix_ao_1", "GetDevVarValue", 1, true, {Answer::ok(), Answer::choose(2)}},
        {"analog_1_trim", "Acknowledge", 1, false},
        {"analog_1_trim", "Acknowledge", 2, true},
        {"analog_1_trim", "VarId", 1, true},
        {"analog_1_trim", "Send", 1, true},
        {"analog_1_trim", "GetDevVarValue", 1, true},
        {"analog_1_trim", "Send", 2, true},
        {"analog_1_trim", "SelectFromList", 2, true},
        {"analog_1_trim", "ProcessAbort", 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + c.member + " " + std::to_string(c.nth));
        // The run is aborted at the nth call of the named builtin. The trace must end at that call
        // once any leave-method lines are cut off. Trim's first Acknowledge comes before
        // AddAbortMethod, which is why only that case expects no leave run.
        prepare(c.answers).abort_on = {c.member, c.nth};
        ASSERT_EQ(run(c.method), S_OK);
        Lines got = told();
        const auto leave = std::find(got.begin(), got.end(), "run zdv_leave_analog_fixed_current_mode1");
        EXPECT_EQ(leave != got.end(), c.leaves);
        // When no leave run was found, leave equals end and nothing is erased.
        got.erase(leave, got.end());
        EXPECT_TRUE(endsAtCall(got, c.member, c.nth));
    }
}

// The methods run in abort mode: ProcessAbort does not end them, and the leave method never
// appears in the trace.
TEST_F(AnalogOutputs, RunAsAnAbortMethod) {
    struct Case {
        const char* what;
        const char* method;
        std::vector<Answer> answers;
        LONG command;
        std::initializer_list<BYTE> codes;
        Lines tail;
    };
    // End still sends command 66 with the last value assigned (20); two 16 codes refuse both
    // sends; a refused 67 ends only the 4 mA loop, and the run goes on to the 20 mA pass.
    const Case cases[] = {
        {"End sends 66 with the value last assigned",
         "fix_ao_1",
         {Answer::ok(), Answer::choose(1), Answer::ok(), Answer::choose(3)},
         66,
         {},
         joined({{"SelectFromList level"},
                 fixed(1, "20"),
                 {"SelectFromList level", "ProcessAbort", "Send 66", "VarId mass_flow_analog_value",
                  "Acknowledge fixed 1"}})},
        {"a refusal goes on to the loop test",
         "fix_ao_1",
         {Answer::ok(), Answer::choose(0), Answer::ok(), Answer::choose(3)},
         66,
         {16, 16},
         {"SelectFromList level", "AssignFloat mass_flow_analog_value, 4", "Send 66", "DisplayResponseStatus 66, 16",
          "Delay 2 device error", "ProcessAbort", "SelectFromList level", "ProcessAbort", "Send 66",
          "DisplayResponseStatus 66, 16", "Delay 2 device error", "ProcessAbort"}},
        {"a refused trim ends its loop",
         "analog_1_trim",
         {},
         67,
         {16},
         joined({trimPass(1, "4", "67", {"DisplayResponseStatus 67, 16", "Delay 2 device error", "ProcessAbort"}),
                 gainFix(1),
                 trimPass(1, "20", "68", {"SelectFromList gain ok?"}),
                 {"ProcessAbort"}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prepare(c.answers).aborted = true;
        for (BYTE code : c.codes) script().respond(c.command, {code});
        script().deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        ASSERT_EQ(run(c.method, true), S_OK) << ::testing::PrintToString(told());
        const Lines got = told();
        ASSERT_GE(got.size(), c.tail.size());
        // Only the last tail.size() lines are compared, because abort-mode runs can repeat earlier
        // steps before them.
        EXPECT_EQ(Lines(got.end() - std::ptrdiff_t(c.tail.size()), got.end()), c.tail);
        EXPECT_EQ(std::count(got.begin(), got.end(), "run zdv_leave_analog_fixed_current_mode1"), 0);
    }
}

TEST_F(AnalogOutputs, ListChoicesOutsideTheOptions) {
    struct Case {
        const char* method;
        LONG index;
        bool in_abort;
        Lines tail;
    };
    const Lines leave = {"SelectFromList level", "run zdv_leave_analog_fixed_current_mode1", "status actions",
                         "GetMoreStatus", "Acknowledge loop note"};
    // Indexes 4 and -1 fall outside the list options, as 2 does for the two-way zero check.
    // Outside abort mode each such case ends in the leave method; in abort mode the last lines are
    // those shown.
    const Case cases[] = {
        {"fix_ao_1", 4, false, leave},
        {"fix_ao_1", -1, false, leave},
        {"fix_ao_1", 4, true, {"Acknowledge warning", "AssignInt analog_output_code=1", "SelectFromList level"}},
        {"analog_1_trim",
         2,
         false,
         {"SelectFromList zero ok?", "run zdv_leave_analog_fixed_current_mode1", "status actions", "GetMoreStatus",
          "Acknowledge loop note"}},
        {"analog_1_trim", -1, true, {"Send 67", "SelectFromList zero ok?"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + std::to_string(c.index) + (c.in_abort ? " in abort" : ""));
        prepare().aborted = c.in_abort;
        // Answers every list prompt with the case's index and leaves all other prompts to the
        // prepared answers. It holds c by reference, which stays valid because run finishes inside
        // this iteration.
        script().ask = [&](const Shown& shown) -> std::optional<Answer> {
            if (shown.member == "SelectFromList") return Answer::choose(c.index);
            return std::nullopt;
        };
        ASSERT_EQ(run(c.method, c.in_abort), S_OK);
        const Lines got = told();
        ASSERT_GE(got.size(), c.tail.size());
        EXPECT_EQ(Lines(got.end() - std::ptrdiff_t(c.tail.size()), got.end()), c.tail);
    }
}

TEST_F(AnalogOutputs, LeaveMethods) {
    struct Case {
        const char* what;
        int output;
        bool fixed;
        std::initializer_list<BYTE> reads;  // answers to command 48
        std::initializer_list<BYTE> codes;  // answers to command 66
        bool in_abort;
        Lines tail;  // from the last status read
    };
    const Lines release = {"AssignInt analog_output_code=1", "IVarValue analog_output_code", "NaNValue",
                           "AssignFloat mass_flow_analog_value, nan"};
    const Lines note = {"Acknowledge loop note"};
    // Ten rounds of command 66, each followed by the delay and a 16 response, are expected when
    // the leave method runs as an abort method and every response is 16.
    Lines tenPasses = release;
    for (int i = 0; i < 10; ++i)
        tenPasses = joined({tenPasses, {"Send 66", "Delay 3 returning", "DisplayResponseStatus 66, 16"}});
    // Code 11 on 66 skips the delay; a 16 then 0 sends twice; code 8 on command 48 repeats the
    // status read, here up to four times, and the release follows only when the status reports the
    // output fixed.
    const Case cases[] = {
        {"not fixed", 1, false, {}, {}, false, note},
        {"released at once", 1, true, {}, {}, false, joined({release, {"Send 66", "Delay 3 returning"}, note})},
        {"multidrop", 1, true, {}, {11}, false, joined({release, {"Send 66"}, note})},
        {"refused, then released",
         1,
         true,
         {},
         {16, 0},
         false,
         joined({release,
                 {"Send 66", "Delay 3 returning", "DisplayResponseStatus 66, 16", "Send 66", "Delay 3 returning"},
                 note})},
        {"the status read three times", 1, false, {8, 8, 0}, {}, false, note},
        {"four failed status reads", 1, false, {8, 8, 8, 8}, {}, false, note},
        {"the second output",
         2,
         true,
         {},
         {},
         false,
         {"AssignInt analog_output_code=2", "IVarValue analog_output_code", "NaNValue",
          "AssignFloat mass_flow_analog_value_1, nan", "Send 66", "Delay 3 returning", "Acknowledge loop note"}},
        {"ten passes as an abort method", 1, true, {0}, {}, true, joined({tenPasses, note})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prepare().aborted = c.in_abort;
        if (c.fixed)
            reportFixed(script(), c.output);
        else
            script().more_status = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFD, 0xFF, 0xFF,
                                    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xBF};
        script().respond(48, c.reads);
        script().respond(66, c.codes);
        // In abort mode every command not otherwise answered gets code 16, which drives the ten
        // refused passes.
        if (c.in_abort) script().every = Response{16, 0};
        const std::string method = "zdv_leave_analog_fixed_current_mode" + n(c.output);
        ASSERT_EQ(run(method.c_str(), c.in_abort), S_OK);
        const Lines got = told();
        Lines want = {"run " + method, "status actions"};
        // One GetMoreStatus per scripted 48 answer, and at least one when none are scripted; for
        // example, {8, 8, 0} gives three.
        want.insert(want.end(), std::max<std::size_t>(c.reads.size(), 1), "GetMoreStatus");
        EXPECT_EQ(got, joined({want, c.tail}));
    }
}

// Run directly rather than as an abort method, an abort at the first delay ends the leave method
// after one refused send, with no second try.
TEST_F(AnalogOutputs, LeaveRunByNameEndsAtAnAbort) {
    prepare().abort_on = {"Delay", 1};
    reportFixed(script(), 1);
    script().respond(66, {16});
    ASSERT_EQ(run("zdv_leave_analog_fixed_current_mode1"), S_OK);
    const Lines got = told();
    EXPECT_EQ(Lines(got.end() - 2, got.end()), (Lines{"Send 66", "Delay 3 returning"}));
}

// Every reference to an output's analog value failing each way, the leave method's too: each
// site's message in the order the run reaches it, and "!Nothing!" in place of the variable.
TEST_F(AnalogOutputs, AnalogValueReferencesThatFail) {
    // Where a reference to the analog value sits in the package: its position and the columns of
    // the element and of the member.
    struct Site {
        int line, elementColumn, memberColumn;
    };
    struct Case {
        const char* method;
        int output;
        std::vector<Answer> answers;
        std::vector<Site> sites;  // in the order the run resolves them, the leave method's last
    };
    // 4 mA, 20 mA, an entered current, then End: each fix shows the value it fixed.
    const std::vector<Answer> fixEach = {Answer::ok(),      Answer::choose(0), Answer::ok(),
                                         Answer::choose(1), Answer::ok(),      Answer::choose(2),
                                         Answer::ok(),      Answer::ok(),      Answer::choose(3)};
    // Each listed fix resolves the value where it is assigned and again at the shared reference
    // l5. The entered level adds l4 before l5. The leave method's reference comes last, eight
    // sites in all.
    const auto fix = [](int l1, int l2, int l3, int l4, int l5, int leave) {
        return std::vector<Site>{{l1, 71, 77}, {l5, 66, 72},  {l2, 71, 77}, {l5, 66, 72},
                                 {l3, 71, 77}, {l4, 94, 100}, {l5, 66, 72}, {leave, 55, 88}};
    };
    // l1 to l4 belong to the opening fix and the 4 mA pass, l5 to l7 to the refix at 20 and the
    // gain pass, and the leave method's reference comes last.
    const auto trim = [](int l1, int l2, int l3, int l4, int l5, int l6, int l7, int leave) {
        return std::vector<Site>{{l1, 47, 53}, {l2, 52, 58}, {l3, 55, 61}, {l4, 78, 84},
                                 {l5, 47, 53}, {l6, 55, 61}, {l7, 78, 84}, {leave, 55, 88}};
    };
    const Case cases[] = {
        {"fix_ao_1", 1, fixEach, fix(1824, 1828, 1832, 1834, 1857, 3256)},
        {"fix_ao_2", 2, fixEach, fix(2009, 2013, 2017, 2019, 2042, 3313)},
        {"analog_1_trim", 1, {}, trim(1898, 1899, 1913, 1915, 1935, 1949, 1951, 3256)},
        {"analog_2_trim", 2, {}, trim(2082, 2083, 2097, 2099, 2119, 2133, 2135, 3313)},
    };
    // Every way of failing is tried for each method, so each site's message is checked for all
    // four kinds.
    for (Failing way : {Failing::NoElement, Failing::NotCollection, Failing::NoMember, Failing::NotVariable}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.method) + " " + std::to_string(int(way)));
            // The world is built with dynamic_variables elements 1 and 2 failing on ANALOG_VALUE
            // in the given way, and both the method and that output's leave method are loaded into
            // it.
            overWorld(
                {from_utf8(c.method), u"zdv_leave_analog_fixed_current_mode" + from_utf8(n(c.output))},
                [&](ReferenceWorld& world) {
                    failingArray(world, u"dynamic_variables", {1, 2}, u"ANALOG_VALUE", way);
                    world.variable(u"analog_output_code");
                },
                c.answers);
            reportFixed(script(), c.output);
            ASSERT_EQ(run(c.method), S_OK);
            Lines logged;
            for (const Site& site : c.sites)
                logged = joined({logged, siteLog(site.line, site.elementColumn, site.memberColumn, way)});
            EXPECT_EQ(loggedMessages(*host), logged);
            const Lines got = told();
            // The release still takes place, showing "!Nothing!" where the variable's name would
            // stand, and the run still ends at the loop note.
            EXPECT_NE(std::find(got.begin(), got.end(), "AssignFloat !Nothing!, nan"), got.end());
            EXPECT_EQ(got.back(), "Acknowledge loop note");
        }
    }
}

}  // namespace
