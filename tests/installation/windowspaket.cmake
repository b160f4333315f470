# Builds the Windows package (ZIP) of a MinGW-w64 build, unpacks it, checks
# what it holds, builds the client against it with MinGW-w64 through
# find_package, runs that client under Wine without a window and compares its
# pictures with the package's compare tool. Called by
# tools/windows.sh with -DBAUORDNER=... -DQUELLE=... -DARBEIT=... -DVERSION=...
# -DWERKZEUGE=<toolchain file> -DWINE=<wine64>, in a prepared WINEPREFIX.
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

# The toolchain file confines find_package to the MinGW tree: the package's
# own folders are named directly.
schritt(${CMAKE_COMMAND} -S ${QUELLE} -B ${ARBEIT}/kunde -DCMAKE_TOOLCHAIN_FILE=${WERKZEUGE}
        -Dzeichenpult_DIR=${wurzel}/lib/cmake/zeichenpult -DeinUndAusgabe_DIR=${wurzel}/lib/cmake/einUndAusgabe
        -DZEICHENPULT_ERWARTET=${VERSION})
schritt(${CMAKE_COMMAND} --build ${ARBEIT}/kunde)
set(bild ${ARBEIT}/kunde/bild.png)
schritt(${CMAKE_COMMAND} -E env --unset=DISPLAY ZEICHENPULT_OHNE_FENSTER=${bild} ${WINE} ${ARBEIT}/kunde/kunde.exe)
if(NOT EXISTS ${bild})
  message(FATAL_ERROR "the client saved no picture")
endif()

# The same picture as PNG and PBM is equal to the tool; the difference picture
# is written.
schritt(${CMAKE_COMMAND} -E env --unset=DISPLAY ZEICHENPULT_OHNE_FENSTER=${ARBEIT}/kunde/bild.pbm ${WINE}
        ${ARBEIT}/kunde/kunde.exe)
execute_process(COMMAND ${WINE} ${wurzel}/bin/zeichenpult-vergleich.exe ${bild} ${ARBEIT}/kunde/bild.pbm
                        --diff ${ARBEIT}/kunde/diff.png
                RESULT_VARIABLE status OUTPUT_VARIABLE aus ERROR_VARIABLE fehler)
if(NOT status EQUAL 0 OR NOT aus MATCHES "^gleich: 400 x 500 Pixel, kein Unterschied\r?\n$" OR
   NOT EXISTS ${ARBEIT}/kunde/diff.png)
  message(FATAL_ERROR "zeichenpult-vergleich.exe: status ${status}, output ${aus}${fehler}")
endif()
