# Compiler settings for every target, and the header-only libraries.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_DEBUG "-Og -g1")

# Prices and rolls depend on exact float results, which fused operations would change.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -ffp-contract=off)
if(RAVELNOR_WERROR)
    add_compile_options(-Werror)
endif()

if(RAVELNOR_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
    add_link_options(${sanitizers})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Paths relative to the checkout, so that several checkouts share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}" CCACHE_NOHASHDIR=1 "${CCACHE}")
endif()

add_library(header_libraries INTERFACE)
if(EMSCRIPTEN)
    add_compile_options(-fwasm-exceptions -Wno-deprecated-experimental-coroutine)
    add_link_options(-fwasm-exceptions -sALLOW_MEMORY_GROWTH)
    # Debian's Emscripten finds the Node modules of its optimiser only when told where they are.
    set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
    # Linked by name into a folder of their own: the system's other headers must stay out of the browser build.
    file(MAKE_DIRECTORY "${CMAKE_BINARY_DIR}/include")
    foreach(library fmt nlohmann stb tweeny)
        file(CREATE_LINK "/usr/include/${library}" "${CMAKE_BINARY_DIR}/include/${library}" SYMBOLIC)
    endforeach()
    target_include_directories(header_libraries SYSTEM INTERFACE "${CMAKE_BINARY_DIR}/include")
else()
    find_program(MOLD mold)
    if(MOLD)
        add_link_options(-fuse-ld=mold)
    endif()
endif()
