// The discrete and frequency output loop tests and their leave methods run through the whole
// package on the reference host: each run told from the trace as the builtins it called.
#include <gtest/gtest.h>

#include <algorithm>

#include "method_story.h"

using namespace refhost;

namespace {

using Lines = std::vector<std::string>;

// Runs the discrete and frequency output methods and their leave methods on the reference host,
// then compares the builtin calls told from the trace with expected sequences built from the small
// helpers below. Each test primes the user's answers with prepare, and may also set device
// responses through script() or an abort point through abort_on. It then checks told() either
// whole or by its tail. Because the helpers are shared, a change in one method's call order shows
// up in every test that uses that helper. Each pair here links the start of a shown text to the
// short name the expected lines carry, as in "Acknowledge warning" or "Delay 3 returning".
const std::pair<const char*, const char*> kTags[] = {
    {"WARN-Loop should", "warning"},
    {"NOTE-Loop may", "loop note"},
    {"Aborting due to field device error", "device error"},
    {"Choose discrete output level", "state"},
    {"Choose frequency output level", "frequency"},
    {"Output", "output"},
    {"Frequency output is fixed", "fixed"},
    {"Returning fld dev", "returning"},
};

class OutputTests : public MethodStoryTest {
protected:
    Lines told() const { return MethodStoryTest::told(kTags); }
};

std::string n(int output) { return std::to_string(output); }
// The device index is zero-based: output 3 gives "AssignInt do_index=2".
std::string index(int output) { return "AssignInt do_index=" + n(output - 1); }
std::string state(int output, int value) { return "AssignInt do" + n(output) + "_state=" + n(value); }

// Every discrete run starts this way: it registers leave_fixed_doN_mode as its abort method,
// acknowledges the warning and assigns the index, all before the first list is shown.
Lines doOpening(int output) {
    return {"run fix_do_" + n(output), "AddAbortMethod leave_fixed_do" + n(output) + "_mode", "status actions",
            "Acknowledge warning", index(output)};
}
// A state chosen and sent.
Lines fixedAt(int output, int value) {
    // After the state is assigned, the index is assigned again before command 174 is sent.
    return {"SelectFromList state", state(output, value), index(output), "Send 174"};
}
// "End": the state 255 sent, then the run's own abort.
Lines ended(int output) { return {"SelectFromList state", state(output, 255), "Send 174", "ProcessAbort"}; }
// The leave method shows the returning notice for 3, assigns the index and state 255, sends 174
// and ends with the loop note; unlike the run, it shows no list.
Lines doReleased(int output) {
    return {"run leave_fixed_do" + n(output) + "_mode",
            "Delay 3 returning",
            "status actions",
            index(output),
            state(output, 255),
            "Send 174",
            "Acknowledge loop note"};
}

// Unlike doOpening, the frequency opening assigns nothing before the first list.
const Lines kFrequencyOpening = {"run fix_frequency", "AddAbortMethod leave_fixed_freq_mode", "status actions",
                                 "Acknowledge warning"};
// Each successful Send 145 is followed by command 197, a read of rt_freq and the "fixed" notice.
const Lines kConfirmed = {"SendCommand 197", "VarId rt_freq", "Acknowledge fixed"};
// The frequency leave method sets fixfreq to 0 before it sends 145.
const Lines kFrequencyReleased = {
    "run leave_fixed_freq_mode", "Delay 3 returning", "AssignFloat fixfreq, 0", "status actions", "Send 145",
    "Acknowledge loop note"};

// Gives the first request item of every sent command with this number, in send order, with "" for
// an empty request, so its size equals the number of sends.
Lines requests(const Script& s, LONG command) {
    Lines out;
    for (const Sent& sent : s.sent)
        if (sent.number == command) out.push_back(sent.request.empty() ? "" : sent.request.front());
    return out;
}

// Answers: ok to the warning, then on (1), off (0) and End (2). Command 174 goes out four times,
// for states 1, 0 and 255 and once from the leave method, and every send carries the same index.
TEST_F(OutputTests, DiscreteOnOffEnd) {
    for (int output : {1, 2, 3}) {
        SCOPED_TRACE(output);
        prepare({Answer::ok(), Answer::choose(1), Answer::choose(0), Answer::choose(2)});
        ASSERT_EQ(run(("fix_do_" + n(output)).c_str()), S_OK);
        EXPECT_EQ(told(), joined({doOpening(output), fixedAt(output, 1), fixedAt(output, 0), ended(output),
                                  doReleased(output)}));
        EXPECT_EQ(requests(script(), 174), Lines(4, "do_index=" + n(output - 1)));
    }
}

// Answers: ok, 10 kHz (0), ok to "fixed", other (1), 2500 entered, ok, End (2). Choice 1 still
// assigns 10000 first, and the entered value then replaces it before the send.
TEST_F(OutputTests, FrequencyTenKHzOtherEnd) {
    prepare({Answer::ok(), Answer::choose(0), Answer::ok(), Answer::choose(1), Answer::enter(Variant::r4(2500.0f)),
             Answer::ok(), Answer::choose(2)});
    ASSERT_EQ(run("fix_frequency"), S_OK);
    EXPECT_EQ(
        told(),
        joined({kFrequencyOpening,
                {"SelectFromList frequency", "AssignFloat fixfreq, 10000", "Send 145"},
                kConfirmed,
                {"SelectFromList frequency", "AssignFloat fixfreq, 10000", "GetDevVarValue output fixfreq", "Send 145"},
                kConfirmed,
                {"SelectFromList frequency", "ProcessAbort"},
                kFrequencyReleased}));
    // The third request, fixfreq=0, is the leave method's.
    EXPECT_EQ(requests(script(), 145), (Lines{"fixfreq=10000", "fixfreq=2500", "fixfreq=0"}));
}

// The device's answer to the first fixing; the user then ends the test.
TEST_F(OutputTests, ResponseCodes) {
    struct Case {
        const char* method;
        BYTE code;
        Lines tail;  // after the first fixing sent
    };
    const Lines doEnd = joined({ended(1), doReleased(1)});
    const Lines freqEnd = {"SelectFromList frequency", "ProcessAbort"};
    const Lines doAbort = joined({{"Delay 2 device error", "ProcessAbort"}, doReleased(1)});
    // Discrete codes 2, 9 and 10 show the status and return to the list, and 11 and 16 abort after
    // "device error". Frequency codes 3 and 4 return to the list without the confirmation, and 8
    // and 64 abort. Code 0 shows no status at all.
    const Case cases[] = {
        {"fix_do_1", 0, doEnd},
        {"fix_do_1", 2, joined({{"DisplayResponseStatus 174, 2"}, doEnd})},
        {"fix_do_1", 9, joined({{"DisplayResponseStatus 174, 9"}, doEnd})},
        {"fix_do_1", 10, joined({{"DisplayResponseStatus 174, 10"}, doEnd})},
        {"fix_do_1", 11, joined({{"DisplayResponseStatus 174, 11"}, doAbort})},
        {"fix_do_1", 16, joined({{"DisplayResponseStatus 174, 16"}, doAbort})},
        {"fix_frequency", 3, joined({{"DisplayResponseStatus 145, 3"}, freqEnd, kFrequencyReleased})},
        {"fix_frequency", 4, joined({{"DisplayResponseStatus 145, 4"}, freqEnd, kFrequencyReleased})},
        {"fix_frequency", 8,
         joined({{"DisplayResponseStatus 145, 8", "Delay 2 device error", "ProcessAbort"}, kFrequencyReleased})},
        {"fix_frequency", 64,
         joined({{"DisplayResponseStatus 145, 64", "Delay 2 device error", "ProcessAbort"}, kFrequencyReleased})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + std::to_string(c.code));
        const bool discrete = std::string(c.method) == "fix_do_1";
        // Choice 1 is "on" in the discrete list and 0 is 10 kHz in the frequency list, and End (2)
        // follows.
        prepare({Answer::ok(), Answer::choose(discrete ? 1 : 0), Answer::choose(2)});
        script().respond(discrete ? 174 : 145, {c.code});
        ASSERT_EQ(run(c.method), S_OK);
        const Lines tenKHz = {"SelectFromList frequency", "AssignFloat fixfreq, 10000", "Send 145"};
        const Lines head = discrete ? joined({doOpening(1), fixedAt(1, 1)}) : joined({kFrequencyOpening, tenKHz});
        EXPECT_EQ(told(), joined({head, c.tail}));
    }
}

// For each builtin and call count, the run is aborted at that call. The trace must close with the
// leave method's whole run, and everything before it must end at the aborting call. Cases
// answering ok then End reach the End path's Send and ProcessAbort.
TEST_F(OutputTests, AbortAtEachAbortTest) {
    struct Case {
        const char* method;
        std::string member;  // the builtin whose n-th call aborts the run
        int nth;
        std::vector<Answer> answers{};
        BYTE code = 0;  // the answer to the first fixing
    };
    const Case cases[] = {
        {"fix_do_1", "Acknowledge", 1},
        {"fix_do_1", "SelectFromList", 1},
        {"fix_do_1", "Send", 1},
        {"fix_do_1", "DisplayResponseStatus", 1, {}, 9},
        {"fix_do_1", "Delay", 1, {}, 11},
        {"fix_do_1", "Send", 1, {Answer::ok(), Answer::choose(2)}},
        {"fix_do_1", "ProcessAbort", 1, {Answer::ok(), Answer::choose(2)}},
        {"fix_frequency", "Acknowledge", 1},
        {"fix_frequency", "SelectFromList", 1},
        {"fix_frequency", "GetDevVarValue", 1, {Answer::ok(), Answer::choose(1)}},
        {"fix_frequency", "Send", 1},
        {"fix_frequency", "SendCommand", 1},
        {"fix_frequency", "VarId", 1},
        {"fix_frequency", "Acknowledge", 2},
        {"fix_frequency", "DisplayResponseStatus", 1, {}, 3},
        {"fix_frequency", "Delay", 1, {}, 8},
        {"fix_frequency", "ProcessAbort", 1, {Answer::ok(), Answer::choose(2)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + c.member + " " + std::to_string(c.nth));
        prepare(c.answers).abort_on = {c.member, c.nth};
        const bool discrete = std::string(c.method) == "fix_do_1";
        script().respond(discrete ? 174 : 145, {c.code});
        ASSERT_EQ(run(c.method), S_OK);
        Lines got = told();
        const Lines released = discrete ? doReleased(1) : kFrequencyReleased;
        // The trace is split into the leave method's lines at the end and the run's lines before
        // them, which endsAtCall checks.
        ASSERT_GE(got.size(), released.size());
        EXPECT_EQ(Lines(got.end() - std::ptrdiff_t(released.size()), got.end()), released);
        got.resize(got.size() - released.size());
        EXPECT_TRUE(endsAtCall(got, c.member, c.nth));
    }
}

// Run as an abort method, or with a choice outside the list: every index but the first two
// takes "End", in both modes; as an abort method "End" goes on past the run's own abort, and
// the list comes back after an index below 0 (the user then chooses "End").
TEST_F(OutputTests, EndInBothModes) {
    struct Case {
        const char* method;
        LONG index;
        bool in_abort;
        Lines tail;  // from the list
    };
    const Lines doEnd = joined({ended(1), doReleased(1)});
    // When run as an abort method, End goes on after ProcessAbort: the index is assigned and 174
    // sent again, and the leave method is not run.
    const Lines doEndGoesOn = joined({ended(1), {index(1), "Send 174"}});
    // In frequency mode, End as an abort method sends 145 and gets the usual confirmation.
    const Lines freqEndGoesOn = joined({{"SelectFromList frequency", "ProcessAbort", "Send 145"}, kConfirmed});
    const Case cases[] = {
        {"fix_do_1", 2, false, doEnd},
        {"fix_do_1", 5, false, doEnd},
        {"fix_do_1", -1, false, doEnd},
        {"fix_do_1", 2, true, doEndGoesOn},
        {"fix_do_1", 7, true, doEndGoesOn},
        {"fix_do_1", -1, true, joined({doEndGoesOn, doEndGoesOn})},
        {"fix_frequency", 7, false, joined({{"SelectFromList frequency", "ProcessAbort"}, kFrequencyReleased})},
        {"fix_frequency", 2, true, freqEndGoesOn},
        {"fix_frequency", -5, true, joined({freqEndGoesOn, freqEndGoesOn})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + std::to_string(c.index) + (c.in_abort ? " in abort" : ""));
        prepare().aborted = c.in_abort;
        int lists = 0;
        // Only the first list gets the case's index, and every later list gets End (2). Other
        // prompts return nullopt and are left to the prepared defaults.
        script().ask = [&](const Shown& shown) -> std::optional<Answer> {
            if (shown.member == "SelectFromList") return Answer::choose(lists++ == 0 ? c.index : 2);
            return std::nullopt;
        };
        ASSERT_EQ(run(c.method, c.in_abort), S_OK);
        const Lines got = told();
        ASSERT_GE(got.size(), c.tail.size());
        EXPECT_EQ(Lines(got.end() - std::ptrdiff_t(c.tail.size()), got.end()), c.tail);
        // A normal run shows two "run " lines, the method and its leave method. A run as an abort
        // method shows only one, because the leave method is never started.
        EXPECT_EQ(std::count_if(got.begin(), got.end(), [](const std::string& l) { return l.starts_with("run "); }),
                  c.in_abort ? 1 : 2);
    }
}

// A refusal in a run as an abort method shows the notice and goes back to the list.
TEST_F(OutputTests, RefusalAsAnAbortMethodGoesOn) {
    // Each of the three 174 sends is refused with 11. Even so, the run returns to the list after
    // the refusal's ProcessAbort, and the End send is refused again.
    prepare({Answer::ok(), Answer::choose(1), Answer::ok(), Answer::choose(2)}).aborted = true;
    script().respond(174, {11, 11, 11});
    ASSERT_EQ(run("fix_do_1", true), S_OK);
    EXPECT_EQ(
        told(),
        joined({doOpening(1),
                fixedAt(1, 1),
                {"DisplayResponseStatus 174, 11", "Delay 2 device error", "ProcessAbort"},
                ended(1),
                {index(1), "Send 174", "DisplayResponseStatus 174, 11", "Delay 2 device error", "ProcessAbort"}}));
}

// A leave method's run past its notice.
Lines afterNotice(const Lines& released) { return Lines(released.begin() + 2, released.end()); }

// Every response carries the case's code. With 0 the run is the same whether or not it is an abort
// method. A nonzero code, 11 for discrete or 8 for frequency, stops the run at
// DisplayResponseStatus, without the loop note.
TEST_F(OutputTests, LeaveMethods) {
    struct Case {
        const char* method;
        BYTE code;
        bool in_abort;
        Lines tail;  // after the notice
    };
    const Case cases[] = {
        {"leave_fixed_do1_mode", 0, false, afterNotice(doReleased(1))},
        {"leave_fixed_do2_mode", 0, false, afterNotice(doReleased(2))},
        {"leave_fixed_do3_mode", 0, false, afterNotice(doReleased(3))},
        {"leave_fixed_do3_mode", 0, true, afterNotice(doReleased(3))},
        {"leave_fixed_do1_mode",
         11,
         false,
         {"status actions", index(1), state(1, 255), "Send 174", "DisplayResponseStatus 174, 11"}},
        {"leave_fixed_freq_mode", 0, false, afterNotice(kFrequencyReleased)},
        {"leave_fixed_freq_mode", 0, true, afterNotice(kFrequencyReleased)},
        {"leave_fixed_freq_mode",
         8,
         false,
         {"AssignFloat fixfreq, 0", "status actions", "Send 145", "DisplayResponseStatus 145, 8"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + std::to_string(c.code) + (c.in_abort ? " in abort" : ""));
        prepare().aborted = c.in_abort;
        script().every = Response{c.code, 0};
        ASSERT_EQ(run(c.method, c.in_abort), S_OK);
        EXPECT_EQ(told(), joined({{std::string("run ") + c.method, "Delay 3 returning"}, c.tail}));
    }
}

// Run by name, a leave method ends at the first abort test that finds the run aborted.
TEST_F(OutputTests, LeaveRunByNameEndsAtAnAbort) {
    struct Case {
        const char* method;
        std::string member;
        BYTE code;
        std::size_t kept;  // lines of the clean run kept
    };
    // The clean do1 run has 7 lines (run, Delay, status, index, state, Send, Acknowledge):
    // aborting at Delay keeps 2, and at Send keeps 6. The freq run's Acknowledge is its sixth and
    // last line.
    const Case cases[] = {
        {"leave_fixed_do1_mode", "Delay", 0, 2},
        {"leave_fixed_do1_mode", "Send", 0, 6},
        {"leave_fixed_do1_mode", "DisplayResponseStatus", 16, 7},
        {"leave_fixed_freq_mode", "Delay", 0, 2},
        {"leave_fixed_freq_mode", "Acknowledge", 0, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + c.member);
        prepare().abort_on = {c.member, 1};
        script().every = Response{c.code, 0};
        ASSERT_EQ(run(c.method), S_OK);
        const Lines got = told();
        // The exact size shows that the run stopped at the aborting call and did not just reach it
        // on the way.
        ASSERT_EQ(got.size(), c.kept) << ::testing::PrintToString(got);
        EXPECT_TRUE(got.back().starts_with(c.member));
    }
}

}  // namespace
