// Small fakes of the host objects that the shell calls, recording every call in one journal,
// with one chosen call made to fail.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "host/all.h"
#include "platform/registry.h"

namespace fake {

// What Journal::call answers for the chosen call, with error info whose source is "FakeHost".
inline constexpr HRESULT kFailure = hresult(0x8004ABCD);

std::string narrow(std::u16string_view text);
// A null BSTR prints as "<null>"; otherwise the length comes from SysStringLen, not from the first
// NUL.
inline std::string narrow(BSTR text) { return text ? narrow(std::u16string_view(text, SysStringLen(text))) : "<null>"; }

// Every call that the package makes on a fake, one line each ("ItemList.Add(root_menu)").
struct Journal {
    // One entry per journaled call in call order, as "member(args)"; calls made to fail are listed
    // too.
    std::vector<std::string> lines;
    std::string fail_member;  // calls of this member, as "ItemList.Add", count toward fail_at
    std::size_t fail_at = 0;  // 1-based; 0: nothing fails
    // Calls that count toward fail_at since the last fail(); only call() raises it.
    std::size_t counted = 0;

    // Records the call; answers kFailure for the chosen one.
    HRESULT call(std::string_view member, std::string_view args = {});
    // Number of lines beginning with prefix; "Create(" counts creations, for example.
    std::size_t count(std::string_view prefix) const;
    // Restarts the count, so nth counts from here; lines already logged stay. fail("", 3) makes
    // the third call of any member fail.
    void fail(std::string_view member, std::size_t nth) {
        fail_member = member;
        fail_at = nth;
        counted = 0;
    }
};
// One journal for the whole program, shared by every fake and factory; its lines and failure
// settings carry over until something resets them.
inline Journal journal;

class ItemRef final : public ComObject<IDDItemRef> {
public:
    // The DDItemRef factory makes refs this way: empty name and kind -1 until Init sets them.
    ItemRef() = default;
    // Used by tests and add_abort_method to make a named ref without a journal line.
    ItemRef(std::u16string_view name, LONG kind) : name_(name), kind_(kind) {}
    HRESULT Init(BSTR* Name, LONG* Kind) override;
    HRESULT get_Kind(LONG* out) override;
    HRESULT get_Name(BSTR* out) override;
    // The UTF-16 name that ItemList::Item compares and the journal prints.
    const std::u16string& name() const { return name_; }
    LONG kind() const { return kind_; }

private:
    std::u16string name_;
    LONG kind_ = -1;
};

// Thirteen class flags that only put_Flag writes.
class ClassSet final : public ComObject<IDDVarClassSet> {
public:
    HRESULT put_Flag(LONG* Index, VARIANT_BOOL value) override;
    // Indices 0 to 12; zero is VARIANT_FALSE, so every flag starts false.
    std::array<VARIANT_BOOL, 13> flags{};
};

// An item object of any kind and its generic entry in one.
class Item final : public ComObject<IDDVariable, IDDVeduCommand, IDDMenu, IDDEditDisplay, IDDMethod,
                                    IDDRefreshRelation, IDDUnitRelation, IDDWriteAsOneRelation, IDDArray,
                                    IDDItemCollection, IDDItem> {
public:
    // cls comes from the factory and becomes the prefix of most of this item's journal lines.
    explicit Item(std::string cls) : cls_(std::move(cls)) {}

    const std::string& cls() const { return cls_; }
    // Casts ref_ back to the fake ItemRef; null until putref_ItemRef.
    ItemRef* ref() const { return static_cast<ItemRef*>(ref_.get()); }
    // The item's text for the journal: its ref's narrowed name, or "<no ref>" before a ref is set.
    std::string name() const { return ref_ ? narrow(ref()->name()) : "<no ref>"; }
    // Two handling flags, written by put_Handling and starting false.
    std::array<VARIANT_BOOL, 2> handling{};
    // Each item owns its own class set, made along with the item.
    ComPtr<ClassSet> class_set = make_com<ClassSet>();

    // Registration.
    HRESULT putref_ItemRef(IDDItemRef** Ref) override;
    // Journaled, then answers this same object as IDDItem.
    HRESULT get_Item(IDDItem** out) override;
    // Generic entry.
    HRESULT get_ItemRef(IDDItemRef** out) override;
    // The inline entry getters answer the matching interface of this same object without a journal
    // line, so any item can be read as any kind.
    HRESULT get_Variable(IDDVariable** out) override { return as(out); }
    HRESULT get_Command(IDDVeduCommand** out) override { return as(out); }
    HRESULT get_Menu(IDDMenu** out) override { return as(out); }
    HRESULT get_EditDisplay(IDDEditDisplay** out) override { return as(out); }
    HRESULT get_Method(IDDMethod** out) override;
    HRESULT get_RefreshRelation(IDDRefreshRelation** out) override { return as(out); }
    HRESULT get_UnitRelation(IDDUnitRelation** out) override { return as(out); }
    HRESULT get_WriteAsOneRelation(IDDWriteAsOneRelation** out) override { return as(out); }
    HRESULT get_Array(IDDArray** out) override { return as(out); }
    HRESULT get_Collection(IDDItemCollection** out) override { return as(out); }
    // Variable flags.
    HRESULT put_Handling(LONG* Index, VARIANT_BOOL value) override;
    HRESULT get_Class(IDDVarClassSet** out) override;
    // Attributes: labels are kept, the rest is not needed here.
    HRESULT put_Label(BSTR value) override;
    // The narrowed text of the last put_Label call.
    std::string label;

    // Each member from here on answers E_NOTIMPL without a journal line, so such a call shows in
    // the result but never in lines.
    HRESULT put_Help(BSTR) override { return E_NOTIMPL; }
    HRESULT put_ConstantUnit(BSTR) override { return E_NOTIMPL; }
    HRESULT put_Validity(VARIANT_BOOL) override { return E_NOTIMPL; }
    HRESULT get_Type(IDDVarType**) override { return E_NOTIMPL; }
    HRESULT putref_Type(IDDVarType*) override { return E_NOTIMPL; }
    HRESULT putref_EditActions(IDDRefList*) override { return E_NOTIMPL; }
    HRESULT get_Value(VARIANT*) override { return E_NOTIMPL; }
    HRESULT put_Number(LONG) override { return E_NOTIMPL; }
    HRESULT put_Operation(LONG) override { return E_NOTIMPL; }
    HRESULT get_Transactions(IDDTransactionList**) override { return E_NOTIMPL; }
    HRESULT putref_ResponseCodes(IDDResponseCodeList*) override { return E_NOTIMPL; }
    HRESULT get_ResponseCodes(IDDResponseCodeList**) override { return E_NOTIMPL; }
    HRESULT putref_Items(IDDMenuItemList*) override { return E_NOTIMPL; }
    HRESULT get_Items(IDDMenuItemList**) override { return E_NOTIMPL; }
    HRESULT putref_EditItems(IDDEditDisplayItemList*) override { return E_NOTIMPL; }
    HRESULT get_EditItems(IDDEditDisplayItemList**) override { return E_NOTIMPL; }
    HRESULT putref_DisplayItems(IDDEditDisplayItemList*) override { return E_NOTIMPL; }
    HRESULT get_DisplayItems(IDDEditDisplayItemList**) override { return E_NOTIMPL; }
    HRESULT putref_RefreshItems(IDDRelationItemList*) override { return E_NOTIMPL; }
    HRESULT get_RefreshItems(IDDRelationItemList**) override { return E_NOTIMPL; }
    HRESULT putref_TriggerItems(IDDRelationItemList*) override { return E_NOTIMPL; }
    HRESULT get_TriggerItems(IDDRelationItemList**) override { return E_NOTIMPL; }
    HRESULT putref_Unit(IDDItemRef**) override { return E_NOTIMPL; }
    HRESULT putref_Items(IDDRelationItemList*) override { return E_NOTIMPL; }
    HRESULT get_Items(IDDRelationItemList**) override { return E_NOTIMPL; }
    HRESULT putref_Items(IDDWriteAsOneItemList*) override { return E_NOTIMPL; }
    HRESULT get_Items(IDDWriteAsOneItemList**) override { return E_NOTIMPL; }
    HRESULT putref_Elements(IDDArrayElementList*) override { return E_NOTIMPL; }
    HRESULT get_Elements(IDDArrayElementList**) override { return E_NOTIMPL; }
    HRESULT putref_Members(IDDMemberList*) override { return E_NOTIMPL; }
    HRESULT get_Members(IDDMemberList**) override { return E_NOTIMPL; }

private:
    // QueryInterface on this object with the interface's iid; the one object serves every
    // interface in its base list.
    template <class I>
    HRESULT as(I** out) {
        return QueryInterface(I::iid, reinterpret_cast<void**>(out));
    }
    std::string cls_;
    // Set only by putref_ItemRef.
    ComPtr<IDDItemRef> ref_;
};

// Holds the items the package adds and finds them by their ref name.
class ItemList final : public ComObject<IDDItemList> {
public:
    // The entry must be a fake::Item.
    HRESULT Add(IDDItem** Item) override;
    HRESULT Item(IDDItemRef** Ref, IDDItem** out) override;  // by name; S_OK and null when none
    // Kept in Add order, which decides which match Item returns first.
    std::vector<ComPtr<fake::Item>> items;
};

class RefList final : public ComObject<IDDRefList> {
public:
    // name is the prefix of this list's journal lines, as "<name>.Add".
    explicit RefList(std::string name) : name_(std::move(name)) {}
    HRESULT Add(IDDItemRef** Ref, LONG* Before, LONG* After) override;
    // Refs in the order added; Before and After leave that order as it is.
    std::vector<ComPtr<ItemRef>> refs;

private:
    std::string name_;
};

// Answers only the abort flag and the abort method collection; each other member answers E_NOTIMPL
// without a journal line.
class Builtins final : public ComObject<IDDBuiltins> {
public:
    Builtins();
    // Set by tests; get_Aborted returns it as it stands.
    VARIANT_BOOL aborted = VARIANT_FALSE;
    // Created in the constructor; get_AbortMethods hands out this same collection.
    ComPtr<ICollection> abort_methods;
    void add_abort_method(std::u16string_view name);

    HRESULT get_Aborted(VARIANT_BOOL* out) override;
    HRESULT get_AbortMethods(ICollection** out) override;

    HRESULT SetDeviceStatusAction(BYTE, LONG) override { return E_NOTIMPL; }
    HRESULT SetAllResponseCodesAction(LONG) override { return E_NOTIMPL; }
    HRESULT SetXmtrDeviceStatusAction(BYTE, LONG) override { return E_NOTIMPL; }
    HRESULT SetXmtrAllResponseCodesAction(LONG) override { return E_NOTIMPL; }
    HRESULT Acknowledge(BSTR, VARIANT*, LONG*) override { return E_NOTIMPL; }
    HRESULT AddAbortMethod(BSTR, VARIANT_BOOL*) override { return E_NOTIMPL; }
    HRESULT AssignInt(BSTR, SHORT, VARIANT_BOOL*) override { return E_NOTIMPL; }
    HRESULT AssignVar(BSTR, BSTR, VARIANT_BOOL*) override { return E_NOTIMPL; }
    HRESULT DisplayResponseStatus(LONG, SHORT) override { return E_NOTIMPL; }
    HRESULT GetDevVarValue(BSTR, VARIANT*, BSTR, LONG*) override { return E_NOTIMPL; }
    HRESULT GetMoreStatus(IDDStringBuffer**, IDDStringBuffer**, LONG*) override { return E_NOTIMPL; }
    HRESULT PutMessage(BSTR, VARIANT*) override { return E_NOTIMPL; }
    HRESULT SelectFromList(BSTR, VARIANT*, BSTR, LONG*) override { return E_NOTIMPL; }
    HRESULT Send(LONG, IDDStringBuffer**, LONG*) override { return E_NOTIMPL; }
    HRESULT VarId(BSTR, SHORT*) override { return E_NOTIMPL; }
    HRESULT GetLocalizedString(BSTR, BSTR*) override { return E_NOTIMPL; }
    HRESULT SetLocals(ICollection**) override { return E_NOTIMPL; }
    HRESULT Delay(LONG, BSTR, VARIANT*) override { return E_NOTIMPL; }
    HRESULT RemoveAbortMethod(BSTR, VARIANT_BOOL*) override { return E_NOTIMPL; }
    HRESULT GetLocalVarValue(BSTR, VARIANT*, VARIANT*, LONG*) override { return E_NOTIMPL; }
    HRESULT SendCommand(LONG, LONG*) override { return E_NOTIMPL; }
    HRESULT DisplayXmtrStatus(BSTR, SHORT) override { return E_NOTIMPL; }
    HRESULT ProcessAbort() override { return E_NOTIMPL; }
    HRESULT IAssign(BSTR, SHORT, VARIANT_BOOL*) override { return E_NOTIMPL; }
    HRESULT AssignFloat(BSTR, FLOAT, VARIANT_BOOL*) override { return E_NOTIMPL; }
    HRESULT FAssign(BSTR, FLOAT, VARIANT_BOOL*) override { return E_NOTIMPL; }
    HRESULT IVarValue(BSTR, SHORT*) override { return E_NOTIMPL; }
    HRESULT IntValue(BSTR, SHORT*) override { return E_NOTIMPL; }
    HRESULT FVarValue(BSTR, DOUBLE*) override { return E_NOTIMPL; }
    HRESULT NaNValue(FLOAT*) override { return E_NOTIMPL; }
};

// Hands out its one item list and one Builtins; the error log answers E_NOTIMPL.
class ComponentModel final : public ComObject<IComponentModel> {
public:
    HRESULT get_Items(IDDItemList** out) override;
    HRESULT get_ErrorLog(IDDErrorLog**) override { return E_NOTIMPL; }
    HRESULT GetBuiltins(IDDItem** Obj, BSTR* Name, IDDBuiltins** out) override;
    // The list get_Items hands out, so items added through it land in items->items.
    ComPtr<ItemList> items = make_com<ItemList>();
    // The one Builtins that every GetBuiltins call answers.
    ComPtr<Builtins> builtins = make_com<Builtins>();
};

// Only GetMethod is journaled, and it never yields a method; the other lookups answer E_NOTIMPL.
class Kernel final : public ComObject<IKernel> {
public:
    HRESULT GetVariable(IDDItemRef**, IDDVariable**) override { return E_NOTIMPL; }
    HRESULT GetArray(IDDItemRef**, IDDArray**) override { return E_NOTIMPL; }
    HRESULT GetArrayElement(IDDArray**, VARIANT*, IDDItem**) override { return E_NOTIMPL; }
    HRESULT GetCollection(IDDItemRef**, IDDItemCollection**) override { return E_NOTIMPL; }
    HRESULT GetCollectionMember(IDDItemCollection**, VARIANT*, IDDItem**) override { return E_NOTIMPL; }
    HRESULT GetMethod(IDDItemRef** Ref, IDDMethod** out) override;
};

// Class factories for DDItemRef and the ten item classes, registered while it lives.
class Classes {
public:
    // Registers one class factory per CLSID listed in the constructor.
    Classes();
    ~Classes();
    // Not copyable, since a copy would revoke the same cookies a second time.
    Classes(const Classes&) = delete;
    Classes& operator=(const Classes&) = delete;

private:
    // Registration cookies in registration order, each revoked by the destructor.
    std::vector<DWORD> cookies_;
};

}  // namespace fake
