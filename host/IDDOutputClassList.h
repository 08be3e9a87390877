// A list of output classes.
#pragma once

#include "host/forward.h"

struct IDDOutputClassList : IDispatch {
    static constexpr IID iid = make_guid("382B6964-8AC1-4F7B-B662-9D534C0F908A");
    virtual HRESULT Add(IDDOutputClass** Item) = 0;  // appends

protected:
    ~IDDOutputClassList() = default;
};
