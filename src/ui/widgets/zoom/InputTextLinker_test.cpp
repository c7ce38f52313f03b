/*
 * Checks the path from a tap to a link id, and from the id to the detail-text window. The base
 * linker is tested with a recording subclass, the detail linker with a page manager, a window
 * template written to disk and a one-row text table. Window creation is asynchronous: a tap starts
 * it and Settle lets it finish, so the state is checked on both sides of that call.
 */
#include "ui/widgets/zoom/InputTextLinkerDetailText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "account/units/GameDataFactory.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/ui/Canvas.h"
#include "masterdata/tables/cTextTables.h"
#include "ui/pages/UiPagesTestSupport.h"
#include "ui/widgets/views/DetailTextView.h"

namespace {

// Records what the base linker hands on.
class RecordingTextLinker : public engine::Cloneable<RecordingTextLinker, InputTextLinker> {
 public:
  struct Call {
    std::string id;
    int order;
  };
  // Overrides the empty action of the base class, so a recorded call proves that the tap passed
  // the checks in OnPointerClick.
  void TextLinkAction(engine::Vector2, const std::string& linkString, int sortingOrder) override {
    calls.push_back({linkString, sortingOrder});
  }
  std::vector<Call> calls;
};

// A label with the link "term" drawn over (0, 0)-(50, 20) and plain text beside it, on a canvas.
engine::Ref<engine::Text> MakeLabel(engine::Transform* parent, int canvasOrder) {
  auto canvasObj = engine::GameObject::Create("LabelCanvas", parent);
  canvasObj->AddComponent<engine::RectTransform>();
  canvasObj->AddComponent<engine::Canvas>()->SetSortingOrder(canvasOrder);
  auto labelObj = engine::GameObject::Create("Label", canvasObj->transform());
  labelObj->AddComponent<engine::RectTransform>();
  auto label = labelObj->AddComponent<engine::Text>();
  label->SetText("<link=\"term\">word</link> and plain text");
  // The link area is set by hand, so hits do not depend on how the text is laid out.
  label->SetLinkRects(0, {engine::Rect(0.f, 0.f, 50.f, 20.f)});
  return label;
}

// A tap at a point given in the label's own space (no camera: screen and world agree).
engine::PointerEventData TapAt(const engine::Text& label, engine::Vector2 p) {
  engine::PointerEventData e;
  const engine::Vector3 world = label.transform()->TransformPoint({p.x, p.y, 0.f});
  e.position = {world.x, world.y};
  return e;
}

TEST(InputTextLinkerTest, OnlyATapOnALinkIsHandedOnWithTheOrderAboveTheLabel) {
  struct Case {
    const char* name;
    engine::Vector2 at;
    bool accept;
    size_t calls;
  };
  // One tap inside the link area, one to its right at x = 80, and one inside it with taps switched
  // off. Only the first may reach the action.
  for (const Case& c : {Case{"on the link", {10.f, 10.f}, true, 1}, Case{"beside the link", {80.f, 10.f}, true, 0},
                        Case{"taps switched off", {10.f, 10.f}, false, 0}}) {
    engine::testing::World world;
    auto label = MakeLabel(nullptr, 30);
    auto linker = label->gameObject()->AddComponent<RecordingTextLinker>();
    linker->m_textMesh = label;
    linker->m_orderOffSet = 4;
    linker->SetClickAccept(c.accept);
    auto e = TapAt(*label, c.at);
    linker->OnPointerClick(e);
    ASSERT_EQ(linker->calls.size(), c.calls) << c.name;
    if (c.calls == 1) {
      EXPECT_EQ(linker->calls[0].id, "term") << c.name;
      // Canvas order 30 plus offset 4 plus 1.
      EXPECT_EQ(linker->calls[0].order, 35) << c.name;
    }
  }
}

// Everything a detail window needs to open: template, registered component, page parent and text
// row. The linker sits on the same object as its label, whose canvas has order 20, so a tap asks
// for order 20 + 0 + 1 = 21.
struct DetailLinkWorld : uipages_test::PageWorld {
  std::filesystem::path root;
  engine::Ref<engine::Text> label;
  engine::Ref<InputTextLinkerDetailText> linker;

  // withTemplate false leaves the detail window's screen template missing.
  explicit DetailLinkWorld(bool withTemplate) {
    root = world.dataDir() / "res";
    std::filesystem::create_directories(root / "UI" / "Common");
    if (withTemplate) {
      std::ofstream(root / "UI" / "Common" / "Common_DetailTextView.prefab")
          << R"({"name": "Common_DetailTextView", "rectTransform": {},
                 "components": [{"type": "Canvas"}, {"type": "DetailTextView", "fields": {
                   "canvas": "Common_DetailTextView:Canvas", "detailText": "Common_DetailTextView/Text:Text"}}],
                 "children": [{"name": "Text", "rectTransform": {}, "components": [{"type": "Text"}]}]})";
    }
    // The template is written below this root, so the root has to be set before a tap starts
    // loading the window.
    engine::Resources::SetRoot(root);
    using F = engine::FieldsOf<DetailTextView>;
    // Makes the component type and its two fields known under the names the template's JSON uses,
    // so that loading can fill in the canvas and the text.
    engine::ComponentRegistry::Register<DetailTextView>(
        "DetailTextView", {F::Value<engine::Ref<engine::Canvas>>(
                               "canvas", [](DetailTextView& v, engine::Ref<engine::Canvas> c) { v.m_canvas = c; }),
                           F::Value<engine::Ref<engine::Text>>(
                               "detailText", [](DetailTextView& v, engine::Ref<engine::Text> t) { v.m_detailText = t; })});
    pages->SetPageParent(WindowPageManager::ParentType::UnitDetail, main->transform());
    auto table = std::make_shared<DetailTextDataTable>();
    table->table = {{"term", "what the term means"}};
    // TextLinkAction looks the id up here first and ignores ids without a row, so "term" is the
    // one id that opens a window.
    GameDataFactory::Instance()->DetailTextDataTable = table;
    label = MakeLabel(main->transform(), 20);
    linker = label->gameObject()->AddComponent<InputTextLinkerDetailText>();
    linker->m_textMesh = label;
    linker->m_viewPivot = {0.5f, 1.f};
  }

  void Tap(engine::Vector2 at) {
    auto e = TapAt(*label, at);
    linker->OnPointerClick(e);
  }
};

TEST(InputTextLinkerDetailTextTest, ALinkOpensItsDetailTextWithTheNewestSetting) {
  DetailLinkWorld w(true);
  w.Tap({10.f, 10.f});
  EXPECT_TRUE(w.linker->IsCreateWindow());
  // A second tap while the window is on its way only updates the setting.
  w.linker->TextLinkAction({12.f, 14.f}, "term", 50);
  w.Settle();
  auto view = engine::FindObjectOfType<DetailTextView>(true);
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(w.linker->IsCreateWindow());
  EXPECT_EQ(view->m_detailText->text(), "what the term means");
  EXPECT_EQ(view->m_canvas->sortingOrder(), 50);
  auto* rect = dynamic_cast<engine::RectTransform*>(view->transform());
  ASSERT_NE(rect, nullptr);
  // The pivot's y comes from m_viewPivot, set to 1 in the world's constructor.
  EXPECT_FLOAT_EQ(rect->pivot().y, 1.f);
}

TEST(InputTextLinkerDetailTextTest, AnIdWithoutADetailRowOpensNothing) {
  DetailLinkWorld w(true);
  w.linker->TextLinkAction({10.f, 10.f}, "unknown", 5);
  EXPECT_FALSE(w.linker->IsCreateWindow());
  w.Settle();
  EXPECT_EQ(engine::FindObjectOfType<DetailTextView>(true), nullptr);
  // The row lookup comes before the setting is stored, so an unknown id leaves the default setting
  // untouched.
  EXPECT_EQ(w.linker->Setting().detailTextId, "");
}

TEST(InputTextLinkerDetailTextTest, ADroppedCreationDoesNotHoldLaterLinksBack) {
  // Without a template the load ends but no window appears, so the linker must notice the end from
  // the runner and not wait for a callback.
  DetailLinkWorld w(false);
  w.Tap({10.f, 10.f});
  w.Settle();
  EXPECT_EQ(engine::FindObjectOfType<DetailTextView>(true), nullptr);
  EXPECT_FALSE(w.linker->IsCreateWindow());
  // The next link starts a creation of its own.
  w.Tap({10.f, 10.f});
  EXPECT_TRUE(w.linker->IsCreateWindow());
}

}  // namespace
