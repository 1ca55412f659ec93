/*
 * Models the food weapons from simple solids and lists each builder with its id. A model stands
 * upright along y, from below zero to about three, and faces along z, so details are placed at
 * negative z and copied to the far side. The modelling calls return changed copies and += joins
 * parts, which makes order matter: a colour, turn or mirror reaches only what has been joined
 * before it. Profiles pair a radius with a height and start and end at radius 0 to close the
 * shape.
 */
#include "content/weapons/weapon_kit.h"

namespace dustup::weapons {
namespace {

constexpr Color kCrust = Hex(0xE89A45);
constexpr Color kCrumb = Hex(0xFFEBC0);

Model BigFish() {
    constexpr Color kFin = Hex(0xFF8E5E);
    // The band runs along x from 0.27 outwards and so colours the belly, on the side opposite the
    // back fin. Flattening to 0.62 brings the widest radius of 0.74 to about 0.46 in z, which the
    // depths of the eye and side fin below depend on.
    Model fish = Vase({{0, -0.35f}, {0.2f, 0.2f}, {0.56f, 1}, {0.74f, 1.8f}, {0.58f, 2.55f}, {0, 3}})
                     .Glossy(0x22C7C0)
                     .Banded(0xE4F8FF, 0.27f, 1, kRight)
                     .Scaled(1, 1, 0.62f);
    fish += Extrude(Symmetric({{0, -0.62f}, {0.7f, -1.05f}, {0.6f, -0.55f}, {0, 0}}), 0.18f).Matte(kFin);
    fish += Extrude({{-0.3f, 0.8f},
                     {-0.5f, 2.3f},
                     {-1.05f, 1.9f},
                     {-0.98f, 1.65f},
                     {-1.12f, 1.45f},
                     {-0.92f, 1.25f},
                     {-1, 0.95f}},
                    0.14f)
                .Matte(kFin);
    fish += Ball({0.14f, 0.2f, 0.24f}).Matte(kPink).Turned(0, 0, -28).At(0.14f, 2.98f, 0).Mirrored();

    Model side = GooglyEye(0.27f).Turned(10).At(-0.1f, 2.35f, -0.38f);
    side += Ball({0.18f, 0.33f, 0.07f}).Matte(kFin).Turned(15, 0, -15).At(-0.05f, 1.45f, -0.5f);
    // The eye and side fin are mirrored through z, to the fish's other flank, while the lips above
    // are mirrored across x.
    return fish + side.Mirrored(kForward);
}

Model Baguette() {
    Model loaf =
        Vase(
            {{0, -0.7f}, {0.26f, -0.45f}, {0.38f, 0.3f}, {0.45f, 1.4f}, {0.43f, 2.4f}, {0.28f, 3}, {0, 3.2f}})
            .Graded(0xD9853A, 0xF2AE55);
    const Model slash =
        Ball({0.15f, 0.42f, 0.13f}).Matte(kCrumb).Outlined(0.5f).Turned(0, 0, -35).At(0, 1.6f, -0.34f);
    // Row spreads the copies evenly about the slash's own height of 1.6, so they sit at 0.88, 1.6
    // and 2.32. At z -0.34 with a half depth of 0.13 they reach 0.47, just proud of a loaf about
    // 0.45 thick there.
    loaf += OnBothSides(slash.Row(3, {0, 0.72f, 0}));
    const Model wrapper = Cone(0.33f, 0.8f, 0.47f).Matte(kCream).Patterned(Pattern::Checker, kRed, 0.5f);
    return loaf + wrapper.At(0, -0.25f, 0);
}

Model RubberChicken() {
    Model bird =
        Vase({{0, 0.3f}, {0.36f, 0.5f}, {0.58f, 1.1f}, {0.42f, 1.7f}, {0.2f, 2.1f}, {0.19f, 2.6f}, {0, 2.8f}})
            .Glossy(kYellow)
            .Banded(kRed, 2.05f, 2.22f);
    // The toes spread from the origin before they are moved, so they meet at (0.22, -0.55), which
    // is where the leg's tube ends. Move the two together.
    const Model toe = Capsule(kZero, {0, -0.3f, 0}, 0.07f)
                          .Fanned(3, -45, 45, kForward)
                          .Turned(0, 0, 25)
                          .At(0.22f, -0.55f, 0);
    // The foot joins the leg before the mirror, so both legs get one.
    bird += (Tube({{0.2f, 0.5f, 0}, {0.1f, 0, 0}, {0.22f, -0.55f, 0}}, 0.1f, 0.07f) + toe)
                .Matte(kOrange)
                .Mirrored();
    bird += Ball({0.14f, 0.42f, 0.28f}).Matte(kGold).Turned(0, 0, 28).At(0.62f, 1.1f, 0).Mirrored();

    // Modelled about its own centre. Parts that are moved out first and fanned afterwards, such as
    // the beak and comb, swing round that centre and stay on the surface of the head. The finished
    // head is then tilted and set on top of the neck at 2.8.
    Model head = Ball(0.4f).Glossy(kYellow);
    head += Cone(0.2f, 0.62f, 0.04f).Matte(kOrange).At(0, 0.25f, 0).Fanned(2, -120, -62, kForward);
    head += Ball({0.14f, 0.24f, 0.1f}).Matte(kRed).At(0, 0.5f, 0).Fanned(3, -10, 62, kForward);
    head += Ball({0.11f, 0.2f, 0.12f}).Matte(kRed).At(0.3f, -0.48f, 0);
    head += GooglyEye(0.21f).At(0.03f, 0.08f, -0.34f).Mirrored(kForward);
    return bird + head.Turned(0, 0, 15).At(0, 2.8f, 0);
}

Model Lollipop() {
    std::vector<Vec3> swirl;
    // Ten points, 45 degrees apart, make one and an eighth turns while the radius grows from 0.04
    // to 0.913, just inside the sweet's 0.94.
    for (int i = 0; i <= 9; ++i) {
        const auto step = static_cast<float>(i);
        swirl.emplace_back(Polar(step * 45, 0.04f + step * 0.097f), 0);
    }
    Model sweet = Medal(0.94f, 0.2f).Glossy(kCream);
    float angle = 0;
    for (const Color color : {kCoral, kYellow, kGreen, kBlue, kViolet}) {
        // Each colour is the same swirl turned 72 degrees further, so five of them share out the
        // circle. Stretching z by 2.3 makes the tubes stand out from both faces of the sweet.
        sweet += Tube(swirl, 0.07f, 0.13f).Glossy(color).Scaled(1, 1, 2.3f).Turned(0, 0, angle += 72);
    }
    return Rod(-0.5f, 1.4f, 0.11f).Matte(kCream) + sweet.At(0, 2.15f, 0);
}

Model Drumstick() {
    Model leg =
        Rod(-0.45f, 1, 0.16f).Matte(kCream) + Ball(0.24f).Matte(kCream).At(0.18f, -0.6f, 0).Mirrored();
    leg += Vase({{0, 0.5f},
                 {0.26f, 0.58f},
                 {0.45f, 1.1f},
                 {0.85f, 1.8f},
                 {0.82f, 2.45f},
                 {0.45f, 2.85f},
                 {0, 2.95f}})
               .Glossy(0xD9772E, 0.8f)
               .Banded(0xB85A28, 0.4f, 0.9f);
    const Model bite = Ball({0.26f, 0.26f, 0.1f})
                           .Decal(0xFFDDB8)
                           .AtEach({{-0.17f, 0.1f, 0.02f}, {0.08f, -0.12f, 0}, {0.17f, 0.16f, 0.03f}});
    // The patch is pushed out to 0.83, about the radius of the meat, before it is turned, so the
    // turn slides it around the surface. Turned first, it would be pushed straight out along z and
    // only spin in place.
    leg += OnBothSides(bite.At(0, 0, -0.83f).Turned(18, -25).At(0, 2.08f, 0));
    // Both points lie close to the meat's surface: at height 1.5 the profile is about 0.68 wide
    // and the crumb sits at 0.66. Change them together with the profile.
    const Model crisp = Ball(0.06f, 6).Decal(0x9E4620).AtEach({{0.66f, 1.5f, 0}, {0.45f, 1.25f, 0.25f}});
    return leg + crisp.Around(5);
}

Model GiantCarrot() {
    Model root = Vase({{0, 0.5f}, {0.45f, 0.58f}, {0.62f, 0.95f}, {0.5f, 1.8f}, {0.26f, 2.7f}, {0, 3.3f}})
                     .Matte(kOrange);
    float height = 0.75f;
    // These radii follow the root's profile at heights 1.2, 1.65, 2.1 and 2.55. At 2.1, for
    // instance, the profile has narrowed to 0.42, the third radius. A ring that strays from it
    // would sink in or float.
    for (const float radius : {0.6f, 0.53f, 0.42f, 0.3f}) {
        height += 0.45f;
        // The rings are cut to arcs, and since the turn depends on the height, each arc starts at
        // another angle and they do not line up: 312 degrees for the first, 429 for the second.
        root += OnBothSides(Torus(radius - 0.03f, 0.045f)
                                .Above(radius * 0.45f, kRight)
                                .Decal(0xD95F18)
                                .Turned(0, height * 260)
                                .At(0, height, 0));
    }
    const Model leaf = Tube({{0, 0.6f, 0}, {0.08f, 0, 0}, {0.4f, -0.55f, 0}}, 0.09f) +
                       Ball({0.24f, 0.36f, 0.2f}).Turned(0, 0, 35).At(0.5f, -0.68f, 0);
    return root + leaf.Matte(kGreen).Around(3).Turned(0, 30);
}

Model IceCream() {
    // The cone is turned by 45 degrees just while the tiles are laid on and then turned back,
    // which leaves it upright with a diagonal waffle pattern.
    Model ice = Cone(0.08f, 1.7f, 0.58f)
                    .Matte(kWood)
                    .Turned(0, 0, 45)
                    .Patterned(Pattern::Tiles, 0xC9863F, 0.28f)
                    .Turned(0, 0, -45)
                    .At(0, -0.7f, 0);
    // Left without a colour, so that each of the three scoops below can take its own on a copy.
    // The eight small balls round the lower edge form the melted frill.
    const Model scoop = Ball({0.58f, 0.5f, 0.58f}) + Ball(0.19f, 8).At(0.48f, -0.24f, 0).Around(8);
    ice += scoop.Matte(0x9A5A44).At(0, 1.25f, 0);
    ice += scoop.Matte(0x8CEBC8).Turned(0, 20, -8).At(0.08f, 1.92f, 0);
    // Shrunk before it is moved; the other way round, the height of 2.56 would shrink as well and
    // sink the scoop into the one below.
    ice += scoop.Matte(kPink).Scaled(0.92f).Turned(0, 0, 8).At(-0.04f, 2.56f, 0);
    return ice + Ball(0.2f).Glossy(kRed).At(-0.08f, 3.14f, 0) +
           Tube({{-0.08f, 3.25f, 0}, {0, 3.48f, 0}, {0.14f, 3.56f, 0}}, 0.035f).Matte(kGreen);
}

Model Sausage() {
    Model fork = Rod(-0.5f, 0.45f, 0.17f).Matte(kBrown) + Rod(0.5f, 1.5f, 0.08f).Glossy(kSteel);
    // One path goes down a prong, across and up the other, so the fork head is a single bent pipe.
    fork += Pipe({{-0.24f, 3.05f, 0}, {-0.24f, 1.5f, 0}, {0.24f, 1.5f, 0}, {0.24f, 3.05f, 0}}, 0.07f)
                .Glossy(kSteel);

    Model banger = Tube({{-1, 0.25f, 0}, {-0.5f, 0, 0}, {0.5f, 0, 0}, {1, 0.25f, 0}}, 0.42f).Glossy(0xE0583C);
    banger += Cone(0.06f, 0.24f, 0.16f).Matte(0xE0583C).Turned(0, 0, -58).At(1.32f, 0.45f, 0).Mirrored();
    std::vector<Vec3> squiggle;
    for (int i = -3; i <= 3; ++i) {
        const float x = 0.27f * static_cast<float>(i);
        // The parabola follows the bend of the sausage, whose ends at x 1 are also raised by 0.25,
        // and the alternating offset makes the zigzag. Comparing the remainder with 0 also works
        // for negative i, where an odd number gives -1. At z -0.41 the line lies on a sausage of
        // radius 0.42.
        squiggle.emplace_back(x, 0.25f * x * x + (i % 2 == 0 ? 0.09f : -0.11f), -0.41f);
    }
    banger += OnBothSides(Tube(squiggle, 0.07f).Decal(kYellow));
    return fork + banger.Turned(0, 0, 8).At(0, 2.3f, 0);
}

Model Banana() {
    Model fruit =
        Vase({{0, 1}, {0.36f, 1.2f}, {0.39f, 2}, {0.35f, 2.65f}, {0.2f, 2.98f}, {0, 3.06f}}).Matte(0xFFF4CF);
    fruit += Vase({{0, -0.7f},
                   {0.13f, -0.65f},
                   {0.15f, -0.25f},
                   {0.42f, 0.35f},
                   {0.49f, 1},
                   {0.44f, 1.55f},
                   {0, 1.6f}})
                 .Matte(kYellow)
                 .Banded(kBrown, -1, -0.5f);
    // Starts inside the skin, so no gap shows at the fold. The stretch in z comes before Around
    // and turns the thin tube into a broad strip, which each of the three copies keeps across its
    // own direction.
    const Model peel =
        Tube({{0.33f, 1.35f, 0}, {0.58f, 1.68f, 0}, {0.9f, 1.45f, 0}, {0.98f, 0.85f, 0}, {1.12f, 0.6f, 0}},
             0.13f, 0.06f)
            .Scaled(1, 1, 2.6f)
            .Matte(kYellow);
    // Bending comes after joining, so the fruit, skin and peel follow one curve and stay together.
    return Bent(fruit + peel.Around(3).Turned(0, 30), 0.17f, 1.1f).At(-0.2f, 0, 0);
}

Model CandyCane() {
    const Model cane = Tube({{0, -0.55f, 0},
                             {0, 0.8f, 0},
                             {0, 2.1f, 0},
                             {0.15f, 2.72f, 0},
                             {0.65f, 2.98f, 0},
                             {1.15f, 2.72f, 0},
                             {1.28f, 2.15f, 0}},
                            0.25f);
    Model bow = Ball(0.14f) + Ball({0.3f, 0.2f, 0.11f}).Turned(0, 0, 20).At(0.36f, 0.1f, 0).Mirrored();
    bow += Capsule(kZero, {0.28f, -0.48f, 0}, 0.06f, 0.11f).Mirrored();
    // Only the cane goes through Striped; the bow is joined afterwards and keeps its plain green.
    // Its z of -0.3 puts it just in front of the cane's radius of 0.25.
    return Striped(cane.Glossy(kCream), kRed, -0.6f, 0.24f, 9, {0.7f, 1, 0}) +
           bow.Glossy(kGreen).At(0, 1.45f, -0.3f);
}

Model CornOnTheCob() {
    Model corn = Rod(-0.55f, 0.7f, 0.16f).Matte(kLime) + Rod(1, 2.6f, 0.36f).Matte(kOrange).Outlined(0);
    float height = 0.85f;
    // Eight rings of kernels from height 1.12 to 3.01, as the height grows by 0.27 before each is
    // placed. Rings wider than 0.3 get nine kernels and the others six, so the first ring, at
    // exactly 0.3, has six.
    for (const float radius : {0.3f, 0.35f, 0.37f, 0.37f, 0.35f, 0.31f, 0.24f, 0.12f}) {
        corn += Ball({0.18f, 0.18f, 0.18f}, 6)
                    .Glossy(kYellow)
                    .Outlined(0.55f)
                    .At(radius, height += 0.27f, 0)
                    .Around(radius > 0.3f ? 9 : 6);
    }
    const Model husk =
        Tube({{0.1f, 0.55f, 0}, {0.46f, 0.85f, 0}, {0.62f, 1.35f, 0}, {0.92f, 1.75f, 0}}, 0.18f, 0.04f)
            .Scaled(1, 1, 2.2f)
            .Matte(kGreen);
    return corn + husk.Around(3).Turned(0, 30) +
           Box({0.42f, 0.42f, 0.2f}).Glossy(0xFFF6C4).Turned(0, 0, 20).At(0, 2.3f, -0.56f);
}

Model Broccoli() {
    Model tree = Vase({{0, -0.6f}, {0.27f, -0.55f}, {0.27f, 0.3f}, {0.36f, 1.2f}, {0, 1.7f}}).Matte(0xB5E86A);
    // The stalks end at x 0.72 and the florets below start from the same x. Both are repeated five
    // times round the trunk, so the two counts must stay equal for each stalk to carry a floret.
    tree += Tube({{0.1f, 0.8f, 0}, {0.34f, 1.35f, 0}, {0.72f, 1.8f, 0}}, 0.18f).Matte(0xB5E86A).Around(5);
    const Model floret =
        (Ball(0.42f, 10) + Ball(0.29f, 8).At(0.3f, 0.12f, 0).Around(4)).Graded(0x159A52, 0x3CD160);
    return tree + floret.Turned(0, 0, -55).At(0.72f, 1.98f, 0).Around(5) +
           floret.Scaled(1.3f).At(0, 2.42f, 0);
}

Model PizzaPaddle() {
    Model paddle =
        (Rod(-0.55f, 1.3f, 0.13f) +
         Slab(Symmetric({{0, 0.85f}, {0.35f, 1.05f}, {1.02f, 1.55f}, {1.08f, 2.9f}, {0, 3.2f}}), 0.16f))
            .Matte(0xC47C45);
    // The toppings are told apart by thickness: sauce 0.1, cheese 0.14 and sausage 0.19. Each
    // layer has to be thicker than the one beneath it, or its face would be hidden.
    Model pizza = Hoop(0.82f, 0.12f).Matte(0xFFD592) + Medal(0.8f, 0.1f).Decal(kRed);
    pizza += Extrude(Loop(Star(7, 0.68f, 0.56f)), 0.14f).Decal(kYellow);
    pizza += Medal(0.15f, 0.19f).Decal(0xD9363E).At(0, 0.38f, 0).Around(5, kForward);
    pizza += Ball({0.11f, 0.06f, 0.1f}, 6).Decal(kGreen).At(0.08f, 0.06f, 0).Around(2, kForward);
    return paddle + OnBothSides(pizza.At(0, 2.15f, -0.1f));
}

Model DoughnutOnAStick() {
    Model doughnut = Hoop(0.66f, 0.38f).Matte(kCrust);
    Model icing = Hoop(0.65f, 0.33f).Glossy(0xFF7FB5).At(0, 0, -0.13f);
    // The drips share the icing's pink and have no outline, so they merge with the ring.
    icing +=
        Ball({0.2f, 0.14f, 0.12f}, 8).Glossy(0xFF7FB5).Outlined(0).At(0, 0.92f, -0.2f).Around(7, kForward);
    float angle = 0;
    for (const Color color : {kCream, kYellow, kBlue, kLime}) {
        // Each colour is set 24 degrees on from the last and repeated four times, a quarter turn
        // apart, which mixes the colours round the ring. The distance from the centre varies
        // between 0.54 and 0.78, which keeps the sprinkles on the icing.
        angle += 24;
        icing += Box({0.2f, 0.07f, 0.1f}, 0)
                     .Decal(color)
                     .Turned(0, 0, angle * 2.3f)
                     .At(0, 0.66f + 0.12f * std::sin(angle), -0.44f)
                     .Around(4, kForward)
                     .Turned(0, 0, angle);
    }
    return Rod(-0.55f, 1.4f, 0.11f).Matte(kWood) + (doughnut + OnBothSides(icing)).At(0, 2.15f, 0);
}

Model Swordfish() {
    Model fish = Vase({{0, 0.55f}, {0.28f, 0.85f}, {0.56f, 1.45f}, {0.48f, 2.2f}, {0.16f, 3}, {0, 3.15f}})
                     .Glossy(0x3F7FF0)
                     .Banded(0xE4F8FF, 0.17f, 1, kRight)
                     .Scaled(1, 1, 0.72f);
    // The sword widens upwards and runs on to 0.8, inside the body that begins at 0.55, so the
    // joint stays covered.
    fish += Capsule({0, -0.85f, 0}, {0, 0.8f, 0}, 0.04f, 0.15f).Glossy(0x3F7FF0);
    fish += Capsule({0.2f, 0.9f, 0}, {0.36f, 0.5f, 0}, 0.13f, 0.05f).Matte(0xE4F8FF);
    fish += Extrude(Symmetric({{0, 2.85f}, {0.5f, 3.1f}, {0.85f, 3.7f}, {0.35f, 3.4f}, {0, 3.3f}}), 0.16f)
                .Matte(kViolet);
    fish += Extrude({{-0.3f, 1.1f},
                     {-0.2f, 2.7f},
                     {-0.62f, 2.45f},
                     {-0.65f, 2.2f},
                     {-0.9f, 2.1f},
                     {-0.88f, 1.85f},
                     {-1.28f, 1.75f},
                     {-0.95f, 1.3f}},
                    0.13f)
                .Matte(kViolet);
    Model side = GooglyEye(0.22f).Turned(-15).At(-0.05f, 1.15f, -0.3f);
    side += Ball({0.12f, 0.32f, 0.06f}).Matte(kViolet).Turned(-15, 0, -25).At(0.18f, 1.9f, -0.44f);
    return fish + side.Mirrored(kForward);
}

}  // namespace

// Each entry names its builder without calling it, so listing the designs builds no model. The ids
// interleave with those in HouseholdWeapons, which has 1000 and 1004 around the first three here;
// check both lists before adding one.
std::vector<WeaponDesign> FoodWeapons() {
    return {{1001, BigFish, 3.4f},     {1002, Baguette, 2.4f},     {1003, RubberChicken, 2.2f},
            {1005, Lollipop, 2.8f},    {1008, Drumstick, 3.4f},    {1012, GiantCarrot, 3},
            {1015, IceCream, 2.6f},    {1020, Sausage, 2.8f},      {1024, Banana, 2.6f},
            {1027, CandyCane, 2.6f},   {1030, CornOnTheCob, 2.8f}, {1036, Broccoli, 3},
            {1040, PizzaPaddle, 3.2f}, {1043, Swordfish, 3.6f},    {1045, DoughnutOnAStick, 2.8f}};
}

}  // namespace dustup::weapons
