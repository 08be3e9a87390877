// The communication, compensation, discrete I/O and alarm settings: each variable's trace from
// its row, the flow switch setpoint's ladder, the index variables against their arrays, the
// arrays' elements and the collections' members, and the discrete commands that reach the
// outputs and inputs through them.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "command_case.h"
#include "items/bindings.h"
#include "reference_world.h"
#include "tests/support/package_test.h"
#include "variable_build.h"

using namespace refhost;

namespace {

// ---- Tables that several variables hold, as the device gives them.
const std::string kNone = "None|fr|Néant|de|Kein|kt|nasi";
const Text kNoneText = u"None|fr|Néant|de|Kein|kt|nasi";

// The Text form of kNone; each enumeration whose "none" entry carries this label holds it. kNone
// holds the same label as a std::string so it can be compared with the UTF-8 element descriptions
// further down.
const EnumRow kDisabledEnabled[] = {
    {0, u"Disabled|de|nicht aktiv|fr|Désactivé", u""},
    {1, u"Enabled|de|aktiv|fr|Activé", u""},
};
// Shared by the three DO state variables and the two DI state variables, each with highest 1.
const EnumRow kOffOn[] = {
    {0, u"Off|fr|Désactivé|de|Aus", u""},
    {1, u"On|fr|Activé|de|Ein", u""},
};
// Shared by the DO and DI polarity variables. Code 0 is active low and code 1 is active high.
const EnumRow kPolarity[] = {
    {0, u"Active Low|fr|Niveau bas actif|de|Aktiv - niedrig", u""},
    {1, u"Active High|fr|Niveau haut actif|de|Aktiv - hoch", u""},
};
// The codes are not contiguous: 57 to 61, 101 to 111, 157 and 251. The rows using this table pass
// 251, the largest code, as the highest. It is shared by the three DO assignment variables.
const EnumRow kOutputAssignment[] = {
    {57, u"Discrete Event 1|fr|Discrete Event 1|de|Ereignis 1", u""},
    {58, u"Discrete Event 2|fr|Discrete Event 2|de|Ereignis 2", u""},
    {59, u"Discrete Event 3|fr|Discrete Event 3|de|Ereignis 3", u""},
    {60, u"Discrete Event 4|fr|Discrete Event 4|de|Ereignis 4", u""},
    {61, u"Discrete Event 5|fr|Discrete Event 5|de|Ereignis 5", u""},
    {101, u"Flow Switch|de|Durchfl. Grenzwert|fr|Contacteur débit", u""},
    {102, u"Forward/Reverse|fr|Sens d'écoulement|de|Vorw/Rückwärts", u""},
    {103, u"Cal in progress|fr|Etalonnage en cours|de|Kalibrierung läuft", u""},
    {104, u"Fault|fr|Défaut|de|Defekt|kt|kosyou", u""},
    {105, u"Batch Timeout|fr|Absence produit|de|Batch Timeout", u""},
    {106, u"Batching|fr|Livraison en cours|de|Batch läuft", u""},
    {107, u"Batch End Warning|fr|Préannonce de fin de livraison|de|Batch End Warn", u""},
    {108, u"Batch Overrun|fr|Excès de livraison|de|Batch Overrun", u""},
    {109, u"Batch Pump On|fr|Pompe actionnée|de|Batch Pumpe Ein", u""},
    {110, u"Batch Primary Valve On|fr|Vanne petit débit actionnée|de|Batch Pri Ventil Ein", u""},
    {111, u"Batch Secondary Valve On|fr|Vanne grand débit actionnée|de|Batch Sec Ventil Ein", u""},
    {157, u"PPI Readback Error", u""},
    {251, kNoneText, u""},
};
// The codes skip from 1 to 4, and 4 is the highest the fault indication rows pass.
const EnumRow kFaultIndication[] = {
    {0, u"Upscale|fr|Valeur haute|de|Aufwärts", u""},
    {1, u"Downscale|fr|Valeur basse|de|Abwärts", u""},
    {4, kNoneText, u""},
};

// ---- Tables of one variable or one pair.
const EnumRow kCtlTable[] = {
    {17, u"Table 5A|de|Tabelle 5A", u""},   {18, u"Table 5B|de|Tabelle 5B", u""},
    {19, u"Table 5D|de|Tabelle 5D", u""},   {36, u"Table 6C|de|Tabelle 6C", u""},
    {49, u"Table 23A|de|Tabelle 23A", u""}, {50, u"Table 23B|de|Tabelle 23B", u""},
    {51, u"Table 23D|de|Tabelle 23D", u""}, {68, u"Table 24C|de|Tabelle 24C", u""},
    {81, u"Table 53A|de|Tabelle 53A", u""}, {82, u"Table 53B|de|Tabelle 53B", u""},
    {83, u"Table 53D|de|Tabelle 53D", u""}, {100, u"Table 54C|de|Tabelle 54C", u""},
};
// Code 0 reuses the shared none label, so this table and kParity hold the same Text for their
// first entry.
const EnumRow kProtocol[] = {
    {0, kNoneText, u""},
    {1, u"VEDU", u""},
    {2, u"Modbus RTU", u""},
    {3, u"Modbus ASCII", u""},
    {4, u"Printer|fr|Imprimante|de|Drucker", u""},
};
// The codes are positions from 0 to 5, not the rates themselves. For example, code 3 carries the
// label 9600.
const EnumRow kBaudRate[] = {
    {0, u"1200", u""}, {1, u"2400", u""}, {2, u"4800", u""}, {3, u"9600", u""}, {4, u"19200", u""}, {5, u"38400", u""},
};
const EnumRow kParity[] = {
    {0, kNoneText, u""},
    {1, u"Odd|de|Ungerade|fr|Impaire", u""},
    {2, u"Even|de|Gerade|fr|Paire", u""},
};
const EnumRow kPrinter[] = {
    {0, u"Epson TM-U295", u""},
    {1, u"Digitec 6610", u""},
    {2, u"Terminal", u""},
    {3, u"Generic|fr|Générique|de|Allgemein", u""},
};
// Both poll control variables use this table with highest 2.
const EnumRow kPollControl[] = {
    {0, u"Do not poll|fr|Ne pas interroger|de|Nicht abfragen|kt|po-rinngusinai", u""},
    {1, u"Poll as primary host|fr|Int. co hôte pcipal|de|Abf.als Haupt-Master|kt|itizihosutoniyoru po-rinngu", u""},
    {2, u"Poll as secondary host|fr|Int. co hôte sec.|de|Abf.als Neben-Master|kt|nizihosutoniyoru po-rinngu", u""},
};
// The none row comes first, yet the rows pass 251 as the highest. The highest is the largest code,
// not the code of the last row.
const EnumRow kPollVariable[] = {
    {251, kNoneText, u""},
    {53, u"Pres|fr|Pression|de|Druck|kt|aturyoku", u""},
    {55, u"Temp|fr|Temp|de|Temperatur|kt|onndo", u""},
};
// Only two codes, 0 and 252, and 252 is the highest the polling type row passes.
const EnumRow kPollType[] = {
    {0, kNoneText, u""},
    {252, u"Unknown|fr|Inconnu|de|Unbekannt|kt|mikakuninn", u""},
};
// Alarm severity passes highest 2, the code of the fault entry.
const EnumRow kSeverity[] = {
    {0, u"ignore|fr|Ignorer|de|ignorieren", u""},
    {1, u"info|fr|Info|de|Information", u""},
    {2, u"fault|fr|Défaut|de|Störung", u""},
};
// The codes run from 0 to 22 without gaps, and discrete_action_code passes 22 as the highest.
const EnumRow kActions[] = {
    {0, kNoneText, u""},
    {1, u"Start Sensor Zero|fr|Commande auto-zéro|de|Start Sens Nullpkt", u""},
    {2, u"Reset mass total|de|Zurücksetzen Massezähler|fr|RAZ total masse", u""},
    {3, u"Reset volume total|de|ZurücksetzenVolumenzähler|fr|RAZ total volume", u""},
    {4, u"Reset API Ref Vol|fr|RAZ vol Tref API|de|Reset API Ref Vol", u""},
    {5, u"Reset totals|fr|RAZ tous totaux|de|Zurücksetzen aller Zähler", u""},
    {6, u"Reset ED Ref Vol|fr|RAZ vol Tref DA|de|Reset ED Ref Vol", u""},
    {7, u"Reset ED Net Mass|fr|RAZ masse nette DA|de|Reset ED Net Masse", u""},
    {8, u"Reset ED Net Vol|fr|RAZ vol net DA|de|Reset ED Net Vol", u""},
    {9, u"Start/Stop Totals|fr|Act/arrêt totaux|de|Start/Stopp Zähler", u""},
    {10, u"End Batch|fr|Terminer livraison|de|Ende Batch", u""},
    {11, u"Inhibit Batch|fr|Verrouil livraison|de|Sperren Batch", u""},
    {12, u"Inhibit Batch Total|fr|Verrouil tot prédé|de|Sperr Batch Zähler", u""},
    {13, u"Reset Batch|fr|RAZ total livré|de|Reset Batch", u""},
    {14, u"Resume Batch|fr|Redémar livraison|de|Resume Batch", u""},
    {15, u"Start Batch|fr|Démarr livraison|de|Start Batch", u""},
    {16, u"Stop Batch|fr|Arrêt livraison|de|Stopp Batch", u""},
    {17, u"Increment Preset|fr|Prédé suivante|de|Inkrement Vorwahl", u""},
    {18, u"Increment ED Curve|fr|Courbe DA suivante|de|Inkrement ED Kurve", u""},
    {19, u"Print Screen|fr|Impression écran|de|Druck Anzeige", u""},
    {20, u"Print custody transfer screen|de|Eichamtl Transfer Anz drucken|fr|Impr. écran livraison", u""},
    {21,
     u"Reset Gas Standard Volume Total|de|Zurücksetzen Gas Standard Volumen SumZähler|fr|RAZ tot vol gaz aux cond de "
     u"base",
     u""},
    {22, u"Inhibit Batch Flow|de|Batch Durchfluss sperren|fr|Verrouillage livraison", u""},
};
// Like kOutputAssignment but with DI 1 and DI 2 at 98 and 99 and without the 101 to 104 and 157
// entries. The largest code is still 251.
const EnumRow kSources[] = {
    {57, u"Discrete Event 1|fr|Discrete Event 1|de|Ereignis 1", u""},
    {58, u"Discrete Event 2|fr|Discrete Event 2|de|Ereignis 2", u""},
    {59, u"Discrete Event 3|fr|Discrete Event 3|de|Ereignis 3", u""},
    {60, u"Discrete Event 4|fr|Discrete Event 4|de|Ereignis 4", u""},
    {61, u"Discrete Event 5|fr|Discrete Event 5|de|Ereignis 5", u""},
    {98, u"DI 1|fr|Entrée TOR 1|de|DI 1", u""},
    {99, u"DI 2|fr|Entrée TOR 2|de|DI 2", u""},
    {105, u"Batch Timeout|fr|Absence produit|de|Batch Timeout", u""},
    {106, u"Batching|fr|Livraison en cours|de|Batch läuft", u""},
    {107, u"Batch End Warning|fr|Préannonce de fin de livraison|de|Batch End Warn", u""},
    {108, u"Batch Overrun|fr|Excès de livraison|de|Batch Overrun", u""},
    {109, u"Batch Pump On|fr|Pompe actionnée|de|Batch Pumpe Ein", u""},
    {110, u"Batch Primary Valve On|fr|Vanne petit débit actionnée|de|Batch Pri Ventil Ein", u""},
    {111, u"Batch Secondary Valve On|fr|Vanne grand débit actionnée|de|Batch Sec Ventil Ein", u""},
    {251, kNoneText, u""},
};
// The values are single-bit masks from 1 to 32. The print screen row passes 32 as the highest and
// 2 as the size.
const BitRow kPrintScreen[] = {
    {1, u"Process Monitor", kNoStatusSet}, {2, u"Batch Ticket|fr|Ticket livraison|de|Batch Beleg", kNoStatusSet},
    {4, u"All Config Data", kNoStatusSet}, {8, u"Alarm History|fr|Historique alarmes|de|Alarm Historie", kNoStatusSet},
    {16, u"Active Alarm", kNoStatusSet},   {32, u"Audit Event Log", kNoStatusSet},
};

// ---- One row per variable: whether it has a help, its class flag, constant unit, label, type
// and handling; the trace follows from the row.
struct Enumerated {
    // One of the tables above. It is handed unchanged to ExpectedTrace::enumeration.
    std::span<const EnumRow> rows;
    // In every row of kVariables this is the largest code of its table, which is not always the
    // last row.
    LONG highest;
};
struct Float {
    // Used as both the display and the edit format, so the two format calls of a float are always
    // alike.
    std::string format;
};
struct Unsigned {
    // Becomes the "Size" type setting. It is 1 in every row except start_number, which uses 4.
    SHORT size;
    // Only a format other than "%G" adds a second pair of format calls after the four fixed
    // settings.
    std::string format = "%G";
    // When present, it adds a MinValue and a MaxValue call, each written as a VT_I2 value.
    std::optional<std::pair<int, int>> limits = std::nullopt;
};
struct PackedAscii {
    // Becomes the "Size" type setting. Both external device tags use 8.
    SHORT size;
};
struct Bits {
    // The masks and their labels, handed with size and highest to ExpectedTrace::bitEnumeration.
    std::span<const BitRow> bits;
    SHORT size;
    LONG highest;
};
using Type = std::variant<Enumerated, Float, Unsigned, PackedAscii, Bits>;

// The default handling of a row: read and write, in that order.
const std::vector<LONG> kReadWrite = {HandlingRead, HandlingWrite};

// One variable's row. Everything in its expected build trace is derived from these fields by
// expectedTrace.
struct VariableCase {
    // The variable's name as the package binds it. It also serves as the test name, so each name
    // must be unique and a valid identifier.
    const char* name;
    // Whether the built variable has a help. When true, the trace starts with a help line, and the
    // test checks that help is null exactly when this is false.
    bool help;
    // The single entry passed to ExpectedTrace::classes.
    LONG classFlag;
    // Set only for the two pressure factors. It adds a ConstantUnit call between the classes and
    // the label.
    std::optional<Text> unit;
    Text label;
    Type type;
    // Each flag becomes one Handling(flag, true) call, in order. The DI state rows list only
    // HandlingRead.
    std::vector<LONG> handling = kReadWrite;
};
// Lets gtest show a failing row by its name instead of its bytes.
void PrintTo(const VariableCase& c, std::ostream* os) { *os << c.name; }

// clang-format off
const VariableCase kVariables[] = {
    {"api_ctl_table_type", true, 8, {}, u"API 2540 CTL Table Type|fr|Type Table CTL API 2540|de|API 2540 CTL Tabelle Typ", Enumerated{kCtlTable, 100}},
    {"api_thermal_exp_coeff", true, 0, {}, u"API Thermal Expansion Coefficient|fr|Coefficient d'expansion thermique API|de|API thermischer Ausdehnungskoeffizient", Float{".5f"}},
    {"api_ref_temp", true, 0, {}, u"API Reference Temperature|fr|Température de référence API|de|API Referenztemperatur", Float{"4.1f"}},
    {"enable_api", true, 0, {}, u"Enable API|fr|Activer API|de|API aktiv", Enumerated{kDisabledEnabled, 1}},
    {"rs485_protocol", true, 8, {}, u"RS485 Protocol|de|RS485 Protokoll|fr|Protocole RS485", Enumerated{kProtocol, 4}},
    {"rs485_baudrate", true, 8, {}, u"RS485 Baudrate|fr|Vitesse trsm RS485", Enumerated{kBaudRate, 5}},
    {"rs485_parity", true, 8, {}, u"RS485 Parity|de|RS485 Parität|fr|Parité RS485", Enumerated{kParity, 2}},
    {"rs485_stop", true, 8, {}, u"RS485 Stop Bits|fr|Bits de stop RS485", Unsigned{1, "1d", std::pair{1, 2}}},
    {"modbus_address", true, 8, {}, u"Modbus Address|fr|Adresse Modbus|de|Modbus Adresse", Unsigned{1}},
    {"printer_type", true, 8, {}, u"Printer Type|fr|Type d'imprimante|de|Druckertyp", Enumerated{kPrinter, 3}},
    {"data_bits", true, 8, {}, u"Data Bits|fr|Bits de données|de|Daten Bits", Unsigned{1, "1d", std::pair{7, 8}}},
    {"lines_per_page", true, 8, {}, u"Lines/Page|fr|Nb lignes/page|de|Zeilen/Seite", Unsigned{1}},
    {"number_of_tickets", true, 8, {}, u"Num Tickets|fr|Nb de tickets|de|Anz der Belege", Unsigned{1}},
    {"start_number", true, 8, {}, u"Start Number|fr|Nro 1er bordereau|de|Start Nummer", Unsigned{4}},
    {"paper_check_enable", true, 8, {}, u"Paper Check|fr|Vérif. papier|de|Papier prüfen", Enumerated{kDisabledEnabled, 1}},
    {"characters_per_second", true, 8, {}, u"Chars/sec|fr|Nb caract/seconde|de|Zeichen/s", Unsigned{1}},
    {"printer_buffer_size", true, 8, {}, u"Buffer Size|fr|Taille mém tampon|de|Zwischenspeicher", Unsigned{1}},
    {"poll_ctrl_1", true, 7, {}, u"Poll Control 1|de|Polling Überwachung 1|fr|Cmde scrutation 1", Enumerated{kPollControl, 2}},
    {"poll_ctrl_2", true, 7, {}, u"Poll Control 2|de|Polling Überwachung 2|fr|Cmde scrutation 2", Enumerated{kPollControl, 2}},
    {"xmtr_tag_1", true, 7, {}, u"Ext Dev Tag 1|de|Ext. Geräte Tag 1|fr|Repère instr ext 1", PackedAscii{8}},
    {"xmtr_tag_2", true, 7, {}, u"Ext Dev Tag 2|de|Ext. Geräte Tag 2|fr|Repère instr ext 2", PackedAscii{8}},
    {"poll_var_1", true, 7, {}, u"Polled Var 1|de|Polling Variable 1|fr|Grandeur interr 1", Enumerated{kPollVariable, 251}},
    {"poll_var_2", true, 7, {}, u"Polled Var 2|de|Polling Variable 2|fr|Grandeur interr 2", Enumerated{kPollVariable, 251}},
    {"poll_type_code", true, 7, {}, u"Polling Type|de|Polling Typ|fr|Type de scrutation", Enumerated{kPollType, 252}},
    {"flow_pres_factor", true, 0, u"% per psi|fr|% par psi", u"Flow factr|de|Komp.faktor Durchfl.|fr|Coef corr débit", Float{"9.8f"}},
    {"dens_pres_factor", true, 0, u"g/Cucm per psi|de|g/Cucm pro psi|fr|g/cm3 par psi", u"Dens factr|de|Komp.faktor Dichte|fr|Coef corr masse vol", Float{"10.7f"}},
    {"zero_pres_factor", true, 0, {}, u"Flowcal pressure|de|Kalibrationsdruck|fr|Press d'étal débit", Float{"6.2f"}},
    {"enable_pres_comp", true, 0, {}, u"Enable Pressure Comp|fr|Activer corr pression|de|Druck Kompensation aktiv", Enumerated{kDisabledEnabled, 1}},
    {"static_pressure", true, 0, {}, u"Static Pressure|fr|Pression statique|de|Konstanter Druck", Float{"6.2f"}},
    {"enable_extern_temp", true, 0, {}, u"Enable Ext Temp|fr|Activer temp ext|de|Ext. Temp. aktiv", Enumerated{kDisabledEnabled, 1}},
    {"static_temperature", true, 0, {}, u"Static Temperature|fr|Température statique|de|Konstante Temperatur", Float{"6.2f"}},
    {"alarm_integer", true, 12, {}, u"Alrm num|fr|N° alarme|de|Alarm Nr.|kt|ara-mu nannba-", Unsigned{1, "3d"}},
    {"alarm_severity", true, 12, {}, u"Alrm severity|fr|Gravité des alarmes|de|Alarmstufe", Enumerated{kSeverity, 2}},
    {"do1_assignment", true, 6, {}, u"DO 1 is |fr|STOR1 est |de|DO 1 ist", Enumerated{kOutputAssignment, 251}},
    {"do2_assignment", true, 6, {}, u"DO 2 is |fr|STOR2 est |de|DO 2 ist", Enumerated{kOutputAssignment, 251}},
    {"do3_assignment", true, 6, {}, u"DO 3 is |fr|STOR3 est|de|DO 3 ist", Enumerated{kOutputAssignment, 251}},
    {"do1_state", true, 6, {}, u"DO is|de|Binär ist|fr|STOR est", Enumerated{kOffOn, 1}},
    {"do2_state", true, 6, {}, u"DO is|de|Binär ist|fr|STOR est", Enumerated{kOffOn, 1}},
    {"do3_state", true, 6, {}, u"DO is|de|Binär ist|fr|STOR est", Enumerated{kOffOn, 1}},
    {"do1_polarity", true, 6, {}, u"DO 1 Polarity|fr|Polarité STOR 1|de|DO 1 Polarität", Enumerated{kPolarity, 1}},
    {"do2_polarity", true, 6, {}, u"DO 2 Polarity|fr|Polarité STOR 2|de|DO 2 Polarität", Enumerated{kPolarity, 1}},
    {"do3_polarity", true, 6, {}, u"DO 3 Polarity|fr|Polarité STOR 3|de|DO 3 Polarität", Enumerated{kPolarity, 1}},
    {"do1_FaultIndication", false, 6, {}, u"DO 1 Fault Indication|de|DO 1 Störanzeige|fr|Forçage sur défaut STOR1", Enumerated{kFaultIndication, 4}},
    {"do2_FaultIndication", false, 6, {}, u"DO 2 Fault Indication|de|DO 2 Störanzeige|fr|Forçage sur défaut STOR2", Enumerated{kFaultIndication, 4}},
    {"do3_FaultIndication", false, 6, {}, u"DO 3 Fault Indication|de|DO 3 Störanzeige|fr|Forçage sur défaut STOR3", Enumerated{kFaultIndication, 4}},
    {"di1_state", true, 6, {}, u"DI is |fr|ETOR est |de|DI ist", Enumerated{kOffOn, 1}, {HandlingRead}},
    {"di2_state", true, 6, {}, u"DI is |fr|ETOR est |de|DI ist", Enumerated{kOffOn, 1}, {HandlingRead}},
    {"di1_polarity", true, 6, {}, u"DI 1 Polarity|fr|Activation ETOR 1|de|DI 1 Polarität", Enumerated{kPolarity, 1}},
    {"di2_polarity", true, 6, {}, u"DI 2 Polarity|fr|Activation ETOR 2|de|DI 2 Polarität", Enumerated{kPolarity, 1}},
    {"discrete_action_code", true, 12, {}, u"Discrete Action|fr|Action commande TOR|de|Aktion Binär", Enumerated{kActions, 22}},
    {"discrete_assignment_code", true, 12, {}, u"Discrete Assignment|fr|Source commande TOR|de|Zuweisung Binär", Enumerated{kSources, 251}},
    {"print_screen_assignment", true, 8, {}, u"PrintScreen Assign|fr|Données à imprimer|de|Ausdruck zuweisen", Bits{kPrintScreen, 2, 32}},
};
// clang-format on

std::vector<std::string> expectedTrace(const VariableCase& c, Text help) {
    // Collects the expected lines in the order the build emits them: help, classes, constant unit,
    // label, type settings, then handling.
    ExpectedTrace t;
    // The help text is taken from the built variable, so this only checks where the help call
    // appears. KeptText checks the text itself.
    if (c.help) t.help(help);
    t.classes({c.classFlag});
    if (c.unit) t.call("IDDVariable.ConstantUnit(" + quoted(*c.unit) + ")");
    t.label(c.label);
    // Chooses the type trace from the alternative the row holds. A row with a variant alternative
    // not handled here would fall into the bit enumeration branch.
    std::visit(
        [&t]<class T>(const T& type) {
            if constexpr (std::is_same_v<T, Enumerated>) {
                t.enumeration(type.rows, type.highest);
            } else if constexpr (std::is_same_v<T, Float>) {
                // A float contributes its type call, then its format twice, display before edit.
                t.floatType();
                t.format("DisplayFormat", type.format);
                t.format("EditFormat", type.format);
            } else if constexpr (std::is_same_v<T, Unsigned>) {
                // Unsigned rows first set the kind and size, then the four fixed settings.
                t.typeSetting("Kind", TypeUnsigned);
                t.typeSetting("Size", type.size);
                // Each fixed setting is preceded by its own IDDVariable.Type() call, so this loop
                // adds eight lines whatever the row holds.
                for (const std::string setting :
                     {"ScalingFactor(VT_I2 1)", "DisplayFormat(\"%G\")", "EditFormat(\"%G\")", "MaxRangeIndex(0)"}) {
                    t.call("IDDVariable.Type()");
                    t.call("IDDVarType." + setting);
                }
                // For example, rs485_stop with "1d" adds two more format calls after the "%G"
                // ones, while modbus_address, left at "%G", adds none.
                if (type.format != "%G") {
                    t.format("DisplayFormat", type.format);
                    t.format("EditFormat", type.format);
                }
                // For example, data_bits adds MinValue(0, VT_I2 7) and then MaxValue(0, VT_I2 8),
                // each after a Type() call.
                if (type.limits) {
                    t.call("IDDVariable.Type()");
                    t.call("IDDVarType.MinValue(0, VT_I2 " + std::to_string(type.limits->first) + ")");
                    t.call("IDDVariable.Type()");
                    t.call("IDDVarType.MaxValue(0, VT_I2 " + std::to_string(type.limits->second) + ")");
                }
            } else if constexpr (std::is_same_v<T, PackedAscii>) {
                t.typeSetting("Kind", TypePackedAscii);
                t.typeSetting("Size", type.size);
            } else {
                // Only Bits is left here, handing its masks, highest and size to the bit
                // enumeration trace.
                t.bitEnumeration(type.bits, type.highest, type.size);
            }
        },
        c.type);
    // The handling step with no flags comes first. The loop after it then adds the row's flags one
    // call at a time.
    t.handling({});
    for (LONG flag : c.handling) t.call("IDDVariable.Handling(" + std::to_string(flag) + ", true)");
    return t.lines;
}

// Each test instance gets one row of kVariables as its parameter.
class Setting : public ::testing::TestWithParam<VariableCase> {};

// Builds the same variable twice on one VariableBuild and expects the second build's calls to
// match the first build's.
TEST_P(Setting, MakesTheCallsOfItsRowTwiceAlike) {
    const VariableCase& c = GetParam();
    VariableBuild v;
    // ASSERT stops the test here if the build fails, since the trace and the help would then mean
    // nothing.
    ASSERT_EQ(v.build(boundVariable(from_utf8(c.name))), S_OK);
    // Kept so the second build can be compared with it below.
    const auto first = packageCalls(v.host);
    // Both sides go through joinedWithoutNumbers, so the comparison is made on that rendering of
    // the lines, not on the raw lines.
    EXPECT_EQ(joinedWithoutNumbers(first), joinedWithoutNumbers(expectedTrace(c, v.var->help.view())));
    EXPECT_EQ(v.var->help.is_null(), !c.help);
    // A build that matches the trace but logged an error still fails the test.
    EXPECT_TRUE(v.host.error_log().messages.empty());
    ASSERT_EQ(v.build(boundVariable(from_utf8(c.name))), S_OK);
    // The second build must leave package calls equal to the first build's.
    EXPECT_EQ(joinedWithoutNumbers(packageCalls(v.host)), joinedWithoutNumbers(first));
}

// Each instance is named after its row's variable.
INSTANTIATE_TEST_SUITE_P(CommunicationDiscreteIo, Setting, ::testing::ValuesIn(kVariables),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Texts kept as the device gives them.
struct TextCase {
    const char* name;
    // The expected help, including every separator and every language part.
    Text help;
};
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

// Each text is compared in full against the help of the variable built from its name.
const TextCase kTexts[] = {
    // German "|049" and French "|033", passed on as they stand.
    {"flow_pres_factor",
     u"Pressure compensation factor applied to flow rate (% change per PSI).|049Faktor zur Druckkompensation bei der "
     u"Durchflußmessung (%Änderung pro PSI).|033Coefficient de correction des effets de la pression sur le débit (% "
     u"de variation du débit par PSI)."},
    {"dens_pres_factor",
     u"Pressure compensation factor applied to density (g/Cucm change per PSI).|049Faktor zur Druckkompensation bei "
     u"der Dichtemessung (Änderung in g/cm3 pro PSI).|033Coefficient de correction des effets de la pression sur la "
     u"masse volumique (g/cm3 de variation par PSI)."},
    {"zero_pres_factor",
     u"Pressure at which flow calibration was performed.|049Druck bei dem die Durchflußkalibration durchgeführt "
     u"wurde.|033Pression à laquelle l'étalonnage en débit a été réalisé."},
    // 42 for alarm A102 in English and German, 102 in French.
    {"alarm_integer",
     u"This parameter is the number of the alarm.  For example, 26 for alarm A26 and 42 for alarm A102.|fr|Ce "
     u"paramètre représente le numéro de l'alarme. Par exemple, 26 pour l'alarme A26 ou 102 pour l'alarme A102.|de|"
     u"Dieser Parameter gibt die Alarmnummer an. Zum Beispiel 26 für Alarm A26 und 42 für Alarm A102."},
    {"modbus_address",
     u"This parameter defines the Modbus slave address.  Addresses 1-15,32-47,64-79, or 96-110 are allowed|fr|Ce "
     u"paramètre définit l'adresse esclave Modbus. Les adresses 1-15,32-47,64-79, ou 96-110 sont valides.|de|Dieser "
     u"Parameter definiert die Modbus Slaveadresse. Erlaubte Adressen sind 1-15,32-47,64-79 oder 96-110."},
    {"print_screen_assignment",
     u"If a discrete is assigned to the Print Screen action, this is what will be printed when the discrete is "
     u"activated.  Multiple screens can be printed.|fr|Si une commande TOR est affectée à l'impression d'écran, ce "
     u"paramètre définit ce qui sera imprimé lorsque la commande TOR sera activée. Plusieurs écrans peuvent être "
     u"imprimés.|de|Ist ein Binärsignal einer -Anzeige drucken- Aktion zugeordnet, so wird diese gedruckt, wenn das "
     u"Binärsignal aktiviert wird. Es können mehrere Anzeigen gedruckt werden."},
    {"discrete_assignment_code",
     u"Assigns a discrete to an action.  Select none for no discrete assignment.|fr|Affecte une commande TOR à une "
     u"action. Choisir Néant pour qu'aucune commande TOR ne contrôle l'action.|de|Ordnet ein Binärsignal einer "
     u"Aktion zu. Wähle eins für keine Zuordnung."},
};

class KeptText : public ::testing::TestWithParam<TextCase> {};

// Builds one variable and compares its help with the row's text, byte for byte after UTF-8
// conversion.
TEST_P(KeptText, ReachesTheHostAsTheDeviceGivesIt) {
    VariableBuild v;
    ASSERT_EQ(v.build(boundVariable(from_utf8(GetParam().name))), S_OK);
    // Converting both sides to UTF-8 lets a failure print readable text instead of UTF-16 code
    // units.
    EXPECT_EQ(to_utf8(v.var->help.view()), to_utf8(GetParam().help));
}

// Each instance is named after the variable whose help it checks.
INSTANTIATE_TEST_SUITE_P(CommunicationDiscreteIo, KeptText, ::testing::ValuesIn(kTexts),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The flow switch setpoint: its decimals follow the mass flow upper sensor limit, the
// limit read afresh at every rung of each of the two evaluations.
constexpr const char* kLimit = "mass_flow_upper_sensor_limit";

// Each test gets a host with registered classes, the limit variable, and the setpoint variable
// held by var.
class FlowSwitch : public ::testing::Test {
protected:
    // The classes are registered before any variable is created in the world.
    void SetUp() override {
        ASSERT_EQ(host.register_classes(), S_OK);
        // Creating the limit variable in the world lets the kernel resolve it.
        // FlowSwitchWithoutLimit shows the build without it.
        world.variable(from_utf8(kLimit));
        // The world owns the variable, and var only points at it for the duration of the test.
        var = &world.variable(u"flow_switch_setpoint");
    }
    // Builds the setpoint into *var, which is where type() and the assertions read the result
    // from.
    HRESULT build() { return ::build<IDDVariable>(host, boundVariable(u"flow_switch_setpoint"), *var); }
    // The VarType implementation behind the variable's type, read to check the formats that were
    // stored.
    VarType& type() const { return *impl<VarType>(var->type); }

    // Declared before world, so it is constructed first, and world is constructed with it.
    Host host;
    ReferenceWorld world{host};
    Variable* var = nullptr;
};

// The ladder's boundaries are those of the mass flow ladder, which its table of limits checks.
TEST_F(FlowSwitch, BothFormatsFollowTheLimitReadAtEveryRung) {
    // A limit of 50, given as an 8-byte real.
    host.set_value(from_utf8(kLimit), Variant::r8(50));
    ASSERT_EQ(build(), S_OK);
    ExpectedTrace t;
    // The help call expects whatever help the build left on the variable.
    t.help(var->help.view());
    // The setpoint carries class flag 1, unlike every row in kVariables.
    t.classes({1});
    t.label(u"Flow Switch Setpoint|de|Durchfl. Grenzwert|fr|Seuil contact débt");
    t.floatType();
    // The ladder runs once for each format member, display first, and each run reads the limit
    // again.
    for (const char* member : {"DisplayFormat", "EditFormat"}) {
        // With the limit at 50, the first two comparisons fail and the third holds, so three reads
        // precede each format call.
        for (int rung = 0; rung < 3; ++rung) t.operandRead(kLimit);  // > 1000, > 100, > 10 holds
        // The rung that held yields ".3f" for this member.
        t.format(member, ".3f");
    }
    t.handling({HandlingRead, HandlingWrite});
    // The expected lines pass through withoutNested before the comparison.
    EXPECT_EQ(joinedWithoutNumbers(packageCalls(host)), joinedWithoutNumbers(withoutNested(t.lines)));
    // The stored formats must match what the trace set, not only the calls that were made.
    EXPECT_EQ(to_utf8(type().display_format.view()), ".3f");
    EXPECT_EQ(to_utf8(type().edit_format.view()), ".3f");
}

// A limit the kernel does not know ends the build at the first read, the defaults set.
TEST(FlowSwitchWithoutLimit, EndsWithEPointerAfterTheDefaults) {
    // A fresh host whose world holds the setpoint but not the limit variable.
    Host host;
    ASSERT_EQ(host.register_classes(), S_OK);
    ReferenceWorld world(host);
    auto& var = world.variable(u"flow_switch_setpoint");
    // The build returns E_POINTER instead of succeeding once the limit cannot be resolved.
    EXPECT_EQ(build<IDDVariable>(host, boundVariable(u"flow_switch_setpoint"), var), E_POINTER);
    // The display format keeps "%G", the default set before the ladder, because no rung completed.
    EXPECT_EQ(to_utf8(impl<VarType>(var.type)->display_format.view()), "%G");
    // Exactly one GetVariable call shows that the build stops at the first read, without running
    // the edit format's ladder.
    EXPECT_EQ(
        std::ranges::count_if(host.trace(), [](const std::string& l) { return l.starts_with("IKernel.GetVariable("); }),
        1);
    // No handling is set, because the build ended before the handling step.
    EXPECT_TRUE(var.handling.empty());
}

// ---- The package's own arrays, collections and index variables.
class Package : public PackageTest {
protected:
    // Computes an item of the given kind, expects S_OK with the name in the failure message, and
    // returns the item the host holds under that name.
    template <class T>
    T& computed(ItemKind kind, std::u16string_view name) {
        EXPECT_EQ(host->compute(kind, name), S_OK) << to_utf8(name);
        return *host->find<T>(name);
    }
};

// One array element reduced to comparable values: index, description, help, referenced name and
// the referenced item's kind.
struct ElementView {
    SHORT index;
    std::string description, help, reference;
    LONG kind;
    // The defaulted equality compares every field, so a change in any of them makes the element
    // vectors differ.
    friend bool operator==(const ElementView&, const ElementView&) = default;
};
// An array's name and its expected elements, in list order.
struct ArrayCase {
    const char* name;
    std::vector<ElementView> elements;
};
// Lets gtest show a failing case by the array's name.
void PrintTo(const ArrayCase& c, std::ostream* os) { *os << c.name; }

// Element n references the setup collection of output or input n + 1, with the none label as its
// description and an empty help.
const ArrayCase kArrays[] = {
    {"do_setup",
     {{0, kNone, "", "do_1_setup", KindCollection},
      {1, kNone, "", "do_2_setup", KindCollection},
      {2, kNone, "", "do_3_setup", KindCollection}}},
    {"di_setup", {{0, kNone, "", "di_1_setup", KindCollection}, {1, kNone, "", "di_2_setup", KindCollection}}},
};

class SetupArray : public Package, public ::testing::WithParamInterface<ArrayCase> {};

// Computes the array twice and checks only the second computation, both its elements and its
// calls.
TEST_P(SetupArray, HoldsItsCollectionsByIndexAfterTwoBuilds) {
    const ArrayCase& c = GetParam();
    computed<refhost::Array>(KindArray, from_utf8(c.name));
    // The trace is cleared between the two computations, so packageCalls below covers only the
    // second one.
    host->clear_trace();
    auto& array = computed<refhost::Array>(KindArray, from_utf8(c.name));
    std::vector<ElementView> elements;
    // The elements are read in list order, so a reordering fails the comparison.
    for (const auto& e : impl<ArrayElementList>(array.elements)->entries) {
        auto* element = impl<ArrayElement>(e);
        elements.push_back({element->index, to_utf8(element->description.get()), to_utf8(element->help.get()),
                            refName(element->reference.get()), impl<ItemRef>(element->reference)->kind});
    }
    EXPECT_EQ(elements, c.elements);
    // The setup arrays carry no label.
    EXPECT_TRUE(array.label.is_null());
    const auto calls = packageCalls(*host);
    ASSERT_FALSE(calls.empty());
    // The second computation starts by creating a fresh element list.
    EXPECT_TRUE(calls[0].starts_with("Create(DDArrayElementList)")) << calls[0];
    // Building an array makes no kernel calls. Its elements come from the package alone.
    for (const std::string& line : calls) EXPECT_FALSE(line.starts_with("IKernel.")) << line;
}

INSTANTIATE_TEST_SUITE_P(CommunicationDiscreteIo, SetupArray, ::testing::ValuesIn(kArrays),
                         [](const auto& info) { return std::string(info.param.name); });

// One collection member reduced to its name, referenced item, description, help and kind.
struct MemberView {
    std::string name, reference, description, help;
    LONG kind;
    friend bool operator==(const MemberView&, const MemberView&) = default;
};
// A collection's name, its expected label, and its members in order.
struct CollectionCase {
    const char* name;
    std::string label;
    std::vector<MemberView> members;
};
// Lets gtest show a failing case by the collection's name.
void PrintTo(const CollectionCase& c, std::ostream* os) { *os << c.name; }

// The three DO state variables share this label, so all three DO collections use it as a member
// description.
const std::string kDoState = "DO is|de|Binär ist|fr|STOR est";
// The trailing spaces are part of the DI state label and must be kept.
const std::string kDiState = "DI is |fr|ETOR est |de|DI ist";

// The DO collections have four members each. The DI collections have only a state and a polarity
// member.
const CollectionCase kCollections[] = {
    {"do_1_setup",
     "DO1 Setup|de|Binär 1 Einstellung|fr|Config STOR 1",
     {{"ASSIGNMENT", "do1_assignment", "DO 1 is |fr|STOR1 est |de|DO 1 ist", "", KindVariable},
      {"DISCRETE_STATE", "do1_state", kDoState, "", KindVariable},
      {"POLARITY", "do1_polarity", "DO 1 Polarity|fr|Polarité STOR 1|de|DO 1 Polarität", "", KindVariable},
      {"FAULT", "do1_FaultIndication", "DO 1 Fault Indication|de|DO 1 Störanzeige|fr|Forçage sur défaut STOR1", "",
       KindVariable}}},
    {"do_2_setup",
     "DO2 Setup|fr|Config STOR2|de|DO2 Setup",
     {{"ASSIGNMENT", "do2_assignment", "DO 2 is |fr|STOR2 est |de|DO 2 ist", "", KindVariable},
      {"DISCRETE_STATE", "do2_state", kDoState, "", KindVariable},
      {"POLARITY", "do2_polarity", "DO 2 Polarity|fr|Polarité STOR 2|de|DO 2 Polarität", "", KindVariable},
      {"FAULT", "do2_FaultIndication", "DO 2 Fault Indication|de|DO 2 Störanzeige|fr|Forçage sur défaut STOR2", "",
       KindVariable}}},
    {"do_3_setup",
     "DO3 Setup|fr|Config STOR3|de|DO3 Setup",
     {{"ASSIGNMENT", "do3_assignment", "DO 3 is |fr|STOR3 est|de|DO 3 ist", "", KindVariable},
      {"DISCRETE_STATE", "do3_state", kDoState, "", KindVariable},
      {"POLARITY", "do3_polarity", "DO 3 Polarity|fr|Polarité STOR 3|de|DO 3 Polarität", "", KindVariable},
      {"FAULT", "do3_FaultIndication", "DO 3 Fault Indication|de|DO 3 Störanzeige|fr|Forçage sur défaut STOR3", "",
       KindVariable}}},
    {"di_1_setup",
     "DI1 Setup|fr|Config ETOR1|de|DI1 Setup",
     {{"DISCRETE_STATE", "di1_state", kDiState, "", KindVariable},
      {"POLARITY", "di1_polarity", "DI 1 Polarity|fr|Activation ETOR 1|de|DI 1 Polarität", "", KindVariable}}},
    {"di_2_setup",
     "DI2 Setup|fr|Config ETOR2|de|DI2 Setup",
     {{"DISCRETE_STATE", "di2_state", kDiState, "", KindVariable},
      {"POLARITY", "di2_polarity", "DI 2 Polarity|fr|Activation ETOR 2|de|DI 2 Polarität", "", KindVariable}}},
};

// Each instance gets one collection case.
class SetupCollection : public Package, public ::testing::WithParamInterface<CollectionCase> {};

// Each member is described with the label of the variable it names.
TEST_P(SetupCollection, HasItsLabelAndItsMembersOnceAfterTwoBuilds) {
    const CollectionCase& c = GetParam();
    computed<refhost::Collection>(KindCollection, from_utf8(c.name));
    // Clearing here limits the IKernel check below to the second computation and to the variables
    // computed for the label comparison.
    host->clear_trace();
    auto& collection = computed<refhost::Collection>(KindCollection, from_utf8(c.name));
    // The label of a collection is set, unlike the label of a setup array.
    EXPECT_EQ(to_utf8(collection.label.view()), c.label);
    std::vector<MemberView> members;
    for (const auto& m : impl<MemberList>(collection.members)->entries) {
        auto* member = impl<Member>(m);
        members.push_back({to_utf8(member->name.view()), refName(member->reference.get()),
                           to_utf8(member->description.view()), to_utf8(member->help.view()),
                           impl<ItemRef>(member->reference)->kind});
    }
    // Vector equality requires every member exactly once and in order, so a duplicate left by the
    // first computation fails here.
    EXPECT_EQ(members, c.members);
    // Computes each referenced variable and requires the member's description to equal that
    // variable's label.
    for (const MemberView& m : c.members)
        EXPECT_EQ(m.description, to_utf8(computed<Variable>(KindVariable, from_utf8(m.reference)).label.view()))
            << m.reference;
    // The calls made since the trace was cleared, including the variable computations above, must
    // contain no kernel call.
    for (const std::string& line : packageCalls(*host)) EXPECT_FALSE(line.starts_with("IKernel.")) << line;
}

INSTANTIATE_TEST_SUITE_P(CommunicationDiscreteIo, SetupCollection, ::testing::ValuesIn(kCollections),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The index variables: class flag 12, label, the index type over their array; the valid
// values are the element indexes of the array as the package builds it.
using Codes = std::vector<SHORT>;
// An index variable, the array it indexes, its label, and its expected valid values.
struct IndexCase {
    const char* name;
    const char* array;
    Text label;
    // The element indexes of the array, in order, which are also the index variable's valid
    // values.
    Codes valid;
};
void PrintTo(const IndexCase& c, std::ostream* os) { *os << c.name; }

// do_index has three valid values, one for each DO collection, and di_index has two.
const IndexCase kIndexes[] = {
    {"do_index", "do_setup", u"DO index|de|Binär-Index|fr|Index STOR", {0, 1, 2}},
    {"di_index", "di_setup", u"DI index|fr|Index ETOR|de|DI Index", {0, 1}},
};

// Each instance gets one index case.
class SetupIndex : public Package, public ::testing::WithParamInterface<IndexCase> {};

// Ties the index variable's valid values to the array as built, then checks the variable's trace
// and its stored type.
TEST_P(SetupIndex, ValidValuesAreItsArraysElementIndexesInOrder) {
    const IndexCase& c = GetParam();
    // The array is computed first, so the variable build below finds it already in the host.
    Codes elements;
    for (const auto& e :
         impl<ArrayElementList>(computed<refhost::Array>(KindArray, from_utf8(c.array)).elements)->entries)
        elements.push_back(impl<ArrayElement>(e)->index);
    // The expected valid values must first agree with the array's own element indexes.
    EXPECT_EQ(elements, c.valid);

    // After this, the trace holds only the index variable's build.
    host->clear_trace();
    auto& var = computed<Variable>(KindVariable, from_utf8(c.name));
    ExpectedTrace t;
    // The expected trace has no help and no handling step, consistent with the checks at the end
    // of this test.
    t.classes({12});
    t.label(c.label);
    t.indexType(c.array, c.valid);
    EXPECT_EQ(joinedWithoutNumbers(packageCalls(*host)), joinedWithoutNumbers(t.lines));

    auto* type = impl<VarType>(var.type);
    // The type points at the very array the host holds under that name, not at a copy found
    // elsewhere.
    EXPECT_EQ(type->indexed_array.get(), host->find<refhost::Array>(from_utf8(c.array)));
    Codes valid;
    // Each valid value must be a VT_I2, read through its iVal member.
    for (const auto& v : impl<ValueList>(type->valid_indexes)->entries) {
        EXPECT_EQ(v.vt, VT_I2);
        valid.push_back(v.iVal);
    }
    EXPECT_EQ(valid, c.valid);
    // An index variable has no help and no handling.
    EXPECT_TRUE(var.help.is_null());
    EXPECT_TRUE(var.handling.empty());
}

// Each instance is named after its index variable.
INSTANTIATE_TEST_SUITE_P(CommunicationDiscreteIo, SetupIndex, ::testing::ValuesIn(kIndexes),
                         [](const auto& info) { return std::string(info.param.name); });

// Without its array the index variable ends with E_POINTER, its class, label, kind and size set.
TEST(SetupIndexWithoutArray, EndsWithEPointer) {
    // Each name gets its own host and world, so no array exists when the variable is built.
    for (const char16_t* name : {u"do_index", u"di_index"}) {
        Host host;
        ASSERT_EQ(host.register_classes(), S_OK);
        ReferenceWorld world(host);
        auto& var = world.variable(name);
        // The build returns E_POINTER instead of finishing the index type.
        EXPECT_EQ(build<IDDVariable>(host, boundVariable(name), var), E_POINTER) << to_utf8(name);
        // The kind and size are stored before the array lookup fails, while the indexed array
        // stays null.
        EXPECT_EQ(impl<VarType>(var.type)->kind, TypeIndex);
        EXPECT_EQ(impl<VarType>(var.type)->size, 1);
        EXPECT_EQ(impl<VarType>(var.type)->indexed_array, nullptr);
        // The label set earlier in the build remains after the failure.
        EXPECT_FALSE(var.label.is_null());
    }
}

// ---- The discrete commands reach the selected output's or input's variables through the
// package's own arrays and collections.
struct CommandCase {
    // The command to compute.
    const char* name;
    // The index variable whose value selects the output or input.
    const char16_t* index;
    // The value given to the index variable before the command is computed.
    SHORT value;
    std::vector<std::string> request, reply;  // but the status items and the index
};
// The value is printed alongside the name because one command appears in more than one case.
void PrintTo(const CommandCase& c, std::ostream* os) { *os << c.name << " at " << c.value; }

// An index value n reaches element n of the setup array. For example, do_index at 2 makes
// read_discrete_output_state reply with do3_state.
const CommandCase kCommands[] = {
    {"read_discrete_output_state", u"do_index", 0, {}, {"do1_state"}},
    {"read_discrete_output_state", u"do_index", 2, {}, {"do3_state"}},
    {"read_discrete_output_assignment", u"do_index", 1, {}, {"do2_assignment", "do2_polarity", "do2_FaultIndication"}},
    {"write_discrete_output_assignment",
     u"do_index",
     2,
     {"do3_assignment", "do3_polarity", "do3_FaultIndication"},
     {"do3_assignment", "do3_polarity", "do3_FaultIndication"}},
    {"enter_fixed_do_mode", u"do_index", 1, {"do2_state"}, {"do2_state"}},
    {"read_discrete_input_state", u"di_index", 1, {}, {"di2_state"}},
    {"read_discrete_input_assignment", u"di_index", 0, {}, {"di1_polarity"}},
    {"write_discrete_input_assignment", u"di_index", 1, {"di2_polarity"}, {"di2_polarity"}},
};

// Each instance gets one command case.
class DiscreteCommand : public Package, public ::testing::WithParamInterface<CommandCase> {};

// Sets the index, computes the command, and compares the request and reply item names of its
// single transaction.
TEST_P(DiscreteCommand, ReachesTheSelectedVariableThroughTheSetupArray) {
    const CommandCase& c = GetParam();
    // The index value is set before the command is computed, because the command's items depend on
    // it.
    host->set_value(c.index, Variant::i2(c.value));
    auto& command = computed<refhost::Command>(KindCommand, from_utf8(c.name));
    const std::string index = to_utf8(c.index);
    // Leaves out response_code, device_status and the index variable itself, so only the selected
    // variables are compared.
    const command_tests::Keep own = [&](const command_tests::Item& item) {
        return item.name != "response_code" && item.name != "device_status" && item.name != index;
    };
    // The command is expected to hold a single transaction.
    auto& transaction = command_tests::onlyTransaction(command);
    // The names are compared in order. The read commands expect an empty request once the filtered
    // items are removed.
    EXPECT_EQ(command_tests::namesOf(transaction.request, own), c.request);
    EXPECT_EQ(command_tests::namesOf(transaction.reply, own), c.reply);
    // Computing the command must log no error.
    EXPECT_TRUE(host->error_log().messages.empty());
}

// The value is appended to the name because read_discrete_output_state appears twice. For example,
// "read_discrete_output_state0" and "read_discrete_output_state2" keep the two instances distinct.
INSTANTIATE_TEST_SUITE_P(CommunicationDiscreteIo, DiscreteCommand, ::testing::ValuesIn(kCommands),
                         [](const auto& info) { return info.param.name + std::to_string(info.param.value); });

}  // namespace
