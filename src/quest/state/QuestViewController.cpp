/*
 * Turns a list of quests into nodes and keeps a row object for each slot the scroll shows. Setup
 * comes first, since it empties the nodes and installs the scroll's callbacks; SetData then fills
 * the nodes and forces an update, during which the scroll calls UpdateNodeList per slot and
 * CompleteUpdateNode at the end. The selection is stored in the nodes, not in the rows, so code
 * that changes it calls RefreshRows afterwards to redraw the marks.
 */
#include "quest/state/QuestViewController.h"

#include <typeinfo>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace {

// typeid on a reference gives the object's actual class, so a derived row seen through the base
// type still gets its own pool key.
std::type_index ClassOf(const cQuestContent& row) { return std::type_index(typeid(row)); }

}  // namespace

void QuestViewController::Setup(ContentOriginGetter contentOriginGetter) {
  // The template is an object in the scene and would otherwise show as an extra row; CreateRow
  // activates each copy it makes.
  if (m_scrollContentOrigin != nullptr) m_scrollContentOrigin->gameObject()->SetActive(false);
  m_contentOriginGetter = std::move(contentOriginGetter);
  m_questData.clear();
  BindScroll();
  if (m_scroll == nullptr) return;
  // The callbacks hold a Ref and test it on each call, so one that arrives after the Ref has
  // become null is dropped.
  engine::Ref<QuestViewController> self(this);
  m_scroll->OnUpdateNode = [self](bool show, const IRecycleScrollNodePtr& node, engine::Vector2 pos, int index) {
    if (self != nullptr) self->UpdateNodeList(show, node, pos, index);
  };
  m_scroll->OnCompleteUpdateNode = [self](int index) {
    if (self != nullptr) self->CompleteUpdateNode(index);
  };
}

void QuestViewController::BindScroll() {
  if (m_scroll != nullptr) m_scroll->Setup(m_questData);
}

void QuestViewController::SetData(std::shared_ptr<AddInfo> data) {
  // Null stands for a default AddInfo, which empties the list and removes the tap action.
  if (data == nullptr) data = std::make_shared<AddInfo>();
  m_nowPlacementData = data;
  if (data->QuestDataArray) {
    m_questData.clear();
    for (const QuestData& quest : *data->QuestDataArray) m_questData.push_back(std::make_shared<cQuestContentData>(quest));
  }
  if (m_scroll == nullptr) return;
  m_scroll->SetScrollPos({0.f, 1.f});
  BindScroll();
  // Comes last, so that the rows are filled from the new nodes at the reset scroll position.
  m_scroll->ForceUpdateNode();
}

engine::Ref<cQuestContent> QuestViewController::OriginOf(const QuestData& quest) const {
  if (m_contentOriginGetter) {
    // The getter may decline a quest by returning null, which selects the common template.
    if (engine::Ref<cQuestContent> custom = m_contentOriginGetter(quest)) return custom;
  }
  return m_scrollContentOrigin;
}

engine::Ref<cQuestContent> QuestViewController::CreateRow(const engine::Ref<cQuestContent>& origin,
                                                          const std::shared_ptr<cQuestContentData>& node,
                                                          engine::Vector3 position) {
  // The null goes into the slot like a row would, keeping slot numbers aligned, and the next
  // update of that slot tries to create the row again.
  if (origin == nullptr) {
    engine::Debug::LogError("quest list: no row template");
    return nullptr;
  }
  engine::Ref<cQuestContent> row = engine::Instantiate(origin);
  if (row == nullptr) return nullptr;
  row->gameObject()->SetActive(true);
  row->Setup(node);
  engine::Ref<QuestViewController> self(this);
  row->OnQuestStartAction = [self](const std::shared_ptr<cQuestContentData>& data) {
    if (self != nullptr) self->OnQuestStart(data);
  };
  if (m_scroll != nullptr && m_scroll->GetContent() != nullptr) {
    row->transform()->SetParent(m_scroll->GetContent().get(), false);
  }
  // Position and scale are set after parenting because both are relative to the parent.
  row->transform()->SetLocalPosition(position);
  row->transform()->SetLocalScale({1.f, 1.f, 1.f});
  return row;
}

void QuestViewController::UpdateNodeList(bool show, const IRecycleScrollNodePtr& node, engine::Vector2 postion, int index) {
  auto data = std::dynamic_pointer_cast<cQuestContentData>(node);
  if (data == nullptr) {
    engine::Debug::LogError("It is not a specified type");
    return;
  }
  // The scroll reports the top-left corner; rows are centred on their cell.
  const engine::Vector3 position{postion.x + cQuestContentData::DEFAULT_ICON_SIZE.x / 2.f,
                                 postion.y - cQuestContentData::DEFAULT_ICON_SIZE.y / 2.f, 0.f};
  const engine::Ref<cQuestContent> origin = OriginOf(data->Data);
  if (index >= 0 && index < static_cast<int>(m_contents.size())) {
    engine::Ref<cQuestContent> row = m_contents[index];
    // Only the class is compared, so two templates of one class share rows. On a mismatch the old
    // row is hidden and parked under its own class, and a spare of the wanted class takes the slot
    // if there is one.
    if (row != nullptr && origin != nullptr && ClassOf(*row) != ClassOf(*origin)) {
      row->gameObject()->SetActive(false);
      m_contentCacheDict[ClassOf(*row)].push_back(row);
      std::vector<engine::Ref<cQuestContent>>& spares = m_contentCacheDict[ClassOf(*origin)];
      row = nullptr;
      if (!spares.empty()) {
        row = spares.back();
        spares.pop_back();
      }
      m_contents[index] = row;
    }
    // Null here means that no spare was parked or that an earlier creation failed.
    if (row != nullptr) {
      m_iconCreated |= row->Setup(data);
      row->gameObject()->SetActive(show);
      row->transform()->SetLocalPosition(position);
    } else {
      m_contents[index] = CreateRow(origin, data, position);
      m_iconCreated = true;
    }
    return;
  }
  // Slots beyond the known rows are appended, not placed by index, so the scroll has to report new
  // slots in ascending order without gaps.
  if (!show) return;
  m_contents.push_back(CreateRow(origin, data, position));
  m_iconCreated = true;
}

void QuestViewController::CompleteUpdateNode(int index) {
  // Hides the rows from index on but keeps them for later: with five rows and index 3, slots 3 and
  // 4 are hidden. A negative index counts as 0 and hides them all.
  for (size_t i = index < 0 ? 0 : static_cast<size_t>(index); i < m_contents.size(); ++i) {
    if (m_contents[i] != nullptr) m_contents[i]->gameObject()->SetActive(false);
  }
  m_iconCreated = false;
}

void QuestViewController::RefreshRows() {
  for (const auto& row : m_contents)
    if (row != nullptr) row->UpdateSelect();
}

void QuestViewController::OnQuestStart(const std::shared_ptr<cQuestContentData>& data) {
  // The selection changes before the host's action runs, so the action already finds the tapped
  // quest through GetSelectedData.
  if (m_SelectUpdate) {
    for (const auto& node : m_questData) node->Selected = false;
    if (data != nullptr) data->Selected = true;
    RefreshRows();
  }
  if (m_nowPlacementData != nullptr && m_nowPlacementData->QuestStartAction) m_nowPlacementData->QuestStartAction(data);
}

// Adds to the selection without clearing it; a caller that wants a single selected quest calls
// AllUnSelect first. An unlisted quest changes nothing.
void QuestViewController::Select(const QuestData& selectQuest) {
  for (const auto& node : m_questData) {
    if (node->Data.Id() != selectQuest.Id()) continue;
    node->Selected = true;
    RefreshRows();
    if (m_scroll != nullptr) m_scroll->ScrollTo(node, false);
    return;
  }
}

void QuestViewController::AllUnSelect() {
  for (const auto& node : m_questData) node->Selected = false;
  RefreshRows();
}

std::optional<QuestData> QuestViewController::FirstSelect() {
  AllUnSelect();
  if (m_questData.empty()) return std::nullopt;
  m_questData.front()->Selected = true;
  RefreshRows();
  return m_questData.front()->Data;
}

void QuestViewController::SetAllUnlockedSelected() {
  // Assigns each flag, so locked quests lose a selection they had.
  for (const auto& node : m_questData) node->Selected = node->Data.IsUnlocked();
  RefreshRows();
}

std::optional<QuestData> QuestViewController::GetSelectedData() const {
  // With several quests selected, the first in list order is returned.
  for (const auto& node : m_questData)
    if (node->Selected) return node->Data;
  return std::nullopt;
}

engine::Ref<cQuestContent> QuestViewController::FindQuestContent(const QuestData& selectQuest) const {
  // Hidden rows keep the node they last showed, possibly from an earlier list, so the quest must
  // be in the current list before a row may match.
  bool listed = false;
  for (const auto& node : m_questData) listed |= node->Data.Id() == selectQuest.Id();
  if (!listed) return nullptr;
  for (const auto& row : m_contents) {
    if (row != nullptr && row->Data() != nullptr && row->Data()->Data.Id() == selectQuest.Id()) return row;
  }
  return nullptr;
}

std::optional<QuestData> QuestViewController::GetShiftData(const QuestData& currentData, int shift) {
  const int count = static_cast<int>(m_questData.size());
  int found = -1;
  for (int i = 0; i < count; ++i) {
    if (m_questData[i]->Data.Id() == currentData.Id()) {
      found = i;
      break;
    }
  }
  if (found < 0) return std::nullopt;
  // Overshooting by any amount lands on the opposite end rather than wrapping by remainder: from
  // index 0 of four, a shift of -2 gives index 3. The lookup above has already succeeded, so an
  // unlisted quest leaves the selection untouched.
  int target = found + shift;
  if (target < 0) target = count - 1;
  if (target >= count) target = 0;
  AllUnSelect();
  QuestData quest = m_questData[target]->Data;
  Select(quest);
  return quest;
}
