// Menus as data, and the recipe that writes such a definition into the menu object: the
// label, then a new, empty entry list, then one entry per definition row, appended in order.
// An entry names its item directly or through an array element or collection member resolved
// while the menu is built; a resolution that fails is reported and the entry still takes its
// place, with its qualifiers.
#pragma once

#include <cstddef>
#include <iterator>
#include <span>
#include <string_view>

#include "host/IDDMenu.h"
#include "host/kinds.h"
#include "items/recipes/family.h"
#include "items/recipes/reference.h"
#include "items/recipes/relation.h"
#include "items/recipes/text.h"
#include "shell/dispatch.h"

// The DD file of the device's menus and edit displays, and a position in it whose kind check
// accepts what a menu can show.
inline constexpr auto kMenuDdFile = kDeviceDdFile<u"orvikmenu_r7.dd">;
template <int Line, int Column>
inline constexpr ReferenceSite kMenuSite = kSite<kMenuDdFile, Line, Column, kMustBeMenuEntry>;

// MenuQualifier flags, one bit per index; each set flag is written true, index 0 first.
enum MenuFlags : unsigned {
    kNoFlags = 0,
    kShowValue = 1u << QualifierDisplayValue,
    kReadOnly = 1u << QualifierReadOnly,
};

struct MenuEntry {
    Target target;
    unsigned flags = kNoFlags;
};

// How a menu tree resolves its entries.
struct MenuRules {
    ReferenceRules references = kMenuReferenceRules;
    // false: an entry whose collection member is not found keeps no reference at all (the
    // reference is not written); true: it is written empty, like a failed element entry.
    bool writeEmptyCollectionMember = true;
};

// Menus that report a missing element at the element and again at the end, and whose
// collection member, when not found, leaves its entry with no reference written.
inline constexpr MenuRules kElementTwiceMenuRules{
    {kMenuReferenceRules.acceptedKinds, true, kMenuReferenceRules.collectionMemberAnyKind}, false};

struct Menu {
    using Object = IDDMenu;
    Text label;
    std::span<const MenuEntry> entries;  // in list order
    MenuRules rules{};
};

// The entry rows of a menu table.
namespace menu_entries {
constexpr MenuEntry variable(std::u16string_view name, unsigned flags = kNoFlags) {
    return {named(name, KindVariable), flags};
}
constexpr MenuEntry submenu(std::u16string_view name, unsigned flags = kNoFlags) {
    return {named(name, KindMenu), flags};
}
constexpr MenuEntry editDisplay(std::u16string_view name) { return {named(name, KindEditDisplay)}; }
constexpr MenuEntry method(std::u16string_view name) { return {named(name, KindMethod)}; }
constexpr MenuEntry resolved(const Reference& reference, unsigned flags = kNoFlags) {
    return {through(reference), flags};
}
}  // namespace menu_entries

// Label; a new entry list; for each entry a new menu item with its reference (made from its
// name, or resolved) and its qualifiers, appended to the list read afresh.
ComPtr<IDDMenu> build(ComPtr<IKernel> kernel, ComPtr<IComponentModel> componentModel, IDDMenu** obj, const Menu& menu);

using MenuBinding = shell::Binding<shell::MenuBuilder>;

// One binding per row of `rows`: the row's name, bound to Family<I>::menu, the menu of row I.
template <const auto& rows, template <std::size_t> class Family>
constexpr auto familyBindings() {
    return family<std::size(rows)>([]<std::size_t I> {
        return MenuBinding{rows[I].name, definitionBuilder<Family<I>::menu>};
    });
}
