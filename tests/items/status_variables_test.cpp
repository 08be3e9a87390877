/*
 * Tests the constant status variables: thirteen transmitter-specific status bytes, six
 * analog-output saturated and fixed flag bytes, extended device status, EEPROM select, response
 * preambles, burst option and burst mode, plus the operating mode variables that copy a row from
 * another variable's table. `cases()` builds one Case per variable name, holding the class flags
 * expected to survive the build, the handling it should leave and a recipe for the expected host
 * trace. The ConstantVariable suite checks trace, surviving flags, handling and repeat-build
 * stability for each case. Further tests read the status_variables tables directly to check masks,
 * status classes and exact description texts. The OperatingMode fixture builds through a
 * ReferenceWorld and needs operating_mode_code built first; without it the build returns
 * E_POINTER.
 */
#include "items/standard/status_variables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>

#include "items/standard/code_tables.h"
#include "reference_world.h"
#include "variable_build.h"

using namespace refhost;

namespace {

// The builder that the subsystem binds to the name.

std::u16string number(int n) { return from_utf8(std::to_string(n)); }

// Bit rows owning their texts, for the expected trace.
struct OwnedBits {
    // texts is declared before rows, so it is filled (moved in) before the constructor body builds
    // rows from its elements.
    std::vector<std::u16string> texts;
    std::vector<BitRow> rows;
    OwnedBits(std::vector<std::u16string> descriptions, const BitClasses& classes) : texts(std::move(descriptions)) {
        // Row i gets mask 1 << i, so eight texts give masks 1, 2, 4 up to 128, and every row
        // shares the same classes.
        for (std::size_t i = 0; i < texts.size(); ++i) rows.push_back({LONG(1) << i, texts[i], classes});
    }
};

// Eight descriptions numbered first to first + 7, with the out-of-range wording when saturated and
// the fixed-mode wording otherwise; first = 9 gives AO9 to AO16.
std::vector<std::u16string> outputTexts(bool saturated, int first) {
    std::vector<std::u16string> out;
    for (int n = first; n < first + 8; ++n) {
        const auto s = number(n);
        out.push_back(saturated ? u"AO" + s + u" Out rnge lim|fr|SA" + s + u" hors limites|de|AA" + s +
                                      u" außerh Meßsp|kt|.b.AO" + s + u" .e.syuturyoku rennzirimiltuto"
                                : u"AO" + s + u" In fixed mode|fr|SA" + s + u" en mode courant constant|de|AA" + s +
                                      u" auf Festwert|kt|.b.AO" + s + u" .e.kotei mo-do");
    }
    return out;
}

// handlingAfter turns these into handling flags: flag 0 for writing and flag 1 for reading.
enum Handling { NoHandling, ReadOnly, WriteOnly, ReadWrite };

struct Case {
    std::string name;
    std::vector<LONG> classes;  // true after the build
    Handling handling;
    std::function<void(ExpectedTrace&)> recipe;
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// Index n runs from 0 to 12 into the thirteen transmitter status byte tables.
const status_variables::StatusByte& statusByte(int n) { return status_variables::kXmtrStatusBytes[n]; }

std::vector<Case> cases() {
    std::vector<Case> out;
    for (int n = 0; n < 13; ++n)
        out.push_back({"xmtr_specific_status_" + std::to_string(n), {8, 9, 10}, ReadOnly, [n](ExpectedTrace& t) {
                           t.help(statusByte(n).help);
                           t.label(statusByte(n).label);
                           t.handling({1});
                           t.classes({8, 10, 9});
                           t.bitEnumeration(statusByte(n).bits, 128);
                       }});
    // The saturated family goes first, so the cases are saturated1 to saturated3 followed by
    // fixed1 to fixed3.
    for (bool saturated : {true, false})
        for (int k = 0; k < 3; ++k) {
            // family refers to a namespace-level table, not a local, so capturing it by reference
            // in the lambda stays valid after cases() returns.
            const auto& family = saturated ? status_variables::kSaturatedOutputs : status_variables::kFixedOutputs;
            out.push_back(
                {std::string(saturated ? "analog_output_saturated" : "analog_output_fixed") + std::to_string(k + 1),
                 {4, 9, 10},
                 ReadOnly,
                 [&family, saturated, k](ExpectedTrace& t) {
                     t.help(family.help);
                     t.label(family.label);
                     t.handling({1});
                     t.classes({4, 9, 10});
                     // k picks the block of eight outputs: k = 0 gives AO1 to AO8, k = 1 gives AO9
                     // to AO16, k = 2 gives AO17 to AO24.
                     OwnedBits bits(outputTexts(saturated, 1 + 8 * k), statusClasses({5}));
                     // bits is a local of the lambda, so its texts stay alive for the whole
                     // bitEnumeration call.
                     t.bitEnumeration(bits.rows, 128);
                 }});
        }
    // Unlike the other cases, extended device status sets classes before label and help, and its
    // highest bit value is 2.
    out.push_back({"extended_fld_device_status", {8}, ReadOnly, [](ExpectedTrace& t) {
                       t.classes({8});
                       t.label(u"Extended Device Status");
                       t.help(u"Provides additional Device Status information");
                       t.handling({1});
                       const BitRow bits[] = {{1, u"Maintenance Required", statusClasses({0})},
                                              {2, u"Device Variable Alert", statusClasses({1})}};
                       t.bitEnumeration(bits, 2);
                   }});
    // NoHandling: the recipe makes no handling call, so handlingAfter expects both flags left as
    // `prepared` set them.
    out.push_back({"eeprom_select", {12}, NoHandling, [](ExpectedTrace& t) {
                       t.help(
                           u"Electically Erasable Read Only Memory Select- Controls the data in: EEPROM Read Only "
                           u"Memory / Read Only Memory.|fr|Sélection de mémoire morte programmable effaçable "
                           u"électriquement- Commande l'EEPROM.|de|Elektrisch löschb. Nur-Lese-Speicher gewählt- "
                           u"Steuert die Daten in: EEPROM Nur-Lese-Speicher / RAM-Speicher");
                       t.label(u"EEPROM select|fr|Sélection EEPROM|de|EEPROM gewählt|kt|.b.EEPROM .e.senntaku");
                       t.classes({12});
                       const EnumRow rows[] = {
                           {0, u"Burn EEPROM|fr|Prog EEPROM|de|EEPROM brennen", u""},
                           {1,
                            u"Restore shadow RAM|fr|Rest RAM fantôme|de|Schatten RAM laden|kt|syadou.b.RAM.e.wo "
                            u"syuuhukusimasu",
                            u""}};
                       // The maximum enum value is the largest row value, 1.
                       t.enumeration(rows, 1);
                   }});
    out.push_back({"response_preambles", {7}, ReadWrite, [](ExpectedTrace& t) {
                       t.help(
                           u"Number of Response Preambles- Number of Preambles to be sent in the response message "
                           u"from the Field Device to the Host.|fr|Nombre de préambules de réponse- Nombre de "
                           u"préambules dans la réponse transmise à l'hôte par l'instrument.|de|Anzahl der "
                           u"Antwort-Einleitungen- Notwendige Anzahl der Einleitungen, die das Feldgerät in Antwort "
                           u"auf die Anforderung vom Abfragemedium senden muß.|kt|puriannburusuu - hosutono "
                           u"youkyuunitaisi fwi-rudodebaisuga taioudekiru puriannburuno kazudesu.");
                       t.label(u"Num Preambles|fr|Nb de préambules|de|Anzahl Preamblen");
                       t.classes({7});
                       // A scalar variable whose trace is spelled out call by call: every type
                       // setting is preceded by an IDDVariable.Type() call fetching the type.
                       t.typeSetting("Kind", 3);
                       t.typeSetting("Size", 1);
                       t.call("IDDVariable.Type()");
                       t.call("IDDVarType.ScalingFactor(VT_I2 1)");
                       t.call("IDDVariable.Type()");
                       t.call("IDDVarType.DisplayFormat(\"%G\")");
                       t.call("IDDVariable.Type()");
                       t.call("IDDVarType.EditFormat(\"%G\")");
                       t.typeSetting("MaxRangeIndex", 0);
                       t.call("IDDVariable.Type()");
                       // Range index 0 gets a minimum of 5 and a maximum of 20, both as VT_I2
                       // values.
                       t.call("IDDVarType.MinValue(0, VT_I2 5)");
                       t.call("IDDVariable.Type()");
                       t.call("IDDVarType.MaxValue(0, VT_I2 20)");
                       // handling({1, 0}) comes after the type setup, giving the ReadWrite
                       // handling this case expects.
                       t.handling({1, 0});
                   }});
    out.push_back({"burst_command_number", {7}, ReadWrite, [](ExpectedTrace& t) {
                       t.help(
                           u"Burst Option- Selects the variable(s) that will be Bursted if Burst Mode is "
                           u"enabled.|fr|Option de mode rafale- Choix de la ou des variables dont la valeur sera "
                           u"transmise en mode rafale si celui-ci est activé.|de|Burst-Option- Auswahl der "
                           u"Variable(n), die bei aktivierter Burst-Betriebsart ausgesendet werden.|kt|ba-suto "
                           u"opusyonn - ba-sutomo-doga .b.On.e.ninaltuteirutokini ba-sutosyuturyokuno "
                           u"opusyonnwo senntakudekimasu.");
                       t.label(u"Burst option|fr|Option rafale|de|Burst-Option|kt|ba-suto opusyonn");
                       t.classes({7});
                       const EnumRow rows[] = {
                           {1, u"PV|fr|Variable principale|de|Hauptvariable|kt|.b.PV.e.",
                            u"Primary Variable|fr|Variable primaire|de|Hauptvariable|kt|itizihennsuu"},
                           {2, u"% range/current|fr|% échelle & courant|de|% Meßspanne/Strom|kt|% rennzi/dennryuu",
                            u"Percent of Range of the Primary Variable and Analog Output 1 Current|fr|Pourcentage "
                            u"d'étendue de mesure de la variable primaire et courant de la sortie analogique 1.|de|"
                            u"Prozent der Meßspanne der Hauptvariablen und Strom Analogausgang 1|kt|itizihennsuuno "
                            u"rennzino pa-senntooyobi anarogusyuturyoku 1 dennryuu"},
                           {3,
                            u"Process vars/crnt|fr|Var proc/courant|de|Proz.variab/Strom|kt|purosesu "
                            u"bariaburu/dennryuu",
                            u"All Dynamic Process Variables and Analog Output 1 Current|fr|Toutes les variables de "
                            u"procédé dynamiques et courant de la sortie analogique 1.|de|Alle dynamischen "
                            u"Prozeßvariablen und Strom Analogausg. 1|kt|subeteno dainamiltuku purosesu "
                            u"bariaburuoyobi anarogusyuturyoku 1 dennryuu."},
                           {33, u"Fld dev var|fr|Var instr|de|Variable Feldg.|kt|fwi-rudo debaisu bariaburu",
                            u"Field Device Variable- Digital measurement that changes with respect to time without "
                            u"user intervention.|fr|Variable d'instrument- Mesure numérique qui varie dans le temps "
                            u"sans intervention de l'utilisateur.|de|Feldgeräte Variable- digitaler Meßwert der ohne "
                            u"Zutun des Bedieners zeitweise seinen Wert ändern kann.|kt|fwi-rudodebaisu bariaburu - "
                            u"dezitarutiha zikannni ookikukannkeisi yu-za-no kannsyouniha eikyousaremasenn."},
                       };
                       // Row values are 1, 2, 3 and 33, so the maximum enum value is 33, not the
                       // row count.
                       t.enumeration(rows, 33);
                       t.handling({1, 0});
                   }});
    out.push_back({"burst_mode_select", {7}, WriteOnly, [](ExpectedTrace& t) {
                       t.help(
                           u"Burst Mode Select- Selects the mode for the Burst Mode functionality. If Burst is "
                           u"enabled the Field Device will generate VEDU messages on the Link without individual "
                           u"requests from the Host.|fr|Sélection de mode rafale- Sélection du mode rafale. Si le "
                           u"mode rafale est activé, l'instrument transmettra sur la liaison des messages VEDU "
                           u"sans y être invité par l'hôte.|de|Burst-Betriebsart- aktiviert die "
                           u"Burst-Betriebsart. Bei aktivierter Burst-Betriebsart sendet das Feldgerät VEDU "
                           u"Informationen aus, ohne Anforderung vom Abfragemedium.|kt|ba-sutomo-do senntaku - "
                           u"ba-sutomo-do kinouno senntakumo-dodesu. ba-sutowosenntakusitabaai "
                           u"rinnkusaretahosutoga youkyuusinakutemo fwi-rudodebaisuha .b.VEDU.e.no meltuse-ziwo "
                           u"sousinnsimasu.");
                       t.label(u"Burst mode|fr|Mode rafale|de|Burst-Betriebsart|kt|ba-sutomo-do");
                       t.classes({7});
                       // WriteOnly: only handling flag 0 is passed, and it comes between classes
                       // and the enumeration.
                       t.handling({0});
                       const EnumRow rows[] = {{0, u"Off|fr|Désactivé|de|Aus", u""}, {1, u"On|fr|Activé|de|Ein", u""}};
                       t.enumeration(rows, 1);
                   }});
    return out;
}

// Every class flag and both handling flags true before the build.
VariableBuild& prepared(VariableBuild& v) {
    // Unlike the status byte tests, both handling flags start true, so any flag the build clears
    // shows in handlingAfter's expectation.
    for (LONG i = 0; i <= 12; ++i) v.classes().flags[i] = VARIANT_TRUE;
    v.var->handling = {{0, VARIANT_TRUE}, {1, VARIANT_TRUE}};
    return v;
}

// For example ReadOnly gives {0 false, 1 true} and ReadWrite gives both true; NoHandling expects
// both still true as prepared.
std::map<LONG, VARIANT_BOOL> handlingAfter(Handling h) {
    const auto flag = [](bool b) { return b ? VARIANT_TRUE : VARIANT_FALSE; };
    if (h == NoHandling) return {{0, VARIANT_TRUE}, {1, VARIANT_TRUE}};
    return {{0, flag(h == WriteOnly || h == ReadWrite)}, {1, flag(h == ReadOnly || h == ReadWrite)}};
}

class ConstantVariable : public ::testing::TestWithParam<Case> {};

TEST_P(ConstantVariable, TraceFollowsItsRecipe) {
    VariableBuild v;
    // The case name is converted to UTF-16 to look up the bound builder.
    ASSERT_EQ(v.build(boundVariable(from_utf8(GetParam().name))), S_OK);
    ExpectedTrace expected;
    GetParam().recipe(expected);
    EXPECT_EQ(v.host.trace(), expected.lines);
}

TEST_P(ConstantVariable, LeavesExactlyItsClassAndHandlingFlags) {
    VariableBuild v;
    // Only this test uses prepared, since it must see which preset flags the build clears.
    ASSERT_EQ(prepared(v).build(boundVariable(from_utf8(GetParam().name))), S_OK);
    EXPECT_EQ(v.classFlagsSet(), GetParam().classes);
    EXPECT_EQ(v.var->handling, handlingAfter(GetParam().handling));
}

TEST_P(ConstantVariable, SecondBuildMakesTheSameCalls) {
    VariableBuild v;
    // The same builder object runs both builds.
    const auto builder = boundVariable(from_utf8(GetParam().name));
    ASSERT_EQ(v.build(builder), S_OK);
    const auto first = v.host.trace();
    ASSERT_EQ(v.build(builder), S_OK);
    EXPECT_EQ(v.host.trace(), first);
}

INSTANTIATE_TEST_SUITE_P(StatusVariables, ConstantVariable, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return info.param.name; });

// Checks every status byte through a real build: eight bits with masks 1 to 128, each with a
// status class set holding only flag 0 and an empty output class list.
TEST(StatusBytes, EveryBitHasItsMaskStatusClass0AndAnEmptyOutputClassList) {
    for (int n = 0; n < 13; ++n) {
        SCOPED_TRACE(n);
        VariableBuild v;
        ASSERT_EQ(v.build(boundVariable(u"xmtr_specific_status_" + number(n))), S_OK);
        ASSERT_EQ(v.type().bit_entries.size(), 8u);
        for (LONG mask = 1; mask <= 128; mask <<= 1) {
            auto* e = v.bit(mask);
            ASSERT_NE(e, nullptr);
            EXPECT_EQ(e->value, mask);
            EXPECT_EQ(e->help.view(), u"");
            EXPECT_EQ(e->action, nullptr);
            EXPECT_EQ(e->class_set, nullptr);
            auto* set = impl<StatusClassSet>(e->status_class);
            ASSERT_NE(set, nullptr);
            EXPECT_EQ(set->flags, (std::map<LONG, VARIANT_BOOL>{{0, VARIANT_TRUE}}));
            ASSERT_NE(impl<OutputClassList>(set->output_classes), nullptr);
            EXPECT_TRUE(impl<OutputClassList>(set->output_classes)->entries.empty());
            // German before French, no Japanese part.
            const auto d = e->description.view();
            // The German part of each description must come before the French part.
            EXPECT_LT(d.find(u"|de|"), d.find(u"|fr|"));
            EXPECT_EQ(d.find(u"|kt|"), std::u16string_view::npos);
        }
    }
}

TEST(StatusBytes, LabelsAndHelpsCarryTheNumberOfTheirReplyByte) {
    // Maps the table index to the reply byte number in the texts: indexes 0 to 5 give 1 to 6, and
    // 6 to 12 give 15 to 21; for example n = 6 must read "Status group 15".
    const int replyByte[13] = {1, 2, 3, 4, 5, 6, 15, 16, 17, 18, 19, 20, 21};
    for (int n = 0; n < 13; ++n) {
        const auto s = number(replyByte[n]);
        EXPECT_EQ(statusByte(n).label, u"Status group " + s + u"|fr|Groupe états " + s + u"|de|Zustandsgruppe " + s +
                                           u"|kt|sute-tasu guru-pu" + s);
        EXPECT_TRUE(statusByte(n).help.starts_with(u"Field Device Specific Status Byte " + s + u"- Data")) << n;
    }
    EXPECT_EQ(statusByte(0).help,
              u"Field Device Specific Status Byte 1- Data that has Field Device status information relating to: "
              u"failures / warnings / status of process's.|fr|Octet d'état d'instrument 1- Octet contenant des "
              u"informations d'état relatives à des défaillances / des avertissements / des procédés.|de|"
              u"Feldgerätspezifischer Zustand Byte 1- Daten über feldgerätespezifische Informationen wie: Ausfall / "
              u"Warnungen / Prozeßzustand.|kt|fwi-rudodebaisu supesifwiltuku sute-tasu baito 1 - kosyou / keikoku / "
              u"purosesuno sute-tasuni kannrennsuru fwi-rudodebaisu zyouhouno de-tadesu.");
}

// Descriptions must match exactly, keeping doubled spaces and blanks before a language marker.
TEST(StatusBytes, DescriptionsKeepTheirBlanks) {
    struct Text {
        int byte;
        LONG mask;
        std::u16string_view description;
    };
    const Text texts[] = {
        {0, 0x01, u"A000: Undefined|de|A000: Undefiniert|fr|A000: Non définie"},
        {0, 0x40,
         u"A006: Transmitter Not Characterized|de|A006: Auswerteelektronik nicht  Charakterisiert|fr|A006: "
         u"Transmetteur non caractérisé"},
        {1, 0x08,
         u"A011: Excess Calibration Correction, Zero too Low |de|A011: Übermässige Kalibrierkorrektur, "
         u"Nullpunktkalibrierung zu niedrig |fr|A011: Echec ajustage du zéro, Q < 0 excessif"},
        {3, 0x80, u"A031: Undefined|de|A031: Undefiniert|fr|A031:Non défini"},
        {5, 0x40, u"A106: Burst Mode Enabled |de|A106: Burst Modus aktiv|fr|A106: Mode rafale activé"},
        {6, 0x80, u"A115: External Input Error|de|A115: Externer Eingangsfehler|fr|A115: Erreur entrée numérique"},
        {7, 0x02,
         u"A117: API Density Out-of-Limits |de|A117: API Dichte Bereichsüberschreitung|fr|A117: Masse "
         u"volumique API hors limites"},
        {7, 0x20,
         u"A121: ED: Extrapolation alarm |de|A121: Erweiterte Dichte Extrapolations Alarm|fr|A121: Erreur "
         u"d’extrapolation DA"},
        {8, 0x20, u"A129: Undefined|de|A129: Undefiniert|fr|A129: Non défini"},
        {10, 0x40,
         u"Temperature Slope Calibration In Progress |de|Temperatur Steigung Kalibrierung läuft|fr|"
         u"Etalonnage de la pente de température en cours"},
        {11, 0x80, u"Discrete Output 3 Active |de|Binärausgang 3 aktiv|fr|Sortie TOR 3 activée"},
        {12, 0x04, u"Flow Rate Switch Active|de|Durchflussschalter aktiv|fr|Contacteur débit activé"},
        {12, 0x80, u"Undefined |de|Undefiniert|fr|Non défini"},
    };
    for (const Text& t : texts) {
        const auto& bits = statusByte(t.byte).bits;
        // Finds the bit by comparing each row's mask with t.mask.
        const auto bit = std::ranges::find(bits, t.mask, &BitRow::mask);
        ASSERT_NE(bit, bits.end());
        // Comparing as UTF-8 makes a mismatch print as readable text.
        EXPECT_EQ(to_utf8(bit->description), to_utf8(t.description)) << t.byte << " " << t.mask;
    }
}

// fixed3 covers AO17 to AO24, so bit 128 is AO24; saturated2 covers AO9 to AO16, so bit 2 (index
// 1) is AO10.
TEST(AnalogOutputFlags, EveryBitHasStatusClass5AndAnEmptyOutputClassList) {
    VariableBuild v;
    ASSERT_EQ(v.build(boundVariable(u"analog_output_fixed3")), S_OK);
    ASSERT_EQ(v.type().bit_entries.size(), 8u);
    for (LONG mask = 1; mask <= 128; mask <<= 1) {
        auto* set = impl<StatusClassSet>(v.bit(mask)->status_class);
        ASSERT_NE(set, nullptr);
        EXPECT_EQ(set->flags, (std::map<LONG, VARIANT_BOOL>{{5, VARIANT_TRUE}}));
        EXPECT_TRUE(impl<OutputClassList>(set->output_classes)->entries.empty());
    }
    EXPECT_EQ(v.bit(128)->description.view(),
              u"AO24 In fixed mode|fr|SA24 en mode courant constant|de|AA24 auf Festwert|kt|.b.AO24 .e.kotei mo-do");
    // The same VariableBuild is reused for a second, different variable.
    ASSERT_EQ(v.build(boundVariable(u"analog_output_saturated2")), S_OK);
    EXPECT_EQ(v.bit(2)->description.view(),
              u"AO10 Out rnge lim|fr|SA10 hors limites|de|AA10 außerh Meßsp|kt|.b.AO10 .e.syuturyoku rennzirimiltuto");
}

// ---------------------------------------------------------------------------------------
// Operating modes: one row copied from the standard operating mode table.

struct ModeCase {
    const char* name;
    // The number that appears in the expected help and label; operatingMode and operating_mode_1
    // both use 1.
    int digit;
};

class OperatingMode : public ::testing::TestWithParam<ModeCase> {
protected:
    // SetUp asserts on registering the host classes, so no test body runs if that fails.
    void SetUp() override { ASSERT_EQ(host.register_classes(), S_OK); }
    // Runs the bound builder for the case name on var with the host's kernel and component model,
    // returning the HRESULT from shell::boundary.
    HRESULT build(Variable& var) {
        ComPtr<IDDVariable> obj(&var);
        return shell::boundary([&] {
            boundVariable(from_utf8(GetParam().name))(ComPtr<IKernel>(host.kernel()),
                                                      ComPtr<IComponentModel>(host.component_model()), obj.ref());
        });
    }
    // The package's own calls: the host's computations of the items it looks up left out.
    Host host;
    // world is declared after host, so it is constructed after the host it receives.
    ReferenceWorld world{host};
};
void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

TEST_P(OperatingMode, CopiesRowZeroOfTheStandardTableAfterHandlingAndClassFlags) {
    // The operating mode table must be built before the variable that copies from it.
    auto& table = world.builtVariable(u"operating_mode_code", VarAttrs_operating_mode_code);
    auto& var = world.variable(from_utf8(GetParam().name));
    // Clearing the trace keeps the table build's calls out of the comparison.
    host.clear_trace();
    ASSERT_EQ(build(var), S_OK);
    const auto d = number(GetParam().digit);
    ExpectedTrace t;
    t.help(u"Field Device Specific Operating Mode " + d +
           u"- A possible mode of operation in Field Device.|fr|Mode de "
           u"fonctionnement " +
           d +
           u" de l'instrument- Mode de fonctionnement possible de l'instrument.|de|"
           u"Feldgerätespezifische Betriebsart " +
           d +
           u"- Eine Betriebsart des Feldgerätes.|kt|fwi-rudodebaisu "
           u"supesifwiltuku opere-thinngu mo-do" +
           d + u" - gennzaino fwi-rudodebaisuno opere-syonnmo-do.");
    t.label(u"Operate mode " + d + u"|fr|Mode fonct " + d + u"|de|Betriebsart " + d + u"|kt|sousa mo-do" + d);
    t.handling({1});
    t.classes({10, 8});
    t.typeSetting("Kind", 4);
    t.typeSetting("Size", 1);
    t.typeSetting("MaxEnumValue", 0);
    // create returns the object number that later call texts use, as in DDItemRef#n and
    // DDEnumEntry#n.
    const int entry = t.create("DDEnumEntry");
    t.call("IDDEnumEntry.Value(0)");
    const int ref = t.create("DDItemRef");
    t.call("IDDItemRef.Init(\"operating_mode_code\", 0)");
    t.call("IKernel.GetVariable(DDItemRef#" + std::to_string(ref) + ")");
    t.call("IDDVariable.Item()");
    t.call("IDDItem.Variable()");
    t.call("IDDVariable.Type()");
    t.call("IDDVarType.EnumEntry(0)");
    // The row's description is read from the table entry and written to the new entry, whose help
    // is set empty.
    t.call("IDDEnumEntry.Description()");
    t.call("IDDEnumEntry.Description(\"Normal|fr|Normal|kt|no-maru\")");
    t.call("IDDEnumEntry.Help(\"\")");
    t.call("IDDVariable.Type()");
    // The copied entry is stored under index 0.
    t.call("IDDVarType.EnumEntry(0, DDEnumEntry#" + std::to_string(entry) + ")");
    EXPECT_EQ(packageCalls(host), t.lines);

    auto* type = impl<VarType>(var.type);
    ASSERT_EQ(type->enum_entries.size(), 1u);
    EXPECT_EQ(impl<EnumEntry>(type->enum_entries.at(0))->description.view(), u"Normal|fr|Normal|kt|no-maru");
    // A change of the table shows at the next build.
    impl<EnumEntry>(impl<VarType>(table.type)->enum_entries.at(0))->description = Bstr(u"Changed");
    ASSERT_EQ(build(var), S_OK);
    EXPECT_EQ(impl<EnumEntry>(type->enum_entries.at(0))->description.view(), u"Changed");
}

// Without operating_mode_code built, the build returns E_POINTER and stores no enum entry.
TEST_P(OperatingMode, WithoutTheTableEndsWithEPointerAndStoresNoEntry) {
    auto& var = world.variable(from_utf8(GetParam().name));
    EXPECT_EQ(build(var), E_POINTER);
    EXPECT_TRUE(impl<VarType>(var.type)->enum_entries.empty());
}

// Three variable names, two of which share digit 1.
INSTANTIATE_TEST_SUITE_P(StatusVariables, OperatingMode,
                         ::testing::Values(ModeCase{"operatingMode", 1}, ModeCase{"operating_mode_1", 1},
                                           ModeCase{"operating_mode_2", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
