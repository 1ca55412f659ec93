/*
 * Draws widgets into a bitmap and checks single pixels, mostly by whether the blue of a panel
 * behind everything shows at that spot. The fixture lays this panel before a test adds anything,
 * so later widgets cover it. Places are given in canvas units but samples in pixels from the
 * middle, and on the default screen a unit is half a pixel, so a widget 400 wide reaches 100
 * pixels to each side.
 */
#include "engine/graphics/cameras/camera.h"
#include "engine/graphics/drawables/mesh_renderer.h"
#include "engine/graphics/modelling/shapes.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/model_view.h"
#include "engine/ui/panel.h"
#include "engine/ui/text.h"
#include "support/drawing_test.h"

namespace dustup {
namespace {

constexpr Vec2 kMiddle{270, 480};
constexpr Vec3 kBlue{0, 0, 1};

class UiDrawing : public DrawingTest {
protected:
    // Runs after `canvas` below has been initialised, as members are set up before the
    // constructor's body.
    UiDrawing() { Make<Panel>(canvas.Owner(), Place::Fill()).color = Hex(0x0000FF); }

    template <class T>
    static T& Make(GameObject& parent, const Place& place) {
        return AddRect(parent, "Widget", place).Owner().Add<T>();
    }

    // The offset is in pixels with y upwards, and the small tolerance forgives rounding but no
    // blending with a neighbour.
    static bool IsBackground(const Bitmap& picture, Vec2 offset) {
        return Distance(ColorAt(picture, kMiddle + offset), kBlue) < 0.02f;
    }

    static MeshPtr RedCube(float size) { return Box(Vec3(size)).Matte(0xFF0000).ToMesh(); }

    Canvas& canvas = ActiveScene().Add<Canvas>();
};

TEST_F(UiDrawing, PanelsIconsAndTextAreOneDraw) {
    for (const char* icon : {"sprites/coin.svg", "sprites/gear.svg", "sprites/key.svg"}) {
        Make<Panel>(canvas.Owner(), Place::Sized(200, 100));
        Make<Image>(canvas.Owner(), Place::Sized(100, 100)).sprite = Sprite::Load(icon);
        // The last byte is not valid UTF-8, so a broken character has to fit into the same draw as
        // well.
        Make<Text>(canvas.Owner(), Place::Sized(200, 100)).SetText("12 \xFF");
    }
    Draw();
    // Panels, icons and texts alternate, so if any kind needed a draw of its own there would be
    // several.
    EXPECT_EQ(Renderer::Get().LastFrame().draws, 1);
}

TEST_F(UiDrawing, FillsAndSlicesShowTheRightPartOfASprite) {
    constexpr const char* kFramed = R"(<svg width="40" height="40"><rect x="5" y="5" width="30" height="30"
        fill="none" stroke="#FF0000" stroke-width="10"/></svg>)";
    auto& image = Make<Image>(canvas.Owner(), Place::Sized(400, 400));
    image.sprite = Sprite::FromSvg("Frame", kFramed);
    image.fillMethod = Image::Fill::Radial;
    // The fill runs clockwise from the top, and 0.3 of a turn is 108 degrees. The point (80, -15)
    // lies at about 101 degrees and is filled, (80, -40) at about 117 and is not. All the samples
    // are 50 to 100 pixels out, where the frame has its stroke.
    image.fillAmount = 0.3f;
    Bitmap picture = Draw();
    EXPECT_FALSE(IsBackground(picture, {80, 80}) || IsBackground(picture, {80, -15}));
    EXPECT_TRUE(IsBackground(picture, {80, -40}) && IsBackground(picture, {-80, 80}));

    // With borders of 12 the stroke keeps its thickness instead of growing with the image.
    // Stretched, it would cover a quarter of the width and turn the sample at 80 red, but now only
    // the rim at 98 is.
    image.sprite = Sprite::FromSvg("Frame", kFramed, Vec4(12));
    image.fillAmount = 1;
    picture = Draw();
    EXPECT_FALSE(IsBackground(picture, {98, 0}));
    EXPECT_TRUE(IsBackground(picture, {80, 0}));
}

TEST_F(UiDrawing, AScreenWiderThanAPortraitFrameHasTheBackdropAtItsSides) {
    Renderer::Get().backdrop = Hex(0xFF0000);
    // The frames are 540 and 720 wide, centred.
    for (const auto& [size, frame] :
         {std::pair{glm::ivec2(1280, 720), Vec2(370, 910)}, {{2000, 960}, {640, 1360}}}) {
        Screen::Get().Resize(size.x, size.y);
        // The layout takes up the new size in a step, so drawing straight after the resize would
        // not do.
        Step();
        const Bitmap picture = Draw();
        const float middle = static_cast<float>(size.y) / 2;
        // Samples 3 pixels to either side of both edges, which pins each edge down without resting
        // on the blended pixel at the edge itself.
        for (const auto& [x, inFrame] : {std::pair{frame.x - 3, false},
                                         {frame.x + 3, true},
                                         {frame.y - 3, true},
                                         {frame.y + 3, false}}) {
            EXPECT_EQ(Distance(ColorAt(picture, {x, middle}), kBlue) < 0.02f, inFrame) << size.x << " " << x;
        }
        EXPECT_LT(Distance(ColorAt(picture, {0, 0}), Vec3(1, 0, 0)), 0.02f);
    }
}

TEST_F(UiDrawing, AMaskCutsAModelAndLaterWidgetsCoverIt) {
    // The mask is 500 by 100 pixels and so ends 50 above the middle, while the cube reaches about
    // 100. The sample at y = 40 shows the cube and the one at y = 60 does not.
    auto& mask = Make<Mask>(canvas.Owner(), Place::Sized(1000, 200));
    Make<ModelView>(mask.Owner(), Place::Fill()).Owner().CreateChild("Cube").Add<MeshRenderer>(RedCube(400));
    // Blue like the backdrop, so finding "background" in the very middle means that this panel
    // covers the cube.
    Make<Panel>(canvas.Owner(), Place::Sized(40, 40)).color = Hex(0x0000FF);

    const Bitmap picture = Draw();
    EXPECT_FALSE(IsBackground(picture, {40, 40}));
    EXPECT_TRUE(IsBackground(picture, {40, 60}) && IsBackground(picture, {0, 0}));
}

TEST_F(UiDrawing, ACanvasBehindTheSceneLetsModelsAndWorldTextShow) {
    // Below the scene's own order, so the blue panel becomes a backdrop to the cube and the sign.
    canvas.sortingOrder = -1;
    ActiveScene().Add<Camera>();
    ActiveScene().Create("Cube", {0, 0, 20}).Add<MeshRenderer>(RedCube(2));
    ActiveScene().Create("Sign", {0, 2, 10}).Add<WorldText>().SetText("I");

    const Bitmap picture = Draw();
    // The sign's pixel is worked out by the camera, as its place on the screen depends on the
    // projection.
    const Vec2 sign = Camera::Main()->WorldToScreenPoint({0, 2, 10});
    EXPECT_FALSE(IsBackground(picture, {0, 0}));
    EXPECT_TRUE(Near(ColorAt(picture, sign), kOne, 0.05f));
    EXPECT_TRUE(IsBackground(picture, {200, 0}));
}

TEST_F(UiDrawing, SmallTextShowsNothingOfItsNeighboursInTheAtlas) {
    constexpr const char* kSolid = R"(<svg width="80" height="80"><rect width="80" height="80"/></svg>)";
    Renderer::Get().quality = RenderQuality::Full;
    for (int digit = 0; digit < 10; ++digit) {
        // A step of 100.2 units is 50.1 pixels, so each digit starts a tenth of a pixel further
        // into its pixel than the last.
        const float x = -450 + 100.2f * static_cast<float>(digit);  // Each cuts the pixels differently.
        Make<Image>(canvas.Owner(), Place::Center({x, -400}, {160, 160})).sprite =
            Sprite::FromSvg("Solid", kSolid);
        auto& text = Make<Text>(canvas.Owner(), Place::Center({x, 0}, {80, 80}));
        text.style.size = 32;
        text.SetNumber(digit);
    }

    const Bitmap picture = Draw();
    // Walks a row 7 pixels above the middle, where no digit has ink. Any colour there would have
    // bled in from the edge of a neighbouring glyph or solid square.
    for (float x = -260; x < 260; ++x) EXPECT_TRUE(IsBackground(picture, {x, 7})) << x;
}

}  // namespace
}  // namespace dustup
