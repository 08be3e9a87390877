// The steps of a variable builder.
#pragma once

#include <functional>
#include <initializer_list>
#include <span>

#include "host/IComponentModel.h"
#include "host/IDDVariable.h"
#include "host/IKernel.h"
#include "host/kinds.h"
#include "items/recipes/text.h"
#include "shell/com_util.h"

// An entry's description: looked up at the moment the entry gets it.
using Description = std::function<Bstr()>;
inline Description fixed(Text text) {
    return [text] { return Bstr(text); };
}

// One row of an enumeration; help is "" where the row has none.
struct EnumRow {
    LONG value;
    Text description;
    Text help;
};

// Builds the variable held in *obj: each member is one step and makes the host calls of
// that step. The class flag set and the type object are read from the variable afresh for
// every setting; nothing is kept between steps.
class VarBuild {
public:
    VarBuild(ComPtr<IKernel> kernel, ComPtr<IComponentModel> componentModel, IDDVariable** obj)
        : kernel_(std::move(kernel)), componentModel_(std::move(componentModel)), obj_(obj) {}

    void help(Text text);
    void label(Text text);
    // ResetHandlingFlags, then each flag True in the order given.
    void handling(std::initializer_list<HandlingFlag> flags);
    // ResetClassFlags, then each class flag True in the order given.
    void classes(std::initializer_list<LONG> flags);

    // Type code, then size.
    void type(VarTypeCode code, SHORT size);
    // Unsigned integer of the size in bytes with the arithmetic defaults: scaling factor 1,
    // display and edit format "%G", highest range index 0.
    void unsignedType(SHORT size);
    void scalingFactor(Variant factor);
    void displayFormat(Text format);
    void editFormat(Text format);
    void maxRangeIndex(SHORT index);
    // Limits of range 0.
    void minValue(Variant value);
    void maxValue(Variant value);
    void maxEnumValue(LONG value);
    void maxBitValue(LONG value);
    // A new entry with its value, description and help, stored under its value.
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
    // The type object that the variable holds now.
    ComPtr<IDDVarType> varType() const;
    // What the builder returns: a new reference to the variable.
    ComPtr<IDDVariable> result() const { return ComPtr<IDDVariable>(*obj_); }

private:
    ComPtr<IKernel> kernel_;
    ComPtr<IComponentModel> componentModel_;
    IDDVariable** obj_;
};
