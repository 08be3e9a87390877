// The unit codes of the four families, their rows copied from units_code at every build.
#include "items/variables/process_variable.h"
#include "items/variables/volume_pressure_drive/volume_pressure_drive.h"

using namespace process_variable;
using namespace volume_pressure_drive;

namespace {

// The unit help of pressure and drive gain: its own French text, and a Japanese part.
constexpr Text kUnitHelp =
    u"Field Device Variable Unit- Engineering unit to be displayed with the Digital Value representation, Minimum "
    u"Span, Upper Range Value, Lower Range Value, Lower Sensor Limit, and Upper Sensor Limit."
    u"|fr|Unité de variable d'instrument- Unité physique à afficher avec la représentation numérique, l'étendue de "
    u"mesure réglée minimum, la valeur haute d'échelle, la valeur basse d'échelle, le maxi de gamme et le mini de "
    u"gamme."
    u"|de|Einheit Variable Feldgerät- Physikal.Einheit angezeigt mit dem digitalen Wert für min.Meßspanne, Meßende, "
    u"Meßanfang, untere Meßbereichsgrenze und obere Meßbereichsgrenze."
    u"|kt|fwi-rudodebaisu bariaburu tanni - tanniha dezitaruti, saisyousupann, .b.Upper .e.rennziti, .b.Lower "
    u".e.rennziti, .b.Lower .e.sennsa-rimiltuto, .b.Upper .e.sennsa-rimiltutono hyouzini siyousaremasu.";

}  // namespace

namespace volume_pressure_drive {
namespace {

// Builds the volume flow unit variable through digitalUnits from the kernel of b, with the shared
// digital units help, a label in English, French, German and kt parts, and the 26 codes of
// kVolumeFlowUnitCodes in their listed order.
void vol_flow_digital_units(VarBuild& b) {
    digitalUnits(b.kernel(), b, kDigitalUnitsHelp,
                 u"Vol flo unit"
                 u"|fr|Unité débit vol"
                 u"|de|Einh.Volumenfluß"
                 u"|kt|taiseki ryuuryou tanni",
                 kVolumeFlowUnitCodes);
}

// Unlike volume flow, the volume total unit goes through readOnlyUnits, with the same help text
// and the 7 codes of kVolumeTotalUnitCodes.
void vtot_digital_units(VarBuild& b) {
    readOnlyUnits(b.kernel(), b, kDigitalUnitsHelp,
                  u"Vol flo totl unit"
                  u"|fr|Unité total en vol"
                  u"|de|Volumen total"
                  u"|kt|taiseki ryuuryou to-taru tanni",
                  kVolumeTotalUnitCodes);
}

// Pressure takes kUnitHelp, defined above, in place of kDigitalUnitsHelp, and offers the 14 codes
// of kPressureUnitCodes.
void pres_digital_units(VarBuild& b) {
    digitalUnits(b.kernel(), b, kUnitHelp,
                 u"Pressure unit"
                 u"|fr|Unité pression"
                 u"|de|Einheit Druck"
                 u"|kt|aturyoku tanni",
                 kPressureUnitCodes);
}

// Drive gain goes through readOnlyUnits with kUnitHelp and the single code 57; its label carries
// German and French parts only, German first.
void drive_digital_units(VarBuild& b) {
    readOnlyUnits(b.kernel(), b, kUnitHelp,
                  u"Drive unit"
                  u"|de|Spulenwert Einheit"
                  u"|fr|Unité excitation",
                  kDriveGainUnitCodes);
}

// Pairs each variable name with variableBuilder instantiated on the function of the same name
// above.
constexpr shell::Binding<shell::VarBuilder> kVariables[] = {
    {u"vol_flow_digital_units", variableBuilder<vol_flow_digital_units>},
    {u"vtot_digital_units", variableBuilder<vtot_digital_units>},
    {u"pres_digital_units", variableBuilder<pres_digital_units>},
    {u"drive_digital_units", variableBuilder<drive_digital_units>},
};

}  // namespace

// Only the variables field is set; volume_pressure_drive.h lists this part in kParts, so kBindings
// reaches these four builders. constinit requires constant initialization, so no static
// initialization order across files affects it.
constinit const items::SubsystemBindings kUnitsPart{.variables = kVariables};

}  // namespace volume_pressure_drive
