/*
 * Fills one boss challenge card from a quest and carries out its button presses. Setup and
 * SetupEndless both start with Keep, which stores the quest and the sortie callback and tells
 * whether the quest changed, then fill the widgets and end in Load, which fetches a picture only
 * after a change. The sortie button hands the stored quest to the callback, so the owner of the
 * card decides how it starts, while the other buttons open a popup or change the scene's state
 * themselves. Widgets that a template does not have are skipped, which lets normal and endless
 * cards share the class.
 */
#include "quest/pages/boss/cQuestBossChallengeContent.h"

#include <algorithm>

#include "account/possessions/cWalletManager.h"
#include "boot/BaseScene.h"
#include "boot/SceneChanger.h"
#include "boot/jumps/IStateCommandFactory.h"
#include "boot/jumps/StateCommandBuilder.h"
#include "engine/assets/Template.h"
#include "engine/core/Debug.h"
#include "engine/text/Format.h"
#include "foundation/resources/GeneralResourceLoader.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "foundation/widgets/WidgetSprites.h"
#include "masterdata/quest/QuestDataBase.h"
#include "quest/pages/boss/cQuestBossChallengePopup.h"
#include "ui/icons/data/cIconKeysData.h"
#include "ui/icons/wallet/WalletIcons.h"
#include "ui/pages/WindowPageManager.h"
#include "ui/pages/WindowPopupPage.h"

// Takes the locked state, the opposite of the isUnlock that the card passes around, and shows one
// look while hiding the other.
void cQuestBossChallengeContentThumbnail::Setup(bool isLock) {
  if (m_lockObj != nullptr) m_lockObj->SetActive(isLock);
  if (m_activeObj != nullptr) m_activeObj->SetActive(!isLock);
}

// This block is a plain class and gets no cloning call of its own, so the card's OnCloned has to
// call this. A reference left out here would still point at the widget of the card that was
// cloned.
void cQuestBossChallengeContent::ClearRewardContent::Remap(const engine::CloneMap& map) {
  m_rewardSkillRoot = map(m_rewardSkillRoot);
  m_rewardSkillText = map(m_rewardSkillText);
  m_rewardBaseRoot = map(m_rewardBaseRoot);
  m_rewardIcon = map(m_rewardIcon);
  m_rewardNum = map(m_rewardNum);
  m_firstRewardGetRoot = map(m_firstRewardGetRoot);
}

// Shows the first beginning reward only, however many the quest has.
void cQuestBossChallengeContent::ClearRewardContent::Setup(const QuestData& questData) {
  const std::vector<cReward> rewards = questData.GetBeginningRewards();
  // With no reward there is nothing to mark as received, so the mark is hidden even on a cleared
  // quest.
  if (rewards.empty()) {
    if (m_firstRewardGetRoot != nullptr) m_firstRewardGetRoot->SetActive(false);
    return;
  }
  const cReward& reward = rewards.front();
  if (m_firstRewardGetRoot != nullptr) m_firstRewardGetRoot->SetActive(questData.IsClear());
  // Skills and attachables are shown by name alone; every other category is shown by icon and
  // count. The two roots are switched as opposites, so one card never shows both forms.
  const bool skill = reward.Category() == "skill" || reward.Category() == "attachable";
  if (m_rewardSkillRoot != nullptr) m_rewardSkillRoot->SetActive(skill);
  if (m_rewardBaseRoot != nullptr) m_rewardBaseRoot->SetActive(!skill);
  engine::Ref<cWalletManager> wallets = cWalletManager::Instance();
  if (skill) {
    if (m_rewardSkillText != nullptr && wallets != nullptr)
      m_rewardSkillText->SetText(wallets->GetWalletName(reward.Category(), reward.Name()).value_or(""));
    return;
  }
  if (m_rewardIcon != nullptr && wallets != nullptr) {
    if (WalletIcons::IconDataPtr icon = WalletIcons::CreateIconData(*wallets, reward.Category(), reward.Name()))
      WidgetSprites::Load(m_rewardIcon, icon->IconPath());
  }
  if (m_rewardNum != nullptr) m_rewardNum->SetText(std::to_string(reward.Count()));
}

// The picture is remapped along with the fixed widgets. Otherwise a clone of a card that already
// has one would destroy the source card's picture on its next load.
void cQuestBossChallengeContent::OnCloned(const engine::CloneMap& map) {
  m_stamina = map(m_stamina);
  m_thumbnailParent = map(m_thumbnailParent);
  m_sortieButton = map(m_sortieButton);
  m_levelSelectButton = map(m_levelSelectButton);
  m_clearFlg = map(m_clearFlg);
  m_lockFlg = map(m_lockFlg);
  m_reward.Remap(map);
  m_level = map(m_level);
  m_shopPointView = map(m_shopPointView);
  m_killCountText = map(m_killCountText);
  m_thumbnail = map(m_thumbnail);
}

bool cQuestBossChallengeContent::Keep(const QuestData& questData, SortieAction onSortieButton) {
  // The comparison must come before the new quest is stored, or it would compare the quest with
  // itself. It goes by id alone, and a card without a quest counts as changed. The data and the
  // callback are replaced even when the id is the same.
  const bool isReload = !m_questData || m_questData->Id() != questData.Id();
  m_questData = questData;
  m_onSortieButton = std::move(onSortieButton);
  return isReload;
}

void cQuestBossChallengeContent::ShowLock(bool isUnlock) {
  if (m_sortieButton != nullptr) m_sortieButton->SetInteractable(isUnlock);
  if (m_lockFlg != nullptr) m_lockFlg->SetActive(!isUnlock);
}

void cQuestBossChallengeContent::Setup(const QuestData& questData, SortieAction onSortieButton) {
  // 1.
  const bool isReload = Keep(questData, std::move(onSortieButton));
  const bool isUnlock = questData.IsUnlocked();
  // 2. - 7.
  if (m_stamina != nullptr) m_stamina->SetText(std::to_string(questData.mana()));
  if (m_clearFlg != nullptr) m_clearFlg->SetActive(questData.IsClear());
  m_reward.Setup(questData);
  ShowLock(isUnlock);
  if (m_level != nullptr) m_level->SetText(questData.BossLevelText());
  // The popup behind this button lists the levels below this one, so at level 1 it would be empty
  // and the button is hidden.
  if (m_levelSelectButton != nullptr)
    m_levelSelectButton->gameObject()->SetActive(QuestDataBase::GetBossLevelCalc(questData.Id()) > 1);
  // 8.
  Load(isReload, isUnlock);
}

// The endless variant leaves out the clear flag, reward, level text and level button, and shows a
// kill count and the held trophies instead.
void cQuestBossChallengeContent::SetupEndless(const QuestData& questData, SortieAction onSortieButton) {
  const bool isReload = Keep(questData, std::move(onSortieButton));
  const bool isUnlock = questData.IsUnlocked();
  ShowLock(isUnlock);
  if (m_stamina != nullptr) m_stamina->SetText(std::to_string(questData.mana()));
  // The count is capped for display: 1500 shows as 999, while 42 stays 42.
  if (m_killCountText != nullptr)
    m_killCountText->SetText(engine::text::Format("{0}", std::min(questData.TargetMaxKillCount(), MaxShownKillCount)));
  engine::Ref<cWalletManager> wallets = cWalletManager::Instance();
  if (m_shopPointView != nullptr && wallets != nullptr)
    m_shopPointView->SetCost(wallets->GetPossessCount("event", "trophy_001"));
  Load(isReload, isUnlock);
}

// The last two digits of the id are the level and the rest names the folder, with the level padded
// to two digits: 10301 gives 103 and 01, hence
// "QuestBossChallenge/Thumbnail_103/Thumbnail_01.prefab".
std::string cQuestBossChallengeContent::ThumbnailPath(int questId) {
  const int level = questId % 100;
  return engine::text::Format("QuestBossChallenge/Thumbnail_{0}/Thumbnail_{1}.prefab", questId / 100,
                              (level < 10 ? "0" : "") + std::to_string(level));
}

void cQuestBossChallengeContent::Load(bool isReload, bool isUnlock) {
  // This return comes before the serial is raised, so setting the same quest again leaves a load
  // still under way valid.
  if (!isReload || !m_questData) return;
  engine::Ref<GeneralResourceLoader> loader = GeneralResourceLoader::Instance();
  if (loader == nullptr) return;
  // Loads may finish in any order. If quest A takes serial 1 and quest B then takes 2, A's late
  // answer finds 1 against 2 and is dropped.
  const int serial = ++m_loadSerial;
  engine::Ref<cQuestBossChallengeContent> self(this);
  loader->LoadAssetAsync<engine::Template>(
      ThumbnailPath(m_questData->Id()),
      GeneralResourceLoader::Callback<engine::Template>([self, serial, isUnlock](ResourcePtr<engine::Template> asset) {
        // A card gone, or set up again meanwhile, takes nothing.
        if (self == nullptr || self->m_loadSerial != serial || asset == nullptr || self->m_thumbnailParent == nullptr)
          return;
        // The old picture goes only once its successor has arrived, so the card is not blank while
        // loading. The reference is cleared at once because the steps below can still return
        // without setting a new one.
        if (self->m_thumbnail != nullptr) engine::Destroy(self->m_thumbnail->gameObject());
        self->m_thumbnail = nullptr;
        engine::Ref<engine::GameObject> picture = asset->Instantiate(self->m_thumbnailParent.get());
        if (picture == nullptr) return;
        self->m_thumbnail = picture->GetComponentInChildren<cQuestBossChallengeContentThumbnail>(true);
        if (self->m_thumbnail != nullptr) self->m_thumbnail->Setup(!isUnlock);
      }));
}

// A press before the card is set up does nothing; calling an empty std::function would throw.
void cQuestBossChallengeContent::OnSortieButton() {
  if (m_onSortieButton && m_questData) m_onSortieButton(*m_questData);
}

void cQuestBossChallengeContent::OnDetailButton() {
  if (!m_questData) return;
  WindowPopupPage::Open(m_questData->Name(), m_questData->Text(), WindowPopupPage::Ok,
                        [](engine::Ref<WindowPopupPage> page) {
                          engine::Ref<WindowPageManager> pages = WindowPageManager::Instance();
                          if (page == nullptr || pages == nullptr) return;
                          pages->OpenPage(engine::Ref<WindowPage>(page.get()), WindowPageManager::Adjunct::PanelBack,
                                          WindowPageManager::ParentType::TopPopup);
                        });
}

// The tab is turned into a state command for the shop, which the current scene carries out.
// Without a command, a scene changer or a current scene the press has no effect.
void cQuestBossChallengeContent::OnShopButton(const std::string& shopTransitionTab) {
  StateCommandFactory factory;
  WindowStateManager::Cmd cmd = StateCommandBuilder::BuildStateCommand(TransitionCategory::Shop, factory, shopTransitionTab);
  if (cmd == nullptr) return;
  engine::Ref<SceneChanger> changer = SceneChanger::Instance();
  engine::Ref<BaseScene> scene = changer != nullptr ? changer->GetNowScene() : nullptr;
  if (scene != nullptr) scene->ChangeState(cmd);
}

void cQuestBossChallengeContent::OnLevelSelectButton() {
  if (!m_questData) return;
  // The id is copied because the popup arrives later, when this card may be gone or show another
  // quest.
  const int questId = m_questData->Id();
  WindowPageManager::CreateWindowAsync<cQuestBossChallengePopup>(
      cQuestBossChallengePopup::PrefabPath,
      [questId](engine::Ref<cQuestBossChallengePopup> popup) {
        engine::Ref<WindowPageManager> pages = WindowPageManager::Instance();
        if (popup == nullptr || pages == nullptr) return;
        // Set-up comes before opening, so the list is already filled when the page manager takes
        // the popup.
        popup->Setup(questId);
        pages->OpenPage(engine::Ref<WindowPage>(popup.get()), WindowPageManager::Adjunct::PanelBack,
                        WindowPageManager::ParentType::State);
      },
      CanvasCoverManager::Type::None, true);
}
