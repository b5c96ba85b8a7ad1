# Installing the suite: the libraries and their headers (each sk_library
# registers itself), the tools, the docs, a CMake package with exported
# targets and a version file, and one pkg-config file per library.
include(CMakePackageConfigHelpers)

set(SK_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/SkinControls)

# The skin writers and the script driver are the suite's tools.
file(GLOB _sk_controls LIST_DIRECTORIES true RELATIVE ${CMAKE_SOURCE_DIR}/controls
     ${CMAKE_SOURCE_DIR}/controls/*)
foreach(c ${_sk_controls})
  if(TARGET ${c}_write_skin)
    sk_program(${c}_write_skin)
  endif()
endforeach()
foreach(tool skrun sk_skinview)
  if(TARGET ${tool})
    sk_program(${tool})
  endif()
endforeach()

install(EXPORT SkinControlsTargets NAMESPACE SkinControls::
        DESTINATION ${SK_CMAKE_DIR})
configure_package_config_file(cmake/SkinControlsConfig.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/SkinControlsConfig.cmake
  INSTALL_DESTINATION ${SK_CMAKE_DIR})
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/SkinControlsConfigVersion.cmake
  COMPATIBILITY SameMinorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/SkinControlsConfig.cmake
              ${CMAKE_CURRENT_BINARY_DIR}/SkinControlsConfigVersion.cmake
        DESTINATION ${SK_CMAKE_DIR})

# The face-name map the text layer reads (see platform/text).
install(FILES platform/text/fonts/sk-fonts.conf DESTINATION ${CMAKE_INSTALL_DATADIR}/SkinControls)
install(DIRECTORY docs/ DESTINATION ${CMAKE_INSTALL_DOCDIR})

# pkg-config: one file per library, relocatable (the prefix is found from
# the file's own place), Requires naming the libraries it builds
# on, so `pkg-config --libs skPushPadLib` gives the whole chain in link order.
get_property(_sk_libs GLOBAL PROPERTY SK_INSTALLED_LIBRARIES)
set(_up "\${pcfiledir}/..")  # out of pkgconfig/, then out of the libdir
string(REGEX MATCHALL "[^/]+" _parts "${CMAKE_INSTALL_LIBDIR}")
foreach(_p ${_parts})
  string(APPEND _up "/..")
endforeach()
foreach(lib ${_sk_libs})
  set(_requires "")
  set(_private "")
  get_target_property(_deps ${lib} LINK_LIBRARIES)
  foreach(d ${_deps})
    if(d IN_LIST _sk_libs)
      string(APPEND _requires " ${d}")
    elseif(d STREQUAL "PkgConfig::PNG")
      string(APPEND _private " libpng")
    elseif(d STREQUAL "PkgConfig::FREETYPE")
      string(APPEND _private " freetype2")
    elseif(d STREQUAL "PkgConfig::FONTCONFIG")
      string(APPEND _private " fontconfig")
    elseif(d STREQUAL "PkgConfig::SDL2")
      string(APPEND _private " sdl2")
    endif()
  endforeach()
  get_target_property(_type ${lib} TYPE)
  if(_type STREQUAL "STATIC_LIBRARY")
    # A static archive needs what it builds on at the consumer's link.
    string(APPEND _requires "${_private}")
    set(_private "")
  endif()
  file(GENERATE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/pkgconfig/${lib}.pc CONTENT
"prefix=${_up}
libdir=\${prefix}/${CMAKE_INSTALL_LIBDIR}
includedir=\${prefix}/${CMAKE_INSTALL_INCLUDEDIR}

Name: ${lib}
Description: SkinControls ${lib}
Version: ${PROJECT_VERSION}
Requires:${_requires}
Requires.private:${_private}
Cflags: -I\${includedir} -std=c++20
Libs: -L\${libdir} -l${lib}
")
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/pkgconfig/${lib}.pc
          DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
endforeach()
