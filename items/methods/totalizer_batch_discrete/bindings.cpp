/*
 * Registers this subsystem's methods with the shell by name, using two constant tables. One table
 * maps each name to a builder of its attributes, and the other maps it to the body that runs it.
 * Both hold the same 23 names in the same order. Rows that share a body, such as the notices,
 * totalizers and discrete states, pass their data object as a template argument, so one body
 * serves many methods. The other rows point at their own MethodBody_ function. kBindings hands
 * both tables to the items layer.
 */
#include "items/methods/totalizer_batch_discrete/totalizer_batch_discrete.h"
#include "items/recipes/method_run.h"

namespace totalizer_batch_discrete {
namespace {

// Each builder is instantiated on the method's own data object. For the rows with shared bodies,
// this is the same object that kBodies later hands to the body.
constexpr shell::Binding<shell::MethodBuilder> kMethods[] = {
    {u"abort_send", methodBuilder<abort_send>},
    {u"must_send_pv", methodBuilder<must_send_pv>},
    {u"must_send_sv", methodBuilder<must_send_sv>},
    {u"must_send_tv", methodBuilder<must_send_tv>},
    {u"must_send_event_var", methodBuilder<must_send_event_var>},
    {u"must_send_units", methodBuilder<must_send_units>},
    {u"must_send_scaling", methodBuilder<must_send_scaling>},
    {u"must_send_fi_scaling", methodBuilder<must_send_fi_scaling>},
    {u"must_send_fault_level", methodBuilder<must_send_fault_level>},
    {u"start_total", methodBuilder<start_total>},
    {u"stop_total", methodBuilder<stop_total>},
    {u"reset_all_total", methodBuilder<reset_all_total>},
    {u"reset_mass_total", methodBuilder<reset_mass_total>},
    {u"reset_vol_total", methodBuilder<reset_vol_total>},
    {u"batch_ctl_meth", methodBuilder<batch_ctl_meth>},
    {u"write_discrete_assignment_meth", methodBuilder<write_discrete_assignment_meth>},
    {u"read_discrete_assignment_meth", methodBuilder<read_discrete_assignment_meth>},
    {u"review_discrete_assignment_meth", methodBuilder<review_discrete_assignment_meth>},
    {u"read_di_1_state", methodBuilder<read_di_1_state>},
    {u"read_di_2_state", methodBuilder<read_di_2_state>},
    {u"read_do_1_state", methodBuilder<read_do_1_state>},
    {u"read_do_2_state", methodBuilder<read_do_2_state>},
    {u"read_do_3_state", methodBuilder<read_do_3_state>},
};

// The rows bound through methodBody give the shared body the named row as its data. The five
// MethodBody_ entries (must_send_event_var, batch_ctl_meth and the three discrete assignment
// methods) take only the context.
constexpr shell::Binding<shell::MethodBody> kBodies[] = {
    {u"abort_send", methodBody<noticeBody, abort_send>},
    {u"must_send_pv", methodBody<noticeBody, must_send_pv>},
    {u"must_send_sv", methodBody<noticeBody, must_send_sv>},
    {u"must_send_tv", methodBody<noticeBody, must_send_tv>},
    {u"must_send_event_var", MethodBody_must_send_event_var},
    {u"must_send_units", methodBody<noticeBody, must_send_units>},
    {u"must_send_scaling", methodBody<noticeBody, must_send_scaling>},
    {u"must_send_fi_scaling", methodBody<noticeBody, must_send_fi_scaling>},
    {u"must_send_fault_level", methodBody<noticeBody, must_send_fault_level>},
    {u"start_total", methodBody<totalizerBody, start_total>},
    {u"stop_total", methodBody<totalizerBody, stop_total>},
    {u"reset_all_total", methodBody<totalizerBody, reset_all_total>},
    {u"reset_mass_total", methodBody<totalizerBody, reset_mass_total>},
    {u"reset_vol_total", methodBody<totalizerBody, reset_vol_total>},
    {u"batch_ctl_meth", MethodBody_batch_ctl_meth},
    {u"write_discrete_assignment_meth", MethodBody_write_discrete_assignment_meth},
    {u"read_discrete_assignment_meth", MethodBody_read_discrete_assignment_meth},
    {u"review_discrete_assignment_meth", MethodBody_review_discrete_assignment_meth},
    {u"read_di_1_state", methodBody<discreteStateBody, read_di_1_state>},
    {u"read_di_2_state", methodBody<discreteStateBody, read_di_2_state>},
    {u"read_do_1_state", methodBody<discreteStateBody, read_do_1_state>},
    {u"read_do_2_state", methodBody<discreteStateBody, read_do_2_state>},
    {u"read_do_3_state", methodBody<discreteStateBody, read_do_3_state>},
};

}  // namespace

// constinit fixes the tables and their pointers at compile time, so code that reads kBindings
// during static initialization finds them already filled in.
constinit const items::SubsystemBindings kBindings{.methods = kMethods, .method_bodies = kBodies};

}  // namespace totalizer_batch_discrete
