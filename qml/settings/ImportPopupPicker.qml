pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Qt.labs.folderlistmodel
import Quillhaven

// The restore's file picker: one folder at a time, its subfolders first and then its files, newest first, in the
// program's own look on a desktop and as a sheet on a phone. A folder opens on a click; a file is chosen with a
// click and opened with Open, a double click or Return. `filters` are the choices of the filter box:
// [{ label, patterns }].
AppPopup {
    id: root

    property var filters: []
    property int filterIndex: 0
    // The chosen file; empty while none is.
    property url chosenFile
    // The folder shown and the one above it (empty at the top), set as the folder opens: the model does not
    // announce a new folder.
    property url folder
    property url parentFolder
    readonly property alias list: fileList

    signal fileChosen(url file)

    // Opens on `folder`, nothing chosen.
    function openIn(folder: url): void {
        root.filterIndex = 0;
        root.openFolder(folder);
        root.open();
    }

    function openFolder(folder: url): void {
        root.chosenFile = "";
        folderModel.folder = folder;
        root.folder = folderModel.folder;
        root.parentFolder = folderModel.parentFolder;
        fileList.positionViewAtBeginning();
    }

    function fileSizeText(bytes: real): string {
        return Qt.locale().formattedDataSize(bytes, 1, Locale.DataSizeTraditionalFormat);
    }

    acceptText: qsTr("Open")
    acceptEnabled: String(root.chosenFile) !== ""
    onAccepted: root.fileChosen(root.chosenFile)

    FolderListModel {
        id: folderModel

        showDirsFirst: true
        showDotAndDotDot: false
        // Newest first: the backup just written is at the top.
        sortField: FolderListModel.Time
        nameFilters: root.filters.length > root.filterIndex ? root.filters[root.filterIndex].patterns : []
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 10

        IconChip {
            objectName: "pickerUp"
            implicitWidth: 34
            implicitHeight: 34
            label: "\u276E"
            outlined: true
            tooltip: qsTr("Up one folder")
            enabled: String(root.parentFolder) !== ""
            onClicked: root.openFolder(root.parentFolder)
        }

        Text {
            objectName: "pickerFolder"
            Layout.fillWidth: true
            textFormat: Text.PlainText
            // The path's end names the folder: its start gives way first.
            text: AppManager.pathOf(root.folder)
            elide: Text.ElideLeft
            color: Style.textPrimary
            font.pixelSize: Style.fs(13)
            font.weight: Font.Medium
        }
    }

    Rectangle {
        Layout.fillWidth: true
        // The same height in every folder, so the dialog does not jump while browsing.
        Layout.preferredHeight: Math.max(132, Math.min(360, root.maxBodyHeight - 12 - 34 - 36 - 2 * Style.s2))
        radius: Style.radiusControl
        color: Style.cardAlt
        border.width: 1
        border.color: Style.border

        Text {
            objectName: "pickerEmpty"
            anchors.centerIn: parent
            width: parent.width - 32
            visible: fileList.count === 0 && folderModel.status === FolderListModel.Ready
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            text: qsTr("Nothing to choose in this folder.")
            color: Style.textSecondary
            font.pixelSize: Style.fs(13)
        }

        // A folder may hold thousands of files: only the rows in view are made.
        ListView {
            id: fileList

            objectName: "pickerList"
            anchors.fill: parent
            anchors.margins: 4
            clip: true
            spacing: 2
            boundsBehavior: Flickable.StopAtBounds
            // Rows are made as they come into view, never ahead in the background: the folder model reloads on
            // its own thread, and a row still being made when the folder shrinks is cancelled by its old index.
            cacheBuffer: 0
            model: root.isOpen ? folderModel : null

            ScrollBar.vertical: ScrollBar {
                Accessible.name: qsTr("Scroll the files")
                policy: fileList.contentHeight > fileList.height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
            }

            delegate: Rectangle {
                id: fileRow

                required property string fileName
                required property url fileUrl
                required property bool fileIsDir
                required property real fileSize
                required property date fileModified
                readonly property bool chosen: !fileRow.fileIsDir && String(fileRow.fileUrl) === String(root.chosenFile)
                readonly property string detail: fileRow.fileIsDir ? ""
                    : root.fileSizeText(fileRow.fileSize) + " \u00B7 "
                      + fileRow.fileModified.toLocaleString(Qt.locale(), Locale.ShortFormat)

                // A folder opens; a file is chosen.
                function activate(): void {
                    if (fileRow.fileIsDir)
                        root.openFolder(fileRow.fileUrl);
                    else
                        root.chosenFile = fileRow.fileUrl;
                }

                objectName: "pickerRow_" + fileRow.fileName
                width: fileList.width - (fileList.ScrollBar.vertical.visible ? 10 : 0)
                height: Math.max(44, rowLayout.implicitHeight + 14)
                radius: Style.radiusControl
                color: fileRow.chosen ? Style.primarySoft : rowMouse.containsMouse ? Style.hover : "transparent"
                activeFocusOnTab: true

                Accessible.role: Accessible.ListItem
                Accessible.name: fileRow.fileName
                Accessible.description: fileRow.fileIsDir ? qsTr("Folder") : fileRow.detail
                Accessible.selectable: !fileRow.fileIsDir
                Accessible.selected: fileRow.chosen
                Accessible.focusable: true
                Accessible.onPressAction: fileRow.activate()

                // Return on the chosen file opens it.
                Keys.onPressed: event => {
                    if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter && event.key !== Qt.Key_Space)
                        return;
                    event.accepted = true;
                    if (event.isAutoRepeat)
                        return;
                    if (fileRow.chosen && event.key !== Qt.Key_Space)
                        root.accept();
                    else
                        fileRow.activate();
                }

                RowLayout {
                    id: rowLayout

                    anchors.verticalCenter: parent.verticalCenter
                    x: 10
                    width: parent.width - 20
                    spacing: 10

                    Text {
                        Layout.alignment: Qt.AlignTop
                        textFormat: Text.PlainText
                        text: fileRow.fileIsDir ? "\u{1F4C1}" : "\u{1F4C4}"
                        font.pixelSize: Style.fs(16)
                    }

                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 1

                        // A name shows whole: long ones take a second line.
                        Text {
                            objectName: "pickerName"
                            Layout.fillWidth: true
                            textFormat: Text.PlainText
                            text: fileRow.fileName
                            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                            maximumLineCount: 2
                            elide: Text.ElideRight
                            color: fileRow.chosen ? Style.primaryText : Style.textPrimary
                            font.pixelSize: Style.fs(14)
                            font.weight: fileRow.chosen ? Font.DemiBold : Font.Normal
                        }

                        Text {
                            objectName: "pickerDetail"
                            Layout.fillWidth: true
                            visible: !fileRow.fileIsDir
                            textFormat: Text.PlainText
                            text: fileRow.detail
                            elide: Text.ElideRight
                            color: fileRow.chosen ? Style.primaryText : Style.textSecondary
                            font.pixelSize: Style.fs(12)
                        }
                    }
                }

                MouseArea {
                    id: rowMouse

                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: fileRow.activate()
                    // The first click chose the file; on a folder, the second lands on the opened folder's rows and
                    // does nothing there, as a double click makes no click.
                    onDoubleClicked: {
                        if (fileRow.chosen)
                            root.accept();
                    }
                }

                FocusRing {}
            }
        }
    }

    AppComboBox {
        objectName: "pickerFilter"
        Layout.fillWidth: true
        texts: root.filters.map(filter => filter.label)
        currentIndex: root.filterIndex
        accessibleName: qsTr("Files shown")
        onActivated: index => {
            root.filterIndex = index;
            root.chosenFile = "";
        }
    }
}
