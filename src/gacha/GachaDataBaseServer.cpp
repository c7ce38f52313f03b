// The server half of the gacha lookups: it needs the gacha screens' requests.

#include "engine/core/Debug.h"
#include "gacha/GachaServer.h"
#include "masterdata/gacha/GachaDataBase.h"

engine::Routine GachaDataBase::ServerGetGachaData() {
  auto answer = std::make_shared<GachaAnswer<ServerData::GetGachaListResponseData>>();
  engine::Routine request = GachaServices::Server().GetGachaList(answer);
  co_yield std::move(request);
  // A failed list leaves the open gachas as they were.
  if (!answer->ok || answer->data == nullptr) co_return;
  SetActiveGacha(answer->data->gachaIds.value_or(std::vector<std::string>{}));
}
