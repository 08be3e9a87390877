// The multipliers by which the device corrects mass flow, volume flow and density.
#include "items/variables/sensor_settings/sensor_settings.h"

namespace sensor_settings {

// These constants are defined outside the unnamed namespace with constinit, so code outside this
// file can name them. They have no unit, and the format 5.4f shows values such as 1.0025.
constinit const SettableFloat mass_rate_factor{
    u"A value, between 0.8 and 1.2, that will act as a multiplier for the mass flow rate."
    u"|de|Multiplikator für den Massedurchfluss, zwischen 0,8 und 1,2."
    u"|fr|Facteur de correction d'étalonnage en débit massique, compris entre 0,8 et 1,2.",
    0, std::nullopt,
    u"Mass factor"
    u"|de|Massefaktor"
    u"|fr|Fact masse",
    u"5.4f"};
// Built the same way as mass_rate_factor, but it applies to volume flow.
constinit const SettableFloat vol_rate_factor{
    u"A value, between 0.8 and 1.2, that will act as a multiplier for the volume flow rate."
    u"|de|Multiplikator für den Volumendurchfluss, zwischen 0,8 und 1,2."
    u"|fr|Facteur de correction d'étalonnage en débit volumique, compris entre 0,8 et 1,2.",
    0, std::nullopt,
    u"Vol factor"
    u"|de|Volumenfaktor"
    u"|fr|Fact vol",
    u"5.4f"};
// Also built the same way. The help texts of all three give the same range, 0.8 to 1.2.
constinit const SettableFloat dens_factor{
    u"A value, between 0.8 and 1.2, that will act as a multiplier for the density."
    u"|de|Multiplikator für die Dichte, zwischen 0,8 und 1,2."
    u"|fr|Facteur de correction d'étalonnage en masse volumique, compris entre 0,8 et 1,2.",
    0, std::nullopt,
    u"Dens factor"
    u"|de|Dichtefaktor"
    u"|fr|Fact masse vol",
    u"5.4f"};

namespace {

// Each factor is registered straight from its constant through settableFloat.
constexpr shell::Binding<shell::VarBuilder> kVariables[] = {
    {u"mass_rate_factor", variableBuilder<settableFloat, mass_rate_factor>},
    {u"vol_rate_factor", variableBuilder<settableFloat, vol_rate_factor>},
    {u"dens_factor", variableBuilder<settableFloat, dens_factor>},
};

}  // namespace

// This part binds only the three factors.
constinit const items::SubsystemBindings kMeterFactorsPart{.variables = kVariables};

}  // namespace sensor_settings
