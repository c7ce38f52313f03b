#pragma once

#include <functional>
#include <memory>
#include <string>

#include "foundation/routines/CoroutineRunner.h"
#include "foundation/screen/CanvasCoverTypes.h"
#include "ui/pages/WindowPageManager.h"

// Loads a page from its template, unless one of its class exists or waits to open, lets `ready`
// set it up and opens it on the main page parent.
template <class T>
std::shared_ptr<CoroutineRunner> OpenPanelPopup(const std::string& path, std::function<void(T&)> ready,
                                                WindowPageManager::Adjunct adjunct = WindowPageManager::Adjunct::PanelBack,
                                                CanvasCoverType loadingCover = CanvasCoverType::None,
                                                bool ignoreIfStateChanged = false) {
  return WindowPageManager::CreateWindowAsync<T>(
      path,
      [ready, adjunct](engine::Ref<T> page) {
        if (page == nullptr) return;
        if (ready) ready(*page);
        if (engine::Ref<WindowPageManager> pages = WindowPageManager::Instance()) {
          pages->OpenPage(engine::Ref<WindowPage>(page.get()), adjunct, WindowPageManager::ParentType::Main);
        }
      },
      loadingCover, ignoreIfStateChanged, true, true);
}
