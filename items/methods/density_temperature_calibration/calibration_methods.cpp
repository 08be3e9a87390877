/*
 * Runs seven device calibrations through one class driven by a constexpr Calibration row: four
 * density points, dencal_fd, and the temperature offset and slope. CalibrationRun::body registers
 * the locals and shows the warning. It then registers abort_send as the abort method, loads the
 * start value, takes the user's entry, and sends the calibration command until the device accepts
 * it. On each refusal the user is offered Abort or Fix and Retry. The density rows then poll the
 * additional status until the in-progress bit clears, and all rows except dencal_fd read their
 * results back before the completion text. Every method shares one attribute builder.
 */
#include "items/methods/density_temperature_calibration/calibration_methods.h"

#include <vector>

#include "items/methods/method_texts.h"
#include "items/recipes/method_run.h"

namespace {

using method_texts::kLoopNote;
using shell::MethodContext;
constexpr Text kWarning = method_texts::kLoopWarning;
// Shown with kRecoveryOptions by recoveryChoice after each refused send.
constexpr Text kRecoveryPrompt = method_texts::kProblemDetected;
// Option 0 is Abort, and any other choice is handled as Fix and Retry.
constexpr Text kRecoveryOptions = method_texts::kAbortOrRetry;

// ---------------------------------------------------------------------------------------
// Texts.

constexpr Text kLabel =
    u"Perform Cal"
    u"|de|Kalibration durchführen"
    u"|fr|Lancer l'étalonnage";
constexpr Text kHelp =
    u"Please refer to manual for complete calibration instructions."
    u"|de|Zur Durchführung einer kompletten Kalibration bitte Betriebsanleitung benutzen."
    u"|fr|Veuillez vous reporter au manuel d'instructions pour une description détaillée de la "
    u"procédure d'étalonnage.";

constexpr Text kEnterDensity =
    u"Enter Density"
    u"|de|Dichte eingeben"
    u"|fr|Entrer la masse volumique";
constexpr Text kConfirmation =
    u"Perform calibration?"
    u"|de|Kalibration durchfuehren?"
    u"|fr|Procéder à l'étalonnage?";
constexpr Text kFlowRateNote =
    u"NOTE: Flow rate must be greater than 50% of the nominal flow for the meter."
    u"|de|ACHTUNG, der Durchfluss muss höher sein als 50 % vom Nenndurchfluss des Sensors."
    u"|fr|REMARQUE-le débit doit être supérieur à 50% du débit nominal du capteur.";
constexpr Text kProgress =
    u"Calibration in Progress..."
    u"|de|Kalibration laeuft..."
    u"|fr|Etalonnage en cours...";
constexpr Text kDensityComplete =
    u"Density Calibration Complete"
    u"|de|Dichtekalibration beendet"
    u"|fr|Etalonnage en masse vol. terminé";

// The %{0} is filled from var_id, which load sets to the id of temp_digital_units.
constexpr Text kOffsetEntry =
    u"Offset Calibration"
    u"\r\n"
    u"Enter Temp in %{0}"
    u"|de|Kalibration Offset"
    u"\r\n"
    u"Eingabe Temp. in %{0}"
    u"|fr|Etalon. du décalage"
    u"\r\n"
    u"Entrer la temp. en %{0}";
constexpr Text kSlopeEntry =
    u"Slope Calibration"
    u"\r\n"
    u"Enter Temp in %{0}"
    u"|de|Kalibration Steilheit"
    u"\r\n"
    u"Eingabe Temp. in %{0}"
    u"|fr|Etalon. de la pente"
    u"\r\n"
    u"Entrer la temp. en %{0}";
constexpr Text kOffsetComplete =
    u"Temperature Offset Calibration Complete"
    u"|de|Kalibration Temp.Offset beendet"
    u"|fr|Etalon. du décalage en temp. terminé";
constexpr Text kSlopeComplete =
    u"Temperature Slope Calibration Complete"
    u"|de|Kalibration Temp.Steilheit beendet"
    u"|fr|Etalon. de la pente de temp. terminé";

// ---------------------------------------------------------------------------------------
// What one calibration is made of.

struct Calibration {
    LONG command;                 // the calibration command, sent until the device accepts it
    std::u16string_view entered;  // the variable the user edits
    std::u16string_view source;   // loaded into it before every entry
    SHORT point;                  // point_code, set once a run; 0: none
    std::u16string_view unit;     // a variable whose identifier the entry prompt shows; empty: none
    Text entry;                   // the entry prompt; with a unit it goes to the host whole
    Text afterEntry;              // shown once after the first entry
    bool confirmAgain;            // a retry ends with the confirmation
    bool repeat;                  // the retry flag `repeat` is a local
    bool varIdLocal;              // `var_id` is a local
    bool poll;                    // the device reports the calibration in progress
    LONG readBack;                // the results read back, after the calibration or on "Abort"; 0: none
    Text completion;
};

// Density points 1 and 2 read back with 198, points 3 and 4 with 190, and both temperature
// calibrations with 175.
constexpr LONG kReadDensityParameters = 198;
constexpr LONG kReadAdditionalDensityParameters = 190;
constexpr LONG kReadTemperatureCalFactor = 175;

// The dencal_a to dencal_d rows all send 185 and differ only in point code, source and read-back
// command. For example, kDencalC loads D3 into density_for_cal, sets point_code to 3 and reads
// back with 190.
constexpr Calibration densityPoint(SHORT point, std::u16string_view source, LONG readBack) {
    return {.command = 185,
            .entered = u"density_for_cal",
            .source = source,
            .point = point,
            .unit = {},
            .entry = kEnterDensity,
            .afterEntry = kConfirmation,
            .confirmAgain = true,
            .repeat = true,
            .varIdLocal = false,
            .poll = true,
            .readBack = readBack,
            .completion = kDensityComplete};
}

// The two temperature rows differ only in command and texts. They start from temp_digital_value,
// show the unit in the prompt and do not poll.
constexpr Calibration temperature(LONG command, Text entry, Text completion) {
    return {.command = command,
            .entered = u"temp_for_cal",
            .source = u"temp_digital_value",
            .point = 0,
            .unit = u"temp_digital_units",
            .entry = entry,
            .afterEntry = kConfirmation,
            .confirmAgain = true,
            .repeat = false,
            .varIdLocal = true,
            .poll = false,
            .readBack = kReadTemperatureCalFactor,
            .completion = completion};
}

constexpr Calibration kDencalA = densityPoint(1, u"D1", kReadDensityParameters);
constexpr Calibration kDencalB = densityPoint(2, u"D2", kReadDensityParameters);
constexpr Calibration kDencalC = densityPoint(3, u"D3", kReadAdditionalDensityParameters);
constexpr Calibration kDencalD = densityPoint(4, u"D4", kReadAdditionalDensityParameters);
// Unlike the point rows, it sends 187 and sets no point code. It shows the flow-rate note instead
// of the confirmation, does not confirm again on a retry, and reads nothing back.
constexpr Calibration kDencalFd{.command = 187,
                                .entered = u"densityfd_for_cal",
                                .source = u"D2",
                                .point = 0,
                                .unit = {},
                                .entry = kEnterDensity,
                                .afterEntry = kFlowRateNote,
                                .confirmAgain = false,
                                .repeat = true,
                                .varIdLocal = true,
                                .poll = true,
                                .readBack = 0,
                                .completion = kDensityComplete};
// The device-specific commands 247 and 248 are sent by number; the package defines neither.
constexpr Calibration kTempOffset = temperature(247, kOffsetEntry, kOffsetComplete);
constexpr Calibration kTempSlope = temperature(248, kSlopeEntry, kSlopeComplete);

constexpr BYTE kCalibrationInProgress = 0x10;  // in byte 5 of the additional status

// ---------------------------------------------------------------------------------------
// One run of a calibration: the locals, then the steps.

class CalibrationRun {
public:
    // Keeps a reference to a namespace-scope constexpr row for the whole run.
    CalibrationRun(MethodContext& context, const Calibration& cal) : run_(context), cal_(cal) {}

    // The buffers are created before open and before locals, so each registered local names a live
    // buffer. repeat and var_id join the local list only when the row's flags ask for them,
    // between stat and disp_string.
    void body() {
        status_ = run_.stringBuffer(3);
        xmtr_status_ = run_.stringBuffer(25);
        disp_string_ = run_.stringBuffer(100);
        disp_string1_ = run_.stringBuffer(100);
        run_.open();
        slen1_ = 100;
        slen_ = 100;
        std::vector<Local> locals{{u"status", status_}, {u"xmtr_status", xmtr_status_}, {u"stat", stat_}};
        if (cal_.repeat) locals.emplace_back(u"repeat", repeat_);
        if (cal_.varIdLocal) locals.emplace_back(u"var_id", var_id_);
        locals.insert(
            locals.end(),
            {{u"disp_string", disp_string_}, {u"disp_string1", disp_string1_}, {u"slen", slen_}, {u"slen1", slen1_}});
        run_.locals(locals);
        run_.statusActions();

        show(kWarning);
        // Registered before any command is sent, so an abort from here on runs abort_send.
        run_.addAbortMethod(u"abort_send");
        load();
        // Set after load and before the entry. The temperature rows and dencal_fd keep point 0 and
        // skip this step.
        if (cal_.point != 0) run_.assignInt(u"point_code", cal_.point);
        entry();
        show(cal_.afterEntry);
        guardedSend();
        // Polling starts only after the command was accepted. Without it, the read-back follows at
        // once.
        if (cal_.poll) progressPoll();
        readBack();
        show(cal_.completion);
        show(kLoopNote);
    }

private:
    // A text in the user's language, acknowledged.
    void show(Text text) {
        run_.localizedPrompt(disp_string_, text);
        run_.acknowledge(disp_string_);
    }

    // The value to start from, and the identifier of its unit.
    void load() {
        // Copies the source into the edited variable, so every entry, including a retry's, starts
        // from the device value.
        run_.assignVar(cal_.entered, cal_.source);
        // Puts the unit id at index 0 for the %{0} in the temperature prompts.
        if (!cal_.unit.empty()) var_id_.set(0, run_.varId(cal_.unit));
    }

    void entry() {
        // With a unit, the text goes unlocalized to getDevVarValue together with var_id. Otherwise
        // it is first localized into disp_string_.
        if (!cal_.unit.empty()) {
            run_.getDevVarValue(cal_.entry, cal_.entered, {&var_id_});
            return;
        }
        run_.localizedPrompt(disp_string_, cal_.entry);
        run_.getDevVarValue(disp_string_, cal_.entered);
    }

    BYTE responseCode() { return run_.statusByte(status_); }

    // The calibration command, sent again after each fix while the device refuses it.
    void guardedSend() {
        do {
            // Cleared before each send, so a pass whose send returns code 0 always leaves the
            // loop.
            repeat_ = 0;
            run_.send(cal_.command, status_);
            if (responseCode() != 0) {
                // The refusal is shown before the user picks how to continue.
                run_.displayResponseStatus(cal_.command, responseCode());
                recoveryChoice();
                // Copies the retry into the local repeat, for rows that register it.
                if (cal_.repeat) repeat_ = 1;
            }
        } while (responseCode() != 0 || repeat_ != 0);
    }

    // "Abort" reads the results back and ends the run; "Fix and Retry" loads and asks again.
    void recoveryChoice() {
        run_.localizedPrompt(disp_string_, kRecoveryPrompt);
        run_.localizedPrompt(disp_string1_, kRecoveryOptions);
        // Choice 0 is Abort.
        if (run_.selectFromList(disp_string_, disp_string1_) == 0) {
            readBack();
            show(kLoopNote);
            shell::end_body();
        }
        // Fix and Retry reloads the source, so the user edits from the device value and not from
        // the refused entry.
        load();
        entry();
        // The point rows and temperature rows confirm again, while dencal_fd does not.
        if (cal_.confirmAgain) show(kConfirmation);
    }

    // Its response code is not looked at.
    void readBack() {
        // dencal_fd has readBack 0, so nothing is sent.
        if (cal_.readBack != 0) run_.send(cal_.readBack, status_);
    }

    // The additional status until the device no longer reports the calibration in progress.
    void progressPoll() {
        run_.localizedPrompt(disp_string_, kProgress);
        // The progress text is put up once before polling, not on each pass.
        run_.putMessage(disp_string_);
        int passes = 0;
        do {
            // Each pass refreshes xmtr_status_. Polling continues while bit 0x10 of byte 5 is set
            // and anotherPass allows another pass.
            stat_ = run_.getMoreStatus(status_, xmtr_status_);
        } while ((run_.statusByte(xmtr_status_, 5) & kCalibrationInProgress) != 0 && run_.anotherPass(passes));
    }

    MethodRun run_;
    const Calibration& cal_;
    // Index 0 holds the unit id for the temperature rows. It is registered as var_id only where
    // varIdLocal is set.
    IntArray var_id_{1};
    ComPtr<IDDStringBuffer> status_, xmtr_status_, disp_string_, disp_string1_;
    // repeat_ is registered as the local repeat only on rows whose repeat flag is set.
    LONG stat_ = 0, repeat_ = 0, slen_ = 0, slen1_ = 0;
};

// The temporary CalibrationRun lives until body returns.
void calibrate(MethodContext& context, const Calibration& cal) { CalibrationRun(context, cal).body(); }

}  // namespace

// ---------------------------------------------------------------------------------------

ComPtr<IDDMethod> MethodAttrs_calibration(ComPtr<IKernel>, ComPtr<IComponentModel>, IDDMethod** Obj) {
    // Every calibration method gets the same label and help from this builder.
    return methodAttributes(Obj, kLabel, &kHelp);
}

namespace density_temperature_calibration {
namespace {

// All seven names share MethodAttrs_calibration, so only their bodies differ.
constexpr shell::Binding<shell::MethodBuilder> kMethods[] = {
    {u"dencal_a", MethodAttrs_calibration},       {u"dencal_b", MethodAttrs_calibration},
    {u"dencal_c", MethodAttrs_calibration},       {u"dencal_d", MethodAttrs_calibration},
    {u"dencal_fd", MethodAttrs_calibration},      {u"temp_offset_cal", MethodAttrs_calibration},
    {u"temp_slope_cal", MethodAttrs_calibration},
};

// Each name's body runs calibrate over its own row.
constexpr shell::Binding<shell::MethodBody> kBodies[] = {
    {u"dencal_a", methodBody<calibrate, kDencalA>},         {u"dencal_b", methodBody<calibrate, kDencalB>},
    {u"dencal_c", methodBody<calibrate, kDencalC>},         {u"dencal_d", methodBody<calibrate, kDencalD>},
    {u"dencal_fd", methodBody<calibrate, kDencalFd>},       {u"temp_offset_cal", methodBody<calibrate, kTempOffset>},
    {u"temp_slope_cal", methodBody<calibrate, kTempSlope>},
};

}  // namespace

// Exports both tables, initialized at compile time because of constinit.
constinit const items::SubsystemBindings kBindings{.methods = kMethods, .method_bodies = kBodies};

}  // namespace density_temperature_calibration
