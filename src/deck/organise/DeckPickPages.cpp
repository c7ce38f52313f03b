/*
 * Opens the four pick pages of the deck screen by matching the prefab path to a page type, and
 * hands other windows to a second IDeckPickPages. The pick pages go through one template function
 * that loads the page, attaches the close callback, sets up the state and opens it. Without a
 * second service, a window that is not a pick page is logged and dropped.
 */
#include "deck/organise/DeckPickPages.h"

#include "deck/organise/cDeckViewPageIndividual.h"
#include "deck/organise/cDeckViewPageMulti.h"
#include "deck/organise/cDeckViewPageSelectBom.h"
#include "deck/organise/cDeckViewPageSelectRentalUnit.h"
#include "engine/core/Debug.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "ui/pages/WindowPageManager.h"

namespace {

template <class T>
void Create(const std::string& path, std::shared_ptr<cDeckViewStateData> stateData, std::function<void()> startClose) {
  // The callback keeps its own references to the state and the close function, since the page
  // arrives after this function has returned.
  WindowPageManager::CreateWindowAsync<T>(
      path,
      [stateData, startClose](engine::Ref<T> page) {
        if (page == nullptr) return;
        // Attached before the page opens, so that even a page that closes at once still reports
        // it.
        if (startClose) page->AddStartCloseFunction(startClose);
        // Setup comes before the page is opened, so the page has its state data when it first
        // shows.
        page->Setup(stateData);
        page->ChangeSubState(page);
      },
      CanvasCoverManager::Type::LoadingText, true, true, true);
}

}  // namespace

// This list and the branches in OpenPickPage have to stay in step: a path added just here would
// count as a pick page and still be forwarded to the other service.
bool DeckPickPages::IsPickPage(const std::string& path) {
  return path == cDeckViewPageIndividual::PrefabPath || path == cDeckViewPageMulti::PrefabPath ||
         path == cDeckViewPageSelectBom::PrefabPath || path == cDeckViewPageSelectRentalUnit::PrefabPath;
}

void DeckPickPages::OpenPickPage(const std::string& path, std::shared_ptr<cDeckViewStateData> stateData,
                                 std::function<void()> startClose) {
  if (path == cDeckViewPageIndividual::PrefabPath) return Create<cDeckViewPageIndividual>(path, stateData, startClose);
  if (path == cDeckViewPageMulti::PrefabPath) return Create<cDeckViewPageMulti>(path, stateData, startClose);
  if (path == cDeckViewPageSelectBom::PrefabPath) return Create<cDeckViewPageSelectBom>(path, stateData, startClose);
  if (path == cDeckViewPageSelectRentalUnit::PrefabPath) {
    return Create<cDeckViewPageSelectRentalUnit>(path, stateData, startClose);
  }
  // Reached for paths outside the four above, such as detail windows or the sub-skill dialog.
  if (m_others == nullptr) {
    engine::Debug::LogError("deck: nothing opens the window " + path);
    return;
  }
  m_others->OpenPickPage(path, std::move(stateData), std::move(startClose));
}

void DeckPickPages::OpenDeckNameInput(const std::string& path, const std::string& currentName, int limit,
                                      std::function<void(const std::string&)> decide) {
  if (m_others == nullptr) {
    engine::Debug::LogError("deck: nothing opens the window " + path);
    return;
  }
  m_others->OpenDeckNameInput(path, currentName, limit, std::move(decide));
}

void DeckPickPages::OpenRentalUnitDetail(std::shared_ptr<PlayerData> unit) {
  if (m_others == nullptr) {
    engine::Debug::LogError("deck: nothing opens the rental unit's detail window");
    return;
  }
  m_others->OpenRentalUnitDetail(std::move(unit));
}
