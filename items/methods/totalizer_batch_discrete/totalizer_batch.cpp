/*
 * Sends totalizer and batcher control commands. Each Totalizer row holds a code that totalizerBody
 * writes into totctl before sending the totalizer control command, so the five start, stop and
 * reset methods differ only in that code. The batch body instead asks the user to choose one of
 * eight actions and sends the chosen position as batch_ctl with the batcher control command. Both
 * bodies open the run, hand over the locals and run the status actions before they assign and
 * send.
 */
#include "items/methods/totalizer_batch_discrete/totalizer_batch_discrete.h"
#include "items/recipes/method_run.h"

namespace totalizer_batch_discrete {

namespace {

constexpr LONG kTotalizerControl = 146;  // zdv_totalizer_control
constexpr LONG kBatcherControl = 224;    // zdv_batcher_control

constexpr Text kResetTotalsHelp =
    u"Resets internal totalizers.|de|Rücksetzen der internen Zähler.|fr|Commande de remise à zéro des "
    u"totalisateurs internes.";
constexpr Text kStartTotalHelp =
    u"Enables the internal totalizers to begin counting.|de|Freischalten der internen Zähler.|fr|Commande de "
    u"démarrage des totalisateurs.";
constexpr Text kStopTotalHelp =
    u"Prevents the internal totalizers from counting.|de|Sperren der internen Zähler.|fr|Commande qui arrête le "
    u"comptage des totalisateurs internes.";

constexpr Text kBatchHelp =
    u"Allows the user to start, stop, end, inhibit, reset or resume a batch.  Also allows user to print batch "
    u"ticket or inhibit batch totalizers.|fr|Permet à l'opérateur de démarrer, d'arrêter, de terminer, de "
    u"verrouiller, de remettre à zéro ou de redémarrer une livraison, ainsi que d'imprimer un ticket ou de "
    u"verrouiller les totalisateurs du prédéterminateur.|de|Ermöglicht dem Anwender folgende Batchfunktionen "
    u"Start, Stopp, Ende, Sperrung, Reset oder Resume sowie einen Batchbeleg zu drucken oder die Batchzähler zu "
    u"sperren.";
constexpr Text kBatchPrompt =
    u"Choose Batcher Action:|fr|Choisir une commande du prédéterminateur:|de|Auswahl Batch Aktion:";
// Eight actions; the index chosen is the batch_ctl code. The French part ends in a separator
// that opens no ninth option.
constexpr Text kBatchActions =
    u"Start Batch;Stop Batch;End Batch;Inhibit Batch;Resume Batch;Reset Batch;Inhibit Totalizer;Print Batch Ticket"
    u"|fr|Démarr livraison;Arrêt livraison;Fin livraison;Verrouil livraison;Redémar livraison;"
    u"|fr|RAZ tot livraison;Verrouil totalisation;Impression ticket;"
    u"|de|Start Batch; Stopp Batch; End Batch; Sperren Batch; Resume Batch;"
    u"|de|Reset Batch; Sperren Zähler; Batch Beleg drucken";
// This is passed to selectFromList as the number of entries, so it must change together with
// kBatchActions.
constexpr LONG kBatchActionCount = 8;

}  // namespace

// The codes 1, 2, 4, 8 and 16 are written to totctl as they stand. For example, reset_mass_total
// sends totctl = 8.
const Totalizer start_total{u"Start totalizer|de|Zähler starten|fr|Activer comptage", &kStartTotalHelp, 1};
const Totalizer stop_total{u"Stop totalizer|de|Zähler stoppen|fr|Arrêter comptage", &kStopTotalHelp, 2};
// The three reset rows share kResetTotalsHelp and differ only in label and code.
const Totalizer reset_all_total{u"Reset all totals|de|Zurücksetzen aller Zähler|fr|RAZ tous totaux", &kResetTotalsHelp,
                                4};
const Totalizer reset_mass_total{u"Reset mass total|de|Zurücksetzen Massezähler|fr|RAZ total masse", &kResetTotalsHelp,
                                 8};
const Totalizer reset_vol_total{u"Reset volume total|de|ZurücksetzenVolumenzähler|fr|RAZ total volume",
                                &kResetTotalsHelp, 16};

void totalizerBody(shell::MethodContext& context, const Totalizer& totalizer) {
    MethodRun run(context);
    auto status = run.stringBuffer(3);
    run.open();
    run.locals({{u"status", status}});
    run.statusActions();
    run.assignInt(u"totctl", totalizer.code);
    // The send's result is not used, and the body ends after it.
    run.sendShowingRefusal(kTotalizerControl, status);
}

const MethodTexts batch_ctl_meth{u"Batcher cntrl|fr|Options prédé|de|Batch cntrl", &kBatchHelp};

void MethodBody_batch_ctl_meth(shell::MethodContext& context) {
    MethodRun run(context);
    auto status = run.stringBuffer(3);
    // disp_string1 gets 200, twice the prompt buffer, because it holds the whole action list;
    // slen1 matches that size.
    auto disp_string = run.stringBuffer(100);
    auto disp_string1 = run.stringBuffer(200);
    run.open();
    LONG choice = 0, slen = 100, slen1 = 200;
    run.locals({{u"status", status},
                {u"choice", choice},
                {u"disp_string", disp_string},
                {u"disp_string1", disp_string1},
                {u"slen", slen},
                {u"slen1", slen1}});
    run.statusActions();
    run.localizedPrompt(disp_string, kBatchPrompt);
    run.localizedPrompt(disp_string1, kBatchActions);
    // The returned position is the code itself. For example, Reset Batch, sixth in the list, gives
    // batch_ctl = 5.
    choice = run.selectFromList(disp_string, disp_string1, {}, kBatchActionCount);
    // choice is a LONG narrowed to SHORT, and positions 0 to 7 fit in that range.
    run.assignInt(u"batch_ctl", static_cast<SHORT>(choice));
    run.sendShowingRefusal(kBatcherControl, status);
}

}  // namespace totalizer_batch_discrete
