/*
 * Tests the per-thread error information set by SetErrorInfoText or raise_error and read by
 * GetErrorInfoText. read() fetches both texts into Bstr owners together with the return code.
 * Tests clear the state first or last, since it stays with the thread between tests.
 */
#include "platform/errorinfo.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

struct Texts {
    HRESULT hr;
    Bstr source, description;
};

Texts read() {
    Texts t;
    t.hr = GetErrorInfoText(t.source.put(), t.description.put());
    return t;
}

TEST(ErrorInfo, NoneSetAnswersFalseWithNullTexts) {
    ClearErrorInfo();
    // The outputs start as non-null values so the test can see them overwritten with null when
    // nothing is set.
    BSTR s = reinterpret_cast<BSTR>(1), d = reinterpret_cast<BSTR>(1);
    EXPECT_EQ(GetErrorInfoText(&s, &d), S_FALSE);
    EXPECT_EQ(s, nullptr);
    EXPECT_EQ(d, nullptr);
}

TEST(ErrorInfo, RoundTripAndReadingDoesNotClear) {
    ClearErrorInfo();
    ASSERT_EQ(SetErrorInfoText(u"Quorvane", u"Division by zero"), S_OK);
    for (int i = 0; i < 2; ++i) {
        Texts t = read();
        EXPECT_EQ(t.hr, S_OK);
        EXPECT_EQ(t.source.view(), u"Quorvane");
        EXPECT_EQ(t.description.view(), u"Division by zero");
    }
    EXPECT_EQ(GetErrorInfoText(nullptr, nullptr), S_OK);  // either out may be left out
    ClearErrorInfo();
    EXPECT_EQ(read().hr, S_FALSE);
}

TEST(ErrorInfo, NullAndEmptyTextsStayDistinct) {
    // A null source and an empty description come back distinct.
    ASSERT_EQ(SetErrorInfoText(nullptr, u""), S_OK);
    Texts t = read();
    EXPECT_EQ(t.hr, S_OK);
    EXPECT_TRUE(t.source.is_null());
    EXPECT_FALSE(t.description.is_null());
    EXPECT_EQ(t.description.length(), 0u);
    ClearErrorInfo();
}

TEST(ErrorInfo, RaiseErrorSetsAndReturnsTheCode) {
    ClearErrorInfo();
    // raise_error stores the texts and returns the given code, so a caller can return its result
    // directly. A second call replaces the first.
    const HRESULT overflow = hresult(0x800A0006u);
    EXPECT_EQ(raise_error(overflow, u"Quorvane", u"Overflow"), overflow);
    Texts t = read();
    EXPECT_EQ(t.source.view(), u"Quorvane");
    EXPECT_EQ(t.description.view(), u"Overflow");
    raise_error(E_FAIL, u"Other", u"Replaced");
    EXPECT_EQ(read().description.view(), u"Replaced");
    ClearErrorInfo();
}

// The worker sees nothing the main thread set, and what the worker sets does not reach the main
// thread's state.
TEST(ErrorInfo, IsPerThread) {
    ClearErrorInfo();
    SetErrorInfoText(u"main", u"main thread");
    Texts other;
    Texts otherAfter;
    std::thread th([&] {
        other = read();  // nothing set on this thread
        SetErrorInfoText(u"worker", u"worker thread");
        otherAfter = read();
    });
    th.join();
    EXPECT_EQ(other.hr, S_FALSE);
    EXPECT_EQ(otherAfter.source.view(), u"worker");
    Texts mine = read();
    EXPECT_EQ(mine.source.view(), u"main");
    EXPECT_EQ(mine.description.view(), u"main thread");
    ClearErrorInfo();
}

}  // namespace
