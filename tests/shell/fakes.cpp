/*
 * Implements the fakes of the host objects. Each journaled member first logs itself through the
 * shared journal. When that call is the one chosen to fail, kFailure comes back with error info
 * set, and every setter except put_Label returns before changing any state. Classes registers a
 * factory for each CLSID, and each creation is journaled as "Create". Items hold their ItemRef,
 * which ItemList::Item searches by name, and the model hands out one shared item list and one
 * shared Builtins.
 */
#include "fakes.h"

#include <utility>

#include "platform/errorinfo.h"

namespace fake {

// Keeps each UTF-16 unit below 0x80 as the same char and turns every other unit into '?', so
// "Débit" becomes "D?bit"; a surrogate pair gives two '?'.
std::string narrow(std::u16string_view text) {
    std::string out;
    for (char16_t c : text) out += c < 0x80 ? static_cast<char>(c) : '?';
    return out;
}

// The line "member(args)" is logged before anything is decided, so a call made to fail still
// appears in lines.
HRESULT Journal::call(std::string_view member, std::string_view args) {
    lines.push_back(std::string(member) + "(" + std::string(args) + ")");
    // With fail_at 0 nothing fails; with fail_member set, calls of other members are not counted,
    // and with it empty every call counts.
    if (fail_at == 0 || (!fail_member.empty() && member != fail_member)) return S_OK;
    // Example: after fail("ItemList.Add", 2) the first Add makes counted 1 and succeeds, the
    // second makes it 2 and fails, and a third makes it 3 and succeeds, so only one call fails.
    if (++counted != fail_at) return S_OK;
    SetErrorInfoText(u"FakeHost", u"injected failure");
    return kFailure;
}

// starts_with adds 0 or 1 per line, so count("ItemList.") takes in both Add and Item calls and
// count("") gives every line.
std::size_t Journal::count(std::string_view prefix) const {
    std::size_t n = 0;
    for (const std::string& line : lines) n += line.starts_with(prefix);
    return n;
}

// ItemRef
HRESULT ItemRef::Init(BSTR* Name, LONG* Kind) {
    // Name and kind are journaled first, as "root_menu,3"; a failed call leaves name_ and kind_ as
    // they were.
    if (HRESULT hr = journal.call("ItemRef.Init", narrow(*Name) + "," + std::to_string(*Kind)); FAILED(hr)) return hr;
    name_ = Bstr::copy(*Name).str();
    kind_ = *Kind;
    return S_OK;
}
// *out is written before the journal call, so the kind is handed out even when that call is made
// to fail.
HRESULT ItemRef::get_Kind(LONG* out) {
    *out = kind_;
    return journal.call("ItemRef.Kind", narrow(name_));
}
// The caller gets a BSTR of name_ before the call is journaled, whether or not the call fails.
HRESULT ItemRef::get_Name(BSTR* out) {
    *out = Bstr(name_).detach();
    return journal.call("ItemRef.Name", narrow(name_));
}

// ClassSet
HRESULT ClassSet::put_Flag(LONG* Index, VARIANT_BOOL value) {
    // VARIANT_BOOL is journaled as a number, so true shows as -1, as in "ClassSet.Flag(4,-1)".
    if (HRESULT hr = journal.call("ClassSet.Flag", std::to_string(*Index) + "," + std::to_string(value)); FAILED(hr))
        return hr;
    // at() throws std::out_of_range for an index outside 0 to 12 rather than writing past the
    // array.
    flags.at(*Index) = value;
    return S_OK;
}

// Item
HRESULT Item::putref_ItemRef(IDDItemRef** Ref) {
    // The reference is cast to the fake ItemRef, so only refs made by these fakes may be passed;
    // the line carries the class, as "DDMenu.ItemRef(root_menu)".
    if (HRESULT hr = journal.call(cls_ + ".ItemRef", narrow(static_cast<ItemRef*>(*Ref)->name())); FAILED(hr))
        return hr;
    ref_ = ComPtr<IDDItemRef>(*Ref);
    return S_OK;
}
// The item is its own generic entry, so this answers the IDDItem interface of the same object.
HRESULT Item::get_Item(IDDItem** out) {
    *out = nullptr;
    if (HRESULT hr = journal.call(cls_ + ".Item", name()); FAILED(hr)) return hr;
    return as(out);
}
// Journaled as "Item.ItemRef" whatever the class; the out pointer gets ref_, which is null until
// putref_ItemRef.
HRESULT Item::get_ItemRef(IDDItemRef** out) {
    *out = ComPtr<IDDItemRef>(ref_).detach();
    return journal.call("Item.ItemRef", name());
}
HRESULT Item::get_Method(IDDMethod** out) {
    *out = nullptr;
    // Journaled under "Item.Method" rather than the class prefix that get_Item uses.
    if (HRESULT hr = journal.call("Item.Method", name()); FAILED(hr)) return hr;
    return as(out);
}
HRESULT Item::put_Handling(LONG* Index, VARIANT_BOOL value) {
    if (HRESULT hr = journal.call(cls_ + ".Handling", std::to_string(*Index) + "," + std::to_string(value)); FAILED(hr))
        return hr;
    // handling has two entries, so at() throws for any index other than 0 or 1.
    handling.at(*Index) = value;
    return S_OK;
}
HRESULT Item::get_Class(IDDVarClassSet** out) {
    *out = ComPtr<IDDVarClassSet>(class_set.get()).detach();
    return journal.call(cls_ + ".Class");
}
// The label is stored before the journal call, so it is kept even when that call is made to fail.
HRESULT Item::put_Label(BSTR value) {
    label = narrow(value);
    return journal.call(cls_ + ".Label", label);
}

// ItemList
HRESULT ItemList::Add(IDDItem** entry) {
    // Cast to fake::Item to read its name, so only items created by these fakes may be added.
    auto* item = static_cast<fake::Item*>(*entry);
    if (HRESULT hr = journal.call("ItemList.Add", item->name()); FAILED(hr)) return hr;
    items.emplace_back(item);
    return S_OK;
}
HRESULT ItemList::Item(IDDItemRef** Ref, IDDItem** out) {
    *out = nullptr;
    // Items are matched on the full UTF-16 name of their ref; items without a ref are skipped, and
    // the first match in Add order wins.
    const std::u16string& name = static_cast<ItemRef*>(*Ref)->name();
    if (HRESULT hr = journal.call("ItemList.Item", narrow(name)); FAILED(hr)) return hr;
    for (const ComPtr<fake::Item>& item : items)
        if (item->ref() && item->ref()->name() == name) return item->QueryInterface(IDDItem::iid, reinterpret_cast<void**>(out));
    // No match is not an error: S_OK comes back with *out left null.
    return S_OK;
}

// RefList
HRESULT RefList::Add(IDDItemRef** Ref, LONG* Before, LONG* After) {
    auto* ref = static_cast<ItemRef*>(*Ref);
    // Before and After are only journaled, as "<name>.Add(ref,before,after)"; the ref is always
    // appended at the end of refs.
    if (HRESULT hr = journal.call(name_ + ".Add", narrow(ref->name()) + "," + std::to_string(*Before) + "," +
                                                      std::to_string(*After));
        FAILED(hr))
        return hr;
    refs.emplace_back(ref);
    return S_OK;
}

// Builtins
Builtins::Builtins() { check(CreateCollection(abort_methods.put())); }
// Adds straight to the collection without the journal, so setup leaves no lines; the ref goes in
// as a dispatch Variant, with default Variants for the other three arguments.
void Builtins::add_abort_method(std::u16string_view name) {
    auto ref = make_com<ItemRef>(name, KindMethod);
    Variant item = Variant::dispatch(ref.get());
    Variant none;
    check(abort_methods->Add(&item, &none, &none, &none));
}
// aborted is written before the journal call, so it is handed out even on a failed call.
HRESULT Builtins::get_Aborted(VARIANT_BOOL* out) {
    *out = aborted;
    return journal.call("Builtins.Aborted");
}
HRESULT Builtins::get_AbortMethods(ICollection** out) {
    *out = ComPtr<ICollection>(abort_methods.get()).detach();
    return journal.call("Builtins.AbortMethods");
}

// ComponentModel
HRESULT ComponentModel::get_Items(IDDItemList** out) {
    *out = nullptr;
    // The journal call comes first here, so on failure *out stays null.
    if (HRESULT hr = journal.call("ComponentModel.Items"); FAILED(hr)) return hr;
    *out = ComPtr<IDDItemList>(items.get()).detach();
    return S_OK;
}
HRESULT ComponentModel::GetBuiltins(IDDItem** Obj, BSTR* Name, IDDBuiltins** out) {
    *out = nullptr;
    // A null Obj is journaled as "<null>"; a non-null one must be a fake::Item.
    const std::string item = *Obj ? static_cast<fake::Item*>(*Obj)->name() : "<null>";
    if (HRESULT hr = journal.call("ComponentModel.GetBuiltins", item + "," + narrow(*Name)); FAILED(hr)) return hr;
    *out = ComPtr<IDDBuiltins>(builtins.get()).detach();
    return S_OK;
}

// Kernel
HRESULT Kernel::GetMethod(IDDItemRef** Ref, IDDMethod** out) {
    *out = nullptr;
    // Only journals: *out stays null even when the result is S_OK.
    return journal.call("Kernel.GetMethod", narrow(static_cast<ItemRef*>(*Ref)->name()));
}

// Classes
Classes::Classes() {
    // Eleven CLSIDs, each mapped to the class name used in journal lines and in the factory's
    // choice.
    const std::pair<CLSID, const char*> classes[] = {
        {CLSID_DDVariable, "DDVariable"},
        {CLSID_DDVeduCommand, "DDVeduCommand"},
        {CLSID_DDMenu, "DDMenu"},
        {CLSID_DDEditDisplay, "DDEditDisplay"},
        {CLSID_DDMethod, "DDMethod"},
        {CLSID_DDRefreshRelation, "DDRefreshRelation"},
        {CLSID_DDUnitRelation, "DDUnitRelation"},
        {CLSID_DDWriteAsOneRelation, "DDWriteAsOneRelation"},
        {CLSID_DDArray, "DDArray"},
        {CLSID_DDItemCollection, "DDItemCollection"},
        {CLSID_DDItemRef, "DDItemRef"},
    };
    for (const auto& [clsid, name] : classes) {
        const std::string cls = name;
        // The lambda captures its own copy of the name, since the pair array ends with the
        // constructor.
        auto factory = make_com<FunctionClassFactory>([cls](REFIID riid, void** ppv) -> HRESULT {
            // Journaled as "Create(DDMenu)" and so on, so a creation can be made to fail like any
            // other call.
            if (HRESULT hr = journal.call("Create", cls); FAILED(hr)) return hr;
            // DDItemRef gives an ItemRef with an empty name and kind -1 until Init; every other
            // class gives an Item whose cls() is that name.
            if (cls == "DDItemRef") return make_com<ItemRef>()->QueryInterface(riid, ppv);
            return make_com<Item>(cls)->QueryInterface(riid, ppv);
        });
        DWORD cookie = 0;
        // Each cookie is kept so the destructor revokes exactly the registrations this object
        // made.
        check(CoRegisterClassObject(clsid, static_cast<IClassFactory*>(factory.get()), &cookie));
        cookies_.push_back(cookie);
    }
}

Classes::~Classes() {
    for (DWORD cookie : cookies_) CoRevokeClassObject(cookie);
}

}  // namespace fake
