/*
 * Writes a Collection into a host collection object. It sets the label, installs a fresh member
 * list, then makes one member per definition in order. Each member gets its name, its reference,
 * its description and its help, and is appended to the list fetched anew from the collection.
 */
#include "items/recipes/collection.h"

#include "host/IDDMember.h"
#include "host/IDDMemberList.h"
#include "host/classes.h"
#include "items/recipes/create.h"
#include "items/recipes/reference.h"
#include "shell/kept_text.h"

ComPtr<IDDItemCollection> buildCollection(ComPtr<IKernel> kernel, ComPtr<IComponentModel> componentModel,
                                          IDDItemCollection** obj, const Collection& collection) {
    IDDItemCollection* target = shell::not_null(*obj);
    if (collection.label) check(target->put_Label(shell::InText(*collection.label).get()));
    check(target->putref_Members(create<IDDMemberList>(CLSID_DDMemberList).get()));
    for (const CollectionMember& m : collection.members) {
        // A non-empty container in found marks a member resolved at build time; any other member
        // names its item directly by name and kind.
        const bool resolved = !m.found.container.empty();
        auto member = create<IDDMember>(CLSID_DDMember);
        check(member->put_Name(shell::InText(m.name).get()));
        if (!resolved) {
            check(member->putref_Reference(plainReference(m.item, m.kind).get()));
        } else if (auto ref = resolveReference(kernel.get(), componentModel.get(), m.found, kCollectionMemberRules)) {
            check(member->putref_Reference(ref.get()));
        }
        check(member->put_Description(shell::InText(m.description).get()));
        // Help is set before the append for a direct member but after it for a resolved one.
        if (!resolved) check(member->put_Help(shell::InText(m.help).get()));
        ComPtr<IDDMemberList> list;
        check(target->get_Members(list.put()));
        check(shell::not_null(list)->Add(member.ref()));
        if (resolved) check(member->put_Help(shell::InText(m.help).get()));
    }
    return ComPtr<IDDItemCollection>(*obj);
}
