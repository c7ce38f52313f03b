/*
 * Loads the message popup from its template, fills in its texts and buttons, and turns button
 * presses into the caller's actions. The Open overloads go through Create, which runs the text
 * setup, sets the canvas order and then hands the popup to the callback, the place to add buttons
 * and open the page. Setup hides buttons, so the button setup methods have to come after it. A
 * press goes through Press, which gives the action a continuation, and the popup stays open until
 * the action calls it.
 */
#include "ui/dialogs/WindowMessagePopup.h"

#include "foundation/screen/CanvasCoverManager.h"
#include "ui/pages/WindowPageManager.h"

namespace {

// The template may finish loading after this has returned, so the lambda keeps its own copies of
// setup and callback. The callback runs last and can therefore override the texts and the canvas
// order set before it.
std::shared_ptr<CoroutineRunner> Create(int orderInLayer, const std::string& path, CanvasCoverManager::Type cover,
                                        std::function<void(WindowMessagePopup&)> setup,
                                        WindowMessagePopup::Callback callback) {
  return WindowPageManager::CreateWindowAsync<WindowMessagePopup>(
      path,
      [orderInLayer, setup, callback](engine::Ref<WindowMessagePopup> popup) {
        if (setup) setup(*popup);
        popup->SetCanvasOrder(orderInLayer);
        if (callback) callback(popup);
      },
      cover, true, false, false);
}

}  // namespace

std::shared_ptr<CoroutineRunner> WindowMessagePopup::Open(int orderInLayer, const MessageData& messageData,
                                                          Callback callback) {
  return Open(orderInLayer, "", messageData, std::move(callback));
}

std::shared_ptr<CoroutineRunner> WindowMessagePopup::Open(int orderInLayer, const std::string& prefabPath,
                                                          const MessageData& messageData, Callback callback) {
  const bool custom = !prefabPath.empty();
  // The lambda copies messageData because the caller's reference may be gone once the template has
  // loaded.
  return Create(
      orderInLayer, custom ? prefabPath : PrefabPath,
      custom ? CanvasCoverManager::Type::LoadingText : CanvasCoverManager::Type::None,
      [messageData](WindowMessagePopup& p) { p.Setup(messageData); }, std::move(callback));
}

std::shared_ptr<CoroutineRunner> WindowMessagePopup::Open(int orderInLayer, const std::string& title,
                                                          const std::string& message, const std::string& okText,
                                                          Callback callback) {
  return Create(
      orderInLayer, PrefabPath, CanvasCoverManager::Type::None,
      [title, message, okText](WindowMessagePopup& p) { p.SetupOkButton(title, message, okText); }, std::move(callback));
}

void WindowMessagePopup::ShowButton(const engine::Ref<engine::Button>& button, bool show) {
  if (button != nullptr) button->gameObject()->SetActive(show);
}

void WindowMessagePopup::SetLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (label != nullptr) label->SetText(text);
}

// Yes, No, OK and center start hidden, so a later button setup call only has to switch on what it
// needs. Calling this again hides them but leaves the stored actions in place.
void WindowMessagePopup::Setup(const MessageData& messageData) {
  ShowButton(m_yesButton, false);
  ShowButton(m_noButton, false);
  ShowButton(m_okButton, false);
  ShowButton(m_centerButton, false);
  engine::Ref<WindowMessagePopup> self(this);
  // Back takes the same path as the cancel button. It returns true even when OnCancelAction is
  // empty, in which case Press returns at once and the popup stays open.
  SetBackAction([self] {
    if (self != nullptr) self->OnCancelButton();
    return true;
  });
  SetLabel(m_titleText, messageData.title());
  SetLabel(m_messageText, messageData.message());
}

// The No button and the back action both run OnCancelAction, so cancelAction has to suit both.
void WindowMessagePopup::SetupYesNoButton(const std::string& yesText, const std::string& noText, ButtonAction decideAction,
                                          ButtonAction cancelAction) {
  ShowButton(m_yesButton, true);
  ShowButton(m_noButton, true);
  SetLabel(m_yesText, yesText);
  SetLabel(m_noText, noText);
  OnDecideAction = std::move(decideAction);
  OnCancelAction = std::move(cancelAction);
}

void WindowMessagePopup::SetupYesNoCenterButton(const std::string& yesText, const std::string& noText,
                                                const std::string& centerText, ButtonAction decideAction,
                                                ButtonAction cancelAction, ButtonAction centerAction, int) {
  // Only the center button is handled here, the other two go through SetupYesNoButton. The three
  // actions share one type, so a mixed-up order still compiles: it is decide, cancel, center.
  ShowButton(m_centerButton, true);
  SetLabel(m_centerText, centerText);
  OnCenterAction = std::move(centerAction);
  SetupYesNoButton(yesText, noText, std::move(decideAction), std::move(cancelAction));
}

// There is one decide slot for Yes and OK, so the last setup call that fills it wins.
void WindowMessagePopup::SetupOkButton(const std::string& okText, ButtonAction decideAction) {
  ShowButton(m_okButton, true);
  SetLabel(m_okText, okText);
  OnDecideAction = std::move(decideAction);
}

void WindowMessagePopup::SetupOkButton(const std::string& title, const std::string& message, const std::string& okText) {
  ShowButton(m_okButton, true);
  SetLabel(m_okText, okText);
  SetLabel(m_titleText, title);
  SetLabel(m_messageText, message);
}

void WindowMessagePopup::SetupNoButton(const std::string& noText, ButtonAction cancelAction) {
  ShowButton(m_noButton, true);
  SetLabel(m_noText, noText);
  OnCancelAction = std::move(cancelAction);
}

void WindowMessagePopup::SetupCloseButton(ButtonAction closeAction) {
  ShowButton(m_closeButton, true);
  OnCloseAction = std::move(closeAction);
}

void WindowMessagePopup::Press(const ButtonAction& action) {
  // Without an action the press is ignored and the popup stays open.
  if (!action) return;
  engine::Ref<WindowMessagePopup> self(this);
  auto copy = action;  // the action may replace itself
  // The action may keep the continuation and call it much later, for example after a server reply,
  // so self is checked again before Close.
  copy([self] {
    if (self != nullptr) self->Close();
  });
}

// Call this after the buttons are set up: the test for a missing cancel action is made here, once.
// For a popup with only OK, the filled-in action lets Back close it without running
// OnDecideAction.
void WindowMessagePopup::OpenPage(WindowPageManager::Adjunct adjunct, WindowPageManager::ParentType parentType,
                                  bool immediately) {
  if (adjunct == WindowPageManager::Adjunct::PanelBack) {
    SetBgFilterEnable(false);
    if (!OnCancelAction) OnCancelAction = [](Continuation close) { close(); };
  }
  // Without a page manager nothing is opened, though the PanelBack changes above have already been
  // made.
  if (auto manager = WindowPageManager::Instance())
    manager->OpenPage(engine::Ref<WindowPage>(this), -1, adjunct, parentType, immediately);
}

void WindowMessagePopup::SetCanvasOrder(int orderInLayer) {
  // A template without an order controller keeps its own canvas order.
  if (m_canvasOrderController != nullptr) m_canvasOrderController->SetupUICanvas(orderInLayer);
}

void WindowMessagePopup::SetBgFilterEnable(bool enable) {
  if (auto* filter = transform()->Find("BGFilter")) filter->gameObject()->SetActive(enable);
}

void WindowMessagePopup::SetEnableAutoSizing(bool enable) {
  if (m_messageText != nullptr) m_messageText->SetEnableAutoSizing(enable);
}

void WindowMessagePopup::SetEnableWordWrapping(bool enable) {
  if (m_messageText != nullptr) m_messageText->SetEnableWordWrapping(enable);
}

std::optional<DialogMonitor::Dialog> WindowMessagePopup::DescribeDialog() const {
  DialogMonitor::Dialog dialog;
  dialog.page = gameObject()->name();
  dialog.title = DialogMonitor::Shown(m_titleText);
  dialog.message = DialogMonitor::Shown(m_messageText);
  // The array order is the order in which the buttons are reported. The close button has no text
  // object, hence the null label, and a button for which ButtonLabel yields nothing is left out.
  const std::pair<engine::Ref<engine::Button>, engine::Ref<engine::Text>> buttons[] = {{m_yesButton, m_yesText},
                                                                                       {m_centerButton, m_centerText},
                                                                                       {m_noButton, m_noText},
                                                                                       {m_okButton, m_okText},
                                                                                       {m_closeButton, nullptr}};
  for (const auto& [button, label] : buttons) {
    if (std::optional<std::string> shown = DialogMonitor::ButtonLabel(button, label)) dialog.buttons.push_back(*shown);
  }
  return dialog;
}
