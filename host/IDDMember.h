// One member of a collection.
#pragma once

#include "host/forward.h"

// Holds setters only: a builder gives a collection member its name, item reference, description
// and help, and nothing here reads them back.
struct IDDMember : IDispatch {
    static constexpr IID iid = make_guid("E17E5C85-8D2B-4635-8948-7B30C32CE284");
    virtual HRESULT put_Name(BSTR value) = 0;
    virtual HRESULT putref_Reference(IDDItemRef* value) = 0;
    virtual HRESULT put_Description(BSTR value) = 0;
    virtual HRESULT put_Help(BSTR value) = 0;

protected:
    ~IDDMember() = default;
};
