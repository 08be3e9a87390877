// A character-array local of a method body.
#pragma once

#include "host/forward.h"

struct IDDStringBuffer : IDispatch {
    static constexpr IID iid = make_guid("DD61D0E6-4B13-4E73-94B3-50A04247CAD9");
    virtual HRESULT put_Size(LONG value) = 0;  // bytes
    virtual HRESULT put_Value(BSTR value) = 0;
    virtual HRESULT get_Value(BSTR* out) = 0;
    virtual HRESULT get_Char(LONG Index, BYTE* out) = 0;  // byte Index, from 0

protected:
    ~IDDStringBuffer() = default;
};
