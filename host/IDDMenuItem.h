// One menu entry; a new one has no reference and both qualifiers false.
#pragma once

#include "host/forward.h"

struct IDDMenuItem : IDispatch {
    static constexpr IID iid = make_guid("6A02AA30-E6D0-4D25-AC2C-D7E839D80E4E");
    virtual HRESULT putref_Reference(IDDItemRef* value) = 0;             // may be null
    virtual HRESULT put_Qualifier(LONG* Index, VARIANT_BOOL value) = 0;  // Index: MenuQualifier

protected:
    ~IDDMenuItem() = default;
};
