// A command's list of transactions.
#pragma once

#include "host/forward.h"

struct IDDTransactionList : IDispatch {
    static constexpr IID iid = make_guid("C4AEB2C2-3194-48E7-8DF0-A6222E96F261");
    virtual HRESULT Add(IDDTransaction** Item) = 0;  // appends

protected:
    ~IDDTransactionList() = default;
};
