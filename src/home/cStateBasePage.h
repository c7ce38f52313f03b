#pragma once

#include "engine/core/Object.h"
#include "ui/pages/WindowCreatePage.h"
#include "ui/pages/WindowPageManager.h"

// The main page of a menu state with the state's own data; its sub-pages open at its hierarchy
// under the State parent, its popups over the Main parent.
template <class T>
class cStateBasePage : public WindowCreatePage {
 public:
  static constexpr int PageBaseHierarchy = 10;

  virtual void Setup(T data) {
    m_stateData = std::move(data);
    // The pages under it are hidden while it is open.
    SetHideBehind(true);
  }
  const T& StateData() const { return m_stateData; }
  virtual int GetPageBaseHierarchy() const { return PageBaseHierarchy; }

  void ActChangeSubState(engine::Ref<cStateBasePage<T>> page) {
    engine::Ref<WindowPageManager> manager = WindowPageManager::Instance();
    if (manager == nullptr || page == nullptr) return;
    manager->OpenPage(engine::Ref<WindowPage>(page.get()), page->GetPageBaseHierarchy(),
                      WindowPageManager::Adjunct::BackAndHeaderTitle, WindowPageManager::ParentType::State);
  }
  void ActOpenPopup(engine::Ref<WindowPage> page) {
    engine::Ref<WindowPageManager> manager = WindowPageManager::Instance();
    if (manager == nullptr || page == nullptr) return;
    manager->OpenPage(page, WindowPageManager::Adjunct::DialogPattern, WindowPageManager::ParentType::Main);
  }

 protected:
  T m_stateData{};
};
