#pragma once

class QGuiApplication;
class QQmlApplicationEngine;

// The scripted UI test runner that QUILLHAVEN_TEST_MODE and QUILLHAVEN_TEST_SCRIPT switch on.
namespace TestHarness {

[[nodiscard]] bool requested();
int run(QGuiApplication &app, QQmlApplicationEngine &engine);

} // namespace TestHarness
