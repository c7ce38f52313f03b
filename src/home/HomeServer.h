#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/tasks/Routine.h"
#include "server/records/SyncData.h"

// How one request of the home entry ended: whether it succeeded and, for a paged list, the
// token of the next page (empty on the last page) and what the page held.
struct HomeRequestOutcome {
  bool ok = false;
  std::string nextToken;
  std::vector<pav::api::PeriodInfo> periods;
  int count = 0;
};

// The game-server requests the home entry makes, one page at a time; each routine ends when its
// answer (or failure) has come. The composition root binds the access-manager form; tests bind
// their own.
class IHomeServer {
 public:
  static constexpr const char* kServiceName = "home-entry server requests";
  using Outcome = std::shared_ptr<HomeRequestOutcome>;
  virtual ~IHomeServer() = default;
  // "player/home/visit", not waited for and with failures ignored.
  virtual void VisitHome() = 0;
  virtual engine::Routine UpdateMicroMaintenance(Outcome outcome) = 0;
  virtual engine::Routine TryGetShopSpecialFavors(Outcome outcome) = 0;
  // The first page of a range's periods (no token) or the page of a token.
  virtual engine::Routine GetPeriodPage(std::string rangeName, std::optional<std::string> token, Outcome outcome) = 0;
  // The main box's first present; count is the number of presents on that page.
  virtual engine::Routine GetPresents(Outcome outcome) = 0;
  virtual engine::Routine GetFollowerPage(std::optional<std::string> token, Outcome outcome) = 0;
};

// The access manager's form.
class HomeServerRequests : public IHomeServer {
 public:
  void VisitHome() override;
  engine::Routine UpdateMicroMaintenance(Outcome outcome) override;
  engine::Routine TryGetShopSpecialFavors(Outcome outcome) override;
  engine::Routine GetPeriodPage(std::string rangeName, std::optional<std::string> token, Outcome outcome) override;
  engine::Routine GetPresents(Outcome outcome) override;
  engine::Routine GetFollowerPage(std::optional<std::string> token, Outcome outcome) override;
};

class HomeServices {
 public:
  // The bound requests; a lookup with nothing bound logs and answers requests that all fail.
  static IHomeServer& Server();
};
