// Range values and analog output limits.
#include "items/variables/mass_flow_temperature/mass_flow_temperature.h"
#include "items/variables/process_variable.h"

using namespace mass_flow_temperature;
using namespace process_variable;

namespace mass_flow_temperature {
namespace {

// Settable shape with class flag 2 and no constant unit. Its help texts, kUpperRangeHelp and
// kLowerRangeHelp, are shared with temperature, and its format is the kMassFlowFormats ladder.
constexpr SettableFloat mass_flow_upper_range_value{kUpperRangeHelp,
                                                    2,
                                                    {},
                                                    u"Mass flo URV"
                                                    u"|fr|VHE déb masse"
                                                    u"|de|Meßende Masse"
                                                    u"|kt|situryou ryuuryou .b.URV.e.",
                                                    kMassFlowFormats};

constexpr SettableFloat mass_flow_lower_range_value{kLowerRangeHelp,
                                                    2,
                                                    {},
                                                    u"Mass flo LRV"
                                                    u"|fr|VBE déb masse"
                                                    u"|de|Meßanf.Masse"
                                                    u"|kt|situryou ryuuryou .b.LRV.e.",
                                                    kMassFlowFormats};

// Temperature range values use a fixed ".1f", the same format as temp_digital_value in
// process_values.cpp.
constexpr SettableFloat temp_upper_range_value{kUpperRangeHelp,
                                               2,
                                               {},
                                               u"Temp URV"
                                               u"|fr|VHE temp"
                                               u"|de|Meßende Temp."
                                               u"|kt|onndo .b.URV.e.",
                                               u".1f"};

constexpr SettableFloat temp_lower_range_value{kLowerRangeHelp,
                                               2,
                                               {},
                                               u"Temp LRV"
                                               u"|fr|VBE temp"
                                               u"|de|Meßanfang Temp."
                                               u"|kt|onndo .b.LRV.e.",
                                               u".1f"};

// The analog output limits come whole from kAnalogUpperLimit and kAnalogLowerLimit, so mass flow
// and temperature get the same read-only definitions. Each range value also has a _1 name bound to
// the same instantiation, giving eight range variables from four objects.
constexpr shell::Binding<shell::VarBuilder> kVariables[] = {
    {u"mass_flow_analog_upper_limit", variableBuilder<readOnlyFloat, kAnalogUpperLimit>},
    {u"mass_flow_analog_lower_limit", variableBuilder<readOnlyFloat, kAnalogLowerLimit>},
    {u"mass_flow_upper_range_value", variableBuilder<settableFloat, mass_flow_upper_range_value>},
    {u"mass_flow_upper_range_value_1", variableBuilder<settableFloat, mass_flow_upper_range_value>},
    {u"mass_flow_lower_range_value", variableBuilder<settableFloat, mass_flow_lower_range_value>},
    {u"mass_flow_lower_range_value_1", variableBuilder<settableFloat, mass_flow_lower_range_value>},
    {u"temp_analog_upper_limit", variableBuilder<readOnlyFloat, kAnalogUpperLimit>},
    {u"temp_analog_lower_limit", variableBuilder<readOnlyFloat, kAnalogLowerLimit>},
    {u"temp_upper_range_value", variableBuilder<settableFloat, temp_upper_range_value>},
    {u"temp_lower_range_value", variableBuilder<settableFloat, temp_lower_range_value>},
    {u"temp_upper_range_value_1", variableBuilder<settableFloat, temp_upper_range_value>},
    {u"temp_lower_range_value_1", variableBuilder<settableFloat, temp_lower_range_value>},
};

}  // namespace

// A variable bound in the table above joins the subsystem through this part, which kParts lists.
constinit const items::SubsystemBindings kRangesPart{.variables = kVariables};

}  // namespace mass_flow_temperature
