#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickTextDocument>
#include <QTextCursor>
#include <QtQml/qqmlregistration.h>

// The formatting bar of a note block's editor: reads and toggles bold, italic, underline and a bulleted list on
// the editor's rich-text document, at the editor's cursor or selection. It never moves the editor's own cursor.
// It also owns the note format itself (sanitize).
class DocumentFormatter : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickTextDocument *document READ document WRITE setDocument NOTIFY documentChanged)
    Q_PROPERTY(int cursorPosition READ cursorPosition WRITE setCursorPosition NOTIFY formatChanged)
    Q_PROPERTY(int selectionStart READ selectionStart WRITE setSelectionStart NOTIFY formatChanged)
    Q_PROPERTY(int selectionEnd READ selectionEnd WRITE setSelectionEnd NOTIFY formatChanged)
    Q_PROPERTY(bool bold READ bold NOTIFY formatChanged)
    Q_PROPERTY(bool italic READ italic NOTIFY formatChanged)
    Q_PROPERTY(bool underline READ underline NOTIFY formatChanged)
    Q_PROPERTY(bool list READ list NOTIFY formatChanged)

public:
    explicit DocumentFormatter(QObject *parent = nullptr);

    [[nodiscard]] QQuickTextDocument *document() const { return m_document; }
    void setDocument(QQuickTextDocument *document);
    [[nodiscard]] int cursorPosition() const { return m_cursorPosition; }
    void setCursorPosition(int position);
    [[nodiscard]] int selectionStart() const { return m_selectionStart; }
    void setSelectionStart(int position);
    [[nodiscard]] int selectionEnd() const { return m_selectionEnd; }
    void setSelectionEnd(int position);

    [[nodiscard]] bool bold() const;
    [[nodiscard]] bool italic() const;
    [[nodiscard]] bool underline() const;
    [[nodiscard]] bool list() const;

    Q_INVOKABLE void toggleBold();
    Q_INVOKABLE void toggleItalic();
    Q_INVOKABLE void toggleUnderline();
    Q_INVOKABLE void toggleList();

    // A note's HTML reduced to the note format: paragraphs, line breaks, bold, italic, underline, bulleted lists
    // and links that LinkOpener allows. Everything else goes (images, style sheets, scripts, fonts, colours, table
    // markup, other links) while its text stays; nothing is fetched while reading. A note without text gives "".
    // The result reads back unchanged, also after a rich-text editor has written it out again.
    Q_INVOKABLE [[nodiscard]] static QString sanitize(const QString &html);

signals:
    void documentChanged();
    void formatChanged();

private:
    [[nodiscard]] QTextCursor workingCursor() const;
    void mergeIntoWord(const QTextCharFormat &format);

    // The editor owns its document; this only watches it.
    QPointer<QQuickTextDocument> m_document;
    int m_cursorPosition = 0;
    int m_selectionStart = 0;
    int m_selectionEnd = 0;
};
