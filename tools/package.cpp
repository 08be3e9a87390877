/*
 * Loads the device package module and turns its failures into Failure exceptions. check converts a
 * failed HRESULT into a one-line message with the call's name, the code in hex and the thread's
 * error info. Package holds the loaded module for its own lifetime, calls its exports by name and
 * builds a version line from the module's version block. Where the block lacks a string entry, the
 * version line uses the escaped path or the numeric version instead.
 */
#include "tools/package.h"

#include <cstdio>

#include "platform/errorinfo.h"

namespace ddhost {

void check(HRESULT hr, std::string_view call) {
    Bstr source, description;
    // The error info is read and cleared even when the call succeeded, so info left by this call
    // never ends up in the message of a later failed check.
    GetErrorInfoText(source.put(), description.put());
    ClearErrorInfo();
    if (SUCCEEDED(hr)) return;
    char code[16];
    std::snprintf(code, sizeof code, "0x%08X", static_cast<unsigned>(hr));
    std::string message = std::string(call) + " failed with " + code;
    if (!source.is_null() || !description.is_null())
        message += " (" + to_utf8(source.get()) + ": " + to_utf8(description.get()) + ")";
    throw Failure(message);
}

Package::Package(std::string path) : path_(std::move(path)) {
    if (FAILED(LoadModule(path_.c_str(), &module_))) throw Failure(LastModuleError());
}

Package::~Package() { FreeModule(module_); }

void Package::call(const char* name) const { check(entry<HRESULT()>(name)(), name); }

std::string Package::version() const {
    const VersionInfo* info = nullptr;
    check(GetModuleVersionInfo(module_, &info), "reading the version block");
    const auto text = [&](std::u16string_view name, std::u16string fallback) {
        const char16_t* value = info->find(name);
        return to_utf8(value ? std::u16string_view(value) : fallback);
    };
    return text(u"InternalName", from_utf8(escaped(path_))) + " " +
           text(u"ProductVersion", version_text(info->productVersion)) + " (file version " +
           text(u"FileVersion", version_text(info->fileVersion)) + ")";
}

}  // namespace ddhost
