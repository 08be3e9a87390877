/*
 * Evaluates DD conditions against variables' current values. A VARIANT is turned into a double
 * where possible and compared with a 16-bit constant. Comparisons are joined by OR or walked as a
 * format ladder, each reading its operand afresh.
 */
#include "items/recipes/condition.h"

#include <charconv>
#include <optional>
#include <string>

#include "items/recipes/reference.h"

namespace {

// A text that reads in full as a decimal number.
std::optional<double> number(std::u16string_view text) {
    std::string ascii;
    for (char16_t c : text) {
        // Any other character, a space for instance, rejects the text before it is parsed.
        if (!(c >= u'0' && c <= u'9') && c != u'.' && c != u'-' && c != u'+' && c != u'e' && c != u'E') return {};
        ascii += static_cast<char>(c);
    }
    const char* first = ascii.data();
    const char* last = first + ascii.size();
    // from_chars takes no leading plus, so it is skipped: "+12" reads as 12.
    if (first != last && *first == '+') ++first;
    double d = 0;
    const auto [end, ec] = std::from_chars(first, last, d);
    // The whole text must be consumed: "1-2" parses 1 and stops, so it is rejected; empty text
    // fails outright.
    if (ec != std::errc{} || end != last) return {};
    return d;
}

std::optional<double> number(const VARIANT& value) {
    if (value.vt & VT_BYREF) {
        Variant plain;
        if (FAILED(VariantCopyInd(plain.put(), &value))) return {};
        return number(plain);
    }
    switch (value.vt) {
        case VT_EMPTY:
            return 0.0;
        case VT_I2:
            return value.iVal;
        case VT_I4:
            return value.lVal;
        case VT_UI1:
            return value.bVal;
        case VT_R4:
            return value.fltVal;
        case VT_R8:
            return value.dblVal;
        case VT_DATE:
            return value.date;
        case VT_BOOL:
            // VARIANT_TRUE is -1, so a true value compares as -1.
            return value.boolVal;
        case VT_BSTR:
            return number(std::u16string_view(value.bstrVal ? value.bstrVal : u"", SysStringLen(value.bstrVal)));
        default:
            return {};
    }
}

}  // namespace

bool compares(const VARIANT& value, Compare op, SHORT constant) {
    const auto left = number(value);
    if (!left) return false;
    return op == Compare::Greater ? *left > constant : *left == constant;
}

bool holds(IKernel* kernel, const Comparison& comparison) {
    return compares(currentValue(kernel, comparison.operand), comparison.op, comparison.constant);
}

bool anyHolds(IKernel* kernel, std::span<const Comparison> comparisons) {
    bool any = false;
    // holds comes before ||, so every comparison is read even after one has held.
    for (const Comparison& c : comparisons) any = holds(kernel, c) || any;
    return any;
}

Text chooseFormat(IKernel* kernel, const FormatLadder& ladder) {
    for (const FormatRung& rung : ladder.rungs)
        if (holds(kernel, {ladder.operand, Compare::Greater, rung.above})) return rung.format;
    return ladder.otherwise;
}
