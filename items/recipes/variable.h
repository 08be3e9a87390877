// The steps of a variable builder.
#pragma once

#include <initializer_list>
#include <span>
#include <type_traits>

#include "host/IComponentModel.h"
#include "host/IDDVariable.h"
#include "host/IKernel.h"
#include "host/kinds.h"
#include "items/recipes/condition.h"
#include "items/recipes/text.h"
#include "shell/com_util.h"
#include "shell/kept_text.h"

// An entry's description: a constant text, or a lookup made at the moment the entry gets it.
// A parameter type: the lookup is referred to, not copied, and must outlive the call.
class Description {
public:
    Description(Text text) : text_(text) {}
    template <class Lookup>
    requires std::is_invocable_r_v<Bstr, const Lookup&> Description(const Lookup& lookup)
        : lookup_(&lookup), read_([](const void* f) { return (*static_cast<const Lookup*>(f))(); }) {}

    // The text as the entry gets it: the kept string of the constant, or the one read now.
    shell::InText now() const { return read_ ? shell::InText::read(read_(lookup_)) : shell::InText(text_); }

private:
    Text text_;
    const void* lookup_ = nullptr;
    Bstr (*read_)(const void*) = nullptr;
};

// One row of an enumeration; help is "" where the row has none.
struct EnumRow {
    LONG value;
    Text description;
    Text help;
};

// Builds the variable held in *obj: each member is one step and makes the host calls of
// that step, noted beside it; the builder calls the steps in the order its item gives them.
// The class flag set and the type object are read from the variable afresh for every
// setting ("Type()" below: IDDVariable.Type() read just before); nothing is kept between steps.
class VarBuild {
public:
    VarBuild(ComPtr<IKernel> kernel, ComPtr<IComponentModel> componentModel, IDDVariable** obj)
        : kernel_(std::move(kernel)), componentModel_(std::move(componentModel)), obj_(obj) {}

    void help(Text text);          // IDDVariable.Help
    void label(Text text);         // IDDVariable.Label
    void constantUnit(Text text);  // IDDVariable.ConstantUnit
    // ResetHandlingFlags (Handling 0 and 1 False), then Handling(flag, True) in the order given.
    void handling(std::initializer_list<HandlingFlag> flags) { handling(std::span(flags.begin(), flags.size())); }
    void handling(std::span<const HandlingFlag> flags);
    // Class(), ResetClassFlags (Flag 0..12 False); then per flag: Class(), Flag(n, True).
    void classes(std::initializer_list<LONG> flags) { classes(std::span(flags.begin(), flags.size())); }
    void classes(std::span<const LONG> flags);
    // IDDVariable.Validity.
    void validity(bool valid);
    // Validity(True); the comparisons, each an operand read (condition.h); Validity(branch).
    void validity(const ValidityCondition& condition);

    // Type(), Kind; Type(), Size.
    void type(VarTypeCode code, SHORT size);
    // The arithmetic defaults, each on Type(): ScalingFactor(VT_I2 1), DisplayFormat("%G"),
    // EditFormat("%G"), MaxRangeIndex(0).
    void arithmeticDefaults();
    // Unsigned integer on the type in place: type(3, size), then the arithmetic defaults.
    void unsignedType(SHORT size);
    // Float: Create(DDFloatType), IDDVariable.Type(new); Type(), Kind(0); the arithmetic defaults.
    void floatType();
    void scalingFactor(Variant factor);
    // Type(), DisplayFormat / EditFormat. A ladder is evaluated first, its operand read
    // through the kernel at every rung tried.
    void displayFormat(const Format& format);
    void editFormat(const Format& format);
    void maxRangeIndex(SHORT index);
    // Limits of range 0.
    void minValue(Variant value);
    void maxValue(Variant value);
    void maxEnumValue(LONG value);
    void maxBitValue(LONG value);
    // Create(DDEnumEntry), Value, Description (looked up now), Help; Type(), EnumEntry(value, entry).
    void enumEntry(LONG value, const Description& description, Text help);
    // Enumerated type of size 1 with its highest value (the largest row value), then the
    // rows in the order given.
    void enumeration(std::span<const EnumRow> rows);
    // Index type of size 1 over the named array: the array's computed form as its indexed
    // array, then a new valid index list holding the index of each of its elements, in
    // element-list order.
    void indexType(Text array);
    // A new list of references to the methods, inserted in front last first, installed as
    // the edit actions.
    void editActions(std::initializer_list<Text> methods);

    IDDVariable* var() const { return shell::not_null(*obj_); }
    // The kernel the build reads other items through.
    IKernel* kernel() const { return kernel_.get(); }
    // The type object that the variable holds now.
    ComPtr<IDDVarType> varType() const;
    // What the builder returns: a new reference to the variable.
    ComPtr<IDDVariable> result() const { return ComPtr<IDDVariable>(*obj_); }

private:
    Bstr formatText(const Format& format) const;

    ComPtr<IKernel> kernel_;
    ComPtr<IComponentModel> componentModel_;
    IDDVariable** obj_;
};

// An index that the host reads and writes: label, the index type over its array, read and
// write, class flag 12; no help.
struct SettableIndex {
    Text label;
    Text array;
};
void settableIndex(VarBuild& b, const SettableIndex& index);

// A row of data as the steps receive it: an array of rows as a span of them.
template <class T>
constexpr const T& rowOf(const T& row) {
    return row;
}
template <class T, std::size_t N>
constexpr std::span<const T> rowOf(const T (&rows)[N]) {
    return rows;
}

// Steps whose row is a member, or an element, of a table object: a builder's row is a whole
// object, so rows inside a family's table are reached through these.
template <auto Steps, const auto& Object, auto Member>
void memberSteps(VarBuild& b) {
    Steps(b, rowOf(Object.*Member));
}
template <auto Steps, const auto& Rows, std::size_t I>
void elementSteps(VarBuild& b) {
    Steps(b, rowOf(Rows[I]));
}

// The builder of a variable: its steps, a function of the recipe object, called as
// Steps(b), or as Steps(b, Row) where items differ only in their row of data.
template <auto Steps, const auto&... Row>
ComPtr<IDDVariable> variableBuilder(ComPtr<IKernel> kernel, ComPtr<IComponentModel> componentModel, IDDVariable** obj) {
    VarBuild b(std::move(kernel), std::move(componentModel), obj);
    Steps(b, rowOf(Row)...);
    return b.result();
}
