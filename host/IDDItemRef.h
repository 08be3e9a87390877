// Names one item by its name and its ItemKind.
#pragma once

#include "host/forward.h"

struct IDDItemRef : IDispatch {
    static constexpr IID iid = make_guid("729158C8-9D51-4DB2-96AA-0E9801C2A6FB");
    virtual HRESULT Init(BSTR* Name, LONG* Kind) = 0;  // once per reference; the host copies the name
    virtual HRESULT get_Kind(LONG* out) = 0;           // ItemKind
    virtual HRESULT get_Name(BSTR* out) = 0;

protected:
    ~IDDItemRef() = default;
};
