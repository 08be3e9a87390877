// What the scaled trims of both analog outputs share: their texts, the scale dialogue and the
// conversion of a meter reading on the user's scale to milliamperes.
#pragma once

#include "items/recipes/method_run.h"

namespace scaled_trim {

constexpr Text kHelp =
    u"Digital to Analog Scaled Trim- Allows the calibration of the Analog Output with an external reference at the "
    u"operating endpoints of the Analog Output."
    u"|fr|Ajustage d'échelle analogique- Permet l'étalonnage de la sortie analogique sélectionnée par rapport à une "
    u"référence externe aux limites de la plage de fonctionnement de la sortie analogique."
    u"|de|Skalierter Digital zu Analog Abgleich- ermöglichgt die Einstellung des Analogausgangs mit einem "
    u"Referenznormal an den Endpunkten des analogen Ausgangs."
    u"|kt|suke-rinngu .b.D/A .e.torimu - opere-thinngu enndopoinntonitaisuru senntakusita anarogusyuturyokuto "
    u"gaibusizikeitono kyaribure-syonnwo okonaimasu.";
constexpr Text kLoopWarning =
    u"WARN-Loop should be removed from automatic control|fr|ATTENTION- Sortir la boucle du mode automatique"
    u"|de|WARNUNG-Automat. Steuerg. sollte abgeschaltet werd"
    u"|kt|.b.WARN .e.ru-puno o-tokonntoro-ruwo kaizyositekudasai";
constexpr Text kConnectMeter =
    u"Connect reference meter|fr|Relier indicateur de réf|de|Referenzanzeige anschl."
    u"|kt|kizyunnno sokuteikini setuzokusimasu";
constexpr Text kLastError =
    u"Aborting method due to last error|fr|Abandon dû à la dernière erreur|de|Abbruch Vorgang wg. letzt. Fehler"
    u"|kt|era-niyori tyuusisimasita";
constexpr Text kEnterMeterValue =
    u"Enter meter value|fr|Saisir la valeur de l'indicateur|de|Wert Anzeige eing"
    u"|kt|me-ta-no suutiwo nyuuryokusitekudasai";
constexpr Text kYesNo = u"Yes;No|fr|Oui;Non|de|Ja;Nein|kt|.b.Yes;No.e.";
constexpr Text kFixAt4mA =
    u"Setting fld dev output to 4mA|fr|Réglage de la sortie de l'instrument à 4mA|de|Setzen Ausg.Feldgerät auf 4mA"
    u"|kt|fwi-rudodebaisuno syuturyokuwo 4.b.mA.e.nisimasu";
constexpr Text kFixAt20mA =
    u"Setting fld dev output to 20mA|fr|Réglage de la sortie de l'instrument à 20 mA"
    u"|de|Setzen Ausg.Feldgerät auf 20mA|kt|fwi-rudodebaisuno syuturyokuwo 20.b.mA.e.nisimasu";
constexpr Text kLowQuestion =
    u"Scaled output: %{low} equal readout device?|fr|Sortie mise à l'échelle : %{low} égal à indicateur ?"
    u"|de|Skalierter Ausg: %{low} gleich Ablesegerät?"
    u"|kt|suke-ru syuturyoku: %{.b.low}.e.ha debaisuno yomitorito onazidesuka?";
constexpr Text kHighQuestion =
    u"Scaled output: %{high} equal readout device?|fr|Sortie mise à l'échelle : %{high} égal à indicateur ?"
    u"|de|Skalierter Ausg: %{high} gleich Ablesegerät?"
    u"|kt|suke-ru syuturyoku: %{.b.high}.e.ha debaisuno yomitorito onazidesuka?";

// The dialogue of a scaled trim over the run's locals.
struct Dialogue {
    MethodRun& run;
    const ComPtr<IDDStringBuffer>& status;   // of the last command sent
    const ComPtr<IDDStringBuffer>& prompt;   // every prompt
    const ComPtr<IDDStringBuffer>& options;  // every option list
    LONG& retry;                             // the last choice; 1 repeats a trim point
    FLOAT& low;                              // the reading that stands for 4 mA
    FLOAT& high;                             // the reading that stands for 20 mA

    // The scale shown until the user proceeds; a change asks for both ends until `zeroSpan`
    // passes them, each refusal acknowledged.
    void scale(bool (*zeroSpan)(FLOAT low, FLOAT high));
    // A command the device refused: the code's text, the last-error notice for two seconds,
    // then the run's own abort (a run that goes on after it returns).
    void refused(LONG command);
    // A trim command sent with the converted reading. "Too high" or "too low" is shown and
    // repeats the point; another refusal ends as `refused`; an acceptance asks `question`,
    // whose answer (0 yes, 1 no) says whether to repeat.
    void trim(LONG command, Text question);
};

// The reading in milliamperes: (reading - low) * (16 / (high - low)) + 4 in double precision,
// rounded to single precision. A division by zero ends the run with "Division by zero"; a
// result that is no number or beyond single precision (a NaN or infinite operand among them)
// with "Overflow".
FLOAT scaledCurrent(FLOAT reading, FLOAT low, FLOAT high);

}  // namespace scaled_trim
