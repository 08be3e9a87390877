// What the tests read back of arrays, collections and variables as the reference host holds
// them, and the builders that the subsystems bind, by name and kind.
#pragma once

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "items/bindings.h"
#include "platform/bstr.h"
#include "refhost/objects.h"

// One element of an array: its index, description, help and the name its reference holds.
struct ElementView {
    SHORT index;
    std::string description, help, reference;
    friend bool operator==(const ElementView&, const ElementView&) = default;
};
std::vector<ElementView> elementsOf(const refhost::Array& array);
// The indexes of an array's elements, in list order.
std::vector<SHORT> indexesOf(const refhost::Array& array);
// The valid indexes of an index variable, in list order; its type is checked to be an index
// of size 1 and each value a 16-bit integer.
std::vector<SHORT> validIndexesOf(const refhost::Variable& variable);

// One member of a collection: its name, description, help, the name its reference holds and
// that reference's kind (-1 for none).
struct MemberView {
    std::string name, description, help, reference;
    LONG kind;
    friend bool operator==(const MemberView&, const MemberView&) = default;
};
std::vector<MemberView> membersOf(const refhost::Collection& collection);

// The calls of a collection whose one member refers to the member `DIGITAL_UNITS` of the
// element of `array` at the current value of `variable` (traced as `value`) when the array has
// no such element: the message twice, the member described, appended and then given its help.
std::vector<std::string> unitsMemberWithoutElement(const std::string& member, const std::string& array,
                                                   const std::string& variable, const std::string& value,
                                                   const std::string& message, const std::string& description);

// The steps a variable builder's trace shows, in order: "help", "label", "class N" and
// "handling N" for each flag set, "index" for an index type.
std::vector<std::string> stepsOf(const std::vector<std::string>& trace);

// The builder that some subsystem binds to the name among the items of one kind (a test
// failure and null if none).
template <class Fn>
Fn boundItem(std::u16string_view name, std::span<const shell::Binding<Fn>> items::SubsystemBindings::*kind) {
    for (const items::SubsystemBindings* s : items::subsystems())
        for (const auto& b : s->*kind)
            if (b.name == name) return b.fn;
    ADD_FAILURE() << to_utf8(name) << " is not bound";
    return nullptr;
}
