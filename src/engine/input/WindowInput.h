#pragma once

class Window;

/// Passes what has happened to the window since the last call on to the screen, the touchscreen, the keyboard and the
/// app's life cycle. The left mouse button counts as a finger.
void PollWindowInput(const Window& window);
