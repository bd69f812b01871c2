<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ActivityEditorPopup</name>
    <message>
        <source>Flight</source>
        <translation>Flug</translation>
    </message>
    <message>
        <source>Train</source>
        <translation>Zug</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Unterkunft</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Aktivität</translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Essen</translation>
    </message>
    <message>
        <source>Transport</source>
        <translation>Transport</translation>
    </message>
    <message>
        <source>Day %1 · %2</source>
        <translation>Tag %1 · %2</translation>
    </message>
    <message>
        <source>Edit activity</source>
        <translation>Programmpunkt bearbeiten</translation>
    </message>
    <message>
        <source>Add activity</source>
        <translation>Programmpunkt hinzufügen</translation>
    </message>
    <message>
        <source>Name it, pick a day, then add any booking details.</source>
        <translation>Gib ihm einen Namen, wähle einen Tag und ergänze dann die Buchungsdetails.</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Änderungen speichern</translation>
    </message>
    <message>
        <source>What are you doing?</source>
        <translation>Was hast du vor?</translation>
    </message>
    <message>
        <source>Where · short description (optional)</source>
        <translation>Wo · kurze Beschreibung (optional)</translation>
    </message>
    <message>
        <source>DAY &amp; TIME</source>
        <translation>TAG &amp; UHRZEIT</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>ART</translation>
    </message>
    <message>
        <source>Booking reference (optional)</source>
        <translation>Buchungsnummer (optional)</translation>
    </message>
    <message>
        <source>NOTES</source>
        <translation>NOTIZEN</translation>
    </message>
    <message>
        <source>Anything worth remembering (optional)</source>
        <translation>Alles, was du dir merken willst (optional)</translation>
    </message>
    <message>
        <source>Scroll the notes</source>
        <translation>Notizen scrollen</translation>
    </message>
</context>
<context>
    <name>AddExpenseSheet</name>
    <message>
        <source>Food</source>
        <translation>Essen</translation>
    </message>
    <message>
        <source>Transport</source>
        <translation>Transport</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Hotel</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Aktivität</translation>
    </message>
    <message>
        <source>Flight</source>
        <translation>Flug</translation>
    </message>
    <message>
        <source>Edit expense</source>
        <translation>Ausgabe bearbeiten</translation>
    </message>
    <message>
        <source>Add expense</source>
        <translation>Ausgabe hinzufügen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Änderungen speichern</translation>
    </message>
    <message>
        <source>Save expense</source>
        <translation>Ausgabe speichern</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Währung</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>What was it for?</source>
        <translation>Wofür war es?</translation>
    </message>
    <message>
        <source>1 %1 =</source>
        <translation>1 %1 =</translation>
    </message>
    <message>
        <source>Exchange rate</source>
        <translation>Wechselkurs</translation>
    </message>
    <message>
        <source>Paid by</source>
        <translation>Bezahlt von</translation>
    </message>
    <message>
        <source>Multiple people</source>
        <translation>Mehrere Personen</translation>
    </message>
    <message>
        <source>Paid by %1</source>
        <translation>Bezahlt von %1</translation>
    </message>
    <message>
        <source>Payments add up to the total.</source>
        <translation>Die Zahlungen ergeben den Gesamtbetrag.</translation>
    </message>
    <message>
        <source>Payments must add up to %1 — currently %2.</source>
        <translation>Die Zahlungen müssen %1 ergeben – aktuell %2.</translation>
    </message>
    <message>
        <source>Equal</source>
        <translation>Gleichmäßig</translation>
    </message>
    <message>
        <source>Exact</source>
        <translation>Exakt</translation>
    </message>
    <message>
        <source>Shares</source>
        <translation>Anteile</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Aufteilung</translation>
    </message>
    <message>
        <source>Amount for %1</source>
        <translation>Betrag für %1</translation>
    </message>
    <message>
        <source>%1 left to assign</source>
        <translation>%1 noch zu verteilen</translation>
    </message>
    <message>
        <source>%1 over the total</source>
        <translation>%1 über dem Gesamtbetrag</translation>
    </message>
    <message>
        <source>Select at least one person</source>
        <translation>Wähle mindestens eine Person aus</translation>
    </message>
    <message>
        <source>Scroll the expense</source>
        <translation>Ausgabe scrollen</translation>
    </message>
    <message>
        <source>Amount paid by %1</source>
        <translation>Von %1 bezahlter Betrag</translation>
    </message>
    <message>
        <source>Split with %1</source>
        <translation>Mit %1 aufteilen</translation>
    </message>
</context>
<context>
    <name>AppComboBox</name>
    <message>
        <source>Scroll the choices</source>
        <translation>Auswahl scrollen</translation>
    </message>
</context>
<context>
    <name>AppDatePicker</name>
    <message>
        <source>Set a date</source>
        <translation>Datum festlegen</translation>
    </message>
    <message>
        <source>Choose date</source>
        <translation>Datum wählen</translation>
    </message>
    <message>
        <source>Clear date</source>
        <translation>Datum löschen</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Selected %1</source>
        <translation>Ausgewählt: %1</translation>
    </message>
    <message>
        <source>Clear date: %1</source>
        <translation>Datum löschen: %1</translation>
    </message>
</context>
<context>
    <name>AppManager</name>
    <message>
        <source>The database is not available.</source>
        <translation>Die Datenbank ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>Could not back up your current data first, so nothing was changed.</source>
        <translation>Deine aktuellen Daten konnten vorher nicht gesichert werden, daher wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The database is busy. Try again.</source>
        <translation>Die Datenbank ist beschäftigt. Versuch es noch einmal.</translation>
    </message>
    <message>
        <source>Restoring failed (%1). Your data was not changed.</source>
        <translation>Wiederherstellen fehlgeschlagen (%1). Deine Daten wurden nicht geändert.</translation>
    </message>
</context>
<context>
    <name>AppPopup</name>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Scroll the dialog</source>
        <translation>Dialog scrollen</translation>
    </message>
</context>
<context>
    <name>ArchivePage</name>
    <message>
        <source>Spaces</source>
        <translation>Bereiche</translation>
    </message>
    <message>
        <source>Trips</source>
        <translation>Reisen</translation>
    </message>
    <message>
        <source>Budgets</source>
        <translation>Budgets</translation>
    </message>
    <message>
        <source>To do lists</source>
        <translation>To-do-Listen</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Delete forever?</source>
        <translation>Endgültig löschen?</translation>
    </message>
    <message>
        <source>“%1” will be deleted for good. This cannot be undone.</source>
        <translation>„%1“ wird endgültig gelöscht. Das kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Delete forever</source>
        <translation>Endgültig löschen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Back to Settings</source>
        <translation>Zurück zu den Einstellungen</translation>
    </message>
    <message>
        <source>Nothing archived</source>
        <translation>Nichts archiviert</translation>
    </message>
    <message>
        <source>Spaces, trips, budgets, lists and notes you archive show up here.</source>
        <translation>Bereiche, Reisen, Budgets, Listen und Notizen, die du archivierst, erscheinen hier.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Restore %1</source>
        <translation>%1 wiederherstellen</translation>
    </message>
    <message>
        <source>Delete %1 forever</source>
        <translation>%1 endgültig löschen</translation>
    </message>
    <message>
        <source>Deleted automatically today</source>
        <translation>Wird heute automatisch gelöscht</translation>
    </message>
    <message>
        <source>Deleted automatically in 1 day</source>
        <translation>Wird in einem Tag automatisch gelöscht</translation>
    </message>
    <message numerus="yes">
        <source>Archived items are hidden everywhere. They are deleted for good after %n days.</source>
        <translation>
            <numerusform>Archivierte Elemente sind überall ausgeblendet. Sie werden nach einem Tag endgültig gelöscht.</numerusform>
            <numerusform>Archivierte Elemente sind überall ausgeblendet. Sie werden nach %n Tagen endgültig gelöscht.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Deleted automatically in %n days</source>
        <translation>
            <numerusform>Wird in %n Tag automatisch gelöscht</numerusform>
            <numerusform>Wird in %n Tagen automatisch gelöscht</numerusform>
        </translation>
    </message>
    <message>
        <source>Scroll the archive</source>
        <translation>Archiv scrollen</translation>
    </message>
</context>
<context>
    <name>AssigneeChip</name>
    <message>
        <source>Nobody</source>
        <translation>Niemand</translation>
    </message>
</context>
<context>
    <name>BalanceCalculator</name>
    <message>
        <source>Payment: %1 → %2</source>
        <translation>Zahlung: %1 → %2</translation>
    </message>
</context>
<context>
    <name>Biometrics</name>
    <message>
        <source>This device has no Windows Hello hardware.</source>
        <translation>Dieses Gerät hat keine Hardware für Windows Hello.</translation>
    </message>
    <message>
        <source>Set up Windows Hello in Windows Settings to use it here.</source>
        <translation>Richte Windows Hello in den Windows-Einstellungen ein, um es hier zu nutzen.</translation>
    </message>
    <message>
        <source>Windows Hello is disabled by policy on this device.</source>
        <translation>Windows Hello ist auf diesem Gerät durch eine Richtlinie deaktiviert.</translation>
    </message>
    <message>
        <source>Windows Hello is busy. Try again in a moment.</source>
        <translation>Windows Hello ist gerade beschäftigt. Versuch es gleich noch einmal.</translation>
    </message>
    <message>
        <source>Too many Windows Hello attempts.</source>
        <translation>Zu viele Versuche mit Windows Hello.</translation>
    </message>
    <message>
        <source>Windows Hello was cancelled.</source>
        <translation>Windows Hello wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Windows Hello could not verify you.</source>
        <translation>Windows Hello konnte dich nicht bestätigen.</translation>
    </message>
    <message>
        <source>Biometric verification failed.</source>
        <translation>Biometrische Prüfung fehlgeschlagen.</translation>
    </message>
</context>
<context>
    <name>BlockEditorPopup</name>
    <message>
        <source>New note</source>
        <translation>Neue Notiz</translation>
    </message>
    <message>
        <source>Give it a name.</source>
        <translation>Gib ihr einen Namen.</translation>
    </message>
    <message>
        <source>New checklist</source>
        <translation>Neue Checkliste</translation>
    </message>
    <message>
        <source>New itinerary</source>
        <translation>Neuer Reiseplan</translation>
    </message>
    <message>
        <source>Name the trip and set its dates.</source>
        <translation>Gib der Reise einen Namen und lege die Daten fest.</translation>
    </message>
    <message>
        <source>New expense ledger</source>
        <translation>Neues Ausgabenbuch</translation>
    </message>
    <message>
        <source>Name the ledger and choose how debts are settled.</source>
        <translation>Gib dem Ausgabenbuch einen Namen und wähle, wie Schulden ausgeglichen werden.</translation>
    </message>
    <message>
        <source>Linked budget</source>
        <translation>Verknüpftes Budget</translation>
    </message>
    <message>
        <source>New block</source>
        <translation>Neuer Block</translation>
    </message>
    <message>
        <source>Edit block</source>
        <translation>Block bearbeiten</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Reiseziel</translation>
    </message>
    <message>
        <source>Where to? (optional)</source>
        <translation>Wohin geht’s? (optional)</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>Startdatum</translation>
    </message>
    <message>
        <source>Start (optional)</source>
        <translation>Beginn (optional)</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>Enddatum</translation>
    </message>
    <message>
        <source>End (optional)</source>
        <translation>Ende (optional)</translation>
    </message>
    <message>
        <source>The end date is before the start date.</source>
        <translation>Das Enddatum liegt vor dem Startdatum.</translation>
    </message>
    <message>
        <source>Simplify debts</source>
        <translation>Schulden vereinfachen</translation>
    </message>
    <message>
        <source>Settle up with the fewest payments between members.</source>
        <translation>Mit möglichst wenigen Zahlungen zwischen den Mitgliedern ausgleichen.</translation>
    </message>
    <message>
        <source>Add the first expense next</source>
        <translation>Danach die erste Ausgabe hinzufügen</translation>
    </message>
</context>
<context>
    <name>BlockHeader</name>
    <message>
        <source>Remove block</source>
        <translation>Block entfernen</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Bearbeiten…</translation>
    </message>
    <message>
        <source>Title of block %1</source>
        <translation>Titel von Block %1</translation>
    </message>
</context>
<context>
    <name>BlockRow</name>
    <message>
        <source>Unlink from space</source>
        <translation>Verknüpfung mit Bereich lösen</translation>
    </message>
    <message>
        <source>Remove block</source>
        <translation>Block entfernen</translation>
    </message>
    <message>
        <source>Couldn&apos;t undo — the item changed</source>
        <translation>Rückgängig nicht möglich – das Element wurde geändert</translation>
    </message>
    <message>
        <source>this block</source>
        <translation>dieser Block</translation>
    </message>
    <message>
        <source>“%1” removed</source>
        <translation>„%1“ entfernt</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>The trip itself stays in Trip Planner.</source>
        <translation>Die Reise selbst bleibt im Reiseplaner.</translation>
    </message>
    <message>
        <source>The list itself stays in To Do Lists.</source>
        <translation>Die Liste selbst bleibt in den To-do-Listen.</translation>
    </message>
    <message>
        <source>The budget itself stays on the Budget page.</source>
        <translation>Das Budget selbst bleibt auf der Budget-Seite.</translation>
    </message>
    <message>
        <source>The note itself stays in Notes.</source>
        <translation>Die Notiz selbst bleibt in den Notizen.</translation>
    </message>
    <message>
        <source>“%1” will be removed from this space.</source>
        <translation>„%1“ wird aus diesem Bereich entfernt.</translation>
    </message>
    <message>
        <source>Unlink from space?</source>
        <translation>Verknüpfung mit Bereich lösen?</translation>
    </message>
    <message>
        <source>Unlink</source>
        <translation>Verknüpfung lösen</translation>
    </message>
    <message>
        <source>Archived note</source>
        <translation>Archivierte Notiz</translation>
    </message>
    <message>
        <source>This note is archived or was deleted. Restore it from Settings → Archive.</source>
        <translation>Diese Notiz ist archiviert oder wurde gelöscht. Stelle sie unter Einstellungen → Archiv wieder her.</translation>
    </message>
    <message>
        <source>“%1” is archived or was deleted. Restore it from Settings → Archive.</source>
        <translation>„%1“ ist archiviert oder wurde gelöscht. Stelle es unter Einstellungen → Archiv wieder her.</translation>
    </message>
    <message>
        <source>“%1” has not arrived on this device yet.</source>
        <translation>„%1“ ist noch nicht auf diesem Gerät angekommen.</translation>
    </message>
    <message>
        <source>Alt+Up and Alt+Down move the block</source>
        <translation>Mit Alt+Pfeil nach oben und Alt+Pfeil nach unten verschiebst du den Block</translation>
    </message>
</context>
<context>
    <name>BottomNav</name>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Spaces</source>
        <translation>Bereiche</translation>
    </message>
    <message>
        <source>To Do</source>
        <translation>To-dos</translation>
    </message>
    <message>
        <source>To Do Lists</source>
        <translation>To-do-Listen</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Trips</source>
        <translation>Reisen</translation>
    </message>
    <message>
        <source>Trip Planner</source>
        <translation>Reiseplaner</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>Budget</translation>
    </message>
</context>
<context>
    <name>BudgetBalancePanel</name>
    <message>
        <source>settled</source>
        <translation>ausgeglichen</translation>
    </message>
    <message>
        <source>are owed %1</source>
        <translation>bekommst %1</translation>
    </message>
    <message>
        <source>owe %1</source>
        <translation>schuldest %1</translation>
    </message>
    <message>
        <source>is owed %1</source>
        <translation>bekommt %1</translation>
    </message>
    <message>
        <source>owes %1</source>
        <translation>schuldet %1</translation>
    </message>
    <message>
        <source>Payment: %1 → %2</source>
        <translation>Zahlung: %1 → %2</translation>
    </message>
    <message>
        <source>SIMPLIFIED DEBT</source>
        <translation>VEREINFACHTE SCHULDEN</translation>
    </message>
    <message>
        <source>%1 pays %2</source>
        <translation>%1 zahlt %2</translation>
    </message>
    <message>
        <source>Everyone is square 🎉</source>
        <translation>Alle sind quitt 🎉</translation>
    </message>
    <message>
        <source>Turn on “Simplify debts” to see the fewest payments that settle every balance.</source>
        <translation>Schalte „Schulden vereinfachen“ ein, um die wenigsten Zahlungen zu sehen, die alle Salden ausgleichen.</translation>
    </message>
    <message>
        <source>Records the fewest payments that settle every balance.</source>
        <translation>Erfasst die wenigsten Zahlungen, die alle Salden ausgleichen.</translation>
    </message>
    <message>
        <source>Scroll balances</source>
        <translation>Salden scrollen</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Du</translation>
    </message>
    <message>
        <source>You pay %1</source>
        <translation>Du zahlst %1</translation>
    </message>
    <message>
        <source>%1 pays you</source>
        <translation>%1 zahlt dir</translation>
    </message>
</context>
<context>
    <name>BudgetBlock</name>
    <message>
        <source>Budget</source>
        <translation>Budget</translation>
    </message>
    <message>
        <source>Unlink from space</source>
        <translation>Verknüpfung mit Bereich lösen</translation>
    </message>
    <message>
        <source>Open budget</source>
        <translation>Budget öffnen</translation>
    </message>
    <message>
        <source>This budget is archived or was deleted. Restore it from Settings → Archive.</source>
        <translation>Dieses Budget ist archiviert oder wurde gelöscht. Stelle es unter Einstellungen → Archiv wieder her.</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>%1 paid</source>
        <translation>%1 bezahlt</translation>
    </message>
    <message>
        <source>Due soon</source>
        <translation>Bald fällig</translation>
    </message>
    <message>
        <source>nothing due</source>
        <translation>nichts fällig</translation>
    </message>
    <message>
        <source>1 entry</source>
        <translation>1 Eintrag</translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n Eintrag</numerusform>
            <numerusform>%n Einträge</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message numerus="yes">
        <source>%n open</source>
        <translation>
            <numerusform>%n offen</numerusform>
            <numerusform>%n offen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BudgetBreakdown</name>
    <message>
        <source>Spending breakdown</source>
        <translation>Ausgaben im Überblick</translation>
    </message>
    <message>
        <source>By category</source>
        <translation>Nach Kategorie</translation>
    </message>
    <message>
        <source>By person</source>
        <translation>Nach Person</translation>
    </message>
    <message>
        <source>Each person’s share of the spending; “paid” is what they put in.</source>
        <translation>Der Anteil jeder Person an den Ausgaben; „bezahlt“ ist, was sie eingezahlt hat.</translation>
    </message>
    <message>
        <source>Total spend per category. Settle-up payments are not counted.</source>
        <translation>Gesamtausgaben je Kategorie. Ausgleichszahlungen werden nicht mitgezählt.</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <translation>%1: %2 (%3)</translation>
    </message>
    <message>
        <source>paid %1</source>
        <translation>%1 bezahlt</translation>
    </message>
    <message>
        <source>Share %1 · paid %2 · %3 of the total</source>
        <translation>Anteil %1 · bezahlt %2 · %3 vom Gesamtbetrag</translation>
    </message>
    <message>
        <source>%1 · %2 of %3 total</source>
        <translation>%1 · %2 von %3 gesamt</translation>
    </message>
    <message>
        <source>Add an expense to see where the money goes.</source>
        <translation>Füge eine Ausgabe hinzu, um zu sehen, wohin das Geld geht.</translation>
    </message>
</context>
<context>
    <name>BudgetEntryModel</name>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Morgen</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Gestern</translation>
    </message>
    <message>
        <source>Payment: %1 → %2</source>
        <translation>Zahlung: %1 → %2</translation>
    </message>
    <message>
        <source>Today, %1</source>
        <translation>Heute, %1</translation>
    </message>
    <message>
        <source>Yesterday, %1</source>
        <translation>Gestern, %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>BudgetEntryRow</name>
    <message>
        <source>Paid by %1 · %2</source>
        <translation>Bezahlt von %1 · %2</translation>
    </message>
    <message>
        <source>Paid by %1</source>
        <translation>Bezahlt von %1</translation>
    </message>
    <message>
        <source>No payer</source>
        <translation>Kein Zahler</translation>
    </message>
    <message>
        <source>not split</source>
        <translation>nicht aufgeteilt</translation>
    </message>
    <message>
        <source>split by %</source>
        <translation>nach % aufgeteilt</translation>
    </message>
    <message>
        <source>split by shares</source>
        <translation>nach Anteilen aufgeteilt</translation>
    </message>
    <message>
        <source>split by price</source>
        <translation>nach Preis aufgeteilt</translation>
    </message>
    <message>
        <source>settled</source>
        <translation>bezahlt</translation>
    </message>
    <message>
        <source>overdue · %1</source>
        <translation>überfällig · %1</translation>
    </message>
    <message>
        <source>due %1</source>
        <translation>fällig · %1</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>Details anzeigen</translation>
    </message>
    <message>
        <source>Next: %1 · %2</source>
        <translation>Nächste: %1 · %2</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation>Nächste: %1</translation>
    </message>
    <message>
        <source>%1 each</source>
        <translation>je %1</translation>
    </message>
    <message numerus="yes">
        <source>split %n ways</source>
        <translation>
            <numerusform>auf %n Person aufgeteilt</numerusform>
            <numerusform>auf %n Personen aufgeteilt</numerusform>
        </translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Jede Woche</translation>
    </message>
    <message numerus="yes">
        <source>Every %n weeks</source>
        <translation>
            <numerusform>Jede Woche</numerusform>
            <numerusform>Alle %n Wochen</numerusform>
        </translation>
    </message>
    <message>
        <source>Every month</source>
        <translation>Jeden Monat</translation>
    </message>
    <message numerus="yes">
        <source>Every %n months</source>
        <translation>
            <numerusform>Jeden Monat</numerusform>
            <numerusform>Alle %n Monate</numerusform>
        </translation>
    </message>
    <message>
        <source>Every year</source>
        <translation>Jedes Jahr</translation>
    </message>
    <message numerus="yes">
        <source>Every %n years</source>
        <translation>
            <numerusform>Jedes Jahr</numerusform>
            <numerusform>Alle %n Jahre</numerusform>
        </translation>
    </message>
    <message>
        <source>Paid by you</source>
        <translation>Von dir bezahlt</translation>
    </message>
    <message>
        <source>Paid by you · %1</source>
        <translation>Von dir bezahlt · %1</translation>
    </message>
</context>
<context>
    <name>BudgetEntryRowMenu</name>
    <message>
        <source>“%1” marked as paid</source>
        <translation>„%1“ als bezahlt markiert</translation>
    </message>
    <message>
        <source>“%1” marked as unpaid</source>
        <translation>„%1“ als unbezahlt markiert</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Couldn&apos;t undo — the item changed</source>
        <translation>Rückgängig nicht möglich – das Element wurde geändert</translation>
    </message>
    <message>
        <source>Edit expense</source>
        <translation>Ausgabe bearbeiten</translation>
    </message>
    <message>
        <source>Mark as unpaid</source>
        <translation>Als unbezahlt markieren</translation>
    </message>
    <message>
        <source>Mark as paid</source>
        <translation>Als bezahlt markieren</translation>
    </message>
    <message>
        <source>Stop repeating</source>
        <translation>Wiederholung beenden</translation>
    </message>
    <message>
        <source>Delete expense</source>
        <translation>Ausgabe löschen</translation>
    </message>
</context>
<context>
    <name>BudgetListCard</name>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Share with people…</source>
        <translation>Mit Personen teilen…</translation>
    </message>
    <message>
        <source>Archive budget</source>
        <translation>Budget archivieren</translation>
    </message>
    <message>
        <source>1 entry</source>
        <translation>1 Eintrag</translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n Eintrag</numerusform>
            <numerusform>%n Einträge</numerusform>
        </translation>
    </message>
    <message>
        <source>1 member</source>
        <translation>1 Mitglied</translation>
    </message>
    <message numerus="yes">
        <source>%n members</source>
        <translation>
            <numerusform>%n Mitglied</numerusform>
            <numerusform>%n Mitglieder</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>BudgetListDetail</name>
    <message>
        <source>Untitled budget</source>
        <translation>Budget ohne Titel</translation>
    </message>
    <message>
        <source>Couldn&apos;t save — the item changed</source>
        <translation>Speichern nicht möglich – das Element wurde geändert</translation>
    </message>
    <message>
        <source>Clear settlements?</source>
        <translation>Ausgleichszahlungen entfernen?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Simplify debts</source>
        <translation>Schulden vereinfachen</translation>
    </message>
    <message>
        <source>Fewer payments, same balances.</source>
        <translation>Weniger Zahlungen, gleiche Salden.</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>Einschalten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Simplify debts nets what everyone paid against what everyone owes, then works out the fewest payments that settle the whole group. Instead of everyone paying everyone back, you usually need just one or two transfers.</source>
        <translation>„Schulden vereinfachen“ verrechnet, was alle bezahlt haben, mit dem, was alle schulden, und ermittelt dann die wenigsten Zahlungen, mit denen die ganze Gruppe ausgeglichen ist. Statt dass alle allen etwas zurückzahlen, reichen meist ein oder zwei Überweisungen.</translation>
    </message>
    <message>
        <source>Turning it on only changes what “View balances” shows. No money moves until you confirm “Simplify debt &amp; settle up” there.</source>
        <translation>Das Einschalten ändert nur, was „Salden ansehen“ zeigt. Es fließt kein Geld, bis du dort „Schulden vereinfachen &amp; ausgleichen“ bestätigst.</translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation>Ausgaben</translation>
    </message>
    <message>
        <source>Settlements</source>
        <translation>Ausgleichszahlungen</translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation>Ausgeklappt</translation>
    </message>
    <message>
        <source>Collapsed</source>
        <translation>Eingeklappt</translation>
    </message>
    <message>
        <source>Settlements (%1)</source>
        <translation>Ausgleichszahlungen (%1)</translation>
    </message>
    <message>
        <source>Upcoming</source>
        <translation>Anstehend</translation>
    </message>
    <message>
        <source>No expenses yet</source>
        <translation>Noch keine Ausgaben</translation>
    </message>
    <message>
        <source>Log the first expense to start tracking who paid and who owes.</source>
        <translation>Erfasse die erste Ausgabe, um festzuhalten, wer bezahlt hat und wer etwas schuldet.</translation>
    </message>
    <message>
        <source>+ Add expense</source>
        <translation>+ Ausgabe hinzufügen</translation>
    </message>
    <message>
        <source>Clear settlements</source>
        <translation>Ausgleichszahlungen entfernen</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>View history</source>
        <translation>Verlauf ansehen</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ Hinzufügen</translation>
    </message>
    <message>
        <source>MEMBERS</source>
        <translation>MITGLIEDER</translation>
    </message>
    <message>
        <source>No members added yet</source>
        <translation>Noch keine Mitglieder hinzugefügt</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>Mitglieder</translation>
    </message>
    <message>
        <source>Add members</source>
        <translation>Mitglieder hinzufügen</translation>
    </message>
    <message>
        <source>You owe</source>
        <translation>Du schuldest</translation>
    </message>
    <message>
        <source>to settle up</source>
        <translation>zum Ausgleichen</translation>
    </message>
    <message>
        <source>nothing to pay</source>
        <translation>nichts zu zahlen</translation>
    </message>
    <message>
        <source>You are owed</source>
        <translation>Du bekommst</translation>
    </message>
    <message>
        <source>coming back to you</source>
        <translation>bekommst du zurück</translation>
    </message>
    <message>
        <source>nothing owed to you</source>
        <translation>dir schuldet niemand etwas</translation>
    </message>
    <message>
        <source>Total expenses</source>
        <translation>Ausgaben gesamt</translation>
    </message>
    <message>
        <source>Balances</source>
        <translation>Salden</translation>
    </message>
    <message>
        <source>View balances</source>
        <translation>Salden ansehen</translation>
    </message>
    <message>
        <source>Settle up</source>
        <translation>Ausgleichen</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>Share with people…</source>
        <translation>Mit Personen teilen…</translation>
    </message>
    <message>
        <source>Spaces (in %1)…</source>
        <translation>Bereiche (in %1)…</translation>
    </message>
    <message>
        <source>Add to a space…</source>
        <translation>Zu einem Bereich hinzufügen…</translation>
    </message>
    <message>
        <source>Copy balance summary</source>
        <translation>Saldenübersicht kopieren</translation>
    </message>
    <message>
        <source>Summary copied — paste it into any chat.</source>
        <translation>Übersicht kopiert – füge sie in einen beliebigen Chat ein.</translation>
    </message>
    <message>
        <source>Couldn’t copy the summary.</source>
        <translation>Die Übersicht konnte nicht kopiert werden.</translation>
    </message>
    <message>
        <source>Export expenses as CSV</source>
        <translation>Ausgaben als CSV exportieren</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Gespeichert unter %1</translation>
    </message>
    <message>
        <source>Couldn’t write the CSV file.</source>
        <translation>Die CSV-Datei konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The recorded payment is removed, so the balances go back to what is still owed.</source>
        <translation>Die erfasste Zahlung wird entfernt, sodass die Salden wieder zeigen, was noch offen ist.</translation>
    </message>
    <message numerus="yes">
        <source>All %n recorded payments are removed, so the balances go back to what is still owed.</source>
        <translation>
            <numerusform>Die erfasste Zahlung wird entfernt, sodass die Salden wieder zeigen, was noch offen ist.</numerusform>
            <numerusform>Alle %n erfassten Zahlungen werden entfernt, sodass die Salden wieder zeigen, was noch offen ist.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 entry</source>
        <translation>1 Eintrag</translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n Eintrag</numerusform>
            <numerusform>%n Einträge</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BudgetListDetailBody</name>
    <message>
        <source>Scroll the budget</source>
        <translation>Budget scrollen</translation>
    </message>
</context>
<context>
    <name>BudgetManager</name>
    <message>
        <source>Untitled budget</source>
        <translation>Budget ohne Titel</translation>
    </message>
    <message>
        <source>Member %1</source>
        <translation>Mitglied %1</translation>
    </message>
    <message>
        <source>Balances:</source>
        <translation>Salden:</translation>
    </message>
    <message>
        <source>  %1 owes %2</source>
        <translation>  %1 schuldet %2</translation>
    </message>
    <message>
        <source>  %1 is owed %2</source>
        <translation>  %1 bekommt %2</translation>
    </message>
    <message>
        <source>  %1 is settled</source>
        <translation>  %1 ist ausgeglichen</translation>
    </message>
    <message>
        <source>Everyone is square.</source>
        <translation>Alle sind quitt.</translation>
    </message>
    <message>
        <source>To settle up:</source>
        <translation>Zum Ausgleichen:</translation>
    </message>
    <message>
        <source>  %1 pays %2 %3</source>
        <translation>  %1 zahlt %2 %3</translation>
    </message>
    <message>
        <source>Shared from Quillhaven</source>
        <translation>Geteilt aus Quillhaven</translation>
    </message>
    <message>
        <source>Total spent: %1 (1 expense)</source>
        <translation>Gesamtausgaben: %1 (1 Ausgabe)</translation>
    </message>
    <message numerus="yes">
        <source>Total spent: %1 (%n expenses)</source>
        <translation>
            <numerusform>Gesamtausgaben: %1 (%n Ausgabe)</numerusform>
            <numerusform>Gesamtausgaben: %1 (%n Ausgaben)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BudgetPage</name>
    <message>
        <source>by percentage</source>
        <translation>nach Prozent</translation>
    </message>
    <message>
        <source>by shares</source>
        <translation>nach Anteilen</translation>
    </message>
    <message>
        <source>by exact amounts</source>
        <translation>nach genauen Beträgen</translation>
    </message>
    <message>
        <source>equally</source>
        <translation>gleichmäßig</translation>
    </message>
    <message>
        <source>settled</source>
        <translation>ausgeglichen</translation>
    </message>
    <message>
        <source>are owed %1</source>
        <translation>bekommst %1</translation>
    </message>
    <message>
        <source>owe %1</source>
        <translation>schuldest %1</translation>
    </message>
    <message>
        <source>is owed %1</source>
        <translation>bekommt %1</translation>
    </message>
    <message>
        <source>owes %1</source>
        <translation>schuldet %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Couldn&apos;t undo — the item changed</source>
        <translation>Rückgängig nicht möglich – das Element wurde geändert</translation>
    </message>
    <message>
        <source>“%1” removed</source>
        <translation>„%1“ entfernt</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>“%1” archived</source>
        <translation>„%1“ archiviert</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Du</translation>
    </message>
    <message>
        <source>%1 recorded a payment</source>
        <translation>%1 hat eine Zahlung erfasst</translation>
    </message>
    <message>
        <source>%1 added “%2”</source>
        <translation>%1 hat „%2“ hinzugefügt</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>paid by %1</source>
        <translation>bezahlt von %1</translation>
    </message>
    <message>
        <source>Nothing has been added yet.</source>
        <translation>Es wurde noch nichts hinzugefügt.</translation>
    </message>
    <message>
        <source>You haven’t added anything here yet.</source>
        <translation>Du hast hier noch nichts hinzugefügt.</translation>
    </message>
    <message>
        <source>No one else has added anything here yet.</source>
        <translation>Sonst hat hier noch niemand etwas hinzugefügt.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Budget history</source>
        <translation>Budgetverlauf</translation>
    </message>
    <message>
        <source>History · %1</source>
        <translation>Verlauf · %1</translation>
    </message>
    <message>
        <source>Everything added across all budgets.</source>
        <translation>Alles, was in allen Budgets hinzugefügt wurde.</translation>
    </message>
    <message>
        <source>Everything added to this budget.</source>
        <translation>Alles, was diesem Budget hinzugefügt wurde.</translation>
    </message>
    <message>
        <source>Delete this entry — you can undo</source>
        <translation>Diesen Eintrag löschen – du kannst es rückgängig machen</translation>
    </message>
    <message>
        <source>“%1” deleted</source>
        <translation>„%1“ gelöscht</translation>
    </message>
    <message>
        <source>Entry deleted</source>
        <translation>Eintrag gelöscht</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>By me</source>
        <translation>Von mir</translation>
    </message>
    <message>
        <source>By others</source>
        <translation>Von anderen</translation>
    </message>
    <message>
        <source>New budget</source>
        <translation>Neues Budget</translation>
    </message>
    <message>
        <source>Name it and choose who shares it.</source>
        <translation>Gib ihm einen Namen und wähle, wer es mit dir teilt.</translation>
    </message>
    <message>
        <source>Create budget</source>
        <translation>Budget erstellen</translation>
    </message>
    <message>
        <source>Budget name (optional)</source>
        <translation>Name des Budgets (optional)</translation>
    </message>
    <message>
        <source>MEMBERS</source>
        <translation>MITGLIEDER</translation>
    </message>
    <message>
        <source>CURRENCY</source>
        <translation>WÄHRUNG</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Währung</translation>
    </message>
    <message>
        <source>Budget members</source>
        <translation>Budgetmitglieder</translation>
    </message>
    <message>
        <source>Search and add people to this budget.</source>
        <translation>Suche Personen und füge sie diesem Budget hinzu.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>%1 still has an open balance here. They stay in balances and Settle up until it is settled.</source>
        <translation>%1 hat hier noch einen offenen Saldo. Die Person bleibt in den Salden und beim Ausgleichen, bis er ausgeglichen ist.</translation>
    </message>
    <message>
        <source>Rename budget</source>
        <translation>Budget umbenennen</translation>
    </message>
    <message>
        <source>Budget name</source>
        <translation>Name des Budgets</translation>
    </message>
    <message>
        <source>Leave the name empty and the first expense becomes the budget title.</source>
        <translation>Lässt du den Namen leer, wird die erste Ausgabe zum Titel des Budgets.</translation>
    </message>
    <message>
        <source>+ Budget</source>
        <translation>+ Budget</translation>
    </message>
    <message>
        <source>+ New budget</source>
        <translation>+ Neues Budget</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>View history</source>
        <translation>Verlauf ansehen</translation>
    </message>
    <message>
        <source>Recently updated</source>
        <translation>Zuletzt aktualisiert</translation>
    </message>
    <message>
        <source>Name (A–Z)</source>
        <translation>Name (A–Z)</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Due soon</source>
        <translation>Bald fällig</translation>
    </message>
    <message>
        <source>Search budgets…</source>
        <translation>Budgets suchen…</translation>
    </message>
    <message>
        <source>No budgets yet</source>
        <translation>Noch keine Budgets</translation>
    </message>
    <message>
        <source>Track spending for a trip, your home, or anything else you share.</source>
        <translation>Behalte die Ausgaben für eine Reise, deinen Haushalt oder alles andere, was du teilst, im Blick.</translation>
    </message>
    <message>
        <source>Balances across budgets</source>
        <translation>Salden über alle Budgets</translation>
    </message>
    <message>
        <source>Tap a person for the breakdown</source>
        <translation>Tippe auf eine Person, um die Details zu sehen</translation>
    </message>
    <message>
        <source>in 1 budget</source>
        <translation>in 1 Budget</translation>
    </message>
    <message>
        <source>Balance across budgets: %1</source>
        <translation>Saldo über alle Budgets: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Not part of any budget.</source>
        <translation>In keinem Budget dabei.</translation>
    </message>
    <message>
        <source>Group balances</source>
        <translation>Gruppensalden</translation>
    </message>
    <message>
        <source>Who owes whom — with the fewest payments.</source>
        <translation>Wer wem etwas schuldet – mit möglichst wenigen Zahlungen.</translation>
    </message>
    <message>
        <source>Who owes whom in this budget.</source>
        <translation>Wer wem in diesem Budget etwas schuldet.</translation>
    </message>
    <message>
        <source>Simplify debt &amp; settle up</source>
        <translation>Schulden vereinfachen &amp; ausgleichen</translation>
    </message>
    <message>
        <source>shares</source>
        <translation>Anteile</translation>
    </message>
    <message>
        <source>Shares</source>
        <translation>Anteile</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Preis</translation>
    </message>
    <message>
        <source>This expense no longer exists — your changes were not saved</source>
        <translation>Diese Ausgabe gibt es nicht mehr – deine Änderungen wurden nicht gespeichert</translation>
    </message>
    <message>
        <source>Edit expense</source>
        <translation>Ausgabe bearbeiten</translation>
    </message>
    <message>
        <source>Add expense</source>
        <translation>Ausgabe hinzufügen</translation>
    </message>
    <message>
        <source>Choose who paid and who shares it.</source>
        <translation>Wähle, wer bezahlt hat und wer sich die Kosten teilt.</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Änderungen speichern</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>week</source>
        <translation>Woche</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>Wochen</translation>
    </message>
    <message>
        <source>month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>months</source>
        <translation>Monate</translation>
    </message>
    <message>
        <source>year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>years</source>
        <translation>Jahre</translation>
    </message>
    <message>
        <source>What was it for?</source>
        <translation>Wofür war es?</translation>
    </message>
    <message>
        <source>1 %1 =</source>
        <translation>1 %1 =</translation>
    </message>
    <message>
        <source>Exchange rate</source>
        <translation>Wechselkurs</translation>
    </message>
    <message>
        <source>PAID ON</source>
        <translation>BEZAHLT AM</translation>
    </message>
    <message>
        <source>DUE (OPTIONAL)</source>
        <translation>FÄLLIG (OPTIONAL)</translation>
    </message>
    <message>
        <source>Payment date</source>
        <translation>Zahlungsdatum</translation>
    </message>
    <message>
        <source>Due date</source>
        <translation>Fälligkeitsdatum</translation>
    </message>
    <message>
        <source>REPEATS</source>
        <translation>WIEDERHOLUNG</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Wiederholung</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Wöchentlich</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Monatlich</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Jährlich</translation>
    </message>
    <message>
        <source>Until (optional)</source>
        <translation>Bis (optional)</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Repeat interval</source>
        <translation>Wiederholungsintervall</translation>
    </message>
    <message>
        <source>PAID BY</source>
        <translation>BEZAHLT VON</translation>
    </message>
    <message>
        <source>Multiple people</source>
        <translation>Mehrere Personen</translation>
    </message>
    <message>
        <source>Paid by %1</source>
        <translation>Bezahlt von %1</translation>
    </message>
    <message>
        <source>Payments add up to the total.</source>
        <translation>Die Zahlungen ergeben den Gesamtbetrag.</translation>
    </message>
    <message>
        <source>Payments must add up to %1 — currently %2.</source>
        <translation>Die Zahlungen müssen %1 ergeben – aktuell %2.</translation>
    </message>
    <message>
        <source>SPLIT BETWEEN</source>
        <translation>AUFGETEILT AUF</translation>
    </message>
    <message>
        <source>Split equally</source>
        <translation>Gleichmäßig aufteilen</translation>
    </message>
    <message>
        <source>Split unequally</source>
        <translation>Ungleich aufteilen</translation>
    </message>
    <message>
        <source>Not split — %1 stays with the payer</source>
        <translation>Nicht aufgeteilt – %1 bleibt beim Zahler</translation>
    </message>
    <message numerus="yes">
        <source>%n people · %1 each</source>
        <translation>
            <numerusform>%n Person · je %1</numerusform>
            <numerusform>%n Personen · je %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Share of %1</source>
        <translation>Anteil von %1</translation>
    </message>
    <message>
        <source>Percentages add up to 100%.</source>
        <translation>Die Prozente ergeben zusammen 100 %.</translation>
    </message>
    <message>
        <source>Percentages must add up to 100% — currently %1%.</source>
        <translation>Die Prozente müssen zusammen 100 % ergeben – aktuell %1 %.</translation>
    </message>
    <message>
        <source>Total shares: %1 — each person pays their share of the total.</source>
        <translation>Anteile gesamt: %1 – jede Person zahlt ihren Anteil am Gesamtbetrag.</translation>
    </message>
    <message>
        <source>Prices add up to the total.</source>
        <translation>Die Preise ergeben den Gesamtbetrag.</translation>
    </message>
    <message>
        <source>Prices must add up to %1 — currently %2.</source>
        <translation>Die Preise müssen %1 ergeben – aktuell %2.</translation>
    </message>
    <message>
        <source>Select at least one person to split between.</source>
        <translation>Wähle mindestens eine Person für die Aufteilung aus.</translation>
    </message>
    <message>
        <source>Paid by</source>
        <translation>Bezahlt von</translation>
    </message>
    <message>
        <source>Split between</source>
        <translation>Aufgeteilt auf</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Aufteilung</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Paid on</source>
        <translation>Bezahlt am</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Fällig</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Settled</source>
        <translation>Bezahlt</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Offen</translation>
    </message>
    <message>
        <source>Expense details</source>
        <translation>Ausgabendetails</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Add someone else to this budget before settling up.</source>
        <translation>Füge diesem Budget noch jemanden hinzu, bevor du ausgleichst.</translation>
    </message>
    <message>
        <source>Pick the person you are settling with.</source>
        <translation>Wähle die Person, mit der du ausgleichst.</translation>
    </message>
    <message>
        <source>%1 is owed %2 in this budget.</source>
        <translation>%1 bekommt in diesem Budget %2.</translation>
    </message>
    <message>
        <source>%1 owes %2 in this budget.</source>
        <translation>%1 schuldet in diesem Budget %2.</translation>
    </message>
    <message>
        <source>%1 is already settled in %2.</source>
        <translation>%1 ist in %2 bereits ausgeglichen.</translation>
    </message>
    <message>
        <source>You pay %1 %2.</source>
        <translation>Du zahlst %1 %2.</translation>
    </message>
    <message>
        <source>%1 pays you %2.</source>
        <translation>%1 zahlt dir %2.</translation>
    </message>
    <message>
        <source>That is more than the %1 outstanding — the balance would flip.</source>
        <translation>Das ist mehr als die offenen %1 – der Saldo würde sich umkehren.</translation>
    </message>
    <message>
        <source>Payment: %1 → %2</source>
        <translation>Zahlung: %1 → %2</translation>
    </message>
    <message>
        <source>Settle up</source>
        <translation>Ausgleichen</translation>
    </message>
    <message>
        <source>Record a payment between you and one other person.</source>
        <translation>Erfasse eine Zahlung zwischen dir und einer anderen Person.</translation>
    </message>
    <message>
        <source>Record payment</source>
        <translation>Zahlung erfassen</translation>
    </message>
    <message>
        <source>Swap direction</source>
        <translation>Richtung tauschen</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Person</translation>
    </message>
    <message>
        <source>Select person</source>
        <translation>Person auswählen</translation>
    </message>
    <message numerus="yes">
        <source>in %n budgets</source>
        <translation>
            <numerusform>in %n Budget</numerusform>
            <numerusform>in %n Budgets</numerusform>
        </translation>
    </message>
    <message>
        <source>Amount paid by %1</source>
        <translation>Von %1 bezahlter Betrag</translation>
    </message>
    <message>
        <source>Split with %1</source>
        <translation>Mit %1 aufteilen</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>Delete this entry: %1, %2</source>
        <translation>Diesen Eintrag löschen: %1, %2</translation>
    </message>
    <message>
        <source>Couldn&apos;t save this expense.</source>
        <translation>Diese Ausgabe konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 still have open balances here. They stay in balances and Settle up until these are settled.</source>
        <translation>
            <numerusform>%1 hat hier noch offene Salden. Die Person bleibt in den Salden und beim Ausgleichen, bis sie ausgeglichen sind.</numerusform>
            <numerusform>%1 haben hier noch offene Salden. Sie bleiben in den Salden und beim Ausgleichen, bis diese ausgeglichen sind.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BudgetPageBalanceRow</name>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>BudgetPageHistory</name>
    <message>
        <source>Scroll the history</source>
        <translation>Verlauf scrollen</translation>
    </message>
</context>
<context>
    <name>BudgetPageOverview</name>
    <message>
        <source>Scroll budgets</source>
        <translation>Budgets scrollen</translation>
    </message>
</context>
<context>
    <name>ChecklistBlock</name>
    <message>
        <source>Checklist</source>
        <translation>Checkliste</translation>
    </message>
    <message>
        <source>Remove block</source>
        <translation>Block entfernen</translation>
    </message>
    <message>
        <source>Anyone</source>
        <translation>Beliebig</translation>
    </message>
    <message>
        <source>Couldn&apos;t undo — the item changed</source>
        <translation>Rückgängig nicht möglich – das Element wurde geändert</translation>
    </message>
    <message>
        <source>“%1” deleted</source>
        <translation>„%1“ gelöscht</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>%1 of %2 done</source>
        <translation>%1 von %2 erledigt</translation>
    </message>
    <message>
        <source>Add task…</source>
        <translation>Aufgabe hinzufügen…</translation>
    </message>
    <message>
        <source>Due date (optional)</source>
        <translation>Fälligkeitsdatum (optional)</translation>
    </message>
    <message>
        <source>Assign the task to</source>
        <translation>Aufgabe zuweisen an</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Erledigt</translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation>Ausgeklappt</translation>
    </message>
    <message>
        <source>Collapsed</source>
        <translation>Eingeklappt</translation>
    </message>
    <message>
        <source>Completed (%1)</source>
        <translation>Erledigt (%1)</translation>
    </message>
</context>
<context>
    <name>CrashNoticePopup</name>
    <message>
        <source>Quillhaven closed unexpectedly</source>
        <translation>Quillhaven wurde unerwartet beendet</translation>
    </message>
    <message>
        <source>Sorry about that.</source>
        <translation>Das tut uns leid.</translation>
    </message>
    <message>
        <source>Create support bundle</source>
        <translation>Supportpaket erstellen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Nicht jetzt</translation>
    </message>
    <message>
        <source>A support bundle contains the app log (passwords, tokens, e-mail addresses and PINs removed), the crash report, version information and your settings without the PIN. Nothing is sent automatically.</source>
        <translation>Ein Supportpaket enthält das App-Protokoll (ohne Passwörter, Tokens, E-Mail-Adressen und PINs), den Absturzbericht, Versionsinformationen und deine Einstellungen ohne die PIN. Es wird nichts automatisch gesendet.</translation>
    </message>
    <message>
        <source>Saved to %1 — attach this folder when you contact support.</source>
        <translation>Gespeichert unter %1 – hänge diesen Ordner an, wenn du dich an den Support wendest.</translation>
    </message>
    <message>
        <source>Couldn’t create the support bundle.</source>
        <translation>Das Supportpaket konnte nicht erstellt werden.</translation>
    </message>
</context>
<context>
    <name>CurrencyRates</name>
    <message>
        <source>Rates from %1</source>
        <translation>Kurse vom %1</translation>
    </message>
</context>
<context>
    <name>DashboardPage</name>
    <message>
        <source>Headline stats</source>
        <translation>Kennzahlen</translation>
    </message>
    <message>
        <source>Trip, tasks, spend and balance at a glance</source>
        <translation>Reise, Aufgaben, Ausgaben und Saldo auf einen Blick</translation>
    </message>
    <message>
        <source>Upcoming trip</source>
        <translation>Nächste Reise</translation>
    </message>
    <message>
        <source>Your next trip and itinerary progress</source>
        <translation>Deine nächste Reise und der Stand des Reiseplans</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>Budget</translation>
    </message>
    <message>
        <source>Settled vs. total bills</source>
        <translation>Bezahlte vs. alle Rechnungen</translation>
    </message>
    <message>
        <source>To do lists</source>
        <translation>To-do-Listen</translation>
    </message>
    <message>
        <source>The next open tasks</source>
        <translation>Die nächsten offenen Aufgaben</translation>
    </message>
    <message>
        <source>Recent updates</source>
        <translation>Letzte Änderungen</translation>
    </message>
    <message>
        <source>Latest activity across your spaces</source>
        <translation>Neueste Aktivitäten in deinen Bereichen</translation>
    </message>
    <message>
        <source>Your spaces</source>
        <translation>Deine Bereiche</translation>
    </message>
    <message>
        <source>Shortcuts to every space</source>
        <translation>Schnellzugriff auf alle Bereiche</translation>
    </message>
</context>
<context>
    <name>DashboardPageActivity</name>
    <message>
        <source>Recent updates</source>
        <translation>Letzte Änderungen</translation>
    </message>
    <message>
        <source>Latest activity</source>
        <translation>Neueste Aktivitäten</translation>
    </message>
    <message>
        <source>Open spaces</source>
        <translation>Bereiche öffnen</translation>
    </message>
    <message>
        <source>1 block · %1</source>
        <translation>1 Block · %1</translation>
    </message>
    <message>
        <source>No activity yet — create a space to get started.</source>
        <translation>Noch keine Aktivitäten – erstelle einen Bereich, um loszulegen.</translation>
    </message>
    <message numerus="yes">
        <source>%n blocks · %1</source>
        <translation>
            <numerusform>%n Block · %1</numerusform>
            <numerusform>%n Blöcke · %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>DashboardPageBudget</name>
    <message>
        <source>Budget</source>
        <translation>Budget</translation>
    </message>
    <message>
        <source>No bills yet</source>
        <translation>Noch keine Rechnungen</translation>
    </message>
    <message>
        <source>View budget</source>
        <translation>Budget ansehen</translation>
    </message>
    <message>
        <source>Latest: %1</source>
        <translation>Zuletzt: %1</translation>
    </message>
    <message>
        <source>No expenses yet</source>
        <translation>Noch keine Ausgaben</translation>
    </message>
    <message>
        <source>logged across 1 bill</source>
        <translation>erfasst in 1 Rechnung</translation>
    </message>
    <message numerus="yes">
        <source>logged across %n bills</source>
        <translation>
            <numerusform>erfasst in %n Rechnung</numerusform>
            <numerusform>erfasst in %n Rechnungen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DashboardPageCell</name>
    <message>
        <source>The arrow keys move the card</source>
        <translation>Mit den Pfeiltasten verschiebst du die Karte</translation>
    </message>
    <message>
        <source>Move %1</source>
        <translation>%1 verschieben</translation>
    </message>
</context>
<context>
    <name>DashboardPageCustomise</name>
    <message>
        <source>Customise dashboard</source>
        <translation>Übersicht anpassen</translation>
    </message>
    <message>
        <source>Show or hide cards, then drag a handle to reorder them.</source>
        <translation>Blende Karten ein oder aus und zieh dann am Griff, um sie neu anzuordnen.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
</context>
<context>
    <name>DashboardPageGrid</name>
    <message>
        <source>Drag a handle to move a card</source>
        <translation>Zieh am Griff, um eine Karte zu verschieben</translation>
    </message>
    <message>
        <source>Edit to reorder cards or choose which ones appear</source>
        <translation>Bearbeiten, um Karten neu anzuordnen oder auszuwählen, welche erscheinen</translation>
    </message>
    <message>
        <source>Customise</source>
        <translation>Anpassen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Edit dashboard</source>
        <translation>Übersicht bearbeiten</translation>
    </message>
    <message>
        <source>No cards shown. Use Edit dashboard → Customise to add some.</source>
        <translation>Keine Karten sichtbar. Füge über „Übersicht bearbeiten“ → „Anpassen“ welche hinzu.</translation>
    </message>
</context>
<context>
    <name>DashboardPageSpaces</name>
    <message>
        <source>Your spaces</source>
        <translation>Deine Bereiche</translation>
    </message>
    <message>
        <source>Open spaces</source>
        <translation>Bereiche öffnen</translation>
    </message>
    <message>
        <source>1 space</source>
        <translation>1 Bereich</translation>
    </message>
    <message numerus="yes">
        <source>%n spaces</source>
        <translation>
            <numerusform>%n Bereich</numerusform>
            <numerusform>%n Bereiche</numerusform>
        </translation>
    </message>
    <message>
        <source>1 block</source>
        <translation>1 Block</translation>
    </message>
    <message numerus="yes">
        <source>%n blocks</source>
        <translation>
            <numerusform>%n Block</numerusform>
            <numerusform>%n Blöcke</numerusform>
        </translation>
    </message>
    <message>
        <source>1 member</source>
        <translation>1 Mitglied</translation>
    </message>
    <message numerus="yes">
        <source>%n members</source>
        <translation>
            <numerusform>%n Mitglied</numerusform>
            <numerusform>%n Mitglieder</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>DashboardPageStats</name>
    <message>
        <source>Upcoming trip</source>
        <translation>Nächste Reise</translation>
    </message>
    <message>
        <source>No trips yet</source>
        <translation>Noch keine Reisen</translation>
    </message>
    <message>
        <source>Open tasks</source>
        <translation>Offene Aufgaben</translation>
    </message>
    <message>
        <source>Group spend</source>
        <translation>Gruppenausgaben</translation>
    </message>
    <message>
        <source>1 expense</source>
        <translation>1 Ausgabe</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Balance · %1</source>
        <translation>Saldo · %1</translation>
    </message>
    <message>
        <source>Space balance</source>
        <translation>Saldo im Bereich</translation>
    </message>
    <message>
        <source>you are owed</source>
        <translation>du bekommst</translation>
    </message>
    <message>
        <source>you owe</source>
        <translation>du schuldest</translation>
    </message>
    <message>
        <source>all settled</source>
        <translation>alles ausgeglichen</translation>
    </message>
    <message numerus="yes">
        <source>%n completed</source>
        <translation>
            <numerusform>%n erledigt</numerusform>
            <numerusform>%n erledigt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n expenses</source>
        <translation>
            <numerusform>%n Ausgabe</numerusform>
            <numerusform>%n Ausgaben</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DashboardPageTodos</name>
    <message>
        <source>To do lists</source>
        <translation>To-do-Listen</translation>
    </message>
    <message>
        <source>Across your spaces</source>
        <translation>Aus all deinen Bereichen</translation>
    </message>
    <message>
        <source>View to-dos</source>
        <translation>To-dos ansehen</translation>
    </message>
    <message>
        <source>Overdue · %1</source>
        <translation>Überfällig · %1</translation>
    </message>
    <message>
        <source>Due %1</source>
        <translation>Fällig · %1</translation>
    </message>
    <message>
        <source>All tasks in this list are done — nice work! 🎉</source>
        <translation>Alle Aufgaben in dieser Liste sind erledigt – super gemacht! 🎉</translation>
    </message>
    <message>
        <source>Nothing left to do — nice work! 🎉</source>
        <translation>Nichts mehr zu tun – super gemacht! 🎉</translation>
    </message>
    <message numerus="yes">
        <source>%n open</source>
        <translation>
            <numerusform>%n offen</numerusform>
            <numerusform>%n offen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DashboardPageTrip</name>
    <message>
        <source>Upcoming trip</source>
        <translation>Nächste Reise</translation>
    </message>
    <message>
        <source>No trips yet</source>
        <translation>Noch keine Reisen</translation>
    </message>
    <message>
        <source>Open trip</source>
        <translation>Reise öffnen</translation>
    </message>
    <message>
        <source>Plan trip</source>
        <translation>Reise planen</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Itinerary planned</source>
        <translation>Reiseplan-Fortschritt</translation>
    </message>
</context>
<context>
    <name>DashboardPageWelcome</name>
    <message>
        <source>Plan a trip</source>
        <translation>Reise planen</translation>
    </message>
    <message>
        <source>Start a budget</source>
        <translation>Budget anlegen</translation>
    </message>
    <message>
        <source>New to-do list</source>
        <translation>Neue To-do-Liste</translation>
    </message>
    <message>
        <source>Write a note</source>
        <translation>Notiz schreiben</translation>
    </message>
    <message>
        <source>Welcome to Quillhaven</source>
        <translation>Willkommen bei Quillhaven</translation>
    </message>
    <message>
        <source>Split expenses, plan trips and share to-do lists with the people you go through life with. Start with a space, then add whatever you need.</source>
        <translation>Teile Ausgaben, plane Reisen und teile To-do-Listen mit den Menschen, mit denen du durchs Leben gehst. Beginne mit einem Bereich und füge dann hinzu, was du brauchst.</translation>
    </message>
    <message>
        <source>Create your first space</source>
        <translation>Ersten Bereich erstellen</translation>
    </message>
    <message>
        <source>Or jump straight to</source>
        <translation>Oder spring direkt zu</translation>
    </message>
</context>
<context>
    <name>DeleteAccountPopup</name>
    <message>
        <source>DELETE</source>
        <translation>LÖSCHEN</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>Konto löschen</translation>
    </message>
    <message>
        <source>Deleting…</source>
        <translation>Wird gelöscht…</translation>
    </message>
    <message>
        <source>Delete account…</source>
        <translation>Konto löschen…</translation>
    </message>
    <message>
        <source>Delete your account permanently?</source>
        <translation>Dein Konto endgültig löschen?</translation>
    </message>
    <message>
        <source>Your account, its devices, group memberships and the encrypted data of groups nobody else belongs to are deleted from the server. This cannot be undone.</source>
        <translation>Dein Konto, seine Geräte, Gruppenmitgliedschaften und die verschlüsselten Daten von Gruppen, denen sonst niemand angehört, werden vom Server gelöscht. Das kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Delete forever</source>
        <translation>Endgültig löschen</translation>
    </message>
    <message>
        <source>This permanently deletes your Quillhaven account and its data on the server. Items you shared stay with the people who still belong to them.</source>
        <translation>Damit werden dein Quillhaven-Konto und seine Daten auf dem Server endgültig gelöscht. Elemente, die du geteilt hast, bleiben bei den Personen, die noch dazugehören.</translation>
    </message>
    <message>
        <source>Keep my data on this device</source>
        <translation>Meine Daten auf diesem Gerät behalten</translation>
    </message>
    <message>
        <source>It stays here and can be used as a guest</source>
        <translation>Sie bleiben hier und können als Gast genutzt werden</translation>
    </message>
    <message>
        <source>It is erased too and the app restarts</source>
        <translation>Sie werden ebenfalls gelöscht und die App startet neu</translation>
    </message>
    <message>
        <source>Type %1 to confirm</source>
        <translation>Gib zur Bestätigung %1 ein</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Couldn&apos;t save — the item changed</source>
        <translation>Speichern nicht möglich – das Element wurde geändert</translation>
    </message>
</context>
<context>
    <name>ExpenseBlock</name>
    <message>
        <source>Expenses</source>
        <translation>Ausgaben</translation>
    </message>
    <message>
        <source>“%1” deleted</source>
        <translation>„%1“ gelöscht</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Couldn&apos;t undo — the item changed</source>
        <translation>Rückgängig nicht möglich – das Element wurde geändert</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ Hinzufügen</translation>
    </message>
    <message>
        <source>+ Add Expense</source>
        <translation>+ Ausgabe hinzufügen</translation>
    </message>
    <message>
        <source>Group spend</source>
        <translation>Gruppenausgaben</translation>
    </message>
    <message>
        <source>Your balance</source>
        <translation>Dein Saldo</translation>
    </message>
    <message>
        <source>you are owed</source>
        <translation>du bekommst</translation>
    </message>
    <message>
        <source>you owe</source>
        <translation>du schuldest</translation>
    </message>
    <message>
        <source>all settled</source>
        <translation>alles ausgeglichen</translation>
    </message>
    <message>
        <source>Balances &amp; settle up</source>
        <translation>Salden &amp; ausgleichen</translation>
    </message>
    <message>
        <source>Simplify debts</source>
        <translation>Schulden vereinfachen</translation>
    </message>
    <message>
        <source>Settle up</source>
        <translation>Ausgleichen</translation>
    </message>
    <message>
        <source>Balances and the fewest payments to clear them.</source>
        <translation>Salden und die wenigsten Zahlungen, um sie auszugleichen.</translation>
    </message>
    <message>
        <source>What everyone owes or is owed.</source>
        <translation>Was alle schulden oder bekommen.</translation>
    </message>
    <message>
        <source>Record my payments</source>
        <translation>Meine Zahlungen erfassen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Show fewer</source>
        <translation>Weniger anzeigen</translation>
    </message>
    <message>
        <source>Show all %1</source>
        <translation>Alle %1 anzeigen</translation>
    </message>
    <message>
        <source>1 transaction</source>
        <translation>1 Buchung</translation>
    </message>
    <message numerus="yes">
        <source>%n transactions</source>
        <translation>
            <numerusform>%n Buchung</numerusform>
            <numerusform>%n Buchungen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExpenseRow</name>
    <message>
        <source>%1 + %2</source>
        <translation>%1 + %2</translation>
    </message>
    <message>
        <source>Paid by %1 · %2</source>
        <translation>Bezahlt von %1 · %2</translation>
    </message>
    <message>
        <source>Your share %1</source>
        <translation>Dein Anteil %1</translation>
    </message>
    <message>
        <source>Edit expense</source>
        <translation>Ausgabe bearbeiten</translation>
    </message>
    <message>
        <source>Delete payment</source>
        <translation>Zahlung löschen</translation>
    </message>
    <message>
        <source>Delete expense</source>
        <translation>Ausgabe löschen</translation>
    </message>
    <message>
        <source>Paid by you · %1</source>
        <translation>Von dir bezahlt · %1</translation>
    </message>
</context>
<context>
    <name>ForgotPinPopup</name>
    <message>
        <source>Erase everything and reset?</source>
        <translation>Alles löschen und zurücksetzen?</translation>
    </message>
    <message>
        <source>Quillhaven can&apos;t recover a forgotten PIN for a guest. Resetting erases ALL spaces, budgets, trips, lists, notes and people on this device, removes the PIN and the app lock, and cannot be undone. Export a backup first if you can unlock the app another way.</source>
        <translation>Quillhaven kann eine vergessene PIN für Gäste nicht wiederherstellen. Beim Zurücksetzen werden ALLE Bereiche, Budgets, Reisen, Listen, Notizen und Personen auf diesem Gerät gelöscht und die PIN und die App-Sperre entfernt. Das kann nicht rückgängig gemacht werden. Exportiere vorher eine Sicherung, falls du die App auf anderem Weg entsperren kannst.</translation>
    </message>
    <message>
        <source>Erase and reset</source>
        <translation>Löschen und zurücksetzen</translation>
    </message>
    <message>
        <source>The reset failed — nothing was changed.</source>
        <translation>Das Zurücksetzen ist fehlgeschlagen – es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Choose a new PIN</source>
        <translation>Neue PIN wählen</translation>
    </message>
    <message>
        <source>Forgot your PIN?</source>
        <translation>PIN vergessen?</translation>
    </message>
    <message>
        <source>Enter a new 4-digit PIN</source>
        <translation>Gib eine neue 4-stellige PIN ein</translation>
    </message>
    <message>
        <source>Enter the same PIN again to confirm</source>
        <translation>Gib dieselbe PIN zur Bestätigung noch einmal ein</translation>
    </message>
    <message>
        <source>Confirm it is you to set a new PIN</source>
        <translation>Bestätige, dass du es bist, um eine neue PIN festzulegen</translation>
    </message>
    <message>
        <source>There is no way to recover a PIN on this device</source>
        <translation>Auf diesem Gerät lässt sich eine PIN nicht wiederherstellen</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Wird geprüft…</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Reset the app…</source>
        <translation>App zurücksetzen…</translation>
    </message>
    <message>
        <source>You are using Quillhaven as a guest, so nothing can prove the data is yours. The only way back in is to reset the app. This ERASES all data stored on this device and turns the app lock off.</source>
        <translation>Du nutzt Quillhaven als Gast, daher kann nichts belegen, dass die Daten dir gehören. Der einzige Weg zurück ist, die App zurückzusetzen. Dabei werden ALLE auf diesem Gerät gespeicherten Daten GELÖSCHT und die App-Sperre wird ausgeschaltet.</translation>
    </message>
    <message>
        <source>Signed-in accounts can recover their data by signing in again.</source>
        <translation>Angemeldete Konten können ihre Daten durch erneutes Anmelden zurückholen.</translation>
    </message>
    <message>
        <source>Enter the password of %1 to choose a new PIN.</source>
        <translation>Gib das Passwort von %1 ein, um eine neue PIN zu wählen.</translation>
    </message>
    <message>
        <source>Account password</source>
        <translation>Kontopasswort</translation>
    </message>
    <message>
        <source>Signed up with Google, Microsoft or Apple? Verify with that instead:</source>
        <translation>Mit Google, Microsoft oder Apple registriert? Bestätige dich stattdessen darüber:</translation>
    </message>
    <message>
        <source>Continue with %1</source>
        <translation>Weiter mit %1</translation>
    </message>
    <message>
        <source>PINs didn&apos;t match — start again</source>
        <translation>Die PINs stimmen nicht überein – fang noch mal an</translation>
    </message>
</context>
<context>
    <name>IconChip</name>
    <message>
        <source>More options</source>
        <translation>Weitere Optionen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Vorheriger Monat</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Nächster Monat</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Rasteransicht</translation>
    </message>
    <message>
        <source>List view</source>
        <translation>Listenansicht</translation>
    </message>
    <message>
        <source>Swap direction</source>
        <translation>Richtung tauschen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Remove one</source>
        <translation>Einen entfernen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Unterstrichen</translation>
    </message>
    <message>
        <source>Bulleted list</source>
        <translation>Aufzählung</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Ausklappen</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Einklappen</translation>
    </message>
    <message>
        <source>More options for %1</source>
        <translation>Weitere Optionen für %1</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>%1 bearbeiten</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>%1 löschen</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>IconPicker</name>
    <message>
        <source>Icon %1</source>
        <translation>Symbol %1</translation>
    </message>
</context>
<context>
    <name>ImportPopup</name>
    <message>
        <source>Spaces</source>
        <translation>Bereiche</translation>
    </message>
    <message>
        <source>Budgets</source>
        <translation>Budgets</translation>
    </message>
    <message>
        <source>Trips</source>
        <translation>Reisen</translation>
    </message>
    <message>
        <source>To do lists</source>
        <translation>To-do-Listen</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personen</translation>
    </message>
    <message>
        <source>Replace your data?</source>
        <translation>Deine Daten ersetzen?</translation>
    </message>
    <message>
        <source>Everything on this device — spaces, budgets, trips, lists, notes and people — will be replaced by the contents of this backup. A backup of your current data is saved to Documents first.</source>
        <translation>Alles auf diesem Gerät – Bereiche, Budgets, Reisen, Listen, Notizen und Personen – wird durch den Inhalt dieser Sicherung ersetzt. Vorher wird eine Sicherung deiner aktuellen Daten unter „Dokumente“ gespeichert.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Backup restored. Your previous data was saved to %1</source>
        <translation>Sicherung wiederhergestellt. Deine bisherigen Daten wurden unter %1 gespeichert</translation>
    </message>
    <message>
        <source>Choose a Quillhaven backup</source>
        <translation>Quillhaven-Sicherung auswählen</translation>
    </message>
    <message>
        <source>Quillhaven backup (*.json)</source>
        <translation>Quillhaven-Sicherung (*.json)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Restore from backup</source>
        <translation>Aus Sicherung wiederherstellen</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Exported %1</source>
        <translation>Exportiert am %1</translation>
    </message>
    <message>
        <source>Your PIN, app lock and sign-in are not part of a backup and stay as they are.</source>
        <translation>Deine PIN, die App-Sperre und die Anmeldung sind nicht Teil einer Sicherung und bleiben unverändert.</translation>
    </message>
    <message>
        <source>You stay signed in: items in your account come back with the next sync, next to the restored ones.</source>
        <translation>Du bleibst angemeldet: Die Elemente in deinem Konto kommen mit der nächsten Synchronisierung zurück, neben den wiederhergestellten.</translation>
    </message>
    <message>
        <source>Restoring your backup…</source>
        <translation>Deine Sicherung wird wiederhergestellt…</translation>
    </message>
    <message>
        <source>If you used an account on this device, its items stay in the account and come back when you sign in again, next to the restored ones.</source>
        <translation>Wenn du auf diesem Gerät ein Konto benutzt hast, bleiben dessen Elemente im Konto und kommen zurück, wenn du dich wieder anmeldest, neben den wiederhergestellten.</translation>
    </message>
</context>
<context>
    <name>ImportPopupPicker</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Up one folder</source>
        <translation>Einen Ordner nach oben</translation>
    </message>
    <message>
        <source>Nothing to choose in this folder.</source>
        <translation>In diesem Ordner gibt es nichts auszuwählen.</translation>
    </message>
    <message>
        <source>Scroll the files</source>
        <translation>Dateien scrollen</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Files shown</source>
        <translation>Angezeigte Dateien</translation>
    </message>
</context>
<context>
    <name>JoinRequestsPopup</name>
    <message>
        <source>1 join request</source>
        <translation>1 Beitrittsanfrage</translation>
    </message>
    <message>
        <source>Items other people shared with you</source>
        <translation>Elemente, die andere mit dir geteilt haben</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>No requests are waiting.</source>
        <translation>Keine offenen Anfragen.</translation>
    </message>
    <message>
        <source>%1 wants to share a %2 with you.</source>
        <translation>%1 möchte etwas mit dir teilen: %2.</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Ablehnen</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Annehmen</translation>
    </message>
    <message>
        <source>Accepting adds the item to your pages. Change this in Settings → Privacy → Joining groups.</source>
        <translation>Beim Annehmen wird das Element zu deinen Seiten hinzugefügt. Ändern kannst du das unter Einstellungen → Datenschutz → Gruppen beitreten.</translation>
    </message>
    <message numerus="yes">
        <source>%n join requests</source>
        <translation>
            <numerusform>%n Beitrittsanfrage</numerusform>
            <numerusform>%n Beitrittsanfragen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LegalPopup</name>
    <message>
        <source>[TODO: company or developer name]</source>
        <translation>[TODO: Name des Unternehmens oder Entwicklers]</translation>
    </message>
    <message>
        <source>[TODO: support contact email]</source>
        <translation>[TODO: E-Mail-Adresse des Supports]</translation>
    </message>
    <message>
        <source>[TODO: effective date]</source>
        <translation>[TODO: Gültigkeitsdatum]</translation>
    </message>
    <message>
        <source>[TODO: governing law and jurisdiction]</source>
        <translation>[TODO: anwendbares Recht und Gerichtsstand]</translation>
    </message>
    <message>
        <source>[TODO: public URL of delete-account.html]</source>
        <translation>[TODO: öffentliche URL von delete-account.html]</translation>
    </message>
    <message>
        <source>Who we are</source>
        <translation>Wer wir sind</translation>
    </message>
    <message>
        <source>Quillhaven is provided by %1. You can reach us at %2. This policy explains what the app does with your information. It applies from %3.</source>
        <translation>Quillhaven wird von %1 bereitgestellt. Du erreichst uns unter %2. Diese Datenschutzerklärung erklärt, was die App mit deinen Informationen macht. Sie gilt ab %3.</translation>
    </message>
    <message>
        <source>Data stored on your device</source>
        <translation>Auf deinem Gerät gespeicherte Daten</translation>
    </message>
    <message>
        <source>Your spaces, expenses, budgets, trips, to do lists, notes and people live in a database on your device. Without an account nothing leaves it. Your PIN is kept only as a salted hash. Biometric unlock is handled by the operating system; Quillhaven never receives fingerprint or face data.</source>
        <translation>Deine Bereiche, Ausgaben, Budgets, Reisen, To-do-Listen, Notizen und Personen liegen in einer Datenbank auf deinem Gerät. Ohne Konto verlässt nichts davon das Gerät. Deine PIN wird nur als gesalzener Hash gespeichert. Das biometrische Entsperren übernimmt das Betriebssystem; Quillhaven erhält niemals Fingerabdruck- oder Gesichtsdaten.</translation>
    </message>
    <message>
        <source>Optional account and sync</source>
        <translation>Optionales Konto und Synchronisierung</translation>
    </message>
    <message>
        <source>With an account, your e-mail address, name and colour are stored on the Quillhaven server (PocketBase) together with your devices&apos; public keys and your groups. Spaces, budgets, trips, lists and notes are encrypted end to end on your device with a group key before they are uploaded, so the server stores only data it cannot read. People you share an item with can read it. Signing in with Google, Microsoft or Apple shares only the name and e-mail address that the provider returns.</source>
        <translation>Mit einem Konto werden deine E-Mail-Adresse, dein Name und deine Farbe auf dem Quillhaven-Server (PocketBase) gespeichert, zusammen mit den öffentlichen Schlüsseln deiner Geräte und deinen Gruppen. Bereiche, Budgets, Reisen, Listen und Notizen werden auf deinem Gerät mit einem Gruppenschlüssel Ende-zu-Ende-verschlüsselt, bevor sie hochgeladen werden, sodass der Server nur Daten speichert, die er nicht lesen kann. Personen, mit denen du ein Element teilst, können es lesen. Bei der Anmeldung mit Google, Microsoft oder Apple werden nur der Name und die E-Mail-Adresse geteilt, die der Anbieter übermittelt.</translation>
    </message>
    <message>
        <source>Anonymous usage statistics</source>
        <translation>Anonyme Nutzungsstatistiken</translation>
    </message>
    <message>
        <source>Off by default. When &quot;Share anonymous usage statistics&quot; is on, coarse counters such as app starts and which page was opened are sent with the app version and platform, without your account, your content or any identifier. You can switch it off at any time.</source>
        <translation>Standardmäßig aus. Wenn „Anonyme Nutzungsstatistiken teilen“ eingeschaltet ist, werden grobe Zähler wie App-Starts und geöffnete Seiten zusammen mit App-Version und Plattform gesendet – ohne dein Konto, deine Inhalte oder irgendeine Kennung. Du kannst das jederzeit ausschalten.</translation>
    </message>
    <message>
        <source>Diagnostics and support</source>
        <translation>Diagnose und Support</translation>
    </message>
    <message>
        <source>Logs and crash reports stay on your device, with passwords, tokens, keys, e-mail addresses and PINs removed. They leave it only in a support bundle that you send yourself.</source>
        <translation>Protokolle und Absturzberichte bleiben auf deinem Gerät, ohne Passwörter, Tokens, Schlüssel, E-Mail-Adressen und PINs. Sie verlassen es nur in einem Supportpaket, das du selbst verschickst.</translation>
    </message>
    <message>
        <source>Exchange rates</source>
        <translation>Wechselkurse</translation>
    </message>
    <message>
        <source>To convert currencies the app may ask a rate provider for public exchange rates. These requests carry no personal data beyond what any internet request reveals, such as your IP address.</source>
        <translation>Um Währungen umzurechnen, kann die App bei einem Kursanbieter öffentliche Wechselkurse abfragen. Diese Anfragen enthalten keine personenbezogenen Daten über das hinaus, was jede Internetanfrage preisgibt, etwa deine IP-Adresse.</translation>
    </message>
    <message>
        <source>Your choices and rights</source>
        <translation>Deine Wahlmöglichkeiten und Rechte</translation>
    </message>
    <message>
        <source>You can export everything (Settings → Data), restore it, delete it on this device (Settings → Data → Reset) and delete your account with its server data (Settings → Legal → Delete account, or at %1). Depending on where you live you may have further rights, such as access, correction and complaint to a supervisory authority. Write to %2.</source>
        <translation>Du kannst alles exportieren (Einstellungen → Daten), wiederherstellen, auf diesem Gerät löschen (Einstellungen → Daten → Zurücksetzen) und dein Konto mit seinen Serverdaten löschen (Einstellungen → Rechtliches → Konto löschen oder unter %1). Je nach Wohnort hast du weitere Rechte, etwa auf Auskunft, Berichtigung und Beschwerde bei einer Aufsichtsbehörde. Schreib an %2.</translation>
    </message>
    <message>
        <source>Retention</source>
        <translation>Speicherdauer</translation>
    </message>
    <message>
        <source>Account data is kept until you delete the account. Deleting it removes your profile, devices, memberships, invitations and the encrypted records of groups that have no other member.</source>
        <translation>Kontodaten werden gespeichert, bis du das Konto löschst. Beim Löschen werden dein Profil, deine Geräte, Mitgliedschaften, Einladungen und die verschlüsselten Datensätze von Gruppen ohne weitere Mitglieder entfernt.</translation>
    </message>
    <message>
        <source>Children</source>
        <translation>Kinder</translation>
    </message>
    <message>
        <source>Quillhaven is not directed at children under 13, or under the minimum age in your country.</source>
        <translation>Quillhaven richtet sich nicht an Kinder unter 13 Jahren oder unter dem Mindestalter in deinem Land.</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Änderungen</translation>
    </message>
    <message>
        <source>We may update this policy. The effective date above changes when we do.</source>
        <translation>Wir können diese Datenschutzerklärung aktualisieren. Das oben genannte Gültigkeitsdatum ändert sich dann.</translation>
    </message>
    <message>
        <source>Agreement</source>
        <translation>Zustimmung</translation>
    </message>
    <message>
        <source>By using Quillhaven you accept these terms. The app is provided by %1, whom you can reach at %2. These terms apply from %3.</source>
        <translation>Mit der Nutzung von Quillhaven akzeptierst du diese Bedingungen. Die App wird von %1 bereitgestellt, erreichbar unter %2. Diese Bedingungen gelten ab %3.</translation>
    </message>
    <message>
        <source>What the app does</source>
        <translation>Was die App macht</translation>
    </message>
    <message>
        <source>Quillhaven tracks shared expenses, plans trips and keeps lists and notes. Balances and settlements are calculations from what you enter; the app does not move money.</source>
        <translation>Quillhaven erfasst geteilte Ausgaben, plant Reisen und verwaltet Listen und Notizen. Salden und Ausgleichszahlungen sind Berechnungen aus deinen Eingaben; die App bewegt kein Geld.</translation>
    </message>
    <message>
        <source>Your data and responsibilities</source>
        <translation>Deine Daten und Pflichten</translation>
    </message>
    <message>
        <source>You answer for the accuracy of what you enter, for keeping your device and PIN safe, and for your backups (Settings → Data → Export). A guest who forgets the PIN can only get back in by resetting the app, which erases the data on the device.</source>
        <translation>Du bist verantwortlich für die Richtigkeit deiner Eingaben, für den Schutz deines Geräts und deiner PIN und für deine Sicherungen (Einstellungen → Daten → Exportieren). Ein Gast, der die PIN vergisst, kommt nur durch Zurücksetzen der App wieder hinein, wobei die Daten auf dem Gerät gelöscht werden.</translation>
    </message>
    <message>
        <source>Accounts and sharing</source>
        <translation>Konten und Teilen</translation>
    </message>
    <message>
        <source>Keep your sign-in details confidential. Items you share can be read by the people you share them with. Do not use the app unlawfully or to harass anyone.</source>
        <translation>Halte deine Anmeldedaten vertraulich. Geteilte Elemente können von den Personen gelesen werden, mit denen du sie teilst. Nutze die App nicht rechtswidrig oder um andere zu belästigen.</translation>
    </message>
    <message>
        <source>No warranty</source>
        <translation>Keine Gewährleistung</translation>
    </message>
    <message>
        <source>The app is provided as is, without warranties. As far as the law allows, there is no liability for lost data, wrong calculations or indirect damages.</source>
        <translation>Die App wird ohne Mängelgewähr bereitgestellt. Soweit gesetzlich zulässig, wird keine Haftung für verlorene Daten, falsche Berechnungen oder indirekte Schäden übernommen.</translation>
    </message>
    <message>
        <source>Termination</source>
        <translation>Kündigung</translation>
    </message>
    <message>
        <source>You can stop using the app and delete your account at any time. Accounts that abuse the service may be suspended.</source>
        <translation>Du kannst die App jederzeit nicht mehr nutzen und dein Konto löschen. Konten, die den Dienst missbrauchen, können gesperrt werden.</translation>
    </message>
    <message>
        <source>Governing law</source>
        <translation>Anwendbares Recht</translation>
    </message>
    <message>
        <source>These terms are governed by %1.</source>
        <translation>Für diese Bedingungen gilt %1.</translation>
    </message>
    <message>
        <source>We may update these terms. Using the app after a change means you accept the new terms.</source>
        <translation>Wir können diese Bedingungen aktualisieren. Wenn du die App nach einer Änderung weiter nutzt, akzeptierst du die neuen Bedingungen.</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Datenschutzerklärung</translation>
    </message>
    <message>
        <source>Terms of use</source>
        <translation>Nutzungsbedingungen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>LinkPickerPopup</name>
    <message>
        <source>Link a to-do list</source>
        <translation>To-do-Liste verknüpfen</translation>
    </message>
    <message>
        <source>Link a trip</source>
        <translation>Reise verknüpfen</translation>
    </message>
    <message>
        <source>Link a budget</source>
        <translation>Budget verknüpfen</translation>
    </message>
    <message>
        <source>Link a note</source>
        <translation>Notiz verknüpfen</translation>
    </message>
    <message>
        <source>It stays on its own page too. Unlink it any time from the block&apos;s ⋯ menu.</source>
        <translation>Es bleibt auch auf seiner eigenen Seite. Die Verknüpfung lässt sich jederzeit über das ⋯-Menü des Blocks lösen.</translation>
    </message>
    <message>
        <source>There is nothing to link yet.</source>
        <translation>Es gibt noch nichts zum Verknüpfen.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Ohne Titel</translation>
    </message>
    <message>
        <source>In this space</source>
        <translation>In diesem Bereich</translation>
    </message>
</context>
<context>
    <name>LockScreen</name>
    <message>
        <source>Windows Hello</source>
        <translation>Windows Hello</translation>
    </message>
    <message>
        <source>Face ID / Touch ID</source>
        <translation>Face ID / Touch ID</translation>
    </message>
    <message>
        <source>Fingerprint / face unlock</source>
        <translation>Entsperren per Fingerabdruck / Gesicht</translation>
    </message>
    <message>
        <source>Too many attempts — try again in %1</source>
        <translation>Zu viele Versuche – versuch es in %1 noch einmal</translation>
    </message>
    <message>
        <source>Wrong PIN — try again</source>
        <translation>Falsche PIN – versuch es noch einmal</translation>
    </message>
    <message>
        <source>Biometric unlock is unavailable — enter your PIN</source>
        <translation>Biometrisches Entsperren ist nicht verfügbar – gib deine PIN ein</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Quillhaven is locked</source>
        <translation>Quillhaven ist gesperrt</translation>
    </message>
    <message>
        <source>Unlock with %1</source>
        <translation>Mit %1 entsperren</translation>
    </message>
    <message>
        <source>Enter your 4-digit PIN to unlock</source>
        <translation>Gib deine 4-stellige PIN zum Entsperren ein</translation>
    </message>
    <message>
        <source>Waiting for %1…</source>
        <translation>Warte auf %1…</translation>
    </message>
    <message>
        <source>Waiting for Windows Hello…</source>
        <translation>Warte auf Windows Hello…</translation>
    </message>
    <message>
        <source>Waiting for biometrics…</source>
        <translation>Warte auf Biometrie…</translation>
    </message>
    <message>
        <source>Use Windows Hello</source>
        <translation>Windows Hello verwenden</translation>
    </message>
    <message>
        <source>Use biometric</source>
        <translation>Biometrie verwenden</translation>
    </message>
    <message>
        <source>Forgot PIN?</source>
        <translation>PIN vergessen?</translation>
    </message>
    <message>
        <source>Biometrics stay on this device.</source>
        <translation>Biometrische Daten bleiben auf diesem Gerät.</translation>
    </message>
    <message>
        <source>The PIN is stored on this device only.</source>
        <translation>Die PIN wird nur auf diesem Gerät gespeichert.</translation>
    </message>
</context>
<context>
    <name>LoginPage</name>
    <message>
        <source>Use at least 8 characters for the password.</source>
        <translation>Verwende für das Passwort mindestens 8 Zeichen.</translation>
    </message>
    <message>
        <source>Type your email first.</source>
        <translation>Gib zuerst deine E-Mail-Adresse ein.</translation>
    </message>
    <message>
        <source>If that account exists, a reset link is on its way.</source>
        <translation>Falls dieses Konto existiert, ist ein Link zum Zurücksetzen unterwegs.</translation>
    </message>
    <message>
        <source>Quillhaven</source>
        <translation>Quillhaven</translation>
    </message>
    <message>
        <source>Split trips. Share costs.</source>
        <translation>Gemeinsam reisen. Kosten teilen.</translation>
    </message>
    <message>
        <source>Sign in to sync your devices and share with friends, or continue as a guest.</source>
        <translation>Melde dich an, um deine Geräte zu synchronisieren und mit Freunden zu teilen, oder mach als Gast weiter.</translation>
    </message>
    <message>
        <source>Guest mode keeps your spaces on this device only. Sign in to sync between your devices and share with others. You can sign in later from Settings.</source>
        <translation>Im Gastmodus bleiben deine Bereiche nur auf diesem Gerät. Melde dich an, um zwischen deinen Geräten zu synchronisieren und mit anderen zu teilen. Anmelden kannst du dich auch später in den Einstellungen.</translation>
    </message>
</context>
<context>
    <name>LoginPageDivider</name>
    <message>
        <source>or</source>
        <translation>oder</translation>
    </message>
</context>
<context>
    <name>LoginPageForm</name>
    <message>
        <source>Sign in</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Create account</source>
        <translation>Konto erstellen</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Dein Name</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Password (8+ characters)</source>
        <translation>Passwort (mind. 8 Zeichen)</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Please wait…</source>
        <translation>Bitte warten…</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Passwort vergessen?</translation>
    </message>
</context>
<context>
    <name>LoginPageProviders</name>
    <message>
        <source>Continue with Apple</source>
        <translation>Weiter mit Apple</translation>
    </message>
    <message>
        <source>Continue with Google</source>
        <translation>Weiter mit Google</translation>
    </message>
    <message>
        <source>Continue with Microsoft</source>
        <translation>Weiter mit Microsoft</translation>
    </message>
    <message>
        <source>Finish signing in with Apple…</source>
        <translation>Anmeldung mit Apple abschließen…</translation>
    </message>
    <message>
        <source>Finish signing in with %1 in your browser, then come back here.</source>
        <translation>Schließ die Anmeldung mit %1 in deinem Browser ab und komm dann hierher zurück.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Continue as guest</source>
        <translation>Als Gast fortfahren</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Guest</source>
        <translation>Gast</translation>
    </message>
    <message>
        <source>Signed out</source>
        <translation>Abgemeldet</translation>
    </message>
    <message>
        <source>On this device</source>
        <translation>Auf diesem Gerät</translation>
    </message>
    <message>
        <source>Quillhaven</source>
        <translation>Quillhaven</translation>
    </message>
    <message>
        <source>Reset failed — your data was not changed.</source>
        <translation>Zurücksetzen fehlgeschlagen – deine Daten wurden nicht geändert.</translation>
    </message>
</context>
<context>
    <name>MainLock</name>
    <message>
        <source>Unlock Quillhaven</source>
        <translation>Quillhaven entsperren</translation>
    </message>
</context>
<context>
    <name>MainPopups</name>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>MainTitles</name>
    <message>
        <source>Spaces</source>
        <translation>Bereiche</translation>
    </message>
    <message>
        <source>To Do Lists</source>
        <translation>To-do-Listen</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Trip Planner</source>
        <translation>Reiseplaner</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>Budget</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archiv</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Benachrichtigungen</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>1 space</source>
        <translation>1 Bereich</translation>
    </message>
    <message>
        <source>1 block</source>
        <translation>1 Block</translation>
    </message>
    <message>
        <source>1 member</source>
        <translation>1 Mitglied</translation>
    </message>
    <message>
        <source>1 list</source>
        <translation>1 Liste</translation>
    </message>
    <message>
        <source>1 note · personal to this device</source>
        <translation>1 Notiz · nur auf diesem Gerät</translation>
    </message>
    <message>
        <source>1 note</source>
        <translation>1 Notiz</translation>
    </message>
    <message>
        <source>1 trip</source>
        <translation>1 Reise</translation>
    </message>
    <message>
        <source>1 activity</source>
        <translation>1 Programmpunkt</translation>
    </message>
    <message>
        <source>1 budget</source>
        <translation>1 Budget</translation>
    </message>
    <message>
        <source>%1 logged</source>
        <translation>%1 erfasst</translation>
    </message>
    <message>
        <source>Appearance, account, privacy and app info</source>
        <translation>Darstellung, Konto, Datenschutz und App-Infos</translation>
    </message>
    <message>
        <source>Restore archived items or delete them for good</source>
        <translation>Archivierte Elemente wiederherstellen oder endgültig löschen</translation>
    </message>
    <message>
        <source>You&apos;re all caught up</source>
        <translation>Du bist auf dem neuesten Stand</translation>
    </message>
    <message>
        <source>1 unread</source>
        <translation>1 ungelesen</translation>
    </message>
    <message>
        <source>Your spaces at a glance</source>
        <translation>Deine Bereiche auf einen Blick</translation>
    </message>
    <message numerus="yes">
        <source>%n spaces</source>
        <translation>
            <numerusform>%n Bereich</numerusform>
            <numerusform>%n Bereiche</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n blocks</source>
        <translation>
            <numerusform>%n Block</numerusform>
            <numerusform>%n Blöcke</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n members</source>
        <translation>
            <numerusform>%n Mitglied</numerusform>
            <numerusform>%n Mitglieder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lists</source>
        <translation>
            <numerusform>%n Liste</numerusform>
            <numerusform>%n Listen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n open</source>
        <translation>
            <numerusform>%n offen</numerusform>
            <numerusform>%n offen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n due soon</source>
        <translation>
            <numerusform>%n bald fällig</numerusform>
            <numerusform>%n bald fällig</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n notes · personal to this device</source>
        <translation>
            <numerusform>%n Notiz · nur auf diesem Gerät</numerusform>
            <numerusform>%n Notizen · nur auf diesem Gerät</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n notes</source>
        <translation>
            <numerusform>%n Notiz</numerusform>
            <numerusform>%n Notizen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n trips</source>
        <translation>
            <numerusform>%n Reise</numerusform>
            <numerusform>%n Reisen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n activities</source>
        <translation>
            <numerusform>%n Programmpunkt</numerusform>
            <numerusform>%n Programmpunkte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n upcoming</source>
        <translation>
            <numerusform>%n anstehend</numerusform>
            <numerusform>%n anstehend</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n budgets</source>
        <translation>
            <numerusform>%n Budget</numerusform>
            <numerusform>%n Budgets</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unread</source>
        <translation>
            <numerusform>%n ungelesen</numerusform>
            <numerusform>%n ungelesen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MemberModel</name>
    <message>
        <source>You</source>
        <translation>Du</translation>
    </message>
</context>
<context>
    <name>MemberPicker</name>
    <message>
        <source>Search members to add…</source>
        <translation>Mitglieder zum Hinzufügen suchen…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>%1 hinzufügen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Everyone is already on this list.</source>
        <translation>Alle sind schon auf dieser Liste.</translation>
    </message>
    <message>
        <source>No members match “%1”.</source>
        <translation>Keine Mitglieder passen zu „%1“.</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 entfernen</translation>
    </message>
</context>
<context>
    <name>MobileTopBar</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>NavRow</name>
    <message>
        <source>%1 waiting</source>
        <translation>%1 ausstehend</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>NoSearchMatch</name>
    <message>
        <source>Nothing matches “%1”</source>
        <translation>Keine Treffer für „%1“</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Suche zurücksetzen</translation>
    </message>
</context>
<context>
    <name>NoteBlock</name>
    <message>
        <source>Remove block</source>
        <translation>Block entfernen</translation>
    </message>
    <message>
        <source>Write something…</source>
        <translation>Schreib etwas…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Nothing written yet.</source>
        <translation>Noch nichts geschrieben.</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>Weniger anzeigen</translation>
    </message>
    <message>
        <source>Show more</source>
        <translation>Mehr anzeigen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>%1 bearbeiten</translation>
    </message>
    <message>
        <source>Couldn&apos;t save — the item changed</source>
        <translation>Speichern nicht möglich – das Element wurde geändert</translation>
    </message>
</context>
<context>
    <name>NoteBodyArea</name>
    <message>
        <source>Write something worth keeping…</source>
        <translation>Schreib etwas, das sich zu behalten lohnt…</translation>
    </message>
</context>
<context>
    <name>NoteCard</name>
    <message>
        <source>Expanded</source>
        <translation>Ausgeklappt</translation>
    </message>
    <message>
        <source>Collapsed</source>
        <translation>Eingeklappt</translation>
    </message>
    <message>
        <source>No content yet</source>
        <translation>Noch kein Inhalt</translation>
    </message>
    <message>
        <source>· Show less</source>
        <translation>· Weniger anzeigen</translation>
    </message>
    <message>
        <source>· Show more</source>
        <translation>· Mehr anzeigen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Title (optional)</source>
        <translation>Titel (optional)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Show less of %1</source>
        <translation>Weniger von %1 anzeigen</translation>
    </message>
    <message>
        <source>Show more of %1</source>
        <translation>Mehr von %1 anzeigen</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>%1 bearbeiten</translation>
    </message>
</context>
<context>
    <name>NoteCardMenu</name>
    <message>
        <source>Spaces (in %1)…</source>
        <translation>Bereiche (in %1)…</translation>
    </message>
    <message>
        <source>Add to a space…</source>
        <translation>Zu einem Bereich hinzufügen…</translation>
    </message>
    <message>
        <source>Edit note</source>
        <translation>Notiz bearbeiten</translation>
    </message>
    <message>
        <source>Share with people…</source>
        <translation>Mit Personen teilen…</translation>
    </message>
    <message>
        <source>Archive note</source>
        <translation>Notiz archivieren</translation>
    </message>
</context>
<context>
    <name>NoteEditorPopup</name>
    <message>
        <source>Edit note</source>
        <translation>Notiz bearbeiten</translation>
    </message>
    <message>
        <source>New note</source>
        <translation>Neue Notiz</translation>
    </message>
    <message>
        <source>Notes are personal to this device.</source>
        <translation>Notizen bleiben nur auf diesem Gerät.</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Änderungen speichern</translation>
    </message>
    <message>
        <source>Create note</source>
        <translation>Notiz erstellen</translation>
    </message>
    <message>
        <source>Title (optional)</source>
        <translation>Titel (optional)</translation>
    </message>
    <message>
        <source>NOTE</source>
        <translation>NOTIZ</translation>
    </message>
    <message>
        <source>Scroll the note</source>
        <translation>Notiz scrollen</translation>
    </message>
</context>
<context>
    <name>NotesManager</name>
    <message>
        <source>Untitled note</source>
        <translation>Notiz ohne Titel</translation>
    </message>
    <message>
        <source>Packing list for Lisbon</source>
        <translation>Packliste für Lissabon</translation>
    </message>
    <message>
        <source>Passport and ID cards
Travel adapters (type F)
Sunscreen and hats
Comfortable walking shoes
Copies of the booking confirmations</source>
        <translation>Reisepass und Ausweise
Reiseadapter (Typ F)
Sonnencreme und Hüte
Bequeme Laufschuhe
Kopien der Buchungsbestätigungen</translation>
    </message>
    <message>
        <source>Flat house rules</source>
        <translation>Hausregeln der WG</translation>
    </message>
    <message>
        <source>Quiet hours from 22:00 to 7:00.
Whoever cooks does not wash up.
Recycling goes out on Tuesday and Friday.
Let the others know before inviting guests over for the night.</source>
        <translation>Ruhezeiten von 22:00 bis 7:00 Uhr.
Wer kocht, spült nicht ab.
Der Wertstoffmüll kommt dienstags und freitags raus.
Sag den anderen Bescheid, bevor du Gäste über Nacht einlädst.</translation>
    </message>
    <message>
        <source>Long weekend ideas</source>
        <translation>Ideen fürs lange Wochenende</translation>
    </message>
    <message>
        <source>A cabin by the lake with a sauna, a food tour in Porto, or a cycling trip along the coast. Check the train prices before booking anything.</source>
        <translation>Eine Hütte am See mit Sauna, eine Food-Tour in Porto oder eine Radtour entlang der Küste. Vor dem Buchen die Zugpreise checken.</translation>
    </message>
</context>
<context>
    <name>NotesPage</name>
    <message>
        <source>Couldn&apos;t open the note — it was archived or deleted</source>
        <translation>Die Notiz konnte nicht geöffnet werden – sie wurde archiviert oder gelöscht</translation>
    </message>
    <message>
        <source>Untitled note</source>
        <translation>Notiz ohne Titel</translation>
    </message>
    <message>
        <source>“%1” archived</source>
        <translation>„%1“ archiviert</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>+ Note</source>
        <translation>+ Notiz</translation>
    </message>
    <message>
        <source>+ New note</source>
        <translation>+ Neue Notiz</translation>
    </message>
    <message>
        <source>Sort notes</source>
        <translation>Notizen sortieren</translation>
    </message>
    <message>
        <source>Recently edited</source>
        <translation>Zuletzt bearbeitet</translation>
    </message>
    <message>
        <source>Name (A–Z)</source>
        <translation>Name (A–Z)</translation>
    </message>
    <message>
        <source>Oldest first</source>
        <translation>Älteste zuerst</translation>
    </message>
    <message>
        <source>Search notes…</source>
        <translation>Notizen suchen…</translation>
    </message>
    <message>
        <source>No notes yet</source>
        <translation>Noch keine Notizen</translation>
    </message>
    <message>
        <source>Jot down an idea, a list or something worth remembering.</source>
        <translation>Halte eine Idee, eine Liste oder etwas fest, das du dir merken willst.</translation>
    </message>
    <message>
        <source>Scroll notes</source>
        <translation>Notizen scrollen</translation>
    </message>
</context>
<context>
    <name>NotificationBell</name>
    <message>
        <source>Notifications</source>
        <translation>Benachrichtigungen</translation>
    </message>
    <message>
        <source>No unread notifications</source>
        <translation>Keine ungelesenen Benachrichtigungen</translation>
    </message>
    <message>
        <source>1 unread notification</source>
        <translation>1 ungelesene Benachrichtigung</translation>
    </message>
    <message numerus="yes">
        <source>%n unread notifications</source>
        <translation>
            <numerusform>%n ungelesene Benachrichtigung</numerusform>
            <numerusform>%n ungelesene Benachrichtigungen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NotificationList</name>
    <message>
        <source>Unread</source>
        <translation>Ungelesen</translation>
    </message>
    <message>
        <source>Nothing needs your attention right now.</source>
        <translation>Im Moment braucht nichts deine Aufmerksamkeit.</translation>
    </message>
</context>
<context>
    <name>NotificationsPage</name>
    <message>
        <source>Mark all read</source>
        <translation>Alle als gelesen markieren</translation>
    </message>
</context>
<context>
    <name>NotificationsSheet</name>
    <message>
        <source>Notifications</source>
        <translation>Benachrichtigungen</translation>
    </message>
    <message>
        <source>You&apos;re all caught up</source>
        <translation>Du bist auf dem neuesten Stand</translation>
    </message>
    <message>
        <source>All read</source>
        <translation>Alles gelesen</translation>
    </message>
    <message>
        <source>1 unread</source>
        <translation>1 ungelesen</translation>
    </message>
    <message>
        <source>Mark all read</source>
        <translation>Alle als gelesen markieren</translation>
    </message>
    <message numerus="yes">
        <source>%n unread</source>
        <translation>
            <numerusform>%n ungelesen</numerusform>
            <numerusform>%n ungelesen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OnboardingTour</name>
    <message>
        <source>Welcome to Quillhaven</source>
        <translation>Willkommen bei Quillhaven</translation>
    </message>
    <message>
        <source>Split costs, plan trips and keep to do lists with the people you share life with. A quick look around takes under a minute.</source>
        <translation>Teile Kosten, plane Reisen und führe To-do-Listen mit den Menschen, mit denen du dein Leben teilst. Ein kurzer Rundgang dauert keine Minute.</translation>
    </message>
    <message>
        <source>Spaces</source>
        <translation>Bereiche</translation>
    </message>
    <message>
        <source>A space is a shared place for a household, a trip or a group. Add expenses, lists and notes as blocks.</source>
        <translation>Ein Bereich ist ein gemeinsamer Ort für einen Haushalt, eine Reise oder eine Gruppe. Füge Ausgaben, Listen und Notizen als Blöcke hinzu.</translation>
    </message>
    <message>
        <source>Trips</source>
        <translation>Reisen</translation>
    </message>
    <message>
        <source>Plan days, places and activities, and see what is coming up.</source>
        <translation>Plane Tage, Orte und Programmpunkte und sieh, was als Nächstes ansteht.</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>Budget</translation>
    </message>
    <message>
        <source>Track spending and who owes whom. Bills that come back, like rent, can repeat on their own.</source>
        <translation>Behalte Ausgaben im Blick und sieh, wer wem etwas schuldet. Wiederkehrende Rechnungen wie die Miete können sich automatisch wiederholen.</translation>
    </message>
    <message>
        <source>To dos</source>
        <translation>To-dos</translation>
    </message>
    <message>
        <source>Checklists you can share, with due dates and reminders.</source>
        <translation>Checklisten zum Teilen, mit Fälligkeitsdaten und Erinnerungen.</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Jot things down. Notes can sit inside a space too.</source>
        <translation>Schreib dir Dinge auf. Notizen können auch in einem Bereich stehen.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Benachrichtigungen</translation>
    </message>
    <message>
        <source>Reminders for bills, tasks and trips show up here.</source>
        <translation>Erinnerungen an Rechnungen, Aufgaben und Reisen erscheinen hier.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Pick a theme, turn on the app lock, and find archived items. Removing something is never final: tap Undo, or restore it from the archive.</source>
        <translation>Wähle ein Design, schalte die App-Sperre ein und finde archivierte Elemente. Nichts wird endgültig entfernt: Tippe auf „Rückgängig“ oder stelle es aus dem Archiv wieder her.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>PageBlockModel</name>
    <message>
        <source>New note</source>
        <translation>Neue Notiz</translation>
    </message>
    <message>
        <source>1 note</source>
        <translation>1 Notiz</translation>
    </message>
    <message>
        <source>Checklist</source>
        <translation>Checkliste</translation>
    </message>
    <message>
        <source>1 checklist</source>
        <translation>1 Checkliste</translation>
    </message>
    <message>
        <source>Itinerary</source>
        <translation>Reiseplan</translation>
    </message>
    <message>
        <source>1 itinerary</source>
        <translation>1 Reiseplan</translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation>Ausgaben</translation>
    </message>
    <message>
        <source>1 ledger</source>
        <translation>1 Ausgabenbuch</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>Budget</translation>
    </message>
    <message>
        <source>1 budget</source>
        <translation>1 Budget</translation>
    </message>
    <message numerus="yes">
        <source>%n notes</source>
        <translation>
            <numerusform>%n Notiz</numerusform>
            <numerusform>%n Notizen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n checklists</source>
        <translation>
            <numerusform>%n Checkliste</numerusform>
            <numerusform>%n Checklisten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n itineraries</source>
        <translation>
            <numerusform>%n Reiseplan</numerusform>
            <numerusform>%n Reisepläne</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ledgers</source>
        <translation>
            <numerusform>%n Ausgabenbuch</numerusform>
            <numerusform>%n Ausgabenbücher</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n budgets</source>
        <translation>
            <numerusform>%n Budget</numerusform>
            <numerusform>%n Budgets</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PagePlaceholder</name>
    <message>
        <source>This page is not part of this version yet.</source>
        <translation>Diese Seite ist in dieser Version noch nicht enthalten.</translation>
    </message>
</context>
<context>
    <name>PageSearchBar</name>
    <message>
        <source>Search…</source>
        <translation>Suchen…</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Suche zurücksetzen</translation>
    </message>
</context>
<context>
    <name>PendingIndicator</name>
    <message>
        <source>Waiting to sync</source>
        <translation>Wartet auf Synchronisierung</translation>
    </message>
    <message>
        <source>Not synced yet — will upload when online</source>
        <translation>Noch nicht synchronisiert – wird hochgeladen, sobald du online bist</translation>
    </message>
</context>
<context>
    <name>PinDots</name>
    <message numerus="yes">
        <source>PIN, %1 of %n digits entered</source>
        <translation>
            <numerusform>PIN, %1 von %n Ziffer eingegeben</numerusform>
            <numerusform>PIN, %1 von %n Ziffern eingegeben</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PinPad</name>
    <message>
        <source>Delete last digit</source>
        <translation>Letzte Ziffer löschen</translation>
    </message>
</context>
<context>
    <name>ProfileManager</name>
    <message>
        <source>Not signed in.</source>
        <translation>Nicht angemeldet.</translation>
    </message>
    <message>
        <source>Signing in was cancelled.</source>
        <translation>Die Anmeldung wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Enter your password.</source>
        <translation>Gib dein Passwort ein.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the server. Check your connection and try again.</source>
        <translation>Der Server ist nicht erreichbar. Prüfe deine Verbindung und versuch es noch einmal.</translation>
    </message>
    <message>
        <source>That password isn&apos;t right.</source>
        <translation>Das Passwort stimmt nicht.</translation>
    </message>
    <message>
        <source>Couldn&apos;t verify the password.</source>
        <translation>Das Passwort konnte nicht geprüft werden.</translation>
    </message>
    <message>
        <source>That is a different account. Sign in with the account that is on this device.</source>
        <translation>Das ist ein anderes Konto. Melde dich mit dem Konto an, das auf diesem Gerät ist.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the server. Your account was not deleted.</source>
        <translation>Der Server ist nicht erreichbar. Dein Konto wurde nicht gelöscht.</translation>
    </message>
    <message>
        <source>The account could not be deleted.</source>
        <translation>Das Konto konnte nicht gelöscht werden.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>No file was chosen.</source>
        <translation>Es wurde keine Datei ausgewählt.</translation>
    </message>
    <message>
        <source>The file could not be opened.</source>
        <translation>Die Datei konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The file is too large to be a Quillhaven backup.</source>
        <translation>Die Datei ist zu groß für eine Quillhaven-Sicherung.</translation>
    </message>
    <message>
        <source>This is not a Quillhaven backup (not valid JSON).</source>
        <translation>Das ist keine Quillhaven-Sicherung (kein gültiges JSON).</translation>
    </message>
    <message>
        <source>This is not a Quillhaven backup.</source>
        <translation>Das ist keine Quillhaven-Sicherung.</translation>
    </message>
    <message>
        <source>This backup has no version number.</source>
        <translation>Diese Sicherung hat keine Versionsnummer.</translation>
    </message>
    <message>
        <source>This backup was made by a newer version of Quillhaven. Update the app to restore it.</source>
        <translation>Diese Sicherung wurde mit einer neueren Version von Quillhaven erstellt. Aktualisiere die App, um sie wiederherzustellen.</translation>
    </message>
    <message>
        <source>The backup contains no data.</source>
        <translation>Die Sicherung enthält keine Daten.</translation>
    </message>
    <message>
        <source>The backup is damaged (table %1).</source>
        <translation>Die Sicherung ist beschädigt (Tabelle %1).</translation>
    </message>
    <message>
        <source>The backup is damaged (table %1, id %2).</source>
        <translation>Die Sicherung ist beschädigt (Tabelle %1, ID %2).</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>Gerade eben</translation>
    </message>
    <message>
        <source>%1 min ago</source>
        <translation>Vor %1 min</translation>
    </message>
    <message>
        <source>%1 h ago</source>
        <translation>Vor %1 h</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Gestern</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>Vor %n Tag</numerusform>
            <numerusform>Vor %n Tagen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReminderRules</name>
    <message>
        <source>Sign in to keep your data</source>
        <translation>Melde dich an, um deine Daten zu behalten</translation>
    </message>
    <message>
        <source>Guest mode stays on this device only. Sign in to sync and share.</source>
        <translation>Der Gastmodus bleibt nur auf diesem Gerät. Melde dich an, um zu synchronisieren und zu teilen.</translation>
    </message>
    <message>
        <source>1 task is overdue</source>
        <translation>1 Aufgabe ist überfällig</translation>
    </message>
    <message numerus="yes">
        <source>%n tasks are overdue</source>
        <translation>
            <numerusform>%n Aufgabe ist überfällig</numerusform>
            <numerusform>%n Aufgaben sind überfällig</numerusform>
        </translation>
    </message>
    <message>
        <source>Across your to do lists and space checklists</source>
        <translation>In deinen To-do-Listen und den Checklisten deiner Bereiche</translation>
    </message>
    <message>
        <source>Bill overdue: %1</source>
        <translation>Rechnung überfällig: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n bills are overdue</source>
        <translation>
            <numerusform>%n Rechnung ist überfällig</numerusform>
            <numerusform>%n Rechnungen sind überfällig</numerusform>
        </translation>
    </message>
    <message>
        <source>Was due %1 · %2</source>
        <translation>War am %1 fällig · %2</translation>
    </message>
    <message>
        <source>Review them in Budget</source>
        <translation>Sieh sie dir im Budget an</translation>
    </message>
    <message>
        <source>Bill due soon: %1</source>
        <translation>Rechnung bald fällig: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n bills are due soon</source>
        <translation>
            <numerusform>%n Rechnung ist bald fällig</numerusform>
            <numerusform>%n Rechnungen sind bald fällig</numerusform>
        </translation>
    </message>
    <message>
        <source>Due %1 · %2</source>
        <translation>Fällig am %1 · %2</translation>
    </message>
    <message>
        <source>Upcoming: %1 renews %2</source>
        <translation>Demnächst: %1 verlängert sich am %2</translation>
    </message>
    <message>
        <source>%1 added “%2”</source>
        <translation>%1 hat „%2“ hinzugefügt</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message numerus="yes">
        <source>%n new shared expenses</source>
        <translation>
            <numerusform>%n neue geteilte Ausgabe</numerusform>
            <numerusform>%n neue geteilte Ausgaben</numerusform>
        </translation>
    </message>
    <message>
        <source>Logged by others in the last 3 days</source>
        <translation>In den letzten 3 Tagen von anderen erfasst</translation>
    </message>
    <message>
        <source>%1 wants to share a %2</source>
        <translation>%1 möchte etwas teilen: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n share invitations</source>
        <translation>
            <numerusform>%n Einladung zum Teilen</numerusform>
            <numerusform>%n Einladungen zum Teilen</numerusform>
        </translation>
    </message>
    <message>
        <source>Accept or decline in Settings</source>
        <translation>In den Einstellungen annehmen oder ablehnen</translation>
    </message>
    <message>
        <source>Waiting for %1 to accept</source>
        <translation>Warte darauf, dass %1 annimmt</translation>
    </message>
    <message numerus="yes">
        <source>%n invitations are still waiting</source>
        <translation>
            <numerusform>%n Einladung wartet noch</numerusform>
            <numerusform>%n Einladungen warten noch</numerusform>
        </translation>
    </message>
    <message>
        <source>They see the request when they sign in next</source>
        <translation>Die Anfrage erscheint bei der nächsten Anmeldung</translation>
    </message>
    <message>
        <source>%1 declined your invitation</source>
        <translation>%1 hat deine Einladung abgelehnt</translation>
    </message>
    <message numerus="yes">
        <source>%n invitations were declined</source>
        <translation>
            <numerusform>%n Einladung wurde abgelehnt</numerusform>
            <numerusform>%n Einladungen wurden abgelehnt</numerusform>
        </translation>
    </message>
    <message>
        <source>You can invite them again from the item&apos;s share menu</source>
        <translation>Du kannst erneut über das Teilen-Menü des Elements einladen</translation>
    </message>
    <message>
        <source>%1 joined a shared %2</source>
        <translation>%1 ist beigetreten: %2</translation>
    </message>
    <message>
        <source>Open it to see the latest changes</source>
        <translation>Öffne es, um die neuesten Änderungen zu sehen</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Sync</source>
        <translation>Synchronisierung</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>Wird synchronisiert…</translation>
    </message>
    <message>
        <source>Sync now</source>
        <translation>Jetzt synchronisieren</translation>
    </message>
    <message>
        <source>1 change waiting to upload</source>
        <translation>1 Änderung wartet auf das Hochladen</translation>
    </message>
    <message>
        <source>Sync failed.</source>
        <translation>Synchronisierung fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Retry now</source>
        <translation>Jetzt erneut versuchen</translation>
    </message>
    <message>
        <source>Conflicts (%1)</source>
        <translation>Konflikte (%1)</translation>
    </message>
    <message>
        <source>Items changed on two devices; the newest change wins</source>
        <translation>Auf zwei Geräten geänderte Elemente; die neueste Änderung gilt</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansehen</translation>
    </message>
    <message>
        <source>%1 (%2) wants to share a %3 with you.</source>
        <translation>%1 (%2) möchte etwas mit dir teilen: %3.</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Ablehnen</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Annehmen</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Switch account</source>
        <translation>Konto wechseln</translation>
    </message>
    <message>
        <source>Sign in to sync between your devices and share spaces, trips, lists, budgets and notes.</source>
        <translation>Melde dich an, um zwischen deinen Geräten zu synchronisieren und Bereiche, Reisen, Listen, Budgets und Notizen zu teilen.</translation>
    </message>
    <message>
        <source>Your data stays on this device when you sign out; it syncs again when you sign back in.</source>
        <translation>Deine Daten bleiben beim Abmelden auf diesem Gerät; sie werden wieder synchronisiert, wenn du dich erneut anmeldest.</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Default split</source>
        <translation>Standardaufteilung</translation>
    </message>
    <message>
        <source>How new expenses are split</source>
        <translation>Wie neue Ausgaben aufgeteilt werden</translation>
    </message>
    <message>
        <source>Equal</source>
        <translation>Gleichmäßig</translation>
    </message>
    <message>
        <source>By %</source>
        <translation>Nach %</translation>
    </message>
    <message>
        <source>By shares</source>
        <translation>Nach Anteilen</translation>
    </message>
    <message>
        <source>By price</source>
        <translation>Nach Preis</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Währung</translation>
    </message>
    <message>
        <source>Changes the symbol shown on amounts. Existing amounts are not converted.</source>
        <translation>Ändert das Symbol bei Beträgen. Vorhandene Beträge werden nicht umgerechnet.</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Du</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Angemeldet</translation>
    </message>
    <message>
        <source>Quillhaven</source>
        <translation>Quillhaven</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Gast</translation>
    </message>
    <message>
        <source>Turn on %1 for Quillhaven</source>
        <translation>%1 für Quillhaven einschalten</translation>
    </message>
    <message>
        <source>Turn off %1 for Quillhaven</source>
        <translation>%1 für Quillhaven ausschalten</translation>
    </message>
    <message>
        <source>Remove %1?</source>
        <translation>%1 entfernen?</translation>
    </message>
    <message>
        <source>They disappear from every picker here. Expenses, tasks and balances that already mention them keep the name.</source>
        <translation>Die Person verschwindet hier aus jeder Auswahl. Ausgaben, Aufgaben und Salden, in denen sie schon vorkommt, behalten den Namen.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Not verified — nothing changed</source>
        <translation>Nicht bestätigt – nichts geändert</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>Indigo</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Amber</source>
        <translation>Bernstein</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Pink</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Dark mode</source>
        <translation>Dunkelmodus</translation>
    </message>
    <message>
        <source>Following the system theme</source>
        <translation>Folgt dem Systemdesign</translation>
    </message>
    <message>
        <source>Set manually · tap to follow the system</source>
        <translation>Manuell festgelegt · tippen, um dem System zu folgen</translation>
    </message>
    <message>
        <source>Accent</source>
        <translation>Akzentfarbe</translation>
    </message>
    <message>
        <source>Used for buttons, selection and links</source>
        <translation>Für Schaltflächen, Auswahl und Links</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>Textgröße</translation>
    </message>
    <message>
        <source>Makes text across the app smaller or larger</source>
        <translation>Macht Text in der ganzen App kleiner oder größer</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Groß</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Größer</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Changes immediately, no restart needed</source>
        <translation>Wirkt sofort, kein Neustart nötig</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Systemstandard</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Benachrichtigungen</translation>
    </message>
    <message>
        <source>Due soon</source>
        <translation>Bald fällig</translation>
    </message>
    <message>
        <source>Remind me about overdue tasks and bills</source>
        <translation>Erinnere mich an überfällige Aufgaben und Rechnungen</translation>
    </message>
    <message>
        <source>Bill reminders</source>
        <translation>Rechnungserinnerungen</translation>
    </message>
    <message>
        <source>Warn me before a bill is due or a recurring expense renews</source>
        <translation>Warne mich, bevor eine Rechnung fällig wird oder sich eine wiederkehrende Ausgabe verlängert</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>1 day before</source>
        <translation>1 Tag vorher</translation>
    </message>
    <message>
        <source>3 days before</source>
        <translation>3 Tage vorher</translation>
    </message>
    <message>
        <source>7 days before</source>
        <translation>7 Tage vorher</translation>
    </message>
    <message>
        <source>Expense alerts</source>
        <translation>Ausgabenhinweise</translation>
    </message>
    <message>
        <source>Notify me when someone logs a shared expense</source>
        <translation>Benachrichtige mich, wenn jemand eine geteilte Ausgabe erfasst</translation>
    </message>
    <message>
        <source>Trip updates</source>
        <translation>Reiseänderungen</translation>
    </message>
    <message>
        <source>Notify me when the itinerary changes</source>
        <translation>Benachrichtige mich, wenn sich der Reiseplan ändert</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personen</translation>
    </message>
    <message>
        <source>+ Add person</source>
        <translation>+ Person hinzufügen</translation>
    </message>
    <message>
        <source>Everyone you share spaces, budgets, trips and lists with.</source>
        <translation>Alle, mit denen du Bereiche, Budgets, Reisen und Listen teilst.</translation>
    </message>
    <message>
        <source>%1 (this device)</source>
        <translation>%1 (dieses Gerät)</translation>
    </message>
    <message>
        <source>Remove person</source>
        <translation>Person entfernen</translation>
    </message>
    <message>
        <source>Add person</source>
        <translation>Person hinzufügen</translation>
    </message>
    <message>
        <source>Edit person</source>
        <translation>Person bearbeiten</translation>
    </message>
    <message>
        <source>They can then be added to spaces, budgets, trips and lists.</source>
        <translation>Die Person kann dann zu Bereichen, Budgets, Reisen und Listen hinzugefügt werden.</translation>
    </message>
    <message>
        <source>Changes show everywhere this person appears.</source>
        <translation>Änderungen erscheinen überall, wo diese Person vorkommt.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>COLOUR</source>
        <translation>FARBE</translation>
    </message>
    <message>
        <source>Turn off app lock</source>
        <translation>App-Sperre ausschalten</translation>
    </message>
    <message>
        <source>Set a PIN</source>
        <translation>PIN festlegen</translation>
    </message>
    <message>
        <source>Enter your current PIN</source>
        <translation>Gib deine aktuelle PIN ein</translation>
    </message>
    <message>
        <source>Choose a 4-digit PIN for the lock screen</source>
        <translation>Wähle eine 4-stellige PIN für den Sperrbildschirm</translation>
    </message>
    <message>
        <source>Enter the same PIN again to confirm</source>
        <translation>Gib dieselbe PIN zur Bestätigung noch einmal ein</translation>
    </message>
    <message>
        <source>Wrong PIN — try again</source>
        <translation>Falsche PIN – versuch es noch einmal</translation>
    </message>
    <message>
        <source>PINs didn&apos;t match — start again</source>
        <translation>Die PINs stimmen nicht überein – fang noch mal an</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Datenschutz</translation>
    </message>
    <message>
        <source>Lock screen</source>
        <translation>Sperrbildschirm</translation>
    </message>
    <message>
        <source>PIN required when you return to the app</source>
        <translation>PIN erforderlich, wenn du zur App zurückkehrst</translation>
    </message>
    <message>
        <source>Off — the app stays open on this device</source>
        <translation>Aus – die App bleibt auf diesem Gerät offen</translation>
    </message>
    <message>
        <source>Turn on the lock screen first</source>
        <translation>Schalte zuerst den Sperrbildschirm ein</translation>
    </message>
    <message>
        <source>Not available on this device</source>
        <translation>Auf diesem Gerät nicht verfügbar</translation>
    </message>
    <message>
        <source>Opens at startup; afterwards use the button or PIN</source>
        <translation>Öffnet sich beim Start; danach Schaltfläche oder PIN verwenden</translation>
    </message>
    <message>
        <source>Use %1 instead of typing the PIN</source>
        <translation>%1 statt der PIN-Eingabe verwenden</translation>
    </message>
    <message>
        <source>Lock now</source>
        <translation>Jetzt sperren</translation>
    </message>
    <message>
        <source>Hide your spaces until the PIN is entered</source>
        <translation>Deine Bereiche ausblenden, bis die PIN eingegeben ist</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Sperren</translation>
    </message>
    <message>
        <source>Joining groups</source>
        <translation>Gruppen beitreten</translation>
    </message>
    <message>
        <source>Invitations join you straight away</source>
        <translation>Einladungen fügen dich sofort hinzu</translation>
    </message>
    <message>
        <source>Ask me first; requests appear when I sign in</source>
        <translation>Erst fragen; Anfragen erscheinen bei meiner Anmeldung</translation>
    </message>
    <message>
        <source>Ask me first</source>
        <translation>Erst fragen</translation>
    </message>
    <message>
        <source>Accept automatically</source>
        <translation>Automatisch annehmen</translation>
    </message>
    <message>
        <source>Share anonymous usage statistics</source>
        <translation>Anonyme Nutzungsstatistiken teilen</translation>
    </message>
    <message>
        <source>Coarse counters only (app starts, pages opened) — no account, no content</source>
        <translation>Nur grobe Zähler (App-Starts, geöffnete Seiten) – kein Konto, keine Inhalte</translation>
    </message>
    <message>
        <source>Off — nothing is sent</source>
        <translation>Aus – es wird nichts gesendet</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Version 1.0 · Built with Qt %1</source>
        <translation>Version 1.0 · Erstellt mit Qt %1</translation>
    </message>
    <message>
        <source>Split expenses, plan trips and keep shared to do lists in one place.</source>
        <translation>Ausgaben teilen, Reisen planen und gemeinsame To-do-Listen führen – alles an einem Ort.</translation>
    </message>
    <message>
        <source>Take the tour</source>
        <translation>Rundgang starten</translation>
    </message>
    <message>
        <source>A short walk through the main areas of the app</source>
        <translation>Ein kurzer Rundgang durch die wichtigsten Teile der App</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sicherung</translation>
    </message>
    <message>
        <source>Export spaces, budgets and trips as JSON</source>
        <translation>Bereiche, Budgets und Reisen als JSON exportieren</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Backup saved to %1</source>
        <translation>Sicherung gespeichert unter %1</translation>
    </message>
    <message>
        <source>Couldn’t write the backup file.</source>
        <translation>Die Sicherungsdatei konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archiv</translation>
    </message>
    <message>
        <source>Restore archived spaces, trips, budgets, lists and notes, or delete them for good</source>
        <translation>Archivierte Bereiche, Reisen, Budgets, Listen und Notizen wiederherstellen oder endgültig löschen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Replace your data with a backup file made by Export</source>
        <translation>Deine Daten durch eine Sicherungsdatei aus „Exportieren“ ersetzen</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Reset all data</source>
        <translation>Alle Daten zurücksetzen</translation>
    </message>
    <message>
        <source>Restore the bundled sample spaces and lists</source>
        <translation>Die mitgelieferten Beispielbereiche und -listen wiederherstellen</translation>
    </message>
    <message>
        <source>Delete every space, budget, trip, list and note on this device</source>
        <translation>Alle Bereiche, Budgets, Reisen, Listen und Notizen auf diesem Gerät löschen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Create support bundle</source>
        <translation>Supportpaket erstellen</translation>
    </message>
    <message>
        <source>Logs (secrets removed), crash reports, versions and settings in a folder you can send to support</source>
        <translation>Protokolle (ohne Geheimnisse), Absturzberichte, Versionen und Einstellungen in einem Ordner, den du an den Support senden kannst</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Support bundle saved to %1</source>
        <translation>Supportpaket gespeichert unter %1</translation>
    </message>
    <message>
        <source>Couldn’t create the support bundle.</source>
        <translation>Das Supportpaket konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Rechtliches</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Datenschutzerklärung</translation>
    </message>
    <message>
        <source>What Quillhaven stores and shares</source>
        <translation>Was Quillhaven speichert und teilt</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Terms of use</source>
        <translation>Nutzungsbedingungen</translation>
    </message>
    <message>
        <source>The rules for using the app</source>
        <translation>Die Regeln für die Nutzung der App</translation>
    </message>
    <message>
        <source>Download my data</source>
        <translation>Meine Daten herunterladen</translation>
    </message>
    <message>
        <source>Everything on this device plus your account profile, as JSON</source>
        <translation>Alles auf diesem Gerät plus dein Kontoprofil, als JSON</translation>
    </message>
    <message>
        <source>Everything on this device as JSON</source>
        <translation>Alles auf diesem Gerät als JSON</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Your data was saved to %1</source>
        <translation>Deine Daten wurden unter %1 gespeichert</translation>
    </message>
    <message>
        <source>Couldn’t write the file.</source>
        <translation>Die Datei konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>Konto löschen</translation>
    </message>
    <message>
        <source>Permanently removes your account and its server data</source>
        <translation>Entfernt dein Konto und seine Serverdaten endgültig</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Reset to sample data?</source>
        <translation>Auf Beispieldaten zurücksetzen?</translation>
    </message>
    <message>
        <source>Reset all data?</source>
        <translation>Alle Daten zurücksetzen?</translation>
    </message>
    <message>
        <source>This can’t be undone.</source>
        <translation>Das kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Reset and restart</source>
        <translation>Zurücksetzen und neu starten</translation>
    </message>
    <message>
        <source>Reset failed — your data was not changed.</source>
        <translation>Zurücksetzen fehlgeschlagen – deine Daten wurden nicht geändert.</translation>
    </message>
    <message>
        <source>All spaces, budgets, trips, to do lists, notes and members on this device will be deleted and replaced with the bundled samples. Your preferences and app lock are kept.</source>
        <translation>Alle Bereiche, Budgets, Reisen, To-do-Listen, Notizen und Mitglieder auf diesem Gerät werden gelöscht und durch die mitgelieferten Beispiele ersetzt. Deine Einstellungen und die App-Sperre bleiben erhalten.</translation>
    </message>
    <message>
        <source>All spaces, budgets, trips, to do lists, notes and members on this device will be deleted. Your preferences and app lock are kept.</source>
        <translation>Alle Bereiche, Budgets, Reisen, To-do-Listen, Notizen und Mitglieder auf diesem Gerät werden gelöscht. Deine Einstellungen und die App-Sperre bleiben erhalten.</translation>
    </message>
    <message>
        <source>You stay signed in: items in your account come back with the next sync; changes not yet uploaded are lost.</source>
        <translation>Du bleibst angemeldet: Die Elemente in deinem Konto kommen mit der nächsten Synchronisierung zurück; noch nicht hochgeladene Änderungen gehen verloren.</translation>
    </message>
    <message>
        <source>Tip: export a backup first. Quillhaven restarts to finish the reset.</source>
        <translation>Tipp: Exportiere vorher eine Sicherung. Quillhaven startet neu, um das Zurücksetzen abzuschließen.</translation>
    </message>
    <message numerus="yes">
        <source>%n changes waiting to upload</source>
        <translation>
            <numerusform>%n Änderung wartet auf das Hochladen</numerusform>
            <numerusform>%n Änderungen warten auf das Hochladen</numerusform>
        </translation>
    </message>
    <message>
        <source>Not synced yet</source>
        <translation>Noch nicht synchronisiert</translation>
    </message>
    <message>
        <source>Last synced just now</source>
        <translation>Zuletzt gerade eben synchronisiert</translation>
    </message>
    <message>
        <source>Last synced 1 minute ago</source>
        <translation>Zuletzt vor 1 Minute synchronisiert</translation>
    </message>
    <message numerus="yes">
        <source>Last synced %n minutes ago</source>
        <translation>
            <numerusform>Zuletzt vor %n Minute synchronisiert</numerusform>
            <numerusform>Zuletzt vor %n Minuten synchronisiert</numerusform>
        </translation>
    </message>
    <message>
        <source>Last synced 1 hour ago</source>
        <translation>Zuletzt vor 1 Stunde synchronisiert</translation>
    </message>
    <message numerus="yes">
        <source>Last synced %n hours ago</source>
        <translation>
            <numerusform>Zuletzt vor %n Stunde synchronisiert</numerusform>
            <numerusform>Zuletzt vor %n Stunden synchronisiert</numerusform>
        </translation>
    </message>
    <message>
        <source>Last synced 1 day ago</source>
        <translation>Zuletzt vor 1 Tag synchronisiert</translation>
    </message>
    <message numerus="yes">
        <source>Last synced %n days ago</source>
        <translation>
            <numerusform>Zuletzt vor %n Tag synchronisiert</numerusform>
            <numerusform>Zuletzt vor %n Tagen synchronisiert</numerusform>
        </translation>
    </message>
    <message>
        <source>Sync problem</source>
        <translation>Synchronisierungsproblem</translation>
    </message>
    <message>
        <source>Signed out</source>
        <translation>Abgemeldet</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Offline · 1 change pending</source>
        <translation>Offline · 1 Änderung ausstehend</translation>
    </message>
    <message numerus="yes">
        <source>Offline · %n changes pending</source>
        <translation>
            <numerusform>Offline · %n Änderung ausstehend</numerusform>
            <numerusform>Offline · %n Änderungen ausstehend</numerusform>
        </translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Auf dem neuesten Stand</translation>
    </message>
    <message>
        <source>Scroll settings</source>
        <translation>Einstellungen scrollen</translation>
    </message>
    <message>
        <source>Read the privacy policy</source>
        <translation>Datenschutzerklärung lesen</translation>
    </message>
    <message>
        <source>Read the terms of use</source>
        <translation>Nutzungsbedingungen lesen</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 entfernen</translation>
    </message>
    <message>
        <source>Exporting…</source>
        <translation>Wird exportiert…</translation>
    </message>
    <message>
        <source>Reading…</source>
        <translation>Wird gelesen…</translation>
    </message>
    <message>
        <source>Restoring…</source>
        <translation>Wird wiederhergestellt…</translation>
    </message>
    <message>
        <source>Checking the backup…</source>
        <translation>Sicherung wird geprüft…</translation>
    </message>
    <message>
        <source>Saving a copy of your data…</source>
        <translation>Eine Kopie deiner Daten wird gespeichert…</translation>
    </message>
    <message>
        <source>Replacing your data…</source>
        <translation>Deine Daten werden ersetzt…</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Wird gespeichert…</translation>
    </message>
    <message>
        <source>If you used an account on this device, its items stay in the account and come back when you sign in again; changes not yet uploaded are lost.</source>
        <translation>Wenn du auf diesem Gerät ein Konto benutzt hast, bleiben dessen Elemente im Konto und kommen zurück, wenn du dich wieder anmeldest; noch nicht hochgeladene Änderungen gehen verloren.</translation>
    </message>
</context>
<context>
    <name>SettlePanel</name>
    <message>
        <source>Settle-Up Balances</source>
        <translation>Salden ausgleichen</translation>
    </message>
    <message>
        <source>You are owed</source>
        <translation>Du bekommst</translation>
    </message>
    <message>
        <source>You owe</source>
        <translation>Du schuldest</translation>
    </message>
    <message>
        <source>All settled up</source>
        <translation>Alles ausgeglichen</translation>
    </message>
    <message>
        <source>Approx. %1</source>
        <translation>%1 (ca.)</translation>
    </message>
    <message>
        <source>BALANCES</source>
        <translation>SALDEN</translation>
    </message>
    <message>
        <source>SIMPLIFIED PAYMENTS</source>
        <translation>VEREINFACHTE ZAHLUNGEN</translation>
    </message>
    <message>
        <source>You owe %1</source>
        <translation>Du schuldest %1</translation>
    </message>
    <message>
        <source>%1 owes %2</source>
        <translation>%1 schuldet %2</translation>
    </message>
    <message>
        <source>Everyone is square 🎉</source>
        <translation>Alle sind quitt 🎉</translation>
    </message>
    <message>
        <source>Turn on “Simplify debts” to see the fewest payments that settle every balance.</source>
        <translation>Schalte „Schulden vereinfachen“ ein, um die wenigsten Zahlungen zu sehen, die alle Salden ausgleichen.</translation>
    </message>
    <message>
        <source>Settle Up</source>
        <translation>Ausgleichen</translation>
    </message>
    <message>
        <source>Records the payments above that involve you, so your balance goes back to zero.</source>
        <translation>Erfasst die Zahlungen oben, an denen du beteiligt bist, sodass dein Saldo wieder auf null steht.</translation>
    </message>
    <message>
        <source>Scroll the settlement</source>
        <translation>Ausgleich scrollen</translation>
    </message>
    <message>
        <source>%1 owes you</source>
        <translation>%1 schuldet dir</translation>
    </message>
</context>
<context>
    <name>SharePopup</name>
    <message>
        <source>space</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>trip</source>
        <translation>Reise</translation>
    </message>
    <message>
        <source>to do list</source>
        <translation>To-do-Liste</translation>
    </message>
    <message>
        <source>budget</source>
        <translation>Budget</translation>
    </message>
    <message>
        <source>note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>item</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>Type the email of the person you want to add.</source>
        <translation>Gib die E-Mail-Adresse der Person ein, die du hinzufügen möchtest.</translation>
    </message>
    <message>
        <source>Couldn&apos;t add %1.</source>
        <translation>%1 konnte nicht hinzugefügt werden.</translation>
    </message>
    <message>
        <source>Added %1 to your people on this device. They can be picked for splits now; invite them once they have an account.</source>
        <translation>%1 wurde zu deinen Personen auf diesem Gerät hinzugefügt. Die Person kann jetzt für Aufteilungen ausgewählt werden; lade sie ein, sobald sie ein Konto hat.</translation>
    </message>
    <message>
        <source>Remove %1?</source>
        <translation>%1 entfernen?</translation>
    </message>
    <message>
        <source>They stop receiving changes to this %1. What they already have stays on their devices.</source>
        <translation>Die Person erhält keine Änderungen mehr an diesem Element (%1). Was sie bereits hat, bleibt auf ihren Geräten.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Leave this %1?</source>
        <translation>%1 verlassen?</translation>
    </message>
    <message>
        <source>You stop receiving changes from the others. Your copy stays on this device.</source>
        <translation>Du erhältst keine Änderungen mehr von den anderen. Deine Kopie bleibt auf diesem Gerät.</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Verlassen</translation>
    </message>
    <message>
        <source>Share “%1”</source>
        <translation>„%1“ teilen</translation>
    </message>
    <message>
        <source>Shared %1 · end-to-end encrypted</source>
        <translation>%1 · geteilt · Ende-zu-Ende-verschlüsselt</translation>
    </message>
    <message>
        <source>Only you can see this %1</source>
        <translation>%1 · nur für dich sichtbar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Sign in to share. Guest mode keeps everything on this device.</source>
        <translation>Melde dich an, um zu teilen. Im Gastmodus bleibt alles auf diesem Gerät.</translation>
    </message>
    <message>
        <source>ADD BY EMAIL</source>
        <translation>PER E-MAIL HINZUFÜGEN</translation>
    </message>
    <message>
        <source>name@example.com</source>
        <translation>name@example.com</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Einladen</translation>
    </message>
    <message>
        <source>Add person</source>
        <translation>Person hinzufügen</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Looking for a Quillhaven account…</source>
        <translation>Suche nach einem Quillhaven-Konto…</translation>
    </message>
    <message>
        <source>No Quillhaven account uses %1. Add them as a person on this device?</source>
        <translation>Kein Quillhaven-Konto verwendet %1. Als Person auf diesem Gerät hinzufügen?</translation>
    </message>
    <message>
        <source>The trips, to do lists, budgets and notes shown in this space are shared with it.</source>
        <translation>Die Reisen, To-do-Listen, Budgets und Notizen in diesem Bereich werden mit ihm geteilt.</translation>
    </message>
    <message>
        <source>PEOPLE</source>
        <translation>PERSONEN</translation>
    </message>
    <message>
        <source>%1 (you)</source>
        <translation>%1 (du)</translation>
    </message>
    <message>
        <source>%1 · owner</source>
        <translation>%1 · Eigentümer</translation>
    </message>
    <message>
        <source>Remove from this %1</source>
        <translation>Person entfernen (%1)</translation>
    </message>
    <message>
        <source>%1 · declined</source>
        <translation>%1 · abgelehnt</translation>
    </message>
    <message>
        <source>%1 · waiting to accept</source>
        <translation>%1 · Annahme ausstehend</translation>
    </message>
    <message>
        <source>Cancel invite</source>
        <translation>Einladung zurückziehen</translation>
    </message>
    <message>
        <source>SAFETY CODE</source>
        <translation>SICHERHEITSCODE</translation>
    </message>
    <message>
        <source>Compare it with the people you share with: the same code means nobody in between can read your data.</source>
        <translation>Vergleiche ihn mit den Personen, mit denen du teilst: Derselbe Code bedeutet, dass niemand dazwischen deine Daten lesen kann.</translation>
    </message>
    <message>
        <source>Stop sharing (leave)</source>
        <translation>Teilen beenden (verlassen)</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>You</source>
        <translation>Du</translation>
    </message>
    <message>
        <source>Synced just now</source>
        <translation>Gerade eben synchronisiert</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Spaces</source>
        <translation>Bereiche</translation>
    </message>
    <message>
        <source>To Do Lists</source>
        <translation>To-do-Listen</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Trip Planner</source>
        <translation>Reiseplaner</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>Budget</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Collapse sidebar</source>
        <translation>Seitenleiste einklappen</translation>
    </message>
    <message>
        <source>Expand sidebar</source>
        <translation>Seitenleiste ausklappen</translation>
    </message>
    <message>
        <source>NAVIGATION</source>
        <translation>NAVIGATION</translation>
    </message>
    <message>
        <source>SHARED SPACES</source>
        <translation>GETEILTE BEREICHE</translation>
    </message>
    <message>
        <source>Switch to light mode</source>
        <translation>Zum hellen Modus wechseln</translation>
    </message>
    <message>
        <source>Switch to dark mode</source>
        <translation>Zum Dunkelmodus wechseln</translation>
    </message>
    <message>
        <source>Dark mode</source>
        <translation>Dunkelmodus</translation>
    </message>
</context>
<context>
    <name>SpaceDetail</name>
    <message>
        <source>%1 checklist</source>
        <translation>%1 – Checkliste</translation>
    </message>
    <message>
        <source>This space is still empty</source>
        <translation>Dieser Bereich ist noch leer</translation>
    </message>
    <message>
        <source>Add a note, a checklist, an itinerary or an expense ledger to get started.</source>
        <translation>Füge eine Notiz, eine Checkliste, einen Reiseplan oder ein Ausgabenbuch hinzu, um loszulegen.</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Checklist</source>
        <translation>Checkliste</translation>
    </message>
    <message>
        <source>Itinerary</source>
        <translation>Reiseplan</translation>
    </message>
    <message>
        <source>Ledger</source>
        <translation>Ausgabenbuch</translation>
    </message>
    <message>
        <source>Link an existing list, trip, budget or note</source>
        <translation>Eine vorhandene Liste, Reise, Notiz oder ein Budget verknüpfen</translation>
    </message>
    <message>
        <source>Expense ledger</source>
        <translation>Ausgabenbuch</translation>
    </message>
    <message>
        <source>Link to-do list…</source>
        <translation>To-do-Liste verknüpfen…</translation>
    </message>
    <message>
        <source>Link trip…</source>
        <translation>Reise verknüpfen…</translation>
    </message>
    <message>
        <source>Link budget…</source>
        <translation>Budget verknüpfen…</translation>
    </message>
    <message>
        <source>Link note…</source>
        <translation>Notiz verknüpfen…</translation>
    </message>
    <message>
        <source>Add expense…</source>
        <translation>Ausgabe hinzufügen…</translation>
    </message>
    <message>
        <source>Share this space</source>
        <translation>Diesen Bereich teilen</translation>
    </message>
    <message>
        <source>+ Block</source>
        <translation>+ Block</translation>
    </message>
    <message>
        <source>+ Add block</source>
        <translation>+ Block hinzufügen</translation>
    </message>
    <message>
        <source>MEMBERS</source>
        <translation>MITGLIEDER</translation>
    </message>
    <message>
        <source>No members added yet</source>
        <translation>Noch keine Mitglieder hinzugefügt</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>Mitglieder</translation>
    </message>
    <message>
        <source>Add members</source>
        <translation>Mitglieder hinzufügen</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Blöcke</translation>
    </message>
    <message>
        <source>nothing added yet</source>
        <translation>noch nichts hinzugefügt</translation>
    </message>
    <message>
        <source>Open tasks</source>
        <translation>Offene Aufgaben</translation>
    </message>
    <message>
        <source>no checklist yet</source>
        <translation>noch keine Checkliste</translation>
    </message>
    <message>
        <source>Group spend</source>
        <translation>Gruppenausgaben</translation>
    </message>
    <message>
        <source>no ledger yet</source>
        <translation>noch kein Ausgabenbuch</translation>
    </message>
    <message>
        <source>Press and hold to reorder</source>
        <translation>Gedrückt halten zum Neuanordnen</translation>
    </message>
    <message>
        <source>Edit space</source>
        <translation>Bereich bearbeiten</translation>
    </message>
    <message>
        <source>Manage members</source>
        <translation>Mitglieder verwalten</translation>
    </message>
    <message>
        <source>Archive space</source>
        <translation>Bereich archivieren</translation>
    </message>
    <message numerus="yes">
        <source>%n completed</source>
        <translation>
            <numerusform>%n erledigt</numerusform>
            <numerusform>%n erledigt</numerusform>
        </translation>
    </message>
    <message>
        <source>1 expense</source>
        <translation>1 Ausgabe</translation>
    </message>
    <message numerus="yes">
        <source>%n expenses</source>
        <translation>
            <numerusform>%n Ausgabe</numerusform>
            <numerusform>%n Ausgaben</numerusform>
        </translation>
    </message>
    <message>
        <source>Scroll the space</source>
        <translation>Bereich scrollen</translation>
    </message>
    <message>
        <source>Drag or press Alt+↑/↓ to reorder</source>
        <translation>Ziehen oder Alt+↑/↓ drücken zum Neuanordnen</translation>
    </message>
</context>
<context>
    <name>SpaceLinkPopup</name>
    <message>
        <source>Spaces</source>
        <translation>Bereiche</translation>
    </message>
    <message>
        <source>Show “%1” as a block in a space.</source>
        <translation>„%1“ als Block in einem Bereich anzeigen.</translation>
    </message>
    <message>
        <source>“%1” is in 1 space. Unlinking only removes the block.</source>
        <translation>„%1“ ist in 1 Bereich. Das Lösen der Verknüpfung entfernt nur den Block.</translation>
    </message>
    <message numerus="yes">
        <source>“%1” is in %n spaces. Unlinking only removes the block.</source>
        <translation>
            <numerusform>„%1“ ist in %n Bereich. Das Lösen der Verknüpfung entfernt nur den Block.</numerusform>
            <numerusform>„%1“ ist in %n Bereichen. Das Lösen der Verknüpfung entfernt nur den Block.</numerusform>
        </translation>
    </message>
    <message>
        <source>There are no spaces yet. Create one on the Spaces page.</source>
        <translation>Es gibt noch keine Bereiche. Erstelle einen auf der Seite „Bereiche“.</translation>
    </message>
    <message>
        <source>Unlink</source>
        <translation>Verknüpfung lösen</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ Hinzufügen</translation>
    </message>
    <message>
        <source>Unlink from %1</source>
        <translation>Verknüpfung mit %1 lösen</translation>
    </message>
    <message>
        <source>Add to %1</source>
        <translation>Zu %1 hinzufügen</translation>
    </message>
    <message>
        <source>Couldn&apos;t undo — the item changed</source>
        <translation>Rückgängig nicht möglich – das Element wurde geändert</translation>
    </message>
    <message>
        <source>“%1” unlinked</source>
        <translation>Verknüpfung mit „%1“ gelöst</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
</context>
<context>
    <name>SpaceOverviewCard</name>
    <message>
        <source>1 open task</source>
        <translation>1 offene Aufgabe</translation>
    </message>
    <message numerus="yes">
        <source>%n open tasks</source>
        <translation>
            <numerusform>%n offene Aufgabe</numerusform>
            <numerusform>%n offene Aufgaben</numerusform>
        </translation>
    </message>
    <message>
        <source>1 block</source>
        <translation>1 Block</translation>
    </message>
    <message numerus="yes">
        <source>%n blocks</source>
        <translation>
            <numerusform>%n Block</numerusform>
            <numerusform>%n Blöcke</numerusform>
        </translation>
    </message>
    <message>
        <source>No blocks yet</source>
        <translation>Noch keine Blöcke</translation>
    </message>
    <message>
        <source>No spend</source>
        <translation>Keine Ausgaben</translation>
    </message>
    <message>
        <source>No members</source>
        <translation>Keine Mitglieder</translation>
    </message>
    <message>
        <source>Edit space</source>
        <translation>Bereich bearbeiten</translation>
    </message>
    <message>
        <source>Manage members</source>
        <translation>Mitglieder verwalten</translation>
    </message>
    <message>
        <source>Share with people…</source>
        <translation>Mit Personen teilen…</translation>
    </message>
    <message>
        <source>Archive space</source>
        <translation>Bereich archivieren</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>SpacesManager</name>
    <message>
        <source>Untitled space</source>
        <translation>Bereich ohne Titel</translation>
    </message>
    <message>
        <source>Japan Trip 2026</source>
        <translation>Japanreise 2026</translation>
    </message>
    <message>
        <source>Tokyo, Kyoto &amp; late-autumn leaves</source>
        <translation>Tokio, Kyoto &amp; Spätherbstlaub</translation>
    </message>
    <message>
        <source>Trip overview</source>
        <translation>Reiseüberblick</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Goals:&lt;/b&gt; temples in Kyoto, a night in Shinjuku, one proper onsen and as much ramen as we can manage.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Out on Nov 12, back on Nov 24&lt;/li&gt;&lt;li&gt;Budget: about €1,500 per person&lt;/li&gt;&lt;li&gt;Autumn leaves peak in Kyoto in the last week of November&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Keep receipts for anything shared. &lt;i&gt;Add it to the expenses the same day.&lt;/i&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Ziele:&lt;/b&gt; Tempel in Kyoto, eine Nacht in Shinjuku, ein richtiges Onsen und so viel Ramen, wie wir schaffen.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Hinflug am 12. Nov., Rückflug am 24. Nov.&lt;/li&gt;&lt;li&gt;Budget: etwa 1.500 € pro Person&lt;/li&gt;&lt;li&gt;Das Herbstlaub in Kyoto ist in der letzten Novemberwoche am schönsten&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Belege für alles Geteilte aufheben. &lt;i&gt;Am selben Tag bei den Ausgaben eintragen.&lt;/i&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Before we go</source>
        <translation>Vor der Abreise</translation>
    </message>
    <message>
        <source>Itinerary</source>
        <translation>Reiseplan</translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation>Ausgaben</translation>
    </message>
    <message>
        <source>Ideas to squeeze in</source>
        <translation>Ideen, falls Zeit bleibt</translation>
    </message>
    <message>
        <source>&lt;ul&gt;&lt;li&gt;Day trip to Nara for the deer park&lt;/li&gt;&lt;li&gt;Dinner at an izakaya in Golden Gai&lt;/li&gt;&lt;li&gt;Shopping for ceramics in Kappabashi&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;ul&gt;&lt;li&gt;Tagesausflug nach Nara zum Hirschpark&lt;/li&gt;&lt;li&gt;Abendessen in einer Izakaya in Golden Gai&lt;/li&gt;&lt;li&gt;Keramik shoppen in Kappabashi&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Book JR pass</source>
        <translation>JR Pass buchen</translation>
    </message>
    <message>
        <source>Pack layered clothing</source>
        <translation>Kleidung im Zwiebellook einpacken</translation>
    </message>
    <message>
        <source>Reserve teamLab slot</source>
        <translation>Zeitfenster bei teamLab reservieren</translation>
    </message>
    <message>
        <source>Confirm hotel check-in time</source>
        <translation>Check-in-Zeit im Hotel bestätigen</translation>
    </message>
    <message>
        <source>Download Suica to phone</source>
        <translation>Suica aufs Handy laden</translation>
    </message>
    <message>
        <source>Print travel insurance</source>
        <translation>Reiseversicherung ausdrucken</translation>
    </message>
    <message>
        <source>Flights Milan → Tokyo</source>
        <translation>Flüge Mailand → Tokio</translation>
    </message>
    <message>
        <source>Hotel Gracery Shinjuku</source>
        <translation>Hotel Gracery Shinjuku</translation>
    </message>
    <message>
        <source>teamLab Planets tickets</source>
        <translation>Tickets für teamLab Planets</translation>
    </message>
    <message>
        <source>Shinkansen Tokyo → Kyoto</source>
        <translation>Shinkansen Tokio → Kyoto</translation>
    </message>
    <message>
        <source>Suica cards</source>
        <translation>Suica-Karten</translation>
    </message>
    <message>
        <source>Ichiran Ramen</source>
        <translation>Ichiran Ramen</translation>
    </message>
    <message>
        <source>Sushi Zanmai dinner</source>
        <translation>Abendessen bei Sushi Zanmai</translation>
    </message>
    <message>
        <source>Konbini snacks</source>
        <translation>Konbini-Snacks</translation>
    </message>
    <message>
        <source>Apartment 4B</source>
        <translation>Wohnung 4B</translation>
    </message>
    <message>
        <source>Rent, bills and the fridge that never stays full</source>
        <translation>Miete, Rechnungen und der Kühlschrank, der nie voll bleibt</translation>
    </message>
    <message>
        <source>House to-dos</source>
        <translation>Haushalts-To-dos</translation>
    </message>
    <message>
        <source>Shared bills</source>
        <translation>Gemeinsame Rechnungen</translation>
    </message>
    <message>
        <source>House rules</source>
        <translation>Hausregeln</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Bins&lt;/b&gt; go out on Tuesday night; quiet hours after 22:00.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Landlord: Marta, +39 02 5550 1234&lt;/li&gt;&lt;li&gt;Spare key: with Luca next door&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Müll&lt;/b&gt; kommt dienstagabends raus; Nachtruhe ab 22:00 Uhr.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Vermieterin: Marta, +39 02 5550 1234&lt;/li&gt;&lt;li&gt;Ersatzschlüssel: bei Luca nebenan&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Pay November rent</source>
        <translation>Miete für November zahlen</translation>
    </message>
    <message>
        <source>Call plumber about kitchen sink</source>
        <translation>Klempner wegen der Küchenspüle anrufen</translation>
    </message>
    <message>
        <source>Restock cleaning supplies</source>
        <translation>Putzmittel auffüllen</translation>
    </message>
    <message>
        <source>Take out recycling</source>
        <translation>Wertstoffe rausbringen</translation>
    </message>
    <message>
        <source>Renew internet contract</source>
        <translation>Internetvertrag verlängern</translation>
    </message>
    <message>
        <source>November rent</source>
        <translation>Miete November</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>Electricity bill</source>
        <translation>Stromrechnung</translation>
    </message>
    <message>
        <source>Groceries run</source>
        <translation>Lebensmitteleinkauf</translation>
    </message>
    <message>
        <source>Book Club</source>
        <translation>Buchclub</translation>
    </message>
    <message>
        <source>Monthly reads, snacks and a room with decent light</source>
        <translation>Monatliche Lektüre, Snacks und ein Raum mit ordentlichem Licht</translation>
    </message>
    <message>
        <source>Reading list</source>
        <translation>Leseliste</translation>
    </message>
    <message>
        <source>&lt;p&gt;This month: &lt;b&gt;The Remains of the Day&lt;/b&gt;&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;i&gt;Piranesi&lt;/i&gt;&lt;/li&gt;&lt;li&gt;&lt;i&gt;Klara and the Sun&lt;/i&gt;&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Next meetup on Thursday at 19:30; bring a question for the group.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Diesen Monat: &lt;b&gt;Was vom Tage übrig blieb&lt;/b&gt;&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;i&gt;Piranesi&lt;/i&gt;&lt;/li&gt;&lt;li&gt;&lt;i&gt;Klara und die Sonne&lt;/i&gt;&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Nächstes Treffen am Donnerstag um 19:30 Uhr; bring eine Frage für die Gruppe mit.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Meetup prep</source>
        <translation>Vorbereitung fürs Treffen</translation>
    </message>
    <message>
        <source>Book fund</source>
        <translation>Bücherkasse</translation>
    </message>
    <message>
        <source>Pick December book</source>
        <translation>Buch für Dezember auswählen</translation>
    </message>
    <message>
        <source>Book the room for Thursday</source>
        <translation>Raum für Donnerstag buchen</translation>
    </message>
    <message>
        <source>Send invites</source>
        <translation>Einladungen verschicken</translation>
    </message>
    <message>
        <source>Order snacks</source>
        <translation>Snacks bestellen</translation>
    </message>
    <message>
        <source>Room hire</source>
        <translation>Raummiete</translation>
    </message>
    <message>
        <source>Book club snacks</source>
        <translation>Snacks für den Buchclub</translation>
    </message>
    <message>
        <source>New kettle</source>
        <translation>Neuer Wasserkocher</translation>
    </message>
</context>
<context>
    <name>SpacesPage</name>
    <message>
        <source>Couldn&apos;t undo — the item changed</source>
        <translation>Rückgängig nicht möglich – das Element wurde geändert</translation>
    </message>
    <message>
        <source>“%1” archived</source>
        <translation>„%1“ archiviert</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>+ Space</source>
        <translation>+ Bereich</translation>
    </message>
    <message>
        <source>+ New space</source>
        <translation>+ Neuer Bereich</translation>
    </message>
    <message>
        <source>Recently updated</source>
        <translation>Zuletzt aktualisiert</translation>
    </message>
    <message>
        <source>Name (A–Z)</source>
        <translation>Name (A–Z)</translation>
    </message>
    <message>
        <source>Most blocks</source>
        <translation>Meiste Blöcke</translation>
    </message>
    <message>
        <source>Most members</source>
        <translation>Meiste Mitglieder</translation>
    </message>
    <message>
        <source>Search spaces…</source>
        <translation>Bereiche suchen…</translation>
    </message>
    <message>
        <source>No spaces yet</source>
        <translation>Noch keine Bereiche</translation>
    </message>
    <message>
        <source>A space keeps a trip, a flat or a club in one shared feed: notes, to-dos, itinerary and expenses together.</source>
        <translation>Ein Bereich bündelt eine Reise, eine WG oder einen Verein in einem gemeinsamen Feed: Notizen, To-dos, Reiseplan und Ausgaben an einem Ort.</translation>
    </message>
    <message>
        <source>New space</source>
        <translation>Neuer Bereich</translation>
    </message>
    <message>
        <source>Name it, pick an icon and invite people.</source>
        <translation>Gib ihm einen Namen, wähle ein Symbol und lade Personen ein.</translation>
    </message>
    <message>
        <source>Create space</source>
        <translation>Bereich erstellen</translation>
    </message>
    <message>
        <source>Space name</source>
        <translation>Name des Bereichs</translation>
    </message>
    <message>
        <source>Short description (optional)</source>
        <translation>Kurzbeschreibung (optional)</translation>
    </message>
    <message>
        <source>ICON</source>
        <translation>SYMBOL</translation>
    </message>
    <message>
        <source>CURRENCY</source>
        <translation>WÄHRUNG</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Währung</translation>
    </message>
    <message>
        <source>MEMBERS</source>
        <translation>MITGLIEDER</translation>
    </message>
    <message>
        <source>Edit space</source>
        <translation>Bereich bearbeiten</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Änderungen speichern</translation>
    </message>
    <message>
        <source>Space members</source>
        <translation>Bereichsmitglieder</translation>
    </message>
    <message>
        <source>Search and add people to this space.</source>
        <translation>Suche Personen und füge sie diesem Bereich hinzu.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>Style</name>
    <message>
        <source>Flight</source>
        <translation>Flug</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Unterkunft</translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Essen</translation>
    </message>
    <message>
        <source>Transport</source>
        <translation>Transport</translation>
    </message>
    <message>
        <source>Activities</source>
        <translation>Aktivitäten</translation>
    </message>
    <message>
        <source>Shopping</source>
        <translation>Einkaufen</translation>
    </message>
    <message>
        <source>Bills</source>
        <translation>Rechnungen</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstiges</translation>
    </message>
</context>
<context>
    <name>SyncConflictsPopup</name>
    <message>
        <source>Space</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>Trip</source>
        <translation>Reise</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>Budget</translation>
    </message>
    <message>
        <source>To do list</source>
        <translation>To-do-Liste</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Kept the version on this device</source>
        <translation>Version dieses Geräts behalten</translation>
    </message>
    <message>
        <source>Took the version from the cloud</source>
        <translation>Version aus der Cloud übernommen</translation>
    </message>
    <message>
        <source>Sync conflicts</source>
        <translation>Konflikte beim Synchronisieren</translation>
    </message>
    <message>
        <source>1 item was changed on two devices</source>
        <translation>1 Element wurde auf zwei Geräten geändert</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>No conflicts. When two devices change the same item, the newest change wins and is listed here.</source>
        <translation>Keine Konflikte. Wenn zwei Geräte dasselbe Element ändern, gilt die neueste Änderung und wird hier aufgeführt.</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Ohne Titel</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message numerus="yes">
        <source>%n items were changed on two devices</source>
        <translation>
            <numerusform>%n Element wurde auf zwei Geräten geändert</numerusform>
            <numerusform>%n Elemente wurden auf zwei Geräten geändert</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SyncManager</name>
    <message>
        <source>Not signed in</source>
        <translation>Nicht angemeldet</translation>
    </message>
    <message>
        <source>You&apos;re offline. Changes will sync when you&apos;re back online.</source>
        <translation>Du bist offline. Änderungen werden synchronisiert, sobald du wieder online bist.</translation>
    </message>
    <message>
        <source>Can&apos;t reach the Quillhaven server. Check your connection and try again.</source>
        <translation>Der Quillhaven-Server ist nicht erreichbar. Prüfe deine Verbindung und versuch es noch einmal.</translation>
    </message>
    <message>
        <source>Your session has expired. Sign in again.</source>
        <translation>Deine Sitzung ist abgelaufen. Melde dich erneut an.</translation>
    </message>
    <message>
        <source>Not allowed (forbidden). You may no longer have access to this item.</source>
        <translation>Nicht erlaubt (verboten). Möglicherweise hast du keinen Zugriff mehr auf dieses Element.</translation>
    </message>
    <message>
        <source>Too many requests. Try again in a moment.</source>
        <translation>Zu viele Anfragen. Versuch es gleich noch einmal.</translation>
    </message>
    <message>
        <source>The server had a problem (error %1). Try again later.</source>
        <translation>Der Server hatte ein Problem (Fehler %1). Versuch es später noch einmal.</translation>
    </message>
    <message>
        <source>The request failed (error %1).</source>
        <translation>Die Anfrage ist fehlgeschlagen (Fehler %1).</translation>
    </message>
    <message>
        <source>Couldn&apos;t save this device&apos;s sync key. Check the system&apos;s credential store.</source>
        <translation>Der Synchronisierungsschlüssel dieses Geräts konnte nicht gespeichert werden. Prüfe den Anmeldedatenspeicher des Systems.</translation>
    </message>
    <message>
        <source>The server didn&apos;t create the group</source>
        <translation>Der Server hat die Gruppe nicht erstellt</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the group&apos;s key on this device. Check the system&apos;s credential store.</source>
        <translation>Der Schlüssel der Gruppe konnte auf diesem Gerät nicht gespeichert werden. Prüfe den Anmeldedatenspeicher des Systems.</translation>
    </message>
    <message>
        <source>This device is still waiting for a key from another device.</source>
        <translation>Dieses Gerät wartet noch auf einen Schlüssel von einem anderen Gerät.</translation>
    </message>
    <message>
        <source>Some shared changes couldn&apos;t be decrypted.</source>
        <translation>Einige geteilte Änderungen konnten nicht entschlüsselt werden.</translation>
    </message>
    <message>
        <source>space</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>trip</source>
        <translation>Reise</translation>
    </message>
    <message>
        <source>to do list</source>
        <translation>To-do-Liste</translation>
    </message>
    <message>
        <source>budget</source>
        <translation>Budget</translation>
    </message>
    <message>
        <source>note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>item</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>Sign in to share.</source>
        <translation>Melde dich an, um zu teilen.</translation>
    </message>
    <message>
        <source>This item can&apos;t be changed from here.</source>
        <translation>Dieses Element kann hier nicht geändert werden.</translation>
    </message>
    <message>
        <source>%1 joined right away — their account accepts invitations automatically.</source>
        <translation>%1 ist sofort beigetreten – das Konto nimmt Einladungen automatisch an.</translation>
    </message>
    <message>
        <source>Invited %1. They&apos;ll see it once they accept.</source>
        <translation>%1 wurde eingeladen und sieht es nach dem Annehmen.</translation>
    </message>
    <message>
        <source>No Quillhaven account uses %1.</source>
        <translation>Kein Quillhaven-Konto verwendet %1.</translation>
    </message>
    <message>
        <source>Sign in to look up accounts.</source>
        <translation>Melde dich an, um nach Konten zu suchen.</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>Wird synchronisiert…</translation>
    </message>
    <message>
        <source>Offline · 1 change pending</source>
        <translation>Offline · 1 Änderung ausstehend</translation>
    </message>
    <message>
        <source>Not synced yet</source>
        <translation>Noch nicht synchronisiert</translation>
    </message>
    <message>
        <source>Synced just now</source>
        <translation>Gerade eben synchronisiert</translation>
    </message>
    <message>
        <source>Synced %1 min ago</source>
        <translation>Vor %1 min synchronisiert</translation>
    </message>
    <message>
        <source>Synced %1</source>
        <translation>Synchronisiert: %1</translation>
    </message>
    <message numerus="yes">
        <source>Offline · %n changes pending</source>
        <translation>
            <numerusform>Offline · %n Änderung ausstehend</numerusform>
            <numerusform>Offline · %n Änderungen ausstehend</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TaskEditorPopup</name>
    <message>
        <source>Edit task</source>
        <translation>Aufgabe bearbeiten</translation>
    </message>
    <message>
        <source>Change the title, due date or assignee.</source>
        <translation>Ändere den Titel, das Fälligkeitsdatum oder wer zuständig ist.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Task title</source>
        <translation>Titel der Aufgabe</translation>
    </message>
    <message>
        <source>Due date (optional)</source>
        <translation>Fälligkeitsdatum (optional)</translation>
    </message>
    <message>
        <source>ASSIGNED TO</source>
        <translation>ZUSTÄNDIG</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>TaskRow</name>
    <message>
        <source>Overdue · %1</source>
        <translation>Überfällig · %1</translation>
    </message>
    <message>
        <source>Due %1</source>
        <translation>Fällig · %1</translation>
    </message>
    <message>
        <source>Edit task</source>
        <translation>Aufgabe bearbeiten</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>Aufgabe löschen</translation>
    </message>
</context>
<context>
    <name>ThemeToggle</name>
    <message>
        <source>Switch to the light theme</source>
        <translation>Zum hellen Design wechseln</translation>
    </message>
    <message>
        <source>Switch to the dark theme</source>
        <translation>Zum dunklen Design wechseln</translation>
    </message>
</context>
<context>
    <name>TodoListCard</name>
    <message>
        <source>1 due soon</source>
        <translation>1 bald fällig</translation>
    </message>
    <message>
        <source>%1/%2</source>
        <translation>%1/%2</translation>
    </message>
    <message>
        <source>All done</source>
        <translation>Alles erledigt</translation>
    </message>
    <message>
        <source>%1/%2 done</source>
        <translation>%1/%2 erledigt</translation>
    </message>
    <message>
        <source>1 member</source>
        <translation>1 Mitglied</translation>
    </message>
    <message>
        <source>1 task</source>
        <translation>1 Aufgabe</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Share with people…</source>
        <translation>Mit Personen teilen…</translation>
    </message>
    <message>
        <source>Archive list</source>
        <translation>Liste archivieren</translation>
    </message>
    <message numerus="yes">
        <source>%n due soon</source>
        <translation>
            <numerusform>%n bald fällig</numerusform>
            <numerusform>%n bald fällig</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n members</source>
        <translation>
            <numerusform>%n Mitglied</numerusform>
            <numerusform>%n Mitglieder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tasks</source>
        <translation>
            <numerusform>%n Aufgabe</numerusform>
            <numerusform>%n Aufgaben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n open</source>
        <translation>
            <numerusform>%n offen</numerusform>
            <numerusform>%n offen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TodoListDetail</name>
    <message>
        <source>Untitled list</source>
        <translation>Liste ohne Titel</translation>
    </message>
    <message>
        <source>Couldn&apos;t undo — the item changed</source>
        <translation>Rückgängig nicht möglich – das Element wurde geändert</translation>
    </message>
    <message>
        <source>“%1” deleted</source>
        <translation>„%1“ gelöscht</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>1 completed task cleared</source>
        <translation>1 erledigte Aufgabe entfernt</translation>
    </message>
    <message>
        <source>MEMBERS</source>
        <translation>MITGLIEDER</translation>
    </message>
    <message>
        <source>No members added yet</source>
        <translation>Noch keine Mitglieder hinzugefügt</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>Mitglieder</translation>
    </message>
    <message>
        <source>Add members</source>
        <translation>Mitglieder hinzufügen</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>tasks</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Erledigt</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>no tasks yet</source>
        <translation>noch keine Aufgaben</translation>
    </message>
    <message>
        <source>Due soon</source>
        <translation>Bald fällig</translation>
    </message>
    <message>
        <source>overdue or within 7 days</source>
        <translation>überfällig oder in den nächsten 7 Tagen</translation>
    </message>
    <message numerus="yes">
        <source>%n completed tasks cleared</source>
        <translation>
            <numerusform>%n erledigte Aufgabe entfernt</numerusform>
            <numerusform>%n erledigte Aufgaben entfernt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TodoListDetailHeader</name>
    <message>
        <source>%1 of %2 completed</source>
        <translation>%1 von %2 erledigt</translation>
    </message>
    <message>
        <source>In 1 space · add or unlink</source>
        <translation>In 1 Bereich · hinzufügen oder lösen</translation>
    </message>
    <message>
        <source>Add to a space</source>
        <translation>Zu einem Bereich hinzufügen</translation>
    </message>
    <message>
        <source>Share this list</source>
        <translation>Diese Liste teilen</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ Hinzufügen</translation>
    </message>
    <message>
        <source>+ Add task</source>
        <translation>+ Aufgabe hinzufügen</translation>
    </message>
    <message numerus="yes">
        <source>In %n spaces · add or unlink</source>
        <translation>
            <numerusform>In %n Bereich · hinzufügen oder lösen</numerusform>
            <numerusform>In %n Bereichen · hinzufügen oder lösen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TodoListDetailTasks</name>
    <message>
        <source>Tasks</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <source>1 open</source>
        <translation>1 offen</translation>
    </message>
    <message>
        <source>No tasks yet</source>
        <translation>Noch keine Aufgaben</translation>
    </message>
    <message>
        <source>Add the first task to get this list going.</source>
        <translation>Füge die erste Aufgabe hinzu, um mit dieser Liste loszulegen.</translation>
    </message>
    <message>
        <source>+ Add task</source>
        <translation>+ Aufgabe hinzufügen</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Erledigt</translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation>Ausgeklappt</translation>
    </message>
    <message>
        <source>Collapsed</source>
        <translation>Eingeklappt</translation>
    </message>
    <message>
        <source>Completed (%1)</source>
        <translation>Erledigt (%1)</translation>
    </message>
    <message>
        <source>Clear completed</source>
        <translation>Erledigte entfernen</translation>
    </message>
    <message numerus="yes">
        <source>%n open</source>
        <translation>
            <numerusform>%n offen</numerusform>
            <numerusform>%n offen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TodoListsPage</name>
    <message>
        <source>+ List</source>
        <translation>+ Liste</translation>
    </message>
    <message>
        <source>+ New list</source>
        <translation>+ Neue Liste</translation>
    </message>
    <message>
        <source>Recently updated</source>
        <translation>Zuletzt aktualisiert</translation>
    </message>
    <message>
        <source>Name (A–Z)</source>
        <translation>Name (A–Z)</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Due soon</source>
        <translation>Bald fällig</translation>
    </message>
    <message>
        <source>Search lists…</source>
        <translation>Listen suchen…</translation>
    </message>
    <message>
        <source>No lists yet</source>
        <translation>Noch keine Listen</translation>
    </message>
    <message>
        <source>Create a list for a trip, your home, or anything else you share.</source>
        <translation>Erstelle eine Liste für eine Reise, deinen Haushalt oder alles andere, was du teilst.</translation>
    </message>
</context>
<context>
    <name>TodoListsPagePopups</name>
    <message>
        <source>“%1” archived</source>
        <translation>„%1“ archiviert</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>New to do list</source>
        <translation>Neue To-do-Liste</translation>
    </message>
    <message>
        <source>Name it and choose who shares it.</source>
        <translation>Gib ihr einen Namen und wähle, wer sie mit dir teilt.</translation>
    </message>
    <message>
        <source>Create list</source>
        <translation>Liste erstellen</translation>
    </message>
    <message>
        <source>List name (optional)</source>
        <translation>Name der Liste (optional)</translation>
    </message>
    <message>
        <source>MEMBERS</source>
        <translation>MITGLIEDER</translation>
    </message>
    <message>
        <source>Add task</source>
        <translation>Aufgabe hinzufügen</translation>
    </message>
    <message>
        <source>Set a due date or who it is for.</source>
        <translation>Lege ein Fälligkeitsdatum fest oder für wen sie ist.</translation>
    </message>
    <message>
        <source>What needs to be done?</source>
        <translation>Was ist zu tun?</translation>
    </message>
    <message>
        <source>Due date (optional)</source>
        <translation>Fälligkeitsdatum (optional)</translation>
    </message>
    <message>
        <source>ASSIGNED TO</source>
        <translation>ZUSTÄNDIG</translation>
    </message>
    <message>
        <source>List members</source>
        <translation>Listenmitglieder</translation>
    </message>
    <message>
        <source>Search and add people to this list.</source>
        <translation>Suche Personen und füge sie dieser Liste hinzu.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Rename list</source>
        <translation>Liste umbenennen</translation>
    </message>
    <message>
        <source>List name</source>
        <translation>Name der Liste</translation>
    </message>
    <message>
        <source>Leave the name empty and the first task becomes the list title.</source>
        <translation>Lässt du den Namen leer, wird die erste Aufgabe zum Titel der Liste.</translation>
    </message>
</context>
<context>
    <name>TodoManager</name>
    <message>
        <source>Untitled list</source>
        <translation>Liste ohne Titel</translation>
    </message>
    <message>
        <source>Lisbon trip prep</source>
        <translation>Vorbereitung Lissabon-Reise</translation>
    </message>
    <message>
        <source>Renew passport</source>
        <translation>Reisepass verlängern</translation>
    </message>
    <message>
        <source>Book flights</source>
        <translation>Flüge buchen</translation>
    </message>
    <message>
        <source>Reserve the apartment</source>
        <translation>Ferienwohnung reservieren</translation>
    </message>
    <message>
        <source>Buy travel insurance</source>
        <translation>Reiseversicherung abschließen</translation>
    </message>
    <message>
        <source>Exchange some cash</source>
        <translation>Etwas Bargeld wechseln</translation>
    </message>
    <message>
        <source>Plan the day trip to Sintra</source>
        <translation>Tagesausflug nach Sintra planen</translation>
    </message>
    <message>
        <source>Pack chargers and adapters</source>
        <translation>Ladegeräte und Adapter einpacken</translation>
    </message>
    <message>
        <source>Share the itinerary with everyone</source>
        <translation>Reiseplan mit allen teilen</translation>
    </message>
    <message>
        <source>Flat chores</source>
        <translation>WG-Aufgaben</translation>
    </message>
    <message>
        <source>Pay the electricity bill</source>
        <translation>Stromrechnung bezahlen</translation>
    </message>
    <message>
        <source>Take out the recycling</source>
        <translation>Wertstoffe rausbringen</translation>
    </message>
    <message>
        <source>Descale the kettle</source>
        <translation>Wasserkocher entkalken</translation>
    </message>
    <message>
        <source>Water the plants</source>
        <translation>Pflanzen gießen</translation>
    </message>
    <message>
        <source>Finish chapter 12</source>
        <translation>Kapitel 12 zu Ende lesen</translation>
    </message>
    <message>
        <source>Pick next month&apos;s book</source>
        <translation>Buch für nächsten Monat auswählen</translation>
    </message>
    <message>
        <source>Bring snacks for the meeting</source>
        <translation>Snacks fürs Treffen mitbringen</translation>
    </message>
</context>
<context>
    <name>TodoTaskModel</name>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Morgen</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Gestern</translation>
    </message>
</context>
<context>
    <name>TripBlock</name>
    <message>
        <source>Itinerary</source>
        <translation>Reiseplan</translation>
    </message>
    <message>
        <source>Remove block</source>
        <translation>Block entfernen</translation>
    </message>
    <message>
        <source>Couldn&apos;t undo — the item changed</source>
        <translation>Rückgängig nicht möglich – das Element wurde geändert</translation>
    </message>
    <message>
        <source>“%1” removed</source>
        <translation>„%1“ entfernt</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ Hinzufügen</translation>
    </message>
    <message>
        <source>+ Add activity</source>
        <translation>+ Programmpunkt hinzufügen</translation>
    </message>
    <message>
        <source>This trip is archived or was deleted. Restore it from Settings → Archive.</source>
        <translation>Diese Reise ist archiviert oder wurde gelöscht. Stelle sie unter Einstellungen → Archiv wieder her.</translation>
    </message>
    <message>
        <source>Start a new itinerary</source>
        <translation>Neuen Reiseplan beginnen</translation>
    </message>
    <message>
        <source>Day %1</source>
        <translation>Tag %1</translation>
    </message>
    <message>
        <source>Nothing planned for this day yet — “Add activity” to plan it.</source>
        <translation>Für diesen Tag ist noch nichts geplant – plane ihn mit „Programmpunkt hinzufügen“.</translation>
    </message>
</context>
<context>
    <name>TripCard</name>
    <message>
        <source>Expanded</source>
        <translation>Ausgeklappt</translation>
    </message>
    <message>
        <source>Collapsed</source>
        <translation>Eingeklappt</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Ganztägig</translation>
    </message>
    <message>
        <source>Edit activity</source>
        <translation>Programmpunkt bearbeiten</translation>
    </message>
    <message>
        <source>Delete activity</source>
        <translation>Programmpunkt löschen</translation>
    </message>
</context>
<context>
    <name>TripDetail</name>
    <message>
        <source>Untitled trip</source>
        <translation>Reise ohne Titel</translation>
    </message>
    <message>
        <source>Ongoing</source>
        <translation>Unterwegs</translation>
    </message>
    <message>
        <source>Upcoming</source>
        <translation>Anstehend</translation>
    </message>
    <message>
        <source>Past trip</source>
        <translation>Vergangene Reise</translation>
    </message>
    <message>
        <source>No dates</source>
        <translation>Ohne Datum</translation>
    </message>
    <message>
        <source>1 activity</source>
        <translation>1 Programmpunkt</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Nothing planned for this day yet</source>
        <translation>Für diesen Tag ist noch nichts geplant</translation>
    </message>
    <message>
        <source>Add a flight, a hotel, a meal or something to do.</source>
        <translation>Füge einen Flug, ein Hotel, ein Essen oder eine Unternehmung hinzu.</translation>
    </message>
    <message>
        <source>+ Add the first activity</source>
        <translation>+ Ersten Programmpunkt hinzufügen</translation>
    </message>
    <message>
        <source>In 1 space · add or unlink</source>
        <translation>In 1 Bereich · hinzufügen oder lösen</translation>
    </message>
    <message>
        <source>Add to a space</source>
        <translation>Zu einem Bereich hinzufügen</translation>
    </message>
    <message>
        <source>Share this trip</source>
        <translation>Diese Reise teilen</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ Hinzufügen</translation>
    </message>
    <message>
        <source>+ Add activity</source>
        <translation>+ Programmpunkt hinzufügen</translation>
    </message>
    <message>
        <source>TRAVELLERS</source>
        <translation>MITREISENDE</translation>
    </message>
    <message>
        <source>No travellers added yet</source>
        <translation>Noch keine Mitreisenden hinzugefügt</translation>
    </message>
    <message>
        <source>Travellers</source>
        <translation>Mitreisende</translation>
    </message>
    <message>
        <source>Add travellers</source>
        <translation>Mitreisende hinzufügen</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>every day planned</source>
        <translation>jeder Tag verplant</translation>
    </message>
    <message>
        <source>Activities</source>
        <translation>Programmpunkte</translation>
    </message>
    <message>
        <source>sharing this trip</source>
        <translation>teilen diese Reise</translation>
    </message>
    <message>
        <source>Day %1</source>
        <translation>Tag %1</translation>
    </message>
    <message>
        <source>+ Day</source>
        <translation>+ Tag</translation>
    </message>
    <message>
        <source>− Day</source>
        <translation>− Tag</translation>
    </message>
    <message>
        <source>Edit trip</source>
        <translation>Reise bearbeiten</translation>
    </message>
    <message>
        <source>Spaces (in %1)…</source>
        <translation>Bereiche (in %1)…</translation>
    </message>
    <message>
        <source>Add to a space…</source>
        <translation>Zu einem Bereich hinzufügen…</translation>
    </message>
    <message>
        <source>Add a day</source>
        <translation>Tag hinzufügen</translation>
    </message>
    <message>
        <source>Remove the last day</source>
        <translation>Letzten Tag entfernen</translation>
    </message>
    <message>
        <source>Archive trip</source>
        <translation>Reise archivieren</translation>
    </message>
    <message numerus="yes">
        <source>%n activities</source>
        <translation>
            <numerusform>%n Programmpunkt</numerusform>
            <numerusform>%n Programmpunkte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %n spaces · add or unlink</source>
        <translation>
            <numerusform>In %n Bereich · hinzufügen oder lösen</numerusform>
            <numerusform>In %n Bereichen · hinzufügen oder lösen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n planned</source>
        <translation>
            <numerusform>%n geplant</numerusform>
            <numerusform>%n geplant</numerusform>
        </translation>
    </message>
    <message>
        <source>across 1 day</source>
        <translation>verteilt auf 1 Tag</translation>
    </message>
    <message numerus="yes">
        <source>across %n days</source>
        <translation>
            <numerusform>verteilt auf %n Tag</numerusform>
            <numerusform>verteilt auf %n Tage</numerusform>
        </translation>
    </message>
    <message>
        <source>Scroll the trip</source>
        <translation>Reise scrollen</translation>
    </message>
</context>
<context>
    <name>TripManager</name>
    <message>
        <source>Untitled trip</source>
        <translation>Reise ohne Titel</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Day %1</source>
        <translation>Tag %1</translation>
    </message>
    <message>
        <source>Portugal %1</source>
        <translation>Portugal %1</translation>
    </message>
    <message>
        <source>Lisbon &amp; Porto</source>
        <translation>Lissabon &amp; Porto</translation>
    </message>
    <message>
        <source>LHR → LIS · TAP TP1351</source>
        <translation>LHR → LIS · TAP TP1351</translation>
    </message>
    <message>
        <source>London Heathrow → Lisbon Humberto Delgado</source>
        <translation>London Heathrow → Lissabon Humberto Delgado</translation>
    </message>
    <message>
        <source>Seats 14A–14D. Two checked bags included; online check-in opens 36 h before.</source>
        <translation>Sitze 14A–14D. Zwei aufgegebene Gepäckstücke inklusive; Online-Check-in öffnet 36 h vorher.</translation>
    </message>
    <message>
        <source>Casa do Largo</source>
        <translation>Casa do Largo</translation>
    </message>
    <message>
        <source>Check-in · 3 nights</source>
        <translation>Check-in · 3 Nächte</translation>
    </message>
    <message>
        <source>Key box by the blue door; code sent on the morning of arrival.</source>
        <translation>Schlüsselbox an der blauen Tür; der Code kommt am Morgen der Anreise.</translation>
    </message>
    <message>
        <source>Dinner at Taberna da Rua</source>
        <translation>Abendessen in der Taberna da Rua</translation>
    </message>
    <message>
        <source>Alfama</source>
        <translation>Alfama</translation>
    </message>
    <message>
        <source>Table for four booked under Ana. Cash preferred.</source>
        <translation>Tisch für vier auf Ana reserviert. Barzahlung bevorzugt.</translation>
    </message>
    <message>
        <source>Belém Tower</source>
        <translation>Torre de Belém</translation>
    </message>
    <message>
        <source>Belém waterfront</source>
        <translation>Uferpromenade von Belém</translation>
    </message>
    <message>
        <source>Timed entry; arrive 15 minutes early with ID.</source>
        <translation>Einlass mit Zeitfenster; 15 Minuten früher mit Ausweis da sein.</translation>
    </message>
    <message>
        <source>Custard tarts in Belém</source>
        <translation>Pastéis de Nata in Belém</translation>
    </message>
    <message>
        <source>Rua de Belém</source>
        <translation>Rua de Belém</translation>
    </message>
    <message>
        <source>The queue moves fast; take a dozen for later.</source>
        <translation>Die Schlange geht schnell voran; nimm ein Dutzend für später mit.</translation>
    </message>
    <message>
        <source>Tram 28 ride</source>
        <translation>Fahrt mit der Tram 28</translation>
    </message>
    <message>
        <source>From Martim Moniz</source>
        <translation>Ab Martim Moniz</translation>
    </message>
    <message>
        <source>Board at the first stop to get a seat. Day pass works.</source>
        <translation>An der ersten Haltestelle einsteigen, um einen Sitzplatz zu bekommen. Die Tageskarte gilt.</translation>
    </message>
    <message>
        <source>Alfa Pendular to Porto</source>
        <translation>Alfa Pendular nach Porto</translation>
    </message>
    <message>
        <source>Lisboa Santa Apolónia → Porto Campanhã</source>
        <translation>Lisboa Santa Apolónia → Porto Campanhã</translation>
    </message>
    <message>
        <source>Coach 4, seats 21–24. About three hours.</source>
        <translation>Wagen 4, Sitze 21–24. Etwa drei Stunden.</translation>
    </message>
    <message>
        <source>Ribeira Guesthouse</source>
        <translation>Ribeira Guesthouse</translation>
    </message>
    <message>
        <source>Check-in · 4 nights</source>
        <translation>Check-in · 4 Nächte</translation>
    </message>
    <message>
        <source>Luggage can be left from 10:00.</source>
        <translation>Gepäck kann ab 10:00 Uhr abgegeben werden.</translation>
    </message>
    <message>
        <source>Livraria Lello</source>
        <translation>Livraria Lello</translation>
    </message>
    <message>
        <source>Rua das Carmelitas</source>
        <translation>Rua das Carmelitas</translation>
    </message>
    <message>
        <source>Voucher counts towards a book.</source>
        <translation>Der Gutschein wird auf ein Buch angerechnet.</translation>
    </message>
    <message>
        <source>Port cellar tour</source>
        <translation>Führung durch einen Portweinkeller</translation>
    </message>
    <message>
        <source>Vila Nova de Gaia</source>
        <translation>Vila Nova de Gaia</translation>
    </message>
    <message>
        <source>Walk across the upper deck of the Dom Luís I bridge.</source>
        <translation>Über das obere Deck der Brücke Dom Luís I laufen.</translation>
    </message>
    <message>
        <source>Barcelona Weekend</source>
        <translation>Wochenende in Barcelona</translation>
    </message>
    <message>
        <source>Barcelona</source>
        <translation>Barcelona</translation>
    </message>
    <message>
        <source>LGW → BCN · Vueling VY7823</source>
        <translation>LGW → BCN · Vueling VY7823</translation>
    </message>
    <message>
        <source>London Gatwick → Barcelona El Prat</source>
        <translation>London Gatwick → Barcelona El Prat</translation>
    </message>
    <message>
        <source>Cabin bags only. Aerobús to the centre every 10 minutes.</source>
        <translation>Nur Handgepäck. Aerobús ins Zentrum alle 10 Minuten.</translation>
    </message>
    <message>
        <source>Hotel Casa Gòtica</source>
        <translation>Hotel Casa Gòtica</translation>
    </message>
    <message>
        <source>Check-in · 2 nights</source>
        <translation>Check-in · 2 Nächte</translation>
    </message>
    <message>
        <source>Late check-in confirmed by email.</source>
        <translation>Später Check-in per E-Mail bestätigt.</translation>
    </message>
    <message>
        <source>Walk up Montjuïc</source>
        <translation>Auf den Montjuïc wandern</translation>
    </message>
    <message>
        <source>From Plaça d&apos;Espanya</source>
        <translation>Ab der Plaça d&apos;Espanya</translation>
    </message>
    <message>
        <source>Bring water; the cable car back down takes cards.</source>
        <translation>Wasser mitnehmen; in der Seilbahn nach unten kann man mit Karte zahlen.</translation>
    </message>
    <message>
        <source>Tapas in El Born</source>
        <translation>Tapas in El Born</translation>
    </message>
    <message>
        <source>Carrer de Montcada</source>
        <translation>Carrer de Montcada</translation>
    </message>
    <message>
        <source>No bookings; put names down early.</source>
        <translation>Keine Reservierungen; früh auf die Warteliste setzen lassen.</translation>
    </message>
    <message>
        <source>Copenhagen</source>
        <translation>Kopenhagen</translation>
    </message>
    <message>
        <source>LHR → CPH · SAS SK502</source>
        <translation>LHR → CPH · SAS SK502</translation>
    </message>
    <message>
        <source>London Heathrow → Copenhagen Kastrup</source>
        <translation>London Heathrow → Kopenhagen Kastrup</translation>
    </message>
    <message>
        <source>Metro M2 from the airport to Kongens Nytorv in 15 minutes.</source>
        <translation>Metro M2 vom Flughafen nach Kongens Nytorv in 15 Minuten.</translation>
    </message>
    <message>
        <source>Canal tour from Nyhavn</source>
        <translation>Kanalrundfahrt ab Nyhavn</translation>
    </message>
    <message>
        <source>Nyhavn quay</source>
        <translation>Kai in Nyhavn</translation>
    </message>
    <message>
        <source>Open boats; take a jacket.</source>
        <translation>Offene Boote; nimm eine Jacke mit.</translation>
    </message>
</context>
<context>
    <name>TripOverviewCard</name>
    <message>
        <source>Ongoing</source>
        <translation>Unterwegs</translation>
    </message>
    <message>
        <source>Past trip</source>
        <translation>Vergangene Reise</translation>
    </message>
    <message>
        <source>No dates</source>
        <translation>Ohne Datum</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 Tag</translation>
    </message>
    <message>
        <source>1 activity planned</source>
        <translation>1 Programmpunkt geplant</translation>
    </message>
    <message>
        <source>1 traveller</source>
        <translation>1 Mitreisende(r)</translation>
    </message>
    <message>
        <source>Edit trip</source>
        <translation>Reise bearbeiten</translation>
    </message>
    <message>
        <source>Share with people…</source>
        <translation>Mit Personen teilen…</translation>
    </message>
    <message>
        <source>Archive trip</source>
        <translation>Reise archivieren</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tage</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n activities planned</source>
        <translation>
            <numerusform>%n Programmpunkt geplant</numerusform>
            <numerusform>%n Programmpunkte geplant</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n travellers</source>
        <translation>
            <numerusform>%n Mitreisende(r)</numerusform>
            <numerusform>%n Mitreisende</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TripPlannerPage</name>
    <message>
        <source>Remove day %1?</source>
        <translation>Tag %1 entfernen?</translation>
    </message>
    <message>
        <source>The activity planned for it will be deleted.</source>
        <translation>Der dafür geplante Programmpunkt wird gelöscht.</translation>
    </message>
    <message>
        <source>Remove day</source>
        <translation>Tag entfernen</translation>
    </message>
    <message>
        <source>+ Trip</source>
        <translation>+ Reise</translation>
    </message>
    <message>
        <source>+ New trip</source>
        <translation>+ Neue Reise</translation>
    </message>
    <message>
        <source>Recently updated</source>
        <translation>Zuletzt aktualisiert</translation>
    </message>
    <message>
        <source>Name (A–Z)</source>
        <translation>Name (A–Z)</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>Startdatum</translation>
    </message>
    <message>
        <source>Trip length</source>
        <translation>Reisedauer</translation>
    </message>
    <message>
        <source>Search trips…</source>
        <translation>Reisen suchen…</translation>
    </message>
    <message>
        <source>No trips yet</source>
        <translation>Noch keine Reisen</translation>
    </message>
    <message>
        <source>Plan a weekend away or a long haul, day by day.</source>
        <translation>Plane einen Wochenendtrip oder eine Fernreise, Tag für Tag.</translation>
    </message>
    <message numerus="yes">
        <source>The %n activities planned for it will be deleted.</source>
        <translation>
            <numerusform>Der dafür geplante Programmpunkt wird gelöscht.</numerusform>
            <numerusform>Die %n dafür geplanten Programmpunkte werden gelöscht.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TripPlannerPagePopups</name>
    <message>
        <source>Edit trip</source>
        <translation>Reise bearbeiten</translation>
    </message>
    <message>
        <source>New trip</source>
        <translation>Neue Reise</translation>
    </message>
    <message>
        <source>Set the places, the dates and who is coming.</source>
        <translation>Lege die Orte, die Reisedaten und die Mitreisenden fest.</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Änderungen speichern</translation>
    </message>
    <message>
        <source>Create trip</source>
        <translation>Reise erstellen</translation>
    </message>
    <message>
        <source>Trip name (optional)</source>
        <translation>Name der Reise (optional)</translation>
    </message>
    <message>
        <source>Leave the name empty and the destination becomes the trip title.</source>
        <translation>Lässt du den Namen leer, wird das Reiseziel zum Titel der Reise.</translation>
    </message>
    <message>
        <source>Destination (e.g. Lisbon)</source>
        <translation>Reiseziel (z. B. Lissabon)</translation>
    </message>
    <message>
        <source>DATES</source>
        <translation>REISEDATEN</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>Startdatum</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>Enddatum</translation>
    </message>
    <message>
        <source>The end date is before the start date.</source>
        <translation>Das Enddatum liegt vor dem Startdatum.</translation>
    </message>
    <message>
        <source>TRAVELLERS</source>
        <translation>MITREISENDE</translation>
    </message>
    <message>
        <source>Trip travellers</source>
        <translation>Mitreisende der Reise</translation>
    </message>
    <message>
        <source>Search and add people to this trip.</source>
        <translation>Suche Personen und füge sie dieser Reise hinzu.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Couldn&apos;t undo — the item changed</source>
        <translation>Rückgängig nicht möglich – das Element wurde geändert</translation>
    </message>
    <message>
        <source>“%1” archived</source>
        <translation>„%1“ archiviert</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>“%1” removed</source>
        <translation>„%1“ entfernt</translation>
    </message>
</context>
<context>
    <name>TripSnapshot</name>
    <message>
        <source>Past trip</source>
        <translation>Vergangene Reise</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Morgen</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Ongoing</source>
        <translation>Unterwegs</translation>
    </message>
    <message>
        <source>Itinerary</source>
        <translation>Reiseplan</translation>
    </message>
    <message>
        <source>No activities planned yet</source>
        <translation>Noch keine Programmpunkte geplant</translation>
    </message>
    <message>
        <source>Next up · Day %1</source>
        <translation>Als Nächstes · Tag %1</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message numerus="yes">
        <source>In %n days</source>
        <translation>
            <numerusform>In %n Tag</numerusform>
            <numerusform>In %n Tagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %n weeks</source>
        <translation>
            <numerusform>In %n Woche</numerusform>
            <numerusform>In %n Wochen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %n months</source>
        <translation>
            <numerusform>In %n Monat</numerusform>
            <numerusform>In %n Monaten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tage</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of 1 day</source>
        <translation>%1 von 1 Tag</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n days</source>
        <translation>
            <numerusform>%1 von %n Tag</numerusform>
            <numerusform>%1 von %n Tagen</numerusform>
        </translation>
    </message>
</context>
</TS>
