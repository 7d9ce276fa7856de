# A script: gathers the browser edition's static files in SITE, from PROGRAM (the linked .js), PACK and SOURCE.

set(page "${SOURCE}/src/host/web/page")
string(REGEX REPLACE "js$" "wasm" wasm "${PROGRAM}")

file(REMOVE_RECURSE "${SITE}")
file(GLOB scripts "${page}/*.js")
file(COPY ${scripts} "${SOURCE}/CREDITS.txt" "${SOURCE}/assets/sprites/ui/app-icon.svg"
          "${SOURCE}/assets/sprites/ui/title/logo.svg" DESTINATION "${SITE}")
file(COPY_FILE "${PROGRAM}" "${SITE}/ravelnor.js")
file(COPY_FILE "${wasm}" "${SITE}/ravelnor.wasm")
file(COPY_FILE "${PACK}" "${SITE}/ravelnor.pack")
# The later parts of the pack, which the page fetches while the game plays. The first part names them with a digest.
get_filename_component(pack_folder "${PACK}" DIRECTORY)
get_filename_component(pack_stem "${PACK}" NAME_WE)
file(GLOB parts "${pack_folder}/${pack_stem}.*.pack")
if(parts)
    file(COPY ${parts} DESTINATION "${SITE}")
endif()

file(SIZE "${wasm}" wasm_bytes)
file(SIZE "${PACK}" pack_bytes)
math(EXPR bytes "${wasm_bytes} + ${pack_bytes}")

foreach(file "${PROGRAM}" "${wasm}" "${PACK}" ${scripts})
    file(SHA1 "${file}" hash)
    string(SHA1 version "${version}${hash}")
endforeach()
string(SUBSTRING "${version}" 0 10 version)

configure_file("${page}/index.html" "${SITE}/index.html" @ONLY)
