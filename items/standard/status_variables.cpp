// Operating modes, the extended device status, the EEPROM selection, the analog output flags,
// the transmitter-specific status bytes, response preambles and burst mode.
// clang-format off
#include <string>

#include "items/recipes/enum_copy.h"
#include "items/standard/status_variables.h"

namespace status_variables {
namespace {

// Operating mode n of the field device.
#define OPERATING_MODE_LABEL(n) \
    u"Operate mode " #n u"|fr|Mode fonct " #n u"|de|Betriebsart " #n u"|kt|sousa mo-do" #n
// Expands to one char16_t help text with the mode number stringized into each language segment;
// for n = 2, every segment mentions mode 2. It is used only by kOperatingMode1 and kOperatingMode2
// and is undefined right after them.
#define OPERATING_MODE_HELP(n) \
    u"Field Device Specific Operating Mode " #n u"- A possible mode of operation in Field Device." \
    u"|fr|Mode de fonctionnement " #n u" de l'instrument- Mode de fonctionnement possible de l'instrument." \
    u"|de|Feldgerätespezifische Betriebsart " #n u"- Eine Betriebsart des Feldgerätes." \
    u"|kt|fwi-rudodebaisu supesifwiltuku opere-thinngu mo-do" #n \
    u" - gennzaino fwi-rudodebaisuno opere-syonnmo-do."

// Holds the label and help for one operating-mode variable. operatingMode copies both texts into
// the builder and takes every other setting from fixed values.
struct OperatingMode {
    Text label;
    Text help;
};
// The two instances differ only in the number 1 or 2 spliced into their texts. kVariables
// instantiates operatingMode with each of them.
constexpr OperatingMode kOperatingMode1{OPERATING_MODE_LABEL(1), OPERATING_MODE_HELP(1)};
constexpr OperatingMode kOperatingMode2{OPERATING_MODE_LABEL(2), OPERATING_MODE_HELP(2)};
#undef OPERATING_MODE_LABEL
#undef OPERATING_MODE_HELP

// Help, label, read only, class flags 10 and 8, then the one row 0 with the text of row 0 of
// the standard operating mode table.
void operatingMode(VarBuild& b, const OperatingMode& mode) {
    b.help(mode.help);
    b.label(mode.label);
    b.handling({HandlingRead});
    b.classes({10, 8});
    // The builder's kernel, the source variable name and kRows are handed to copiedEnumeration
    // together. Each value listed in kRows is one row to copy, so adding values here copies more
    // rows.
    constexpr LONG kRows[] = {0};
    copiedEnumeration(b.kernel(), b, u"operating_mode_code", kRows);
}

// Only two bits get entries: 0x01 with status class 0 and 0x02 with status class 1. The other six
// bit positions of the byte have no row.
constexpr BitRow kExtendedDeviceStatusBits[] = {
    {0x01, u"Maintenance Required", statusClasses({0})},
    {0x02, u"Device Variable Alert", statusClasses({1})},
};

void extended_fld_device_status(VarBuild& b) {
    b.classes({8});
    b.label(u"Extended Device Status");
    b.help(u"Provides additional Device Status information");
    b.handling({HandlingRead});
    // The 1 is the same value that outputFlags passes with TypeBitEnumerated to b.type. Here
    // bitEnumeration receives the two-row table directly.
    bitEnumeration(b, 1, kExtendedDeviceStatusBits);
}

// The rows have values 0 and 1 and empty help strings. Only the second label carries a |kt|
// segment.
constexpr EnumRow kEepromSelectRows[] = {
    {0, u"Burn EEPROM" u"|fr|Prog EEPROM" u"|de|EEPROM brennen", u""},
    {1, u"Restore shadow RAM" u"|fr|Rest RAM fantôme" u"|de|Schatten RAM laden" u"|kt|syadou.b.RAM.e.wo syuuhukusimasu", u""},
};

// Unlike the read-only builders in this file, this one sets no handling at all. It uses class flag
// 12, the same flag that unlabelledCode sets.
void eeprom_select(VarBuild& b) {
    b.help(u"Electically Erasable Read Only Memory Select- Controls the data in: EEPROM Read Only Memory / Read Only Memory."
           u"|fr|Sélection de mémoire morte programmable effaçable électriquement- Commande l'EEPROM."
           u"|de|Elektrisch löschb. Nur-Lese-Speicher gewählt- Steuert die Daten in: EEPROM Nur-Lese-Speicher / RAM-Speicher");
    b.label(u"EEPROM select" u"|fr|Sélection EEPROM" u"|de|EEPROM gewählt" u"|kt|.b.EEPROM .e.senntaku");
    b.classes({12});
    b.enumeration(kEepromSelectRows);
}

// Help, label, read only, class flags 8, 10 and 9, then the eight bits.
void statusByte(VarBuild& b, const StatusByte& byte) {
    b.help(byte.help);
    b.label(byte.label);
    b.handling({HandlingRead});
    b.classes({8, 10, 9});
    // byte.bits is the eight-row table from the kXmtrStatusBytes element that kVariables selected.
    // All thirteen status variables therefore share these settings and differ only in texts and
    // bits.
    bitEnumeration(b, 1, byte.bits);
}

// Help, label, read only, class flags 4, 9 and 10, then one bit for each of the eight outputs
// from the first, with status class 5.
// Eight analog outputs of a family, from the first.
struct OutputFlagsByte {
    // Refers to kSaturatedOutputs or kFixedOutputs. Both have static storage, which is what allows
    // the OutputFlagsByte constants below to be constexpr.
    const OutputFlags& family;
    // The number of the output described by bit 0; bit k describes output first + k. The first
    // values 1, 9 and 17 therefore cover outputs 1 to 24 across three bytes.
    int first;
};

void outputFlags(VarBuild& b, const OutputFlagsByte& flags) {
    b.help(flags.family.help);
    b.label(flags.family.label);
    b.handling({HandlingRead});
    b.classes({4, 9, 10});
    // Declared as a one-byte bit enumeration whose highest bit value is 128, the mask of bit 7,
    // which is the last bit the loop below adds.
    b.type(TypeBitEnumerated, 1);
    b.maxBitValue(128);
    for (int bit = 0; bit < 8; ++bit) {
        // Converts the output number to decimal digits by repeatedly taking output % 10 and
        // inserting that digit at the front. For 20, it inserts '0' and then '2', giving "20". An
        // argument of 0 would give an empty string, but the first values used here are all at
        // least 1.
        const std::u16string n = [](int output) {
            std::u16string digits;
            for (; output; output /= 10) digits.insert(digits.begin(), char16_t(u'0' + output % 10));
            return digits;
        }(flags.first + bit);
        // Joins each language's prefix with the number and with that language's suffix from the
        // family; the suffixes start with a space. For kFixed9 and bit 0, the English part is "AO9
        // In fixed mode", followed by "|fr|SA9 en mode courant constant" and "|de|AA9 auf
        // Festwert". The text is handed to bitEntry as a callable rather than as a finished
        // string.
        const auto description = [&] {
            return Bstr(u"AO" + n + std::u16string(flags.family.english) + u"|fr|SA" + n + std::u16string(flags.family.french) +
                        u"|de|AA" + n + std::u16string(flags.family.german) + u"|kt|.b.AO" + n +
                        std::u16string(flags.family.japanese));
        };
        // The masks run from 0x01 for bit 0 to 0x80 for bit 7, and every entry gets status class
        // 5.
        bitEntry(b, LONG(1) << bit, description, statusClasses({5}));
    }
}

// The helps of the first to fourth of a set of device variable codes.
constexpr Text kCodeHelps[4] = {
    u"Index into Dynamic Variables Array- Is the first an array of addresses, whose value is identified by the Field Device Variable Code."
    u"|fr|Index de groupe de variables dynamiques- La première d'un groupe d'adresses, dont la valeur est fournie par le code de variable d'instrument."
    u"|de|Index in Aufstellung dynamischer Variablen- die erste in einer Aufstellung von Adressen, deren Wert durch den Variablen Code erkannt wird.",
    u"Index into Dynamic Variables Array- Is the second of an array of addresses, whose value identified by the Field Device Variable Code."
    u"|fr|Index de groupe de variables dynamiques- La deuxième d'un groupe d'adresses, dont la valeur est fournie par le code de variable d'instrument."
    u"|de|Index in Aufstellung dynamischer Variablen- die zweite in einer Aufstellung von Adressen, deren Wert durch den Variablen Code erkannt wird.",
    u"Index into Dynamic Variables Array- Is the third of an array of addresses, whose value identified by the Field Device Variable Code."
    u"|fr|Index de groupe de variables dynamiques- La troisième d'un groupe d'adresses, dont la valeur est fournie par le code de variable d'instrument."
    u"|de|Index in Aufstellung dynamischer Variablen- die dritte in einer Aufstellung von Adressen, deren Wert durch den Variablen Code erkannt wird.",
    u"Index into Dynamic Variables Array- Is the fourth of an array of addresses, whose value identified by the Field Device Variable Code."
    u"|fr|Index de groupe de variables dynamiques- La quatrième d'un groupe d'adresses, dont la valeur est fournie par le code de variable d'instrument."
    u"|de|Index in Aufstellung dynamischer Variablen- die vierte in einer Aufstellung von Adressen, deren Wert durch den Variablen Code erkannt wird.",
};

// The fields are the index array name, label, help and edit action. This entry's must_send_pv is
// non-empty, so assignedCode adds it as an edit action.
constexpr IndexVariable kPrimaryVariableCode{u"pv_array",
    u"PV is"
    u"|fr|PV est"
    u"|de|PV ist",
    u"Primary Index into Dynamic Variables Array- An index location, that indicates which Field Device dynamic variable has been mapped into the Primary Variable dynamic variable."
    u"|fr|Index primaire de groupe de variables dynamiques- Index indiquant à quelle variable dynamique d'instrument correspond la variable dynamique primaire."
    u"|de|Erster Index in der Aufstellung dynamischer Variablen- ein Indexort, der anzeigt welche dynamische Variable eines Feldgerätes eingetragen wurde als erste dynamische Variable.",
    u"must_send_pv"};
constexpr IndexVariable kSecondaryVariableCode{u"sv_array",
    u"SV is"
    u"|fr|SV est"
    u"|de|SV ist",
    u"Secondary Index into Dynamic Variables Array- An index location, that indicates which Field Device dynamic variable has been mapped into the Secondary Variable dynamic variable."
    u"|fr|Index secondaire de groupe de variables dynamiques- Index indiquant à quelle variable dynamique d'instrument correspond la variable dynamique secondaire."
    u"|de|Zweiter Index in der Aufstellung dynamischer Variablen- ein Indexort, der anzeigt welche dynamische Variable eines Feldgerätes eingetragen wurde als zweite dynamische Variable.",
    u"must_send_sv"};
constexpr IndexVariable kTertiaryVariableCode{u"tv_array",
    u"TV is"
    u"|fr|TV est"
    u"|de|TV ist",
    u"Tertiary Index into Dynamic Variables Array- An index location, that indicates which Field Device dynamic variable has been mapped into the Tertiary Variable dynamic variable."
    u"|fr|Index tertiaire de groupe de variables dynamiques- Index indiquant à quelle variable dynamique d'instrument correspond la variable dynamique tertiaire."
    u"|de|Dritter Index in der Aufstellung dynamischer Variablen- ein Indexort, der anzeigt welche dynamische Variable eines Feldgerätes eingetragen wurde als dritte dynamische Variable.",
    u"must_send_tv"};
// Its edit action is empty, so assignedCode skips editActions for the fourth variable code.
constexpr IndexVariable kFourthVariableCode{u"qv_array",
    u"QV is"
    u"|de|Variable 4"
    u"|fr|QV est",
    u"Fourth Index into Dynamic Variables Array- An index location, that indicates which Field Device dynamic variable has been mapped into the Fourth Variable dynamic variable."
    u"|fr|Index quatrième de groupe de variables dynamiques- Index indiquant à quelle variable dynamique d'instrument correspond la variable dynamique quatrième."
    u"|de|Vierter Index in der Aufstellung dynamischer Variablen- ein Indexort, der anzeigt welche dynamische Variable eines Feldgerätes eingetragen wurde als vierte dynamische Variable.",
    u""};
// The label is empty, and unlabelledCode, which builds this entry, never sets a label anyway.
constexpr IndexVariable kTransmitterVariableCode{u"transmitter_variables", u"",
    u"Index into Dynamic Variables Array- An index that identifies a Field Device Variable that is dynamic with respect to time, with no user input."
    u"|fr|Index de groupe de variables dynamiques- Index identifiant une variable d'instrument qui varie en fonction du temps sans intervention de l'utilisateur."
    u"|de|Index in Aufstellung dynamischer Variablen- ein Index zur Identifizierung einer Feldgeräte Variablen, die ohne Zutun des Bedieners sich ändern kann.",
    u""};
constexpr IndexVariable kAnalogOutputCode{u"ao_array", u"",
    u"Analog Output Number- Index into an array of Analog Outputs."
    u"|fr|Numéro de sortie analogique- Index d'un groupe de sorties analogiques."
    u"|de|Nummer Analogausgang- Index in einer Aufstellung von Analogausgängen."
    u"|kt|anarogusyuturyoku nannba- - anarogusyuturyokuno hairetuno inndeltukusudesu.",
    u""};
// The four transmitter codes share the transmitter_variables array and an empty label. They differ
// only in which of kCodeHelps they take.
constexpr IndexVariable kTransmitterVariableCode1{u"transmitter_variables", u"", kCodeHelps[0], u""};
constexpr IndexVariable kTransmitterVariableCode2{u"transmitter_variables", u"", kCodeHelps[1], u""};
constexpr IndexVariable kTransmitterVariableCode3{u"transmitter_variables", u"", kCodeHelps[2], u""};
constexpr IndexVariable kTransmitterVariableCode4{u"transmitter_variables", u"", kCodeHelps[3], u""};
// The burst codes index qv_array, carry their own labels and reuse the same four helps as the
// transmitter codes.
constexpr IndexVariable kBurstVariableCode1{u"qv_array", u"Burst Var 1" u"|fr|Variable rafale 1" u"|de|Burst Var 1", kCodeHelps[0], u""};
constexpr IndexVariable kBurstVariableCode2{u"qv_array", u"Burst Var 2" u"|fr|Variable rafale 2" u"|de|Burst Var 2", kCodeHelps[1], u""};
constexpr IndexVariable kBurstVariableCode3{u"qv_array", u"Burst Var 3" u"|fr|Variable rafale 3" u"|de|Burst Var 3", kCodeHelps[2], u""};
constexpr IndexVariable kBurstVariableCode4{u"qv_array", u"Burst Var 4" u"|fr|Variable rafale 4" u"|de|Burst Var 4", kCodeHelps[3], u""};

// Help, label, class flag 7, the index type, then the edit action where there is one.
void assignedCode(VarBuild& b, const IndexVariable& v) {
    b.help(v.help);
    b.label(v.label);
    b.classes({7});
    b.indexType(v.array);
    // Only a non-empty edit action is registered, and it is passed as a one-element list.
    if (!v.editAction.empty()) b.editActions({v.editAction});
}

// Help, the index type, then class flag 12; no label and no handling.
void unlabelledCode(VarBuild& b, const IndexVariable& v) {
    b.help(v.help);
    b.indexType(v.array);
    b.classes({12});
}

// Help, class flag 7, read and write, the index type, then the label.
void burstCode(VarBuild& b, const IndexVariable& v) {
    b.help(v.help);
    b.classes({7});
    // burstCode is the only index-code builder here that gives both read and write handling; it
    // sets the label last, after the index type.
    b.handling({HandlingRead, HandlingWrite});
    b.indexType(v.array);
    b.label(v.label);
}

void response_preambles(VarBuild& b) {
    b.help(u"Number of Response Preambles- Number of Preambles to be sent in the response message from the Field Device to the Host."
           u"|fr|Nombre de préambules de réponse- Nombre de préambules dans la réponse transmise à l'hôte par l'instrument."
           u"|de|Anzahl der Antwort-Einleitungen- Notwendige Anzahl der Einleitungen, die das Feldgerät in Antwort auf die Anforderung vom Abfragemedium senden muß."
           u"|kt|puriannburusuu - hosutono youkyuunitaisi fwi-rudodebaisuga taioudekiru puriannburuno kazudesu.");
    b.label(u"Num Preambles"
            u"|fr|Nb de préambules"
            u"|de|Anzahl Preamblen");
    b.classes({7});
    // A one-byte unsigned value, with limits 5 and 20 given as Variant::i2 values.
    b.unsignedType(1);
    b.minValue(Variant::i2(5));
    b.maxValue(Variant::i2(20));
    b.handling({HandlingRead, HandlingWrite});
}

// The values 1, 2, 3 and 33 are not contiguous. The enumeration holds exactly these four rows,
// each with a value, a label and a help.
constexpr EnumRow kBurstCommandRows[] = {
    {1,
     u"PV"
     u"|fr|Variable principale"
     u"|de|Hauptvariable"
     u"|kt|.b.PV.e.",
     u"Primary Variable"
     u"|fr|Variable primaire"
     u"|de|Hauptvariable"
     u"|kt|itizihennsuu"},
    {2,
     u"% range/current"
     u"|fr|% échelle & courant"
     u"|de|% Meßspanne/Strom"
     u"|kt|% rennzi/dennryuu",
     u"Percent of Range of the Primary Variable and Analog Output 1 Current"
     u"|fr|Pourcentage d'étendue de mesure de la variable primaire et courant de la sortie analogique 1."
     u"|de|Prozent der Meßspanne der Hauptvariablen und Strom Analogausgang 1"
     u"|kt|itizihennsuuno rennzino pa-senntooyobi anarogusyuturyoku 1 dennryuu"},
    {3,
     u"Process vars/crnt"
     u"|fr|Var proc/courant"
     u"|de|Proz.variab/Strom"
     u"|kt|purosesu bariaburu/dennryuu",
     u"All Dynamic Process Variables and Analog Output 1 Current"
     u"|fr|Toutes les variables de procédé dynamiques et courant de la sortie analogique 1."
     u"|de|Alle dynamischen Prozeßvariablen und Strom Analogausg. 1"
     u"|kt|subeteno dainamiltuku purosesu bariaburuoyobi anarogusyuturyoku 1 dennryuu."},
    {33,
     u"Fld dev var"
     u"|fr|Var instr"
     u"|de|Variable Feldg."
     u"|kt|fwi-rudo debaisu bariaburu",
     u"Field Device Variable- Digital measurement that changes with respect to time without user intervention."
     u"|fr|Variable d'instrument- Mesure numérique qui varie dans le temps sans intervention de l'utilisateur."
     u"|de|Feldgeräte Variable- digitaler Meßwert der ohne Zutun des Bedieners zeitweise seinen Wert ändern kann."
     u"|kt|fwi-rudodebaisu bariaburu - dezitarutiha zikannni ookikukannkeisi yu-za-no kannsyouniha eikyousaremasenn."},
};

void burst_command_number(VarBuild& b) {
    b.help(u"Burst Option- Selects the variable(s) that will be Bursted if Burst Mode is enabled."
           u"|fr|Option de mode rafale- Choix de la ou des variables dont la valeur sera transmise en mode rafale si celui-ci est activé."
           u"|de|Burst-Option- Auswahl der Variable(n), die bei aktivierter Burst-Betriebsart ausgesendet werden."
           u"|kt|ba-suto opusyonn - ba-sutomo-doga .b.On.e.ninaltuteirutokini ba-sutosyuturyokuno opusyonnwo senntakudekimasu.");
    b.label(u"Burst option"
            u"|fr|Option rafale"
            u"|de|Burst-Option"
            u"|kt|ba-suto opusyonn");
    b.classes({7});
    // The enumeration covers the four rows of kBurstCommandRows, with read and write handling.
    b.enumeration(kBurstCommandRows);
    b.handling({HandlingRead, HandlingWrite});
}

void burst_mode_select(VarBuild& b) {
    b.help(u"Burst Mode Select- Selects the mode for the Burst Mode functionality. If Burst is enabled the Field Device will generate VEDU messages on the Link without individual requests from the Host."
           u"|fr|Sélection de mode rafale- Sélection du mode rafale. Si le mode rafale est activé, l'instrument transmettra sur la liaison des messages VEDU sans y être invité par l'hôte."
           u"|de|Burst-Betriebsart- aktiviert die Burst-Betriebsart. Bei aktivierter Burst-Betriebsart sendet das Feldgerät VEDU Informationen aus, ohne Anforderung vom Abfragemedium."
           u"|kt|ba-sutomo-do senntaku - ba-sutomo-do kinouno senntakumo-dodesu. ba-sutowosenntakusitabaai rinnkusaretahosutoga youkyuusinakutemo fwi-rudodebaisuha .b.VEDU.e.no meltuse-ziwo sousinnsimasu.");
    b.label(u"Burst mode"
            u"|fr|Mode rafale"
            u"|de|Burst-Betriebsart"
            u"|kt|ba-sutomo-do");
    b.classes({7});
    // Write handling only, whereas burst_command_number sets both read and write. The values come
    // from the shared Off/On table.
    b.handling({HandlingWrite});
    b.enumeration(kOffOnRows);
}

}  // namespace

// The shared Off and On rows have values 0 and 1 and empty helps. Because burst_mode_select names
// this table above its definition, its earlier declaration must come from the included header.
constinit const EnumRow kOffOnRows[2] = {
    {0, u"Off" u"|fr|Désactivé" u"|de|Aus", u""},
    {1, u"On" u"|fr|Activé" u"|de|Ein", u""},
};

// Holds the label, the help, and then the four suffixes that outputFlags appends after the output
// number, in the order of its english, french, german and japanese fields. Each suffix starts with
// a space to separate it from the number.
constinit const OutputFlags kSaturatedOutputs{
    u"AO saturated" u"|fr|Sortie ana saturée" u"|de|Analogausg.gesätt" u"|kt|.b.AO.e.ha hurikireteimasu",
    u"Field Device Specific Dynamic Variable Analog Output Saturated- Data that indicates which of the Analog Outputs are, or are not, saturated. The analog and digital Analog Outputs for the Dynamic Variable are beyond their limits and no longer represent the true applied process."
    u"|fr|Sortie analogique de variable dynamique d'instrument saturée- Information indiquant les sorties analogiques qui sont saturées ou non. Les sorties analogiques correspondant à la variable dynamique sont hors limites et ne correspondent plus à la réalité du procédé."
    u"|de|Feldgerätespezifische dynamische Variable Analogausgang gesättigt- Daten, die anzeigen welcher analoge Ausgange gesättigt, oder nicht gesättigt ist. Die analogen und digitalen Analogausgänge liegen außerhalb der Grenzen und zeigen nicht den wahren Prozeßzustand an.",
    u" Out rnge lim", u" hors limites", u" außerh Meßsp", u" .e.syuturyoku rennzirimiltuto",
};

// Same layout as kSaturatedOutputs. Its French suffix is used for every output number, as in "SA9
// en mode courant constant".
constinit const OutputFlags kFixedOutputs{
    u"AO fixed" u"|fr|Sortie ana const" u"|de|An.ausg.Festwert" u"|kt|.b.AO.e.ha koteisareteimasu",
    u"Field Device Specific Dynamic Variable Analog Output Fixed- Data that indicates which of the Analog Outputs are, or are not, Fixed. The analog and digital Analog Outputs for the Dynamic Variable are held at a constant value (depending on the Mode of the Field Device). They will not respond to the applied process."
    u"|fr|Sortie analogique de variable dynamique d'instrument constante- Information indiquant les sorties analogiques qui sont constantes ou non. Les sorties analogiques correspondant à la variable dynamique sont maintenues à une valeur constante (selon le mode de fonctionnement de l'instrument). Elles ne réagiront pas à l'évolution du procédé."
    u"|de|Feldgerätespezifische dynamische Variable auf Festwert- Daten, d. anzeigen welche an. Ausgänge a. Festwert, bzw. nicht a. Festwert eingest. sind. Die an. und dig. an. Ausgänge f. die dyn. Variablen werden auf festem Wert gehalten (nach Betriebsart des Feldg.). Es erfolgt keine Signaländerg bei einer Prozeßänderg.",
    u" In fixed mode", u" en mode courant constant", u" auf Festwert", u" .e.kotei mo-do",
};

namespace {

// Each family appears in three bytes, starting at outputs 1, 9 and 17. The variable names number
// these bytes 1 to 3, so analog_output_saturated2 describes outputs 9 to 16.
constexpr OutputFlagsByte kSaturated1{kSaturatedOutputs, 1};
constexpr OutputFlagsByte kSaturated9{kSaturatedOutputs, 9};
constexpr OutputFlagsByte kSaturated17{kSaturatedOutputs, 17};
constexpr OutputFlagsByte kFixed1{kFixedOutputs, 1};
constexpr OutputFlagsByte kFixed9{kFixedOutputs, 9};
constexpr OutputFlagsByte kFixed17{kFixedOutputs, 17};

// Each entry pairs a variable name with a builder. variableBuilder binds a build function to a
// constant argument, and elementSteps passes element i of kXmtrStatusBytes to statusByte.
// operatingMode and operating_mode_1 are both built from kOperatingMode1, so they get identical
// attributes.
constexpr shell::Binding<shell::VarBuilder> kVariables[] = {
    {u"operatingMode", variableBuilder<operatingMode, kOperatingMode1>},
    {u"extended_fld_device_status", variableBuilder<extended_fld_device_status>},
    {u"eeprom_select", variableBuilder<eeprom_select>},
    {u"xmtr_specific_status_0", variableBuilder<elementSteps<statusByte, kXmtrStatusBytes, 0>>},
    {u"xmtr_specific_status_1", variableBuilder<elementSteps<statusByte, kXmtrStatusBytes, 1>>},
    {u"xmtr_specific_status_2", variableBuilder<elementSteps<statusByte, kXmtrStatusBytes, 2>>},
    {u"xmtr_specific_status_3", variableBuilder<elementSteps<statusByte, kXmtrStatusBytes, 3>>},
    {u"xmtr_specific_status_4", variableBuilder<elementSteps<statusByte, kXmtrStatusBytes, 4>>},
    {u"xmtr_specific_status_5", variableBuilder<elementSteps<statusByte, kXmtrStatusBytes, 5>>},
    {u"xmtr_specific_status_6", variableBuilder<elementSteps<statusByte, kXmtrStatusBytes, 6>>},
    {u"xmtr_specific_status_7", variableBuilder<elementSteps<statusByte, kXmtrStatusBytes, 7>>},
    {u"xmtr_specific_status_8", variableBuilder<elementSteps<statusByte, kXmtrStatusBytes, 8>>},
    {u"xmtr_specific_status_9", variableBuilder<elementSteps<statusByte, kXmtrStatusBytes, 9>>},
    {u"xmtr_specific_status_10", variableBuilder<elementSteps<statusByte, kXmtrStatusBytes, 10>>},
    {u"xmtr_specific_status_11", variableBuilder<elementSteps<statusByte, kXmtrStatusBytes, 11>>},
    {u"xmtr_specific_status_12", variableBuilder<elementSteps<statusByte, kXmtrStatusBytes, 12>>},
    {u"operating_mode_1", variableBuilder<operatingMode, kOperatingMode1>},
    {u"operating_mode_2", variableBuilder<operatingMode, kOperatingMode2>},
    {u"analog_output_saturated1", variableBuilder<outputFlags, kSaturated1>},
    {u"analog_output_saturated2", variableBuilder<outputFlags, kSaturated9>},
    {u"analog_output_saturated3", variableBuilder<outputFlags, kSaturated17>},
    {u"analog_output_fixed1", variableBuilder<outputFlags, kFixed1>},
    {u"analog_output_fixed2", variableBuilder<outputFlags, kFixed9>},
    {u"analog_output_fixed3", variableBuilder<outputFlags, kFixed17>},
    {u"transmitter_variable_code_1", variableBuilder<unlabelledCode, kTransmitterVariableCode1>},
    {u"transmitter_variable_code_2", variableBuilder<unlabelledCode, kTransmitterVariableCode2>},
    {u"transmitter_variable_code_3", variableBuilder<unlabelledCode, kTransmitterVariableCode3>},
    {u"transmitter_variable_code_4", variableBuilder<unlabelledCode, kTransmitterVariableCode4>},
    {u"primary_variable_code", variableBuilder<assignedCode, kPrimaryVariableCode>},
    {u"secondary_variable_code", variableBuilder<assignedCode, kSecondaryVariableCode>},
    {u"tertiary_variable_code", variableBuilder<assignedCode, kTertiaryVariableCode>},
    {u"fourth_variable_code", variableBuilder<assignedCode, kFourthVariableCode>},
    {u"transmitter_variable_code", variableBuilder<unlabelledCode, kTransmitterVariableCode>},
    {u"analog_output_code", variableBuilder<unlabelledCode, kAnalogOutputCode>},
    {u"burst_variable_code_1", variableBuilder<burstCode, kBurstVariableCode1>},
    {u"burst_variable_code_2", variableBuilder<burstCode, kBurstVariableCode2>},
    {u"burst_variable_code_3", variableBuilder<burstCode, kBurstVariableCode3>},
    {u"burst_variable_code_4", variableBuilder<burstCode, kBurstVariableCode4>},
    {u"response_preambles", variableBuilder<response_preambles>},
    {u"burst_command_number", variableBuilder<burst_command_number>},
    {u"burst_mode_select", variableBuilder<burst_mode_select>},
};

}  // namespace

// Only the variables table is filled; the other members of SubsystemBindings keep their defaults.
constinit const items::SubsystemBindings kBindings{.variables = kVariables};

}  // namespace status_variables
