/*
 * Fills and runs the summary page, with a timeline setting the pace. Setup stores the close
 * action, wires the timeline's signals to the page's steps and fills in gold, gauges and icons;
 * the timeline starts once the page has opened. The ShowItemAnimation step pauses it while the
 * icons play one after another, and the last icon resumes it. Skipping shows all icons at once and
 * speeds up the rest. OnDecideButton ends the page through the stored close action.
 */
#include "quest/result/WindowPageResultSummary.h"

#include <algorithm>

#include "account/battle/PlayerData.h"
#include "account/battle/TokenData.h"
#include "account/mirror/UserData.h"
#include "account/possessions/cWalletManager.h"
#include "engine/core/Debug.h"
#include "engine/text/Format.h"
#include "engine/timeline/SignalReceiver.h"
#include "foundation/core/ServiceLocator.h"
#include "masterdata/messages/cMessageExpand.h"
#include "masterdata/quest/QuestDataBase.h"
#include "masterdata/talents/AttachAbilityLookup.h"
#include "quest/result/IResultNeighbours.h"
#include "ui/icons/data/cIconKeysDataAttachable.h"
#include "ui/icons/data/cIconKeysDataUnit.h"
#include "ui/icons/wallet/WalletIcons.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& obj, bool show) {
  if (obj != nullptr) obj->SetActive(show);
}

template <class T>
void ShowOf(const engine::Ref<T>& c, bool show) {
  if (c != nullptr) c->gameObject()->SetActive(show);
}

}  // namespace

ResultDialogs& WindowPageResultSummary::Dialogs() {
  // Created on first use, so a set of dialogs given through SetDialogs beforehand is kept.
  if (m_dialogs == nullptr) m_dialogs = ResultDialogs::Default();
  return *m_dialogs;
}

bool WindowPageResultSummary::Alive(const engine::Ref<WindowPageResultSummary>& self) {
  return self != nullptr && !self->IsStartClosing() && !self->IsClosing();
}

void WindowPageResultSummary::Setup(std::shared_ptr<cResultData> data, PopupMessage popupMessage,
                                    std::function<void()> onCloseAction) {
  engine::Ref<WindowPageResultSummary> self(this);
  // With a wallet at its maximum, the warning dialog comes first and receives both the outer
  // action and the page's Close. Otherwise the page closes and the outer action follows directly.
  if (data != nullptr && data->IsMaxWalletReword()) {
    m_onCloseAction = [self, onCloseAction] {
      if (self == nullptr) return;
      self->Dialogs().OpenItemMaxWarning(ItemMaxWarningOrder, onCloseAction, [self] {
        if (self != nullptr) self->Close();
      });
    };
  } else {
    m_onCloseAction = [self, onCloseAction] {
      if (self != nullptr) self->Close();
      if (onCloseAction) onCloseAction();
    };
  }
  SetBackAction([self] {
    // Back is ignored until m_endAllDialog is set, so it cannot close the page in the middle of
    // the closing dialogs.
    if (self != nullptr && self->m_endAllDialog) self->OnDecideButton();
    return true;
  });
  m_endAllDialog = false;
  WireSignals();
  m_data = std::move(data);
  m_popupMessage = popupMessage;
  UserData& user = *UserData::Instance();
  m_isLevelup = user.StaminaLevel.IsLevelup();
  if (m_data == nullptr || m_data->Res == nullptr) {
    engine::Debug::LogError("result: the summary has no answer to show");
    // Nothing will be shown, so the back action is unlocked here; otherwise it could not leave the
    // empty page.
    m_endAllDialog = true;
    return;
  }
  if (m_userView != nullptr) m_userView->Setup(m_data->BeforeExpModule.exp, user.StaminaLevel.Exp());
  if (m_gold != nullptr) m_gold->SetText(std::to_string(m_data->Res->gold));
  if (m_trainingView != nullptr) {
    ShowOf(m_trainingView, m_data->IsTrainingEvent);
    if (m_data->IsTrainingEvent) m_trainingView->Setup(m_data->TrainingEventRank);
  }
  SetupUnits();
  SetupDelegateField();
  // The two reward kinds exclude each other: with at least one sub-skill reward the item icons are
  // not built. ShowReward repeats this test to open the matching root.
  const bool hasSkills = m_data->Res->sub_skill_rewards.has_value() && !m_data->Res->sub_skill_rewards->empty();
  if (hasSkills) {
    SetupSkillReward();
  } else {
    SetupRewards();
  }
}

void WindowPageResultSummary::WireSignals() {
  // Handlers are added, not replaced, so wiring again on a second Setup would run each step twice
  // per signal.
  if (m_animation == nullptr || m_signalsWired) return;
  m_signalsWired = true;
  engine::Ref<engine::SignalReceiver> receiver = m_animation->gameObject()->GetComponent<engine::SignalReceiver>();
  if (receiver == nullptr) receiver = m_animation->gameObject()->AddComponent<engine::SignalReceiver>();
  engine::Ref<WindowPageResultSummary> self(this);
  const std::vector<std::pair<const char*, void (WindowPageResultSummary::*)()>> steps = {
      {"ShowReward", &WindowPageResultSummary::ShowReward},
      {"ShowItemAnimation", &WindowPageResultSummary::ShowItemAnimation},
      {"ShowLevelupDialogEvent", &WindowPageResultSummary::ShowLevelupDialogEvent},
      {"ShowOtherDialog", &WindowPageResultSummary::ShowOtherDialog}};
  for (const auto& [signal, step] : steps) {
    receiver->Reaction(signal).Add([self, step = step] {
      // The call through a member pointer still dispatches virtually, so a derived page's override
      // of ShowReward or ShowItemAnimation is the one that runs.
      if (self != nullptr) ((*self).*step)();
    });
  }
}

void WindowPageResultSummary::ActFinishOpenFunction() {
  WindowCreatePage::ActFinishOpenFunction();
  // Started only after the base class has finished opening, when Setup's views can already be
  // bound to the tracks.
  if (m_animation != nullptr) m_animation->Play();
}

void WindowPageResultSummary::SetupUnits() {
  if (m_viewOrigin == nullptr || m_unit == nullptr) return;
  const std::vector<std::shared_ptr<UnitBasisData>> now = UserData::Instance()->GetDeckUnits(m_data->Deck.get());
  // Units are paired by index, before and after the battle, so the shorter list sets the limit: 4
  // earlier and 5 current units give 4 views.
  const std::size_t count = std::min(now.size(), m_data->BeforeUnits.size());
  for (std::size_t i = 0; i < count; ++i) {
    engine::Ref<ResultSDParamView> view = engine::Instantiate(m_viewOrigin, m_unit->transform());
    if (view == nullptr) continue;
    view->gameObject()->SetActive(true);
    view->Setup(m_data->BeforeUnits[i], now[i], m_LevelUpEffect);
    if (m_animation != nullptr) {
      // Track names count from 1, so index 0 binds to "Slot1"; the timeline's tracks have to use
      // the same names.
      m_animation->SetGenericBinding(engine::text::Format(UNIT_BAIND_NAME, static_cast<int>(i + 1)),
                                     engine::Ref<engine::Object>(view.get()));
    }
    m_units.push_back(view);
  }
}

void WindowPageResultSummary::SetupDelegateField() {
  if (m_delegateField == nullptr || m_delegateNum == nullptr) return;
  m_delegateField->SetActive(m_data->IsDelegate());
  m_delegateNum->SetText(std::to_string(m_data->TryNum));
}

bool WindowPageResultSummary::IsPartialSkip() const {
  if (m_data == nullptr || !m_data->IsDelegate()) return false;
  const auto* skip = dynamic_cast<const ServerData::SkipQuestResponseData*>(m_data->Res.get());
  // True when the number of runs done differs from the number asked for: 5 asked and 3 done is
  // partial, 5 and 5 is not. An answer that is not a skip answer gives a null cast and counts as
  // not partial.
  return skip != nullptr && m_data->TryNum != skip->num_of_exec;
}

void WindowPageResultSummary::ClearIcons() {
  for (const engine::Ref<ResultIcon>& icon : m_icons) {
    if (icon != nullptr) engine::Destroy(icon->gameObject());
  }
  m_icons.clear();
}

void WindowPageResultSummary::SetupRewards() {
  // Old icons go first, so filling the page again does not append to the previous list and its
  // animation chain.
  ClearIcons();
  if (m_data == nullptr || m_data->Res == nullptr) return;
  const QuestData quest = QuestDataBase::Instance()->GetDataFromId(m_data->Res->quest_id);
  const std::vector<cProbabilityReward> clearRewards =
      quest.IsValid() ? quest.GetClearRewardArrays() : std::vector<cProbabilityReward>{};
  // Placed before the icon checks, so the partial-skip text appears even when the icon template or
  // its parent is not set.
  if (IsPartialSkip()) ShowOf(m_resultItemContentText, true);
  if (m_resultItemIcon == nullptr || m_rewardContent == nullptr) return;
  engine::Ref<cWalletManager> wallets = cWalletManager::Instance();
  engine::Ref<WindowPageResultSummary> self(this);
  for (const auto& [type, items] : m_data->GetRewardsWithType()) {
    for (const ServerData::ItemData& item : items) {
      engine::Ref<ResultIcon> icon = engine::Instantiate(m_resultItemIcon, m_rewardContent->transform());
      if (icon == nullptr) continue;
      icon->gameObject()->SetActive(true);
      icon->SetupIcon(wallets != nullptr ? WalletIcons::CreateIconData(*wallets, item) : nullptr);
      icon->SetupIconSelectAction([self](engine::Ref<ResultIcon> selected) {
        if (self != nullptr) self->OnIconSelect(selected);
      });
      icon->SetupItemCount(item.count);
      switch (type) {
        case eRewardType::QuestFirstClear: icon->SetupFirstClearIcon(); break;
        case eRewardType::QuestFirstComplete: icon->SetupCompleteIcon(); break;
        case eRewardType::QuestClear:
          // The first-promised mark needs a clear count of exactly 1 and a matching clear reward
          // flagged as such; with a count of 2 the icon stays plain.
          if (quest.ClearCount() == 1) {
            const auto same = std::find_if(clearRewards.begin(), clearRewards.end(),
                                           [&item](const cProbabilityReward& r) { return r.IsSame(item.rid); });
            if (same != clearRewards.end() && same->IsFirstPromised()) icon->SetupFirstPromisedIcon();
          }
          break;
        default: break;
      }
      // Hidden again after being set up; ShowItemAnimation or the skip reveals it later. The order
      // of m_icons is the order of the animation.
      icon->gameObject()->SetActive(false);
      m_icons.push_back(icon);
    }
  }
}

void WindowPageResultSummary::SetupSkillReward() {
  if (m_data == nullptr || m_data->Res == nullptr || !m_data->Res->sub_skill_rewards) return;
  if (m_data->Res->sub_skill_rewards->empty()) return;
  if (IsPartialSkip() && m_resultSkillContentText != nullptr) {
    // Unlike the item text, which is only made visible, this one gets its message here before it
    // is shown.
    m_resultSkillContentText->SetText(cMessageExpand::GetMessage(eMessage::QUEST_DELEGATE_CANCEL_SKILL).message());
    ShowOf(m_resultSkillContentText, true);
  }
  if (m_resultSkillIcon == nullptr || m_skillRewardContent == nullptr) return;
  for (const ServerData::PlayerSubSkill& reward : *m_data->Res->sub_skill_rewards) {
    engine::Ref<ResultIcon> icon = engine::Instantiate(m_resultSkillIcon, m_skillRewardContent->transform());
    if (icon == nullptr) continue;
    icon->gameObject()->SetActive(false);
    std::shared_ptr<const cAttachAbilityData> ability = AttachAbilityLookup::Find(reward.subSkillId);
    // An unknown sub-skill is logged but keeps its icon, set up with a null ability, so the number
    // of icons still matches the rewards.
    if (ability == nullptr) engine::Debug::LogWarning("result: no sub-skill " + std::to_string(reward.subSkillId));
    icon->SetupAbilityContent(std::move(ability));
    m_icons.push_back(icon);
  }
}

void WindowPageResultSummary::ShowReward() {
  const bool hasSkills = m_data != nullptr && m_data->Res != nullptr && m_data->Res->sub_skill_rewards.has_value() &&
                         !m_data->Res->sub_skill_rewards->empty();
  Show(hasSkills ? m_skillRewardRoot : m_rewardRoot, true);
}

void WindowPageResultSummary::ShowItemAnimation() {
  // With no icons the timeline is not paused, since no icon could resume it. After a skip the flag
  // stops a late signal from starting the chain again.
  if (m_icons.empty() || m_endItemAnim) return;
  if (m_animation != nullptr) m_animation->Pause();
  engine::Ref<WindowPageResultSummary> self(this);
  for (std::size_t i = 0; i < m_icons.size(); ++i) {
    if (m_icons[i] == nullptr) continue;
    m_icons[i]->CompleteAnimationAction = [self, i] {
      if (self == nullptr || self->m_endItemAnim) return;
      // With three icons, 0 starts 1 and 1 starts 2; for icon 2 the next index 3 is out of range,
      // so the chain is marked as ended and the timeline resumes. A null next icon ends the chain
      // the same way.
      if (i + 1 < self->m_icons.size() && self->m_icons[i + 1] != nullptr) {
        self->m_icons[i + 1]->gameObject()->SetActive(true);
        self->m_icons[i + 1]->Play();
        return;
      }
      self->m_endItemAnim = true;
      if (self->m_animation != nullptr) self->m_animation->Resume();
    };
  }
  if (m_icons.front() != nullptr) {
    m_icons.front()->gameObject()->SetActive(true);
    m_icons.front()->Play();
  }
}

void WindowPageResultSummary::OnSkipButton() {
  // The reward root is opened here because the skip may come before the timeline's own ShowReward
  // signal; opening it twice changes nothing.
  ShowReward();
  SkipShowItemAnimation();
  // Sped up instead of stopped, because the level-up and closing dialogs are started by later
  // signals on the same timeline.
  if (m_animation != nullptr) m_animation->SetSpeed(100.0);
}

void WindowPageResultSummary::SkipShowItemAnimation() {
  const bool paused = !m_endItemAnim && !m_icons.empty();
  // Set before the icons are skipped, so a completion action fired by Skip returns early instead
  // of starting the next icon.
  m_endItemAnim = true;
  for (const engine::Ref<ResultIcon>& icon : m_icons) {
    if (icon == nullptr) continue;
    icon->gameObject()->SetActive(true);
    icon->Skip();
  }
  // Only the icon chain paused the timeline; a level-up dialog keeps its own pause.
  if (paused && m_animation != nullptr && !m_isShowLevelupDialog) m_animation->Resume();
}

void WindowPageResultSummary::OnDecideButton() {
  // The button and the back action both lead here; the flag keeps a double press from running the
  // close action twice.
  if (m_decided) return;
  m_decided = true;
  for (const engine::Ref<ResultSDParamView>& unit : m_units) {
    if (unit != nullptr) unit->OnClose();
  }
  if (m_onCloseAction) m_onCloseAction();
}

void WindowPageResultSummary::OnIconSelect(engine::Ref<ResultIcon> icon) {
  if (icon == nullptr) return;
  std::shared_ptr<cIconKeysData> data = icon->IconData();
  if (data == nullptr) return;
  auto unitData = std::dynamic_pointer_cast<cIconKeysDataUnit>(data);
  // Anything other than a unit opens its simple detail page. Among units, those holding BomData
  // open nothing, and the rest go to the unit detail if that service is bound.
  if (unitData == nullptr) {
    data->OpenSimpleDetailPage(0, nullptr);
    return;
  }
  if (std::dynamic_pointer_cast<BomData>(unitData->UnitData) != nullptr) return;
  if (auto neighbours = ServiceLocator::Find<IResultNeighbours>()) {
    neighbours->OpenUnitDetail(std::dynamic_pointer_cast<PlayerData>(unitData->UnitData));
  }
}

void WindowPageResultSummary::SetSkipInteractable(bool on) {
  if (m_skipButton != nullptr) m_skipButton->SetInteractable(on);
}
