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
