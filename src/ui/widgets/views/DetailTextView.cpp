/*
 * Creates, places and closes the term pop-up. Creation claims a single slot, loads the window and
 * runs Init before the caller's callback, which is where the view can be filled through Setup.
 * From then on Update only notes a press outside the hit boxes, and LateUpdate does the closing,
 * so both share the opening and reserve flags.
 */
#include "ui/widgets/views/DetailTextView.h"

#include "account/units/GameDataFactory.h"
#include "engine/core/StaticReset.h"
#include "engine/input/Input.h"
#include "engine/ui/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransformUtility.h"
#include "foundation/core/SceneNavigator.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "ui/pages/WindowPageManager.h"

namespace {

// A pending or open pop-up: only one at a time.
struct DetailTextViewPending {
  // Covers the time between the request and the view's arrival, when a search for an existing view
  // finds nothing yet.
  bool pending = false;
};
bool& Pending() { return engine::ResettableStatic<DetailTextViewPending>().pending; }

}  // namespace

std::shared_ptr<CoroutineRunner> DetailTextView::CreateDetailTextView(
    engine::Ref<engine::RectTransform> callerRect, std::function<void(engine::Ref<DetailTextView>)> callback) {
  // A null result means that a pop-up is already loading or present; the callback is then not
  // called.
  if (Pending() || engine::FindObjectOfType<DetailTextView>(true) != nullptr) return nullptr;
  Pending() = true;
  auto runner = WindowPageManager::CreateWindowAsync<DetailTextView>(
      PrefabPath,
      [callerRect, callback](engine::Ref<DetailTextView> view) {
        // Freed before Init, so a view that Init rejects cannot leave the slot taken.
        Pending() = false;
        if (!view->Init(callerRect)) return;
        if (callback) callback(view);
      },
      CanvasCoverManager::Type::None, true, false, true);
  if (runner == nullptr || !runner->IsRunning()) {
    // Delivered at once from the stock, or nothing to load.
    if (engine::FindObjectOfType<DetailTextView>(true) == nullptr) Pending() = false;
    return runner;
  }
  // A dropped load (window state changed, missing template) frees the slot too.
  CoroutineRunner::Run([](std::shared_ptr<CoroutineRunner> load) -> engine::Routine {
    while (load->IsRunning()) co_yield nullptr;
    // The runner comes in as a parameter because the coroutine keeps its own copy; a capture would
    // die with the temporary lambda.
    if (engine::FindObjectOfType<DetailTextView>(true) == nullptr) Pending() = false;
  }(runner));
  return runner;
}

bool DetailTextView::Init(engine::Ref<engine::RectTransform> callerRect) {
  if (callerRect == nullptr || !callerRect->gameObject()->activeInHierarchy()) {
    // Never opened: nothing to animate, the pop-up simply goes.
    engine::Destroy(gameObject());
    return false;
  }
  engine::Ref<WindowPageManager> pages = WindowPageManager::Instance();
  if (ISceneNavigator* navigator = ISceneNavigator::Current()) {
    if (navigator->NowSceneType().has_value()) {
      engine::Ref<engine::Transform> top = navigator->NowSceneCanvas(UICanvasType::TopUnitDetail);
      Parent = engine::Ref<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(top.get()));
      // The parent has to be set before OpenPage below, which opens the page under UnitDetail.
      if (pages != nullptr && top != nullptr) pages->SetPageParent(WindowPageManager::ParentType::UnitDetail, top.get());
    }
  }
  if (pages != nullptr) {
    pages->OpenPage(engine::Ref<WindowPage>(this), WindowPageManager::Adjunct::None,
                    WindowPageManager::ParentType::UnitDetail, false);
  }
  m_callerRect = callerRect;
  return true;
}

void DetailTextView::Setup(const std::string& id, engine::Vector2 mousePosition, int sortingOrder,
                           std::optional<engine::Vector2> pivot) {
  Setup(id);
  // The pivot goes first: SetPivot also moves the view to the origin, which would undo a position
  // set earlier.
  SetPivot(pivot);
  SetPosition(mousePosition);
  SetSortingOrder(sortingOrder);
}

void DetailTextView::Setup(const std::string& id) {
  // Both flags are reset before the row lookup, so an unknown id still opens the view, with its
  // labels unchanged.
  m_opening = true;
  m_reserveClose = false;
  const DetailTextData* row = nullptr;
  if (const auto& factory = GameDataFactory::Instance()) row = factory->GetDetailTextData(id);
  if (row == nullptr) return;
  if (m_titleText != nullptr) m_titleText->SetText(row->id);
  if (m_detailText != nullptr) m_detailText->SetText(row->text);
}

void DetailTextView::SetPivot(std::optional<engine::Vector2> pivot) {
  if (!pivot) return;
  if (auto* rt = dynamic_cast<engine::RectTransform*>(transform())) {
    rt->SetPivot(*pivot);
    rt->SetLocalPosition({});
  }
}

void DetailTextView::SetPosition(engine::Vector2 screenPoint) {
  // Init fills Parent from the scene's canvas; without one the view stays where it is.
  if (Parent == nullptr) return;
  const engine::Vector2 local =
      engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*Parent, screenPoint, engine::Camera::main());
  // Only x and y follow the finger; the depth is kept.
  transform()->SetLocalPosition({local.x, local.y, transform()->localPosition().z});
}

void DetailTextView::SetSortingOrder(int order) {
  if (m_canvas != nullptr) m_canvas->SetSortingOrder(order);
}

bool DetailTextView::CallerGone() const {
  return m_callerRect == nullptr || !m_callerRect->gameObject()->activeInHierarchy();
}

bool DetailTextView::HitsBox(engine::Vector2 screenPoint) const {
  engine::EventSystem* events = engine::EventSystem::current();
  // With no event system nothing can be hit, so every press counts as outside.
  if (events == nullptr) return false;
  for (const auto& hit : events->RaycastAll(screenPoint)) {
    for (const auto& box : m_hitBoxes) {
      // The hit object must be the listed box itself; a hit on a child of the box does not match.
      if (box != nullptr && hit.gameObject == box) return true;
    }
  }
  return false;
}

void DetailTextView::Update() {
  WindowCreatePage::Update();
  // The tap that ran Setup may still be visible to this frame's input, so presses are ignored
  // until LateUpdate clears the flag.
  if (m_opening) return;
  std::optional<engine::Vector2> press;
  if (engine::Input::GetMouseButtonDown(0)) {
    const engine::Vector3 m = engine::Input::mousePosition();
    press = engine::Vector2{m.x, m.y};
  } else if (engine::Input::touchCount() > 0) {
    const engine::Touch t = engine::Input::GetTouch(0);
    if (t.phase == engine::TouchPhase::Began || t.phase == engine::TouchPhase::Canceled) press = t.position;
  }
  if (press && !HitsBox(*press)) m_reserveClose = true;
}

void DetailTextView::LateUpdate() {
  WindowCreatePage::LateUpdate();
  if (IsStartClosing() || IsClosing()) return;
  // Tested before the opening flag, so a vanished caller closes the view even in its first frame.
  if (CallerGone()) {
    Close();
    return;
  }
  // A close reserved during this frame is not lost: the flag survives and takes effect in the next
  // LateUpdate.
  if (m_opening) {
    m_opening = false;
    return;
  }
  if (m_reserveClose) Close();
}
