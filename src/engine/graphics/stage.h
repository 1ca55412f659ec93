#pragma once

#include <vector>

namespace dustup {

class Atmosphere;
class Camera;
class Drawable;
class GameObject;
class PointLight;
class Scene;

/// The components that make up a picture, each list in the order of arrival.
struct Stage {
    std::vector<Drawable*> drawables;
    std::vector<PointLight*> lights;
    std::vector<Atmosphere*> atmospheres;
    std::vector<Camera*> cameras;

    /// Adds what is switched on in `object` and below it, awake or not.
    void Gather(GameObject& object);
    void Gather(Scene& scene);
    void Clear();
};

}  // namespace dustup
