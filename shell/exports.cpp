// The module's four exports; everything else in the module is hidden.
#include "shell/package.h"

// C linkage and default visibility let the host find these four entry points by their plain names.
#define QUORVANE_EXPORT extern "C" __attribute__((visibility("default")))

// Registration and unregistration both work from the package descriptor and the module handle that
// package.cpp provides.
QUORVANE_EXPORT HRESULT DllRegisterServer() { return shell::RegisterServer(shell::package(), shell::package_module()); }

QUORVANE_EXPORT HRESULT DllUnregisterServer() {
    return shell::UnregisterServer(shell::package(), shell::package_module());
}

QUORVANE_EXPORT HRESULT DllGetClassObject(REFCLSID clsid, REFIID riid, void** ppv) {
    return shell::GetClassObject(shell::package(), clsid, riid, ppv);
}

QUORVANE_EXPORT HRESULT DllCanUnloadNow() { return shell::CanUnloadNow(); }
