/*
 * Shows what a draw would cost and add, then hands the decision back through a callback. Setup
 * stores the gacha's id, cost and draw count, and Init and SetExtra look the record up again by
 * that id. Init reads the wallets, splits the cost over them and sets rows, buttons and texts; it
 * runs again when the shop window closes. SetExtra runs once per Setup because it adds rows
 * instead of reusing them.
 */
#include "gacha/cGachaDrawConfirm.h"

#include <algorithm>

#include "account/mirror/UserData.h"
#include "account/possessions/cWalletManager.h"
#include "boot/BaseScene.h"
#include "boot/SceneChanger.h"
#include "engine/core/Debug.h"
#include "gacha/GachaPurchaseWindow.h"
#include "home/tutorial/TutorialManager.h"
#include "masterdata/gacha/GachaDataBase.h"
#include "masterdata/messages/cMessageExpand.h"
#include "ui/icons/data/cIconKeysData.h"
#include "ui/icons/wallet/WalletIcons.h"

namespace {

void Show(const engine::Ref<engine::Button>& button, bool shown) {
  if (button != nullptr) button->gameObject()->SetActive(shown);
}

// Falls back to the raw name when there is no wallet manager or no icon data, so a label still
// gets some text.
std::string IconName(std::string_view category, std::string_view name) {
  engine::Ref<cWalletManager> wallets = cWalletManager::Instance();
  auto icon = wallets != nullptr ? WalletIcons::CreateIconData(*wallets, category, name) : nullptr;
  return icon != nullptr ? icon->GetIconName() : std::string(name);
}

// Without a wallet manager each holding reads as 0, so a draw with a cost shows as short.
int64_t Held(std::string_view category, std::string_view name) {
  engine::Ref<cWalletManager> wallets = cWalletManager::Instance();
  return wallets != nullptr ? wallets->GetValue(category, name) : 0;
}

}  // namespace

// Empties the wallets in list order until the cost is met. With 100 and 500 held and a cost of
// 300, the first drops to 0 and leaves 200 to pay, and the second ends at 300. With 100 and 150,
// both drop to 0 and 50 stays unpaid, so enough is false. A cost of 0 skips the loop: the wallets
// stay as they are and enough is true.
cGachaDrawConfirm::CostSplit cGachaDrawConfirm::SplitCost(const std::vector<int64_t>& held, int64_t cost) {
  CostSplit split{held, false};
  int64_t remaining = cost;
  for (std::size_t i = 0; i < held.size() && remaining >= 1; ++i) {
    if (held[i] < remaining) {
      split.after[i] = 0;
      // A negative holding pays nothing; subtracting it as it is would raise the amount left to
      // pay.
      remaining -= std::max<int64_t>(held[i], 0);
    } else {
      split.after[i] = held[i] - remaining;
      remaining = 0;
    }
  }
  split.enough = remaining < 1;
  return split;
}

// Null when the tables no longer have the id, so callers check before use.
const cGachaEnclosureData* cGachaDrawConfirm::Gacha() const {
  return GachaDataBase::Instance()->GetEnclosure(m_enclosureId);
}

// The id must be stored before Init and SetExtra, which find the gacha through it. The cost is
// fixed here, so a later Init keeps the same price and only reads the wallets anew.
void cGachaDrawConfirm::Setup(const cGachaEnclosureData& gacha, int64_t batchNum, std::function<void()> onDecideAction) {
  m_enclosureId = gacha.id;
  m_cost = gacha.CostNum();
  m_drawNum = batchNum;
  m_onDecideAction = std::move(onDecideAction);
  Init();
  SetExtra();
  if (!TutorialManager::Instance()->IsEndTutorial()) {
    engine::Ref<cGachaDrawConfirm> self(this);
    // Runs later, when the page has finished opening, so it checks that the page still exists.
    AddFinishOpenFunction([self] {
      if (self != nullptr) self->TutorialStepAction();
    });
  }
}

void cGachaDrawConfirm::Init() {
  const cGachaEnclosureData* gacha = Gacha();
  if (gacha == nullptr) {
    engine::Debug::LogError("cGachaDrawConfirm: the gacha " + m_enclosureId + " is not in the tables");
    return;
  }
  const std::string costType = gacha->CostType();
  const std::string costName = gacha->CostName();
  const std::string costDisplayName = IconName(costType, costName);

  // One cost name can stand for several wallets, and their order here is the order in which they
  // pay.
  const std::vector<std::string> wallets = cWalletManager::GetOriginWalletName(costName);
  std::vector<int64_t> held;
  for (const auto& wallet : wallets) held.push_back(Held(costType, wallet));
  const CostSplit split = SplitCost(held, m_cost);

  for (std::size_t i = 0; i < wallets.size(); ++i) {
    engine::Ref<CostViewDiv> row = GetCostView(i, costType, wallets[i]);
    SetCost(row, IconName(costType, wallets[i]), held[i], split.after[i]);
  }

  // Only a shortage of stone can be solved in the shop. Other costs swap decide and cancel for a
  // single close button, and each branch leaves the button it does not use as the template has it.
  const bool buyable = costName == cWalletManager::WalletName_Stone || costName == cWalletManager::WalletName_StonePaid;
  if (buyable) {
    Show(m_cancelButton, true);
    Show(m_decideButton, split.enough);
    Show(m_purchaseButton, !split.enough);
  } else {
    Show(m_decideButton, split.enough);
    Show(m_cancelButton, split.enough);
    Show(m_closeButton, !split.enough);
  }
  if (m_alertText != nullptr) {
    m_alertText->gameObject()->SetActive(!split.enough);
    m_alertText->SetText(cMessageExpand::GetMessage(eMessage::GACHA_SHORTAGE, {costDisplayName, m_cost}).message());
  }
  if (m_confirmText != nullptr) {
    m_confirmText->SetText(
        m_cost < 1 ? cMessageExpand::GetMessage(eMessage::GACHA_CONFIRM_FREE, {m_drawNum}).message()
                   : cMessageExpand::GetMessage(eMessage::GACHA_CONFIRM, {costDisplayName, m_cost, m_drawNum}).message());
  }
}

// Entry i belongs to wallet i. Init asks for rows in rising order, so an index past the end is the
// next one to append; a row that could not be made is stored as null to keep the positions
// aligned.
engine::Ref<CostViewDiv> cGachaDrawConfirm::GetCostView(std::size_t index, const std::string& category,
                                                        const std::string& name) {
  if (index < m_costView.size()) {
    auto& [rowCategory, rowName, row] = m_costView[index];
    rowCategory = category;
    rowName = name;
    if (row != nullptr) row->gameObject()->SetActive(true);
    return row;
  }
  engine::Ref<CostViewDiv> row;
  if (m_costViewOrigin != nullptr) row = engine::Instantiate(m_costViewOrigin, m_costContent.get());
  if (row != nullptr) row->gameObject()->SetActive(true);
  m_costView.emplace_back(category, name, row);
  return row;
}

void cGachaDrawConfirm::SetCost(const engine::Ref<CostViewDiv>& row, const std::string& title, int64_t before,
                                int64_t after) {
  if (row == nullptr) return;
  row->SetName(title);
  row->SetCost(before, after);
  // The colour depends on what is left, not on whether the cost is covered: a wallet paid down to
  // exactly 0 gets the less colour.
  row->ChangeAfterTextColor(after >= 1 ? m_fillColor : m_lessColor);
}

void cGachaDrawConfirm::AddExtraView(const std::string& itemName, int64_t before, int64_t after) {
  if (m_extraViewOrigin == nullptr) return;
  engine::Ref<CostViewDiv> row = engine::Instantiate(m_extraViewOrigin, m_extraContent.get());
  if (row == nullptr) return;
  row->gameObject()->SetActive(true);
  row->SetName(itemName);
  row->SetCost(before, after);
  m_extraViews.push_back(row);
}

void cGachaDrawConfirm::SetExtra() {
  const cGachaEnclosureData* gacha = Gacha();
  if (gacha == nullptr) return;
  if (const cGachaExtraPrizeDataGroup* extras = GachaDataBase::Instance()->GetExtraPrizeData(gacha->ExPrizeGroupId())) {
    // Summed per type and name, in the order of first appearance: types first, names within a type.
    std::vector<std::pair<std::string, std::vector<std::pair<std::string, int64_t>>>> sums;
    // Vectors with a linear search keep the order of first appearance, which a sorted map would
    // lose. Prizes of 2 and 3 of the same item become one row of 5, so 7 held shows as 7 to 12.
    for (const auto& prize : extras->prizes) {
      auto type = std::find_if(sums.begin(), sums.end(), [&](const auto& t) { return t.first == prize.prize_type; });
      if (type == sums.end()) type = sums.insert(sums.end(), {prize.prize_type, {}});
      auto name =
          std::find_if(type->second.begin(), type->second.end(), [&](const auto& n) { return n.first == prize.prize_name; });
      if (name == type->second.end()) name = type->second.insert(type->second.end(), {prize.prize_name, 0});
      name->second += prize.prize_num;
    }
    for (const auto& [type, names] : sums) {
      for (const auto& [name, sum] : names) {
        const int64_t before = Held(type, name);
        AddExtraView(IconName(type, name), before, before + sum);
      }
    }
  }
  // Outside the block above, so a gacha without extra prizes can still show its stamp row.
  AddStampExtraView(gacha->stamp_id);
}

void cGachaDrawConfirm::AddStampExtraView(int stampId) {
  // An id of 0 or less is no stamp card (the master data writes -1 as well as 0).
  if (stampId <= 0) return;
  const GachaStampCardState& state = UserData::Instance()->GachaState.GetStampCardState(stampId);
  if (state.IsCompleted) return;
  // The row adds one stamp whatever the draw count is.
  AddExtraView(cMessageExpand::GetMessage(eMessage::GACHA_STAMP_NAME).message(), state.StampCount, state.StampCount + 1);
}

void cGachaDrawConfirm::OnDecideButton() {
  if (m_onDecideAction) m_onDecideAction();
  Close();
}

void cGachaDrawConfirm::OnPurchaseButton() {
  GachaPurchaseRequest request;
  request.parent = WindowPageController::ParentType::TopPopup;
  engine::Ref<SceneChanger> changer = SceneChanger::Instance();
  engine::Ref<BaseScene> scene = changer != nullptr ? changer->GetNowScene() : nullptr;
  request.sortingOrder = scene != nullptr ? scene->GetActiveOrderInLayer() : 0;
  request.windowType = eShopWindowType::StonePage;
  request.ignoreIfExistsOpen = true;
  engine::Ref<cGachaDrawConfirm> self(this);
  // The player may have bought stone, so Init reads the wallets again and can swap the purchase
  // button for decide.
  request.onStartClose = [self] {
    if (self != nullptr) self->Init();
  };
  GachaPurchaseWindow::Open(std::move(request));
}

void cGachaDrawConfirm::TutorialStepAction() {
  TutorialManager& tutorial = *TutorialManager::Instance();
  if (tutorial.CurrentTutorialStep() == eTutorialStep::Trans_Gacha) {
    tutorial.SetupTutorial(m_decideButton, eMessage::TUTORIAL_GACHA_START);
  }
}
