/*
 * Paints the kit's decorative shapes and assembles small ready-made pieces, such as bars, counters
 * and corner marks. Ribbon, Dial and Sunburst draw themselves in Paint from their current area and
 * fields, with y upwards. The Add functions build trees of panels, images and texts and return the
 * parts that a screen changes later. Children go in from back to front, so the order of the calls
 * matters.
 */
#include "content/screens/kit/ornaments.h"

#include <array>

#include "content/screens/kit/motion.h"
#include "engine/ui/drawing/painter.h"

namespace dustup::kit {
namespace {

constexpr int kBowPoints = 17;
constexpr float kBowHeight = 24;
constexpr float kTailReach = 90;
constexpr float kTailDrop = 40;
constexpr float kFoldWidth = 52;

constexpr int kRayCount = 14;
constexpr float kSecondsPerTurn = 120;

using Bow = std::array<Vec2, kBowPoints>;

/// An arch from one point to another at the same height.
Bow TraceBow(float fromX, float toX, float y, float halfSpan) {
    Bow bow;
    for (int i = 0; i < kBowPoints; ++i) {
        const float x = Lerp(fromX, toX, static_cast<float>(i) / (kBowPoints - 1));
        // The middle lies half a bow above `y`, and a point at `halfSpan` half a bow below: with y
        // = -75 the middle is at -63 and the ends at -87. A shorter arch with the same `halfSpan`
        // stays parallel to the full one.
        bow[i] = {x, y + kBowHeight * (0.5f - Square(x / halfSpan))};
    }
    return bow;
}

/// `side` is 1 for the right tail and -1 for the left.
void PaintTail(Painter& painter, Vec2 half, float side, Color color) {
    const float foot = -half.y - kBowHeight / 2;
    const float top = half.y - kBowHeight / 2 - kTailDrop;
    const float inner = half.x - kFoldWidth;
    const float outer = half.x + kTailReach;
    const float low = foot - kTailDrop * 0.7f;
    std::array tail{Vec2(inner, low), Vec2(outer - 12, low - 14), Vec2(outer - 48, (low + top) / 2 - 10),
                    Vec2(outer, top - 10), Vec2(inner, top)};
    std::array fold{Vec2(inner, low), Vec2(half.x, foot), Vec2(inner, foot + kBowHeight)};

    for (const std::span<Vec2> shape : {std::span<Vec2>(tail), std::span<Vec2>(fold)}) {
        for (Vec2& point : shape) point.x *= side;
        // Mirroring flips the winding, so the left tail's points are reversed to run the same way
        // round as the right's.
        if (side < 0) std::reverse(shape.begin(), shape.end());
    }
    painter.Fill(tail, color);
    painter.Stroke(tail, kOutline, kInk, true);
    painter.Fill(fold, kInk);
}

Image& AddCornerMark(Under parent, std::string name, std::string_view icon, float size) {
    Image& mark = AddImage(parent, std::move(name), Icon(icon), Place::TopRight({-14, -14}, Vec2(size)));
    mark.keepsColor = true;
    return mark;
}

}  // namespace

void Ribbon::Paint(Painter& painter) {
    const Vec2 half = Area().Size() / 2.0f;
    // Tails first, so that the band covers their inner ends.
    PaintTail(painter, half, -1, style.hue.lip);
    PaintTail(painter, half, 1, style.hue.lip);

    std::array<Vec2, 2 * kBowPoints> band;
    const Bow lower = TraceBow(-half.x, half.x, -half.y, half.x);
    // Traced from right to left, so that it continues from the end of the lower edge and the 34
    // points make one closed outline.
    const Bow upper = TraceBow(half.x, -half.x, half.y, half.x);
    std::copy(upper.begin(), upper.end(), std::copy(lower.begin(), lower.end(), band.begin()));
    painter.Fill(band, {style.hue.top, style.hue.bottom});
    painter.Stroke(band, kOutline, kInk, true);

    for (const float y : {half.y - 18, 18 - half.y}) {
        painter.Stroke(TraceBow(22 - half.x, half.x - 22, y, half.x), 4, kWhite.WithAlpha(0.4f), false);
    }
}

void Dial::Paint(Painter& painter) {
    const float outer = Area().Width() / 2;
    if (hasTrack) {
        painter.FillCircle({0, 0}, outer, kInk);
        painter.FillCircle({0, 0}, outer - kOutline, kWellColor);
    }
    if (fillAmount <= 0) return;

    // The ring lies inside the outline: at 400 wide and 56 thick its middle is at 200 - 8 - 28 =
    // 164, so it covers 136 to 192.
    const float radius = outer - kOutline - thickness / 2;
    // The arc is fixed at the top, 90 degrees, and its other end moves down from there: an amount
    // of 0.25 gives 0 to 90, the top right quarter, so it grows clockwise.
    const float end = 90 - 360 * Clamp01(fillAmount);
    painter.StrokeArc({0, 0}, radius, end, 90, thickness, hue.bottom);
    painter.StrokeArc({0, 0}, radius + thickness * 0.16f, end, 90, thickness * 0.24f, hue.top);
}

void Sunburst::Paint(Painter& painter) {
    const Vec2 center = Area().At(hub);
    // The distance to the farthest corner: a hub at (0.5, 0.6) of 1080 x 1920 gives sides of 540
    // and 1152, so about 1272.
    const float length = glm::length(glm::max(hub, 1.0f - hub) * Area().Size());
    const auto turned = static_cast<float>(std::fmod(Time::Now(Timebase::Real) / kSecondsPerTurn, 1.0));
    const auto rim = [&](float rays) {
        const float angle = 2 * kPi * (rays / kRayCount - turned);
        return center + length * Vec2(std::cos(angle), std::sin(angle));
    };
    for (int i = 0; i < kRayCount; ++i) {
        const auto ray = static_cast<float>(i);
        // A ray takes half of its fourteenth of the circle, which leaves gaps as wide as the rays.
        const std::array outline{center, rim(ray), rim(ray + 0.5f)};
        painter.FillFading(outline, center, length, kWhite, kWhite.WithAlpha(rimAlpha));
    }
}

RibbonParts AddRibbon(Under parent, std::string_view title, Hue hue, const Place& place) {
    auto& ribbon = AddWidget<Ribbon>(parent, "Ribbon", place);
    ribbon.style.hue = hue;
    return {ribbon, AddText(ribbon, title, kTitleText, Place::Fill({44, 44, 0, kBowHeight * 0.8f}))};
}

GameObject& AddBackdrop(Under canvas, Vec2 hub) {
    Panel& sky = AddPanel(canvas, "Backdrop", {{kGrape.bottom, kWellColor}}, Place::Fill(Insets::All(-4)));
    sky.blocksTouches = true;
    auto& rays = AddWidget<Sunburst>(sky, "Rays");
    rays.hub = hub;
    rays.rimAlpha = 0.6f;
    rays.color.a = 0.08f;
    return sky.Owner();
}

Panel& AddDimmer(Under canvas) {
    Panel& dimmer =
        AddPanel(canvas, "Dimmer", {Hue::Flat(kInk.WithAlpha(0.82f))}, Place::Fill(Insets::All(-4)));
    dimmer.blocksTouches = true;
    return dimmer;
}

Text& AddCounter(Under parent, std::string_view icon, const Place& place) {
    const float height = place.size.y;
    const Panel& pill = AddPanel(parent, fmt::format("{} counter", icon), kPill, place);
    // The icon is 1.4 heights wide around a point 0.5 in, so it ends at 1.2 heights, where the
    // number's room begins. At 84 high it is 117.6 wide and hangs 16.8 over the left end.
    AddIcon(pill, icon, Place::Left({height * 0.5f, 0}, Vec2(height * 1.4f)));
    return AddText(pill, "0", kValueText, Place::Fill({.left = height * 1.2f, .right = height * 0.3f}));
}

BarParts AddBar(Under parent, const Place& place, Hue hue) {
    const Panel& track = AddPanel(parent, "Bar", kPill, place);
    const PanelStyle style{.hue = hue, .radius = kRound, .gloss = true};
    const Place inside = Place::Fill(Insets::All(kThinOutline));

    // Added before the fill, so that it lies behind; both are inset to leave the pill's outline
    // uncovered.
    Panel& preview = AddPanel(track, "Preview", {Hue::Flat(kWhite.WithAlpha(0.35f)), kRound}, inside);
    preview.fillAmount = 0;
    return {AddPanel(track, "Fill", style, inside), preview};
}

CountdownParts AddCountdown(Under parent, const Place& place) {
    auto& dial = AddWidget<Dial>(parent, "Countdown", place);
    // The hub fills the hole of the ring: inset by 8 + 56 = 64, a dial of 400 leaves a disc of
    // radius 136. The thickness is read here, so a later change to it does not resize the hub.
    const Panel& hub = AddPanel(dial, "Hub", {kGrape, kRound, kOutline, kInk},
                                Place::Fill(Insets::All(kOutline + dial.thickness)));
    return {dial, AddText(hub, "3", kHeroText.Sized(place.size.y * 0.48f))};
}

Image& AddBadge(Under parent) {
    Image& badge = AddCornerMark(parent, "Badge", "badge", 72);
    badge.Owner().Add<Breathe>(0.08f, 0.9f);
    return badge;
}

Image& AddLock(Under parent) { return AddCornerMark(parent, "Lock", "lock", 80); }

GameObject& AddDoneMark(Under parent) {
    Panel& disc = AddPanel(parent, "Done", {Hue::Flat(kWhite), kRound, kThinOutline, kInk},
                           Place::TopLeft({34, -34}, {64, 64}));
    AddIcon(disc, "check", Place::Sized(50, 50));
    disc.Owner().Add<Breathe>(0.08f, 0.9f);
    return disc.Owner();
}

Panel& AddNewTag(Under parent) {
    Panel& tag = AddPanel(parent, "New", {kRed, 18, kThinOutline, kInk}, Place::TopLeft({50, -8}, {124, 60}));
    tag.Owner().SetLocalRotation(Euler(0, 0, 12));
    AddText(tag, "NEW", kInkText.Sized(32).In(kWhite));
    return tag;
}

}  // namespace dustup::kit
