#pragma once
// Where a window was: its size and position as the settings file keeps them, and how a remembered
// place is taken back on the screens there are now. Sizes and positions are in the desktop's
// device-independent pixels, so a place kept at one scale factor is the same place at another.

#include <QRect>
#include <optional>
#include <string_view>

class QWidget;
class SettingsFile;

// The desktop's font size against the 12 pixels the windows were drawn for (9 points at 96 dots an
// inch, Qt's own default), never below 1: the windows' own fonts and fixed sizes grow with it.
double desktopFontScale();

// A size of the design, in pixels, at that scale.
int scaledPixels(int designPixels, double scale);

// The rectangle under the keys <prefix>left, <prefix>top, <prefix>width and <prefix>height of the
// section; nothing when a key is missing or the size is not positive.
std::optional<QRect> readWindowRect(const SettingsFile& file, std::string_view section, std::string_view prefix);

// Writes the four keys; false when a write failed (the file's writeError() says why).
bool writeWindowRect(SettingsFile& file, std::string_view section, std::string_view prefix, const QRect& rect);

// Gives the window its remembered size, kept within the screen it is on and not below the window's
// minimum, and its remembered position when that puts the window's top edge on a screen; a place
// on a screen that is gone leaves the position to the desktop.
void applyWindowRect(QWidget& window, const QRect& remembered);
