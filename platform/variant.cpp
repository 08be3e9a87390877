/*
 * Implements the VARIANT operations and a one-dimensional SAFEARRAY of scalar elements.
 * valid_vartype guards each public VARIANT call, so the only types handled are scalars, BSTR,
 * objects, arrays of scalars and by-reference forms of these. copy_value and copy_deref build a
 * copy in a zeroed temporary, and the public copies clear the destination only after that copy has
 * succeeded. An array is two calloc'd blocks: the header, and count × element-size bytes of data.
 * cLocks counts the locks taken by SafeArrayLock and SafeArrayAccessData, and SafeArrayDestroy
 * refuses while it is nonzero.
 */
#include "platform/variant.h"

#include <cstdlib>
#include <cstring>

namespace {

// Bytes per element of the scalar types; 0 for any other type.
ULONG scalar_size(VARTYPE t) {
    // A nonzero size also marks a type as a plain value held inline in the VARIANT's 8-byte slot.
    // For example, VT_BOOL gives 2 and VT_BSTR gives 0.
    switch (t) {
        case VT_UI1:
            return 1;
        case VT_I2:
        case VT_BOOL:
            return 2;
        case VT_I4:
        case VT_R4:
        case VT_ERROR:
            return 4;
        case VT_R8:
        case VT_DATE:
            return 8;
        default:
            return 0;
    }
}

// Examples: VT_ARRAY|VT_I4 passes, and VT_ARRAY|VT_BSTR fails because arrays hold only scalars.
// VT_BYREF|VT_VARIANT passes, while a bare VT_VARIANT does not.
bool valid_vartype(VARTYPE vt) {
    const VARTYPE base = vt & VT_TYPEMASK;
    const VARTYPE flags = vt & ~VARTYPE(VT_TYPEMASK);
    // Any flag bit other than VT_ARRAY and VT_BYREF, such as 0x1000 or 0x8000, makes the type
    // invalid.
    if (flags & ~VARTYPE(VT_ARRAY | VT_BYREF)) return false;
    // VT_ARRAY is tested before VT_BYREF, so VT_BYREF|VT_ARRAY|<scalar> is accepted as a reference
    // to an array.
    if (flags & VT_ARRAY) return scalar_size(base) != 0;
    if (flags & VT_BYREF)
        return scalar_size(base) != 0 || base == VT_BSTR || base == VT_DISPATCH || base == VT_UNKNOWN ||
               base == VT_VARIANT;
    return scalar_size(base) != 0 || base == VT_EMPTY || base == VT_NULL || base == VT_BSTR || base == VT_DISPATCH ||
           base == VT_UNKNOWN;
}

void zero(VARIANT* v) { std::memset(static_cast<void*>(v), 0, sizeof(VARIANT)); }

// Copies src (of a valid type) into the uninitialised out; by-reference stays by-reference.
HRESULT copy_value(VARIANT* out, const VARIANT& src) {
    // Zeroing first keeps every union byte not written below at 0. It also means a failure leaves
    // only null pointers, which VariantCopy relies on when it returns without clearing tmp.
    zero(out);
    out->vt = src.vt;
    // Only the pointer is copied: both VARIANTs then refer to the same target.
    if (src.vt & VT_BYREF) {
        out->byref = src.byref;
        return S_OK;
    }
    if (src.vt & VT_ARRAY) return SafeArrayCopy(src.parray, &out->parray);
    switch (src.vt) {
        case VT_BSTR:
            // A null BSTR stays null. A non-null one is copied by byte length, so embedded nulls
            // and the exact length survive.
            if (src.bstrVal) {
                out->bstrVal =
                    SysAllocStringByteLen(reinterpret_cast<const char*>(src.bstrVal), SysStringByteLen(src.bstrVal));
                if (!out->bstrVal) return E_OUTOFMEMORY;
            }
            return S_OK;
        case VT_DISPATCH:
        case VT_UNKNOWN:
            out->punkVal = src.punkVal;
            // The copy takes its own reference, so each VARIANT can be cleared independently of
            // the other.
            if (out->punkVal) out->punkVal->AddRef();
            return S_OK;
        default:
            // VT_EMPTY and VT_NULL also land here; their slot is copied like a scalar's.
            std::memcpy(&out->dblVal, &src.dblVal, sizeof(src.dblVal));  // the whole 8-byte value slot
            return S_OK;
    }
}

// Copies the value that a by-reference src points at into the uninitialised out.
HRESULT copy_deref(VARIANT* out, const VARIANT& src, int depth) {
    // Follows one reference, or two where a VT_BYREF|VT_VARIANT points at a VARIANT that is itself
    // by-reference to a non-variant. Example: outer VT_BYREF|VT_VARIANT → inner VT_BYREF|VT_I4 →
    // the recursive call copies the 4-byte LONG and gives VT_I4.
    zero(out);
    // A null reference returns E_POINTER and leaves out as VT_EMPTY.
    if (!src.byref) return E_POINTER;
    const VARTYPE base = src.vt & ~VARTYPE(VT_BYREF);
    if (base == VT_VARIANT) {
        const VARIANT& inner = *src.pvarVal;
        if (inner.vt == (VT_BYREF | VT_VARIANT) || depth > 0) return E_INVALIDARG;
        // The inner type is validated here because the public callers checked only the outer type.
        if (!valid_vartype(inner.vt)) return DISP_E_BADVARTYPE;
        return (inner.vt & VT_BYREF) ? copy_deref(out, inner, depth + 1) : copy_value(out, inner);
    }
    // The copy takes the pointee's type without the VT_BYREF flag.
    out->vt = base;
    if (base & VT_ARRAY) return SafeArrayCopy(*src.pparray, &out->parray);
    switch (base) {
        case VT_BSTR: {
            BSTR s = *src.pbstrVal;
            if (s) {
                out->bstrVal = SysAllocStringByteLen(reinterpret_cast<const char*>(s), SysStringByteLen(s));
                if (!out->bstrVal) {
                    // This is reset to VT_EMPTY so that the caller's VariantClear of the temporary
                    // finds nothing to free.
                    out->vt = VT_EMPTY;
                    return E_OUTOFMEMORY;
                }
            }
            return S_OK;
        }
        case VT_DISPATCH:
        case VT_UNKNOWN:
            out->punkVal = *src.ppunkVal;
            if (out->punkVal) out->punkVal->AddRef();
            return S_OK;
        default:
            // Only the element's own size is read (2 bytes for VT_I2), so the read stays within
            // the pointee and the rest of the slot stays zero.
            std::memcpy(&out->dblVal, src.byref, scalar_size(base));
            return S_OK;
    }
}

}  // namespace

extern "C" {

void VariantInit(VARIANT* v) {
    if (v) zero(v);
}

// By-reference values own nothing, so for them the VARIANT is only zeroed. When SafeArrayDestroy
// fails on a locked array, its error is returned and v is left unchanged, still holding the array.
HRESULT VariantClear(VARIANT* v) {
    if (!v) return E_INVALIDARG;
    if (!valid_vartype(v->vt)) return DISP_E_BADVARTYPE;
    if (!(v->vt & VT_BYREF)) {
        if (v->vt & VT_ARRAY) {
            HRESULT hr = SafeArrayDestroy(v->parray);
            if (FAILED(hr)) return hr;
        } else if (v->vt == VT_BSTR) {
            SysFreeString(v->bstrVal);
        } else if ((v->vt == VT_DISPATCH || v->vt == VT_UNKNOWN) && v->punkVal) {
            IUnknown* p = v->punkVal;
            zero(v);  // the release may reach code that looks at this VARIANT
            p->Release();
        }
    }
    // After this, vt is VT_EMPTY.
    zero(v);
    return S_OK;
}

// Copying into tmp first means that on any failure dest keeps its old value.
HRESULT VariantCopy(VARIANT* dest, const VARIANT* src) {
    if (!dest || !src) return E_INVALIDARG;
    // Self-copy returns without clearing, because clearing dest first would destroy the source.
    if (dest == src) return valid_vartype(src->vt) ? S_OK : DISP_E_BADVARTYPE;
    // dest must already hold a valid type (at least VariantInit'd), since it is cleared before
    // being overwritten.
    if (!valid_vartype(src->vt) || !valid_vartype(dest->vt)) return DISP_E_BADVARTYPE;
    VARIANT tmp;
    HRESULT hr = copy_value(&tmp, *src);
    if (FAILED(hr)) return hr;  // nothing owned in tmp
    // If dest cannot be cleared (a locked array), the fresh copy is released and dest keeps its
    // old value.
    hr = VariantClear(dest);
    if (FAILED(hr)) {
        VariantClear(&tmp);
        return hr;
    }
    *dest = tmp;
    return S_OK;
}

HRESULT VariantCopyInd(VARIANT* dest, const VARIANT* src) {
    if (!dest || !src) return E_INVALIDARG;
    if (!valid_vartype(src->vt) || !valid_vartype(dest->vt)) return DISP_E_BADVARTYPE;
    if (!(src->vt & VT_BYREF)) return VariantCopy(dest, src);
    VARIANT tmp;
    HRESULT hr = copy_deref(&tmp, *src, 0);  // before clearing dest: src may be dest
    if (FAILED(hr)) {
        VariantClear(&tmp);
        return hr;
    }
    hr = VariantClear(dest);
    if (FAILED(hr)) {
        VariantClear(&tmp);
        return hr;
    }
    *dest = tmp;
    return S_OK;
}

// ---------------------------------------------------------------------------
SAFEARRAY* SafeArrayCreateVector(VARTYPE vt, LONG lbound, ULONG count) {
    // Only scalar element types are accepted; any other type, or a failed allocation, returns
    // null. calloc leaves cLocks at 0. A count of 0 leaves pvData null. Example: (VT_I4, 1, 3)
    // gives a 12-byte block with bounds 1..3.
    ULONG size = scalar_size(vt);
    if (!size) return nullptr;
    auto* psa = static_cast<SAFEARRAY*>(std::calloc(1, sizeof(SAFEARRAY)));
    if (!psa) return nullptr;
    psa->cDims = 1;
    psa->fFeatures = FADF_HAVEVARTYPE;
    psa->cbElements = size;
    psa->vt = vt;
    // The braces follow SAFEARRAYBOUND's member order: the count first, then the lower bound.
    psa->rgsabound[0] = {count, lbound};
    if (count) {
        psa->pvData = std::calloc(count, size);
        if (!psa->pvData) {
            std::free(psa);
            return nullptr;
        }
    }
    return psa;
}

HRESULT SafeArrayDestroy(SAFEARRAY* psa) {
    // Destroying a null array is not an error.
    if (!psa) return S_OK;
    if (psa->cLocks) return DISP_E_ARRAYISLOCKED;
    std::free(psa->pvData);
    std::free(psa);
    return S_OK;
}

HRESULT SafeArrayCopy(SAFEARRAY* psa, SAFEARRAY** out) {
    // out is nulled first, so every failure path, and a null source, leaves it null.
    if (!out) return E_INVALIDARG;
    *out = nullptr;
    if (!psa) return S_OK;
    if (psa->cDims != 1 || !scalar_size(psa->vt)) return E_INVALIDARG;
    SAFEARRAY* c = SafeArrayCreateVector(psa->vt, psa->rgsabound[0].lLbound, psa->rgsabound[0].cElements);
    if (!c) return E_OUTOFMEMORY;
    if (psa->rgsabound[0].cElements)
        std::memcpy(c->pvData, psa->pvData, std::size_t(psa->rgsabound[0].cElements) * psa->cbElements);
    *out = c;
    return S_OK;
}

static HRESULT element_address(SAFEARRAY* psa, const LONG* index, void** where) {
    if (!psa || !index) return E_INVALIDARG;
    // The offset is computed in 64 bits so that index minus lbound cannot overflow a LONG.
    // Example: lbound 1, 3 elements, index 0 gives offset -1 and DISP_E_BADINDEX; index 3 gives
    // offset 2, which is byte 8 for 4-byte elements.
    std::int64_t offset = std::int64_t(*index) - psa->rgsabound[0].lLbound;
    if (offset < 0 || offset >= std::int64_t(psa->rgsabound[0].cElements)) return DISP_E_BADINDEX;
    *where = static_cast<char*>(psa->pvData) + offset * psa->cbElements;
    return S_OK;
}

HRESULT SafeArrayGetElement(SAFEARRAY* psa, const LONG* index, void* out) {
    if (!out) return E_INVALIDARG;
    void* where;
    HRESULT hr = element_address(psa, index, &where);
    // Exactly cbElements bytes are copied, so out must have room for one element of the array's
    // type.
    if (SUCCEEDED(hr)) std::memcpy(out, where, psa->cbElements);
    return hr;
}

HRESULT SafeArrayPutElement(SAFEARRAY* psa, const LONG* index, const void* in) {
    if (!in) return E_INVALIDARG;
    void* where;
    HRESULT hr = element_address(psa, index, &where);
    if (SUCCEEDED(hr)) std::memcpy(where, in, psa->cbElements);
    return hr;
}

HRESULT SafeArrayGetLBound(SAFEARRAY* psa, UINT dim, LONG* out) {
    if (!psa || !out) return E_INVALIDARG;
    if (dim != 1) return DISP_E_BADINDEX;
    *out = psa->rgsabound[0].lLbound;
    return S_OK;
}

HRESULT SafeArrayGetUBound(SAFEARRAY* psa, UINT dim, LONG* out) {
    if (!psa || !out) return E_INVALIDARG;
    if (dim != 1) return DISP_E_BADINDEX;
    *out = static_cast<LONG>(std::int64_t(psa->rgsabound[0].lLbound) + psa->rgsabound[0].cElements - 1);
    return S_OK;
}

UINT SafeArrayGetDim(SAFEARRAY* psa) { return psa ? psa->cDims : 0; }

UINT SafeArrayGetElemsize(SAFEARRAY* psa) { return psa ? psa->cbElements : 0; }

HRESULT SafeArrayGetVartype(SAFEARRAY* psa, VARTYPE* out) {
    if (!psa || !out) return E_INVALIDARG;
    *out = psa->vt;
    return S_OK;
}

// Each lock needs a matching unlock before SafeArrayDestroy will free the array.
HRESULT SafeArrayLock(SAFEARRAY* psa) {
    if (!psa) return E_INVALIDARG;
    ++psa->cLocks;
    return S_OK;
}

HRESULT SafeArrayUnlock(SAFEARRAY* psa) {
    if (!psa) return E_INVALIDARG;
    // Unlocking an unlocked array fails and leaves the count at 0 instead of wrapping.
    if (!psa->cLocks) return E_UNEXPECTED;
    --psa->cLocks;
    return S_OK;
}

HRESULT SafeArrayAccessData(SAFEARRAY* psa, void** data) {
    if (!psa || !data) return E_INVALIDARG;
    // Access counts as a lock, which is why SafeArrayUnaccessData is simply SafeArrayUnlock.
    ++psa->cLocks;
    *data = psa->pvData;
    return S_OK;
}

HRESULT SafeArrayUnaccessData(SAFEARRAY* psa) { return SafeArrayUnlock(psa); }

}  // extern "C"
