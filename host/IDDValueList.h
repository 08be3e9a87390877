// A list of values: the valid indexes of an index variable.
#pragma once

#include "host/forward.h"

struct IDDValueList : IDispatch {
    static constexpr IID iid = make_guid("D66BB8FA-2F1E-4C35-B015-CB574AFAF5B5");
    virtual HRESULT Add(VARIANT* Value) = 0;  // appends

protected:
    ~IDDValueList() = default;
};
