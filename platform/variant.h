// VARIANT and SAFEARRAY (one-dimensional) for the types this system uses.
#pragma once

#include "platform/bstr.h"

using VARTYPE = USHORT;
// The base types sit in the low 12 bits (VT_TYPEMASK), with VT_ARRAY and VT_BYREF as flags above
// them. Example: VT_BYREF|VT_R4 is 0x4004.
enum VARENUM : VARTYPE {
    VT_EMPTY = 0,
    VT_NULL = 1,
    VT_I2 = 2,
    VT_I4 = 3,
    VT_R4 = 4,
    VT_R8 = 5,
    VT_DATE = 7,
    VT_BSTR = 8,
    VT_DISPATCH = 9,
    VT_ERROR = 10,
    VT_BOOL = 11,
    VT_VARIANT = 12,
    VT_UNKNOWN = 13,
    VT_UI1 = 17,
    VT_ARRAY = 0x2000,
    VT_BYREF = 0x4000,
    VT_TYPEMASK = 0x0FFF,
};

struct SAFEARRAYBOUND {
    ULONG cElements;
    LONG lLbound;
};

// One-dimensional array of a scalar element type (VT_I2, VT_I4, VT_R4, VT_R8, VT_DATE,
// VT_ERROR, VT_BOOL, VT_UI1). The elements lie contiguously at pvData.
constexpr USHORT FADF_HAVEVARTYPE = 0x0080;
// fFeatures is set to FADF_HAVEVARTYPE by SafeArrayCreateVector. rgsabound has one entry because
// only one dimension exists. cLocks must be 0 for SafeArrayDestroy to succeed.
struct SAFEARRAY {
    USHORT cDims;
    USHORT fFeatures;
    ULONG cbElements;
    ULONG cLocks;
    void* pvData;
    VARTYPE vt;  // element type
    SAFEARRAYBOUND rgsabound[1];
};

// vt selects which union member is live. By-reference types use the pointer members and own
// nothing, while BSTR, object and array members are released by VariantClear.
struct VARIANT {
    VARTYPE vt;
    WORD wReserved1, wReserved2, wReserved3;
    union {
        LONG lVal;
        BYTE bVal;
        SHORT iVal;
        FLOAT fltVal;
        DOUBLE dblVal;
        VARIANT_BOOL boolVal;
        HRESULT scode;
        DATE date;
        BSTR bstrVal;
        IUnknown* punkVal;
        IDispatch* pdispVal;
        SAFEARRAY* parray;
        BYTE* pbVal;
        SHORT* piVal;
        LONG* plVal;
        FLOAT* pfltVal;
        DOUBLE* pdblVal;
        VARIANT_BOOL* pboolVal;
        BSTR* pbstrVal;
        IUnknown** ppunkVal;
        IDispatch** ppdispVal;
        SAFEARRAY** pparray;
        VARIANT* pvarVal;
        void* byref;
    };
};
using VARIANTARG = VARIANT;

extern "C" {
PLATFORM_EXPORT void VariantInit(VARIANT* v);
PLATFORM_EXPORT HRESULT VariantClear(VARIANT* v);
PLATFORM_EXPORT HRESULT VariantCopy(VARIANT* dest, const VARIANT* src);     // deep copy; by-ref copied as by-ref
PLATFORM_EXPORT HRESULT VariantCopyInd(VARIANT* dest, const VARIANT* src);  // by-ref dereferenced

PLATFORM_EXPORT SAFEARRAY* SafeArrayCreateVector(VARTYPE vt, LONG lbound, ULONG count);
PLATFORM_EXPORT HRESULT SafeArrayDestroy(SAFEARRAY* psa);
PLATFORM_EXPORT HRESULT SafeArrayCopy(SAFEARRAY* psa, SAFEARRAY** out);
PLATFORM_EXPORT HRESULT SafeArrayGetElement(SAFEARRAY* psa, const LONG* index, void* out);
PLATFORM_EXPORT HRESULT SafeArrayPutElement(SAFEARRAY* psa, const LONG* index, const void* in);
PLATFORM_EXPORT HRESULT SafeArrayGetLBound(SAFEARRAY* psa, UINT dim, LONG* out);
PLATFORM_EXPORT HRESULT SafeArrayGetUBound(SAFEARRAY* psa, UINT dim, LONG* out);
PLATFORM_EXPORT UINT SafeArrayGetDim(SAFEARRAY* psa);
PLATFORM_EXPORT UINT SafeArrayGetElemsize(SAFEARRAY* psa);
PLATFORM_EXPORT HRESULT SafeArrayGetVartype(SAFEARRAY* psa, VARTYPE* out);
// A locked array cannot be destroyed (DISP_E_ARRAYISLOCKED); AccessData locks and hands out pvData.
PLATFORM_EXPORT HRESULT SafeArrayLock(SAFEARRAY* psa);
PLATFORM_EXPORT HRESULT SafeArrayUnlock(SAFEARRAY* psa);
PLATFORM_EXPORT HRESULT SafeArrayAccessData(SAFEARRAY* psa, void** data);
PLATFORM_EXPORT HRESULT SafeArrayUnaccessData(SAFEARRAY* psa);
}

// Owning wrapper: cleared on destruction.
class Variant : public VARIANT {
public:
    // A new Variant is VT_EMPTY.
    Variant() noexcept { VariantInit(this); }
    // A deep copy: a BSTR is duplicated, an object gets a new reference and an array is copied,
    // while a by-reference value keeps pointing at the same target. VariantCopy's result goes to
    // check.
    Variant(const VARIANT& o) {
        VariantInit(this);
        check(VariantCopy(this, &o));
    }
    Variant(const Variant& o) : Variant(static_cast<const VARIANT&>(o)) {}
    // The raw bits are taken and the source reset to VT_EMPTY, so exactly one of the two releases
    // the content.
    Variant(Variant&& o) noexcept {
        static_cast<VARIANT&>(*this) = o;
        VariantInit(&o);
    }
    // Copy-and-swap: the old content moves into o and is cleared when o is destroyed at the end of
    // the call.
    Variant& operator=(Variant o) noexcept {
        std::swap(static_cast<VARIANT&>(*this), static_cast<VARIANT&>(o));
        return *this;
    }
    ~Variant() { VariantClear(this); }

    static Variant i2(SHORT v) {
        Variant r;
        r.vt = VT_I2;
        r.iVal = v;
        return r;
    }
    static Variant i4(LONG v) {
        Variant r;
        r.vt = VT_I4;
        r.lVal = v;
        return r;
    }
    static Variant ui1(BYTE v) {
        Variant r;
        r.vt = VT_UI1;
        r.bVal = v;
        return r;
    }
    static Variant r4(FLOAT v) {
        Variant r;
        r.vt = VT_R4;
        r.fltVal = v;
        return r;
    }
    static Variant r8(DOUBLE v) {
        Variant r;
        r.vt = VT_R8;
        r.dblVal = v;
        return r;
    }
    static Variant boolean(bool v) {
        Variant r;
        r.vt = VT_BOOL;
        // VARIANT_TRUE is stored for true; numeric in builtins.cpp reads any nonzero boolVal as
        // -1.
        r.boolVal = v ? VARIANT_TRUE : VARIANT_FALSE;
        return r;
    }
    static Variant null() {
        Variant r;
        r.vt = VT_NULL;
        return r;
    }
    static Variant str(std::u16string_view s) {
        Variant r;
        r.vt = VT_BSTR;
        // detach hands the newly allocated string to the Variant, which frees it on clear.
        r.bstrVal = Bstr(s).detach();
        return r;
    }
    // Takes a new reference to the object.
    static Variant dispatch(IDispatch* p) {
        Variant r;
        r.vt = VT_DISPATCH;
        r.pdispVal = p;
        if (p) p->AddRef();
        return r;
    }
    // Like dispatch, this takes a new reference that the Variant releases when cleared.
    static Variant unknown(IUnknown* p) {
        Variant r;
        r.vt = VT_UNKNOWN;
        r.punkVal = p;
        if (p) p->AddRef();
        return r;
    }

    // No clearing is done, so this is for reading or for passing as an input.
    VARIANT* get() noexcept { return this; }
    // The old value is cleared first, so a callee writing an out-parameter through this pointer
    // does not leak it.
    VARIANT* put() noexcept {
        VariantClear(this);
        return this;
    }
    // The caller becomes the owner of the returned VARIANT and must clear it; this Variant is left
    // VT_EMPTY.
    VARIANT detach() noexcept {
        VARIANT v = *this;
        VariantInit(this);
        return v;
    }
};
