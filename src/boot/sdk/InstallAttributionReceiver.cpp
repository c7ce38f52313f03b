/*
 * Passes the install-attribution callbacks on to a small report map and logs which one was called.
 * A success callback replaces the last report through the shared parser, while a failure callback
 * only logs and leaves that report as it was.
 */
#include "boot/sdk/InstallAttributionReceiver.h"

#include "account/analytics/TrackingService.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/json/Json.h"

// The key is read here, so SetKeys has to run before the object starts.
void InstallAttributionReceiver::Start() {
  TrackingService::CreateInstance(m_devKey, "", this);
  engine::DontDestroyOnLoad(engine::Ref<engine::GameObject>(gameObject()));
}

void InstallAttributionReceiver::Parse(const char* eventName, const std::string& text) {
  // Emptied first, so a report that cannot be read leaves no entries from the one before.
  m_lastReport.clear();
  engine::json::ParseOptions options;
  options.maxDepth = 16;
  auto parsed = engine::json::Parse(text, options);
  if (!parsed.ok() || !parsed.value->is_object()) {
    engine::Debug::LogWarning(std::string("install attribution: the report of ") + eventName + " is not a key-value map");
    return;
  }
  for (const auto& [key, value] : parsed.value->items()) {
    // Text is stored without quotes; other values are stored as their JSON text, so true becomes
    // "true".
    m_lastReport[key] = value.is_string() ? value.get<std::string>() : engine::json::Dump(value);
  }
}

void InstallAttributionReceiver::onConversionDataSuccess(const std::string& conversionData) {
  engine::Debug::Log("install attribution: didReceiveConversionData");
  Parse("didReceiveConversionData", conversionData);
}

void InstallAttributionReceiver::onConversionDataFail(const std::string&) {
  engine::Debug::Log("install attribution: didReceiveConversionDataWithError");
}

void InstallAttributionReceiver::onAppOpenAttribution(const std::string& attributionData) {
  engine::Debug::Log("install attribution: onAppOpenAttribution");
  Parse("onAppOpenAttribution", attributionData);
}

void InstallAttributionReceiver::onAppOpenAttributionFailure(const std::string&) {
  engine::Debug::Log("install attribution: onAppOpenAttributionFailure");
}
