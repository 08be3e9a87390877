// The special mass unit: a base mass unit and a base time unit, with their texts copied from
// units_code, a factor that divides the base mass unit, and the texts of the special flow
// and total units. The special volume unit is built by the same steps.
#include "items/recipes/enum_copy.h"
#include "items/variables/process_variable.h"
#include "items/variables/sensor_settings/sensor_settings.h"

namespace {

// The units_code values the base mass unit offers, copied in this order.
constexpr LONG kSpecialMassUnitCodes[] = {60, 61, 62, 63, 64, 65};

}  // namespace

namespace sensor_settings {

// Shared by the mass and volume units and their time bases. It sets class 2 and copies the rows of
// units_code that v.codes names, in the order v.codes gives them.
void specialUnitBase(VarBuild& b, const SpecialUnitBase& v) {
    b.help(v.help);
    b.classes({2});
    b.label(v.label);
    // The kernel comes from the builder itself, so the copied rows are those of units_code as
    // already built. For a time base the rows appear as 51, 50, 52, 53, not sorted.
    copiedEnumeration(b.kernel(), b, u"units_code", v.codes);
    b.handling({HandlingRead, HandlingWrite});
}

// The fixed ASCII length of 8 bounds the "1 to 8 character" texts that each help promises.
void specialUnitText(VarBuild& b, const SpecialUnitText& v) {
    b.help(v.help);
    b.classes({8});
    b.label(v.label);
    b.type(TypeAscii, 8);
    b.handling({HandlingRead, HandlingWrite});
}

}  // namespace sensor_settings

using namespace process_variable;
using namespace sensor_settings;

namespace sensor_settings {
namespace {

// Fields in SpecialUnitBase order: help, label, then the units_code values it may take.
constexpr SpecialUnitBase sp_mass{
    u"A standard engineering unit that serves as the mass component in a special unit."
    u"|de|Grundeinheit für Masse zum Aufbau einer Spezialeinheit."
    u"|fr|Unité standard servant de composante de masse pour l'unité spéciale.",
    u"Base mass unit"
    u"|de|Grundeinheit Masse"
    u"|fr|Unt de base masse",
    kSpecialMassUnitCodes};

// Uses the same help and codes as sp_volume_time, so both special units offer the same four time
// bases.
constexpr SpecialUnitBase sp_mass_time{kBaseTimeUnitHelp,
                                       u"Base mass time"
                                       u"|de|Zeitbasis Masse"
                                       u"|fr|Unt de temps masse",
                                       kBaseTimeUnitCodes};

// The 2 and the empty unit ({}) fill the SettableFloat fields that come before the label. The
// ".4f" format has no width, so a divider of 1.5 is shown and edited as 1.5000.
constexpr SettableFloat sp_mass_fact{u"A programmable divider for the base mass unit in a special unit.",
                                     2,
                                     {},
                                     u"Mass flo conv factr"
                                     u"|de|Faktor Masse->Spezial"
                                     u"|fr|fact conv masse",
                                     u".4f"};

// The text of the special flow unit, held as 8 ASCII characters with class 8.
constexpr SpecialUnitText sp_mass_rate_text{
    u"A 1 to 8 character description of a special unit of flow."
    u"|de|Text für Durchfluß-Spezialeinheit (Masse). Maximal 8 Zeichen."
    u"|fr|Symbole de 1 à 8 caractères décrivant une unité de débit massique spéciale.",
    u"Mass flo text"
    u"|de|Spezialeinh.Masse"
    u"|fr|Symb débit masse"};

// The text of the total unit built on the special flow unit; it is held the same way as the rate
// text.
constexpr SpecialUnitText sp_mass_total_text{
    u"A 1 to 8 character description of a special unit of mass, which is based on the special unit of "
    u"flow to represent total."
    u"|de|Text für Zähler-Spezialeinheit (Masse), die auf der Durchfluß-Spezialeinheit (Masse) basiert."
    u"|fr|Symbole de 1 à 8 caractères décrivant une unité de masse spéciale, laquelle est basée sur "
    u"l'unité spéciale de débit massique, pour représenter le total en masse.",
    u"Mass totl text"
    u"|de|Spezialeinh.Masse Zähler"
    u"|fr|Symb total masse"};

// The builders come from the header's specialUnitBase and specialUnitText and from
// process_variable's settableFloat.
constexpr shell::Binding<shell::VarBuilder> kVariables[] = {
    {u"sp_mass", variableBuilder<specialUnitBase, sp_mass>},
    {u"sp_mass_time", variableBuilder<specialUnitBase, sp_mass_time>},
    {u"sp_mass_fact", variableBuilder<settableFloat, sp_mass_fact>},
    {u"sp_mass_rate_text", variableBuilder<specialUnitText, sp_mass_rate_text>},
    {u"sp_mass_total_text", variableBuilder<specialUnitText, sp_mass_total_text>},
};

}  // namespace

// Listed in the header's kParts, which is how the subsystem reaches it.
constinit const items::SubsystemBindings kSpecialMassUnitPart{.variables = kVariables};

}  // namespace sensor_settings
