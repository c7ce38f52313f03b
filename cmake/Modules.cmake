# Helpers that turn the folder layout into targets.
#
# Include roots: engine code sees only `engine/` (through a folder holding a link to it), so an
# include of client code cannot resolve; a layering check also runs on every build.

set(PAV_ENGINE_INCLUDE "${CMAKE_BINARY_DIR}/include/engine_root")
set(PAV_DEVSERVER_INCLUDE "${CMAKE_BINARY_DIR}/include/devserver_root")
file(MAKE_DIRECTORY "${PAV_ENGINE_INCLUDE}" "${PAV_DEVSERVER_INCLUDE}")
file(CREATE_LINK "${CMAKE_SOURCE_DIR}/engine" "${PAV_ENGINE_INCLUDE}/engine" SYMBOLIC)
file(CREATE_LINK "${CMAKE_SOURCE_DIR}/devserver" "${PAV_DEVSERVER_INCLUDE}/devserver" SYMBOLIC)

add_custom_target(pav_layering ALL
  COMMAND ${CMAKE_COMMAND} -DROOT=${CMAKE_SOURCE_DIR} -P ${CMAKE_SOURCE_DIR}/cmake/CheckLayering.cmake
  COMMAND ${CMAKE_COMMAND} -DROOT=${CMAKE_SOURCE_DIR} -P ${CMAKE_SOURCE_DIR}/cmake/CheckRuleLayering.cmake
  COMMAND ${CMAKE_COMMAND} -DROOT=${CMAKE_SOURCE_DIR} -P ${CMAKE_SOURCE_DIR}/cmake/CheckSubsystemOrder.cmake
  COMMENT "Checking that engine/ and devserver/ include no client code, the battle's rules no presentation and src/ keeps the subsystem order")
if(PAV_BUILD_TESTS)
  add_test(NAME rule_layering_check
    COMMAND ${CMAKE_COMMAND} -DROOT=${CMAKE_SOURCE_DIR} -DWORK=${CMAKE_BINARY_DIR}/rule_layering_check
            -P ${CMAKE_SOURCE_DIR}/cmake/CheckRuleLayering_test.cmake)
  add_test(NAME subsystem_order_check
    COMMAND ${CMAKE_COMMAND} -DROOT=${CMAKE_SOURCE_DIR} -DWORK=${CMAKE_BINARY_DIR}/subsystem_order_check
            -P ${CMAKE_SOURCE_DIR}/cmake/CheckSubsystemOrder_test.cmake)
endif()

# Headers nearly every unit includes (see PAV_PRECOMPILED_HEADERS). Engine test executables take only
# the outside ones: an engine header would pull in code of modules they do not link.
set(PAV_PCH_OUTSIDE <algorithm> <array> <cmath> <cstdint> <functional> <map> <memory> <optional>
  <span> <sstream> <string> <string_view> <unordered_map> <utility> <variant> <vector>
  <nlohmann/json.hpp> <tsl/ordered_map.h>)
set(PAV_PCH_ENGINE <engine/core/Debug.h> <engine/json/Json.h> <engine/json/Record.h> <engine/tasks/Routine.h>
  <engine/tasks/Wait.h> <engine/core/GameObject.h> <engine/time/DateTime.h> <engine/assets/Asset.h>)

# Files that stay out of the unity batches because a unit-local name of theirs (a function, type or
# constant) is also declared by an earlier file of their batch. Files with a macro or a `using
# namespace` of their own stay out anyway (see pav_unity): in a batch they would change the meaning
# of the files after them.
set(PAV_UNITY_SKIP
  engine/anim/SkeletonMosaic_test.cpp
  engine/json/Record_test.cpp
  engine/rx/Interval_test.cpp
  engine/time/TimeSpan_test.cpp
  src/account/battle/EnemyData.cpp
  src/account/possessions/cWalletManager.cpp
  src/battle/stage/points/SummonPointManager.cpp
  src/battle/stage/points/SummonPoint_test.cpp
  src/battle/stage/relocation/CharacterMovement_test.cpp
  src/battle/scene/game/GameSceneMainPhase_test.cpp
  src/battle/scene/game/GameScenePhases_test.cpp
  src/battle/scene/game/GameSceneTick_test.cpp
  src/battle/scene/input/BattleInput_test.cpp
  src/battle/talents/actions/buffs/TalentActionBuffFamily.cpp
  src/battle/talents/actions/buffs/TalentActionGuards.cpp
  src/battle/talents/skills/Skill_test.cpp
  src/battle/units/buffs/BuffManager_test.cpp
  src/battle/units/buffs/cBuffTypeExpand_test.cpp
  src/battle/units/characters/CharacterActionState.cpp
  src/battle/units/characters/CharacterUpkeep.cpp
  src/battle/units/characters/CharacterUpkeep_test.cpp
  src/battle/units/characters/Character_test.cpp
  src/battle/units/hits/DamageFormula.cpp
  src/battle/units/hits/DamageFormula_test.cpp
  src/battle/units/players/PlayerMotions.cpp
  src/boot/title/TitleDataLoad_test.cpp
  src/deck/organise/HomeDeckViewController.cpp
  src/deck/organise/cDeckViewPageMulti.cpp
  src/deck/organise/cDeckViewPageSelectBom.cpp
  src/foundation/resources/GeneralResourceLoader_test.cpp
  src/foundation/screen/ScreenOutCoverManager_test.cpp
  src/foundation/sound/cSoundPlayer_test.cpp
  src/gacha/rate/cGachaRate.cpp
  src/masterdata/tables/GalleryDataBase_test.cpp
  src/masterdata/tables/MovieLinkDataBase_test.cpp
  src/missions/loginbonus/WindowLoginBonusPage_test.cpp
  src/quest/detail/cQuestDetailSections.cpp
  src/quest/detail/cQuestDetailSugoroku.cpp
  src/quest/detail/cQuestMapDetail.cpp
  src/quest/result/cResultData_test.cpp
  src/quest/state/cQuestContent.cpp
  src/server/access/MicroMaintenance_test.cpp
  src/server/api/crypto/RsaCrypt.cpp
  src/server/api/crypto/RsaCryptUtil.cpp
  src/server/records/catalogue/EndpointCatalogueInbox_test.cpp
  src/server/records/catalogue/EndpointCatalogueQuests_test.cpp
  src/server/records/catalogue/EndpointCatalogueShop_test.cpp
  src/server/records/catalogue/EndpointCatalogueStart_test.cpp
  src/server/records/catalogue/EndpointCatalogueUnits_test.cpp
  src/server/records/client/player/PlayerUnit_test.cpp
  src/server/records/events/SugorokuRecords_test.cpp
  src/server/records/game/GachaEndpoints_test.cpp
  src/server/records/game/GearRecords_test.cpp
  src/server/records/game/SocialEndpoints_test.cpp
  src/server/records/game/UnitEndpoints_test.cpp
  src/server/records/player/InboxRecords_test.cpp
  src/server/records/player/MileageRecords_test.cpp
  src/server/records/player/PlayerRecords_test.cpp
  src/server/records/player/ShopRecords_test.cpp
  src/server/records/player/StoryMissionRecords_test.cpp
  src/shop/exchange/WindowExchangeAwakePointDetail.cpp
  src/shop/exchange/WindowExchangeDetail.cpp
  src/shop/list/cShopListItemStamina.cpp
  src/shop/list/cShopPriceView.cpp
  src/shop/purchasing/InAppPurchasingManager.cpp
  src/story/scenes/StandAdvScene.cpp
  src/ui/icons/views/RentalIcon.cpp
  src/ui/pages/WindowPageManager_test.cpp
  src/ui/pages/WindowPage_test.cpp
  src/unit/detail/cUnitLevelUpParamsView.cpp
  src/unit/detail/cUnitParamsView_test.cpp
  src/unit/equip/cPopupEquipDialogAll_test.cpp
  src/unit/growth/ExSkillDialog_test.cpp
  src/unit/growth/cPopupUnitLevelUp_test.cpp
  tests/integration/RoadReplay_test.cpp
)
# Four files share most of their work and a batch stays under 3 GB of compiler memory (the server
# endpoint batches; most need under 1 GB), within the 2 GB a build job is given on average.
set(PAV_UNITY_BATCH 4)

# pav_unity(target): the target's sources in batches of up to PAV_UNITY_BATCH files of one folder.
# A batch is named after its folder and position, so leaving a file out changes only its own batch.
function(pav_unity target)
  if(NOT PAV_UNITY_BUILD)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  # The warning is for types of unit-local linkage declared in a header; in a batch every file is
  # an included one, so it would fire for each coroutine frame holding a lambda.
  target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  get_target_property(sources ${target} SOURCES)
  foreach(f IN LISTS sources)
    file(RELATIVE_PATH rel "${CMAKE_SOURCE_DIR}" "${f}")
    file(STRINGS "${f}" leaks REGEX "^[ \t]*(#[ \t]*define|using namespace)")
    # The stand-in server's tests each keep their fixture's token, password and account under the
    # same unit-local names.
    string(REGEX MATCH "^devserver/.*_test\\.cpp$" server_test "${rel}")
    if(rel IN_LIST PAV_UNITY_SKIP OR leaks OR server_test)
      set_source_files_properties("${f}" PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
      continue()
    endif()
    get_filename_component(dir "${rel}" DIRECTORY)
    string(MAKE_C_IDENTIFIER "${target}_${dir}" key)
    if(NOT DEFINED count_${key})
      set(count_${key} 0)
    endif()
    math(EXPR batch "${count_${key}} / ${PAV_UNITY_BATCH}")
    math(EXPR count_${key} "${count_${key}} + 1")
    set_source_files_properties("${f}" PROPERTIES UNITY_GROUP "${key}_${batch}")
  endforeach()
endfunction()

# Sources of a set of folders, split into library sources and test sources.
function(pav_collect out_lib out_test)
  set(lib)
  set(tst)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${dir}/*.cpp")
    foreach(f IN LISTS found)
      if(f MATCHES "_test\\.cpp$")
        list(APPEND tst "${f}")
      else()
        list(APPEND lib "${f}")
      endif()
    endforeach()
  endforeach()
  set(${out_lib} "${lib}" PARENT_SCOPE)
  set(${out_test} "${tst}" PARENT_SCOPE)
endfunction()

# The test executables share their precompiled header, one for the engine's and one for the others:
# in the sanitizer build each is about 140 MB, and a header per executable came to 5 GB of the
# build's disk. The header's own executable does nothing; a test executable whose flags would make
# the compiler refuse the shared header fails to build (-Winvalid-pch with -Werror).
function(pav_test_pch name)
  if(name MATCHES "^engine_")
    set(donor pav_test_pch_engine)
    set(headers ${PAV_PCH_OUTSIDE} <gtest/gtest.h>)
  else()
    set(donor pav_test_pch_client)
    set(headers ${PAV_PCH_OUTSIDE} <gtest/gtest.h> ${PAV_PCH_ENGINE} <engine/testing/World.h>)
  endif()
  if(NOT TARGET ${donor})
    set(main "${CMAKE_BINARY_DIR}/pch/${donor}.cpp")
    file(CONFIGURE OUTPUT "${main}" CONTENT "int main() { return 0; }\n")
    add_executable(${donor} EXCLUDE_FROM_ALL "${main}")
    target_link_libraries(${donor} PRIVATE GTest::gtest)
    target_include_directories(${donor} PRIVATE "${PAV_ENGINE_INCLUDE}")
    if(PAV_SANITIZE)
      target_compile_options(${donor} PRIVATE -O0)
    endif()
    target_precompile_headers(${donor} PRIVATE ${headers})
  endif()
  target_precompile_headers(${name} REUSE_FROM ${donor})
endfunction()

# A test executable registered with ctest. LONG: its suites run whole roads or battles, so a
# parallel ctest starts them first rather than last (a fresh build has no timings to go by).
function(pav_test_executable name)
  cmake_parse_arguments(T "LONG" "" "SOURCES;LIBS" ${ARGN})
  if(NOT PAV_BUILD_TESTS OR NOT T_SOURCES)
    return()
  endif()
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gmock GTest::gtest_main)
  # Test code is not where the time goes when tests run, but optimising its many template
  # instantiations is a third of the sanitizer build: the libraries keep -O1, the tests take -O0.
  if(PAV_SANITIZE)
    target_compile_options(${name} PRIVATE -O0)
  endif()
  pav_unity(${name})
  if(PAV_PRECOMPILED_HEADERS)
    pav_test_pch(${name})
  endif()
  # One ctest test per suite (`ctest -R Suite`; `<executable> --gtest_filter=Suite.Test` runs one).
  set(suites "${CMAKE_CURRENT_BINARY_DIR}/${name}_suites.cmake")
  set(cost 0)
  set(processors 1)
  set(timeout 300)
  set(per_test OFF)
  if(T_LONG)
    # Each of its tests plays roads or battles of its own: one ctest test per test lets the
    # longest suites spread over the machine instead of ending the run alone.
    set(per_test ON)
    # A long suite runs a server and the client, each with threads of its own: ctest counts it as
    # two, so a full machine does not starve their answers past the client's time-outs.
    set(cost 100)
    set(processors 2)
    # The kill tests walk the road dozens of times in one suite.
    set(timeout 900)
  endif()
  add_custom_command(TARGET ${name} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -DEXE=$<TARGET_FILE:${name}> -DNAME=${name} -DOUT=${suites}
      -DWORKDIR=${CMAKE_CURRENT_BINARY_DIR} -DTIMEOUT=${timeout} -DCOST=${cost} -DPROCESSORS=${processors}
      -DPER_TEST=${per_test}
      -P ${CMAKE_SOURCE_DIR}/cmake/GTestSuites.cmake
    BYPRODUCTS ${suites} VERBATIM)
  set(include "${CMAKE_CURRENT_BINARY_DIR}/${name}_include.cmake")
  file(WRITE "${include}"
    "if(EXISTS [==[${suites}]==])\n  include([==[${suites}]==])\nelse()\n"
    "  add_test([==[${name}_NOT_BUILT]==] [==[${name}_NOT_BUILT]==])\nendif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include}")
endfunction()

# engine_module(NAME n DIRS d... [DEPS engine_x...] [LIBS ext...])
# Builds engine_<n> from engine/<d>/ and engine_<n>_test from the *_test.cpp files beside it.
function(engine_module)
  cmake_parse_arguments(M "" "NAME" "DIRS;DEPS;LIBS;TEST_LIBS" ${ARGN})
  set(dirs)
  foreach(d IN LISTS M_DIRS)
    list(APPEND dirs "${CMAKE_SOURCE_DIR}/engine/${d}")
  endforeach()
  pav_collect(lib tst ${dirs})
  set(target engine_${M_NAME})
  if(lib)
    add_library(${target} ${PAV_LIBRARY_TYPE} ${lib})
    target_include_directories(${target} PUBLIC "${PAV_ENGINE_INCLUDE}")
    target_link_libraries(${target} PUBLIC ${M_DEPS} ${M_LIBS})
    add_dependencies(${target} pav_layering)
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE "${PAV_ENGINE_INCLUDE}")
    target_link_libraries(${target} INTERFACE ${M_DEPS} ${M_LIBS})
  endif()
  set_property(GLOBAL APPEND PROPERTY PAV_ENGINE_MODULES ${target})
  pav_test_executable(${target}_test SOURCES ${tst} LIBS ${target} ${M_TEST_LIBS})
endfunction()
