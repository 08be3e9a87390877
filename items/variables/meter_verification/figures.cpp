// The figures of a meter verification: the current means and deviations and the factory
// calibration means on air and on water; and the six datasets of five figures each, with their
// collections, the array of them and the index that selects one.
#include <array>
#include <cstddef>
#include <string_view>

#include "items/recipes/array.h"
#include "items/recipes/collection.h"
#include "items/recipes/family.h"
#include "items/variables/meter_verification/meter_verification.h"
#include "items/variables/process_variable.h"

namespace meter_verification {
namespace {

// A figure: help, class flag 9, label, float type shown and edited "5.4f", read and write.
struct Figure {
    // Both texts hold several languages, separated by the |de| and |fr| tags.
    Text help;
    Text label;
};
// Qualified with process_variable because this namespace has no using-directive for it; the empty
// braces leave out the constant unit. The twenty named figures and the 30 generated dataset
// figures are all built through here.
void figure(VarBuild& b, const Figure& f) { process_variable::settableFloat(b, {f.help, 9, {}, f.label, u"5.4f"}); }

// clang-format off
constexpr Figure current_LPO_stiffness_mean{
    u"Current LPO stiffness mean value" u"|de|Aktueller Mittelwert LPO Steifigkeit" u"|fr|Valeur moyenne actuelle de la raideur des tubes au niveau du détecteur gauche",
    u"Current LPO stiffness (Mean)" u"|de|Aktuelle LPO Steifigkeit (Mittelwert)" u"|fr|Raideur actuelle dét gauche (moy)"};
constexpr Figure current_RPO_stiffness_mean{
    u"Current RPO stiffness mean value" u"|de|Aktueller Mittelwert RPO Steifigkeit" u"|fr|Valeur moyenne actuelle de la raideur des tubes au niveau du détecteur droit",
    u"Current RPO stiffness (Mean)" u"|de|Aktuelle RPO Steifigkeit (Mittelwert)" u"|fr|Raideur actuelle dét droit (moy)"};
constexpr Figure current_damping_mean{
    u"Current damping mean value" u"|de|Aktueller Mittelwert Dämpfung" u"|fr|Valeur moyenne actuelle de l'amortissement",
    u"Current Damping (Mean)" u"|de|Aktuelle Dämpfung (Mittelwert)" u"|fr|Amort actuel (moy)"};
constexpr Figure current_LPO_mass_mean{
    u"Current LPO mass mean value" u"|de|Aktueller LPO Masse Mittelwert" u"|fr|Valeur moyenne actuelle de la masse mesurée par le détecteur gauche",
    u"Current LPO Mass (Mean)" u"|de|Aktuelle LPO Masse (Mittelwert)" u"|fr|Masse actuelle dét gauche (moy)"};
constexpr Figure current_RPO_mass_mean{
    u"Current RPO mass mean value" u"|de|Aktueller RPO Masse Mittelwert" u"|fr|Valeur moyenne actuelle de la masse mesurée par le détecteur droit",
    u"Current RPO Mass (Mean)" u"|de|Aktuelle RPO Masse (Mittelwert)" u"|fr|Masse actuelle dét droit (moy)"};
constexpr Figure current_LPO_mass_std_dev{
    u"Current LPO mass standard deviation value" u"|de|Aktuelle LPO Masse Standard Abweichung" u"|fr|Ecart type actuel de la masse mesurée par le détecteur gauche",
    u"Current LPO Mass (Std Dev)" u"|de|Aktuelle LPO Masse (Standardabweichung)" u"|fr|Masse actuelle dét gauche (écart type)"};
constexpr Figure current_RPO_mass_std_dev{
    u"Current RPO mass standard deviation value" u"|de|Aktuelle RPO Masse Standard Abweichung" u"|fr|Ecart type actuel de la masse mesurée par le détecteur droit",
    u"Current RPO Mass (Std Dev)" u"|de|Aktuelle RPO Masse (Standardabweichung)" u"|fr|Masse actuelle dét droit (écart type)"};
constexpr Figure current_LPO_stiffness_std_dev{
    u"Current LPO stiffness Standard Deviation value" u"|de|Aktuelle LPO Steifigkeit Standard Abweichung" u"|fr|Ecart type actuel de la raideur mesurée au niveau du détecteur gauche",
    u"Current LPO Stiffness (Std Dev)" u"|de|Aktuelle LPO Steifigkeit (Standardabweichung)" u"|fr|Raideur actuelle dét gauche (écart type)"};
constexpr Figure current_RPO_stiffness_std_dev{
    u"Current RPO stiffness standard deviation value" u"|de|Aktuelle RPO Steifigkeit Standard Abweichung" u"|fr|Ecart type actuel de la raideur mesurée au niveau du détecteur droit",
    u"Current RPO Stiffness (Std Dev)" u"|de|Aktuelle RPO Steifigkeit (Standardabweichung)" u"|fr|Raideur actuelle dét droit (écart type)"};
constexpr Figure current_damping_std_dev{
    u"Current damping standard deviation value" u"|de|Aktuelle Dämpfung Standard Abweichung" u"|fr|Ecart type actuel de l'amortissement",
    u"Current Damping (Std Dev)" u"|de|Aktuelle Dämpfung (Standardabweichung)" u"|fr|Amort actuel (écart type)"};
// The factory calibration figures hold means only, five on air and five on water, each bound under
// its own name in kFigures.
constexpr Figure LPO_stiffness_fact_cali_air_mean{
    u"LPO stiffness mean value for factory calibration of air" u"|de|LPO Steifigkeit Mittelwert der Hersteller Kalibrierung mit Luft" u"|fr|Valeur moyenne de la raideur mesurée au niveau du détecteur gauche lors de l'étalonnage d'usine sur air",
    u"LPO Stiffness (Mean), Fact. Calib of Air" u"|de|LPO Steifigkeit (Mittelwert) Hersteller Kalib mit Luft" u"|fr|Raideur dét gauche (moy), étal usine sur air"};
constexpr Figure RPO_stiffness_fact_cali_air_mean{
    u"RPO stiffness mean value for factory calibration of air" u"|de|RPO Steifigkeit Mittelwert der Hersteller Kalibrierung mit Luft" u"|fr|Valeur moyenne de la raideur mesurée au niveau du détecteur droit lors de l'étalonnage d'usine sur air",
    u"RPO Stiffness (Mean), Fact. Calib of Air" u"|de|RPO Steifigkeit (Mittelwert) Hersteller Kalib mit Luft" u"|fr|Raideur dét droit (moy), étal usine sur air"};
constexpr Figure damping_fact_cali_air_mean{
    u"Damping mean value for factory calibration of air" u"|de|Dämfung Mittelwert der Hersteller Kalibrierung mit Luft" u"|fr|Valeur moyenne de l'amortissement lors de l'étalonnage d'usine sur air",
    u"Damping (Mean), Fact. Calib of Air" u"|de|Dämpfung (Mittelwert) Hersteller Kalib mit Luft" u"|fr|Amort (moy), étal usine sur air"};
constexpr Figure LPO_mass_fact_cali_air_mean{
    u"LPO mass mean value for factory calibration of air" u"|de|LPO Masse Mittelwert der Hersteller Kalibrierung mit Luft" u"|fr|Valeur moyenne de la masse mesurée par le détecteur gauche lors de l'étalonnage d'usine sur air",
    u"LPO Mass, Fact. Calib of Air" u"|de|LPO Masse Hersteller Kalib mit Luft" u"|fr|Masse dét gauche, étal usine sur air"};
constexpr Figure RPO_mass_fact_cali_air_mean{
    u"RPO mass mean value for factory calibration of air" u"|de|RPO Masse Mittelwert der Hersteller Kalibrierung mit Luft" u"|fr|Valeur moyenne de la masse mesurée par le détecteur droit lors de l'étalonnage d'usine sur air",
    u"RPO Mass, Fact. Calib of Air" u"|de|RPO Masse Hersteller Kalib mit Luft" u"|fr|Masse dét droit, étal usine sur air"};
constexpr Figure LPO_stiffness_fact_cali_water_mean{
    u"LPO stiffness mean value for factory calibration of water" u"|de|LPO Steifigkeit Mittelwert der Hersteller Kalibrierung mit Wasser" u"|fr|Valeur moyenne de la raideur mesurée au niveau du détecteur gauche lors de l'étalonnage d'usine sur eau",
    u"LPO Stiffness (Mean), Fact. Calib of Water" u"|de|LPO Steifigkeit (Mittelwert) Hersteller Kalib mit Wasser" u"|fr|Raideur dét gauche (moy), étal usine sur eau"};
constexpr Figure RPO_stiffness_fact_cali_water_mean{
    u"RPO stiffness mean value for factory calibration of water" u"|de|RPO Steifigkeit Mittelwert der Hersteller Kalibrierung mit Wasser" u"|fr|Valeur moyenne de la raideur mesurée au niveau du détecteur droit lors de l'étalonnage d'usine sur eau",
    u"RPO Stiffness (Mean), Fact. Calib of Water" u"|de|RPO Steifigkeit (Mittelwert) Hersteller Kalib mit Wasser" u"|fr|Raideur dét droit (moy), étal usine sur eau"};
constexpr Figure damping_fact_cali_water_mean{
    u"Damping mean value for factory calibration of water" u"|de|Dämfung Mittelwert der Hersteller Kalibrierung mit Wasser" u"|fr|Valeur moyenne de l'amortissement lors de l'étalonnage d'usine sur eau",
    u"Damping (Mean), Fact. Calib of Water" u"|de|Dämpfung (Mittelwert) Hersteller Kalib mit Wasser" u"|fr|Amort (moy), étal usine sur eau"};
constexpr Figure LPO_mass_fact_cali_water_mean{
    u"LPO mass mean value for factory calibration of water" u"|de|LPO Masse Mittelwert der Hersteller Kalibrierung mit Wasser" u"|fr|Valeur moyenne de la masse mesurée par le détecteur gauche lors de l'étalonnage d'usine sur eau",
    u"LPO Mass, Fact. Calib of Water" u"|de|LPO Masse Hersteller Kalib mit Wasser" u"|fr|Masse dét gauche, étal usine sur eau"};
constexpr Figure RPO_mass_fact_cali_water_mean{
    u"RPO mass mean value for factory calibration of water" u"|de|RPO Masse Mittelwert der Hersteller Kalibrierung mit Wasser" u"|fr|Valeur moyenne de la masse mesurée par le détecteur droit lors de l'étalonnage d'usine sur eau",
    u"RPO Mass, Fact. Calib of Water" u"|de|RPO Masse Hersteller Kalib mit Wasser" u"|fr|Masse dét droit, étal usine sur eau"};

// The five quantities of every dataset: the member that names each in a dataset's collection,
// described alike in all six, and the texts of its six variables.
struct Quantity {
    // Upper case, as the collection member name; figureName lowers it to build the variable names.
    Text member;
    // One description for the member in all six collections, so it reads "LPO Stiffness Mean" even
    // in the deviation dataset.
    Text description;
    // Help and label shared by the six variables of this quantity, one per dataset.
    Figure texts;
};
// Each entry's index q is its place here, from LPO_STIFFNESS at 0 to RPO_MASS at 4. Reordering
// moves every generated name to a new slot of kFigureNames and changes the member order in each
// collection.
constexpr Quantity kQuantities[] = {
    {u"LPO_STIFFNESS", u"LPO Stiffness Mean",
     {u"Meter Verification dataset LPO stiffness." u"|de|Systemverifizierung Daten LPO Steifigk" u"|fr| Raideur au niveau du détecteur gauche",
      u"Dataset LPO Stiffness" u"|de|Daten LPO Steifigkeit" u"|fr|Données raideur détect. gauche"}},
    {u"RPO_STIFFNESS", u"RPO Stiffness Mean",
     {u"Meter Verification dataset RPO stiffness." u"|de|Systemverifizierung Daten RPO Steifigk" u"|fr| Raideur au niveau du détecteur droit",
      u"Dataset RPO Stiffness" u"|de|Daten RPO Steifigkeit" u"|fr|Données raideur détect. droit"}},
    {u"DAMPING", u"Damping Mean",
     {u"Meter Verification dataset damping." u"|de|Systemverifizierung Daten Dämpfung" u"|fr|Amortissement",
      u"Dataset damping" u"|de|Daten der Dämpfung" u"|fr|Données amortissement"}},
    {u"LPO_MASS", u"LPO Mass Mean",
     {u"Meter Verification dataset LPO mass." u"|de|Systemverifizierung Daten LPO Masse" u"|fr| Masse au niveau du détecteur gauche",
      u"Dataset LPO Mass" u"|de|Daten LPO Masse" u"|fr|Données masse détect. gauche"}},
    {u"RPO_MASS", u"RPO Mass Mean",
     {u"Meter Verification dataset RPO mass." u"|de|Systemverifizierung Daten RPO Masse" u"|fr| Masse au niveau du détecteur droit",
      u"Dataset RPO Mass" u"|de|Daten RPO Masse" u"|fr|Données masse détect. droit"}},
};

// The six datasets, in the order of the array's elements: the collection, the suffix of its
// variables' names, and the text that is both the element's description and the collection's
// label ("Satndard" and "Dten" as the device gives them).
struct Dataset {
    // Name of the dataset's collection, used both for its collection binding and for the array
    // element that refers to it.
    std::u16string_view collection;
    // Appended to each lowered member name to make this dataset's variable names.
    std::u16string_view suffix;
    Text text;
};
// Element d of the array is entry d here, so this order fixes which index value mv_dataset_index
// selects for each dataset: 0 for mv_mean through 5 for mv_std_error.
constexpr Dataset kDatasets[] = {
    {u"mv_mean", u"_mean",
     u"Meter Verification Dataset Mean" u"|de|Systemverifizierung Daten Mittelwert" u"|fr|Moyenne données de validation"},
    {u"mv_std_dev", u"_std_dev",
     u"Meter Verification Dataset Satndard Deviation" u"|de|Systemverifizierung Daten Std Abweichung" u"|fr|Ecart type données de validation"},
    {u"mv_fact_cal_air", u"_cal_air",
     u"Factory Cal of Air Means" u"|de|Hersteller Kal mit Luft Mittelwert" u"|fr|Moyennes étal usine sur air"},
    {u"mv_fact_cal_water", u"_cal_water",
     u"Factory Cal of Water Means" u"|de|Hersteller Kal mit Wasser Mittelwert" u"|fr|Moyennes étal usine sur eau"},
    {u"mv_avg_data", u"_avg_data",
     u"Running Average Data" u"|de|Dten Mittelw verwenden" u"|fr|Moyenne glissante"},
    {u"mv_std_error", u"_std_error",
     u"Standard Error of Estimate" u"|de|Standard Schätzfehler" u"|fr|Erreur type d'estimation"},
};
// clang-format on
constexpr std::size_t kQuantityCount = std::size(kQuantities);
// Six datasets of five quantities give 30 generated names and variables.
constexpr std::size_t kDatasetCount = std::size(kDatasets);

// A dataset variable's name: its member's name in lower case, then the dataset's suffix.
struct FigureName {
    // Names must fit in these 32 chars. The longest here is 23: a 13-char member such as
    // LPO_STIFFNESS plus a 10-char suffix such as _std_error. A longer name would make the
    // constexpr evaluation of kFigureNames fail at compile time.
    char16_t chars[32]{};
    std::size_t size = 0;
    // Only the first size chars; the zeros left over in chars are not part of the name.
    constexpr std::u16string_view view() const { return {chars, size}; }
};
// Only A to Z are lowered, and digits and underscores pass unchanged. The suffix is copied as is,
// so LPO_STIFFNESS with _cal_air gives lpo_stiffness_cal_air.
constexpr FigureName figureName(std::u16string_view member, std::u16string_view suffix) {
    FigureName name;
    for (char16_t c : member) name.chars[name.size++] = c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c;
    for (char16_t c : suffix) name.chars[name.size++] = c;
    return name;
}
// Figure q of dataset d is the name at d * kQuantityCount + q.
constexpr auto kFigureNames = family<kDatasetCount * kQuantityCount>([]<std::size_t N> {
    return figureName(kQuantities[N % kQuantityCount].member, kDatasets[N / kQuantityCount].suffix);
});

// Members of dataset D's collection, in quantity order. Each item is the name at D * 5 + Q, so D 1
// and Q 2 give damping_std_dev. The view points into kFigureNames, a namespace-scope constexpr
// object, so it stays valid for the whole program.
template <std::size_t D>
constexpr auto kDatasetMembers = family<kQuantityCount>([]<std::size_t Q> {
    return CollectionMember{.name = kQuantities[Q].member,
                            .item = kFigureNames[D * kQuantityCount + Q].view(),
                            .description = kQuantities[Q].description};
});
// The collection's label is the dataset text, the same text namedElement gives the matching array
// element.
template <std::size_t D>
constexpr Collection kDatasetCollection{kDatasets[D].text, kDatasetMembers<D>};

// Element d refers to dataset d's collection.
constexpr auto kDatasetElements =
    family<kDatasetCount>([]<std::size_t D> { return namedElement(D, kDatasets[D].text, kDatasets[D].collection); });
// The array whose elements are the six collections, in kDatasets order; kArrays binds it under the
// name dataset.
constexpr ArrayDef dataset{{}, kDatasetElements};

// Gives each quantity's texts a variable of their own. Each generated figure's builder can then be
// instantiated on kQuantityTexts<N % 5>, the way the named figures use their own Figure objects.
template <std::size_t Q>
constexpr Figure kQuantityTexts = kQuantities[Q].texts;

// A label, then the name of the array it indexes: the same name, dataset, that kArrays binds the
// array under.
constexpr SettableIndex mv_dataset_index{
    u"Meter Verification Dataset"
    u"|de|Systemverifizierung Daten"
    u"|fr| Données de validation",
    u"dataset"};

// The twenty named figures and the dataset index, each bound under its own name. Checked against
// all 30 generated names, none of these matches one; for example, damping_fact_cali_air_mean
// differs from damping_cal_air.
constexpr shell::Binding<shell::VarBuilder> kFigures[] = {
    {u"current_LPO_stiffness_mean", variableBuilder<figure, current_LPO_stiffness_mean>},
    {u"current_RPO_stiffness_mean", variableBuilder<figure, current_RPO_stiffness_mean>},
    {u"current_damping_mean", variableBuilder<figure, current_damping_mean>},
    {u"current_LPO_mass_mean", variableBuilder<figure, current_LPO_mass_mean>},
    {u"current_RPO_mass_mean", variableBuilder<figure, current_RPO_mass_mean>},
    {u"current_LPO_mass_std_dev", variableBuilder<figure, current_LPO_mass_std_dev>},
    {u"current_RPO_mass_std_dev", variableBuilder<figure, current_RPO_mass_std_dev>},
    {u"current_LPO_stiffness_std_dev", variableBuilder<figure, current_LPO_stiffness_std_dev>},
    {u"current_RPO_stiffness_std_dev", variableBuilder<figure, current_RPO_stiffness_std_dev>},
    {u"current_damping_std_dev", variableBuilder<figure, current_damping_std_dev>},
    {u"LPO_stiffness_fact_cali_air_mean", variableBuilder<figure, LPO_stiffness_fact_cali_air_mean>},
    {u"RPO_stiffness_fact_cali_air_mean", variableBuilder<figure, RPO_stiffness_fact_cali_air_mean>},
    {u"damping_fact_cali_air_mean", variableBuilder<figure, damping_fact_cali_air_mean>},
    {u"LPO_mass_fact_cali_air_mean", variableBuilder<figure, LPO_mass_fact_cali_air_mean>},
    {u"RPO_mass_fact_cali_air_mean", variableBuilder<figure, RPO_mass_fact_cali_air_mean>},
    {u"LPO_stiffness_fact_cali_water_mean", variableBuilder<figure, LPO_stiffness_fact_cali_water_mean>},
    {u"RPO_stiffness_fact_cali_water_mean", variableBuilder<figure, RPO_stiffness_fact_cali_water_mean>},
    {u"damping_fact_cali_water_mean", variableBuilder<figure, damping_fact_cali_water_mean>},
    {u"LPO_mass_fact_cali_water_mean", variableBuilder<figure, LPO_mass_fact_cali_water_mean>},
    {u"RPO_mass_fact_cali_water_mean", variableBuilder<figure, RPO_mass_fact_cali_water_mean>},
    {u"mv_dataset_index", variableBuilder<settableIndex, mv_dataset_index>},
};
// The 30 generated bindings. Binding N is named kFigureNames[N] and gets quantity N % 5's texts,
// so lpo_mass_cal_water (N 18) has the same help and label as lpo_mass_mean (N 3).
constexpr auto kDatasetFigures = family<kDatasetCount * kQuantityCount>([]<std::size_t N> {
    return shell::Binding<shell::VarBuilder>{kFigureNames[N].view(),
                                             variableBuilder<figure, kQuantityTexts<N % kQuantityCount>>};
});
// Passes the 21 named bindings and the 30 generated ones to joined to form the part's variables.
constexpr auto kVariables = joined(kFigures, kDatasetFigures);

// The one array, bound under dataset, the name mv_dataset_index gives.
constexpr shell::Binding<shell::ArrayBuilder> kArrays[] = {{u"dataset", arrayBuilder<dataset>}};

// Collection D is bound under kDatasets[D].collection, the same name namedElement puts in element
// D. A collection renamed in kDatasets therefore stays in step with the array.
constexpr auto kCollections = family<kDatasetCount>([]<std::size_t D> {
    return shell::Binding<shell::CollectionBuilder>{kDatasets[D].collection, collectionBuilder<kDatasetCollection<D>>};
});

}  // namespace

// This part gives the array and the six collections as well as the variables.
constinit const items::SubsystemBindings kFiguresPart{
    .variables = kVariables, .arrays = kArrays, .collections = kCollections};

}  // namespace meter_verification
