/*
 * Fills one foldable battle-log row from its BattleLogInfo, with an optional derived part that
 * adds the controls of a shared log. Setup picks the look by quest type, prepares the icon data
 * and shows empty slots; OnIconLoaded later fills the slots from that data. The node's
 * FoldProgress drives the row's height and the scale of its bottom area. Row and derived part hold
 * the same info object, so a changed like or share state shows after UpdateAppearance.
 */
#include "feeds/battlelog/BattleLogBanner.h"

#include <algorithm>

#include "account/battle/PlayerData.h"
#include "account/battle/TokenData.h"
#include "account/mirror/UserData.h"
#include "battle/scene/battlelog/BattleLogInfo.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/text/Markup.h"
#include "engine/text/Utf.h"
#include "feeds/banners/RowUnitDetail.h"
#include "masterdata/event/EventDataBase.h"
#include "masterdata/messages/cMessageExpand.h"
#include "masterdata/quest/QuestDataBase.h"
#include "ui/dialogs/WindowMessagePopupManager.h"
#include "ui/icons/data/cIconKeysDataUnit.h"
#include "ui/pages/WindowPageManager.h"

namespace {

// Templates may leave parts out. These helpers do nothing for a missing one, so the callers can
// address each part without a check of their own.
void ShowLogPart(const engine::Ref<engine::GameObject>& o, bool on) {
  if (o != nullptr) o->SetActive(on);
}

void SetLogText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (text != nullptr) text->SetText(value);
}

void SetLogButton(const engine::Ref<engine::Button>& button, bool shown, bool interactable) {
  if (button == nullptr) return;
  button->gameObject()->SetActive(shown);
  button->SetInteractable(interactable);
}

std::string LogMessageText(eMessage key) { return cMessageExpand::GetMessage(key).message(); }

// The one text builder the feed rows share for their comments.
std::u32string& SharedCommentBuilder() {
  // Each thread has one builder that keeps its capacity between comments. The next call on the
  // thread overwrites it, so a result has to be copied out first, as BreakComment does by
  // returning a new string.
  thread_local std::u32string builder;
  return builder;
}

}  // namespace

// ---- category and stars

void BattleLogQuestCategory::SetCategory(int category) {
  if (image == nullptr) return;
  // The test for a negative number comes before the casts, which would turn -1 into a huge index.
  // A category outside the list, or one with an empty sprite name, leaves the image unchanged.
  if (category < 0 || static_cast<std::size_t>(category) >= categories.size() ||
      categories[static_cast<std::size_t>(category)].empty()) {
    engine::Debug::LogWarning("battle log: no category sprite for quest category " + std::to_string(category));
    return;
  }
  image->SetSprite(categories[static_cast<std::size_t>(category)]);
}

void BattleLogQuestCategory::SetEndless() {
  if (image != nullptr && !m_endlessSprite.empty()) image->SetSprite(m_endlessSprite);
}

// A count of 2 with three images lights indexes 0 and 1 and gives index 2 the empty star. A count
// of zero or less lights none, and one above the number of images lights them all. A sprite
// without a name leaves that image unchanged.
void BattleLogQuestStar::SetStarCount(int count) {
  for (std::size_t i = 0; i < images.size(); ++i) {
    if (images[i] == nullptr) continue;
    const std::string& sprite = static_cast<int>(i) < count ? star : emptyStar;
    if (!sprite.empty()) images[i]->SetSprite(sprite);
  }
}

// ---- the row

BattleLogBanner::BattleLogBanner() {
  m_iconSelectAction = [this](const std::shared_ptr<cIconKeysData>& icon) { ChangeStatusState(icon); };
}

// Written by hand because a copied m_iconSelectAction would still hold the other row's this. The
// log and the button actions are not in the list, as Setup supplies them. A new template field
// must be added both here and in OnCloned.
BattleLogBanner::BattleLogBanner(const BattleLogBanner& other)
    : engine::Cloneable<BattleLogBanner, FoldableScrollContentBase>(other),
      m_derivedBehaviour(other.m_derivedBehaviour),
      questCategory(other.questCategory),
      questName(other.questName),
      questResult(other.questResult),
      questStar(other.questStar),
      dateText(other.dateText),
      timeText(other.timeText),
      unitSlots(other.unitSlots),
      bomSlot(other.bomSlot),
      rentalSlot(other.rentalSlot),
      replayButton(other.replayButton),
      questKillCount(other.questKillCount),
      killCountText(other.killCountText),
      trainingRank(other.trainingRank),
      trainingRankText(other.trainingRankText),
      m_closeButton(other.m_closeButton),
      m_showButton(other.m_showButton),
      m_bottomAreaCanvasGroup(other.m_bottomAreaCanvasGroup),
      m_shareButton(other.m_shareButton),
      m_stopShareButton(other.m_stopShareButton),
      m_likeText(other.m_likeText),
      m_statusViewHeaderCustomId(other.m_statusViewHeaderCustomId),
      m_statusViewHelpId(other.m_statusViewHelpId),
      m_limitLikeNum(other.m_limitLikeNum),
      m_dateFormat(other.m_dateFormat),
      m_timeFormat(other.m_timeFormat) {
  // A copy's taps reach the copy.
  m_iconSelectAction = [this](const std::shared_ptr<cIconKeysData>& icon) { ChangeStatusState(icon); };
}

// After the copy the fields still refer to the template's objects. Mapping each one leads it to
// the matching object of the clone; a field left out would make the clone write into the template.
void BattleLogBanner::OnCloned(const engine::CloneMap& map) {
  FoldableScrollContentBase::OnCloned(map);
  m_derivedBehaviour = map(m_derivedBehaviour);
  questCategory = map(questCategory);
  questName = map(questName);
  questResult = map(questResult);
  questStar = map(questStar);
  dateText = map(dateText);
  timeText = map(timeText);
  for (auto& slot : unitSlots) slot = map(slot);
  bomSlot = map(bomSlot);
  rentalSlot = map(rentalSlot);
  replayButton = map(replayButton);
  questKillCount = map(questKillCount);
  killCountText = map(killCountText);
  trainingRank = map(trainingRank);
  trainingRankText = map(trainingRankText);
  m_closeButton = map(m_closeButton);
  m_showButton = map(m_showButton);
  m_bottomAreaCanvasGroup = map(m_bottomAreaCanvasGroup);
  m_shareButton = map(m_shareButton);
  m_stopShareButton = map(m_stopShareButton);
  m_likeText = map(m_likeText);
}

// The first match wins, so an endless quest stays EndlessChallenge even when it also belongs to a
// training event or an everyone-kill event.
BattleLogBanner::BannerType BattleLogBanner::GetBannerType(const QuestData& questData) {
  if (questData.IsEndless()) return BannerType::EndlessChallenge;
  if (EventDataBase::Instance()->IsTrainingEventForChapter(questData.Chapter())) return BannerType::TrainingEvent;
  if (questData.IsEveryoneKillEvent()) return BannerType::EveryonesKill;
  return BannerType::Default;
}

// A missing unit becomes missing icon data, which a slot shows as its empty marker.
std::shared_ptr<cIconKeysDataUnit> BattleLogBanner::CreateIconKeysData(const std::shared_ptr<PlayerData>& unit) {
  if (unit == nullptr) return nullptr;
  return std::make_shared<cIconKeysDataUnit>(eIconType::DeckUnit, unit, unit->Id());
}

// The rect is relative to the area's own pivot, and adding the local position moves it into the
// parent's space. A rect starting at y -40 in an area placed at y -100 starts at -140. The area's
// scale does not enter. Without a bottom area the rect is empty.
engine::Rect BattleLogBanner::BottomRectInRow() const {
  if (m_bottomAreaTransform == nullptr) return {};
  engine::Rect r = m_bottomAreaTransform->rect();
  const engine::Vector3 at = m_bottomAreaTransform->localPosition();
  r.x += at.x;
  r.y += at.y;
  return r;
}

// Can run again on the same row for another log, so it sets each part afresh. The slots stay empty
// until OnIconLoaded uses the icon list built here.
void BattleLogBanner::Setup(engine::Ref<cRecycleScroll> recycleScroll, std::shared_ptr<BattleLogBannerNode> node,
                            bool buttonEnabled, std::function<void()> onReplayButton, InfoAction onShareButton,
                            InfoAction onUnshareButton, InfoAction setReadedAction) {
  if (m_bottomAreaCanvasGroup != nullptr) {
    m_bottomAreaTransform =
        engine::Ref<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(m_bottomAreaCanvasGroup->transform()));
  }
  // Measured only while still empty, so the first measured rect stays the base for the folding
  // height in later calls.
  if (m_defaultBottomRect == engine::Rect{}) m_defaultBottomRect = BottomRectInRow();
  m_infoData = node != nullptr ? node->Info : nullptr;
  if (m_infoData == nullptr) {
    engine::Debug::LogError("battle log: a row without a log");
    return;
  }
  const BattleLogInfo& info = *m_infoData;
  const QuestData quest = QuestDataBase::Instance()->GetDataFromId(info.QuestId());
  SetLogText(questName, quest.Name());

  const BannerType type = GetBannerType(quest);
  // Parts are switched off as well as on, because the row may have shown another quest type
  // before. Stars belong to default quests only, the result label also to training events, and the
  // kill count to the other two types.
  if (questResult != nullptr)
    questResult->gameObject()->SetActive(type == BannerType::Default || type == BannerType::TrainingEvent);
  if (questStar != nullptr) questStar->gameObject()->SetActive(type == BannerType::Default);
  ShowLogPart(questKillCount, type == BannerType::EndlessChallenge || type == BannerType::EveryonesKill);
  ShowLogPart(trainingRank, type == BannerType::TrainingEvent);
  // A rank of 1 or more is a win, and 0 is a loss.
  const std::string resultText =
      LogMessageText(info.Rank() >= 1 ? eMessage::BATTLE_LOG_WIN_LABEL : eMessage::BATTLE_LOG_LOSS_LABEL);
  switch (type) {
    case BannerType::Default:
      if (questCategory != nullptr) questCategory->SetCategory(static_cast<int>(quest.Category()));
      SetLogText(questResult, resultText);
      if (questStar != nullptr) questStar->SetStarCount(info.Rank());
      break;
    case BannerType::EndlessChallenge:
      if (questCategory != nullptr) questCategory->SetEndless();
      SetLogText(killCountText, engine::text::Format("{0}", info.Defeat()));
      break;
    case BannerType::TrainingEvent:
      // A training event takes the Event sprite whatever the quest's own category is.
      if (questCategory != nullptr) questCategory->SetCategory(static_cast<int>(eQuestCategory::Event));
      SetLogText(questResult, resultText);
      SetLogText(trainingRankText, std::to_string(info.TrainingRank()));
      break;
    case BannerType::EveryonesKill:
      if (questCategory != nullptr) questCategory->SetCategory(static_cast<int>(quest.Category()));
      SetLogText(killCountText, engine::text::Format("{0}", info.Defeat()));
      break;
  }
  // A date that cannot be formatted leaves an empty label.
  SetLogText(dateText, info.CreatedAt().TryFormat(m_dateFormat).value_or(std::string()));
  SetLogText(timeText, info.CreatedAt().TryFormat(m_timeFormat).value_or(std::string()));

  m_iconKeysDataUnitList.clear();
  const auto& units = info.Units();
  // Bounded by both lists, so units beyond the slots are dropped. Missing units are skipped and
  // the rest close up: A, none, C becomes A, C, and C lands in the second slot. Stepping through
  // the details therefore meets no gaps.
  for (std::size_t i = 0; i < unitSlots.size() && i < units.size(); ++i) {
    if (auto icon = CreateIconKeysData(units[i])) m_iconKeysDataUnitList.push_back(std::move(icon));
  }
  for (auto& slot : unitSlots) {
    if (slot != nullptr) slot->SetupBeforeLoad();
  }
  if (bomSlot != nullptr) bomSlot->SetupBeforeLoad();
  if (rentalSlot != nullptr) rentalSlot->SetupBeforeLoad();

  onReplay = std::move(onReplayButton);
  if (replayButton != nullptr) replayButton->SetInteractable(buttonEnabled);
  // Only a shared log has likes to show; no value clears what an earlier log left in the label.
  SetLikeText(info.IsShared() ? std::optional<int>(info.LikeNum()) : std::nullopt);
  SetLogButton(m_shareButton, !info.IsShared(), buttonEnabled);
  SetLogButton(m_stopShareButton, info.IsShared(), buttonEnabled);

  m_onShareButton = std::move(onShareButton);
  m_onUnshareButton = std::move(onUnshareButton);
  m_setReadedAction = std::move(setReadedAction);
  // Must come before the derived part's Setup, which turns the icon taps on again for a shared
  // log.
  SetEnableIconButton(false);
  FoldableScrollContentBase::Setup(std::move(recycleScroll), node);
  // Runs last, when the row is filled, since the shared-log part writes to the row as well. The
  // read action is passed as a copy because the row keeps using its own.
  if (m_derivedBehaviour != nullptr)
    m_derivedBehaviour->Setup(engine::Ref<BattleLogBanner>(this), node, buttonEnabled, m_setReadedAction);
}

// A negative count reads as 0 and one above m_limitLikeNum reads as that limit. The limit must not
// be negative, as std::clamp needs its bounds in order.
void BattleLogBanner::SetLikeText(std::optional<int> count) {
  SetLogText(m_likeText, count ? engine::text::Format("{0}", std::clamp(*count, 0, m_limitLikeNum)) : std::string());
}

void BattleLogBanner::SetEnableIconButton(bool enable) {
  for (auto& slot : unitSlots) {
    if (slot != nullptr) slot->SetInteractable(enable);
  }
  if (bomSlot != nullptr) bomSlot->SetInteractable(enable);
  if (rentalSlot != nullptr) rentalSlot->SetInteractable(enable);
}

// Second half of Setup. Slots past the end of the icon list receive no data and show the empty
// marker. Tap and long tap share one action, so both open the unit's detail.
void BattleLogBanner::OnIconLoaded() {
  for (std::size_t i = 0; i < unitSlots.size(); ++i) {
    if (unitSlots[i] == nullptr) continue;
    unitSlots[i]->Setup(i < m_iconKeysDataUnitList.size() ? m_iconKeysDataUnitList[i] : nullptr, m_iconSelectAction,
                        m_iconSelectAction);
  }
  if (bomSlot != nullptr) {
    bomSlot->Setup(m_infoData != nullptr ? CreateIconKeysData(m_infoData->Bom()) : nullptr, m_iconSelectAction,
                   m_iconSelectAction);
  }
  if (rentalSlot != nullptr) {
    rentalSlot->Setup(m_infoData != nullptr ? CreateIconKeysData(m_infoData->RentalUnit()) : nullptr, m_iconSelectAction,
                      m_iconSelectAction);
  }
}

void BattleLogBanner::OnReplayButton() {
  if (onReplay) onReplay();
}

void BattleLogBanner::OnShareButton() {
  if (m_onShareButton) m_onShareButton(m_infoData);
}

void BattleLogBanner::OnStopShareButton() {
  if (m_onUnshareButton) m_onUnshareButton(m_infoData);
}

// Folding counts as reading just as unfolding does.
void BattleLogBanner::OnToggleFold() {
  FoldableScrollContentBase::OnToggleFold();
  if (m_setReadedAction) m_setReadedAction(m_infoData);
}

// The overhang is how far the bottom area reaches below the row. With a default height of 100, a
// row bottom at -50 and an area bottom at -170, it is 120: a factor of 0 gives a height of 100,
// 0.5 gives 160 and 1 gives 220. Without a node the progress counts as 0.
float BattleLogBanner::FoldedHeight(const engine::Rect& rowRect, const engine::Rect& bottomRect) const {
  const float overhang = rowRect.yMin() - bottomRect.yMin();
  const float factor = OpenFactor(m_node != nullptr ? m_node->FoldProgress : 0.f);
  return m_defaultRect.height + overhang * factor;
}

// Measures the rects as they are now and writes only the node's size, leaving the row's transform
// alone.
void BattleLogBanner::ActUpdateNodeSizeInTemplate() {
  if (m_node == nullptr) return;
  const engine::Rect row = m_transform != nullptr ? m_transform->rect() : m_defaultRect;
  m_node->NodeSize = {m_defaultRect.width, FoldedHeight(row, BottomRectInRow())};
}

void BattleLogBanner::ActUpdateNodeSize() {
  if (m_node == nullptr) return;
  // Uses the stored rects and not the live ones: the height set below changes the row's own rect,
  // and measuring that would feed each result into the next.
  const float height = FoldedHeight(m_defaultRect, m_defaultBottomRect);
  m_node->NodeSize = {m_defaultRect.width, height};
  if (m_transform != nullptr) m_transform->SetSizeDelta({m_transform->sizeDelta().x, height});
  const float factor = OpenFactor(m_node->FoldProgress);
  if (m_bottomAreaTransform != nullptr) {
    engine::Vector3 scale = m_bottomAreaTransform->localScale();
    // Only the height is scaled, so the area opens and closes like a blind with the same factor as
    // the row.
    scale.y = factor;
    m_bottomAreaTransform->SetLocalScale(scale);
  }
  // Taps and the two buttons switch at once with IsFold, while height and scale follow
  // FoldProgress.
  if (m_bottomAreaCanvasGroup != nullptr) m_bottomAreaCanvasGroup->SetBlocksRaycasts(!m_node->IsFold);
  ShowLogPart(m_showButton, m_node->IsFold);
  ShowLogPart(m_closeButton, !m_node->IsFold);
}

// Hides by alpha and leaves the object active. Raycasts go off too, or an invisible row would
// still catch taps. A row without a canvas group is left as it is.
void BattleLogBanner::SetVisible(bool visible) {
  auto group = gameObject()->GetComponent<engine::CanvasGroup>();
  if (group == nullptr) return;
  group->SetAlpha(visible ? 1.f : 0.f);
  group->SetBlocksRaycasts(visible);
}

void BattleLogBanner::ChangeStatusState(const std::shared_ptr<cIconKeysData>& iconData) {
  // The log is reported as read before the icon is examined, so a tap on something other than a
  // unit icon counts too.
  if (m_setReadedAction) m_setReadedAction(m_infoData);
  const auto unit = std::dynamic_pointer_cast<cIconKeysDataUnit>(iconData);
  if (unit == nullptr) return;
  OpenUnitDetailPage(unit, unit->IsBomUnitIcon());
}

void BattleLogBanner::OpenUnitDetailPage(const std::shared_ptr<cIconKeysDataUnit>& icon, bool isBom) {
  RowUnitDetail how;
  how.headerCustomId = m_statusViewHeaderCustomId;
  how.helpId = m_statusViewHelpId;
  // The player's own log opens with the View pattern; another player's, or a row without a log,
  // with Rental.
  how.pattern = m_infoData != nullptr && m_infoData->IsMineLog() ? IUnitDetailOpener::OtherUnit::Pattern::View
                                                                 : IUnitDetailOpener::OtherUnit::Pattern::Rental;
  // The list holds the unit slots' icons only. The rental icon is made separately in OnIconLoaded,
  // so its window opens without stepping through the row.
  OpenRowUnitDetail(icon, isBom, m_iconKeysDataUnitList, how);
}

// Repeats the part of Setup that depends on the share state, for a log whose state changed while
// the row is shown. Whether the buttons can be pressed stays as Setup set it. The derived part
// comes last because it may write the like count again.
void BattleLogBanner::UpdateAppearance() {
  const bool shared = m_infoData != nullptr && m_infoData->IsShared();
  if (m_shareButton != nullptr) m_shareButton->gameObject()->SetActive(!shared);
  if (m_stopShareButton != nullptr) m_stopShareButton->gameObject()->SetActive(shared);
  SetLikeText(shared ? std::optional<int>(m_infoData->LikeNum()) : std::nullopt);
  if (m_derivedBehaviour != nullptr) m_derivedBehaviour->UpdateAppearance();
}

// ---- the shared-log part

void BattleLogBanner::DerivedBase::Setup(engine::Ref<BattleLogBanner>, std::shared_ptr<BattleLogBannerNode>, bool,
                                         InfoAction) {
  engine::Debug::LogError("battle log: a row part without its own setup");
}

void BattleLogShareBanner::OnCloned(const engine::CloneMap& map) {
  m_nameText = map(m_nameText);
  m_commentArea = map(m_commentArea);
  m_commentText = map(m_commentText);
  m_likeButton = map(m_likeButton);
  m_deckCopyButton = map(m_deckCopyButton);
  m_unreadBadge = map(m_unreadBadge);
  m_battleLogBanner = map(m_battleLogBanner);
}

// Inserts at most one line break, after limit characters: with a limit of 3, "abcde" becomes
// "abc", a break and "de", while "abc" stays whole. Counting in UTF-32 keeps the break from
// landing inside a multi-byte character. A negative limit turns breaking off.
std::string BattleLogShareBanner::BreakComment(const std::string& comment, int limit) {
  std::u32string& builder = SharedCommentBuilder();
  builder.clear();
  builder = engine::text::Utf8ToUtf32(engine::text::ToValidUtf8(comment));
  if (limit >= 0 && builder.size() > static_cast<std::size_t>(limit)) builder.insert(static_cast<std::size_t>(limit), U"\n");
  return engine::text::Utf32ToUtf8(builder);
}

void BattleLogShareBanner::Setup(engine::Ref<BattleLogBanner> banner, std::shared_ptr<BattleLogBannerNode> node,
                                 bool buttonEnabled, BattleLogBanner::InfoAction setReadedAction) {
  m_infoData = node != nullptr ? node->Info : nullptr;
  // Stored before UpdateAppearance below, which writes the like count through it.
  m_battleLogBanner = std::move(banner);
  if (m_infoData == nullptr) return;
  const bool hasComment = !m_infoData->Comment().empty();
  // Another player's texts reach a markup label: escaped, with the break added after escaping
  // would split an entity, so the break goes in first.
  const std::string comment = hasComment ? BreakComment(m_infoData->Comment(), m_commentOneLineLimitNum) : std::string();
  SetLogText(m_nameText, m_infoData->UserNameMarkup());
  SetLogText(m_commentText, engine::text::EscapeMarkup(comment));
  ShowLogPart(m_commentArea, hasComment);
  ShowLogPart(m_unreadBadge, !m_infoData->IsReaded());
  if (m_likeButton != nullptr) m_likeButton->SetInteractable(buttonEnabled);
  UpdateAppearance();
  if (m_deckCopyButton != nullptr) m_deckCopyButton->SetInteractable(buttonEnabled);
  m_setReadedAction = std::move(setReadedAction);
  // Undoes the row's own SetEnableIconButton(false), which ran earlier in the same setup.
  if (m_battleLogBanner != nullptr) m_battleLogBanner->SetEnableIconButton(true);
}

// Reads everything from the info again, so it can be called after any change to it. A liked log
// shows the button graphic in white, others at half grey.
void BattleLogShareBanner::UpdateAppearance() {
  if (m_infoData == nullptr) return;
  if (m_likeButton != nullptr) {
    if (auto graphic = m_likeButton->targetGraphic()) {
      graphic->SetColor(m_infoData->IsLiked() ? engine::Color::white() : engine::Color(0.5f, 0.5f, 0.5f, 1.f));
    }
  }
  if (m_battleLogBanner != nullptr) m_battleLogBanner->SetLikeText(m_infoData->LikeNum());
  ShowLogPart(m_unreadBadge, !m_infoData->IsReaded());
}

void BattleLogShareBanner::OnLikeButton() {
  if (m_infoData == nullptr) return;
  if (m_setReadedAction) m_setReadedAction(m_infoData);
  // The state is kept in the info and not in this part, so it survives the row being filled again
  // from the same log.
  m_infoData->SetIsLiked(!m_infoData->IsLiked());
  UpdateAppearance();
}

void BattleLogShareBanner::OnDeckCopyButton() {
  if (m_infoData == nullptr) return;
  if (m_setReadedAction) m_setReadedAction(m_infoData);
  const auto& user = UserData::Instance();
  bool owned = false;
  for (const auto& unit : m_infoData->Units()) {
    // One owned unit of the log is enough to go on, matched by card id. Empty places in the team
    // are passed over.
    owned = owned || (unit != nullptr && user->GetPossUnitFromCardId(unit->Id()) != nullptr);
  }
  if (!owned) {
    OpenNotCopyPopup();
    return;
  }
  // The answer comes later, when this row may be gone or show another log. The reference is tested
  // again then, and the held info keeps the copy on the deck that was asked about.
  engine::Ref<BattleLogShareBanner> self(this);
  std::shared_ptr<BattleLogInfo> info = m_infoData;
  OpenCopyQuestion(info->UserName(), [self, info] {
    if (self != nullptr && self->m_onDeckCopyButton) self->m_onDeckCopyButton(info);
  });
}

void BattleLogShareBanner::OpenNotCopyPopup() { OpenMessage(eMessage::NOT_EXIST_COPY_UNIT_NOT_DECK_COPY); }

void BattleLogShareBanner::OpenMessage(eMessage key) {
  WindowMessagePopupManager::BaseOkWindow(PopupOrder, cMessageExpand::GetMessage(key),
                                          LogMessageText(eMessage::COMMON_CLOSE), nullptr, nullptr);
}

void BattleLogShareBanner::OpenCopyQuestion(const std::string& userName, std::function<void()> yes) {
  // The name is another player's text placed in a markup message, so it is escaped to appear
  // literally.
  const MessageData text =
      cMessageExpand::GetMessage(eMessage::SHARE_USER_DECK_COPY, {engine::text::EscapeMarkup(userName)});
  WindowMessagePopupManager::BaseYesNoWindow(
      PopupOrder, text, LogMessageText(eMessage::COMMON_BUTTON_YES), LogMessageText(eMessage::COMMON_BUTTON_NO),
      std::move(yes), nullptr, [](engine::Ref<WindowMessagePopup> popup) {
        // The popup may fail to arrive. Otherwise its text settings are made before OpenPage, so
        // it opens with them in place.
        if (popup == nullptr) return;
        popup->SetEnableAutoSizing(true);
        popup->SetEnableWordWrapping(false);
        popup->OpenPage(WindowPageManager::Adjunct::PanelBack, WindowPageManager::ParentType::Main);
      });
}
