// The diagnostics variables: each status word's sixteen bits, the simulation settings'
// validity and ladders, and one trace per variable of the others.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "items/recipes/bit_enum.h"
#include "package_build.h"
#include "reference_world.h"
#include "variable_build.h"

using namespace refhost;

namespace {

// ---- Status words: label and help with the register, class flags 0 and 9, two bytes of
// sixteen bits, read only.
const Text kUndefinedText = u"Undefined|de|Undefiniert|fr|Non défini";

// clang-format off
const BitRow kWord419[] = {
    {1, u"Core EEPROM Checksum Error (Config, Powerdown, Program)" u"|de|Core EEPROM Prüfsummenfehler (Konfig, Ausschalten, Programm) " u"|fr|Erreur total de contrôle EEPROM PP (Config, Mise hors tension, Programme)", kNoStatusSet},
    {2, u"Core RAM Test Error" u"|de|Core RAM Test Fehler" u"|fr|Erreur test RAM PP", kNoStatusSet},
    {4, u"Real-Time Interrupt Failure " u"|de|Echtzeit Abbruch Fehler" u"|fr|Erreur RTI", kNoStatusSet},
    {8, u"Sensor Failure" u"|de|Sensor Fehler" u"|fr|Panne du capteur", kNoStatusSet},
    {16, u"Temperature Sensor Out-of-Range " u"|de|Temperatur Sensor Bereichsüberschreitung" u"|fr|Sonde de température hors limites", kNoStatusSet},
    {32, u"Calibration Failure (Autozero, Density, Temperature)" u"|de|Kalibrierfehler (Nullpunktkalibrierung, Dichte, Temperatur) " u"|fr|Echec de l’étalonnage (Ajustage du zéro, Masse vol, Température)", kNoStatusSet},
    {64, u"Other Failure" u"|de|Anderer Fehler" u"|fr|Autre défaut", kNoStatusSet},
    {128, u"Transmitter Initializing/Warming Up" u"|de|Auswerteelektronik Initialisierung/Aufwärmphase" u"|fr|Mise sous tension/Initialisation du transmetteur", kNoStatusSet},
    {256, u"PV Out-Of-Limits" u"|de|PV Bereichsüberschreitung" u"|fr|PV hors limites", kNoStatusSet},
    {512, u"Non-PV Out-Of-Limits" u"|de|Keine PV Bereichsüberschreitung" u"|fr|Var autre que PV hors limites", kNoStatusSet},
    {1024, u"Simulation Mode Active (A132)" u"|de|Simulations Modus Aktiv (A132)" u"|fr|Mode de simulation activé (A132)", kNoStatusSet},
    {2048, kUndefinedText, kNoStatusSet},
    {4096, u"Watchdog Error" u"|de|Watchdog Fehler" u"|fr|Erreur du circuit de surveillance", kNoStatusSet},
    {8192, u"Cold Start  (VEDU bit)" u"|de|Kaltstart (VEDU Bit) " u"|fr|Démarrage à froid (bit VEDU)", kNoStatusSet},
    {16384, u"Transmitter Configuration Changed (VEDU bit)" u"|de|Auswerteelektronik Konfigurationsänderung (VEDU Bit) " u"|fr|Modification de la configuration du transmetteur", kNoStatusSet},
    {32768, u"Fault (Failure has occurred which affects accuracy)" u"|de|Fehler (Fehler der die Genauigkeit beeinflusst ist aufgetreten) " u"|fr|Défaut (Apparition d’un défaut ayant un impact sur la précision)", kNoStatusSet},
};
// Each status table has one row per bit, in rising mask order from 1 to 32768, because the test
// asserts that row k carries mask 1 << k. Every row pairs its mask with a three-language text,
// joined by the |de| and |fr| markers, and kNoStatusSet. Dropping, adding or reordering a row
// fails the shape check before any build runs.
const BitRow kWord420[] = {
    {1, u"Primary mA Output Saturated " u"|de|Primär mA Ausgang gesättigt" u"|fr|Sortie mA 1 saturée", kNoStatusSet},
    {2, u"Secondary mA Output Saturated " u"|de|Sekundär mA Ausgang gesättigt" u"|fr|Sortie mA 2 saturée", kNoStatusSet},
    {4, u"Primary mA Output Fixed " u"|de|Primär mA Ausgang Festwert" u"|fr|Sortie mA 1 forcée", kNoStatusSet},
    {8, u"Secondary mA Output Fixed  " u"|de|Sekundär mA Ausgang Festwert" u"|fr|Sortie mA 2 forcée", kNoStatusSet},
    {16, u"Density Outside Limits " u"|de|Dichte Bereichsüberschreitung" u"|fr|Masse vol hors limites", kNoStatusSet},
    {32, u"Drive Over-Range / Partially Full Tube " u"|de|Antrieb Bereichsüberschreitung / Messrohre teilweise gefüllt " u"|fr|Excitation hors limites / Tubes non pleins ", kNoStatusSet},
    {64, u"PIC/Daughterboard Communication Failure " u"|de|PIC/Zusatzplatine Kommunikationsfehler" u"|fr|Défaut de comm PIC/Carte", kNoStatusSet},
    {128, u"External Input Failure " u"|de|Externer Eingangsfehler" u"|fr|Défaut entrée numérique", kNoStatusSet},
    {256, u"Core EEPROM Checksum Error (Config, Powerdown, Program) " u"|de|Core EEPROM Prüfsummenfehler (Konfig, Ausschalten, Programm) " u"|fr|Erreur total de contrôle EEPROM PP (Config, Mise hors tension, Programme)", kNoStatusSet},
    {512, u"Core RAM Error " u"|de|Core RAM Fehler" u"|fr|Erreur RAM PP", kNoStatusSet},
    {1024, u"Sensor Not Responding (No Tube Interrupt) " u"|de|Sensor keine Rückmeldung (Kein Rohrbruch) " u"|fr|Pane du capteur (No Tube Interrupt)", kNoStatusSet},
    {2048, u"Temperature Sensor Out-of-Range " u"|de|Temperatur Sensor Bereichsüberschreitung" u"|fr|Sonde de température hors limites", kNoStatusSet},
    {4096, u"Input Over-Range " u"|de|Eingang Bereichsüberschreitung" u"|fr|Entrée hors limites", kNoStatusSet},
    {8192, u"Frequency Output Saturated " u"|de|Frequenzausgang gesättigt" u"|fr|Sortie impulsions saturée", kNoStatusSet},
    {16384, u"Transmitter Not Characterized (Flocal or Sensor Type) " u"|de|Auswerteelektronik nicht charakterisiert (FCF oder Sensortyp) " u"|fr|Transmetteur non caractérisé (Coeff étal débit ou Type de capteur)", kNoStatusSet},
    {32768, u"Real-Time Interrupt Failure " u"|de|Echtzeit Abbruch Fehler" u"|fr|Panne RTI", kNoStatusSet},
};
// Adjacent u"" literals are joined by the compiler into one string, so the spaces at the end of an
// English or German part stay in the text. The rows go to ExpectedTrace::bitEnumeration, so each
// character here, trailing spaces included, has to match what the build produces.
const BitRow kWord421[] = {
    {1, u"Burst Mode Enabled " u"|de|Burst Modus aktiv" u"|fr|Mode rafale activé", kNoStatusSet},
    {2, u"Power Reset Occurred " u"|de|Zurücksetzen Spannungsversorgung eingetreten" u"|fr|Une mise hors tension s’est produite", kNoStatusSet},
    {4, u"Transmitter Initializing/Warming Up (Low Power Fault) " u"|de|Auswerteelektronik Initialisierung/Aufwärmphase (Fehler Spannung zu niedrig) " u"|fr|Mise sous tension/initialisation du transmetteur (tension d’alim trop basse)", kNoStatusSet},
    {8, u"Sensor/Xmtr Communication Failure (A28) " u"|de|Sensor/Auswerteelektronik Kommunikationsfehler (A28) " u"|fr|Défaut de comm capteur-transmetteur (A28)", kNoStatusSet},
    {16, u"Paper Out " u"|de|Kein Papier" u"|fr|Absence papier", kNoStatusSet},
    {32, u"Event #2 Triggered " u"|de|Ereignis #2 Ausgelöst" u"|fr|Evénement 1 actif", kNoStatusSet},
    {64, u"Event #1 Triggered " u"|de|Ereignis #1 Ausgelöst" u"|fr|Evénement 2 actif", kNoStatusSet},
    {128, u"Sensor/Xmtr Communication Failure (A26) " u"|de|Sensor/Auswerteelektronik Kommunikationsfehler (A26) " u"|fr|Défaut de comm capteur-transmetteur (A26)", kNoStatusSet},
    {256, u"Calibration Failure (Autozero, Density, Temperature) " u"|de|Kalibrierfehler (Nullpunktkalibrierung, Dichte, Temperatur) " u"|fr|Echec de l’étalonnage (Ajustage du zéro, Masse vol, Température)", kNoStatusSet},
    {512, u"Excess Calibration Correction, Autozero too Low " u"|de|Übermässige Kalibrierkorrektur, Nullpunktkalibrierung zu niedrig " u"|fr|Echec d’ajustage du zéro, Q < 0 excessif ", kNoStatusSet},
    {1024, u"Excess Calibration Correction, Autozero too High " u"|de|Übermässige Kalibrierkorrektur, Nullpunktkalibrierung zu hoch " u"|fr|Echec d’ajustage du zéro, Q > 0 excessif ", kNoStatusSet},
    {2048, u"Process too Noisy to Perform Auto Zero " u"|de|Prozessrauschen zu hoch, Nullpunktkalibrierung durchführen" u"|fr|Débit trop instable pour ajustage du zéro", kNoStatusSet},
    {4096, u"Transmitter Failed " u"|de|Auswerteelektronik Fehler" u"|fr|Panne du transmetteur", kNoStatusSet},
    {8192, u"Data Loss Possible  (Totals+Inventories Questionable) " u"|de|Möglicher Datenverlust (SumZähler+GesZähler fragwürdig) " u"|fr|Possibilité de perte de données (valeur des totaux partiels et généraux douteuse)", kNoStatusSet},
    {16384, u"Calibration-In-Progress (Autozero, Density, Temperature)" u"|de|Kalibrierung läuft (Nullpunktkalibrierung, Dichte, Temperatur) " u"|fr|Etalonnage en cours (Ajustage du zéro, Masse vol, Température)", kNoStatusSet},
    {32768, u"Slug Flow " u"|de|Schwallstrom" u"|fr|Ecoulement biphasique", kNoStatusSet},
};
// Each text is written out in full, rather than taken from a shared constant, even where it
// repeats a row of another word. A change to a text here must therefore match the package's text
// for that bit exactly.
const BitRow kWord422[] = {
    {1, u"API.VCF:  Temperature Outside Standard Range" u"|de|API.VCF:  Temperatur Standard Bereichsüberschreitung " u"|fr|VCF API : Température hors limite", kNoStatusSet},
    {2, u"API.VCF:Line Density Outside Standard Range" u"|de|API.VCF:Prozessdichte Standard Bereichsüberschreitung " u"|fr|VCF API : Masse vol hors limite", kNoStatusSet},
    {4, u"Line RTD Temperature Out-Of-Range" u"|de|Rohrleitung Pt100 Temperatur Bereichsüberschreitung " u"|fr|Température ligne hors limites ", kNoStatusSet},
    {8, u"Meter RTD Temperature Out-Of-Range" u"|de|Sensor Pt100 Temperatur Bereichsüberschreitung " u"|fr|Température Pt 100 boîtier hors limites", kNoStatusSet},
    {16, u"Flow Direction (0=Forward/Zero, 1=Reverse)" u"|de|Durchflussrichtung (0=Vorwärts/Null, 1=Rückwärts) " u"|fr|Sens d’écoulement (0=normal/nul, 1=inverse)", kNoStatusSet},
    {32, u"Factory Configuration Data Is Invalid" u"|de|Hersteller Konfigurationsdaten ungültig" u"|fr|Données de configuration usine invalides", kNoStatusSet},
    {64, u"Enhanced Density: Unable to fit curve data" u"|de|Erweiterte Dichte: Kurvendaten passen nicht" u"|fr|Densité avancée : Mise en équation impossible", kNoStatusSet},
    {128, u"Last Measured Value Override Active" u"|de|Zuletzt gemessenen Wert überschreiben aktiv" u"|fr|Forçage Dernière val mesurée actif", kNoStatusSet},
    {256, u"Enhanced Density Extrapolation Alarm" u"|de|Erweiterte Dichte Extrapolations Alarm" u"|fr|Alarme d’extrapolation DA", kNoStatusSet},
    {512, u"Cal Factors Unentered (Flocal Mandatory)" u"|de|Kal Faktoren nicht eingegeben (FCF Musseingabe) " u"|fr|Coeffs d’étalonnage absents (Coeff étal débit indispensable)", kNoStatusSet},
    {1024, u"Lunde EEPROM Checksum Error" u"|de|Lunde EEPROM Prüfsummenfehler" u"|fr|Erreur Total de contrôle EEPROM Lunde", kNoStatusSet},
    {2048, u"Lunde RAM Test Error" u"|de|Lunde RAM Testfehler" u"|fr|Erreur test RAM EEPROM Lunde", kNoStatusSet},
    {4096, u"Unrecognized/Unentered Sensor Type (K1 Manditory)" u"|de|Nicht erkannter/Nicht eingegebener Sensortyp (K1 Musseingabe) " u"|fr|Type de capteur inconnu/non spécifié (K1 indispensable)", kNoStatusSet},
    {8192, u"Core configuration database corrupt" u"|de|Core Konfigurations-Datenbank fehlerhaft" u"|fr|Base de données de configuration PP corrompue", kNoStatusSet},
    {16384, u"Core powerdown totals corrupt" u"|de|Core Ein/Aus Zähler fehlerhaft" u"|fr|Totaux de mise hors tension PP corrompus", kNoStatusSet},
    {32768, u"Core program corrupt" u"|de|Core Programm fehlerhaft" u"|fr|Programme PP corrompu", kNoStatusSet},
};
// Bit 2 spells its undefined text inline with a trailing space, so it is not equal to
// kUndefinedText. The expected text follows this literal, so swapping in the shared constant would
// change the expected trace.
const BitRow kWord423[] = {
    {1, u"Core Protected Boot Sector Fault " u"|de|Core geschützter Boot Sektor Fehler" u"|fr|Défaut du secteur d’amorçage PP", kNoStatusSet},
    {2, u"Undefined " u"|de|Undefiniert" u"|fr|Non défini", kNoStatusSet},
    {4, u"Frequency Output Fixed " u"|de|Frequenzausgang Festwert" u"|fr|Sortie impulsions forcée", kNoStatusSet},
    {8, u"Primary mA Readback Failure " u"|de|Primärer mA Rücklese Fehler" u"|fr|Erreur de relecture sortie mA 1", kNoStatusSet},
    {16, u"DO1 Status (0=OFF, 1=ON) " u"|de|Binärausgang 1 Status (0=AUS, 1=EIN) " u"|fr|Etat sortie TOR 1 (0=désactivée, 1=activée)", kNoStatusSet},
    {32, u"DO2 Status (0=OFF, 1=ON) " u"|de|Binärausgang 2 Status (0=AUS, 1=EIN) " u"|fr|Etat sortie TOR 2 (0=désactivée, 1=activée)", kNoStatusSet},
    {64, u"Dens Vorrel-Series D3 Calibration-in-Progress" u"|de|Dichte Vorrel-Serie D3 Kalibrierung läuft" u"|fr|Etalonnage masse vol D3 Série Vorrel en cours", kNoStatusSet},
    {128, u"Dens Vorrel-Series D4 Calibration-in-Progress" u"|de|Dichte Vorrel-Serie D4 Kalibrierung läuft" u"|fr|Etalonnage masse vol D4 Série Vorrel en cours", kNoStatusSet},
    {256, u"DO3 Status (0=OFF, 1=ON) " u"|de|Binärausgang 3 Status (0=AUS, 1=EIN) " u"|fr|Etat sortie TOR 3 (0=désactivée, 1=activée)", kNoStatusSet},
    {512, u"DO4 Status (0=OFF, 1=ON) " u"|de|Binärausgang 4 Status (0=AUS, 1=EIN) " u"|fr|Etat sortie TOR 4 (0=désactivée, 1=activée)", kNoStatusSet},
    {1024, u"Temp Slope Calibration-in-Progress " u"|de|Temp Steigung Kalibrierung läuft" u"|fr|Etalonnage pente température en cours", kNoStatusSet},
    {2048, u"Temp Zero Calibration-in-Progress " u"|de|Temp Nullpunkt Kalibrierung läuft" u"|fr|Etalonnage décalage température en cours", kNoStatusSet},
    {4096, u"Dens FD Calibration-in-Progress " u"|de|Dichte FD Kalibrierung läuft" u"|fr|Etalonnage masse vol FD en cours", kNoStatusSet},
    {8192, u"Dens D2 Calibration-in-Progress " u"|de|Dichte D2 Kalibrierung läuft" u"|fr|Etalonnage masse vol D2 en cours", kNoStatusSet},
    {16384, u"Dens D1 Calibration-in-Progress " u"|de|Dichte D1 Kalibrierung läuft" u"|fr|Etalonnage masse vol D1 en cours", kNoStatusSet},
    {32768, u"Mechanical Zero Calibration-in-Progress " u"|de|Mech Nullpunktkalibrierung läuft" u"|fr|Auto-ajustage du zéro en cours", kNoStatusSet},
};
// The bits 8192 and 16384 reuse kUndefinedText, while the top bit keeps its own text.
const BitRow kWord424[] = {
    {1, u"Discrete Input 1 Status" u"|de|Binäreingang 1 Status" u"|fr|Etat entrée TOR 1", kNoStatusSet},
    {2, u"Discrete Input 2 Status" u"|de|Binäreingang 2 Status" u"|fr|Etat entrée TOR 2", kNoStatusSet},
    {4, u"Discrete Output 1 Fixed" u"|de|Binärausgang 1 Festwert" u"|fr|Sortie TOR 1 forcée", kNoStatusSet},
    {8, u"Discrete Output 2 Fixed" u"|de|Binärausgang 2 Festwert" u"|fr|Sortie TOR 2 forcée", kNoStatusSet},
    {16, u"Discrete Output 3 Fixed" u"|de|Binärausgang 3 Festwert" u"|fr|Sortie TOR 3 forcée", kNoStatusSet},
    {32, u"Discrete Output 4 Fixed" u"|de|Binärausgang 4 Festwert" u"|fr|Sortie TOR 4 forcée", kNoStatusSet},
    {64, u"Security Breach" u"|de|Sicherheitsverletzung" u"|fr|Violation de sécurité", kNoStatusSet},
    {128, u"Frequency Input Saturated" u"|de|Frequenzeingang gesättigt" u"|fr|Entrée impulsions saturée", kNoStatusSet},
    {256, u"Discrete Event 1 Status" u"|de|Ereignis 1 Status" u"|fr|Etat Evénement TOR 1", kNoStatusSet},
    {512, u"Discrete Event 2 Status" u"|de|Ereignis 2 Status" u"|fr|Etat Evénement TOR 2", kNoStatusSet},
    {1024, u"Discrete Event 3 Status" u"|de|Ereignis 3 Status" u"|fr|Etat Evénement TOR 3", kNoStatusSet},
    {2048, u"Discrete Event 4 Status" u"|de|Ereignis 4 Status" u"|fr|Etat Evénement TOR 4", kNoStatusSet},
    {4096, u"Discrete Event 5 Status" u"|de|Ereignis 5 Status" u"|fr|Etat Evénement TOR 5", kNoStatusSet},
    {8192, kUndefinedText, kNoStatusSet},
    {16384, kUndefinedText, kNoStatusSet},
    {32768, u"Incorrect Board Type (A30)" u"|de|Platinentyp falsch (A30)" u"|fr|Type de carte incorrect (A30)", kNoStatusSet},
};
// Only the six lowest bits, masks 1 to 32, have texts of their own. The ten bits from 64 up all
// share kUndefinedText.
const BitRow kWord433[] = {
    {1, u"K1/FCF Combination Unrecognized" u"|de|K1/FCF Kombination nicht erkannt" u"|fr|Combinaison K1/FCF non reconnue", kNoStatusSet},
    {2, u"Warming Up" u"|de|Aufwärmphase" u"|fr|Démarrage", kNoStatusSet},
    {4, u"Low Power" u"|de|Spannung zu niedrig" u"|fr|Tension d'alimentation faible", kNoStatusSet},
    {8, u"Sensor OK / Tubes Stopped by Process (A33) " u"|de|Sensor OK / Messrohre gestoppt bei Prozess (A33) " u"|fr|Capteur OK / Arrêt de vibration des tubes causé par le procédé (A33) ", kNoStatusSet},
    {16, u"Meter Verification/Outputs in fault (A32)" u"|de|Messsystem Verifizierung/Ausgänge auf Störung (A32)" u"|fr|Validation du débitmètre/sorties forcées à leur valeur de défaut (A32)", kNoStatusSet},
    {32, u"Meter Verification/Outputs at last value (A131)" u"|de|Messsystem Verifizierung/Ausgänge auf letztem Wert (A131)" u"|fr|Validation du débitmètre/sorties forcées à la dernière valeur mesurée (A131)", kNoStatusSet},
    {64, kUndefinedText, kNoStatusSet},
    {128, kUndefinedText, kNoStatusSet},
    {256, kUndefinedText, kNoStatusSet},
    {512, kUndefinedText, kNoStatusSet},
    {1024, kUndefinedText, kNoStatusSet},
    {2048, kUndefinedText, kNoStatusSet},
    {4096, kUndefinedText, kNoStatusSet},
    {8192, kUndefinedText, kNoStatusSet},
    {16384, kUndefinedText, kNoStatusSet},
    {32768, kUndefinedText, kNoStatusSet},
};
// Every bit uses kUndefinedText. All sixteen rows are still needed, because the test asserts that
// the table has exactly sixteen rows.
const BitRow kWord434[] = {
    {1, kUndefinedText, kNoStatusSet},
    {2, kUndefinedText, kNoStatusSet},
    {4, kUndefinedText, kNoStatusSet},
    {8, kUndefinedText, kNoStatusSet},
    {16, kUndefinedText, kNoStatusSet},
    {32, kUndefinedText, kNoStatusSet},
    {64, kUndefinedText, kNoStatusSet},
    {128, kUndefinedText, kNoStatusSet},
    {256, kUndefinedText, kNoStatusSet},
    {512, kUndefinedText, kNoStatusSet},
    {1024, kUndefinedText, kNoStatusSet},
    {2048, kUndefinedText, kNoStatusSet},
    {4096, kUndefinedText, kNoStatusSet},
    {8192, kUndefinedText, kNoStatusSet},
    {16384, kUndefinedText, kNoStatusSet},
    {32768, kUndefinedText, kNoStatusSet},
};

// clang-format on

struct StatusWordCase {
    // Serves as both the bound variable's name, through from_utf8, and the test instance's suffix.
    // It must therefore match the package variable and be a valid gtest name.
    const char* name;
    // Written in decimal into the label and the help. For example, 419 gives "Status Word 419" and
    // "Reads Modbus register no. 419".
    int reg;
    // A non-owning view over one of the static kWord tables above, which live for the whole run.
    std::span<const BitRow> bits;
};
// gtest calls this to print the parameter in failure messages, so a failing case shows its name
// instead of the struct's raw bytes.
void PrintTo(const StatusWordCase& c, std::ostream* os) { *os << c.name; }

// Eight cases, one for each table. The name and the register number of an entry are typed
// separately, so adding a word means keeping the name, the number and the table in step.
const StatusWordCase kStatusWordCases[] = {
    {"Word_419", 419, kWord419}, {"Word_420", 420, kWord420}, {"Word_421", 421, kWord421}, {"Word_422", 422, kWord422},
    {"Word_423", 423, kWord423}, {"Word_424", 424, kWord424}, {"Word_433", 433, kWord433}, {"Word_434", 434, kWord434},
};

// The fixture holds no state of its own. Each test reads everything it needs from GetParam.
class StatusWord : public ::testing::TestWithParam<StatusWordCase> {};

// The test checks the table's shape first, then builds the variable, then compares the whole call
// trace against the expected lines assembled from the case.
TEST_P(StatusWord, HasItsSixteenBitsWithTheirTexts) {
    const StatusWordCase& c = GetParam();
    // ASSERT ends the test at once, so the mask loop and bitEnumeration never run on a table of
    // the wrong length.
    ASSERT_EQ(c.bits.size(), 16u);
    // The row index gives the expected mask. Row 0 must hold 1, row 10 must hold 1024, and row 15
    // must hold 32768.
    for (std::size_t k = 0; k < c.bits.size(); ++k) EXPECT_EQ(c.bits[k].mask, 1 << k);
    // A fresh VariableBuild is created for each case, so no calls recorded for one word leak into
    // the next.
    VariableBuild v;
    // The build must return S_OK. Otherwise the trace would be compared after a failed build, and
    // the mismatch would hide the real cause.
    ASSERT_EQ(v.build(boundVariable(from_utf8(c.name))), S_OK);
    // std::to_string gives narrow text such as "420". It is converted to UTF-16 so that it can be
    // joined with the u"" literals below.
    const std::u16string n = from_utf8(std::to_string(c.reg));
    ExpectedTrace t;
    t.label(u"Status Word " + n + u"|de|Status Wort " + n + u"|fr|Mot d’état " + n);
    t.help(u"Reads Modbus register no. " + n + u"|de|Lese Modbus Register Nr. " + n +
           u"|fr|Lecture du registre Modbus no. " + n);
    // Status words list class flag 0 before 9, while the measurements below list 9 before 0. Each
    // case keeps its own order because the lines are compared in sequence.
    t.classes({0, 9});
    // 32768 is the mask of the top row, and 2 is the two bytes that hold the sixteen bits, as the
    // section heading states.
    t.bitEnumeration(c.bits, 32768, 2);
    // {1} alone is the read-only handling, matching the heading's "read only".
    t.handling({1});
    // Both sides pass through joinedWithoutNumbers, so whatever numbers it strips cannot cause a
    // mismatch. The calls, their texts and their order must agree.
    EXPECT_EQ(joinedWithoutNumbers(packageCalls(v.host)), joinedWithoutNumbers(t.lines));
}

// The name generator returns the case's name, so each instance is reported as Word_419, Word_420
// and so on. These names must be unique valid identifiers, or gtest rejects the suite.
INSTANTIATE_TEST_SUITE_P(Diagnostics, StatusWord, ::testing::ValuesIn(kStatusWordCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The other variables with constant attributes: one trace each.
using Steps = std::function<void(ExpectedTrace&)>;
// Couples a variable name, used both to bind the variable and to name the test, with a Steps
// callback that writes the lines the build is expected to produce, in order.
struct VariableCase {
    const char* name;
    Steps steps;
};
// Prints only the name, so failure messages do not dump the std::function held in the case.
void PrintTo(const VariableCase& c, std::ostream* os) { *os << c.name; }

// The unit texts are shared by several measurement cases. Each is a Text with language markers,
// passed unchanged to constantUnit.
const Text kVolts = u"V|fr|Volt|de|Volt|kt|.b.V.e.";
const Text kDegrees = u"degC|fr|°C|de|°C|kt|.b.degC.e.";
const Text kOhms = u"ohm|de|Ohm|kt|.b.ohm.e.";

// A float measurement: label, help where it has one, class flags 9 and 0, float "6.2f", read,
// unit.
Steps measurement(Text label, Text unit, std::optional<Text> help = {}) {
    // [=] copies label, unit and help into the returned callable. It is stored in a static array
    // and called long after measurement returns, so capturing by reference would leave it
    // dangling.
    return [=](ExpectedTrace& t) {
        t.label(label);
        // Among the cases here, only Actual_Target_Amplitude passes a help text. For the others no
        // help line is expected at all, rather than an empty one.
        if (help) t.help(*help);
        t.classes({9, 0});
        t.floatType();
        // Each measurement expects the same display format, "6.2f", and no edit format line.
        t.format("DisplayFormat", "6.2f");
        t.handling({1});
        // The unit comes last, after the handling, so a case whose build sets its unit earlier
        // fails.
        t.constantUnit(unit);
    };
}
// A counter: label, class flags 9 and 0, unsigned of its size, read, unit where it has one.
Steps counter(Text label, SHORT size, std::optional<Text> unit) {
    // The size is passed straight to unsignedType. Power_cycle_count uses 2 and Power_on_time uses
    // 4.
    return [=](ExpectedTrace& t) {
        t.label(label);
        t.classes({9, 0});
        t.unsignedType(size);
        t.handling({1});
        // An empty optional, as Power_cycle_count passes, means no unit line is expected.
        // Power_on_time expects its seconds unit.
        if (unit) t.constantUnit(*unit);
    };
}
// A Modbus scratch variable: label and class 12 in its order, then the type and handling.
Steps modbus(Text label, bool classFirst, Steps type, std::vector<LONG> handling) {
    // classFirst only moves the class-12 line before or after the label. U16_Value, U32_Value and
    // varFloat_Value pass true, and the other scratch variables pass false.
    return [=](ExpectedTrace& t) {
        if (classFirst) t.classes({12});
        t.label(label);
        if (!classFirst) t.classes({12});
        // The type is itself a Steps, so a caller can slot in an unsigned size, an enumeration or
        // a float between the label and the handling.
        type(t);
        // Most scratch variables expect {1, 0}, read and write. varException_Code alone expects
        // {1}.
        t.handling(handling);
    };
}
// Wraps unsignedType so that a size fits modbus's Steps slot for the type.
Steps unsignedOf(SHORT size) {
    return [=](ExpectedTrace& t) { t.unsignedType(size); };
}
// highest is the largest row value, not the row count. kModbusDataTypeRows passes 4 for its five
// rows, and kOffOnRows passes 1 for its two.
Steps rowsOf(std::span<const EnumRow> rows, LONG highest) {
    return [=](ExpectedTrace& t) { t.enumeration(rows, highest); };
}
// An identity number: class 8, label, English help, unsigned of its size, read.
Steps identity(Text label, Text help, SHORT size) {
    // The class comes before the label here, and the help is English only.
    // VEDU_dev_ID_core_processor uses size 3, while the other identity numbers use 2.
    return [=](ExpectedTrace& t) {
        t.classes({8});
        t.label(label);
        t.help(help);
        t.unsignedType(size);
        t.handling({1});
    };
}
// Help, one class flag, label, the rows, the handling.
Steps ownRows(Text help, LONG classFlag, Text label, std::span<const EnumRow> rows, LONG highest,
              std::vector<LONG> handling) {
    // This is the only helper that puts the help first, before the class and the label. Its three
    // users differ in class flag (8, 2 or 0) and in handling ({1} or {1, 0}).
    return [=](ExpectedTrace& t) {
        t.help(help);
        t.classes({classFlag});
        t.label(label);
        t.enumeration(rows, highest);
        t.handling(handling);
    };
}
// A clock field: label, help, class 9, read and write, unsigned of its size, its limits.
Steps clock(Text label, Text help, SHORT size, SHORT min, SHORT max) {
    // The handling comes before the type here, and the limits come last. clock_year is the only
    // field of size 2, and its limits are 1996 and 2095.
    return [=](ExpectedTrace& t) {
        t.label(label);
        t.help(help);
        t.classes({9});
        t.handling({1, 0});
        t.unsignedType(size);
        t.limits(min, max);
    };
}

// clang-format off
const EnumRow kFlowSwitchRows[] = {
    {0, u"Mass Flow|de|Masse Durchfluss|fr|Débit massique", u""},
    {5, u"Volume Flow|de|Volumen Durchfluss|fr|Débit volumique", u""},
    {16, u"TC Vol|fr|Vol CT|de|TC Vol.", u""},
    {23, u"ED Std Vol flo|fr|Débit vol Tref DA|de|ED Std Vol Durchfl", u""},
    {26, u"ED Net Mass flo|fr|Débit net masse DA|de|ED Net Massedfl", u""},
    {29, u"ED Net Vol flo|fr|Débit net vol DA|de|ED Net Vol Durchfl", u""},
    {91, u"FI Flow Rate|fr|Débit E Imp|de|FI Durchfluss", u""},
    {251, u"None|fr|Néant|de|Kein|kt|nasi", u""},
};
// Goes with highest 4, the value of the Floating Point row.
const EnumRow kModbusDataTypeRows[] = {
    {0, u"Reserved|fr|réservé|de|reserviert", u""},
    {1, u"Coil|de|Speicher|fr|Coil", u""},
    {2, u"Unsigned 16|de|Ohne Bezeichnung 16|fr|Unsigned 16", u""},
    {3, u"Unsigned 32|de|Ohne Bezeichnung 32|fr|Unsigned 32", u""},
    {4, u"Floating Point|de|Fliesskomma|fr|Virgule flottante", u""},
};
// Goes with highest 1 for varCoil_Value.
const EnumRow kOffOnRows[] = {{0, u"Off|fr|Désactivé|de|Aus", u""}, {1, u"On|fr|Activé|de|Ein", u""}};
// The values skip 5 to 7, so the nine rows run up to 11. The case passes 11 as highest, the last
// row's value, not the count.
const EnumRow kDiagnosticActionRows[] = {
    {0, u"None|fr|Néant|de|Kein|kt|nasi", u""},
    {1, u"Reset Alarm Log|de|Zurücksetzen Alarmliste|fr|RAZ liste alarmes", u""},
    {2, u"Acknowledge All Alarms|de|Bestätigung aller Alarme|fr|Acquitter toutes les alarmes", u""},
    {3, u"Reset Power On Time|de|Zurücksetzen Einschaltzeit|fr|RAZ temps sous tension", u""},
    {4, u"Restore Factory Configuration|de|Rückspeicherung Werkskonfiguration|fr|Rétablir config usine", u""},
    {8, u"Reset All Enhanced Density Curve Information|de|Alle Erweiterte Dichtekurve Informationen zurücksetzen|fr|RAZ de toutes les courbes DA", u""},
    {9, u"Enable write protect|de|Schreibschutz aktivieren|fr|Activer verrouillage écriture", u""},
    {10, u"Disable write protect|de|Schreibschutz deaktivieren|fr|Désactiver verrouillage écriture", u""},
    {11, u"Restore Factory Zero|de|Hersteller Nullpunktwert wieder speichern|fr|Rétablir zéro usine", u""},
};
// Goes with highest 1 in the weights-and-measures case.
const EnumRow kWeightsMeasuresRows[] = {{0, u"NTEP|de|NTEP|fr|NTEP", u""}, {1, u"OIML|de|OIML|fr|OIML", u""}};
// Four rows valued 0 to 3. The totalizer-reset case passes 3 as highest.
const EnumRow kTotalizerResetRows[] = {
    {0, u"Not reset-able from display or digital communications|de|Nicht rücksetzbar mittels Bedieninterface oder digitaler Kommunikation|fr|RAZ interdite via indicateur et comm numérique", u""},
    {1, u"Reset-able from display only|de|Nur rücksetzbar mittels Bedieninterface|fr|RAZ possible uniquement via indicateur", u""},
    {2, u"Reset-able from digital communications only|de|Nur rücksetzbar mittels digitaler Kommunikation|fr|RAZ possible uniquement via comm numérique", u""},
    {3, u"Reset-able from display and digital communications|de|Rücksetzbar mittels Bedieninterface und digitaler Kommunikation|fr|RAZ possible via indicateur et comm numérique", u""},
};
// Value 3 is absent, so the highest value, 4, belongs to the fourth row.
const EnumRow kLanguageRows[] = {
    {0, u"English|fr|Anglais|de|Englisch|kt|eigo", u""},
    {1, u"German|fr|Allemand|de|Deutsch|kt|doitugo", u""},
    {2, u"French|fr|Français|de|Französisch|kt|hurannsugo", u""},
    {4, u"Spanish|fr|Espagnol|de|Spanisch|kt|supeinngo", u""},
};
// Shared by the alarm screen password case and the simulation switch, both with highest 1.
const EnumRow kDisabledEnabledRows[] = {{0, u"Disabled|de|nicht aktiv|fr|Désactivé", u""}, {1, u"Enabled|de|aktiv|fr|Activé", u""}};

// Each entry binds one variable name to its expected steps. A helper is used where the variable
// fits one of the orders above, and an inline lambda where its call order fits none.
const VariableCase kVariableCases[] = {
    {"flow_switch_variable_assignment", [](ExpectedTrace& t) {
         // The flow switch expects only a label, class 0 and its enumeration, with no handling
         // line. The separate test below checks that the build leaves the handling flags
         // untouched.
         t.label(u"Flow Switch Variable Assignment|de|Durchflussschalter Variablenzuordnung|fr|Affectation grandeur contacteur débit");
         t.classes({0});
         // 251 is the value of the None row, the largest in kFlowSwitchRows.
         t.enumeration(kFlowSwitchRows, 251);
     }},
    {"var_Input_voltage", measurement(u"Input Voltage|de|Eingangsspannung|fr|Tension d'entrée PP", kVolts)},
    {"Actual_Target_Amplitude", measurement(u"Act Target Amplitude|de|Akt Sollwert Amplitude|fr|Ampl limite actuelle", u"mV/Hz",
                                            u"Displays current target amplitude value.|de|Zeigt den aktuellen Amplituden Sollwert an.|fr|Affiche la valeur d'amplitude cible actuelle.")},
    {"Average_sensor_temp", measurement(u"Avg Sensor Temp|de|Mittlere Sensor Temp|fr|Temp moy capteur", kDegrees)},
    {"Minimum_sensor_temp", measurement(u"Min Sensor Temp|de|Min Sensor Temp|fr|Temp mini capteur", kDegrees)},
    {"Maximum_sensor_temp", measurement(u"Max Sensor Temp|de|Max Sensor Temp|fr|Temp maxi capteur", kDegrees)},
    {"Average_electronics_temp", measurement(u"Avg Elect Temp|de|Mittlere Elektr Temp|fr|Temp moy électr", kDegrees)},
    {"Minimum_electronics_temp", measurement(u"Min Elect Temp|de|Min Elektr Temp|fr|Temp mini électr", kDegrees)},
    {"Maximum_electronics_temp", measurement(u"Max Elect Temp|de|Max Elektr Temp|fr|Temp max électr", kDegrees)},
    {"Wire_RTD_resistance", measurement(u"Wire RTD|de|Leitungs Pt100|fr|Pt100 conducteur", kOhms)},
    {"Meter_RTD_resistance", measurement(u"Meter RTD|de|Sensor Pt100|fr|Pt100 boîtier", kOhms)},
    {"Line_RTD_resistance", measurement(u"Line RTD|de|Rohr Pt100|fr|Pt100 ligne", kOhms)},
    {"Power_cycle_count", counter(u"Power cycle count|de|Spannung Ein/Aus Zählung|fr|Nb mises sous tension", 2, {})},
    {"Power_on_time", counter(u"Power on time|de|Spannung Einschaltzeit|fr|Temps sous tension", 4, u"s|kt|.b.s.e.")},
    {"Drive_current", measurement(u"Drive Current|de|Antriebsstrom|fr|Courant d'excitation", u"mA|kt|.b.mA.e.")},
    {"varMODBUS_Data_Type_Code", modbus(u"Modbus Data Type Code|de|Modbus Daten Typ Code|fr|Code Type de donnée Modbus", false, rowsOf(kModbusDataTypeRows, 4), {1, 0})},
    {"varCoil_Number", modbus(u"Coil Number or Starting Register Address|de|Speichernummer oder Startregister Adresse|fr|Numéro de coil ou adresse du registre de départ", false, unsignedOf(2), {1, 0})},
    {"varCoil_Value", modbus(u"Coil Value|de|Speicherwert|fr|Valeur coil", false, rowsOf(kOffOnRows, 1), {1, 0})},
    {"U16_Value", modbus(u"U16 Value", true, unsignedOf(2), {1, 0})},
    {"U32_Value", modbus(u"U32 Value", true, unsignedOf(4), {1, 0})},
    {"varFloat_Value", modbus(u"Float Value", true, [](ExpectedTrace& t) { t.floatType(); }, {1, 0})},
    {"varException_Code", modbus(u"Exception Code", false, unsignedOf(1), {1})},
    {"varDiagnostic_Action_Code", [](ExpectedTrace& t) {
         // The class comes before the label, as with identity, but an enumeration follows in place
         // of an unsigned type.
         t.classes({8});
         t.label(u"Diagnostic Action|de|Diagnose Aktion|fr|Commande diagnostic");
         // 11 is the value of the last row, Restore Factory Zero.
         t.enumeration(kDiagnosticActionRows, 11);
         t.handling({1, 0});
     }},
    {"ETO_number", identity(u"ETO Number|de|ETO Nummer|fr|Numéro ETO", u"Engineered to Order (ETO) number for the transmitter", 2)},
    {"ETO_number_core_processor", identity(u"ETO Core Proc.|de|ETO Nummer Core Prozessor|fr|ETO platine processeur", u"Engineered to Order (ETO) number for core processor", 2)},
    {"software_rev_core_processor", identity(u"S/W Rev Core Proc|de|SW Rev Core Proz|fr|Vers. log. plat. proc.", u"Software revision number for core processor", 2)},
    {"device_type_core_processor", identity(u"Dev type Core Proc|de|Geräte Typ Core Proz|fr|Type app. plat. proc", u"Device type for core processor", 2)},
    {"VEDU_dev_ID_core_processor", identity(u"VEDU Dev ID Core Proc|de|VEDU Geräte ID Core Proz|fr|ID app. VEDU plat. proc.", u"VEDU unique ID for core processor", 3)},
    {"World_area_weights_measures_security", ownRows(
         u"Displays World Area for Weights and Measures Security|de|Anzeigen Eichamtl. Sicherheit Weltweit|fr|Affiche l'organisme de métrologie légale pour les transactions commerciales",
         8, u"World Area for Weights and Measures Security|de|Eichamtl. Sicherheit Weltweit|fr|Zone pour Métrologie Légale",
         kWeightsMeasuresRows, 1, {1})},
    {"cust_trans_totalizer_reset", ownRows(
         u"Custody transfer totalizer reset options|de|Optionen Eichamtl Transfer Zähler zurücksetzen|fr|Options de remise à zéro des totalisateurs pour les transactions commerciales",
         2, u"Custody trf. tot reset opt|de|Eichamtl. Transfer Zähler zurücksetzen|fr|Options RAZ tot Metr Leg",
         kTotalizerResetRows, 3, {1, 0})},
    {"factory_zero_offset", [](ExpectedTrace& t) {
         // The order here fits no helper. The help comes first, and the unit comes before the
         // label and the float type.
         t.help(u"Factory zero offset value - always microseconds.|de|Hersteller Nullpunkt Offsetwert - immer µs|fr|Valeur du zéro ajusté en usine - toujours exprimé en microsecondes.");
         t.classes({9, 0});
         t.constantUnit(u"uSec");
         t.label(u"Factory zero offset|de|Nullpunkt Offsett Hersteller|fr|Ajustage zéro usine");
         t.floatType();
         // This is the only float in kVariableCases that expects an edit format as well as a
         // display format, both "5.2f".
         t.format("DisplayFormat", "5.2f");
         t.format("EditFormat", "5.2f");
         t.handling({1, 0});
     }},
    {"Update_Period", [](ExpectedTrace& t) {
         // The unit comes after the class and before the unsigned type, and the limits come before
         // the handling.
         t.label(u"Update Period|de|Aktualisierungs Periode|fr|Période de rafraîchissement");
         t.help(u"The period in which the process variables on the local display are updated. (in msec)|de|Die Periode in der die Prozessvariablen auf dem lokalen Display aktualisiert werten (ms) |fr|Période de rafraîchissement de l’affichage des grandeurs mesurées sur l’indicateur (en ms) ");
         t.classes({3});
         t.constantUnit(u"msec|de|ms|fr|ms");
         t.unsignedType(2);
         // Update_Period expects limits of 100 and 10000, passed as given.
         t.limits(100, 10000);
         t.handling({1, 0});
     }},
    {"Language", [](ExpectedTrace& t) {
         // The class comes first here, then the label and the help.
         t.classes({3});
         t.label(u"Display Language|de|Displaysprache|fr|Langue indicateur");
         t.help(u"Current display language|de|Aktuelle Displaysprache|fr|Langue d'affichage sur l'indicateur");
         // The highest value is 4 because Spanish is valued 4, although there are only four rows.
         t.enumeration(kLanguageRows, 4);
         t.handling({1, 0});
     }},
    {"alarm_screen_password_enable", ownRows(
         u"Alarm screen password Enable/Disable|de|Passwort Alarmanzeige aktivieren/deaktivieren|fr|Activation/désactivation du mot de passe pour accéder à l'écran des alarmes",
         0, u"Alarm Screen Password|de|Passwort Alarmanzeige|fr|Mot de passe écran alarmes", kDisabledEnabledRows, 1, {1, 0})},
    {"clock_seconds", clock(u"Seconds", u"Displays the transmitter’s current second value.", 1, 0, 59)},
    {"clock_minutes", clock(u"Minutes", u"Displays the transmitter’s current minute value.", 1, 0, 59)},
    {"clock_hours", clock(u"Hours", u"Displays the transmitter’s current hour value.", 1, 0, 23)},
    {"clock_day", clock(u"Day", u"Displays the transmitter’s current day value.", 1, 1, 31)},
    {"clock_month", clock(u"Month", u"Displays the transmitter’s current month value.", 1, 1, 12)},
    {"clock_year", clock(u"Year", u"Displays the transmitter’s current year value.", 2, 1996, 2095)},
};
// clang-format on

class DiagnosticsVariable : public ::testing::TestWithParam<VariableCase> {};

// Builds the named variable and compares its full call trace with the lines its Steps writes.
TEST_P(DiagnosticsVariable, MakesItsCallsInItsOrder) {
    VariableBuild v;
    // The build must succeed before any trace is compared. ASSERT stops the case otherwise.
    ASSERT_EQ(v.build(boundVariable(from_utf8(GetParam().name))), S_OK);
    ExpectedTrace t;
    // Running the stored callable fills t.lines with the expected calls in order.
    GetParam().steps(t);
    // The same normalising, through joinedWithoutNumbers, is applied to both sides as in the
    // status word test.
    EXPECT_EQ(joinedWithoutNumbers(packageCalls(v.host)), joinedWithoutNumbers(t.lines));
}

// Instance names come from the case names, so each must be a valid, unique identifier.
INSTANTIATE_TEST_SUITE_P(Diagnostics, DiagnosticsVariable, ::testing::ValuesIn(kVariableCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The flow switch assignment has no handling: the host's flags stay as they were.
TEST(FlowSwitchAssignment, LeavesTheHandlingFlagsAsTheHostHasThem) {
    // A fresh build whose variable record the test can prepare before build runs.
    VariableBuild v;
    // The write flag is set before the build. The checks below can then tell a flag the build left
    // alone from one it wrote.
    v.var->handling[HandlingWrite] = VARIANT_TRUE;
    ASSERT_EQ(v.build(boundVariable(u"flow_switch_variable_assignment")), S_OK);
    // at() throws if the key is gone, so this also proves that the build did not erase the write
    // entry.
    EXPECT_EQ(v.var->handling.at(HandlingWrite), VARIANT_TRUE);
    // Count 0 shows that the build added no read entry either.
    EXPECT_EQ(v.var->handling.count(HandlingRead), 0u);
}

// ---- The simulation settings, in the package: valid only while the switch reads 1; the
// formats of mass flow and density by their upper sensor limits.
class Simulation : public PackageBuild {};

// The switch's name serves both as the host value key set in the tests and as the operand every
// mode and number expects in its validity lines.
const char* const kSwitch = "varEnable_Simulation_Mode";
// Four rows, 0 to 3, passed with highest 3 by each mode.
const EnumRow kSimulationModeRows[] = {
    {0, u"No Sim|de|Keine Simulation|fr|Pas de simulation", u""},
    {1, u"Fixed Value|de|Festwert|fr|Valeur fixe", u""},
    {2, u"Triangular Wave|de|Dreiecks Schwingung|fr|Onde triangulaire", u""},
    {3, u"Sine Wave|de|Sinus Schwingung|fr|Onde sinusoïdale", u""},
};

// The switch: label, help, class 8, its two rows, read and write; no validity.
Steps switchSteps(Text label, Text help) {
    // There is no validity line at the start, unlike the modes and numbers. The switch test below
    // also checks that its trace holds no validity call.
    return [=](ExpectedTrace& t) {
        t.label(label);
        t.help(help);
        t.classes({8});
        t.enumeration(kDisabledEnabledRows, 1);
        t.handling({1, 0});
    };
}
// A mode: valid while simulating, label, help, its class flag, the four modes, read and write.
Steps modeSteps(Text label, Text help, LONG classFlag) {
    // Validity comes first, ahead of the label, so the prefix check in the switch test sees it
    // before any other call.
    return [=](ExpectedTrace& t) {
        t.validity(kSwitch, true);
        t.label(label);
        t.help(help);
        // Mass flow passes class flag 8, while temperature and density pass 0.
        t.classes({classFlag});
        t.enumeration(kSimulationModeRows, 3);
        t.handling({1, 0});
    };
}
// A number: valid while simulating, label, help, class 8, read and write before the float
// type, the display format (one rung read where a limit decides it) and the edit format where
// the ladder gives one.
Steps numberSteps(Text label, Text help, std::string limit, std::string format, bool edit) {
    // Each format is preceded by a read of the limit when one is named. For example, mass flow
    // fixed value expects validity, label, help, class 8, handling, float, a read of the limit,
    // DisplayFormat ".1f", another read, then EditFormat ".1f". Temperature, with no limit and
    // edit false, expects only DisplayFormat ".1f" after the float.
    return [=](ExpectedTrace& t) {
        t.validity(kSwitch, true);
        t.label(label);
        t.help(help);
        t.classes({8});
        t.handling({1, 0});
        t.floatType();
        for (const char* member : {"DisplayFormat", "EditFormat"}) {
            // Comparing against std::string compares the characters; comparing two const char*
            // would compare pointers. break ends the loop, so no EditFormat line or its limit read
            // is expected.
            if (member == std::string("EditFormat") && !edit) break;
            // An empty limit means no operand read line is expected, as for every temperature
            // number.
            if (!limit.empty()) t.operandRead(limit);
            t.format(member, format);
        }
    };
}

// clang-format off
const VariableCase kSimulationCases[] = {
    {"varEnable_Simulation_Mode", switchSteps(u"Simulation Mode|de|Simulations Modus|fr|Mode de simulation", u"The state of the overall simulation mode|de|Status des gesamten Simulations Modus|fr|Etat du mode de simulation général")},
    {"varMass_Flow_Simulation_Mode", modeSteps(u"Mass Flow Simulation Mode|de|Masse Durchfl Simulations Modus|fr|Mode de simulation Q masse", u"The type of Mass Flow Simulation|de|Die Art der Massedurchfluss Simulation|fr|Type de simulation du débit massique", 8)},
    {"varMass_Flow_Fixed_Value", numberSteps(u"Mass Flow Fixed Value|de|Masse Durchfl Festwert|fr|Valeur fixe Q masse", u"Mass Flow Fixed Value|de|Massedurchfluss Festwert|fr|Valeur fixe du débit massique", "mass_flow_upper_sensor_limit", ".1f", true)},
    {"varMass_Flow_Minimum_Amplitude_of_waveform", numberSteps(u"Mass Flow Minimum Amplitude of waveform|de|Masse Durchfl Min Amplitude der Schwingung|fr|Amplitude mini onde Q masse", u"Mass Flow Minimum Amplitude of waveform|de|Massedurchfluss min Amplitude der Schwingung|fr|Amplitude minimum de l’onde de simulation du débit massique", "mass_flow_upper_sensor_limit", ".1f", true)},
    {"varMass_Flow_Maximum_Amplitude_of_waveform", numberSteps(u"Mass Flow Maximum Amplitude of waveform|de|Masse Durchfl Max Amplitude der Schwingung|fr|Amplitude maxi onde Q masse", u"Mass Flow Maximum Amplitude of waveform|de|Massedurchfluss max Amplitude der Schwingung|fr|Amplitude maximum de l’onde de simulation du débit massique", "mass_flow_upper_sensor_limit", ".1f", true)},
    {"varMass_Flow_period_of_waveform", numberSteps(u"Mass Flow period of waveform|de|Masse Durchfl Periode der Schwingung|fr|Période onde Q masse", u"Mass Flow period of waveform|de|Massedurchfluss Periode der Schwingung|fr|Période de l’onde de simulation du débit massique", "mass_flow_upper_sensor_limit", ".1f", false)},
    {"varTemperature__Simulation_Mode", modeSteps(u"Temperature  Simulation Mode|de|Temperatur Simulations Modus|fr|Mode de simulation Température", u"The type of Temperature Simulation|de|Art der Temperatur Simulation|fr|Type de simulation de la température", 0)},
    {"varTemperature_Fixed_Value", numberSteps(u"Temperature Fixed Value|de|Temperatur Festwert|fr|Valeur fixe température", u"Temperature Fixed Value|de|Temperatur Festwert|fr|Valeur fixe de la température", "", ".1f", false)},
    {"varTemperature_Minimum_Amplitude_of_waveform", numberSteps(u"Temperature Minimum Amplitude of waveform|de|Temperatur Min Amplitude der Schwingung|fr|Amplitude mini onde température", u"Temperature Minimum Amplitude of waveform|de|Temperatur min Amplitude der Schwingung|fr|Amplitude minimum de l’onde de simulation de la température", "", ".1f", false)},
    {"varTemperature_Maximum_Amplitude_of_waveform", numberSteps(u"Temperature Maximum Amplitude of waveform|de|Temperatur Max Amplitude der Schwingung|fr|Amplitude maxi onde température", u"Temperature Maximum Amplitude of waveform|de|Temperatur max Amplitude der Schwingung|fr|Amplitude maximum de l’onde de simulation de la température", "", ".1f", false)},
    {"varTemperature_period_of_waveform", numberSteps(u"Temperature period of waveform|de|Temperatur Periode der Schwingung|fr|Période onde température", u"Temperature period of waveform|de|Temperatur Periode der Schwingung|fr|Période de l’onde de simulation de la température", "", ".1f", false)},
    {"vDensity__Simulation_Mode", modeSteps(u"Density  Simulation Mode|de|Dichte Simulations Modus|fr|Mode de simulation Masse vol", u"The type of Density  Simulation|de|Art der Dichte Simulation|fr|Type de simulation de la masse volumique", 0)},
    {"vDensity_Fixed_Value", numberSteps(u"Density Fixed Value|de|Dichte Festwert|fr|Valeur fixe masse vol", u"Density Fixed Value|de|Dichte Festwert|fr|Valeur fixe de la masse volumique", "dens_upper_sensor_limit", ".2f", true)},
    {"vDensity_Minimum_Amplitude_of_waveform", numberSteps(u"Density Minimum Amplitude of waveform|de|Dichte Min Amplitude der Schwingung|fr|Amplitude mini onde masse vol", u"Density Minimum Amplitude of waveform|de|Dichte min Amplitude der Schwingung|fr|Amplitude minimum de l’onde de simulation de la masse volumique", "dens_upper_sensor_limit", ".2f", true)},
    {"vDensity_Maximum_Amplitude_of_waveform", numberSteps(u"Density Maximum Amplitude of waveform|de|Dichte Max Amplitude der Schwingung|fr|Amplitude maxi onde masse vol", u"Density Maximum Amplitude of waveform|de|Dichte max Amplitude der Schwingung|fr|Amplitude maximum de l’onde de simulation de la masse volumique", "dens_upper_sensor_limit", ".2f", true)},
    {"vDensity_period_of_waveform", numberSteps(u"Density period of waveform|de|Dichte Periode der Schwingung|fr|Période onde masse vol", u"Density period of waveform", "dens_upper_sensor_limit", ".2f", false)},
};
// clang-format on

// With the switch on and both limits above 1000, each setting makes its calls in its order.
TEST_F(Simulation, EachSettingMakesItsCallsInItsOrder) {
    // The switch set to 1 makes each setting valid. Both limits at 5000 are above 1000, which
    // gives the top rung: ".1f" for mass flow and ".2f" for density, as kSimulationCases passes.
    host->set_value(from_utf8(kSwitch), Variant::i2(1));
    host->set_value(u"mass_flow_upper_sensor_limit", Variant::r4(5000));
    host->set_value(u"dens_upper_sensor_limit", Variant::r4(5000));
    // Loops over all sixteen cases, the switch included, in one test. A failure is marked with the
    // case name rather than a separate instance.
    for (const VariableCase& c : kSimulationCases) {
        ExpectedTrace t;
        c.steps(t);
        // withoutNested is applied only to the expected side. << c.name tags a mismatch with the
        // setting it came from.
        EXPECT_EQ(joinedWithoutNumbers(traceOf(c.name)), joinedWithoutNumbers(withoutNested(t.lines))) << c.name;
    }
}

// The switch's value as the kernel gives it: a number, or empty (0), null or a text (a number
// where it reads fully as one).
struct SwitchCase {
    // Names the value in SCOPED_TRACE output.
    const char* name;
    // The value stored for the switch before each build.
    Variant value;
    // Whether the modes and numbers are expected to come out valid for this value.
    bool valid;
};

// For each switch value, every mode and number is rebuilt and checked for its leading validity
// lines, its validity flag and the attributes set after the validity call.
TEST_F(Simulation, EveryModeAndNumberIsValidOnlyWhileTheSwitchReadsOne) {
    // Only the value 1 counts as valid, whether held as i2, i4 or the text "1". The values 0 and
    // 2, empty, null and the text "Enabled" all make the settings invalid.
    const SwitchCase cases[] = {
        {"1", Variant::i2(1), true},          {"0", Variant::i2(0), false},
        {"2", Variant::i2(2), false},         {"1 in four bytes", Variant::i4(1), true},
        {"empty", Variant(), false},          {"null", Variant::null(), false},
        {"text 1", Variant::str(u"1"), true}, {"text", Variant::str(u"Enabled"), false},
    };
    for (const SwitchCase& c : cases) {
        // The value is stored before the settings are traced, so each trace reflects this case's
        // switch.
        host->set_value(from_utf8(kSwitch), c.value);
        for (const VariableCase& setting : kSimulationCases) {
            // The switch has no validity of its own, so it is skipped here and checked after the
            // inner loop.
            if (setting.name == std::string(kSwitch)) continue;
            // Adds the setting and the switch value to any failure in this scope.
            SCOPED_TRACE(std::string(setting.name) + " with the switch " + c.name);
            ExpectedTrace t;
            // The expected lines hold only the validity calls, compared as a prefix of the full
            // trace below.
            t.validity(kSwitch, c.valid);
            const auto expected = withoutNested(t.lines);
            const auto trace = traceOf(setting.name);
            // ASSERT keeps the slice below from running past the trace's end when the trace is
            // shorter than the expected prefix.
            ASSERT_GE(trace.size(), expected.size());
            // Only the leading lines are compared, so the validity calls must come first whatever
            // follows them.
            EXPECT_EQ(joinedWithoutNumbers(std::vector(trace.begin(), trace.begin() + expected.size())),
                      joinedWithoutNumbers(expected));
            // Exactly two lines starting "IDDVariable.Validity(" are expected, whichever value the
            // switch holds.
            EXPECT_EQ(std::ranges::count_if(
                          trace, [](const std::string& l) { return l.starts_with("IDDVariable.Validity("); }),
                      2);
            // The stored validity follows the case, VARIANT_TRUE only where valid is true.
            EXPECT_EQ(variable(setting.name).validity, c.valid ? VARIANT_TRUE : VARIANT_FALSE);
            // The label is still set when the setting is invalid, so the build keeps going after
            // the validity call.
            EXPECT_EQ(variable(setting.name).label.is_null(), false);
            // Write access is set in every case, whether valid or not.
            EXPECT_EQ(variable(setting.name).handling.at(HandlingWrite), VARIANT_TRUE);
        }
        // The switch's own trace must hold no validity line for any of the values.
        const auto trace = traceOf(kSwitch);
        EXPECT_EQ(
            std::ranges::count_if(trace, [](const std::string& l) { return l.starts_with("IDDVariable.Validity("); }),
            0);
    }
}

// The boundaries of both ladders, an operand that is no number among them; the periods take
// only their display format from the ladder.
TEST_F(Simulation, FormatsFollowTheUpperSensorLimits) {
    // Each row gives the limit, its value, the expected display format and a count passed to
    // checkLadder. The next two lists name the periods, which get only the display format from the
    // ladder, and the numbers that also get the edit format.
    const char* mass = "mass_flow_upper_sensor_limit";
    const char* density = "dens_upper_sensor_limit";
    // The rungs are strict: 1000.5 is above 1000 and gives ".1f", but 1000 itself drops to ".2f".
    // The text "150" is read as a number and lands between 100 and 1000, giving ".2f". "many",
    // empty, null, zero and negative values all fall to ".5f".
    checkLadder({{mass, Variant::r8(1000.5), ".1f", 1},
                 {mass, Variant::i2(1000), ".2f", 2},
                 {mass, Variant::i2(100), ".3f", 3},
                 {mass, Variant::i2(10), ".4f", 4},
                 {mass, Variant::i2(1), ".5f", 4},
                 {mass, Variant::r4(0.5), ".5f", 4},
                 {mass, Variant::i2(0), ".5f", 4},
                 {mass, Variant::i2(-3), ".5f", 4},
                 {mass, Variant(), ".5f", 4},
                 {mass, Variant::null(), ".5f", 4},
                 {mass, Variant::str(u"150"), ".2f", 2},
                 {mass, Variant::str(u"many"), ".5f", 4}},
                {"varMass_Flow_period_of_waveform"},
                {"varMass_Flow_Fixed_Value", "varMass_Flow_Minimum_Amplitude_of_waveform",
                 "varMass_Flow_Maximum_Amplitude_of_waveform"});
    // The density ladder keeps the same boundaries as mass flow, but each rung shows one more
    // decimal. 1000.5 gives ".2f", and values of 1 and below give ".6f".
    checkLadder(
        {{density, Variant::r8(1000.5), ".2f", 1},
         {density, Variant::i2(1000), ".3f", 2},
         {density, Variant::i2(100), ".4f", 3},
         {density, Variant::i2(10), ".5f", 4},
         {density, Variant::i2(1), ".6f", 4},
         {density, Variant::r4(0.5), ".6f", 4},
         {density, Variant::i2(0), ".6f", 4},
         {density, Variant(), ".6f", 4}},
        {"vDensity_period_of_waveform"},
        {"vDensity_Fixed_Value", "vDensity_Minimum_Amplitude_of_waveform", "vDensity_Maximum_Amplitude_of_waveform"});
}

// The temperature numbers show ".1f" and edit "%G" whatever the limits, which they never read.
TEST_F(Simulation, TemperatureNumbersReadNoLimit) {
    // 5000 and 0 sit at opposite ends of both ladders, so if the temperature numbers read a limit
    // their formats would differ between the two passes.
    for (const Variant& limit : {Variant::i2(5000), Variant::i2(0)}) {
        // Both limits are changed together, so a read of either one would show up.
        host->set_value(u"mass_flow_upper_sensor_limit", limit);
        host->set_value(u"dens_upper_sensor_limit", limit);
        for (const char* name : {"varTemperature_Fixed_Value", "varTemperature_Minimum_Amplitude_of_waveform",
                                 "varTemperature_Maximum_Amplitude_of_waveform", "varTemperature_period_of_waveform"}) {
            const auto trace = traceOf(name);
            // ".1f" is the format numberSteps passes for every temperature number.
            EXPECT_EQ(display(name), ".1f") << name;
            // The edit format reads "%G", although the expected trace for these numbers, with edit
            // false, holds no EditFormat line.
            EXPECT_EQ(edit(name), "%G") << name;
            // The trace holds exactly one "IDDItemRef.Init(" line for each name under both limit
            // values.
            EXPECT_EQ(
                std::ranges::count_if(trace, [](const std::string& l) { return l.starts_with("IDDItemRef.Init("); }), 1)
                << name;
        }
    }
}

}  // namespace
