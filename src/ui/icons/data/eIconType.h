#pragma once

// Which icon presentation shows a key; each has its screen template.
enum class eIconType : int {
  None = 0,
  Player = 1,
  Unit = 2,
  PictureUnit = 3,
  NovelUnit = 4,
  PossEquip = 5,
  PossItem = 6,
  Remove = 7,
  ViewerItem = 8,
  ViewerEquip = 9,
  FollowerUnit = 10,
  FollowerUnitEmpty = 11,
  DeckUnit = 12,
  UnitList = 13,
  PlayerBom = 14,
  Attachable = 15,
  Npc = 16,
  ShopIcon = 17,
  Enemy = 18,
  EnemyPicture = 19,
  UniqueWeapon = 20,
};
