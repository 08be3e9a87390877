// One bit of a bit-enumerated type.
#pragma once

#include "host/forward.h"

struct IDDBitEnumEntry : IDispatch {
    static constexpr IID iid = make_guid("3D014C3F-0E63-4C1A-A1D7-40ED6CAD99EC");
    virtual HRESULT put_Value(LONG value) = 0;  // the mask
    virtual HRESULT put_Description(BSTR value) = 0;
    virtual HRESULT put_Help(BSTR value) = 0;
    virtual HRESULT putref_Action(IDDItemRef** value) = 0;             // may be null
    virtual HRESULT putref_Class(IDDVarClassSet* value) = 0;           // may be null
    virtual HRESULT putref_StatusClass(IDDStatusClassSet* value) = 0;  // may be null
    virtual HRESULT get_StatusClass(IDDStatusClassSet** out) = 0;

protected:
    ~IDDBitEnumEntry() = default;
};
