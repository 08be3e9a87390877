/*
 * Six device methods for two analog outputs: fixing an output at 4 mA, 20 mA or an entered value,
 * trimming it at its zero and gain end points against a reference meter, and taking it out of
 * fixed mode again. Each kind of method is one class derived from OutputRun, which holds the
 * MethodRun and the string buffers that are registered as method locals. Each class runs over a
 * constexpr row (FixOutput, TrimOutput or LeaveOutput) that supplies the output code, the texts
 * and the run-time references. The fix and trim bodies register the matching leave method as their
 * abort method, so ending through processAbort or an abort releases the output. kMethods and
 * kBodies bind each method name to a builder and a body over its row, and kBindings exports both
 * tables.
 */
#include "items/methods/analog_output_fix_trim/analog_output_fix_trim.h"

#include "items/methods/method_texts.h"
#include "items/recipes/method_run.h"

namespace analog_output_fix_trim {
namespace {

using method_texts::kLoopNote;
using method_texts::kReturning;
using shell::MethodContext;
// Shown and acknowledged at the start of every fix and trim run, before the output code is
// assigned.
constexpr Text kWarning = method_texts::kLoopWarning;

// ---------------------------------------------------------------------------------------
// Texts.

constexpr Text kFixHelp =
    u"Fix Analog Output- Allows the User to manually manipulate a selected Analog Output to a selected constant "
    u"output value."
    u"|fr|Sortie analogique constante- Permet à l'utilisateur de donner manuellement à la sortie analogique "
    u"sélectionnée une valeur constante."
    u"|de|Fest-Analogausgang- ermöglicht den Analogausgang auf einen festen Ausgangswert einzustellen."
    u"|kt|kotei anarogusyuturyoku - yu-za-gasenntakusita anarogusyuturyokuwo senntakusita ataidekoteisyuturyokusimasu.";
constexpr Text kTrimHelp =
    u"Digital to Analog Trim- Allows the calibration of a selected Analog Output with an external reference at the "
    u"operating endpoints of the Analog Output."
    u"|fr|Ajustage de sortie analogique- Permet l'étalonnage d'une sortie analogique sélectionnée par rapport à une "
    u"référence externe aux limites de la plage de fonctionnement de la sortie analogique."
    u"|de|Digital zu Analog Abgleich- ermöglicht die Einstellung eines gewählten Analogausgangs mit einem "
    u"Referenznormal an den Endpunkten des analogen Ausgangs."
    u"|kt|.b.D/A .e.torimu (dezitaru/anarogu torimu) - opere-thinngu enndopoinntonitaisuru anarogusyuturyokuto "
    u"gaibusizikeitono kyaribure-syonnwo okonaimasu.";
constexpr Text kLeaveLabel =
    u"Leaving fixed crnt mode|fr|Stie mde courant cst|de|Ende Fest-Stromausgang|kt|kotei dennryuumo-dowo owarimasu";
constexpr Text kLeaveHelp =
    u"Leaving Fixed Current Mode- Takes the selected Analog Output out of a mode where the output was a constant "
    u"value, and returns the output to a mode where the output then tracks the input."
    u"|fr|Sortie du mode courant constant- Fait sortir la sortie analogique sélectionnée du mode courant constant "
    u"pour la ramener dans un mode où elle suit les variations du signal d'entrée."
    u"|de|Fest-Stromausgang beenden- Der gewählte analoge Ausgang war auf einen bestimmten Ausgangswert fest "
    u"eingestellt. Es erfolgt die Rückkehr zu der Betriebsart, bei der der Ausgang wieder dem Eingangswert folgt.";

constexpr Text kChooseLevel =
    u"Choose analog output level"
    u"|de|Stromausgangswert auswaehlen"
    u"|fr|Choisir un niveau pour la sortie analogique";
// The list order gives the choice indices that level and the loop in FixRun::body depend on: 0 is
// 4 mA, 1 is 20 mA, 2 is Other and 3 is End.
constexpr Text kLevels =
    u"4 mA;20 mA;Other;End"
    u"|de|4mA;20mA;Anderer Wert;Ende"
    u"|fr|4 mA;20 mA;Autre;Terminé";
constexpr Text kOutputValue = u"Output value:|de|Ausgangswert:|fr|Niveau en sortie:";

constexpr Text kConnectMeter =
    u"Connect reference meter"
    u"|de|Referenzanzeige anschl."
    u"|fr|Brancher un appareil de mesure de référence";
constexpr Text kEnterMeterValue =
    u"Enter meter value"
    u"|de|Referenzwert eingeben"
    u"|fr|Entrer la valeur indiquée par l'app. de mesure";
constexpr Text kZeroQuestion =
    u"Is fld dev 4.00 mA output equal to reference meter?"
    u"|de|Ausg.Transmitter (4.00 mA) = Ref.Anzeige?"
    u"|fr|Est-ce que l'appareil de mesure indique 4,00 mA?";
constexpr Text kGainQuestion =
    u"Is fld dev 20.00 mA output equal to reference meter?"
    u"|de|Ausg.Transmitter (20.00 mA) = Ref.Anzeige?"
    u"|fr|Est-ce que l'appareil de mesure indique 20,00 mA?";
// Yes is index 0, so TrimRun::trim repeats an end point only while retry_ is nonzero, that is,
// after No.
constexpr Text kYesNo = u"Yes;No|de|Ja;Nein|fr|Oui;Non";

// ---------------------------------------------------------------------------------------
// What the members of a pair share.

constexpr LONG kFixedOutputMode = 66;  // enter_exit_fixed_analog_output_mode
constexpr LONG kTrimZero = 67;         // trim_analog_output_zero
constexpr LONG kTrimGain = 68;         // trim_analog_output_gain
// These response codes put the sent value above or below its range. A fix run lets the user choose
// again on them, and a trim run asks for the meter value again.
constexpr BYTE kTooHigh = 3, kTooLow = 4;
// When command 66 returns this code, LeaveRun::release stops sending and sets the local m_drop to
// 1.
constexpr BYTE kMultidrop = 11;

// The locals every body of the pairs shares, with the frame steps they all take.
class OutputRun {
protected:
    // Only derived runs construct it. The buffers stay empty until each body allocates them with
    // stringBuffer.
    explicit OutputRun(MethodContext& context) : run_(context) {}

    // Localizes the text into disp_string_ and waits for the user to acknowledge it. The ids fill
    // placeholders such as the %0 in FixOutput::fixed.
    void show(Text text, VarIds ids = {}) {
        run_.localizedPrompt(disp_string_, text);
        run_.acknowledge(disp_string_, ids);
    }
    // Reads the response code from status_, so it is only meaningful after a send into status_.
    BYTE responseCode() { return run_.statusByte(status_); }
    // Codes 3 and 4 are the range errors. On these a run lets the user try again instead of
    // aborting.
    static bool outOfRange(BYTE code) { return code == kTooHigh || code == kTooLow; }
    // Passes disp_string_ as the message buffer, so the buffer must already be allocated.
    void fieldDeviceErrorAbort() { run_.fieldDeviceErrorAbort(disp_string_); }

    // Every host call made by the derived bodies goes through this wrapper around the method
    // context.
    MethodRun run_;
    // status_ receives the response of each send. disp_string_ and disp_string1_ hold a localized
    // prompt and the choice list for selectFromList.
    ComPtr<IDDStringBuffer> status_, disp_string_, disp_string1_;
    // Registered as the locals slen and slen1. Each body sets them to 100, the size of the display
    // buffers.
    LONG slen_ = 0, slen1_ = 0;
};

// ---------------------------------------------------------------------------------------
// fix_ao_1, fix_ao_2: the output at 4 mA, 20 mA or an entered current until "End".

struct FixOutput {
    Text label;
    // Points at the help text shared by both outputs' fix methods.
    const Text* help;
    std::u16string_view leave;  // the leave method, registered first
    SHORT output;               // analog_output_code
    Text fixed;                 // the message after a fix
    // The output's analog value at five places. The first three are the 4 mA, 20 mA and Other
    // presets, then the user's edit, then the value shown in the fixed message.
    RunTimeReference fourMa, twentyMa, other, edit, shown;
};

// Asks for a level and fixes the output at it, repeating until the user picks End.
class FixRun : OutputRun {
public:
    FixRun(MethodContext& context, const FixOutput& row) : OutputRun(context), row_(row) {}

    // The buffers are allocated before open and before locals registers them, so every local names
    // a live object. The leave method is registered before the warning is shown, so any abort from
    // then on releases the output.
    void body() {
        status_ = run_.stringBuffer(3);
        disp_string_ = run_.stringBuffer(100);
        disp_string1_ = run_.stringBuffer(100);
        run_.open();
        slen_ = 100;
        slen1_ = 100;
        run_.locals({{u"status", status_},
                     {u"choice", choice_},
                     {u"var_id", var_id_},
                     {u"disp_string", disp_string_},
                     {u"disp_string1", disp_string1_},
                     {u"slen", slen_},
                     {u"slen1", slen1_}});
        run_.addAbortMethod(row_.leave);
        run_.statusActions();
        show(kWarning);
        // Selects which output command 66 acts on. It is assigned only once, because every pass
        // fixes the same output.
        run_.assignInt(u"analog_output_code", row_.output);
        do {
            run_.localizedPrompt(disp_string_, kChooseLevel);
            run_.localizedPrompt(disp_string1_, kLevels);
            // Holds the index of the chosen line of kLevels, from 0 to 3.
            choice_ = run_.selectFromList(disp_string_, disp_string1_);
            level();
            // On success the fixed message shows the current value. On failure, codes 3 and 4 lead
            // back to the level list and any other code aborts the run.
            if (run_.sendShowingRefusal(kFixedOutputMode, status_)) {
                // Stores the variable id of the shown reference, so that the %0 in row_.fixed
                // displays the output's value.
                var_id_.set(0, run_.varId(run_.runTimeReference(row_.shown).view()));
                show(row_.fixed, {&var_id_});
            } else if (!outOfRange(responseCode())) {
                fieldDeviceErrorAbort();
            }
        } while (choice_ < 3);
    }

private:
    // Presets the analog value that command 66 sends, depending on the choice. For example, choice
    // 1 writes 20.0 to the twentyMa reference. Choice 2 first writes 4.0 to the other reference as
    // a starting value, then lets the user edit it through the edit reference.
    void level() {
        switch (choice_) {
            case 0:
                run_.assignFloat(run_.runTimeReference(row_.fourMa).view(), 4.0f);
                break;
            case 1:
                run_.assignFloat(run_.runTimeReference(row_.twentyMa).view(), 20.0f);
                break;
            case 2:
                run_.assignFloat(run_.runTimeReference(row_.other).view(), 4.0f);
                run_.localizedPrompt(disp_string_, kOutputValue);
                run_.getDevVarValue(disp_string_, run_.runTimeReference(row_.edit).view());
                break;
            default:  // "End": the abort exit releases the output
                run_.processAbort();
                break;
        }
    }

    // Refers to a namespace-scope constexpr row, which outlives every run.
    const FixOutput& row_;
    // Registered as the local choice. It keeps the last selectFromList index, which also ends the
    // loop.
    LONG choice_ = 0;
    // A single variable id, filled before each fixed message is shown.
    IntArray var_id_{1};
};

// The temporary FixRun lives until body returns.
void fix(MethodContext& context, const FixOutput& row) { FixRun(context, row).body(); }

// Builds a fix row for the given output from five line numbers, one for each run-time reference.
// The column pairs are the same for both outputs, so only the lines differ.
template <SHORT Output, int L1, int L2, int L3, int L4, int L5>
constexpr FixOutput fixOutput(Text label, std::u16string_view leave, Text fixed) {
    return {label,
            &kFixHelp,
            leave,
            Output,
            fixed,
            kAnalogValue<Output, L1, 71, 77>,
            kAnalogValue<Output, L2, 71, 77>,
            kAnalogValue<Output, L3, 71, 77>,
            kAnalogValue<Output, L4, 94, 100>,
            kAnalogValue<Output, L5, 66, 72>};
}

// Output 1's leave name matches the binding below, and FixRun registers that name as its abort
// method.
constexpr FixOutput kFixAo1 = fixOutput<1, 1824, 1828, 1832, 1834, 1857>(
    u"Fix Analog Out 1|de|Setzen-Stromausgang 1|fr|Test sortie mA1", u"zdv_leave_analog_fixed_current_mode1",
    u"Analog Output 1 is fixed at %0|de|Stromausg.1 gesetzt auf %0|fr|La sortie analogique 1 est forcée à %0");
constexpr FixOutput kFixAo2 = fixOutput<2, 2009, 2013, 2017, 2019, 2042>(
    u"Fix Analog Out 2|de|Setzen-Stromausgang 2|fr|Test sortie mA2", u"zdv_leave_analog_fixed_current_mode2",
    u"Analog Output 2 is fixed at %0|de|Stromausg.2 gesetzt auf %0|fr|La sortie analogique 2 est forcée à %0");

// ---------------------------------------------------------------------------------------
// analog_1_trim, analog_2_trim: zero trim at 4 mA, gain trim at 20 mA, each repeated until
// the reference meter agrees.

struct TrimOutput {
    Text label;
    const Text* help;
    std::u16string_view leave;  // the leave method, registered after the warning
    SHORT output;               // analog_output_code
    Text announcement;          // shown before each fix
    // zeroFix and gainFix receive the values fixed before each trim, and shown is displayed in the
    // announcement. The presets get the nominal current before each entry, and the entries take
    // the meter value the user types.
    RunTimeReference zeroFix, shown, zeroPreset, zeroEntry, gainFix, gainPreset, gainEntry;
};

// One end point's trim: the entry, the trim command, the question.
struct TrimPoint {
    FLOAT current;
    // Member pointers into TrimOutput let one TrimPoint serve the rows of both outputs.
    const RunTimeReference TrimOutput::*preset;
    const RunTimeReference TrimOutput::*entry;
    LONG command;
    Text question;
};

// Zero end point: presets 4.0, trims with command 67 and asks kZeroQuestion.
constexpr TrimPoint kZeroTrim{4.0f, &TrimOutput::zeroPreset, &TrimOutput::zeroEntry, kTrimZero, kZeroQuestion};
// Gain end point: presets 20.0, trims with command 68 and asks kGainQuestion.
constexpr TrimPoint kGainTrim{20.0f, &TrimOutput::gainPreset, &TrimOutput::gainEntry, kTrimGain, kGainQuestion};

// Fixes the output at 4 mA and trims zero, then fixes it at 20 mA and trims gain, then releases
// it.
class TrimRun : OutputRun {
public:
    TrimRun(MethodContext& context, const TrimOutput& row) : OutputRun(context), row_(row) {}

    // The leave method is registered only after the warning has been acknowledged. The user is
    // asked to connect the meter before anything is sent.
    void body() {
        status_ = run_.stringBuffer(3);
        disp_string_ = run_.stringBuffer(100);
        disp_string1_ = run_.stringBuffer(100);
        run_.open();
        run_.locals({{u"status", status_},
                     {u"var_id", var_id_},
                     {u"retry", retry_},
                     {u"disp_string", disp_string_},
                     {u"disp_string1", disp_string1_},
                     {u"slen", slen_},
                     {u"slen1", slen1_}});
        slen1_ = 100;
        slen_ = 100;
        run_.statusActions();
        show(kWarning);
        run_.addAbortMethod(row_.leave);
        show(kConnectMeter);
        run_.assignInt(u"analog_output_code", row_.output);

        run_.assignFloat(run_.runTimeReference(row_.zeroFix).view(), 4.0f);
        // Taken once and used for both announcements, so their %0 shows the output's analog value
        // at that moment.
        var_id_.set(0, run_.varId(run_.runTimeReference(row_.shown).view()));
        fixAnnounced();
        trim(kZeroTrim);
        run_.assignFloat(run_.runTimeReference(row_.gainFix).view(), 20.0f);
        fixAnnounced();
        trim(kGainTrim);
        // Ends through the abort path, which runs the registered leave method and releases the
        // output.
        run_.processAbort();
    }

private:
    // Unlike a fix run, any refused fix aborts here, range errors included.
    void fixAnnounced() {
        show(row_.announcement, {&var_id_});
        if (!run_.sendShowingRefusal(kFixedOutputMode, status_)) fieldDeviceErrorAbort();
    }

    // Repeats one end point until the user answers Yes. A range error sets retry_ to 1, so the
    // meter value is asked for again, and any other failure aborts. For example, kZeroTrim writes
    // 4.0 to zeroPreset, reads the meter value into zeroEntry and sends command 67.
    void trim(const TrimPoint& point) {
        do {
            // The preset is written again on every pass, so each retry starts from the nominal
            // current.
            run_.assignFloat(run_.runTimeReference(row_.*point.preset).view(), point.current);
            run_.localizedPrompt(disp_string_, kEnterMeterValue);
            run_.getDevVarValue(disp_string_, run_.runTimeReference(row_.*point.entry).view());
            if (run_.sendShowingRefusal(point.command, status_)) {
                run_.localizedPrompt(disp_string_, point.question);
                run_.localizedPrompt(disp_string1_, kYesNo);
                retry_ = run_.selectFromList(disp_string_, disp_string1_);
            } else if (outOfRange(responseCode())) {
                retry_ = 1;
            } else {
                fieldDeviceErrorAbort();
            }
        } while (retry_ != 0);
    }

    const TrimOutput& row_;
    // Registered as the local var_id. Index 0 holds the id of the shown reference.
    IntArray var_id_{2};
    // A value of 0 ends the trim loop. It is set to 1 by a range error or by a No answer.
    LONG retry_ = 0;
};

// The temporary TrimRun lives until body returns.
void trim(MethodContext& context, const TrimOutput& row) { TrimRun(context, row).body(); }

// Same scheme as fixOutput, with seven line numbers for the seven references of a trim row.
template <SHORT Output, int L1, int L2, int L3, int L4, int L5, int L6, int L7>
constexpr TrimOutput trimOutput(Text label, std::u16string_view leave, Text announcement) {
    return {label,
            &kTrimHelp,
            leave,
            Output,
            announcement,
            kAnalogValue<Output, L1, 47, 53>,
            kAnalogValue<Output, L2, 52, 58>,
            kAnalogValue<Output, L3, 55, 61>,
            kAnalogValue<Output, L4, 78, 84>,
            kAnalogValue<Output, L5, 47, 53>,
            kAnalogValue<Output, L6, 55, 61>,
            kAnalogValue<Output, L7, 78, 84>};
}

// Output 1 shares its leave method with kFixAo1.
constexpr TrimOutput kAnalog1Trim = trimOutput<1, 1898, 1899, 1913, 1915, 1935, 1949, 1951>(
    u"Trim Analog Out 1|de|Abgleich Stromausg.1|fr|Ajust sortie mA1", u"zdv_leave_analog_fixed_current_mode1",
    u"About to set analog output 1 to %0 mA|de|Stromausg.1 wird gesetzt auf %0 mA"
    u"|fr|La sortie analogique 1 va être forcée à %0 mA");
constexpr TrimOutput kAnalog2Trim = trimOutput<2, 2082, 2083, 2097, 2099, 2119, 2133, 2135>(
    u"Trim Analog Out 2|de|Abgleich Stromausg.2|fr|Ajust sortie mA2", u"zdv_leave_analog_fixed_current_mode2",
    u"About to set analog output 2 to %0 mA|de|Stromausg.2 wird gesetzt auf %0 mA"
    u"|fr|La sortie analogique 2 va être forcée à %0 mA");

// ---------------------------------------------------------------------------------------
// zdv_leave_analog_fixed_current_mode1, _mode2: when the additional status reports the output
// fixed, its value set to NaN and command 66 sent until the device accepts it.

struct LeaveOutput {
    Text label;
    const Text* help;
    LONG statusByte;  // of the additional status
    BYTE fixedBit;    // the output is fixed
    SHORT output;     // analog_output_code
    // This analog value is set to NaN before command 66 is sent.
    RunTimeReference value;
};

// Unlike kAnalogValue, it indexes dynamic_variables by the variable analog_output_code. The
// element is therefore whichever output code was assigned last, and release assigns it just before
// using this reference.
template <int Line>
constexpr RunTimeReference kSelectedAnalogValue{u"dynamic_variables",
                                                {.variable = u"analog_output_code"},
                                                u"ANALOG_VALUE",
                                                kRunTimeSite<kMethodDdFile, Line, 55, 88>};

// Output 1 reports fixed mode in bit 0x02 of status byte 5, and output 2 in bit 0x40 of byte 14.
constexpr LeaveOutput kLeave1{kLeaveLabel, &kLeaveHelp, 5, 0x02, 1, kSelectedAnalogValue<3256>};
constexpr LeaveOutput kLeave2{kLeaveLabel, &kLeaveHelp, 14, 0x40, 2, kSelectedAnalogValue<3313>};

// Reads the additional status and releases the output only if its fixed bit is set.
class LeaveRun : OutputRun {
public:
    LeaveRun(MethodContext& context, const LeaveOutput& row) : OutputRun(context), row_(row) {}

    // Unlike the other runs, it allocates a 25-byte buffer for the additional status and no
    // disp_string1.
    void body() {
        xmtr_status_ = run_.stringBuffer(25);
        status_ = run_.stringBuffer(3);
        disp_string_ = run_.stringBuffer(100);
        run_.open();
        slen_ = 100;
        // Presets the locals before they are registered. m_drop starts at 0 so that release keeps
        // sending until another stop condition holds.
        num_retries_ = 1;
        m_drop_ = 0;
        run_.locals({{u"xmtr_status", xmtr_status_},
                     {u"num_retries", num_retries_},
                     {u"m_drop", m_drop_},
                     {u"stat", stat_},
                     {u"status", status_},
                     {u"var_id", var_id_},
                     {u"disp_string", disp_string_},
                     {u"slen", slen_}});
        run_.statusActions();
        // Must come before the bit test, which reads its byte from xmtr_status_.
        run_.statusRetry(status_, xmtr_status_, num_retries_, stat_);
        // For example, for output 2 a set 0x40 bit in byte 14 calls release, and with that bit
        // clear only the closing note is shown.
        if ((run_.statusByte(xmtr_status_, row_.statusByte) & row_.fixedBit) != 0) release();
        // The note is shown whether or not the output was released.
        show(kLoopNote);
    }

private:
    // Bounded to ten passes where it runs as an abort method; the closing note follows.
    void release() {
        // Assigned first, because row_.value indexes dynamic_variables by analog_output_code.
        run_.assignInt(u"analog_output_code", row_.output);
        // Kept in a named Bstr so that its view stays valid through assignFloat.
        const Bstr value = run_.runTimeReference(row_.value);
        run_.assignFloat(value.view(), run_.naNValue());
        int passes = 0;
        do {
            run_.send(kFixedOutputMode, status_);
            // Code 11 stops the loop without the wait or the status display.
            if (responseCode() == kMultidrop) {
                m_drop_ = 1;
            } else {
                run_.localizedPrompt(disp_string_, kReturning);
                // Pauses (delay 3) while kReturning is shown, before the code is checked.
                run_.delay(3, disp_string_);
                if (responseCode() != 0) run_.displayResponseStatus(kFixedOutputMode, responseCode());
            }
        } while (responseCode() != 0 && m_drop_ == 0 && run_.anotherPass(passes));
    }

    const LeaveOutput& row_;
    ComPtr<IDDStringBuffer> xmtr_status_;
    // Registered as locals. statusRetry takes num_retries_ and stat_, and release sets m_drop_.
    LONG num_retries_ = 0, m_drop_ = 0, stat_ = 0;
    IntArray var_id_{1};
};

// The temporary LeaveRun lives until body returns.
void leave(MethodContext& context, const LeaveOutput& row) { LeaveRun(context, row).body(); }

// ---------------------------------------------------------------------------------------

constexpr shell::Binding<shell::MethodBuilder> kMethods[] = {
    {u"fix_ao_1", methodBuilder<kFixAo1>},
    {u"fix_ao_2", methodBuilder<kFixAo2>},
    {u"analog_1_trim", methodBuilder<kAnalog1Trim>},
    {u"analog_2_trim", methodBuilder<kAnalog2Trim>},
    {u"zdv_leave_analog_fixed_current_mode1", methodBuilder<kLeave1>},
    {u"zdv_leave_analog_fixed_current_mode2", methodBuilder<kLeave2>},
};

// Bound by the same names as kMethods. The two leave names match the strings that the fix and trim
// rows register as abort methods.
constexpr shell::Binding<shell::MethodBody> kBodies[] = {
    {u"fix_ao_1", methodBody<fix, kFixAo1>},
    {u"fix_ao_2", methodBody<fix, kFixAo2>},
    {u"analog_1_trim", methodBody<trim, kAnalog1Trim>},
    {u"analog_2_trim", methodBody<trim, kAnalog2Trim>},
    {u"zdv_leave_analog_fixed_current_mode1", methodBody<leave, kLeave1>},
    {u"zdv_leave_analog_fixed_current_mode2", methodBody<leave, kLeave2>},
};

}  // namespace

// Exports both tables. constinit requires it to be initialized at compile time, before any dynamic
// initializer can read it.
constinit const items::SubsystemBindings kBindings{.methods = kMethods, .method_bodies = kBodies};

}  // namespace analog_output_fix_trim
