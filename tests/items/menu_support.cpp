/*
 * Holds the helpers that menu tests share. menuLines renders a Menu as its label followed by one
 * line per entry. boundMenu looks up a builder by name, and ownCalls filters the host trace.
 * MenuTest::build creates or reuses the menu, runs the builder, stores the result code and returns
 * the rendered lines.
 */
#include "menu_support.h"

#include "items/bindings.h"

using namespace refhost;

std::vector<std::string> menuLines(const Menu& menu) {
    std::vector<std::string> out{to_utf8(menu.label.view())};
    if (!menu.items) return out;
    for (const auto& e : impl<MenuItemList>(menu.items)->entries) {
        auto* item = impl<MenuItem>(e);
        std::string line = refName(item->reference.get());
        if (item->reference) line += " " + std::to_string(impl<ItemRef>(item->reference)->kind);
        for (const auto& [index, value] : item->qualifiers) {
            line += value ? " q" : " false q";
            line += std::to_string(index);
        }
        out.push_back(line);
    }
    return out;
}

// Lets gtest print a Contents parameter by its name alone, leaving out its expected lines.
void PrintTo(const Contents& c, std::ostream* os) { *os << to_utf8(c.name); }

std::string menuMessage(int line, int column, const char* text) {
    return deviceDdMessage("orvikmenu_r7.dd", line, column, text);
}

std::vector<std::string> ownCalls(const Host& host) {
    std::vector<std::string> out;
    // Lines starting with "> " are dropped, so a trace of {"open", "> read", "close"} yields
    // {"open", "close"}.
    for (const auto& line : host.trace())
        if (!line.starts_with("> ")) out.push_back(line);
    return out;
}

shell::MenuBuilder boundMenu(std::u16string_view name) {
    for (const items::SubsystemBindings* s : items::subsystems())
        for (const auto& b : s->menus)
            if (b.name == name) return b.fn;
    ADD_FAILURE() << "no menu bound to " << to_utf8(name);
    return nullptr;
}

std::vector<std::string> MenuTest::build(shell::MenuBuilder builder, bool again) {
    // Without again, each build starts on a fresh menu, so entries from an earlier build cannot
    // carry over.
    if (!again) menu = make_com<refhost::Menu>(host);
    code = ::build<IDDMenu>(host, builder, *menu);
    return lines();
}
