# Configures a project that takes the source tree in with add_subdirectory,
# with GoogleTest and Qt Test out of reach, checks that it defines no test
# (so none needs Xvfb) and none of the programs, builds its client and runs
# it; then checks that the programs come when the project asks for them.
# Called by CTest with -DWURZEL=<source tree> -DQUELLE=... -DARBEIT=... -DVERSION=...
include(${CMAKE_CURRENT_LIST_DIR}/schritte.cmake)
file(REMOVE_RECURSE ${ARBEIT})
schritt(${CMAKE_COMMAND} -S ${QUELLE}/einbetten -B ${ARBEIT} -DZEICHENPULT_QUELLE=${WURZEL} -DZEICHENPULT_ERWARTET=${VERSION}
        -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_Qt6Test=ON
        -DCMAKE_BUILD_TYPE=None)  # no optimiser and no debug information: this build is only linked and run once
execute_process(COMMAND ${CMAKE_CTEST_COMMAND} -N WORKING_DIRECTORY ${ARBEIT} OUTPUT_VARIABLE tests)
if(NOT tests MATCHES "Total Tests: 0")
  message(FATAL_ERROR "the embedding project got tests:\n${tests}")
endif()
set(programme stabgrafik zeichenpult-vergleich zeichenpult_demo zeichenpult_ziehdemo)
# The targets of the build, one per line of the generator's help target.
function(ziele ergebnis)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${ARBEIT} --target help OUTPUT_VARIABLE hilfe RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the embedding project's build lists no targets")
  endif()
  string(REGEX MATCHALL "[^\n:. ]+(:|\n)" namen "${hilfe}")
  list(TRANSFORM namen STRIP)
  list(TRANSFORM namen REPLACE ":$" "")
  set(${ergebnis} ${namen} PARENT_SCOPE)
endfunction()
ziele(vorhanden)
if(NOT kunde IN_LIST vorhanden)
  message(FATAL_ERROR "the targets are not read right: no target kunde among ${vorhanden}")
endif()
foreach(programm IN LISTS programme)
  if(programm IN_LIST vorhanden)
    message(FATAL_ERROR "the embedding project got the program ${programm} without asking for it")
  endif()
endforeach()
schritt(${CMAKE_COMMAND} --build ${ARBEIT} --target kunde --parallel 2)
kunde_laufen(${ARBEIT}/kunde)

schritt(${CMAKE_COMMAND} ${ARBEIT} -DZEICHENPULT_PROGRAMME=ON)
ziele(vorhanden)
foreach(programm IN LISTS programme)
  if(NOT programm IN_LIST vorhanden)
    message(FATAL_ERROR "the embedding project asked for the programs and got no ${programm}")
  endif()
endforeach()
