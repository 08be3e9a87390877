// Small helpers for calling COM objects from package code, where a failure throws ComError,
// and for ending that at the boundary of an exported member.
#pragma once

#include <new>
#include <utility>

#include "platform/registry.h"
#include "platform/variant.h"

namespace shell {

// A host object that the package relies on must be there; null ends the member with E_POINTER.
template <class T>
T* not_null(T* p) {
    if (!p) throw ComError{E_POINTER};
    return p;
}
template <class T>
T* not_null(const ComPtr<T>& p) {
    return not_null(p.get());
}

// The object taken as interface I; a refusal ends the member with the QueryInterface code.
template <class I>
ComPtr<I> take_as(IUnknown* p) {
    ComPtr<I> out;
    check(not_null(p)->QueryInterface(I::iid, out.put_void()));
    return out;
}

// The object that a VARIANT holds, taken as interface I.
template <class I>
ComPtr<I> take_as(const VARIANT& v) {
    const VARTYPE type = v.vt & ~VT_BYREF;
    if (type != VT_DISPATCH && type != VT_UNKNOWN) throw ComError{DISP_E_TYPEMISMATCH};
    return take_as<I>((v.vt & VT_BYREF) ? *v.ppunkVal : v.punkVal);
}

// A new object of a host class, used through interface I.
template <class I>
ComPtr<I> create(REFCLSID clsid) {
    ComPtr<I> out;
    check(CoCreateInstance(clsid, nullptr, I::iid, out.put_void()));
    not_null(out);
    return out;
}

// Runs one exported member's work and turns whatever it throws into the member's result.
// The error info of a failure stays as the failing call left it.
template <class Work>
HRESULT boundary(Work&& work) noexcept {
    try {
        std::forward<Work>(work)();
        return S_OK;
    } catch (const ComError& e) {
        return e.hr;
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (...) {
        return E_UNEXPECTED;
    }
}

}  // namespace shell
