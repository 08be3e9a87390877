/*
 * Offers a loop of diagnostic actions. Each option except Exit writes its code to
 * varDiagnostic_Action_Code and sends kDiagnosticAction. An accepted send shows kPerformed, a
 * refused one goes straight back to the list, and choosing Exit ends the method. The tables are
 * exported as kDiagnosticPart.
 */
#include <iterator>

#include "items/methods/modbus_diagnostic_simulation/modbus_diagnostic_simulation.h"
#include "items/recipes/method_run.h"

namespace modbus_diagnostic_simulation {
namespace {

using shell::MethodContext;

constexpr Text kLabel =
    u"Perform Diagnostic Action"
    u"|de|Diagnose Aktion ausführen"
    u"|fr|Effectuer la commande de diagnostic";
constexpr Text kSelectAction =
    u"Selection for diagnostic action"
    u"|de|Diagnose Aktion wählen"
    u"|fr|Sélection de la commande de diagnostic";
// Each language lists the nine options, the German and French ones over several parts.
constexpr Text kActions =
    u"Reset Alarm Log;Acknowledge All Alarms;Reset Power On Time;"
    u"Restore Factory Configuration;Reset All ED Curve Information;"
    u"Enable Write Protect;Disable Write Protect;Restore Factory Zero;Exit"
    u"|de|Alarmliste zurücksetzen;Alle Alarme bestätigen;Einschaltzeit zurücksetzen"
    u";"
    u"|de|Hersteller Konfiguration wieder speichern;Alle ED Kurveninformationen zurücksetzen"
    u";"
    u"|de|Schreibschutz aktivieren;Schreibschutz deaktivieren;Hersteller Nullpunktwert wieder speichern;Ende"
    u"|fr|RAZ liste alarmes;Acquitter toutes les alarmes;RAZ temps sous tension"
    u";"
    u"|fr|Rétablir config usine;RAZ toutes les courbes DA"
    u";"
    u"|fr|Activer verrouill écriture;Désactiver verrouill écriture;Rétablir zéro usine;Retour";
constexpr Text kPerformed =
    u"Action code was performed"
    u"|de|Aktions Code ausgeführt"
    u"|fr|La commande de diagnostic a été effectuée";

// The code that each option writes, by its index; the option after them is Exit.
constexpr FLOAT kActionCodes[] = {1, 2, 3, 4, 8, 9, 10, 11};
// This equals 8, the index of "Exit", one past the last code.
constexpr LONG kExit = LONG(std::size(kActionCodes));
constexpr LONG kDiagnosticAction = 194;

// The method has a label but no help text.
constexpr MethodTexts perform_varDiagnostic_Action_Code{kLabel, nullptr};

void MethodBody_perform_varDiagnostic_Action_Code(MethodContext& context) {
    MethodRun run(context);
    LONG choice = 0, yesno = 0, slen = 0, slen1 = 0;
    const ComPtr<IDDStringBuffer> status = run.stringBuffer(3);
    const ComPtr<IDDStringBuffer> disp_string = run.stringBuffer(100);
    // This buffer is twice the size of disp_string, and slen1 matches it, because it has to hold
    // the whole option list.
    const ComPtr<IDDStringBuffer> disp_string1 = run.stringBuffer(200);
    run.open();
    run.locals({{u"status", status},
                {u"choice", choice},
                {u"yesno", yesno},
                {u"disp_string", disp_string},
                {u"disp_string1", disp_string1},
                {u"slen", slen},
                {u"slen1", slen1}});
    run.statusActions();
    slen1 = 200;
    slen = 100;
    do {
        run.localizedPrompt(disp_string, kSelectAction);
        run.localizedPrompt(disp_string1, kActions);
        // Allows kExit + 1 = 9 options. For example, index 4, "Reset All ED Curve Information",
        // writes code 8.
        choice = run.selectFromList(disp_string, disp_string1, {}, kExit + 1);
        // Exit breaks out before the table lookup, because kActionCodes has only eight entries.
        if (choice == kExit) break;
        run.fAssign(u"varDiagnostic_Action_Code", kActionCodes[choice]);
        // A refused send skips the acknowledgement; continue jumps to the loop test, which offers
        // the list again.
        if (!run.sendShowingRefusal(kDiagnosticAction, status)) continue;
        run.localizedPrompt(disp_string, kPerformed);
        run.acknowledge(disp_string);
    } while (choice < kExit);
}

constexpr shell::Binding<shell::MethodBuilder> kMethods[] = {
    {u"perform_varDiagnostic_Action_Code", methodBuilder<perform_varDiagnostic_Action_Code>},
};

constexpr shell::Binding<shell::MethodBody> kBodies[] = {
    {u"perform_varDiagnostic_Action_Code", MethodBody_perform_varDiagnostic_Action_Code},
};

}  // namespace

// Exported as kDiagnosticPart rather than kBindings.
constinit const items::SubsystemBindings kDiagnosticPart{.methods = kMethods, .method_bodies = kBodies};

}  // namespace modbus_diagnostic_simulation
