/*
 * Shows a unit's story marks by matching the story states to the mark images by index.
 */
#include "ui/icons/parts/cIconPartsStory.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace {
void SetActive(const engine::Ref<engine::Image>& image, bool active) {
  if (image != nullptr && image->gameObject()->activeSelf() != active) image->gameObject()->SetActive(active);
}
}  // namespace

void cIconPartsStory::Setup(bool attention, const std::vector<bool>& storyStates) {
  SetActive(m_attention, attention);
  // With 2 states and 4 marks, marks 0 and 1 are coloured and 2 and 3 are hidden; states beyond
  // the last mark are dropped.
  const std::size_t shown = std::min(storyStates.size(), m_openStories.size());
  for (std::size_t i = 0; i < m_openStories.size(); ++i) {
    const auto& image = m_openStories[i];
    // An unset mark still uses up its index, so the later states stay with their own marks.
    if (image == nullptr) continue;
    if (i >= shown) {
      SetActive(image, false);
      continue;
    }
    SetActive(image, true);
    image->SetColor(storyStates[i] ? engine::Color::white() : engine::Color::gray());
  }
}
