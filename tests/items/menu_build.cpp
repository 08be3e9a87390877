/*
 * Implements the MenuBuild fixture. build finds or takes a menu builder and runs it through the
 * host against the fixture's Menu object. It keeps the returned HRESULT in code and renders the
 * menu back as text lines. messages and calls read the host's log and trace. lines dereferences
 * menu, so a build must come first.
 */
#include "menu_build.h"

#include "items/bindings.h"
#include "variable_build.h"

using namespace refhost;

shell::MenuBuilder boundMenu(std::u16string_view name) {
    // Subsystems are searched in order and the first name match wins, so a name bound twice
    // resolves to the earlier subsystem.
    for (const items::SubsystemBindings* s : items::subsystems())
        for (const auto& b : s->menus)
            if (b.name == name) return b.fn;
    ADD_FAILURE() << "no menu bound to " << to_utf8(name);
    return nullptr;
}

std::string menuMessage(int line, int column, const char* text) {
    return deviceDdMessage("orvikmenu_r7.dd", line, column, text);
}

std::vector<std::string> MenuBuild::build(shell::MenuBuilder builder, bool again) {
    // When again is true the previous menu object is reused, so an earlier build must have created
    // it.
    if (!again) menu = make_com<refhost::Menu>(host);
    code = ::build<IDDMenu>(host, builder, *menu);
    return lines();
}

std::vector<std::string> MenuBuild::build(std::u16string_view name, bool again) {
    return build(boundMenu(name), again);
}

std::vector<std::string> MenuBuild::lines() const {
    std::vector<std::string> out{to_utf8(menu->label.view())};
    if (!menu->items) return out;
    for (const auto& e : impl<MenuItemList>(menu->items)->entries) {
        auto* item = impl<MenuItem>(e);
        std::string line = refName(item->reference.get());
        // Each entry is rendered this way. An entry with a reference of kind 3 and qualifiers {0:
        // true, 1: false} gives "name 3 q0 false q1", with the qualifiers in the container's
        // iteration order.
        if (item->reference) line += " " + std::to_string(impl<ItemRef>(item->reference)->kind);
        for (const auto& [index, value] : item->qualifiers) {
            line += value ? " q" : " false q";
            line += std::to_string(index);
        }
        out.push_back(line);
    }
    return out;
}

std::vector<std::string> MenuBuild::messages() const { return loggedMessages(host); }

std::vector<std::string> MenuBuild::calls() const { return packageCalls(host); }
