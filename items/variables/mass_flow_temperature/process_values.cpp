// The process values of mass flow and temperature: digital value, analog value and percent
// of range.
#include "items/recipes/variable.h"
#include "items/variables/mass_flow_temperature/mass_flow_temperature.h"
#include "items/variables/process_variable.h"

using namespace process_variable;

ComPtr<IDDVariable> VarAttrs_mass_flow_digital_value(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                     IDDVariable** Obj) {
    VarBuild b(Kernel, ComponentModel, Obj);
    digitalValue(b,
                 u"Mass flo"
                 u"|fr|Débit massique"
                 u"|de|Massefluß",
                 kMassFlowFormats);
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
    percentRange(b,
                 u"Mass flo % rnge"
                 u"|fr|% éch déb masse"
                 u"|de|% Meßsp. Masse"
                 u"|kt|situryou ryuuryou % rennzi",
                 UnitAt::BeforeClass);
    return b.result();
}

ComPtr<IDDVariable> VarAttrs_temp_digital_value(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                IDDVariable** Obj) {
    VarBuild b(Kernel, ComponentModel, Obj);
    digitalValue(b,
                 u"Temp"
                 u"|fr|Température"
                 u"|de|Temp.dig.Wert",
                 u".1f");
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
    percentRange(b,
                 u"Temp % rnge"
                 u"|fr|% éch temp"
                 u"|de|Temp.% Meßspanne"
                 u"|kt|onndo % rennzi",
                 UnitAt::AfterClass);
    return b.result();
}
