// A command's response codes.
#pragma once

#include "host/forward.h"

// Can only be written: a builder appends response codes with Add, and nothing here reads them.
struct IDDResponseCodeList : IDispatch {
    static constexpr IID iid = make_guid("3EF2BDF2-A671-44A9-B5D3-A2903C06F1BC");
    virtual HRESULT Add(IDDResponseCode** Item) = 0;  // appends

protected:
    ~IDDResponseCodeList() = default;
};
