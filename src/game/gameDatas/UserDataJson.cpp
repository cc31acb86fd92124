/*
 * Turns the record into JSON text and back. `write` and `read` pick a branch by type at compile
 * time and descend through `eachField`, which hands them each key with a reference to its member,
 * so a field listed there is both saved and loaded. A value of the wrong kind throws, and
 * `userDataFromJson` turns that into an empty result, never a half-filled record.
 */
#include "game/gameDatas/UserDataJson.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace zentavio {
namespace {

using Json = nlohmann::ordered_json;

constexpr auto PROPERTY = "userData";
constexpr auto ALIAS_KEY = "classAlias";
constexpr auto CLASS_ALIAS = "com.qev.gameDatas.UserData";
constexpr double LARGEST_COUNT = 400'000'000; // five of them still make an int
constexpr double LATEST_DATE = 8.64e15;
constexpr int DEEPEST_NESTING = 32; // a record needs four levels

// One list of fields for each record serves both reading and writing.
void eachField(MiniGameVO& game, const auto& visit) {
    visit("isLocked", game.isLocked);
    visit("id", game.id);
    visit("name", game.name);
    visit("highScore", game.highScore);
    visit("stars", game.stars);
}

void eachField(UnitTestVO& result, const auto& visit) {
    visit("fieldName", result.fieldName);
    visit("score", result.score);
    visit("rightAnswers", result.rightAnswers);
    visit("wrongAnsweres", result.wrongAnsweres);
}

void eachField(UserData& data, const auto& visit) {
    visit("userName", data.userName);
    visit("level", data.level);
    visit("levelUpTic", data.levelUpTic);
    visit("coins", data.coins);
    visit("testRunCnt", data.testRunCnt);
    visit("overalScore", data.overalScore);
    visit("countryCode", data.countryCode);
    visit("lastTestDate", data.lastTestDate);
    visit("isLevelUped", data.isLevelUped);
    visit("dificulty", data.dificulty);
    visit("isSFXMuted", data.isSFXMuted);
    visit("isBGMMuted", data.isBGMMuted);
    visit("language", data.language);
    visit("screenType", data.screenType);
    // The keys are built from the field ids, so changing an id would make existing saves lose that
    // field's result and games without an error.
    for (const std::string_view field : FIELD_IDS)
        visit(std::string{field} + "Score", data.testResultOf(field));
    visit("hasRateApp", data.hasRateApp);
    visit("hasSharedViaTwitter", data.hasSharedViaTwitter);
    visit("hasSharedViaFacebook", data.hasSharedViaFacebook);
    visit("hasSharedViaGooglePlus", data.hasSharedViaGooglePlus);
    visit("sharedViaSMS", data.sharedViaSMS);
    visit("sharedViaEMail", data.sharedViaEMail);
    visit("boosterTime", data.boosterTime);
    visit("boosterCombo", data.boosterCombo);
    visit("boosterScore", data.boosterScore);
    visit("boosterWinDate", data.boosterWinDate);
    visit("isAuthedForLeaderBoard", data.isAuthedForLeaderBoard);
    for (const std::string_view field : FIELD_IDS)
        visit(std::string{field} + "Arr", data.gamesOf(field));
}

template <class T>
concept Record = std::same_as<T, UserData> || std::same_as<T, MiniGameVO> || std::same_as<T, UnitTestVO>;
template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;

template <class T>
void write(Json& json, T& value) {
    if constexpr (Record<T>) {
        eachField(value, [&](const std::string& key, auto& field) { write(json[key], field); });
    } else if constexpr (Optional<T>) {
        // An empty optional leaves the null that `json[key]` has just created, and `read` takes
        // null for a missing field.
        if (value)
            write(json, *value);
    } else if constexpr (std::same_as<T, std::vector<MiniGameVO>>) {
        // Set first, so that a field without games is saved as an empty array and not as null.
        json = Json::array();
        for (MiniGameVO& game : value)
            write(json.emplace_back(), game);
    } else {
        json = value;
    }
}

/// Throws when `json` is of the wrong kind.
template <class T>
void read(const Json& json, T& value) {
    if constexpr (Record<T>) {
        // Only the keys in `eachField` are looked up; others, such as the class alias, are passed
        // over.
        const auto& fields = json.get_ref<const Json::object_t&>();
        eachField(value, [&](const std::string& key, auto& field) {
            if (const auto found = fields.find(key); found != fields.end() && !found->second.is_null())
                read(found->second, field);
        });
    } else if constexpr (Optional<T>) {
        // Null does not get this far, as the record branch skips it, so an optional is filled only
        // from a real value.
        read(json, value.emplace());
    } else if constexpr (std::same_as<T, std::vector<MiniGameVO>>) {
        for (const Json& game : json.get_ref<const Json::array_t&>())
            read(game, value.emplace_back());
    } else if constexpr (std::same_as<T, int> || std::same_as<T, platform::Date>) {
        // The clamp works on the double, since casting one outside the range of int is undefined.
        // For an int, -5 becomes 0, 3.7 becomes 3 and 5e9 becomes 400,000,000.
        value = static_cast<T>(
            std::clamp(json.get<double>(), 0.0, std::same_as<T, int> ? LARGEST_COUNT : LATEST_DATE));
    } else {
        value = json.get<T>();
    }
}

/// For the parser, which copies values by recursion and would run out of stack.
bool refuseDeepNesting(int depth, Json::parse_event_t, const Json&) {
    // Throwing ends the parse at once, whereas returning false would only discard the value and
    // read on.
    if (depth > DEEPEST_NESTING)
        throw std::runtime_error{"nested too deeply"};
    return true;
}

} // namespace

std::string toJson(const UserData& record) {
    // `eachField` needs a mutable record, so the const one is copied.
    UserData fields = record;
    Json json;
    json[PROPERTY][ALIAS_KEY] = CLASS_ALIAS;
    write(json[PROPERTY], fields);
    // Invalid UTF-8 in a string is replaced; the default handler would throw, and nothing would be
    // saved.
    return json.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

std::optional<UserData> userDataFromJson(const std::string& text) {
    try {
        const Json json = Json::parse(text, refuseDeepNesting);
        // A record without an alias is accepted, one with a different alias is refused.
        if (json.at(PROPERTY).value(ALIAS_KEY, CLASS_ALIAS) != std::string{CLASS_ALIAS})
            return {};
        UserData record;
        read(json.at(PROPERTY), record);
        return record;
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace zentavio
