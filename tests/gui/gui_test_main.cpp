// Runs every window test suite on the offscreen platform (unless a display is asked for), each
// with settings files in its own temporary folder.

#include <QApplication>
#include <QtTest>

#include "gui_fixture.h"

namespace gui {
std::vector<std::function<QObject*()>>& registry() {
    static std::vector<std::function<QObject*()>> r;
    return r;
}
}  // namespace gui

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int failures = 0;
    for (const auto& make : gui::registry()) {
        std::unique_ptr<QObject> suite(make());
        failures += QTest::qExec(suite.get(), argc, argv);
    }
    return failures == 0 ? 0 : 1;
}
