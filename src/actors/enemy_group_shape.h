// The figures that a formation stands in or moves along.
#pragma once

namespace korvanth {

enum class EnemyGroupShape { Line, Circle, Arc, Rectangle };

} // namespace korvanth
