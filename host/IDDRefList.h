// A list of item references: the command and relation lists and a variable's edit actions.
#pragma once

#include "host/forward.h"

struct IDDRefList : IDispatch {
    static constexpr IID iid = make_guid("66B3D921-B32F-4BA5-87C3-62892892C42E");
    virtual HRESULT Add(IDDItemRef** Ref, LONG* Before, LONG* After) = 0;  // (1, 0) inserts in front, (0, 0) appends

protected:
    ~IDDRefList() = default;
};
