# Lets the users of `target` include the current folder's headers as "<folder>/...". Each folder gets an
# include root of its own, so a header of a layer that a target does not link is not found.
function(export_headers target scope)
    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME folder)
    set(root ${CMAKE_BINARY_DIR}/include/${target})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
    target_include_directories(${target} ${scope} ${root})
endfunction()

# A library of every source below the current folder, apart from a main.cpp.
function(add_layer name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${ARGN} ${sources})
    export_headers(${name} PUBLIC)
endfunction()
