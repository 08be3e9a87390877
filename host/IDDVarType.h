// A variable's type: the host's own object, or a DDFloatType.
#pragma once

#include "host/forward.h"

// Most setters take a pointer to the value rather than the value itself; enum entries are keyed by
// their value and bit-enum entries by their mask.
struct IDDVarType : IDispatch {
    static constexpr IID iid = make_guid("1419E492-07EF-4D42-B6E5-1BC8738491E9");
    virtual HRESULT put_Kind(LONG* value) = 0;  // VarTypeCode
    virtual HRESULT put_Size(SHORT* value) = 0;
    virtual HRESULT put_ScalingFactor(VARIANT* value) = 0;
    virtual HRESULT put_DisplayFormat(BSTR* value) = 0;
    virtual HRESULT put_EditFormat(BSTR* value) = 0;
    virtual HRESULT put_MaxRangeIndex(SHORT* value) = 0;
    // Min and max are set per range index, so one type can hold several ranges, each named by the
    // same Index in both setters.
    virtual HRESULT put_MinValue(LONG* Index, VARIANT* value) = 0;  // Index: the range index
    virtual HRESULT put_MaxValue(LONG* Index, VARIANT* value) = 0;
    virtual HRESULT put_MaxEnumValue(LONG* value) = 0;
    virtual HRESULT put_MaxBitValue(LONG* value) = 0;
    virtual HRESULT putref_EnumEntry(LONG Value,
                                     IDDEnumEntry** Entry) = 0;  // one entry per value; a new one replaces the old
    // Reads back the entry that putref_EnumEntry last stored for the same Value.
    virtual HRESULT get_EnumEntry(LONG Value, IDDEnumEntry** out) = 0;
    virtual HRESULT putref_BitEnumEntry(LONG Mask, IDDBitEnumEntry** Entry) = 0;
    // The indexed array and the valid-index list each come as a putref and get pair, so whatever
    // is attached can be read back later.
    virtual HRESULT putref_IndexedArray(IDDArray** value) = 0;
    virtual HRESULT get_IndexedArray(IDDArray** out) = 0;
    virtual HRESULT putref_ValidIndexes(IDDValueList** value) = 0;
    virtual HRESULT get_ValidIndexes(IDDValueList** out) = 0;

protected:
    ~IDDVarType() = default;
};
