# The programs carry no run path: the project's own libraries are static and
# all others lie in the system's folders. An empty entry in one would make
# the loader look for every library in the current folder first, on every
# start, and take a library of that name from wherever the program is run.
# Called by CTest with -DPROGRAMME=<program>;<program>...
foreach(programm IN LISTS PROGRAMME)
  file(READ_ELF ${programm} RPATH rpath RUNPATH runpath CAPTURE_ERROR fehler)
  if(fehler)
    message(FATAL_ERROR "${programm}: ${fehler}")
  endif()
  if(NOT "${rpath}${runpath}" STREQUAL "")
    message(FATAL_ERROR "${programm} has the run path \"${rpath}${runpath}\"")
  endif()
endforeach()
