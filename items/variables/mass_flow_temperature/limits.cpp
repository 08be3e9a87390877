// Sensor limits, minimum spans, dampings and the mass flow cutoff.
#include "items/variables/mass_flow_temperature/mass_flow_temperature.h"
#include "items/variables/process_variable.h"

using namespace mass_flow_temperature;
using namespace process_variable;

ComPtr<IDDVariable> VarAttrs_mass_flow_upper_sensor_limit(ComPtr<IKernel> Kernel,
                                                          ComPtr<IComponentModel> ComponentModel, IDDVariable** Obj) {
    VarBuild b(Kernel, ComponentModel, Obj);
    readOnlyFloat(b, kUpperSensorLimitHelp, 0,
                  u"Mass flo URL"
                  u"|fr|LHE déb masse"
                  u"|de|Max.Meßsp. Masse"
                  u"|kt|situryou ryuuryou .b.URL.e.",
                  u"8.2f");
    return b.result();
}

ComPtr<IDDVariable> VarAttrs_mass_flow_lower_sensor_limit(ComPtr<IKernel> Kernel,
                                                          ComPtr<IComponentModel> ComponentModel, IDDVariable** Obj) {
    VarBuild b(Kernel, ComponentModel, Obj);
    readOnlyFloat(b, kLowerSensorLimitHelp, 0,
                  u"Mass flo LRL"
                  u"|fr|LBE déb masse"
                  u"|de|Min.Meßsp. Masse"
                  u"|kt|situryou ryuuryou .b.LRL.e.",
                  u"8.2f");
    return b.result();
}

ComPtr<IDDVariable> VarAttrs_mass_flow_minimum_span(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                    IDDVariable** Obj) {
    VarBuild b(Kernel, ComponentModel, Obj);
    readOnlyFloat(b, kMinimumSpanHelp, 0,
                  u"Mass flo min span"
                  u"|fr|EMR mini déb masse"
                  u"|de|Min. Meßsp. Masse"
                  u"|kt|situryou ryuuryou saisyou supann",
                  u"8.2f");
    return b.result();
}

ComPtr<IDDVariable> VarAttrs_temp_upper_sensor_limit(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                     IDDVariable** Obj) {
    VarBuild b(Kernel, ComponentModel, Obj);
    readOnlyFloat(b, kUpperSensorLimitHelp, 0,
                  u"Temp URL"
                  u"|fr|LHE temp"
                  u"|de|Max.Meßsp.Temp."
                  u"|kt|onndo .b.URL.e.",
                  u"8.2f");
    return b.result();
}

ComPtr<IDDVariable> VarAttrs_temp_lower_sensor_limit(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                     IDDVariable** Obj) {
    VarBuild b(Kernel, ComponentModel, Obj);
    readOnlyFloat(b, kLowerSensorLimitHelp, 0,
                  u"Temp LRL"
                  u"|fr|LBE temp"
                  u"|de|Min.Meßsp.Temp."
                  u"|kt|onndo .b.LRL.e.",
                  u"8.2f");
    return b.result();
}

ComPtr<IDDVariable> VarAttrs_temp_minimum_span(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                               IDDVariable** Obj) {
    VarBuild b(Kernel, ComponentModel, Obj);
    readOnlyFloat(b, kMinimumSpanHelp, 0,
                  u"Temp min span"
                  u"|fr|EMR mini temp"
                  u"|de|Temp.min.Meßsp."
                  u"|kt|onndo saisyou supann",
                  u"8.2f");
    return b.result();
}

ComPtr<IDDVariable> VarAttrs_mass_flow_digital_damping(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                       IDDVariable** Obj) {
    VarBuild b(Kernel, ComponentModel, Obj);
    damping(b, kDigitalDampingHelp,
            u"Flo damp"
            u"|fr|Amort déb"
            u"|de|Dämfgsw.Durchfl"
            u"|kt|ryuuryou dannpinngu");
    return b.result();
}

ComPtr<IDDVariable> VarAttrs_temp_digital_damping(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                  IDDVariable** Obj) {
    VarBuild b(Kernel, ComponentModel, Obj);
    damping(b, kDigitalDampingHelp,
            u"Temp damp"
            u"|fr|Amort temp"
            u"|de|Dämpfgswert Temp"
            u"|kt|onndo dannpinngu");
    return b.result();
}

ComPtr<IDDVariable> VarAttrs_mass_flow_additional_analog_damping(ComPtr<IKernel> Kernel,
                                                                 ComPtr<IComponentModel> ComponentModel,
                                                                 IDDVariable** Obj) {
    VarBuild b(Kernel, ComponentModel, Obj);
    damping(b,
            u"Analog Output Added Damping Value- Damping time constant applied the Analog Output. The units of this "
            u"variable are always in seconds."
            u"|fr|Amortissement ajouté à la sortie analogique- Constante de temps d'amortissement appliquée à la "
            u"sortie analogique. Cette variable est toujours exprimée en secondes."
            u"|de|Analogausgang Wert Zusatzdämpfung- Eine Dämpfungszeit, die auf den analogen Ausgang wirkt. Die "
            u"Angabe dieser Variablen erfolgt immer in Sekunden."
            u"|kt|anarogusyuturyoku tuika dannpinngu - dannpinngu taimuha anarogusyuturyokuni sayousimasu. "
            u"tannihatuneni byoude arawasimasu.",
            u"Added damp"
            u"|fr|Amort ajouté"
            u"|de|Zusatzdämpfung"
            u"|kt|tuika dannpinngu");
    return b.result();
}

ComPtr<IDDVariable> VarAttrs_mass_flow_digital_cutoff(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                      IDDVariable** Obj) {
    VarBuild b(Kernel, ComponentModel, Obj);
    settableFloat(
        b,
        u"The mass flow rate below which the frequency/pulse output indicates zero flow, and below which totalizers "
        u"stop counting. Cutoffs can also be configured for the mA output(s) (the AO cutoffs). An AO cutoff is active "
        u"only if the process variable assigned to the output is mass flow or volume flow."
        u"|de|Der Massedurchfluss unterhalb dessen der Frequenz-/Impulsausgang Null Durchfluss anzeigt und die Zähler "
        u"nicht mehr zählen. Abschaltungen können ebenso für die mA Ausgänge konfiguriert werden (AO Abschaltungen). "
        u"Eine AO Abschaltung ist nur aktiv, wenn die dem Ausgang zugeordnete Prozessvariable der Masse- oder "
        u"Volumendurchfluss ist."
        u"|fr|Débit massique en dessous duquel  la sortie impulsions indique un débit nul et les totalisateurs "
        u"arrêtent de cumuler. Une coupure bas débit peut aussi être configurée sur les sorties analogiques. Le seuil "
        u"de coupure de la sortie mA n'est actif que si la grandeur affectée à la sortie est le débit massique ou "
        u"volumique.",
        0, {},
        u"Mass flo cutoff"
        u"|fr|Coupure déb masse"
        u"|de|Schleichm. Masse"
        u"|kt|situryou ryuuryou kaltutoohu",
        kMassFlowFormats);
    return b.result();
}
