#pragma once
// The application as the game sees it: quitting, and going to the background and back.
namespace engine {

// The run ends after the current frame.
void quitApplication();
// Every active behaviour's application-pause hook hears of it, as when the phone sends the game
// to the background (true) and brings it back (false).
void setApplicationPaused(bool paused);

}  // namespace engine
