// An array item.
#pragma once

#include "host/forward.h"

struct IDDArray : IDispatch {
    static constexpr IID iid = make_guid("C674BC1A-6602-470C-A4EC-832E61D1BCE3");
    virtual HRESULT putref_ItemRef(IDDItemRef** Ref) = 0;  // the item's own reference (name and kind)
    virtual HRESULT get_Item(IDDItem** out) = 0;           // the item's generic entry
    virtual HRESULT put_Label(BSTR value) = 0;
    virtual HRESULT putref_Elements(IDDArrayElementList* value) = 0;
    virtual HRESULT get_Elements(IDDArrayElementList** out) = 0;

protected:
    ~IDDArray() = default;
};
