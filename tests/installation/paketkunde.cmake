# Run by paket.cmake while the Debian package is installed: checks what it
# installed and that its dependencies hold what its files require, then builds
# the client against it twice, through find_package and through pkg-config,
# each finding the package by the system's own search paths.
include(${CMAKE_CURRENT_LIST_DIR}/schritte.cmake)

execute_process(COMMAND dpkg-query -L zeichenpult OUTPUT_VARIABLE dateien)
string(REPLACE "\n" ";" dateien "${dateien}")
dokumentation_erwartet(dokumentation)
list(TRANSFORM dokumentation PREPEND /usr/share/doc/zeichenpult/)
foreach(datei /usr/bin/stabgrafik /usr/bin/zeichenpult-vergleich /usr/bin/zeichenpult-pruefen
               /usr/include/zeichenpult/Zeichenpult.h
               /usr/share/doc/zeichenpult/LICENSE ${dokumentation})
  if(NOT datei IN_LIST dateien)
    message(FATAL_ERROR "the package lacks ${datei}")
  endif()
endforeach()
set(pc_datei ${dateien})
list(FILTER pc_datei INCLUDE REGEX "/zeichenpult\\.pc$")
set(cmake_datei ${dateien})
list(FILTER cmake_datei INCLUDE REGEX "/zeichenpultConfig\\.cmake$")
get_filename_component(pc_ordner "${pc_datei}" DIRECTORY)
get_filename_component(cmake_ordner "${cmake_datei}" DIRECTORY)

schritt(${CMAKE_COMMAND} -S ${QUELLE} -B ${ARBEIT}/cmake -DZEICHENPULT_ERWARTET=${VERSION})
file(STRINGS ${ARBEIT}/cmake/CMakeCache.txt gefunden REGEX "^zeichenpult_DIR:")
if(NOT gefunden STREQUAL "zeichenpult_DIR:PATH=${cmake_ordner}")
  message(FATAL_ERROR "find_package found ${gefunden}, not the package's ${cmake_ordner}")
endif()

# The files that the two package files make a client's build use: the
# modules that zeichenpult.pc requires, pkg-config itself, and what the
# client's find_package found for Qt, X11, zlib and the package file's own
# pkg_check_modules (Qt's own optional look-ups aside).
find_program(pkg_config pkg-config REQUIRED)
set(benoetigt ${pkg_config})
file(STRINGS ${pc_datei} module REGEX "^Requires:")
string(REGEX REPLACE "^Requires:|,|[<>=!]+ *[^ ]+" " " module "${module}")
separate_arguments(module UNIX_COMMAND "${module}")
foreach(modul IN LISTS module)
  execute_process(COMMAND ${pkg_config} --variable=pcfiledir ${modul} OUTPUT_VARIABLE ordner
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  list(APPEND benoetigt ${ordner}/${modul}.pc)
endforeach()
file(STRINGS ${cmake_datei} aufrufe REGEX "pkg_check_modules\\(")
string(REGEX MATCHALL "pkg_check_modules\\([A-Za-z0-9_]+" vorsilben "${aufrufe}")
list(TRANSFORM vorsilben REPLACE "^pkg_check_modules\\(" "")
list(REMOVE_DUPLICATES vorsilben)
list(JOIN vorsilben "|" vorsilben)
file(STRINGS ${ARBEIT}/cmake/CMakeCache.txt eintraege
     REGEX "^(pkgcfg_lib_(${vorsilben})_[^:]+|X11_X11_LIB|X11_Xrandr_LIB|ZLIB_LIBRARY_RELEASE|Qt6Widgets_DIR):(FILE)?PATH=/")
foreach(eintrag IN LISTS eintraege)
  string(REGEX REPLACE "^[^=]*=" "" datei "${eintrag}")
  if(eintrag MATCHES "^Qt6Widgets_DIR")
    set(datei ${datei}/Qt6WidgetsConfig.cmake)
  endif()
  list(APPEND benoetigt ${datei})
endforeach()

# The class checker, as installed, on the teachers' page's exercise: its
# compiles find the package's library through pkg-config's own search path.
# bubblewrap, its sandbox, is recommended.
execute_process(COMMAND /usr/bin/zeichenpult-pruefen ${QUELLE}/../../docs/pruefen/aufgabe
                        ${QUELLE}/../../docs/pruefen/abgaben --json
                RESULT_VARIABLE status OUTPUT_VARIABLE bericht ERROR_VARIABLE fehler)
if(NOT status EQUAL 0 OR NOT bericht MATCHES "\"bestanden\": 1, \"nicht_bestanden\": 4}")
  message(FATAL_ERROR "zeichenpult-pruefen on the page's exercise: status ${status}\n${bericht}${fehler}")
endif()
execute_process(COMMAND dpkg-query -W -f=\${Recommends} zeichenpult OUTPUT_VARIABLE empfohlen)
if(NOT empfohlen MATCHES "bubblewrap")
  message(FATAL_ERROR "the package does not recommend bubblewrap: ${empfohlen}")
endif()

# The compare tool runs as installed, and the package holding the libpng it
# loads is one of the package's own Depends (a simulated removal, as below,
# stumbles on other packages' dependencies on some machines).
schritt(/usr/bin/zeichenpult-vergleich --hilfe)
execute_process(COMMAND ldd /usr/bin/zeichenpult-vergleich OUTPUT_VARIABLE geladen)
if(NOT geladen MATCHES "=> (/[^ ]*libpng[^ ]*)")
  message(FATAL_ERROR "zeichenpult-vergleich loads no libpng:\n${geladen}")
endif()
# dpkg knows the file by its own path, not by /lib's link to /usr/lib.
file(REAL_PATH ${CMAKE_MATCH_1} png_laufzeit)
execute_process(COMMAND dpkg-query -S ${png_laufzeit} OUTPUT_VARIABLE besitzer ERROR_QUIET)
execute_process(COMMAND dpkg-query -W -f=\${Depends} zeichenpult OUTPUT_VARIABLE abhaengig)
if(NOT besitzer MATCHES "^([^:, ]+)")
  message(FATAL_ERROR "${png_laufzeit} is from no Debian package")
endif()
set(png_paket ${CMAKE_MATCH_1})
if(NOT ", ${abhaengig}," MATCHES ", ${png_paket}[ ,]")
  message(FATAL_ERROR "the package does not depend on ${png_paket} (${png_laufzeit}): ${abhaengig}")
endif()

# What building a client takes is recommended.
execute_process(COMMAND dpkg-query -W -f=\${Recommends} zeichenpult OUTPUT_VARIABLE empfohlen)
string(REPLACE ", " ";" empfohlenListe "${empfohlen}")
foreach(werkzeug IN ITEMS g++ cmake make)
  if(NOT werkzeug IN_LIST empfohlenListe)
    message(FATAL_ERROR "the package does not recommend ${werkzeug}: ${empfohlen}")
  endif()
endforeach()

# Each package holding one of them cannot go without taking this one along.
set(gesehen)
set(fehlend)
foreach(datei IN LISTS benoetigt)
  execute_process(COMMAND dpkg-query -S ${datei} OUTPUT_VARIABLE besitzer RESULT_VARIABLE status ERROR_QUIET)
  if(NOT status EQUAL 0 OR NOT besitzer MATCHES "^([^:, ]+)")
    message(FATAL_ERROR "${datei}, which the installed files require, is from no Debian package")
  endif()
  set(besitzer ${CMAKE_MATCH_1})
  if(besitzer IN_LIST gesehen)
    continue()
  endif()
  list(APPEND gesehen ${besitzer})
  execute_process(COMMAND apt-get -s remove ${besitzer} OUTPUT_VARIABLE entfernt ERROR_QUIET)
  if(NOT entfernt MATCHES "\nRemv zeichenpult ")
    list(APPEND fehlend "${besitzer} (${datei})")
  endif()
endforeach()
if(fehlend)
  list(JOIN fehlend ", " fehlend)
  message(FATAL_ERROR "the package does not depend on ${fehlend}")
endif()
list(JOIN gesehen ", " gesehen)
message(STATUS "the package depends, directly or not, on ${gesehen}")

schritt(${CMAKE_COMMAND} --build ${ARBEIT}/cmake)
kunde_laufen(${ARBEIT}/cmake/kunde)
kunde_laufen(${ARBEIT}/cmake/regelkunde pbm)

function(pkg_config ergebnis)
  execute_process(COMMAND ${pkg_config} ${ARGN} zeichenpult
                  OUTPUT_VARIABLE ausgabe OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "pkg-config ${ARGN} zeichenpult failed")
  endif()
  separate_arguments(ausgabe UNIX_COMMAND "${ausgabe}")
  set(${ergebnis} ${ausgabe} PARENT_SCOPE)
endfunction()
pkg_config(pc_gefunden --variable=pcfiledir)
if(NOT pc_gefunden STREQUAL pc_ordner)
  message(FATAL_ERROR "pkg-config found zeichenpult in ${pc_gefunden}, not the package's ${pc_ordner}")
endif()
pkg_config(pc_version --modversion)
if(NOT pc_version STREQUAL VERSION)
  message(FATAL_ERROR "pkg-config gives version ${pc_version}, the build ${VERSION}")
endif()
pkg_config(pc_schalter --cflags --libs)
file(MAKE_DIRECTORY ${ARBEIT}/pkgconfig)
schritt(c++ -std=c++20 "-DERWARTETE_VERSION=\"${pc_version}\"" ${QUELLE}/kunde.cpp -o ${ARBEIT}/pkgconfig/kunde ${pc_schalter})
kunde_laufen(${ARBEIT}/pkgconfig/kunde)
