// A plain description of what the package has set on host objects, for tools to print:
// a tree of scalars, texts, lists and named fields, free of any output format.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "refhost/host.h"

namespace refhost {

// The word for each item kind, by kind number.
inline constexpr std::array<std::string_view, kItemKindCount> kKindWords{
    "variable", "command",          "menu",          "edit-display",
    "method",   "refresh-relation", "unit-relation", "write-as-one-relation",
    "array",    "collection",
};

// A name or code word ("variable", "read"), as opposed to a text the package passed.
struct Word {
    std::string text;
};

struct Field;
struct Tree {
    using List = std::vector<Tree>;
    using Fields = std::vector<Field>;
    // Nothing, a Boolean, an integer, a real, a word, a text (UTF-8), a list, named fields.
    std::variant<std::monostate, bool, std::int64_t, double, Word, std::string, List, Fields> value;

    bool empty() const;  // nothing, or a list or fields without entries
};
struct Field {
    std::string key;
    Tree value;
};

// An item's attributes: its item reference, then every property the package wrote on it and
// every part of it that holds something, parts described in full (entries and lists in the
// order the host keeps them), other items that it refers to by their reference.
Tree describe(const Item& item);

// A value as the host holds it: nothing, a scalar, or a list for an array.
Tree describe(const VARIANT& value);

}  // namespace refhost
