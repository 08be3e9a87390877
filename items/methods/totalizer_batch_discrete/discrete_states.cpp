/*
 * Reads and shows the state of one discrete input or output. Each DiscreteState row names an index
 * variable, the index to write into it, the command to send and the host variable to show.
 * discreteStateBody runs the same steps for every row: it opens the run, hands over the locals and
 * runs the status actions. It then assigns the index, sends the command and shows the state
 * variable in the acknowledged prompt.
 */
#include "items/methods/totalizer_batch_discrete/totalizer_batch_discrete.h"
#include "items/recipes/method_run.h"

namespace totalizer_batch_discrete {

namespace {

constexpr LONG kReadInputState = 149;   // read_discrete_input_state
constexpr LONG kReadOutputState = 171;  // read_discrete_output_state

constexpr Text kInputHelp =
    u"Reads the state of the Discrete Input.|fr|Affiche l'état de la sortie TOR.|de|Lesen des Status für den "
    u"Binäreingang.";
constexpr Text kOutputHelp =
    u"Reads the state of the Discrete Output.|fr|Indique l'état de la sortie TOR.|de|Liest den Status der "
    u"Binärausgänge.";
// %0 takes the state variable whose id discreteStateBody puts in slot 0 of var_id.
constexpr Text kInputPrompt = u"Discrete Input is %0|fr|Etat entrée TOR: %0|de|Binäreingang ist %0";
constexpr Text kOutputPrompt = u"Discrete Output is %0|fr|Etat sortie TOR: %0|de|Binärausg ist %0";

}  // namespace

// The inputs use di_index with indices 0 and 1 and the input command. The outputs below use
// do_index with 0, 1 and 2. For example, read_do_3_state writes do_index = 2, sends 171 and shows
// do3_state.
const DiscreteState read_di_1_state{u"Read Discrete In|fr|Visu entrée TOR|de|Lesen Binäreingang",
                                    &kInputHelp,
                                    u"di_index",
                                    0,
                                    kReadInputState,
                                    u"di1_state",
                                    kInputPrompt};
const DiscreteState read_di_2_state{u"Read DI 2|fr|Visu entrée TOR 2|de|Lesen DI 2",
                                    &kInputHelp,
                                    u"di_index",
                                    1,
                                    kReadInputState,
                                    u"di2_state",
                                    kInputPrompt};
const DiscreteState read_do_1_state{u"Read DO 1|fr|Visu sortie TOR 1|de|Lese DO 1",
                                    &kOutputHelp,
                                    u"do_index",
                                    0,
                                    kReadOutputState,
                                    u"do1_state",
                                    kOutputPrompt};
const DiscreteState read_do_2_state{u"Read DO 2|fr|Visu sortie TOR 2|de|Lese DO 2",
                                    &kOutputHelp,
                                    u"do_index",
                                    1,
                                    kReadOutputState,
                                    u"do2_state",
                                    kOutputPrompt};
const DiscreteState read_do_3_state{u"Read DO 3|fr|Visu sortie TOR 3|de|Lese DO 3",
                                    &kOutputHelp,
                                    u"do_index",
                                    2,
                                    kReadOutputState,
                                    u"do3_state",
                                    kOutputPrompt};

void discreteStateBody(shell::MethodContext& context, const DiscreteState& state) {
    MethodRun run(context);
    IntArray var_id(1);
    // The buffers are created before run.open(), and slen and slen1 are set to their size, 100.
    auto status = run.stringBuffer(3);
    auto disp_string = run.stringBuffer(100);
    auto disp_string1 = run.stringBuffer(100);
    run.open();
    LONG slen = 100, slen1 = 100;
    run.locals({{u"status", status},
                {u"var_id", var_id},
                {u"disp_string", disp_string},
                {u"disp_string1", disp_string1},
                {u"slen", slen},
                {u"slen1", slen1}});
    run.statusActions();

    run.assignInt(state.indexVariable, state.index);
    // When the send returns false, the run goes to fieldDeviceErrorAbort with disp_string. The
    // assignment bodies react differently to that result: read skips its prompt and review stops.
    if (!run.sendShowingRefusal(state.command, status)) run.fieldDeviceErrorAbort(disp_string);
    // var_id has a single slot, holding this row's state variable, which fills %0 of the prompt.
    var_id.set(0, run.varId(state.stateVariable));
    run.localizedPrompt(disp_string, state.prompt);
    run.acknowledge(disp_string, {&var_id});
}

}  // namespace totalizer_batch_discrete
