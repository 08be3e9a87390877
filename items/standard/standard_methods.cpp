/*
 * Supplies the attribute builders and bodies of four methods and binds both, by name, into
 * kBindings. warning_message and return_to_normal show one acknowledged note.
 * leave_fixed_current_mode assigns 0 to the PV analog value and sends command 40 until the status
 * byte is 0 or anotherPass declines. scaled_dac_trim warns, registers return_to_normal as its
 * abort method and runs the scale dialogue. It then fixes and trims the output at 4 mA and at 20
 * mA through trimPoint, and ends through processAbort.
 */
#include "items/standard/standard_methods.h"

#include <cmath>

#include "items/recipes/method_run.h"
#include "items/standard/scaled_trim.h"

namespace {

using shell::MethodContext;

// ---------------------------------------------------------------------------------------
// Texts.

constexpr Text kWarningMessageLabel =
    u"Set loop to manual|fr|Mettre bcle en man|de|Kreis a.Hand nehm.|kt|ru-puwo manyuarunisimasu";
constexpr Text kReturnToNormalLabel =
    u"Aborting return to normal|fr|Abandon retour norm|de|Abbruch Rückk. zu normal|kt|no-marumo-doni modosimasu";
constexpr Text kLeaveFixedCurrentModeLabel =
    u"Leaving fixed crnt mode|fr|Stie mde courant cst|de|Ende Fest-Stromausgang|kt|kotei dennryuumo-dowo owarimasu";
constexpr Text kLeaveFixedCurrentModeHelp =
    u"Leaving Fixed Current Mode- Takes the Analog Output out of a mode where the output was a constant value, and "
    u"returns the output to a mode where the output the tracks the input."
    u"|fr|Sortie du mode courant constant- Fait sortir la sortie analogique sélectionnée du mode courant constant "
    u"pour la ramener dans un mode où elle suit les variations du signal d'entrée."
    u"|de|Fest-Stromausgang beenden- Der analoge Ausgang war auf einen bestimmten Ausgangswert fest eingestellt. Es "
    u"erfolgt die Rückkehr zu der Betriebsart, bei der der Ausgang wieder dem Eingangswert folgt.";
constexpr Text kScaledDacTrimLabel = u"Scaled AO1 trim|de|Skal.AO1 Abgleich|fr|Ajust échelle mA1";

constexpr Text kSendWarning =
    u"WARN-Remove loop from automatic control before sending. You may return loop to automatic control after "
    u"sending.|fr|ATTENTION- Sortir la boucle du mode automatique avant de transmettre."
    u"|de|WARNUNG-Vor Senden die automatische Steuerung abschalten. Nach Senden autom. Steuerg. ev. wieder "
    u"einschalten."
    u"|kt|.b.WARN - .e.de-tawo sousinnsurumaeni ru-puno o-tokonntoro-ruwo kaizyositekudasai. sousinnwo "
    u"syuuryousitara ru-puwo o-tokonntoro-runi modositekudasai.";
constexpr Text kLoopNote =
    u"NOTE-Loop may be returned to automatic control|fr|NOTA- La boucle peut être remise en mode automatique"
    u"|de|HINWEIS- Autom. Steuerg ev. wieder einschalten|kt|.b.NOTE - .e.ru-puwo o-tokonntoro-runi modositekudasai";
constexpr Text kReturningOutput =
    u"Returning fld dev to original output|fr|Rétablissement signal de sortie originel"
    u"|de|Feldgerät zurück zu Original Ausgang|kt|fwi-rudodebaisuwo motono syuturyokuni modosimasu";

// ---------------------------------------------------------------------------------------
// The PV analog value, dynamic_variables[1].ANALOG_VALUE, at its places in the library file.

constexpr FixedText kLibraryFile{uR"(00\\03\\0702\\CMN7_2.DDL)"};

// One reference per instantiation: element 1 of dynamic_variables, member ANALOG_VALUE. Its site
// lies on Line of kLibraryFile, from ElementColumn to ElementColumn + 6, and the five uses below
// each pass their own place.
template <int Line, int ElementColumn>
constexpr RunTimeReference kPvAnalogValue{u"dynamic_variables",
                                          {.constant = 1},
                                          u"ANALOG_VALUE",
                                          kRunTimeSite<kLibraryFile, Line, ElementColumn, ElementColumn + 6>};

// The bodies send this one command both to fix the current and to leave fixed mode. The two cases
// differ only in the value assigned to the PV analog value just before each send: 0, 4 or 20.
constexpr LONG kFixCurrent = 40;  // enter_exit_fixed_pv_current_mode

constexpr StatusAction kLeaveFixedCurrentModeStatusActions[] = {
    StatusAction::AllResponseCodes, StatusAction::XmtrAllResponseCodes, StatusAction::DeviceStatus,
    StatusAction::XmtrDeviceStatus};
// The same four actions as above in another order, given to run.statusActions before any command
// is sent.
constexpr StatusAction kScaledDacTrimStatusActions[] = {StatusAction::DeviceStatus, StatusAction::XmtrDeviceStatus,
                                                        StatusAction::AllResponseCodes,
                                                        StatusAction::XmtrAllResponseCodes};

}  // namespace

// ---------------------------------------------------------------------------------------
// Attributes.

ComPtr<IDDMethod> MethodAttrs_warning_message(ComPtr<IKernel>, ComPtr<IComponentModel>, IDDMethod** Obj) {
    return methodAttributes(Obj, kWarningMessageLabel);
}

ComPtr<IDDMethod> MethodAttrs_scaled_dac_trim(ComPtr<IKernel>, ComPtr<IComponentModel>, IDDMethod** Obj) {
    return methodAttributes(Obj, kScaledDacTrimLabel, &scaled_trim::kHelp);
}

ComPtr<IDDMethod> MethodAttrs_return_to_normal(ComPtr<IKernel>, ComPtr<IComponentModel>, IDDMethod** Obj) {
    return methodAttributes(Obj, kReturnToNormalLabel);
}

ComPtr<IDDMethod> MethodAttrs_leave_fixed_current_mode(ComPtr<IKernel>, ComPtr<IComponentModel>, IDDMethod** Obj) {
    return methodAttributes(Obj, kLeaveFixedCurrentModeLabel, &kLeaveFixedCurrentModeHelp);
}

// ---------------------------------------------------------------------------------------
// Bodies.

void MethodBody_warning_message(MethodContext& context) {
    MethodRun run(context);
    auto disp_string1 = run.stringBuffer(126);
    run.open();
    LONG slen1 = 125;
    // Every body creates its buffers, calls run.open and then hands its locals over by name.
    run.locals({{u"disp_string1", disp_string1}, {u"slen1", slen1}});
    run.localizedPrompt(disp_string1, kSendWarning);
    run.acknowledge(disp_string1);
}

void MethodBody_return_to_normal(MethodContext& context) {
    MethodRun run(context);
    auto disp_string1 = run.stringBuffer(60);
    run.open();
    LONG slen1 = 60;
    run.locals({{u"disp_string1", disp_string1}, {u"slen1", slen1}});
    run.localizedPrompt(disp_string1, kLoopNote);
    run.acknowledge(disp_string1);
}

void MethodBody_leave_fixed_current_mode(MethodContext& context) {
    MethodRun run(context);
    IntArray var_id(1);
    auto status = run.stringBuffer(3);
    auto disp_string1 = run.stringBuffer(60);
    run.open();
    LONG slen1 = 60;
    run.locals({{u"status", status}, {u"var_id", var_id}, {u"disp_string1", disp_string1}, {u"slen1", slen1}});

    // The reference is first resolved to a name, then 0.0 is assigned through it, so every command
    // 40 sent in the loop below carries 0.
    const Bstr analogValue = run.runTimeReference(kPvAnalogValue<435, 63>);
    run.assignFloat(analogValue.view(), 0.0f);
    run.statusActions(kLeaveFixedCurrentModeStatusActions);
    int passes = 0;
    // Each pass shows the returning text for three seconds, sends command 40 and shows any
    // non-zero status. The loop ends on status 0, or when anotherPass, given the pass counter,
    // declines.
    do {
        run.localizedPrompt(disp_string1, kReturningOutput);
        run.delay(3, disp_string1);
        run.send(kFixCurrent, status);
        if (run.statusByte(status) != 0) run.displayResponseStatus(kFixCurrent, run.statusByte(status));
    } while (run.statusByte(status) != 0 && run.anotherPass(passes));

    // Shown whether or not the last send succeeded.
    run.localizedPrompt(disp_string1, kLoopNote);
    run.acknowledge(disp_string1);
}

// ---------------------------------------------------------------------------------------
// scaled_dac_trim: the opening and scale dialogue, then one trim point at 4 mA and one at
// 20 mA, then the end of the run through the abort exit.

namespace {

// The locals of the body, in the order of every hand-over.
struct ScaledTrim {
    explicit ScaledTrim(MethodRun& run) : run(run) {}
    MethodRun& run;
    LONG retry = 0;
    ComPtr<IDDStringBuffer> status;
    FLOAT low = 0, high = 0, tmp_av = 0;
    ComPtr<IDDStringBuffer> disp_string1, disp_string2;
    LONG slen1 = 0, slen2 = 0;
    // dialogue holds references to the members above, with disp_string1 as its prompt and
    // disp_string2 as its option list. The buffers assigned later in the body, and every retry,
    // low and high the dialogue writes, are therefore shared with this struct.
    scaled_trim::Dialogue dialogue{run, status, disp_string1, disp_string2, retry, low, high};
};

// What differs between the two trim points.
struct TrimPoint {
    Text fixRequest;
    FLOAT current;
    const RunTimeReference& fixReference;
    // True only for the low point, so the abort method is swapped once, after the first fix.
    bool swapAbortMethods;
    // Selects low or high: that end is the starting meter value on every pass of this point.
    FLOAT ScaledTrim::*preset;
    const RunTimeReference& trimReference;
    LONG trimCommand;
    Text question;
};

// 4 mA, trimmed by command 45 against the low end; its fix and trim references sit at different
// places in the library file.
constexpr TrimPoint kLowTrimPoint{
    scaled_trim::kFixAt4mA,
    4.0f,
    kPvAnalogValue<287, 63>,
    true,
    &ScaledTrim::low,
    kPvAnalogValue<303, 71>,
    45,  // trim_pv_current_dac_zero
    scaled_trim::kLowQuestion,
};

// 20 mA, trimmed by command 46 against the high end; the abort method stays as the low point left
// it.
constexpr TrimPoint kHighTrimPoint{
    scaled_trim::kFixAt20mA,
    20.0f,
    kPvAnalogValue<324, 63>,
    false,
    &ScaledTrim::high,
    kPvAnalogValue<337, 71>,
    46,  // trim_pv_current_dac_gain
    scaled_trim::kHighQuestion,
};

// Equal ends, or ends whose difference is no number, are asked again; a difference beyond
// single precision is an overflow.
bool zeroSpan(FLOAT low, FLOAT high) {
    // Example: low 4 and high 4 give span 0 and are asked again; a NaN end gives a NaN span, asked
    // again; ends of -3e38 and 3e38 give an infinite span and call overflow().
    const FLOAT span = high - low;
    if (std::isinf(span)) overflow();
    return span == 0 || std::isnan(span);
}

void trimPoint(ScaledTrim& t, const TrimPoint& point) {
    MethodRun& run = t.run;
    run.localizedPrompt(t.disp_string1, point.fixRequest);
    run.acknowledge(t.disp_string1);
    const Bstr fixed = run.runTimeReference(point.fixReference);
    run.assignFloat(fixed.view(), point.current);
    run.send(kFixCurrent, t.status);
    // refused returns after the run's abort call, so the swap and the trim loop below still follow
    // a refused fix.
    if (run.statusByte(t.status) != 0) t.dialogue.refused(kFixCurrent);
    // Once the output has been fixed at 4 mA, an abort runs leave_fixed_current_mode instead of
    // return_to_normal.
    if (point.swapAbortMethods) {
        run.removeAbortMethod(u"return_to_normal");
        run.addAbortMethod(u"leave_fixed_current_mode");
    }
    do {
        // tmp_av is reset to the point's end on every pass, so a repeat starts from that end, not
        // from the last entry.
        t.tmp_av = t.*point.preset;
        run.localizedPrompt(t.disp_string1, scaled_trim::kEnterMeterValue);
        run.getLocalVarValue(t.disp_string1, t.tmp_av);
        const Bstr trimmed = run.runTimeReference(point.trimReference);
        // Example: low 0, high 100, entered 1 gives 1 * 0.16 + 4 = 4.16 mA, assigned to the trim
        // reference before command 45 or 46 is sent.
        run.assignFloat(trimmed.view(), scaled_trim::scaledCurrent(t.tmp_av, t.low, t.high));
        // trim sets retry to 1 on too high or too low, and to the yes/no index otherwise, so a No
        // repeats the point. A refusal leaves retry unchanged.
        t.dialogue.trim(point.trimCommand, point.question);
    } while (t.retry != 0);
}

}  // namespace

void MethodBody_scaled_dac_trim(MethodContext& context) {
    MethodRun run(context);
    ScaledTrim t(run);
    t.status = run.stringBuffer(3);
    t.disp_string1 = run.stringBuffer(60);
    t.disp_string2 = run.stringBuffer(60);
    run.open();
    run.locals({{u"retry", t.retry},
                {u"status", t.status},
                {u"low", t.low},
                {u"high", t.high},
                {u"tmp_av", t.tmp_av},
                {u"disp_string1", t.disp_string1},
                {u"disp_string2", t.disp_string2},
                {u"slen1", t.slen1},
                {u"slen2", t.slen2}});
    t.slen1 = 60;
    t.slen2 = 60;
    run.statusActions(kScaledDacTrimStatusActions);
    // With these defaults, proceeding without a change keeps the scale in milliamperes, and
    // scaledCurrent returns each reading unchanged.
    t.low = 4.0f;
    t.high = 20.0f;

    run.localizedPrompt(t.disp_string1, scaled_trim::kLoopWarning);
    run.acknowledge(t.disp_string1);
    // Registered before anything fixes the output; trimPoint replaces it at the low point.
    run.addAbortMethod(u"return_to_normal");
    t.dialogue.scale(zeroSpan);
    run.localizedPrompt(t.disp_string1, scaled_trim::kConnectMeter);
    run.acknowledge(t.disp_string1);

    trimPoint(t, kLowTrimPoint);
    trimPoint(t, kHighTrimPoint);

    // The body ends through the abort exit even after both points succeed, by which time
    // leave_fixed_current_mode is the registered abort method.
    run.processAbort();
}

// ---------------------------------------------------------------------------------------

namespace standard_methods {
namespace {

// Each name pairs a builder here with its body in kBodies; return_to_normal and
// leave_fixed_current_mode are also the strings passed to addAbortMethod and removeAbortMethod.
constexpr shell::Binding<shell::MethodBuilder> kMethods[] = {
    {u"warning_message", MethodAttrs_warning_message},
    {u"scaled_dac_trim", MethodAttrs_scaled_dac_trim},
    {u"return_to_normal", MethodAttrs_return_to_normal},
    {u"leave_fixed_current_mode", MethodAttrs_leave_fixed_current_mode},
};

constexpr shell::Binding<shell::MethodBody> kBodies[] = {
    {u"warning_message", MethodBody_warning_message},
    {u"scaled_dac_trim", MethodBody_scaled_dac_trim},
    {u"return_to_normal", MethodBody_return_to_normal},
    {u"leave_fixed_current_mode", MethodBody_leave_fixed_current_mode},
};

}  // namespace

constinit const items::SubsystemBindings kBindings{.methods = kMethods, .method_bodies = kBodies};

}  // namespace standard_methods
