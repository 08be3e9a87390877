#include <array>
#include <mutex>
#include <new>
#include <vector>

#include "refhost/storage.h"

namespace refhost {

namespace {
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;  // the sanitizer sees every block allocated and freed
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

constexpr std::size_t kStep = 16, kClasses = 128, kChunk = 64 * 1024;

// Chunks are never given back: a block may outlive the thread that carved it.
std::mutex g_chunks_mutex;
std::vector<void*>& chunks() {
    static auto* all = new std::vector<void*>;  // reachable to the end, never destroyed
    return *all;
}

// Free blocks by size class, and the rest of the chunk being carved, per thread.
struct Blocks {
    std::array<void*, kClasses> free{};
    char* next = nullptr;
    char* end = nullptr;
};
thread_local Blocks t_blocks;

void* carve(std::size_t bytes) {
    Blocks& b = t_blocks;
    if (std::size_t(b.end - b.next) < bytes) {
        void* chunk = ::operator new(kChunk);
        {
            std::lock_guard lock(g_chunks_mutex);
            chunks().push_back(chunk);
        }
        b.next = static_cast<char*>(chunk);
        b.end = b.next + kChunk;
    }
    void* p = b.next;
    b.next += bytes;
    return p;
}
}  // namespace

void* pooled_alloc(std::size_t bytes) {
    const std::size_t c = (bytes + kStep - 1) / kStep;
    if (!kPooled || c >= kClasses) return ::operator new(bytes);
    if (void* p = t_blocks.free[c]) {
        t_blocks.free[c] = *static_cast<void**>(p);
        return p;
    }
    return carve(c * kStep);
}

void pooled_free(void* p, std::size_t bytes) noexcept {
    if (!p) return;
    const std::size_t c = (bytes + kStep - 1) / kStep;
    if (!kPooled || c >= kClasses) return ::operator delete(p);
    *static_cast<void**>(p) = t_blocks.free[c];
    t_blocks.free[c] = p;
}

}  // namespace refhost
