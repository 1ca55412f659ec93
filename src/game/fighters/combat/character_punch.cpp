/*
 * Moves two fist targets in turn between a start and a target point. The end of one fist's return
 * calls `NextPunch`, which sends out the other, so the cycle keeps itself going.
 */
#include "game/fighters/combat/character_punch.h"

namespace dustup {

void CharacterPunch::NextPunch() {
    PunchHelper* const fist = nextPunch;
    nextPunch = fist == leftPunchHelper ? rightPunchHelper : leftPunchHelper;
    if (fist) fist->StartPunching();
}

void PunchHelper::OnStart() {
    Owner().SetLocalPosition(startPosition);
    // Climbs the ancestors, searching below each, until the shared `CharacterPunch` turns up.
    for (GameObject* object = &Owner(); object && !characterPunch; object = object->Parent()) {
        characterPunch = object->GetInChildren<CharacterPunch>();
    }
}

Routine PunchHelper::Punch() {
    constexpr float kReach = 0.6f;
    co_await MoveFist(targetPosition, kReach);
    GetFistBack();
}

void PunchHelper::GetFistBack() {
    StartRoutine(Withdraw());
    if (MyRagdollControl) MyRagdollControl(false);
}

Routine PunchHelper::Withdraw() {
    co_await MoveFist(startPosition, 1);
    characterPunch->NextPunch();
}

Routine PunchHelper::MoveFist(Vec3 target, float fractionOfTheWay) {
    // The stroke starts from wherever the fist is now, so the way back covers only the 0.6 that
    // was travelled out.
    const Vec3 start = Owner().LocalPosition();
    // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter): it is elapsed time, not a count.
    for (float t = 0; t <= fractionOfTheWay; t += Time::Delta() * Speed) {
        Owner().SetLocalPosition(Lerp(start, target, t));
        co_await NextFrame();
    }
}

}  // namespace dustup
