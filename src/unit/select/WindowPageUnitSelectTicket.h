#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/routines/CoroutineRunner.h"
#include "masterdata/shop/cShopDataTable.h"
#include "unit/select/WindowPageUnitSelectBase.h"

class PlayerData;

// The page of a unit-select ticket: the units the ticket can be exchanged for, one picked, and
// the exchange window turned into a confirmation. The page's owner does the exchange with the
// shop product it is handed.
class WindowPageUnitSelectTicket : public engine::Cloneable<WindowPageUnitSelectTicket, WindowPageUnitSelectBase> {
 public:
  static constexpr const char* PrefabPath = "UI/Unit/Unit_Select_Ticket.prefab";
  using Callback = std::function<void(engine::Ref<WindowPageUnitSelectTicket>)>;

  static std::shared_ptr<CoroutineRunner> Open(const std::string& unitSelectTicketRid, int sortingOrder, Callback callback);

  void Setup(const std::string& unitSelectTicketRid);
  using WindowPageUnitSelectBase::Setup;
  // The battle data of every unit the ticket offers, in the order the cards were first found;
  // fills the card -> product map.
  std::vector<std::shared_ptr<PlayerData>> FindUnitSelectTicketPlayerData(const std::string& unitSelectTicketRid);
  void OnDecision() override;
  // The product of the picked card; none when nothing is picked.
  const cShopData* SelectUnitCardShopData() const;

  const std::string& UnitSelectTicketRid() const { return m_unitSelectTicketRid; }
  const std::map<int, cShopData>& UnitCardShopDataPair() const { return m_unitCardShopDataPair; }

  std::function<void(const cShopData&)> OnDecisionAction;

 protected:
  HomeSummonIconController::AddInfo DoSetup() override;
  std::shared_ptr<ISearchContext> CreateSearchContext() override;
  void IconDraw(engine::Ref<cIconBase> icon) override;
  void IconSelect(const std::shared_ptr<cIconKeysDataUnit>& icon) override;
  void IconLongSelect(const std::shared_ptr<cIconKeysDataUnit>& icon) override;
  void OpenNotPossUnitDetail(const std::shared_ptr<cIconKeysDataUnit>& iconData,
                             engine::Ref<HomeWindowPageUnitDetailRework> detailPage) override;

 private:
  std::string m_unitSelectTicketRid;
  // Copies, so that a reload of the shop tables while the page is open leaves them valid.
  std::map<int, cShopData> m_unitCardShopDataPair;
};
