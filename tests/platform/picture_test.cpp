/*
 * Tests CreatePictureFromIcon, which turns the bytes of an icon file into an IPictureDisp. It must
 * pick the image whose width is preferred, keep the file's exact bytes, and report width, height
 * and bit depth. Malformed data gets E_INVALIDARG, a null picture, and error info that mentions
 * the icon. make_icon from test_util builds the icon files from image specs.
 */
#include "platform/picture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <ostream>
#include <string>

#include "platform/errorinfo.h"
#include "test_util.h"

namespace {

using testutil::make_icon;

struct Shown {
    LONG width = 0, height = 0;
    SHORT bits = 0;
};

// Reads the three shown properties, expecting each call to succeed.
Shown show(IPictureDisp* p) {
    Shown s;
    EXPECT_EQ(p->get_Width(&s.width), S_OK);
    EXPECT_EQ(p->get_Height(&s.height), S_OK);
    EXPECT_EQ(p->get_BitsPerPixel(&s.bits), S_OK);
    return s;
}

// With a 32 and a 16 image, a width the file lacks (48) and 0 both give the 32-pixel image.
TEST(Picture, PicksTheImageOfThePreferredWidth) {
    auto ico = make_icon({{32, 32, 4}, {16, 16, 4}});
    struct {
        int preferred;
        LONG width;
    } cases[] = {{32, 32}, {16, 16}, {48, 32}, {0, 32}};
    for (auto c : cases) {
        ComPtr<IPictureDisp> pic;
        ASSERT_EQ(CreatePictureFromIcon(ico.data(), ico.size(), c.preferred, pic.put()), S_OK) << c.preferred;
        Shown s = show(pic.get());
        EXPECT_EQ(s.width, c.width) << c.preferred;
        EXPECT_EQ(s.height, c.width);
        EXPECT_EQ(s.bits, 4);
    }
}

// get_Bytes returns a one-dimensional SAFEARRAY of bytes whose length and content equal the icon
// file passed in. The picture also answers QueryInterface for IDispatch.
TEST(Picture, KeepsTheFileBytes) {
    auto ico = make_icon({{32, 32, 4}});
    ComPtr<IPictureDisp> pic;
    ASSERT_EQ(CreatePictureFromIcon(ico.data(), ico.size(), 32, pic.put()), S_OK);
    Variant bytes;
    ASSERT_EQ(pic->get_Bytes(bytes.put()), S_OK);
    ASSERT_EQ(bytes.vt, VT_ARRAY | VT_UI1);
    ASSERT_EQ(bytes.parray->rgsabound[0].cElements, ico.size());
    EXPECT_EQ(std::memcmp(bytes.parray->pvData, ico.data(), ico.size()), 0);
    ComPtr<IDispatch> disp;
    EXPECT_EQ(pic.as(disp), S_OK);
}

// Each case builds a one-image icon, asks for its own width, and expects that size and the spec's
// bit depth back.
TEST(Picture, DepthsSizesAndPng) {
    struct {
        testutil::IconSpec spec;
        SHORT bits;
    } cases[] = {{{32, 32, 1}, 1},     {{32, 32, 8}, 8},         {{48, 48, 24}, 24},
                 {{256, 256, 32}, 32}, {{20, 20, 32, true}, 32}, {{256, 256, 32, true}, 32}};
    for (auto c : cases) {
        auto ico = make_icon({c.spec});
        ComPtr<IPictureDisp> pic;
        ASSERT_EQ(CreatePictureFromIcon(ico.data(), ico.size(), c.spec.width, pic.put()), S_OK) << c.spec.width;
        Shown s = show(pic.get());
        EXPECT_EQ(s.width, c.spec.width);
        EXPECT_EQ(s.height, c.spec.height);
        EXPECT_EQ(s.bits, c.bits);
    }
}

struct MalformedCase {
    const char* name;
    std::function<void(std::vector<BYTE>&)> spoil;
};
inline void PrintTo(const MalformedCase& c, std::ostream* os) { *os << c.name; }

class PictureMalformed : public ::testing::TestWithParam<MalformedCase> {};

// Spoils a valid two-image icon. The out pointer is preset to 1 so the check proves it is cleared.
// ClearErrorInfo makes sure the text that mentions "icon" comes from this call.
TEST_P(PictureMalformed, IsRefusedWithoutAnObject) {
    auto ico = make_icon({{32, 32, 4}, {16, 16, 4}});
    GetParam().spoil(ico);
    ClearErrorInfo();
    IPictureDisp* pic = reinterpret_cast<IPictureDisp*>(1);
    EXPECT_EQ(CreatePictureFromIcon(ico.data(), ico.size(), 32, &pic), E_INVALIDARG);
    EXPECT_EQ(pic, nullptr);
    Bstr description;
    EXPECT_EQ(GetErrorInfoText(nullptr, description.put()), S_OK);
    EXPECT_NE(description.view().find(u"icon"), std::u16string_view::npos);
}

// Offsets follow the ICO layout: a 6-byte header (count at 4), then 16-byte directory entries
// (width at +0, size at +8, offset at +12). With two entries the first image's BITMAPINFOHEADER
// starts at 38, where biSize is at +0, biBitCount at +14 and biCompression at +16. Byte 22 is the
// second entry's width.
INSTANTIATE_TEST_SUITE_P(Table, PictureMalformed,
                         ::testing::Values(MalformedCase{"empty", [](auto& f) { f.clear(); }},
                                           MalformedCase{"short_header", [](auto& f) { f.resize(5); }},
                                           MalformedCase{"reserved_not_zero", [](auto& f) { f[0] = 1; }},
                                           MalformedCase{"cursor_type", [](auto& f) { f[2] = 2; }},
                                           MalformedCase{"no_images", [](auto& f) { f[4] = 0; }},
                                           MalformedCase{"directory_past_end", [](auto& f) { f[4] = 200; }},
                                           MalformedCase{"image_past_end", [](auto& f) { f.resize(f.size() - 1); }},
                                           MalformedCase{"offset_inside_directory",
                                                         [](auto& f) {
                                                             // Points the first image at byte 6, inside the
                                                             // 38-byte header and directory. Bytes 14 and 15 of
                                                             // the offset are already zero for an offset of 38.
                                                             f[6 + 12] = 6;
                                                             f[6 + 13] = 0;
                                                         }},
                                           MalformedCase{"zero_bytes", [](auto& f) { std::memset(&f[6 + 8], 0, 4); }},
                                           MalformedCase{"width_mismatch", [](auto& f) { f[6] = 31; }},
                                           MalformedCase{"bad_header_size", [](auto& f) { f[38] = 12; }},
                                           MalformedCase{"bad_bit_depth", [](auto& f) { f[38 + 14] = 3; }},
                                           MalformedCase{"compressed", [](auto& f) { f[38 + 16] = 1; }},
                                           MalformedCase{"second_image_bad", [](auto& f) { f[22] = 99; }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Picture, NullArguments) {
    auto ico = make_icon({{16, 16, 4}});
    // A null out pointer gives E_POINTER, whereas null data with a nonzero size gives E_INVALIDARG
    // and still clears the out pointer.
    EXPECT_EQ(CreatePictureFromIcon(ico.data(), ico.size(), 16, nullptr), E_POINTER);
    IPictureDisp* pic = nullptr;
    EXPECT_EQ(CreatePictureFromIcon(nullptr, 100, 16, &pic), E_INVALIDARG);
    EXPECT_EQ(pic, nullptr);
}

}  // namespace
