# The rule layering check passes on the tree and fails on an include planted in a copy of it.
#
#   cmake -DROOT=<tree> -DWORK=<scratch folder> -P cmake/CheckRuleLayering_test.cmake
set(check "${ROOT}/cmake/CheckRuleLayering.cmake")
set(failures "")

function(run_rule_check tree expect_ok expect_text what)
  set(exceptions "${ROOT}/cmake/RuleLayeringExceptions.txt")
  if(DEFINED RULE_EXCEPTIONS)
    set(exceptions "${RULE_EXCEPTIONS}")
  endif()
  execute_process(COMMAND "${CMAKE_COMMAND}" -DROOT=${tree} -DEXCEPTIONS=${exceptions} -P "${check}"
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  string(REGEX REPLACE "[ \t\r\n]+" " " said "${out}${err}")
  if(expect_ok AND NOT rc EQUAL 0)
    set(failures "${failures}\n${what}: failed:\n${out}${err}" PARENT_SCOPE)
  elseif(NOT expect_ok AND rc EQUAL 0)
    set(failures "${failures}\n${what}: passed" PARENT_SCOPE)
  elseif(NOT expect_text STREQUAL "" AND NOT said MATCHES "${expect_text}")
    set(failures "${failures}\n${what}: does not say \"${expect_text}\":\n${out}${err}" PARENT_SCOPE)
  endif()
endfunction()

# A fresh copy of the battle's code for each case.
function(fresh_rule_tree into)
  file(REMOVE_RECURSE "${into}")
  file(MAKE_DIRECTORY "${into}/src")
  file(COPY "${ROOT}/src/battle" DESTINATION "${into}/src")
endfunction()

run_rule_check("${ROOT}" TRUE "" "the tree as it stands")

set(tree "${WORK}/tree")
fresh_rule_tree("${tree}")
run_rule_check("${tree}" TRUE "" "an unchanged copy")

# A new include of the HUD in a rule file that has none.
set(clean "src/battle/stage/statehash/BattleStateHash.cpp")
file(APPEND "${tree}/${clean}" "#include \"battle/hud/BattleSceneParts.h\"\n")
run_rule_check("${tree}" FALSE "${clean} battle/hud/BattleSceneParts.h" "a planted include of the HUD")

# A new rule file including the scene changer, and one including the camera through a relative path.
fresh_rule_tree("${tree}")
file(WRITE "${tree}/src/battle/talents/PlantedTalent.h" "#pragma once\n  #  include \"boot/SceneChanger.h\"\n")
run_rule_check("${tree}" FALSE "src/battle/talents/PlantedTalent.h boot/SceneChanger.h" "a new file including boot/")
fresh_rule_tree("${tree}")
file(WRITE "${tree}/src/battle/units/PlantedUnit.cpp" "#include \"../scene/camera/ScrollCamera.h\"\n")
run_rule_check("${tree}" FALSE "src/battle/units/PlantedUnit.cpp ../scene/camera/ScrollCamera.h" "a relative include")

# The core and the stage are rule folders too.
fresh_rule_tree("${tree}")
file(WRITE "${tree}/src/battle/core/system/PlantedCore.h" "#include \"battle/scene/camera/ScrollCamera.h\"\n")
run_rule_check("${tree}" FALSE "src/battle/core/system/PlantedCore.h battle/scene/camera/ScrollCamera.h" "a core file including the camera")
fresh_rule_tree("${tree}")
file(WRITE "${tree}/src/battle/stage/grid/PlantedStage.cpp" "#include \"battle/hud/BattleSceneParts.h\"\n")
run_rule_check("${tree}" FALSE "src/battle/stage/grid/PlantedStage.cpp battle/hud/BattleSceneParts.h" "a stage file including the HUD")

# The draw objects below the account are presentation; the drawn-object faces beside them are not.
fresh_rule_tree("${tree}")
file(WRITE "${tree}/src/battle/units/PlantedArt.cpp" "#include \"foundation/draw/SpriteDrawObject.h\"\n")
run_rule_check("${tree}" FALSE "src/battle/units/PlantedArt.cpp foundation/draw/SpriteDrawObject.h" "a unit file including a draw object")
fresh_rule_tree("${tree}")
file(WRITE "${tree}/src/battle/talents/PlantedFace.h" "#include \"foundation/draw/art/BattleArt.h\"\n")
run_rule_check("${tree}" TRUE "" "a talent file including the drawn-object face")

# The sound, the game scene and its tutorial, music, talk and touch input, and the engine's camera are
# presentation too.
foreach(planted IN ITEMS foundation/sound/SoundManager.h battle/scene/game/GameScene.h
                         battle/scene/tutorial/GameTutorialManager.h battle/scene/music/InGameBgmController.h
                         battle/scene/talk/BattleTalkEvent.h battle/scene/input/GameTouchCollider.h engine/ui/Camera.h)
  fresh_rule_tree("${tree}")
  file(WRITE "${tree}/src/battle/stage/grid/PlantedView.cpp" "#include \"${planted}\"\n")
  run_rule_check("${tree}" FALSE "src/battle/stage/grid/PlantedView.cpp ${planted}" "a stage file including ${planted}")
endforeach()
fresh_rule_tree("${tree}")
file(WRITE "${tree}/src/battle/units/PlantedEngine.cpp" "#include \"engine/ui/Text.h\"\n")
run_rule_check("${tree}" TRUE "" "a unit file including the engine's text")

# The list's own rules, on a list of the test's own (the tree's list may be empty): a planted rule
# file with one listed include passes; a second include in it is new; a listed include that is gone,
# or one that says no reason, fails.
set(listed_file "src/battle/units/PlantedListed.cpp")
set(listed_line "${listed_file} battle/hud/PlantedListedView.h")
set(RULE_EXCEPTIONS "${WORK}/listed.txt")
file(WRITE "${RULE_EXCEPTIONS}" "# planted\n${listed_line}  # planted by the test\n")
fresh_rule_tree("${tree}")
file(WRITE "${tree}/${listed_file}" "#include \"battle/hud/PlantedListedView.h\"\n")
run_rule_check("${tree}" TRUE "" "a listed include")
file(APPEND "${tree}/${listed_file}" "#include \"battle/hud/PlantedSecondView.h\"\n")
run_rule_check("${tree}" FALSE "${listed_file} battle/hud/PlantedSecondView.h" "a second include in a listed file")

fresh_rule_tree("${tree}")
file(WRITE "${tree}/${listed_file}" "// emptied\n")
run_rule_check("${tree}" FALSE "no longer there" "a listed include removed")

fresh_rule_tree("${tree}")
file(WRITE "${tree}/${listed_file}" "#include \"battle/hud/PlantedListedView.h\"\n")
file(WRITE "${RULE_EXCEPTIONS}" "# planted\n${listed_line}\n")
run_rule_check("${tree}" FALSE "without saying why" "a listed include with no reason")
unset(RULE_EXCEPTIONS)

# Tests, test support and folders that are not rules may include what they like.
fresh_rule_tree("${tree}")
file(WRITE "${tree}/src/battle/units/Planted_test.cpp" "#include \"battle/hud/BattleSceneParts.h\"\n")
file(WRITE "${tree}/src/battle/units/PlantedTestSupport.h" "#include \"boot/SceneChanger.h\"\n")
file(WRITE "${tree}/src/battle/hud/Planted.h" "#include \"boot/SceneChanger.h\"\n")
run_rule_check("${tree}" TRUE "" "tests, test support and the HUD itself")

file(REMOVE_RECURSE "${WORK}")
if(failures)
  message(FATAL_ERROR "The rule layering check misjudged:${failures}")
endif()
message(STATUS "The rule layering check passes the tree and fails on each planted include")
