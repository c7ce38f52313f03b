# The subsystem order of src/ and a collector of the includes that cross it. Included by the order
# check (cmake/CheckSubsystemOrder.cmake) and the report (tools/layerorder/report.cmake).
#
# A folder of src/ is named by its first component, or its first two under battle/ and server/.
# Each has a rank; a file may include folders of its own rank or lower. Tests (`*_test.cpp`) and test
# support (`*TestSupport*`) are not product code and are not collected. Includes are written from
# the src/ root; a relative one ("../x.h") is resolved against its file first.

# folder rank
set(PAV_ORDER_TABLE
  foundation      1
  # the server's records: the rows and requests of the wire protocol, decoded from and written to
  # JSON, with no calls; the quest and equipment tables and the account mirror keep them, the API
  # sends them
  server/records  2
  masterdata      3
  account         4
  ui              5
  server/api      6
  server/access   7
  boot            8
  # the battle's core: the rule state every unit and talent stands on (the game system, the battle's
  # random, ranges and sizing by the rate, timers, the recorder's records, phases, deploy cost,
  # cores and counters, gauges, the world that owns them); it includes no unit, talent or stage
  battle/core     9
  battle/units    10
  battle/talents  11
  # the battle's stage: the rules that move units and talents (the collision grid, summon points,
  # map, commands, record and replay, waves, the state hash, relocation, weather)
  battle/stage    12
  # the battle scene: the game scene and its tick, the battle's draw-object makers (the draw
  # objects themselves are in foundation/draw, below the UI and the account that show them too),
  # camera, input, the scene's flow
  battle/scene    13
  # the figure-bound skeleton effects: battle presentation, beside the scene
  battle/effects  13
  battle/hud      14
  home            15
  # the home window's feeds (news, battle log, popularity vote, announcements), pages of home
  feeds           15
  quest           16
  deck            17
  unit            18
  gacha           19
  shop            20
  story           21
  missions        22
  boardgame       23
  events          24)

# The composition root binds every service to its implementation, so it includes every layer.
set(PAV_ORDER_UNCHECKED src/boot/ClientWiring.cpp)

set(pav_order_folders "")
list(LENGTH PAV_ORDER_TABLE pav_order_n)
math(EXPR pav_order_last "${pav_order_n} - 1")
foreach(i RANGE 0 ${pav_order_last} 2)
  math(EXPR j "${i} + 1")
  list(GET PAV_ORDER_TABLE ${i} folder)
  list(GET PAV_ORDER_TABLE ${j} rank)
  set(pav_rank_${folder} ${rank})
  list(APPEND pav_order_folders ${folder})
endforeach()

# The folder of a path written from the src/ root, or "" when it names none of the table.
function(pav_order_folder path out)
  set(folder "")
  if(path MATCHES "^(battle|server)/([^/]+)/")
    set(folder "${CMAKE_MATCH_1}/${CMAKE_MATCH_2}")
  elseif(path MATCHES "^([^/]+)/")
    set(folder "${CMAKE_MATCH_1}")
  endif()
  if(NOT DEFINED pav_rank_${folder})
    set(folder "")
  endif()
  set(${out} "${folder}" PARENT_SCOPE)
endfunction()

# Collects the includes of ROOT/src that cross folders. Sets in the caller:
#   PAV_ORDER_CROSSING  the count of includes that cross folders
#   PAV_ORDER_PAIRS     the "from|to" pairs that run against the order, one entry each
#   PAV_ORDER_COUNT_<from|to> and PAV_ORDER_WHERE_<from|to>: the count and the "file: include" lines
#   PAV_ORDER_UNPLACED  files of src/ whose folder the table does not name
macro(pav_order_collect root)
  set(PAV_ORDER_CROSSING 0)
  set(PAV_ORDER_PAIRS "")
  set(PAV_ORDER_UNPLACED "")
  file(GLOB_RECURSE pav_order_files RELATIVE "${root}/src"
       "${root}/src/*.h" "${root}/src/*.hpp" "${root}/src/*.cpp" "${root}/src/*.inc")
  foreach(f IN LISTS pav_order_files)
    if(f MATCHES "_test\\.cpp$" OR f MATCHES "TestSupport" OR "src/${f}" IN_LIST PAV_ORDER_UNCHECKED
       OR NOT f MATCHES "/")
      continue()
    endif()
    pav_order_folder("${f}" from)
    if(from STREQUAL "")
      list(APPEND PAV_ORDER_UNPLACED "src/${f}")
      continue()
    endif()
    file(STRINGS "${root}/src/${f}" pav_order_lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(l IN LISTS pav_order_lines)
      if(NOT l MATCHES "\"([^\"]+)\"")
        continue()
      endif()
      set(inc "${CMAKE_MATCH_1}")
      set(target "${inc}")
      if(inc MATCHES "^\\.\\.?/")
        get_filename_component(dir "${root}/src/${f}" DIRECTORY)
        get_filename_component(abs "${inc}" ABSOLUTE BASE_DIR "${dir}")
        file(RELATIVE_PATH target "${root}/src" "${abs}")
      endif()
      pav_order_folder("${target}" to)
      if(to STREQUAL "" OR to STREQUAL from)
        continue()
      endif()
      math(EXPR PAV_ORDER_CROSSING "${PAV_ORDER_CROSSING} + 1")
      if(pav_rank_${to} GREATER pav_rank_${from})
        set(pair "${from}|${to}")
        if(NOT DEFINED PAV_ORDER_COUNT_${pair})
          set(PAV_ORDER_COUNT_${pair} 0)
          set(PAV_ORDER_WHERE_${pair} "")
          list(APPEND PAV_ORDER_PAIRS "${pair}")
        endif()
        math(EXPR PAV_ORDER_COUNT_${pair} "${PAV_ORDER_COUNT_${pair}} + 1")
        list(APPEND PAV_ORDER_WHERE_${pair} "src/${f}: ${inc}")
      endif()
    endforeach()
  endforeach()
endmacro()
