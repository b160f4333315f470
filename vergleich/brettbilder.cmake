# zeichenpult-vergleich on pictures that the board saved in runs without a
# window: the test client's rectangle (10, 20) with width 30 and height 40
# against a blank board, as PNG and as PBM. Called by CTest with
# -DVERGLEICH=... -DPROBEKUNDE=... -DARBEIT=...
file(REMOVE_RECURSE ${ARBEIT})
file(MAKE_DIRECTORY ${ARBEIT})

# The client with nothing of the caller's environment but PATH.
function(speichern art bild)
  execute_process(COMMAND env -i PATH=/usr/bin:/bin ZEICHENPULT_OHNE_FENSTER=${ARBEIT}/${bild} ${PROBEKUNDE} ${art}
                  RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE fehler)
  if(NOT status EQUAL 0 OR NOT EXISTS ${ARBEIT}/${bild})
    message(FATAL_ERROR "probekunde ${art} saved no ${bild} (status ${status}): ${fehler}")
  endif()
endfunction()
speichern(nichts rechteck.png)
speichern(nichts rechteck.pbm)
speichern(leer leer.png)

# vergleichen(STATUS AUSGABE FEHLER args...): runs the tool and checks its
# exit status, its standard output and the start of its standard error.
function(vergleichen soll_status soll_aus soll_fehler)
  execute_process(COMMAND ${VERGLEICH} ${ARGN} WORKING_DIRECTORY ${ARBEIT}
                  RESULT_VARIABLE status OUTPUT_VARIABLE aus ERROR_VARIABLE fehler)
  string(FIND "${fehler}" "${soll_fehler}" stelle)
  if(NOT status EQUAL soll_status OR NOT aus STREQUAL soll_aus OR NOT stelle EQUAL 0)
    message(FATAL_ERROR "zeichenpult-vergleich ${ARGN}: status ${status} (expected ${soll_status})\n"
                        "output: ${aus}expected: ${soll_aus}\nerror: ${fehler}expected: ${soll_fehler}")
  endif()
endfunction()

vergleichen(0 "gleich: 400 x 500 Pixel, kein Unterschied\n" "" rechteck.png rechteck.pbm)
# The outline holds columns 10 .. 40 and rows 20 .. 60: 2 * 31 + 2 * 39 pixels.
vergleichen(1 "verschieden: 140 Pixel, das erste bei (10, 20), alle in (10, 20) bis (40, 60); 0 nur in ERWARTET, 140 nur in IST\n"
            "" leer.png rechteck.pbm)
vergleichen(1 "{\"gleich\": false, \"verschieden\": 140, \"erstes\": [10, 20], \"bereich\": [10, 20, 40, 60], \"nur_erwartet\": 140, \"nur_ist\": 0}\n"
            "" rechteck.png leer.png --json --diff diff.png)
if(NOT EXISTS ${ARBEIT}/diff.png)
  message(FATAL_ERROR "zeichenpult-vergleich wrote no diff.png")
endif()
vergleichen(2 "" "zeichenpult-vergleich: fehlt.png: die Datei fehlt\n" rechteck.png fehlt.png)
execute_process(COMMAND head -c 1000 ${ARBEIT}/rechteck.pbm OUTPUT_FILE ${ARBEIT}/kurz.pbm)
vergleichen(2 "" "zeichenpult-vergleich: kurz.pbm: PBM zu kurz: 989 von 25000 Bytes der Pixel\n" rechteck.pbm kurz.pbm)
