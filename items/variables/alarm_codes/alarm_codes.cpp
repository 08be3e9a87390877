// The alarm code variables of the log entries, one routine under fifty names, over the eighty
// rows of the alarm code table; and their array.
#include "items/variables/alarm_codes/alarm_codes.h"

#include <array>
#include <string>

#include "items/recipes/variable.h"
#include "items/standard/status_variables.h"
#include "items/variables/alarm_history/alarm_history.h"
#include "items/variables/process_variable.h"

namespace alarm_codes {
namespace {

using alarm_history::kLogElements;
using alarm_history::kLogEntries;

// A row of the alarm code table: its English part, and its German and French parts where the
// table words them itself; the others are the alarm's wording in the transmitter status bytes.
struct AlarmCode {
    // The alarm number the enumeration maps. Rows run 0 to 39 and then 100 to 139, so a row's
    // position is not its value: value 100 is row 40.
    LONG value;
    // Begins with the code and a colon, such as "A026:". statusByteWording matches on that prefix.
    // Trailing spaces are kept as written and end up in the description before "|de|".
    Text english;
    // Empty by default. When it is empty, the constructor fills in the status byte's wording
    // instead. The adjacent literals join into one string, German part first, then French.
    Text germanAndFrench{};
};

// clang-format off
constexpr AlarmCode kAlarmCodes[] = {
    {0, u"A000: Undefined", u"|de|A000: Undefiniert" u"|fr|A000: Non définie"},
    {1, u"A001: EEprom Checksum Error (Core Processor) ", u"|de|A001: EEprom Prüfsummenfehler (Core Prozessor) " u"|fr|A001: Erreur Total de contrôle EEPROM (Platine processeur)"},
    {2, u"A002: RAM Test Error (Core Processor) "},
    {3, u"A003: Sensor Not Responding (No Tube Interrupt) ", u"|de|A003: Sensor keine Rückmeldung (Kein Rohrbruch) " u"|fr|A003: Panne du capteur (No Tube Interrupt)"},
    {4, u"A004: Temperature Sensor Out-of-Range "},
    {5, u"A005: Input Over-Range "},
    {6, u"A006: Transmitter Not Characterized "},
    {7, u"A007: Real-Time Interrupt Failure "},
    {8, u"A008: Density Outside Limits "},
    {9, u"A009: Transmitter Initializing/Warming Up "},
    {10, u"A010: Calibration Failure "},
    {11, u"A011: Excess Calibration Correction, Zero too Low", u"|de|A011: Übermässige Kalibrierkorrektur, Nullpunktkalibrierung zu niedrig " u"|fr|A011: Echec ajustage du zéro, Q < 0 excessif"},
    {12, u"A012: Excess Calibration Correction, Zero too High ", u"|de|A012: Übermässige Kalibrierkorrektur, Nullpunktkalibrierung zu hoch " u"|fr|A012: Echec ajustage du zéro, Q > 0 excessif"},
    {13, u"A013: Process too Noisy to Perform Auto Zero ", u"|de|A013: Prozessrauschen zu hoch, Nullpunktkalibrierung durchführen" u"|fr|A013: Débit trop instable pour l’ajustage du zéro"},
    {14, u"A014: Transmitter Failed "},
    {15, u"A015: MA Readback Error "},
    {16, u"A016: Line RTD Temperature Out-Of-Range ", u"|de|A016: Rohrleitung Pt100 Temperatur Bereichsüberschreitung " u"|fr|A016: Température Pt100 capteur hors limites"},
    {17, u"A017: Meter RTD Temperature Out-Of-Range ", u"|de|A017: Sensor Pt100 Temperatur Bereichsüberschreitung " u"|fr|A017: Température Pt100 boîtier Série Vorrel hors limites"},
    {18, u"A018: (E)EPROM Checksum Error (Model Orvik) ", u"|de|A018: (E)EPROM Prüfsummenfehler (Modell Orvik)" u"|fr|A018: Erreur total de contrôle EEPROM (Modèle Orvik)"},
    {19, u"A019: RAM Test Error (Model Orvik) ", u"|de|A019: RAM Testfehler (Modell Orvik) " u"|fr|A019: Erreur Test RAM (Modèle Orvik)"},
    {20, u"A020: Calibration Factors Unentered "},
    {21, u"A021: Unrecognized/Unentered Sensor Type "},
    {22, u"A022: (E)EPROMConfig. DB Corrupt (Core Processor)"},
    {23, u"A023: (E)EPROMTotals Corrupt (Core Processor) "},
    {24, u"A024: (E)EPROMProgram Corrupt (Core Processor) "},
    {25, u"A025: Protected Boot Sector Fault "},
    {26, u"A026: Sensor/Xmtr Communication Error "},
    {27, u"A027: Security Breach "},
    {28, u"A028: Sensor/Xmtr Communication Failure"},
    {29, u"A029: Internal Communication failure"},
    {30, u"A030: Hardware/software incompatible"},
    {31, u"A031: Undefined", u"|de|A031: Undefiniert" u"|fr|A031:Non défini"},
    {32, u"A032: Meter Verification Fault Alarm", u"|de|A032: Messsystem Verifizierung Störalarm" u"|fr|A032: Validation du débitmètre/sorties forcées sur niv de défaut"},
    {33, u"A033: Sensor OK / Tubes Stopped by Process (A33) "},
    {34, u"A034: Undefined", u"|de|A034: Undefiniert" u"|fr|A034: Non défini"},
    {35, u"A035: Undefined", u"|de|A035: Undefiniert" u"|fr|A035: Non défini"},
    {36, u"A036: Undefined", u"|de|A036: Undefiniert" u"|fr|A036: Non défini"},
    {37, u"A037: Undefined", u"|de|A037: Undefiniert" u"|fr|A037: Non défini"},
    {38, u"A038: Undefined", u"|de|A038: Undefiniert" u"|fr|A038: Non défini"},
    {39, u"A039: Undefined", u"|de|A039: Undefiniert" u"|fr|A039: Non défini"},
    {100, u"A100: Primary mA Output Saturated "},
    {101, u"A101: Primary mA Output Fixed "},
    {102, u"A102: Drive Over-Range / Partially Full Tube "},
    {103, u"A103: Data Loss Possible "},
    {104, u"A104: Calibration-In-Progress "},
    {105, u"A105: Slug Flow "},
    {106, u"A106: Burst Mode Enabled "},
    {107, u"A107: Power Reset Occurred "},
    {108, u"A108: Event #1 Triggered "},
    {109, u"A109: Event #2 Triggered "},
    {110, u"A110: Frequency Output Saturated "},
    {111, u"A111: Frequency Output Fixed "},
    {112, u"A112: Series Orvik Software Upgrade Recommended ", u"|de|A112: Serie Orvik Software Upgrade empfohlen" u"|fr|A112: Mise à jour logiciel Série Orvik recommandée"},
    {113, u"A113: Secondary mA Output Saturated "},
    {114, u"A114: Secondary mA Output Fixed "},
    {115, u"A115: External Input Error ", u"|de|A115: Externer Eingangsfehler" u"|fr|A115: Erreur entrée numérique"},
    {116, u"A116: API Temperature Out-of-Limits "},
    {117, u"A117: API Density Out-of-Limits "},
    {118, u"A118: Discrete Output 1 Fixed "},
    {119, u"A119: Discrete Output 2 Fixed "},
    {120, u"A120: ED: Unable to fit curve data "},
    {121, u"A121: ED: Extrapolation alarm "},
    {122, u"A122: Discrete Output 3 Fixed "},
    {123, u"A123: Discrete Output 4 Fixed "},
    {124, u"A124: Frequency Input Saturated"},
    {125, u"A125: Batcher: Timeout ", u"|de|A125: Batch: Timeout" u"|fr|A125: Prédé : absence produit"},
    {126, u"A126: Batcher: Overrun "},
    {127, u"A127: Batcher: Start without reset "},
    {128, u"A128: Batcher: Start not OK "},
    {129, u"A129: Undefined ", u"|de|A129: Undefiniert" u"|fr|A129: Non défini"},
    {130, u"A130: Printer: Paper Out "},
    {131, u"A131: Meter Verification Info Alarm"},
    {132, u"A132: Simulation Mode Active"},
    {133, u"A133: Undefined", u"|de|A133: Undefiniert" u"|fr|A133: Non défini"},
    {134, u"A134: Undefined", u"|de|A134: Undefiniert" u"|fr|A134: Non défini"},
    {135, u"A135: Undefined", u"|de|A135: Undefiniert" u"|fr|A135: Non défini"},
    {136, u"A136: Undefined", u"|de|A136: Undefiniert" u"|fr|A136: Non défini"},
    {137, u"A137: Undefined", u"|de|A137: Undefiniert" u"|fr|A137: Non défini"},
    {138, u"A138: Undefined", u"|de|A138: Undefiniert" u"|fr|A138: Non défini"},
    {139, u"A139: Undefined", u"|de|A139: Undefiniert" u"|fr|A139: Non défini"},
};
// clang-format on

// "|de|" and "|fr|" of the status byte bit whose text begins with the row's code ("A026:").
Text statusByteWording(const AlarmCode& row) {
    // Takes the prefix up to and including the first colon. "A026: Sensor/Xmtr Communication Error
    // " gives "A026:". With the colon included, the match covers the whole code and not just a
    // shorter start of it.
    const Text code = row.english.substr(0, row.english.find(u':') + 1);
    // Searches every bit of every transmitter status byte, in byte order and then bit order. The
    // first bit whose description starts with the code wins, so a later duplicate is never used.
    for (const status_variables::StatusByte& byte : status_variables::kXmtrStatusBytes)
        for (const BitRow& bit : byte.bits)
            if (bit.description.starts_with(code)) return bit.description.substr(bit.description.find(u"|de|"));
    // No status bit carries this code, so the row's description stays English only.
    return {};
}

// Each row's description: English, then German, then French.
class AlarmCodeTable {
public:
    // Runs once, from the static in alarmCodeRows. For each table row it builds the full
    // description first and then the enumeration row from it, so rows_[i] and descriptions_[i]
    // both belong to kAlarmCodes[i].
    AlarmCodeTable() {
        for (std::size_t i = 0; i < std::size(kAlarmCodes); ++i) {
            const AlarmCode& row = kAlarmCodes[i];
            // Puts the English first, then the "|de|…|fr|…" wording. That wording is the table's
            // own where it has one, otherwise the status bit's text from "|de|" on. Row 26 has
            // none of its own, so it gets "A026: Sensor/Xmtr Communication Error " followed by the
            // matching status bit's German and French parts.
            descriptions_[i] = std::u16string(row.english)
                                   .append(row.germanAndFrench.empty() ? statusByteWording(row) : row.germanAndFrench);
            // The third field is left empty, as in the other enumeration tables of the log.
            rows_[i] = {row.value, descriptions_[i], u""};
        }
    }
    // A view over all eighty rows, in table order: values 0 to 39, then 100 to 139.
    std::span<const EnumRow> rows() const { return rows_; }

private:
    // Sized from kAlarmCodes, so a row added to the table also grows this array and rows_.
    std::array<std::u16string, std::size(kAlarmCodes)> descriptions_;
    // Value-initialized, so every entry is defined before the constructor's loop assigns it.
    std::array<EnumRow, std::size(kAlarmCodes)> rows_{};
};

// Every alarm code variable gets its rows here. Each of the fifty builds calls this function, but
// they all receive the same span over one table.
std::span<const EnumRow> alarmCodeRows() {
    // A function-local static: it is built on the first call, and C++ makes that initialization
    // happen once even with concurrent callers. It is built at run time because the descriptions
    // are joined strings.
    static const AlarmCodeTable table;
    // The span stays valid after return because the table it views lives until the program ends.
    return table.rows();
}

// One label serves each alarm code variable and their array. French comes before German here,
// unlike in the descriptions, and a further tagged part follows.
constexpr Text kAlarmCodeLabel =
    u"Alrm num"
    u"|fr|N° alarme"
    u"|de|Alarm Nr."
    u"|kt|ara-mu nannba-";

// Every entry alike: read only, class flag 12, one byte over the table.
void alarmCode(VarBuild& b) {
    // The arguments are the help text, the class flag 12, an empty field, the shared label, the
    // alarm code rows and read-only handling. Every log entry passes the same values.
    process_variable::ownEnumeration(
        b, {u"This parameter is the number of the alarm.  For example, 26 for alarm A26 and 42 for alarm A102."
            u"|fr|Ce paramètre représente le numéro de l'alarme. Par exemple, 26 pour l'alarme A26 ou 102 pour "
            u"l'alarme A102."
            u"|de|Dieser Parameter gibt die Alarmnummer an. Zum Beispiel 26 für Alarm A26 und 42 für Alarm A102.",
            12,
            {},
            kAlarmCodeLabel,
            alarmCodeRows(),
            process_variable::kRead});
}

// Through kLogElements, element N has index N and names the variable alarm_integer_ numbered N,
// for N from 0 to 49.
constexpr ArrayDef alarm_integer_information{.label = kAlarmCodeLabel, .elements = kLogElements<u"alarm_integer_">};

// Makes one binding per log entry, fifty in all, numbered under the "alarm_integer_" prefix. The
// lambda ignores its index and returns the same builder, so the entries differ only in name.
constexpr auto kVariables = numberedBindings<shell::VarBuilder, u"alarm_integer_", kLogEntries>(
    []<std::size_t> { return variableBuilder<alarmCode>; });

// The single array of this subsystem. It gathers the fifty alarm code variables by entry number.
constexpr shell::Binding<shell::ArrayBuilder> kArrays[] = {
    {u"alarm_integer_information", arrayBuilder<alarm_integer_information>},
};

}  // namespace

// constinit makes this initialized at compile time, so other code reading it during static
// initialization never sees it unset.
constinit const items::SubsystemBindings kBindings{.variables = kVariables, .arrays = kArrays};

}  // namespace alarm_codes
