#pragma once

enum class SceneType : int {
  None = 0,
  Boot = 1,
  Title = 2,
  Home = 3,
  Game = 4,
  Scenario = 7,
  GameAdv = 8,
  Sugoroku = 9,
  Edit = 101,
  ViewerDesigner = 104,
  ViewerGacha = 105,
};

enum class SceneChangeType : int { None = 0, Move = 1, Put = 2, Take = 3 };

enum class UICanvasType : int {
  None = 0,
  Main = 1,
  Top = 2,
  Bottom = 3,
  TopPopup = 4,
  BottomUnitDetail = 5,
  EmoteUnitDetail = 6,
  TopUnitDetail = 7,
  BattleResult = 8,
};

namespace pav::resource::preload {
enum class PreloadType : int { Title = 0, Home = 1, Game = 2, DontNeed = 3 };
}
