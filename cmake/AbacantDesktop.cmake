# Abacant on a Linux desktop: the program's read-only files in the build tree,
# the install rules (GNUInstallDirs; CMAKE_INSTALL_PREFIX and DESTDIR are
# honoured by cmake --install) and the Debian package made by CPack.
#
# Installed layout (prefix /usr shown):
#   bin/abacant, bin/abacant-cli
#   share/abacant/{Readme.txt,whatsnew.txt,help/*.html}
#   share/applications/<id>.desktop, share/metainfo/<id>.metainfo.xml
#   share/icons/hicolor/{scalable,NxN}/apps/<id>.{svg,png}
#   share/man/man1/abacant.1.gz, abacant-cli.1.gz

include(GNUInstallDirs)

# The application's id on the desktop: the name of the desktop entry, the
# metadata and the icon.
set(ABACANT_APP_ID org.abacant.Abacant)
set(ABACANT_RELEASE_DATE 2026-12-12)
set(ABACANT_DATA_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/abacant)

# The program finds its files by this path relative to its own folder. The
# build tree keeps the same layout (build/app/abacant, build/share/abacant),
# so nothing of the build machine is compiled in.
file(RELATIVE_PATH ABACANT_DATA_FROM_BIN ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_DATADIR}/abacant)
get_filename_component(ABACANT_DATA_BUILD_DIR ${PROJECT_BINARY_DIR}/app/${ABACANT_DATA_FROM_BIN}
                       ABSOLUTE)


set(abacant_data_dir ${PROJECT_SOURCE_DIR}/data)
set(abacant_help_dir ${PROJECT_SOURCE_DIR}/app/help)
file(GLOB abacant_help_pages CONFIGURE_DEPENDS ${abacant_help_dir}/*.html)
set(abacant_docs ${abacant_help_dir}/Readme.txt ${abacant_help_dir}/whatsnew.txt)

if(TARGET abacant_ui)
  target_compile_definitions(
    abacant_ui PRIVATE ABACANT_VERSION="${PROJECT_VERSION}" ABACANT_APP_ID="${ABACANT_APP_ID}"
                       ABACANT_DATA_FROM_BIN="${ABACANT_DATA_FROM_BIN}")

  # The build tree's copy of the read-only files, refreshed when one changes.
  set(staged)
  foreach(src IN LISTS abacant_help_pages abacant_docs)
    get_filename_component(name ${src} NAME)
    if(src IN_LIST abacant_help_pages)
      set(dst ${ABACANT_DATA_BUILD_DIR}/help/${name})
    else()
      set(dst ${ABACANT_DATA_BUILD_DIR}/${name})
    endif()
    add_custom_command(OUTPUT ${dst} COMMAND ${CMAKE_COMMAND} -E copy_if_different ${src} ${dst}
                       DEPENDS ${src})
    list(APPEND staged ${dst})
  endforeach()
  add_custom_target(abacant_data ALL DEPENDS ${staged})
  add_dependencies(abacant_ui abacant_data)
endif()

# --- Manual pages ----------------------------------------------------------
# abacant_man_<page> is the file to install for each page.
find_program(ABACANT_GZIP gzip)
set(abacant_man_files)
foreach(page abacant abacant-cli)
  set(man ${PROJECT_BINARY_DIR}/man/${page}.1)
  configure_file(${PROJECT_SOURCE_DIR}/docs/man/${page}.1.in ${man} @ONLY)
  if(ABACANT_GZIP)
    # Debian keeps manual pages compressed; -n leaves the time out, so the
    # file is the same at every build.
    add_custom_command(OUTPUT ${man}.gz COMMAND ${ABACANT_GZIP} -9nf -k ${man} DEPENDS ${man})
    set(man ${man}.gz)
  endif()
  set(abacant_man_${page} ${man})
  list(APPEND abacant_man_files ${man})
endforeach()
add_custom_target(abacant_man ALL DEPENDS ${abacant_man_files})

configure_file(${abacant_data_dir}/${ABACANT_APP_ID}.metainfo.xml.in
               ${PROJECT_BINARY_DIR}/data/${ABACANT_APP_ID}.metainfo.xml @ONLY)

# --- Install rules ---------------------------------------------------------
install(TARGETS abacant-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${abacant_man_abacant-cli} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
if(TARGET abacant)
  install(TARGETS abacant RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(TARGETS abacant-network abacant-print abacant-svg LIBRARY DESTINATION ${ABACANT_MODULE_INSTALL_DIR})
  install(FILES ${abacant_man_abacant} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${abacant_docs} DESTINATION ${ABACANT_DATA_INSTALL_DIR})
  install(FILES ${abacant_help_pages} DESTINATION ${ABACANT_DATA_INSTALL_DIR}/help)
  install(FILES ${abacant_data_dir}/${ABACANT_APP_ID}.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${PROJECT_BINARY_DIR}/data/${ABACANT_APP_ID}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${PROJECT_SOURCE_DIR}/app/resources/abacant.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
          RENAME ${ABACANT_APP_ID}.svg)
  file(GLOB abacant_icon_sizes LIST_DIRECTORIES true ${abacant_data_dir}/icons/*x*)
  foreach(dir IN LISTS abacant_icon_sizes)
    get_filename_component(size ${dir} NAME)
    install(FILES ${dir}/${ABACANT_APP_ID}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}/apps)
  endforeach()
endif()

# --- Debian package (cpack -G DEB in the build folder) ---------------------
if(PROJECT_IS_TOP_LEVEL)
  set(CPACK_GENERATOR DEB)
  set(CPACK_PACKAGE_NAME abacant)
  set(CPACK_PACKAGE_VENDOR "The Abacant developers")
  set(CPACK_PACKAGE_CONTACT "The Abacant developers <maintainers@abacant.org>")
  set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
  set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "scientific calculator with a paper trail")
  set(CPACK_PACKAGE_DESCRIPTION
      "Abacant is a desktop scientific calculator that writes every entry, operation
and result as a line on a scrolling paper trail beside the keypad. The trail
can be annotated, copied, saved, printed and fed back into the calculator.
Brackets and switchable precedence, trigonometry in degrees, radians or grads,
logarithms, powers, gamma, memory, a result history and constants.
.
The package also holds abacant-cli, the same calculator in a terminal.")
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_STRIP_FILES ON)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION math)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://abacant.org/")
  # The libraries come from the binaries; Qt's platform plugins are loaded
  # at run time, so dpkg-shlibdeps cannot see them.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
  include(CPack)
endif()
