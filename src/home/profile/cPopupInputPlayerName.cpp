#include "home/profile/cPopupInputPlayerName.h"

#include "engine/ui/Canvas.h"

std::shared_ptr<CoroutineRunner> cPopupInputPlayerName::Open(const std::string& defaultText,
                                                             std::function<void(const std::string&)> callback,
                                                             bool ngword, std::optional<eMessage> limitMessage,
                                                             int orderInLayer, bool isForce,
                                                             WindowPageManager::Adjunct adjunct) {
  return WindowPageManager::CreateWindowAsync<cPopupInputPlayerName>(
      PrefabPath,
      [=](engine::Ref<cPopupInputPlayerName> popup) {
        if (popup == nullptr) return;
        auto decided = [callback, defaultText, isForce](const std::string& entered) {
          if (!callback) return;
          if (isForce) {
            std::string text = entered;
            std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
            callback(text);
            return;
          }
          if (auto text = EditedText(entered, defaultText)) callback(*text);
        };
        popup->Setup(eMessage::INPUT_USER_NAME, defaultText, decided, NameLimit, limitMessage);
        popup->SetNgWord(ngword);
        if (orderInLayer != -1) {
          if (auto canvas = popup->gameObject()->GetComponent<engine::Canvas>()) canvas->SetSortingOrder(orderInLayer);
        }
        if (auto pages = WindowPageManager::Instance()) {
          pages->OpenPage(engine::Ref<WindowPage>(popup.get()), adjunct, WindowPageManager::ParentType::Main);
        }
      },
      CanvasCoverManager::Type::LoadingText);
}
