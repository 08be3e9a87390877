// BSTR layout: a 4-byte prefix holding the byte count of the text, then the UTF-16
// text, then a terminating 0 character. The BSTR points at the text.
#include "platform/bstr.h"

#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

constexpr std::size_t kPrefix = sizeof(std::uint32_t);

// Allocates room for `bytes` bytes of text plus the terminator and copies the text in once;
// the text is zero-filled only when `src` is null. Null when the size is too large or memory
// runs out.
BSTR alloc_bytes(const void* src, std::size_t bytes) {
    if (bytes > std::numeric_limits<std::uint32_t>::max() - kPrefix - sizeof(OLECHAR)) return nullptr;
    // Round the text area up to whole characters so the terminator is always aligned.
    const std::size_t textArea = (bytes + 1) & ~std::size_t(1);
    auto* block = static_cast<unsigned char*>(std::malloc(kPrefix + textArea + sizeof(OLECHAR)));
    if (!block) return nullptr;
    const auto prefix = static_cast<std::uint32_t>(bytes);
    std::memcpy(block, &prefix, kPrefix);
    unsigned char* text = block + kPrefix;
    if (src && bytes)
        std::memcpy(text, src, bytes);
    else if (bytes)
        std::memset(text, 0, bytes);
    // The odd byte of an odd byte count, then the terminating character.
    if (textArea != bytes) text[bytes] = 0;
    const OLECHAR terminator = 0;
    std::memcpy(text + textArea, &terminator, sizeof terminator);
    return reinterpret_cast<BSTR>(text);
}

std::uint32_t prefix_of(BSTR s) {
    std::uint32_t n;
    std::memcpy(&n, reinterpret_cast<const unsigned char*>(s) - kPrefix, kPrefix);
    return n;
}

std::size_t length_of(const OLECHAR* s) {
    std::size_t n = 0;
    while (s[n]) ++n;
    return n;
}

}  // namespace

extern "C" {

BSTR SysAllocString(const OLECHAR* s) {
    if (!s) return nullptr;
    std::size_t n = length_of(s);
    if (n > std::numeric_limits<UINT>::max() / sizeof(OLECHAR)) return nullptr;
    return alloc_bytes(s, n * sizeof(OLECHAR));
}

BSTR SysAllocStringLen(const OLECHAR* s, UINT len) { return alloc_bytes(s, std::size_t(len) * sizeof(OLECHAR)); }

BSTR SysAllocStringByteLen(const char* s, UINT bytes) { return alloc_bytes(s, bytes); }

int SysReAllocString(BSTR* p, const OLECHAR* s) {
    if (!p) return 0;
    BSTR fresh = nullptr;
    if (s) {
        fresh = SysAllocString(s);  // before freeing: s may point into *p
        if (!fresh) return 0;
    }
    SysFreeString(*p);
    *p = fresh;
    return 1;
}

void SysFreeString(BSTR s) {
    if (s) std::free(reinterpret_cast<unsigned char*>(s) - kPrefix);
}

UINT SysStringLen(BSTR s) { return s ? prefix_of(s) / sizeof(OLECHAR) : 0; }

UINT SysStringByteLen(BSTR s) { return s ? prefix_of(s) : 0; }

}  // extern "C"

// ---------------------------------------------------------------------------
Bstr::Bstr(std::u16string_view s) {
    if (s.size() > std::numeric_limits<UINT>::max()) throw ComError{E_OUTOFMEMORY};
    s_ = SysAllocStringLen(s.data(), static_cast<UINT>(s.size()));
    if (!s_) throw ComError{E_OUTOFMEMORY};
}

Bstr::Bstr(const Bstr& o) {
    if (o.s_) {
        s_ = SysAllocStringByteLen(reinterpret_cast<const char*>(o.s_), SysStringByteLen(o.s_));
        if (!s_) throw ComError{E_OUTOFMEMORY};
    }
}

// ---------------------------------------------------------------------------
// UTF-16 -> UTF-8. Unpaired surrogates become U+FFFD.
std::string to_utf8(std::u16string_view s) {
    std::string out;
    out.reserve(s.size());
    auto put = [&out](char32_t c) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    };
    for (std::size_t i = 0; i < s.size(); ++i) {
        char32_t c = s[i];
        if (c >= 0xD800 && c <= 0xDBFF) {
            if (i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
                c = 0x10000 + ((c - 0xD800) << 10) + (char32_t(s[i + 1]) - 0xDC00);
                ++i;
            } else {
                c = 0xFFFD;
            }
        } else if (c >= 0xDC00 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        put(c);
    }
    return out;
}

// UTF-8 -> UTF-16. Each maximal ill-formed subsequence (overlong forms, encoded
// surrogates, values above U+10FFFF, stray or missing continuation bytes) becomes one
// U+FFFD, as the Unicode standard recommends.
std::u16string from_utf8(std::string_view s) {
    std::u16string out;
    out.reserve(s.size());
    std::size_t i = 0;
    const std::size_t n = s.size();
    auto byte = [&s](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    while (i < n) {
        unsigned char b0 = byte(i);
        if (b0 < 0x80) {
            out += static_cast<char16_t>(b0);
            ++i;
            continue;
        }
        int need;
        char32_t c;
        unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
        if (b0 >= 0xC2 && b0 <= 0xDF) {
            need = 1;
            c = b0 & 0x1F;
        } else if (b0 >= 0xE0 && b0 <= 0xEF) {
            need = 2;
            c = b0 & 0x0F;
            if (b0 == 0xE0) lo = 0xA0;  // overlong
            if (b0 == 0xED) hi = 0x9F;  // surrogates
        } else if (b0 >= 0xF0 && b0 <= 0xF4) {
            need = 3;
            c = b0 & 0x07;
            if (b0 == 0xF0) lo = 0x90;  // overlong
            if (b0 == 0xF4) hi = 0x8F;  // above U+10FFFF
        } else {
            out += u'\uFFFD';
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        bool ok = true;
        for (int k = 0; k < need; ++k, ++j) {
            if (j >= n) {
                ok = false;
                break;
            }
            unsigned char b = byte(j);
            unsigned char l = k == 0 ? lo : 0x80, h = k == 0 ? hi : 0xBF;
            if (b < l || b > h) {
                ok = false;
                break;
            }
            c = (c << 6) | (b & 0x3F);
        }
        if (!ok) {
            out += u'\uFFFD';
            i = j;  // the valid prefix is consumed; the offending byte starts afresh
            continue;
        }
        if (c >= 0x10000) {
            c -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (c >> 10));
            out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
        i = j;
    }
    return out;
}
