// The status classes of one bit and its output classes.
#pragma once

#include "host/forward.h"

struct IDDStatusClassSet : IDispatch {
    static constexpr IID iid = make_guid("D9D07280-54AB-4EF5-94C6-1392CEC95FEA");
    virtual HRESULT put_Flag(LONG* Index, VARIANT_BOOL value) = 0;  // Index: StatusClass
    virtual HRESULT putref_OutputClasses(IDDOutputClassList* value) = 0;
    virtual HRESULT get_OutputClasses(IDDOutputClassList** out) = 0;

protected:
    ~IDDStatusClassSet() = default;
};
