#include "game/Config.h"
#include "game/gameDatas/UserDataJson.h"
#include "game/gameDatas/UserDataParser.h"
#include "support/Player.h"

#include <gmock/gmock.h>

namespace support {
namespace {

using Copy = platform::Store::Copy;
using testing::ElementsAre;
using testing::HasSubstr;

class Save : public testing::Test {
protected:
    std::string& stored(Copy copy) { return store.documents[{"UserData", copy}]; }

    Player player{Player::NotStarted{}};
    FakeStore& store = player.device.store;
};

TEST_F(Save, ARecordComesBackAsItWasWritten) {
    const UserData record{.userName = "민아 \"M\"",
                          .coins = 1250,
                          .countryCode = "KR",
                          .lastTestDate = 1'750'000'000'123,
                          .logicScore = UnitTestVO{"logic", 900, 8, 1},
                          .sharedViaEMail = 6,
                          .memoryArr = {{false, "catchingMoles", "", 48'000, 2}}};
    EXPECT_EQ(userDataFromJson(toJson(record)), record);
    EXPECT_THAT(toJson(record),
                testing::AllOf(HasSubstr("com.qev.gameDatas.UserData"), HasSubstr("\"wrongAnsweres\": 1"),
                               HasSubstr("\"lastTestDate\": 1750000000123")));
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
    EXPECT_GT(data.boosterTime + 10, data.boosterTime);
    EXPECT_EQ(data.logicScore, (UnitTestVO{"logic", 7}));
    EXPECT_THAT(data.logicArr, ElementsAre(MiniGameVO{false, "laneLine", "Lane Connection"},
                                           MiniGameVO{false, "foodPang", "", 3400, 3}));
    EXPECT_EQ(UserDataParser::getOveralScore(), 3900);
}

TEST_F(Save, ADamagedSaveIsKeptAndThePreviousCopyUsed) {
    for (const std::string damaged :
         {"", "{\"userData\": {\"coins\": 12", "[]", R"({"userData": {"coins": "many"}})"}) {
        stored(Copy::Current) = damaged;
        stored(Copy::Previous) = toJson({.coins = 700, .language = "en"});
        player.restartApp().step();
        EXPECT_EQ(Zentavio::userData.coins, 700);
        EXPECT_EQ(store.keptAside.back(), damaged);
        EXPECT_TRUE(player.sees("Your save could not be read"));
    }
}

TEST_F(Save, DamageThatCannotBeMovedIsNotWrittenOver) {
    stored(Copy::Current) = "current";
    stored(Copy::Previous) = "previous";
    store.isReadOnly = true;
    player.startApp();
    EXPECT_EQ(Zentavio::userData.calculationArr.size(), 1U);
    store.isReadOnly = false;
    Config::so->flush();
    EXPECT_THAT(store.keptAside, ElementsAre("current", "previous"));
    EXPECT_EQ(player.saved(), Zentavio::userData);
}

TEST_F(Save, AFailedSaveIsToldOnceAndTriedAgain) {
    player.startApp();
    store.isReadOnly = true;
    Zentavio::userData.coins = 30;
    Config::so->flush();
    Config::so->flush();
    EXPECT_TRUE(player.step().sees("Could not save"));
    EXPECT_FALSE(player.tap("OK").sees("Could not save"));
    EXPECT_EQ(player.saved().coins, 0);
    store.isReadOnly = false;
    Config::so->flush();
    EXPECT_EQ(player.saved().coins, 30);
}

} // namespace
} // namespace support
