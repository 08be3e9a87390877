/*
 * Checks the builders that relations::kBindings binds by name for unit relations, refresh
 * relations, write-as-one relations and edit displays. The Relations fixture registers pv, sv and
 * tv collections behind dynamic_variables, plus five units collections. build() runs one named
 * builder on one of four fixture objects inside shell::boundary, then flattens what the object
 * holds into lines. One table checks every item's lines and that a second build gives the same
 * lines. A parameterized table first changes the world, then checks lines and error-log messages,
 * and the trace tests pin the order of the package's own calls.
 */
#include "items/relations/relations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "reference_world.h"
#include "refhost/sweep.h"
#include "variable_build.h"

using namespace refhost;

namespace {

// Every member that the relations and edit displays read through `dynamic_variables`.
const std::vector<std::u16string> kMembers = {
    u"UPPER_RANGE_VALUE",
    u"LOWER_RANGE_VALUE",
    u"UPPER_SENSOR_LIMIT",
    u"LOWER_SENSOR_LIMIT",
    u"MINIMUM_SPAN",
    u"DIGITAL_UNITS",
    u"LOWER_ENDPOINT_VALUE",
    u"UPPER_ENDPOINT_VALUE",
    u"ANALOG_DAMPING",
    u"RANGE_UNITS",
    u"HZFREQ",
    u"HZRATE",
    u"PULSES_UNIT",
    u"UNITS_PULSE",
};

// A linear search that returns the first binding with exactly this name. When none matches, a
// non-fatal gtest failure naming the item is recorded and nullptr comes back.
template <class Fn>
Fn bound(std::span<const shell::Binding<Fn>> bindings, std::u16string_view name) {
    for (const auto& b : bindings)
        if (b.name == name) return b.fn;
    ADD_FAILURE() << "nothing bound to " << to_utf8(name);
    return nullptr;
}

// One line per entry, in list order, each the referenced name or "(none)". The list is read
// through impl<RelationItemList>.
std::vector<std::string> names(IDDRelationItemList* list) {
    std::vector<std::string> out;
    for (const auto& r : impl<RelationItemList>(list)->entries) out.push_back(refName(r.get()));
    return out;
}
// Keeps the order of kMembers. Failure cases pass the result to collectionOfVariables for "pv",
// which registers pv again without that one member.
std::vector<std::u16string> allMembersBut(std::u16string_view missing) {
    std::vector<std::u16string> out;
    for (const auto& m : kMembers)
        if (m != missing) out.push_back(m);
    return out;
}

// A world with the primary, secondary and tertiary variables' collections, the comparators'
// units collections, and one object of each relation and display kind to build on.
class Relations : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here ends SetUp, and gtest then skips the test body, so no test runs on
        // a host whose classes did not register.
        ASSERT_EQ(host.register_classes(), S_OK);
        // Three collections of fourteen variables each, such as "pv.MINIMUM_SPAN". Unlike
        // dynamicVariables, there is no qv collection and no element 4.
        for (const char16_t* c : {u"pv", u"sv", u"tv"}) world.collectionOfVariables(c, kMembers);
        // Elements 1 to 3 refer to pv, sv and tv by name. Failure cases register this array again
        // with fewer elements, and that registration then wins.
        world.array(u"dynamic_variables", {{1, u"pv"}, {2, u"sv"}, {3, u"tv"}});
        // Each collection gets the single variable "pcN_units.SETPOINTUNITS", which the setpoint
        // unit and refresh relations reach through the collection.
        for (const char16_t* c : {u"pc1_units", u"pc2_units", u"pc3_units", u"pc4_units", u"pc5_units"})
            world.collectionOfVariables(c, {u"SETPOINTUNITS"});
    }

    // Builds the item of that kind and name on its object, as a list of lines: what the
    // object holds afterwards. The builder's failure code, or S_OK, in `code`.
    std::vector<std::string> build(LONG kind, std::u16string_view name) {
        const auto& b = relations::kBindings;
        std::vector<std::string> out;
        // code receives shell::boundary's result for the whole builder call. Every test here
        // expects S_OK, even when references fail and are only logged.
        code = shell::boundary([&] {
            ComPtr<IKernel> k(host.kernel());
            ComPtr<IComponentModel> c(host.component_model());
            // The three relation kinds get their own objects. Any other kind, KindEditDisplay
            // included, builds on the edit display.
            switch (kind) {
                case KindUnitRelation: {
                    ComPtr<IDDUnitRelation> obj(unit.get());
                    // The builder's return value is dropped, and only what it left on the fixture
                    // object is read back below. A name with no binding gets a recorded failure
                    // from bound first.
                    bound(b.unit_relations, name)(k, c, obj.ref());
                    break;
                }
                case KindRefreshRelation: {
                    ComPtr<IDDRefreshRelation> obj(refresh.get());
                    bound(b.refresh_relations, name)(k, c, obj.ref());
                    break;
                }
                case KindWriteAsOneRelation: {
                    ComPtr<IDDWriteAsOneRelation> obj(wao.get());
                    bound(b.write_as_one_relations, name)(k, c, obj.ref());
                    break;
                }
                default: {
                    ComPtr<IDDEditDisplay> obj(display.get());
                    bound(b.edit_displays, name)(k, c, obj.ref());
                }
            }
        });
        // Reading back is kept apart from building, so the lines show the object's state even
        // after references failed during the build.
        switch (kind) {
            case KindUnitRelation:
                // The unit line appears only once a unit has been set. A relation whose unit never
                // resolved therefore starts directly with its items, as in the pc3 case.
                if (unit->unit) out.push_back("unit " + refName(unit->unit.get()));
                if (unit->items) std::ranges::copy(names(unit->items.get()), std::back_inserter(out));
                break;
            case KindRefreshRelation:
                // The "refresh" and "trigger" markers are written even when a list is absent or
                // empty, so the lines show where one list ends. For example, {"refresh",
                // "ma_2_cutoff", "trigger"} is a relation whose only trigger did not resolve.
                out.push_back("refresh");
                if (refresh->refresh_items)
                    std::ranges::copy(names(refresh->refresh_items.get()), std::back_inserter(out));
                out.push_back("trigger");
                if (refresh->trigger_items)
                    std::ranges::copy(names(refresh->trigger_items.get()), std::back_inserter(out));
                break;
            case KindWriteAsOneRelation:
                // This expects the builder to have installed an items list. In the no-element
                // failure case the list is installed but empty, so the item gives no lines at all.
                for (const auto& e : impl<WriteAsOneItemList>(wao->items)->entries)
                    out.push_back(refName(impl<WriteAsOneItem>(e)->reference.get()));
                break;
            default:
                // The label comes first, then each edit item prefixed "edit ". Display items
                // follow a "display" marker only when that list was installed, which is why
                // pv_range ends after its edit item.
                out.push_back(to_utf8(display->label.view()));
                for (const auto& e : impl<EditDisplayItemList>(display->edit_items)->entries)
                    out.push_back("edit " + refName(impl<EditDisplayItem>(e)->reference.get()));
                if (display->display_items) {
                    out.push_back("display");
                    for (const auto& e : impl<EditDisplayItemList>(display->display_items)->entries)
                        out.push_back(refName(impl<EditDisplayItem>(e)->reference.get()));
                }
        }
        return out;
    }
    // Reads the whole log, so messages from every build in a test add up.
    std::vector<std::string> messages() const { return loggedMessages(host); }

    // host is declared before world, so it is constructed first. world's constructor already loads
    // a data model into it.
    Host host;
    ReferenceWorld world{host};
    // Overwritten by each build(), so it holds only the latest build's code.
    HRESULT code = S_OK;
    // Each object lives for the whole test and is reused by every build() call, so a second build
    // acts on what the first left behind.
    ComPtr<refhost::UnitRelation> unit = make_com<refhost::UnitRelation>(host);
    ComPtr<refhost::RefreshRelation> refresh = make_com<refhost::RefreshRelation>(host);
    ComPtr<refhost::WriteAsOneRelation> wao = make_com<refhost::WriteAsOneRelation>(host);
    ComPtr<refhost::EditDisplay> display = make_com<refhost::EditDisplay>(host);
};

// One item's expected flattening, in the line format that build() produces.
struct Contents {
    LONG kind;
    std::u16string_view name;
    std::vector<std::string> lines;
};

// Dotted names come through dynamic_variables or a units collection set up in SetUp. Plain names
// are not registered in the world and appear as the builders name them. Each row lists entries in
// the order the builders append them.
const Contents kContents[] = {
    {KindUnitRelation,
     u"mass_flow_units_relation",
     {"unit mass_flow_digital_units", "mass_flow_digital_value", "mass_flow_digital_cutoff",
      "mass_flow_upper_range_value", "mass_flow_lower_range_value", "mass_flow_upper_range_value_1",
      "mass_flow_lower_range_value_1", "mass_flow_upper_sensor_limit", "mass_flow_lower_sensor_limit",
      "mass_flow_minimum_span", "mass_flow_hzrate", "ed_net_mas_flow_digital_value"}},
    {KindUnitRelation,
     u"vol_flow_units_relation",
     {"unit vol_flow_digital_units", "vol_flow_digital_value", "vol_flow_digital_cutoff", "vol_flow_upper_range_value",
      "vol_flow_lower_range_value", "vol_flow_upper_range_value_1", "vol_flow_lower_range_value_1",
      "vol_flow_upper_sensor_limit", "vol_flow_lower_sensor_limit", "vol_flow_minimum_span", "vol_flow_hzrate",
      "api_vol_flow_digital_value", "ed_std_vol_flow_digital_value", "ed_net_vol_flow_digital_value"}},
    {KindUnitRelation,
     u"dens_units_relation",
     {"unit dens_digital_units", "dens_digital_value", "dens_digital_cutoff", "dens_upper_range_value",
      "dens_lower_range_value", "dens_upper_range_value_1", "dens_lower_range_value_1", "dens_upper_sensor_limit",
      "dens_lower_sensor_limit", "dens_minimum_span", "api_dens_digital_value", "api_avg_dens_digital_value",
      "ed_dens_ref_digital_value", "ed_dens_sgu_digital_value"}},
    {KindUnitRelation,
     u"temp_units_relation",
     {"unit temp_digital_units", "temp_digital_value", "temp_upper_range_value", "temp_lower_range_value",
      "temp_upper_range_value_1", "temp_lower_range_value_1", "temp_upper_sensor_limit", "temp_lower_sensor_limit",
      "temp_minimum_span", "ext_temp_digital_value", "api_avg_temp_digital_value"}},
    {KindUnitRelation,
     u"mtot_units_relation",
     {"unit mtot_digital_units", "mtot_digital_value", "minv_digital_value", "ed_net_mtot_digital_value",
      "ed_net_minv_digital_value"}},
    {KindUnitRelation,
     u"vtot_units_relation",
     {"unit vtot_digital_units", "vtot_digital_value", "vinv_digital_value", "api_vtot_digital_value",
      "api_vinv_digital_value", "ed_std_vtot_digital_value", "ed_std_vinv_digital_value", "ed_net_vtot_digital_value",
      "ed_net_vinv_digital_value"}},
    {KindUnitRelation,
     u"pres_units_relation",
     {"unit pres_digital_units", "zero_pres_factor", "pres_digital_value", "static_pressure"}},
    {KindUnitRelation, u"conc_units_relation", {"unit conc_units", "ed_conc_digital_value"}},
    {KindUnitRelation,
     u"drive_units_relation",
     {"unit drive_digital_units", "drive_digital_value", "drive_upper_range_value", "drive_lower_range_value",
      "drive_upper_range_value_1", "drive_lower_range_value_1", "drive_upper_sensor_limit", "drive_lower_sensor_limit",
      "drive_minimum_span"}},
    {KindUnitRelation, u"fi_units_relation", {"unit fi_flow_units", "fi_flow_rate_digital_value"}},
    {KindUnitRelation,
     u"fi_tot_units_relation",
     {"unit fi_total_units", "fi_total_digital_value", "fi_inventory_digital_value"}},
    {KindUnitRelation, u"board_temp_units_relation", {"unit board_temp_units", "board_temp_brovan", "case_temp"}},
    {KindUnitRelation, u"pc1_setpt_units_relation", {"unit pc1_units.SETPOINTUNITS", "pc1_setpointA", "pc1_setpointB"}},
    {KindUnitRelation, u"pc2_setpt_units_relation", {"unit pc2_units.SETPOINTUNITS", "pc2_setpointA", "pc2_setpointB"}},
    {KindUnitRelation, u"pc3_setpt_units_relation", {"unit pc3_units.SETPOINTUNITS", "pc3_setpointA", "pc3_setpointB"}},
    {KindUnitRelation, u"pc4_setpt_units_relation", {"unit pc4_units.SETPOINTUNITS", "pc4_setpointA", "pc4_setpointB"}},
    {KindUnitRelation, u"pc5_setpt_units_relation", {"unit pc5_units.SETPOINTUNITS", "pc5_setpointA", "pc5_setpointB"}},
    {KindUnitRelation, u"zdv_pv_unit_relation", {"unit pv.DIGITAL_UNITS", "ma_1_cutoff"}},
    {KindUnitRelation, u"zdv_sv_unit_relation", {"unit sv.DIGITAL_UNITS", "ma_2_cutoff"}},
    {KindUnitRelation,
     u"analog_units_relation",
     {"unit analog_units", "pv.LOWER_ENDPOINT_VALUE", "pv.UPPER_ENDPOINT_VALUE", "sv.LOWER_ENDPOINT_VALUE",
      "sv.UPPER_ENDPOINT_VALUE", "mass_flow_analog_value", "temp_analog_value", "dens_analog_value",
      "vol_flow_analog_value", "mass_flow_analog_value_1", "temp_analog_value_1", "dens_analog_value_1",
      "vol_flow_analog_value_1", "drive_analog_value", "drive_analog_value_1"}},
    {KindRefreshRelation,
     u"mass_flow_refresh_relation",
     {"refresh", "mtot_digital_units", "trigger", "mass_flow_digital_units"}},
    {KindRefreshRelation,
     u"vol_flow_refresh_relation",
     {"refresh", "vtot_digital_units", "trigger", "vol_flow_digital_units"}},
    {KindRefreshRelation,
     u"pv_refresh_relation",
     {"refresh", "pv.ANALOG_DAMPING", "ma_1_cutoff", "pv.RANGE_UNITS", "pv.UPPER_RANGE_VALUE", "pv.LOWER_RANGE_VALUE",
      "trigger", "primary_variable_code"}},
    {KindRefreshRelation,
     u"sv_refresh_relation",
     {"refresh", "sv.ANALOG_DAMPING", "ma_2_cutoff", "sv.RANGE_UNITS", "sv.UPPER_RANGE_VALUE", "sv.LOWER_RANGE_VALUE",
      "trigger", "secondary_variable_code"}},
    {KindRefreshRelation,
     u"tv_refresh_relation",
     {"refresh", "tv.HZFREQ", "tv.HZRATE", "tv.PULSES_UNIT", "tv.UNITS_PULSE", "trigger", "tertiary_variable_code"}},
    {KindRefreshRelation,
     u"flocal_relation",
     {"refresh", "mass_flow_upper_sensor_limit", "mass_flow_lower_sensor_limit", "mass_flow_minimum_span",
      "vol_flow_upper_sensor_limit", "vol_flow_lower_sensor_limit", "vol_flow_minimum_span", "trigger", "flocal",
      "fcf"}},
    {KindRefreshRelation,
     u"pc1_refresh_relation",
     {"refresh", "pc1_type", "pc1_setpointA", "pc1_setpointB", "pc1_units.SETPOINTUNITS", "trigger", "pc1_varcode"}},
    {KindRefreshRelation,
     u"pc2_refresh_relation",
     {"refresh", "pc2_type", "pc2_setpointA", "pc2_setpointB", "pc2_units.SETPOINTUNITS", "trigger", "pc2_varcode"}},
    {KindRefreshRelation,
     u"pc3_refresh_relation",
     {"refresh", "pc3_type", "pc3_setpointA", "pc3_setpointB", "pc3_units.SETPOINTUNITS", "trigger", "pc3_varcode"}},
    {KindRefreshRelation,
     u"pc4_refresh_relation",
     {"refresh", "pc4_type", "pc4_setpointA", "pc4_setpointB", "pc4_units.SETPOINTUNITS", "trigger", "pc4_varcode"}},
    {KindRefreshRelation,
     u"pc5_refresh_relation",
     {"refresh", "pc5_type", "pc5_setpointA", "pc5_setpointB", "pc5_units.SETPOINTUNITS", "trigger", "pc5_varcode"}},
    {KindRefreshRelation,
     u"pc1_setpt_refresh_relation",
     {"refresh", "pc1_setpointA", "pc1_setpointB", "trigger", "pc1_units.SETPOINTUNITS"}},
    {KindRefreshRelation,
     u"pc2_setpt_refresh_relation",
     {"refresh", "pc2_setpointA", "pc2_setpointB", "trigger", "pc2_units.SETPOINTUNITS"}},
    {KindRefreshRelation,
     u"pc3_setpt_refresh_relation",
     {"refresh", "pc3_setpointA", "pc3_setpointB", "trigger", "pc3_units.SETPOINTUNITS"}},
    {KindRefreshRelation,
     u"pc4_setpt_refresh_relation",
     {"refresh", "pc4_setpointA", "pc4_setpointB", "trigger", "pc4_units.SETPOINTUNITS"}},
    {KindRefreshRelation,
     u"pc5_setpt_refresh_relation",
     {"refresh", "pc5_setpointA", "pc5_setpointB", "trigger", "pc5_units.SETPOINTUNITS"}},
    {KindRefreshRelation, u"pv_unit_refresh_relation", {"refresh", "ma_1_cutoff", "trigger", "pv.DIGITAL_UNITS"}},
    {KindRefreshRelation, u"sv_unit_refresh_relation", {"refresh", "ma_2_cutoff", "trigger", "sv.DIGITAL_UNITS"}},
    {KindRefreshRelation,
     u"fo_scaling_refresh_relation",
     {"refresh", "tv.HZFREQ", "tv.HZRATE", "tv.PULSES_UNIT", "tv.UNITS_PULSE", "trigger", "fo_scaling_method"}},
    {KindRefreshRelation,
     u"sens_type_code_relation",
     {"refresh", "flocal", "fcf", "DCoef", "DT", "trigger", "sens_type_code"}},
    {KindWriteAsOneRelation, u"pv_range_wao", {"pv.UPPER_RANGE_VALUE", "pv.LOWER_RANGE_VALUE"}},
    {KindWriteAsOneRelation, u"sv_range_wao", {"sv.UPPER_RANGE_VALUE", "sv.LOWER_RANGE_VALUE"}},
    {KindEditDisplay,
     u"pv_rerange",
     {"Range values|fr|Valeurs échelle|de|Werte Meßspannen|kt|rennzi hanni", "edit pv_range_wao", "display",
      "pv.UPPER_SENSOR_LIMIT", "pv.LOWER_SENSOR_LIMIT", "pv.MINIMUM_SPAN"}},
    {KindEditDisplay,
     u"sv_rerange",
     {"Range values|fr|Valeurs échelle|de|Werte Meßspannen|kt|rennzi hanni", "edit sv_range_wao", "display",
      "sv.UPPER_SENSOR_LIMIT", "sv.LOWER_SENSOR_LIMIT", "sv.MINIMUM_SPAN"}},
    {KindEditDisplay,
     u"pv_hot_rerange",
     {"Anlog 1 range vals|de|Me_sp. Stromausg.1|fr|Valeurs échelle mA1", "edit pv_range_wao", "display",
      "pv.UPPER_SENSOR_LIMIT", "pv.LOWER_SENSOR_LIMIT", "pv.MINIMUM_SPAN"}},
    {KindEditDisplay,
     u"sv_hot_rerange",
     {"Anlog 2 range vals|de|Me_sp. Stromausg.2|fr|Valeurs échelle mA2", "edit sv_range_wao", "display",
      "sv.UPPER_SENSOR_LIMIT", "sv.LOWER_SENSOR_LIMIT", "sv.MINIMUM_SPAN"}},
    {KindEditDisplay,
     u"pv_range",
     {"Anlog 1 range vals|de|Me_sp. Stromausg.1|fr|Valeurs échelle mA1", "edit pv_range_wao"}},
    {KindEditDisplay,
     u"sv_range",
     {"Anlog 2 range vals|de|Me_sp. Stromausg.2|fr|Valeurs échelle mA2", "edit sv_range_wao"}},
};

TEST_F(Relations, EveryItemHoldsItsEntriesInOrderAndABuildAgainReplacesThem) {
    for (const Contents& c : kContents) {
        display = make_com<refhost::EditDisplay>(host);  // a display without display items installs none
        // The second, identical build shows that building again leaves the same entries rather
        // than doubled ones, for every kind of item.
        EXPECT_EQ(build(c.kind, c.name), c.lines) << to_utf8(c.name);
        EXPECT_EQ(build(c.kind, c.name), c.lines) << to_utf8(c.name) << " built again";
        // Checked after both builds, so it reflects the second one.
        EXPECT_EQ(code, S_OK) << to_utf8(c.name);
    }
    // Every reference resolves against the SetUp world, so not one message is logged across all
    // the builds.
    EXPECT_EQ(messages(), std::vector<std::string>{});
}

// Both helpers point at the device's own DD files. The line and column locate the reference that
// failed.
std::string rela(int line, int column, const char* text) {
    return deviceDdMessage("orvikrela_r7.dd", line, column, text);
}
std::string menu(int line, int column, const char* text) {
    return deviceDdMessage("orvikmenu_r7.dd", line, column, text);
}
// The endings of the expected log lines. They are passed to the helpers above rather than through
// DdSource's own shortcuts.
constexpr const char* kNothing = "reference evaluates to Nothing";
constexpr const char* kNotVariable = "reference must evaluate to variables";

// One parameterized case: `what` names it, `world` changes the SetUp world before the build, and
// the expected lines and messages follow.
struct Failure {
    const char* what;
    LONG kind;
    std::u16string_view name;
    std::function<void(ReferenceWorld&)> world;
    std::vector<std::string> lines;
    std::vector<std::string> messages;
};
// gtest prints a parameter through PrintTo, so a failing case shows its `what` text instead of raw
// bytes.
void PrintTo(const Failure& f, std::ostream* os) { *os << f.what; }

// Only element 3 remains, so pv and sv can no longer be reached through dynamic_variables while tv
// still can.
void noElement(ReferenceWorld& w) { w.array(u"dynamic_variables", {{3, u"tv"}}); }
// Registering "pv" again replaces the collection for lookups. Its member variables are registered
// again under the same names.
void pvWithout(ReferenceWorld& w, std::u16string_view member) { w.collectionOfVariables(u"pv", allMembersBut(member)); }
// The member names a collection: found, but not a variable.
void memberIsACollection(ReferenceWorld& w, std::u16string_view collection, std::u16string_view member) {
    // The collection registered again has this one member only, so all its other members go
    // missing as well. For sv and LOWER_RANGE_VALUE, sv.UPPER_RANGE_VALUE is gone too.
    w.collection(u"nested", {});
    w.collection(collection, {{member, u"nested", KindCollection}});
}

const Failure kFailures[] = {
    {"write-as-one: no element, both members left out",
     KindWriteAsOneRelation,
     u"pv_range_wao",
     noElement,
     {},
     {rela(473, 32, kNothing), rela(474, 32, kNothing)}},
    {"write-as-one: member missing, one entry fewer",
     KindWriteAsOneRelation,
     u"pv_range_wao",
     [](ReferenceWorld& w) { pvWithout(w, u"UPPER_RANGE_VALUE"); },
     {"pv.LOWER_RANGE_VALUE"},
     {rela(473, 32, kNothing)}},
    {"write-as-one: member not a variable",
     KindWriteAsOneRelation,
     u"sv_range_wao",
     [](ReferenceWorld& w) { memberIsACollection(w, u"sv", u"LOWER_RANGE_VALUE"); },
     {},
     {rela(479, 32, kNothing), rela(480, 32, kNotVariable)}},
    {"edit display: member missing keeps its place, empty",
     KindEditDisplay,
     u"pv_rerange",
     [](ReferenceWorld& w) { pvWithout(w, u"LOWER_SENSOR_LIMIT"); },
     {"Range values|fr|Valeurs échelle|de|Werte Meßspannen|kt|rennzi hanni", "edit pv_range_wao", "display",
      "pv.UPPER_SENSOR_LIMIT", "(none)", "pv.MINIMUM_SPAN"},
     {menu(47, 91, kNothing)}},
    {"edit display: no element, reported last item first",
     KindEditDisplay,
     u"sv_hot_rerange",
     [](ReferenceWorld& w) { w.array(u"dynamic_variables", {}); },
     {"Anlog 2 range vals|de|Me_sp. Stromausg.2|fr|Valeurs échelle mA2", "edit sv_range_wao", "display", "(none)",
      "(none)", "(none)"},
     {menu(68, 134, kNothing), menu(68, 91, kNothing), menu(68, 48, kNothing)}},
    {"edit display: not a variable",
     KindEditDisplay,
     u"pv_hot_rerange",
     [](ReferenceWorld& w) { memberIsACollection(w, u"pv", u"MINIMUM_SPAN"); },
     {"Anlog 1 range vals|de|Me_sp. Stromausg.1|fr|Valeurs échelle mA1", "edit pv_range_wao", "display", "(none)",
      "(none)", "(none)"},
     {menu(61, 134, kNotVariable), menu(61, 91, kNothing), menu(61, 48, kNothing)}},
    {"edit display without display items looks nothing up",
     KindEditDisplay,
     u"pv_range",
     [](ReferenceWorld& w) { w.array(u"dynamic_variables", {}); },
     {"Anlog 1 range vals|de|Me_sp. Stromausg.1|fr|Valeurs échelle mA1", "edit pv_range_wao"},
     {}},
    {"unit relation: collection member missing, unit not set",
     KindUnitRelation,
     u"pc3_setpt_units_relation",
     [](ReferenceWorld& w) { w.collection(u"pc3_units", {}); },
     {"pc3_setpointA", "pc3_setpointB"},
     {rela(207, 13, kNothing)}},
    {"unit relation: collection member of any kind is the unit",
     KindUnitRelation,
     u"pc1_setpt_units_relation",
     [](ReferenceWorld& w) { memberIsACollection(w, u"pc1_units", u"SETPOINTUNITS"); },
     {"unit nested", "pc1_setpointA", "pc1_setpointB"},
     {}},
    {"unit relation: no element",
     KindUnitRelation,
     u"zdv_pv_unit_relation",
     noElement,
     {"ma_1_cutoff"},
     {rela(228, 26, kNothing)}},
    {"unit relation: element member not a variable",
     KindUnitRelation,
     u"zdv_sv_unit_relation",
     [](ReferenceWorld& w) { memberIsACollection(w, u"sv", u"DIGITAL_UNITS"); },
     {"ma_2_cutoff"},
     {rela(242, 26, kNotVariable)}},
    {"unit relation: dependents of a missing element left out",
     KindUnitRelation,
     u"analog_units_relation",
     [](ReferenceWorld& w) {
         w.array(u"dynamic_variables", {{1, u"pv"}});
     },
     {"unit analog_units", "pv.LOWER_ENDPOINT_VALUE", "pv.UPPER_ENDPOINT_VALUE", "mass_flow_analog_value",
      "temp_analog_value", "dens_analog_value", "vol_flow_analog_value", "mass_flow_analog_value_1",
      "temp_analog_value_1", "dens_analog_value_1", "vol_flow_analog_value_1", "drive_analog_value",
      "drive_analog_value_1"},
     {rela(283, 28, kNothing), rela(284, 28, kNothing)}},
    {"refresh relation: no element, each entry reported",
     KindRefreshRelation,
     u"pv_refresh_relation",
     noElement,
     {"refresh", "ma_1_cutoff", "trigger", "primary_variable_code"},
     {rela(316, 29, kNothing), rela(318, 29, kNothing), rela(319, 29, kNothing), rela(320, 29, kNothing)}},
    {"refresh relation: one member missing",
     KindRefreshRelation,
     u"pv_refresh_relation",
     [](ReferenceWorld& w) { pvWithout(w, u"RANGE_UNITS"); },
     {"refresh", "pv.ANALOG_DAMPING", "ma_1_cutoff", "pv.UPPER_RANGE_VALUE", "pv.LOWER_RANGE_VALUE", "trigger",
      "primary_variable_code"},
     {rela(318, 29, kNothing)}},
    {"refresh relation: collection member missing",
     KindRefreshRelation,
     u"pc3_refresh_relation",
     [](ReferenceWorld& w) { w.collection(u"pc3_units", {}); },
     {"refresh", "pc3_type", "pc3_setpointA", "pc3_setpointB", "trigger", "pc3_varcode"},
     {rela(378, 16, kNothing)}},
    {"refresh relation: trigger of any kind through a collection",
     KindRefreshRelation,
     u"pc4_setpt_refresh_relation",
     [](ReferenceWorld& w) { memberIsACollection(w, u"pc4_units", u"SETPOINTUNITS"); },
     {"refresh", "pc4_setpointA", "pc4_setpointB", "trigger", "nested"},
     {}},
    {"refresh relation: trigger not a variable",
     KindRefreshRelation,
     u"sv_unit_refresh_relation",
     [](ReferenceWorld& w) { memberIsACollection(w, u"sv", u"DIGITAL_UNITS"); },
     {"refresh", "ma_2_cutoff", "trigger"},
     {rela(442, 26, kNotVariable)}},
    {"refresh relation: each scaling entry resolved by itself",
     KindRefreshRelation,
     u"fo_scaling_refresh_relation",
     [](ReferenceWorld& w) {
         w.collectionOfVariables(u"tv", {u"HZFREQ", u"HZRATE", u"UNITS_PULSE"});
     },
     {"refresh", "tv.HZFREQ", "tv.HZRATE", "tv.UNITS_PULSE", "trigger", "fo_scaling_method"},
     {rela(451, 29, kNothing)}},
    {"refresh relation: no tertiary element",
     KindRefreshRelation,
     u"tv_refresh_relation",
     [](ReferenceWorld& w) { w.array(u"dynamic_variables", {}); },
     {"refresh", "trigger", "tertiary_variable_code"},
     {rela(336, 29, kNothing), rela(337, 29, kNothing), rela(338, 29, kNothing), rela(339, 29, kNothing)}},
};

// Inherits the Relations fixture, so each case starts from a fresh SetUp world and fresh fixture
// objects.
class RelationFailure : public Relations, public ::testing::WithParamInterface<Failure> {};

// Each case starts from a fresh fixture, so f.world only has to change what it tests. Running it
// after SetUp lets its registrations win.
TEST_P(RelationFailure, IsReportedOnceAndTheItemKeepsOrLeavesOutItsEntry) {
    const Failure& f = GetParam();
    f.world(world);
    EXPECT_EQ(build(f.kind, f.name), f.lines);
    EXPECT_EQ(code, S_OK);
    // The whole log is compared, so a reference reported twice, or one not reported at all, fails
    // the case.
    EXPECT_EQ(messages(), f.messages);
}

// One test per kFailures row, each printed by its `what` through PrintTo.
INSTANTIATE_TEST_SUITE_P(Relations, RelationFailure, ::testing::ValuesIn(kFailures));

TEST_F(Relations, AUnitThatNoLongerResolvesStaysAsTheLastBuildSetIt) {
    EXPECT_EQ(build(KindUnitRelation, u"zdv_pv_unit_relation"),
              (std::vector<std::string>{"unit pv.DIGITAL_UNITS", "ma_1_cutoff"}));
    // Element 1 now refers to sv, so the same relation picks sv.DIGITAL_UNITS.
    world.array(u"dynamic_variables", {{1, u"sv"}});
    EXPECT_EQ(build(KindUnitRelation, u"zdv_pv_unit_relation"),
              (std::vector<std::string>{"unit sv.DIGITAL_UNITS", "ma_1_cutoff"}));
    // With element 1 gone, the unit set by the previous build stays rather than being cleared.
    // Only this third build logs a message.
    noElement(world);
    EXPECT_EQ(build(KindUnitRelation, u"zdv_pv_unit_relation"),
              (std::vector<std::string>{"unit sv.DIGITAL_UNITS", "ma_1_cutoff"}));
    // The log covers all three builds, so this single entry shows that the first two logged
    // nothing.
    EXPECT_EQ(messages(), std::vector<std::string>{rela(228, 26, kNothing)});
}

// The package's own calls, in order (the lines of nested computations left out).
class RelationTrace : public Relations {
protected:
    // The trace is cleared first and tracing is on only around the build, so it holds just this
    // build's calls. Lines starting "> " belong to nested computations and are dropped.
    std::vector<std::string> traced(LONG kind, std::u16string_view name) {
        host.clear_trace();
        host.set_tracing(true);
        // Only the trace matters here; the lines build() returns are discarded.
        build(kind, name);
        host.set_tracing(false);
        std::vector<std::string> out;
        for (const auto& line : host.trace())
            if (!line.starts_with("> ")) out.push_back(line);
        return out;
    }
};

TEST_F(RelationTrace, WriteAsOneInstallsItsListThenResolvesAndAppendsEachMember) {
    const std::vector<std::string> member = {
        "IKernel.GetArray(DDItemRef#2)",
        "IDDArray.Item()",
        "IDDItem.Array()",
        "IKernel.GetArrayElement(DDArray#3, VT_I2 1)",
        "IDDItem.Collection()",
    };
    // The first member's full sequence: install the list, resolve dynamic_variables element 1,
    // look up UPPER_RANGE_VALUE, check its kind, then create and append the write-as-one item.
    const std::vector<std::string> expected = {
        "Create(DDWriteAsOneItemList)#1",
        "IDDWriteAsOneRelation.Items(DDWriteAsOneItemList#1)",
        "Create(DDItemRef)#2",
        "IDDItemRef.Init(\"dynamic_variables\", 8)",
        "IKernel.GetArray(DDItemRef#2)",
        "IDDArray.Item()",
        "IDDItem.Array()",
        "IKernel.GetArrayElement(DDArray#3, VT_I2 1)",
        "IDDItem.Collection()",
        "IKernel.GetCollectionMember(DDItemCollection#4, VT_BSTR \"UPPER_RANGE_VALUE\")",
        "IDDItem.ItemRef()",
        "IDDItemRef.Kind()",
        "Create(DDWriteAsOneItem)#5",
        "IDDWriteAsOneItem.Reference(DDItemRef#6)",
        "IDDWriteAsOneRelation.Items()",
        "IDDWriteAsOneItemList.Add(DDWriteAsOneItem#5, 0, 0)",
    };
    auto trace = traced(KindWriteAsOneRelation, u"pv_range_wao");
    // ASSERT first, so the slice below cannot run past the end of the trace.
    ASSERT_GE(trace.size(), expected.size());
    EXPECT_EQ(std::vector(trace.begin(), trace.begin() + expected.size()), expected);
    // The second member repeats the 14 lines that follow the two list-installing ones, so the
    // total is 16 + 14 = 30 = 2 × 16 − 2.
    EXPECT_EQ(trace.size(), 2 * expected.size() - 2);
}

TEST_F(RelationTrace, ACollectionMemberEntryHasItsReferenceReadOnceTheListIsInHand) {
    // Plain names are initialized with kind 0 and added at once. The collection member is looked
    // up and the list fetched, and only then is its reference read and added, with no Kind()
    // check.
    const std::vector<std::string> expected = {
        "Create(DDRelationItemList)#1",
        "IDDRefreshRelation.RefreshItems(DDRelationItemList#1)",
        "Create(DDItemRef)#2",
        "IDDItemRef.Init(\"pc1_type\", 0)",
        "IDDRefreshRelation.RefreshItems()",
        "IDDRelationItemList.Add(DDItemRef#2)",
        "Create(DDItemRef)#3",
        "IDDItemRef.Init(\"pc1_setpointA\", 0)",
        "IDDRefreshRelation.RefreshItems()",
        "IDDRelationItemList.Add(DDItemRef#3)",
        "Create(DDItemRef)#4",
        "IDDItemRef.Init(\"pc1_setpointB\", 0)",
        "IDDRefreshRelation.RefreshItems()",
        "IDDRelationItemList.Add(DDItemRef#4)",
        "Create(DDItemRef)#5",
        "IDDItemRef.Init(\"pc1_units\", 9)",
        "IKernel.GetCollection(DDItemRef#5)",
        "IDDItemCollection.Item()",
        "IDDItem.Collection()",
        "IKernel.GetCollectionMember(DDItemCollection#6, VT_BSTR \"SETPOINTUNITS\")",
        "IDDRefreshRelation.RefreshItems()",
        "IDDItem.ItemRef()",
        "IDDRelationItemList.Add(DDItemRef#7)",
        "Create(DDRelationItemList)#8",
        "IDDRefreshRelation.TriggerItems(DDRelationItemList#8)",
        "Create(DDItemRef)#9",
        "IDDItemRef.Init(\"pc1_varcode\", 0)",
        "IDDRefreshRelation.TriggerItems()",
        "IDDRelationItemList.Add(DDItemRef#9)",
    };
    EXPECT_EQ(traced(KindRefreshRelation, u"pc1_refresh_relation"), expected);
}

TEST_F(RelationTrace, AUnitThroughAnElementIsReadAgainAfterItsKindCheck) {
    // The member's reference is read, its kind checked, and then read a second time before it
    // becomes the unit. The items list is installed only after the unit.
    const std::vector<std::string> expected = {
        "Create(DDItemRef)#1",
        "IDDItemRef.Init(\"dynamic_variables\", 8)",
        "IKernel.GetArray(DDItemRef#1)",
        "IDDArray.Item()",
        "IDDItem.Array()",
        "IKernel.GetArrayElement(DDArray#2, VT_I2 1)",
        "IDDItem.Collection()",
        "IKernel.GetCollectionMember(DDItemCollection#3, VT_BSTR \"DIGITAL_UNITS\")",
        "IDDItem.ItemRef()",
        "IDDItemRef.Kind()",
        "IDDItem.ItemRef()",
        "IDDUnitRelation.Unit(DDItemRef#4)",
        "Create(DDRelationItemList)#5",
        "IDDUnitRelation.Items(DDRelationItemList#5)",
        "Create(DDItemRef)#6",
        "IDDItemRef.Init(\"ma_1_cutoff\", 0)",
        "IDDUnitRelation.Items()",
        "IDDRelationItemList.Add(DDItemRef#6)",
    };
    EXPECT_EQ(traced(KindUnitRelation, u"zdv_pv_unit_relation"), expected);
}

TEST_F(RelationTrace, AnEditDisplayMakesItsDisplayItemsLastFirst) {
    // Display items are created MINIMUM_SPAN first and UPPER_SENSOR_LIMIT last, yet build() reads
    // them back as upper, lower, minimum. The second and third lookups get the same DDArray#6 and
    // DDItemCollection#7 back.
    const std::vector<std::string> expected = {
        "IDDEditDisplay.Label(\"Range values|fr|Valeurs échelle|de|Werte Meßspannen|kt|rennzi hanni\")",
        "Create(DDEditDisplayItemList)#1",
        "IDDEditDisplay.EditItems(DDEditDisplayItemList#1)",
        "Create(DDItemRef)#2",
        "IDDItemRef.Init(\"pv_range_wao\", 7)",
        "Create(DDEditDisplayItem)#3",
        "IDDEditDisplayItem.Reference(DDItemRef#2)",
        "IDDEditDisplay.EditItems()",
        "IDDEditDisplayItemList.Add(DDEditDisplayItem#3, 1, 0)",
        "Create(DDEditDisplayItemList)#4",
        "IDDEditDisplay.DisplayItems(DDEditDisplayItemList#4)",
        "Create(DDItemRef)#5",
        "IDDItemRef.Init(\"dynamic_variables\", 8)",
        "IKernel.GetArray(DDItemRef#5)",
        "IDDArray.Item()",
        "IDDItem.Array()",
        "IKernel.GetArrayElement(DDArray#6, VT_I2 1)",
        "IDDItem.Collection()",
        "IKernel.GetCollectionMember(DDItemCollection#7, VT_BSTR \"MINIMUM_SPAN\")",
        "IDDItem.ItemRef()",
        "IDDItemRef.Kind()",
        "Create(DDEditDisplayItem)#8",
        "IDDEditDisplayItem.Reference(DDItemRef#9)",
        "IDDEditDisplay.DisplayItems()",
        "IDDEditDisplayItemList.Add(DDEditDisplayItem#8, 1, 0)",
        "Create(DDItemRef)#10",
        "IDDItemRef.Init(\"dynamic_variables\", 8)",
        "IKernel.GetArray(DDItemRef#10)",
        "IDDArray.Item()",
        "IDDItem.Array()",
        "IKernel.GetArrayElement(DDArray#6, VT_I2 1)",
        "IDDItem.Collection()",
        "IKernel.GetCollectionMember(DDItemCollection#7, VT_BSTR \"LOWER_SENSOR_LIMIT\")",
        "IDDItem.ItemRef()",
        "IDDItemRef.Kind()",
        "Create(DDEditDisplayItem)#11",
        "IDDEditDisplayItem.Reference(DDItemRef#12)",
        "IDDEditDisplay.DisplayItems()",
        "IDDEditDisplayItemList.Add(DDEditDisplayItem#11, 1, 0)",
        "Create(DDItemRef)#13",
        "IDDItemRef.Init(\"dynamic_variables\", 8)",
        "IKernel.GetArray(DDItemRef#13)",
        "IDDArray.Item()",
        "IDDItem.Array()",
        "IKernel.GetArrayElement(DDArray#6, VT_I2 1)",
        "IDDItem.Collection()",
        "IKernel.GetCollectionMember(DDItemCollection#7, VT_BSTR \"UPPER_SENSOR_LIMIT\")",
        "IDDItem.ItemRef()",
        "IDDItemRef.Kind()",
        "Create(DDEditDisplayItem)#14",
        "IDDEditDisplayItem.Reference(DDItemRef#15)",
        "IDDEditDisplay.DisplayItems()",
        "IDDEditDisplayItemList.Add(DDEditDisplayItem#14, 1, 0)",
    };
    EXPECT_EQ(traced(KindEditDisplay, u"pv_rerange"), expected);
}

}  // namespace
