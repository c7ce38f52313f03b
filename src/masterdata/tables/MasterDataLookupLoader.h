#pragma once

// The lookups of this folder in the places the initial data load runs them, after the table
// manager's preload: the first group among the lookups initialised before the account mirror,
// the second after the gacha tables have loaded. The scene base calls each group at its place
// in the load order (the other subsystems' lookups run between them).
class MasterDataLookupLoader {
 public:
  // HelpWindowDataBase, ShopDataBase, PaymentDataRepository, GalleryDataBase, MovieLinkDataBase,
  // AnnounceImageDataBase, TutorialDataBase.
  static void InitBeforeUserData();
  // BingoDataBase, EveryonesKillEventDataBase, SugorokuDataBase, BonusPassDataBase.
  static void InitAfterGachaLoad();
};
