// One response code of a command.
#pragma once

#include "host/forward.h"

// Holds one response code of a command: its number, its ResponseCodeType class from success to
// errors, and its description and help texts, all write-only here.
struct IDDResponseCode : IDispatch {
    static constexpr IID iid = make_guid("9B724E2A-B448-4BB5-8CDC-D87D417DD6AA");
    virtual HRESULT put_Code(LONG value) = 0;
    virtual HRESULT put_Type(LONG value) = 0;  // ResponseCodeType
    virtual HRESULT put_Description(BSTR value) = 0;
    virtual HRESULT put_Help(BSTR value) = 0;

protected:
    ~IDDResponseCode() = default;
};
