#pragma once

#include <QQmlApplicationEngine>
#include <QQmlError>
#include <QQuickWindow>
#include <QStringList>
#include <QTest>
#include <QUrl>
#include <QtQml/QQmlEngine>

#include "app/AppManager.h"

// The program's window as start-up loads it, on the back end of its own engine: the window, the hub, and what
// the engine warned about on the way. The window is handed over once it has started (drawn its loading view and
// created the hub). Link the test with the QML plugin (Q_IMPORT_QML_PLUGIN).
class ProgramWindow final
{
public:
    ProgramWindow()
    {
        QObject::connect(&m_engine, &QQmlApplicationEngine::objectCreationFailed, [this] { m_failed = true; });
        QObject::connect(&m_engine, &QQmlEngine::warnings, [this](const QList<QQmlError> &errors) {
            for (const QQmlError &error : errors)
                m_warnings << error.toString();
        });
        m_engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        const int hubsBefore = AppManager::liveCount();
        m_engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Quillhaven/Main.qml")));
        // Loading ends before the first frame: a hub made by then delays the window's first frame.
        m_hubBeforeFirstFrame = AppManager::liveCount() > hubsBefore;
        if (!m_failed && m_engine.rootObjects().size() == 1)
            m_window = qobject_cast<QQuickWindow *>(m_engine.rootObjects().constFirst());
        if (m_window && !QTest::qWaitFor([this] { return m_window->property("started").toBool(); }, 10000))
            m_window = nullptr;
    }

    ProgramWindow(const ProgramWindow &) = delete;
    ProgramWindow &operator=(const ProgramWindow &) = delete;

    // Null when the window could not be created or did not start.
    [[nodiscard]] QQuickWindow *window() const { return m_window; }
    [[nodiscard]] QQmlApplicationEngine &engine() { return m_engine; }
    [[nodiscard]] QStringList warnings() const { return m_warnings; }
    [[nodiscard]] bool hubBeforeFirstFrame() const { return m_hubBeforeFirstFrame; }

    [[nodiscard]] AppManager *hub()
    {
        return m_engine.singletonInstance<AppManager *>(qmlTypeId("Quillhaven", 1, 0, "AppManager"));
    }

    // The window's descendant with that object name, or null.
    template<typename T = QObject>
    [[nodiscard]] T *named(const QString &name) const
    {
        return m_window ? m_window->findChild<T *>(name) : nullptr;
    }

private:
    QQmlApplicationEngine m_engine;
    QQuickWindow *m_window = nullptr;
    bool m_failed = false;
    bool m_hubBeforeFirstFrame = false;
    QStringList m_warnings;
};
