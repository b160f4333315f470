# The API reference: Doxygen's HTML from the installed headers, in
# <build>/doku/html. The target `doku` builds it, failing on any warning
# (an undocumented public name among them); nothing else depends on it, so a
# normal build never runs Doxygen. Installing (and so cpack) builds it first
# and puts it under share/doc/zeichenpult/html.
# A package must not lack it: the preset paket requires Doxygen.
option(ZEICHENPULT_DOKU "Require doxygen, so that installing always gives the API reference" OFF)
if(ZEICHENPULT_DOKU)
  find_package(Doxygen REQUIRED)
else()
  find_package(Doxygen QUIET)
endif()
if(NOT DOXYGEN_FOUND)
  message(STATUS "No doxygen: no target doku, and the installed tree gets no API reference")
  return()
endif()

set(ZEICHENPULT_DOKU_ORDNER ${PROJECT_BINARY_DIR}/doku)
# The headers that zeichenpult/CMakeLists.txt and einUndAusgabe/CMakeLists.txt install.
file(GLOB doku_kopfdateien LIST_DIRECTORIES false CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/zeichenpult/*.h)
list(FILTER doku_kopfdateien EXCLUDE REGEX "\\.testhilfe\\.h$")
list(APPEND doku_kopfdateien ${PROJECT_BINARY_DIR}/erzeugt/zeichenpult/Version.h
     ${PROJECT_SOURCE_DIR}/einUndAusgabe/EinUndAusgabe.h)
set(ZEICHENPULT_DOKU_START ${PROJECT_SOURCE_DIR}/docs/referenz.md)  # the start page
list(APPEND doku_kopfdateien ${ZEICHENPULT_DOKU_START})
list(TRANSFORM doku_kopfdateien PREPEND "\"" OUTPUT_VARIABLE zitiert)
list(TRANSFORM zitiert APPEND "\"")
list(JOIN zitiert " " ZEICHENPULT_DOKU_KOPFDATEIEN)
configure_file(${PROJECT_SOURCE_DIR}/cmake/Doxyfile.in ${PROJECT_BINARY_DIR}/Doxyfile @ONLY)

# The stamp is written only when Doxygen succeeded, so a failed run is
# repeated at the next build.
set(doku_fertig ${ZEICHENPULT_DOKU_ORDNER}/fertig)
add_custom_command(OUTPUT ${doku_fertig}
                   COMMAND ${CMAKE_COMMAND} -E rm -rf ${ZEICHENPULT_DOKU_ORDNER}
                   COMMAND ${CMAKE_COMMAND} -E make_directory ${ZEICHENPULT_DOKU_ORDNER}
                   COMMAND Doxygen::doxygen ${PROJECT_BINARY_DIR}/Doxyfile
                   COMMAND ${CMAKE_COMMAND} -E touch ${doku_fertig}
                   DEPENDS ${doku_kopfdateien} ${PROJECT_BINARY_DIR}/Doxyfile
                   COMMENT "API reference (Doxygen)" VERBATIM)
add_custom_target(doku DEPENDS ${doku_fertig})

if(PROJECT_IS_TOP_LEVEL)
  include(GNUInstallDirs)
  install(CODE "
    execute_process(COMMAND \"${CMAKE_COMMAND}\" --build \"${PROJECT_BINARY_DIR}\" --target doku RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR \"the API reference could not be built\")
    endif()")
  install(DIRECTORY ${ZEICHENPULT_DOKU_ORDNER}/html DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()
