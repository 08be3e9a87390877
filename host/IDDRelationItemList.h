// The item references of a unit or refresh relation.
#pragma once

#include "host/forward.h"

struct IDDRelationItemList : IDispatch {
    static constexpr IID iid = make_guid("11EF2804-0AD3-4ED5-8353-0E876D2F36E7");
    virtual HRESULT Add(IDDItemRef** Ref) = 0;  // appends

protected:
    ~IDDRelationItemList() = default;
};
