# The folders of src/, lowest first. Each may include only those before it; scripts/lint checks that.
set(PLATE_LAYERS platform base data services streamprops propgen proppkg input legacyprops exchanger report run facade)

# Sources that are not part of their layer's static library: the other system's, and the shared libraries' own.
if(WIN32)
  set(other_system posix)
else()
  set(other_system windows)
endif()
set(PLATE_SEPARATE_SOURCES "/src/platform/(${other_system}|support)/|/src/facade/plate_engine\\.cpp$")

# Makes the static library plate_<layer> from the sources of src/<layer>, standing on the target `below`.
function(plate_add_layer layer below)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${layer}/*.cpp)
  list(FILTER sources EXCLUDE REGEX ${PLATE_SEPARATE_SOURCES})
  add_library(plate_${layer} STATIC ${sources})
  target_link_libraries(plate_${layer} PUBLIC ${below})
  if(TARGET plate_base AND NOT layer STREQUAL base)
    target_precompile_headers(plate_${layer} REUSE_FROM plate_base)
  endif()
endfunction()
