# The subsystem order check passes on the tree and fails on includes planted in small trees.
#
#   cmake -DROOT=<tree> -DWORK=<scratch folder> -P cmake/CheckSubsystemOrder_test.cmake
set(check "${ROOT}/cmake/CheckSubsystemOrder.cmake")
set(failures "")

function(run_order_check tree exceptions expect_ok expect_text what)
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

run_order_check("${ROOT}" "${ROOT}/cmake/SubsystemOrderExceptions.txt" TRUE "" "the tree as it stands")

# A small tree: home includes the account (down the order) and deck includes unit (listed below).
set(tree "${WORK}/tree")
set(list "${WORK}/exceptions.txt")
function(fresh_order_tree)
  file(REMOVE_RECURSE "${tree}")
  file(WRITE "${tree}/src/home/HomePlanted.cpp" "#include \"account/mirror/UserData.h\"\n#include \"engine/core/Debug.h\"\n")
  file(WRITE "${tree}/src/deck/DeckPlanted.cpp" "#include \"unit/box/IUnitDetailOpener.h\"\n")
  file(WRITE "${tree}/src/battle/hud/HudPlanted.h" "#include \"battle/scene/game/GameScene.h\"\n")
  file(WRITE "${list}" "# planted\ndeck -> unit: deck pages open unit details\n")
endfunction()

fresh_order_tree()
run_order_check("${tree}" "${list}" TRUE "" "down the order and a listed pair")

# An include up the order, through the root and through a relative path.
fresh_order_tree()
file(APPEND "${tree}/src/home/HomePlanted.cpp" "#include \"events/bingo/BingoPage.h\"\n")
run_order_check("${tree}" "${list}" FALSE "home -> events: src/home/HomePlanted.cpp: events/bingo/BingoPage.h" "an include up the order")
fresh_order_tree()
file(WRITE "${tree}/src/foundation/sound/SoundPlanted.h" "  #  include \"../../masterdata/sound/eVoiceType.h\"\n")
run_order_check("${tree}" "${list}" FALSE "foundation -> masterdata" "a relative include up the order")
fresh_order_tree()
file(WRITE "${tree}/src/battle/units/UnitPlanted.cpp" "#include \"battle/hud/flytext/FlyTextData.h\"\n")
run_order_check("${tree}" "${list}" FALSE "battle/units -> battle/hud" "an include up the order inside the battle")

# A listed pair with no include left, and a listed pair without a reason.
fresh_order_tree()
file(WRITE "${tree}/src/deck/DeckPlanted.cpp" "// emptied\n")
run_order_check("${tree}" "${list}" FALSE "no include is left; take it off the list: deck -> unit" "a listed pair that is gone")
fresh_order_tree()
file(WRITE "${list}" "deck -> unit:\n")
run_order_check("${tree}" "${list}" FALSE "not \"from -> to: why\": deck -> unit:" "a pair without a reason")

# A folder the order does not rank.
fresh_order_tree()
file(WRITE "${tree}/src/planted/Planted.h" "#pragma once\n")
run_order_check("${tree}" "${list}" FALSE "does not rank .*src/planted/Planted.h" "an unranked folder")

# Tests, test support and the composition root may include any layer.
fresh_order_tree()
file(WRITE "${tree}/src/foundation/Planted_test.cpp" "#include \"home/HomeScene.h\"\n")
file(WRITE "${tree}/src/foundation/PlantedTestSupport.h" "#include \"quest/QuestTemplateTypes.h\"\n")
file(WRITE "${tree}/src/boot/ClientWiring.cpp" "#include \"events/bingo/BingoPage.h\"\n")
run_order_check("${tree}" "${list}" TRUE "" "tests, test support and the composition root")

file(REMOVE_RECURSE "${WORK}")
if(failures)
  message(FATAL_ERROR "The subsystem order check misjudged:${failures}")
endif()
message(STATUS "The subsystem order check passes the tree and fails on each planted include")
