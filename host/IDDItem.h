// The generic entry of a registered item. After ItemRef, one typed getter per ItemKind in
// kind order; a getter of another kind than the item's answers S_OK and null.
#pragma once

#include "host/forward.h"

struct IDDItem : IDispatch {
    static constexpr IID iid = make_guid("2BB29021-BFB1-469F-AD8E-71C0B9CB233F");
    virtual HRESULT get_ItemRef(IDDItemRef** out) = 0;    // the item's own reference
    virtual HRESULT get_Variable(IDDVariable** out) = 0;  // with its attributes computed now
    virtual HRESULT get_Command(IDDVeduCommand** out) = 0;
    virtual HRESULT get_Menu(IDDMenu** out) = 0;
    virtual HRESULT get_EditDisplay(IDDEditDisplay** out) = 0;
    virtual HRESULT get_Method(IDDMethod** out) = 0;
    virtual HRESULT get_RefreshRelation(IDDRefreshRelation** out) = 0;
    virtual HRESULT get_UnitRelation(IDDUnitRelation** out) = 0;
    virtual HRESULT get_WriteAsOneRelation(IDDWriteAsOneRelation** out) = 0;
    virtual HRESULT get_Array(IDDArray** out) = 0;                // with its elements computed now
    virtual HRESULT get_Collection(IDDItemCollection** out) = 0;  // with its members computed now

protected:
    ~IDDItem() = default;
};
