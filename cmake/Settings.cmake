# The identifiers of outside services. Give them to cmake as -DZENTAVIO_<NAME>=<value>.
foreach(board overal calculation logic analysis preception memory)
    set(ZENTAVIO_LB_${board} ${board} CACHE STRING "Identifier of the leaderboard '${board}'")
endforeach()
set(ZENTAVIO_STORE_GOOGLE_URL_D "" CACHE STRING "The app's Google Play page, as a store-app link")
set(ZENTAVIO_STORE_GOOGLE_URL "" CACHE STRING "The app's Google Play page, as a web link")
set(ZENTAVIO_STORE_IOS_URL "" CACHE STRING "The app's App Store page, as a web link")
set(ZENTAVIO_STORE_NUMBER "" CACHE STRING "The app's App Store number")
set(ZENTAVIO_COIN_GRANT_PLAYERS "907135526081679234156,665219047781356902471"
    CACHE STRING "Identifiers, separated by commas, of the players who get 10,000 coins at sign-in")
