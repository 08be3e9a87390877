// Printing a description tree: as indented text for a person, or as JSON.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "refhost/describe.h"

namespace ddhost {

// One "key: value" line per field and "- value" per list entry, parts indented below their key;
// short flat parts on one line. Texts are quoted, null is "(null)".
std::string to_text(const refhost::Tree& tree);

// Fields as objects (in their order), lists as arrays, words and texts as strings.
nlohmann::ordered_json to_json(const refhost::Tree& tree);

// Standard output failed: a Failure naming the error of the write that failed first (check
// right after writing). Flushes first where asked.
void check_output(bool flush = false);

}  // namespace ddhost
