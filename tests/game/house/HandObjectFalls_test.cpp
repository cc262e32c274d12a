// An item dropped from the hand: a copy of its template falls and its noise maker decides by what
// it lands on whether it sounds, calls the old woman, goes silent or is put back.
#include <gtest/gtest.h>

#include "NoiseScene.h"
#include "game/house/HandObjectFalls.h"

using noise_test::Json;
using noise_test::vec;

namespace {

// Pads side by side, 4 m apart, each tagged (or named) as the landing it stands for.
struct Pad {
    const char* name;
    const char* tag;
    // Set for the water alone: the item falls through it instead of coming to rest.
    bool isTrigger = false;
};
// The index gives the place: pad i stands at x = 4 * i, so "Rug" is at 8 and "Moat" at 20. "Floor"
// must stay first, because both reset points are placed around x = 0 and rely on it being below
// them.
const Pad kPads[] = {
    {"Floor", "floor"},      {"Lift", "mathiss"},  {"Rug", "matta"}, {"Water", "Untagged", true},
    {"Below", "resetfloor"}, {"Moat", "vallgrav"}, {"Roof", "tak"},  {"Quiet", "soundNoHexina"},
    {"Attic", "golv"},
};

// An unknown name fails the test without stopping it. The 0 returned then is the plain floor's
// place, so later failures in that test may mislead.
float padX(const std::string& name) {
    for (size_t i = 0; i < std::size(kPads); ++i)
        if (name == kPads[i].name) return 4.0f * static_cast<float>(i);
    ADD_FAILURE() << "no pad " << name;
    return 0;
}

// The item has two boxes: a solid one on the key and a trigger on its child, where the noise maker
// sits. The trigger reaches 0.1 below its centre and the solid box 0.025, so it overlaps a pad
// while the key rests on it.
std::string keyTemplate(bool noicePlayed) {
    Json maker = {{"type", "HandObjectFalls"},
                  {"spawnObject", "$HexinaGranpaHearObj"},
                  {"ObjectLjud", "thud"},
                  {"waterSplash", "splash"},
                  {"noicePlayed", noicePlayed}};
    Json trigger = {{"name", "NoiseTrigger"}};
    trigger["components"] = Json::array();
    trigger["components"].push_back(
        Json::object({{"type", "BoxCollider"}, {"isTrigger", true}, {"size", vec(0.4f, 0.2f, 0.3f)}}));
    trigger["components"].push_back(Json::object({{"type", "AudioSource"}, {"playOnAwake", false}}));
    trigger["components"].push_back(maker);
    Json key = {{"name", "TestKey"}, {"tag", "shedkey"}};
    key["components"] = Json::array();
    key["components"].push_back(Json::object({{"type", "BoxCollider"}, {"size", vec(0.3f, 0.05f, 0.15f)}}));
    key["components"].push_back(Json::object({{"type", "Rigidbody"}, {"mass", 0.2}}));
    key["children"] = Json::array();
    key["children"].push_back(trigger);
    return key.dump();
}

struct DropWorld : fixture::World {
    // The templates are put in place before the load and before any copy is made. Each pad is 1
    // thick and centred at -0.5, so its top lies at height 0; being 3 wide at a spacing of 4,
    // neighbours leave a gap of 1 and a landing belongs to one pad.
    explicit DropWorld(bool noicePlayed = false) {
        put("assets.json", noise_test::kAssets);
        put("templates/HexinaGranpaHearObj.json",
            R"({ "name": "HexinaGranpaHearObj", "tag": "noiseobject" })");
        put("templates/TestKey.json", keyTemplate(noicePlayed));
        Json objects = Json::array();
        for (size_t i = 0; i < std::size(kPads); ++i) {
            Json box = Json::object({{"type", "BoxCollider"}, {"size", vec(3, 1, 3)}});
            if (kPads[i].isTrigger) box["isTrigger"] = true;
            Json pad = {{"name", kPads[i].name},
                        {"tag", kPads[i].tag},
                        {"static", true},
                        {"position", vec(4.0f * static_cast<float>(i), -0.5f, 0)}};
            pad["components"] = Json::array({box});
            objects.push_back(pad);
        }
        // The reset points stand over the plain floor, off to either side.
        objects.push_back({{"name", "ObjectResetPoint"}, {"position", vec(0.8f, 1, 1)}});
        // Both points are within 1.5 of the first pad's centre in x and z and 1 above its top, so
        // an item put back there lands on "Floor".
        objects.push_back({{"name", "ObjectSpawnpointVallgrav"}, {"position", vec(-0.8f, 1, -1)}});
        Json hexina = {{"name", "HexinaParent"}};
        hexina["children"] = Json::array({Json::object(
            {{"name", "Hexina"},
             {"components", Json::array({Json::object({{"type", "EnemyAIHexina"}, {"enabled", false}})})}})});
        objects.push_back(hexina);
        load(Json{{"objects", objects}}.dump());
        // A plain pointer into this world's component, so it must not be used once the world is
        // gone. Her component is disabled, and prefill runs on it before any drop.
        her = engine.find("HexinaParent/Hexina")->get<EnemyAIHexina>().get();
        noise_test::RoomWorld::prefill(*her);
    }
    // What the hand's drop does: a fresh copy of the item's template at the drop point.
    engine::Ref<engine::GameObject> drop(const std::string& over, float height = 1.0f) {
        auto copy = engine.instantiate(*engine.templateObject("TestKey"), engine::Vec3(padX(over), height, 0),
                                       engine::Quat(1, 0, 0, 0));
        // Remembers the latest copy, which maker() and dropAgainOver() then act on. Earlier copies
        // stay in the world.
        key = copy;
        return copy;
    }
    // Lifts the same item again, so what its noise maker has learnt, such as noSound, is kept. The
    // velocity is cleared because the item may still be falling, as it does through the water.
    void dropAgainOver(const std::string& over) {
        key->transform().setPosition(engine::Vec3(padX(over), 1.0f, 0));
        key->get<engine::Rigidbody>()->velocity = engine::Vec3(0.0f);
    }
    HandObjectFalls& maker() { return *key->getInChildren<HandObjectFalls>(); }
    // Counts from the start of the world, over all drops and copies, so a later check includes the
    // earlier landings.
    int sounds(const std::string& clip) const {
        return static_cast<int>(engine.trace().of("sound", clip).size());
    }
    int markers() const {
        int n = 0;
        // A destroyed object may still be in the list, so it has to be left out of the count.
        for (const auto& o : engine.objects())
            if (o->name == "HexinaGranpaHearObj(Clone)" && !o->destroyed()) ++n;
        return n;
    }
    EnemyAIHexina* her = nullptr;
    engine::Ref<engine::GameObject> key;
};

TEST(HandObjectFalls, ADroppedKeyOnTheFloorCallsHerAndLeavesOneSharedMarker) {
    for (const char* pad : {"Floor", "Lift"}) {
        DropWorld w;
        // Markers of earlier noises, whoever placed them, go in the sweep.
        for (int i = 0; i < 2; ++i) w.engine.createObject("HexinaGranpaHearObj(Clone)")->tag = "noiseobject";
        w.drop(pad);
        w.runSeconds(1.0);
        EXPECT_TRUE(noise_test::sameWrites(noise_test::writesSeen(*w.her), game::kFullAlert)) << pad;
        // Two old markers and a new one would make three. Just one left, close to the pad's x,
        // shows that the old ones were swept and the new one was placed at the landing.
        EXPECT_EQ(w.markers(), 1) << pad;
        EXPECT_EQ(w.sounds("thud"), 1) << pad;
        auto marker = w.engine.find("HexinaGranpaHearObj(Clone)");
        ASSERT_TRUE(marker);
        EXPECT_NEAR(marker->transform().position().x, padX(pad), 0.3f);
        // The hand's drop leaves the hunter looked up again at the landing.
        EXPECT_EQ(w.maker().hexina, w.engine.find("HexinaParent"));
    }
}

TEST(HandObjectFalls, ARugOrWaterSilenceTheItemOnFloorsForGood) {
    for (const char* first : {"Rug", "Water"}) {
        DropWorld w;
        w.drop(first);
        w.runSeconds(1.0);
        EXPECT_TRUE(w.maker().noSound) << first;
        // The rug and the water both set noSound, but the splash belongs to the water.
        EXPECT_EQ(w.sounds("splash"), std::string(first) == "Water" ? 1 : 0) << first;
        EXPECT_EQ(w.sounds("thud"), 0) << first;
        // Two landings, because the silence must not be used up by the first one.
        for (int landing = 0; landing < 2; ++landing) {
            w.dropAgainOver("Floor");
            w.runSeconds(1.0);
        }
        EXPECT_FALSE(w.her->hexinaHearObject) << first;
        EXPECT_EQ(w.markers(), 0) << first;
        EXPECT_EQ(w.sounds("thud"), 0) << first;
        // A roof still thuds.
        w.dropAgainOver("Roof");
        w.runSeconds(1.0);
        // The count was still 0 after the floor landings, so this one thud is the roof's, made
        // although noSound is set.
        EXPECT_EQ(w.sounds("thud"), 1) << first;
    }
}

TEST(HandObjectFalls, WaterSplashesOnEveryEntry) {
    DropWorld w;
    w.drop("Water");
    w.runSeconds(0.8);
    // The same copy enters again. The first entry has already set noSound, and that must not
    // silence the splash.
    w.dropAgainOver("Water");
    w.runSeconds(0.8);
    EXPECT_EQ(w.sounds("splash"), 2);
}

TEST(HandObjectFalls, BelowTheMapAndInTheMoatTheItemIsPutBackThenLandsAsUsual) {
    struct Case {
        const char* pad;
        const char* point;
    };
    for (const Case c : {Case{"Below", "ObjectResetPoint"}, Case{"Moat", "ObjectSpawnpointVallgrav"}}) {
        DropWorld w;
        w.drop(c.pad);
        auto point = w.engine.find(c.point)->transform().position();
        bool movedThere = false;
        // Up to 60 frames of 0.02 s, 1.2 s in all, checked one by one because the item falls on as
        // soon as it is put back. For the same reason height isn't compared. The pads are at x =
        // 16 and 20, so it can't come near the point by falling.
        for (int i = 0; i < 60 && !movedThere; ++i) {
            w.runFrames(1, 0.02f);
            const auto at = w.key->transform().position();
            movedThere = std::abs(at.x - point.x) < 0.05f && std::abs(at.z - point.z) < 0.05f;
        }
        EXPECT_TRUE(movedThere) << c.pad;
        // Being put back is not a landing: she may hear the item only after it has dropped from
        // the point to the floor.
        EXPECT_FALSE(w.her->hexinaHearObject) << c.pad;
        // From the reset point it falls onto the plain floor: a normal landing.
        w.runSeconds(1.0);
        EXPECT_TRUE(w.her->hexinaHearObject) << c.pad;
        EXPECT_EQ(w.markers(), 1) << c.pad;
    }
}

TEST(HandObjectFalls, SoundingOnlySurfacesAndANoNoiseTemplateNeverCallHer) {
    struct Case {
        const char* pad;
        bool noicePlayed;
        int thuds;
    };
    const Case cases[] = {
        {"Roof", false, 1},
        {"Quiet", false, 1},
        {"Attic", false, 0},  // another member's floor: nothing
        {"Floor", true, 1},   // sounds, calls nobody
    };
    for (const auto& c : cases) {
        // The flag goes into the item's template, so the maker carries it from the start. With it,
        // the plain floor still thuds but leaves no marker and changes nothing on her.
        DropWorld w(c.noicePlayed);
        w.drop(c.pad);
        w.runSeconds(1.0);
        EXPECT_EQ(w.sounds("thud"), c.thuds) << c.pad;
        EXPECT_TRUE(noise_test::sameWrites(noise_test::writesSeen(*w.her), noise_test::kNoWrites)) << c.pad;
        EXPECT_EQ(w.markers(), 0) << c.pad;
        // The silence on "Attic" must not come from noSound, which would also mute later floor
        // landings.
        EXPECT_FALSE(w.maker().noSound) << c.pad;
    }
}

TEST(HandObjectFalls, EveryDropIsAFreshCopyWithTheTemplatesValues) {
    DropWorld w;
    w.drop("Rug");
    w.runSeconds(1.0);
    ASSERT_TRUE(w.maker().noSound);
    // From here maker() means the second copy. The first lies on the rug with noSound set, so a
    // value shared between copies or written back to the template would silence this landing.
    w.drop("Floor");
    w.runSeconds(1.0);
    EXPECT_FALSE(w.maker().noSound);
    EXPECT_EQ(w.sounds("thud"), 1);
    EXPECT_TRUE(w.her->hexinaHearObject);
}

}  // namespace
