/*
 * Shifts the bits of a byte, 16-bit or 32-bit integer VARIANT right or left within its width,
 * filling vacated bits with zero. It returns a new VARIANT of the same type, without VT_BYREF.
 */
#include "shell/binary_shift.h"

#include <cstdint>

#include "platform/errorinfo.h"

namespace shell {
namespace {

enum class Direction { Right, Left };

// The count's magnitude may be 2^31, so it travels as a 64-bit value.
Variant shift(const VARIANT& value, std::int64_t count, Direction dir) {
    // A negative count swaps direction; the negation is done in 64 bits so that -2147483648
    // becomes 2147483648 without overflow.
    if (count < 0) return shift(value, -count, dir == Direction::Right ? Direction::Left : Direction::Right);

    Variant result;
    if (count == 0) {
        check(VariantCopyInd(&result, &value));
        return result;
    }

    const bool byref = (value.vt & VT_BYREF) != 0;
    const VARTYPE type = value.vt & ~VT_BYREF;
    std::uint32_t bits;
    unsigned width;
    switch (type) {
        case VT_UI1:
            bits = byref ? *value.pbVal : value.bVal;
            width = 8;
            break;
        case VT_I2:
            // Signed values are taken as their bit pattern, so -1 in VT_I2 is 0xFFFF, and RShift
            // by 1 gives 0x7FFF.
            bits = static_cast<std::uint16_t>(byref ? *value.piVal : value.iVal);
            width = 16;
            break;
        case VT_I4:
            bits = static_cast<std::uint32_t>(byref ? *value.plVal : value.lVal);
            width = 32;
            break;
        default:
            throw ComError{raise_error(E_INVALIDARG,
                                       dir == Direction::Right ? u"BinaryShift.RShift" : u"BinaryShift.LShift",
                                       u"wrong data type")};
    }

    // Shifting 1u by 32 is undefined, so the 32-bit mask is written out. Counts of width or more
    // give 0 for the same reason, e.g. LShift of a byte by 8.
    const std::uint32_t mask = width == 32 ? 0xFFFFFFFFu : (1u << width) - 1u;
    const std::uint32_t shifted =
        count >= width ? 0u : (dir == Direction::Right ? bits >> count : (bits << count) & mask);
    result.vt = type;
    switch (type) {
        case VT_UI1:
            result.bVal = static_cast<BYTE>(shifted);
            break;
        case VT_I2:
            result.iVal = static_cast<SHORT>(static_cast<std::uint16_t>(shifted));
            break;
        default:
            result.lVal = static_cast<LONG>(shifted);
            break;
    }
    return result;
}

}  // namespace

Variant RShift(const VARIANT& Value, LONG Count) { return shift(Value, Count, Direction::Right); }
Variant LShift(const VARIANT& Value, LONG Count) { return shift(Value, Count, Direction::Left); }

}  // namespace shell
