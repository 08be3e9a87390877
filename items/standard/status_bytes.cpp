// The thirteen transmitter-specific status bytes: the device's alarms and conditions.
// clang-format off
#include "items/standard/status_variables.h"

#include "items/recipes/variable.h"

namespace status_variables {
namespace {

// This one status class is shared by every bit row in the thirteen tables below, so changing it
// reclassifies all of those bits at once. It is computed at compile time because the result is
// constexpr.
constexpr BitClasses kStatusClass0 = statusClasses({0});

// Label and help of the status byte that carries data byte n of the additional status reply.
#define XMTR_STATUS_LABEL(n) \
    u"Status group " #n u"|fr|Groupe états " #n u"|de|Zustandsgruppe " #n u"|kt|sute-tasu guru-pu" #n
// Like XMTR_STATUS_LABEL, this macro stringizes n with #n and relies on adjacent literal
// concatenation: an unprefixed literal joined with u-prefixed ones becomes one char16_t string.
// The number is spliced into each language segment, and the segments are separated by the |fr|,
// |de| and |kt| markers. For example, XMTR_STATUS_HELP(3) yields a single text in which every
// language part names byte 3. The argument must be a literal token, because #n copies its spelling
// rather than a computed value.
#define XMTR_STATUS_HELP(n) \
    u"Field Device Specific Status Byte " #n u"- Data that has Field Device status information relating to: " \
    u"failures / warnings / status of process's." \
    u"|fr|Octet d'état d'instrument " #n u"- Octet contenant des informations d'état relatives à des " \
    u"défaillances / des avertissements / des procédés." \
    u"|de|Feldgerätspezifischer Zustand Byte " #n u"- Daten über feldgerätespezifische Informationen wie: " \
    u"Ausfall / Warnungen / Prozeßzustand." \
    u"|kt|fwi-rudodebaisu supesifwiltuku sute-tasu baito " #n u" - kosyou / keikoku / purosesuno sute-tasuni " \
    u"kannrennsuru fwi-rudodebaisu zyouhouno de-tadesu."

// xmtr_specific_status_0
constexpr BitRow kXmtrStatus0Bits[] = {
    {0x01, u"A000: Undefined" u"|de|A000: Undefiniert" u"|fr|A000: Non définie", kStatusClass0},
    {0x02,
     u"A001: EEprom Checksum Error (Core Processor)"
     u"|de|A001: EEprom Prüfsummenfehler (Core Prozessor) "
     u"|fr|A001: Erreur Total de contrôle EEPROM (Platine processeur)",
     kStatusClass0},
    {0x04,
     u"A002: RAM Test Error (Core Processor)"
     u"|de|A002: RAM Testfehler (Core Prozessor) "
     u"|fr|A002: Erreur Test RAM (Platine processeur)",
     kStatusClass0},
    {0x08,
     u"A003: Sensor Not Responding (No Tube Interrupt)"
     u"|de|A003: Sensor keine Rückmeldung (Kein Rohrbruch) "
     u"|fr|A003: Panne du capteur (No Tube Interrupt)",
     kStatusClass0},
    {0x10,
     u"A004: Temperature Sensor Out-of-Range"
     u"|de|A004: Temperatur Sensor Bereichsüberschreitung"
     u"|fr|A004: Sonde de température hors limites",
     kStatusClass0},
    {0x20,
     u"A005: Input Over-Range"
     u"|de|A005: Eingang Bereichsüberschreitung"
     u"|fr|A005: Entrée hors limites",
     kStatusClass0},
    {0x40,
     u"A006: Transmitter Not Characterized"
     u"|de|A006: Auswerteelektronik nicht  Charakterisiert"
     u"|fr|A006: Transmetteur non caractérisé",
     kStatusClass0},
    {0x80,
     u"A007: Real-Time Interrupt Failure"
     u"|de|A007: Echtzeit Abbruch Fehler"
     u"|fr|A007: Erreur RTI",
     kStatusClass0},
};

// xmtr_specific_status_1
constexpr BitRow kXmtrStatus1Bits[] = {
    {0x01,
     u"A008: Density Outside Limits"
     u"|de|A008: Dichte Bereichsüberschreitung"
     u"|fr|A008: Masse volumique hors limites",
     kStatusClass0},
    {0x02,
     u"A009: Transmitter Initializing/Warming Up"
     u"|de|A009: Auswerteelektronik Initialisierung/Aufwärmphase"
     u"|fr|A009: Initialisation du transmetteur",
     kStatusClass0},
    {0x04, u"A010: Calibration Failure" u"|de|A010: Kalibrierfehler" u"|fr|A010: Echec de l’étalonnage", kStatusClass0},
    {0x08,
     u"A011: Excess Calibration Correction, Zero too Low "
     u"|de|A011: Übermässige Kalibrierkorrektur, Nullpunktkalibrierung zu niedrig "
     u"|fr|A011: Echec ajustage du zéro, Q < 0 excessif",
     kStatusClass0},
    {0x10,
     u"A012: Excess Calibration Correction, Zero too High"
     u"|de|A012: Übermässige Kalibrierkorrektur, Nullpunktkalibrierung zu hoch "
     u"|fr|A012: Echec ajustage du zéro, Q > 0 excessif",
     kStatusClass0},
    {0x20,
     u"A013: Process too Noisy to Perform Auto Zero"
     u"|de|A013: Prozessrauschen zu hoch, Nullpunktkalibrierung durchführen"
     u"|fr|A013: Débit trop instable pour l’ajustage du zéro",
     kStatusClass0},
    {0x40,
     u"A014: Transmitter Failed"
     u"|de|A014: Auswerteelektronik Fehler"
     u"|fr|A014: Panne du transmetteur",
     kStatusClass0},
    {0x80,
     u"A015: MA Readback Error"
     u"|de|A015: mA Rücklese Fehler"
     u"|fr|A015: Erreur de relecture sortie mA",
     kStatusClass0},
};

// xmtr_specific_status_2
constexpr BitRow kXmtrStatus2Bits[] = {
    {0x01,
     u"A016: Line RTD Temperature Out-Of-Range"
     u"|de|A016: Rohrleitung Pt100 Temperatur Bereichsüberschreitung "
     u"|fr|A016: Température Pt100 capteur hors limites",
     kStatusClass0},
    {0x02,
     u"A017: Meter RTD Temperature Out-Of-Range"
     u"|de|A017: Sensor Pt100 Temperatur Bereichsüberschreitung "
     u"|fr|A017: Température Pt100 boîtier Série Vorrel hors limites",
     kStatusClass0},
    {0x04,
     u"A018: (E)EPROM Checksum Error (Model Orvik) "
     u"|de|A018: (E)EPROM Prüfsummenfehler (Modell Orvik)"
     u"|fr|A018: Erreur total de contrôle EEPROM (Modèle Orvik)",
     kStatusClass0},
    {0x08,
     u"A019: RAM Test Error (Model Orvik) "
     u"|de|A019: RAM Testfehler (Modell Orvik) "
     u"|fr|A019: Erreur Test RAM (Modèle Orvik)",
     kStatusClass0},
    {0x10,
     u"A020: Calibration Factors Unentered "
     u"|de|A020: Kalibrierfaktoren nicht eingegeben"
     u"|fr|A020: Coefficients d’étalonnage absents",
     kStatusClass0},
    {0x20,
     u"A021: Unrecognized/Unentered Sensor Type "
     u"|de|A021: Nicht erkannter/Nicht eingegebener Sensortyp"
     u"|fr|A021: Type de capteur incorrect",
     kStatusClass0},
    {0x40,
     u"A022: (E)EPROMConfig. DB Corrupt (Core Processor)"
     u"|de|A022: (E)EPROM Konfig DB fehlerhaft (Core Prozessor) "
     u"|fr|A022: EEPROM BD config corrompue (Platine processeur)",
     kStatusClass0},
    {0x80,
     u"A023: (E)EPROMTotals Corrupt (Core Processor) "
     u"|de|A023: (E)EPROM SumZähler fehlerhaft (Core Prozessor) "
     u"|fr|A023: EEPROM totaux corrompue (Platine processeur)",
     kStatusClass0},
};

// xmtr_specific_status_3
constexpr BitRow kXmtrStatus3Bits[] = {
    {0x01,
     u"A024: (E)EPROMProgram Corrupt (Core Processor)"
     u"|de|A024: (E)EPROM Programm fehlerhaft (Core Prozessor) "
     u"|fr|A024: EEPROM logiciel corrompue (Platine processeur)",
     kStatusClass0},
    {0x02,
     u"A025: Protected Boot Sector Fault"
     u"|de|A025: Geschützter Boot Sektor Fehler"
     u"|fr|A025: Défaut secteur d’amorçage",
     kStatusClass0},
    {0x04,
     u"A026: Sensor/Xmtr Communication Error"
     u"|de|A026: Sensor/Auswerteelektronik  Kommunikationsfehler"
     u"|fr|A026: Erreur de comm capteur - transmetteur ",
     kStatusClass0},
    {0x08,
     u"A027: Security Breach"
     u"|de|A027: Sicherheitsverletzung"
     u"|fr|A027: Violation de sécurité",
     kStatusClass0},
    {0x10,
     u"A028: Sensor/Xmtr Communication Failure"
     u"|de|A028: Sensor/Auswerteelektronik Kommunikationsfehler"
     u"|fr|A028: Défaut de comm capteur-transmetteur",
     kStatusClass0},
    {0x20,
     u"A029: Internal Communication failure"
     u"|de|A029: Interner Kommunikations Fehler"
     u"|fr|A029: Défaut de communication interne",
     kStatusClass0},
    {0x40,
     u"A030: Hardware/software incompatible"
     u"|de|A030: Hardware/Software nicht kompatibel"
     u"|fr|A030: Incompatibilité logiciel/matériel",
     kStatusClass0},
    {0x80, u"A031: Undefined" u"|de|A031: Undefiniert" u"|fr|A031:Non défini", kStatusClass0},
};

// xmtr_specific_status_4
constexpr BitRow kXmtrStatus4Bits[] = {
    {0x01,
     u"A032: Meter Verification Fault Alarm"
     u"|de|A032: Messsystem Verifizierung Störalarm"
     u"|fr|A032: Validation du débitmètre/sorties forcées sur niv de défaut",
     kStatusClass0},
    {0x02,
     u"A033: Sensor OK / Tubes Stopped by Process "
     u"|de|A033: Sensor OK / Messrohre gestoppt bei Prozess (A33) "
     u"|fr|A033: Capteur OK / Arrêt de vibration des tubes causé par le procédé",
     kStatusClass0},
    {0x04, u"A034: Undefined" u"|de|A034: Undefiniert" u"|fr|A034: Non défini", kStatusClass0},
    {0x08, u"A035: Undefined" u"|de|A035: Undefiniert" u"|fr|A035: Non défini", kStatusClass0},
    {0x10, u"A036: Undefined" u"|de|A036: Undefiniert" u"|fr|A036: Non défini", kStatusClass0},
    {0x20, u"A037: Undefined" u"|de|A037: Undefiniert" u"|fr|A037: Non défini", kStatusClass0},
    {0x40, u"A038: Undefined" u"|de|A038: Undefiniert" u"|fr|A038: Non défini", kStatusClass0},
    {0x80, u"A039: Undefined" u"|de|A039: Undefiniert" u"|fr|A039: Non défini", kStatusClass0},
};

// xmtr_specific_status_5
constexpr BitRow kXmtrStatus5Bits[] = {
    {0x01,
     u"A100: Primary mA Output Saturated"
     u"|de|A100: Primär mA Ausgang gesättigt"
     u"|fr|A100: Sortie analogique 1 saturée",
     kStatusClass0},
    {0x02,
     u"A101: Primary mA Output Fixed "
     u"|de|A101: Primär mA Ausgang Festwert"
     u"|fr|A101: Sortie analogique 1 forcée",
     kStatusClass0},
    {0x04,
     u"A102: Drive Overrange / Partially Full Tube "
     u"|de|A102: Antrieb Bereichsüberschreitung / Messrohre teilweise gefüllt "
     u"|fr|A102: Excitation hors limites / Tubes non pleins",
     kStatusClass0},
    {0x08,
     u"A103: Data Loss Possible "
     u"|de|A103: Möglicher Datenverlust"
     u"|fr|A103: Possibilité de perte de données",
     kStatusClass0},
    {0x10,
     u"A104: Calibration-In-Progress "
     u"|de|A104: Kalibrierung läuft"
     u"|fr|A104: Etalonnage en cours",
     kStatusClass0},
    {0x20, u"A105: Slug Flow " u"|de|A105: Schwallströmung" u"|fr|A105: Ecoulement biphasique", kStatusClass0},
    {0x40, u"A106: Burst Mode Enabled " u"|de|A106: Burst Modus aktiv" u"|fr|A106: Mode rafale activé", kStatusClass0},
    {0x80,
     u"A107: Power Reset Occurred "
     u"|de|A107: Zurücksetzen Spannungsversorgung eingetreten"
     u"|fr|A107: Coupure d’alimentation",
     kStatusClass0},
};

// xmtr_specific_status_6
constexpr BitRow kXmtrStatus6Bits[] = {
    {0x01,
     u"A108: Event #1 Triggered"
     u"|de|A108: Ereignis #1 Ausgelöst"
     u"|fr|A108: Evénement 1 activé",
     kStatusClass0},
    {0x02,
     u"A109: Event #2 Triggered"
     u"|de|A109: Ereignis #2 Ausgelöst"
     u"|fr|A109: Evénement 2 activé",
     kStatusClass0},
    {0x04,
     u"A110: Frequency Output Saturated"
     u"|de|A110: Frequenzausgang gesättigt"
     u"|fr|A110: Sortie impulsions saturée",
     kStatusClass0},
    {0x08,
     u"A111: Frequency Output Fixed"
     u"|de|A111: Frequenzausgang Festwert"
     u"|fr|A111: Sortie impulsions forcée",
     kStatusClass0},
    {0x10,
     u"A112: Series Orvik Software Upgrade Recommended"
     u"|de|A112: Serie Orvik Software Upgrade empfohlen"
     u"|fr|A112: Mise à jour logiciel Série Orvik recommandée",
     kStatusClass0},
    {0x20,
     u"A113: Secondary mA Output Saturated"
     u"|de|A113: Sekundärer mA Ausgang gesättigt"
     u"|fr|A113: Sortie analogique 2 saturée",
     kStatusClass0},
    {0x40,
     u"A114: Secondary mA Output Fixed"
     u"|de|A114: Sekundärer mA Ausgang Festwert"
     u"|fr|A114: Sortie analogique 2 forcée",
     kStatusClass0},
    {0x80,
     u"A115: External Input Error"
     u"|de|A115: Externer Eingangsfehler"
     u"|fr|A115: Erreur entrée numérique",
     kStatusClass0},
};

// xmtr_specific_status_7
constexpr BitRow kXmtrStatus7Bits[] = {
    {0x01,
     u"A116: API Temperature Out-of-Limits"
     u"|de|A116: API Temperatur Bereichsüberschreitung"
     u"|fr|A116: Température API hors limites",
     kStatusClass0},
    {0x02,
     u"A117: API Density Out-of-Limits "
     u"|de|A117: API Dichte Bereichsüberschreitung"
     u"|fr|A117: Masse volumique API hors limites",
     kStatusClass0},
    {0x04,
     u"A118: Discrete Output 1 Fixed "
     u"|de|A118: Binärausgang 1 Festwert"
     u"|fr|A118: Sortie TOR 1 forcée",
     kStatusClass0},
    {0x08,
     u"A119: Discrete Output 2 Fixed "
     u"|de|A119: Binärausgang 2 Festwert"
     u"|fr|A119: Sortie TOR 2 forcée",
     kStatusClass0},
    {0x10,
     u"A120: ED: Unable to fit curve data "
     u"|de|A120: Erweiterte Dichte: Kurvendaten passen nicht"
     u"|fr|A120: Echec mise en équation DA",
     kStatusClass0},
    {0x20,
     u"A121: ED: Extrapolation alarm "
     u"|de|A121: Erweiterte Dichte Extrapolations Alarm"
     u"|fr|A121: Erreur d’extrapolation DA",
     kStatusClass0},
    {0x40,
     u"A122: Discrete Output 3 Fixed "
     u"|de|A122: Binärausgang 3 Festwert"
     u"|fr|A122: Sortie TOR 3 forcée",
     kStatusClass0},
    {0x80,
     u"A123: Discrete Output 4 Fixed "
     u"|de|A123: Binärausgang 4 Festwert"
     u"|fr|A123: Sortie TOR 4 forcée",
     kStatusClass0},
};

// xmtr_specific_status_8
constexpr BitRow kXmtrStatus8Bits[] = {
    {0x01,
     u"A124: Frequency Input Saturated"
     u"|de|A124: Frequenzeingang gesättigt"
     u"|fr|A124: Entrée impulsions saturée",
     kStatusClass0},
    {0x02, u"A125: Batcher: Timeout" u"|de|A125: Batch: Timeout" u"|fr|A125: Prédé : absence produit", kStatusClass0},
    {0x04,
     u"A126: Batcher: Overrun"
     u"|de|A126: Batch: Überlauf"
     u"|fr|A126: Prédé : excès de livraison",
     kStatusClass0},
    {0x08,
     u"A127: Batcher: Start without reset"
     u"|de|A127: Batch: Start ohne zurücksetzen"
     u"|fr|A127: Prédé : démarrage sans RAZ",
     kStatusClass0},
    {0x10,
     u"A128: Batcher: Start not OK"
     u"|de|A128: Batch: Start nicht OK"
     u"|fr|A128: Prédé : démarrage impossible",
     kStatusClass0},
    {0x20, u"A129: Undefined" u"|de|A129: Undefiniert" u"|fr|A129: Non défini", kStatusClass0},
    {0x40,
     u"A130: Printer: Paper Out"
     u"|de|A130: Drucker: Kein Papier"
     u"|fr|A130: Imprimante : absence papier",
     kStatusClass0},
    {0x80,
     u"A131: Meter Verification Info Alarm"
     u"|de|A131: Messsystem Verifizierung Informationsalarm"
     u"|fr|A131: Validation du débitmètre",
     kStatusClass0},
};

// xmtr_specific_status_9
constexpr BitRow kXmtrStatus9Bits[] = {
    {0x01,
     u"A132: Simulation Mode Active"
     u"|de|A132: Simulations Modus Aktiv"
     u"|fr|A132: Mode de simulation activé",
     kStatusClass0},
    {0x02,
     u"A133: Local Display Firmware Checksum Error"
     u"|de|A133: Lokales Display Firmware Prüfsummenfehler"
     u"|fr|A133: erreur d'affichage indicateur local",
     kStatusClass0},
    {0x04, u"A134: Undefined" u"|de|A134: Undefiniert" u"|fr|A134: Non défini", kStatusClass0},
    {0x08, u"A135: Undefined" u"|de|A135: Undefiniert" u"|fr|A135: Non défini", kStatusClass0},
    {0x10, u"A136: Undefined" u"|de|A136: Undefiniert" u"|fr|A136: Non défini", kStatusClass0},
    {0x20, u"A137: Undefined" u"|de|A137: Undefiniert" u"|fr|A137: Non défini", kStatusClass0},
    {0x40, u"A138: Undefined" u"|de|A138: Undefiniert" u"|fr|A138: Non défini", kStatusClass0},
    {0x80, u"A139: Undefined" u"|de|A139: Undefiniert" u"|fr|A139: Non défini", kStatusClass0},
};

// xmtr_specific_status_10
constexpr BitRow kXmtrStatus10Bits[] = {
    {0x01,
     u"D1 Calibration In Progress"
     u"|de|D1 Kalibrierung läuft"
     u"|fr|Etalonnage masse vol D1 en cours",
     kStatusClass0},
    {0x02,
     u"D2 Calibration In Progress"
     u"|de|D2 Kalibrierung läuft"
     u"|fr|Etalonnage masse vol D2 en cours",
     kStatusClass0},
    {0x04,
     u"D3 Calibration In Progress"
     u"|de|D3 Kalibrierung läuft"
     u"|fr|Etalonnage masse vol D3 en cours",
     kStatusClass0},
    {0x08,
     u"D4 Calibration In Progress"
     u"|de|D4 Kalibrierung läuft"
     u"|fr|Etalonnage masse vol D4 en cours",
     kStatusClass0},
    {0x10,
     u"FD Calibration In Progress"
     u"|de|FD Kalibrierung läuft"
     u"|fr|Etalonnage masse vol FD en cours",
     kStatusClass0},
    {0x20,
     u"Zero Calibration In Progress"
     u"|de|Nullpunktkalibrierung läuft"
     u"|fr|Ajustage du zéro en cours",
     kStatusClass0},
    {0x40,
     u"Temperature Slope Calibration In Progress "
     u"|de|Temperatur Steigung Kalibrierung läuft"
     u"|fr|Etalonnage de la pente de température en cours",
     kStatusClass0},
    {0x80,
     u"Temperature Offset Calibration In Progress"
     u"|de|Temperatur Offset Kalibrierung läuft"
     u"|fr|Etalonnage du décalage de température en cours",
     kStatusClass0},
};

// xmtr_specific_status_11
constexpr BitRow kXmtrStatus11Bits[] = {
    {0x01, u"Discrete Event 1 Active" u"|de|Ereignis 1 aktiv" u"|fr|Evénement TOR 1 activé", kStatusClass0},
    {0x02, u"Discrete Event 2 Active" u"|de|Ereignis 2 aktiv" u"|fr|Evénement TOR 2 activé", kStatusClass0},
    {0x04, u"Discrete Event 3 Active" u"|de|Ereignis 3 aktiv" u"|fr|Evénement TOR 3 activé", kStatusClass0},
    {0x08, u"Discrete Event 4 Active" u"|de|Ereignis 4 aktiv" u"|fr|Evénement TOR 4 activé", kStatusClass0},
    {0x10, u"Discrete Event 5 Active" u"|de|Ereignis 5 aktiv" u"|fr|Evénement TOR 5 activé", kStatusClass0},
    {0x20, u"Discrete Output 1 Active " u"|de|Binärausgang 1 aktiv" u"|fr|Sortie TOR 1 activée", kStatusClass0},
    {0x40, u"Discrete Output 2 Active " u"|de|Binärausgang 2 aktiv" u"|fr|Sortie TOR 2 activée", kStatusClass0},
    {0x80, u"Discrete Output 3 Active " u"|de|Binärausgang 3 aktiv" u"|fr|Sortie TOR 3 activée", kStatusClass0},
};

// xmtr_specific_status_12
constexpr BitRow kXmtrStatus12Bits[] = {
    {0x01, u"Discrete Input 1 Active" u"|de|Binäreingang 1 aktiv" u"|fr|Entrée TOR 1 activée", kStatusClass0},
    {0x02, u"Discrete Input 2 Active" u"|de|Binäreingang 2 aktiv" u"|fr|Entrée TOR 2 activée", kStatusClass0},
    {0x04, u"Flow Rate Switch Active" u"|de|Durchflussschalter aktiv" u"|fr|Contacteur débit activé", kStatusClass0},
    {0x08, u"Undefined " u"|de|Undefiniert" u"|fr|Non défini", kStatusClass0},
    {0x10, u"Undefined " u"|de|Undefiniert" u"|fr|Non défini", kStatusClass0},
    {0x20, u"Undefined " u"|de|Undefiniert" u"|fr|Non défini", kStatusClass0},
    {0x40, u"Undefined " u"|de|Undefiniert" u"|fr|Non défini", kStatusClass0},
    {0x80, u"Undefined " u"|de|Undefiniert" u"|fr|Non défini", kStatusClass0},
};
}  // namespace

// Builds one StatusByte initializer from two independent numbers. The byte argument picks the bit
// table by token pasting, so XMTR_STATUS_BYTE(6, 15) names kXmtrStatus6Bits. The n argument only
// goes into the label and help text, giving "Status group 15". The byte argument must match an
// existing kXmtrStatus<byte>Bits table or the code does not compile, while nothing ties n to byte.
#define XMTR_STATUS_BYTE(byte, n) {XMTR_STATUS_LABEL(n), XMTR_STATUS_HELP(n), kXmtrStatus##byte##Bits}
// The array is indexed 0 to 12, and kVariables in status_variables.cpp maps xmtr_specific_status_i
// to element i, so entry order decides which bit table each of those variables gets. Entries 0 to
// 5 show groups 1 to 6, and entries 6 to 12 show groups 15 to 21. The bit tables sit in the
// anonymous namespace, so other files reach them only through this array, which
// status_variables.cpp must see through the shared header. constinit forces compile-time
// initialization, so readers in other translation units never see the array before it is built.
constinit const StatusByte kXmtrStatusBytes[13] = {
    XMTR_STATUS_BYTE(0, 1),
    XMTR_STATUS_BYTE(1, 2),
    XMTR_STATUS_BYTE(2, 3),
    XMTR_STATUS_BYTE(3, 4),
    XMTR_STATUS_BYTE(4, 5),
    XMTR_STATUS_BYTE(5, 6),
    XMTR_STATUS_BYTE(6, 15),
    XMTR_STATUS_BYTE(7, 16),
    XMTR_STATUS_BYTE(8, 17),
    XMTR_STATUS_BYTE(9, 18),
    XMTR_STATUS_BYTE(10, 19),
    XMTR_STATUS_BYTE(11, 20),
    XMTR_STATUS_BYTE(12, 21),
};
#undef XMTR_STATUS_BYTE
#undef XMTR_STATUS_LABEL
#undef XMTR_STATUS_HELP

}  // namespace status_variables
