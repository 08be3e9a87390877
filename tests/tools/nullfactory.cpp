// A broken package module for ddhost's error tests: DllGetClassObject answers S_OK without an object.
#include "platform/com.h"

extern "C" __attribute__((visibility("default"))) HRESULT DllGetClassObject(REFCLSID, REFIID, void** ppv) {
    if (ppv) *ppv = nullptr;
    return S_OK;
}
