// The placeholders that collections all over the device name for the members their
// variable does not have. Their attributes are constants.
#include "items/variables/process_variable.h"
#include "items/variables/sensor_settings/sensor_settings.h"

namespace {

constexpr LONG kPlaceholderClass = 12;

constexpr EnumRow kNoUnit[] = {{0, u"", u""}};

}  // namespace

ComPtr<IDDVariable> VarAttrs_unknown_serial_number(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                   IDDVariable** Obj) {
    VarBuild b(Kernel, ComponentModel, Obj);
    // Shaped as the sensor serial number, which the process variable collections name instead.
    process_variable::serialNumber(b, kPlaceholderClass);
    return b.result();
}

ComPtr<IDDVariable> VarAttrs_unknown_float(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                           IDDVariable** Obj) {
    VarBuild b(Kernel, ComponentModel, Obj);
    b.classes({kPlaceholderClass});
    b.label(u"");
    b.floatType();
    b.displayFormat(u"6.2f");
    b.editFormat(u"6.2f");
    b.handling({HandlingRead, HandlingWrite});
    return b.result();
}

ComPtr<IDDVariable> VarAttrs_unknown_units(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                           IDDVariable** Obj) {
    VarBuild b(Kernel, ComponentModel, Obj);
    b.classes({kPlaceholderClass});
    b.label(
        u"Unit"
        u"|fr|Unité phys"
        u"|de|Phys.Einheit"
        u"|kt|tanni");
    b.enumeration(kNoUnit);
    b.handling({HandlingRead, HandlingWrite});
    return b.result();
}
