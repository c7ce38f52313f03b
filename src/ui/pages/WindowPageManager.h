#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Debug.h"
#include "engine/tasks/Routine.h"
#include "foundation/core/SceneSingleton.h"
#include "foundation/routines/CoroutineRunner.h"
#include "foundation/screen/CanvasCoverTypes.h"
#include "masterdata/ExtraDefine.h"
#include "ui/pages/UiNeighbourServices.h"
#include "ui/pages/WindowPage.h"
#include "ui/pages/WindowPageController.h"
#include "ui/pages/WindowPageTypes.h"
#include "ui/pages/cPageTemplateLoader.h"
#include "ui/pages/eHomeStateData.h"

// Creates pages from their screen templates by path, opens and closes them through its page stack
// with their adjunct objects (back button, dark panel, header title), and walks the back key down
// the stack. Steps itself each fixed step, or each frame while the time scale is 0.
class WindowPageManager : public SceneSingleton<WindowPageManager> {
 public:
  using ParentType = WindowPageController::ParentType;
  using AdjunctBase = WindowPageAdjunctBase;
  using Adjunct = WindowPageAdjunct;

  // One adjunct template: its kind, whether it sits in front of the page, and the template.
  struct cAdjunctObjectData {
    AdjunctBase m_adjunct = AdjunctBase::BackButton;
    bool m_isFront = true;
    std::shared_ptr<const engine::Template> m_object;

    AdjunctBase Adjunct() const { return m_adjunct; }
    bool IsFront() const { return m_isFront; }
    const std::shared_ptr<const engine::Template>& Obj() const { return m_object; }
  };

  static const std::map<Adjunct, std::vector<AdjunctBase>>& Adjuncts();
  // Picks the object to keep from the loaded template's copy (the copy itself or one of its
  // descendants); the rest of the copy is dropped.
  using ObjSelector = std::function<engine::Ref<engine::GameObject>(engine::GameObject& loaded)>;
  // The child "Old" when the property sheet's constant lockFlag is not 0, else the child "New";
  // without that child the object of the first page found in the template.
  static engine::Ref<engine::GameObject> SelectPageByLockFlag(engine::GameObject& loaded, ExtraDefine::Int lockFlag);
  static ObjSelector SelectPageByLockFlag(ExtraDefine::Int lockFlag) {
    return [lockFlag](engine::GameObject& loaded) { return SelectPageByLockFlag(loaded, lockFlag); };
  }

  // A copy of obj under the page stock, with its T (added when missing).
  template <class T>
  static engine::Ref<T> CopyWindow(const engine::Ref<engine::GameObject>& obj);
  // A new scene object of that name (a default name when empty) carrying a new T.
  template <class T>
  static engine::Ref<T> CreateEmptyWindow(const std::string& name);

  // Loads the template and hands the created page's T to callBack. Answers whether a load was
  // started or delivered (false when an ignore flag stopped it before loading).
  template <class T>
  static std::shared_ptr<CoroutineRunner> CreateWindowAsync(const std::string& path,
                                                            std::function<void(engine::Ref<T>)> callBack,
                                                            CanvasCoverType loadingCoverType = CanvasCoverType::None,
                                                            bool ignoreIfStateChanged = false, bool ignoreIfExists = false,
                                                            bool ignoreIfExistsOpen = false,
                                                            ObjSelector objSelector = nullptr);
  template <class T>
  static std::shared_ptr<CoroutineRunner> CreateWindowAsyncWithCover(const std::string& path,
                                                                     std::function<void(engine::Ref<T>)> callBack,
                                                                     bool ignoreIfStateChanged, bool ignoreIfExists,
                                                                     bool withLoadingCover, bool ignoreIfExistsOpen = false,
                                                                     ObjSelector objSelector = nullptr) {
    return CreateWindowAsync<T>(path, std::move(callBack),
                                withLoadingCover ? CanvasCoverType::LoadingText : CanvasCoverType::None,
                                ignoreIfStateChanged, ignoreIfExists, ignoreIfExistsOpen, std::move(objSelector));
  }

  void OpenPage(engine::Ref<WindowPage> page, int hierarchy, Adjunct adjunct, ParentType parentType,
                bool immediately = false);
  void OpenPage(engine::Ref<WindowPage> page, Adjunct adjunct, ParentType parentType, bool immediately = false) {
    OpenPage(page, -1, adjunct, parentType, immediately);
  }
  void OpenPage(engine::Ref<WindowPage> page, ParentType parentType, bool immediately = false) {
    OpenPage(page, -1, Adjunct::None, parentType, immediately);
  }
  void ClosePage(int hierarchy) { m_windowPageController->RegistClosePage(hierarchy); }
  void ClosePage(engine::Ref<WindowPage> page) { m_windowPageController->RegistClosePage(page); }
  // Closes every page, drops openings still standing by and runs a step at once.
  void CloseAllPage();
  bool BackAction() { return m_windowPageController->BackPage(); }
  void Action() { m_windowPageController->Action(); }

  void SetPageParent(ParentType type, engine::Transform* parent) { m_windowPageController->SetPageParent(type, parent); }
  engine::Transform* GetWindowParent(ParentType type) const { return m_windowPageController->GetWindowParent(type); }
  engine::Transform* GetWindowParent() { return m_windowPageController->GetWindowParent(); }
  void SetWindowState(eHomeStateData state) { m_state = state; }
  eHomeStateData windowState() const { return m_state; }
  void SetAdjunctObjects(std::vector<cAdjunctObjectData> adjuncts) { m_adjunctObjects = std::move(adjuncts); }

  template <class T>
  bool IsOpened() const {
    return m_windowPageController->IsOpened(typeid(T));
  }
  template <class T>
  engine::Ref<T> FindPageType() const {
    return engine::RefCast<T>(m_windowPageController->FindPageType(typeid(T)));
  }
  template <class T>
  bool IsOpenStandBy() const {
    return m_windowPageController->IsOpenStandBy(typeid(T));
  }
  bool IsAnyOpened() const { return m_windowPageController->IsAnyOpened(); }
  bool IsAnyOpenStandBy() const { return m_windowPageController->IsAnyOpenStandBy(); }
  bool IsPlayingPage() const { return m_windowPageController->IsPlaying(); }
  const WindowPageController& controller() const { return *m_windowPageController; }

  engine::Ref<WindowPageObjectData> GetAdjunct(const WindowPage& page, AdjunctBase adjunctType) const;
  engine::Ref<WindowPageObjectData> GetPanelBack(const WindowPage& page) const {
    return GetAdjunct(page, AdjunctBase::PanelBack);
  }

 protected:
  void ActAwake() override;
  void FixedUpdate() override;
  void Update() override;

 private:
  WindowPageController::AdjunctMap GetAdjunctData(WindowPage& page, Adjunct adjunct);
  void SetAdjunct(WindowPage& page, bool isFront, const WindowPageController::AdjunctList& adjuncts,
                  WindowPageController::AdjunctMap& map);
  void ChangeHeaderTitle(WindowPage& page, engine::GameObject& obj);
  // Instantiates the chosen object under the stock; none (logged) when the selector finds nothing.
  static engine::Ref<engine::GameObject> CreateFromTemplate(const engine::Template& t, const ObjSelector& selector,
                                                            const char* typeName);
  static engine::Transform* Stock();
  static bool AnyOfType(std::type_index type, bool includeStandBy);
  // Raises the loading cover of a page being made (none for None, or without a cover manager), and
  // lowers it one frame later, so a screen built at once never flickers uncovered.
  static std::shared_ptr<CanvasCoverScope> RaiseLoadingCover(CanvasCoverType type);
  static void LowerLoadingCoverNextFrame(std::shared_ptr<CanvasCoverScope> cover);

  std::vector<cAdjunctObjectData> m_adjunctObjects;
  std::shared_ptr<WindowPageController> m_windowPageController = std::make_shared<WindowPageController>();
  eHomeStateData m_state = eHomeStateData::None;
};

template <class T>
engine::Ref<T> WindowPageManager::CopyWindow(const engine::Ref<engine::GameObject>& obj) {
  if (obj == nullptr) return nullptr;
  auto copy = engine::Instantiate(obj, Stock());
  if (copy == nullptr) return nullptr;
  auto component = copy->template GetComponent<T>();
  return component != nullptr ? component : copy->template AddComponent<T>();
}

template <class T>
engine::Ref<T> WindowPageManager::CreateEmptyWindow(const std::string& name) {
  auto obj = engine::GameObject::Create(name.empty() ? std::string("WindowPage") : name);
  return obj->template AddComponent<T>();
}

template <class T>
std::shared_ptr<CoroutineRunner> WindowPageManager::CreateWindowAsync(const std::string& path,
                                                                      std::function<void(engine::Ref<T>)> callBack,
                                                                      CanvasCoverType loadingCoverType,
                                                                      bool ignoreIfStateChanged, bool ignoreIfExists,
                                                                      bool ignoreIfExistsOpen, ObjSelector objSelector) {
  static_assert(std::is_base_of_v<WindowPage, T>);
  if (ignoreIfExists && AnyOfType(typeid(T), false)) return nullptr;
  if (ignoreIfExistsOpen && AnyOfType(typeid(T), true)) return nullptr;

  struct Request {
    bool stateChanged = false;
    std::optional<UiNeighbourServices::Unsubscribe> unsubscribe;
    std::shared_ptr<CanvasCoverScope> cover;
  };
  auto request = std::make_shared<Request>();
  request->unsubscribe = UiNeighbourServices::SubscribeStateChangeStart()([request] { request->stateChanged = true; });
  request->cover = RaiseLoadingCover(loadingCoverType);
  auto deliver = [request, callBack, ignoreIfStateChanged, ignoreIfExists, ignoreIfExistsOpen,
                  objSelector](std::shared_ptr<const engine::Template> loaded) {
    if (request->cover != nullptr) LowerLoadingCoverNextFrame(std::move(request->cover));
    if (request->unsubscribe && *request->unsubscribe) (*request->unsubscribe)();
    request->unsubscribe.reset();
    if (ignoreIfExists && AnyOfType(typeid(T), false)) return;
    if (ignoreIfStateChanged && request->stateChanged) return;
    if (ignoreIfExistsOpen && AnyOfType(typeid(T), true)) return;
    if (loaded == nullptr) return;
    auto made = CreateFromTemplate(*loaded, objSelector, typeid(T).name());
    if (made == nullptr) return;
    engine::Ref<T> page = made->template GetComponent<T>();
    if (page == nullptr) {
      engine::Debug::LogError("the template has no page of the asked class: " + std::string(typeid(T).name()));
      engine::Destroy(made);
      return;
    }
    if (callBack) callBack(page);
  };
  if (cPageTemplateLoader::TryFromStock(path, deliver)) return nullptr;
  auto host = Instance();
  return host != nullptr ? CoroutineRunner::Run(cPageTemplateLoader::Load(path, deliver), host)
                         : CoroutineRunner::Run(cPageTemplateLoader::Load(path, deliver));
}
