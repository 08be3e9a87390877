/*
 * Builds the menu tree that ddhost prints, and helpers to localize a Tree and to find an item of
 * any kind by name. menu_tree finds the starting menu and hands it to a Walk, which computes each
 * menu and turns each entry into a node: no reference, an unknown reference, a submenu walked in
 * place unless already shown, or an item with its label, value, shown value and unit. menu_text
 * renders that tree as indented lines through lines, reading the keys Walk wrote. Walk's set of
 * shown menus and map of units last for one walk only.
 */
#include "tools/menu_tree.h"

#include <map>
#include <set>
#include <sstream>
#include <variant>

#include "refhost/builtins.h"
#include "refhost/objects.h"
#include "tools/package.h"
#include "tools/render.h"

namespace ddhost {
namespace {

using refhost::Tree;

// A linear search by key over a Fields node; null for any other node or a missing key.
const Tree* field(const Tree& tree, std::string_view key) {
    if (const auto* fields = std::get_if<Tree::Fields>(&tree.value))
        for (const auto& f : *fields)
            if (f.key == key) return &f.value;
    return nullptr;
}

// A string or Word gives its text; any other node is rendered by to_text, which ends in a line
// break.
std::string text_of(const Tree* t) {
    if (!t) return {};
    if (const auto* s = std::get_if<std::string>(&t->value)) return *s;
    if (const auto* w = std::get_if<refhost::Word>(&t->value)) return w->text;
    std::string s = to_text(*t);
    s.pop_back();  // its closing line break
    return s;
}

class Walk {
public:
    Walk(refhost::Host& host, std::string_view language) : host_(host), language_(language) {}

    Tree menu(refhost::Menu& m) {
        // Marked before the entries are walked, so a menu reached again below itself or later is
        // shown as a reference instead of recursing without end.
        shown_.insert(m.name());
        // A failed menu compute throws, ending the whole walk.
        check(host_.compute(m, false), "ComputeMenuAttrs(" + to_utf8(m.name()) + ")");
        Tree::List entries;
        if (auto* list = refhost::impl<refhost::MenuItemList>(m.items))
            for (const auto& e : list->entries) entries.push_back(entry(*refhost::impl<refhost::MenuItem>(e)));
        return {Tree::Fields{{"name", {refhost::Word{to_utf8(m.name())}}},
                             {"kind", {refhost::Word{"menu"}}},
                             {"label", {in_language(to_utf8(m.label.view()), language_)}},
                             {"entries", {std::move(entries)}}}};
    }

private:
    Tree entry(const refhost::MenuItem& e) {
        Tree::Fields out;
        Tree::List qualifiers;
        for (const auto& [index, on] : e.qualifiers)
            if (on) qualifiers.push_back({refhost::Word{index == QualifierReadOnly ? "read-only" : "display-value"}});
        // A reference that resolves to no item keeps its written name, with the kind unknown.
        refhost::Item* item = e.reference ? host_.resolve(e.reference.get()) : nullptr;
        if (!e.reference) {
            out.push_back({"kind", {refhost::Word{"none"}}});
        } else if (!item) {
            auto* ref = refhost::impl<refhost::ItemRef>(e.reference);
            out.push_back({"name", {refhost::Word{to_utf8(ref->name.view())}}});
            out.push_back({"kind", {refhost::Word{"unknown"}}});
        } else if (auto* m = dynamic_cast<refhost::Menu*>(item)) {
            // A menu already shown gives only its name, kind, label and shown_above, with no
            // entries.
            if (shown_.contains(m->name())) {
                out = {{"name", {refhost::Word{to_utf8(m->name())}}},
                       {"kind", {refhost::Word{"menu"}}},
                       {"label", {in_language(to_utf8(m->label.view()), language_)}},
                       {"shown_above", {true}}};
            } else {
                // A menu not yet shown is walked in place, and its fields become the entry.
                out = std::get<Tree::Fields>(menu(*m).value);
            }
        } else {
            out.push_back({"name", {refhost::Word{to_utf8(item->name())}}});
            out.push_back({"kind", {refhost::Word{std::string(refhost::kKindWords[item->kind()])}}});
            // A failed computation leaves what the item held; the tree shows it as it is.
            (void)host_.compute(*item, false);
            out.push_back({"label", {in_language(label(*item), language_)}});
            if (auto* v = dynamic_cast<refhost::Variable*>(item)) {
                // The value comes from the host's value store after compute; VT_EMPTY gives an
                // empty node, which lines prints as (no value), with no shown field.
                const Variant value = host_.value(v->name());
                out.push_back({"value", refhost::describe(value)});
                if (value.vt != VT_EMPTY) out.push_back({"shown", {shown(*v, value)}});
                if (std::string u = unit(*v); !u.empty()) out.push_back({"unit", {u}});
            }
        }
        if (!qualifiers.empty()) out.push_back({"qualifiers", {std::move(qualifiers)}});
        return {std::move(out)};
    }

    // Only variables, methods and edit-displays carry a label; other kinds give an empty one,
    // which lines leaves out.
    static std::string label(const refhost::Item& item) {
        const refhost::HostText* label = nullptr;
        if (auto* v = dynamic_cast<const refhost::Variable*>(&item)) label = &v->label;
        if (auto* m = dynamic_cast<const refhost::Method*>(&item)) label = &m->label;
        if (auto* d = dynamic_cast<const refhost::EditDisplay*>(&item)) label = &d->label;
        return label ? to_utf8(label->view()) : std::string();
    }

    // The value as the host shows it.
    std::string shown(const refhost::Variable& v, const VARIANT& value) const {
        return to_utf8(refhost::shown_value(v, value, language_));
    }

    // The variable's constant unit, else the value of the units variable of the unit relation
    // that lists it.
    std::string unit(const refhost::Variable& v) {
        // A constant unit wins and is localized; otherwise the unit comes from the unit relations.
        if (!v.constant_unit.view().empty()) return in_language(to_utf8(v.constant_unit.view()), language_);
        // The placeholder key keeps units_ from being empty after the scan, so the relations are
        // scanned at most once per walk.
        if (units_.empty()) units_of_relations();
        auto it = units_.find(v.name());
        if (it == units_.end()) return {};
        auto* units = host_.find<refhost::Variable>(it->second);
        // A units variable that is missing or fails to compute gives no unit.
        if (!units || FAILED(host_.compute(*units, false))) return {};
        const Variant value = host_.value(units->name());
        return value.vt == VT_EMPTY ? std::string() : shown(*units, value);
    }

    void units_of_relations() {
        units_[u""] = u"";  // computed once, even when no relation names a unit
        for (const auto& entry : host_.items().entries) {
            auto* relation = dynamic_cast<refhost::UnitRelation*>(refhost::impl<refhost::Item>(entry));
            // Relations that fail to compute or name no units variable are skipped.
            if (!relation || FAILED(host_.compute(*relation, false)) || !relation->unit) continue;
            const std::u16string unit(refhost::impl<refhost::ItemRef>(relation->unit)->name.view());
            if (auto* list = refhost::impl<refhost::RelationItemList>(relation->items))
                for (const auto& r : list->entries)
                    units_.emplace(refhost::impl<refhost::ItemRef>(r)->name.view(), unit);
        }
    }

    refhost::Host& host_;
    std::string language_;
    std::set<std::u16string> shown_;
    std::map<std::u16string, std::u16string> units_;  // variable, its units variable
};

void lines(std::string& out, const Tree& node, std::size_t depth) {
    // Two spaces of indent per level of depth.
    std::string line(2 * depth, ' ');
    if (std::string label = text_of(field(node, "label")); !label.empty()) line += label + "  ";
    line += "[" + text_of(field(node, "kind"));
    if (const Tree* name = field(node, "name")) line += " " + text_of(name);
    line += "]";
    if (const Tree* value = field(node, "value")) {
        // An empty value node prints (no value); otherwise the shown text follows, e.g. Range
        // [variable range] = 5 mA.
        line += " = " + (value->empty() ? std::string("(no value)") : text_of(field(node, "shown")));
        if (const Tree* unit = field(node, "unit")) line += " " + text_of(unit);
    }
    // The qualifiers list goes through text_of's to_text fallback.
    if (const Tree* q = field(node, "qualifiers")) line += " " + text_of(q);
    if (field(node, "shown_above")) line += " (shown above)";
    out += one_line(line) + "\n";  // one entry a line, whatever its texts hold
    if (const Tree* entries = field(node, "entries"))
        for (const Tree& e : std::get<Tree::List>(entries->value)) lines(out, e, depth + 1);
}

}  // namespace

std::string in_language(std::string_view text, std::string_view language) {
    return to_utf8(refhost::localized(from_utf8(text), language));
}

// Replaces every string in the tree in place; Words, such as names and kinds, are left as they
// are.
void to_language(Tree& tree, std::string_view language) {
    if (auto* text = std::get_if<std::string>(&tree.value)) *text = in_language(*text, language);
    if (auto* list = std::get_if<Tree::List>(&tree.value))
        for (Tree& t : *list) to_language(t, language);
    if (auto* fields = std::get_if<Tree::Fields>(&tree.value))
        for (refhost::Field& f : *fields) to_language(f.value, language);
}

Tree menu_tree(refhost::Host& host, std::string_view name, std::string_view language) {
    auto* menu = host.find<refhost::Menu>(from_utf8(name));
    // The message names what the name is when it is another kind, e.g. 'x' is a variable, not a
    // menu.
    if (!menu) throw Failure(not_of_kind(host, KindMenu, name));
    return Walk(host, language).menu(*menu);
}

refhost::Item* any_item(refhost::Host& host, std::u16string_view name) {
    refhost::Item* item = nullptr;
    // Stops at the first kind, in kind order, that has an item of that name.
    for (LONG k = 0; k < kItemKindCount && !item; ++k) item = host.find(k, name);
    return item;
}

std::string not_of_kind(refhost::Host& host, LONG kind, std::string_view name) {
    std::ostringstream out;
    out << "'" << escaped(name) << "'";
    const std::string_view wanted = refhost::kKindWords[kind];
    const refhost::Item* item = any_item(host, from_utf8(name));
    if (!item) return "no " + std::string(wanted) + " named " + out.str();
    const std::string_view is = refhost::kKindWords[item->kind()];
    // The article follows the first letter of the found kind: an edit-display, a menu.
    out << (std::string_view("aeiou").find(is.front()) == std::string_view::npos ? " is a " : " is an ") << is
        << ", not a " << wanted;
    return out.str();
}

std::string menu_text(const Tree& tree) {
    std::string out;
    lines(out, tree, 0);
    return out;
}

}  // namespace ddhost
