// The six batch presets: each preset's enable switch, curve, target and inventory total, the
// collection of its parameters and that of the units it counts in, the two arrays that reach
// a preset by its number, and the index over them. Every item of a preset comes from its
// number; the units follow the batch's flow source when they are built.
#include <cstddef>
#include <string_view>

#include "items/recipes/array.h"
#include "items/recipes/code_table.h"
#include "items/recipes/collection.h"
#include "items/recipes/family.h"
#include "items/variables/batcher_loop_warning/batcher_loop_warning.h"
#include "items/variables/discrete_events_monitors/discrete_events_monitors.h"
#include "items/variables/process_variable.h"

namespace batcher_loop_warning {
namespace {

using namespace process_variable;
using discrete_events_monitors::NumberIndex;
using discrete_events_monitors::numberIndex;

constexpr auto kVariableFile = kDeviceDdFile<u"orvikvar_r7.dd">;

// clang-format off
constexpr EnumRow kPresetCurveTable[] = {
    {0, u"Curve #1" u"|fr|Produit 1" u"|de|Kurve #1", u""},
    {1, u"Curve #2" u"|fr|Produit 2" u"|de|Kurve #2", u""},
    {2, u"Curve #3" u"|fr|Produit 3" u"|de|Kurve #3", u""},
    {3, u"Curve #4" u"|fr|Produit 4" u"|de|Kurve #4", u""},
    {4, u"Curve #5" u"|fr|Produit 5" u"|de|Kurve #5", u""},
    {5, u"Curve #6" u"|fr|Produit 6" u"|de|Kurve #6", u""},
    {255, u"No Curve" u"|fr|Aucune courbe" u"|de|Ohne Kurve", u""},
};
// clang-format on

// The same in every preset.
constexpr OwnEnumeration kEnable{
    u"Whether the selected preset is enabled or disabled."
    u"|fr|Indique si la prédétermination sélectionnée est activée ou non."
    u"|de|Entweder der gewählte Vorwahlwert ist aktiviert oder deaktiviert.",
    2,
    {},
    u"Enabled"
    u"|de|aktiv"
    u"|fr|Activé",
    kNoYesTable,
    kReadWrite};
constexpr OwnEnumeration kCurve{
    u"The Enhanced Density Curve to be used for the selected preset."
    u"|fr|Courbe de densité à utiliser pour la prédétermination sélectionnée."
    u"|de|Die Kurve der erweiterten Dichte ist für den gewählten Vorwahlwert anzuwenden.",
    2,
    {},
    u"ED Curve"
    u"|fr|Courbe DA"
    u"|de|ED Kurve",
    kPresetCurveTable,
    kReadWrite};
constexpr BatchFloat kTarget{
    u"The batch target for the selected preset."
    u"|fr|Quantité de produit à livrer de la prédétermination sélectionnée."
    u"|de|Der Batch Sollwert für den gewählten Vorwahlwert.",
    kSettingClasses,
    {},
    u"Target"
    u"|fr|Quantité à livrer"
    u"|de|Sollwert",
    u"8.2f",
    kReadWrite};
constexpr Text kInventoryHelp =
    u"The inventory total for the selected preset."
    u"|fr|Total général cumulé de produit livré pour la prédétermination sélectionnée."
    u"|de|Der Zählerwert Inv für den gewählten Vorwahlwert.";

// ---- One row per preset: its items' names and texts, and the position of its units
// reference in the DD source.
template <std::size_t N, FixedText Suffix>
constexpr std::u16string_view kName = kNumberedName<u"bat_preset", N, Suffix>.view();

// Preset 1's inventory is worded apart from the others'.
template <std::size_t N>
constexpr auto kInventoryLabel = kNumbered<u"Preset ", N> + kNumbered<u" Inv|fr|Tot géné prédé ", N> +
                                 kNumbered<u"|de|Vorwahl ", N> + FixedText{u" Inv"};
template <>
constexpr auto kInventoryLabel<1> = FixedText{
    u"Preset 1 Inv"
    u"|fr|Total géné prédé 1"
    u"|de|Vorwahlwert 1 Inv"};

template <std::size_t N>
constexpr BatchFloat kInventory{kInventoryHelp, kTotalClasses, {}, kInventoryLabel<N>.view(), u"8.2f", kRead};

template <std::size_t N>
constexpr CollectionMember kParameterMembers[] = {
    {u"ENABLE", kName<N, u"_enable">, kEnable.label},
    {u"TARGET", kName<N, u"_target">, kTarget.label},
    {u"ED_CURVE", kName<N, u"_ed_curve">, kCurve.label},
    {u"INV_TOTAL", kName<N, u"_inv_total">, kInventory<N>.label},
};
template <std::size_t N>
constexpr Collection kParameters{kPresetName<N>, kParameterMembers<N>};

// The units variable of the flow source that the batch counts when the collection is built.
template <std::size_t N>
constexpr CollectionMember kUnitsMembers[] = {
    resolvedMember(u"UNITS",
                   u"Source Units"
                   u"|fr|Unité origine comptage"
                   u"|de|Batcheinheiten",
                   elementMember(u"transmitter_variables", {.variable = u"batch_flow_source"}, u"DIGITAL_UNITS",
                                 kSite<kVariableFile, 8734 + 8 * int(N), 55>)),
};
template <std::size_t N>
constexpr Collection kUnits{std::nullopt, kUnitsMembers<N>};

// Element k of each array is preset k + 1.
constexpr auto kParameterElements =
    family<kPresets>([]<std::size_t K> { return namedElement(K, kNoneText, kName<K + 1, u"_parameters">); });
constexpr auto kUnitElements =
    family<kPresets>([]<std::size_t K> { return namedElement(K, kNoneText, kName<K + 1, u"_units">); });

constexpr ArrayDef bat_preset_parameters{.elements = kParameterElements};
constexpr ArrayDef bat_preset_units{.elements = kUnitElements};

constexpr NumberIndex bat_preset_index{
    u"Batch Preset Num"
    u"|fr|Nro prédé"
    u"|de|Vorwahlwert Num",
    u"bat_preset_parameters"};

template <FixedText Suffix, class Bound>
constexpr auto presetBindings(Bound bound) {
    return numberedNameBindings<shell::VarBuilder, u"bat_preset", Suffix, kPresets, 1>(bound);
}

constexpr shell::Binding<shell::VarBuilder> kIndex[] = {
    {u"bat_preset_index", variableBuilder<numberIndex, bat_preset_index>},
};
constexpr auto kVariables = joined(
    presetBindings<u"_enable">([]<std::size_t> { return variableBuilder<ownEnumeration, kEnable>; }),
    presetBindings<u"_ed_curve">([]<std::size_t> { return variableBuilder<ownEnumeration, kCurve>; }),
    presetBindings<u"_target">([]<std::size_t> { return variableBuilder<batchFloat, kTarget>; }),
    presetBindings<u"_inv_total">([]<std::size_t N> { return variableBuilder<batchFloat, kInventory<N>>; }), kIndex);

constexpr shell::Binding<shell::ArrayBuilder> kArrays[] = {
    {u"bat_preset_parameters", arrayBuilder<bat_preset_parameters>},
    {u"bat_preset_units", arrayBuilder<bat_preset_units>},
};

constexpr auto kCollections =
    joined(numberedNameBindings<shell::CollectionBuilder, u"bat_preset", u"_parameters", kPresets, 1>(
               []<std::size_t N> { return collectionBuilder<kParameters<N>>; }),
           numberedNameBindings<shell::CollectionBuilder, u"bat_preset", u"_units", kPresets, 1>(
               []<std::size_t N> { return collectionBuilder<kUnits<N>>; }));

}  // namespace

constinit const items::SubsystemBindings kBatchPresetsPart{
    .variables = kVariables, .arrays = kArrays, .collections = kCollections};

}  // namespace batcher_loop_warning
