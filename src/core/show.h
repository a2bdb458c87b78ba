// Filling in parts of the interface that a scene is free to leave out: each of these does nothing for a null target.
#pragma once

#include <initializer_list>
#include <string>

namespace korvanth {

class Component;
class Image;
class Object;
class Text;

void show(Object* object, bool shown);
/// Shows or hides the component's object.
void showObjectOf(const Component* component, bool shown);
void showText(Text* text, std::string words);
/// Blank words leave the texts as they are.
void showUnlessBlank(std::initializer_list<Text*> texts, const std::string& words);
void copySprite(const Image* from, Image* to);
void showNumber(Text* text, int number);
/// Scales a bar's fill along x.
void showFill(Object* fill, float ratio);

/// For the object's `Animator`.
void setAnimationTrigger(Object* object, const std::string& trigger);

} // namespace korvanth
