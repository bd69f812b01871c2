// How one budget list leaves the program: the CSV file in the documents folder and the text summary on the
// clipboard.

#include "budget/BudgetManager.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>

#include "account/MemberModel.h"
#include "foundation/Clock.h"
#include "money/Money.h"

namespace {

// A spreadsheet would run a text starting like a formula; a leading apostrophe keeps it text.
QString spreadsheetText(const QString &text)
{
    // Only the first character counts: "=A1" becomes "'=A1", while "a=1" stays as it is. The empty
    // test must come first, because front() needs at least one character.
    static const QString FormulaStarts = QStringLiteral("=+-@\t\r");
    return !text.isEmpty() && FormulaStarts.contains(text.front()) ? QLatin1Char('\'') + text : text;
}

// A quoted CSV text cell, guarded against formulas; inner quotes doubled.
QString csvField(const QString &text)
{
    // The apostrophe goes in before the quotes are added, so it lands inside the cell. The text
    // `5" pipe` ends up as `"5"" pipe"`.
    QString escaped = spreadsheetText(text);
    escaped.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QStringLiteral("\"%1\"").arg(escaped);
}

// Cents as plain decimal units: 123456 gives 1234.56, -5 gives -0.05.
QString csvAmount(qint64 cents)
{
    // Negating in unsigned arithmetic also works for the smallest qint64, whose positive
    // counterpart does not fit in a qint64.
    const quint64 magnitude = cents < 0 ? 0 - quint64(cents) : quint64(cents);
    // The sign is written separately because -5 / 100 is 0 and would lose it. The remainder is
    // padded to two digits, so 1205 gives 12.05 and not 12.5.
    return QStringLiteral("%1%2.%3")
        .arg(cents < 0 ? QStringLiteral("-") : QString())
        .arg(magnitude / 100)
        .arg(magnitude % 100, 2, 10, QLatin1Char('0'));
}

// Characters outside the listed ASCII set are dropped, including slashes and dots, so the title
// cannot add a folder to the path: "Rome/Paris" becomes "RomeParis". A title with nothing left is
// named "budget". The same name on the same day gives the same file, which the new export
// replaces.
QString csvFileName(const QString &displayTitle)
{
    static const QRegularExpression Unsafe(QStringLiteral("[^A-Za-z0-9 _-]"));
    QString base = displayTitle;
    base.remove(Unsafe);
    base = base.trimmed();
    if (base.isEmpty())
        base = QStringLiteral("budget");
    return QStringLiteral("%1 - %2.csv").arg(base, Clock::today().toString(Qt::ISODate));
}

QString exportFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documents.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) : documents;
}

} // namespace

// Without a member model the bare id stands in for the name. summaryText has its own fallback,
// "Member 3", which also covers an empty name.
QString BudgetManager::memberName(int memberId) const
{
    return m_members ? m_members->nameOf(memberId) : QString::number(memberId);
}

// Returns the path of the written file in the platform's notation, or an empty string when the
// list is not active or the file could not be written.
QString BudgetManager::exportCsv(BudgetEntryModel *entries) const
{
    const BudgetList *list = activeList(entries);
    if (!list)
        return {};

    QStringList lines{
        QStringLiteral("Date added,Title,Category,Amount,Currency,Paid by,Paid on,Due,Split between,Type")};
    // The rows come from the history, while category, paid date and due date are read from the
    // model's current row with the same id. When rowOfId finds none, these three cells stay empty
    // and the rest of the line is still written.
    const QVariantList items = entries->history();
    for (const QVariant &value : items) {
        const QVariantMap item = value.toMap();
        const qint64 createdAt = item.value(QStringLiteral("createdAt")).toLongLong();
        const int row = entries->rowOfId(item.value(QStringLiteral("entryId")).toInt());
        const auto roleText = [entries, row](int role) {
            return row < 0 ? QString() : entries->index(row).data(role).toString();
        };
        QStringList names;
        const QVariantList memberIds = item.value(QStringLiteral("memberIds")).toList();
        // Each name is guarded, not only the one that starts the cell.
        for (const QVariant &memberId : memberIds)
            names.append(spreadsheetText(memberName(memberId.toInt())));

        // The order must match the header line above. The amount goes in unquoted and past the
        // formula guard, so that a negative one stays a number. A first name that was already
        // guarded starts with an apostrophe, so csvField adds no second one.
        const QStringList fields{
            csvField(createdAt < 1 ? QString() : QDateTime::fromMSecsSinceEpoch(createdAt).toString(Qt::ISODate)),
            csvField(item.value(QStringLiteral("title")).toString()),
            csvField(roleText(BudgetEntryModel::CategoryRole)),
            csvAmount(item.value(QStringLiteral("amount")).toLongLong()),
            csvField(item.value(QStringLiteral("currency")).toString()),
            csvField(memberName(item.value(QStringLiteral("payerId")).toInt())),
            csvField(roleText(BudgetEntryModel::PaidIsoRole)),
            csvField(roleText(BudgetEntryModel::DateIsoRole)),
            csvField(names.join(QStringLiteral("; "))),
            csvField(item.value(QStringLiteral("settlement")).toBool() ? QStringLiteral("settlement")
                                                                       : QStringLiteral("expense")),
        };
        lines.append(fields.join(QLatin1Char(',')));
    }

    const QString folder = exportFolder();
    QDir().mkpath(folder);
    const QString path = folder + QLatin1Char('/') + csvFileName(displayTitle(*list));
    // Written aside and renamed at the end: a failed write leaves no partial file and keeps an earlier export.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    // The three leading bytes are the UTF-8 byte order mark, by which spreadsheet programs
    // recognise the encoding.
    const QByteArray bytes = QByteArrayLiteral("\xEF\xBB\xBF") + lines.join(QStringLiteral("\r\n")).toUtf8();
    // After cancelWriting, commit returns false, so a short write leaves through the same failure
    // exit below.
    if (file.write(bytes) != bytes.size())
        file.cancelWriting();
    if (!file.commit())
        return {};
    return QDir::toNativeSeparators(path);
}

QString BudgetManager::summaryText(BudgetEntryModel *entries) const
{
    const BudgetList *list = activeList(entries);
    if (!list)
        return {};
    const auto nameOf = [this](int memberId) {
        const QString name = m_members ? m_members->nameOf(memberId) : QString();
        return name.isEmpty() ? tr("Member %1").arg(memberId) : name;
    };

    const int expenses = entries->expenseCount();
    const QString spent = Money::formatIn(entries->totalAmount(), list->currency);
    // The singular has its own text because %n merely inserts the number when no plural
    // translation is loaded, which would read "1 expenses".
    QStringList lines{displayTitle(*list),
                      expenses == 1 ? tr("Total spent: %1 (1 expense)").arg(spent)
                                    : tr("Total spent: %1 (%n expenses)", nullptr, expenses).arg(spent),
                      QString(),
                      tr("Balances:")};
    // netBalances decides which members appear and in what order; the amounts come from `nets`,
    // keyed by currency and then by member. Someone with +500 in one currency and -300 in another
    // gets two lines, one owed and one owing. Zero nets are skipped, and a member with no other
    // net is shown as settled.
    const MemberNets nets = memberNetsByCurrency(entries);
    const QVariantList balances = entries->netBalances();
    for (const QVariant &value : balances) {
        const int memberId = value.toMap().value(QStringLiteral("memberId")).toInt();
        const QString name = nameOf(memberId);
        bool anyLine = false;
        for (auto it = nets.cbegin(); it != nets.cend(); ++it) {
            const qint64 net = it.value().value(memberId, 0);
            if (net == 0)
                continue;
            const QString amount = Money::formatIn(net < 0 ? -net : net, it.key());
            lines.append(net < 0 ? tr("  %1 owes %2").arg(name, amount) : tr("  %1 is owed %2").arg(name, amount));
            anyLine = true;
        }
        if (!anyLine)
            lines.append(tr("  %1 is settled").arg(name));
    }
    lines.append(QString());

    const QVariantList settlements = entries->simplifiedSettlements();
    if (settlements.isEmpty()) {
        lines.append(tr("Everyone is square."));
    } else {
        lines.append(tr("To settle up:"));
        for (const QVariant &value : settlements) {
            const QVariantMap payment = value.toMap();
            const QString currency = payment.value(QStringLiteral("currency")).toString();
            // All three values go into one arg call, so a name that contains "%2" is not taken for
            // a placeholder. A payment without a currency is shown in the list's own.
            lines.append(tr("  %1 pays %2 %3")
                             .arg(nameOf(payment.value(QStringLiteral("from")).toInt()),
                                  nameOf(payment.value(QStringLiteral("to")).toInt()),
                                  Money::formatIn(payment.value(QStringLiteral("amount")).toLongLong(),
                                                  currency.isEmpty() ? list->currency : currency)));
        }
    }
    lines.append(QString());
    lines.append(tr("Shared from Quillhaven"));
    return lines.join(QLatin1Char('\n'));
}

bool BudgetManager::copySummary(BudgetEntryModel *entries) const
{
    const QString text = summaryText(entries);
    // The text is empty when the list is not active. The clipboard belongs to QGuiApplication, so
    // a process running on a plain QCoreApplication gets false here before it is touched.
    if (text.isEmpty() || !qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return false;
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return false;
    clipboard->setText(text, QClipboard::Clipboard);
    return true;
}
