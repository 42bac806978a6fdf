# Dependencies come from Debian packages as sources or headers, so both worlds build them the same way.

# LZMA SDK C sources (lzma-dev). The decoder serves the runtime; encoder and match finder serve the builder.
# The encoder is compiled through tools/mkpackage/lzma_encoder.c, which lets the builder hand it a
# match finder of its own.
set(LZMA_SDK_DIR /usr/include/lzma CACHE PATH "Folder with the LZMA SDK C sources")
add_library(lzma_sdk STATIC ${LZMA_SDK_DIR}/LzmaDec.c ${CMAKE_SOURCE_DIR}/tools/mkpackage/lzma_encoder.c
                            ${LZMA_SDK_DIR}/LzFind.c)
target_compile_definitions(lzma_sdk PUBLIC _7ZIP_ST)
target_compile_options(lzma_sdk PRIVATE -w)
# Only this folder is exposed, never all of /usr/include, so the mingw build sees no glibc headers.
target_include_directories(lzma_sdk SYSTEM PUBLIC ${LZMA_SDK_DIR})

# zlib: native from the system, mingw from libz-mingw-w64-dev in the toolchain's sysroot.
if(WIN32)
  # The import library would make every program need zlib1.dll at run time.
  set(ZLIB_USE_STATIC_LIBS ON)
endif()
find_package(ZLIB REQUIRED)

# Header-only libraries of the builder: expose just their folders through a private include root.
set(HEADER_ROOT ${CMAKE_BINARY_DIR}/header_root)
file(MAKE_DIRECTORY ${HEADER_ROOT})
foreach(dir nlohmann CLI)
  if(NOT EXISTS ${HEADER_ROOT}/${dir})
    file(CREATE_LINK /usr/include/${dir} ${HEADER_ROOT}/${dir} SYMBOLIC)
  endif()
endforeach()
add_library(builder_headers INTERFACE)
target_include_directories(builder_headers SYSTEM INTERFACE ${HEADER_ROOT})

if(SETUPRT_TESTS AND NOT SETUPRT_FUZZ)
  set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
endif()
