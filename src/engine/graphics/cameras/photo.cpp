/*
 * Builds a temporary scene, gathers it into a stage of its own and draws that off screen, apart
 * from the live stage. With no graphics attached or no camera in the scene it returns a blank
 * bitmap of the size asked for.
 */
#include "engine/graphics/cameras/photo.h"

#include "engine/base/log.h"
#include "engine/graphics/cameras/camera.h"
#include "engine/graphics/detail/stage_pass.h"
#include "engine/graphics/render_target.h"
#include "engine/scene/scene.h"

namespace dustup {
namespace {

// The stage must hold a camera, which `TakePhoto` checks first. Drawing goes to the multisampled
// target, and the copy into a plain one is what gets read.
Bitmap Shoot(const Stage& stage, glm::ivec2 size) {
    gpu::Target samples;
    gpu::Target picture;
    samples.Configure(size, gpu::Target::Kind::Multisampled);
    picture.Configure(size, gpu::Target::Kind::Color);

    const gpu::TargetScope scope(samples);
    gpu::ClearColor(kClear);
    gpu::ClearDepth();
    StagePass().Draw(stage, stage.cameras.back()->ViewFor(size), {.skipHosted = true});
    samples.CopyTo(picture);

    Bitmap bitmap = picture.Read();
    // A `Bitmap` holds straight alpha, so a colour of 64 at alpha 128 is divided back to 127.
    bitmap.DivideByAlpha();
    return bitmap;
}

}  // namespace

Bitmap TakePhoto(glm::ivec2 size, const std::function<void(Scene&)>& build) {
    if (!gpu::IsAttached()) return Bitmap::Blank(size);

    Scene scene("Photo", Scene::kNoBuildIndex);
    build(scene);
    Stage stage;
    stage.Gather(scene);
    if (stage.cameras.empty()) {
        LogError("A photo needs a camera");
        return Bitmap::Blank(size);
    }
    return Shoot(stage, size);
}

}  // namespace dustup
