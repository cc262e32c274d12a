// Watched transforms: what a mirror of the scene is told has moved, and the casts that fetch
// components by type.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CoreTypes.h"

using engine::Transform;
using engine::Vec3;

namespace {

struct Watching : ::testing::Test {
    engine::Engine e;
    engine::Ref<engine::GameObject> root = e.createObject("Root");
    engine::Ref<engine::GameObject> mid = e.createObject("Mid", &root->transform());
    engine::Ref<engine::GameObject> leaf = e.createObject("Leaf", &mid->transform());
    engine::Ref<engine::GameObject> aside = e.createObject("Aside");

    // The names of the moved transforms, in the order of their first write, and of the watched
    // ones at or below each.
    std::string moved() {
        std::vector<Transform*> list;
        e.takeMovedTransforms(list);
        std::string out;
        for (Transform* t : list) {
            out += (out.empty() ? "" : " ") + t->gameObject().name + "[";
            std::string below;
            t->forEachWatched(
                [&](const Transform& w) { below += (below.empty() ? "" : ",") + w.gameObject().name; });
            out += below + "]";
        }
        return out;
    }
};

TEST_F(Watching, AWriteAtOrAboveAWatchedTransformIsListedOnceUntilTaken) {
    moved();
    leaf->transform().watch(true);
    aside->transform().setPosition({1, 0, 0});  // nothing watched there
    EXPECT_EQ(moved(), "");
    leaf->transform().setPosition({1, 0, 0});
    leaf->transform().setPosition({2, 0, 0});
    root->transform().setPosition({0, 1, 0});
    mid->transform().setLocalScale({2, 2, 2});
    EXPECT_EQ(moved(), "Leaf[Leaf] Root[Leaf] Mid[Leaf]");
    EXPECT_EQ(moved(), "");
    // Taken, it is listed again at the next write.
    leaf->transform().setLocalRotation(engine::math::euler({0, 90, 0}));
    EXPECT_EQ(moved(), "Leaf[Leaf]");
}

TEST_F(Watching, WatchesAreCountedAndFollowTheTransformToANewParent) {
    moved();
    leaf->transform().watch(true);
    leaf->transform().watch(true);
    leaf->transform().watch(false);
    EXPECT_TRUE(leaf->transform().watched());
    mid->transform().watch(true);
    root->transform().setPosition({0, 1, 0});
    EXPECT_EQ(moved(), "Root[Mid,Leaf]");

    // Moved under Aside, Leaf leaves Root's count and joins Aside's.
    leaf->transform().setParent(&aside->transform());
    moved();
    root->transform().setPosition({0, 2, 0});
    aside->transform().setPosition({0, 3, 0});
    EXPECT_EQ(moved(), "Root[Mid] Aside[Leaf]");

    leaf->transform().watch(false);
    leaf->transform().watch(false);  // one too many does nothing
    EXPECT_FALSE(leaf->transform().watched());
    aside->transform().setPosition({0, 4, 0});
    leaf->transform().setPosition({0, 4, 0});
    EXPECT_EQ(moved(), "");
    // A later watch counts from nothing, not from below it.
    leaf->transform().watch(true);
    aside->transform().setPosition({0, 5, 0});
    EXPECT_EQ(moved(), "Aside[Leaf]");
}

TEST_F(Watching, ADestroyedTransformLeavesTheList) {
    moved();
    leaf->transform().watch(true);
    aside->transform().watch(true);
    leaf->transform().setPosition({1, 0, 0});
    aside->transform().setPosition({1, 0, 0});
    leaf->transform().watch(false);  // as a watcher lets go when its component leaves
    e.destroy(*mid);
    e.runFrames(1);
    EXPECT_FALSE(mid.get());
    EXPECT_EQ(moved(), "Aside[Aside]");
}

TEST(MovedTransforms, EachEngineHasItsOwnList) {
    engine::Engine a, b;
    auto inA = a.createObject("InA");
    auto inB = b.createObject("InB");
    inA->transform().watch(true);
    inB->transform().watch(true);
    inB->transform().setPosition({1, 0, 0});
    std::vector<Transform*> list;
    a.takeMovedTransforms(list);
    EXPECT_TRUE(list.empty());
    b.takeMovedTransforms(list);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0], &inB->transform());
}

// Fetching by type answers as a cast does, for the class itself, its bases and unrelated
// classes, however often and in whatever order it is asked.
struct Base : engine::Behaviour {};
struct Derived : Base {};
struct Other : engine::Behaviour {};
struct Plain : engine::Component {};

TEST(ComponentKinds, FetchByTypeFindsTheClassAndItsBases) {
    engine::Engine e;
    auto o = e.createObject("O");
    auto plain = o->add<Plain>();
    auto derived = o->add<Derived>();
    auto base = o->add<Base>();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(o->get<Derived>().get(), derived.get());
        EXPECT_EQ(o->get<Base>().get(), derived.get());  // the first that is one
        EXPECT_EQ(o->get<engine::Behaviour>().get(), derived.get());
        EXPECT_EQ(o->get<engine::Component>().get(), plain.get());
        EXPECT_FALSE(o->get<Other>());
        EXPECT_EQ(o->getAll<Base>().size(), 2u);
        EXPECT_EQ(plain->as<engine::Behaviour>(), nullptr);
        const engine::Component& c = *base;
        EXPECT_EQ(c.as<Derived>(), nullptr);
        EXPECT_EQ(c.as<Base>(), base.get());
    }
    // A second object of the same classes is answered from what the first taught.
    auto p = e.createObject("P");
    auto other = p->add<Other>();
    auto d2 = p->add<Derived>();
    EXPECT_EQ(p->get<Base>().get(), d2.get());
    EXPECT_EQ(p->get<Other>().get(), other.get());
}

}  // namespace
