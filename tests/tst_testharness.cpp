/*
 * Runs the real program as a child process on small scripts and judges it by its exit code and the
 * files it leaves. A test writes a script into a temporary folder, starts the program with
 * settings passed through the environment, waits for its end and reads results.jsonl back as one
 * JSON object per line. The output folder is the only channel between the two processes: results,
 * screenshots and the hold file all lie there. The splitting of scripts is tested apart, by a
 * direct call in this process.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "TestMain.h"
#include "TestSupport.h"
#include "app/TestHarness.h"

namespace {

// What a run left behind. The exit code starts at -100, which no test expects, so a run that
// crashed or timed out fails at the first comparison of the code.
struct HarnessRun
{
    int exitCode = -100;
    QList<QJsonObject> lines;
};

// Starts the program offscreen in test mode with the script; an empty output folder writes no results. A start
// delay of -1 leaves the harness its own.
void startProgram(QProcess &program, const QString &scriptPath, const QString &outputFolder, int startDelayMs = -1,
                  bool hold = false)
{
    // Starts from this process's own environment, so the child keeps the search paths it needs to
    // start, and then overrides the variables that matter here.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QUILLHAVEN_TEST_MODE"), QStringLiteral("1"));
    environment.insert(QStringLiteral("QUILLHAVEN_TEST_SCRIPT"), scriptPath);
    environment.insert(QStringLiteral("QUILLHAVEN_TEST_OUT"), outputFolder);
    environment.insert(QStringLiteral("QUILLHAVEN_TEST_STEP_MS"), QStringLiteral("50"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // With -1 nothing is set, so a delay already in the environment would still reach the child.
    if (startDelayMs >= 0)
        environment.insert(QStringLiteral("QUILLHAVEN_TEST_START_MS"), QString::number(startDelayMs));
    // Taken out when not wanted, since the child inherits the environment: a leftover value would
    // make the first shot wait for a checker that does not exist, until finishedRun() gives up.
    if (hold)
        environment.insert(QStringLiteral("QUILLHAVEN_TEST_HOLD"), QStringLiteral("1"));
    else
        environment.remove(QStringLiteral("QUILLHAVEN_TEST_HOLD"));
    program.setProcessEnvironment(environment);
    // Nothing is read from the console; the tests use the exit code and the files.
    program.setStandardOutputFile(QProcess::nullDevice());
    program.setStandardErrorFile(QProcess::nullDevice());
    // Returns without waiting. A program that cannot be started is noticed in finishedRun(), where
    // the wait fails.
    program.start(QStringLiteral(QUILLHAVEN_PROGRAM), {});
}

// Waits up to two minutes for the end and only then reads the results, so the file is complete. A
// crash or a timeout gives the default run, with -100 and no lines; a child still running is
// killed when the caller's QProcess is destroyed.
HarnessRun finishedRun(QProcess &program, const QString &outputFolder)
{
    if (!program.waitForFinished(120000) || program.exitStatus() != QProcess::NormalExit)
        return {};

    HarnessRun run{program.exitCode(), {}};
    QFile results(outputFolder + QStringLiteral("/results.jsonl"));
    // Without an output folder the path would be /results.jsonl at the root of the file system, so
    // the folder is checked before the file is opened.
    if (!outputFolder.isEmpty() && results.open(QIODevice::ReadOnly)) {
        // A line that is not a JSON object becomes an empty one: it still counts in the size of
        // the list but equals no expected result.
        while (!results.atEnd())
            run.lines << QJsonDocument::fromJson(results.readLine()).object();
    }
    return run;
}

// For runs that need no help on the way. It blocks until the program ends, so it offers no hold:
// nobody could remove the hold file meanwhile.
HarnessRun runProgram(const QString &scriptPath, const QString &outputFolder, int startDelayMs = -1)
{
    QProcess program;
    startProgram(program, scriptPath, outputFolder, startDelayMs);
    return finishedRun(program, outputFolder);
}

// Returns the path, or an empty string when the file cannot be opened. The QFile closes on return,
// so the text is on disk before the caller starts the program.
QString writeScript(const QTemporaryDir &folder, const QByteArray &text)
{
    const QString path = folder.filePath(QStringLiteral("script.txt"));
    QFile script(path);
    if (!script.open(QIODevice::WriteOnly))
        return {};
    script.write(text);
    return path;
}

} // namespace

// The scripted test runner: how scripts split into steps, and real runs of the program.
class TestHarnessTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestSupport::useTestFolders(); }

    void splitsSteps_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("steps");

        QTest::addRow("no separator is one step") << "a\nb" << QStringList{"a\nb"};
        QTest::addRow("separator") << "a\n---\nb" << QStringList{"a", "b"};
        QTest::addRow("trailing blanks and tabs") << "a\n--- \t\nb" << QStringList{"a", "b"};
        // The carriage returns belong to the line ends: neither piece may keep one.
        QTest::addRow("CR LF line ends") << "a\r\n---\r\nb" << QStringList{"a", "b"};
        // The first separator takes the line feed the second would need.
        QTest::addRow("two separators in a row") << "a\n---\n---\nb" << QStringList{"a", "---\nb"};
        // The start and the end of the script serve as line ends too, and the empty pieces outside
        // the separators are dropped.
        QTest::addRow("separators at both ends") << "---\na\n---" << QStringList{"a"};
        QTest::addRow("four dashes") << "a\n----\nb" << QStringList{"a\n----\nb"};
        QTest::addRow("three dashes and text") << "a\n--- x\nb" << QStringList{"a\n--- x\nb"};
        // Here the empty line supplies the line feed the second separator needs, so the split
        // gives "a", an empty piece and "b".
        QTest::addRow("empty pieces are dropped") << "a\n---\n\n---\nb" << QStringList{"a", "b"};
    }

    void splitsSteps()
    {
        QFETCH(QString, script);
        QFETCH(QStringList, steps);
        QCOMPARE(TestHarness::splitSteps(script), steps);
    }

    // Seven steps, numbered from 0, of which only step 1 is broken: an open parenthesis. The steps
    // after it still have to run and report, and the one failure has to show in the exit code.
    void runsEveryStepAndReportsFailures()
    {
        QTemporaryDir folder;
        // Only a path: the test does not create the folder, so finding results in it also shows
        // that the program made it.
        const QString out = folder.filePath(QStringLiteral("out"));
        const HarnessRun run = runProgram(writeScript(folder, "1+1;\n"
                                                              "---\n"
                                                              "(\n"
                                                              "---\n"
                                                              "console.warn(\"password=x\")\n"
                                                              "---\n"
                                                              "shot(\"probe\")\n"
                                                              "---\n"
                                                              "var a = 2;\n"
                                                              "var b = 3;\n"
                                                              "a * b;\n"
                                                              "---\n"
                                                              "win.contentItem\n"
                                                              "---\n"
                                                              "undefined\n"),
                                          out);

        QCOMPARE(run.exitCode, 3);
        QList<QJsonObject> steps;
        QStringList warnings;
        // How many step lines came before the redacted warning; -1 while none has been seen.
        int redactedWarningAt = -1;
        for (const QJsonObject &line : run.lines) {
            // Warnings share the file with the step results and are sorted out first, so that an
            // index into steps equals the step's number.
            if (line.contains("warning")) {
                warnings << line.value("warning").toString();
                if (warnings.last() == QLatin1String("password=<redacted>"))
                    redactedWarningAt = int(steps.size());
            } else {
                steps << line;
            }
        }
        QCOMPARE(steps.size(), 7);
        // Comparing the bytes works because QJsonObject keeps its keys sorted: ok, step, value.
        QCOMPARE(QJsonDocument(steps.at(0)).toJson(QJsonDocument::Compact),
                 QByteArray(R"({"ok":true,"step":0,"value":2})"));
        // The default of true makes a missing "ok" fail as well.
        QCOMPARE(steps.at(1).value("ok").toBool(true), false);
        QCOMPARE(steps.at(1).value("step").toInt(), 1);
        QVERIFY(steps.at(1).value("error").toString().contains(QLatin1String("SyntaxError")));
        // The warning the step logged comes between the step lines, redacted.
        QCOMPARE(redactedWarningAt, 2);
        // No warning may carry the plain text, not just the one found above.
        QVERIFY2(!warnings.join('\n').contains(QLatin1String("password=x")), qPrintable(warnings.join('\n')));
        // console.warn() returns undefined, which is reported as null, like the plain undefined of
        // step 6.
        QCOMPARE(steps.at(2), (QJsonObject{{"ok", true}, {"step", 2}, {"value", QJsonValue::Null}}));

        const QString shot = out + QStringLiteral("/probe.png");
        // The value of a shot is the path of the image it wrote: the output folder, the given name
        // and .png.
        QCOMPARE(steps.at(3), (QJsonObject{{"ok", true}, {"step", 3}, {"value", shot}}));
        QImage image(shot);
        // QImage stays null when the file is missing or cannot be decoded, so this proves a
        // readable picture and not just a file name.
        QVERIFY(!image.isNull());
        QVERIFY(image.width() > 0 && image.height() > 0);

        // A step of several lines reports its last expression: 2 * 3 gives 6.
        QCOMPARE(steps.at(4), (QJsonObject{{"ok", true}, {"step", 4}, {"value", 6}}));
        // An item of the window has no JSON form and is reported as text in square brackets. Only
        // the brackets are checked, not the text between them.
        const QString item = steps.at(5).value("value").toString();
        QVERIFY2(item.startsWith(QLatin1Char('[')) && item.endsWith(QLatin1Char(']')), qPrintable(item));
        QCOMPARE(steps.at(6), (QJsonObject{{"ok", true}, {"step", 6}, {"value", QJsonValue::Null}}));
    }

    // A step that waits runs again at each tick until it is ready, and is reported once; one never ready fails
    // after its ticks.
    void waitingStepRunsUntilReady()
    {
        // Step 0 keeps its time in the window title, where the later steps can read it. Step 1
        // waits until 400 ms have passed, about eight ticks at the 50 ms set in startProgram().
        // Step 2 asks the same question without waiting, so it is true only if it ran after step 1
        // was ready.
        QTemporaryDir folder;
        const QString out = folder.filePath(QStringLiteral("out"));
        const HarnessRun run = runProgram(writeScript(folder, "win.title = String(Date.now());\n"
                                                              "true\n"
                                                              "---\n"
                                                              "waitUntil(Date.now() - Number(win.title) >= 400)\n"
                                                              "---\n"
                                                              "Date.now() - Number(win.title) >= 400\n"
                                                              "---\n"
                                                              "waitUntil(false)\n"),
                                          out);
        QCOMPARE(run.exitCode, 3);
        QList<QJsonObject> steps;
        for (const QJsonObject &line : run.lines) {
            if (!line.contains("warning"))
                steps << line;
        }
        // Four lines for four steps, although the waiting ones ran many times.
        QCOMPARE(steps.size(), 4);
        QCOMPARE(steps.at(1), (QJsonObject{{"ok", true}, {"step", 1}, {"value", true}}));
        QCOMPARE(steps.at(2), (QJsonObject{{"ok", true}, {"step", 2}, {"value", true}}));
        QCOMPARE(steps.at(3).value("ok").toBool(true), false);
        QVERIFY2(steps.at(3).value("error").toString().contains(QLatin1String("still waiting")),
                 qPrintable(steps.at(3).value("error").toString()));
    }

    // A step names what the window's own code names: the module's singletons, written in QML or in C++, and the
    // window's properties. A key counts as taken only when an item accepted it.
    void stepsReachTheModuleAndTheWindow()
    {
        QTemporaryDir folder;
        const QString out = folder.filePath(QStringLiteral("out"));
        // The last two steps differ only in the key handler. The first handler counts the key but
        // does not accept it, the second accepts it, so the pair tells "an item saw the key" from
        // "an item took the key".
        const HarnessRun run = runProgram(
            writeScript(folder, "Dialogs.appLocked\n"
                                "---\n"
                                "[typeof Style.s2, typeof Money.formatIn, typeof AppManager.spaces].join(\" \")\n"
                                "---\n"
                                "win.lockAwayMs\n"
                                "---\n"
                                "win.biometricKind\n"
                                "---\n"
                                "var item = Qt.createQmlObject(\"import QtQuick; Item { property int presses: 0; "
                                "Keys.onPressed: ++presses }\", win.contentItem);\n"
                                "item.forceActiveFocus();\n"
                                "var taken = sendKey(Qt.Key_F13);\n"
                                "[taken, item.presses].join(\" \")\n"
                                "---\n"
                                "var item = Qt.createQmlObject(\"import QtQuick; Item { property int presses: 0; "
                                "Keys.onPressed: (event) => { ++presses; event.accepted = true; } }\", "
                                "win.contentItem);\n"
                                "item.forceActiveFocus();\n"
                                "var taken = sendKey(Qt.Key_F13);\n"
                                "[taken, item.presses].join(\" \")\n"),
            out);

        QCOMPARE(run.exitCode, 0);
        // The expected values in step order. "false 1" means that the handler ran once and
        // sendKey() still reported the key as not taken.
        const QJsonArray values{false, "number function object", 180000, "windows-hello", "false 1", "true 1"};
        // Compared before the loop, which indexes lines by step number. As warnings are not
        // filtered out here, a warning in the file fails the test too.
        QCOMPARE(run.lines.size(), values.size());
        for (qsizetype step = 0; step < values.size(); ++step) {
            QCOMPARE(run.lines.at(step),
                     (QJsonObject{{"ok", true}, {"step", int(step)}, {"value", values.at(step)}}));
        }
    }

    // With QUILLHAVEN_TEST_HOLD set a shot hands the window to a checker outside (the accessibility walk): the step
    // does not return, and no later step runs, until the hold file that names the shot is gone.
    void shotHoldsUntilTheCheckerLetsGo()
    {
        QTemporaryDir folder;
        const QString out = folder.filePath(QStringLiteral("out"));
        // Started by hand instead of through runProgram(), because the test has to act while the
        // program is still running.
        QProcess program;
        startProgram(program, writeScript(folder, "shot(\"probe\")\n---\n1+1\n"), out, 0, true);

        QFile hold(out + QStringLiteral("/hold"));
        // The hold file is the sign that the shot has been reached; a minute leaves time for a
        // slow start of the program.
        QTRY_VERIFY_WITH_TIMEOUT(hold.exists(), 60000);
        QVERIFY(hold.open(QIODevice::ReadOnly));
        QCOMPARE(hold.readAll(), QByteArray("probe"));
        hold.close();
        QVERIFY(QFile::exists(out + QStringLiteral("/probe.png")));
        // The image exists but its step has not been reported: the size is 0 for an empty file as
        // well as for one not yet created.
        QCOMPARE(QFileInfo(out + QStringLiteral("/results.jsonl")).size(), 0);
        QCOMPARE(program.state(), QProcess::Running);

        // Removing the file is what lets the program go on; after that it can be waited for like
        // any other run.
        QVERIFY(hold.remove());
        const HarnessRun run = finishedRun(program, out);
        QCOMPARE(run.exitCode, 0);
        // Both results appear now, first the held shot and then the step that was kept back behind
        // it.
        QCOMPARE(run.lines.size(), 2);
        QCOMPARE(run.lines.at(0).value("value").toString(), out + QStringLiteral("/probe.png"));
        QCOMPARE(run.lines.at(1), (QJsonObject{{"ok", true}, {"step", 1}, {"value", 2}}));
    }

    void passingRunWithoutOutputFolder()
    {
        QTemporaryDir folder;
        const HarnessRun run = runProgram(writeScript(folder, "shot(\"nowhere\") === \"\""), QString());
        QCOMPARE(run.exitCode, 0);
        // The script is still the only file in its folder, so no results or image were written
        // next to it.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"script.txt"});
    }

    // The first step waits the start delay and one interval; a script that times the start chooses the delay.
    void startDelayFromTheEnvironment()
    {
        // The script reports a time in milliseconds taken when its step runs, to be set against a
        // start delay of 2500.
        QTemporaryDir folder;
        const QString out = folder.filePath(QStringLiteral("out"));
        const HarnessRun run = runProgram(writeScript(folder, "__qhProbe.now()\n"), out, 2500);
        QCOMPARE(run.exitCode, 0);
        // Searches for the first step line, since a warning may have been written before it.
        const auto step = std::find_if(run.lines.cbegin(), run.lines.cend(),
                                       [](const QJsonObject &line) { return line.contains("step"); });
        QVERIFY(step != run.lines.cend());
        // Even 5 % early, a delay of 2500 ms ends at 2375 ms, so the limit of 2000 lies clear of
        // both that and the default.
        const double firstStepMs = step->value("value").toDouble();
        // A coarse timer may fire 5 % early; the default delay would have run the step before 1,700 ms.
        QVERIFY2(firstStepMs > 2000, qPrintable(QString::number(firstStepMs)));
    }

    // The output folder exists and only the script is missing. Exit code 3 shows that the program
    // itself gave up, as a crash or a timeout would leave -100.
    void unreadableScriptFails()
    {
        QTemporaryDir folder;
        const HarnessRun run = runProgram(folder.filePath(QStringLiteral("missing.txt")), folder.path());
        QCOMPARE(run.exitCode, 3);
        QVERIFY(run.lines.isEmpty());
    }
};

QUILLHAVEN_TEST_GUILESS_MAIN(TestHarnessTest)
#include "tst_testharness.moc"
