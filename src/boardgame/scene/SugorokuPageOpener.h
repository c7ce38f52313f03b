#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Debug.h"
#include "engine/tasks/Routine.h"
#include "foundation/screen/CanvasCoverTypes.h"
#include "ui/pages/WindowPageManager.h"

// Creating a board-game page from its template (with the loading cover), setting it up and
// opening it under the main parent; a routine form waits until it has closed.
namespace sugoroku_pages {

// onClosed runs once the page has closed, or at once when the page could not be made.
template <class T>
std::shared_ptr<CoroutineRunner> Open(const std::string& path, std::function<void(T&)> setup,
                                      WindowPageManager::Adjunct adjunct, std::function<void()> onClosed = nullptr) {
  auto runner = WindowPageManager::CreateWindowAsync<T>(
      path,
      [path, setup, adjunct, onClosed](engine::Ref<T> page) {
        engine::Ref<WindowPageManager> pages = WindowPageManager::Instance();
        if (page == nullptr || pages == nullptr) {
          engine::Debug::LogError("board game: the page " + path + " could not be opened");
          if (onClosed) onClosed();
          return;
        }
        if (onClosed) page->AddFinishCloseFunction(onClosed);
        if (setup) setup(*page);
        pages->OpenPage(page, adjunct, WindowPageManager::ParentType::Main);
      },
      CanvasCoverType::LoadingText);
  if (runner == nullptr && onClosed) onClosed();
  return runner;
}

// Opens the page and waits until it has closed (or was never made). The path is a constant, so
// no temporary lives across the caller's wait.
template <class T>
engine::Routine coOpenAndWait(const char* path, std::function<void(T&)> setup, WindowPageManager::Adjunct adjunct) {
  auto closed = std::make_shared<bool>(false);
  auto made = std::make_shared<bool>(false);
  std::function<void()> onClosed = [closed] { *closed = true; };
  std::function<void(T&)> madeSetup = [made, setup](T& page) {
    *made = true;
    if (setup) setup(page);
  };
  auto runner = Open<T>(path, madeSetup, adjunct, onClosed);
  while (!*closed) {
    // A load that ended without a page never calls back.
    if (!*made && (runner == nullptr || !runner->IsRunning())) break;
    co_yield nullptr;
  }
}

}  // namespace sugoroku_pages
