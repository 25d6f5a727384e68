#pragma once

class IHintPanel;
class ScriptingService;

// Puts the program on the session bus. When scripts reach another Stopwatch or none there,
// the user is told once, in the hint panel where a desktop user looks, and on standard
// error; a notice that the program waits for the name goes once it has the name.
void PublishScripting(ScriptingService& service, IHintPanel& hints);
