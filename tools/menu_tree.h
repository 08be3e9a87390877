// The device's menus as a host shows them: each menu computed from the package, its entries
// with their labels in one language, variables with their current value and unit.
#pragma once

#include <string>
#include <string_view>

#include "refhost/describe.h"

namespace ddhost {

// The part of a multilingual text in that language ("fr", "de", "kt"; the parts tagged "|033"
// and "|049" as French and German); the leading text for "en", for a language the text lacks
// and for a text without parts.
std::string in_language(std::string_view text, std::string_view language);

// Every text of the tree in that language.
void to_language(refhost::Tree& tree, std::string_view language);

// The tree below the menu of that name: fields "name", "kind", "label" and "entries". Each
// entry has "name" and "kind" ("none" for an empty reference), "label", "qualifiers" where it
// has any; a variable "value" (as stored) and, where it has them, "shown" (the value as a host
// shows it, refhost::shown_value) and "unit"; a menu its own "entries", or
// "shown_above": true when the tree showed it before. A Failure when there is no such menu.
// `name` as the user typed it.
refhost::Tree menu_tree(refhost::Host& host, std::string_view name, std::string_view language);

// An item of any kind of that name; null when there is none.
refhost::Item* any_item(refhost::Host& host, std::u16string_view name);

// Why no item of the kind has that name, for a Failure: "no menu named 'X'", or what the name
// names instead, "'X' is a command, not a menu". `name` as the user typed it, quoted escaped.
std::string not_of_kind(refhost::Host& host, LONG kind, std::string_view name);

// The tree as indented lines: the label, then the kind and name in brackets, and for a
// variable " = " and its value as shown and unit.
std::string menu_text(const refhost::Tree& tree);

}  // namespace ddhost
