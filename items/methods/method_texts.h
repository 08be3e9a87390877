// Texts that several method bodies of the device show alike.
#pragma once

#include "items/recipes/text.h"

namespace method_texts {

// Each Text holds the English string first, then the German and French strings after |de| and
// |fr|.
constexpr Text kLoopWarning =
    u"WARN-Loop should be removed from automatic control"
    u"|de|WARNUNG-Regelkreis evtl. auf Handbetrieb schalten"
    u"|fr|ATTENTION-Mettre la boucle en mode manuel";
// Shown by the leave methods once the device accepts the release.
constexpr Text kLoopNote =
    u"NOTE-Loop may be returned to automatic control"
    u"|de|HINWEIS-Regelkreis evtl. auf Automatik zurckschalten"
    u"|fr|REMARQUE-La boucle peut être remise en mode automatique";
// Shown during the leave methods' delay before the release is sent.
constexpr Text kReturning =
    u"Returning fld dev to original output"
    u"|de|Ausgang geht auf aktuell. Me_w. zurck"
    u"|fr|La sortie indique à nouveau la valeur instantanée de la variable";
constexpr Text kProblemDetected =
    u"A problem was detected"
    u"|de|Fehler gefunden"
    u"|fr|Un problème a été détecté";
constexpr Text kAbortOrRetry =
    u"Abort;Fix and Retry"
    u"|de|Abbruch;Korrigieren und erneut versuchen"
    u"|fr|Arrêt prématuré; corriger et recommencer";

}  // namespace method_texts
