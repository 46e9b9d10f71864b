# The third-party parts of the browser build, from Debian's sources and headers: Box2D compiled
# from its source package, SQLite from the amalgamation made of its source package, and the
# header-only nlohmann/json and stb_truetype from their -dev packages.

file(GLOB box2d_dirs LIST_DIRECTORIES true ${QUILL_WEB_DEPS}/box2d-*)
list(GET box2d_dirs 0 box2d_dir)
if(NOT EXISTS ${box2d_dir}/src/CMakeLists.txt)
  message(FATAL_ERROR "no Box2D sources in ${QUILL_WEB_DEPS} (scripts/web fetches them)")
endif()
file(GLOB_RECURSE box2d_sources ${box2d_dir}/src/*.cpp)
add_library(quill_web_box2d STATIC ${box2d_sources})
target_include_directories(quill_web_box2d SYSTEM PUBLIC ${box2d_dir}/include PRIVATE ${box2d_dir}/src)

if(NOT EXISTS ${QUILL_WEB_DEPS}/sqlite/sqlite3.c)
  message(FATAL_ERROR "no SQLite amalgamation in ${QUILL_WEB_DEPS}/sqlite (scripts/web makes it)")
endif()
add_library(quill_web_sqlite STATIC ${QUILL_WEB_DEPS}/sqlite/sqlite3.c)
target_include_directories(quill_web_sqlite SYSTEM PUBLIC ${QUILL_WEB_DEPS}/sqlite)
# One thread, no extensions to load: the store is a single file the game alone opens.
target_compile_definitions(quill_web_sqlite PRIVATE SQLITE_THREADSAFE=0 SQLITE_OMIT_LOAD_EXTENSION
                                                    SQLITE_DEFAULT_MEMSTATUS=0)

# Debian installs these under /usr/include, which must stay off the cross compiler's path (its own
# C library is another one): each folder is linked into a folder of the build alone.
set(web_headers ${CMAKE_BINARY_DIR}/debian-headers)
file(MAKE_DIRECTORY ${web_headers})
foreach(folder nlohmann stb)
  if(NOT EXISTS /usr/include/${folder})
    message(FATAL_ERROR "/usr/include/${folder} is missing (scripts/web installs it)")
  endif()
  file(CREATE_LINK /usr/include/${folder} ${web_headers}/${folder} SYMBOLIC)
endforeach()
add_library(quill_web_headers INTERFACE)
target_include_directories(quill_web_headers SYSTEM INTERFACE ${web_headers})
