// The two discrete inputs, one row each: their state and polarity, the setup collection of
// each, the array that reaches them by number and its index.
#include <array>
#include <cstddef>

#include "items/recipes/array.h"
#include "items/recipes/collection.h"
#include "items/recipes/family.h"
#include "items/standard/status_variables.h"
#include "items/variables/communication_discrete_io/communication_discrete_io.h"
#include "items/variables/process_variable.h"
#include "items/variables/sensor_settings/sensor_settings.h"

namespace communication_discrete_io {
namespace {

using namespace process_variable;

// Both inputs' state, which the host only reads: the same in every attribute.
constexpr OwnEnumeration kState{
    u"This parameter identifies the state of the discrete input."
    u"|fr|Ce paramètre identifie l'état de la entrée TOR."
    u"|de|Dieser Parameter kennzeichnet den Binärausgang.",
    6,
    std::nullopt,
    u"DI is "
    u"|fr|ETOR est "
    u"|de|DI ist",
    status_variables::kOffOnRows,
    kRead};

// Both polarity variables share this help text; only their labels change from input to input.
constexpr Text kPolarityHelp =
    u"This parameter allows you to set the polarity of the discrete input."
    u"|fr|Ce paramètre permet de choisir le niveau d'activation (haut ou bas) de l'entrée TOR."
    u"|de|Dieser Parameter ermöglicht die Polarität des Binäreingangs einzustellen.";

// One row per input. The three names are the item keys used by the variable bindings, the setup
// collections and the array elements, so a name changed here changes in all of those places
// together.
struct DiscreteInput {
    std::u16string_view state, polarity, setup;
    Text polarityLabel, setupLabel;
};

// Row order is the number the host uses. Row K is array element K and is instantiated as
// kInputVariables<K> and kSetup<K>, so a third row would also need its own entries in kVariables
// and kCollections.
constexpr DiscreteInput kInputs[] = {
    {u"di1_state", u"di1_polarity", u"di_1_setup",
     u"DI 1 Polarity"
     u"|fr|Activation ETOR 1"
     u"|de|DI 1 Polarität",
     u"DI1 Setup"
     u"|fr|Config ETOR1"
     u"|de|DI1 Setup"},
    {u"di2_state", u"di2_polarity", u"di_2_setup",
     u"DI 2 Polarity"
     u"|fr|Activation ETOR 2"
     u"|de|DI 2 Polarität",
     u"DI2 Setup"
     u"|fr|Config ETOR2"
     u"|de|DI2 Setup"},
};

// Builds the polarity of input i as a read-write enumeration over the sensor polarity rows.
// elementSteps binds it to a single row.
void polarity(VarBuild& b, const DiscreteInput& i) {
    ownEnumeration(b, {kPolarityHelp, 6, std::nullopt, i.polarityLabel, sensor_settings::kPolarityRows, kReadWrite});
}

// Each member described with its variable's label.
template <std::size_t N>
constexpr CollectionMember kSetupMembers[] = {
    {u"DISCRETE_STATE", kInputs[N].state, kState.label},
    {u"POLARITY", kInputs[N].polarity, kInputs[N].polarityLabel},
};
// The setup collection of input N, which takes its label from the row and its members from
// kSetupMembers<N>.
template <std::size_t N>
constexpr Collection kSetup{kInputs[N].setupLabel, kSetupMembers<N>};

// family calls the lambda with K = 0 and K = 1 at compile time. Numbering is zero-based, so
// element 0 names "di_1_setup" and element 1 names "di_2_setup".
constexpr auto kSetupElements =
    family<std::size(kInputs)>([]<std::size_t K> { return namedElement(K, kNoneText, kInputs[K].setup); });
constexpr ArrayDef di_setup{.elements = kSetupElements};

// The second text is the array this index selects in, and it must match the key "di_setup" bound
// in kArrays.
constexpr SetupIndex di_index{
    u"DI index"
    u"|fr|Index ETOR"
    u"|de|DI Index",
    u"di_setup"};

// The state needs no row because kState is identical for both inputs. The polarity goes through
// elementSteps so that it picks row N.
template <std::size_t N>
constexpr std::array<shell::Binding<shell::VarBuilder>, 2> kInputVariables = {{
    {kInputs[N].state, variableBuilder<ownEnumeration, kState>},
    {kInputs[N].polarity, variableBuilder<elementSteps<polarity, kInputs, N>>},
}};

constexpr shell::Binding<shell::VarBuilder> kIndex[] = {
    {u"di_index", variableBuilder<setupIndex, di_index>},
};
// Order: DI 1 state and polarity, then DI 2 state and polarity, then di_index, for five bindings.
constexpr auto kVariables = joined(kInputVariables<0>, kInputVariables<1>, kIndex);

constexpr shell::Binding<shell::ArrayBuilder> kArrays[] = {
    {u"di_setup", arrayBuilder<di_setup>},
};

// The keys are the same setup names that the array elements point at.
constexpr shell::Binding<shell::CollectionBuilder> kCollections[] = {
    {kInputs[0].setup, collectionBuilder<kSetup<0>>},
    {kInputs[1].setup, collectionBuilder<kSetup<1>>},
};

}  // namespace

// constinit forces static initialisation, so these tables are ready before any dynamic initialiser
// reads them.
constinit const items::SubsystemBindings kDiscreteInputsPart{
    .variables = kVariables, .arrays = kArrays, .collections = kCollections};

}  // namespace communication_discrete_io
