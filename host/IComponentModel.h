// The host component model: the item list, the error log and the builtins of a method run.
#pragma once

#include "host/forward.h"

struct IComponentModel : IDispatch {
    static constexpr IID iid = make_guid("4824B94E-73CF-4705-932C-C0350DD8F5E5");
    virtual HRESULT get_Items(IDDItemList** out) = 0;
    virtual HRESULT get_ErrorLog(IDDErrorLog** out) = 0;
    virtual HRESULT GetBuiltins(IDDItem** Obj, BSTR* Name,
                                IDDBuiltins** out) = 0;  // the run's builtins object; it also answers IDDBuiltinsEx

protected:
    ~IComponentModel() = default;
};
