/*
 * Writes an ArrayDef into a host array object. buildArray sets the label, installs a fresh element
 * list and hands each element definition to addElement, which makes one element and appends it.
 * The element list is fetched from the array again for every append rather than kept.
 */
#include "items/recipes/array.h"

#include "host/IDDArrayElement.h"
#include "host/IDDArrayElementList.h"
#include "host/IDDItemRef.h"
#include "host/classes.h"
#include "items/recipes/create.h"
#include "shell/kept_text.h"

namespace {

using shell::not_null;

void addElement(IKernel* kernel, IComponentModel* componentModel, IDDArray* array, const ArrayElementDef& def) {
    auto element = create<IDDArrayElement>(CLSID_DDArrayElement);
    check(element->put_Index(def.index));
    // An empty item name selects the looked-up form, resolving def.element under the array-element
    // rules; otherwise the named item and kind are used as given.
    ComPtr<IDDItemRef> ref = def.item.empty()
                                 ? resolveReference(kernel, componentModel, def.element, kArrayElementRules)
                                 : plainReference(def.item, def.kind);
    // A resolution that finds nothing gives an empty pointer; the element is still appended, only
    // without a reference.
    if (ref) check(element->putref_Reference(ref.get()));
    check(element->put_Description(shell::InText(def.description).get()));
    check(element->put_Help(shell::InText(u"").get()));
    ComPtr<IDDArrayElementList> list;
    check(array->get_Elements(list.put()));
    LONG before = 0, after = 0;
    // With before left at 0 the element is appended; the values written back are not used.
    check(not_null(list)->Add(element.ref(), &before, &after));
}

}  // namespace

ComPtr<IDDArray> buildArray(ComPtr<IKernel> kernel, ComPtr<IComponentModel> componentModel, IDDArray** obj,
                            const ArrayDef& array) {
    IDDArray* target = not_null(*obj);
    if (array.label) check(target->put_Label(shell::InText(*array.label).get()));
    check(target->putref_Elements(create<IDDArrayElementList>(CLSID_DDArrayElementList).get()));
    for (const ArrayElementDef& element : array.elements)
        addElement(kernel.get(), componentModel.get(), target, element);
    return ComPtr<IDDArray>(target);
}
