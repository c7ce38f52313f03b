#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "masterdata/messages/MessageData.h"
#include "ui/dialogs/WindowMessagePopup.h"
#include "ui/pages/WindowCreatePage.h"

// The battle's pause window: resume, retry and retire. The battle stays suspended while it is up;
// closing it resumes at the speed in force when the battle was suspended.
class cPausePage : public WindowCreatePage {
 public:
  static constexpr const char* DefaultRetirePrefabName = "UI/Game/Game_Retire.prefab";
  static constexpr int RetryPopupOrderInLayer = 1110;

  // hideRetireForTutorial is the battle tutorial's ask to hide the retire (and retry) button.
  void Setup(std::function<void()> retireAction, const std::string& retirePagePrefabName, bool hideRetryButton,
             std::function<void()> deckOrganizationRetryAction, bool hideRetireForTutorial = false);
  void SetRetryMessage(std::optional<MessageData> messageData) { m_retryMessage = std::move(messageData); }

  void OnBackButton();
  void OnQuestRetry();
  void OnQuestRetire();

  const std::string& RetirePagePrefabName() const { return mRetirePagePrefabName; }
  engine::Ref<WindowMessagePopup> RetryPopup() const { return m_retryPopup; }

  engine::Ref<engine::GameObject> mRetireButton;
  engine::Ref<engine::GameObject> mRetryButton;

 private:
  void DecideRetry();

  std::function<void()> mRetireAction;
  std::function<void()> mDeckOrganizationRetryAction;
  std::string mRetirePagePrefabName = DefaultRetirePrefabName;
  std::optional<MessageData> m_retryMessage;
  engine::Ref<WindowMessagePopup> m_retryPopup;
};
