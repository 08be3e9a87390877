// The process values of mass flow and temperature: digital value, analog value and percent
// of range.
#include "items/recipes/variable.h"
#include "items/variables/mass_flow_temperature/mass_flow_temperature.h"
#include "items/variables/process_variable.h"

using namespace process_variable;

namespace mass_flow_temperature {
namespace {

// Label and format only. Mass flow shows the kMassFlowFormats ladder, while temperature below has
// a fixed ".1f", the format its range values also use.
constexpr DigitalValue mass_flow_digital_value{
    u"Mass flo"
    u"|fr|Débit massique"
    u"|de|Massefluß",
    kMassFlowFormats};

// An analog value takes just a label, and each one is bound under two names in the table below.
constexpr AnalogValue mass_flow_analog_value{
    u"Mass flo anlog valu"
    u"|fr|Val ana déb masse"
    u"|de|Anal.wert Masse"
    u"|kt|situryou ryuuryou anarogusyuturyokuti"};

constexpr PercentRange mass_flow_percent_range{
    u"Mass flo % rnge"
    u"|fr|% éch déb masse"
    u"|de|% Meßsp. Masse"
    u"|kt|situryou ryuuryou % rennzi",
    UnitAt::BeforeClass};

constexpr DigitalValue temp_digital_value{
    u"Temp"
    u"|fr|Température"
    u"|de|Temp.dig.Wert",
    u".1f"};

constexpr AnalogValue temp_analog_value{
    u"Temp anlog valu"
    u"|fr|Val ana temp"
    u"|de|Temp.Analogwert"
    u"|kt|onndo anarogusyuturyokuti"};

// The constant unit comes after the class flags here, where the mass flow one has it before.
constexpr PercentRange temp_percent_range{
    u"Temp % rnge"
    u"|fr|% éch temp"
    u"|de|Temp.% Meßspanne"
    u"|kt|onndo % rennzi",
    UnitAt::AfterClass};

// Each _1 name is bound to the same instantiation as its base name, so a pair always gets the same
// definition. Temperature's rows are in a different order from mass flow's, but each name still
// maps to its own kind of value.
constexpr shell::Binding<shell::VarBuilder> kVariables[] = {
    {u"mass_flow_digital_value", variableBuilder<digitalValue, mass_flow_digital_value>},
    {u"mass_flow_analog_value", variableBuilder<analogValue, mass_flow_analog_value>},
    {u"mass_flow_analog_value_1", variableBuilder<analogValue, mass_flow_analog_value>},
    {u"mass_flow_percent_range", variableBuilder<percentRange, mass_flow_percent_range>},
    {u"mass_flow_percent_range_1", variableBuilder<percentRange, mass_flow_percent_range>},
    {u"temp_digital_value", variableBuilder<digitalValue, temp_digital_value>},
    {u"temp_analog_value", variableBuilder<analogValue, temp_analog_value>},
    {u"temp_percent_range", variableBuilder<percentRange, temp_percent_range>},
    {u"temp_analog_value_1", variableBuilder<analogValue, temp_analog_value>},
    {u"temp_percent_range_1", variableBuilder<percentRange, temp_percent_range>},
};

}  // namespace

// The process values part, listed among the parts in kParts.
constinit const items::SubsystemBindings kProcessValuesPart{.variables = kVariables};

}  // namespace mass_flow_temperature
