// The generic core of every host object: identity and accounting, and the few helpers
// that every interface member is written with (one package call: trace, fault check,
// then store or answer a value).
#pragma once

#include <cstdint>
#include <cstring>
#include <exception>
#include <new>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "platform/errorinfo.h"
#include "refhost/host.h"
#include "refhost/storage.h"

namespace refhost {

// The code a member fails with when a callback of the host's user throws.
inline constexpr HRESULT kCallbackFailed = static_cast<HRESULT>(0x8004DD03);

// Runs code of the host's own (a callback of its user among it) inside a member that the
// package called: whatever it throws fails the member with the host's error info and never
// unwinds into the package.
template <class Work>
HRESULT guarded(Work&& work) noexcept {
    try {
        std::forward<Work>(work)();
        return S_OK;
    } catch (const ComError& e) {
        return e.hr;
    } catch (const std::bad_alloc&) {
        return raise_error(E_OUTOFMEMORY, u"RefHost", u"Out of memory");
    } catch (const std::exception& e) {
        try {
            return raise_error(kCallbackFailed, u"RefHost", from_utf8(e.what()));
        } catch (...) {
        }
    } catch (...) {
    }
    return raise_error(kCallbackFailed, u"RefHost", u"A callback of the host failed");
}

// The name of a type, "IDDVariable" for IDDVariable.
template <class T>
constexpr std::string_view type_name() {
    std::string_view p = __PRETTY_FUNCTION__;  // "... [with T = IDDVariable; ...]"
    auto b = p.find("T = ") + 4;
    return p.substr(b, p.find_first_of(";]", b) - b);
}
// The same, found once at compile time.
template <class T>
inline constexpr std::string_view kTypeName = type_name<T>();

// Storing what the package passes: values are copied, objects referenced, by-reference
// arguments read through.
inline HRESULT assign(HostText& f, BSTR v) {
    f = HostText::copy(v);
    return S_OK;
}
inline HRESULT assign(LONG& f, LONG v) {
    f = v;
    return S_OK;
}
inline HRESULT assign(SHORT& f, SHORT v) {
    f = v;
    return S_OK;
}
inline HRESULT assign(VARIANT_BOOL& f, Bool v) {
    f = v.v;
    return S_OK;
}
inline HRESULT assign(Variant& f, const VARIANT& v) {
    Variant copy;
    HRESULT hr = VariantCopyInd(&copy, &v);
    if (SUCCEEDED(hr)) f = std::move(copy);
    return hr;
}
template <class T, class U>
requires std::is_base_of_v<IUnknown, U> HRESULT assign(ComPtr<T>& f, U* v) {
    f = ComPtr<T>(v);
    return S_OK;
}
template <class F, class T>
requires(!std::is_base_of_v<IUnknown, T> && !std::is_same_v<T, OLECHAR>) HRESULT assign(F& f, T* p) {
    return p ? assign(f, *p) : E_POINTER;
}

// Answering a stored value through an output parameter.
inline HRESULT copy_out(const HostText& f, BSTR* out) {
    *out = f.copy();
    return S_OK;
}
template <class T>
requires std::is_arithmetic_v<T> HRESULT copy_out(T f, T* out) {
    *out = f;
    return S_OK;
}
inline HRESULT copy_out(const Variant& f, VARIANT* out) {
    VariantInit(out);
    return VariantCopy(out, &f);
}
template <class T, class U>
HRESULT copy_out(const ComPtr<T>& f, U** out) {
    *out = f.get();
    if (*out) (*out)->AddRef();
    return S_OK;
}

// The properties that host objects let the package write, each with a number of its own.
inline constexpr std::string_view kProperties[] = {
    "Action",       "BitEnumEntry", "Class",        "Code",         "ConstantUnit", "Description",   "DisplayFormat",
    "DisplayItems", "EditActions",  "EditFormat",   "EditItems",    "Elements",     "EnumEntry",     "Flag",
    "Handling",     "Help",         "Index",        "IndexedArray", "IsIndex",      "IsInfo",        "ItemRef",
    "Items",        "Kind",         "Label",        "Mask",         "MaxBitValue",  "MaxEnumValue",  "MaxRangeIndex",
    "MaxValue",     "Members",      "MinValue",     "Name",         "Number",       "Operation",     "OutputClasses",
    "Qualifier",    "Reference",    "RefreshItems", "Reply",        "Request",      "ResponseCodes", "ScalingFactor",
    "Size",         "StatusClass",  "TriggerItems", "Type",         "Unit",         "ValidIndexes",  "Validity",
    "Value",
};
static_assert(std::size(kProperties) <= 64);

// The number of a property by its name; -1 for none.
constexpr int property_number(std::string_view name) {
    for (std::size_t i = 0; i < std::size(kProperties); ++i)
        if (kProperties[i] == name) return int(i);
    return -1;
}

// A property that a member writes, named by a literal and numbered at compile time.
struct Property {
    consteval Property(const char* n) : name(n), number(property_number(n)) {
        if (number < 0) throw "a property missing from kProperties";
    }
    const char* name;
    int number;
};

// GUID equality in two word compares.
inline bool same_iid(const GUID& a, const GUID& b) { return std::memcmp(&a, &b, sizeof(GUID)) == 0; }
static_assert(sizeof(GUID) == 16);

// Answered by QueryInterface of every host object: the Object itself, with no reference added.
inline constexpr IID kHostObjectIid = make_guid("6E0F3C52-9A41-4D27-B8E5-3F1C0A7D2B94");

// Base of every host object.
class Object {
public:
    Object(Host& host, std::string_view class_name);
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Host objects come from the pool of blocks (storage.h).
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size) noexcept;

    Host& host() const { return *host_; }
    std::string_view class_name() const { return class_; }
    std::uint64_t serial() const { return serial_; }
    // Whether the package has written the property `member` ("Label", "Flag") on this object.
    bool was_set(std::string_view member) const {
        const int n = property_number(member);
        return n >= 0 && (written_ >> n & 1);
    }
    // This object as a registered item; null for the others.
    virtual Item* as_item() { return nullptr; }

protected:
    template <class I, class... A>
    HRESULT enter(const char* member, const A&... args) const {
        return host_->enter(kTypeName<I>, member, args...);
    }
    // Value or object property, written.
    template <class I, class F, class V>
    HRESULT set(Property member, F& field, const V& v) {
        const HRESULT entered = enter<I>(member.name, v);
        if (FAILED(entered)) return entered;
        return answered(entered, wrote(member, assign(field, v)));
    }
    // Indexed property, written; `count` bounds the index where the host knows it.
    template <class I, class M, class K, class V>
    HRESULT set_at(Property member, M& field, const K& key, const V& v, LONG count = 0) {
        const HRESULT entered = enter<I>(member.name, key, v);
        if (FAILED(entered)) return entered;
        LONG k = 0;
        if (HRESULT hr = assign(k, key); FAILED(hr)) return hr;
        if (count && (k < 0 || k >= count)) return E_INVALIDARG;
        return answered(entered, wrote(member, assign(field[k], v)));
    }
    // QueryInterface's answer to kHostObjectIid; false for any other interface.
    bool query_self(REFIID riid, void** ppv) {
        if (!same_iid(riid, kHostObjectIid) || !ppv) return false;
        *ppv = this;
        return true;
    }
    // Property read.
    template <class I, class F, class Out>
    HRESULT get(const char* member, const F& field, Out* out) {
        if (HRESULT hr = enter<I>(member); FAILED(hr)) return hr;
        if (!out) return E_POINTER;
        return copy_out(field, out);
    }

private:
    // A write that succeeded answers the success code injected into the call (S_FALSE), if any.
    static HRESULT answered(HRESULT entered, HRESULT hr) { return FAILED(hr) ? hr : entered != S_OK ? entered : hr; }
    // Notes a written property by its number.
    HRESULT wrote(Property member, HRESULT hr) {
        if (SUCCEEDED(hr)) written_ |= std::uint64_t{1} << member.number;
        return hr;
    }

    Host* host_;
    std::string_view class_;
    std::uint64_t serial_;
    std::uint64_t written_ = 0;  // a bit per property number
};

// The host object behind an interface pointer, or null for any other object.
inline Object* host_object(IUnknown* p) {
    void* o = nullptr;
    return p && SUCCEEDED(p->QueryInterface(kHostObjectIid, &o)) ? static_cast<Object*>(o) : nullptr;
}

// The C++ object of class T behind an interface pointer, or null.
template <class T>
T* impl(IUnknown* p) {
    Object* o = host_object(p);
    if constexpr (std::is_same_v<T, Object>) {
        return o;
    } else if constexpr (std::is_same_v<T, Item>) {
        return o ? o->as_item() : nullptr;
    } else if constexpr (std::is_final_v<T>) {
        return o && typeid(*o) == typeid(T) ? static_cast<T*>(o) : nullptr;
    } else {
        return dynamic_cast<T*>(o);
    }
}
template <class T, class I>
T* impl(const ComPtr<I>& p) {
    return impl<T>(p.get());
}

// A host object of one interface, named after it ("DDMenuItem" for IDDMenuItem).
template <class I>
class Simple : public ComObject<I>, public Object {
public:
    using Interface = I;
    static constexpr std::string_view kClass = kTypeName<I>.substr(1);
    explicit Simple(Host& h, std::string_view cls = kClass) : Object(h, cls) {}

    HRESULT QueryInterface(REFIID riid, void** ppv) override {
        return query_self(riid, ppv) ? S_OK : ComObject<I>::QueryInterface(riid, ppv);
    }
};

// What a list keeps of the item its Add takes.
template <class A>
struct Stored;
template <class E>
struct Stored<E**> {
    using type = ComPtr<E>;
};
template <>
struct Stored<VARIANT*> {
    using type = Variant;
};

// A list whose Add takes the item alone and appends it.
template <class I, class A>
class AppendList : public Simple<I> {
public:
    using Simple<I>::Simple;
    std::vector<typename Stored<A>::type> entries;

    HRESULT Add(A item) override {
        if (HRESULT hr = this->template enter<I>("Add", item); FAILED(hr)) return hr;
        typename Stored<A>::type e;
        if (HRESULT hr = assign(e, item); FAILED(hr)) return hr;
        entries.push_back(std::move(e));
        return S_OK;
    }
};

// A list whose Add takes the item and two positions: (1, 0) inserts in front, (0, 0) appends.
template <class I, class E>
class PositionList : public Simple<I> {
public:
    using Simple<I>::Simple;
    std::vector<ComPtr<E>> entries;

    HRESULT Add(E** item, LONG* Before, LONG* After) override {
        if (HRESULT hr = this->template enter<I>("Add", item, Before, After); FAILED(hr)) return hr;
        if (!item || !Before || !After) return E_POINTER;
        if (*After != 0 || (*Before != 0 && *Before != 1)) return E_INVALIDARG;
        entries.insert(*Before ? entries.begin() : entries.end(), ComPtr<E>(*item));
        return S_OK;
    }
};

// A registered item: one object per DD item, which is also its own generic entry (IDDItem).
class Item : public Object {
public:
    using Object::Object;
    ComPtr<IDDItemRef> ref;

    virtual LONG kind() const = 0;
    virtual IDDItem* entry() = 0;
    Item* as_item() override { return this; }
    // Calls the package's Compute member of the item's kind on this object.
    virtual HRESULT compute_with(IDDDataModel& model, IKernel* kernel, IComponentModel* cm, BSTR* name) = 0;
    virtual void before_compute() {}
    std::u16string name() const;            // the name of its reference
    std::u16string_view name_view() const;  // the same, valid while the reference keeps it

private:
    friend class Host;
    bool computing_ = false;
    std::uint64_t kept_ = 0;  // the value-store generation its kept computation belongs to; 0: none
    Bstr name_arg_;           // the name handed to its Compute member, made again when it differs
};

// Compute member of each kind, for the trace.
extern const char* const kComputeMember[kItemKindCount];

template <class I, LONG K, auto Compute>
class ItemObject : public ComObject<I, IDDItem>, public Item {
public:
    using Interface = I;
    static constexpr LONG kKind = K;
    static constexpr std::string_view kClass = kTypeName<I>.substr(1);
    explicit ItemObject(Host& h) : Item(h, kClass) {}

    HRESULT QueryInterface(REFIID riid, void** ppv) override {
        return query_self(riid, ppv) ? S_OK : ComObject<I, IDDItem>::QueryInterface(riid, ppv);
    }
    LONG kind() const override { return K; }
    IDDItem* entry() override { return this; }
    HRESULT compute_with(IDDDataModel& model, IKernel* kernel, IComponentModel* cm, BSTR* name) override {
        ComPtr<I> obj(this), out;
        return (model.*Compute)(kernel, cm, name, obj.ref(), out.put());
    }

    HRESULT putref_ItemRef(IDDItemRef** v) override { return set<I>("ItemRef", ref, v); }
    HRESULT get_Item(IDDItem** out) override { return get<I>("Item", ComPtr<IDDItem>(this), out); }

    HRESULT get_ItemRef(IDDItemRef** out) override { return get<IDDItem>("ItemRef", ref, out); }
    HRESULT get_Variable(IDDVariable** out) override { return typed("Variable", out); }
    HRESULT get_Command(IDDVeduCommand** out) override { return typed("Command", out); }
    HRESULT get_Menu(IDDMenu** out) override { return typed("Menu", out); }
    HRESULT get_EditDisplay(IDDEditDisplay** out) override { return typed("EditDisplay", out); }
    HRESULT get_Method(IDDMethod** out) override { return typed("Method", out); }
    HRESULT get_RefreshRelation(IDDRefreshRelation** out) override { return typed("RefreshRelation", out); }
    HRESULT get_UnitRelation(IDDUnitRelation** out) override { return typed("UnitRelation", out); }
    HRESULT get_WriteAsOneRelation(IDDWriteAsOneRelation** out) override { return typed("WriteAsOneRelation", out); }
    HRESULT get_Array(IDDArray** out) override { return typed("Array", out); }
    HRESULT get_Collection(IDDItemCollection** out) override { return typed("Collection", out); }

private:
    // The item computed now for its own kind's getter; null for the others.
    template <class T>
    HRESULT typed(const char* member, T** out) {
        if (HRESULT hr = enter<IDDItem>(member); FAILED(hr)) return hr;
        if (!out) return E_POINTER;
        *out = nullptr;
        if constexpr (std::is_same_v<T, I>) {
            if (HRESULT hr = host().compute(*this, true); FAILED(hr)) return hr;
            *out = this;
            this->AddRef();
        }
        return S_OK;
    }
};

// A registered item as its own class T, or null for an item of another class.
template <class T>
T* item_as(Item* item) {
    static_assert(std::is_final_v<T>);
    return item && typeid(*item) == typeid(T) ? static_cast<T*>(item) : nullptr;
}

}  // namespace refhost
