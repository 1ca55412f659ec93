/*
 * Traces a scene object to its fighter by climbing its parents to a tagged root, or failing that
 * to a helper tag, and searching downwards from there. It also keeps the list of fighters, filled
 * once in OnCreate.
 */
#include "game/fighters/brain/brain_finder.h"

#include "engine/base/lists.h"
#include "engine/scene/world.h"
#include "game/fighters/ai/ai_manager.h"
#include "game/fighters/brain/player_brain.h"

namespace dustup {
namespace {

/// How far up a set piece's parts are searched for a helper. Deeper ones find no fighter.
constexpr int kMostHelperAncestors = 30;

// The search begins with the object itself, so a root finds itself. Null comes back when no tag
// matches.
const GameObject* NearestTagged(const GameObject* object, std::string_view tag) {
    while (object && object->tag != tag) object = object->Parent();
    return object;
}

const GameObject* NearestHelperAbove(const GameObject& part) {
    const GameObject* ancestor = part.Parent();
    // Step 1 is the direct parent, so the 30th ancestor is the last one tested.
    for (int steps = 1; ancestor && steps <= kMostHelperAncestors; ++steps) {
        if (ancestor->tag == BrainFinder::FIND_HELPER) return ancestor;
        ancestor = ancestor->Parent();
    }
    return nullptr;
}

}  // namespace

void BrainFinder::OnCreate() {
    Singleton::OnCreate();
    AvailableBrains = FindAllInScene<Brain>();
}

Brain* BrainFinder::FindBrainByRoot(const GameObject& other) {
    const GameObject* root = NearestTagged(&other, CHAR_ROOT);
    return root ? root->GetInChildren<Brain>() : nullptr;
}

Brain* BrainFinder::FindBrain(const GameObject& other) {
    if (Brain* brain = FindBrainByRoot(other)) return brain;

    const GameObject* helper = NearestHelperAbove(other);
    // The search starts from the helper's parent, because the fighter is beside the helper and not
    // below it.
    return helper && helper->Parent() ? helper->Parent()->GetInChildren<Brain>() : nullptr;
}

RefList<Brain> BrainFinder::FindOtherBrains(const Brain* exception) const {
    // Works on a copy, so AvailableBrains stays whole.
    RefList<Brain> others = AvailableBrains;
    RemoveFirst(others, exception);
    return others;
}

Brain* BrainFinder::GetPlayerBrain() const { return AiManager::Instance()._playerBrain; }

}  // namespace dustup
