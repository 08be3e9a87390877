// The sensor setup, API setup and auto zero methods run through the whole package on the
// reference host: each run told from the trace as the builtins it called, in order.
#include <gtest/gtest.h>

#include <algorithm>

#include "method_story.h"

using namespace refhost;

namespace {

using Lines = std::vector<std::string>;

// Each pair gives the beginning of a shown text and the word that stands for it in the told lines,
// as in "Acknowledge warning" or "SelectFromList sensor type".
const std::pair<const char*, const char*> kTags[] = {
    {"WARN-Loop should", "warning"},
    {"NOTE-Loop may", "loop note"},
    {"Aborting due to field device error", "device error"},
    {"Sensor type:", "sensor type"},
    {"Choose API Table Number:", "table"},
    {"Choose API Table Letter:", "letter"},
    {"Enter Thermal Expansion Coefficient", "coefficient"},
    {"Enter Reference Temperature", "reference temperature"},
    {"Do you want to enable API", "enable?"},
    {"Flow must be zero", "zero flow"},
    {"A problem was detected", "problem"},
    {"Calibration in Progress", "progress"},
    {"Auto Zero Failed", "failed"},
    {"Auto Zero Complete", "complete"},
};

class SensorSetupAutoZero : public MethodStoryTest {
protected:
    // The run told as the builtins it called, in order, with kTags applied to their texts.
    Lines told() const { return MethodStoryTest::told(kTags); }
    // The numbers of the commands sent, in order.
    std::vector<LONG> commands() {
        std::vector<LONG> out;
        // Every send counts, repeats included, so a read before and after a write gives {128, 129,
        // 128}.
        for (const Sent& sent : script().sent) out.push_back(sent.number);
        return out;
    }
    // The request of the last send of the command.
    Lines request(LONG number) {
        // Searches from the end, so a retried command gives its last request; a command never sent
        // gives an empty list.
        for (auto it = script().sent.rbegin(); it != script().sent.rend(); ++it)
            if (it->number == number) return it->request;
        return {};
    }
    // The device reports the zero in progress at its first `busy` replies to command 48.
    void busyFor(int busy) {
        // Twenty-five zero bytes with byte 5 set to 0x10, queued once per busy reply; busy 0
        // queues none.
        std::array<BYTE, 25> bytes{};
        bytes[5] = 0x10;
        script().more_status_queued.assign(std::size_t(busy), bytes);
    }
};

Lines tail(const Lines& got, std::size_t n) {
    // The last n lines; n is clamped to the size, so a longer expectation compares against the
    // whole list and fails on its content.
    return Lines(got.end() - std::ptrdiff_t(std::min(n, got.size())), got.end());
}

// Every sensor_setup_meth run begins with the status actions, a read with 128 and then the sensor
// type list.
const Lines kSensorSetup = {"run sensor_setup_meth", "status actions", "Send 128", "SelectFromList sensor type"};

// The zero's opening: the warning is acknowledged and the abort method registered before the
// zero-flow prompt, then device variable 0 is addressed and command 52 sent.
const Lines kAutoZeroOpening = {"run zdv_auto_zero",
                                "status actions",
                                "Acknowledge warning",
                                "AddAbortMethod abort_auto_zero",
                                "Acknowledge zero flow",
                                "IAssign transmitter_variable_code, 0",
                                "Send 52"};
// One pass of the zero loop: more status, command 179, three variable reads and a Delay 2 showing
// the progress text.
const Lines kPass = {"GetMoreStatus",  "SendCommand 179",           "VarId rt_zero",
                     "VarId rt_sigma", "VarId factory_zero_offset", "Delay 2 progress"};
// The loop ends on one more status read before the complete message and the loop note.
const Lines kCompleted = {"GetMoreStatus", "Acknowledge complete", "Acknowledge loop note"};
// abort_auto_zero on its own: command 184, then the loop note.
const Lines kStopped = {"run abort_auto_zero", "status actions", "Send 184", "Acknowledge loop note"};
// abort_send sends nothing; it only shows the loop note.
const Lines kAbortSend = {"run abort_send", "status actions", "Acknowledge loop note"};

// passes(3) is kPass three times over, 18 lines.
Lines passes(int n) {
    Lines out;
    for (int i = 0; i < n; ++i) out = joined({out, kPass});
    return out;
}

// api_setup's opening: the warning, abort_send registered, command 216, then the table list.
const Lines kApiOpening = {"run api_setup", "status actions",      "Acknowledge warning", "AddAbortMethod abort_send",
                           "Send 216",      "SelectFromList table"};

// What api_setup does after its table and its letter or coefficient, to the table code: the
// temperature unit, then the density unit.
Lines apiUnits(bool celsius, const char* density) {
    // For the Celsius tables the reference temperature is preset to 15 and asked before the three
    // sends; otherwise 60 is assigned after them, unasked. Each unit is written as the variable
    // code, 53, the code again in the _1 variable, 33 and 54.
    const Lines temperature = celsius ? Lines{"AssignInt transmitter_variable_code=1",
                                              "AssignInt temp_digital_units=32",
                                              "Send 53",
                                              "AssignFloat api_ref_temp, 15",
                                              "GetDevVarValue reference temperature api_ref_temp",
                                              "AssignInt transmitter_variable_code_1=1",
                                              "Send 33",
                                              "Send 54"}
                                      : Lines{"AssignInt transmitter_variable_code=1",
                                              "AssignInt temp_digital_units=33",
                                              "Send 53",
                                              "AssignInt transmitter_variable_code_1=1",
                                              "Send 33",
                                              "Send 54",
                                              "AssignFloat api_ref_temp, 60"};
    // The density unit follows, written the same way for device variable 3.
    return joined({temperature,
                   {"AssignInt transmitter_variable_code=3", std::string("AssignInt dens_digital_units=") + density,
                    "Send 53", "AssignInt transmitter_variable_code_1=3", "Send 33", "Send 54"}});
}

TEST_F(SensorSetupAutoZero, CleanRuns) {
    struct Case {
        const char* method;
        std::vector<Answer> answers;
        Lines tale;
    };
    // Choice 0 stores sens_type_code 1 and choice 1 stores 0. The first api_setup run answers the
    // warning, picks index 5 (table 54, unlettered), accepts the coefficient and the preset
    // temperature, and enables: code 100. The second picks table 23 and letter 2 for code 51,
    // takes the coefficient 0.00056 unasked, has no temperature prompt, and disables.
    const Case cases[] = {
        {"sensor_setup_meth",
         {Answer::choose(0)},
         joined({kSensorSetup, {"AssignInt sens_type_code=1", "Send 129", "Send 128"}})},
        {"sensor_setup_meth",
         {Answer::choose(1)},
         joined({kSensorSetup, {"AssignInt sens_type_code=0", "Send 129", "Send 128"}})},
        {"api_setup",
         {Answer::ok(), Answer::choose(5), Answer::ok(), Answer::ok(), Answer::choose(0)},
         joined({kApiOpening,
                 {"GetDevVarValue coefficient api_thermal_exp_coeff"},
                 apiUnits(true, "92"),
                 {"AssignInt api_ctl_table_type=100", "SelectFromList enable?", "AssignInt enable_api=1", "Send 217",
                  "Acknowledge loop note"}})},
        {"api_setup",
         {Answer::ok(), Answer::choose(2), Answer::choose(2), Answer::choose(1)},
         joined({kApiOpening,
                 {"SelectFromList letter", "FAssign api_thermal_exp_coeff, 0.00056"},
                 apiUnits(false, "90"),
                 {"AssignInt api_ctl_table_type=51", "SelectFromList enable?", "AssignInt enable_api=0", "Send 217",
                  "Acknowledge loop note"}})},
        {"zdv_auto_zero", {}, joined({kAutoZeroOpening, kPass, kCompleted})},
        {"abort_auto_zero", {}, kStopped},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        prepare(c.answers);
        ASSERT_EQ(run(c.method), S_OK);
        EXPECT_EQ(told(), c.tale);
        // A clean run must not leave the abort exit set.
        EXPECT_FALSE(script().run_end.abort_exit);
    }
}

TEST_F(SensorSetupAutoZero, SensorTypeCarriedByCommand129) {
    for (LONG choice : {0, 1}) {
        prepare({Answer::choose(choice)});
        ASSERT_EQ(run("sensor_setup_meth"), S_OK);
        EXPECT_EQ(commands(), (std::vector<LONG>{128, 129, 128}));
        const Lines sent = request(129);
        // The stored code is 1 minus the choice: choice 0 sends sens_type_code=1.
        EXPECT_NE(std::find(sent.begin(), sent.end(), "sens_type_code=" + std::to_string(1 - choice)), sent.end());
    }
}

// Each table with each of its letters: the code, the units and the reference temperature that
// command 217 carries, and the commands in their order.
TEST_F(SensorSetupAutoZero, ApiTablesAndLetters) {
    struct Table {
        const char* number;
        bool lettered;
        int codes[3];
        const char* temperatureUnit;
        const char* densityUnit;
        const char* referenceTemperature;
    };
    const Table tables[] = {
        {"5", true, {17, 18, 19}, "33", "104", "60"}, {"6", false, {36}, "33", "104", "60"},
        {"23", true, {49, 50, 51}, "33", "90", "60"}, {"24", false, {68}, "33", "90", "60"},
        {"53", true, {81, 82, 83}, "32", "92", "15"}, {"54", false, {100}, "32", "92", "15"},
    };
    for (LONG t = 0; t < LONG(std::size(tables)); ++t) {
        const Table& table = tables[t];
        for (LONG letter = 0; letter < (table.lettered ? 3 : 1); ++letter) {
            SCOPED_TRACE(std::string("table ") + table.number + " letter " + std::to_string(letter));
            // t is both the table's index and the list choice; the reference temperature prompt
            // comes only for t of 4 or more, the Celsius tables.
            std::vector<Answer> answers = {Answer::ok(), Answer::choose(t)};
            answers.push_back(table.lettered ? Answer::choose(letter) : Answer::enter(Variant::r4(0.25f)));
            if (t >= 4) answers.push_back(Answer::ok());  // the reference temperature as preset
            answers.push_back(Answer::choose(0));
            prepare(answers);
            ASSERT_EQ(run("api_setup"), S_OK);
            // Every table sends the same sequence: 216, two unit writes of 53, 33 and 54, then
            // 217.
            EXPECT_EQ(commands(), (std::vector<LONG>{216, 53, 33, 54, 53, 33, 54, 217}));
            const std::string code = std::to_string(table.codes[letter]);
            // Table 23 with letter 1, for example, sends code 50, coefficient 0.00056, reference
            // temperature 60 and temperature unit 33.
            EXPECT_EQ(request(217),
                      (Lines{"api_ctl_table_type=" + code,
                             std::string("api_thermal_exp_coeff=") + (table.lettered ? "0.00056" : "0.25"),
                             std::string("api_ref_temp=") + table.referenceTemperature,
                             std::string("temp_digital_units=") + table.temperatureUnit, "enable_api=1"}));
            const Lines got = told();
            EXPECT_NE(
                std::find(got.begin(), got.end(), std::string("AssignInt dens_digital_units=") + table.densityUnit),
                got.end());
        }
    }
}

TEST_F(SensorSetupAutoZero, ResponseCodes) {
    struct Case {
        const char* what;
        const char* method;
        std::vector<Answer> answers;
        LONG command;
        std::initializer_list<BYTE> codes;
        Lines tail;
        bool aborted;
    };
    // Each code answers one send of the command in turn. 129 answered 7 shows the status, waits,
    // calls ProcessAbort and sets the abort exit. 128 answered 16 twice ends like a clean run. 52
    // answered 7 then Fix and Retry (choice 1) sends 52 again and zeros; refused twice and then
    // Abort (choice 0), it ends with the note, no 184 and no abort exit.
    const Case cases[] = {
        {"129 refused: no second read",
         "sensor_setup_meth",
         {},
         129,
         {7},
         {"AssignInt sens_type_code=1", "Send 129", "DisplayResponseStatus 129, 7", "Delay 2 device error",
          "ProcessAbort"},
         true},
        {"128 refused both times: not looked at",
         "sensor_setup_meth",
         {},
         128,
         {16, 16},
         {"SelectFromList sensor type", "AssignInt sens_type_code=1", "Send 129", "Send 128"},
         false},
        {"217 refused: abort_send",
         "api_setup",
         {},
         217,
         {9},
         joined({{"AssignInt enable_api=1", "Send 217", "DisplayResponseStatus 217, 9", "Delay 2 device error",
                  "ProcessAbort"},
                 kAbortSend}),
         true},
        {"52 refused, Fix and Retry, then started",
         "zdv_auto_zero",
         {Answer::ok(), Answer::ok(), Answer::choose(1)},
         52,
         {7},
         joined({{"Send 52", "DisplayResponseStatus 52, 7", "SelectFromList problem", "Send 52"}, kPass, kCompleted}),
         false},
        {"52 refused twice, then Abort: no 184",
         "zdv_auto_zero",
         {Answer::ok(), Answer::ok(), Answer::choose(1), Answer::choose(0)},
         52,
         {16, 16},
         {"Send 52", "DisplayResponseStatus 52, 16", "SelectFromList problem", "Send 52",
          "DisplayResponseStatus 52, 16", "SelectFromList problem", "Acknowledge loop note"},
         false},
        {"184 refused: the note all the same", "abort_auto_zero", {}, 184, {16}, kStopped, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prepare(c.answers);
        script().respond(c.command, c.codes);
        ASSERT_EQ(run(c.method), S_OK);
        EXPECT_EQ(tail(told(), c.tail.size()), c.tail);
        EXPECT_EQ(bool(script().run_end.abort_exit), c.aborted);
    }
    // A retried command 52 addresses device variable 0 again.
    prepare({Answer::ok(), Answer::ok(), Answer::choose(1)});
    script().respond(52, {7});
    ASSERT_EQ(run("zdv_auto_zero"), S_OK);
    std::vector<Lines> requests;
    for (const Sent& sent : script().sent)
        if (sent.number == 52) requests.push_back(sent.request);
    // The retried request must again address device variable 0.
    EXPECT_EQ(requests, (std::vector<Lines>(2, Lines{"transmitter_variable_code=0"})));
}

TEST_F(SensorSetupAutoZero, ZeroProgressAndResult) {
    struct Case {
        const char* what;
        int busy;     // replies to command 48 that report the zero in progress
        BYTE result;  // byte 1 of the additional status
        Lines tail;   // after command 52
    };
    // Busy 2 gives three passes, two in progress and a last one. 0x3C is 0x04 with 0x08, 0x10 and
    // 0x20; 0x04 leads to the failure, and each of the other three shows a status of 8, 16 and 32
    // in turn. 0x38 has those three without 0x04 and ends complete, showing none.
    const Case cases[] = {
        {"in progress at the first two reads", 2, 0, joined({passes(3), kCompleted})},
        {"failure alone", 0, 0x04, joined({kPass, {"GetMoreStatus", "Acknowledge failed", "Acknowledge loop note"}})},
        {"failure with every cause", 0, 0x3C,
         joined({kPass,
                 {"GetMoreStatus", "DisplayXmtrStatus xmtr_specific_status_1, 8",
                  "DisplayXmtrStatus xmtr_specific_status_1, 16", "DisplayXmtrStatus xmtr_specific_status_1, 32",
                  "Acknowledge failed", "Acknowledge loop note"}})},
        {"causes without the failure", 0, 0x38, joined({kPass, kCompleted})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prepare();
        busyFor(c.busy);
        script().more_status[1] = c.result;
        ASSERT_EQ(run("zdv_auto_zero"), S_OK);
        EXPECT_EQ(told(), joined({kAutoZeroOpening, c.tail}));
    }
}

TEST_F(SensorSetupAutoZero, CompletionShowsTheValuesOfTheLastPass) {
    prepare();
    ASSERT_EQ(run("zdv_auto_zero"), S_OK);
    const auto& trace = host->trace();
    const auto complete = std::find_if(trace.begin(), trace.end(), [](const std::string& line) {
        return line.starts_with("IDDBuiltins.Acknowledge(\"Auto Zero Complete");
    });
    ASSERT_NE(complete, trace.end());
    // The complete message's last argument is the array [1, 2, 3], the values of the last pass.
    EXPECT_TRUE(complete->ends_with("VT_BYREF|VT_ARRAY|VT_I4 [1, 2, 3])")) << *complete;
}

TEST_F(SensorSetupAutoZero, AbortAtEachAbortTest) {
    struct Case {
        const char* method;
        std::string member;  // the builtin whose n-th call aborts the run
        int nth;
        Lines abortMethod;  // what runs after it
        std::vector<Answer> answers{};
        LONG refused = 0;  // a command answered 16
        BYTE result = 0;   // byte 1 of the additional status
    };
    // Answers that reach the coefficient prompt: the warning, then table index 5.
    const std::vector<Answer> table54 = {Answer::ok(), Answer::choose(5)};
    // The nth call of member aborts the run, and the told lines split into those up to that call
    // and the abort method after it. An abort before AddAbortMethod runs nothing more: all of
    // sensor_setup_meth, and the first Acknowledge of api_setup and zdv_auto_zero.
    const Case cases[] = {
        {"sensor_setup_meth", "Send", 1, {}},
        {"sensor_setup_meth", "SelectFromList", 1, {}},
        {"sensor_setup_meth", "Send", 2, {}},
        {"sensor_setup_meth", "Send", 3, {}},
        {"sensor_setup_meth", "DisplayResponseStatus", 1, {}, {}, 129},
        {"sensor_setup_meth", "Delay", 1, {}, {}, 129},
        {"api_setup", "Acknowledge", 1, {}},
        {"api_setup", "Send", 1, kAbortSend},
        {"api_setup", "SelectFromList", 1, kAbortSend},
        {"api_setup", "SelectFromList", 2, kAbortSend},
        {"api_setup", "GetDevVarValue", 1, kAbortSend, table54},
        {"api_setup", "Send", 2, kAbortSend},
        {"api_setup", "GetDevVarValue", 2, kAbortSend, table54},
        {"api_setup", "Send", 7, kAbortSend},
        {"api_setup", "SelectFromList", 3, kAbortSend},
        {"api_setup", "Send", 8, kAbortSend},
        {"api_setup", "DisplayResponseStatus", 1, kAbortSend, {}, 217},
        {"api_setup", "Delay", 1, kAbortSend, {}, 217},
        {"api_setup", "Acknowledge", 2, kAbortSend},
        {"zdv_auto_zero", "Acknowledge", 1, {}},
        {"zdv_auto_zero", "Acknowledge", 2, kStopped},
        {"zdv_auto_zero", "Send", 1, kStopped},
        {"zdv_auto_zero", "DisplayResponseStatus", 1, kStopped, {}, 52},
        {"zdv_auto_zero", "SelectFromList", 1, kStopped, {}, 52},
        {"zdv_auto_zero", "GetMoreStatus", 1, kStopped},
        {"zdv_auto_zero", "SendCommand", 1, kStopped},
        {"zdv_auto_zero", "VarId", 1, kStopped},
        {"zdv_auto_zero", "VarId", 3, kStopped},
        {"zdv_auto_zero", "Delay", 1, kStopped},
        {"zdv_auto_zero", "GetMoreStatus", 2, kStopped},
        {"zdv_auto_zero", "DisplayXmtrStatus", 1, kStopped, {}, 0, 0x0C},
        {"zdv_auto_zero", "Acknowledge", 3, kStopped},
        {"zdv_auto_zero", "Acknowledge", 4, kStopped},
        {"abort_auto_zero", "Send", 1, {}},
        {"abort_auto_zero", "Acknowledge", 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + c.member + " " + std::to_string(c.nth));
        prepare(c.answers).abort_on = {c.member, c.nth};
        // A command answered 16 reaches DisplayResponseStatus, and result 0x0C (0x04 with 0x08)
        // reaches DisplayXmtrStatus.
        if (c.refused) script().respond(c.refused, {16});
        script().more_status[1] = c.result;
        ASSERT_EQ(run(c.method), S_OK);
        const Lines got = told();
        // Keeps before non-empty, so before.back() is valid.
        ASSERT_GT(got.size(), c.abortMethod.size());
        const Lines before(got.begin(), got.end() - std::ptrdiff_t(c.abortMethod.size()));
        EXPECT_EQ(tail(got, c.abortMethod.size()), c.abortMethod);
        EXPECT_TRUE(before.back().starts_with(c.member)) << before.back();
        EXPECT_EQ(
            std::count_if(before.begin(), before.end(), [&](const std::string& l) { return l.starts_with(c.member); }),
            c.nth);
        EXPECT_TRUE(script().run_end.abort_exit);
    }
}

TEST_F(SensorSetupAutoZero, RunAsAnAbortMethod) {
    struct Case {
        const char* what;
        const char* method;
        LONG refused;  // a command answered 16 every time
        int busy;
        Lines tail;
    };
    // Run as abort methods, no other method is started, which shows as one "run " line. A refused
    // 129 still reads again with 128 after ProcessAbort, and a zero that stays busy stops after
    // ten passes and gives its result.
    const Case cases[] = {
        {"a refused write still reads the data again",
         "sensor_setup_meth",
         129,
         0,
         {"Send 129", "DisplayResponseStatus 129, 16", "Delay 2 device error", "ProcessAbort", "Send 128"}},
        {"a refused configuration still ends with the note",
         "api_setup",
         217,
         0,
         {"Send 217", "DisplayResponseStatus 217, 16", "Delay 2 device error", "ProcessAbort",
          "Acknowledge loop note"}},
        {"a zero that never ends: ten passes, then the result", "zdv_auto_zero", 0, 1000,
         joined({{"Send 52"}, passes(10), kCompleted})},
        {"the zero stopped", "abort_auto_zero", 0, 0, kStopped},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prepare().aborted = true;
        // standing answers 16 to every send of that command.
        if (c.refused) script().standing[c.refused] = Response{16, 0};
        busyFor(c.busy);
        // Sets a five-second deadline on the run.
        script().deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        ASSERT_EQ(run(c.method, true), S_OK);
        const Lines got = told();
        EXPECT_EQ(tail(got, c.tail.size()), c.tail);
        EXPECT_EQ(std::count_if(got.begin(), got.end(), [](const std::string& l) { return l.starts_with("run "); }), 1);
    }
}

TEST_F(SensorSetupAutoZero, ANeverEndingZeroEndsAtTheUsersAbort) {
    // The fifth Delay aborts, so five passes run before abort_auto_zero.
    prepare().abort_on = {"Delay", 5};
    busyFor(1000);
    ASSERT_EQ(run("zdv_auto_zero"), S_OK);
    EXPECT_EQ(told(), joined({kAutoZeroOpening, passes(5), kStopped}));
}

TEST_F(SensorSetupAutoZero, ListChoicesOutsideTheOptions) {
    struct Case {
        const char* method;
        const char* list;  // the beginning of the list answered outside its options; the others: the first
        LONG index;
        bool in_abort;
        Lines tail;
    };
    // A sensor type of 2 or -1 ends the run after the list with nothing assigned, in either mode.
    // An out-of-range table, letter or enable choice runs abort_send, and a problem choice of 2
    // runs abort_auto_zero. In abort mode, -1 ends the run at the list; table type 17 there is
    // table 5, letter 0.
    const Case cases[] = {
        {"sensor_setup_meth", "Sensor type", 2, false, kSensorSetup},
        {"sensor_setup_meth", "Sensor type", -1, false, kSensorSetup},
        {"sensor_setup_meth", "Sensor type", 2, true, kSensorSetup},
        {"api_setup", "Choose API Table Number", 6, false, joined({kApiOpening, kAbortSend})},
        {"api_setup", "Choose API Table Letter", 3, false, joined({{"SelectFromList letter"}, kAbortSend})},
        {"api_setup", "Do you want", 2, false, joined({{"SelectFromList enable?"}, kAbortSend})},
        {"api_setup", "Do you want", -1, true, {"AssignInt api_ctl_table_type=17", "SelectFromList enable?"}},
        {"zdv_auto_zero", "A problem", 2, false, joined({{"SelectFromList problem"}, kStopped})},
        {"zdv_auto_zero", "A problem", -1, true, {"DisplayResponseStatus 52, 16", "SelectFromList problem"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + std::to_string(c.index) + (c.in_abort ? " in abort" : ""));
        prepare().aborted = c.in_abort;
        // 52 is refused so that the problem list appears in the zero runs.
        script().respond(52, {16});
        // Lists that do not match c.list get std::nullopt, which the list comment takes as the
        // first option.
        script().ask = [&](const Shown& shown) -> std::optional<Answer> {
            if (shown.member == "SelectFromList" && shown.text.starts_with(from_utf8(c.list)))
                return Answer::choose(c.index);
            return std::nullopt;
        };
        ASSERT_EQ(run(c.method, c.in_abort), S_OK);
        EXPECT_EQ(tail(told(), c.tail.size()), c.tail);
    }
}

// The five references to the units of temperature and density, each failing each way: the
// site's message, "!Nothing!" assigned the unit, and command 53 sent all the same.
TEST_F(SensorSetupAutoZero, ApiUnitReferencesThatFail) {
    struct Site {
        int line, elementColumn, memberColumn;
        const char* unit;
    };
    struct Table {
        LONG choice;
        Site temperature, density;
    };
    // Choices 0, 2 and 4 are tables 5, 23 and 53, with the same units as ApiTablesAndLetters; the
    // two Fahrenheit tables share one temperature site.
    const Table tables[] = {
        {0, {313, 57, 61, "33"}, {333, 52, 56, "104"}},
        {2, {313, 57, 61, "33"}, {341, 52, 56, "90"}},
        {4, {293, 57, 61, "32"}, {348, 52, 56, "92"}},
    };
    // Each failure way at elements 1 and 3 of transmitter_variables logs one message per site,
    // temperature before density. The unit goes to !Nothing!, 53 is still sent, and the run still
    // ends with the note.
    for (Failing way : {Failing::NoElement, Failing::NotCollection, Failing::NoMember, Failing::NotVariable}) {
        for (const Table& t : tables) {
            SCOPED_TRACE(std::to_string(int(way)) + " table " + std::to_string(t.choice));
            overWorld({u"api_setup", u"abort_send"},
                      [&](ReferenceWorld& world) {
                          failingArray(world, u"transmitter_variables", {1, 3}, u"DIGITAL_UNITS", way);
                      },
                      {Answer::ok(), Answer::choose(t.choice)});
            ASSERT_EQ(run("api_setup"), S_OK);
            EXPECT_EQ(loggedMessages(*host),
                      joined({siteLog(t.temperature.line, t.temperature.elementColumn, t.temperature.memberColumn, way),
                              siteLog(t.density.line, t.density.elementColumn, t.density.memberColumn, way)}));
            const Lines got = told();
            for (const Site& site : {t.temperature, t.density}) {
                const auto at = std::find(got.begin(), got.end(), std::string("AssignInt !Nothing!=") + site.unit);
                ASSERT_NE(at, got.end());
                EXPECT_EQ(*(at + 1), "Send 53");
            }
            EXPECT_EQ(got.back(), "Acknowledge loop note");
        }
    }
}

TEST_F(SensorSetupAutoZero, Attributes) {
    struct Case {
        const char16_t* method;
        std::u16string label;
        std::u16string helpStart;
    };
    const Case cases[] = {
        {u"sensor_setup_meth", u"Sensor Selection|de|Sensor Auswahl|fr|Sélection capteur",
         u"This selection must be made"},
        {u"api_setup", u"API Setup|fr|Config API", u"This method will step the user"},
        {u"zdv_auto_zero", u"Perform auto zero|fr|Lancer l'auto-zéro|de|Auto Meßanf.drchf", u"Please refer to manual"},
        {u"abort_auto_zero", u"", u"Aborts Auto Zero operation"},
    };
    // Computing a method's attributes makes exactly two calls, the label and then the help;
    // abort_auto_zero's label is set to an empty string.
    for (const Case& c : cases) {
        SCOPED_TRACE(to_utf8(c.method));
        host->clear_trace();
        ASSERT_EQ(host->compute(KindMethod, c.method), S_OK);
        const Lines& trace = host->trace();
        ASSERT_EQ(trace.size(), 2u);
        EXPECT_EQ(trace[0], "IDDMethod.Label(\"" + to_utf8(c.label) + "\")");
        EXPECT_TRUE(trace[1].starts_with("IDDMethod.Help(\"" + to_utf8(c.helpStart))) << trace[1];
    }
}

}  // namespace
