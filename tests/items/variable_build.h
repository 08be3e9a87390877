// A variable of the reference host built by one builder called directly, and the trace that
// a builder's recipe steps are expected to leave.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "items/recipes/bit_enum.h"
#include "refhost/objects.h"
#include "shell/dispatch.h"

// A fresh host and one variable object of it.
class VariableBuild {
public:
    VariableBuild();

    // Calls the builder on the variable, tracing from a clean trace; the builder's failure
    // code, or S_OK. The builder must hand back the variable it was given.
    HRESULT build(shell::VarBuilder builder);

    refhost::Host host;
    ComPtr<refhost::Variable> var;

    refhost::VarType& type() const;
    refhost::VarClassSet& classes() const;
    // The entry stored under a value or mask, or null.
    refhost::EnumEntry* entry(LONG value) const;
    refhost::BitEnumEntry* bit(LONG mask) const;
    // The class flags that are true, ascending.
    std::vector<LONG> classFlagsSet() const;
    // Values of the stored entries in the order they were stored (from the trace).
    std::vector<LONG> storedOrder() const;
};

// The variable builder that some subsystem binds to the name (a test failure and null if none).
shell::VarBuilder boundVariable(std::u16string_view name);

// The package's own calls in the trace: the host's computations of the items it looks up
// left out.
std::vector<std::string> packageCalls(const refhost::Host& host);
// The same of an expected trace.
std::vector<std::string> withoutNested(std::vector<std::string> lines);

// Lines joined, so that a mismatch shows as a diff, without the numbers of the objects (the
// host numbers the objects it hands out as they first appear).
std::string joinedWithoutNumbers(const std::vector<std::string>& lines);

// The trace of a text argument: quoted, in UTF-8.
std::string quoted(Text text);

// The host calls that recipe steps make, in order, as the reference host traces them.
class ExpectedTrace {
public:
    void call(const std::string& line) { lines.push_back(line); }
    // Creates an object of a host class: its number in the trace.
    int create(const std::string& cls);
    void label(Text text);
    void help(Text text);
    void handling(std::initializer_list<LONG> flags) { handling(std::span(flags.begin(), flags.size())); }
    void handling(std::span<const LONG> flags);
    void classes(std::initializer_list<LONG> flags);
    void typeSetting(const std::string& member, LONG value);
    void enumeration(std::span<const EnumRow> rows, LONG highest);
    void bitEnumeration(std::span<const BitRow> bits, LONG highest, SHORT size = 1);
    // The index type over the array, from the type code on: its valid indexes read from the
    // array's elements, which hold these indexes.
    void indexType(const std::string& array, const std::vector<SHORT>& indexes);
    // A new DDFloatType installed, kind 0 and the arithmetic defaults.
    void floatType();
    // Kind 3 and the size on the type in place, then the arithmetic defaults.
    void unsignedType(SHORT size);
    void arithmeticDefaults();
    // Minimum and maximum of range 0, each a 16-bit integer on the type read afresh.
    void limits(SHORT min, SHORT max);
    void constantUnit(Text text);
    // Validity(True), the operand read, Validity(result).
    void validity(const std::string& operand, bool result);
    // One format set on the type read afresh.
    void format(const std::string& member, const std::string& text);
    // A new reference to the variable, the kernel's lookup and the variable's value; the
    // first lookup of a variable computes it in a nested computation, the host keeps it for
    // the later ones.
    void operandRead(const std::string& name);
    // The index type over the array, from the type code on: kind 6, size 1, the array's
    // computed form as the indexed array, a new valid index list and the element indexes added.
    void indexType(const std::string& array, std::span<const SHORT> codes);
    // A new reference list with the methods put in front, last first, set as edit actions.
    void editActions(std::initializer_list<std::string> methods);

    std::vector<std::string> lines;

private:
    int objects_ = 0;
    std::set<std::string> computed_;
};
