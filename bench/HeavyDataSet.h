#pragma once

class AppManager;

// The data of a heavy user, written into the database through the managers' own operations and saves, so the
// stored bytes are the ones the program itself writes.
namespace HeavyDataSet {

// How much of everything; the archived rows come on top of the active ones.
struct Size
{
    int todoLists;
    int archivedTodoLists;
    int tasksPerList;
    int notes;             // bodies of 0.5 to 8 KB
    int archivedNotes;
    int trips;
    int archivedTrips;
    int itemsPerTrip;
    int spaces;
    int archivedSpaces;
    int blocksPerSpace;
    int tasksPerSpace;
    int expensesPerSpace;
    int budgetLists;
    int archivedBudgetLists;
    int entriesPerList;
    int recurringPerList;
    int members;
};

// The heavy user, and a small set of the same shape (the smoke run's, and the tests').
[[nodiscard]] const Size &heavy();
[[nodiscard]] const Size &small();

// Fills a hub that holds no user data yet and flushes every manager.
void populate(AppManager &hub, const Size &size);

} // namespace HeavyDataSet
