// The flow zero: the zeroing time, the zero, its unit and the standard deviation of the
// readings during an auto zero.
#include "items/variables/process_variable.h"
#include "items/variables/sensor_settings/sensor_settings.h"

using namespace process_variable;

namespace sensor_settings {
namespace {

// An unsigned value with a constant unit of seconds, read and write. The 20-second default named
// in the help is not set here.
void max_zero(VarBuild& b) {
    b.help(
        u"The amount of time the transmitter takes to determine its zero-flow reference point. The default zero time "
        u"is 20 seconds.");
    b.classes({11, 0});
    b.constantUnit(kSeconds);
    b.label(
        u"Zero time"
        u"|de|Zyklen Nullpunkt-Kalibration"
        u"|fr|Durée auto-zéro");
    b.unsignedType(2);
    b.displayFormat(u"5d");
    b.editFormat(u"5d");
    b.handling({HandlingRead, HandlingWrite});
}

// Built by zeroOffset below, so it always has the constant unit "uSec" and the format "5.2f".
constexpr ZeroOffset rt_zero{
    u"A value, in microseconds, representing the phase shift between velocity signals from the sensor when "
    u"measuring zero flow."
    u"|de|Nullpunktoffset als Phasenverschiebung in Microsekunden zwischen den beiden Aufnehmersignalen bei "
    u"Null-Durchfluß."
    u"|fr|Valeur, en microsecondes, du déphasage entre les signaux de détection du capteur lorsque le débit est "
    u"nul.",
    u"Zero"
    u"|fr|Zéro"
    u"|de|Meßanfang"
    u"|kt|zero"};

// A writable unsigned value of width 1, shown and edited as "1d". rt_zero takes its unit from the
// constant "uSec", not from this variable.
void zero_offset_units(VarBuild& b) {
    b.help(
        u"Units for zero offset - always microseconds."
        u"|de|Einheit für den Nullpunkt-Offset in Mikrosekunden."
        u"|fr|Unité pour le décalage du zéro, toujours exprimée en microsecondes.");
    b.classes({2});
    b.label(
        u"Zero units"
        u"|de|Einh.Nullpunkt"
        u"|fr|Unité auto-zéro");
    b.unsignedType(1);
    b.displayFormat(u"1d");
    b.editFormat(u"1d");
    b.handling({HandlingRead, HandlingWrite});
}

// Read only, so it sets a display format and no edit format. It shares class flags 9 and 0 and the
// "uSec" unit with zeroOffset.
void rt_sigma(VarBuild& b) {
    b.help(
        u"A unitless value which characterizes the amount of deviation between readings during an Auto Zero operation."
        u"|de|Eine dimensionslose Größe, die die Abweichung der einzelnen Zyklen beim Nullpunktabgleich "
        u"charakterisiert."
        u"|fr|Grandeur sans unité qui représente la quantité de déviation entre les lectures lors d'une procédure "
        u"d'auto-zéro.");
    b.classes({9, 0});
    b.constantUnit(u"uSec");
    b.label(
        u"Std dev"
        u"|de|Standardabweichg"
        u"|fr|Ecart-type");
    b.floatType();
    b.displayFormat(u"6.2f");
    b.handling({HandlingRead});
}

// rt_zero uses the header's zeroOffset; the other three are plain functions.
constexpr shell::Binding<shell::VarBuilder> kVariables[] = {
    {u"max_zero", variableBuilder<max_zero>},
    {u"rt_zero", variableBuilder<zeroOffset, rt_zero>},
    {u"zero_offset_units", variableBuilder<zero_offset_units>},
    {u"rt_sigma", variableBuilder<rt_sigma>},
};

}  // namespace

// Defined after the table that names it; the header's declaration lets the template argument
// resolve. It differs from rt_sigma only in the "5.2f" edit format and write handling.
void zeroOffset(VarBuild& b, const ZeroOffset& v) {
    b.help(v.help);
    b.classes({9, 0});
    b.constantUnit(u"uSec");
    b.label(v.label);
    b.floatType();
    b.displayFormat(u"5.2f");
    b.editFormat(u"5.2f");
    b.handling({HandlingRead, HandlingWrite});
}

// Has variables only and is listed in the header's kParts.
constinit const items::SubsystemBindings kZeroCalibrationPart{.variables = kVariables};

}  // namespace sensor_settings
