#pragma once

#include <memory>

#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "foundation/routines/CoroutineRunner.h"
#include "ui/pages/WindowCreatePage.h"
#include "ui/pages/WindowPageController.h"

class WindowFundSettlementLawPage : public engine::Cloneable<WindowFundSettlementLawPage, WindowCreatePage> {
 public:
  static constexpr const char* PrefabPath = "UI/Shop/Shop_FundSettlementLawWindow.prefab";

  void Setup();
  void OnClose() { Close(); }

  engine::Ref<engine::Text> m_TitleText;
  engine::Ref<engine::Text> m_DescriptionText;
};

// One scrolling text of four sections that opens scrolled to the asked one.
class WindowSpecifiedCommercialTransactionLawPage
    : public engine::Cloneable<WindowSpecifiedCommercialTransactionLawPage, WindowCreatePage> {
 public:
  static constexpr const char* PrefabPath = "UI/Shop/Shop_SpecifiedCommercialTransactionLawWindow.prefab";

  // The normalised vertical position (1 = top) that puts a section's top edge at the viewport's top
  // as far as the content allows; yTop is measured upward from the content's top.
  static float ScrollToCore(float contentHeight, float viewportHeight, float yTop);

  void Setup();
  // 0 main, 1 payment, 2 season, 3 return; anything else the main section.
  void SetFinishOpenSetting(int index);
  void OnClose() { Close(); }

  engine::Ref<engine::Text> m_TitleText;
  engine::Ref<engine::Text> m_MainText;
  engine::Ref<engine::Text> m_PaymentText;
  engine::Ref<engine::Text> m_SeasonText;
  engine::Ref<engine::Text> m_ReturnText;
  engine::Ref<engine::ScrollRect> m_Scroll;

 private:
  void SetBodyAlpha(float alpha);
};

namespace pav::ui::shop {

// The notice buttons of a shop screen; each page opens once at a time.
class cShopTradeLawContent : public engine::Cloneable<cShopTradeLawContent> {
 public:
  using ParentType = WindowPageController::ParentType;

  void Setup(ParentType parentType);
  void OnFundSettlementLawButton();
  void OnFundSpecifiedCommercialTransactionLawButton(int index);
  void OnCloned(const engine::CloneMap& map) override;

  ParentType m_parentType = ParentType::None;
  engine::Ref<engine::GameObject> m_TradeLawButton1;
  engine::Ref<engine::Text> m_Text1;
  engine::Ref<engine::Text> m_Text2;
  engine::Ref<engine::Text> m_Text3;
  engine::Ref<engine::Text> m_Text4;
  engine::Ref<engine::Text> m_Text5;
  bool isOpenSettlementLaw = false;
  bool isOpenSpecifiedCommercialTransactionLaw = false;
};

// Lets screen templates name the notice content and its two pages.
void RegisterShopTradeLawTemplateTypes();

}  // namespace pav::ui::shop
