// A write-as-one relation item.
#pragma once

#include "host/forward.h"

struct IDDWriteAsOneRelation : IDispatch {
    static constexpr IID iid = make_guid("49DE3579-26C1-43BB-A1F3-004CBCC63C81");
    virtual HRESULT putref_ItemRef(IDDItemRef** Ref) = 0;  // the item's own reference (name and kind)
    virtual HRESULT get_Item(IDDItem** out) = 0;           // the item's generic entry
    virtual HRESULT putref_Items(IDDWriteAsOneItemList* value) = 0;
    virtual HRESULT get_Items(IDDWriteAsOneItemList** out) = 0;

protected:
    ~IDDWriteAsOneRelation() = default;
};
