// The notice, totalizer, batch and discrete methods run through the whole package on the
// reference host: each run told from the trace as the builtins it called, in order.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "method_story.h"
#include "refhost/builtins.h"
#include "shell/data_model.h"
#include "tests/support/package_test.h"

using namespace refhost;

namespace {

using Lines = std::vector<std::string>;

// The English beginnings of the notes, with the word a run's tale uses for each.
const std::pair<const char*, const char*> kNotes[] = {
    {"NOTE-Loop may", "note A"},
    {"NOTE-Send PV", "note P"},
    {"NOTE-Send SV", "note S"},
    {"NOTE-Send TV", "note T"},
    {"NOTE-Variables which", "note U"},
    {"NOTE-Send scaling method selection to the device prior to performing frequency output", "note C"},
    {"NOTE-Send scaling method selection to the device prior to performing frequency input", "note F"},
    {"NOTE-When selecting", "note L"},
};

// The builtins that an abort check follows.
const std::set<std::string> kChecked = {"Acknowledge",           "SelectFromList", "Delay", "Send",
                                        "DisplayResponseStatus", "ProcessAbort",   "VarId"};

// The tale of abort_send run as the abort method. Every aborted run below is expected to end with
// these lines.
const Lines kAbortSend = {"run abort_send", "status actions", "Acknowledge note A"};

// One pass of the review: it assigns action code x, sends command 150, looks up both variables'
// identifiers and shows them.
Lines reviewPass(int x) {
    return {"AssignInt discrete_action_code=" + std::to_string(x), "Send 150", "VarId discrete_action_code",
            "VarId discrete_assignment_code", "Acknowledge %0 is assigned to %1"};
}

// The review's whole tale for a number of passes, counted from 1. review(19) ends with the pass
// that assigns 19, which matches the held value in cleanRuns, and review(4) is the part before a
// refused fifth pass.
Lines review(int passes) {
    Lines out = {"run review_discrete_assignment_meth", "status actions"};
    // Each pass is joined onto the tale so far, and the result replaces it.
    for (int x = 1; x <= passes; ++x) out = joined({out, reviewPass(x)});
    return out;
}

// The tale of a state read. For example, read_do_2_state gives "AssignInt do_index=1", "Send 171",
// "VarId do2_state" and its prompt.
Lines state(const char* method, const char* index, const char* command, const char* variable, const char* prompt) {
    return {std::string("run ") + method,      "status actions",
            std::string("AssignInt ") + index, std::string("Send ") + command,
            std::string("VarId ") + variable,  std::string("Acknowledge ") + prompt};
}

// A clean run of each body: the user's answers, the tale and the values the host then holds.
struct CleanRun {
    // Passed to run and printed by SCOPED_TRACE.
    const char* method;
    // Consumed in order by the run's prompts, and CleanRuns expects all of them to be used.
    std::vector<Answer> answers;
    Lines tale;
    // Variable names with the LONG each must hold after the run, read from the lVal of
    // host->value.
    std::vector<std::pair<const char16_t*, LONG>> held;
};

// Built once as a function-local static and looped over by CleanRuns, RunAsAnAbortMethod and
// AbortChecksFollowTheCheckedBuiltins, so one entry here covers a method in all three.
const std::vector<CleanRun>& cleanRuns() {
    // Options are chosen by index, which need not equal the code assigned. In
    // write_discrete_assignment_meth, choose(1) gives discrete_action_code 2 and choose(6) gives
    // discrete_assignment_code 98, while batch_ctl_meth's choose(7) gives 7. The note methods show
    // no selection and take no answers.
    static const std::vector<CleanRun> runs = {
        {"abort_send", {}, {"run abort_send", "status actions", "Acknowledge note A"}, {}},
        {"must_send_pv", {}, {"run must_send_pv", "status actions", "Acknowledge note P"}, {}},
        {"must_send_sv", {}, {"run must_send_sv", "status actions", "Acknowledge note S"}, {}},
        {"must_send_tv",
         {},
         {"run must_send_tv", "AddAbortMethod abort_send", "status actions", "Acknowledge note T"},
         {}},
        {"must_send_event_var", {}, {"run must_send_event_var", "AddAbortMethod abort_send", "status actions"}, {}},
        {"must_send_units", {}, {"run must_send_units", "Acknowledge note U", "status actions"}, {}},
        {"must_send_scaling", {}, {"run must_send_scaling", "Acknowledge note C", "status actions"}, {}},
        {"must_send_fi_scaling", {}, {"run must_send_fi_scaling", "Acknowledge note F", "status actions"}, {}},
        {"must_send_fault_level", {}, {"run must_send_fault_level", "Acknowledge note L", "status actions"}, {}},
        {"start_total", {}, {"run start_total", "status actions", "AssignInt totctl=1", "Send 146"}, {{u"totctl", 1}}},
        {"stop_total", {}, {"run stop_total", "status actions", "AssignInt totctl=2", "Send 146"}, {{u"totctl", 2}}},
        {"reset_all_total",
         {},
         {"run reset_all_total", "status actions", "AssignInt totctl=4", "Send 146"},
         {{u"totctl", 4}}},
        {"reset_mass_total",
         {},
         {"run reset_mass_total", "status actions", "AssignInt totctl=8", "Send 146"},
         {{u"totctl", 8}}},
        {"reset_vol_total",
         {},
         {"run reset_vol_total", "status actions", "AssignInt totctl=16", "Send 146"},
         {{u"totctl", 16}}},
        {"batch_ctl_meth",
         {Answer::choose(7)},
         {"run batch_ctl_meth", "status actions", "SelectFromList Choose Batcher Action:", "AssignInt batch_ctl=7",
          "Send 224"},
         {{u"batch_ctl", 7}}},
        {"write_discrete_assignment_meth",
         {Answer::choose(1), Answer::choose(6)},
         {"run write_discrete_assignment_meth", "status actions",
          "SelectFromList Choose Action:", "AssignInt discrete_action_code=2",
          "SelectFromList Choose Discrete:", "AssignInt discrete_assignment_code=98", "Send 151"},
         {{u"discrete_action_code", 2}, {u"discrete_assignment_code", 98}}},
        {"read_discrete_assignment_meth",
         {Answer::choose(18), Answer::ok()},
         {"run read_discrete_assignment_meth", "status actions",
          "SelectFromList Choose Action:", "AssignInt discrete_action_code=19", "Send 150",
          "VarId discrete_action_code", "VarId discrete_assignment_code", "Acknowledge %0 is assigned to %1"},
         {{u"discrete_action_code", 19}}},
        {"review_discrete_assignment_meth", {}, review(19), {{u"discrete_action_code", 19}}},
        {"read_di_1_state",
         {},
         state("read_di_1_state", "di_index=0", "149", "di1_state", "Discrete Input is %0"),
         {{u"di_index", 0}}},
        {"read_di_2_state",
         {},
         state("read_di_2_state", "di_index=1", "149", "di2_state", "Discrete Input is %0"),
         {{u"di_index", 1}}},
        {"read_do_1_state",
         {},
         state("read_do_1_state", "do_index=0", "171", "do1_state", "Discrete Output is %0"),
         {{u"do_index", 0}}},
        {"read_do_2_state",
         {},
         state("read_do_2_state", "do_index=1", "171", "do2_state", "Discrete Output is %0"),
         {{u"do_index", 1}}},
        {"read_do_3_state",
         {},
         state("read_do_3_state", "do_index=2", "171", "do3_state", "Discrete Output is %0"),
         {{u"do_index", 2}}},
    };
    return runs;
}

// The fixture runs one method at a time on the host and reads back its trace. Each test calls
// prepare before every run, so no answers, responses or records carry from one run to the next.
class TotalizerBatchDiscrete : public PackageTest {
protected:
    void SetUp() override {
        PackageTest::SetUp();
        // Has the script learn commands from the host; on failure the ASSERT stops the test before
        // its body runs.
        ASSERT_EQ(script().learn_commands(*host), S_OK);
    }
    void TearDown() override {
        // Drops the fixture's reference to the host's Builtins before the base teardown, so it is
        // not released after the host is gone.
        builtins = nullptr;
        HostTest::TearDown();
    }

    // A fresh run: the user's answers (then the first option or ok), every command accepted
    // unless the case says otherwise; `abortMethods` stand in the run's abort list from the start.
    Builtins& prepare(const std::vector<Answer>& answers, std::initializer_list<const char16_t*> abortMethods = {}) {
        // Resets every piece of script state a previous run may have left: the trace, the answers,
        // the queued and standing responses, the response for every command, and the records of
        // shown prompts and sent commands.
        host->clear_trace();
        Script& s = script();
        // The answers are copied into the script, which the run consumes. default_answers supplies
        // the first option or ok once they run out.
        s.answers = {answers.begin(), answers.end()};
        s.default_answers = true;
        s.language = "en";
        s.queued.clear();
        s.standing.clear();
        s.every = Response{};
        s.shown.clear();
        s.sent.clear();
        // Wraps the host's Builtins so that tests can set aborted and abort_on on it through the
        // returned reference.
        builtins = ComPtr<Builtins>(&host->builtins());
        // Each name becomes an ItemRef of kind method in abort_methods before the run, as if it
        // were already registered.
        for (const char16_t* name : abortMethods) {
            auto ref = make_com<ItemRef>(*host);
            ref->name = Bstr(name);
            ref->kind = KindMethod;
            builtins->abort_methods.push_back(ref);
        }
        // Returned so that a caller can set a flag in the same expression, as in
        // prepare(...).aborted = true.
        return *builtins;
    }
    // in_abort runs the method as an abort method.
    HRESULT run(const char* method, bool in_abort = false) { return host->run_method(from_utf8(method), in_abort); }
    Script& script() { return host->script(); }
    // Turns the trace into the tale lines the tests compare, passing kNotes so that notes appear
    // by their short words.
    Lines told() const { return tale(host->trace(), kNotes); }
    // The tale from the first line that `from` is on.
    Lines toldFrom(const std::string& from) const {
        const Lines all = told();
        // Only the first equal line counts, and any later equal lines stay in the result.
        const auto at = std::find(all.begin(), all.end(), from);
        // A missing line gives a one-line tale naming it, for example "(no Send 149)", so a
        // failing EXPECT_EQ shows what was looked for instead of an empty list.
        return at == all.end() ? Lines{"(no " + from + ")"} : Lines(at, all.end());
    }

    // Holds the host's Builtins from prepare until the next prepare or teardown.
    ComPtr<Builtins> builtins;
};

TEST_F(TotalizerBatchDiscrete, CleanRuns) {
    for (const CleanRun& c : cleanRuns()) {
        SCOPED_TRACE(c.method);
        prepare(c.answers);
        ASSERT_EQ(run(c.method), S_OK);
        EXPECT_EQ(told(), c.tale);
        // A leftover answer means the run asked fewer questions than the case lists, which the
        // default answers would otherwise hide.
        EXPECT_TRUE(script().answers.empty());
        // Only the listed variables are checked: the read methods hold the index or action code
        // they assigned, not what the device returned.
        for (const auto& [variable, value] : c.held) EXPECT_EQ(host->value(variable).lVal, value) << to_utf8(variable);
    }
}

// Aborted from the start and running as an abort method, every body goes on to its end.
TEST_F(TotalizerBatchDiscrete, RunAsAnAbortMethod) {
    for (const CleanRun& c : cleanRuns()) {
        SCOPED_TRACE(c.method);
        // The abort flag is set before the run and abort_send is listed, yet the tale must equal
        // the clean one, so abort_send never appears.
        prepare(c.answers, {u"abort_send"}).aborted = true;
        ASSERT_EQ(run(c.method, true), S_OK);
        EXPECT_EQ(told(), c.tale);
    }
    // A refused state read goes on past its own abort and shows the state.
    prepare({}).aborted = false;
    script().respond(149, {9});
    ASSERT_EQ(run("read_di_2_state", true), S_OK);
    // Past ProcessAbort the body still looks up di2_state and shows it, which the runs outside
    // abort mode in NonZeroResponseCodes do not reach.
    EXPECT_EQ(toldFrom("Send 149"),
              (Lines{"Send 149", "DisplayResponseStatus 149, 9", "Delay 2 Aborting due to field device error",
                     "ProcessAbort", "VarId di2_state", "Acknowledge Discrete Input is %0"}));
}

// Abort checks follow each builtin that shows, asks, waits, sends, aborts or looks up a
// variable identifier, and no other call.
TEST_F(TotalizerBatchDiscrete, AbortChecksFollowTheCheckedBuiltins) {
    for (const CleanRun& c : cleanRuns()) {
        // Code 0 takes the accepted path. Code 6 takes the refusal path, which for the state reads
        // adds DisplayResponseStatus, Delay and ProcessAbort, so both branches are walked.
        for (BYTE code : {0, 6}) {
            SCOPED_TRACE(std::string(c.method) + " answered " + std::to_string(code));
            prepare(c.answers).aborted = false;
            // every answers each command with the same response, whatever the command.
            script().every = Response{code, 0};
            // Run as an abort method, so ProcessAbort on the refused path does not cut the trace
            // short.
            ASSERT_EQ(run(c.method, true), S_OK);
            std::string previous;
            // previous holds the last builtin seen. Each Aborted must come right after a checked
            // builtin, and each checked builtin must be followed by Aborted before any other
            // builtin.
            for (const std::string& line : host->trace()) {
                std::string member, args;
                // Lines that are not builtin calls are skipped, and AbortMethods calls are passed
                // over without becoming previous, so they may sit between a checked builtin and
                // its check.
                if (!builtin(line, member, args) || member == "AbortMethods") continue;
                if (member == "Aborted") {
                    EXPECT_TRUE(kChecked.contains(previous)) << "a check after " << previous;
                } else if (kChecked.contains(previous)) {
                    ADD_FAILURE() << "no check after " << previous << " before " << member;
                }
                previous = member;
            }
            // A checked builtin as the trace's last call would have no check after it.
            EXPECT_FALSE(kChecked.contains(previous)) << "no check after the last " << previous;
        }
    }
}

TEST_F(TotalizerBatchDiscrete, AbortedAtEachCheckedBuiltin) {
    struct Case {
        const char* method;
        std::string member;  // the builtin whose n-th call the user aborts at
        // Counts calls of member within the run, starting at 1.
        int nth;
        Lines tail;  // the tale from that call on
        // Empty by default, so every selection takes the first option.
        std::vector<Answer> answers{};
        // Pairs of command and code given to respond before the run. Aborts at
        // DisplayResponseStatus or Delay need a nonzero code, since those builtins are called only
        // on a refused send.
        std::initializer_list<std::pair<LONG, BYTE>> responses{};
    };
    // In the review, each pass calls VarId twice, so VarId 3 and 4 are the two lookups of the
    // second pass. Send 2 is the second pass's Send, right after it assigns 2, and Acknowledge 3
    // ends the whole third pass.
    const Case cases[] = {
        {"abort_send", "Acknowledge", 1, joined({{"Acknowledge note A"}, kAbortSend})},
        {"must_send_pv", "Acknowledge", 1, joined({{"Acknowledge note P"}, kAbortSend})},
        {"must_send_units", "Acknowledge", 1, joined({{"Acknowledge note U"}, kAbortSend})},
        {"must_send_fault_level", "Acknowledge", 1, joined({{"Acknowledge note L"}, kAbortSend})},
        {"start_total", "Send", 1, joined({{"Send 146"}, kAbortSend})},
        {"reset_vol_total",
         "DisplayResponseStatus",
         1,
         joined({{"DisplayResponseStatus 146, 16"}, kAbortSend}),
         {},
         {{146, 16}}},
        {"batch_ctl_meth", "SelectFromList", 1, joined({{"SelectFromList Choose Batcher Action:"}, kAbortSend})},
        {"batch_ctl_meth", "Send", 1, joined({{"Send 224"}, kAbortSend})},
        {"batch_ctl_meth",
         "DisplayResponseStatus",
         1,
         joined({{"DisplayResponseStatus 224, 2"}, kAbortSend}),
         {},
         {{224, 2}}},
        {"write_discrete_assignment_meth", "SelectFromList", 1,
         joined({{"SelectFromList Choose Action:"}, kAbortSend})},
        {"write_discrete_assignment_meth", "SelectFromList", 2,
         joined({{"SelectFromList Choose Discrete:"}, kAbortSend})},
        {"write_discrete_assignment_meth", "Send", 1, joined({{"Send 151"}, kAbortSend})},
        {"write_discrete_assignment_meth",
         "DisplayResponseStatus",
         1,
         joined({{"DisplayResponseStatus 151, 9"}, kAbortSend}),
         {},
         {{151, 9}}},
        {"read_discrete_assignment_meth", "SelectFromList", 1, joined({{"SelectFromList Choose Action:"}, kAbortSend})},
        {"read_discrete_assignment_meth", "Send", 1, joined({{"Send 150"}, kAbortSend})},
        {"read_discrete_assignment_meth",
         "DisplayResponseStatus",
         1,
         joined({{"DisplayResponseStatus 150, 8"}, kAbortSend}),
         {},
         {{150, 8}}},
        {"read_discrete_assignment_meth", "VarId", 1, joined({{"VarId discrete_action_code"}, kAbortSend})},
        {"read_discrete_assignment_meth", "VarId", 2, joined({{"VarId discrete_assignment_code"}, kAbortSend})},
        {"read_discrete_assignment_meth", "Acknowledge", 1, joined({{"Acknowledge %0 is assigned to %1"}, kAbortSend})},
        {"review_discrete_assignment_meth", "Send", 2,
         joined({{"AssignInt discrete_action_code=2", "Send 150"}, kAbortSend})},
        {"review_discrete_assignment_meth",
         "DisplayResponseStatus",
         1,
         joined({{"Send 150", "DisplayResponseStatus 150, 5"}, kAbortSend}),
         {},
         {{150, 5}}},
        {"review_discrete_assignment_meth", "VarId", 3, joined({{"VarId discrete_action_code"}, kAbortSend})},
        {"review_discrete_assignment_meth", "VarId", 4, joined({{"VarId discrete_assignment_code"}, kAbortSend})},
        {"review_discrete_assignment_meth", "Acknowledge", 3, joined({reviewPass(3), kAbortSend})},
        {"read_di_1_state", "Send", 1, joined({{"Send 149"}, kAbortSend})},
        {"read_do_2_state",
         "DisplayResponseStatus",
         1,
         joined({{"DisplayResponseStatus 171, 6"}, kAbortSend}),
         {},
         {{171, 6}}},
        {"read_do_2_state",
         "Delay",
         1,
         joined({{"Delay 2 Aborting due to field device error"}, kAbortSend}),
         {},
         {{171, 6}}},
        {"read_do_3_state", "VarId", 1, joined({{"VarId do3_state"}, kAbortSend})},
        {"read_di_2_state", "Acknowledge", 1, joined({{"Acknowledge Discrete Input is %0"}, kAbortSend})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " at " + c.member + " " + std::to_string(c.nth));
        // abort_on makes the named call the point of abort. abort_send is listed so the abort has
        // a method to run, and kAbortSend closes every expected tail.
        prepare(c.answers, {u"abort_send"}).abort_on = {c.member, c.nth};
        for (const auto& [command, code] : c.responses) script().respond(command, {code});
        ASSERT_EQ(run(c.method), S_OK);
        const Lines got = told();
        // Guards the iterator arithmetic below, which would start before begin if the tale were
        // shorter than the tail.
        ASSERT_GE(got.size(), c.tail.size());
        // Only the end of the tale is compared, from the aborted call on.
        EXPECT_EQ(Lines(got.end() - std::ptrdiff_t(c.tail.size()), got.end()), c.tail);
        // The exit looks the abort method up once more, after it has run.
        const auto& trace = host->trace();
        // Exactly one GetMethod lookup appears, and it is the final trace line, so nothing is
        // called after it.
        EXPECT_EQ(std::count_if(trace.begin(), trace.end(),
                                [](const std::string& l) { return l.starts_with("IKernel.GetMethod("); }),
                  1);
        EXPECT_TRUE(trace.back().starts_with("IKernel.GetMethod(")) << trace.back();
    }
}

TEST_F(TotalizerBatchDiscrete, MustSendTvRunsAbortSendWithItsOwnObj) {
    // The single answer aborts at the note's Acknowledge. prepare lists no abort method, so
    // abort_send runs only because must_send_tv registered it with AddAbortMethod.
    prepare({Answer::abort()});
    ASSERT_EQ(run("must_send_tv"), S_OK);
    EXPECT_EQ(told(), joined({{"run must_send_tv", "AddAbortMethod abort_send", "status actions", "Acknowledge note T"},
                              kAbortSend}));
    // Gathers the GetBuiltins lines: one for must_send_tv and one for abort_send run as its abort
    // method.
    Lines builtinsCalls;
    for (const std::string& line : host->trace())
        if (line.find("GetBuiltins(") != std::string::npos) builtinsCalls.push_back(line);
    ASSERT_EQ(builtinsCalls.size(), 2u);
    // Compares each line up to its first comma, that is, the call and its first argument, such as
    // "IComponentModel.GetBuiltins(DDMethod#2". The method name after the comma is ignored, so
    // both runs must be handed the same object.
    EXPECT_EQ(builtinsCalls[1].substr(0, builtinsCalls[1].find(',')),
              builtinsCalls[0].substr(0, builtinsCalls[0].find(',')));

    // must_send_event_var never reads the abort state, so it never runs abort_send itself.
    prepare({}).aborted = true;
    // aborted is set, yet the tale ends after status actions, with no abort_send run.
    ASSERT_EQ(run("must_send_event_var"), S_OK);
    EXPECT_EQ(told(), (Lines{"run must_send_event_var", "AddAbortMethod abort_send", "status actions"}));
}

TEST_F(TotalizerBatchDiscrete, NonZeroResponseCodes) {
    struct Case {
        const char* method;
        LONG command;
        // Each code is tried in a run of its own.
        std::vector<BYTE> codes;
        std::vector<Answer> answers;
        Lines after;  // the tale after the response text
    };
    // State reads answer a refusal with a notice, an abort and so a run of abort_send. The other
    // methods end right after showing the status.
    const Lines stateAbort = joined({{"Delay 2 Aborting due to field device error", "ProcessAbort"}, kAbortSend});
    const Case cases[] = {
        {"start_total", 146, {2, 5, 6, 16}, {}, {}},
        {"reset_mass_total", 146, {16}, {}, {}},
        {"batch_ctl_meth", 224, {2, 5, 6, 16}, {Answer::choose(0)}, {}},
        {"write_discrete_assignment_meth", 151, {2, 6, 7, 8, 9, 16}, {Answer::choose(0), Answer::choose(0)}, {}},
        {"read_discrete_assignment_meth", 150, {5, 6, 8, 16}, {Answer::choose(0)}, {}},
        {"review_discrete_assignment_meth", 150, {5, 6, 8, 16}, {}, {}},
        {"read_di_1_state", 149, {6, 9, 10, 16}, {}, stateAbort},
        {"read_do_1_state", 171, {6, 9, 16}, {}, stateAbort},
    };
    for (const Case& c : cases) {
        for (BYTE code : c.codes) {
            SCOPED_TRACE(std::string(c.method) + " answered " + std::to_string(code));
            // abort_send is listed, so an abort would show in the tale. For every case with an
            // empty after, the tale must end at DisplayResponseStatus.
            prepare(c.answers, {u"abort_send"});
            script().respond(c.command, {code});
            ASSERT_EQ(run(c.method), S_OK);
            const std::string send = "Send " + std::to_string(c.command);
            // For example "DisplayResponseStatus 149, 9".
            const std::string shown =
                "DisplayResponseStatus " + std::to_string(c.command) + ", " + std::to_string(code);
            EXPECT_EQ(toldFrom(send), joined({{send, shown}, c.after}));
            // The command defines the text shown.
            const auto text = std::find_if(script().shown.begin(), script().shown.end(),
                                           [](const Shown& s) { return s.member == "DisplayResponseStatus"; });
            ASSERT_NE(text, script().shown.end());
            EXPECT_FALSE(text->text.starts_with(u"Response code")) << to_utf8(text->text);
        }
    }
    // A review refused at its fifth pass shows four assignments, then the code, and stops.
    prepare({});
    // Four zero codes let four passes finish, and the fifth Send 150 gets 8.
    script().respond(150, {0, 0, 0, 0, 8});
    ASSERT_EQ(run("review_discrete_assignment_meth"), S_OK);
    // The fifth pass assigns 5, sends and shows the code, then stops with no VarId or Acknowledge.
    EXPECT_EQ(told(),
              joined({review(4), {"AssignInt discrete_action_code=5", "Send 150", "DisplayResponseStatus 150, 8"}}));
}

// Command 224 as the package defines it: the action code chosen in its request, and the
// device's refusal shown in the text that the command gives its code.
TEST_F(TotalizerBatchDiscrete, BatcherControlSendsItsCommand) {
    prepare({Answer::choose(4)});
    ASSERT_EQ(run("batch_ctl_meth"), S_OK);
    // choose(4) sends exactly one command, whose request carries batch_ctl=4. With code 0, nothing
    // follows the Send in the tale.
    ASSERT_EQ(script().sent.size(), 1u);
    EXPECT_EQ(script().sent[0].name, u"zdv_batcher_control");
    EXPECT_EQ(script().sent[0].request, Lines{"batch_ctl=4"});
    EXPECT_EQ(toldFrom("Send 224"), Lines{"Send 224"});

    prepare({Answer::choose(0)});
    // With code 5 the tale gains DisplayResponseStatus, and the last text shown is the one checked
    // below.
    script().respond(224, {5});
    ASSERT_EQ(run("batch_ctl_meth"), S_OK);
    EXPECT_EQ(toldFrom("Send 224"), (Lines{"Send 224", "DisplayResponseStatus 224, 5"}));
    EXPECT_EQ(script().shown.back().text, u"Too few data bytes received");
}

// A choice outside the options the body offers assigns nothing and sends nothing: the run
// leaves through its abort exit, or ends where it runs as an abort method.
TEST_F(TotalizerBatchDiscrete, ChoicesOutsideTheOptions) {
    struct Case {
        const char* method;
        std::vector<Answer> answers;
        std::string language;
        std::string select;  // the selection the choice was made at
        Lines assigned;      // the assignments before it
    };
    // Each index is -1 or one past the end of its list. The batch list has eight entries (0 to 7),
    // the action list twenty, the discrete list fifteen and the read list nineteen, as
    // WhatEachLanguageShows counts.
    const Case cases[] = {
        {"batch_ctl_meth", {Answer::choose(-1)}, "en", "SelectFromList Choose Batcher Action:", {}},
        {"batch_ctl_meth", {Answer::choose(8)}, "en", "SelectFromList Choose Batcher Action:", {}},
        // The French list ends in a separator: still eight options.
        {"batch_ctl_meth", {Answer::choose(8)}, "fr", "SelectFromList Choisir une commande du prédéterminateur:", {}},
        {"write_discrete_assignment_meth", {Answer::choose(20)}, "en", "SelectFromList Choose Action:", {}},
        {"write_discrete_assignment_meth", {Answer::choose(-1)}, "en", "SelectFromList Choose Action:", {}},
        {"write_discrete_assignment_meth",
         {Answer::choose(0), Answer::choose(15)},
         "en",
         "SelectFromList Choose Discrete:",
         {"AssignInt discrete_action_code=1"}},
        {"write_discrete_assignment_meth",
         {Answer::choose(0), Answer::choose(-1)},
         "de",
         "SelectFromList Auswahl Binär",
         {"AssignInt discrete_action_code=1"}},
        {"read_discrete_assignment_meth", {Answer::choose(19)}, "en", "SelectFromList Choose Action:", {}},
    };
    for (const Case& c : cases) {
        // Each case runs both normally and as an abort method.
        for (bool in_abort : {false, true}) {
            SCOPED_TRACE(std::string(c.method) + " " + c.language + (in_abort ? " in abort" : ""));
            prepare(c.answers, {u"abort_send"});
            script().language = c.language;
            ASSERT_EQ(run(c.method, in_abort), S_OK);
            // No command is sent, and only the AssignInt lines of the case appear, such as action
            // code 1 from a valid first choice when the second choice is out of range.
            EXPECT_TRUE(script().sent.empty());
            Lines assigned;
            for (const std::string& line : told())
                if (line.starts_with("AssignInt")) assigned.push_back(line);
            EXPECT_EQ(assigned, c.assigned);
            const Lines after = toldFrom(c.select);
            // As an abort method the run ends at the selection. Otherwise exactly the abort tale
            // follows, and its first line must be "run abort_send".
            if (in_abort) {
                EXPECT_EQ(after, Lines{c.select});
            } else {
                ASSERT_EQ(after.size(), 1 + kAbortSend.size());
                EXPECT_EQ(after[1], kAbortSend[0]);
            }
        }
    }
}

// The last entries of the lists and the codes their enumerations give them.
TEST_F(TotalizerBatchDiscrete, CodesOfTheChoices) {
    struct Case {
        const char* method;
        std::vector<Answer> answers;
        const char16_t* variable;
        LONG code;
    };
    // Index and code part near the end of the action list: choose(18) gives 19, but choose(19),
    // the last of twenty entries, gives 22. In the discrete list, choose(0) gives 251 and
    // choose(8) gives 105.
    const Case cases[] = {
        {"batch_ctl_meth", {Answer::choose(6)}, u"batch_ctl", 6},
        {"batch_ctl_meth", {Answer::choose(0)}, u"batch_ctl", 0},
        {"write_discrete_assignment_meth", {Answer::choose(19), Answer::choose(0)}, u"discrete_action_code", 22},
        {"write_discrete_assignment_meth", {Answer::choose(18), Answer::choose(0)}, u"discrete_action_code", 19},
        {"write_discrete_assignment_meth", {Answer::choose(0), Answer::choose(0)}, u"discrete_assignment_code", 251},
        {"write_discrete_assignment_meth", {Answer::choose(0), Answer::choose(5)}, u"discrete_assignment_code", 61},
        {"write_discrete_assignment_meth", {Answer::choose(0), Answer::choose(7)}, u"discrete_assignment_code", 99},
        {"write_discrete_assignment_meth", {Answer::choose(0), Answer::choose(8)}, u"discrete_assignment_code", 105},
        {"write_discrete_assignment_meth", {Answer::choose(0), Answer::choose(14)}, u"discrete_assignment_code", 111},
        {"read_discrete_assignment_meth", {Answer::choose(0)}, u"discrete_action_code", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + to_utf8(c.variable) + " " + std::to_string(c.code));
        prepare(c.answers);
        ASSERT_EQ(run(c.method), S_OK);
        EXPECT_EQ(host->value(c.variable).lVal, c.code);
        // The run must have sent a command, and the last one's request lines are searched for
        // "variable=code", such as "discrete_action_code=22".
        ASSERT_FALSE(script().sent.empty());
        // The request carries the code.
        const auto& request = script().sent.back().request;
        EXPECT_NE(std::find(request.begin(), request.end(), to_utf8(c.variable) + "=" + std::to_string(c.code)),
                  request.end());
    }
}

// Each prompt hands over every local of the body in its order, with its value at that moment.
TEST_F(TotalizerBatchDiscrete, LocalsAtEveryPrompt) {
    struct Case {
        const char* method;
        std::vector<Answer> answers;
        // Index into script().shown, counted from 0.
        std::size_t prompt;  // which prompt shown
        // Each local is written as "name=type value".
        Lines locals;
        std::initializer_list<std::pair<LONG, BYTE>> responses{};
    };
    // Values are those at the prompt, before its answer is stored. batch_ctl_meth's choice is
    // still 0 at its selection, though the answer is 3. The review's x is 3 at the third prompt,
    // in the third pass. read_do_1_state's status holds the code 6 in the first of its three
    // bytes.
    const Case cases[] = {
        {"must_send_pv",
         {},
         0,
         {"status=DDStringBuffer \"\"",
          "disp_string=DDStringBuffer \"NOTE-Send PV assignment before modifying range values.\"",
          "slen=VT_BYREF|VT_I4 120"}},
        {"batch_ctl_meth",
         {Answer::choose(3)},
         0,
         {"status=DDStringBuffer \"\"", "choice=VT_BYREF|VT_I4 0",
          "disp_string=DDStringBuffer \"Choose Batcher Action:\"",
          "disp_string1=DDStringBuffer \"Start Batch;Stop Batch;End Batch;Inhibit Batch;Resume Batch;Reset "
          "Batch;Inhibit Totalizer;Print Batch Ticket\"",
          "slen=VT_BYREF|VT_I4 100", "slen1=VT_BYREF|VT_I4 200"}},
        {"write_discrete_assignment_meth",
         {Answer::choose(1), Answer::choose(6)},
         1,
         {"status=DDStringBuffer \"\"", "actionChoice=VT_BYREF|VT_I4 2", "assignChoice=VT_BYREF|VT_I4 0",
          "disp_string=DDStringBuffer \"Choose Discrete:\"",
          "disp_string1=DDStringBuffer \"None;Discrete Event 1;Discrete Event 2;Discrete Event 3;Discrete Event "
          "4;Discrete Event 5;DI 1;DI 2;Batch Timeout;Batching;Batch End Warn;Batch Overrun;Batch Pump;Batch Pri "
          "Valve;Batch Sec Valve\"",
          "slen=VT_BYREF|VT_I4 400", "slen1=VT_BYREF|VT_I4 400"}},
        {"read_discrete_assignment_meth",
         {Answer::choose(4), Answer::ok()},
         1,
         {"status=DDStringBuffer \"\\x00\\x00\\x00\"", "var_id=VT_BYREF|VT_ARRAY|VT_I4 [1, 2]",
          "actionChoice=VT_BYREF|VT_I4 5", "assignChoice=VT_BYREF|VT_I4 0",
          "disp_string=DDStringBuffer \"%0 is assigned to %1\"",
          "disp_string1=DDStringBuffer \"Start Sensor "
          "Zero;Reset Mass Total;Reset Volume Total;Reset API Ref Vol;Reset All Totals;Reset ED Ref Vol;Reset ED Net "
          "Mass;Reset ED Net Vol;Start/Stop Totals;End Batch;Inhibit Batch;Inhibit Batch Tot;Reset Batch;Resume "
          "Batch;Start Batch;Stop Batch;Increment Preset;Increment ED Curve;Print Screen\"",
          "slen=VT_BYREF|VT_I4 400", "slen1=VT_BYREF|VT_I4 400"}},
        {"review_discrete_assignment_meth",
         {},
         2,
         {"status=DDStringBuffer \"\\x00\\x00\\x00\"", "actionChoice=VT_BYREF|VT_I4 0", "assignChoice=VT_BYREF|VT_I4 0",
          "var_id=VT_BYREF|VT_ARRAY|VT_I4 [1, 2]", "disp_string=DDStringBuffer \"%0 is assigned to %1\"",
          "disp_string1=DDStringBuffer \"\"", "slen=VT_BYREF|VT_I4 100", "slen1=VT_BYREF|VT_I4 100",
          "x=VT_BYREF|VT_I4 3"}},
        // The abort notice comes before the identifier is looked up.
        {"read_do_1_state",
         {},
         1,
         {"status=DDStringBuffer \"\\x06\\x00\\x00\"", "var_id=VT_BYREF|VT_ARRAY|VT_I4 [0]",
          "disp_string=DDStringBuffer \"Aborting due to field device error\"", "disp_string1=DDStringBuffer \"\"",
          "slen=VT_BYREF|VT_I4 100", "slen1=VT_BYREF|VT_I4 100"},
         {{171, 6}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        prepare(c.answers);
        for (const auto& [command, code] : c.responses) script().respond(command, {code});
        ASSERT_EQ(run(c.method), S_OK);
        ASSERT_GT(script().shown.size(), c.prompt);
        // Compared as whole lists, so order, names, types and values all count.
        EXPECT_EQ(script().shown[c.prompt].locals, c.locals);
    }
}

// What a user of each language sees: the same number of entries in every list, long lists
// kept whole, the prompts' placeholders filled with the variables' values.
TEST_F(TotalizerBatchDiscrete, WhatEachLanguageShows) {
    // Counts separators plus one, so "a;b" gives 2 and a trailing ';' adds one more.
    auto entries = [](const std::u16string& list) { return std::count(list.begin(), list.end(), u';') + 1; };
    for (const char* language : {"en", "fr", "de"}) {
        SCOPED_TRACE(language);
        prepare({Answer::choose(0), Answer::choose(0)});
        script().language = language;
        ASSERT_EQ(run("write_discrete_assignment_meth"), S_OK);
        ASSERT_EQ(script().shown.size(), 2u);
        // Twenty action options and fifteen discretes in every language.
        EXPECT_EQ(entries(script().shown[0].options), 20);
        EXPECT_EQ(entries(script().shown[1].options), 15);

        prepare({Answer::choose(0), Answer::ok()});
        script().language = language;
        ASSERT_EQ(run("read_discrete_assignment_meth"), S_OK);
        EXPECT_EQ(entries(script().shown[0].options), 19);
    }
    // The French write list is longer than its buffer and shown whole.
    prepare({Answer::choose(0), Answer::choose(0)});
    script().language = "fr";
    ASSERT_EQ(run("write_discrete_assignment_meth"), S_OK);
    // The list is 408 characters long and ends with its last two entries, so it is neither cut at
    // its buffer nor padded.
    EXPECT_EQ(script().shown[0].options.size(), 408u);
    EXPECT_TRUE(script().shown[0].options.ends_with(u"Imprimer l'écran;Interdire l'écoulement"));

    // The German source list keeps its leading blanks.
    prepare({Answer::choose(0), Answer::choose(0)});
    script().language = "de";
    ASSERT_EQ(run("write_discrete_assignment_meth"), S_OK);
    // The blank after "Ereignis 1;" survives, so entries are not trimmed.
    EXPECT_TRUE(script().shown[1].options.starts_with(u"Keine;Ereignis 1; Ereignis 2;"));

    // The result prompt shows the two variables' values by their labels.
    prepare({Answer::choose(1), Answer::ok()});
    // 98 is the code that choose(6) assigns, the list entry "DI 1". choose(1) gives action code 2.
    host->set_value(u"discrete_assignment_code", Variant::i4(98));
    ASSERT_EQ(run("read_discrete_assignment_meth"), S_OK);
    // The prompt reads "Reset mass total", while the option list says "Reset Mass Total", so the
    // placeholder is filled from the value's label, not from the list.
    EXPECT_EQ(script().shown.back().text, u"Reset mass total is assigned to DI 1");

    prepare({});
    script().language = "de";
    host->set_value(u"do2_state", Variant::i4(1));
    ASSERT_EQ(run("read_do_2_state"), S_OK);
    // do2_state set to 1 shows as "Ein" in the German prompt.
    EXPECT_EQ(script().shown.back().text, u"Binärausg ist Ein");
}

// The notes as the user reads them, with the letters their texts lack.
TEST_F(TotalizerBatchDiscrete, NotesInGerman) {
    struct Case {
        const char* method;
        const char16_t* note;
    };
    const Case cases[] = {
        {"abort_send", u"HINWEIS-Regelkreis evtl. auf Automatik zurckschalten"},
        {"must_send_units",
         u"Die Variablen werden solange in der vorherigen Einheit dargestellt, bis diese Einheit dem Gert bermittelt "
         u"wurde."},
        {"must_send_tv", u"HINWEIS-Vor Einstellung des Messbereiches Messvariable 3 zuweisen/senden."},
        // No German part: the English text.
        {"must_send_fault_level",
         u"NOTE-When selecting upscale or downscale, configure fault value before sending fault code to the device."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        prepare({});
        script().language = "de";
        ASSERT_EQ(run(c.method), S_OK);
        ASSERT_FALSE(script().shown.empty());
        // Only the first shown text is compared: the note each of these methods shows first.
        EXPECT_EQ(script().shown[0].text, c.note);
    }
}

// The road of a totalizer reset, call by call; the command that the host builds to send it
// left out.
TEST_F(TotalizerBatchDiscrete, TotalizerResetInFull) {
    // For code 0, the status buffer is created and sized to 3 before GetBuiltins, the four
    // status-action setters come before the assignment, and Send is followed by an abort check and
    // one read of the buffer's first byte.
    const Lines opening = {"Create(DDStringBuffer)#1",
                           "IDDStringBuffer.Size(3)",
                           "IComponentModel.GetBuiltins(DDMethod#2, \"reset_mass_total\")",
                           "IDDBuiltins.SetXmtrDeviceStatusAction(255, 0)",
                           "IDDBuiltins.SetXmtrAllResponseCodesAction(0)",
                           "IDDBuiltins.SetDeviceStatusAction(255, 0)",
                           "IDDBuiltins.SetAllResponseCodesAction(0)",
                           "IDDBuiltins.AssignInt(\"totctl\", 8)",
                           "IDDBuiltins.Send(146, DDStringBuffer#1)",
                           "IDDBuiltins.Aborted()",
                           "IDDStringBuffer.Char(0)"};
    // A refused send adds a second read of the first byte, DisplayResponseStatus with the code,
    // and another abort check.
    const Lines refused = {"IDDStringBuffer.Char(0)", "IDDBuiltins.DisplayResponseStatus(146, 16)",
                           "IDDBuiltins.Aborted()"};
    for (BYTE code : {0, 16}) {
        SCOPED_TRACE(int(code));
        prepare({});
        script().respond(146, {code});
        ASSERT_EQ(run("reset_mass_total"), S_OK);
        Lines calls;
        // Lines beginning with "> " are dropped, and all other lines are compared in order.
        for (const std::string& line : host->trace())
            if (!line.starts_with("> ")) calls.push_back(line);
        EXPECT_EQ(calls, code ? joined({opening, refused}) : opening);
    }
}

TEST_F(TotalizerBatchDiscrete, Attributes) {
    struct Case {
        const char* method;
        std::string label;
        std::string help;  // its English part; empty for none
    };
    // Shared English helps: the three resets use one, the two inputs another, and the three
    // outputs a third.
    const std::string resetHelp = "Resets internal totalizers.";
    const std::string inputHelp = "Reads the state of the Discrete Input.";
    const std::string outputHelp = "Reads the state of the Discrete Output.";
    const Case cases[] = {
        {"abort_send", "", ""},
        {"must_send_pv", "", ""},
        {"must_send_sv", "", ""},
        {"must_send_tv", "", ""},
        {"must_send_event_var", "", ""},
        {"must_send_units", "", ""},
        {"must_send_scaling", "", ""},
        {"must_send_fi_scaling", "", ""},
        {"must_send_fault_level", "", ""},
        {"start_total", "Start totalizer|de|Zähler starten|fr|Activer comptage",
         "Enables the internal totalizers to begin counting."},
        {"stop_total", "Stop totalizer|de|Zähler stoppen|fr|Arrêter comptage",
         "Prevents the internal totalizers from counting."},
        {"reset_all_total", "Reset all totals|de|Zurücksetzen aller Zähler|fr|RAZ tous totaux", resetHelp},
        {"reset_mass_total", "Reset mass total|de|Zurücksetzen Massezähler|fr|RAZ total masse", resetHelp},
        {"reset_vol_total", "Reset volume total|de|ZurücksetzenVolumenzähler|fr|RAZ total volume", resetHelp},
        {"batch_ctl_meth", "Batcher cntrl|fr|Options prédé|de|Batch cntrl",
         "Allows the user to start, stop, end, inhibit, reset or resume a batch.  Also allows user to print batch "
         "ticket or inhibit batch totalizers."},
        {"write_discrete_assignment_meth", "Assign Discretes|fr|Source commande TOR|de|Zuweisung Binär",
         "Assigns a discrete to an action.  Select none for no discrete assignment."},
        {"read_discrete_assignment_meth", "Read Action Assign|fr|Visu commande TOR|de|Lese Aktion Zuweis",
         "For a selected discrete action, reports the associated discrete assignment."},
        {"review_discrete_assignment_meth", "Action Assignments|fr|Commandes TOR|de|Zuweisungen Aktion",
         "Cycles through the discrete actions and reports the associated discrete assignments."},
        {"read_di_1_state", "Read Discrete In|fr|Visu entrée TOR|de|Lesen Binäreingang", inputHelp},
        {"read_di_2_state", "Read DI 2|fr|Visu entrée TOR 2|de|Lesen DI 2", inputHelp},
        {"read_do_1_state", "Read DO 1|fr|Visu sortie TOR 1|de|Lese DO 1", outputHelp},
        {"read_do_2_state", "Read DO 2|fr|Visu sortie TOR 2|de|Lese DO 2", outputHelp},
        {"read_do_3_state", "Read DO 3|fr|Visu sortie TOR 3|de|Lese DO 3", outputHelp},
    };
    std::map<std::string, std::string> helps;  // English part -> whole text
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        host->clear_trace();
        // For a method, compute is expected to record its Label call and, when it has a help, its
        // Help call, and nothing else.
        ASSERT_EQ(host->compute(KindMethod, from_utf8(c.method)), S_OK);
        const Lines& trace = host->trace();
        // The methods with no help, the notes and abort_send, give one line and an empty label.
        ASSERT_EQ(trace.size(), c.help.empty() ? 1u : 2u);
        EXPECT_EQ(trace[0], "IDDMethod.Label(\"" + c.label + "\")");
        if (c.help.empty()) continue;
        // The help must go on past its English part with a '|', so every help here has at least
        // one other language.
        EXPECT_TRUE(trace[1].starts_with("IDDMethod.Help(\"" + c.help + "|")) << trace[1];
        // Methods that share a help share all of its languages.
        const auto [at, first] = helps.try_emplace(c.help, trace[1]);
        EXPECT_EQ(at->second, trace[1]);
    }
}

}  // namespace
