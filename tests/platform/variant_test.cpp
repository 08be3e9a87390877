/*
 * Tests the platform's VARIANT and SAFEARRAY functions and its Variant wrapper. Owned values of
 * each listed type are copied, compared field by field and cleared, and a live-object count must
 * come back to where it started. By-reference values are copied as shared pointers and made into
 * owned values by VariantCopyInd. Type codes outside the supported set are refused and leave their
 * VARIANTs unchanged. SAFEARRAY bounds, element sizes and locking are checked. DispObject and
 * testutil's Counted raise and lower live_counted, so any reference a test fails to release shows
 * up as a count mismatch at the end of its scope.
 */
#include "platform/variant.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "test_util.h"

namespace {

using testutil::Counted;
using testutil::ICounted;
using testutil::live_counted;

// The test's dispatch object: an ICounted that also answers IDispatch.
struct IDispCounted : IDispatch {
    static constexpr IID iid = make_guid("0C8B7A6E-5D4C-4B3A-9281-7F6E5D4C3B2A");

protected:
    // Protected, so an IDispCounted pointer cannot be deleted directly; objects go away only
    // through their reference count.
    ~IDispCounted() = default;
};
class DispObject : public ComObject<IDispCounted> {
public:
    // The constructor and destructor move live_counted in step, which is what lets each test
    // compare the count before and after its scope.
    DispObject() { ++live_counted(); }

protected:
    ~DispObject() override { --live_counted(); }
};

// Builds a one-dimensional VT_I4 array whose indices start at lbound and fills it in list order:
// {1, 2, 3} with lbound 1 stores 1 at index 1 and 3 at index 3. Neither the creation nor the
// stores are checked, so a failed creation leaves psa null.
SAFEARRAY* make_i4_array(std::initializer_list<LONG> values, LONG lbound = 0) {
    SAFEARRAY* psa = SafeArrayCreateVector(VT_I4, lbound, static_cast<ULONG>(values.size()));
    LONG i = lbound;
    for (LONG v : values) {
        // The index is passed by pointer, so i must be advanced in step with the values.
        SafeArrayPutElement(psa, &i, &v);
        ++i;
    }
    return psa;
}

// Reads the raw bytes of the first dimension only, as element count times element size: three I4
// elements give 12 bytes. A null array gives an empty vector, so two null arrays compare equal.
std::vector<BYTE> array_bytes(SAFEARRAY* psa) {
    if (!psa) return {};
    const BYTE* p = static_cast<const BYTE*>(psa->pvData);
    return std::vector<BYTE>(p, p + psa->rgsabound[0].cElements * psa->cbElements);
}

// Compares two owned (not by-reference) values.
void expect_same_value(const VARIANT& a, const VARIANT& b) {
    // The types must match before any union field can be compared.
    ASSERT_EQ(a.vt, b.vt);
    if (a.vt & VT_ARRAY) {
        // An owned copy of an array must be a separate SAFEARRAY; two null arrays also pass.
        EXPECT_TRUE(a.parray != b.parray || !a.parray);
        ASSERT_EQ(a.parray == nullptr, b.parray == nullptr);
        if (a.parray) {
            EXPECT_EQ(a.parray->vt, b.parray->vt);
            EXPECT_EQ(a.parray->rgsabound[0].lLbound, b.parray->rgsabound[0].lLbound);
            // Lower bound and element type are compared separately because the raw bytes do not
            // carry them.
            EXPECT_EQ(array_bytes(a.parray), array_bytes(b.parray));
        }
        // Array values return here, so the switch below sees only scalar type codes.
        return;
    }
    switch (a.vt) {
        case VT_EMPTY:
        case VT_NULL:
            break;
        case VT_BSTR:
            ASSERT_EQ(a.bstrVal == nullptr, b.bstrVal == nullptr);
            if (a.bstrVal) {
                EXPECT_NE(a.bstrVal, b.bstrVal);  // a copy of its own
                // The text is compared through fresh copies, so the source and destination strings
                // themselves stay untouched.
                EXPECT_EQ(Bstr::copy(a.bstrVal).view(), Bstr::copy(b.bstrVal).view());
            }
            break;
        case VT_DISPATCH:
        case VT_UNKNOWN:
            // Interface values are shared rather than copied: both VARIANTs hold the same pointer.
            EXPECT_EQ(a.punkVal, b.punkVal);
            break;
        case VT_I2:
            EXPECT_EQ(a.iVal, b.iVal);
            break;
        case VT_I4:
            EXPECT_EQ(a.lVal, b.lVal);
            break;
        case VT_R4:
            EXPECT_EQ(a.fltVal, b.fltVal);
            break;
        case VT_R8:
            EXPECT_EQ(a.dblVal, b.dblVal);
            break;
        case VT_DATE:
            EXPECT_EQ(a.date, b.date);
            break;
        case VT_BOOL:
            EXPECT_EQ(a.boolVal, b.boolVal);
            break;
        case VT_UI1:
            EXPECT_EQ(a.bVal, b.bVal);
            break;
        case VT_ERROR:
            EXPECT_EQ(a.scode, b.scode);
            break;
        default:
            // Any other type code fails the test, so a new case in the table needs a branch here.
            ADD_FAILURE() << "unexpected vt " << a.vt;
    }
}

// ---------------------------------------------------------------------------
// Every owned type: copy, compare, clear; the objects' counts balance.
struct ValueCase {
    const char* name;
    // A factory rather than a value, so each run builds its own value and owns and clears it.
    std::function<Variant()> make;
};
// Lets gtest print a parameter by its case name.
inline void PrintTo(const ValueCase& c, std::ostream* os) { *os << c.name; }

class VariantValue : public ::testing::TestWithParam<ValueCase> {};

TEST_P(VariantValue, CopyThenClear) {
    // Taken before the scope, so every object made inside it must be released by the scope's end.
    const int before = live_counted();
    {
        Variant src = GetParam().make();
        // The destination already holds an owned BSTR, so VariantCopy has to clear it before
        // copying.
        Variant dest = Variant::str(u"something to be replaced");
        ASSERT_EQ(VariantCopy(&dest, &src), S_OK);
        expect_same_value(src, dest);
        // The count is 2 for a non-null interface: the factory's own reference is dropped when it
        // returns, leaving one held by src, and VariantCopy adds one for dest.
        if (src.vt == VT_DISPATCH && src.pdispVal) {
            // Casts down through the interface to reach the object's refCount.
            auto* obj = static_cast<ComObject<IDispCounted>*>(static_cast<IDispCounted*>(src.pdispVal));
            EXPECT_EQ(obj->refCount(), 2u);
        } else if (src.vt == VT_UNKNOWN && src.punkVal) {
            auto* obj = static_cast<Counted*>(static_cast<ICounted*>(src.punkVal));
            EXPECT_EQ(obj->refCount(), 2u);
        }
        Variant ind;
        ASSERT_EQ(VariantCopyInd(&ind, &src), S_OK);  // not by reference: a plain copy
        expect_same_value(src, ind);
        // Clearing dest drops only its own reference; src still holds one until the scope ends.
        ASSERT_EQ(VariantClear(&dest), S_OK);
        EXPECT_EQ(dest.vt, VT_EMPTY);
        ASSERT_EQ(VariantCopy(&src, &src), S_OK);  // onto itself: no change
    }
    // By now the destructors of src, dest and ind have run, so every object made in the scope must
    // be gone.
    EXPECT_EQ(live_counted(), before);
}

Variant make_dispatch() {
    // The ComPtr from make_com is released on return, leaving the Variant as the only holder of a
    // reference.
    auto obj = make_com<DispObject>();
    return Variant::dispatch(obj.get());
}
Variant make_unknown() {
    auto obj = make_com<Counted>(7);
    return Variant::unknown(obj.get());
}
// Sets vt and lets set write the union directly, for values no Variant factory makes: a null BSTR,
// a date, an error code or an array. Whatever set stores is then owned by the returned Variant.
Variant with(VARTYPE vt, std::function<void(VARIANT&)> set) {
    Variant v;
    v.vt = vt;
    set(v);
    return v;
}

// One test per case, named by the case's name; null pointers and empty arrays are covered
// alongside ordinary values.
INSTANTIATE_TEST_SUITE_P(
    EveryType, VariantValue,
    ::testing::Values(
        ValueCase{"empty", [] { return Variant(); }}, ValueCase{"null", [] { return Variant::null(); }},
        ValueCase{"i2", [] { return Variant::i2(-12345); }}, ValueCase{"i4", [] { return Variant::i4(16777215); }},
        ValueCase{"r4", [] { return Variant::r4(1.5f); }}, ValueCase{"r8", [] { return Variant::r8(0.1); }},
        ValueCase{"bool_true", [] { return Variant::boolean(true); }},
        ValueCase{"bool_false", [] { return Variant::boolean(false); }},
        ValueCase{"bstr", [] { return Variant::str(u"VOREZIRA"); }},
        ValueCase{"bstr_empty", [] { return Variant::str(u""); }},
        ValueCase{"bstr_null", [] { return with(VT_BSTR, [](VARIANT& v) { v.bstrVal = nullptr; }); }},
        ValueCase{"dispatch", make_dispatch}, ValueCase{"dispatch_null", [] { return Variant::dispatch(nullptr); }},
        ValueCase{"unknown", make_unknown}, ValueCase{"unknown_null", [] { return Variant::unknown(nullptr); }},
        ValueCase{"ui1", [] { return Variant::ui1(200); }},
        ValueCase{"date", [] { return with(VT_DATE, [](VARIANT& v) { v.date = 45000.25; }); }},
        ValueCase{"error", [] { return with(VT_ERROR, [](VARIANT& v) { v.scode = DISP_E_PARAMNOTFOUND; }); }},
        ValueCase{"array_i4",
                  [] { return with(VT_ARRAY | VT_I4, [](VARIANT& v) {
                           // A lower bound of 1, so the copy must keep a non-zero lLbound.
                           v.parray = make_i4_array({1, 2, 3}, 1);
                       }); }},
        ValueCase{"array_i4_empty",
                  [] { return with(VT_ARRAY | VT_I4, [](VARIANT& v) { v.parray = make_i4_array({}); }); }},
        ValueCase{"array_null", [] { return with(VT_ARRAY | VT_I4, [](VARIANT& v) { v.parray = nullptr; }); }},
        ValueCase{"array_r8",
                  [] {
                      return with(VT_ARRAY | VT_R8, [](VARIANT& v) {
                          // Two elements, of which only index 1 is stored.
                          v.parray = SafeArrayCreateVector(VT_R8, 0, 2);
                          LONG i = 1;
                          double d = 2.5;
                          SafeArrayPutElement(v.parray, &i, &d);
                      });
                  }},
        ValueCase{
            "array_ui1",
            [] { return with(VT_ARRAY | VT_UI1, [](VARIANT& v) { v.parray = SafeArrayCreateVector(VT_UI1, 0, 5); }); }},
        ValueCase{
            "array_i2",
            [] { return with(VT_ARRAY | VT_I2, [](VARIANT& v) { v.parray = SafeArrayCreateVector(VT_I2, -1, 3); }); }}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// By reference: the copy shares the pointer; clearing it leaves the target alone;
// CopyInd makes an owned value.
struct Targets {
    SHORT i2 = -3;
    LONG i4 = 125;
    FLOAT r4 = 2.25f;
    DOUBLE r8 = -7.5;
    DATE date = 1.0;
    VARIANT_BOOL b = VARIANT_TRUE;
    BYTE ui1 = 9;
    HRESULT err = E_FAIL;
    // Owned by Targets and freed in its destructor; neither a by-reference copy nor its clear may
    // free it.
    BSTR bstr = SysAllocString(u"buffer");
    IDispatch* disp = nullptr;
    IUnknown* unk = nullptr;
    // Three I4 elements, 12 bytes, which the test checks after its clears.
    SAFEARRAY* arr = make_i4_array({0, 1, 2});
    VARIANT var;

    Targets() {
        // detach keeps make_com's single reference in the raw pointer, so the count is 1 while no
        // copy holds the object.
        disp = make_com<DispObject>().detach();
        unk = make_com<Counted>(1).detach();
        VariantInit(&var);
        var.vt = VT_I4;
        var.lVal = 77;
    }
    // Each owned member is released exactly once here; because t lives inside the test's scope,
    // the live count is back to its start before the final check.
    ~Targets() {
        SysFreeString(bstr);
        disp->Release();
        unk->Release();
        SafeArrayDestroy(arr);
        VariantClear(&var);
    }
};

struct ByRefCase {
    const char* name;
    VARTYPE vt;
    // Returns the address of one Targets member, which becomes the VARIANT's byref pointer.
    std::function<void*(Targets&)> target;
    // Checks the owned value VariantCopyInd made from the target.
    std::function<void(const VARIANT& owned, Targets&)> check;
};
inline void PrintTo(const ByRefCase& c, std::ostream* os) { *os << c.name; }

class VariantByRef : public ::testing::TestWithParam<ByRefCase> {};

TEST_P(VariantByRef, CopyKeepsTheReferenceAndCopyIndDereferences) {
    const auto& c = GetParam();
    const int before = live_counted();
    {
        Targets t;
        VARIANT ref;
        VariantInit(&ref);
        // VT_BYREF is combined with the case's base type; for VT_VARIANT the target is itself a
        // VARIANT.
        ref.vt = VT_BYREF | c.vt;
        ref.byref = c.target(t);

        Variant copy;
        // A plain copy of a reference is shallow: the same vt and the same pointer, checked next.
        ASSERT_EQ(VariantCopy(&copy, &ref), S_OK);
        EXPECT_EQ(copy.vt, ref.vt);
        EXPECT_EQ(copy.byref, ref.byref);
        ASSERT_EQ(VariantClear(&copy), S_OK);  // does not touch the target
        EXPECT_EQ(copy.vt, VT_EMPTY);

        Variant owned;
        ASSERT_EQ(VariantCopyInd(&owned, &ref), S_OK);
        // VariantCopyInd strips VT_BYREF from the result.
        EXPECT_EQ(owned.vt & VT_BYREF, 0);
        c.check(owned, t);
        ASSERT_EQ(VariantClear(&owned), S_OK);

        // The targets are intact after both clears.
        EXPECT_EQ(Bstr::copy(t.bstr).view(), u"buffer");
        // Back to 1: the reference VariantCopyInd added for an interface target was dropped when
        // owned was cleared.
        EXPECT_EQ(static_cast<ComObject<IDispCounted>*>(static_cast<IDispCounted*>(t.disp))->refCount(), 1u);
        EXPECT_EQ(static_cast<Counted*>(static_cast<ICounted*>(t.unk))->refCount(), 1u);
        // Three I4 elements times four bytes.
        EXPECT_EQ(array_bytes(t.arr).size(), 12u);

        // Clearing the by-reference VARIANT itself also leaves the target alone.
        ASSERT_EQ(VariantClear(&ref), S_OK);
        EXPECT_EQ(ref.vt, VT_EMPTY);
        EXPECT_EQ(Bstr::copy(t.bstr).view(), u"buffer");
    }
    EXPECT_EQ(live_counted(), before);
}

INSTANTIATE_TEST_SUITE_P(
    EveryType, VariantByRef,
    ::testing::Values(ByRefCase{"i2", VT_I2, [](Targets& t) { return static_cast<void*>(&t.i2); },
                                [](const VARIANT& v, Targets&) {
                                    EXPECT_EQ(v.vt, VT_I2);
                                    EXPECT_EQ(v.iVal, -3);
                                }},
                      ByRefCase{"i4", VT_I4, [](Targets& t) { return static_cast<void*>(&t.i4); },
                                [](const VARIANT& v, Targets&) {
                                    EXPECT_EQ(v.vt, VT_I4);
                                    EXPECT_EQ(v.lVal, 125);
                                }},
                      ByRefCase{"r4", VT_R4, [](Targets& t) { return static_cast<void*>(&t.r4); },
                                [](const VARIANT& v, Targets&) {
                                    EXPECT_EQ(v.vt, VT_R4);
                                    EXPECT_EQ(v.fltVal, 2.25f);
                                }},
                      ByRefCase{"r8", VT_R8, [](Targets& t) { return static_cast<void*>(&t.r8); },
                                [](const VARIANT& v, Targets&) {
                                    EXPECT_EQ(v.vt, VT_R8);
                                    EXPECT_EQ(v.dblVal, -7.5);
                                }},
                      ByRefCase{"date", VT_DATE, [](Targets& t) { return static_cast<void*>(&t.date); },
                                [](const VARIANT& v, Targets&) {
                                    EXPECT_EQ(v.vt, VT_DATE);
                                    EXPECT_EQ(v.date, 1.0);
                                }},
                      ByRefCase{"bool", VT_BOOL, [](Targets& t) { return static_cast<void*>(&t.b); },
                                [](const VARIANT& v, Targets&) {
                                    EXPECT_EQ(v.vt, VT_BOOL);
                                    EXPECT_EQ(v.boolVal, VARIANT_TRUE);
                                }},
                      ByRefCase{"ui1", VT_UI1, [](Targets& t) { return static_cast<void*>(&t.ui1); },
                                [](const VARIANT& v, Targets&) {
                                    EXPECT_EQ(v.vt, VT_UI1);
                                    EXPECT_EQ(v.bVal, 9);
                                }},
                      ByRefCase{"error", VT_ERROR, [](Targets& t) { return static_cast<void*>(&t.err); },
                                [](const VARIANT& v, Targets&) {
                                    EXPECT_EQ(v.vt, VT_ERROR);
                                    EXPECT_EQ(v.scode, E_FAIL);
                                }},
                      ByRefCase{"bstr", VT_BSTR, [](Targets& t) { return static_cast<void*>(&t.bstr); },
                                [](const VARIANT& v, Targets& t) {
                                    EXPECT_EQ(v.vt, VT_BSTR);
                                    // VariantCopyInd allocates a new string rather than sharing
                                    // the target's.
                                    EXPECT_NE(v.bstrVal, t.bstr);
                                    EXPECT_EQ(Bstr::copy(v.bstrVal).view(), u"buffer");
                                }},
                      ByRefCase{
                          "dispatch", VT_DISPATCH, [](Targets& t) { return static_cast<void*>(&t.disp); },
                          [](const VARIANT& v, Targets& t) {
                              EXPECT_EQ(v.vt, VT_DISPATCH);
                              EXPECT_EQ(v.pdispVal, t.disp);
                              // The target's own reference plus the one VariantCopyInd added for
                              // owned.
                              EXPECT_EQ(
                                  static_cast<ComObject<IDispCounted>*>(static_cast<IDispCounted*>(t.disp))->refCount(),
                                  2u);
                          }},
                      ByRefCase{"unknown", VT_UNKNOWN, [](Targets& t) { return static_cast<void*>(&t.unk); },
                                [](const VARIANT& v, Targets& t) {
                                    EXPECT_EQ(v.vt, VT_UNKNOWN);
                                    EXPECT_EQ(v.punkVal, t.unk);
                                    EXPECT_EQ(static_cast<Counted*>(static_cast<ICounted*>(t.unk))->refCount(), 2u);
                                }},
                      ByRefCase{"array_i4", VT_ARRAY | VT_I4, [](Targets& t) { return static_cast<void*>(&t.arr); },
                                [](const VARIANT& v, Targets& t) {
                                    EXPECT_EQ(v.vt, VT_ARRAY | VT_I4);
                                    // A separate array holding the same bytes.
                                    EXPECT_NE(v.parray, t.arr);
                                    EXPECT_EQ(array_bytes(v.parray), array_bytes(t.arr));
                                }},
                      ByRefCase{"variant", VT_VARIANT, [](Targets& t) { return static_cast<void*>(&t.var); },
                                [](const VARIANT& v, Targets&) {
                                    // The owned value takes the inner VARIANT's own type and
                                    // value, not VT_VARIANT.
                                    EXPECT_EQ(v.vt, VT_I4);
                                    EXPECT_EQ(v.lVal, 77);
                                }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(VariantByRef, WritesThroughTheReferenceAreSeenByTheOwner) {
    LONG local = 1;
    VARIANT ref;
    VariantInit(&ref);
    ref.vt = VT_BYREF | VT_I4;
    ref.plVal = &local;
    // Copying a by-reference VARIANT keeps the pointer, so a write through the copy lands in
    // local.
    Variant copy(ref);
    *copy.plVal = 42;
    EXPECT_EQ(local, 42);
}

// One level of VARIANT-by-reference wrapping a by-reference I4 is followed all the way to the
// value 5.
TEST(VariantByRef, VariantHoldingAReferenceIsDereferencedFully) {
    LONG local = 5;
    VARIANT inner;
    VariantInit(&inner);
    inner.vt = VT_BYREF | VT_I4;
    inner.plVal = &local;
    VARIANT outer;
    VariantInit(&outer);
    outer.vt = VT_BYREF | VT_VARIANT;
    outer.pvarVal = &inner;
    Variant owned;
    ASSERT_EQ(VariantCopyInd(&owned, &outer), S_OK);
    EXPECT_EQ(owned.vt, VT_I4);
    EXPECT_EQ(owned.lVal, 5);

    VARIANT outer2;  // a reference to a reference to a VARIANT is refused
    VariantInit(&outer2);
    outer2.vt = VT_BYREF | VT_VARIANT;
    outer2.pvarVal = &outer;
    Variant dest = Variant::i4(3);
    EXPECT_EQ(VariantCopyInd(&dest, &outer2), E_INVALIDARG);
    EXPECT_EQ(dest.vt, VT_I4);  // untouched
    EXPECT_EQ(dest.lVal, 3);
}

TEST(VariantByRef, NullReferenceIsRefusedByCopyInd) {
    VARIANT ref;
    VariantInit(&ref);
    ref.vt = VT_BYREF | VT_I4;
    Variant dest;
    // On this refusal dest must stay VT_EMPTY.
    EXPECT_EQ(VariantCopyInd(&dest, &ref), E_POINTER);
    EXPECT_EQ(dest.vt, VT_EMPTY);
}

TEST(VariantByRef, CopyIndInPlace) {
    BSTR text = SysAllocString(u"in place");
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_BYREF | VT_BSTR;
    v.pbstrVal = &text;
    // Source and destination are the same VARIANT: the reference is replaced by an owned copy of
    // the string, so text still belongs to the test.
    ASSERT_EQ(VariantCopyInd(&v, &v), S_OK);
    EXPECT_EQ(v.vt, VT_BSTR);
    EXPECT_NE(v.bstrVal, text);
    EXPECT_EQ(Bstr::copy(v.bstrVal).view(), u"in place");
    VariantClear(&v);
    // v now holds a copy, so the original string still has to be freed.
    SysFreeString(text);
}

// ---------------------------------------------------------------------------
class VariantBadType : public ::testing::TestWithParam<VARTYPE> {};

// Each listed type code is refused by VariantClear, by VariantCopy and VariantCopyInd as a source,
// and by VariantCopy as a destination, and every VARIANT involved keeps its type and value.
TEST_P(VariantBadType, IsRefusedAndLeftAlone) {
    VARIANT bad;
    VariantInit(&bad);
    bad.vt = GetParam();
    bad.lVal = 1234;
    EXPECT_EQ(VariantClear(&bad), DISP_E_BADVARTYPE);
    EXPECT_EQ(bad.vt, GetParam());
    Variant dest = Variant::i4(9);
    EXPECT_EQ(VariantCopy(&dest, &bad), DISP_E_BADVARTYPE);
    EXPECT_EQ(VariantCopyInd(&dest, &bad), DISP_E_BADVARTYPE);
    EXPECT_EQ(dest.vt, VT_I4);
    EXPECT_EQ(dest.lVal, 9);
    Variant ok = Variant::i4(1);
    EXPECT_EQ(VariantCopy(&bad, &ok), DISP_E_BADVARTYPE);  // a destination it cannot clear
    EXPECT_EQ(bad.vt, GetParam());
}

// The codes cover base types outside the supported set, a plain VT_VARIANT, an out-of-range value,
// references to VT_EMPTY and VT_NULL, arrays of elements that need ownership, and extra high bits
// on VT_I4.
INSTANTIATE_TEST_SUITE_P(Table, VariantBadType,
                         ::testing::Values(VARTYPE(6) /* CY */, VARTYPE(14) /* DECIMAL */, VARTYPE(VT_VARIANT),
                                           VARTYPE(16) /* I1 */, VARTYPE(0x0FFF), VARTYPE(VT_BYREF | VT_EMPTY),
                                           VARTYPE(VT_BYREF | VT_NULL), VARTYPE(VT_ARRAY | VT_BSTR),
                                           VARTYPE(VT_ARRAY | VT_VARIANT), VARTYPE(VT_ARRAY | VT_EMPTY),
                                           VARTYPE(0x8000 | VT_I4), VARTYPE(0x1000 | VT_I4)));

// ---------------------------------------------------------------------------
TEST(SafeArray, ElementsBoundsAndCopies) {
    // Three elements at indices 1 through 3.
    SAFEARRAY* psa = make_i4_array({10, 20, 30}, 1);
    ASSERT_NE(psa, nullptr);
    LONG lb, ub, v;
    ASSERT_EQ(SafeArrayGetLBound(psa, 1, &lb), S_OK);
    ASSERT_EQ(SafeArrayGetUBound(psa, 1, &ub), S_OK);
    EXPECT_EQ(lb, 1);
    EXPECT_EQ(ub, 3);
    // A vector has only dimension 1.
    EXPECT_EQ(SafeArrayGetLBound(psa, 2, &lb), DISP_E_BADINDEX);
    LONG i = 2;
    ASSERT_EQ(SafeArrayGetElement(psa, &i, &v), S_OK);
    EXPECT_EQ(v, 20);
    // 0 and 4 lie just outside 1..3 on either side, and -1 lies further below; reads and writes
    // are both refused.
    for (LONG bad : {0, 4, -1}) {
        EXPECT_EQ(SafeArrayGetElement(psa, &bad, &v), DISP_E_BADINDEX) << bad;
        EXPECT_EQ(SafeArrayPutElement(psa, &bad, &v), DISP_E_BADINDEX) << bad;
    }
    EXPECT_EQ(SafeArrayGetDim(psa), 1u);
    EXPECT_EQ(SafeArrayGetElemsize(psa), 4u);
    VARTYPE vt;
    ASSERT_EQ(SafeArrayGetVartype(psa, &vt), S_OK);
    EXPECT_EQ(vt, VT_I4);

    SAFEARRAY* copy = nullptr;
    // The copy has its own data: a write to it leaves psa unchanged.
    ASSERT_EQ(SafeArrayCopy(psa, &copy), S_OK);
    LONG nv = 99;
    i = 1;
    SafeArrayPutElement(copy, &i, &nv);
    SafeArrayGetElement(psa, &i, &v);
    EXPECT_EQ(v, 10);  // independent

    void* data;
    // AccessData locks the array; while it is locked, both SafeArrayDestroy and VariantClear
    // refuse with DISP_E_ARRAYISLOCKED and the array survives.
    ASSERT_EQ(SafeArrayAccessData(psa, &data), S_OK);
    EXPECT_EQ(static_cast<LONG*>(data)[2], 30);
    EXPECT_EQ(SafeArrayDestroy(psa), DISP_E_ARRAYISLOCKED);
    VARIANT holder;
    VariantInit(&holder);
    holder.vt = VT_ARRAY | VT_I4;
    holder.parray = psa;
    EXPECT_EQ(VariantClear(&holder), DISP_E_ARRAYISLOCKED);
    ASSERT_EQ(SafeArrayUnaccessData(psa), S_OK);
    // After unlocking, clearing the holder destroys psa, so psa is not destroyed again.
    EXPECT_EQ(VariantClear(&holder), S_OK);
    EXPECT_EQ(SafeArrayDestroy(copy), S_OK);
    EXPECT_EQ(SafeArrayDestroy(nullptr), S_OK);
    // Preset to a non-null value, so the test sees that copying a null array writes nullptr.
    SAFEARRAY* none = reinterpret_cast<SAFEARRAY*>(1);
    EXPECT_EQ(SafeArrayCopy(nullptr, &none), S_OK);
    EXPECT_EQ(none, nullptr);
}

struct ElementCase {
    VARTYPE vt;
    ULONG size;
};
inline void PrintTo(const ElementCase& c, std::ostream* os) { *os << "vt " << c.vt; }

class SafeArrayElement : public ::testing::TestWithParam<ElementCase> {};

// in is filled with 0xAB bytes over the eight bytes of a double, the largest size listed; only the
// first size bytes are compared, so each type must store and load just its own width.
TEST_P(SafeArrayElement, ScalarTypesHaveTheirSizes) {
    SAFEARRAY* psa = SafeArrayCreateVector(GetParam().vt, 0, 4);
    ASSERT_NE(psa, nullptr);
    EXPECT_EQ(psa->cbElements, GetParam().size);
    double in = 0, out = 1;
    std::memset(&in, 0xAB, sizeof in);
    // Index 3 is the last of the four elements.
    LONG i = 3;
    ASSERT_EQ(SafeArrayPutElement(psa, &i, &in), S_OK);
    ASSERT_EQ(SafeArrayGetElement(psa, &i, &out), S_OK);
    EXPECT_EQ(std::memcmp(&in, &out, GetParam().size), 0);
    SafeArrayDestroy(psa);
}

INSTANTIATE_TEST_SUITE_P(Table, SafeArrayElement,
                         ::testing::Values(ElementCase{VT_UI1, 1}, ElementCase{VT_I2, 2}, ElementCase{VT_BOOL, 2},
                                           ElementCase{VT_I4, 4}, ElementCase{VT_R4, 4}, ElementCase{VT_ERROR, 4},
                                           ElementCase{VT_R8, 8}, ElementCase{VT_DATE, 8}));

// Element types that need ownership cannot be created: SafeArrayCreateVector returns null.
TEST(SafeArray, NonScalarElementTypesAreRefused) {
    EXPECT_EQ(SafeArrayCreateVector(VT_BSTR, 0, 1), nullptr);
    EXPECT_EQ(SafeArrayCreateVector(VT_VARIANT, 0, 1), nullptr);
    EXPECT_EQ(SafeArrayCreateVector(VT_UNKNOWN, 0, 1), nullptr);
}

// Reference counts step as follows: make_com gives 1, a makes 2, copying into b makes 3, moving
// into c keeps 3 and empties a, reassigning b drops to 2, detach hands the reference out without a
// release, and clearing raw leaves only obj's 1.
TEST(VariantWrapper, CopyMoveAndAssign) {
    const int before = live_counted();
    {
        auto obj = make_com<Counted>(3);
        Variant a = Variant::unknown(obj.get());
        EXPECT_EQ(obj->refCount(), 2u);
        Variant b = a;
        EXPECT_EQ(obj->refCount(), 3u);
        Variant c = std::move(a);
        EXPECT_EQ(a.vt, VT_EMPTY);
        EXPECT_EQ(obj->refCount(), 3u);
        b = Variant::i4(1);
        EXPECT_EQ(obj->refCount(), 2u);
        VARIANT raw = c.detach();
        EXPECT_EQ(c.vt, VT_EMPTY);
        VariantClear(&raw);
        EXPECT_EQ(obj->refCount(), 1u);
    }
    EXPECT_EQ(live_counted(), before);
}

}  // namespace
