pragma ComponentBehavior: Bound
import QtQuick
import Quillhaven

// The interface benchmarks' walk through the running program, created by the first step of a harness run.
// It opens every page of the shell's page order from the navigation (the spaces page with its largest space
// open, then its overview, on the trips page then the trip with the most activities, on the budget page then the
// list with the most entries, where it marks one paid and opens its expense popups, and the history of every
// budget) and times the selection to the first swapped frame that shows the page built, with no loading view left
// in its cell; scrolls the longest list of each page (and of that list and the history) from end to end, timing
// every frame from the scroll step to the frame that shows it; reads the memory after each page and once every page
// has been opened; opens every page a second time and reads the memory again; times the edits a user makes most,
// each from the call to the next swapped frame, with the pages the window keeps built and their listeners alive;
// times the popups of the largest space (and those of the largest budget list, opened above), each from the
// request to the first frame that shows it; builds each block card of the largest space's feed and times "Show all"
// on its ledger, the same way; builds the detail of the largest budget list the same way and scrolls its rows; times
// a rebuild of the whole workspace; and at last times the long work of the settings page (backup, data export,
// restore preview and restore). Everything it finds it finds by shape, not by name, so new pages are measured
// without changes here. `report` holds the
// figures as JSON once `finished` is true.
Item {
    id: root

    // The main window and the harness's probe (__qhProbe: a fine clock and the memory figures).
    required property var shell
    required property var probe
    // A scroll step moves this share of the list's visible height, larger when the list would need more than
    // maxScrollFrames steps.
    property real stepShare: 0.25
    property int maxScrollFrames: 600
    // How often each edit is timed; it alternates between two states, so the data keeps its size.
    property int editRounds: 7
    // How often each popup is timed. Opened a fifth time within a few frames of closing, the expense sheet has
    // crashed Qt 6.4's software renderer (in QQuickShape's paint node), which ends the tour; fewer rounds keep the
    // tour alive until that is understood.
    property int popupRounds: 3
    // How often each popup of the largest budget list is timed; apart from popupRounds, so either phase can be
    // left out alone.
    property int listPopupRounds: 3
    // A phase that shows no progress for this long ends the tour with an error.
    property int phaseTimeoutMs: 60000

    property bool finished: false
    property string report: ""
    property string phase: "waiting for the workspace"

    // Called with the probe's wall and GUI-thread CPU times of every swapped frame while set.
    property var frameHandler: null
    property real phaseDeadline: 0
    property var figures: ({ "pages": [], "errors": [] })
    // Items opened inside a page (the trip with the most activities), reported after the pages as pages of their own.
    property var itemEntries: []
    // Edits timed while an item is open (an entry of the largest budget list), reported with the other edits.
    property var openListEdits: []
    // Popups timed while an item is open (those of the largest budget list), reported with the other popups.
    property var openListPopups: []
    // The condition and the continuation of a wait that checks on a timer.
    property var pollCheck: null
    property var pollNext: null

    function fail(message: string): void {
        root.figures.errors.push(root.phase + ": " + message);
        root.finish();
    }

    function finish(): void {
        root.frameHandler = null;
        root.report = JSON.stringify(root.figures);
        root.phase = "finished";
        root.finished = true;
    }

    function startPhase(name: string): void {
        root.phase = name;
        root.phaseDeadline = root.probe.now() + root.phaseTimeoutMs;
    }

    // Depth-first over the visible items below `item`; `visit` returns true to stop at an item's subtree.
    function eachVisible(item, visit): void {
        if (!item || !item.visible)
            return;
        if (visit(item))
            return;
        const children = item.children ?? [];
        for (let i = 0; i < children.length; ++i)
            root.eachVisible(children[i], visit);
    }

    // The page cells of the workspace layout (LazyPage), in the stack's order, which is the shell's page order.
    function pageCells(): var {
        const cells = [];
        const visit = function (item) {
            if (!item)
                return;
            if (item.shown !== undefined && item.page !== undefined && item.item !== undefined) {
                cells.push(item);
                return;
            }
            const children = item.children ?? [];
            for (let i = 0; i < children.length; ++i)
                visit(children[i]);
        };
        visit(root.shell.layoutItem);
        return cells;
    }

    // A loading view (it alone has showLogo) that shows below the item.
    function loadingShown(item): bool {
        let shown = false;
        root.eachVisible(item, function (it) {
            if (it.showLogo !== undefined)
                shown = true;
            return shown;
        });
        return shown;
    }

    function cellReady(cell): bool {
        return cell !== null && cell.item !== null && !root.loadingShown(cell);
    }

    // The list a person would scroll longest: a visible flickable named "longestList", else the visible one
    // with the most to scroll vertically.
    function longestList(page): var {
        let best = null;
        let bestRange = 1;
        let named = null;
        root.eachVisible(page, function (it) {
            if (it.contentY === undefined || it.contentHeight === undefined || it.flickableDirection === undefined)
                return false;
            if (it.objectName === "longestList" && !named)
                named = it;
            const range = it.contentHeight - it.height;
            if (range > bestRange) {
                best = it;
                bestRange = range;
            }
            return false;
        });
        return named ?? best;
    }

    // The active space with the most blocks, expenses and tasks, or -1.
    function largestSpace(): int {
        const spaces = root.shell.spaceModel;
        let bestId = -1;
        let bestSize = -1;
        for (let row = 0; row < spaces.count; ++row) {
            const id = spaces.idAt(row);
            const size = spaces.blocksOf(id).rowCount() + spaces.expensesOf(id).rowCount()
                       + spaces.tasksOf(id).rowCount();
            if (size > bestSize) {
                bestId = id;
                bestSize = size;
            }
        }
        return bestId;
    }

    // What the sidebar does for the page; the spaces page opens with a space open.
    function navigate(id: string): void {
        const space = id === "spaces" ? root.largestSpace() : -1;
        if (space >= 0)
            root.shell.selectSpace(space);
        else
            root.shell.selectPage(id);
    }

    // Calls `check` with the wall and CPU times of every frame until it returns true, then `next`.
    function awaitFrame(check, next): void {
        root.phaseDeadline = root.probe.now() + root.phaseTimeoutMs;
        root.frameHandler = function (time, cpu) {
            if (!check(time, cpu))
                return;
            root.frameHandler = null;
            Qt.callLater(next);
        };
    }

    function start(): void {
        root.startPhase("waiting for the workspace");
        root.pollUntil(function () {
            const cells = root.pageCells();
            const current = root.shell.pageOrder.indexOf(root.shell.currentPage);
            return cells.length > current && current >= 0 && root.cellReady(cells[current]);
        }, function () {
            root.figures.startMemory = root.probe.memory();
            root.openPage(0);
        });
    }

    // For waits that no frame may end: checks every 50 ms.
    function pollUntil(check, next): void {
        root.pollCheck = check;
        root.pollNext = next;
        poller.start();
    }

    // Once the window has been quiet long enough to take down the pages it no longer keeps and free what they held,
    // as it does when a person pauses, to `next`.
    function settle(next): void {
        root.pollUntil(function () {
            return root.shell.quiet && !root.shell.freeing && !root.pageCells().some(cell => cell.releaseDue);
        }, next);
    }

    function openPage(index: int): void {
        const ids = root.shell.pageOrder;
        if (index >= ids.length) {
            root.figures.memory = root.probe.memory();
            root.figures.pages = root.figures.pages.concat(root.itemEntries);
            root.reopenPage(0);
            return;
        }
        const id = ids[index];
        const cell = root.pageCells()[index] ?? null;
        const entry = { "id": id };
        root.figures.pages.push(entry);
        root.startPhase("opening " + id);
        const alreadyShown = root.shell.currentPage === id;
        const started = root.probe.now();
        const startedCpu = root.probe.cpuNow();
        if (!alreadyShown)
            root.navigate(id);
        if (!cell || !cell.shown) {
            // The layout has no cell that shows this page (the phone-only notifications page on a desktop).
            entry.skipped = true;
            Qt.callLater(root.openPage, index + 1);
            return;
        }
        const afterOpen = function () {
            root.scrollPage(entry, cell, function () {
                root.openOverview(entry, cell, function () {
                    root.openLargestTrip(entry, cell, function () {
                        root.openLargestBudget(entry, cell, function () {
                            root.openBudgetHistory(entry, cell, function () {
                                // What the program holds once the page has been opened, scrolled and left as
                                // a person leaves it: the rise over the page before is what the page costs.
                                root.settle(function () {
                                    entry.residentMB = root.probe.memory().residentMB;
                                    root.openPage(index + 1);
                                });
                            });
                        });
                    });
                });
            });
        };
        if (alreadyShown) {
            // The page the workspace opens on is built with the layout; its time is part of the start.
            entry.builtAtStart = true;
            afterOpen();
            return;
        }
        root.awaitFrame(function (time, cpu) {
            if (entry.firstFrameMs === undefined)
                entry.firstFrameMs = time - started;
            if (!root.cellReady(cell))
                return false;
            entry.openMs = time - started;
            entry.openCpuMs = cpu - startedCpu;
            return true;
        }, afterOpen);
    }

    // The active trip with the most activities, or null.
    function largestTrip(): var {
        const trips = AppManager.trips;
        let largest = null;
        for (let row = 0; row < trips.count; ++row) {
            // 257 is the trips' id role, the first of every model's roles.
            const itinerary = trips.itineraryForId(trips.data(trips.index(row, 0), 257));
            if (itinerary && (!largest || itinerary.count > largest.count))
                largest = itinerary;
        }
        return largest;
    }

    // On a page that opens trips (one with openTrip and goBack, as the shell finds it), times opening the trip
    // with the most activities to the first frame that shows its detail, then goes back to the overview.
    function openLargestTrip(pageEntry, cell, done): void {
        const page = cell.item;
        const trip = page && typeof page.openTrip === "function" && typeof page.goBack === "function"
                     ? root.largestTrip() : null;
        if (!trip) {
            done();
            return;
        }
        const entry = { "id": pageEntry.id + ": largest trip", "activities": trip.count };
        root.itemEntries.push(entry);
        root.startPhase("opening the largest trip");
        const started = root.probe.now();
        const startedCpu = root.probe.cpuNow();
        page.openTrip(trip);
        root.awaitFrame(function (time, cpu) {
            if (entry.firstFrameMs === undefined)
                entry.firstFrameMs = time - started;
            if (!page.detailOpen)
                return false;
            entry.openMs = time - started;
            entry.openCpuMs = cpu - startedCpu;
            return true;
        }, function () {
            page.goBack();
            root.awaitFrame(function () {
                return true;
            }, done);
        });
    }

    // On a page opened with an item open (the spaces page with its largest space), times going back to its
    // overview to the first frame that shows it, with no loading view, then scrolls the overview.
    function openOverview(pageEntry, cell, done): void {
        const page = cell.item;
        if (!page || page.detailOpen !== true || typeof page.goBack !== "function") {
            done();
            return;
        }
        const entry = { "id": pageEntry.id + ": overview" };
        root.itemEntries.push(entry);
        root.startPhase("opening the overview of " + pageEntry.id);
        const started = root.probe.now();
        const startedCpu = root.probe.cpuNow();
        page.goBack();
        root.awaitFrame(function (time, cpu) {
            if (entry.firstFrameMs === undefined)
                entry.firstFrameMs = time - started;
            if (page.detailOpen || !root.cellReady(cell))
                return false;
            entry.openMs = time - started;
            entry.openCpuMs = cpu - startedCpu;
            return true;
        }, function () {
            root.scrollPage(entry, cell, done);
        });
    }

    function scrollPage(entry, cell, done): void {
        root.scrollList(entry, root.longestList(cell.item), done);
    }

    // Scrolls `list` from top to end, timing every frame from the scroll step to the frame that shows it, into
    // entry.list, then back to the top.
    function scrollList(entry, list, done): void {
        if (!list) {
            done();
            return;
        }
        root.startPhase("scrolling " + entry.id);
        const frames = [];
        const cpuFrames = [];
        entry.list = {
            "name": list.objectName !== "" ? list.objectName : String(list).replace(/\(.*$/, ""),
            "count": list.count ?? -1,
            "contentHeight": list.contentHeight,
            "frames": frames,
            "cpuFrames": cpuFrames
        };
        const top = list.contentY;
        const step = Math.max(1, list.height * root.stepShare, (list.contentHeight - list.height) / root.maxScrollFrames);
        const stepOnce = function () {
            const before = list.contentY;
            const end = list.originY + list.contentHeight - list.height;
            if (list.atYEnd || before >= end || frames.length >= 3 * root.maxScrollFrames) {
                if (before === top) {
                    done();
                    return;
                }
                // Back at the top, as the page was opened.
                list.contentY = top;
                root.awaitFrame(function () {
                    return true;
                }, done);
                return;
            }
            const started = root.probe.now();
            const startedCpu = root.probe.cpuNow();
            list.contentY = Math.min(before + step, end);
            root.awaitFrame(function (time, cpu) {
                frames.push(time - started);
                cpuFrames.push(cpu - startedCpu);
                return true;
            }, stepOnce);
        };
        stepOnce();
    }

    // The active budget list with the most entries, or null.
    function largestBudget(): var {
        const budget = AppManager.budget;
        let largest = null;
        for (let row = 0; row < budget.count; ++row) {
            // 257 is the lists' id role, the first of every model's roles.
            const entries = budget.entriesForId(budget.data(budget.index(row, 0), 257));
            if (entries && (!largest || entries.count > largest.count))
                largest = entries;
        }
        return largest;
    }

    // On a page that opens budget lists and their history (openList, goBack and openHistory, as the shell finds
    // it), `open` is timed from the call to the first frame for which `shown` holds, and `scrolled` (the view then
    // on show) is scrolled from end to end; `after` runs with the entry before `close` leaves it again.
    function timeBudgetView(pageEntry, cell, id: string, open, shown, scrolled, after, close, done): void {
        const page = cell.item;
        if (!page || typeof page.openHistory !== "function" || typeof page.goBack !== "function"
                || !root.largestBudget()) {
            done();
            return;
        }
        const entry = { "id": pageEntry.id + ": " + id };
        root.itemEntries.push(entry);
        root.startPhase("opening the budget's " + id);
        const started = root.probe.now();
        const startedCpu = root.probe.cpuNow();
        open(page, entry);
        root.awaitFrame(function (time, cpu) {
            if (entry.firstFrameMs === undefined)
                entry.firstFrameMs = time - started;
            if (!shown(page))
                return false;
            entry.openMs = time - started;
            entry.openCpuMs = cpu - startedCpu;
            return true;
        }, function () {
            root.scrollList(entry, scrolled(page), function () {
                after(page, entry, function () {
                    close(page);
                    root.awaitFrame(function () {
                        return true;
                    }, done);
                });
            });
        });
    }

    // The list with the most entries opened from the overview, scrolled, one of its entries marked paid, and its
    // expense popups opened.
    function openLargestBudget(pageEntry, cell, done): void {
        const entries = root.largestBudget();
        root.timeBudgetView(pageEntry, cell, "largest list", function (page, entry) {
            entry.entries = entries.count;
            page.openList(entries);
        }, function (page) {
            return page.detailOpen && page.detail !== null && page.detail.visible;
        }, function (page) {
            return page.detail.scroller;
        }, function (page, entry, next) {
            root.timeMarkPaid(entries, page, entry, function () {
                root.timeListPopups(entries, page, next);
            });
        }, function (page) {
            page.goBack();
        }, done);
    }

    // An entry in the middle of the open list marked paid and back, `editRounds` times, each from the call to the
    // next swapped frame; reported with the edits.
    function timeMarkPaid(entries, page, entry, next): void {
        root.startPhase("timing mark paid in the largest budget list");
        const figures = { "id": "mark budget entry paid, its list open", "ms": [], "cpuMs": [] };
        root.openListEdits.push(figures);
        const entryId = entries.entryAt(Math.floor(entries.count / 2)).id;
        const paid = entries.entryAt(entries.rowOfId(entryId)).done;
        const mark = function (round) {
            if (round >= root.editRounds) {
                next();
                return;
            }
            const started = root.probe.now();
            const startedCpu = root.probe.cpuNow();
            entries.setDone(entryId, round % 2 === 0 ? !paid : paid);
            root.shell.update();
            root.awaitFrame(function (time, cpu) {
                figures.ms.push(time - started);
                figures.cpuMs.push(cpu - startedCpu);
                return true;
            }, function () {
                mark(round + 1);
            });
        };
        mark(0);
    }

    // The popups a person opens over the open budget list, on a page that has them (openEntryEditor,
    // openEntryViewer and openBalances): the expense editor and the viewer on the entry in the middle of the list,
    // and the group balances; each timed `listPopupRounds` times as the popups of the largest space are. The page
    // makes these popups on the first use of any, so the editor's first opening is timed once more on its own
    // before the rounds. Reported with the other popups.
    function timeListPopups(entries, page, next): void {
        if (typeof page.openEntryEditor !== "function" || typeof page.openEntryViewer !== "function"
                || typeof page.openBalances !== "function") {
            next();
            return;
        }
        const row = Math.floor(entries.count / 2);
        const step = function (id, open) {
            return {
                "id": id,
                "open": open,
                "shown": function (popup) {
                    return popup.isOpen;
                },
                "close": root.closeDialog
            };
        };
        const editor = function () {
            page.openEntryEditor(entries, row);
            return page.entryPopup;
        };
        const steps = [step("budget expense editor, first use", editor),
                       step("budget expense editor, editing", editor),
                       step("budget expense viewer", function () {
                           page.openEntryViewer(row);
                           return page.viewPopup;
                       }),
                       step("budget group balances", function () {
                           page.openBalances();
                           return page.balancePopup;
                       })];
        steps[0].rounds = 1;
        root.timeSteps("listPopups", "the budget list's popup", steps, root.listPopupRounds, function () {
            root.openListPopups = root.figures.listPopups;
            delete root.figures.listPopups;
            next();
        });
    }

    // A step's close() for a dialog: done once it has closed and one poll has passed with a frame asked for, so
    // the window has drawn itself without it (a dialog opened again within a few frames of closing has crashed
    // Qt 6.4's software renderer, in QQuickShape's paint node).
    function closeDialog(popup): var {
        popup.close();
        let closed = false;
        return function () {
            if (popup.isOpen)
                return false;
            if (!closed) {
                closed = true;
                root.shell.update();
                return false;
            }
            return true;
        };
    }

    // The history of every budget, opened from the overview and scrolled.
    function openBudgetHistory(pageEntry, cell, done): void {
        root.timeBudgetView(pageEntry, cell, "history", function (page, entry) {
            page.openHistory(null);
            entry.entries = page.historyRows.count;
        }, function (page) {
            return page.historyOpen;
        }, function (page) {
            let list = null;
            root.eachVisible(page, function (it) {
                if (it.objectName === "historyList")
                    list = it;
                return list !== null;
            });
            return list;
        }, function (page, entry, next) {
            next();
        }, function (page) {
            page.closeHistory();
        }, done);
    }

    function reopenPage(index: int): void {
        const ids = root.shell.pageOrder;
        if (index >= ids.length) {
            root.settle(function () {
                root.figures.memoryAgain = root.probe.memory();
                root.rebuild();
            });
            return;
        }
        const entry = root.figures.pages[index];
        const cell = root.pageCells()[index] ?? null;
        if (entry.skipped || !cell || root.shell.currentPage === ids[index]) {
            Qt.callLater(root.reopenPage, index + 1);
            return;
        }
        // From a window left still, as in the first round, where each page's memory is read before the next opens.
        root.settle(function () {
            root.startPhase("opening " + ids[index] + " again");
            const started = root.probe.now();
            root.navigate(ids[index]);
            root.awaitFrame(function (time) {
                if (!root.cellReady(cell))
                    return false;
                entry.reopenMs = time - started;
                return true;
            }, function () {
                root.reopenPage(index + 1);
            });
        });
    }

    // A note of 4 KB or more, or the first note.
    function typicalNoteId(): int {
        const notes = AppManager.notes;
        let first = -1;
        for (let row = 0; row < notes.count; ++row) {
            // 257 is the notes' id role, the first of every model's roles.
            const id = notes.data(notes.index(row, 0), 257);
            if (first < 0)
                first = id;
            if (notes.bodyOf(id).length >= 4096)
                return id;
        }
        return first;
    }

    // The page of the shell with `id`, once built and shown with no loading view, to `next`; null when the layout
    // has no cell for it.
    function showPage(id: string, next): void {
        const cell = root.pageCells()[root.shell.pageOrder.indexOf(id)] ?? null;
        if (!cell) {
            next(null);
            return;
        }
        if (root.shell.currentPage !== id)
            root.navigate(id);
        root.pollUntil(function () {
            return root.cellReady(cell);
        }, function () {
            next(cell.item);
        });
    }

    // The edits a user makes most, as the pages make them; `flip` picks one of two states. An edit returns what
    // puts things back after its frame, or null. An edit with `enter` is timed on the page that `enter` shows
    // (it calls its continuation once the page shows), and `leave` goes back to the first page afterwards.
    function edits(): var {
        const noteId = root.typicalNoteId();
        const mark = " (edited)";
        const tick = function () {
            AppManager.todos.primaryTasks.toggle(0);
            return null;
        };
        let todoPage = null;
        return [{
            "id": "mark budget entry paid",
            "apply": function (flip) {
                const entries = AppManager.budget.primaryEntries;
                entries.setDone(entries.entryAt(Math.floor(entries.rowCount() / 2)).id, flip);
                return null;
            }
        }, {
            "id": "tick to-do task",
            "apply": tick
        }, {
            // Where a person ticks it: on the to-do page, the list open.
            "id": "tick to-do task, its list open",
            "enter": function (next) {
                root.showPage("todos", function (page) {
                    todoPage = page;
                    if (!page || typeof page.openList !== "function") {
                        next();
                        return;
                    }
                    page.openList(AppManager.todos.primaryTasks);
                    root.pollUntil(function () {
                        return page.detailOpen && page.detail !== null && page.detail.visible;
                    }, next);
                });
            },
            "apply": tick,
            "leave": function (next) {
                if (todoPage && typeof todoPage.goBack === "function")
                    todoPage.goBack();
                root.showPage(root.shell.pageOrder[0], next);
            }
        }, {
            "id": "edit note body",
            "apply": function (flip) {
                const notes = AppManager.notes;
                const body = notes.bodyOf(noteId);
                const plain = body.endsWith(mark) ? body.slice(0, body.length - mark.length) : body;
                notes.updateNote(noteId, notes.titleOf(noteId), flip ? plain + mark : plain);
                return null;
            }
        }, {
            "id": "add space expense",
            "apply": function () {
                const expenses = AppManager.spaces.expensesOf(AppManager.spaces.primaryId);
                expenses.addExpense("Coffee", "food", 1234, AppManager.members.currentUserId, "equal",
                                    expenses.previewSplit(1234, "equal", []));
                return function () {
                    expenses.removeExpense(0);
                };
            }
        }];
    }

    // Each edit timed `editRounds` times from the call to the next swapped frame; a window update is asked for,
    // so an edit that changes nothing on screen still ends at a frame.
    function timeEdits(next): void {
        const list = root.edits();
        root.figures.edits = [];
        const runEdit = function (index, round) {
            if (index >= list.length) {
                root.figures.edits = root.figures.edits.concat(root.openListEdits);
                next();
                return;
            }
            const edit = list[index];
            if (round >= root.editRounds) {
                if (edit.leave)
                    edit.leave(function () {
                        runEdit(index + 1, 0);
                    });
                else
                    runEdit(index + 1, 0);
                return;
            }
            if (round === 0 && edit.enter && !edit.entered) {
                edit.entered = true;
                root.startPhase("showing the page of the edit: " + edit.id);
                edit.enter(function () {
                    runEdit(index, 0);
                });
                return;
            }
            if (round === 0)
                root.figures.edits.push({ "id": edit.id, "ms": [], "cpuMs": [] });
            const figures = root.figures.edits[index];
            root.startPhase("timing the edit: " + edit.id);
            const started = root.probe.now();
            const startedCpu = root.probe.cpuNow();
            const undo = edit.apply(round % 2 === 0);
            root.shell.update();
            root.awaitFrame(function (time, cpu) {
                figures.ms.push(time - started);
                figures.cpuMs.push(cpu - startedCpu);
                return true;
            }, function () {
                if (undo)
                    undo();
                // The undo's own work settles before the next edit starts.
                root.pollUntil(function () {
                    return true;
                }, function () {
                    runEdit(index, round + 1);
                });
            });
        };
        runEdit(0, 0);
    }

    // The whole workspace built again, as a change of currency or of a person's name does: from the request to
    // the first frame that shows the first page built, with no loading view in the window.
    function rebuild(): void {
        root.startPhase("returning to the first page");
        const first = root.shell.pageOrder[0];
        if (root.shell.currentPage !== first)
            root.navigate(first);
        root.pollUntil(function () {
            return root.cellReady(root.pageCells()[0] ?? null);
        }, function () {
            root.timeEdits(function () {
                root.timePopups(function () {
                    root.timeCards(function () {
                        root.timeBudgetDetail(root.rebuildWorkspace);
                    });
                });
            });
        });
    }

    // The popups a person opens over the largest space: the window's expense sheet editing an expense in the middle
    // of its ledger, and the settle-up panel over its calculator as the expense card's dialog holds it. Each is
    // timed `editRounds` times from the request to the first swapped frame that shows it, then closed.
    function popups(space: int): var {
        const spaces = root.shell.spaceModel;
        return [{
            "id": "expense sheet, editing",
            "open": function () {
                root.shell.openExpenseSheet(space, Math.floor(spaces.expensesOf(space).rowCount() / 2));
                return root.shell.expenseSheet;
            },
            "shown": function (sheet) {
                return sheet.visible;
            },
            "close": function (sheet) {
                sheet.close();
                return function () {
                    return !sheet.visible;
                };
            }
        }, {
            "id": "settle panel",
            "open": function () {
                return settleComponent.createObject(root.shell.contentItem, { "calc": spaces.calcOf(space) });
            },
            "shown": function (panel) {
                return panel !== null;
            },
            "close": function (panel) {
                panel.destroy();
                return function () {
                    return true;
                };
            }
        }];
    }

    function timePopups(next): void {
        const space = root.largestSpace();
        root.timeSteps("popups", "the popup", space >= 0 ? root.popups(space) : [], root.popupRounds, function () {
            root.figures.popups = root.figures.popups.concat(root.openListPopups);
            next();
        });
    }

    // The text of the space's first note block: what a note card of its feed shows.
    function noteHtmlOf(space: int): string {
        const blocks = root.shell.spaceModel.blocksOf(space);
        for (let row = 0; row < blocks.rowCount(); ++row) {
            // Roles by number: 258 the block's type, 260 its content.
            if (blocks.data(blocks.index(row, 0), 258) === "note")
                return blocks.data(blocks.index(row, 0), 260);
        }
        return "";
    }

    // The trip the space's first itinerary block shows: the one its content names, else the one an empty block
    // adopts (the first trip).
    function tripContentOf(space: int): string {
        const blocks = root.shell.spaceModel.blocksOf(space);
        for (let row = 0; row < blocks.rowCount(); ++row) {
            if (blocks.data(blocks.index(row, 0), 258) === "trip" && blocks.data(blocks.index(row, 0), 260) !== "")
                return blocks.data(blocks.index(row, 0), 260);
        }
        return String(AppManager.trips.idFor(AppManager.trips.primaryItinerary));
    }

    // The block cards of the largest space's feed, each built over the window as the feed builds it and timed from
    // the request to the first frame that shows it; then "Show all" on a built expense card's ledger. The budget
    // card shows the first budget list, for the heavy set's budget blocks link none; the checklist card the space's
    // own tasks, as the heavy set's checklists do.
    function cards(space: int): var {
        const made = function (card) {
            return card !== null;
        };
        const destroyed = root.destroyHost;
        const build = function (component, properties) {
            return function () {
                return component.createObject(root.shell.contentItem, properties);
            };
        };
        return [{
            "id": "expense card",
            "open": build(expenseCardComponent, { "spaceId": space }),
            "shown": made,
            "close": destroyed
        }, {
            "id": "note card",
            "open": build(noteCardComponent, { "html": root.noteHtmlOf(space) }),
            "shown": made,
            "close": destroyed
        }, {
            "id": "budget card",
            "open": build(budgetCardComponent, {}),
            "shown": made,
            "close": destroyed
        }, {
            "id": "checklist card",
            "open": build(checklistCardComponent, { "spaceId": space }),
            "shown": made,
            "close": destroyed
        }, {
            "id": "trip card",
            "open": build(tripCardComponent, { "content": root.tripContentOf(space) }),
            "shown": made,
            "close": destroyed
        }, {
            "id": "expense card, Show all",
            "prepare": build(expenseCardComponent, { "spaceId": space }),
            "open": function (host) {
                host.card.showAll = true;
                return host;
            },
            "shown": function (host) {
                return host.card.showAll;
            },
            "close": destroyed
        }];
    }

    function timeCards(next): void {
        const space = root.largestSpace();
        root.timeSteps("cards", "the card", space >= 0 ? root.cards(space) : [], root.editRounds, next);
    }

    // A step's close() for a view built over the window: gone at once.
    function destroyHost(host): var {
        host.destroy();
        return function () {
            return true;
        };
    }

    // The detail of the largest budget list, built over the window as the walk of the budget views builds it
    // until the budget page hosts it: timed `editRounds` times from the request to the first frame that shows its
    // first row, then built once more and its rows scrolled from top to end as a page's longest list is.
    function timeBudgetDetail(next): void {
        const entries = root.largestBudget();
        const build = function () {
            return budgetDetailComponent.createObject(root.shell.contentItem, { "entries": entries });
        };
        const steps = entries ? [{
            "id": "budget list detail",
            "open": build,
            "shown": function (host) {
                return host.detail.scroller.itemAtIndex(0) !== null;
            },
            "close": root.destroyHost
        }] : [];
        root.timeSteps("budgetDetail", "the budget list detail", steps, root.editRounds, function () {
            if (!entries) {
                next();
                return;
            }
            root.startPhase("scrolling the budget list detail");
            const host = build();
            const scrolled = { "id": "the budget list detail" };
            root.awaitFrame(function () {
                return true;
            }, function () {
                root.scrollList(scrolled, host.detail.scroller, function () {
                    root.figures.budgetDetailScroll = scrolled.list;
                    root.pollUntil(root.destroyHost(host), next);
                });
            });
        });
    }

    // Times each step of `list` `rounds` times (or its own `rounds`) into figures[key]: from its open() to the
    // first swapped frame for which shown() holds, then waits until close() has finished it. A step's prepare(),
    // when it has one, runs untimed a frame before, and its result goes to open().
    function timeSteps(key: string, what: string, list, rounds: int, next): void {
        root.figures[key] = [];
        const runStep = function (index, round) {
            if (index >= list.length) {
                next();
                return;
            }
            if (round >= (list[index].rounds ?? rounds)) {
                runStep(index + 1, 0);
                return;
            }
            const step = list[index];
            if (round === 0)
                root.figures[key].push({ "id": step.id, "ms": [], "cpuMs": [] });
            const figures = root.figures[key][index];
            root.startPhase("timing " + what + ": " + step.id);
            const timed = function (prepared) {
                const started = root.probe.now();
                const startedCpu = root.probe.cpuNow();
                const shownItem = step.open(prepared);
                root.shell.update();
                root.awaitFrame(function (time, cpu) {
                    if (!step.shown(shownItem))
                        return false;
                    figures.ms.push(time - started);
                    figures.cpuMs.push(cpu - startedCpu);
                    return true;
                }, function () {
                    root.pollUntil(step.close(shownItem), function () {
                        runStep(index, round + 1);
                    });
                });
            };
            if (!step.prepare) {
                timed(null);
                return;
            }
            const prepared = step.prepare();
            root.shell.update();
            root.awaitFrame(function () {
                return true;
            }, function () {
                timed(prepared);
            });
        };
        runStep(0, 0);
    }

    function rebuildWorkspace(): void {
        root.startPhase("rebuilding the workspace");
        const started = root.probe.now();
        const startedCpu = root.probe.cpuNow();
        root.shell.rebuildLayout();
        root.awaitFrame(function (time, cpu) {
            if (!root.shell.layoutItem)
                return false;
            const cell = root.pageCells()[0] ?? null;
            if (!cell || cell.item === null || root.loadingShown(root.shell.contentItem))
                return false;
            root.figures.rebuildMs = time - started;
            root.figures.rebuildCpuMs = cpu - startedCpu;
            return true;
        }, root.timeLongWork);
    }

    // The settings page once its cell shows it built.
    function settingsPage(): var {
        const cell = root.pageCells()[root.shell.pageOrder.indexOf("settings")] ?? null;
        return root.cellReady(cell) ? cell.item : null;
    }

    function visibleNamed(item, name: string): var {
        let found = null;
        root.eachVisible(item, function (it) {
            if (it.objectName === name)
                found = it;
            return found !== null;
        });
        return found;
    }

    // The long work of the settings page as a person starts it: a backup, the data export, the preview of that
    // backup and its restore (the whole set replaced by itself). Each from the request to the first swapped frame
    // showing its outcome (the page's note, the preview, the rebuilt page's note), with the time to the first
    // frame after the request (the one showing it busy) and the longest time between two frames meanwhile;
    // frames are asked for throughout, so a gap is the GUI thread at work. The outcome's text is kept.
    function timeLongWork(): void {
        root.startPhase("opening the settings for the long work");
        root.figures.longWork = [];
        root.navigate("settings");
        root.pollUntil(function () {
            return root.settingsPage() !== null;
        }, function () {
            root.runLongWork(0, "");
        });
    }

    function longWorkSteps(backupPath: string): var {
        const page = root.settingsPage();
        const flow = page.makeImportPopup();
        const noteBefore = page.exportNote;
        const noteChanged = function () {
            return page.exportNote !== noteBefore ? page.exportNote : null;
        };
        return [{
            "id": "backup",
            "start": function () {
                root.visibleNamed(page, "exportButton").clicked();
            },
            "outcome": noteChanged
        }, {
            "id": "data export",
            "start": function () {
                root.visibleNamed(page, "downloadButton").clicked();
            },
            "outcome": noteChanged
        }, {
            "id": "restore preview",
            "start": function () {
                flow.chooseFile("file://" + backupPath);
            },
            "outcome": function () {
                return flow.previewPopup.isOpen ? "preview: " + JSON.stringify(flow.preview.counts ?? {})
                                                : flow.busyState === "" && noteChanged();
            }
        }, {
            "id": "restore",
            // Continue and the question come first, untimed: the restore starts when the question is answered.
            "prepare": function () {
                flow.previewPopup.accept();
            },
            "ready": function () {
                return root.shell.confirmPopup.isOpen;
            },
            "start": function () {
                root.shell.confirmPopup.accept();
            },
            // The restore reloads the people, so the window builds the page again and hands it the outcome.
            "outcome": function () {
                const now = root.settingsPage();
                return now && now !== page && now.exportNote !== "" ? now.exportNote
                                                                    : root.shell.toast.message.startsWith("Backup restored") ? root.shell.toast.message : null;
            }
        }];
    }

    function runLongWork(index: int, backupPath: string): void {
        const steps = root.longWorkSteps(backupPath);
        if (index >= steps.length) {
            root.finish();
            return;
        }
        const step = steps[index];
        root.startPhase("timing the long work: " + step.id);
        if (step.prepare)
            step.prepare();
        root.pollUntil(function () {
            return !step.ready || step.ready();
        }, function () {
            const figures = { "id": step.id };
            root.figures.longWork.push(figures);
            const started = root.probe.now();
            const startedCpu = root.probe.cpuNow();
            let last = started;
            let gap = 0;
            step.start();
            root.shell.update();
            root.awaitFrame(function (time, cpu) {
                if (figures.firstFrameMs === undefined)
                    figures.firstFrameMs = time - started;
                gap = Math.max(gap, time - last);
                last = time;
                const outcome = step.outcome();
                if (!outcome) {
                    root.shell.update();
                    return false;
                }
                figures.ms = time - started;
                figures.cpuMs = cpu - startedCpu;
                figures.longestGapMs = gap;
                figures.outcome = String(outcome);
                return true;
            }, function () {
                const saved = /(\/\S*\.json)$/.exec(figures.outcome);
                root.runLongWork(index + 1, index === 0 && saved ? saved[1] : backupPath);
            });
        });
    }

    objectName: "interfaceTour"

    Connections {
        target: root.shell

        function onFrameSwapped(): void {
            const handler = root.frameHandler;
            if (handler)
                handler(root.probe.now(), root.probe.cpuNow());
        }
    }

    // The settle-up panel at the size the expense card's dialog gives it, over the window.
    Component {
        id: settleComponent

        Rectangle {
            property alias calc: panel.calc

            anchors.fill: parent
            z: 100
            color: Qt.rgba(0, 0, 0, 0.4)

            SettlePanel {
                id: panel

                anchors.centerIn: parent
                width: Math.min(parent.width - 24, 440)
                height: 380
                members: AppManager.members
                showAction: false
            }
        }
    }

    // A view built over the window, on the window's canvas: the block cards at the width of the feed's cards, as
    // the feed builds them, and the budget list detail.
    component CardHost: Rectangle {
        anchors.fill: parent
        z: 100
        color: Style.canvas
    }

    Component {
        id: expenseCardComponent

        CardHost {
            id: expenseHost

            property int spaceId: -1
            readonly property alias card: expenseCard

            ExpenseBlock {
                id: expenseCard

                x: 24
                y: 24
                width: Math.min(660, expenseHost.width - 48)
                // As a feed opening on it shows it: the ledger's rows inside the window.
                shownTop: -expenseCard.y
                shownBottom: expenseHost.height - expenseCard.y
                spaceId: expenseHost.spaceId
                expenses: root.shell.spaceModel.expensesOf(expenseHost.spaceId)
                calc: root.shell.spaceModel.calcOf(expenseHost.spaceId)
                members: AppManager.members
            }
        }
    }

    Component {
        id: noteCardComponent

        CardHost {
            id: noteHost

            property string html

            NoteBlock {
                x: 24
                y: 24
                width: Math.min(660, noteHost.width - 48)
                noteTitle: "Note"
                html: noteHost.html
            }
        }
    }

    Component {
        id: budgetCardComponent

        CardHost {
            id: budgetHost

            BudgetBlock {
                x: 24
                y: 24
                width: Math.min(660, budgetHost.width - 48)
                entries: AppManager.budget.primaryEntries
                budgetId: AppManager.budget.idFor(AppManager.budget.primaryEntries)
            }
        }
    }

    Component {
        id: checklistCardComponent

        CardHost {
            id: checklistHost

            property int spaceId: -1

            ChecklistBlock {
                id: checklistCard

                x: 24
                y: 24
                width: Math.min(660, checklistHost.width - 48)
                // As a feed opening on it shows it: the rows inside the window.
                shownTop: -checklistCard.y
                shownBottom: checklistHost.height - checklistCard.y
                spaceId: checklistHost.spaceId
                todos: root.shell.spaceModel.tasksOf(checklistHost.spaceId)
                members: AppManager.members
            }
        }
    }

    Component {
        id: tripCardComponent

        CardHost {
            id: tripHost

            property string content

            TripBlock {
                x: 24
                y: 24
                width: Math.min(660, tripHost.width - 48)
                trips: AppManager.trips
                blockContent: tripHost.content
            }
        }
    }

    Component {
        id: budgetDetailComponent

        CardHost {
            id: detailHost

            property var entries: null
            readonly property alias detail: budgetDetail

            BudgetListDetail {
                id: budgetDetail

                anchors.fill: parent
                entries: detailHost.entries
                listTitle: AppManager.budget.titleFor(detailHost.entries)
                memberIds: AppManager.budget.membersFor(detailHost.entries)
                members: AppManager.members
            }
        }
    }

    Timer {
        id: poller

        interval: 50
        repeat: true
        onTriggered: {
            if (!root.pollCheck())
                return;
            poller.stop();
            const next = root.pollNext;
            root.pollCheck = null;
            root.pollNext = null;
            next();
        }
    }

    // Ends a tour that hangs, with the phase it hung in.
    Timer {
        interval: 500
        repeat: true
        running: !root.finished
        onTriggered: {
            if (root.phaseDeadline > 0 && root.probe.now() > root.phaseDeadline)
                root.fail("no progress in " + root.phaseTimeoutMs + " ms");
        }
    }

    Component.onCompleted: root.start()
}
