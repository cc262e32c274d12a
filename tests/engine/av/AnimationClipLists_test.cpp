// The clips an Animation plays are its `clip` and `clips` as they are when it is asked, however
// often it was asked before: a clip added, or a default clip replaced, at run time plays by name.
#include <gtest/gtest.h>

#include "engine/animation/Animation.h"
#include "support/Fixture.h"

using engine::Animation;
using engine::AnimationClip;

namespace {

TEST(AnimationClipLists, AClipAddedOrMadeTheDefaultAtRunTimePlaysByName) {
    fixture::World w;
    w.load(R"({ "objects": [ { "name": "Door", "components": [
        { "type": "Animation", "playAutomatically": false } ] } ] })");
    Animation& anim = *w.find("Door")->get<Animation>();
    const auto clipOf = [](const char* name) {
        return AnimationClip::parse(name, engine::Json::parse(R"({ "length": 1.0 })"));
    };
    EXPECT_FALSE(anim.isPlaying("open"));  // asked once with no clips at all
    anim.clips.push_back(clipOf("open"));
    anim.play("open");
    EXPECT_TRUE(anim.isPlaying("open"));
    anim.clips.push_back(clipOf("close"));
    anim.play("close");
    EXPECT_TRUE(anim.isPlaying("close"));
    EXPECT_FALSE(anim.isPlaying("open"));
    // The same number of clips, one of them another.
    anim.clips[0] = clipOf("shut");
    anim.play("shut");
    EXPECT_TRUE(anim.isPlaying("shut"));
    anim.clip = clipOf("wave");
    anim.play();
    EXPECT_TRUE(anim.isPlaying("wave"));
}

}  // namespace
