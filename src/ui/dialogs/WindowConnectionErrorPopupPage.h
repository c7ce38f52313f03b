#pragma once

#include <functional>
#include <memory>
#include <string>

#include "foundation/routines/CoroutineRunner.h"
#include "masterdata/messages/MessageData.h"
#include "ui/dialogs/cPopupTextPage.h"

// Reports a failed request and offers to retry it and/or to go back to the title. The back key
// and a tap on the panel are consumed and do nothing, so only one of the buttons ends it.
class WindowConnectionErrorPopupPage : public cPopupTextPage {
 public:
  static constexpr const char* PrefabPath = "UI/Common/Common_ConnectionErrorPopup.prefab";
  enum Layout : int { None = 0, Retry = 1, GoToTitle = 2 };
  using Callback = std::function<void(engine::Ref<WindowConnectionErrorPopupPage>)>;

  static std::shared_ptr<CoroutineRunner> Open(const std::string& title, const std::string& message, int layout,
                                               Callback callback);
  static std::shared_ptr<CoroutineRunner> Open(const MessageData& messageData, int layout, Callback callback);

  void Setup(const std::string& title, const std::string& message, int layout);
  void OnRetryButton();
  void OnGoToTitleButton();

  std::function<void()> OnRetry;
  std::function<void()> OnGoToTitle;
};
