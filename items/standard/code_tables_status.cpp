// The response code and the two status bytes.
#include "items/standard/code_tables.h"
#include "items/standard/code_tables_data.h"

ComPtr<IDDVariable> VarAttrs_response_code(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                           IDDVariable** Obj) {
    VarBuild b(std::move(Kernel), std::move(ComponentModel), Obj);
    b.help(kResponseCodeHelp);
    b.classes({7, 10});
    b.enumeration(kResponseCodeRows);
    return b.result();
}

ComPtr<IDDVariable> VarAttrs_comm_status(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                         IDDVariable** Obj) {
    VarBuild b(std::move(Kernel), std::move(ComponentModel), Obj);
    b.help(kCommStatusHelp);
    b.classes({7, 9, 10});
    bitEnumeration(b, 1, kCommStatusBits);
    return b.result();
}

ComPtr<IDDVariable> VarAttrs_device_status(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                           IDDVariable** Obj) {
    VarBuild b(std::move(Kernel), std::move(ComponentModel), Obj);
    b.label(kDeviceStatusLabel);
    b.help(kDeviceStatusHelp);
    b.handling({HandlingRead});
    b.classes({7, 9, 10});
    bitEnumeration(b, 1, kDeviceStatusBits);
    return b.result();
}
