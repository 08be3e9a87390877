/*
 * Validates one UTF-16 text in three passes. characterProblem first scans the whole string for
 * allowed characters and CR LF pairs. textProblem then cuts the text at each '|' into language
 * parts, and japaneseProblem checks only the parts tagged "|kt|". Each step returns the message of
 * the first rule broken, and textProblem returns at once on any message, so later rules never see
 * a text that failed an earlier one. TextExceptions only changes which tags the cut accepts and
 * whether a tag may recur.
 */
#include "text_validator.h"

#include <vector>

namespace {

struct Part {
    std::u16string_view tag;  // "" for the English part
    std::u16string_view text;
};

// A tag is '|', two lowercase ASCII letters, then '|'. The bound check keeps s[i + 3] inside the
// string, so a "|fr" at the very end is no tag.
bool isTagAt(std::u16string_view s, std::size_t i) {
    return i + 4 <= s.size() && s[i] == u'|' && s[i + 3] == u'|' && s[i + 1] >= u'a' && s[i + 1] <= u'z' &&
           s[i + 2] >= u'a' && s[i + 2] <= u'z';
}

// substr clips at the end of the string, so a '|' within the last three characters compares short
// and matches neither tag.
bool isNumericTagAt(std::u16string_view s, std::size_t i) {
    return s.substr(i, 4) == u"|049" || s.substr(i, 4) == u"|033";
}

// Capitals are A to Z and Latin-1 U+00C0 to U+00DE without U+00D7, so the É in "Ésa" counts as a
// capital.
bool isCapital(char16_t c) { return (c >= u'A' && c <= u'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7); }

std::optional<std::string> characterProblem(std::u16string_view s) {
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char16_t c = s[i];
        // CR is handled before the range check below, which would reject it, and a CR LF pair is
        // skipped as one step.
        if (c == u'\r') {
            if (i + 1 == s.size() || s[i + 1] != u'\n') return "carriage return without line feed";
            ++i;
        } else if (c == u'\n') {
            return "line feed without carriage return";
        } else if (c < 0x20 || (c >= 0x7F && c < 0xA0) || (c > 0xFF && c != 0x2019)) {
            return "character outside the allowed range";
        }
    }
    return std::nullopt;
}

std::optional<std::string> japaneseProblem(std::u16string_view s) {
    bool inRun = false;
    int runs = 0;
    for (std::size_t i = 0; i < s.size();) {
        // ".b." is tested before ".e.", and both markers consume three characters, so their dots
        // never count as text. Runs are counted when opened, so five runs fail only once the scan
        // ends.
        if (s.substr(i, 3) == u".b.") {
            if (inRun) return "Latin run opened inside a Latin run";
            inRun = true;
            ++runs;
            i += 3;
        } else if (s.substr(i, 3) == u".e.") {
            if (!inRun) return "Latin run closed but not opened";
            inRun = false;
            i += 3;
        } else {
            if (!inRun && isCapital(s[i])) return "capital letter outside a Latin run in a Japanese part";
            ++i;
        }
    }
    // An unclosed run is reported before the run count is checked.
    if (inRun) return "Latin run not closed";
    if (runs > 4) return "more than four Latin runs in one part";
    return std::nullopt;
}

}  // namespace

std::optional<std::string> textProblem(std::u16string_view text, TextExceptions allowed) {
    if (auto p = characterProblem(text)) return p;

    // Cut the text at its tags.
    std::vector<Part> parts{{u"", {}}};
    std::size_t start = 0;
    bool numeric = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != u'|') continue;
        // Every '|' must start a tag. "|FR|" and "|fr Oui" open no tag at all, while "|en|" has
        // the shape of a tag but is unknown.
        if (isTagAt(text, i)) {
            const auto tag = text.substr(i, 4);
            if (tag != u"|fr|" && tag != u"|de|" && tag != u"|kt|") return "unknown language tag";
        } else if (allowed.numericTags && isNumericTagAt(text, i)) {
            numeric = true;
        } else {
            return "'|' that opens no tag";
        }
        // Closes the running part at the tag and opens the next one with the tag's four
        // characters. i += 3 plus the loop's ++i lands just past the tag, so in "Yes|fr||de|Ja"
        // the French part comes out empty.
        parts.back().text = text.substr(start, i - start);
        parts.push_back({text.substr(i, 4), {}});
        start = i + 4;
        i += 3;
    }
    parts.back().text = text.substr(start);

    // A text with no tag, even "", passes without any part checks.
    if (parts.size() == 1) return std::nullopt;
    if (parts.front().text.empty()) return "empty English part before a tag";
    for (const Part& p : parts)
        if (p.text.empty()) return "empty language part";

    // Numeric texts skip the order and Japanese checks and must be exactly English, "|049",
    // "|033".
    if (numeric) {
        if (parts.size() != 3 || parts[1].tag != u"|049" || parts[2].tag != u"|033")
            return "numeric tags other than one \"|049\" part followed by one \"|033\" part";
        return std::nullopt;
    }

    int first[3] = {-1, -1, -1};  // fr, de, kt
    for (std::size_t k = 1; k < parts.size(); ++k) {
        const int lang = parts[k].tag == u"|fr|" ? 0 : parts[k].tag == u"|de|" ? 1 : 2;
        // first holds the index of each language's first part, and -1 while that language is
        // unseen. With repeats allowed, a repeated part must directly follow a part with the same
        // tag.
        if (first[lang] >= 0) {
            if (!allowed.repeatedTags) return "language tag repeated";
            if (parts[k - 1].tag != parts[k].tag) return "parts of one language not together";
        } else {
            first[lang] = static_cast<int>(k);
        }
        // Once a kt part is seen, any later fr or de part is rejected, but further kt parts may
        // follow.
        if (lang != 2 && first[2] >= 0) return "language part after the Japanese part";
        if (lang == 2)
            if (auto p = japaneseProblem(parts[k].text)) return p;
    }
    // The French-before-German rule applies only when all three languages are present, so "No
    // |de|Nein|fr|Non" passes.
    if (first[0] >= 0 && first[1] >= 0 && first[2] >= 0 && first[1] < first[0])
        return "German before French in a text with a Japanese part";
    return std::nullopt;
}
