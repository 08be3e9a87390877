// The status and alarm methods run through the whole package on the reference host: each run
// told from the trace as the builtins it called, in order.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <optional>

#include "command_case.h"
#include "method_story.h"
#include "refhost/builtins.h"
#include "tests/support/package_test.h"

using namespace refhost;

namespace {

using Lines = std::vector<std::string>;

// Each pair maps the opening of a prompt's text to the short tag that the expected stories below
// write after the builtin's name. For example, the "Enter Alarm Severity" prompt appears as
// "SelectFromList severity?".
const std::pair<const char*, const char*> kTags[] = {
    {"Selftest complete", "selftest complete"},
    {"No Device Problems", "no problems"},
    {"Transmitter status complete", "status complete"},
    {"Transmitter status OK", "status ok"},
    {"Enter Alarm Number", "number?"},
    {"Alarm Number invalid", "invalid"},
    {"Enter Alarm Severity", "severity?"},
    {"A%{alarmNum} is %{0}", "severity"},
    {"Uploading the alarm history", "uploading"},
    {"Due to some error", "not refreshed"},
    {"\\r\\nDiscrete Event", "event"},
    {"\\r\\nDO1", "do1"},
};

// Concatenates n copies of lines in order, so times(4, failed) yields eight lines. An n of zero or
// less gives an empty list.
Lines times(int n, const Lines& lines) {
    Lines out;
    for (int i = 0; i < n; ++i) out.insert(out.end(), lines.begin(), lines.end());
    return out;
}

// Fixture for one package host, shared by every test. Each test calls prepare before each run and
// reads the run back through told, local and script().
class StatusAlarm : public PackageTest {
protected:
    // The package's commands must be learned before any method runs. The ASSERT ends the test at
    // once if learning fails.
    void SetUp() override {
        PackageTest::SetUp();
        ASSERT_EQ(script().learn_commands(*host), S_OK);
    }
    // Drops the held builtins pointer before the base class tears the host down.
    void TearDown() override {
        builtins = nullptr;
        HostTest::TearDown();
    }

    // A fresh run: the user's answers, then ok or the first option; every command accepted
    // unless the case says otherwise.
    Builtins& prepare(const std::vector<Answer>& answers = {}) {
        // Clears the trace and the error log so that told and loggedMessages see only the coming
        // run.
        host->clear_trace();
        host->error_log().messages.clear();
        Script& s = script();
        // Answers are consumed in order. Once they run out, default_answers lets the script fall
        // back to ok or the first option.
        s.answers = {answers.begin(), answers.end()};
        s.default_answers = true;
        s.queued.clear();
        s.standing.clear();
        s.every.reset();
        s.more_status = {};
        s.more_status_queued.clear();
        s.shown.clear();
        s.sent.clear();
        // Every queued response, standing response, status byte, record of shown prompts and send
        // hook from an earlier run is reset above, so cases in one loop cannot leak into each
        // other.
        s.on_send = nullptr;
        // The reference is returned so that a caller can set aborted or abort_on on the same
        // builtins object the run will use.
        builtins = ComPtr<Builtins>(&host->builtins());
        return *builtins;
    }
    // in_abort runs the method as an abort method, which changes how abort tests inside the body
    // behave; see the last two tests.
    HRESULT run(const std::string& method, bool in_abort = false) {
        return host->run_method(from_utf8(method), in_abort);
    }
    Script& script() { return host->script(); }
    // The run's story; an entry prompt without its arguments.
    Lines told() const {
        // Collapsing the entry prompt's line keeps the expected stories independent of what
        // arguments that prompt carries.
        Lines out = tale(host->trace(), kTags);
        for (std::string& line : out)
            if (line.starts_with("GetLocalVarValue")) line = "GetLocalVarValue";
        return out;
    }
    // The locals handed over with the last prompt, one of them by name.
    std::string local(const std::string& name) const {
        // Reads the last shown prompt, so at least one prompt must have been shown in the run.
        const auto& locals = host->script().shown.back().locals;
        // Matching on name plus "=" keeps a name from matching a longer local that starts with it.
        const auto at =
            std::find_if(locals.begin(), locals.end(), [&](const std::string& l) { return l.starts_with(name + "="); });
        // Keeps the text after the last space. For example, "num_retries=VT_BYREF|VT_I4 0" yields
        // "0". A missing local yields "(none)".
        return at == locals.end() ? "(none)" : at->substr(at->rfind(' ') + 1);
    }

    // Keeps the host's builtins referenced from prepare until TearDown releases it.
    ComPtr<Builtins> builtins;
};

// ---------------------------------------------------------------------------------------
// The status retry of self_test and view_xmtr_status.

TEST_F(StatusAlarm, StatusRetry) {
    // One retry scenario of command 48. An empty codes list leaves the command accepted on its
    // first read.
    struct Case {
        const char* what;
        std::initializer_list<BYTE> codes;  // answers to command 48
        Lines reads;
        const char* num_retries;  // after the retry
    };
    // A single rejected read: the status read, then the response code 8 shown for command 48.
    const Lines failed = {"GetMoreStatus", "DisplayResponseStatus 48, 8"};
    // num_retries ends one above the number of reads. One read leaves 2, two reads leave 3, four
    // reads leave 5.
    const Case cases[] = {
        {"0 at once", {}, {"GetMoreStatus"}, "2"},
        {"0 at the second read", {8, 0}, joined({failed, {"GetMoreStatus"}}), "3"},
        {"four failures", {8, 8, 8, 8}, times(4, failed), "5"},
    };
    // Both methods share the same retry loop and differ only in their setup actions and their
    // closing acknowledge.
    for (const char* method : {"self_test", "view_xmtr_status"}) {
        const Lines actions = method == std::string("self_test")
                                  ? Lines{"status actions"}
                                  : Lines{"SetXmtrDeviceStatusAction", "SetXmtrAllResponseCodesAction"};
        // All status bytes are zero after prepare, so each case ends with the method's no-problem
        // message.
        const char* closing = method == std::string("self_test") ? "Acknowledge no problems" : "Acknowledge status ok";
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(method) + ": " + c.what);
            prepare();
            // Each code answers one send of command 48 in turn.
            script().respond(48, c.codes);
            ASSERT_EQ(run(method), S_OK);
            EXPECT_EQ(told(), joined({{"run " + std::string(method)}, actions, c.reads, {closing}}));
            EXPECT_EQ(local("num_retries"), c.num_retries);
        }
    }
}

// After four failed reads the bytes of the last read decide.
TEST_F(StatusAlarm, FourFailedReadsTestTheLastBytes) {
    prepare();
    // The first three reads return all-zero bytes. Only the fourth read has byte 3 set to 0x01.
    std::array<BYTE, 25> bytes{};
    for (int i = 0; i < 3; ++i) script().more_status_queued.push_back(bytes);
    bytes[3] = 0x01;
    script().more_status_queued.push_back(bytes);
    // Every read is answered with code 6, so the retry gives up after four reads. The story still
    // ends with the row for byte 3, bit 1, taken from the last read's bytes.
    script().respond(48, {6, 6, 6, 6});
    ASSERT_EQ(run("self_test"), S_OK);
    const Lines got = told();
    EXPECT_EQ(Lines(got.end() - 2, got.end()),
              (Lines{"DisplayXmtrStatus xmtr_specific_status_3, 1", "Acknowledge selftest complete"}));
}

// ---------------------------------------------------------------------------------------
// What self_test and view_xmtr_status show for chosen bytes.

struct Shows {
    // Names the case in SCOPED_TRACE output.
    const char* what;
    std::vector<std::pair<int, BYTE>> bytes;  // of the additional status; the others 0
    Lines shown;                              // after the read
};

// self_test reads status bytes 0 to 3 and 5. Bytes 4 and 7 make the result "selftest complete"
// without adding any row, and byte 6 is ignored.
TEST_F(StatusAlarm, SelfTestShows) {
    Lines allRows;
    // The status variable and bit mask of each row, in the order self_test shows them. The all-set
    // case expects exactly this sequence.
    for (const auto& [variable, mask] : std::initializer_list<std::pair<int, int>>{{0, 2},
                                                                                   {2, 64},
                                                                                   {2, 128},
                                                                                   {3, 1},
                                                                                   {0, 4},
                                                                                   {0, 8},
                                                                                   {0, 16},
                                                                                   {0, 32},
                                                                                   {0, 128},
                                                                                   {1, 1},
                                                                                   {5, 4},
                                                                                   {1, 64},
                                                                                   {3, 4},
                                                                                   {2, 4},
                                                                                   {2, 8},
                                                                                   {2, 1},
                                                                                   {2, 2},
                                                                                   {3, 2}})
        allRows.push_back("DisplayXmtrStatus xmtr_specific_status_" + std::to_string(variable) + ", " +
                          std::to_string(mask));
    // Each byte in "bits no row names" is the complement of that byte's row masks. Byte 0's masks
    // 2, 4, 8, 16, 32 and 128 sum to 0xBE, leaving 0x41. Byte 3's masks 1, 2 and 4 leave 0xF8.
    // Such bits still mark a problem, but they name no row.
    const Shows cases[] = {
        {"all clear", {}, {"Acknowledge no problems"}},
        {"only byte 6", {{6, 0xFF}}, {"Acknowledge no problems"}},
        {"only byte 4", {{4, 0x01}}, {"Acknowledge selftest complete"}},
        {"only byte 7", {{7, 0x01}}, {"Acknowledge selftest complete"}},
        {"bits no row names",
         {{0, 0x41}, {1, 0xBE}, {2, 0x30}, {3, 0xF8}, {5, 0xFB}},
         {"Acknowledge selftest complete"}},
        {"bytes 0 to 3 and 5 set",
         {{0, 0xFF}, {1, 0xFF}, {2, 0xFF}, {3, 0xFF}, {5, 0xFF}},
         joined({allRows, {"Acknowledge selftest complete"}})},
    };
    for (const Shows& c : cases) {
        SCOPED_TRACE(c.what);
        prepare();
        // Bytes not listed in the case stay zero from prepare.
        for (const auto& [byte, value] : c.bytes) script().more_status[std::size_t(byte)] = value;
        ASSERT_EQ(run("self_test"), S_OK);
        EXPECT_EQ(told(), joined({{"run self_test", "status actions", "GetMoreStatus"}, c.shown}));
    }
}

TEST_F(StatusAlarm, ViewXmtrStatusShows) {
    // The eight single-bit masks 1 to 128 of xmtr_specific_status_10, which view_xmtr_status shows
    // for byte 18.
    Lines eightBits;
    for (int bit = 1; bit < 256; bit <<= 1)
        eightBits.push_back("DisplayXmtrStatus xmtr_specific_status_10, " + std::to_string(bit));
    // Bytes that view_xmtr_status never reads. Setting all of them to 0xFF must still end in
    // "status ok".
    std::vector<std::pair<int, BYTE>> unread;
    for (int byte : {6, 7, 8, 9, 10, 11, 12, 13, 19, 20, 21, 22, 23, 24}) unread.emplace_back(byte, 0xFF);
    // Rows follow the method's table order, not the order the case sets bytes. Byte 14 is set
    // first, yet its row for status_6 comes after byte 5's row. Byte 0 set to 0x81 shows masks 1
    // and 128 only.
    const Shows cases[] = {
        {"all clear", {}, {"Acknowledge status ok"}},
        {"byte 0 is 0x81",
         {{0, 0x81}},
         {"DisplayXmtrStatus xmtr_specific_status_0, 1", "DisplayXmtrStatus xmtr_specific_status_0, 128",
          "Acknowledge status complete"}},
        {"byte 18 is 0xFF", {{18, 0xFF}}, joined({eightBits, {"Acknowledge status complete"}})},
        {"bytes 5 and 14 in table order",
         {{14, 0x01}, {5, 0x80}},
         {"DisplayXmtrStatus xmtr_specific_status_5, 128", "DisplayXmtrStatus xmtr_specific_status_6, 1",
          "Acknowledge status complete"}},
        {"only bytes it does not read", unread, {"Acknowledge status ok"}},
    };
    for (const Shows& c : cases) {
        SCOPED_TRACE(c.what);
        prepare();
        // Same byte-setting approach as the self_test test above. Unlisted bytes stay zero.
        for (const auto& [byte, value] : c.bytes) script().more_status[std::size_t(byte)] = value;
        ASSERT_EQ(run("view_xmtr_status"), S_OK);
        EXPECT_EQ(told(), joined({{"run view_xmtr_status", "SetXmtrDeviceStatusAction", "SetXmtrAllResponseCodesAction",
                                   "GetMoreStatus"},
                                  c.shown}));
    }
}

// ---------------------------------------------------------------------------------------
// pc1_stat to pc5_stat and do1_stat on byte 19.

TEST_F(StatusAlarm, DiscreteStatusOnByte19) {
    // One value of status byte 19, with the answer each of the six methods is expected to give.
    struct Case {
        BYTE byte19;
        const char* yes;  // per method, pc1 to pc5 then do1: Y or N
    };
    // 0x21 sets bits 0 and 5, so pc1_stat and do1_stat say yes. 0xC0 sets only bits 6 and 7, which
    // none of the six methods reads.
    const Case cases[] = {{0x21, "YNNNNY"}, {0xC0, "NNNNNN"}, {0xFF, "YYYYYY"}, {0x00, "NNNNNN"}};
    const char* methods[] = {"pc1_stat", "pc2_stat", "pc3_stat", "pc4_stat", "pc5_stat", "do1_stat"};
    for (const Case& c : cases) {
        for (int m = 0; m < 6; ++m) {
            // Six methods times four byte values gives 24 runs, each from a fresh prepare.
            SCOPED_TRACE(std::string(methods[m]) + " on " + std::to_string(c.byte19));
            prepare();
            script().more_status[19] = c.byte19;
            script().more_status[0] = 0xFF;  // no other byte counts
            script().respond(48, {16});      // nor the response code
            ASSERT_EQ(run(methods[m]), S_OK);
            ASSERT_EQ(told(), (Lines{"run " + std::string(methods[m]), "status actions", "GetMoreStatus",
                                     m < 5 ? "Acknowledge event" : "Acknowledge do1"}));
            const bool yes = c.yes[m] == 'Y';
            const std::u16string& text = script().shown.back().text;
            // The pc methods end their text with ": Yes" or ": No", while do1_stat ends with a
            // bare "Yes" or "No".
            EXPECT_TRUE(text.ends_with(m < 5 ? (yes ? u": Yes" : u": No") : (yes ? u"Yes" : u"No"))) << to_utf8(text);
            // pc5_stat hands four locals to its prompt, and the other methods hand two.
            // DiscreteStatusMessages names the four.
            EXPECT_EQ(script().shown.back().locals.size(), m == 4 ? 4u : 2u);
        }
    }
}

// The messages as handed over: every language's part opens with a line break.
TEST_F(StatusAlarm, DiscreteStatusMessages) {
    // The expected start of the traced Acknowledge call: the full multi-language text, with its
    // parts separated by language markers, followed by the VT_I2 argument.
    const std::pair<const char*, const char*> cases[] = {
        {"pc1_stat",
         "IDDBuiltins.Acknowledge(\"\\r\\nDiscrete Event 1 Triggered: Yes|fr|\\r\\nActivation du discrete event 1 : "
         "oui|de|\\r\\nEreignis 1 getriggert: Ja\", VT_I2 0)"},
        {"do1_stat",
         "IDDBuiltins.Acknowledge(\"\\r\\nDO1 Triggered: Yes|de|\\r\\nBinär 1 getriggert: JA|fr|\\r\\nSTOR1 "
         "activée\", VT_I2 0)"},
    };
    for (const auto& [method, call] : cases) {
        prepare();
        script().more_status[19] = 0xFF;
        ASSERT_EQ(run(method), S_OK);
        const auto trace = host->trace();
        // The init-capture copies the structured binding into the lambda.
        EXPECT_NE(std::find_if(trace.begin(), trace.end(),
                               [call = call](const std::string& l) { return l.starts_with(call); }),
                  trace.end())
            << method;
    }
    // A run with all bytes zero, so the two by-reference locals below both hold 0.
    prepare();
    ASSERT_EQ(run("pc5_stat"), S_OK);
    const Lines& locals = script().shown.back().locals;
    ASSERT_EQ(locals.size(), 4u);
    EXPECT_TRUE(locals[0].starts_with("status=") && locals[1].starts_with("xmtr_status="));
    EXPECT_EQ(Lines(locals.begin() + 2, locals.end()),
              (Lines{"num_retries=VT_BYREF|VT_I4 0", "stat=VT_BYREF|VT_I4 0"}));
}

// ---------------------------------------------------------------------------------------
// Alarm numbers at each boundary: what the read and the acknowledge methods assign.

TEST_F(StatusAlarm, AlarmNumbers) {
    // An entered alarm number and the index each method assigns for it. An empty optional means
    // that method rejects the number with the "invalid" prompt.
    struct Case {
        LONG number;
        std::optional<int> severityIndex, acknowledgeIndex;  // none: rejected
    };
    // For example, 28 keeps index 28, 100 maps to 40 and 130 maps to 70. Only the acknowledge
    // method accepts 0 and 29 to 39, only the read accepts 105 to 128 and 130, and neither accepts
    // 40 to 99, 129 or 131. A negative number such as -5 passes through unchanged.
    const Case cases[] = {
        {0, {}, 0},    {28, 28, 28},  {29, {}, 29},  {39, {}, 39},  {40, {}, {}},  {99, {}, {}},  {100, 40, 40},
        {104, 44, 44}, {105, 45, {}}, {128, 68, {}}, {129, {}, {}}, {130, 70, {}}, {131, {}, {}}, {-5, -5, -5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        prepare({Answer::enter(Variant::i4(c.number))});
        ASSERT_EQ(run("read_alarm_severity_meth"), S_OK);
        const Lines opening = {"run read_alarm_severity_meth", "status actions", "GetLocalVarValue"};
        // An accepted read assigns the index, sends command 183, reads back the index and
        // severity, and shows the severity prompt. A rejection sends nothing.
        if (c.severityIndex)
            EXPECT_EQ(told(), joined({opening,
                                      {"IAssign alarm_integer, " + std::to_string(*c.severityIndex), "Send 183",
                                       "IVarValue alarm_integer", "VarId alarm_severity", "Acknowledge severity"}}));
        else
            EXPECT_EQ(told(), joined({opening, {"Acknowledge invalid"}}));

        // The acknowledge method ends with command 177 and shows no prompt afterwards.
        prepare({Answer::enter(Variant::i4(c.number))});
        ASSERT_EQ(run("select_acknowledge_alarm"), S_OK);
        const Lines ackOpening = {"run select_acknowledge_alarm", "status actions", "GetLocalVarValue"};
        if (c.acknowledgeIndex)
            EXPECT_EQ(told(), joined({ackOpening,
                                      {"IAssign alarm_integer, " + std::to_string(*c.acknowledgeIndex), "Send 177"}}));
        else
            EXPECT_EQ(told(), joined({ackOpening, {"Acknowledge invalid"}}));
    }
}

// An accepted number below -32768 does not fit the 16-bit assignment: the run fails there.
TEST_F(StatusAlarm, AlarmNumberBelow16Bits) {
    // For each of the three methods, entering -32769 makes the run return this HRESULT right after
    // the entry prompt, before any command is sent.
    for (const char* method : {"write_alarm_severity_meth", "read_alarm_severity_meth", "select_acknowledge_alarm"}) {
        SCOPED_TRACE(method);
        prepare({Answer::enter(Variant::i4(-32769))});
        EXPECT_EQ(run(method), static_cast<HRESULT>(0x800A0006));
        EXPECT_EQ(told().back(), "GetLocalVarValue");
        EXPECT_TRUE(script().sent.empty());
    }
    // -32768 is the lowest value that still fits, so this run goes on to send 177.
    prepare({Answer::enter(Variant::i4(-32768))});
    EXPECT_EQ(run("select_acknowledge_alarm"), S_OK);
    EXPECT_EQ(told().back(), "Send 177");
}

// The number shown is the one of the index in the reply, whatever was entered.
TEST_F(StatusAlarm, ReadShowsTheRepliedAlarm) {
    // 26 is entered, but the send hook overwrites alarm_integer with 45 as the reply. The prompt
    // shows 45 + 60 = 105, and the held severity 1 is shown as "info".
    prepare({Answer::enter(Variant::i4(26))});
    host->set_value(u"alarm_severity", Variant::i4(1));
    script().on_send = [&](const Sent&) { host->set_value(u"alarm_integer", Variant::i4(45)); };
    ASSERT_EQ(run("read_alarm_severity_meth"), S_OK);
    EXPECT_EQ(script().shown.back().text, u"A105 is info");
    EXPECT_EQ(local("alarmNum"), "105");
}

TEST_F(StatusAlarm, WriteSeverity) {
    // One write scenario. Refusals map a command number to the response code it answers with.
    struct Case {
        const char* what;
        LONG severity;  // held before the write
        std::vector<Answer> answers;
        std::map<LONG, BYTE> refusals;
        Lines tail;  // after command 183
    };
    // Every case enters 100, so index 40 is assigned and read with command 183 before the case's
    // tail.
    const Lines entry = {"run write_alarm_severity_meth", "status actions", "GetLocalVarValue",
                         "IAssign alarm_integer, 40", "Send 183"};
    // A held severity of 2 is shown and never offered for a write, while held values 0 and 1 lead
    // to the three-option list. Option i is written as severity i with command 182. A choice of 3,
    // past the list, or -1, cancelled, ends right after the list.
    const Case cases[] = {
        {"at fault: shown, not written",
         2,
         {},
         {},
         {"IVarValue alarm_severity", "IVarValue alarm_integer", "VarId alarm_severity", "Acknowledge severity"}},
        {"the first option",
         0,
         {Answer::choose(0)},
         {},
         {"IVarValue alarm_severity", "SelectFromList severity?", "AssignInt alarm_severity=0", "Send 182"}},
        {"the third option",
         1,
         {Answer::choose(2)},
         {},
         {"IVarValue alarm_severity", "SelectFromList severity?", "AssignInt alarm_severity=2", "Send 182"}},
        {"a refused write",
         0,
         {Answer::choose(1)},
         {{182, 9}},
         {"IVarValue alarm_severity", "SelectFromList severity?", "AssignInt alarm_severity=1", "Send 182",
          "DisplayResponseStatus 182, 9"}},
        {"a refused read", 0, {}, {{183, 8}}, {"DisplayResponseStatus 183, 8"}},
        {"a choice past the options",
         0,
         {Answer::choose(3)},
         {},
         {"IVarValue alarm_severity", "SelectFromList severity?"}},
        {"a cancelled choice", 0, {Answer::choose(-1)}, {}, {"IVarValue alarm_severity", "SelectFromList severity?"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The alarm number 100 always comes first, ahead of the case's own answers.
        std::vector<Answer> answers = {Answer::enter(Variant::i4(100))};
        answers.insert(answers.end(), c.answers.begin(), c.answers.end());
        prepare(answers);
        host->set_value(u"alarm_severity", Variant::i4(c.severity));
        for (const auto& [command, code] : c.refusals) script().respond(command, {code});
        ASSERT_EQ(run("write_alarm_severity_meth"), S_OK);
        EXPECT_EQ(told(), joined({entry, c.tail}));
    }
}

// A choice outside the options takes the abort exit; run as an abort method the body ends.
TEST_F(StatusAlarm, SeverityChoiceOutsideTheOptions) {
    // Choice 3 lies outside the three options. Outside an abort method it leaves through the abort
    // exit. Run as an abort method, the body just ends after the list.
    for (bool in_abort : {false, true}) {
        SCOPED_TRACE(in_abort);
        prepare({Answer::enter(Variant::i4(5)), Answer::choose(3)}).aborted = in_abort;
        host->set_value(u"alarm_severity", Variant::i4(0));
        ASSERT_EQ(run("write_alarm_severity_meth", in_abort), S_OK);
        EXPECT_EQ(told().back(), "SelectFromList severity?");
        EXPECT_EQ(script().run_end.abort_exit.has_value(), !in_abort);
        // Only the read of command 183 went out; the severity was never written.
        EXPECT_EQ(script().sent.size(), 1u);
    }
}

// Seventy reads of command 183; a refused index passes silently.
TEST_F(StatusAlarm, ReviewWithRefusals) {
    prepare();
    // Seventy queued responses for command 183, one per index. Reads 5, 45 and 70 are refused with
    // code 8.
    std::deque<Response> answers(70);
    for (int x : {5, 45, 70}) answers[std::size_t(x - 1)] = {8, 0};
    script().queued[183] = answers;
    Lines shownNumbers;
    // Records the alarm number handed over with each prompt the review shows.
    script().on_show = [&](const Shown&) { shownNumbers.push_back(local("alarmNum")); };
    ASSERT_EQ(run("review_alarm_severity_meth"), S_OK);
    Lines want = {"run review_alarm_severity_meth", "status actions"}, numbers;
    // Indices from 40 up are shown as index + 60, so 45 would show 105. Indices 29 to 39 and index
    // 69, whose number is 129, are skipped like the refused ones. That leaves 70 - 15 = 55
    // prompts.
    for (int x = 1; x <= 70; ++x) {
        want.insert(want.end(), {"AssignInt alarm_integer=" + std::to_string(x), "Send 183"});
        const int number = x > 39 ? x + 60 : x;
        if (x == 5 || x == 45 || x == 70 || (x >= 29 && x <= 39) || number == 129) continue;
        want.insert(want.end(), {"VarId alarm_severity", "Acknowledge severity"});
        numbers.push_back(std::to_string(number));
    }
    EXPECT_EQ(told(), want);
    EXPECT_EQ(shownNumbers, numbers);
}

// ---------------------------------------------------------------------------------------
// refresh_alarm_history on the package's log arrays: each position's record lands in its own
// variables.

class AlarmHistory : public StatusAlarm {
protected:
    // The reply's log variables of each command 186 sent.
    void recordReplies() {
        // At each send of command 186 the reply's variable names are read from reset_log. They
        // show which log variables the current history_index selects.
        script().on_send = [&](const Sent& sent) {
            if (sent.number != 186) return;
            auto* command = dynamic_cast<Command*>(host->find(KindCommand, u"reset_log"));
            const auto names = command_tests::namesOf(command_tests::onlyTransaction(*command).reply);
            // The reply's first two names are not part of a log record and are dropped.
            replies.emplace_back(names.begin() + 2, names.end());
        };
    }
    std::vector<Lines> replies;
};

// The four variables of one log position. Position 7, for example, yields history_7,
// alarm_integer_7, Status_Change_7 and Timestamp_of_status_change_7.
Lines logRecord(int position) {
    const std::string p = std::to_string(position);
    return {"history_" + p, "alarm_integer_" + p, "Status_Change_" + p, "Timestamp_of_status_change_" + p};
}

// Positions from..to inclusive, each assigned to history_index and followed by command 186.
// positions(0, 49) gives 100 lines.
Lines positions(int from, int to) {
    Lines out;
    for (int k = from; k <= to; ++k)
        out.insert(out.end(), {"AssignInt history_index=" + std::to_string(k), "Send 186"});
    return out;
}

TEST_F(AlarmHistory, EveryPositionIntoItsOwnVariables) {
    // The story is the same whether the method runs as an abort method or not.
    for (bool in_abort : {false, true}) {
        SCOPED_TRACE(in_abort);
        prepare().aborted = in_abort;
        replies.clear();
        recordReplies();
        ASSERT_EQ(run("refresh_alarm_history", in_abort), S_OK);
        EXPECT_EQ(told(),
                  joined({{"run refresh_alarm_history", "status actions", "Delay 2 uploading"}, positions(0, 49)}));
        // One reply per position, with position k's reply naming exactly position k's four
        // variables.
        ASSERT_EQ(replies.size(), 50u);
        for (int k = 0; k < 50; ++k) EXPECT_EQ(replies[std::size_t(k)], logRecord(k));
        EXPECT_EQ(loggedMessages(*host), Lines{});
    }
}

TEST_F(AlarmHistory, StopsAtARefusedPosition) {
    // The first k reads are accepted and read k+1, which is position k, is refused with code 2.
    // Positions 0..k are sent, the error and the "not refreshed" prompt follow, and history_index
    // stays at k.
    for (int k : {0, 7, 49}) {
        SCOPED_TRACE(k);
        prepare();
        std::deque<Response> answers(static_cast<std::size_t>(k), Response{});
        answers.push_back({2, 0});
        script().queued[186] = answers;
        ASSERT_EQ(run("refresh_alarm_history"), S_OK);
        EXPECT_EQ(told(), joined({{"run refresh_alarm_history", "status actions", "Delay 2 uploading"},
                                  positions(0, k),
                                  {"DisplayResponseStatus 186, 2", "Acknowledge not refreshed"}}));
        EXPECT_EQ(host->value(u"history_index").lVal, k);
    }
}

// ---------------------------------------------------------------------------------------
// An abort at each abort test ends the run there through the abort exit.

TEST_F(StatusAlarm, AbortAtEachAbortTest) {
    // One abort point: the method, the builtin and the call count at which the run is aborted.
    struct Case {
        const char* method;
        std::string member;  // the builtin whose n-th call aborts the run
        int nth;
        bool refused = false;  // the device refuses every command
        std::vector<Answer> answers{};
    };
    const std::vector<Answer> one = {Answer::enter(Variant::i4(1))};
    // Each nth depends on how many calls happen before it. "GetMoreStatus 2" needs a refused first
    // read to reach a second read. Review's "Acknowledge 58" is its last prompt, since 70 indices
    // minus 12 unshown ones gives 58.
    const Case cases[] = {
        {"self_test", "GetMoreStatus", 2, true},
        {"self_test", "DisplayResponseStatus", 1, true},
        {"self_test", "DisplayXmtrStatus", 10},
        {"self_test", "Acknowledge", 1},
        {"view_xmtr_status", "GetMoreStatus", 1},
        {"view_xmtr_status", "DisplayResponseStatus", 2, true},
        {"view_xmtr_status", "DisplayXmtrStatus", 26},
        {"view_xmtr_status", "Acknowledge", 1},
        {"pc1_stat", "GetMoreStatus", 1},
        {"do1_stat", "Acknowledge", 1},
        {"write_alarm_severity_meth", "GetLocalVarValue", 1},
        {"write_alarm_severity_meth", "Acknowledge", 1, false, {Answer::enter(Variant::i4(0))}},
        {"write_alarm_severity_meth", "Send", 1, false, one},
        {"write_alarm_severity_meth", "SelectFromList", 1, false, one},
        {"write_alarm_severity_meth", "Send", 2, false, one},
        {"write_alarm_severity_meth", "DisplayResponseStatus", 1, true, one},
        {"read_alarm_severity_meth", "VarId", 1, false, one},
        {"read_alarm_severity_meth", "Acknowledge", 1, false, one},
        {"review_alarm_severity_meth", "Send", 10},
        {"review_alarm_severity_meth", "VarId", 3},
        {"review_alarm_severity_meth", "Acknowledge", 58},
        {"select_acknowledge_alarm", "GetLocalVarValue", 1},
        {"select_acknowledge_alarm", "Send", 1, false, one},
        {"select_acknowledge_alarm", "DisplayResponseStatus", 1, true, one},
        {"refresh_alarm_history", "Delay", 1},
        {"refresh_alarm_history", "Send", 20},
        {"refresh_alarm_history", "DisplayResponseStatus", 1, true},
        {"refresh_alarm_history", "Acknowledge", 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + c.member + " " + std::to_string(c.nth));
        // abort_on is set on the builtins object that the run will call.
        prepare(c.answers).abort_on = {c.member, c.nth};
        // The first six status bytes set give the status methods enough rows to reach the tenth
        // and twenty-sixth DisplayXmtrStatus calls.
        script().more_status = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
        if (c.refused) script().every = Response{8, 0};
        // A held severity of 0 sends write_alarm_severity_meth down the choice path, so its
        // SelectFromList and second Send are reached.
        host->set_value(u"alarm_severity", Variant::i4(0));
        ASSERT_EQ(run(c.method), S_OK);
        const Lines got = told();
        // The run must stop at the aborting call: that call is the last line, and it occurs
        // exactly nth times.
        EXPECT_TRUE(got.back().starts_with(c.member)) << got.back();
        EXPECT_EQ(std::count_if(got.begin(), got.end(), [&](const std::string& l) { return l.starts_with(c.member); }),
                  c.nth);
        EXPECT_TRUE(script().run_end.abort_exit.has_value());
    }
}

// Run as an abort method a body never stops for an abort.
TEST_F(StatusAlarm, RunAsAnAbortMethod) {
    struct Case {
        const char* method;
        Lines tail;
    };
    const Case cases[] = {
        {"self_test", {"DisplayXmtrStatus xmtr_specific_status_3, 1", "Acknowledge selftest complete"}},
        {"view_xmtr_status", {"DisplayXmtrStatus xmtr_specific_status_3, 1", "Acknowledge status complete"}},
        {"pc3_stat", {"GetMoreStatus", "Acknowledge event"}},
        {"select_acknowledge_alarm", {"IAssign alarm_integer, 1", "Send 177", "DisplayResponseStatus 177, 8"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        // Byte 3 bit 1 gives the status methods a row, and command 177 is refused, so each body
        // reaches its final steps without stopping.
        prepare({Answer::enter(Variant::i4(1))}).aborted = true;
        script().more_status[3] = 0x01;
        script().respond(177, {8});
        ASSERT_EQ(run(c.method, true), S_OK);
        const Lines got = told();
        ASSERT_GE(got.size(), c.tail.size());
        // Only the tail is compared: the last lines show the body ran to its end, and no abort
        // exit was taken.
        EXPECT_EQ(Lines(got.end() - std::ptrdiff_t(c.tail.size()), got.end()), c.tail);
        EXPECT_FALSE(script().run_end.abort_exit.has_value());
    }
}

}  // namespace
