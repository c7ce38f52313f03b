#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/tasks/Routine.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/messages/eMessage.h"
#include "quest/result/ResultDialogs.h"
#include "ui/pages/WindowCreatePage.h"

// The result page of quests scored by kills (endless and everyone's-kill quests): the kill count,
// a new-record effect, then the next button.
class WindowPageResultTargetCount : public engine::Cloneable<WindowPageResultTargetCount, WindowCreatePage> {
 public:
  static constexpr const char* DelegateCanvasName = "DelegateCanvas";
  static constexpr int NewRecordSe = 30401;
  static constexpr int MessagePopupOrder = 1100;
  // The everyone's-kill three-times sortie counts each kill three times.
  static constexpr int ThreeTimesQuestMode = 1;
  static constexpr int ThreeTimesRate = 3;
  using PopupMessage = std::optional<eMessage>;

  void Setup(int questMode, int killCount, int maxKillCount, PopupMessage popupMessage, std::function<void()> callback);
  // The battle was ended by force: every result logo shows the battle-end sprite.
  void SetBattleEndResult();
  static engine::Routine PlaySequence(engine::Ref<WindowPageResultTargetCount> self,
                                      engine::Ref<engine::PlayableDirector> timeline);
  static engine::Routine ShowMessagePopup(engine::Ref<WindowPageResultTargetCount> self, eMessage message);
  void OnNextButton() { m_nextClicked = true; }

  void SetDialogs(std::shared_ptr<ResultDialogs> dialogs) { m_dialogs = std::move(dialogs); }
  ResultDialogs& Dialogs();
  bool IsNewRecord() const { return m_maxKillCount < m_killCount; }

  engine::Ref<engine::Text> m_killCountText;
  engine::Ref<engine::Text> m_killCountFormulaText;
  engine::Ref<engine::PlayableDirector> m_animation;
  engine::Ref<engine::PlayableDirector> m_newRecordAnimation;
  engine::Ref<engine::GameObject> m_nextButtonRoot;
  std::vector<engine::Ref<engine::Image>> m_resultLogoImages;
  std::string m_battleEndSprite;

 protected:
  void OnCloned(const engine::CloneMap& map) override;

 private:
  std::shared_ptr<ResultDialogs> m_dialogs;
  std::optional<std::string> m_killCountFormulaFormat;
  std::function<void()> m_callback;
  int m_killCount = 0;
  int m_maxKillCount = 0;
  PopupMessage m_popupMessage;
  bool m_nextClicked = false;
};
