// Creation of host objects.
#pragma once

#include "platform/registry.h"
#include "shell/com_util.h"

// A new object of a host class, seen through I; a failed creation ends the build like a
// failed host call.
template <class I>
ComPtr<I> create(const CLSID& clsid) {
    ComPtr<I> p;
    check(CoCreateInstance(clsid, nullptr, I::iid, p.put_void()));
    shell::not_null(p);
    return p;
}
