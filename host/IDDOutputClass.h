// One output class of a status bit.
#pragma once

#include "host/forward.h"

struct IDDOutputClass : IDispatch {
    static constexpr IID iid = make_guid("486CB02B-459D-417F-809E-9AAE5DC3467D");
    virtual HRESULT put_Kind(LONG value) = 0;
    virtual HRESULT put_Flag(LONG* Index, VARIANT_BOOL value) = 0;  // Index 0 or 1

protected:
    ~IDDOutputClass() = default;
};
