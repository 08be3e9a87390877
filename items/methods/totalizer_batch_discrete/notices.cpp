/*
 * Shows short reminders that the user must acknowledge. Each Notice row sets the buffer size for
 * its note, whether abort_send is registered as the abort method, and whether the status actions
 * run before or after the note. noticeBody checks these flags in that order for every row.
 * must_send_event_var is the exception: its own body registers abort_send and runs the status
 * actions but shows no note.
 */
#include "items/methods/totalizer_batch_discrete/totalizer_batch_discrete.h"
#include "items/recipes/method_run.h"

namespace totalizer_batch_discrete {

// abort_send itself registers no abort method, and its status actions run before the note.
const Notice abort_send{
    u"",
    nullptr,
    100,
    u"NOTE-Loop may be returned to automatic control|de|HINWEIS-Regelkreis evtl. auf Automatik zurckschalten"
    u"|fr|REMARQUE-La boucle peut être remise en mode automatique",
    false,
    false};

// 120 sizes the note buffer and slen; the PV, SV and TV notes all use this size.
const Notice must_send_pv{
    u"",
    nullptr,
    120,
    u"NOTE-Send PV assignment before modifying range values."
    u"|de|HINWEIS-Vor Einstellung des Messbereiches Messvariable 1 zuweisen/senden."
    u"|fr|REMARQUE-Envoyer l'affectation de la var. 1 au transmetteur avant de modifier les valeurs d'échelle.",
    false,
    false};

const Notice must_send_sv{
    u"",
    nullptr,
    120,
    u"NOTE-Send SV assignment before modifying range values."
    u"|de|HINWEIS-Vor Einstellung des Messbereiches Messvariable 2 zuweisen/senden."
    u"|fr|REMARQUE-Envoyer l'affectation de la var. 2 au transmetteur avant de modifier les valeurs d'échelle.",
    false,
    false};

// This is the only note row that registers abort_send, and it runs its status actions before the
// note.
const Notice must_send_tv{
    u"",
    nullptr,
    120,
    u"NOTE-Send TV assignment before modifying frequency scaling."
    u"|de|HINWEIS-Vor Einstellung des Messbereiches Messvariable 3 zuweisen/senden."
    u"|fr|REMARQUE-Envoyer l'affectation de la var. 3 au transmetteur avant de modifier l'échelle de fréquence.",
    true,
    false};

// This row and the three that follow run their status actions only after the note has been
// acknowledged.
const Notice must_send_units{
    u"",
    nullptr,
    160,
    u"NOTE-Variables which use this as the units code will be in the previous units until this value is sent to "
    u"the device|de|Die Variablen werden solange in der vorherigen Einheit dargestellt, bis diese Einheit dem Gert "
    u"bermittelt wurde.|fr|REMARQUE-les variables qui utilisent cette unité garderons l'unité antérieure tant que "
    u"la nouvelle unité n'aura pas été envoyée au transmetteur",
    false,
    true};

const Notice must_send_scaling{
    u"",
    nullptr,
    150,
    u"NOTE-Send scaling method selection to the device prior to performing frequency output scaling."
    u"|de|ACHTUNG, senden Sie die ausgewählte Skalierungs Methode zum Gerät bevor Sie die Frequenzausgänge "
    u"skalieren.|fr|REMARQUE-Envoyer le mode de réglage sélectionné au transmetteur avant de régler l'échelle de "
    u"la sortie impulsions.",
    false,
    true};

const Notice must_send_fi_scaling{
    u"",
    nullptr,
    150,
    u"NOTE-Send scaling method selection to the device prior to performing frequency input scaling."
    u"|fr|NOTE-Envoyer la méthode de réglage vers l'appareil avant de régler l'échelle de l'entrée impulsions."
    u"|de|ANMERKUNG, vor der Skalierung des Frequenzeingangs die Skalierungsart an das Gerät senden",
    false,
    true};

const Notice must_send_fault_level{
    u"",
    nullptr,
    160,
    u"NOTE-When selecting upscale or downscale, configure fault value before sending fault code to the device."
    u"|fr|NOTE-Si l'on choisi Valeur haute ou Valeur basse, il faut configurer le niveau de défaut avant "
    u"d'envoyer le mode d'indication de défaut à l'appareil.",
    false,
    true};

// It holds only a label and help, both empty. Unlike the Notice rows, it is bound to
// MethodBody_must_send_event_var instead of noticeBody.
const MethodTexts must_send_event_var{u"", nullptr};

void noticeBody(shell::MethodContext& context, const Notice& notice) {
    MethodRun run(context);
    auto status = run.stringBuffer(3);
    // disp_string and slen both take the row's displaySize, for example 160 for must_send_units.
    auto disp_string = run.stringBuffer(notice.displaySize);
    run.open();
    LONG slen = notice.displaySize;
    run.locals({{u"status", status}, {u"disp_string", disp_string}, {u"slen", slen}});
    // abort_send is registered before the status actions, in both orderings of the flags.
    if (notice.registersAbortSend) run.addAbortMethod(u"abort_send");
    if (!notice.statusActionsLast) run.statusActions();
    run.localizedPrompt(disp_string, notice.note);
    run.acknowledge(disp_string);
    // For rows with statusActionsLast set, the status actions come only after the user has
    // acknowledged the note.
    if (notice.statusActionsLast) run.statusActions();
}

// This body follows the same steps as a notice row with registersAbortSend set, but without the
// note, its buffer or slen.
void MethodBody_must_send_event_var(shell::MethodContext& context) {
    MethodRun run(context);
    auto status = run.stringBuffer(3);
    run.open();
    run.locals({{u"status", status}});
    run.addAbortMethod(u"abort_send");
    run.statusActions();
}

}  // namespace totalizer_batch_discrete
