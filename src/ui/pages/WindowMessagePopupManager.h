/*
 * Opens message popups through static methods, with no data members holding state between calls.
 * The four base forms take finished texts and one action per button, while the canned dialogs take
 * the few values they vary by, such as an item name or a level. Buttons report through an Action,
 * which has no parameters; the Callback is separate and concerns opening the popup, not its
 * answer. Every public method returns a Handle to a shared CoroutineRunner. Self builds the
 * Callback for dialogs that open themselves.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "masterdata/MessageData.h"
#include "masterdata/eMessage.h"
#include "ui/pages/WindowMessagePopup.h"

// The message popup in its base forms and the canned dialogs built on them. A dialog given a
// callback hands it the popup to open; without one it opens itself with the panel on Main.
class WindowMessagePopupManager {
 public:
  using Action = std::function<void()>;
  using Callback = WindowMessagePopup::Callback;
  using Handle = std::shared_ptr<CoroutineRunner>;

  static Handle BaseYesNoWindow(int orderInLayer, const MessageData& contentTitle, const std::string& yesText,
                                const std::string& noText, Action decideAction, Action cancelAction, Callback callback);
  // The texts run yes, no, center, but the actions run decide, center, cancel. Neighbours share a
  // type, so two swapped arguments still compile.
  static Handle BaseYesNoCenterWindow(int orderInLayer, const MessageData& contentTitle, const std::string& yesText,
                                      const std::string& noText, const std::string& centerText, Action decideAction,
                                      Action centerAction, Action cancelAction, Callback callback,
                                      int cancelSe = WindowMessagePopup::SeCancel);
  // Takes a single action; a caller that must tell agreeing from cancelling needs a yes/no form.
  static Handle BaseOkWindow(int orderInLayer, const MessageData& contentTitle, const std::string& okText,
                             Action decideAction, Callback callback, const std::string& prefabPath = "");
  static Handle BaseNoWindow(int orderInLayer, const MessageData& contentTitle, const std::string& noText,
                             Action cancelAction, Callback callback, const std::string& prefabPath = "");

  // OK dialogs.
  static Handle OpenSimpleOK(int orderInLayer, const MessageData& contentText, Action decideAction, Callback callback,
                             const std::string& prefabPath = "");
  // Unlike the other OK dialogs, this one also takes a cancel action.
  static Handle OpenFollowingPopup(int orderInLayer, Action decideAction, Action cancelAction, Callback callback);
  static Handle OpenLimitUserFollowSlot(int orderInLayer, Action decideAction, Callback callback);
  static Handle OpenNotPossUnit(int orderInLayer, Action decideAction, Callback callback);
  static Handle OpenNotEnoughItem(int orderInLayer, const std::string& itemName, Action decideAction, Callback callback);
  static Handle OpenSoundWarning(int orderInLayer, Action decideAction, Callback callback);
  static Handle OpenItemMaxWarning(int orderInLayer, Action decideAction, Callback callback);
  static Handle OpenItemMaxRewardWarning(int orderInLayer, Action decideAction, Callback callback);
  static Handle OpenUniqueWeaponReinforceOverRate(int orderInLayer, Action decideAction, Callback callback);
  // There is no Callback parameter, so the caller cannot take over the opening.
  static Handle OpenSugorokuNothingPopup(int orderInLayer, Action decideAction);
  // With no action to pass in, the returned Handle is all a caller gets back from this dialog.
  static Handle OpenBattleLogUnshared(int orderInLayer);
  static Handle OpenResultBattleLogShared(int orderInLayer, Action onClose);

  // Yes/no dialogs.
  static Handle OpenStoryPlay(const std::string& storyTitle, bool isNextPlayMode, int orderInLayer, Action decideAction,
                              Action cancelAction, Callback callback);
  // needLevel stands before orderInLayer and both are int, so a swap compiles: (30, 5, ...) means
  // level 30 at order 5.
  static Handle OpenStoryLockedLevel(int needLevel, int orderInLayer, Action decideAction, Action cancelAction,
                                     Callback callback);
  // The item name comes before the order here, while OpenNotEnoughItem and OpenNotEnoughWallet
  // take the order first.
  static Handle OpenStoryNotPossItem(const std::string& itemNameText, int orderInLayer, Action decideAction,
                                     Action cancelAction, Callback callback);
  static Handle OpenNextStoryEpisodePlay(int orderInLayer, Action decideAction, Action cancelAction, Callback callback);
  static Handle OpenNotEnoughWallet(int orderInLayer, const std::string& itemName, Action decideAction,
                                    Action cancelAction, Callback callback);
  static Handle OpenSuspensionPopup(int orderInLayer, Action decideAction, Action cancelAction);
  static Handle OpenGiveUpPopup(int orderInLayer, Action decideAction, Action cancelAction);
  // The caller supplies the body text, and it comes last, after both actions.
  static Handle OpenRetireConfirmPopup(int orderInLayer, Action decideAction, Action cancelAction,
                                       const MessageData& contentText);
  // The optional keeps "no message given" distinct from a MessageData that happens to be blank.
  static Handle OpenBattleRetry(int orderInLayer, Action decideAction, Action cancelAction, Callback callback,
                                std::optional<MessageData> message = std::nullopt);
  static Handle OpenBattleLogShareOver(int orderInLayer, Action onDecide, Action onCancel);
  static Handle OpenBattleLogUnshareConfirm(int orderInLayer, Action onDecide, Action onCancel);
  // The text is picked by an eMessage value here, not passed as MessageData.
  static Handle OpenResultBattleLogShareConfirm(int orderInLayer, eMessage message, Action onDecide, Action onCancel);
  static Handle OpenReceiveOverItem(int orderInLayer, Action onDecide, Action onCancel);
  // The actions follow the order of BaseYesNoCenterWindow: decide, center, cancel.
  static Handle OpenStoryPlayAndR18Move(int orderInLayer, Action decideAction, Action centerAction, Action cancelAction,
                                        Callback callback);
  // Takes no orderInLayer, so callers cannot choose the sorting order.
  static Handle AbortPurchaseDialogPopup(Action onDecide, Action onCancel);

 private:
  // The popup opens itself with its own OpenPage and the given pattern on Main.
  static Callback Self(WindowPageManager::Adjunct adjunct, std::function<void(WindowMessagePopup&)> extra = nullptr);
};
