// What the temperature and density calibrations exchange with the user and the device.
#include "items/variables/sensor_settings/sensor_settings.h"

using namespace sensor_settings;

namespace sensor_settings {
namespace {

// Help and label strings join the English text with translations introduced by |de| and |fr|. The
// length 14 given to type() matches the 14 characters that the help text promises.
void tempcal(VarBuild& b) {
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
}

void temp_for_cal(VarBuild& b) {
    b.help(
        u"User-entered temperature for the purpose of performing an on-line temperature calibration."
        u"|de|Eingabe der aktuellen Temperatur bei der Durchführung einer Temperaturkalibration."
        u"|fr|Température du fluide d'étalonnage entrée par l'utilisateur lors d'une procédure d'étalonnage en "
        u"température sur site.");
    // temp_for_cal takes class 12 where tempcal takes class 2. It uses the same 6.2f format for
    // display and edit, so 21.5 is both shown and edited as 21.50.
    b.classes({12});
    b.floatType();
    b.displayFormat(u"6.2f");
    b.editFormat(u"6.2f");
    b.label(
        u"Ref temperature"
        u"|de|Ref. Temp."
        u"|fr|Tempér de réf");
    b.handling({HandlingRead, HandlingWrite});
}

// No help, and the empty label.
void density_for_cal(VarBuild& b) {
    b.classes({12});
    b.floatType();
    b.displayFormat(u"6.5f");
    b.editFormat(u"6.5f");
    // The unit is the constant kGramsPerCubicCentimetre. With 6.5f, a density of 0.9982 appears as
    // 0.99820.
    b.constantUnit(kGramsPerCubicCentimetre);
    b.label(u"");
    b.handling({HandlingRead, HandlingWrite});
}

// No help, and the empty label.
void point_code(VarBuild& b) {
    b.classes({12});
    // An unsigned value of size 1, with format 1d for both display and edit.
    b.unsignedType(1);
    b.displayFormat(u"1d");
    b.editFormat(u"1d");
    b.label(u"");
    b.handling({HandlingRead, HandlingWrite});
}

// densityfd_for_cal reuses the density_for_cal builder, so it gets identical attributes: the g/cc
// unit, 6.5f formats, an empty label and no help. Any change to density_for_cal changes both
// variables.
constexpr shell::Binding<shell::VarBuilder> kVariables[] = {
    {u"tempcal", variableBuilder<tempcal>},
    {u"temp_for_cal", variableBuilder<temp_for_cal>},
    {u"density_for_cal", variableBuilder<density_for_cal>},
    {u"point_code", variableBuilder<point_code>},
    {u"densityfd_for_cal", variableBuilder<density_for_cal>},
};

}  // namespace

// Only the variables field is given; the arrays and collections fields get their default
// initialization.
constinit const items::SubsystemBindings kCalibrationInputsPart{.variables = kVariables};

}  // namespace sensor_settings
