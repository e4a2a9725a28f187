#pragma once
// The calling thread's stack as text, one frame per line, for error lines and failure reports.
#include <string>

namespace Torvane::Platform {

// skip: innermost frames to leave out (this function's own frame is always left out).
std::string CaptureStackTrace(int skip = 0);

}  // namespace Torvane::Platform
