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

file(SIZE "${wasm}" wasm_bytes)
file(SIZE "${PACK}" pack_bytes)
math(EXPR bytes "${wasm_bytes} + ${pack_bytes}")

foreach(file "${PROGRAM}" "${wasm}" "${PACK}" ${scripts})
    file(SHA1 "${file}" hash)
    string(SHA1 version "${version}${hash}")
endforeach()
string(SUBSTRING "${version}" 0 10 version)

configure_file("${page}/index.html" "${SITE}/index.html" @ONLY)
