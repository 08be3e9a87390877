// Range edit displays and the device's write-as-one, unit and refresh relations.
#pragma once

#include "items/bindings.h"
#include "items/recipes/relation.h"

namespace relations {

// A namespace-scope constexpr object is const and would get internal linkage, but these extern
// declarations come first through the include in relations.cpp. That gives the definitions there
// external linkage, so other files can refer to the objects. The names here must stay identical to
// those definitions.
extern const WriteAsOneRelation pv_range_wao, sv_range_wao;
extern const EditDisplay pv_rerange, sv_rerange, pv_hot_rerange, sv_hot_rerange, pv_range, sv_range;

// Unit relations, exported so other files can reference the same objects by name.
extern const UnitRelation mass_flow_units_relation, vol_flow_units_relation, dens_units_relation, temp_units_relation,
    mtot_units_relation, vtot_units_relation, pres_units_relation, conc_units_relation, drive_units_relation,
    fi_units_relation, fi_tot_units_relation, board_temp_units_relation, pc1_setpt_units_relation,
    pc2_setpt_units_relation, pc3_setpt_units_relation, pc4_setpt_units_relation, pc5_setpt_units_relation,
    zdv_pv_unit_relation, zdv_sv_unit_relation, analog_units_relation;
// Refresh relations, exported the same way; none of them is defined in this header.
extern const RefreshRelation mass_flow_refresh_relation, vol_flow_refresh_relation, pv_refresh_relation,
    sv_refresh_relation, tv_refresh_relation, flocal_relation, pc1_refresh_relation, pc2_refresh_relation,
    pc3_refresh_relation, pc4_refresh_relation, pc5_refresh_relation, pc1_setpt_refresh_relation,
    pc2_setpt_refresh_relation, pc3_setpt_refresh_relation, pc4_setpt_refresh_relation, pc5_setpt_refresh_relation,
    pv_unit_refresh_relation, sv_unit_refresh_relation, fo_scaling_refresh_relation, sens_type_code_relation;

// The subsystem's binding tables; only edit displays and the three relation kinds are filled in.
extern const items::SubsystemBindings kBindings;

}  // namespace relations
