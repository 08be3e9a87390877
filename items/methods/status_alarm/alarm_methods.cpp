/*
 * Implements the alarm severity, acknowledge and history methods over one helper class, whose
 * fields are the method locals registered with the run. Each body builds a fresh AlarmRun and
 * calls one entry. The severity and acknowledge entries open through openForAlarmNumber, ask for
 * an alarm number with alarmEntered, turn it into the device index and send a command. The review
 * walks indexes 1 to 70, and the history walks log positions 0 to 49. alarmIndex and alarmNumber
 * convert between the user's numbering and the device's, and builders and bodies are bound by name
 * in two tables.
 */
#include <optional>
#include <vector>

#include "items/methods/status_alarm/status_alarm.h"
#include "items/recipes/method_run.h"

namespace status_alarm {
namespace {

using shell::MethodContext;

// ---------------------------------------------------------------------------------------
// Texts.

constexpr Text kWriteLabel =
    u"Write Severity"
    u"|fr|Ecrire indice gravité"
    u"|de|Scheib Alarmstufe";
constexpr Text kWriteHelp =
    u"Allows the user to change the severity level of an alarm.  The alarms are represented by their alarm number.  "
    u"For example, A26 is 26 and A102 is 102."
    u"|fr|Permet à l'opérateur de changer l'indice de gravité d'une alarme. Les alarmes sont représentées par leur "
    u"numéro d'alarme. Par exemple, 26 pour l'alarme A26 ou 102 pour l'alarme A102."
    u"|de|Ermöglicht dem Anwender die Alarmstufe des Alarms zu ändern. Der Alarm wird dargestellt durch seine "
    u"Alarmnummer. Zum Beispiel A26 für 26 und A102 für 102.";
constexpr Text kReadLabel =
    u"Read Severity"
    u"|fr|Visu indice gravité"
    u"|de|Lese Alarmstufe";
constexpr Text kReadHelp =
    u"Reports the severity level of the selected alarm.  The alarms are represented by their alarm number.  For "
    u"example, A26 is 26 and A102 is 102."
    u"|fr|Indique l'indice de gravité de l'alarme sélectionnée. Les alarmes sont représentées par leur numéro "
    u"d'alarme. Par exemple, 26 pour l'alarme A26 ou 102 pour l'alarme A102."
    u"|de|Zeigt die Alarmstufe des gewählten Alarms an. Der Alarm wird dargestellt durch seine Alarmnummer. Zum "
    u"Beispiel A26 für 26 und A102 für 102.";
constexpr Text kReviewLabel =
    u"Review Severity"
    u"|fr|Visu gravité alarmes"
    u"|de|Prüfen Alarmstufe";
constexpr Text kReviewHelp =
    u"Reports the severity level of all the alarms."
    u"|fr|Indique l'indice de gravité de toutes les alarmes."
    u"|de|Zeigt die Alarmstufe aller Alarme an.";
constexpr Text kAcknowledgeLabel =
    u"Acknowledge the selected alarm"
    u"|de|Bestätigung gewählten Alarm"
    u"|fr|Acquitter l’alarme sélectionnée";
constexpr Text kRefreshLabel =
    u"Refresh Alarm History"
    u"|de|Aktualisierung der Alarmliste"
    u"|fr|Rafraîchir l'historique des alarmes";
constexpr Text kRefreshHelp =
    u"Uploads the 50 alarm history records from the device. This method takes approximately 30 sec to run."
    u"|de|Läd die 50 Aufzeichnungen der Alarmliste vom Gerät herunter. Dieses Verfahren benötigt ca. 30 s."
    u"|fr|Télécharger l'historique des 50 dernières alarmes de l'appareil. L'exécution de cette méthode prend "
    u"environ 30 secondes. ";

constexpr Text kEnterAlarmNumber =
    u"Enter Alarm Number"
    u"|fr|Entrer l'indice de gravité de l'alarme"
    u"|de|Eingabe Alarm Num";
constexpr Text kAlarmNumberInvalid =
    u"Alarm Number invalid"
    u"|fr|Numéro d'alarme non valable"
    u"|de|Alarm Nummer ungültig";
constexpr Text kEnterSeverity =
    u"Enter Alarm Severity"
    u"|fr|Entrer l'indice de gravité de l'alarme"
    u"|de|Eingabe Alarmstufe";
constexpr Text kSeverities =
    u"ignore;info;Fault"
    u"|fr|Ignorer;Info;Défaut"
    u"|de|ignorieren;Info;Fehler";
constexpr Text kSeverityShown = u"A%{alarmNum} is %{0}";
constexpr Text kUploading =
    u"Uploading the alarm history takes approximately 30 sec., please wait."
    u"|de|Laden der Alarmliste benötigt ca. 30 s."
    u"|fr|Le téléchargement de l'historique des alarmes prend environ 30 secondes.";
constexpr Text kNotRefreshed =
    u"Due to some error all alarm status are not refreshed."
    u"|de|Wegen einiger Fehler ist nicht jeder Alarmstatus aktualisiert"
    u"|fr|Une erreur empêche le rafraîchissement de certains états d'alarme.";

// ---------------------------------------------------------------------------------------
// Alarm numbers and indexes: the user names A26 by 26 and A102 by 102; the device holds
// A0 to A39 at their numbers and A100 on from index 40.

constexpr LONG kNumberOffset = 60;

// Worked: A102 gives 102 - 60 = index 42, and A26 stays index 26. Numbers 40 to 99 never arrive
// here from alarmEntered, because both serve tests reject them.
LONG alarmIndex(LONG number) { return number >= 100 ? sum(number, -kNumberOffset) : number; }
// The inverse of alarmIndex: index 42 gives A102, index 39 stays A39, so indexes 40 and up map to
// A100 and up.
LONG alarmNumber(LONG index) { return index > 39 ? sum(index, kNumberOffset) : index; }

// The numbers the severity methods serve (A1 to A28, A100 to A128, A130; negatives pass).
bool severityServes(LONG number) {
    // Worked: 28, 100 and 130 pass, while 0, 29, 99, 129 and 131 fail.
    return number != 0 && !(number >= 29 && number <= 99) && number != 129 && number <= 130;
}
// The numbers the acknowledge method serves (up to A39, A100 to A104; negatives pass).
bool acknowledgeServes(LONG number) { return !(number >= 40 && number <= 99) && number <= 104; }

constexpr LONG kAcknowledgeAlarm = 177;
constexpr LONG kWriteSeverity = 182;
constexpr LONG kReadSeverity = 183;
constexpr LONG kReadLogEntry = 186;
// The alarm_severity value at which writeSeverity only shows the severity. It is also the third
// list option, Fault, in kSeverities, so a Fault chosen there is written as 2.
constexpr SHORT kFault = 2;
// The number of log positions refreshHistory reads, 0 to 49.
constexpr LONG kLogEntries = 50;

// The locals and steps that the alarm methods share.
class AlarmRun {
public:
    explicit AlarmRun(MethodContext& context) : run_(context) {}

    // Reads the current severity with command 183 before any write. An alarm already at kFault is
    // only shown, so this method never changes a Fault. Any other alarm gets the list choice (0
    // ignore, 1 info, 2 Fault) written with command 182.
    void writeSeverity() {
        openForAlarmNumber(Local(u"choice", choice_));
        alarmNum_ = 1;
        // Either failure ends the run with no write: an unserved number after its invalid message,
        // or a false return from the read.
        if (!alarmEntered(severityServes) || !run_.sendShowingRefusal(kReadSeverity, status_)) return;
        // Worked: a read that leaves alarm_severity at 2 returns here after showing it, while 0 or
        // 1 fall through to the choice.
        if (run_.iVarValue(u"alarm_severity") == kFault) return showSeverity();
        run_.localizedPrompt(disp_string_, kEnterSeverity);
        run_.localizedPrompt(disp_string1_, kSeverities);
        choice_ = run_.selectFromList(disp_string_, disp_string1_);
        // The list index is written as the severity value itself, so kSeverities must keep its
        // order.
        run_.assignInt(u"alarm_severity", toShort(choice_));
        run_.sendShowingRefusal(kWriteSeverity, status_);
    }

    void readSeverity() {
        // Has no own local, so only alarmNum follows the shared locals.
        openForAlarmNumber();
        alarmNum_ = 1;
        if (!alarmEntered(severityServes) || !run_.sendShowingRefusal(kReadSeverity, status_)) return;
        showSeverity();
    }

    // Every index from 1 to 70 read; those the device answers and the methods serve shown.
    void reviewSeverities() {
        openForAlarmNumber(Local(u"x", x_));
        // x_ climbs from 1 to 70. Through alarmNumber this covers A1 to A39 and A100 to A130, and
        // severityServes then drops A29 to A39 and A129.
        for (x_ = 1; x_ < 71; x_ = sum(x_, 1)) {
            run_.assignInt(u"alarm_integer", toShort(x_));
            run_.send(kReadSeverity, status_);
            // Uses send rather than sendShowingRefusal, so an index the device refuses is skipped
            // without a message and the walk goes on.
            if (run_.statusByte(status_) != 0) continue;
            // alarmNum_ is the local registered as alarmNum, which kSeverityShown shows as
            // %{alarmNum}, so it is set before the acknowledge.
            alarmNum_ = alarmNumber(x_);
            if (!severityServes(alarmNum_)) continue;
            // Slot 0 of var_id_ fills %{0} in kSeverityShown with the severity the read just
            // returned.
            var_id_.put<0>(run_.varId(u"alarm_severity"));
            run_.acknowledge(kSeverityShown, {&var_id_});
        }
    }

    void acknowledgeAlarm() {
        openForAlarmNumber(Local(u"choice", choice_));
        alarmNum_ = 1;
        // Uses the wider acknowledgeServes range. The index that alarmEntered leaves in
        // alarm_integer is what command 177 acts on.
        if (alarmEntered(acknowledgeServes)) run_.sendShowingRefusal(kAcknowledgeAlarm, status_);
    }

    // The log positions 0 to 49 read in turn until the device refuses one.
    void refreshHistory() {
        // Does not use openForAlarmNumber, because this method's locals carry intAlarmIndex and no
        // alarmNum.
        open();
        run_.locals({{u"status", status_},
                     {u"var_id", var_id_},
                     {u"intAlarmIndex", intAlarmIndex_},
                     {u"disp_string", disp_string_},
                     {u"disp_string1", disp_string1_},
                     {u"slen", slen_},
                     {u"slen1", slen1_}});
        run_.statusActions();
        intAlarmIndex_ = 0;
        slen_ = 100;
        slen1_ = 100;
        run_.localizedPrompt(disp_string_, kUploading);
        // Shows the upload notice for a delay of 2 before the first read.
        run_.delay(2, disp_string_);
        do {
            run_.assignInt(u"history_index", toShort(intAlarmIndex_));
            // A false return shows kNotRefreshed. The loop goes on only while the status byte is
            // 0, so a refusal that leaves it non-zero also stops the walk.
            if (!run_.sendShowingRefusal(kReadLogEntry, status_)) {
                run_.localizedPrompt(disp_string1_, kNotRefreshed);
                run_.acknowledge(disp_string1_, {&var_id_});
            }
            // Worked: after the read at position 49 the index becomes 50 and the condition ends
            // the loop, giving at most 50 reads.
            intAlarmIndex_ = sum(intAlarmIndex_, 1);
        } while (run_.statusByte(status_) == 0 && intAlarmIndex_ < kLogEntries);
    }

private:
    void open() {
        // The status buffer holds 3 characters and each display buffer 100, matching the slen
        // values of 100.
        status_ = run_.stringBuffer(3);
        disp_string_ = run_.stringBuffer(100);
        disp_string1_ = run_.stringBuffer(100);
        run_.open();
    }

    // The opening of the severity and acknowledge methods, with the method's own local before
    // alarmNum, where it has one.
    void openForAlarmNumber(std::optional<Local> own = std::nullopt) {
        open();
        std::vector<Local> locals = {{u"status", status_},
                                     {u"var_id", var_id_},
                                     {u"disp_string", disp_string_},
                                     {u"disp_string1", disp_string1_},
                                     {u"slen", slen_},
                                     {u"slen1", slen1_}};
        if (own) locals.push_back(*own);
        locals.emplace_back(u"alarmNum", alarmNum_);
        run_.locals(locals);
        // slen1_ and slen_ get the display buffer size only after the locals are registered.
        slen1_ = 100;
        slen_ = 100;
        run_.statusActions();
    }

    // The alarm number asked for; one the method serves assigned to alarm_integer as its
    // index, any other shown invalid (false: the run ends).
    bool alarmEntered(bool (*serves)(LONG)) {
        run_.localizedPrompt(disp_string_, kEnterAlarmNumber);
        // Prompts with disp_string_ and reads the user's number into alarmNum_, overwriting the 1
        // the callers set.
        run_.getLocalVarValue(disp_string_, alarmNum_);
        if (!serves(alarmNum_)) {
            run_.localizedPrompt(disp_string_, kAlarmNumberInvalid);
            run_.acknowledge(disp_string_);
            return false;
        }
        // From here alarmNum_ holds the device index, not the user's number, and showSeverity
        // converts it back.
        alarmNum_ = alarmIndex(alarmNum_);
        run_.iAssign(u"alarm_integer", toShort(alarmNum_));
        return true;
    }

    // The alarm as the reply of command 183 names it, with its severity.
    void showSeverity() {
        // Taken from alarm_integer as the reply of command 183 left it, then converted back: index
        // 42 is shown as A102.
        alarmNum_ = alarmNumber(run_.iVarValue(u"alarm_integer"));
        var_id_.put<0>(run_.varId(u"alarm_severity"));
        run_.acknowledge(kSeverityShown, {&var_id_});
    }

    MethodRun run_;
    // One slot, filling %{0} of kSeverityShown.
    VarIdArray<1> var_id_;
    ComPtr<IDDStringBuffer> status_, disp_string_, disp_string1_;
    // Fields shared by all entries, each entry registering and using only some of them.
    LONG slen_ = 0, slen1_ = 0, choice_ = 0, x_ = 0, alarmNum_ = 0, intAlarmIndex_ = 0;
};

// Each body builds its own AlarmRun, so no field value passes from one method run to the next.
void MethodBody_write_alarm_severity_meth(MethodContext& context) { AlarmRun(context).writeSeverity(); }
void MethodBody_read_alarm_severity_meth(MethodContext& context) { AlarmRun(context).readSeverity(); }
void MethodBody_review_alarm_severity_meth(MethodContext& context) { AlarmRun(context).reviewSeverities(); }
void MethodBody_select_acknowledge_alarm(MethodContext& context) { AlarmRun(context).acknowledgeAlarm(); }
void MethodBody_refresh_alarm_history(MethodContext& context) { AlarmRun(context).refreshHistory(); }

constexpr MethodTexts write_alarm_severity_meth{kWriteLabel, &kWriteHelp};
constexpr MethodTexts read_alarm_severity_meth{kReadLabel, &kReadHelp};
constexpr MethodTexts review_alarm_severity_meth{kReviewLabel, &kReviewHelp};
// This method has no help text.
constexpr MethodTexts select_acknowledge_alarm{kAcknowledgeLabel, nullptr};
constexpr MethodTexts refresh_alarm_history{kRefreshLabel, &kRefreshHelp};

// ---------------------------------------------------------------------------------------

constexpr shell::Binding<shell::MethodBuilder> kMethods[] = {
    {u"write_alarm_severity_meth", methodBuilder<write_alarm_severity_meth>},
    {u"read_alarm_severity_meth", methodBuilder<read_alarm_severity_meth>},
    {u"review_alarm_severity_meth", methodBuilder<review_alarm_severity_meth>},
    {u"select_acknowledge_alarm", methodBuilder<select_acknowledge_alarm>},
    {u"refresh_alarm_history", methodBuilder<refresh_alarm_history>},
};

// Each name must match its builder's name in kMethods.
constexpr shell::Binding<shell::MethodBody> kBodies[] = {
    {u"write_alarm_severity_meth", MethodBody_write_alarm_severity_meth},
    {u"read_alarm_severity_meth", MethodBody_read_alarm_severity_meth},
    {u"review_alarm_severity_meth", MethodBody_review_alarm_severity_meth},
    {u"select_acknowledge_alarm", MethodBody_select_acknowledge_alarm},
    {u"refresh_alarm_history", MethodBody_refresh_alarm_history},
};

}  // namespace

// Exported so that kParts in status_alarm.h can list it with kStatusPart.
constinit const items::SubsystemBindings kAlarmPart{.methods = kMethods, .method_bodies = kBodies};

}  // namespace status_alarm
