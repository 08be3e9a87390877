/*
 * Builds a world of items inside a test host whose loaded data model computes nothing, so each
 * item holds only what the test put into it. Every item-making call goes through registered<T>. It
 * creates the object, gives it a reference of T's kind, appends its entry to the host's items and
 * re-indexes the name. Collections and arrays then attach lists of by-name references, and
 * collectionOfVariables also registers one variable per member. The free helpers format expected
 * error-log lines, read names and logged messages back, and run builders.
 */
#include "reference_world.h"

#include <cstdio>

#include "shell/com_util.h"
#include "tests/support/fake_model.h"

using namespace refhost;

// Fifteen names. dynamicVariables turns them into 60 variables, such as "pv.DIGITAL_VALUE" or
// "qv.LOWER_RANGE_VALUE".
const std::vector<std::u16string> kDynamicMembers = {
    u"DIGITAL_VALUE", u"DIGITAL_UNITS",      u"ANALOG_VALUE",       u"PERCENT_RANGE",     u"SENSOR_SERIAL_NUMBER",
    u"SENSOR_UNITS",  u"UPPER_SENSOR_LIMIT", u"LOWER_SENSOR_LIMIT", u"MINIMUM_SPAN",      u"DAMPING_VALUE",
    u"ALARM_CODE",    u"TRANSFER_FUNCTION",  u"RANGE_UNITS",        u"UPPER_RANGE_VALUE", u"LOWER_RANGE_VALUE",
};

// The world keeps only a reference to the host, so the host must outlive it. The model is loaded
// before any item can be registered.
ReferenceWorld::ReferenceWorld(Host& host) : host_(host) { host_.load(make_com<FakeDataModel>().get()); }

// Only the name and kind are set, and nothing here checks that such an item exists. A reference
// may therefore name an item that is registered later, replaced, or never registered.
ComPtr<IDDItemRef> ReferenceWorld::ref(std::u16string_view name, LONG kind) {
    auto r = make_com<ItemRef>(host_);
    r->name = Bstr(name);
    r->kind = kind;
    return ComPtr<IDDItemRef>(r.get());
}

template <class T>
T& ReferenceWorld::registered(std::u16string_view name) {
    auto item = make_com<T>(host_);
    item->ref = ref(name, T::kKind);
    // The entry is appended even for a name registered before. The host's entries keep every
    // registration, while the index, after the unindex below, finds only this one.
    host_.items().entries.emplace_back(item->entry());
    host_.items().unindex(T::kKind, name);  // the latest registration of a name wins here
    host_.items().index(*item);
    return *item;
}

Variable& ReferenceWorld::variable(std::u16string_view name) { return registered<Variable>(name); }

Menu& ReferenceWorld::menu(std::u16string_view name) { return registered<Menu>(name); }

Method& ReferenceWorld::method(std::u16string_view name) { return registered<Method>(name); }

Command& ReferenceWorld::command(std::u16string_view name) { return registered<Command>(name); }

// Registering first means the builder fills in the very object the host's index finds under this
// name. What the builder returns is dropped.
Variable& ReferenceWorld::builtVariable(std::u16string_view name, shell::VarBuilder builder) {
    auto& v = variable(name);
    ComPtr<IDDVariable> obj(&v);
    builder(ComPtr<IKernel>(host_.kernel()), ComPtr<IComponentModel>(host_.component_model()), obj.ref());
    return v;
}

// Each MemberDef becomes a Member that refers to its item by name, with its kind (a variable
// unless given). An empty list still installs an empty MemberList, which collectionOfVariables
// fills afterwards.
Collection& ReferenceWorld::collection(std::u16string_view name, std::initializer_list<MemberDef> members) {
    auto& c = registered<Collection>(name);
    auto list = make_com<MemberList>(host_);
    for (const MemberDef& m : members) {
        auto member = make_com<Member>(host_);
        member->name = Bstr(m.member);
        member->reference = ref(m.item, m.kind);
        list->entries.emplace_back(member.get());
    }
    c.members = ComPtr<IDDMemberList>(list.get());
    return c;
}

Collection& ReferenceWorld::collectionOfVariables(std::u16string_view name,
                                                  const std::vector<std::u16string>& members) {
    auto& c = collection(name, {});
    auto* list = impl<MemberList>(c.members);
    for (const auto& m : members) {
        // For collection "pv" and member "UPPER_RANGE_VALUE" this is "pv.UPPER_RANGE_VALUE", the
        // variable registered next and named by the member's reference.
        const std::u16string variableName = std::u16string(name) + u"." + m;
        variable(variableName);
        auto member = make_com<Member>(host_);
        member->name = Bstr(m);
        member->reference = ref(variableName, KindVariable);
        list->entries.emplace_back(member.get());
    }
    return c;
}

Array& ReferenceWorld::array(std::u16string_view name,
                             std::initializer_list<std::pair<SHORT, std::u16string_view>> elements) {
    // The span overload takes pairs holding std::u16string, so the views are copied into owned
    // strings first. The kind stays the default, a collection.
    std::vector<std::pair<SHORT, std::u16string>> owned;
    for (const auto& [index, target] : elements) owned.emplace_back(index, target);
    return array(name, owned);
}

Array& ReferenceWorld::array(std::u16string_view name, std::span<const std::pair<SHORT, std::u16string>> elements,
                             LONG kind) {
    auto& a = registered<Array>(name);
    auto list = make_com<ArrayElementList>(host_);
    for (const auto& [index, target] : elements) {
        auto element = make_com<ArrayElement>(host_);
        element->index = index;
        element->reference = ref(target, kind);
        list->entries.emplace_back(element.get());
    }
    a.elements = ComPtr<IDDArrayElementList>(list.get());
    return a;
}

void ReferenceWorld::dynamicVariables() {
    for (const char16_t* c : {u"pv", u"sv", u"tv", u"qv"}) collectionOfVariables(c, kDynamicMembers);
    array(u"dynamic_variables", {{1, u"pv"}, {2, u"sv"}, {3, u"tv"}, {4, u"qv"}});
}

ComPtr<Command> ReferenceWorld::command() { return make_com<Command>(host_); }

std::string DdSource::at(int line, int column, std::string_view text) const {
    char position[16];
    std::snprintf(position, sizeof position, "%4d,%3d", line, column);
    return path + ":" + position + ": " + std::string(text);
}

std::string deviceDdMessage(const char* file, int line, int column, const char* text) {
    return DdSource{std::string("C:/dd/orvik/") + file}.at(line, column, text);
}

std::string refName(IDDItemRef* ref) {
    auto* r = impl<ItemRef>(ref);
    // A reference for which impl<ItemRef> yields null reads as "(none)". Otherwise the held name
    // is converted to UTF-8.
    return r ? to_utf8(r->name.view()) : "(none)";
}

std::vector<std::string> loggedMessages(const Host& host) {
    std::vector<std::string> out;
    for (const auto& m : host.error_log().messages) out.push_back(to_utf8(m));
    return out;
}

HRESULT buildCommand(Host& host, shell::CmdBuilder builder, refhost::Command& command) {
    // The explicit IDDVeduCommand picks build's Item. The trace is therefore cleared first, and
    // the object handed back is checked.
    return build<IDDVeduCommand>(host, builder, command);
}

std::vector<std::u16string> twice(std::initializer_list<std::u16string_view> texts) {
    std::vector<std::u16string> out;
    // For {u"a", u"b"} the result is a, a, b, b.
    for (auto t : texts) out.insert(out.end(), 2, std::u16string(t));
    return out;
}
