// The special volume unit, built by the steps of the special mass unit.
#include "items/variables/process_variable.h"
#include "items/variables/sensor_settings/sensor_settings.h"

using namespace process_variable;
using namespace sensor_settings;

namespace {

// The units_code values the base volume unit offers. Unlike the mass codes they are not one run
// (40 to 43, then 46 and 112), and copiedEnumeration keeps this order.
constexpr LONG kSpecialVolumeUnitCodes[] = {40, 41, 42, 43, 46, 112};

}  // namespace

namespace sensor_settings {
namespace {

// The same SpecialUnitBase recipe as sp_mass, with the volume texts and codes.
constexpr SpecialUnitBase sp_volume{
    u"A standard engineering unit that serves as the volume component in a special unit."
    u"|de|Grundeinheit für Volumen zum Aufbau einer Spezialeinheit."
    u"|fr|Unité standard servant de composante de volume pour l'unité spéciale.",
    u"Base vol unit"
    u"|de| Grundeinheit Vol."
    u"|fr|Unt de base vol",
    kSpecialVolumeUnitCodes};

// Shares kBaseTimeUnitHelp and kBaseTimeUnitCodes with sp_mass_time, so the volume and mass time
// bases stay alike.
constexpr SpecialUnitBase sp_volume_time{kBaseTimeUnitHelp,
                                         u"Base vol time"
                                         u"|de|Zeitbasis Vol"
                                         u"|fr|Unt de temps vol",
                                         kBaseTimeUnitCodes};

// Same leading field 2, empty unit and ".4f" format as sp_mass_fact; 0.25 shows as 0.2500.
constexpr SettableFloat sp_volume_fact{u"A programmable divider for the base volume unit in a special unit.",
                                       2,
                                       {},
                                       u"Vol flo conv factr"
                                       u"|de|Faktor Vol.->Spezial "
                                       u"|fr|Fact conv vol",
                                       u".4f"};

// The special flow text, 8 ASCII characters through specialUnitText.
constexpr SpecialUnitText sp_volume_rate_text{
    u"A 1 to 8 character description of a special unit of flow."
    u"|de|Text für Durchfluß-Spezialeinheit (Volumen). Maximal 8 Zeichen."
    u"|fr|Symbole de 1 à 8 caractères décrivant une unité de débit volumique spéciale.",
    u"Vol flo text"
    u"|de|Spezialeinheit Vol."
    u"|fr|Symb débit vol"};

// The total text built on the special volume flow unit.
constexpr SpecialUnitText sp_volume_total_text{
    u"A 1 to 8 character description of a special unit of volume, which is based on the special unit of flow to "
    u"represent total."
    u"|de|Text für Zähler-Spezialeinheit (Volumen), die auf der Durchfluß-Spezialeinheit (Volumen) basiert."
    u"|fr|Symbole de 1 à 8 caractères décrivant une unité de volume spéciale, laquelle est basée sur l'unité "
    u"spéciale de débit volumique, pour représenter le total en volume.",
    u"Vol totl text"
    u"|de|Spezialeinh.Vol.Zähler"
    u"|fr|Symb total vol"};

// The names mirror the mass part with "volume" in place of "mass", and the builders are the same.
constexpr shell::Binding<shell::VarBuilder> kVariables[] = {
    {u"sp_volume", variableBuilder<specialUnitBase, sp_volume>},
    {u"sp_volume_time", variableBuilder<specialUnitBase, sp_volume_time>},
    {u"sp_volume_fact", variableBuilder<settableFloat, sp_volume_fact>},
    {u"sp_volume_rate_text", variableBuilder<specialUnitText, sp_volume_rate_text>},
    {u"sp_volume_total_text", variableBuilder<specialUnitText, sp_volume_total_text>},
};

}  // namespace

// Has variables only and is listed in the header's kParts.
constinit const items::SubsystemBindings kSpecialVolumeUnitPart{.variables = kVariables};

}  // namespace sensor_settings
