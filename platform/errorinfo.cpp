/*
 * Keeps one error-info record per thread: a set flag and two Bstr texts. SetErrorInfoText and
 * raise_error fill it, GetErrorInfoText copies it out, and ClearErrorInfo empties it. Whether info
 * exists is read from the flag, not from the texts.
 */
#include "platform/errorinfo.h"

namespace {

struct ErrorInfoSlot {
    bool set = false;
    Bstr source;
    Bstr description;
};

ErrorInfoSlot& slot() {
    thread_local ErrorInfoSlot s;
    return s;
}

}  // namespace

extern "C" {

HRESULT SetErrorInfoText(const OLECHAR* source, const OLECHAR* description) {
    try {
        // Both copies are made before the slot is touched, so a copy that throws leaves the
        // earlier info in place.
        Bstr s(source), d(description);
        ErrorInfoSlot& e = slot();
        e.source = std::move(s);
        e.description = std::move(d);
        e.set = true;
        return S_OK;
    } catch (const ComError& e) {
        return e.hr;
    } catch (...) {
        return E_OUTOFMEMORY;
    }
}

HRESULT GetErrorInfoText(BSTR* source, BSTR* description) {
    if (source) *source = nullptr;
    if (description) *description = nullptr;
    const ErrorInfoSlot& e = slot();
    if (!e.set) return S_FALSE;
    try {
        // The texts are copied rather than moved out, so the slot keeps them for later reads;
        // detach passes each copy's ownership to the caller.
        Bstr s = e.source, d = e.description;
        if (source) *source = s.detach();
        if (description) *description = d.detach();
        return S_OK;
    } catch (const ComError& err) {
        return err.hr;
    }
}

void ClearErrorInfo() {
    ErrorInfoSlot& e = slot();
    e.set = false;
    e.source = nullptr;
    e.description = nullptr;
}

}  // extern "C"

HRESULT raise_error(HRESULT hr, std::u16string_view source, std::u16string_view description) {
    try {
        ErrorInfoSlot& e = slot();
        // Unlike SetErrorInfoText, a failed copy clears the slot, so earlier info is never read as
        // this failure's.
        Bstr s(source), d(description);
        e.source = std::move(s);
        e.description = std::move(d);
        e.set = true;
    } catch (...) {
        // Out of memory: the code still reaches the caller, without error info.
        ClearErrorInfo();
    }
    return hr;
}
