/*
 * Carries a window's rectangle between the settings file and the screen. Four integers under
 * prefixed keys are read back only as a complete, plausible set, and the resulting rectangle is
 * then fitted to the screens present. Separately, a scale factor is derived from the desktop font
 * and applied to design sizes.
 */
#include "app/window_place.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "app/settings_file.h"

namespace {

// The default must fit 32 bits, as readInteger narrows it. Being negative, it also fails the width
// and height checks.
constexpr std::int64_t kMissing = std::numeric_limits<std::int32_t>::min();

std::string key(std::string_view prefix, std::string_view name) {
    std::string k(prefix);
    k += name;
    return k;
}

}  // namespace

double desktopFontScale() {
    const int pixels = QFontInfo(QGuiApplication::font()).pixelSize();
    return std::clamp(pixels / 12.0, 1.0, 4.0);
}

// Adding 0.5 before the cast rounds positive sizes to nearest: 15 at 1.25 is 18.75, giving 19.
int scaledPixels(int designPixels, double scale) { return static_cast<int>(designPixels * scale + 0.5); }

std::optional<QRect> readWindowRect(const SettingsFile& file, std::string_view section, std::string_view prefix) {
    const std::int64_t left = file.readInteger(section, key(prefix, "left"), kMissing);
    const std::int64_t top = file.readInteger(section, key(prefix, "top"), kMissing);
    const std::int64_t width = file.readInteger(section, key(prefix, "width"), kMissing);
    const std::int64_t height = file.readInteger(section, key(prefix, "height"), kMissing);
    if (left == kMissing || top == kMissing || width <= 0 || height <= 0) return std::nullopt;
    // Far beyond any desktop: not a place this program wrote.
    constexpr std::int64_t kFar = 1'000'000;
    if (left < -kFar || left > kFar || top < -kFar || top > kFar || width > kFar || height > kFar) return std::nullopt;
    return QRect(static_cast<int>(left), static_cast<int>(top), static_cast<int>(width), static_cast<int>(height));
}

bool writeWindowRect(SettingsFile& file, std::string_view section, std::string_view prefix, const QRect& rect) {
    // Stops at the first failed write, so keys already written keep their new values.
    return file.writeInteger(section, key(prefix, "left"), rect.x()) &&
           file.writeInteger(section, key(prefix, "top"), rect.y()) &&
           file.writeInteger(section, key(prefix, "width"), rect.width()) &&
           file.writeInteger(section, key(prefix, "height"), rect.height());
}

void applyWindowRect(QWidget& window, const QRect& remembered) {
    if (QLayout* layout = window.layout()) layout->activate();  // the minimum is the layout's
    const QSize minimum = window.minimumSize().expandedTo(window.minimumSizeHint());
    // The screen under the middle of the window's top edge, where its title bar would be.
    const QPoint titleBar(remembered.x() + remembered.width() / 2, remembered.y() + 8);
    QScreen* screen = QGuiApplication::screenAt(titleBar);
    QScreen* sizing = screen ? screen : QGuiApplication::primaryScreen();
    QSize size = remembered.size();
    // Screen limit first, minimum second: where they conflict, the minimum wins and the window may
    // exceed the screen.
    if (sizing) size = size.boundedTo(sizing->availableGeometry().size());
    size = size.expandedTo(minimum);
    if (!screen) {
        window.resize(size);
        return;
    }
    // Kept inside the screen's free area as far as the size allows.
    const QRect area = screen->availableGeometry();
    QPoint at = remembered.topLeft();
    // right() is the last pixel inside, hence the + 1. In an area from 0 to 1919, a window 800
    // wide at 1500 moves to 1120; one 2000 wide would get -80, and the outer max puts it at 0.
    at.setX(std::max(area.left(), std::min(at.x(), area.right() + 1 - size.width())));
    at.setY(std::max(area.top(), std::min(at.y(), area.bottom() + 1 - size.height())));
    // The client area's place, as geometry() gives it back when the window closes.
    window.setGeometry(QRect(at, size));
}
