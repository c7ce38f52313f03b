/*
 * Shows the player's possessions in tabs for items, materials, equipment and attachable
 * sub-skills. DoSetup gathers the icons into m_iconData, and ChangeMainState filters them with
 * IsDispIcon and hands them to the pooled grid. The AttachSkill tab builds its own rows in
 * SetupAttachAbility instead, narrowed by the search context. Both ways end in CompleteUpdateNode,
 * which shows or hides the text for an empty list. A wallet subscription keeps the badge of the
 * item button current.
 */
#include "home/other/OtherItemPage.h"
#include "home/other/ItemIconIds.h"

#include <algorithm>
#include <utility>

#include "account/mirror/UserData.h"
#include "account/possessions/EquipmentManager.h"
#include "account/possessions/cWalletManager.h"
#include "account/units/talents/AbilityDataBase.h"
#include "engine/core/Debug.h"
#include "foundation/resources/GeneralResourceLoader.h"
#include "ui/filters/SearchContext.h"
#include "ui/icons/cells/cIconBase.h"
#include "ui/icons/data/cIconKeysDataEquip.h"
#include "ui/icons/data/cIconKeysDataItem.h"
#include "ui/icons/data/cIconKeysDataWallet.h"
#include "ui/icons/data/cItemIconFacts.h"
#include "ui/icons/views/OtherIcons.h"
#include "ui/icons/wallet/WalletIcons.h"

namespace {

bool ItemIdStartsWith(const std::string& id, std::string_view prefix) { return id.rfind(prefix, 0) == 0; }

// These prefixes sort item icons into tabs: the first goes to Item, the second to Equipment, the
// third to none of the icon tabs, and an id with none of them to Material.
constexpr std::string_view kSpAppPrefix = "item.spapp";
constexpr std::string_view kEquipShardPrefix = "item.equip_shard";
constexpr std::string_view kSubSkillRecipePrefix = "item.sskill_rcp";
// Compared with the icon's display name, so it has to match the shown text exactly.
constexpr const char* kPlatformPointName = "ZUVポイント";
constexpr const char* kLootBoxCategory = "lootbox";

// The held count of an icon as the page reads it: live from the equipment or wallet store.
std::int64_t ItemPageHeldCount(const cIconKeysData& icon) { return icon.GetPossNum(); }

// Icons other than equipment and items give an empty id, so DoSetup cannot open them through
// OpenItemId.
std::string ItemPageIconId(const cIconKeysData& icon) {
  if (const auto* equip = dynamic_cast<const cIconKeysDataEquip*>(&icon)) {
    return equip->EquipData != nullptr ? equip->EquipData->ItemId() : "";
  }
  if (const auto* item = dynamic_cast<const cIconKeysDataItem*>(&icon)) return ItemIdOfIcon(*item);
  return "";
}

// Accepts null, and leaves an object alone that is already in the wanted state.
void SetItemPageActive(engine::GameObject* obj, bool active) {
  if (obj != nullptr && obj->activeSelf() != active) obj->SetActive(active);
}

}  // namespace

// For example, category "lootbox" and name "a" give "lootbox.normal.a".
std::string OtherItemPage::LootBoxGachaId(const std::string& category, const std::string& name) {
  return category + ".normal." + name;
}

void OtherItemPage::DoSetup(const cOtherStateDataPtr&, const std::shared_ptr<cOtherStatePageCmd>& pageCmd) {
  if (const auto& user = UserData::Instance()) user->ResetItemTransQuest();
  if (auto cmd = std::dynamic_pointer_cast<PageCmd>(pageCmd)) {
    const auto state = static_cast<MainState>(cmd->DefaultState);
    // A command that names no tab starts on Item.
    m_mainState = state == MainState::None ? MainState::Item : state;
    m_openItemId = cmd->OpenItemId;
  } else {
    m_mainState = MainState::Item;
    // Cleared so that an id from an earlier setup is not opened again.
    m_openItemId.clear();
  }
  BuildIconData();
  // The callbacks below capture self and test it before use, as they may run when the page is
  // gone.
  engine::Ref<OtherItemPage> self(this);
  if (m_tab != nullptr) {
    m_tab->SetPressEvent([self](int id) {
      if (self != nullptr) self->ChangeMainState(static_cast<MainState>(id));
    });
  }
  ConnectScroll();
  // The portrait and the first tab are left to the page's opening; ConnectScroll has given the
  // grid its callbacks by then.
  AddStartOpenFunction([self] {
    if (self == nullptr) return;
    self->CreateUnitStandingPicture(StandingPictureResourceId, self->m_unitViwer);
    self->ChangeMainState(self->m_mainState);
  });
  m_searchContext = Filter::SearchContextFactory::CreateSubSkillSearchContext("SubSkill", nullptr);
  if (m_sortFilterObject != nullptr) {
    m_sortFilterObject->Setup(m_searchContext,
                              [self](ISearchContext* context) { return self != nullptr && self->ActionFilter(context); });
  }
  // Only an icon that belongs to the starting tab can be opened, and only the first match is. With
  // AttachSkill as the starting tab nothing matches, because IsDispIcon refuses every icon there.
  if (!m_openItemId.empty()) {
    for (const auto& icon : m_iconData) {
      if (IsDispIcon(m_mainState, icon) && ItemPageIconId(*icon) == m_openItemId) {
        SelectAction(icon);
        break;
      }
    }
  }
  SetupNotificate();
}

// The order of gathering is the order shown within a tab: wallets, then sorted equipment, then
// items. What is dropped here cannot appear in a tab until the list is built again.
void OtherItemPage::BuildIconData() {
  std::vector<IconPtr> all;
  engine::Ref<cWalletManager> wallets = cWalletManager::Instance();
  if (wallets != nullptr) {
    for (auto& icon : WalletIcons::GetPossessWalletData(*wallets)) all.push_back(icon);
  }
  if (const auto& equipment = EquipmentManager::Instance()) {
    std::vector<std::shared_ptr<cIconKeysDataEquip>> equips;
    for (const std::string& key : equipment->GetPossessKeys()) {
      std::optional<EquipmentData> data = equipment->CreateData(key);
      if (!data.has_value()) continue;
      equips.push_back(
          std::make_shared<cIconKeysDataEquip>(eIconType::PossEquip, std::make_shared<const EquipmentData>(*data)));
    }
    // Lower priority numbers come first, and equal ones are ordered by id. Ids compare as text, so
    // one ending in "10" comes before one ending in "2".
    std::stable_sort(equips.begin(), equips.end(), [](const auto& a, const auto& b) {
      if (a->EquipData->SortPriority() != b->EquipData->SortPriority())
        return a->EquipData->SortPriority() < b->EquipData->SortPriority();
      return a->EquipData->ItemId() < b->EquipData->ItemId();
    });
    for (auto& equip : equips) all.push_back(equip);
  }
  if (wallets != nullptr) {
    for (auto& icon : WalletIcons::GetPossessItemData(*wallets)) all.push_back(icon);
  }
  m_iconData.clear();
  for (const auto& icon : all) {
    if (icon == nullptr) continue;
    const std::string rid = WalletIcons::CreateRid(icon.get());
    if (std::find(m_dontDispItemRids.begin(), m_dontDispItemRids.end(), rid) != m_dontDispItemRids.end()) continue;
    if (icon->IconName() == kPlatformPointName) continue;
    // Equipment stays in the list with a count of 0 and is shown dimmed; anything else has to be
    // held.
    if (icon->IconType() != eIconType::PossEquip && ItemPageHeldCount(*icon) <= 0) continue;
    icon->SetNodeSize(m_iconSize);
    m_iconData.push_back(icon);
  }
}

// The grid creates cells with the first callback and fills them with the second, so what depends
// on the icon belongs in the second. Both must be set before ChangeMainState gives the grid its
// nodes.
void OtherItemPage::ConnectScroll() {
  if (m_scroll == nullptr) return;
  engine::Ref<OtherItemPage> self(this);
  m_scroll->ContentCreateFunc = [self]() -> cPoolingScroll::ContentRef {
    if (self == nullptr || self->m_scroll == nullptr) return {};
    const engine::Ref<GeneralResourceLoader> loader = GeneralResourceLoader::Instance();
    // The slot is taken from the cache and not loaded here, so it must have been loaded before the
    // grid asks for cells.
    const auto slot = loader != nullptr ? loader->LoadAssetFromCache<engine::Template>(IconSlotPath) : nullptr;
    if (slot == nullptr) {
      engine::Debug::LogError(std::string("item page: the icon slot is not in the stock: ") + IconSlotPath);
      return {};
    }
    engine::Ref<engine::RectTransform> content = self->m_scroll->GetContent();
    engine::Ref<engine::GameObject> obj = slot->Instantiate(content.get());
    engine::Ref<cIconBase> cell = obj != nullptr ? obj->GetComponent<cIconBase>() : nullptr;
    if (cell == nullptr) return {};
    // The cell passes its icon along, so these actions stay right when the cell is filled with
    // another one.
    cell->OnIconSelectAction = [self](const IconPtr& icon) {
      if (self != nullptr) self->OnIconSelect(icon);
    };
    cell->OnIconLongSelectAction = [self](const IconPtr& icon) {
      if (self != nullptr) self->OnIconLongSelect(icon);
    };
    return cell;
  };
  m_scroll->SetupContentFunc = [](cPoolingScroll::ContentRef content, const IRecycleScrollNodePtr& node) {
    auto cell = engine::RefCast<cIconBase>(content);
    auto icon = std::dynamic_pointer_cast<cIconKeysData>(node);
    if (cell == nullptr || icon == nullptr) return;
    cell->Setup(icon, nullptr, nullptr, true);
    // Read when the cell is filled, so the number can be newer than the one BuildIconData filtered
    // by.
    const std::int64_t held = ItemPageHeldCount(*icon);
    if (auto itemIcon = engine::RefCast<ItemIcon>(cell->GetIcon())) {
      itemIcon->SetItemCount(eItemIconFaceType::Count, eItemCountFormat::Count, held, 0);
    }
    if (held < 1) cell->SetColorEffectiveness(false);
  };
  m_scroll->OnCompleteUpdateNode = [self](int inbox) {
    if (self != nullptr) self->CompleteUpdateNode(inbox);
  };
}

// Decides for one tab whether an icon belongs there. The kind of icon is found by its class, and
// item icons are split further by the prefix of their id.
bool OtherItemPage::IsDispIcon(MainState mainState, const IconPtr& icon) {
  if (icon == nullptr) return false;
  const auto* wallet = dynamic_cast<const cIconKeysDataWallet*>(icon.get());
  const auto* item = dynamic_cast<const cIconKeysDataItem*>(icon.get());
  const bool exSkillKey = dynamic_cast<const cIconKeysDataExSkillKey*>(icon.get()) != nullptr;
  const bool equip = dynamic_cast<const cIconKeysDataEquip*>(icon.get()) != nullptr;
  switch (mainState) {
    case MainState::Item:
      if (wallet != nullptr) {
        const std::string rid = wallet->WalletData != nullptr ? wallet->WalletData->Rid() : "";
        const bool consumable = cWalletManager::IsGachaTicket(rid) || cWalletManager::IsUnitSelectTicket(rid) ||
                                cWalletManager::IsLootBox(rid) || cWalletManager::IsSelectBox(rid);
        // Checked again although BuildIconData dropped empty wallets, since a ticket or box may
        // have been used up after the list was built.
        if (consumable && ItemPageHeldCount(*icon) <= 0) return false;
        // A wallet icon without wallet data is shown, as nothing marks it as excluded.
        return wallet->WalletData == nullptr || !wallet->WalletData->ExcludeFromItem();
      }
      if (item != nullptr) return ItemIdStartsWith(ItemIdOfIcon(*item), kSpAppPrefix);
      return exSkillKey;
    case MainState::Material:
      return item != nullptr && !ItemIdStartsWith(ItemIdOfIcon(*item), kEquipShardPrefix) &&
             !ItemIdStartsWith(ItemIdOfIcon(*item), kSpAppPrefix) &&
             !ItemIdStartsWith(ItemIdOfIcon(*item), kSubSkillRecipePrefix);
    case MainState::Equipment: return equip || (item != nullptr && ItemIdStartsWith(ItemIdOfIcon(*item), kEquipShardPrefix));
    default: return false;
  }
}

void OtherItemPage::ChangeMainState(MainState mainState) {
  // Set first, because CompleteUpdateNode reads it to choose which empty text to use.
  m_mainState = mainState;
  engine::GameObject* grid = m_scroll != nullptr ? m_scroll->gameObject() : nullptr;
  engine::GameObject* abilities = m_attachAbilityScroll != nullptr ? m_attachAbilityScroll->gameObject() : nullptr;
  engine::GameObject* menu = m_sortFilterObject != nullptr ? m_sortFilterObject->gameObject() : nullptr;
  m_shownIcons.clear();
  if (mainState == MainState::AttachSkill) {
    SetItemPageActive(grid, false);
    SetItemPageActive(abilities, true);
    SetupAttachAbility();
    SetItemPageActive(menu, true);
  } else {
    SetItemPageActive(grid, true);
    for (const auto& icon : m_iconData)
      if (IsDispIcon(mainState, icon)) m_shownIcons.push_back(icon);
    if (m_scroll != nullptr) {
      m_scroll->Setup(std::vector<IRecycleScrollNodePtr>(m_shownIcons.begin(), m_shownIcons.end()));
    }
    // Called directly as well, so the empty text is right even when there is no grid to report
    // back.
    CompleteUpdateNode(static_cast<int>(m_shownIcons.size()));
    SetItemPageActive(abilities, false);
    SetItemPageActive(menu, false);
  }
  // Marks the tab also when the change came from code and not from a press.
  if (m_tab != nullptr) m_tab->Select(static_cast<int>(m_mainState));
}

// The two lists count differently: 0 from the grid means no icons, while 0 from the ability list
// means one row and -1 means none. The text of the list not in use is always hidden.
void OtherItemPage::CompleteUpdateNode(int inbox) {
  const bool ability = m_mainState == MainState::AttachSkill;
  const engine::Ref<engine::Text>& shown = ability ? m_subSkillScrollNullText : m_itemScrollNullText;
  const engine::Ref<engine::Text>& other = ability ? m_itemScrollNullText : m_subSkillScrollNullText;
  // The grid reports what it placed; the ability list its last row index.
  const bool empty = ability ? inbox < 0 : inbox <= 0;
  if (shown != nullptr) SetItemPageActive(shown->gameObject(), empty);
  if (other != nullptr) SetItemPageActive(other->gameObject(), false);
}

// Rebuilds the sub-skill list and returns whether any row passed the search. Rows are kept by
// ability id in m_attachAbilityContents and reused, so a new one is cloned only for an id without
// a row.
bool OtherItemPage::SetupAttachAbility() {
  const auto& abilities = AbilityDataBase::Instance();
  std::vector<int> ids = abilities != nullptr ? abilities->GetPossessAttachAbilityIds() : std::vector<int>{};
  // Rows of abilities no longer possessed are destroyed. erase returns the next entry, so the
  // iterator advances by itself only when nothing was removed.
  for (auto it = m_attachAbilityContents.begin(); it != m_attachAbilityContents.end();) {
    if (std::find(ids.begin(), ids.end(), it->first) == ids.end()) {
      if (it->second != nullptr) engine::Destroy(it->second->gameObject());
      it = m_attachAbilityContents.erase(it);
    } else {
      ++it;
    }
  }
  engine::Transform* content = m_attachAbilityScroll != nullptr && m_attachAbilityScroll->content() != nullptr
                                   ? m_attachAbilityScroll->content().get()
                                   : nullptr;
  if (m_attachAbilityContent != nullptr) SetItemPageActive(m_attachAbilityContent->gameObject(), false);
  // Existing rows are first moved out of the list, so that only the visible ones are put back
  // below, in their result order.
  for (auto& [id, row] : m_attachAbilityContents)
    if (row != nullptr) row->transform()->SetParent(transform());
  std::vector<engine::Ref<AttachAbilityContent>> rows;
  for (int id : ids) {
    // abilities is not null here: without it ids is empty and the loop does not run.
    const cAttachAbilityData* data = abilities->GetAttachAbilityData(id);
    if (data == nullptr) continue;
    // An id seen for the first time gets an empty entry here, which the next line fills with a
    // clone of the template row.
    engine::Ref<AttachAbilityContent>& row = m_attachAbilityContents[id];
    if (row == nullptr && m_attachAbilityContent != nullptr) row = engine::Instantiate(m_attachAbilityContent, transform());
    if (row == nullptr) continue;
    // The template row was switched off above, so a clone of it has to be switched on.
    SetItemPageActive(row->gameObject(), true);
    row->Setup(*data, abilities->GetPossessCount(id), abilities->GetUseCount(id), nullptr,
               cItemIconFacts::GearRarity(data->rarity).GetSubSkillBackPath(), -1, "", nullptr);
    row->ActiveNpcDetailButton(data->CanStatusView());
    rows.push_back(row);
  }
  std::vector<engine::Ref<AttachAbilityContent>> result = rows;
  // The search works on plain pointers, while rows keeps the references during the call. The order
  // it returns becomes the order shown.
  if (m_searchContext != nullptr && m_searchContext->SearchEngine() != nullptr) {
    std::vector<AttachAbilityContent*> raw;
    for (const auto& row : rows) raw.push_back(row.get());
    std::vector<AttachAbilityContent*> found = m_searchContext->SearchEngine()->Search(raw, *m_searchContext);
    result.clear();
    for (AttachAbilityContent* row : found) result.emplace_back(row);
  }
  // A filter that leaves nothing keeps the rows shown before.
  const bool any = !result.empty();
  if (any) m_visibleContents = result;
  // Everything is hidden first, so rows that the search left out do not stay on screen.
  for (const auto& row : m_attachAbilityContents)
    if (row.second != nullptr) SetItemPageActive(row.second->gameObject(), false);
  for (const auto& row : m_visibleContents) {
    if (row == nullptr) continue;
    if (content != nullptr) row->transform()->SetParent(content);
    SetItemPageActive(row->gameObject(), true);
  }
  // Passes the last row index, as CompleteUpdateNode expects for this list: three rows give 2, no
  // rows give -1.
  CompleteUpdateNode(static_cast<int>(m_visibleContents.size()) - 1);
  return any;
}

// A sub-skill filter that matches nothing returns false before SaveOptionState, so its options are
// not saved. A context with another id is saved without rebuilding the rows.
bool OtherItemPage::ActionFilter(ISearchContext* context) {
  if (context != nullptr && context->Id() == "SubSkill" && !SetupAttachAbility()) return false;
  if (context != nullptr) context->SaveOptionState();
  return true;
}

void OtherItemPage::CreateUnitStandingPicture(int resourceIndex, engine::Ref<StandingPicture> stand) {
  if (stand == nullptr) return;
  stand->Setup(resourceIndex, CharacterType::DrawIllust::Normal, StandingPictureOrderInLayer);
  stand->CreateCharacter(eStandPictureAnimType::In, nullptr);
}

void OtherItemPage::SetupNotificate() {
  engine::Ref<OtherItemPage> self(this);
  if (engine::Ref<cWalletManager> wallets = cWalletManager::Instance()) {
    // The batch is ignored, because UpdateItemButtonBadge asks the wallet store for the whole
    // state again.
    wallets->SubScribe(
        [self](const cWalletManager::Batch&) {
          if (self != nullptr) self->UpdateItemButtonBadge();
        },
        this);
  }
  // Sets the badge at once, without waiting for the first notice.
  UpdateItemButtonBadge();
}

void OtherItemPage::UpdateItemButtonBadge() {
  if (m_itemButtonBadge == nullptr) return;
  engine::Ref<cWalletManager> wallets = cWalletManager::Instance();
  // Over all wallets: a notice of other wallets must not hide the badge of a box still held.
  SetItemPageActive(m_itemButtonBadge.get(), wallets != nullptr && wallets->HaveWalletCategory(kLootBoxCategory, 1));
}

// Takes the page as a reference so that a late callback can pass one that is gone or closing,
// which is then left alone. It switches to the Item tab and filters the existing list again by
// live counts, so a used-up ticket or box disappears; m_iconData is not rebuilt.
void OtherItemPage::RefreshItemTab(const engine::Ref<OtherItemPage>& page) {
  if (page == nullptr || page->IsStartClosing() || page->IsClosing()) return;
  page->ChangeMainState(MainState::Item);
}

// The base class maps its own references first. A widget reference added to this page needs a line
// here, or a clone would keep pointing at the original's widget.
void OtherItemPage::OnCloned(const engine::CloneMap& map) {
  cOtherStatePageBase::OnCloned(map);
  m_unitViwer = map(m_unitViwer);
  m_tab = map(m_tab);
  m_scroll = map(m_scroll);
  m_attachAbilityScroll = map(m_attachAbilityScroll);
  m_attachAbilityContent = map(m_attachAbilityContent);
  m_sortFilterObject = map(m_sortFilterObject);
  m_itemScrollNullText = map(m_itemScrollNullText);
  m_subSkillScrollNullText = map(m_subSkillScrollNullText);
  m_itemButtonBadge = map(m_itemButtonBadge);
}
