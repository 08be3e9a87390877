/*
 * Three write methods, for mass flow, temperature and density, set up a device simulation through
 * one shared body. Each Simulation row names its mode variable, plus the variable and prompt of
 * its fixed value and of its three waveform settings. simulationBody asks for the mode and assigns
 * its code, then asks for either the fixed value or the three waveform values. It then sends one
 * write command and, only if that is accepted, shows varEnable_Simulation_Mode. The binding tables
 * pair each method name with its builder and with simulationBody bound to that row.
 */
#include "items/methods/modbus_diagnostic_simulation/modbus_diagnostic_simulation.h"
#include "items/recipes/method_run.h"

namespace modbus_diagnostic_simulation {
namespace {

using shell::MethodContext;

constexpr Text kSelectMode =
    u"Select the Simulation Mode"
    u"|de|Wahl Simulations Modus"
    u"|fr|Sélectionner le mode de simulation";
// The option indices 0, 1 and 2 are used by the body: index 0 takes the fixed value, and either
// wave takes the three waveform entries.
constexpr Text kModes =
    u"Fixed Value;Triangular Wave;Sine Wave"
    u"|de|Festwert;Dreiecks Schwingung;Sinus Schwingung"
    u"|fr|Valeur fixe;Onde triangulaire;Onde sinusoïdale";
constexpr Text kModeShown =
    u"Simulation Mode is %0"
    u"|de|Simulations Modus ist %0"
    u"|fr|Le mode de simulation est %0";

// One simulated value entered into its variable.
struct Entry {
    // The device variable the entered value is assigned to, as a float.
    std::u16string_view variable;
    Text prompt;
};

// One measurement's simulation: its mode variable, its fixed value, then the minimum, the
// maximum and the period of its waveforms.
struct Simulation {
    Text label;
    const Text* help;
    std::u16string_view mode;
    Entry fixed;
    // They are entered in array order: minimum amplitude, maximum amplitude, then period in
    // seconds.
    Entry waveform[3];
};

constexpr Simulation write_simulation_params_massflow{
    u"Simulate Mass Flow"
    u"|de|Simulation Masse Durchfl"
    u"|fr|Simulation du débit massique",
    nullptr,
    u"varMass_Flow_Simulation_Mode",
    {u"varMass_Flow_Fixed_Value",
     u"Enter Mass Flow Fixed Value"
     u"|de|Eingabe Masse Durchfl Festwert"
     u"|fr|Entrer la valeur fixe de débit massique"},
    {{u"varMass_Flow_Minimum_Amplitude_of_waveform",
      u"Enter Mass Flow Minimum Amplitude of waveform"
      u"|de|Eingabe Masse Durchfl Min Amplitude der Schwingung"
      u"|fr|Entrer l’amplitude minimum de l’onde de débit massique"},
     {u"varMass_Flow_Maximum_Amplitude_of_waveform",
      u"Enter Mass Flow Maximum Amplitude of waveform"
      u"|de|Eingabe Masse Durchfl Max Amplitude der Schwingung"
      u"|fr|Entrer l’amplitude maximum de l’onde de débit massique"},
     {u"varMass_Flow_period_of_waveform",
      u"Enter Mass Flow period of waveform in second."
      u"|de|Eingabe Masse Durchfl Periode der Schwingung in Sekunden"
      u"|fr|Entrer la période de l’onde de débit massique en secondes"}},
};

constexpr Simulation write_simulation_params_temp{
    u"Simulate Temperature"
    u"|de|Simulation Temperatur"
    u"|fr|Simulation de la température",
    nullptr,
    u"varTemperature__Simulation_Mode",
    {u"varTemperature_Fixed_Value",
     u"Enter Temperature Fixed Value"
     u"|de|Eingabe Temperatur Festwert"
     u"|fr|Entrer la valeur fixe de température"},
    {{u"varTemperature_Minimum_Amplitude_of_waveform",
      u"Enter Temperature Minimum Amplitude of waveform"
      u"|de|Eingabe Temperatur Min Amplitude der Schwingung"
      u"|fr|Entrer l’amplitude minimum de l’onde de température"},
     {u"varTemperature_Maximum_Amplitude_of_waveform",
      u"Enter Temperature Maximum Amplitude of waveform"
      u"|de|Eingabe Temperatur Max Amplitude der Schwingung"
      u"|fr|Entrer l’amplitude maximum de l’onde de température"},
     {u"varTemperature_period_of_waveform",
      u"Enter Temperature period of waveform in second."
      u"|de|Eingabe Temperatur Periode der Schwingung in Sekunden"
      u"|fr|Entrer la période de l’onde de température en secondes"}},
};

constexpr Simulation write_simulation_params_Density{
    u"Simulate Density"
    u"|de|Simulation Dichte"
    u"|fr|Simulation de la masse volumique",
    nullptr,
    u"vDensity__Simulation_Mode",
    {u"vDensity_Fixed_Value",
     u"Enter Density Fixed Value"
     u"|de|Eingabe Dichte Festwert"
     u"|fr|Entrer la valeur fixe de masse volumique"},
    {{u"vDensity_Minimum_Amplitude_of_waveform",
      u"Enter Density Minimum Amplitude of waveform"
      u"|de|Eingabe Dichte Min Amplitude der Schwingung"
      u"|fr|Entrer l’amplitude minimum de l’onde de masse volumique"},
     {u"vDensity_Maximum_Amplitude_of_waveform",
      u"Enter Density Maximum Amplitude of waveform"
      u"|de|Eingabe Dichte Max Amplitude der Schwingung"
      u"|fr|Entrer l’amplitude maximum de l’onde de masse volumique"},
     {u"vDensity_period_of_waveform",
      u"Enter Density period of waveform in second."
      u"|de|Eingabe Dichte Periode der Schwingung in Sekunden"
      u"|fr|Entrer la période de l’onde de masse volumique en secondes"}},
};

// The one command that writes every simulation setting, for all three rows.
constexpr LONG kWriteSimulation = 243;

// The mode chosen (its code is the option + 1), its values entered, then every simulation
// setting written and the simulation switch shown.
void simulationBody(MethodContext& context, const Simulation& simulation) {
    // Every local lives for one call, and all entries share fValue, which holds only the latest
    // value entered.
    MethodRun run(context);
    VarIdArray<2> var_id;
    LONG choice = 0, choice2 = 0, uValue = 0, slen = 0, slen1 = 0;
    FLOAT fValue = 0;
    const ComPtr<IDDStringBuffer> status = run.stringBuffer(3);
    const ComPtr<IDDStringBuffer> disp_string = run.stringBuffer(100);
    const ComPtr<IDDStringBuffer> disp_string1 = run.stringBuffer(100);
    run.open();
    // This list registers every local the body uses, in this order; var_id goes in whole, so slot
    // 0 set below is what the display reads.
    run.locals({{u"status", status},
                {u"var_id", var_id},
                {u"choice", choice},
                {u"choice2", choice2},
                {u"uValue", uValue},
                {u"fValue", fValue},
                {u"disp_string", disp_string},
                {u"disp_string1", disp_string1},
                {u"slen", slen},
                {u"slen1", slen1}});
    run.statusActions();
    // Both lengths match the 100-character display buffers.
    slen = 100;
    slen1 = 100;
    uValue = 0;
    fValue = 0;
    run.localizedPrompt(disp_string, kSelectMode);
    run.localizedPrompt(disp_string1, kModes);
    choice2 = run.selectFromList(disp_string, disp_string1);
    // The mode code is the option plus one: Fixed Value 1, Triangular Wave 2, Sine Wave 3.
    run.iAssign(simulation.mode, toShort(sum(choice2, 1)));
    // Each entry prompts with its own text, reads one float into fValue and assigns it to the
    // entry's variable at once. Each value is therefore in its variable before the next prompt.
    const auto enter = [&](const Entry& entry) {
        run.localizedPrompt(disp_string, entry.prompt);
        run.getLocalVarValue(disp_string, fValue);
        run.fAssign(entry.variable, fValue);
    };
    // A fixed value needs one entry. Either waveform needs three, and its fixed value variable is
    // left as it was.
    if (choice2 == 0)
        enter(simulation.fixed);
    else
        for (const Entry& entry : simulation.waveform) enter(entry);
    // On a refused command the method ends here, so no mode is shown.
    if (!run.sendShowingRefusal(kWriteSimulation, status)) return;
    // The switch read back is the same variable for all three measurements and fills %0 of
    // kModeShown.
    var_id.put<0>(run.varId(u"varEnable_Simulation_Mode"));
    run.acknowledge(kModeShown, {&var_id});
}

// Each name appears in both tables, and each body is bound to the same row as its builder.
constexpr shell::Binding<shell::MethodBuilder> kMethods[] = {
    {u"write_simulation_params_massflow", methodBuilder<write_simulation_params_massflow>},
    {u"write_simulation_params_temp", methodBuilder<write_simulation_params_temp>},
    {u"write_simulation_params_Density", methodBuilder<write_simulation_params_Density>},
};

constexpr shell::Binding<shell::MethodBody> kBodies[] = {
    {u"write_simulation_params_massflow", methodBody<simulationBody, write_simulation_params_massflow>},
    {u"write_simulation_params_temp", methodBody<simulationBody, write_simulation_params_temp>},
    {u"write_simulation_params_Density", methodBody<simulationBody, write_simulation_params_Density>},
};

}  // namespace

constinit const items::SubsystemBindings kSimulationPart{.methods = kMethods, .method_bodies = kBodies};

}  // namespace modbus_diagnostic_simulation
