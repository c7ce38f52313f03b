/*
 * Registers the board game's view components and button handlers under string names, so that
 * templates can refer to them by text. For each component type, a list of field specs ties
 * template field names to members or setters, the component registry takes that list, and the
 * handler names its buttons may call are allowed. The names are the contract with the templates: a
 * name changed on one side alone no longer connects. No state is kept here beyond what the
 * registries hold, and registration has to come before a template using these names is
 * instantiated.
 */
#include "boardgame/scene/SugorokuViewTemplateTypes.h"

#include <string>

#include "battle/hud/timeline/cTimelineFadeTracks.h"
#include "boardgame/core/SugorokuStageSelect.h"
#include "boardgame/core/SugorokuUnitList.h"
#include "boardgame/scene/SugorokuCellPopups.h"
#include "boardgame/scene/SugorokuDeckViewController.h"
#include "boardgame/scene/SugorokuDiceRoll.h"
#include "boardgame/scene/SugorokuMainView.h"
#include "boardgame/scene/SugorokuMapPreview.h"
#include "boardgame/scene/SugorokuResultView.h"
#include "boardgame/sortie/cQuestSortieSugoroku.h"
#include "deck/organise/AutoSkillToggleButton.h"
#include "deck/organise/ExSkillChangeButton.h"
#include "foundation/screen/SortingOrderController.h"
#include "foundation/widgets/timeline/cTimelineGeneralMarker.h"
#include "foundation/widgets/toast/ToastObject.h"
#include "ui/icons/cells/cIconBase.h"
#include "ui/lists/cPoolingScroll.h"
#include "ui/pages/TemplateRegistration.h"
#include "ui/scroll/ExpandButton.h"

namespace {

// Appends the one field that the page types have in common to the fields the caller has already
// gathered. T needs a SetHeaderCustomId that takes an int. Components that only sit inside a page
// or window, such as the map preview or the deck editor, do not call this and so accept no
// "headerCustomId".
template <class T>
void SugorokuPageFields(std::vector<engine::FieldSpec>& fields) {
  using F = engine::FieldsOf<T>;
  // F depends on T, so the word "template" is required here; without it the "<" after Value would
  // be read as a less-than sign. The value goes through the setter, not straight into a member.
  fields.push_back(F::template Value<int>("headerCustomId", &T::SetHeaderCustomId));
}

// Shows the first named child of the template copy and hides the second ("Shown,Hidden").
void SugorokuSwapChildren(const engine::EventCall& call) {
  // Without a template copy there is nothing to search, so the call does nothing.
  if (call.root == nullptr) return;
  const std::string& arg = call.argument;
  const std::size_t comma = arg.find(',');
  // Splits at the first comma and trims nothing. "On,Off" gives "On" and "Off"; "On" alone finds
  // no comma, so substr takes the whole text and nothing is hidden; ",Off" only hides; "A,B,C"
  // looks for a child called "B,C" to hide.
  const std::string shown = arg.substr(0, comma);
  const std::string hidden = comma == std::string::npos ? std::string() : arg.substr(comma + 1);
  if (!shown.empty()) {
    // A child that is not found is skipped silently, and the other half of the argument still
    // runs.
    if (engine::Transform* t = call.root->transform()->Find(shown)) t->gameObject()->SetActive(true);
  }
  // Hiding comes after showing, so an argument that names the same child twice leaves it hidden.
  if (!hidden.empty()) {
    if (engine::Transform* t = call.root->transform()->Find(hidden)) t->gameObject()->SetActive(false);
  }
}

}  // namespace

// Each block has its own scope so that the aliases T and F can be reused for the next type. Member
// binds a field directly to a data member; a lambda is used where the value has to be moved,
// wrapped or stored in a nested struct.
void RegisterSugorokuViewTemplateTypes() {
  using template_registration::Allow;
  using template_registration::AllowWithNumber;
  using template_registration::Member;
  // Registered with the handler table directly and not through Allow<T>, because it works on the
  // root of the template copy and needs no particular component.
  engine::TemplateHandlers::Allow("Sugoroku.View.Swap", SugorokuSwapChildren);
  {
    // The board game's screens order one canvas each.
    using T = SortingOrderController;
    using F = engine::FieldsOf<T>;
    // The template supplies a single canvas while the controller takes a list of settings, so the
    // setter wraps the reference in a list of one entry whose second value is 0.
    engine::ComponentRegistry::Register<T>(
        "SortingOrderController",
        {F::Value<engine::Ref<engine::Canvas>>("canvas", [](T& c, engine::Ref<engine::Canvas> canvas) {
          c.SetCanvasSettings({SortingOrderController::CanvasSetting{canvas, 0}});
        })});
  }
  {
    using T = SugorokuMainView;
    using F = engine::FieldsOf<T>;
    // The list is a named local because the shared page field is still to be appended; types
    // without that field pass their list inline. The four events are moved into the view, which
    // then owns them.
    std::vector<engine::FieldSpec> fields{
        F::Event("onWholeMap", [](T& c, engine::TemplateEvent e) { c.m_onWholeMap = std::move(e); }),
        F::Event("onWholeMapEnd", [](T& c, engine::TemplateEvent e) { c.m_onWholeMapEnd = std::move(e); }),
        F::Event("onUsuallySpeed", [](T& c, engine::TemplateEvent e) { c.m_onUsuallySpeed = std::move(e); }),
        F::Event("onEarlySpeed", [](T& c, engine::TemplateEvent e) { c.m_onEarlySpeed = std::move(e); }),
        Member<T>("diceCount", &T::m_diceCount),
        Member<T>("diceRoll", &T::m_diceRoll),
        Member<T>("itemButton", &T::m_itemButton),
        Member<T>("diceButton", &T::m_diceButton),
        Member<T>("menuButton", &T::m_menuButton),
        Member<T>("wholeMapButton", &T::m_wholeMapButton),
        Member<T>("cellDescButton", &T::m_cellDescButton),
        Member<T>("fastToast", &T::m_fastToast)};
    SugorokuPageFields<T>(fields);
    // The list is moved away here, so every field has to be in it before this call; one pushed
    // afterwards would not reach the registry.
    engine::ComponentRegistry::Register<T>("SugorokuMainView", std::move(fields));
    // Each lambda adapts a handler name to a member call without arguments. The name has to match
    // the text in the template exactly, while the method behind it can change freely.
    Allow<T>("Sugoroku.MainView.OnDiceButton", [](T& c) { c.OnDiceButton(); });
    Allow<T>("Sugoroku.MainView.OnItemButton", [](T& c) { c.OnItemButton(); });
    Allow<T>("Sugoroku.MainView.OnCellDescButton", [](T& c) { c.OnCellDescButton(); });
    Allow<T>("Sugoroku.MainView.OnToastClick", [](T& c) { c.OnToastClick(); });
    Allow<T>("Sugoroku.MainView.OnWholeMapButton", [](T& c) { c.OnWholeMapButton(); });
    Allow<T>("Sugoroku.MainView.OnWholeMapBackButton", [](T& c) { c.OnWholeMapBackButton(); });
    Allow<T>("Sugoroku.MainView.OnUsuallySpeedButton", [](T& c) { c.OnUsuallySpeedButton(); });
    Allow<T>("Sugoroku.MainView.OnEarlySpeedButton", [](T& c) { c.OnEarlySpeedButton(); });
    Allow<T>("Sugoroku.MainView.OnMenuButton", [](T& c) { c.OnMenuButton(); });
  }
  {
    using T = SugorokuMenuView;
    // The menu binds no widgets of its own, so the list starts empty and holds only the shared
    // page field.
    std::vector<engine::FieldSpec> fields;
    SugorokuPageFields<T>(fields);
    engine::ComponentRegistry::Register<T>("SugorokuMenuView", std::move(fields));
    Allow<T>("Sugoroku.MenuView.OnUnitListButton", [](T& c) { c.OnUnitListButton(); });
    Allow<T>("Sugoroku.MenuView.OnRewardButton", [](T& c) { c.OnRewardButton(); });
    Allow<T>("Sugoroku.MenuView.OnSuspensionButton", [](T& c) { c.OnSuspensionButton(); });
    Allow<T>("Sugoroku.MenuView.OnGiveUpButton", [](T& c) { c.OnGiveUpButton(); });
    Allow<T>("Sugoroku.MenuView.Close", [](T& c) { c.Close(); });
  }
  {
    using T = SugorokuRewardItem;
    std::vector<engine::FieldSpec> fields{Member<T>("scroll", &T::m_scroll), Member<T>("iconSize", &T::m_iconSize)};
    SugorokuPageFields<T>(fields);
    engine::ComponentRegistry::Register<T>("SugorokuRewardItem", std::move(fields));
    Allow<T>("Sugoroku.RewardItem.Close", [](T& c) { c.Close(); });
  }
  {
    using T = SugorokuResultView;
    // The fields from "dicePlayCount" to "battleWinCount" are the texts that Setup fills from the
    // context's totals.
    std::vector<engine::FieldSpec> fields{Member<T>("orderController", &T::m_orderController),
                                          Member<T>("sdRoot", &T::m_sdRoot),
                                          Member<T>("dicePlayCount", &T::m_dicePlayCount),
                                          Member<T>("loopCount", &T::m_loopCount),
                                          Member<T>("battleWinCount", &T::m_battleWinCount),
                                          Member<T>("scroll", &T::m_scroll),
                                          Member<T>("iconSize", &T::m_iconSize)};
    SugorokuPageFields<T>(fields);
    engine::ComponentRegistry::Register<T>("SugorokuResultView", std::move(fields));
    Allow<T>("Sugoroku.ResultView.OnNextButton", [](T& c) { c.OnNextButton(); });
  }
  {
    using T = SugorokuMapClearView;
    std::vector<engine::FieldSpec> fields{Member<T>("sdRoot", &T::m_sdRoot), Member<T>("text", &T::m_text)};
    SugorokuPageFields<T>(fields);
    engine::ComponentRegistry::Register<T>("SugorokuMapClearView", std::move(fields));
    Allow<T>("Sugoroku.MapClearView.OnNextButton", [](T& c) { c.OnNextButton(); });
  }
  {
    using T = SugorokuMapPreview;
    // The preview is part of another screen and not a page, so its list goes in inline and without
    // the shared page field.
    engine::ComponentRegistry::Register<T>(
        "SugorokuMapPreview", {Member<T>("orderController", &T::m_orderController), Member<T>("mapParent", &T::m_mapParent),
                               Member<T>("fadeAnimation", &T::m_fadeAnimation),
                               Member<T>("fadeColorSetter", &T::m_fadeColorSetter), Member<T>("fadeBase", &T::m_fadeBase)});
  }
  {
    using T = cSugorokuSortieConsumption;
    // Also a part and not a page: the stage select reaches it through its "sortieConsumption"
    // field.
    engine::ComponentRegistry::Register<T>("cSugorokuSortieConsumption", {Member<T>("itemImage", &T::m_itemImage),
                                                                          Member<T>("itemCostText", &T::m_itemCostText),
                                                                          Member<T>("itemPossText", &T::m_itemPossText)});
  }
  {
    using T = SugorokuStageSelect;
    // "mapPreview" and "sortieConsumption" refer to the two component types registered just above,
    // so a template for this page needs those types registered as well.
    std::vector<engine::FieldSpec> fields{Member<T>("name", &T::m_name),
                                          Member<T>("desc", &T::m_desc),
                                          Member<T>("shiftButton", &T::m_shiftButton),
                                          Member<T>("sortieButton", &T::m_sortieButton),
                                          Member<T>("lockImage", &T::m_lockImage),
                                          Member<T>("mapPreview", &T::m_mapPreview),
                                          Member<T>("mapPreviewOrderOffset", &T::m_mapPreviewOrderOffset),
                                          Member<T>("sortieConsumption", &T::m_sortieConsumption),
                                          Member<T>("fastToast", &T::m_fastToast)};
    SugorokuPageFields<T>(fields);
    engine::ComponentRegistry::Register<T>("SugorokuStageSelect", std::move(fields));
    // One handler serves both shift buttons, because the number in the template is the step: -1
    // goes back a stage, 1 goes forward, and the selection wraps at both ends.
    AllowWithNumber<T>("Sugoroku.StageSelect.OnShiftButton", [](T& c, int shift) { c.OnShiftButton(shift); });
    Allow<T>("Sugoroku.StageSelect.OnSorieButton", [](T& c) { c.OnSorieButton(); });
    Allow<T>("Sugoroku.StageSelect.OnEnemyButton", [](T& c) { c.OnEnemyButton(); });
    Allow<T>("Sugoroku.StageSelect.Close", [](T& c) { c.Close(); });
  }
  {
    using T = SugorokuUnitList;
    std::vector<engine::FieldSpec> fields{Member<T>("scrollView", &T::m_scrollView)};
    SugorokuPageFields<T>(fields);
    engine::ComponentRegistry::Register<T>("SugorokuUnitList", std::move(fields));
    Allow<T>("Sugoroku.UnitList.Close", [](T& c) { c.Close(); });
  }
  {
    // The buttons are written as two lists of one length, in item type order.
    using T = SugorokuItemSelectView;
    using F = engine::FieldsOf<T>;
    // Each entry of m_itemButtonList pairs a focus image with a text, but the template delivers
    // them as separate lists. Either setter can create the entries, so the result does not depend
    // on which list is applied first. With six of each, the first setter makes six half-filled
    // entries and the second completes them.
    std::vector<engine::FieldSpec> fields{
        F::List<engine::Ref<engine::GameObject>>("focusImages",
                                                 [](T& c, std::vector<engine::Ref<engine::GameObject>> v) {
                                                   // Grows only. An unconditional resize to a shorter
                                                   // list would cut off entries that the other setter
                                                   // had already filled.
                                                   if (c.m_itemButtonList.size() < v.size())
                                                     c.m_itemButtonList.resize(v.size());
                                                   // The position in the list is the link: image i and
                                                   // text i end up in the same entry, so the template
                                                   // has to write both lists in the same order.
                                                   for (std::size_t i = 0; i < v.size(); ++i)
                                                     c.m_itemButtonList[i].focusImage = v[i];
                                                 }),
        F::List<engine::Ref<engine::Text>>("possTexts", [](T& c, std::vector<engine::Ref<engine::Text>> v) {
          // The same grow-only rule as for the images. If this list is the shorter one, the
          // entries past its end keep their image and get no text from here.
          if (c.m_itemButtonList.size() < v.size()) c.m_itemButtonList.resize(v.size());
          for (std::size_t i = 0; i < v.size(); ++i) c.m_itemButtonList[i].possText = v[i];
        })};
    SugorokuPageFields<T>(fields);
    engine::ComponentRegistry::Register<T>("SugorokuItemSelectView", std::move(fields));
    // The number is not the zero-based position in m_itemButtonList. Passing 1 selects an item
    // other than the one at position 1, so template numbers and list positions must not be mixed
    // up.
    AllowWithNumber<T>("Sugoroku.ItemSelect.OnItemButton", [](T& c, int num) { c.OnItemButton(num); });
    Allow<T>("Sugoroku.ItemSelect.Close", [](T& c) { c.Close(); });
  }
  {
    using T = SugorokuCellDescContent;
    // One row of the cell description page, which holds its hidden row template in
    // "contentOrigin". Being a row, it has no header field.
    engine::ComponentRegistry::Register<T>("SugorokuCellDescContent",
                                           {Member<T>("image", &T::m_image), Member<T>("text", &T::m_text)});
  }
  {
    using T = SugorokuCellDesc;
    std::vector<engine::FieldSpec> fields{Member<T>("scroll", &T::m_scroll),
                                          Member<T>("contentOrigin", &T::m_contentOrigin)};
    SugorokuPageFields<T>(fields);
    engine::ComponentRegistry::Register<T>("SugorokuCellDesc", std::move(fields));
    Allow<T>("Sugoroku.CellDesc.Close", [](T& c) { c.Close(); });
  }
  {
    using T = SugorokuCellClickDetail;
    // "image" and "text" are reused by several types. That does not clash, because each list of
    // specs is registered for its own type.
    std::vector<engine::FieldSpec> fields{Member<T>("image", &T::m_image), Member<T>("text", &T::m_text)};
    SugorokuPageFields<T>(fields);
    engine::ComponentRegistry::Register<T>("SugorokuCellClickDetail", std::move(fields));
    Allow<T>("Sugoroku.CellClickDetail.Close", [](T& c) { c.Close(); });
  }
  {
    using T = SugorokuCellSummary;
    std::vector<engine::FieldSpec> fields{Member<T>("image", &T::m_image), Member<T>("titleText", &T::m_titleText),
                                          Member<T>("text", &T::m_text)};
    SugorokuPageFields<T>(fields);
    engine::ComponentRegistry::Register<T>("SugorokuCellSummary", std::move(fields));
    Allow<T>("Sugoroku.CellSummary.Close", [](T& c) { c.Close(); });
  }
  {
    using T = SugorokuCellSummaryItem;
    // Takes the same three fields as SugorokuCellSummary plus a scroll list and an icon size. The
    // types are registered separately, so a new common field has to be added to both lists.
    std::vector<engine::FieldSpec> fields{Member<T>("image", &T::m_image), Member<T>("titleText", &T::m_titleText),
                                          Member<T>("text", &T::m_text), Member<T>("scroll", &T::m_scroll),
                                          Member<T>("iconSize", &T::m_iconSize)};
    SugorokuPageFields<T>(fields);
    engine::ComponentRegistry::Register<T>("SugorokuCellSummaryItem", std::move(fields));
    Allow<T>("Sugoroku.CellSummaryItem.Close", [](T& c) { c.Close(); });
  }
  {
    using T = SugorokuDeckViewController;
    using F = engine::FieldsOf<T>;
    // The "bom" fields are flat names in the template but live in the nested struct m_bom. A C++
    // member pointer cannot point at a member of a member, so these need lambdas where the plain
    // fields below use Member.
    std::vector<engine::FieldSpec> fields{
        F::List<engine::Ref<DeckUnitSlot>>("slots",
                                           [](T& c, std::vector<engine::Ref<DeckUnitSlot>> v) { c.m_slots = std::move(v); }),
        F::Value<engine::Ref<cIconBase>>("bomIcon", [](T& c, engine::Ref<cIconBase> v) { c.m_bom.Icon = v; }),
        F::Value<engine::Ref<engine::GameObject>>("bomEmpty",
                                                  [](T& c, engine::Ref<engine::GameObject> v) { c.m_bom.Empty = v; }),
        F::Value<engine::Ref<ExSkillChangeButton>>(
            "bomSkillChangeButton", [](T& c, engine::Ref<ExSkillChangeButton> v) { c.m_bom.SkillChangeButton = v; }),
        F::Value<engine::Ref<AutoSkillToggleButton>>(
            "bomAutoSkillToggleButton",
            [](T& c, engine::Ref<AutoSkillToggleButton> v) { c.m_bom.AutoSkillToggleButton = v; }),
        Member<T>("lockedSlot", &T::m_lockedSlot),
        Member<T>("toast", &T::m_toast),
        Member<T>("characterLayerOffset", &T::m_characterLayerOffset),
        Member<T>("onButton", &T::m_onButton),
        Member<T>("offButton", &T::m_offButton)};
    // The deck editor is hosted by the sortie window and not opened as a page, so the shared page
    // field is left out.
    engine::ComponentRegistry::Register<T>("SugorokuDeckViewController", std::move(fields));
    Allow<T>("Sugoroku.Deck.OnResetButton", [](T& c) { c.OnResetButton(); });
    Allow<T>("Sugoroku.Deck.OnBundleButton", [](T& c) { c.OnBundleButton(); });
    Allow<T>("Sugoroku.Deck.OnAutoSelectButton", [](T& c) { c.OnAutoSelectButton(); });
    Allow<T>("Sugoroku.Deck.OnBomSelect", [](T& c) { c.OnBomSelect(); });
    Allow<T>("Sugoroku.Deck.OnBomStaticBuffButton", [](T& c) { c.OnBomStaticBuffButton(); });
    Allow<T>("Sugoroku.Deck.OnLockedSlotIcon", [](T& c) { c.OnLockedSlotIcon(); });
  }
  {
    using T = cQuestSortieSugoroku;
    // "deckView" is where the window receives its deck editor; the sortie template puts a
    // SugorokuDeckViewController there.
    engine::ComponentRegistry::Register<T>("cQuestSortieSugoroku", {Member<T>("deckView", &T::m_deckView)});
    // OnSortieButton takes a flag that a plain button press cannot supply, so the handler fixes it
    // to false.
    Allow<T>("Quest.SortieSugoroku.OnSortieButton", [](T& c) { c.OnSortieButton(false); });
  }
}
