// The catalogue bodies of the Init members: each registers every item of its kind with the
// host, in catalogue order. Per item: a new item object and a new item reference, the
// reference initialised with the name and kind, appended to the command list (commands) or
// to the relation list (unit and refresh relations), set as the item's own reference, and
// the item's generic entry added to the component model's item list. The first failure ends
// the body; what was registered before stays.
#pragma once

#include <string_view>

#include "host/IComponentModel.h"
#include "host/IDDRefList.h"

namespace catalogue {

void DefineVariables(ComPtr<IComponentModel> ComponentModel, ComPtr<IDDRefList> CommandList,
                     ComPtr<IDDRefList> RelationList);
void RegisterVariable(ComPtr<IComponentModel> ComponentModel, std::u16string_view Name);
void DefineCommands(ComPtr<IComponentModel> ComponentModel, ComPtr<IDDRefList> CommandList,
                    ComPtr<IDDRefList> RelationList);
void DefineMenus(ComPtr<IComponentModel> ComponentModel, ComPtr<IDDRefList> CommandList,
                 ComPtr<IDDRefList> RelationList);
void DefineEditDisplays(ComPtr<IComponentModel> ComponentModel, ComPtr<IDDRefList> CommandList,
                        ComPtr<IDDRefList> RelationList);
void DefineMethods(ComPtr<IComponentModel> ComponentModel, ComPtr<IDDRefList> CommandList,
                   ComPtr<IDDRefList> RelationList);
// Unit relations, then refresh relations (both onto the relation list), then write-as-one
// relations (onto no list).
void DefineRelations(ComPtr<IComponentModel> ComponentModel, ComPtr<IDDRefList> CommandList,
                     ComPtr<IDDRefList> RelationList);
void DefineArrays(ComPtr<IComponentModel> ComponentModel, ComPtr<IDDRefList> CommandList,
                  ComPtr<IDDRefList> RelationList);
void DefineCollections(ComPtr<IComponentModel> ComponentModel, ComPtr<IDDRefList> CommandList,
                       ComPtr<IDDRefList> RelationList);

}  // namespace catalogue
