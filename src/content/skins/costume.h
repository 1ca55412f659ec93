#pragma once

#include "content/skins/body_build.h"
#include "content/skins/costumes/colors.h"
#include "content/skins/features.h"
#include "engine/graphics/modelling/shapes.h"

namespace dustup {

/// The description of a skin: a body, paint and accessories.
///
/// The head's things are in its own space: it is 0.83 wide, 0.76 high and 0.72 deep from the centre, the eyes
/// are at height 0.1 and the mouth at -0.34. The rest is in the body's: ankles 0.4, knees 0.74, belt 1.5,
/// chest 2.1 (0.6 deep), neck 2.55. The fighter faces +z.
class Costume {
public:
    /// An accessory that is drawn apart, so that `OutlineRemover` can thin its outline.
    struct FinePiece {
        std::string_view name;  ///< One that `OutlineRemover` knows.
        Bone bone;
        Model model;  ///< In that bone's space.
    };

    // How far a sleeve reaches from the shoulder.
    static constexpr float kShortSleeves = 0.54f;
    static constexpr float kLongSleeves = 1.08f;

    explicit Costume(Pigment skin, BodyBuild build = BodyBuild::Regular);

    Pigment skin;
    BodyBuild build;
    bool metallic = false;  ///< The whole body shines.
    Features features;

    PaintLayer clothes;
    PaintLayer face;
    PaintLayer hatPaint;   ///< For accessories that are `Painted(kHatLayer)`.
    PaintLayer capePaint;  ///< Likewise for `kCapeLayer`.

    Pigment strap = costumes::kLeather;
    Model buckle;  ///< Facing +z, with its back at the origin.

    Model head;
    Model chest;
    Model hips;
    Model upperArms;  ///< These three are given for the right side and worn on both.
    Model fists;
    Model feet;

    /// A piece of the hat that swings about `floppyPivot`, and is modelled about it.
    Model floppy;
    Vec3 floppyPivot{0};

    std::vector<FinePiece> finePieces;

    // Garments. Paint that is `Within` stays inside the last one.
    void Shirt(Pigment color, float sleeves = kLongSleeves);
    /// Covers the trunk and leaves the arms bare.
    void Vest(Pigment color);
    void Trousers(Pigment color, float hem = 0);
    void Dungarees(Pigment color);
    void Boots(Pigment color, float top = 0.42f);
    void Gloves(Pigment color);
    /// A ring round both arms, measured from the shoulder.
    void Cuffs(Pigment color, float from = 0.92f, float to = 1.1f);
    void Collar(Pigment color);
    void Buttons(Pigment color, float x = 0);
    void Belly(Pigment color);

    /// Ears, a nose and rosy cheeks.
    void Human(float nose = 1);
    void Cheeks(Pigment color);
    /// Short hair, painted on.
    void Hair(Pigment color);
    /// A beard or a snout, which takes the mouth from the face.
    void Muzzle(const Model& model, float mouthHeight);
    /// A head of another shape in place of the body's. It takes the face's paint, which starts anew in
    /// `color`.
    void ReplaceHead(const Model& model, Pigment color);

    bool HasOwnHead() const { return hasOwnHead; }
    /// All its paint, with the face in every mood.
    Paint FinishedPaint() const;

private:
    bool hasOwnHead = false;
    bool hasMuzzle = false;
};

}  // namespace dustup
