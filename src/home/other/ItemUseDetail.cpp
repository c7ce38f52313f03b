/*
 * Creates the item-use popup, fills it from one icon and keeps its texts and buttons in step with
 * the slider. Open builds the window asynchronously, runs Setup on it, shows it and then hands it
 * to the caller. Setup fixes the held count and the slider's maximum first, since the texts are
 * worked out from them; later slider changes go through OnSliderChangeValue to SetUserNum. The use
 * button closes the popup and passes the chosen count to OnUseAction, so the use itself is the
 * caller's work.
 */
#include "home/other/ItemUseDetail.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "foundation/screen/CanvasCoverManager.h"
#include "masterdata/messages/cMessageExpand.h"
#include "ui/pages/WindowPageManager.h"

namespace {

std::string UseDetailCount(std::int64_t value) {
  return cMessageExpand::GetMessage(eMessage::SHOP_COMMMA_NUMBER, {value}).message();
}

void SetUseDetailText(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (label != nullptr) label->SetText(text);
}

}  // namespace

// A negative count reads as 0.
std::int64_t ItemUseDetail::HeldCount(const cIconKeysData& iconKeysData) {
  return std::max<std::int64_t>(0, iconKeysData.GetPossNum());
}

std::shared_ptr<CoroutineRunner> ItemUseDetail::Open(std::shared_ptr<cIconKeysData> iconKeysData, std::int64_t useLimitNum,
                                                     ItemCategory itemCategory, WindowPageController::ParentType parentType,
                                                     int sortingOrder, Callback callback) {
  return WindowPageManager::CreateWindowAsync<ItemUseDetail>(
      PrefabPath,
      [iconKeysData = std::move(iconKeysData), useLimitNum, itemCategory, parentType, sortingOrder,
       callback = std::move(callback)](engine::Ref<ItemUseDetail> popup) {
        // When no popup was made, the caller's callback does not run either.
        if (popup == nullptr) return;
        // The popup's canvas is placed relative to the caller's: a sortingOrder of 100 gives 1450.
        if (popup->m_baseCanvas != nullptr) popup->m_baseCanvas->SetupUICanvas(sortingOrder + SortingOrderOffset);
        // Only loot boxes replace the title, text and button label; a NORMAL item keeps those of
        // the template.
        if (itemCategory == ItemCategory::LOOT_BOX) {
          const MessageData detail = cMessageExpand::GetMessage(eMessage::GACHA_LOOT_BOX_DETAIL);
          SetUseDetailText(popup->m_titleText, detail.title());
          SetUseDetailText(popup->m_windowText, detail.message());
          SetUseDetailText(popup->m_useButtonText, cMessageExpand::GetMessage(eMessage::COMMON_OPEN_TEXT).message());
        }
        popup->Setup(iconKeysData, useLimitNum);
        if (auto pages = WindowPageManager::Instance()) {
          pages->OpenPage(engine::Ref<WindowPage>(popup), WindowPageManager::Adjunct::PanelBack, parentType);
        }
        // Runs last, on a popup that is already set up, which lets the caller assign OnUseAction
        // there.
        if (callback) callback(popup);
      },
      CanvasCoverManager::Type::None, true);
}

// Null icon data leaves the icon and texts as they were.
void ItemUseDetail::ItemDetail::Setup(const std::shared_ptr<cIconKeysData>& iconKeysData) {
  if (iconKeysData == nullptr) return;
  if (m_icon != nullptr) m_icon->Setup(iconKeysData, nullptr, nullptr, true);
  SetUseDetailText(m_itemNameText, iconKeysData->IconName());
  SetUseDetailText(m_itemDescriptionText, iconKeysData->GetText());
  SetUseDetailText(m_itemPossNumText, UseDetailCount(HeldCount(*iconKeysData)));
}

void ItemUseDetail::Setup(std::shared_ptr<cIconKeysData> iconKeysData, std::int64_t useLimitNum) {
  m_useIconKyeData = std::move(iconKeysData);
  if (m_fastToast != nullptr) m_fastToast->Init();
  SetupItemData(m_useIconKyeData);
  SetupUseItemData(m_useIconKyeData, useLimitNum);
  engine::Ref<ItemUseDetail> self(this);
  if (m_itemUseSlider.m_slider != nullptr) {
    m_itemUseSlider.m_slider->onValueChanged().AddListener([self](float) {
      if (self != nullptr) self->OnSliderChangeValue();
    });
  }
  // Called directly because the maximum and a lowered value were set without going through the
  // listener; otherwise the count, the remainder and the greyed buttons would not match the slider
  // yet.
  OnSliderChangeValue();
}

void ItemUseDetail::SetupItemData(const std::shared_ptr<cIconKeysData>& iconKeysData) { m_itemDetail.Setup(iconKeysData); }

// The maximum is the smaller of held count and limit, and at least 0: 5 held with a limit of 10
// gives 5, 30 held gives 10, and a negative limit gives 0.
void ItemUseDetail::SetupUseItemData(const std::shared_ptr<cIconKeysData>& iconKeysData, std::int64_t useLimitNum) {
  m_heldCount = iconKeysData != nullptr ? HeldCount(*iconKeysData) : 0;
  // Never more than is held: the count sent follows the slider.
  const std::int64_t maximum = std::max<std::int64_t>(0, std::min(m_heldCount, useLimitNum));
  if (m_itemUseSlider.m_slider != nullptr) {
    m_itemUseSlider.m_slider->SetMaxValue(static_cast<float>(maximum));
    // A value above the new maximum is lowered without an event, as Setup refreshes the texts
    // itself afterwards.
    if (m_itemUseSlider.m_slider->value() > static_cast<float>(maximum)) {
      m_itemUseSlider.m_slider->SetValueWithoutNotify(static_cast<float>(maximum));
    }
  }
  SetUseDetailText(m_itemUseSlider.m_itemUseLimitNumText, std::to_string(maximum));
  SetUseDetailText(m_itemUseResultView.m_beforeItemUseNum, UseDetailCount(m_heldCount));
}

// The fraction is cut off, so 3.7 counts as 3; without a slider the count is 0.
void ItemUseDetail::OnSliderChangeValue() {
  const float value = m_itemUseSlider.m_slider != nullptr ? m_itemUseSlider.m_slider->value() : 0.f;
  SetUserNum(static_cast<std::int64_t>(std::trunc(value)));
}

// Changes only the display and does not move the slider. With 12 held and 5 chosen, the remainder
// reads 7. The plus and minus buttons are greyed by the slider's own value, not by useNum.
void ItemUseDetail::SetUserNum(std::int64_t useNum) {
  SetUseDetailText(m_itemUseSlider.m_itemUseNumText, std::to_string(useNum));
  SetUseDetailText(m_itemUseResultView.m_afterItemUseNum, UseDetailCount(m_heldCount - useNum));
  const engine::Ref<engine::Slider>& slider = m_itemUseSlider.m_slider;
  if (slider == nullptr) return;
  if (m_itemUseSlider.m_sliderPlusButton != nullptr)
    m_itemUseSlider.m_sliderPlusButton->SetGrayout(slider->value() >= slider->maxValue());
  if (m_itemUseSlider.m_sliderMinusButton != nullptr)
    m_itemUseSlider.m_sliderMinusButton->SetGrayout(slider->value() <= slider->minValue());
}

void ItemUseDetail::PlayLimitToast(eMessage key) {
  if (m_fastToast == nullptr) return;
  std::string text = cMessageExpand::GetMessage(key).message();
  // A key without text falls back to another message, so that the toast is not blank.
  if (text.empty()) text = cMessageExpand::GetMessage(eMessage::FOLLOW_TEXT_SEARCH_ERROR).message();
  m_fastToast->PlayToast(text);
}

// A step past either end is refused whole, not shortened: at 8 of 10, adding 5 shows the maximum
// toast and leaves 8. An accepted step uses SetValue, whose change event updates the texts.
void ItemUseDetail::OnSliderAdd(int value) {
  const engine::Ref<engine::Slider>& slider = m_itemUseSlider.m_slider;
  if (slider == nullptr) return;
  const float next = slider->value() + static_cast<float>(value);
  if (next < slider->minValue()) {
    PlayLimitToast(eMessage::SHOP_EXCHANGE_VALUE_MIN);
  } else if (next > slider->maxValue()) {
    PlayLimitToast(eMessage::SHOP_EXCHANGE_VALUE_MAX);
  } else {
    slider->SetValue(next);
  }
}

// Makes no range check of its own and shows no toast, unlike OnSliderAdd.
void ItemUseDetail::ForceSliderAdd(int value) {
  if (m_itemUseSlider.m_slider != nullptr)
    m_itemUseSlider.m_slider->SetValue(m_itemUseSlider.m_slider->value() + static_cast<float>(value));
}

void ItemUseDetail::OnUseButton() {
  const float value = m_itemUseSlider.m_slider != nullptr ? m_itemUseSlider.m_slider->value() : 0.f;
  // With nothing chosen the press is ignored and the popup stays open.
  if (value <= 0.f) return;
  // Closing is requested before the action runs, so whatever the action opens comes after it.
  Close();
  if (OnUseAction) OnUseAction(static_cast<std::int64_t>(std::trunc(value)));
}

// Each reference is pointed at the clone's own object. A new widget member, also one inside the
// nested structs, must be added here, or the clone would go on using the original's widget.
void ItemUseDetail::OnCloned(const engine::CloneMap& map) {
  WindowCreatePage::OnCloned(map);
  m_baseCanvas = map(m_baseCanvas);
  m_itemDetail.m_icon = map(m_itemDetail.m_icon);
  m_itemDetail.m_itemNameText = map(m_itemDetail.m_itemNameText);
  m_itemDetail.m_itemPossNumText = map(m_itemDetail.m_itemPossNumText);
  m_itemDetail.m_itemDescriptionText = map(m_itemDetail.m_itemDescriptionText);
  m_itemUseSlider.m_slider = map(m_itemUseSlider.m_slider);
  m_itemUseSlider.m_itemUseNumText = map(m_itemUseSlider.m_itemUseNumText);
  m_itemUseSlider.m_itemUseLimitNumText = map(m_itemUseSlider.m_itemUseLimitNumText);
  m_itemUseSlider.m_sliderPlusButton = map(m_itemUseSlider.m_sliderPlusButton);
  m_itemUseSlider.m_sliderMinusButton = map(m_itemUseSlider.m_sliderMinusButton);
  m_itemUseResultView.m_beforeItemUseNum = map(m_itemUseResultView.m_beforeItemUseNum);
  m_itemUseResultView.m_afterItemUseNum = map(m_itemUseResultView.m_afterItemUseNum);
  m_fastToast = map(m_fastToast);
  m_titleText = map(m_titleText);
  m_windowText = map(m_windowText);
  m_useButtonText = map(m_useButtonText);
}
