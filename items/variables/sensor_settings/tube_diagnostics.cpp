// The tube frequency and the pickoff voltages, each with the collection through which the
// device-variable arrays reach it.
#include "items/variables/process_variable.h"
#include "items/variables/sensor_settings/sensor_settings.h"

using process_variable::shortVariableMembers;

namespace sensor_settings {
namespace {

// Shared by both pickoff voltages, which differ only in their labels.
constexpr Text kPickoffHelp =
    u"The pickoff voltage of the sensor measured in Voltage."
    u"|de|Die Spannung an der Aufnehmerspule des Sensors in Volt."
    u"|fr|Niveau du signal de détection du capteur, en volts.";
// Both the label of tube_amplitude_L and the name of its collection. Device variable 49 repeats it
// as its description, as does RPO for 50.
constexpr Text kLeftPickoff =
    u"LPO"
    u"|fr|Det G";
constexpr Text kRightPickoff =
    u"RPO"
    u"|fr|Det D";

// Each collection pairs unknown_units with its value. The diagnostics themselves carry constant
// units ("Hz", "V").
constexpr auto kTubeFreqMembers = shortVariableMembers(u"unknown_units", u"tube_freq");
constexpr auto kTubeAmplitudeLMembers = shortVariableMembers(u"unknown_units", u"tube_amplitude_L");
constexpr auto kTubeAmplitudeRMembers = shortVariableMembers(u"unknown_units", u"tube_amplitude_R");

}  // namespace

// clang-format off
constinit const Diagnostic tube_freq{
    u"The tube frequency of the sensor measured in Hertz."
    u"|de|Die Die Meßrohrfrequenz des Sensors in Hertz."
    u"|fr|Fréquence de vibration des tubes du capteur, en Hertz.",
    u"Hz" u"|kt|.b.Hz.e.",
    u"Tube" u"|de|Meßrohr" u"|fr|Tube",
    u"8.3f"};
// Has no validity field, so it is valid for either sensor type, like the right pickoff.
constinit const Diagnostic tube_amplitude_L{kPickoffHelp, u"V", kLeftPickoff, u"8.3f"};
constinit const Diagnostic tube_amplitude_R{kPickoffHelp, u"V", kRightPickoff, u"8.3f"};

// The text is written out here and repeated as the description of device variable 46.
constinit const Collection tube_freq_collection{u"Tube Frequency" u"|de|Messrohrfrequenz" u"|fr|Fréquence tube",
                                                kTubeFreqMembers};
constinit const Collection tube_amplitude_L_collection{kLeftPickoff, kTubeAmplitudeLMembers};
constinit const Collection tube_amplitude_R_collection{kRightPickoff, kTubeAmplitudeRMembers};
// clang-format on

namespace {

// All three entries use the header's diagnostic builder.
constexpr shell::Binding<shell::VarBuilder> kVariables[] = {
    {u"tube_freq", variableBuilder<diagnostic, tube_freq>},
    {u"tube_amplitude_L", variableBuilder<diagnostic, tube_amplitude_L>},
    {u"tube_amplitude_R", variableBuilder<diagnostic, tube_amplitude_R>},
};

// These names are the ones the device-variable table in transmitter_arrays gives for codes 46, 49
// and 50.
constexpr shell::Binding<shell::CollectionBuilder> kCollections[] = {
    {u"tube_freq_collection", collectionBuilder<tube_freq_collection>},
    {u"tube_amplitude_L_collection", collectionBuilder<tube_amplitude_L_collection>},
    {u"tube_amplitude_R_collection", collectionBuilder<tube_amplitude_R_collection>},
};

}  // namespace

// This part has both variables and collections.
constinit const items::SubsystemBindings kTubeDiagnosticsPart{.variables = kVariables, .collections = kCollections};

}  // namespace sensor_settings
