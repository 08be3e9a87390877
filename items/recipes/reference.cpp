/*
 * Resolves a Reference through the kernel into an item and, where its kind is tested, that item's
 * own reference. An array reference looks up the named array, takes its element at a constant or
 * variable-valued index, and then takes a member of the collection that the element holds when a
 * member name is given. A collection reference takes the member of the named collection directly.
 * Each lookup starts from a new plainReference. A step that yields null, or a rejected kind,
 * writes the site's message to the component model's error log and gives empty results.
 */
#include "items/recipes/reference.h"

#include "host/IDDArray.h"
#include "host/IDDErrorLog.h"
#include "host/IDDItem.h"
#include "host/IDDItemCollection.h"
#include "host/IDDVariable.h"
#include "host/classes.h"
#include "items/recipes/create.h"

namespace {

using shell::not_null;

// Compares the reference's kind with each accepted kind in turn, reading it anew for each.
bool accepted(IDDItemRef* ref, unsigned kinds) {
    // found accumulates instead of returning early; for example, kinds with bits 3 and 5 set reads
    // the kind twice and gives true if it equals 3 or 5.
    bool found = false;
    for (LONG each = 0; each < 32; ++each) {
        if (!((kinds >> each) & 1u)) continue;
        LONG kind = 0;
        check(ref->get_Kind(&kind));
        found = found || kind == each;
    }
    return found;
}

// The element's index: the variable's value as the kernel holds it now, or the constant.
Variant elementIndex(IKernel* kernel, const ElementIndex& index) {
    // The constant goes out as a 2-byte integer variant; a variable index is read when the build
    // runs, so the element chosen depends on the kernel's state at that moment.
    if (index.variable.empty()) return Variant::i2(index.constant);
    return currentValue(kernel, index.variable);
}

// The item that the element refers to, or null.
ComPtr<IDDItem> findElement(IKernel* kernel, const Reference& reference) {
    // Two hops: the kernel's array by name, then the array held by that array's item, which is
    // what GetArrayElement indexes. A null element is returned for the caller to report.
    auto ref = plainReference(reference.container, KindArray);
    ComPtr<IDDArray> found;
    check(kernel->GetArray(ref.ref(), found.put()));
    ComPtr<IDDItem> entry;
    check(not_null(found)->get_Item(entry.put()));
    Variant index = elementIndex(kernel, reference.index);
    ComPtr<IDDArray> array;
    check(not_null(entry)->get_Array(array.put()));
    not_null(array);
    ComPtr<IDDItem> element;
    check(kernel->GetArrayElement(array.ref(), &index, element.put()));
    return element;
}

// Serves both the item of a named collection and the item an array element refers to.
ComPtr<IDDItemCollection> collectionOf(IDDItem* item) {
    ComPtr<IDDItemCollection> collection;
    check(item->get_Collection(collection.put()));
    not_null(collection);
    return collection;
}

ComPtr<IDDItemCollection> namedCollection(IKernel* kernel, std::u16string_view name) {
    auto ref = plainReference(name, KindCollection);
    ComPtr<IDDItemCollection> found;
    check(kernel->GetCollection(ref.ref(), found.put()));
    ComPtr<IDDItem> entry;
    check(not_null(found)->get_Item(entry.put()));
    return collectionOf(not_null(entry));
}

// The item that the member refers to, or null.
ComPtr<IDDItem> member(IKernel* kernel, ComPtr<IDDItemCollection> collection, std::u16string_view name) {
    // The member name is passed as a string variant; a null result is left for resolveItem to
    // report.
    Variant memberName = Variant::str(name);
    ComPtr<IDDItem> found;
    check(kernel->GetCollectionMember(collection.ref(), &memberName, found.put()));
    return found;
}

// One message to the component model's error log, read afresh.
void report(IComponentModel* componentModel, std::u16string_view message) {
    ComPtr<IDDErrorLog> log;
    check(componentModel->get_ErrorLog(log.put()));
    Bstr text(message);
    check(not_null(log)->LogError(text.ref()));
}

}  // namespace

ComPtr<IDDItemRef> plainReference(std::u16string_view name, ItemKind kind) {
    auto ref = create<IDDItemRef>(CLSID_DDItemRef);
    // The copy is length-counted, so the view need not be zero-terminated; a null allocation
    // becomes E_OUTOFMEMORY.
    Bstr itemName = Bstr::attach(SysAllocStringLen(name.data(), static_cast<UINT>(name.size())));
    if (!itemName.get()) throw ComError{E_OUTOFMEMORY};
    // Init takes the kind by pointer, so the enum is first widened to LONG.
    LONG itemKind = kind;
    check(ref->Init(itemName.ref(), &itemKind));
    return ref;
}

Variant currentValue(IKernel* kernel, std::u16string_view name) {
    auto ref = plainReference(name, KindVariable);
    ComPtr<IDDVariable> variable;
    check(kernel->GetVariable(ref.ref(), variable.put()));
    Variant value;
    check(not_null(variable)->get_Value(value.put()));
    return value;
}

FoundItem resolveItem(IKernel* kernel, IComponentModel* componentModel, const Reference& reference,
                      const ReferenceRules& rules) {
    ComPtr<IDDItem> found;
    if (reference.start == KindCollection) {
        found = member(kernel, namedCollection(kernel, reference.container), reference.member);
    } else {
        found = findElement(kernel, reference);
        // The element step reports here. With reportMissingElementTwice, control falls through to
        // the general null check, which logs the same nothing message again before returning
        // empty.
        if (!found) {
            report(componentModel, reference.site.nothing);
            if (!rules.reportMissingElementTwice) return {};
        } else if (!reference.member.empty()) {
            found = member(kernel, collectionOf(found.get()), reference.member);
        }
    }
    if (!found) {
        report(componentModel, reference.site.nothing);
        return {};
    }
    // For example, kMenuReferenceRules on a collection reference gives anyKind true and leaves ref
    // empty, while on an array reference it reads the kind four times.
    const bool anyKind =
        rules.acceptedKinds == 0 || (reference.start == KindCollection && rules.collectionMemberAnyKind);
    if (anyKind) return {std::move(found), {}};
    // The reference read for the kind test is kept in the result, so callers need not read it
    // again.
    auto ref = itemReference(found.get());
    if (!accepted(not_null(ref), rules.acceptedKinds)) {
        report(componentModel, reference.site.wrongKind);
        return {};
    }
    return {std::move(found), std::move(ref)};
}

ComPtr<IDDItemRef> itemReference(IDDItem* item) {
    ComPtr<IDDItemRef> ref;
    check(item->get_ItemRef(ref.put()));
    return ref;
}

ComPtr<IDDItemRef> resolveReference(IKernel* kernel, IComponentModel* componentModel, const Reference& reference,
                                    const ReferenceRules& rules) {
    FoundItem found = resolveItem(kernel, componentModel, reference, rules);
    // A missing item gives an empty reference, and a reference already read by the kind test is
    // passed on. Only an item whose kind was not tested has its reference read here.
    if (!found.item || found.ref) return std::move(found.ref);
    return itemReference(found.item.get());
}
