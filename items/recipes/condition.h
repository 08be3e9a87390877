// Conditional attributes: a DD IF/ELSE chain over other variables' current values, evaluated
// while the builder runs.
//
// Host calls, per operand appearance (nothing is reused, not even within one condition):
//   Create(DDItemRef), IDDItemRef.Init(name, 0), IKernel.GetVariable(ref), IDDVariable.Value()
// The comparisons themselves make no host call. What the kernel returns is not tested: a
// missing variable ends the build with E_POINTER.
#pragma once

#include <span>
#include <string_view>

#include "host/IKernel.h"
#include "items/recipes/text.h"
#include "platform/variant.h"

enum class Compare { Greater, Equal };

// One comparison: the operand variable's current value on the left, a 16-bit constant on
// the right.
struct Comparison {
    std::u16string_view operand;
    Compare op;
    SHORT constant;
};

// Whether the value compares as asked. Empty counts as 0; null makes the comparison false;
// a text compares as the number it reads as in full, and any other text makes it false; so
// does a value that is no number at all.
bool compares(const VARIANT& value, Compare op, SHORT constant);

// Reads the operand afresh and compares.
bool holds(IKernel* kernel, const Comparison& comparison);

// Comparisons joined by OR: every one is read and compared, in order, with no short cut.
bool anyHolds(IKernel* kernel, std::span<const Comparison> comparisons);

// A format chosen by the operand's value: the first rung whose threshold the value is
// strictly greater than gives its format, the operand read afresh for every rung tried;
// `otherwise` when none holds.
struct FormatRung {
    SHORT above;
    Text format;
};
struct FormatLadder {
    std::u16string_view operand;
    std::span<const FormatRung> rungs;
    Text otherwise;
};
Text chooseFormat(IKernel* kernel, const FormatLadder& ladder);

// A display or edit format: a fixed text, or a ladder evaluated when the format is set.
struct Format {
    constexpr Format(Text fixed) : fixed(fixed) {}
    constexpr Format(const char16_t* fixed) : fixed(fixed) {}
    constexpr Format(const FormatLadder& ladder) : ladder(&ladder) {}
    Text fixed{};
    const FormatLadder* ladder = nullptr;
};

// A validity: `whenHolds` where any of the comparisons holds, else `otherwise`.
struct ValidityCondition {
    std::span<const Comparison> anyOf;
    bool whenHolds;
    bool otherwise;
};

// The mass flow ladder over the current upper sensor limit.
inline constexpr FormatRung kDecimalsByLimit[] = {{1000, u".1f"}, {100, u".2f"}, {10, u".3f"}, {1, u".4f"}};
inline constexpr FormatLadder kMassFlowFormats{u"mass_flow_upper_sensor_limit", kDecimalsByLimit, u".5f"};
