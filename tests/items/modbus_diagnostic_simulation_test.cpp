// The Modbus register, diagnostic action and simulation methods run through the whole package on the
// reference host: each run told from the trace as the builtins it called, in order.
#include <gtest/gtest.h>

#include <algorithm>

#include "method_story.h"

using namespace refhost;

namespace {

using Lines = std::vector<std::string>;

// Runs the package's Modbus register read and write, diagnostic action and three simulation
// methods on the reference host, and checks each run as a story of the builtins it called. Each
// test gives the user's answers through prepare, optionally sets how the device replies through
// respond or on_send, calls run, and then compares told() against line lists built with joined.
// The table maps prompt text beginnings to the short words the stories use. tag takes the first
// beginning that fits, so "Coil Value is" must come before "Coil Value", and the catch-all "Enter
// " must stay after every more specific "Enter …" beginning.
const std::pair<const char*, const char*> kTags[] = {
    {"Selection for data type", "type?"},
    {"Enter Coil Number", "coil number?"},
    {"Enter Register Number", "register number?"},
    {"Coil Value is", "coil is"},
    {"Coil Value", "coil state?"},
    {"Enter Unsigned 16 Value", "u16?"},
    {"Enter Unsigned 32 Value", "u32?"},
    {"Enter Floating Point Value", "float?"},
    {"Unsigned 16 Value is", "u16 is"},
    {"Unsigned 32 Value is", "u32 is"},
    {"Floating Point Value is", "float is"},
    {"Selection for diagnostic action", "action?"},
    {"Action code was performed", "performed"},
    {"Select the Simulation Mode", "mode?"},
    {"Simulation Mode is", "mode is"},
    {"Enter ", "value?"},
};

// The result that run returns in the cases named for overflow, where an entered number or value is
// out of range. In those cases the story stops at the entry, and the type list does not come back.
constexpr HRESULT kOverflow = static_cast<HRESULT>(0x800A0006);

// Fixture for these methods. It binds told to this file's tag table, reads the keys of the last
// prompt's locals, and turns off default answers so that a run uses only the answers a case lists.
class ModbusDiagnostic : public MethodStoryTest {
protected:
    Lines told() const { return MethodStoryTest::told(kTags); }
    // The keys of the locals handed over with the last prompt, in order.
    Lines localKeys() const {
        // Each local reads "key=type value", so the text before the first '=' is the key. A local
        // without '=' is kept whole. shown.back() needs at least one prompt to have been shown.
        Lines out;
        for (const std::string& l : script().shown.back().locals) out.push_back(l.substr(0, l.find('=')));
        return out;
    }
    // A const overload, so const helpers such as localKeys can reach the script. The using
    // declaration keeps the base's non-const script visible, because declaring a script here would
    // otherwise hide it.
    const Script& script() const { return host->script(); }
    using MethodStoryTest::script;
    // A fresh run that answers only what the case gives: a loop past it fails, not hangs.
    Builtins& prepare(const std::vector<Answer>& answers) {
        // The base prepare sets up the fresh run with its fallback of the first option or ok.
        // Clearing default_answers afterwards removes that fallback for this run only.
        Builtins& b = MethodStoryTest::prepare(answers);
        script().default_answers = false;
        return b;
    }
};

// The data type list opens every register run and comes back after each finished pass. Choosing
// index 4 in it ends the run.
const Lines kTypeSelection = {"SelectFromList type?"};

// ---------------------------------------------------------------------------------------
// Modbus registers: one pass of each data type, then Exit.

TEST_F(ModbusDiagnostic, ModbusPasses) {
    // what names the case in failure output. answers stop before the ok and the Exit that the loop
    // appends. pass is the story after the first type selection. result is S_OK unless an entry
    // overflows.
    struct Case {
        const char* what;
        const char* method;
        std::vector<Answer> answers;  // Exit follows
        Lines pass;                   // after the selection
        HRESULT result = S_OK;
    };
    // Builds one finished pass: the number prompt, the assignments of number and type code, the
    // value lines, then the command, reads of the value variable and exception code, and the
    // tagged result message. For example, "read coil 12" gives "GetLocalVarValue coil number?",
    // "IAssign varCoil_Number, 12", "IAssign varMODBUS_Data_Type_Code, 1", "Send 162", "VarId
    // varCoil_Value", "VarId varException_Code", "Acknowledge coil is".
    const auto pass = [](const char* prompt, const char* number, const char* code, Lines value, const char* command,
                         const char* variable, const char* shown) {
        // The number is assigned to varCoil_Number for every data type, not only for coils, as the
        // register cases below show.
        return joined({{std::string("GetLocalVarValue ") + prompt, std::string("IAssign varCoil_Number, ") + number,
                        std::string("IAssign varMODBUS_Data_Type_Code, ") + code},
                       value,
                       {std::string("Send ") + command, std::string("VarId ") + variable, "VarId varException_Code",
                        std::string("Acknowledge ") + shown}});
    };
    const auto entered = [](const char* prompt) { return std::string("GetLocalVarValue ") + prompt; };
    // An out-of-range number ends the story at its own prompt, before any assignment.
    const Lines overflowAfterNumber = {"GetLocalVarValue register number?"};
    // Type list indexes 0 to 3 become type codes 1 to 4; read sends 162 and write sends 163. The
    // boundaries traced: numbers pass at 32767 and overflow at 32768. A u16 value passes at 32767
    // and -1 but overflows at 32768. A u32 value passes at -1 and 32767 but overflows at 100000.
    // When a value overflows, the number and type code are already assigned.
    const Case cases[] = {
        {"read coil 12",
         "read_modbus_register",
         {Answer::choose(0), Answer::enter(Variant::i4(12))},
         pass("coil number?", "12", "1", {}, "162", "varCoil_Value", "coil is")},
        {"read u16 32767",
         "read_modbus_register",
         {Answer::choose(1), Answer::enter(Variant::i4(32767))},
         pass("register number?", "32767", "2", {}, "162", "U16_Value", "u16 is")},
        {"read u32 -1",
         "read_modbus_register",
         {Answer::choose(2), Answer::enter(Variant::i4(-1))},
         pass("register number?", "-1", "3", {}, "162", "U32_Value", "u32 is")},
        {"read float 7",
         "read_modbus_register",
         {Answer::choose(3), Answer::enter(Variant::i4(7))},
         pass("register number?", "7", "4", {}, "162", "varFloat_Value", "float is")},
        {"read number 32768",
         "read_modbus_register",
         {Answer::choose(1), Answer::enter(Variant::i4(32768))},
         overflowAfterNumber,
         kOverflow},
        {"write coil 12 off",
         "write_modbus_register",
         {Answer::choose(0), Answer::enter(Variant::i4(12)), Answer::choose(0)},
         pass("coil number?", "12", "1", {"SelectFromList coil state?", "IAssign varCoil_Value, 0"}, "163",
              "varCoil_Value", "coil is")},
        {"write coil on",
         "write_modbus_register",
         {Answer::choose(0), Answer::enter(Variant::i4(3)), Answer::choose(1)},
         pass("coil number?", "3", "1", {"SelectFromList coil state?", "IAssign varCoil_Value, 1"}, "163",
              "varCoil_Value", "coil is")},
        {"write u16 32767",
         "write_modbus_register",
         {Answer::choose(1), Answer::enter(Variant::i4(5)), Answer::enter(Variant::i4(32767))},
         pass("register number?", "5", "2", {entered("u16?"), "IAssign U16_Value, 32767"}, "163", "U16_Value",
              "u16 is")},
        {"write u16 -1",
         "write_modbus_register",
         {Answer::choose(1), Answer::enter(Variant::i4(5)), Answer::enter(Variant::i4(-1))},
         pass("register number?", "5", "2", {entered("u16?"), "IAssign U16_Value, -1"}, "163", "U16_Value", "u16 is")},
        {"write u16 32768",
         "write_modbus_register",
         {Answer::choose(1), Answer::enter(Variant::i4(5)), Answer::enter(Variant::i4(32768))},
         {entered("register number?"), "IAssign varCoil_Number, 5", "IAssign varMODBUS_Data_Type_Code, 2",
          entered("u16?")},
         kOverflow},
        {"write u32 32767",
         "write_modbus_register",
         {Answer::choose(2), Answer::enter(Variant::i4(-1)), Answer::enter(Variant::i4(32767))},
         pass("register number?", "-1", "3", {entered("u32?"), "IAssign U32_Value, 32767"}, "163", "U32_Value",
              "u32 is")},
        {"write u32 -1",
         "write_modbus_register",
         {Answer::choose(2), Answer::enter(Variant::i4(32767)), Answer::enter(Variant::i4(-1))},
         pass("register number?", "32767", "3", {entered("u32?"), "IAssign U32_Value, -1"}, "163", "U32_Value",
              "u32 is")},
        {"write u32 100000",
         "write_modbus_register",
         {Answer::choose(2), Answer::enter(Variant::i4(1)), Answer::enter(Variant::i4(100000))},
         {entered("register number?"), "IAssign varCoil_Number, 1", "IAssign varMODBUS_Data_Type_Code, 3",
          entered("u32?")},
         kOverflow},
        {"write float 1.5",
         "write_modbus_register",
         {Answer::choose(3), Answer::enter(Variant::i4(2)), Answer::enter(Variant::r4(1.5f))},
         pass("register number?", "2", "4", {entered("float?"), "FAssign varFloat_Value, 1.5"}, "163", "varFloat_Value",
              "float is")},
        {"write number 32768",
         "write_modbus_register",
         {Answer::choose(0), Answer::enter(Variant::i4(32768))},
         {"GetLocalVarValue coil number?"},
         kOverflow},
    };
    // Each case gets ok for the result message and choose(4) to leave the list that returns. In
    // the overflow cases these answers are never reached, so the expected tail is empty.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Answer> answers = c.answers;
        answers.insert(answers.end(), {Answer::ok(), Answer::choose(4)});
        prepare(answers);
        // ASSERT stops at the first case with a wrong result. SCOPED_TRACE names that case in the
        // failure.
        ASSERT_EQ(run(c.method), c.result);
        const Lines tail = c.result == S_OK ? kTypeSelection : Lines{};
        EXPECT_EQ(told(), joined({{std::string("run ") + c.method, "status actions"}, kTypeSelection, c.pass, tail}));
    }
}

// The result message shows the value variable and the exception code as the reply left them.
TEST_F(ModbusDiagnostic, ResultMessageShowsTheReply) {
    // Two read passes: first u32 at register 40, then coil at register 41, each confirmed with ok,
    // then Exit.
    prepare({Answer::choose(2), Answer::enter(Variant::i4(40)), Answer::ok(), Answer::choose(0),
             Answer::enter(Variant::i4(41)), Answer::ok(), Answer::choose(4)});
    // The hook runs on each 162 send, before the method reads the reply variables. Both passes
    // therefore show exception code 2, and a coil value of 1 is shown as "On".
    script().on_send = [this](const Sent& sent) {
        if (sent.number != 162) return;
        host->set_value(u"U32_Value", Variant::i4(123456));
        host->set_value(u"varCoil_Value", Variant::i4(1));
        host->set_value(u"varException_Code", Variant::i4(2));
    };
    ASSERT_EQ(run("read_modbus_register"), S_OK);
    // Only the result messages are kept; the list and entry prompts are skipped.
    std::vector<std::u16string> shown;
    for (const Shown& s : script().shown)
        if (s.member == "Acknowledge") shown.push_back(s.text);
    EXPECT_EQ(shown, (std::vector<std::u16string>{u"Unsigned 32 Value is 123456 and Exception Code is 2",
                                                  u"Coil Value is On and Exception Code is 2"}));
    // Uses the key order checked in LocalsKeptBetweenPasses, where var_id is the second local.
    // at() fails the test with an exception rather than reading past a shorter list.
    const std::string last = script().shown.back().locals.at(1);
    EXPECT_TRUE(last.starts_with("var_id=")) << last;
}

// A refusal is shown instead of the result; the values stay assigned and the list comes again.
TEST_F(ModbusDiagnostic, ModbusRefusals) {
    // Each method paired with the command it sends. The write run needs one more entry, the value,
    // before its send.
    for (const auto& [method, command] : {std::pair{"read_modbus_register", 162}, {"write_modbus_register", 163}}) {
        SCOPED_TRACE(method);
        std::vector<Answer> answers = {Answer::choose(1), Answer::enter(Variant::i4(9))};
        if (command == 163) answers.push_back(Answer::enter(Variant::i4(1)));
        answers.push_back(Answer::choose(4));
        prepare(answers);
        // The device answers that command with status 8. The story then shows
        // DisplayResponseStatus in place of the value reads and the result message.
        script().respond(command, {8});
        ASSERT_EQ(run(method), S_OK);
        const Lines got = told();
        const std::string send = "Send " + std::to_string(command);
        // Compares from the first send to the end, so the prompts before it are not checked here.
        const auto at = std::find(got.begin(), got.end(), send);
        ASSERT_NE(at, got.end());
        EXPECT_EQ(Lines(at, got.end()),
                  (Lines{send, "DisplayResponseStatus " + std::to_string(command) + ", 8", "SelectFromList type?"}));
    }
}

// The number and the values are kept from pass to pass and handed over in every table.
TEST_F(ModbusDiagnostic, LocalsKeptBetweenPasses) {
    // First pass: u16, register 17, value 99, ok. Second pass: u16, then ok for both entries,
    // leaving them as they are, and ok for the result. Abort at the third list ends the run.
    prepare({Answer::choose(1), Answer::enter(Variant::i4(17)), Answer::enter(Variant::i4(99)), Answer::ok(),
             Answer::choose(1), Answer::ok(), Answer::ok(), Answer::ok(), Answer::abort()});
    ASSERT_EQ(run("write_modbus_register"), S_OK);
    // The write method hands over eleven locals in this order. The indexes used below depend on
    // it.
    EXPECT_EQ(localKeys(), (Lines{"status", "var_id", "choice", "number", "coil", "uValue", "fValue", "disp_string",
                                  "disp_string1", "slen", "slen1"}));
    Lines entries;
    // Index 3 is number and index 5 is uValue. There is one entry per value prompt, taken when
    // that prompt was shown.
    for (const Shown& s : script().shown)
        if (s.member == "GetLocalVarValue") entries.push_back(s.locals.at(3) + " " + s.locals.at(5));
    const std::string second = "number=VT_BYREF|VT_I4 17 uValue=VT_BYREF|VT_I4 99";
    // Both start at 0. The value prompt already sees number 17. The second pass's two prompts
    // still show 17 and 99, so nothing resets them between passes.
    EXPECT_EQ(entries, (Lines{"number=VT_BYREF|VT_I4 0 uValue=VT_BYREF|VT_I4 0",
                              "number=VT_BYREF|VT_I4 17 uValue=VT_BYREF|VT_I4 0", second, second}));
    // The read method's table has no coil, uValue or fValue; Exit at the first list is enough to
    // show it.
    prepare({Answer::choose(4)});
    ASSERT_EQ(run("read_modbus_register"), S_OK);
    EXPECT_EQ(localKeys(),
              (Lines{"status", "var_id", "choice", "number", "disp_string", "disp_string1", "slen", "slen1"}));
}

// ---------------------------------------------------------------------------------------
// Diagnostic actions.

TEST_F(ModbusDiagnostic, EachDiagnosticAction) {
    // List index k maps to codes[k], so indexes 0 to 7 give codes 1 to 4 and 8 to 11. Index 8, the
    // ninth option, ends the run.
    const char* codes[] = {"1", "2", "3", "4", "8", "9", "10", "11"};
    for (LONG index = 0; index < 8; ++index) {
        SCOPED_TRACE(index);
        // The same action twice, each confirmed with ok, so the action block appears twice in the
        // story.
        prepare({Answer::choose(index), Answer::ok(), Answer::choose(index), Answer::ok(), Answer::choose(8)});
        ASSERT_EQ(run("perform_varDiagnostic_Action_Code"), S_OK);
        const Lines action = {std::string("FAssign varDiagnostic_Action_Code, ") + codes[index], "Send 194",
                              "Acknowledge performed", "SelectFromList action?"};
        EXPECT_EQ(told(), joined({{"run perform_varDiagnostic_Action_Code", "status actions", "SelectFromList action?"},
                                  action,
                                  action}));
        // The last send carried only the action code variable, with the chosen code.
        EXPECT_EQ(script().sent.back().request, Lines{std::string("varDiagnostic_Action_Code=") + codes[index]});
    }
}

TEST_F(ModbusDiagnostic, DiagnosticRefusalAndLocals) {
    // Index 5 is code 9. Status 16 on 194 shows the refusal, the list returns, and index 8 ends
    // the run.
    prepare({Answer::choose(5), Answer::choose(8)});
    script().respond(194, {16});
    ASSERT_EQ(run("perform_varDiagnostic_Action_Code"), S_OK);
    EXPECT_EQ(told(), (Lines{"run perform_varDiagnostic_Action_Code", "status actions", "SelectFromList action?",
                             "FAssign varDiagnostic_Action_Code, 9", "Send 194", "DisplayResponseStatus 194, 16",
                             "SelectFromList action?"}));
    // By the key order checked next, indexes 1, 2, 5 and 6 are choice, yesno, slen and slen1.
    const Lines& locals = script().shown.back().locals;
    EXPECT_EQ(localKeys(), (Lines{"status", "choice", "yesno", "disp_string", "disp_string1", "slen", "slen1"}));
    EXPECT_EQ(Lines({locals.at(1), locals.at(2), locals.at(5), locals.at(6)}),
              (Lines{"choice=VT_BYREF|VT_I4 5", "yesno=VT_BYREF|VT_I4 0", "slen=VT_BYREF|VT_I4 100",
                     "slen1=VT_BYREF|VT_I4 200"}));
}

// Each language offers the nine options whole; its last one ends the run.
TEST_F(ModbusDiagnostic, DiagnosticListInEachLanguage) {
    // Each language runs action index 7, which is code 11, and then ends with index 8.
    for (const char* language : {"en", "de", "fr"}) {
        SCOPED_TRACE(language);
        prepare({Answer::choose(7), Answer::ok(), Answer::choose(8)});
        script().language = language;
        ASSERT_EQ(run("perform_varDiagnostic_Action_Code"), S_OK);
        // The options text is ';'-separated, so eight separators mean nine options.
        const std::u16string options = script().shown.back().options;
        EXPECT_EQ(std::count(options.begin(), options.end(), u';'), 8);
        // Exactly one send shows that index 8 ended the run instead of performing a second action.
        EXPECT_EQ(script().sent.size(), 1u);
        EXPECT_EQ(script().sent.back().request, Lines{"varDiagnostic_Action_Code=11"});
    }
}

// ---------------------------------------------------------------------------------------
// Simulation parameters: a mode, its values, command 243, the simulation switch shown.

struct Member {
    // method is the method to run. mode is the variable assigned list index plus one. fixed is
    // written in mode index 0. waveform holds the minimum, maximum and period, written in order
    // for mode indexes 1 and 2.
    const char* method;
    const char* mode;
    const char* fixed;
    const char* waveform[3];
};
// Variable names are spelled exactly as the package uses them, including the double underscores.
const Member kMembers[] = {
    {"write_simulation_params_massflow",
     "varMass_Flow_Simulation_Mode",
     "varMass_Flow_Fixed_Value",
     {"varMass_Flow_Minimum_Amplitude_of_waveform", "varMass_Flow_Maximum_Amplitude_of_waveform",
      "varMass_Flow_period_of_waveform"}},
    {"write_simulation_params_temp",
     "varTemperature__Simulation_Mode",
     "varTemperature_Fixed_Value",
     {"varTemperature_Minimum_Amplitude_of_waveform", "varTemperature_Maximum_Amplitude_of_waveform",
      "varTemperature_period_of_waveform"}},
    {"write_simulation_params_Density",
     "vDensity__Simulation_Mode",
     "vDensity_Fixed_Value",
     {"vDensity_Minimum_Amplitude_of_waveform", "vDensity_Maximum_Amplitude_of_waveform",
      "vDensity_period_of_waveform"}},
};
// Every finished simulation run ends like this: command 243, a read of the switch, then the tagged
// message.
const Lines kShowSwitch = {"Send 243", "VarId varEnable_Simulation_Mode", "Acknowledge mode is"};

TEST_F(ModbusDiagnostic, SimulationModes) {
    for (const Member& m : kMembers) {
        for (LONG mode : {0, 1, 2}) {
            SCOPED_TRACE(std::string(m.method) + " mode " + std::to_string(mode));
            // Answers 1.5, -2 and 8 feed the entries in order; r4 -2.0 prints as "-2".
            prepare({Answer::choose(mode), Answer::enter(Variant::r4(1.5f)), Answer::enter(Variant::r4(-2.0f)),
                     Answer::enter(Variant::r4(8.0f)), Answer::ok()});
            ASSERT_EQ(run(m.method), S_OK);
            Lines entries;
            const char* values[] = {"1.5", "-2", "8"};
            // Mode index 0 asks one value and writes it to the fixed variable. Indexes 1 and 2 ask
            // three values and write them to the waveform variables.
            if (mode == 0)
                entries = {"GetLocalVarValue value?", std::string("FAssign ") + m.fixed + ", 1.5"};
            else
                for (int i = 0; i < 3; ++i)
                    entries.insert(entries.end(), {"GetLocalVarValue value?",
                                                   std::string("FAssign ") + m.waveform[i] + ", " + values[i]});
            // The mode assigned is the list index plus one, so index 2 assigns 3.
            EXPECT_EQ(told(), joined({{std::string("run ") + m.method, "status actions", "SelectFromList mode?",
                                       std::string("IAssign ") + m.mode + ", " + std::to_string(mode + 1)},
                                      entries,
                                      kShowSwitch}));
            EXPECT_EQ(localKeys(), (Lines{"status", "var_id", "choice", "choice2", "uValue", "fValue", "disp_string",
                                          "disp_string1", "slen", "slen1"}));
        }
    }
}

// fValue is not reset between entries: an entry left as it is writes the value before it.
TEST_F(ModbusDiagnostic, SimulationValueNotResetBetweenEntries) {
    // Mode index 1: the minimum gets 4, then the next two entries are left with ok. Because fValue
    // carries over, the maximum and the period are each written with 4, exactly once.
    prepare({Answer::choose(1), Answer::enter(Variant::r4(4.0f)), Answer::ok(), Answer::ok(), Answer::ok()});
    ASSERT_EQ(run("write_simulation_params_temp"), S_OK);
    const Lines got = told();
    EXPECT_EQ(std::count(got.begin(), got.end(), "FAssign varTemperature_period_of_waveform, 4"), 1);
    EXPECT_EQ(std::count(got.begin(), got.end(), "FAssign varTemperature_Maximum_Amplitude_of_waveform, 4"), 1);
}

// The closing message shows the switch as the reply left it; a refusal is shown instead.
TEST_F(ModbusDiagnostic, SimulationReplies) {
    prepare({Answer::choose(0), Answer::enter(Variant::r4(3.0f)), Answer::ok()});
    // Sets the switch to 1 when 243 is sent, so the closing message reads it as "Enabled".
    script().on_send = [this](const Sent& sent) {
        if (sent.number == 243) host->set_value(u"varEnable_Simulation_Mode", Variant::i4(1));
    };
    ASSERT_EQ(run("write_simulation_params_massflow"), S_OK);
    EXPECT_EQ(script().shown.back().text, u"Simulation Mode is Enabled");
    // Cleared so the next run's reply is not changed by this hook.
    script().on_send = nullptr;
    // Mode index 2 with all three entries left as they are. Status 11 on 243 makes the refusal the
    // story's last line, with nothing after it.
    prepare({Answer::choose(2), Answer::ok(), Answer::ok(), Answer::ok()});
    script().respond(243, {11});
    ASSERT_EQ(run("write_simulation_params_Density"), S_OK);
    const Lines got = told();
    EXPECT_EQ(Lines(got.end() - 2, got.end()), (Lines{"Send 243", "DisplayResponseStatus 243, 11"}));
}

TEST_F(ModbusDiagnostic, SimulationAbortAtEachAbortTest) {
    // GetLocalVarValue 3 is the third waveform entry, which is reached because mode index 1 is
    // chosen. DisplayResponseStatus is reached only through the refused reply set up below.
    const std::pair<std::string, int> tests[] = {
        {"SelectFromList", 1}, {"GetLocalVarValue", 1}, {"GetLocalVarValue", 3},     {"Send", 1},
        {"VarId", 1},          {"Acknowledge", 1},      {"DisplayResponseStatus", 1}};
    for (const auto& [member, nth] : tests) {
        SCOPED_TRACE(member + " " + std::to_string(nth));
        prepare({Answer::choose(1), Answer::ok(), Answer::ok(), Answer::ok(), Answer::ok()}).abort_on = {member, nth};
        if (member == "DisplayResponseStatus") script().respond(243, {16});
        ASSERT_EQ(run("write_simulation_params_massflow"), S_OK);
        EXPECT_TRUE(endsAtCall(told(), member, nth));
        // An abort at any of these calls ends the run through the abort exit.
        EXPECT_TRUE(script().run_end.abort_exit);
    }
    // Run as an abort method, an abort at the send is not obeyed. The body goes on to its closing
    // message.
    prepare({Answer::choose(0), Answer::ok(), Answer::ok()}).abort_on = {"Send", 1};
    ASSERT_EQ(run("write_simulation_params_massflow", true), S_OK);
    EXPECT_EQ(told().back(), "Acknowledge mode is");
}

// ---------------------------------------------------------------------------------------
// List indexes outside the options: nothing assigned or sent, the abort exit; run as an abort
// method, the body ends.

TEST_F(ModbusDiagnostic, ListChoicesOutsideTheOptions) {
    // story is what follows the status actions. Each case stops at the list given an index outside
    // its options: -1, or one past the last option. That is 5 for the type list, 2 for coil state,
    // 9 for actions and 3 for modes.
    struct Case {
        const char* method;
        std::vector<Answer> answers;
        Lines story;  // after the status actions
    };
    const Case cases[] = {
        {"read_modbus_register", {Answer::choose(-1)}, kTypeSelection},
        {"read_modbus_register", {Answer::choose(5)}, kTypeSelection},
        {"write_modbus_register", {Answer::choose(-1)}, kTypeSelection},
        {"write_modbus_register", {Answer::choose(5)}, kTypeSelection},
        {"write_modbus_register",
         {Answer::choose(0), Answer::enter(Variant::i4(1)), Answer::choose(2)},
         {"SelectFromList type?", "GetLocalVarValue coil number?", "IAssign varCoil_Number, 1",
          "IAssign varMODBUS_Data_Type_Code, 1", "SelectFromList coil state?"}},
        {"write_modbus_register",
         {Answer::choose(0), Answer::enter(Variant::i4(1)), Answer::choose(-1)},
         {"SelectFromList type?", "GetLocalVarValue coil number?", "IAssign varCoil_Number, 1",
          "IAssign varMODBUS_Data_Type_Code, 1", "SelectFromList coil state?"}},
        {"perform_varDiagnostic_Action_Code", {Answer::choose(-1)}, {"SelectFromList action?"}},
        {"perform_varDiagnostic_Action_Code", {Answer::choose(9)}, {"SelectFromList action?"}},
        {"write_simulation_params_massflow", {Answer::choose(3)}, {"SelectFromList mode?"}},
        {"write_simulation_params_Density", {Answer::choose(-1)}, {"SelectFromList mode?"}},
    };
    for (const Case& c : cases) {
        for (bool inAbort : {false, true}) {
            // Names the case by method, the last expected story line and whether it runs as an
            // abort method.
            SCOPED_TRACE(std::string(c.method) + " " + c.story.back() + (inAbort ? " in abort" : ""));
            prepare(c.answers);
            ASSERT_EQ(run(c.method, inAbort), S_OK);
            EXPECT_EQ(told(), joined({{std::string("run ") + c.method, "status actions"}, c.story}));
            EXPECT_TRUE(script().sent.empty());
            // Only a normal run takes the abort exit. As an abort method, the body simply ends.
            EXPECT_EQ(bool(script().run_end.abort_exit), !inAbort);
        }
    }
}

// ---------------------------------------------------------------------------------------
// An abort at each abort test ends the run there; run as an abort method the body goes on.

TEST_F(ModbusDiagnostic, AbortAtEachAbortTest) {
    // refused is the command whose reply gets status 16, so that DisplayResponseStatus is reached.
    // 0 means no refusal.
    struct Case {
        const char* method;
        std::string member;
        int nth;
        std::vector<Answer> answers;
        LONG refused = 0;
    };
    // The coil answers pick coil, number 1 and state on; the read run stops before it would need
    // the state. The u16 answers pick register 1, value 2, then ok.
    const std::vector<Answer> coil = {Answer::choose(0), Answer::enter(Variant::i4(1)), Answer::choose(1)};
    const std::vector<Answer> u16 = {Answer::choose(1), Answer::enter(Variant::i4(1)), Answer::enter(Variant::i4(2)),
                                     Answer::ok()};
    // VarId 2 is the read of the exception code. For write, SelectFromList 2 is the coil state
    // list and GetLocalVarValue 2 is the value entry.
    const Case cases[] = {
        {"read_modbus_register", "SelectFromList", 1, coil},
        {"read_modbus_register", "GetLocalVarValue", 1, coil},
        {"read_modbus_register", "Send", 1, coil},
        {"read_modbus_register", "VarId", 1, coil},
        {"read_modbus_register", "VarId", 2, coil},
        {"read_modbus_register", "Acknowledge", 1, coil},
        {"read_modbus_register", "DisplayResponseStatus", 1, coil, 162},
        {"write_modbus_register", "SelectFromList", 1, coil},
        {"write_modbus_register", "GetLocalVarValue", 1, coil},
        {"write_modbus_register", "SelectFromList", 2, coil},
        {"write_modbus_register", "GetLocalVarValue", 2, u16},
        {"write_modbus_register", "Send", 1, u16},
        {"write_modbus_register", "VarId", 1, u16},
        {"write_modbus_register", "VarId", 2, u16},
        {"write_modbus_register", "Acknowledge", 1, u16},
        {"write_modbus_register", "DisplayResponseStatus", 1, u16, 163},
        {"perform_varDiagnostic_Action_Code", "SelectFromList", 1, {Answer::choose(0)}},
        {"perform_varDiagnostic_Action_Code", "Send", 1, {Answer::choose(0)}},
        {"perform_varDiagnostic_Action_Code", "Acknowledge", 1, {Answer::choose(0), Answer::ok()}},
        {"perform_varDiagnostic_Action_Code", "DisplayResponseStatus", 1, {Answer::choose(0)}, 194},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + c.member + " " + std::to_string(c.nth));
        prepare(c.answers).abort_on = {c.member, c.nth};
        if (c.refused) script().respond(c.refused, {16});
        ASSERT_EQ(run(c.method), S_OK);
        EXPECT_TRUE(endsAtCall(told(), c.member, c.nth));
        EXPECT_TRUE(script().run_end.abort_exit);
    }
}

TEST_F(ModbusDiagnostic, RunAsAnAbortMethod) {
    // Run as an abort method, the abort at the send is passed over. The story runs through the
    // result message to the list, where index 8 ends it.
    prepare({Answer::choose(0), Answer::ok(), Answer::choose(8)}).abort_on = {"Send", 1};
    ASSERT_EQ(run("perform_varDiagnostic_Action_Code", true), S_OK);
    EXPECT_EQ(told(), (Lines{"run perform_varDiagnostic_Action_Code", "status actions", "SelectFromList action?",
                             "FAssign varDiagnostic_Action_Code, 1", "Send 194", "Acknowledge performed",
                             "SelectFromList action?"}));
    // Abort on the first list is passed over in the same way, so one full u16 write pass completes
    // and the story ends at the list that returns. That pass sends exactly once.
    prepare({Answer::choose(1), Answer::enter(Variant::i4(4)), Answer::enter(Variant::i4(5)), Answer::ok(),
             Answer::choose(4)})
        .abort_on = {"SelectFromList", 1};
    ASSERT_EQ(run("write_modbus_register", true), S_OK);
    EXPECT_EQ(told().back(), "SelectFromList type?");
    EXPECT_EQ(script().sent.size(), 1u);
}

// The label alone, no help.
TEST_F(ModbusDiagnostic, Labels) {
    // Each label holds the English text, then the "de" and "fr" texts after '|' markers.
    const std::pair<const char16_t*, std::u16string> cases[] = {
        {u"read_modbus_register", u"Read Modbus Data Value|de|Modbus Datenwert lesen|fr|Lecture valeur donnée Modbus"},
        {u"write_modbus_register", u"Write Modbus Data Value|de|Modbus Datenwert schreiben|fr|Ecrire donnée Modbus"},
        {u"perform_varDiagnostic_Action_Code",
         u"Perform Diagnostic Action|de|Diagnose Aktion ausführen|fr|Effectuer la commande de diagnostic"},
        {u"write_simulation_params_massflow",
         u"Simulate Mass Flow|de|Simulation Masse Durchfl|fr|Simulation du débit massique"},
        {u"write_simulation_params_temp",
         u"Simulate Temperature|de|Simulation Temperatur|fr|Simulation de la température"},
        {u"write_simulation_params_Density",
         u"Simulate Density|de|Simulation Dichte|fr|Simulation de la masse volumique"},
    };
    for (const auto& [method, label] : cases) {
        SCOPED_TRACE(to_utf8(method));
        // Clears the trace so only the label request of this compute is compared.
        host->clear_trace();
        ASSERT_EQ(host->compute(KindMethod, method), S_OK);
        // Computing a method's kind makes exactly one Label call and nothing else.
        EXPECT_EQ(host->trace(), Lines{"IDDMethod.Label(\"" + to_utf8(label) + "\")"});
    }
}

}  // namespace
