#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "account/analytics/TrackingRequest.h"

class InstallAttributionReceiver;

// The analytics facade: decides which marketing event a game action makes, with which
// parameters, whether it goes once per install and whether it waits for the end of the tutorial,
// and hands it to the installed implementation. This client installs NoTracking, which sends
// nothing; an install-attribution service would be attached here.
class TrackingService {
 public:
  using Parameters = std::map<std::string, std::string>;
  class NoTracking;

  virtual ~TrackingService() = default;
  virtual TrackingRequest& GetTrackingRequest() = 0;
  virtual void SendEventImpl(const std::string& eventId, const Parameters& parameters, bool oneTimeOnly) = 0;
  virtual void StartImpl() = 0;
  virtual void ReloadHistoryImpl() = 0;

  // Installs NoTracking in place of any earlier implementation; the arguments are not used.
  static void CreateInstance(const std::string& devKey, const std::string& appId, InstallAttributionReceiver* eventReceiver);
  // Installs a given implementation (an attribution service, or a recorder in tests).
  static void Install(std::unique_ptr<TrackingService> implementation);
  static bool IsInstalled();
  static void Start();
  static void SendEvent(const std::string& eventId, const std::optional<Parameters>& parameters, bool oneTimeOnly);
  static void ReloadHistory();
  static bool HasStonePaid(const std::string& productId);

  static void SendLevelAchievedEvent(int level);
  static void SendTutorialCompletionEvent(int tutorialProgress);
  // The transaction id stays out of analytics: receipts are for the payment check only.
  static void SendPurchaseEvent(const std::string& productId, double price, const std::string& transactionId);
  static void SendQuestClearEvent(int questId);
  static void SendLoginBonusEvent(int sheetId, int progress);
  static void SendStartDashPanelMissionClearEvent(int panelIndex);
  static void SendScenarioEndEvent(const std::string& scenarioId);
  static void SendGachaEvent(const std::string& gachaId);
  static void SendPresentUnitEvent(int unitId);
  static void SendTutorialSkipEvent();
  static void SendDataAlignmentEvent();
  static void SendProfileChangeEvent();
  static void SendStartDashMissionStartupEvent();
  static void SendSubStoryStartupEvent();
  static void SendTeamUpbringingStartupEvent();
  static void SendTeamChangeEvent();

 private:
  static void SendAfterTutorial(const std::string& eventId, bool oneTimeOnly);
};

// Accepts everything and sends nothing.
class TrackingService::NoTracking : public TrackingService {
 public:
  NoTracking() : m_request(TrackingRequest::Instantiate()) {}
  TrackingRequest& GetTrackingRequest() override { return *m_request; }
  void SendEventImpl(const std::string&, const Parameters&, bool) override {}
  void StartImpl() override {}
  void ReloadHistoryImpl() override {}

  std::set<std::string> histories;

 private:
  std::unique_ptr<TrackingRequest> m_request;
};
