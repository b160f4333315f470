# The teachers' page docs/pruefen.md as a test: the build is installed into a
# fresh prefix, the page's exercise folder copied beside it, and the page's
# command runs there with nothing of the caller's environment but PATH (the
# prefix's bin first) and PKG_CONFIG_PATH. The page must show the folder's
# files as they are, the command as it runs and the lines it prints, and the
# report must hold the two difference pictures.
# Called by CTest with -DBAUORDNER=... -DQUELLE=<source tree> -DARBEIT=...
include(${QUELLE}/tests/installation/schritte.cmake)
file(REMOVE_RECURSE ${ARBEIT})
schritt(${CMAKE_COMMAND} --install ${BAUORDNER} --prefix ${ARBEIT}/prefix)
file(GLOB_RECURSE pc ${ARBEIT}/prefix/zeichenpult.pc)
get_filename_component(pc_ordner "${pc}" DIRECTORY)
file(COPY ${QUELLE}/docs/pruefen DESTINATION ${ARBEIT})

file(READ ${QUELLE}/docs/pruefen.md seite)
set(befehl "zeichenpult-pruefen aufgabe abgaben --html bericht")
foreach(gezeigt aufgabe/kasten.skript aufgabe/muster.cpp abgaben/ben.cpp "${befehl}")
  if(EXISTS ${QUELLE}/docs/pruefen/${gezeigt})
    file(READ ${QUELLE}/docs/pruefen/${gezeigt} text)
  else()
    set(text "${gezeigt}")
  endif()
  string(FIND "${seite}" "${text}" stelle)
  if(stelle EQUAL -1)
    message(FATAL_ERROR "docs/pruefen.md does not show ${gezeigt} as it is")
  endif()
endforeach()

separate_arguments(befehlsteile UNIX_COMMAND "${befehl}")
execute_process(COMMAND env -i PATH=${ARBEIT}/prefix/bin:/usr/bin:/bin PKG_CONFIG_PATH=${pc_ordner} ${befehlsteile}
                WORKING_DIRECTORY ${ARBEIT}/pruefen RESULT_VARIABLE status OUTPUT_VARIABLE ausgabe ERROR_VARIABLE fehler)
if(NOT status EQUAL 0 OR NOT fehler STREQUAL "")
  message(FATAL_ERROR "${befehl}: status ${status}\n${ausgabe}${fehler}")
endif()
string(FIND "${seite}" "${ausgabe}" stelle)
if(stelle EQUAL -1)
  message(FATAL_ERROR "docs/pruefen.md does not show what the command prints:\n${ausgabe}")
endif()
foreach(datei index.html unterschied-2-1-1.png unterschied-5-1-1.png)
  if(NOT EXISTS ${ARBEIT}/pruefen/bericht/${datei})
    message(FATAL_ERROR "the check left no bericht/${datei}")
  endif()
endforeach()
