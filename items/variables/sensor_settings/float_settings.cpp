// The two shapes of float variable that the settings share.
#include "items/variables/sensor_settings/sensor_settings.h"

namespace sensor_settings {

ComPtr<IDDVariable> buildSettableFloat(ComPtr<IKernel> kernel, ComPtr<IComponentModel> componentModel,
                                       IDDVariable** obj, const SettableFloat& v) {
    VarBuild b(std::move(kernel), std::move(componentModel), obj);
    if (v.validity) b.validity(*v.validity);
    b.help(v.help);
    b.classes({v.classFlag});
    if (v.unit) b.constantUnit(*v.unit);
    b.label(v.label);
    b.floatType();
    b.displayFormat(v.format);
    b.editFormat(v.format);
    b.handling({HandlingRead, HandlingWrite});
    return b.result();
}

ComPtr<IDDVariable> buildDiagnostic(ComPtr<IKernel> kernel, ComPtr<IComponentModel> componentModel, IDDVariable** obj,
                                    const Diagnostic& v) {
    VarBuild b(std::move(kernel), std::move(componentModel), obj);
    if (v.validity) b.validity(*v.validity);
    b.help(v.help);
    if (v.unit) b.constantUnit(*v.unit);
    b.classes({9, 0});
    b.label(v.label);
    b.floatType();
    b.displayFormat(v.display);
    b.handling({HandlingRead});
    return b.result();
}

}  // namespace sensor_settings
