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

ComPtr<IDDVariable> VarAttrs_dens_digital_units(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                IDDVariable** Obj) {
    VarBuild b(Kernel, ComponentModel, Obj);
    digitalUnits(Kernel.get(), b, kDigitalUnitsHelp,
                 u"Dens unit"
                 u"|fr|Unité m vol"
                 u"|de|Einheit Dichte"
                 u"|kt|mitudo tanni",
                 kDensityUnitCodes, kDensityOwnRows);
    return b.result();
}

ComPtr<IDDVariable> VarAttrs_dens_digital_value(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                IDDVariable** Obj) {
    VarBuild b(Kernel, ComponentModel, Obj);
    digitalValue(b,
                 u"Dens"
                 u"|fr|Masse volumique"
                 u"|de|Dichte",
                 kDensityFormats);
    return b.result();
}

ComPtr<IDDVariable> VarAttrs_dens_digital_cutoff(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                 IDDVariable** Obj) {
    VarBuild b(Kernel, ComponentModel, Obj);
    settableFloat(b,
                  u"The density below which the density indicates zero."
                  u"|fr|Masse volumique en dessous de laquelle le transmetteur indique une masse volumique de 0."
                  u"|de|Unterhalb dieses Dichtegrenzwerts wird der Durchfluss als null angezeigt und die Zähler "
                  u"stoppen.",
                  0, {},
                  u"Dens Cutoff"
                  u"|fr|Seuil coup. Mvol"
                  u"|de|Dichteabbruch",
                  kDensityFormats);
    return b.result();
}

ComPtr<IDDVariable> VarAttrs_dens_upper_sensor_limit(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                     IDDVariable** Obj) {
    VarBuild b(Kernel, ComponentModel, Obj);
    readOnlyFloat(b, kUpperSensorLimitHelp, 0,
                  u"Dens URL"
                  u"|fr|LHE masse vol"
                  u"|de|Max.Meßsp.Dichte"
                  u"|kt|mitudo .b.URL.e.",
                  u"8.2f");
    return b.result();
}

ComPtr<IDDVariable> VarAttrs_dens_digital_damping(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                  IDDVariable** Obj) {
    VarBuild b(Kernel, ComponentModel, Obj);
    damping(b, kDigitalDampingHelp,
            u"Dens damp"
            u"|fr|Amort masse vol"
            u"|de|Dämpfgsw.Dichte"
            u"|kt|mitudo dannpinngu");
    return b.result();
}

ComPtr<IDDVariable> VarAttrs_dens_lower_sensor_limit(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                     IDDVariable** Obj) {
    VarBuild b(Kernel, ComponentModel, Obj);
    readOnlyFloat(b, kLowerSensorLimitHelp, 0,
                  u"Dens LRL"
                  u"|fr|LBE masse vol"
                  u"|de|Min.Meßsp.Dichte"
                  u"|kt|mitudo .b.LRL.e.",
                  u"8.2f");
    return b.result();
}

ComPtr<IDDVariable> VarAttrs_dens_minimum_span(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                               IDDVariable** Obj) {
    VarBuild b(Kernel, ComponentModel, Obj);
    readOnlyFloat(b, kMinimumSpanHelp, 0,
                  u"Dens min span"
                  u"|fr|EMR mini masse vol"
                  u"|de|Min.Meßsp.Dichte"
                  u"|kt|mitudo saisyou supann",
                  u"8.2f");
    return b.result();
}

ComPtr<IDDVariable> VarAttrs_dens_analog_value(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                               IDDVariable** Obj) {
    VarBuild b(Kernel, ComponentModel, Obj);
    analogValue(b,
                u"Dens anlog valu"
                u"|fr|Val ana m vol"
                u"|de|An.wert Dichte"
                u"|kt|mitudo anarogusyuturyokuti");
    return b.result();
}

ComPtr<IDDVariable> VarAttrs_dens_percent_range(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                IDDVariable** Obj) {
    VarBuild b(Kernel, ComponentModel, Obj);
    percentRange(b,
                 u"Dens % rnge"
                 u"|fr|% éch m vol"
                 u"|de|Dichte % Meßsp."
                 u"|kt|mitudo % rennzi",
                 UnitAt::BeforeClass);
    return b.result();
}

ComPtr<IDDVariable> VarAttrs_dens_upper_range_value(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                    IDDVariable** Obj) {
    VarBuild b(Kernel, ComponentModel, Obj);
    settableFloat(b, kUpperRangeHelp, 2, {},
                  u"Dens URV"
                  u"|fr|VHE masse vol"
                  u"|de|Meßende Dichte"
                  u"|kt|mitudo .b.URV.e.",
                  kDensityFormats);
    return b.result();
}

ComPtr<IDDVariable> VarAttrs_dens_lower_range_value(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                    IDDVariable** Obj) {
    VarBuild b(Kernel, ComponentModel, Obj);
    settableFloat(b, kLowerRangeHelp, 2, {},
                  u"Dens LRV"
                  u"|fr|VBE masse vol"
                  u"|de|Meßanfang Dichte"
                  u"|kt|mitudo .b.LRV.e.",
                  kDensityFormats);
    return b.result();
}
