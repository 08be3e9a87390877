/*
 * Implements the self test, the transmitter status view and six discrete status methods, all of
 * which read the additional status bytes. StatusReport serves the first two: open allocates the
 * buffers, the locals are registered, statusRetry fetches the status, anySet picks between an
 * all-clear message and walking the bits, and close shows the final text. kSelfTestAlarms decides
 * which bits the self test reports and in what order, while kViewedBytes drives the view over all
 * eight bits of eleven bytes. discreteStatus serves each single-bit method from its own
 * DiscreteStatus row, bound through methodBody.
 */
#include <array>

#include "items/methods/status_alarm/status_alarm.h"
#include "items/recipes/method_run.h"
#include "shell/binary_shift.h"

namespace status_alarm {
namespace {

using shell::MethodContext;

// ---------------------------------------------------------------------------------------
// Texts.

constexpr Text kSelfTestLabel =
    u"Self test"
    u"|fr|Autotest"
    u"|de|Selbsttest"
    u"|kt|seruhu tesuto";
constexpr Text kSelfTestHelp =
    u"Instructs transmitter to perform internal self test."
    u"|de|Befehl an den Transmitter zur Durchführung eines Selbsttest."
    u"|fr|Commande de vérification des circuits internes du transmetteur.";
constexpr Text kSelfTestComplete =
    u"Selftest complete"
    u"|de|Selbsttest beendet"
    u"|fr|Auto-test terminé";
constexpr Text kNoDeviceProblems =
    u"No Device Problems seen during Selftest"
    u"|de|Keine Geraetefehler waehrend des Selbsttests"
    u"|fr|Aucun défaut détecté lors de l'auto-test";

constexpr Text kViewLabel =
    u"View status"
    u"|de|Status anzeigen"
    u"|fr|Visu état";
constexpr Text kViewHelp =
    u"Reports any currently active device status information."
    u"|de|Zeigt alle aktiven Statusmeldungen."
    u"|fr|Affiche les informations d'état du transmetteur connecté.";
constexpr Text kStatusComplete =
    u"Transmitter status complete"
    u"|de|Statusabfrage beendet"
    u"|fr|Interrogation état transmetteur terminée";
constexpr Text kStatusOk =
    u"Transmitter status OK"
    u"|de|Status OK"
    u"|fr|Etat: OK";

constexpr Text kEventLabel =
    u"Status"
    u"|fr|Etat"
    u"|de|Zustand"
    u"|kt|sute-tasu";
constexpr Text kEventHelp =
    u"When set, indicates that the Discrete Event has reached its programmed trigger point."
    u"|fr|Si activé, indique que le discrete event a atteint la valeur de seuil programmée."
    u"|de|Wenn aktiviert, zeigt dies dass der Ereignis den programmierten Triggerpunkt erreicht hat.";
constexpr Text kDo1Label =
    u"Status DO1"
    u"|fr|Etat STOR1"
    u"|de|Status DO1";
constexpr Text kDo1Help =
    u"When set, indicates that DO 1 has been triggered."
    u"|de|Wenn gewählt, wird angezeigt dass der Binärausgang getriggert ist."
    u"|fr|Indique l'état de la sortie TOR 1.";

// ---------------------------------------------------------------------------------------
// Bytes of the additional status, counted behind the response code and the device status.

// A self-test alarm: shown when its bit is set in its byte.
struct SelfTestAlarm {
    // Index into the additional status, as the section comment counts it.
    LONG byte;
    // The bit tested, and also the value passed to displayXmtrStatus to pick its description.
    SHORT mask;
    std::u16string_view variable;  // whose bit enumeration describes it
};

// Rows are shown in this order, not grouped by byte: byte 0 bit 0x02 comes first and byte 3 bit
// 0x02 last. Bytes 4 and 7 count in kSelfTestBytes but have no rows here, so when only they are
// set, no alarm is shown before kSelfTestComplete.
constexpr SelfTestAlarm kSelfTestAlarms[] = {
    {0, 0x02, u"xmtr_specific_status_0"}, {2, 0x40, u"xmtr_specific_status_2"}, {2, 0x80, u"xmtr_specific_status_2"},
    {3, 0x01, u"xmtr_specific_status_3"}, {0, 0x04, u"xmtr_specific_status_0"}, {0, 0x08, u"xmtr_specific_status_0"},
    {0, 0x10, u"xmtr_specific_status_0"}, {0, 0x20, u"xmtr_specific_status_0"}, {0, 0x80, u"xmtr_specific_status_0"},
    {1, 0x01, u"xmtr_specific_status_1"}, {5, 0x04, u"xmtr_specific_status_5"}, {1, 0x40, u"xmtr_specific_status_1"},
    {3, 0x04, u"xmtr_specific_status_3"}, {2, 0x04, u"xmtr_specific_status_2"}, {2, 0x08, u"xmtr_specific_status_2"},
    {2, 0x01, u"xmtr_specific_status_2"}, {2, 0x02, u"xmtr_specific_status_2"}, {3, 0x02, u"xmtr_specific_status_3"},
};
// The bytes whose all being 0 means no problem.
constexpr LONG kSelfTestBytes[] = {0, 1, 2, 3, 4, 5, 7};

// A status byte the view walks bit by bit, with the variable that the reply carries in it.
struct ViewedByte {
    LONG byte;
    std::u16string_view variable;
};

// Bytes 0 to 5, then 14 to 18, each with its own variable for the bit descriptions.
constexpr ViewedByte kViewedBytes[] = {
    {0, u"xmtr_specific_status_0"},  {1, u"xmtr_specific_status_1"},   {2, u"xmtr_specific_status_2"},
    {3, u"xmtr_specific_status_3"},  {4, u"xmtr_specific_status_4"},   {5, u"xmtr_specific_status_5"},
    {14, u"xmtr_specific_status_6"}, {15, u"xmtr_specific_status_7"},  {16, u"xmtr_specific_status_8"},
    {17, u"xmtr_specific_status_9"}, {18, u"xmtr_specific_status_10"},
};

// Built at compile time from kViewedBytes, so anySet tests exactly the bytes the view walks, and a
// new row extends both.
constexpr auto kViewedByteIndexes = [] {
    std::array<LONG, std::size(kViewedBytes)> bytes{};
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = kViewedBytes[i].byte;
    return bytes;
}();

// Used only by the status view, whose statusActions differs from the self test's.
constexpr StatusAction kTransmitterPair[] = {StatusAction::XmtrDeviceStatus, StatusAction::XmtrAllResponseCodes};

// ---------------------------------------------------------------------------------------
// self_test and view_xmtr_status: the additional status read with its retry, what it shows,
// then a closing message.

class StatusReport {
public:
    explicit StatusReport(MethodContext& context) : run_(context) {}

    // Fetches the status with a retry, ends with kNoDeviceProblems when the checked bytes are all
    // 0, and otherwise shows each matching alarm row before kSelfTestComplete.
    void selfTest() {
        open();
        run_.locals({{u"status", status_},
                     {u"xmtr_status", xmtr_status_},
                     {u"var_id", var_id_},
                     {u"num_retries", num_retries_},
                     {u"stat", stat_},
                     {u"disp_string", disp_string_},
                     {u"slen", slen_}});
        run_.statusActions();
        // num_retries_ was set to 1 by open just before this call.
        run_.statusRetry(status_, xmtr_status_, num_retries_, stat_, ResponseCodes::Shown);
        // Worked: if bytes 0 to 5 and 7 all read 0, the run closes with kNoDeviceProblems and
        // kSelfTestAlarms is never walked.
        if (!anySet(kSelfTestBytes)) return close(kNoDeviceProblems);
        for (const SelfTestAlarm& alarm : kSelfTestAlarms)
            if (run_.statusByte(xmtr_status_, alarm.byte) & alarm.mask)
                run_.displayXmtrStatus(alarm.variable, alarm.mask);
        close(kSelfTestComplete);
    }

    // Like selfTest, but it walks every bit of the viewed bytes instead of a fixed alarm list, and
    // closes with kStatusOk or kStatusComplete.
    void viewXmtrStatus() {
        open();
        run_.locals({{u"status", status_},
                     {u"xmtr_status", xmtr_status_},
                     {u"num_retries", num_retries_},
                     {u"stat", stat_},
                     {u"x", x_},
                     {u"disp_string", disp_string_},
                     {u"slen", slen_},
                     {u"var_id", var_id_}});
        run_.statusActions(kTransmitterPair);
        run_.statusRetry(status_, xmtr_status_, num_retries_, stat_, ResponseCodes::Shown);
        // Worked: with all eleven viewed bytes at 0 the run shows kStatusOk, and no bit is
        // displayed.
        if (!anySet(kViewedByteIndexes)) return close(kStatusOk);
        for (const ViewedByte& viewed : kViewedBytes) {
            // x_ steps 1, 2, 4 up to 128 through shell::LShift, and the loop ends once it reaches
            // 256, so each byte is tested on all eight bits, lowest first.
            for (x_ = 1; x_ < 256; x_ = shell::LShift(Variant::i4(x_), 1).lVal)
                if (run_.statusByte(xmtr_status_, viewed.byte) & x_)
                    run_.displayXmtrStatus(viewed.variable, toShort(x_));
        }
        close(kStatusComplete);
    }

private:
    void open() {
        status_ = run_.stringBuffer(3);
        xmtr_status_ = run_.stringBuffer(25);
        disp_string_ = run_.stringBuffer(100);
        run_.open();
        // slen_ matches the 100-character display buffer, and num_retries_ gives statusRetry its
        // one retry.
        slen_ = 100;
        num_retries_ = 1;
    }
    // Every byte read, in order; true when any is not 0.
    bool anySet(std::span<const LONG> bytes) {
        bool set = false;
        for (LONG byte : bytes) set |= run_.statusByte(xmtr_status_, byte) != 0;
        return set;
    }
    // Puts the localized closing text into disp_string_ and waits for the user to acknowledge it.
    void close(Text text) {
        run_.localizedPrompt(disp_string_, text);
        run_.acknowledge(disp_string_);
    }

    MethodRun run_;
    VarIdArray<1> var_id_;
    ComPtr<IDDStringBuffer> status_, xmtr_status_, disp_string_;
    // x_ is registered as local x only by the view, which uses it as the bit mask.
    LONG slen_ = 0, num_retries_ = 0, stat_ = 0, x_ = 0;
};

// Each body builds its own StatusReport, so buffers and locals start fresh on every run.
void MethodBody_self_test(MethodContext& context) { StatusReport(context).selfTest(); }
void MethodBody_view_xmtr_status(MethodContext& context) { StatusReport(context).viewXmtrStatus(); }

constexpr MethodTexts self_test{kSelfTestLabel, &kSelfTestHelp};
constexpr MethodTexts view_xmtr_status{kViewLabel, &kViewHelp};

// ---------------------------------------------------------------------------------------
// pc1_stat to pc5_stat, do1_stat: one bit of byte 19 (xmtr_specific_status_11), read once
// and shown as Yes or No.

struct DiscreteStatus {
    // The method label, which the five event rows share.
    Text label;
    // A pointer to the help text, which the builder receives with the label.
    const Text* help;
    // The bit within byte kDiscreteStates. Events 1 to 5 use 0x01 to 0x10, and DO1 uses 0x20.
    BYTE mask;
    Text set, clear;   // each language's part opens with a line break
    bool retryLocals;  // num_retries and stat in the locals, never used
};

// The byte, counted like the others, that holds one bit for each discrete event and for DO1.
constexpr LONG kDiscreteStates = 19;

constexpr DiscreteStatus pc1_stat{kEventLabel,
                                  &kEventHelp,
                                  0x01,
                                  u"\r\n"
                                  u"Discrete Event 1 Triggered: Yes"
                                  u"|fr|\r\n"
                                  u"Activation du discrete event 1 : oui"
                                  u"|de|\r\n"
                                  u"Ereignis 1 getriggert: Ja",
                                  u"\r\n"
                                  u"Discrete Event 1 Triggered: No"
                                  u"|fr|\r\n"
                                  u"Activation du discrete event 1 : non"
                                  u"|de|\r\n"
                                  u"Ereignis 1 getriggert: Nein",
                                  false};
constexpr DiscreteStatus pc2_stat{kEventLabel,
                                  &kEventHelp,
                                  0x02,
                                  u"\r\n"
                                  u"Discrete Event 2 Triggered: Yes"
                                  u"|fr|\r\n"
                                  u"Activation du discrete event 2 : oui"
                                  u"|de|\r\n"
                                  u"Ereignis 2 getriggert: Ja",
                                  u"\r\n"
                                  u"Discrete Event 2 Triggered: No"
                                  u"|fr|\r\n"
                                  u"Activation du discrete event 2 : non"
                                  u"|de|\r\n"
                                  u"Ereignis 2 getriggert: Nein",
                                  false};
constexpr DiscreteStatus pc3_stat{kEventLabel,
                                  &kEventHelp,
                                  0x04,
                                  u"\r\n"
                                  u"Discrete Event 3 Triggered: Yes"
                                  u"|fr|\r\n"
                                  u"Activation du discrete event 3 : oui"
                                  u"|de|\r\n"
                                  u"Ereignis 3 getriggert: Ja",
                                  u"\r\n"
                                  u"Discrete Event 3 Triggered: No"
                                  u"|fr|\r\n"
                                  u"Activation du discrete event 3 : non"
                                  u"|de|\r\n"
                                  u"Ereignis 3 getriggert: Nein",
                                  false};
constexpr DiscreteStatus pc4_stat{kEventLabel,
                                  &kEventHelp,
                                  0x08,
                                  u"\r\n"
                                  u"Discrete Event 4 Triggered: Yes"
                                  u"|fr|\r\n"
                                  u"Activation du discrete event 4 : oui"
                                  u"|de|\r\n"
                                  u"Ereignis 4 getriggert: Ja",
                                  u"\r\n"
                                  u"Discrete Event 4 Triggered: No"
                                  u"|fr|\r\n"
                                  u"Activation du discrete event 4 : non"
                                  u"|de|\r\n"
                                  u"Ereignis 4 getriggert: Nein",
                                  false};
// The only row with retryLocals true, so its run registers all four locals.
constexpr DiscreteStatus pc5_stat{kEventLabel,
                                  &kEventHelp,
                                  0x10,
                                  u"\r\n"
                                  u"Discrete Event 5 Triggered: Yes"
                                  u"|fr|\r\n"
                                  u"Activation du discrete event 5 : oui"
                                  u"|de|\r\n"
                                  u"Ereignis 5 getriggert: Ja",
                                  u"\r\n"
                                  u"Discrete Event 5 Triggered: No"
                                  u"|fr|\r\n"
                                  u"Activation du discrete event 5 : non"
                                  u"|de|\r\n"
                                  u"Ereignis 5 getriggert: Nein",
                                  true};
constexpr DiscreteStatus do1_stat{kDo1Label,
                                  &kDo1Help,
                                  0x20,
                                  u"\r\n"
                                  u"DO1 Triggered: Yes"
                                  u"|de|\r\n"
                                  u"Binär 1 getriggert: JA"
                                  u"|fr|\r\n"
                                  u"STOR1 activée",
                                  u"\r\n"
                                  u"DO1 Triggered: No"
                                  u"|de|\r\n"
                                  u"Binär 1 getriggert: NEIN"
                                  u"|fr|\r\n"
                                  u"STOR1 désactivée",
                                  false};

// One getMoreStatus read with no retry, one bit test and one acknowledge that shows either the set
// text or the clear text.
void discreteStatus(MethodContext& context, const DiscreteStatus& row) {
    MethodRun run(context);
    auto status = run.stringBuffer(3);
    auto xmtr_status = run.stringBuffer(25);
    run.open();
    LONG num_retries = 0, stat = 0;
    const Local locals[] = {
        {u"status", status}, {u"xmtr_status", xmtr_status}, {u"num_retries", num_retries}, {u"stat", stat}};
    // Worked: pc5_stat registers all four entries, while the other rows register only status and
    // xmtr_status, the first two.
    run.locals(std::span(locals, row.retryLocals ? 4 : 2));
    run.statusActions();
    // Its return value is not kept; only the bytes it leaves in xmtr_status are tested.
    run.getMoreStatus(status, xmtr_status);
    const bool set = (run.statusByte(xmtr_status, kDiscreteStates) & row.mask) != 0;
    run.acknowledge(set ? row.set : row.clear);
}

// ---------------------------------------------------------------------------------------

constexpr shell::Binding<shell::MethodBuilder> kMethods[] = {
    {u"self_test", methodBuilder<self_test>}, {u"view_xmtr_status", methodBuilder<view_xmtr_status>},
    {u"pc1_stat", methodBuilder<pc1_stat>},   {u"pc2_stat", methodBuilder<pc2_stat>},
    {u"pc3_stat", methodBuilder<pc3_stat>},   {u"pc4_stat", methodBuilder<pc4_stat>},
    {u"pc5_stat", methodBuilder<pc5_stat>},   {u"do1_stat", methodBuilder<do1_stat>},
};

// methodBody binds each row to discreteStatus, so all six methods share one body and differ only
// in the row's mask and texts.
constexpr shell::Binding<shell::MethodBody> kBodies[] = {
    {u"self_test", MethodBody_self_test},
    {u"view_xmtr_status", MethodBody_view_xmtr_status},
    {u"pc1_stat", methodBody<discreteStatus, pc1_stat>},
    {u"pc2_stat", methodBody<discreteStatus, pc2_stat>},
    {u"pc3_stat", methodBody<discreteStatus, pc3_stat>},
    {u"pc4_stat", methodBody<discreteStatus, pc4_stat>},
    {u"pc5_stat", methodBody<discreteStatus, pc5_stat>},
    {u"do1_stat", methodBody<discreteStatus, do1_stat>},
};

}  // namespace

// Exported so that kParts in status_alarm.h lists it before kAlarmPart.
constinit const items::SubsystemBindings kStatusPart{.methods = kMethods, .method_bodies = kBodies};

}  // namespace status_alarm
