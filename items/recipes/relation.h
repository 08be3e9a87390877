// Relations and edit displays as data, and the recipes that write such a definition into
// the item object. Every build installs new, empty lists before it fills them, so a second
// build never doubles an entry; a resolved entry that finds nothing (or a non-variable where
// the kind is tested) is reported once and then left out (relations) or kept with an empty
// reference (edit displays).
#pragma once

#include <span>
#include <string_view>
#include <type_traits>

#include "host/IComponentModel.h"
#include "host/IDDEditDisplay.h"
#include "host/IDDRefreshRelation.h"
#include "host/IDDUnitRelation.h"
#include "host/IDDWriteAsOneRelation.h"
#include "host/IKernel.h"
#include "host/kinds.h"
#include "items/recipes/reference.h"
#include "items/recipes/text.h"

// What an entry names: an item by its name and kind, or a reference resolved while the item
// is built.
struct Target {
    std::u16string_view name{};  // named directly: never looked up
    ItemKind kind = KindVariable;
    Reference reference{};  // otherwise
};

constexpr Target named(std::u16string_view name, ItemKind kind = KindVariable) { return {name, kind, {}}; }
constexpr Target through(const Reference& reference) { return {{}, KindVariable, reference}; }

// The target's reference: made from its name, or resolved by the rules (empty after a report).
ComPtr<IDDItemRef> targetReference(IKernel* kernel, IComponentModel* componentModel, const Target& target,
                                   const ReferenceRules& rules);

struct WriteAsOneRelation {
    using Object = IDDWriteAsOneRelation;
    std::span<const Target> items;
};

struct EditDisplay {
    using Object = IDDEditDisplay;
    Text label;
    Target editItem;
    std::span<const Target> displayItems;  // in list order
    bool hasDisplayItems = false;          // false: no display item list is installed
};

struct UnitRelation {
    using Object = IDDUnitRelation;
    Target unit;
    std::span<const Target> items;
};

struct RefreshRelation {
    using Object = IDDRefreshRelation;
    std::span<const Target> refreshItems;
    std::span<const Target> triggerItems;
};

// Installs a new entry list; for each member that resolves, a new entry with its reference,
// appended to the list read afresh.
ComPtr<IDDWriteAsOneRelation> build(ComPtr<IKernel> kernel, ComPtr<IComponentModel> componentModel,
                                    IDDWriteAsOneRelation** obj, const WriteAsOneRelation& relation);

// Label; a new edit item list with the edit item; where the display has them, a new display
// item list with its items, each made last first and put in front of the list read afresh.
ComPtr<IDDEditDisplay> build(ComPtr<IKernel> kernel, ComPtr<IComponentModel> componentModel, IDDEditDisplay** obj,
                             const EditDisplay& display);

// The unit (left as it was when its reference fails); a new item list; each dependent that
// resolves, appended to the list read afresh.
ComPtr<IDDUnitRelation> build(ComPtr<IKernel> kernel, ComPtr<IComponentModel> componentModel, IDDUnitRelation** obj,
                              const UnitRelation& relation);

// A new refresh list with its entries, then a new trigger list with its entries; an entry
// that does not resolve is left out.
ComPtr<IDDRefreshRelation> build(ComPtr<IKernel> kernel, ComPtr<IComponentModel> componentModel,
                                 IDDRefreshRelation** obj, const RefreshRelation& relation);

// The builder of an item that is nothing but its definition.
template <const auto& definition>
auto definitionBuilder(ComPtr<IKernel> kernel, ComPtr<IComponentModel> componentModel,
                       typename std::remove_cvref_t<decltype(definition)>::Object** obj) {
    return build(std::move(kernel), std::move(componentModel), obj, definition);
}
