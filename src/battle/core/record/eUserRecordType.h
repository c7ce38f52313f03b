#pragma once

// Kinds of recorded battle commands, by their stored ids. Only the eight command kinds are ever
// written to a battle log; the others are recognised when reading and carry no command.
enum class eUserRecordType : int {
  None = 0,
  Summon = 1,
  MoveStart = 2,
  MoveFinish = 3,
  Evacuate = 4,
  SkillStart = 5,
  SpecialSkillStart = 6,
  SkillFinish = 7,
  SpecialSkillFinish = 8,
  ClickScreen = 9,
  DragScreen = 10,
  PinchScreen = 11,
  Appear = 12,
  AttackStart = 13,
  AttackFinish = 14,
  Lost = 15,
  StatusStart = 16,
  StatusFinish = 17,
  BuffParamAdd = 18,
  BuffParamRemove = 19,
  TalentTarget = 20,
  RandomParam = 21,
  RecoverBom = 22,
  TouchAwakeTalent = 23,
  ClassActionStart = 24,
  ClassActionFinish = 25,
};
