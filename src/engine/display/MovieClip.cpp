/*
 * Turns a count of clock steps into a frame number and shows that frame as the image's texture.
 * Playing puts `advance` on the animation clock; pausing takes it off but keeps the count, and
 * stopping also clears it. A named clip copies the chosen animation into this same machinery.
 * `fps` must be positive, as `playFrom` divides by it.
 */
#include "engine/display/MovieClip.h"

#include "engine/core/Clocks.h"

namespace engine {

MovieClip::MovieClip(std::vector<Texture> frames, int fps, bool loop) {
    setFrames(std::move(frames), fps, loop);
}

void MovieClip::setFrames(std::vector<Texture> newFrames, int newFps, bool newLoop) {
    frames = std::move(newFrames);
    if (frames.empty()) // the pictures are missing, but whoever waits for the end still gets it
        frames.emplace_back();
    fps = newFps;
    loop = newLoop;
    stop();
}

int MovieClip::frameCount() const {
    return static_cast<int>(frames.size());
}

int MovieClip::frameIndex() const {
    return steps * fps / STEPS_PER_SECOND;
}

void MovieClip::play() {
    if (isPlaying())
        return;
    // A clip that ran to its end keeps its final count, which has to be cleared or the next step
    // would end it again.
    if (frameIndex() >= frameCount())
        stop();
    ticking = everyFrame(*this, [this] { advance(); });
}

void MovieClip::playFrom(int frame) {
    // Rounded up because `frameIndex` rounds down. If a second had 60 steps, frame 1 at 24 fps
    // would start at step 3, as 3 * 24 / 60 gives 1 while step 2 still gives 0.
    steps = (frame * STEPS_PER_SECOND + fps - 1) / fps;
    play();
    showFrame();
}

void MovieClip::stop() {
    pause();
    steps = 0;
    showFrame();
}

void MovieClip::showFrame() {
    // The index reaches the frame count when a clip has ended, so it is held at the last frame.
    // This also resets `size` to that of the frame.
    setTexture(frames[std::min(frameIndex(), frameCount() - 1)]);
}

void MovieClip::advance() {
    ++steps;
    const bool isThrough = frameIndex() >= frameCount();
    if (isThrough && loop)
        steps = 0;
    else if (isThrough)
        pause();
    showFrame();
    // Sent last, so that a listener can play the clip again or change its frames without this step
    // undoing it.
    if (isThrough)
        complete.send();
}

void NamedClip::addAnimation(const std::string& animation, std::vector<Texture> frames, int fps, bool loop) {
    animations[animation] = {std::move(frames), fps, loop};
    if (current.empty())
        select(animation);
}

void NamedClip::play(const std::string& animation) {
    select(animation);
    MovieClip::play();
}

void NamedClip::select(const std::string& animation) {
    // An unknown name throws here, before anything has changed.
    const Animation& chosen = animations.at(animation);
    current = animation;
    setFrames(chosen.frames, chosen.fps, chosen.loop);
}

} // namespace engine
