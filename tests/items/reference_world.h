// A small world of items in a reference host, laid out by the tests themselves: its data
// model computes nothing, so each item keeps what the test gave it.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "refhost/objects.h"
#include "shell/com_util.h"
#include "shell/dispatch.h"

class ReferenceWorld {
public:
    // Loads a data model that computes nothing into the host.
    explicit ReferenceWorld(refhost::Host& host);

    refhost::Variable& variable(std::u16string_view name);
    refhost::Menu& menu(std::u16string_view name);
    refhost::Method& method(std::u16string_view name);
    refhost::Command& command(std::u16string_view name);
    // A variable holding what the builder builds now.
    refhost::Variable& builtVariable(std::u16string_view name, shell::VarBuilder builder);

    struct MemberDef {
        std::u16string_view member;
        std::u16string_view item;
        LONG kind = KindVariable;
    };
    refhost::Collection& collection(std::u16string_view name, std::initializer_list<MemberDef> members);
    // A collection with one member for each name, naming its own variable "<collection>.<member>".
    refhost::Collection& collectionOfVariables(std::u16string_view name, const std::vector<std::u16string>& members);
    // An array whose elements refer to the collections named, by index.
    refhost::Array& array(std::u16string_view name,
                          std::initializer_list<std::pair<SHORT, std::u16string_view>> elements);
    // Or to the items of another kind.
    refhost::Array& array(std::u16string_view name, std::span<const std::pair<SHORT, std::u16string>> elements,
                          LONG kind = KindCollection);

    // `dynamic_variables` with elements 1 to 4 referring to the collections "pv", "sv", "tv"
    // and "qv", each with every member the universal commands read.
    void dynamicVariables();

    refhost::Host& host() const { return host_; }

    // A command object that is not registered.
    ComPtr<refhost::Command> command();

private:
    ComPtr<IDDItemRef> ref(std::u16string_view name, LONG kind);
    template <class T>
    T& registered(std::u16string_view name);

    refhost::Host& host_;
};

// Every member that the universal commands read through `dynamic_variables`.
extern const std::vector<std::u16string> kDynamicMembers;

// The messages in the host's error log, in UTF-8.
std::vector<std::string> loggedMessages(const refhost::Host& host);
// Calls the builder on the item object, the trace started afresh: the builder's code, or
// E_UNEXPECTED when it does not hand back the object it was given.
template <class Item>
HRESULT build(refhost::Host& host, shell::Builder<Item> builder, std::type_identity_t<Item>& object) {
    host.clear_trace();
    ComPtr<Item> obj(&object);
    return shell::boundary([&] {
        auto out = builder(ComPtr<IKernel>(host.kernel()), ComPtr<IComponentModel>(host.component_model()), obj.ref());
        if (out.get() != &object || obj.get() != &object) throw ComError{E_UNEXPECTED};
    });
}

// The error log's messages about references at positions in one DD source, in UTF-8.
struct DdSource {
    std::string path;
    // "<path>:<line>,<column>: <text>", line and column padded to four and three places.
    std::string at(int line, int column, std::string_view text) const;
    std::string nothing(int line, int column) const { return at(line, column, "reference evaluates to Nothing"); }
    std::string notAVariable(int line, int column) const {
        return at(line, column, "reference must evaluate to variable");
    }
};

// An error log message at a position in one of the device's own DD files, in UTF-8.
std::string deviceDdMessage(const char* file, int line, int column, const char* text);

// The name that a reference holds, "(none)" for an empty reference.
std::string refName(IDDItemRef* ref);

// Builds with the command builder on the object, the trace started afresh; the builder's code.
// The builder must hand back the object it was given.
HRESULT buildCommand(refhost::Host& host, shell::CmdBuilder builder, refhost::Command& command);

// Each text twice, in order: what a reference reports when its array has no such element.
std::vector<std::u16string> twice(std::initializer_list<std::u16string_view> texts);
