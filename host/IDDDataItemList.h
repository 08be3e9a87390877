// A request or reply list of data items.
#pragma once

#include "host/forward.h"

struct IDDDataItemList : IDispatch {
    static constexpr IID iid = make_guid("D1AB665E-1CF5-4843-87E8-ED4C8C237579");
    virtual HRESULT Add(IDDDataItem** Item, LONG* Before, LONG* After) = 0;  // (1, 0) inserts in front, (0, 0) appends

protected:
    ~IDDDataItemList() = default;
};
