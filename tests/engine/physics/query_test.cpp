/*
 * Checks that overlaps, rays and box casts answer for the world as it stands when asked, not as
 * the last step left it. Some tests place a few colliders by hand and ask at known points; others
 * shuffle a random crowd and compare the answer with a plain loop over it. That comparison takes
 * in the order as well: a crowd is kept in order of creation, which is also the order in which
 * overlaps are listed.
 */
#include "physics_fixture.h"

#include "engine/math/random.h"

#include <cmath>
#include <limits>

namespace korvanth {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

using Queries = PhysicsFixture;

/// Worked out anew, as a query must see it.
Shape pieceOf(const Collider& collider) {
    // Needs a collider that adds at least one shape, and looks at the first alone; it is used here
    // on plain boxes, for which that is the whole.
    std::vector<Shape> pieces;
    collider.addShapes(pieces);
    return pieces.front();
}

TEST_F(Queries, SeeEveryChangeAtOnceWhilePaused) {
    // With time stopped, nothing below can count on a later step to bring the colliders up to
    // date.
    Time::setScale(0);
    steps(1);
    BoxCollider& card = box("Card", {});
    Object& holder = Object::create("Holder");
    card.object().setParent(&holder);
    EXPECT_THAT(Physics::overlapPoint({}), ElementsAre(&card));

    holder.moveTo({5, 0});
    EXPECT_THAT(Physics::overlapPoint({}), IsEmpty());
    EXPECT_THAT(Physics::overlapPoint({6, 0}), IsEmpty());
    // The card reaches 0.5 to each side of x = 5, so the point at 6 is outside. Three times as
    // wide, and mirrored, it spans 3.5 to 6.5 and takes the point in.
    holder.setLocalScale({-3, 1, 1});
    EXPECT_THAT(Physics::overlapPoint({6, 0}), ElementsAre(&card));
    card.object().setLayer(Layer::named("Enemy"));
    EXPECT_THAT(Physics::overlapPoint({6, 0}, {LayerMask::of("Default")}), IsEmpty());
    EXPECT_THAT(Physics::overlapPoint({6, 0}, {LayerMask::of("Enemy")}), ElementsAre(&card));
    card.setEnabled(false);
    EXPECT_THAT(Physics::overlapPoint({6, 0}), IsEmpty());
}

TEST_F(Queries, FilterBeforeFillingTheBufferAndListTheOldestFirst) {
    BoxCollider& asking = box("Asking", {}, {1, 1}, "Enemy");
    box("Wall", {}, {1, 1}, "Blocking");
    box("Ghost", {}, {1, 1}, "Enemy").setIsTrigger(true);
    BoxCollider& first = box("First", {0.4f, 0.4f}, {1, 1}, "Enemy");
    BoxCollider& second = box("Second", {}, {1, 1}, "Player");
    box("Third", {-0.4f, -0.4f}, {1, 1}, "Enemy");

    // Room for two, though three colliders qualify. The wall fails by layer and the ghost as a
    // trigger, and both are older than the first match, so filling the buffer before filtering
    // would lose real matches. The asking collider is on a wanted layer itself and must not be
    // listed.
    std::array<Collider*, 2> found{};
    const ContactFilter filter{LayerMask::of("Enemy") | LayerMask::of("Player"), false};
    EXPECT_EQ(asking.overlap(filter, found), 2u);
    EXPECT_THAT(found, ElementsAre(&first, &second));
    // A disabled collider has no shape to ask with, so it finds nothing even among enabled ones.
    asking.setEnabled(false);
    EXPECT_EQ(asking.overlap(filter, found), 0u);
}

TEST_F(Queries, AColliderAsksWithItsShapeAsItIsNow) {
    box("Wall", {3, 0});
    BoxCollider& asking = box("Asking", {});
    Object& holder = Object::create("Holder");
    asking.object().setParent(&holder);
    std::array<Collider*, 2> found{};
    EXPECT_EQ(asking.overlap({}, found), 0u);
    // Moves the parent only. The asking box then spans 1.9 to 2.9 and reaches the wall, which
    // begins at 2.5.
    holder.moveTo({2.4f, 0});
    EXPECT_EQ(asking.overlap({}, found), 1u);
    holder.moveTo({});
    EXPECT_EQ(asking.overlap({}, found), 0u);
    // From here the same box changes by size, then by the parent's scale: 6 wide it reaches 3 and
    // overlaps, and at a tenth of that it ends at 0.3 and does not.
    asking.setSize({6, 1});
    EXPECT_EQ(asking.overlap({}, found), 1u);
    holder.setLocalScale({0.1f, 1, 1});
    EXPECT_EQ(asking.overlap({}, found), 0u);
    steps(1);
    // The parent's scale of 0.1 applies to the local position as well: 26 becomes 2.6, and the
    // box, now 0.6 wide, spans 2.3 to 2.9.
    asking.object().setLocalPosition({26, 0, 0});
    EXPECT_EQ(asking.overlap({}, found), 1u);
}

TEST_F(Queries, CardsLaidEdgeToEdgeDoNotOverlap) {
    std::vector<Collider*> row;
    // A spacing of 0.31 has no exact float, so the edges of neighbours come out of different sums.
    // Touching or rounding alone must not count as overlap.
    for (int i = 0; i < 30; ++i)
        row.push_back(&box("Card", {0.31f * static_cast<float>(i), 0.7f}, {0.31f, 0.31f}));
    for (Collider* card : row)
        EXPECT_THAT(Physics::overlapArea(card->bounds()), ElementsAre(card));
    // Widened by a thousandth, the area reaches into the card on either side, which makes three
    // with its own.
    EXPECT_EQ(Physics::overlapArea(row[5]->bounds().widened(0.001f)).size(), 3u);
}

TEST_F(Queries, FollowTheTrueShapeRatherThanItsBounds) {
    add<CircleCollider>("Circle", {0, 0});
    add<CapsuleCollider>("Capsule", {10, 0}).setSize({1, 3});
    box("Beam", {20, 0}, {4, 0.2f}).object().setRotation(45);
    add<PolygonCollider>("Corner", {30, 0}).setPoints({{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}});
    // Each outside point lies within the bounds of its shape but off the shape itself. For the
    // circle of radius 0.5, {0.3, 0.3} is 0.42 from the centre and {0.4, 0.4} is 0.57. The last
    // pair tries the notch of the L-shaped polygon.
    const std::pair<Vec2, Vec2> insideAndOutside[] = {{{0.3f, 0.3f}, {0.4f, 0.4f}},
                                                      {{10.45f, 1}, {10.45f, 1.4f}},
                                                      {{21, 1}, {21, -1}},
                                                      {{30.5f, 0.5f}, {31.2f, 1.2f}}};
    for (const auto& [inside, outside] : insideAndOutside) {
        EXPECT_EQ(Physics::overlapPoint(inside).size(), 1u) << inside.x;
        // Asks with a small area, so that the overlap of shapes is tested as well as that of a
        // point.
        EXPECT_THAT(Physics::overlapArea(Bounds::around(outside, {0.02f, 0.02f})), IsEmpty()) << outside.x;
    }
}

TEST_F(Queries, AgreeWithLookingAtEveryColliderInAShiftingCrowd) {
    const auto somewhere = [] { return Vec2{Random::range(-40.f, 40.f), Random::range(-3.f, 3.f)}; };
    // Sizes from 0.1 to 9 put colliders far smaller and far larger than one another into the same
    // search.
    const auto someSize = [] { return Vec2{1, 1} * Random::pick(std::array{0.1f, 0.7f, 2.f, 9.f}); };
    std::vector<Collider*> crowd;
    for (int i = 0; i < 300; ++i)
        crowd.push_back(&box("One", somewhere(), someSize()));
    for (int round = 0; round < 500; ++round) {
        Random::pick(crowd)->object().moveTo(somewhere());
        // One round in three disables a collider and the others enable one, so the crowd keeps a
        // changing share of absent members. It may be the one just moved.
        Random::pick(crowd)->setEnabled(round % 3 != 0);
        const Bounds area = Bounds::around(somewhere(), someSize());
        std::vector<Collider*> expected = crowd;
        // For boxes that are not turned, the bounds are the shape, so comparing bounds gives the
        // exact answer here.
        std::erase_if(expected, [&](Collider* one) { return !one->enabled() || !one->bounds().overlaps(area); });
        ASSERT_EQ(Physics::overlapArea(area), expected);
    }
}

// A layer that is read a few times in a step is looked through, and one that is read often is filed; a change of
// pace between the two leaves the grid with stale entries that must not count.
TEST_F(Queries, AgreeWithLookingAtEveryColliderWhetherTheirLayerIsReadOftenOrSeldom) {
    const auto somewhere = [] { return Vec2{Random::range(-20.f, 20.f), Random::range(-3.f, 3.f)}; };
    std::vector<Collider*> crowd;
    for (int i = 0; i < 100; ++i)
        crowd.push_back(&box("One", somewhere(), {0.7f, 0.7f}));
    // Reads made within one step. Going from 12 to 2 and back to 12 leaves entries from the busy
    // step behind while colliders move on through the quiet ones, and the second busy step must
    // not find them at their old places.
    for (const int reads : {1, 12, 12, 2, 2, 12, 1, 3, 30, 1}) {
        steps(1);
        // All moves come before the reads of the step, so the very first read already has moved
        // colliders to deal with.
        for (int moved = 0; moved < 20; ++moved)
            Random::pick(crowd)->object().moveTo(somewhere());
        for (int read = 0; read < reads; ++read) {
            const Bounds area = Bounds::around(somewhere(), {4, 4});
            std::vector<Collider*> expected = crowd;
            std::erase_if(expected, [&](Collider* one) { return !one->bounds().overlaps(area); });
            ASSERT_EQ(Physics::overlapArea(area), expected) << reads;
        }
    }
}

// A moved collider that nobody has asked of since is judged by its piece shifted along, which rounds otherwise than the
// piece worked out at its new place, and most so far from the origin: an area that reaches a hair into it must find it.
TEST_F(Queries, FindAMovedColliderFarFromTheOriginByAHair) {
    // Where the spacing of floats doubles, so that a piece that moves across rounds its corners on another grid.
    const auto farAway = [] { return Vec2{Random::range(32767.f, 32769.f), Random::range(-16385.f, -16383.f)}; };
    std::vector<Collider*> crowd;
    for (int i = 0; i < 50; ++i)
        crowd.push_back(&box("One", farAway(), Vec2{1, 1} * Random::range(0.01f, 3.f)));
    for (int round = 0; round < 200; ++round) {
        steps(1);
        Collider& moved = *Random::pick(crowd);
        moved.object().moveBy({Random::range(-1.f, 1.f), Random::range(-1.f, 1.f)});
        const Bounds now = moved.bounds();
        // The next float inside the upper right corner. As y is negative here, going down means
        // going towards -1e9, not towards 0; for the lower left corner below, the two directions
        // are swapped.
        const Vec2 aboveRight{std::nextafter(now.max.x, 0.f), std::nextafter(now.max.y, -1e9f)};
        const Vec2 belowLeft{std::nextafter(now.min.x, 1e9f), std::nextafter(now.min.y, 0.f)};
        EXPECT_THAT(Physics::overlapArea({aboveRight, aboveRight + Vec2{1, 1}}), Contains(&moved)) << round;
        EXPECT_THAT(Physics::overlapArea({belowLeft - Vec2{1, 1}, belowLeft}), Contains(&moved)) << round;
        // This area only touches the moved box at its lower right corner, so finding it would mean
        // that the allowance for rounding has leaked into the answer.
        const Vec2 outside{now.max.x, now.min.y - 1};
        EXPECT_THAT(Physics::overlapArea({outside, outside + Vec2{1, 1}}), Not(Contains(&moved)));
    }
}

// A collider that asks after a mere move gathers what lies near its shifted bounds before it works out its piece: what
// it finds must be what its piece as it is now overlaps, also where two are laid edge to edge or a hair apart.
TEST_F(Queries, AMovedColliderFindsWhatItsPieceAsItIsNowOverlaps) {
    const auto farAway = [] { return Vec2{Random::range(32767.f, 32769.f), Random::range(-16385.f, -16383.f)}; };
    std::vector<Collider*> crowd;
    for (int i = 0; i < 60; ++i)
        crowd.push_back(&box("One", farAway(), Vec2{1, 1} * Random::range(0.01f, 1.f)));
    // As large as the crowd, so the count can never be cut short by the buffer.
    std::array<Collider*, 60> found{};
    for (int round = 0; round < 400; ++round) {
        // Stepping in only one round out of three lets some questions come right after a step and
        // others after several moves without one.
        if (round % 3 == 0)
            steps(1);
        auto& asking = static_cast<BoxCollider&>(*Random::pick(crowd));
        const auto& other = static_cast<const BoxCollider&>(*Random::pick(crowd));
        if (round % 2 == 0)
            asking.object().moveBy({Random::range(-1.f, 1.f), Random::range(-1.f, 1.f)});
        else // Beside the other one, edge to edge as far as rounding allows.
            asking.object().moveTo(other.object().position().xy() +
                                   Vec2{(asking.size().x + other.size().x) / 2, Random::range(-0.1f, 0.1f)});
        std::vector<Collider*> expected;
        // Uses the freshly worked-out pieces of both colliders, since even their last bit of
        // rounding decides the cases laid edge to edge.
        for (Collider* one : crowd)
            if (one != &asking && overlap(pieceOf(asking), pieceOf(*one)))
                expected.push_back(one);
        const std::size_t count = asking.overlap({}, found);
        ASSERT_EQ(std::vector(found.begin(), found.begin() + static_cast<std::ptrdiff_t>(count)), expected) << round;
    }
}

// A collider on a parent is only shifted while the parent merely moves and the collider's own object sits still on it.
TEST_F(Queries, AColliderCarriedByAParentIsFoundWhereItIsNow) {
    const auto somewhere = [] { return Vec2{Random::range(-4.f, 4.f), Random::range(-4.f, 4.f)}; };
    std::vector<Collider*> crowd;
    for (int i = 0; i < 40; ++i) {
        Object& carrier = Object::create("Carrier");
        carrier.moveTo(somewhere());
        BoxCollider& hitBox = box("HitBox", {}, {0.5f, 0.2f});
        hitBox.object().setParent(&carrier);
        hitBox.object().setLocalPosition({0.3f, 0, 0});
        crowd.push_back(&hitBox);
    }
    std::array<Collider*, 40> found{};
    for (int round = 0; round < 300; ++round) {
        steps(1); // Read seldom, the layer is looked through.
        Collider& moved = *Random::pick(crowd);
        Object& carrier = *moved.object().parent();
        // Three of the five cases turn the parent, move the child on it or stretch the parent,
        // which a plain shift cannot express. The other two merely move the parent.
        switch (round % 5) {
        case 0:
            carrier.setRotation(carrier.rotation() + 90);
            break;
        case 1:
            moved.object().setLocalPosition({Random::range(-1.f, 1.f), 0, 0});
            break;
        case 2:
            carrier.setLocalScale({Random::range(0.5f, 2.f), 1, 1});
            break;
        default:
            carrier.moveTo(somewhere());
        }
        const Bounds area = Bounds::around(somewhere(), {1, 1});
        std::vector<Collider*> expected = crowd;
        // Compares shapes, not bounds, because the carriers have been turned and the corners then
        // carry the rounding of that turn.
        std::erase_if(expected, [&](Collider* one) { return !overlap(Shape::box(area), pieceOf(*one)); });
        ASSERT_EQ(Physics::overlapArea(area), expected) << round;
        // The same collider now asks for itself, after the area query above has already run in
        // this step.
        expected = crowd;
        std::erase_if(expected,
                      [&](Collider* one) { return one == &moved || !overlap(pieceOf(*one), pieceOf(moved)); });
        const std::size_t count = moved.overlap({}, found);
        ASSERT_EQ(std::vector(found.begin(), found.begin() + static_cast<std::ptrdiff_t>(count)), expected) << round;
    }
}

TEST_F(Queries, ARayReportsTheNearestSurfaceThatItMayMeet) {
    BoxCollider& caster = box("Caster", {0.7f, 0});
    box("Ghost", {2, 0}).setIsTrigger(true);
    box("Wall", {9, 0});
    auto& ball = add<CircleCollider>("Ball", {5, -0.3f});

    const float endless = std::numeric_limits<float>::infinity();
    // The direction is 7 long, yet distance is in world units. The ray starts left of the caster,
    // which is passed in to be skipped, and goes through the trigger, which the filter leaves out.
    const Hit hit = Physics::raycast({}, {7, 0}, endless, {.includeTriggers = false}, &caster.object());
    EXPECT_EQ(hit.collider.get(), &ball);
    // The ball's centre is 0.3 below the ray and its radius 0.5, so the ray enters it 0.4 before
    // the centre, at 5 - 0.4 = 4.6. The normal there is {-0.4, 0.3} / 0.5.
    EXPECT_NEAR(hit.distance, 4.6f, 1e-3f);
    EXPECT_LT(distance(hit.point, Vec2{4.6f, 0}), 1e-3f);
    EXPECT_LT(distance(hit.normal, Vec2{-0.8f, 0.6f}), 1e-3f);
    // From x = 3 a length of 1.5 ends at 4.5, just short of the ball.
    EXPECT_FALSE(Physics::raycast({3, 0}, {1, 0}, 1.5f));
}

TEST_F(Queries, ABoxAgainstOrSlightlyInsideAWallSlidesAlongItAndLeaves) {
    box("Floor", {-0.5f, -0.5f});
    box("More floor", {0.5f, -0.5f});
    // The cast box starts with its underside exactly on the floor, then sunk by 0.005. Only the
    // move further down may be blocked; the one to the right also crosses the seam between the
    // floors at x = 0.
    for (const float depth : {0.f, 0.005f}) {
        const auto blocked = [&](Vec2 direction) {
            return static_cast<bool>(Physics::boxCast({-0.2f, 0.1f - depth}, {0.2f, 0.2f}, direction, 0.5f));
        };
        EXPECT_TRUE(blocked({0, -1})) << depth;
        EXPECT_FALSE(blocked({1, 0})) << depth;
        EXPECT_FALSE(blocked({0, 1})) << depth;
    }
    EXPECT_NEAR(Physics::boxCast({-0.5f, 1}, {0.2f, 0.2f}, {0, -1}, 5).distance, 0.9f, 1e-4f);
}

} // namespace
} // namespace korvanth
