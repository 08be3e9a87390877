// One element of an array.
#pragma once

#include "host/forward.h"

struct IDDArrayElement : IDispatch {
    static constexpr IID iid = make_guid("0BED3827-FBC1-4C74-AFA4-6681A18A2BBF");
    // Index is a 16-bit SHORT, so an element index outside the SHORT range cannot be stored.
    virtual HRESULT put_Index(SHORT value) = 0;
    virtual HRESULT get_Index(SHORT* out) = 0;
    virtual HRESULT putref_Reference(IDDItemRef* value) = 0;  // none until set
    virtual HRESULT put_Description(BSTR value) = 0;
    virtual HRESULT put_Help(BSTR value) = 0;

protected:
    // The protected destructor prevents callers from deleting an element through this interface.
    ~IDDArrayElement() = default;
};
