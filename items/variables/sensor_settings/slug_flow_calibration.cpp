// The slug flow limits and duration, and the flow calibration factor, held for a sensor of
// either type by a variable valid for that type alone.
#include "items/variables/process_variable.h"
#include "items/variables/sensor_settings/sensor_settings.h"

using namespace process_variable;
using namespace sensor_settings;

namespace {

// Shared by flocal and fcf, so the flow calibration factor shows the same help in each language
// whichever sensor type holds it; the German and French texts follow the "|de|" and "|fr|" markers
// inside the one Text.
constexpr Text kFlowCalibrationHelp =
    u"A 10-character factor that describes the sensitivity of the sensor to mass flow. The first 6 characters are the "
    u"flow rate, in grams/second, per microsecond of time shift between velocity signals from the sensor. The 2nd four "
    u"characters are the flow temperature coefficient."
    u"|de|Durchflußkalibrierfaktor: Die ersten 6 Stellen entsprechen einer Durchflußrate in [g/s] bei 1 Microsekunde "
    u"Phasenverschiebung zwischen linken und rechten Aufnehmer. Die letzten 4 Stellen entsprechen dem "
    u"Temperaturkompensationsfaktor für Durchfluß."
    u"|fr|Coefficient d'étalonnage en débit: chaîne de 10 caractères décrivant la sensibilité du capteur au débit "
    u"massique. Les six premiers caractères représentent le débit, en grammes par seconde, par microseconde de "
    u"décalage de temps entre les signaux de détection du capteur. Le second groupe de quatre caractères représente le "
    u"coefficient de température en débit.";

}  // namespace

namespace sensor_settings {
namespace {

// Built by settableFloat. It is shown and edited in the one format "5.4f", so a limit of 1.2 g/cm3
// appears as 1.2000; the width of 5 is a minimum, so a value such as 1.2345 still prints in full.
constexpr SettableFloat slughi{
    u"A programmable high limit on density, which enables the transmitter to indicate slug flow "
    u"(extremes in fluid density caused by slugs of gas or accumulation of solids in a liquid flow "
    u"stream) if fluid density goes outside programmed slug flow limits."
    u"|de|Oberer Dichtegrenzwert: Mit Überschreiten diesen Wertes werden die Ausgänge für Durchfluß auf "
    u"Null gesetzt. Zusätzlich wird die Fehlermeldung SLUG FLOW  - Zu hoher Feststoffanteil - ausgegeben."
    u"|fr|Limite supérieure programmable de la masse volumique, qui permet au transmetteur d'indiquer la "
    u"présence d'un écoulement biphasique (valeurs extrêmes de la masse volumique du fluide provoquées "
    u"par des bulles de gaz ou une accumulation de solides dans un écoulement liquide) si la masse "
    u"volumique du fluide dépasse cette limite.",
    0, kGramsPerCubicCentimetre,
    u"Slug high limit"
    u"|de|Oberer Dichtegrenzwert"
    u"|fr|Lim haute écl biph",
    u"5.4f"};

// Mirrors slughi field for field; only the help and label differ, so a change to the unit, format
// or leading field of one limit belongs in the other too.
constexpr SettableFloat sluglo{
    u"A programmable low limit on density, which enables the transmitter to indicate slug flow (extremes "
    u"in fluid density caused by slugs of gas or accumulation of solids in a liquid flow stream) if "
    u"fluid density goes outside programmed slug flow limits."
    u"|de|Unterer Dichtegrenzwert: Mit Unterschreiten diesen Wertes werden die Ausgänge für Durchfluß "
    u"auf Null gesetzt. Zusätzlich wird die Fehlermeldung SLUG FLOW  - Zu hoher Gasanteil - ausgegeben."
    u"|fr|Limite inférieure programmable de la masse volumique, qui permet au transmetteur d'indiquer la "
    u"présence d'un écoulement biphasique (valeurs extrêmes de la masse volumique du fluide provoquées "
    u"par des bulles de gaz ou une accumulation de solides dans un écoulement liquide) si la masse "
    u"volumique du fluide dépasse cette limite.",
    0, kGramsPerCubicCentimetre,
    u"Slug low limit"
    u"|de|Unterer Dichtegrenzwert"
    u"|fr|Lim basse écl biph",
    u"5.4f"};

// Built step by step with class flags 11 and 0 and the constant unit of seconds. The help's range
// of 0.00 to 60.00 seconds fits "5.2f" exactly: 60.00 takes five characters.
void slug_duration(VarBuild& b) {
    // The steps run in the order the header gives for these builders: help, class flags, unit,
    // label, type, formats and handling.
    b.help(
        u"A programmable time period, from 0.00 to 60.00 seconds, during which outputs representing flow hold their "
        u"last measured value before indicating slug flow."
        u"|de|Zeitkonstante zwischen 0 und 60 s, die die Haltezeit der Durchflußausgänge beim Über- oder "
        u"Unterschreiten der Dichtefenstergrenzwerte festlegt."
        u"|fr|Période programmable entre 0 et 60 secondes durant laquelle les sorties représentant un débit gardent la "
        u"dernière valeur mesurée avant que le transmetteur indique la présence d'un écoulement biphasique.");
    b.classes({11, 0});
    b.constantUnit(kSeconds);
    b.label(
        u"Slug duration"
        u"|de|Gaseinschlußdauer"
        u"|fr|Durée écoult biph");
    // The float type is declared before its formats, and both formats are "5.2f", so a value is
    // edited in the same form it is shown.
    b.floatType();
    b.displayFormat(u"5.2f");
    b.editFormat(u"5.2f");
    // Read and write, so the duration can be set from the host.
    b.handling({HandlingRead, HandlingWrite});
}

// Valid only while sens_type_code equals SensorOther (0). fcf holds the same factor for
// SensorVorrel (1). Both compare the same variable with different constants, so at most one of the
// two is valid at a time.
void flocal(VarBuild& b) {
    b.validity(kOtherSensorOnly);
    b.help(kFlowCalibrationHelp);
    b.classes({2});
    b.label(
        u"FlowCal"
        u"|de|Durchflußkalibrierfaktor "
        u"|fr|Coef étal débit");
    // Ten ASCII characters, matching the help's layout: 6 characters of flow rate plus 4 of
    // temperature coefficient gives 10.
    b.type(TypeAscii, 10);
    b.handling({HandlingRead, HandlingWrite});
}

// Matches flocal in help, class, type and handling and differs only in its validity and label, so
// a change to the factor's type belongs in both builders.
void fcf(VarBuild& b) {
    b.validity(kVorrelSensorOnly);
    b.help(kFlowCalibrationHelp);
    b.classes({2});
    b.label(u"FCF");
    b.type(TypeAscii, 10);
    b.handling({HandlingRead, HandlingWrite});
}

// Maps each name to its builder. The settable floats pass their constant object as a second
// template argument, while slug_duration, flocal and fcf are plain builder functions.
constexpr shell::Binding<shell::VarBuilder> kVariables[] = {
    {u"slughi", variableBuilder<settableFloat, slughi>},
    {u"sluglo", variableBuilder<settableFloat, sluglo>},
    {u"slug_duration", variableBuilder<slug_duration>},
    {u"flocal", variableBuilder<flocal>},
    {u"fcf", variableBuilder<fcf>},
};

}  // namespace

// Has variables only. The header's kParts lists it, and the subsystem's kBindings is built from
// that list.
constinit const items::SubsystemBindings kSlugFlowCalibrationPart{.variables = kVariables};

}  // namespace sensor_settings
