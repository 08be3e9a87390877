// The scaled trim of the second analog output run through the whole package on the reference
// host: each run told from the trace as the builtins it called.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "method_story.h"
#include "platform/errorinfo.h"

using namespace refhost;

namespace {

using Lines = std::vector<std::string>;

// Pairs a fragment of each prompt's text with the short tag that the expected lines use for it, so
// a prompt reads as, for example, "Acknowledge warning" or "SelectFromList scale" instead of its
// full text.
const std::pair<const char*, const char*> kTags[] = {
    {"WARN-Loop should", "warning"},
    {"NOTE-Loop may", "loop note"},
    {"Trim will be scaled", "scale"},
    {"Set scale- Lo", "set low"},
    {"Set scale- Hi", "set high"},
    {"high - low = 0", "zero span"},
    {"Connect reference meter", "meter"},
    {"Setting fld dev output to 4mA", "4 mA"},
    {"Setting fld dev output to 20mA", "20 mA"},
    {"Enter meter value", "meter value"},
    {"Scaled output: %{low}", "low ok?"},
    {"Scaled output: %{high}", "high ok?"},
    {"Aborting method due to last error", "last error"},
    {"Returning fld dev", "returning"},
};

// The fixture only narrows the base class's told() to this method's tags, so every test compares
// traces written in the short form.
class ScaledTrim : public MethodStoryTest {
protected:
    Lines told() const { return MethodStoryTest::told(kTags); }
};

// kValue is the device variable that each preset, reading and converted value is written to before
// a send; kLeave is the abort method that replaces return_to_normal once the first fixing command
// has succeeded.
const std::string kValue = "mass_flow_analog_value_1";
const std::string kLeave = "zdv_leave_analog_fixed_current_mode2";

// The calls made before the output is first fixed, in every run that gets that far;
// RunAsAnAbortMethod keeps only the first six, because its own tails start at the scale list.
const Lines kOpening = {"run scaled_dac_trim_ao2",   "SetDeviceStatusAction", "SetXmtrDeviceStatusAction",
                        "SetAllResponseCodesAction", "Acknowledge warning",   "AddAbortMethod return_to_normal",
                        "SelectFromList scale",      "Acknowledge meter"};

// Fixing the output at a level: acknowledge it, set output code 2, write the level into kValue and
// send 66. For example, fix("4") ends with "AssignFloat mass_flow_analog_value_1, 4" and then
// "Send 66".
Lines fix(const char* level) {
    return {std::string("Acknowledge ") + level + " mA", "AssignInt analog_output_code=2",
            "AssignFloat " + kValue + ", " + level, "VarId " + kValue, "Send 66"};
}
// After the first 66 is accepted, the abort method is swapped, so an abort from there on runs
// kLeave rather than return_to_normal.
const Lines kSwap = {"RemoveAbortMethod return_to_normal", "AddAbortMethod " + kLeave};

// One pass of a trim point: the preset, the entry, the reading, the converted value sent.
Lines pass(const char* preset, const char* sent, const char* command, Lines answer) {
    // The preset and the sent value are listed separately because the value sent can differ from
    // the reading once a scale is entered; the caller's answer lines follow the send.
    return joined({{"AssignFloat " + kValue + ", " + preset, "GetDevVarValue meter value " + kValue,
                    "FVarValue " + kValue, "AssignFloat " + kValue + ", " + sent, std::string("Send ") + command},
                   answer});
}
// The confirmation asked after a successful 67 (lower point) or 68 (upper point).
const Lines kLowOk = {"SelectFromList low ok?"}, kHighOk = {"SelectFromList high ok?"};

// The leave method, run from the abort exit; the device reports the output not fixed.
const Lines kReleased = {"run " + kLeave, "status actions", "GetMoreStatus", "Acknowledge loop note"};
// The abort exit taken before kSwap: only return_to_normal and its note run, with no status calls.
const Lines kNote = {"run return_to_normal", "Acknowledge loop note"};

// With all default answers the run keeps the scale, accepts each point on the first try, and ends
// through ProcessAbort into the leave method.
TEST_F(ScaledTrim, ProceedAtOnceTrimsBothEnds) {
    prepare();
    ASSERT_EQ(run("scaled_dac_trim_ao2"), S_OK);
    EXPECT_EQ(told(), joined({kOpening,
                              fix("4"),
                              kSwap,
                              pass("4", "4", "67", kLowOk),
                              fix("20"),
                              pass("20", "20", "68", kHighOk),
                              {"ProcessAbort"},
                              kReleased}));
    // For commands 66 to 68, this pairs each command number with the last item of its request, to
    // check what value went out: 4 for the first fixing and the zero, 20 for the second fixing and
    // the gain.
    Lines carried;
    for (const Sent& sent : script().sent)
        if (sent.number >= 66 && sent.number <= 68)
            carried.push_back(std::to_string(sent.number) + " " + sent.request.back());
    EXPECT_EQ(carried,
              (Lines{"66 " + kValue + "=4", "67 " + kValue + "=4", "66 " + kValue + "=20", "68 " + kValue + "=20"}));
}

// A reading at the lower point on the scale entered, converted to milliamperes; or the
// arithmetic fault that ends the run, with no abort method run.
TEST_F(ScaledTrim, ScaleConversion) {
    // One scale setting and reading, and either the milliamperes sent with 67 or the failing code
    // together with the last traced call.
    struct Case {
        const char* what;
        std::vector<Answer> scale;  // from the scale question to "Proceed"
        float reading;
        float sent;           // the milliamperes sent with command 67
        HRESULT code = S_OK;  // or the run's end
        const char* last = "";
    };
    // range() answers the scale list with 1 to change the scale, enters the low and high ends,
    // then answers 0 to go on.
    const auto r4 = [](float v) { return Answer::enter(Variant::r4(v)); };
    const auto range = [&](float low, float high) {
        return std::vector<Answer>{Answer::choose(1), r4(low), r4(high), Answer::choose(0)};
    };
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    // The code the run returns for the arithmetic faults; its error info is expected to read
    // "Overflow".
    const HRESULT overflow = static_cast<HRESULT>(0x800A0006);
    // The expected values fit sent = 4 + 16·(reading − low)/(high − low). For 0 to 100 at 110,
    // that is 4 + 16·1.1 = 21.6; for 100 to 0 at 25, it is 4 + 16·(−75)/(−100) = 16. An unchanged
    // scale sends the reading as it is. Equal ends get the zero span note and are asked again.
    const Case cases[] = {
        {"unchanged scale", {Answer::choose(0)}, 12.5f, 12.5f},
        {"0 to 100, at 0", range(0, 100), 0, 4},
        {"0 to 100, at 50", range(0, 100), 50, 12},
        {"0 to 100, at 100", range(0, 100), 100, 20},
        {"0 to 100, beyond it", range(0, 100), 110, 21.6f},
        {"100 to 0, at 25", range(100, 0), 25, 16},
        {"equal ends asked again",
         {Answer::choose(1), r4(5), r4(5), Answer::ok(), r4(0), r4(100), Answer::choose(0)},
         50,
         12},
        {"a NaN end", {Answer::choose(1), r4(nan), r4(100)}, 0, 0, overflow, "GetLocalVarValue set high"},
        {"an infinite end", {Answer::choose(1), r4(0), r4(inf)}, 0, 0, overflow, "GetLocalVarValue set high"},
        {"a NaN reading", {Answer::choose(0)}, nan, 0, overflow, "FVarValue mass_flow_analog_value_1"},
        {"an overflowing reading", range(0, 1), 3e38f, 0, overflow, "FVarValue mass_flow_analog_value_1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The answers follow the prompt order: the warning, the scale answers, the meter and 4 mA
        // acknowledgements, then the meter reading.
        std::vector<Answer> answers = {Answer::ok()};
        answers.insert(answers.end(), c.scale.begin(), c.scale.end());
        answers.insert(answers.end(), {Answer::ok(), Answer::ok(), r4(c.reading)});
        prepare(answers);
        ASSERT_EQ(run("scaled_dac_trim_ao2"), c.code);
        const Lines got = told();
        // On a fault, the trace must end at the call that failed and hold exactly one "run " line,
        // the method's own, which shows that no abort method ran.
        if (c.code != S_OK) {
            Bstr source, description;
            GetErrorInfoText(source.put(), description.put());
            EXPECT_EQ(source.view(), u"Quorvane");
            EXPECT_EQ(description.view(), u"Overflow");
            EXPECT_EQ(got.back(), c.last);
            EXPECT_EQ(std::count_if(got.begin(), got.end(), [](const std::string& l) { return l.starts_with("run "); }),
                      1);
            continue;
        }
        // The line just before "Send 67" is the AssignFloat of the converted value, so the number
        // after its last ", " is the one sent.
        const auto send67 = std::find(got.begin(), got.end(), "Send 67");
        ASSERT_NE(send67, got.end());
        const std::string assigned = *(send67 - 1);
        EXPECT_NEAR(std::stof(assigned.substr(assigned.rfind(", ") + 2)), c.sent, 1e-4f) << assigned;
        // The zero span note is counted as 1 only in the equal-ends case, because the bool from
        // starts_with compares as 0 or 1.
        EXPECT_EQ(std::count(got.begin(), got.end(), "Acknowledge zero span"),
                  std::string(c.what).starts_with("equal"));
    }
}

// respond() gives the listed codes to successive replies to one command. {0, 7} lets the first 66
// succeed and refuses the second one with 7.
TEST_F(ScaledTrim, ResponseCodes) {
    struct Case {
        const char* what;
        LONG command;
        std::initializer_list<BYTE> codes;
        std::vector<Answer> answers;
        Lines tail;  // after the opening
    };
    // A refused command shows the last error, waits and aborts. What follows depends on whether
    // the swap had happened yet: kNote before it, kReleased after it.
    const Lines refused = {"Delay 2 last error", "ProcessAbort"};
    // The rest of a run once the lower point has been accepted.
    const Lines gain = joined({fix("20"), pass("20", "20", "68", kHighOk), {"ProcessAbort"}, kReleased});
    const Case cases[] = {
        {"first fixing refused", 66, {16}, {}, joined({fix("4"), {"DisplayResponseStatus 66, 16"}, refused, kNote})},
        {"second fixing refused",
         66,
         {0, 7},
         {},
         joined({fix("4"),
                 kSwap,
                 pass("4", "4", "67", kLowOk),
                 fix("20"),
                 {"DisplayResponseStatus 66, 7"},
                 refused,
                 kReleased})},
        {"zero too high",
         67,
         {3},
         {},
         joined({fix("4"), kSwap, pass("4", "4", "67", {"DisplayResponseStatus 67, 3"}), pass("4", "4", "67", kLowOk),
                 gain})},
        {"gain too low",
         68,
         {4},
         {},
         joined({fix("4"),
                 kSwap,
                 pass("4", "4", "67", kLowOk),
                 fix("20"),
                 pass("20", "20", "68", {"DisplayResponseStatus 68, 4"}),
                 pass("20", "20", "68", kHighOk),
                 {"ProcessAbort"},
                 kReleased})},
        {"zero refused",
         67,
         {9},
         {},
         joined({fix("4"), kSwap, pass("4", "4", "67", {"DisplayResponseStatus 67, 9"}), refused, kReleased})},
        {"No at the lower point",
         67,
         {},
         {Answer::ok(), Answer::ok(), Answer::ok(), Answer::ok(), Answer::ok(), Answer::choose(1)},
         joined({fix("4"), kSwap, pass("4", "4", "67", kLowOk), pass("4", "4", "67", kLowOk), gain})},
    };
    // Codes 3 and 4 repeat the same pass, while 16, 7 and 9 end the run. The sixth answer in the
    // last case declines the lower point, which repeats it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prepare(c.answers);
        script().respond(c.command, c.codes);
        ASSERT_EQ(run("scaled_dac_trim_ao2"), S_OK);
        EXPECT_EQ(told(), joined({kOpening, c.tail}));
    }
}

// The run is aborted at the nth call of one builtin. The abort method that runs shows which side
// of kSwap the abort fell on, and the very first Acknowledge comes before any abort method has
// been added.
TEST_F(ScaledTrim, AbortAtEachAbortTest) {
    struct Case {
        std::string member;  // the builtin whose n-th call aborts the run
        int nth;
        std::string released;  // the abort method that runs, if any
        std::vector<Answer> answers{};
        LONG command = 0;
        BYTE code = 0;  // its answer
    };
    // These answers choose to change the scale, so that the GetLocalVarValue calls are reached.
    const std::vector<Answer> change = {Answer::ok(), Answer::choose(1)};
    const Case cases[] = {
        {"Acknowledge", 1, ""},
        {"SelectFromList", 1, "return_to_normal"},
        {"GetLocalVarValue", 1, "return_to_normal", change},
        {"GetLocalVarValue", 2, "return_to_normal", change},
        {"Acknowledge", 2, "return_to_normal"},
        {"Acknowledge", 3, "return_to_normal"},
        {"VarId", 1, "return_to_normal"},
        {"Send", 1, "return_to_normal"},
        {"DisplayResponseStatus", 1, "return_to_normal", {}, 66, 16},
        {"Delay", 1, "return_to_normal", {}, 66, 16},
        {"GetDevVarValue", 1, kLeave},
        {"Send", 2, kLeave},
        {"DisplayResponseStatus", 1, kLeave, {}, 67, 3},
        {"SelectFromList", 2, kLeave},
        {"Acknowledge", 4, kLeave},
        {"VarId", 2, kLeave},
        {"Send", 4, kLeave},
        {"ProcessAbort", 1, kLeave},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.member + " " + std::to_string(c.nth));
        prepare(c.answers).abort_on = {c.member, c.nth};
        if (c.command) script().respond(c.command, {c.code});
        ASSERT_EQ(run("scaled_dac_trim_ao2"), S_OK);
        Lines got = told();
        // The search starts after the first line to skip the method's own "run" line; the next
        // "run " line, if there is one, is the abort method.
        const auto exit =
            std::find_if(got.begin() + 1, got.end(), [](const std::string& l) { return l.starts_with("run "); });
        EXPECT_EQ(exit == got.end() ? "" : exit->substr(4), c.released);
        // With the abort method's lines cut off, the trace has to end exactly at the call that was
        // made to abort.
        got.erase(exit, got.end());
        EXPECT_TRUE(endsAtCall(got, c.member, c.nth));
    }
}

// Run as an abort method, the body goes on past every abort, its own included, and runs no
// abort method; a choice outside the scale list ends it there, and takes the abort exit
// otherwise.
TEST_F(ScaledTrim, RunAsAnAbortMethod) {
    // Each case sets whether the run is in an abort, an optional refused command, and the answer
    // given to the scale list.
    struct Case {
        const char* what;
        bool in_abort;
        LONG command;
        std::initializer_list<BYTE> codes;
        LONG scaleChoice;
        Lines tail;  // after the warning and the abort method added
    };
    // In the first case, 66 is refused and ProcessAbort is reached twice, yet the body carries on
    // to its end and no "run " line for an abort method appears.
    const Case cases[] = {
        {"to its end",
         true,
         66,
         {16},
         0,
         joined({{"SelectFromList scale", "Acknowledge meter"},
                 fix("4"),
                 {"DisplayResponseStatus 66, 16"},
                 {"Delay 2 last error", "ProcessAbort"},
                 kSwap,
                 pass("4", "4", "67", kLowOk),
                 fix("20"),
                 pass("20", "20", "68", kHighOk),
                 {"ProcessAbort"}})},
        {"a choice outside the scale list", true, 0, {}, 2, {"SelectFromList scale"}},
        {"a choice outside the scale list, by name", false, 0, {}, -1, joined({{"SelectFromList scale"}, kNote})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The fixture flag and run()'s second argument are both set from in_abort, so the body
        // sees the same state as the script.
        prepare().aborted = c.in_abort;
        if (c.command) script().respond(c.command, c.codes);
        // Only the scale list, whose options start with "Proceed", gets the case's choice;
        // returning nullopt leaves every other prompt to the default answer.
        script().ask = [&](const Shown& shown) -> std::optional<Answer> {
            if (shown.member == "SelectFromList" && shown.options.starts_with(u"Proceed"))
                return Answer::choose(c.scaleChoice);
            return std::nullopt;
        };
        ASSERT_EQ(run("scaled_dac_trim_ao2", c.in_abort), S_OK);
        EXPECT_EQ(told(), joined({Lines(kOpening.begin(), kOpening.end() - 2), c.tail}));
    }
}

}  // namespace
