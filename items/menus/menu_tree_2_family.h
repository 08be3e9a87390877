// What the menus of this file group share: the rules by which their entries resolve (a
// missing element reported twice, a collection member not found leaving its entry without a
// reference), and the binding of a family of menus that differ only in a row of one table.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <utility>

#include "items/recipes/menu.h"
#include "shell/dispatch.h"

namespace menu_tree_2 {

using MenuBinding = shell::Binding<shell::MenuBuilder>;
using namespace menu_entries;

inline constexpr MenuRules kRules = kElementTwiceMenuRules;

// One binding per row of `rows`: the row's name, bound to Family<I>::menu, the menu of row I.
template <const auto& rows, template <std::size_t> class Family>
constexpr auto familyBindings() {
    return []<std::size_t... I>(std::index_sequence<I...>) {
        return std::array{MenuBinding{rows[I].name, definitionBuilder<Family<I>::menu>}...};
    }
    (std::make_index_sequence<std::size(rows)>{});
}

// The bindings of several tables, one after the other.
template <std::size_t... N>
constexpr auto joined(const std::array<MenuBinding, N>&... parts) {
    std::array<MenuBinding, (N + ...)> out{};
    auto at = out.begin();
    ((at = std::copy(parts.begin(), parts.end(), at)), ...);
    return out;
}

}  // namespace menu_tree_2
