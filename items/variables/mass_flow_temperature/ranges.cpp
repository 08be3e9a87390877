// Range values and analog output limits.
#include "items/variables/mass_flow_temperature/mass_flow_temperature.h"
#include "items/variables/process_variable.h"

using namespace mass_flow_temperature;
using namespace process_variable;

ComPtr<IDDVariable> VarAttrs_mass_flow_analog_upper_limit(ComPtr<IKernel> Kernel,
                                                          ComPtr<IComponentModel> ComponentModel, IDDVariable** Obj) {
    VarBuild b(Kernel, ComponentModel, Obj);
    readOnlyFloat(b, kUpperEndpointHelp, 4, kUpperEndpointLabel, u"4.2f");
    return b.result();
}

ComPtr<IDDVariable> VarAttrs_mass_flow_analog_lower_limit(ComPtr<IKernel> Kernel,
                                                          ComPtr<IComponentModel> ComponentModel, IDDVariable** Obj) {
    VarBuild b(Kernel, ComponentModel, Obj);
    readOnlyFloat(b, kLowerEndpointHelp, 4, kLowerEndpointLabel, u"4.2f");
    return b.result();
}

ComPtr<IDDVariable> VarAttrs_mass_flow_upper_range_value(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                         IDDVariable** Obj) {
    VarBuild b(Kernel, ComponentModel, Obj);
    settableFloat(b, kUpperRangeHelp, 2, {},
                  u"Mass flo URV"
                  u"|fr|VHE déb masse"
                  u"|de|Meßende Masse"
                  u"|kt|situryou ryuuryou .b.URV.e.",
                  kMassFlowFormats);
    return b.result();
}

ComPtr<IDDVariable> VarAttrs_mass_flow_lower_range_value(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                         IDDVariable** Obj) {
    VarBuild b(Kernel, ComponentModel, Obj);
    settableFloat(b, kLowerRangeHelp, 2, {},
                  u"Mass flo LRV"
                  u"|fr|VBE déb masse"
                  u"|de|Meßanf.Masse"
                  u"|kt|situryou ryuuryou .b.LRV.e.",
                  kMassFlowFormats);
    return b.result();
}

ComPtr<IDDVariable> VarAttrs_temp_upper_range_value(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                    IDDVariable** Obj) {
    VarBuild b(Kernel, ComponentModel, Obj);
    settableFloat(b, kUpperRangeHelp, 2, {},
                  u"Temp URV"
                  u"|fr|VHE temp"
                  u"|de|Meßende Temp."
                  u"|kt|onndo .b.URV.e.",
                  u".1f");
    return b.result();
}

ComPtr<IDDVariable> VarAttrs_temp_lower_range_value(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                    IDDVariable** Obj) {
    VarBuild b(Kernel, ComponentModel, Obj);
    settableFloat(b, kLowerRangeHelp, 2, {},
                  u"Temp LRV"
                  u"|fr|VBE temp"
                  u"|de|Meßanfang Temp."
                  u"|kt|onndo .b.LRV.e.",
                  u".1f");
    return b.result();
}
