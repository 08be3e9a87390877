/*
 * Tests the BSTR allocation functions, the Bstr owning wrapper, and the UTF-16/UTF-8 conversion
 * and line-escaping helpers from platform/bstr.h. Table-driven suites built on TestWithParam run
 * each case struct through one TEST_P body. The PrintTo overloads make googletest label a failing
 * case by its name or length instead of dumping raw bytes. The BSTR tests check the memory layout
 * directly: a 4-byte byte count sits just before the returned pointer, and a zero unit follows the
 * text. Each test frees what it allocates, either with SysFreeString or by letting a Bstr leave
 * scope.
 */
#include "platform/bstr.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>

namespace {

// A null source gives a null BSTR, while an empty source gives a real allocation of length zero
// that still holds a terminator. Freeing null is accepted, and asking null for either length
// reports zero.
TEST(Bstr, NullIsDistinctFromEmpty) {
    EXPECT_EQ(SysAllocString(nullptr), nullptr);
    BSTR empty = SysAllocString(u"");
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(SysStringLen(empty), 0u);
    EXPECT_EQ(empty[0], u'\0');
    SysFreeString(empty);
    SysFreeString(nullptr);  // fine
    EXPECT_EQ(SysStringLen(nullptr), 0u);
    EXPECT_EQ(SysStringByteLen(nullptr), 0u);
}

// One row of the length table: the UTF-16 text to copy and the number of UTF-16 code units
// expected back. With surrogate pairs this differs from the number of characters a reader sees.
struct LengthCase {
    std::u16string text;
    UINT chars;
};
// Labels each generated case by its length, since the text may hold zeros or non-ASCII units that
// print poorly.
inline void PrintTo(const LengthCase& c, std::ostream* os) { *os << c.chars << " characters"; }

class BstrLength : public ::testing::TestWithParam<LengthCase> {};

// For the eight-unit row, SysStringLen gives 8, SysStringByteLen gives 16, and the four bytes just
// before the pointer hold 16.
TEST_P(BstrLength, PrefixHoldsByteCountAndTextIsTerminated) {
    const auto& c = GetParam();
    // The length-taking allocator is used so that an embedded zero is copied rather than ending
    // the text.
    BSTR s = SysAllocStringLen(c.text.data(), static_cast<UINT>(c.text.size()));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(SysStringLen(s), c.chars);
    EXPECT_EQ(SysStringByteLen(s), c.chars * 2);
    std::uint32_t prefix;
    // memcpy reads the prefix without assuming alignment or aliasing through a uint32_t pointer.
    // The prefix must equal the byte count, not the unit count.
    std::memcpy(&prefix, reinterpret_cast<const char*>(s) - 4, 4);
    EXPECT_EQ(prefix, c.chars * 2);
    EXPECT_EQ(std::u16string(s, SysStringLen(s)), c.text);
    // The terminator sits one unit past the counted text, so s[chars] is readable even for the
    // empty row.
    EXPECT_EQ(s[c.chars], u'\0');
    SysFreeString(s);
}

// The row with the code point above U+FFFF counts 9: seven units before it, plus two for the
// surrogate pair. The 1000-unit row checks a length far from small.
INSTANTIATE_TEST_SUITE_P(Table, BstrLength,
                         ::testing::Values(LengthCase{u"", 0}, LengthCase{u"a", 1}, LengthCase{u"VOREZIRA", 8},
                                           LengthCase{std::u16string(u"a\0b", 3), 3},  // embedded zero kept
                                           LengthCase{u"Me\u00DFsp. \U0001F600", 9},
                                           LengthCase{std::u16string(1000, u'x'), 1000}));

// SysAllocString measures its source up to the terminator, so a three-letter literal yields length
// 3.
TEST(Bstr, AllocStringStopsAtTheFirstZero) {
    BSTR s = SysAllocString(u"abc");
    EXPECT_EQ(SysStringLen(s), 3u);
    SysFreeString(s);
}

// With a null source, SysAllocStringLen still allocates the requested length and zero-fills it.
// The loop runs to 5 inclusive so it checks the terminator as well as the five units.
TEST(Bstr, AllocStringLenWithNullSourceIsZeroFilled) {
    BSTR s = SysAllocStringLen(nullptr, 5);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(SysStringLen(s), 5u);
    for (UINT i = 0; i <= 5; ++i) EXPECT_EQ(s[i], u'\0');
    SysFreeString(s);
    BSTR e = SysAllocStringLen(nullptr, 0);
    ASSERT_NE(e, nullptr);  // empty, not null
    EXPECT_EQ(SysStringLen(e), 0u);
    SysFreeString(e);
}

// SysAllocStringByteLen keeps the exact byte count. Three bytes give SysStringByteLen 3 but
// SysStringLen 1, the byte count halved and rounded down. memcmp compares raw bytes because the
// content is not UTF-16 text.
TEST(Bstr, ByteLenKeepsOddByteCounts) {
    BSTR s = SysAllocStringByteLen("abc", 3);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(SysStringByteLen(s), 3u);
    EXPECT_EQ(SysStringLen(s), 1u);
    EXPECT_EQ(std::memcmp(s, "abc", 3), 0);
    SysFreeString(s);
    // A null source of 4 bytes gives two zero units.
    BSTR z = SysAllocStringByteLen(nullptr, 4);
    EXPECT_EQ(SysStringByteLen(z), 4u);
    EXPECT_EQ(z[0], 0);
    EXPECT_EQ(z[1], 0);
    SysFreeString(z);
}

// The source s + 6 points into the string being replaced, so the text must be copied before the
// old buffer goes. Passing null replaces s with a null BSTR. A null target address returns 0
// instead of 1.
TEST(Bstr, ReAllocReplacesAndMayUseItsOwnText) {
    BSTR s = SysAllocString(u"hello world");
    ASSERT_EQ(SysReAllocString(&s, s + 6), 1);  // source inside the old string
    EXPECT_EQ(std::u16string(s, SysStringLen(s)), u"world");
    ASSERT_EQ(SysReAllocString(&s, nullptr), 1);
    EXPECT_EQ(s, nullptr);
    EXPECT_EQ(SysReAllocString(nullptr, u"x"), 0);
}

// A default Bstr is null. One built from an empty view or an empty literal holds a zero-length
// allocation. A null OLECHAR pointer stays null.
TEST(BstrWrapper, DefaultIsNullAndEmptyViewIsEmpty) {
    Bstr a;
    EXPECT_TRUE(a.is_null());
    EXPECT_EQ(a.length(), 0u);
    Bstr b(std::u16string_view{});
    EXPECT_FALSE(b.is_null());
    EXPECT_EQ(b.length(), 0u);
    // The cast selects the pointer constructor rather than the view one.
    Bstr c(static_cast<const OLECHAR*>(nullptr));
    EXPECT_TRUE(c.is_null());
    Bstr d(u"");
    EXPECT_FALSE(d.is_null());
}

// Copying a Bstr gives a separate allocation with the same text, moving leaves the source null,
// and copying a null Bstr gives null.
TEST(BstrWrapper, CopyMoveAttachDetach) {
    Bstr a(u"text");
    Bstr b = a;
    EXPECT_NE(a.get(), b.get());
    EXPECT_EQ(b.view(), u"text");
    Bstr c = std::move(a);
    EXPECT_TRUE(a.is_null());
    EXPECT_EQ(c.view(), u"text");
    Bstr n;
    Bstr n2 = n;
    EXPECT_TRUE(n2.is_null());

    // copy() hands out a new raw BSTR owned by the caller. attach takes it without copying, as the
    // equal pointers show. detach gives it back and leaves the wrapper null, so the test must free
    // back itself.
    BSTR raw = c.copy();
    EXPECT_EQ(std::u16string(raw, SysStringLen(raw)), u"text");
    Bstr owned = Bstr::attach(raw);
    EXPECT_EQ(owned.get(), raw);
    BSTR back = owned.detach();
    EXPECT_TRUE(owned.is_null());
    SysFreeString(back);

    // The static copy duplicates a raw BSTR into a new owner and turns null into a null Bstr.
    Bstr s = Bstr::copy(c.get());
    EXPECT_EQ(s.str(), u"text");
    EXPECT_TRUE(Bstr::copy(nullptr).is_null());

    // put() exposes the wrapped pointer's address so that a function can store a newly allocated
    // BSTR into it.
    Bstr out(u"old");
    *out.put() = SysAllocString(u"new");
    EXPECT_EQ(out.view(), u"new");
    out = Bstr(u"assigned");
    EXPECT_EQ(out.view(), u"assigned");
}

// Each row pairs a UTF-16 text with its exact UTF-8 bytes, so one body checks conversion in both
// directions.
struct Utf8Case {
    const char* name;
    std::u16string utf16;
    std::string utf8;
};
inline void PrintTo(const Utf8Case& c, std::ostream* os) { *os << c.name; }

class Utf8RoundTrip : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8RoundTrip, BothWays) {
    const auto& c = GetParam();
    EXPECT_EQ(to_utf8(c.utf16), c.utf8);
    EXPECT_EQ(from_utf8(c.utf8), c.utf16);
}

// Rows cover one-, two-, three- and four-byte encodings, including a surrogate pair that must
// become one sequence, the largest code point, and an embedded zero that must survive both ways.
// The last argument turns each row's name into the test's suffix.
INSTANTIATE_TEST_SUITE_P(Table, Utf8RoundTrip,
                         ::testing::Values(Utf8Case{"empty", u"", ""},
                                           Utf8Case{"ascii", u"Orvik V07.02", "Orvik V07.02"},
                                           Utf8Case{"two_bytes", u"\u00E9ch d\u00E9b",
                                                    "\xC3\xA9"
                                                    "ch d\xC3\xA9"
                                                    "b"},
                                           Utf8Case{"three_bytes", u"\u20AC\uFFFD", "\xE2\x82\xAC\xEF\xBF\xBD"},
                                           Utf8Case{"surrogate_pair", u"\U0001F600", "\xF0\x9F\x98\x80"},
                                           Utf8Case{"max", u"\U0010FFFF", "\xF4\x8F\xBF\xBF"},
                                           Utf8Case{"zero", std::u16string(u"a\0b", 3), std::string("a\0b", 3)}),
                         [](const auto& info) { return std::string(info.param.name); });

// An ill-formed UTF-16 input, and what comes back after converting to UTF-8 and back.
struct BadUtf16Case {
    const char* name;
    std::u16string in;
    std::u16string expected;  // after UTF-8 and back
};
inline void PrintTo(const BadUtf16Case& c, std::ostream* os) { *os << c.name; }

class BadUtf16 : public ::testing::TestWithParam<BadUtf16Case> {};

// Each unpaired surrogate comes back as one U+FFFD, whether it is high or low, at the end or
// followed by ordinary text. A low unit before a high one is two unpaired units, not a pair.
TEST_P(BadUtf16, UnpairedSurrogatesBecomeReplacement) {
    const auto& c = GetParam();
    EXPECT_EQ(from_utf8(to_utf8(c.in)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BadUtf16,
    ::testing::Values(BadUtf16Case{"lone_high", std::u16string(1, char16_t(0xD800)), u"\uFFFD"},
                      BadUtf16Case{"lone_low", std::u16string(1, char16_t(0xDC00)), u"\uFFFD"},
                      BadUtf16Case{"high_at_end", u"a" + std::u16string(1, char16_t(0xDBFF)), u"a\uFFFD"},
                      BadUtf16Case{"reversed", std::u16string{char16_t(0xDC00), char16_t(0xD800)}, u"\uFFFD\uFFFD"},
                      BadUtf16Case{"high_then_text", std::u16string{char16_t(0xD83D), u'x'}, u"\uFFFDx"}),
    [](const auto& info) { return std::string(info.param.name); });

struct BadUtf8Case {
    const char* name;
    std::string in;
    std::u16string expected;
};
inline void PrintTo(const BadUtf8Case& c, std::ostream* os) { *os << c.name; }

class BadUtf8 : public ::testing::TestWithParam<BadUtf8Case> {};

// A byte that cannot start or continue a valid sequence becomes its own U+FFFD, so the overlong,
// surrogate and above-maximum rows give one replacement per byte. A valid but truncated start
// becomes a single replacement, and any following ASCII is kept.
TEST_P(BadUtf8, IllFormedSequencesBecomeReplacement) {
    const auto& c = GetParam();
    EXPECT_EQ(from_utf8(c.in), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, BadUtf8,
                         ::testing::Values(BadUtf8Case{"stray_continuation", "a\x80z", u"a\uFFFDz"},
                                           BadUtf8Case{"overlong_slash", "\xC0\xAF", u"\uFFFD\uFFFD"},
                                           BadUtf8Case{"overlong_three", "\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},
                                           BadUtf8Case{"encoded_surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
                                           BadUtf8Case{"above_max", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
                                           BadUtf8Case{"truncated_at_end", "ab\xE2\x82", u"ab\uFFFD"},
                                           BadUtf8Case{"truncated_then_ascii", "\xE2\x82x", u"\uFFFDx"},
                                           BadUtf8Case{"invalid_lead", "\xFF\xFE", u"\uFFFD\uFFFD"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A text placed in a line: with backslashes escaped (escaped) and without (one_line).
struct EscapeCase {
    const char* name;
    std::string in;
    std::string escaped;
    std::string one_line;
};
inline void PrintTo(const EscapeCase& c, std::ostream* os) { *os << c.name; }

class Escape : public ::testing::TestWithParam<EscapeCase> {};

// escaped doubles backslashes, so a literal backslash-n stays distinct from an escaped line break;
// one_line does not, so those two inputs look alike there. Controls and ill-formed bytes become
// \xHH, valid multi-byte sequences pass through, and the escaped result must itself be valid
// UTF-8.
TEST_P(Escape, KeepsALineValidUtf8AndTellsInputsApart) {
    const auto& c = GetParam();
    EXPECT_EQ(escaped(c.in), c.escaped);
    EXPECT_EQ(one_line(c.in), c.one_line);
    EXPECT_TRUE(valid_utf8(escaped(c.in)));
}

// Tab is written as \t but carriage return as \x0D. The C1 row shows that a well-formed two-byte
// sequence for a control is still escaped byte by byte.
INSTANTIATE_TEST_SUITE_P(
    Table, Escape,
    ::testing::Values(EscapeCase{"plain", "/opt/mod/Quorvane.so", "/opt/mod/Quorvane.so", "/opt/mod/Quorvane.so"},
                      EscapeCase{"backslash_n", "a\\nb", "a\\\\nb", "a\\nb"},
                      EscapeCase{"line_break", "a\nb", "a\\nb", "a\\nb"},
                      EscapeCase{"tab_and_controls", "\t\x01\x7F\r", "\\t\\x01\\x7F\\x0D", "\\t\\x01\\x7F\\x0D"},
                      EscapeCase{"c1_control", "a\xC2\x85", "a\\xC2\\x85", "a\\xC2\\x85"},
                      EscapeCase{"ill_formed_byte", "mod-\xFF/x", "mod-\\xFF/x", "mod-\\xFF/x"},
                      EscapeCase{"truncated_sequence", "\xE2\x82x", "\\xE2\\x82x", "\\xE2\\x82x"},
                      EscapeCase{"overlong", "\xC0\xAF", "\\xC0\\xAF", "\\xC0\\xAF"},
                      EscapeCase{"valid_multibyte_kept", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80",
                                 "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"}),
    [](const auto& info) { return std::string(info.param.name); });

// The BSTR overload maps a null BSTR to an empty string.
TEST(Utf8, BstrOverloadHandlesNull) {
    EXPECT_EQ(to_utf8(static_cast<BSTR>(nullptr)), "");
    Bstr b(u"\u00E9");
    EXPECT_EQ(to_utf8(b.get()), "\xC3\xA9");
}

}  // namespace
