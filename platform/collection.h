// The platform's keyed collection: ordered items of any type, each with an optional
// string key; Add, Count, Item by 1-based position or by key, Remove.
// Keys are unique without regard to ASCII letter case ("Slen1" finds "slen1"), as in the
// platform's automation collection. Index, Key, Before and After are read through a
// by-reference VARIANT. A null Key/Before/After pointer counts as left out.
// Codes: a key given twice, or both Before and After: E_INVALIDARG; a position outside
// 1..Count or an unknown key: DISP_E_BADINDEX; an index that is neither an integer
// (VT_I2, VT_I4, VT_UI1) nor a string, or a key that is not a string: DISP_E_TYPEMISMATCH.
#pragma once

#include "platform/variant.h"

struct ICollection : IDispatch {
    static constexpr IID iid = make_guid("A4C46780-499F-101B-BB78-00AA00383CBB");
    // Item: any VARIANT, copied (a by-reference VARIANT stays by reference). Key: optional
    // (VT_EMPTY or VT_ERROR for none), else a string unique in the collection.
    // Before/After: optional positions, VT_EMPTY for none.
    virtual HRESULT Add(VARIANT* Item, VARIANT* Key, VARIANT* Before, VARIANT* After) = 0;
    virtual HRESULT Count(LONG* out) = 0;
    // Index: a 1-based position (any integer VARIANT) or a key (VT_BSTR). Unknown: DISP_E_BADINDEX.
    virtual HRESULT Item(VARIANT* Index, VARIANT* out) = 0;
    virtual HRESULT Remove(VARIANT* Index) = 0;

protected:
    ~ICollection() = default;
};

// A new empty keyed collection with one reference.
extern "C" PLATFORM_EXPORT HRESULT CreateCollection(ICollection** out);
// The key of the entry at a 1-based position of a collection made by CreateCollection (null
// for an entry without a key), as a host that receives one reads it.
extern "C" PLATFORM_EXPORT HRESULT CollectionKeyAt(ICollection* collection, LONG position, BSTR* out);
