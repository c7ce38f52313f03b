/*
 * Lets the player choose how many units of one recovery means to spend, then sends the request.
 * Setup stores the means, fixes the price per unit and fills the cost views; after that the count
 * m_num is the state the methods share. A slider move, a step or SetValue leads to SetItemName,
 * which redraws the costs and calls SetStamina, which works out the largest count that fits and
 * sets the slider's range. SetStamina may call SetItemName again with that count, so the two can
 * nest. OnUseButton does nothing until Setup has supplied a means.
 */
#include "shop/stamina/WindowPurchaseStaminaChargePage.h"

#include <algorithm>
#include <cmath>

#include "account/mirror/UserData.h"
#include "account/possessions/cWalletManager.h"
#include "engine/core/Debug.h"
#include "masterdata/ExtraDefine.h"
#include "masterdata/messages/cMessageExpand.h"
#include "server/access/ServerAccessManager.h"
#include "ui/dialogs/WindowMessagePopupManager.h"

namespace {

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (text != nullptr) text->SetText(value);
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object != nullptr) object->SetActive(shown);
}

int64_t HeldOf(std::string_view category, std::string_view name) {
  auto wallets = cWalletManager::Instance();
  return wallets != nullptr ? wallets->GetValue(category, name) : 0;
}

std::string DisplayName(std::string_view category, std::string_view name) {
  auto wallets = cWalletManager::Instance();
  if (wallets == nullptr) return std::string(name);
  return wallets->GetWalletName(category, name).value_or(std::string(name));
}

// A whole-number division where dividing by zero (or by less) gives nothing.
int64_t Quotient(int64_t a, int64_t b) { return b > 0 ? a / b : 0; }

int64_t CurrentStamina() { return UserData::Instance()->StaminaLevel.Stamina(); }

}  // namespace

void WindowPurchaseStaminaChargePage::Start() {
  WindowCreatePage::Start();
  engine::Ref<WindowPurchaseStaminaChargePage> self(this);
  // The largest count depends on the current stamina, so a change while the page is open goes
  // through SetStamina again. The callback runs later and checks self before it touches the page.
  UserData::Instance()->SubScribe(
      [self](UserData& user) {
        if (self != nullptr) self->SetStamina(user.StaminaLevel.Stamina());
      },
      this, {UserData::Param::Stamina});
}

std::vector<std::string> WindowPurchaseStaminaChargePage::SourceWallets() const {
  if (m_iconData == nullptr || m_iconData->WalletData == nullptr) return {};
  return cWalletManager::GetOriginWalletName(m_iconData->WalletData->Name());
}

int64_t WindowPurchaseStaminaChargePage::Held() const {
  if (m_iconData == nullptr || m_iconData->WalletData == nullptr) return 0;
  return HeldOf(m_iconData->WalletData->Category(), m_iconData->WalletData->Name());
}

void WindowPurchaseStaminaChargePage::Setup(std::shared_ptr<cIconKeysDataWallet> wallet) {
  m_iconData = std::move(wallet);
  if (m_iconData == nullptr || m_iconData->WalletData == nullptr) {
    engine::Debug::LogError("stamina recovery: the amount page was given no recovery means");
    return;
  }
  const cWalletData& data = *m_iconData->WalletData;
  // The price has to be fixed before SetValue(0) below, because the largest count is the held
  // amount divided by it.
  if (data.IsStone()) {
    m_staminaPrice = ExtraDefine::GetDefineData(ExtraDefine::Int::Game_PlayerProp_StaminaPrice);
    Show(m_sliderRoot, false);
  } else {
    if (m_stoneDescText != nullptr) m_stoneDescText->gameObject()->SetActive(false);
    m_staminaPrice = 1;
  }
  if (m_icon != nullptr) m_icon->Setup(m_iconData);
  SetText(m_name, DisplayName(data.Category(), data.Name()));
  SetText(m_text,
          cMessageExpand::GetMessage(eMessage::EXCHANGE_EFF_STAMINA_TEXT, {m_iconData->GetPostionEffText()}).message());

  const std::vector<std::string> sources = SourceWallets();
  if (!m_costView.empty() && m_costView.front() != nullptr) {
    const engine::Ref<CostViewDiv> first = m_costView.front();
    auto show = [&data](CostViewDiv& view, const std::string& name) {
      const int64_t held = HeldOf(data.Category(), name);
      view.SetName(DisplayName(data.Category(), name));
      view.SetCost(held, held);
    };
    // Copies are appended in source order because SetItemName pairs view i with source i.
    // Otherwise the first view shows the wallet under its own name.
    if (sources.size() > 1) {
      show(*first, sources.front());
      engine::Transform* parent = m_addCostView != nullptr ? m_addCostView.get() : first->transform()->parent();
      for (std::size_t i = 1; i < sources.size(); ++i) {
        auto copy = engine::Instantiate(first, parent);
        if (copy == nullptr) continue;
        show(*copy, sources[i]);
        m_costView.push_back(copy);
      }
    } else {
      show(*first, data.Name());
    }
  }
  // The listener has to be in place before SetValue(0). If at least one unit fits, that call
  // raises the slider's minimum to 1, the slider reports its move from 0 to 1, and the listener
  // takes 1 as the count.
  if (m_slider != nullptr) {
    engine::Ref<WindowPurchaseStaminaChargePage> self(this);
    m_slider->onValueChanged().AddListener([self](float) {
      if (self != nullptr) self->OnValueChange(0);
    });
  }
  SetValue(0);
}

// Without a slider the last count stands in, so OnValueCount still has a number to step from.
int WindowPurchaseStaminaChargePage::Value() const {
  if (m_slider == nullptr) return static_cast<int>(m_num);
  return static_cast<int>(std::floor(m_slider->value()));
}

// The count follows the slider's range: a count above what the slider allows would be sent as is.
void WindowPurchaseStaminaChargePage::SetValue(int value) {
  // Set without notice, so the listener stays quiet and SetItemName runs from the next line
  // instead.
  if (m_slider != nullptr) m_slider->SetValueWithoutNotify(static_cast<float>(value));
  SetItemName(m_slider != nullptr ? Value() : value);
}

void WindowPurchaseStaminaChargePage::SetItemName(int64_t val) {
  m_num = val;
  const std::vector<std::string> sources = SourceWallets();
  const std::string category =
      m_iconData != nullptr && m_iconData->WalletData != nullptr ? m_iconData->WalletData->Category() : "";
  // Free stones are spent before paid ones: each source pays what it can of what is left.
  int64_t toPay = val * m_staminaPrice;
  // With 30 and 100 held and 50 to pay, the first view goes from 30 to 0 and leaves 20, and the
  // second goes from 100 to 80. The body can use m_iconData unchecked because sources is empty
  // when it is null.
  for (std::size_t i = 0; i < sources.size() && i < m_costView.size(); ++i) {
    const int64_t held = HeldOf(category, sources.size() > 1 ? sources[i] : m_iconData->WalletData->Name());
    if (m_costView[i] != nullptr) m_costView[i]->SetCost(held, std::max<int64_t>(held - toPay, 0));
    toPay = held < toPay ? toPay - held : 0;
  }
  SetText(m_now, std::to_string(val * m_staminaPrice));
  SetStamina(CurrentStamina());
}

// Brings count and slider range in line with the given stamina. With 7 units held at price 1,
// stamina 40, cap 100 and 25 per unit, the most is min(7, 60 / 25) = 2.
void WindowPurchaseStaminaChargePage::SetStamina(int64_t stamina) {
  // A stamina notice may come before Setup has stored a means.
  if (m_iconData == nullptr) return;
  const int64_t e = m_iconData->EfficacyValue();
  const int64_t cap = UserData::Instance()->StaminaMaxCap;
  // Above the ceiling already (or with nothing to spend) no count fits: the most is 0, never less.
  const int64_t most = std::max<int64_t>(std::min(Quotient(Held(), m_staminaPrice), Quotient(cap - stamina, e)), 0);
  // If stamina rises from 40 to 60 with 2 chosen, 60 + 50 passes the cap of 100 and the count
  // drops to 40 / 25 = 1. The test against most ends the nesting: with stamina already over the
  // cap, a count of 0 goes on to the drawing below.
  if (stamina + e * m_num > cap && m_num != most) {
    // Straight to the count that fits: the slider's old range may not reach it yet.
    if (m_slider != nullptr) m_slider->SetValueWithoutNotify(static_cast<float>(most));
    SetItemName(most);
    return;
  }
  if (m_stamina != nullptr) m_stamina->SetCost(stamina, stamina + e * m_num);
  if (m_slider != nullptr) {
    // A range change that moves the value reports it, which updates the count.
    m_slider->SetMaxValue(static_cast<float>(most));
    // The minimum is 1 while a unit fits, and 0 when none does, so that it never exceeds the
    // maximum.
    m_slider->SetMinValue(static_cast<float>(std::min<int64_t>(most, 1)));
    // m_num is read only now, since either range change above may have replaced it through the
    // listener.
    m_slider->SetValueWithoutNotify(static_cast<float>(m_num));
  }
  SetText(m_max, std::to_string(most * m_staminaPrice));
}

// Steps the count by num and holds it in the slider's range: from 2 in a range of 1 to 3, a step
// of +10 gives 3 and one of -10 gives 1.
void WindowPurchaseStaminaChargePage::OnValueCount(int num) {
  int v = Value() + num;
  if (m_slider != nullptr) {
    v = std::max(v, static_cast<int>(m_slider->minValue()));
    v = std::min(v, static_cast<int>(m_slider->maxValue()));
  }
  SetValue(v);
}

// The argument is ignored; the count is read from the slider itself.
void WindowPurchaseStaminaChargePage::OnValueChange(int) { SetItemName(Value()); }

void WindowPurchaseStaminaChargePage::OnUseButton() {
  if (m_iconData == nullptr || m_iconData->WalletData == nullptr) return;
  auto server = ServerAccessManager::Instance();
  if (server == nullptr) {
    engine::Debug::LogError("stamina recovery: no server access; nothing is sent");
    return;
  }
  // Taken before the request, so the reply can tell the gain by difference: 40 before and 90 after
  // reports 50. No gain closes the page without a message.
  const int64_t before = CurrentStamina();
  engine::Ref<WindowPurchaseStaminaChargePage> self(this);
  server->RestoreStamina(
      *m_iconData->WalletData, static_cast<int>(m_num),
      [self, before](const auto&) {
        if (self == nullptr) return;
        const int64_t recovered = CurrentStamina() - before;
        if (recovered > 0) {
          // The order is read while the page is still up, and the popup is queued before Close so
          // that it opens once the page has closed.
          const int order = self->GetSortingOrderOpt().value_or(0);
          self->AddFinishCloseFunction([recovered, order] {
            // Without a callback the popup opens itself with the panel back under the main parent.
            WindowMessagePopupManager::OpenSimpleOK(
                order, cMessageExpand::GetMessage(eMessage::STAMINA_RECOVERED, {recovered}), nullptr, nullptr);
          });
        }
        self->Close();
      },
      nullptr);
}
