// The meter verification method and its abort method run through the whole package on the
// reference host: each run told from the trace as the builtins it called, in order.
#include <gtest/gtest.h>

#include <deque>
#include <map>

#include "method_story.h"

using namespace refhost;

namespace {

using Lines = std::vector<std::string>;

// Each pair maps a text that the methods show to the short tag that told() puts in its place, so
// expected lines read like "Delay 2 starting" or "Acknowledge pass". The entry with the escaped
// line break comes ahead of the plain error text.
const std::pair<const char*, const char*> kTags[] = {
    {"Select output behavior:", "output?"},
    {"Stiffness setpoint", "stiffness?"},
    {"Starting meter verification", "starting"},
    {"Meter verification completed", "progress"},
    {"Meter verification error.\\r\\n", "abort code"},
    {"Meter verification error.", "error"},
    {"Meter verification FAILED.", "failed"},
    {"Meter verification PASS.", "pass"},
    {"Aborting due to field device error", "device error"},
    {"Aborting verification", "aborting"},
};

// What one reply of command 166 leaves in the host.
struct Poll {
    // Written to algorithm_state_at_abort. In the cases below, 1 keeps the poll loop going, 16
    // ends it with a result, and 0 ends it with the error message.
    int state;
    // Written to abort_code. A nonzero code with state 16, as in {16, 12}, gives the abort code
    // message instead of the stiffness reads.
    int code = 0;
    // Written to the LPO and RPO out-of-limits variables. {16, 0, 0, 2} sets rpo to 2 and ends in
    // "failed", where all zeros end in "pass".
    int lpo = 0, rpo = 0;
};

class MeterVerification : public MethodStoryTest {
protected:
    // The trace of the last run, with the texts in kTags replaced by their tags.
    Lines told() const { return MethodStoryTest::told(kTags); }
    // A run with the two choices given; each reply of command 166 one of `polls`, the last repeating.
    Builtins& prepare(LONG output, LONG stiffness, std::vector<Poll> polls, std::vector<Answer> more = {}) {
        // The first two answers go to the output list and the stiffness list, in that order;
        // `more` answers any later prompt.
        std::vector<Answer> answers = {Answer::choose(output), Answer::choose(stiffness)};
        answers.insert(answers.end(), more.begin(), more.end());
        Builtins& b = MethodStoryTest::prepare(answers);
        // Copied into a deque so the hook can pop from the front.
        polls_.assign(polls.begin(), polls.end());
        // The hook fires on every send but acts only on command 166. It writes the next poll's
        // four values into the host, so the reads that follow the send in kPoll see them.
        script().on_send = [this](const Sent& sent) {
            if (sent.number != 166 || polls_.empty()) return;
            const Poll p = polls_.front();
            // The last poll is never removed. So {{1}} answers every poll with state 1, and {{1},
            // {1}, {16}} gives states 1, 1, 16, 16 and so on.
            if (polls_.size() > 1) polls_.pop_front();
            host->set_value(u"algorithm_state_at_abort", Variant::i4(p.state));
            host->set_value(u"abort_code", Variant::i4(p.code));
            host->set_value(u"LPO_stiffness_out_of_limits", Variant::i4(p.lpo));
            host->set_value(u"RPO_stiffness_out_of_limits", Variant::i4(p.rpo));
        };
        // Returned so a test can set abort_on on it, as AbortAtEachAbortTest does.
        return b;
    }
    std::deque<Poll> polls_;
};

// The trace of a run with both choices at 0, up to the first poll. Index 4 holds the output choice
// and index 6 the stiffness value; RefusedStart and StiffnessLimits rely on these positions.
const Lines kStart = {"run meth_meter_verification",
                      "IntValue software_revision",
                      "status actions",
                      "SelectFromList output?",
                      "IAssign output_state_meter_verification, 0",
                      "SelectFromList stiffness?",
                      "FAssign stiffness_limit_set_point, 0.04",
                      "AddAbortMethod abort_meter_verification",
                      "IAssign enable_meter_verification, 1",
                      "Send 245",
                      "Delay 2 starting"};
// One pass of the poll loop, from selecting dataset 0 to the one-second delay.
const Lines kPoll = {"IAssign mv_dataset_index, 0", "Send 166",
                     "IntValue abort_code",         "IntValue algorithm_state_at_abort",
                     "VarId algorithm_progress",    "Delay 1 progress"};
// The whole abort method: it writes enable 0 and sends 245 again before acknowledging.
const Lines kAbortMethod = {"run abort_meter_verification", "status actions", "IAssign enable_meter_verification, 0",
                            "Send 245", "Acknowledge aborting"};
// What follows a refused send, before the abort method takes over.
const Lines kDeviceError = {"Delay 2 device error", "ProcessAbort"};
// Reads made once state 16 arrives without an abort code, before the pass or failed message.
const Lines kCompleted = {"IntValue algorithm_state_at_abort", "IntValue LPO_stiffness_out_of_limits",
                          "IntValue RPO_stiffness_out_of_limits"};

// Concatenates n copies. An n of 0 or less gives an empty list; times(3, kPoll) gives 18 lines.
Lines times(int n, const Lines& lines) {
    Lines out;
    for (int i = 0; i < n; ++i) out.insert(out.end(), lines.begin(), lines.end());
    return out;
}

TEST_F(MeterVerification, Outcomes) {
    struct Case {
        const char* what;
        std::vector<Poll> polls;
        Lines end;  // after the start
        LONG refused = 0;
        BYTE code = 0;
    };
    // In "pass after two polls" the states run 1, 1, 16, so three passes of kPoll come before the
    // result. The "refused poll" case answers 166 with response byte 6, which shows the status,
    // aborts and runs the abort method.
    const Case cases[] = {
        {"pass after two polls", {{1}, {1}, {16}}, joined({times(3, kPoll), kCompleted, {"Acknowledge pass"}})},
        {"failed", {{16, 0, 0, 2}}, joined({kPoll, kCompleted, {"Acknowledge failed"}})},
        {"abort code with state 16", {{16, 12}}, joined({kPoll, {"VarId abort_code", "Acknowledge abort code"}})},
        {"error", {{0}}, joined({kPoll, {"IntValue algorithm_state_at_abort", "Acknowledge error"}})},
        {"refused poll",
         {{1}},
         joined(
             {{"IAssign mv_dataset_index, 0", "Send 166", "DisplayResponseStatus 166, 6"}, kDeviceError, kAbortMethod}),
         166,
         6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Choices are 0 and 0 in every case, so each expected trace starts with kStart unchanged.
        prepare(0, 0, c.polls);
        // Only the refused case installs a reply, with c.code as its single response byte.
        if (c.refused) script().respond(c.refused, {c.code});
        ASSERT_EQ(run("meth_meter_verification"), S_OK);
        EXPECT_EQ(told(), joined({kStart, c.end}));
    }
}

// Choices are 1 and 5, and 245 is answered with 11. The start stops at the refused send, so kStart
// loses its final delay and indexes 4 and 6 take the chosen values.
TEST_F(MeterVerification, RefusedStart) {
    prepare(1, 5, {{16}});
    script().respond(245, {11});
    ASSERT_EQ(run("meth_meter_verification"), S_OK);
    Lines start(kStart.begin(), kStart.end() - 1);
    start[4] = "IAssign output_state_meter_verification, 1";
    start[6] = "FAssign stiffness_limit_set_point, 0.03";
    EXPECT_EQ(told(), joined({start, {"DisplayResponseStatus 245, 11"}, kDeviceError, kAbortMethod}));
    // The last send is the abort method's 245. Enable is back to 0, while the chosen output state
    // and stiffness limit stay in the request.
    EXPECT_EQ(script().sent.back().request, (Lines{"enable_meter_verification=0", "output_state_meter_verification=1",
                                                   "stiffness_limit_set_point=0.03"}));
}

TEST_F(MeterVerification, StiffnessLimits) {
    // The setpoint written for each stiffness list index, 0 through 5. Index 5 gives 0.03, as in
    // RefusedStart.
    const char* written[] = {"0.04", "0.001", "0.005", "0.01", "0.02", "0.03"};
    for (LONG index = 0; index < 6; ++index) {
        SCOPED_TRACE(index);
        prepare(0, index, {{16}});
        ASSERT_EQ(run("meth_meter_verification"), S_OK);
        const Lines got = told();
        // Index 6 of the trace is the FAssign line from kStart.
        EXPECT_EQ(got.at(6), std::string("FAssign stiffness_limit_set_point, ") + written[index]);
    }
}

// An abort at each abort test; from the registration on, the abort method runs.
TEST_F(MeterVerification, AbortAtEachAbortTest) {
    // The builtin to abort at, which of its calls aborts, the abort method's trace expected at the
    // end, and the command answered with response byte 16, if any.
    struct Case {
        std::string member;
        int nth;
        Lines abortMethod;
        LONG refused = 0;
    };
    // The two list prompts come before AddAbortMethod, so aborting there runs no abort method.
    // Every later point ends with kAbortMethod.
    const Case cases[] = {
        {"SelectFromList", 1, {}},
        {"SelectFromList", 2, {}},
        {"Send", 1, kAbortMethod},
        {"DisplayResponseStatus", 1, kAbortMethod, 245},
        {"Delay", 1, kAbortMethod, 245},
        {"Delay", 1, kAbortMethod},
        {"Send", 2, kAbortMethod},
        {"VarId", 1, kAbortMethod},
        {"Delay", 2, kAbortMethod},
        {"Delay", 3, kAbortMethod},
        {"DisplayResponseStatus", 1, kAbortMethod, 166},
        {"Acknowledge", 1, kAbortMethod},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.member + " " + std::to_string(c.nth) + " refused " + std::to_string(c.refused));
        // Polls give state 1 then 16, with two extra ok answers for prompts after the choices.
        // abort_on makes the nth call of that builtin abort.
        prepare(0, 0, {{1}, {16}}, {Answer::ok(), Answer::ok()}).abort_on = {c.member, c.nth};
        if (c.refused) script().respond(c.refused, {16});
        ASSERT_EQ(run("meth_meter_verification"), S_OK);
        const Lines got = told();
        // At least one line must come before the abort method's trace.
        ASSERT_GT(got.size(), c.abortMethod.size());
        const Lines before(got.begin(), got.end() - std::ptrdiff_t(c.abortMethod.size()));
        EXPECT_EQ(Lines(got.end() - std::ptrdiff_t(c.abortMethod.size()), got.end()), c.abortMethod);
        // The lines before the abort method must end at the call where the abort was raised.
        EXPECT_TRUE(endsAtCall(before, c.member, c.nth));
        // Every case ends through the abort exit.
        EXPECT_TRUE(script().run_end.abort_exit);
    }
}

// Run as an abort method: a refusal goes on, a poll that never ends stops after ten passes.
TEST_F(MeterVerification, RunAsAnAbortMethod) {
    // Run as an abort method with every poll at state 1, the loop stops after ten passes with the
    // error message instead of going on.
    prepare(0, 0, {{1}});
    ASSERT_EQ(run("meth_meter_verification", true), S_OK);
    EXPECT_EQ(told(), joined({kStart, times(10, kPoll), {"IntValue algorithm_state_at_abort", "Acknowledge error"}}));
    prepare(0, 0, {{16}});
    // A refused poll in abort mode shows the status and device error, then carries on to read the
    // state and reach pass, without running the abort method.
    script().respond(166, {6});
    ASSERT_EQ(run("meth_meter_verification", true), S_OK);
    EXPECT_EQ(told(), joined({kStart,
                              {"IAssign mv_dataset_index, 0", "Send 166", "DisplayResponseStatus 166, 6"},
                              kDeviceError,
                              {"IntValue abort_code", "IntValue algorithm_state_at_abort", "VarId algorithm_progress",
                               "Delay 1 progress"},
                              kCompleted,
                              {"Acknowledge pass"}}));
    // Run by name, the abort method stops the verification all the same.
    prepare(0, 0, {});
    // With no polls queued, the abort method run alone gives just its own trace.
    ASSERT_EQ(run("abort_meter_verification"), S_OK);
    EXPECT_EQ(told(), Lines(kAbortMethod.begin(), kAbortMethod.end()));
}

TEST_F(MeterVerification, ListChoicesOutsideTheOptions) {
    // Each pair puts one list answer out of range, above or below the options.
    const std::pair<LONG, LONG> choices[] = {{2, 0}, {-1, 0}, {0, 6}, {0, -1}};
    for (const auto& [output, stiffness] : choices) {
        for (bool inAbort : {false, true}) {
            SCOPED_TRACE(std::to_string(output) + " " + std::to_string(stiffness) + (inAbort ? " in abort" : ""));
            prepare(output, stiffness, {{16}});
            ASSERT_EQ(run("meth_meter_verification", inAbort), S_OK);
            const Lines got = told();
            // With output 0 the first list was answered in range, so the stiffness list is the one
            // that ends the run.
            EXPECT_EQ(got.back(), output == 0 ? "SelectFromList stiffness?" : "SelectFromList output?");
            // Nothing is sent once a choice is out of range.
            EXPECT_TRUE(script().sent.empty());
            // The run ends through the abort exit only outside abort mode.
            EXPECT_EQ(bool(script().run_end.abort_exit), !inAbort);
        }
    }
}

TEST_F(MeterVerification, Attributes) {
    // Cleared first so the trace holds only the calls of this compute.
    host->clear_trace();
    ASSERT_EQ(host->compute(KindMethod, u"meth_meter_verification"), S_OK);
    EXPECT_EQ(host->trace(), (Lines{"IDDMethod.Label(\"Meter Verification|de|Sensor Verifikation|fr|Validation "
                                    "débitmètre\")",
                                    "IDDMethod.Help(\"Starts meter verification and shows the result PASS or FAIL. "
                                    "This procedure takes upto 4 minutes.\")"}));
    host->clear_trace();
    ASSERT_EQ(host->compute(KindMethod, u"abort_meter_verification"), S_OK);
    // The abort method gets an empty label and an empty help.
    EXPECT_EQ(host->trace(), (Lines{"IDDMethod.Label(\"\")", "IDDMethod.Help(\"\")"}));
}

}  // namespace
