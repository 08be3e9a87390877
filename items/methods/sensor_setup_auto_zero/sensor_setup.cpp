/*
 * Provides the sensor selection method, whose label and help feed the attributes builder and whose
 * body reads the device's static data with command 128, asks for the sensor type, writes the
 * matching sens_type_code with command 129 and reads the data again. The builder and the body are
 * bound under the same name and exported together as one part of the namespace's bindings.
 */
#include "items/methods/sensor_setup_auto_zero/sensor_setup_auto_zero.h"
#include "items/recipes/method_run.h"

namespace sensor_setup_auto_zero {
namespace {

constexpr Text kHelp =
    u"This selection must be made to enable calibration parameters to be visible for the selected sensor type."
    u"|de|Diese Auswahl muss erfolgen um die Kalibrierparameter für den ausgewählten Sensor anzusehen."
    u"|fr|Sélection permettant de visualiser les paramètres d'étalonnage correspondant au type de capteur "
    u"sélectionné.";
constexpr MethodTexts kSensorSetup{u"Sensor Selection|de|Sensor Auswahl|fr|Sélection capteur", &kHelp};

constexpr Text kSensorType = u"Sensor type:|de|Sensor Typ:|fr|Type capteur:";
// The options in list order, split at each ';'. The list index picks from kSensorTypeCodes, so the
// two lists must keep the same order.
constexpr Text kSensorTypes = u"Vorrel-Series;Other|de|Vorrel-Sensor; Anderer|fr|Série Vorrel; Autre";

constexpr LONG kReadStaticData = 128;   // read_static_data_material_and_sensor
constexpr LONG kWriteStaticData = 129;  // write_static_data_material_and_sensor

// sens_type_code by option: the Vorrel series, any other sensor.
constexpr SHORT kSensorTypeCodes[] = {1, 0};

// The static data read, sens_type_code chosen and written, the data read again. A refused
// write leaves sens_type_code assigned in the host.
void MethodBody_sensor_setup_meth(shell::MethodContext& context) {
    MethodRun run(context);
    auto status = run.stringBuffer(3);
    auto disp_string = run.stringBuffer(100);
    auto disp_string1 = run.stringBuffer(100);
    IntArray var_id(1);
    // These locals are registered with the run by reference name, and slen and slen1 are set to
    // the display buffer size only after registration.
    LONG choice = 0, slen = 0, slen1 = 0;
    run.open();
    run.locals({{u"status", status},
                {u"choice", choice},
                {u"var_id", var_id},
                {u"disp_string", disp_string},
                {u"disp_string1", disp_string1},
                {u"slen", slen},
                {u"slen1", slen1}});
    run.statusActions();
    slen1 = 100;
    slen = 100;

    run.send(kReadStaticData, status);
    run.localizedPrompt(disp_string, kSensorType);
    run.localizedPrompt(disp_string1, kSensorTypes);
    choice = run.selectFromList(disp_string, disp_string1);
    // Worked: picking the second option gives choice 1, and kSensorTypeCodes[1] assigns
    // sens_type_code 0; the first option gives 1.
    run.assignInt(u"sens_type_code", kSensorTypeCodes[choice]);
    // Only a false return from sendShowingRefusal leads to fieldDeviceErrorAbort, which gets
    // disp_string for its message.
    if (!run.sendShowingRefusal(kWriteStaticData, status)) run.fieldDeviceErrorAbort(disp_string);
    run.send(kReadStaticData, status);
}

constexpr shell::Binding<shell::MethodBuilder> kMethods[] = {{u"sensor_setup_meth", methodBuilder<kSensorSetup>}};
constexpr shell::Binding<shell::MethodBody> kBodies[] = {{u"sensor_setup_meth", MethodBody_sensor_setup_meth}};

}  // namespace

// Exported so that kParts in the namespace's header can list it with the API setup and auto zero
// parts.
constinit const items::SubsystemBindings kSensorSetupPart{.methods = kMethods, .method_bodies = kBodies};

}  // namespace sensor_setup_auto_zero
