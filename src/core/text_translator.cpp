/*
 * Gives every label on the object the text of one shared key, or, when the key is blank, looks up
 * each label's own text.
 */
#include "core/text_translator.h"

#include "core/translate_manager.h"
#include "engine/scene/schema.h"
#include "engine/system/text.h"
#include "engine/widgets/text.h"

namespace korvanth {

void TextTranslator::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, key, args);
}

void TextTranslator::start() {
    for (Text* label : object().components<Text>())
        label->text = TranslateManager::t(isBlank(key) ? label->text : key, args);
}

} // namespace korvanth
