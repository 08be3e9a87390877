// The four standard method bodies run through the package on the reference host: what the
// user sees, what is sent, and which abort methods run, told as a story drawn from the trace.
#include "items/standard/standard_methods.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "method_story.h"
#include "platform/errorinfo.h"
#include "reference_world.h"
#include "refhost/builtins.h"
#include "shell/data_model.h"
#include "tests/support/fake_model.h"
#include "tests/support/host_test.h"

using namespace refhost;

namespace {

using Lines = std::vector<std::string>;

// The English beginnings of the bodies' texts, with the word a story uses for each.
const std::pair<const char*, const char*> kTextTags[] = {
    {"WARN-Remove loop", "send warning"},
    {"NOTE-Loop may", "note"},
    {"Returning fld dev", "returning"},
    {"WARN-Loop should", "warning"},
    {"Connect reference", "connect"},
    {"Trim will be scaled", "scale"},
    {"Set scale- Lo", "set low"},
    {"Set scale- Hi", "set high"},
    {"high - low = 0", "zero span"},
    {"Setting fld dev output to 4mA", "fix 4"},
    {"Setting fld dev output to 20mA", "fix 20"},
    {"Aborting method due", "last error"},
    {"Enter meter value", "enter"},
    {"Scaled output: %{low}", "question low"},
    {"Scaled output: %{high}", "question high"},
};

// The trace told as what the user and the device saw: prompts by their tag, commands, the
// assignments, the abort list, the error log and the start of every run.
Lines story(const Lines& trace) {
    Lines out;
    // However many "> " prefixes a trace line carries, all are removed first, so every call is
    // parsed in the same plain "Interface.Member(args)" form.
    for (std::string_view line : trace) {
        while (line.starts_with("> ")) line.remove_prefix(2);
        const auto dot = line.find('.'), paren = line.find('(');
        // Lines without a dot or a parenthesis, or whose first dot falls after the parenthesis,
        // are not interface calls and are skipped. For example, "Create(DDStringBuffer)#1" has no
        // dot at all.
        if (dot == std::string_view::npos || paren == std::string_view::npos || dot > paren) continue;
        // For "IDDBuiltins.Send(40, ...)", iface is "IDDBuiltins" and member is "Send": the text
        // between the dot and the opening parenthesis.
        const std::string_view iface = line.substr(0, dot), member = line.substr(dot + 1, paren - dot - 1);
        // An owned copy of the member name, so it can be joined with + into the story lines below.
        const std::string m(member);
        // Each method run, including an abort method started from inside another run, begins with
        // GetBuiltins. Its first quoted text is the method name, so the trace line in
        // WarningMessageTraceInFull becomes "run warning_message".
        if (iface == "IComponentModel" && member == "GetBuiltins") {
            out.push_back("run " + first_text(line));
        } else if (iface == "IDDErrorLog") {
            out.push_back("log " + first_text(line));
        } else if (iface != "IDDBuiltins") {
            continue;
        } else if (m == "Acknowledge" || m == "GetLocalVarValue" || m == "SelectFromList" || m == "PutMessage") {
            out.push_back(m + " " + tag(first_text(line), kTextTags));
        } else if (m == "Delay") {
            out.push_back(m + " " + args(line).substr(0, 1) + " " + tag(first_text(line), kTextTags));
        } else if (m == "Send") {
            out.push_back("Send " + args(line).substr(0, 2));
        } else if (m == "AssignFloat" || m == "DisplayResponseStatus" || m == "AddAbortMethod" ||
                   m == "RemoveAbortMethod" || m == "ProcessAbort" || (m.starts_with("Set") && m != "SetLocals")) {
            // These calls are kept with their full arguments. SetLocals is excluded because the
            // locals it carries are checked through script().shown instead.
            out.push_back(m + " " + args(line));
        }
    }
    return out;
}

// The four method names that SetUp registers as items before their bodies are loaded.
const char* const kStandardMethods[] = {"warning_message", "scaled_dac_trim", "return_to_normal",
                                        "leave_fixed_current_mode"};

// The fixture's host holds the four standard methods over a reference world, with an empty trace
// and every command accepted. Each test therefore sees only the calls made by its own runs.
class StandardMethods : public HostTest {
protected:
    // The order matters: classes are registered, the world gets its dynamic variables, the method
    // items are created, and only then are the bodies loaded over them. The trace is cleared last,
    // so none of the setup calls show up in a story.
    void SetUp() override {
        check(host->register_classes());
        // This builds the dynamic_variables array through which the bodies reach
        // "pv.ANALOG_VALUE". RunTimeReferenceFailures replaces it with broken variants.
        world.dynamicVariables();
        for (const char* name : kStandardMethods) method(from_utf8(name));
        loadMethodsOverWorld(*host);
        host->script().every = Response{};  // every command accepted unless a case says otherwise
        host->clear_trace();
    }
    void TearDown() override {
        // The pointer refers to host->builtins(), so it is dropped before the base class tears the
        // host down.
        builtins = nullptr;
        HostTest::TearDown();
    }

    // Registers a method item under the given name: an ItemRef of KindMethod names it, its entry
    // is appended to the host's items, and the name index is pointed at this item.
    void method(std::u16string_view name) {
        auto item = make_com<Method>(*host);
        auto ref = make_com<ItemRef>(*host);
        ref->name = Bstr(name);
        ref->kind = KindMethod;
        item->ref = ComPtr<IDDItemRef>(ref.get());
        host->items().entries.emplace_back(item->entry());
        host->items().unindex(KindMethod, name);  // the latest registration of a name wins here
        host->items().index(*item);
    }

    // The builtins pointer is refreshed on every run, so tests can read or set state such as
    // abort_on or aborted on the object the run uses. With in_abort set, the body runs as an abort
    // method would.
    HRESULT run(std::u16string_view name, bool in_abort = false) {
        builtins = ComPtr<Builtins>(&host->builtins());
        return host->run_method(name, in_abort);
    }
    Script& script() { return host->script(); }
    // The story of everything traced since the last clear_trace.
    Lines told() const { return story(host->trace()); }

    ReferenceWorld world{*host};
    ComPtr<Builtins> builtins;
};

// What a full run of scaled_dac_trim tells when every answer is the first and every
// command is accepted.
const Lines kScaledTrimOpening = {
    "run scaled_dac_trim",
    "SetDeviceStatusAction 255, 0",
    "SetXmtrDeviceStatusAction 255, 0",
    "SetAllResponseCodesAction 0",
    "SetXmtrAllResponseCodesAction 0",
    "Acknowledge warning",
    "AddAbortMethod \"return_to_normal\"",
    "SelectFromList scale",
    "Acknowledge connect",
};
// The 4 mA step. The output is fixed with command 40, and return_to_normal is then swapped for
// leave_fixed_current_mode as the abort method. The meter reading is sent with command 45; with
// default answers it stays at 4, so the same value is assigned twice.
const Lines kLowPoint = {
    "Acknowledge fix 4",
    "AssignFloat \"pv.ANALOG_VALUE\", 4",
    "Send 40",
    "RemoveAbortMethod \"return_to_normal\"",
    "AddAbortMethod \"leave_fixed_current_mode\"",
    "GetLocalVarValue enter",
    "AssignFloat \"pv.ANALOG_VALUE\", 4",
    "Send 45",
    "SelectFromList question low",
};
// The 20 mA step is the same with command 46, but it has no swap because leave_fixed_current_mode
// stays registered. Its closing ProcessAbort is what starts that abort method in a clean run.
const Lines kHighPoint = {
    "Acknowledge fix 20",
    "AssignFloat \"pv.ANALOG_VALUE\", 20",
    "Send 40",
    "GetLocalVarValue enter",
    "AssignFloat \"pv.ANALOG_VALUE\", 20",
    "Send 46",
    "SelectFromList question high",
    "ProcessAbort ",
};
// The return to normal output: the analog value is set to 0 and the response and status actions
// are reset. After one delay and one accepted command 40, the note is shown.
const Lines kLeaveFixedCurrentMode = {
    "run leave_fixed_current_mode",
    "AssignFloat \"pv.ANALOG_VALUE\", 0",
    "SetAllResponseCodesAction 0",
    "SetXmtrAllResponseCodesAction 0",
    "SetDeviceStatusAction 255, 0",
    "SetXmtrDeviceStatusAction 255, 0",
    "Delay 3 returning",
    "Send 40",
    "Acknowledge note",
};

// Every method runs once on default answers with every command accepted. Each story must match
// exactly, and no run may run out of scripted answers.
TEST_F(StandardMethods, CleanRuns) {
    struct Case {
        const char16_t* method;
        Lines story;
    };
    // The scaled trim story ends with the whole leave_fixed_current_mode run, because the
    // ProcessAbort at the end of kHighPoint runs the registered abort method.
    const Case cases[] = {
        {u"warning_message", {"run warning_message", "Acknowledge send warning"}},
        {u"return_to_normal", {"run return_to_normal", "Acknowledge note"}},
        {u"leave_fixed_current_mode", kLeaveFixedCurrentMode},
        {u"scaled_dac_trim", joined({kScaledTrimOpening, kLowPoint, kHighPoint, kLeaveFixedCurrentMode})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(to_utf8(c.method));
        // The script is not reset between cases, so the trace is cleared and default_answers is
        // set again on each pass.
        host->clear_trace();
        script().default_answers = true;
        EXPECT_EQ(run(c.method), S_OK);
        EXPECT_EQ(told(), c.story);
        EXPECT_FALSE(script().exhausted);
    }
}

// The raw trace for one prompt. The full multi-language text goes to GetLocalizedString, and the
// buffer receives only the first section because no language is set. The locals are set before the
// Acknowledge, and Aborted is checked after it.
TEST_F(StandardMethods, WarningMessageTraceInFull) {
    script().answers = {Answer::ok()};
    ASSERT_EQ(run(u"warning_message"), S_OK);
    const std::string warning =
        "WARN-Remove loop from automatic control before sending. You may return loop to automatic control after "
        "sending.";
    const std::string text =
        warning +
        "|fr|ATTENTION- Sortir la boucle du mode automatique avant de transmettre.|de|WARNUNG-Vor Senden die "
        "automatische Steuerung abschalten. Nach Senden autom. Steuerg. ev. wieder einschalten.|kt|.b.WARN - "
        ".e.de-tawo sousinnsurumaeni ru-puno o-tokonntoro-ruwo kaizyositekudasai. sousinnwo syuuryousitara ru-puwo "
        "o-tokonntoro-runi modositekudasai.";
    EXPECT_EQ(host->trace(), (Lines{
                                 "Create(DDStringBuffer)#1",
                                 "IDDStringBuffer.Size(126)",
                                 "IComponentModel.GetBuiltins(DDMethod#2, \"warning_message\")",
                                 "IDDBuiltins.GetLocalizedString(\"" + text + "\")",
                                 "IDDStringBuffer.Value(\"" + warning + "\")",
                                 "IDDBuiltins.SetLocals(Collection)",
                                 "IDDStringBuffer.Value()",
                                 "IDDBuiltins.Acknowledge(\"" + warning + "\", VT_I2 0)",
                                 "IDDBuiltins.Aborted()",
                             }));
    // Exactly one prompt is shown, and its captured locals are the display buffer holding the
    // warning and slen1.
    ASSERT_EQ(script().shown.size(), 1u);
    EXPECT_EQ(script().shown[0].locals,
              (Lines{"disp_string1=DDStringBuffer \"" + warning + "\"", "slen1=VT_BYREF|VT_I4 125"}));
}

// The answers walk through a scale change in German: OK at the warning, "change" at the scale
// question, low 0, high 100, and "continue" at the re-asked question. The run is then aborted at
// the connect prompt.
TEST_F(StandardMethods, LocalsAtEveryPrompt) {
    script().language = "de";
    script().default_answers = true;
    script().answers = {
        Answer::ok(),      Answer::choose(1), Answer::enter(Variant::r4(0)), Answer::enter(Variant::r4(100)),
        Answer::choose(0), Answer::abort()};
    ASSERT_EQ(run(u"scaled_dac_trim"), S_OK);
    // Only retry, low, high and the two display strings differ between prompts. The status buffer,
    // tmp_av and both lengths stay the same throughout.
    const auto locals = [](const char* retry, const char* low, const char* high, const char* d1, const char* d2) {
        return Lines{std::string("retry=VT_BYREF|VT_I4 ") + retry,
                     "status=DDStringBuffer \"\"",
                     std::string("low=VT_BYREF|VT_R4 ") + low,
                     std::string("high=VT_BYREF|VT_R4 ") + high,
                     "tmp_av=VT_BYREF|VT_R4 0",
                     std::string("disp_string1=DDStringBuffer \"") + d1 + "\"",
                     std::string("disp_string2=DDStringBuffer \"") + d2 + "\"",
                     "slen1=VT_BYREF|VT_I4 60",
                     "slen2=VT_BYREF|VT_I4 60"};
    };
    // As traced: retry turns 1 after "change", and low reads 0 from the high prompt on. The
    // re-asked question reads 0 to 100 and its buffer still holds the %{low} and %{high}
    // placeholders. Retry is back at 0 at the connect prompt.
    const std::vector<std::pair<std::u16string, Lines>> expected = {
        {u"WARNUNG-Automat. Steuerg. sollte abgeschaltet werd",
         locals("0", "4", "20", "WARNUNG-Automat. Steuerg. sollte abgeschaltet werd", "")},
        {u"Abgleich skaliert von 4 bis 20",
         locals("0", "4", "20", "Abgleich skaliert von %{low} bis %{high}", "Weiter;Aendern")},
        {u"Skalierung best. unt. Wert", locals("1", "4", "20", "Skalierung best. unt. Wert", "Weiter;Aendern")},
        {u"Skalierung best. ob. Wert", locals("1", "0", "20", "Skalierung best. ob. Wert", "Weiter;Aendern")},
        {u"Abgleich skaliert von 0 bis 100",
         locals("1", "0", "100", "Abgleich skaliert von %{low} bis %{high}", "Weiter;Aendern")},
        {u"Referenzanzeige anschl.", locals("0", "0", "100", "Referenzanzeige anschl.", "Weiter;Aendern")},
    };
    // "At least", because the abort at the last prompt runs return_to_normal, which shows one more
    // prompt.
    ASSERT_GE(script().shown.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(script().shown[i].text, expected[i].first);
        EXPECT_EQ(script().shown[i].locals, expected[i].second);
    }
    // The abort at "Connect reference meter" runs return_to_normal, registered by then.
    EXPECT_EQ(told().back(), "Acknowledge HINWEIS- Autom. Steuerg ev. wieder einschalten");
}

TEST_F(StandardMethods, LeaveFixedCurrentModeLocalsAndPasses) {
    script().default_answers = true;
    // Command 40 is answered with code 16, code 16, then 0. The loop therefore sends three times,
    // showing the response status and delaying again after each refusal.
    script().respond(40, {16, 16, 0});
    ASSERT_EQ(run(u"leave_fixed_current_mode"), S_OK);
    EXPECT_EQ(told(), (Lines{"run leave_fixed_current_mode", "AssignFloat \"pv.ANALOG_VALUE\", 0",
                             "SetAllResponseCodesAction 0", "SetXmtrAllResponseCodesAction 0",
                             "SetDeviceStatusAction 255, 0", "SetXmtrDeviceStatusAction 255, 0", "Delay 3 returning",
                             "Send 40", "DisplayResponseStatus 40, 16", "Delay 3 returning", "Send 40",
                             "DisplayResponseStatus 40, 16", "Delay 3 returning", "Send 40", "Acknowledge note"}));
    ASSERT_FALSE(script().shown.empty());
    EXPECT_EQ(script().shown[0].locals, (Lines{"status=DDStringBuffer \"\"", "var_id=VT_BYREF|VT_ARRAY|VT_I4 [0]",
                                               "disp_string1=DDStringBuffer \"Returning fld dev to original output\"",
                                               "slen1=VT_BYREF|VT_I4 60"}));
    // The second notice sees the status the device left: response code 16.
    EXPECT_EQ(script().shown[2].locals[0], "status=DDStringBuffer \"\\x10\\x00\\x00\"");
}

// abort_on makes the n-th call of one builtin report an abort, and the tail shows what follows.
// Before the swap in kLowPoint, return_to_normal runs; from the meter prompt on,
// leave_fixed_current_mode runs. The single-method bodies stop with no abort method. For example,
// "fix 4" is the third Acknowledge, after the warning and connect, and "send 46" is the fourth
// Send, after 40, 45 and 40.
TEST_F(StandardMethods, AbortedAtEachBuiltinThatTestsForIt) {
    struct Case {
        const char* what;
        const char16_t* method;
        std::string member;  // the builtin whose n-th call aborts the run
        int nth;
        Lines tail;                         // the story from that builtin on
        std::initializer_list<BYTE> fix{};  // the answers to command 40
    };
    const Case cases[] = {
        {"warning", u"warning_message", "Acknowledge", 1, {"Acknowledge send warning"}},
        {"note", u"return_to_normal", "Acknowledge", 1, {"Acknowledge note"}},
        {"notice", u"leave_fixed_current_mode", "Delay", 1, {"Delay 3 returning"}},
        {"send", u"leave_fixed_current_mode", "Send", 1, {"Send 40"}},
        {"final note", u"leave_fixed_current_mode", "Acknowledge", 1, {"Acknowledge note"}},
        {"trim warning", u"scaled_dac_trim", "Acknowledge", 1, {"Acknowledge warning"}},
        {"scale",
         u"scaled_dac_trim",
         "SelectFromList",
         1,
         {"SelectFromList scale", "run return_to_normal", "Acknowledge note"}},
        {"connect",
         u"scaled_dac_trim",
         "Acknowledge",
         2,
         {"Acknowledge connect", "run return_to_normal", "Acknowledge note"}},
        {"fix 4",
         u"scaled_dac_trim",
         "Acknowledge",
         3,
         {"Acknowledge fix 4", "run return_to_normal", "Acknowledge note"}},
        {"send 40", u"scaled_dac_trim", "Send", 1, {"Send 40", "run return_to_normal", "Acknowledge note"}},
        {"enter", u"scaled_dac_trim", "GetLocalVarValue", 1,
         joined({{"GetLocalVarValue enter"}, kLeaveFixedCurrentMode})},
        {"send 45", u"scaled_dac_trim", "Send", 2, joined({{"Send 45"}, kLeaveFixedCurrentMode})},
        {"question", u"scaled_dac_trim", "SelectFromList", 2,
         joined({{"SelectFromList question low"}, kLeaveFixedCurrentMode})},
        {"fix 20", u"scaled_dac_trim", "Acknowledge", 4, joined({{"Acknowledge fix 20"}, kLeaveFixedCurrentMode})},
        {"send 46", u"scaled_dac_trim", "Send", 4, joined({{"Send 46"}, kLeaveFixedCurrentMode})},
        {"response text",
         u"leave_fixed_current_mode",
         "DisplayResponseStatus",
         1,
         {"DisplayResponseStatus 40, 16"},
         {16}},
        {"fix refused: text",
         u"scaled_dac_trim",
         "DisplayResponseStatus",
         1,
         {"DisplayResponseStatus 40, 7", "run return_to_normal", "Acknowledge note"},
         {7}},
        {"fix refused: note",
         u"scaled_dac_trim",
         "Delay",
         1,
         {"Delay 2 last error", "run return_to_normal", "Acknowledge note"},
         {7}},
        {"fix refused: abort",
         u"scaled_dac_trim",
         "ProcessAbort",
         1,
         {"ProcessAbort ", "run return_to_normal", "Acknowledge note"},
         {7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host->clear_trace();
        // The whole script is replaced so answers and responses from earlier cases do not carry
        // over. The "every" response and default_answers therefore have to be set again.
        script() = Script{};
        script().every = Response{};
        script().default_answers = true;
        // Set before run() so abort_on is placed on the builtins object this run will use.
        builtins = ComPtr<Builtins>(&host->builtins());
        builtins->abort_on = {c.member, c.nth};
        // Only the fix command gets special codes. For example, {7} refuses the first command 40,
        // which leads to the status, the last-error delay and ProcessAbort that the "fix refused"
        // cases abort at.
        script().respond(40, c.fix);
        ASSERT_EQ(run(c.method), S_OK);
        const Lines got = told();
        // The tail is compared from the first occurrence of its first line to the end of the
        // story.
        const auto at = std::find(got.begin(), got.end(), c.tail.front());
        ASSERT_NE(at, got.end());
        EXPECT_EQ(Lines(at, got.end()), c.tail);
    }
}

// Each case gives one command a sequence of response codes. Which abort method runs after a
// refusal depends on whether the swap has happened. For example, a refused 40 at 4 mA comes before
// the swap and runs return_to_normal, while a refused 45 or 46 runs leave_fixed_current_mode.
TEST_F(StandardMethods, ResponseCodesAtEachSend) {
    struct Case {
        const char* what;
        LONG command;
        std::initializer_list<BYTE> codes;
        Lines tail;
    };
    // A refusal that ends the trim shows the last error and then calls ProcessAbort.
    const Lines lastError = {"Delay 2 last error", "ProcessAbort "};
    const Case cases[] = {
        {"40 refused at 4 mA",
         40,
         {7},
         joined({{"Send 40", "DisplayResponseStatus 40, 7"}, lastError, {"run return_to_normal", "Acknowledge note"}})},
        {"45 too high",
         45,
         {3, 0},
         joined({{"Send 45", "DisplayResponseStatus 45, 3", "GetLocalVarValue enter",
                  "AssignFloat \"pv.ANALOG_VALUE\", 4", "Send 45", "SelectFromList question low"},
                 kHighPoint,
                 kLeaveFixedCurrentMode})},
        {"45 not in fixed current mode",
         45,
         {9},
         joined({{"Send 45", "DisplayResponseStatus 45, 9"}, lastError, kLeaveFixedCurrentMode})},
        {"46 too low",
         46,
         {4, 0},
         joined({{"Send 46", "DisplayResponseStatus 46, 4", "GetLocalVarValue enter",
                  "AssignFloat \"pv.ANALOG_VALUE\", 20", "Send 46", "SelectFromList question high", "ProcessAbort "},
                 kLeaveFixedCurrentMode})},
        {"46 refused",
         46,
         {16},
         joined({{"Send 46", "DisplayResponseStatus 46, 16"}, lastError, kLeaveFixedCurrentMode})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host->clear_trace();
        script() = Script{};
        script().every = Response{};
        script().default_answers = true;
        script().respond(c.command, c.codes);
        ASSERT_EQ(run(u"scaled_dac_trim"), S_OK);
        const Lines got = told();
        const auto at = std::find(got.begin(), got.end(), c.tail.front());
        ASSERT_NE(at, got.end());
        EXPECT_EQ(Lines(at, got.end()), c.tail);
    }
}

// As an abort method, a body ignores the aborted state: each body goes on to its end even when the
// builtins report an abort.
TEST_F(StandardMethods, RunAsAnAbortMethodGoesOnPastEveryAbort) {
    // Aborted from the start: every body runs to its end.
    script().default_answers = true;
    builtins = ComPtr<Builtins>(&host->builtins());
    builtins->aborted = true;
    ASSERT_EQ(host->run_method(u"warning_message", true), S_OK);
    EXPECT_EQ(told(), (Lines{"run warning_message", "Acknowledge send warning"}));

    // A device that keeps refusing: the return loop ends after its ten passes, then the note.
    host->clear_trace();
    // A standing response answers every command 40 with code 16, unlike respond's ordered list.
    // The loop gives up after ten sends and ten status displays, then shows the note.
    script().standing[40] = Response{16, 0};
    builtins = ComPtr<Builtins>(&host->builtins());
    builtins->aborted = true;
    ASSERT_EQ(host->run_method(u"leave_fixed_current_mode", true), S_OK);
    const Lines got = told();
    EXPECT_EQ(std::count(got.begin(), got.end(), "Send 40"), 10);
    EXPECT_EQ(std::count(got.begin(), got.end(), "DisplayResponseStatus 40, 16"), 10);
    EXPECT_EQ(got.back(), "Acknowledge note");

    // scaled_dac_trim whose fix is refused goes on with the swap and the loop.
    host->clear_trace();
    // The standing response is cleared so that the one-off {7} from respond decides the fix
    // command.
    script().standing.clear();
    script().respond(40, {7});
    builtins = ComPtr<Builtins>(&host->builtins());
    ASSERT_EQ(host->run_method(u"scaled_dac_trim", true), S_OK);
    const Lines trim = told();
    // With in_abort, ProcessAbort starts neither abort method, yet the swap of abort methods is
    // still made.
    EXPECT_EQ(std::count(trim.begin(), trim.end(), "run return_to_normal"), 0);
    EXPECT_EQ(std::count(trim.begin(), trim.end(), "run leave_fixed_current_mode"), 0);
    EXPECT_EQ(trim.back(), "ProcessAbort ");
    EXPECT_NE(std::find(trim.begin(), trim.end(), "RemoveAbortMethod \"return_to_normal\""), trim.end());
}

// Indexes outside the two list options are taken as an abort. In a normal run this starts
// return_to_normal, whose note uses the third OK. In abort mode, nothing follows the list.
TEST_F(StandardMethods, ListChoicesOutsideTheOptions) {
    struct Case {
        LONG index;
        bool in_abort;
        Lines tail;
    };
    const Case cases[] = {
        {2, false, {"SelectFromList scale", "run return_to_normal", "Acknowledge note"}},
        {-1, false, {"SelectFromList scale", "run return_to_normal", "Acknowledge note"}},
        {2, true, {"SelectFromList scale"}},
        {-5, true, {"SelectFromList scale"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.index) + (c.in_abort ? " in abort" : ""));
        host->clear_trace();
        script() = Script{};
        script().answers = {Answer::ok(), Answer::choose(c.index), Answer::ok()};
        ASSERT_EQ(run(u"scaled_dac_trim", c.in_abort), S_OK);
        const Lines got = told();
        const auto at = std::find(got.begin(), got.end(), c.tail.front());
        ASSERT_NE(at, got.end());
        EXPECT_EQ(Lines(at, got.end()), c.tail);
        EXPECT_FALSE(script().exhausted);
    }
}

TEST_F(StandardMethods, ScaleAndConversion) {
    struct Case {
        const char* what;
        float low, high, reading, sent;
    };
    const Case cases[] = {
        {"start scale", 4, 20, 4.02f, 4.02f}, {"0 to 100 at 0", 0, 100, 0, 4},    {"0 to 100 at 50", 0, 100, 50, 12},
        {"0 to 100 at 100", 0, 100, 100, 20}, {"100 to 0 at 25", 100, 0, 25, 16}, {"100 to 0 at 100", 100, 0, 100, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host->clear_trace();
        script() = Script{};
        script().every = Response{};
        script().default_answers = true;
        // The answers in order: the warning, "change", low, high, "continue", the connect prompt,
        // the fix-4 prompt, and the reading.
        script().answers = {Answer::ok(),
                            Answer::choose(1),
                            Answer::enter(Variant::r4(c.low)),
                            Answer::enter(Variant::r4(c.high)),
                            Answer::choose(0),
                            Answer::ok(),
                            Answer::ok(),
                            Answer::enter(Variant::r4(c.reading))};
        ASSERT_EQ(run(u"scaled_dac_trim"), S_OK);
        const Lines got = told();
        const auto send45 = std::find(got.begin(), got.end(), "Send 45");
        ASSERT_NE(send45, got.end());
        // The AssignFloat just before "Send 45" carries the converted value, which is read after
        // the last ", ".
        const std::string assigned = *(send45 - 1);
        const float value = std::stof(assigned.substr(assigned.rfind(", ") + 2));
        EXPECT_NEAR(value, c.sent, 1e-4f) << assigned;
    }
}

// With low and high both 5 the span is zero: a note is shown and both values are asked again. The
// reversed pair 7 and 3 is accepted, and the abort at the re-asked question runs return_to_normal.
TEST_F(StandardMethods, ZeroSpanAsksBothValuesAgain) {
    script().default_answers = true;
    script().answers = {Answer::ok(),
                        Answer::choose(1),
                        Answer::enter(Variant::r4(5)),
                        Answer::enter(Variant::r4(5)),
                        Answer::ok(),
                        Answer::enter(Variant::r4(7)),
                        Answer::enter(Variant::r4(3)),
                        Answer::abort()};
    ASSERT_EQ(run(u"scaled_dac_trim"), S_OK);
    // The opening without its last two lines, because here the scale question is answered with
    // "change" and asked again.
    EXPECT_EQ(told(), joined({Lines(kScaledTrimOpening.begin(), kScaledTrimOpening.end() - 2),
                              {"SelectFromList scale", "GetLocalVarValue set low", "GetLocalVarValue set high",
                               "Acknowledge zero span", "GetLocalVarValue set low", "GetLocalVarValue set high",
                               "SelectFromList scale", "run return_to_normal", "Acknowledge note"}}));
    // The prompts in order: warning, scale, low, high, zero-span note, low, high. The eighth
    // prompt is the re-asked question.
    EXPECT_EQ(script().shown[7].text, u"Trim will be scaled from 7 to 3");
}

TEST_F(StandardMethods, ArithmeticFaultsEndTheRun) {
    struct Case {
        const char* what;
        std::vector<Answer> answers;
        HRESULT code;
        const char16_t* description;
    };
    // An infinite reading, or a span of 3e38 − (−3e38) = 6e38, is beyond the float range. Either
    // ends the run with the listed code and error info instead of S_OK.
    const float inf = std::numeric_limits<float>::infinity();
    const Case cases[] = {
        {"infinite reading",
         {Answer::ok(), Answer::choose(0), Answer::ok(), Answer::ok(), Answer::enter(Variant::r4(inf))},
         static_cast<HRESULT>(0x800A0006),
         u"Overflow"},
        {"infinite span",
         {Answer::ok(), Answer::choose(1), Answer::enter(Variant::r4(-3e38f)), Answer::enter(Variant::r4(3e38f))},
         static_cast<HRESULT>(0x800A0006),
         u"Overflow"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host->clear_trace();
        script() = Script{};
        script().every = Response{};
        // No default answers: the case's list covers every prompt up to the fault.
        script().answers = {c.answers.begin(), c.answers.end()};
        EXPECT_EQ(run(u"scaled_dac_trim"), c.code);
        Bstr source, description;
        GetErrorInfoText(source.put(), description.put());
        EXPECT_EQ(source.view(), u"Quorvane");
        EXPECT_EQ(description.view(), c.description);
        const Lines got = told();
        // A fault ends the run outright, so leave_fixed_current_mode never runs, although the swap
        // to it has already been made in the reading case.
        EXPECT_EQ(std::count(got.begin(), got.end(), "run leave_fixed_current_mode"), 0);
    }
}

// Each case gets a fresh host whose dynamic_variables cannot resolve "pv.ANALOG_VALUE". The run
// still returns S_OK, with the assignment aimed at "!Nothing!" and an error log line in every case
// but the first.
TEST_F(StandardMethods, RunTimeReferenceFailures) {
    struct Case {
        const char* what;
        std::function<void(ReferenceWorld&)> world;
        Lines logged;
    };
    const Case cases[] = {
        {"no element 1",
         [](ReferenceWorld& w) {
             w.array(u"dynamic_variables", {{2, u"pv"}});
         },
         {}},
        {"element 1 no collection",
         [](ReferenceWorld& w) {
             w.variable(u"plain");
             auto& a = w.array(u"dynamic_variables", {{1, u"plain"}});
             // Sets the kind of the reference held by the array's first entry to KindVariable, so
             // element 1 no longer names a collection.
             impl<ItemRef>(impl<ArrayElement>(impl<ArrayElementList>(a.elements)->entries[0])->reference)->kind =
                 KindVariable;
         },
         {R"(log 00\\\\03\\\\0702\\\\CMN7_2.DDL: 435, 63: reference must evaluate to collections)"}},
        {"no member",
         [](ReferenceWorld& w) {
             w.collection(u"c", {});
             w.array(u"dynamic_variables", {{1, u"c"}});
         },
         {R"(log 00\\\\03\\\\0702\\\\CMN7_2.DDL: 435, 69: reference evaluates to Nothing)"}},
        {"member no variable",
         [](ReferenceWorld& w) {
             w.collection(u"c", {{u"ANALOG_VALUE", u"c", KindCollection}});
             w.array(u"dynamic_variables", {{1, u"c"}});
         },
         {R"(log 00\\\\03\\\\0702\\\\CMN7_2.DDL: 435, 69: reference must evaluate to Variable)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Dropped before the host is replaced, because it points into the old host's builtins.
        builtins = nullptr;
        host = std::make_unique<Host>();
        check(host->register_classes());
        ReferenceWorld w(*host);
        c.world(w);
        // Only leave_fixed_current_mode is registered, since it is the only body run here.
        method(u"leave_fixed_current_mode");
        loadMethodsOverWorld(*host);
        host->script().every = Response{};
        host->script().default_answers = true;
        host->clear_trace();
        ASSERT_EQ(run(u"leave_fixed_current_mode"), S_OK);
        Lines expected = {"run leave_fixed_current_mode"};
        expected.insert(expected.end(), c.logged.begin(), c.logged.end());
        expected.push_back("AssignFloat \"!Nothing!\", 0");
        const Lines got = told();
        // Only the start of the story is compared: the run line, any log line, and the failed
        // assignment.
        EXPECT_EQ(Lines(got.begin(), got.begin() + std::ptrdiff_t(expected.size())), expected);
    }
}

// One answer covers only the warning. The next prompt finds the script empty, so the run fails
// with kScriptExhausted and the flag is set.
TEST_F(StandardMethods, AnExhaustedScriptFailsTheRun) {
    script().answers = {Answer::ok()};
    EXPECT_EQ(run(u"scaled_dac_trim"), kScriptExhausted);
    EXPECT_TRUE(script().exhausted);
}

// Computing a method's attributes traces its label, plus its help for the two methods that have
// one. The trace length checks that nothing else is read.
TEST_F(StandardMethods, AttributesOfTheFourMethods) {
    struct Case {
        const char16_t* name;
        const char16_t* label;
        bool help;
    };
    const Case cases[] = {
        {u"warning_message",
         u"Set loop to manual|fr|Mettre bcle en man|de|Kreis a.Hand nehm.|kt|ru-puwo manyuarunisimasu", false},
        {u"scaled_dac_trim", u"Scaled AO1 trim|de|Skal.AO1 Abgleich|fr|Ajust échelle mA1", true},
        {u"return_to_normal",
         u"Aborting return to normal|fr|Abandon retour norm|de|Abbruch Rückk. zu normal|kt|no-marumo-doni modosimasu",
         false},
        {u"leave_fixed_current_mode",
         u"Leaving fixed crnt mode|fr|Stie mde courant cst|de|Ende Fest-Stromausgang|kt|kotei dennryuumo-dowo "
         u"owarimasu",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(to_utf8(c.name));
        host->clear_trace();
        ASSERT_EQ(host->compute(KindMethod, c.name), S_OK);
        const Lines& trace = host->trace();
        ASSERT_EQ(trace.size(), c.help ? 2u : 1u);
        EXPECT_EQ(trace[0], "IDDMethod.Label(\"" + to_utf8(c.label) + "\")");
        if (c.help) {
            EXPECT_TRUE(trace[1].starts_with("IDDMethod.Help(\""));
        }
    }
}

}  // namespace
