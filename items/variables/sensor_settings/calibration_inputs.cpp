// What the temperature and density calibrations exchange with the user and the device.
#include "items/variables/sensor_settings/sensor_settings.h"

using namespace sensor_settings;

ComPtr<IDDVariable> VarAttrs_tempcal(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                     IDDVariable** Obj) {
    VarBuild b(std::move(Kernel), std::move(ComponentModel), Obj);
    b.help(
        u"A 14-character factor that describes the slope and offset of the linear output representing flow tube "
        u"temperature."
        u"|de|Faktor zur Nachkalibrierung des Temperaturmeßkreises über Offset und Steilheit."
        u"|fr|Coefficient d'étalonnage en température: chaîne de 14 caractères décrivant la pente et le décalage "
        u"de la sortie linéaire représentant la température des tubes de mesure.");
    b.classes({2});
    b.label(
        u"Temp cal factr"
        u"|de|Temp.kal.faktor "
        u"|fr|Coeff. température");
    b.type(TypeAscii, 14);
    b.handling({HandlingRead, HandlingWrite});
    return b.result();
}

ComPtr<IDDVariable> VarAttrs_temp_for_cal(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                          IDDVariable** Obj) {
    VarBuild b(std::move(Kernel), std::move(ComponentModel), Obj);
    b.help(
        u"User-entered temperature for the purpose of performing an on-line temperature calibration."
        u"|de|Eingabe der aktuellen Temperatur bei der Durchführung einer Temperaturkalibration."
        u"|fr|Température du fluide d'étalonnage entrée par l'utilisateur lors d'une procédure d'étalonnage en "
        u"température sur site.");
    b.classes({12});
    b.floatType();
    b.displayFormat(u"6.2f");
    b.editFormat(u"6.2f");
    b.label(
        u"Ref temperature"
        u"|de|Ref. Temp."
        u"|fr|Tempér de réf");
    b.handling({HandlingRead, HandlingWrite});
    return b.result();
}

// No help, and the empty label.
ComPtr<IDDVariable> VarAttrs_density_for_cal(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                             IDDVariable** Obj) {
    VarBuild b(std::move(Kernel), std::move(ComponentModel), Obj);
    b.classes({12});
    b.floatType();
    b.displayFormat(u"6.5f");
    b.editFormat(u"6.5f");
    b.constantUnit(kGramsPerCubicCentimetre);
    b.label(u"");
    b.handling({HandlingRead, HandlingWrite});
    return b.result();
}

// No help, and the empty label.
ComPtr<IDDVariable> VarAttrs_point_code(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                        IDDVariable** Obj) {
    VarBuild b(std::move(Kernel), std::move(ComponentModel), Obj);
    b.classes({12});
    b.unsignedType(1);
    b.displayFormat(u"1d");
    b.editFormat(u"1d");
    b.label(u"");
    b.handling({HandlingRead, HandlingWrite});
    return b.result();
}
