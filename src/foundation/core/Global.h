#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector3.h"
#include "engine/tasks/Routine.h"

namespace engine::platform {
class AndroidJavaObject;
}  // namespace engine::platform

// A colour from 8-bit channels.
constexpr engine::Color GlobalRgba(int r, int g, int b, int a) {
  return {static_cast<float>(r) / 255.f, static_cast<float>(g) / 255.f, static_cast<float>(b) / 255.f,
          static_cast<float>(a) / 255.f};
}

// Process-wide constants and small utilities: battle time units, the time scale, planar range
// tests, object trees and sorting orders, local canvases, waiting routines, the support mail
// and the app version. Main thread only.
class Global {
 public:
  static constexpr float DeltaTime() { return 1.f; }
  static constexpr int FrameRate() { return 30; }
  static constexpr float DepthY = 3.0f;

  static constexpr engine::Color MenuWhite = GlobalRgba(251, 251, 251, 255);
  static constexpr engine::Color MenuGray = GlobalRgba(62, 62, 62, 255);
  static constexpr engine::Color MenuRed = GlobalRgba(255, 67, 67, 255);
  static constexpr engine::Color MenuBlack = GlobalRgba(28, 15, 4, 255);
  static constexpr engine::Color MenuYellow = GlobalRgba(240, 210, 91, 255);

  static constexpr std::string_view JsonBasePath = "Json/Data/";
  static constexpr std::string_view TalkEventDataPath = "TalkEvent/Data";

  // Time
  static float GetTimeScale();
  static void SetTimeScale(float setScale);
  static void ResetTimeScale();
  // The seconds text of a tick count: frame / 30, fractions dropped.
  static std::string ConvertSecondTime(int frame, bool isEnglish);

  // Planar range tests; z is ignored and a target exactly at the range is inside.
  static bool CheckInRange(engine::Vector3 center, engine::Vector3 target, float range);
  static bool CheckInRangeProcessedRangeSquaring(engine::Vector3 center, engine::Vector3 target, float rangeSquared);
  // The squared planar distance.
  static float GetTwoPointDistance(engine::Vector3 center, engine::Vector3 target);

  // Object trees: depth first, parent first, inactive objects included.
  static std::vector<engine::GameObject*> GetAllChildren(engine::GameObject* obj);
  static std::vector<engine::GameObject*> GetParentAndAllChildren(engine::GameObject* obj);
  template <class T>
  static std::vector<engine::Ref<T>> GetComponentParentAndChild(engine::GameObject* baseObj) {
    std::vector<engine::Ref<T>> out;
    if (baseObj == nullptr) return out;
    if (auto own = baseObj->GetComponent<T>()) out.push_back(own);
    for (engine::Transform* child : baseObj->transform()->children()) {
      auto below = GetComponentParentAndChild<T>(child->gameObject());
      out.insert(out.end(), below.begin(), below.end());
    }
    return out;
  }

  // Shifts the sorting order of every renderer of the subtree by orderInLayer.
  static void AdjustSortingOrderTargetAndAllChildren(engine::GameObject* target, int orderInLayer);
  // Rescales the subtree's renderer orders into [min, max], keeping their relative order; with
  // min = max it shifts them by min.
  static void AdjustSortingOrderTargetAndAllChildren(engine::GameObject* target, int minOrderInLayer, int maxOrderInLayer);

  // An empty object under the current scene's root (a scene root when none is known) whose
  // local z is sortLayer when that lies in 1..900, else 0.
  static engine::Transform* CreateLocalCanvas(std::string_view name, int sortLayer);
  // Where CreateLocalCanvas puts its objects; set by the scene changer.
  static void SetCurrentSceneRoot(std::function<engine::Transform*()> provider);

  // Lists
  template <class T>
  static bool CheckDuplicateList(const std::vector<T>* list, const T& value) {
    return list != nullptr && std::find(list->begin(), list->end(), value) != list->end();
  }
  template <class T>
  static bool RemoveListIsEquals(const T& remove, std::vector<T>& list) {
    const auto it = std::find_if(list.begin(), list.end(), [&](const T& e) { return e == remove; });
    if (it == list.end()) return false;
    list.erase(it);
    return true;
  }

  // Waiting routines for the caller to run.
  static engine::Routine WaitForAction(float seconds, std::function<void()> action);
  static engine::Routine WaitForFixedUpdateAction(float seconds, std::function<void()> action);
  static engine::Routine WaitForFixedUpdateAction(int frame, std::function<void()> action);

  // Application. A failing platform call propagates as engine::platform::AndroidJavaException.
  static std::string GetGameVersion();
  // The running app's package information, through the Android bridge.
  static engine::platform::AndroidJavaObject GetAndroidPackageInfo();
  static void ApplicationQuit();
  // Opens the support mail: "mailto:" + the support address + "?subject=" + subject + "&body="
  // + body, each percent-encoded; {0} and {1} of `message` become the device and the version.
  static void OpenMailer(std::string_view title, std::string_view message, std::string_view UserCode);
  // Builds the address OpenMailer opens.
  static std::string BuildSupportMailUrl(std::string_view title, std::string_view message, std::string_view UserCode);
  static void IsItOpportunityToRequestReview() {}

  static const std::string& GetCheckAcquisitionTargetEquipment();
  static void SetCheckAcquisitionTargetEquipment(std::string rid);
  static const std::string& GetCheckAcquisitionTargetPiece();
  static void SetCheckAcquisitionTargetPiece(std::string rid);
};
