# The package: the board library, its headers, its CMake and pkg-config
# files, the chart program, the picture compare tool, the class checker, the licence and the
# documentation (the README with the pages it links to, the examples'
# sources, the API reference); `cpack` in the build folder makes it from what
# `cmake --install` installs. A Debian package (`cpack -G DEB`), and on
# Windows a ZIP file (`cpack -G ZIP`) that also holds the demos. The preset
# `paket` configures without tests, so that packaging builds none:
# `cmake --workflow --preset paket`.
include(GNUInstallDirs)
if(ZEICHENPULT_PROGRAMME)
  install(TARGETS stabgrafik zeichenpult-vergleich RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  if(TARGET zeichenpult-pruefen)
    install(TARGETS zeichenpult-pruefen RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endif()
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/CHANGELOG.md
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
if(PROJECT_IS_TOP_LEVEL)
  # The README's links stay good in the installed folder: docs/ and
  # examples/ lie beside it as in the source tree.
  install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/docs
          FILES_MATCHING PATTERN "*.md" PATTERN "*.png")
  # Every example's source, in its folder below examples/.
  file(GLOB_RECURSE beispiele RELATIVE ${PROJECT_SOURCE_DIR} CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/examples/*.cpp)
  foreach(beispiel IN LISTS beispiele)
    get_filename_component(ordner ${beispiel} DIRECTORY)
    install(FILES ${PROJECT_SOURCE_DIR}/${beispiel} DESTINATION ${CMAKE_INSTALL_DOCDIR}/${ordner})
  endforeach()
endif()

# A project that takes this one in makes its own packages.
if(NOT PROJECT_IS_TOP_LEVEL)
  return()
endif()
set(CPACK_PACKAGE_NAME zeichenpult)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_CONTACT "Zeichenpult developers")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
if(WIN32)
  # The programs are linked statically: they run from the unpacked folder.
  set(CPACK_GENERATOR ZIP)
  include(CPack)
  return()
endif()
# A system without dpkg and pkg-config gets no Debian package, as its
# Depends could not be found.
find_program(ZEICHENPULT_DPKG_QUERY dpkg-query)
find_package(PkgConfig)
if(NOT ZEICHENPULT_DPKG_QUERY OR NOT PKG_CONFIG_FOUND)
  return()
endif()
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION devel)

# Depends: the library is static, so a client links what it links. The
# packages are the ones that hold what the installed files require: each
# module in zeichenpult.pc's Requires (the CMake file finds the same
# libraries), Qt's CMake package, and pkg-config, which reads the one and
# which the other calls. The chart program loads Qt's platform plugins at run
# time, the compare tool libpng.
# The package that installed a file, or "" when none did.
function(debianpaket datei ergebnis)
  set(paket "")
  file(REAL_PATH ${datei} echt)
  foreach(pfad IN ITEMS ${datei} ${echt})
    execute_process(COMMAND ${ZEICHENPULT_DPKG_QUERY} -S ${pfad} OUTPUT_VARIABLE ausgabe RESULT_VARIABLE status
                    ERROR_QUIET)
    # "libx11-dev:amd64: /usr/lib/.../x11.pc"
    if(status EQUAL 0 AND ausgabe MATCHES "^([^:, ]+)")
      set(paket ${CMAKE_MATCH_1})
      break()
    endif()
  endforeach()
  set(${ergebnis} "${paket}" PARENT_SCOPE)
endfunction()

file(STRINGS ${PROJECT_BINARY_DIR}/zeichenpult/zeichenpult.pc pc_requires REGEX "^Requires:")
string(REGEX REPLACE "^Requires:|,|[<>=!]+ *[^ ]+" " " pc_requires "${pc_requires}")
separate_arguments(pc_requires UNIX_COMMAND "${pc_requires}")
set(benoetigt ${PKG_CONFIG_EXECUTABLE} ${Qt6Widgets_DIR}/Qt6WidgetsConfig.cmake)
# The compare tool loads libpng's shared library.
if(TARGET zeichenpult-vergleich)
  find_package(PNG REQUIRED)
  file(REAL_PATH ${PNG_LIBRARY} png_laufzeit)
  list(APPEND benoetigt ${png_laufzeit})
endif()
foreach(modul IN LISTS pc_requires)
  execute_process(COMMAND ${PKG_CONFIG_EXECUTABLE} --variable=pcfiledir ${modul}
                  OUTPUT_VARIABLE ordner OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "zeichenpult.pc requires ${modul}, which pkg-config does not find")
  endif()
  list(APPEND benoetigt ${ordner}/${modul}.pc)
endforeach()
set(abhaengig qt6-qpa-plugins)
foreach(datei IN LISTS benoetigt)
  debianpaket(${datei} paket)
  if(paket)
    list(APPEND abhaengig ${paket})
  else()
    message(WARNING "${datei} is from no Debian package: the package's Depends cannot name it")
  endif()
endforeach()
list(REMOVE_DUPLICATES abhaengig)
list(SORT abhaengig)
list(JOIN abhaengig ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
message(STATUS "Debian package depends on: ${CPACK_DEBIAN_PACKAGE_DEPENDS}")
# Recommends: what building a client takes, which apt installs with the
# package unless told not to: the compiler of the first-program command
# (c++), and CMake and make for the CMake way; and bubblewrap, the class
# checker's sandbox (without it only its limits hold, and it says so).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "g++, cmake, make")
if(TARGET zeichenpult-pruefen)
  string(APPEND CPACK_DEBIAN_PACKAGE_RECOMMENDS ", bubblewrap")
endif()
include(CPack)
