/*
 * Builds tweens as Motion objects and hands them to the current TweenSystem, which runs them. The
 * public functions choose a property, an axis or a member and pass through the start helper, which
 * ties the motion to a target. Begin records where the value stands, and Apply then computes the
 * value afresh from that start and the progress, so no error builds up from one call to the next.
 * Killing and counting go the other way: they ask the system for the tweens that match a test.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenSystem.h"

namespace Ravelnor::Engine::Tweens {

namespace {

/// Moves any value between two ends. It only runs while the tween's target lives, so it can point into that.
template <class T, class Get, class Set>
class Change : public Motion {
public:
    Change(Get getter, Set setter, T end) : get(getter), set(setter), to(end) {}

    void Begin() override { from = get(); }
    // Needs Begin first, since until then from is just a default value. After the swap, a progress
    // of 1 lands on the value that Begin read.
    void Reverse() override { std::swap(from, to); }
    // The end is set as given at a progress of exactly 1, so that rounding in Lerp cannot leave
    // the value a little off.
    void Apply(float progress) override { set(progress == 1 ? to : Lerp(from, to, progress)); }

private:
    Get get;
    Set set;
    T from{};
    T to;
};

/// Adds an offset that depends on the progress to where the object was at the start.
template <class T, class Offset>
class Displacement : public Motion {
public:
    using Getter = T (SceneObject::*)() const;
    using Setter = void (SceneObject::*)(T);

    Displacement(SceneObject& target, Getter getter, Setter setter, Offset offsetAt)
        : object(target), get(getter), set(setter), offset(std::move(offsetAt)) {}

    void Begin() override { start = (object.*get)(); }
    // Sets start plus offset, not the current value plus offset, so other changes to this property
    // are overwritten while the motion runs.
    void Apply(float progress) override { (object.*set)(start + offset(progress)); }

private:
    SceneObject& object;
    Getter get;
    Setter set;
    Offset offset;
    T start{};
};

// Moves in a straight line and adds one parabola for each hop on the Y axis.
class Hops : public Motion {
public:
    // A count below 1 becomes 1. With 0 the fraction of a hop would stay 0 and the path would be
    // flat.
    Hops(SceneObject& target, Vec2 end, float hopHeight, int hopCount)
        : object(target), to(end), height(hopHeight), count(static_cast<float>(std::max(hopCount, 1))) {}

    void Begin() override { from = object.Position(); }
    void Reverse() override { std::swap(from, to); }
    void Apply(float progress) override {
        // The fraction of the current hop that is done. With 3 hops and a progress of 0.5 it is
        // 1.5 modulo 1, or 0.5, where 4 * 0.5 * 0.5 = 1 gives the full height.
        const float hop = std::fmod(std::clamp(progress, 0.0f, 1.0f) * count, 1.0f);
        object.SetPosition(progress == 1 ? to : Lerp(from, to, progress) + Vec2{0, height * 4 * hop * (1 - hop)});
    }

private:
    SceneObject& object;
    Vec2 from;
    Vec2 to;
    float height;
    float count;
};

// A getter and its setter, so that change and changeAxis can serve position and scale alike.
struct Property {
    Vec2 (SceneObject::*Get)() const;
    void (SceneObject::*Set)(Vec2);
};
constexpr Property WorldPosition{&SceneObject::Position, &SceneObject::SetPosition};
constexpr Property LocalPosition{&SceneObject::LocalPosition, &SceneObject::SetLocalPosition};
constexpr Property LocalScale{&SceneObject::LocalScale, &SceneObject::SetLocalScale};

template <class SomeMotion>
Tween start(const Object& target, SomeMotion motion, float seconds) {
    return TweenSystem::Current().Start(target, std::make_unique<SomeMotion>(std::move(motion)), seconds);
}

Tween change(SceneObject& object, Property property, Vec2 to, float seconds) {
    // The property is captured by value because the parameter is gone when the tween runs. The
    // object is captured by reference, and the tween has it as its target.
    const auto get = [&object, property] { return (object.*property.Get)(); };
    const auto set = [&object, property](Vec2 value) { (object.*property.Set)(value); };
    return start(object, Change(get, set, to), seconds);
}

Tween changeAxis(SceneObject& object, Property property, float Vec2::*axis, float to, float seconds) {
    const auto get = [&object, property, axis] { return (object.*property.Get)().*axis; };
    const auto set = [&object, property, axis](float value) {
        // Reads the whole vector again at each step and replaces one axis, so a MoveX and a MoveY
        // can run on one object at once without undoing each other.
        Vec2 both = (object.*property.Get)();
        both.*axis = value;
        (object.*property.Set)(both);
    };
    return start(object, Change(get, set, to), seconds);
}

template <class T>
Tween changeMember(const Object& target, T& member, T to, float seconds) {
    // Both lambdas hold a reference to the member, so it must live at least as long as the target.
    return start(target, Change([&member] { return member; }, [&member](T value) { member = value; }, to), seconds);
}

/// The turning points of a shake, from rest to rest.
std::vector<Vec2> shakePoints(int swings, Vec2 strength, float randomness) {
    Random& random = Random::Current();
    std::vector<Vec2> points(1);
    // The first swing goes along the strength vector itself.
    float degrees = std::atan2(strength.Y, strength.X) / RadiansPerDegree;
    // With 4 swings this adds 3 points, at 1, 0.75 and 0.5 of the strength. With the rest point at
    // each end that makes 5, one more than the swings, so the point after the last swing exists.
    for (int swing = 0; swing < swings - 1; ++swing) {
        const Vec2 direction{std::cos(degrees * RadiansPerDegree), std::sin(degrees * RadiansPerDegree)};
        points.push_back(direction * strength * (1 - static_cast<float>(swing) / static_cast<float>(swings)));
        // Half a turn sends the next swing back the other way. With a randomness of 0 the swings
        // stay on one line.
        degrees += 180 + random.RangeFloat(-randomness, randomness);
    }
    points.emplace_back();
    return points;
}

std::vector<RunningTween*> tweensOf(const Object& target) {
    return TweenSystem::Current().Matching([&](const RunningTween& tween) { return tween.Target.Get() == &target; });
}

} // namespace

Tween Move(SceneObject& object, Vec2 to, float seconds) {
    return change(object, WorldPosition, to, seconds);
}

Tween MoveX(SceneObject& object, float to, float seconds) {
    return changeAxis(object, WorldPosition, &Vec2::X, to, seconds);
}

Tween MoveY(SceneObject& object, float to, float seconds) {
    return changeAxis(object, WorldPosition, &Vec2::Y, to, seconds);
}

Tween MoveLocal(SceneObject& object, Vec2 to, float seconds) {
    return change(object, LocalPosition, to, seconds);
}

Tween MoveLocalX(SceneObject& object, float to, float seconds) {
    return changeAxis(object, LocalPosition, &Vec2::X, to, seconds);
}

Tween MoveLocalY(SceneObject& object, float to, float seconds) {
    return changeAxis(object, LocalPosition, &Vec2::Y, to, seconds);
}

Tween Jump(SceneObject& object, Vec2 to, float height, int hops, float seconds) {
    // The ease is linear so that each hop takes the same time; another would stretch some hops and
    // squeeze others.
    return start(object, Hops(object, to, height, hops), seconds).SetEase(Ease::Linear);
}

Tween Scale(SceneObject& object, Vec2 to, float seconds) {
    return change(object, LocalScale, to, seconds);
}

Tween Scale(SceneObject& object, float to, float seconds) {
    // The two values in braces select the Vec2 overload, so this does not call itself.
    return Scale(object, {to, to}, seconds);
}

Tween ScaleX(SceneObject& object, float to, float seconds) {
    return changeAxis(object, LocalScale, &Vec2::X, to, seconds);
}

Tween RotateBy(SceneObject& object, float degrees, float seconds) {
    // The angle is added to the starting rotation, not aimed at an end angle, so 720 degrees makes
    // two full turns.
    const auto angle = [degrees](float progress) { return degrees * progress; };
    using Turn = Displacement<float, decltype(angle)>;
    return start(object, Turn(object, &SceneObject::LocalRotation, &SceneObject::SetLocalRotation, angle), seconds);
}

Tween Shake(SceneObject& object, float seconds, Vec2 strength, int vibrato, float randomness) {
    // At 10 a second, half a second gives 5 swings. At least 2 are needed for one point away from
    // rest, and the upper limit bounds the list of points.
    const int swings = std::clamp(ToInt(static_cast<float>(vibrato) * seconds), 2, 1000);
    // The random points are drawn once, here, so the path is settled before the shake starts.
    const auto offset = [points = shakePoints(swings, strength, randomness), swings](float progress) {
        const float along = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(swings);
        // At a progress of 1, along equals swings. The limit keeps the last swing, whose end is
        // the rest point, so the object finishes where it began.
        const int swing = std::min(ToInt(along), swings - 1);
        return Lerp(At(points, swing), At(points, swing + 1), Evaluate(Ease::OutQuad, along - swing));
    };
    using Swings = Displacement<Vec2, decltype(offset)>;
    return start(object, Swings(object, LocalPosition.Get, LocalPosition.Set, offset), seconds).SetEase(Ease::Linear);
}

Tween Value(const Object& target, float& member, float to, float seconds) {
    return changeMember(target, member, to, seconds);
}

Tween Value(const Object& target, Color& member, Color to, float seconds) {
    return changeMember(target, member, to, seconds);
}

Tween Sequence(const Object& target) {
    // Has no motion and no length of its own.
    return TweenSystem::Current().Start(target, nullptr, 0);
}

void Kill(const Object& target, bool complete) {
    for (RunningTween* tween : tweensOf(target))
        tween->Kill(complete);
}

void KillById(std::string_view id, bool complete) {
    // An empty id matches nothing; otherwise it would kill every tween that has no id.
    const auto hasId = [id](const RunningTween& tween) { return !id.empty() && tween.Id == id; };
    for (RunningTween* tween : TweenSystem::Current().Matching(hasId))
        tween->Kill(complete);
}

bool IsTweening(const Object& target) {
    const std::vector<RunningTween*> tweens = tweensOf(target);
    // A tween that is found but is not playing does not count here, whereas LiveCount counts
    // whatever the system holds.
    return std::any_of(tweens.begin(), tweens.end(), [](const RunningTween* tween) { return tween->IsPlaying(); });
}

int LiveCount() {
    return Count(TweenSystem::Current().Matching([](const RunningTween&) { return true; }));
}

} // namespace Ravelnor::Engine::Tweens
