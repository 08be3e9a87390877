// The kept strings: an open-addressed table of fixed size whose slots are filled once and
// never changed until the module unloads. A thread claims a free slot for a text's address
// with one compare-and-swap, fills it, and publishes the string last; readers take a
// published slot without a lock, and a slot still being filled is passed over (the text then
// goes as a string of its own).
#include "shell/kept_text.h"

#include <atomic>
#include <cstdint>
#include <cstring>

namespace shell {
namespace {

constexpr unsigned kSlotBits = 13;
constexpr std::size_t kSlots = std::size_t(1) << kSlotBits;
constexpr std::size_t kProbes = 16;        // slots tried before the text is given up
constexpr std::size_t kLongest = 4096;     // characters of the longest text kept
constexpr std::size_t kBudget = 4u << 20;  // bytes of text kept at most, over all slots

struct Slot {
    std::atomic<const char16_t*> address{};  // claimed for this text's address
    std::size_t length = 0;                  // written before the string is published
    std::atomic<BSTR> text{};                // the copy, once published
};

class Table {
public:
    constexpr Table() = default;
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;
    ~Table() {
        closed_.store(true, std::memory_order_relaxed);
        SysFreeString(empty_.exchange(nullptr, std::memory_order_acquire));
        for (Slot& slot : slots_) SysFreeString(slot.text.exchange(nullptr, std::memory_order_acquire));
    }

    BSTR find(std::u16string_view text) noexcept {
        if (text.size() > kLongest) return nullptr;
        if (text.empty()) return empty();
        const char16_t* address = text.data();
        std::size_t index = indexOf(address, text.size());
        for (std::size_t probe = 0; probe < kProbes; ++probe, index = (index + 1) & (kSlots - 1)) {
            Slot& slot = slots_[index];
            if (const BSTR kept = slot.text.load(std::memory_order_acquire)) {
                if (slot.address.load(std::memory_order_relaxed) != address || slot.length != text.size()) continue;
                return std::memcmp(kept, address, text.size() * sizeof(char16_t)) == 0 ? kept : nullptr;
            }
            const char16_t* claimed = nullptr;
            if (slot.address.compare_exchange_strong(claimed, address, std::memory_order_relaxed))
                return fill(slot, text);
            if (claimed == address) return nullptr;  // being filled by another thread
        }
        return nullptr;
    }

private:
    static std::size_t indexOf(const char16_t* address, std::size_t length) noexcept {
        const std::uint64_t key = reinterpret_cast<std::uintptr_t>(address) ^ (std::uint64_t(length) << 40);
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> (64 - kSlotBits));
    }

    // The claimed slot's string, made now; null once the module unloads, when the budget is
    // spent or when memory is out, and the slot then stays claimed without a string.
    BSTR fill(Slot& slot, std::u16string_view text) noexcept {
        if (closed_.load(std::memory_order_relaxed)) return nullptr;
        const std::size_t bytes = text.size() * sizeof(char16_t);
        if (used_.fetch_add(bytes, std::memory_order_relaxed) + bytes > kBudget) return nullptr;
        const BSTR made = SysAllocStringLen(text.data(), UINT(text.size()));
        if (!made) return nullptr;
        slot.length = text.size();
        slot.text.store(made, std::memory_order_release);
        return made;
    }

    BSTR empty() noexcept {
        if (const BSTR kept = empty_.load(std::memory_order_acquire)) return kept;
        if (closed_.load(std::memory_order_relaxed)) return nullptr;
        BSTR made = SysAllocStringLen(nullptr, 0);
        BSTR present = nullptr;
        if (!made || empty_.compare_exchange_strong(present, made, std::memory_order_acq_rel)) return made;
        SysFreeString(made);
        return present;
    }

    Slot slots_[kSlots]{};
    std::atomic<BSTR> empty_{};
    std::atomic<std::size_t> used_{0};
    std::atomic<bool> closed_{false};
};

constinit Table table;

}  // namespace

BSTR keptText(std::u16string_view text) noexcept { return table.find(text); }

}  // namespace shell
