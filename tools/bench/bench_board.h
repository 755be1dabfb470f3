#pragma once

#include <string>

namespace pinfall {

// A level file of `bars` bars in rows of twelve, each row on the next layer. Every other bar hangs on one
// bolt by its end and swings; the rest are held by two. No bar touches another, so only the hinges, the bolts
// and the layers' pairs make work.
std::string BenchBoard(int bars);

}  // namespace pinfall
