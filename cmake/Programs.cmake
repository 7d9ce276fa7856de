# The programs that play a pack. The hosts are libraries that hold main(); a program is one of them together with a
# definition of ThisProduct (see src/host/Product.h).

# add_program(<name> <host> <product>)
function(add_program name host product)
    add_executable(${name} $<TARGET_OBJECTS:${product}>)
    target_link_libraries(${name} PRIVATE ${host})
endfunction()

# add_site(<name> <product> <pack target> <pack file>): the browser edition, as static files in a folder of that name.
function(add_site name product pack_target pack)
    add_program(${name}_program web_host ${product})
    target_link_options(${name}_program PRIVATE
        -sMODULARIZE -sEXPORT_NAME=startRavelnor -sENVIRONMENT=web -lopenal -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=1)
    file(GLOB page CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/host/web/page/*")
    set(script "${PROJECT_SOURCE_DIR}/cmake/Site.cmake")
    add_custom_command(
        OUTPUT "${CMAKE_CURRENT_BINARY_DIR}/${name}/index.html"
        COMMAND "${CMAKE_COMMAND}" "-DSITE=${CMAKE_CURRENT_BINARY_DIR}/${name}" "-DSOURCE=${PROJECT_SOURCE_DIR}" "-DPACK=${pack}"
                "-DPROGRAM=$<TARGET_FILE:${name}_program>" -P "${script}"
        DEPENDS ${name}_program "${pack}" ${page} "${script}" "${PROJECT_SOURCE_DIR}/CREDITS.txt"
        COMMENT "Gathering ${name}"
        VERBATIM)
    add_custom_target(${name} DEPENDS "${CMAKE_CURRENT_BINARY_DIR}/${name}/index.html")
    add_dependencies(${name} ${pack_target})
endfunction()

# add_content_check(<target> <product> <pack target> <pack file>): fails unless every scene of the pack builds and
# passes its components' checks. In the browser build the checker is WebAssembly too, and Node runs it.
function(add_content_check name product pack_target pack)
    add_program(${name}_program content_checker ${product})
    if(EMSCRIPTEN)
        target_link_options(${name}_program PRIVATE -O0 -sNODERAWFS -sENVIRONMENT=node -sWASM_ASYNC_COMPILATION=0 -sEXIT_RUNTIME)
        set(runner "${NODE}")
    endif()
    add_custom_command(
        OUTPUT "${pack}.checked"
        COMMAND ${runner} "$<TARGET_FILE:${name}_program>" "${pack}"
        COMMAND "${CMAKE_COMMAND}" -E touch "${pack}.checked"
        DEPENDS ${name}_program "${pack}"
        COMMENT "Checking the content"
        VERBATIM)
    add_custom_target(${name} DEPENDS "${pack}.checked")
    add_dependencies(${name} ${pack_target})
endfunction()
