// Tells the help server, ever more rarely, that the run goes on.
#pragma once

#include "engine/time/routine.h"

#include <functional>
#include <vector>

namespace korvanth {

class ApiParameters;
class Component;

/// Reports the run clock after each gap in turn, and after the last gap for ever. The gaps are seconds of game time,
/// and only those count in which `isCounting` holds. The routine and the reports belong to `owner`.
void startHeartbeats(Component& owner, std::vector<int> gaps, std::function<bool()> isCounting);

/// Adds the text of the run clock to a report, in a level that has one.
void addSurviveTime(ApiParameters& parameters);

} // namespace korvanth
