// The corrected values. The densities take their cutoff, damping, sensor limits and span from
// the density family's rows and their formats from its ladder; the volumes take theirs from
// the volume flow ladder and the flow damping.
#include "items/variables/api_corrected/api_corrected.h"
#include "items/variables/density_mass_total/density_mass_total.h"
#include "items/variables/process_variable.h"
#include "items/variables/volume_pressure_drive/volume_pressure_drive.h"

using namespace density_mass_total;
using namespace process_variable;
using volume_pressure_drive::kVolumeFlowFormats;

namespace api_corrected {
namespace {

// The density digital value takes the shared density label and the density family's display
// formats, kDensityFormats.
constexpr DigitalValue api_dens_digital_value{kDensityLabel, kDensityFormats};
// An analog value needs only a label. The _1 binding below reuses this same object.
constexpr AnalogValue api_dens_analog_value{kDensityLabel};
// The corrected volume flow borrows its formats, kVolumeFlowFormats, from volume_pressure_drive.
constexpr DigitalValue api_vol_flow_digital_value{kVolumeFlowLabel, kVolumeFlowFormats};
constexpr AnalogValue api_vol_flow_analog_value{kVolumeFlowLabel};
// Both totals display with the volume flow formats, not formats of their own.
constexpr DigitalValue api_vtot_digital_value{kVolumeTotalLabel, kVolumeFlowFormats};
constexpr DigitalValue api_vinv_digital_value{kVolumeInventoryLabel, kVolumeFlowFormats};
constexpr DigitalValue api_avg_dens_digital_value{kAverageDensityLabel, kDensityFormats};
constexpr AnalogValue api_avg_dens_analog_value{kAverageDensityLabel};
// The average temperature uses a fixed ".1f" format instead of a format ladder.
constexpr DigitalValue api_avg_temp_digital_value{kAverageTemperatureLabel, u".1f"};
constexpr AnalogValue api_avg_temp_value{kAverageTemperatureLabel};
// This label is written inline and differs from the collection's "External Temperature" label. The
// format is ".2f".
constexpr DigitalValue ext_temp_digital_value{
    u"Temp"
    u"|fr|Température"
    u"|de|Temp.dig.Wert",
    u".2f"};

// The correction factor: read only, yet with an edit format of its own.
constexpr EditedValue api_ctl{
    u"This parameter displays the Correction of Temperature on a Liquid."
    u"|fr|Ce paramètre affiche la Correction de Température sur un Liquide."
    u"|de|Dieser Parameter zeigt die Temperaturkorrektur bei einer Flüssigkeit.",
    kCtlLabel, u"5.4f"};

// Each row binds an item name to a builder made from a recipe function and a definition. The _1
// names reuse their first output's definition, so both outputs share a label. The cutoff, damping,
// sensor limits and span of both the corrected and the average density bind the density family's
// own definitions. The volume flow's damping binds kFlowDamping. The collections also refer to
// vol_flow_ and temp_ items, which are not bound in this table.
constexpr shell::Binding<shell::VarBuilder> kVariables[] = {
    {u"api_dens_digital_value", variableBuilder<digitalValue, api_dens_digital_value>},
    {u"api_dens_analog_value", variableBuilder<analogValue, api_dens_analog_value>},
    {u"api_dens_analog_value_1", variableBuilder<analogValue, api_dens_analog_value>},
    {u"api_dens_digital_cutoff", variableBuilder<settableFloat, dens_digital_cutoff>},
    {u"api_dens_digital_damping", variableBuilder<damping, dens_digital_damping>},
    {u"api_dens_upper_sensor_limit", variableBuilder<readOnlyFloat, dens_upper_sensor_limit>},
    {u"api_dens_lower_sensor_limit", variableBuilder<readOnlyFloat, dens_lower_sensor_limit>},
    {u"api_dens_minimum_span", variableBuilder<readOnlyFloat, dens_minimum_span>},
    {u"api_vol_flow_digital_value", variableBuilder<digitalValue, api_vol_flow_digital_value>},
    {u"api_vol_flow_analog_value", variableBuilder<analogValue, api_vol_flow_analog_value>},
    {u"api_vol_flow_analog_value_1", variableBuilder<analogValue, api_vol_flow_analog_value>},
    {u"api_volume_flow_digital_damping", variableBuilder<damping, kFlowDamping>},
    {u"api_vtot_digital_value", variableBuilder<digitalValue, api_vtot_digital_value>},
    {u"api_vinv_digital_value", variableBuilder<digitalValue, api_vinv_digital_value>},
    {u"api_avg_dens_digital_value", variableBuilder<digitalValue, api_avg_dens_digital_value>},
    {u"api_avg_dens_analog_value", variableBuilder<analogValue, api_avg_dens_analog_value>},
    {u"api_avg_dens_analog_value_1", variableBuilder<analogValue, api_avg_dens_analog_value>},
    {u"api_avg_dens_digital_cutoff", variableBuilder<settableFloat, dens_digital_cutoff>},
    {u"api_avg_dens_digital_damping", variableBuilder<damping, dens_digital_damping>},
    {u"api_avg_dens_upper_sensor_limit", variableBuilder<readOnlyFloat, dens_upper_sensor_limit>},
    {u"api_avg_dens_lower_sensor_limit", variableBuilder<readOnlyFloat, dens_lower_sensor_limit>},
    {u"api_avg_dens_minimum_span", variableBuilder<readOnlyFloat, dens_minimum_span>},
    {u"api_avg_temp_digital_value", variableBuilder<digitalValue, api_avg_temp_digital_value>},
    {u"api_avg_temp_value", variableBuilder<analogValue, api_avg_temp_value>},
    {u"api_avg_temp_value_1", variableBuilder<analogValue, api_avg_temp_value>},
    {u"api_ctl", variableBuilder<editedValue, api_ctl>},
    {u"ext_temp_digital_value", variableBuilder<digitalValue, ext_temp_digital_value>},
};

}  // namespace

// This part holds variables only; the collections come from kCollectionsPart.
constinit const items::SubsystemBindings kVariablesPart{.variables = kVariables};

}  // namespace api_corrected
