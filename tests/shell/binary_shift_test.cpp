/*
 * Checks shell::LShift and shell::RShift, which shift the integer in a VARIANT by a LONG count and
 * return a new Variant of the same type. Each table row picks its routine through the Shift
 * pointer, so one loop runs both routines. expect_same compares the result by type tag, then by
 * the union member that tag selects. The cases pin the width rules, negative counts, a zero count
 * that returns any value unchanged, values held by reference, and the error raised for other
 * types.
 */
#include "shell/binary_shift.h"

#include <gtest/gtest.h>

#include <climits>

#include "platform/errorinfo.h"
#include "shell/com_util.h"

namespace {

using shell::LShift;
using shell::RShift;
using Shift = Variant (*)(const VARIANT&, LONG);

// One row: the routine, its input value and count, and the exact Variant it must return.
struct ShiftCase {
    const char* what;
    Shift shift;
    Variant value;
    LONG count;
    Variant expected;
};

void expect_same(const VARIANT& actual, const VARIANT& expected) {
    // The tag is checked first, and a mismatch ends this helper, so the switch never reads a union
    // member the result does not hold.
    ASSERT_EQ(actual.vt, expected.vt);
    switch (expected.vt) {
        case VT_UI1:
            EXPECT_EQ(actual.bVal, expected.bVal);
            break;
        case VT_I2:
            EXPECT_EQ(actual.iVal, expected.iVal);
            break;
        case VT_I4:
            EXPECT_EQ(actual.lVal, expected.lVal);
            break;
        case VT_BOOL:
            EXPECT_EQ(actual.boolVal, expected.boolVal);
            break;
        case VT_R8:
            EXPECT_EQ(actual.dblVal, expected.dblVal);
            break;
        case VT_BSTR:
            EXPECT_EQ(Bstr::copy(actual.bstrVal).str(), Bstr::copy(expected.bstrVal).str());
            break;
        // Other tags, such as the empty value, are compared by tag alone.
        default:
            break;
    }
}

TEST(BinaryShift, ShiftsWithinTheValuesWidth) {
    // Results keep the input's width. RShift of I2 -1 by 1 gives 0x7FFF = 32767, not -1. LShift of
    // UI1 200 by 1 gives 400 mod 256 = 144, and LShift of I2 255 by 8 gives 0xFF00 = -256. A count
    // of the full width or more gives 0, and INT_MIN as a count also gives 0. A negative count
    // shifts the other way, so LShift of 2 by -1 is 1.
    const ShiftCase cases[] = {
        {"RShift I2 -1 by 1", RShift, Variant::i2(-1), 1, Variant::i2(32767)},
        {"RShift I2 -1 by 15", RShift, Variant::i2(-1), 15, Variant::i2(1)},
        {"RShift I2 -32768 by 15", RShift, Variant::i2(-32768), 15, Variant::i2(1)},
        {"RShift I2 7 by 1", RShift, Variant::i2(7), 1, Variant::i2(3)},
        {"RShift I2 3 by 1", RShift, Variant::i2(3), 1, Variant::i2(1)},
        {"RShift I4 -1 by 31", RShift, Variant::i4(-1), 31, Variant::i4(1)},
        {"RShift I4 min by 1", RShift, Variant::i4(INT32_MIN), 1, Variant::i4(1 << 30)},
        {"RShift I4 5 by 32", RShift, Variant::i4(5), 32, Variant::i4(0)},
        {"RShift UI1 255 by 4", RShift, Variant::ui1(255), 4, Variant::ui1(15)},
        {"RShift UI1 255 by 8", RShift, Variant::ui1(255), 8, Variant::ui1(0)},
        {"RShift UI1 255 by 9", RShift, Variant::ui1(255), 9, Variant::ui1(0)},
        {"LShift I4 1 by 1", LShift, Variant::i4(1), 1, Variant::i4(2)},
        {"LShift I4 2^30 by 1", LShift, Variant::i4(1 << 30), 1, Variant::i4(INT32_MIN)},
        {"LShift I4 5 by 32", LShift, Variant::i4(5), 32, Variant::i4(0)},
        {"LShift I2 16384 by 1", LShift, Variant::i2(16384), 1, Variant::i2(-32768)},
        {"LShift I2 -1 by 15", LShift, Variant::i2(-1), 15, Variant::i2(-32768)},
        {"LShift I2 255 by 8", LShift, Variant::i2(255), 8, Variant::i2(-256)},
        {"LShift I2 1 by 16", LShift, Variant::i2(1), 16, Variant::i2(0)},
        {"LShift UI1 200 by 1", LShift, Variant::ui1(200), 1, Variant::ui1(144)},
        {"LShift I2 2 by -1", LShift, Variant::i2(2), -1, Variant::i2(1)},
        {"RShift I4 1 by -3", RShift, Variant::i4(1), -3, Variant::i4(8)},
        {"RShift I4 1 by INT_MIN", RShift, Variant::i4(1), INT32_MIN, Variant::i4(0)},
        {"LShift I4 1 by INT_MIN", LShift, Variant::i4(1), INT32_MIN, Variant::i4(0)},
        {"count 0 keeps an I4", LShift, Variant::i4(-5), 0, Variant::i4(-5)},
        {"count 0 keeps a string", RShift, Variant::str(u"abc"), 0, Variant::str(u"abc")},
        {"count 0 keeps a Boolean", LShift, Variant::boolean(true), 0, Variant::boolean(true)},
        {"count 0 keeps an empty value", RShift, Variant(), 0, Variant()},
    };
    for (const ShiftCase& c : cases) {
        // Names the failing row in gtest's output, since one loop runs every row.
        SCOPED_TRACE(c.what);
        expect_same(c.shift(c.value, c.count), c.expected);
    }
}

TEST(BinaryShift, ReadsValuesHeldByReference) {
    SHORT i2 = -1;
    LONG i4 = 1 << 30;
    BYTE ui1 = 200;
    Variant byref_i2, byref_i4, byref_ui1;
    // A by-reference I2 that points at the local i2, so the routines must read through the
    // pointer.
    byref_i2.vt = VT_I2 | VT_BYREF;
    byref_i2.piVal = &i2;
    byref_i4.vt = VT_I4 | VT_BYREF;
    byref_i4.plVal = &i4;
    byref_ui1.vt = VT_UI1 | VT_BYREF;
    byref_ui1.pbVal = &ui1;

    expect_same(RShift(byref_i2, 1), Variant::i2(32767));
    expect_same(LShift(byref_i4, 1), Variant::i4(INT32_MIN));
    expect_same(LShift(byref_ui1, 1), Variant::ui1(144));
    // Even with a zero count, the result is a plain VT_I2, not a by-reference copy.
    expect_same(RShift(byref_i2, 0), Variant::i2(-1));
    // The shift answers a new value and leaves the referenced variable as it was.
    EXPECT_EQ(i2, -1);
}

struct TypeErrorCase {
    const char* what;
    Shift shift;
    Variant value;
    LONG count;
    // The source text that the error info must carry.
    std::u16string_view source;
};

// With a negative count, the error source names the opposite routine, the one whose type check
// rejects the value. For example, LShift of a string by -1 reports BinaryShift.RShift.
TEST(BinaryShift, OtherTypesRaiseWrongDataTypeFromTheRoutineThatTestsTheType) {
    const TypeErrorCase cases[] = {
        {"RShift Boolean", RShift, Variant::boolean(true), 1, u"BinaryShift.RShift"},
        {"RShift double", RShift, Variant::r8(2.0), 1, u"BinaryShift.RShift"},
        {"RShift string", RShift, Variant::str(u"8"), 1, u"BinaryShift.RShift"},
        {"RShift empty", RShift, Variant(), 1, u"BinaryShift.RShift"},
        {"LShift string", LShift, Variant::str(u"8"), 1, u"BinaryShift.LShift"},
        {"LShift string by -1", LShift, Variant::str(u"8"), -1, u"BinaryShift.RShift"},
        {"RShift string by -1", RShift, Variant::str(u"8"), -1, u"BinaryShift.LShift"},
    };
    for (const TypeErrorCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears leftover error info, so the checks below can only see what this call set.
        ClearErrorInfo();
        // shell::boundary runs the call and answers its failure as an HRESULT; each type here must
        // give E_INVALIDARG.
        EXPECT_EQ(shell::boundary([&] { c.shift(c.value, c.count); }), E_INVALIDARG);
        Bstr source, description;
        EXPECT_EQ(GetErrorInfoText(source.put(), description.put()), S_OK);
        EXPECT_EQ(source.view(), c.source);
        EXPECT_EQ(description.view(), u"wrong data type");
    }
}

}  // namespace
