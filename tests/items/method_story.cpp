#include "method_story.h"

std::string tag(std::string_view quoted, TextTags tags) {
    for (const auto& [start, word] : tags)
        if (quoted.starts_with(start)) return word;
    return std::string(quoted);
}

std::string first_text(std::string_view line) {
    const auto a = line.find('"');
    if (a == std::string_view::npos) return {};
    const auto b = line.find('"', a + 1);
    return std::string(line.substr(a + 1, b - a - 1));
}

std::string args(std::string_view line) {
    const auto a = line.find('(');
    return std::string(line.substr(a + 1, line.size() - a - 2));
}
