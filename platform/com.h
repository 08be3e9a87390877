// Core COM types: result codes, GUIDs, IUnknown, IDispatch, IClassFactory,
// the reference-counting smart pointer and the exception used inside C++ code.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#if defined(_WIN32)
#define PLATFORM_EXPORT __declspec(dllexport)
#else
#define PLATFORM_EXPORT __attribute__((visibility("default")))
#endif

// Fixed-width names. LONG is 32 bits on every target (long is 64 bits on LP64).
using HRESULT = std::int32_t;
using LONG = std::int32_t;
using ULONG = std::uint32_t;
using SHORT = std::int16_t;
using USHORT = std::uint16_t;
using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = std::uint32_t;
using INT = std::int32_t;
using FLOAT = float;
using DOUBLE = double;
using DATE = double;
using LCID = std::uint32_t;
using DISPID = std::int32_t;
using OLECHAR = char16_t;
using VARIANT_BOOL = std::int16_t;

constexpr VARIANT_BOOL VARIANT_TRUE = -1;
constexpr VARIANT_BOOL VARIANT_FALSE = 0;

constexpr HRESULT hresult(std::uint32_t v) { return static_cast<HRESULT>(v); }

constexpr HRESULT S_OK = 0;
constexpr HRESULT S_FALSE = 1;
constexpr HRESULT E_NOTIMPL = hresult(0x80004001u);
constexpr HRESULT E_NOINTERFACE = hresult(0x80004002u);
constexpr HRESULT E_POINTER = hresult(0x80004003u);
constexpr HRESULT E_FAIL = hresult(0x80004005u);
constexpr HRESULT E_UNEXPECTED = hresult(0x8000FFFFu);
constexpr HRESULT E_OUTOFMEMORY = hresult(0x8007000Eu);
constexpr HRESULT E_INVALIDARG = hresult(0x80070057u);
constexpr HRESULT E_ACCESSDENIED = hresult(0x80070005u);
constexpr HRESULT CLASS_E_NOAGGREGATION = hresult(0x80040110u);
constexpr HRESULT CLASS_E_CLASSNOTAVAILABLE = hresult(0x80040111u);
constexpr HRESULT REGDB_E_CLASSNOTREG = hresult(0x80040154u);
constexpr HRESULT REGDB_E_READREGDB = hresult(0x80040150u);
constexpr HRESULT REGDB_E_WRITEREGDB = hresult(0x80040151u);
constexpr HRESULT DISP_E_TYPEMISMATCH = hresult(0x80020005u);
constexpr HRESULT DISP_E_BADVARTYPE = hresult(0x80020008u);
constexpr HRESULT DISP_E_OVERFLOW = hresult(0x8002000Au);
constexpr HRESULT DISP_E_BADINDEX = hresult(0x8002000Bu);
constexpr HRESULT DISP_E_UNKNOWNNAME = hresult(0x80020006u);
constexpr HRESULT DISP_E_PARAMNOTFOUND = hresult(0x80020004u);
constexpr HRESULT DISP_E_ARRAYISLOCKED = hresult(0x8002000Du);

// Win32 error codes as HRESULTs (FACILITY_WIN32), as the platform reports them.
constexpr HRESULT HRESULT_FROM_WIN32(std::uint32_t e) {
    return e == 0 ? S_OK : hresult((e & 0x0000FFFFu) | 0x80070000u);
}
constexpr std::uint32_t ERROR_FILE_NOT_FOUND = 2;
constexpr std::uint32_t ERROR_MOD_NOT_FOUND = 126;
constexpr std::uint32_t ERROR_PROC_NOT_FOUND = 127;
constexpr std::uint32_t ERROR_BAD_EXE_FORMAT = 193;
constexpr std::uint32_t ERROR_NO_UNICODE_TRANSLATION = 1113;
constexpr std::uint32_t ERROR_RESOURCE_DATA_NOT_FOUND = 1812;
constexpr std::uint32_t ERROR_RESOURCE_TYPE_NOT_FOUND = 1813;
constexpr std::uint32_t ERROR_RESOURCE_NAME_NOT_FOUND = 1814;

constexpr bool SUCCEEDED(HRESULT hr) { return hr >= 0; }
constexpr bool FAILED(HRESULT hr) { return hr < 0; }

// ---------------------------------------------------------------------------
// GUID, parsed at compile time from "XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX".
struct GUID {
    std::uint32_t Data1 = 0;
    std::uint16_t Data2 = 0;
    std::uint16_t Data3 = 0;
    std::uint8_t Data4[8] = {};

    friend constexpr bool operator==(const GUID& a, const GUID& b) {
        if (!std::is_constant_evaluated()) return std::memcmp(&a, &b, sizeof(GUID)) == 0;  // no padding: 16 bytes
        if (a.Data1 != b.Data1 || a.Data2 != b.Data2 || a.Data3 != b.Data3) return false;
        for (int i = 0; i < 8; ++i)
            if (a.Data4[i] != b.Data4[i]) return false;
        return true;
    }
};
static_assert(sizeof(GUID) == 16, "GUID has no padding: compared and hashed as 16 bytes");
using IID = GUID;
using CLSID = GUID;
using REFIID = const IID&;
using REFCLSID = const CLSID&;

namespace guid_detail {
constexpr int hexval(char c) {
    return (c >= '0' && c <= '9')   ? c - '0'
           : (c >= 'a' && c <= 'f') ? c - 'a' + 10
           : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                    : -1;
}
// Returns false for anything but the 36-character form (braces allowed around it).
constexpr bool parse(std::string_view s, GUID& g) {
    if (s.size() == 38 && s.front() == '{' && s.back() == '}') s = s.substr(1, 36);
    if (s.size() != 36) return false;
    for (std::size_t i : {8u, 13u, 18u, 23u})
        if (s[i] != '-') return false;
    std::uint8_t b[16] = {};
    std::size_t pos = 0;
    for (int k = 0; k < 16; ++k) {
        if (pos == 8 || pos == 13 || pos == 18 || pos == 23) ++pos;
        int hi = hexval(s[pos]), lo = hexval(s[pos + 1]);
        if (hi < 0 || lo < 0) return false;
        b[k] = static_cast<std::uint8_t>(hi * 16 + lo);
        pos += 2;
    }
    g.Data1 = (std::uint32_t(b[0]) << 24) | (std::uint32_t(b[1]) << 16) | (std::uint32_t(b[2]) << 8) | b[3];
    g.Data2 = static_cast<std::uint16_t>((b[4] << 8) | b[5]);
    g.Data3 = static_cast<std::uint16_t>((b[6] << 8) | b[7]);
    for (int k = 0; k < 8; ++k) g.Data4[k] = b[8 + k];
    return true;
}
}  // namespace guid_detail

// Compile-time GUID from text; a malformed literal does not compile.
consteval GUID make_guid(std::string_view text) {
    GUID g;
    if (!guid_detail::parse(text, g)) throw "malformed GUID literal";
    return g;
}
// Run-time parse; false for malformed text.
constexpr bool parse_guid(std::string_view text, GUID& out) { return guid_detail::parse(text, out); }
// Upper-case registry form with braces: {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}
PLATFORM_EXPORT std::string guid_to_string(const GUID& g);

constexpr GUID GUID_NULL{};

// Mixes all 128 bits, so that the low bits alone index a table well.
struct GuidHash {
    std::size_t operator()(const GUID& g) const noexcept {
        std::uint64_t half[2];
        std::memcpy(half, &g, sizeof half);
        std::uint64_t h = half[0] ^ (half[1] * 0x9E3779B97F4A7C15u);
        h ^= h >> 31;
        h *= 0xBF58476D1CE4E5B9u;
        return std::size_t(h ^ (h >> 29));
    }
};

// Every interface declares `static constexpr IID iid`; __uuidof-like access:
template <class T>
constexpr const IID& iid_of() {
    return T::iid;
}

// ---------------------------------------------------------------------------
struct IUnknown {
    static constexpr IID iid = make_guid("00000000-0000-0000-C000-000000000046");
    virtual HRESULT QueryInterface(REFIID riid, void** ppv) = 0;
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;

    template <class T>
    HRESULT QueryInterface(T** pp) {
        return QueryInterface(T::iid, reinterpret_cast<void**>(pp));
    }

protected:
    ~IUnknown() = default;
};

struct DISPPARAMS;
struct EXCEPINFO;
struct VARIANT;

// Dual interfaces derive from it; nothing in this system calls by name, so its
// members answer E_NOTIMPL (see the inert members of ComObject below).
struct IDispatch : IUnknown {
    static constexpr IID iid = make_guid("00020400-0000-0000-C000-000000000046");
    virtual HRESULT GetTypeInfoCount(UINT* pctinfo) = 0;
    virtual HRESULT GetTypeInfo(UINT iTInfo, LCID lcid, void** ppTInfo) = 0;
    virtual HRESULT GetIDsOfNames(REFIID riid, OLECHAR** names, UINT cNames, LCID lcid, DISPID* dispids) = 0;
    virtual HRESULT Invoke(DISPID dispid, REFIID riid, LCID lcid, WORD flags, DISPPARAMS* params, VARIANT* result,
                           EXCEPINFO* excep, UINT* argErr) = 0;

protected:
    ~IDispatch() = default;
};

struct IClassFactory : IUnknown {
    static constexpr IID iid = make_guid("00000001-0000-0000-C000-000000000046");
    virtual HRESULT CreateInstance(IUnknown* outer, REFIID riid, void** ppv) = 0;
    virtual HRESULT LockServer(int lock) = 0;

protected:
    ~IClassFactory() = default;
};

// ---------------------------------------------------------------------------
// Exception used inside C++ code for a failed call; never crosses a module boundary.
struct ComError {
    HRESULT hr;
};

inline void check(HRESULT hr) {
    if (FAILED(hr)) throw ComError{hr};
}

// Reference-counting smart pointer.
template <class T>
class ComPtr {
public:
    ComPtr() noexcept = default;
    ComPtr(std::nullptr_t) noexcept {}
    explicit ComPtr(T* p) noexcept : p_(p) {  // takes a new reference
        if (p_) p_->AddRef();
    }
    ComPtr(const ComPtr& o) noexcept : p_(o.p_) {
        if (p_) p_->AddRef();
    }
    ComPtr(ComPtr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    ~ComPtr() { reset(); }
    ComPtr& operator=(const ComPtr& o) noexcept {
        ComPtr(o).swap(*this);
        return *this;
    }
    ComPtr& operator=(ComPtr&& o) noexcept {
        ComPtr(std::move(o)).swap(*this);
        return *this;
    }
    ComPtr& operator=(std::nullptr_t) noexcept {
        reset();
        return *this;
    }

    // Adopts a reference the caller already owns.
    static ComPtr attach(T* p) noexcept {
        ComPtr r;
        r.p_ = p;
        return r;
    }
    T* detach() noexcept { return std::exchange(p_, nullptr); }
    void reset() noexcept {
        if (T* p = std::exchange(p_, nullptr)) p->Release();
    }
    void swap(ComPtr& o) noexcept { std::swap(p_, o.p_); }

    T* get() const noexcept { return p_; }
    T* operator->() const noexcept { return p_; }
    T& operator*() const noexcept { return *p_; }
    explicit operator bool() const noexcept { return p_ != nullptr; }
    // Out-parameter slot; releases what is held first.
    T** put() noexcept {
        reset();
        return &p_;
    }
    // Address of the held pointer, for by-reference passing of the object variable.
    T** ref() noexcept { return &p_; }
    void** put_void() noexcept { return reinterpret_cast<void**>(put()); }

    template <class U>
    HRESULT as(ComPtr<U>& out) const {
        out.reset();
        if (!p_) return E_POINTER;
        return p_->QueryInterface(U::iid, out.put_void());
    }

    friend bool operator==(const ComPtr& a, const ComPtr& b) { return a.p_ == b.p_; }
    friend bool operator==(const ComPtr& a, std::nullptr_t) { return a.p_ == nullptr; }

private:
    T* p_ = nullptr;
};

// ---------------------------------------------------------------------------
// Implementation helpers for objects: reference counting and QueryInterface over
// a list of interfaces. Each listed interface's own iid, IUnknown's and (for dual
// interfaces) IDispatch's are answered. The inert IDispatch members below override
// those of every dual interface in the list.
template <class... Ifaces>
class ComObject : public Ifaces... {
public:
    ComObject() = default;
    ComObject(const ComObject&) = delete;
    ComObject& operator=(const ComObject&) = delete;

    ULONG AddRef() { return ++refs_; }
    ULONG Release() {
        ULONG n = --refs_;
        if (n == 0) delete this;
        return n;
    }
    HRESULT QueryInterface(REFIID riid, void** ppv) {
        if (!ppv) return E_POINTER;
        *ppv = nullptr;
        if (riid == IUnknown::iid) {
            *ppv = static_cast<IUnknown*>(static_cast<First*>(this));
        } else if (!(find_iface<Ifaces>(riid, ppv) || ...)) {
            return E_NOINTERFACE;
        }
        AddRef();
        return S_OK;
    }
    // IDispatch members, inert.
    HRESULT GetTypeInfoCount(UINT* pctinfo) {
        if (pctinfo) *pctinfo = 0;
        return S_OK;
    }
    HRESULT GetTypeInfo(UINT, LCID, void** pp) {
        if (pp) *pp = nullptr;
        return E_NOTIMPL;
    }
    HRESULT GetIDsOfNames(REFIID, OLECHAR**, UINT, LCID, DISPID*) { return E_NOTIMPL; }
    HRESULT Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) { return E_NOTIMPL; }

    ULONG refCount() const { return refs_; }

protected:
    virtual ~ComObject() = default;

private:
    using First = std::tuple_element_t<0, std::tuple<Ifaces...>>;
    template <class I>
    bool find_iface(REFIID riid, void** ppv) {
        if (riid == I::iid || (std::is_base_of_v<IDispatch, I> && riid == IDispatch::iid)) {
            *ppv = static_cast<I*>(this);
            return true;
        }
        return false;
    }
    std::atomic<ULONG> refs_{0};
};

// Makes a new object of a ComObject-derived class and returns it with one reference.
template <class T, class... Args>
ComPtr<T> make_com(Args&&... args) {
    return ComPtr<T>(new T(std::forward<Args>(args)...));
}
