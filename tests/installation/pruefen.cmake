# Installs the built tree into a fresh prefix, checks its headers and
# documentation, builds the client against it and runs it. Called by CTest
# with -DBAUORDNER=... -DQUELLE=... -DARBEIT=... -DVERSION=...
include(${CMAKE_CURRENT_LIST_DIR}/schritte.cmake)
file(REMOVE_RECURSE ${ARBEIT})
schritt(${CMAKE_COMMAND} --install ${BAUORDNER} --prefix ${ARBEIT}/prefix)
kopfdateien_pruefen(${ARBEIT}/prefix)
dokumentation_erwartet(dokumentation)
foreach(datei IN LISTS dokumentation)
  if(NOT EXISTS ${ARBEIT}/prefix/share/doc/zeichenpult/${datei})
    message(FATAL_ERROR "the installed tree lacks share/doc/zeichenpult/${datei}")
  endif()
endforeach()
schritt(${CMAKE_COMMAND} -S ${QUELLE} -B ${ARBEIT}/kunde -DCMAKE_PREFIX_PATH=${ARBEIT}/prefix -DZEICHENPULT_ERWARTET=${VERSION})
schritt(${CMAKE_COMMAND} --build ${ARBEIT}/kunde)
kunde_laufen(${ARBEIT}/kunde/kunde)
kunde_laufen(${ARBEIT}/kunde/regelkunde pbm)
spiel_pruefen(${ARBEIT}/kunde/spielkunde ${QUELLE}/spiel.txt)

# The first program of docs/erste-schritte.md, built with the page's one
# command, here against this prefix.
find_program(pkg_config pkg-config REQUIRED)
execute_process(COMMAND ${CMAKE_COMMAND} -E env PKG_CONFIG_PATH=${ARBEIT}/prefix/lib/pkgconfig
                        ${pkg_config} --cflags --libs zeichenpult
                OUTPUT_VARIABLE schalter OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
separate_arguments(schalter UNIX_COMMAND "${schalter}")
schritt(c++ -std=c++20 ${QUELLE}/../../examples/schritte/schritt1.cpp -o ${ARBEIT}/schritt1 ${schalter})
kunde_laufen(${ARBEIT}/schritt1)
