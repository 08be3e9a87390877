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

ComPtr<IDDVariable> VarAttrs_vol_flow_analog_value(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                   IDDVariable** Obj) {
    VarBuild b(Kernel, ComponentModel, Obj);
    analogValue(b,
                u"Vol flo anlog valu"
                u"|fr|Val ana débit vol"
                u"|de|Analogwert Vol."
                u"|kt|taiseki ryuuryou anarogusyuturyokuti");
    return b.result();
}

ComPtr<IDDVariable> VarAttrs_pres_analog_value(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                               IDDVariable** Obj) {
    VarBuild b(Kernel, ComponentModel, Obj);
    analogValue(b, kAoLabel);
    return b.result();
}

ComPtr<IDDVariable> VarAttrs_drive_analog_value(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                IDDVariable** Obj) {
    VarBuild b(Kernel, ComponentModel, Obj);
    analogValue(b, kAoLabel, u"6.2f");
    return b.result();
}

ComPtr<IDDVariable> VarAttrs_drive_analog_upper_limit(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                      IDDVariable** Obj) {
    VarBuild b(Kernel, ComponentModel, Obj);
    readOnlyFloat(b, kUpperEndpointHelp, 4, kUpperEndpointLabel, u"6.2f");
    return b.result();
}

ComPtr<IDDVariable> VarAttrs_drive_analog_lower_limit(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                      IDDVariable** Obj) {
    VarBuild b(Kernel, ComponentModel, Obj);
    readOnlyFloat(b, kLowerEndpointHelp, 4, kLowerEndpointLabel, u"6.2f");
    return b.result();
}

ComPtr<IDDVariable> VarAttrs_vol_flow_percent_range(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                    IDDVariable** Obj) {
    VarBuild b(Kernel, ComponentModel, Obj);
    percentRange(b,
                 u"Vol flo % rnge"
                 u"|fr|% éch déb vol"
                 u"|de|% Meßspanne Vol."
                 u"|kt|taiseki ryuuryou % rennzi",
                 UnitAt::AfterClass);
    return b.result();
}

ComPtr<IDDVariable> VarAttrs_pres_percent_range(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                IDDVariable** Obj) {
    VarBuild b(Kernel, ComponentModel, Obj);
    percentRange(b, kPercentLabel, UnitAt::AfterClass);
    return b.result();
}

ComPtr<IDDVariable> VarAttrs_drive_percent_range(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                 IDDVariable** Obj) {
    VarBuild b(Kernel, ComponentModel, Obj);
    percentRange(b, kPercentLabel, UnitAt::AfterClass, u"6.2f");
    return b.result();
}

ComPtr<IDDVariable> VarAttrs_vol_flow_upper_sensor_limit(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                         IDDVariable** Obj) {
    VarBuild b(Kernel, ComponentModel, Obj);
    readOnlyFloat(b, kUpperSensorLimitHelp, 0,
                  u"Vol flo URL"
                  u"|fr|LHE déb vol"
                  u"|de|Max.Meßsp.Vol.fl"
                  u"|kt|taiseki ryuuryou .b.URL.e.",
                  u"10.4f");
    return b.result();
}

ComPtr<IDDVariable> VarAttrs_vol_flow_lower_sensor_limit(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                         IDDVariable** Obj) {
    VarBuild b(Kernel, ComponentModel, Obj);
    readOnlyFloat(b, kLowerSensorLimitHelp, 0,
                  u"Vol flo LRL"
                  u"|fr|LBE déb vol"
                  u"|de|Min.Meßsp.Vol.fl"
                  u"|kt|taiseki ryuuryou .b.LRL.e.",
                  u"10.4f");
    return b.result();
}

ComPtr<IDDVariable> VarAttrs_vol_flow_minimum_span(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                   IDDVariable** Obj) {
    VarBuild b(Kernel, ComponentModel, Obj);
    readOnlyFloat(b, kMinimumSpanHelp, 0,
                  u"Vol flo min span"
                  u"|fr|EMR mini déb vol"
                  u"|de|Min.Meßsp.Vol.fl"
                  u"|kt|taiseki ryuuryou saisyou supann",
                  u"10.4f");
    return b.result();
}

ComPtr<IDDVariable> VarAttrs_pres_upper_sensor_limit(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                     IDDVariable** Obj) {
    VarBuild b(Kernel, ComponentModel, Obj);
    readOnlyFloat(b, kUpperSensorLimitHelp, 0,
                  u"USL"
                  u"|fr|MaxG"
                  u"|de|Ob.Meßb.grenze"
                  u"|kt|.b.USL.e.",
                  u"8.2f");
    return b.result();
}

ComPtr<IDDVariable> VarAttrs_pres_lower_sensor_limit(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                     IDDVariable** Obj) {
    VarBuild b(Kernel, ComponentModel, Obj);
    readOnlyFloat(b, kLowerSensorLimitHelp, 0,
                  u"LSL"
                  u"|fr|MinG"
                  u"|de|Unt.Meßb.grenze"
                  u"|kt|.b.LSL.e.",
                  u"8.2f");
    return b.result();
}

ComPtr<IDDVariable> VarAttrs_pres_minimum_span(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                               IDDVariable** Obj) {
    VarBuild b(Kernel, ComponentModel, Obj);
    readOnlyFloat(b, kMinimumSpanHelp, 0,
                  u"Min span"
                  u"|fr|EMR mini"
                  u"|de|Min.Meßspanne"
                  u"|kt|saisyou supann",
                  u"8.2f");
    return b.result();
}

ComPtr<IDDVariable> VarAttrs_vol_flow_upper_range_value(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                        IDDVariable** Obj) {
    VarBuild b(Kernel, ComponentModel, Obj);
    settableFloat(b, kUpperRangeHelp, 2, {},
                  u"Vol flo URV"
                  u"|fr|VHE déb vol"
                  u"|de|Meßende Vol.fluß"
                  u"|kt|taiseki ryuuryou .b.URV.e.",
                  kVolumeFlowFormats);
    return b.result();
}

ComPtr<IDDVariable> VarAttrs_vol_flow_lower_range_value(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                        IDDVariable** Obj) {
    VarBuild b(Kernel, ComponentModel, Obj);
    settableFloat(b, kLowerRangeHelp, 2, {},
                  u"Vol flo LRV"
                  u"|fr|VBE déb vol"
                  u"|de|Meßanf.Vol.fluß"
                  u"|kt|taiseki ryuuryou .b.LRV.e.",
                  kVolumeFlowFormats);
    return b.result();
}

ComPtr<IDDVariable> VarAttrs_pres_upper_range_value(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                    IDDVariable** Obj) {
    VarBuild b(Kernel, ComponentModel, Obj);
    settableFloat(b, kUpperRangeHelp, 2, {}, kUrvLabel, u".2f");
    return b.result();
}

ComPtr<IDDVariable> VarAttrs_pres_lower_range_value(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                    IDDVariable** Obj) {
    VarBuild b(Kernel, ComponentModel, Obj);
    settableFloat(b, kLowerRangeHelp, 2, {}, kLrvLabel, u".2f");
    return b.result();
}

ComPtr<IDDVariable> VarAttrs_drive_upper_range_value(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                     IDDVariable** Obj) {
    VarBuild b(Kernel, ComponentModel, Obj);
    settableFloat(b, kUpperRangeHelp, 2, {}, kUrvLabel, u"6.2f");
    return b.result();
}

ComPtr<IDDVariable> VarAttrs_drive_lower_range_value(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                     IDDVariable** Obj) {
    VarBuild b(Kernel, ComponentModel, Obj);
    settableFloat(b, kLowerRangeHelp, 2, {}, kLrvLabel, u"6.2f");
    return b.result();
}

ComPtr<IDDVariable> VarAttrs_vol_flow_hzfreq(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                             IDDVariable** Obj) {
    VarBuild b(Kernel, ComponentModel, Obj);
    b.validity(kNotWhilePulsesOrUnits);
    frequencyFactor(b);
    return b.result();
}

ComPtr<IDDVariable> VarAttrs_vol_flow_hzrate(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                             IDDVariable** Obj) {
    VarBuild b(Kernel, ComponentModel, Obj);
    rateFactor(b, kVolumeFlowFormats);
    return b.result();
}
