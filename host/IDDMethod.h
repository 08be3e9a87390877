// A method item.
#pragma once

#include "host/forward.h"

struct IDDMethod : IDispatch {
    static constexpr IID iid = make_guid("1298B72F-778F-4C42-A474-5E869F3D1ACD");
    virtual HRESULT putref_ItemRef(IDDItemRef** Ref) = 0;  // the item's own reference (name and kind)
    virtual HRESULT get_Item(IDDItem** out) = 0;           // the item's generic entry
    virtual HRESULT put_Label(BSTR value) = 0;
    virtual HRESULT put_Help(BSTR value) = 0;

protected:
    ~IDDMethod() = default;
};
