# Configures a project that takes the source tree in with add_subdirectory,
# with GoogleTest and Qt Test out of reach, checks that it defines no test
# (so none needs Xvfb), builds its client and runs it. Called by CTest with
# -DWURZEL=<source tree> -DQUELLE=... -DARBEIT=... -DVERSION=...
include(${CMAKE_CURRENT_LIST_DIR}/schritte.cmake)
file(REMOVE_RECURSE ${ARBEIT})
schritt(${CMAKE_COMMAND} -S ${QUELLE}/einbetten -B ${ARBEIT} -DZEICHENPULT_QUELLE=${WURZEL} -DZEICHENPULT_ERWARTET=${VERSION}
        -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_Qt6Test=ON
        -DCMAKE_BUILD_TYPE=None)  # no optimiser and no debug information: this build is only linked and run once
execute_process(COMMAND ${CMAKE_CTEST_COMMAND} -N WORKING_DIRECTORY ${ARBEIT} OUTPUT_VARIABLE tests)
if(NOT tests MATCHES "Total Tests: 0")
  message(FATAL_ERROR "the embedding project got tests:\n${tests}")
endif()
schritt(${CMAKE_COMMAND} --build ${ARBEIT} --target kunde --parallel 2)
kunde_laufen(${ARBEIT}/kunde)
