/*
 * Loads a folder of clips, preloads them, and hands them out in turn or at random.
 */
#include "game/presentation/sound/clip_pool.h"

#include "engine/audio/audio_system.h"
#include "engine/base/random.h"
#include "engine/scene/resources.h"

namespace dustup {

void ClipPool::Load(std::string_view folder) {
    clips = Resources::Get().LoadAll<const AudioClip>(folder);
    for (const AudioClipPtr& clip : clips) AudioSystem::Get().Preload(clip);
}

// The cursor only grows and is wrapped on use: with three clips, 0 to 4 pick 0, 1, 2, 0, 1.
AudioClipPtr ClipPool::Next() { return clips.empty() ? nullptr : clips[cursor++ % clips.size()]; }

AudioClipPtr ClipPool::Any() const { return clips.empty() ? nullptr : EffectRandom().Pick(clips); }

}  // namespace dustup
