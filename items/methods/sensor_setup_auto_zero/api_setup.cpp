#include "items/methods/method_texts.h"
#include "items/methods/sensor_setup_auto_zero/sensor_setup_auto_zero.h"
#include "items/recipes/method_run.h"

namespace sensor_setup_auto_zero {
namespace {

using shell::MethodContext;

constexpr Text kApiSetupHelp =
    u"This method will step the user through setting up the API parameters."
    u"|fr|Cette méthode permet à l'utilisateur de configurer les paramètres API.";
constexpr MethodTexts kApiSetup{u"API Setup|fr|Config API", &kApiSetupHelp};

constexpr Text kChooseNumber = u"Choose API Table Number:|fr|Choisir le numéro de la table API:";
constexpr Text kNumbers = u"5;6;23;24;53;54";
constexpr Text kChooseLetter = u"Choose API Table Letter:|fr|Choisir la lettre de la table API:";
constexpr Text kLetters = u"A;B;D";
constexpr Text kEnterCoefficient =
    u"Enter Thermal Expansion Coefficient|fr|Entrer le coefficient d'expansion thermique";
constexpr Text kEnterReferenceTemperature =
    u"Enter Reference Temperature in degC|fr|Enter la température de référence en degC";
constexpr Text kEnableQuestion =
    u"Do you want to enable API calculations at this time?|fr|Voulez-vous activer les calculs API?";
constexpr Text kYesNo = u"Yes;No|de|Ja;Nein|fr|Oui;Non";

constexpr LONG kReadApiConfiguration = 216;
constexpr LONG kWriteApiConfiguration = 217;
constexpr LONG kWriteUnits = 53;  // of the device variable transmitter_variable_code selects
constexpr LONG kReadTransmitterVariables = 33;
constexpr LONG kReadVariableInformation = 54;  // of the device variable transmitter_variable_code selects

constexpr SHORT kTemperature = 1, kDensity = 3;  // device variables
constexpr FLOAT kCoefficient = 0.00056f;         // of the tables asked for a letter

// The units of device variable `Element`, transmitter_variables[Element].DIGITAL_UNITS, at one
// place of the file.
template <SHORT Element, int Line, int ElementColumn, int MemberColumn>
constexpr RunTimeReference kUnitsOf{u"transmitter_variables",
                                    {.constant = Element},
                                    u"DIGITAL_UNITS",
                                    kRunTimeSite<kMethodDdFile, Line, ElementColumn, MemberColumn>};

// A unit set on the units of a device variable through a reference.
struct UnitSetting {
    SHORT unit;
    RunTimeReference units;
};

// The temperature side of a table: degC with the reference temperature entered, or degF with
// it assigned.
struct Temperature {
    UnitSetting unit;
    FLOAT reference;
    bool entered;
};

constexpr Temperature kCelsius{{32, kUnitsOf<kTemperature, 293, 57, 61>}, 15.0f, true};
constexpr Temperature kFahrenheit{{33, kUnitsOf<kTemperature, 313, 57, 61>}, 60.0f, false};
constexpr UnitSetting kApiGravity{104, kUnitsOf<kDensity, 333, 52, 56>};
constexpr UnitSetting kSpecificGravity{90, kUnitsOf<kDensity, 341, 52, 56>};
constexpr UnitSetting kKgPerCubicMetre{92, kUnitsOf<kDensity, 348, 52, 56>};

// One API table of the list. Tables asked for a letter (A, B or D) take the fixed expansion
// coefficient; the others take letter C and the coefficient the user enters.
struct ApiTable {
    bool lettered;
    const Temperature& temperature;
    const UnitSetting& density;
};

// In the order of the options 5, 6, 23, 24, 53, 54.
constexpr ApiTable kTables[] = {
    {true, kFahrenheit, kApiGravity},       {false, kFahrenheit, kApiGravity},  {true, kFahrenheit, kSpecificGravity},
    {false, kFahrenheit, kSpecificGravity}, {true, kCelsius, kKgPerCubicMetre}, {false, kCelsius, kKgPerCubicMetre},
};

// The code of api_ctl_table_type: the table's place in the list plus one, then its letter
// (A 1, B 2, D 3, C 4).
constexpr SHORT tableCode(LONG table, LONG letter, bool lettered) {
    return SHORT(((table + 1) << 4) | (lettered ? letter + 1 : 4));
}

class ApiSetupRun {
public:
    explicit ApiSetupRun(MethodContext& context) : run_(context) {}

    void body() {
        status_ = run_.stringBuffer(3);
        disp_string_ = run_.stringBuffer(100);
        disp_string1_ = run_.stringBuffer(100);
        run_.open();
        run_.locals({{u"status", status_},
                     {u"numberChoice", numberChoice_},
                     {u"letterChoice", letterChoice_},
                     {u"enableApi", enableApi_},
                     {u"var_id", var_id_},
                     {u"disp_string", disp_string_},
                     {u"disp_string1", disp_string1_},
                     {u"slen", slen_},
                     {u"slen1", slen1_}});
        slen1_ = 100;
        slen_ = 100;
        run_.statusActions();

        show(method_texts::kLoopWarning);
        run_.addAbortMethod(u"abort_send");
        run_.send(kReadApiConfiguration, status_);
        numberChoice_ = choose(kChooseNumber, kNumbers);
        const ApiTable& table = kTables[numberChoice_];
        if (table.lettered) {
            letterChoice_ = choose(kChooseLetter, kLetters);
            run_.fAssign(u"api_thermal_exp_coeff", kCoefficient);
        } else {
            run_.localizedPrompt(disp_string_, kEnterCoefficient);
            run_.getDevVarValue(disp_string_, u"api_thermal_exp_coeff");
        }
        temperature(table.temperature);
        run_.assignInt(u"transmitter_variable_code", kDensity);
        setUnit(table.density);
        readBack(kDensity);
        run_.assignInt(u"api_ctl_table_type", tableCode(numberChoice_, letterChoice_, table.lettered));
        enableApi_ = choose(kEnableQuestion, kYesNo);
        run_.assignInt(u"enable_api", enableApi_ == 0 ? 1 : 0);
        if (!run_.sendShowingRefusal(kWriteApiConfiguration, status_)) run_.fieldDeviceErrorAbort(disp_string_);
        show(method_texts::kLoopNote);
    }

private:
    void show(Text text) {
        run_.localizedPrompt(disp_string_, text);
        run_.acknowledge(disp_string_);
    }

    LONG choose(Text prompt, Text options) {
        run_.localizedPrompt(disp_string_, prompt);
        run_.localizedPrompt(disp_string1_, options);
        return run_.selectFromList(disp_string_, disp_string1_);
    }

    // The unit written with command 53 to the device variable transmitter_variable_code names.
    void setUnit(const UnitSetting& setting) {
        run_.assignInt(run_.runTimeReference(setting.units).view(), setting.unit);
        run_.send(kWriteUnits, status_);
    }

    // The transmitter variables and the information of the device variable read again.
    void readBack(SHORT variable) {
        run_.assignInt(u"transmitter_variable_code_1", variable);
        run_.send(kReadTransmitterVariables, status_);
        run_.send(kReadVariableInformation, status_);
    }

    void temperature(const Temperature& t) {
        run_.assignInt(u"transmitter_variable_code", kTemperature);
        setUnit(t.unit);
        if (t.entered) {
            run_.localizedPrompt(disp_string_, kEnterReferenceTemperature);
            run_.assignFloat(u"api_ref_temp", t.reference);
            run_.getDevVarValue(disp_string_, u"api_ref_temp");
        }
        readBack(kTemperature);
        if (!t.entered) run_.assignFloat(u"api_ref_temp", t.reference);
    }

    MethodRun run_;
    ComPtr<IDDStringBuffer> status_, disp_string_, disp_string1_;
    LONG numberChoice_ = 0, letterChoice_ = 0, enableApi_ = 0, slen_ = 0, slen1_ = 0;
    IntArray var_id_{1};
};

void MethodBody_api_setup(MethodContext& context) { ApiSetupRun(context).body(); }

constexpr shell::Binding<shell::MethodBuilder> kMethods[] = {{u"api_setup", methodBuilder<kApiSetup>}};
constexpr shell::Binding<shell::MethodBody> kBodies[] = {{u"api_setup", MethodBody_api_setup}};

}  // namespace

constinit const items::SubsystemBindings kApiSetupPart{.methods = kMethods, .method_bodies = kBodies};

}  // namespace sensor_setup_auto_zero
