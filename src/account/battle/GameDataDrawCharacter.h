#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "account/battle/UnitDrawSizeOption.h"
#include "account/units/CharacterDataBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Routine.h"

// The unit data factory's side for small animated figures on screens: loads a unit's or an
// enemy's figure into a UI parent and sets its scale, sort orders and tint from the unit data.
class GameDataDrawCharacter {
 public:
  using Callback = std::function<void(engine::Ref<engine::GameObject>)>;

  // The figure of data's art set and figure outfit in the Wait state, set up and parented under
  // objectParent (keeping its local placement); callback only when it arrives.
  static engine::RoutineHandle LoadUnitSDAsyncToUI(std::shared_ptr<const CharacterDataBase> data,
                                                   engine::Ref<engine::Transform> objectParent, Callback callback);
  // playerIndex is a unit card id: the player's first unit of that card, else the card at its
  // base state. Scaled to 20, or 20 x the option's scale of the unit's draw size, facing left.
  static engine::RoutineHandle LoadPlayerUnitSDAsyncToUI(int playerIndex, engine::Ref<engine::Transform> objectParent,
                                                         int orderInLayer, Callback callback,
                                                         std::optional<UnitDrawSizeOption> drawSizeOption = std::nullopt);
  // The enemy at status revision 100, scaled to 20, facing left.
  static engine::RoutineHandle LoadEnemyUnitSDAsyncToUI(int enemyIndex, engine::Ref<engine::Transform> objectParent,
                                                        int orderInLayer, Callback callback);
  // A figure from the loader's kept templates, set up; none when it was not loaded yet.
  static engine::Ref<engine::GameObject> GetLoadObjectDrawCharacter(const CharacterDataBase& data,
                                                                    const std::string& startAnim, bool isIncrement);
  // Scale from the draw size, sort orders from base 0, tint from the colour setting, mirrored
  // when the unit looks the other way.
  static void SetupDrawCharacter(const CharacterDataBase& data, const engine::Ref<engine::GameObject>& obj,
                                 bool isIncrement);
  // Every renderer under the figure: the one named "0" gets base + 1, the others base + 2; all
  // get base when isIncrement is off.
  static void AdjustOderInLayer(const engine::Ref<engine::GameObject>& obj, int baseOrderInLayer, bool isIncrement);

  static constexpr const char* kWaitAnimation = "Wait";
};
