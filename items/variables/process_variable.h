// What the process variable families share: the shapes of their float variables, the texts
// that every family repeats, and the standard members of their collections with the
// descriptions that most collections give them.
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "items/recipes/collection.h"
#include "items/recipes/enum_copy.h"
#include "items/recipes/variable.h"

namespace process_variable {

inline constexpr Text kDigitalUnitsHelp =
    u"Field Device Variable Unit- Engineering unit to be displayed with the Digital Value representation, Minimum "
    u"Span, Upper Range Value, Lower Range Value, Lower Sensor Limit, and Upper Sensor Limit."
    u"|de|Einheit Variable Feldgerät- Physikal.Einheit angezeigt mit dem digitalen Wert für min.Meßspanne, Meßende, "
    u"Meßanfang, untere Meßbereichsgrenze und obere Meßbereichsgrenze."
    u"|fr|Unité d'affichage des valeurs de mesure, d'étendue de mesure réglée minimum, de valeurs haute et basse "
    u"d'échelle et d'étendues de mesure min. et max.";
inline constexpr Text kUpperSensorLimitHelp =
    u"Upper Sensor Limit Value- Defines the maximum usable value for the Upper Range Value."
    u"|fr|Maxi de gamme de capteur- Valeur maximum qu'on peut donner à la valeur haute de l'échelle."
    u"|de|Wert obere Meßbereichsgrenze- bestimmt den max.nutzbaren Wert für das Meßende."
    u"|kt|.b.USL.e.ti (altupa- sennsa- rimiltutoti) - .b.Upper .e.rennzitide siyoudekiru saikouno ataiwo "
    u"simesiteimasu.";
inline constexpr Text kLowerSensorLimitHelp =
    u"Lower Sensor Limit Value- Defines the minimum usable value for the Lower Range Value."
    u"|fr|Mini de gamme de capteur- Valeur maximum qu'on peut donner à la valeur basse de l'échelle."
    u"|de|Wert untere Meßbereichsgrenze- bestimmt den min.nutzbaren Wert für den Meßanfang."
    u"|kt|.b.LSL.e.ti (roua- sennsa- rimiltutoti) - .b.Lower .e.rennzitide siyoudekiru saisyouno ataiwo simesiteimasu.";
inline constexpr Text kMinimumSpanHelp =
    u"Minimum Span Value- Defines the smallest allowable difference between the Upper Range Value and the Lower Range "
    u"Value."
    u"|fr|Etendue de mesure réglée minimum- Ecart minimum admissible entre les valeurs haute et basse de l'échelle."
    u"|de|Wert min.Meßspanne- bestimmt die kleinste zulässige Differenz zwischen Meßanfang und Meßende."
    u"|kt|saisyou supann - .b.Lower .e.rennzitikara .b.Upper .e.rennzitimadeno siyoudekiru saisyouhabawo "
    u"simesiteimasu.";
inline constexpr Text kDigitalDampingHelp =
    u"Damping Value- Damping time constant applied to both the Digital Value representation and Analog Value of the "
    u"respective Analog Output. The units of this variable are always in seconds."
    u"|fr|Amortissement- Constante de temps d'amortissement appliquée à la représentation numérique et à la valeur "
    u"analogique de la sortie analogique correspondante. Cette variable est toujours exprimée en secondes."
    u"|de|Dämpfungswert- Dämpfungszeit, die auf den digitalen Ausgangswert als auch auf den entsprechenden analogen "
    u"Ausgang wirkt. Die Angabe erfolgt immer in Sekunden."
    u"|kt|dannpinngu - dannpinngu taimuha dezitaruhyouzito anarogusyuturyokunikannkeisuru anarogubaryu-no ryouhouni "
    u"sayousimasu. tannihatuneni byoude arawasimasu.";
inline constexpr Text kSeconds =
    u"s"
    u"|kt|.b.s.e.";
inline constexpr Text kHertz =
    u"Hz"
    u"|kt|.b.Hz.e.";
inline constexpr Text kPercentOfRangeHelp =
    u"Percent of Range- Variable that tracks the Digital Value representation with respect to the range defined by the "
    u"Lower Range Value and Upper Range Value, for normal operating modes. The units of this variable are always in "
    u"percent."
    u"|fr|Pourcentage d'échelle- Variable qui, dans les modes de fonctionnement normaux, suit la représentation "
    u"numérique sur l'étendue de mesure définie par les valeurs haute et basse de l'échelle. Cette variable est "
    u"toujours exprimée en pourcentage."
    u"|de|Prozent Meßspanne- Variable, die den dig. Wert darstellt mit Bezug zur Meßspanne, die durch Meßanfang und "
    u"Meßende bestimmt ist. Für normale Betriebsbedinungen. Die Einheit ist immer Prozent."
    u"|kt|%rennzi - no-maru opere-thinngu mo-dodeno .b.Lower/Upper .e.rennzitiniyoru dezitaruti hyouzidesu. tanniha "
    u"tuneni pa-senntodesu.";
inline constexpr Text kPercent = u"%";
inline constexpr Text kUpperEndpointHelp =
    u"Analog Output Upper Endpoint Value- Defines the upper endpoint, of the respective Analog Output, "
    u"for normal operating conditions."
    u"|fr|Borne supérieure de sortie analogique- Borne supérieure de la sortie analogique dans les modes "
    u"de fonctionnement normaux."
    u"|de|Analogausgang Wert oberer Endpunkt- bestimmt den oberen Endpunkt des Analogausgangs, für "
    u"normale Arbeitsbedingungen."
    u"|kt|anarogu autopultuto altupa- enndopoinntoti - no-maru  opere-thinngu konndhisyonndeno "
    u"anarogusyuturyokuno zyougenntinokotodesu.";
inline constexpr Text kUpperEndpointLabel =
    u"Anlog upr limit"
    u"|fr|Limite sup ana"
    u"|de|Analog Obergr."
    u"|kt|anarogu .b.Upper .e.rimiltuto";
inline constexpr Text kLowerEndpointHelp =
    u"Analog Output Lower Endpoint Value- Defines the lower endpoint, of the respective Analog Output, "
    u"for normal operating conditions."
    u"|fr|Borne inférieure de sortie analogique- Borne inférieure de la sortie analogique dans les modes "
    u"de fonctionnement normaux."
    u"|de|Analogausgang Wert unterer Endpunkt- bestimmt den unteren Endpunkt des Analogausgangs, für "
    u"normale Arbeitsbedingungen."
    u"|kt|anarogu autopultuto roua- enndopoinntoti -  no-maru  opere-thinngu konndhisyonndeno "
    u"anarogusyuturyokuno kagenntinokotodesu.";
inline constexpr Text kLowerEndpointLabel =
    u"Anlog lor limit"
    u"|fr|Limite inf ana"
    u"|de|Analog Untergr."
    u"|kt|anarogu .b.Lower .e.rimiltuto";
inline constexpr Text kUpperRangeHelp =
    u"Upper Range Value- Defines the operational endpoint from which the Analog Value, and the 100% point of the "
    u"Percent Range are derived. In addition, the Upper Range Value defines an operational endpoint which the alarms "
    u"associated with the Analog Value,"
    u" and the alarms associated with the Digital Value representation are derived."
    u"|fr|Valeur haute échelle- Valeur extrême par rapport à laquelle la valeur analogique, le point 100% de l'échelle "
    u"et les alarmes correspondantes sont définis."
    u"|de|Meßende- bestimmt den Endpunkt für das analoge Ausgangssignal und den 100% Punkt des entsprechenden "
    u"Prozentbereiches. Zusätzlich bestimmt das Meßende einen Arbeits-Endpunkt von dem die Alarme für den "
    u"Analogausgang, als auch für den entsprechenden"
    u" digitalen Wert erlangt werden."
    u"|kt|.b.URV (.e.altupa- rennzi baryu-) - anarogusyuturyokunitaisuru opere-syonnzyouno enndopoinntonokotode "
    u"pa-sennto rennzino 100%ni soutousimasu.";
inline constexpr Text kLowerRangeHelp =
    u"Lower Range Value- Defines the operational endpoint from which the Analog Value, and the 0% point of the Percent "
    u"Range are derived. In addition, the Lower Range Value defines an operational endpoint which the alarms "
    u"associated with the Analog Value, and"
    u" the alarms associated with the Digital Value representation are derived."
    u"|fr|Valeur basse échelle- Valeur extrême par rapport à laquelle la valeur analogique, le point 0% de l'échelle "
    u"et les alarmes correspondantes sont définis."
    u"|de|Meßanfang- bestimmt den Anfangspunkt für das analoge Ausgangssignal und den 0% Punkt des entsprechenden "
    u"Prozentbereiches. Zusätzlich bestimmt der Meßanfang einen Arbeits-Endpunkt von dem die Alarme für den "
    u"Analogausgang, als auch für den entsprechenden"
    u" digitalen Wert erlangt werden."
    u"|kt|.b.LRV (.e.roua- rennzi baryu-) - anarogusyuturyokunitaisuru opere-syonnzyouno enndopoinntonokotode "
    u"pa-sennto rennzino 0%ni soutousimasu.";

// The handlings that rows name.
inline constexpr HandlingFlag kRead[] = {HandlingRead};
inline constexpr HandlingFlag kReadWrite[] = {HandlingRead, HandlingWrite};

// Help, one class flag, label, float type, display format, read.
struct ReadOnlyFloat {
    Text help;
    LONG classFlag;
    Text label;
    Format display;
};
inline void readOnlyFloat(VarBuild& b, const ReadOnlyFloat& v) {
    b.help(v.help);
    b.classes({v.classFlag});
    b.label(v.label);
    b.floatType();
    b.displayFormat(v.display);
    b.handling({HandlingRead});
}

// The validity where there is one, help, one class flag, the constant unit where there is
// one, label, float type, display format, then the same format (a ladder evaluated again) as
// edit format, read and write.
// Where a settable float keeps the type's default edit format, it sets the display format alone.
enum class EditFormat { AsDisplay, Default };
struct SettableFloat {
    Text help;
    LONG classFlag;
    std::optional<Text> unit;
    Text label;
    Format format;
    const ValidityCondition* validity = nullptr;
    EditFormat edit = EditFormat::AsDisplay;
};
inline void settableFloat(VarBuild& b, const SettableFloat& v) {
    if (v.validity) b.validity(*v.validity);
    b.help(v.help);
    b.classes({v.classFlag});
    if (v.unit) b.constantUnit(*v.unit);
    b.label(v.label);
    b.floatType();
    b.displayFormat(v.format);
    if (v.edit == EditFormat::AsDisplay) b.editFormat(v.format);
    b.handling({HandlingRead, HandlingWrite});
}

// Help, one class flag, the constant unit where there is one, label, the enumeration's own
// rows, the handling.
struct OwnEnumeration {
    Text help;
    LONG classFlag;
    std::optional<Text> unit;
    Text label;
    std::span<const EnumRow> rows;
    std::span<const HandlingFlag> handling;
};
inline void ownEnumeration(VarBuild& b, const OwnEnumeration& v) {
    b.help(v.help);
    b.classes({v.classFlag});
    if (v.unit) b.constantUnit(*v.unit);
    b.label(v.label);
    b.enumeration(v.rows);
    b.handling(v.handling);
}

// A sensor serial number after its help: the class flag, label, unsigned integer of 3 bytes
// shown and edited "8d", read and write.
inline void serialNumber(VarBuild& b, LONG classFlag) {
    b.classes({classFlag});
    b.label(
        u"Snsr s/n"
        u"|fr|N° série capt"
        u"|de|Sensor Seriennr."
        u"|kt|sennsa- .b.S/N.e.");
    b.unsignedType(3);
    b.displayFormat(u"8d");
    b.editFormat(u"8d");
    b.handling({HandlingRead, HandlingWrite});
}

// A units code: help, class flag 2, label, its own rows and then the rows copied from
// units_code, read and write, with must_send_units as its edit action.
struct DigitalUnits {
    Text help;
    Text label;
    std::span<const LONG> codes;
    std::span<const EnumRow> ownFirst = {};
};
inline void digitalUnits(VarBuild& b, const DigitalUnits& v) {
    b.help(v.help);
    b.classes({2});
    b.label(v.label);
    copiedEnumeration(b.kernel(), b, u"units_code", v.codes, v.ownFirst);
    b.handling({HandlingRead, HandlingWrite});
    b.editActions({u"must_send_units"});
}

// A units code the host only reads: as above, with no edit action.
struct ReadOnlyUnits {
    Text help;
    Text label;
    std::span<const LONG> codes;
    std::span<const EnumRow> ownFirst = {};
};
inline void readOnlyUnits(VarBuild& b, const ReadOnlyUnits& v) {
    b.help(v.help);
    b.classes({2});
    b.label(v.label);
    copiedEnumeration(b.kernel(), b, u"units_code", v.codes, v.ownFirst);
    b.handling({HandlingRead});
}

// A digital damping: help, class flag 2, seconds, label, "4.2f" to display and edit, read and write.
struct Damping {
    Text help;
    Text label;
};
inline void damping(VarBuild& b, const Damping& v) { settableFloat(b, {v.help, 2, kSeconds, v.label, u"4.2f"}); }

// An analog output's added damping, as a digital damping.
inline constexpr Damping kAddedDamping{
    u"Analog Output Added Damping Value- Damping time constant applied the Analog Output. The units of this "
    u"variable are always in seconds."
    u"|fr|Amortissement ajouté à la sortie analogique- Constante de temps d'amortissement appliquée à la "
    u"sortie analogique. Cette variable est toujours exprimée en secondes."
    u"|de|Analogausgang Wert Zusatzdämpfung- Eine Dämpfungszeit, die auf den analogen Ausgang wirkt. Die "
    u"Angabe dieser Variablen erfolgt immer in Sekunden."
    u"|kt|anarogusyuturyoku tuika dannpinngu - dannpinngu taimuha anarogusyuturyokuni sayousimasu. "
    u"tannihatuneni byoude arawasimasu.",
    u"Added damp"
    u"|fr|Amort ajouté"
    u"|de|Zusatzdämpfung"
    u"|kt|tuika dannpinngu"};

// The digital damping of the flows.
inline constexpr Damping kFlowDamping{kDigitalDampingHelp,
                                      u"Flo damp"
                                      u"|fr|Amort déb"
                                      u"|de|Dämfgsw.Durchfl"
                                      u"|kt|ryuuryou dannpinngu"};

// A digital value: its help where it has one, class flags 9 and 0, label, float type,
// display format, read.
struct DigitalValue {
    Text label;
    Format display;
    std::optional<Text> help = {};
};
inline void digitalValue(VarBuild& b, const DigitalValue& v) {
    if (v.help) b.help(*v.help);
    b.classes({9, 0});
    b.label(v.label);
    b.floatType();
    b.displayFormat(v.display);
    b.handling({HandlingRead});
}

// An analog value: class flags 9 and 4, label, float type, display format, read and write.
struct AnalogValue {
    Text label;
    Text display = u"4.2f";
};
inline void analogValue(VarBuild& b, const AnalogValue& v) {
    b.classes({9, 4});
    b.label(v.label);
    b.floatType();
    b.displayFormat(v.display);
    b.handling({HandlingRead, HandlingWrite});
}

// A value read in one format that it would be edited in: the help where there is one, class
// flags 9 and 0, label, float type, the format to display and to edit, read.
struct EditedValue {
    std::optional<Text> help;
    Text label;
    Text format;
};
inline void editedValue(VarBuild& b, const EditedValue& v) {
    if (v.help) b.help(*v.help);
    b.classes({9, 0});
    b.label(v.label);
    b.floatType();
    b.displayFormat(v.format);
    b.editFormat(v.format);
    b.handling({HandlingRead});
}

// The analog output endpoints that most families share.
inline constexpr ReadOnlyFloat kAnalogUpperLimit{kUpperEndpointHelp, 4, kUpperEndpointLabel, u"4.2f"};
inline constexpr ReadOnlyFloat kAnalogLowerLimit{kLowerEndpointHelp, 4, kLowerEndpointLabel, u"4.2f"};

// Where a percent of range sets its constant unit: before or after its class flags.
enum class UnitAt { BeforeClass, AfterClass };

// A percent of range: help, class flags 2 and 9 with the unit "%" where the item puts it,
// label, float type, display format, read.
struct PercentRange {
    Text label;
    UnitAt unitAt;
    Text display = u"4.2f";
};
inline void percentRange(VarBuild& b, const PercentRange& v) {
    b.help(kPercentOfRangeHelp);
    if (v.unitAt == UnitAt::BeforeClass) b.constantUnit(kPercent);
    b.classes({2, 9});
    if (v.unitAt == UnitAt::AfterClass) b.constantUnit(kPercent);
    b.label(v.label);
    b.floatType();
    b.displayFormat(v.display);
    b.handling({HandlingRead});
}

// The frequency output's scaling factors that the flow families share (defined with the mass
// flow ones). Neither is valid while the scaling method is pulses per unit or units per
// pulse; the rate factor has that validity and the ladder's formats, the frequency factor
// neither.
extern const ValidityCondition kNotWhilePulsesOrUnits;
void frequencyFactor(VarBuild& b);
// The frequency factor of the families whose factor has the rate factor's validity.
inline void validFrequencyFactor(VarBuild& b) {
    b.validity(kNotWhilePulsesOrUnits);
    frequencyFactor(b);
}
void rateFactor(VarBuild& b, const FormatLadder& ladder);
// The pulses per unit and the units per pulse, each valid only while its scaling method is
// selected.
void pulsesPerUnit(VarBuild& b);
void unitsPerPulse(VarBuild& b);

// The standard members of the process variable collections, in the order every collection
// that has them gives them, with the descriptions that the first analog output's
// collections give them.
struct StandardMember {
    std::u16string_view name;
    Text description;
};
inline constexpr StandardMember kStandardMembers[] = {
    {u"DIGITAL_UNITS",
     u"Unit"
     u"|fr|Unité"
     u"|de|Phys.Einheit"},
    {u"DIGITAL_VALUE", u""},
    {u"DIGITAL_CUTOFF",
     u"Cutoff"
     u"|fr|Coupure"
     u"|de|Abschaltung"
     u"|kt|kaltutoohu"},
    {u"DAMPING_VALUE",
     u"Damp"
     u"|fr|Amort"
     u"|de|Dämpfung"
     u"|kt|dannpinngu"},
    {u"SENSOR_SERIAL_NUMBER",
     u"Snsr s/n"
     u"|fr|N° série capt"
     u"|de|Sensor Seriennr."
     u"|kt|sennsa- .b.S/N.e."},
    {u"SENSOR_UNITS",
     u"Snsr unit"
     u"|fr|Unité capt"
     u"|de|Sensoreinheit"
     u"|kt|sennsa-rimiltuto"},
    {u"UPPER_SENSOR_LIMIT",
     u"USL"
     u"|fr|MaxG"
     u"|de|Ob.Meßb.grenze"
     u"|kt|.b.USL.e."},
    {u"LOWER_SENSOR_LIMIT",
     u"LSL"
     u"|fr|MinG"
     u"|de|Unt.Meßb.grenze"
     u"|kt|.b.LSL.e."},
    {u"MINIMUM_SPAN",
     u"Min span"
     u"|fr|EMR mini"
     u"|de|Min.Meßspanne"
     u"|kt|saisyou supann"},
    {u"ANALOG_UNITS",
     u"AO unit"
     u"|fr|Unité SA"
     u"|de|Einheit AA"
     u"|kt|.b.AO .e.tanni"},
    {u"ANALOG_VALUE",
     u"AO"
     u"|fr|AO"
     u"|de|Analogausgang"
     u"|kt|.b.AO.e."},
    {u"ANALOG_DAMPING",
     u"AO added damp"
     u"|fr|Amort ajouté SA"
     u"|de|AA Zus.Dämpfung"
     u"|kt|.b.AO .e.tuika dannpinngu"},
    {u"UPPER_ENDPOINT_VALUE",
     u"AO hi end pt"
     u"|fr|Borne sup SA"
     u"|de|AA ob. Endpkt"
     u"|kt|.b.AO .e.haienndo poinnto"},
    {u"LOWER_ENDPOINT_VALUE",
     u"AO lo end pt"
     u"|fr|Borne inf SA"
     u"|de|AA unt. Endpkt."
     u"|kt|.b.AO .e.ro-enndo poinnto"},
    {u"UPPER_RANGE_VALUE",
     u"URV"
     u"|fr|VHE"
     u"|de|Meßende"
     u"|kt|.b.URV.e."},
    {u"LOWER_RANGE_VALUE",
     u"LRV"
     u"|fr|VBE"
     u"|de|Meßanfang"
     u"|kt|.b.LRV.e."},
    {u"RANGE_UNITS",
     u"Rnge unit"
     u"|fr|Unité échelle"
     u"|de|Einheit"
     u"|kt|rennzi tanni"},
    {u"PERCENT_RANGE",
     u"% rnge"
     u"|fr|% éch"
     u"|de|% Meßspanne"
     u"|kt|% rennzi"},
    {u"ALARM_CODE",
     u"AO Alrm typ"
     u"|fr|Type al SA"
     u"|de|An.ausg.Alarmtyp"
     u"|kt|.b.AO .e.ara-mutaipu"},
    {u"TRANSFER_FUNCTION",
     u"Xfer fnctn"
     u"|fr|Fonct tr"
     u"|de|Uebertr.funkt."
     u"|kt|dennsou taipu"},
    {u"AO1_CUTOFF",
     u"AO cutoff"
     u"|de|Schleichmenge Strom"
     u"|fr|coup bas débit SA"},
    {u"AO2_CUTOFF", u"AO2 cutoff"},
    {u"HZFREQ",
     u"Freq factr"
     u"|fr|Facteur fréq"
     u"|de|Frequenzfaktor"
     u"|kt|syuuhasuu fwakuta-"},
    {u"HZRATE",
     u"Rate factr"
     u"|fr|Facteur débit"
     u"|de|Fakt.Durchfl.rate"
     u"|kt|re-to fwakuta-"},
    {u"PULSES_UNIT",
     u"Pulses/Unit"
     u"|de|Impulse/Einheit"
     u"|fr|Nb impuls/unité"},
    {u"UNITS_PULSE",
     u"Units/Pulse"
     u"|de|Einheiten/Puls"
     u"|fr|Poids d'impulsion"},
};

// The description a standard member has by default.
constexpr Text standardDescription(std::u16string_view member) {
    const auto at = std::ranges::find(kStandardMembers, member, &StandardMember::name);
    if (at == std::end(kStandardMembers)) throw "no such member";
    return at->description;
}

// The second analog output's collections describe the digital units so.
inline constexpr Text kSvUnitsDescription =
    u"Unit"
    u"|fr|Unité phys"
    u"|de|Phys.Einheit"
    u"|kt|tanni";

// The collections that name no analog output cutoff of their own describe the first so.
inline constexpr Text kAo1CutoffDescription = u"AO1 cutoff";

// Where a collection describes a member otherwise.
struct OwnDescription {
    std::u16string_view member;
    Text description;
};

// The descriptions of the collections that name no analog output cutoff of their own, of the
// first and of the second output.
inline constexpr OwnDescription kNoCutoffDescriptions[] = {{u"AO1_CUTOFF", kAo1CutoffDescription}};
inline constexpr OwnDescription kNoCutoffSvDescriptions[] = {{u"DIGITAL_UNITS", kSvUnitsDescription},
                                                             {u"AO1_CUTOFF", kAo1CutoffDescription}};

// A collection's members: the standard members in their order, each naming the item at its
// position in `items` and left out where that is "" (and from the end of `items` on), each
// described as the standard does unless `own` describes it.
template <std::size_t Count>
constexpr std::array<CollectionMember, Count> standardMembers(std::span<const std::u16string_view> items,
                                                              std::span<const OwnDescription> own = {}) {
    std::array<CollectionMember, Count> members{};
    std::size_t n = 0;
    for (std::size_t i = 0; i < items.size() && i < std::size(kStandardMembers); ++i) {
        if (items[i].empty()) continue;
        const StandardMember& m = kStandardMembers[i];
        const auto mine = std::ranges::find(own, m.name, &OwnDescription::member);
        if (n == Count) throw "member count";
        members[n++] = {m.name, items[i], mine != own.end() ? mine->description : m.description};
    }
    if (n != Count) throw "member count";
    return members;
}

// The nine members through which the device-variable arrays reach a device variable that has
// no process variable family of its own: its units variable and its own variable, the sensor
// serial number, and placeholders for the rest, each described as the standard does.
constexpr std::array<CollectionMember, 9> shortVariableMembers(std::u16string_view units, std::u16string_view value) {
    const std::u16string_view items[] = {
        units,
        value,
        u"unknown_float",
        u"unknown_float",
        u"serial_number",
        u"unknown_units",
        u"unknown_float",
        u"unknown_float",
        u"unknown_float",
    };
    return standardMembers<9>(items);
}

// The nine members of a total's or an inventory's collection: its units variable and its
// value, and placeholders for what a total has none of.
constexpr std::array<CollectionMember, 9> totalMembers(std::u16string_view units, std::u16string_view value) {
    const std::u16string_view items[] = {
        units,
        value,
        u"unknown_float",
        u"unknown_float",
        u"unknown_serial_number",
        units,
        u"unknown_float",
        u"unknown_float",
        u"unknown_float",
    };
    return standardMembers<9>(items);
}

// A standard member that names another item than its base collection's.
struct MemberItem {
    std::u16string_view member;
    std::u16string_view item;
};

// The members of the second analog output's collection that name its own twins: its analog
// value, added damping, range values and percent of range.
constexpr std::array<MemberItem, 5> secondOutputItems(std::u16string_view analogValue, std::u16string_view damping,
                                                      std::u16string_view upperRange, std::u16string_view lowerRange,
                                                      std::u16string_view percentRange) {
    return {{{u"ANALOG_VALUE", analogValue},
             {u"ANALOG_DAMPING", damping},
             {u"UPPER_RANGE_VALUE", upperRange},
             {u"LOWER_RANGE_VALUE", lowerRange},
             {u"PERCENT_RANGE", percentRange}}};
}

// The items of a base collection, by standard member, with the changes made.
template <std::size_t N>
constexpr std::array<std::u16string_view, N> replaced(std::array<std::u16string_view, N> items,
                                                      std::span<const MemberItem> changes) {
    for (const MemberItem& change : changes) {
        const auto at = std::ranges::find(kStandardMembers, change.member, &StandardMember::name);
        if (at == std::end(kStandardMembers) || std::size_t(at - kStandardMembers) >= N) throw "no such member";
        items[at - kStandardMembers] = change.item;
    }
    return items;
}
template <std::size_t N>
constexpr std::array<std::u16string_view, N> replaced(const std::u16string_view (&base)[N],
                                                      std::span<const MemberItem> changes) {
    return replaced(std::to_array(base), changes);
}

}  // namespace process_variable
