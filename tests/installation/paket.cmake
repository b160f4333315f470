# Builds the Debian package, installs it with apt-get as a user would, its
# dependencies resolved, and runs paketkunde.cmake against it; the package is
# removed again afterwards, whatever the outcome. Installing needs root or
# sudo without a password: without either the test is skipped, and so it is
# when a zeichenpult package is installed already (the user's, which it must
# not remove), each time with its reason, which tools/test.sh's table shows.
# Called by CTest with -DBAUORDNER=... -DQUELLE=... -DARBEIT=... -DVERSION=...
include(${CMAKE_CURRENT_LIST_DIR}/schritte.cmake)
find_program(apt_get apt-get)
if(NOT apt_get OR NOT EXISTS ${BAUORDNER}/CPackConfig.cmake)
  message("paket: skipped, this system makes no Debian package or cannot install one")
  return()
endif()
execute_process(COMMAND id -u OUTPUT_VARIABLE benutzer OUTPUT_STRIP_TRAILING_WHITESPACE)
set(als_root)
if(NOT benutzer STREQUAL "0")
  execute_process(COMMAND sudo -n true RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
  if(NOT status EQUAL 0)
    message("paket: skipped, installing the package needs root or sudo without a password")
    return()
  endif()
  set(als_root sudo -n)
endif()

# One installation at a time on this machine, whichever build folder runs
# it; so a package seen here is not another run's.
file(LOCK /tmp/zeichenpult-paket.lock GUARD PROCESS TIMEOUT 1200)
execute_process(COMMAND dpkg-query -W -f=\${Status} zeichenpult OUTPUT_VARIABLE stand ERROR_QUIET)
# A package the user installed stays: the test would have to remove it.
if(stand MATCHES " installed$")
  message("paket: skipped, the zeichenpult package is installed on this machine "
          "(the test installs and removes its own; apt-get purge zeichenpult lets it run)")
  return()
endif()

file(REMOVE_RECURSE ${ARBEIT})
schritt(cpack -G DEB --config ${BAUORDNER}/CPackConfig.cmake -B ${ARBEIT}/pakete)
file(GLOB paket ${ARBEIT}/pakete/zeichenpult_${VERSION}_*.deb)
if(NOT paket)
  message(FATAL_ERROR "no package zeichenpult_${VERSION}_*.deb in ${ARBEIT}/pakete")
endif()
set(apt ${als_root} env DEBIAN_FRONTEND=noninteractive apt-get -q -y -o DPkg::Lock::Timeout=600)
schritt(${apt} install ${paket})
execute_process(COMMAND ${CMAKE_COMMAND} -DQUELLE=${QUELLE} -DARBEIT=${ARBEIT} -DVERSION=${VERSION}
                        -P ${CMAKE_CURRENT_LIST_DIR}/paketkunde.cmake
                RESULT_VARIABLE kunde)
schritt(${apt} purge zeichenpult)
if(NOT kunde EQUAL 0)
  message(FATAL_ERROR "the client against the installed package failed")
endif()
