# The second-week client three times without a window with one input script:
# twice as it is (the same dice), once with ZEICHENPULT_ZUFALL=7 (others).
# Called by CTest with -DKUNDE=<program> -DARBEIT=<folder>.
file(REMOVE_RECURSE ${ARBEIT})
file(MAKE_DIRECTORY ${ARBEIT})
# A picture of 8 x 6: a frame of black pixels.
file(WRITE ${ARBEIT}/figur.pbm "P1\n8 6\n1 1 1 1 1 1 1 1\n1 0 0 0 0 0 0 1\n1 0 0 0 0 0 0 1\n1 0 0 0 0 0 0 1\n1 0 0 0 0 0 0 1\n1 1 1 1 1 1 1 1\n")
# The box dragged from inside it by (240, 275) in ten steps; a held and a
# tapped Space: two presses.
file(WRITE ${ARBEIT}/skript.txt "ziehen 60 130 300 405 10\nhalten Space\nwarten 200\nloslassen Space\nwarten 50\ntaste Space\nwarten 100\n")

function(laufen name)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env ZEICHENPULT_OHNE_FENSTER=ende.png
                          ZEICHENPULT_EINGABE=skript.txt ${ARGN} ${KUNDE}
                  WORKING_DIRECTORY ${ARBEIT} RESULT_VARIABLE status OUTPUT_VARIABLE aus ERROR_VARIABLE fehler)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${name}: status ${status}\n${aus}${fehler}")
  endif()
  set(${name} "${aus}" PARENT_SCOPE)
  set(${name}_fehler "${fehler}" PARENT_SCOPE)
endfunction()

laufen(erster)
laufen(zweiter)
laufen(sieben ZEICHENPULT_ZUFALL=7)

set(gemeinsam "kiste 290 395\nradius 35\ngroesse 3\nbild 8 x 6 ja\nberuehrt ja nein\n")
set(ende "leertaste 2\ngespeichert ja\n")
foreach(lauf erster zweiter)
  if(NOT "${${lauf}}" STREQUAL "${gemeinsam}wuerfel 3 3 5 5 4\n${ende}")
    message(FATAL_ERROR "${lauf} run said:\n${${lauf}}")
  endif()
endforeach()
if(NOT "${sieben}" STREQUAL "${gemeinsam}wuerfel 1 3 1 5 3\n${ende}")
  message(FATAL_ERROR "the run with ZEICHENPULT_ZUFALL=7 said:\n${sieben}")
endif()
set(hinweis "zeichenpult: \"links\" ist kein Tastenname; gemeint ist vielleicht \"Left\"\n")
if(NOT "${erster_fehler}" STREQUAL "${hinweis}")
  message(FATAL_ERROR "standard error:\n${erster_fehler}")
endif()

# Three times larger: 1200 x 1500 pixels.
file(READ ${ARBEIT}/gross.pbm kopf LIMIT 13)
file(SIZE ${ARBEIT}/gross.pbm groesse)
math(EXPR erwartet "13 + 150 * 1500")
if(NOT kopf STREQUAL "P4\n1200 1500\n" OR NOT groesse EQUAL erwartet)
  message(FATAL_ERROR "gross.pbm: header \"${kopf}\", ${groesse} bytes")
endif()

# A bad start value ends the program before it runs.
execute_process(COMMAND ${CMAKE_COMMAND} -E env ZEICHENPULT_OHNE_FENSTER=ende.png ZEICHENPULT_ZUFALL=sieben ${KUNDE}
                WORKING_DIRECTORY ${ARBEIT} RESULT_VARIABLE status ERROR_VARIABLE fehler OUTPUT_QUIET)
if(NOT status EQUAL 2 OR NOT fehler STREQUAL
   "zeichenpult: ZEICHENPULT_ZUFALL=sieben ist keine ganze Zahl von 0 bis 18446744073709551615\n")
  message(FATAL_ERROR "ZEICHENPULT_ZUFALL=sieben: status ${status}\n${fehler}")
endif()
