// The analog output values, limits and dampings, the percents of range, the sensor limits
// and minimum spans, the range values and the frequency output scaling factors.
#include "items/variables/process_variable.h"
#include "items/variables/volume_pressure_drive/volume_pressure_drive.h"

using namespace process_variable;
using namespace volume_pressure_drive;

namespace {

constexpr Text kAoLabel =
    u"AO"
    u"|fr|AO"
    u"|de|Analogausgang"
    u"|kt|.b.AO.e.";
constexpr Text kPercentLabel =
    u"% rnge"
    u"|fr|% éch"
    u"|de|% Meßspanne"
    u"|kt|% rennzi";
constexpr Text kUrvLabel =
    u"URV"
    u"|fr|VHE"
    u"|de|Meßende"
    u"|kt|.b.URV.e.";
constexpr Text kLrvLabel =
    u"LRV"
    u"|fr|VBE"
    u"|de|Meßanfang"
    u"|kt|.b.LRV.e.";

}  // namespace

namespace volume_pressure_drive {
namespace {

void vol_flow_analog_value(VarBuild& b) {
    analogValue(b,
                u"Vol flo anlog valu"
                u"|fr|Val ana débit vol"
                u"|de|Analogwert Vol."
                u"|kt|taiseki ryuuryou anarogusyuturyokuti");
}

void pres_analog_value(VarBuild& b) { analogValue(b, kAoLabel); }

void drive_analog_value(VarBuild& b) { analogValue(b, kAoLabel, u"6.2f"); }

void drive_analog_upper_limit(VarBuild& b) { readOnlyFloat(b, kUpperEndpointHelp, 4, kUpperEndpointLabel, u"6.2f"); }

void drive_analog_lower_limit(VarBuild& b) { readOnlyFloat(b, kLowerEndpointHelp, 4, kLowerEndpointLabel, u"6.2f"); }

void vol_flow_percent_range(VarBuild& b) {
    percentRange(b,
                 u"Vol flo % rnge"
                 u"|fr|% éch déb vol"
                 u"|de|% Meßspanne Vol."
                 u"|kt|taiseki ryuuryou % rennzi",
                 UnitAt::AfterClass);
}

void pres_percent_range(VarBuild& b) { percentRange(b, kPercentLabel, UnitAt::AfterClass); }

void drive_percent_range(VarBuild& b) { percentRange(b, kPercentLabel, UnitAt::AfterClass, u"6.2f"); }

void vol_flow_upper_sensor_limit(VarBuild& b) {
    readOnlyFloat(b, kUpperSensorLimitHelp, 0,
                  u"Vol flo URL"
                  u"|fr|LHE déb vol"
                  u"|de|Max.Meßsp.Vol.fl"
                  u"|kt|taiseki ryuuryou .b.URL.e.",
                  u"10.4f");
}

void vol_flow_lower_sensor_limit(VarBuild& b) {
    readOnlyFloat(b, kLowerSensorLimitHelp, 0,
                  u"Vol flo LRL"
                  u"|fr|LBE déb vol"
                  u"|de|Min.Meßsp.Vol.fl"
                  u"|kt|taiseki ryuuryou .b.LRL.e.",
                  u"10.4f");
}

void vol_flow_minimum_span(VarBuild& b) {
    readOnlyFloat(b, kMinimumSpanHelp, 0,
                  u"Vol flo min span"
                  u"|fr|EMR mini déb vol"
                  u"|de|Min.Meßsp.Vol.fl"
                  u"|kt|taiseki ryuuryou saisyou supann",
                  u"10.4f");
}

void pres_upper_sensor_limit(VarBuild& b) {
    readOnlyFloat(b, kUpperSensorLimitHelp, 0,
                  u"USL"
                  u"|fr|MaxG"
                  u"|de|Ob.Meßb.grenze"
                  u"|kt|.b.USL.e.",
                  u"8.2f");
}

void pres_lower_sensor_limit(VarBuild& b) {
    readOnlyFloat(b, kLowerSensorLimitHelp, 0,
                  u"LSL"
                  u"|fr|MinG"
                  u"|de|Unt.Meßb.grenze"
                  u"|kt|.b.LSL.e.",
                  u"8.2f");
}

void pres_minimum_span(VarBuild& b) {
    readOnlyFloat(b, kMinimumSpanHelp, 0,
                  u"Min span"
                  u"|fr|EMR mini"
                  u"|de|Min.Meßspanne"
                  u"|kt|saisyou supann",
                  u"8.2f");
}

void vol_flow_upper_range_value(VarBuild& b) {
    settableFloat(b, kUpperRangeHelp, 2, {},
                  u"Vol flo URV"
                  u"|fr|VHE déb vol"
                  u"|de|Meßende Vol.fluß"
                  u"|kt|taiseki ryuuryou .b.URV.e.",
                  kVolumeFlowFormats);
}

void vol_flow_lower_range_value(VarBuild& b) {
    settableFloat(b, kLowerRangeHelp, 2, {},
                  u"Vol flo LRV"
                  u"|fr|VBE déb vol"
                  u"|de|Meßanf.Vol.fluß"
                  u"|kt|taiseki ryuuryou .b.LRV.e.",
                  kVolumeFlowFormats);
}

void pres_upper_range_value(VarBuild& b) { settableFloat(b, kUpperRangeHelp, 2, {}, kUrvLabel, u".2f"); }

void pres_lower_range_value(VarBuild& b) { settableFloat(b, kLowerRangeHelp, 2, {}, kLrvLabel, u".2f"); }

void drive_upper_range_value(VarBuild& b) { settableFloat(b, kUpperRangeHelp, 2, {}, kUrvLabel, u"6.2f"); }

void drive_lower_range_value(VarBuild& b) { settableFloat(b, kLowerRangeHelp, 2, {}, kLrvLabel, u"6.2f"); }

void vol_flow_hzfreq(VarBuild& b) {
    b.validity(kNotWhilePulsesOrUnits);
    frequencyFactor(b);
}

constexpr shell::Binding<shell::VarBuilder> kVariables[] = {
    {u"vol_flow_hzfreq", variableBuilder<vol_flow_hzfreq>},
    {u"vol_flow_hzrate", variableBuilder<rateFactor, kVolumeFlowFormats>},
    {u"vol_flow_analog_value", variableBuilder<vol_flow_analog_value>},
    {u"vol_flow_analog_value_1", variableBuilder<vol_flow_analog_value>},
    {u"pres_analog_value", variableBuilder<pres_analog_value>},
    {u"pres_analog_value_1", variableBuilder<pres_analog_value>},
    {u"drive_analog_value", variableBuilder<drive_analog_value>},
    {u"drive_analog_value_1", variableBuilder<drive_analog_value>},
    {u"drive_analog_upper_limit", variableBuilder<drive_analog_upper_limit>},
    {u"drive_analog_lower_limit", variableBuilder<drive_analog_lower_limit>},
    {u"vol_flow_percent_range", variableBuilder<vol_flow_percent_range>},
    {u"vol_flow_percent_range_1", variableBuilder<vol_flow_percent_range>},
    {u"pres_percent_range", variableBuilder<pres_percent_range>},
    {u"pres_percent_range_1", variableBuilder<pres_percent_range>},
    {u"drive_percent_range", variableBuilder<drive_percent_range>},
    {u"drive_percent_range_1", variableBuilder<drive_percent_range>},
    {u"vol_flow_upper_sensor_limit", variableBuilder<vol_flow_upper_sensor_limit>},
    {u"vol_flow_lower_sensor_limit", variableBuilder<vol_flow_lower_sensor_limit>},
    {u"vol_flow_minimum_span", variableBuilder<vol_flow_minimum_span>},
    {u"pres_upper_sensor_limit", variableBuilder<pres_upper_sensor_limit>},
    {u"pres_lower_sensor_limit", variableBuilder<pres_lower_sensor_limit>},
    {u"pres_minimum_span", variableBuilder<pres_minimum_span>},
    {u"drive_upper_sensor_limit", variableBuilder<pres_upper_sensor_limit>},
    {u"drive_lower_sensor_limit", variableBuilder<pres_lower_sensor_limit>},
    {u"drive_minimum_span", variableBuilder<pres_minimum_span>},
    {u"vol_flow_upper_range_value", variableBuilder<vol_flow_upper_range_value>},
    {u"vol_flow_lower_range_value", variableBuilder<vol_flow_lower_range_value>},
    {u"vol_flow_upper_range_value_1", variableBuilder<vol_flow_upper_range_value>},
    {u"vol_flow_lower_range_value_1", variableBuilder<vol_flow_lower_range_value>},
    {u"pres_upper_range_value", variableBuilder<pres_upper_range_value>},
    {u"pres_lower_range_value", variableBuilder<pres_lower_range_value>},
    {u"pres_upper_range_value_1", variableBuilder<pres_upper_range_value>},
    {u"pres_lower_range_value_1", variableBuilder<pres_lower_range_value>},
    {u"drive_upper_range_value", variableBuilder<drive_upper_range_value>},
    {u"drive_lower_range_value", variableBuilder<drive_lower_range_value>},
    {u"drive_upper_range_value_1", variableBuilder<drive_upper_range_value>},
    {u"drive_lower_range_value_1", variableBuilder<drive_lower_range_value>},
    {u"vol_flow_p_u", variableBuilder<pulsesPerUnit>},
    {u"vol_flow_u_p", variableBuilder<unitsPerPulse>},
    {u"vol_flow_analog_upper_limit", variableBuilder<analogUpperLimit>},
    {u"vol_flow_analog_lower_limit", variableBuilder<analogLowerLimit>},
    {u"vol_flow_additional_analog_damping", variableBuilder<addedDamping>},
    {u"vol_flow_additional_analog_damping_1", variableBuilder<addedDamping>},
    {u"pres_analog_upper_limit", variableBuilder<analogUpperLimit>},
    {u"pres_analog_lower_limit", variableBuilder<analogLowerLimit>},
};

}  // namespace

constinit const items::SubsystemBindings kOutputsPart{.variables = kVariables};

}  // namespace volume_pressure_drive
