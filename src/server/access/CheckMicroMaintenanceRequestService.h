/*
 * Declares the partial-maintenance check: a request service that reads the server's answer and the
 * response object it fills with closed areas. The conversion steps are static, so they can be
 * called on a single entry or number without sending a request.
 */
#pragma once

#include <string>
#include <vector>

#include "server/access/MicroMaintenance.h"
#include "server/access/ServerRequestService.h"
#include "server/records/client/ResponseDataBase.h"
#include "server/records/player/AuthRecords.h"

// The areas a partial-maintenance check found closed; duplicates are kept here.
class CheckMicroMaintenanceResponse : public ServerData::ResponseDataBase {
 public:
  // Whole areas, one for each matching "_all" item.
  std::vector<MicroMaintenance::Category> categories;
  // Single kinds within the quest and shop areas; closing a whole area does not add its kinds
  // here.
  std::vector<MicroMaintenance::SubCategory> subCategories;
  // Enclosures closed one by one, without empty ids and without the whole-area word.
  std::vector<std::string> gachaEnclosureIds;
};

// Turns the server's list of closed features into areas of MicroMaintenance.
class CheckMicroMaintenanceRequestService
    : public ServerRequestService<pav::api::PavCheckMicroMaintenanceRequest, CheckMicroMaintenanceResponse> {
 public:
  using EnumType = pav::api::MicroMaintenanceInfo::EnumType;

  static std::vector<MicroMaintenance::Category> GetCategories(const pav::api::MicroMaintenanceInfo& e);
  static std::vector<MicroMaintenance::SubCategory> GetSubCategories(const pav::api::MicroMaintenanceInfo& e);
  static std::vector<std::string> GetGachaEnclosureIds(const pav::api::MicroMaintenanceInfo& e);
  static MicroMaintenance::Category GetCategory(EnumType mType, const std::string& item);
  static MicroMaintenance::SubCategory GetSubCategory(EnumType mType, const std::string& item);
  static MicroMaintenance::SubCategory GetShopSubCategory(int type);
  static MicroMaintenance::SubCategory GetQuestSubCategory(int category);

 protected:
  // Appends to the lists and does not clear them, so a second answer read by the same service adds
  // to the first.
  void CreateResponseData(const pav::api::IResponsePva* response) override;
};
