// Per-thread error information: the source and description of the last failure that
// a member reported, as the platform's error object carries them. A member that fails
// sets it before it returns its code; the caller reads it afterwards on the same thread.
#pragma once

#include <string_view>

#include "platform/bstr.h"

extern "C" {
// Sets this thread's error info (either text may be null). E_OUTOFMEMORY if the copy fails.
PLATFORM_EXPORT HRESULT SetErrorInfoText(const OLECHAR* source, const OLECHAR* description);
// New copies of this thread's error info texts (either out pointer may be null).
// S_FALSE with null strings when none is set. Reading does not clear it.
PLATFORM_EXPORT HRESULT GetErrorInfoText(BSTR* source, BSTR* description);
PLATFORM_EXPORT void ClearErrorInfo();
}

// Sets this thread's error info from the two texts and returns hr unchanged:
//   return raise_error(E_INVALIDARG, u"Quorvane", u"Bad name");
PLATFORM_EXPORT HRESULT raise_error(HRESULT hr, std::u16string_view source, std::u16string_view description);
