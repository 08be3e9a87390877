// The host kernel: resolves item references while a builder or a method body runs.
// A name the kernel does not know answers S_OK and null.
#pragma once

#include "host/forward.h"

struct IKernel : IDispatch {
    static constexpr IID iid = make_guid("F595D475-EDAC-411F-98CB-9E9F3BDE64C1");
    virtual HRESULT GetVariable(IDDItemRef** Ref,
                                IDDVariable** out) = 0;  // kind 0; the variable with its attributes computed now
    virtual HRESULT GetArray(IDDItemRef** Ref,
                             IDDArray** out) = 0;  // kind 8; the array with its attributes computed now
    virtual HRESULT GetArrayElement(
        IDDArray** Array, VARIANT* Index,
        IDDItem** out) = 0;  // the item the element of that index refers to; null when none matches
    virtual HRESULT GetCollection(
        IDDItemRef** Ref, IDDItemCollection** out) = 0;  // kind 9; the collection with its attributes computed now
    virtual HRESULT GetCollectionMember(
        IDDItemCollection** Collection, VARIANT* MemberName,
        IDDItem** out) = 0;  // MemberName is a VT_BSTR; null when no member has that name
    virtual HRESULT GetMethod(IDDItemRef** Ref, IDDMethod** out) = 0;  // kind 4

protected:
    ~IKernel() = default;
};
