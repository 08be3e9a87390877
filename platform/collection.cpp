/*
 * Implements the platform's keyed collection as a vector of entries, each a copied VARIANT with an
 * optional key, searched linearly. Add, Item and Remove all go through resolve, which reads an
 * argument with read_index as either a 1-based position or a key and turns it into a 0-based slot.
 * Keys compare through fold, which lowers only ASCII A to Z, so lookup and Add's duplicate check
 * agree. CreateCollection hands out a new object with one reference, and CollectionKeyAt reaches
 * KeyAt, which is not on the interface, by casting back to the concrete class.
 */
#include "platform/collection.h"

#include <optional>
#include <vector>

namespace {

// Keys compare without regard to ASCII letter case, as the platform's collection does.
char16_t fold(char16_t c) { return (c >= u'A' && c <= u'Z') ? char16_t(c - u'A' + u'a') : c; }

// Lengths must match first; then "Slen1" and "sLEN1" agree, while letters outside ASCII must match
// exactly.
bool same_key(std::u16string_view a, std::u16string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (fold(a[i]) != fold(b[i])) return false;
    return true;
}

// Null, VT_EMPTY and any VT_ERROR value all count as an argument left out.
bool is_missing(const VARIANT* v) { return !v || v->vt == VT_EMPTY || (v->vt == VT_ERROR); }

// An index argument read as a position or a key.
struct Index {
    std::optional<std::int64_t> position;
    std::u16string key;
};

// Only VT_I2, VT_I4 and VT_UI1 give a position, widened to 64 bits; VT_BSTR gives a key; any other
// type is DISP_E_TYPEMISMATCH.
HRESULT read_index(const VARIANT* arg, Index& out) {
    Variant v;
    HRESULT hr = VariantCopyInd(&v, arg);  // by-reference forms are read through
    if (FAILED(hr)) return hr;
    switch (v.vt) {
        case VT_I2:
            out.position = v.iVal;
            return S_OK;
        case VT_I4:
            out.position = v.lVal;
            return S_OK;
        case VT_UI1:
            out.position = v.bVal;
            return S_OK;
        case VT_BSTR:
            // A null string has length 0, so it reads as the empty key.
            out.key.assign(v.bstrVal ? v.bstrVal : u"", SysStringLen(v.bstrVal));
            return S_OK;
        default:
            return DISP_E_TYPEMISMATCH;
    }
}

class Collection final : public ComObject<ICollection> {
public:
    // The key and the placement are checked before the item is copied, so a failed call leaves the
    // collection unchanged.
    HRESULT Add(VARIANT* Item, VARIANT* Key, VARIANT* Before, VARIANT* After) override {
        if (!Item) return E_POINTER;
        try {
            std::optional<std::u16string> key;
            if (!is_missing(Key)) {
                Variant k;
                HRESULT hr = VariantCopyInd(&k, Key);
                if (FAILED(hr)) return hr;
                if (k.vt != VT_BSTR) return DISP_E_TYPEMISMATCH;
                key.emplace(k.bstrVal ? k.bstrVal : u"", SysStringLen(k.bstrVal));
                // A key already present in any letter case is refused with E_INVALIDARG.
                if (find_key(*key)) return E_INVALIDARG;
            }
            const bool hasBefore = !is_missing(Before), hasAfter = !is_missing(After);
            if (hasBefore && hasAfter) return E_INVALIDARG;
            std::size_t at = items_.size();
            if (hasBefore || hasAfter) {
                std::size_t pos;
                HRESULT hr = resolve(hasBefore ? Before : After, pos);
                if (FAILED(hr)) return hr;
                // Before inserts at the resolved slot, After one past it: After position 2 of 3
                // gives slot 2, so the item becomes the third.
                at = hasBefore ? pos : pos + 1;
            }
            Entry e;
            HRESULT hr = VariantCopy(&e.value, Item);  // a by-reference item stays by reference
            if (FAILED(hr)) return hr;
            e.key = std::move(key);
            items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(at), std::move(e));
            return S_OK;
        } catch (const ComError& e) {
            return e.hr;
        } catch (...) {
            return E_OUTOFMEMORY;
        }
    }

    HRESULT Count(LONG* out) override {
        if (!out) return E_POINTER;
        *out = static_cast<LONG>(items_.size());
        return S_OK;
    }

    HRESULT Item(VARIANT* Index, VARIANT* out) override {
        if (!Index || !out) return E_POINTER;
        // VariantInit sets out to VT_EMPTY before anything can fail, so the caller gets an empty
        // VARIANT on every error.
        VariantInit(out);
        try {
            std::size_t pos;
            HRESULT hr = resolve(Index, pos);
            if (FAILED(hr)) return hr;
            return VariantCopy(out, &items_[pos].value);
        } catch (...) {
            return E_OUTOFMEMORY;
        }
    }

    HRESULT Remove(VARIANT* Index) override {
        if (!Index) return E_POINTER;
        try {
            std::size_t pos;
            HRESULT hr = resolve(Index, pos);
            if (FAILED(hr)) return hr;
            // Later entries shift down, so each position after the removed one drops by one.
            items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(pos));
            return S_OK;
        } catch (...) {
            return E_OUTOFMEMORY;
        }
    }

    // The key of the entry at a 1-based position; null for an entry without one.
    HRESULT KeyAt(LONG position, BSTR* out) const {
        if (!out) return E_POINTER;
        *out = nullptr;
        if (position < 1 || position > LONG(items_.size())) return DISP_E_BADINDEX;
        const auto& key = items_[static_cast<std::size_t>(position - 1)].key;
        // An entry without a key leaves *out null and still returns S_OK.
        if (key && !(*out = SysAllocStringLen(key->data(), UINT(key->size())))) return E_OUTOFMEMORY;
        return S_OK;
    }

private:
    struct Entry {
        Variant value;
        std::optional<std::u16string> key;
    };

    const Entry* find_key(std::u16string_view key) const {
        for (const Entry& e : items_)
            if (e.key && same_key(*e.key, key)) return &e;
        return nullptr;
    }

    // The 0-based slot that a position or key names.
    HRESULT resolve(const VARIANT* arg, std::size_t& pos) const {
        ::Index idx;
        HRESULT hr = read_index(arg, idx);
        if (FAILED(hr)) return hr;
        // A position must lie in 1..size and is lowered by one; otherwise the first entry whose
        // key matches is taken, and Add's uniqueness check leaves at most one.
        if (idx.position) {
            if (*idx.position < 1 || *idx.position > std::int64_t(items_.size())) return DISP_E_BADINDEX;
            pos = static_cast<std::size_t>(*idx.position - 1);
            return S_OK;
        }
        for (std::size_t i = 0; i < items_.size(); ++i) {
            if (items_[i].key && same_key(*items_[i].key, idx.key)) {
                pos = i;
                return S_OK;
            }
        }
        return DISP_E_BADINDEX;
    }

    // Position p lives at items_[p - 1]; order is insertion order as set by Before and After.
    std::vector<Entry> items_;
};

}  // namespace

extern "C" HRESULT CreateCollection(ICollection** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    try {
        *out = make_com<Collection>().detach();
        return S_OK;
    } catch (...) {
        return E_OUTOFMEMORY;
    }
}

extern "C" HRESULT CollectionKeyAt(ICollection* collection, LONG position, BSTR* out) {
    // A null pointer, or any ICollection not made by CreateCollection, fails the cast and gets
    // E_NOINTERFACE.
    auto* c = dynamic_cast<Collection*>(collection);
    if (!c) return E_NOINTERFACE;
    return c->KeyAt(position, out);
}
