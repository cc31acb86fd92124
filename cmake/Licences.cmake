# Puts the licences of all that is baked into the assets beside them, one whole file for each source.
set(folder ${CMAKE_BINARY_DIR}/assets/licences)
set(script ${PROJECT_SOURCE_DIR}/tools/bake/bake-licence)
set(commands COMMAND ${CMAKE_COMMAND} -E rm -rf ${folder})
set(sources)
set(outputs)

macro(add_licence package subject)
    set(source /usr/share/doc/${package}/copyright)
    list(APPEND commands COMMAND ${script} ${subject} ${source} ${folder}/${package}.txt)
    list(APPEND sources ${source})
    list(APPEND outputs ${folder}/${package}.txt)
endmacro()

add_licence(fonts-nanum "The text face is NanumSquareRound.")
add_licence(fonts-woowa-bm "The display face is BM JUA.")
add_licence(fonts-noto-color-emoji "Animals, food and objects are pictures of Noto Color Emoji.")
add_licence(fonts-symbola "The one-colour symbols are those of Symbola.")
add_licence(fluid-soundfont-gm "The instruments are those of the sound font FluidR3 GM.")
add_licence(flite "The English voice is awb, of CMU Flite.")
add_licence(espeak-ng "The Korean voice is ko+m3, of eSpeak NG.")

add_custom_command(OUTPUT ${outputs} ${commands} DEPENDS ${script} ${sources} COMMENT "Writing licences" VERBATIM)
add_custom_target(licences ALL DEPENDS ${outputs})
