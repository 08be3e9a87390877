// A command item.
#pragma once

#include "host/forward.h"

struct IDDVeduCommand : IDispatch {
    static constexpr IID iid = make_guid("29D1D983-F0C9-427E-9A68-DB10BEBA5591");
    virtual HRESULT putref_ItemRef(IDDItemRef** Ref) = 0;  // the item's own reference (name and kind)
    virtual HRESULT get_Item(IDDItem** out) = 0;           // the item's generic entry
    virtual HRESULT put_Number(LONG value) = 0;
    virtual HRESULT put_Operation(LONG value) = 0;                   // CommandOperation
    virtual HRESULT get_Transactions(IDDTransactionList** out) = 0;  // owned by the command
    virtual HRESULT putref_ResponseCodes(IDDResponseCodeList* value) = 0;
    virtual HRESULT get_ResponseCodes(IDDResponseCodeList** out) = 0;

protected:
    ~IDDVeduCommand() = default;
};
