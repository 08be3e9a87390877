// The placeholders that collections all over the device name for the members their
// variable does not have. Their attributes are constants.
#include "items/variables/process_variable.h"
#include "items/variables/sensor_settings/sensor_settings.h"

namespace {

constexpr LONG kPlaceholderClass = 12;

constexpr EnumRow kNoUnit[] = {{0, u"", u""}};

}  // namespace

namespace sensor_settings {
namespace {

void unknown_serial_number(VarBuild& b) {
    // Shaped as the sensor serial number, which the process variable collections name instead.
    process_variable::serialNumber(b, kPlaceholderClass);
}

void unknown_float(VarBuild& b) {
    b.classes({kPlaceholderClass});
    b.label(u"");
    b.floatType();
    b.displayFormat(u"6.2f");
    b.editFormat(u"6.2f");
    b.handling({HandlingRead, HandlingWrite});
}

void unknown_units(VarBuild& b) {
    b.classes({kPlaceholderClass});
    b.label(
        u"Unit"
        u"|fr|Unité phys"
        u"|de|Phys.Einheit"
        u"|kt|tanni");
    b.enumeration(kNoUnit);
    b.handling({HandlingRead, HandlingWrite});
}

constexpr shell::Binding<shell::VarBuilder> kVariables[] = {
    {u"unknown_serial_number", variableBuilder<unknown_serial_number>},
    {u"unknown_float", variableBuilder<unknown_float>},
    {u"unknown_units", variableBuilder<unknown_units>},
};

}  // namespace

constinit const items::SubsystemBindings kPlaceholdersPart{.variables = kVariables};

}  // namespace sensor_settings
