/*
 * Damages the JSON of a good save at random, starts the game on it and walks through the menus.
 * The game has to start whatever the damage, and may warn only about missing font characters. A
 * save that userDataFromJson cannot read must also have been kept aside unchanged.
 */
#include "engine/core/Random.h"
#include "game/Config.h"
#include "game/gameDatas/UserDataJson.h"
#include "soak/Soak.h"

#include <cstdio>

namespace support {
namespace {

constexpr std::array ODD_NUMBERS{"-1", "0", "101", "2147483647", "-2147483649", "1e300", "0.5", "null"};
constexpr std::array ODD_TEXTS{R"("")", R"("x")", R"("coinQuiz")", R"("memory")", "null"};
constexpr std::array ODD_VALUES{"7", R"("x")", "true", "[]", "{}", "[{}]"};

/// Mostly of the same kind, so that the save still loads and the damage reaches the screens.
std::string oddValueFor(char first, Random& random) {
    if (random.integer(0, 7) == 0)
        return random.pick(ODD_VALUES);
    if (first == '"')
        return random.pick(ODD_TEXTS);
    // Only the first character decides the kind, so a negative number, a list, an object or a
    // boolean becomes null here.
    return first >= '0' && first <= '9' ? random.pick(ODD_NUMBERS) : "null";
}

void mutate(std::string& text, Random& random) {
    if (text.empty())
        return;
    const auto place = static_cast<std::size_t>(random.integer(0, static_cast<int>(text.size()) - 1));
    // On the last line find gives npos, and the minimum turns that into the end of the text.
    const std::size_t lineEnd = std::min(text.find('\n', place), text.size());
    const std::size_t colon = text.find(": ", place);
    const int kind = random.integer(0, 15);
    // Kind 0 cuts the text off, 1 overwrites one byte, and 2 removes the line after the chosen
    // one, or nothing after the last. The rest replace the next value up to its comma or line end:
    // in "a": 12, the colon is at 3 and the comma at 7, so 7 - 3 - 2 = 2 characters go.
    if (kind == 0)
        text.resize(place);
    else if (kind == 1)
        text[place] = static_cast<char>(random.integer(0, 255));
    else if (kind == 2)
        text.erase(lineEnd, text.find('\n', lineEnd + 1) - lineEnd);
    else if (colon != std::string::npos && colon + 2 < text.size())
        text.replace(colon + 2, text.find_first_of(",\n", colon) - colon - 2,
                     oddValueFor(text[colon + 2], random));
}

} // namespace

void soakSaves(int seed, int count) {
    Random random{static_cast<std::uint64_t>(seed)};
    int unreadable = 0;
    for (int i = 0; i < count; ++i) {
        std::string text = toJson(veteran());
        for (int left = random.integer(1, 3); left > 0; --left)
            mutate(text, random);

        // The player is created without starting, so that the damaged save is in the store before
        // startApp reads it.
        Player player{Player::NotStarted{}};
        FakeStore& store = player.device.store;
        store.documents[{SharedObject::NAME, platform::Store::Copy::Current}] = text;
        player.expectsWarnings = true; // a damaged name may hold a character that no font has
        player.startApp();
        require(!player.hasQuit(), "the game did not start on:\n" + text);
        visitMenus(player);
        for (const std::string& warning : player.device.system.warnings)
            require(warning.starts_with("a font has no"),
                    std::string{warning}.append(", on:\n").append(text));
        if (!userDataFromJson(text)) {
            ++unreadable;
            require(store.keptAside == std::vector{text}, "this damaged save was not kept:\n" + text);
        }
    }
    std::printf("%d damaged saves: %d were put right, %d kept aside\n", count, count - unreadable,
                unreadable);
}

} // namespace support
