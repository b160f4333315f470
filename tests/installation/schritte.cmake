cmake_minimum_required(VERSION 3.25)
# Steps shared by the client builds: each runs one command and stops the test
# when it fails.
function(schritt)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE ergebnis)
  if(NOT ergebnis EQUAL 0)
    message(FATAL_ERROR "failed (${ergebnis}): ${ARGN}")
  endif()
endfunction()

# Runs a built client without a window or a display and checks the picture it
# saved, a PNG or, with the ending given after the program, another kind.
function(kunde_laufen programm)
  set(endung png)
  if(ARGC GREATER 1)
    set(endung ${ARGV1})
  endif()
  set(bild ${programm}.${endung})
  file(REMOVE ${bild})
  schritt(${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY ZEICHENPULT_OHNE_FENSTER=${bild} ${programm})
  if(NOT EXISTS ${bild})
    message(FATAL_ERROR "${programm} saved no picture")
  endif()
endfunction()

# Runs the built game with the input script `skript` five times in a fresh
# folder: each run saves the pictures that the rules predict (drawn by the
# game's "soll" mode), byte for byte.
function(spiel_pruefen programm skript)
  get_filename_component(ordner ${programm} DIRECTORY)
  set(ordner ${ordner}/spiel)
  file(REMOVE_RECURSE ${ordner})
  file(MAKE_DIRECTORY ${ordner})
  set(ohne ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY)
  # After one second: 60 frames, the box 10 to the right; after 1.5 s: 90, the box back.
  schritt(${ohne} ZEICHENPULT_OHNE_FENSTER=${ordner}/soll_eins.png ${programm} soll 60 250 220 60)
  schritt(${ohne} ZEICHENPULT_OHNE_FENSTER=${ordner}/soll_zwei.pbm ${programm} soll 50 250 220 90)
  foreach(lauf RANGE 1 5)
    file(REMOVE ${ordner}/eins.png ${ordner}/zwei.pbm)
    execute_process(COMMAND ${ohne} ZEICHENPULT_OHNE_FENSTER=ende.png ZEICHENPULT_EINGABE=${skript} ${programm}
                    WORKING_DIRECTORY ${ordner} RESULT_VARIABLE ergebnis)
    if(NOT ergebnis EQUAL 0)
      message(FATAL_ERROR "the scripted game failed (${ergebnis}) in run ${lauf}")
    endif()
    foreach(bild eins.png zwei.pbm)
      execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${ordner}/${bild} ${ordner}/soll_${bild}
                      RESULT_VARIABLE verschieden)
      if(NOT verschieden EQUAL 0)
        message(FATAL_ERROR "the scripted game's ${bild} is not the predicted picture in run ${lauf}")
      endif()
    endforeach()
  endforeach()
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
