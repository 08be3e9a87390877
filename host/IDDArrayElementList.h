// The elements of an array, enumerable in list order.
#pragma once

#include "host/forward.h"

struct IDDArrayElementList : IDispatch {
    static constexpr IID iid = make_guid("2D933680-B9AD-48E8-9273-55264D89F2B9");
    virtual HRESULT Add(IDDArrayElement** Item, LONG* Before,
                        LONG* After) = 0;  // (1, 0) inserts in front, (0, 0) appends
    virtual HRESULT get_Count(LONG* out) = 0;
    virtual HRESULT get_Element(LONG Position, IDDArrayElement** out) = 0;  // Position from 1; DISP_E_BADINDEX outside

protected:
    ~IDDArrayElementList() = default;
};
