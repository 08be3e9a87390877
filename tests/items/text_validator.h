// Checks a user-visible text against the structure of the multilingual text form:
// the English part, then parts opened by "|fr|", "|de|" or "|kt|"; no empty part; the
// Japanese part last; French before German where all three are present; in Japanese
// parts balanced Latin runs (".b." ... ".e.", not nested, four at most) and no capital
// letter outside them; characters of Latin-1 and U+2019, line breaks as CR LF.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The exceptions that a few texts are allowed.
struct TextExceptions {
    // German and French opened by "|049" and "|033" in place of the tags (a few helps).
    bool numericTags = false;
    // A language in several parts with the same tag, the parts of one language together
    // (option lists of method prompts).
    bool repeatedTags = false;
};

// The first rule the text breaks, or nothing for a well-formed text.
std::optional<std::string> textProblem(std::u16string_view text, TextExceptions allowed = {});
