// The kinds of area in which a spawner places its enemies, or a position sampler its points.
#pragma once

namespace korvanth {

enum class SpawnAreaType { Fixed, CameraEdge, CameraTopEdge, InsideCamera, LineBetween2Points };

} // namespace korvanth
