// The read-only diagnostic values of the settings.
#include "items/variables/process_variable.h"
#include "items/variables/sensor_settings/sensor_settings.h"

namespace sensor_settings {

void diagnostic(VarBuild& b, const Diagnostic& v) {
    if (v.validity) b.validity(*v.validity);
    b.help(v.help);
    if (v.unit) b.constantUnit(*v.unit);
    b.classes({9, 0});
    b.label(v.label);
    b.floatType();
    b.displayFormat(v.display);
    b.handling({HandlingRead});
}

}  // namespace sensor_settings
