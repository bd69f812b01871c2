#include "TestMain.h"
#include "spaces/DocumentFormatter.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

// The note format: what peers' HTML is reduced to before a note block shows it or its editor takes it.
class DocumentFormatterTest final : public QObject
{
    Q_OBJECT

private slots:
    void reducesToTheNoteFormat_data();
    void reducesToTheNoteFormat();
    void readsNoFileItRefersTo();

private:
    // What a rich-text editor holding `html` writes back out as its text.
    static QString editorHtml(const QString &html);
};

QString DocumentFormatterTest::editorHtml(const QString &html)
{
    QTextDocument document;
    document.setHtml(html);
    return document.toHtml();
}

void DocumentFormatterTest::reducesToTheNoteFormat_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("note");

    QTest::addRow("paragraph") << "<p>Milk and eggs</p>" << "<p>Milk and eggs</p>";
    QTest::addRow("bare text") << "Milk" << "<p>Milk</p>";
    QTest::addRow("empty") << "" << "";
    QTest::addRow("only empty paragraphs") << "<p></p><p> </p><br>" << "";
    QTest::addRow("empty lines between paragraphs kept, leading and trailing ones dropped")
        << "<p>&nbsp;</p><p>a</p><p style=\"-qt-paragraph-type:empty\"><br /></p><p>b</p><p>&nbsp;</p>"
        << "<p>&nbsp;</p><p>a</p><p style=\"-qt-paragraph-type:empty\"><br></p><p>b</p><p>&nbsp;</p>";
    QTest::addRow("a line break alone") << "<p>a</p><p><br></p><p>b</p>" << "<p>a</p><p><br></p><p>b</p>";
    QTest::addRow("bold, italic, underline")
        << "<p><b>B</b> <i>I</i> <u>U</u> <b><i><u>all</u></i></b></p>"
        << "<p><b>B</b> <i>I</i> <u>U</u> <b><i><u>all</u></i></b></p>";
    QTest::addRow("strong and em") << "<strong>S</strong><em>E</em>" << "<p><b>S</b><i>E</i></p>";
    QTest::addRow("weight 600 stays bold") << "<span style=\"font-weight:600\">x</span>" << "<p><b>x</b></p>";
    QTest::addRow("weight 500 is not bold") << "<span style=\"font-weight:500\">x</span>" << "<p>x</p>";
    QTest::addRow("line break") << "a<br>b<br/>c" << "<p>a<br>b<br>c</p>";
    QTest::addRow("web image") << "<p>a<img src=\"https://tracker.example/p.png\">b</p>" << "<p>ab</p>";
    QTest::addRow("local image") << "<img src=\"file:///etc/hosts\" width=\"10\">" << "";
    QTest::addRow("https link")
        << "<a href=\"https://example.org/a?b=1&amp;c=2\">site</a>"
        << "<p><a href=\"https://example.org/a?b=1&amp;c=2\">site</a></p>";
    QTest::addRow("mailto link") << "<a href=\"mailto:sam@example.org\">Sam</a>"
                                 << "<p><a href=\"mailto:sam@example.org\">Sam</a></p>";
    QTest::addRow("bold link") << "<a href=\"https://example.org\"><b>site</b></a>"
                               << "<p><a href=\"https://example.org\"><b>site</b></a></p>";
    QTest::addRow("file link") << "<a href=\"file:///etc/passwd\">pw</a>" << "<p>pw</p>";
    QTest::addRow("javascript link") << "<a href=\"javascript:alert(1)\">x</a>" << "<p>x</p>";
    QTest::addRow("custom scheme link") << "<a href=\"quillhaven://x\">x</a>" << "<p>x</p>";
    QTest::addRow("relative link") << "<a href=\"notes/1\">x</a>" << "<p>x</p>";
    QTest::addRow("script") << "<p>a</p><script>alert(1)</script><p>b</p>" << "<p>a</p><p>b</p>";
    QTest::addRow("style sheet") << "<html><head><style>p { color: red }</style></head><body><p>x</p></body></html>"
                                 << "<p>x</p>";
    QTest::addRow("fonts and colours")
        << "<font color=\"red\" face=\"Comic Sans MS\" size=\"7\">x</font><span style=\"color:#00f;background:#ff0;"
           "font-size:40px\">y</span>"
        << "<p>xy</p>";
    QTest::addRow("table") << "<table border=\"1\"><tr><td>a</td><td><b>b</b></td></tr></table>"
                           << "<p>a</p><p><b>b</b></p>";
    QTest::addRow("object") << "<p>a<object data=\"https://example.org/x.swf\"></object>b</p>" << "<p>ab</p>";
    QTest::addRow("bulleted list") << "<ul><li>a</li><li><b>b</b></li></ul>" << "<ul><li>a</li><li><b>b</b></li></ul>";
    QTest::addRow("numbered list becomes bulleted") << "<ol><li>a</li></ol>" << "<ul><li>a</li></ul>";
    QTest::addRow("nested lists")
        << "<ul><li>a<ul><li>b</li><li>c</li></ul></li><li>d</li></ul><p>e</p>"
        << "<ul><li>a<ul><li>b</li><li>c</li></ul></li><li>d</li></ul><p>e</p>";
    QTest::addRow("paragraph between lists") << "<ul><li>a</li></ul><p>b</p><ul><li>c</li></ul>"
                                             << "<ul><li>a</li></ul><p>b</p><ul><li>c</li></ul>";
    QTest::addRow("escaped text") << "<p>1 &lt; 2 &amp; &quot;q&quot;</p>" << "<p>1 &lt; 2 &amp; &quot;q&quot;</p>";
    QTest::addRow("kept spaces") << "<p style=\"white-space:pre-wrap\"> a  b </p>"
                                 << "<p>&nbsp;a &nbsp;b&nbsp;</p>";
}

void DocumentFormatterTest::reducesToTheNoteFormat()
{
    QFETCH(QString, html);
    QFETCH(QString, note);

    QCOMPARE(DocumentFormatter::sanitize(html), note);
    QCOMPARE(DocumentFormatter::sanitize(note), note);
    // An editor that is given the note and saved unchanged gives the same note back.
    QCOMPARE(DocumentFormatter::sanitize(editorHtml(note)), note);
}

// A style sheet the note links to would make the text bold if it were read.
void DocumentFormatterTest::readsNoFileItRefersTo()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QFile sheet(folder.filePath(QStringLiteral("bold.css")));
    QVERIFY(sheet.open(QIODevice::WriteOnly));
    sheet.write("p { font-weight: bold; font-style: italic }");
    sheet.close();
    const QString url = QUrl::fromLocalFile(sheet.fileName()).toString();

    QCOMPARE(DocumentFormatter::sanitize(
                 QStringLiteral("<html><head><link rel=\"stylesheet\" href=\"%1\"></head><body><p>x</p></body></html>")
                     .arg(url)),
             QStringLiteral("<p>x</p>"));
    QCOMPARE(DocumentFormatter::sanitize(QStringLiteral("<style>@import url(\"%1\");</style><p>x</p>").arg(url)),
             QStringLiteral("<p>x</p>"));
}

QUILLHAVEN_TEST_MAIN(DocumentFormatterTest)
#include "tst_documentformatter.moc"
