// A collection item.
#pragma once

#include "host/forward.h"

struct IDDItemCollection : IDispatch {
    static constexpr IID iid = make_guid("709E3B2E-AB71-4BBB-8700-E03AB32C8409");
    virtual HRESULT putref_ItemRef(IDDItemRef** Ref) = 0;  // the item's own reference (name and kind)
    virtual HRESULT get_Item(IDDItem** out) = 0;           // the item's generic entry
    virtual HRESULT put_Label(BSTR value) = 0;
    virtual HRESULT putref_Members(IDDMemberList* value) = 0;
    virtual HRESULT get_Members(IDDMemberList** out) = 0;

protected:
    ~IDDItemCollection() = default;
};
