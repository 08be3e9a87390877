// The mass total and the mass inventory: their shared unit and their values.
#include "items/variables/density_mass_total/density_mass_total.h"
#include "items/variables/process_variable.h"

using namespace density_mass_total;
using namespace process_variable;

namespace density_mass_total {
namespace {

// Read only, and with no edit action, unlike the other units codes.
void mtot_digital_units(VarBuild& b) {
    readOnlyUnits(b.kernel(), b, kDigitalUnitsHelp,
                  u"Mass totl unit"
                  u"|fr|Unité total masse"
                  u"|de|Einh.Masse total"
                  u"|kt|situryou to-taru tanni",
                  kMassTotalUnitCodes);
}

constexpr DigitalValue mtot_digital_value{
    u"Mass totl"
    u"|fr|Total en masse"
    u"|de|Masse total"
    u"|kt|situryou to-taru",
    kMassFlowFormats};

constexpr DigitalValue minv_digital_value{
    u"Mass inventory"
    u"|fr|Total gén en masse"
    u"|de|Ges.zählg.Masse"
    u"|kt|situryou innbenntori-",
    kMassFlowFormats};

constexpr shell::Binding<shell::VarBuilder> kVariables[] = {
    {u"mtot_digital_units", variableBuilder<mtot_digital_units>},
    {u"mtot_digital_value", variableBuilder<digitalValue, mtot_digital_value>},
    {u"minv_digital_value", variableBuilder<digitalValue, minv_digital_value>},
};

}  // namespace

constinit const items::SubsystemBindings kMassTotalPart{.variables = kVariables};

}  // namespace density_mass_total
