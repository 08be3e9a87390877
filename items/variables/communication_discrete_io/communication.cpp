// The RS-485 port and Modbus address, the ticket printer, and the polling of two external
// devices for the variables that the compensation uses.
#include "items/recipes/code_table.h"
#include "items/variables/communication_discrete_io/communication_discrete_io.h"
#include "items/variables/process_variable.h"

namespace communication_discrete_io {

// Defined in the named namespace, not the anonymous one, because the header declares it and
// alarms_actions.cpp binds alarm_integer to it. The builder calls run in a fixed order: help,
// class flag, label, type, then formats, then limits, then handling. The formats and limits come
// after unsignedType.
void unsignedSetting(VarBuild& b, const UnsignedSetting& v) {
    b.help(v.help);
    b.classes({v.classFlag});
    b.label(v.label);
    // v.size is passed through unchanged. The settings here use 1, and start_number uses 4.
    b.unsignedType(v.size);
    // When a format is present, the one string serves as both the display and edit format;
    // rs485_stop and data_bits get "1d" for both. When it is absent, neither call is made and the
    // type's defaults stay in place.
    if (v.format) {
        b.displayFormat(*v.format);
        b.editFormat(*v.format);
    }
    // Minimum and maximum are set together from the one pair, each wrapped as Variant::i2 from a
    // SHORT. data_bits therefore gets 7 and 8. A setting without limits, such as modbus_address,
    // gets neither bound.
    if (v.limits) {
        b.minValue(Variant::i2(v.limits->first));
        b.maxValue(Variant::i2(v.limits->second));
    }
    // Every unsigned setting built here is both readable and writable; no definition can change
    // this.
    b.handling({HandlingRead, HandlingWrite});
}

namespace {

using namespace process_variable;

// ---- The RS-485 port.
// clang-format off
constexpr EnumRow kProtocolRows[] = {
    {0, kNoneText, u""},
    {1, u"VEDU", u""},
    {2, u"Modbus RTU", u""},
    {3, u"Modbus ASCII", u""},
    {4, u"Printer" u"|fr|Imprimante" u"|de|Drucker", u""},
};
// The stored value is the row index, not the rate, so 9600 baud is stored as 3 and 38400 as 5.
constexpr EnumRow kBaudRateRows[] = {
    {0, u"1200", u""}, {1, u"2400", u""}, {2, u"4800", u""}, {3, u"9600", u""}, {4, u"19200", u""}, {5, u"38400", u""},
};
// The stored value is 0 for none, 1 for odd and 2 for even. In these rows German comes before
// French.
constexpr EnumRow kParityRows[] = {
    {0, kNoneText, u""},
    {1, u"Odd" u"|de|Ungerade" u"|fr|Impaire", u""},
    {2, u"Even" u"|de|Gerade" u"|fr|Paire", u""},
};
// clang-format on

constexpr OwnEnumeration rs485_protocol{
    u"This parameter defines the protocol that will be used on the RS485 physical layer."
    u"|de|Dieser Parameter definiert das Protokoll für die RS485 Schnittstelle."
    u"|fr|Ce paramètre définit le protocole pour la couche physique RS485.",
    8,
    std::nullopt,
    u"RS485 Protocol"
    u"|de|RS485 Protokoll"
    u"|fr|Protocole RS485",
    kProtocolRows,
    kReadWrite};

// The label carries only a French translation besides the English.
constexpr OwnEnumeration rs485_baudrate{
    u"This parameter defines the baud rate for the protocol that will be used on the RS485 physical layer."
    u"|de|Dieser Parameter definiert Baudrate für die RS485 Schnittstelle."
    u"|fr|Ce paramètre définit la vitesse de transmission pour le protocole de la couche physique RS485.",
    8,
    std::nullopt,
    u"RS485 Baudrate"
    u"|fr|Vitesse trsm RS485",
    kBaudRateRows,
    kReadWrite};

// Class flag 8, shared by all the port and printer settings.
constexpr OwnEnumeration rs485_parity{
    u"This parameter defines the parity for the protocol that will be used on the RS485 physical layer."
    u"|de|Dieser Parameter definiert Parität für die RS485 Schnittstelle."
    u"|fr|Ce paramètre définit la parité pour le protocole de la couche physique RS485.",
    8,
    std::nullopt,
    u"RS485 Parity"
    u"|de|RS485 Parität"
    u"|fr|Parité RS485",
    kParityRows,
    kReadWrite};

// One byte with format "1d", limited to 1 through 2 by the pair passed to unsignedSetting.
constexpr UnsignedSetting rs485_stop{
    u"This parameter defines the number of stop bits for the protocol that will be used on the RS485 physical layer."
    u"|de|Dieser Parameter definiert die Anzahl der Stop bits für die RS485 Schnittstelle."
    u"|fr|Ce paramètre définit le nombre de bits de stop pour le protocole de la couche physique RS485.",
    8,
    u"RS485 Stop Bits"
    u"|fr|Bits de stop RS485",
    1,
    u"1d",
    std::pair<SHORT, SHORT>{1, 2}};

// The allowed addresses stand in the help only.
constexpr UnsignedSetting modbus_address{
    u"This parameter defines the Modbus slave address.  Addresses 1-15,32-47,64-79, or 96-110 are allowed"
    u"|fr|Ce paramètre définit l'adresse esclave Modbus. Les adresses 1-15,32-47,64-79, ou 96-110 sont valides."
    u"|de|Dieser Parameter definiert die Modbus Slaveadresse. Erlaubte Adressen sind 1-15,32-47,64-79 oder 96-110.",
    8,
    u"Modbus Address"
    u"|fr|Adresse Modbus"
    u"|de|Modbus Adresse",
    1};

// ---- The ticket printer.
// clang-format off
constexpr EnumRow kPrinterRows[] = {
    {0, u"Epson TM-U295", u""},
    {1, u"Digitec 6610", u""},
    {2, u"Terminal", u""},
    {3, u"Generic" u"|fr|Générique" u"|de|Allgemein", u""},
};
// clang-format on

constexpr OwnEnumeration printer_type{
    u"The type of printer being used."
    u"|fr|Le type d'imprimante qui est utilisé."
    u"|de|Der Druckertyp der verwendet wird.",
    8,
    std::nullopt,
    u"Printer Type"
    u"|fr|Type d'imprimante"
    u"|de|Druckertyp",
    kPrinterRows,
    kReadWrite};

// The limits 7 to 8 reach the builder as the minimum and maximum values. The help text states the
// same range in words.
constexpr UnsignedSetting data_bits{
    u"The number of data bits the printer communications protocol requires.  7 or 8 is valid"
    u"|fr|Le nombre de bits de données requis par le protocole de communication de l'imprimante. Choisir 7 ou 8."
    u"|de|Die Anzahl der Datenbits für das Kommunikationsprotokoll ist gefragt. Möglich sind 7 oder 8.",
    8,
    u"Data Bits"
    u"|fr|Bits de données"
    u"|de|Daten Bits",
    1,
    u"1d",
    std::pair<SHORT, SHORT>{7, 8}};

// One byte with no format and no limits, so only the one-byte type bounds the value.
constexpr UnsignedSetting lines_per_page{
    u"The number of lines per page on the print ticket."
    u"|fr|Le nombre de ligne par page qui doit être imprimé sur le ticket."
    u"|de|Die Anzahl der Linien auf dem Druckbeleg.",
    8,
    u"Lines/Page"
    u"|fr|Nb lignes/page"
    u"|de|Zeilen/Seite",
    1};

// Like lines_per_page: one byte, no format, no limits.
constexpr UnsignedSetting number_of_tickets{
    u"The number of tickets to be printed."
    u"|fr|Le nombre de tickets qui doivent être imprimés."
    u"|de|Die Anzahl der Druckbelege die gedruckt werden sollen.",
    8,
    u"Num Tickets"
    u"|fr|Nb de tickets"
    u"|de|Anz der Belege",
    1};

// Four bytes, unlike the other printer settings, which use one.
constexpr UnsignedSetting start_number{
    u"The numbers to start with on the Custody Transfer Bill of Lading."
    u"|fr|Le premier numéro de bordereau dans une application de transactions commerciales."
    u"|de|Die Nummern, mit denen auf dem eichamtliche Ladebeleg gestartet werden soll.",
    8,
    u"Start Number"
    u"|fr|Nro 1er bordereau"
    u"|de|Start Nummer",
    4};

// Uses the shared kDisabledEnabledRows, so 0 stores disabled and 1 stores enabled.
constexpr OwnEnumeration paper_check_enable{
    u"If this is enabled, the transmitter will continuously monitor the printer to see if it's out of paper.  This "
    u"only applies if the printer supports reporting no paper."
    u"|fr|Si cette option est activée, le transmetteur interrogera continuellement l'imprimante pour vérifier s'il y a "
    u"toujours du papier. Cette option n'est fonctionnelle que si l'imprimante est capable de reconnaître ce type "
    u"d'interrogation."
    u"|de|Wenn diese Funktion aktiviert ist, zeigt die Auswerteelektronik an, wenn der Drucker kein Papier mehr hat. "
    u"Dies ist nur möglich wenn der Drucker diese Funktion unterstützt.",
    8,
    std::nullopt,
    u"Paper Check"
    u"|fr|Vérif. papier"
    u"|de|Papier prüfen",
    kDisabledEnabledRows,
    kReadWrite};

// One byte with no limits.
constexpr UnsignedSetting characters_per_second{
    u"The number of characters per second the printer prints.  This should be found in the Printer User Manual and "
    u"only needs to be changed if characters are being lost."
    u"|fr|Nombre de caractères par seconde auquel l'imprimante imprime. POur modifier ce paramètre, consulter le "
    u"manuel d'utilisation de l'imprimante. Ne le modifier que si certains caractères ne s'impriment pas."
    u"|de|Die Anzahl der Zeichen pro Sekunde die der Drucker druckt. Diese Angabe steht in der Betriebsanleitung des "
    u"Druckers und wird nur dann benötigt wenn Zeichen verloren gehen.",
    8,
    u"Chars/sec"
    u"|fr|Nb caract/seconde"
    u"|de|Zeichen/s",
    1};

// One byte with no limits, built the same way as characters_per_second.
constexpr UnsignedSetting printer_buffer_size{
    u"The size of the printer's print buffer. This should be found in the Printer User Manual and only needs to be "
    u"changed if characters are being lost."
    u"|fr|Taille de la mémoire tampon de l'imprimante. POur modifier ce paramètre, consulter le manuel "
    u"d'utilisation de l'imprimante. Ne le modifier que si certains caractères ne s'impriment pas."
    u"|de|Die Grösse des Druckerspeichers. Diese Angabe steht in der Betriebsanleitung des Druckers und wird nur dann "
    u"benötigt wenn Zeichen verloren gehen.",
    8,
    u"Buffer Size"
    u"|fr|Taille mém tampon"
    u"|de|Zwischenspeicher",
    1};

// ---- Polling of the two external devices: the twins differ only in their labels.
// clang-format off
constexpr EnumRow kPollControlRows[] = {
    {0, u"Do not poll" u"|fr|Ne pas interroger" u"|de|Nicht abfragen" u"|kt|po-rinngusinai", u""},
    {1, u"Poll as primary host" u"|fr|Int. co hôte pcipal" u"|de|Abf.als Haupt-Master" u"|kt|itizihosutoniyoru po-rinngu", u""},
    {2, u"Poll as secondary host" u"|fr|Int. co hôte sec." u"|de|Abf.als Neben-Master" u"|kt|nizihosutoniyoru po-rinngu", u""},
};
// Stored "None" first.
constexpr EnumRow kPollVariableRows[] = {
    {251, kNoneText, u""},
    {53, u"Pres" u"|fr|Pression" u"|de|Druck" u"|kt|aturyoku", u""},
    {55, u"Temp" u"|fr|Temp" u"|de|Temperatur" u"|kt|onndo", u""},
};
// Only two values exist: 0 for none and 252 for the unknown text.
constexpr EnumRow kPollTypeRows[] = {
    {0, kNoneText, u""},
    {252, kUnknownText, u""},
};
// clang-format on

constexpr Text kPollControlHelp =
    u"A variable that represents how process variables are brought into the transmitter for the purpose of "
    u"performing a pressure compensation or other calculations."
    u"|de|Eine Variable die aussagt wie die Prozessvariable im Transmitters verwendet wird, zur Druckkompensation oder "
    u"einer anderen Kalkulation."
    u"|fr|Paramètre qui indique comment les variables de procédé sont acheminées vers le transmetteur pour effectuer "
    u"la correction en pression ou pour d'autres calculs.";
// Shared by both device tags through deviceTag, so a change here changes both.
constexpr Text kTagHelp =
    u"This represents the tagname for the device(s) being polled for a process variable used internally for some "
    u"compensation (e.g. pressure comp)."
    u"|de|Dies ist der Tagnamen für das/die Gerät(e), die eine Prozessvariable für die interene Kompensation liefern "
    u"(z.B. Druckkompensation)."
    u"|fr|Ce paramètre représente le numéro de repère de l'instrument qui est interrogé pour transmettre une grandeur "
    u"utilisée pour effectuer une correction interne (p.e. une correction en pression).";
// Shared by poll_var_1 and poll_var_2. Both store 251 for none, 53 for pressure and 55 for
// temperature.
constexpr Text kPollVariableHelp =
    u"This represents the variable code which will be read via VEDU for the compensation."
    u"|de|Das ist der Variablen Code welcher zur Kompensation mittels VEDU gelesen wird."
    u"|fr|Ce paramètre représente le code de la grandeur transmise par communication VEDU pour la correction.";

// Class flag 7, which every polling variable uses. It stores 0 for do not poll, 1 for primary host
// and 2 for secondary host.
constexpr OwnEnumeration poll_ctrl_1{kPollControlHelp,
                                     7,
                                     std::nullopt,
                                     u"Poll Control 1"
                                     u"|de|Polling Überwachung 1"
                                     u"|fr|Cmde scrutation 1",
                                     kPollControlRows,
                                     kReadWrite};
// Same help, flag and rows as poll_ctrl_1; only the label differs.
constexpr OwnEnumeration poll_ctrl_2{kPollControlHelp,
                                     7,
                                     std::nullopt,
                                     u"Poll Control 2"
                                     u"|de|Polling Überwachung 2"
                                     u"|fr|Cmde scrutation 2",
                                     kPollControlRows,
                                     kReadWrite};
// The first row of kPollVariableRows is none, stored as 251.
constexpr OwnEnumeration poll_var_1{kPollVariableHelp,
                                    7,
                                    std::nullopt,
                                    u"Polled Var 1"
                                    u"|de|Polling Variable 1"
                                    u"|fr|Grandeur interr 1",
                                    kPollVariableRows,
                                    kReadWrite};
// Identical to poll_var_1 apart from its label.
constexpr OwnEnumeration poll_var_2{kPollVariableHelp,
                                    7,
                                    std::nullopt,
                                    u"Polled Var 2"
                                    u"|de|Polling Variable 2"
                                    u"|fr|Grandeur interr 2",
                                    kPollVariableRows,
                                    kReadWrite};
// Class flag 7, with kPollTypeRows as its choices.
constexpr OwnEnumeration poll_type_code{
    u"This parameter identifies which compensation algorithms will be enabled within the device based on the "
    u"polling being done."
    u"|de|Dieser Parameter identifiziert welcher Kompensations Algorithmus mit dem angeschlossenen Gerät möglich ist."
    u"|fr|Ce paramètre identifie les algorithmes de correction qui seront activés suivant le type de scrutation "
    u"effectué.",
    7,
    std::nullopt,
    u"Polling Type"
    u"|de|Polling Typ"
    u"|fr|Type de scrutation",
    kPollTypeRows,
    kReadWrite};

// The tag of an external device: help, class flag 7, label, packed ASCII of 8 characters and
// nothing more, read and write.
void deviceTag(VarBuild& b, const Text& label) {
    b.help(kTagHelp);
    b.classes({7});
    // The label is the only thing that differs between the two tags. It arrives as the Text bound
    // next to deviceTag in kVariables.
    b.label(label);
    b.type(TypePackedAscii, 8);
    b.handling({HandlingRead, HandlingWrite});
}
// Holds only a label; variableBuilder<deviceTag, xmtr_tag_1> hands it to deviceTag as its label
// argument.
constexpr Text xmtr_tag_1 =
    u"Ext Dev Tag 1"
    u"|de|Ext. Geräte Tag 1"
    u"|fr|Repère instr ext 1";
// The label of the second tag, passed the same way as xmtr_tag_1.
constexpr Text xmtr_tag_2 =
    u"Ext Dev Tag 2"
    u"|de|Ext. Geräte Tag 2"
    u"|fr|Repère instr ext 2";

// Pairs each name with the recipe of its definition's type: ownEnumeration, unsignedSetting, or
// deviceTag for the two tag labels. A definition bound to the wrong recipe would pass the wrong
// type to it.
constexpr shell::Binding<shell::VarBuilder> kVariables[] = {
    {u"rs485_protocol", variableBuilder<ownEnumeration, rs485_protocol>},
    {u"rs485_baudrate", variableBuilder<ownEnumeration, rs485_baudrate>},
    {u"rs485_parity", variableBuilder<ownEnumeration, rs485_parity>},
    {u"rs485_stop", variableBuilder<unsignedSetting, rs485_stop>},
    {u"modbus_address", variableBuilder<unsignedSetting, modbus_address>},
    {u"printer_type", variableBuilder<ownEnumeration, printer_type>},
    {u"data_bits", variableBuilder<unsignedSetting, data_bits>},
    {u"lines_per_page", variableBuilder<unsignedSetting, lines_per_page>},
    {u"number_of_tickets", variableBuilder<unsignedSetting, number_of_tickets>},
    {u"start_number", variableBuilder<unsignedSetting, start_number>},
    {u"paper_check_enable", variableBuilder<ownEnumeration, paper_check_enable>},
    {u"characters_per_second", variableBuilder<unsignedSetting, characters_per_second>},
    {u"printer_buffer_size", variableBuilder<unsignedSetting, printer_buffer_size>},
    {u"poll_ctrl_1", variableBuilder<ownEnumeration, poll_ctrl_1>},
    {u"poll_ctrl_2", variableBuilder<ownEnumeration, poll_ctrl_2>},
    {u"xmtr_tag_1", variableBuilder<deviceTag, xmtr_tag_1>},
    {u"xmtr_tag_2", variableBuilder<deviceTag, xmtr_tag_2>},
    {u"poll_var_1", variableBuilder<ownEnumeration, poll_var_1>},
    {u"poll_var_2", variableBuilder<ownEnumeration, poll_var_2>},
    {u"poll_type_code", variableBuilder<ownEnumeration, poll_type_code>},
};

}  // namespace

// Only variables are set; the header lists this part in kParts.
constinit const items::SubsystemBindings kCommunicationPart{.variables = kVariables};

}  // namespace communication_discrete_io
