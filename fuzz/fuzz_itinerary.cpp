// The plan of a trip: the itinerary JSON of the `itinerary` column read by TripItineraryModel, written back and
// read again, and the per-day figures of what was read.
//
// Input: the column's text.

#include <QJsonObject>

#include <limits>

#include "FuzzSupport.h"
#include "foundation/DatabaseManager.h"
#include "lists/TripItineraryModel.h"

namespace {

constexpr const char *Name = "itinerary";

int keptElements(const QJsonArray &array)
{
    int kept = 0;
    for (const QJsonValue &value : array)
        kept += value.isObject() && !value.toObject().value(QLatin1String("title")).toString().isEmpty();
    return kept;
}

std::unique_ptr<TripItineraryModel> loaded(const QString &text)
{
    auto model = std::make_unique<TripItineraryModel>(nullptr);
    model->loadJson(DatabaseManager::parseJsonArray(text));
    return model;
}

// Stored days as read: the model keeps every day from 1 on, however far; a day below 1 (or none) is day 1.
QList<int> storedDays(const QJsonArray &array)
{
    QList<int> days;
    for (const QJsonValue &value : array) {
        const QJsonObject object = value.toObject();
        if (value.isObject() && !object.value(QLatin1String("title")).toString().isEmpty())
            days.append(std::max(object.value(QLatin1String("day")).toInt(1), 1));
    }
    std::sort(days.begin(), days.end());
    return days;
}

void checkItems(const TripItineraryModel &model)
{
    // The day counts reach the planned days, at most MaxDay of them: they count every item up to there.
    qsizetype counted = 0;
    const QList<int> perDay = model.dayCounts();
    for (const int count : perDay)
        counted += count;
    qsizetype within = 0;
    for (int row = 0; row < model.count(); ++row)
        within += model.data(model.index(row), TripItineraryModel::DayRole).toInt() <= perDay.size() ? 1 : 0;
    FUZZ_CHECK(Name, counted == within, QStringLiteral("day counts add up to %1 of %2").arg(counted).arg(within));
    for (int row = 0; row < model.count(); ++row) {
        const QModelIndex index = model.index(row);
        const int id = model.data(index, TripItineraryModel::IdRole).toInt();
        FUZZ_CHECK(Name, id >= 1, QStringLiteral("item %1 has id %2").arg(row).arg(id));
        const int day = model.data(index, TripItineraryModel::DayRole).toInt();
        FUZZ_CHECK(Name, model.countOfDay(day) >= 1, QStringLiteral("day %1 of item %2 counts none").arg(day).arg(id));
    }
}

} // namespace

QUILLHAVEN_FUZZ_JSON_INPUT()

QUILLHAVEN_FUZZ_TARGET(itinerary)
{
    Fuzz::start();
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QJsonArray stored = DatabaseManager::parseJsonArray(text);
    const std::unique_ptr<TripItineraryModel> model = loaded(text);
    FUZZ_CHECK(Name, model->count() == keptElements(stored), QStringLiteral("an item was lost at load"));
    checkItems(*model);
    Fuzz::readEveryRole(*model);
    for (int row = 0; row < std::min(model->count(), 64); ++row)
        (void)model->itemAt(row);

    const QString written = model->toJsonText();
    const std::unique_ptr<TripItineraryModel> reread = loaded(written);
    FUZZ_CHECK(Name, reread->toJsonText() == written,
               QStringLiteral("written %1, read back as %2").arg(written, reread->toJsonText()));
    QList<int> days;
    for (int row = 0; row < model->count(); ++row)
        days.append(model->data(model->index(row), TripItineraryModel::DayRole).toInt());
    std::sort(days.begin(), days.end());
    FUZZ_CHECK(Name, days == storedDays(stored), QStringLiteral("stored days changed at load"));

    // Edits on what was read keep the plan consistent.
    if (model->count() > 0) {
        const int day = model->data(model->index(0), TripItineraryModel::DayRole).toInt();
        const QVariantMap snapshot = model->removeItem(0);
        model->restoreItem(snapshot);
        model->addItem(day, QStringLiteral("09:30"), QString(), QStringLiteral("fuzz"));
        if (day < std::numeric_limits<int>::max())
            model->removeAllOnDay(day + 1);
    }
    checkItems(*model);
    return 0;
}
