#pragma once

#include <memory>
#include <string>
#include <vector>

#include "account/analytics/TrackingService.h"

// Records what the facade hands to an implementation, for tests: "id", then " k=v" per parameter
// in key order, then " once" for one-time events.
class RecordingTracking : public TrackingService {
 public:
  struct Log {
    std::vector<std::string> events;
    int starts = 0;
    int reloads = 0;
  };

  // Installs a recorder and gives its log.
  static std::shared_ptr<Log> InstallNew() {
    auto log = std::make_shared<Log>();
    TrackingService::Install(std::make_unique<RecordingTracking>(log));
    return log;
  }

  explicit RecordingTracking(std::shared_ptr<Log> log) : m_log(std::move(log)), m_request(TrackingRequest::Instantiate()) {}
  TrackingRequest& GetTrackingRequest() override { return *m_request; }
  void SendEventImpl(const std::string& eventId, const Parameters& parameters, bool oneTimeOnly) override {
    std::string line = eventId;
    for (const auto& [key, value] : parameters) line += " " + key + "=" + value;
    if (oneTimeOnly) line += " once";
    m_log->events.push_back(line);
  }
  void StartImpl() override { ++m_log->starts; }
  void ReloadHistoryImpl() override { ++m_log->reloads; }

 private:
  std::shared_ptr<Log> m_log;
  std::unique_ptr<TrackingRequest> m_request;
};
