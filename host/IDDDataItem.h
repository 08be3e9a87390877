// One data item of a request or a reply.
#pragma once

#include "host/forward.h"

struct IDDDataItem : IDispatch {
    static constexpr IID iid = make_guid("2A6B7F8B-1E4C-47D9-BDE2-ADEA9A45F935");
    virtual HRESULT put_Type(LONG* value) = 0;                 // DataItemType
    virtual HRESULT putref_Reference(IDDItemRef** value) = 0;  // may be null
    virtual HRESULT put_Mask(LONG value) = 0;
    virtual HRESULT put_IsInfo(VARIANT_BOOL value) = 0;
    virtual HRESULT put_IsIndex(VARIANT_BOOL value) = 0;
    virtual HRESULT put_Value(VARIANT value) = 0;  // a constant item's value

protected:
    ~IDDDataItem() = default;
};
