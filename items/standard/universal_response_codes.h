// The response codes of the universal commands. A code has the same type and text in every
// command that lists it; commands of other groups reuse the texts.
#pragma once

#include "items/recipes/command.h"

namespace universal {

// Each code is built from its number, its response type and one text in which the English part
// comes first and the French, German and kt parts follow after the |fr|, |de| and |kt| tags. Code
// 0 is the only one of type ResponseSuccess.
inline constexpr ResponseCode kNoSpecificError{0, ResponseSuccess,
                                               u"No specific error"
                                               u"|fr|Pas d'erreur spécifique"
                                               u"|de|Kein spez.Fehler"
                                               u"|kt|tokuteino era-ha arimasenn"};
// Code 2 is a data-entry error, and among the universal commands only the polling-address command
// lists it.
inline constexpr ResponseCode kInvalidSelection{2, ResponseDataEntryError,
                                                u"Invalid selection"
                                                u"|fr|Mauvaise sélection"
                                                u"|de|Ungültige Wahl"
                                                u"|kt|mukouna senntakudesu"};
// Codes 5 and 6 share the ResponseMiscError type.
inline constexpr ResponseCode kTooFewDataBytes{5, ResponseMiscError,
                                               u"Too few data bytes received"
                                               u"|fr|Trop peu d'octets reçus"
                                               u"|de|Zu wenig Datenbytes empfang"
                                               u"|kt|tadasiku tuusinnsaremasenndesita"};
inline constexpr ResponseCode kFieldDeviceError{6, ResponseMiscError,
                                                u"Field device specific error"
                                                u"|fr|Erreur spécifique instrument"
                                                u"|de|Feldgeräte-spez.Fehler"
                                                u"|kt|fwi-rudodebaisu era-"};
// Codes 7 and 16 are both of type ResponseModeError, and every write code set includes both.
inline constexpr ResponseCode kInWriteProtectMode{7, ResponseModeError,
                                                  u"In write protect mode"
                                                  u"|fr|En mode protection d'écriture"
                                                  u"|de|Schreibschutz aktiv"
                                                  u"|kt|kakikomikinnsi mo-do"};
// The only warning type here; among the universal commands only commands 1 to 3 list it, through
// kUpdateCodes.
inline constexpr ResponseCode kUpdateFail{8, ResponseMiscWarning,
                                          u"Update fail"
                                          u"|fr|La mise à jour a échoué"
                                          u"|de|Fehlerbehebung"
                                          u"|kt|altupude-toni siltupaisimasita"};
// Listed in every code set in universal_commands.cpp, alongside code 0 and code 6.
inline constexpr ResponseCode kAccessRestricted{16, ResponseModeError,
                                                u"Access restricted"
                                                u"|fr|Accès limité"
                                                u"|de|Zugriff eingeschr"
                                                u"|kt|siyouseigennsareteimasu"};

}  // namespace universal
