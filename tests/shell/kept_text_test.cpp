/*
 * Tests keptText and InText. keptText answers a stored BSTR for a text, or null when none is
 * stored. InText passes a text as a BSTR and uses the stored one when there is one. The checks
 * cover reuse only for the same length and content, strings read from the host passing through
 * unchanged, threads agreeing on one string per text, and texts past the table's capacity still
 * passing exactly.
 */
#include "shell/kept_text.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

using shell::InText;
using shell::keptText;

// Views a BSTR by SysStringLen, so checks see its full length instead of stopping at a NUL.
std::u16string_view viewOf(BSTR s) { return {s, SysStringLen(s)}; }

constexpr std::u16string_view kLabel = u"Mass Flow|fr|Débit massique|de|Massedurchfluss";
constexpr std::u16string_view kEmpty = u"";

TEST(KeptText, TheSameTextGetsTheSameString) {
    // A full text, the empty text and its first 9 units, each checked for a stable, exact,
    // NUL-terminated string.
    for (std::u16string_view text : {kLabel, kEmpty, kLabel.substr(0, 9)}) {
        SCOPED_TRACE(std::string(text.begin(), text.end()));
        const BSTR first = keptText(text);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(keptText(text), first);
        EXPECT_EQ(viewOf(first), text);
        EXPECT_EQ(first[text.size()], u'\0');
        EXPECT_EQ(InText(text).get(), first);
    }
}

TEST(KeptText, TextsOfOneAddressButOtherLengthsAreKeptApart) {
    const BSTR whole = keptText(kLabel);
    // The first 4 units start at kLabel's address but must get their own string, "Mass".
    const BSTR head = keptText(kLabel.substr(0, 4));
    ASSERT_NE(whole, nullptr);
    ASSERT_NE(head, nullptr);
    EXPECT_NE(whole, head);
    EXPECT_EQ(viewOf(head), u"Mass");
}

// A buffer used again with other content is never given the string kept for its first.
TEST(KeptText, OtherContentAtAReusedAddressGetsItsOwnString) {
    std::u16string buffer = u"first content";
    const std::u16string_view text(buffer);
    const BSTR kept = keptText(text);
    ASSERT_NE(kept, nullptr);
    // Replaces the first 6 units, "first ", with "second", so the same view now reads
    // "secondcontent".
    buffer.replace(0, 6, u"second");
    // The stored string no longer matches this content, so nothing is answered for the view.
    EXPECT_EQ(keptText(text), nullptr);
    const InText passed(text);
    EXPECT_NE(passed.get(), kept);
    EXPECT_EQ(passed.view(), u"secondcontent");
    // The earlier string keeps its own content.
    EXPECT_EQ(viewOf(kept), u"first content");
}

TEST(KeptText, AReadTextIsPassedAsItsOwnString) {
    Bstr read(u"read now");
    const BSTR own = read.get();
    // read takes the Bstr and passes that same string; an empty Bstr passes as null.
    const InText passed = InText::read(std::move(read));
    EXPECT_EQ(passed.get(), own);
    EXPECT_EQ(InText::read(Bstr()).get(), nullptr);
}

// A thread may find a text still being kept by another and pass a string of its own; once
// kept, every thread gets the one string.
TEST(KeptText, ThreadsAgreeOnTheStringOfEachText) {
    std::vector<std::u16string> texts;
    for (int i = 0; i < 200; ++i)
        texts.push_back(u"shared text " + std::u16string(1, char16_t(u'A' + i % 26)) + char16_t(i));
    constexpr int kThreads = 8;
    std::vector<std::vector<BSTR>> seen(kThreads, std::vector<BSTR>(texts.size()));
    std::vector<int> conflicts(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int round = 0; round < 50; ++round)
                for (std::size_t i = 0; i < texts.size(); ++i) {
                    // InText must give the exact text every time, whether or not a stored string
                    // was ready yet.
                    const InText passed(texts[i]);
                    if (passed.view() != texts[i]) ++conflicts[t];
                    const BSTR s = keptText(texts[i]);
                    // Null means the text isn't stored yet; only stored answers have to stay the
                    // same.
                    if (!s) continue;
                    if (seen[t][i] && seen[t][i] != s) ++conflicts[t];
                    seen[t][i] = s;
                }
        });
    }
    for (auto& thread : threads) thread.join();
    for (int t = 0; t < kThreads; ++t) EXPECT_EQ(conflicts[t], 0);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const BSTR kept = keptText(texts[i]);
        ASSERT_NE(kept, nullptr);
        EXPECT_EQ(viewOf(kept), texts[i]);
        // Each thread either never saw a stored string for a text or saw the one that remains.
        for (int t = 0; t < kThreads; ++t) EXPECT_TRUE(seen[t][i] == nullptr || seen[t][i] == kept);
    }
}

// Past what the table keeps, every text still goes as a string of its exact content. Last:
// it fills the table of this process.
TEST(KeptText, ManyAndLongTextsStayExact) {
    std::vector<std::u16string> texts;
    // 20000 short texts made distinct by their last unit, plus one of 100000 units that is never
    // stored.
    for (int i = 0; i < 20000; ++i) texts.push_back(u"text " + std::u16string(std::size_t(i % 7), u'x') + char16_t(i));
    texts.push_back(std::u16string(100000, u'L'));
    std::size_t kept = 0;
    for (int round = 0; round < 2; ++round) {
        for (const std::u16string& text : texts) {
            const InText passed(text);
            ASSERT_EQ(passed.view(), text);
            if (const BSTR s = keptText(text)) {
                ++kept;
                EXPECT_EQ(viewOf(s), text);
                // When a text is stored, InText passes that same string.
                EXPECT_EQ(passed.get(), s);
            }
        }
    }
    EXPECT_GT(kept, 0u);
    EXPECT_EQ(keptText(texts.back()), nullptr);
}

}  // namespace
