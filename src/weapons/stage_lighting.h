// The level's bloom and global light, as beams and spell cards play with them. A level may lack either.
#pragma once

namespace korvanth::StageLighting {

void setBloom(float intensity);
void restoreBloom();
/// Brings the global light to a share of what it started with, over seconds of real time. It takes over from an
/// earlier change that is still under way.
void dimLight(float ratio, float duration = 0);
void restoreLight(float duration = 0);

} // namespace korvanth::StageLighting
