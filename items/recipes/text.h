// User-visible texts.
//
// A text is one UTF-16 string that holds all of its languages: the English text, then
// parts opened by "|fr|", "|de|" or "|kt|". Each text is written as the adjacent u""
// literals of its pieces, which the compiler joins; the package hands it to the host
// whole and never looks inside it. The empty text "" is a text like any other.
#pragma once

#include <string_view>

using Text = std::u16string_view;
