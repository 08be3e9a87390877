// The mass total and the mass inventory: their shared unit and their values.
#include "items/variables/density_mass_total/density_mass_total.h"
#include "items/variables/process_variable.h"

using namespace density_mass_total;
using namespace process_variable;

// Read only, and with no edit action, unlike the other units codes.
ComPtr<IDDVariable> VarAttrs_mtot_digital_units(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                IDDVariable** Obj) {
    VarBuild b(Kernel, ComponentModel, Obj);
    readOnlyUnits(Kernel.get(), b, kDigitalUnitsHelp,
                  u"Mass totl unit"
                  u"|fr|Unité total masse"
                  u"|de|Einh.Masse total"
                  u"|kt|situryou to-taru tanni",
                  kMassTotalUnitCodes);
    return b.result();
}

ComPtr<IDDVariable> VarAttrs_mtot_digital_value(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                IDDVariable** Obj) {
    VarBuild b(Kernel, ComponentModel, Obj);
    digitalValue(b,
                 u"Mass totl"
                 u"|fr|Total en masse"
                 u"|de|Masse total"
                 u"|kt|situryou to-taru",
                 kMassFlowFormats);
    return b.result();
}

ComPtr<IDDVariable> VarAttrs_minv_digital_value(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                IDDVariable** Obj) {
    VarBuild b(Kernel, ComponentModel, Obj);
    digitalValue(b,
                 u"Mass inventory"
                 u"|fr|Total gén en masse"
                 u"|de|Ges.zählg.Masse"
                 u"|kt|situryou innbenntori-",
                 kMassFlowFormats);
    return b.result();
}
