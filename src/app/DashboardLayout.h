#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The dashboard's saved arrangement read back from its two settings: which widgets the user hid, and in which
// order the others show. Stored texts are ids joined by ","; pieces are compared exactly (no trimming, case
// kept), so anything else in them is ignored. Reading never writes the settings back.
class DashboardLayout final : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit DashboardLayout(QObject *parent = nullptr);

    // The known ids named in `stored`, in stored order; a repeated id counts once, at its first place.
    Q_INVOKABLE [[nodiscard]] static QStringList hiddenFrom(const QString &stored, const QStringList &knownIds);
    // The visible widgets: the known, not hidden ids named in `stored` (first occurrence kept), then every other
    // known id that is not hidden, in the order of `knownIds`.
    Q_INVOKABLE [[nodiscard]] static QStringList orderFrom(const QString &stored, const QStringList &hidden,
                                                           const QStringList &knownIds);
    // The order with `id` moved `steps` places on (back when negative), stopping at either end: the keyboard's
    // way to move a card. An order without the id comes back unchanged.
    Q_INVOKABLE [[nodiscard]] static QStringList movedBy(const QStringList &order, const QString &id, int steps);

private:
    [[nodiscard]] static QStringList knownPieces(const QString &stored, const QStringList &knownIds,
                                                 const QStringList &excluded);
};
