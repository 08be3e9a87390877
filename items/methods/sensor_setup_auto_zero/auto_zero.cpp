#include <iterator>

#include "items/methods/method_texts.h"
#include "items/methods/sensor_setup_auto_zero/sensor_setup_auto_zero.h"
#include "items/recipes/method_run.h"

namespace sensor_setup_auto_zero {
namespace {

using method_texts::kLoopNote;
using shell::MethodContext;

constexpr Text kAutoZeroHelp =
    u"Please refer to manual for complete calibration instructions."
    u"|de|Zur Durchführung einer kompletten Kalibration bitte Betriebsanleitung benutzen."
    u"|fr|Veuillez vous reporter au manuel d'instructions pour une description détaillée de la procédure "
    u"d'auto-réglage du zéro.";
constexpr MethodTexts kAutoZero{u"Perform auto zero|fr|Lancer l'auto-zéro|de|Auto Meßanf.drchf", &kAutoZeroHelp};

constexpr Text kAbortAutoZeroHelp =
    u"Aborts Auto Zero operation and continues to use previous zero offset value."
    u"|de|Abbruch des Nullpunktabgleichs. Alter Nullpunkt-Offset bleibt bestehen."
    u"|fr|Commande qui annule la procédure d'auto-zéro et ordonne au transmetteur d'utiliser l'ancienne valeur de "
    u"calage du zéro.";
constexpr MethodTexts kAbortAutoZero{u"", &kAbortAutoZeroHelp};

constexpr Text kZeroFlow =
    u"Flow must be zero\r\n\r\nPerform calibration?"
    u"|de|Durchflu_ mu_  Null sein\r\n\r\nKalibration durchfuehren?"
    u"|fr|Le débit doit être nul\r\n\r\nEffectuer l'auto-zéro?";
constexpr Text kProgress =
    u"Calibration in Progress\r\nZero: %{0}\r\nStd dev: %{1}\r\nZero Offset: %{2}"
    u"|de|Nullpunktabgleich laeuft\r\nNullpunkt: %{0}\r\nStandardabweichg: %{1}\r\nOffsett Hersteller: %{2}"
    u"|fr|Auto-zéro en cours\r\nZéro: %{0}\r\nEcart type: %{1}\r\nAjustage zéro: %{2}";
constexpr Text kFailed = u"Auto Zero Failed|de| Fehler Nullpunktabgleich|fr|Echec de l'auto-zéro";
constexpr Text kComplete =
    u"Auto Zero Complete\r\nZero: %{0}\r\nStd dev: %{1}\r\nZero Offset: %{2}"
    u"|de|Nullpunktabgleich beendet\r\nNullpunkt: %{0}\r\nStandardabweichg: %{1}\r\nOffsett Hersteller: %{2}"
    u"|fr|Auto-zéro terminé\r\nZéro: %{0}\r\nEcart type: %{1}\r\nAjustage zéro: %{2}";

constexpr LONG kStartZero = 52;         // set_transmitter_variable_zero
constexpr LONG kReadZeroingInfo = 179;  // read_zeroing_info
constexpr LONG kStopZeroing = 184;      // stop_zeroing

constexpr LONG kAlarms = 1, kModes = 5;        // bytes of the additional status
constexpr BYTE kCalibrationInProgress = 0x10;  // of byte 5
constexpr BYTE kCalibrationFailure = 0x04;     // of byte 1, with the causes that follow
constexpr BYTE kFailureCauses[] = {0x08, 0x10, 0x20};

// What a pass shows: the zero, its deviation and the factory offset, as command 179 read them.
constexpr std::u16string_view kZeroValues[] = {u"rt_zero", u"rt_sigma", u"factory_zero_offset"};

// zdv_auto_zero: command 52 starts the zero, the additional status follows it to its end.
class AutoZeroRun {
public:
    explicit AutoZeroRun(MethodContext& context) : run_(context) {}

    void body() {
        status_ = run_.stringBuffer(3);
        xmtr_status_ = run_.stringBuffer(25);
        disp_string_ = run_.stringBuffer(100);
        disp_string1_ = run_.stringBuffer(100);
        run_.open();
        slen_ = 100;
        slen1_ = 100;
        run_.locals({{u"status", status_},
                     {u"xmtr_status", xmtr_status_},
                     {u"var_id", var_id_},
                     {u"stat", stat_},
                     {u"disp_string", disp_string_},
                     {u"disp_string1", disp_string1_},
                     {u"slen", slen_},
                     {u"slen1", slen1_}});
        run_.statusActions();

        show(method_texts::kLoopWarning);
        run_.addAbortMethod(u"abort_auto_zero");
        run_.acknowledge(kZeroFlow);
        run_.iAssign(u"transmitter_variable_code", 0);
        start();
        follow();
        result();
        show(kLoopNote);
    }

private:
    void show(Text text) {
        run_.localizedPrompt(disp_string_, text);
        run_.acknowledge(disp_string_);
    }

    // Command 52 again after each "Fix and Retry"; "Abort" ends the run with the closing note,
    // without stopping a zero.
    void start() {
        do {
            if (run_.sendShowingRefusal(kStartZero, status_)) return;
            run_.localizedPrompt(disp_string_, method_texts::kProblemDetected);
            run_.localizedPrompt(disp_string1_, method_texts::kAbortOrRetry);
            if (run_.selectFromList(disp_string_, disp_string1_) == 0) {
                show(kLoopNote);
                shell::end_body();
            }
        } while (run_.statusByte(status_) != 0);
    }

    // A pass while the device reports the zero in progress; the pass that reads the bit clear
    // still shows the values. Bounded to ten passes where it runs as an abort method.
    void follow() {
        int passes = 0;
        do {
            stat_ = run_.getMoreStatus(status_, xmtr_status_);
            run_.sendCommand(kReadZeroingInfo);
            for (LONG i = 0; i < LONG(std::size(kZeroValues)); ++i) var_id_.set(i, run_.varId(kZeroValues[i]));
            run_.delay(2, kProgress, {&var_id_});
        } while ((run_.statusByte(xmtr_status_, kModes) & kCalibrationInProgress) != 0 && run_.anotherPass(passes));
    }

    // The failure's causes one by one, or the values of the last pass.
    void result() {
        stat_ = run_.getMoreStatus(status_, xmtr_status_);
        if ((run_.statusByte(xmtr_status_, kAlarms) & kCalibrationFailure) == 0) {
            run_.acknowledge(kComplete, {&var_id_});
            return;
        }
        for (BYTE cause : kFailureCauses)
            if ((run_.statusByte(xmtr_status_, kAlarms) & cause) != 0)
                run_.displayXmtrStatus(u"xmtr_specific_status_1", cause);
        show(kFailed);
    }

    MethodRun run_;
    ComPtr<IDDStringBuffer> status_, xmtr_status_, disp_string_, disp_string1_;
    IntArray var_id_{3};
    LONG stat_ = 0, slen_ = 0, slen1_ = 0;
};

void MethodBody_zdv_auto_zero(MethodContext& context) { AutoZeroRun(context).body(); }

// abort_auto_zero: command 184, also where no zero started; its answer is not looked at.
void MethodBody_abort_auto_zero(MethodContext& context) {
    MethodRun run(context);
    auto status = run.stringBuffer(3);
    auto disp_string = run.stringBuffer(100);
    IntArray var_id(1);
    run.open();
    LONG slen = 100;
    run.locals({{u"status", status}, {u"var_id", var_id}, {u"disp_string", disp_string}, {u"slen", slen}});
    run.statusActions();
    run.send(kStopZeroing, status);
    run.localizedPrompt(disp_string, kLoopNote);
    run.acknowledge(disp_string);
}

constexpr shell::Binding<shell::MethodBuilder> kMethods[] = {
    {u"zdv_auto_zero", methodBuilder<kAutoZero>},
    {u"abort_auto_zero", methodBuilder<kAbortAutoZero>},
};

constexpr shell::Binding<shell::MethodBody> kBodies[] = {
    {u"zdv_auto_zero", MethodBody_zdv_auto_zero},
    {u"abort_auto_zero", MethodBody_abort_auto_zero},
};

}  // namespace

constinit const items::SubsystemBindings kAutoZeroPart{.methods = kMethods, .method_bodies = kBodies};

}  // namespace sensor_setup_auto_zero
