/*
 * Lets the user assign a discrete source to a device action, read back the source of one chosen
 * action, or review the sources of action codes 1 to 19 in turn. Each body builds an
 * AssignmentRun, hands the host its locals and runs the status actions. It then prompts from the
 * localized lists. A list choice is a position that indexes kActionCodes or kSourceCodes, and the
 * looked-up code is written to discrete_action_code or discrete_assignment_code before the send.
 * The read and review bodies show the result through showAssignment, which reads both codes from
 * the host variables.
 */
#include <iterator>

#include "items/methods/totalizer_batch_discrete/totalizer_batch_discrete.h"
#include "items/recipes/method_run.h"

namespace totalizer_batch_discrete {

namespace {

// Both the read body and the review body send this command; only the write body sends
// kWriteAssignment.
constexpr LONG kReadAssignment = 150;   // read_discrete_input_action_assignment
constexpr LONG kWriteAssignment = 151;  // write_discrete_input_action_assignment

// Each help text and prompt holds English first, then its French and German parts after the '|fr|'
// and '|de|' markers.
constexpr Text kWriteHelp =
    u"Assigns a discrete to an action.  Select none for no discrete assignment.|fr|Affecte une commande TOR à une "
    u"action. Choisir Néant pour qu'aucune commande TOR ne contrôle l'action.|de|Ordnet ein Binärsignal einer "
    u"Aktion zu. Wähle eins für keine Zuordnung.";
constexpr Text kReadHelp =
    u"For a selected discrete action, reports the associated discrete assignment.|fr|Indique quelle commande TOR "
    u"est affectée à l'action sélectionnée.|de|Für eine gewählte Binäraktion, wird das zugehörige Binärsignal "
    u"angezeigt.";
constexpr Text kReviewHelp =
    u"Cycles through the discrete actions and reports the associated discrete assignments.|fr|Passe en revue les "
    u"actions TOR et indique quelle commande leur est affectée.|de|Zyklen der Binaäraktionen und zugehörige "
    u"Binärzuordnungen.";

constexpr Text kActionPrompt = u"Choose Action:|fr|Choisir une action:|de|Auswahl Aktion";
constexpr Text kSourcePrompt = u"Choose Discrete:|fr|Choisir une source:|de|Auswahl Binär";
// %0 and %1 line up with slots 0 and 1 of var_id as showAssignment fills them: the action first,
// then its source.
constexpr Text kAssignedPrompt = u"%0 is assigned to %1|fr|%0 est affecté à %1|de|%0 ist %1 zugewiesen";

// There are twenty entries per language, matching all of kActionCodes. Only list position links an
// entry to its code, so adding or moving an entry needs the same change in kActionCodes.
constexpr Text kWriteActions =
    u"Start Sensor Zero;Reset Mass Total;Reset Volume Total;"
    u"Reset API Ref Vol;Reset All Totals;"
    u"Reset ED Ref Vol;Reset ED Net Mass;Reset ED Net Vol;"
    u"Start/Stop Totals;"
    u"End Batch;Inhibit Batch;Inhibit Batch Tot;Reset Batch;"
    u"Resume Batch;Start Batch;Stop Batch;Increment Preset;"
    u"Increment ED Curve;Print Screen;Inhibit Batch Flow"
    u"|de|Start Sensor Nullkal;Zurücksetz Masse Zähler;Zurücksetz Volumen Zähler;"
    u"|de|Zurücksetz API Ref Vol;Zurücksetz Alle Zähler;"
    u"|de|Zurücksetz ED Ref Vol;Zurücksetz ED Net Masse;Zurücksetz ED Net Vol;"
    u"|de|Start/Stop Zähler;"
    u"|de|Batch Ende;Batch Sperren;Batch Sperren Zähler;Batch Zurücksetz;"
    u"|de|Batch Fortsetz;Batch Start;Batch Stopp;Vorwahlwert Fortschalt;"
    u"|de|ED Kurve Fortschalt;Anzeige Drucken;Batch Durchfl Sperren"
    u"|fr|Lancer l'ajustage du zéro;RAZ total masse;RAZ total volume;"
    u"|fr|RAZ total vol à Tref API;RAZ tous totaux;"
    u"|fr|RAZ total vol à Tref DA;RAZ masse nette DA;RAZ vol net DA;"
    u"|fr|Activer/bloquer les totalisateurs;"
    u"|fr|Terminer la livraison;Verr. livraison;Verr. tot. livraison;RAZ livraison;"
    u"|fr|Redémarrage livraison;Démarrage livraison;Arrêt livraison;Sélec prédé suivante;"
    u"|fr|Incrémenter la courbe DA;Imprimer l'écran;Interdire l'écoulement";

// This list has nineteen entries, one fewer than kWriteActions, because it lacks Inhibit Batch
// Flow. As a result, a read never assigns code 22.
constexpr Text kReadActions =
    u"Start Sensor Zero;Reset Mass Total;Reset Volume Total;"
    u"Reset API Ref Vol;Reset All Totals;"
    u"Reset ED Ref Vol;Reset ED Net Mass;Reset ED Net Vol;"
    u"Start/Stop Totals;"
    u"End Batch;Inhibit Batch;Inhibit Batch Tot;Reset Batch;"
    u"Resume Batch;Start Batch;Stop Batch;Increment Preset;"
    u"Increment ED Curve;Print Screen"
    u"|fr|Commande Auto-zéro;RAZ tot part masse;RAZ tot part vol;"
    u"|fr|RAZ vol Tref API;RAZ tous totaux;"
    u"|fr|RAZ vol Tref DA;RAZ masse nette DA;RAZ vol net DA;"
    u"|fr|Act/arrêt totaux;"
    u"|fr|Terminer livraison;Verrouil livraison;Verrouil tot prédé;RAZ livraison;"
    u"|fr|Redémar livraison;Démarrage livraison;Arrêt livraison;Prédé suivante;"
    u"|fr|Courbe DA suivante;Impression écran"
    u"|de|Start Sens Nullpkt;Reset Masse Zähler; Reset Vol Zähler;"
    u"|de|Reset API Ref Vol;Reset alle Zähler;"
    u"|de|Reset ED Ref Vol; Reset ED Net Masse;Reset ED Net Vol;"
    u"|de|Start/Stopp Zähler;"
    u"|de|Ende Batch; Sperren Batch; Batch Zähler sperr; Reset Batch;"
    u"|de|Resume Batch; Start Batch; Stopp Batch; Inkrement Vorwahl;"
    u"|de|Inkrement ED Kurve; Anzeige drucken";

// There are fifteen entries, in the order of kSourceCodes. For example, choosing DI 1 at position
// 6 sends code 98.
constexpr Text kSources =
    u"None;Discrete Event 1;Discrete Event 2;Discrete Event 3;Discrete Event 4;Discrete Event 5;"
    u"DI 1;DI 2;"
    u"Batch Timeout;Batching;Batch End Warn;Batch Overrun;Batch Pump;Batch Pri Valve;Batch Sec Valve"
    u"|fr|Néant;Discrete Event 1;Discrete Event 2;Discrete Event 3;Discrete Event 4;Discrete Event 5;"
    u"|fr|Entrée TOR 1;Entrée TOR 2;"
    u"|fr|Absence produit prédé;Livraison en cours;Préannonce prédé;Excès de livraison;Pompe prédé;"
    u"Vanne petit débit;Vanne grand débit"
    u"|de|Keine;Ereignis 1; Ereignis 2; Ereignis 3; Ereignis 4; Ereignis 5;"
    u"|de|DI 1; DI2;"
    u"|de|Batch Timeout; Batch läuft; Batch End Warn; Batch Overrun; Batch Pumpe; Batch Pri Ventil; Batch Sec Ventil";

// The discrete_action_code of each entry of the action lists: the index plus one, but
// "Inhibit Batch Flow" (the write list's last entry), whose code the enumeration gives as 22.
// The read list offers the first nineteen.
constexpr SHORT kActionCodes[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 22};
// This count is passed to the read prompt in place of std::size(kActionCodes), so that prompt
// stops at Print Screen.
constexpr LONG kReadActionCount = 19;
// The discrete_assignment_code of each source entry.
constexpr SHORT kSourceCodes[] = {251, 57, 58, 59, 60, 61, 98, 99, 105, 106, 107, 108, 109, 110, 111};

// The review makes one pass per action code from 1 and stops before this one.
constexpr LONG kReviewedActions = 20;

// The locals of the three bodies, created as the run opens. Each body hands over those it
// declares, in its own order.
struct AssignmentRun {
    // Member order matters here. run is declared before the buffers, so it already exists when the
    // initializer list asks it for them. The buffers are created before run.open(), as in the
    // other bodies of this subsystem.
    AssignmentRun(shell::MethodContext& context, LONG displaySize)
        : run(context),
          status(run.stringBuffer(3)),
          disp_string(run.stringBuffer(displaySize)),
          disp_string1(run.stringBuffer(displaySize)) {
        run.open();
        // slen and slen1 hold the size of disp_string and disp_string1: 400 for write and read,
        // 100 for review.
        slen = slen1 = displaySize;
    }

    // The action chosen from the list of the first `offered` actions; its code assigned.
    void chooseAction(Text actions, LONG offered) {
        run.localizedPrompt(disp_string, kActionPrompt);
        run.localizedPrompt(disp_string1, actions);
        // selectFromList returns a list position, not a code. For example, position 0 gives code
        // 1, and position 19 (Inhibit Batch Flow) gives code 22.
        actionChoice = kActionCodes[run.selectFromList(disp_string, disp_string1, {}, offered)];
        // actionChoice keeps the code rather than the position, so the local handed to the host as
        // actionChoice holds the code.
        run.assignInt(u"discrete_action_code", static_cast<SHORT>(actionChoice));
    }

    // The action and its source, as the host holds them, in the result prompt.
    void showAssignment() {
        // These are the ids of the host variables, so the prompt shows whatever those variables
        // hold when it is displayed, not the locals actionChoice and assignChoice.
        var_id.set(0, run.varId(u"discrete_action_code"));
        var_id.set(1, run.varId(u"discrete_assignment_code"));
        run.localizedPrompt(disp_string, kAssignedPrompt);
        run.acknowledge(disp_string, {&var_id});
    }

    MethodRun run;
    // It has two slots, and only showAssignment fills them.
    IntArray var_id{2};
    ComPtr<IDDStringBuffer> status, disp_string, disp_string1;
    // Only the review uses x, as its loop counter, and only the write body sets assignChoice.
    LONG actionChoice = 0, assignChoice = 0, slen = 0, slen1 = 0, x = 0;
};

}  // namespace

const MethodTexts write_discrete_assignment_meth{u"Assign Discretes|fr|Source commande TOR|de|Zuweisung Binär",
                                                 &kWriteHelp};
const MethodTexts read_discrete_assignment_meth{u"Read Action Assign|fr|Visu commande TOR|de|Lese Aktion Zuweis",
                                                &kReadHelp};
const MethodTexts review_discrete_assignment_meth{u"Action Assignments|fr|Commandes TOR|de|Zuweisungen Aktion",
                                                  &kReviewHelp};

void MethodBody_write_discrete_assignment_meth(shell::MethodContext& context) {
    AssignmentRun a(context, 400);
    // The write body hands over neither var_id nor x, because it never shows a result prompt.
    a.run.locals({{u"status", a.status},
                  {u"actionChoice", a.actionChoice},
                  {u"assignChoice", a.assignChoice},
                  {u"disp_string", a.disp_string},
                  {u"disp_string1", a.disp_string1},
                  {u"slen", a.slen},
                  {u"slen1", a.slen1}});
    a.run.statusActions();
    // All twenty actions are offered here, including Inhibit Batch Flow.
    a.chooseAction(kWriteActions, std::size(kActionCodes));
    a.run.localizedPrompt(a.disp_string, kSourcePrompt);
    a.run.localizedPrompt(a.disp_string1, kSources);
    // The position indexes kSourceCodes. For example, None at position 0 sends 251.
    a.assignChoice = a.run.selectFromList(a.disp_string, a.disp_string1, {}, std::size(kSourceCodes));
    a.run.assignInt(u"discrete_assignment_code", kSourceCodes[a.assignChoice]);
    // The send's result is not used, and nothing follows it.
    a.run.sendShowingRefusal(kWriteAssignment, a.status);
}

void MethodBody_read_discrete_assignment_meth(shell::MethodContext& context) {
    AssignmentRun a(context, 400);
    a.run.locals({{u"status", a.status},
                  {u"var_id", a.var_id},
                  {u"actionChoice", a.actionChoice},
                  {u"assignChoice", a.assignChoice},
                  {u"disp_string", a.disp_string},
                  {u"disp_string1", a.disp_string1},
                  {u"slen", a.slen},
                  {u"slen1", a.slen1}});
    a.run.statusActions();
    // Only the first nineteen actions are offered, so this body never reads code 22.
    a.chooseAction(kReadActions, kReadActionCount);
    // The assignment is shown only when the send returns true. Otherwise the body ends after
    // sendShowingRefusal.
    if (a.run.sendShowingRefusal(kReadAssignment, a.status)) a.showAssignment();
}

void MethodBody_review_discrete_assignment_meth(shell::MethodContext& context) {
    // The buffers here are 100 rather than 400, because the review shows only the result prompt
    // and never the long lists.
    AssignmentRun a(context, 100);
    a.run.locals({{u"status", a.status},
                  {u"actionChoice", a.actionChoice},
                  {u"assignChoice", a.assignChoice},
                  {u"var_id", a.var_id},
                  {u"disp_string", a.disp_string},
                  {u"disp_string1", a.disp_string1},
                  {u"slen", a.slen},
                  {u"slen1", a.slen1},
                  {u"x", a.x}});
    a.run.statusActions();
    // a.x is the same field handed to the host as the local x, so the counter and the local always
    // agree. Codes 1 through 19 are read, which is nineteen passes; code 22 lies outside this
    // range.
    for (a.x = 1; a.x < kReviewedActions; ++a.x) {
        a.run.assignInt(u"discrete_action_code", static_cast<SHORT>(a.x));
        // The first send that returns false ends the review, and the remaining codes are skipped.
        if (!a.run.sendShowingRefusal(kReadAssignment, a.status)) return;
        a.showAssignment();
    }
}

}  // namespace totalizer_batch_discrete
