// The eight 16-bit status words that the device reports, each bit with its text.
#include <span>

#include "items/recipes/bit_enum.h"
#include "items/recipes/family.h"
#include "items/variables/diagnostics/diagnostics.h"

namespace diagnostics {
namespace {

// The text of a bit that means nothing. Word 423's bit 1 has a text of its own, with a blank.
constexpr Text kUndefined =
    u"Undefined"
    u"|de|Undefiniert"
    u"|fr|Non défini";

// Blanks at the ends of the texts, and two in a row, are the device's own.
// clang-format off
constexpr BitRow kStatusWord419Bits[] = {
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
    {2048, kUndefined, kNoStatusSet},
    {4096, u"Watchdog Error" u"|de|Watchdog Fehler" u"|fr|Erreur du circuit de surveillance", kNoStatusSet},
    {8192, u"Cold Start  (VEDU bit)" u"|de|Kaltstart (VEDU Bit) " u"|fr|Démarrage à froid (bit VEDU)", kNoStatusSet},
    {16384, u"Transmitter Configuration Changed (VEDU bit)" u"|de|Auswerteelektronik Konfigurationsänderung (VEDU Bit) " u"|fr|Modification de la configuration du transmetteur", kNoStatusSet},
    {32768, u"Fault (Failure has occurred which affects accuracy)" u"|de|Fehler (Fehler der die Genauigkeit beeinflusst ist aufgetreten) " u"|fr|Défaut (Apparition d’un défaut ayant un impact sur la précision)", kNoStatusSet},
};
// Like every table here, the rows list the masks 1 to 32768 in rising order, one row per bit. Each
// text is English first, with its |de| and |fr| parts joined into one Text by literal
// concatenation. Several conditions of word 419 come back at other bits here: the core EEPROM
// checksum error is at 256 instead of 1, and the real-time interrupt failure is at 32768 instead
// of 4. Each copy is written out on its own, so editing one leaves the other unchanged.
constexpr BitRow kStatusWord420Bits[] = {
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
// The French texts of bits 5 and 6 number the two events the other way round.
constexpr BitRow kStatusWord421Bits[] = {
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
// Not every bit is an alarm. Bit 16 reports flow direction, and its text spells out both values: 0
// means forward or zero flow, 1 means reverse. As in the other tables, every row passes
// kNoStatusSet as its last field.
constexpr BitRow kStatusWord422Bits[] = {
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
// The rows follow the masks, not their meaning. The four discrete output states sit at 16, 32, 256
// and 512, and the calibration-in-progress bits are spread over 64, 128 and 1024 to 32768. Each
// row states its mask outright, so the number in front of a row ties its text to a bit, not the
// row's position.
constexpr BitRow kStatusWord423Bits[] = {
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
// Bits 8192 and 16384 reuse kUndefined, so their three texts match word 419's bit 2048 and every
// filler row that kUndefinedFrom builds. Changing kUndefined changes all of them at once. The top
// bit, 32768, is defined again after the two undefined ones.
constexpr BitRow kStatusWord424Bits[] = {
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
    {8192, kUndefined, kNoStatusSet},
    {16384, kUndefined, kNoStatusSet},
    {32768, u"Incorrect Board Type (A30)" u"|de|Platinentyp falsch (A30)" u"|fr|Type de carte incorrect (A30)", kNoStatusSet},
};
// Only the six lowest bits, masks 1 to 32, have texts of their own. Word 433 does not use this
// array directly but through kStatusWord433Bits, which appends the undefined rows for bits 6 to
// 15. A seventh described row would need kUndefinedFrom<7> there, to keep sixteen rows without a
// second row for mask 64.
constexpr BitRow kStatusWord433Described[] = {
    {1, u"K1/FCF Combination Unrecognized" u"|de|K1/FCF Kombination nicht erkannt" u"|fr|Combinaison K1/FCF non reconnue", kNoStatusSet},
    {2, u"Warming Up" u"|de|Aufwärmphase" u"|fr|Démarrage", kNoStatusSet},
    {4, u"Low Power" u"|de|Spannung zu niedrig" u"|fr|Tension d'alimentation faible", kNoStatusSet},
    {8, u"Sensor OK / Tubes Stopped by Process (A33) " u"|de|Sensor OK / Messrohre gestoppt bei Prozess (A33) " u"|fr|Capteur OK / Arrêt de vibration des tubes causé par le procédé (A33) ", kNoStatusSet},
    {16, u"Meter Verification/Outputs in fault (A32)" u"|de|Messsystem Verifizierung/Ausgänge auf Störung (A32)" u"|fr|Validation du débitmètre/sorties forcées à leur valeur de défaut (A32)", kNoStatusSet},
    {32, u"Meter Verification/Outputs at last value (A131)" u"|de|Messsystem Verifizierung/Ausgänge auf letztem Wert (A131)" u"|fr|Validation du débitmètre/sorties forcées à la dernière valeur mesurée (A131)", kNoStatusSet},
};

// clang-format on

// Bits First to 15, each with the undefined text.
template <std::size_t First>
constexpr auto kUndefinedFrom = family<16 - First, First>([]<std::size_t K> {
    return BitRow{LONG{1} << K, kUndefined, kNoStatusSet};
});
// Word 433 describes its first six bits, word 434 none.
constexpr auto kStatusWord433Bits = joined(kStatusWord433Described, kUndefinedFrom<6>);
// A reference, not a copy, to kUndefinedFrom<0>, whose lambda runs K over bits 0 to 15. That gives
// masks from 1 << 0 = 1 up to 1 << 15 = 32768, all with the undefined text. For word 433, First is
// 6, so its filler starts at 1 << 6 = 64, right after the last described mask, 32.
constexpr const auto& kStatusWord434Bits = kUndefinedFrom<0>;

// A status word: the register in its label and help, its sixteen bits.
struct StatusWord {
    // Built by word<Register> from the three prefix texts and the register number; a StatusWord is
    // only made through that function here.
    Text label;
    // Names the register in the same three languages. The label and the help always show the same
    // number, since both take the one template argument.
    Text help;
    // A view only: the span points at one of the tables above and does not own it. That holds up
    // because each table is a namespace-scope constant that lives for the whole program. The
    // length comes from the table, sixteen rows for every word here.
    std::span<const BitRow> bits;
};
// Register is a template argument because kNumberedText needs the number at compile time. The
// returned views point into those compile-time texts, which lets word be constexpr and its result
// be stored in constexpr StatusWord objects.
template <std::size_t Register>
constexpr StatusWord word(std::span<const BitRow> bits) {
    // The label comes first and the help second because the braces fill StatusWord's fields in
    // their declared order. Swapping the two would swap the texts without any error.
    return {kNumberedText<Register, u"Status Word ", u"|de|Status Wort ", u"|fr|Mot d’état ">.view(),
            kNumberedText<Register, u"Reads Modbus register no. ", u"|de|Lese Modbus Register Nr. ",
                          u"|fr|Lecture du registre Modbus no. ">.view(),
            bits};
}

// Label, help, class flags 0 and 9, two bytes of bits, read only.
void statusWord(VarBuild& b, const StatusWord& w) {
    // All eight words go through this one function, so any change to the label, flags, size or
    // handling here applies to every status word at once.
    b.label(w.label);
    b.help(w.help);
    // Flags 0 and 9 are fixed here for all eight words; no word sets classes of its own.
    b.classes({0, 9});
    // The size 2 covers every mask the tables hold. The largest is 32768, which is 1 << 15 and the
    // top bit of two bytes; a row with mask 65536 would lie outside two bytes.
    bitEnumeration(b, 2, w.bits);
    // Only HandlingRead is given, so the variable is read but never written, which matches a help
    // text that names a register to read.
    b.handling({HandlingRead});
}

// Registers 419 to 424 follow one another, then come 433 and 434. Each object pairs its register
// with the table of the same number. A mismatch between the template argument and the table would
// give a label naming the wrong register, with no compile error.
constexpr StatusWord Word_419 = word<419>(kStatusWord419Bits);
constexpr StatusWord Word_420 = word<420>(kStatusWord420Bits);
constexpr StatusWord Word_421 = word<421>(kStatusWord421Bits);
constexpr StatusWord Word_422 = word<422>(kStatusWord422Bits);
constexpr StatusWord Word_423 = word<423>(kStatusWord423Bits);
constexpr StatusWord Word_424 = word<424>(kStatusWord424Bits);
// Uses kStatusWord433Bits, the sixteen joined rows, and not kStatusWord433Described. Passing the
// six described rows would leave bits 64 to 32768 out of the enumeration.
constexpr StatusWord Word_433 = word<433>(kStatusWord433Bits);
// Bound through the reference kStatusWord434Bits, so this span views kUndefinedFrom<0> itself:
// sixteen rows, each with the undefined text.
constexpr StatusWord Word_434 = word<434>(kStatusWord434Bits);

// There are eight entries, one per word. Each pairs a name string, spelled like its constant, with
// variableBuilder instantiated on statusWord and that constant. The Word_ objects must be
// constexpr to serve as template arguments here.
constexpr shell::Binding<shell::VarBuilder> kVariables[] = {
    {u"Word_419", variableBuilder<statusWord, Word_419>}, {u"Word_420", variableBuilder<statusWord, Word_420>},
    {u"Word_421", variableBuilder<statusWord, Word_421>}, {u"Word_422", variableBuilder<statusWord, Word_422>},
    {u"Word_423", variableBuilder<statusWord, Word_423>}, {u"Word_424", variableBuilder<statusWord, Word_424>},
    {u"Word_433", variableBuilder<statusWord, Word_433>}, {u"Word_434", variableBuilder<statusWord, Word_434>},
};

}  // namespace

// constinit makes the compiler initialize this object as a constant, so no dynamic initialization
// order is involved. Only variables is set; the designated initializer leaves the other members at
// their defaults.
constinit const items::SubsystemBindings kStatusWordsPart{.variables = kVariables};

}  // namespace diagnostics
