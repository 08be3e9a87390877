// Identity of a device package; implemented by the package, read by the host.
#pragma once

#include "host/forward.h"
#include "platform/picture.h"

// Is read-only from the host's side: each member is a getter, and GetExtMenuDescription returns
// several values through out-parameters.
struct IKernelInformation : IDispatch {
    static constexpr IID iid = make_guid("4D50156D-83C6-443F-9E64-EA9E2CF0CB36");
    virtual HRESULT get_ManufacturerIcon(IPictureDisp** out) = 0;
    virtual HRESULT get_ManufacturerName(BSTR* out) = 0;
    virtual HRESULT get_DeviceIcon(IPictureDisp** out) = 0;
    virtual HRESULT get_DeviceName(BSTR* out) = 0;
    virtual HRESULT get_DeviceDescription(BSTR* out) = 0;
    virtual HRESULT get_ExternalHelpFile(BSTR* out) = 0;
    // Standard menu entries are looked up by menu id and extension entries by index;
    // GetExtMenuDescription takes that same index and returns the entry's application id, name and
    // description.
    virtual HRESULT get_StdMenuEntry(LONG MenuId, BSTR* out) = 0;
    virtual HRESULT get_ExtMenuEntry(LONG Index, BSTR* out) = 0;
    virtual HRESULT GetExtMenuDescription(LONG Index, LONG* ApplicationID, BSTR* Name, BSTR* Description) = 0;
    virtual HRESULT get_ServerPath(BSTR* out) = 0;
    virtual HRESULT get_ServerName(BSTR* out) = 0;
    virtual HRESULT get_GetLocalVersion(BSTR* out) = 0;

protected:
    ~IKernelInformation() = default;
};
