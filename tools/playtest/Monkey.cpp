/*
 * Plays random gestures on the touchscreen, frame by frame. `Act` moves the strokes under way,
 * lifts those that have run their time, and starts a new gesture whenever the pause since the last
 * one is over. Gestures overlap, because a pause is at most about half a second while a stroke can
 * last for seconds.
 */
#include "playtest/Monkey.h"

#include "engine/input/Keyboard.h"
#include "engine/platform/Screen.h"

namespace Playtest {
namespace {

Vec2 OnScreen(Vec2 point) { return glm::clamp(point, Vec2(0), Screen::Size() - 1.0f); }

}  // namespace

void Monkey::Act(float frameSeconds) {
    for (Stroke& stroke : strokes) {
        stroke.elapsed += frameSeconds;
        Touchscreen::Get().Move(stroke.contact, Lerp(stroke.from, stroke.to, stroke.elapsed / stroke.seconds));
        if (stroke.elapsed >= stroke.seconds) Touchscreen::Get().Lift(stroke.contact);
    }
    secondsToNextIdea -= frameSeconds;
    if (secondsToNextIdea <= 0) StartSomething();
    // Erased last, so a stroke that ended in this frame still counts towards `MostFingers` when a
    // new gesture starts.
    std::erase_if(strokes, [](const Stroke& stroke) { return stroke.elapsed >= stroke.seconds; });
}

void Monkey::LetGo() {
    for (const Stroke& stroke : strokes) Touchscreen::Get().Lift(stroke.contact);
    strokes.clear();
}

void Monkey::StartSomething() {
    secondsToNextIdea = random.Range(0.02f, 0.5f);
    // The thresholds add up: about 58 in a hundred are taps, 28 drags, 8 pinches, 4 palms, and the
    // rest the back key.
    const int percent = random.Range(0, 100);
    if (percent < 58) return Tap();
    if (percent < 86) return Drag();
    if (percent < 94) return Pinch();
    if (percent < 98) return RestPalm();
    Keyboard::Get().Press(Key::Back);
}

void Monkey::Tap() {
    const Vec2 point = AnyPoint();
    Start(point, point, random.Range(0.02f, 0.3f));
}

void Monkey::Drag() {
    const Vec2 from = AnyPoint();
    const Vec2 to = AnyPoint();
    Start(from, to, random.Range(0.05f, 1.5f));
}

void Monkey::Pinch() {
    const Vec2 centre = AnyPoint();
    const Vec2 reach = random.InsideUnitCircle() * (0.25f * Screen::Size().y);
    const float spread = random.Range(0.2f, 2.5f);
    const float seconds = random.Range(0.2f, 1.0f);
    // With a reach of 100 pixels and a spread of 0.5, the fingers close from 100 to 50 on either
    // side of the centre; a spread above 1 opens them.
    for (const float side : {-1.0f, 1.0f}) Start(centre + side * reach, centre + side * spread * reach, seconds);
}

void Monkey::RestPalm() {
    const Vec2 centre = AnyPoint();
    const float seconds = random.Range(1.0f, 4.0f);
    for (int count = random.Range(2, 4); count > 0; --count) {
        const Vec2 point = centre + random.InsideUnitCircle() * (0.1f * Screen::Size().y);
        Start(point, point + random.InsideUnitCircle() * (0.01f * Screen::Size().y), seconds);
    }
}

void Monkey::Start(Vec2 from, Vec2 to, float seconds) {
    // Fingers beyond the limit are dropped silently, so a pinch begun with four strokes in the
    // list puts down just one.
    if (strokes.size() >= MostFingers) return;
    const Stroke& stroke = strokes.emplace_back(Stroke{nextContact++, OnScreen(from), OnScreen(to), seconds});
    Touchscreen::Get().Press(stroke.contact, stroke.from);
}

Vec2 Monkey::AnyPoint() { return Vec2{random.Value(), random.Value()} * Screen::Size(); }

}  // namespace Playtest
