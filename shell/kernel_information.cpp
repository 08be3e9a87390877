/*
 * Answers the host's questions about the package with fixed texts, two icons from the module's
 * resources and the module's folder path. Apart from GetExtMenuDescription, which returns S_OK and
 * touches nothing, each getter rejects a null out pointer with E_POINTER and clears *out before
 * doing anything else. Each string returned is a new BSTR that the caller owns.
 */
#include "shell/kernel_information.h"

#include <array>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "catalogue/names.h"
#include "platform/module.h"
#include "shell/package.h"

namespace shell {
namespace {

// The catalogue's own entry for a menu name; a name the catalogue lacks does not compile.
consteval std::u16string_view menu(std::u16string_view name) {
    // When this consteval function reaches the throw, constant evaluation fails, so a menu name
    // that the catalogue lacks cannot compile.
    for (std::u16string_view entry : catalogue::kMenuNames)
        if (entry == name) return entry;
    throw std::logic_error("no such menu");
}

// What the host shows at standard menu entries 1 to 11.
constexpr std::array<std::u16string_view, 11> kStdMenuEntries{
    menu(u"upload_variables"),
    menu(u"upload_variables"),
    menu(u"root_menu"),
    u"__QARN__process_variables",
    u"__QARN__process_variables",
    u"__QARN__status_display",
    u"",
    u"",
    u"",
    u"",
    u"",
};

// For nullopt, *out stays null and the result is S_OK; an empty text instead gives a zero-length
// string, which is not null.
HRESULT answer(BSTR* out, std::optional<std::u16string_view> text) {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (text) {
        *out = SysAllocStringLen(text->data(), static_cast<UINT>(text->size()));
        if (!*out) return E_OUTOFMEMORY;
    }
    return S_OK;
}

HRESULT icon(int id, IPictureDisp** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    return LoadIconPicture(package_module(), id, out);
}

}  // namespace

HRESULT KernelInformation::get_ManufacturerIcon(IPictureDisp** out) { return icon(kManufacturerIconId, out); }
HRESULT KernelInformation::get_ManufacturerName(BSTR* out) { return answer(out, u"VELMORA"); }
HRESULT KernelInformation::get_DeviceIcon(IPictureDisp** out) { return icon(kDeviceIconId, out); }
HRESULT KernelInformation::get_DeviceName(BSTR* out) { return answer(out, kProductName); }
HRESULT KernelInformation::get_DeviceDescription(BSTR* out) { return answer(out, u"Flow()"); }
HRESULT KernelInformation::get_ExternalHelpFile(BSTR* out) { return answer(out, u""); }

HRESULT KernelInformation::get_StdMenuEntry(LONG MenuId, BSTR* out) {
    // Ids 1 to 11 are valid: id 7 maps to index 6 and answers an empty string, while 0 or 12
    // answer a null string, and both cases return S_OK.
    if (MenuId < 1 || MenuId > LONG{kStdMenuEntries.size()}) return answer(out, std::nullopt);
    return answer(out, kStdMenuEntries[MenuId - 1]);
}

HRESULT KernelInformation::get_ExtMenuEntry(LONG, BSTR* out) { return answer(out, std::nullopt); }
// Leaves all three out arguments as the caller passed them.
HRESULT KernelInformation::GetExtMenuDescription(LONG, LONG*, BSTR*, BSTR*) { return S_OK; }

HRESULT KernelInformation::get_ServerPath(BSTR* out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    return GetModuleFolder(package_module(), out);
}

HRESULT KernelInformation::get_ServerName(BSTR* out) { return answer(out, kModuleFileName); }
HRESULT KernelInformation::get_GetLocalVersion(BSTR* out) { return answer(out, u" 1.4.162.1"); }

}  // namespace shell
