// The entries of a write-as-one relation.
#pragma once

#include "host/forward.h"

struct IDDWriteAsOneItemList : IDispatch {
    static constexpr IID iid = make_guid("5466A519-21B8-4EEA-AE49-484AF9C7BB97");
    virtual HRESULT Add(IDDWriteAsOneItem** Item, LONG* Before,
                        LONG* After) = 0;  // (1, 0) inserts in front, (0, 0) appends

protected:
    ~IDDWriteAsOneItemList() = default;
};
