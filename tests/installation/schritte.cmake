cmake_minimum_required(VERSION 3.25)
# Steps shared by the client builds: each runs one command and stops the test
# when it fails.
function(schritt)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE ergebnis)
  if(NOT ergebnis EQUAL 0)
    message(FATAL_ERROR "failed (${ergebnis}): ${ARGN}")
  endif()
endfunction()

# Runs a built client without a window or a display and checks the picture it saved.
function(kunde_laufen programm)
  set(bild ${programm}.png)
  file(REMOVE ${bild})
  schritt(${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY ZEICHENPULT_OHNE_FENSTER=${bild} ${programm})
  if(NOT EXISTS ${bild})
    message(FATAL_ERROR "${programm} saved no picture")
  endif()
endfunction()

# Every header installed under <prefix>/include/zeichenpult is one that
# Zeichenpult.h needs, directly or through another, and every one it needs
# is there.
function(kopfdateien_pruefen prefix)
  set(ordner ${prefix}/include/zeichenpult)
  set(offen Zeichenpult.h)
  set(gebraucht)
  while(offen)
    list(POP_FRONT offen datei)
    if(datei IN_LIST gebraucht)
      continue()
    endif()
    if(NOT EXISTS ${ordner}/${datei})
      message(FATAL_ERROR "installed headers need zeichenpult/${datei}, which is not installed")
    endif()
    list(APPEND gebraucht ${datei})
    file(STRINGS ${ordner}/${datei} zeilen REGEX "^#include \"zeichenpult/")
    foreach(zeile IN LISTS zeilen)
      string(REGEX REPLACE "^#include \"zeichenpult/([^\"]+)\".*" "\\1" eingebunden "${zeile}")
      list(APPEND offen ${eingebunden})
    endforeach()
  endwhile()
  file(GLOB installiert RELATIVE ${ordner} ${ordner}/*)
  list(REMOVE_ITEM installiert ${gebraucht})
  if(installiert)
    message(FATAL_ERROR "installed but needed by no public header: ${installiert}")
  endif()
endfunction()

# The documentation a package carries under share/doc/zeichenpult, as paths
# relative to it: the README with the pages and pictures of docs/ and the
# examples' sources it links to, and the API reference's start page.
# QUELLE is this folder.
function(dokumentation_erwartet ergebnis)
  get_filename_component(wurzel ${QUELLE}/../.. ABSOLUTE)
  file(GLOB seiten RELATIVE ${wurzel} ${wurzel}/docs/*.md ${wurzel}/docs/*.png)
  file(GLOB_RECURSE beispiele RELATIVE ${wurzel} ${wurzel}/examples/*.cpp)
  set(${ergebnis} README.md html/index.html ${seiten} ${beispiele} PARENT_SCOPE)
endfunction()
