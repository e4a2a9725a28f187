#pragma once
// Whether this is a checked build (assertions on, NDEBUG not defined). There, every cache, index
// or shortcut that trusts something to stay the same between two questions asks again the slow
// way at each use and throws std::logic_error on a difference; Release builds trust.
namespace Common {

#ifdef NDEBUG
inline constexpr bool kCheckedBuild = false;
#else
inline constexpr bool kCheckedBuild = true;
#endif

}  // namespace Common
