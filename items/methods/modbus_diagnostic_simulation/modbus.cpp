/*
 * Two device methods, one reading and one writing, share a loop that asks for a data type (coil,
 * unsigned 16, unsigned 32 or floating point) and a coil or register number. For writing it also
 * asks for a value. It then sends the method's command and shows the returned value with its
 * exception code. ModbusRun holds the method run and every local handed to it. typeLoop registers
 * those locals and repeats the passes until Exit is chosen, taking each pass's variable, prompt
 * and result text from kDataTypeRows by the option chosen. modbusBody builds one ModbusRun per
 * call, and the binding tables pair each method name with its builder and with that body bound to
 * its ModbusMethod row.
 */
#include "items/methods/modbus_diagnostic_simulation/modbus_diagnostic_simulation.h"
#include "items/recipes/method_run.h"

namespace modbus_diagnostic_simulation {
namespace {

using shell::MethodContext;

// ---------------------------------------------------------------------------------------
// Texts.

constexpr Text kReadLabel =
    u"Read Modbus Data Value"
    u"|de|Modbus Datenwert lesen"
    u"|fr|Lecture valeur donnée Modbus";
constexpr Text kWriteLabel =
    u"Write Modbus Data Value"
    u"|de|Modbus Datenwert schreiben"
    u"|fr|Ecrire donnée Modbus";

constexpr Text kSelectDataType =
    u"Selection for data type"
    u"|de|Datentyp wählen"
    u"|fr|Sélection pour type de donnée";
// The options run from index 0 to 4 in every language: four data types, then Exit at index 4,
// which is kExit. The first four indices also select the rows of kDataTypeRows.
constexpr Text kDataTypes =
    u"Coil;Unsigned 16;Unsigned 32;Floating Point;Exit"
    u"|de|Speicher;Ohne Bezeichnung 16;Ohne Bezeichnung 32; Fliesskomma;Exit"
    u"|fr|Coil;16 bits non signé; 32 bits non signé;Virgule flottante; Retour";
constexpr Text kEnterCoilNumber =
    u"Enter Coil Number"
    u"|de|Eingabe Speichernummer"
    u"|fr|Entrer le numéro de coil";
constexpr Text kEnterRegisterNumber =
    u"Enter Register Number"
    u"|de|Eingabe Registernummer"
    u"|fr|Entrer le numéro de registre";
constexpr Text kCoilValue =
    u"Coil Value"
    u"|de|Speicherwert"
    u"|fr|Valeur coil";
constexpr Text kCoilStates =
    u"off;on"
    u"|de|Aus;An"
    u"|fr|OFF;ON";

// ---------------------------------------------------------------------------------------
// The data types, by the index of their option; the code assigned is the index + 1.

enum class Entry { Coil, Integer, Float };

// The text in shown is filled from var_id_ after the command: %0 from this row's variable, %1 from
// varException_Code.
struct DataType {
    std::u16string_view variable;  // the value variable
    Entry entry;                   // how the write method asks for the value
    Text prompt;                   // its value prompt (the coil's list has its own)
    Text shown;                    // the result message
};

// This table is indexed directly by the option chosen, so its order must follow kDataTypes. For
// example, option 2 (Unsigned 32) selects the third row, U32_Value, with integer entry.
constexpr DataType kDataTypeRows[] = {
    {u"varCoil_Value", Entry::Coil, kCoilValue,
     u"Coil Value is %0 and Exception Code is %1"
     u"|de|Speicherwert ist %0 und Ausnahme Code ist %1"
     u"|fr|Valeur du (Coil) : %0 ; Code d'exception : %1"},
    {u"U16_Value", Entry::Integer,
     u"Enter Unsigned 16 Value"
     u"|de|Eingabe Wert ohne Bezeichnung 16"
     u"|fr|Entrer la valeur à 16 bits non signé",
     u"Unsigned 16 Value is %0 and Exception Code is %1"
     u"|de|Ohne Bezeichnung 16 Wert ist %0 und Ausnahme Code ist %1"
     u"|fr|Valeur (16 bits non signé) : %0 ; Code d'exception : %1"},
    {u"U32_Value", Entry::Integer,
     u"Enter Unsigned 32 Value"
     u"|de|Eingabe Wert ohne Bezeichnung 32"
     u"|fr|Entrer la valeur à 32 bits non signé",
     u"Unsigned 32 Value is %0 and Exception Code is %1"
     u"|de|Ohne Bezeichnung 32 Wert ist %0 und Ausnahme Code ist %1"
     u"|fr|Valeur (32 bits non signé) : %0 ; Code d'exception : %1"},
    {u"varFloat_Value", Entry::Float,
     u"Enter Floating Point Value"
     u"|de|Eingabe Wert Fliesskomma"
     u"|fr|Entrer la valeur  à virgule flottante",
     u"Floating Point Value is %0 and Exception Code is %1"
     u"|de|Fliesskomma Wert ist %0 und Ausnahme Code ist %1"
     u"|fr|Valeur (virgule flottante) : %0 ; Code d'exception : %1"},
};
// kExit is the index of Exit among the options, and kExit + 1 = 5 is the number of options listed.
constexpr LONG kExit = 4;

// The two methods: the write method enters and assigns a value before its command.
struct ModbusMethod {
    Text label;
    const Text* help;
    LONG command;
    bool writes;
};

constexpr ModbusMethod read_modbus_register{kReadLabel, nullptr, 162, false};
// Only writes differs between the two rows. It selects the longer locals list, the zeroing of the
// value locals and the value entry in each pass.
constexpr ModbusMethod write_modbus_register{kWriteLabel, nullptr, 163, true};

// ---------------------------------------------------------------------------------------

class ModbusRun {
public:
    explicit ModbusRun(MethodContext& context) : run_(context) {}

    // Passes of data type, number, (value,) command and display until Exit.
    void typeLoop(const ModbusMethod& method) {
        status_ = run_.stringBuffer(3);
        disp_string_ = run_.stringBuffer(100);
        disp_string1_ = run_.stringBuffer(100);
        run_.open();
        // The write method's list adds coil, uValue and fValue between number and disp_string. The
        // read method never registers those three locals.
        if (method.writes)
            run_.locals({{u"status", status_},
                         {u"var_id", var_id_},
                         {u"choice", choice_},
                         {u"number", number_},
                         {u"coil", coil_},
                         {u"uValue", uValue_},
                         {u"fValue", fValue_},
                         {u"disp_string", disp_string_},
                         {u"disp_string1", disp_string1_},
                         {u"slen", slen_},
                         {u"slen1", slen1_}});
        else
            run_.locals({{u"status", status_},
                         {u"var_id", var_id_},
                         {u"choice", choice_},
                         {u"number", number_},
                         {u"disp_string", disp_string_},
                         {u"disp_string1", disp_string1_},
                         {u"slen", slen_},
                         {u"slen1", slen1_}});
        run_.statusActions();
        // Both lengths match the 100-character display buffers created above.
        slen1_ = 100;
        slen_ = 100;
        number_ = 0;
        if (method.writes) {
            coil_ = 0;
            uValue_ = 0;
            fValue_ = 0;
        }
        // One pass per data type chosen. The same buffers and locals are reused in every pass, and
        // number_ keeps its last value between passes.
        do {
            run_.localizedPrompt(disp_string_, kSelectDataType);
            run_.localizedPrompt(disp_string1_, kDataTypes);
            // choice_ is the option's index, from 0 to kExit.
            choice_ = run_.selectFromList(disp_string_, disp_string1_, {}, kExit + 1);
            // Leaving here skips the rest of the pass, so Exit never reaches the table lookup or a
            // command.
            if (choice_ == kExit) break;
            // Only option 0, Coil, gets the coil-number prompt; every other data type asks for a
            // register number.
            run_.localizedPrompt(disp_string_, choice_ == 0 ? kEnterCoilNumber : kEnterRegisterNumber);
            run_.getLocalVarValue(disp_string_, number_);
            // The entered number goes into varCoil_Number for every data type, registers included.
            run_.iAssign(u"varCoil_Number", toShort(number_));
            const DataType& type = kDataTypeRows[choice_];
            // The device code is the option index plus one. For example, Floating Point at index 3
            // is sent as code 4.
            run_.iAssign(u"varMODBUS_Data_Type_Code", toShort(sum(choice_, 1)));
            if (method.writes) enterAndAssign(type);
            // If the command is refused, continue jumps to the while test. That test still holds
            // because choice_ is not kExit, so the user returns to the data type selection without
            // a result shown.
            if (!run_.sendShowingRefusal(method.command, status_)) continue;
            // Slot 0 takes the chosen row's value variable and slot 1 takes the exception code,
            // matching %0 and %1 of type.shown.
            var_id_.put<0>(run_.varId(type.variable));
            var_id_.put<1>(run_.varId(u"varException_Code"));
            run_.acknowledge(type.shown, {&var_id_});
        } while (choice_ < kExit);
    }

private:
    // The prompt always comes from the row. A coil also needs the off/on list in the second
    // buffer, while the two integer types and the float type each read one typed local before
    // assigning it to the row's variable.
    void enterAndAssign(const DataType& type) {
        run_.localizedPrompt(disp_string_, type.prompt);
        switch (type.entry) {
            case Entry::Coil:
                run_.localizedPrompt(disp_string1_, kCoilStates);
                coil_ = run_.selectFromList(disp_string_, disp_string1_);
                // The option index is the state assigned: 0 for off, 1 for on.
                return run_.iAssign(type.variable, toShort(coil_));
            case Entry::Integer:
                // Unsigned 16 and Unsigned 32 share uValue_ and the same integer assignment.
                run_.getLocalVarValue(disp_string_, uValue_);
                return run_.iAssign(type.variable, toShort(uValue_));
            case Entry::Float:
                run_.getLocalVarValue(disp_string_, fValue_);
                return run_.fAssign(type.variable, fValue_);
        }
    }

    MethodRun run_;
    VarIdArray<2> var_id_;
    // status_ is the 3-character buffer each send fills; the two display buffers take the prompt
    // and the option list.
    ComPtr<IDDStringBuffer> status_, disp_string_, disp_string1_;
    LONG choice_ = 0, number_ = 0, coil_ = 0, uValue_ = 0, slen_ = 0, slen1_ = 0;
    FLOAT fValue_ = 0;
};

// A fresh ModbusRun per call means every local starts from its initializer, whichever method runs.
void modbusBody(MethodContext& context, const ModbusMethod& method) { ModbusRun(context).typeLoop(method); }

// ---------------------------------------------------------------------------------------

constexpr shell::Binding<shell::MethodBuilder> kMethods[] = {
    {u"read_modbus_register", methodBuilder<read_modbus_register>},
    {u"write_modbus_register", methodBuilder<write_modbus_register>},
};

constexpr shell::Binding<shell::MethodBody> kBodies[] = {
    {u"read_modbus_register", methodBody<modbusBody, read_modbus_register>},
    {u"write_modbus_register", methodBody<modbusBody, write_modbus_register>},
};

}  // namespace

constinit const items::SubsystemBindings kModbusPart{.methods = kMethods, .method_bodies = kBodies};

}  // namespace modbus_diagnostic_simulation
