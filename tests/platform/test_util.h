// Helpers shared by the platform tests.
#pragma once

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/com.h"

namespace testutil {

// An object that counts how many of its kind live, to check reference counting.
struct ICounted : IUnknown {
    static constexpr IID iid = make_guid("6A4E2F10-1C3B-4D5E-8F70-9A1B2C3D4E5F");
    virtual int id() = 0;

protected:
    // The destructor is protected and non-virtual, so code holding an ICounted pointer cannot
    // delete the object directly.
    ~ICounted() = default;
};

// An inline function's static is a single object shared by every file that includes this header.
// Counted raises it in its constructor and lowers it in its destructor, so a nonzero count after a
// test means objects are still alive.
inline std::atomic<int>& live_counted() {
    static std::atomic<int> n{0};
    return n;
}

class Counted : public ComObject<ICounted> {
public:
    explicit Counted(int id = 0) : id_(id) { ++live_counted(); }
    int id() override { return id_; }

protected:
    ~Counted() override { --live_counted(); }

private:
    int id_;
};

// A fresh folder under the temporary folder, removed with everything in it at the end.
class TempDir {
public:
    TempDir() {
        // mkdtemp rewrites the six X characters in place, so it needs a writable copy ending in
        // NUL. Failure aborts, because no test can run without the folder.
        std::string tmpl = (std::filesystem::temp_directory_path() / "platform-test-XXXXXX").string();
        std::vector<char> buf(tmpl.begin(), tmpl.end());
        buf.push_back('\0');
        if (!::mkdtemp(buf.data())) std::abort();
        path_ = buf.data();
    }
    ~TempDir() {
        // Removal errors go to ec and are ignored, so the destructor never throws.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

// ---------------------------------------------------------------------------
// .ico file images.
struct IconSpec {
    // width and height are in pixels, bits is bits per pixel, and png selects a minimal PNG
    // instead of a bitmap.
    int width, height, bits;
    bool png = false;
};

inline void put16(std::vector<BYTE>& v, unsigned x) {
    // Little-endian, as the icon and bitmap headers store numbers; put32be writes big-endian for
    // the PNG fields.
    v.push_back(BYTE(x));
    v.push_back(BYTE(x >> 8));
}
inline void put32(std::vector<BYTE>& v, std::uint32_t x) {
    put16(v, x & 0xFFFF);
    put16(v, x >> 16);
}
inline void put32be(std::vector<BYTE>& v, std::uint32_t x) {
    for (int s = 24; s >= 0; s -= 8) v.push_back(BYTE(x >> s));
}

inline std::vector<BYTE> icon_image(const IconSpec& s) {
    std::vector<BYTE> d;
    // Writes the PNG signature and an IHDR chunk with length 13, the size and a zero CRC, followed
    // by no pixel data.
    if (s.png) {
        const BYTE sig[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
        d.insert(d.end(), sig, sig + 8);
        put32be(d, 13);
        d.insert(d.end(), {'I', 'H', 'D', 'R'});
        put32be(d, s.width);
        put32be(d, s.height);
        d.insert(d.end(), {8, 6, 0, 0, 0});  // depth 8, RGBA
        put32be(d, 0);                       // CRC (not checked)
        return d;
    }
    put32(d, 40);
    put32(d, s.width);
    // The bitmap height is doubled because an icon image holds the colour rows followed by the
    // mask rows.
    put32(d, 2 * s.height);
    put16(d, 1);
    put16(d, s.bits);
    for (int i = 0; i < 6; ++i) put32(d, 0);
    if (s.bits <= 8)
        for (int i = 0; i < (1 << s.bits); ++i) put32(d, std::uint32_t(i * 0x010101));
    // Rows are padded to 4 bytes. For width 3 at 24 bits, (72 + 31) / 32 = 3 words gives 12 bytes.
    // The 1-bit mask row for width 3 is (3 + 31) / 32 = 1 word, or 4 bytes.
    std::size_t xorStride = ((std::size_t(s.width) * s.bits + 31) / 32) * 4;
    std::size_t andStride = ((std::size_t(s.width) + 31) / 32) * 4;
    for (std::size_t i = 0; i < s.height * xorStride; ++i) d.push_back(BYTE(i * 7));
    d.insert(d.end(), s.height * andStride, 0);
    return d;
}

inline std::vector<BYTE> make_icon(std::initializer_list<IconSpec> specs) {
    std::vector<BYTE> f;
    // The header holds reserved 0, type 1 and the image count. Then comes one 16-byte entry per
    // image, then the images in order, so the first image starts at 6 + 16 * count. For two images
    // that is offset 38.
    put16(f, 0);
    put16(f, 1);
    put16(f, unsigned(specs.size()));
    std::vector<std::vector<BYTE>> images;
    for (const auto& s : specs) images.push_back(icon_image(s));
    std::uint32_t offset = std::uint32_t(6 + 16 * specs.size());
    std::size_t i = 0;
    for (const auto& s : specs) {
        // The size fields are one byte each, so 256 is stored as 0.
        f.push_back(BYTE(s.width == 256 ? 0 : s.width));
        f.push_back(BYTE(s.height == 256 ? 0 : s.height));
        // The colour count is given only below 8 bits; 8 bits and more store 0.
        f.push_back(BYTE(s.bits < 8 ? (1 << s.bits) : 0));
        f.push_back(0);
        put16(f, 1);
        put16(f, s.bits);
        put32(f, std::uint32_t(images[i].size()));
        put32(f, offset);
        offset += std::uint32_t(images[i].size());
        ++i;
    }
    for (const auto& img : images) f.insert(f.end(), img.begin(), img.end());
    return f;
}

}  // namespace testutil
