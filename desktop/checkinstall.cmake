# Test: install the build into a temporary prefix, check the files a desktop
# needs, validate them with the desktop's own tools, uninstall again.
# Exits with 77 (skipped) when the validators are not installed.
cmake_minimum_required(VERSION 3.21)
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
find_program(APPSTREAMCLI appstreamcli)
if(NOT DESKTOP_FILE_VALIDATE OR NOT APPSTREAMCLI)
  message("SKIP: desktop-file-validate or appstreamcli missing (scripts/setup installs them)")
  cmake_language(EXIT 77)
endif()

set(prefix "${WORK_DIR}/prefix")
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")

# The install writes its manifest into the build tree; keep the manifest of
# the user's own install there and take this one aside.
set(manifest "${BUILD_DIR}/install_manifest.txt")
if(EXISTS "${manifest}")
  file(RENAME "${manifest}" "${WORK_DIR}/users_manifest.txt")
endif()
execute_process(
  COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(EXISTS "${manifest}")
  file(RENAME "${manifest}" "${WORK_DIR}/install_manifest.txt")
endif()
if(EXISTS "${WORK_DIR}/users_manifest.txt")
  file(RENAME "${WORK_DIR}/users_manifest.txt" "${manifest}")
endif()
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "install failed:\n${out}")
endif()

set(expected
  "${BINDIR}/verdaline-admin"
  "${BINDIR}/verdaline"
  "${DATADIR}/applications/${APP_ID}.desktop"
  "${DATADIR}/metainfo/${APP_ID}.metainfo.xml"
  "${DATADIR}/icons/hicolor/scalable/apps/${APP_ID}.svg"
  "${DATADIR}/icons/hicolor/48x48/apps/${APP_ID}.png")
foreach(f ${expected})
  if(NOT EXISTS "${prefix}/${f}")
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()
if(IS_DIRECTORY "${prefix}/${BINDIR}/verdaline-admin")
  message(FATAL_ERROR "the program is not a file")
endif()

execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} "${prefix}/${DATADIR}/applications/${APP_ID}.desktop"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
message("desktop-file-validate: ${out}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "desktop-file-validate refused the desktop file")
endif()
# Not even a hint (two main categories give one).
if(NOT out STREQUAL "")
  message(FATAL_ERROR "desktop-file-validate has remarks on the desktop file")
endif()

execute_process(COMMAND ${APPSTREAMCLI} validate --pedantic --no-net
          "${prefix}/${DATADIR}/metainfo/${APP_ID}.metainfo.xml"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
message("appstreamcli validate: ${out}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "appstreamcli refused the metainfo")
endif()
# Pedantic remarks count too: a line per remark, "P: id:line: tag ...".
if(out MATCHES "(^|\n)[EWIP]: ")
  message(FATAL_ERROR "appstreamcli has remarks on the metainfo")
endif()

# The desktop file names the installed program and the installed icon.
file(STRINGS "${prefix}/${DATADIR}/applications/${APP_ID}.desktop" entry)
if(NOT "Exec=verdaline-admin" IN_LIST entry OR NOT "Icon=${APP_ID}" IN_LIST entry)
  message(FATAL_ERROR "the desktop file does not start the program with its icon:\n${entry}")
endif()

execute_process(
  COMMAND ${CMAKE_COMMAND} -DMANIFEST=${WORK_DIR}/install_manifest.txt -P ${UNINSTALL_SCRIPT}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "uninstall failed:\n${out}")
endif()
foreach(f ${expected})
  if(EXISTS "${prefix}/${f}")
    message(FATAL_ERROR "still there after uninstall: ${f}")
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK_DIR}")
message("installed, validated and uninstalled")
