/*
 * Builds the game's ready-made message dialogs: each Open function picks a message, button labels
 * and actions and passes them to a shared base function. The base waits for the popup to load,
 * sets up its buttons and then calls OpenOrHand, which gives the popup to a callback or, without
 * one, opens it as a page. Plain caller actions go through Wrap, which runs them and then closes
 * the popup. The follow and unfollow dialogs instead pass actions that close only after the server
 * call's callback. Self and Top are ready-made callbacks for dialogs that open their own page.
 */
#include "ui/dialogs/WindowMessagePopupManager.h"

#include "engine/core/Debug.h"
#include "engine/core/RectTransform.h"
#include "engine/text/Markup.h"
#include "masterdata/messages/cMessageExpand.h"
#include "ui/pages/WindowPageManager.h"

namespace {

using Adjunct = WindowPageManager::Adjunct;
using ParentType = WindowPageManager::ParentType;

// Takes only the message body, which is what button labels need; a title in the same entry is
// dropped. Msg below keeps the whole entry for the dialog's content.
std::string Text(eMessage key) { return cMessageExpand::GetMessage(key).message(); }
MessageData Msg(eMessage key, cMessageExpand::Args args = {}) { return cMessageExpand::GetMessage(key, std::move(args)); }

// The caller's plain callback first, then the close.
WindowMessagePopup::ButtonAction Wrap(std::function<void()> action) {
  // The result is never empty, even for a null action: the button then just closes the popup. That
  // matters because Press ignores an empty action, which would leave the popup open. The action
  // runs before the close, so it still finds the popup open.
  return [action](WindowMessagePopup::Continuation close) {
    if (action) action();
    close();
  };
}

// A callback takes over completely: it has to open the page itself, since nothing is opened here
// after it returns.
void OpenOrHand(const engine::Ref<WindowMessagePopup>& popup, const WindowMessagePopup::Callback& callback) {
  if (callback) {
    callback(popup);
  } else if (auto manager = WindowPageManager::Instance()) {
    // This goes straight to the page manager and not through WindowMessagePopup::OpenPage, so
    // BGFilter is not switched off here and a missing cancel action is not filled in. Dialogs that
    // need either one pass Self(Adjunct::PanelBack).
    manager->OpenPage(engine::Ref<WindowPage>(popup), Adjunct::PanelBack, ParentType::Main, false);
  }
}

// An unknown skin is logged and gives an empty name, so the dialog still opens, with a gap in its
// text.
std::string SkinName(int unitId, int skinId) {
  auto name = UiNeighbourServices::SkinName()(unitId, skinId);
  if (!name) {
    engine::Debug::LogError("no skin " + std::to_string(skinId) + " for unit " + std::to_string(unitId));
    return "";
  }
  return *name;
}

void Resize(engine::Transform* root, const char* path, float width, float height) {
  engine::Transform* t = root->Find(path);
  // dynamic_cast on a null pointer gives null, so this one test covers both a path that is not in
  // the template and an object that is not a RectTransform. In either case the size stays as it
  // was.
  if (auto* rect = dynamic_cast<engine::RectTransform*>(t)) rect->SetSizeDelta({width, height});
}

}  // namespace

// Makes a callback that fits the window to a short text and opens it under TopPopup, not Main. The
// sizes are set before OpenPage, so the page opens with its final layout. The message area is 700
// wide in a 660 window, and both are 238 high.
WindowMessagePopupManager::Callback WindowMessagePopupManager::Top() {
  return [](engine::Ref<WindowMessagePopup> popup) {
    Resize(popup->transform(), "Window", 660.f, 238.f);
    Resize(popup->transform(), "Window/Message", 700.f, 238.f);
    popup->OpenPage(Adjunct::PanelBack, ParentType::TopPopup, false);
  };
}

// Makes a callback that opens the popup through its own OpenPage. With PanelBack this switches
// BGFilter off and supplies a closing cancel action if none is set; other adjuncts get neither.
WindowMessagePopupManager::Callback WindowMessagePopupManager::Self(Adjunct adjunct,
                                                                    std::function<void(WindowMessagePopup&)> extra) {
  return [adjunct, extra](engine::Ref<WindowMessagePopup> popup) {
    // The extra step comes before the page opens, so what it sets is in force from the start. An
    // empty extra is skipped.
    if (extra) extra(*popup);
    popup->OpenPage(adjunct, ParentType::Main, false);
  };
}

WindowMessagePopupManager::Handle WindowMessagePopupManager::BaseYesNoWindow(int orderInLayer,
                                                                             const MessageData& contentTitle,
                                                                             const std::string& yesText,
                                                                             const std::string& noText, Action decideAction,
                                                                             Action cancelAction, Callback callback) {
  // The lambda captures by value because the popup may be ready only after this function has
  // returned and its reference parameters are gone.
  return WindowMessagePopup::Open(orderInLayer, contentTitle, [=](engine::Ref<WindowMessagePopup> popup) {
    // Both actions are wrapped, so Yes and No close the popup even when the caller passes null.
    // The buttons are set before OpenOrHand so that a callback receives a complete popup and may
    // still change it.
    popup->SetupYesNoButton(yesText, noText, Wrap(decideAction), Wrap(cancelAction));
    OpenOrHand(popup, callback);
  });
}

WindowMessagePopupManager::Handle WindowMessagePopupManager::BaseYesNoCenterWindow(
    int orderInLayer, const MessageData& contentTitle, const std::string& yesText, const std::string& noText,
    const std::string& centerText, Action decideAction, Action centerAction, Action cancelAction, Callback callback,
    int cancelSe) {
  return WindowMessagePopup::Open(orderInLayer, contentTitle, [=](engine::Ref<WindowMessagePopup> popup) {
    // The order changes here: this function takes decide, center, cancel, while
    // SetupYesNoCenterButton takes decide, cancel, center. The actions have the same type, so the
    // compiler would not notice a swap.
    popup->SetupYesNoCenterButton(yesText, noText, centerText, Wrap(decideAction), Wrap(cancelAction), Wrap(centerAction),
                                  cancelSe);
    OpenOrHand(popup, callback);
  });
}

// Sets no cancel action, so what Back does depends on how the page is opened. With
// Self(Adjunct::PanelBack) it closes the popup without running decideAction; with a null callback
// no cancel action is added here and Back leaves the popup open.
WindowMessagePopupManager::Handle WindowMessagePopupManager::BaseOkWindow(int orderInLayer, const MessageData& contentTitle,
                                                                          const std::string& okText, Action decideAction,
                                                                          Callback callback, const std::string& prefabPath) {
  // prefabPath selects another template for the same dialog, which must still be a
  // WindowMessagePopup with an OK button for the label and action to have any effect.
  return WindowMessagePopup::Open(orderInLayer, prefabPath, contentTitle, [=](engine::Ref<WindowMessagePopup> popup) {
    popup->SetupOkButton(okText, Wrap(decideAction));
    OpenOrHand(popup, callback);
  });
}

// The counterpart of BaseOkWindow for dialogs that can only be dismissed. The action goes into the
// cancel slot, so the button and Back do the same thing.
WindowMessagePopupManager::Handle WindowMessagePopupManager::BaseNoWindow(int orderInLayer, const MessageData& contentTitle,
                                                                          const std::string& noText, Action cancelAction,
                                                                          Callback callback, const std::string& prefabPath) {
  return WindowMessagePopup::Open(orderInLayer, prefabPath, contentTitle, [=](engine::Ref<WindowMessagePopup> popup) {
    popup->SetupNoButton(noText, Wrap(cancelAction));
    OpenOrHand(popup, callback);
  });
}

// For callers that bring their own message: only the OK label is fixed here, and the template can
// still be chosen through prefabPath.
WindowMessagePopupManager::Handle WindowMessagePopupManager::OpenSimpleOK(int orderInLayer, const MessageData& contentText,
                                                                          Action decideAction, Callback callback,
                                                                          const std::string& prefabPath) {
  return BaseOkWindow(orderInLayer, contentText, Text(eMessage::COMMON_BUTTON_OK), std::move(decideAction),
                      std::move(callback), prefabPath);
}

WindowMessagePopupManager::Handle WindowMessagePopupManager::OpenFollowingPopup(int orderInLayer, Action decideAction,
                                                                                Action, Callback callback) {
  return BaseOkWindow(orderInLayer, Msg(eMessage::FOLLOW_TEXT_2), Text(eMessage::COMMON_BUTTON_OK), std::move(decideAction),
                      std::move(callback));
}

// OpenFollowPopup also uses this when the follow list is full, and passes its own cancel action as
// decideAction.
WindowMessagePopupManager::Handle WindowMessagePopupManager::OpenLimitUserFollowSlot(int orderInLayer, Action decideAction,
                                                                                     Callback callback) {
  return BaseOkWindow(orderInLayer, Msg(eMessage::FOLLOW_WINDOW_MY_MAX), Text(eMessage::COMMON_BUTTON_OK),
                      std::move(decideAction), std::move(callback));
}

// The single button is labeled as a close button but is set up as OK, so a press runs decideAction
// before the popup closes.
WindowMessagePopupManager::Handle WindowMessagePopupManager::OpenNotPossUnit(int orderInLayer, Action decideAction,
                                                                             Callback callback) {
  return BaseOkWindow(orderInLayer, Msg(eMessage::COMMON_NOT_POSS_UNIT), Text(eMessage::COMMON_CLOSE),
                      std::move(decideAction), std::move(callback));
}

WindowMessagePopupManager::Handle WindowMessagePopupManager::OpenNotEnoughItem(int orderInLayer, const std::string& itemName,
                                                                               Action decideAction, Callback callback) {
  // itemName fills the placeholder in the message, so it has to be the display name and not an id.
  return BaseOkWindow(orderInLayer, Msg(eMessage::GACHA_SHORTAGE, {itemName}), Text(eMessage::COMMON_CLOSE),
                      std::move(decideAction), std::move(callback));
}

WindowMessagePopupManager::Handle WindowMessagePopupManager::OpenSoundWarning(int orderInLayer, Action decideAction,
                                                                              Callback callback) {
  return BaseOkWindow(orderInLayer, Msg(eMessage::SOUND_WARNING_TEXT), Text(eMessage::COMMON_BUTTON_OK),
                      std::move(decideAction), std::move(callback));
}

WindowMessagePopupManager::Handle WindowMessagePopupManager::OpenItemMaxWarning(int orderInLayer, Action decideAction,
                                                                                Callback callback) {
  return BaseOkWindow(orderInLayer, Msg(eMessage::MAX_ITEM_MESSAGE), Text(eMessage::COMMON_BUTTON_OK),
                      std::move(decideAction), std::move(callback));
}

// Shows exactly the same dialog as OpenItemMaxWarning, so a change to that message or label shows
// up here too.
WindowMessagePopupManager::Handle WindowMessagePopupManager::OpenItemMaxRewardWarning(int orderInLayer, Action decideAction,
                                                                                      Callback callback) {
  return OpenItemMaxWarning(orderInLayer, std::move(decideAction), std::move(callback));
}

WindowMessagePopupManager::Handle WindowMessagePopupManager::OpenUniqueWeaponReinforceOverRate(int orderInLayer,
                                                                                               Action decideAction,
                                                                                               Callback callback) {
  return BaseOkWindow(orderInLayer, Msg(eMessage::UNIQUE_WEAPON_REINFORCE_OVER_RATE), Text(eMessage::COMMON_BUTTON_OK),
                      std::move(decideAction), std::move(callback));
}

WindowMessagePopupManager::Handle WindowMessagePopupManager::OpenSugorokuNothingPopup(int orderInLayer,
                                                                                      Action decideAction) {
  // Self supplies the cancel action, so Back closes this popup but decideAction runs only when OK
  // is pressed. Work that must happen on every close does not belong in decideAction.
  return BaseOkWindow(orderInLayer, Msg(eMessage::SUGOROKU_NOTHING_POPUP), Text(eMessage::COMMON_BUTTON_OK),
                      std::move(decideAction), Self(Adjunct::PanelBack));
}

WindowMessagePopupManager::Handle WindowMessagePopupManager::OpenBattleLogUnshared(int orderInLayer) {
  // The null action becomes a plain close through Wrap, and Self does the same for Back, so this
  // dialog only informs and reports nothing to the caller.
  return BaseOkWindow(orderInLayer, Msg(eMessage::STOP_SHARE_BATTLE_LOG), Text(eMessage::COMMON_CLOSE), nullptr,
                      Self(Adjunct::PanelBack));
}

WindowMessagePopupManager::Handle WindowMessagePopupManager::OpenResultBattleLogShared(int orderInLayer, Action onClose) {
  // onClose is handed to AddStartCloseFunction and not used as the OK action, because Back can
  // close this popup too and would bypass an OK action. It is registered before the page opens.
  return BaseOkWindow(orderInLayer, Msg(eMessage::BATTLE_LOG_SHARED_POPUP), Text(eMessage::COMMON_BUTTON_CONFIRM), nullptr,
                      Self(Adjunct::PanelBack, [onClose](WindowMessagePopup& p) { p.AddStartCloseFunction(onClose); }));
}

WindowMessagePopupManager::Handle WindowMessagePopupManager::OpenStoryPlay(const std::string& storyTitle,
                                                                           bool isNextPlayMode, int orderInLayer,
                                                                           Action decideAction, Action cancelAction,
                                                                           Callback callback) {
  // The flag only changes the question. Both messages receive the story title, and the labels and
  // actions are the same, so the caller has to tell the two cases apart in its own decideAction.
  const eMessage key = isNextPlayMode ? eMessage::STORY_NEXT_PLAY : eMessage::STORY_PLAY;
  return BaseYesNoWindow(orderInLayer, Msg(key, {storyTitle}), Text(eMessage::COMMON_PLAY), Text(eMessage::COMMON_CANCEL1),
                         std::move(decideAction), std::move(cancelAction), std::move(callback));
}

// needLevel is only shown in the text and nothing is compared here, so the caller decides
// beforehand that the level is too low. Going to the level-up screen is also left to decideAction.
WindowMessagePopupManager::Handle WindowMessagePopupManager::OpenStoryLockedLevel(int needLevel, int orderInLayer,
                                                                                  Action decideAction, Action cancelAction,
                                                                                  Callback callback) {
  return BaseYesNoWindow(orderInLayer, Msg(eMessage::STORY_MOVE_LEVEL_UP, {needLevel}),
                         Text(eMessage::UNIT_AUTO_SELECT_REINFORCE_TITLE), Text(eMessage::COMMON_CANCEL1),
                         std::move(decideAction), std::move(cancelAction), std::move(callback));
}

WindowMessagePopupManager::Handle WindowMessagePopupManager::OpenStoryNotPossItem(const std::string& itemNameText,
                                                                                  int orderInLayer, Action decideAction,
                                                                                  Action cancelAction, Callback callback) {
  // The Yes button is labeled as a move to the shop, but the dialog only runs decideAction and
  // closes. The caller's action has to do the move.
  return BaseYesNoWindow(orderInLayer, Msg(eMessage::STORY_NOT_POSS_STORY_MOVE_SHOP, {itemNameText}),
                         Text(eMessage::COMMON_MOVE_SHOP), Text(eMessage::COMMON_CANCEL1), std::move(decideAction),
                         std::move(cancelAction), std::move(callback));
}

WindowMessagePopupManager::Handle WindowMessagePopupManager::OpenNextStoryEpisodePlay(int orderInLayer, Action decideAction,
                                                                                      Action cancelAction,
                                                                                      Callback callback) {
  return BaseYesNoWindow(orderInLayer, Msg(eMessage::STORY_CHECK_NEXT_PLAY), Text(eMessage::COMMON_PLAY),
                         Text(eMessage::COMMON_CANCEL1), std::move(decideAction), std::move(cancelAction),
                         std::move(callback));
}

WindowMessagePopupManager::Handle WindowMessagePopupManager::OpenNotEnoughWallet(int orderInLayer,
                                                                                 const std::string& itemName,
                                                                                 Action decideAction, Action cancelAction,
                                                                                 Callback callback) {
  // itemName is the currency that has run out. No balance is checked here, and starting the
  // purchase is up to decideAction.
  return BaseYesNoWindow(orderInLayer, Msg(eMessage::SHORTAGE_STONE, {itemName}), Text(eMessage::COMMON_PURCHASE),
                         Text(eMessage::COMMON_CANCEL1), std::move(decideAction), std::move(cancelAction),
                         std::move(callback));
}

WindowMessagePopupManager::Handle WindowMessagePopupManager::OpenSuspensionPopup(int orderInLayer, Action decideAction,
                                                                                 Action cancelAction) {
  // Self is fixed as the callback, so callers cannot adjust this popup before it opens. Back
  // counts as No and runs cancelAction.
  return BaseYesNoWindow(orderInLayer, Msg(eMessage::SUGOROKU_MENU_SUSPENSION_TEXT), Text(eMessage::COMMON_SUSPENSION),
                         Text(eMessage::COMMON_CANCEL1), std::move(decideAction), std::move(cancelAction),
                         Self(Adjunct::PanelBack));
}

WindowMessagePopupManager::Handle WindowMessagePopupManager::OpenGiveUpPopup(int orderInLayer, Action decideAction,
                                                                             Action cancelAction) {
  return BaseYesNoWindow(orderInLayer, Msg(eMessage::SUGOROKU_MENU_GIVE_UP_TEXT), Text(eMessage::COMMON_GIVE_UP),
                         Text(eMessage::COMMON_CANCEL1), std::move(decideAction), std::move(cancelAction),
                         Self(Adjunct::PanelBack));
}

WindowMessagePopupManager::Handle WindowMessagePopupManager::OpenRetireConfirmPopup(int orderInLayer, Action decideAction,
                                                                                    Action cancelAction,
                                                                                    const MessageData& contentText) {
  // The caller supplies the question, and only the labels are fixed.
  return BaseYesNoWindow(
      orderInLayer, contentText, Text(eMessage::COMMON_RETIRE), Text(eMessage::COMMON_CANCEL1), std::move(decideAction),
      std::move(cancelAction),
      Self(Adjunct::PanelBack, [](WindowMessagePopup& p) { p.SetPlayableTimeUpdateModeInUnscaledGameTime(); }));
}

WindowMessagePopupManager::Handle WindowMessagePopupManager::OpenBattleRetry(int orderInLayer, Action decideAction,
                                                                             Action cancelAction, Callback callback,
                                                                             std::optional<MessageData> message) {
  // A message from the caller replaces the standard retry question. The labels (yes and no) are
  // literals, so editing the message table does not change them.
  return BaseYesNoWindow(orderInLayer, message ? *message : Msg(eMessage::QUEST_RETRY), "はい", "いいえ",
                         std::move(decideAction), std::move(cancelAction), std::move(callback));
}

WindowMessagePopupManager::Handle WindowMessagePopupManager::OpenBattleLogShareOver(int orderInLayer, Action onDecide,
                                                                                    Action onCancel) {
  return BaseYesNoWindow(orderInLayer, Msg(eMessage::BATTLE_LOG_SHARE_OVER_CONFIRM), Text(eMessage::COMMON_DECISION_BUTTON),
                         Text(eMessage::COMMON_CANCEL1), std::move(onDecide), std::move(onCancel), Self(Adjunct::PanelBack));
}

WindowMessagePopupManager::Handle WindowMessagePopupManager::OpenBattleLogUnshareConfirm(int orderInLayer, Action onDecide,
                                                                                         Action onCancel) {
  return BaseYesNoWindow(orderInLayer, Msg(eMessage::BATTLE_LOG_UNSHARE_CONFIRM), Text(eMessage::COMMON_DECISION_BUTTON),
                         Text(eMessage::COMMON_CANCEL1), std::move(onDecide), std::move(onCancel), Self(Adjunct::PanelBack));
}

// The caller picks the question by key, so one dialog serves several outcomes. The key is looked
// up without arguments, so the message should have no placeholders.
WindowMessagePopupManager::Handle WindowMessagePopupManager::OpenResultBattleLogShareConfirm(int orderInLayer,
                                                                                             eMessage message,
                                                                                             Action onDecide,
                                                                                             Action onCancel) {
  // PanelBackNoTouch skips the PanelBack branch of OpenPage, so BGFilter stays as the template has
  // it. The closing default is not needed either, since the wrapped cancel action is already set.
  return BaseYesNoWindow(orderInLayer, Msg(message), Text(eMessage::COMMON_BUTTON_YES), Text(eMessage::COMMON_BUTTON_NO),
                         std::move(onDecide), std::move(onCancel), Self(Adjunct::PanelBackNoTouch));
}

WindowMessagePopupManager::Handle WindowMessagePopupManager::OpenReceiveOverItem(int orderInLayer, Action onDecide,
                                                                                 Action onCancel) {
  return BaseYesNoWindow(orderInLayer, Msg(eMessage::COMMON_REWARD_RECEIVE_OVER), Text(eMessage::COMMON_BUTTON_YES),
                         Text(eMessage::COMMON_BUTTON_NO), std::move(onDecide), std::move(onCancel),
                         Self(Adjunct::PanelBackNoTouch));
}

WindowMessagePopupManager::Handle WindowMessagePopupManager::OpenStoryPlayAndR18Move(int orderInLayer, Action decideAction,
                                                                                     Action centerAction,
                                                                                     Action cancelAction,
                                                                                     Callback callback) {
  // Yes plays the story and center makes the move. The base takes the center action before the
  // cancel action, while the labels go yes, no, center, so the two lists do not line up.
  return BaseYesNoCenterWindow(orderInLayer, Msg(eMessage::STORY_PLAY_MOVE_R18), Text(eMessage::COMMON_PLAY),
                               Text(eMessage::COMMON_CANCEL1), Text(eMessage::COMMON_MOVE_R18), std::move(decideAction),
                               std::move(centerAction), std::move(cancelAction), std::move(callback));
}

WindowMessagePopupManager::Handle WindowMessagePopupManager::AbortPurchaseDialogPopup(Action onDecide, Action onCancel) {
  // The canvas order is fixed at 3000, so the caller has no say in the stacking. The literal
  // labels read "discard purchase" for Yes and "keep purchase" for No, which makes onDecide the
  // destructive choice; Back runs onCancel and keeps the purchase.
  return BaseYesNoWindow(3000, Msg(eMessage::IN_APP_PURCHASING_PENDING_EXISTS_ALREADY), "購入破棄", "購入を残す",
                         std::move(onDecide), std::move(onCancel), [](engine::Ref<WindowMessagePopup> popup) {
                           if (auto manager = WindowPageManager::Instance()) {
                             manager->OpenPage(engine::Ref<WindowPage>(popup), Adjunct::PanelBack, ParentType::Main);
                           }
                         });
}

WindowMessagePopupManager::Handle WindowMessagePopupManager::OpenSkinMessagePopup(int unit_id, int skin_id, int orderInLayer,
                                                                                  Action decideAction) {
  // The null callback makes OpenOrHand open the page. The skin name is looked up at once, before
  // the popup starts to load.
  return BaseOkWindow(orderInLayer, Msg(eMessage::SHOP_SKIN_MESSAGE, {SkinName(unit_id, skin_id)}),
                      Text(eMessage::COMMON_BUTTON_OK), std::move(decideAction), nullptr);
}

WindowMessagePopupManager::Handle WindowMessagePopupManager::OpenStoryLockedQuest(int orderInLayer, int questId,
                                                                                  Action cancelAction, Callback callback) {
  auto name = UiNeighbourServices::QuestName()(questId);
  // A missing quest is logged and the dialog still opens with an empty name, so the player gets an
  // answer to the tap in any case.
  if (!name) engine::Debug::LogError("no quest " + std::to_string(questId) + " for the locked-quest dialog");
  // Only a cancel button is offered, because there is nothing to decide while the quest is not
  // cleared. cancelAction runs for the button and for Back.
  return BaseNoWindow(orderInLayer, Msg(eMessage::GROUP_STORY_NOT_CLEAR_QUEST, {name.value_or("")}),
                      Text(eMessage::COMMON_CANCEL_BUTTON), std::move(cancelAction), std::move(callback));
}

WindowMessagePopupManager::Handle WindowMessagePopupManager::OpenSugorokuItemUsePopup(int orderInLayer, int num, bool,
                                                                                      Action decideAction,
                                                                                      Action cancelAction) {
  // num is passed as a number and formatted into the question. Using the items is left to
  // decideAction.
  return BaseYesNoWindow(orderInLayer, Msg(eMessage::SUGOROKU_USE_ITEM_TEXT, {num}), Text(eMessage::COMMON_BUTTON_YES),
                         Text(eMessage::COMMON_BUTTON_NO), std::move(decideAction), std::move(cancelAction),
                         Self(Adjunct::PanelBack));
}

WindowMessagePopupManager::Handle WindowMessagePopupManager::OpenSugorokuItemCancelPopup(int orderInLayer,
                                                                                         Action decideAction,
                                                                                         Action cancelAction) {
  return BaseYesNoWindow(orderInLayer, Msg(eMessage::SUGOROKU_CANCEL_ITEM_TEXT), Text(eMessage::COMMON_BUTTON_YES),
                         Text(eMessage::COMMON_BUTTON_NO), std::move(decideAction), std::move(cancelAction),
                         Self(Adjunct::PanelBack));
}

WindowMessagePopupManager::Handle WindowMessagePopupManager::OpenSugorokuBattleCancelPopup(int orderInLayer,
                                                                                           Action decideAction,
                                                                                           Action cancelAction) {
  return BaseYesNoWindow(orderInLayer, Msg(eMessage::SUGOROKU_BATTLE_CANCEL_TEXT), Text(eMessage::COMMON_BUTTON_YES),
                         Text(eMessage::COMMON_BUTTON_NO), std::move(decideAction), std::move(cancelAction),
                         Self(Adjunct::PanelBack));
}

WindowMessagePopupManager::Handle WindowMessagePopupManager::OpenSugorokuResumePopup(int orderInLayer, Action decideAction,
                                                                                     Action cancelAction) {
  // No here means not restarting, so cancelAction carries a real decision and is more than a
  // dismissal. Back runs it as well.
  return BaseYesNoWindow(orderInLayer, Msg(eMessage::SUGOROKU_RESUME_CONFIRM), Text(eMessage::COMMON_RESTART),
                         Text(eMessage::COMMON_NOT_RESTART), std::move(decideAction), std::move(cancelAction),
                         Self(Adjunct::PanelBackNoTouch));
}

WindowMessagePopupManager::Handle WindowMessagePopupManager::OpenPopularVoteConfirmPopup(const MessageData& contentMessage,
                                                                                         int orderInLayer,
                                                                                         Action decideAction,
                                                                                         Action cancelAction) {
  // The content comes from the caller, who has to build the full question, including any name to
  // show in it.
  return BaseYesNoWindow(orderInLayer, contentMessage, Text(eMessage::COMMON_VOTE), Text(eMessage::COMMON_CANCEL1),
                         std::move(decideAction), std::move(cancelAction), Self(Adjunct::PanelBack));
}

WindowMessagePopupManager::Handle WindowMessagePopupManager::OpenSkinChangeCheckPopup(int unit_id, int skin_id,
                                                                                      int orderInLayer, Action decideAction,
                                                                                      Action canselAction) {
  // The labels are literal yes and no. With a null callback the page opens under Main, unlike the
  // two shop dialogs below, which use Top.
  return BaseYesNoWindow(orderInLayer, Msg(eMessage::SHOP_SKIN_CHANGE_CHECK, {SkinName(unit_id, skin_id)}), "はい", "いいえ",
                         std::move(decideAction), std::move(canselAction), nullptr);
}

WindowMessagePopupManager::Handle WindowMessagePopupManager::OpenSkinUnitCheckPopup(int orderInLayer, Action decideAction,
                                                                                    Action canselAction) {
  // The Yes label is a literal that reads "exchange". Top resizes the window for this text, so a
  // longer message may need other sizes there.
  return BaseYesNoWindow(orderInLayer, Msg(eMessage::SHOP_SKIN_UNIT_CHECK), "交換", "いいえ", std::move(decideAction),
                         std::move(canselAction), Top());
}

WindowMessagePopupManager::Handle WindowMessagePopupManager::OpenExSkillKeyUnitCheckPopup(int orderInLayer,
                                                                                          Action yesAction) {
  // The null cancel action is turned into a plain close by Wrap, so the caller hears only about
  // Yes.
  return BaseYesNoWindow(orderInLayer, Msg(eMessage::SHOP_EX_SKILL_KEY_UNIT_CHECK), "交換", "いいえ", std::move(yesAction),
                         nullptr, Top());
}

WindowMessagePopupManager::Handle WindowMessagePopupManager::OpenFollowPopup(const std::string& playerCode,
                                                                             const std::string& playerName, int orderInLayer,
                                                                             Action decideAction, Action cancelAction,
                                                                             Callback callback) {
  // Both counts are read once, when the dialog is requested, and the same values are shown in the
  // popup and tested on Yes. A change while the popup is open is not seen.
  const int followNum = UiNeighbourServices::FollowCount()();
  const int followMax = UiNeighbourServices::MaxFollow()();
  const std::string yesText = Text(eMessage::FOLLOW_TEXT_FOLLOW_ENTER);
  const std::string noText = Text(eMessage::COMMON_CANCEL1);
  // This action is not wrapped because it chooses its own moment to close. With 49 of 50 follows,
  // 49 < 50 sends the request; with 50 of 50 the test fails and the limit dialog opens instead.
  WindowMessagePopup::ButtonAction onYes = [=](WindowMessagePopup::Continuation close) {
    if (followNum < followMax) {
      // The popup stays open until the request's callback runs; only then does decideAction run,
      // followed by the close. Closing right after sending would take the dialog away before the
      // outcome is known.
      UiNeighbourServices::ServerAccessFollowFriend()(playerCode, [decideAction, close] {
        if (decideAction) decideAction();
        close();
      });
      return;
    }
    // The limit dialog is placed 50 above this one, for example 1050 over 1000, so it is not
    // hidden while this popup closes. Its OK runs cancelAction, since no follow took place, and
    // decideAction is not called.
    OpenLimitUserFollowSlot(orderInLayer + 50, cancelAction, nullptr);
    close();
  };
  return WindowFollowMessagePopup::Open(
      playerCode, orderInLayer, Msg(eMessage::FOLLOW_WINDOW_APPLIED_FOLLOW, {engine::text::EscapeMarkup(playerName)}),
      followNum, followMax, [=](engine::Ref<WindowFollowMessagePopup> popup) {
        popup->SetupYesNoButton(yesText, noText, onYes, Wrap(cancelAction));
        OpenOrHand(popup, callback);
      });
}

WindowMessagePopupManager::Handle WindowMessagePopupManager::OpenRemoveFollowPopup(const std::string& playerCode,
                                                                                   const std::string& playerName,
                                                                                   int orderInLayer, Action decideAction,
                                                                                   Action cancelAction, Callback callback) {
  return WindowMessagePopup::Open(
      orderInLayer, Msg(eMessage::FOLLOW_WINDOW_REMOVE_FOLLOW, {engine::text::EscapeMarkup(playerName)}),
      [=](engine::Ref<WindowMessagePopup> popup) {
        popup->SetupYesNoButton(
            Text(eMessage::COMMON_UNLOCK), Text(eMessage::COMMON_CANCEL1),
            [playerCode, decideAction](WindowMessagePopup::Continuation close) {
              // As with following, decideAction and the close wait for the server call's callback.
              // No count is tested first, since removing a follow cannot exceed the limit.
              UiNeighbourServices::ServerAccessUnFollowFriend()(playerCode, [decideAction, close] {
                if (decideAction) decideAction();
                close();
              });
            },
            Wrap(cancelAction));
        OpenOrHand(popup, callback);
      });
}

// Same flow as BaseYesNoWindow, but with the item popup, which also receives the icon and the
// owned and used amounts. The amounts are passed on unchecked, so the caller has to make sure that
// possNum covers useNum.
WindowMessagePopupManager::Handle WindowMessagePopupManager::OpenBaseItemSingleUsePopup(
    std::shared_ptr<const UiNeighbourServices::IconKey> iconData, int possNum, int useNum, int orderInLayer,
    const MessageData& contentText, const std::string& yesButtonText, const std::string& noButtonText, Action decideAction,
    Action cancelAction, Callback callback) {
  return WindowItemUsePopup::Open(
      std::move(iconData), possNum, useNum, orderInLayer, contentText, [=](engine::Ref<WindowItemUsePopup> popup) {
        popup->SetupYesNoButton(yesButtonText, noButtonText, Wrap(decideAction), Wrap(cancelAction));
        // OpenOrHand works on WindowMessagePopup, so a callback gets the item popup as that type.
        OpenOrHand(popup, callback);
      });
}

WindowMessagePopupManager::Handle WindowMessagePopupManager::OpenItemSingleUsePopup(
    std::shared_ptr<const UiNeighbourServices::IconKey> iconData, int possNum, int useNum, int orderInLayer,
    const MessageData& contentText, Action decideAction, Action cancelAction, Callback callback) {
  // Fixes the labels to yes and no; use OpenBaseItemSingleUsePopup directly when a dialog needs
  // other wording.
  return OpenBaseItemSingleUsePopup(std::move(iconData), possNum, useNum, orderInLayer, contentText,
                                    Text(eMessage::COMMON_BUTTON_YES), Text(eMessage::COMMON_BUTTON_NO),
                                    std::move(decideAction), std::move(cancelAction), std::move(callback));
}

WindowMessagePopupManager::Handle WindowMessagePopupManager::OpenUnitAwakeItemUsePopup(
    std::shared_ptr<const UiNeighbourServices::IconKey> iconData, int possNum, int useNum, int orderInLayer,
    Action decideAction, Action cancelAction, Callback callback) {
  // The name has to be read before iconData is moved in the call below. Arguments are evaluated in
  // no fixed order, so reading it inside the call could find the pointer already empty. A null
  // icon gives an empty name in the text.
  const std::string name = iconData != nullptr ? iconData->GetIconName() : "";
  return OpenItemSingleUsePopup(std::move(iconData), possNum, useNum, orderInLayer,
                                Msg(eMessage::UNIT_AWAKE_ITEM_USE_TEXT, {name}), std::move(decideAction),
                                std::move(cancelAction), std::move(callback));
}
