# Installs the build in BUILD_DIR into a fresh prefix inside it, checks that
# the programs, the shipped data, the help texts, the menu entry and the icon
# land in their places, then runs the installed quorvel-cli found through PATH
# (so that it must find its data from its own location) on a demo forecast.
# Usage: cmake -DBUILD_DIR=<build> -P check_install.cmake
if(NOT BUILD_DIR)
  message(FATAL_ERROR "Give -DBUILD_DIR=<build folder>")
endif()

set(prefix ${BUILD_DIR}/install-check)
file(REMOVE_RECURSE ${prefix})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed:\n${output}")
endif()

include(GNUInstallDirs)
foreach(file
    ${CMAKE_INSTALL_BINDIR}/quorvel
    ${CMAKE_INSTALL_BINDIR}/quorvel-cli
    ${CMAKE_INSTALL_DATADIR}/quorvel3/DemoUserFile
    ${CMAKE_INSTALL_DATADIR}/quorvel3/dietrand2
    ${CMAKE_INSTALL_DATADIR}/quorvel3/adjdthrates02M
    ${CMAKE_INSTALL_DATADIR}/quorvel3/incrates02F
    ${CMAKE_INSTALL_DATADIR}/quorvel3/help/InfoNo1.rtf
    ${CMAKE_INSTALL_DATADIR}/applications/quorvel.desktop
    ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps/quorvel.svg)
  if(NOT EXISTS ${prefix}/${file})
    message(FATAL_ERROR "Not installed: ${file}")
  endif()
endforeach()

# Run from a folder that is neither the build's nor the prefix's, by name only.
set(elsewhere ${prefix}/elsewhere)
file(MAKE_DIRECTORY ${elsewhere})
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env "PATH=${prefix}/${CMAKE_INSTALL_BINDIR}:$ENV{PATH}"
          quorvel-cli forecast --demo man --data-dir ${prefix}/household
  WORKING_DIRECTORY ${elsewhere}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT result EQUAL 0 OR NOT output MATCHES "Future Well-Days")
  message(FATAL_ERROR "The installed quorvel-cli gave no forecast (${result}):\n${output}${errors}")
endif()
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env "PATH=${prefix}/${CMAKE_INSTALL_BINDIR}:$ENV{PATH}"
          quorvel-cli help --topic 1
  WORKING_DIRECTORY ${elsewhere}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT result EQUAL 0 OR output STREQUAL "")
  message(FATAL_ERROR "The installed quorvel-cli found no help text (${result}):\n${errors}")
endif()
file(REMOVE_RECURSE ${prefix})
