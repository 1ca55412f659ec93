#pragma once

namespace dustup {

class AudioSource;
class GameObject;
class Scene;

/// Puts the clips of the seven pools into their resource folders.
void InstallSounds();

/// For the boot scene.
void AddSoundManager(Scene& scene);

enum class Explosion { Bomb, Fireball, Rocket };

/// A source on `object` whose own clip is that explosion. It is heard all over a map.
AudioSource& AddExplosionSound(GameObject& object, Explosion kind);

enum class GiantSound { Thud, Roar };

/// Likewise.
AudioSource& AddGiantSound(GameObject& object, GiantSound kind);

}  // namespace dustup
