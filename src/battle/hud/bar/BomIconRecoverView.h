#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

class BomData;
class CharacterStandbyData;

// The button on a used-up bom's icon that buys the bom back for deploy points; greyed while the
// pool is short. Redrawn only when what it shows changes.
class BomIconRecoverView : public engine::Cloneable<BomIconRecoverView, engine::Behaviour> {
 public:
  engine::Ref<engine::GameObject> m_enableRoot;
  engine::Ref<engine::GameObject> m_disableRoot;
  engine::Ref<engine::Text> m_costText;

  void Setup(std::shared_ptr<const CharacterStandbyData> standbyData, std::function<void()> onRecoverAction);
  void ActUpdate();
  void UpdateView(int stockCount, int recoverCost, bool hasCost, bool hasStandbyCount);
  void OnRecoverClick();

 private:
  std::shared_ptr<const CharacterStandbyData> m_standbyData;
  std::shared_ptr<const BomData> m_bomData;
  std::function<void()> m_onRecoverAction;
  std::string m_costTextFormat;
  std::optional<std::tuple<int, int, bool, bool>> m_lastData;
};
