// Method body dispatch: routes a method run by the method's exact name to its body, and the
// abort test that every body makes after each builtin that can see an abort.
#pragma once

#include <cstddef>

#include "host/all.h"
#include "shell/dispatch.h"

namespace shell {

// Runs the body of the method Name, if it has one. Kernel and ComponentModel are held for the
// run; Name, Obj and InAbort are the caller's own variables, handed to the body as they are.
using MethodDispatcher = void (*)(IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name, IDDItem** Obj,
                                  VARIANT_BOOL* InAbort);

// One run of a method body.
struct MethodContext {
    ComPtr<IKernel> Kernel;
    ComPtr<IComponentModel> ComponentModel;
    BSTR* Name;                            // hand on to IComponentModel.GetBuiltins only
    IDDItem** Obj;                         // hand on to IComponentModel.GetBuiltins and to the abort methods
    VARIANT_BOOL* InAbort;                 // true while the body runs as an abort method of another run
    MethodDispatcher Dispatch;             // the dispatcher that started this run; runs the abort methods
    ComPtr<IDDBuiltins> Builtins{};        // the run's builtins, obtained by the body before any builtin
    VARIANT_BOOL Aborted = VARIANT_FALSE;  // the abort flag
};

// A method body: straight-line code over its run, ended early by abort_test.
using MethodBody = void (*)(MethodContext& run);

// The abort test, made right after every builtin that shows something, asks the user, waits,
// sends to the device, aborts the run or looks up a variable identifier. Reads
// IDDBuiltins.Aborted into the abort flag; when the run has been aborted and the body does not
// run as an abort method itself, runs every abort method of the run through run.Dispatch, looks
// each up once more with IKernel.GetMethod, and ends the body: abort_test does not return then,
// and the dispatcher that called the body returns normally.
void abort_test(MethodContext& run);

// The abort exit on its own: runs every abort method of the run as abort_test does when the
// run is aborted, then ends the body. Does not return.
[[noreturn]] void abort_exit(MethodContext& run);

// Ends the body at once, without running anything; the dispatcher returns normally.
[[noreturn]] void end_body();

// Calls body with a new run; the run's end through abort_test returns normally.
void run_body(MethodBody body, MethodDispatcher self, IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name,
              IDDItem** Obj, VARIANT_BOOL* InAbort);

// Finds the body bound to the name in table and runs it; a name without a body runs nothing.
// self is the dispatcher that the body's abort methods go through.
template <std::size_t N>
void dispatch_body(const BoundTable<MethodBody, N>& table, MethodDispatcher self, IKernel* Kernel,
                   IComponentModel* ComponentModel, BSTR* Name, IDDItem** Obj, VARIANT_BOOL* InAbort) {
    if (const MethodBody body = table.find(name_of(Name)))
        run_body(body, self, Kernel, ComponentModel, Name, Obj, InAbort);
}

// The method body dispatcher over the catalogue's method names.
void DispatchMethodBody(IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name, IDDItem** Obj,
                        VARIANT_BOOL* InAbort);

}  // namespace shell
