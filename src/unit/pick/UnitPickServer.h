#pragma once

#include <memory>
#include <vector>

#include "engine/tasks/Routine.h"

// How a picker's request ended: ok, or not (failed or never sent); the access manager has shown
// its dialogs by then.
struct UnitPickAnswer {
  bool ok = false;
  std::shared_ptr<void> data;
};

// The game-server requests of the lend-unit and my-page pickers; each routine ends when its
// request has ended either way. The composition root binds the access-manager form.
class IUnitPickServer {
 public:
  static constexpr const char* kServiceName = "unit picker requests";
  using Answer = std::shared_ptr<UnitPickAnswer>;
  virtual ~IUnitPickServer() = default;
  // "social/rental_units/update" with the three slots.
  virtual engine::Routine UpdateLendUnits(std::vector<int> invIds, Answer answer) = 0;
  // "prefs/set" with the whole home preference category of the account mirror.
  virtual engine::Routine UpdateHomePrefs(Answer answer) = 0;
};

// The access manager's form.
class UnitPickServerRequests : public IUnitPickServer {
 public:
  engine::Routine UpdateLendUnits(std::vector<int> invIds, Answer answer) override;
  engine::Routine UpdateHomePrefs(Answer answer) override;
};

class UnitPickServices {
 public:
  // The bound requests; without a binding every request ends at once, not ok (logged).
  static IUnitPickServer& Server();
};
