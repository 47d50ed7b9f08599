# The installation: the programs in bin/, the manual pages (compressed, as
# Debian installs them), the bash completions and, from samples/, the bundled
# sample in share/kovpc/. `installables` builds everything installed and
# nothing else, so an installation needs neither the tests nor their tools.
install(TARGETS kovpc kovdump kovmake RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

set(KOV_MANUAL_PAGES
    ${PROJECT_SOURCE_DIR}/docs/man/kovpc.1 ${PROJECT_SOURCE_DIR}/docs/man/kovdump.1
    ${PROJECT_SOURCE_DIR}/docs/man/kovmake.1 ${PROJECT_SOURCE_DIR}/docs/man/kovd.5)
set(compressed_pages)
foreach(page ${KOV_MANUAL_PAGES})
  get_filename_component(name ${page} NAME)
  string(REGEX REPLACE ".*\\." "" section ${name})
  set(compressed ${PROJECT_BINARY_DIR}/man/${name}.gz)
  # -n: no name or time stamp inside, so the same page gives the same bytes.
  add_custom_command(
    OUTPUT ${compressed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/man
    COMMAND gzip -9nc ${page} > ${compressed}
    DEPENDS ${page}
    COMMENT "Compressing the manual page ${name}")
  list(APPEND compressed_pages ${compressed})
  install(FILES ${compressed} DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
endforeach()
add_custom_target(manual_pages ALL DEPENDS ${compressed_pages})

# bash-completion loads a command's completion from the file of its name.
foreach(tool kovdump kovmake)
  install(FILES ${PROJECT_SOURCE_DIR}/tools/completion/${tool}.bash
          DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME ${tool})
endforeach()

add_custom_target(installables DEPENDS kovpc kovdump kovmake samples manual_pages)
