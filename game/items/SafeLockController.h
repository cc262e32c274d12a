#pragma once
// The keypad safe: a four-digit code drawn at each scene load and written on a note in the house.
// The keypad shows what is entered; four digits stay shown for a moment, then the display clears.
#include <array>

#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

class SafeLockController : public engine::Behaviour {
public:
    float SafeNumber1 = 0.0f, SafeNumber2 = 0.0f, SafeNumber3 = 0.0f, SafeNumber4 = 0.0f;  // the code
    float firstNum = 0.0f, SecNum = 0.0f, ThirdNum = 0.0f, FourthNum = 0.0f;  // entered; 0 = not yet
    // The note's four places and its pictures of the digits 1 to 4.
    engine::Ref<engine::Image> Num1Paper, Num2Paper, Num3Paper, Num4Paper;
    engine::Sprite Texture1Paper, Texture2Paper, Texture3Paper, Texture4Paper;
    // The keypad's display: a place is free while it shows `Zero`.
    engine::Ref<engine::Image> Num1, Num2, Num3, Num4;
    engine::Sprite Zero;
    engine::Sprite Texture1, Texture2, Texture3, Texture4;
    engine::Ref<engine::GameObject> safeDoor;  // plays "safedoorOpen"
    engine::Ref<engine::GameObject> safeDoorSound;
    bool safeDoorOpen = false;  // open for good: the keypad takes nothing more

    engine::Routine startSequence();
    void setNum1() { enter(1); }
    void setNum2() { enter(2); }
    void setNum3() { enter(3); }
    void setNum4() { enter(4); }
    engine::Routine reset();  // clears the display and the entry
    void checkCorrectNumbers();

    static void describe(engine::Schema<SafeLockController>& s);

protected:
    void start() override;

private:
    void enter(int digit);
    std::array<float*, 4> code() { return {&SafeNumber1, &SafeNumber2, &SafeNumber3, &SafeNumber4}; }
    std::array<float*, 4> entry() { return {&firstNum, &SecNum, &ThirdNum, &FourthNum}; }
    std::array<engine::Ref<engine::Image>*, 4> display() { return {&Num1, &Num2, &Num3, &Num4}; }
    const engine::Sprite& digitPicture(int digit) const;
    const engine::Sprite& notePicture(int digit) const;
};
