/*
 * Declares the device's relations as constant data and registers each one under its item name.
 * Every relation is built from arrays of Target values. named(...) picks an item by name, while
 * dynamic and setpointUnits reach a member of an array element or of a collection and carry the
 * position where the reference sits in a device file. The arrays stay in the unnamed namespace.
 * The relation objects built from them have the external names that relations.h declares. The
 * binding tables at the end map each name string to definitionBuilder over its object and are
 * gathered into kBindings. Everything is constexpr, so no state is shared and no call order is
 * needed beyond declaration order.
 */
#include "items/relations/relations.h"

namespace relations {
namespace {

// The two files that sites point into: relation targets are placed in kRelaFile, and the
// sensor-limit displays of the edit displays in kMenuFile.
inline constexpr auto kRelaFile = kDeviceDdFile<u"orvikrela_r7.dd">;
inline constexpr auto kMenuFile = kDeviceDdFile<u"orvikmenu_r7.dd">;

// dynamic_variables[index].MEMBER, reported at the site's position in the file.
template <const auto& File, int Line, int Column>
constexpr Target dynamic(SHORT index, std::u16string_view member) {
    // The element is picked by a constant index, not by a computed one. For example,
    // dynamic<kRelaFile, 473, 32>(1, u"UPPER_RANGE_VALUE") names
    // dynamic_variables[1].UPPER_RANGE_VALUE, with its site at row 473, column 32 of kRelaFile.
    // Each call with a different row or column makes a distinct site type, even for the same
    // member.
    return through(
        elementMember(u"dynamic_variables", {.constant = index}, member, kSite<File, Line, Column, kMustBeVariables>));
}
// collection.SETPOINTUNITS, never kind-tested.
template <int Line, int Column>
constexpr Target setpointUnits(std::u16string_view collection) {
    // The file is fixed to kRelaFile, so only the row and column vary. For example,
    // setpointUnits<360, 16>(u"pc1_units") reaches pc1_units.SETPOINTUNITS at 360:16. The same
    // member is written at several sites below, each a separate Target.
    return through(collectionMember(collection, u"SETPOINTUNITS", kSite<kRelaFile, Line, Column, kMustBeVariables>));
}

// ---------------------------------------------------------------------------------------
// Write-as-one relations: the primary and the secondary variable's range values.

constexpr Target kPvRange[] = {dynamic<kRelaFile, 473, 32>(1, u"UPPER_RANGE_VALUE"),
                               dynamic<kRelaFile, 474, 32>(1, u"LOWER_RANGE_VALUE")};
// Same order as kPvRange, upper before lower, with index 2 in place of 1. Each array is passed
// whole to a WriteAsOneRelation, so the order in which its entries are listed is kept.
constexpr Target kSvRange[] = {dynamic<kRelaFile, 479, 32>(2, u"UPPER_RANGE_VALUE"),
                               dynamic<kRelaFile, 480, 32>(2, u"LOWER_RANGE_VALUE")};

// ---------------------------------------------------------------------------------------
// Range edit displays: the sensor limits and minimum span shown beside the range values.

template <SHORT Index, int Line>
constexpr Target kSensorRange[] = {dynamic<kMenuFile, Line, 48>(Index, u"UPPER_SENSOR_LIMIT"),
                                   dynamic<kMenuFile, Line, 91>(Index, u"LOWER_SENSOR_LIMIT"),
                                   dynamic<kMenuFile, Line, 134>(Index, u"MINIMUM_SPAN")};

// Shared title of pv_rerange and sv_rerange. The text holds pipe-separated segments and is passed
// unchanged to EditDisplay.
constexpr Text kRangeValues = u"Range values|fr|Valeurs échelle|de|Werte Meßspannen|kt|rennzi hanni";
// Title of both pv_hot_rerange and pv_range, so changing it changes both displays.
constexpr Text kAnalog1Range = u"Anlog 1 range vals|de|Me_sp. Stromausg.1|fr|Valeurs échelle mA1";
// Title of both sv_hot_rerange and sv_range.
constexpr Text kAnalog2Range = u"Anlog 2 range vals|de|Me_sp. Stromausg.2|fr|Valeurs échelle mA2";

// The edit displays refer to the write-as-one relation through this named target, not through the
// object itself. The string must match the key "pv_range_wao" in kWriteAsOneRelations, or the
// display names an item that is never bound.
constexpr Target kPvWao = named(u"pv_range_wao", KindWriteAsOneRelation);
// Must match the key "sv_range_wao" in kWriteAsOneRelations, in the same way as kPvWao does.
constexpr Target kSvWao = named(u"sv_range_wao", KindWriteAsOneRelation);

// ---------------------------------------------------------------------------------------
// Unit relations: the units variable, then the variables given in its unit.

constexpr Target kMassFlowUnitsRelation[] = {
    named(u"mass_flow_digital_value"),       named(u"mass_flow_digital_cutoff"),
    named(u"mass_flow_upper_range_value"),   named(u"mass_flow_lower_range_value"),
    named(u"mass_flow_upper_range_value_1"), named(u"mass_flow_lower_range_value_1"),
    named(u"mass_flow_upper_sensor_limit"),  named(u"mass_flow_lower_sensor_limit"),
    named(u"mass_flow_minimum_span"),        named(u"mass_flow_hzrate"),
    named(u"ed_net_mas_flow_digital_value")};
// Built like the mass-flow list, with the api_ and ed_ variants placed after the ten plain
// entries. The whole array becomes the second field of vol_flow_units_relation.
constexpr Target kVolFlowUnitsRelation[] = {
    named(u"vol_flow_digital_value"),       named(u"vol_flow_digital_cutoff"),
    named(u"vol_flow_upper_range_value"),   named(u"vol_flow_lower_range_value"),
    named(u"vol_flow_upper_range_value_1"), named(u"vol_flow_lower_range_value_1"),
    named(u"vol_flow_upper_sensor_limit"),  named(u"vol_flow_lower_sensor_limit"),
    named(u"vol_flow_minimum_span"),        named(u"vol_flow_hzrate"),
    named(u"api_vol_flow_digital_value"),   named(u"ed_std_vol_flow_digital_value"),
    named(u"ed_net_vol_flow_digital_value")};
// The dens_ entries follow the same ten-slot pattern minus hzrate. They are followed by the api_
// and ed_ density values that share the same units variable.
constexpr Target kDensUnitsRelation[] = {
    named(u"dens_digital_value"),       named(u"dens_digital_cutoff"),        named(u"dens_upper_range_value"),
    named(u"dens_lower_range_value"),   named(u"dens_upper_range_value_1"),   named(u"dens_lower_range_value_1"),
    named(u"dens_upper_sensor_limit"),  named(u"dens_lower_sensor_limit"),    named(u"dens_minimum_span"),
    named(u"api_dens_digital_value"),   named(u"api_avg_dens_digital_value"), named(u"ed_dens_ref_digital_value"),
    named(u"ed_dens_sgu_digital_value")};
// The temp_ entries have no cutoff or hzrate. The external and averaged temperatures are included,
// so a change of temp_digital_units covers them too.
constexpr Target kTempUnitsRelation[] = {named(u"temp_digital_value"),       named(u"temp_upper_range_value"),
                                         named(u"temp_lower_range_value"),   named(u"temp_upper_range_value_1"),
                                         named(u"temp_lower_range_value_1"), named(u"temp_upper_sensor_limit"),
                                         named(u"temp_lower_sensor_limit"),  named(u"temp_minimum_span"),
                                         named(u"ext_temp_digital_value"),   named(u"api_avg_temp_digital_value")};
// Totals and inventories share one units variable, mtot_digital_units, including the ed_net_
// pairs.
constexpr Target kMtotUnitsRelation[] = {named(u"mtot_digital_value"), named(u"minv_digital_value"),
                                         named(u"ed_net_mtot_digital_value"), named(u"ed_net_minv_digital_value")};
// Each total is paired with its inventory, for the plain, api_, ed_std_ and ed_net_ families in
// that order.
constexpr Target kVtotUnitsRelation[] = {named(u"vtot_digital_value"),        named(u"vinv_digital_value"),
                                         named(u"api_vtot_digital_value"),    named(u"api_vinv_digital_value"),
                                         named(u"ed_std_vtot_digital_value"), named(u"ed_std_vinv_digital_value"),
                                         named(u"ed_net_vtot_digital_value"), named(u"ed_net_vinv_digital_value")};
// The units variable for these three is pres_digital_units (see pres_units_relation).
constexpr Target kPresUnitsRelation[] = {named(u"zero_pres_factor"), named(u"pres_digital_value"),
                                         named(u"static_pressure")};
// A single dependent; its units variable is conc_units, which lacks the _digital_ infix the others
// use.
constexpr Target kConcUnitsRelation[] = {named(u"ed_conc_digital_value")};
// Same ten-slot layout as flow and density, with no cutoff, hzrate or derived values.
constexpr Target kDriveUnitsRelation[] = {named(u"drive_digital_value"),       named(u"drive_upper_range_value"),
                                          named(u"drive_lower_range_value"),   named(u"drive_upper_range_value_1"),
                                          named(u"drive_lower_range_value_1"), named(u"drive_upper_sensor_limit"),
                                          named(u"drive_lower_sensor_limit"),  named(u"drive_minimum_span")};
// Rate only; the total and inventory live in kFiTotUnitsRelation under a different units variable.
constexpr Target kFiUnitsRelation[] = {named(u"fi_flow_rate_digital_value")};
// The units variable for these is fi_total_units.
constexpr Target kFiTotUnitsRelation[] = {named(u"fi_total_digital_value"), named(u"fi_inventory_digital_value")};
// The units variable for these is board_temp_units.
constexpr Target kBoardTempUnitsRelation[] = {named(u"board_temp_brovan"), named(u"case_temp")};
// Used twice, as the dependents of pc1_setpt_units_relation and as the refreshed list of
// pc1_setpt_refresh_relation, so an edit here changes both relations. The same holds for pc2 to
// pc5 below.
constexpr Target kPc1SetptUnits[] = {named(u"pc1_setpointA"), named(u"pc1_setpointB")};
constexpr Target kPc2SetptUnits[] = {named(u"pc2_setpointA"), named(u"pc2_setpointB")};
constexpr Target kPc3SetptUnits[] = {named(u"pc3_setpointA"), named(u"pc3_setpointB")};
constexpr Target kPc4SetptUnits[] = {named(u"pc4_setpointA"), named(u"pc4_setpointB")};
constexpr Target kPc5SetptUnits[] = {named(u"pc5_setpointA"), named(u"pc5_setpointB")};
// Shared by zdv_pv_unit_relation (as its dependent) and pv_unit_refresh_relation (as the list to
// read again).
constexpr Target kMa1Cutoff[] = {named(u"ma_1_cutoff")};
// Shared by zdv_sv_unit_relation and sv_unit_refresh_relation, mirroring kMa1Cutoff.
constexpr Target kMa2Cutoff[] = {named(u"ma_2_cutoff")};
// Mixes members of dynamic_variables elements 1 and 2, at rows 281 to 284, with named analog
// values. All of them depend on the single analog_units variable.
constexpr Target kAnalogUnits[] = {dynamic<kRelaFile, 281, 28>(1, u"LOWER_ENDPOINT_VALUE"),
                                   dynamic<kRelaFile, 282, 28>(1, u"UPPER_ENDPOINT_VALUE"),
                                   dynamic<kRelaFile, 283, 28>(2, u"LOWER_ENDPOINT_VALUE"),
                                   dynamic<kRelaFile, 284, 28>(2, u"UPPER_ENDPOINT_VALUE"),
                                   named(u"mass_flow_analog_value"),
                                   named(u"temp_analog_value"),
                                   named(u"dens_analog_value"),
                                   named(u"vol_flow_analog_value"),
                                   named(u"mass_flow_analog_value_1"),
                                   named(u"temp_analog_value_1"),
                                   named(u"dens_analog_value_1"),
                                   named(u"vol_flow_analog_value_1"),
                                   named(u"drive_analog_value"),
                                   named(u"drive_analog_value_1")};

// ---------------------------------------------------------------------------------------
// Refresh relations: the variables to read again, then those whose change makes them stale.

constexpr Target kMtotUnits[] = {named(u"mtot_digital_units")};
// Trigger of mass_flow_refresh_relation: mtot_digital_units is read again when this one changes.
constexpr Target kMassFlowUnits[] = {named(u"mass_flow_digital_units")};
// Refreshed by vol_flow_refresh_relation, mirroring kMtotUnits for the volume pair.
constexpr Target kVtotUnits[] = {named(u"vtot_digital_units")};
// Trigger of vol_flow_refresh_relation.
constexpr Target kVolFlowUnits[] = {named(u"vol_flow_digital_units")};
// Interleaves a named item with members of dynamic_variables[1]. The dynamic entries keep their
// own rows, 316 and 318 to 320. All are read again when primary_variable_code changes.
constexpr Target kPvRefresh[] = {dynamic<kRelaFile, 316, 29>(1, u"ANALOG_DAMPING"), named(u"ma_1_cutoff"),
                                 dynamic<kRelaFile, 318, 29>(1, u"RANGE_UNITS"),
                                 dynamic<kRelaFile, 319, 29>(1, u"UPPER_RANGE_VALUE"),
                                 dynamic<kRelaFile, 320, 29>(1, u"LOWER_RANGE_VALUE")};
// Trigger list of pv_refresh_relation.
constexpr Target kPrimaryVariableCode[] = {named(u"primary_variable_code")};
constexpr Target kSvRefresh[] = {dynamic<kRelaFile, 326, 29>(2, u"ANALOG_DAMPING"), named(u"ma_2_cutoff"),
                                 dynamic<kRelaFile, 328, 29>(2, u"RANGE_UNITS"),
                                 dynamic<kRelaFile, 329, 29>(2, u"UPPER_RANGE_VALUE"),
                                 dynamic<kRelaFile, 330, 29>(2, u"LOWER_RANGE_VALUE")};
// Trigger list of sv_refresh_relation.
constexpr Target kSecondaryVariableCode[] = {named(u"secondary_variable_code")};
// The same four members of dynamic_variables[3] as kFoScaling, but at rows 336 to 339. The two
// arrays are kept separate because each site is part of its Target's type.
constexpr Target kTvScaling[] = {dynamic<kRelaFile, 336, 29>(3, u"HZFREQ"), dynamic<kRelaFile, 337, 29>(3, u"HZRATE"),
                                 dynamic<kRelaFile, 338, 29>(3, u"PULSES_UNIT"),
                                 dynamic<kRelaFile, 339, 29>(3, u"UNITS_PULSE")};
// Trigger list of tv_refresh_relation.
constexpr Target kTertiaryVariableCode[] = {named(u"tertiary_variable_code")};
// Refreshed by flocal_relation when flocal or fcf change.
constexpr Target kFlowLimits[] = {named(u"mass_flow_upper_sensor_limit"), named(u"mass_flow_lower_sensor_limit"),
                                  named(u"mass_flow_minimum_span"),       named(u"vol_flow_upper_sensor_limit"),
                                  named(u"vol_flow_lower_sensor_limit"),  named(u"vol_flow_minimum_span")};
// Trigger list of flocal_relation. The same two names also appear in kFlowTube as items to read
// again.
constexpr Target kFlowCal[] = {named(u"flocal"), named(u"fcf")};
// Ends with pc1_units.SETPOINTUNITS at 360:16, so the unit reference is read again with the type
// and setpoints when pc1_varcode changes.
constexpr Target kPc1Refresh[] = {named(u"pc1_type"), named(u"pc1_setpointA"), named(u"pc1_setpointB"),
                                  setpointUnits<360, 16>(u"pc1_units")};
// Trigger list of pc1_refresh_relation.
constexpr Target kPc1Varcode[] = {named(u"pc1_varcode")};
// Same layout as kPc1Refresh, with its unit site at 369:16.
constexpr Target kPc2Refresh[] = {named(u"pc2_type"), named(u"pc2_setpointA"), named(u"pc2_setpointB"),
                                  setpointUnits<369, 16>(u"pc2_units")};
// Trigger list of pc2_refresh_relation.
constexpr Target kPc2Varcode[] = {named(u"pc2_varcode")};
constexpr Target kPc3Refresh[] = {named(u"pc3_type"), named(u"pc3_setpointA"), named(u"pc3_setpointB"),
                                  setpointUnits<378, 16>(u"pc3_units")};
// Trigger list of pc3_refresh_relation.
constexpr Target kPc3Varcode[] = {named(u"pc3_varcode")};
constexpr Target kPc4Refresh[] = {named(u"pc4_type"), named(u"pc4_setpointA"), named(u"pc4_setpointB"),
                                  setpointUnits<387, 16>(u"pc4_units")};
// Trigger list of pc4_refresh_relation.
constexpr Target kPc4Varcode[] = {named(u"pc4_varcode")};
constexpr Target kPc5Refresh[] = {named(u"pc5_type"), named(u"pc5_setpointA"), named(u"pc5_setpointB"),
                                  setpointUnits<396, 16>(u"pc5_units")};
// Trigger list of pc5_refresh_relation.
constexpr Target kPc5Varcode[] = {named(u"pc5_varcode")};
// The same member as the unit target of pc1_setpt_units_relation (193:13) and the last entry of
// kPc1Refresh (360:16), here written at 401:13. A change to it marks the pc1 setpoints stale.
constexpr Target kPc1SetptTrigger[] = {setpointUnits<401, 13>(u"pc1_units")};
constexpr Target kPc2SetptTrigger[] = {setpointUnits<408, 13>(u"pc2_units")};
constexpr Target kPc3SetptTrigger[] = {setpointUnits<415, 13>(u"pc3_units")};
constexpr Target kPc4SetptTrigger[] = {setpointUnits<422, 13>(u"pc4_units")};
constexpr Target kPc5SetptTrigger[] = {setpointUnits<429, 13>(u"pc5_units")};
// dynamic_variables[1].DIGITAL_UNITS at 436:26. It is the same member that zdv_pv_unit_relation
// uses as its units variable at 228:26.
constexpr Target kPvUnitsTrigger[] = {dynamic<kRelaFile, 436, 26>(1, u"DIGITAL_UNITS")};
// The element-2 counterpart of kPvUnitsTrigger; zdv_sv_unit_relation names it at 242:26.
constexpr Target kSvUnitsTrigger[] = {dynamic<kRelaFile, 442, 26>(2, u"DIGITAL_UNITS")};
// Read again when fo_scaling_method changes; compare kTvScaling, which the tertiary variable code
// triggers.
constexpr Target kFoScaling[] = {dynamic<kRelaFile, 449, 29>(3, u"HZFREQ"), dynamic<kRelaFile, 450, 29>(3, u"HZRATE"),
                                 dynamic<kRelaFile, 451, 29>(3, u"PULSES_UNIT"),
                                 dynamic<kRelaFile, 452, 29>(3, u"UNITS_PULSE")};
// Trigger list of fo_scaling_refresh_relation.
constexpr Target kFoScalingMethod[] = {named(u"fo_scaling_method")};
// Includes flocal and fcf, which are themselves the triggers of flocal_relation.
constexpr Target kFlowTube[] = {named(u"flocal"), named(u"fcf"), named(u"DCoef"), named(u"DT")};
// Trigger list of sens_type_code_relation.
constexpr Target kSensTypeCode[] = {named(u"sens_type_code")};

}  // namespace

// Wraps the whole array, so the relation covers both range values in their listed order.
constexpr WriteAsOneRelation pv_range_wao{kPvRange};
constexpr WriteAsOneRelation sv_range_wao{kSvRange};

// Fields: title, the write-as-one relation by name, the extra targets to display, and a flag. The
// rerange displays pass a kSensorRange instance and true. For example, kSensorRange<1, 47> yields
// dynamic_variables[1] sensor limits and span at 47:48, 47:91 and 47:134 in kMenuFile.
constexpr EditDisplay pv_rerange{kRangeValues, kPvWao, kSensorRange<1, 47>, true};
constexpr EditDisplay sv_rerange{kRangeValues, kSvWao, kSensorRange<2, 54>, true};
// The hot variants reuse the sensor ranges of the same element at other rows (61 and 68) and take
// the analog titles.
constexpr EditDisplay pv_hot_rerange{kAnalog1Range, kPvWao, kSensorRange<1, 61>, true};
constexpr EditDisplay sv_hot_rerange{kAnalog2Range, kSvWao, kSensorRange<2, 68>, true};
// The plain range displays give an empty {} for the extra targets and false for the flag.
constexpr EditDisplay pv_range{kAnalog1Range, kPvWao, {}, false};
constexpr EditDisplay sv_range{kAnalog2Range, kSvWao, {}, false};

// First field: the units variable. Second field: the array of variables given in its unit.
constexpr UnitRelation mass_flow_units_relation{named(u"mass_flow_digital_units"), kMassFlowUnitsRelation};
constexpr UnitRelation vol_flow_units_relation{named(u"vol_flow_digital_units"), kVolFlowUnitsRelation};
constexpr UnitRelation dens_units_relation{named(u"dens_digital_units"), kDensUnitsRelation};
constexpr UnitRelation temp_units_relation{named(u"temp_digital_units"), kTempUnitsRelation};
constexpr UnitRelation mtot_units_relation{named(u"mtot_digital_units"), kMtotUnitsRelation};
constexpr UnitRelation vtot_units_relation{named(u"vtot_digital_units"), kVtotUnitsRelation};
constexpr UnitRelation pres_units_relation{named(u"pres_digital_units"), kPresUnitsRelation};
// The units variable here is conc_units, not a *_digital_units name.
constexpr UnitRelation conc_units_relation{named(u"conc_units"), kConcUnitsRelation};
constexpr UnitRelation drive_units_relation{named(u"drive_digital_units"), kDriveUnitsRelation};
constexpr UnitRelation fi_units_relation{named(u"fi_flow_units"), kFiUnitsRelation};
constexpr UnitRelation fi_tot_units_relation{named(u"fi_total_units"), kFiTotUnitsRelation};
constexpr UnitRelation board_temp_units_relation{named(u"board_temp_units"), kBoardTempUnitsRelation};
// The units variable is a collection member reached through setpointUnits, with its site at
// 193:13. The rows step by seven for pc2 to pc5.
constexpr UnitRelation pc1_setpt_units_relation{setpointUnits<193, 13>(u"pc1_units"), kPc1SetptUnits};
constexpr UnitRelation pc2_setpt_units_relation{setpointUnits<200, 13>(u"pc2_units"), kPc2SetptUnits};
constexpr UnitRelation pc3_setpt_units_relation{setpointUnits<207, 13>(u"pc3_units"), kPc3SetptUnits};
constexpr UnitRelation pc4_setpt_units_relation{setpointUnits<214, 13>(u"pc4_units"), kPc4SetptUnits};
constexpr UnitRelation pc5_setpt_units_relation{setpointUnits<221, 13>(u"pc5_units"), kPc5SetptUnits};
// The units variable is dynamic_variables[1].DIGITAL_UNITS. Its only dependent is ma_1_cutoff.
constexpr UnitRelation zdv_pv_unit_relation{dynamic<kRelaFile, 228, 26>(1, u"DIGITAL_UNITS"), kMa1Cutoff};
constexpr UnitRelation zdv_sv_unit_relation{dynamic<kRelaFile, 242, 26>(2, u"DIGITAL_UNITS"), kMa2Cutoff};
// One units variable covering all fourteen targets of kAnalogUnits.
constexpr UnitRelation analog_units_relation{named(u"analog_units"), kAnalogUnits};

// First field: the targets to read again. Second field: the targets whose change makes them stale.
constexpr RefreshRelation mass_flow_refresh_relation{kMtotUnits, kMassFlowUnits};
constexpr RefreshRelation vol_flow_refresh_relation{kVtotUnits, kVolFlowUnits};
constexpr RefreshRelation pv_refresh_relation{kPvRefresh, kPrimaryVariableCode};
constexpr RefreshRelation sv_refresh_relation{kSvRefresh, kSecondaryVariableCode};
constexpr RefreshRelation tv_refresh_relation{kTvScaling, kTertiaryVariableCode};
// Refreshes the flow sensor limits and spans whenever flocal or fcf change.
constexpr RefreshRelation flocal_relation{kFlowLimits, kFlowCal};
constexpr RefreshRelation pc1_refresh_relation{kPc1Refresh, kPc1Varcode};
constexpr RefreshRelation pc2_refresh_relation{kPc2Refresh, kPc2Varcode};
constexpr RefreshRelation pc3_refresh_relation{kPc3Refresh, kPc3Varcode};
constexpr RefreshRelation pc4_refresh_relation{kPc4Refresh, kPc4Varcode};
constexpr RefreshRelation pc5_refresh_relation{kPc5Refresh, kPc5Varcode};
// Reuses the setpoint array of pc1_setpt_units_relation as the list to read again.
constexpr RefreshRelation pc1_setpt_refresh_relation{kPc1SetptUnits, kPc1SetptTrigger};
constexpr RefreshRelation pc2_setpt_refresh_relation{kPc2SetptUnits, kPc2SetptTrigger};
constexpr RefreshRelation pc3_setpt_refresh_relation{kPc3SetptUnits, kPc3SetptTrigger};
constexpr RefreshRelation pc4_setpt_refresh_relation{kPc4SetptUnits, kPc4SetptTrigger};
constexpr RefreshRelation pc5_setpt_refresh_relation{kPc5SetptUnits, kPc5SetptTrigger};
// Reads ma_1_cutoff again when dynamic_variables[1].DIGITAL_UNITS changes.
constexpr RefreshRelation pv_unit_refresh_relation{kMa1Cutoff, kPvUnitsTrigger};
constexpr RefreshRelation sv_unit_refresh_relation{kMa2Cutoff, kSvUnitsTrigger};
constexpr RefreshRelation fo_scaling_refresh_relation{kFoScaling, kFoScalingMethod};
// Reads the flow tube calibration values again when sens_type_code changes.
constexpr RefreshRelation sens_type_code_relation{kFlowTube, kSensTypeCode};

namespace {

// Each key is the item name the host asks for, and definitionBuilder is instantiated on the
// matching object. A key must equal the name other targets use. "pv_range" and similar keys here
// are separate from "pv_range_wao" in the write-as-one table.
constexpr shell::Binding<shell::EditDisplayBuilder> kEditDisplays[] = {
    {u"pv_rerange", definitionBuilder<pv_rerange>},
    {u"sv_rerange", definitionBuilder<sv_rerange>},
    {u"pv_hot_rerange", definitionBuilder<pv_hot_rerange>},
    {u"sv_hot_rerange", definitionBuilder<sv_hot_rerange>},
    {u"pv_range", definitionBuilder<pv_range>},
    {u"sv_range", definitionBuilder<sv_range>},
};

// Keys mirror the relation object names one for one; a relation left out of this table is never
// built.
constexpr shell::Binding<shell::RefreshBuilder> kRefreshRelations[] = {
    {u"mass_flow_refresh_relation", definitionBuilder<mass_flow_refresh_relation>},
    {u"vol_flow_refresh_relation", definitionBuilder<vol_flow_refresh_relation>},
    {u"pv_refresh_relation", definitionBuilder<pv_refresh_relation>},
    {u"sv_refresh_relation", definitionBuilder<sv_refresh_relation>},
    {u"tv_refresh_relation", definitionBuilder<tv_refresh_relation>},
    {u"flocal_relation", definitionBuilder<flocal_relation>},
    {u"pc1_refresh_relation", definitionBuilder<pc1_refresh_relation>},
    {u"pc2_refresh_relation", definitionBuilder<pc2_refresh_relation>},
    {u"pc3_refresh_relation", definitionBuilder<pc3_refresh_relation>},
    {u"pc4_refresh_relation", definitionBuilder<pc4_refresh_relation>},
    {u"pc5_refresh_relation", definitionBuilder<pc5_refresh_relation>},
    {u"pc1_setpt_refresh_relation", definitionBuilder<pc1_setpt_refresh_relation>},
    {u"pc2_setpt_refresh_relation", definitionBuilder<pc2_setpt_refresh_relation>},
    {u"pc3_setpt_refresh_relation", definitionBuilder<pc3_setpt_refresh_relation>},
    {u"pc4_setpt_refresh_relation", definitionBuilder<pc4_setpt_refresh_relation>},
    {u"pc5_setpt_refresh_relation", definitionBuilder<pc5_setpt_refresh_relation>},
    {u"pv_unit_refresh_relation", definitionBuilder<pv_unit_refresh_relation>},
    {u"sv_unit_refresh_relation", definitionBuilder<sv_unit_refresh_relation>},
    {u"fo_scaling_refresh_relation", definitionBuilder<fo_scaling_refresh_relation>},
    {u"sens_type_code_relation", definitionBuilder<sens_type_code_relation>},
};

// One entry for each of the twenty unit relation objects declared in relations.h, keyed by the
// same names.
constexpr shell::Binding<shell::UnitBuilder> kUnitRelations[] = {
    {u"mass_flow_units_relation", definitionBuilder<mass_flow_units_relation>},
    {u"vol_flow_units_relation", definitionBuilder<vol_flow_units_relation>},
    {u"dens_units_relation", definitionBuilder<dens_units_relation>},
    {u"temp_units_relation", definitionBuilder<temp_units_relation>},
    {u"mtot_units_relation", definitionBuilder<mtot_units_relation>},
    {u"vtot_units_relation", definitionBuilder<vtot_units_relation>},
    {u"pres_units_relation", definitionBuilder<pres_units_relation>},
    {u"conc_units_relation", definitionBuilder<conc_units_relation>},
    {u"drive_units_relation", definitionBuilder<drive_units_relation>},
    {u"fi_units_relation", definitionBuilder<fi_units_relation>},
    {u"fi_tot_units_relation", definitionBuilder<fi_tot_units_relation>},
    {u"board_temp_units_relation", definitionBuilder<board_temp_units_relation>},
    {u"pc1_setpt_units_relation", definitionBuilder<pc1_setpt_units_relation>},
    {u"pc2_setpt_units_relation", definitionBuilder<pc2_setpt_units_relation>},
    {u"pc3_setpt_units_relation", definitionBuilder<pc3_setpt_units_relation>},
    {u"pc4_setpt_units_relation", definitionBuilder<pc4_setpt_units_relation>},
    {u"pc5_setpt_units_relation", definitionBuilder<pc5_setpt_units_relation>},
    {u"zdv_pv_unit_relation", definitionBuilder<zdv_pv_unit_relation>},
    {u"zdv_sv_unit_relation", definitionBuilder<zdv_sv_unit_relation>},
    {u"analog_units_relation", definitionBuilder<analog_units_relation>},
};

// These keys are what kPvWao and kSvWao name, so the edit displays resolve through this table.
constexpr shell::Binding<shell::WriteAsOneBuilder> kWriteAsOneRelations[] = {
    {u"pv_range_wao", definitionBuilder<pv_range_wao>},
    {u"sv_range_wao", definitionBuilder<sv_range_wao>},
};

}  // namespace

// constinit requires the aggregate to be constant-initialized, so the tables are complete before
// any dynamic initializer can read them. Fields not named here keep their default values.
constinit const items::SubsystemBindings kBindings{.edit_displays = kEditDisplays,
                                                   .refresh_relations = kRefreshRelations,
                                                   .unit_relations = kUnitRelations,
                                                   .write_as_one_relations = kWriteAsOneRelations};

}  // namespace relations
