// A menu's entries.
#pragma once

#include "host/forward.h"

struct IDDMenuItemList : IDispatch {
    static constexpr IID iid = make_guid("41BDD798-B62F-4E54-B9FA-61ABAD3AD493");
    virtual HRESULT Add(IDDMenuItem** Item, LONG* Before, LONG* After) = 0;  // (1, 0) inserts in front, (0, 0) appends

protected:
    ~IDDMenuItemList() = default;
};
