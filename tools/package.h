// The device package as a host loads it: the module by path, its exports and its classes.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/module.h"

namespace ddhost {

// A failure to report to the user, in one line.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A failure of what the user gave: an argument, an option's value, the answers.
struct UsageError : Failure {
    using Failure::Failure;
};

// Throws a Failure naming the call, its code in hex and the error info, when `hr` failed.
void check(HRESULT hr, std::string_view call);

class Package {
public:
    // Loads the module file; a Failure when it does not load.
    explicit Package(std::string path);
    ~Package();
    Package(const Package&) = delete;
    Package& operator=(const Package&) = delete;

    const std::string& path() const { return path_; }

    // The module's export of that name; a Failure naming the module and the symbol when it lacks it.
    template <class Fn>
    Fn* entry(const char* name) const {
        auto* fn = GetModuleFunction<Fn>(module_, name);
        if (!fn) throw Failure("module " + escaped(path_) + " lacks the export " + name);
        return fn;
    }

    // Calls DllRegisterServer or DllUnregisterServer.
    void call(const char* name) const;

    // The module's version block as "NAME VERSION (file version FILEVERSION)".
    std::string version() const;

    // A new instance of one of the package's classes, through its class object.
    template <class I>
    ComPtr<I> create(REFCLSID clsid) const {
        ComPtr<IClassFactory> factory;
        check(entry<HRESULT(REFCLSID, REFIID, void**)>("DllGetClassObject")(clsid, IClassFactory::iid,
                                                                            factory.put_void()),
              "DllGetClassObject");
        if (!factory) throw Failure("DllGetClassObject succeeded but gave no class object");
        ComPtr<I> object;
        check(factory->CreateInstance(nullptr, I::iid, object.put_void()), "CreateInstance");
        if (!object) throw Failure("CreateInstance succeeded but gave no object");
        return object;
    }

private:
    std::string path_;
    HMODULE module_ = nullptr;
};

}  // namespace ddhost
