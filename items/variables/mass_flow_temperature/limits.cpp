// Sensor limits, minimum spans, dampings and the mass flow cutoff.
#include "items/variables/mass_flow_temperature/mass_flow_temperature.h"
#include "items/variables/process_variable.h"

using namespace mass_flow_temperature;
using namespace process_variable;

namespace mass_flow_temperature {
namespace {

// Read-only shape with help, class flag 0, label and a fixed "8.2f". The help text is shared with
// the temperature limit of the same kind, so only the labels tell the two apart.
constexpr ReadOnlyFloat mass_flow_upper_sensor_limit{kUpperSensorLimitHelp, 0,
                                                     u"Mass flo URL"
                                                     u"|fr|LHE déb masse"
                                                     u"|de|Max.Meßsp. Masse"
                                                     u"|kt|situryou ryuuryou .b.URL.e.",
                                                     u"8.2f"};

constexpr ReadOnlyFloat mass_flow_lower_sensor_limit{kLowerSensorLimitHelp, 0,
                                                     u"Mass flo LRL"
                                                     u"|fr|LBE déb masse"
                                                     u"|de|Min.Meßsp. Masse"
                                                     u"|kt|situryou ryuuryou .b.LRL.e.",
                                                     u"8.2f"};

// The minimum spans share kMinimumSpanHelp the same way. All six read-only values here use "8.2f",
// even for temperature, whose range values in ranges.cpp use ".1f".
constexpr ReadOnlyFloat mass_flow_minimum_span{kMinimumSpanHelp, 0,
                                               u"Mass flo min span"
                                               u"|fr|EMR mini déb masse"
                                               u"|de|Min. Meßsp. Masse"
                                               u"|kt|situryou ryuuryou saisyou supann",
                                               u"8.2f"};

constexpr ReadOnlyFloat temp_upper_sensor_limit{kUpperSensorLimitHelp, 0,
                                                u"Temp URL"
                                                u"|fr|LHE temp"
                                                u"|de|Max.Meßsp.Temp."
                                                u"|kt|onndo .b.URL.e.",
                                                u"8.2f"};

constexpr ReadOnlyFloat temp_lower_sensor_limit{kLowerSensorLimitHelp, 0,
                                                u"Temp LRL"
                                                u"|fr|LBE temp"
                                                u"|de|Min.Meßsp.Temp."
                                                u"|kt|onndo .b.LRL.e.",
                                                u"8.2f"};

constexpr ReadOnlyFloat temp_minimum_span{kMinimumSpanHelp, 0,
                                          u"Temp min span"
                                          u"|fr|EMR mini temp"
                                          u"|de|Temp.min.Meßsp."
                                          u"|kt|onndo saisyou supann",
                                          u"8.2f"};

// Damping takes only help and a label. Mass flow's digital damping uses the shared kFlowDamping
// instead of an object of its own like this one.
constexpr Damping temp_digital_damping{kDigitalDampingHelp,
                                       u"Temp damp"
                                       u"|fr|Amort temp"
                                       u"|de|Dämpfgswert Temp"
                                       u"|kt|onndo dannpinngu"};

// Settable shape with class flag 0, no constant unit and the kMassFlowFormats ladder, the same
// ladder the mass flow range values and digital value use.
constexpr SettableFloat mass_flow_digital_cutoff{
    u"The mass flow rate below which the frequency/pulse output indicates zero flow, and below which totalizers "
    u"stop counting. Cutoffs can also be configured for the mA output(s) (the AO cutoffs). An AO cutoff is active "
    u"only if the process variable assigned to the output is mass flow or volume flow."
    u"|de|Der Massedurchfluss unterhalb dessen der Frequenz-/Impulsausgang Null Durchfluss anzeigt und die Zähler "
    u"nicht mehr zählen. Abschaltungen können ebenso für die mA Ausgänge konfiguriert werden (AO Abschaltungen). "
    u"Eine AO Abschaltung ist nur aktiv, wenn die dem Ausgang zugeordnete Prozessvariable der Masse- oder "
    u"Volumendurchfluss ist."
    u"|fr|Débit massique en dessous duquel  la sortie impulsions indique un débit nul et les totalisateurs "
    u"arrêtent de cumuler. Une coupure bas débit peut aussi être configurée sur les sorties analogiques. Le seuil "
    u"de coupure de la sortie mA n'est actif que si la grandeur affectée à la sortie est le débit massique ou "
    u"volumique.",
    0,
    {},
    u"Mass flo cutoff"
    u"|fr|Coupure déb masse"
    u"|de|Schleichm. Masse"
    u"|kt|situryou ryuuryou kaltutoohu",
    kMassFlowFormats};

// Each row pairs a name with a builder instantiated on a shape and its texts. Rows with the same
// instantiation get identical definitions: the four additional analog dampings all use
// kAddedDamping, and the two digital dampings differ only in their texts. A change to one object
// therefore changes every name bound to it.
constexpr shell::Binding<shell::VarBuilder> kVariables[] = {
    {u"mass_flow_digital_cutoff", variableBuilder<settableFloat, mass_flow_digital_cutoff>},
    {u"mass_flow_additional_analog_damping", variableBuilder<damping, kAddedDamping>},
    {u"mass_flow_additional_analog_damping_1", variableBuilder<damping, kAddedDamping>},
    {u"mass_flow_digital_damping", variableBuilder<damping, kFlowDamping>},
    {u"mass_flow_upper_sensor_limit", variableBuilder<readOnlyFloat, mass_flow_upper_sensor_limit>},
    {u"mass_flow_lower_sensor_limit", variableBuilder<readOnlyFloat, mass_flow_lower_sensor_limit>},
    {u"mass_flow_minimum_span", variableBuilder<readOnlyFloat, mass_flow_minimum_span>},
    {u"temp_additional_analog_damping", variableBuilder<damping, kAddedDamping>},
    {u"temp_additional_analog_damping_1", variableBuilder<damping, kAddedDamping>},
    {u"temp_upper_sensor_limit", variableBuilder<readOnlyFloat, temp_upper_sensor_limit>},
    {u"temp_digital_damping", variableBuilder<damping, temp_digital_damping>},
    {u"temp_lower_sensor_limit", variableBuilder<readOnlyFloat, temp_lower_sensor_limit>},
    {u"temp_minimum_span", variableBuilder<readOnlyFloat, temp_minimum_span>},
};

}  // namespace

// One of the seven parts in kParts; it gives variables only.
constinit const items::SubsystemBindings kLimitsPart{.variables = kVariables};

}  // namespace mass_flow_temperature
