#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/tasks/Routine.h"
#include "ui/icons/data/eIconType.h"

class CharacterDataBase;
class cIconKeysData;
class SummonIcon;

// Per icon type: its screen template, whether it shows a unit, the path suffixes of its images,
// and the creation of its view.
class cIconTypeExpand {
 public:
  // "" for None and any value outside the enumeration.
  static std::string GetPrefabName(eIconType type);
  static bool IsUnit(eIconType type);

  static std::string GetSuffix(eIconType type);
  static std::string GetSuffix(eIconType type, const CharacterDataBase* unitData);
  static std::string GetFaceSuffix(eIconType type);

  // The view made from the template in the loader's stock, set up with the key; none (logged)
  // when the template is not in the stock or carries no view.
  static engine::Ref<SummonIcon> CreateIconFromCache(eIconType type, std::shared_ptr<cIconKeysData> keyData,
                                                     const std::function<void(engine::Ref<SummonIcon>)>& onSetup);
  // Loads the template; with a callback the view is made, set up and handed over on arrival.
  static engine::RoutineHandle CreateIcon(eIconType type, std::shared_ptr<cIconKeysData> keyData,
                                                     std::function<void(engine::Ref<SummonIcon>)> callback);
};
