// One transaction of a command: its request and reply data items.
#pragma once

#include "host/forward.h"

struct IDDTransaction : IDispatch {
    static constexpr IID iid = make_guid("67AD7A97-EB51-40F8-AFE0-94C0F7F61CAF");
    virtual HRESULT put_Number(LONG value) = 0;
    virtual HRESULT putref_Request(IDDDataItemList* value) = 0;
    virtual HRESULT get_Request(IDDDataItemList** out) = 0;
    virtual HRESULT putref_Reply(IDDDataItemList* value) = 0;
    virtual HRESULT get_Reply(IDDDataItemList** out) = 0;

protected:
    ~IDDTransaction() = default;
};
