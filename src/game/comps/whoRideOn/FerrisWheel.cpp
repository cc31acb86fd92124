/*
 * Turns a wheel of arms with animals in buckets and seats the missing riders in a set order.
 * makeQuiz() builds an arm for each animal and files the empty ones in emptyArms, where
 * solvedQmarks is the index of the one asked for. askNext() makes that one blink, and
 * checkAnswer() fills it and moves the index on.
 */
#include "game/comps/whoRideOn/FerrisWheel.h"

#include "engine/Services.h"
#include "engine/core/Clocks.h"
#include "game/miniGames/MiniGameBase.h"
#include "game/utils/AnimEffects.h"

namespace zentavio::whoRideOn {

FerrisBucket::FerrisBucket(const Animal& rider, bool hasQmark, bool isExample)
    : animal(&add<MovieClip>(gameFrames(rider.prefix), 12)) {
    animal->moveTo({-animal->size.width / 2, rider.top});
    addCentered<Image>({}, gameTexture("bucket"));
    if (!hasQmark) {
        animal->playFrom(isExample ? rng().integer(0, 14) : 0);
        return;
    }
    animal->visible = false;
    emptyLook = add<Container>();
    emptyLook->addCentered<Image>({}, gameTexture("bucketGray"));
    qMark = &emptyLook->addCentered<Image>({}, gameTexture("qMark"));
    qMark->visible = false;
}

void FerrisBucket::playQmark() {
    if (emptyLook)
        AnimEffects::blink(*qMark);
}

void FerrisBucket::removeQmark() {
    if (emptyLook)
        emptyLook->removeFromParent();
    animal->visible = true;
    animal->play();
}

FerrisArm::FerrisArm(const Animal& rider, bool hasQmark, bool isExample) : id(rider.prefix) {
    const Size arm = addAt<Image>({-20, -21}, gameTexture("arm")).size;
    bucket = &addAt<FerrisBucket>({arm.width - 25, 20 - arm.height / 2}, rider, hasQmark, isExample);
}

void FerrisArm::rotate(float angle) {
    rotation += angle;
    // Undoes the arm's whole turn, not just the last step: with the arm at 90 degrees the bucket
    // stands at -90 within it.
    bucket->rotation = -rotation;
}

FerrisWheel::FerrisWheel() {
    touchable = false;
    auto& stand = add<Image>(gameTexture("pilla"));
    stand.moveTo({-stand.size.width / 2, -79});
    addCentered<Image>({}, gameTexture("rim"));
    arms = &add<Container>();
    addCentered<Image>({}, gameTexture("hub"));
}

void FerrisWheel::makeQuiz(const std::vector<Animal>& quizArr, const std::vector<Animal>& rightAnswersArr) {
    removeArms();
    const auto amountOfArms = static_cast<float>(quizArr.size());
    solvedQmarks = 0;
    // One slot for each right answer. Each of them must also ride in quizArr, or its slot stays
    // null and askNext() would follow it.
    emptyArms.assign(rightAnswersArr.size(), nullptr);
    for (const Animal& rider : quizArr) {
        // The string_view makes this compare the letters; two const char* would compare addresses.
        const auto turn = std::ranges::find(rightAnswersArr, std::string_view{rider.prefix}, &Animal::prefix);
        auto& arm = arms->add<FerrisArm>(rider, turn != rightAnswersArr.end(), rightAnswersArr.empty());
        // armsArr does not hold this arm yet, so its size is the arm's index: four arms stand at
        // 0, 90, 180 and 270 degrees.
        arm.rotate(2 * PI * static_cast<float>(armsArr.size()) / amountOfArms);
        armsArr.push_back(&arm);
        if (turn != rightAnswersArr.end())
            emptyArms[turn - rightAnswersArr.begin()] = &arm;
    }
    askNext();
}

void FerrisWheel::removeArms() {
    arms->removeChildren();
    armsArr.clear();
}

void FerrisWheel::askNext() const {
    if (!isFull())
        emptyArms[solvedQmarks]->playQMark();
}

void FerrisWheel::play(float rotationSpeed) {
    turning.end();
    turning = everyFrame(*this, [this, rotationSpeed] {
        // Reads armsArr anew each frame, so the arms of a later makeQuiz() turn too.
        for (FerrisArm* arm : armsArr)
            arm->rotate(rotationSpeed);
    });
}

bool FerrisWheel::checkAnswer(const std::string& id) {
    if (isFull() || emptyArms[solvedQmarks]->id != id)
        return false;
    FerrisArm& arm = *emptyArms[solvedQmarks++];
    arm.removeQmark();
    MiniGameBase::playPang(arm, {180, 0});
    askNext();
    return true;
}

} // namespace zentavio::whoRideOn
