#pragma once

#include <string>

#include "masterdata/quest/eQuestCategory.h"
#include "server/access/eQuestStateType.h"

// The page type a quest category is shown on.
class cQuestCategoryExpand {
 public:
  static eQuestStateType GetStateType(eQuestCategory category);
};

// Each quest page type's screen template and page level.
class cQuestStateTypeExpand {
 public:
  // The enumerator's name ("Entrance", "Story", ...); empty for a value outside the enumeration.
  static std::string GetName(eQuestStateType type);
  // For EventPortal the template lies in the event's own folder, named by the event of the tag;
  // an event resource id that is not a plain name is refused (empty path, logged).
  static std::string GetPrefabPath(eQuestStateType type, const std::string& option);
  // The template of the portal page of one event resource id; empty and logged when refused.
  static std::string GetEventPortalPrefabPath(const std::string& resourceId);
  static int GetHierarchy(eQuestStateType type);
  // Only letters, digits and underscores: such an id can never leave its folder.
  static bool IsPlainResourceId(const std::string& resourceId);
};
