/*
 * Checks the catalogue of item names kind by kind: each kind's numeric code, its name count and
 * its first and last names, and that names_of serves the catalogue's own tables. It then checks
 * every name's form and that names are unique across all kinds even when case is ignored. Finally
 * it checks that kind_of maps each listed name back to its kind and rejects near misses. Further
 * tables pin single names at fixed positions or kinds where other code depends on them.
 */
#include "catalogue/catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "catalogue/names.h"

namespace {

using catalogue::kind_of;
using catalogue::names_of;

// Non-ASCII units become '?'; the result only labels traces and failure messages.
std::string narrow(std::u16string_view s) {
    std::string out;
    for (char16_t c : s) out.push_back(c < 0x80 ? static_cast<char>(c) : '?');
    return out;
}

// Lowers only ASCII A to Z, which is enough because NamesAreIdentifiers restricts names to ASCII;
// "Root_menu" and "root_menu" both fold to "root_menu".
std::u16string fold(std::u16string_view s) {
    std::u16string out(s);
    for (char16_t& c : out) {
        if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    }
    return out;
}

// Gives a zero-based index; a name that is not found gives names.size(), so the one-based
// comparison in KnownNamesStandWhereExpected fails instead of matching.
std::size_t position_of(ItemKind kind, std::u16string_view name) {
    const auto names = names_of(kind);
    return static_cast<std::size_t>(std::find(names.begin(), names.end(), name) - names.begin());
}

struct KindRow {
    ItemKind kind;
    int code;
    std::size_t count;
    std::u16string_view first;
    std::u16string_view last;
};

// The counts add up to the totals checked below: 946+153+174+6+74+20+20+2+27+124 = 1546.
constexpr KindRow kKinds[] = {
    {KindVariable, 0, 946, u"unique_device_type_code", u"alarm_screen_password_enable"},
    {KindCommand, 1, 153, u"read_unique_identifier", u"read_meter_verification_indexed_data"},
    {KindMenu, 2, 174, u"root_menu", u"modbus_data"},
    {KindEditDisplay, 3, 6, u"pv_rerange", u"sv_range"},
    {KindMethod, 4, 74, u"warning_message", u"abort_meter_verification"},
    {KindRefreshRelation, 5, 20, u"mass_flow_refresh_relation", u"sens_type_code_relation"},
    {KindUnitRelation, 6, 20, u"mass_flow_units_relation", u"analog_units_relation"},
    {KindWriteAsOneRelation, 7, 2, u"pv_range_wao", u"sv_range_wao"},
    {KindArray, 8, 27, u"transmitter_variables", u"dataset"},
    {KindCollection, 9, 124, u"mass_flow", u"mv_std_error"},
};

TEST(Catalogue, EachKindHasItsCodeCountAndEnds) {
    std::size_t total = 0;
    for (const KindRow& row : kKinds) {
        SCOPED_TRACE(narrow(row.first));
        EXPECT_EQ(static_cast<int>(row.kind), row.code);
        const auto names = names_of(row.kind);
        // ASSERT, not EXPECT, so that front() and back() are never reached on a span of the wrong
        // size, which could be empty.
        ASSERT_EQ(names.size(), row.count);
        EXPECT_EQ(names.front(), row.first);
        EXPECT_EQ(names.back(), row.last);
        total += names.size();
    }
    EXPECT_EQ(total, 1546u);
    // Codes just outside 0 to 9, on either side, give an empty span instead of a table.
    EXPECT_TRUE(names_of(static_cast<ItemKind>(10)).empty());
    EXPECT_TRUE(names_of(static_cast<ItemKind>(-1)).empty());
}

TEST(Catalogue, NamesOfServesTheTablesThemselves) {
    // Equal data pointers show that names_of returns spans over the tables themselves, not over
    // copies.
    EXPECT_EQ(names_of(KindVariable).data(), catalogue::kVariableNames.data());
    EXPECT_EQ(names_of(KindCommand).data(), catalogue::kCommandNames.data());
    EXPECT_EQ(names_of(KindMenu).data(), catalogue::kMenuNames.data());
    EXPECT_EQ(names_of(KindEditDisplay).data(), catalogue::kEditDisplayNames.data());
    EXPECT_EQ(names_of(KindMethod).data(), catalogue::kMethodNames.data());
    EXPECT_EQ(names_of(KindRefreshRelation).data(), catalogue::kRefreshRelationNames.data());
    EXPECT_EQ(names_of(KindUnitRelation).data(), catalogue::kUnitRelationNames.data());
    EXPECT_EQ(names_of(KindWriteAsOneRelation).data(), catalogue::kWriteAsOneRelationNames.data());
    EXPECT_EQ(names_of(KindArray).data(), catalogue::kArrayNames.data());
    EXPECT_EQ(names_of(KindCollection).data(), catalogue::kCollectionNames.data());
}

// Every name is a DD identifier: 2 to 47 ASCII letters, digits and underscores, starting with a letter.
TEST(Catalogue, NamesAreIdentifiers) {
    for (ItemKind kind : catalogue::kAllKinds) {
        for (std::u16string_view name : names_of(kind)) {
            SCOPED_TRACE(narrow(name));
            EXPECT_GE(name.size(), 2u);
            EXPECT_LE(name.size(), 47u);
            // Guards name.front() below: EXPECT_GE reports a short name but does not stop the
            // test.
            ASSERT_FALSE(name.empty());
            const auto is_letter = [](char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); };
            EXPECT_TRUE(is_letter(name.front()));
            EXPECT_TRUE(std::all_of(name.begin(), name.end(),
                                    [&](char16_t c) { return is_letter(c) || (c >= u'0' && c <= u'9') || c == u'_'; }));
        }
    }
}

TEST(Catalogue, NamesAreDistinctAcrossKindsEvenIgnoringCase) {
    std::map<std::u16string, std::u16string_view> seen;
    for (ItemKind kind : catalogue::kAllKinds) {
        for (std::u16string_view name : names_of(kind)) {
            // emplace keeps the first name under each folded key, so a clash reports both
            // spellings.
            const auto [it, fresh] = seen.emplace(fold(name), name);
            EXPECT_TRUE(fresh) << narrow(name) << " clashes with " << narrow(it->second);
        }
    }
    // 1546 is the sum over all kinds, so a fresh entry was made for every name and none collided.
    EXPECT_EQ(seen.size(), 1546u);
}

TEST(Catalogue, KindOfFindsEveryNameUnderItsOwnKind) {
    for (ItemKind kind : catalogue::kAllKinds) {
        for (std::u16string_view name : names_of(kind)) {
            EXPECT_EQ(kind_of(name), kind) << narrow(name);
        }
    }
}

TEST(Catalogue, KindOfMatchesExactNamesOnly) {
    // Case changes, padding and suffixes on real names. "write_simulation_params_density" differs
    // from the catalogued "write_simulation_params_Density" only in one capital, which shows that
    // kind_of matches case exactly.
    const std::u16string_view misses[] = {
        u"",
        u"Root_menu",
        u"root_menu ",
        u" root_menu",
        u"write_simulation_params_density",
        u"Warning_message",
        u"transmitter_variables_2",
        u"__QARN__process_variables",
        u"__QARN__status_display",
    };
    for (std::u16string_view name : misses) EXPECT_EQ(kind_of(name), std::nullopt) << narrow(name);
}

// Names whose spelling, capitals or position other code relies on.
TEST(Catalogue, KnownNamesStandWhereExpected) {
    // Positions are one-based, while position_of is zero-based; hence the +1 in the check.
    struct Row {
        ItemKind kind;
        std::size_t position;  // 1-based
        std::u16string_view name;
    };
    const Row rows[] = {
        {KindVariable, 37, u"final_assembly_number"},
        {KindVariable, 38, u"operatingMode"},
        {KindVariable, 78, u"burst_mode_select"},
        {KindVariable, 79, u"serial_number"},
        {KindCommand, 10, u"read_pv_output_info"},
        {KindCommand, 15, u"read_transmitter_variables"},
        {KindCommand, 16, u"write_pv_damping_value"},
        {KindCommand, 47, u"read_static_data_material_and_sensor"},
        {KindMenu, 1, u"root_menu"},
        {KindMenu, 171, u"upload_variables"},
        {KindEditDisplay, 3, u"pv_hot_rerange"},
        {KindMethod, 1, u"warning_message"},
        {KindMethod, 2, u"scaled_dac_trim"},
        {KindMethod, 30, u"analog_2_trim"},
        {KindMethod, 31, u"scaled_dac_trim_ao2"},
        {KindMethod, 67, u"perform_varDiagnostic_Action_Code"},
        {KindMethod, 72, u"write_simulation_params_Density"},
        {KindArray, 1, u"transmitter_variables"},
        {KindArray, 2, u"transmitter_variables_1"},
        {KindArray, 21, u"Process_Variable_Code_infomation"},
        {KindCollection, 37, u"ed_net_mas_flow"},
        {KindCollection, 62, u"tube_amplitude_L_collection"},
        {KindCollection, 65, u"case_temp_collection"},
        {KindCollection, 95, u"pm20_parameters"},
        {KindCollection, 113, u"gas_Standard_Volume_Flow"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(narrow(row.name));
        EXPECT_EQ(position_of(row.kind, row.name) + 1, row.position);
    }
}

TEST(Catalogue, ItemsOfOtherKindsNamedElsewhereHaveTheirKinds) {
    // Each name must resolve to the paired kind wherever it is listed. "root_menu", for example,
    // must come back as KindMenu.
    const std::pair<std::u16string_view, ItemKind> rows[] = {
        {u"D1", KindVariable},
        {u"varTemperature__Simulation_Mode", KindVariable},
        {u"Process_Variable_Code_0", KindVariable},
        {u"response_code", KindVariable},
        {u"device_status", KindVariable},
        {u"write_MODBUS_DATA_VALUE", KindCommand},
        {u"perf_varDiagnostic_Action_Code", KindCommand},
        {u"read_SIMULATION_MODE_PARAMETERS", KindCommand},
        {u"root_menu", KindMenu},
        {u"upload_variables", KindMenu},
        {u"VEDU_config", KindMenu},
        {u"pv_range", KindEditDisplay},
        {u"live_Zero_SV", KindCollection},
    };
    for (const auto& [name, kind] : rows) EXPECT_EQ(kind_of(name), kind) << narrow(name);
}

// The abort methods that method bodies register must be methods of the catalogue.
TEST(Catalogue, AbortMethodsAreMethods) {
    // Each of these names must resolve to KindMethod and not merely exist under some other kind.
    const std::u16string_view abort_methods[] = {
        u"abort_send",
        u"return_to_normal",
        u"leave_fixed_current_mode",
        u"abort_auto_zero",
        u"leave_fixed_do1_mode",
        u"leave_fixed_do2_mode",
        u"leave_fixed_do3_mode",
        u"leave_fixed_freq_mode",
        u"zdv_leave_analog_fixed_current_mode1",
        u"zdv_leave_analog_fixed_current_mode2",
        u"abort_meter_verification",
    };
    for (std::u16string_view name : abort_methods) EXPECT_EQ(kind_of(name), KindMethod) << narrow(name);
}

}  // namespace
