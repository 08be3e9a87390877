#include "items/recipes/code_table.h"

ComPtr<IDDVariable> buildCodeTable(ComPtr<IKernel> kernel, ComPtr<IComponentModel> componentModel, IDDVariable** obj,
                                   std::span<const EnumRow> rows) {
    VarBuild b(std::move(kernel), std::move(componentModel), obj);
    b.enumeration(rows);
    b.classes({12});
    return b.result();
}
