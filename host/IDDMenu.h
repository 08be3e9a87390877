// A menu item.
#pragma once

#include "host/forward.h"

struct IDDMenu : IDispatch {
    static constexpr IID iid = make_guid("71A9BCB3-6585-4712-9427-628AFB756EAE");
    virtual HRESULT putref_ItemRef(IDDItemRef** Ref) = 0;  // the item's own reference (name and kind)
    virtual HRESULT get_Item(IDDItem** out) = 0;           // the item's generic entry
    virtual HRESULT put_Label(BSTR value) = 0;
    virtual HRESULT putref_Items(IDDMenuItemList* value) = 0;
    virtual HRESULT get_Items(IDDMenuItemList** out) = 0;

protected:
    ~IDDMenu() = default;
};
