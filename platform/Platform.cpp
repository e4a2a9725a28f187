// Placeholder translation unit; the engine stand-in grows here.
namespace Torvane::Platform {}
