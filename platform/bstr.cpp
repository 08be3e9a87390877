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

namespace {

// The well-formed UTF-8 sequence at s[i]: its length and code point, or a length of 0 with
// `end` at the first byte past its maximal ill-formed prefix (overlong forms, encoded
// surrogates, values above U+10FFFF, stray or missing continuation bytes).
struct Utf8Sequence {
    std::size_t length;
    char32_t c;
    std::size_t end;
};

Utf8Sequence utf8_sequence(std::string_view s, std::size_t i) {
    const auto byte = [&s](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b0 = byte(i);
    if (b0 < 0x80) return {1, b0, i + 1};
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
        return {0, 0, i + 1};
    }
    std::size_t j = i + 1;
    for (int k = 0; k < need; ++k, ++j) {
        if (j >= s.size()) return {0, 0, j};
        const unsigned char b = byte(j);
        if (b < (k == 0 ? lo : 0x80) || b > (k == 0 ? hi : 0xBF)) return {0, 0, j};
        c = (c << 6) | (b & 0x3F);
    }
    return {j - i, c, j};
}

}  // namespace

// UTF-8 -> UTF-16. Each maximal ill-formed subsequence becomes one U+FFFD, as the Unicode
// standard recommends.
std::u16string from_utf8(std::string_view s) {
    std::u16string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const Utf8Sequence q = utf8_sequence(s, i);
        i = q.end;  // past an ill-formed prefix, the offending byte starts afresh
        if (!q.length) {
            out += u'\uFFFD';
        } else if (q.c >= 0x10000) {
            const char32_t c = q.c - 0x10000;
            out += static_cast<char16_t>(0xD800 + (c >> 10));
            out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        } else {
            out += static_cast<char16_t>(q.c);
        }
    }
    return out;
}

bool valid_utf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const Utf8Sequence q = utf8_sequence(s, i);
        if (!q.length) return false;
        i = q.end;
    }
    return true;
}

namespace {

void put_hex(std::string& out, unsigned char b) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    out += "\\x";
    out += kDigits[b >> 4];
    out += kDigits[b & 0xF];
}

// Control characters as \n, \t or \xNN, and each byte of an ill-formed sequence as \xNN;
// backslashes too where asked.
std::string escape(std::string_view s, bool backslash) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const Utf8Sequence q = utf8_sequence(s, i);
        if (!q.length) {
            for (; i < q.end; ++i) put_hex(out, static_cast<unsigned char>(s[i]));
            continue;
        }
        if (q.c == '\\' && backslash)
            out += "\\\\";
        else if (q.c == '\n')
            out += "\\n";
        else if (q.c == '\t')
            out += "\\t";
        else if (q.c < 0x20 || (q.c >= 0x7F && q.c <= 0x9F))
            for (std::size_t k = i; k < q.end; ++k) put_hex(out, static_cast<unsigned char>(s[k]));
        else
            out.append(s.substr(i, q.length));
        i = q.end;
    }
    return out;
}

}  // namespace

std::string escaped(std::string_view s) { return escape(s, true); }

std::string one_line(std::string_view s) { return escape(s, false); }
