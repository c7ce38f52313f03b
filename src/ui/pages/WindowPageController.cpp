/*
 * Works off queued page openings and closings in steps, one per call of Action. Registering a page
 * only queues it and creates its adjuncts. Action first starts the closings; once no page is
 * closing, it brings uncovered pages forward and puts new pages on the stack. A new page starts
 * its own opening after the pages it covers have stopped animating, and that start waits in a
 * single slot, m_hideFunctionStandbyData. While any of this runs, the input cover stays up. Action
 * must be called repeatedly, or queued work stands still.
 */
#include "ui/pages/WindowPageController.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "ui/pages/WindowPage.h"
#include "ui/pages/WindowPageObjectData.h"

namespace {

template <class L>
void EraseRef(L& list, const WindowPage* page) {
  std::erase_if(list, [page](const engine::Ref<WindowPage>& p) { return p == page; });
}

template <class L>
bool ContainsRef(const L& list, const WindowPage* page) {
  return std::any_of(list.begin(), list.end(), [page](const engine::Ref<WindowPage>& p) { return p == page; });
}

bool PageRefIsOfType(const engine::Ref<WindowPage>& p, std::type_index pageType) {
  if (p == nullptr) return false;
  // typeid on a reference gives the object's real class, so the match is exact: a derived page is
  // not found under its base type.
  const WindowPage& page = *p;
  return std::type_index(typeid(page)) == pageType;
}

}  // namespace

// Defined here, where WindowPage and WindowPageObjectData are complete; the header only
// forward-declares them.
WindowPageController::WindowPageController() = default;
WindowPageController::~WindowPageController() = default;

// A null page counts as still, so a destroyed page cannot hold up a wait.
bool WindowPageController::Animates(const engine::Ref<WindowPage>& page) {
  return page != nullptr && (page->IsPlaying() || page->IsOpening() || page->IsClosing());
}

bool WindowPageController::IsInStack(const WindowPage* page) const { return ContainsRef(m_pageList, page); }
bool WindowPageController::IsOpenStandByPage(const WindowPage* page) const {
  return ContainsRef(m_openStandbyPageDataList, page);
}
// Covers both a close that is still queued and one already running.
bool WindowPageController::IsClosingPage(const WindowPage* page) const {
  if (ContainsRef(m_closingPageList, page)) return true;
  return std::any_of(m_closeFunctionList.begin(), m_closeFunctionList.end(),
                     [page](const PageFunctionStandbyData& d) { return d.page == page; });
}

bool WindowPageController::RegistOpenPage(engine::Ref<WindowPage> page, int hierarchy, const AdjunctPlacer& adjuncts,
                                          ParentType parentType) {
  if (page == nullptr) return false;
  // One instance is one opening at a time: a second registration would stack it twice.
  if (IsInStack(page.get()) || IsOpenStandByPage(page.get()) || IsClosingPage(page.get())) {
    engine::Debug::LogError("a page that is open, waiting to open or closing cannot be opened again: " +
                            page->gameObject()->name());
    return false;
  }
  int level = hierarchy;
  // A negative level means "on top of everything", queued openings included. With the top page at
  // 2 and an opening queued at 3, the new page gets 4.
  if (level < 0) {
    level = 0;
    if (!m_pageList.empty() && m_pageList.back() != nullptr) level = m_pageList.back()->PageData().Hierarchy + 1;
    for (const auto& q : m_openFunctionList) level = std::max(level, q.hierarchy + 1);
  }
  // Pages at this level or above make way: opening at 1 over levels 0, 1 and 2 queues 2 and then 1
  // for closing. Openings still queued are not touched.
  RegistClosePage(level);
  WindowPageData data;
  data.Hierarchy = level;
  data.Parent = parentType;
  if (adjuncts) data.Adjuncts = adjuncts(*page, level);
  // Replaces the page's data as a whole, so a hidden-page list from an earlier opening does not
  // carry over.
  page->SetPageData(std::move(data));
  m_openStandbyPageDataList.push_back(page);
  m_openFunctionList.push_back({level, page, [this](const PageFunctionStandbyData& d) { AddOpenPageList(d); }});
  return true;
}

void WindowPageController::RegistClosePage(int hierarchy) {
  // Goes from the top down, so each page closes before the one beneath it.
  for (auto it = m_pageList.rbegin(); it != m_pageList.rend(); ++it) {
    if (*it != nullptr && (*it)->PageData().Hierarchy >= hierarchy) RegistClosePage(*it);
  }
}

void WindowPageController::RegistClosePage(engine::Ref<WindowPage> page) {
  if (page == nullptr) return;
  // A page asked to close twice (its close button and the back key in one frame) closes once.
  if (IsClosingPage(page.get())) return;
  m_closeFunctionList.push_back({0, page, [this](const PageFunctionStandbyData& d) { AddClosePageList(d); }});
}

void WindowPageController::CancelOpenStandBy() {
  auto dropped = std::move(m_openStandbyPageDataList);
  m_openStandbyPageDataList.clear();
  // The queued functions must go with the standby entries, or the next Action would open pages
  // destroyed below.
  std::erase_if(m_openFunctionList, [&](const PageFunctionStandbyData& d) { return ContainsRef(dropped, d.page.get()); });
  for (const auto& page : dropped) {
    if (page == nullptr) continue;
    // Never opened: it and the adjuncts made for it go away.
    for (const auto& [kind, adjunct] : page->PageData().Adjuncts) {
      if (adjunct != nullptr) engine::Destroy(adjunct->gameObject());
    }
    // Pages with a container of their own return its transform here; for the others it is null.
    if (auto* t = page->GetPageTransform()) engine::Destroy(t->gameObject());
    engine::Destroy(page->gameObject());
  }
}

void WindowPageController::SetPageParent(ParentType type, engine::Transform* parent) {
  m_pageParent[type] = engine::Ref<engine::Transform>(parent);
}

engine::Transform* WindowPageController::GetWindowParent(ParentType type) const {
  const auto it = m_pageParent.find(type);
  return it == m_pageParent.end() ? nullptr : it->second.get();
}

// Creates the inactive stock object on first use and keeps it across scene loads. It is separate
// from the parents set by type.
engine::Transform* WindowPageController::GetWindowParent() {
  if (m_windowPageStockObject == nullptr) {
    m_windowPageStockObject = engine::GameObject::Create("WindowPageStockObject");
    engine::DontDestroyOnLoad(m_windowPageStockObject);
    m_windowPageStockObject->SetActive(false);
  }
  return m_windowPageStockObject->transform();
}

bool WindowPageController::IsOpened(std::type_index pageType) const { return FindPageType(pageType) != nullptr; }

// Searches from the bottom of the stack, so the lowest of several pages of one type is returned.
// Pages waiting to open are not considered.
engine::Ref<WindowPage> WindowPageController::FindPageType(std::type_index pageType) const {
  for (const auto& p : m_pageList) {
    if (PageRefIsOfType(p, pageType)) return p;
  }
  return nullptr;
}

bool WindowPageController::IsOpenStandBy(std::type_index pageType) const {
  return std::any_of(m_openStandbyPageDataList.begin(), m_openStandbyPageDataList.end(),
                     [&](const engine::Ref<WindowPage>& p) { return PageRefIsOfType(p, pageType); });
}

void WindowPageController::AddOpenPageList(const PageFunctionStandbyData& data) {
  engine::Ref<WindowPage> page = data.page;
  EraseRef(m_openStandbyPageDataList, page.get());
  if (page == nullptr) return;
  // The slot holds one start. When several pages open in the same step, the earlier page's start
  // runs now, before it would be overwritten.
  if (m_hideFunctionStandbyData.function) {
    auto pending = std::move(m_hideFunctionStandbyData.function);
    m_hideFunctionStandbyData = {};
    m_hidePendingPage = nullptr;
    pending();
  }
  page->SetPageParent(GetWindowParent(page->ParentType()));
  m_pageList.push_back(page);
  std::vector<engine::Ref<WindowPage>> hidden;
  if (m_pageList.size() > 1) {
    // With A, B and C on the stack, a page that hides all sends every active one of them behind.
    // Otherwise only C is told, and it stays visible unless IsHideBehind is set.
    if (page->IsHideBehindAll()) {
      for (std::size_t i = 0; i + 1 < m_pageList.size(); ++i) {
        const auto& lower = m_pageList[i];
        if (lower != nullptr && lower->gameObject()->activeSelf()) {
          hidden.push_back(lower);
          lower->ActionBehind(true);
        }
      }
    } else {
      const auto& lower = m_pageList[m_pageList.size() - 2];
      if (lower != nullptr) {
        hidden.push_back(lower);
        lower->ActionBehind(page->IsHideBehind());
      }
    }
  }
  auto& list = page->MutablePageData().HidePageList;
  list.insert(list.end(), hidden.begin(), hidden.end());
  if (m_hideWaitList.empty()) m_hideWaitList = hidden;
  page->SetupCloseFunction(*this);
  m_hidePendingPage = page;
  m_hideFunctionStandbyData.hidePageList = hidden;
  // Runs later, from Action or from the next opening. Until then the page is on the stack but has
  // not started.
  m_hideFunctionStandbyData.function = [this, page, hidden] {
    if (page == nullptr) return;
    m_openingPageList.push_back(page);
    page->StartOpenFunction();
    if (hidden.empty()) {
      UpdateAdjunctObjects(*page, nullptr, true);
    } else {
      for (const auto& h : hidden) UpdateAdjunctObjects(*page, h.get(), true);
    }
  };
}

void WindowPageController::AddClosePageList(const PageFunctionStandbyData& data) {
  engine::Ref<WindowPage> page = data.page;
  if (page == nullptr || !IsInStack(page.get())) return;
  if (m_hidePendingPage == page) {
    // Closed before its start ran: it never starts.
    m_hideFunctionStandbyData = {};
    m_hidePendingPage = nullptr;
    m_isHiding = false;
  }
  // Listed before the close starts, so a callback that calls Close again is ignored by
  // RegistClosePage.
  m_closingPageList.push_back(page);
  page->StartCloseFunction();
  EraseRef(m_pageList, page.get());
  auto& hiddenList = page->MutablePageData().HidePageList;
  if (m_pageList.empty()) {
    UpdateAdjunctObjects(*page, nullptr, false);
  } else if (page->IsHideBehindAll()) {
    for (const auto& h : hiddenList) {
      if (h == nullptr) continue;
      UpdateAdjunctObjects(*page, h.get(), false);
      m_nextFrontPageList.push_back(h);
    }
    hiddenList.clear();
  } else {
    const auto& top = m_pageList.back();
    if (top != nullptr) {
      UpdateAdjunctObjects(*page, top.get(), false);
      m_nextFrontPageList.push_back(top);
    }
    hiddenList.clear();
  }
  // A page queued to come forward may itself close in the same step. Closing levels 2 and 1 over 0
  // first queues 1, then queues 0 and drops 1 here, so just 0 returns.
  EraseRef(m_nextFrontPageList, page.get());
}

void WindowPageController::UpdateAdjunctObjects(WindowPage& page, WindowPage* other, bool isShow) {
  for (const auto& [kind, obj] : page.PageData().Adjuncts) {
    if (obj == nullptr) continue;
    engine::Ref<WindowPageObjectData> otherObj;
    if (other != nullptr) {
      const auto it = other->PageData().Adjuncts.find(kind);
      if (it != other->PageData().Adjuncts.end()) otherObj = it->second;
    }
    // When both pages carry the same kind, the two are swapped at once, so a shared back button
    // does not play its motion. A kind the other page lacks goes through Show.
    if (otherObj != nullptr) {
      otherObj->SetActiveInstant(!isShow);
      obj->SetActiveInstant(isShow);
    } else {
      obj->Show(isShow);
    }
  }
}

void WindowPageController::Action() {
  // The size is read afresh each round, so closings queued by a callback run in this same pass.
  // The entry is copied because such a push may move the vector's storage.
  for (std::size_t i = 0; i < m_closeFunctionList.size(); ++i) {
    auto d = m_closeFunctionList[i];
    if (d.function) d.function(d);
  }
  m_closeFunctionList.clear();

  std::erase_if(m_closingPageList,
                [](const engine::Ref<WindowPage>& p) { return p == nullptr || !(p->IsClosing() || p->IsStartClosing()); });
  bool stepFour = false;
  // Nothing comes forward or opens until the last closing page has cleared its flags.
  if (m_closingPageList.empty()) {
    // Taken out first, so pages added by a callback wait for a later step; the openings below are
    // handled the same way.
    auto front = std::move(m_nextFrontPageList);
    m_nextFrontPageList.clear();
    for (const auto& p : front) {
      if (p == nullptr) continue;
      p->ActionInfront();
      m_actionNextFrontPageList.push_back(p);
    }
    std::erase_if(m_actionNextFrontPageList, [](const engine::Ref<WindowPage>& p) { return !Animates(p); });
    auto opens = std::move(m_openFunctionList);
    m_openFunctionList.clear();
    for (const auto& d : opens) {
      if (d.function) d.function(d);
    }
    if (!opens.empty()) m_isHiding = true;
    std::erase_if(m_openingPageList, [](const engine::Ref<WindowPage>& p) { return p == nullptr || !p->IsOpening(); });
  }
  if (m_isHiding) {
    stepFour = true;
    // The new page's start is held back while a page it covers is still moving.
    const bool waiting = std::any_of(m_hideWaitList.begin(), m_hideWaitList.end(), Animates);
    if (!waiting) {
      m_isHiding = false;
      auto pending = std::move(m_hideFunctionStandbyData.function);
      m_hideFunctionStandbyData = {};
      m_hidePendingPage = nullptr;
      if (pending) pending();
      m_hideWaitList.clear();
    }
  }
  const bool frontAnimates = std::any_of(m_actionNextFrontPageList.begin(), m_actionNextFrontPageList.end(), Animates);
  // stepFour keeps this true even in the step where the wait ends, so the cover does not drop
  // between hiding and opening.
  m_isPlaying = !m_closingPageList.empty() || !m_openingPageList.empty() || stepFour || frontAnimates;
  SetCover(m_isPlaying);
}

void WindowPageController::SetCover(bool on) {
  // Acts on changes alone, so one scope lasts for the whole busy stretch. If there is no cover
  // manager when it begins, that stretch runs without a cover.
  if (on == m_isActiveScreenCover) return;
  m_isActiveScreenCover = on;
  if (on) {
    auto covers = CanvasCoverManager::Instance();
    if (covers != nullptr) m_coverScope = covers->CreateCoverScope(CanvasCoverManager::Type::CanvasCover);
  } else {
    m_coverScope.reset();
  }
}

bool WindowPageController::BackPage() {
  // Works on a copy, since a back handler may change the stack. Pages are asked from the top until
  // one consumes the request; one without a back action closes itself and ends the search.
  const auto stack = m_pageList;
  for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
    if (*it != nullptr && (*it)->Back()) return true;
  }
  return false;
}
