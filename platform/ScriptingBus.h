#pragma once

// Where scripts find the program on the session bus: the service and its interface
// are named after the application id, the one object after the same id with slashes
// for dots (both build settings).
namespace ScriptingBus {

inline constexpr const char* kServiceName = STOPWATCH_APP_ID;
inline constexpr const char* kInterface = STOPWATCH_APP_ID;
inline constexpr const char* kObjectPath = STOPWATCH_OBJECT_PATH;

}  // namespace ScriptingBus
