/*
 * Forwards story row queries to whichever callbacks InstallLookup stored last; an unset callback
 * gives a null row or an empty list, where calling it would throw std::bad_function_call.
 */
#include "masterdata/story/StoryDataBase.h"

#include "engine/core/StaticReset.h"

StoryDataBase::Lookup& StoryDataBase::Installed() { return engine::ResettableStatic<Lookup>(); }

void StoryDataBase::InstallLookup(Lookup lookup) { Installed() = std::move(lookup); }

const StoryData* StoryDataBase::FindStory(int id, StoryCategory category) {
  const auto& find = Installed().findStory;
  return find ? find(id, category) : nullptr;
}

std::vector<const UnitStoryData*> StoryDataBase::GetUnitCardStory(int cardId) {
  const auto& rows = Installed().unitCardStory;
  return rows ? rows(cardId) : std::vector<const UnitStoryData*>{};
}
