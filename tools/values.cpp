/*
 * Turns a --set NAME=VALUE argument into a typed Setting: the text's shape (optional sign and
 * digits, or number characters with a point or exponent) picks the type, and from_chars then
 * decides whether it really reads as that type. Text that fits neither shape is kept as a string.
 */
#include "tools/values.h"

#include <charconv>
#include <cstdint>
#include <limits>

#include "tools/package.h"

namespace ddhost {

namespace {

bool whole(std::string_view s) {
    if (!s.empty() && (s[0] == '-' || s[0] == '+')) s.remove_prefix(1);
    return !s.empty() && s.find_first_not_of("0123456789") == s.npos;
}

bool decimal(std::string_view s) {
    return s.find_first_of(".eE") != s.npos && s.find_first_not_of("0123456789+-.eE") == s.npos;
}

// Reads the whole text as a T: ok, not of that form, or of that form but beyond T's range.
enum class Read { Ok, NotANumber, OutOfRange };
template <class T>
Read read_fully(std::string_view s, T& out) {
    // from_chars does not accept a leading '+', so it is dropped here.
    if (!s.empty() && s[0] == '+') s.remove_prefix(1);
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // A partial read such as "12x" counts as not a number.
    if (end != s.data() + s.size()) return Read::NotANumber;
    if (ec == std::errc::result_out_of_range) return Read::OutOfRange;
    return ec == std::errc{} ? Read::Ok : Read::NotANumber;
}

}  // namespace

Setting parse_setting(std::string_view arg) {
    const auto eq = arg.find('=');
    // A leading '=' leaves the name empty and is refused.
    if (eq == arg.npos || eq == 0) throw UsageError("--set '" + escaped(arg) + "': expected NAME=VALUE");
    const std::string_view name = arg.substr(0, eq), text = arg.substr(eq + 1);
    Setting s{std::string(name), {}};
    if (whole(text)) {
        LONG n = 0;
        // "3000000000" has the whole-number shape, so it fails here rather than becoming a double.
        if (read_fully(text, n) != Read::Ok)
            throw UsageError("--set '" + escaped(arg) + "': " + escaped(text) + " does not fit a 32-bit integer");
        s.value = Variant::i4(n);
    } else if (double d = 0; decimal(text) && read_fully(text, d) == Read::Ok) {
        s.value = Variant::r8(d);
    } else if (decimal(text) && read_fully(text, d) == Read::OutOfRange) {
        throw UsageError("--set '" + escaped(arg) + "': " + escaped(text) + " does not fit a double");
    } else {
        s.value = Variant::str(from_utf8(text));
    }
    return s;
}

}  // namespace ddhost
