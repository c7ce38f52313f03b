/*
 * Gathers helpers for time scale, planar range checks, object trees, sorting orders, delayed
 * actions, the Android package version and the support mail. The acquisition ids and the scene
 * root provider live in one resettable state that later calls read back. The mail is the longest
 * path: it joins message texts, the saved user id, device data and the version read through the
 * Java bridge into one URL. Where no message texts are current, the parts taken from them are
 * empty.
 */
#include "foundation/core/Global.h"

#include <cmath>
#include <limits>

#include "engine/core/Application.h"
#include "engine/core/Renderer.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/platform/AndroidJavaObject.h"
#include "engine/platform/Browser.h"
#include "engine/platform/SystemInfo.h"
#include "engine/settings/Settings.h"
#include "engine/text/PercentEncoding.h"
#include "foundation/core/MessageTexts.h"
#include "foundation/save/cSaveUtl.h"
#include "foundation/settings/ClientSettings.h"

namespace {

struct GlobalState {
  std::string acquisitionEquipment;
  std::string acquisitionPiece;
  std::function<engine::Transform*()> sceneRoot;
};

GlobalState& State() { return engine::ResettableStatic<GlobalState>(); }

// {0} and {1} only, in one pass, so nothing else in the text (or in the values) is read as a
// placeholder.
std::string ReplaceTwoPlaceholders(std::string_view text, std::string_view first, std::string_view second) {
  std::string out;
  out.reserve(text.size() + first.size() + second.size());
  for (size_t i = 0; i < text.size();) {
    // Near the end compare() looks at the shorter rest, which cannot match, so no length check is
    // needed.
    if (text.compare(i, 3, "{0}") == 0) {
      out += first;
      i += 3;
    } else if (text.compare(i, 3, "{1}") == 0) {
      out += second;
      i += 3;
    } else {
      out += text[i++];
    }
  }
  return out;
}

}  // namespace

float Global::GetTimeScale() { return engine::Time::timeScale(); }
void Global::SetTimeScale(float setScale) { engine::Time::SetTimeScale(setScale); }
void Global::ResetTimeScale() { engine::Time::SetTimeScale(1.f); }

std::string Global::ConvertSecondTime(int frame, bool isEnglish) {
  const IMessageTexts* texts = IMessageTexts::Current();
  return texts != nullptr ? texts->SecondsText(frame / FrameRate(), isEnglish) : std::string();
}

bool Global::CheckInRange(engine::Vector3 center, engine::Vector3 target, float range) {
  return CheckInRangeProcessedRangeSquaring(center, target, range * range);
}

bool Global::CheckInRangeProcessedRangeSquaring(engine::Vector3 center, engine::Vector3 target, float rangeSquared) {
  // Both sides are squared, which saves the root, and the edge counts as inside: (3, 4) from the
  // origin gives 25 <= 25 for range 5.
  return GetTwoPointDistance(center, target) <= rangeSquared;
}

float Global::GetTwoPointDistance(engine::Vector3 center, engine::Vector3 target) {
  // The result is the squared distance in x and y; z plays no part.
  const float dx = center.x - target.x;
  const float dy = center.y - target.y;
  return dx * dx + dy * dy;
}

std::vector<engine::GameObject*> Global::GetAllChildren(engine::GameObject* obj) {
  std::vector<engine::GameObject*> out;
  if (obj == nullptr) return out;
  obj->transform()->Walk([&out](engine::Transform& t) { out.push_back(t.gameObject()); });
  return out;
}

std::vector<engine::GameObject*> Global::GetParentAndAllChildren(engine::GameObject* obj) {
  // The walk already starts with the root, so it is listed once.
  return GetAllChildren(obj);
}

void Global::AdjustSortingOrderTargetAndAllChildren(engine::GameObject* target, int orderInLayer) {
  // Equal bounds select the shift: orders 1 and 4 with 10 become 11 and 14.
  AdjustSortingOrderTargetAndAllChildren(target, orderInLayer, orderInLayer);
}

// With unequal bounds, maps the orders found in the tree onto them in proportion: 0, 5 and 10 onto
// 100 to 200 become 100, 150 and 200. The first pass must see every renderer before the second
// changes any, as lowest and highest come from the old orders. Null or a tree without renderers
// changes nothing.
void Global::AdjustSortingOrderTargetAndAllChildren(engine::GameObject* target, int minOrderInLayer, int maxOrderInLayer) {
  if (target == nullptr) return;
  std::vector<engine::Renderer*> renderers;
  int lowest = std::numeric_limits<int>::max();
  int highest = std::numeric_limits<int>::min();
  for (engine::GameObject* obj : GetParentAndAllChildren(target)) {
    auto renderer = obj->GetComponent<engine::Renderer>();
    if (renderer == nullptr) continue;
    renderers.push_back(renderer.get());
    lowest = std::min(lowest, renderer->sortingOrder());
    highest = std::max(highest, renderer->sortingOrder());
  }
  const int64_t min = minOrderInLayer;
  const int64_t max = maxOrderInLayer;
  for (engine::Renderer* renderer : renderers) {
    int64_t order;
    if (min == max) {
      order = min + renderer->sortingOrder();
    } else if (highest == lowest) {
      // One common order has no span to divide by, so all go to the minimum.
      order = min;
    } else {
      // Multiplication first, in 128 bits: two 32-bit order spans can pass even 64 bits.
      const __int128 offset = static_cast<__int128>(static_cast<int64_t>(renderer->sortingOrder()) - lowest) * (max - min) /
                              (static_cast<int64_t>(highest) - lowest);
      // Division truncates: 1 within 0 to 3 onto 10 to 20 gives 10 / 3 = 3, so 13.
      order = min + static_cast<int64_t>(offset);
    }
    order = std::clamp<int64_t>(order, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    renderer->SetSortingOrder(static_cast<int>(order));
  }
}

// Kept as a function and asked at each CreateLocalCanvas call, so the root may change between
// calls. An empty one leaves new objects without a parent.
void Global::SetCurrentSceneRoot(std::function<engine::Transform*()> provider) { State().sceneRoot = std::move(provider); }

engine::Transform* Global::CreateLocalCanvas(std::string_view name, int sortLayer) {
  engine::Transform* parent = State().sceneRoot ? State().sceneRoot() : nullptr;
  auto obj = engine::GameObject::Create(std::string(name));
  engine::Transform* t = obj->transform();
  if (parent != nullptr) t->SetParent(parent, false);
  engine::Vector3 p = t->localPosition();
  // 1 to 900 becomes the local z; anything else, such as 0 or 901, falls back to 0.
  p.z = sortLayer >= 1 && sortLayer <= 900 ? static_cast<float>(sortLayer) : 0.f;
  t->SetLocalPosition(p);
  return t;
}

// The parameters are taken by value so that the routine owns the action while it waits; an empty
// action is allowed.
engine::Routine Global::WaitForAction(float seconds, std::function<void()> action) {
  co_yield engine::WaitForSeconds{seconds};
  if (action) action();
}

engine::Routine Global::WaitForFixedUpdateAction(float seconds, std::function<void()> action) {
  // With a fixed step of 0.02 s, 0.05 s gives 2.5 and so 2 steps.
  const float steps = seconds / engine::Time::fixedDeltaTime();
  // Fractions dropped; out-of-range or not-a-number counts saturate instead of overflowing.
  int frame = 0;
  if (std::isfinite(steps)) {
    frame = static_cast<int>(std::clamp(std::trunc(static_cast<double>(steps)),
                                        static_cast<double>(std::numeric_limits<int>::min()),
                                        static_cast<double>(std::numeric_limits<int>::max())));
  } else if (steps > 0.f) {
    // Positive infinity waits for the largest count; not-a-number and negative infinity keep 0 and
    // do not wait.
    frame = std::numeric_limits<int>::max();
  }
  co_yield WaitForFixedUpdateAction(frame, std::move(action));
}

engine::Routine Global::WaitForFixedUpdateAction(int frame, std::function<void()> action) {
  // Zero or a negative count skips the wait, and the action runs at once.
  for (int i = 0; i < frame; ++i) co_yield engine::WaitForFixedUpdate{};
  if (action) action();
}

// Each bridge call needs an object from an earlier one: activity, application context, then
// package manager, which is asked about the app's own package.
engine::platform::AndroidJavaObject Global::GetAndroidPackageInfo() {
  using engine::platform::AndroidJavaClass;
  using engine::platform::AndroidJavaObject;
  // Every bridge reference is released on the way out, on failure too (destructors).
  AndroidJavaClass player(engine::Settings::Current().GetString(ClientSettings::AndroidPlayerClass));
  AndroidJavaObject activity = player.GetStatic<AndroidJavaObject>("currentActivity");
  AndroidJavaObject context = activity.Call<AndroidJavaObject>("getApplicationContext");
  AndroidJavaObject packageManager = context.Call<AndroidJavaObject>("getPackageManager");
  AndroidJavaClass packageManagerClass("android.content.pm.PackageManager");
  const int flags = packageManagerClass.GetStatic<int>("GET_ACTIVITIES");
  const std::string packageName = context.Call<std::string>("getPackageName");
  return packageManager.Call<AndroidJavaObject>("getPackageInfo", packageName, flags);
}

std::string Global::GetGameVersion() {
  engine::platform::AndroidJavaObject info = GetAndroidPackageInfo();
  return info.Get<std::string>("versionName");
}

void Global::ApplicationQuit() { engine::Application::Quit(); }

std::string Global::BuildSupportMailUrl(std::string_view title, std::string_view message, std::string_view UserCode) {
  const IMessageTexts* texts = IMessageTexts::Current();
  std::string userCode(UserCode);
  // An empty code falls back to the saved user id, or stays empty if none is saved.
  if (userCode.empty()) userCode = cSaveUtl::Load<std::string>(cSaveUtl::SaveKind::UserId, std::string());
  const std::string subject = texts != nullptr ? texts->SupportMailSubject(title, userCode) : std::string();
  const std::string device =
      engine::platform::SystemInfo::DeviceModel() + " " + engine::platform::SystemInfo::OperatingSystem();
  // {0} becomes the device model and system, {1} the version, which is read even if the message
  // lacks {1}.
  const std::string body = ReplaceTwoPlaceholders(message, device, GetGameVersion());
  const std::string address = texts != nullptr ? texts->SupportMailAddress() : std::string();
  // Each part is encoded on its own, so an & or ? inside the subject or body cannot split the URL.
  return "mailto:" + engine::text::PercentEncode(address) + "?subject=" + engine::text::PercentEncode(subject) +
         "&body=" + engine::text::PercentEncode(body);
}

void Global::OpenMailer(std::string_view title, std::string_view message, std::string_view UserCode) {
  engine::platform::Browser::OpenUrl(BuildSupportMailUrl(title, message, UserCode));
}

// Returns a reference into the shared state, so a later Set shows through it; copy the value to
// keep it.
const std::string& Global::GetCheckAcquisitionTargetEquipment() { return State().acquisitionEquipment; }
void Global::SetCheckAcquisitionTargetEquipment(std::string rid) { State().acquisitionEquipment = std::move(rid); }
const std::string& Global::GetCheckAcquisitionTargetPiece() { return State().acquisitionPiece; }
void Global::SetCheckAcquisitionTargetPiece(std::string rid) { State().acquisitionPiece = std::move(rid); }
