/*
 * Runs the first step of a weapon creation: it shows the recipe, checks the holdings and leads
 * either to quests or to the gold confirmation. Setup builds one icon per recipe entry and selects
 * one through SetSelectRecipe, the same path a tap takes. The selected icon decides which quests
 * are listed and which material is saved when the player leaves for a quest. Icon and recipe entry
 * are matched by position, so the icon list must keep the recipe's order. OnCreateClick goes on
 * only if Setup found enough of every material.
 */
#include "unit/weapon/UniqueWeaponCreatePopup.h"

#include <algorithm>
#include <utility>

#include "account/battle/GameDataBuilders.h"
#include "account/battle/PlayerData.h"
#include "account/mirror/UserData.h"
#include "account/possessions/cWalletManager.h"
#include "engine/core/Debug.h"
#include "foundation/routines/CoroutineRunner.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "foundation/widgets/toast/cToastUtl.h"
#include "foundation/widgets/views/LabeledView.h"
#include "masterdata/messages/cMessageExpand.h"
#include "masterdata/quest/QuestDataBase.h"
#include "ui/icons/wallet/WalletIcons.h"
#include "ui/pages/WindowPageManager.h"
#include "unit/weapon/UniqueWeaponCreateConfirmPopup.h"
#include "unit/weapon/UniqueWeaponNameView.h"

std::shared_ptr<CoroutineRunner> UniqueWeaponCreatePopup::Open(
    int id, std::optional<std::string> selectMaterialId, int unitInvId, Callback createdCallback,
    std::function<void(engine::Ref<UniqueWeaponCreatePopup>)> opened) {
  return WindowPageManager::CreateWindowAsync<UniqueWeaponCreatePopup>(
      kPrefabPath,
      [=](engine::Ref<UniqueWeaponCreatePopup> popup) {
        if (popup == nullptr) return;
        // The page is filled before the opened callback sees it and before it is shown.
        popup->Setup(id, selectMaterialId, unitInvId, createdCallback);
        if (opened) opened(popup);
        if (auto pages = WindowPageManager::Instance()) {
          pages->OpenPage(engine::Ref<WindowPage>(popup), WindowPageManager::Adjunct::PanelBack,
                          WindowPageManager::ParentType::Main);
        }
      },
      CanvasCoverManager::Type::LoadingText, true);
}

void UniqueWeaponCreatePopup::Setup(int id, std::optional<std::string> selectMaterialId, int unitInvId,
                                    Callback createdCallback) {
  const auto& user = UserData::Instance();
  if (user != nullptr) user->ResetUniqueWeaponTransQuest();
  if (m_toast != nullptr) cToastUtl::Setup(*m_toast);
  const cUniqueWeaponData* row = UniqueWeaponDataBase::Instance()->GetData(id);
  // The row is copied, so the entries EntryOf points to belong to this popup and last until m_data
  // is replaced.
  m_data = row != nullptr ? std::optional<cUniqueWeaponData>(*row) : std::nullopt;
  // The unit is looked up by the weapon's card; if the player does not own it, the player data
  // stays null.
  const auto owned = row != nullptr && user != nullptr ? user->GetPossUnitFromCardId(row->card_id) : nullptr;
  m_playerData = owned != nullptr ? GameDataBuilders::CreatePlayerData(owned.get(), false) : nullptr;
  m_unitInvId = unitInvId;
  m_createdCallback = std::move(createdCallback);
  if (m_nameView != nullptr) m_nameView->Setup(id);
  if (!m_data) engine::Debug::LogError("UniqueWeaponCreatePopup: no weapon row " + std::to_string(id));

  // A repeated Setup starts clean: the old icons go, and the selection must be dropped with them
  // because it refers to one of them.
  for (const auto& icon : m_recipeIconList) {
    if (icon != nullptr) engine::Destroy(icon->gameObject());
  }
  m_recipeIconList.clear();
  m_selectedRecipeIcon = nullptr;
  m_enoughMaterial = true;
  const auto wallet = cWalletManager::Instance();
  engine::Ref<UniqueWeaponCreatePopup> self(this);
  const std::vector<RecipeBase> recipe = m_data ? m_data->recipe : std::vector<RecipeBase>{};
  for (const RecipeBase& entry : recipe) {
    std::shared_ptr<cIconKeysData> data = wallet != nullptr ? WalletIcons::CreateIconData(*wallet, entry.recipe) : nullptr;
    // Without icon data the holding counts as 0, so an entry that needs at least one is short.
    const int64_t held = data != nullptr ? data->GetPossNum() : 0;
    // Tested before the icon is made, so a shortage counts even when there is no template to copy.
    // One short entry is enough: holding 1 of 2 and 1 of 1 still blocks the creation.
    if (held < entry.count) m_enoughMaterial = false;
    if (m_recipeIconBase == nullptr) continue;
    engine::Ref<cIconBase> icon =
        engine::Instantiate(m_recipeIconBase, m_recipeIconBase->gameObject()->transform()->parent());
    if (icon == nullptr) continue;
    icon->gameObject()->SetActive(true);
    if (data != nullptr) icon->Setup(data);
    icon->SetColorEffectiveness(held >= entry.count);
    // Normal and long taps share this handler, which passes the tapped data on to SetSelectRecipe.
    auto select = [self](const std::shared_ptr<cIconKeysData>& tapped) {
      if (self != nullptr) self->SetSelectRecipe(tapped);
    };
    icon->OnIconSelectAction = select;
    icon->OnIconLongSelectAction = select;
    if (auto label = icon->gameObject()->GetComponentInChildren<LabeledView>(true); label && label->LabelText()) {
      label->LabelText()->SetText(cMessageExpand::GetMessage(eMessage::REQUIRED_COUNT, {entry.count}).message());
    }
    m_recipeIconList.push_back(icon);
  }
  // Hidden only after the loop; each copy was activated on its own.
  if (m_recipeIconBase != nullptr) m_recipeIconBase->gameObject()->SetActive(false);

  // An unknown weapon id also ends up here, since the recipe is then an empty list.
  if (recipe.empty()) {
    SetupNothingRecipe();
  } else {
    // Index 0 is the fallback, both when no material is requested and when the requested one is
    // not in the recipe.
    std::size_t chosen = 0;
    if (selectMaterialId) {
      for (std::size_t i = 0; i < recipe.size(); ++i) {
        if (recipe[i].recipe == *selectMaterialId) {
          chosen = i;
          break;
        }
      }
    }
    // The bound check covers a list without icons, as when no template is assigned; nothing is
    // selected then.
    if (chosen < m_recipeIconList.size()) SetSelectRecipe(m_recipeIconList[chosen]->Data());
  }
  // Comes last because SetupNothingRecipe can still turn the flag to false.
  if (!m_enoughMaterial && m_createButton != nullptr) m_createButton->SetGrayout(true);
}

void UniqueWeaponCreatePopup::SetupNothingRecipe() {
  // An empty quest list and no handler replace whatever was shown for an earlier material.
  QuestPopupBase::Setup("", {}, nullptr, m_toast);
  if (m_materialIcon != nullptr) m_materialIcon->gameObject()->SetActive(false);
  if (m_materialNameText != nullptr) m_materialNameText->gameObject()->SetActive(false);
  if (m_materialPossNumText != nullptr) m_materialPossNumText->gameObject()->SetActive(false);
  // The loop over an empty recipe leaves the flag true, so it has to be cleared here or the create
  // button would accept a weapon with no recipe.
  m_enoughMaterial = false;
}

// Translates an icon into its recipe entry through its position in the list: the icon at index 1
// stands for recipe[1]. The result points into m_data and must not be kept across a Setup.
const RecipeBase* UniqueWeaponCreatePopup::EntryOf(const engine::Ref<cIconBase>& icon) const {
  if (!m_data) return nullptr;
  const auto found = std::find(m_recipeIconList.begin(), m_recipeIconList.end(), icon);
  if (found == m_recipeIconList.end()) return nullptr;
  const auto index = static_cast<std::size_t>(found - m_recipeIconList.begin());
  return index < m_data->recipe.size() ? &m_data->recipe[index] : nullptr;
}

// Moves the selection to the icon that holds the given data, then refreshes the quest list and the
// material details. Icons are matched by the identity of their data object, not by material id, so
// callers must pass the pointer an icon of the list holds.
void UniqueWeaponCreatePopup::SetSelectRecipe(const std::shared_ptr<cIconKeysData>& iconData) {
  if (iconData == nullptr) return;
  // Tapping the selected material again ends here, without another quest search.
  if (m_selectedRecipeIcon != nullptr && m_selectedRecipeIcon->Data() == iconData) return;
  if (m_selectedRecipeIcon != nullptr && m_selectedRecipeIcon->Data() != nullptr) {
    // The flag sits on the data and the frame on the icon, so both are updated, the flag first;
    // the new icon below follows the same order.
    m_selectedRecipeIcon->Data()->Selected = false;
    m_selectedRecipeIcon->ViewChangeSelectedFrame();
  }
  const auto found = std::find_if(m_recipeIconList.begin(), m_recipeIconList.end(), [&](const engine::Ref<cIconBase>& icon) {
    return icon != nullptr && icon->Data() == iconData;
  });
  if (found == m_recipeIconList.end()) return;
  m_selectedRecipeIcon = *found;
  iconData->Selected = true;
  m_selectedRecipeIcon->ViewChangeSelectedFrame();
  const RecipeBase* entry = EntryOf(m_selectedRecipeIcon);
  if (entry == nullptr) return;
  std::vector<QuestData> quests = QuestDataBase::Instance()->GetQuestDataByRewardRid(entry->recipe, false);
  // Unlocked quests come first, and ids ascend within each group: locked 3, unlocked 9 and
  // unlocked 5 become 5, 9, 3.
  std::stable_sort(quests.begin(), quests.end(), [](const QuestData& a, const QuestData& b) {
    if (a.IsUnlocked() != b.IsUnlocked()) return a.IsUnlocked();
    return a.Id() < b.Id();
  });
  engine::Ref<UniqueWeaponCreatePopup> self(this);
  // The quest handler is stored beyond this call, hence the reference it tests before use.
  QuestPopupBase::Setup(
      "", quests,
      [self](const QuestData& quest) {
        if (self != nullptr) self->OnTransitionQuest(quest);
      },
      m_toast);
  if (m_materialIcon != nullptr) {
    // Shown again explicitly, because SetupNothingRecipe may have hidden these three views in an
    // earlier Setup.
    m_materialIcon->gameObject()->SetActive(true);
    m_materialIcon->Setup(iconData);
  }
  if (m_materialNameText != nullptr) {
    m_materialNameText->gameObject()->SetActive(true);
    m_materialNameText->SetText(iconData->IconName());
  }
  if (m_materialPossNumText != nullptr) {
    m_materialPossNumText->gameObject()->SetActive(true);
    m_materialPossNumText->SetText(
        cMessageExpand::GetMessage(eMessage::POSSESS_COUNT_FORMAT, {iconData->GetPossNum()}).message());
  }
}

// Saves the quest together with the weapon, the selected material and the unit; with no matching
// entry the material is saved as an empty string.
void UniqueWeaponCreatePopup::OnTransitionQuest(const QuestData& quest) {
  if (!m_data) return;
  const RecipeBase* entry = EntryOf(m_selectedRecipeIcon);
  UserData::Instance()->SaveUniqueWeaponTransQuestFromUnitState(
      quest.Id(), m_data->uw_id, entry != nullptr ? entry->recipe : std::string(), m_unitInvId);
}

void UniqueWeaponCreatePopup::OnCreateClick() {
  // Uses the result of the last Setup; the holdings are not read again on a tap.
  if (!m_enoughMaterial) {
    PlayToast(eMessage::SHORTAGE_MATERIAL);
    return;
  }
  engine::Ref<UniqueWeaponCreatePopup> self(this);
  std::shared_ptr<PlayerData> player = m_playerData;
  WindowPageManager::CreateWindowAsync<UniqueWeaponCreateConfirmPopup>(
      kConfirmPrefabPath,
      [self, player](engine::Ref<UniqueWeaponCreateConfirmPopup> confirm) {
        if (confirm == nullptr) return;
        // The confirmation calls this after a successful answer, not on the tap itself. The outer
        // caller is notified first, then this popup closes.
        confirm->Setup(player, [self] {
          if (self == nullptr) return;
          if (self->m_createdCallback) self->m_createdCallback();
          self->Close();
        });
        if (auto pages = WindowPageManager::Instance()) {
          pages->OpenPage(engine::Ref<WindowPage>(confirm), WindowPageManager::Adjunct::PanelBack,
                          WindowPageManager::ParentType::Main);
        }
      },
      CanvasCoverManager::Type::LoadingText, true);
}

void UniqueWeaponCreatePopup::PlayToast(eMessage key) {
  // The text is remembered even when no toast object is assigned, so LastToast still reports it.
  m_lastToast = cMessageExpand::GetMessage(key).message();
  if (m_toast != nullptr) cToastUtl::Play(*m_toast, m_lastToast);
}
