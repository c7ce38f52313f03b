/*
 * Checks link opening and several small widget views on components built in a test world. The link
 * test hands clicks straight to the handler and then reads which addresses the browser opened or
 * refused. The view tests fill in the fields themselves, call the setup method and read back the
 * resulting texts, slider value, positions and materials.
 */
#include "foundation/widgets/buttons/Hyperlink.h"

#include <gtest/gtest.h>

#include "engine/input/Screen.h"
#include "engine/platform/Browser.h"
#include "engine/platform/PlatformLog.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestSupport.h"
#include "foundation/widgets/cAdjunctObjectRegister.h"
#include "foundation/widgets/views/CostView.h"
#include "foundation/widgets/views/LabeledView.h"
#include "foundation/widgets/views/ScrollAlpha.h"
#include "ui/widgets/views/ItemInformationView.h"

namespace {

using engine::platform::Browser;
using engine::uitest::UiWorld;

TEST(HyperlinkTest, ALinkFromDownloadedTextOpensOnlyOnAnAllowedHost) {
  UiWorld w;
  engine::platform::PlatformLog::SetSink([](const std::string&) {});
  // One host is allowed, and neither app schemes nor mailto, so of the three links below only the
  // first can open.
  engine::Settings::SetCurrent(engine::Settings::Parse(R"({"platform": {"openUrl": {
      "allowedHosts": ["support.example.com"], "appSchemes": [], "allowMailto": false}}})"));
  auto canvas = UiWorld::MakeCanvas("Canvas");
  auto label = UiWorld::MakeGraphic<engine::Text>("News", canvas->transform(), 0, 0, 600, 100);
  label->SetText(R"x(<link="https://support.example.com/faq">FAQ</link> <link="https://evil.example/x">prize</link> )x"
                 R"x(<link="javascript:alert(1)">run</link>)x");
  auto link = label->gameObject()->AddComponent<Hyperlink>();
  ASSERT_EQ(label->links().size(), 3u);
  // The link rectangles are set by hand, 90 wide and one every 100 units: link 0 covers x from 0
  // to 90, link 1 from 100 to 190 and link 2 from 200 to 290.
  for (int i = 0; i < 3; ++i) label->SetLinkRects(i, {engine::Rect(i * 100.f, 0.f, 90.f, 20.f)});
  engine::PointerEventData click;
  // The first three positions hit links 0, 1 and 2. The last, 500, lies past them all, so the
  // handler returns before it reaches the browser.
  for (float x : {10.f, 110.f, 210.f, 500.f}) {
    click.position = {x, 10.f};
    link->OnPointerClick(click);
  }
  // One opened and two refused addresses account for the three hits; the miss appears in neither
  // list.
  ASSERT_EQ(Browser::Opened().size(), 1u);
  EXPECT_EQ(Browser::Opened()[0].url, "https://support.example.com/faq");
  EXPECT_EQ(Browser::Refused().size(), 2u);
}

TEST(SmallViewsTest, CostViewsLabelsAndLayoutOverrides) {
  engine::testing::World world;
  auto go = engine::GameObject::Create("Stamina");
  auto cost = go->AddComponent<CostViewDivWithSlider>();
  cost->m_before = engine::GameObject::Create("Now", go->transform())->AddComponent<engine::Text>();
  cost->m_after = engine::GameObject::Create("Max", go->transform())->AddComponent<engine::Text>();
  cost->m_slider = engine::GameObject::Create("Gauge", go->transform())->AddComponent<engine::Slider>();
  // The second and third arguments land in the two labels, and the gauge shows their ratio, 30 /
  // 120 = 0.25.
  cost->SetCost(0, 30, 120);
  EXPECT_EQ(cost->m_before->text(), "30");
  EXPECT_EQ(cost->m_after->text(), "120");
  EXPECT_FLOAT_EQ(cost->m_slider->normalizedValue(), 0.25f);
  cost->SetName("unused");  // no name label: skipped

  // While Enabled is unset the optionals stay empty, even though Spacing already holds a value.
  LayoutGroupSetting off;
  off.Spacing = {4, 4};
  EXPECT_FALSE(off.PaddingOpt() || off.SpacingOpt() || off.AlignmentOpt());
  LayoutGroupSetting on = off;
  on.Enabled = true;
  ASSERT_TRUE(on.SpacingOpt());
  EXPECT_EQ(*on.SpacingOpt(), (engine::Vector2{4, 4}));

  struct Key : UiNeighbourServices::IconKey {
    std::string GetIconName() const override { return "Elixir"; }
    std::string GetText() const override { return "Restores stamina."; }
  };
  auto info = go->AddComponent<ItemInformationView>();
  info->m_nameText = engine::GameObject::Create("Name", go->transform())->AddComponent<engine::Text>();
  info->m_contentText = engine::GameObject::Create("Body", go->transform())->AddComponent<engine::Text>();
  info->Setup(Key());
  EXPECT_EQ(info->m_nameText->text(), "Elixir");
  EXPECT_EQ(info->m_contentText->text(), "Restores stamina.");
}

TEST(SmallViewsTest, EdgeObjectsMoveOutOnTallScreensAndTheFadeMaterialReachesEveryGraphic) {
  engine::testing::World world;
  engine::Screen::SetResolution(1280, 960);  // 4:3: (960 - 720) / 2 = 120 units more at each edge
  auto go = engine::GameObject::Create("Page");
  auto adjunct = go->AddComponent<cAdjunctObjectRegister>();
  auto top = engine::GameObject::Create("Top", go->transform());
  auto bottom = engine::GameObject::Create("Bottom", go->transform());
  adjunct->m_adjustTopUiObjects = {engine::Ref<engine::Transform>(top->transform())};
  adjunct->m_adjustBottomUiObjects = {engine::Ref<engine::Transform>(bottom->transform())};
  adjunct->Setup();
  EXPECT_FLOAT_EQ(top->transform()->localPosition().y, 120.f);
  EXPECT_FLOAT_EQ(bottom->transform()->localPosition().y, -120.f);

  auto alpha = go->AddComponent<ScrollAlpha>();
  auto image = engine::GameObject::Create("Banner", go->transform())->AddComponent<engine::Image>();
  // The caption hangs below the image and not directly below the page, so the check also covers a
  // nested graphic and a second kind of graphic.
  auto text = engine::GameObject::Create("Caption", image->transform())->AddComponent<engine::Text>();
  alpha->ChangeMaterial(go.get());  // no material in the template: nothing
  EXPECT_EQ(image->material(), "");
  alpha->mImageMatInstance = "ScrollEdgeFade";
  alpha->ChangeMaterial(go.get());
  EXPECT_EQ(image->material(), "ScrollEdgeFade");
  EXPECT_EQ(text->material(), "ScrollEdgeFade");
}

}  // namespace
