// The alarm status and the alarm log: the four families of fifty log entries, their arrays,
// the index that selects an entry, the alarm code table, and command 186 reading an entry
// through the arrays.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "command_case.h"
#include "items/bindings.h"
#include "reference_world.h"
#include "shell/data_model.h"
#include "tests/support/package_test.h"
#include "variable_build.h"

using namespace refhost;

namespace {

// Each log family has members prefix0 to prefix49, and each log array has fifty elements.
constexpr SHORT kEntries = 50;

// numbered("history_", 7) gives u"history_7".
std::u16string numbered(const std::string& prefix, int n) { return from_utf8(prefix + std::to_string(n)); }

// ---------------------------------------------------------------------------------------
// Texts as the host receives them.

constexpr Text kHistoryLabel = u"Alarm Log History Index|de|Alarmprotokoll Historie Index |fr|Index historique alarmes";
constexpr Text kStatusChangeLabel = u"Status Change|de|Statusänderung|fr|Changement d'état";
constexpr Text kStatusChangeHelp = u"The change in the status|de|Änderung des Status|fr|Indique le changement d’état";
constexpr Text kTimestampLabel =
    u"Timestamp of status change|de|Zeitstempel Statusänderung|fr|Horodatage du changmt d'état";
constexpr Text kTimestampHelp =
    u"Time is measured in terms of time elapsed since trasmitter has been switched on first time.|de|Time is "
    u"measured in terms of time elapsed since trasmitter has been switched on first time.|fr|Time is measured in "
    u"terms of time elapsed since trasmitter has been switched on first time.";
constexpr Text kAlarmCodeLabel = u"Alrm num|fr|N° alarme|de|Alarm Nr.|kt|ara-mu nannba-";
constexpr Text kAlarmCodeHelp =
    u"This parameter is the number of the alarm.  For example, 26 for alarm A26 and 42 for alarm A102.|fr|Ce "
    u"paramètre représente le numéro de l'alarme. Par exemple, 26 pour l'alarme A26 ou 102 pour l'alarme A102.|de|"
    u"Dieser Parameter gibt die Alarmnummer an. Zum Beispiel 26 für Alarm A26 und 42 für Alarm A102.";

// The rows of the alarm code table whose every part the table words itself.
// clang-format off
const EnumRow kWordedCodes[] = {
    {0, u"A000: Undefined" u"|de|A000: Undefiniert" u"|fr|A000: Non définie", u""},
    {1, u"A001: EEprom Checksum Error (Core Processor) " u"|de|A001: EEprom Prüfsummenfehler (Core Prozessor) " u"|fr|A001: Erreur Total de contrôle EEPROM (Platine processeur)", u""},
    {3, u"A003: Sensor Not Responding (No Tube Interrupt) " u"|de|A003: Sensor keine Rückmeldung (Kein Rohrbruch) " u"|fr|A003: Panne du capteur (No Tube Interrupt)", u""},
    {11, u"A011: Excess Calibration Correction, Zero too Low" u"|de|A011: Übermässige Kalibrierkorrektur, Nullpunktkalibrierung zu niedrig " u"|fr|A011: Echec ajustage du zéro, Q < 0 excessif", u""},
    {12, u"A012: Excess Calibration Correction, Zero too High " u"|de|A012: Übermässige Kalibrierkorrektur, Nullpunktkalibrierung zu hoch " u"|fr|A012: Echec ajustage du zéro, Q > 0 excessif", u""},
    {13, u"A013: Process too Noisy to Perform Auto Zero " u"|de|A013: Prozessrauschen zu hoch, Nullpunktkalibrierung durchführen" u"|fr|A013: Débit trop instable pour l’ajustage du zéro", u""},
    {16, u"A016: Line RTD Temperature Out-Of-Range " u"|de|A016: Rohrleitung Pt100 Temperatur Bereichsüberschreitung " u"|fr|A016: Température Pt100 capteur hors limites", u""},
    {17, u"A017: Meter RTD Temperature Out-Of-Range " u"|de|A017: Sensor Pt100 Temperatur Bereichsüberschreitung " u"|fr|A017: Température Pt100 boîtier Série Vorrel hors limites", u""},
    {18, u"A018: (E)EPROM Checksum Error (Model Orvik) " u"|de|A018: (E)EPROM Prüfsummenfehler (Modell Orvik)" u"|fr|A018: Erreur total de contrôle EEPROM (Modèle Orvik)", u""},
    {19, u"A019: RAM Test Error (Model Orvik) " u"|de|A019: RAM Testfehler (Modell Orvik) " u"|fr|A019: Erreur Test RAM (Modèle Orvik)", u""},
    {31, u"A031: Undefined" u"|de|A031: Undefiniert" u"|fr|A031:Non défini", u""},
    {32, u"A032: Meter Verification Fault Alarm" u"|de|A032: Messsystem Verifizierung Störalarm" u"|fr|A032: Validation du débitmètre/sorties forcées sur niv de défaut", u""},
    {34, u"A034: Undefined" u"|de|A034: Undefiniert" u"|fr|A034: Non défini", u""},
    {35, u"A035: Undefined" u"|de|A035: Undefiniert" u"|fr|A035: Non défini", u""},
    {36, u"A036: Undefined" u"|de|A036: Undefiniert" u"|fr|A036: Non défini", u""},
    {37, u"A037: Undefined" u"|de|A037: Undefiniert" u"|fr|A037: Non défini", u""},
    {38, u"A038: Undefined" u"|de|A038: Undefiniert" u"|fr|A038: Non défini", u""},
    {39, u"A039: Undefined" u"|de|A039: Undefiniert" u"|fr|A039: Non défini", u""},
    {112, u"A112: Series Orvik Software Upgrade Recommended " u"|de|A112: Serie Orvik Software Upgrade empfohlen" u"|fr|A112: Mise à jour logiciel Série Orvik recommandée", u""},
    {115, u"A115: External Input Error " u"|de|A115: Externer Eingangsfehler" u"|fr|A115: Erreur entrée numérique", u""},
    {125, u"A125: Batcher: Timeout " u"|de|A125: Batch: Timeout" u"|fr|A125: Prédé : absence produit", u""},
    {129, u"A129: Undefined " u"|de|A129: Undefiniert" u"|fr|A129: Non défini", u""},
    {133, u"A133: Undefined" u"|de|A133: Undefiniert" u"|fr|A133: Non défini", u""},
    {134, u"A134: Undefined" u"|de|A134: Undefiniert" u"|fr|A134: Non défini", u""},
    {135, u"A135: Undefined" u"|de|A135: Undefiniert" u"|fr|A135: Non défini", u""},
    {136, u"A136: Undefined" u"|de|A136: Undefiniert" u"|fr|A136: Non défini", u""},
    {137, u"A137: Undefined" u"|de|A137: Undefiniert" u"|fr|A137: Non défini", u""},
    {138, u"A138: Undefined" u"|de|A138: Undefiniert" u"|fr|A138: Non défini", u""},
    {139, u"A139: Undefined" u"|de|A139: Undefiniert" u"|fr|A139: Non défini", u""},
};
// clang-format on

// The other rows by their English part: their German and French parts word the same alarm as
// the transmitter status bytes do.
struct EnglishOnly {
    // The alarm code, which is the row's value in the table; the English text carries the same
    // number as "Annn:".
    LONG value;
    Text english;
};
// clang-format off
constexpr EnglishOnly kStatusByteWorded[] = {
    {2, u"A002: RAM Test Error (Core Processor) "},
    {4, u"A004: Temperature Sensor Out-of-Range "},
    {5, u"A005: Input Over-Range "},
    {6, u"A006: Transmitter Not Characterized "},
    {7, u"A007: Real-Time Interrupt Failure "},
    {8, u"A008: Density Outside Limits "},
    {9, u"A009: Transmitter Initializing/Warming Up "},
    {10, u"A010: Calibration Failure "},
    {14, u"A014: Transmitter Failed "},
    {15, u"A015: MA Readback Error "},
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
    {33, u"A033: Sensor OK / Tubes Stopped by Process (A33) "},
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
    {113, u"A113: Secondary mA Output Saturated "},
    {114, u"A114: Secondary mA Output Fixed "},
    {116, u"A116: API Temperature Out-of-Limits "},
    {117, u"A117: API Density Out-of-Limits "},
    {118, u"A118: Discrete Output 1 Fixed "},
    {119, u"A119: Discrete Output 2 Fixed "},
    {120, u"A120: ED: Unable to fit curve data "},
    {121, u"A121: ED: Extrapolation alarm "},
    {122, u"A122: Discrete Output 3 Fixed "},
    {123, u"A123: Discrete Output 4 Fixed "},
    {124, u"A124: Frequency Input Saturated"},
    {126, u"A126: Batcher: Overrun "},
    {127, u"A127: Batcher: Start without reset "},
    {128, u"A128: Batcher: Start not OK "},
    {130, u"A130: Printer: Paper Out "},
    {131, u"A131: Meter Verification Info Alarm"},
    {132, u"A132: Simulation Mode Active"},
};
// clang-format on

// "|de|...|fr|..." of each alarm as the built status bytes describe it, by its code ("A026:").
std::map<std::u16string, std::u16string> statusByteWording() {
    // Builds xmtr_specific_status_0 to _12, thirteen variables, and collects every bit entry's
    // description. The key is the text up to and including the first colon ("A026:"), and the
    // value runs from "|de|" to the end. A later byte with the same code overwrites an earlier
    // one.
    std::map<std::u16string, std::u16string> out;
    for (int byte = 0; byte <= 12; ++byte) {
        VariableBuild v;
        // EXPECT, since gtest ASSERTs only work in functions returning void.
        EXPECT_EQ(v.build(boundVariable(numbered("xmtr_specific_status_", byte))), S_OK);
        for (const auto& [mask, entry] : v.type().bit_entries) {
            const std::u16string text(impl<BitEnumEntry>(entry)->description.view());
            out[text.substr(0, text.find(u':') + 1)] = text.substr(text.find(u"|de|"));
        }
    }
    return out;
}

// All eighty rows as the host must receive them, in table order.
const std::vector<std::u16string>& alarmCodeTexts() {
    // Static, so the thirteen status-byte builds run once per test binary. The map keyed by value
    // sorts the 29 worded rows and the 51 English-only rows into one table in code order, 80 rows
    // in all.
    static const std::vector<std::u16string> texts = [] {
        std::map<LONG, std::u16string> rows;
        for (const EnumRow& r : kWordedCodes) rows[r.value] = std::u16string(r.description);
        const auto wording = statusByteWording();
        for (const EnglishOnly& r : kStatusByteWorded) {
            // The first five units, such as "A002:", match the key format of statusByteWording. A
            // code missing from the wording is reported, and its row keeps only the English part
            // so the rest still runs.
            const std::u16string code(r.english.substr(0, 5));
            EXPECT_TRUE(wording.contains(code)) << to_utf8(code);
            rows[r.value] = std::u16string(r.english) + (wording.contains(code) ? wording.at(code) : u"");
        }
        std::vector<std::u16string> out;
        for (const auto& [value, text] : rows) out.push_back(text);
        return out;
    }();
    return texts;
}
std::vector<EnumRow> alarmCodeRows() {
    std::vector<EnumRow> rows;
    for (const std::u16string& text : alarmCodeTexts())
        rows.push_back({LONG(std::stol(to_utf8(text.substr(1, 3)))), text, u""});
    return rows;
}

constexpr EnumRow kStatusChangeRows[] = {
    {1, u"Posted|de|Gesetzt|fr|Apparue", u""},
    {2, u"Cleared|de|Gelöscht|fr|Terminée", u""},
};
constexpr EnumRow kAlarmStatusRows[] = {
    {0, u"inactive, acked|de|inaktiv, bestätigt|fr|inactive, acquittée", u""},
    {1, u"active, acked|de|aktiv, bestätigt|fr|active, acquittée", u""},
    {2, u"inactive, unacked|de|inaktiv, unbestätigt|fr|inactive, non acquittée", u""},
    {3, u"active, unacked|de|aktiv, unbestätigt|fr|active, non acquittée", u""},
};

// ---------------------------------------------------------------------------------------
// The recipes as traces.

void unsignedType(ExpectedTrace& t, LONG size) {
    // Each of the four settings fetches Type() again before its setter, so the trace holds a
    // Type() call in front of every setting.
    t.typeSetting("Kind", 3);
    t.typeSetting("Size", size);
    for (const char* setting :
         {"ScalingFactor(VT_I2 1)", "DisplayFormat(\"%G\")", "EditFormat(\"%G\")", "MaxRangeIndex(0)"}) {
        t.call("IDDVariable.Type()");
        t.call(std::string("IDDVarType.") + setting);
    }
}

// MinValue 0 and MaxValue 49 bound the index to the fifty entries, kEntries - 1 at the top.
void historyEntry(ExpectedTrace& t) {
    t.classes({8});
    t.label(kHistoryLabel);
    unsignedType(t, 1);
    t.call("IDDVariable.Type()");
    t.call("IDDVarType.MinValue(0, VT_I2 0)");
    t.call("IDDVariable.Type()");
    t.call("IDDVarType.MaxValue(0, VT_I2 49)");
    t.handling({1});
}
void statusChange(ExpectedTrace& t) {
    t.classes({8});
    t.label(kStatusChangeLabel);
    t.help(kStatusChangeHelp);
    t.enumeration(kStatusChangeRows, 2);
    t.handling({1});
}
void timestamp(ExpectedTrace& t) {
    t.classes({8});
    t.label(kTimestampLabel);
    t.help(kTimestampHelp);
    unsignedType(t, 4);
    t.handling({1});
    t.call("IDDVariable.ConstantUnit(\"s|kt|.b.s.e.\")");
}
// Help comes before classes here but after label in the other recipes. Traces are compared as
// whole sequences, so this order is part of what is checked.
void alarmCode(ExpectedTrace& t) {
    t.help(kAlarmCodeHelp);
    t.classes({12});
    t.label(kAlarmCodeLabel);
    // The second argument is the largest value, 139, matching max_enum_value in
    // EachRowAsTheHostReceivesIt; statusChange passes 2 for the same reason.
    t.enumeration(alarmCodeRows(), 139);
    t.handling({1});
}

// Codes 0 to 39 and 100 to 139, 80 values in ascending order; 40 to 99 have no row.
std::vector<LONG> alarmCodeValues() {
    std::vector<LONG> values;
    for (LONG v = 0; v <= 139; ++v)
        if (v < 40 || v >= 100) values.push_back(v);
    return values;
}

// ---------------------------------------------------------------------------------------
// The four families of the log: one row a family.

struct Family {
    // The members are prefix0 to prefix49.
    const char* prefix;  // the members are prefix0 to prefix49
    LONG kind;
    SHORT size;
    LONG classFlag;
    // Empty for the unsigned families, since only enumerations store entries.
    std::vector<LONG> entries;  // the values stored, in order
    void (*recipe)(ExpectedTrace&);
};
void PrintTo(const Family& f, std::ostream* os) { *os << f.prefix << "N"; }

// The alarm code family computes its entries from alarmCodeValues() when the array is initialised.
const Family kFamilies[] = {
    {"history_", TypeUnsigned, 1, 8, {}, historyEntry},
    {"Status_Change_", TypeEnumerated, 1, 8, {1, 2}, statusChange},
    {"Timestamp_of_status_change_", TypeUnsigned, 4, 8, {}, timestamp},
    {"alarm_integer_", TypeEnumerated, 1, 12, alarmCodeValues(), alarmCode},
};

// Every class flag and the write flag set before the build.
VariableBuild& prepared(VariableBuild& v) {
    // Every flag is set and handling is write-on, read-off beforehand, so the checks can show that
    // the build leaves a single class flag and flips handling to read-only.
    for (LONG i = 0; i <= 12; ++i) v.classes().flags[i] = VARIANT_TRUE;
    v.var->handling = {{HandlingWrite, VARIANT_TRUE}, {HandlingRead, VARIANT_FALSE}};
    return v;
}
// The handling that every build which reaches its end leaves behind: write off, read on.
const std::map<LONG, VARIANT_BOOL> kReadOnly{{HandlingWrite, VARIANT_FALSE}, {HandlingRead, VARIANT_TRUE}};

class LogFamily : public ::testing::TestWithParam<Family> {};

TEST_P(LogFamily, BuildsItsStepsInOrderAndLeavesOnlyItsClassAndRead) {
    const Family& f = GetParam();
    VariableBuild v;
    ASSERT_EQ(prepared(v).build(boundVariable(numbered(f.prefix, 0))), S_OK);
    ExpectedTrace expected;
    f.recipe(expected);
    EXPECT_EQ(joinedWithoutNumbers(v.host.trace()), joinedWithoutNumbers(expected.lines));
    EXPECT_EQ(v.type().kind, f.kind);
    EXPECT_EQ(v.type().size, f.size);
    EXPECT_EQ(v.classFlagsSet(), std::vector<LONG>{f.classFlag});
    EXPECT_EQ(v.var->handling, kReadOnly);
    // storedOrder gives the enum values in the order the build stored them. Checking the count as
    // well catches extra entries that storedOrder alone might not show.
    EXPECT_EQ(v.storedOrder(), f.entries);
    EXPECT_EQ(v.type().enum_entries.size(), f.entries.size());
}

// A second build stores new entries under the same values: they replace the first ones.
TEST_P(LogFamily, ASecondBuildLeavesTheSameAttributesWithNewEntries) {
    const Family& f = GetParam();
    VariableBuild v;
    // The same builder runs twice on one variable; the traces must match, and every entry object
    // under each value must be a new one.
    const shell::VarBuilder builder = boundVariable(numbered(f.prefix, 7));
    ASSERT_EQ(v.build(builder), S_OK);
    const auto first = v.type().enum_entries;
    const std::string firstTrace = joinedWithoutNumbers(v.host.trace());
    ASSERT_EQ(v.build(builder), S_OK);
    EXPECT_EQ(joinedWithoutNumbers(v.host.trace()), firstTrace);
    ASSERT_EQ(v.type().enum_entries.size(), f.entries.size());
    // first.at throws if a value appears that the first build did not store.
    for (const auto& [value, entry] : v.type().enum_entries) EXPECT_NE(entry, first.at(value)) << value;
    EXPECT_EQ(v.classFlagsSet(), std::vector<LONG>{f.classFlag});
    EXPECT_EQ(v.var->handling, kReadOnly);
}

// Through the package's dispatcher: all fifty names reach the one routine and make the same calls.
TEST_P(LogFamily, AllFiftyNamesReachTheSameBuild) {
    const Family& f = GetParam();
    // Live objects are counted before the block and after it, once the Host and all its objects
    // are gone, so anything the fifty builds leak shows as a difference.
    const std::size_t baseline = live_objects();
    {
        Host host;
        ASSERT_EQ(host.register_classes(), S_OK);
        host.load(make_com<shell::DDDataModel>().get());
        ASSERT_EQ(host.init_all(), S_OK);
        host.set_tracing(true);
        ExpectedTrace expected;
        f.recipe(expected);
        const shell::VarBuilder first = boundVariable(numbered(f.prefix, 0));
        for (int n = 0; n < kEntries; ++n) {
            const std::u16string name = numbered(f.prefix, n);
            SCOPED_TRACE(to_utf8(name));
            // Every one of the fifty names must map to the very builder of entry 0, and each run
            // must produce the recipe's calls.
            EXPECT_EQ(boundVariable(name), first);
            host.clear_trace();
            ASSERT_EQ(host.compute(KindVariable, name), S_OK);
            EXPECT_EQ(joinedWithoutNumbers(packageCalls(host)), joinedWithoutNumbers(expected.lines));
        }
    }
    EXPECT_EQ(live_objects(), baseline);
}

INSTANTIATE_TEST_SUITE_P(AlarmLog, LogFamily, ::testing::ValuesIn(kFamilies),
                         [](const auto& info) { return std::string(info.param.prefix) + "N"; });

// ---------------------------------------------------------------------------------------
// The alarm code table, row by row.

TEST(AlarmCodeTable, EachRowAsTheHostReceivesIt) {
    VariableBuild v;
    ASSERT_EQ(v.build(boundVariable(u"alarm_integer_0")), S_OK);
    EXPECT_EQ(v.type().max_enum_value, 139);
    EXPECT_EQ(v.storedOrder(), alarmCodeValues());
    // Each row is looked up by its value, and its description must match the merged text exactly.
    // The help must be an empty string that is present, not a null one.
    for (const EnumRow& row : alarmCodeRows()) {
        SCOPED_TRACE(row.value);
        const EnumEntry* entry = v.entry(row.value);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->value, row.value);
        EXPECT_EQ(to_utf8(entry->description.view()), to_utf8(row.description));
        EXPECT_FALSE(entry->help.is_null());
        EXPECT_EQ(entry->help.view(), u"");
    }
}

TEST(AlarmCodeTable, RowsTheTableWordsItselfStandAsWorded) {
    VariableBuild v;
    // The last entry, 49, builds the same table as entry 0.
    ASSERT_EQ(v.build(boundVariable(u"alarm_integer_49")), S_OK);
    for (const EnumRow& row : kWordedCodes) {
        ASSERT_NE(v.entry(row.value), nullptr) << row.value;
        EXPECT_EQ(to_utf8(v.entry(row.value)->description.view()), to_utf8(row.description)) << row.value;
    }
    // Row 133 is an undefined alarm here, whatever the status bytes call bit A133.
    EXPECT_EQ(v.entry(133)->description.view(), u"A133: Undefined|de|A133: Undefiniert|fr|A133: Non défini");
}

// alarm_integer_40 builds the same table. Row 26 takes its German and French from the status
// bytes, so the assertion pins that merged wording unit for unit.
TEST(AlarmCodeTable, Row26IsTheTextOfTheAlarmCodeVariables) {
    VariableBuild v;
    ASSERT_EQ(v.build(boundVariable(u"alarm_integer_40")), S_OK);
    EXPECT_EQ(v.entry(26)->description.view(),
              u"A026: Sensor/Xmtr Communication Error |de|A026: Sensor/Auswerteelektronik  Kommunikationsfehler|fr|"
              u"A026: Erreur de comm capteur - transmetteur ");
    // The sizes count UTF-16 units and pin the full texts: 143 for row 26, 52 for the label, 305
    // for the help.
    EXPECT_EQ(v.entry(26)->description.view().size(), 143u);
    EXPECT_EQ(v.entry(0)->description.view(), u"A000: Undefined|de|A000: Undefiniert|fr|A000: Non définie");
    EXPECT_EQ(v.var->help.view().size(), 305u);
    EXPECT_EQ(v.var->label.view().size(), 52u);
    // 40 and 99 lie in the gap between the two ranges of codes, and 140 lies above the largest
    // value.
    for (LONG value : {40, 99, 140}) EXPECT_EQ(v.entry(value), nullptr) << value;
}

// ---------------------------------------------------------------------------------------
// The status of one alarm.

struct StatusCase {
    const char* name;
    Text label;
    LONG kind;
    SHORT size;
    // Empty for the counters, which takes the unsigned path in the test below.
    std::span<const EnumRow> rows;  // none for the counters
};
void PrintTo(const StatusCase& c, std::ostream* os) { *os << c.name; }

const StatusCase kStatusCases[] = {
    {"Alarm_Status", u"Alarm Status|de|Alarm Status|fr|Etat de l'alarme", TypeEnumerated, 1, kAlarmStatusRows},
    {"varCount", u"Count|de|Anzahl|fr|Nb d'apparitions", TypeUnsigned, 1, {}},
    {"Last_Posted", u"Last Posted|de|Zuletzt aufgetreten|fr|Dernière apparition", TypeUnsigned, 4, {}},
    {"Last_Cleared", u"Last Cleared|de|Zuletzt gelöschte|fr|Dernière disparition", TypeUnsigned, 4, {}},
};

class AlarmStatus : public ::testing::TestWithParam<StatusCase> {};

// Here the class is set before the label, the reverse of history_index. Help, constant unit and
// range are never set, so they stay null or empty.
TEST_P(AlarmStatus, ClassLabelTypeThenRead) {
    const StatusCase& c = GetParam();
    VariableBuild v;
    ASSERT_EQ(prepared(v).build(boundVariable(from_utf8(c.name))), S_OK);
    ExpectedTrace expected;
    expected.classes({12});
    expected.label(c.label);
    if (c.rows.empty())
        unsignedType(expected, c.size);
    else
        expected.enumeration(c.rows, 3);
    expected.handling({1});
    EXPECT_EQ(joinedWithoutNumbers(v.host.trace()), joinedWithoutNumbers(expected.lines));
    EXPECT_EQ(v.type().kind, c.kind);
    EXPECT_EQ(v.type().size, c.size);
    EXPECT_EQ(v.classFlagsSet(), std::vector<LONG>{12});
    EXPECT_EQ(v.var->handling, kReadOnly);
    EXPECT_TRUE(v.var->help.is_null());
    EXPECT_TRUE(v.var->constant_unit.is_null());
    EXPECT_TRUE(v.type().min_value.empty() && v.type().max_value.empty());
}

INSTANTIATE_TEST_SUITE_P(AlarmLog, AlarmStatus, ::testing::ValuesIn(kStatusCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------
// The four log arrays: element N names the family's variable N.

struct LogArray {
    const char* name;
    Text label;
    const char* prefix;
};
void PrintTo(const LogArray& a, std::ostream* os) { *os << a.name; }

const LogArray kLogArrays[] = {
    {"history_information", kHistoryLabel, "history_"},
    {"Status_Change_information", kStatusChangeLabel, "Status_Change_"},
    {"Timestamp_of_status_change_information", u"Timestamp of status change", "Timestamp_of_status_change_"},
    {"alarm_integer_information", kAlarmCodeLabel, "alarm_integer_"},
};

// PackageTest supplies the host these tests compute on. array() dereferences find without
// checking, so it is called only after a compute has made the array.
class AlarmLogArray : public PackageTest, public ::testing::WithParamInterface<LogArray> {
protected:
    Array& array() const { return *host->find<Array>(from_utf8(GetParam().name)); }
    void expectFiftyElements() const {
        auto* list = impl<ArrayElementList>(array().elements);
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->entries.size(), std::size_t(kEntries));
        for (SHORT n = 0; n < kEntries; ++n) {
            SCOPED_TRACE(n);
            auto* element = impl<ArrayElement>(list->entries[n]);
            EXPECT_EQ(element->index, n);
            // Element n carries index n and refers to the family's variable n as a variable
            // reference.
            EXPECT_EQ(refName(element->reference.get()), GetParam().prefix + std::to_string(n));
            EXPECT_EQ(impl<ItemRef>(element->reference)->kind, KindVariable);
            EXPECT_FALSE(element->description.is_null());
            EXPECT_EQ(element->description.view(), u"");
            EXPECT_FALSE(element->help.is_null());
            EXPECT_EQ(element->help.view(), u"");
        }
    }
};

TEST_P(AlarmLogArray, LabelThenANewListOfFiftyElementsInOrder) {
    const LogArray& a = GetParam();
    host->set_tracing(true);
    host->clear_trace();
    ASSERT_EQ(host->compute(KindArray, from_utf8(a.name)), S_OK);
    // The label is set first, then a new list is created and installed. Each element then takes
    // nine calls, ending with a fresh Elements() fetch before the Add, so every append goes to the
    // list the array currently holds.
    std::vector<std::string> expected = {"IDDArray.Label(" + quoted(a.label) + ")", "Create(DDArrayElementList)",
                                         "IDDArray.Elements(DDArrayElementList)"};
    for (int n = 0; n < kEntries; ++n) {
        const std::string number = std::to_string(n);
        const std::vector<std::string> element = {
            "Create(DDArrayElement)",
            "IDDArrayElement.Index(" + number + ")",
            "Create(DDItemRef)",
            "IDDItemRef.Init(\"" + std::string(a.prefix) + number + "\", 0)",
            "IDDArrayElement.Reference(DDItemRef)",
            "IDDArrayElement.Description(\"\")",
            "IDDArrayElement.Help(\"\")",
            "IDDArray.Elements()",
            "IDDArrayElementList.Add(DDArrayElement, 0, 0)",
        };
        expected.insert(expected.end(), element.begin(), element.end());
    }
    EXPECT_EQ(joinedWithoutNumbers(packageCalls(*host)), joinedWithoutNumbers(expected));
    EXPECT_EQ(array().label.view(), a.label);
    expectFiftyElements();
    EXPECT_TRUE(host->error_log().messages.empty());
}

TEST_P(AlarmLogArray, ASecondBuildInstallsANewListOfFifty) {
    ASSERT_EQ(host->compute(KindArray, from_utf8(GetParam().name)), S_OK);
    const auto first = array().elements;
    ASSERT_EQ(host->compute(KindArray, from_utf8(GetParam().name)), S_OK);
    EXPECT_NE(array().elements, first);
    expectFiftyElements();
}

TEST_P(AlarmLogArray, AFailedAppendKeepsTheLabelAndTheElementsBeforeIt) {
    // The 21st Add fails, so 20 elements are in the list and the label set before them is kept.
    host->fail_call(21, hresult(0x8004ABCDu), "IDDArrayElementList.Add");
    EXPECT_EQ(host->compute(KindArray, from_utf8(GetParam().name)), hresult(0x8004ABCDu));
    EXPECT_EQ(array().label.view(), GetParam().label);
    EXPECT_EQ(impl<ArrayElementList>(array().elements)->entries.size(), 20u);
}

INSTANTIATE_TEST_SUITE_P(AlarmLog, AlarmLogArray, ::testing::ValuesIn(kLogArrays),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------
// The index that selects a log entry.

std::vector<SHORT> validIndexes(const Variable& var) {
    std::vector<SHORT> out;
    auto* list = impl<ValueList>(impl<VarType>(var.type)->valid_indexes);
    // Gives {-1} when no list is installed, so a missing list cannot be mistaken for an empty one,
    // as in the "no elements" case.
    if (!list) return {-1};
    for (const auto& value : list->entries) {
        EXPECT_EQ(value.vt, VT_I2);
        out.push_back(value.iVal);
    }
    return out;
}

class HistoryIndex : public PackageTest {
protected:
    Variable& index() const { return *host->find<Variable>(u"history_index"); }
};

TEST_F(HistoryIndex, LabelFirstThenClassThenTheIndexTypeOverTheHistoryArray) {
    host->set_tracing(true);
    host->clear_trace();
    ASSERT_EQ(host->compute(KindVariable, u"history_index"), S_OK);
    ExpectedTrace t;
    t.label(kHistoryLabel);
    t.classes({12});
    std::vector<SHORT> all(kEntries);
    std::iota(all.begin(), all.end(), SHORT{0});
    t.indexType("history_information", all);
    t.handling({1});
    EXPECT_EQ(joinedWithoutNumbers(packageCalls(*host)), joinedWithoutNumbers(t.lines));
    EXPECT_EQ(validIndexes(index()), all);
    EXPECT_EQ(impl<VarType>(index().type)->indexed_array.get(), host->find<Array>(u"history_information"));
    EXPECT_TRUE(index().help.is_null());
    ASSERT_EQ(host->compute(KindVariable, u"history_index"), S_OK);
    // The second build replaces the list instead of appending, leaving 50 indexes, not 100.
    EXPECT_EQ(validIndexes(index()), all) << "a second build: fifty, not a hundred";
}

// The valid values are the array's element indexes as the kernel gives them, not a range.
TEST(HistoryIndexOverAnotherArray, OffersExactlyItsIndexesInItsOrder) {
    // Indexes 9, 2, 9 must come back as 9, 2, 9: order and duplicates as the kernel gives them,
    // with no sorting or merging. No elements must give an empty list.
    const std::pair<const char*, std::vector<std::pair<SHORT, std::u16string>>> cases[] = {
        {"other indexes in another order", {{9, u"history_9"}, {2, u"history_2"}, {9, u"history_9"}}},
        {"no elements", {}},
    };
    for (const auto& [what, elements] : cases) {
        SCOPED_TRACE(what);
        Host host;
        ASSERT_EQ(host.register_classes(), S_OK);
        ReferenceWorld world(host);
        world.array(u"history_information", elements, KindVariable);
        auto& var = world.variable(u"history_index");
        // Starts with only write set; the build must still end read-only.
        var.handling = {{HandlingWrite, VARIANT_TRUE}};
        ASSERT_EQ(build(host, boundVariable(u"history_index"), var), S_OK);
        std::vector<SHORT> expected;
        for (const auto& e : elements) expected.push_back(e.first);
        EXPECT_EQ(validIndexes(var), expected);
        EXPECT_EQ(var.handling, kReadOnly);
    }
}

// ---------------------------------------------------------------------------------------
// What the host answers.

// A host call that answers S_FALSE has succeeded: the build goes on to its end.
TEST(AlarmLogBuild, ASetterAnsweringSFalseDoesNotEndIt) {
    const std::pair<const char*, const char*> cases[] = {
        {"history_12", "IDDVarType.MinValue"},
        {"Status_Change_3", "IDDVariable.Help"},
        {"Timestamp_of_status_change_30", "IDDVarClassSet.Flag"},
        {"alarm_integer_44", "IDDVarType.EnumEntry"},
        {"history_index", "IDDVariable.Label"},
        {"Alarm_Status", "IDDEnumEntry.Description"},
    };
    for (const auto& [name, member] : cases) {
        SCOPED_TRACE(name);
        // The trace of a build on a host of its own, with the first call of `answer` answering S_FALSE.
        const auto traceOf = [&, name = name](const char* answer) {
            VariableBuild v;
            if (std::string_view(name) == "history_index") {
                ReferenceWorld world(v.host);
                world.array(u"history_information", std::vector<std::pair<SHORT, std::u16string>>{{0, u"history_0"}},
                            KindVariable);
            }
            if (answer) v.host.fail_call(1, S_FALSE, answer);
            EXPECT_EQ(v.build(boundVariable(from_utf8(name))), S_OK);
            EXPECT_EQ(v.host.fault_fired(), answer != nullptr);
            EXPECT_EQ(v.var->handling, kReadOnly);
            return joinedWithoutNumbers(v.host.trace());
        };
        const std::string plain = traceOf(nullptr);
        EXPECT_EQ(traceOf(member), plain);
    }
}

TEST(AlarmLogBuild, AnArraySetterAnsweringSFalseDoesNotEndIt) {
    Host host;
    ASSERT_EQ(host.register_classes(), S_OK);
    ReferenceWorld world(host);
    auto array = make_com<Array>(host);
    host.fail_call(1, S_FALSE, "IDDArray.Label");
    shell::ArrayBuilder builder = nullptr;
    // Scans every subsystem's array bindings for alarm_integer_information; if the name appeared
    // twice, the last binding would win.
    for (const items::SubsystemBindings* s : items::subsystems())
        for (const auto& b : s->arrays)
            if (b.name == u"alarm_integer_information") builder = b.fn;
    ASSERT_NE(builder, nullptr);
    EXPECT_EQ(build(host, builder, *array), S_OK);
    EXPECT_TRUE(host.fault_fired());
    // All fifty elements are there although Label answered S_FALSE.
    EXPECT_EQ(impl<ArrayElementList>(array->elements)->entries.size(), std::size_t(kEntries));
}

// A class set or a type that the host gives as nothing, or no variable at all, ends the build
// with E_POINTER; what was set before stays.
TEST(AlarmLogBuild, AnAbsentClassSetTypeOrVariableEndsItWithEPointer) {
    // Each name is paired with the class flag its build sets before it needs the type.
    const std::pair<const char*, LONG> cases[] = {
        {"history_0", 8},         {"Status_Change_49", 8}, {"Timestamp_of_status_change_0", 8},
        {"alarm_integer_25", 12}, {"Alarm_Status", 12},    {"Last_Posted", 12},
        {"history_index", 12},
    };
    for (const auto& [name, classFlag] : cases) {
        SCOPED_TRACE(name);
        const shell::VarBuilder builder = boundVariable(from_utf8(name));
        {
            VariableBuild v;
            // With no class set the build fails before any class flag or handling is touched.
            v.var->class_set = nullptr;
            EXPECT_EQ(v.build(builder), E_POINTER);
            EXPECT_TRUE(v.var->handling.empty());
        }
        {
            VariableBuild v;
            v.var->type = nullptr;
            EXPECT_EQ(v.build(builder), E_POINTER);
            // With no type, the class flag was already set when the build failed, but handling was
            // not.
            EXPECT_EQ(v.classFlagsSet(), std::vector<LONG>{classFlag});
            EXPECT_TRUE(v.var->handling.empty());
        }
        {
            Host host;
            ASSERT_EQ(host.register_classes(), S_OK);
            // The builder is called directly with an out-pointer holding no variable; boundary
            // turns this into E_POINTER.
            IDDVariable* none = nullptr;
            EXPECT_EQ(shell::boundary([&] {
                          builder(ComPtr<IKernel>(host.kernel()), ComPtr<IComponentModel>(host.component_model()),
                                  &none);
                      }),
                      E_POINTER);
        }
    }
}

// A failed host call ends the build there: what was set stays, the rest is not done.
TEST(AlarmLogBuild, AFailureLeavesWhatWasSetBeforeIt) {
    {
        VariableBuild v;
        v.var->handling = {{HandlingWrite, VARIANT_TRUE}};
        // The 61st EnumEntry call fails: values 0 to 39 take 40 calls and 100 to 119 take 20 more,
        // so the 61st is 120. The 60 values before it stay stored.
        v.host.fail_call(61, hresult(0x8004ABCDu), "IDDVarType.EnumEntry");  // the entry for 120
        EXPECT_EQ(v.build(boundVariable(u"alarm_integer_3")), hresult(0x8004ABCDu));
        std::vector<LONG> stored;
        for (const auto& [value, entry] : v.type().enum_entries) stored.push_back(value);
        std::vector<LONG> expected = alarmCodeValues();
        expected.resize(60);
        EXPECT_EQ(stored, expected);
        EXPECT_EQ(v.classFlagsSet(), std::vector<LONG>{12});
        // Handling is still exactly the preset write-only map, because the failure came before the
        // build reached handling.
        EXPECT_EQ(v.var->handling, (std::map<LONG, VARIANT_BOOL>{{HandlingWrite, VARIANT_TRUE}}));
    }
    {
        VariableBuild v;
        // The third Handling call fails. The size 4 set earlier stays, and ConstantUnit, which
        // comes after handling in the timestamp recipe, is never set.
        v.host.fail_call(3, hresult(0x8004ABCDu), "IDDVariable.Handling");
        EXPECT_EQ(v.build(boundVariable(u"Timestamp_of_status_change_25")), hresult(0x8004ABCDu));
        EXPECT_EQ(v.type().size, 4);
        EXPECT_TRUE(v.var->constant_unit.is_null());
    }
}

// ---------------------------------------------------------------------------------------
// Command 186 reads the entry that `history_index` selects through the four arrays.

TEST_F(PackageTest, ResetLogRepliesWithTheFourVariablesOfEachEntry) {
    for (SHORT n = 0; n < kEntries; ++n) {
        SCOPED_TRACE(n);
        // For each index the command is computed again. The reply must name response_code and
        // device_status, then entry n's history, alarm code, status change and timestamp, in that
        // order.
        host->set_value(u"history_index", Variant::i2(n));
        ASSERT_EQ(host->compute(KindCommand, u"reset_log"), S_OK);
        auto& transaction = command_tests::onlyTransaction(*host->find<Command>(u"reset_log"));
        EXPECT_EQ(command_tests::namesOf(transaction.request), std::vector<std::string>{"history_index"});
        const std::string number = std::to_string(n);
        EXPECT_EQ(
            command_tests::namesOf(transaction.reply),
            (std::vector<std::string>{"response_code", "device_status", "history_" + number, "alarm_integer_" + number,
                                      "Status_Change_" + number, "Timestamp_of_status_change_" + number}));
    }
    EXPECT_TRUE(host->error_log().messages.empty());
}

}  // namespace
