// The gas standard volume switch, gas density, special unit settings, cutoff and unit
// selections: each its label (or class) first, class flag 8, its type, read and write but
// for the total unit.
#include <optional>
#include <span>

#include "items/recipes/enum_copy.h"
#include "items/variables/communication_discrete_io/communication_discrete_io.h"
#include "items/variables/gas_standard_volume/gas_standard_volume.h"
#include "items/variables/sensor_settings/sensor_settings.h"
#include "items/variables/volume_pressure_drive/volume_pressure_drive.h"

namespace gas_standard_volume {
namespace {

// kReadWrite is the default handling for both setting kinds below. Only the total unit selection
// takes kReadOnly.
constexpr HandlingFlag kReadWrite[] = {HandlingRead, HandlingWrite};
constexpr HandlingFlag kReadOnly[] = {HandlingRead};

// Selects which type call gasSetting makes.
enum class GasType { Enumerated, Float, Ascii };

// Label, class flag 8, the type, the constant unit where there is one, read and write.
struct GasSetting {
    Text label;
    GasType type;
    // Used only by GasType::Enumerated; an empty span otherwise.
    std::span<const EnumRow> rows = {};
    // Set only for the gas density; when empty, no unit call is made.
    std::optional<Text> unit = {};
};
// Calls the builder in a fixed order: label, class 8, type, the optional constant unit, then
// handling. Every gas setting ends up readable and writable. The Ascii case passes 8 along with
// TypeAscii.
void gasSetting(VarBuild& b, const GasSetting& v) {
    b.label(v.label);
    b.classes({8});
    switch (v.type) {
        case GasType::Enumerated:
            b.enumeration(v.rows);
            break;
        case GasType::Float:
            b.floatType();
            break;
        case GasType::Ascii:
            b.type(TypeAscii, 8);
            break;
    }
    if (v.unit) b.constantUnit(*v.unit);
    b.handling(kReadWrite);
}

// A unit selection: label and class flag 8 (the class first where the row says so), the rows
// copied from units_code, the handling.
struct UnitSelection {
    Text label;
    std::span<const LONG> codes;
    std::span<const HandlingFlag> handling = kReadWrite;
    // When true, the class is given before the label; only the base time selection sets it.
    bool classFirst = false;
};
// The two label calls are exclusive, so the label is set exactly once, either before or after the
// class. copiedEnumeration builds the rows by taking the listed codes from the units_code
// enumeration through the builder's kernel.
void unitSelection(VarBuild& b, const UnitSelection& v) {
    if (!v.classFirst) b.label(v.label);
    b.classes({8});
    if (v.classFirst) b.label(v.label);
    copiedEnumeration(b.kernel(), b, u"units_code", v.codes);
    b.handling(v.handling);
}

// Reuses the disabled/enabled rows from communication_discrete_io rather than defining its own.
constexpr GasSetting varEnable_GSV{
    u"Enable GSV"
    u"|de|Aktiv Gas Stand Vol"
    u"|fr|Activer mesurage vol de gaz aux cond de base",
    GasType::Enumerated, communication_discrete_io::kDisabledEnabledRows};
// The empty braces skip the rows so that the fourth field, the constant unit, can be set.
constexpr GasSetting varGas_Density{
    u"Gas Density"
    u"|de|Gas Dichte"
    u"|fr|Masse vol du gaz",
    GasType::Float,
    {},
    u"g/Cucm"
    u"|fr|g/cm3"
    u"|de|g/cm3"
    u"|kt|.b.g/cm3.e."};
constexpr GasSetting varSpecial_Units_Conversion_Number{
    u"Gas Vol flo conv factr"
    u"|de|Gas Vol Durchfl UmrechFakt"
    u"|fr|Fact conv Q vol gaz",
    GasType::Float};
constexpr GasSetting varSpecial_Units_Vol_Flow_String{
    u"Gas Vol flo text"
    u"|de|Gas Vol Durchfl Text"
    u"|fr|Symbole Q vol gaz",
    GasType::Ascii};
constexpr GasSetting varSpecial_Units_Vol_Total_String{
    u"Gas Vol totl text"
    u"|de|Gas Vol SumZähler Text "
    u"|fr|Symbole tot vol gaz",
    GasType::Ascii};
constexpr GasSetting varGas_Standard_Volume_Cutoff{
    u"Gas Vol flo Cutoff"
    u"|de|Gas Vol Durchfl Abschaltung"
    u"|fr|Seuil bas Q vol gaz",
    GasType::Float};

constexpr LONG kBaseVolumeUnitCodes[] = {40, 41, 42, 43, 46, 112, 166, 167, 168};

constexpr UnitSelection varGas_Standard_Volume_Flow_Unit{
    u"Gas Vol flo unit"
    u"|de|Gas Vol Durchfl Einheit"
    u"|fr|Unité Q vol gaz",
    volume_pressure_drive::kVolumeFlowUnitCodes};
// The only selection given kReadOnly.
constexpr UnitSelection varGas_Standard_Volume_Total_and_Inventory_Unit{
    u"Gas Vol flo tot inv unit"
    u"|de|Gas Vol Durchfl GesZähler Einheit"
    u"|fr|Unité tot gén vol gaz",
    kGasVolumeTotalUnitCodes, kReadOnly};
constexpr UnitSelection varSpecial_Units_Base_Volume_Flow_Units_Code{
    u"Base vol unit"
    u"|de| Grundeinheit Vol."
    u"|fr|Unt de base vol",
    kBaseVolumeUnitCodes};
// kReadWrite is passed explicitly only so that the fourth field, classFirst, can be set to true.
constexpr UnitSelection varSpecial_Units_Base_Volume_Time_Units_Code{
    u"Base vol time"
    u"|de|Zeitbasis Vol"
    u"|fr|Unt de temps vol",
    sensor_settings::kBaseTimeUnitCodes, kReadWrite, true};

// Every gas setting goes through gasSetting and every unit selection through unitSelection; each
// definition is bound to a name here.
constexpr shell::Binding<shell::VarBuilder> kVariables[] = {
    {u"varEnable_GSV", variableBuilder<gasSetting, varEnable_GSV>},
    {u"varGas_Density", variableBuilder<gasSetting, varGas_Density>},
    {u"varSpecial_Units_Conversion_Number", variableBuilder<gasSetting, varSpecial_Units_Conversion_Number>},
    {u"varSpecial_Units_Vol_Flow_String", variableBuilder<gasSetting, varSpecial_Units_Vol_Flow_String>},
    {u"varSpecial_Units_Vol_Total_String", variableBuilder<gasSetting, varSpecial_Units_Vol_Total_String>},
    {u"varGas_Standard_Volume_Cutoff", variableBuilder<gasSetting, varGas_Standard_Volume_Cutoff>},
    {u"varGas_Standard_Volume_Flow_Unit", variableBuilder<unitSelection, varGas_Standard_Volume_Flow_Unit>},
    {u"varGas_Standard_Volume_Total_and_Inventory_Unit",
     variableBuilder<unitSelection, varGas_Standard_Volume_Total_and_Inventory_Unit>},
    {u"varSpecial_Units_Base_Volume_Flow_Units_Code",
     variableBuilder<unitSelection, varSpecial_Units_Base_Volume_Flow_Units_Code>},
    {u"varSpecial_Units_Base_Volume_Time_Units_Code",
     variableBuilder<unitSelection, varSpecial_Units_Base_Volume_Time_Units_Code>},
};

}  // namespace

// This part has variables only, no collections.
constinit const items::SubsystemBindings kConfigurationPart{.variables = kVariables};

}  // namespace gas_standard_volume
