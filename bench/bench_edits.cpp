/*
 * Each benchmark describes its case as an Edit (table, key lookup, two-state change, save) and
 * hands it to editAndSave, whose iterations time the edit with its save and then a bare write of
 * the same row. All of them work on the hub that HeavyHub::acquire hands out, and none restores
 * what it changed. The changes rely on being called with alternating states, starting from the
 * false state that editAndSave sets before its loop. HubFlushAll stands apart: it makes six
 * untimed edits and times only the flush, with no bare floor beside it.
 */
#include <benchmark/benchmark.h>

#include <functional>

#include "app/AppManager.h"
#include "BareRowWriter.h"
#include "BenchSupport.h"

// The edits a user makes most, each followed by the heartbeat's save of its manager and timed beside the floor
// under that save: bare SQLite updating the one stored row that changed, with the text the program stored.

namespace {

struct Edit
{
    // Must name the table that the save really writes (for members, the edit itself), or the floor
    // would be measured on a row the edit never touched.
    QString table;
    // The primary key of the stored row that the edit changes.
    std::function<QVariant(AppManager &)> row;
    // One of two states, alternating so the data keeps its size.
    std::function<void(AppManager &, bool)> apply;
    // The heartbeat's work for the edited manager (nothing for the members, which save at once).
    std::function<void(AppManager &)> save;
};

// Wall and CPU time come from one spentOn call, and the bare write follows in the same iteration,
// so both sides run on the same data under similar disk conditions. Medians keep one slow write
// from moving the figures: of 4, 5 and 90 ms the median is 5.
void editAndSave(benchmark::State &state, const Edit &edit)
{
    AppManager &hub = HeavyHub::acquire();
    // Sets and saves the false state before anything is timed. The first timed pass then has flip
    // true and makes a real change, and work left pending in this manager is not charged to it.
    edit.apply(hub, false);
    edit.save(hub);
    BareRowWriter bare(hub.database()->database(), edit.table);
    if (!bare.ok()) {
        state.SkipWithError("the bare writer could not be prepared");
        return;
    }
    IterationTimes program;
    IterationTimes programCpu;
    IterationTimes baseline;
    // -1 means not counted yet. The count is taken once, after the first timed save and before the
    // first bare write, so it shows what a single edit changed in the table.
    int rowsChanged = -1;
    bool flip = true;
    for (auto _ : state) {
        const Spent spent = spentOn([&] {
            edit.apply(hub, flip);
            edit.save(hub);
        });
        // Only this add is handed the state, so the benchmark's manual time is the wall time of
        // edit plus save; the CPU and bare times appear as counters alone.
        program.add(state, spent.wall);
        programCpu.add(spent.cpu);
        if (rowsChanged < 0)
            rowsChanged = bare.rowsDifferingFromCopy();
        // The key is asked for after the save, because an edit can move its record within the
        // list. Lookup and capture stay outside the timer, so the floor holds nothing but the
        // write; a failed capture skips the write.
        bool written = bare.capture(edit.row(hub));
        baseline.add(secondsOf([&] { written = written && bare.write(); }));
        if (!written) {
            // SkipWithError does not end a range-for loop by itself, so the loop is left by hand.
            // The counters and drainDeletes below still run.
            state.SkipWithError("the bare update of the changed row failed");
            break;
        }
        flip = !flip;
    }
    state.counters["median_ms"] = value(program.medianMs());
    state.counters["cpu_ms"] = value(programCpu.medianMs());
    state.counters["bare_ms"] = value(baseline.medianMs());
    // Program over floor: 6 ms against a bare 1.5 ms gives 4. A zero floor gives 0 instead of a
    // division by zero.
    state.counters["ratio"] = value(baseline.medianMs() > 0 ? program.medianMs() / baseline.medianMs() : 0);
    state.counters["rows_changed"] = value(rowsChanged);
    state.counters["row_kB"] = value(double(bare.rowBytes()) / 1e3);
    state.counters["table_MB"] = value(double(bare.tableBytes()) / 1e6);
    state.SetLabel(QStringLiteral("journal=%1 synchronous=%2").arg(bare.journalMode()).arg(bare.synchronous()).toStdString());
    HeavyHub::drainDeletes();
}

// Takes off an existing mark before deciding, so it can be fed its own output without the text
// growing: "Plans" becomes "Plans (edited)" with true, stays so if true comes again, and returns
// to "Plans" with false.
QString flipped(const QString &text, bool flip)
{
    static const QString mark = QStringLiteral(" (edited)");
    const QString plain = text.endsWith(mark) ? text.chopped(mark.size()) : text;
    return flip ? plain + mark : plain;
}

int firstNoteId(AppManager &hub)
{
    NotesManager *notes = hub.notes();
    return notes->data(notes->index(0), NotesManager::IdRole).toInt();
}

// The first note of at least 4 KB in the list; once edited it is the first note, as the list shows the most
// recent at the top.
int typicalNoteId(AppManager &hub)
{
    NotesManager *notes = hub.notes();
    for (int row = 0; row < notes->rowCount(); ++row) {
        const int id = notes->data(notes->index(row), NotesManager::IdRole).toInt();
        // The size is in UTF-16 units, not bytes. Edit_NoteBody removes only the 9-character mark
        // it added, so a body of 4096 goes to 4105 and back and still qualifies.
        if (notes->bodyOf(id).size() >= 4096)
            return id;
    }
    return firstNoteId(hub);
}

// The amount of one expense in the middle of the first space's ledger goes up or down by 1.00, split equally
// again over the same members, as the expense sheet saves it.
void changeExpenseAmount(AppManager &hub, bool flip)
{
    ExpenseModel *expenses = hub.spaces()->expensesOf(hub.spaces()->primaryId());
    const int row = expenses->count() / 2;
    const QVariantMap expense = expenses->expenseAt(row);
    // The step is relative to the stored amount, so calls must alternate or the amount drifts.
    // From 5000 the setup call gives 4900, then the loop goes 5000, 4900, 5000.
    const qlonglong amount = expense.value(QStringLiteral("amount")).toLongLong() + (flip ? 100 : -100);
    const QString mode = expense.value(QStringLiteral("mode")).toString();
    // updateExpense takes the whole expense, so the unchanged fields are read back and passed on.
    // previewSplit gets the same new amount as the update, which keeps shares and total in step.
    expenses->updateExpense(row, expense.value(QStringLiteral("title")).toString(),
                            expense.value(QStringLiteral("category")).toString(), amount,
                            expense.value(QStringLiteral("payerId")).toInt(), mode,
                            expenses->previewSplit(amount, mode, expense.value(QStringLiteral("shares")).toList()), {},
                            expense.value(QStringLiteral("date")).toString(),
                            expense.value(QStringLiteral("currency")).toString(),
                            qlonglong(expense.value(QStringLiteral("rate")).toDouble()));
}

void saveSpaces(AppManager &hub)
{
    hub.spaces()->cycle();
}

// The key belongs to the space, not to the expense, block or task edited: all three benchmarks
// count as a change of this one row.
QVariant primarySpace(AppManager &hub)
{
    return hub.spaces()->primaryId();
}

void Edit_ExpenseAmount_Space(benchmark::State &state)
{
    editAndSave(state, {QStringLiteral("spaces"), primarySpace, changeExpenseAmount, saveSpaces});
}

void Edit_BlockTitle_Space(benchmark::State &state)
{
    editAndSave(state, {QStringLiteral("spaces"), primarySpace,
                        [](AppManager &hub, bool flip) {
                            // Writes a fixed title rather than the block's own, so the setup call
                            // already replaces the title with "Plans" and the loop alternates from
                            // there.
                            PageBlockModel *blocks = hub.spaces()->blocksOf(hub.spaces()->primaryId());
                            blocks->setTitle(1, flipped(QStringLiteral("Plans"), flip));
                        },
                        saveSpaces});
}

void Edit_TickTask_Space(benchmark::State &state)
{
    editAndSave(state, {QStringLiteral("spaces"), primarySpace,
                        [](AppManager &hub, bool) { hub.spaces()->tasksOf(hub.spaces()->primaryId())->toggle(0); },
                        saveSpaces});
}

// Marks one entry in the middle of the first budget list paid or unpaid.
void markEntryPaid(AppManager &hub, bool flip)
{
    // The entry is picked by position but changed by id. setDone sets a given state, so repeating
    // the same flip would change nothing and the save would have no edit to write.
    BudgetEntryModel *entries = hub.budget()->primaryEntries();
    entries->setDone(entries->entryAt(entries->rowCount() / 2).value(QStringLiteral("id")).toInt(), flip);
}

void Edit_MarkPaid_Budget(benchmark::State &state)
{
    editAndSave(state, {QStringLiteral("budget_lists"),
                        [](AppManager &hub) { return QVariant(hub.budget()->idFor(hub.budget()->primaryEntries())); },
                        markEntryPaid, [](AppManager &hub) { hub.budget()->cycle(); }});
}

void Edit_TickTask_TodoList(benchmark::State &state)
{
    editAndSave(state, {QStringLiteral("todo_lists"),
                        [](AppManager &hub) { return QVariant(hub.todos()->idFor(hub.todos()->primaryTasks())); },
                        [](AppManager &hub, bool) { hub.todos()->primaryTasks()->toggle(0); },
                        [](AppManager &hub) { hub.todos()->cycle(); }});
}

// A word added to or taken from the end of the body of a note of 4 KB or more.
void Edit_NoteBody(benchmark::State &state)
{
    editAndSave(state, {QStringLiteral("notes"), [](AppManager &hub) { return QVariant(typicalNoteId(hub)); },
                        [](AppManager &hub, bool flip) {
                            // This search is part of the timed edit. It is short once the note is
                            // at the top; while the note sits lower, every body above it is read
                            // first.
                            const int id = typicalNoteId(hub);
                            NotesManager *notes = hub.notes();
                            notes->updateNote(id, notes->titleOf(id), flipped(notes->bodyOf(id), flip));
                        },
                        [](AppManager &hub) { hub.notes()->cycle(); }});
}

void Edit_ItineraryTitle_Trip(benchmark::State &state)
{
    editAndSave(state, {QStringLiteral("trips"),
                        [](AppManager &hub) { return QVariant(hub.trips()->idFor(hub.trips()->primaryItinerary())); },
                        [](AppManager &hub, bool flip) {
                            TripItineraryModel *itinerary = hub.trips()->primaryItinerary();
                            // The item is read first because updateItem replaces all its fields;
                            // only the title differs between the two states.
                            const QVariantMap item = itinerary->itemAt(0);
                            itinerary->updateItem(0, item.value(QStringLiteral("day")).toInt(),
                                                  item.value(QStringLiteral("time")).toString(),
                                                  item.value(QStringLiteral("kind")).toString(),
                                                  flipped(QStringLiteral("Check in"), flip),
                                                  item.value(QStringLiteral("subtitle")).toString(),
                                                  item.value(QStringLiteral("booking")).toString(),
                                                  item.value(QStringLiteral("details")).toString());
                        },
                        [](AppManager &hub) { hub.trips()->cycle(); }});
}

void Edit_Theme_Settings(benchmark::State &state)
{
    // Settings rows are keyed by name, so the key here is text where the other tables use a
    // numeric id.
    editAndSave(state, {QStringLiteral("settings"), [](AppManager &) { return QVariant(QStringLiteral("theme")); },
                        [](AppManager &hub, bool flip) {
                            hub.settings()->setTheme(flip ? QStringLiteral("dark") : QStringLiteral("light"));
                        },
                        [](AppManager &hub) { hub.settings()->cycle(); }});
}

// A member's edit saves at once; today it also makes every space's balances recompute.
void Edit_MemberRename(benchmark::State &state)
{
    editAndSave(state, {QStringLiteral("members"), [](AppManager &hub) { return QVariant(hub.members()->idAt(1)); },
                        [](AppManager &hub, bool flip) {
                            MemberModel *members = hub.members();
                            // The id is looked up by position on every call, and the colour is
                            // handed back as it was so that only the name changes.
                            const int id = members->idAt(1);
                            members->updateMember(id, flipped(QStringLiteral("Maya"), flip), members->colorOf(id).name());
                        },
                        [](AppManager &) {}});
}

// Every manager holds one edit; the hub writes them all, as on quitting or before a sync.
void HubFlushAll(benchmark::State &state)
{
    AppManager &hub = HeavyHub::acquire();
    IterationTimes times;
    IterationTimes cpu;
    bool flip = false;
    for (auto _ : state) {
        // Turned before the edits, so the first pass uses true. There is no setup edit as in
        // editAndSave.
        flip = !flip;
        hub.todos()->primaryTasks()->toggle(0);
        // Asked for again in each pass, because the note at the top can change as notes are
        // edited.
        const int note = firstNoteId(hub);
        hub.notes()->updateNote(note, flipped(hub.notes()->titleOf(note), flip), hub.notes()->bodyOf(note));
        hub.trips()->setTitleFor(hub.trips()->primaryItinerary(), flipped(QStringLiteral("Lisbon"), flip));
        changeExpenseAmount(hub, flip);
        hub.settings()->setTheme(flip ? QStringLiteral("dark") : QStringLiteral("light"));
        markEntryPaid(hub, flip);
        // The edits above stay outside the timer but must be repeated in each pass: after one
        // flush the managers would have nothing left to write.
        const Spent spent = spentOn([&] { hub.flushAll(); });
        times.add(state, spent.wall);
        cpu.add(spent.cpu);
    }
    state.counters["median_ms"] = value(times.medianMs());
    state.counters["cpu_ms"] = value(cpu.medianMs());
    HeavyHub::drainDeletes();
}

} // namespace

// A fixed count makes the framework call the function once with that many iterations, instead of
// repeating it, setup included, while it searches for a count. Manual time leaves the bare write
// out of the reported figure.
BENCHMARK(Edit_ExpenseAmount_Space)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(BenchRun::iterations(21));
BENCHMARK(Edit_BlockTitle_Space)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(BenchRun::iterations(21));
BENCHMARK(Edit_TickTask_Space)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(BenchRun::iterations(21));
BENCHMARK(Edit_MarkPaid_Budget)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(BenchRun::iterations(21));
BENCHMARK(Edit_TickTask_TodoList)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(BenchRun::iterations(21));
BENCHMARK(Edit_NoteBody)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(BenchRun::iterations(21));
BENCHMARK(Edit_ItineraryTitle_Trip)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(BenchRun::iterations(21));
BENCHMARK(Edit_Theme_Settings)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(BenchRun::iterations(21));
BENCHMARK(Edit_MemberRename)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(BenchRun::iterations(21));
BENCHMARK(HubFlushAll)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(BenchRun::iterations(11));
