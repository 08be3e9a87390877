// The edit or display items of an edit display.
#pragma once

#include "host/forward.h"

struct IDDEditDisplayItemList : IDispatch {
    static constexpr IID iid = make_guid("449BB82A-99F0-4A95-BBD4-B2C1D08BA174");
    virtual HRESULT Add(IDDEditDisplayItem** Item, LONG* Before,
                        LONG* After) = 0;  // (1, 0) inserts in front, (0, 0) appends

protected:
    ~IDDEditDisplayItemList() = default;
};
