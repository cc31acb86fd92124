#pragma once

#include "engine/display/Container.h"
#include "engine/display/MovieClip.h"
#include "game/Namespace.h"

#include <array>

namespace zentavio::whoRideOn {

/// An animal, and where the top of its picture is above its bucket's centre.
struct Animal {
    const char* prefix;
    float top;
};
inline constexpr std::array animalsNamesArr{
    Animal{"bear_", -98},   Animal{"duck_", -103},  Animal{"giraffe_", -130}, Animal{"kangaroo_", -146},
    Animal{"panda_", -101}, Animal{"rabit_", -104}, Animal{"squirrel_", -98}, Animal{"tiger_", -104}};

/// A bucket with its rider. Its origin is its centre.
class FerrisBucket : public Container {
public:
    FerrisBucket(const Animal& rider, bool hasQmark, bool isExample);

    void playQmark();
    /// Puts the rider in.
    void removeQmark();

private:
    MovieClip* animal;
    Ref<Container> emptyLook;
    Node* qMark = nullptr;
};

/// An arm that turns about the hub, and keeps its bucket upright.
class FerrisArm : public Container {
public:
    FerrisArm(const Animal& rider, bool hasQmark, bool isExample);

    void rotate(float angle);
    void playQMark() const { bucket->playQmark(); }
    void removeQmark() const { bucket->removeQmark(); }

    const std::string id;

private:
    FerrisBucket* bucket;
};

/// Its origin is the hub.
class FerrisWheel : public Container {
public:
    FerrisWheel();

    /// `quizArr` ride. The buckets of `rightAnswersArr` are empty and the first blinks; with none, it is the
    /// example.
    void makeQuiz(const std::vector<Animal>& quizArr, const std::vector<Animal>& rightAnswersArr = {});
    /// Turns from now on, by `rotationSpeed` radians a frame.
    void play(float rotationSpeed);
    /// If this is the rider asked for, seats it and asks for the next.
    bool checkAnswer(const std::string& id);
    bool isFull() const { return solvedQmarks == emptyArms.size(); }

private:
    void removeArms();
    void askNext() const;

    Container* arms;
    std::vector<FerrisArm*> armsArr;
    std::vector<FerrisArm*> emptyArms; // in the order in which they are asked
    std::size_t solvedQmarks = 0;
    Lifetime turning;
};

} // namespace zentavio::whoRideOn
