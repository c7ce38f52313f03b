/*
 * Opens a name-entry popup asynchronously, wires its decide action to the caller's callback and
 * puts it on the main page layer. Open creates the window, then runs Setup, the forbidden-word
 * switch and OpenPage in that order. In forced mode Setup swaps the button pair for a single
 * button, which OnChangeInputText keeps enabled only while the input isn't blank.
 */
#include "home/profile/cPopupInputPlayerName.h"

#include "foundation/routines/CoroutineRunner.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "ui/pages/WindowPageManager.h"

std::shared_ptr<CoroutineRunner> cPopupInputPlayerName::Open(const std::string& defaultText,
                                                             std::function<void(const std::string&)> callback, bool ngword,
                                                             std::optional<eMessage> limitMessage, int orderInLayer,
                                                             bool isForce, WindowPageManager::Adjunct adjunct) {
  // The lambda copies the arguments, since it runs after creation, when the caller's strings may
  // be gone.
  return WindowPageManager::CreateWindowAsync<cPopupInputPlayerName>(
      PrefabPath,
      [=](engine::Ref<cPopupInputPlayerName> popup) {
        if (popup == nullptr) return;
        auto decided = [callback, defaultText, isForce](const std::string& entered) {
          if (!callback) return;
          // Forced entry reports the text even when it equals the default; line breaks are
          // dropped, so "Ann\r\n" arrives as "Ann".
          if (isForce) {
            std::string text = entered;
            std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
            callback(text);
            return;
          }
          // An empty result from EditedText means the callback isn't called.
          if (auto text = EditedText(entered, defaultText)) callback(*text);
        };
        popup->Setup(eMessage::INPUT_USER_NAME, defaultText, decided, NameLimit, limitMessage, orderInLayer, isForce);
        popup->SetNgWord(ngword);
        if (auto pages = WindowPageManager::Instance()) {
          pages->OpenPage(engine::Ref<WindowPage>(popup.get()), adjunct, WindowPageManager::ParentType::Main);
        }
      },
      CanvasCoverManager::Type::LoadingText);
}

void cPopupInputPlayerName::OnCloned(const engine::CloneMap& map) {
  cPopupInputDeckName::OnCloned(map);
  m_canvas = map(m_canvas);
  m_decideButton = map(m_decideButton);
  m_cancelButton = map(m_cancelButton);
  m_forceDecideButton = map(m_forceDecideButton);
}

void cPopupInputPlayerName::Setup(eMessage message, const std::string& defaultText,
                                  std::function<void(const std::string&)> onDecideAction, int limit,
                                  std::optional<eMessage> limitMessage, int orderInLayer, bool isForce) {
  cPopupInputDeckName::Setup(message, defaultText, std::move(onDecideAction), limit, limitMessage);
  m_isForce = isForce;
  if (orderInLayer != -1) {
    // Without an assigned canvas, the one on the popup's own object is used.
    engine::Ref<engine::Canvas> canvas = m_canvas != nullptr ? m_canvas : gameObject()->GetComponent<engine::Canvas>();
    if (canvas != nullptr) canvas->SetSortingOrder(orderInLayer);
  }
  if (!m_isForce) return;
  if (m_decideButton != nullptr) m_decideButton->gameObject()->SetActive(false);
  if (m_cancelButton != nullptr) m_cancelButton->gameObject()->SetActive(false);
  if (m_forceDecideButton != nullptr) m_forceDecideButton->gameObject()->SetActive(true);
  // Sets the button's first state, as no change event need have fired yet.
  OnChangeInputText();
}

void cPopupInputPlayerName::OnChangeInputText() {
  if (!m_isForce || m_forceDecideButton == nullptr) return;
  // A missing input field is read as empty text.
  m_forceDecideButton->SetInteractable(!IsBlank(m_input != nullptr ? m_input->text() : std::string()));
}
