/*
 * Runs the Init of a fixed list of lookup singletons in two batches; the caller only chooses when
 * each batch runs. Nothing is returned or checked between the calls, so a lookup that finds no
 * table logs a line, stays empty and the next one still runs.
 */
#include "masterdata/tables/MasterDataLookupLoader.h"

#include "masterdata/boardgame/SugorokuDataBase.h"
#include "masterdata/event/BingoDataBase.h"
#include "masterdata/event/BonusPassDataBase.h"
#include "masterdata/event/EveryonesKillEventDataBase.h"
#include "masterdata/shop/PaymentDataRepository.h"
#include "masterdata/shop/ShopDataBase.h"
#include "masterdata/tables/AnnounceImageDataBase.h"
#include "masterdata/tables/GalleryDataBase.h"
#include "masterdata/tables/HelpWindowDataBase.h"
#include "masterdata/tables/MovieLinkDataBase.h"
#include "masterdata/tables/TutorialDataBase.h"

void MasterDataLookupLoader::InitBeforeUserData() {
  HelpWindowDataBase::Instance()->Init();
  ShopDataBase::Instance()->Init();
  PaymentDataRepository::Instance()->Init();
  GalleryDataBase::Instance()->Init();
  MovieLinkDataBase::Instance()->Init();
  AnnounceImageDataBase::Instance()->Init();
  TutorialDataBase::Instance()->Init();
}

void MasterDataLookupLoader::InitAfterGachaLoad() {
  BingoDataBase::Instance()->Init();
  EveryonesKillEventDataBase::Instance()->Init();
  SugorokuDataBase::Instance()->Init();
  BonusPassDataBase::Instance()->Init();
}
