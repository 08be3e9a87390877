// Codes that pass through the host interfaces.
#pragma once

#include "platform/com.h"

// IDDItemRef.Kind
enum ItemKind : LONG {
    // IKernel's getters name the kind each expects: 0 for a variable, 4 for a method, 8 for an
    // array and 9 for a collection.
    KindVariable = 0,
    KindCommand = 1,
    KindMenu = 2,
    KindEditDisplay = 3,
    KindMethod = 4,
    KindRefreshRelation = 5,
    KindUnitRelation = 6,
    KindWriteAsOneRelation = 7,
    KindArray = 8,
    KindCollection = 9,
};
// Is one more than the highest ItemKind, so a table indexed by kind needs ten slots, and this must
// grow if the enum does.
constexpr LONG kItemKindCount = 10;

// IDDVarType.Kind
enum VarTypeCode : LONG {
    // The codes are not contiguous: 1, 2, 9 and 10 have no name here, so a switch cannot assume a
    // dense range.
    TypeFloat = 0,
    TypeUnsigned = 3,
    TypeEnumerated = 4,
    TypeBitEnumerated = 5,
    TypeIndex = 6,
    TypeAscii = 7,
    TypePackedAscii = 8,
    TypeDate = 11,
};

// IDDVariable.Handling index
enum HandlingFlag : LONG {
    // These are index values for IDDVariable::put_Handling, and each one is turned on or off by
    // its VARIANT_BOOL.
    HandlingWrite = 0,
    HandlingRead = 1,
};

// IDDVeduCommand.Operation
enum CommandOperation : LONG {
    OperationRead = 0,
    OperationWrite = 1,
    OperationCommand = 2,
};

// IDDResponseCode.Type
enum ResponseCodeType : LONG {
    // Runs from success through two warnings to errors, so every code from 3 up is an error.
    ResponseSuccess = 0,
    ResponseDataEntryWarning = 1,
    ResponseMiscWarning = 2,
    ResponseDataEntryError = 3,
    ResponseModeError = 4,
    ResponseProcessError = 5,
    ResponseMiscError = 6,
};

// IDDDataItem.Type
enum DataItemType : LONG {
    DataItemConstant = 0,
    DataItemReference = 1,
};

// IDDMenuItem.Qualifier index
enum MenuQualifier : LONG {
    // Is the index for IDDMenuItem::put_Qualifier; a new menu item starts with both qualifiers
    // false.
    QualifierDisplayValue = 0,
    QualifierReadOnly = 1,
};
