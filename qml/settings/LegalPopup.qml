pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quillhaven

// The privacy policy or the terms of use, read inside the app. The bracketed fields are placeholders that show as
// they stand until the publisher fills them in.
AppPopup {
    id: root

    // "privacy" for the privacy policy; anything else shows the terms of use.
    property string kind: "privacy"
    readonly property bool isPrivacy: root.kind === "privacy"
    readonly property string companyName: qsTr("[TODO: company or developer name]")
    readonly property string contactEmail: qsTr("[TODO: support contact email]")
    readonly property string effectiveDate: qsTr("[TODO: effective date]")
    readonly property string governingLaw: qsTr("[TODO: governing law and jurisdiction]")
    readonly property string deleteUrl: qsTr("[TODO: public URL of delete-account.html]")
    readonly property var privacy: [
        { h: qsTr("Who we are"),
          t: qsTr("Quillhaven is provided by %1. You can reach us at %2. This policy explains what the app does with your information. It applies from %3.")
             .arg(root.companyName).arg(root.contactEmail).arg(root.effectiveDate) },
        { h: qsTr("Data stored on your device"),
          t: qsTr("Your spaces, expenses, budgets, trips, to do lists, notes and people live in a database on your device. Without an account nothing leaves it. Your PIN is kept only as a salted hash. Biometric unlock is handled by the operating system; Quillhaven never receives fingerprint or face data.") },
        { h: qsTr("Optional account and sync"),
          t: qsTr("With an account, your e-mail address, name and colour are stored on the Quillhaven server (PocketBase) together with your devices' public keys and your groups. Spaces, budgets, trips, lists and notes are encrypted end to end on your device with a group key before they are uploaded, so the server stores only data it cannot read. People you share an item with can read it. Signing in with Google, Microsoft or Apple shares only the name and e-mail address that the provider returns.") },
        { h: qsTr("Anonymous usage statistics"),
          t: qsTr("Off by default. When \"Share anonymous usage statistics\" is on, coarse counters such as app starts and which page was opened are sent with the app version and platform, without your account, your content or any identifier. You can switch it off at any time.") },
        { h: qsTr("Diagnostics and support"),
          t: qsTr("Logs and crash reports stay on your device, with passwords, tokens, keys, e-mail addresses and PINs removed. They leave it only in a support bundle that you send yourself.") },
        { h: qsTr("Exchange rates"),
          t: qsTr("To convert currencies the app may ask a rate provider for public exchange rates. These requests carry no personal data beyond what any internet request reveals, such as your IP address.") },
        { h: qsTr("Your choices and rights"),
          t: qsTr("You can export everything (Settings → Data), restore it, delete it on this device (Settings → Data → Reset) and delete your account with its server data (Settings → Legal → Delete account, or at %1). Depending on where you live you may have further rights, such as access, correction and complaint to a supervisory authority. Write to %2.")
             .arg(root.deleteUrl).arg(root.contactEmail) },
        { h: qsTr("Retention"),
          t: qsTr("Account data is kept until you delete the account. Deleting it removes your profile, devices, memberships, invitations and the encrypted records of groups that have no other member.") },
        { h: qsTr("Children"),
          t: qsTr("Quillhaven is not directed at children under 13, or under the minimum age in your country.") },
        { h: qsTr("Changes"),
          t: qsTr("We may update this policy. The effective date above changes when we do.") }
    ]
    readonly property var terms: [
        { h: qsTr("Agreement"),
          t: qsTr("By using Quillhaven you accept these terms. The app is provided by %1, whom you can reach at %2. These terms apply from %3.")
             .arg(root.companyName).arg(root.contactEmail).arg(root.effectiveDate) },
        { h: qsTr("What the app does"),
          t: qsTr("Quillhaven tracks shared expenses, plans trips and keeps lists and notes. Balances and settlements are calculations from what you enter; the app does not move money.") },
        { h: qsTr("Your data and responsibilities"),
          t: qsTr("You answer for the accuracy of what you enter, for keeping your device and PIN safe, and for your backups (Settings → Data → Export). A guest who forgets the PIN can only get back in by resetting the app, which erases the data on the device.") },
        { h: qsTr("Accounts and sharing"),
          t: qsTr("Keep your sign-in details confidential. Items you share can be read by the people you share them with. Do not use the app unlawfully or to harass anyone.") },
        { h: qsTr("No warranty"),
          t: qsTr("The app is provided as is, without warranties. As far as the law allows, there is no liability for lost data, wrong calculations or indirect damages.") },
        { h: qsTr("Termination"),
          t: qsTr("You can stop using the app and delete your account at any time. Accounts that abuse the service may be suspended.") },
        { h: qsTr("Governing law"),
          t: qsTr("These terms are governed by %1.").arg(root.governingLaw) },
        { h: qsTr("Changes"),
          t: qsTr("We may update these terms. Using the app after a change means you accept the new terms.") }
    ]

    objectName: "legalPopup"
    title: root.isPrivacy ? qsTr("Privacy policy") : qsTr("Terms of use")
    icon: root.isPrivacy ? "🔒" : "📄"
    showCancel: false
    acceptText: qsTr("Close")

    Repeater {
        model: root.isPrivacy ? root.privacy : root.terms

        ColumnLayout {
            id: section

            required property var modelData

            objectName: "legalSection"
            Layout.fillWidth: true
            spacing: 3

            Text {
                objectName: "legalHeading"
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: section.modelData.h
                wrapMode: Text.Wrap
                color: Style.textPrimary
                font.pixelSize: Style.fs(14)
                font.bold: true
            }

            Text {
                objectName: "legalText"
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: section.modelData.t
                wrapMode: Text.Wrap
                color: Style.textSecondary
                font.pixelSize: Style.fs(13)
            }
        }
    }
}
