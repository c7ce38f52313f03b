/*
 * Puts the titles on the shop's legal-notice buttons and opens the two text windows behind them. A
 * button handler raises its open flag, asks WindowPageManager for the window asynchronously, and
 * in the callback fills the page, adds its close hook and passes it to OpenPage. The flag drops
 * again when the page starts closing or when no page could be made, so taps in between are
 * ignored. The sectioned window is filled while transparent, then scrolled and revealed when its
 * opening has finished. Template registration ties the names used in screen templates to these
 * fields and handlers.
 */
#include "shop/law/cShopTradeLawContent.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "masterdata/messages/cMessageExpand.h"
#include "ui/pages/TemplateRegistration.h"
#include "ui/pages/WindowPageManager.h"

namespace {

void SetLawText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (text != nullptr) text->SetText(value);
}

// The scroll view's bar, a child object named "Scrollbar" when the template has one.
void ShowLawScrollbar(const engine::Ref<engine::ScrollRect>& scroll, bool shown) {
  if (scroll == nullptr) return;
  if (engine::Transform* bar = scroll->transform()->Find("Scrollbar")) bar->gameObject()->SetActive(shown);
}

// A null transform and one that is not a RectTransform both fail the cast and count as height 0.
float LawRectHeight(const engine::Transform* t) {
  const auto* rect = dynamic_cast<const engine::RectTransform*>(t);
  return rect != nullptr ? rect->rect().height : 0.f;
}

}  // namespace

void WindowFundSettlementLawPage::Setup() {
  const MessageData message = cMessageExpand::GetMessage(eMessage::SHOP_FUND_SETTLEMENT_LAW_IOS_TEXT);
  SetLawText(m_TitleText, message.title());
  SetLawText(m_DescriptionText, message.message());
}

// The room is the distance the content can travel, and yTop is zero or negative for a section
// inside the content. With content 2400, viewport 500 and yTop -950, room is 1900 and the result
// is (1900 - 950) / 1900 = 0.5.
float WindowSpecifiedCommercialTransactionLawPage::ScrollToCore(float contentHeight, float viewportHeight, float yTop) {
  if (contentHeight < viewportHeight) return 0.f;
  const float room = contentHeight - viewportHeight;
  // Equal heights pass the check above and leave a room of 0, which must not reach the division
  // below.
  if (room <= 0.f) return 1.f;
  // A section nearer to the end than one viewport height gives a negative quotient, and the clamp
  // turns that into the bottom position.
  return std::clamp((room + yTop) / room, 0.f, 1.f);
}

// Writes plain white with the given alpha, so a tint set on these texts in the template is lost.
// The title is not in the list and stays visible throughout.
void WindowSpecifiedCommercialTransactionLawPage::SetBodyAlpha(float alpha) {
  for (const auto& text : {m_MainText, m_PaymentText, m_SeasonText, m_ReturnText}) {
    if (text == nullptr) continue;
    engine::Color c = engine::Color::white();
    c.a = alpha;
    text->SetColor(c);
  }
}

void WindowSpecifiedCommercialTransactionLawPage::Setup() {
  // Hidden until the page has opened at the right place.
  SetBodyAlpha(0.f);
  ShowLawScrollbar(m_Scroll, false);
  // The window title and the main section come from the same message. The other three messages
  // give just their body here, while their titles go on the buttons in
  // cShopTradeLawContent::Setup.
  SetLawText(m_TitleText, cMessageExpand::GetMessage(eMessage::SHOP_SPECIFIED_COMMERCIAL_TRANSACTION_LAW_IOS_TEXT).title());
  SetLawText(m_MainText, cMessageExpand::GetMessage(eMessage::SHOP_SPECIFIED_COMMERCIAL_TRANSACTION_LAW_IOS_TEXT).message());
  SetLawText(m_PaymentText,
             cMessageExpand::GetMessage(eMessage::SHOP_SPECIFIED_COMMERCIAL_TRANSACTION_PAYMENT_IOS_TEXT).message());
  SetLawText(m_SeasonText,
             cMessageExpand::GetMessage(eMessage::SHOP_SPECIFIED_COMMERCIAL_TRANSACTION_SEASON_IOS_TEXT).message());
  SetLawText(m_ReturnText,
             cMessageExpand::GetMessage(eMessage::SHOP_SPECIFIED_COMMERCIAL_TRANSACTION_RETURN_IOS_TEXT).message());
}

// Runs from the finish-open hook added by the button handler. The scroll position is set before
// the alpha goes back to 1, so the jump to the section is not seen.
void WindowSpecifiedCommercialTransactionLawPage::SetFinishOpenSetting(int index) {
  // Setup has just changed the texts, so the layout has to be brought up to date before heights
  // and positions are read below.
  engine::Canvas::ForceUpdateCanvases();
  const engine::Ref<engine::Text>& section = index == 1   ? m_PaymentText
                                             : index == 2 ? m_SeasonText
                                             : index == 3 ? m_ReturnText
                                                          : m_MainText;
  // Without a scroll view or the chosen text the positioning is skipped, but the body is still
  // revealed below.
  if (m_Scroll != nullptr && section != nullptr) {
    const engine::Transform* content = m_Scroll->content().get();
    // A scroll view with no viewport assigned is measured by its own rectangle.
    const engine::Transform* viewport = m_Scroll->viewport() != nullptr
                                            ? m_Scroll->viewport().get()
                                            : static_cast<const engine::Transform*>(m_Scroll->transform());
    const auto* rect = dynamic_cast<const engine::RectTransform*>(section->transform());
    // The local position is that of the pivot, and rect y plus height is the distance from the
    // pivot up to the top edge. A text 200 high with a centred pivot at y -1000 has rect y -100,
    // so its top is -1000 + 100 = -900. The sum is relative to the text's parent, which
    // ScrollToCore takes to be the content measured from its top.
    const float yTop =
        section->transform()->localPosition().y + (rect != nullptr ? rect->rect().y + rect->rect().height : 0.f);
    m_Scroll->SetVerticalNormalizedPosition(ScrollToCore(LawRectHeight(content), LawRectHeight(viewport), yTop));
  }
  SetBodyAlpha(1.f);
  ShowLawScrollbar(m_Scroll, true);
}

namespace pav::ui::shop {

// Passes the object references through the clone map. A reference field added to the class needs
// its own line here to be remapped too.
void cShopTradeLawContent::OnCloned(const engine::CloneMap& map) {
  m_TradeLawButton1 = map(m_TradeLawButton1);
  m_Text1 = map(m_Text1);
  m_Text2 = map(m_Text2);
  m_Text3 = map(m_Text3);
  m_Text4 = map(m_Text4);
  m_Text5 = map(m_Text5);
}

// Has to run before a button is tapped, since the handlers open their windows under the parent
// stored here and it starts as None. The titles of m_Text2 to m_Text5 follow the section indexes 0
// to 3 of the sectioned window.
void cShopTradeLawContent::Setup(ParentType parentType) {
  m_parentType = parentType;
  if (m_TradeLawButton1 != nullptr) m_TradeLawButton1->SetActive(true);
  SetLawText(m_Text1, cMessageExpand::GetMessage(eMessage::SHOP_FUND_SETTLEMENT_LAW_IOS_TEXT).title());
  SetLawText(m_Text2, cMessageExpand::GetMessage(eMessage::SHOP_SPECIFIED_COMMERCIAL_TRANSACTION_LAW_IOS_TEXT).title());
  SetLawText(m_Text3, cMessageExpand::GetMessage(eMessage::SHOP_SPECIFIED_COMMERCIAL_TRANSACTION_PAYMENT_IOS_TEXT).title());
  SetLawText(m_Text4, cMessageExpand::GetMessage(eMessage::SHOP_SPECIFIED_COMMERCIAL_TRANSACTION_SEASON_IOS_TEXT).title());
  SetLawText(m_Text5, cMessageExpand::GetMessage(eMessage::SHOP_SPECIFIED_COMMERCIAL_TRANSACTION_RETURN_IOS_TEXT).title());
}

void cShopTradeLawContent::OnFundSettlementLawButton() {
  if (isOpenSettlementLaw) return;
  // Raised before the request, so a second tap while the window is still being created is dropped.
  isOpenSettlementLaw = true;
  // The callbacks run later and may find this content gone, so they check self before touching the
  // flag. The parent type is copied for the same reason.
  engine::Ref<cShopTradeLawContent> self(this);
  const ParentType parentType = m_parentType;
  WindowPageManager::CreateWindowAsync<WindowFundSettlementLawPage>(
      WindowFundSettlementLawPage::PrefabPath,
      [self, parentType](engine::Ref<WindowFundSettlementLawPage> page) {
        // With no page there will be no close event, so the flag is lowered here to let the player
        // try again.
        if (page == nullptr) {
          if (self != nullptr) self->isOpenSettlementLaw = false;
          return;
        }
        page->Setup();
        // Hooked to the start of closing, so the button works again while the old page is still on
        // its way out.
        page->AddStartCloseFunction([self] {
          if (self != nullptr) self->isOpenSettlementLaw = false;
        });
        if (auto pages = WindowPageManager::Instance()) {
          pages->OpenPage(engine::Ref<WindowPage>(page), WindowPageManager::Adjunct::PanelBack, parentType);
        }
      },
      CanvasCoverManager::Type::None, true, true, true);
}

// Follows the same steps as the fund settlement button but with a flag of its own, so one window
// does not block the other. The index travels with the request, and a tap for another section
// while the window is up is ignored, not turned into a scroll.
void cShopTradeLawContent::OnFundSpecifiedCommercialTransactionLawButton(int index) {
  if (isOpenSpecifiedCommercialTransactionLaw) return;
  isOpenSpecifiedCommercialTransactionLaw = true;
  engine::Ref<cShopTradeLawContent> self(this);
  const ParentType parentType = m_parentType;
  WindowPageManager::CreateWindowAsync<WindowSpecifiedCommercialTransactionLawPage>(
      WindowSpecifiedCommercialTransactionLawPage::PrefabPath,
      [self, parentType, index](engine::Ref<WindowSpecifiedCommercialTransactionLawPage> page) {
        if (page == nullptr) {
          if (self != nullptr) self->isOpenSpecifiedCommercialTransactionLaw = false;
          return;
        }
        page->Setup();
        engine::Ref<WindowSpecifiedCommercialTransactionLawPage> opened = page;
        // Added before OpenPage so that it is in place when the opening ends. The body text set up
        // above stays transparent until this hook runs.
        page->AddFinishOpenFunction([opened, index] {
          if (opened != nullptr) opened->SetFinishOpenSetting(index);
        });
        page->AddStartCloseFunction([self] {
          if (self != nullptr) self->isOpenSpecifiedCommercialTransactionLaw = false;
        });
        if (auto pages = WindowPageManager::Instance()) {
          pages->OpenPage(engine::Ref<WindowPage>(page), WindowPageManager::Adjunct::PanelBack, parentType);
        }
      },
      CanvasCoverManager::Type::None, true, true, true);
}

// The strings are the keys by which templates find types, fields and handlers, so renaming one
// means changing the templates that use it.
void RegisterShopTradeLawTemplateTypes() {
  using template_registration::Allow;
  using template_registration::AllowWithNumber;
  using template_registration::Member;
  {
    using T = cShopTradeLawContent;
    engine::ComponentRegistry::Register<T>(
        "cShopTradeLawContent", {Member<T>("TradeLawButton1", &T::m_TradeLawButton1), Member<T>("Text1", &T::m_Text1),
                                 Member<T>("Text2", &T::m_Text2), Member<T>("Text3", &T::m_Text3),
                                 Member<T>("Text4", &T::m_Text4), Member<T>("Text5", &T::m_Text5)});
    Allow<T>("Shop.TradeLaw.OnFundSettlementLawButton", [](T& c) { c.OnFundSettlementLawButton(); });
    // The number is handed on unchecked. SetFinishOpenSetting sends values outside 1 to 3 to the
    // main section.
    AllowWithNumber<T>("Shop.TradeLaw.OnFundSpecifiedCommercialTransactionLawButton",
                       [](T& c, int index) { c.OnFundSpecifiedCommercialTransactionLawButton(index); });
  }
  {
    using T = WindowFundSettlementLawPage;
    engine::ComponentRegistry::Register<T>(
        "WindowFundSettlementLawPage",
        {Member<T>("TitleText", &T::m_TitleText), Member<T>("DescriptionText", &T::m_DescriptionText)});
    Allow<T>("Shop.TradeLaw.Fund.OnClose", [](T& c) { c.OnClose(); });
  }
  {
    using T = WindowSpecifiedCommercialTransactionLawPage;
    engine::ComponentRegistry::Register<T>(
        "WindowSpecifiedCommercialTransactionLawPage",
        {Member<T>("TitleText", &T::m_TitleText), Member<T>("MainText", &T::m_MainText),
         Member<T>("PaymentText", &T::m_PaymentText), Member<T>("SeasonText", &T::m_SeasonText),
         Member<T>("ReturnText", &T::m_ReturnText), Member<T>("Scroll", &T::m_Scroll)});
    Allow<T>("Shop.TradeLaw.Specified.OnClose", [](T& c) { c.OnClose(); });
  }
}

}  // namespace pav::ui::shop
