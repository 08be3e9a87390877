// BSTR: UTF-16, length-prefixed, null distinct from empty.
#pragma once

#include <string>
#include <string_view>

#include "platform/com.h"

using BSTR = OLECHAR*;

extern "C" {
PLATFORM_EXPORT BSTR SysAllocString(const OLECHAR* s);               // null in, null out
PLATFORM_EXPORT BSTR SysAllocStringLen(const OLECHAR* s, UINT len);  // s may be null: zero-filled
PLATFORM_EXPORT BSTR SysAllocStringByteLen(const char* s, UINT bytes);
PLATFORM_EXPORT int SysReAllocString(BSTR* p, const OLECHAR* s);
PLATFORM_EXPORT void SysFreeString(BSTR s);  // null is fine
PLATFORM_EXPORT UINT SysStringLen(BSTR s);   // 0 for null
PLATFORM_EXPORT UINT SysStringByteLen(BSTR s);
}

// Owning wrapper. Default-constructed holds the null string.
class PLATFORM_EXPORT Bstr {
public:
    Bstr() noexcept = default;
    Bstr(std::nullptr_t) noexcept {}
    Bstr(std::u16string_view s);  // empty view -> empty (non-null) string
    Bstr(const OLECHAR* s) : Bstr(s ? Bstr(std::u16string_view(s)) : Bstr()) {}
    Bstr(const Bstr& o);
    Bstr(Bstr&& o) noexcept : s_(o.s_) { o.s_ = nullptr; }
    Bstr& operator=(Bstr o) noexcept {
        std::swap(s_, o.s_);
        return *this;
    }
    ~Bstr() { SysFreeString(s_); }

    static Bstr attach(BSTR s) noexcept {
        Bstr b;
        b.s_ = s;
        return b;
    }
    static Bstr copy(BSTR s) { return s ? Bstr(std::u16string_view(s, SysStringLen(s))) : Bstr(); }
    BSTR detach() noexcept {
        BSTR s = s_;
        s_ = nullptr;
        return s;
    }
    // A new allocation that the receiver owns (for out parameters).
    BSTR copy() const { return s_ ? SysAllocStringLen(s_, SysStringLen(s_)) : nullptr; }

    BSTR get() const noexcept { return s_; }
    BSTR* put() noexcept {
        SysFreeString(s_);
        s_ = nullptr;
        return &s_;
    }
    BSTR* ref() noexcept { return &s_; }  // by-reference passing of the string variable
    bool is_null() const noexcept { return s_ == nullptr; }
    UINT length() const noexcept { return SysStringLen(s_); }
    std::u16string_view view() const noexcept {
        return s_ ? std::u16string_view(s_, SysStringLen(s_)) : std::u16string_view();
    }
    std::u16string str() const { return std::u16string(view()); }

private:
    BSTR s_ = nullptr;
};

// UTF-8 <-> UTF-16 conversions for tools and tests.
PLATFORM_EXPORT std::string to_utf8(std::u16string_view s);
PLATFORM_EXPORT std::u16string from_utf8(std::string_view s);
PLATFORM_EXPORT bool valid_utf8(std::string_view s);

// A text or a path placed in a line: backslashes as \\, line breaks and tabs as \n and \t,
// other control characters and the bytes of ill-formed UTF-8 as \xNN. The result is valid
// UTF-8, on one line, and tells every input apart.
PLATFORM_EXPORT std::string escaped(std::string_view s);
// The same, backslashes left as they are: for a whole message whose paths are already escaped.
PLATFORM_EXPORT std::string one_line(std::string_view s);
inline std::string to_utf8(BSTR s) { return s ? to_utf8(std::u16string_view(s, SysStringLen(s))) : std::string(); }
