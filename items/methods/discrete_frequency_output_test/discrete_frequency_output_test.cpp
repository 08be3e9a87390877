/*
 * Runs the loop tests of three discrete outputs and one frequency output, plus the leave methods
 * that release them. DiscreteTest and FrequencyTest build on LoopTest. LoopTest holds the buffers
 * and locals, registers the matching leave method as the abort method, shows the loop warning, and
 * offers a choice list. Each test is driven by a constexpr row that names its label, help, leave
 * method and, for discrete outputs, the output index and state variable. The leave function
 * follows LeaveOutput rows: it sends the releasing value once and shows the loop note when the
 * device accepts it. kMethods and kBodies pair each method name with a builder and a body, and
 * kBindings exports both.
 */
#include "items/methods/discrete_frequency_output_test/discrete_frequency_output_test.h"

#include "items/methods/method_texts.h"
#include "items/recipes/method_run.h"

namespace discrete_frequency_output_test {
namespace {

using method_texts::kLoopNote;
using method_texts::kLoopWarning;
using method_texts::kReturning;
using shell::MethodContext;

// ---------------------------------------------------------------------------------------
// Texts.

constexpr Text kFixDoHelp =
    u"Outputs a user-programmed discrete state to the discrete output."
    u"|fr|Force l'état de la sortie TOR à un état choisi par l'utilisateur."
    u"|de|Ausgabe eines benutzer-programmierten Binärstatus an dem Binärausgang.";
constexpr Text kChooseState =
    u"Choose discrete output level|fr|Choisir le niveau de la sortie TOR|de|Auswahl Binärausgangslevel";
constexpr Text kStates = u"Off;On;End|fr|Désactivé;Activé;Terminé|de|Aus; Ein; Ende";

constexpr Text kFixFrequencyLabel = u"Fix Frequency Out|fr|Test sortie impuls|de|Fest-Frequenz aus";
constexpr Text kFixFrequencyHelp =
    u"Outputs a user-programmed frequency to the frequency output."
    u"|de|Meßkreistest: Setzt Impuls-/Frequenzausgang auf gewünschten Wert."
    u"|fr|Test de la sortie impulsions: le transmetteur génère une fréquence fixée par l'utilisateur sur la sortie "
    u"impulsions.";
constexpr Text kChooseFrequency = u"Choose frequency output level|de|Frequenzwert auswaehlen|fr|Choisir une fréquence";
constexpr Text kFrequencies = u"10 kHz;Other;End|de|10 kHz;Anderer Wert;Ende|fr|10 kHz;Autre;Terminé";
constexpr Text kOutput = u"Output|de|Ausgang|fr|Sortie";
constexpr Text kFrequencyFixed =
    u"Frequency output is fixed at %0 Hz|de|Frequenzausgang gesetzt auf %0 Hz|fr|La sortie impulsions est forcée à "
    u"%0 Hz";

constexpr Text kLeaveDoHelp =
    u"Exits fixed mode and returns the discrete output to its active state."
    u"|fr|Cette option permet de sortir du mode de forçage de la sortie TOR et de remettre la sortie TOR en mode de "
    u"fonctionnement normal."
    u"|de|Verlässt festgelegten Modus und bringt den Binärausgang in seinen aktiven Status zurück.";
constexpr Text kLeaveFreqHelp =
    u"Exits fixed mode and returns the frequency output to its active state."
    u"|de|Abbruch des Meßkreistests. Ausgang geht auf aktuellen Meßwert."
    u"|fr|Commande permettant de quitter le mode de test et qui remet la sortie impulsions en mode de mesure de la "
    u"variable de procédé.";

// Command numbers, named by their trailing comments. The leave methods reuse the two enter
// commands, sending a release value instead of a fixed one.
constexpr LONG kEnterFixedDo = 174;          // enter_fixed_do_mode
constexpr LONG kEnterFixedFrequency = 145;   // enter_fixed_freq_mode
constexpr LONG kReadPresentFrequency = 197;  // read_present_freq
constexpr SHORT kReleasedState = 255;        // ends a discrete output's fixed mode
constexpr FLOAT kTenKHz = 10000.0f;

// ---------------------------------------------------------------------------------------
// What the loop tests share: their locals; the leave method registered first, the status
// handling and the warning; the list offered until its last choice.

class LoopTest {
protected:
    // Only the two tests derive from LoopTest, and each builds one on the stack for a single run.
    explicit LoopTest(MethodContext& context) : run_(context) {}

    // The buffers are made before run_.open(), and the two lengths are set to 100 before locals
    // binds the names. The leave method is registered as the abort method before the warning is
    // shown, so an abort from any later step runs that leave method.
    void open(std::u16string_view leave) {
        status_ = run_.stringBuffer(3);
        disp_string_ = run_.stringBuffer(100);
        disp_string1_ = run_.stringBuffer(100);
        run_.open();
        slen1_ = 100;
        slen_ = 100;
        run_.locals({{u"status", status_},
                     {u"choice", choice_},
                     {u"var_id", var_id_},
                     {u"disp_string", disp_string_},
                     {u"disp_string1", disp_string1_},
                     {u"slen", slen_},
                     {u"slen1", slen1_}});
        run_.addAbortMethod(leave);
        run_.statusActions();
        run_.localizedPrompt(disp_string_, kLoopWarning);
        run_.acknowledge(disp_string_);
    }
    // Every index but the first two takes the list's last branch, "End".
    void choose(Text prompt, Text options) {
        // Both texts are resolved into buffers first, because selectFromList takes buffers rather
        // than Text values.
        run_.localizedPrompt(disp_string_, prompt);
        run_.localizedPrompt(disp_string1_, options);
        choice_ = run_.selectFromList(disp_string_, disp_string1_, {}, MethodRun::kEveryIndex);
    }
    // Index 0 or 1 fixes the output; with kStates, index 2 is "End".
    bool ending() const { return choice_ != 0 && choice_ != 1; }
    // The loop repeats only while the last choice was 0 or 1, so a refused send can be followed by
    // a fresh choice.
    bool another() const { return choice_ < 2; }
    // Reads the response code from the status buffer filled by the last send; the two tests use it
    // only after a refused send.
    BYTE responseCode() { return run_.statusByte(status_); }

    // Shared by every step of one test run; the names bound in open() refer to these members.
    MethodRun run_;
    ComPtr<IDDStringBuffer> status_, disp_string_, disp_string1_;
    LONG choice_ = 0, slen_ = 0, slen1_ = 0;
    // One slot, filled by the frequency test with rt_freq so that %0 in kFrequencyFixed shows the
    // value read back.
    IntArray var_id_{1};
};

// ---------------------------------------------------------------------------------------
// fix_do_1 .. fix_do_3: the output Off or On until "End".

struct DiscreteOutput {
    // Label and help of the fix method; leave names the method that open() registers as the abort
    // method.
    Text label;
    const Text* help;
    std::u16string_view leave;
    SHORT index;                // do_index
    std::u16string_view state;  // the output's state variable
};

class DiscreteTest : LoopTest {
public:
    DiscreteTest(MethodContext& context, const DiscreteOutput& row) : LoopTest(context), row_(row) {}

    // Trace: choosing "On" (index 1) writes 1 to the row's state variable and sends kEnterFixedDo.
    // Choosing "End" writes kReleasedState, sends without checking the answer, then runs the abort
    // exit.
    void body() {
        open(row_.leave);
        run_.assignInt(u"do_index", row_.index);
        do {
            choose(kChooseState, kStates);
            if (!ending()) {
                run_.assignInt(row_.state, SHORT(choice_));
            } else {  // the abort exit releases the output
                run_.assignInt(row_.state, kReleasedState);
                run_.send(kEnterFixedDo, status_);
                run_.processAbort();
            }
            // do_index is written again before each send so the command always carries this row's
            // output index, including after the End branch.
            run_.assignInt(u"do_index", row_.index);
            // If the device refuses with code 2, 9 or 10, the loop continues so the user can
            // choose again. Any other refusal aborts with a field device error.
            if (!run_.sendShowingRefusal(kEnterFixedDo, status_) && !entryError(responseCode()))
                run_.fieldDeviceErrorAbort(disp_string_);
        } while (another());
    }

private:
    // Invalid selection, DO index or DO state out of range: the user chooses again.
    static bool entryError(BYTE code) { return code == 2 || code == 9 || code == 10; }

    const DiscreteOutput& row_;
};

// Each call makes its own DiscreteTest, so no state carries over from one run to the next.
void fixDiscrete(MethodContext& context, const DiscreteOutput& row) { DiscreteTest(context, row).body(); }

// The three rows differ only in label, leave method, index 0 to 2 and state variable; they share
// kFixDoHelp.
constexpr DiscreteOutput kFixDo1{u"Fix Discrete Out 1|fr|Forcer la STOR1|de|Fixer Binärausgang 1", &kFixDoHelp,
                                 u"leave_fixed_do1_mode", 0, u"do1_state"};
constexpr DiscreteOutput kFixDo2{u"Fix Discrete Out 2|fr|Forcer la STOR2|de|Fixer Binärausgang 2", &kFixDoHelp,
                                 u"leave_fixed_do2_mode", 1, u"do2_state"};
constexpr DiscreteOutput kFixDo3{u"Fix Discrete Out 3|fr|Forcer la STOR3|de|Fix Binärausgang 3", &kFixDoHelp,
                                 u"leave_fixed_do3_mode", 2, u"do3_state"};

// ---------------------------------------------------------------------------------------
// fix_frequency: the output at 10 kHz or an entered frequency until "End", the frequency
// read back shown after each fix.

struct FrequencyOutput {
    Text label;
    const Text* help;
    std::u16string_view leave;
};

class FrequencyTest : LoopTest {
public:
    FrequencyTest(MethodContext& context, const FrequencyOutput& row) : LoopTest(context), row_(row) {}

    // There is no do_index here; the frequency output is addressed only by the command.
    void body() {
        open(row_.leave);
        do {
            choose(kChooseFrequency, kFrequencies);
            if (!ending()) {
                // Both choices start from 10 kHz. "Other" (index 1) then asks the user for
                // fixfreq, which replaces that default.
                run_.assignFloat(u"fixfreq", kTenKHz);
                if (choice_ == 1) {
                    run_.localizedPrompt(disp_string_, kOutput);
                    run_.getDevVarValue(disp_string_, u"fixfreq");
                }
            } else {  // the abort exit releases the output
                run_.processAbort();
            }
            // When the device accepts, the present frequency is read with kReadPresentFrequency
            // and shown through var_id_.
            if (run_.sendShowingRefusal(kEnterFixedFrequency, status_)) {
                run_.sendCommand(kReadPresentFrequency);
                var_id_.set(0, run_.varId(u"rt_freq"));
                run_.localizedPrompt(disp_string_, kFrequencyFixed);
                run_.acknowledge(disp_string_, {&var_id_});
            } else if (!outOfRange(responseCode())) {
                run_.fieldDeviceErrorAbort(disp_string_);
            }
        } while (another());
    }

private:
    // Value too high or too low: the user chooses again.
    static bool outOfRange(BYTE code) { return code == 3 || code == 4; }

    const FrequencyOutput& row_;
};

// Builds a fresh FrequencyTest per call, like fixDiscrete.
void fixFrequency(MethodContext& context, const FrequencyOutput& row) { FrequencyTest(context, row).body(); }

constexpr FrequencyOutput kFixFrequency{kFixFrequencyLabel, &kFixFrequencyHelp, u"leave_fixed_freq_mode"};

// ---------------------------------------------------------------------------------------
// leave_fixed_do1_mode .. _do3_mode, leave_fixed_freq_mode: the value that ends the output's
// fixed mode sent once; the note on the loop when the device accepts it.

struct LeaveOutput {
    Text label;
    const Text* help;
    LONG command;
    SHORT index;                // do_index
    std::u16string_view state;  // the output's state variable; none for the frequency output
};

// Shows kReturning during a delay of 3, prepares the release, sends the row's command once, and
// shows kLoopNote only if the device accepts.
void leave(MethodContext& context, const LeaveOutput& row) {
    MethodRun run(context);
    IntArray var_id(1);
    auto status = run.stringBuffer(3);
    auto disp_string = run.stringBuffer(100);
    run.open();
    LONG slen = 100;
    run.locals({{u"status", status}, {u"var_id", var_id}, {u"disp_string", disp_string}, {u"slen", slen}});
    run.localizedPrompt(disp_string, kReturning);
    run.delay(3, disp_string);
    // An empty state selects the frequency path: fixfreq is set to 0 before statusActions. On the
    // discrete path, statusActions comes first and then the index and kReleasedState are written.
    if (row.state.empty()) {
        run.assignFloat(u"fixfreq", 0.0f);
        run.statusActions();
    } else {
        run.statusActions();
        run.assignInt(u"do_index", row.index);
        run.assignInt(row.state, kReleasedState);
    }
    if (run.sendShowingRefusal(row.command, status)) {
        run.localizedPrompt(disp_string, kLoopNote);
        run.acknowledge(disp_string);
    }
}

// The leave rows have empty labels, and each sends the same command its fix method sends.
constexpr LeaveOutput kLeaveDo1{u"", &kLeaveDoHelp, kEnterFixedDo, 0, u"do1_state"};
constexpr LeaveOutput kLeaveDo2{u"", &kLeaveDoHelp, kEnterFixedDo, 1, u"do2_state"};
constexpr LeaveOutput kLeaveDo3{u"", &kLeaveDoHelp, kEnterFixedDo, 2, u"do3_state"};
// The empty state sends this row down the frequency path; its index 0 is never written.
constexpr LeaveOutput kLeaveFrequency{u"", &kLeaveFreqHelp, kEnterFixedFrequency, 0, {}};

// ---------------------------------------------------------------------------------------

constexpr shell::Binding<shell::MethodBuilder> kMethods[] = {
    {u"fix_do_1", methodBuilder<kFixDo1>},
    {u"fix_do_2", methodBuilder<kFixDo2>},
    {u"fix_do_3", methodBuilder<kFixDo3>},
    {u"fix_frequency", methodBuilder<kFixFrequency>},
    {u"leave_fixed_do1_mode", methodBuilder<kLeaveDo1>},
    {u"leave_fixed_do2_mode", methodBuilder<kLeaveDo2>},
    {u"leave_fixed_do3_mode", methodBuilder<kLeaveDo3>},
    {u"leave_fixed_freq_mode", methodBuilder<kLeaveFrequency>},
};

// methodBody pairs each body function with its row, so that one function serves every output of
// its kind.
constexpr shell::Binding<shell::MethodBody> kBodies[] = {
    {u"fix_do_1", methodBody<fixDiscrete, kFixDo1>},
    {u"fix_do_2", methodBody<fixDiscrete, kFixDo2>},
    {u"fix_do_3", methodBody<fixDiscrete, kFixDo3>},
    {u"fix_frequency", methodBody<fixFrequency, kFixFrequency>},
    {u"leave_fixed_do1_mode", methodBody<leave, kLeaveDo1>},
    {u"leave_fixed_do2_mode", methodBody<leave, kLeaveDo2>},
    {u"leave_fixed_do3_mode", methodBody<leave, kLeaveDo3>},
    {u"leave_fixed_freq_mode", methodBody<leave, kLeaveFrequency>},
};

}  // namespace

// Exports both tables together; the two tables list the same eight names in the same order.
constinit const items::SubsystemBindings kBindings{.methods = kMethods, .method_bodies = kBodies};

}  // namespace discrete_frequency_output_test
