/*
 * Loads the package into a reference host behind a CheckedModel, which forwards every call to the
 * package's own data model and records a problem whenever a call changes Obj. Items are registered
 * by kind through a table of registrar functions indexed by each item type's kKind. Traced run
 * lines are parsed for the item names they use, keeping only names the catalogue holds. Targets
 * are listed from every subsystem's bindings, then built either through the host, as the package
 * would build them, or by calling the bound function directly on the registered item.
 */
#include "package_world.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <utility>

#include "catalogue/catalogue.h"
#include "items/bindings.h"
#include "refhost/builtins.h"
#include "refhost/objects.h"
#include "shell/com_util.h"
#include "shell/data_model.h"
#include "shell/method_dispatch.h"

namespace sweep {

using namespace refhost;

// The default form wraps a fresh DDDataModel, so the sweep checks the package itself.
CheckedModel::CheckedModel() : inner_(make_com<shell::DDDataModel>().get()) {}

void CheckedModel::problem(BSTR* name, const char* what) {
    // A null name pointer is passed on as a null BSTR rather than dereferenced.
    problems.push_back(to_utf8(name ? *name : nullptr) + ": " + what);
}

HRESULT CheckedModel::ExecuteMethodBody(IKernel* k, IComponentModel* c, BSTR* n, IDDItem** o, VARIANT_BOOL* in_abort) {
    // Only Obj is checked here: unlike the Compute members there is no answer to compare, and hr
    // is returned unchanged.
    IDDItem* held = *o;
    const HRESULT hr = inner_->ExecuteMethodBody(k, c, n, o, in_abort);
    if (*o != held) problem(n, "Obj no longer holds the object it held");
    return hr;
}

void load_package(Host& host) { host.load(make_com<CheckedModel>().get()); }

namespace {
template <class T>
void register_as(Host& host, std::u16string_view name) {
    // The item gets an ItemRef carrying the name and T::kKind, and only its entry is appended to
    // the host's items.
    auto item = make_com<T>(host);
    auto ref = make_com<ItemRef>(host);
    ref->name = Bstr(name);
    ref->kind = T::kKind;
    item->ref = ComPtr<IDDItemRef>(ref.get());
    host.items().append(item->entry());
}

template <class... T>
constexpr auto registrars() {
    using Register = void (*)(Host&, std::u16string_view);
    // Each type fills the slot at its own kKind, so every kKind must lie below the number of types
    // listed; the static_assert ties that number to kItemKindCount.
    std::array<Register, sizeof...(T)> table{};
    ((table[T::kKind] = register_as<T>), ...);
    return table;
}

constexpr auto kRegister = registrars<Variable, Command, Menu, EditDisplay, Method, RefreshRelation, UnitRelation,
                                      WriteAsOneRelation, Array, Collection>();
static_assert(kRegister.size() == kItemKindCount);

bool in_catalogue(LONG kind, std::u16string_view name) {
    const auto names = catalogue::names_of(static_cast<ItemKind>(kind));
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The text that the line's call opens with, if the line makes that call: "IDDItemRef.Init(\"".
std::optional<std::string_view> quoted_after(std::string_view line, std::string_view call) {
    while (line.starts_with("> ")) line.remove_prefix(2);
    // Leading "> " markers are stripped first, so nested calls match too: "> >
    // IDDBuiltins.VarId(\"pv\")" yields "pv"; with no closing quote the rest of the line is
    // returned.
    if (!line.starts_with(call)) return std::nullopt;
    line.remove_prefix(call.size());
    return line.substr(0, line.find('"'));
}
// The variable that a builtin names by its first argument: one it identifies or assigns.
std::optional<std::string_view> named_variable(std::string_view line) {
    // The first matching call form wins; a line matches at most one of them.
    for (std::string_view call : {"IDDBuiltins.VarId(\"", "IDDBuiltins.AssignInt(\"", "IDDBuiltins.AssignFloat(\"",
                                  "IDDBuiltins.IAssign(\"", "IDDBuiltins.FAssign(\""})
        if (auto name = quoted_after(line, call)) return name;
    return std::nullopt;
}
}  // namespace

// at() throws std::out_of_range for a kind past the table instead of indexing out of bounds.
void register_item(Host& host, LONG kind, std::u16string_view name) { kRegister.at(kind)(host, name); }

void script_defaults(Host& host) {
    host.script().default_answers = true;
    host.script().every = Response{};
    // A list that only the user can leave: after many showings the user takes its last option.
    host.script().ask = [shown = 0](const Shown& prompt) mutable -> std::optional<Answer> {
        // Because of ||, only SelectFromList prompts advance the counter, which lives in this
        // lambda and so starts over with each script_defaults call; the first 16 showings fall
        // back to the default answer.
        if (prompt.member != "SelectFromList" || ++shown <= 16) return std::nullopt;
        LONG last = 0;
        // Options before the first '|' are ';'-separated, so counting ';' gives the last index:
        // "a;b;c" counts 2 and chooses 2.
        for (char16_t c : prompt.options.substr(0, prompt.options.find(u'|'))) last += c == u';';
        return Answer::choose(last);
    };
}

std::vector<std::pair<LONG, std::u16string>> referenced_items(const std::vector<std::string>& trace) {
    std::vector<std::pair<LONG, std::u16string>> found;
    for (std::string_view line : trace) {
        std::pair<LONG, std::u16string> item;
        if (auto name = quoted_after(line, "IDDItemRef.Init(\"")) {
            // The kind is the text after the line's last ", "; std::stol reads its leading digits
            // and throws if there are none.
            const std::string_view kind = line.substr(line.rfind(", ") + 2);
            item = {std::stol(std::string(kind)), from_utf8(*name)};
        } else if (auto method = quoted_after(line, "IDDBuiltins.AddAbortMethod(\"")) {
            item = {KindMethod, from_utf8(*method)};
        } else if (auto variable = named_variable(line)) {
            item = {KindVariable, from_utf8(*variable)};
        } else {
            continue;
        }
        // Names outside the catalogue are dropped, and a repeat of a (kind, name) pair is kept
        // only at its first appearance, so the order follows the trace.
        if (in_catalogue(item.first, item.second) && std::find(found.begin(), found.end(), item) == found.end())
            found.push_back(std::move(item));
    }
    return found;
}

namespace {
template <class Fn>
void add(std::vector<Target>& out, std::span<const shell::Binding<Fn>> bindings, const char* label, LONG kind,
         bool body = false) {
    for (const auto& b : bindings)
        out.push_back({std::string(label) + "_" + to_utf8(b.name), kind, std::u16string(b.name), body});
}
}  // namespace

std::vector<Target> targets_of(const items::SubsystemBindings& s) {
    std::vector<Target> out;
    add(out, s.variables, "variable", KindVariable);
    add(out, s.commands, "command", KindCommand);
    add(out, s.menus, "menu", KindMenu);
    add(out, s.edit_displays, "edit_display", KindEditDisplay);
    add(out, s.methods, "method", KindMethod);
    // Method bodies share KindMethod with method builders; the body flag and the "body" label keep
    // them apart.
    add(out, s.method_bodies, "body", KindMethod, true);
    add(out, s.refresh_relations, "refresh_relation", KindRefreshRelation);
    add(out, s.unit_relations, "unit_relation", KindUnitRelation);
    add(out, s.write_as_one_relations, "write_as_one_relation", KindWriteAsOneRelation);
    add(out, s.arrays, "array", KindArray);
    add(out, s.collections, "collection", KindCollection);
    return out;
}

std::vector<Target> bound_targets() {
    std::vector<Target> out;
    for (const items::SubsystemBindings* s : items::subsystems()) {
        const auto some = targets_of(*s);
        out.insert(out.end(), some.begin(), some.end());
    }
    return out;
}

HRESULT build(Host& host, const Target& target, std::vector<std::string>& problems) {
    // With any other data model the cast yields null and problems is left as it was.
    auto* model = dynamic_cast<CheckedModel*>(host.model());
    const HRESULT hr = target.body ? host.run_method(target.name) : host.compute(target.kind, target.name);
    if (model)
        for (std::string& p : std::exchange(model->problems, {})) problems.push_back(std::move(p));
    return hr;
}

namespace {
// The function that some subsystem binds to the name, or null.
template <class Fn>
Fn bound(items::Bindings<Fn> items::SubsystemBindings::*field, std::u16string_view name) {
    // The first subsystem in items::subsystems() that binds the name wins.
    for (const items::SubsystemBindings* s : items::subsystems())
        for (const auto& b : s->*field)
            if (b.name == name) return b.fn;
    return nullptr;
}

template <class I>
HRESULT call_builder(Host& host, const Target& target,
                     items::Bindings<shell::Builder<I>> items::SubsystemBindings::*field) {
    Item* item = host.find(target.kind, target.name);
    const shell::Builder<I> builder = bound(field, target.name);
    // An unregistered item or an unbound name gives E_INVALIDARG before any host call is made.
    if (!item || !builder) return E_INVALIDARG;
    // before_compute runs before the builder, as it would when the host computes the item.
    item->before_compute();
    return shell::boundary([&] {
        ComPtr<I> obj;
        // The builder receives the item's own entry, queried for I, as its Obj.
        check(item->entry()->QueryInterface(I::iid, obj.put_void()));
        builder(ComPtr<IKernel>(host.kernel()), ComPtr<IComponentModel>(host.component_model()), obj.ref());
    });
}

HRESULT call_body(Host& host, const Target& target) {
    Item* item = host.find(KindMethod, target.name);
    const shell::MethodBody body = bound(&items::SubsystemBindings::method_bodies, target.name);
    if (!item || !body) return E_INVALIDARG;
    Bstr name(target.name);
    ComPtr<IDDItem> obj(item->entry());
    VARIANT_BOOL in_abort = VARIANT_FALSE;
    return shell::boundary([&] {
        // run_body is handed the same dispatcher the package uses, with in_abort false, as on a
        // normal run rather than an abort.
        shell::run_body(body, shell::DispatchMethodBody, host.kernel(), host.component_model(), name.ref(), obj.ref(),
                        &in_abort);
    });
}
}  // namespace

HRESULT build_directly(Host& host, const Target& target) {
    using S = items::SubsystemBindings;
    // The body flag is tested before the kind, so a body target never reaches the methods builder.
    if (target.body) return call_body(host, target);
    switch (target.kind) {
        case KindVariable:
            return call_builder(host, target, &S::variables);
        case KindCommand:
            return call_builder(host, target, &S::commands);
        case KindMenu:
            return call_builder(host, target, &S::menus);
        case KindEditDisplay:
            return call_builder(host, target, &S::edit_displays);
        case KindMethod:
            return call_builder(host, target, &S::methods);
        case KindRefreshRelation:
            return call_builder(host, target, &S::refresh_relations);
        case KindUnitRelation:
            return call_builder(host, target, &S::unit_relations);
        case KindWriteAsOneRelation:
            return call_builder(host, target, &S::write_as_one_relations);
        case KindArray:
            return call_builder(host, target, &S::arrays);
        case KindCollection:
            return call_builder(host, target, &S::collections);
        // Kinds outside the ten listed yield E_INVALIDARG.
        default:
            return E_INVALIDARG;
    }
}

}  // namespace sweep
