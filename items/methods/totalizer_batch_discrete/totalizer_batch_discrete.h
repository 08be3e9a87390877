// The notice methods, the totalizer and batch control methods and the discrete assignment
// and state methods: each an attributes builder and a body on the method run. Methods that
// differ only in data share one body and are rows of a table.
#pragma once

#include "host/IDDMethod.h"
#include "items/bindings.h"
#include "items/recipes/method_run.h"
#include "items/recipes/text.h"
#include "shell/method_dispatch.h"

namespace totalizer_batch_discrete {
extern const items::SubsystemBindings kBindings;

// A note shown and acknowledged: the reminders that something must be sent first, and
// abort_send. All have the empty label and no help.
struct Notice {
    Text label;
    const Text* help;
    LONG displaySize;
    Text note;
    bool registersAbortSend;  // abort_send added to the run before the status actions
    bool statusActionsLast;   // the status actions after the note, where the run goes on
};
extern const Notice abort_send, must_send_pv, must_send_sv, must_send_tv, must_send_units, must_send_scaling,
    must_send_fi_scaling, must_send_fault_level;
void noticeBody(shell::MethodContext& context, const Notice& notice);

// must_send_event_var registers abort_send and shows nothing.
extern const MethodTexts must_send_event_var;
void MethodBody_must_send_event_var(shell::MethodContext& context);

// A totalizer control code sent with command 146.
struct Totalizer {
    Text label;
    const Text* help;
    SHORT code;  // of totctl
};
extern const Totalizer start_total, stop_total, reset_all_total, reset_mass_total, reset_vol_total;
void totalizerBody(shell::MethodContext& context, const Totalizer& totalizer);

extern const MethodTexts batch_ctl_meth, write_discrete_assignment_meth, read_discrete_assignment_meth,
    review_discrete_assignment_meth;
void MethodBody_batch_ctl_meth(shell::MethodContext& context);
void MethodBody_write_discrete_assignment_meth(shell::MethodContext& context);
void MethodBody_read_discrete_assignment_meth(shell::MethodContext& context);
void MethodBody_review_discrete_assignment_meth(shell::MethodContext& context);

// The state of one discrete input or output: its index assigned, read with the command, shown.
struct DiscreteState {
    Text label;
    const Text* help;
    Text indexVariable;
    SHORT index;
    LONG command;
    Text stateVariable;
    Text prompt;
};
extern const DiscreteState read_di_1_state, read_di_2_state, read_do_1_state, read_do_2_state, read_do_3_state;
void discreteStateBody(shell::MethodContext& context, const DiscreteState& state);

}  // namespace totalizer_batch_discrete
