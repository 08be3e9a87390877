// The members of a collection.
#pragma once

#include "host/forward.h"

struct IDDMemberList : IDispatch {
    static constexpr IID iid = make_guid("4CA08105-A7D8-4C10-8224-6383477709CA");
    virtual HRESULT Add(IDDMember** Item) = 0;  // appends

protected:
    ~IDDMemberList() = default;
};
