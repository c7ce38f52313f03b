#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/GameObject.h"
#include "foundation/messages/eMessage.h"
#include "foundation/widgets/carousel/Carousel.h"
#include "quest/result/ResultDialogs.h"
#include "quest/result/cResultData.h"
#include "ui/pages/WindowCreatePage.h"
#include "ui/widgets/standing/StandingPicture.h"

// The page after a lost battle: a character in full figure, a carousel of advice, and the ways on
// (leave, retry at once, unit reinforcement, or for the board game retire).
class WindowPageResultDefeat : public engine::Cloneable<WindowPageResultDefeat, WindowCreatePage> {
 public:
  static constexpr int StandingResourceId = 30005;
  static constexpr int MessagePopupOrder = 1100;
  static constexpr int RetryPopupOrder = 3000;
  static constexpr int RetireOrderOffset = 50;
  using PopupMessage = std::optional<eMessage>;

  void Setup(std::shared_ptr<cResultData> resultData, PopupMessage messagePopup, std::function<void()> onFinishButton);
  void OnDecideButton();
  void OnRetryButton();
  void OnReinforceUnitButton();
  void OnRetireButton();
  void ExecRetire();
  void ShowMessagePopup(eMessage message);
  void CreateUnitStandingPicture(engine::Ref<StandingPicture> view, bool enableMask);
  // The retry question's yes: the same quest again, without client-side checks.
  void RetryQuest();

  void SetDialogs(std::shared_ptr<ResultDialogs> dialogs) { m_dialogs = std::move(dialogs); }
  ResultDialogs& Dialogs();

  engine::Ref<StandingPicture> m_unitView;
  int m_unitViewOrder = 0;
  engine::Ref<engine::GameObject> m_adviceImageList;
  engine::Ref<Carousel> m_carousel;
  engine::Ref<engine::GameObject> m_reinforce;
  engine::Ref<engine::GameObject> m_retry;

 protected:
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void Finish();

  std::shared_ptr<cResultData> m_resultData;
  std::function<void()> m_onFinishButton;
  std::shared_ptr<ResultDialogs> m_dialogs;
  bool m_busy = false;
};
