// The response code and the two status bytes.
#include "items/standard/code_tables.h"
#include "items/standard/code_tables_data.h"

namespace code_tables {
namespace {

// Builds response_code as a plain enumeration from kResponseCodeRows, with classes 7 and 10; the
// two status variables below use a bit enumeration instead.
void response_code(VarBuild& b) {
    b.help(kResponseCodeHelp);
    b.classes({7, 10});
    b.enumeration(kResponseCodeRows);
}

void comm_status(VarBuild& b) {
    b.help(kCommStatusHelp);
    b.classes({7, 9, 10});
    bitEnumeration(b, 1, kCommStatusBits);
}

// Of the three builders, only device_status sets a label and limits handling to HandlingRead.
void device_status(VarBuild& b) {
    b.label(kDeviceStatusLabel);
    b.help(kDeviceStatusHelp);
    b.handling({HandlingRead});
    b.classes({7, 9, 10});
    bitEnumeration(b, 1, kDeviceStatusBits);
}

// Each name is bound to variableBuilder instantiated with its builder function; kStatusPart below
// exposes this table as its variables.
constexpr shell::Binding<shell::VarBuilder> kVariables[] = {
    {u"response_code", variableBuilder<response_code>},
    {u"comm_status", variableBuilder<comm_status>},
    {u"device_status", variableBuilder<device_status>},
};

}  // namespace

constinit const items::SubsystemBindings kStatusPart{.variables = kVariables};

}  // namespace code_tables
