// The component model's list of registered items.
#pragma once

#include "host/forward.h"

struct IDDItemList : IDispatch {
    static constexpr IID iid = make_guid("170DF067-F809-4122-B11C-C2EBC16ACB43");
    virtual HRESULT Add(IDDItem** Item) = 0;                    // appends; the item is registered from then on
    virtual HRESULT Item(IDDItemRef** Ref, IDDItem** out) = 0;  // the entry registered for that reference

protected:
    ~IDDItemList() = default;
};
