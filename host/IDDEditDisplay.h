// An edit display item.
#pragma once

#include "host/forward.h"

struct IDDEditDisplay : IDispatch {
    static constexpr IID iid = make_guid("21A67C18-87D8-4B3A-845B-C9CF43A9370C");
    virtual HRESULT putref_ItemRef(IDDItemRef** Ref) = 0;  // the item's own reference (name and kind)
    virtual HRESULT get_Item(IDDItem** out) = 0;           // the item's generic entry
    virtual HRESULT put_Label(BSTR value) = 0;
    virtual HRESULT putref_EditItems(IDDEditDisplayItemList* value) = 0;
    virtual HRESULT get_EditItems(IDDEditDisplayItemList** out) = 0;
    virtual HRESULT putref_DisplayItems(IDDEditDisplayItemList* value) = 0;
    virtual HRESULT get_DisplayItems(IDDEditDisplayItemList** out) = 0;

protected:
    ~IDDEditDisplay() = default;
};
