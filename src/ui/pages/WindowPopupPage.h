#pragma once

#include <functional>
#include <memory>
#include <string>

#include "foundation/routines/CoroutineRunner.h"
#include "foundation/screen/CanvasCoverTypes.h"
#include "masterdata/messages/MessageData.h"
#include "ui/dialogs/cPopupTextPage.h"

// The simple notice popup: title, message and buttons chosen by a flag set. Decide and cancel run
// their callback and close; the back key closes without running either.
class WindowPopupPage : public cPopupTextPage {
 public:
  static constexpr const char* PrefabPath = "UI/Common/Common_BasePopup.prefab";
  enum Layout : int { None = 0, Yes = 1, No = 2, Ok = 4 };
  using Callback = std::function<void(engine::Ref<WindowPopupPage>)>;

  static std::shared_ptr<CoroutineRunner> Open(const std::string& title, const std::string& message, int layout,
                                               Callback callback, CanvasCoverType coverType = CanvasCoverType::None);
  static std::shared_ptr<CoroutineRunner> Open(const MessageData& messageData, int layout, Callback callback);
  static std::shared_ptr<CoroutineRunner> Open(const MessageData& messageData, int layout, CanvasCoverType coverType,
                                               Callback callback);
  // Nothing is created while a popup of this kind is open.
  static std::shared_ptr<CoroutineRunner> OpenIfNoExists(const std::string& title, const std::string& message, int layout,
                                                         Callback callback);
  static std::shared_ptr<CoroutineRunner> OpenIfNoExists(const MessageData& messageData, int layout, Callback callback);

  void Setup(const std::string& title, const std::string& message, int layout);
  void OnDecideButton();
  void OnCancelButton();
  void SetIntOrderInLayer(int orderInLayer) { SetOrderInLayer(orderInLayer); }

  std::function<void()> OnDecideAction;
  std::function<void()> OnCancelAction;
};
