/*
 * Builds a picture object from the bytes of an icon file. parse_icon walks the icon directory and
 * checks every image with check_image, which accepts a PNG stream or a bitmap with XOR and AND
 * masks. It then picks one image by width. Picture keeps the chosen image's size and depth
 * together with a copy of the whole file. CreatePictureFromIcon makes the object only when the
 * whole file is well formed, and otherwise reports the first problem found through raise_error.
 */
#include "platform/picture.h"

#include <cstring>
#include <vector>

#include "platform/errorinfo.h"

namespace {

// Little-endian reads: bytes 34 12 give 0x1234. be32 reads the big-endian integers that PNG chunks
// use.
std::uint32_t le16(const BYTE* p) { return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8); }
std::uint32_t le32(const BYTE* p) { return le16(p) | (le16(p + 2) << 16); }
std::uint32_t be32(const BYTE* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

struct IconImage {
    LONG width = 0, height = 0;
    SHORT bitsPerPixel = 0;
};

// Checks one image's data against its directory entry; fills in the bit depth.
const char16_t* check_image(const BYTE* d, std::size_t n, IconImage& img) {
    static constexpr BYTE kPng[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    // Data that starts with kPng is read as PNG. Anything else must be a bitmap header of at least
    // 40 bytes.
    if (n >= 8 && std::memcmp(d, kPng, 8) == 0) {
        // Signature, then the IHDR chunk: length 13, "IHDR", width, height, depth, colour type.
        if (n < 8 + 8 + 13 || be32(d + 8) != 13 || std::memcmp(d + 12, "IHDR", 4) != 0)
            return u"PNG image without IHDR";
        // The PNG's own size must match the directory entry, where a 0 byte has already become
        // 256.
        if (LONG(be32(d + 16)) != img.width || LONG(be32(d + 20)) != img.height)
            return u"PNG image size differs from its directory entry";
        // Bits per pixel are the bit depth times the channels of the colour type: depth 8 with
        // colour type 6 gives 4 channels, so 32.
        int depth = d[24], channels;
        switch (d[25]) {
            case 0:
                channels = 1;
                break;
            case 2:
                channels = 3;
                break;
            case 3:
                channels = 1;
                break;
            case 4:
                channels = 2;
                break;
            case 6:
                channels = 4;
                break;
            default:
                return u"PNG image of unknown colour type";
        }
        img.bitsPerPixel = static_cast<SHORT>(depth * channels);
        return nullptr;
    }
    if (n < 40) return u"image data too short for a bitmap header";
    std::uint32_t headerSize = le32(d);
    LONG w = static_cast<LONG>(le32(d + 4)), h2 = static_cast<LONG>(le32(d + 8));
    std::uint32_t planes = le16(d + 12), bits = le16(d + 14), compression = le32(d + 16), clrUsed = le32(d + 32);
    if (headerSize < 40 || headerSize > n) return u"bad bitmap header size";
    // The bitmap's height covers the XOR and AND masks stacked, so it is twice the icon's: a
    // 16-pixel icon gives 32.
    if (w != img.width || h2 != 2 * img.height) return u"bitmap size differs from its directory entry";
    if (planes != 1) return u"bitmap with other than one plane";
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return u"bitmap of unsupported bit depth";
    if (compression != 0) return u"compressed bitmap";
    // Up to 8 bits a palette of clrUsed entries, or 2^bits when clrUsed is 0; above 8 bits only
    // clrUsed entries.
    std::uint64_t colours = bits <= 8 ? (clrUsed ? clrUsed : (1u << bits)) : clrUsed;
    if (bits <= 8 && colours > (1u << bits)) return u"palette larger than the bit depth allows";
    // Rows are padded to 4 bytes. With w=16 and bits=4: xorStride is ((64+31)/32)*4=8 and
    // andStride is 4, so needed is 40+16*4+16*(8+4)=296.
    std::uint64_t xorStride = ((std::uint64_t(w) * bits + 31) / 32) * 4;
    std::uint64_t andStride = ((std::uint64_t(w) + 31) / 32) * 4;
    std::uint64_t needed = headerSize + colours * 4 + std::uint64_t(img.height) * (xorStride + andStride);
    if (needed > n) return u"bitmap data shorter than its size needs";
    img.bitsPerPixel = static_cast<SHORT>(bits);
    return nullptr;
}

// Picks the image; on malformed data answers why.
const char16_t* parse_icon(const BYTE* f, std::size_t size, int preferred, IconImage& out) {
    if (!f || size < 6) return u"too short for an icon directory";
    if (le16(f) != 0 || le16(f + 2) != 1) return u"not an icon file (ICONDIR reserved/type)";
    std::size_t count = le16(f + 4);
    if (count == 0) return u"icon file without images";
    // A 6-byte header, then 16 bytes per entry: 3 images end the directory at byte 54.
    const std::size_t dirEnd = 6 + 16 * count;
    if (size < dirEnd) return u"icon directory runs past the end of the data";
    bool found = false;
    for (std::size_t i = 0; i < count; ++i) {
        const BYTE* e = f + 6 + 16 * i;
        IconImage img;
        // A width or height byte of 0 stands for 256.
        img.width = e[0] ? e[0] : 256;
        img.height = e[1] ? e[1] : 256;
        // Held in 64 bits so that offset+bytes cannot wrap around before the comparison with size.
        std::uint64_t bytes = le32(e + 8), offset = le32(e + 12);
        if (bytes == 0 || offset < dirEnd || offset + bytes > size) return u"icon image outside the file data";
        // A bad image fails the whole file, even one that would not be picked.
        if (const char16_t* why = check_image(f + offset, static_cast<std::size_t>(bytes), img)) return why;
        // The first entry is the default. The first entry whose width equals `preferred` replaces
        // it, and later matches are ignored.
        if (i == 0) out = img;
        if (!found && img.width == preferred) {
            out = img;
            found = true;
        }
    }
    return nullptr;
}

class Picture final : public ComObject<IPictureDisp> {
public:
    // Keeps a copy of the whole file, not just the picked image.
    Picture(const BYTE* data, std::size_t size, const IconImage& img) : bytes_(data, data + size), img_(img) {}

    HRESULT get_Width(LONG* out) override {
        if (!out) return E_POINTER;
        *out = img_.width;
        return S_OK;
    }
    HRESULT get_Height(LONG* out) override {
        if (!out) return E_POINTER;
        *out = img_.height;
        return S_OK;
    }
    HRESULT get_BitsPerPixel(SHORT* out) override {
        if (!out) return E_POINTER;
        *out = img_.bitsPerPixel;
        return S_OK;
    }
    HRESULT get_Bytes(VARIANT* out) override {
        if (!out) return E_POINTER;
        VariantInit(out);
        // A new byte array on each call; the caller owns it through the VARIANT.
        SAFEARRAY* psa = SafeArrayCreateVector(VT_UI1, 0, static_cast<ULONG>(bytes_.size()));
        if (!psa) return E_OUTOFMEMORY;
        if (!bytes_.empty()) std::memcpy(psa->pvData, bytes_.data(), bytes_.size());
        out->vt = VT_ARRAY | VT_UI1;
        out->parray = psa;
        return S_OK;
    }

private:
    std::vector<BYTE> bytes_;
    IconImage img_;
};

}  // namespace

extern "C" HRESULT CreatePictureFromIcon(const BYTE* icoFile, std::size_t size, int preferredSize, IPictureDisp** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    IconImage img;
    if (const char16_t* why = parse_icon(icoFile, size, preferredSize, img))
        return raise_error(E_INVALIDARG, u"Platform", std::u16string(u"Malformed icon: ") + why);
    // Checked so that the ULONG cast in get_Bytes keeps the full size.
    if (size > 0xFFFFFFFFu) return raise_error(E_INVALIDARG, u"Platform", u"Icon data too large");
    try {
        *out = make_com<Picture>(icoFile, size, img).detach();
        return S_OK;
    } catch (...) {
        return E_OUTOFMEMORY;
    }
}
