/*
 * Supplies static functions that prepare a message popup with its texts, sorting order and button
 * actions, then hand it over or open it. The Base functions differ in the buttons they show, and
 * the named dialogs choose the message and captions for one situation. Loading goes on after a
 * call returns, so the popup arrives through the Callback and the player's choice through an
 * Action, not through the returned coroutine handle. The class holds no data of its own. Names,
 * counts and server requests come from UiNeighbourServices, whose hooks must be set before a
 * dialog that needs them is used.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "foundation/messages/eMessage.h"
#include "masterdata/messages/MessageData.h"
#include "ui/dialogs/WindowFollowMessagePopup.h"
#include "ui/dialogs/WindowItemUsePopup.h"
#include "ui/dialogs/WindowMessagePopup.h"
#include "ui/pages/UiNeighbourServices.h"
#include "ui/pages/WindowPageTypes.h"

// The message popup in its base forms and the canned dialogs built on them. A dialog given a
// callback hands it the popup to open; without one it opens itself with the panel on Main.
class WindowMessagePopupManager {
 public:
  using Action = std::function<void()>;
  using Callback = WindowMessagePopup::Callback;
  using Handle = std::shared_ptr<CoroutineRunner>;

  // The yes button runs decideAction and then starts the close. The no button and the Back key
  // both lead to cancelAction. Either action may be null, and the button then just closes the
  // popup. The order is used as given: 600 becomes the canvas's base sorting order.
  static Handle BaseYesNoWindow(int orderInLayer, const MessageData& contentTitle, const std::string& yesText,
                                const std::string& noText, Action decideAction, Action cancelAction, Callback callback);
  // The texts run yes, no, centre, but the actions run decide, centre, cancel. All three actions
  // have the same type, so a swapped pair still compiles.
  static Handle BaseYesNoCenterWindow(int orderInLayer, const MessageData& contentTitle, const std::string& yesText,
                                      const std::string& noText, const std::string& centerText, Action decideAction,
                                      Action centerAction, Action cancelAction, Callback callback,
                                      int cancelSe = WindowMessagePopup::SeCancel);
  // A non-empty prefabPath selects the template to load and puts up the LoadingText cover until
  // loading ends, even when it equals the default path. With the empty default no such cover
  // appears. With no cancel action to run, Back does not stand in for the OK button.
  static Handle BaseOkWindow(int orderInLayer, const MessageData& contentTitle, const std::string& okText,
                             Action decideAction, Callback callback, const std::string& prefabPath = "");
  // There is no decide action here, so a caller learns of the close through cancelAction alone.
  static Handle BaseNoWindow(int orderInLayer, const MessageData& contentTitle, const std::string& noText,
                             Action cancelAction, Callback callback, const std::string& prefabPath = "");

  // OK dialogs.
  static Handle OpenSimpleOK(int orderInLayer, const MessageData& contentText, Action decideAction, Callback callback,
                             const std::string& prefabPath = "");
  static Handle OpenFollowingPopup(int orderInLayer, Action decideAction, Action cancelAction, Callback callback);
  static Handle OpenLimitUserFollowSlot(int orderInLayer, Action decideAction, Callback callback);
  static Handle OpenNotPossUnit(int orderInLayer, Action decideAction, Callback callback);
  static Handle OpenNotEnoughItem(int orderInLayer, const std::string& itemName, Action decideAction, Callback callback);
  static Handle OpenSoundWarning(int orderInLayer, Action decideAction, Callback callback);
  static Handle OpenItemMaxWarning(int orderInLayer, Action decideAction, Callback callback);
  static Handle OpenItemMaxRewardWarning(int orderInLayer, Action decideAction, Callback callback);
  static Handle OpenUniqueWeaponReinforceOverRate(int orderInLayer, Action decideAction, Callback callback);
  // Without a Callback parameter the caller cannot take over the opening, so the dialog opens by
  // itself. The same holds for the other dialogs that lack one.
  static Handle OpenSugorokuNothingPopup(int orderInLayer, Action decideAction);
  // Takes no action, so the caller is not told when it closes. Opened with the panel behind it, it
  // also closes on Back.
  static Handle OpenBattleLogUnshared(int orderInLayer);
  static Handle OpenResultBattleLogShared(int orderInLayer, Action onClose);
  // Three ints in a row: unit, skin, order. If no name is found for the skin, that is logged and
  // the dialog still opens with an empty name in its message.
  static Handle OpenSkinMessagePopup(int unit_id, int skin_id, int orderInLayer, Action decideAction);
  // The no button alone, naming the quest that must be cleared first.
  static Handle OpenStoryLockedQuest(int orderInLayer, int questId, Action cancelAction, Callback callback);

  // Yes/no dialogs.
  static Handle OpenStoryPlay(const std::string& storyTitle, bool isNextPlayMode, int orderInLayer, Action decideAction,
                              Action cancelAction, Callback callback);
  // The level comes before the order here, while OpenStoryLockedQuest takes the order first. Both
  // are int, so check the sequence at each call.
  static Handle OpenStoryLockedLevel(int needLevel, int orderInLayer, Action decideAction, Action cancelAction,
                                     Callback callback);
  static Handle OpenStoryNotPossItem(const std::string& itemNameText, int orderInLayer, Action decideAction,
                                     Action cancelAction, Callback callback);
  static Handle OpenNextStoryEpisodePlay(int orderInLayer, Action decideAction, Action cancelAction, Callback callback);
  static Handle OpenNotEnoughWallet(int orderInLayer, const std::string& itemName, Action decideAction, Action cancelAction,
                                    Callback callback);
  static Handle OpenSuspensionPopup(int orderInLayer, Action decideAction, Action cancelAction);
  static Handle OpenGiveUpPopup(int orderInLayer, Action decideAction, Action cancelAction);
  static Handle OpenRetireConfirmPopup(int orderInLayer, Action decideAction, Action cancelAction,
                                       const MessageData& contentText);
  // nullopt means the caller has no message of its own, which keeps that case apart from a message
  // whose text is empty.
  static Handle OpenBattleRetry(int orderInLayer, Action decideAction, Action cancelAction, Callback callback,
                                std::optional<MessageData> message = std::nullopt);
  static Handle OpenBattleLogShareOver(int orderInLayer, Action onDecide, Action onCancel);
  static Handle OpenBattleLogUnshareConfirm(int orderInLayer, Action onDecide, Action onCancel);
  // Takes a message key instead of a MessageData, so the caller cannot bind arguments to the text.
  static Handle OpenResultBattleLogShareConfirm(int orderInLayer, eMessage message, Action onDecide, Action onCancel);
  static Handle OpenReceiveOverItem(int orderInLayer, Action onDecide, Action onCancel);
  // num fills the {0} of the message, so with 4 the player reads the text with 4 in that place.
  static Handle OpenSugorokuItemUsePopup(int orderInLayer, int num, bool isOverwrite, Action decideAction,
                                         Action cancelAction);
  static Handle OpenSugorokuItemCancelPopup(int orderInLayer, Action decideAction, Action cancelAction);
  static Handle OpenSugorokuBattleCancelPopup(int orderInLayer, Action decideAction, Action cancelAction);
  static Handle OpenSugorokuResumePopup(int orderInLayer, Action decideAction, Action cancelAction);
  // The caller supplies the whole message, with its arguments already bound. The captions are
  // fixed to the vote and cancel texts.
  static Handle OpenPopularVoteConfirmPopup(const MessageData& contentMessage, int orderInLayer, Action decideAction,
                                            Action cancelAction);
  // The message names the skin, looked up from both ids through UiNeighbourServices::SkinName.
  static Handle OpenSkinChangeCheckPopup(int unit_id, int skin_id, int orderInLayer, Action decideAction,
                                         Action canselAction);
  // Both open on TopPopup with the window resized.
  static Handle OpenSkinUnitCheckPopup(int orderInLayer, Action decideAction, Action canselAction);
  // The no button closes the popup without telling the caller, as there is no action for it.
  static Handle OpenExSkillKeyUnitCheckPopup(int orderInLayer, Action yesAction);

  // Follow and unfollow: yes sends the request, and the decide callback and the close wait for its
  // answer. At the follow limit the limit dialog opens 50 orders above instead. The name is another
  // player's and is shown as text, its markup escaped here.
  static Handle OpenFollowPopup(const std::string& playerCode, const std::string& playerName, int orderInLayer,
                                Action decideAction, Action cancelAction, Callback callback);
  // If no server access is set for unfollowing, pressing yes logs that and leaves the dialog open,
  // because no answer will come. The no button still closes it.
  static Handle OpenRemoveFollowPopup(const std::string& playerCode, const std::string& playerName, int orderInLayer,
                                      Action decideAction, Action cancelAction, Callback callback);

  // Item use.
  static Handle OpenBaseItemSingleUsePopup(std::shared_ptr<const UiNeighbourServices::IconKey> iconData, int possNum,
                                           int useNum, int orderInLayer, const MessageData& contentText,
                                           const std::string& yesButtonText, const std::string& noButtonText,
                                           Action decideAction, Action cancelAction, Callback callback);
  // The popup shows the count held before and after use: possNum 12 and useNum 5 give 12 and 7. A
  // null iconData is logged, and the popup is still handed to the callback.
  static Handle OpenItemSingleUsePopup(std::shared_ptr<const UiNeighbourServices::IconKey> iconData, int possNum, int useNum,
                                       int orderInLayer, const MessageData& contentText, Action decideAction,
                                       Action cancelAction, Callback callback);
  // Takes no content text because the message is built here from the item's name, as is the line
  // asking whether to use it.
  static Handle OpenUnitAwakeItemUsePopup(std::shared_ptr<const UiNeighbourServices::IconKey> iconData, int possNum,
                                          int useNum, int orderInLayer, Action decideAction, Action cancelAction,
                                          Callback callback);
  static Handle OpenStoryPlayAndR18Move(int orderInLayer, Action decideAction, Action centerAction, Action cancelAction,
                                        Callback callback);
  // Takes no orderInLayer, unlike the other dialogs, so the caller has no say in its layer.
  static Handle AbortPurchaseDialogPopup(Action onDecide, Action onCancel);

 private:
  // The popup opens itself with its own OpenPage and the given pattern on Main.
  static Callback Self(WindowPageAdjunct adjunct, std::function<void(WindowMessagePopup&)> extra = nullptr);
  // The popup opens with the panel on TopPopup, its window resized for the longer text.
  static Callback Top();
};
