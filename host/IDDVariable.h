// A variable item.
#pragma once

#include "host/forward.h"

struct IDDVariable : IDispatch {
    static constexpr IID iid = make_guid("53E47713-8A46-4618-8BA4-F6BF4F85791C");
    virtual HRESULT putref_ItemRef(IDDItemRef** Ref) = 0;  // the item's own reference (name and kind)
    virtual HRESULT get_Item(IDDItem** out) = 0;           // the item's generic entry
    virtual HRESULT put_Help(BSTR value) = 0;
    virtual HRESULT put_Label(BSTR value) = 0;
    virtual HRESULT put_ConstantUnit(BSTR value) = 0;
    virtual HRESULT put_Validity(VARIANT_BOOL value) = 0;
    virtual HRESULT put_Handling(LONG* Index, VARIANT_BOOL value) = 0;  // Index: HandlingFlag
    virtual HRESULT get_Class(IDDVarClassSet** out) = 0;                // the variable's class flag set
    virtual HRESULT get_Type(IDDVarType** out) = 0;                     // the type object in place
    virtual HRESULT putref_Type(IDDVarType* value) = 0;                 // a new DDFloatType
    virtual HRESULT putref_EditActions(IDDRefList* value) = 0;
    virtual HRESULT get_Value(VARIANT* out) = 0;  // the value the host holds now

protected:
    ~IDDVariable() = default;
};
