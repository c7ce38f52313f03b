/*
 * Fills the three variable parts of the quest detail: cost, story rewards and the dungeon's skill
 * prize. Each Setup takes a QuestData and switches its own objects on or off, and the
 * null-tolerant helpers below let a prefab leave labels or roots out. Story rewards are built as
 * QuestDropIcon copies, which the section owns and replaces on each active Setup. The dungeon
 * section also keeps the quest, because its prize dialog is opened later on request.
 */
#include "quest/detail/cQuestDetailSections.h"

#include "account/possessions/cWalletManager.h"
#include "account/units/talents/AbilityDataBase.h"
#include "boot/BaseScene.h"
#include "boot/SceneChanger.h"
#include "engine/text/Format.h"
#include "foundation/screen/UICanvasType.h"
#include "foundation/utils/cDisplayUtl.h"
#include "quest/detail/cQuestDetailSubSkillPrizeDialog.h"
#include "ui/icons/wallet/WalletIcons.h"
#include "ui/pages/WindowPageManager.h"

namespace {

void SetActive(const engine::Ref<engine::GameObject>& obj, bool on) {
  if (obj != nullptr) obj->SetActive(on);
}
void SetActive(const engine::Ref<engine::Text>& label, bool on) {
  if (label != nullptr) label->gameObject()->SetActive(on);
}
void SetLabel(const engine::Ref<engine::Text>& label, std::string text) {
  if (label != nullptr) label->SetText(std::move(text));
}

}  // namespace

// Shows either the stamina cost or the item cost, never both. mana() supplies the number in both
// cases: a value of 3 means 3 stamina, or 3 of the item when the quest is a consumption one.
void cQuestDetailCost::Setup(const QuestData& questData) {
  const bool consumption = questData.IsConsumption();
  SetActive(m_consumptionItemRoot, consumption);
  SetActive(m_staminaRoot, !consumption);
  if (!consumption) {
    SetLabel(m_staminaCostText, std::to_string(questData.mana()));
    return;
  }
  const auto item = questData.ConsumptionItem();
  engine::Ref<cWalletManager> wallets = cWalletManager::Instance();
  if (item) SetupItemImage(cWalletManager::GetPointIconPath(item->first, item->second));
  SetLabel(m_consumptionItemCostText, std::to_string(questData.mana()));
  // Without an item or a wallet manager the possessed count reads 0.
  const int64_t possessed = item && wallets != nullptr ? wallets->GetPossessCount(item->first, item->second) : 0;
  SetLabel(m_consumptionItemPossText, std::to_string(possessed));
}

void cQuestDetailCost::SetupItemImage(const std::string& path) {
  // Skips reloading the sprite when the next quest uses the same item.
  if (path == m_consumptionItemImagePath) return;
  if (m_consumptionItemImage != nullptr) cImageUtl::LoadStockOfImageSprite(m_consumptionItemImage, path, nullptr, false);
  m_consumptionItemImagePath = path;
}

void QuestDropIcon::Setup(std::shared_ptr<cIconKeysData> iconData, cIconBase::Action selectAction, bool activeProbImage) {
  if (iconBase != nullptr) {
    iconBase->Setup(std::move(iconData));
    // One action serves the tap and the long press.
    iconBase->OnIconSelectAction = selectAction;
    iconBase->OnIconLongSelectAction = selectAction;
  }
  if (m_probabilityImage != nullptr) m_probabilityImage->gameObject()->SetActive(activeProbImage);
}

void QuestDropIcon::SetupProbabilityImage(const std::string& imagePath) {
  if (imagePath.empty()) {
    if (m_probabilityImage != nullptr) m_probabilityImage->gameObject()->SetActive(false);
    // Forgetting the path lets the same image pass the check below next time; otherwise the badge
    // would stay hidden after an empty path.
    m_probabilityImagePath.clear();
    return;
  }
  if (imagePath == m_probabilityImagePath) return;
  if (m_probabilityImage != nullptr) {
    m_probabilityImage->gameObject()->SetActive(true);
    cImageUtl::LoadStockOfImageSprite(m_probabilityImage, imagePath, nullptr, false);
  }
  m_probabilityImagePath = imagePath;
}

void QuestDropIcon::SetupProbabilityText(int probability, bool isFirst) {
  if (m_probabilityText == nullptr) return;
  // A certain first-clear reward needs no number: 100 with isFirst hides the text, while 99 with
  // isFirst shows "99%" and 100 without it shows "100%".
  if (isFirst && probability > 99) {
    m_probabilityText->gameObject()->SetActive(false);
    return;
  }
  m_probabilityText->SetText(engine::text::Format("{0}%", probability));
  // An earlier call may have hidden the label.
  m_probabilityText->gameObject()->SetActive(true);
}

void cQuestDetailStory::Setup(const QuestData& questData, bool isActive) {
  SetActive(m_acquiredItem, isActive);
  // When inactive, the icons already built are left alone under the hidden root and are replaced
  // at the next active Setup.
  if (isActive) SetupReward(questData);
}

void cQuestDetailStory::OnIconLongPress(const std::shared_ptr<cIconKeysData>& iconData) {
  if (iconData != nullptr) iconData->OpenSimpleDetailPage(0, nullptr);
}

// Copies the template icon into the item list and returns the copy, or null when there is no
// template or the copy fails. Callers that go on to use the icon must check for null.
engine::Ref<QuestDropIcon> cQuestDetailStory::AddIcon(const cReward& reward, bool activeProbImage) {
  if (m_iconOrigin == nullptr) return nullptr;
  engine::Ref<QuestDropIcon> icon = engine::Instantiate(m_iconOrigin, m_itemListParent.get());
  if (icon == nullptr) return nullptr;
  // The copy is shown whatever the active state of the template.
  icon->gameObject()->SetActive(true);
  engine::Ref<cWalletManager> wallets = cWalletManager::Instance();
  engine::Ref<cQuestDetailStory> self(this);
  icon->Setup(
      wallets != nullptr ? WalletIcons::CreateIconData(*wallets, reward.Category(), reward.Name()) : nullptr,
      [self](const std::shared_ptr<cIconKeysData>& data) {
        if (self != nullptr) self->OnIconLongPress(data);
      },
      activeProbImage);
  // SetupReward destroys the icons through this list, so one that is not recorded would stay in
  // the view for good.
  m_createIcons.push_back(icon);
  return icon;
}

void cQuestDetailStory::SetupReward(const QuestData& data) {
  for (const auto& icon : m_createIcons)
    if (icon != nullptr) engine::Destroy(icon->gameObject());
  m_createIcons.clear();
  const bool cleared = data.ClearCount() > 0;
  // Beginning rewards get no probability of their own, so their badge simply follows the state it
  // has on the template.
  const bool templateBadge = m_iconOrigin != nullptr && m_iconOrigin->m_probabilityImage != nullptr &&
                             m_iconOrigin->m_probabilityImage->gameObject()->activeSelf();
  for (const cReward& reward : data.GetBeginningRewards()) AddIcon(reward, templateBadge);
  for (const cProbabilityReward& reward : data.GetClearRewardArrays()) {
    engine::Ref<QuestDropIcon> icon = AddIcon(reward, true);
    if (icon == nullptr) continue;
    int probability = reward.Probability();
    bool isFirst = false;
    // The first-clear chance applies only until the quest has been cleared, and 0 means there is
    // none. With Probability 20 and FirstProbability 100, an uncleared quest uses 100 as a first
    // reward and shows no number; after a clear it shows "20%".
    if (!cleared && reward.FirstProbability() != 0) {
      probability = reward.FirstProbability();
      isFirst = true;
    }
    // Comes after AddIcon, which switched the badge on; an empty path switches it off again.
    icon->SetupProbabilityImage(m_questProbability.GetProbabilityImagePath(probability, isFirst));
    icon->SetupProbabilityText(probability, isFirst);
  }
  for (const cProbabilityReward& reward : data.GetDropRewardArrays()) AddIcon(reward, false);
}

void cQuestDetailDungeon::Setup(const QuestData& questData, bool isActive) {
  // Stored before the early returns, so ShowSubSkillPrizeTable has the current quest even when
  // this section is hidden.
  m_questData = questData;
  if (!isActive) {
    SetActive(m_acquiredSkillRoot, false);
    return;
  }
  m_subSkillPrizeTable = questData.GetSubSkillPrizeTable(true);
  if (m_subSkillPrizeTable == nullptr) {
    SetActive(m_acquiredSkillRoot, false);
    return;
  }
  const AbilityDataBase& abilities = *AbilityDataBase::Instance();
  // A unique prize takes precedence; the featured one is looked up only when the table has no
  // unique one. The two name labels exclude each other, so setting one hides the other.
  if (const cSubSkillPrizeData* unique = m_subSkillPrizeTable->FindUniqueSubSkillPrize()) {
    if (const cAttachAbilityData* ability = abilities.GetAttachAbilityData(unique->subSkillId)) {
      SetLabel(m_uniqueSubSkillNameText, ability->name);
      SetActive(m_uniqueSubSkillNameText, true);
      SetActive(m_featuredSubSkillNameText, false);
    }
    // The mark depends on whether this quest's prize has been acquired at least once, and is set
    // even when the ability's name is not found.
    SetActive(m_subSkillGetIcon, questData.GetAcquiredSubSkillCount(unique->subSkillId) > 0);
    SetActive(m_acquiredSkillRoot, true);
    return;
  }
  if (const cSubSkillPrizeData* featured = m_subSkillPrizeTable->FindFeaturedSubSkillPrize()) {
    if (const cAttachAbilityData* ability = abilities.GetAttachAbilityData(featured->subSkillId)) {
      SetLabel(m_featuredSubSkillNameText, ability->name);
      SetActive(m_featuredSubSkillNameText, true);
      SetActive(m_uniqueSubSkillNameText, false);
    }
    SetActive(m_subSkillGetIcon, questData.GetAcquiredSubSkillCount(featured->subSkillId) > 0);
  }
  SetActive(m_acquiredSkillRoot, true);
}

void cQuestDetailDungeon::ShowSubSkillPrizeTable() {
  if (!m_questData) return;
  // The callback gets its own copy of the quest, so it does not depend on this section still
  // existing, or still showing the same quest, when the dialog is ready.
  const QuestData quest = *m_questData;
  WindowPageManager::CreateWindowAsync<cQuestDetailSubSkillPrizeDialog>(
      cQuestDetailSubSkillPrizeDialog::PrefabPath, [quest](engine::Ref<cQuestDetailSubSkillPrizeDialog> dialog) {
        engine::Ref<WindowPageManager> pages = WindowPageManager::Instance();
        if (dialog == nullptr || pages == nullptr) return;
        dialog->Setup(quest);
        if (engine::Ref<SceneChanger> changer = SceneChanger::Instance()) {
          if (auto scene = changer->GetNowScene()) {
            if (engine::Ref<engine::Transform> top = scene->GetUICanvas(UICanvasType::TopUnitDetail)) {
              // The parent has to be in place before OpenPage, which opens the dialog under this
              // same parent type. If the scene or its canvas is not available, the parent set
              // earlier stays in force.
              pages->SetPageParent(WindowPageManager::ParentType::UnitDetail, top.get());
            }
          }
        }
        pages->OpenPage(engine::Ref<WindowPage>(dialog.get()), WindowPageManager::Adjunct::PanelBack,
                        WindowPageManager::ParentType::UnitDetail);
      });
}
