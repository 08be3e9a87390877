// Keyed lookup of item names: a hash index over one fixed, ordered table of names, built at
// compile time, and the table of functions bound to those names.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <type_traits>

namespace shell {

// Mixes the name four code units at a time.
constexpr std::uint32_t name_hash(std::u16string_view name) noexcept {
    std::uint64_t h = name.size();
    for (std::size_t i = 0; i < name.size(); i += 4) {
        std::uint64_t word = 0;
        if (!std::is_constant_evaluated() && std::endian::native == std::endian::little && i + 4 <= name.size())
            std::memcpy(&word, name.data() + i, sizeof word);
        else
            for (std::size_t k = 0; k < 4 && i + k < name.size(); ++k) word |= std::uint64_t{name[i + k]} << (16 * k);
        h = (h ^ word) * 0x9E3779B97F4A7C15u;
        h ^= h >> 29;
    }
    return static_cast<std::uint32_t>(h ^ (h >> 32));
}

// Finds the position of a name in its table with one hash and, as a rule, one comparison,
// whatever the position. Names compare by length and code units: no case folding, no
// trimming. The empty name is in no table.
template <std::size_t N>
class NameIndex {
public:
    static constexpr std::size_t npos = N;

    consteval explicit NameIndex(const std::array<std::u16string_view, N>& names) : names_(&names) {
        for (std::size_t i = 0; i < N; ++i) {
            if (names[i].empty()) throw "empty name in a name table";
            const std::uint32_t hash = name_hash(names[i]);
            std::size_t slot = hash & kMask;
            for (; slots_[slot].position != 0; slot = (slot + 1) & kMask)
                if (names[slots_[slot].position - 1u] == names[i]) throw "name twice in a name table";
            slots_[slot] = {hash, static_cast<std::uint16_t>(i + 1)};
        }
    }

    // The name's position in the table, or npos.
    constexpr std::size_t find(std::u16string_view name) const noexcept {
        if (name.empty()) return npos;
        const std::uint32_t hash = name_hash(name);
        for (std::size_t slot = hash & kMask; slots_[slot].position != 0; slot = (slot + 1) & kMask) {
            const std::size_t i = slots_[slot].position - 1u;
            if (slots_[slot].hash == hash && same((*names_)[i], name)) return i;
        }
        return npos;
    }

private:
    // Equal length and code units.
    static constexpr bool same(std::u16string_view a, std::u16string_view b) noexcept {
        if (a.size() != b.size()) return false;
        if (std::is_constant_evaluated()) return a == b;
        return std::memcmp(a.data(), b.data(), a.size() * sizeof(char16_t)) == 0;
    }

    static_assert(N > 0 && N < 0xFFFF);
    static constexpr std::size_t kSlots = std::bit_ceil(2 * N);
    static constexpr std::size_t kMask = kSlots - 1;

    struct Slot {
        std::uint32_t hash = 0;
        std::uint16_t position = 0;  // in the table, plus 1; 0 marks a free slot
    };

    const std::array<std::u16string_view, N>* names_;
    std::array<Slot, kSlots> slots_{};
};

// A function bound to an item name: a builder or a method body.
template <class Fn>
struct Binding {
    std::u16string_view name;
    Fn fn;
};

// The functions bound to the names of one table, by position. A name bound to nothing,
// and a name the table lacks, find nullptr.
template <class Fn, std::size_t N>
class BoundTable {
public:
    constexpr explicit BoundTable(const NameIndex<N>& index) noexcept : index_(&index) {}

    // A name that the table lacks binds nothing; the binding tests report such names.
    constexpr void bind(std::span<const Binding<Fn>> bindings) noexcept {
        for (const Binding<Fn>& b : bindings)
            if (const std::size_t i = index_->find(b.name); i != NameIndex<N>::npos) fns_[i] = b.fn;
    }

    constexpr Fn find(std::u16string_view name) const noexcept {
        const std::size_t i = index_->find(name);
        return i == NameIndex<N>::npos ? nullptr : fns_[i];
    }

private:
    const NameIndex<N>* index_;
    std::array<Fn, N> fns_{};
};

}  // namespace shell
