/*
 * Builds the NPC detail window from its prefab and fills it with one character's data. Both Open
 * overloads give Create a small setup step. Once the page exists, Create sets its canvas order,
 * runs that step, then either destroys the page because no data arrived or opens it and calls
 * back. m_playerData is the state the methods share: Setup writes it, Create tests it, and the
 * standing-picture button reads it.
 */
#include "unit/detail/NpcDetail.h"

#include "account/battle/GameDataBuilders.h"
#include "account/battle/PlayerData.h"
#include "account/battle/TokenData.h"
#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "masterdata/DataBaseManager.h"
#include "masterdata/battle/NpcStatusViewDataTable.h"
#include "ui/icons/data/cIconKeysDataAttachable.h"
#include "ui/pages/WindowPageManager.h"
#include "ui/widgets/standing/StandingFullPicturePage.h"

std::shared_ptr<CoroutineRunner> NpcDetail::Create(std::function<void(engine::Ref<NpcDetail>)> setup, Callback callback,
                                                   int sortingOrder, ParentType parentType) {
  // The page is made asynchronously, so the lambda copies its captures and can run after Create
  // has returned.
  return WindowPageManager::CreateWindowAsync<NpcDetail>(
      PrefabPath,
      [=](engine::Ref<NpcDetail> page) {
        if (page == nullptr) return;
        // This must come before setup, which reads the canvas order to place the SD view.
        page->SetupCanvas(sortingOrder);
        setup(page);
        // The setup step may call Close when it finds no data, so the page is tested again before
        // use.
        if (page == nullptr) return;
        // The setup step returns nothing; missing data is its only sign of failure. The caller's
        // callback is skipped as well.
        if (page->ShownData() == nullptr) {
          // Never opened: nothing to close but the made copy.
          engine::Destroy(page->gameObject());
          return;
        }
        if (auto pages = WindowPageManager::Instance()) {
          pages->OpenPage(engine::Ref<WindowPage>(page.get()), WindowPageManager::Adjunct::PanelBack, parentType);
        }
        if (callback) callback(page);
      },
      CanvasCoverManager::Type::None, true, true, true);
}

std::shared_ptr<CoroutineRunner> NpcDetail::Open(const cTokenData& tokenData, Callback callback, int sortingOrder,
                                                 ParentType parentType) {
  // Only the id is kept, so the caller's token need not outlive this call.
  const int tokenId = tokenData.id;
  return Create([tokenId](engine::Ref<NpcDetail> page) { page->Setup(GameDataBuilders::CreateTokenData(tokenId, nullptr)); },
                std::move(callback), sortingOrder, parentType);
}

std::shared_ptr<CoroutineRunner> NpcDetail::Open(int unitCardId, Callback callback, int sortingOrder,
                                                 ParentType parentType) {
  return Create([unitCardId](engine::Ref<NpcDetail> page) { page->SetupFromUnitId(unitCardId); }, std::move(callback),
                sortingOrder, parentType);
}

void NpcDetail::SetupCanvas(int sortingOrder) {
  if (m_canvasOrderController != nullptr) m_canvasOrderController->SetSortingOrder(CanvasOrderOf(sortingOrder));
}

void NpcDetail::SetupFromUnitId(int unitCardId) { Setup(GameDataBuilders::CreatePlayerData(unitCardId)); }

void NpcDetail::Setup(std::shared_ptr<PlayerData> playerData) {
  if (playerData == nullptr) {
    // Old data is dropped before closing, so ShownData reports null to Create.
    m_playerData = nullptr;
    Close();
    return;
  }
  m_playerData = std::move(playerData);
  if (m_statusView != nullptr) m_statusView->Setup(m_playerData.get());
  if (m_paramView != nullptr) m_paramView->Setup(m_playerData.get());
  if (m_unitSkillView != nullptr) m_unitSkillView->Setup(m_playerData.get());
  if (m_sdView != nullptr) {
    // With the canvas at 1450 the SD view gets 1451; without a canvas it gets 1.
    const int base = m_canvasOrderController != nullptr ? m_canvasOrderController->sortingOrder() : 0;
    m_sdView->SetupNpcSD(m_playerData->Id(), base + 1);
  }
  if (m_standingPictureButton == nullptr) return;
  // The button stays hidden unless manager, table and row all exist and the row allows it.
  bool standView = false;
  if (const auto manager = pav::database::DataBaseManager::Instance()) {
    const auto table =
        manager->LoadFromCache<NpcStatusViewDataTable>(pav::database::DataBaseManager::FILE_NAME_NPC_STATUS_VIEW_TABLE);
    const NpcStatusViewData* row = table != nullptr ? table->GetData(m_playerData->Id()) : nullptr;
    standView = row != nullptr && row->stand_view;
  }
  m_standingPictureButton->SetActive(standView);
}

void NpcDetail::OpenStandingPicture() {
  if (m_playerData == nullptr) return;
  const int base = m_canvasOrderController != nullptr ? m_canvasOrderController->sortingOrder() : 0;
  // A window at 1450 passes 1500 to the picture page.
  StandingFullPicturePage::Open(m_playerData->ResourceId(), base + NextCanvasOrderStep);
}

void NpcDetail::OnCloned(const engine::CloneMap& map) {
  // The base class maps its own references first; each engine reference added to this class needs
  // a line below.
  WindowCreatePage::OnCloned(map);
  m_canvasOrderController = map(m_canvasOrderController);
  m_statusView = map(m_statusView);
  m_paramView = map(m_paramView);
  m_sdView = map(m_sdView);
  m_unitSkillView = map(m_unitSkillView);
  m_standingPictureButton = map(m_standingPictureButton);
}

void NpcDetail::OpenOfAbilityKey(const UiNeighbourServices::IconKey& key, int sortingOrder) {
  // A key of another kind casts to null and ends in the logged case.
  const auto* attachable = dynamic_cast<const cIconKeysDataAttachable*>(&key);
  const cTokenData* token = attachable != nullptr && attachable->AttachAbility() != nullptr
                                ? attachable->AttachAbility()->GetTokenData()
                                : nullptr;
  if (token == nullptr) {
    engine::Debug::LogError("no token to show for this ability");
    return;
  }
  Open(*token, nullptr, sortingOrder, ParentType::TopPopup);
}
