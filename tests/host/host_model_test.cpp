// Every host header compiles on its own terms and every identifier is distinct.
#include <gtest/gtest.h>

#include <vector>

#include "host/all.h"

// Taken together, the interface IDs and class IDs declared by the host headers must be pairwise
// unequal. Including all.h alone also shows that the headers compile together.
TEST(HostModel, IdentifiersAreDistinct) {
    // IIDs and CLSIDs share one vector, so an interface ID equal to a class ID also counts as a
    // clash.
    const std::vector<GUID> ids = {
        IComponentModel::iid, IDDArray::iid, IDDArrayElement::iid, IDDArrayElementList::iid,
        IDDBitEnumEntry::iid, IDDBuiltins::iid, IDDBuiltinsEx::iid, IDDDataItem::iid, IDDDataItemList::iid,
        IDDDataModel::iid, IDDEditDisplay::iid, IDDEditDisplayItem::iid, IDDEditDisplayItemList::iid,
        IDDEnumEntry::iid, IDDErrorLog::iid, IDDItem::iid, IDDItemCollection::iid, IDDItemList::iid,
        IDDItemRef::iid, IDDMember::iid, IDDMemberList::iid, IDDMenu::iid, IDDMenuItem::iid,
        IDDMenuItemList::iid, IDDMethod::iid, IDDOutputClass::iid, IDDOutputClassList::iid, IDDRefList::iid,
        IDDRefreshRelation::iid, IDDRelationItemList::iid, IDDResponseCode::iid, IDDResponseCodeList::iid,
        IDDStatusClassSet::iid, IDDStringBuffer::iid, IDDTransaction::iid, IDDTransactionList::iid,
        IDDUnitRelation::iid, IDDValueList::iid, IDDVarClassSet::iid, IDDVarType::iid, IDDVariable::iid,
        IDDVeduCommand::iid, IDDWriteAsOneItem::iid, IDDWriteAsOneItemList::iid, IDDWriteAsOneRelation::iid,
        IKernel::iid, IKernelInformation::iid, CLSID_DDVariable, CLSID_DDVeduCommand, CLSID_DDMenu,
        CLSID_DDEditDisplay, CLSID_DDMethod, CLSID_DDItemRef, CLSID_DDRefreshRelation, CLSID_DDUnitRelation,
        CLSID_DDWriteAsOneRelation, CLSID_DDArray, CLSID_DDItemCollection, CLSID_DDFloatType,
        CLSID_DDEnumEntry, CLSID_DDBitEnumEntry, CLSID_DDStatusClassSet, CLSID_DDOutputClassList,
        CLSID_DDOutputClass, CLSID_DDValueList, CLSID_DDRefList, CLSID_DDMemberList, CLSID_DDMember,
        CLSID_DDArrayElementList, CLSID_DDArrayElement, CLSID_DDTransaction, CLSID_DDDataItemList,
        CLSID_DDDataItem, CLSID_DDResponseCodeList, CLSID_DDResponseCode, CLSID_DDMenuItemList,
        CLSID_DDMenuItem, CLSID_DDEditDisplayItemList, CLSID_DDEditDisplayItem, CLSID_DDRelationItemList,
        CLSID_DDWriteAsOneItemList, CLSID_DDWriteAsOneItem, CLSID_DDStringBuffer,
    };
    // Compares every unordered pair once, j starting after i, so n ids take n(n-1)/2 comparisons;
    // a failure prints both positions.
    for (std::size_t i = 0; i < ids.size(); ++i)
        for (std::size_t j = i + 1; j < ids.size(); ++j) EXPECT_FALSE(ids[i] == ids[j]) << i << " " << j;
}
