/*
 * Starts the device's meter verification and follows it to a verdict. start asks for the output
 * behavior and a stiffness limit, writes both, registers the abort method, and enables
 * verification with kWriteVerification. follow then polls kReadVerificationData, showing progress,
 * until the algorithm leaves the running state, an abort code appears, or anotherPass stops the
 * loop. It then shows the abort code, an error, FAIL or PASS. The abort method writes enable 0
 * with the same command.
 */
#include "items/methods/meter_verification/meter_verification.h"

#include "items/recipes/method_run.h"

namespace meter_verification_methods {
namespace {

using shell::MethodContext;

// ---------------------------------------------------------------------------------------
// Texts.

constexpr Text kVerificationHelp =
    u"Starts meter verification and shows the result PASS or FAIL. This procedure takes upto 4 minutes.";
// Serves as both label and help of the abort method, so that method shows no text of its own.
constexpr Text kEmpty = u"";

constexpr MethodTexts meth_meter_verification{
    u"Meter Verification"
    u"|de|Sensor Verifikation"
    u"|fr|Validation débitmètre",
    &kVerificationHelp};
constexpr MethodTexts abort_meter_verification{kEmpty, &kEmpty};

constexpr Text kOutputStates =
    u"Last Value;Fault"
    u"|de|Letzter Wert;Störung"
    u"|fr|Maintien dernière val;Niveau de défaut";
constexpr Text kSelectOutputState =
    u"Select output behavior:"
    u"|de|Ausgangsverhalten wählen:"
    u"|fr|Sélect. niveau forçage sorties:";
constexpr Text kStiffnessPrompt =
    u"Stiffness setpoint (percentage):"
    u"|de|Sollwert Steifigkeit (Prozent):"
    u"|fr|Ecart max raideur (pourcent):";
constexpr Text kStiffnesses =
    u"0.04;0.1;0.5;1.0;2.0;3.0"
    u"|de|0.04;0.1;0.5;1.0;2.0;3.0"
    u"|fr|0.04;0.1;0.5;1.0;2.0;3.0";
constexpr Text kStarting = u"Starting meter verification, please wait.";
constexpr Text kProgress =
    u"Meter verification completed: %{0}%"
    u"|de|Sensor Verifikation durchgeführt: %{0}%"
    u"|fr|Procédure de validation terminée: %{0}%";
constexpr Text kAbortCodeShown =
    u"Meter verification error."
    u"\r\n"
    u" %{0}"
    u"|de|Fehler Sensor Verifikation"
    u"\r\n"
    u"%{0}"
    u"|fr|Erreur de validation";
constexpr Text kFailed = u"Meter verification FAILED.";
constexpr Text kPassed = u"Meter verification PASS.";
constexpr Text kError = u"Meter verification error.";
constexpr Text kAborting =
    u"Aborting verification...!"
    u"|de|Verifikation abbrechen...!"
    u"|fr|Validation interrompue...!";

// The stiffness limit each option writes: the percentage / 100, but the first option as shown.
constexpr FLOAT kStiffnessLimits[] = {0.04f, 0.001f, 0.005f, 0.01f, 0.02f, 0.03f};

constexpr LONG kWriteVerification = 245;
constexpr LONG kReadVerificationData = 166;
// These are values of algorithm_state_at_abort. kRunning keeps the poll going, and only kCompleted
// leads on to a PASS or FAIL verdict.
constexpr LONG kRunning = 1;
constexpr LONG kCompleted = 16;

// ---------------------------------------------------------------------------------------

class VerificationRun {
public:
    explicit VerificationRun(MethodContext& context) : run_(context) {}

    // start must run first: it creates the buffers, binds the locals and enables verification, all
    // of which follow relies on.
    void verify() {
        start();
        follow();
    }

private:
    // The two choices written with the enable value, the abort method registered first.
    void start() {
        status_ = run_.stringBuffer(3);
        xmtr_status_ = run_.stringBuffer(25);
        chrOPStateChoice_ = run_.stringBuffer(100);
        chrOPStateLabel_ = run_.stringBuffer(100);
        disp_string_ = run_.stringBuffer(100);
        chrStiffnessLabel_ = run_.stringBuffer(100);
        chrStiffnessChoice_ = run_.stringBuffer(100);
        chrResult_ = run_.stringBuffer(100);
        run_.open();
        run_.locals({{u"status", status_},
                     {u"xmtr_status", xmtr_status_},
                     {u"chrOPStateChoice", chrOPStateChoice_},
                     {u"chrOPStateLabel", chrOPStateLabel_},
                     {u"disp_string", disp_string_},
                     {u"chrStiffnessLabel", chrStiffnessLabel_},
                     {u"chrStiffnessChoice", chrStiffnessChoice_},
                     {u"chrResult", chrResult_},
                     {u"slen", slen_},
                     {u"intOPState", intOPState_},
                     {u"intOPStiffness", intOPStiffness_},
                     {u"stat", stat_},
                     {u"intAbortCode", intAbortCode_},
                     {u"var_id", var_id_},
                     {u"intProgress", intProgress_},
                     {u"intAbortState", intAbortState_},
                     {u"intLPOStiffness", intLPOStiffness_},
                     {u"intRPOStiffness", intRPOStiffness_},
                     {u"intSoftwareRev", intSoftwareRev_}});
        intSoftwareRev_ = run_.intValue(u"software_revision");
        run_.statusActions();
        slen_ = 100;
        run_.localizedPrompt(chrOPStateChoice_, kOutputStates);
        run_.localizedPrompt(chrOPStateLabel_, kSelectOutputState);
        // Index 0 is "Last Value" and 1 is "Fault"; the index is written unchanged as the output
        // state.
        intOPState_ = run_.selectFromList(chrOPStateLabel_, chrOPStateChoice_);
        run_.iAssign(u"output_state_meter_verification", toShort(intOPState_));
        run_.localizedPrompt(chrStiffnessLabel_, kStiffnessPrompt);
        run_.localizedPrompt(chrStiffnessChoice_, kStiffnesses);
        // The list is limited to the six entries of kStiffnessLimits, so the index always lies
        // inside the table. For example, "1.0" is index 3, which writes 0.01.
        intOPStiffness_ =
            run_.selectFromList(chrStiffnessLabel_, chrStiffnessChoice_, {}, LONG(std::size(kStiffnessLimits)));
        run_.fAssign(u"stiffness_limit_set_point", kStiffnessLimits[intOPStiffness_]);
        // The abort method is registered before the enable is written, so an abort from this point
        // on stops the verification in the device.
        run_.addAbortMethod(u"abort_meter_verification");
        run_.iAssign(u"enable_meter_verification", 1);
        if (!run_.sendShowingRefusal(kWriteVerification, status_)) run_.fieldDeviceErrorAbort(disp_string_);
    }

    // The progress polled until the algorithm stops running or the device reports an abort,
    // then the result.
    void follow() {
        run_.delay(2, kStarting);
        // anotherPass receives this counter; when it returns false the poll ends even while the
        // algorithm is still running.
        int passes = 0;
        do {
            // The dataset index is reset to 0 before every read.
            run_.iAssign(u"mv_dataset_index", 0);
            if (!run_.sendShowingRefusal(kReadVerificationData, status_)) run_.fieldDeviceErrorAbort(disp_string_);
            intAbortCode_ = run_.intValue(u"abort_code");
            intAbortState_ = run_.intValue(u"algorithm_state_at_abort");
            // Slot 0 names the progress variable that fills %{0} in kProgress.
            var_id_.put<0>(run_.varId(u"algorithm_progress"));
            run_.delay(1, kProgress, {&var_id_});
        } while (intAbortState_ == kRunning && intAbortCode_ == 0 && run_.anotherPass(passes));
        // A nonzero abort code takes priority over the state and is shown through kAbortCodeShown.
        if (intAbortCode_ != 0) {
            var_id_.put<0>(run_.varId(u"abort_code"));
            return run_.acknowledge(kAbortCodeShown, {&var_id_});
        }
        // The state is read again after the loop. If the poll ended with the state still kRunning,
        // for example because anotherPass stopped it, this gives kError.
        intAbortState_ = run_.intValue(u"algorithm_state_at_abort");
        if (intAbortState_ != kCompleted) return run_.acknowledge(kError);
        intLPOStiffness_ = run_.intValue(u"LPO_stiffness_out_of_limits");
        intRPOStiffness_ = run_.intValue(u"RPO_stiffness_out_of_limits");
        // The verdict is FAIL if either pickoff stiffness flag is nonzero, and PASS only if both
        // are 0.
        run_.acknowledge(intLPOStiffness_ != 0 || intRPOStiffness_ != 0 ? kFailed : kPassed);
    }

    MethodRun run_;
    VarIdArray<2> var_id_;
    ComPtr<IDDStringBuffer> status_, xmtr_status_, chrOPStateChoice_, chrOPStateLabel_, disp_string_,
        chrStiffnessLabel_, chrStiffnessChoice_, chrResult_;
    LONG slen_ = 0, intOPState_ = 0, intOPStiffness_ = 0, stat_ = 0, intAbortCode_ = 0, intProgress_ = 0,
         intAbortState_ = 0, intLPOStiffness_ = 0, intRPOStiffness_ = 0, intSoftwareRev_ = 0;
};

void MethodBody_meth_meter_verification(MethodContext& context) { VerificationRun(context).verify(); }

// The verification stopped in the device: enable 0 written, its answer not looked at.
void MethodBody_abort_meter_verification(MethodContext& context) {
    MethodRun run(context);
    VarIdArray<1> var_id;
    LONG slen = 0;
    const ComPtr<IDDStringBuffer> status = run.stringBuffer(3);
    const ComPtr<IDDStringBuffer> disp_string = run.stringBuffer(100);
    run.open();
    run.locals({{u"status", status}, {u"var_id", var_id}, {u"disp_string", disp_string}, {u"slen", slen}});
    // slen is set only after locals has bound it.
    slen = 100;
    run.statusActions();
    run.iAssign(u"enable_meter_verification", 0);
    run.send(kWriteVerification, status);
    run.localizedPrompt(disp_string, kAborting);
    run.acknowledge(disp_string);
}

// Both methods get their label and help from the MethodTexts above.
constexpr shell::Binding<shell::MethodBuilder> kMethods[] = {
    {u"meth_meter_verification", methodBuilder<meth_meter_verification>},
    {u"abort_meter_verification", methodBuilder<abort_meter_verification>},
};

constexpr shell::Binding<shell::MethodBody> kBodies[] = {
    {u"meth_meter_verification", MethodBody_meth_meter_verification},
    {u"abort_meter_verification", MethodBody_abort_meter_verification},
};

}  // namespace

// Both tables hold the same two names.
constinit const items::SubsystemBindings kBindings{.methods = kMethods, .method_bodies = kBodies};

}  // namespace meter_verification_methods
