// The generic core of every host object: identity and accounting, and the few helpers
// that every interface member is written with (one package call: trace, fault check,
// then store or answer a value).
#pragma once

#include <array>
#include <exception>
#include <map>
#include <new>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/errorinfo.h"
#include "refhost/host.h"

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
inline HRESULT assign(Bstr& f, BSTR v) {
    f = Bstr::copy(v);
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
inline HRESULT copy_out(const Bstr& f, BSTR* out) {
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

// Base of every host object.
class Object {
public:
    Object(Host& host, std::string_view class_name);
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    Host& host() const { return *host_; }
    std::string_view class_name() const { return class_; }
    std::uint64_t serial() const { return serial_; }
    // Whether the package has written the property `member` ("Label", "Flag") on this object.
    bool was_set(std::string_view member) const {
        for (std::size_t i = 0; i < written_count_; ++i)
            if (written(i) == member) return true;
        return false;
    }

protected:
    template <class I, class... A>
    HRESULT enter(const char* member, const A&... args) const {
        return host_->enter(kTypeName<I>, member, args...);
    }
    // Value or object property, written.
    template <class I, class F, class V>
    HRESULT set(const char* member, F& field, const V& v) {
        const HRESULT entered = enter<I>(member, v);
        if (FAILED(entered)) return entered;
        return answered(entered, wrote(member, assign(field, v)));
    }
    // Indexed property, written; `count` bounds the index where the host knows it.
    template <class I, class F, class K, class V>
    HRESULT set_at(const char* member, std::map<LONG, F>& field, const K& key, const V& v, LONG count = 0) {
        const HRESULT entered = enter<I>(member, key, v);
        if (FAILED(entered)) return entered;
        LONG k = 0;
        if (HRESULT hr = assign(k, key); FAILED(hr)) return hr;
        if (count && (k < 0 || k >= count)) return E_INVALIDARG;
        return answered(entered, wrote(member, assign(field[k], v)));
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
    // Notes a written member by the address of its name, which is the same at every call from
    // one place; was_set compares the names.
    HRESULT wrote(const char* member, HRESULT hr) {
        if (FAILED(hr)) return hr;
        for (std::size_t i = 0; i < written_count_; ++i)
            if (written(i) == member) return hr;
        if (written_count_ < written_.size())
            written_[written_count_] = member;
        else
            written_more_.push_back(member);
        ++written_count_;
        return hr;
    }
    const char* written(std::size_t i) const {
        return i < written_.size() ? written_[i] : written_more_[i - written_.size()];
    }

    Host* host_;
    std::string_view class_;
    std::uint64_t serial_;
    std::array<const char*, 12> written_{};  // the first members written, held without allocating
    std::size_t written_count_ = 0;
    std::vector<const char*> written_more_;
};

// A host object of one interface, named after it ("DDMenuItem" for IDDMenuItem).
template <class I>
class Simple : public ComObject<I>, public Object {
public:
    static constexpr std::string_view kClass = kTypeName<I>.substr(1);
    explicit Simple(Host& h, std::string_view cls = kClass) : Object(h, cls) {}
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
    static constexpr LONG kKind = K;
    static constexpr std::string_view kClass = kTypeName<I>.substr(1);
    explicit ItemObject(Host& h) : Item(h, kClass) {}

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

}  // namespace refhost
