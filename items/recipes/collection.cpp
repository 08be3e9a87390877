#include "items/recipes/collection.h"

#include "host/IDDMember.h"
#include "host/IDDMemberList.h"
#include "host/classes.h"
#include "items/recipes/create.h"
#include "items/recipes/reference.h"

ComPtr<IDDItemCollection> buildCollection(ComPtr<IKernel>, ComPtr<IComponentModel>, IDDItemCollection** obj,
                                          const Collection& collection) {
    IDDItemCollection* target = shell::not_null(*obj);
    check(target->put_Label(Bstr(collection.label).get()));
    check(target->putref_Members(create<IDDMemberList>(CLSID_DDMemberList).get()));
    for (const CollectionMember& m : collection.members) {
        auto member = create<IDDMember>(CLSID_DDMember);
        check(member->put_Name(Bstr(m.name).get()));
        check(member->putref_Reference(plainReference(m.item, m.kind).get()));
        check(member->put_Description(Bstr(m.description).get()));
        check(member->put_Help(Bstr(m.help).get()));
        ComPtr<IDDMemberList> list;
        check(target->get_Members(list.put()));
        check(shell::not_null(list)->Add(member.ref()));
    }
    return ComPtr<IDDItemCollection>(*obj);
}
