# The package: the board library, its headers, its CMake and pkg-config
# files, the chart program and the licence; `cpack` in the build folder makes
# it from what `cmake --install` installs. A Debian package (`cpack -G DEB`),
# and on Windows a ZIP file (`cpack -G ZIP`) that also holds the demos.
include(GNUInstallDirs)
install(TARGETS stabgrafik RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/CHANGELOG.md
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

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
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
# The library is static: a client links Qt and the X libraries itself.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-base-dev, qt6-qpa-plugins, libx11-dev, libxrandr-dev, libxkbcommon-dev, libxkbcommon-x11-dev")
include(CPack)
