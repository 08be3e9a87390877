// The live zero flow, the board and meter temperatures with their unit, and the collections
// through which the device-variable arrays reach the two temperatures.
#include "items/variables/mass_flow_temperature/mass_flow_temperature.h"
#include "items/variables/process_variable.h"
#include "items/variables/sensor_settings/sensor_settings.h"

using process_variable::shortVariableMembers;

namespace sensor_settings {
namespace {

// The label of board_temp_brovan and the name of its collection. Device variable 51 in
// transmitter_arrays repeats the same text as its description.
constexpr Text kBoardTemperature =
    u"Board Temperature"
    u"|de|Board Temperatur"
    u"|fr|Temp. de la carte";
// The label of case_temp and the name of its collection; device variable 48 repeats it.
constexpr Text kMeterTemperature =
    u"Meter Temp: Vorrel-Series"
    u"|de|Gehäusetemp.: Vorrel-Serie"
    u"|fr|Temp boît. Série Vorrel";

// Pairs the unit variable with the value. Both collections name board_temp_units, so the two
// temperatures always share one unit.
constexpr auto kBoardTempMembers = shortVariableMembers(u"board_temp_units", u"board_temp_brovan");
constexpr auto kCaseTempMembers = shortVariableMembers(u"board_temp_units", u"case_temp");

}  // namespace

// The display format follows the mass flow sensor limit, as the mass flow does.
constinit const Diagnostic var_live_zero{
    u"This flow value is not effected by the flow cutoff and is damped at 8 seconds. It is to be used for "
    u"diagnostic purposes only and is not used in ANY flow calculations or totalization."
    u"|de|Dieser Durchflußwert ist unabhängig von der Schleichmengenabschaltung und wird in "
    u"8-Sekunden-Intervallen gedämpft. Er dient ausschließlich zu Diagnosezwecken und wird NICHT bei der "
    u"Berechnung des Durchflusses oder der Zählerstände verwendet."
    u"|fr|Affichage du débit instantané qui n'est pas affecté par la coupure bas débit et qui est amorti à 12,8 "
    u"secondes. Ne doit être utilisé que lors d'opérations de diagnostic et N'EST PAS pris en compte pour les "
    u"calculs de débit ou de totalisation.",
    std::nullopt,
    u"Live zero flow"
    u"|de|Durchfluß mit versetztem Nullpunkt"
    u"|fr|Débit sous seuil",
    kMassFlowFormats};
// Has no validity field, so it is valid for either sensor type; it is shown as "6.2f" with no
// constant unit.
constinit const Diagnostic board_temp_brovan{
    u"The board temperature of the core processor."
    u"|de|Temperatur des Int. Prozessorboards"
    u"|fr|Température de la carte du processeur principal",
    std::nullopt, kBoardTemperature, u"6.2f"};
// The trailing &kVorrelSensorOnly makes it valid only while sens_type_code equals SensorVorrel
// (1).
constinit const Diagnostic case_temp{
    u"The meter temperature of the Vorrel-Series sensor."
    u"|de|Die Gehäusetemperatur des Vorrel-Serie Sensors"
    u"|fr|Température du boîtier du capteur Série Vorrel",
    std::nullopt, kMeterTemperature, u"6.2f", &kVorrelSensorOnly};

// The device-variable arrays name board_temp_brovan_collection for code 51 and
// case_temp_collection for code 48, and reach the temperatures through these collections.
constinit const Collection board_temp_brovan_collection{kBoardTemperature, kBoardTempMembers};
constinit const Collection case_temp_collection{kMeterTemperature, kCaseTempMembers};

}  // namespace sensor_settings

namespace sensor_settings {
namespace {

// The temperature units that both temperatures are shown in, read only.
void board_temp_units(VarBuild& b) {
    // Read only, with the help kDigitalUnitsHelp and mass_flow_temperature's temperature unit
    // codes, so it offers the same rows as the process temperature's unit.
    process_variable::readOnlyUnits(b.kernel(), b, process_variable::kDigitalUnitsHelp,
                                    u"Temp unit"
                                    u"|fr|Unité temp"
                                    u"|de|Einh.Temperatur"
                                    u"|kt|onndo tanni",
                                    mass_flow_temperature::kTemperatureUnitCodes);
}

// Three entries use the header's diagnostic builder; board_temp_units is a plain function.
constexpr shell::Binding<shell::VarBuilder> kVariables[] = {
    {u"var_live_zero", variableBuilder<diagnostic, var_live_zero>},
    {u"board_temp_brovan", variableBuilder<diagnostic, board_temp_brovan>},
    {u"board_temp_units", variableBuilder<board_temp_units>},
    {u"case_temp", variableBuilder<diagnostic, case_temp>},
};

// Each collection is built from its constant through collectionBuilder.
constexpr shell::Binding<shell::CollectionBuilder> kCollections[] = {
    {u"board_temp_brovan_collection", collectionBuilder<board_temp_brovan_collection>},
    {u"case_temp_collection", collectionBuilder<case_temp_collection>},
};

}  // namespace

// This part has both variables and collections.
constinit const items::SubsystemBindings kTemperaturesPart{.variables = kVariables, .collections = kCollections};

}  // namespace sensor_settings
