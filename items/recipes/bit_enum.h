// Bits of a bit-enumerated variable, with their status and output classes.
#pragma once

#include <array>
#include <optional>

#include "items/recipes/variable.h"

// The status classes that a bit sets True, in order (two at most in this system).
class StatusClasses {
public:
    constexpr StatusClasses() = default;
    constexpr StatusClasses(std::initializer_list<LONG> indexes) {
        if (indexes.size() > index_.size()) throw "more status classes than a bit holds";
        for (LONG i : indexes) index_[count_++] = i;
    }
    constexpr std::span<const LONG> list() const { return {index_.data(), count_}; }

private:
    std::array<LONG, 2> index_{};
    std::size_t count_ = 0;
};

struct OutputClass {
    LONG kind;
    bool flag0;
    bool flag1;
};

// What a bit carries besides its mask and text: a new status-class set (or none at all),
// the status classes set on it and at most one output class.
struct BitClasses {
    bool statusSet;
    StatusClasses status;
    std::optional<OutputClass> output;
};

inline constexpr BitClasses kNoStatusSet{false, {}, std::nullopt};
constexpr BitClasses statusClasses(std::initializer_list<LONG> indexes) {
    return {true, StatusClasses(indexes), std::nullopt};
}
constexpr BitClasses outputClass(LONG kind, bool flag0, bool flag1) {
    return {true, {}, OutputClass{kind, flag0, flag1}};
}

struct BitRow {
    LONG mask;
    Text description;
    BitClasses classes;
};

// A new bit entry with its mask, text, empty help, no action and no class set, its status
// and output classes, stored in the variable's type under its mask.
void bitEntry(VarBuild& b, LONG mask, const Description& description, const BitClasses& classes);

// Bit-enumerated type of the given size, its highest bit value (the largest mask), then
// the bits in the order given.
void bitEnumeration(VarBuild& b, SHORT size, std::span<const BitRow> bits);
