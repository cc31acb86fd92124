/*
 * Shows one tile for each offer and pays its coins through a pending reward. The tiles are built
 * only when their pictures have loaded. A tap first registers the reward and then opens the share
 * or the store page, so that an error can cancel exactly that reward. When the reward falls due,
 * the offer is marked in the user data, its tile is updated, and payReward() saves the mark and
 * the coins together.
 */
#include "game/screens/FreeCoinsScreen.h"

#include "engine/Services.h"
#include "game/Config.h"
#include "game/Language.h"
#include "game/Main.h"
#include "game/comps/common/MessagePanel.h"
#include "game/comps/common/SpinerSP.h"
#include "game/controls/SkinnedButton.h"

namespace zentavio {

using Service = platform::Sharing::Service;

/// An offer is paid once if it has a flag, and else a few times.
struct FreeCoinsScreen::Offer {
    // Counted offers close after the sixth payment: a count of 5 is still open, 6 is not.
    static constexpr int MOST_REPEATS = 6;

    const char* prefix;
    int coins;
    std::optional<Service> service; // none for the review
    bool UserData::*flag = nullptr;
    int UserData::*count = nullptr;

    bool isOpen() const {
        return flag ? !(Zentavio::userData.*flag) : Zentavio::userData.*count < MOST_REPEATS;
    }
    void mark() const {
        if (flag)
            Zentavio::userData.*flag = true;
        else
            ++(Zentavio::userData.*count);
    }
};

namespace {

using Offer = FreeCoinsScreen::Offer;

// Each row needs either a flag or a count, because isOpen() and mark() use the count whenever the
// flag is null.
constexpr std::array OFFERS{Offer{"rateApp_", 200, {}, &UserData::hasRateApp},
                            Offer{"twitter_", 100, Service::Twitter, &UserData::hasSharedViaTwitter},
                            Offer{"facebook_", 100, Service::Facebook, &UserData::hasSharedViaFacebook},
                            Offer{"gPlus_", 100, Service::GooglePlus, &UserData::hasSharedViaGooglePlus},
                            Offer{"sms_", 50, Service::Sms, nullptr, &UserData::sharedViaSMS},
                            Offer{"mail_", 50, Service::Email, nullptr, &UserData::sharedViaEMail}};

platform::Sharing::Message invitation() {
    const std::string& link =
        Config::osName == Config::OS_ANDROID ? Config::STORE_GOOGLE_URL : Config::STORE_IOS_URL;
    return {localized("친구야 이 게임 같이 하자.", "Buddy, let’s play this game together."),
            localized("[Zentavio] 재미있는 게임을 하면 두뇌개발이 자연스럽게~\n",
                      "[Zentavio] When you play fun games, brain development naturally takes place ~") +
                link,
            link};
}

} // namespace

FreeCoinsScreen::FreeCoinsScreen() : MenuScreen(HardwareBack::Everywhere) {
    auto& spinner = add<SpinerSP>(Config::appWidth, Config::appHeight);
    pictures.enqueue("/assets/freeCoinsAtlas.xml");
    pictures.enqueue("/assets/freeCoins.png");
    pictures.loadQueue(*this, [this, &spinner](double progress) {
        // The callback also runs for partial progress; the textures are asked for only at 1.
        if (progress < 1)
            return;
        spinner.removeFromParent();
        addTiles();
    });
}

void FreeCoinsScreen::addTiles() {
    constexpr Point FIRST{70, 290}, PITCH{260, 261};
    const std::string& language = Zentavio::userData.language;
    addCentered<Image>({320, 205}, pictures.getTexture("freeCoin_" + language));
    Point place = FIRST;
    for (const Offer& offer : OFFERS) {
        auto& tile = addAt<PictureButton>(place, pictures.getTexture(offer.prefix + language));
        tile.name = offer.prefix;
        tile.setEnabled(offer.isOpen());
        // The offer may be captured by reference because OFFERS lives as long as the program, and
        // the tile because it belongs to this screen.
        tile.triggered.connect(*this, [this, &offer, &tile] { take(offer, tile); });
        // Fills two columns row by row: (70, 290), (330, 290), then (70, 551) and so on.
        place = place.x == FIRST.x ? place + Point{PITCH.x, 0} : Point{FIRST.x, place.y + PITCH.y};
    }
}

void FreeCoinsScreen::take(const Offer& offer, Button& tile) {
    if (Config::osName == Config::OS_PC || !device().sharing)
        return;
    Main::sfxManager.playSound("cowbell");
    reward.await([this, &offer, &tile] {
        // Must come before payReward(), whose save would otherwise miss the mark. The tile is then
        // disabled if this was the last payment allowed.
        offer.mark();
        tile.setEnabled(offer.isOpen());
        const std::string coins = std::to_string(offer.coins);
        payReward(offer.coins, localized("감사합니다.\n코인 " + coins + "개가 지급되었습니다.",
                                         "Thank you.\n" + coins + " coins has been rewarded."));
    });

    // The error may arrive after the screen has gone, so the screen is held by a Ref and checked,
    // while the reward is ended in either case.
    const auto onError = [screen = Ref{*this}, thisReward = reward.current()] {
        thisReward.end(); // a later tap's reward stays pending
        if (screen)
            screen->tellShareFailed();
    };
    if (offer.service)
        device().sharing->share(*offer.service, invitation(), onError);
    else
        device().sharing->openLink(Config::STORE_GOOGLE_URL_D, onError);
}

void FreeCoinsScreen::tellShareFailed() {
    if (isFailureDue) // one message is enough for failures that come together
        return;
    // Set before the wait rather than when the message opens, so that failures during the wait are
    // dropped too. Closing the message clears it.
    isFailureDue = true;
    whenFreeToTell([this] {
        Main::showModal<MessagePanel>(localized("해당 앱을 실행할 수 없습니다.", "Can't run the app."),
                                      localized("확인", "O.K"))
            .popupClosed.connect(*this, [this](auto) { isFailureDue = false; });
    });
}

} // namespace zentavio
