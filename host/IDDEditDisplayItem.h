// One item of an edit display.
#pragma once

#include "host/forward.h"

struct IDDEditDisplayItem : IDispatch {
    static constexpr IID iid = make_guid("3CF3765A-F97B-4443-BB04-0C72D4507765");
    virtual HRESULT putref_Reference(IDDItemRef** value) = 0;  // may be null

protected:
    ~IDDEditDisplayItem() = default;
};
