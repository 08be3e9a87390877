/*
 * Tests the collection made by CreateCollection through the ICollection methods Add, Item, Remove
 * and Count. Small helpers build arguments the way an automation caller would. missing() makes the
 * VT_ERROR/DISP_E_PARAMNOTFOUND value that marks an omitted optional argument. add() appends with
 * an optional key, and values() reads every item back by 1-based position. Tests cover lookup by
 * position and by case-insensitive key, insertion before or after another item, error codes for
 * bad indexes, by-reference items, and release of held interface pointers, checked through the
 * Counted helper's live count.
 */
#include "platform/collection.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "test_util.h"

namespace {

using testutil::Counted;
using testutil::live_counted;

// On failure EXPECT_EQ marks the test failed but still returns c, which may then be empty.
ComPtr<ICollection> make_collection() {
    ComPtr<ICollection> c;
    EXPECT_EQ(CreateCollection(c.put()), S_OK);
    return c;
}

Variant missing() {
    Variant v;
    v.vt = VT_ERROR;
    v.scode = DISP_E_PARAMNOTFOUND;
    return v;
}

// The key is passed as a string when given, otherwise as the omitted value. Before and after are
// always omitted, so the item goes to the end. ASSERT_EQ in a void helper ends only the helper,
// not the calling test.
void add(ICollection* c, Variant item, const char16_t* key = nullptr) {
    Variant k = key ? Variant::str(key) : missing();
    Variant none = missing();
    ASSERT_EQ(c->Add(&item, &k, &none, &none), S_OK);
}

// n starts at -1, so a failing call that leaves it untouched shows up as a wrong count.
LONG count(ICollection* c) {
    LONG n = -1;
    EXPECT_EQ(c->Count(&n), S_OK);
    return n;
}

// The items' I4 values in order.
std::vector<LONG> values(ICollection* c) {
    // Positions start at 1, count() is asked again on each pass, and -999 marks an item that is
    // not VT_I4.
    std::vector<LONG> out;
    for (LONG i = 1; i <= count(c); ++i) {
        Variant idx = Variant::i4(i), v;
        EXPECT_EQ(c->Item(&idx, v.put()), S_OK);
        out.push_back(v.vt == VT_I4 ? v.lVal : -999);
    }
    return out;
}

TEST(Collection, StartsEmpty) {
    auto c = make_collection();
    EXPECT_EQ(count(c.get()), 0);
    ComPtr<IDispatch> disp;
    EXPECT_EQ(c.as(disp), S_OK);
    EXPECT_EQ(CreateCollection(nullptr), E_POINTER);
}

// A position may be given as I2, UI1 or a by-reference I4 as well as I4, and each is read as a
// 1-based index.
TEST(Collection, ByPositionAndByKey) {
    auto c = make_collection();
    add(c.get(), Variant::str(u"buffer"), u"disp_string1");
    add(c.get(), Variant::i4(125), u"slen1");
    add(c.get(), Variant::r4(1.5f));  // no key
    EXPECT_EQ(count(c.get()), 3);

    Variant byKey = Variant::str(u"slen1"), out;
    ASSERT_EQ(c->Item(&byKey, out.put()), S_OK);
    EXPECT_EQ(out.vt, VT_I4);
    EXPECT_EQ(out.lVal, 125);

    Variant upper = Variant::str(u"SLEN1");  // keys compare without letter case
    ASSERT_EQ(c->Item(&upper, out.put()), S_OK);
    EXPECT_EQ(out.lVal, 125);

    Variant first = Variant::i2(1);
    ASSERT_EQ(c->Item(&first, out.put()), S_OK);
    EXPECT_EQ(out.vt, VT_BSTR);
    EXPECT_EQ(Bstr::copy(out.bstrVal).view(), u"buffer");

    Variant third = Variant::ui1(3);
    ASSERT_EQ(c->Item(&third, out.put()), S_OK);
    EXPECT_EQ(out.vt, VT_R4);

    LONG pos = 2;  // a by-reference index
    Variant ref;
    ref.vt = VT_BYREF | VT_I4;
    ref.plVal = &pos;
    ASSERT_EQ(c->Item(&ref, out.put()), S_OK);
    EXPECT_EQ(out.lVal, 125);
}

// Each row builds its index through a function, so every run gets a fresh Variant.
struct BadIndexCase {
    const char* name;
    std::function<Variant()> index;
    HRESULT expected;
};
inline void PrintTo(const BadIndexCase& c, std::ostream* os) { *os << c.name; }

class CollectionBadIndex : public ::testing::TestWithParam<BadIndexCase> {};

// A failing Item must leave out empty even though it held an I4 before. The same index must make
// Remove fail with the same code, and both items must stay.
TEST_P(CollectionBadIndex, ItemAndRemoveRefuse) {
    auto c = make_collection();
    add(c.get(), Variant::i4(1), u"one");
    add(c.get(), Variant::i4(2), u"two");
    Variant idx = GetParam().index(), out = Variant::i4(5);
    EXPECT_EQ(c->Item(&idx, out.put()), GetParam().expected);
    EXPECT_EQ(out.vt, VT_EMPTY);
    EXPECT_EQ(c->Remove(&idx), GetParam().expected);
    EXPECT_EQ(count(c.get()), 2);
}

// Positions outside 1..2 and unknown or empty keys give DISP_E_BADINDEX. An index that is neither
// an integer nor a string, such as a real, null or empty, gives DISP_E_TYPEMISMATCH.
INSTANTIATE_TEST_SUITE_P(Table, CollectionBadIndex,
                         ::testing::Values(BadIndexCase{"zero", [] { return Variant::i4(0); }, DISP_E_BADINDEX},
                                           BadIndexCase{"past_end", [] { return Variant::i2(3); }, DISP_E_BADINDEX},
                                           BadIndexCase{"negative", [] { return Variant::i4(-1); }, DISP_E_BADINDEX},
                                           BadIndexCase{"unknown_key", [] { return Variant::str(u"three"); },
                                                        DISP_E_BADINDEX},
                                           BadIndexCase{"empty_key", [] { return Variant::str(u""); }, DISP_E_BADINDEX},
                                           BadIndexCase{"real", [] { return Variant::r8(1.0); }, DISP_E_TYPEMISMATCH},
                                           BadIndexCase{"null", [] { return Variant::null(); }, DISP_E_TYPEMISMATCH},
                                           BadIndexCase{"empty", [] { return Variant(); }, DISP_E_TYPEMISMATCH}),
                         [](const auto& info) { return std::string(info.param.name); });

// Keys compare without letter case, so NAME clashes with name and is refused with E_INVALIDARG. A
// non-string key is a type mismatch.
TEST(Collection, DuplicateKeyIsRefused) {
    auto c = make_collection();
    add(c.get(), Variant::i4(1), u"name");
    Variant item = Variant::i4(2), key = Variant::str(u"NAME"), none;
    EXPECT_EQ(c->Add(&item, &key, &none, &none), E_INVALIDARG);
    EXPECT_EQ(count(c.get()), 1);
    Variant notString = Variant::i4(4);
    EXPECT_EQ(c->Add(&item, &notString, &none, &none), DISP_E_TYPEMISMATCH);
}

TEST(Collection, BeforeAndAfter) {
    auto c = make_collection();
    add(c.get(), Variant::i4(10), u"a");
    add(c.get(), Variant::i4(30), u"c");
    // Here none is a default empty Variant rather than missing(), and Add treats it as omitted
    // too.
    Variant item = Variant::i4(20), none, before = Variant::i4(2);
    // Trace: before position 2 in [10,30] puts 20 between them, before 1 puts 0 in front, after
    // key c appends 40, and after position 2 in [0,10,20,30,40] puts 15 right after 10.
    ASSERT_EQ(c->Add(&item, &none, &before, &none), S_OK);
    EXPECT_EQ(values(c.get()), (std::vector<LONG>{10, 20, 30}));
    Variant front = Variant::i4(0), first = Variant::i4(1);
    ASSERT_EQ(c->Add(&front, &none, &first, &none), S_OK);
    EXPECT_EQ(values(c.get()), (std::vector<LONG>{0, 10, 20, 30}));
    Variant last = Variant::i4(40), afterKey = Variant::str(u"c");
    ASSERT_EQ(c->Add(&last, &none, &none, &afterKey), S_OK);
    EXPECT_EQ(values(c.get()), (std::vector<LONG>{0, 10, 20, 30, 40}));
    Variant mid = Variant::i4(15), afterPos = Variant::i2(2);
    ASSERT_EQ(c->Add(&mid, &none, &none, &afterPos), S_OK);
    EXPECT_EQ(values(c.get()), (std::vector<LONG>{0, 10, 15, 20, 30, 40}));

    // Giving both before and after is E_INVALIDARG. Position 7 with six items, or an unknown key,
    // is DISP_E_BADINDEX. None of these adds an item, as the count of 6 shows.
    Variant bad = Variant::i4(99), pos = Variant::i4(1);
    EXPECT_EQ(c->Add(&bad, &none, &pos, &pos), E_INVALIDARG);  // both
    Variant outOfRange = Variant::i4(7);
    EXPECT_EQ(c->Add(&bad, &none, &outOfRange, &none), DISP_E_BADINDEX);
    Variant unknownKey = Variant::str(u"zz");
    EXPECT_EQ(c->Add(&bad, &none, &none, &unknownKey), DISP_E_BADINDEX);
    EXPECT_EQ(count(c.get()), 6);
    EXPECT_EQ(c->Add(&bad, nullptr, nullptr, nullptr), S_OK);  // left-out arguments
    EXPECT_EQ(count(c.get()), 7);
}

// Removal by key ignores letter case. Removal shifts later items down, so position 1 then holds
// the value 1, and a removed key can be used again.
TEST(Collection, Remove) {
    auto c = make_collection();
    add(c.get(), Variant::i4(1), u"a");
    add(c.get(), Variant::i4(2), u"b");
    add(c.get(), Variant::i4(3), u"c");
    Variant byKey = Variant::str(u"B");
    ASSERT_EQ(c->Remove(&byKey), S_OK);
    EXPECT_EQ(values(c.get()), (std::vector<LONG>{1, 3}));
    Variant byPos = Variant::i4(1);
    ASSERT_EQ(c->Remove(&byPos), S_OK);
    EXPECT_EQ(values(c.get()), (std::vector<LONG>{3}));
    Variant key = Variant::str(u"b");  // the key is free again
    Variant item = Variant::i4(4), none;
    EXPECT_EQ(c->Add(&item, &key, &none, &none), S_OK);
}

// Items added by reference keep pointing at the caller's storage. Item hands back the same
// pointer, and writes through it reach the local. Neither clearing the added Variant nor releasing
// the collection frees the locals or the array.
TEST(Collection, ByReferenceItemsStayByReference) {
    LONG slen = 125;
    float value = 1.0f;
    LONG ids[3] = {0, 0, 0};
    // The test owns the array and destroys it only after the collection is gone.
    SAFEARRAY* varId = SafeArrayCreateVector(VT_I4, 0, 3);
    auto c = make_collection();
    {
        Variant r1, r2, r3;
        r1.vt = VT_BYREF | VT_I4;
        r1.plVal = &slen;
        r2.vt = VT_BYREF | VT_R4;
        r2.pfltVal = &value;
        r3.vt = VT_BYREF | VT_ARRAY | VT_I4;
        r3.pparray = &varId;
        Variant none;
        Variant k1 = Variant::str(u"slen1"), k2 = Variant::str(u"value"), k3 = Variant::str(u"var_id");
        ASSERT_EQ(c->Add(&r1, &k1, &none, &none), S_OK);
        ASSERT_EQ(c->Add(&r2, &k2, &none, &none), S_OK);
        ASSERT_EQ(c->Add(&r3, &k3, &none, &none), S_OK);
        r1.put();  // clearing the caller's by-reference VARIANTs leaves the locals alone
    }
    Variant key = Variant::str(u"slen1"), out;
    ASSERT_EQ(c->Item(&key, out.put()), S_OK);
    ASSERT_EQ(out.vt, VT_BYREF | VT_I4);
    EXPECT_EQ(out.plVal, &slen);
    *out.plVal = 40;  // the host writes through the reference
    EXPECT_EQ(slen, 40);

    Variant k3 = Variant::str(u"var_id");
    ASSERT_EQ(c->Item(&k3, out.put()), S_OK);
    ASSERT_EQ(out.vt, VT_BYREF | VT_ARRAY | VT_I4);
    // Writing element 1 through the returned reference and then reading it from varId shows that
    // both name the same array.
    LONG i = 1, v = 7;
    SafeArrayPutElement(*out.pparray, &i, &v);
    SafeArrayGetElement(varId, &i, &ids[1]);
    EXPECT_EQ(ids[1], 7);
    c = nullptr;  // releasing the collection does not free the locals
    EXPECT_EQ(slen, 40);
    SafeArrayDestroy(varId);
}

// Adding obj gives the collection a second reference, and Item hands out a third. After put() on
// out and after Remove, only the test's reference is left. Items still held when the scope ends
// must be released with the collection, so no Counted object stays alive.
TEST(Collection, ReleasesWhatItHolds) {
    const int before = live_counted();
    {
        auto c = make_collection();
        auto obj = make_com<Counted>(1);
        add(c.get(), Variant::unknown(obj.get()), u"obj");
        EXPECT_EQ(obj->refCount(), 2u);
        Variant key = Variant::str(u"obj"), out;
        ASSERT_EQ(c->Item(&key, out.put()), S_OK);
        EXPECT_EQ(obj->refCount(), 3u);
        out.put();
        ASSERT_EQ(c->Remove(&key), S_OK);
        EXPECT_EQ(obj->refCount(), 1u);
        add(c.get(), Variant::unknown(obj.get()), u"again");
        add(c.get(), Variant::str(u"text"));
    }
    EXPECT_EQ(live_counted(), before);
}

}  // namespace
