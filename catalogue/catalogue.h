// The kinds of DD items and the lookup from a kind to its ordered list of names.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace catalogue {

// Item kinds, numbered as the host numbers them in an item reference.
enum class Kind : std::int32_t {
    Variable = 0,
    Command = 1,
    Menu = 2,
    EditDisplay = 3,
    Method = 4,
    RefreshRelation = 5,
    UnitRelation = 6,
    WriteAsOneRelation = 7,
    Array = 8,
    Collection = 9,
};

inline constexpr std::array<Kind, 10> kAllKinds{
    Kind::Variable, Kind::Command,         Kind::Menu,         Kind::EditDisplay,
    Kind::Method,   Kind::RefreshRelation, Kind::UnitRelation, Kind::WriteAsOneRelation,
    Kind::Array,    Kind::Collection,
};

// The names of one kind, in catalogue order. Empty for a value that is no kind.
std::span<const std::u16string_view> names_of(Kind kind) noexcept;

// The kind of the item with exactly this name (case-sensitive), if the catalogue holds it.
std::optional<Kind> kind_of(std::u16string_view name) noexcept;

}  // namespace catalogue
