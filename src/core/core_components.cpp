/*
 * Registers the core component types with the registry it is given, so that scenes can name them;
 * a new core component has to join one of the two lists to be known there.
 */
#include "core/core_components.h"

#include "core/audio_manager.h"
#include "core/log_manager.h"
#include "core/save_manager.h"
#include "core/scene_behaviours.h"
#include "core/scene_loader.h"
#include "core/scene_translate.h"
#include "core/text_translator.h"
#include "engine/content/registry.h"

namespace korvanth {

void registerCoreComponents(Registry& registry) {
    registry.add<SaveManager, TextTranslator, AudioManager, SceneTranslate, SceneLoader, LogManager>();
    registry.add<LightIntensityAdjuster, PositionBasedSpriteOrder, PositionBasedTransformOrder, RoadDisplayControl,
                 SignalSourceReference, FixedTimeScaleOverride>();
}

} // namespace korvanth
