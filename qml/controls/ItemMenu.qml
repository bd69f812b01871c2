import QtQuick

// The menu of one item in a view that may show another item in the same place while the menu is open (a new sort
// order, a sync run, an item archived elsewhere): it keeps the id of the item it was opened on, and its entries
// hand on that id. The host finds the item again by it when an entry is chosen; Dialogs.found reports one that
// has gone.
AppMenu {
    id: root

    property int itemId: -1

    function openFor(itemId: int, anchor: Item, x: real, y: real): void {
        root.itemId = itemId;
        root.openAt(anchor, x, y);
    }
}
