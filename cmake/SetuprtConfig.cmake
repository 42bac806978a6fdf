# Found by find_package(Setuprt) in a prefix that scripts/install (or cmake --install) filled:
# SETUPRT_MKPACKAGE is the builder there, SETUPRT_CPACK_MODULE the file that makes CPack's
# External generator build a setup.exe (include it before include(CPack)).
get_filename_component(_setuprt_prefix "${CMAKE_CURRENT_LIST_DIR}/../../.." ABSOLUTE)
set(SETUPRT_MKPACKAGE "${_setuprt_prefix}/bin/mkpackage")
set(SETUPRT_CPACK_MODULE "${CMAKE_CURRENT_LIST_DIR}/SetupExeCPack.cmake")
set(Setuprt_FOUND TRUE)
unset(_setuprt_prefix)
