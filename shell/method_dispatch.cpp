/*
 * Runs a method body with a MethodContext and can stop it early by throwing. abort_test and
 * abort_exit reach end_body, which throws BodyEnded, and run_body catches only that exception, so
 * any other exception passes out of run_body. When a run aborts, each abort method is looked up
 * through the component model's item list and run through the context's dispatcher. The builtins'
 * abort-method collection is then fetched again, and each method is looked up once more through
 * the kernel.
 */
#include "shell/method_dispatch.h"

#include "shell/com_util.h"

namespace shell {
namespace {

// Thrown by abort_test to end a body after its abort methods ran; caught by run_body only.
struct BodyEnded {};

// Calls visit with each item reference of a collection, in the collection's order.
template <class Visit>
void for_each_ref(ICollection* refs, Visit&& visit) {
    LONG count = 0;
    check(not_null(refs)->Count(&count));
    // Collection items are numbered from 1 to Count inclusive, so an empty collection visits
    // nothing.
    for (LONG i = 1; i <= count; ++i) {
        Variant index = Variant::i4(i);
        Variant entry;
        check(refs->Item(&index, entry.put()));
        visit(take_as<IDDItemRef>(entry));
    }
}

void run_abort_methods(MethodContext& run) {
    ComPtr<ICollection> methods;
    check(run.Builtins->get_AbortMethods(methods.put()));
    for_each_ref(methods.get(), [&](ComPtr<IDDItemRef> ref) {
        ComPtr<IDDItemList> items;
        check(not_null(run.ComponentModel)->get_Items(items.put()));
        ComPtr<IDDItem> entry;
        check(not_null(items)->Item(ref.ref(), entry.put()));
        ComPtr<IDDMethod> method;
        check(not_null(entry)->get_Method(method.put()));
        Bstr name;
        check(ref->get_Name(name.put()));
        // Setting the flag before each call lets the nested run see its InAbort as true, so its
        // own abort_test returns instead of starting another abort exit.
        run.Aborted = VARIANT_TRUE;
        run.Dispatch(run.Kernel.get(), run.ComponentModel.get(), name.ref(), run.Obj, &run.Aborted);
    });

    // methods.put() releases the earlier collection before it is fetched again.
    check(run.Builtins->get_AbortMethods(methods.put()));
    for_each_ref(methods.get(), [&](ComPtr<IDDItemRef> ref) {
        ComPtr<IDDMethod> method;
        check(not_null(run.Kernel)->GetMethod(ref.ref(), method.put()));
    });
}

}  // namespace

void abort_test(MethodContext& run) {
    check(not_null(run.Builtins)->get_Aborted(&run.Aborted));
    // Continues the body when no abort happened, or when this run is itself an abort method of
    // another run.
    if (run.Aborted == VARIANT_FALSE || *run.InAbort != VARIANT_FALSE) return;
    abort_exit(run);
}

void abort_exit(MethodContext& run) {
    run_abort_methods(run);
    end_body();
}

void end_body() { throw BodyEnded{}; }

void run_body(MethodBody body, MethodDispatcher self, IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name,
              IDDItem** Obj, VARIANT_BOOL* InAbort) {
    // Builtins starts out null, so the body must fetch it before its first abort_test, because
    // abort_test passes it through not_null.
    MethodContext run{ComPtr<IKernel>(Kernel), ComPtr<IComponentModel>(ComponentModel), Name, Obj, InAbort, self};
    try {
        body(run);
    } catch (const BodyEnded&) {
    }
}

}  // namespace shell
