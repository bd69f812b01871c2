#pragma once

#include <QAbstractListModel>
#include <QDate>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "foundation/ListCore.h"
#include "foundation/Manager.h"
#include "foundation/TextFilterModel.h"
#include "lists/TripItineraryModel.h"

class DatabaseManager;

// One trip: its dates, people and plan. The itinerary model is the trip's handle towards the interface.
struct Trip
{
    int id = 0;
    QString title;
    QString destination;
    QDate start;
    QDate end;
    QVariantList memberIds;
    TripItineraryModel *itinerary = nullptr;
    qint64 updatedAt = 0;
    QString status; // the status word last published to the list; not stored
    QString archivedAt;

    friend bool operator==(const Trip &, const Trip &) = default;
};

// Every trip, active and archived, stored in table "trips"; the list model of the active trips in the chosen
// sort order, and the texts the trip pages show (display title, date range, length, status, day labels).
class TripManager final : public QAbstractListModel, public Manager
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(int itemCount READ itemCount NOTIFY countsChanged)
    Q_PROPERTY(int revision READ revision NOTIFY revisionChanged)
    Q_PROPERTY(int upcomingCount READ upcomingCount NOTIFY countsChanged)
    Q_PROPERTY(int sortMode READ sortMode WRITE setSortMode NOTIFY sortModeChanged)
    Q_PROPERTY(QVariantList archivedItems READ archivedItems NOTIFY archiveChanged)
    Q_PROPERTY(TripItineraryModel *primaryItinerary READ primaryItinerary NOTIFY primaryItineraryChanged)
    Q_PROPERTY(int primaryDayCount READ primaryDayCount NOTIFY primaryItineraryChanged)
    // The active trips whose display title or destination holds the overview's search (its `query`).
    Q_PROPERTY(TextFilterModel *visible READ visible CONSTANT)

public:
    enum SortMode { RecentSort = 0, NameSort = 1, StartSort = 2, LengthSort = 3 };
    Q_ENUM(SortMode)

    enum Roles {
        IdRole = Qt::UserRole + 1,
        TitleRole,
        DestinationRole,
        DisplayTitleRole,
        StartIsoRole,
        EndIsoRole,
        DateTextRole,
        DayCountRole,
        MemberIdsRole,
        ItemCountRole,
        StatusRole,
        ItineraryRole,
    };
    Q_ENUM(Roles)

    explicit TripManager(QObject *parent);

    [[nodiscard]] int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    void setDatabase(DatabaseManager *database) { m_core.setDatabase(database); }
    void load();
    // The table as load() reads it, read on `db` (a connection of the calling thread's own; see ListStore::fetch),
    // and the load of a table fetched so.
    [[nodiscard]] ListStore::Fetched fetch(const QSqlDatabase &db) const { return m_core.fetch(db); }
    void load(const ListStore::Fetched &table);
    void flush();
    void cycle() override;
    [[nodiscard]] const char *name() const override { return "trips"; }

    [[nodiscard]] int count() const { return m_core.count(); }
    [[nodiscard]] int itemCount() const;
    [[nodiscard]] int revision() const { return m_revision; }
    [[nodiscard]] int upcomingCount() const;
    [[nodiscard]] int sortMode() const { return m_core.sortMode(); }
    void setSortMode(int mode);
    [[nodiscard]] QVariantList archivedItems() const;
    [[nodiscard]] TripItineraryModel *primaryItinerary() const;
    [[nodiscard]] int primaryDayCount() const;
    [[nodiscard]] TextFilterModel *visible() const { return m_visible; }
    [[nodiscard]] bool isDirty() const { return m_core.isDirty(); }
    // While on, loads take rows that remote changes wrote and mark nothing for saving.
    void setApplyingRemote(bool on) { m_core.setApplyingRemote(on); }

    Q_INVOKABLE TripItineraryModel *addTrip(const QString &title, const QString &destination, const QString &startIso,
                                            const QString &endIso, const QVariantList &memberIds = QVariantList());
    Q_INVOKABLE bool archiveTripFor(TripItineraryModel *itinerary);
    Q_INVOKABLE bool restoreTrip(int id);
    Q_INVOKABLE bool deleteTripForever(int id);
    Q_INVOKABLE [[nodiscard]] int indexOfTrip(TripItineraryModel *itinerary) const;

    Q_INVOKABLE void setTitleFor(TripItineraryModel *itinerary, const QString &title);
    Q_INVOKABLE void setDestinationFor(TripItineraryModel *itinerary, const QString &destination);
    Q_INVOKABLE void setDatesFor(TripItineraryModel *itinerary, const QString &startIso, const QString &endIso);
    Q_INVOKABLE bool addDayFor(TripItineraryModel *itinerary);
    Q_INVOKABLE bool removeDayFor(TripItineraryModel *itinerary);
    Q_INVOKABLE void setMembersFor(TripItineraryModel *itinerary, const QVariantList &memberIds);
    Q_INVOKABLE void addMemberFor(TripItineraryModel *itinerary, int memberId);
    Q_INVOKABLE void removeMemberFor(TripItineraryModel *itinerary, int memberId);

    Q_INVOKABLE [[nodiscard]] QString titleFor(TripItineraryModel *itinerary) const;
    Q_INVOKABLE [[nodiscard]] QString destinationFor(TripItineraryModel *itinerary) const;
    Q_INVOKABLE [[nodiscard]] QString displayTitleFor(TripItineraryModel *itinerary) const;
    Q_INVOKABLE [[nodiscard]] QString dateTextFor(TripItineraryModel *itinerary) const;
    Q_INVOKABLE [[nodiscard]] QString startIsoFor(TripItineraryModel *itinerary) const;
    Q_INVOKABLE [[nodiscard]] QString endIsoFor(TripItineraryModel *itinerary) const;
    Q_INVOKABLE [[nodiscard]] QString statusFor(TripItineraryModel *itinerary) const;
    Q_INVOKABLE [[nodiscard]] QVariantList membersFor(TripItineraryModel *itinerary) const;
    Q_INVOKABLE [[nodiscard]] int dayCountFor(TripItineraryModel *itinerary) const;
    Q_INVOKABLE [[nodiscard]] QString dayLabelFor(TripItineraryModel *itinerary, int day) const;
    Q_INVOKABLE [[nodiscard]] QString primaryDayLabel(int day) const;
    Q_INVOKABLE [[nodiscard]] TripItineraryModel *itineraryForId(int tripId) const;
    Q_INVOKABLE [[nodiscard]] int idFor(TripItineraryModel *itinerary) const;
    Q_INVOKABLE [[nodiscard]] QVariantList tripChoices() const;
    Q_INVOKABLE [[nodiscard]] QString nextUpcomingTripTitle() const;
    Q_INVOKABLE [[nodiscard]] QString nextUpcomingTripDateText() const;
    Q_INVOKABLE [[nodiscard]] TripItineraryModel *featuredItinerary() const;

    [[nodiscard]] static QString displayTitleOf(const Trip &trip);
    [[nodiscard]] static int dayCountOf(const Trip &trip);
    [[nodiscard]] static QString dateTextOf(const Trip &trip);
    [[nodiscard]] static QString statusOf(const Trip &trip);

signals:
    void countChanged();
    void countsChanged();
    void sortModeChanged();
    void primaryItineraryChanged();
    void archiveChanged();
    void revisionChanged();

private:
    [[nodiscard]] TripItineraryModel *makeItinerary();
    [[nodiscard]] const Trip *findTrip(TripItineraryModel *itinerary) const;
    [[nodiscard]] const Trip *nextUpcomingTrip() const;
    [[nodiscard]] static QString dayLabel(const Trip *trip, int day);
    // Runs `change` on the trip's record and, when it returns true, touches the trip (also announcing a new
    // length when asked) and re-sorts; false when no active trip has the model or the change refused.
    template <typename Change>
    bool editTrip(TripItineraryModel *itinerary, Change change, bool lengthChanged = false);
    void onItineraryChanged(TripItineraryModel *itinerary);
    [[nodiscard]] static bool sortsBefore(int mode, const Trip &a, const Trip &b);
    void resort();
    void bumpRevision();
    TripItineraryModel *addSampleTrip(const QString &title, const QString &destination, int startOffset,
                                      int endOffset, const QVariantList &memberIds);
    void seedSampleTrips();

    friend struct RowUpdate;

    ListCore<TripManager, Trip> m_core;
    TripItineraryModel *m_fallback = nullptr;
    TextFilterModel *m_visible = nullptr;
    int m_revision = 0;
};
