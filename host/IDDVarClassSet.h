// A variable's thirteen class flags.
#pragma once

#include "host/forward.h"

struct IDDVarClassSet : IDispatch {
    static constexpr IID iid = make_guid("4C7EE19A-CE12-4BC8-A144-3983FAB0828F");
    virtual HRESULT put_Flag(LONG* Index, VARIANT_BOOL value) = 0;  // Index 0..12

protected:
    ~IDDVarClassSet() = default;
};
