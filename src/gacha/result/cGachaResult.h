#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/messages/eMessage.h"
#include "gacha/cGachaStateData.h"
#include "ui/icons/views/UnitIcon.h"
#include "ui/pages/WindowCreatePage.h"

class GachaStateController;

// The result screen of a draw: one icon per prize with its new, point-up and level marks, the
// unit count, the extra prize before and after, then the duplicate conversions and the random
// extras. Everything it lists comes from the server's answer.
class cGachaResult : public WindowCreatePage {
 public:
  static constexpr int RewardPopupSortingOrder = 1600;

  void Setup(std::shared_ptr<cGachaStateData> data);
  std::map<const cGachaStateData::Data*, engine::Ref<UnitIcon>> CreateIconData(const cGachaStateData& data);
  void SetSimpleSetting();
  void ShowUnitDetail(int unitId, int level);
  void CompleteEvent();
  void TutorialStepAction();
  void StartRewardEvent();
  engine::Routine RewardEvent();
  engine::Routine ShowUnitDupItemEvent();
  engine::Routine ItemRndRewardEvent();
  engine::Routine PlayToastAnimation();

  void OnRedrawButton();
  void OnCancelButton();
  void PlayNext();

  // The reward popup's message: 320 when some reward waits in the inbox, else 319.
  static eMessage RewardMessage(const std::vector<std::shared_ptr<ServerData::ItemData>>& rewards);
  // The draw-again button: never for a step-up gacha; else while the gacha can be drawn.
  static bool CanRedraw(const std::string& gachaId);

  std::function<void()> OnCloseAction;
  std::function<void(int64_t)> OnRedrawAction;
  std::function<void(const std::shared_ptr<cIconKeysData>&)> OnIconSelectAction;

  // Set on the screen template.
  engine::Ref<engine::Button> m_redrawButton;
  engine::Ref<engine::Button> m_closeButton;
  engine::Ref<engine::Text> m_possText;
  engine::Ref<engine::Transform> m_content;
  engine::Ref<UnitIcon> m_unitIconOrigin;
  engine::Ref<engine::GameObject> m_completeObject;
  engine::Ref<engine::Transform> m_omakeRoot;
  engine::Ref<engine::Text> m_omakeText;
  engine::Ref<GachaStateController> gachaStateController;

  const std::shared_ptr<cGachaStateData>& StateData() const { return m_data; }
  int NowPlaying() const { return m_nowPlaying; }
  // Which steps the reward events took, in order (for the screen's tests).
  const std::vector<std::string>& EventLog() const { return m_eventLog; }

 private:
  std::shared_ptr<cGachaStateData> m_data;
  std::map<const cGachaStateData::Data*, engine::Ref<UnitIcon>> m_drawIconFunctionDataDictionary;
  int m_nowPlaying = 0;
  std::vector<std::string> m_eventLog;
};
