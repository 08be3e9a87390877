/*
 * Tests the shell's KernelInformation object: its fixed identity texts, the standard menu entry
 * table, the empty extension menus, its icons and server path, and the module's string and version
 * resources. Answers are read through member pointers and turned into optional texts, so a null
 * BSTR and an empty one stay distinct. Two instances are made to show that the identity texts do
 * not depend on the instance.
 */
#include "shell/kernel_information.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/module.h"
#include "shell/package.h"

namespace {

using Text = std::optional<std::u16string>;  // nullopt: the null string

// Expects S_OK and takes ownership of s through Bstr::attach; a null BSTR becomes nullopt, an
// empty one an empty text.
Text text_of(HRESULT hr, BSTR s) {
    EXPECT_EQ(hr, S_OK);
    Bstr owned = Bstr::attach(s);
    return owned.is_null() ? std::nullopt : Text(owned.str());
}

using Getter = HRESULT (IKernelInformation::*)(BSTR*);

// Calls one BSTR getter through a member pointer and converts its answer.
Text get(IKernelInformation* info, Getter member) {
    BSTR s = nullptr;
    const HRESULT hr = (info->*member)(&s);
    return text_of(hr, s);
}

Text std_menu_entry(IKernelInformation* info, LONG id) {
    BSTR s = reinterpret_cast<BSTR>(&id);  // whatever the host had there is replaced
    const HRESULT hr = info->get_StdMenuEntry(id, &s);
    return text_of(hr, s);
}

class KernelInfo : public ::testing::Test {
protected:
    // Two separate instances, so each answer can be compared across both.
    ComPtr<IKernelInformation> first{make_com<shell::KernelInformation>().get()};
    ComPtr<IKernelInformation> second{make_com<shell::KernelInformation>().get()};
};

TEST_F(KernelInfo, IdentityTextsAreTheSameFromEveryInstance) {
    const struct {
        const char* what;
        Getter member;
        Text expected;
    } cases[] = {
        {"ManufacturerName", &IKernelInformation::get_ManufacturerName, u"VELMORA"},
        {"DeviceName", &IKernelInformation::get_DeviceName, u"Orvik V07.02"},
        {"DeviceDescription", &IKernelInformation::get_DeviceDescription, u"Flow()"},
        {"ExternalHelpFile", &IKernelInformation::get_ExternalHelpFile, u""},
        {"ServerName", &IKernelInformation::get_ServerName, u"Quorvane.dll"},
        {"GetLocalVersion", &IKernelInformation::get_GetLocalVersion, u" 1.4.162.1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(get(first.get(), c.member), c.expected);
        EXPECT_EQ(get(second.get(), c.member), c.expected);
    }
}

TEST_F(KernelInfo, StdMenuEntryNamesMenusViewsOrNothing) {
    const struct {
        LONG id;
        Text expected;
    } cases[] = {
        {INT_MIN, std::nullopt},
        {-1, std::nullopt},
        {0, std::nullopt},
        {1, u"upload_variables"},
        {2, u"upload_variables"},
        {3, u"root_menu"},
        {4, u"__QARN__process_variables"},
        {5, u"__QARN__process_variables"},
        {6, u"__QARN__status_display"},
        {7, u""},
        {8, u""},
        {9, u""},
        {10, u""},
        {11, u""},
        {12, std::nullopt},
        {INT_MAX, std::nullopt},
    };
    // Ids of 0 and below and of 12 and above give null, 7 to 11 give empty texts, 1 and 2 share
    // one name, and 4 and 5 share another.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(std_menu_entry(first.get(), c.id), c.expected);
    }
}

TEST_F(KernelInfo, OffersNoExtensionMenuEntries) {
    for (LONG index : {-1, 0, 1, 2, 100}) {
        BSTR s = nullptr;
        // S_OK with null for every index tried, negative ones included.
        EXPECT_EQ(text_of(first->get_ExtMenuEntry(index, &s), s), std::nullopt);

        LONG application = 17;
        Bstr name(u"name"), description(u"");
        BSTR name_before = name.get(), description_before = description.get();
        // Answers S_OK and leaves all three in-out values untouched: the application number and
        // both string pointers.
        EXPECT_EQ(first->GetExtMenuDescription(index, &application, name.ref(), description.ref()), S_OK);
        EXPECT_EQ(application, 17);
        EXPECT_EQ(name.get(), name_before);
        EXPECT_EQ(name.view(), u"name");
        EXPECT_EQ(description.get(), description_before);
    }
}

TEST_F(KernelInfo, IconsAreTheModulesResources) {
    const struct {
        const char* what;
        HRESULT (IKernelInformation::*member)(IPictureDisp**);
    } cases[] = {{"manufacturer", &IKernelInformation::get_ManufacturerIcon},
                 {"device", &IKernelInformation::get_DeviceIcon}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ComPtr<IPictureDisp> a, b;
        // Two calls on one instance must give two distinct picture objects, checked by the
        // pointers below.
        ASSERT_EQ((first.get()->*c.member)(a.put()), S_OK);
        ASSERT_EQ((first.get()->*c.member)(b.put()), S_OK);
        ASSERT_TRUE(a && b);
        EXPECT_NE(a.get(), b.get());
        LONG width = 0, height = 0;
        SHORT bits = 0;
        EXPECT_EQ(a->get_Width(&width), S_OK);
        EXPECT_EQ(a->get_Height(&height), S_OK);
        EXPECT_EQ(a->get_BitsPerPixel(&bits), S_OK);
        // Each icon's default image is 32 by 32 at 4 bits per pixel.
        EXPECT_EQ(width, 32);
        EXPECT_EQ(height, 32);
        EXPECT_EQ(bits, 4);
    }

    // The device icon also holds a 16 x 16 image.
    ComPtr<IPictureDisp> small;
    // Asks the device icon resource for its 16-pixel image.
    ASSERT_EQ(LoadIconPicture(shell::package_module(), shell::kDeviceIconId, small.put(), 16), S_OK);
    LONG width = 0;
    EXPECT_EQ(small->get_Width(&width), S_OK);
    EXPECT_EQ(width, 16);
}

TEST_F(KernelInfo, ServerPathIsTheFolderThePackageWasLoadedFrom) {
    // The package is linked into this test program here.
    const auto folder = std::filesystem::canonical("/proc/self/exe").parent_path();
    EXPECT_EQ(get(first.get(), &IKernelInformation::get_ServerPath), folder.u16string());
}

TEST_F(KernelInfo, ResourcesHoldTheStringAndTheVersionBlock) {
    Bstr text;
    // String resource 1000 in US English.
    ASSERT_EQ(LoadModuleString(shell::package_module(), 1000, LANGID_EN_US, text.put()), S_OK);
    EXPECT_EQ(text.view(), u"VOREZIRA");

    const VersionInfo* version = nullptr;
    ASSERT_EQ(GetModuleVersionInfo(shell::package_module(), &version), S_OK);
    EXPECT_EQ(version_text(version->fileVersion), u"1.4.162.1");
    EXPECT_EQ(version_text(version->productVersion), u"1.4.0.162");
    EXPECT_EQ(version->fileFlags, 0u);
    EXPECT_EQ(version->fileOS, VOS__WINDOWS32);
    EXPECT_EQ(version->fileType, VFT_DLL);
    EXPECT_EQ(version->lang, LANGID_EN_US);
    EXPECT_EQ(version->codePage, 0x04B0);
    const struct {
        std::u16string_view name, value;
    } strings[] = {
        {u"CompanyName", u"Halvorne"},     {u"ProductName", u"Orvik V07.02"}, {u"FileVersion", u"1.04.0162"},
        {u"ProductVersion", u"1.4.162.1"}, {u"InternalName", u"Quorvane"},    {u"OriginalFilename", u"Quorvane.dll"},
        {u"OLESelfRegister", u""},
    };
    // Each name must be present with exactly this value; OLESelfRegister only has to be present
    // and empty.
    for (const auto& s : strings) {
        const char16_t* value = version->find(s.name);
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(std::u16string_view(value), s.value);
    }
    // LegalCopyright must exist; its value isn't checked.
    EXPECT_NE(version->find(u"LegalCopyright"), nullptr);
    // The identity answers and the version block agree where they should, and differ where they should.
    EXPECT_EQ(get(first.get(), &IKernelInformation::get_DeviceName), std::u16string(version->find(u"ProductName")));
    EXPECT_EQ(get(first.get(), &IKernelInformation::get_GetLocalVersion),
              u" " + std::u16string(version->find(u"ProductVersion")));
}

}  // namespace
