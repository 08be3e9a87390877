// The density characterization: the densities and tube periods of the calibration points,
// the flowing density constant and the temperature coefficient of the flow tubes; and the
// coefficients on the tag of a Vorrel-Series sensor. The third and fourth points and the
// coefficients of one sensor type are valid for that type only.
#include "items/variables/sensor_settings/sensor_settings.h"

namespace sensor_settings {
namespace {

// Unit text for the tube periods K1 to K4. Unlike the other unit texts in these files, it is a
// plain string with no translated variants.
constexpr Text kMicroseconds = u"uSec";

// DCoef and DT share this help text; the two differ in the sensor-type restriction they carry.
constexpr Text kTubeElasticityHelp =
    u"The percent change in the elasticity of the flow tubes around the bending axis per 100 degrees Celsius."
    u"|de|Prozentuale Änderung des E-Modules für die Biegebelastung bei einer Temperaturänderung von 100 °C."
    u"|fr|Coefficient qui représente le pourcentage de changement de l'élasticité des tubes de mesure autour de "
    u"l'axe de flexion par 100 degrés Celsius.";

}  // namespace

// clang-format off
constinit const SettableFloat D1{
    u"The density, in g/cc, of the air or other low-density fluid used during a 2-point density "
    u"calibration."
    u"|de|Referenzdichte in g/cm3 des unteren Kalibrationspunktes (niedrige D1)  einer "
    u"2-Punkt-Dichtekalibrierung."
    u"|fr|Masse volumique, en g/cm3, de l'air ou de tout autre fluide de faible densité utilisé lors "
    u"d'une procédure d'étalonnage en masse volumique sur 2 points.",
    0,
    kGramsPerCubicCentimetre,
    u"D1",
    u"6.5f"};

// Second point of the two-point calibration. Like D1, it passes no restriction argument and uses
// the constant g/cc unit. With format 6.5f, 0.9982 shows as 0.99820.
constinit const SettableFloat D2{
    u"The density, in g/cc, of the water or other high-density fluid used during a 2-point density "
    u"calibration."
    u"|de|Referenzdichte in g/cm3 des oberen Kalibrationspunktes (hohe D2)  einer "
    u"2-Punkt-Dichtekalibrierung."
    u"|fr|Masse volumique, en g/cm3, de l'eau ou de tout autre fluide de forte densité utilisé lors d'une "
    u"procédure d'étalonnage en masse volumique sur 2 points.",
    0,
    kGramsPerCubicCentimetre,
    u"D2",
    u"6.5f"};

// The trailing &kVorrelSensorOnly restricts D3, while D1 and D2 omit that argument. The address of
// a static object is a constant expression, which lets it appear in this constinit initializer.
constinit const SettableFloat D3{
    u"The density, in g/cc, of the water or other high-density fluid that is used during a 4-point "
    u"density calibration with Velmora Vorrel-series sensors. D3 can represent the D3 value for a Velmora "
    u"Vorrel-series sensor."
    u"|de|Dichte in g/cm3 , Wasser oder Medium mit ähnlicher Dichte, die während der 4-Punkt "
    u"Dichtekalibrierung mit dem Velmora Vorrel-Serie Sensor verwendet wird. D3 kann den D3 Wert für "
    u"einen Velmora Vorrel-Serie Sensor darstellen."
    u"|fr|Masse volumique, en g/cm3, de l'eau ou de tout autre fluide de forte densité utilisé pour "
    u"l'étalonnage sur 3ème point lors d'un étalonnage en masse volumique sur 4 points avec les capteurs "
    u"Velmora Série Vorrel.",
    0,
    kGramsPerCubicCentimetre,
    u"D3",
    u"6.5f",
    &kVorrelSensorOnly};

// D4 has the same restriction as D3, which keeps the third and fourth density points tied to the
// same sensor type.
constinit const SettableFloat D4{
    u"The density, in g/cc, of the water or other high-density fluid that is used during a 4-point "
    u"density calibration with Velmora Vorrel-series sensors. D4 can represent the D4 value for a Velmora "
    u"Vorrel-series sensor."
    u"|de|Dichte in g/cm3 , Wasser oder Medium mit ähnlicher Dichte, die während der 4-Punkt "
    u"Dichtekalibrierung mit dem Velmora Vorrel-Serie Sensor verwendet wird. D4 kann den D4 Wert für "
    u"einen Velmora Vorrel-Serie Sensor darstellen."
    u"|fr|Masse volumique, en g/cm3, de l'eau ou de tout autre fluide de forte densité utilisé pour "
    u"l'étalonnage sur 4ème point lors d'un étalonnage en masse volumique sur 4 points avec les capteurs "
    u"Velmora Série Vorrel.",
    0,
    kGramsPerCubicCentimetre,
    u"D4",
    u"6.5f",
    &kVorrelSensorOnly};

// K1 pairs with D1 through its name and help text. Format 8.2f gives two decimals, so 1234.5 is
// shown as 1234.50.
constinit const SettableFloat K1{
    u"The tube period, in microseconds, corresponding to a density equal to D1."
    u"|de|Die Periodendauer in Microsekunden, die dem D1-Dichtewert entspricht."
    u"|fr|Période de vibration des tubes de mesure, exprimée en microsecondes, correspondant à une masse "
    u"volumique égale à D1.",
    0,
    kMicroseconds,
    u"K1",
    u"8.2f"};

// Period for D2. Like K1, it passes no restriction argument.
constinit const SettableFloat K2{
    u"The tube period, in microseconds, corresponding to a density equal to D2."
    u"|de|Die Periodendauer in Microsekunden, die dem D2-Dichtewert entspricht."
    u"|fr|Période de vibration des tubes de mesure, exprimée en microsecondes, correspondant à une masse "
    u"volumique égale à D2.",
    0,
    kMicroseconds,
    u"K2",
    u"8.2f"};

// K3 takes &kVorrelSensorOnly just as its density D3 does, so each density point and its period
// carry the same restriction.
constinit const SettableFloat K3{
    u"The tube period, in microseconds, corresponding to a density equal to D3."
    u"|de|Die Periodendauer in Microsekunden, die dem D3-Dichtewert entspricht."
    u"|fr|Période de vibration du tube de mesure, exprimée en microsecondes, correspondant à une masse "
    u"volumique égale à D3.",
    0,
    kMicroseconds,
    u"K3",
    u"8.2f",
    &kVorrelSensorOnly};

// K4 mirrors K3 for the fourth point, with the same unit, format and restriction.
constinit const SettableFloat K4{
    u"The tube period, in microseconds, corresponding to a density equal to D4."
    u"|de|Die Periodendauer in Microsekunden, die dem D4-Dichtewert entspricht."
    u"|fr|Période de vibration du tube de mesure, exprimée en microsecondes, correspondant à une masse "
    u"volumique égale à D4.",
    0,
    kMicroseconds,
    u"K4",
    u"8.2f",
    &kVorrelSensorOnly};

constinit const SettableFloat FD{
    u"A calibration constant generated during a flowing density calibration."
    u"|de|Kalibrationskonstante beim Dichte-Kalibrationspunkt bei Durchfluß."
    u"|fr|Constante d'étalonnage générée lors d'un étalonnage en masse volumique à haut débit.",
    0,
    u"",
    u"FD",
    u"7.2f"};

// DCoef carries &kOtherSensorOnly where DT carries &kVorrelSensorOnly. Its label has translations,
// while DT's label is only DT. With format 5.2f, 4.44 shows with one leading space.
constinit const SettableFloat DCoef{
    kTubeElasticityHelp,
    0,
    u"",
    u"Temp coeff" u"|de|Temp.koeff." u"|fr|Coef temp mass vol",
    u"5.2f",
    &kOtherSensorOnly};

// DT is the counterpart of DCoef, with the same help text, empty unit and 5.2f format.
constinit const SettableFloat DT{
    kTubeElasticityHelp,
    0,
    u"",
    u"DT",
    u"5.2f",
    &kVorrelSensorOnly};

// Vorrel-Series temperature and frequency coefficients.
constinit const SettableFloat dens_tgco{
    u"This parameter represents the Density Temperature Gradient Coefficient (DTG) that is on the "
    u"Vorrel-series sensor tag."
    u"|de|Dies ist der Dichte-Tempeatur-Änderungsfaktor (DTG) wie auf dem Vorrel-Sensor Typenschild."
    u"|fr|Paramètre qui représente le coefficient DTG (Density Temperature Gradient) inscrit sur la "
    u"plaque signalétique du capteur Série Vorrel.",
    0,
    u"",
    u"DTG",
    u"6.2f",
    &kVorrelSensorOnly};

// Follows the pattern of every tag coefficient here: an empty unit text, format 6.2f and the
// kVorrelSensorOnly restriction. Its label is the abbreviation quoted in its help text.
constinit const SettableFloat dens_fqco1{
    u"This parameter represents the Density Frequency Coefficient #1 (DFQ1) that is on the Vorrel-series "
    u"sensor tag."
    u"|de|Dies ist der Dichtefrequenzfaktor #1 (DFQ1) wie auf dem Vorrel-Sensor Typenschild."
    u"|fr|Paramètre qui représente le coefficient DFQ1 (Density Frequency Coefficient #1) inscrit sur la "
    u"plaque signalétique du capteur Série Vorrel.",
    0,
    u"",
    u"DFQ1",
    u"6.2f",
    &kVorrelSensorOnly};

// Differs from dens_fqco1 only in its help and label.
constinit const SettableFloat dens_fqco2{
    u"This parameter represents the Density Frequency Coefficient #2 (DFQ2) that is on the Vorrel-series "
    u"sensor tag."
    u"|de|Dies ist der Dichtefrequenzfaktor #2 (DFQ2) wie auf dem Vorrel-Sensor Typenschild."
    u"|fr|Paramètre qui représente le coefficient DFQ2 (Density Frequency Coefficient #2) inscrit sur la "
    u"plaque signalétique du capteur Série Vorrel.",
    0,
    u"",
    u"DFQ2",
    u"6.2f",
    &kVorrelSensorOnly};

// The two flow coefficients follow the same pattern as the three density coefficients, with the
// same format and restriction.
constinit const SettableFloat flow_tgco{
    u"This parameter represents the Flow Temperature Gradient Coefficient (FTG) that is on the "
    u"Vorrel-series sensor tag."
    u"|de|Dies ist der Durchfluss-Tempeatur-Änderungsfaktor (FTG) wie auf dem Vorrel-Sensor Typenschild."
    u"|fr|Paramètre qui représente le coefficient FTG (Flow Temperature Gradient) inscrit sur la plaque "
    u"signalétique du capteur Série Vorrel.",
    0,
    u"",
    u"FTG",
    u"6.2f",
    &kVorrelSensorOnly};

constinit const SettableFloat flow_fqco{
    u"This parameter represents the Flow Frequency Coefficient (FFQ) that is on the Vorrel-series sensor "
    u"tag."
    u"|de|Dies ist der Durchflussfrequenzfaktor (FFQ2) wie auf dem Vorrel-Sensor Typenschild."
    u"|fr|Paramètre qui représente le coefficient FFQ (Flow Frequency Coefficient) inscrit sur la plaque "
    u"signalétique du capteur Série Vorrel.",
    0,
    u"",
    u"FFQ",
    u"6.2f",
    &kVorrelSensorOnly};

// clang-format on

namespace {

// Binds each of the 16 SettableFloat objects defined above exactly once through settableFloat,
// under a name equal to its identifier.
constexpr shell::Binding<shell::VarBuilder> kVariables[] = {
    {u"D1", variableBuilder<settableFloat, D1>},
    {u"D2", variableBuilder<settableFloat, D2>},
    {u"D3", variableBuilder<settableFloat, D3>},
    {u"D4", variableBuilder<settableFloat, D4>},
    {u"K1", variableBuilder<settableFloat, K1>},
    {u"K2", variableBuilder<settableFloat, K2>},
    {u"K3", variableBuilder<settableFloat, K3>},
    {u"K4", variableBuilder<settableFloat, K4>},
    {u"FD", variableBuilder<settableFloat, FD>},
    {u"DCoef", variableBuilder<settableFloat, DCoef>},
    {u"DT", variableBuilder<settableFloat, DT>},
    {u"dens_tgco", variableBuilder<settableFloat, dens_tgco>},
    {u"dens_fqco1", variableBuilder<settableFloat, dens_fqco1>},
    {u"dens_fqco2", variableBuilder<settableFloat, dens_fqco2>},
    {u"flow_tgco", variableBuilder<settableFloat, flow_tgco>},
    {u"flow_fqco", variableBuilder<settableFloat, flow_fqco>},
};

}  // namespace

// Only the variables field is set; this part adds no arrays or collections.
constinit const items::SubsystemBindings kDensityFactorsPart{.variables = kVariables};

}  // namespace sensor_settings
