/*
 * Tests the compile-time helpers from family.h. kDigits writes a number as UTF-16 decimal text,
 * and kNumbered and kNumberedText append a number to a name or to every language part of a text.
 * family calls a templated lambda once for each index in a range and gathers the results into an
 * array in index order. numberedBindings pairs each numbered name with the function its lambda
 * returns, and joined concatenates several tables into one array.
 */
#include "items/recipes/family.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <string_view>

namespace {

using namespace std::string_view_literals;

TEST(Family, NumbersAreWrittenInDecimalWithoutLeadingZeros) {
    EXPECT_EQ(kDigits<0>.view(), u"0"sv);
    EXPECT_EQ(kDigits<9>.view(), u"9"sv);
    EXPECT_EQ(kDigits<10>.view(), u"10"sv);
    EXPECT_EQ(kDigits<49>.view(), u"49"sv);
    EXPECT_EQ(kDigits<100>.view(), u"100"sv);
    EXPECT_EQ(kDigits<65535>.view(), u"65535"sv);
}

TEST(Family, NumberedNamesAndTexts) {
    EXPECT_EQ((kNumbered<u"history_", 0>.view()), u"history_0"sv);
    EXPECT_EQ((kNumbered<u"alarm_integer_", 49>.view()), u"alarm_integer_49"sv);
    // The same number is appended to the end of every part, so each language's text ends in 7.
    EXPECT_EQ((kNumberedText<7, u"Alarm Log ", u"|de|Alarm Eintrag ", u"|fr|Liste alarmes ">.view()),
              u"Alarm Log 7|de|Alarm Eintrag 7|fr|Liste alarmes 7"sv);
}

// The only non-null function bound below, for member 10.
int twice(int n) { return 2 * n; }

TEST(Family, MembersComeInNumberOrderFromTheFirst) {
    // With one argument, family<3> calls the lambda with N = 0, 1, 2 and returns their results in
    // that order.
    constexpr auto all = family<3>([]<std::size_t N> { return int(N); });
    EXPECT_EQ(all, (std::array{0, 1, 2}));
    // Two arguments are a count and a first index: four members from 8 give N = 8..11, so 10 * N
    // gives 80, 90, 100, 110.
    constexpr auto some = family<4, 8>([]<std::size_t N> { return int(10 * N); });
    EXPECT_EQ(some, (std::array{80, 90, 100, 110}));
    // A count of zero yields an empty array, checked at compile time.
    static_assert(family<0>([]<std::size_t N> { return int(N); }).empty());
}

using Fn = int (*)(int);

TEST(Family, NumberedBindingsNameEachMemberAndBindItsOwnFunction) {
    // Three members from 9 give N = 9, 10, 11, and their names follow the same numbers. Only N ==
    // 10 returns &twice; the rest return null.
    constexpr auto bindings =
        numberedBindings<Fn, u"history_", 3, 9>([]<std::size_t N> { return N == 10 ? Fn{&twice} : Fn{nullptr}; });
    ASSERT_EQ(bindings.size(), 3u);
    EXPECT_EQ(bindings[0].name, u"history_9"sv);
    EXPECT_EQ(bindings[1].name, u"history_10"sv);
    EXPECT_EQ(bindings[2].name, u"history_11"sv);
    EXPECT_EQ(bindings[0].fn, nullptr);
    EXPECT_EQ(bindings[1].fn, &twice);
}

TEST(Family, JoinedKeepsEachTableInOrder) {
    constexpr int first[] = {1, 2};
    constexpr std::array second{3};
    constexpr std::array third{4, 5, 6};
    // A C array and std::arrays mix freely, and the result's length is the sum, 2 + 1 + 3 = 6.
    EXPECT_EQ(joined(first, second, third), (std::array{1, 2, 3, 4, 5, 6}));
    // A single table comes back unchanged.
    EXPECT_EQ(joined(second), (std::array{3}));
}

}  // namespace
