/*
 * Shows one arrow for each way out of a fork and turns a click on an arrow into its index. Setup
 * stores the callback and turns and shows the arrows, which are kept between forks and copied from
 * the template only when there are too few. An arrow's place in the list is therefore the index of
 * its direction.
 */
#include "boardgame/scene/SugorokuBranchSelector.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "battle/core/system/SortLayer.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

float SugorokuBranchSelector::ArrowAngle(engine::Vector2 direction) {
  const double length = std::hypot(static_cast<double>(direction.x), static_cast<double>(direction.y));
  // A zero direction has no angle, so it points right at 0 degrees.
  if (length < 1e-15) return 0.f;
  return static_cast<float>(std::atan2(static_cast<double>(direction.y), static_cast<double>(direction.x)) * 180.0 /
                            std::numbers::pi);
}

void SugorokuBranchSelector::Setup(const std::vector<engine::Vector2>& directions, std::function<void(int)> onSelectAction) {
  m_onSelectAction = std::move(onSelectAction);
  SortLayer::SetDepth(transform(), SortLayer::Type::LifeBar);
  if (m_arrowTemplate != nullptr) m_arrowTemplate->gameObject()->SetActive(false);
  // An earlier fork may have used more arrows than this one needs.
  for (const auto& arrow : m_arrows) {
    if (arrow != nullptr) arrow->gameObject()->SetActive(false);
  }
  for (size_t i = 0; i < directions.size(); ++i) {
    if (i >= m_arrows.size()) {
      // Stops here because a skipped copy would shift later arrows away from their direction's
      // index.
      if (m_arrowTemplate == nullptr) break;
      auto copy =
          engine::Instantiate(engine::Ref<engine::GameObject>(m_arrowTemplate->gameObject()), m_arrowTemplate->parent());
      if (copy == nullptr) break;
      m_arrows.emplace_back(copy->transform());
    }
    const auto& arrow = m_arrows[i];
    if (arrow == nullptr) continue;
    arrow->SetLocalEulerAngles({0.f, 0.f, ArrowAngle(directions[i])});
    arrow->gameObject()->SetActive(true);
  }
  m_isShow = true;
  m_onShow.Invoke();
}

void SugorokuBranchSelector::Hide() {
  if (!m_isShow) return;
  m_isShow = false;
  m_onHide.Invoke();
}

void SugorokuBranchSelector::OnArrowClick(engine::Ref<engine::Transform> arrow) {
  for (size_t i = 0; i < m_arrows.size(); ++i) {
    if (arrow != nullptr && m_arrows[i] == arrow) {
      if (m_onSelectAction) m_onSelectAction(static_cast<int>(i));
      m_isShow = false;
      m_onHide.Invoke();
      return;
    }
  }
  engine::Debug::LogError("クリックされた矢印が見つからなかった");
}

// Points the copy's references and events at its own objects; otherwise it would turn the
// original's arrows.
void SugorokuBranchSelector::OnCloned(const engine::CloneMap& map) {
  m_arrowTemplate = map(m_arrowTemplate);
  m_onShow = m_onShow.Redirected(map);
  m_onHide = m_onHide.Redirected(map);
  for (auto& arrow : m_arrows) arrow = map(arrow);
}
