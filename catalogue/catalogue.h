// The kinds of DD items and the lookup from a kind to its ordered list of names.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "host/kinds.h"

namespace catalogue {

// Every item kind, in the host's numbering.
inline constexpr std::array<ItemKind, kItemKindCount> kAllKinds{
    KindVariable, KindCommand,         KindMenu,         KindEditDisplay,
    KindMethod,   KindRefreshRelation, KindUnitRelation, KindWriteAsOneRelation,
    KindArray,    KindCollection,
};

// The names of one kind, in catalogue order. Empty for a value that is no kind.
std::span<const std::u16string_view> names_of(ItemKind kind) noexcept;

// The kind of the item with exactly this name (case-sensitive), if the catalogue holds it.
std::optional<ItemKind> kind_of(std::u16string_view name) noexcept;

}  // namespace catalogue
