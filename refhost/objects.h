// The host classes. Each keeps what the package sets in public fields, which tests and
// tools read directly; every interface member is one package call through the helpers of
// object.h.
#pragma once

#include <functional>

#include "refhost/object.h"

namespace refhost {

// Names an item by kind and name. Init may be called again to rename it.
class ItemRef final : public Simple<IDDItemRef> {
public:
    using Simple::Simple;
    HostText name;
    LONG kind = -1;  // none until Init

    HRESULT Init(BSTR* Name, LONG* Kind) override {
        if (HRESULT hr = enter<IDDItemRef>("Init", Name, Kind); FAILED(hr)) return hr;
        if (!Name || !Kind) return E_POINTER;
        // The new name is copied before the old one is moved away or dropped.
        HostText now = HostText::copy(*Name);
        // An indexed reference keeps its old name, because ItemList's index still views it. The
        // item is not reindexed, so find still answers it under the old name.
        if (indexed_) indexed_names_.push_back(std::move(name));
        name = std::move(now);
        kind = *Kind;
        return S_OK;
    }
    HRESULT get_Kind(LONG* out) override { return get<IDDItemRef>("Kind", kind, out); }
    HRESULT get_Name(BSTR* out) override { return get<IDDItemRef>("Name", name, out); }

private:
    // ItemList::index sets indexed_ once the index views this reference's name.
    friend class ItemList;
    // Once the item list indexes a name of this reference, the reference keeps every name it
    // held, so that the index can view them.
    bool indexed_ = false;
    std::vector<HostText> indexed_names_;
};

// Add accepts only (0, 0) to append or (1, 0) to insert in front. Any other pair fails with
// E_INVALIDARG.
class RefList final : public PositionList<IDDRefList, IDDItemRef> {
public:
    using PositionList::PositionList;
};

class ErrorLog final : public Simple<IDDErrorLog> {
public:
    using Simple::Simple;
    // Filled only while on_log is empty.
    std::vector<std::u16string> messages;
    // When set, takes each message in place of `messages`; what it throws fails LogError.
    std::function<void(std::u16string_view)> on_log;

    HRESULT LogError(BSTR* Message) override {
        if (HRESULT hr = enter<IDDErrorLog>("LogError", Message); FAILED(hr)) return hr;
        if (!Message) return E_POINTER;
        // A null BSTR is logged as an empty message.
        const std::u16string_view message(*Message ? *Message : u"", SysStringLen(*Message));
        // guarded turns a throw from on_log, or a bad_alloc from emplace_back, into a failing
        // HRESULT with error info, so nothing unwinds into the package.
        return guarded([&] {
            if (on_log)
                on_log(message);
            else
                messages.emplace_back(message);
        });
    }
};

// The registered items in registration order, found by the kind and name of their reference
// at registration (the first registration of a name wins).
class ItemList final : public Simple<IDDItemList> {
public:
    using Simple::Simple;
    // Every added entry in order, duplicates and items not made by the host included. Only index_
    // refuses a second item under a taken key.
    std::vector<ComPtr<IDDItem>> entries;

    HRESULT Add(IDDItem** Entry) override;
    // Fails with DISP_E_BADINDEX when no registered item answers the reference.
    HRESULT Item(IDDItemRef** Ref, IDDItem** out) override;
    // Appends an entry and indexes it, as Add does with no package call.
    void append(IDDItem* entry);
    // The registered item of that kind and name, or null.
    refhost::Item* find(LONG kind, std::u16string_view name) const { return index_.find(kind, name); }
    // Indexes an item by the kind and name of its reference, unless that key is taken.
    void index(refhost::Item& item);
    // Takes the item of that kind and name out of the index (not out of the entries); the item, or
    // null when none was there.
    refhost::Item* unindex(LONG kind, std::u16string_view name) { return index_.erase(kind, name); }

private:
    // Keyed by the reference's kind and name as they were when indexed. A later Init does not move
    // the key.
    NameTable<refhost::Item> index_;           // views the names of the references below
    // Each ComPtr keeps an ItemRef alive as long as the list, so the names viewed by index_ are
    // never freed. unindex does not release it.
    std::vector<ComPtr<ItemRef>> index_refs_;  // the references whose names index_ views
};

// ---------------------------------------------------------------------------------------
// Variables and their parts.

class VarClassSet final : public Simple<IDDVarClassSet> {
public:
    using Simple::Simple;
    // Flag indexes run from 0 to 12.
    FlagSet<13> flags;  // an unset flag is false

    // A null Index fails with E_POINTER through assign, and an index outside 0..12 fails with
    // E_INVALIDARG. The Flag bit of was_set is noted only after a write succeeds.
    HRESULT put_Flag(LONG* Index, VARIANT_BOOL v) override {
        return set_at<IDDVarClassSet>("Flag", flags, Index, Bool{v}, 13);
    }
};

// The type a variable holds from its creation ("DDVarType"), and the class DDFloatType.
class VarType : public Simple<IDDVarType> {
public:
    using Simple::Simple;
    LONG kind = 0;
    SHORT size = 0;
    Variant scaling_factor;
    HostText display_format, edit_format;
    SHORT max_range_index = 0;
    // A map keyed by range index, with no bound check: MinValue and MaxValue accept any LONG
    // index, negative ones included.
    FlatMap<LONG, Variant> min_value, max_value;  // by range index
    LONG max_enum_value = 0, max_bit_value = 0;
    FlatMap<LONG, ComPtr<IDDEnumEntry>> enum_entries;    // by value
    FlatMap<LONG, ComPtr<IDDBitEnumEntry>> bit_entries;  // by mask
    ComPtr<IDDArray> indexed_array;
    ComPtr<IDDValueList> valid_indexes;

    HRESULT put_Kind(LONG* v) override { return set<IDDVarType>("Kind", kind, v); }
    HRESULT put_Size(SHORT* v) override { return set<IDDVarType>("Size", size, v); }
    // assign copies the VARIANT with VariantCopyInd, so a by-reference value is stored as its
    // target.
    HRESULT put_ScalingFactor(VARIANT* v) override { return set<IDDVarType>("ScalingFactor", scaling_factor, v); }
    HRESULT put_DisplayFormat(BSTR* v) override { return set<IDDVarType>("DisplayFormat", display_format, v); }
    HRESULT put_EditFormat(BSTR* v) override { return set<IDDVarType>("EditFormat", edit_format, v); }
    HRESULT put_MaxRangeIndex(SHORT* v) override { return set<IDDVarType>("MaxRangeIndex", max_range_index, v); }
    // No count is passed to set_at, so the index is read through the pointer but never
    // range-checked.
    HRESULT put_MinValue(LONG* Index, VARIANT* v) override {
        return set_at<IDDVarType>("MinValue", min_value, Index, v);
    }
    HRESULT put_MaxValue(LONG* Index, VARIANT* v) override {
        return set_at<IDDVarType>("MaxValue", max_value, Index, v);
    }
    HRESULT put_MaxEnumValue(LONG* v) override { return set<IDDVarType>("MaxEnumValue", max_enum_value, v); }
    HRESULT put_MaxBitValue(LONG* v) override { return set<IDDVarType>("MaxBitValue", max_bit_value, v); }
    // Value is the key itself. Entry is read through, so a null Entry fails with E_POINTER, while
    // a null *Entry stores a null entry for that value.
    HRESULT putref_EnumEntry(LONG Value, IDDEnumEntry** Entry) override {
        return set_at<IDDVarType>("EnumEntry", enum_entries, Value, Entry);
    }
    HRESULT get_EnumEntry(LONG Value, IDDEnumEntry** out) override;
    // The same as EnumEntry, keyed by Mask instead.
    HRESULT putref_BitEnumEntry(LONG Mask, IDDBitEnumEntry** Entry) override {
        return set_at<IDDVarType>("BitEnumEntry", bit_entries, Mask, Entry);
    }
    HRESULT putref_IndexedArray(IDDArray** v) override { return set<IDDVarType>("IndexedArray", indexed_array, v); }
    HRESULT get_IndexedArray(IDDArray** out) override { return get<IDDVarType>("IndexedArray", indexed_array, out); }
    HRESULT putref_ValidIndexes(IDDValueList** v) override { return set<IDDVarType>("ValidIndexes", valid_indexes, v); }
    HRESULT get_ValidIndexes(IDDValueList** out) override {
        return get<IDDVarType>("ValidIndexes", valid_indexes, out);
    }
};

// Keeps every member of VarType, and only its class name differs. Because VarType is not final,
// impl<VarType> finds a FloatType by dynamic_cast.
class FloatType final : public VarType {
public:
    static constexpr std::string_view kClass = "DDFloatType";
    explicit FloatType(Host& h) : VarType(h, kClass) {}
};

class EnumEntry final : public Simple<IDDEnumEntry> {
public:
    using Simple::Simple;
    LONG value = 0;
    HostText description, help;

    // The value is passed directly rather than through a pointer, so this write cannot fail with
    // E_POINTER.
    HRESULT put_Value(LONG v) override { return set<IDDEnumEntry>("Value", value, v); }
    HRESULT put_Description(BSTR v) override { return set<IDDEnumEntry>("Description", description, v); }
    HRESULT get_Description(BSTR* out) override { return get<IDDEnumEntry>("Description", description, out); }
    HRESULT put_Help(BSTR v) override { return set<IDDEnumEntry>("Help", help, v); }
};

class BitEnumEntry final : public Simple<IDDBitEnumEntry> {
public:
    using Simple::Simple;
    LONG value = 0;
    HostText description, help;
    ComPtr<IDDItemRef> action;
    ComPtr<IDDVarClassSet> class_set;
    ComPtr<IDDStatusClassSet> status_class;

    HRESULT put_Value(LONG v) override { return set<IDDBitEnumEntry>("Value", value, v); }
    HRESULT put_Description(BSTR v) override { return set<IDDBitEnumEntry>("Description", description, v); }
    HRESULT put_Help(BSTR v) override { return set<IDDBitEnumEntry>("Help", help, v); }
    HRESULT putref_Action(IDDItemRef** v) override { return set<IDDBitEnumEntry>("Action", action, v); }
    // The pointer is stored directly, with no read through. A null pointer stores a null class
    // set.
    HRESULT putref_Class(IDDVarClassSet* v) override { return set<IDDBitEnumEntry>("Class", class_set, v); }
    HRESULT putref_StatusClass(IDDStatusClassSet* v) override {
        return set<IDDBitEnumEntry>("StatusClass", status_class, v);
    }
    HRESULT get_StatusClass(IDDStatusClassSet** out) override {
        return get<IDDBitEnumEntry>("StatusClass", status_class, out);
    }
};

class StatusClassSet final : public Simple<IDDStatusClassSet> {
public:
    using Simple::Simple;
    FlagSet<32> flags;  // an unset flag is false
    ComPtr<IDDOutputClassList> output_classes;

    HRESULT put_Flag(LONG* Index, VARIANT_BOOL v) override {
        // flags.kSize bounds the index, so indexes 0 to 31 are accepted.
        return set_at<IDDStatusClassSet>("Flag", flags, Index, Bool{v}, flags.kSize);
    }
    HRESULT putref_OutputClasses(IDDOutputClassList* v) override {
        return set<IDDStatusClassSet>("OutputClasses", output_classes, v);
    }
    HRESULT get_OutputClasses(IDDOutputClassList** out) override {
        return get<IDDStatusClassSet>("OutputClasses", output_classes, out);
    }
};

// Add reads the entry through its double pointer and appends it. Nothing is ever removed.
class OutputClassList final : public AppendList<IDDOutputClassList, IDDOutputClass**> {
public:
    using AppendList::AppendList;
};

class OutputClass final : public Simple<IDDOutputClass> {
public:
    using Simple::Simple;
    LONG kind = 0;
    FlagSet<2> flags;

    HRESULT put_Kind(LONG v) override { return set<IDDOutputClass>("Kind", kind, v); }
    HRESULT put_Flag(LONG* Index, VARIANT_BOOL v) override {
        return set_at<IDDOutputClass>("Flag", flags, Index, Bool{v}, 2);
    }
};

// Each Add stores a copy made by VariantCopyInd. A failed copy fails Add and appends nothing.
class ValueList final : public AppendList<IDDValueList, VARIANT*> {
public:
    using AppendList::AppendList;
};

// compute_with calls ComputeVarAttrs on this object.
class Variable final : public ItemObject<IDDVariable, KindVariable, &IDDDataModel::ComputeVarAttrs> {
public:
    // Creates its own class set and type, so get_Class and get_Type answer non-null objects before
    // the package writes anything.
    explicit Variable(Host& h);
    HostText help, label, constant_unit;
    // Starts valid until the package writes Validity.
    VARIANT_BOOL validity = VARIANT_TRUE;
    // Handling indexes 0 and 1 only; any other index fails with E_INVALIDARG.
    FlagSet<2> handling;  // HandlingFlag; an unset flag is false
    ComPtr<IDDVarClassSet> class_set;
    ComPtr<IDDVarType> type;
    ComPtr<IDDRefList> edit_actions;

    HRESULT put_Help(BSTR v) override { return set<IDDVariable>("Help", help, v); }
    HRESULT put_Label(BSTR v) override { return set<IDDVariable>("Label", label, v); }
    HRESULT put_ConstantUnit(BSTR v) override { return set<IDDVariable>("ConstantUnit", constant_unit, v); }
    HRESULT put_Validity(VARIANT_BOOL v) override { return set<IDDVariable>("Validity", validity, Bool{v}); }
    HRESULT put_Handling(LONG* Index, VARIANT_BOOL v) override {
        return set_at<IDDVariable>("Handling", handling, Index, Bool{v}, 2);
    }
    // There is no writer for Class: the package sets flags on the answered set object itself.
    HRESULT get_Class(IDDVarClassSet** out) override { return get<IDDVariable>("Class", class_set, out); }
    HRESULT get_Type(IDDVarType** out) override { return get<IDDVariable>("Type", type, out); }
    // Replaces the type made by the constructor. A null pointer leaves get_Type answering null.
    HRESULT putref_Type(IDDVarType* v) override { return set<IDDVariable>("Type", type, v); }
    HRESULT putref_EditActions(IDDRefList* v) override { return set<IDDVariable>("EditActions", edit_actions, v); }
    // The value comes from the host's value store by this item's reference name. It is copied out
    // fresh at each read, never kept here.
    HRESULT get_Value(VARIANT* out) override { return get<IDDVariable>("Value", host().value(name_view()), out); }
};

// ---------------------------------------------------------------------------------------
// Commands.

class DataItem final : public Simple<IDDDataItem> {
public:
    using Simple::Simple;
    LONG type = 0;
    ComPtr<IDDItemRef> reference;
    LONG mask = 0;
    VARIANT_BOOL is_info = VARIANT_FALSE, is_index = VARIANT_FALSE;
    Variant value;

    HRESULT put_Type(LONG* v) override { return set<IDDDataItem>("Type", type, v); }
    HRESULT putref_Reference(IDDItemRef** v) override { return set<IDDDataItem>("Reference", reference, v); }
    HRESULT put_Mask(LONG v) override { return set<IDDDataItem>("Mask", mask, v); }
    HRESULT put_IsInfo(VARIANT_BOOL v) override { return set<IDDDataItem>("IsInfo", is_info, Bool{v}); }
    HRESULT put_IsIndex(VARIANT_BOOL v) override { return set<IDDDataItem>("IsIndex", is_index, Bool{v}); }
    // The VARIANT arrives by value and is copied with VariantCopyInd, so a by-reference value
    // stores its target.
    HRESULT put_Value(VARIANT v) override { return set<IDDDataItem>("Value", value, v); }
};

// Positions follow the PositionList rule: (1, 0) inserts in front, and (0, 0) appends.
class DataItemList final : public PositionList<IDDDataItemList, IDDDataItem> {
public:
    using PositionList::PositionList;
};

class Transaction final : public Simple<IDDTransaction> {
public:
    using Simple::Simple;
    LONG number = 0;
    // There are two separate lists for the transaction's request and reply. They stay null until
    // the package writes them.
    ComPtr<IDDDataItemList> request, reply;

    HRESULT put_Number(LONG v) override { return set<IDDTransaction>("Number", number, v); }
    HRESULT putref_Request(IDDDataItemList* v) override { return set<IDDTransaction>("Request", request, v); }
    HRESULT get_Request(IDDDataItemList** out) override { return get<IDDTransaction>("Request", request, out); }
    HRESULT putref_Reply(IDDDataItemList* v) override { return set<IDDTransaction>("Reply", reply, v); }
    HRESULT get_Reply(IDDDataItemList** out) override { return get<IDDTransaction>("Reply", reply, out); }
};

// The list a Command's Transactions getter answers. Add appends the transaction and keeps a
// reference to it.
class TransactionList final : public AppendList<IDDTransactionList, IDDTransaction**> {
public:
    using AppendList::AppendList;
};

class ResponseCode final : public Simple<IDDResponseCode> {
public:
    using Simple::Simple;
    // code and type are each written directly by value.
    LONG code = 0, type = 0;
    HostText description, help;

    HRESULT put_Code(LONG v) override { return set<IDDResponseCode>("Code", code, v); }
    HRESULT put_Type(LONG v) override { return set<IDDResponseCode>("Type", type, v); }
    HRESULT put_Description(BSTR v) override { return set<IDDResponseCode>("Description", description, v); }
    HRESULT put_Help(BSTR v) override { return set<IDDResponseCode>("Help", help, v); }
};

class ResponseCodeList final : public AppendList<IDDResponseCodeList, IDDResponseCode**> {
public:
    using AppendList::AppendList;
};

// compute_with calls ComputeCmdAttrs on this object.
class Command final : public ItemObject<IDDVeduCommand, KindCommand, &IDDDataModel::ComputeCmdAttrs> {
public:
    explicit Command(Host& h);
    LONG number = 0, operation = 0;
    // There is no writer: the package fills the answered list through Add.
    ComPtr<IDDTransactionList> transactions;
    ComPtr<IDDResponseCodeList> response_codes;

    // Replaces the list rather than clearing it, so a caller still holding the earlier list keeps
    // its transactions unchanged.
    void before_compute() override;  // a new, empty transaction list
    HRESULT put_Number(LONG v) override { return set<IDDVeduCommand>("Number", number, v); }
    HRESULT put_Operation(LONG v) override { return set<IDDVeduCommand>("Operation", operation, v); }
    HRESULT get_Transactions(IDDTransactionList** out) override {
        return get<IDDVeduCommand>("Transactions", transactions, out);
    }
    HRESULT putref_ResponseCodes(IDDResponseCodeList* v) override {
        return set<IDDVeduCommand>("ResponseCodes", response_codes, v);
    }
    HRESULT get_ResponseCodes(IDDResponseCodeList** out) override {
        return get<IDDVeduCommand>("ResponseCodes", response_codes, out);
    }
};

// ---------------------------------------------------------------------------------------
// Menus and edit displays.

class MenuItem final : public Simple<IDDMenuItem> {
public:
    using Simple::Simple;
    ComPtr<IDDItemRef> reference;
    // Indexes 0 and 1 only, bounded by the count of 2 passed to set_at.
    FlagSet<2> qualifiers;  // MenuQualifier; an unset one is false

    // Takes a single pointer and stores it as it is. A null pointer stores a null reference.
    HRESULT putref_Reference(IDDItemRef* v) override { return set<IDDMenuItem>("Reference", reference, v); }
    HRESULT put_Qualifier(LONG* Index, VARIANT_BOOL v) override {
        return set_at<IDDMenuItem>("Qualifier", qualifiers, Index, Bool{v}, 2);
    }
};

class MenuItemList final : public PositionList<IDDMenuItemList, IDDMenuItem> {
public:
    using PositionList::PositionList;
};

// compute_with calls ComputeMenuAttrs on this object.
class Menu final : public ItemObject<IDDMenu, KindMenu, &IDDDataModel::ComputeMenuAttrs> {
public:
    using ItemObject::ItemObject;
    HostText label;
    ComPtr<IDDMenuItemList> items;

    HRESULT put_Label(BSTR v) override { return set<IDDMenu>("Label", label, v); }
    HRESULT putref_Items(IDDMenuItemList* v) override { return set<IDDMenu>("Items", items, v); }
    HRESULT get_Items(IDDMenuItemList** out) override { return get<IDDMenu>("Items", items, out); }
};

class EditDisplayItem final : public Simple<IDDEditDisplayItem> {
public:
    using Simple::Simple;
    ComPtr<IDDItemRef> reference;

    // Unlike MenuItem, the reference arrives through a double pointer, so a null outer pointer
    // fails with E_POINTER.
    HRESULT putref_Reference(IDDItemRef** v) override { return set<IDDEditDisplayItem>("Reference", reference, v); }
};

class EditDisplayItemList final : public PositionList<IDDEditDisplayItemList, IDDEditDisplayItem> {
public:
    using PositionList::PositionList;
};

class EditDisplay final : public ItemObject<IDDEditDisplay, KindEditDisplay, &IDDDataModel::ComputeEditDisplayAttrs> {
public:
    using ItemObject::ItemObject;
    HostText label;
    // Two separate lists, each written and read on its own.
    ComPtr<IDDEditDisplayItemList> edit_items, display_items;

    HRESULT put_Label(BSTR v) override { return set<IDDEditDisplay>("Label", label, v); }
    HRESULT putref_EditItems(IDDEditDisplayItemList* v) override {
        return set<IDDEditDisplay>("EditItems", edit_items, v);
    }
    HRESULT get_EditItems(IDDEditDisplayItemList** out) override {
        return get<IDDEditDisplay>("EditItems", edit_items, out);
    }
    HRESULT putref_DisplayItems(IDDEditDisplayItemList* v) override {
        return set<IDDEditDisplay>("DisplayItems", display_items, v);
    }
    HRESULT get_DisplayItems(IDDEditDisplayItemList** out) override {
        return get<IDDEditDisplay>("DisplayItems", display_items, out);
    }
};

// ---------------------------------------------------------------------------------------
// Relations.

class RelationItemList final : public AppendList<IDDRelationItemList, IDDItemRef**> {
public:
    using AppendList::AppendList;
};

// compute_with calls ComputeRefreshSpecifier on this object.
class RefreshRelation final
    : public ItemObject<IDDRefreshRelation, KindRefreshRelation, &IDDDataModel::ComputeRefreshSpecifier> {
public:
    using ItemObject::ItemObject;
    ComPtr<IDDRelationItemList> refresh_items, trigger_items;

    HRESULT putref_RefreshItems(IDDRelationItemList* v) override {
        return set<IDDRefreshRelation>("RefreshItems", refresh_items, v);
    }
    HRESULT get_RefreshItems(IDDRelationItemList** out) override {
        return get<IDDRefreshRelation>("RefreshItems", refresh_items, out);
    }
    HRESULT putref_TriggerItems(IDDRelationItemList* v) override {
        return set<IDDRefreshRelation>("TriggerItems", trigger_items, v);
    }
    HRESULT get_TriggerItems(IDDRelationItemList** out) override {
        return get<IDDRefreshRelation>("TriggerItems", trigger_items, out);
    }
};

// compute_with calls ComputeUnitSpecifier on this object.
class UnitRelation final : public ItemObject<IDDUnitRelation, KindUnitRelation, &IDDDataModel::ComputeUnitSpecifier> {
public:
    using ItemObject::ItemObject;
    ComPtr<IDDItemRef> unit;
    ComPtr<IDDRelationItemList> items;

    // Read through the double pointer, so a null outer pointer fails with E_POINTER.
    HRESULT putref_Unit(IDDItemRef** v) override { return set<IDDUnitRelation>("Unit", unit, v); }
    HRESULT putref_Items(IDDRelationItemList* v) override { return set<IDDUnitRelation>("Items", items, v); }
    HRESULT get_Items(IDDRelationItemList** out) override { return get<IDDUnitRelation>("Items", items, out); }
};

class WriteAsOneItem final : public Simple<IDDWriteAsOneItem> {
public:
    using Simple::Simple;
    ComPtr<IDDItemRef> reference;

    HRESULT putref_Reference(IDDItemRef** v) override { return set<IDDWriteAsOneItem>("Reference", reference, v); }
};

class WriteAsOneItemList final : public PositionList<IDDWriteAsOneItemList, IDDWriteAsOneItem> {
public:
    using PositionList::PositionList;
};

// compute_with calls ComputeWriteAsOneSpecifier on this object.
class WriteAsOneRelation final
    : public ItemObject<IDDWriteAsOneRelation, KindWriteAsOneRelation, &IDDDataModel::ComputeWriteAsOneSpecifier> {
public:
    using ItemObject::ItemObject;
    ComPtr<IDDWriteAsOneItemList> items;

    HRESULT putref_Items(IDDWriteAsOneItemList* v) override { return set<IDDWriteAsOneRelation>("Items", items, v); }
    HRESULT get_Items(IDDWriteAsOneItemList** out) override { return get<IDDWriteAsOneRelation>("Items", items, out); }
};

// ---------------------------------------------------------------------------------------
// Arrays and collections.

class ArrayElement final : public Simple<IDDArrayElement> {
public:
    using Simple::Simple;
    // The index Kernel::GetArrayElement compares with its integer key. It is not the element's
    // position in the list.
    SHORT index = 0;
    ComPtr<IDDItemRef> reference;
    HostText description, help;

    HRESULT put_Index(SHORT v) override { return set<IDDArrayElement>("Index", index, v); }
    HRESULT get_Index(SHORT* out) override { return get<IDDArrayElement>("Index", index, out); }
    HRESULT putref_Reference(IDDItemRef* v) override { return set<IDDArrayElement>("Reference", reference, v); }
    HRESULT put_Description(BSTR v) override { return set<IDDArrayElement>("Description", description, v); }
    HRESULT put_Help(BSTR v) override { return set<IDDArrayElement>("Help", help, v); }
};

class ArrayElementList final : public PositionList<IDDArrayElementList, IDDArrayElement> {
public:
    using PositionList::PositionList;

    // The count is taken at each call and passed to get as a temporary value.
    HRESULT get_Count(LONG* out) override { return get<IDDArrayElementList>("Count", LONG(entries.size()), out); }
    HRESULT get_Element(LONG Position, IDDArrayElement** out) override;
};

// compute_with calls ComputeArrayAttrs on this object.
class Array final : public ItemObject<IDDArray, KindArray, &IDDDataModel::ComputeArrayAttrs> {
public:
    // Holds an empty element list until a build installs its own.
    explicit Array(Host& h);
    HostText label;
    ComPtr<IDDArrayElementList> elements;

    HRESULT put_Label(BSTR v) override { return set<IDDArray>("Label", label, v); }
    // Replaces the empty list made by the constructor. A null pointer makes GetArrayElement answer
    // null.
    HRESULT putref_Elements(IDDArrayElementList* v) override { return set<IDDArray>("Elements", elements, v); }
    HRESULT get_Elements(IDDArrayElementList** out) override { return get<IDDArray>("Elements", elements, out); }
};

class Member final : public Simple<IDDMember> {
public:
    using Simple::Simple;
    // Kernel::GetCollectionMember compares name with the wanted name exactly, code unit by code
    // unit.
    HostText name, description, help;
    ComPtr<IDDItemRef> reference;

    HRESULT put_Name(BSTR v) override { return set<IDDMember>("Name", name, v); }
    HRESULT putref_Reference(IDDItemRef* v) override { return set<IDDMember>("Reference", reference, v); }
    HRESULT put_Description(BSTR v) override { return set<IDDMember>("Description", description, v); }
    HRESULT put_Help(BSTR v) override { return set<IDDMember>("Help", help, v); }
};

class MemberList final : public AppendList<IDDMemberList, IDDMember**> {
public:
    using AppendList::AppendList;
};

// compute_with calls ComputeCollectionAttrs on this object.
class Collection final : public ItemObject<IDDItemCollection, KindCollection, &IDDDataModel::ComputeCollectionAttrs> {
public:
    using ItemObject::ItemObject;
    HostText label;
    ComPtr<IDDMemberList> members;

    HRESULT put_Label(BSTR v) override { return set<IDDItemCollection>("Label", label, v); }
    // Members stays null until written, and GetCollectionMember answers null while it is.
    HRESULT putref_Members(IDDMemberList* v) override { return set<IDDItemCollection>("Members", members, v); }
    HRESULT get_Members(IDDMemberList** out) override { return get<IDDItemCollection>("Members", members, out); }
};

// ---------------------------------------------------------------------------------------
// Methods.

class Method final : public ItemObject<IDDMethod, KindMethod, &IDDDataModel::ComputeMethodAttrs> {
public:
    using ItemObject::ItemObject;
    HostText label, help;

    HRESULT put_Label(BSTR v) override { return set<IDDMethod>("Label", label, v); }
    HRESULT put_Help(BSTR v) override { return set<IDDMethod>("Help", help, v); }
};

// ---------------------------------------------------------------------------------------
// Kernel and component model.

class Kernel final : public Simple<IKernel> {
public:
    using Simple::Simple;

    // Each getter here answers null with S_OK for a name with no item of that class, and never
    // fails for it.
    HRESULT GetVariable(IDDItemRef** Ref, IDDVariable** out) override {
        return lookup<Variable>("GetVariable", Ref, out);
    }
    HRESULT GetArray(IDDItemRef** Ref, IDDArray** out) override { return lookup<Array>("GetArray", Ref, out); }
    HRESULT GetArrayElement(IDDArray** array, VARIANT* Index, IDDItem** out) override;
    HRESULT GetCollection(IDDItemRef** Ref, IDDItemCollection** out) override {
        return lookup<Collection>("GetCollection", Ref, out);
    }
    HRESULT GetCollectionMember(IDDItemCollection** collection, VARIANT* MemberName, IDDItem** out) override;
    HRESULT GetMethod(IDDItemRef** Ref, IDDMethod** out) override { return lookup<Method>("GetMethod", Ref, out); }

private:
    // The registered item of that class, computed now; null for a name the host lacks.
    template <class T, class I>
    HRESULT lookup(const char* member, IDDItemRef** ref, I** out) {
        if (HRESULT hr = enter<IKernel>(member, ref); FAILED(hr)) return hr;
        if (!ref || !out) return E_POINTER;
        *out = nullptr;
        // item_as matches the exact class, so a name registered as another kind answers null
        // rather than an error.
        T* item = item_as<T>(host().resolve(*ref));
        if (!item) return S_OK;
        // The item is computed before it is answered. A failed computation is returned with *out
        // left null.
        if (HRESULT hr = host().compute(*item, true); FAILED(hr)) return hr;
        *out = item;
        // The reference added here belongs to the caller through *out.
        item->AddRef();
        return S_OK;
    }
    // The registered item a reference names, as IDDItem; null when none.
    HRESULT answer(IDDItemRef* reference, IDDItem** out);
};

// Its getters answer the host's single item list, error log and builtins, each with a reference
// added.
class ComponentModel final : public Simple<IComponentModel> {
public:
    using Simple::Simple;

    HRESULT get_Items(IDDItemList** out) override;
    HRESULT get_ErrorLog(IDDErrorLog** out) override;
    HRESULT GetBuiltins(IDDItem** Obj, BSTR* Name, IDDBuiltins** out) override;
};

}  // namespace refhost
