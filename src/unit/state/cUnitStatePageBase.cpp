/*
 * Gives the Unit and Deck pages a shared setup, an icon grid wired to virtual hooks, unit locking
 * and a way into the detail window. Setup stores the state data and asks the concrete page's
 * DoSetup for grid info; if there is some, the grid is wired when the page is enabled. From then
 * on taps, long taps and drawing reach the page through DoSelectIcon, LongTabIcon and IconDraw.
 */
#include "unit/state/cUnitStatePageBase.h"

#include "account/mirror/UserData.h"
#include "engine/core/Debug.h"
#include "foundation/core/ServiceLocator.h"
#include "home/open/IUnitDetailOpener.h"
#include "server/access/ServerAccessManager.h"
#include "ui/icons/data/cIconKeysDataUnit.h"

void cUnitStatePageBase::Setup(std::shared_ptr<cUnitStateData> data) {
  cStateBasePage<std::shared_ptr<cUnitStateData>>::Setup(data);
  // The base Setup has to run first, because DoSetup is given the m_stateData it fills.
  m_gridInfo = DoSetup(m_stateData);
  if (!m_gridInfo) return;
  engine::Ref<cUnitStatePageBase> self(this);
  AddOnEnableFunction([self] {
    if (self != nullptr) self->WireGrid();
  });
}

void cUnitStatePageBase::WireGrid() {
  if (m_iconController == nullptr || !m_gridInfo) return;
  // Works on a copy, so m_gridInfo keeps what DoSetup returned and holds none of the callbacks
  // added here.
  HomeSummonIconController::AddInfo info = *m_gridInfo;
  engine::Ref<cUnitStatePageBase> self(this);
  info.IconSelectAction = [self](const cIconKeysDataPtr& icon) {
    if (self == nullptr) return;
    // A tap first marks a new face as seen.
    if (auto unit = std::dynamic_pointer_cast<cIconKeysDataUnit>(icon);
        unit != nullptr && unit->HaveSeenFace(*UserData::Instance()) && self->m_iconController != nullptr) {
      self->m_iconController->UpdateDrawIcon();
    }
    self->DoSelectIcon(icon);
  };
  info.IconLongSelectAction = [self](const cIconKeysDataPtr& icon) {
    if (self != nullptr) self->LongTabIcon(icon);
  };
  info.DrawIconFunction = [self](engine::Ref<cIconBase> icon) {
    if (self != nullptr) self->IconDraw(icon);
  };
  // Replaces the count function and the three callbacks above, even if DoSetup had set its own.
  info.CountDrawFunction = [] { return UserData::Instance()->GetUnitAllPossNum(); };
  // Hands the grid its own search context back, so the current search carries over.
  m_iconController->Setup(eHomeScrollViewType::Normal, m_iconController->SearchContext());
  m_iconController->SetData(info);
  // The hook runs after the data is in and before the last redraw, so what a page changes there is
  // drawn too.
  IconControllerOpen();
  m_iconController->UpdateDrawIcon();
}

void cUnitStatePageBase::OnUnitLock(std::function<void(bool)> callback) {
  if (m_stateData == nullptr) return;
  RequestUpdateLock(m_stateData->selectUnitIndex, std::move(callback));
}

void cUnitStatePageBase::RequestUpdateLock(int unitId, std::function<void(bool)> callback) {
  engine::Ref<ServerAccessManager> access = ServerAccessManager::Instance();
  // On this path the callback is not run; a caller gets no answer, only the log shows it.
  if (access == nullptr) {
    engine::Debug::LogError("unit: no server access; the lock of unit " + std::to_string(unitId) + " is not sent");
    return;
  }
  // The wanted state is the opposite of the mirror's, taken when the request is made and kept for
  // the answer.
  const bool lock = !UserData::Instance()->IsLocked(unitId);
  const std::vector<int> ids{unitId};
  engine::Ref<cUnitStatePageBase> self(this);
  // The first list holds units to lock, the second units to unlock, and one of them is empty. For
  // an unlocked unit 7 they are {7} and {}; for a locked one {} and {7}.
  access->UpdateUnitLock(
      lock ? ids : std::vector<int>{}, lock ? std::vector<int>{} : ids,
      [self, unitId, lock, callback = std::move(callback)](const auto&) {
        if (callback) callback(lock);
        if (self != nullptr && self->m_iconController != nullptr) self->m_iconController->UpdateDrawIcon();
        UserData::Instance()->UpdateLock(unitId, lock);
      },
      nullptr);
}

// Adds up the amounts, not the entries: two items with Num 3 and 2 give 5. Without state data the
// sum is 0.
int64_t cUnitStatePageBase::GetSelectMaterialCount() const {
  int64_t sum = 0;
  if (m_stateData == nullptr) return sum;
  for (const auto& item : m_stateData->selectItemDataList) sum += item.Num;
  return sum;
}

void cUnitStatePageBase::ShowUnitDetail(const cIconKeysDataPtr& icon) {
  auto unit = std::dynamic_pointer_cast<cIconKeysDataUnit>(icon);
  auto opener = ServiceLocator::Find<IUnitDetailOpener>();
  if (unit == nullptr || opener == nullptr) return;
  // The window gets the grid itself and not this page, and stepping gives null once the grid is
  // gone.
  engine::Ref<HomeSummonIconController> grid = m_iconController;
  opener->OpenUnitDetail(
      unit->Id,
      [grid](const cIconKeysDataPtr& base, int shift) -> std::shared_ptr<cIconKeysDataUnit> {
        return grid != nullptr ? grid->GetShiftRightIconKeysData(base, shift) : nullptr;
      },
      std::nullopt);
}
