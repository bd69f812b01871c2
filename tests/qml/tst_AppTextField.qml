import QtQuick
import QtTest
import Quillhaven

Item {
    id: root

    width: 400
    height: 300

    StyleInputs {
        id: styleInputs
    }

    Component {
        id: fieldComponent

        AppTextField {
            placeholderText: "Search\u2026"
        }
    }

    Component {
        id: otherComponent

        AppTextField {
            x: 200
        }
    }

    SignalSpy {
        id: acceptedSpy

        signalName: "accepted"
    }

    TestCase {
        name: "AppTextField"
        when: windowShown

        function init() {
            failOnWarning(/.*/);
        }

        function cleanup() {
            styleInputs.reset();
        }

        function test_accessibleName_data() {
            return [
                { tag: "the placeholder", name: "", expected: "Search\u2026" },
                { tag: "own name", name: "Find a note", expected: "Find a note" },
                { tag: "the placeholder without its leading emoji", name: "", placeholder: "\u{1F50D}  Search notes\u2026",
                  expected: "Search notes\u2026" },
                { tag: "password: the description too", name: "", password: true, expected: "Search\u2026",
                  description: "Search\u2026" }
            ];
        }

        function test_accessibleName(data) {
            const properties = { accessibleName: data.name };
            if (data.placeholder !== undefined)
                properties.placeholderText = data.placeholder;
            if (data.password)
                properties.echoMode = TextInput.Password;
            const field = createTemporaryObject(fieldComponent, root, properties);
            compare(field.spokenName, data.expected);
            compare(field.Accessible.description, data.description ?? "");
        }

        // The field shows its focus border after a mouse click as well, without keyboard navigation.
        function test_focusBorder() {
            const field = createTemporaryObject(fieldComponent, root);
            const other = createTemporaryObject(otherComponent, root);
            compare(field.background.border.width, 1);
            verify(Qt.colorEqual(field.background.border.color, Style.border));
            mouseClick(field);
            verify(field.activeFocus);
            verify(!Style.keyboardNav);
            compare(field.background.border.width, 2);
            verify(Qt.colorEqual(field.background.border.color, Style.focusRing));
            mouseClick(other);
            compare(field.background.border.width, 1);
        }

        function test_look() {
            Style.textScale = 1.15;
            const field = createTemporaryObject(fieldComponent, root);
            compare(field.font.pixelSize, 16);
            compare(field.leftPadding, 12);
            compare(field.topPadding, 9);
            verify(Qt.colorEqual(field.background.color, Style.cardAlt));
            compare(field.background.radius, 8);
        }

        function test_returnAccepts_data() {
            return [
                { tag: "Return", key: Qt.Key_Return },
                { tag: "Enter", key: Qt.Key_Enter }
            ];
        }

        function test_returnAccepts(data) {
            const field = createTemporaryObject(fieldComponent, root);
            acceptedSpy.target = field;
            acceptedSpy.clear();
            field.forceActiveFocus();
            keyClick("a");
            keyClick(data.key);
            compare(acceptedSpy.count, 1);
            compare(field.text, "a");
        }
    }
}
