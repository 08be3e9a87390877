/*
 * Test support for building one variable on the reference host and for writing out the host-call
 * trace that recipe steps should leave. VariableBuild owns a host and a single variable. build
 * runs a builder against them, and its accessors read the resulting type, class set and entries
 * back out of the host's implementation objects. storedOrder recovers the order in which entries
 * were stored from the host's trace. ExpectedTrace collects expected lines through call, numbering
 * created objects with a running counter and remembering which operands have already been
 * computed, so its methods must be called in the same order the builder makes its host calls. The
 * free helpers drop nested lines, strip object numbers and quote text, so that an expected trace
 * and an actual trace can be compared as plain text.
 */
#include "variable_build.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <regex>

#include "items/bindings.h"
#include "platform/bstr.h"
#include "reference_world.h"

// Registers the host classes first, then creates, through that same host, the one variable every
// accessor below reads.
VariableBuild::VariableBuild() {
    check(host.register_classes());
    var = make_com<refhost::Variable>(host);
}

// Forwards to the shared build template for IDDVariable, passing this host and this variable.
HRESULT VariableBuild::build(shell::VarBuilder builder) { return ::build<IDDVariable>(host, builder, *var); }

// Returns the implementation object behind the variable's current type interface, without copying
// it; entry and bit look their entries up through it.
refhost::VarType& VariableBuild::type() const { return *refhost::impl<refhost::VarType>(var->type); }

refhost::VarClassSet& VariableBuild::classes() const { return *refhost::impl<refhost::VarClassSet>(var->class_set); }

// Enum entries are keyed by value, so a value that was never stored yields null rather than an
// error; type() is resolved again for the end comparison.
refhost::EnumEntry* VariableBuild::entry(LONG value) const {
    auto it = type().enum_entries.find(value);
    return it == type().enum_entries.end() ? nullptr : refhost::impl<refhost::EnumEntry>(it->second);
}

// Bit entries are keyed by mask; an unknown mask yields null, just as entry does.
refhost::BitEnumEntry* VariableBuild::bit(LONG mask) const {
    auto it = type().bit_entries.find(mask);
    return it == type().bit_entries.end() ? nullptr : refhost::impl<refhost::BitEnumEntry>(it->second);
}

// Keeps the index of each flag whose value is true, in the order the flags container yields them;
// flags set to false are left out.
std::vector<LONG> VariableBuild::classFlagsSet() const {
    std::vector<LONG> set;
    for (auto [index, value] : classes().flags)
        if (value) set.push_back(index);
    return set;
}

// Parses lines such as "IDDVarType.EnumEntry(3, DDEnumEntry#1)": stol reads "3" from the text
// after the prefix and stops at the comma. Lines without ", " are skipped, and bit entries never
// match because their lines begin with "IDDVarType.BitEnumEntry(".
std::vector<LONG> VariableBuild::storedOrder() const {
    std::vector<LONG> order;
    const std::string prefix = "IDDVarType.EnumEntry(";
    for (const std::string& line : host.trace())
        if (line.starts_with(prefix) && line.find(", ") != std::string::npos)
            order.push_back(std::stol(line.substr(prefix.size())));
    return order;
}

// Walks every subsystem's variable bindings and returns the first builder bound to exactly this
// name; if no binding matches, it records a non-fatal gtest failure and returns null, so the test
// keeps running.
shell::VarBuilder boundVariable(std::u16string_view name) {
    for (const items::SubsystemBindings* s : items::subsystems())
        for (const auto& b : s->variables)
            if (b.name == name) return b.fn;
    ADD_FAILURE() << to_utf8(name) << " is not bound";
    return nullptr;
}

// The host's trace with every line beginning with ">" removed; operandRead writes the nested
// computation of a variable in that form.
std::vector<std::string> packageCalls(const refhost::Host& host) { return withoutNested(host.trace()); }

// Takes the lines by value, so the caller's vector is left untouched; only lines that begin with
// ">" are erased.
std::vector<std::string> withoutNested(std::vector<std::string> lines) {
    std::erase_if(lines, [](const std::string& line) { return line.starts_with(">"); });
    return lines;
}

// Removes each "#" followed by digits, so "Create(DDItemRef)#3" becomes "Create(DDItemRef)" and
// "DDItemRef#12)" becomes "DDItemRef)". Every line gets a trailing newline, so an empty input
// gives an empty string.
std::string joinedWithoutNumbers(const std::vector<std::string>& lines) {
    static const std::regex number("#[0-9]+");
    std::string out;
    for (const auto& l : lines) out += std::regex_replace(l, number, "") + "\n";
    return out;
}

// Escapes only the double quote, the backslash, CR and LF, and passes all other UTF-8 bytes
// through unchanged. For example, the text a"b becomes "a\"b", with the surrounding quotes added.
std::string quoted(Text text) {
    std::string s = "\"";
    for (char c : to_utf8(text)) {
        switch (c) {
            case '"':
                s += "\\\"";
                break;
            case '\\':
                s += "\\\\";
                break;
            case '\r':
                s += "\\r";
                break;
            case '\n':
                s += "\\n";
                break;
            default:
                s += c;
        }
    }
    return s + "\"";
}

namespace {
// Spells a bool the way the trace shows COM booleans.
std::string comBool(bool b) { return b ? "true" : "false"; }
}  // namespace

// Pre-increments the counter, so the first object of a trace is number 1. For example, the first
// create("DDItemRef") adds "Create(DDItemRef)#1" and returns 1, which later lines cite as
// DDItemRef#1.
int ExpectedTrace::create(const std::string& cls) {
    call("Create(" + cls + ")#" + std::to_string(++objects_));
    return objects_;
}

void ExpectedTrace::label(Text text) { call("IDDVariable.Label(" + quoted(text) + ")"); }

void ExpectedTrace::help(Text text) { call("IDDVariable.Help(" + quoted(text) + ")"); }

// Clears handling flags 0 and 1 first, then sets each requested flag in the given order; a
// repeated flag yields a repeated line.
void ExpectedTrace::handling(std::span<const LONG> flags) {
    call("IDDVariable.Handling(0, false)");
    call("IDDVariable.Handling(1, false)");
    for (LONG flag : flags) call("IDDVariable.Handling(" + std::to_string(flag) + ", true)");
}

// Fetches Class() once, then clears the 13 flags 0 through 12. Each flag to be set fetches Class()
// again right before its own Flag line.
void ExpectedTrace::classes(std::initializer_list<LONG> flags) {
    call("IDDVariable.Class()");
    for (int i = 0; i <= 12; ++i) call("IDDVarClassSet.Flag(" + std::to_string(i) + ", false)");
    for (LONG flag : flags) {
        call("IDDVariable.Class()");
        call("IDDVarClassSet.Flag(" + std::to_string(flag) + ", true)");
    }
}

// Reads the type afresh from the variable before each setting, which is why every setting line is
// preceded by a Type() line.
void ExpectedTrace::typeSetting(const std::string& member, LONG value) {
    call("IDDVariable.Type()");
    call("IDDVarType." + member + "(" + std::to_string(value) + ")");
}

// Writes kind 4, size 1 and the highest value. Then, for each row in order, it creates an entry,
// fills in its value, description and help, and stores it under its value using the entry's
// creation number. Numbering continues from any earlier create in the same trace.
void ExpectedTrace::enumeration(std::span<const EnumRow> rows, LONG highest) {
    typeSetting("Kind", 4);
    typeSetting("Size", 1);
    typeSetting("MaxEnumValue", highest);
    for (const EnumRow& row : rows) {
        const int n = create("DDEnumEntry");
        const std::string value = std::to_string(row.value);
        call("IDDEnumEntry.Value(" + value + ")");
        call("IDDEnumEntry.Description(" + quoted(row.description) + ")");
        call("IDDEnumEntry.Help(" + quoted(row.help) + ")");
        call("IDDVariable.Type()");
        call("IDDVarType.EnumEntry(" + value + ", DDEnumEntry#" + std::to_string(n) + ")");
    }
}

// Each bit entry gets empty help and a null action and class. When status classes are set, the
// status class set is created before the output class list, so if the entry is number n they
// become n+1 and n+2, and an output class becomes n+3.
void ExpectedTrace::bitEnumeration(std::span<const BitRow> bits, LONG highest, SHORT size) {
    typeSetting("Kind", 5);
    typeSetting("Size", size);
    typeSetting("MaxBitValue", highest);
    for (const BitRow& bit : bits) {
        const int n = create("DDBitEnumEntry");
        const std::string mask = std::to_string(bit.mask);
        call("IDDBitEnumEntry.Value(" + mask + ")");
        call("IDDBitEnumEntry.Description(" + quoted(bit.description) + ")");
        call("IDDBitEnumEntry.Help(\"\")");
        call("IDDBitEnumEntry.Action(null)");
        call("IDDBitEnumEntry.Class(null)");
        if (!bit.classes.statusSet) {
            call("IDDBitEnumEntry.StatusClass(null)");
        } else {
            // create runs while the argument is being built, so its "Create(DDStatusClassSet)#k"
            // line lands before this StatusClass line, which cites the same k.
            call("IDDBitEnumEntry.StatusClass(DDStatusClassSet#" + std::to_string(create("DDStatusClassSet")) + ")");
            call("IDDBitEnumEntry.StatusClass()");
            call("IDDStatusClassSet.OutputClasses(DDOutputClassList#" + std::to_string(create("DDOutputClassList")) +
                 ")");
            if (const auto& out = bit.classes.output) {
                const int oc = create("DDOutputClass");
                call("IDDOutputClass.Kind(" + std::to_string(out->kind) + ")");
                call("IDDOutputClass.Flag(0, " + comBool(out->flag0) + ")");
                call("IDDOutputClass.Flag(1, " + comBool(out->flag1) + ")");
                call("IDDBitEnumEntry.StatusClass()");
                call("IDDStatusClassSet.OutputClasses()");
                call("IDDOutputClassList.Add(DDOutputClass#" + std::to_string(oc) + ")");
            }
            // Each listed status index is set true on a freshly fetched status class set.
            for (LONG index : bit.classes.status.list()) {
                call("IDDBitEnumEntry.StatusClass()");
                call("IDDStatusClassSet.Flag(" + std::to_string(index) + ", true)");
            }
        }
        call("IDDVariable.Type()");
        call("IDDVarType.BitEnumEntry(" + mask + ", DDBitEnumEntry#" + std::to_string(n) + ")");
    }
}

// Looks up the array through a reference initialised with 8, installs its computed form as the
// indexed array, and attaches a new value list. Then it walks the elements: element i is fetched
// at position i+1, and its index is added to the list as a 16-bit value.
void ExpectedTrace::indexType(const std::string& array, const std::vector<SHORT>& indexes) {
    typeSetting("Kind", 6);
    typeSetting("Size", 1);
    const int ref = create("DDItemRef");
    call("IDDItemRef.Init(\"" + array + "\", 8)");
    call("IKernel.GetArray(DDItemRef#" + std::to_string(ref) + ")");
    call("IDDArray.Item()");
    call("IDDVariable.Type()");
    call("IDDItem.Array()");
    call("IDDVarType.IndexedArray(DDArray)");
    const int list = create("DDValueList");
    call("IDDVariable.Type()");
    call("IDDVarType.ValidIndexes(DDValueList#" + std::to_string(list) + ")");
    call("IDDVariable.Type()");
    call("IDDVarType.IndexedArray()");
    call("IDDArray.Elements()");
    call("IDDArrayElementList.Count()");
    for (std::size_t i = 0; i < indexes.size(); ++i) {
        call("IDDArrayElementList.Element(" + std::to_string(i + 1) + ")");
        call("IDDVariable.Type()");
        call("IDDVarType.ValidIndexes()");
        call("IDDArrayElement.Index()");
        call("IDDValueList.Add(VT_I2 " + std::to_string(indexes[i]) + ")");
    }
}

// The float type is created inside the argument, so its Create line comes before the
// Type(DDFloatType#k) line that installs it.
void ExpectedTrace::floatType() {
    call("IDDVariable.Type(DDFloatType#" + std::to_string(create("DDFloatType")) + ")");
    typeSetting("Kind", 0);
    arithmeticDefaults();
}

// Each default is set on a type read afresh, always in this order: scaling factor, display format,
// edit format, then max range index.
void ExpectedTrace::arithmeticDefaults() {
    for (const std::string setting :
         {"ScalingFactor(VT_I2 1)", "DisplayFormat(\"%G\")", "EditFormat(\"%G\")", "MaxRangeIndex(0)"}) {
        call("IDDVariable.Type()");
        call("IDDVarType." + setting);
    }
}

// Unlike floatType, this installs no new type object; the kind and size go onto the type already
// in place.
void ExpectedTrace::unsignedType(SHORT size) {
    typeSetting("Kind", 3);
    typeSetting("Size", size);
    arithmeticDefaults();
}

// Both limits are range 0, written as VT_I2 values.
void ExpectedTrace::limits(SHORT min, SHORT max) {
    call("IDDVariable.Type()");
    call("IDDVarType.MinValue(0, VT_I2 " + std::to_string(min) + ")");
    call("IDDVariable.Type()");
    call("IDDVarType.MaxValue(0, VT_I2 " + std::to_string(max) + ")");
}

void ExpectedTrace::constantUnit(Text text) { call("IDDVariable.ConstantUnit(" + quoted(text) + ")"); }

// Validity is set true before the operand is read and only then set to the result, so the trace
// begins with Validity(true) even when the result is false.
void ExpectedTrace::validity(const std::string& operand, bool result) {
    call("IDDVariable.Validity(true)");
    operandRead(operand);
    call(std::string("IDDVariable.Validity(") + (result ? "true" : "false") + ")");
}

// Writes the text between quotes exactly as given, without the escaping that quoted applies.
void ExpectedTrace::format(const std::string& member, const std::string& text) {
    call("IDDVariable.Type()");
    call("IDDVarType." + member + "(\"" + text + "\")");
}

// The nested "> ComputeVarAttrs" line appears only the first time this trace reads a given name.
// For example, calling validity("x") twice yields one nested line, because computed_ already holds
// "x" the second time.
void ExpectedTrace::operandRead(const std::string& name) {
    const int ref = create("DDItemRef");
    call("IDDItemRef.Init(\"" + name + "\", 0)");
    call("IKernel.GetVariable(DDItemRef#" + std::to_string(ref) + ")");
    if (computed_.insert(name).second) call("> ComputeVarAttrs(\"" + name + "\")");
    call("IDDVariable.Value()");
}

// Same trace as the vector overload, taking the element indexes as a span.
void ExpectedTrace::indexType(const std::string& array, std::span<const SHORT> codes) {
    typeSetting("Kind", 6);
    typeSetting("Size", 1);
    const int ref = create("DDItemRef");
    call("IDDItemRef.Init(\"" + array + "\", 8)");
    call("IKernel.GetArray(DDItemRef#" + std::to_string(ref) + ")");
    call("IDDArray.Item()");
    call("IDDVariable.Type()");
    call("IDDItem.Array()");
    call("IDDVarType.IndexedArray(DDArray)");
    const int list = create("DDValueList");
    call("IDDVariable.Type()");
    call("IDDVarType.ValidIndexes(DDValueList#" + std::to_string(list) + ")");
    call("IDDVariable.Type()");
    call("IDDVarType.IndexedArray()");
    call("IDDArray.Elements()");
    call("IDDArrayElementList.Count()");
    for (std::size_t i = 0; i < codes.size(); ++i) {
        call("IDDArrayElementList.Element(" + std::to_string(i + 1) + ")");
        call("IDDVariable.Type()");
        call("IDDVarType.ValidIndexes()");
        call("IDDArrayElement.Index()");
        call("IDDValueList.Add(VT_I2 " + std::to_string(codes[i]) + ")");
    }
}

// The list is created before any reference, and the references are created from the last method to
// the first. With {"a", "b"} and the list as #n, "b" becomes #n+1 and "a" becomes #n+2, and
// EditActions follows last.
void ExpectedTrace::editActions(std::initializer_list<std::string> methods) {
    const int list = create("DDRefList");
    for (auto m = std::rbegin(methods); m != std::rend(methods); ++m) {
        const int ref = create("DDItemRef");
        call("IDDItemRef.Init(\"" + *m + "\", 4)");
        call("IDDRefList.Add(DDItemRef#" + std::to_string(ref) + ", 1, 0)");
    }
    call("IDDVariable.EditActions(DDRefList#" + std::to_string(list) + ")");
}
