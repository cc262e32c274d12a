// What the player sees, in the trace: elements shown and hidden, text changes.
#include <gtest/gtest.h>

#include <functional>

#include "UiKit.h"
#include "engine/core/Api.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

// Runs small scenes frame by frame and checks the lines the trace gains for what is on screen.
// Small worlds load a scene and turn trace events into strings, which the tests compare with
// expected lists. Showing, hiding and pictures are found by comparing one frame with the last, so
// a test changes something, runs a frame and then reads; a text change is in the trace as soon as
// setText returns. Events pile up until the trace is cleared, so most expected lists hold the
// whole run so far.
constexpr const char* kScreenTraceScene = R"({ "objects": [
  { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
    { "name": "DayPictures", "children": [
        { "name": "day1", "active": false, "components": [ { "type": "Image" } ] },
        { "name": "day2", "components": [ { "type": "Image" } ] } ] },
    { "name": "Hints", "children": [
        { "name": "NeedKey", "components": [ { "type": "Text", "text": "" } ] } ] } ] },
  { "name": "World", "children": [ { "name": "Lamp" } ] } ] })";

struct TraceWorld : uikit::World {
    TraceWorld() { load(kScreenTraceScene); }
    // Rebuilt from the whole trace on every call, so a later call repeats the earlier lines. Image
    // events are left out here; screenOf below takes those and leaves out text.
    std::vector<std::string> screen() const {
        std::vector<std::string> out;
        // The detail is joined on only when there is one, so a plain show ends at its path, as in
        // "show Canvas/DayPictures/day1", with no trailing space.
        for (const auto& e : engine.trace().events())
            if (e.kind == "show" || e.kind == "hide" || e.kind == "text")
                out.push_back(e.kind + " " + e.name + (e.detail.empty() ? "" : " " + e.detail));
        return out;
    }
};

using Lines = std::vector<std::string>;

// Works on a bare uikit::World, for the tests that load scenes of their own.
Lines screenOf(const uikit::World& w) {
    Lines out;
    for (const auto& e : w.engine.trace().events())
        if (e.kind == "show" || e.kind == "hide" || e.kind == "image")
            out.push_back(e.kind + " " + e.name + (e.detail.empty() ? "" : " " + e.detail));
    return out;
}

TEST(ScreenTrace, TheLoadedPictureIsNotTraced) {
    TraceWorld w;
    w.runFrames(3);
    EXPECT_EQ(w.screen(), Lines{});
}

TEST(ScreenTrace, ShowAndHideNameTheHighestObjectThatChanged) {
    TraceWorld w;
    // No frame has run yet, and still the change is reported: the picture it is compared with
    // dates from the load, not from the first frame. any() is used to reach objects that are
    // inactive or under an inactive parent.
    w.any("day1")->setActive(true);
    w.runFrames(1);
    EXPECT_EQ(w.screen(), Lines{"show Canvas/DayPictures/day1"});
    // Both day1 and day2 are in view at this point, so one line here stands for three objects
    // leaving the screen.
    w.find("DayPictures")->setActive(false);
    w.runFrames(1);
    EXPECT_EQ(w.screen().back(), "hide Canvas/DayPictures") << "its children go with it, unnamed";
    EXPECT_EQ(w.screen().size(), 2u);
    w.any("day2")->setActive(false);  // under a hidden parent: nothing changes on screen
    w.runFrames(1);
    w.any("DayPictures")->setActive(true);
    w.runFrames(1);
    // The parent's return is again one line, though day1 comes back with it. day2, switched off
    // meanwhile, leaves no line at all. The outer parentheses keep the macro from splitting the
    // list at its commas.
    EXPECT_EQ(w.screen(),
              (Lines{"show Canvas/DayPictures/day1", "hide Canvas/DayPictures", "show Canvas/DayPictures"}));
    const auto shows = w.engine.trace().of("show");
    // The first show was seen in the first frame, so its time is one 60 Hz step, about 0.0167 s,
    // and not zero.
    EXPECT_NEAR(shows.front().t, 1.0 / 60.0, 1e-6) << "on the run's clock";
}

TEST(ScreenTrace, AFlickerWithinOneFrameIsNotSeen) {
    TraceWorld w;
    // Both calls fall before the next frame, so the frame's comparison finds day2 as it was.
    w.find("day2")->setActive(false);
    w.any("day2")->setActive(true);
    w.runFrames(2);
    EXPECT_EQ(w.screen(), Lines{});
}

TEST(ScreenTrace, CopiesAndDestroysUnderACanvasAreTraced) {
    TraceWorld w;
    // The copy takes the name of its source with "(Clone)" added, and its line carries that name
    // under the new parent.
    engine::instantiate(w.find("day2"), w.find("DayPictures")->transform());
    w.runFrames(1);
    EXPECT_EQ(w.screen(), Lines{"show Canvas/DayPictures/day2(Clone)"});
    engine::destroy(w.find("DayPictures"));
    // Destruction waits for the frame's end, so the first frame may still find the tree in place;
    // the second is there for the hide to be said.
    w.runFrames(2);
    EXPECT_EQ(w.screen().back(), "hide Canvas/DayPictures");
    EXPECT_EQ(w.screen().size(), 2u) << "one line for the whole tree";
}

// Nothing but the hierarchy changes: a shown object moved in under a canvas comes into view there,
// and one given an image then says what it pictures.
TEST(ScreenTrace, AnObjectMovedUnderACanvasOrGivenAnImageIsSeen) {
    TraceWorld w;
    w.runFrames(2);
    // Lamp has no components, so being active under a canvas is enough to count as shown. It was
    // active in the world before, and only the move brings it into the trace.
    w.find("Lamp")->transform().setParent(&w.find("Hints")->transform(), false);
    w.runFrames(1);
    EXPECT_EQ(w.screen(), Lines{"show Canvas/Hints/Lamp"});
    auto image = w.find("Lamp")->add<engine::Image>();
    // The sprite is set before the next frame runs, so the image's first line already names it.
    image->sprite = engine::Sprite{"lamp"};
    w.runFrames(1);
    const auto pictures = w.engine.trace().of("image");
    // ASSERT rather than EXPECT: the next line indexes the list, which must not be empty.
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].name + " " + pictures[0].detail, "Canvas/Hints/Lamp lamp");
}

TEST(ScreenTrace, ObjectsOutsideACanvasAreNotTraced) {
    TraceWorld w;
    w.find("Lamp")->setActive(false);
    w.runFrames(1);
    EXPECT_EQ(w.screen(), Lines{});
}

TEST(ScreenTrace, ASceneLoadStartsAFreshPicture) {
    TraceWorld w;
    // No frame runs between this and the load, so the hide is still unsaid when the scene is
    // replaced, and it must not turn up afterwards.
    w.find("day2")->setActive(false);
    w.load(kScreenTraceScene, "Again");
    w.runFrames(2);
    EXPECT_EQ(w.screen(), Lines{}) << "the old scene's objects vanish untraced";
}

TEST(ScreenTrace, TextChangesAreTracedOnce) {
    TraceWorld w;
    auto text = w.find("NeedKey")->get<engine::Text>();
    text->setText("You need a key");
    // The same words again add no line; three calls give two events.
    text->setText("You need a key");
    text->setText("Say \"hi\"");
    // No frame has run: text is traced by the call itself. Quotes inside the words are escaped in
    // the trace, so Say "hi" is written with a backslash before each inner quote.
    EXPECT_EQ(w.screen(), (Lines{"text Canvas/Hints/NeedKey \"You need a key\"",
                                 "text Canvas/Hints/NeedKey \"Say \\\"hi\\\"\""}));
    // The escaping belongs to the trace line alone; the element keeps its words as given.
    EXPECT_EQ(text->text(), "Say \"hi\"");
}

// Changes in one frame are said canvas by canvas in drawing order, as that order stands then: a
// sorting order is a plain field, and a picture changes with no change to the hierarchy.
TEST(ScreenTrace, ChangesAreSaidInTheCanvasesDrawingOrderAsItStands) {
    uikit::World w;
    w.load(R"({ "objects": [
  { "name": "Back", "components": [ { "type": "Canvas", "sortingOrder": 0 } ], "children": [
    { "name": "a", "components": [ { "type": "Image" } ] } ] },
  { "name": "Front", "components": [ { "type": "Canvas", "sortingOrder": 1 } ], "children": [
    { "name": "b", "components": [ { "type": "Image" } ] } ] } ] })");
    // Writes the field directly, with no call that could announce the change, so the order has to
    // be read afresh when the lines are said.
    auto order = [&](const char* canvas, int to) {
        w.find(canvas)->get<engine::Canvas>()->sortingOrder = to;
    };
    // Gives both images the same new sprite, so each canvas has one line to say in the same frame
    // and the order of the two lines shows the drawing order.
    auto picture = [&](const char* sprite) {
        for (const char* name : {"a", "b"})
            w.any(name)->get<engine::Image>()->sprite = engine::Sprite{sprite};
    };
    // The rows share one world and each starts from the sorting orders the last one left, so they
    // can't be moved or run alone.
    const struct {
        const char* what;
        std::function<void()> change;
        Lines said;
    } rows[] = {
        {"as they load", [&] { picture("one"); }, {"image Back/a one", "image Front/b one"}},
        {"the back one brought forward",
         [&] {
             // Back at 2 now lies over Front at 1, so Front speaks first.
             order("Back", 2);
             picture("two");
         },
         {"image Front/b two", "image Back/a two"}},
        {"the front one put over it again",
         [&] {
             // Front at 3 passes Back at 2, and the lines swap again.
             order("Front", 3);
             picture("three");
         },
         {"image Back/a three", "image Front/b three"}},
        {"the back one brought forward again",
         [&] {
             order("Back", 5);
             picture("four");
         },
         {"image Front/b four", "image Back/a four"}},
        {"the front one hung under it, part of its picture now",
         [&] {
             w.find("Front")->transform().setParent(&w.find("Back")->transform());
             picture("five");
         },
         {"image Back/a five", "image Front/b five"}},
        {"and taken out again",
         [&] {
             // Front is a root again with its own order of 3, below Back's 5, so it goes back to
             // speaking first.
             w.find("Back/Front")->transform().setParent(nullptr);
             picture("six");
         },
         {"image Front/b six", "image Back/a six"}},
        {"a canvas added under both",
         [&] {
             // At -1 the new canvas is drawn before Front at 3 and Back at 5, and the three lines
             // follow that order although Top was made last and a was hidden before b.
             w.engine.createObject("Top")->add<engine::Canvas>()->sortingOrder = -1;
             w.any("a")->setActive(false);
             w.any("b")->setActive(false);
         },
         {"show Top", "hide Front/b", "hide Back/a"}},
    };
    // Counts the lines already checked, as the trace is not cleared here. The first row leaves it
    // at 2, so the second compares from the third line on.
    size_t before = 0;
    for (const auto& r : rows) {
        r.change();
        w.runFrames(1);
        // Kept in a variable because begin and end must come from the same vector, and screenOf
        // returns a new one each time.
        const Lines all = screenOf(w);
        EXPECT_EQ(Lines(all.begin() + static_cast<long>(before), all.end()), r.said) << r.what;
        before = all.size();
    }
}

}  // namespace

namespace {

// Digit is active itself but out of view through its parent Note, while Icon is in view from the
// start. Neither has a sprite yet.
constexpr const char* kPictures = R"({ "objects": [
  { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
    { "name": "Note", "active": false, "children": [
        { "name": "Digit", "components": [ { "type": "Image" } ] } ] },
    { "name": "Icon", "components": [ { "type": "Image" } ] } ] } ] })";

struct PictureWorld : uikit::World {
    PictureWorld() { load(kPictures); }
    std::vector<std::string> pictures() const {
        std::vector<std::string> out;
        for (const auto& e : engine.trace().of("image")) out.push_back(e.name + " " + e.detail);
        return out;
    }
    // The name must belong to an object with an Image, since the result is dereferenced as it is.
    // It works for hidden objects too, which the tests rely on for Digit.
    engine::Image& image(const char* name) { return *any(name)->get<engine::Image>(); }
};

// What a shown image pictures is said as it comes into view and whenever it changes there; a
// hidden or switched-off image says nothing.
TEST(ScreenTrace, AShownImageSaysWhatItPictures) {
    PictureWorld w;
    w.image("Digit").sprite = engine::Sprite{"digit3"};
    w.runFrames(2);
    EXPECT_EQ(w.pictures(), Lines{}) << "hidden under its note";
    w.any("Note")->setActive(true);
    w.runFrames(1);
    EXPECT_EQ(w.pictures(), Lines{"Canvas/Note/Digit digit3"});
    w.image("Digit").sprite = engine::Sprite{"digit5"};
    // Two frames, but one new line: an unchanged sprite is not said again in the second.
    w.runFrames(2);
    EXPECT_EQ(w.pictures(), (Lines{"Canvas/Note/Digit digit3", "Canvas/Note/Digit digit5"}));

    w.image("Icon").setEnabled(false);
    w.image("Icon").sprite = engine::Sprite{"icon"};
    w.runFrames(1);
    EXPECT_EQ(w.pictures().size(), 2u) << "a switched-off image pictures nothing";
    // The sprite was set while the image was off, so switching it on is what brings the line.
    w.image("Icon").setEnabled(true);
    w.runFrames(1);
    EXPECT_EQ(w.pictures().back(), "Canvas/Icon icon");
    // Hidden and shown again, the note comes back into view with its picture.
    w.any("Note")->setActive(false);
    // This frame is needed between hiding and showing; without it the two would cancel out as a
    // flicker and the picture would not be said again.
    w.runFrames(1);
    w.any("Note")->setActive(true);
    w.runFrames(1);
    EXPECT_EQ(w.pictures().back(), "Canvas/Note/Digit digit5");
    // Four in all: digit3, digit5, icon, and digit5 once more on the note's return.
    EXPECT_EQ(w.pictures().size(), 4u);
}

}  // namespace

namespace {

constexpr const char* kWordsScene = R"({ "objects": [
  { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
    { "name": "NeedKey", "active": false, "components": [ { "type": "Text", "text": "You need a key" } ] },
    { "name": "Blank", "active": false, "components": [ { "type": "Image" } ] },
    { "name": "Panel", "active": false, "children": [
        { "name": "Title", "components": [ { "type": "Text", "text": "Options" } ] },
        { "name": "Off", "active": false, "components": [ { "type": "Text", "text": "not shown" } ] },
        { "name": "Muted", "components": [ { "type": "Text", "text": "switched off", "enabled": false } ] },
        { "name": "Empty", "components": [ { "type": "Text", "text": "" } ] },
        { "name": "Row", "children": [
            { "name": "Value", "components": [ { "type": "Text", "text": "3" } ] } ] } ] } ] } ] })";

struct WordsWorld : uikit::World {
    WordsWorld() { load(kWordsScene); }
    // Reads the newest event of whatever kind, so something must have been traced before it is
    // called. A test using it also checks that nothing else was traced afterwards.
    std::string last() const {
        const auto& e = engine.trace().events().back();
        return e.kind + " " + e.name + (e.detail.empty() ? "" : " " + e.detail);
    }
    // Runs the one frame in which the change is noticed, then gives its last line.
    std::string show(const char* name) {
        any(name)->setActive(true);
        runFrames(1);
        return last();
    }
};

// A shown element says the words a player reads on it: its own text and those shown under it.
TEST(ScreenTrace, AShownElementSaysTheWordsItBringsIntoView) {
    WordsWorld w;
    EXPECT_EQ(w.show("NeedKey"), "show Canvas/NeedKey \"You need a key\"");
    EXPECT_EQ(w.show("Blank"), "show Canvas/Blank") << "no text, no words";
    // Value lies two levels below Panel and is still read, after Title, in the order of the
    // hierarchy. Each text is quoted by itself.
    EXPECT_EQ(w.show("Panel"), "show Canvas/Panel \"Options\" \"3\"")
        << "a hidden child, a switched-off text and an empty one say nothing";

    // Changed while shown: a text line, as ever; changed while hidden: the new words when shown.
    w.any("Value")->get<engine::Text>()->setText("4");
    // Read with no frame in between, as setText traces at once.
    EXPECT_EQ(w.last(), "text Canvas/Panel/Row/Value \"4\"");
    w.any("Panel")->setActive(false);
    w.runFrames(1);
    EXPECT_EQ(w.last(), "hide Canvas/Panel");
    w.any("Value")->get<engine::Text>()->setText("5");
    EXPECT_EQ(w.show("Panel"), "show Canvas/Panel \"Options\" \"5\"");
    EXPECT_EQ(w.show("Off"), "show Canvas/Panel/Off \"not shown\"");
}

}  // namespace

// A canvas's tree is walked again only when something in it, or above it, changed: each row changes
// one thing about two canvases (one hung under a holder) and a world beside them, and what it
// should say; the row's frame after it says nothing more.
TEST(ScreenTrace, EveryChangeUnderACanvasIsSeenWhateverElseStands) {
    uikit::World w;
    w.load(R"({ "objects": [
  { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [ { "name": "Hint" } ] },
  { "name": "Holder", "children": [
      { "name": "Menu", "components": [ { "type": "Canvas" } ], "children": [ { "name": "Play" } ] } ] },
  { "name": "World", "children": [ { "name": "Lamp" } ] } ] })");
    w.runFrames(2);
    // Outlives the rows because one row makes the object and the next four move, change and
    // destroy it; the lambdas capture it by reference.
    engine::Ref<engine::GameObject> made;
    const struct {
        const char* what;
        std::function<void()> change;
        Lines said;
    } rows[] = {
        {"the world changed", [&] { w.engine.createObject("Rock", &w.find("World")->transform()); }, {}},
        {"a child added",
         [&] { made = w.engine.createObject("Note", &w.find("Menu")->transform()); },
         {"show Holder/Menu/Note"}},
        {"it taken out into the world",
         [&] { made->transform().setParent(&w.find("World")->transform()); },
         {"hide Holder/Menu/Note"}},
        {"and back under the other canvas",
         [&] { made->transform().setParent(&w.find("Hint")->transform()); },
         {"show Canvas/Hint/Note"}},
        {"given an image",
         [&] { made->add<engine::Image>()->sprite = engine::Sprite{"note"}; },
         {"image Canvas/Hint/Note note"}},
        {"destroyed", [&] { engine::destroy(made); }, {"hide Canvas/Hint/Note"}},
        {"a bare object copied in from the world",
         [&] { engine::instantiate(w.find("Lamp"), w.find("Hint")->transform()); },
         {"show Canvas/Hint/Lamp(Clone)"}},
        {"the canvas's holder switched off",
         [&] { w.find("Holder")->setActive(false); },
         {"hide Holder/Menu"}},
        {"and on", [&] { w.any("Holder")->setActive(true); }, {"show Holder/Menu"}},
        {"a child switched off while the world changes",
         [&] {
             // Changes on both sides in one frame: Play must be reported though the world changed
             // too, and Lamp, outside the canvases, must not.
             w.find("Play")->setActive(false);
             w.find("Lamp")->setActive(false);
         },
         {"hide Holder/Menu/Play"}},
        {"a child made and destroyed (at the frame's end) beside the world's lamp back on",
         [&] {
             // The object lives until the frame's end, so the first frame still sees it and says
             // show; the second finds it gone and says hide.
             engine::destroy(w.engine.createObject("Flash", &w.find("Hint")->transform()));
             w.any("Lamp")->setActive(true);
         },
         {"show Canvas/Hint/Flash", "hide Canvas/Hint/Flash"}},
    };
    for (const auto& r : rows) {
        // Cleared before the change, so the row is compared with its own lines only, with no count
        // to keep. Two frames run because a destroyed object's hide may need the second.
        w.engine.trace().clear();
        r.change();
        w.runFrames(2);
        EXPECT_EQ(screenOf(w), r.said) << r.what;
    }
}
