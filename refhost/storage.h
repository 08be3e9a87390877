// Containers of the host objects' fields: flag sets in a fixed array, values by key in one
// sorted array, and the index of registered items by kind and name. None makes a node per
// entry; the first two read like the maps they replace (find, at, contains, size, iteration in
// key order).
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <map>
#include <new>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/bstr.h"
#include "platform/com.h"

namespace refhost {

// Blocks of host objects and texts: a free list per size in steps of 16 bytes, refilled from
// chunks that live as long as the process; the sanitizer build allocates each block alone.
void* pooled_alloc(std::size_t bytes);
void pooled_free(void* p, std::size_t bytes) noexcept;

// A text the host keeps: a string in BSTR layout (get() reads as a BSTR, never to be freed by
// SysFreeString), its block from the pool. Null distinct from empty, as a BSTR.
class HostText {
public:
    HostText() noexcept = default;
    HostText(std::nullptr_t) noexcept {}
    HostText(std::u16string_view s) : s_(make(s.data(), s.size())) {}
    HostText(const Bstr& b) : s_(b.is_null() ? nullptr : make(b.get(), b.length())) {}
    HostText(const HostText& o) : s_(o.s_ ? make(o.s_, o.length()) : nullptr) {}
    HostText(HostText&& o) noexcept : s_(std::exchange(o.s_, nullptr)) {}
    HostText& operator=(HostText o) noexcept {
        std::swap(s_, o.s_);
        return *this;
    }
    ~HostText() { release(s_); }

    static HostText copy(BSTR s) {
        HostText t;
        if (s) t.s_ = make(s, SysStringLen(s));
        return t;
    }
    BSTR get() const noexcept { return s_; }
    bool is_null() const noexcept { return s_ == nullptr; }
    UINT length() const noexcept { return s_ ? prefix(s_) / UINT(sizeof(OLECHAR)) : 0; }
    std::u16string_view view() const noexcept { return s_ ? std::u16string_view(s_, length()) : std::u16string_view(); }
    std::u16string str() const { return std::u16string(view()); }
    // A new BSTR that the receiver owns (for out parameters).
    BSTR copy() const { return s_ ? SysAllocStringLen(s_, length()) : nullptr; }

private:
    static constexpr std::size_t kPrefix = sizeof(std::uint32_t);
    static std::uint32_t prefix(BSTR s) noexcept {
        std::uint32_t n;
        std::memcpy(&n, reinterpret_cast<const char*>(s) - kPrefix, kPrefix);
        return n;
    }
    static std::size_t block_size(std::size_t bytes) { return kPrefix + bytes + sizeof(OLECHAR); }
    static BSTR make(const OLECHAR* s, std::size_t n) {
        const std::size_t bytes = n * sizeof(OLECHAR);
        if (n > (std::numeric_limits<std::uint32_t>::max() - 8) / sizeof(OLECHAR)) throw std::bad_alloc();
        auto* block = static_cast<char*>(pooled_alloc(block_size(bytes)));
        const auto p = static_cast<std::uint32_t>(bytes);
        std::memcpy(block, &p, kPrefix);
        if (bytes) std::memcpy(block + kPrefix, s, bytes);
        std::memset(block + kPrefix + bytes, 0, sizeof(OLECHAR));
        return reinterpret_cast<BSTR>(block + kPrefix);
    }
    static void release(BSTR s) noexcept {
        if (s) pooled_free(reinterpret_cast<char*>(s) - kPrefix, block_size(prefix(s)));
    }
    BSTR s_ = nullptr;
};

// Flags 0..N-1; a flag never written is false and counts as absent.
template <std::size_t N>
class FlagSet {
    static_assert(N <= 64);

public:
    using value_type = std::pair<LONG, VARIANT_BOOL>;
    static constexpr LONG kSize = LONG(N);

    FlagSet() = default;
    FlagSet(std::initializer_list<value_type> flags) {
        for (const auto& [i, v] : flags) (*this)[i] = v;
    }

    // Marks the flag written, as a map's operator[] inserts it.
    VARIANT_BOOL& operator[](LONG i) {
        check(i);
        written_ |= bit(i);
        return values_[std::size_t(i)];
    }
    VARIANT_BOOL at(LONG i) const {
        if (!contains(i)) throw std::out_of_range("flag not set");
        return values_[std::size_t(i)];
    }
    bool contains(LONG i) const { return i >= 0 && i < kSize && (written_ & bit(i)); }
    std::size_t count(LONG i) const { return contains(i) ? 1 : 0; }
    std::size_t size() const { return std::size_t(std::popcount(written_)); }
    bool empty() const { return written_ == 0; }
    void clear() { *this = {}; }
    // Equal to a map of the same written flags.
    bool operator==(const std::map<LONG, VARIANT_BOOL>& m) const {
        return m.size() == size() && std::ranges::all_of(m, [&](const auto& e) {
                   return contains(e.first) && values_[std::size_t(e.first)] == e.second;
               });
    }
    bool operator==(const FlagSet& o) const {
        if (written_ != o.written_) return false;
        for (std::size_t i = 0; i < N; ++i)
            if ((written_ & bit(LONG(i))) && values_[i] != o.values_[i]) return false;
        return true;
    }

    // The written flags in ascending order, as (index, value).
    class const_iterator {
    public:
        using value_type = FlagSet::value_type;
        using difference_type = std::ptrdiff_t;
        const_iterator() = default;
        const_iterator(const FlagSet* s, std::uint64_t rest) : s_(s), rest_(rest) {}
        value_type operator*() const {
            const LONG i = std::countr_zero(rest_);
            return {i, s_->values_[std::size_t(i)]};
        }
        const_iterator& operator++() {
            rest_ &= rest_ - 1;
            return *this;
        }
        const_iterator operator++(int) {
            auto old = *this;
            ++*this;
            return old;
        }
        bool operator==(const const_iterator& o) const { return rest_ == o.rest_; }

    private:
        const FlagSet* s_ = nullptr;
        std::uint64_t rest_ = 0;
    };
    using iterator = const_iterator;
    const_iterator begin() const { return {this, written_}; }
    const_iterator end() const { return {this, 0}; }

private:
    static std::uint64_t bit(LONG i) { return std::uint64_t{1} << i; }
    static void check(LONG i) {
        if (i < 0 || i >= kSize) throw std::out_of_range("flag index out of range");
    }
    std::array<VARIANT_BOOL, N> values_{};
    std::uint64_t written_ = 0;
};

// Values by key in one array sorted by key; the package mostly adds keys in ascending order,
// which appends.
template <class K, class V>
class FlatMap {
public:
    using value_type = std::pair<K, V>;
    using container = std::vector<value_type>;
    using iterator = typename container::iterator;
    using const_iterator = typename container::const_iterator;

    FlatMap() = default;
    FlatMap(std::initializer_list<value_type> entries) {
        for (const auto& e : entries) (*this)[e.first] = e.second;
    }

    V& operator[](const K& k) {
        if (entries_.empty() || entries_.back().first < k) return entries_.emplace_back(k, V()).second;
        auto it = lower(k);
        if (it == entries_.end() || it->first != k) it = entries_.emplace(it, k, V());
        return it->second;
    }
    iterator find(const K& k) {
        auto it = lower(k);
        return it != entries_.end() && it->first == k ? it : entries_.end();
    }
    const_iterator find(const K& k) const { return const_cast<FlatMap*>(this)->find(k); }
    V& at(const K& k) {
        auto it = find(k);
        if (it == end()) throw std::out_of_range("no entry of that key");
        return it->second;
    }
    const V& at(const K& k) const { return const_cast<FlatMap*>(this)->at(k); }
    bool contains(const K& k) const { return find(k) != end(); }
    std::size_t count(const K& k) const { return contains(k) ? 1 : 0; }
    std::size_t erase(const K& k) {
        auto it = find(k);
        if (it == end()) return 0;
        entries_.erase(it);
        return 1;
    }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() { entries_.clear(); }
    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    bool operator==(const FlatMap&) const = default;

private:
    iterator lower(const K& k) {
        return std::lower_bound(entries_.begin(), entries_.end(), k,
                                [](const value_type& e, const K& key) { return e.first < key; });
    }
    container entries_;
};

// Pointers by (kind, name) in one open-addressed table. The names are views: whoever adds an
// entry keeps its name alive as long as the table.
template <class T>
class NameTable {
public:
    T* find(LONG kind, std::u16string_view name) const {
        if (slots_.empty()) return nullptr;
        const std::size_t h = hash(kind, name);
        for (std::size_t i = h & mask();; i = (i + 1) & mask()) {
            const Slot& s = slots_[i];
            if (!s.value) return nullptr;
            if (s.hash == h && s.kind == kind && s.name == name) return s.value;
        }
    }
    // Adds the entry unless the key is there already; false then.
    bool add(LONG kind, std::u16string_view name, T* value) {
        if ((count_ + 1) * 2 > slots_.size()) grow();  // at most half full
        const std::size_t h = hash(kind, name);
        for (std::size_t i = h & mask();; i = (i + 1) & mask()) {
            Slot& s = slots_[i];
            if (!s.value) {
                s = {h, kind, name, value};
                ++count_;
                return true;
            }
            if (s.hash == h && s.kind == kind && s.name == name) return false;
        }
    }
    // Removes the entry of that key; its value, or null when there was none.
    T* erase(LONG kind, std::u16string_view name) {
        if (slots_.empty()) return nullptr;
        const std::size_t h = hash(kind, name);
        std::size_t i = h & mask();
        for (;; i = (i + 1) & mask()) {
            const Slot& s = slots_[i];
            if (!s.value) return nullptr;
            if (s.hash == h && s.kind == kind && s.name == name) break;
        }
        T* value = slots_[i].value;
        slots_[i] = {};
        --count_;
        // Moves back the entries after it that would no longer be found past the gap.
        for (std::size_t j = (i + 1) & mask(); slots_[j].value; j = (j + 1) & mask()) {
            const std::size_t home = slots_[j].hash & mask();
            const bool stays = i <= j ? (i < home && home <= j) : (i < home || home <= j);
            if (stays) continue;
            slots_[i] = slots_[j];
            slots_[j] = {};
            i = j;
        }
        return value;
    }
    std::size_t size() const { return count_; }

private:
    struct Slot {
        std::size_t hash = 0;
        LONG kind = 0;
        std::u16string_view name;
        T* value = nullptr;
    };
    // Four characters a step, multiplied and folded.
    static std::size_t hash(LONG kind, std::u16string_view name) {
        constexpr std::uint64_t kMul = 0x9E3779B97F4A7C15u;
        std::uint64_t h = std::uint64_t(std::uint32_t(kind)) ^ (name.size() * kMul);
        std::size_t i = 0;
        for (; i + 4 <= name.size(); i += 4) {
            std::uint64_t w;
            std::memcpy(&w, name.data() + i, sizeof w);
            h = (h ^ w) * kMul;
            h ^= h >> 32;
        }
        for (; i < name.size(); ++i) h = (h ^ name[i]) * kMul;
        h ^= h >> 29;
        return std::size_t(h);
    }
    std::size_t mask() const { return slots_.size() - 1; }
    void grow() {
        std::vector<Slot> old(slots_.empty() ? 64 : slots_.size() * 2);
        old.swap(slots_);
        for (const Slot& s : old) {
            if (!s.value) continue;
            std::size_t i = s.hash & mask();
            while (slots_[i].value) i = (i + 1) & mask();
            slots_[i] = s;
        }
    }
    std::vector<Slot> slots_;
    std::size_t count_ = 0;
};

}  // namespace refhost
