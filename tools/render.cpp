/*
 * Renders a description tree as text for a person or as JSON. to_text first tries line on the
 * whole tree, which gives one line for a scalar, or for a list or fields whose entries are all
 * scalars and whose bracketed form fits kLineWidth. Otherwise block writes one line per entry and
 * recurses two spaces deeper for each entry that does not fit. to_json maps each variant
 * alternative onto an ordered JSON value. check_output keeps the first write failure of standard
 * output and throws it again on every later call while the stream stays bad.
 */
#include "tools/render.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <optional>

#include "tools/package.h"

namespace ddhost {
namespace {

using refhost::Tree;

// The limit includes the brackets: fits checks the string only after they are added.
constexpr std::size_t kLineWidth = 72;  // widest part written on one line

// Only the double quote, the backslash and bytes below 0x20 are escaped; bytes 0x80 and above pass
// through unchanged, so UTF-8 text stays readable.
std::string quote(std::string_view s) {
    std::string q;
    q.reserve(s.size() + 2);
    q += '"';
    while (!s.empty()) {
        // The plain run up to the next character that needs an escape, in one piece.
        const auto plain = std::find_if(
            s.begin(), s.end(), [](char c) { return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20; });
        q.append(s.begin(), plain);
        s.remove_prefix(static_cast<std::size_t>(plain - s.begin()));
        if (s.empty()) break;
        const char c = s.front();
        s.remove_prefix(1);
        switch (c) {
            case '"':
                q += "\\\"";
                break;
            case '\\':
                q += "\\\\";
                break;
            case '\n':
                q += "\\n";
                break;
            case '\r':
                q += "\\r";
                break;
            case '\t':
                q += "\\t";
                break;
            default: {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                q += buf;
            }
        }
    }
    q += '"';
    return q;
}

std::string real(double d) {
    char buf[32];
    // to_chars writes the shortest form that reads back as the same double: 1.5 gives "1.5", 1e20
    // gives "1e+20", and 2.0 gives "2", which the next line turns into "2.0".
    std::string s(buf, std::to_chars(buf, buf + sizeof buf, d).ptr);
    if (s.find_first_of(".en") == std::string::npos) s += ".0";  // 1.0, not 1; inf and nan stay
    return s;
}

// Lists and fields are the parts; every other alternative is a scalar, for which line always
// returns a value.
bool is_part(const Tree& t) {
    return std::holds_alternative<Tree::List>(t.value) || std::holds_alternative<Tree::Fields>(t.value);
}

// The one-line form: of a scalar, or of a part whose entries are all scalars and that fits a line.
std::optional<std::string> line(const Tree& t) {
    struct Visit {
        std::optional<std::string> operator()(std::monostate) { return "(null)"; }
        std::optional<std::string> operator()(bool b) { return b ? "true" : "false"; }
        std::optional<std::string> operator()(std::int64_t i) { return std::to_string(i); }
        std::optional<std::string> operator()(double d) { return real(d); }
        std::optional<std::string> operator()(const refhost::Word& w) { return w.text; }
        std::optional<std::string> operator()(const std::string& s) { return quote(s); }
        std::optional<std::string> operator()(const Tree::List& l) {
            std::string s;
            for (const Tree& e : l) {
                if (is_part(e)) return std::nullopt;
                // e is a scalar here, so line(e) always holds a value.
                s += (s.empty() ? "" : ", ") + *line(e);
                // The +2 reserves room for the brackets, so a long list stops early: 71 characters
                // of entries give 73 > 72 and no line.
                if (s.size() + 2 > kLineWidth) return std::nullopt;  // too wide already
            }
            return fits("[" + s + "]");
        }
        std::optional<std::string> operator()(const Tree::Fields& f) {
            std::string s;
            for (const auto& [key, value] : f) {
                if (is_part(value)) return std::nullopt;
                s += (s.empty() ? "" : ", ") + key + ": " + *line(value);
                if (s.size() + 2 > kLineWidth) return std::nullopt;  // too wide already
            }
            return fits("{" + s + "}");
        }
        static std::optional<std::string> fits(std::string s) {
            if (s.size() > kLineWidth) return std::nullopt;
            return s;
        }
    };
    return std::visit(Visit{}, t.value);
}

// A part that does not fit one line, its entries at `indent`.
void block(std::string& out, const Tree& t, std::size_t indent) {
    const std::string pad(indent, ' ');
    if (const auto* fields = std::get_if<Tree::Fields>(&t.value)) {
        for (const auto& [key, value] : *fields) {
            if (auto s = line(value)) {
                out += pad + key + ": " + *s + "\n";
            } else {
                out += pad + key + ":\n";
                block(out, value, indent + 2);
            }
        }
        return;
    }
    for (const Tree& entry : std::get<Tree::List>(t.value)) {
        if (auto s = line(entry)) {
            out += pad + "- " + *s + "\n";
        } else {
            // A nested part is never empty, because an empty one renders as [] or {} on one line.
            // So block writes at least one line, at indent + 2 spaces. The last two of those
            // spaces become "- ". For example, fields a: 1, b: 2 inside a top-level list print as
            // "- a: 1" and "  b: 2".
            std::size_t first = out.size() + indent;  // the entry's first line starts "- "
            block(out, entry, indent + 2);
            out.replace(first, 2, "- ");
        }
    }
}

}  // namespace

std::string to_text(const Tree& tree) {
    if (auto s = line(tree)) return *s + "\n";
    std::string out;
    block(out, tree, 0);
    return out;
}

void check_output(bool flush) {
    // Being static, the message of the first failure is kept across calls, so later calls report
    // the original error even after errno has changed.
    static std::string failure;  // the first, with the error of the write that failed
    if (flush && std::cout) {
        // errno is cleared so that only an error set by this flush is named; if the flush sets
        // none, the message has no error text.
        errno = 0;
        std::cout.flush();
    }
    if (std::cout) return;
    if (failure.empty()) {
        const int error = errno;
        failure = "cannot write to standard output" + (error ? ": " + std::string(std::strerror(error)) : "");
    }
    throw Failure(failure);
}

nlohmann::ordered_json to_json(const Tree& tree) {
    struct Visit {
        nlohmann::ordered_json operator()(std::monostate) { return nullptr; }
        nlohmann::ordered_json operator()(bool b) { return b; }
        nlohmann::ordered_json operator()(std::int64_t i) { return i; }
        nlohmann::ordered_json operator()(double d) { return d; }
        nlohmann::ordered_json operator()(const refhost::Word& w) { return w.text; }
        nlohmann::ordered_json operator()(const std::string& s) { return s; }
        nlohmann::ordered_json operator()(const Tree::List& l) {
            auto a = nlohmann::ordered_json::array();
            for (const Tree& e : l) a.push_back(to_json(e));
            return a;
        }
        nlohmann::ordered_json operator()(const Tree::Fields& f) {
            auto o = nlohmann::ordered_json::object();
            // ordered_json keeps insertion order, so the JSON object lists the fields in the
            // tree's order.
            for (const auto& [key, value] : f) o[key] = to_json(value);
            return o;
        }
    };
    return std::visit(Visit{}, tree.value);
}

}  // namespace ddhost
