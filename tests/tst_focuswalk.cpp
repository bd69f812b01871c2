/*
 * Runs FocusWalk over a small QML window for each data row and compares its fault text, pass flag
 * and number of visited items with the row's expectations. The walk_data function supplies the QML
 * body, and walk wraps it in a window, waits for exposure and then starts the walk. An empty fault
 * text means that the walk must pass.
 */
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

#include "TestMain.h"
#include "app/FocusWalk.h"

// The keyboard walk of the harness over small windows: what it counts as a control, and each way a Tab chain
// can fail, told apart in its report.
class FocusWalkTest : public QObject
{
    Q_OBJECT

private slots:
    void walk_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("stops");
        QTest::addColumn<QString>("fault");

        const QByteArray three = "Stop { objectName: 'a' } Stop { objectName: 'b' } Stop { objectName: 'c' }";
        QTest::addRow("every control once") << three << 3 << QString();
        // Only a and b count: the other two Stops are hidden or disabled, and the plain Rectangle
        // does not take focus on Tab.
        QTest::addRow("hidden and disabled ones stay out")
            << QByteArray("Stop { objectName: 'a' } Stop { visible: false } Stop { enabled: false } "
                          "Stop { objectName: 'b' } Rectangle { width: 9; height: 9 }")
            << 2 << QString();
        QTest::addRow("a pointer area inside a control")
            << QByteArray("Stop { objectName: 'a'; Pointer {} }") << 1 << QString();
        QTest::addRow("a switched-off pointer area")
            << QByteArray("Stop { objectName: 'a' } Pointer { enabled: false }") << 1 << QString();
        QTest::addRow("a label that names its check")
            << QByteArray("Stop { id: check; objectName: 'check' } "
                          "Pointer { readonly property Item keyboardAlternative: check }")
            << 1 << QString();
        // The enclosing card is no Tab stop, so nothing stands in for the pointer area. The report
        // gives the path through the parent, with the type name where no objectName is set.
        QTest::addRow("a pointer area no key reaches")
            << QByteArray("Stop { objectName: 'a' } Rectangle { objectName: 'card'; width: 9; height: 9; Pointer {} }")
            << 1 << QStringLiteral("no Tab stop: card/Pointer");
        // Tab goes from a straight to c, so two items are visited and b is reported.
        QTest::addRow("a control Tab jumps over")
            << QByteArray("Stop { objectName: 'a'; KeyNavigation.tab: c } Stop { objectName: 'b' } "
                          "Stop { id: c; objectName: 'c' }")
            << 2 << QStringLiteral("skipped: b");
        // Accepting the Tab press keeps the focus on b, which yields two report lines: c is never
        // reached, and b is named as the place where Tab stays.
        QTest::addRow("a trap")
            << QByteArray("Stop { objectName: 'a' } Stop { objectName: 'b'; Keys.onTabPressed: event => "
                          "event.accepted = true } Stop { objectName: 'c' }")
            << 2 << QStringLiteral("skipped: c\nTab stays on b");
        // The order is a, b, c, b. All three are visited, yet the walk fails because it does not
        // close on a.
        QTest::addRow("a circle that leaves out the first")
            << QByteArray("Stop { objectName: 'a' } Stop { id: b; objectName: 'b' } "
                          "Stop { objectName: 'c'; KeyNavigation.tab: b }")
            << 3 << QStringLiteral("reached twice: b\nTab from c goes back to b, not on to a");
        // The second half of the visible binding keeps near shown once focus has moved to it from
        // a; with a.activeFocus alone it would hide on receiving focus.
        QTest::addRow("a control shown as the focus comes near")
            << QByteArray("Stop { id: a; objectName: 'a' } "
                          "Stop { id: near; objectName: 'near'; visible: a.activeFocus || near.activeFocus } "
                          "Stop { objectName: 'c' }")
            << 3 << QString();
        // The window holds five Stops, but with the popup open only in1 and in2 count.
        QTest::addRow("inside an open popup only")
            << QByteArray(three + " Popup { visible: true; focus: true; contentItem: Row { "
                                  "Stop { objectName: 'in1' } Stop { objectName: 'in2' } } }")
            << 2 << QString();
    }

    void walk()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, stops);
        QFETCH(QString, fault);

        // Declared before root so that it is destroyed after the window it created.
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport QtQuick.Controls.Basic\n"
                          "Window {\n"
                          "    component Stop: Rectangle { width: 9; height: 9; activeFocusOnTab: true }\n"
                          "    component Pointer: MouseArea { width: 9; height: 9; "
                          "cursorShape: Qt.PointingHandCursor; onClicked: {} }\n"
                          "    width: 200; height: 200; visible: true\n"
                          "    Row {\n" + body + "\n    }\n}\n",
                          QUrl(QStringLiteral("file:///focuswalk.qml")));
        std::unique_ptr<QObject> root(component.create());
        // A mistake in a row's QML body fails here with the component's own error text.
        QVERIFY2(root, qPrintable(component.errorString()));
        auto *window = qobject_cast<QQuickWindow *>(root.get());
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QQuickItem *before = window->activeFocusItem();

        FocusWalk walk(window);
        walk.run();
        QCOMPARE(walk.faults(), fault);
        QCOMPARE(walk.passed(), fault.isEmpty());
        QCOMPARE(walk.visited().size(), stops);
        // The walk moves the focus about, so it has to put it back where it was before the run.
        QCOMPARE(window->activeFocusItem(), before);
    }
};

QUILLHAVEN_TEST_MAIN(FocusWalkTest)
#include "tst_focuswalk.moc"
