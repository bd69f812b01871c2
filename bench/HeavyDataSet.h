#pragma once

class AppManager;

// The data of a heavy user, written into the database through the managers' own operations and saves, so the
// stored bytes are the ones the program itself writes.
namespace HeavyDataSet {

constexpr int TodoLists = 40;
constexpr int TasksPerList = 60;
constexpr int Notes = 300;
constexpr int Trips = 25;
constexpr int ItemsPerTrip = 40;
constexpr int Spaces = 30;
constexpr int BlocksPerSpace = 20;
constexpr int ExpensesPerSpace = 400;
constexpr int BudgetLists = 12;
constexpr int EntriesPerList = 800;
constexpr int RecurringPerList = 60;
constexpr int Members = 8;

// Fills a hub that holds no user data yet and flushes every manager.
void populate(AppManager &hub);

} // namespace HeavyDataSet
