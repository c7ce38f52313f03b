/*
 * Runs the result page of a draw, from building the icons to the reward steps that follow. Setup
 * builds the page at once and registers two hooks: one on enable, which calls CompleteEvent and
 * arms the back action, and one after opening, which starts either the tutorial step or the reward
 * routine. That routine shows duplicate conversions on the icons first, then a toast and a popup
 * for the random extras, raising the canvas cover around its steps. The steps find their icons
 * through a map keyed by the draw entries that m_data owns.
 */
#include "gacha/result/cGachaResult.h"

#include <algorithm>

#include "account/mirror/UserData.h"
#include "account/possessions/cWalletManager.h"
#include "boot/utils/cTextLocalize.h"
#include "engine/core/Debug.h"
#include "foundation/core/Global.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "foundation/widgets/toast/cToastUtl.h"
#include "gacha/GachaRewardPopup.h"
#include "gacha/GachaStateController.h"
#include "home/tutorial/TutorialManager.h"
#include "masterdata/gacha/GachaDataBase.h"
#include "masterdata/messages/cMessageExpand.h"
#include "ui/icons/data/cIconKeysDataUnit.h"
#include "ui/icons/wallet/WalletIcons.h"

namespace {

// The search resumes behind the inserted text, so a replacement that contains the placeholder is
// not replaced again. The placeholder must not be empty: an empty one matches at every position
// and the loop would never end.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

void SetCover(bool on) {
  if (engine::Ref<CanvasCoverManager> covers = CanvasCoverManager::Instance()) {
    covers->SetActiveCover(CanvasCoverManager::Type::CanvasCover, on);
  }
}

}  // namespace

eMessage cGachaResult::RewardMessage(const std::vector<std::shared_ptr<ServerData::ItemData>>& rewards) {
  const bool inbox = std::any_of(rewards.begin(), rewards.end(), [](const auto& r) {
    // The cast gives null for a null entry and for an item that is not a ResultItemData, so both
    // count as not being in the inbox. An empty list therefore takes the second message.
    const auto* result = dynamic_cast<const ServerData::ResultItemData*>(r.get());
    return result != nullptr && result->inbox > 0;
  });
  return inbox ? eMessage::GET_REWARD_ITEM_TEXT : eMessage::GET_REWARD_PRESENT_ITEM_TEXT;
}

bool cGachaResult::CanRedraw(const std::string& gachaId) {
  const GachaDataBase& gachas = *GachaDataBase::Instance();
  const cGachaEnclosureData* gacha = gachas.GetEnclosure(gachaId);
  // An id without enclosure data cannot be drawn again, and this test has to come before the
  // step-up check, which reads through the pointer.
  if (gacha == nullptr || gacha->IsStepupGacha()) return false;
  return gachas.IsDrawable(gachaId) && UserData::Instance()->GachaState.CanDraw(gachaId);
}

void cGachaResult::Setup(std::shared_ptr<cGachaStateData> data) {
  // Null input becomes an empty state, so the code below and the later reward steps can read
  // m_data without a null test.
  m_data = data != nullptr ? std::move(data) : std::make_shared<cGachaStateData>();
  m_drawIconFunctionDataDictionary = CreateIconData(*m_data);
  if (gachaStateController == nullptr) {
    gachaStateController = engine::FindObjectOfType<GachaStateController>();
  }
  // While the draw lock is held, the back action set in CompleteEvent does not close the page, so
  // it is released as soon as there is a result to show.
  if (gachaStateController != nullptr) gachaStateController->SetDrawLock(false);

  const UserData& user = *UserData::Instance();
  if (m_possText != nullptr) {
    m_possText->SetText(
        cMessageExpand::GetMessage(eMessage::GACHA_POSSESS_COUNT,
                                   {static_cast<int64_t>(user.GetAllPossUnitData().size()), user.UnitPossessMax})
            .message());
  }
  // The extra prize has three cases. No prize hides the block; a first prize that is null leaves
  // the block as it was; otherwise the entry of the same name in the previous list supplies the
  // earlier count, and the block is hidden if there is none.
  if (m_omakeRoot != nullptr) {
    if (m_data->extraDataArray.empty()) {
      m_omakeRoot->gameObject()->SetActive(false);
    } else if (const auto& prize = m_data->extraDataArray.front(); prize != nullptr) {
      const std::string name = prize->GetIconName();
      auto prev = std::find_if(m_data->extraPrevDataArray.begin(), m_data->extraPrevDataArray.end(),
                               [&](const auto& p) { return p != nullptr && p->GetIconName() == name; });
      if (prev != m_data->extraPrevDataArray.end() && m_omakeText != nullptr) {
        // The label's current text is the pattern, so it must still hold its placeholders at this
        // point. With 3 before and 5 now, X2 becomes 3 and X3 becomes 5.
        std::string text = m_omakeText->text();
        ReplaceAll(text, "X1", name);
        ReplaceAll(text, "X2", std::to_string((*prev)->GetNumAtInit()));
        ReplaceAll(text, "X3", std::to_string(prize->GetPossNum()));
        m_omakeText->SetText(text);
        m_omakeRoot->gameObject()->SetActive(true);
      } else {
        m_omakeRoot->gameObject()->SetActive(false);
      }
    }
  }
  if (m_redrawButton != nullptr) m_redrawButton->SetInteractable(CanRedraw(m_data->gachaId));
  if (engine::Ref<CanvasCoverManager> covers = CanvasCoverManager::Instance()) covers->FadeScreenColor(1, {0, 0, 0, 0});

  // Both hooks run later, when the page may be gone, so they capture a Ref and test it first.
  engine::Ref<cGachaResult> self(this);
  AddOnEnableFunction([self] {
    if (self == nullptr) return;
    for (const auto& entry : self->m_data->gachaDataArray) {
      if (entry == nullptr || !entry->IsNew || entry->GachaData == nullptr) continue;
      if (entry->GachaData->RarityId() == static_cast<int>(CharacterType::RarityType::SSR)) {
        Global::IsItOpportunityToRequestReview();
        // One new SSR is enough; stopping here keeps a draw with several of them from repeating
        // the call.
        break;
      }
    }
    self->CompleteEvent();
  });
  AddFinishOpenFunction([self] {
    if (self == nullptr) return;
    // Until the tutorial has ended, the reward steps are not started and the page only offers its
    // tutorial step.
    if (TutorialManager::Instance()->IsEndTutorial()) {
      self->StartRewardEvent();
    } else {
      self->TutorialStepAction();
    }
  });
}

// Makes one icon per non-null entry, in draw order, under m_content. Without an icon template the
// map stays empty, and the duplicate step later skips entries it cannot find.
std::map<const cGachaStateData::Data*, engine::Ref<UnitIcon>> cGachaResult::CreateIconData(const cGachaStateData& data) {
  std::map<const cGachaStateData::Data*, engine::Ref<UnitIcon>> icons;
  engine::Ref<cGachaResult> self(this);
  for (const auto& entry : data.gachaDataArray) {
    if (entry == nullptr) continue;
    engine::Ref<UnitIcon> icon =
        m_unitIconOrigin != nullptr ? engine::Instantiate(m_unitIconOrigin, m_content.get()) : nullptr;
    if (icon == nullptr) continue;
    if (entry->GachaData != nullptr) entry->GachaData->ChangeIconType(eIconType::UnitList);
    icon->Setup(entry->GachaData);
    icon->DrawNewObject(entry->IsNew);
    icon->DrawPointUp(entry->IsPointUP);
    icon->ShowLevel(entry->Level);
    icon->gameObject()->SetActive(true);
    auto button = icon->gameObject()->GetComponent<engine::Button>();
    // Only unit prizes react to a press; an icon for anything else has its button disabled. The
    // listener copies the id and level, so it does not depend on the entry staying alive.
    if (auto unit = std::dynamic_pointer_cast<cIconKeysDataUnit>(entry->GachaData)) {
      const int unitId = unit->GetUnitId();
      const int level = entry->Level;
      if (button != nullptr) {
        button->onClick().AddListener([self, unitId, level] {
          if (self != nullptr) self->ShowUnitDetail(unitId, level);
        });
      }
    } else if (button != nullptr) {
      button->SetInteractable(false);
    }
    // The key is the entry's address, not the unit id, so the same unit drawn twice keeps two
    // icons. Lookups must use the same entry objects, which m_data holds.
    icons[entry.get()] = icon;
  }
  return icons;
}

void cGachaResult::ShowUnitDetail(int unitId, int level) {
  // The draw result opens no unit detail window: it logs what would be shown.
  engine::Debug::LogWarning("cGachaResult: the unit detail of " + std::to_string(unitId) + " at level " +
                            std::to_string(level) + " cannot be shown yet");
}

void cGachaResult::CompleteEvent() {
  if (m_completeObject != nullptr) m_completeObject->SetActive(true);
  if (m_content != nullptr) Global::AdjustSortingOrderTargetAndAllChildren(m_content->gameObject(), 1050, 1200);
  engine::Ref<cGachaResult> self(this);
  // Returns true whether or not the page closes, so a back press during a locked draw simply has
  // no effect here. The lock is read at the time of the press, not when the action is set.
  SetBackAction([self] {
    if (self == nullptr) return true;
    const bool locked = self->gachaStateController != nullptr && self->gachaStateController->IsDrawLocked();
    if (!locked && self->OnCloseAction) self->OnCloseAction();
    return true;
  });
}

void cGachaResult::PlayNext() {
  ++m_nowPlaying;
  CompleteEvent();
}

void cGachaResult::OnRedrawButton() {
  // Before Setup there is no data and the lookup uses an empty id. The handler receives the count
  // from CalcMaxDrawable, and nothing is called when the gacha is unknown.
  const cGachaEnclosureData* gacha = GachaDataBase::Instance()->GetEnclosure(m_data != nullptr ? m_data->gachaId : "");
  if (OnRedrawAction && gacha != nullptr) OnRedrawAction(gacha->CalcMaxDrawable());
}

void cGachaResult::OnCancelButton() {
  if (OnCloseAction) OnCloseAction();
}

void cGachaResult::TutorialStepAction() {
  TutorialManager& tutorial = *TutorialManager::Instance();
  // The guide towards the close button is set up only at the Trans_Deck step; at other steps the
  // page opens without one.
  if (!tutorial.IsEndTutorial() && tutorial.CurrentTutorialStep() == eTutorialStep::Trans_Deck) {
    tutorial.SetupTutorial(m_closeButton, eMessage::TUTORIAL_GACHA_END);
  }
}

// The routine runs on the cover manager, or on the general runner if there is none, and not on
// this page. It can therefore outlive the page, and a cover raised by the duplicate step is still
// lowered.
void cGachaResult::StartRewardEvent() {
  if (engine::Ref<CanvasCoverManager> covers = CanvasCoverManager::Instance()) {
    covers->StartRoutine(RewardEvent());
  } else {
    CoroutineRunner::Run(RewardEvent());
  }
}

engine::Routine cGachaResult::RewardEvent() {
  engine::Ref<cGachaResult> self(this);
  co_yield ShowUnitDupItemEvent();
  // The duplicate step waits for seconds, during which the page may close; the second step is a
  // member call and must not start on a page that is gone.
  if (self == nullptr) co_return;
  co_yield ItemRndRewardEvent();
}

engine::Routine cGachaResult::ShowUnitDupItemEvent() {
  engine::Ref<cGachaResult> self(this);
  // The local pointer keeps the entries alive across the waits, even if the page drops its own.
  auto data = m_data;
  std::vector<std::shared_ptr<cGachaStateData::Data>> dups;
  for (const auto& entry : data->gachaDataArray) {
    if (entry != nullptr && !entry->DupItems.empty()) dups.push_back(entry);
  }
  // Leaving before the cover is raised means a draw without duplicates has neither the delay nor a
  // blocked screen.
  if (dups.empty()) co_return;
  m_eventLog.push_back("duplicates");
  SetCover(true);
  co_yield engine::WaitForSecondsRealtime{0.5f};
  // Only the icon update needs the page. The wait and the lowering of the cover lie outside this
  // test, so the cover comes down even if the page has closed.
  if (self != nullptr) {
    engine::Ref<cWalletManager> wallets = cWalletManager::Instance();
    for (const auto& entry : dups) {
      auto found = m_drawIconFunctionDataDictionary.find(entry.get());
      if (found == m_drawIconFunctionDataDictionary.end() || found->second == nullptr || wallets == nullptr) continue;
      // An entry can carry several conversion items, but its icon has room for one, so the first
      // is shown. The list is not empty, since dups holds only entries with items.
      const auto& item = entry->DupItems.front();
      if (auto icon = WalletIcons::CreateIconData(*wallets, item))
        found->second->SetTopItemNum(true, item.count, icon->IconPath(), true);
    }
  }
  co_yield engine::WaitForSecondsRealtime{2.f};
  SetCover(false);
}

engine::Routine cGachaResult::ItemRndRewardEvent() {
  engine::Ref<cGachaResult> self(this);
  auto data = m_data;
  if (data->rndExtraDataArray.empty()) co_return;
  // The toast finishes and lowers its cover before the popup step raises the cover again.
  co_yield PlayToastAnimation();
  SetCover(true);
  const eMessage message = RewardMessage(data->rndExtraDataArray);
  m_eventLog.push_back("reward popup " + std::to_string(static_cast<int>(message)));
  std::vector<std::pair<std::shared_ptr<cIconKeysData>, int64_t>> rewards;
  engine::Ref<cWalletManager> wallets = cWalletManager::Instance();
  for (const auto& reward : data->rndExtraDataArray) {
    if (reward == nullptr) continue;
    // Without a wallet manager the reward keeps its place and count, with a null icon.
    rewards.emplace_back(wallets != nullptr ? WalletIcons::CreateIconData(*wallets, *reward) : nullptr, reward->count);
  }
  // Shared with the popup's callback, which may run after this frame has been suspended. One
  // callback lowers the cover; the other sets this flag, and only that ends the wait below.
  auto closed = std::make_shared<bool>(false);
  GachaRewardPopup::Open(
      rewards, message, RewardPopupSortingOrder, [] { SetCover(false); }, [closed] { *closed = true; });
  while (!*closed) co_yield nullptr;
}

engine::Routine cGachaResult::PlayToastAnimation() {
  m_eventLog.push_back("toast");
  SetCover(true);
  // Two waits follow. The first ends when the toast is delivered or its maker stops, so a failed
  // toast cannot hang the routine; the second lasts until the delivered toast is gone. If none was
  // delivered the Ref is still null and the second wait ends at once.
  auto made = std::make_shared<bool>(false);
  auto toast = std::make_shared<engine::Ref<ToastObject>>();
  engine::RoutineHandle making =
      cToastTypeExpand::MakeToast(eToastType::GetOmake, cMessageExpand::GetMessage(eMessage::GACHA_GET_OMAKE).message(),
                                  [made, toast](engine::Ref<ToastObject> t) {
                                    *toast = t;
                                    *made = true;
                                  });
  while (!*made && making.IsRunning()) co_yield nullptr;
  while (*toast != nullptr) co_yield nullptr;
  SetCover(false);
}

void cGachaResult::SetSimpleSetting() {
  if (m_redrawButton != nullptr) m_redrawButton->gameObject()->SetActive(false);
  if (m_closeButton == nullptr) return;
  engine::Transform* t = m_closeButton->transform();
  const auto p = t->localPosition();
  // With the redraw button hidden, the close button moves to x 0 and keeps its height and depth.
  t->SetLocalPosition({0.f, p.y, p.z});
  // The template's localised label would write over the "OK" below.
  for (const auto& localize : m_closeButton->gameObject()->GetComponentsInChildren<cTextLocalize>(true)) {
    engine::Destroy(localize);
  }
  // Both labels are written, and a path that is absent or has no Text is passed over.
  for (const char* path : {"On/TextMesh", "Off/TextMesh"}) {
    if (engine::Transform* child = t->Find(path)) {
      if (auto text = child->gameObject()->GetComponent<engine::Text>()) text->SetText("OK");
    }
  }
}
