// The batcher: its control, totals, flow source, options and time-outs, the six presets with
// their collections and the arrays that reach a preset by its number; and the list of
// settings that the loop warning covers.
#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "items/bindings.h"
#include "items/recipes/family.h"
#include "items/recipes/variable.h"

namespace batcher_loop_warning {
// Each file's bindings, and the subsystem's, made of them.
extern const items::SubsystemBindings kBatchControlPart, kBatchPresetsPart, kLoopWarningPart;
inline constexpr const items::SubsystemBindings* kParts[] = {&kBatchControlPart, &kBatchPresetsPart, &kLoopWarningPart};
inline constexpr items::SubsystemBindings kBindings{.parts = kParts};

inline constexpr std::size_t kPresets = 6;

// Preset N as the active preset's rows and the preset's collection name it.
template <std::size_t N>
inline constexpr Text kPresetName =
    kNumberedText<N, u"Batch Preset ", u"|fr|Prédétermination ", u"|de|Vorwahlwert ">.view();

// The rows of the batcher's switches.
// clang-format off
inline constexpr EnumRow kNoYesTable[] = {
    {0, u"No" u"|fr|Non" u"|de|Nein" u"|kt|.b.No.e.", u""},
    {1, u"Yes" u"|fr|Oui" u"|de|Ja" u"|kt|.b.Yes.e.", u""},
};
// clang-format on

// A float of the batcher: help, its class flags, the constant unit where it has one, label,
// float type, its own display format (the edit format stays the default), its handling.
struct BatchFloat {
    Text help;
    std::span<const LONG> classFlags;
    std::optional<Text> unit;
    Text label;
    Text display;
    std::span<const HandlingFlag> handling;
};
inline void batchFloat(VarBuild& b, const BatchFloat& v) {
    b.help(v.help);
    b.classes(v.classFlags);
    if (v.unit) b.constantUnit(*v.unit);
    b.label(v.label);
    b.floatType();
    b.displayFormat(v.display);
    b.handling(v.handling);
}

// The class flags of a total the host only reads, and of a setting.
inline constexpr LONG kTotalClasses[] = {9, 0};
inline constexpr LONG kSettingClasses[] = {2};
}  // namespace batcher_loop_warning
