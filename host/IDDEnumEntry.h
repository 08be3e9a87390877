// One entry of an enumerated type.
#pragma once

#include "host/forward.h"

struct IDDEnumEntry : IDispatch {
    static constexpr IID iid = make_guid("629DD5E4-61A0-4713-9EB6-010B623E3956");
    virtual HRESULT put_Value(LONG value) = 0;
    virtual HRESULT put_Description(BSTR value) = 0;
    // Description is the only property here that can be read back; value and help can only be
    // written.
    virtual HRESULT get_Description(BSTR* out) = 0;
    virtual HRESULT put_Help(BSTR value) = 0;

protected:
    ~IDDEnumEntry() = default;
};
