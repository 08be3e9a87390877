/*
 * Tests textProblem against every text of the standard code tables, a list of well-formed texts,
 * and texts that each break one rule, paired with the message expected. It also tests the two
 * TextExceptions, each accepted only when its flag is set. Each failure prints its text as UTF-8.
 */
#include "text_validator.h"

#include <gtest/gtest.h>

#include <span>
#include <vector>

#include "items/standard/code_tables_data.h"
#include "platform/bstr.h"

namespace {

// Every text of the standard code tables and status bytes.
std::vector<Text> tableTexts() {
    // Starts with the four lone help and label texts, then adds the description and help of every
    // enumeration row and the description of every bit row.
    std::vector<Text> texts{kResponseCodeHelp, kCommStatusHelp, kDeviceStatusLabel, kDeviceStatusHelp};
    // Spans let tables of different lengths share one loop.
    for (std::span<const EnumRow> rows : std::initializer_list<std::span<const EnumRow>>{
             kDeviceTypeCodeRows, kTarnwickModelCodeRows, kTarnwickAnalyticalModelCodeRows, kBrenlowModelCodeRows,
             kVelmoraModelCodeRows, kUnitsCodeRows, kTransferFunctionCodeRows, kMaterialCodeRows,
             kAlarmSelectionCodeRows, kWriteProtectCodeRows, kCompanyIdentificationCodeRows, kBurstModeControlCodeRows,
             kPhysicalSignalingCodesRows, kFlagAssignmentRows, kOperatingModeCodeRows, kAnalogOutputNumbersCodeRows,
             kResponseCodeRows}) {
        for (const EnumRow& row : rows) {
            texts.push_back(row.description);
            texts.push_back(row.help);
        }
    }
    for (std::span<const BitRow> bits :
         std::initializer_list<std::span<const BitRow>>{kCommStatusBits, kDeviceStatusBits})
        for (const BitRow& bit : bits) texts.push_back(bit.description);
    return texts;
}

TEST(TextValidator, AcceptsEveryTextOfTheCodeTablesAndStatusBytes) {
    // Checked with no exceptions, so every table text must keep the plain form, with no numeric or
    // repeated tags.
    for (Text text : tableTexts()) EXPECT_EQ(textProblem(text), std::nullopt) << to_utf8(text);
}

// Well-formed texts, among them the shapes that the text form calls out.
TEST(TextValidator, AcceptsWellFormedTexts) {
    // "" and "Hz" pass as untagged texts. "A|fr|\r\nB" has a French part that is not empty.
    // "x|fr|(p.e. ...)" shows that ".e." is a marker only in Japanese parts. German before French
    // is accepted while no Japanese part is present.
    const Text cases[] = {
        u"",
        u"Hz",
        u"No "
        u"|de|Nein"
        u"|fr|Non",
        u"Device status|de|Gerätestatus",
        u"s"
        u"|kt|.b.s.e.",
        u"Degrees Celsius"
        u"|fr|Degrés Celsius"
        u"|de|Grad Celsius"
        u"|kt|.b.Deg .e.serusiusu",
        u"Trim will be scaled from %{low} to %{high}"
        u"|fr|Mise à l'échelle ajust de %{low} à %{high}"
        u"|de|Abgleich skaliert von %{low} bis %{high}"
        u"|kt|%{.b.low}.e.kara %{.b.high}.e.madeno suke-rude torimusimasu",
        u"Offset Calibration"
        u"\r\n"
        u"Enter Temp in %{0}"
        u"|de|Kalibration Offset"
        u"\r\n"
        u"Eingabe Temp. in %{0}"
        u"|fr|Etalon. du décalage"
        u"\r\n"
        u"Entrer la temp. en %{0}",
        u"A|fr|\r\nB",
        u"Coupure d’alimentation",
        u"x|fr|(p.e. une correction en pression)",
        u"x|kt|.b.A.e.a.b.B.e.b.b.C.e.c.b.D.e.",
    };
    for (Text text : cases) EXPECT_EQ(textProblem(text), std::nullopt) << to_utf8(text);
}

TEST(TextValidator, AcceptsTheNamedExceptionsOnlyWhereAllowed) {
    const Text numeric =
        u"Pressure at which flow calibration was performed."
        u"|049Druck bei dem die Durchflußkalibration durchgeführt wurde."
        u"|033Pression à laquelle l'étalonnage en débit a été réalisé.";
    const Text repeated =
        u"None;DI 1;DI 2"
        u"|fr|Aucun;"
        u"|fr|DI 1;DI 2"
        u"|de|Keine;"
        u"|de|DI 1; DI2";
    // Each text passes only under its own flag. With the defaults, the numeric text fails at its
    // first "|049" and the repeated text at its second "|fr|".
    EXPECT_EQ(textProblem(numeric, {.numericTags = true, .repeatedTags = false}), std::nullopt);
    EXPECT_NE(textProblem(numeric), std::nullopt);
    EXPECT_EQ(textProblem(repeated, {.numericTags = false, .repeatedTags = true}), std::nullopt);
    EXPECT_NE(textProblem(repeated), std::nullopt);
}

// A text paired with the exact message textProblem must return for it.
struct Malformed {
    Text text;
    const char* rule;
};

TEST(TextValidator, RejectsMalformedTexts) {
    // Earlier checks win over later ones. "|fr|Non" reports its empty English part rather than the
    // general empty-part rule, and "P|049Druck|fr|Pression" fails at "|049" because the numeric
    // exception is off.
    const Malformed cases[] = {
        {u"|fr|Non", "empty English part before a tag"},
        {u"Yes|fr|", "empty language part"},
        {u"Yes|fr||de|Ja", "empty language part"},
        {u"Yes|en|Yes", "unknown language tag"},
        {u"Yes|FR|Oui", "'|' that opens no tag"},
        {u"Yes|fr Oui", "'|' that opens no tag"},
        {u"Yes|fr|Oui|fr|Oui", "language tag repeated"},
        {u"Yes|kt|.b.Yes.e.|fr|Oui", "language part after the Japanese part"},
        {u"Yes|de|Ja|fr|Oui|kt|hai", "German before French in a text with a Japanese part"},
        {u"Yes|kt|.b.Yes", "Latin run not closed"},
        {u"Yes|kt|Yes", "capital letter outside a Latin run in a Japanese part"},
        {u"Yes|kt|.b.Yes.e.Ésa", "capital letter outside a Latin run in a Japanese part"},
        {u"Yes|kt|.b.a.b.b.e..e.", "Latin run opened inside a Latin run"},
        {u"Yes|kt|a.e.", "Latin run closed but not opened"},
        {u"x|kt|.b.A.e..b.B.e..b.C.e..b.D.e..b.E.e.", "more than four Latin runs in one part"},
        {u"Line\nbreak", "line feed without carriage return"},
        {u"Line\rbreak", "carriage return without line feed"},
        {u"Tab\there", "character outside the allowed range"},
        {u"Price \u20AC", "character outside the allowed range"},
        {u"Next\u0085line", "character outside the allowed range"},
        {u"P|049Druck|fr|Pression", "'|' that opens no tag"},
    };
    // The optional must hold a message, and that message must equal the expected rule.
    for (const Malformed& c : cases) EXPECT_EQ(textProblem(c.text), c.rule) << to_utf8(c.text);
}

TEST(TextValidator, RejectsNumericTagsOutOfTheirForm) {
    const TextExceptions numeric{.numericTags = true, .repeatedTags = false};
    // The first text has "|033" before "|049", the second mixes "|049" with a French tag, and the
    // third has only two parts. All three fail the numeric form check, which needs exactly three
    // parts in that order.
    EXPECT_NE(textProblem(u"P|033Pression|049Druck", numeric), std::nullopt);
    EXPECT_NE(textProblem(u"P|049Druck|fr|Pression", numeric), std::nullopt);
    EXPECT_NE(textProblem(u"P|049Druck", numeric), std::nullopt);
}

TEST(TextValidator, RejectsRepeatedTagsThatDoNotStandTogether) {
    // Repeats are allowed here, but the second French part follows the German one.
    EXPECT_EQ(textProblem(u"A|fr|a|de|b|fr|c", {.numericTags = false, .repeatedTags = true}),
              "parts of one language not together");
}

}  // namespace
