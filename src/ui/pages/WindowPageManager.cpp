/*
 * Steps the page stack and equips opening pages with their back button, dark panel and header
 * title. OpenPage only queues a request with the controller, along with a callback that builds the
 * adjuncts; Action then carries the queued work forward. The callback copies the matching
 * templates, sorts them into front and back, places them around the page and returns them by kind,
 * which is how GetAdjunct finds them later. The static helpers serve CreateWindowAsync with the
 * loading cover and the choice of object from a loaded template.
 */
#include "ui/pages/WindowPageManager.h"

#include "ui/pages/HeaderTitle.h"

#include "engine/core/Time.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "foundation/widgets/toast/ToastHost.h"
#include "ui/pages/WindowPageObjectData.h"

// The order within an entry is the order in which adjuncts are made, and so affects their sorting.
// PanelBackNoTouch lists the same kind as PanelBack; GetAdjunctData tells them apart by disabling
// the button. The map is never deleted, so references to it stay valid during shutdown.
const std::map<WindowPageManager::Adjunct, std::vector<WindowPageAdjunctBase>>& WindowPageManager::Adjuncts() {
  using A = AdjunctBase;
  static const auto* table = new std::map<Adjunct, std::vector<AdjunctBase>>{
      {Adjunct::None, {}},
      {Adjunct::BackButton, {A::BackButton}},
      {Adjunct::PanelBack, {A::PanelBack}},
      {Adjunct::PanelBackNoTouch, {A::PanelBack}},
      {Adjunct::DialogPattern, {A::PanelBack, A::BackButton}},
      {Adjunct::BackAndHeaderTitle, {A::HeaderTitle, A::BackButton}},
      {Adjunct::HeaderTitle, {A::HeaderTitle}},
      {Adjunct::DialogPatternAndHeaderTitle, {A::HeaderTitle, A::BackButton, A::PanelBack}},
      {Adjunct::Max, {}},
  };
  return *table;
}

void WindowPageManager::ActAwake() {
  // The host is looked up on request rather than captured, so no pointer to a destroyed manager is
  // kept.
  ToastHost::Register([] { return engine::Ref<engine::Behaviour>(Instance()); });
  m_windowPageController->GetWindowParent();
}

void WindowPageManager::FixedUpdate() {
  // This test and the one in Update are opposites, so a given time scale steps the pages from one
  // place: 0.5 from here, 0 from Update.
  if (engine::Time::timeScale() != 0.f) Action();
}

void WindowPageManager::Update() {
  // No fixed steps run at time scale 0; pages still open and close.
  if (engine::Time::timeScale() == 0.f) Action();
}

bool WindowPageManager::AnyOfType(std::type_index type, bool includeStandBy) {
  auto self = Instance();
  // Without a manager no page counts as open, so the ignore flags of CreateWindowAsync do not stop
  // a load.
  if (self == nullptr) return false;
  if (self->m_windowPageController->IsOpened(type)) return true;
  return includeStandBy && self->m_windowPageController->IsOpenStandBy(type);
}

std::shared_ptr<CanvasCoverScope> WindowPageManager::RaiseLoadingCover(CanvasCoverType type) {
  if (type == CanvasCoverType::None) return nullptr;
  auto covers = CanvasCoverManager::Instance();
  return covers != nullptr ? std::shared_ptr<CanvasCoverScope>(covers->CreateCoverScope(type)) : nullptr;
}

void WindowPageManager::LowerLoadingCoverNextFrame(std::shared_ptr<CanvasCoverScope> cover) {
  // The cover is passed as a parameter, not captured: parameters are kept in the coroutine frame,
  // while the lambda object is gone before the coroutine resumes. The cover must not be null.
  CoroutineRunner::Run([](std::shared_ptr<CanvasCoverScope> c) -> engine::Routine {
    co_yield nullptr;
    c->Dispose();
  }(std::move(cover)));
}

engine::Transform* WindowPageManager::Stock() {
  auto self = Instance();
  return self != nullptr ? self->GetWindowParent() : nullptr;
}

engine::Ref<engine::GameObject> WindowPageManager::CreateFromTemplate(const engine::Template& t, const ObjSelector& selector,
                                                                      const char* typeName) {
  engine::Transform* stock = Stock();
  auto made = t.Instantiate(stock);
  if (made == nullptr) return nullptr;
  if (!selector) return made;
  // The selector has three outcomes: null destroys the copy, the copy itself is returned as it is,
  // and a descendant is moved out under the stock.
  auto chosen = selector(*made);
  if (chosen == nullptr) {
    engine::Debug::LogError(std::string("objSelector returns null. T:") + typeName);
    engine::Destroy(made);
    return nullptr;
  }
  if (chosen != made) {
    // Only the chosen part stays; the rest of the copy goes.
    chosen->transform()->SetParent(stock, false);
    // Destroying the copy takes its children with it, so the chosen part has to be moved out
    // first.
    engine::Destroy(made);
  }
  return chosen;
}

engine::Ref<engine::GameObject> WindowPageManager::SelectPageByLockFlag(engine::GameObject& loaded,
                                                                        ExtraDefine::Int lockFlag) {
  // Just one name is tried. With a flag value of 1 and no "Old" child, "New" is not looked for;
  // the first page component decides, and without one the result is null, which CreateFromTemplate
  // logs.
  const char* name = ExtraDefine::GetDefineData(lockFlag) != 0 ? "Old" : "New";
  if (engine::Transform* child = loaded.transform()->Find(name)) return engine::Ref<engine::GameObject>(child->gameObject());
  auto page = loaded.GetComponentInChildren<WindowPage>(true);
  return page != nullptr ? engine::Ref<engine::GameObject>(page->gameObject()) : nullptr;
}

void WindowPageManager::OpenPage(engine::Ref<WindowPage> page, int hierarchy, Adjunct adjunct, ParentType parentType,
                                 bool immediately) {
  if (page == nullptr) return;
  // The adjuncts are made when the controller calls back, not here, so they reflect the page's
  // settings and the window state at that moment.
  m_windowPageController->RegistOpenPage(
      page, hierarchy, [this, adjunct](WindowPage& p, int) { return GetAdjunctData(p, adjunct); }, parentType);
  if (immediately) Action();
}

void WindowPageManager::CloseAllPage() {
  // Waiting openings are cancelled before the step runs; otherwise Action could open one of them
  // while the rest are closing.
  m_windowPageController->RegistClosePage(0);
  m_windowPageController->CancelOpenStandBy();
  Action();
}

engine::Ref<WindowPageObjectData> WindowPageManager::GetAdjunct(const WindowPage& page, AdjunctBase adjunctType) const {
  const auto it = page.PageData().Adjuncts.find(adjunctType);
  return it == page.PageData().Adjuncts.end() ? nullptr : it->second;
}

// Kinds are taken in table order, and for each kind the registered templates in their own order.
// Several templates of one kind are all placed, but the map keeps the last one written, and back
// adjuncts are written after front ones. An adjunct value not in the table gives an empty map.
WindowPageController::AdjunctMap WindowPageManager::GetAdjunctData(WindowPage& page, Adjunct adjunct) {
  WindowPageController::AdjunctList front;
  WindowPageController::AdjunctList back;
  const auto kinds = Adjuncts().find(adjunct);
  if (kinds != Adjuncts().end()) {
    for (AdjunctBase kind : kinds->second) {
      for (const auto& data : m_adjunctObjects) {
        if (data.m_adjunct != kind || data.m_object == nullptr) continue;
        auto copy = data.m_object->Instantiate(GetWindowParent());
        if (copy == nullptr) continue;
        if (kind == AdjunctBase::BackButton || kind == AdjunctBase::PanelBack) {
          if (auto button = copy->GetComponent<engine::Button>()) {
            engine::Ref<WindowPageManager> self(this);
            // The listener belongs to the copy and may outlive the manager, hence the Ref and its
            // null test. The back button and the dark panel both go through BackAction.
            button->onClick().AddListener([self] {
              if (self != nullptr) self->BackAction();
            });
            if (adjunct == Adjunct::PanelBackNoTouch) button->SetEnabled(false);
          }
        }
        if (kind == AdjunctBase::HeaderTitle) ChangeHeaderTitle(page, *copy);
        if (kind == AdjunctBase::BackButton) copy->SetName("BackButton");
        if (kind == AdjunctBase::PanelBack) copy->SetName("Panel_Bg");
        auto objData = WindowPageObjectData::AddWindowPageObjectData(copy);
        (data.m_isFront ? front : back).emplace_back(kind, objData);
      }
    }
  }
  WindowPageController::AdjunctMap map;
  SetAdjunct(page, true, front, map);
  SetAdjunct(page, false, back, map);
  return map;
}

void WindowPageManager::SetAdjunct(WindowPage& page, bool isFront, const WindowPageController::AdjunctList& adjuncts,
                                   WindowPageController::AdjunctMap& map) {
  int n = 0;
  for (const auto& [kind, obj] : adjuncts) {
    // Null entries use up a number too, so the remaining adjuncts keep their distance from the
    // page.
    ++n;
    if (obj == nullptr) continue;
    engine::Transform* container = page.GetPageTransform();
    if (container != nullptr) {
      obj->transform()->SetParent(container, false);
      auto pageCanvas = page.gameObject()->GetComponent<engine::Canvas>();
      auto adjunctCanvas = obj->gameObject()->GetComponent<engine::Canvas>();
      if (adjunctCanvas != nullptr) {
        // Front adjuncts sort above the page and back ones below, further away with each entry.
        // From a base of 600, the first two front ones get 601 and 602, the first two back ones
        // 599 and 598. The fixed base applies when the page has no canvas of its own.
        const int base = pageCanvas != nullptr ? pageCanvas->sortingOrder() : 600;
        adjunctCanvas->SetSortingOrder(isFront ? base + n : base - n);
      }
      const int own = container->GetSiblingIndex();
      obj->transform()->SetSiblingIndex(isFront ? own + 1 : std::max(0, own));
    } else {
      // Without a page transform the adjunct goes under the window parent as the last child,
      // whether it is a front or a back one.
      obj->transform()->SetParent(GetWindowParent(page.PageData().Parent), false);
      obj->transform()->SetAsLastSibling();
    }
    map[kind] = obj;
  }
}

void WindowPageManager::ChangeHeaderTitle(WindowPage& page, engine::GameObject& obj) {
  // With no window state the header stays as the template made it: neither the title nor the help
  // settings are applied.
  if (m_state == eHomeStateData::None) return;
  if (engine::Transform* textChild = obj.transform()->Find("Text")) {
    if (auto label = textChild->gameObject()->GetComponent<engine::Text>()) {
      // A custom id other than 0 takes precedence over the title id of the current state.
      const int id =
          page.HeaderCustomID() != 0 ? page.HeaderCustomID() : cHomeStateDataExpand::GetHomeHeaderTitleId(m_state);
      auto title = UiNeighbourServices::HeaderTitleText()(id);
      if (!title) engine::Debug::LogError("HeaderTextData is not found. id is " + std::to_string(id));
      // An unknown title id is logged and blanks the label, so the template's placeholder text
      // does not remain.
      label->SetText(title.value_or(""));
    }
  }
  // This does not depend on the label: a header without a "Text" child still gets its help id and
  // custom function.
  if (auto header = obj.GetComponent<HeaderTitle>()) {
    header->Setup(page.HelpId());
    header->SetCustomHelpFunc(page.CustomHelpFunc());
  }
}
