/*
 * Ties the names used in UI templates to the C++ components of the bingo screens. For each
 * component type, Register lists the serialized fields and the members they fill, and Allow names
 * the events a template may raise together with the handler each one runs. The values bound here
 * are mostly references to other objects; campaign data such as cells, lines and rewards reaches
 * the views later through their Setup methods. Field and event names are lookup keys, so a rename
 * has to be made on both sides.
 */
#include "engine/assets/ComponentRegistry.h"
#include "events/bingo/BingoPage.h"
#include "foundation/core/ManualEffectiveComponent.h"
#include "foundation/screen/CanvasOrderController.h"
#include "foundation/widgets/toast/ToastObject.h"
#include "foundation/widgets/views/UseCountSliderView.h"
#include "ui/icons/cells/cIconBase.h"
#include "ui/pages/TemplateRegistration.h"
#include "ui/widgets/standing/StandingPicture.h"
#include "ui/widgets/views/ItemInformationView.h"

namespace {

using template_registration::Allow;
using template_registration::Member;
using template_registration::Members;

// Small shared widgets the bingo and bonus-pass templates use; registered once by whoever needs them first.
void RegisterBingoSharedWidgets() {
  // The Find check keeps a widget from being registered a second time when another feature has
  // already done it. The two Allow calls sit inside the same check, so they too run only with the
  // first registration.
  if (engine::ComponentRegistry::Find("UseCountSliderView") == nullptr) {
    using T = UseCountSliderView;
    engine::ComponentRegistry::Register<T>("UseCountSliderView",
                                           {Member<T>("slider", &T::m_slider), Member<T>("useCountText", &T::m_useCountText),
                                            Member<T>("usableCountText", &T::m_usableCountText)});
    Allow<T>("UseCountSlider.OnPlusClick", [](T& c) { c.OnPlusClick(); });
    Allow<T>("UseCountSlider.OnMinusClick", [](T& c) { c.OnMinusClick(); });
  }
  if (engine::ComponentRegistry::Find("ItemInformationView") == nullptr) {
    using T = ItemInformationView;
    engine::ComponentRegistry::Register<T>(
        "ItemInformationView",
        {Member<T>("icon", &T::m_icon), Member<T>("nameText", &T::m_nameText), Member<T>("contentText", &T::m_contentText)});
  }
  if (engine::ComponentRegistry::Find("ManualEffectiveComponent") == nullptr) {
    using T = ManualEffectiveComponent;
    using F = engine::FieldsOf<T>;
    // The two lists do not map to plain members: each setter writes into the activeObjects of a
    // different target group, and replaces the whole list rather than adding to it.
    engine::ComponentRegistry::Register<T>(
        "ManualEffectiveComponent",
        {F::List<engine::Ref<engine::GameObject>>(
             "activeObjects",
             [](T& c, std::vector<engine::Ref<engine::GameObject>> v) { c.m_targets.activeObjects = std::move(v); }),
         F::List<engine::Ref<engine::GameObject>>(
             "invertActiveObjects",
             [](T& c, std::vector<engine::Ref<engine::GameObject>> v) { c.m_invertTargets.activeObjects = std::move(v); })});
  }
}

}  // namespace

// Unlike the shared widgets, the bingo types below are registered without a Find check, so every
// call registers them again.
void RegisterBingoTemplateTypes() {
  RegisterBingoSharedWidgets();
  {
    using T = BingoCostButton;
    engine::ComponentRegistry::Register<T>(
        "BingoCostButton", {Member<T>("button", &T::m_button), Member<T>("possessionCostText", &T::m_possessionCostText),
                            Member<T>("costText", &T::m_costText)});
  }
  {
    using T = BingoCampaignInformation;
    // dateTextFormat is a pattern with a "{0:...}" placeholder, which
    // BingoCampaignInformation::FormatDate replaces with the end date.
    engine::ComponentRegistry::Register<T>("BingoCampaignInformation",
                                           {Member<T>("logoImage", &T::m_logoImage), Member<T>("dateText", &T::m_dateText),
                                            Member<T>("dateTextFormat", &T::m_dateTextFormat)});
  }
  {
    // The four looks are three lists of the same length, by position.
    using T = BingoCellView;
    using F = engine::FieldsOf<T>;
    // Returns entry i and grows the vector when needed, so the three lists can arrive in any
    // order. If the types come first with four values, i = 0 to 3 grows the vector to four
    // entries; the groups and numbers then fill the same four. An entry beyond the end of a
    // shorter list keeps its default for that field. The setters capture this helper by value
    // because they outlive the block.
    auto at = [](T& c, std::size_t i) -> T::Appearance& {
      if (c.m_appearances.size() <= i) c.m_appearances.resize(i + 1);
      return c.m_appearances[i];
    };
    engine::ComponentRegistry::Register<T>(
        "BingoCellView",
        {Member<T>("cellOpenEffectAnimator", &T::m_cellOpenEffectAnimator),
         F::List<int>("appearanceTypes",
                      [at](T& c, std::vector<int> v) {
                        for (std::size_t i = 0; i < v.size(); ++i) at(c, i).Type = static_cast<T::AppearanceType>(v[i]);
                      }),
         F::List<engine::Ref<engine::CanvasGroup>>("appearanceGroups",
                                                   [at](T& c, std::vector<engine::Ref<engine::CanvasGroup>> v) {
                                                     for (std::size_t i = 0; i < v.size(); ++i) at(c, i).CanvasGroup = v[i];
                                                   }),
         F::List<engine::Ref<engine::Text>>("appearanceNumbers", [at](T& c, std::vector<engine::Ref<engine::Text>> v) {
           for (std::size_t i = 0; i < v.size(); ++i) at(c, i).NumberText = v[i];
         })});
    Allow<T>("Bingo.Cell.OnClickSelectable", [](T& c) { c.OnClickSelectable(); });
    // BingoCellView::PlayOpenAsync only plays the effect and leaves the cell's look alone. This
    // event makes the cell look open, so its place in the animation decides when the change is
    // seen.
    Allow<T>("Bingo.Cell.OnOpen", [](T& c) { c.OnOpen(); });
  }
  {
    using T = BingoRewardIcon;
    // rewardReceiveSeName is the sound for tapping a reward that can be received; the sound for
    // opening the reward list is a constant of the class instead.
    engine::ComponentRegistry::Register<T>("BingoRewardIcon",
                                           {Member<T>("icon", &T::m_icon), Member<T>("itemCountText", &T::m_itemCountText),
                                            Member<T>("rewardReceivedRoot", &T::m_rewardReceivedRoot),
                                            Member<T>("rewardReceiveSeName", &T::m_rewardReceiveSeName),
                                            Member<T>("rewardReceiveEffect", &T::m_rewardReceiveEffect)});
  }
  {
    using T = BingoLineView;
    using F = engine::FieldsOf<T>;
    // lineType arrives as an int and is cast to the enum. BingoSheetView::GetLineView finds a view
    // by the pair of lineType and lineIndex, so each of the 14 lines needs a view with its own
    // pair, diagonals included.
    engine::ComponentRegistry::Register<T>(
        "BingoLineView",
        {F::template Value<int>("lineType", [](T& c, int v) { c.m_lineType = static_cast<eBingoLineType>(v); }),
         Member<T>("lineIndex", &T::m_lineIndex), Member<T>("rewardIcon", &T::m_rewardIcon),
         Member<T>("lineSuccessImage", &T::m_lineSuccessImage),
         Member<T>("lineSuccessEffectAnimator", &T::m_lineSuccessEffectAnimator)});
    // PlaySuccessAsync turns on the success image but not the reward's receivable state; this
    // handler sets that from the line's IsSuccess.
    Allow<T>("Bingo.Line.OnSetReceivePossible", [](T& c) { c.OnSetReceivePossible(); });
  }
  {
    using T = BingoCompleteReward;
    engine::ComponentRegistry::Register<T>("BingoCompleteReward",
                                           {Member<T>("completeRewardIcon", &T::m_completeRewardIcon)});
  }
  {
    using T = BingoSheetView;
    // The line views are listed one by one, but for the cells just their root is bound:
    // BingoSheetView::Setup collects the cell views beneath it, and their order there decides
    // which cell each one shows.
    engine::ComponentRegistry::Register<T>(
        "BingoSheetView",
        {Members<T>("lineViews", &T::m_lineViews), Member<T>("cellRoot", &T::m_cellRoot),
         Member<T>("bingoCompleteEndEffectObject", &T::m_bingoCompleteEndEffectObject),
         Member<T>("bingoCompleteEffectAnimator", &T::m_bingoCompleteEffectAnimator),
         Member<T>("bingoNumAnnounceEffectAnimator", &T::m_bingoNumAnnounceEffectAnimator),
         Member<T>("announceNumberText", &T::m_announceNumberText), Member<T>("duplicationRoot", &T::m_duplicationRoot)});
    // This handler needs the complete reward that PlayCompleteAsync stores before it starts the
    // effect; without one it does nothing.
    Allow<T>("Bingo.Sheet.OnSetReceivePossible", [](T& c) { c.OnSetReceivePossible(); });
  }
  {
    using T = BingoPage;
    engine::ComponentRegistry::Register<T>(
        "BingoPage", {Member<T>("canvasOrderController", &T::m_canvasOrderController), Member<T>("bg", &T::m_Bg),
                      Member<T>("standingPicture", &T::m_standingPicture), Member<T>("fastToast", &T::m_fastToast),
                      Member<T>("sheetView", &T::m_sheetView), Member<T>("campaignInformation", &T::m_campaignInformation),
                      Member<T>("numSelectButton", &T::m_numSelectButton),
                      Member<T>("numCancelButton", &T::m_numCancelButton), Member<T>("lotteryButton", &T::m_lotteryButton),
                      Member<T>("completeReward", &T::m_completeReward), Member<T>("selectCellSe", &T::m_selectCellSe)});
    Allow<T>("Bingo.Page.OnLottelyButton", [](T& c) { c.OnLottelyButton(); });
    Allow<T>("Bingo.Page.OnNumSelectButton", [](T& c) { c.OnNumSelectButton(); });
    Allow<T>("Bingo.Page.OnNumCancelButton", [](T& c) { c.OnNumCancelButton(); });
  }
  {
    using T = BingoLotteryConfirmWindow;
    engine::ComponentRegistry::Register<T>(
        "BingoLotteryConfirmWindow",
        {Member<T>("canvasOrder", &T::m_canvasOrder), Member<T>("itemView", &T::m_itemView),
         Member<T>("useCountSlider", &T::m_useCountSlider), Member<T>("beforeText", &T::m_beforeText),
         Member<T>("afterText", &T::m_afterText), Member<T>("maxUseCount", &T::m_maxUseCount)});
    Allow<T>("Bingo.LotteryConfirm.OnDecisionButton", [](T& c) { c.OnDecisionButton(); });
    // The close event calls Close() directly, whereas the decision event goes through a handler of
    // its own.
    Allow<T>("Bingo.LotteryConfirm.OnCloseButton", [](T& c) { c.Close(); });
  }
  {
    using T = BingoNumSelectWindow;
    engine::ComponentRegistry::Register<T>(
        "BingoNumSelectWindow",
        {Member<T>("canvasOrder", &T::m_canvasOrder), Member<T>("numOpenMessage", &T::m_numOpenMessage),
         Member<T>("beforeDuplicationPointText", &T::m_beforeDuplicationPointText),
         Member<T>("afterDuplicationPointText", &T::m_afterDuplicationPointText)});
    Allow<T>("Bingo.NumSelect.OnDecisionButton", [](T& c) { c.OnDecisionButton(); });
    Allow<T>("Bingo.NumSelect.OnCloseButton", [](T& c) { c.Close(); });
  }
}
