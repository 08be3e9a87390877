// The process values of mass flow and temperature: digital value, analog value and percent
// of range.
#include "items/recipes/variable.h"
#include "items/variables/mass_flow_temperature/mass_flow_temperature.h"

namespace {

constexpr Text kPercentOfRangeHelp =
    u"Percent of Range- Variable that tracks the Digital Value representation with respect to the range defined by the "
    u"Lower Range Value and Upper Range Value, for normal operating modes. The units of this variable are always in "
    u"percent."
    u"|fr|Pourcentage d'échelle- Variable qui, dans les modes de fonctionnement normaux, suit la représentation "
    u"numérique sur l'étendue de mesure définie par les valeurs haute et basse de l'échelle. Cette variable est "
    u"toujours exprimée en pourcentage."
    u"|de|Prozent Meßspanne- Variable, die den dig. Wert darstellt mit Bezug zur Meßspanne, die durch Meßanfang und "
    u"Meßende bestimmt ist. Für normale Betriebsbedinungen. Die Einheit ist immer Prozent."
    u"|kt|%rennzi - no-maru opere-thinngu mo-dodeno .b.Lower/Upper .e.rennzitiniyoru dezitaruti hyouzidesu. tanniha "
    u"tuneni pa-senntodesu.";

constexpr Text kPercent = u"%";

void analogValue(VarBuild& b, Text label) {
    b.classes({9, 4});
    b.label(label);
    b.floatType();
    b.displayFormat(u"4.2f");
    b.handling({HandlingRead, HandlingWrite});
}

}  // namespace

ComPtr<IDDVariable> VarAttrs_mass_flow_digital_value(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                     IDDVariable** Obj) {
    VarBuild b(Kernel, ComponentModel, Obj);
    b.classes({9, 0});
    b.label(
        u"Mass flo"
        u"|fr|Débit massique"
        u"|de|Massefluß");
    b.floatType();
    b.displayFormat(kMassFlowFormats);
    b.handling({HandlingRead});
    return b.result();
}

ComPtr<IDDVariable> VarAttrs_mass_flow_analog_value(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                    IDDVariable** Obj) {
    VarBuild b(Kernel, ComponentModel, Obj);
    analogValue(b,
                u"Mass flo anlog valu"
                u"|fr|Val ana déb masse"
                u"|de|Anal.wert Masse"
                u"|kt|situryou ryuuryou anarogusyuturyokuti");
    return b.result();
}

ComPtr<IDDVariable> VarAttrs_mass_flow_percent_range(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                     IDDVariable** Obj) {
    VarBuild b(Kernel, ComponentModel, Obj);
    b.help(kPercentOfRangeHelp);
    b.constantUnit(kPercent);
    b.classes({2, 9});
    b.label(
        u"Mass flo % rnge"
        u"|fr|% éch déb masse"
        u"|de|% Meßsp. Masse"
        u"|kt|situryou ryuuryou % rennzi");
    b.floatType();
    b.displayFormat(u"4.2f");
    b.handling({HandlingRead});
    return b.result();
}

ComPtr<IDDVariable> VarAttrs_temp_digital_value(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                IDDVariable** Obj) {
    VarBuild b(Kernel, ComponentModel, Obj);
    b.classes({9, 0});
    b.label(
        u"Temp"
        u"|fr|Température"
        u"|de|Temp.dig.Wert");
    b.floatType();
    b.displayFormat(u".1f");
    b.handling({HandlingRead});
    return b.result();
}

ComPtr<IDDVariable> VarAttrs_temp_analog_value(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                               IDDVariable** Obj) {
    VarBuild b(Kernel, ComponentModel, Obj);
    analogValue(b,
                u"Temp anlog valu"
                u"|fr|Val ana temp"
                u"|de|Temp.Analogwert"
                u"|kt|onndo anarogusyuturyokuti");
    return b.result();
}

// The constant unit comes after the class flags here, where the mass flow one has it before.
ComPtr<IDDVariable> VarAttrs_temp_percent_range(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                IDDVariable** Obj) {
    VarBuild b(Kernel, ComponentModel, Obj);
    b.help(kPercentOfRangeHelp);
    b.classes({2, 9});
    b.constantUnit(kPercent);
    b.label(
        u"Temp % rnge"
        u"|fr|% éch temp"
        u"|de|Temp.% Meßspanne"
        u"|kt|onndo % rennzi");
    b.floatType();
    b.displayFormat(u"4.2f");
    b.handling({HandlingRead});
    return b.result();
}
