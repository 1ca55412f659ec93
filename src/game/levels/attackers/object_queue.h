#pragma once

#include "engine/base/lists.h"
#include "engine/scene/component.h"

namespace dustup {

/// Inactive objects waiting for their turn, first in, first out.
class ObjectQueue {
public:
    /// Switches it off, and queues it unless it is waiting already.
    void Enqueue(GameObject& object) {
        AddOnce(waiting, &object);
        object.SetActive(false);
    }

    void EnqueueChildren(const GameObject& parent) {
        for (GameObject* child : parent.Children()) Enqueue(*child);
    }

    /// Null when none waits. The object is still inactive.
    GameObject* Dequeue() {
        if (waiting.empty()) return nullptr;
        GameObject* first = waiting.front();
        waiting.erase(waiting.begin());
        return first;
    }

private:
    RefList<GameObject> waiting;
};

}  // namespace dustup
