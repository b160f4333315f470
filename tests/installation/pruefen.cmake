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
