# Runs the asset packer, which turns content/ and assets/ into one file.

find_program(NODE node REQUIRED)
find_program(NPM npm REQUIRED)

set(packer "${PROJECT_SOURCE_DIR}/tools/packer")
file(GLOB packer_sources CONFIGURE_DEPENDS "${packer}/*.mjs" "${packer}/lib/*.mjs" "${packer}/lib/*/*.mjs")

add_custom_command(
    OUTPUT "${packer}/node_modules/.package-lock.json"
    COMMAND "${NPM}" ci --no-audit --no-fund --loglevel=error
    DEPENDS "${packer}/package-lock.json"
    WORKING_DIRECTORY "${packer}"
    COMMENT "Installing the asset packer's packages")
add_custom_target(packer_packages DEPENDS "${packer}/node_modules/.package-lock.json")

# add_pack(<target> <file> <root>...): each root has a content/ or an assets/ folder, or both.
function(add_pack name pack)
    set(inputs)
    foreach(root ${ARGN})
        file(GLOB_RECURSE files CONFIGURE_DEPENDS "${root}/content/*" "${root}/assets/*")
        list(APPEND inputs ${files})
    endforeach()
    # The list itself is an input, so that removing a file packs again.
    file(CONFIGURE OUTPUT "${pack}.inputs" CONTENT "${inputs}" @ONLY)
    add_custom_command(
        OUTPUT "${pack}"
        COMMAND "${NODE}" "${packer}/pack.mjs" --out "${pack}" ${ARGN}
        DEPENDS ${inputs} "${pack}.inputs" ${packer_sources} "${packer}/package-lock.json"
        COMMENT "Packing ${name}")
    add_custom_target(${name} DEPENDS "${pack}")
    add_dependencies(${name} packer_packages)
endfunction()
