// KernelInformation: what the package is, for the host: names, icons, folder, version and
// the menus or views of the host's standard menu entries.
#pragma once

#include "host/IKernelInformation.h"
#include "shell/server.h"

namespace shell {

// The default interface of KernelInformation: dual, no members of its own.
struct _KernelInformation : IDispatch {
    static constexpr IID iid = make_guid("3573CB9C-5FEC-495A-AE9F-9E13DDBED3E1");

protected:
    ~_KernelInformation() = default;
};

class KernelInformation final : public ComObject<_KernelInformation, IKernelInformation>, ServerInstance {
public:
    static constexpr CLSID clsid = make_guid("321E64AF-B7E8-48B3-8911-689556F65EA1");

    HRESULT get_ManufacturerIcon(IPictureDisp** out) override;
    HRESULT get_ManufacturerName(BSTR* out) override;
    HRESULT get_DeviceIcon(IPictureDisp** out) override;
    HRESULT get_DeviceName(BSTR* out) override;
    HRESULT get_DeviceDescription(BSTR* out) override;
    HRESULT get_ExternalHelpFile(BSTR* out) override;
    HRESULT get_StdMenuEntry(LONG MenuId, BSTR* out) override;
    HRESULT get_ExtMenuEntry(LONG Index, BSTR* out) override;
    HRESULT GetExtMenuDescription(LONG Index, LONG* ApplicationID, BSTR* Name, BSTR* Description) override;
    HRESULT get_ServerPath(BSTR* out) override;
    HRESULT get_ServerName(BSTR* out) override;
    HRESULT get_GetLocalVersion(BSTR* out) override;
};

}  // namespace shell
