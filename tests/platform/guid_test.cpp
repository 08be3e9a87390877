/*
 * Tests GUID handling from platform/com.h. make_guid builds a GUID from text at compile time,
 * parse_guid reads text at run time, guid_to_string writes it back, and GuidHash lets GUIDs key an
 * unordered set. The static_assert checks field order: the first group fills Data1, the next two
 * fill Data2 and Data3, and the last eight bytes go into Data4 in text order.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <unordered_set>

#include "platform/com.h"

namespace {

// constexpr makes make_guid run at compile time, which the static_assert below relies on.
constexpr GUID kKernelInformation = make_guid("321E64AF-B7E8-48B3-8911-689556F65EA1");
static_assert(kKernelInformation.Data1 == 0x321E64AF && kKernelInformation.Data2 == 0xB7E8 &&
              kKernelInformation.Data3 == 0x48B3 && kKernelInformation.Data4[0] == 0x89 &&
              kKernelInformation.Data4[7] == 0xA1);

struct GuidCase {
    const char* name;
    const char* text;
    bool ok;
};
inline void PrintTo(const GuidCase& c, std::ostream* os) { *os << c.name; }

class GuidParse : public ::testing::TestWithParam<GuidCase> {};

// Accepted forms are the 36-character dashed text, with or without a matching pair of braces, in
// any letter case. A lone brace, other brackets, missing or moved dashes, a non-hex digit, a wrong
// length or a leading space all return false. g is compared only for accepted rows.
TEST_P(GuidParse, AcceptsOnlyTheRegistryForm) {
    const auto& c = GetParam();
    GUID g;
    EXPECT_EQ(parse_guid(c.text, g), c.ok) << c.text;
    if (c.ok) {
        EXPECT_EQ(g, kKernelInformation);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, GuidParse,
                         ::testing::Values(GuidCase{"plain", "321E64AF-B7E8-48B3-8911-689556F65EA1", true},
                                           GuidCase{"braces", "{321E64AF-B7E8-48B3-8911-689556F65EA1}", true},
                                           GuidCase{"lower_case", "321e64af-b7e8-48b3-8911-689556f65ea1", true},
                                           GuidCase{"mixed_case_braces", "{321e64AF-b7E8-48b3-8911-689556F65ea1}",
                                                    true},
                                           GuidCase{"empty", "", false},
                                           GuidCase{"open_brace_only", "{321E64AF-B7E8-48B3-8911-689556F65EA1", false},
                                           GuidCase{"close_brace_only", "321E64AF-B7E8-48B3-8911-689556F65EA1}", false},
                                           GuidCase{"wrong_brackets", "(321E64AF-B7E8-48B3-8911-689556F65EA1)", false},
                                           GuidCase{"no_dashes", "321E64AFB7E848B38911689556F65EA1", false},
                                           GuidCase{"dash_moved", "321E64A-FB7E8-48B3-8911-689556F65EA1", false},
                                           GuidCase{"non_hex", "321E64AG-B7E8-48B3-8911-689556F65EA1", false},
                                           GuidCase{"too_short", "321E64AF-B7E8-48B3-8911-689556F65EA", false},
                                           GuidCase{"too_long", "321E64AF-B7E8-48B3-8911-689556F65EA12", false},
                                           GuidCase{"spaces", " 321E64AF-B7E8-48B3-8911-689556F65EA1", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The output has braces and upper-case hex even when the input was lower case, and the null GUID
// gives all zeros.
TEST(Guid, ToStringIsUpperCaseWithBraces) {
    EXPECT_EQ(guid_to_string(kKernelInformation), "{321E64AF-B7E8-48B3-8911-689556F65EA1}");
    EXPECT_EQ(guid_to_string(make_guid("0311df2c-ffb3-4c60-a254-958e04008e1e")),
              "{0311DF2C-FFB3-4C60-A254-958E04008E1E}");
    EXPECT_EQ(guid_to_string(GUID_NULL), "{00000000-0000-0000-0000-000000000000}");
}

// Text written by guid_to_string parses back to the same GUID, and three distinct GUIDs make three
// set entries.
TEST(Guid, RoundTripAndHash) {
    GUID g;
    ASSERT_TRUE(parse_guid(guid_to_string(kKernelInformation), g));
    EXPECT_EQ(g, kKernelInformation);
    EXPECT_FALSE(g == GUID_NULL);
    std::unordered_set<GUID, GuidHash> set{kKernelInformation, GUID_NULL, IUnknown::iid};
    EXPECT_EQ(set.size(), 3u);
    EXPECT_EQ(set.count(g), 1u);
}

}  // namespace
