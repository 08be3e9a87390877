// Picture objects made from icon images.
#pragma once

#include "platform/variant.h"

struct IPictureDisp : IDispatch {
    static constexpr IID iid = make_guid("7BF80981-BF32-101A-8BBB-00AA00300CAB");
    // Width and height in pixels of the picked image; bit depth in bits per pixel.
    virtual HRESULT get_Width(LONG* out) = 0;
    virtual HRESULT get_Height(LONG* out) = 0;
    virtual HRESULT get_BitsPerPixel(SHORT* out) = 0;
    // The icon file image the picture was made from.
    virtual HRESULT get_Bytes(VARIANT* out) = 0;

protected:
    ~IPictureDisp() = default;
};

// A picture made from an icon file image (ICONDIR, ICONDIRENTRYs, then each image as a
// DIB (BITMAPINFOHEADER, palette, XOR and AND masks) or as a PNG stream). The picture
// shows the first image whose width is `preferredSize` pixels, else the first image, and
// keeps a copy of the whole file image. Malformed data: E_INVALIDARG and no object.
extern "C" PLATFORM_EXPORT HRESULT CreatePictureFromIcon(const BYTE* icoFile, std::size_t size, int preferredSize,
                                                         IPictureDisp** out);
