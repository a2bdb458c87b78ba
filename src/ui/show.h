// Filling in parts of the interface that a scene is free to leave out: each of these does nothing for a null target.
#pragma once

#include <string>

namespace korvanth {

class Component;
class Object;
class Text;

void show(Object* object, bool shown);
/// Shows or hides the component's object.
void showObjectOf(const Component* component, bool shown);
void showText(Text* text, std::string words);
void showNumber(Text* text, int number);
/// Scales a bar's fill along x.
void showFill(Object* fill, float ratio);

/// For the object's `Animator`.
void setAnimationTrigger(Object* object, const std::string& trigger);

} // namespace korvanth
