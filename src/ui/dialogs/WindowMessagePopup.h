#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/routines/CoroutineRunner.h"
#include "foundation/screen/CanvasOrderController.h"
#include "masterdata/messages/MessageData.h"
#include "ui/pages/WindowCreatePage.h"
#include "ui/pages/WindowPageTypes.h"

// The message popup: title, message and up to five buttons. A button's action receives a
// continuation that closes the popup and decides when to call it.
class WindowMessagePopup : public WindowCreatePage {
 public:
  static constexpr const char* PrefabPath = "UI/Common/Common_MessagePopup.prefab";
  static constexpr int SeCancel = 200002;
  using Continuation = std::function<void()>;
  using ButtonAction = std::function<void(Continuation close)>;
  using Callback = std::function<void(engine::Ref<WindowMessagePopup>)>;

  static std::shared_ptr<CoroutineRunner> Open(int orderInLayer, const MessageData& messageData, Callback callback);
  // Another template; an empty path is the default one. A given path shows LoadingText while loading.
  static std::shared_ptr<CoroutineRunner> Open(int orderInLayer, const std::string& prefabPath,
                                               const MessageData& messageData, Callback callback);
  // OK only with the given texts; no back action and no decide action.
  static std::shared_ptr<CoroutineRunner> Open(int orderInLayer, const std::string& title, const std::string& message,
                                               const std::string& okText, Callback callback);

  void Setup(const MessageData& messageData);
  void SetupYesNoButton(const std::string& yesText, const std::string& noText, ButtonAction decideAction,
                        ButtonAction cancelAction);
  void SetupYesNoCenterButton(const std::string& yesText, const std::string& noText, const std::string& centerText,
                              ButtonAction decideAction, ButtonAction cancelAction, ButtonAction centerAction,
                              int cancelSe = SeCancel);
  void SetupOkButton(const std::string& okText, ButtonAction decideAction);
  void SetupOkButton(const std::string& title, const std::string& message, const std::string& okText);
  void SetupNoButton(const std::string& noText, ButtonAction cancelAction);
  void SetupCloseButton(ButtonAction closeAction);

  void OnDecideButton() { Press(OnDecideAction); }
  void OnCancelButton() { Press(OnCancelAction); }
  void OnCenterButton() { Press(OnCenterAction); }
  void OnCloseButton() { Press(OnCloseAction); }

  // Opens at the top level; with PanelBack the panel dims instead of "BGFilter", and a popup
  // without a cancel action gets one that closes it.
  void OpenPage(WindowPageAdjunct adjunct, WindowPageParentType parentType, bool immediately = false);
  void SetCanvasOrder(int orderInLayer);
  void SetBgFilterEnable(bool enable);
  void SetEnableAutoSizing(bool enable);
  void SetEnableWordWrapping(bool enable);
  std::optional<DialogMonitor::Dialog> DescribeDialog() const override;

  ButtonAction OnDecideAction;
  ButtonAction OnCancelAction;
  ButtonAction OnCenterAction;
  ButtonAction OnCloseAction;

  // Set on the screen template.
  engine::Ref<engine::Text> m_titleText;
  engine::Ref<engine::Text> m_messageText;
  engine::Ref<engine::Button> m_yesButton, m_noButton, m_okButton, m_centerButton, m_closeButton;
  engine::Ref<engine::Text> m_yesText, m_noText, m_okText, m_centerText;
  engine::Ref<CanvasOrderController> m_canvasOrderController;

 private:
  void Press(const ButtonAction& action);
  static void ShowButton(const engine::Ref<engine::Button>& button, bool show);
  static void SetLabel(const engine::Ref<engine::Text>& label, const std::string& text);
};
