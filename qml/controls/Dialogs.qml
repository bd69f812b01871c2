pragma Singleton
import QtQml

// The request bus between the pages and the shell: a page calls a function, the owner of the shared dialog or
// action handles the signal before the call returns. A removal that can be undone never asks first: it acts and
// offers Undo in a toast; only what cannot be undone goes through confirm().
QtObject {
    id: root

    // The page whose "new item" dialog was requested and not taken yet; pages load lazily, so a request can come
    // before its page exists. Only the newest request is held.
    property string pendingCreate: ""
    // Set by the shell while the app lock shows: dialogs beneath the lock's own take no input meanwhile.
    property bool appLocked: false
    // Whether the window has a share popup and a space link popup; the controls that open them show only then.
    // The shell keeps these in step with its popup slots.
    property bool shareAvailable: false
    property bool spaceLinkAvailable: false

    signal confirmRequested(string title, string message, string actionText, var onConfirm)
    signal shareRequested(string table, int localId, string title)
    signal openItemRequested(string page, int id)
    signal spacesRequested(string type, string content, string title)
    signal tourRequested()
    signal createRequested(string page)
    signal toastRequested(string message, string actionText, var callback, int timeoutMs)

    function confirm(title: string, message: string, actionText: string, onConfirm): void {
        root.confirmRequested(title, message, actionText, onConfirm);
    }

    function toast(message: string, actionText, callback, timeoutMs): void {
        root.toastRequested(message, actionText ? String(actionText) : "",
                            callback === undefined ? null : callback,
                            timeoutMs > 0 ? timeoutMs : 6000);
    }

    // A dialog that saves into an item found again by the id it kept: the item, or, when it has gone, null and the
    // toast that says so. The caller then writes nothing.
    function found(item): var {
        if (!item) {
            root.toast(qsTr("Couldn't save \u2014 the item changed"));
            return null;
        }
        return item;
    }

    function share(table: string, localId: int, title: string): void {
        root.shareRequested(table, localId, title);
    }

    function linkToSpaces(type: string, content: string, title: string): void {
        root.spacesRequested(type, content, title);
    }

    function openItem(page: string, id: int): void {
        root.openItemRequested(page, id);
    }

    function startTour(): void {
        root.tourRequested();
    }

    function create(page: string): void {
        root.pendingCreate = page;
        root.createRequested(page);
    }

    function takeCreate(page: string): bool {
        if (root.pendingCreate !== page || page === "")
            return false;
        root.pendingCreate = "";
        return true;
    }
}
