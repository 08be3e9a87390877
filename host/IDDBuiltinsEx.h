// The second interface of a run's builtins object; the package holds it and calls nothing.
#pragma once

#include "host/forward.h"

struct IDDBuiltinsEx : IDispatch {
    static constexpr IID iid = make_guid("DCC91A8E-CF34-471F-81DA-12ADE1779200");

protected:
    ~IDDBuiltinsEx() = default;
};
