# Installs the built tree into a fresh prefix, builds the client against it
# and runs it. Called by CTest with -DBAUORDNER=... -DQUELLE=... -DARBEIT=...
file(REMOVE_RECURSE ${ARBEIT})
function(schritt)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE ergebnis)
  if(NOT ergebnis EQUAL 0)
    message(FATAL_ERROR "failed (${ergebnis}): ${ARGN}")
  endif()
endfunction()
schritt(${CMAKE_COMMAND} --install ${BAUORDNER} --prefix ${ARBEIT}/prefix)
schritt(${CMAKE_COMMAND} -S ${QUELLE} -B ${ARBEIT}/kunde -DCMAKE_PREFIX_PATH=${ARBEIT}/prefix)
schritt(${CMAKE_COMMAND} --build ${ARBEIT}/kunde)
schritt(${ARBEIT}/kunde/kunde)
