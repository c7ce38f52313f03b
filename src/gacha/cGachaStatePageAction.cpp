/*
 * Plays out one answered draw, from the stage to the result screen. Setup stores the answer and
 * queues the first step for the page's opening. With main prizes the chain is ActionGachaStart,
 * ActionGachaSummary, ActionGachaResult, where each step is started from the callback of the one
 * before; without them the result comes at once. The steps share m_state, and the back action set
 * aside at the start is put back at the result. Callbacks hold an engine::Ref to the page and test
 * it, because the page may be gone when they run.
 */
#include "gacha/cGachaStatePageAction.h"

#include "account/units/GameDataFactory.h"
#include "engine/core/Debug.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "foundation/sound/SoundManager.h"
#include "gacha/cGachaPrefabDataExpand.h"
#include "gacha/result/cGachaResult.h"
#include "gacha/stage/GachaStagePlayer.h"
#include "home/HomeScene.h"
#include "ui/icons/data/cIconKeysDataUnit.h"
#include "ui/pages/WindowPageManager.h"
#include "ui/widgets/acquisition/WindowPageUnitAcquisition.h"

void cGachaStatePageAction::Setup(std::shared_ptr<cGachaStateData> data, int bgmId,
                                  std::function<void(int64_t)> onRedrawAction, std::function<void()> onCloseAction,
                                  bool isPickup, bool isSimple) {
  // A null answer becomes an empty state, so the later steps can read m_state without a check and
  // the page goes straight to the result screen.
  m_state = data != nullptr ? std::move(data) : std::make_shared<cGachaStateData>();
  m_bgmId = bgmId;
  m_onRedrawAction = std::move(onRedrawAction);
  m_onCloseAction = std::move(onCloseAction);
  m_isSimple = isSimple;
  // Stays visible through the stage and the summary; ActionGachaResult hides it once the result
  // page has been set up.
  if (m_fadeImageDrawObject != nullptr) m_fadeImageDrawObject->gameObject()->SetActive(true);
  engine::Ref<cGachaStatePageAction> self(this);
  AddStartOpenFunction([self, isPickup] {
    if (self == nullptr) return;
    if (!self->m_state->gachaDataArray.empty()) {
      self->ActionGachaStart(isPickup);
    } else {
      self->ActionGachaResult();
    }
  });
}

void cGachaStatePageAction::ActionGachaStart(bool isPickup) {
  engine::Debug::Log(std::string("is pickup:") + (isPickup ? "True" : "False"));
  // While the stage and summary run, back is replaced by an action that does nothing and returns
  // true. The flag records that there is something to restore, because the saved function may
  // itself be empty.
  m_stockBackAction = GetBackAction();
  m_hasStockBackAction = true;
  SetBackAction([] { return true; });
  if (engine::Ref<SoundManager> sound = SoundManager::Instance()) sound->PlayBgm(m_state->GetGachaBgm());
  std::vector<CharacterType::RarityType> rarities;
  const auto& factory = GameDataFactory::Instance();
  for (const auto& entry : m_state->gachaDataArray) {
    // A null entry still adds a rarity, looked up with id 0, so the list keeps the length and
    // order of gachaDataArray.
    const int rarityId = entry != nullptr && entry->GachaData != nullptr ? entry->GachaData->RarityId() : 0;
    rarities.push_back(factory != nullptr ? factory->GetRarity(rarityId).ToRarity() : CharacterType::RarityType::Unknown);
  }
  engine::Ref<HomeScene> home = HomeScene::Current();
  engine::Ref<engine::Transform> root = home != nullptr ? engine::Ref<engine::Transform>(home->transform()) : nullptr;
  engine::Ref<cGachaStatePageAction> self(this);
  GachaStagePlayer::StartGacha(
      m_state->GetGachaPrefabPath(), rarities, nullptr,
      [self](bool skipped) {
        if (self == nullptr) return;
        if (self->m_isSimple && self->OnSimplePlayStart) self->OnSimplePlayStart();
        self->ActionGachaSummary(skipped);
      },
      root, isPickup, engine::Ref<WindowPage>(this), m_isSimple ? 0.f : 0.5f);
}

void cGachaStatePageAction::ActionGachaSummary(bool skip) {
  std::vector<WindowPageUnitAcquisition::UnitPair> pairs;
  for (const auto& entry : m_state->gachaDataArray) {
    // The cast gives null both for a missing prize and for one that is not a unit, so the
    // acquisition show gets units alone; other prizes wait for the result screen.
    if (entry != nullptr && std::dynamic_pointer_cast<cIconKeysDataUnit>(entry->GachaData) != nullptr) {
      pairs.emplace_back(entry->GachaData, entry->IsNew);
    }
  }
  engine::Ref<cGachaStatePageAction> self(this);
  WindowPageUnitAcquisition::Open(std::move(pairs), skip, m_state->canvasOrderInLayer, [self] {
    engine::Ref<CanvasCoverManager> covers = CanvasCoverManager::Instance();
    // Without a cover manager there is no fade to wait for, so the result opens directly and the
    // chain does not stall.
    if (covers == nullptr) {
      if (self != nullptr) self->ActionGachaResult();
      return;
    }
    covers->FadeScreen(1, false, [self] {
      if (self != nullptr) self->ActionGachaResult();
    });
  });
}

void cGachaStatePageAction::ActionGachaResult() {
  // False when Setup's opening step came straight here, in which case the page's own back action
  // was not replaced and must be left alone.
  if (m_hasStockBackAction) {
    SetBackAction(m_stockBackAction);
    m_hasStockBackAction = false;
  }
  engine::Ref<cGachaStatePageAction> self(this);
  WindowPageManager::CreateWindowAsync<cGachaResult>(
      cGachaPopupPrefabDataExpand::GetPrefabPath(eGachaPopupPrefabData::Gacha_Result),
      [self](engine::Ref<cGachaResult> result) {
        if (self == nullptr || result == nullptr) return;
        result->OnIconSelectAction = [self](const std::shared_ptr<cIconKeysData>& icon) {
          if (self != nullptr) self->OnIconSelectAction(icon);
        };
        // The music id and close callback are copied, so closing the result still restores the
        // music and tells the caller even if this page is gone by then.
        const int bgmId = self->m_bgmId;
        auto onClose = self->m_onCloseAction;
        result->OnCloseAction = [bgmId, onClose] {
          if (engine::Ref<SoundManager> sound = SoundManager::Instance()) sound->PlayBgm(bgmId);
          if (onClose) onClose();
        };
        result->OnRedrawAction = self->m_onRedrawAction;
        result->Setup(self->m_state);
        if (self->m_fadeImageDrawObject != nullptr) self->m_fadeImageDrawObject->gameObject()->SetActive(false);
        engine::Ref<WindowPageManager> pages = WindowPageManager::Instance();
        if (pages == nullptr) return;
        if (!self->m_isSimple) {
          pages->OpenPage(result, WindowPageManager::Adjunct::PanelBack, WindowPageManager::ParentType::Main);
        } else {
          result->SetSimpleSetting();
          // The simple form opens under TopPopup instead of Main, and its canvas order is set
          // before the page opens.
          if (auto canvas = result->gameObject()->GetComponent<engine::Canvas>()) canvas->SetSortingOrder(1101);
          pages->OpenPage(result, 100, WindowPageManager::Adjunct::PanelBack, WindowPageManager::ParentType::TopPopup);
        }
      },
      CanvasCoverManager::Type::None, true);
}

void cGachaStatePageAction::OnIconSelectAction(const std::shared_ptr<cIconKeysData>& icon) {
  if (icon != nullptr) icon->OpenSimpleDetailPage(0, nullptr);
}
