/*
 * Gives menu tests a complete options panel to press and read. Two JSON texts describe the assets
 * and the scene, and a fixture world writes the settings, registers the assets and loads the scene
 * in that order, so components find both when they start. A test turns a toggle over, and the
 * scene's onValueChanged entries name the component and operation that receive the change. The
 * outcome is read back from the stored settings, from the trace of setting writes, or from which
 * objects and sprite are showing. Controls are reached by their path in the hierarchy, so the
 * paths in the scene text and in the tests must agree.
 */
#pragma once
// An options panel as the menu wires it: the difficulty toggles with the hunter dropdown, the
// difficulty label, the ghost, intro, fog, two-locks and nightmare switches, the quality toggles and
// the quality applier, with the figures, music and picture they drive.
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "support/Fixture.h"

namespace menus_test {

// The scene below refers to these sounds and sprites by name, so a rename has to be made in both
// texts. The two music clips loop there, while the shot does not play by itself.
inline constexpr const char* kAssets = R"({
  "sounds": { "music": { "length": 60 }, "nightmare": { "length": 60 }, "shot": { "length": 1 } },
  "sprites": { "normal": {}, "dark": {} }
})";

// "@path" refers to an object and "@path#Type" to a component on it, so moving an object in the
// tree means changing each reference to it. The five difficulty toggles start off, while High
// starts on. Ghost and Intro give no isOn and take the toggle's default. Fog, Locks and Nightmare
// have no onValueChanged entry, unlike the others, so their link to the toggle is not made by this
// text. The dropdown's options are known by position: both is 0, her is 1 and him is 2.
inline constexpr const char* kScene = R"({ "objects": [
  { "name": "HexinaFigure" }, { "name": "GranpaFigure" }, { "name": "DuskmaidFigure" },
  { "name": "Music", "components": [ { "type": "AudioSource", "clip": "music", "loop": true } ] },
  { "name": "NightmareMusic", "active": false,
    "components": [ { "type": "AudioSource", "clip": "nightmare", "loop": true } ] },
  { "name": "ShotgunSound", "components": [ { "type": "AudioSource", "clip": "shot", "playOnAwake": false } ] },
  { "name": "QualityApplier", "components": [ { "type": "setGameQuality" } ] },
  { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
    { "name": "Picture", "components": [ { "type": "Image", "sprite": "normal" },
        { "type": "ChangeTextureNightmareMenu1", "Original": "normal", "Nightmare": "dark" } ] },
    { "name": "Difficulty", "components": [ { "type": "dropDownOptions",
        "easyDiffToggle": "@Canvas/Difficulty/Easy#Toggle", "normalDiffToggle": "@Canvas/Difficulty/Normal#Toggle",
        "hardDiffToggle": "@Canvas/Difficulty/Hard#Toggle", "extremeDiffToggle": "@Canvas/Difficulty/Extreme#Toggle",
        "practiceDiffToggle": "@Canvas/Difficulty/Practice#Toggle",
        "HexinaGrampsBothToggle": "@Canvas/ChooseEnemy/Hunters#Dropdown", "ChooseEnemy": "@Canvas/ChooseEnemy",
        "hexina": "@HexinaFigure", "granpa": "@GranpaFigure", "shotgunSound": "@ShotgunSound" } ],
      "children": [
        { "name": "Easy", "components": [ { "type": "Toggle", "isOn": false, "onValueChanged": [
            { "target": "@Canvas/Difficulty#dropDownOptions", "op": "SetEasyDiff" } ] } ] },
        { "name": "Normal", "components": [ { "type": "Toggle", "isOn": false, "onValueChanged": [
            { "target": "@Canvas/Difficulty#dropDownOptions", "op": "SetNormalDiff" } ] } ] },
        { "name": "Hard", "components": [ { "type": "Toggle", "isOn": false, "onValueChanged": [
            { "target": "@Canvas/Difficulty#dropDownOptions", "op": "SetHardDiff" } ] } ] },
        { "name": "Extreme", "components": [ { "type": "Toggle", "isOn": false, "onValueChanged": [
            { "target": "@Canvas/Difficulty#dropDownOptions", "op": "SetExtremeDiff" } ] } ] },
        { "name": "Practice", "components": [ { "type": "Toggle", "isOn": false, "onValueChanged": [
            { "target": "@Canvas/Difficulty#dropDownOptions", "op": "SetPracticeDiff" } ] } ] } ] },
    { "name": "Labels", "components": [ { "type": "DiffEasyTextCheck",
        "diffEasyText": "@Canvas/Labels/EasyLabel", "diffNormalText": "@Canvas/Labels/NormalLabel",
        "diffHardText": "@Canvas/Labels/HardLabel", "diffExtremeText": "@Canvas/Labels/ExtremeLabel",
        "diffPractiseText": "@Canvas/Labels/PracticeLabel" } ],
      "children": [ { "name": "EasyLabel" }, { "name": "NormalLabel" }, { "name": "HardLabel" },
                    { "name": "ExtremeLabel" }, { "name": "PracticeLabel" } ] },
    { "name": "ChooseEnemy", "components": [ { "type": "HexinaOrGranpa",
        "dropdownOptions": "@Canvas/ChooseEnemy/Hunters#Dropdown", "hexina": "@HexinaFigure",
        "granpa": "@GranpaFigure", "shotgunSound": "@ShotgunSound" } ],
      "children": [ { "name": "Hunters", "components": [ { "type": "Dropdown", "options": ["both", "her", "him"],
          "onValueChanged": [ { "target": "@Canvas/ChooseEnemy#HexinaOrGranpa",
                                "op": "PlayWithHexinaGrampsOrBothOptions" } ] } ] } ] },
    { "name": "Ghost", "components": [
        { "type": "Toggle", "onValueChanged": [ { "target": "@Canvas/Ghost#DuskmaidOnOff", "op": "ToggleValueChanged" } ] },
        { "type": "DuskmaidOnOff", "m_Toggle": "@Canvas/Ghost#Toggle", "duskmaidHolder": "@DuskmaidFigure" } ] },
    { "name": "Intro", "components": [
        { "type": "Toggle", "onValueChanged": [ { "target": "@Canvas/Intro#ShowIntroOrNot", "op": "ToggleValueChanged" } ] },
        { "type": "ShowIntroOrNot", "m_Toggle": "@Canvas/Intro#Toggle" } ] },
    { "name": "Fog", "components": [ { "type": "Toggle", "isOn": false }, { "type": "FogOnOff" } ] },
    { "name": "Locks", "components": [ { "type": "Toggle", "isOn": false }, { "type": "LocksOnOff" } ] },
    { "name": "Nightmare", "components": [ { "type": "Toggle", "isOn": false },
        { "type": "nightmareOnOff", "musicHolder": "@Music", "NightmareMusicHolder": "@NightmareMusic",
          "imageHolder": "@Canvas/Picture" } ] },
    { "name": "Quality", "components": [ { "type": "graphicsSettings",
        "lowQualityToggle": "@Canvas/Quality/Low#Toggle", "highQualityToggle": "@Canvas/Quality/High#Toggle" } ],
      "children": [
        { "name": "Low", "components": [ { "type": "Toggle", "isOn": false, "onValueChanged": [
            { "target": "@Canvas/Quality#graphicsSettings", "op": "SetLowQuality" } ] } ] },
        { "name": "High", "components": [ { "type": "Toggle", "isOn": true, "onValueChanged": [
            { "target": "@Canvas/Quality#graphicsSettings", "op": "SetHighQuality" } ] } ] } ] } ] }
] })";

// The panel loaded over the settings given and run for one frame.
struct MenuWorld : fixture::World {
    // With no argument nothing is stored beforehand, and the components meet the engine's
    // defaults. To start from a given state, pass pairs of key and number.
    explicit MenuWorld(std::vector<std::pair<const char*, int>> settings = {}) {
        // The settings must be stored before the load, because a component that reads its option
        // while starting would miss a later write.
        for (auto& [key, value] : settings) engine.settings().setInt(key, value);
        put("assets.json", kAssets);
        load(kScene);
        // One frame lets the loaded components start before a test touches them.
        runFrames(1);
    }
    // Compares full paths, so objects that share a name under different parents stay apart. The
    // first match is returned.
    engine::Ref<engine::GameObject> at(const std::string& path) const {
        for (const auto& o : engine.objects())
            if (o->path() == path) return engine::Ref<engine::GameObject>(o.get());
        // An unknown path gives an empty reference. The helpers below follow the result at once,
        // so they need a path that exists in the scene.
        return {};
    }
    // The path is taken below Canvas: "Difficulty/Easy" means "Canvas/Difficulty/Easy". The shown
    // helper adds no such prefix and needs the whole path.
    engine::Toggle& toggle(const std::string& path) const {
        return *at("Canvas/" + path)->get<engine::Toggle>();
    }
    engine::Dropdown& hunters() const { return *at("Canvas/ChooseEnemy/Hunters")->get<engine::Dropdown>(); }
    // An object also counts as hidden when one of its parents is switched off, even if it is
    // active itself.
    bool shown(const std::string& path) const { return at(path)->activeInHierarchy(); }
    // The number alone does not tell a key that was never written from one that holds the fallback
    // value; the count of writes below does.
    int stored(const char* key) { return engine.settings().getInt(key); }
    // What the player's touch does to a toggle: it turns it over.
    void flip(const std::string& path) { toggle(path).setIsOn(!toggle(path).isOn()); }
    // Writes of `key` in the trace so far.
    size_t writes(const std::string& key) const {
        // The count runs over the whole trace, so a test of a single action compares the numbers
        // before and after it.
        size_t n = 0;
        // An entry's name has the form key=value. Searching back from position 0 matches only at
        // the start, and the "=" keeps a key from also counting longer keys that begin with it:
        // "Fog=" does not match "FogColor=1".
        for (const auto& e : engine.trace().of("setting"))
            if (e.name.rfind(key + "=", 0) == 0) ++n;
        return n;
    }
    // The sprite's name tells the looks apart: "normal" is what the scene starts with, and "dark"
    // is the nightmare one.
    std::string picture() const { return at("Canvas/Picture")->get<engine::Image>()->sprite.name; }
};

}  // namespace menus_test
