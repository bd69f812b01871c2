import QtQuick
import QtTest
import Quillhaven

// A card's "⋯" menu whose entry is chosen after the grid changed under it: another item renamed into the card's
// place, or the card's own item archived elsewhere. The entry acts on the item the menu was opened on, or, when
// that item has gone, shows the toast and does nothing. A page test makes two items, "Menu 2" and "Menu 3",
// sorts by name and hands `check` an object that reaches them:
//   table, id         the share table and the id of "Menu 2"
//   entries           object names of the menu's edit, share and archive entries
//   card(title)       the card showing that title now
//   shown(card)       the title the card shows
//   renameSecond(t)   renames "Menu 3" through the back end
//   archiveFirst()    archives "Menu 2" through the back end
//   editPopup()       the popup the edit entry opens (null before it is made), editField() its name field
//   titles()          the stored titles of the two items, null for one that is no longer active
Item {
    id: root

    readonly property var rows: {
        const rows = [];
        for (const entry of ["edit", "share", "archive"]) {
            for (const change of ["another moved in", "archived"])
                rows.push({ tag: entry + ", " + change, entry: entry, moved: change !== "archived" });
        }
        return rows;
    }

    SignalSpy {
        id: toasts

        target: Dialogs
        signalName: "toastRequested"
    }

    SignalSpy {
        id: shares

        target: Dialogs
        signalName: "shareRequested"
    }

    function check(test: TestCase, data, items): void {
        Dialogs.shareAvailable = true;
        toasts.clear();
        shares.clear();
        const card = items.card("Menu 2");
        test.verify(card, "no card shows Menu 2");
        test.mouseClick(test.findChild(card, "gridMore"));
        test.tryVerify(() => card.menuOpen);
        if (data.moved)
            items.renameSecond("Menu 1");
        else
            test.verify(items.archiveFirst());
        // The card stays and shows the other item now.
        const other = data.moved ? "Menu 1" : "Menu 3";
        test.tryVerify(() => items.shown(card) === other, 5000, "the card does not show " + other);
        test.verify(card.menuOpen);
        test.mouseClick(test.findChild(card.menu, items.entries[data.entry]));
        test.tryVerify(() => !card.menuOpen);
        Dialogs.shareAvailable = false;

        const popup = items.editPopup();
        if (!data.moved) {
            test.compare(toasts.count, 1);
            test.compare(toasts.signalArguments[0][0], "Couldn't save \u2014 the item changed");
            test.compare(shares.count, 0);
            test.verify(!popup || !popup.isOpen);
            test.compare(items.titles(), [null, "Menu 3"]);
            return;
        }
        if (data.entry === "edit") {
            test.tryVerify(() => popup && popup.isOpen);
            test.compare(items.editField().text, "Menu 2");
            items.editField().text = "Renamed";
            popup.accept();
            test.compare(items.titles(), ["Renamed", "Menu 1"]);
        } else if (data.entry === "share") {
            test.compare(shares.count, 1);
            test.compare(Array.from(shares.signalArguments[0]), [items.table, items.id, "Menu 2"]);
            test.compare(items.titles(), ["Menu 2", "Menu 1"]);
        } else {
            test.compare(items.titles(), [null, "Menu 1"]);
            test.compare(toasts.signalArguments[toasts.count - 1][0], "\u201CMenu 2\u201D archived");
        }
    }
}
