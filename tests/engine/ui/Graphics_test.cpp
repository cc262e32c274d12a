// Images and texts: the one alpha and its cross-fades, fill amount, sprites by identity.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "UiKit.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using engine::Image;

namespace {

// The catalogue knows just these two sprite names, so a scene that names a third one cannot load.
constexpr const char* kGraphicsAssets = R"({ "sprites": { "hide": {}, "unhide": {} } })";

// The world most tests here start from. The catalogue has to be in place before the load, because
// a sprite name is checked while the scene loads. Blood is an opaque image and Label is a red
// text, and a test builds a new world for each case so that no alpha or time scale carries over.
struct ImageWorld : uikit::World {
    ImageWorld() {
        put("assets.json", kGraphicsAssets);
        load(R"({ "objects": [ { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
            { "name": "Blood", "components": [ { "type": "Image", "sprite": "hide" } ] },
            { "name": "Label", "components": [ { "type": "Text", "text": "start", "color": [1, 0, 0, 1] } ] } ] } ] })");
        blood = find("Blood");
    }
    // Kept from the load on, so a test can still reach the image after it has hidden the object.
    engine::Ref<engine::GameObject> blood;
    Image& image() { return *blood->get<Image>(); }
};

struct FadeCase {
    const char* what;
    bool ignoreTimeScale;
    float timeScale;
    // Scaled fades lose 0.5 s times the time scale: at half speed 0.25 s has passed for the fade,
    // which leaves 1 - 0.25 = 0.75. Real-time fades lose 0.5 whatever the scale is.
    float alphaAfterHalfSecond;  // fading 1 -> 0 over 1 s
};

const FadeCase kFades[] = {
    {"scaled, normal speed", false, 1.0f, 0.5f}, {"scaled, half speed", false, 0.5f, 0.75f},
    {"scaled, time stopped", false, 0.0f, 1.0f}, {"real time, time stopped", true, 0.0f, 0.5f},
    {"real time, half speed", true, 0.5f, 0.5f},
};

TEST(ImageFade, RunsOnScaledOrRealTime) {
    for (const auto& c : kFades) {
        SCOPED_TRACE(c.what);
        ImageWorld w;
        w.engine.setTimeScale(c.timeScale);
        w.image().crossFadeAlpha(0.0f, 1.0f, c.ignoreTimeScale);
        EXPECT_EQ(w.image().alpha(), 1.0f) << "nothing moves inside the call";
        w.runSeconds(0.5);
        // 0.02 of alpha is 0.02 s of this one-second fade: loose enough for time that moves in
        // frames, tight enough to tell 0.5, 0.75 and 1 apart.
        EXPECT_NEAR(w.image().alpha(), c.alphaAfterHalfSecond, 0.02f);
    }
}

TEST(ImageFade, EndsExactlyOnItsTarget) {
    ImageWorld w;
    w.image().crossFadeAlpha(0.25f, 0.8f, false);
    w.runSeconds(2.0);
    // Compared exactly: the finished fade must leave the target itself, not a sum of steps that
    // comes close to it.
    EXPECT_EQ(w.image().alpha(), 0.25f);
    EXPECT_FALSE(w.image().fading());
    // A new fade starts from where the alpha is now.
    w.image().crossFadeAlpha(1.0f, 1.0f, false);
    w.runSeconds(0.5);
    // Halfway from 0.25 to 1 is 0.25 + 0.75 * 0.5 = 0.625.
    EXPECT_NEAR(w.image().alpha(), 0.625f, 0.02f);
}

TEST(ImageFade, AColourFadeMovesTheColourAndTheAlphaOnlyWhenAsked) {
    for (const bool useAlpha : {true, false}) {
        SCOPED_TRACE(useAlpha ? "with the alpha" : "colour only");
        ImageWorld w;
        // With scaled time stopped, the colour can move only because the fade below asks for real
        // time.
        w.engine.setTimeScale(0.0f);
        w.image().setColor({0, 0.5f, 1, 0.2f});
        w.image().crossFadeColor({1, 1, 1, 1}, 2.0f, true, useAlpha);
        w.runSeconds(1.0);
        // One second of two is halfway: red goes 0 to 0.5, green 0.5 to 0.75, blue is at its
        // target already, and alpha goes 0.2 to 0.6 or stays where it was.
        EXPECT_NEAR(w.image().color().r, 0.5f, 0.02f);
        EXPECT_NEAR(w.image().color().g, 0.75f, 0.02f);
        EXPECT_NEAR(w.image().color().b, 1.0f, 1e-6f);
        EXPECT_NEAR(w.image().alpha(), useAlpha ? 0.6f : 0.2f, 0.02f);
        w.runSeconds(1.5);
        // A colour-only fade must leave the alpha at exactly 0.2, although the target colour
        // carries an alpha of 1.
        EXPECT_EQ(w.image().color(), (engine::Color{1, 1, 1, useAlpha ? 1.0f : 0.2f}));
        EXPECT_FALSE(w.image().fading());
    }
}

TEST(ImageFade, ADirectSetCancelsIt) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*set)(Image&);
        float expected;
    };
    const Case cases[] = {
        {"setAlpha", [](Image& i) { i.setAlpha(0.8f); }, 0.8f},
        {"setColor",
         [](Image& i) {
             i.setColor({0, 0, 0, 0.3f});
         },
         0.3f},
        {"a fade of no duration", [](Image& i) { i.crossFadeAlpha(0.6f, 0.0f, false); }, 0.6f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ImageWorld w;
        w.image().crossFadeAlpha(0.0f, 1.0f, false);
        w.runSeconds(0.25);
        c.set(w.image());
        EXPECT_FALSE(w.image().fading());
        // The cancelled fade had 0.75 s left. Running past that shows it does not come back and
        // pull the alpha to 0.
        w.runSeconds(1.0);
        EXPECT_EQ(w.image().alpha(), c.expected);
    }
}

TEST(ImageFade, OnAHiddenImageLandsAtOnceAndHidingStopsOne) {
    ImageWorld w;
    w.blood->setActive(false);
    // A fade asked of a hidden image is applied inside the call, so the alpha is read with no
    // frame run in between.
    w.image().crossFadeAlpha(0.0f, 1.0f, false);
    EXPECT_EQ(w.image().alpha(), 0.0f);

    w.blood->setActive(true);
    w.image().crossFadeAlpha(1.0f, 1.0f, true);
    w.runSeconds(0.5);
    w.blood->setActive(false);
    // About halfway from 0 to 1. Hiding must freeze the alpha here, and showing the image again
    // must not take the fade up where it stopped.
    const float stoppedAt = w.image().alpha();
    w.runSeconds(1.0);
    w.blood->setActive(true);
    w.runSeconds(1.0);
    EXPECT_EQ(w.image().alpha(), stoppedAt);
    // The bounds prove that the fade was cut in the middle; an alpha that had jumped to its target
    // or never moved would also pass the equality above.
    EXPECT_GT(stoppedAt, 0.3f);
    EXPECT_LT(stoppedAt, 0.7f);
}

TEST(ImageFade, RefusesNonNumbers) {
    ImageWorld w;
    w.image().crossFadeAlpha(std::numeric_limits<float>::quiet_NaN(), 1.0f, false);
    w.runFrames(2);
    EXPECT_EQ(w.image().alpha(), 1.0f);
    // The refusal is logged with the name of the call and the path of the object.
    EXPECT_TRUE(w.logged("crossFadeAlpha on 'Canvas/Blood'"));
}

TEST(Image, FillAmountIsClamped) {
    const std::pair<float, float> cases[] = {{-0.5f, 0.0f}, {0.3f, 0.3f}, {1.7f, 1.0f}, {1.0f, 1.0f}};
    ImageWorld w;
    for (auto [in, out] : cases) {
        w.image().setFillAmount(in);
        EXPECT_EQ(w.image().fillAmount(), out) << in;
    }
    // The last case left the amount at 1, and a NaN must not replace it.
    w.image().setFillAmount(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(w.image().fillAmount(), 1.0f);
}

TEST(Image, SpritesAreTheSameWhenTheyNameTheSameAsset) {
    ImageWorld w;
    EXPECT_EQ(w.image().sprite, engine::Sprite{"hide"});
    EXPECT_NE(w.image().sprite, engine::Sprite{"unhide"});
    w.image().sprite = engine::Sprite{"unhide"};
    EXPECT_EQ(w.image().sprite, engine::Sprite{"unhide"});
    // A sprite without a name tests as false, which is how code asks whether one is set.
    EXPECT_FALSE(engine::Sprite{});
}

TEST(Image, AnUnknownSpriteRefusesTheScene) {
    uikit::World w;
    w.put("assets.json", kGraphicsAssets);
    // The error has to lead to the mistake, so it carries the object's path, the field and the
    // name that was not found.
    const std::string err = w.tryLoad(R"({ "objects": [ { "name": "Canvas", "children": [
        { "name": "Pic", "components": [ { "type": "Image", "sprite": "nosuch" } ] } ] } ] })");
    EXPECT_NE(err.find("Canvas/Pic"), std::string::npos) << err;
    EXPECT_NE(err.find("sprite"), std::string::npos) << err;
    EXPECT_NE(err.find("nosuch"), std::string::npos) << err;
}

TEST(Text, HoldsItsTextAndColourAndFadesLikeAnImage) {
    ImageWorld w;
    auto label = w.find("Label")->get<engine::Text>();
    EXPECT_EQ(label->text(), "start");
    EXPECT_EQ(label->color(), (engine::Color{1, 0, 0, 1}));
    label->crossFadeAlpha(0.0f, 0.5f, true);
    w.runSeconds(1.0);
    EXPECT_EQ(label->alpha(), 0.0f);
    // Fading the alpha of the red label leaves its colour channels alone.
    EXPECT_EQ(label->color().r, 1.0f);
}

}  // namespace
