// Arrays as data, and the one recipe that writes such a definition into an array object.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "host/IComponentModel.h"
#include "host/IDDArray.h"
#include "host/IKernel.h"
#include "host/kinds.h"
#include "items/recipes/reference.h"
#include "items/recipes/text.h"

// One element: its index, what it refers to and its description (its help is always "").
struct ArrayElementDef {
    SHORT index = 0;
    Text description{};
    std::u16string_view item{};      // an item named directly; not looked up
    ItemKind kind = KindCollection;  // the kind of that item
    Reference element{};             // otherwise the item that an element of another array refers to
};

// An element that names its item directly.
constexpr ArrayElementDef namedElement(SHORT index, Text description, std::u16string_view item,
                                       ItemKind kind = KindCollection) {
    return {.index = index, .description = description, .item = item, .kind = kind};
}

// An element that refers to what the element `at` of `array` refers to when the array is built.
constexpr ArrayElementDef elementOf(SHORT index, Text description, std::u16string_view array, ElementIndex at,
                                    std::u16string_view nothing) {
    return {.index = index, .description = description, .element = elementMember(array, at, {}, {nothing, {}})};
}

struct ArrayDef {
    std::optional<Text> label{};
    std::span<const ArrayElementDef> elements{};
};

// Sets the label, if any; installs a new element list; then makes each element (index,
// reference, description, help) and appends it to the list read afresh from the array. An
// element whose reference finds nothing is reported and appended without a reference.
// Returns a new reference to the array.
ComPtr<IDDArray> buildArray(ComPtr<IKernel> kernel, ComPtr<IComponentModel> componentModel, IDDArray** obj,
                            const ArrayDef& array);

// The builder of an array that is nothing but its definition.
template <const ArrayDef& definition>
ComPtr<IDDArray> arrayBuilder(ComPtr<IKernel> kernel, ComPtr<IComponentModel> componentModel, IDDArray** obj) {
    return buildArray(std::move(kernel), std::move(componentModel), obj, definition);
}
