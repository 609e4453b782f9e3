/*
 * Builds the run's one-shot card motions and stores each in the clip library under its trigger
 * name. Key times are in seconds: some are fractions of the clip's length and follow its constant,
 * while the two jolts use fixed times.
 */
#include "run/CardClips.h"

namespace delvyn {

void CardClips::Register(ClipLibrary& clips) {
    AnimationClip flip(FLIP_SECONDS);
    // The card narrows to nothing at 0.2 seconds and widens again by 0.4. The event position is a
    // fraction of the clip, so "midpoint" falls when the card has no width and a change of face
    // cannot be seen. Move one and the other must follow.
    flip.Track(TweenProperty::ScaleX,
               {{0.0f, 1.0f}, {FLIP_SECONDS * 0.5f, 0.0f, Ease::InQuad}, {FLIP_SECONDS, 1.0f, Ease::OutQuad}})
        .Event(0.5f, "midpoint");
    clips.Register("flip", flip);

    AnimationClip flyIn(FLY_IN_SECONDS);
    // Ends at 0, the resting place, and is fully opaque after half the flight, 0.175 seconds.
    flyIn.Track(TweenProperty::PositionY, {{0.0f, 1400.0f}, {FLY_IN_SECONDS, 0.0f, Ease::OutCubic}}, {}, true)
        .Track(TweenProperty::Opacity, {{0.0f, 0.0f}, {FLY_IN_SECONDS * 0.5f, 1.0f}});
    clips.Register("flyin", flyIn);

    AnimationClip exit(EXIT_SECONDS);
    exit.Track(TweenProperty::PositionY, {{0.0f, 0.0f}, {EXIT_SECONDS, 1500.0f, Ease::InCubic}}, {}, true);
    clips.Register("exit", exit);

    AnimationClip death(DEATH_SECONDS);
    // Swells to 1.12 over the first 0.15 seconds at full opacity, then shrinks and fades together
    // until 0.5.
    death
        .Track(TweenProperty::Scale, {{0.0f, Vec2{1.0f, 1.0f}},
                                      {DEATH_SECONDS * 0.3f, Vec2{1.12f, 1.12f}, Ease::OutQuad},
                                      {DEATH_SECONDS, Vec2{0.2f, 0.2f}, Ease::InQuad}})
        .Track(TweenProperty::Opacity, {{0.0f, 1.0f}, {DEATH_SECONDS * 0.3f, 1.0f}, {DEATH_SECONDS, 0.0f}});
    clips.Register("death", death);

    AnimationClip flyOff(FLY_OFF_SECONDS);
    flyOff.Track(TweenProperty::PositionY, {{0.0f, 0.0f}, {FLY_OFF_SECONDS, -140.0f, Ease::OutQuad}}, {}, true)
        .Track(TweenProperty::Opacity, {{0.0f, 1.0f}, {FLY_OFF_SECONDS * 0.6f, 1.0f}, {FLY_OFF_SECONDS, 0.0f}});
    clips.Register("fly_off", flyOff);

    AnimationClip open(OPEN_SECONDS);
    // OutBack overshoots full size slightly before settling, which gives the opening its bounce.
    open.Track(TweenProperty::Scale, {{0.0f, Vec2{0.85f, 0.85f}}, {OPEN_SECONDS, Vec2{1.0f, 1.0f}, Ease::OutBack}})
        .Track(TweenProperty::Opacity, {{0.0f, 0.0f}, {OPEN_SECONDS, 1.0f}});
    clips.Register("open", open);

    AnimationClip close(CLOSE_SECONDS);
    close.Track(TweenProperty::Scale, {{0.0f, Vec2{1.0f, 1.0f}}, {CLOSE_SECONDS, Vec2{0.85f, 0.85f}, Ease::InQuad}})
        .Track(TweenProperty::Opacity, {{0.0f, 1.0f}, {CLOSE_SECONDS, 0.0f}});
    clips.Register("close", close);

    AnimationClip damage(DAMAGE_SECONDS);
    // The inner key times are fixed, so DAMAGE_SECONDS must stay above 0.24 or the keys fall out
    // of order. The swings shrink and end at 0, leaving the card where it was. The same holds for
    // "shake", whose last inner key is at 0.2.
    damage.AsFlourish().Track(
        TweenProperty::PositionX,
        {{0.0f, 0.0f}, {0.06f, -18.0f}, {0.12f, 16.0f}, {0.18f, -10.0f}, {0.24f, 6.0f}, {DAMAGE_SECONDS, 0.0f}}, {}, true);
    clips.Register("damage", damage);

    // A card jolts sideways when struck, hit or missed.
    AnimationClip shake(SHAKE_SECONDS);
    shake.AsFlourish().Track(
        TweenProperty::PositionX,
        {{0.0f, 0.0f}, {0.05f, 14.0f}, {0.1f, -12.0f}, {0.15f, 8.0f}, {0.2f, -4.0f}, {SHAKE_SECONDS, 0.0f}}, {}, true);
    clips.Register("shake", shake);
}

}  // namespace delvyn
