// The analog output values, limits and dampings, the percents of range, the sensor limits
// and minimum spans, the range values and the frequency output scaling factors.
#include "items/variables/process_variable.h"
#include "items/variables/volume_pressure_drive/volume_pressure_drive.h"

using namespace process_variable;
using namespace volume_pressure_drive;

namespace {

// kAoLabel, kPercentLabel, kUrvLabel and kLrvLabel give the pressure and drive variables short
// shared labels, while each volume flow variable spells out a label of its own.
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

// Bound to both vol_flow_analog_value and vol_flow_analog_value_1 in kVariables, so the two names
// are built from one definition. The same sharing holds for every _1 analog value, percent of
// range and range value below: changing one definition changes both names.
constexpr AnalogValue vol_flow_analog_value{
    u"Vol flo anlog valu"
    u"|fr|Val ana débit vol"
    u"|de|Analogwert Vol."
    u"|kt|taiseki ryuuryou anarogusyuturyokuti"};

constexpr AnalogValue pres_analog_value{kAoLabel};

// Uses the same label as pres_analog_value and adds the u"6.2f" format that every drive definition
// in this file passes, whereas pres_analog_value passes no format at all.
constexpr AnalogValue drive_analog_value{kAoLabel, u"6.2f"};

// Drive has its own analog limits, with u"6.2f" and 4 as the second field. Vol flow and pressure
// instead bind kAnalogUpperLimit and kAnalogLowerLimit, which are not defined in this file.
constexpr ReadOnlyFloat drive_analog_upper_limit{kUpperEndpointHelp, 4, kUpperEndpointLabel, u"6.2f"};

constexpr ReadOnlyFloat drive_analog_lower_limit{kLowerEndpointHelp, 4, kLowerEndpointLabel, u"6.2f"};

// PercentRange takes a label, a UnitAt placement and an optional format. All three families use
// UnitAt::AfterClass, and only drive gives a format.
constexpr PercentRange vol_flow_percent_range{
    u"Vol flo % rnge"
    u"|fr|% éch déb vol"
    u"|de|% Meßspanne Vol."
    u"|kt|taiseki ryuuryou % rennzi",
    UnitAt::AfterClass};

constexpr PercentRange pres_percent_range{kPercentLabel, UnitAt::AfterClass};

constexpr PercentRange drive_percent_range{kPercentLabel, UnitAt::AfterClass, u"6.2f"};

// The three vol flow sensor-limit and minimum-span definitions share the u"10.4f" format and 0 as
// the second field, just as the three pressure ones below share u"8.2f" and 0.
constexpr ReadOnlyFloat vol_flow_upper_sensor_limit{kUpperSensorLimitHelp, 0,
                                                    u"Vol flo URL"
                                                    u"|fr|LHE déb vol"
                                                    u"|de|Max.Meßsp.Vol.fl"
                                                    u"|kt|taiseki ryuuryou .b.URL.e.",
                                                    u"10.4f"};

constexpr ReadOnlyFloat vol_flow_lower_sensor_limit{kLowerSensorLimitHelp, 0,
                                                    u"Vol flo LRL"
                                                    u"|fr|LBE déb vol"
                                                    u"|de|Min.Meßsp.Vol.fl"
                                                    u"|kt|taiseki ryuuryou .b.LRL.e.",
                                                    u"10.4f"};

constexpr ReadOnlyFloat vol_flow_minimum_span{kMinimumSpanHelp, 0,
                                              u"Vol flo min span"
                                              u"|fr|EMR mini déb vol"
                                              u"|de|Min.Meßsp.Vol.fl"
                                              u"|kt|taiseki ryuuryou saisyou supann",
                                              u"10.4f"};

// These three pressure definitions are also bound to the drive_upper_sensor_limit,
// drive_lower_sensor_limit and drive_minimum_span names. The drive entries therefore show the USL,
// LSL and Min span labels with u"8.2f", not the u"6.2f" of the other drive variables.
constexpr ReadOnlyFloat pres_upper_sensor_limit{kUpperSensorLimitHelp, 0,
                                                u"USL"
                                                u"|fr|MaxG"
                                                u"|de|Ob.Meßb.grenze"
                                                u"|kt|.b.USL.e.",
                                                u"8.2f"};

constexpr ReadOnlyFloat pres_lower_sensor_limit{kLowerSensorLimitHelp, 0,
                                                u"LSL"
                                                u"|fr|MinG"
                                                u"|de|Unt.Meßb.grenze"
                                                u"|kt|.b.LSL.e.",
                                                u"8.2f"};

constexpr ReadOnlyFloat pres_minimum_span{kMinimumSpanHelp, 0,
                                          u"Min span"
                                          u"|fr|EMR mini"
                                          u"|de|Min.Meßspanne"
                                          u"|kt|saisyou supann",
                                          u"8.2f"};

// Range values pass 2 as their second field, unlike the 0 used by the sensor limits and the volume
// flow cutoff, and they leave the third field empty.
constexpr SettableFloat vol_flow_upper_range_value{kUpperRangeHelp,
                                                   2,
                                                   {},
                                                   u"Vol flo URV"
                                                   u"|fr|VHE déb vol"
                                                   u"|de|Meßende Vol.fluß"
                                                   u"|kt|taiseki ryuuryou .b.URV.e.",
                                                   kVolumeFlowFormats};

constexpr SettableFloat vol_flow_lower_range_value{kLowerRangeHelp,
                                                   2,
                                                   {},
                                                   u"Vol flo LRV"
                                                   u"|fr|VBE déb vol"
                                                   u"|de|Meßanf.Vol.fluß"
                                                   u"|kt|taiseki ryuuryou .b.LRV.e.",
                                                   kVolumeFlowFormats};

// The pressure and drive range values share kUrvLabel and kLrvLabel and differ only in format:
// u".2f" for pressure against u"6.2f" for drive.
constexpr SettableFloat pres_upper_range_value{kUpperRangeHelp, 2, {}, kUrvLabel, u".2f"};

constexpr SettableFloat pres_lower_range_value{kLowerRangeHelp, 2, {}, kLrvLabel, u".2f"};

constexpr SettableFloat drive_upper_range_value{kUpperRangeHelp, 2, {}, kUrvLabel, u"6.2f"};

constexpr SettableFloat drive_lower_range_value{kLowerRangeHelp, 2, {}, kLrvLabel, u"6.2f"};

// Forty-five entries. hzfreq, p_u and u_p give variableBuilder only a build function, so
// everything they carry comes from that function. hzrate passes kVolumeFlowFormats, so the
// frequency rate uses the volume flow formats. The vol flow and pressure analog limits and the two
// vol flow dampings bind shared constants from outside this file rather than definitions made
// here.
constexpr shell::Binding<shell::VarBuilder> kVariables[] = {
    {u"vol_flow_hzfreq", variableBuilder<validFrequencyFactor>},
    {u"vol_flow_hzrate", variableBuilder<rateFactor, kVolumeFlowFormats>},
    {u"vol_flow_analog_value", variableBuilder<analogValue, vol_flow_analog_value>},
    {u"vol_flow_analog_value_1", variableBuilder<analogValue, vol_flow_analog_value>},
    {u"pres_analog_value", variableBuilder<analogValue, pres_analog_value>},
    {u"pres_analog_value_1", variableBuilder<analogValue, pres_analog_value>},
    {u"drive_analog_value", variableBuilder<analogValue, drive_analog_value>},
    {u"drive_analog_value_1", variableBuilder<analogValue, drive_analog_value>},
    {u"drive_analog_upper_limit", variableBuilder<readOnlyFloat, drive_analog_upper_limit>},
    {u"drive_analog_lower_limit", variableBuilder<readOnlyFloat, drive_analog_lower_limit>},
    {u"vol_flow_percent_range", variableBuilder<percentRange, vol_flow_percent_range>},
    {u"vol_flow_percent_range_1", variableBuilder<percentRange, vol_flow_percent_range>},
    {u"pres_percent_range", variableBuilder<percentRange, pres_percent_range>},
    {u"pres_percent_range_1", variableBuilder<percentRange, pres_percent_range>},
    {u"drive_percent_range", variableBuilder<percentRange, drive_percent_range>},
    {u"drive_percent_range_1", variableBuilder<percentRange, drive_percent_range>},
    {u"vol_flow_upper_sensor_limit", variableBuilder<readOnlyFloat, vol_flow_upper_sensor_limit>},
    {u"vol_flow_lower_sensor_limit", variableBuilder<readOnlyFloat, vol_flow_lower_sensor_limit>},
    {u"vol_flow_minimum_span", variableBuilder<readOnlyFloat, vol_flow_minimum_span>},
    {u"pres_upper_sensor_limit", variableBuilder<readOnlyFloat, pres_upper_sensor_limit>},
    {u"pres_lower_sensor_limit", variableBuilder<readOnlyFloat, pres_lower_sensor_limit>},
    {u"pres_minimum_span", variableBuilder<readOnlyFloat, pres_minimum_span>},
    {u"drive_upper_sensor_limit", variableBuilder<readOnlyFloat, pres_upper_sensor_limit>},
    {u"drive_lower_sensor_limit", variableBuilder<readOnlyFloat, pres_lower_sensor_limit>},
    {u"drive_minimum_span", variableBuilder<readOnlyFloat, pres_minimum_span>},
    {u"vol_flow_upper_range_value", variableBuilder<settableFloat, vol_flow_upper_range_value>},
    {u"vol_flow_lower_range_value", variableBuilder<settableFloat, vol_flow_lower_range_value>},
    {u"vol_flow_upper_range_value_1", variableBuilder<settableFloat, vol_flow_upper_range_value>},
    {u"vol_flow_lower_range_value_1", variableBuilder<settableFloat, vol_flow_lower_range_value>},
    {u"pres_upper_range_value", variableBuilder<settableFloat, pres_upper_range_value>},
    {u"pres_lower_range_value", variableBuilder<settableFloat, pres_lower_range_value>},
    {u"pres_upper_range_value_1", variableBuilder<settableFloat, pres_upper_range_value>},
    {u"pres_lower_range_value_1", variableBuilder<settableFloat, pres_lower_range_value>},
    {u"drive_upper_range_value", variableBuilder<settableFloat, drive_upper_range_value>},
    {u"drive_lower_range_value", variableBuilder<settableFloat, drive_lower_range_value>},
    {u"drive_upper_range_value_1", variableBuilder<settableFloat, drive_upper_range_value>},
    {u"drive_lower_range_value_1", variableBuilder<settableFloat, drive_lower_range_value>},
    {u"vol_flow_p_u", variableBuilder<pulsesPerUnit>},
    {u"vol_flow_u_p", variableBuilder<unitsPerPulse>},
    {u"vol_flow_analog_upper_limit", variableBuilder<readOnlyFloat, kAnalogUpperLimit>},
    {u"vol_flow_analog_lower_limit", variableBuilder<readOnlyFloat, kAnalogLowerLimit>},
    {u"vol_flow_additional_analog_damping", variableBuilder<damping, kAddedDamping>},
    {u"vol_flow_additional_analog_damping_1", variableBuilder<damping, kAddedDamping>},
    {u"pres_analog_upper_limit", variableBuilder<readOnlyFloat, kAnalogUpperLimit>},
    {u"pres_analog_lower_limit", variableBuilder<readOnlyFloat, kAnalogLowerLimit>},
};

}  // namespace

// Publishes the forty-five output bindings. Together with kDigitalValuesPart and kCollectionsPart,
// they cover every name in kBindings except the four digital_units variables.
constinit const items::SubsystemBindings kOutputsPart{.variables = kVariables};

}  // namespace volume_pressure_drive
