// The identity variables: type, revisions and identifier of the device, its write protect
// state, its copied code enumerations, its texts, date, final assembly number and polling
// address.
#include <array>

#include "host/IDDVarType.h"
#include "items/recipes/code_table.h"
#include "items/recipes/enum_copy.h"
#include "items/recipes/variable.h"
#include "items/standard/code_tables_data.h"
#include "items/standard/universal.h"

namespace {

// The manufacturer codes whose names the two manufacturer variables copy.
constexpr auto kManufacturerIdSubset = [] {
    // Fills 79 slots in three runs. Codes 1 to 74 go to indices 0 to 73 as code - 1, code 100 goes
    // to index 74, and codes 250 to 253 go to indices 75 to 78. Since 74 + 1 + 4 = 79, the array
    // is filled exactly; a run that wrote past index 78 would stop constant evaluation, while a
    // shorter run would leave trailing entries at zero.
    std::array<LONG, 79> values{};
    for (LONG code = 1; code <= 74; ++code) values[code - 1] = code;
    values[74] = 100;
    // Subtracting 175 puts code 250 at index 75, the slot right after the one holding 100.
    for (LONG code = 250; code <= 253; ++code) values[code - 175] = code;
    return values;
}();

// Codes 0, 1 and 2 of physical_signaling_codes, the only rows that physical_signaling_code copies.
constexpr LONG kPhysicalSignalingSubset[] = {0, 1, 2};
// The single-bit values 1, 2 and 4, the flags that device_flags copies from flag_assignment.
constexpr LONG kDeviceFlagBits[] = {1, 2, 4};

}  // namespace

namespace universal {
namespace {

// Each builder below fills one VarBuild the same way: help and label texts with the English part
// first and language segments tagged |fr|, |de| or |kt|, then handling where it is set, the class
// list, and then the type, range or enumeration. kVariables hands each builder to variableBuilder.
void device_type(VarBuild& b) {
    b.help(
        u"Model- References the type of Field Device, usually an advertised model number, that is unique to a single "
        u"manufacturer."
        u"|fr|Modèle- Désigne le type d'instrument. C'est généralement une désignation de modèle propre à un fabricant."
        u"|de|Gerätetyp- Typ des Feldgerätes, üblicherweise eine bekannte Typenbezeichnung, die von einem Hersteller "
        u"allein verwendet wird."
        u"|kt|moderu - fwi-rudodebaisuno taipuwo arawasi, me-ka-gotoni dokuzinikimerareta nannba-de tuuzyou debaisuno "
        u"syoukaini siyousimasu.");
    b.label(
        u"Model"
        u"|fr|Type d'instrument"
        u"|de|Gerätetyp"
        u"|kt|moderu");
    // Read-only handling and class 7; the model enumeration comes from shared code-table rows
    // rather than a local row list.
    b.handling({HandlingRead});
    b.classes({7});
    // The device's one model, as the maker's model-code table lists it.
    b.enumeration(kVelmoraModelCodeRows);
}

void request_preambles(VarBuild& b) {
    b.help(
        u"Number of Request Preambles- Number of Preambles required from the Host request by the Field Device."
        u"|fr|Nombre de préambules de requête- Nombre de préambules que l'instrument s'attend à recevoir dans la "
        u"requête de l'hôte."
        u"|de|Anzahl der ben. Einleitungen- Vom Abfragemedium verlangte Anzahl der Einleitungen vom Feldgerät."
        u"|kt|puriannburusuu - hosutono youkyuunitaisi fwi-rudodebaisuga taioudekiru puriannburuno kazudesu.");
    b.label(
        u"Num req preams"
        u"|fr|Nbr préamb requis"
        u"|de|Anz.ben.Einleit."
        u"|kt|puriannburusuu");
    b.handling({HandlingRead});
    b.classes({7});
    // One unsigned byte, limited to 2 through 20, with both limits given as Variant::i2 values.
    b.unsignedType(1);
    b.minValue(Variant::i2(2));
    b.maxValue(Variant::i2(20));
}

void universal_revision(VarBuild& b) {
    b.help(
        u"Universal Revision- Revision of the Universal Device Description, that the Field Device conforms to."
        u"|fr|Indice universel- Indice de révision de la description d'appareil universelle de l'instrument."
        u"|de|Universal Revision- Revisionsstand der allgemeinen Gerätebeschreibung, der das Feldgerät entspricht."
        u"|kt|yuniba-saru rebizyonn - fwi-rudodebaisuwo tekigousaseru yuniba-saru debaisu dhisukuripusyonnno "
        u"rebizyonndesu.");
    b.label(
        u"Universal rev"
        u"|fr|Indice universel"
        u"|de|Universal Rev."
        u"|kt|yuniba-saru rebizyonn");
    b.handling({HandlingRead});
    b.classes({7});
    b.unsignedType(1);
    // Only an upper limit of 253 is set, so the accepted range is 0 to 253 within the byte's 0 to
    // 255.
    b.maxValue(Variant::i2(253));
}

void transmitter_revision(VarBuild& b) {
    b.help(
        u"Field Device Revision- Revision of the Field Device Specific Device Description, that the Field Device "
        u"conforms to."
        u"|fr|Indice d'instrument- Indice de révision de la description d'appareil spécifique de l'instrument."
        u"|de|Felgerät Revision- Revisionsstand der Feldgeräte- spezifischen Beschreibung, der das Feldgerät "
        u"entspricht."
        u"|kt|fwi-rudodebaisu rebizyonn - fwi-rudodebaisuwo tekigousaseru fwi-rudodebaisu supesifwiltuku debaisu "
        u"dhisukuripusyonnno rebizyonndesu.");
    b.label(
        u"Fld dev rev"
        u"|fr|Indice instrument"
        u"|de|Feldgeräte Rev."
        u"|kt|fwi-rudodebaisu rebizyonn");
    b.handling({HandlingRead});
    b.classes({7});
    b.unsignedType(1);
    // Same byte size and upper limit as universal_revision, but with a lower limit of 7, so the
    // range is 7 to 253.
    b.minValue(Variant::i2(7));
    b.maxValue(Variant::i2(253));
}

void software_revision(VarBuild& b) {
    b.help(
        u"Field Device Software Revision- This revision corresponds to the software or firmware, that is embedded in "
        u"the Field Device."
        u"|fr|Indice logiciel- Indice de révision du logiciel ou du micrologiciel interne à l'instrument."
        u"|de|Software Revision Feldgerät- Revisionsstand der Software oder Firmware, die im Feldgerät vorhanden ist."
        u"|kt|fwi-rudodebaisu sohutowhea rebizyonn - koreha sohutowheamataha fwa-muwheano rebizyonnnokotode, "
        u"fwi-rudodebaisuni kakikomareteimasu.");
    b.label(
        u"Software rev"
        u"|fr|Indice logiciel"
        u"|de|Software Rev."
        u"|kt|sohutowhea rebizyonn");
    b.handling({HandlingRead});
    b.classes({8});
    b.unsignedType(1);
    // The 0.1 scaling factor and the ".1f" display format work together: a raw byte of 12 scales
    // to 1.2 and is shown with one decimal.
    b.scalingFactor(Variant::r8(0.1));
    b.maxValue(Variant::i2(253));
    b.displayFormat(u".1f");
}

void hardware_revision(VarBuild& b) {
    b.help(
        u"Hardware Revision- Revision that corresponds to the electronics hardware of the Field Device."
        u"|fr|Indice matériel- Indice de révision du module électronique de l'instrument."
        u"|de|Hardware Revision- Revisionsstand der Elektronikbauteile des Feldgerätes."
        u"|kt|ha-dowhea rebizyonn - fwi-rudodebaisuno erekutoronikusu ha-dowheano rebizyonndesu.");
    b.label(
        u"Hardware rev"
        u"|fr|Indice matériel"
        u"|de|Hardware Rev."
        u"|kt|ha-dowhea rebizyonn");
    b.handling({HandlingRead});
    b.classes({8});
    // No limits or formats are set, so the whole byte range stands; in commands 0 and 11 this
    // value is read under mask 0xF8.
    b.unsignedType(1);
}

void device_id(VarBuild& b) {
    b.help(
        u"Field Device Identification- Uniquely identifies the Field Device when combined with the Manufacturer "
        u"Identification and Device Type. Therefore, this variable cannot be modified by the Host user."
        u"|fr|Code d'identification d'instrument- Associé au code d'identification du fabricant et au type "
        u"d'instrument, identifie de façon unique l'instrument. Cette variable ne peut donc pas être modifiée par "
        u"l'utilisateur."
        u"|de|Gerätebezeichnung- eindeutige Identifizierung des Feldgerätes in Kombination mit dem Herstellernamen und "
        u"Gerätetyp. Daher vom Anwender des Abfragemediums nicht veränderbar."
        u"|kt|debaisu .b.ID .e.- fwi-rudodebaisunosikibetuniha me-ka-meisyou oyobi debaisu taipuno kumiawasede "
        u"okonaimasu. koreha yu-za-de hennkousurukotohadekimasenn.");
    b.label(
        u"Dev id"
        u"|fr|Id instrument"
        u"|de|Gerätebezeichnung"
        u"|kt|debaisu .b.ID.e.");
    b.handling({HandlingRead});
    b.classes({7});
    // Three unsigned bytes with read-only handling and no range set.
    b.unsignedType(3);
}

void write_protect(VarBuild& b) {
    b.help(
        u"Write Protect Mode- Indicates whether variables can be written to the Field Device, or whether commands that "
        u"cause actions, to be performed in the Field Device, can or cannot occur. Depending on the Field Device, this "
        u"is a mode that is controllable by the user, either via the Field Device hardware or the VEDU Protocol."
        u"|fr|Mode de protection en écriture- Indique si des variables ou des commandes peuvent être transmises à "
        u"l'instrument. Selon l'instrument, la protection en écriture peut être activée ou désactivée par "
        u"l'utilisateur au niveau de l'électronique de l'instrument ou à l'aide du protocole VEDU."
        u"|de|Schreibschutz- bei aktiviertem Schreibschutz akzeptiert das Feldgerät keine Aenderung seiner "
        u"Konfiguration, bzw. beschränkt die Durchführung von Befehlen. Abhängig vom entsprechenden Feldgerät kann der "
        u"Schreibschutz vom Anwender kontrolliert werden, entweder über das Gerät selbst bzw. VEDU Protokoll."
        u"|kt|kakikomikinnsi mo-do - fwi-rudodebaisuni kakikomiwo okonaltutabaai mataha akusyonnkomanndowo "
        u"okonaltutabaaini kanouka hukanouwo hyouzisimasu. koreha komyunike-ta mataha debaisuha-dowheade kanntannni "
        u"seltuteisurukotogadekimasu.");
    b.label(
        u"Write protect"
        u"|fr|Protect en écrit"
        u"|de|Schreibgeschützt"
        u"|kt|kakikomikinnsi");
    b.handling({HandlingRead});
    // Two classes, 9 and 8, where every other variable here has one.
    b.classes({9, 8});
    // Rows 0 and 1 carry the No and Yes texts with empty help, and the next four rows are the
    // first four entries of kReservedCodeRows, appended unchanged.
    const EnumRow rows[] = {
        {0,
         u"No "
         u"|de|Nein"
         u"|fr|Non",
         u""},
        {1,
         u"Yes"
         u"|fr|Oui"
         u"|de|Ja"
         u"|kt|.b.Yes.e.",
         u""},
        kReservedCodeRows[0],
        kReservedCodeRows[1],
        kReservedCodeRows[2],
        kReservedCodeRows[3],
    };
    b.enumeration(rows);
}

void physical_signaling_code(VarBuild& b) {
    b.help(
        u"Physical Signaling Code- The Physical Signaling Code describes the type of Physical Layer that has been "
        u"implemented in the hardware that is responsible for the VEDU Communication port."
        u"|fr|Code de signalisation physique- Le code de signalisation physique décrit le type de couche physique mis "
        u"en oeuvre pour le port de communication VEDU."
        u"|de|Code physikal.Signal- dieser Code beschreibt den Typ der im Gerät vorgesehenen phys. "
        u"Uebertragungsschicht f. VEDU Kommunikations- Anschluß."
        u"|kt|fwizikaru sigunaruko-do - fwizikaru sigunaru ko-doha .b.VEDU .e.komyunike-syonn po-tono ha-dowheani "
        u"taisite ataerareteiru fwizikaru reiya-no taipuwo hyouzisiteimasu.");
    b.label(
        u"Physicl signl code"
        u"|fr|Code signal phys"
        u"|de|Code phys.Sign."
        u"|kt|fwizikaru sigunaru ko-do");
    b.handling({HandlingRead});
    b.classes({8});
    // Copies the rows of the physical_signaling_codes table for codes 0, 1 and 2 only, passing
    // both the kernel and the builder.
    copiedEnumeration(b.kernel(), b, u"physical_signaling_codes", kPhysicalSignalingSubset);
}

void device_flags(VarBuild& b) {
    b.help(
        u"Field Device Flags- Describes special features of the Field Device that affect the Data Link Layer."
        u"|fr|Fanions d'instrument- Décrivent des particularités de l'instrument touchant à la couche liaison de "
        u"données."
        u"|de|Gerätekennzeichen- beschreibt spezielle Bauart des Feldgerätes, die die Datenübertrag.schicht betrifft.");
    b.label(
        u"Dev flags"
        u"|fr|Fanions instrument"
        u"|de|Gerätekennzeichen"
        u"|kt|debaisu sirusi");
    b.handling({HandlingRead});
    b.classes({7});
    // The same copy pattern for a bit enumeration, taking the flag_assignment entries for bits 1,
    // 2 and 4.
    copiedBitEnumeration(b.kernel(), b, 1, u"flag_assignment", kDeviceFlagBits);
}

void manufacturer_id(VarBuild& b) {
    b.help(
        u"Manufacturer Identification Code- References a specific manufacturer, which is usually a company name, that "
        u"is responsible for the manufacture of this Field Device."
        u"|fr|Code d'identification de fabricant- Désigne un fabricant particulier. C'est généralement le nom de "
        u"l'entreprise responsable de la fabrication de l'instrument."
        u"|de|Herstellerkennzeichen- kennzeichnet eindeutig den Hersteller des Feldgerätes. Ueblicherweise der Name "
        u"der Firma, die das entsprechende Feldgerät herstellt."
        u"|kt|me-ka- sikibetu ko-do - tuuzyou kaisyameiwo siyousi, fwi-rudodebaisuno seizouzyouno sekininnsyawo "
        u"meikakunisimasu.");
    b.label(
        u"Manufacturer"
        u"|fr|Fabricant"
        u"|de|Hersteller"
        u"|kt|me-ka-");
    b.handling({HandlingRead});
    b.classes({7});
    // manufacturer_id and private_label_distributor copy the same 79 codes from
    // company_identification_code, so editing kManufacturerIdSubset changes both.
    copiedEnumeration(b.kernel(), b, u"company_identification_code", kManufacturerIdSubset);
}

void private_label_distributor(VarBuild& b) {
    b.help(
        u"Private Label Distributor- References the company that is responsible for the distribution of this Field "
        u"Device to customers."
        u"|fr|Distributeur- Référence de la société responsable de la distribution de l'instrument."
        u"|de|Vertreiberkennzeichen- kennzeichnet die Firma, die kundenseitig für das betreffende Feldgerät zuständig "
        u"ist."
        u"|kt|puraibe-to raberu dhisutoribyu-ta- - fwi-rudodebaisunitaisuru sekininnwo akirakanisurutameno me-ka-meiwo "
        u"yu-za-ni sirasemasu.");
    b.label(
        u"Distributor"
        u"|fr|Distributeur"
        u"|de|Vertreiber"
        u"|kt|dhisutoribyu-ta-");
    // Class 8 here where manufacturer_id has class 7; the copied enumeration is otherwise the
    // same.
    b.handling({HandlingRead});
    b.classes({8});
    copiedEnumeration(b.kernel(), b, u"company_identification_code", kManufacturerIdSubset);
}

// The texts and the date set no handling.

void tag(VarBuild& b) {
    b.help(
        u"Tag- Text that is associated with the Field Device installation. This text can be used by the user in any "
        u"way. A recommended use is as a unique label to a plant that correlates to a Field Device label: a plant "
        u"drawing, or on a Control System. This variable is also used as a type of data link layer address handle."
        u"|fr|Référence- Texte associé à l'instrument. L'utilisateur peut se servir de ce texte comme il l'entend. Il "
        u"est recommandé de l'utiliser pour faire référence à un plan d'installation ou à un système de régulation. "
        u"Cette variable est également utilisée comme pointeur de type d'adresse au niveau de la couche liaison de "
        u"données."
        u"|de|Instrumentenkennz.- Text in Verbindung mit der Installation des Feldgerätes. Die Verwendung ist frei. "
        u"Eine empfohlene Verwendung ist die für die eindeutige Kennzeichnung als Instrumentkennzeichen für das "
        u"Feldgerät: in Zeichnungen oder im Prozeßleitsystem Diese Variable wird auch verwendet als Adresse zur "
        u"Datenverknüpfung."
        u"|kt|tagu - fwi-rudodebaisuno seltutini riyousareru tekisutonokotodesu. konotekisutoha yu-za-no ziyuuni "
        u"tukaukotogadekimasu. tuuzyouha fwi-rudodebaisuni kannrennsita puranntode yuiitunoraberuwo siyousimasu: "
        u"purannto dumennmataha konntoro-rusisutemuni siyousareteiruraberu. mata konohyouziha de-tarinnkureiya-no "
        u"adoresukannrinimo siyousiteimasu.");
    // This label has no |kt| segment, unlike every other label in this file.
    b.label(
        u"Tag"
        u"|fr|Repère"
        u"|de|Instr.kennzeichen");
    b.classes({8});
    // Packed ASCII of size 8, against 32 for message and 16 for descriptor; none of the three sets
    // a handling or a range.
    b.type(TypePackedAscii, 8);
}

void message(VarBuild& b) {
    b.help(
        u"Message- Text that is associated with the Field Device. This text can be used by the user in any way. There "
        u"is no recommended use."
        u"|fr|Message- Texte associé à l'instrument. L'utilisateur peut se servir de ce texte comme il l'entend. Il "
        u"n'y a pas d'utilisation particulière recommandée."
        u"|de|Nachricht- freier Text gespeichert im Feldgerät. Die Verwendung ist frei. Es gibt keine "
        u"Anwendungsempfehlung."
        u"|kt|meltuse-zi - fwi-rudodebaisuni kannsuru tekisutowo kirokudekimasu. konotekisutoha ziyuuni "
        u"tukaukotogadekimasu. koreha supeltukuniha eikyousimasenn.");
    b.label(
        u"Message"
        u"|fr|Message"
        u"|de|Nachricht"
        u"|kt|meltuse-zi");
    b.classes({8});
    // Size 32; command 17 sends this item as its whole request.
    b.type(TypePackedAscii, 32);
}

void descriptor(VarBuild& b) {
    b.help(
        u"Descriptor- Text that is associated with the Field Device. This text can be used by the user in any way. "
        u"There is no specific recommended use."
        u"|fr|Descripteur- Texte associé à l'instrument. L'utilisateur peut se servir de ce texte comme il l'entend. "
        u"Il n'y a pas d'utilisation particulière recommandée."
        u"|de|Beschreibung- freier Text gespeichert im Feldgerät. Die Verwendung ist frei. Es gibt keine "
        u"Anwendungsempfehlung."
        u"|kt|kizyutu - fwi-rudodebaisuni kannsuru tekisutowo kirokudekimasu. konotekisutoha ziyuuni "
        u"tukaukotogadekimasu. koreha supeltukuniha eikyousimasenn.");
    b.label(
        u"Descriptor"
        u"|fr|Descripteur"
        u"|de|Beschreibung"
        u"|kt|kizyutu");
    b.classes({8});
    // Size 16; command 18 sends it between tag and date.
    b.type(TypePackedAscii, 16);
}

void date(VarBuild& b) {
    b.help(
        u"Date- Gregorian calendar date, entered as mm/dd/yy, that is stored in the Field Device. This is not a "
        u"real-time date and can be used by the user in any way. There is no specific recommended use."
        u"|de|Wahlweise Eingabe des Datums in Monat/Tag/Jahr."
        u"|fr|Date entrée dans le transmetteur sous la forme Mois/Jour/Année. L'utilisation de cette date est laissée "
        u"à la discrétion de l'utilisateur.");
    // The help text above has no |kt| segment and gives |de| before |fr|, so the order of segments
    // varies among these texts.
    b.label(
        u"Date"
        u"|fr|Date"
        u"|de|Datum"
        u"|kt|hiduke");
    b.classes({8});
    // A date type of size 3, with class 8 and no handling.
    b.type(TypeDate, 3);
}

void final_assembly_number(VarBuild& b) {
    b.help(
        u"Final Assembly Number- Number that is used for identification purposes, and is associated with the overall "
        u"Field Device."
        u"|fr|Numéro d'ensemble final- Numéro d'identification associé à l'ensemble de l'instrument."
        u"|de|Werknummer- Nummer die eindeutig das komplette Feldgerät identifiziert."
        u"|kt|seizoubanngou - fwi-rudodebaisuwo kakuninnya syougousurutokini siyousuru nannba-desu.");
    b.label(
        u"Final asmbly num"
        u"|fr|Numéro ens final"
        u"|de|Werknummer"
        u"|kt|seizoubanngou");
    // Like the texts and the date, it sets no handling even though it is numeric.
    b.classes({8});
    b.unsignedType(3);
    // 16777215 is 2^24 - 1, the largest value three unsigned bytes can hold, so the limit matches
    // the size; the edit format "8u" leaves room for its eight digits.
    b.maxValue(Variant::i4(16777215));
    b.editFormat(u"8u");
}

void polling_address(VarBuild& b) {
    b.help(
        u"Polling Address- Address used by the Host to identify a Field Device, and changeable by the User to control: "
        u"the Multidrop Mode for Analog Output 1), and the Analog Output Fixed Mode of Analog Output 1)."
        u"|fr|Adresse- Adresse utilisée par l'hôte pour identifier un instrument et modifiable par l'utilisateur pour "
        u"mettre la sortie analogique 1 en mode multipoint avec courant constant."
        u"|de|Aufrufadresse- durch das Abfragemedium verwendete Adresse zur eindeutigen Identifizierung des "
        u"Feldgerätes, vom Anwender änderbar: Betriebsart Multikommunikation für Analogausgang 1, und Analogausgang 1 "
        u"auf Festwert."
        u"|kt|po-ru adoresu - adoresuha hosutoniyoru fwi-rudodebaisuno sikibetuya, marutidoroltupumo-do oyobi "
        u"anarogusyuturyoku koteimo-dono anarogusyuturyoku1no konntoro-runi siyousaremasu.");
    b.label(
        u"Poll addr"
        u"|fr|Adresse"
        u"|de|Aufrufadresse"
        u"|kt|po-ru adoresu");
    // The only variable in this file with write handling; command 6 is the command that writes it.
    b.handling({HandlingWrite});
    b.classes({7});
    b.unsignedType(1);
    // An upper limit of 15 on the single unsigned byte, so the accepted addresses are 0 to 15.
    b.maxValue(Variant::i2(15));
}

// Binds each variable name to variableBuilder instantiated on its build function; the names are
// the same strings that the command replies pass to var(), such as tag and polling_address.
constexpr shell::Binding<shell::VarBuilder> kVariables[] = {
    {u"device_type", variableBuilder<device_type>},
    {u"request_preambles", variableBuilder<request_preambles>},
    {u"universal_revision", variableBuilder<universal_revision>},
    {u"transmitter_revision", variableBuilder<transmitter_revision>},
    {u"software_revision", variableBuilder<software_revision>},
    {u"hardware_revision", variableBuilder<hardware_revision>},
    {u"device_id", variableBuilder<device_id>},
    {u"write_protect", variableBuilder<write_protect>},
    {u"physical_signaling_code", variableBuilder<physical_signaling_code>},
    {u"device_flags", variableBuilder<device_flags>},
    {u"manufacturer_id", variableBuilder<manufacturer_id>},
    {u"private_label_distributor", variableBuilder<private_label_distributor>},
    {u"tag", variableBuilder<tag>},
    {u"message", variableBuilder<message>},
    {u"descriptor", variableBuilder<descriptor>},
    {u"date", variableBuilder<date>},
    {u"final_assembly_number", variableBuilder<final_assembly_number>},
    {u"polling_address", variableBuilder<polling_address>},
};

}  // namespace

// The variables part of the universal subsystem, which universal.h lists together with
// kCommandsPart in kParts.
constinit const items::SubsystemBindings kVariablesPart{.variables = kVariables};

}  // namespace universal
