// The density process variable: units, digital value, cutoff, damping, sensor limits and
// span, and the values of both analog outputs.
#include "items/variables/density_mass_total/density_mass_total.h"
#include "items/variables/process_variable.h"

using namespace density_mass_total;
using namespace process_variable;

namespace density_mass_total {
namespace {

// The host sees the header's own row with code 90 alongside the twelve codes whose descriptions
// are copied from units_code.
constexpr DigitalUnits dens_digital_units{kDigitalUnitsHelp, kDensityUnitsLabel, kDensityUnitCodes, kDensityOwnRows};

// The decimals come from kDensityFormats, which reads the current dens_upper_sensor_limit, so they
// change when that limit changes.
constexpr DigitalValue dens_digital_value{
    u"Dens"
    u"|fr|Masse volumique"
    u"|de|Dichte",
    kDensityFormats};

// Bound as both dens_analog_value and dens_analog_value_1, so both outputs show this one label.
constexpr AnalogValue dens_analog_value{
    u"Dens anlog valu"
    u"|fr|Val ana m vol"
    u"|de|An.wert Dichte"
    u"|kt|mitudo anarogusyuturyokuti"};

// Shared by both outputs in the same way as the analog value.
constexpr PercentRange dens_percent_range{
    u"Dens % rnge"
    u"|fr|% éch m vol"
    u"|de|Dichte % Meßsp."
    u"|kt|mitudo % rennzi",
    UnitAt::BeforeClass};

// Shared by both outputs and formatted by the density ladder, so its decimals follow the digital
// value's.
constexpr SettableFloat dens_upper_range_value{kUpperRangeHelp,
                                               2,
                                               {},
                                               u"Dens URV"
                                               u"|fr|VHE masse vol"
                                               u"|de|Meßende Dichte"
                                               u"|kt|mitudo .b.URV.e.",
                                               kDensityFormats};

// The lower counterpart, with the same sharing and formatting as the upper range value.
constexpr SettableFloat dens_lower_range_value{kLowerRangeHelp,
                                               2,
                                               {},
                                               u"Dens LRV"
                                               u"|fr|VBE masse vol"
                                               u"|de|Meßanfang Dichte"
                                               u"|kt|mitudo .b.LRV.e.",
                                               kDensityFormats};

// The cutoff, damping, sensor limits and span come from the header; the analog limits and added
// damping come from process_variable. Each _1 entry reuses the first output's definition, so
// editing that definition changes both outputs. There are 19 bindings in all.
constexpr shell::Binding<shell::VarBuilder> kVariables[] = {
    {u"dens_digital_units", variableBuilder<digitalUnits, dens_digital_units>},
    {u"dens_digital_value", variableBuilder<digitalValue, dens_digital_value>},
    {u"dens_digital_cutoff", variableBuilder<settableFloat, dens_digital_cutoff>},
    {u"dens_upper_sensor_limit", variableBuilder<readOnlyFloat, dens_upper_sensor_limit>},
    {u"dens_digital_damping", variableBuilder<damping, dens_digital_damping>},
    {u"dens_lower_sensor_limit", variableBuilder<readOnlyFloat, dens_lower_sensor_limit>},
    {u"dens_minimum_span", variableBuilder<readOnlyFloat, dens_minimum_span>},
    {u"dens_analog_value", variableBuilder<analogValue, dens_analog_value>},
    {u"dens_percent_range", variableBuilder<percentRange, dens_percent_range>},
    {u"dens_upper_range_value", variableBuilder<settableFloat, dens_upper_range_value>},
    {u"dens_lower_range_value", variableBuilder<settableFloat, dens_lower_range_value>},
    {u"dens_analog_value_1", variableBuilder<analogValue, dens_analog_value>},
    {u"dens_percent_range_1", variableBuilder<percentRange, dens_percent_range>},
    {u"dens_upper_range_value_1", variableBuilder<settableFloat, dens_upper_range_value>},
    {u"dens_lower_range_value_1", variableBuilder<settableFloat, dens_lower_range_value>},
    {u"dens_analog_upper_limit", variableBuilder<readOnlyFloat, kAnalogUpperLimit>},
    {u"dens_analog_lower_limit", variableBuilder<readOnlyFloat, kAnalogLowerLimit>},
    {u"dens_additional_analog_damping", variableBuilder<damping, kAddedDamping>},
    {u"dens_additional_analog_damping_1", variableBuilder<damping, kAddedDamping>},
};

}  // namespace

// The density part of the subsystem, listed first in kParts.
constinit const items::SubsystemBindings kDensityPart{.variables = kVariables};

}  // namespace density_mass_total
