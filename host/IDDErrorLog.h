// The component model's error log.
#pragma once

#include "host/forward.h"

struct IDDErrorLog : IDispatch {
    static constexpr IID iid = make_guid("8977AA8A-20AB-4E30-BAFD-FE03D89589A8");
    // The message arrives as a pointer to a BSTR, not as a BSTR by value.
    virtual HRESULT LogError(BSTR* Message) = 0;

protected:
    ~IDDErrorLog() = default;
};
