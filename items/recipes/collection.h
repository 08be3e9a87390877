// Collections as data, and the one recipe that writes such a definition into a collection
// object. Host calls:
//   IDDItemCollection.Label(label)                                   where it has one
//   Create(DDMemberList), IDDItemCollection.Members(list)            a new, empty list
//   per member, in order:
//     Create(DDMember), IDDMember.Name(name),
//     Create(DDItemRef), IDDItemRef.Init(item, kind), IDDMember.Reference(ref),
//     IDDMember.Description(text), IDDMember.Help(text),
//     IDDItemCollection.Members(), IDDMemberList.Add(member)         appends
// A member names its item by name and kind only, and nothing is looked up; but a member that
// refers to what a reference finds at build time is made as
//     Create(DDMember), IDDMember.Name(name), the resolution (reference.h),
//     IDDMember.Reference(found's own reference) where it found something,
//     IDDMember.Description(text), IDDMember.Help(text) after the member is appended
// and a resolution that finds nothing is logged; the member is appended without a reference.
// Each build installs a new list, so a rebuild replaces the members and never adds to them.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "host/IComponentModel.h"
#include "host/IDDItemCollection.h"
#include "host/IKernel.h"
#include "host/kinds.h"
#include "items/recipes/reference.h"
#include "items/recipes/text.h"

struct CollectionMember {
    std::u16string_view name;
    std::u16string_view item;
    Text description;
    Text help = u"";
    ItemKind kind = KindVariable;
    Reference found{};  // when it names a container: the member refers to what this finds
};

// A member that refers to what the reference finds when the collection is built.
constexpr CollectionMember resolvedMember(std::u16string_view name, Text description, const Reference& reference) {
    return {.name = name, .item = {}, .description = description, .found = reference};
}

struct Collection {
    std::optional<Text> label;
    std::span<const CollectionMember> members;  // in the DD's order
};

ComPtr<IDDItemCollection> buildCollection(ComPtr<IKernel> kernel, ComPtr<IComponentModel> componentModel,
                                          IDDItemCollection** obj, const Collection& collection);

// The builder of a collection that is nothing but its definition.
template <const Collection& definition>
ComPtr<IDDItemCollection> collectionBuilder(ComPtr<IKernel> kernel, ComPtr<IComponentModel> componentModel,
                                            IDDItemCollection** obj) {
    return buildCollection(std::move(kernel), std::move(componentModel), obj, definition);
}
