// A refresh relation item.
#pragma once

#include "host/forward.h"

struct IDDRefreshRelation : IDispatch {
    static constexpr IID iid = make_guid("BD3ED545-74A0-479E-AB1C-5F9260D6412A");
    virtual HRESULT putref_ItemRef(IDDItemRef** Ref) = 0;  // the item's own reference (name and kind)
    virtual HRESULT get_Item(IDDItem** out) = 0;           // the item's generic entry
    virtual HRESULT putref_RefreshItems(IDDRelationItemList* value) = 0;
    virtual HRESULT get_RefreshItems(IDDRelationItemList** out) = 0;
    virtual HRESULT putref_TriggerItems(IDDRelationItemList* value) = 0;
    virtual HRESULT get_TriggerItems(IDDRelationItemList** out) = 0;

protected:
    ~IDDRefreshRelation() = default;
};
