// The density process variable: units, digital value, cutoff, damping, sensor limits and
// span, and the values of both analog outputs.
#include "items/variables/density_mass_total/density_mass_total.h"
#include "items/variables/process_variable.h"

using namespace density_mass_total;
using namespace process_variable;

namespace {

constexpr EnumRow kDensityOwnRows[] = {{kDensityOwnUnitCode,
                                        u"SGU"
                                        u"|fr|DENS",
                                        u""}};

}  // namespace

namespace density_mass_total {
namespace {

constexpr DigitalUnits dens_digital_units{kDigitalUnitsHelp,
                                          u"Dens unit"
                                          u"|fr|Unité m vol"
                                          u"|de|Einheit Dichte"
                                          u"|kt|mitudo tanni",
                                          kDensityUnitCodes, kDensityOwnRows};

constexpr DigitalValue dens_digital_value{
    u"Dens"
    u"|fr|Masse volumique"
    u"|de|Dichte",
    kDensityFormats};

}  // namespace

constexpr SettableFloat dens_digital_cutoff{
    u"The density below which the density indicates zero."
    u"|fr|Masse volumique en dessous de laquelle le transmetteur indique une masse volumique de 0."
    u"|de|Unterhalb dieses Dichtegrenzwerts wird der Durchfluss als null angezeigt und die Zähler "
    u"stoppen.",
    0,
    {},
    u"Dens Cutoff"
    u"|fr|Seuil coup. Mvol"
    u"|de|Dichteabbruch",
    kDensityFormats};

constexpr ReadOnlyFloat dens_upper_sensor_limit{kUpperSensorLimitHelp, 0,
                                                u"Dens URL"
                                                u"|fr|LHE masse vol"
                                                u"|de|Max.Meßsp.Dichte"
                                                u"|kt|mitudo .b.URL.e.",
                                                u"8.2f"};

constexpr Damping dens_digital_damping{kDigitalDampingHelp,
                                       u"Dens damp"
                                       u"|fr|Amort masse vol"
                                       u"|de|Dämpfgsw.Dichte"
                                       u"|kt|mitudo dannpinngu"};

constexpr ReadOnlyFloat dens_lower_sensor_limit{kLowerSensorLimitHelp, 0,
                                                u"Dens LRL"
                                                u"|fr|LBE masse vol"
                                                u"|de|Min.Meßsp.Dichte"
                                                u"|kt|mitudo .b.LRL.e.",
                                                u"8.2f"};

constexpr ReadOnlyFloat dens_minimum_span{kMinimumSpanHelp, 0,
                                          u"Dens min span"
                                          u"|fr|EMR mini masse vol"
                                          u"|de|Min.Meßsp.Dichte"
                                          u"|kt|mitudo saisyou supann",
                                          u"8.2f"};

namespace {

constexpr AnalogValue dens_analog_value{
    u"Dens anlog valu"
    u"|fr|Val ana m vol"
    u"|de|An.wert Dichte"
    u"|kt|mitudo anarogusyuturyokuti"};

constexpr PercentRange dens_percent_range{
    u"Dens % rnge"
    u"|fr|% éch m vol"
    u"|de|Dichte % Meßsp."
    u"|kt|mitudo % rennzi",
    UnitAt::BeforeClass};

constexpr SettableFloat dens_upper_range_value{kUpperRangeHelp,
                                               2,
                                               {},
                                               u"Dens URV"
                                               u"|fr|VHE masse vol"
                                               u"|de|Meßende Dichte"
                                               u"|kt|mitudo .b.URV.e.",
                                               kDensityFormats};

constexpr SettableFloat dens_lower_range_value{kLowerRangeHelp,
                                               2,
                                               {},
                                               u"Dens LRV"
                                               u"|fr|VBE masse vol"
                                               u"|de|Meßanfang Dichte"
                                               u"|kt|mitudo .b.LRV.e.",
                                               kDensityFormats};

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

constinit const items::SubsystemBindings kDensityPart{.variables = kVariables};

}  // namespace density_mass_total
