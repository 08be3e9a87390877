/*
 * Carries the dialogue steps shared by the scaled trims, all prompting through the same two
 * buffers held by reference. scale loops over a shown range and its confirmation. trim sends one
 * trim command and sets retry for the caller's repeat loop. refused reports a refusal and calls
 * the run's abort. scaledCurrent maps a reading on the user's scale to milliamperes.
 */
#include "items/standard/scaled_trim.h"

namespace scaled_trim {
namespace {

constexpr Text kScaleShown =
    u"Trim will be scaled from %{low} to %{high}|fr|Mise à l'échelle ajust de %{low} à %{high}"
    u"|de|Abgleich skaliert von %{low} bis %{high}|kt|%{.b.low}.e.kara %{.b.high}.e.madeno suke-rude torimusimasu";
constexpr Text kProceedChange = u"Proceed;Change|fr|Exécuter;Modifier|de|Weiter;Aendern|kt|tudukeru;hennkou";
constexpr Text kSetLow =
    u"Set scale- Lo output value|fr|Régl mini d'échelle|de|Skalierung best. unt. Wert"
    u"|kt|seltuto suke-ru - .b.Lo .e.syuturyokuti";
constexpr Text kSetHigh =
    u"Set scale- Hi output value|fr|Régl maxi d'échelle|de|Skalierung best. ob. Wert"
    u"|kt|seltuto suke-ru - .b.Hi .e.syuturyokuti";
constexpr Text kZeroSpan =
    u"high - low = 0 is invalid|fr|Maxi - mini = 0 ; incorrect|de|Ob. - Unt.Wert = 0 ungült|kt|hai - ro- = 0ha "
    u"mukoudesu";

}  // namespace

void Dialogue::scale(bool (*zeroSpan)(FLOAT low, FLOAT high)) {
    for (;;) {
        run.localizedPrompt(prompt, kScaleShown);
        run.localizedPrompt(options, kProceedChange);
        retry = run.selectFromList(prompt, options);
        // Index 0 is the first option of kProceedChange, so only proceeding leaves; any other
        // choice asks for new ends.
        if (retry == 0) return;
        for (;;) {
            run.localizedPrompt(prompt, kSetLow);
            run.getLocalVarValue(prompt, low);
            run.localizedPrompt(prompt, kSetHigh);
            run.getLocalVarValue(prompt, high);
            // Both ends are asked again together, never one at a time, until zeroSpan returns
            // false.
            if (!zeroSpan(low, high)) break;
            run.localizedPrompt(prompt, kZeroSpan);
            run.acknowledge(prompt);
        }
    }
}

void Dialogue::refused(LONG command) {
    run.displayResponseStatus(command, run.statusByte(status));
    run.localizedPrompt(prompt, kLastError);
    run.delay(2, prompt);
    run.processAbort();
}

void Dialogue::trim(LONG command, Text question) {
    run.send(command, status);
    // Status bytes 3 and 4 set retry to 1 without asking the question, so the caller repeats the
    // point.
    const bool tooHigh = run.statusByte(status) == 3;
    const bool tooLow = run.statusByte(status) == 4;
    if (tooHigh || tooLow) {
        run.displayResponseStatus(command, run.statusByte(status));
        retry = 1;
    } else if (run.statusByte(status) != 0) {
        refused(command);
    } else {
        run.localizedPrompt(prompt, question);
        run.localizedPrompt(options, kYesNo);
        retry = run.selectFromList(prompt, options);
    }
}

FLOAT scaledCurrent(FLOAT reading, FLOAT low, FLOAT high) {
    const double span = double(high) - double(low);
    // Example: low 0, high 100, reading 25 gives 25 * 0.16 + 4 = 8 mA; with low 4 and high 20 the
    // factor is 1 and a reading comes back unchanged.
    return toSingle((double(reading) - double(low)) * divide(16.0, span) + 4.0);
}

}  // namespace scaled_trim
