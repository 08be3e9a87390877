// A unit relation item.
#pragma once

#include "host/forward.h"

struct IDDUnitRelation : IDispatch {
    static constexpr IID iid = make_guid("294FFBF5-AC18-4D22-A62B-8E9C2405D2A6");
    virtual HRESULT putref_ItemRef(IDDItemRef** Ref) = 0;  // the item's own reference (name and kind)
    virtual HRESULT get_Item(IDDItem** out) = 0;           // the item's generic entry
    virtual HRESULT putref_Unit(IDDItemRef** value) = 0;   // the units variable
    virtual HRESULT putref_Items(IDDRelationItemList* value) = 0;
    virtual HRESULT get_Items(IDDRelationItemList** out) = 0;

protected:
    ~IDDUnitRelation() = default;
};
