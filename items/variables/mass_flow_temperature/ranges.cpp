// Range values and analog output limits.
#include "items/variables/mass_flow_temperature/float_shapes.h"
#include "items/variables/mass_flow_temperature/mass_flow_temperature.h"

using namespace mass_flow_temperature;

namespace {

constexpr Text kUpperRangeHelp =
    u"Upper Range Value- Defines the operational endpoint from which the Analog Value, and the 100% point of the "
    u"Percent Range are derived. In addition, the Upper Range Value defines an operational endpoint which the alarms "
    u"associated with the Analog Value,"
    u" and the alarms associated with the Digital Value representation are derived."
    u"|fr|Valeur haute échelle- Valeur extrême par rapport à laquelle la valeur analogique, le point 100% de l'échelle "
    u"et les alarmes correspondantes sont définis."
    u"|de|Meßende- bestimmt den Endpunkt für das analoge Ausgangssignal und den 100% Punkt des entsprechenden "
    u"Prozentbereiches. Zusätzlich bestimmt das Meßende einen Arbeits-Endpunkt von dem die Alarme für den "
    u"Analogausgang, als auch für den entsprechenden"
    u" digitalen Wert erlangt werden."
    u"|kt|.b.URV (.e.altupa- rennzi baryu-) - anarogusyuturyokunitaisuru opere-syonnzyouno enndopoinntonokotode "
    u"pa-sennto rennzino 100%ni soutousimasu.";
constexpr Text kLowerRangeHelp =
    u"Lower Range Value- Defines the operational endpoint from which the Analog Value, and the 0% point of the Percent "
    u"Range are derived. In addition, the Lower Range Value defines an operational endpoint which the alarms "
    u"associated with the Analog Value, and"
    u" the alarms associated with the Digital Value representation are derived."
    u"|fr|Valeur basse échelle- Valeur extrême par rapport à laquelle la valeur analogique, le point 0% de l'échelle "
    u"et les alarmes correspondantes sont définis."
    u"|de|Meßanfang- bestimmt den Anfangspunkt für das analoge Ausgangssignal und den 0% Punkt des entsprechenden "
    u"Prozentbereiches. Zusätzlich bestimmt der Meßanfang einen Arbeits-Endpunkt von dem die Alarme für den "
    u"Analogausgang, als auch für den entsprechenden"
    u" digitalen Wert erlangt werden."
    u"|kt|.b.LRV (.e.roua- rennzi baryu-) - anarogusyuturyokunitaisuru opere-syonnzyouno enndopoinntonokotode "
    u"pa-sennto rennzino 0%ni soutousimasu.";

}  // namespace

ComPtr<IDDVariable> VarAttrs_mass_flow_analog_upper_limit(ComPtr<IKernel> Kernel,
                                                          ComPtr<IComponentModel> ComponentModel, IDDVariable** Obj) {
    VarBuild b(Kernel, ComponentModel, Obj);
    readOnlyFloat(b,
                  u"Analog Output Upper Endpoint Value- Defines the upper endpoint, of the respective Analog Output, "
                  u"for normal operating conditions."
                  u"|fr|Borne supérieure de sortie analogique- Borne supérieure de la sortie analogique dans les modes "
                  u"de fonctionnement normaux."
                  u"|de|Analogausgang Wert oberer Endpunkt- bestimmt den oberen Endpunkt des Analogausgangs, für "
                  u"normale Arbeitsbedingungen."
                  u"|kt|anarogu autopultuto altupa- enndopoinntoti - no-maru  opere-thinngu konndhisyonndeno "
                  u"anarogusyuturyokuno zyougenntinokotodesu.",
                  4,
                  u"Anlog upr limit"
                  u"|fr|Limite sup ana"
                  u"|de|Analog Obergr."
                  u"|kt|anarogu .b.Upper .e.rimiltuto",
                  u"4.2f");
    return b.result();
}

ComPtr<IDDVariable> VarAttrs_mass_flow_analog_lower_limit(ComPtr<IKernel> Kernel,
                                                          ComPtr<IComponentModel> ComponentModel, IDDVariable** Obj) {
    VarBuild b(Kernel, ComponentModel, Obj);
    readOnlyFloat(b,
                  u"Analog Output Lower Endpoint Value- Defines the lower endpoint, of the respective Analog Output, "
                  u"for normal operating conditions."
                  u"|fr|Borne inférieure de sortie analogique- Borne inférieure de la sortie analogique dans les modes "
                  u"de fonctionnement normaux."
                  u"|de|Analogausgang Wert unterer Endpunkt- bestimmt den unteren Endpunkt des Analogausgangs, für "
                  u"normale Arbeitsbedingungen."
                  u"|kt|anarogu autopultuto roua- enndopoinntoti -  no-maru  opere-thinngu konndhisyonndeno "
                  u"anarogusyuturyokuno kagenntinokotodesu.",
                  4,
                  u"Anlog lor limit"
                  u"|fr|Limite inf ana"
                  u"|de|Analog Untergr."
                  u"|kt|anarogu .b.Lower .e.rimiltuto",
                  u"4.2f");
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
