// Families: items alike but for their number or their row, made at compile time.
//
//   kNumbered<u"history_", N>                  the name "history_N"
//   kNumberedName<u"pc", N, u"_varcode">       the name "pcN_varcode"
//   kNumberedText<N, u"Log ", u"|de|Eintrag ">   a text with N after each language's piece
//   kJoinedName<u"gas_vol_flow", u"_hzrate">    the name "gas_vol_flow_hzrate"
//   family<Count, First>(make)                 make<First>() .. make<First + Count - 1>() as one array
//   numberedBindings<Fn, Prefix, Count, First>(bound)
//                                              the names Prefix<N>, each bound to bound<N>()
//   numberedNameBindings<Fn, Prefix, Suffix, Count, First>(bound)
//                                              the names Prefix<N>Suffix, each bound to bound<N>()
//   joined(tables...)                          several tables, one after the other
//
// `make` and `bound` are lambdas templated on the number: []<std::size_t N> { ... }.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <ranges>
#include <tuple>
#include <type_traits>
#include <utility>

#include "items/recipes/reference.h"
#include "shell/name_index.h"

// The decimal digits of N, without leading zeros.
template <std::size_t N>
inline constexpr auto kDigits = [] {
    constexpr std::size_t count = [] {
        std::size_t digits = 1;
        for (std::size_t v = N; v >= 10; v /= 10) ++digits;
        return digits;
    }();
    FixedText<count + 1> out;
    std::size_t v = N;
    for (std::size_t i = count; i-- > 0; v /= 10) out.chars[i] = char16_t(u'0' + v % 10);
    return out;
}();

// A name or text followed by N.
template <FixedText Text, std::size_t N>
inline constexpr auto kNumbered = Text + kDigits<N>;

// A name with N between two pieces.
template <FixedText Prefix, std::size_t N, FixedText Suffix>
inline constexpr auto kNumberedName = kNumbered<Prefix, N> + Suffix;

// A name made of a family's prefix and an item's suffix.
template <FixedText Prefix, FixedText Suffix>
inline constexpr auto kJoinedName = Prefix + Suffix;

// A text whose pieces (one per language, each with its tag) are each followed by N.
template <std::size_t N, FixedText... Pieces>
inline constexpr auto kNumberedText = (kNumbered<Pieces, N> + ...);

// make<N>() for N = First, First + 1, ..., First + Count - 1, in this order.
template <std::size_t Count, std::size_t First = 0, class Make>
constexpr auto family(Make make) {
    using Entry = decltype(make.template operator()<First>());
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
        return std::array<Entry, Count>{make.template operator()<First + I>()...};
    }
    (std::make_index_sequence<Count>{});
}

// One binding per number: the name Prefix, N, Suffix, bound to bound<N>().
template <class Fn, FixedText Prefix, FixedText Suffix, std::size_t Count, std::size_t First = 0, class Bound>
constexpr auto numberedNameBindings(Bound bound) {
    return family<Count, First>([&]<std::size_t N> {
        return shell::Binding<Fn>{kNumberedName<Prefix, N, Suffix>.view(), bound.template operator()<N>()};
    });
}

// One binding per number: the name Prefix followed by N, bound to bound<N>().
template <class Fn, FixedText Prefix, std::size_t Count, std::size_t First = 0, class Bound>
constexpr auto numberedBindings(Bound bound) {
    return numberedNameBindings<Fn, Prefix, u"", Count, First>(bound);
}

namespace family_detail {
template <class T>
inline constexpr std::size_t kLength = std::tuple_size_v<T>;
template <class T, std::size_t N>
inline constexpr std::size_t kLength<T[N]> = N;
}  // namespace family_detail

// The rows of several tables (arrays, std::arrays), one table after the other.
template <class... Tables>
constexpr auto joined(const Tables&... tables) {
    using Row = std::common_type_t<std::ranges::range_value_t<const Tables>...>;
    std::array<Row, (family_detail::kLength<Tables> + ...)> out{};
    auto at = out.begin();
    ((at = std::copy(std::begin(tables), std::end(tables), at)), ...);
    return out;
}
