/*
 * Shows an EX skill's current and next level with the cost between them, and has the server raise
 * it. Setup feeds the selector, whose OnSelect fills the enhance view for the chosen slot. A press
 * on the level-up button starts ReinforceRoutine, which sends the request and, on success, starts
 * the effect and hands over to the PlayToast routine. That routine waits for effect and toast,
 * calls Setup with the unit rebuilt from the account data and finally informs the owner.
 */
#include "unit/growth/ExSkillDialog.h"

#include <utility>

#include "account/battle/GameDataBuilders.h"
#include "account/battle/PlayerData.h"
#include "account/mirror/UserData.h"
#include "account/possessions/cWalletManager.h"
#include "account/states/units/UserExSkill.h"
#include "battle/talents/skills/Skill.h"
#include "battle/talents/skills/SkillFactory.h"
#include "boot/CanvasManager.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "foundation/routines/CoroutineRunner.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/sound/cSoundPlayer.h"
#include "foundation/widgets/toast/cToastUtl.h"
#include "masterdata/messages/cMessageExpand.h"
#include "masterdata/talents/SkillDataBase.h"
#include "ui/icons/data/eIconType.h"
#include "ui/icons/wallet/WalletIcons.h"
#include "unit/growth/UnitGrowthServer.h"

namespace {

void SetCover(bool on) {
  if (auto covers = CanvasCoverManager::Instance()) covers->SetActiveCover(CanvasCoverManager::Type::CanvasCover, on);
}

}  // namespace

// Stores the callbacks once; the shorter overload leaves them alone, so the refresh after a
// level-up keeps them.
void ExSkillDialog::Setup(std::shared_ptr<PlayerData> player, int unitInvId, std::function<void()> onReinExskill,
                          std::function<void(int)> onChangeExSkill) {
  m_onReinExskill = std::move(onReinExskill);
  m_onChangeExSkill = std::move(onChangeExSkill);
  if (m_fastToast) cToastUtl::Setup(*m_fastToast);
  Setup(std::move(player), unitInvId);
}

void ExSkillDialog::Setup(std::shared_ptr<PlayerData> player, int unitInvId) {
  if (player == nullptr) return;
  // Must be worked out before playerData is replaced. The same card keeps the chosen slot, as
  // after a level-up; a first or different card selects anew.
  const bool updateSkillIndex = playerData == nullptr || playerData->Id() != player->Id();
  playerData = std::move(player);
  m_unitInvId = unitInvId;
  SetupSkillChangeView(*playerData, updateSkillIndex);
  // A fresh selection has already filled this view through OnSelect; this call serves a kept
  // selection and a unit with a single skill.
  SetupEnhanceView(*playerData, SelectedIndex());
}

void ExSkillDialog::SetupSkillChangeView(const PlayerData& player, bool updateSkillIndex) {
  const bool several = player.HasMultipleSkill();
  if (m_window) {
    auto size = m_window->sizeDelta();
    size.x = several ? WindowWidthFull : WindowWidthEnhanceOnly;
    m_window->SetSizeDelta(size);
  }
  if (m_skillChangeView) m_skillChangeView->gameObject()->SetActive(several);
  // With the selector hidden, both stored indexes return to 0, so a slot chosen for an earlier
  // unit is not carried over.
  if (!several) {
    m_selected = 0;
    if (m_skillChangeView) m_skillChangeView->SelectedIndex = 0;
    return;
  }
  if (!m_skillChangeView) return;
  // The callbacks hold a checked reference, so a late call does nothing once the dialog is gone.
  // They are set before the selector's Setup because that may call OnSelect at once.
  engine::Ref<ExSkillDialog> self(this);
  m_skillChangeView->OnChange = [self](int index) {
    if (self) self->OnChangeButton(index);
  };
  m_skillChangeView->OnSelect = [self](int index) {
    if (self) self->OnSelectButton(index);
  };
  m_skillChangeView->OnLock = [self](std::string text) {
    if (self) self->PlayToast(text);
  };
  m_skillChangeView->Setup(player, updateSkillIndex, m_unitInvId);
}

void ExSkillDialog::SetupEnhanceView(const PlayerData& player, int skillIndex) {
  const auto state = ExSkillStateOf(skillIndex, player, m_unitInvId);
  if (!state) {
    engine::Debug::LogError("EX skill: the unit has no skill in slot " + std::to_string(skillIndex));
    return;
  }
  const int now = state->Level;
  const int max = state->MaxLevel;
  std::shared_ptr<Skill> before = SkillFactory::CreateSkill(*SkillDataBase::Instance(), state->Id, &player);
  std::shared_ptr<Skill> after;
  if (before != nullptr) {
    // The text compares two copies of the skill. At level 3 of 5 they stand at 3 and 4; at 5 of 5
    // both stand at 5.
    before->EmulateSkill(now);
    after = before->Clone();
    after->EmulateSkill(now + 1 <= max ? now + 1 : now);
  }
  if (m_nowLevel) m_nowLevel->SetText(std::to_string(now));
  const bool atMax = now >= max;
  if (m_levelArrow) m_levelArrow->gameObject()->SetActive(!atMax);
  if (m_nextLevel) {
    m_nextLevel->gameObject()->SetActive(!atMax);
    m_nextLevel->SetText(std::to_string(now + 1));
  }
  if (m_confirmText) {
    m_confirmText->SetText(
        cMessageExpand::GetMessage(atMax ? eMessage::UNIT_EX_SKILL_MAX_LEVEL : eMessage::UNIT_EX_SKILL_LEVEL_UP).message());
  }
  if (after != nullptr) {
    if (m_text) m_text->SetText(after->GetDiffText(*before, m_enhanceTag, player.Rarity()));
    if (m_skillNameText) m_skillNameText->SetText(after->GetName());
    SetupCoolTime(after->FistCoolTime(player.Rarity()), after->CoolTime());
  }

  // Stays true when no recipe set exists for the level: no cost is shown and the cost does not
  // block the button.
  bool met = true;
  const PecipeSet* set = nullptr;
  if (before != nullptr) {
    if (const cSkillRecipeData* recipe = SkillDataBase::Instance()->GetRecipeData(before->GetRecipeId())) {
      for (const PecipeSet& candidate : recipe->recipes) {
        // Sets are keyed by the level being left, so going from 3 to 4 reads the set of level 3.
        if (candidate.level == now) {
          set = &candidate;
          break;
        }
      }
    }
  }
  auto wallets = cWalletManager::Instance();
  // m_icon is only the template, active while copies are made and hidden again below. The copies
  // stay in m_icons and are reused by later calls.
  if (m_icon) m_icon->gameObject()->SetActive(true);
  std::size_t used = 0;
  if (set != nullptr) {
    for (const RecipeBase& entry : set->recipe) {
      const int64_t held = wallets != nullptr ? wallets->GetValue(entry.recipe) : 0;
      // All entries must be covered, and holding exactly the count is enough. Without a wallet
      // manager everything counts as 0 held.
      met = met && held >= entry.count;
      if (used >= m_icons.size() && m_icon) m_icons.push_back(engine::Instantiate(m_icon, m_parent.get()));
      if (used >= m_icons.size()) continue;  // no icon template: the cost still counts
      engine::Ref<CostIcon> icon = m_icons[used++];
      icon->gameObject()->SetActive(true);
      auto data = wallets != nullptr ? WalletIcons::CreateIconData(*wallets, entry.recipe) : nullptr;
      icon->Setup(data, entry.count, held, nullptr);
    }
  }
  // An earlier call may have needed more icons; with 3 copies and 2 costs, the third is hidden.
  for (std::size_t i = used; i < m_icons.size(); ++i) {
    if (m_icons[i]) m_icons[i]->gameObject()->SetActive(false);
  }
  if (m_icon) m_icon->gameObject()->SetActive(false);

  if (m_decideButton) {
    // At the maximum the button stays pressable so that it can say why.
    m_decideButton->SetInteractable(atMax || met);
    m_decideButton->SetGrayout(atMax || !met);
  }
}

void ExSkillDialog::SetupCoolTime(int firstCoolTime, int coolTime) {
  if (m_firstCoolTimeText) {
    m_firstCoolTimeText->SetText(
        cMessageExpand::GetMessage(eMessage::UNIT_SKILL_FIRST_COOL_TIME_TEXT, {firstCoolTime}).message());
  }
  if (m_coolTimeText) {
    m_coolTimeText->SetText(cMessageExpand::GetMessage(eMessage::UNIT_SKILL_COOL_TIME_TEXT, {coolTime}).message());
  }
}

// A slot without a state counts as being at the maximum, so no request is sent for it.
bool ExSkillDialog::IsAtMaxLevel(int slot) const {
  const auto state = playerData != nullptr ? ExSkillStateOf(slot, *playerData, m_unitInvId) : std::nullopt;
  return !state || state->Level >= state->MaxLevel;
}

void ExSkillDialog::OnReinButton() {
  if (playerData == nullptr) return;
  const int slot = SelectedIndex();
  if (IsAtMaxLevel(slot)) {
    PlayToast(cMessageExpand::GetMessage(eMessage::MAXIMUM_SKILL_LEVEL).message());
    return;
  }
  // Drops further presses while the request routine runs, so one level-up is not sent twice.
  if (m_request != nullptr && m_request->IsRunning()) return;
  m_request = CoroutineRunner::Run(ReinforceRoutine(slot), engine::Ref<engine::Behaviour>(this));
}

engine::Routine ExSkillDialog::ReinforceRoutine(int slot) {
  const auto& user = UserData::Instance();
  if (user == nullptr || user->GetPossUnitFromInvId(m_unitInvId) == nullptr) {
    engine::Debug::LogError("EX skill: the unit shown is not owned (inventory id " + std::to_string(m_unitInvId) +
                            "); nothing is sent");
    co_return;
  }
  auto answer = std::make_shared<UnitGrowthAnswer<ServerData::ReinforceUnitResponseData>>();
  // The server call counts slots from 1, so slot 0 goes out as 1. The answer is shared because the
  // call fills it while this routine waits.
  co_yield UnitGrowthServices::Server().ReinforceExSkill(m_unitInvId, slot + 1, answer);
  if (!answer->ok) co_return;
  engine::Ref<engine::PlayableDirector> effect;
  // A slot without its own animator leaves the effect null, and the sequence then goes straight to
  // the toast.
  if (slot >= 0 && static_cast<std::size_t>(slot) < m_LevelupAnimators.size()) effect = m_LevelupAnimators[slot];
  StopVoice(kVoiceFade);
  if (effect) {
    effect->gameObject()->SetActive(true);
    effect->Play();
  }
  // Hosted by the CanvasManager and given a reference rather than this, because the sequence must
  // still lift the cover and inform the owner if the dialog closes meanwhile.
  m_resultSequence = CanvasManager::RunHosted(PlayToast(engine::Ref<ExSkillDialog>(this), effect));
}

engine::Routine ExSkillDialog::PlayToast(engine::Ref<ExSkillDialog> self, engine::Ref<engine::PlayableDirector> player) {
  SetCover(true);
  // Copied before the first wait, since self may be gone after any of them.
  auto onRein = self->m_onReinExskill;
  const int invId = self->m_unitInvId;
  co_yield nullptr;
  while (player && player->isPlaying() && player->time() < player->duration()) co_yield nullptr;
  if (player) player->gameObject()->SetActive(false);
  auto toast = std::make_shared<engine::Ref<ToastObject>>();
  // A separate flag is needed because a null toast has two meanings: not made yet, or already
  // gone. Both values are shared with the callback. If making ends without a toast, the waits
  // below fall through.
  auto created = std::make_shared<bool>(false);
  auto making = cToastTypeExpand::MakeToast(eToastType::Center, cMessageExpand::GetMessage(eMessage::LEVEL_UP1).message(),
                                            [toast, created](engine::Ref<ToastObject> placed) {
                                              *toast = placed;
                                              *created = true;
                                            });
  while (!*created && making.IsRunning()) co_yield nullptr;
  // Refreshes behind the toast, so the new level is there when it goes. A null unit is ignored by
  // Setup and leaves the old view.
  if (self) self->Setup(GameDataBuilders::CreatePossUnitFromInvId(invId), invId);
  while (*toast != nullptr) co_yield nullptr;
  if (self) self->PlayVoice(eVoiceType::SkillLevelUp);
  // Pairs with the SetCover(true) at the start; an early co_return between them would leave the
  // cover up.
  SetCover(false);
  if (onRein) onRein();
}

void ExSkillDialog::OnChangeButton(int skillIndex) {
  // The callback is copied out because it runs after Close.
  auto onChange = m_onChangeExSkill;
  Close();
  if (onChange) onChange(skillIndex);
}

void ExSkillDialog::OnSelectButton(int skillIndex) {
  m_selected = skillIndex;
  if (playerData != nullptr) SetupEnhanceView(*playerData, skillIndex);
}

void ExSkillDialog::PlayToast(const std::string& toastText) {
  m_lastToast = toastText;
  if (m_fastToast) cToastUtl::Play(*m_fastToast, toastText);
}

// The previous line is faded out first, even if no new one can start for lack of a sound manager
// or unit.
void ExSkillDialog::PlayVoice(eVoiceType voiceType) {
  StopVoice(kVoiceFade);
  auto sound = SoundManager::Instance();
  if (sound == nullptr || playerData == nullptr) return;
  engine::Ref<ExSkillDialog> self(this);
  m_voicePlayer =
      sound->PlayVoice(playerData->ResourceId(), static_cast<int>(playerData->IconDrawIllust()), voiceType, [self] {
        if (self) self->m_voicePlayer = nullptr;
      });
}

void ExSkillDialog::StopVoice(float fadeTime) {
  if (m_voicePlayer != nullptr) m_voicePlayer->Stop(fadeTime);
  // The player is let go at once, so a repeated call finds nothing left to stop.
  m_voicePlayer = nullptr;
}
