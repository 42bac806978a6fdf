# CPack makes a setup.exe of a project's install tree with `cpack -G External`: include this
# file before include(CPack). The product block comes from the usual CPack variables:
#
#   CPACK_PACKAGE_NAME                  product.name (default: the project's name)
#   CPACK_PACKAGE_VERSION               product.version (1 to 4 numbers)
#   CPACK_PACKAGE_VENDOR                product.publisher
#   CPACK_PACKAGE_HOMEPAGE_URL          product.website
#   CPACK_PACKAGE_INSTALL_DIRECTORY     the folder below Program Files ({pf}\<it>)
#   CPACK_PACKAGE_INSTALL_REGISTRY_KEY  product.id, the Add/Remove Programs key
#   CPACK_RESOURCE_FILE_LICENSE         the license page (plain text or rich text)
#   CPACK_PACKAGE_EXECUTABLES           pairs of bin/<name>.exe and a label: Start menu shortcuts
#   CPACK_SETUPRT_ICON                  an .ico file (full path): setup.exe's and Uninstall.exe's icon
#   CPACK_SETUPRT_COPYRIGHT             product.copyright
#   CPACK_SETUPRT_SCOPE                 "machine" (default) or "user"
#
# SETUPRT_MKPACKAGE names the builder; find_package(Setuprt) of an installed prefix sets it,
# else it is looked for on PATH. launcher.exe and setuprt.exe come from mkpackage's prefix.
# The package is written as <CPACK_PACKAGE_FILE_NAME>.exe beside CPack's other outputs; its
# default name ends in "win32" (CPACK_SYSTEM_NAME), the system the setup.exe is for.

if(NOT SETUPRT_MKPACKAGE)
  find_program(SETUPRT_MKPACKAGE mkpackage REQUIRED)
endif()
set(CPACK_SETUPRT_MKPACKAGE "${SETUPRT_MKPACKAGE}")
if(NOT DEFINED CPACK_SYSTEM_NAME)
  set(CPACK_SYSTEM_NAME win32)
endif()
set(CPACK_EXTERNAL_REQUESTED_VERSIONS "1.0")
set(CPACK_EXTERNAL_ENABLE_STAGING ON)
set(CPACK_EXTERNAL_PACKAGE_SCRIPT "${CMAKE_CURRENT_LIST_DIR}/SetupExeCPackScript.cmake")
