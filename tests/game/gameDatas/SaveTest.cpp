/*
 * Checks how the player's record is written, read, repaired and kept from loss. Tests place text
 * in the fake store as the current or previous copy, start the app, and compare the live record,
 * the stored text, the copies kept aside and the dialogs shown. A flush or a quit then shows when
 * the store is written again. Damaged, missing and unreadable copies are told apart throughout,
 * because each calls for a different message and a different treatment of the old text.
 */
#include "game/Config.h"
#include "game/gameDatas/UserDataJson.h"
#include "game/gameDatas/UserDataParser.h"
#include "support/Player.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace support {
namespace {

using Copy = platform::Store::Copy;
using nlohmann::json;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

class Save : public testing::Test {
protected:
    std::string& stored(Copy copy) { return store.documents[{"UserData", copy}]; }
    /// One that gives start-up no cause of its own to save.
    static std::string previousSave() {
        // Country and language are filled in for this reason: later tests compare the stored text
        // with this one exactly and count the writes.
        UserData record = veteran();
        record.coins = 700;
        record.countryCode = "GB";
        record.language = "en";
        return toJson(record);
    }

    // Must stay above store, which refers into it: members are initialised in the order of their
    // declaration.
    Player player{Player::NotStarted{}};
    FakeStore& store = player.device.store;
};

TEST_F(Save, EveryFieldIsWrittenUnderItsOwnNameAndComesBack) {
    const UnitTestVO result{"logic", 900, 8, 1};
    // The keys are spelled out as text, odd spellings included, because a renamed key would no
    // longer be found in saves that already exist.
    const json resultJson{{"fieldName", "logic"}, {"score", 900}, {"rightAnswers", 8}, {"wrongAnsweres", 1}};
    const std::vector<MiniGameVO> games{{false, "coinQuiz", "Coins", 48'000, 2}};
    const json gamesJson = json::array(
        {{{"isLocked", false}, {"id", "coinQuiz"}, {"name", "Coins"}, {"highScore", 48'000}, {"stars", 2}}});
    // Each record differs from the default in one field, so a field that is not written, or is
    // written under another's key, shows up under its own name.
    const struct {
        UserData record;
        std::string key;
        json value;
    } CASES[]{
        {{.userName = "민아 \"M\""}, "userName", "민아 \"M\""},
        {{.level = 7}, "level", 7},
        {{.levelUpTic = 7}, "levelUpTic", 7},
        {{.coins = 7}, "coins", 7},
        {{.testRunCnt = 7}, "testRunCnt", 7},
        {{.overalScore = 7}, "overalScore", 7},
        {{.countryCode = "KR"}, "countryCode", "KR"},
        {{.lastTestDate = 1'750'000'000'123}, "lastTestDate", 1'750'000'000'123},
        {{.isLevelUped = true}, "isLevelUped", true},
        {{.dificulty = 7}, "dificulty", 7},
        {{.isSFXMuted = true}, "isSFXMuted", true},
        {{.isBGMMuted = true}, "isBGMMuted", true},
        {{.language = "en"}, "language", "en"},
        {{.screenType = "directScreen"}, "screenType", "directScreen"},
        {{.calculationScore = result}, "calculationScore", resultJson},
        {{.logicScore = result}, "logicScore", resultJson},
        {{.analysisScore = result}, "analysisScore", resultJson},
        {{.preceptionScore = result}, "preceptionScore", resultJson},
        {{.memoryScore = result}, "memoryScore", resultJson},
        {{.hasRateApp = true}, "hasRateApp", true},
        {{.hasSharedViaTwitter = true}, "hasSharedViaTwitter", true},
        {{.hasSharedViaFacebook = true}, "hasSharedViaFacebook", true},
        {{.hasSharedViaGooglePlus = true}, "hasSharedViaGooglePlus", true},
        {{.sharedViaSMS = 7}, "sharedViaSMS", 7},
        {{.sharedViaEMail = 7}, "sharedViaEMail", 7},
        {{.boosterTime = 7}, "boosterTime", 7},
        {{.boosterCombo = 7}, "boosterCombo", 7},
        {{.boosterScore = 7}, "boosterScore", 7},
        {{.boosterWinDate = 1'750'000'000'123}, "boosterWinDate", 1'750'000'000'123},
        {{.isAuthedForLeaderBoard = true}, "isAuthedForLeaderBoard", true},
        {{.calculationArr = games}, "calculationArr", gamesJson},
        {{.logicArr = games}, "logicArr", gamesJson},
        {{.analysisArr = games}, "analysisArr", gamesJson},
        {{.preceptionArr = games}, "preceptionArr", gamesJson},
        {{.memoryArr = games}, "memoryArr", gamesJson},
    };
    for (const auto& [record, key, value] : CASES) {
        EXPECT_EQ(json::parse(toJson(record))["userData"][key], value) << key;
        // Comparing whole records also catches a value that comes back in the wrong field.
        EXPECT_EQ(userDataFromJson(toJson(record)), record) << key;
    }
    EXPECT_EQ(json::parse(toJson({}))["userData"]["classAlias"], "com.qev.gameDatas.UserData");
}

TEST_F(Save, ImpossibleValuesArePutRight) {
    stored(Copy::Current) = R"({"userData": {"level": 0, "levelUpTic": 44, "coins": -5, "boosterTime": 1e30,
        "language": "fr", "screenType": "wide", "logicScore": {"score": 7},
        "logicArr": [{"id": "chess"}, {"id": "coinQuiz"}, {"id": "foodPang", "highScore": 3400, "stars": 9}],
        "memoryArr": [{"id": "memoryCards", "highScore": 500}]}})";
    player.startApp();
    const UserData& data = Zentavio::userData;
    EXPECT_EQ(std::tie(data.level, data.levelUpTic, data.coins, data.language, data.screenType),
              std::tuple(1, 9, 0, "en", "fullScreen"));
    // 1e30 must come down to a number that still leaves room for adding 10.
    EXPECT_GT(data.boosterTime + 10, data.boosterTime);
    // The missing field name is filled in, while the valid score is kept.
    EXPECT_EQ(data.logicScore, (UnitTestVO{"logic", 7}));
    // "chess" is unknown and "coinQuiz" belongs to another field, so both go; the field's first
    // game is added, and 9 stars become 3.
    EXPECT_THAT(data.logicArr, ElementsAre(MiniGameVO{false, "laneLine", "Lane Connection"},
                                           MiniGameVO{false, "foodPang", "", 3400, 3}));
    // The sum of the best scores over the fields: 3400 + 500.
    EXPECT_EQ(UserDataParser::getOveralScore(), 3900);
}

TEST_F(Save, ADamagedSaveIsKeptAndThePreviousCopyUsed) {
    // Brackets nested this deep can exhaust the stack of a reader that calls itself for each
    // level.
    const std::string nested = std::string(200'000, '[') + std::string(200'000, ']');
    // In turn: empty, cut off, a list instead of an object, a value of the wrong type, and nested
    // far too deep.
    for (const std::string& damaged : std::vector<std::string>{
             "", "{\"userData\": {\"coins\": 12", "[]", R"({"userData": {"coins": "many"}})",
             R"({"userData": {"a": )" + nested + R"(, "coins": 5}})"}) {
        stored(Copy::Current) = damaged;
        stored(Copy::Previous) = previousSave();
        player.restartApp().step();
        EXPECT_EQ(player.saved().coins, 700);
        // The damaged text is kept unchanged, so that nothing is lost by going on from the other
        // copy.
        EXPECT_EQ(store.keptAside.back(), damaged);
        EXPECT_TRUE(player.sees("Your save could not be read"));
    }
}

TEST_F(Save, TwoDamagedCopiesAreBothKeptAndANewRecordBegun) {
    stored(Copy::Current) = "current";
    stored(Copy::Previous) = "previous";
    EXPECT_TRUE(player.startApp().step().sees("Your save could not be read"));
    EXPECT_THAT(store.keptAside, ElementsAre("current", "previous"));
    EXPECT_EQ(player.saved().calculationArr.size(), 1U);
}

TEST_F(Save, ACopyThePlayerMayNotReadIsLeftAsItIsAndLoadedOnceItIsTheirs) {
    UserData real = userDataFromJson(previousSave()).value();
    // The coins tell which copy was loaded: 900 is the current one, 700 the previous one, and 0 a
    // new record.
    real.coins = 900;
    for (const auto& [forbidden, coins, outcome] :
         {std::tuple{std::set{Copy::Current, Copy::Previous}, 0, "You start with a new record."},
          {std::set{Copy::Current}, 700, "You go on from the save before it."}}) {
        stored(Copy::Current) = toJson(real);
        stored(Copy::Previous) = previousSave();
        for (const Copy copy : forbidden)
            store.forbidden.emplace("UserData", copy);
        player.restartApp().step();
        EXPECT_EQ(Zentavio::userData.coins, coins);
        EXPECT_TRUE(player.sees("Your save cannot be opened"));
        EXPECT_THAT(textsIn(), Contains(AllOf(HasSubstr("read /saves/UserData.json."), EndsWith(outcome))));
        EXPECT_THAT(player.device.dialogs, IsEmpty()) << "no word of a full disk after it";
        Zentavio::userData.coins = 5;
        // There is something new to save, yet the flush must not write over a copy that merely
        // could not be read.
        Config::so->flush();
        EXPECT_THAT(store.keptAside, IsEmpty());
        EXPECT_EQ(stored(Copy::Current), toJson(real));

        player.quitApp().device.system.warnings.clear(); // that the progress was not saved
        // With access restored, the next start has to find the real save, not the record played in
        // the meantime.
        store.forbidden.clear();
        player.startApp();
        EXPECT_EQ(Zentavio::userData.coins, 900);
        EXPECT_THAT(player.device.dialogs, IsEmpty());
    }
}

TEST_F(Save, AFailedSaveSpeaksOfAnIntactSaveOnlyIfThereIsOne) {
    const std::string RETRY = "The game will try again as you play.";
    // Ends with a small "the" where RETRY has a capital one, so EndsWith(RETRY) does not accept
    // this longer message by mistake.
    const std::string INTACT = "Your last save is intact, and the game will try again as you play.";
    player.expectsWarnings = true; // that the progress was not saved, at each quit
    for (const auto& [documents, ending] :
         {std::pair{std::map<Copy, std::string>{}, RETRY}, // nothing was ever saved
          {{{Copy::Current, "damaged"}}, RETRY},
          {{{Copy::Previous, previousSave()}}, INTACT}}) {
        store.documents.clear();
        for (const auto& [copy, text] : documents)
            stored(copy) = text;
        // Set before the start, so that the first attempt to save already fails.
        store.isReadOnly = true;
        player.restartApp().step();
        // A dialog about a damaged or missing save may come first and has to be confirmed before
        // the one looked for appears.
        while (!player.sees("Could not save"))
            player.tap("OK");
        EXPECT_THAT(textsIn(), Contains(EndsWith(ending)));
    }
}

TEST(SaveDamage, IsToldInThePlayersLanguageBeforeTheFailedSaveOfTheNewRecord) {
    for (const auto& [locale, damage, ok, failure] :
         {std::tuple{"en-US", "Your save could not be read", "OK", "Could not save"},
          {"ko-KR", "저장된 기록을 읽을 수 없습니다", "확인", "저장하지 못했습니다"}}) {
        Player player{Player::NotStarted{}, {.locale = locale}};
        player.device.store.documents[{"UserData", Copy::Current}] = "damaged";
        player.device.store.isReadOnly = true;
        EXPECT_TRUE(player.startApp().step().sees(damage)) << locale;
        // The second message waits behind the first: the player learns why there is a new record
        // before hearing that it was not saved.
        EXPECT_TRUE(player.tap(ok).sees(failure)) << locale;
    }
}

TEST_F(Save, AMissingSaveIsToldOnceAndWrittenBackFromThePreviousCopy) {
    stored(Copy::Previous) = previousSave();
    EXPECT_TRUE(player.startApp().step().sees("Your save is missing"));
    // The copy is restored at start-up, without waiting for the player to make progress.
    EXPECT_EQ(stored(Copy::Current), previousSave());
    player.restartApp();
    EXPECT_THAT(player.device.dialogs, IsEmpty());
    // The one write is the restoration; the second start found nothing to tell or to save.
    EXPECT_EQ(store.written.size(), 1U);
}

TEST_F(Save, ALotteryWinMoreThanADayAheadCountsFromTheFirstStartThatSeesIt) {
    constexpr Date DAY = 86'400'000;
    const Date firstStart = player.device.system.now();
    // A win dated a year ahead, as after a clock that was set wrong, would otherwise keep counting
    // from a day far off.
    stored(Copy::Current) = toJson({.countryCode = "KR", .boosterWinDate = firstStart + 365 * DAY});
    player.startApp().device.system.startDate += DAY;
    player.restartApp();
    // The second start is a day later but keeps the date set by the first; moving it each time
    // would never let the time since the win grow.
    EXPECT_EQ(Zentavio::userData.boosterWinDate, firstStart);
}

TEST_F(Save, AFailedSaveIsToldOnceAndTriedAgain) {
    player.startApp();
    store.isReadOnly = true;
    Zentavio::userData.coins = 30;
    // Two failures in a row: the dialog may appear for the first one only, so confirming it must
    // leave none behind.
    Config::so->flush();
    Config::so->flush();
    EXPECT_TRUE(player.step().sees("Could not save"));
    EXPECT_THAT(textsIn(), Contains(HasSubstr("Your last save is intact")));
    EXPECT_FALSE(player.tap("OK").sees("Could not save"));
    // The store still holds the record from before the failure, which is what the dialog promised.
    EXPECT_EQ(player.saved().coins, 0);
    store.isReadOnly = false;
    Config::so->flush();
    // The same flush works once the store can be written, with no restart in between.
    EXPECT_EQ(player.saved().coins, 30);
}

TEST_F(Save, QuittingTriesAFailedSaveOnceMoreAndSavesNothingElse) {
    for (const auto& [coins, fails] : {std::pair{30, true}, {40, false}}) {
        player.startApp();
        store.isReadOnly = fails;
        Zentavio::userData.coins = coins;
        Config::so->flush();
        // Writable again before quitting, so that a repeated attempt can succeed.
        store.isReadOnly = false;
        store.written.clear();
        // Changed after the flush and not flushed itself: quitting must save the 30 that failed,
        // not this newer value.
        Zentavio::userData.coins = 99;
        EXPECT_EQ(player.quitApp().saved().coins, coins);
        // After the failed flush quitting writes once; after the successful one, with 40 already
        // stored, it writes nothing.
        EXPECT_EQ(store.written.size(), fails ? 1U : 0U);
    }
}

} // namespace
} // namespace support
