/*
 * Plays tweens from one per-run player. A Tween is a handle to a shared TweenState; each Animate
 * phase, TweenPlayer adds the clock's delta to the elapsed time of its top-level states and calls
 * Seek, which works out the loop and the position in it. Show then passes the eased share to
 * onUpdate and seeks the members. Tweens put in a Sequence are flagged as members, leave the
 * player and get their time from the parent. Killing only sets a flag, so it can be done inside
 * callbacks; the player drops ended states after its pass.
 */
#include "engine/tween/Tween.h"

#include <utility>

#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace engine {

struct TweenState {
    // `start` counts seconds from the beginning of the parent's loop, and Insert keeps the list
    // sorted by it.
    struct Member {
        float start;
        std::shared_ptr<TweenState> tween;
    };

    [[nodiscard]] bool IsActive() const {
        return !hasEnded && std::ranges::all_of(owners, &Lifeline::IsAlive);
    }

    /// With its delay and loops; an endless tween counts as one loop.
    [[nodiscard]] float Length() const {
        return delay + duration * static_cast<float>(std::max(loops, 1));
    }

    void Seek(double time);
    void Show(float timeInLoop);
    void Rewind();

    std::vector<Lifeline> owners;
    std::function<void()> onStart;
    std::function<void(float)> onUpdate;
    std::function<void()> onComplete;
    std::function<float(float)> ease = [](float time) { return Evaluate(Ease::OutQuad, time); };
    std::vector<Member> members;
    Clock clock = Clock::Scaled;
    Loop loop = Loop::Restart;
    int loops = 1;
    float duration = 0;
    float delay = 0;
    // Where Join places its tween: the beginning of the latest append, not its end.
    float lastAppendStart = 0;
    double elapsed = 0;
    long currentLoop = 0;
    bool hasStarted = false;
    // Stops a finished member from completing again on each later frame of its parent, until
    // Rewind clears it.
    bool isAtEnd = false;
    bool isMember = false;
    bool hasEnded = false;
};

namespace {

/// Keeps a tween of a whole number of frames from taking one more.
constexpr double ROUNDING = 1e-5;

class TweenPlayer final : public Owner {
public:
    TweenPlayer() { Runtime::Current().On(Phase::Animate).Subscribe(this, &TweenPlayer::Advance); }

    std::vector<std::shared_ptr<TweenState>> tweens;

private:
    void Advance() {
        // Tweens that a callback starts wait for the next frame.
        for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
            // A copy of the pointer, since a callback may add tweens and make the vector
            // reallocate.
            const std::shared_ptr<TweenState> tween = tweens[i];
            if (!tween->isMember) {
                Step(*tween);
            }
        }
        std::erase_if(tweens,
                      [](const auto& tween) { return tween->isMember || !tween->IsActive(); });
    }

    static void Step(TweenState& tween) {
        tween.elapsed += Time::Delta(tween.clock);
        try {
            tween.Seek(tween.elapsed);
        } catch (...) {
            // A tween that throws is ended and reported, and the others still get their step.
            tween.hasEnded = true;
            Runtime::Current().Report(std::current_exception(), "A tween");
        }
    }
};

/// A tween that hands `show` the value that `get` gave at the start, and the share of the way.
template <class T, class Show>
Tween FromStart(SceneObject& object, T (SceneObject::*get)() const, float seconds, Show show) {
    // Shared by both callbacks: onStart fills it before the first onUpdate reads it. The captured
    // object is also the owner, so neither runs once it is gone.
    const auto start = std::make_shared<T>();
    return Tween(
        &object, seconds, [start, show](float share) { show(*start, share); },
        [start, get, &object] { *start = (object.*get)(); });
}

} // namespace

void TweenState::Seek(double time) {
    // Members whose turn has not come are sought with a negative time and return here.
    if (!IsActive() || time + ROUNDING < delay) {
        return;
    }

    const bool isOver = loops != Tween::FOREVER && time + ROUNDING >= Length();
    if (isOver && isAtEnd) {
        return;
    }
    isAtEnd = isOver;

    // Rewind does not reset hasStarted, so later loops replay from the start value read in the
    // first.
    if (!std::exchange(hasStarted, true) && onStart) {
        onStart();
    }

    const double played = std::max(time - delay, 0.0);
    // With a duration of 0.5 and 1.2 seconds played, the index is 2 and the position 0.2. A zero
    // duration goes straight to the last loop, which avoids the division.
    const long loopIndex =
        isOver || duration <= 0 ? loops - 1 : std::lround(std::floor(played / duration));
    // A frame rarely lands on the loop's end, so the end is shown first to let every member
    // finish, and then the members are made ready to play again.
    if (std::exchange(currentLoop, loopIndex) != loopIndex && loop == Loop::Restart) {
        Show(duration);
        Rewind();
    }

    const float along = isOver ? duration : static_cast<float>(played - loopIndex * 1.0 * duration);
    // Odd Yoyo loops run backwards, so a tween of two loops ends where it began.
    Show(loop == Loop::Yoyo && loopIndex % 2 == 1 ? duration - along : along);

    // Asked again because onUpdate may have killed the tween. A member is not marked as ended,
    // since a looping parent may need it again.
    if (isOver && IsActive()) {
        hasEnded = !isMember;
        if (onComplete) {
            onComplete();
        }
    }
}

void TweenState::Show(float timeInLoop) {
    if (onUpdate) {
        onUpdate(ease(duration > 0 ? timeInLoop / duration : 1));
    }

    // A member's callback may kill the whole sequence, and then the remaining members are not
    // sought.
    for (std::size_t i = 0; i < members.size() && IsActive(); ++i) {
        members[i].tween->Seek(timeInLoop - members[i].start);
    }
}

void TweenState::Rewind() {
    for (const Member& member : members) {
        member.tween->isAtEnd = false;
        member.tween->Rewind();
    }
}

Tween::Tween(const Owner* owner, float seconds, std::function<void(float)> onUpdate,
             std::function<void()> onStart)
    : _state(std::make_shared<TweenState>()) {
    _state->owners = {owner->Life()};
    _state->duration = seconds;
    _state->onUpdate = std::move(onUpdate);
    _state->onStart = std::move(onStart);
    // Nothing plays yet, so setters chained to the constructor apply before the first step.
    PerRun<TweenPlayer>().tweens.push_back(_state);
}

Tween Tween::SetEase(Ease ease) {
    return SetEase([ease](float time) { return Evaluate(ease, time); });
}

Tween Tween::SetEase(std::function<float(float)> ease) {
    _state->ease = std::move(ease);
    return *this;
}

Tween Tween::SetDelay(float seconds) {
    _state->delay = seconds;
    return *this;
}

Tween Tween::SetLoops(int count, Loop loop) {
    // A count of zero would make the last loop's index -1.
    _state->loops = count == 0 ? 1 : count;
    _state->loop = loop;
    return *this;
}

Tween Tween::SetClock(Clock clock) {
    _state->clock = clock;
    return *this;
}

Tween Tween::Link(const Owner* owner) {
    _state->owners.push_back(owner->Life());
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) {
    _state->onComplete = std::move(callback);
    return *this;
}

bool Tween::IsActive() const {
    return _state != nullptr && _state->IsActive();
}

void Tween::Kill() {
    if (_state != nullptr) {
        _state->hasEnded = true;
    }
}

void Tween::Complete() {
    // A copy, since a callback may point this Tween at another.
    if (const std::shared_ptr<TweenState> state = _state) {
        // Seek never treats an endless tween as over, so it is cut to one loop first. A tween
        // still in its delay also gets its onStart here.
        state->loops = std::max(state->loops, 1);
        state->Seek(state->Length());
    }
}

Wait Tween::operator co_await() const {
    // The copied handle keeps the state alive while a task waits. Kill ends the wait as well.
    return WaitWhile([tween = *this] { return tween.IsActive(); });
}

Sequence::Sequence(const Owner* owner) : Tween(owner, 0, nullptr) {}

Sequence Sequence::Append(const Tween& tween) {
    _state->lastAppendStart = _state->duration;
    return Join(tween);
}

Sequence Sequence::AppendInterval(float seconds) {
    // An interval counts as an append, so a Join after it starts together with the interval.
    _state->lastAppendStart = _state->duration;
    _state->duration += seconds;
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) {
    // A tween of no length, whose completion is the callback. The Runtime serves as its owner, and
    // the sequence's own owners still decide whether it is reached.
    return Append(Tween(&Runtime::Current(), 0, nullptr).OnComplete(std::move(callback)));
}

Sequence Sequence::Join(const Tween& tween) {
    return Insert(_state->lastAppendStart, tween);
}

Sequence Sequence::Insert(float atSeconds, const Tween& tween) {
    tween._state->isMember = true;

    // upper_bound puts a tween after those with the same start, so callbacks at one moment run in
    // the order they were added.
    const auto place =
        std::ranges::upper_bound(_state->members, atSeconds, {}, &TweenState::Member::start);
    _state->members.insert(place, {atSeconds, tween._state});
    // The length is read now, so settings changed on the member later do not stretch the sequence.
    // A 0.3 second tween with a 0.1 delay, put at 0.4, ends at 0.8.
    _state->duration = std::max(_state->duration, atSeconds + tween._state->Length());
    return *this;
}

void KillTweens(const Owner* owner) {
    for (const auto& tween : PerRun<TweenPlayer>().tweens) {
        if (std::ranges::find(tween->owners, owner->Life()) != tween->owners.end()) {
            // Marks without erasing, since a callback may call this while Advance is walking the
            // list by index.
            tween->hasEnded = true;
        }
    }
}

Tween TweenLocalPosition(SceneObject& object, Vec3 target, float seconds) {
    return FromStart(object, &SceneObject::LocalPosition, seconds,
                     [=, &object](Vec3 start, float share) {
                         // glm::mix does not clamp: a share of 1.1 from an overshooting ease goes
                         // a tenth of the way past the target.
                         object.SetLocalPosition(glm::mix(start, target, share));
                     });
}

Tween TweenLocalMoveBy(SceneObject& object, Vec3 offset, float seconds) {
    return FromStart(
        object, &SceneObject::LocalPosition, seconds,
        [=, &object](Vec3 start, float share) { object.SetLocalPosition(start + offset * share); });
}

Tween TweenScale(SceneObject& object, Vec3 target, float seconds) {
    return FromStart(object, &SceneObject::LocalScale, seconds,
                     [=, &object](Vec3 start, float share) {
                         object.SetLocalScale(glm::mix(start, target, share));
                     });
}

Tween TweenLocalRotation(SceneObject& object, Quat target, float seconds) {
    return FromStart(object, &SceneObject::LocalRotation, seconds,
                     [=, &object](Quat start, float share) {
                         object.SetLocalRotation(glm::slerp(start, target, share));
                     });
}

Tween TweenRotateBy(SceneObject& object, Vec3 eulerAngles, float seconds) {
    return FromStart(object, &SceneObject::LocalRotation, seconds,
                     [=, &object](Quat start, float share) {
                         // The angles are scaled before they become a rotation; between two
                         // quaternions a turn of 360 degrees would be no motion at all.
                         object.SetLocalRotation(start * Euler(eulerAngles * share));
                     });
}

Tween PunchScale(SceneObject& object, Vec3 punch, float seconds, int swings) {
    const auto swing = [=, &object](Vec3 start, float share) {
        // Three swings are three half waves of alternating sign under a fading factor: at half
        // time the wave is -1 and the factor 0.5, so the scale is off by half the punch, and at
        // the end by nothing.
        const float wave = std::sin(share * PI * static_cast<float>(swings));
        object.SetLocalScale(start + punch * (wave * (1 - share)));
    };
    // The default OutQuad would crowd the swings towards the start.
    return FromStart(object, &SceneObject::LocalScale, seconds, swing).SetEase(Ease::Linear);
}

} // namespace engine
