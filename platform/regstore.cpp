/*
 * Keeps registration data in one text file whose path the host sets, and edits it as a tree.
 * RegTree holds keys and string values, compared ignoring ASCII case, along with the comment lines
 * read with them. to_text and from_text convert the tree to and from a header line, [key]
 * sections, name=value lines and ';' comments. Readers load the whole file on each call.
 * RegStoreUpdate runs an edit under a process mutex and an flock on the store's folder, reloads
 * the file under that lock, and writes only changed text, through a temporary that is renamed over
 * the file.
 */
#include "platform/regstore.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/errorinfo.h"

namespace {

constexpr std::u16string_view kSource = u"Platform";
// from_text requires the first line, after trimming, to equal this exactly; to_text writes it
// first.
constexpr std::string_view kHeader = "QUORVANE REGSTORE 1";

// Folds only ASCII letters; every other character compares by its code unit.
char16_t fold(char16_t c) { return (c >= u'A' && c <= u'Z') ? char16_t(c - u'A' + u'a') : c; }

// Transparent, so the maps can be searched with a u16string_view without building a string. "Foo"
// and "FOO" are the same key, and the map keeps the spelling inserted first.
struct CiLess {
    using is_transparent = void;
    bool operator()(std::u16string_view a, std::u16string_view b) const {
        std::size_t n = std::min(a.size(), b.size());
        for (std::size_t i = 0; i < n; ++i) {
            char16_t x = fold(a[i]), y = fold(b[i]);
            if (x != y) return x < y;
        }
        // On an equal prefix the shorter name sorts first: "ab" before "abc".
        return a.size() < b.size();
    }
};

bool is_high(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool is_low(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// A key or value name: no control characters, no unpaired surrogates.
bool valid_name(std::u16string_view s) {
    for (std::size_t i = 0; i < s.size(); ++i) {
        char16_t c = s[i];
        if (c < 0x20 || c == 0x7F) return false;
        if (is_high(c)) {
            // A high surrogate must be followed by a low one, and the pair is skipped as one
            // character; a low surrogate alone fails.
            if (i + 1 >= s.size() || !is_low(s[i + 1])) return false;
            ++i;
        } else if (is_low(c)) {
            return false;
        }
    }
    return true;
}

// Splits a key path; false for an empty segment, a bad name or a separator at either end.
bool split_path(std::u16string_view path, std::vector<std::u16string_view>& out) {
    // An empty path gives no segments and true, which means the root. Callers that need a real key
    // also reject an empty result. The segments are views into `path`, so `path` must outlive
    // `out`.
    out.clear();
    if (path.empty()) return true;
    std::size_t start = 0;
    while (true) {
        std::size_t sep = path.find(u'\\', start);
        std::u16string_view seg = path.substr(start, sep == std::u16string_view::npos ? path.npos : sep - start);
        // "A\\B" gives A and B; "A\\", "\\A" and "A\\\\B" each give an empty segment and fail.
        if (seg.empty() || !valid_name(seg)) return false;
        out.push_back(seg);
        if (sep == std::u16string_view::npos) return true;
        start = sep + 1;
    }
}

HRESULT bad_path(std::u16string_view path) {
    return raise_error(E_INVALIDARG, kSource, u"Invalid registration store key path \"" + std::u16string(path) + u"\"");
}

// ---------------------------------------------------------------------------
// Quoting for the file.
void append_utf8(std::string& out, std::u16string_view s) { out += to_utf8(s); }

std::string quote(std::u16string_view s) {
    std::string out = "\"";
    char buf[8];
    for (std::size_t i = 0; i < s.size(); ++i) {
        char16_t c = s[i];
        switch (c) {
            case u'\\':
                out += "\\\\";
                continue;
            case u'"':
                out += "\\\"";
                continue;
            case u'\n':
                out += "\\n";
                continue;
            case u'\r':
                out += "\\r";
                continue;
            case u'\t':
                out += "\\t";
                continue;
            default:
                break;
        }
        if (c < 0x20 || c == 0x7F || is_low(c) || (is_high(c) && (i + 1 >= s.size() || !is_low(s[i + 1])))) {
            std::snprintf(buf, sizeof buf, "\\u%04X", unsigned(c));
            out += buf;
        } else if (is_high(c)) {
            // Both halves of the pair go to to_utf8 together, so they become one four-byte
            // sequence.
            append_utf8(out, s.substr(i, 2));
            ++i;
        } else {
            append_utf8(out, s.substr(i, 1));
        }
    }
    out += '"';
    return out;
}

int hexval(char c) {
    return (c >= '0' && c <= '9')   ? c - '0'
           : (c >= 'a' && c <= 'f') ? c - 'a' + 10
           : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                    : -1;
}

// Reads a quoted string at line[pos] (which must be '"'); pos ends after the closing quote.
bool unquote(std::string_view line, std::size_t& pos, std::u16string& out, std::string& why) {
    out.clear();
    if (pos >= line.size() || line[pos] != '"') {
        why = "expected '\"'";
        return false;
    }
    ++pos;
    std::string raw;  // UTF-8 run between escapes
    auto flush = [&] {
        out += from_utf8(raw);
        raw.clear();
    };
    while (pos < line.size()) {
        char c = line[pos++];
        if (c == '"') {
            flush();
            return true;
        }
        if (c != '\\') {
            raw += c;
            continue;
        }
        // A backslash as the last character leaves the loop, and the result is "unterminated
        // string".
        if (pos >= line.size()) break;
        char e = line[pos++];
        switch (e) {
            case '\\':
                raw += '\\';
                break;
            case '"':
                raw += '"';
                break;
            case 'n':
                raw += '\n';
                break;
            case 'r':
                raw += '\r';
                break;
            case 't':
                raw += '\t';
                break;
            case 'u': {
                if (pos + 4 > line.size()) {
                    why = "incomplete \\u escape";
                    return false;
                }
                int v = 0;
                for (int k = 0; k < 4; ++k) {
                    int h = hexval(line[pos + k]);
                    if (h < 0) {
                        why = "bad \\u escape";
                        return false;
                    }
                    v = v * 16 + h;
                }
                pos += 4;
                flush();
                out += static_cast<char16_t>(v);
                break;
            }
            default:
                why = std::string("unknown escape \\") + e;
                return false;
        }
    }
    why = "unterminated string";
    return false;
}

// Strict UTF-8 check; the 1-based line of the first bad byte, or 0.
std::size_t bad_utf8_line(std::string_view s) {
    std::size_t line = 1;
    for (std::size_t i = 0; i < s.size();) {
        unsigned char b = static_cast<unsigned char>(s[i]);
        if (b == '\n') ++line;
        if (b < 0x80) {
            ++i;
            continue;
        }
        int need;
        unsigned char lo = 0x80, hi = 0xBF;
        if (b >= 0xC2 && b <= 0xDF)
            need = 1;
        else if (b >= 0xE0 && b <= 0xEF) {
            need = 2;
            if (b == 0xE0) lo = 0xA0;
            if (b == 0xED) hi = 0x9F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            need = 3;
            if (b == 0xF0) lo = 0x90;
            if (b == 0xF4) hi = 0x8F;
        } else {
            return line;
        }
        for (int k = 1; k <= need; ++k) {
            // A sequence cut short by the end of the text counts as bad on its line.
            if (i + k >= s.size()) return line;
            unsigned char c = static_cast<unsigned char>(s[i + k]);
            if (c < (k == 1 ? lo : 0x80) || c > (k == 1 ? hi : 0xBF)) return line;
        }
        i += need + 1;
    }
    return 0;
}

// Only spaces and tabs are cut in front; at the end a '\r' is cut too, so files with CRLF line
// ends parse.
std::string trim(std::string_view s) {
    std::size_t a = 0, b = s.size();
    while (a < b && (s[a] == ' ' || s[a] == '\t')) ++a;
    while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t' || s[b - 1] == '\r')) --b;
    return std::string(s.substr(a, b - a));
}

}  // namespace

// ---------------------------------------------------------------------------
struct RegTree::Node {
    // An empty name is the default value. Each name keeps the spelling it was first stored with.
    std::map<std::u16string, std::u16string, CiLess> values;  // name as written -> value
    std::map<std::u16string, std::unique_ptr<Node>, CiLess> children;
    // Comment lines of the file, as read: those above the key's section and those within it.
    // The root's `within` are the lines after the last section.
    std::vector<std::string> above, within;

    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    // Takes the subtree apart without recursing: a chain of keys may be as deep as the file is long.
    ~Node() {
        std::vector<std::unique_ptr<Node>> doomed;
        const auto detach = [&](Node& n) {
            for (auto& entry : n.children) doomed.push_back(std::move(entry.second));
            n.children.clear();
        };
        detach(*this);
        while (!doomed.empty()) {
            std::unique_ptr<Node> n = std::move(doomed.back());
            doomed.pop_back();
            detach(*n);
        }
    }

    std::unique_ptr<Node> clone() const {
        auto copy = std::make_unique<Node>();
        // Pairs of a source node and its empty copy, filled one at a time without recursion.
        std::vector<std::pair<const Node*, Node*>> todo{{this, copy.get()}};
        while (!todo.empty()) {
            auto [from, to] = todo.back();
            todo.pop_back();
            to->values = from->values;
            to->above = from->above;
            to->within = from->within;
            for (const auto& [name, child] : from->children) {
                Node* made = to->children.emplace(name, std::make_unique<Node>()).first->second.get();
                todo.emplace_back(child.get(), made);
            }
        }
        return copy;
    }
    // An empty path gives this node; any missing segment gives null.
    Node* find(const std::vector<std::u16string_view>& path) {
        Node* n = this;
        for (auto seg : path) {
            auto it = n->children.find(seg);
            if (it == n->children.end()) return nullptr;
            n = it->second.get();
        }
        return n;
    }
    // Creates the missing segments under the spelling given; existing keys that match ignoring
    // case are reused as they are spelled.
    Node* make(const std::vector<std::u16string_view>& path) {
        Node* n = this;
        for (auto seg : path) {
            auto it = n->children.find(seg);
            if (it == n->children.end()) it = n->children.emplace(std::u16string(seg), std::make_unique<Node>()).first;
            n = it->second.get();
        }
        return n;
    }
    // Depth first in name order, without recursing; the path is one string that grows and shrinks.
    void write(std::string& out) const {
        using Iter = decltype(children)::const_iterator;
        struct Level {
            Iter next, end;
            // After "A\\B" is written, its sibling C finds pathLength 1, cuts `path` back to "A"
            // and appends "\\C".
            std::size_t pathLength;  // of the path up to this level's parent
        };
        std::string path;
        std::vector<Level> stack{{children.begin(), children.end(), 0}};
        while (!stack.empty()) {
            Level& level = stack.back();
            if (level.next == level.end) {
                stack.pop_back();
                continue;
            }
            const auto& [name, child] = *level.next++;
            path.resize(level.pathLength);
            if (!path.empty()) path += '\\';
            append_utf8(path, name);
            // A key gets a section header if it has values, has no subkeys (so empty keys
            // survive), or has comments. A key with only subkeys is implied by their paths.
            if (!child->values.empty() || child->children.empty() || !child->above.empty() || !child->within.empty()) {
                out += '\n';
                for (const std::string& line : child->above) out += line + '\n';
                out += "[" + path + "]\n";
                for (const std::string& line : child->within) out += line + '\n';
                for (const auto& [vn, vv] : child->values)
                    out += (vn.empty() ? std::string("@") : quote(vn)) + "=" + quote(vv) + "\n";
            }
            // Pushed after the section is written, so the key's subkeys come next, before its
            // siblings.
            stack.push_back({child->children.begin(), child->children.end(), path.size()});
        }
        // The root's trailing comments go after a blank line, at the end of the file.
        if (!within.empty()) out += '\n';
        for (const std::string& line : within) out += line + '\n';
    }
};

RegTree::RegTree() : root_(std::make_unique<Node>()) {}
RegTree::~RegTree() = default;
RegTree::RegTree(const RegTree& o) : root_(o.root_->clone()) {}
RegTree& RegTree::operator=(const RegTree& o) {
    if (this != &o) root_ = o.root_->clone();
    return *this;
}
// The source is left with a fresh empty root, so it stays usable.
RegTree::RegTree(RegTree&& o) noexcept : root_(std::exchange(o.root_, std::make_unique<Node>())) {}
RegTree& RegTree::operator=(RegTree&& o) noexcept {
    // The source gets this tree's old root.
    std::swap(root_, o.root_);
    return *this;
}

// The key path must name at least one key, and any missing keys are created. A name already
// present in any case keeps its spelling and only the value changes.
HRESULT RegTree::set_value(std::u16string_view key, std::u16string_view name, std::u16string_view value) {
    std::vector<std::u16string_view> path;
    if (!split_path(key, path) || path.empty()) return bad_path(key);
    if (!valid_name(name))
        return raise_error(E_INVALIDARG, kSource,
                           u"Invalid registration store value name \"" + std::u16string(name) + u"\"");
    Node* n = root_->make(path);
    auto it = n->values.find(name);
    if (it != n->values.end())
        it->second = std::u16string(value);
    else
        n->values.emplace(std::u16string(name), std::u16string(value));
    return S_OK;
}

HRESULT RegTree::create_key(std::u16string_view key) {
    std::vector<std::u16string_view> path;
    // An empty path is accepted and creates nothing: it is the root.
    if (!split_path(key, path)) return bad_path(key);
    root_->make(path);
    return S_OK;
}

// The pointer stays valid only until the tree changes. An invalid path gives null, not an error.
const std::u16string* RegTree::get_value(std::u16string_view key, std::u16string_view name) const {
    std::vector<std::u16string_view> path;
    if (!split_path(key, path)) return nullptr;
    Node* n = root_->find(path);
    if (!n) return nullptr;
    auto it = n->values.find(name);
    return it == n->values.end() ? nullptr : &it->second;
}

bool RegTree::key_exists(std::u16string_view key) const {
    std::vector<std::u16string_view> path;
    return split_path(key, path) && root_->find(path) != nullptr;
}

bool RegTree::delete_tree(std::u16string_view key) {
    std::vector<std::u16string_view> path;
    if (!split_path(key, path) || path.empty()) return false;
    // chain[0] is the root and chain[k] is the key at depth k, so each step can reach the parent
    // to erase from.
    std::vector<Node*> chain{root_.get()};  // the key and every key above it
    for (auto seg : path) {
        auto it = chain.back()->children.find(seg);
        if (it == chain.back()->children.end()) return false;
        chain.push_back(it->second.get());
    }
    // Remove the key, then walk up removing keys left empty.
    for (std::size_t depth = path.size(); depth > 0; --depth) {
        Node* parent = chain[depth - 1];
        const Node* key = chain[depth];
        // The named key is always removed. Keys above it are removed only when left with no values
        // and no subkeys, even if they carry comments. For "A\\B\\C", where A holds only B and B
        // only C, all three go.
        if (depth != path.size() && (!key->values.empty() || !key->children.empty())) break;
        parent->children.erase(parent->children.find(path[depth - 1]));
    }
    return true;
}

// False when the path is invalid or the key or value is missing.
bool RegTree::delete_value(std::u16string_view key, std::u16string_view name) {
    std::vector<std::u16string_view> path;
    if (!split_path(key, path)) return false;
    Node* n = root_->find(path);
    if (!n) return false;
    auto it = n->values.find(name);
    if (it == n->values.end()) return false;
    n->values.erase(it);
    return true;
}

// Names in case-insensitive order, spelled as stored. An invalid or missing key gives an empty
// list.
std::vector<std::u16string> RegTree::subkeys(std::u16string_view key) const {
    std::vector<std::u16string> out;
    std::vector<std::u16string_view> path;
    if (!split_path(key, path)) return out;
    if (Node* n = root_->find(path))
        for (const auto& c : n->children) out.push_back(c.first);
    return out;
}

std::vector<RegValue> RegTree::values(std::u16string_view key) const {
    std::vector<RegValue> out;
    std::vector<std::u16string_view> path;
    if (!split_path(key, path)) return out;
    if (Node* n = root_->find(path))
        for (const auto& v : n->values) out.push_back({v.first, v.second});
    return out;
}

// Comments alone do not make a tree non-empty.
bool RegTree::empty() const { return root_->children.empty() && root_->values.empty(); }

std::string RegTree::to_text() const {
    std::string out(kHeader);
    out += '\n';
    root_->write(out);
    return out;
}

// The whole text is checked for UTF-8 first. The tree is built in `t`, and `out` is assigned only
// on success.
bool RegTree::from_text(std::string_view text, RegTree& out, std::string& why) {
    if (std::size_t line = bad_utf8_line(text)) {
        why = "line " + std::to_string(line) + ": not valid UTF-8";
        return false;
    }
    RegTree t;
    Node* current = nullptr;
    // Pending comments go above the next section, or into the current section's `within` when a
    // value line comes first. On writing, all of a section's `within` lines come right after its
    // header, before every value.
    std::vector<std::string> comments;  // not yet placed: above the next section or within this one
    bool header = false;
    std::size_t lineNo = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t eol = text.find('\n', pos);
        std::string_view raw = text.substr(pos, eol == std::string_view::npos ? text.npos : eol - pos);
        pos = eol == std::string_view::npos ? text.size() : eol + 1;
        ++lineNo;
        std::string line = trim(raw);
        auto fail = [&](const std::string& what) {
            why = "line " + std::to_string(lineNo) + ": " + what;
            return false;
        };
        if (!header) {
            // An empty or all-blank text is an empty tree without the header.
            if (line.empty() && lineNo == 1 && text.find_first_not_of(" \t\r\n") == std::string_view::npos) break;
            // Any other text, including a blank first line followed by content, must start with
            // the header.
            if (line != kHeader) return fail("expected the header \"" + std::string(kHeader) + "\"");
            header = true;
            continue;
        }
        if (line.empty()) continue;
        if (line[0] == ';') {
            comments.push_back(std::move(line));
            continue;
        }
        if (line[0] == '[') {
            if (line.back() != ']') return fail("section without closing ']'");
            // The bracket contents are used as the path as they stand, without unquoting.
            std::u16string keyPath = from_utf8(std::string_view(line).substr(1, line.size() - 2));
            std::vector<std::u16string_view> path;
            if (!split_path(keyPath, path) || path.empty()) return fail("invalid key path");
            // A section repeated later merges into the same key.
            current = t.root_->make(path);
            current->above.insert(current->above.end(), comments.begin(), comments.end());
            comments.clear();
            continue;
        }
        if (line[0] != '@' && line[0] != '"') return fail("expected [key] or \"name\"=\"value\"");
        if (!current) return fail("value outside any [key] section");
        current->within.insert(current->within.end(), comments.begin(), comments.end());
        comments.clear();
        std::u16string name, value;
        std::size_t p = 0;
        std::string err;
        // '@' is the default value's empty name.
        if (line[0] == '@') {
            p = 1;
        } else if (!unquote(line, p, name, err)) {
            return fail("value name: " + err);
        }
        if (!valid_name(name)) return fail("invalid value name");
        while (p < line.size() && (line[p] == ' ' || line[p] == '\t')) ++p;
        if (p >= line.size() || line[p] != '=') return fail("expected '=' after the value name");
        ++p;
        while (p < line.size() && (line[p] == ' ' || line[p] == '\t')) ++p;
        if (!unquote(line, p, value, err)) return fail("value: " + err);
        if (p != line.size()) return fail("unexpected text after the value");
        // A name repeated in one section: the later value wins, and the first spelling stays.
        auto it = current->values.find(name);
        if (it != current->values.end())
            it->second = std::move(value);
        else
            current->values.emplace(std::move(name), std::move(value));
    }
    // Comments after the last value or section belong to the root.
    t.root_->within = std::move(comments);
    out = std::move(t);
    return true;
}

// ---------------------------------------------------------------------------
// The store file.
namespace {

// These are allocated and never freed, so they stay usable from static destructors. path_mutex
// guards both the store path and the wait notice.
std::mutex& path_mutex() {
    static std::mutex* m = new std::mutex;
    return *m;
}
std::string& store_path() {
    static auto* p = new std::string;
    return *p;
}
std::mutex& update_mutex() {
    static std::mutex* m = new std::mutex;
    return *m;
}
std::function<void(const std::string&)>& wait_notice() {
    static auto* n = new std::function<void(const std::string&)>;
    return *n;
}

HRESULT store_error(HRESULT hr, const std::string& path, const std::string& what) {
    return raise_error(hr, kSource, from_utf8("Registration store \"" + escaped(path) + "\" " + what));
}

// The path is copied under the lock, then checked; a trailing '/' names a folder.
HRESULT current_path(std::string& path) {
    {
        std::lock_guard<std::mutex> lock(path_mutex());
        path = store_path();
    }
    if (path.empty())
        return raise_error(E_UNEXPECTED, kSource, u"No registration store: the host has not set its path");
    if (path.back() == '/')
        return store_error(REGDB_E_READREGDB, path, "cannot be read: the path names a folder, not a file");
    return S_OK;
}

// Whether this process may `how` (R_OK, W_OK or both) the file. Root passes access(2) whatever
// the mode; a file with none of those bits set is refused to root too.
bool permitted(const std::string& path, int how) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return false;
    if (((how & R_OK) && !(st.st_mode & 0444)) || ((how & W_OK) && !(st.st_mode & 0222))) return false;
    return ::faccessat(AT_FDCWD, path.c_str(), how, AT_EACCESS) == 0;
}

// The file a write is to replace: symbolic links followed, a dangling one to the file it names,
// so that the links stay.
HRESULT follow_links(std::string& path) {
    namespace fs = std::filesystem;
    fs::path p = path;
    for (int hops = 0;; ++hops) {
        std::error_code ec;
        // A missing path is not a link, so a dangling link ends at the file it names. Errors from
        // symlink_status are ignored.
        if (!fs::is_symlink(fs::symlink_status(p, ec))) break;
        if (hops == 40)
            return store_error(REGDB_E_WRITEREGDB, path, "cannot be written: too many levels of symbolic links");
        fs::path target = fs::read_symlink(p, ec);
        if (ec)
            return store_error(REGDB_E_WRITEREGDB, path, "cannot be written: its link cannot be read: " + ec.message());
        // A relative target is resolved against the link's own folder.
        p = target.is_absolute() ? target : p.parent_path() / target;
    }
    path = p.string();
    return S_OK;
}

// Reads the file; a missing file is an empty text with exists = false. Opened without blocking
// (a FIFO would wait for a writer) and checked to be a regular file before anything is read.
HRESULT read_file(const std::string& path, std::string& text, bool& exists) {
    text.clear();
    exists = false;
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return S_OK;
        return store_error(REGDB_E_READREGDB, path, std::string("cannot be read: ") + std::strerror(errno));
    }
    struct stat st {};
    // Only a regular file is read; a folder or device is an error, not an empty store.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return store_error(REGDB_E_READREGDB, path, "cannot be read: not a regular file");
    }
    char buf[65536];
    while (true) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            // A read interrupted by a signal is retried.
            if (errno == EINTR) continue;
            int e = errno;
            ::close(fd);
            return store_error(REGDB_E_READREGDB, path, std::string("cannot be read: ") + std::strerror(e));
        }
        if (n == 0) break;
        text.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    exists = true;
    return S_OK;
}

// `tree` changes only on success. The raw text is also returned, for comparison with what is
// written.
HRESULT load(const std::string& path, RegTree& tree, std::string& text, bool& exists) {
    HRESULT hr = read_file(path, text, exists);
    if (FAILED(hr)) return hr;
    std::string why;
    RegTree t;
    if (!RegTree::from_text(text, t, why)) return store_error(REGDB_E_READREGDB, path, "cannot be parsed: " + why);
    tree = std::move(t);
    return S_OK;
}

// The writer's named temporaries: ".<file>.tmp-XXXXXX", hidden, beside the file; <file> is cut
// short, at the start of a character, where the whole name would not fit in NAME_MAX bytes.
// Nothing is ever removed by such a name: a user may have chosen it.
std::string temporary_prefix(const std::filesystem::path& file) {
    std::string name = file.filename().string();
    // Room for the leading dot, ".tmp-" and six letters: 12 bytes fewer than NAME_MAX.
    constexpr std::size_t kRoom = NAME_MAX - std::string_view("..tmp-XXXXXX").size();
    if (name.size() > kRoom) {
        std::size_t cut = kRoom;
        while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
        name.resize(cut);
    }
    return "." + name + ".tmp-";
}

// The process's umask: from /proc, which reads it without changing it, else set and set back.
mode_t current_umask() {
    if (FILE* f = std::fopen("/proc/self/status", "re")) {
        char line[256];
        unsigned mask = 0;
        bool found = false;
        while (!found && std::fgets(line, sizeof line, f)) found = std::sscanf(line, "Umask: %o", &mask) == 1;
        std::fclose(f);
        if (found) return static_cast<mode_t>(mask);
    }
    // umask(2) can only be read by setting it, so this fallback briefly sets 022 for the whole
    // process before restoring the old value.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return mask;
}

// Gives the temporary the new content, and the mode and, where this process may give them, the
// owner and group of the file it replaces; a new file the mode the umask leaves of 0666. 0, or the
// errno of the failure.
int fill(int fd, const std::string& path, const std::string& text) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) {
        // Tries owner and group, then group alone. Failure of both is ignored.
        if (::fchown(fd, st.st_uid, st.st_gid) != 0 && ::fchown(fd, static_cast<uid_t>(-1), st.st_gid) != 0) {
            // neither is this process's to give: the new file has its own
        }
        ::fchmod(fd, st.st_mode & 07777);
    } else {
        ::fchmod(fd, 0666 & ~current_umask());
    }
    std::size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        done += static_cast<std::size_t>(n);
    }
    // Synced before the rename, so the new name never points at content not yet on disk.
    return ::fsync(fd) == 0 ? 0 : errno;
}

// Gives the unnamed file `fd` a name of the temporaries' form that no file has; false when it
// cannot have one (no /proc and no right to link by descriptor, no random bytes, among others).
bool link_unnamed(int fd, const std::string& prefix, std::string& name) {
    static constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        unsigned char bytes[6];
        // Six random bytes pick six of 62 letters. A short or failed read of random bytes ends all
        // tries.
        if (::getrandom(bytes, sizeof bytes, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof bytes)) break;
        name = prefix;
        for (unsigned char b : bytes) name += kLetters[b % kLetters.size()];
        // First links by the /proc path. Without /proc (ENOENT) it tries AT_EMPTY_PATH.
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0 ||
            (errno == ENOENT && ::linkat(fd, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0))
            return true;
        // A taken name (EEXIST) is retried with new letters, up to 100 times; any other error
        // stops.
        if (errno != EEXIST) break;
    }
    name.clear();
    return false;
}

// Writes a temporary beside the file and renames it over the file. The temporary has no name
// while it is written where the folder's file system allows (a writer killed meanwhile leaves
// nothing), else it is made by mkstemp. On failure only the name made here is removed.
HRESULT write_file(const std::string& path, const std::string& text, int dirfd) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    if (!permitted(folder, W_OK))
        return store_error(REGDB_E_WRITEREGDB, path, "cannot be written: its folder is not writable");
    if (::access(path.c_str(), F_OK) == 0 && !permitted(path, W_OK))
        return store_error(REGDB_E_WRITEREGDB, path, "cannot be written: the file is not writable");
    const std::filesystem::path file = path;
    const std::string prefix = (file.parent_path() / temporary_prefix(file)).string();
    const auto failed = [&](const char* what, int e) {
        return store_error(REGDB_E_WRITEREGDB, path, std::string(what) + std::strerror(e));
    };
    std::string name;
    // O_TMPFILE fails where the file system lacks it, and the mkstemp path below is used instead.
    int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd >= 0) {
        if (int e = fill(fd, path, text)) {
            ::close(fd);
            return failed("cannot be written: ", e);
        }
        // The unnamed copy is dropped on close, and the content is written again to a named
        // temporary.
        if (!link_unnamed(fd, prefix, name)) {  // written again, the named way
            ::close(fd);
            fd = -1;
        }
    }
    if (fd < 0) {
        // mkstemp rewrites the trailing X's in place, so it needs a writable buffer that ends in a
        // NUL.
        std::vector<char> tmpl(prefix.begin(), prefix.end());
        tmpl.insert(tmpl.end(), {'X', 'X', 'X', 'X', 'X', 'X', '\0'});
        fd = ::mkstemp(tmpl.data());
        if (fd < 0) return failed("cannot be written: ", errno);
        name = tmpl.data();
        if (int e = fill(fd, path, text)) {
            ::close(fd);
            ::unlink(name.c_str());
            return failed("cannot be written: ", e);
        }
    }
    // A close that fails counts as a failed write, and the temporary is removed.
    if (::close(fd) != 0) {
        int e = errno;
        ::unlink(name.c_str());
        return failed("cannot be written: ", e);
    }
    // Same folder, so the rename replaces the file in one step: readers see either the old text or
    // the new.
    if (::rename(name.c_str(), path.c_str()) != 0) {
        int e = errno;
        ::unlink(name.c_str());
        return failed("cannot be replaced: ", e);
    }
    ::fsync(dirfd);
    return S_OK;
}

// Tells the host, where it asked, that this writer waits for another one.
void notify_waiting(const std::string& path) {
    // Copied under the lock and called outside it, so the notice may call RegStoreSetWaitNotice
    // without deadlocking.
    std::function<void(const std::string&)> notice;
    {
        std::lock_guard<std::mutex> lock(path_mutex());
        notice = wait_notice();
    }
    if (notice) notice(path);
}

// Holds the folder lock (flock on the folder) for one update. Nothing is written without it.
class FolderLock {
public:
    FolderLock() = default;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock() {
        if (fd_ >= 0) ::close(fd_);  // releases the lock
    }
    // S_FALSE when the folder was removed while this writer waited (by a writer that made it and
    // failed): the caller starts again. `named` is the store's path as set, for the host's notice.
    HRESULT take(const std::string& folder, const std::string& path, const std::string& named) {
        // The folder is opened read-only to lock it, so it must be readable.
        if (!permitted(folder, R_OK))
            return store_error(REGDB_E_WRITEREGDB, path,
                               "cannot be updated: its folder is not readable, so it cannot be locked");
        fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd_ < 0 || lock(named) != 0)
            return store_error(REGDB_E_WRITEREGDB, path,
                               std::string("cannot be updated: its folder cannot be locked: ") + std::strerror(errno));
        struct stat st {};
        // A link count of 0 means the folder was removed. A lock on it guards nothing, so the
        // caller retries.
        return ::fstat(fd_, &st) == 0 && st.st_nlink == 0 ? S_FALSE : S_OK;
    }
    int fd() const { return fd_; }

private:
    // Tries without blocking for a second, with short sleeps between, then tells the host that it
    // waits and blocks. 0, or -1 with errno set.
    int lock(const std::string& named) {
        // Polls every 10 ms for up to a second. After that it notifies the host once and blocks,
        // retrying on EINTR.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(1);
        while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK && errno != EINTR) return -1;
            if (std::chrono::steady_clock::now() >= until) {
                notify_waiting(named);
                int rc;
                while ((rc = ::flock(fd_, LOCK_EX)) != 0 && errno == EINTR) {
                }
                return rc;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return 0;
    }

    int fd_ = -1;
};

// The folders an update made for its store, 0700 each. Unless kept (the store was written in
// them), they are removed again, deepest first, while empty; no folder that was there before is
// ever touched.
class MadeFolders {
public:
    MadeFolders() = default;
    MadeFolders(const MadeFolders&) = delete;
    MadeFolders& operator=(const MadeFolders&) = delete;
    // Removes folders from the deepest up and stops at the first rmdir that fails, such as a
    // non-empty one. Folders above it stay.
    ~MadeFolders() {
        for (auto it = made_.rbegin(); it != made_.rend() && ::rmdir(it->c_str()) == 0; ++it) {
        }
    }
    // Makes `folder` and the folders missing above it. Empty, or why one cannot be made.
    std::string make(const std::filesystem::path& folder) {
        std::vector<std::filesystem::path> missing;
        std::error_code ec;
        // Collects folders upward until an existing one, or the file system root, is reached.
        for (std::filesystem::path p = folder; !std::filesystem::is_directory(p, ec); p = p.parent_path()) {
            missing.push_back(p);
            if (p == p.parent_path()) break;
        }
        for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
            if (::mkdir(it->c_str(), 0700) == 0) {
                made_.push_back(*it);
                continue;
            }
            // EEXIST is accepted when the thing is a folder, for example one made by another
            // writer.
            if (errno != EEXIST) return std::strerror(errno);
            // There already: a folder made meanwhile, or something else in its place.
            if (!std::filesystem::is_directory(*it, ec)) return "\"" + escaped(it->string()) + "\" is not a folder";
        }
        return {};
    }
    void keep() { made_.clear(); }

private:
    std::vector<std::filesystem::path> made_;  // outermost first
};

}  // namespace

void RegStoreSetPath(const char* path) {
    std::string p = path ? path : "";
    // Made absolute and lexically normal. If that fails, the path is kept as given. Null or empty
    // clears the store path.
    if (!p.empty()) {  // fixed now: a later change of the working folder does not move the store
        std::error_code ec;
        auto abs = std::filesystem::absolute(p, ec);
        if (!ec) p = abs.lexically_normal().string();
    }
    std::lock_guard<std::mutex> lock(path_mutex());
    store_path() = p;
}

std::string RegStoreGetPath() {
    std::lock_guard<std::mutex> lock(path_mutex());
    return store_path();
}

void RegStoreSetWaitNotice(std::function<void(const std::string& path)> notice) {
    std::lock_guard<std::mutex> lock(path_mutex());
    wait_notice() = std::move(notice);
}

HRESULT RegStoreLoad(RegTree* out) {
    if (!out) return E_POINTER;
    try {
        std::string path, text;
        HRESULT hr = current_path(path);
        if (FAILED(hr)) return hr;
        bool exists;
        // A missing file gives an empty tree and S_OK.
        return load(path, *out, text, exists);
    } catch (const ComError& e) {
        return e.hr;
    } catch (...) {
        return E_OUTOFMEMORY;
    }
}

// The same `edit` may run twice in one update (see below), so it must give the same result on a
// second run.
HRESULT RegStoreUpdate(const std::function<HRESULT(RegTree&)>& edit) {
    try {
        std::string path;
        HRESULT hr = current_path(path);
        if (FAILED(hr)) return hr;
        // `named` is the path as set, passed to the wait notice; `path` is the file the links lead
        // to.
        const std::string named = path;
        if (FAILED(hr = follow_links(path))) return hr;
        const std::filesystem::path folder = std::filesystem::path(path).parent_path();
        // Serializes updates within the process; flock serializes them between processes.
        std::lock_guard<std::mutex> inProcess(update_mutex());
        // A retry (S_FALSE from take) starts a fresh iteration. The previous lock is released and
        // any folders made are removed.
        for (;;) {
            // No folder, no store: the edit runs on an empty tree and the folders are made only
            // when there is something to write; a failure removes them again, under the lock.
            RegTree tree;
            bool edited = false;
            HRESULT result = S_OK;
            std::error_code ec;
            FolderLock folderLock;
            MadeFolders made;
            if (!std::filesystem::is_directory(folder, ec)) {
                result = edit(tree);
                // When nothing is stored and the edit leaves the tree empty, as when deleting from
                // a missing store, nothing is made and the edit's result is returned.
                if (FAILED(result) || tree.empty()) return result;
                edited = true;
                if (std::string why = made.make(folder); !why.empty())
                    return store_error(REGDB_E_WRITEREGDB, path,
                                       "cannot be written: its folder cannot be made: " + why);
            }
            if (FAILED(hr = folderLock.take(folder.string(), path, named))) return hr;
            if (hr == S_FALSE) continue;
            RegTree stored;
            std::string oldText;
            bool exists;
            // Re-read under the lock, so changes made meanwhile by other processes are kept.
            hr = load(path, stored, oldText, exists);
            if (FAILED(hr)) return hr;  // never overwrite what cannot be read
            // If the folder existed, or the file appeared while waiting, the edit runs on the
            // stored tree. Only a first run on an empty tree with still no file is kept as is.
            if (!edited || exists) {    // made meanwhile by another writer: edit what is there
                tree = std::move(stored);
                result = edit(tree);
                if (FAILED(result)) return result;
            }
            std::string newText = tree.to_text();
            RegTree old;
            std::string why;
            // Nothing is written when an existing file's text is unchanged, or when there is no
            // file and the tree is empty.
            if (exists ? newText == oldText : tree.empty()) return result;
            // When re-writing the old tree gives the new text, the edit changed nothing but
            // formatting, and the file's own layout is left alone.
            if (exists && RegTree::from_text(oldText, old, why) && old.to_text() == newText)
                return result;  // same content
            hr = write_file(path, newText, folderLock.fd());
            if (FAILED(hr)) return hr;
            // The store now lives in the folders made, so they stay.
            made.keep();
            return result;
        }
    } catch (const ComError& e) {
        return e.hr;
    } catch (...) {
        return E_OUTOFMEMORY;
    }
}

HRESULT RegStoreSetValue(std::u16string_view key, std::u16string_view name, std::u16string_view value) {
    return RegStoreUpdate([&](RegTree& t) { return t.set_value(key, name, value); });
}

// A missing value, key or store gives S_FALSE with a null BSTR.
HRESULT RegStoreGetValue(std::u16string_view key, std::u16string_view name, BSTR* value) {
    if (!value) return E_POINTER;
    *value = nullptr;
    RegTree t;
    HRESULT hr = RegStoreLoad(&t);
    if (FAILED(hr)) return hr;
    const std::u16string* v = t.get_value(key, name);
    if (!v) return S_FALSE;
    *value = SysAllocStringLen(v->data(), static_cast<UINT>(v->size()));
    return *value ? S_OK : E_OUTOFMEMORY;
}

HRESULT RegStoreCreateKey(std::u16string_view key) {
    return RegStoreUpdate([&](RegTree& t) { return t.create_key(key); });
}

HRESULT RegStoreKeyExists(std::u16string_view key) {
    RegTree t;
    HRESULT hr = RegStoreLoad(&t);
    if (FAILED(hr)) return hr;
    // An empty key path names the root, which always exists.
    return t.key_exists(key) ? S_OK : S_FALSE;
}

HRESULT RegStoreDeleteTree(std::u16string_view key) {
    return RegStoreUpdate([&](RegTree& t) -> HRESULT {
        std::vector<std::u16string_view> path;
        // An invalid or empty path is an error, not S_FALSE. S_FALSE for an absent key still
        // succeeds, and since the text does not change, no file is written.
        if (!split_path(key, path) || path.empty()) return bad_path(key);
        return t.delete_tree(key) ? S_OK : S_FALSE;
    });
}

HRESULT RegStoreDeleteValue(std::u16string_view key, std::u16string_view name) {
    // An invalid key path also gives S_FALSE.
    return RegStoreUpdate([&](RegTree& t) -> HRESULT { return t.delete_value(key, name) ? S_OK : S_FALSE; });
}

HRESULT RegStoreEnumKeys(std::u16string_view key, std::vector<std::u16string>* subkeys) {
    if (!subkeys) return E_POINTER;
    subkeys->clear();
    RegTree t;
    HRESULT hr = RegStoreLoad(&t);
    if (FAILED(hr)) return hr;
    *subkeys = t.subkeys(key);
    return S_OK;
}

HRESULT RegStoreEnumValues(std::u16string_view key, std::vector<RegValue>* values) {
    if (!values) return E_POINTER;
    values->clear();
    RegTree t;
    HRESULT hr = RegStoreLoad(&t);
    if (FAILED(hr)) return hr;
    *values = t.values(key);
    return S_OK;
}

HRESULT RegStoreExport(std::string* text) {
    if (!text) return E_POINTER;
    text->clear();
    RegTree t;
    HRESULT hr = RegStoreLoad(&t);
    // A missing store exports just the header line.
    if (FAILED(hr)) return hr;
    *text = t.to_text();
    return S_OK;
}

// ---------------------------------------------------------------------------
namespace {

std::u16string u16(const std::string& s) { return from_utf8(s); }
std::u16string guid16(const GUID& g) { return u16(guid_to_string(g)); }
// Lowercase hex without leading zeros; version16(1, 10) gives "1.a".
std::u16string hex16(unsigned long v) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%lx", v);
    return u16(buf);
}
std::u16string version16(WORD major, WORD minor) { return hex16(major) + u"." + hex16(minor); }
// Any other kind gives null, which WriteTypeLibEntries rejects.
const char16_t* syskind_name(SYSKIND k) {
    switch (k) {
        case SYS_WIN16:
            return u"win16";
        case SYS_WIN32:
            return u"win32";
        case SYS_MAC:
            return u"mac";
        case SYS_WIN64:
            return u"win64";
    }
    return nullptr;
}
// Dispinterfaces always. Interfaces only when flagged dual or ole-automation.
bool registers_interface(const TypeDesc& t) {
    return t.kind == TKIND_DISPATCH ||
           (t.kind == TKIND_INTERFACE && (t.flags & (TYPEFLAG_FDUAL | TYPEFLAG_FOLEAUTOMATION)) != 0);
}
constexpr GUID kPSOAInterface = make_guid("00020424-0000-0000-C000-000000000046");

}  // namespace

// A failure returns the first failing HRESULT through `hr`. Values already set stay in `tree`, but
// RegStoreUpdate writes nothing when the edit fails.
HRESULT WriteTypeLibEntries(RegTree& tree, const TypeLibDesc& lib, std::u16string_view modulePath,
                            std::u16string_view helpDir) {
    const char16_t* sys = syskind_name(lib.syskind);
    if (!sys || !lib.name) return raise_error(E_INVALIDARG, kSource, u"Malformed type library description");
    const std::u16string libid = guid16(lib.guid);
    const std::u16string ver = version16(lib.major, lib.minor);
    const std::u16string base = u"TypeLib\\" + libid + u"\\" + ver;
    HRESULT hr;
    auto set = [&](const std::u16string& key, std::u16string_view name, std::u16string_view value) {
        hr = tree.set_value(key, name, value);
        return SUCCEEDED(hr);
    };
    // The version key's default value is the help string when present, else the name. The module
    // path goes under the lcid in hex, then the platform name: lcid 0 gives "...\\0\\win32".
    if (!set(base, u"", lib.helpString ? lib.helpString : lib.name) ||
        !set(base + u"\\" + hex16(lib.lcid) + u"\\" + sys, u"", modulePath) ||
        !set(base + u"\\FLAGS", u"", u16(std::to_string(lib.flags))) || !set(base + u"\\HELPDIR", u"", helpDir))
        return hr;
    for (std::size_t i = 0; i < lib.typeCount; ++i) {
        const TypeDesc& t = lib.types[i];
        if (!registers_interface(t)) continue;
        if (!t.name) return raise_error(E_INVALIDARG, kSource, u"Malformed type description: no name");
        const std::u16string key = u"Interface\\" + guid16(t.guid);
        // Each interface points back to this library's id and version. An interface listed again
        // overwrites the previous entry.
        if (!set(key, u"", t.name) || !set(key + u"\\ProxyStubClsid", u"", guid16(kPSOAInterface)) ||
            !set(key + u"\\ProxyStubClsid32", u"", guid16(kPSOAInterface)) || !set(key + u"\\TypeLib", u"", libid) ||
            !set(key + u"\\TypeLib", u"Version", ver))
            return hr;
    }
    return S_OK;
}

HRESULT RemoveTypeLibEntries(RegTree& tree, const TypeLibDesc& lib) {
    const std::u16string libid = guid16(lib.guid);
    // delete_tree's walk up also removes TypeLib\\<libid> and TypeLib once they are left empty.
    tree.delete_tree(u"TypeLib\\" + libid + u"\\" + version16(lib.major, lib.minor));
    for (std::size_t i = 0; i < lib.typeCount; ++i) {
        const TypeDesc& t = lib.types[i];
        if (!registers_interface(t)) continue;
        const std::u16string key = u"Interface\\" + guid16(t.guid);
        const std::u16string* owner = tree.get_value(key + u"\\TypeLib", u"");
        // An interface key goes only if its TypeLib default equals this libid, ignoring ASCII
        // case, so interfaces now owned by another library stay.
        if (owner && !CiLess{}(*owner, libid) && !CiLess{}(libid, *owner)) tree.delete_tree(key);
    }
    return S_OK;
}

HRESULT RegisterTypeLib(const TypeLibDesc& lib, std::u16string_view modulePath, std::u16string_view helpDir) {
    return RegStoreUpdate([&](RegTree& t) { return WriteTypeLibEntries(t, lib, modulePath, helpDir); });
}

HRESULT UnRegisterTypeLib(const TypeLibDesc& lib) {
    return RegStoreUpdate([&](RegTree& t) { return RemoveTypeLibEntries(t, lib); });
}
