// The three discrete outputs, one row each: their assignment, state, polarity and fault
// indication, the setup collection of each, the array that reaches them by number and its
// index; and the flow switch setpoint, whose decimals follow the mass flow sensor limit.
#include <array>
#include <cstddef>

#include "items/recipes/array.h"
#include "items/recipes/collection.h"
#include "items/recipes/condition.h"
#include "items/recipes/family.h"
#include "items/standard/status_variables.h"
#include "items/variables/communication_discrete_io/communication_discrete_io.h"
#include "items/variables/process_variable.h"
#include "items/variables/sensor_settings/sensor_settings.h"

namespace communication_discrete_io {
namespace {

using namespace process_variable;

// Only one setpoint exists, shared by every output rather than defined per row, so it is bound
// once in kOwnVariables.
constexpr SettableFloat flow_switch_setpoint{
    u"This parameter can be used to trigger a discrete output when the mass flow rate exceeds the configured "
    u"setpoint. There is a fixed hysteresis of 5% for this setpoint."
    u"|de|Dieser Parameter kann zum Triggern eines Binärausgangs benutzt werden, wenn der Masse-Durchfluss den "
    u"konfigurierten Grenzwert überschritten hat. Dieser Grenzwert hat eine fixe Hysterese."
    u"|fr|Ce paramètre peut être utilisé pour faire basculer le seuil d'une sortie TOR lorsque le débit franchit une "
    u"valeur de seuil donnée. Cette valeur de seuil est dotée d'une hystérésis fixe de 5%.",
    1, std::nullopt,
    u"Flow Switch Setpoint"
    u"|de|Durchfl. Grenzwert"
    u"|fr|Seuil contact débt",
    kMassFlowFormats};

// Upscale, downscale or none.
// clang-format off
constexpr EnumRow kFaultIndicationRows[] = {
    {0, u"Upscale" u"|fr|Valeur haute" u"|de|Aufwärts", u""},
    {1, u"Downscale" u"|fr|Valeur basse" u"|de|Abwärts", u""},
    {4, kNoneText, u""},
};
// clang-format on

constexpr Text kAssignmentHelp =
    u"This parameter identifies which condition the discrete output will act upon."
    u"|de|Dieser Parameter identifiziert welche Konditionen der Binärausgang besitzt."
    u"|fr|Ce paramètre identifie la fonction qui contrôlera l'état de la sortie TOR.";
// The anonymous namespace keeps this kPolarityHelp apart from the input file's constant of the
// same name.
constexpr Text kPolarityHelp =
    u"This parameter allows you to set the polarity of the discrete output."
    u"|fr|Ce paramètre permet de choisir la polarité de la sortie TOR."
    u"|de|Dieser Parameter ermöglicht die Polarität des Binärausgangs einzustellen.";

// Every output's state: the same label, whatever the output.
constexpr OwnEnumeration kState{
    u"This parameter identifies the state of the discrete output."
    u"|fr|Ce paramètre identifie l'état de la sortie TOR."
    u"|de|Dieser Parameter kennzeichnet den Binärstatus.",
    6,
    std::nullopt,
    u"DO is"
    u"|de|Binär ist"
    u"|fr|STOR est",
    status_variables::kOffOnRows,
    kReadWrite};

// One row per output. The five names key the variables, the collection members and the array
// elements, so each of them is written only here.
struct DiscreteOutput {
    std::u16string_view assignment, state, polarity, fault, setup;
    Text assignmentLabel, polarityLabel, faultLabel, setupLabel;
};

// The French assignment label of output 3 has no trailing blank; the setup labels differ in form.
constexpr DiscreteOutput kOutputs[] = {
    {u"do1_assignment", u"do1_state", u"do1_polarity", u"do1_FaultIndication", u"do_1_setup",
     u"DO 1 is "
     u"|fr|STOR1 est "
     u"|de|DO 1 ist",
     u"DO 1 Polarity"
     u"|fr|Polarité STOR 1"
     u"|de|DO 1 Polarität",
     u"DO 1 Fault Indication"
     u"|de|DO 1 Störanzeige"
     u"|fr|Forçage sur défaut STOR1",
     u"DO1 Setup"
     u"|de|Binär 1 Einstellung"
     u"|fr|Config STOR 1"},
    {u"do2_assignment", u"do2_state", u"do2_polarity", u"do2_FaultIndication", u"do_2_setup",
     u"DO 2 is "
     u"|fr|STOR2 est "
     u"|de|DO 2 ist",
     u"DO 2 Polarity"
     u"|fr|Polarité STOR 2"
     u"|de|DO 2 Polarität",
     u"DO 2 Fault Indication"
     u"|de|DO 2 Störanzeige"
     u"|fr|Forçage sur défaut STOR2",
     u"DO2 Setup"
     u"|fr|Config STOR2"
     u"|de|DO2 Setup"},
    {u"do3_assignment", u"do3_state", u"do3_polarity", u"do3_FaultIndication", u"do_3_setup",
     u"DO 3 is "
     u"|fr|STOR3 est"
     u"|de|DO 3 ist",
     u"DO 3 Polarity"
     u"|fr|Polarité STOR 3"
     u"|de|DO 3 Polarität",
     u"DO 3 Fault Indication"
     u"|de|DO 3 Störanzeige"
     u"|fr|Forçage sur défaut STOR3",
     u"DO3 Setup"
     u"|fr|Config STOR3"
     u"|de|DO3 Setup"},
};

// Uses the assignment rows declared in communication_discrete_io.h. Output o supplies only the
// label.
void assignment(VarBuild& b, const DiscreteOutput& o) {
    ownEnumeration(b, {kAssignmentHelp, 6, std::nullopt, o.assignmentLabel, kDiscreteOutputAssignmentRows, kReadWrite});
}
// The same choice list as the input and sensor polarities, with an output help text and the row's
// label.
void polarity(VarBuild& b, const DiscreteOutput& o) {
    ownEnumeration(b, {kPolarityHelp, 6, std::nullopt, o.polarityLabel, sensor_settings::kPolarityRows, kReadWrite});
}
// No help.
void faultIndication(VarBuild& b, const DiscreteOutput& o) {
    // Built step by step rather than through ownEnumeration, which takes a help text that this
    // variable lacks.
    b.classes({6});
    b.label(o.faultLabel);
    // The codes are 0, 1 and 4, not contiguous, so the host offers only these three values.
    b.enumeration(kFaultIndicationRows);
    // Both read and write are set, so the host can change the fault indication.
    b.handling({HandlingRead, HandlingWrite});
}

// Each member described with its variable's label.
template <std::size_t N>
constexpr CollectionMember kSetupMembers[] = {
    {u"ASSIGNMENT", kOutputs[N].assignment, kOutputs[N].assignmentLabel},
    {u"DISCRETE_STATE", kOutputs[N].state, kState.label},
    {u"POLARITY", kOutputs[N].polarity, kOutputs[N].polarityLabel},
    {u"FAULT", kOutputs[N].fault, kOutputs[N].faultLabel},
};
// The setup collection of output N, with four members: assignment, state, polarity and fault.
template <std::size_t N>
constexpr Collection kSetup{kOutputs[N].setupLabel, kSetupMembers<N>};

// family<3> yields elements 0 to 2. Element 2, for example, names "do_3_setup".
constexpr auto kSetupElements =
    family<std::size(kOutputs)>([]<std::size_t K> { return namedElement(K, kNoneText, kOutputs[K].setup); });
// The host reaches each output's setup collection by element number through this array.
constexpr ArrayDef do_setup{.elements = kSetupElements};

// The target "do_setup" must match the array key bound in kArrays.
constexpr SetupIndex do_index{
    u"DO index"
    u"|de|Binär-Index"
    u"|fr|Index STOR",
    u"do_setup"};

// Of the four bindings, only the state uses shared kState, which is read-write here, unlike the
// inputs' read-only state. The other three pick row N through elementSteps.
template <std::size_t N>
constexpr std::array<shell::Binding<shell::VarBuilder>, 4> kOutputVariables = {{
    {kOutputs[N].assignment, variableBuilder<elementSteps<assignment, kOutputs, N>>},
    {kOutputs[N].state, variableBuilder<ownEnumeration, kState>},
    {kOutputs[N].polarity, variableBuilder<elementSteps<polarity, kOutputs, N>>},
    {kOutputs[N].fault, variableBuilder<elementSteps<faultIndication, kOutputs, N>>},
}};

// Variables that belong to no single output.
constexpr shell::Binding<shell::VarBuilder> kOwnVariables[] = {
    {u"flow_switch_setpoint", variableBuilder<settableFloat, flow_switch_setpoint>},
    {u"do_index", variableBuilder<setupIndex, do_index>},
};
// Own variables first, then outputs 1 to 3 in row order: 2 + 3 × 4 = 14 bindings.
constexpr auto kVariables = joined(kOwnVariables, kOutputVariables<0>, kOutputVariables<1>, kOutputVariables<2>);

constexpr shell::Binding<shell::ArrayBuilder> kArrays[] = {
    {u"do_setup", arrayBuilder<do_setup>},
};

// One builder per row, keyed by the same setup names the array elements point at.
constexpr shell::Binding<shell::CollectionBuilder> kCollections[] = {
    {kOutputs[0].setup, collectionBuilder<kSetup<0>>},
    {kOutputs[1].setup, collectionBuilder<kSetup<1>>},
    {kOutputs[2].setup, collectionBuilder<kSetup<2>>},
};

}  // namespace

// Adds the discrete output variables, the do_setup array and the three setup collections to the
// subsystem.
constinit const items::SubsystemBindings kDiscreteOutputsPart{
    .variables = kVariables, .arrays = kArrays, .collections = kCollections};

}  // namespace communication_discrete_io
