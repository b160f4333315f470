# Builds the Windows package (ZIP) of a MinGW-w64 build, unpacks it, checks
# what it holds, builds the client against it with a plain MinGW-w64
# toolchain (mingw-w64-schlicht.cmake: no -static) through find_package and
# through pkg-config, checks that each program imports only the system's
# DLLs and carries the manifest, runs them under Wine without a window and
# compares their pictures with the package's compare tool. Called by
# tools/windows.sh with -DBAUORDNER=... -DQUELLE=... -DARBEIT=... -DVERSION=...
# -DWINE=<wine64>, in a prepared WINEPREFIX.
include(${CMAKE_CURRENT_LIST_DIR}/schritte.cmake)
file(REMOVE_RECURSE ${ARBEIT})
schritt(cpack -G ZIP --config ${BAUORDNER}/CPackConfig.cmake -B ${ARBEIT}/pakete)
file(GLOB paket ${ARBEIT}/pakete/zeichenpult-${VERSION}-*.zip)
if(NOT paket)
  message(FATAL_ERROR "no package zeichenpult-${VERSION}-*.zip in ${ARBEIT}/pakete")
endif()
file(MAKE_DIRECTORY ${ARBEIT}/entpackt)
schritt(${CMAKE_COMMAND} -E chdir ${ARBEIT}/entpackt ${CMAKE_COMMAND} -E tar xf ${paket})
file(GLOB wurzel LIST_DIRECTORIES true ${ARBEIT}/entpackt/*)
dokumentation_erwartet(dokumentation)
list(TRANSFORM dokumentation PREPEND share/doc/zeichenpult/)
foreach(datei bin/stabgrafik.exe bin/zeichenpult-vergleich.exe bin/zeichenpult-pruefen.exe bin/zeichenpult_demo.exe bin/zeichenpult_ziehdemo.exe
              include/zeichenpult/Zeichenpult.h lib/libzeichenpult.a lib/cmake/zeichenpult/zeichenpultConfig.cmake
              share/doc/zeichenpult/LICENSE ${dokumentation})
  if(NOT EXISTS ${wurzel}/${datei})
    message(FATAL_ERROR "the package lacks ${datei}")
  endif()
endforeach()

# The DLLs a program imports must all be Windows' own: a double-clicked
# program finds no other (Wine ends it with status 53). And it carries the
# manifest: aware of each monitor's scale, with the common controls 6.
set(systemdlls "kernel32|user32|gdi32|comctl32|winmm|advapi32|shell32|ole32|oleaut32|shcore|windowscodecs|msvcrt|ucrtbase|api-ms-win-[a-z0-9-]+")
function(nur_systemdlls programm)
  execute_process(COMMAND x86_64-w64-mingw32-objdump -p ${programm} OUTPUT_VARIABLE kopf COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCHALL "DLL Name: [^\r\n]+" dlls "${kopf}")
  list(TRANSFORM dlls REPLACE "^DLL Name: " "")
  foreach(dll IN LISTS dlls)
    string(TOLOWER "${dll}" klein)
    if(NOT klein MATCHES "^(${systemdlls})\\.dll$")
      message(FATAL_ERROR "${programm} imports ${dll}, which Windows does not have (imports: ${dlls})")
    endif()
  endforeach()
  file(STRINGS ${programm} bewusst REGEX "PerMonitorV2")
  file(STRINGS ${programm} steuerelemente REGEX "Microsoft\\.Windows\\.Common-Controls")
  if(NOT bewusst OR NOT steuerelemente)
    message(FATAL_ERROR "${programm} carries no manifest")
  endif()
endfunction()

# The toolchain file confines find_package to the MinGW tree: the package's
# own folders are named directly.
set(WERKZEUGE ${CMAKE_CURRENT_LIST_DIR}/mingw-w64-schlicht.cmake)
schritt(${CMAKE_COMMAND} -S ${QUELLE} -B ${ARBEIT}/kunde -DCMAKE_TOOLCHAIN_FILE=${WERKZEUGE}
        -Dzeichenpult_DIR=${wurzel}/lib/cmake/zeichenpult -DeinUndAusgabe_DIR=${wurzel}/lib/cmake/einUndAusgabe
        -DZEICHENPULT_ERWARTET=${VERSION})
schritt(${CMAKE_COMMAND} --build ${ARBEIT}/kunde)
foreach(programm kunde regelkunde spielkunde)
  nur_systemdlls(${ARBEIT}/kunde/${programm}.exe)
endforeach()
set(bild ${ARBEIT}/kunde/bild.png)
schritt(${CMAKE_COMMAND} -E env --unset=DISPLAY ZEICHENPULT_OHNE_FENSTER=${bild} ${WINE} ${ARBEIT}/kunde/kunde.exe)
if(NOT EXISTS ${bild})
  message(FATAL_ERROR "the client saved no picture")
endif()

# The same picture as PNG and PBM is equal to the tool; the difference picture
# is written. The PBM's name, in the environment and in the tool's
# arguments, holds letters of the German code page and one beyond it (ł):
# the file has exactly that name.
set(umlautbild "${ARBEIT}/kunde/Säule_Ä_ł.pbm")
schritt(${CMAKE_COMMAND} -E env --unset=DISPLAY "ZEICHENPULT_OHNE_FENSTER=${umlautbild}" ${WINE}
        ${ARBEIT}/kunde/kunde.exe)
file(GLOB gespeichert RELATIVE ${ARBEIT}/kunde ${ARBEIT}/kunde/*.pbm)
if(NOT gespeichert STREQUAL "Säule_Ä_ł.pbm")
  message(FATAL_ERROR "the client saved ${gespeichert}, not Säule_Ä_ł.pbm")
endif()
execute_process(COMMAND ${WINE} ${wurzel}/bin/zeichenpult-vergleich.exe ${bild} ${umlautbild}
                        --diff ${ARBEIT}/kunde/diff.png
                RESULT_VARIABLE status OUTPUT_VARIABLE aus ERROR_VARIABLE fehler)
if(NOT status EQUAL 0 OR NOT aus MATCHES "^gleich: 400 x 500 Pixel, kein Unterschied\r?\n$" OR
   NOT EXISTS ${ARBEIT}/kunde/diff.png)
  message(FATAL_ERROR "zeichenpult-vergleich.exe: status ${status}, output ${aus}${fehler}")
endif()

# With the package's pkg-config line, as the README gives it: the package's
# zeichenpult.pc, and zlib's of the MinGW tree.
file(MAKE_DIRECTORY ${ARBEIT}/pkgconfig)
execute_process(COMMAND ${CMAKE_COMMAND} -E env PKG_CONFIG_PATH=${wurzel}/lib/pkgconfig
                        PKG_CONFIG_LIBDIR=/usr/x86_64-w64-mingw32/lib/pkgconfig pkg-config --cflags --libs zeichenpult
                OUTPUT_VARIABLE schalter OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
separate_arguments(schalter UNIX_COMMAND "${schalter}")
set(pkgkunde ${ARBEIT}/pkgconfig/kunde.exe)
schritt(x86_64-w64-mingw32-g++-posix -std=c++20 "-DERWARTETE_VERSION=\"${VERSION}\"" ${QUELLE}/kunde.cpp
        -o ${pkgkunde} ${schalter})
nur_systemdlls(${pkgkunde})
schritt(${CMAKE_COMMAND} -E env --unset=DISPLAY ZEICHENPULT_OHNE_FENSTER=${ARBEIT}/pkgconfig/bild.png ${WINE} ${pkgkunde})
schritt(${WINE} ${wurzel}/bin/zeichenpult-vergleich.exe ${bild} ${ARBEIT}/pkgconfig/bild.png)
