# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows installer's parts, set on every platform so that the packaging tests can read
# them from the generated CPack configuration; only a Windows build installs the deployment.
#
# The deployment: windeployqt copies the Qt libraries and plugins beside the program. It
# reads the program's own imports; the extras module is loaded at run time, so the Qt
# libraries it links (Charts, Print Support and what they need, with the print support plugin)
# are named to it as well, taken from the module's link libraries.
get_target_property(extras_links sortie_extras LINK_LIBRARIES)
set(extras_qt_switches)
foreach(library IN LISTS extras_links)
  if(library MATCHES "^Qt6::(.+)$")
    string(TOLOWER "--${CMAKE_MATCH_1}" switch)
    list(APPEND extras_qt_switches ${switch})
  endif()
endforeach()
list(JOIN extras_qt_switches " " extras_qt_switches)
set(deploy_script ${CMAKE_CURRENT_BINARY_DIR}/deploy-sortie-maker.cmake)
file(GENERATE OUTPUT ${deploy_script} CONTENT "
# The extras module's Qt libraries: ${extras_qt_switches}
include(\"${QT_DEPLOY_SUPPORT}\")
qt_deploy_runtime_dependencies(
  EXECUTABLE \"\${QT_DEPLOY_BIN_DIR}/$<TARGET_FILE_NAME:sortie-maker>\"
  ADDITIONAL_MODULES \"${SORTIE_EXTRAS_INSTALL_DIR}/$<TARGET_FILE_NAME:sortie_extras>\"
  DEPLOY_TOOL_OPTIONS ${extras_qt_switches}
  GENERATE_QT_CONF)
")
if(WIN32)
  install(SCRIPT ${deploy_script})
  # A program for the window: no console opens with it. Started from a console, it attaches
  # to that console and prints the command line's output there (app/main.cpp).
  set_target_properties(sortie-maker PROPERTIES WIN32_EXECUTABLE TRUE)
endif()

# The licence shown by the installer: the project's notice and the GPL's full text, copied
# from the build machine (Debian keeps it in common-licenses; point SORTIE_GPL_TEXT at a copy
# elsewhere).
set(SORTIE_GPL_TEXT /usr/share/common-licenses/GPL-3 CACHE FILEPATH
  "The GNU General Public License's full text, for the Windows installer")
set(installer_licence ${CMAKE_CURRENT_BINARY_DIR}/licence.txt)
file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence)
if(EXISTS ${SORTIE_GPL_TEXT})
  file(READ ${SORTIE_GPL_TEXT} gpl)
  string(APPEND licence "\n\n${gpl}")
elseif(WIN32)
  message(WARNING "SORTIE_GPL_TEXT (${SORTIE_GPL_TEXT}) is missing: the installer shows only "
    "the notice")
endif()
file(WRITE ${installer_licence} "${licence}")
set(CPACK_RESOURCE_FILE_LICENSE ${installer_licence})

# NSIS: the icon, and a double click on a mission file opens it in the program. The values
# pass to NSIS verbatim (CPACK_VERBATIM_VARIABLES): quotes and backslashes as written here.
set(CPACK_NSIS_MUI_ICON ${CMAKE_CURRENT_BINARY_DIR}/icons/sortie-maker.ico)
set(CPACK_NSIS_MUI_UNIICON ${CMAKE_CURRENT_BINARY_DIR}/icons/sortie-maker.ico)
set(CPACK_NSIS_INSTALLED_ICON_NAME bin\\sortie-maker.exe)
set(CPACK_NSIS_URL_INFO_ABOUT ${SORTIE_HOMEPAGE})
set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS [[
WriteRegStr HKCR ".msn" "" "SortieMaker.Mission"
WriteRegStr HKCR "SortieMaker.Mission" "" "WWII flight simulator mission"
WriteRegStr HKCR "SortieMaker.Mission\DefaultIcon" "" "$INSTDIR\bin\sortie-maker.exe,0"
WriteRegStr HKCR "SortieMaker.Mission\shell\open\command" "" '"$INSTDIR\bin\sortie-maker.exe" "%1"'
]])
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS [[
DeleteRegKey HKCR "SortieMaker.Mission"
DeleteRegValue HKCR ".msn" ""
]])
# WiX: the same association, patched into the program's component.
set(CPACK_WIX_PRODUCT_ICON ${CMAKE_CURRENT_BINARY_DIR}/icons/sortie-maker.ico)
set(CPACK_WIX_PATCH_FILE ${CMAKE_CURRENT_SOURCE_DIR}/wix-association.xml)
set(CPACK_WIX_UPGRADE_GUID 6A1D2F3E-5B7C-4E8D-9F0A-1B2C3D4E5F60)
