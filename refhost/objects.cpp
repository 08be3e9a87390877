/*
 * Implements the members of the host classes that are too long for their headers: registering and
 * finding items in the item list, looking up an enum entry, the kernel's lookups of array elements
 * and collection members, and the component model's getters. Every member the package calls starts
 * with enter and returns its failure before checking any pointer. Lookups of registered items go
 * through host().resolve and answer the item's own IDDItem entry with a reference added.
 */
#include "refhost/objects.h"

#include <algorithm>
#include <optional>

#include "refhost/builtins.h"

namespace refhost {

namespace {
// An integer index of any integer subtype, by value or by reference.
std::optional<LONG> integer(const VARIANT& v) {
    // VariantCopyInd reads through VT_BYREF, so a by-reference VT_I4 gives its value. Any other
    // type, such as VT_BSTR or VT_R8, gives no index rather than being converted.
    Variant val;
    if (FAILED(VariantCopyInd(&val, &v))) return std::nullopt;
    switch (val.vt) {
        case VT_I2:
            return val.iVal;
        case VT_I4:
            return val.lVal;
        case VT_UI1:
            return val.bVal;
        default:
            return std::nullopt;
    }
}
}  // namespace

HRESULT ItemList::Add(IDDItem** Entry) {
    if (HRESULT hr = enter<IDDItemList>("Add", Entry); FAILED(hr)) return hr;
    if (!Entry) return E_POINTER;
    // The entry is stored even when it is not a host object. Only registered host items go into
    // the index.
    append(*Entry);
    return S_OK;
}

void ItemList::append(IDDItem* entry) {
    entries.emplace_back(entry);
    // impl<refhost::Item> goes through as_item, so only registered items are indexed. Any other
    // IDDItem is kept in entries alone.
    if (refhost::Item* item = impl<refhost::Item>(entry)) index(*item);
}

void ItemList::index(refhost::Item& item) {
    // ItemRef is final, so impl matches its exact type. A reference not made by the host gives
    // null, and the item is never indexed.
    ItemRef* r = impl<ItemRef>(item.ref);
    if (!r) return;
    // The reference is kept before add so that the name the index views outlives the entry. When
    // add refuses a key that is already taken, it is dropped again, so index_refs_ holds only
    // references whose names the index uses.
    index_refs_.emplace_back(r);
    if (!index_.add(r->kind, r->name.view(), &item)) {
        index_refs_.pop_back();
        return;
    }
    // From now on, ItemRef::Init keeps this reference's earlier names alive instead of freeing
    // them.
    r->indexed_ = true;
}

HRESULT ItemList::Item(IDDItemRef** Ref, IDDItem** out) {
    if (HRESULT hr = enter<IDDItemList>("Item", Ref); FAILED(hr)) return hr;
    if (!Ref || !out) return E_POINTER;
    refhost::Item* item = host().resolve(*Ref);
    // A reference that names no registered item fails with DISP_E_BADINDEX. Kernel lookups answer
    // null with S_OK in the same case.
    if (!item) return DISP_E_BADINDEX;
    *out = item->entry();
    (*out)->AddRef();
    return S_OK;
}

HRESULT VarType::get_EnumEntry(LONG Value, IDDEnumEntry** out) {
    if (HRESULT hr = enter<IDDVarType>("EnumEntry", Value); FAILED(hr)) return hr;
    if (!out) return E_POINTER;
    auto it = enum_entries.find(Value);
    // A value with no entry answers a null entry with S_OK, not an error.
    return copy_out(it == enum_entries.end() ? ComPtr<IDDEnumEntry>() : it->second, out);
}

Variable::Variable(Host& h)
    : ItemObject(h), class_set(make_com<VarClassSet>(h).get()), type(make_com<VarType>(h).get()) {}

// Command is final, so this call runs Command's own before_compute, and transactions is non-null
// from creation.
Command::Command(Host& h) : ItemObject(h) { before_compute(); }

Array::Array(Host& h) : ItemObject(h), elements(make_com<ArrayElementList>(h).get()) {}

void Command::before_compute() { transactions = ComPtr<IDDTransactionList>(make_com<TransactionList>(host()).get()); }

HRESULT ArrayElementList::get_Element(LONG Position, IDDArrayElement** out) {
    if (HRESULT hr = enter<IDDArrayElementList>("Element", Position); FAILED(hr)) return hr;
    if (!out) return E_POINTER;
    // Positions are one-based: Element(1) answers entries[0], and 0 or Count+1 fail with
    // DISP_E_BADINDEX.
    if (Position < 1 || Position > LONG(entries.size())) return DISP_E_BADINDEX;
    return copy_out(entries[Position - 1], out);
}

HRESULT Kernel::answer(IDDItemRef* reference, IDDItem** out) {
    // *out is left as it was when no item resolves. Both callers set it to null first.
    if (refhost::Item* item = host().resolve(reference)) {
        *out = item->entry();
        (*out)->AddRef();
    }
    return S_OK;
}

HRESULT Kernel::GetArrayElement(IDDArray** array, VARIANT* Index, IDDItem** out) {
    if (HRESULT hr = enter<IKernel>("GetArrayElement", array, Index); FAILED(hr)) return hr;
    if (!array || !Index || !out) return E_POINTER;
    *out = nullptr;
    auto* a = impl<Array>(*array);
    auto index = integer(*Index);
    auto* list = a ? impl<ArrayElementList>(a->elements) : nullptr;
    // An array not made by the host, or a non-integer index, answers null with S_OK rather than
    // failing.
    if (!list || !index) return S_OK;
    // Matches the element's stored Index, not its place in the list. The first match wins.
    for (const auto& e : list->entries)
        if (auto* element = impl<ArrayElement>(e); element && element->index == *index)
            return answer(element->reference.get(), out);
    return S_OK;
}

HRESULT Kernel::GetCollectionMember(IDDItemCollection** collection, VARIANT* MemberName, IDDItem** out) {
    if (HRESULT hr = enter<IKernel>("GetCollectionMember", collection, MemberName); FAILED(hr)) return hr;
    if (!collection || !MemberName || !out) return E_POINTER;
    *out = nullptr;
    auto* c = impl<Collection>(*collection);
    auto* list = c ? impl<MemberList>(c->members) : nullptr;
    Variant name;
    if (!list || FAILED(VariantCopyInd(&name, MemberName)) || name.vt != VT_BSTR) return S_OK;
    // A null BSTR counts as the empty name, because SysStringLen of null is 0.
    std::u16string_view wanted(name.bstrVal ? name.bstrVal : u"", SysStringLen(name.bstrVal));
    for (const auto& m : list->entries)
        if (auto* member = impl<Member>(m); member && member->name.view() == wanted)
            return answer(member->reference.get(), out);
    return S_OK;
}

HRESULT ComponentModel::get_Items(IDDItemList** out) {
    // get takes a temporary ComPtr to the host's list, and copy_out adds the caller's reference.
    return get<IComponentModel>("Items", ComPtr<IDDItemList>(&host().items()), out);
}

HRESULT ComponentModel::get_ErrorLog(IDDErrorLog** out) {
    return get<IComponentModel>("ErrorLog", ComPtr<IDDErrorLog>(&host().error_log()), out);
}

HRESULT ComponentModel::GetBuiltins(IDDItem** Obj, BSTR* Name, IDDBuiltins** out) {
    if (HRESULT hr = enter<IComponentModel>("GetBuiltins", Obj, Name); FAILED(hr)) return hr;
    // Obj and Name are only traced. The host's single builtins object is answered for any of them.
    if (!out) return E_POINTER;
    return copy_out(ComPtr<IDDBuiltins>(&host().builtins()), out);
}

}  // namespace refhost
