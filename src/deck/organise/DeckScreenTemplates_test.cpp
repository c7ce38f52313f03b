// The shipped deck list page, name popup and auto-fill popup, opened as the client opens them.
#include <gtest/gtest.h>

#include "account/mirror/UserData.h"
#include "account/units/GameDataFactory.h"
#include "deck/DeckTemplateTypes.h"
#include "deck/autofill/cPopupAutoSelectDeck.h"
#include "deck/organise/DeckDetailWindows.h"
#include "engine/settings/Settings.h"
#include "engine/testing/SourceRoot.h"
#include "engine/text/Markup.h"
#include "foundation/core/ServiceLocator.h"
#include "foundation/save/cSaveUtl.h"
#include "masterdata/battle/GameDeckDataTable.h"
#include "ui/dialogs/WindowMessagePopup.h"
#include "ui/filters/ISearchContext.h"
#include "ui/icons/cells/cIconBase.h"
#include "ui/pages/UiPagesTestSupport.h"
#include "ui/widgets/naming/INgWordCheck.h"
#include "ui/widgets/naming/cPopupInputDeckName.h"
#include "unit/state/DeckListPage.h"
#include "unit/state/UnitTemplateTypes.h"
#include "unit/state/cUnitStatePageDeckList.h"

namespace {

// Stands in for the screens that the deck page would open. A rename request is kept as
// "name/limit" and its callback is dropped, so no deck name changes through this class. The other
// two calls do nothing.
struct RecordingPages : IDeckPickPages {
  std::vector<std::string> names;
  void OpenPickPage(const std::string&, std::shared_ptr<cDeckViewStateData>, std::function<void()>) override {}
  void OpenDeckNameInput(const std::string&, const std::string& currentName, int limit,
                         std::function<void(const std::string&)>) override {
    names.push_back(currentName + "/" + std::to_string(limit));
  }
  void OpenRentalUnitDetail(std::shared_ptr<PlayerData>) override {}
};

// Refuses text that contains "bad" anywhere, in lower case: "so bad" fails and "Blue" passes.
struct RefusingBad : INgWordCheck {
  bool IsEnableWord(const std::string& word) const override { return word.find("bad") == std::string::npos; }
};

class DeckScreenTemplatesTest : public ::testing::Test {
 protected:
  // The members w and pages are already built when this body runs, so pages can be bound and w can
  // be given its State parent here.
  DeckScreenTemplatesTest() {
    engine::Settings::SetCurrent(
        engine::Settings::LoadFile((engine::testing::SourceRoot() / "data/settings/local.json").string()));
    RegisterDeckTemplateTypes();
    RegisterUnitTemplateTypes();
    auto table = std::make_shared<GameDeckDataTable>();
    // The first test expects four tabs and a name limit of 7 with this row as the whole table, so
    // check those asserts when changing it.
    table->table.push_back(GameDeckData{"unit_deck", 7, 1, 4, 12, 12});
    GameDataFactory::Instance()->GameDeckDataTable = table;
    // Starts from deck 1. The Load in the first test also falls back to 1, so a 3 read there has
    // to come from the tab click.
    cSaveUtl::Save<int32_t>(1, cSaveUtl::SaveKind::SelectDeck);
    ServiceLocator::Bind<IDeckPickPages>(pages);
    state = engine::GameObject::Create("UICanvasState")->AddComponent<engine::Canvas>();
    w.pages->SetPageParent(WindowPageManager::ParentType::State, state->transform());
  }
  // The word check is unbound here although just one test binds it. Left bound, it would leak into
  // the test that needs no check to be present.
  ~DeckScreenTemplatesTest() override {
    ServiceLocator::Unbind<IDeckPickPages>();
    ServiceLocator::Unbind<INgWordCheck>();
  }

  // The page arrives through a callback that writes to the local variable made, so it has to run
  // before this function returns; the first Settle gives it that chance. If it never runs, made
  // stays null and the caller's ASSERT_NE stops the test.
  engine::Ref<cUnitStatePageDeckList> OpenDeckList() {
    engine::Ref<WindowPage> made;
    DeckListPage().Create(std::make_shared<cUnitStateData>(), [&made](engine::Ref<WindowPage> page) { made = page; });
    w.Settle();
    // The Deck state opens it as its main page.
    if (made != nullptr) w.pages->OpenPage(made, WindowPageManager::ParentType::State);
    w.Settle();
    return engine::RefCast<cUnitStatePageDeckList>(made);
  }

  // Calls the button's click handler directly with a default event, without looking the button up
  // by path as w.Press does.
  static void Click(const engine::Ref<cToggleButton>& toggle) {
    engine::PointerEventData e;
    toggle->Button()->OnPointerClick(e);
  }
  // Looks at the object's own flag and not at its parents. Null counts as inactive, so a false
  // result does not prove that the object exists.
  static bool Active(const engine::Component* c) { return c != nullptr && c->gameObject()->activeSelf(); }
  static bool Active(const engine::GameObject* o) { return o != nullptr && o->activeSelf(); }

  uipages_test::PageWorld w;
  engine::Ref<engine::Canvas> state;
  std::shared_ptr<RecordingPages> pages = std::make_shared<RecordingPages>();
};

TEST_F(DeckScreenTemplatesTest, TheDeckListPageMakesOneTabPerDeckAndItsButtonsReachTheScreen) {
  // The name is set before the page opens, so that the tab is built with it.
  UserData::Instance()->GetFormationData().GetDeckData(2)->SetDeckName("<b>Red</b>");
  auto page = OpenDeckList();
  ASSERT_NE(page, nullptr);
  engine::Ref<HomeDeckViewController> view = page->m_deckView;
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(view->Category().size(), 4u);
  EXPECT_FALSE(Active(view->m_tabOrigin.get()));
  for (const auto& [id, tab] : view->Category()) {
    ASSERT_NE(tab.widget, nullptr) << id;
    // The tabs are separate widgets; m_tabOrigin is only their template and stays hidden.
    EXPECT_NE(tab.widget, view->m_tabOrigin);
    EXPECT_TRUE(Active(tab.widget.get())) << id;  // five tabs to a page
  }
  // Another player's markup never reaches the label as markup.
  const auto& red = view->Category().at(2).widget->Toggle->m_texts.at(0);
  EXPECT_EQ(red->text(), engine::text::EscapeMarkup("<b>Red</b>"));

  // One click has to move four things together: the selected id, the saved deck number, and the
  // toggles of the new and the old tab.
  Click(view->Category().at(3).widget->Toggle);
  EXPECT_EQ(view->SelectDeckId(), 3);
  EXPECT_EQ(cSaveUtl::Load<int32_t>(cSaveUtl::SaveKind::SelectDeck, 1), 3);
  EXPECT_TRUE(view->Category().at(3).widget->Toggle->ButtonState());
  EXPECT_FALSE(view->Category().at(1).widget->Toggle->ButtonState());
  ASSERT_TRUE(w.Press(*view->Category().at(2).widget, "InputName"));
  // The name input gets the raw name, not the escaped label. It is also passed uncut, although its
  // 10 characters exceed the limit of 7.
  EXPECT_EQ(pages->names, (std::vector<std::string>{"<b>Red</b>/7"}));

  // An empty deck cannot be copied; copy mode swaps the buttons and greys the source's paste.
  EXPECT_FALSE(view->m_copyButton->interactable());
  EXPECT_TRUE(Active(view->m_onButton.get()));
  EXPECT_FALSE(Active(view->m_offButton.get()));
  // Called directly because the copy button is not interactable while the selected deck is empty.
  // Deck 3 becomes the copy source.
  view->OnCopyButton();
  EXPECT_FALSE(Active(view->m_resetButton.get()));
  EXPECT_FALSE(Active(view->m_copyButton.get()));
  EXPECT_TRUE(Active(view->m_cancelButton.get()));
  EXPECT_TRUE(Active(view->m_pasteButton.get()));
  EXPECT_TRUE(view->m_pasteButton->IsGrayOut());
  EXPECT_TRUE(view->m_bundleButton->IsGrayOut());
  EXPECT_TRUE(view->m_autoSelectButton->IsGrayOut());
  // A greyed button still takes the press, but answers with a toast.
  ASSERT_TRUE(w.Press(*view, "Buttons/AutoSelectButton"));
  EXPECT_TRUE(Active(view->m_toast.get()));
  EXPECT_EQ(view->m_toast->m_text->text(), view->ToastText());
  // Deck 4 is not the copy source, so paste becomes available; on deck 3 it was greyed.
  Click(view->Category().at(4).widget->Toggle);
  EXPECT_FALSE(view->m_pasteButton->IsGrayOut());
  ASSERT_TRUE(w.Press(*view, "Buttons/CancelButton"));
  EXPECT_TRUE(Active(view->m_resetButton.get()));
  EXPECT_FALSE(Active(view->m_pasteButton.get()));
  EXPECT_FALSE(view->m_bundleButton->IsGrayOut());
  // No support unit: its slot shows the empty image and no labels.
  EXPECT_TRUE(view->m_bom.Empty->activeSelf());
  EXPECT_FALSE(Active(view->m_bom.Icon.get()));
  EXPECT_EQ(view->m_bomName->text(), "");
  EXPECT_FALSE(view->m_bomAbilityLevelRoot->activeSelf());
  EXPECT_TRUE(view->m_friend.Empty->activeSelf());
}

TEST_F(DeckScreenTemplatesTest, TheNamePopupTakesTheNameAndRefusesForbiddenWordsWithOneWarning) {
  w.LoadMessages({{eMessage::INPUT_TEAM_NAME, "Team name", "Enter a name"}});
  ServiceLocator::Bind<INgWordCheck>(std::make_shared<RefusingBad>());
  std::vector<std::string> decided;
  // The real window opener is used here in place of RecordingPages, so the popup is built from its
  // prefab and its callback reaches decided.
  DeckDetailWindows windows;
  windows.OpenDeckNameInput("UI/DeckView/DeckView_InputDeckName.prefab", "Main", 7,
                            [&decided](const std::string& text) { decided.push_back(text); });
  w.Settle();
  auto popup = w.pages->FindPageType<cPopupInputDeckName>();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->m_checkNgWord);
  EXPECT_EQ(popup->m_title->text(), "Team name");
  EXPECT_EQ(popup->m_desc->text(), "Enter a name");
  EXPECT_EQ(popup->m_input->text(), "Main");
  EXPECT_EQ(popup->m_input->characterLimit(), 7);
  // The label reads "within 7 characters" and has to agree with the input's own limit.
  EXPECT_EQ(popup->m_limit->text(), "7文字以内");

  // Fills the field without raising its change callback, so the outcome depends on the decide
  // button alone.
  popup->m_input->SetTextWithoutNotify("so bad");
  ASSERT_TRUE(w.Press(*popup, "Window/DecideButton"));
  EXPECT_TRUE(decided.empty());
  // The flag stays set from the refusal until the warning closes, and the popup itself remains
  // open behind it.
  EXPECT_TRUE(popup->m_isPopup);
  w.Settle();
  auto warning = w.pages->FindPageType<WindowMessagePopup>();
  ASSERT_NE(warning, nullptr);
  popup->OnDecideButton();  // no second warning while one is open
  w.Settle();
  // Comparing with the first warning shows that the repeated decision did not put a new one in
  // front.
  EXPECT_EQ(w.pages->FindPageType<WindowMessagePopup>(), warning);
  EXPECT_NE(w.pages->FindPageType<cPopupInputDeckName>(), nullptr);
  warning->Close();
  w.Settle();
  EXPECT_FALSE(popup->m_isPopup);

  popup->m_input->SetTextWithoutNotify("Blue");
  ASSERT_TRUE(w.Press(*popup, "Window/DecideButton"));
  // A single entry shows that the refused text never reached the callback, not even late.
  EXPECT_EQ(decided, (std::vector<std::string>{"Blue"}));
  w.Settle();
  EXPECT_EQ(w.pages->FindPageType<cPopupInputDeckName>(), nullptr);
}

// With checking on and no checker bound, the name is refused and a log line is written. With
// checking off, the same name goes through, so the missing checker alone made the difference.
TEST_F(DeckScreenTemplatesTest, WithoutAForbiddenWordCheckACheckedNameIsRefused) {
  auto popup = engine::GameObject::Create("Popup")->AddComponent<cPopupInputDeckName>();
  int decided = 0;
  popup->Setup(
      eMessage::INPUT_TEAM_NAME, "Main", [&decided](const std::string&) { ++decided; }, 7);
  popup->SetNgWord(true);
  // Text is handed in directly because this popup is a bare component with no input field
  // attached.
  popup->OnDecide("Blue");
  EXPECT_EQ(decided, 0);
  EXPECT_TRUE(w.world.HasLog("no forbidden-word check"));
  popup->SetNgWord(false);
  popup->OnDecide("Blue");
  EXPECT_EQ(decided, 1);
}

TEST_F(DeckScreenTemplatesTest, TheAutoFillPopupHasOneToggleForEachAttributeAndHandsItsChoiceOn) {
  int decided = 0;
  std::function<bool(const PlayerData&)> isTarget;
  // The receiver closes the popup by calling close. The predicate is moved into isTarget first, so
  // that it can still be examined once the popup is gone.
  AutoSelectDeckPopup().Open([&](std::function<bool(const PlayerData&)> target, int, std::function<void()> close) {
    ++decided;
    isTarget = std::move(target);
    close();
  });
  w.Settle();
  auto popup = w.pages->FindPageType<cPopupAutoSelectDeck>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->m_filterStateList.size(), 6u);
  EXPECT_FALSE(popup->m_filterButtonBase->gameObject()->activeSelf());
  // This loop variable hides the fixture's canvas of the same name.
  for (const auto& state : popup->m_filterStateList) {
    ASSERT_NE(state.Button, nullptr);
    EXPECT_TRUE(state.Button->gameObject()->activeSelf());
    EXPECT_EQ(state.Item->Category(), eFilterCategory::Attribute);
  }
  ASSERT_TRUE(w.Press(*popup, "Window/DecideButton"));
  EXPECT_EQ(decided, 1);
  // No toggle was touched, yet a callable predicate must still be handed over.
  ASSERT_TRUE(isTarget != nullptr);
  w.Settle();
  EXPECT_EQ(w.pages->FindPageType<cPopupAutoSelectDeck>(), nullptr);
}

}  // namespace
