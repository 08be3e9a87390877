// One entry of a write-as-one relation.
#pragma once

#include "host/forward.h"

struct IDDWriteAsOneItem : IDispatch {
    static constexpr IID iid = make_guid("39DD27CC-FE03-43E8-B50B-D2A2F7AEBDE3");
    virtual HRESULT putref_Reference(IDDItemRef** value) = 0;

protected:
    ~IDDWriteAsOneItem() = default;
};
