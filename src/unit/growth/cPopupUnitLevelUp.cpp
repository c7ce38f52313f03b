/*
 * Runs the level-up popup, from choosing experience items to showing the result. Setup fills one
 * row per wallet item, and each change of a count comes back to UpdateUI, which predicts the fed
 * unit and refreshes the preview and the buttons. Deciding sends the choice to the bound growth
 * server. When that succeeds, a second routine, hosted outside the popup, plays the animation,
 * toast and voice, refreshes the popup if it is still there, reports the new unit and plays any
 * stories its new level unlocked. The rows hold the choice, and everything else reads it from
 * them.
 */
#include "unit/growth/cPopupUnitLevelUp.h"

#include <algorithm>
#include <climits>

#include "account/battle/GameDataBuilders.h"
#include "account/battle/PlayerData.h"
#include "account/mirror/UserData.h"
#include "account/possessions/cWalletManager.h"
#include "account/units/GameDataFactory.h"
#include "account/units/UnitBasisData.h"
#include "boot/CanvasManager.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "foundation/core/ServiceLocator.h"
#include "foundation/routines/CoroutineRunner.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/widgets/toast/cToastUtl.h"
#include "masterdata/messages/cMessageExpand.h"
#include "masterdata/story/StoryData.h"
#include "quest/stories/IStoryScenes.h"
#include "quest/stories/StoryDataBaseTables.h"
#include "ui/icons/data/UnitFeedingTotals.h"
#include "ui/icons/wallet/WalletIcons.h"
#include "unit/growth/UnitGrowthServer.h"

namespace {

// Does nothing when there is no cover manager. Each switch-on needs a matching switch-off.
void SetCover(bool on) {
  if (auto covers = CanvasCoverManager::Instance()) covers->SetActiveCover(CanvasCoverManager::Type::CanvasCover, on);
}

}  // namespace

// Stores the two events and leaves the rest to the shorter overload, which does not touch them;
// calling that one directly keeps the events set earlier.
void cPopupUnitLevelUp::Setup(int unitInvId, std::shared_ptr<PlayerData> playerData, std::shared_ptr<DeckData> deckData,
                              int orderInLayer, std::function<void(std::shared_ptr<PlayerData>)> unitLevelUpCompleteEvent,
                              std::function<void(eVoiceType)> unitLevelUpVoiceEvent) {
  UnitLevelUpCompleteEvent = std::move(unitLevelUpCompleteEvent);
  OnPlayVoiceUnitLevelUp = std::move(unitLevelUpVoiceEvent);
  Setup(unitInvId, std::move(playerData), std::move(deckData), orderInLayer);
}

void cPopupUnitLevelUp::Setup(int unitInvId, std::shared_ptr<PlayerData> playerData, std::shared_ptr<DeckData> deckData,
                              int orderInLayer) {
  m_unitInvId = unitInvId;
  m_deckData = std::move(deckData);
  if (m_baseCanvas) m_baseCanvas->SetSortingOrder(orderInLayer);
  SetupCanvasOrder(orderInLayer);
  if (m_unitLevelUpParamsView) m_unitLevelUpParamsView->Setup(unitInvId, playerData.get(), orderInLayer);
  SetupItemIcons(playerData.get());
  // Comes last because it also sets the max buttons of the rows, which SetupItemIcons has only
  // just made. The popup starts with nothing chosen, so deciding is grayed out.
  ChangeDecideButtonInteractable(false, playerData.get());
}

void cPopupUnitLevelUp::SetupCanvasOrder(int orderInLayer) {
  for (const auto& canvas : uiCanvasList) {
    if (!canvas) continue;
    // The design-time order is kept so that repeated setups never add up.
    auto [at, added] = m_defaultCanvasOrder.try_emplace(canvas.get(), canvas->sortingOrder());
    // try_emplace stores the order only at the first visit. A canvas designed at 10 gets 1360 for
    // a base of 1350, and 1410 if a later setup passes 1400.
    canvas->SetSortingOrder(orderInLayer + at->second);
  }
}

// Brings the rows in line with the wallet. A key carries the held count, so a fresh key is made on
// each run, while the row of an equal key is used again and not cloned a second time.
void cPopupUnitLevelUp::SetupItemIconData() {
  auto wallets = cWalletManager::Instance();
  if (wallets == nullptr) {
    engine::Debug::LogError("level-up: no wallet manager; no experience items are listed");
    return;
  }
  for (const std::string& name : wallets->GetWalletNames("unit_exp")) {
    const int64_t held = wallets->GetPossessCount("unit_exp", name);
    auto key = std::make_shared<cIconKeysDataWallet>(eIconType::ViewerItem, wallets->CreateWallet("unit_exp", name, held));
    auto same = std::find_if(m_ItemIcons.begin(), m_ItemIcons.end(),
                             [&key](const auto& entry) { return entry.first->Equals(key.get()); });
    engine::Ref<cLevelUpItemView> row;
    if (same != m_ItemIcons.end()) {
      row = same->second;
      // The old entry is removed and added again at the end with the new key. As this happens for
      // each name in turn, the rows end up in the wallet's order.
      m_ItemIcons.erase(same);
    } else if (m_levelUpItemOriginal) {
      // The original is switched on just for the copy, so that the clone starts out active, and is
      // hidden again afterwards.
      m_levelUpItemOriginal->gameObject()->SetActive(true);
      row = engine::Instantiate(m_levelUpItemOriginal, m_ItemArea.get());
      m_levelUpItemOriginal->gameObject()->SetActive(false);
    }
    // With neither an old row nor an original to clone, the item is left out of the list.
    if (!row) continue;
    m_ItemIcons.emplace_back(key, row);
  }
}

// Also used after a feeding. It reads the held counts anew and sets each row's chosen count back
// to 0.
void cPopupUnitLevelUp::SetupItemIcons(const PlayerData* playerData) {
  SetupItemIconData();
  for (auto& [key, row] : m_ItemIcons) {
    if (!row) continue;
    const int64_t held = key->WalletData != nullptr ? key->WalletData->Value : 0;
    row->Setup(std::make_shared<MaterialData>(MaterialData{key, 0}), held, playerData);
    // The callbacks capture this popup, so a row must not call them once the popup is gone.
    row->UseNumChangeEvent = [this] { UpdateUI(); };
    // Another piece is allowed while the choice so far leaves the unit below its cap. The piece
    // that reaches the cap may therefore overshoot it, but none can follow.
    row->CanItemUseFunc = [this] {
      auto predicted = PredictUpdateUnitStatus(m_unitInvId, UseingMaterials());
      return predicted != nullptr && !predicted->IsLevelMax();
    };
    // The need is what remains after everything chosen so far in all rows, so the max button of
    // one row takes the others into account.
    row->OnMaxExpFunc = [this]() -> int64_t {
      auto predicted = PredictUpdateUnitStatus(m_unitInvId, UseingMaterials());
      return predicted != nullptr ? predicted->NeedMaxLevelExp() : 0;
    };
  }
}

// Lists only rows with a count above 0, so an empty result means that nothing is chosen.
std::vector<cPopupUnitLevelUp::MaterialData> cPopupUnitLevelUp::UseingMaterials() const {
  std::vector<MaterialData> used;
  for (const auto& [key, row] : m_ItemIcons) {
    if (row && row->UseNum() > 0) used.push_back(*row->MaterialData());
  }
  return used;
}

// Keeps the order of m_ItemIcons; the result animation pairs these rows with the icon effects by
// index.
std::vector<engine::Ref<cLevelUpItemView>> cPopupUnitLevelUp::Rows() const {
  std::vector<engine::Ref<cLevelUpItemView>> rows;
  for (const auto& entry : m_ItemIcons) rows.push_back(entry.second);
  return rows;
}

std::shared_ptr<PlayerData> cPopupUnitLevelUp::PredictUpdateUnitStatus(int unitIndex,
                                                                       const std::vector<MaterialData>& materials) {
  return UnitFeedingTotals::CreatePredictUnitData(*UnitCommonDataManager::Instance(), unitIndex, materials);
}

// Built from the account data on each call, so it shows the unit as last synchronised, without the
// current choice. Null when the account data or the unit is missing.
std::shared_ptr<PlayerData> cPopupUnitLevelUp::CurrentUnit() const {
  const auto& user = UserData::Instance();
  const auto basis = user != nullptr ? user->GetPossUnitFromInvId(m_unitInvId) : nullptr;
  return basis != nullptr ? GameDataBuilders::CreatePlayerData(basis.get(), false) : nullptr;
}

// The preview compares the unit as it is with the unit after feeding. The buttons are judged by
// the second one, so the automatic and max buttons go off as soon as the choice reaches the cap.
void cPopupUnitLevelUp::UpdateUI() {
  const auto used = UseingMaterials();
  const auto before = CurrentUnit();
  const auto after = PredictUpdateUnitStatus(m_unitInvId, used);
  if (m_unitLevelUpParamsView) m_unitLevelUpParamsView->Setup(before.get(), after.get());
  ChangeDecideButtonInteractable(!used.empty(), after.get());
}

void cPopupUnitLevelUp::ResetUsingMaterials() {
  for (auto& [key, row] : m_ItemIcons) {
    if (row) row->ResetUseNum();
  }
  // ResetUseNum does not raise the change event, so the refresh is made once here for all rows.
  UpdateUI();
}

void cPopupUnitLevelUp::ChangeDecideButtonInteractable(bool isActive, const PlayerData* playerData) {
  // The decide button is only grayed out, since a press on it must still reach OnDecideButton to
  // report that nothing can be decided. The reset button is really disabled.
  if (m_decideButton) m_decideButton->SetGrayout(!isActive);
  if (m_resetButton) m_resetButton->SetInteractable(isActive);
  const bool belowCap = playerData != nullptr && !playerData->IsLevelMax();
  if (m_autoSelectButton) m_autoSelectButton->SetInteractable(belowCap);
  for (auto& [key, row] : m_ItemIcons) {
    if (row) row->SetupMaxButton(belowCap);
  }
}

namespace {

// The experience of one piece of a row's item.
int64_t ExpOfOne(const std::shared_ptr<cIconKeysDataWallet>& item) {
  const auto& manager = UnitCommonDataManager::Instance();
  // Zero means the worth is unknown or nothing; AutoButton tests for it before it divides.
  if (item == nullptr || manager == nullptr) return 0;
  return UnitFeedingTotals::GetReinforceExp(*manager, {UnitFeedingTotals::MaterialData{item, 1}}, false);
}

}  // namespace

// Picks items to reach the level cap, the most valuable first, wasting little. With 750 missing,
// two items of 500 and three of 100, it takes one 500 because the small ones can cover the
// remaining 250, then three 100s, for 800 in all. With only two 100s held it takes two 500s
// instead.
void cPopupUnitLevelUp::AutoButton() {
  for (auto& [key, row] : m_ItemIcons) {
    if (row) row->ResetUseNum();
  }
  struct Pick {
    engine::Ref<cLevelUpItemView> row;
    int64_t one = 0;
  };
  std::vector<Pick> picks;
  for (const auto& [key, row] : m_ItemIcons) {
    if (row && key->WalletData != nullptr && key->WalletData->Value > 0) picks.push_back({row, ExpOfOne(key)});
  }
  // The stable sort keeps items of equal worth in row order, so the same stock gives the same
  // choice.
  std::stable_sort(picks.begin(), picks.end(), [](const Pick& a, const Pick& b) { return a.one > b.one; });
  for (std::size_t i = 0; i < picks.size(); ++i) {
    Pick& pick = picks[i];
    pick.row->ResetUseNum();
    // Predicted again for each item, so the need already takes the earlier picks into account.
    const auto predicted = PredictUpdateUnitStatus(m_unitInvId, UseingMaterials());
    const int64_t need = predicted != nullptr ? predicted->NeedMaxLevelExp() : 0;
    if (need < 1) continue;
    int64_t count = pick.one > 0 ? need / pick.one : 0;
    const int64_t rest = pick.one > 0 ? need % pick.one : need;
    // The whole pieces leave a remainder. One more piece is taken only if all the smaller items
    // held together cannot cover it.
    if (rest > 0) {
      int64_t smaller = 0;
      for (std::size_t j = i + 1; j < picks.size(); ++j) smaller += picks[j].one * picks[j].row->PossNum();
      if (smaller < rest) ++count;
    }
    // The limit to the held count matters because OnAddUseNum refuses a larger raise entirely and
    // does not shorten it. INT32_MAX keeps the cast to int in range.
    pick.row->OnAddUseNum(static_cast<int>(std::min<int64_t>({count, pick.row->PossNum(), INT32_MAX})));
  }
  UpdateUI();
}

// A feeding that leaves the level unchanged, or a missing unit, gives the default result.
// Otherwise the voice depends on whether the new level is the cap.
cPopupUnitLevelUp::ResultShow cPopupUnitLevelUp::ResultOf(const PlayerData* before, const PlayerData* after) {
  if (before == nullptr || after == nullptr || before->Level() == after->Level()) return {};
  return {eToastType::LevelUp, eMessage::LEVEL_UP1, after->IsLevelMax() ? eVoiceType::LevelUp_1 : eVoiceType::LevelUp_2};
}

// Starts the feeding only while the button is not grayed out; in any other case, a missing button
// included, the press is reported with the current unit.
void cPopupUnitLevelUp::OnDecideButton() {
  if (m_decideButton && !m_decideButton->IsGrayOut()) {
    m_feeding = CoroutineRunner::Run(ActionUnitLevelUp(), engine::Ref<engine::Behaviour>(this));
    return;
  }
  if (OnCanNotDecide) OnCanNotDecide(CurrentUnit());
}

engine::Routine cPopupUnitLevelUp::ActionUnitLevelUp() {
  const auto used = UseingMaterials();
  if (used.empty()) co_return;
  // Has to be taken before the request: by the time it ends the account data holds the new state,
  // and the old level would be lost for the comparison.
  auto before = CurrentUnit();
  std::vector<IUnitGrowthServer::Material> materials;
  for (const auto& material : used) {
    materials.push_back({WalletIcons::CreateRid(material.Item.get()), material.Num});
  }
  auto answer = std::make_shared<UnitGrowthAnswer<ServerData::ReinforceUnitResponseData>>();
  co_yield UnitGrowthServices::Server().ReinforceUnit(m_unitInvId, std::move(materials), answer);
  if (!answer->ok) co_return;  // the access manager has reported it; the choice stays
  if (answer->data == nullptr || answer->data->enforceUnit == nullptr) {
    engine::Debug::LogError("level-up: the answer names no unit; the popup keeps its state");
    co_return;
  }
  auto result = std::make_shared<UnitBasisData>(*answer->data->enforceUnit);
  // Hosted by the canvas manager and not by the popup, so the result, the events and the stories
  // still run to their end if the popup closes. The popup's own routine ends here.
  m_resultSequence = CanvasManager::RunHosted(
      UnitLevelUpComplete(engine::Ref<cPopupUnitLevelUp>(this), std::move(before), std::move(result)));
}

engine::Routine cPopupUnitLevelUp::UnitLevelUpComplete(engine::Ref<cPopupUnitLevelUp> self,
                                                       std::shared_ptr<PlayerData> before,
                                                       std::shared_ptr<UnitBasisData> result) {
  // The popup may close while this runs; what the end needs is taken now.
  const int invId = self->m_unitInvId;
  // The events are copied so that they can be called later without the popup.
  auto completeEvent = self->UnitLevelUpCompleteEvent;
  auto voiceEvent = self->OnPlayVoiceUnitLevelUp;
  // Stays on through the animation and the toast and is switched off further down, so an early
  // return added in between would have to switch it off too.
  SetCover(true);
  if (auto sound = SoundManager::Instance()) sound->PlaySe(kLevelUpSe);
  // Built from the server's answer and not from the prediction, so what is shown is the real
  // outcome.
  auto after = GameDataBuilders::CreatePlayerData(result.get(), self->m_deckData.get());
  const ResultShow show = ResultOf(before.get(), after.get());
  const std::string text = cMessageExpand::GetMessage(show.text).message();
  const auto rows = self->Rows();
  // Lights the effect of each row that was used, as far as both lists reach. This must happen
  // before the rows are reset below, which clears the counts.
  for (std::size_t i = 0; i < rows.size() && i < self->m_itemIconEffects.size(); ++i) {
    if (auto effect = self->m_itemIconEffects[i]) effect->SetActive(rows[i] && rows[i]->UseNum() >= 1);
  }
  if (self->OnStartUnitLevelUp) self->OnStartUnitLevelUp();
  engine::Ref<engine::PlayableDirector> timeline = self->m_levelUpAnimation;
  if (timeline) {
    timeline->gameObject()->SetActive(true);
    timeline->Play();
  }
  // From this point frames pass and the popup may vanish, so its reference is tested again before
  // it is used.
  co_yield nullptr;
  while (timeline && timeline->isPlaying() && timeline->time() < timeline->duration()) co_yield nullptr;

  // The flag and the toast reference are shared with the callback, which may run in a later frame.
  // The first wait also ends when the making routine stops without placing a toast, so it cannot
  // hang; the second lasts until the toast is gone.
  auto created = std::make_shared<bool>(false);
  auto toast = std::make_shared<engine::Ref<ToastObject>>();
  auto making = cToastTypeExpand::MakeToast(show.toast, text, [created, toast](engine::Ref<ToastObject> placed) {
    *toast = placed;
    *created = true;
  });
  while (!*created && making.IsRunning()) co_yield nullptr;
  while (*toast != nullptr) co_yield nullptr;

  if (show.voice && voiceEvent) voiceEvent(*show.voice);
  // Only an open popup is refreshed: the unit's values, then the held counts, then an empty choice
  // with a new preview. The event below is sent either way.
  if (self) {
    if (self->m_unitLevelUpParamsView) {
      self->m_unitLevelUpParamsView->Setup(invId, after.get(), self->m_baseCanvas ? self->m_baseCanvas->sortingOrder() : 0);
    }
    self->SetupItemIcons(after.get());
    self->ResetUsingMaterials();
  }
  if (completeEvent) completeEvent(after);
  // Switched off before the stories, because OpenScenario waits until they have ended and the
  // cover would stay on all that time.
  SetCover(false);
  co_yield OpenScenario(before, after);
  co_yield nullptr;
}

// Plays the talk stories whose unlock levels lie between the old and the new level. If one feeding
// passes several of them, their stories play one after another, and a level without a matching
// story is skipped.
engine::Routine cPopupUnitLevelUp::OpenScenario(std::shared_ptr<PlayerData> before, std::shared_ptr<PlayerData> after) {
  if (before == nullptr || after == nullptr) co_return;
  const int beforeLevel = before->Level();
  const int afterLevel = after->Level();
  const std::vector<int> borders = after->RarityData().GetTalkEventUnlocked(beforeLevel, afterLevel);
  if (borders.empty()) co_return;
  const auto card = GameDataFactory::Instance()->GetUnitCard(after->Id(), eBattleObjectType::Player);
  if (card == nullptr) co_return;
  const int baseCardId = card->FamilyId();
  const int currentCardId = card->id;
  auto& stories = *StoryDataBaseTables::Instance();
  const auto families = stories.GetUnitStoryFamily(currentCardId);
  const auto rewards = stories.GetUnLockedRewardStoryes(baseCardId, currentCardId, afterLevel);
  for (int border : borders) {
    // The first reward story whose unlock level equals the border is the one to play.
    const UnitStoryData* found = nullptr;
    for (const UnitStoryData* story : rewards) {
      if (story != nullptr && story->unlockLevel == border) {
        found = story;
        break;
      }
    }
    if (found == nullptr) continue;
    // The card's own story family is preferred, and the family of its base card is used when there
    // is none.
    auto family = families.find(currentCardId);
    if (family == families.end()) family = families.find(baseCardId);
    if (family == families.end()) continue;
    const StoryDataBaseTables::StoryFamily converted = StoryDataBaseTables::ConvertStoryData(family->second);
    // The family is cut down to the one chain that starts with the found story, so the player gets
    // only what was just unlocked.
    StoryDataBaseTables::StoryFamily single;
    for (const auto& [head, chain] : converted) {
      if (head != nullptr && head->id == found->id) {
        single.insert({head, chain});
        break;
      }
    }
    if (single.empty()) {
      engine::Debug::LogError("level-up: the talk story " + std::to_string(found->id) + " is not in its family");
      continue;
    }
    // Read before the move in the next line, which leaves the map without its entries.
    const StoryData* first = single.begin()->first;
    co_yield ConfirmTalkEventPopup(first, std::move(single));
  }
}

// Starts the story and waits frame by frame until one of its two callbacks reports an end. Both
// set the same flag, so either outcome lets the next story begin. Without story scenes the story
// is skipped with a log entry.
engine::Routine cPopupUnitLevelUp::ConfirmTalkEventPopup(const StoryData* story,
                                                         StoryDataBaseTables::StoryFamily playStoryes) {
  auto scenes = ServiceLocator::Find<IStoryScenes>();
  if (scenes == nullptr) {
    engine::Debug::LogError("unit: no story scenes to play the unit's story");
    co_return;
  }
  // Shared ownership keeps the flag valid for the callbacks even if this routine is gone when they
  // run.
  auto ended = std::make_shared<bool>(false);
  scenes->PlayStory(
      story, playStoryes, [ended](const StoryData*) { *ended = true; }, [ended](const StoryData*) { *ended = true; });
  while (!*ended) co_yield nullptr;
}
