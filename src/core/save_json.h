// The stored form of a `Save`: one line of JSON whose keys are the record's fields, in their order.
#pragma once

#include "core/save.h"

namespace korvanth {

std::string toJson(const Save& save);
/// A key that is missing or null keeps its default, and an unknown one is ignored. Anything else that does not fit its
/// field throws, with the key: a record that was read only in part would lose the rest at the next save.
Save saveFromJson(std::string_view text);

} // namespace korvanth
