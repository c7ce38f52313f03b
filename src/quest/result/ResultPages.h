#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "quest/result/WindowPageResult.h"
#include "ui/pages/WindowPage.h"

// The result pages of the flow, made from their screen templates: victory pages and the kill-count
// page as free objects on their canvas, the summary and the defeat page through the page manager.
class ResultPages : public IResultPages {
 public:
  void ShowVictory(const std::shared_ptr<cResultData>& data, std::function<void()> finish) override;
  void ShowTargetCount(const std::shared_ptr<cResultData>& data, PopupMessage popupMessage,
                       std::function<void()> finish) override;
  void ShowSummary(const std::shared_ptr<cResultData>& data, PopupMessage popupMessage,
                   std::function<void()> close) override;
  void ShowDefeat(const std::shared_ptr<cResultData>& data, PopupMessage popupMessage,
                  std::function<void()> finish) override;

  // Loads a template and makes a free object of it; made gets none (logged) when the template
  // is missing or lacks the page class.
  template <class T>
  static void CreateFree(const std::string& path, std::function<void(engine::Ref<T>)> made);
  // Opens a page of the sequence under the Result parent, on the scene's battle-result canvas.
  static void OpenOnResult(engine::Ref<WindowPage> page);
  static void LoadFree(const std::string& path, std::function<void(engine::Ref<engine::GameObject>)> made);
};

template <class T>
void ResultPages::CreateFree(const std::string& path, std::function<void(engine::Ref<T>)> made) {
  LoadFree(path, [path, made](engine::Ref<engine::GameObject> obj) {
    engine::Ref<T> page = obj != nullptr ? obj->template GetComponent<T>() : nullptr;
    if (page == nullptr) {
      engine::Debug::LogError("result: the template " + path + " holds no page of the asked kind");
      if (obj != nullptr) engine::Destroy(obj);
    }
    if (made) made(page);
  });
}
