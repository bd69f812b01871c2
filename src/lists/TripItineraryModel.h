#pragma once

#include <QAbstractListModel>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "foundation/JsonTextCache.h"

// One activity of a trip's plan, on a 1-based day of the trip and optionally at a time of day.
struct ItineraryItem
{
    int id = 0;
    int day = 1;
    QString kind;
    QString time;
    QString title;
    QString subtitle;
    QString booking;
    QString details;

    friend bool operator==(const ItineraryItem &, const ItineraryItem &) = default;
};

// The day-by-day plan of one trip, kept in itinerary order (by day, timed before untimed, then by time).
// Its trip manager creates it, stores it and hands it to the interface as the trip's handle.
class TripItineraryModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count READ count NOTIFY countsChanged)
    Q_PROPERTY(int plannedDayCount READ plannedDayCount NOTIFY countsChanged)
    Q_PROPERTY(int activeDayCount READ activeDayCount NOTIFY countsChanged)
    Q_PROPERTY(QList<int> dayCounts READ dayCounts NOTIFY countsChanged)
    Q_PROPERTY(bool empty READ isEmpty NOTIFY countsChanged)

public:
    enum Roles {
        IdRole = Qt::UserRole + 1,
        DayRole,
        KindRole,
        TimeRole,
        TitleRole,
        SubtitleRole,
        BookingRole,
        DetailsRole,
        IsFirstRole,
        IsLastRole,
    };
    Q_ENUM(Roles)

    // The longest trip has 366 days. An item may lie on any later day, as stored or synced, but the per-day
    // figures stop here, so that an absurd day number cannot make them enormous.
    static constexpr int MaxDay = 366;

    explicit TripItineraryModel(QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] int count() const { return int(m_items.size()); }
    [[nodiscard]] bool isEmpty() const { return m_items.isEmpty(); }
    [[nodiscard]] int plannedDayCount() const;
    // The days that hold at least one activity; a day left empty before the last planned one is not counted.
    [[nodiscard]] int activeDayCount() const;
    // Items per day from day 1 up to the planned days, at most MaxDay of them.
    [[nodiscard]] QList<int> dayCounts() const;

    Q_INVOKABLE void addItem(int day, const QString &time, const QString &kind, const QString &title,
                             const QString &subtitle = QString(), const QString &booking = QString(),
                             const QString &details = QString());
    Q_INVOKABLE void updateItem(int row, int day, const QString &time, const QString &kind, const QString &title,
                                const QString &subtitle = QString(), const QString &booking = QString(),
                                const QString &details = QString());
    Q_INVOKABLE QVariantMap removeItem(int row);
    Q_INVOKABLE void restoreItem(const QVariantMap &snapshot);
    Q_INVOKABLE int removeAllOnDay(int day);
    Q_INVOKABLE [[nodiscard]] int countOfDay(int day) const;
    Q_INVOKABLE [[nodiscard]] QVariantMap itemAt(int row) const;
    // An activity's id and its row now, so an editor can find its activity again after rows moved; -1 when
    // there is no such row or id.
    Q_INVOKABLE [[nodiscard]] int idAt(int row) const;
    Q_INVOKABLE [[nodiscard]] int rowOfId(int id) const;

    void loadJson(const QJsonArray &array);
    // The rows of `array` in place of the current ones, row by row (no reset), read as loadJson() reads them;
    // true when any row changed.
    bool reloadJson(const QJsonArray &array);
    [[nodiscard]] QJsonArray toJson() const;
    // The stored text of toJson(); only the items changed since the last call are serialised again.
    [[nodiscard]] QString toJsonText() const;
    // Stored text that could not be read, written back unchanged until the items change.
    void keepStoredText(const QString &text) { m_jsonText.keep(text); }

    // "activity" for a blank kind; any other word as typed (trimmed).
    [[nodiscard]] static QString normalizedKind(const QString &kind);
    // "HH:mm" for a readable time of day, "" for a blank one, and the trimmed text for anything else.
    [[nodiscard]] static QString normalizedTime(const QString &time);
    // Itinerary order: day, then timed before untimed, then time text, then id.
    [[nodiscard]] static bool comesBefore(const ItineraryItem &a, const ItineraryItem &b);

signals:
    void countsChanged();

private:
    // The items stored in `array` in itinerary order, with ids given to those without; `nextId` becomes the
    // next free id.
    [[nodiscard]] static QList<ItineraryItem> itemsFromJson(const QJsonArray &array, int &nextId);
    [[nodiscard]] bool validRow(int row) const { return row >= 0 && row < count(); }
    [[nodiscard]] int insertionRow(const ItineraryItem &item) const;
    [[nodiscard]] bool hasId(int id) const;
    void insertAt(int row, const ItineraryItem &item);
    void refresh();

    QList<ItineraryItem> m_items;
    int m_nextId = 1;
    [[nodiscard]] static QJsonObject itemToJson(const ItineraryItem &item);

    JsonTextCache m_jsonText{this, [this](int row) { return QJsonValue(itemToJson(m_items.at(row))); }};

    friend struct RowUpdate;
};
