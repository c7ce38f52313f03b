/*
 * Shows a unit's awakening abilities as toggle buttons under a cost limit, with a reset and an
 * item-use button. Setup copies the entries and derives the used cost, button states and item area
 * from them. A press leads through a confirmation popup to a decision, which reports the full list
 * of awakened slots to the owner. An id other than 0 marks a previewed unit, for which reset and
 * item use only answer with a toast.
 */
#include "unit/growth/AwakeAbilityDialog.h"

#include <algorithm>
#include <climits>

#include "account/battle/GameDataBuilders.h"
#include "account/battle/PlayerData.h"
#include "account/possessions/cWalletManager.h"
#include "account/units/GameDataFactory.h"
#include "engine/core/Debug.h"
#include "foundation/widgets/toast/cToastUtl.h"
#include "masterdata/event/EventDataBase.h"
#include "masterdata/messages/cMessageExpand.h"
#include "masterdata/shop/cShopDataTable.h"
#include "masterdata/unit/cItemUnitAwakeTable.h"
#include "ui/dialogs/WindowMessagePopupManager.h"
#include "ui/icons/data/cIconKeysData.h"
#include "ui/icons/wallet/WalletIcons.h"
#include "ui/pages/WindowPopupPage.h"

namespace {

std::string Text(eMessage key) { return cMessageExpand::GetMessage(key).message(); }

// Gives null when the path or the text component is missing, so templates without that label still
// work.
engine::Ref<engine::Text> TextAt(const engine::Ref<engine::GameObject>& object, const char* path) {
  engine::Transform* child = object->transform()->Find(path);
  return child != nullptr ? child->gameObject()->GetComponent<engine::Text>() : nullptr;
}

}  // namespace

// Looks the parts up again on each call instead of caching them. An empty list entry gives a view
// of nulls, which is why callers test each part.
AwakeAbilityDialog::AbilityButton AwakeAbilityDialog::ViewOf(std::size_t index) const {
  AbilityButton view;
  const engine::Ref<engine::GameObject>& object = m_abilityButtonList[index];
  if (!object) return view;
  view.toggle = object->GetComponentInChildren<cToggleButton>(true);
  view.button = object->GetComponentInChildren<engine::Button>(true);
  view.onText = TextAt(object, "On/Image");
  view.offText = TextAt(object, "Off/Image");
  return view;
}

// Full setup with the report handler. The shorter overload leaves the handler as it is, so the
// data can be refreshed without passing it again.
void AwakeAbilityDialog::Setup(int invId, int id, int max, std::vector<Data> data,
                               std::function<void(std::vector<int>)> closeAction) {
  if (m_toast) cToastUtl::Setup(*m_toast);
  Setup(invId, id, max, std::move(data));
  m_CloseAction = std::move(closeAction);
  // Setup may run repeatedly on one dialog; the flag keeps the close function from being added
  // more than once.
  if (!m_closeRegistered) {
    m_closeRegistered = true;
    // A closing dialog reports nothing more.
    AddStartCloseFunction([this] { m_CloseAction = nullptr; });
  }
}

void AwakeAbilityDialog::Setup(int invId, int id, int max, std::vector<Data> data) {
  m_invId = invId;
  m_id = id;
  m_maxCost = max;
  m_data = std::move(data);
  RewriteCost();
  // An empty list does not count as fully awakened, although the loop further down would otherwise
  // leave it true.
  bool allAwakened = !m_data.empty();
  for (std::size_t i = 0; i < m_abilityButtonList.size(); ++i) {
    const AbilityButton view = ViewOf(i);
    if (i >= m_data.size()) {
      // Buttons beyond the data have no ability behind them and must not be pressable.
      if (view.button) view.button->SetInteractable(false);
      continue;
    }
    const Data& entry = m_data[i];
    if (view.onText) view.onText->SetText(entry.Name);
    if (view.offText) view.offText->SetText(entry.Name);
    if (view.toggle) {
      view.toggle->SetPressEvent([this](bool state, int no) { ChangeAwake(state, no); });
      view.toggle->DisableChange = true;
      // The id is the index into m_data, and ChangeAwake receives it back as its number.
      view.toggle->SetId(static_cast<int>(i));
      view.toggle->SetState(entry.Enable);
    }
    // An awakened ability cannot be pressed again. The cost limit is applied to the others later,
    // by SetCostButtonEnable.
    if (view.button) view.button->SetInteractable(!entry.Enable);
  }
  for (const Data& entry : m_data) allAwakened = allAwakened && entry.Enable;

  if (m_ResetButton) {
    const bool available = IsResetAvailable();
    auto button = m_ResetButton->GetComponent<engine::Button>();
    auto expand = m_ResetButton->GetComponent<ExpandComponent::ExpandButton>();
    if (m_id != 0) {
      // A previewed unit's reset stays pressable so that it can say why it does nothing.
      if (expand) expand->SetGrayout(!available);
      if (button) button->SetInteractable(true);
    } else if (button) {
      button->SetInteractable(available);
    }
  }
  // Must come after RewriteCost and the loop above: it reads the used cost and overrides the
  // interactable state set there.
  SetCostButtonEnable();

  const auto unit = ShownUnit();
  if (unit != nullptr) {
    if (m_compText) m_compText->SetText(unit->AwakedBonusText());
    // The cover goes away once the unit counts as completed or each entry here is enabled.
    if (m_CompCover) m_CompCover->SetActive(!(unit->IsAwakingCompleted() || allAwakened));
  }
  SetupUnitAwakeItem();
}

// A reset needs both the gold for it and at least one awakened ability to undo. Without a wallet
// the gold counts as 0.
bool AwakeAbilityDialog::IsResetAvailable() const {
  auto wallets = cWalletManager::Instance();
  const int64_t gold = wallets != nullptr ? wallets->GetValue("point", "gold") : 0;
  bool any = false;
  for (const Data& entry : m_data) any = any || entry.Enable;
  return gold >= kResetGold && any;
}

void AwakeAbilityDialog::RewriteCost() {
  m_useCost = 0;
  for (const Data& entry : m_data) {
    if (entry.Enable) m_useCost += entry.Cost;
  }
  // Shows what is left, not what is spent: a limit of 10 with costs 3 and 4 enabled shows 3.
  if (m_cost) m_cost->SetText(std::to_string(m_maxCost - m_useCost));
}

void AwakeAbilityDialog::SetCostButtonEnable() {
  for (std::size_t i = 0; i < m_abilityButtonList.size() && i < m_data.size(); ++i) {
    const Data& entry = m_data[i];
    const AbilityButton view = ViewOf(i);
    if (entry.Enable || !view.button) continue;
    // With a limit of 10 and 7 used, a cost of 3 stays pressable and a cost of 4 does not.
    // Widening to 64 bits keeps the sum from overflowing int.
    view.button->SetInteractable(int64_t{entry.Cost} + m_useCost <= m_maxCost);
  }
}

std::vector<int> AwakeAbilityDialog::AwakenedSlots() const {
  std::vector<int> slots;
  for (const Data& entry : m_data) {
    if (entry.Enable) slots.push_back(entry.Id);
  }
  return slots;
}

// A previewed unit is built from its id, any other from the possessed unit's inventory id.
std::shared_ptr<PlayerData> AwakeAbilityDialog::ShownUnit() const {
  return m_id != 0 ? GameDataBuilders::CreatePlayerData(m_id) : GameDataBuilders::CreatePossUnitFromInvId(m_invId);
}

// Opens a yes/no popup and runs onYes only on a yes. The popup arrives through a callback and may
// be null, in which case nothing is attached.
void AwakeAbilityDialog::Confirm(eMessage key, std::function<void()> onYes) {
  WindowPopupPage::Open(cMessageExpand::GetMessage(key), WindowPopupPage::Yes | WindowPopupPage::No,
                        [onYes](engine::Ref<WindowPopupPage> popup) {
                          if (popup == nullptr) return;
                          popup->OnDecideAction = onYes;
                          popup->OnCancelAction = nullptr;
                        });
}

void AwakeAbilityDialog::ChangeAwake(bool /*state*/, int no) {
  if (no < 0 || static_cast<std::size_t>(no) >= m_data.size()) {
    engine::Debug::LogError("awakening: a toggle names no ability: " + std::to_string(no));
    return;
  }
  // The dialog may be gone by the time the player answers, so the handler holds a reference and
  // tests it.
  engine::Ref<AwakeAbilityDialog> self(this);
  Confirm(eMessage::UNIT_AWAKING_BUTTON, [self, no] {
    if (self) self->DecideAwake(no);
  });
}

void AwakeAbilityDialog::DecideAwake(int no) {
  // Checked again because the data can be replaced while the confirmation popup is open.
  if (no < 0 || static_cast<std::size_t>(no) >= m_data.size()) return;
  // The shown state stays until the owner's refresh; only the report carries the new slot.
  std::vector<int> slots;
  // The report is the complete list, not just the change: with ids 4, 5, 6, the first enabled and
  // number 2 chosen, it is 4 and 6.
  for (std::size_t i = 0; i < m_data.size(); ++i) {
    if (m_data[i].Enable || static_cast<int>(i) == no) slots.push_back(m_data[i].Id);
  }
  if (m_CloseAction) m_CloseAction(slots);
  if (OnPlayVoiceAwakeAbility) OnPlayVoiceAwakeAbility(eVoiceType::AwakingAbility);
}

void AwakeAbilityDialog::OnResetButton() {
  if (m_id != 0) {
    PlayToast(Text(eMessage::UNIT_NOT_OPEN_SKILL_DETAIL_GACHA));
    return;
  }
  engine::Ref<AwakeAbilityDialog> self(this);
  Confirm(eMessage::UNIT_AWAKING_RESET, [self] {
    if (self) self->DecideReset();
  });
}

// Unlike DecideAwake, this changes the shown state at once: toggles and entries go off before the
// cost is recalculated, and the buttons are then judged against a used cost of 0.
void AwakeAbilityDialog::DecideReset() {
  for (std::size_t i = 0; i < m_abilityButtonList.size(); ++i) {
    if (const AbilityButton view = ViewOf(i); view.toggle) view.toggle->SetState(false);
  }
  for (Data& entry : m_data) entry.Enable = false;
  RewriteCost();
  SetCostButtonEnable();
  // An empty list tells the owner that no slot remains awakened.
  if (m_CloseAction) m_CloseAction({});
  PlayToast(Text(eMessage::UNIT_RESET_AWAKE_POINT));
}

// Runs whichever action SetupUnitAwakeItemButtonAction chose last: a refusal toast or the item-use
// popup.
void AwakeAbilityDialog::OnUnitAwakeItemUse() {
  if (OnUnitAwakeItemUseButtonAction) OnUnitAwakeItemUseButtonAction();
}

// An owner's toast handler takes precedence; the dialog's own toast object is only the fallback.
void AwakeAbilityDialog::PlayToast(const std::string& message) {
  if (OnPlayToastAction) {
    OnPlayToastAction(message);
  } else if (m_toast) {
    cToastUtl::Play(*m_toast, message);
  }
}

// The item area is shown only when the unit has an awakening item with shop data, since the price
// is read from there.
void AwakeAbilityDialog::SetupUnitAwakeItem() {
  const auto unit = ShownUnit();
  const cItemUnitAwake* item = unit != nullptr ? GameDataFactory::Instance()->GetUnitAwakeItem(unit.get()) : nullptr;
  if (item == nullptr || item->GetShopData() == nullptr) {
    SetupUnitAwakeItemRoot(false);
    return;
  }
  SetupUnitAwakeItemRoot(true);
  SetupUnitAwakeItemData(*unit, *item);
}

void AwakeAbilityDialog::SetupUnitAwakeItemRoot(bool isActive) {
  if (m_awakeItemRoot) m_awakeItemRoot->gameObject()->SetActive(isActive);
}

void AwakeAbilityDialog::SetupUnitAwakeItemData(const PlayerData& unitData, const cItemUnitAwake& itemUnitAwake) {
  const cShopData* shop = itemUnitAwake.GetShopData();
  auto wallets = cWalletManager::Instance();
  if (shop == nullptr || wallets == nullptr) return;
  std::shared_ptr<cIconKeysData> icon = WalletIcons::CreateIconData(*wallets, shop->price_category, shop->price_name);
  // Without icon data the held count is 0, so any positive price counts as a shortage.
  const int64_t held = icon != nullptr ? icon->GetPossNum() : 0;
  const int64_t cost = shop->price;
  const bool enough = SetupUnitAwakeItemNumText(held, cost);
  if (m_awakeItemNameText) m_awakeItemNameText->SetText(icon != nullptr ? icon->IconName() : std::string());
  const bool isEventUnit = EventDataBase::Instance()->IsEventGrowthTargetUnit(unitData.Id());
  engine::Ref<AwakeAbilityDialog> self(this);
  // The held count and price are captured now, so the popup shows the figures from this setup
  // until the next one replaces the action.
  SetupUnitAwakeItemButtonAction(isEventUnit, enough, unitData.IsMaxAwakePoint(), [self, icon, held, cost] {
    if (self) self->OpenItemUseWindow(icon, held, cost);
  });
}

// Exactly one of the two held-count labels is active, depending on whether the price is covered.
// Holding 5 at a price of 5 is enough.
bool AwakeAbilityDialog::SetupUnitAwakeItemNumText(int64_t possNum, int64_t costNum) {
  const bool enough = possNum >= costNum;
  if (m_awakeItemPossNumOnText) {
    m_awakeItemPossNumOnText->gameObject()->SetActive(enough);
    m_awakeItemPossNumOnText->SetText(std::to_string(possNum));
  }
  if (m_awakeItemPossNumOffText) {
    m_awakeItemPossNumOffText->gameObject()->SetActive(!enough);
    m_awakeItemPossNumOffText->SetText(std::to_string(possNum));
  }
  if (m_awakeItemCostText) m_awakeItemCostText->SetText(std::to_string(costNum));
  return enough;
}

// Picks the action of the item button by the first reason that applies: preview, event unit, full
// awakening points, then shortage. A unit with full points and too few items is therefore told
// about the points. Returns true only when the item can be used.
bool AwakeAbilityDialog::SetupUnitAwakeItemButtonAction(bool isEventUnit, bool canUseItem, bool isAwakeMaxPoint,
                                                        std::function<void()> OnUseItemAction) {
  engine::Ref<AwakeAbilityDialog> self(this);
  // Builds an action that shows the given message, so a refused press still explains itself.
  auto refuse = [self](eMessage key) {
    return [self, key] {
      if (self) self->PlayToast(Text(key));
    };
  };
  bool active = false;
  if (m_id != 0) {
    OnUnitAwakeItemUseButtonAction = refuse(eMessage::UNIT_NOT_OPEN_SKILL_DETAIL_GACHA);
  } else if (isEventUnit) {
    OnUnitAwakeItemUseButtonAction = refuse(eMessage::UNIT_EVENT_TARGET_NOT_USE_AWAKE_POINT);
  } else if (isAwakeMaxPoint) {
    OnUnitAwakeItemUseButtonAction = refuse(eMessage::UNIT_MAX_AWAKE_POINT);
  } else if (!canUseItem) {
    OnUnitAwakeItemUseButtonAction = refuse(eMessage::UNIT_SHORTAGE_AWAKE_ITEM);
  } else {
    OnUnitAwakeItemUseButtonAction = std::move(OnUseItemAction);
    active = true;
  }
  // Graying only marks the refusal; the action set above is still there to be run.
  if (m_awakeItemUseButton) m_awakeItemUseButton->SetGrayout(!active);
  return active;
}

void AwakeAbilityDialog::OpenItemUseWindow(std::shared_ptr<cIconKeysData> iconData, int64_t possNum, int64_t useNum) {
  // The popup takes int counts while the wallet uses 64 bits: 3000000000 becomes 2147483647 and a
  // negative count becomes 0.
  auto clamp = [](int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, 0, INT32_MAX)); };
  engine::Ref<AwakeAbilityDialog> self(this);
  WindowMessagePopupManager::OpenUnitAwakeItemUsePopup(
      std::move(iconData), clamp(possNum), clamp(useNum), kItemUsePopupOrder,
      [self] {
        // The use itself is left to the owner's handler, which is looked up when the player
        // decides, not when the popup opens.
        if (self && self->OnDecideUnitAwakeItemUseAction) self->OnDecideUnitAwakeItemUseAction();
      },
      nullptr, nullptr);
}
