// The operands and results of one access to a Modbus coil or register: the data type, the
// coil or starting register, the value in the variable of its type and the exception code.
#include <span>

#include "items/standard/status_variables.h"
#include "items/variables/diagnostics/diagnostics.h"
#include "items/variables/process_variable.h"

using process_variable::kRead;
using process_variable::kReadWrite;

namespace diagnostics {
namespace {

// Class flag 12 after the label, or before it where the variable says so; then the type: its
// rows, else an unsigned integer of its size, else a float; then the handling.
struct ModbusVariable {
    Text label;
    bool classFirst;
    std::span<const HandlingFlag> handling;
    std::span<const EnumRow> rows = {};
    SHORT size = 0;
};

void modbusVariable(VarBuild& b, const ModbusVariable& v) {
    if (v.classFirst) b.classes({12});
    b.label(v.label);
    if (!v.classFirst) b.classes({12});
    if (!v.rows.empty()) {
        b.enumeration(v.rows);
    } else if (v.size != 0) {
        b.unsignedType(v.size);
    } else {
        b.floatType();
    }
    b.handling(v.handling);
}

// Codes 1 to 4 name the variable that carries a value of that type.
// clang-format off
constexpr EnumRow kModbusDataTypeRows[] = {
    {0, u"Reserved" u"|fr|réservé" u"|de|reserviert", u""},
    {1, u"Coil" u"|de|Speicher" u"|fr|Coil", u""},
    {2, u"Unsigned 16" u"|de|Ohne Bezeichnung 16" u"|fr|Unsigned 16", u""},
    {3, u"Unsigned 32" u"|de|Ohne Bezeichnung 32" u"|fr|Unsigned 32", u""},
    {4, u"Floating Point" u"|de|Fliesskomma" u"|fr|Virgule flottante", u""},
};

constexpr ModbusVariable varMODBUS_Data_Type_Code{
    u"Modbus Data Type Code" u"|de|Modbus Daten Typ Code" u"|fr|Code Type de donnée Modbus", false, kReadWrite, kModbusDataTypeRows};
constexpr ModbusVariable varCoil_Number{
    u"Coil Number or Starting Register Address" u"|de|Speichernummer oder Startregister Adresse" u"|fr|Numéro de coil ou adresse du registre de départ",
    false, kReadWrite, {}, 2};
constexpr ModbusVariable varCoil_Value{
    u"Coil Value" u"|de|Speicherwert" u"|fr|Valeur coil", false, kReadWrite, status_variables::kOffOnRows};
constexpr ModbusVariable U16_Value{u"U16 Value", true, kReadWrite, {}, 2};
constexpr ModbusVariable U32_Value{u"U32 Value", true, kReadWrite, {}, 4};
constexpr ModbusVariable varFloat_Value{u"Float Value", true, kReadWrite};
constexpr ModbusVariable varException_Code{u"Exception Code", false, kRead, {}, 1};
// clang-format on

constexpr shell::Binding<shell::VarBuilder> kVariables[] = {
    {u"varMODBUS_Data_Type_Code", variableBuilder<modbusVariable, varMODBUS_Data_Type_Code>},
    {u"varCoil_Number", variableBuilder<modbusVariable, varCoil_Number>},
    {u"varCoil_Value", variableBuilder<modbusVariable, varCoil_Value>},
    {u"U16_Value", variableBuilder<modbusVariable, U16_Value>},
    {u"U32_Value", variableBuilder<modbusVariable, U32_Value>},
    {u"varFloat_Value", variableBuilder<modbusVariable, varFloat_Value>},
    {u"varException_Code", variableBuilder<modbusVariable, varException_Code>},
};

}  // namespace

constinit const items::SubsystemBindings kModbusPart{.variables = kVariables};

}  // namespace diagnostics
