#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/tasks/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "foundation/widgets/toast/ToastObject.h"
#include "masterdata/unit/ClassChangeCostTable.h"
#include "ui/pages/WindowCreatePage.h"
#include "ui/scroll/ExpandButton.h"

class PlayerData;

// The class-change confirmation: the maximum level before and after, the next class and its cost,
// and the request that raises the unit's rank.
class cUnitClassChange : public engine::Cloneable<cUnitClassChange, WindowCreatePage> {
 public:
  static constexpr const char* PrefabPath = "UI/Unit/Unit_Detail_ClassChange.prefab";
  static constexpr const char* GoldShortageText = "所持ゴールドが不足しています";

  engine::Ref<engine::Canvas> m_baseCanvas;
  engine::Ref<engine::Text> m_beforeMaxLevel;
  engine::Ref<engine::Text> m_afterMaxLevel;
  engine::Ref<engine::Text> m_classText;
  engine::Ref<engine::Text> m_costAmountText;
  engine::Ref<ExpandComponent::ExpandButton> m_classChangeButton;

  std::function<void()> CompleteClassChangeEvent;

  void Setup(int unitInvId, int orderInLayer);
  void OnRunClassChange();
  int GetCostAmount() const;
  bool HasCost() const;
  // The shortage toast names the resource that is short.
  std::string ShortageText() const;
  bool IsRunning() const { return m_run; }
  const engine::Ref<ToastObject>& LastToast() const { return m_toast; }

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  // Sends the class change; the answer arrives through one of the two callbacks.
  virtual void SendClassChange(int unitInvId, std::function<void()> onSuccess, std::function<void()> onError);

 private:
  const ClassChangeCost* CostRow() const;
  static engine::Routine ActionClassChangeComplete(engine::Ref<cUnitClassChange> self);

  int m_unitInvId = 0;
  std::shared_ptr<PlayerData> m_playerData;
  engine::Ref<ToastObject> m_toast;
  bool m_run = false;
};
