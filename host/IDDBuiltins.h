// The builtins of one method run. Prompts are texts by value; VarIds is the 16-bit
// integer 0 or a by-reference array of 32-bit variable identifiers.
#pragma once

#include "host/forward.h"
#include "platform/collection.h"

struct IDDBuiltins : IDispatch {
    static constexpr IID iid = make_guid("BA01ACBB-8D09-4F20-A46D-AC142EED36E7");
    virtual HRESULT get_Aborted(VARIANT_BOOL* out) = 0;       // true once the run is to be aborted
    virtual HRESULT get_AbortMethods(ICollection** out) = 0;  // IDDItemRef entries (VT_DISPATCH), in registration order
    virtual HRESULT SetDeviceStatusAction(BYTE Mask, LONG Action) = 0;
    virtual HRESULT SetAllResponseCodesAction(LONG Action) = 0;
    virtual HRESULT SetXmtrDeviceStatusAction(BYTE Mask, LONG Action) = 0;
    virtual HRESULT SetXmtrAllResponseCodesAction(LONG Action) = 0;
    virtual HRESULT Acknowledge(BSTR Prompt, VARIANT* VarIds, LONG* out) = 0;
    virtual HRESULT AddAbortMethod(BSTR MethodName, VARIANT_BOOL* out) = 0;
    virtual HRESULT AssignInt(BSTR VariableName, SHORT Value, VARIANT_BOOL* out) = 0;
    virtual HRESULT AssignVar(BSTR Destination, BSTR Source, VARIANT_BOOL* out) = 0;
    virtual HRESULT DisplayResponseStatus(LONG CommandNumber, SHORT ResponseCode) = 0;
    virtual HRESULT GetDevVarValue(BSTR Prompt, VARIANT* VarIds, BSTR VariableName, LONG* out) = 0;
    virtual HRESULT GetMoreStatus(IDDStringBuffer** Status, IDDStringBuffer** MoreData, LONG* out) = 0;
    virtual HRESULT PutMessage(BSTR Message, VARIANT* VarIds) = 0;
    virtual HRESULT SelectFromList(BSTR Prompt, VARIANT* VarIds, BSTR Options,
                                   LONG* out) = 0;  // zero-based index chosen
    virtual HRESULT Send(LONG CommandNumber, IDDStringBuffer** Status,
                         LONG* out) = 0;  // byte 0 of Status: the response code
    virtual HRESULT VarId(BSTR VariableName, SHORT* out) = 0;
    virtual HRESULT GetLocalizedString(BSTR Text, BSTR* out) = 0;
    virtual HRESULT SetLocals(ICollection** Locals) = 0;
    virtual HRESULT Delay(LONG Seconds, BSTR Prompt, VARIANT* VarIds) = 0;
    virtual HRESULT RemoveAbortMethod(BSTR MethodName, VARIANT_BOOL* out) = 0;
    virtual HRESULT GetLocalVarValue(BSTR Prompt, VARIANT* VarIds, VARIANT* Value,
                                     LONG* out) = 0;  // Value: a by-reference VARIANT to the local
    virtual HRESULT SendCommand(LONG CommandNumber, LONG* out) = 0;
    virtual HRESULT DisplayXmtrStatus(BSTR VariableName, SHORT BitValue) = 0;
    virtual HRESULT ProcessAbort() = 0;  // marks the run aborted
    virtual HRESULT IAssign(BSTR VariableName, SHORT Value, VARIANT_BOOL* out) = 0;
    virtual HRESULT AssignFloat(BSTR VariableName, FLOAT Value, VARIANT_BOOL* out) = 0;
    virtual HRESULT FAssign(BSTR VariableName, FLOAT Value, VARIANT_BOOL* out) = 0;
    virtual HRESULT IVarValue(BSTR VariableName, SHORT* out) = 0;
    virtual HRESULT IntValue(BSTR VariableName, SHORT* out) = 0;
    virtual HRESULT FVarValue(BSTR VariableName, DOUBLE* out) = 0;
    virtual HRESULT NaNValue(FLOAT* out) = 0;

protected:
    ~IDDBuiltins() = default;
};
