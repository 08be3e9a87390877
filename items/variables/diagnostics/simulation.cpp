// The simulation of mass flow, temperature and density: the overall switch, and for each
// quantity its mode, fixed value, waveform amplitudes and period.
#include <optional>
#include <span>

#include "items/recipes/condition.h"
#include "items/variables/density_mass_total/density_mass_total.h"
#include "items/variables/diagnostics/diagnostics.h"

using density_mass_total::kDensityFormats;

namespace diagnostics {
namespace {

// One comparison, Equal to 1, on the variable named varEnable_Simulation_Mode. The string is the
// same as the switch's name in kVariables below, so renaming one means changing the other.
constexpr Comparison kSimulationEnabled[] = {{u"varEnable_Simulation_Mode", Compare::Equal, 1}};
// Valid only while the overall switch reads 1: Validity(True), the switch read, Validity(equal).
constexpr ValidityCondition kWhileSimulating{kSimulationEnabled, true, false};

// One decimal place. The temperature settings use it only as a display format and set no edit
// format.
constexpr Format kTemperatureFormat = u".1f";

// Contiguous codes 0 to 3. The mass flow, temperature and density mode settings all share these
// rows.
constexpr EnumRow kSimulationModeRows[] = {
    {0,
     u"No Sim"
     u"|de|Keine Simulation"
     u"|fr|Pas de simulation",
     u""},
    {1,
     u"Fixed Value"
     u"|de|Festwert"
     u"|fr|Valeur fixe",
     u""},
    {2,
     u"Triangular Wave"
     u"|de|Dreiecks Schwingung"
     u"|fr|Onde triangulaire",
     u""},
    {3,
     u"Sine Wave"
     u"|de|Sinus Schwingung"
     u"|fr|Onde sinusoïdale",
     u""},
};

// A setting: valid while simulating (all but the switch), label, help, its class flag; then
// an enumeration's rows before read and write, or read and write before a float type with its
// display format and, where it has one, its edit format (a ladder evaluated again).
struct SimulationSetting {
    Text label;
    Text help;
    // Each constant sets Type with designated initializers, which C++ requires in declaration
    // order: classFlag, rows, display, edit, underSwitch. Members left out keep the defaults given
    // here.
    struct Type {
        // Only the temperature and density modes change this, setting 0.
        LONG classFlag = 8;
        // Non-empty rows make the setting an enumeration. Empty rows send it down the float path.
        std::span<const EnumRow> rows = {};
        // Required on the float path, where simulationSetting dereferences it without a check, so
        // every setting without rows must give one.
        std::optional<Format> display = {};
        // Given only for the mass flow and density fixed values and amplitudes.
        std::optional<Format> edit = {};
        // False only for the overall switch, the variable that kWhileSimulating itself reads.
        bool underSwitch = true;
    } type;
};

// Of the sixteen settings, the switch and the three modes take the enumeration path and the other
// twelve take the float path.
void simulationSetting(VarBuild& b, const SimulationSetting& s) {
    // For example, varEnable_Simulation_Mode sets underSwitch to false and gets no validity. Each
    // of the other fifteen gets kWhileSimulating before its label.
    if (s.type.underSwitch) b.validity(kWhileSimulating);
    b.label(s.label);
    b.help(s.help);
    b.classes({s.type.classFlag});
    if (!s.type.rows.empty()) {
        b.enumeration(s.type.rows);
        b.handling({HandlingRead, HandlingWrite});
        // Returning here keeps enumeration settings from reaching the float calls below.
        return;
    }
    b.handling({HandlingRead, HandlingWrite});
    b.floatType();
    // The mass flow and density settings take a shared constant from their formats, and the
    // temperature settings take kTemperatureFormat.
    b.displayFormat(*s.type.display);
    // For example, varMass_Flow_period_of_waveform gives only a display format, so it gets no
    // editFormat call. varMass_Flow_Fixed_Value gives kMassFlowFormats for both.
    if (s.type.edit) b.editFormat(*s.type.edit);
}

// The names, the blanks in the texts and the class flag 0 of two modes are the device's own.
// clang-format off
constexpr SimulationSetting varEnable_Simulation_Mode{
    u"Simulation Mode" u"|de|Simulations Modus" u"|fr|Mode de simulation",
    u"The state of the overall simulation mode" u"|de|Status des gesamten Simulations Modus" u"|fr|Etat du mode de simulation général",
    {.rows = kDisabledEnabledRows, .underSwitch = false}};
// Leaves classFlag at its default of 8, unlike the temperature and density modes.
constexpr SimulationSetting varMass_Flow_Simulation_Mode{
    u"Mass Flow Simulation Mode" u"|de|Masse Durchfl Simulations Modus" u"|fr|Mode de simulation Q masse",
    u"The type of Mass Flow Simulation" u"|de|Die Art der Massedurchfluss Simulation" u"|fr|Type de simulation du débit massique",
    {.rows = kSimulationModeRows}};
// The fixed value and both amplitudes use kMassFlowFormats for display and edit alike.
constexpr SimulationSetting varMass_Flow_Fixed_Value{
    u"Mass Flow Fixed Value" u"|de|Masse Durchfl Festwert" u"|fr|Valeur fixe Q masse",
    u"Mass Flow Fixed Value" u"|de|Massedurchfluss Festwert" u"|fr|Valeur fixe du débit massique",
    {.display = kMassFlowFormats, .edit = kMassFlowFormats}};
constexpr SimulationSetting varMass_Flow_Minimum_Amplitude_of_waveform{
    u"Mass Flow Minimum Amplitude of waveform" u"|de|Masse Durchfl Min Amplitude der Schwingung" u"|fr|Amplitude mini onde Q masse",
    u"Mass Flow Minimum Amplitude of waveform" u"|de|Massedurchfluss min Amplitude der Schwingung" u"|fr|Amplitude minimum de l’onde de simulation du débit massique",
    {.display = kMassFlowFormats, .edit = kMassFlowFormats}};
constexpr SimulationSetting varMass_Flow_Maximum_Amplitude_of_waveform{
    u"Mass Flow Maximum Amplitude of waveform" u"|de|Masse Durchfl Max Amplitude der Schwingung" u"|fr|Amplitude maxi onde Q masse",
    u"Mass Flow Maximum Amplitude of waveform" u"|de|Massedurchfluss max Amplitude der Schwingung" u"|fr|Amplitude maximum de l’onde de simulation du débit massique",
    {.display = kMassFlowFormats, .edit = kMassFlowFormats}};
// The period shares the mass flow display format but has no edit format.
constexpr SimulationSetting varMass_Flow_period_of_waveform{
    u"Mass Flow period of waveform" u"|de|Masse Durchfl Periode der Schwingung" u"|fr|Période onde Q masse",
    u"Mass Flow period of waveform" u"|de|Massedurchfluss Periode der Schwingung" u"|fr|Période de l’onde de simulation du débit massique",
    {.display = kMassFlowFormats}};
// classFlag comes before rows here, as the declaration order of Type demands. The density mode
// below does the same.
constexpr SimulationSetting varTemperature__Simulation_Mode{
    u"Temperature  Simulation Mode" u"|de|Temperatur Simulations Modus" u"|fr|Mode de simulation Température",
    u"The type of Temperature Simulation" u"|de|Art der Temperatur Simulation" u"|fr|Type de simulation de la température",
    {.classFlag = 0, .rows = kSimulationModeRows}};
constexpr SimulationSetting varTemperature_Fixed_Value{
    u"Temperature Fixed Value" u"|de|Temperatur Festwert" u"|fr|Valeur fixe température",
    u"Temperature Fixed Value" u"|de|Temperatur Festwert" u"|fr|Valeur fixe de la température",
    {.display = kTemperatureFormat}};
constexpr SimulationSetting varTemperature_Minimum_Amplitude_of_waveform{
    u"Temperature Minimum Amplitude of waveform" u"|de|Temperatur Min Amplitude der Schwingung" u"|fr|Amplitude mini onde température",
    u"Temperature Minimum Amplitude of waveform" u"|de|Temperatur min Amplitude der Schwingung" u"|fr|Amplitude minimum de l’onde de simulation de la température",
    {.display = kTemperatureFormat}};
constexpr SimulationSetting varTemperature_Maximum_Amplitude_of_waveform{
    u"Temperature Maximum Amplitude of waveform" u"|de|Temperatur Max Amplitude der Schwingung" u"|fr|Amplitude maxi onde température",
    u"Temperature Maximum Amplitude of waveform" u"|de|Temperatur max Amplitude der Schwingung" u"|fr|Amplitude maximum de l’onde de simulation de la température",
    {.display = kTemperatureFormat}};
constexpr SimulationSetting varTemperature_period_of_waveform{
    u"Temperature period of waveform" u"|de|Temperatur Periode der Schwingung" u"|fr|Période onde température",
    u"Temperature period of waveform" u"|de|Temperatur Periode der Schwingung" u"|fr|Période de l’onde de simulation de la température",
    {.display = kTemperatureFormat}};
constexpr SimulationSetting vDensity__Simulation_Mode{
    u"Density  Simulation Mode" u"|de|Dichte Simulations Modus" u"|fr|Mode de simulation Masse vol",
    u"The type of Density  Simulation" u"|de|Art der Dichte Simulation" u"|fr|Type de simulation de la masse volumique",
    {.classFlag = 0, .rows = kSimulationModeRows}};
// kDensityFormats comes from density_mass_total through the using declaration at the top, and
// serves here as both display and edit format.
constexpr SimulationSetting vDensity_Fixed_Value{
    u"Density Fixed Value" u"|de|Dichte Festwert" u"|fr|Valeur fixe masse vol",
    u"Density Fixed Value" u"|de|Dichte Festwert" u"|fr|Valeur fixe de la masse volumique",
    {.display = kDensityFormats, .edit = kDensityFormats}};
constexpr SimulationSetting vDensity_Minimum_Amplitude_of_waveform{
    u"Density Minimum Amplitude of waveform" u"|de|Dichte Min Amplitude der Schwingung" u"|fr|Amplitude mini onde masse vol",
    u"Density Minimum Amplitude of waveform" u"|de|Dichte min Amplitude der Schwingung" u"|fr|Amplitude minimum de l’onde de simulation de la masse volumique",
    {.display = kDensityFormats, .edit = kDensityFormats}};
constexpr SimulationSetting vDensity_Maximum_Amplitude_of_waveform{
    u"Density Maximum Amplitude of waveform" u"|de|Dichte Max Amplitude der Schwingung" u"|fr|Amplitude maxi onde masse vol",
    u"Density Maximum Amplitude of waveform" u"|de|Dichte max Amplitude der Schwingung" u"|fr|Amplitude maximum de l’onde de simulation de la masse volumique",
    {.display = kDensityFormats, .edit = kDensityFormats}};
// The help has no |de| or |fr| part, unlike the other density settings.
constexpr SimulationSetting vDensity_period_of_waveform{
    u"Density period of waveform" u"|de|Dichte Periode der Schwingung" u"|fr|Période onde masse vol",
    u"Density period of waveform",
    {.display = kDensityFormats}};
// clang-format on

constexpr shell::Binding<shell::VarBuilder> kVariables[] = {
    {u"varEnable_Simulation_Mode", variableBuilder<simulationSetting, varEnable_Simulation_Mode>},
    {u"varMass_Flow_Simulation_Mode", variableBuilder<simulationSetting, varMass_Flow_Simulation_Mode>},
    {u"varMass_Flow_Fixed_Value", variableBuilder<simulationSetting, varMass_Flow_Fixed_Value>},
    {u"varMass_Flow_Minimum_Amplitude_of_waveform",
     variableBuilder<simulationSetting, varMass_Flow_Minimum_Amplitude_of_waveform>},
    {u"varMass_Flow_Maximum_Amplitude_of_waveform",
     variableBuilder<simulationSetting, varMass_Flow_Maximum_Amplitude_of_waveform>},
    {u"varMass_Flow_period_of_waveform", variableBuilder<simulationSetting, varMass_Flow_period_of_waveform>},
    {u"varTemperature__Simulation_Mode", variableBuilder<simulationSetting, varTemperature__Simulation_Mode>},
    {u"varTemperature_Fixed_Value", variableBuilder<simulationSetting, varTemperature_Fixed_Value>},
    {u"varTemperature_Minimum_Amplitude_of_waveform",
     variableBuilder<simulationSetting, varTemperature_Minimum_Amplitude_of_waveform>},
    {u"varTemperature_Maximum_Amplitude_of_waveform",
     variableBuilder<simulationSetting, varTemperature_Maximum_Amplitude_of_waveform>},
    {u"varTemperature_period_of_waveform", variableBuilder<simulationSetting, varTemperature_period_of_waveform>},
    {u"vDensity__Simulation_Mode", variableBuilder<simulationSetting, vDensity__Simulation_Mode>},
    {u"vDensity_Fixed_Value", variableBuilder<simulationSetting, vDensity_Fixed_Value>},
    {u"vDensity_Minimum_Amplitude_of_waveform",
     variableBuilder<simulationSetting, vDensity_Minimum_Amplitude_of_waveform>},
    {u"vDensity_Maximum_Amplitude_of_waveform",
     variableBuilder<simulationSetting, vDensity_Maximum_Amplitude_of_waveform>},
    {u"vDensity_period_of_waveform", variableBuilder<simulationSetting, vDensity_period_of_waveform>},
};

}  // namespace

// The extern declaration in diagnostics.h gives this const object external linkage, and kParts
// there lists it among the subsystem's parts. constinit forces it to be initialized at compile
// time.
constinit const items::SubsystemBindings kSimulationPart{.variables = kVariables};

}  // namespace diagnostics
