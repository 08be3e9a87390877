// The sensor that the transmitter is connected to: its flange, liner and tube materials, its
// model and its type, on which the validity of the type-dependent calibration items rests.
// The material lists copy their texts from material_code, each adding one of its own.
#include "items/recipes/enum_copy.h"
#include "items/variables/process_variable.h"
#include "items/variables/sensor_settings/sensor_settings.h"

using namespace process_variable;

namespace {

// The codes keep the device's numbering, so they have gaps, such as 3, 4 and 6. Codes 251 to 253
// match the none, unknown and special codes that the material lists below also copy.
constexpr EnumRow kZdvFlangeTypeRows[] = {
    {0,
     u"ANSI 150"
     u"|de|ANSI 150"
     u"|kt|.b.ANSI 150.e.",
     u""},
    {1,
     u"ANSI 300"
     u"|de|ANSI 300"
     u"|kt|.b.ANSI 300.e.",
     u""},
    {2,
     u"ANSI 600"
     u"|de|ANSI 600"
     u"|kt|.b.ANSI 600.e.",
     u""},
    {5,
     u"PN40"
     u"|de|PN 40"
     u"|kt|.b.PN40.e.",
     u""},
    {7,
     u"JIS 10K"
     u"|de|JIS 10K"
     u"|kt|.b.JIS 10K.e.",
     u""},
    {8,
     u"JIS 20K"
     u"|de|JIS 20K"
     u"|kt|.b.JIS 20K.e.",
     u""},
    {9,
     u"ANSI 900"
     u"|de|ANSI 900"
     u"|kt|.b.ANSI 900.e.",
     u""},
    {10,
     u"Sanitary clamp fitting"
     u"|fr|Raccord sanitaire"
     u"|de|Clamp-Anschluß"
     u"|kt|sanitari kurannpu fwiltuthinngu",
     u""},
    {11,
     u"Union"
     u"|fr|Racc union"
     u"|de|Union"
     u"|kt|yunionn",
     u""},
    {12,
     u"PN100"
     u"|de|PN 100"
     u"|kt|.b.PN100.e.",
     u""},
    {251,
     u"None"
     u"|fr|Néant"
     u"|de|Kein"
     u"|kt|nasi",
     u""},
    {252,
     u"Unknown"
     u"|fr|Inconnu"
     u"|de|Unbekannt"
     u"|kt|mikakuninn",
     u""},
    {253,
     u"Spcl"
     u"|fr|Spécial"
     u"|de|Sonder"
     u"|kt|supesyaru",
     u""},
};
// A material list: help, class 8, label, rows copied from material_code and one of its own,
// read and write.
void materialList(IKernel* kernel, VarBuild& b, Text help, Text label, std::span<const TableRow> rows) {
    b.help(help);
    b.classes({8});
    b.label(label);
    // copiedEnumeration takes its texts from material_code, and it is given the kernel to reach
    // that enumeration. A row that carries its own text supplies that text instead.
    copiedEnumeration(kernel, b, u"material_code", rows);
    b.handling({HandlingRead, HandlingWrite});
}

// Codes 10, 16 and 251 to 253 are copied. Code 11 has its own text and is the liner list's added
// entry.
constexpr TableRow kLinerMaterialRows[] = {{10}, {11, u"Halar"}, {16}, {251}, {252}, {253}};
// Code 50 is listed last, after 252 and 253, and is the only row with its own text in the sensor
// list.
constexpr TableRow kSensorMaterialRows[] = {{3}, {4}, {5}, {6}, {19}, {23}, {252}, {253}, {50, u"304 Stainless Steel"}};
// Two sensor types, 0 and 1. The file's header says the validity of the type-dependent calibration
// items depends on this item.
constexpr EnumRow kSensTypeCodeRows[] = {
    {0,
     u"Other"
     u"|de|Andere"
     u"|fr|Autre",
     u""},
    {1,
     u"Vorrel-Series"
     u"|de|Vorrel-Serie"
     u"|fr|Série Vorrel",
     u""},
};

}  // namespace

namespace sensor_settings {
namespace {

// Unlike the material lists, the flange rows belong to this file and are not copied from
// material_code.
void zdv_flange_type(VarBuild& b) {
    ownEnumeration(b,
                   u"Configuration information identifying the flange material used with the sensor. Informational "
                   u"purposes only - does not affect flowmeter operation."
                   u"|de|Eingabe des verwendeten Flanschtypes. Hat auf die Messung keinen Einfluss. Dient nur zu "
                   u"Informationszwecken."
                   u"|fr|Description du type de bride utilisé sur le capteur, donnée à titre d'information; ce "
                   u"paramètre n'affecte pas le fonctionnement du débitmètre.",
                   8, {},
                   u"Flange"
                   u"|de|Flansch"
                   u"|fr|Brides",
                   kZdvFlangeTypeRows, {HandlingRead, HandlingWrite});
}

// The kernel is passed from the builder so that materialList can copy the rows.
void liner_matl(VarBuild& b) {
    materialList(
        b.kernel(), b,
        u"Configuration information identifying any liner material used with the sensor. Informational purposes only - "
        u"does not affect flowmeter operation."
        u"|de|Eingabe des verwendeten Liner-Materials. Hat auf die Messung keinen Einfluss. Dient nur zu "
        u"Informationszwecken."
        u"|fr|Description du matériau de revêtement interne des tubes du capteur, donnée à titre d'information; ce "
        u"paramètre n'affecte pas le fonctionnement du débitmètre.",
        u"Liner matl"
        u"|fr|Matière revêtement"
        u"|de|Werkst.Beschicht."
        u"|kt|raininngu zaisitu",
        kLinerMaterialRows);
}

// A free text, not an enumeration, so the model can be any entry that fits the packed ASCII size
// of 16.
void sensor_model(VarBuild& b) {
    b.help(
        u"Configuration information identifying the sensor model installed. Informational purposes only - does not "
        u"affect flowmeter operation."
        u"|de|Eingabe des verwendeten Sensormodells. Hat auf die Messung keinen Einfluss. Dient nur zu "
        u"Informationszwecken."
        u"|fr|Description du modèle de capteur utilisé, donnée à titre d'information; ce paramètre n'affecte pas le "
        u"fonctionnement du débitmètre.");
    b.classes({8});
    b.label(
        u"Snsr model"
        u"|fr|Type capteur"
        u"|de|Sensor Typ"
        u"|kt|sennsa-moderu");
    b.type(TypePackedAscii, 16);
    b.handling({HandlingRead, HandlingWrite});
}

// Built the same way as liner_matl, but with kSensorMaterialRows.
void sensor_matl(VarBuild& b) {
    materialList(
        b.kernel(), b,
        u"Configuration information identifying the material of which the sensor is constructed. Informational "
        u"purposes only - does not affect flowmeter operation."
        u"|de|Eingabe des verwendeten Sensormaterials. Hat auf die Messung keinen Einfluss. Dient nur zu "
        u"Informationszwecken."
        u"|fr|Description du matériau des tubes du capteur, donnée à titre d'information; ce paramètre n'affecte pas "
        u"le fonctionnement du débitmètre.",
        u"Snsr matl"
        u"|fr|Matière capteur"
        u"|de|Sensor Werkstoff"
        u"|kt|sennsa- zaisitu",
        kSensorMaterialRows);
}

// This item uses 0 where the other items in this file use 8, and it takes an empty unit. Its
// binding name must stay as it is, because the type-dependent validity rests on it.
void sens_type_code(VarBuild& b) {
    ownEnumeration(b,
                   u"This parameter indicates which type of sensor is being used for process measurement."
                   u"|de|Dieser Parameter zeigt an welcher Sensor zur Messung im Prozess verwendet wird."
                   u"|fr|Ce paramètre spécifie le type de capteur qui est utilisé pour les mesures.",
                   0, u"",
                   u"Sensor Type"
                   u"|de|Sensor Typ"
                   u"|fr|Type capteur",
                   kSensTypeCodeRows, {HandlingRead, HandlingWrite});
}

// There are five bindings, one for each builder function above.
constexpr shell::Binding<shell::VarBuilder> kVariables[] = {
    {u"zdv_flange_type", variableBuilder<zdv_flange_type>}, {u"liner_matl", variableBuilder<liner_matl>},
    {u"sensor_model", variableBuilder<sensor_model>},       {u"sensor_matl", variableBuilder<sensor_matl>},
    {u"sens_type_code", variableBuilder<sens_type_code>},
};

}  // namespace

// This part binds only variables. The material_code enumeration it copies from is not bound here.
constinit const items::SubsystemBindings kSensorIdentificationPart{.variables = kVariables};

}  // namespace sensor_settings
